#ifndef VORLIN_CUSTOMIZECOMMANDORDER_P_H
#define VORLIN_CUSTOMIZECOMMANDORDER_P_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtGui/QAction>

#include <algorithm>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Commands ordered for the customize pages: by text without "&", case-sensitive; among equal texts
// the command given later comes first.
inline QList<QPair<QString, QAction *>> customizeCommandOrder(const QList<QAction *> &actions)
{
    QList<QPair<QString, QAction *>> list;
    list.reserve(actions.size());
    for (int i = actions.size() - 1; i >= 0; --i) {
        QAction *action = actions.at(i);
        list.append(qMakePair(action ? QString(action->text()).remove(QLatin1Char('&')) : QString(), action));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const QPair<QString, QAction *> &a, const QPair<QString, QAction *> &b) { return a.first < b.first; });
    return list;
}

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMIZECOMMANDORDER_P_H
