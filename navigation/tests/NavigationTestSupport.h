#ifndef NAVIGATIONTESTSUPPORT_H
#define NAVIGATIONTESTSUPPORT_H

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <VorlinPathweave/NavigationEdgeFrame.h>
#include <VorlinPathweave/NavigationFrame.h>
#include <VorlinPathweave/NavigationView.h>
#include <VorlinPathweave/NavigationViewItem.h>

#include "frame/NavigationEdgeFrame_p.h"
#include "frame/NavigationFrame_p.h"
#include "view/NavigationView_p.h"

VORLIN_USE_NAMESPACE

namespace NavigationTest {

inline NavigationFramePrivate *frameData(NavigationFrame *frame)
{
    return NavigationFramePrivate::get(frame);
}

// The history as the pages' object names, the current entry in brackets: "a b [c]".
inline QString historyOf(NavigationFrame *frame)
{
    NavigationFramePrivate *d = frameData(frame);
    QStringList parts;
    for (int i = 0; i < d->history.size(); ++i) {
        const QString name = d->history.at(i).page ? d->history.at(i).page->objectName() : QStringLiteral("?");
        parts << (i == d->currentIndex ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    }
    return parts.join(QLatin1Char(' '));
}

// Pages owned by a test; whatever still lives at the end is deleted.
struct Pages
{
    QList<QPointer<QWidget>> list;
    QWidget *make(const QString &name)
    {
        auto *page = new QWidget;
        page->setObjectName(name);
        list << page;
        return page;
    }
    ~Pages()
    {
        for (const QPointer<QWidget> &page : std::as_const(list))
            delete page.data();
    }
};

} // namespace NavigationTest

#endif // NAVIGATIONTESTSUPPORT_H
