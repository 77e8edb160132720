/*
 * Builds real DockToolBar objects and compares what their layout does with sizes the tests work
 * out themselves. Expected lengths come from the active style through metricsOf(), so the checks
 * follow the style in use instead of fixed pixel numbers. The overflow tests resize the bar, hand
 * the layout its rectangle with setGeometry() and then look at the items, so the arrangement they
 * read belongs to the new width. The last test leaves the bar aside and holds vln_dockGeomCalc()
 * against a QHBoxLayout. Each slot builds its own objects, so no state passes from one to the
 * next.
 */
#include "DockingTestSupport.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolBar>

#include <VorlinDocking/DockToolBar.h>
#include <VorlinDocking/DockToolBarLayout.h>

#include "toolbars/DockToolBar_p.h"

using namespace DockingTest;

namespace {

// Lengths in pixels. The margin already joins item margin and frame width, so it counts once at
// each end: a bar 200 wide with margin 3 leaves 194 for its contents.
struct Metrics
{
    int margin;
    int spacing;
    int ext;
    QSize item;
};

// Asks the style with the option the bar fills in itself, because a style may answer differently
// from bar to bar. The result is a snapshot: take it after the bar is set up, and again after a
// change of style or icon size.
Metrics metricsOf(DockToolBar *bar)
{
    QStyleOptionToolBar option;
    bar->initStyleOption(&option);
    QStyle *s = bar->style();
    const int margin = s->pixelMetric(QStyle::PM_ToolBarItemMargin, &option, bar)
        + s->pixelMetric(QStyle::PM_ToolBarFrameWidth, &option, bar);
    // The order must follow the fields of Metrics. Three of them are plain ints, so a swap would
    // still compile and quietly spoil the expected widths.
    return {margin, s->pixelMetric(QStyle::PM_ToolBarItemSpacing, &option, bar),
        s->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, bar), bar->toolBarLayout()->itemSize()};
}

// Tests isHidden() and not isVisible(), so a bar that is itself not on screen does not make its
// items fail. An action without a widget in the bar counts as not visible.
bool visible(DockToolBar *bar, QAction *action)
{
    QWidget *w = bar->widgetForAction(action);
    return w && !w->isHidden();
}

} // namespace

// The test runner calls the slots in this order, and runs sizeRules() once for each row that
// sizeRules_data() adds.
class tst_DockingToolBars : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void areaAndCaptionWithoutManager();
    void iconSizeAndStyle();
    void sizeRules_data();
    void sizeRules();
    void separators();
    void overflowMovesPreviousItem();
    void onlyWidgetsOverflowDisablesExtension();
    void popupOrExpanding();
    void customizeSubmenu();
    void itemsFollowActionOrder();
    void addItemOnlyWarns();
    void geomCalcMatchesBoxLayout();
};

void tst_DockingToolBars::areaAndCaptionWithoutManager()
{
    DockToolBar bar;
    QCOMPARE(bar.dockBarArea(), DockBarTop);
    // Without a manager every value from 0 to 6 is refused, and the refusal must leave the
    // starting area untouched.
    for (int area = 0; area <= 6; ++area)
        QVERIFY(!bar.setDockBarArea(DockBarArea(area)));
    QCOMPARE(bar.dockBarArea(), DockBarTop);
    QCOMPARE(bar.caption(), QString());
    DockToolBar titled(QStringLiteral("Standard"));
    QCOMPARE(titled.caption(), QStringLiteral("Standard"));
    QCOMPARE(titled.id(), QString());
    titled.setId(QStringLiteral("standard"));
    // The id doubles as the object name, so setting one has to update the other.
    QCOMPARE(titled.objectName(), QStringLiteral("standard"));
}

void tst_DockingToolBars::iconSizeAndStyle()
{
    DockToolBar bar;
    const int metric = bar.style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, &bar);
    QCOMPARE(bar.iconSize(), QSize(metric, metric));
    // The cast is unchecked; it relies on the private object of a DockToolBar being a
    // DockToolBarPrivate. It gives access to the flags that tell a size or style set by the caller
    // from one taken from the style.
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(&bar));
    QSignalSpy sizes(&bar, &DockToolBar::iconSizeChanged);
    bar.setIconSize(QSize(32, 32));
    QVERIFY(d->m_explicitIconSize);
    QCOMPARE(sizes.count(), 1);
    // Added after the size was set, so the button has to pick up 32 x 32 on creation. Further down
    // the same button proves that existing ones are updated too.
    QAction *a = bar.addAction(QStringLiteral("Open"));
    auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(a));
    QVERIFY(button);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    // An invalid size means "back to the style": the metric returns, the explicit flag is cleared
    // and the existing button follows.
    bar.setIconSize(QSize(-1, -1));
    QCOMPARE(bar.iconSize(), QSize(metric, metric));
    QVERIFY(!d->m_explicitIconSize);
    QCOMPARE(button->iconSize(), QSize(metric, metric));

    QSignalSpy styles(&bar, &DockToolBar::toolButtonStyleChanged);
    bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Repeats the same value on purpose. The spy must still count one signal, since setting an
    // unchanged style is not a change.
    bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QCOMPARE(styles.count(), 1);
    QVERIFY(d->m_explicitButtonStyle);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

// The rows sit on both sides of the rule that changes at two shown items: none, one, the first
// count that can overflow, and the full bar.
void tst_DockingToolBars::sizeRules_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("every action invisible") << 0;
    QTest::newRow("one shown item") << 1;
    QTest::newRow("two shown items") << 2;
    QTest::newRow("five shown items") << 5;
}

void tst_DockingToolBars::sizeRules()
{
    QFETCH(int, shown);
    DockToolBar bar;
    QList<QAction *> actions;
    for (int i = 0; i < 5; ++i)
        actions << bar.addAction(QStringLiteral("A%1").arg(i));
    // Hides the tail, so the shown actions are those with index 0 to shown - 1. The loop that adds
    // up the widths relies on this.
    for (int i = shown; i < 5; ++i)
        actions.at(i)->setVisible(false);
    DockToolBarLayout *layout = bar.toolBarLayout();
    const Metrics m = metricsOf(&bar);
    QCOMPARE(layout->isEmpty(), shown == 0);
    // Outside a bar site there is no handle.
    int minAlong = 0;
    int hintAlong = 0;
    for (int i = 0; i < shown; ++i) {
        QWidget *w = bar.widgetForAction(actions.at(i));
        // The minimum width counts the first shown item alone, as the others can move to the
        // overflow.
        if (i == 0)
            minAlong = w->minimumSizeHint().width();
        // An item is never narrower than one cell, and spacing comes before every item but the
        // first. With spacing 1 and cell width 24, hints of 30 and 20 give 30 + 1 + 24 = 55.
        hintAlong += (i ? m.spacing : 0) + qMax(w->sizeHint().width(), m.item.width());
    }
    // With fewer than two items nothing can overflow, so one button extent is enough; from two on,
    // a gap and a second extent are added. For a first item of 30, extent 12 and spacing 1 this
    // gives 42 or 55. The next line raises the sum to one cell if needed and adds both margins, so
    // margin 3 makes 48 or 61.
    minAlong += shown < 2 ? m.ext : m.spacing + 2 * m.ext;
    minAlong = qMax(minAlong, m.item.width()) + 2 * m.margin;
    hintAlong = qMax(hintAlong + m.ext, m.item.width()) + 2 * m.margin;
    QCOMPARE(layout->minimumSize().width(), minAlong);
    QCOMPARE(layout->sizeHint().width(), hintAlong);
    // A lower bound only, because an item taller than one cell may raise the bar.
    QVERIFY(layout->sizeHint().height() >= m.item.height() + 2 * m.margin);
}

// The bar holds, in order: two separators, A, two separators, a hidden action, a separator, B.
// Separators at the start are dropped, as is the one that follows the hidden action, while two
// neighbours between shown items both stay.
void tst_DockingToolBars::separators()
{
    DockToolBar bar;
    QAction *lead1 = bar.addSeparator();
    QAction *lead2 = bar.addSeparator();
    QAction *a = bar.addAction(QStringLiteral("A"));
    QAction *s1 = bar.addSeparator();
    QAction *s2 = bar.addSeparator();
    QAction *hidden = bar.addAction(QStringLiteral("Hidden"));
    hidden->setVisible(false);
    QAction *afterHidden = bar.addSeparator();
    QAction *b = bar.addAction(QStringLiteral("B"));
    // The extra 100 pixels rule out overflow, so whatever is hidden below is hidden by the
    // separator rules.
    bar.resize(bar.sizeHint() + QSize(100, 0));
    bar.show();
    QCoreApplication::processEvents();
    QVERIFY(!visible(&bar, lead1));
    QVERIFY(!visible(&bar, lead2));
    QVERIFY(visible(&bar, a));
    QVERIFY(visible(&bar, s1));
    QVERIFY(visible(&bar, s2));
    QVERIFY(!visible(&bar, hidden));
    QVERIFY(!visible(&bar, afterHidden));
    QVERIFY(visible(&bar, b));
}

void tst_DockingToolBars::overflowMovesPreviousItem()
{
    DockToolBar bar;
    QList<QAction *> actions;
    for (int i = 0; i < 6; ++i)
        actions << bar.addAction(QStringLiteral("Act%1").arg(i));
    DockToolBarLayout *layout = bar.toolBarLayout();
    QVERIFY(layout->usesPopupMenu());
    const Metrics m = metricsOf(&bar);
    QList<int> mins;
    for (QAction *a : actions)
        mins << bar.widgetForAction(a)->minimumSizeHint().width();
    // Room for every item but the last, and less than the extension button beside the fifth.
    int firstFive = 0;
    for (int i = 0; i < 5; ++i)
        firstFive += (i ? m.spacing : 0) + mins.at(i);
    // With items of 40, spacing 1 and extent 12, five items take 204 and the space is 210. The
    // sixth would need 245, and the extension button beside five items 217, so the fifth must give
    // way: four items and the button need 176.
    const int space = firstFive + qMax(1, m.ext / 2);
    // These two checks guard the setup, not the bar. Under a style with unusual metrics they fail
    // here, before the visibility checks could mislead.
    QVERIFY(firstFive + m.spacing + mins.at(5) > space);
    QVERIFY(firstFive + m.spacing + m.ext > space);
    // The customize button takes its extent whether or not anything overflows, so it is added on
    // top of the space for the items.
    const int width = space + 2 * m.margin + m.ext;
    bar.resize(width, layout->sizeHint().height());
    bar.show();
    layout->setGeometry(QRect(0, 0, width, bar.height()));
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        QVERIFY2(visible(&bar, actions.at(i)), qPrintable(QString::number(i)));
    QVERIFY(!visible(&bar, actions.at(4)));
    QVERIFY(!visible(&bar, actions.at(5)));
    // The menu keeps the bar's action order, with the item that gave way ahead of the one that
    // never fitted.
    QCOMPARE(layout->popupMenu()->actions(), QList<QAction *>({actions.at(4), actions.at(5)}));
    QVERIFY(layout->extensionButton()->isVisible());
    QVERIFY(layout->extensionButton()->isEnabled());
    // The customize button sits at the far end, the extension button just before it.
    const int right = width - 1 - m.margin;
    QCOMPARE(layout->customizeButton()->geometry().right(), right);
    QCOMPARE(layout->customizeButton()->geometry().width(), m.ext);
    // The two buttons touch, with no spacing between them. QRect::right() is the last pixel
    // inside, so a width of 228 with margin 3 and extent 12 puts the right edges at 224 and 212.
    QCOMPARE(layout->extensionButton()->geometry().right(), right - m.ext);
}

void tst_DockingToolBars::onlyWidgetsOverflowDisablesExtension()
{
    DockToolBar bar;
    bar.addAction(QStringLiteral("First"));
    auto *edit = new QLineEdit;
    // Wider than the 160 pixels the bar gets below, so the line edit can never fit.
    edit->setMinimumWidth(300);
    bar.addWidget(edit);
    DockToolBarLayout *layout = bar.toolBarLayout();
    QVERIFY(layout->usesPopupMenu());
    bar.resize(160, layout->sizeHint().height());
    bar.show();
    layout->setGeometry(bar.rect());
    QVERIFY(edit->isHidden());
    // A widget that overflows gets no menu entry. The extension button still appears, but it is
    // disabled because its menu would be empty.
    QVERIFY(layout->popupMenu()->actions().isEmpty());
    QVERIFY(layout->extensionButton()->isVisible());
    QVERIFY(!layout->extensionButton()->isEnabled());
}

void tst_DockingToolBars::popupOrExpanding()
{
    // In a main window the bar starts in expanding mode; anywhere else the overflow is a menu.
    DockMainWindow window;
    // Declared after its parent window, so it is destroyed first. In the other order the window
    // would delete a child that lives on the stack.
    DockToolBar inWindow(&window);
    QVERIFY(!inWindow.toolBarLayout()->usesPopupMenu());
    DockToolBar alone;
    QVERIFY(alone.toolBarLayout()->usesPopupMenu());
    // Expanding: the extension button unfolds the bar into several lines.
    DockToolBarLayout *layout = inWindow.toolBarLayout();
    QList<QAction *> actions;
    for (int i = 0; i < 8; ++i)
        actions << inWindow.addAction(QStringLiteral("Act%1").arg(i));
    inWindow.resize(layout->minimumSize().width() + 40, layout->sizeHint().height());
    inWindow.show();
    layout->setGeometry(inWindow.rect());
    QVERIFY(!visible(&inWindow, actions.last()));
    // Emitting the signal does not toggle the button itself, so the checked state tested below has
    // to be set by the bar's own handling of the click.
    emit layout->extensionButton()->clicked(true);
    QVERIFY(layout->isExpanded());
    QVERIFY(layout->extensionButton()->isChecked());
    const QSize expanded = layout->expandedSize(inWindow.size());
    QVERIFY(expanded.height() > inWindow.height());
    inWindow.resize(expanded);
    layout->setGeometry(inWindow.rect());
    for (QAction *a : actions)
        QVERIFY(visible(&inWindow, a));
}

void tst_DockingToolBars::customizeSubmenu()
{
    DockToolBar bar;
    QAction *b = bar.addAction(QStringLiteral("B"));
    bar.addSeparator();
    // Inserted before B although added after it. The order in the bar and the order of adding now
    // differ, which lets the checks below tell which one the submenu follows.
    QAction *a = bar.insertWidget(b, new QLineEdit);
    a->setText(QString());
    DockToolBarLayout *layout = bar.toolBarLayout();
    QMenu *submenu = layout->customizeSubmenu();
    QCOMPARE(submenu->menuAction()->text(), QStringLiteral("Add or Remove Buttons"));
    // In the order added, separators left out, a nameless action shown as "Action".
    QCOMPARE(submenu->actions().size(), 2);
    QCOMPARE(submenu->actions().at(0)->text(), QStringLiteral("B"));
    QCOMPARE(submenu->actions().at(1)->text(), QStringLiteral("Action"));
    QVERIFY(submenu->actions().at(0)->isChecked());
    bar.resize(400, layout->sizeHint().height());
    bar.show();
    layout->setGeometry(bar.rect());
    QVERIFY(visible(&bar, b));
    const int before = layout->sizeHint().width();
    // Triggering the entry unticks it and takes the item out of the bar, so the size hint must
    // shrink as well.
    submenu->actions().at(0)->trigger();
    QVERIFY(!submenu->actions().at(0)->isChecked());
    layout->setGeometry(bar.rect());
    QVERIFY(!visible(&bar, b));
    QVERIFY(layout->sizeHint().width() < before);
}

void tst_DockingToolBars::itemsFollowActionOrder()
{
    // Items follow the bar's own action order, inserted ones included.
    DockToolBar bar;
    QAction *a = bar.addAction(QStringLiteral("A"));
    QAction *b = bar.addAction(QStringLiteral("B"));
    // The order grows from A, B to A, separator, B, and the next insertion puts the line edit in
    // front of them.
    QAction *sep = bar.insertSeparator(b);
    QAction *w = bar.insertWidget(a, new QLineEdit);
    DockToolBarLayout *layout = bar.toolBarLayout();
    QCOMPARE(layout->indexOf(w), 0);
    QCOMPARE(layout->indexOf(a), 1);
    QCOMPARE(layout->indexOf(sep), 2);
    QCOMPARE(layout->indexOf(b), 3);
    bar.removeAction(a);
    QCOMPARE(layout->indexOf(a), -1);
    QCOMPARE(layout->count(), 3);
}

void tst_DockingToolBars::addItemOnlyWarns()
{
    DockToolBar bar;
    auto *item = new QWidgetItem(new QLabel);
    // Must come before the call. The test also fails if the announced warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, "DockToolBarLayout::addItem(): please use addAction() instead");
    bar.toolBarLayout()->addItem(item);
    QCOMPARE(bar.toolBarLayout()->count(), 0);
    // The layout did not take the item, so the test still owns it. A QWidgetItem does not delete
    // its widget, and the widget is reached through the item, so it goes first.
    delete item->widget();
    delete item;
}

void tst_DockingToolBars::geomCalcMatchesBoxLayout()
{
    // The helper shares a length as a QHBoxLayout shares it among widgets of the same sizes.
    struct Case
    {
        int min, hint, max, stretch;
    };
    // The first list has limits that add up to 236 with spacing, so 250 and 600 leave space nobody
    // may take. The second shares by stretch 1 to 2 beside a limited widget, and the third pairs a
    // fixed width with a flexible one.
    const QList<QList<Case>> cases = {
        {{10, 40, 100, 0}, {10, 60, 100, 0}, {5, 20, 30, 0}},
        {{10, 40, QWIDGETSIZE_MAX, 1}, {10, 60, QWIDGETSIZE_MAX, 2}, {5, 20, 30, 0}},
        {{50, 50, 50, 0}, {20, 80, 200, 0}},
    };
    for (const QList<Case> &list : cases) {
        // For the third list this is 3 + 50 + 20 = 73. At exactly that length the widgets get 50
        // and 20, at positions 0 and 53.
        int minimum = 3 * (int(list.size()) - 1);
        for (const Case &c : list)
            minimum += c.min;
        // Below the minimum a widget keeps its own minimum size, whatever a layout gives it.
        for (int space : {minimum, 120, 250, 600}) {
            QList<DockToolBarRecord> records;
            QWidget host;
            auto *box = new QHBoxLayout(&host);
            box->setContentsMargins(0, 0, 0, 0);
            box->setSpacing(3);
            QList<QWidget *> widgets;
            for (const Case &c : list) {
                DockToolBarRecord r;
                r.minimumSize = c.min;
                r.sizeHint = c.hint;
                r.maximumSize = c.max;
                r.stretch = c.stretch;
                r.empty = false;
                records << r;
                struct Sized : QWidget
                {
                    QSize hint;
                    QSize sizeHint() const override { return hint; }
                    // A zero hint leaves setMinimumWidth() as the one source of the minimum,
                    // matching the record.
                    QSize minimumSizeHint() const override { return QSize(0, 0); }
                };
                auto *w = new Sized;
                w->hint = QSize(c.hint, 10);
                w->setMinimumWidth(c.min);
                w->setMaximumWidth(c.max);
                QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
                p.setHorizontalStretch(c.stretch);
                w->setSizePolicy(p);
                box->addWidget(w);
                widgets << w;
            }
            // The spacing must equal the one given to the box, and the box has no margins, so both
            // sides start counting at 0. Sizes and positions are compared exactly, which includes
            // how leftover pixels are rounded.
            vln_dockGeomCalc(records, 0, int(records.size()), space, 3);
            box->setGeometry(QRect(0, 0, space, 10));
            for (int i = 0; i < widgets.size(); ++i) {
                QCOMPARE(records.at(i).size, widgets.at(i)->width());
                QCOMPARE(records.at(i).pos, widgets.at(i)->x());
            }
        }
    }
}

// Creates the QApplication that widgets need and runs the slots. The moc include after it is
// required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_DockingToolBars)
#include "tst_dockingtoolbars.moc"
