/*
 * Checks the docking layout code from the outside, through the tree of splits and tab groups it
 * builds, and from the inside, through the private classes that work out extents and splitter
 * limits. Tree tests add, close, show or forget panels on a manager and compare the text from
 * treeOf with an expected shape. Arithmetic tests skip the manager's tree: they hang FixedNode
 * objects under a split of their own and read the results from private members. Each test builds
 * its own DockMainWindow, so no panels or place records pass from one to the next. Splitter widths
 * come from the window's style, so expected pixels are computed around that width.
 */
#include "DockingTestSupport.h"

#include "panels/DockPanelBase_p.h"

using namespace DockingTest;

// A node whose size constraints the test sets.
class FixedNodePrivate : public DockPanelBasePrivate
{
public:
    explicit FixedNodePrivate(DockLayoutEngine *engine) : DockPanelBasePrivate(engine) { }
    // Hands back the two fields as they are, so a test can change the limits at any point before
    // the code under test asks for them.
    void sizeConstraints(QSize &min, QSize &max) const override
    {
        min = m_min;
        max = m_max;
    }
    // The defaults leave a node unconstrained: no minimum, and Qt's largest widget size as the
    // maximum. Tests set only the limits they are about.
    QSize m_min = QSize(0, 0);
    QSize m_max = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
};

class FixedNode : public DockPanelBase
{
public:
    // The private object is made here and passed to the base by reference, so the base works with
    // the overridden sizeConstraints.
    explicit FixedNode(DockLayoutEngine *engine) : DockPanelBase(*new FixedNodePrivate(engine)) { }
    // The downcast holds because the only constructor installs a FixedNodePrivate.
    FixedNodePrivate *fd() { return static_cast<FixedNodePrivate *>(DockPanelBasePrivate::get(this)); }
};

// Qt Test runs the private slots as test functions. A slot ending in _data fills a table first,
// and the slot of the same name without the suffix then runs once per row, so the two names must
// stay in step.
class tst_DockingLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generatePanelId_data();
    void generatePanelId();
    void insertShape_data();
    void insertShape();
    void closedRelativeGoesToRoot();
    void nestedBatchRelayoutsOnce();
    void emptiedGroupSurvivesWhilePlaceNamesIt();
    void shareLength_data();
    void shareLength();
    void centralTakesTheRest();
    void splitterRange_data();
    void splitterRange();
    void splitterRatio_data();
    void splitterRatio();
    void splittersSkipEmptyChildren();
    void tabBarOnlyWithTwoTabs();
    void closingCurrentMakesLastCurrent();
    void tabMoveReordersChildren();
};

void tst_DockingLayout::generatePanelId_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("two words") << QStringList{QStringLiteral("Solution Explorer")}
                               << QStringList{QStringLiteral("panel_solution_explorer")};
    // Ids must be unique within a manager. The first panel keeps the plain id and counting starts
    // at 0 with the second, so three equal captions end in nothing, _0 and _1.
    QTest::newRow("repeated") << QStringList{QStringLiteral("Output"), QStringLiteral("Output"),
                                     QStringLiteral("Output")}
                              << QStringList{QStringLiteral("panel_output"), QStringLiteral("panel_output_0"),
                                     QStringLiteral("panel_output_1")};
    QTest::newRow("upper case") << QStringList{QStringLiteral("Error List")}
                                << QStringList{QStringLiteral("panel_error_list")};
    // An empty caption is accepted and leaves the bare prefix. The second one appends _0 to
    // "panel_", which gives the doubled underscore.
    QTest::newRow("empty") << QStringList{QString(), QString()}
                           << QStringList{QStringLiteral("panel_"), QStringLiteral("panel__0")};
}

void tst_DockingLayout::generatePanelId()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, ids);
    DockMainWindow window;
    DockPanelManager *m = window.dockPanelManager();
    QStringList got;
    // The panels stay in the same manager while the loop runs, which is what makes repeated
    // captions collide.
    for (const QString &caption : captions)
        got << m->addDockPanel(caption, LeftDockPanelArea)->id();
    QCOMPARE(got, ids);
}

void tst_DockingLayout::insertShape_data()
{
    QTest::addColumn<bool>("withRelative");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("expected");
    // In the expected text H is a side by side split, V a stacked one, T a tab group with its
    // captions in tab order, and C the central panel.
    QTest::newRow("root left") << false << int(LeftDockPanelArea) << "H[T(a),C]";
    QTest::newRow("root right") << false << int(RightDockPanelArea) << "H[C,T(a)]";
    // The root runs horizontally, so a panel on top cannot simply join its children. The old root,
    // H[C], becomes the second child of a new vertical root. Left and right need no such wrapping.
    QTest::newRow("root top") << false << int(TopDockPanelArea) << "V[T(a),H[C]]";
    QTest::newRow("root bottom") << false << int(BottomDockPanelArea) << "V[H[C],T(a)]";
    QTest::newRow("beside b left") << true << int(LeftDockPanelArea) << "H[T(a),T(b),C]";
    QTest::newRow("beside b right") << true << int(RightDockPanelArea) << "H[T(b),T(a),C]";
    // Only b's slot is split: T(b) is replaced by a vertical split holding both groups, and the
    // central panel stays where it was in the horizontal root.
    QTest::newRow("above b") << true << int(TopDockPanelArea) << "H[V[T(a),T(b)],C]";
    QTest::newRow("below b") << true << int(BottomDockPanelArea) << "H[V[T(b),T(a)],C]";
    // The split made for the insertion keeps its one child: tidying merges only single children of single children.
    QTest::newRow("inside b") << true << int(InsideDockPanelArea) << "H[V[T(b,a)],C]";
}

void tst_DockingLayout::insertShape()
{
    QFETCH(bool, withRelative);
    QFETCH(int, area);
    QFETCH(QString, expected);
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    // With a relative, b goes in first and the tree is H[T(b),C] before a arrives. A null relative
    // means the area is taken against the root.
    DockWidgetPanel *b = withRelative ? m->addDockPanel(QStringLiteral("b"), LeftDockPanelArea) : nullptr;
    m->addDockPanel(QStringLiteral("a"), DockPanelArea(area), b);
    QCOMPARE(treeOf(m), expected);
}

void tst_DockingLayout::closedRelativeGoesToRoot()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), RightDockPanelArea);
    m->closeDockPanel(b);
    QVERIFY(b->isClosed());
    // Were b still used as the relative, a would be stacked with b's group inside the horizontal
    // root. Instead a lands above the whole former root.
    m->addDockPanel(QStringLiteral("a"), TopDockPanelArea, b);
    // The closed panel's emptied group is still named by its place record.
    QCOMPARE(treeOf(m), QStringLiteral("V[T(a),H[C,T()]]"));
}

void tst_DockingLayout::nestedBatchRelayoutsOnce()
{
    DockMainWindow window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DockPanelManager *m = window.dockPanelManager();
    DockLayoutEngine *engine = engineOf(m);
    // Counted from here because showing the window may already have laid out. The checks below
    // compare differences, not absolute counts.
    const int before = engine->layoutCount();
    m->beginUpdate();
    m->beginUpdate();
    m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    m->addDockPanel(QStringLiteral("b"), RightDockPanelArea);
    // Closes only the inner batch. The two panels added above must not have caused a layout yet,
    // as the outer batch is still open.
    m->endUpdate();
    QCOMPARE(engine->layoutCount(), before);
    m->endUpdate();
    QCOMPARE(engine->layoutCount(), before + 1);
    // Unmatched: nothing happens, and the next batch still lays out once.
    m->endUpdate();
    QCOMPARE(engine->layoutCount(), before + 1);
    // An empty batch also lays out once when it closes, so the count goes up although no panel
    // changed. It also shows that the surplus endUpdate did not push the nesting depth below zero.
    m->beginUpdate();
    m->endUpdate();
    QCOMPARE(engine->layoutCount(), before + 2);
}

void tst_DockingLayout::emptiedGroupSurvivesWhilePlaceNamesIt()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    // The QPointer turns null when the group is destroyed, so the checks below can tell a kept
    // group from a deleted one without touching freed memory.
    QPointer<DockLayoutPanel> group = qobject_cast<DockLayoutPanel *>(a->parentPanel());
    QVERIFY(group);
    m->closeDockPanel(a);
    QVERIFY(group);
    QCOMPARE(treeOf(m), QStringLiteral("H[T(),C]"));
    // Shown again: back into the same group.
    m->showDockPanel(a, false);
    QCOMPARE(a->parentPanel(), group.data());
    m->closeDockPanel(a);
    // Forgetting the id drops the place record that kept the empty group alive. The test does not
    // return to the event loop before the next check, so the group must be gone when this call
    // returns.
    m->forgetDockPanel(a->id());
    QVERIFY(!group);
    QCOMPARE(treeOf(m), QStringLiteral("H[C]"));
}

void tst_DockingLayout::shareLength_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("mins");
    QTest::addColumn<QList<int>>("maxs");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("expected");
    const int big = QWIDGETSIZE_MAX;
    QTest::newRow("equal halves") << QList<int>{100, 100} << QList<int>{0, 0} << QList<int>{big, big} << 300
                                  << QList<int>{150, 150};
    // Equal shares of 100 are 33.3 each. The expected extents match running edges rounded to 33,
    // 67 and 100, whose differences are 33, 34 and 33, so the sum is exact and no pixel is lost.
    QTest::newRow("thirds round") << QList<int>{1, 1, 1} << QList<int>{0, 0, 0} << QList<int>{big, big, big}
                                  << 100 << QList<int>{33, 34, 33};
    // By proportion 300:100 the 200 pixels would split into 150 and 50. The second may not go
    // below 80, so it gets 80 and the first takes the remaining 120.
    QTest::newRow("shrink stops at minimum") << QList<int>{300, 100} << QList<int>{0, 80} << QList<int>{big, big}
                                             << 200 << QList<int>{120, 80};
    // Equal shares would be 200 each. The first stops at 120 and the 80 it cannot use go to the
    // second, giving 280.
    QTest::newRow("capped at maximum") << QList<int>{100, 100} << QList<int>{0, 0} << QList<int>{120, big} << 400
                                       << QList<int>{120, 280};
    // Negative dock sizes give no proportion to share by, so neither node gets any length even
    // though 200 pixels are free.
    QTest::newRow("nothing to share") << QList<int>{-1, -1} << QList<int>{0, 0} << QList<int>{big, big} << 200
                                      << QList<int>{0, 0};
}

void tst_DockingLayout::shareLength()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, mins);
    QFETCH(QList<int>, maxs);
    QFETCH(int, available);
    QFETCH(QList<int>, expected);
    DockMainWindow window;
    DockLayoutEngine *engine = engineOf(window.dockPanelManager());
    auto *split = new DockSplitLayoutPanel(engine);
    split->setHorizontal(true);
    QList<DockPanelBase *> list;
    for (int i = 0; i < sizes.size(); ++i) {
        auto *node = new FixedNode(engine);
        node->fd()->m_dockSize = QSize(sizes.at(i), 50);
        node->fd()->m_min = QSize(mins.at(i), 0);
        node->fd()->m_max = QSize(maxs.at(i), QWIDGETSIZE_MAX);
        // Makes the node a Qt child of the split, so deleting the split deletes it too. The list
        // handed to shareLength names the nodes explicitly.
        node->setParent(split);
        list << node;
    }
    const int s = window.style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, &window);
    // The table states the length left for the nodes. The rectangle must also hold one splitter
    // between each pair of neighbours, so with three nodes two splitter widths are added.
    const int length = available + s * (int(list.size()) - 1);
    auto *sd = static_cast<DockSplitLayoutPanelPrivate *>(DockPanelBasePrivate::get(split));
    sd->shareLength(list, QRect(0, 0, length, 50), true, false);
    QList<int> got;
    for (DockPanelBase *node : list) {
        const int extent = DockPanelBasePrivate::get(node)->m_assignedExtent;
        // A negative extent counts as zero length, which the "nothing to share" row relies on.
        got << (extent < 0 ? 0 : extent);
    }
    QCOMPARE(got, expected);
    // Deleted while window, and with it the engine the nodes were built on, still exists.
    delete split;
}

void tst_DockingLayout::centralTakesTheRest()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), QSize(200, 150), LeftDockPanelArea);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const int s = window.style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, &window);
    QWidget *group = a->parentPanel();
    QCOMPARE(group->width(), 200);
    // The central widget sits inside a panel of its own, and it is that panel's geometry the
    // layout sets.
    QWidget *central = window.centralWidget()->parentWidget();
    QCOMPARE(central->width(), 800 - 200 - s);
    QCOMPARE(central->x(), 200 + s);
    // The group fills the height, its panel fills the group (one tab: no tab bar).
    QCOMPARE(group->height(), 600);
    QCOMPARE(a->geometry(), QRect(0, 0, 200, 600));
}

void tst_DockingLayout::splitterRange_data()
{
    QTest::addColumn<QSize>("min1");
    QTest::addColumn<QSize>("max1");
    QTest::addColumn<QSize>("min2");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("cap"); // the first node's maximum along the axis, -1 for none
    const QSize big(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // United rectangle 200 x 200 at the origin; the minimum panel extent is 22.
    QTest::newRow("no minimum") << QSize(0, 0) << big << QSize(0, 0) << false << 22 << -1;
    QTest::newRow("minimum widths") << QSize(50, 0) << big << QSize(60, 0) << false << 50 << -1;
    QTest::newRow("first capped") << QSize(0, 0) << QSize(80, QWIDGETSIZE_MAX) << QSize(0, 0) << false << 22 << 80;
    // The first needs 120, while the upper limit is 199 - (s + 100) = 99 - s. The limits cross, so
    // calcRange must return false, yet both limits are still stored and compared.
    QTest::newRow("minimums fill") << QSize(120, 0) << big << QSize(100, 0) << false << 120 << -1;
    QTest::newRow("stacked") << QSize(0, 40) << big << QSize(0, 30) << true << 40 << -1;
}

void tst_DockingLayout::splitterRange()
{
    QFETCH(QSize, min1);
    QFETCH(QSize, max1);
    QFETCH(QSize, min2);
    QFETCH(bool, vertical);
    QFETCH(int, low);
    QFETCH(int, cap);
    DockMainWindow window;
    DockLayoutEngine *engine = engineOf(window.dockPanelManager());
    auto *split = new DockSplitLayoutPanel(engine);
    split->setHorizontal(!vertical);
    auto *first = new FixedNode(engine);
    auto *second = new FixedNode(engine);
    first->fd()->m_min = min1;
    first->fd()->m_max = max1;
    second->fd()->m_min = min2;
    first->setParentPanel(split);
    second->setParentPanel(split);
    QCOMPARE(split->splitters().size(), 1);
    const int s = window.style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, &window);
    if (vertical) {
        first->setGeometry(0, 0, 200, 100);
        // The second node is shortened by the splitter width, so both nodes and the gap together
        // cover exactly 200 pixels.
        second->setGeometry(0, 100 + s, 200, 100 - s);
    } else {
        first->setGeometry(0, 0, 100, 200);
        second->setGeometry(100 + s, 0, 100 - s, 200);
    }
    auto *hd = DockPanelSplitterPrivate::get(split->splitters().first());
    const int min2Axis = vertical ? min2.height() : min2.width();
    // 199 is the last pixel of the united rectangle. The second side keeps at least 22 pixels, or
    // the splitter plus its minimum if that is more: with a minimum of 60 and a splitter of 4,
    // high is 199 - 64 = 135.
    int high = 199 - qMax(22, s + min2Axis);
    if (cap >= 0)
        high = qMin(high, cap);
    QCOMPARE(hd->calcRange(), low < high);
    QCOMPARE(hd->m_lowLimit, low);
    QCOMPARE(hd->m_highLimit, high);
    delete split;
}

void tst_DockingLayout::splitterRatio_data()
{
    QTest::addColumn<int>("handleStart");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("middle") << 100 << false;
    QTest::newRow("quarter") << 50 << false;
    QTest::newRow("quarter rtl") << 50 << true;
}

void tst_DockingLayout::splitterRatio()
{
    QFETCH(int, handleStart);
    QFETCH(bool, rightToLeft);
    DockMainWindow window;
    DockLayoutEngine *engine = engineOf(window.dockPanelManager());
    auto *split = new DockSplitLayoutPanel(engine);
    split->setHorizontal(true);
    auto *first = new FixedNode(engine);
    auto *second = new FixedNode(engine);
    first->setParentPanel(split);
    second->setParentPanel(split);
    const int s = window.style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, &window);
    first->setGeometry(0, 0, 100, 200);
    second->setGeometry(100 + s, 0, 100, 200);
    // The move is checked through these stored sizes, not through the widget geometry, so they
    // start out matching it.
    first->fd()->m_dockSize = QSize(100, 200);
    second->fd()->m_dockSize = QSize(100, 200);
    DockPanelSplitter *handle = split->splitters().first();
    auto *hd = DockPanelSplitterPrivate::get(handle);
    QVERIFY(hd->calcRange());
    const Qt::LayoutDirection old = QApplication::layoutDirection();
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    hd->moveTo(handleStart);
    // The direction is application wide. It is put back before the comparisons because a failing
    // QCOMPARE leaves the function at once and would carry it into later tests.
    QApplication::setLayoutDirection(old);
    const int total = 100 + 100 + s;
    const int U = 200 + s;
    // Here U and total are equal, so the handle position carries over one to one: 50 gives the
    // first node about 50 and the second about 150.
    int expectedFirst = int(double(handleStart) / double(U) * double(total));
    // Right to left the first node lies on the right of the handle. With the handle at 50 it takes
    // 200 + s - 50 - s = 150, and the second is left with 50.
    if (rightToLeft)
        expectedFirst = total - expectedFirst - s;
    QCOMPARE(first->fd()->m_dockSize.width(), expectedFirst);
    QCOMPARE(second->fd()->m_dockSize.width(), total - expectedFirst - s);
    delete split;
}

void tst_DockingLayout::splittersSkipEmptyChildren()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    m->addDockPanel(QStringLiteral("b"), RightDockPanelArea);
    auto *root = qobject_cast<DockSplitLayoutPanel *>(m->layoutPanel());
    QCOMPARE(root->splitters().size(), 2);
    m->closeDockPanel(a);
    // a's group stays (its place names it) but is empty: no handle beside it.
    QCOMPARE(treeOf(m), QStringLiteral("H[T(),C,T(b)]"));
    QCOMPARE(root->splitters().size(), 1);
    const DockPanelSplitter *handle = root->splitters().first();
    // The handle that remains is the one between the central panel and b, so the pair was formed
    // past the empty group.
    QVERIFY(qobject_cast<DockCentralPanel *>(handle->firstPanel()));
}

void tst_DockingLayout::tabBarOnlyWithTwoTabs()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(800, 600);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(a->parentPanel());
    QVERIFY(group);
    QVERIFY(!group->isTabBarShown());
    QVERIFY(group->tabBar()->isHidden());
    QCOMPARE(a->height(), group->height());
    // No events are processed between this call and the geometry checks, so the tab bar must be
    // shown and the group laid out before addDockPanel returns.
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    QCOMPARE(b->parentPanel(), group);
    QVERIFY(group->isTabBarShown());
    QVERIFY(group->tabBar()->isVisible());
    const int h = group->tabBar()->sizeHint().height();
    // The bar lies along the bottom edge. QRect::bottom is the last pixel inside, hence height
    // minus 1, and the current panel gets what is left above the bar.
    QCOMPARE(group->tabBar()->geometry().bottom(), group->height() - 1);
    QCOMPARE(group->tabBar()->height(), h);
    QCOMPARE(group->currentPanel()->height(), group->height() - h);
}

void tst_DockingLayout::closingCurrentMakesLastCurrent()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    // With this off, closing a leaves b and c in the group, which the checks below depend on.
    DockPanelManagerPrivate::get(m)->m_wholeGroup = false;
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    DockWidgetPanel *c = m->addDockPanel(QStringLiteral("c"), InsideDockPanelArea, a);
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(a->parentPanel());
    // Makes a current again after c was added, so that the close really hits the current panel.
    // The successor is then c, the last tab, and not the neighbour b.
    group->setCurrentPanel(a, false, true);
    m->closeDockPanel(a);
    QCOMPARE(group->currentPanel(), c);
    QVERIFY(b->isHidden());
}

void tst_DockingLayout::tabMoveReordersChildren()
{
    DockMainWindow window;
    window.setCentralWidget(new QWidget);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    m->addDockPanel(QStringLiteral("c"), InsideDockPanelArea, a);
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(a->parentPanel());
    // Moves the tab at index 0 to index 2, turning a,b,c into b,c,a. The move is made on the tab
    // bar, and the group's child order has to follow it.
    group->tabBar()->moveTab(0, 2);
    QCOMPARE(treeOf(m), QStringLiteral("H[V[T(b,c,a)],C]"));
    QCOMPARE(group->tabBar()->tabText(2), QStringLiteral("a"));
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_DockingLayout)
#include "tst_dockinglayout.moc"
