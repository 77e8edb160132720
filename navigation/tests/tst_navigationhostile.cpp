/*
 * Runs hostile numbers through the numeric setters of three navigation widgets with the help of a
 * shared harness. tables() describes a view, a frame and a bar: how to build the widget, how to
 * take its data away, where the data lie and which setters to call. numbers_data() turns these
 * descriptions into test rows, and numbers() builds the tables again and picks its case by index.
 * The two stay in step only because tables() returns the same tables and setters in the same order
 * on each call.
 */
#include "NavigationTestSupport.h"

#include <QtWidgets/QLabel>
#include <VorlinPathweave/NavigationBar.h>
#include <VorlinPathweave/NavigationToolButton.h>
#include <VorlinTestSupport/HostileNumbers.h>

using namespace NavigationTest;
using namespace Vorlin::TestSupport;

namespace {

// The palette colour fills the label only because autoFillBackground is on. The label is returned
// without a parent, so the caller has to give it an owner.
QLabel *colouredPage(const QString &text, const QColor &color)
{
    auto *page = new QLabel(text);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, color);
    page->setPalette(pal);
    return page;
}

QList<HostileTable> tables()
{
    // A view with rows and a shown page; its data are the rows of the item pane.
    HostileTarget view;
    view.create = []() -> QWidget * {
        auto *v = new NavigationView;
        for (int i = 0; i < 6; ++i)
            v->addPageItem(SegoeMDL2Font::Page, QStringLiteral("Row %1").arg(i),
                    colouredPage(QStringLiteral("page %1").arg(i), Qt::darkCyan));
        // Clicking one of the page items brings up a page. The loop has to run first, since
        // findChild() gives null when there is no item to find.
        v->findChild<NavigationViewPageItem *>()->click();
        return v;
    };
    view.hideData = [](QWidget *w) { static_cast<NavigationView *>(w)->clear(); };
    // The rows lie in a strip 48 wide that starts at y 110; at the height of 500 set below, the
    // strip is 390 high. qMax() keeps it one pixel high when the widget shrinks to 110 or less.
    view.dataArea = [](QWidget *w) { return QRect(0, 110, 48, qMax(1, w->height() - 110)); };
    view.size = QSize(1200, 500);
    // Adapts a member function taking an int to a setter taking a widget and a double. The member
    // pointer is captured by value, because the inner lambda lives on in the returned table after
    // this helper has gone out of scope.
    auto viewSetter = [](const char *name, void (NavigationView::*set)(int), bool dataBeside) {
        return NumericSetter{QString::fromLatin1(name),
                [set](QWidget *w, double v) { (static_cast<NavigationView *>(w)->*set)(int(v)); }, true, dataBeside};
    };
    HostileTable viewTable{QStringLiteral("NavigationView"), view,
            {viewSetter("setPanelOpenLength", &NavigationView::setPanelOpenLength, true),
                    // Compact, the open pane lies over the page and blurs what it covers.
                    NumericSetter{QStringLiteral("setPanelOpenLength, compact pane open"),
                            [](QWidget *w, double v) {
                                auto *view = static_cast<NavigationView *>(w);
                                // The pane opens last, when the compact mode and the new length
                                // are already set.
                                view->setExpandingMode(CompactMode);
                                view->setPanelOpenLength(int(v));
                                view->setPaneOpen(true);
                            },
                            true, true},
                    viewSetter("setHeaderLength", &NavigationView::setHeaderLength, true),
                    // Thresholds choose the mode; the minimal mode rightly hides the rows.
                    viewSetter("setCompactModeThresholdWidth", &NavigationView::setCompactModeThresholdWidth, false),
                    viewSetter("setExpandedModeThresholdWidth", &NavigationView::setExpandedModeThresholdWidth, false),
                    NumericSetter{QStringLiteral("setExpandingMode"),
                            [](QWidget *w, double v) {
                                static_cast<NavigationView *>(w)->setExpandingMode(ExpandingMode(int(v)));
                            },
                            true, false}},
            QString()};

    // A frame showing a page; its data are the page.
    HostileTarget frame;
    frame.create = []() -> QWidget * {
        auto *f = new NavigationFrame;
        auto *a = colouredPage(QStringLiteral("a"), Qt::darkMagenta);
        auto *b = colouredPage(QStringLiteral("b"), Qt::darkGreen);
        // As children of the frame, the pages can be reached by findChild() and findChildren() in
        // the lambdas below.
        a->setParent(f);
        b->setParent(f);
        f->navigateTo(a, QStringLiteral("a"), QIcon(), NoTransition);
        f->navigateTo(b, QStringLiteral("b"), QIcon(), NoTransition);
        return f;
    };
    frame.hideData = [](QWidget *w) {
        auto *f = static_cast<NavigationFrame *>(w);
        // The labels are gathered before clear(), which might take them out of the frame, and
        // deleted only after the frame has dropped its history.
        const QList<QLabel *> pages = f->findChildren<QLabel *>();
        f->clear();
        qDeleteAll(pages);
    };
    frame.dataArea = [](QWidget *w) { return w->rect(); };
    HostileTable frameTable{QStringLiteral("NavigationFrame"), frame,
            {NumericSetter{QStringLiteral("setHistorySize"),
                    [](QWidget *w, double v) {
                        auto *f = static_cast<NavigationFrame *>(w);
                        f->setHistorySize(int(v));
                        // Navigating trims the history to the new size; it must end.
                        if (QLabel *first = f->findChild<QLabel *>())
                            f->navigateTo(first, NoTransition);
                    },
                    true, true}},
            QString()};

    // A bar with buttons; its data are the buttons.
    HostileTarget bar;
    bar.create = []() -> QWidget * {
        auto *b = new NavigationBar;
        b->addSystemButton(QStringLiteral("App"));
        for (int i = 0; i < 4; ++i)
            b->addAction(NavigationBar::Home, QStringLiteral("Button %1").arg(i));
        return b;
    };
    bar.hideData = [](QWidget *w) { static_cast<NavigationBar *>(w)->clear(); };
    bar.dataArea = [](QWidget *w) { return w->rect(); };
    bar.size = QSize(600, 50);
    HostileTable barTable{QStringLiteral("NavigationBar"), bar,
            {NumericSetter{QStringLiteral("setOverflowMode"),
                     [](QWidget *w, double v) {
                         static_cast<NavigationBar *>(w)->setOverflowMode(NavigationBar::OverflowMode(int(v)));
                     },
                     true, true},
                    NumericSetter{QStringLiteral("button setExpandingMode"),
                            [](QWidget *w, double v) {
                                auto *b = static_cast<NavigationBar *>(w);
                                b->buttonByIndex(1)->setExpandingMode(ExpandingMode(int(v)));
                                // The explicit layout pass places the buttons for the new mode
                                // before the setter returns.
                                b->updateLayout();
                            },
                            true, true}},
            QString()};
    // The position in this list is the table index that the test rows carry.
    return {viewTable, frameTable, barTable};
}

} // namespace

class tst_NavigationHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbers_data() { addHostileRows(tables()); }
    void numbers()
    {
        QFETCH(int, table);
        QFETCH(int, setter);
        QFETCH(double, value);
        // The temporary list lives until the end of this statement, so the table passed in stays
        // valid for the whole run.
        runHostile(tables().at(table), setter, value);
    }
};

QTEST_MAIN(tst_NavigationHostile)
#include "tst_navigationhostile.moc"
