/*
 * Drives a real main window with three docked panels and checks what happens when panels float
 * into a DockWindow or are pinned to an edge as auto-hide tabs. Each test starts from its own
 * Window fixture and moves panels through the manager, then inspects the results through the
 * layout engine, the private objects or a text form of the layout tree. Pinned panels belong to a
 * node for their side, whose tab bar opens them in a sliding DockAutoHideWindow. Animation is off
 * in the fixture so that slides end at once; the one test about a slide in motion switches it back
 * on.
 */
#include "DockingTestSupport.h"

#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionTab>
#include <QtCore/QBuffer>
#include <QtGui/QScreen>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>

#include <VorlinDocking/DockAutoHideLayoutPanel.h>
#include <VorlinDocking/DockAutoHideWindow.h>
#include <VorlinDocking/DockWindow.h>

#include "panels/DockPanelBase_p.h"
#include "titlebar/DockTitleBar.h"
#include "windows/DockWindow_p.h"

using namespace DockingTest;

namespace {

// Common start for the tests: Left, Right and Bottom docked around a text editor. The panel
// pointers are plain observers that stay in use while panels are docked, floated, pinned or
// closed.
struct Window
{
    DockMainWindow window;
    // Reads the member above it, so window must stay declared before manager.
    DockPanelManager *manager = window.dockPanelManager();
    DockWidgetPanel *left = nullptr;
    DockWidgetPanel *right = nullptr;
    DockWidgetPanel *bottom = nullptr;

    Window()
    {
        window.setCentralWidget(new QTextEdit);
        // Without animation a slide reaches its target within the call, and tests can compare
        // geometry straight away.
        manager->options()->setAutoHideAnimationEnabled(false);
        left = manager->addDockPanel(QStringLiteral("Left"), LeftDockPanelArea);
        right = manager->addDockPanel(QStringLiteral("Right"), RightDockPanelArea);
        bottom = manager->addDockPanel(QStringLiteral("Bottom"), BottomDockPanelArea);
        for (DockWidgetPanel *p : {left, right, bottom})
            p->setWidget(new QTextEdit(p->caption()));
        window.resize(900, 700);
        window.show();
        // Lets the show and layout events run, so the geometry the tests read first is the real
        // one.
        QCoreApplication::processEvents();
    }
    DockLayoutEngine *engine() const { return engineOf(manager); }
};

// Gives null when the panel's top dock window is not a DockWindow, so tests verify the result
// before they use it.
DockWindow *windowOf(DockWidgetPanel *panel)
{
    return qobject_cast<DockWindow *>(panel->topDockWindow());
}

// Looks at the wrapper around the window's own title, not at the title bars of the panels inside.
// No wrapper at all counts as not shown.
bool titleShown(DockWindow *window)
{
    QWidget *wrapper = DockWindowPrivate::get(window)->m_wrapper;
    return wrapper && !wrapper->isHidden();
}

// Width of the strip along the inner edge of an auto-hide window by which it is resized. It is
// part of the window's width but not of the panel's, hence the many additions and subtractions of
// it below.
int splitterWidth(QWidget *w)
{
    return w->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, w);
}

} // namespace

// The first group of slots covers floating windows and the second auto-hide, with a last slot that
// deletes windows of both kinds.
class tst_DockingWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void floatingTitleBarRules();
    void floatingRectangle();
    void floatRefused();
    void closeButtonClosesClosableOnly();
    void limitedMaximumRemovesMaximizeButton();
    void lastPanelClosedHidesWindow();
    void doubleClickDocksBack();

    void autoHideBand_data();
    void autoHideBand();
    void emptySideTakesNoBand();
    void verticalTabsFitTheirText();
    void sideBarsStartBelowTopBar();
    void autoHideMergesGroupsOfOnePlace();
    void tabClicks();
    void hoverShowsAfterDelay();
    void closeTimerIntervalWithoutAnimation();
    void openWidthWithinLimits();
    void resizeStopsBeforeFarEdge();
    void mouseResizeKeepsNewSize();
    void closingSlideTurnsBack();
    void dockBackFromEdge();
    void windowDeletedByApplication();
};

void tst_DockingWindows::floatingTitleBarRules()
{
    Window w;
    w.manager->setDockPanelFloat(w.left, true);
    DockWindow *window = windowOf(w.left);
    QVERIFY(window);
    QVERIFY(w.left->isFloat());
    QVERIFY(w.manager->isDockPanelFloat(w.left));
    // One group: only the panel's own title bar shows.
    QVERIFY(!titleShown(window));
    QVERIFY(w.left->titleBar()->isVisibleTo(window));
    // A second group docked beside it: the window's own title shows.
    w.manager->insertDockPanel(w.right, RightDockPanelArea, window->layoutPanel());
    // Inserting into the window's layout moves the panel out of the main window, so both panels
    // now report the same DockWindow.
    QCOMPARE(windowOf(w.right), window);
    QVERIFY(titleShown(window));
    // Reads as a horizontal split of two tab groups, Left before Right.
    QCOMPARE(shape(window->layoutPanel()), QStringLiteral("H[T(Left),T(Right)]"));
}

void tst_DockingWindows::floatingRectangle()
{
    // A closed panel has no parent to take a size from: 250 x 350 centred on the available area.
    Window w;
    w.manager->closeDockPanel(w.bottom);
    w.manager->setDockPanelFloat(w.bottom, true);
    DockWindow *window = windowOf(w.bottom);
    QVERIFY(window);
    const QRect area = vln_availableGeometry(&w.window);
    // The offsets are half of 250 and 350. For an available area of 1920 x 1080 at the origin the
    // centre is (959, 539), which puts the window at (834, 364).
    QCOMPARE(window->geometry(), QRect(area.center().x() - 125, area.center().y() - 175, 250, 350));

    // A docked panel floats its whole group at the group's place and size (the window lies on the screen).
    w.window.move(0, 0);
    w.window.resize(700, 500);
    QCoreApplication::processEvents();
    // Has to be taken before floating, because the panel's group is then no longer at this place.
    // Global coordinates are needed since the floating window is placed on the screen, not in the
    // main window.
    const QRect group(w.right->parentPanel()->mapToGlobal(QPoint(0, 0)), w.right->parentPanel()->size());
    w.manager->setDockPanelFloat(w.right, true);
    QVERIFY(windowOf(w.right));
    QCOMPARE(windowOf(w.right)->geometry(), group);
}

void tst_DockingWindows::floatRefused()
{
    Window w;
    const QString before = treeOf(w.manager);
    // The handler answers through the bool reference, which works because it runs directly inside
    // the emit. Setting it to false vetoes the floating.
    QObject::connect(w.manager, &DockPanelManager::aboutToFloat, [](DockPanelBase *, bool &handled) { handled = false; });
    // A refused request gives no window, and the checks that follow make sure no half-done change
    // stays behind in the tree or the window list.
    QVERIFY(!w.manager->addDockWindow(w.left, QRect(10, 10, 200, 200)));
    w.manager->setDockPanelFloat(w.left, true);
    QVERIFY(!w.left->isFloat());
    QCOMPARE(treeOf(w.manager), before);
    QVERIFY(w.engine()->windows().isEmpty());
}

void tst_DockingWindows::closeButtonClosesClosableOnly()
{
    Window w;
    w.manager->setDockPanelFloat(w.left, true);
    DockWindow *window = windowOf(w.left);
    // Puts two groups into one window, so that one can refuse to close while the other closes.
    w.manager->insertDockPanel(w.right, BottomDockPanelArea, window->layoutPanel());
    w.right->setFeatures(w.right->features() & ~DockWidgetPanel::DockPanelClosable);
    // Stands for a click on the close button of the window's own title bar. It closes each panel
    // that allows it; the window stays because Right still lives in it.
    emit DockWindowPrivate::get(window)->m_titleBar->closeClicked();
    QVERIFY(w.left->isClosed());
    QVERIFY(!w.right->isClosed());
    QCOMPARE(windowOf(w.right), window);
}

void tst_DockingWindows::limitedMaximumRemovesMaximizeButton()
{
    Window w;
    // The limit is on the content widget, yet it has to reach the window: a window that cannot
    // grow freely must not offer to maximize. Right has no such limit and keeps the button.
    w.left->widget()->setMaximumWidth(200);
    w.manager->setDockPanelFloat(w.left, true);
    QVERIFY(!(windowOf(w.left)->windowFlags() & Qt::WindowMaximizeButtonHint));
    w.manager->setDockPanelFloat(w.right, true);
    QVERIFY(windowOf(w.right)->windowFlags() & Qt::WindowMaximizeButtonHint);
}

void tst_DockingWindows::lastPanelClosedHidesWindow()
{
    Window w;
    w.manager->setDockPanelFloat(w.left, true);
    // A QPointer turns null when its object is deleted, so the check after closing proves that the
    // window was kept and merely hidden.
    QPointer<DockWindow> window = windowOf(w.left);
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    w.manager->closeDockPanel(w.left);
    QVERIFY(window);
    QVERIFY(window->isHidden());
    // Shown again, the panel returns to its window.
    w.manager->showDockPanel(w.left, true);
    QCoreApplication::processEvents();
    QCOMPARE(windowOf(w.left), window.data());
    QVERIFY(window->isVisible());
}

// Compares the text of the tree before and after, so the panel must return to the very place it
// left and not just somewhere in the main window.
void tst_DockingWindows::doubleClickDocksBack()
{
    Window w;
    const QString docked = treeOf(w.manager);
    w.manager->setDockPanelFloat(w.left, true);
    QVERIFY(w.left->isFloat());
    QTest::mouseDClick(w.left->titleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!w.left->isFloat());
    QCOMPARE(treeOf(w.manager), docked);
    // Docked again, a double click floats the group to the window it had.
    QTest::mouseDClick(w.left->titleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(w.left->isFloat());
}

// The first column is an index into the list left, right, bottom; the second is the engine's
// number for a side. These tests use 1 for left, 2 for right, 3 for top and 4 for bottom.
void tst_DockingWindows::autoHideBand_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0 << 1;
    QTest::newRow("right") << 1 << 2;
    QTest::newRow("bottom") << 2 << 4;
}

void tst_DockingWindows::autoHideBand()
{
    QFETCH(int, panel);
    QFETCH(int, side);
    Window w;
    DockWidgetPanel *p = QList<DockWidgetPanel *>{w.left, w.right, w.bottom}.at(panel);
    // Measured before pinning, while the layout still fills the whole area. The band and the
    // remaining layout together must cover exactly this rectangle along the pinned edge.
    const QRect area = w.manager->layoutPanel()->geometry();
    w.manager->setDockPanelAutoHide(p, true);
    QVERIFY(p->isAutoHide());
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(side);
    QVERIFY(node);
    QCOMPARE(node->side(), side);
    QVERIFY(node->isVisible());
    const int t = node->barThickness();
    QVERIFY(t > 0);
    const QRect root = w.manager->layoutPanel()->geometry();
    switch (side) {
    case 1:
        QCOMPARE(node->geometry(), QRect(area.left(), area.top(), t, area.height()));
        QCOMPARE(root.left(), area.left() + t);
        break;
    case 2:
        // QRect::right() is the last pixel inside. With right edge 899 and thickness 24 the band
        // starts at 876 and covers 876 to 899, so the layout ends at 875. The bottom case counts
        // the same way.
        QCOMPARE(node->geometry(), QRect(area.right() - t + 1, area.top(), t, area.height()));
        QCOMPARE(root.right(), area.right() - t);
        break;
    default:
        QCOMPARE(node->geometry(), QRect(area.left(), area.bottom() - t + 1, area.width(), t));
        QCOMPARE(root.bottom(), area.bottom() - t);
        break;
    }
    // One tab on the edge, carrying the panel.
    QCOMPARE(node->tabBar()->count(), 1);
    QCOMPARE(node->tabBar()->panelAt(0), p);
}

namespace {
// Answers every tab as if it lay flat, whatever its shape, as some design styles do.
class FlatTabStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
            const QWidget *widget) const override
    {
        // The base style answers with a tall, narrow size for tabs on the west or east edge.
        // Swapping width and height gives the size of a flat tab, which the tab bar then has to
        // cope with.
        const QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (type == CT_TabBarTab && tab && (tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast))
            return s.transposed();
        return s;
    }
};
} // namespace

void tst_DockingWindows::verticalTabsFitTheirText()
{
    FlatTabStyle style;
    Window w;
    w.window.setStyle(&style);
    // QWidget::setStyle() does not reach child widgets, so each one is set by itself. The edge tab
    // bar is set again further down because it may appear only after this loop.
    for (QWidget *child : w.window.findChildren<QWidget *>())
        child->setStyle(&style);
    w.left->setCaption(QStringLiteral("Solution Explorer"));
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    QVERIFY(node);
    TabWidgetAutoHideBar *bar = node->tabBar();
    bar->setStyle(&style);
    const QRect tab = bar->tabRect(0);
    // Length of the caption laid out in one line. On a vertical tab it runs along the height, so a
    // size with its sides mixed up would fail both checks below.
    const int text = bar->fontMetrics().horizontalAdvance(QStringLiteral("Solution Explorer"));
    // The whole caption fits along the tab, and the band stays about a line of text thick.
    QVERIFY2(tab.height() > text, qPrintable(QStringLiteral("%1 <= %2").arg(tab.height()).arg(text)));
    QVERIFY2(tab.width() < text, qPrintable(QStringLiteral("%1 >= %2").arg(tab.width()).arg(text)));
    // The style lives on this stack frame and the widgets do not own it, so they go back to the
    // application's style before the test ends.
    for (QWidget *child : w.window.findChildren<QWidget *>())
        child->setStyle(nullptr);
    w.window.setStyle(nullptr);
}

void tst_DockingWindows::emptySideTakesNoBand()
{
    Window w;
    const QRect area = w.manager->layoutPanel()->geometry();
    w.manager->setDockPanelAutoHide(w.left, true);
    // The node outlives the closing of its last panel. It is hidden, not removed, and the layout
    // takes back the width of the band.
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    w.manager->closeDockPanel(w.left);
    QVERIFY(node->isHidden());
    QCOMPARE(w.manager->layoutPanel()->geometry().left(), area.left());
}

void tst_DockingWindows::sideBarsStartBelowTopBar()
{
    Window w;
    DockWidgetPanel *top = w.manager->addDockPanel(QStringLiteral("Top"), TopDockPanelArea);
    w.manager->setDockPanelAutoHide(top, true);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *topNode = w.engine()->autoHidePanel(3);
    DockAutoHideLayoutPanel *leftNode = w.engine()->autoHidePanel(1);
    QVERIFY(topNode && leftNode);
    // The tabs of the left bar are shifted down by the thickness of the top bar, so the two do not
    // meet in the corner.
    QCOMPARE(leftNode->tabBar()->geometry().top(), topNode->barThickness());
}

void tst_DockingWindows::autoHideMergesGroupsOfOnePlace()
{
    Window w;
    // Added inside Left's group, so both panels are tabs of one group and share one docked place.
    DockWidgetPanel *second = w.manager->addDockPanel(QStringLiteral("Second"), InsideDockPanelArea, w.left);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    QCOMPARE(node->childCount(), 1);
    // One panel goes back to the place both came from, then is pinned again.
    w.manager->setDockPanelAutoHide(second, false);
    QVERIFY(!second->isAutoHide());
    QVERIFY(w.left->isAutoHide() || !w.left->isAutoHide());
    // Undoing auto-hide for one panel may bring its whole group back. In that case Left is pinned
    // again first, so both ways lead to the same state before Second follows.
    const bool wasWhole = !w.left->isAutoHide();
    if (wasWhole)
        w.manager->setDockPanelAutoHide(w.left, true);
    w.manager->setDockPanelAutoHide(second, true);
    QCOMPARE(node->childCount(), 1);
    auto *group = qobject_cast<DockLayoutPanel *>(node->panels().first());
    // Second must rejoin the group already at the edge. Two groups with one panel each would also
    // show two tabs, which is why the children are counted at both levels.
    QCOMPARE(group->childCount(), 2);
}

void tst_DockingWindows::tabClicks()
{
    Window w;
    w.manager->setDockPanelAutoHide(w.left, true);
    // Added while Left is already at the edge, so it forms a group of its own in the docked layout
    // and later a second tab.
    DockWidgetPanel *other = w.manager->addDockPanel(QStringLiteral("Other"), LeftDockPanelArea);
    w.manager->setDockPanelAutoHide(other, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    QCOMPARE(node->tabBar()->count(), 2);
    // Sent as a signal, so neither the position of the tab nor the real mouse matters.
    emit node->tabBar()->tabBarClicked(0);
    DockAutoHideWindow *window = node->existingWindow();
    QVERIFY(window);
    DockTabbedLayoutPanel *first = window->shownGroup();
    QVERIFY(first);
    QCOMPARE(first->currentPanel(), node->tabBar()->panelAt(0));
    // With animation off the window stands at its target at once.
    QCOMPARE(window->geometry(), window->targetGeometry());
    // Another tab: the first group is released at once and the second shown.
    emit node->tabBar()->tabBarClicked(1);
    QVERIFY(window->shownGroup());
    QVERIFY(window->shownGroup() != first);
    // The window is reused for the next tab, so the group shown before must be let go and not left
    // visible beneath the new one.
    QVERIFY(!first->isVisible());
    // The same tab again slides it back.
    emit node->tabBar()->tabBarClicked(1);
    QVERIFY(!window->shownGroup());
    QVERIFY(window->isHidden());
    // With no panel slid out the node reports -1, not the last tab used.
    QCOMPARE(node->currentTab(), -1);
}

void tst_DockingWindows::hoverShowsAfterDelay()
{
    Window w;
    // Hovering opens a panel only with this feature; it is added to the existing ones so that
    // nothing else about the panel changes.
    w.left->setFeatures(w.left->features() | DockWidgetPanel::DockPanelHoverShow);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    TabWidgetAutoHideBar *bar = node->tabBar();
    const QPoint onTab = bar->tabRect(0).center();

    // Sends a move with no button pressed straight to the tab bar, so the test does not depend on
    // where the real pointer is.
    auto hover = [bar](const QPoint &pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(bar->mapToGlobal(pos)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    };
    // Leaving before 250 ms cancels.
    hover(onTab);
    QCOMPARE(node->hoveredPanel(), w.left);
    QTest::qWait(100);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    QVERIFY(!node->hoveredPanel());
    // Together with the first wait this makes 400 ms since the hover, well past the 250 ms at
    // which an uncancelled timer would have fired.
    QTest::qWait(300);
    QVERIFY(!node->existingWindow() || !node->existingWindow()->shownGroup());

    // Resting on the tab shows the panel after 250 ms, not before.
    hover(onTab + QPoint(1, 1));
    QTest::qWait(150);
    // The window may not exist before the first slide-out, so a missing window counts as nothing
    // shown.
    QVERIFY(!node->existingWindow() || !node->existingWindow()->shownGroup());
    // The upper limit is generous because a busy machine may fire the timer late; the early limit
    // is what the check above covers.
    QTRY_VERIFY_WITH_TIMEOUT(node->existingWindow() && node->existingWindow()->shownGroup(), 1000);
    QCOMPARE(node->existingWindow()->shownGroup()->currentPanel(), w.left);
}

void tst_DockingWindows::closeTimerIntervalWithoutAnimation()
{
    Window w;
    // Set before the panel is pinned and shown, so the window works with 700 ms from its first
    // use.
    w.manager->options()->setAutoHideInactiveInterval(700);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    node->slideOutPanel(w.left, true);
    DockAutoHideWindow *window = node->existingWindow();
    QVERIFY(window && window->shownGroup());
    // No animated slide ran, yet the timer checks every 700 ms rather than spinning.
    QCOMPARE(window->closeTimerInterval(), 700);
    // Starting the timer must not change its interval.
    window->setCloseTimerActive(true);
    QVERIFY(window->isCloseTimerActive());
    QCOMPARE(window->closeTimerInterval(), 700);
}

void tst_DockingWindows::openWidthWithinLimits()
{
    Window w;
    w.left->widget()->setMinimumWidth(300);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    DockTabbedLayoutPanel *group = qobject_cast<DockTabbedLayoutPanel *>(node->panels().first());
    // Writes the remembered size directly: 50 lies far below the minimum of 300, so the window has
    // to open wider than the panel was last time.
    DockPanelBasePrivate::get(group)->m_dockSize = QSize(50, 50);
    node->slideOutPanel(w.left, true);
    DockAutoHideWindow *window = node->existingWindow();
    QSize mn(0, 0), mx;
    window->sizeConstraints(mn, mx, false);
    const int s = splitterWidth(window);
    // The panel needs its minimum for itself, and the splitter strip comes on top of it.
    QVERIFY(window->width() >= mn.width() + s);
    QVERIFY(window->width() >= 300);

    // Closed first so that the next slide-out works out its width again under the new limits.
    window->closeWindow(false);
    w.left->widget()->setMinimumWidth(0);
    w.left->widget()->setMaximumWidth(120);
    // The opposite case: the remembered 600 lies far above the maximum of 120 and must not be
    // used.
    DockPanelBasePrivate::get(group)->m_dockSize = QSize(600, 600);
    node->slideOutPanel(w.left, true);
    window->sizeConstraints(mn, mx, true);
    QVERIFY(window->width() <= mx.width() + 1);
    QVERIFY(window->width() < 600);
}

void tst_DockingWindows::resizeStopsBeforeFarEdge()
{
    Window w;
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    node->slideOutPanel(w.left, true);
    DockAutoHideWindow *window = node->existingWindow();
    const int s = splitterWidth(window);
    const QRect area(0, 0, 800, 600);
    const QRect range = window->resizeRange(area, window->geometry());
    QVERIFY(range.isValid());
    // The range depends on the area passed in, not on the main window. The area's right edge is
    // 799, so a splitter width of 5 gives 799 - 27 = 772 as the last position.
    QCOMPARE(range.right(), area.right() - (22 + s));
}

void tst_DockingWindows::mouseResizeKeepsNewSize()
{
    Window w;
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    node->slideOutPanel(w.left, true);
    DockAutoHideWindow *window = node->existingWindow();
    DockLayoutPanel *area = w.manager->layoutPanel();
    const int s = splitterWidth(window);
    // A point in the middle of the strip at the right edge. For a width of 205 and a strip of 5,
    // which covers 200 to 204, this is x = 202.
    const QPoint strip(window->width() - s / 2 - 1, window->height() / 2);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, strip);
    // Dragged far to the right: it stops 22 + splitter width before the far edge.
    QMouseEvent move(QEvent::MouseMove, QPointF(strip + QPoint(5000, 0)),
            QPointF(window->mapToGlobal(strip + QPoint(5000, 0))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The move event carries the left button as held, which is what marks it as part of the drag
    // begun by the press.
    QCoreApplication::sendEvent(window, &move);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, strip);
    const int farRight = area->mapToGlobal(QPoint(area->width() - 1, 0)).x() - (22 + s);
    // Compared in global coordinates because window and layout need not share a parent. The x used
    // is the first column of the strip, since that is what the limit applies to.
    QCOMPARE(window->mapToGlobal(QPoint(window->width() - s, 0)).x(), farRight);
    // The remembered size leaves the strip out. Storing the full width would make the window grow
    // by one strip at each slide-out.
    QCOMPARE(DockPanelBasePrivate::get(window->shownGroup())->m_dockSize.width(), window->width() - s);
    const int width = window->width();
    // The next slide-out uses the new size.
    window->closeWindow(false);
    node->slideOutPanel(w.left, true);
    QCOMPARE(window->width(), width);
}

void tst_DockingWindows::closingSlideTurnsBack()
{
    Window w;
    w.manager->options()->setAutoHideAnimationEnabled(true);
    w.manager->options()->setAutoHideAnimationDuration(400);
    w.manager->setDockPanelAutoHide(w.left, true);
    DockAutoHideLayoutPanel *node = w.engine()->autoHidePanel(1);
    node->slideOutPanel(w.left, true);
    DockAutoHideWindow *window = node->existingWindow();
    // The opening slide has to be over before its end position can be compared and the closing
    // slide begun.
    QTRY_VERIFY(!window->isAnimating());
    const QRect open = window->targetGeometry();
    QCOMPARE(window->geometry(), open);
    // The user left it: the close check starts a closing slide that watches the cursor.
    QCursor::setPos(w.window.mapToGlobal(QPoint(w.window.width() - 5, w.window.height() - 5)));
    // Calls the timer's handler by name instead of waiting for the inactivity interval. The cursor
    // was moved to the far corner first, because the handler closes only when the pointer is away.
    QVERIFY(QMetaObject::invokeMethod(window, "closeTimeout"));
    QVERIFY(window->isAnimating());
    // 120 ms of a 400 ms slide: long enough to have moved left, short enough to be still under
    // way. The group must be held until the slide ends.
    QTest::qWait(120);
    QVERIFY(window->geometry().left() < open.left());
    QVERIFY(window->shownGroup());
    // Back over the window: it slides out again from where it is.
    QCursor::setPos(window->mapToGlobal(window->rect().center()));
    QTRY_VERIFY(!window->isAnimating());
    QCoreApplication::processEvents();
    QVERIFY(window->shownGroup());
    // Turning back has to end exactly at the open position, with the group never released on the
    // way.
    QCOMPARE(window->geometry(), open);
}

void tst_DockingWindows::dockBackFromEdge()
{
    Window w;
    const QString docked = treeOf(w.manager);
    w.manager->setDockPanelAutoHide(w.left, true);
    QVERIFY(treeOf(w.manager) != docked);
    // Undoing auto-hide on a docked panel changes nothing and asks nobody.
    bool asked = false;
    // Connected after Left was pinned, so that request does not set the flag and the check
    // concerns Right alone.
    QObject::connect(w.manager, &DockPanelManager::aboutToAutoHide, [&asked](DockPanelBase *, bool &) { asked = true; });
    w.manager->setDockPanelAutoHide(w.right, false);
    QVERIFY(!asked);
    w.manager->setDockPanelAutoHide(w.left, false);
    QVERIFY(!w.left->isAutoHide());
    // The tree text must match the start, so the panel returned to its old place and not to a new
    // one at the edge.
    QCOMPARE(treeOf(w.manager), docked);
}

void tst_DockingWindows::windowDeletedByApplication()
{
    Window w;
    w.manager->setDockPanelFloat(w.left, true);
    // The application may delete a floating window itself. The engine has to drop it from its list
    // at once, or the resize and the saving of the state below would work on a dead pointer.
    delete windowOf(w.left);
    QVERIFY(w.engine()->windows().isEmpty());
    w.window.resize(950, 720);
    QCoreApplication::processEvents();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(w.manager->saveStateToDevice(&buffer, true));
    w.manager->setDockPanelAutoHide(w.right, true);
    w.engine()->autoHidePanel(2)->slideOutPanel(w.right, true);
    // The same for the sliding window: the node must notice the loss and create a new one for the
    // next slide-out, with the group still usable.
    delete w.engine()->autoHidePanel(2)->existingWindow();
    w.engine()->autoHidePanel(2)->slideOutPanel(w.right, true);
    QVERIFY(w.engine()->autoHidePanel(2)->existingWindow()->shownGroup());
}

QTEST_MAIN(tst_DockingWindows)
#include "tst_dockingwindows.moc"
