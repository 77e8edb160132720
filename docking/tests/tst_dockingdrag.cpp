/*
 * Runs docking drags on a live main window and checks what they offer, preview and finally dock.
 * The fixture lays out three panels round a central editor. Tests then drive the drag object
 * directly, or send mouse and key events that reach it through the widgets. A drag runs in a fixed
 * order: begin it, create the preview, move, then drop or cancel, and end it. Moves choose the
 * target, the drop turns that target into a layout change, and results are mostly compared as the
 * text form of the layout tree. The guide and preview tests at the start check flag mappings and
 * mask geometry with no drag running.
 */
#include "DockingTestSupport.h"

#include <QtGui/QBitmap>
#include <QtWidgets/QTextEdit>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinDocking/DockWindow.h>

#include "manager/DockDragGuides_p.h"
#include "manager/DockWidgetDragDrop_p.h"

using namespace DockingTest;

namespace {

// The member order matters: manager is initialised from window and drag from manager, so window
// must stay declared first. Each test that needs a layout builds its own instance, so no docking
// state carries over from one test to the next.
struct Window
{
    DockMainWindow window;
    DockPanelManager *manager = window.dockPanelManager();
    DockWidgetDragDrop *drag = DockPanelManagerPrivate::get(manager)->m_dragDrop;
    DockWidgetPanel *left = nullptr;
    DockWidgetPanel *right = nullptr;
    DockWidgetPanel *bottom = nullptr;

    // With markers off, a drag picks its target by nearness to edges instead of through guide
    // markers, which edgeNearness and coveredByFloatingWindow rely on.
    explicit Window(bool markers = true)
    {
        window.setCentralWidget(new QTextEdit);
        // Frame mode is the starting point: the panel stays docked during the drag and only a
        // preview moves. Tests that want the panel itself to float while dragged switch this on
        // again before starting.
        manager->setDockPanelFullContentsWhileDraggingShown(false);
        manager->setArrowMarkersShown(markers);
        left = manager->addDockPanel(QStringLiteral("Left"), QSize(200, 200), LeftDockPanelArea);
        right = manager->addDockPanel(QStringLiteral("Right"), QSize(200, 200), RightDockPanelArea);
        // Bottom ends up under the whole row of Left, centre and Right, giving the starting tree
        // V[H[T(Left),C,T(Right)],T(Bottom)] that the docking tests compare against.
        bottom = manager->addDockPanel(QStringLiteral("Bottom"), QSize(200, 150), BottomDockPanelArea);
        for (DockWidgetPanel *p : {left, right, bottom})
            p->setWidget(new QTextEdit(p->caption()));
        window.move(100, 80);
        window.resize(1000, 700);
        window.show();
        // Lets the show and layout events run first, since the tests read global rectangles
        // straight afterwards and would otherwise measure unsettled geometry.
        QCoreApplication::processEvents();
    }
    DockLayoutEngine *engine() const { return engineOf(manager); }
    // Screen coordinates, as the drag calls take them. QRect's right and bottom are inclusive: a
    // widget 200 wide at x 100 has right() 299.
    static QRect globalRect(QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

    // A frame drag of a panel's group started at its title.
    void begin(DockWidgetPanel *panel)
    {
        DockPanelBase *group = panel->parentPanel();
        drag->beginDrag(group);
        const QRect r = globalRect(group);
        // The real cursor is put on the same point that createPreview gets as its press position,
        // so code reading either one sees the same place.
        QCursor::setPos(r.topLeft() + QPoint(20, 10));
        drag->createPreview(group, r.topLeft() + QPoint(20, 10), r);
    }
    // Drops only while the drag is still running. After a cancel, isDragging() is false, so this
    // just cleans up, and escapeDropsNothing can call it to show that nothing docks.
    void finish()
    {
        if (drag->isDragging())
            drag->dropPanel();
        drag->endDrag();
    }
};

// Expected sizes go through the same DPI scaling as the widgets, so the checks do not depend on a
// screen at 100 percent.
int scaled(int v, QWidget *w)
{
    return vln_DPIScaled(v, w);
}

} // namespace

// Qt Test calls the slots in declaration order, and a slot named like a test with _data added
// supplies that test's rows. A new test must be declared among these slots to be run.
class tst_DockingDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markerSubControls_data();
    void markerSubControls();
    void markerFromSubControl_data();
    void markerFromSubControl();
    void hiddenGuideReportsNoMarker();
    void previewMasks();
    void tabMaskFollowsTabPosition();
    void forbiddenSideNeverOffered();
    void edgeNearness_data();
    void edgeNearness();
    void guidesPlaced();
    void markerHitDocks_data();
    void markerHitDocks();
    void tabStripDocksInside();
    void noMarkersWithoutTransparency();
    void dropBeforeMoveDocksNothing();
    void escapeDropsNothing();
    void shortPressDoesNotDrag();
    void mouseDragDocksAtGuide_data();
    void mouseDragDocksAtGuide();
    void mouseDragEscapeCancels();
    void floatingTopMirrored();
    void floatingRootMovesItsWindow();
    void coveredByFloatingWindow();
};

// Marker flags and style sub-controls number the sides differently. Flags run left 0x1, right 0x2,
// top 0x4, bottom 0x8, while sub-controls run left 0x1, top 0x2, right 0x4, bottom 0x8, so right
// and top swap bits. The document flags 0x40 to 0x200 map to 0x10 to 0x80 with the same swap. Flag
// 0x20 marks a panel diamond (kind 1) and 0x800 a document diamond (kind 2); with neither, the
// guide is a single edge marker (kind 0).
void tst_DockingDrag::markerSubControls_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("subControls");
    QTest::addColumn<int>("kind");
    QTest::newRow("edge left") << 0x1 << 0x1 << 0;
    QTest::newRow("edge right") << 0x2 << 0x4 << 0;
    QTest::newRow("edge top") << 0x4 << 0x2 << 0;
    QTest::newRow("edge bottom") << 0x8 << 0x8 << 0;
    // Without a diamond flag only one side is shown: 0x5 is left plus top, yet only sub-control
    // 0x1 comes out.
    QTest::newRow("edge left and top: the first of left, top, right, bottom") << 0x5 << 0x1 << 0;
    QTest::newRow("panel diamond") << (0x20 | 0x1 | 0x2 | 0x4 | 0x8 | 0x10) << (0x1 | 0x4 | 0x2 | 0x8 | 0x100) << 1;
    QTest::newRow("document diamond") << (0x800 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400)
                                      << (0x10 | 0x40 | 0x20 | 0x80 | 0x100) << 2;
}

void tst_DockingDrag::markerSubControls()
{
    QFETCH(int, flags);
    QFETCH(int, subControls);
    QFETCH(int, kind);
    DockGuideDiamond guide(nullptr, flags, nullptr);
    DockMarkerStyleOption option;
    guide.initMarkerOption(&option);
    QCOMPARE(int(option.subControls), subControls);
    QCOMPARE(option.guideType, kind);
    // The hovered marker is held as a sub-control, not as a marker flag, and reaches
    // activeSubControls unchanged, even in rows whose guide does not show 0x4.
    guide.setHoveredMarker(0x4);
    guide.initMarkerOption(&option);
    QCOMPARE(int(option.activeSubControls), 0x4);
}

void tst_DockingDrag::markerFromSubControl_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("subControl");
    QTest::addColumn<int>("marker");
    const int panel = 0x3f;
    const int document = 0x800 | 0x7c0;
    QTest::newRow("left") << panel << 0x1 << 0x1;
    QTest::newRow("top") << panel << 0x2 << 0x4;
    QTest::newRow("right") << panel << 0x4 << 0x2;
    QTest::newRow("bottom") << panel << 0x8 << 0x8;
    QTest::newRow("document left") << document << 0x10 << 0x40;
    QTest::newRow("document top") << document << 0x20 << 0x100;
    QTest::newRow("document right") << document << 0x40 << 0x80;
    QTest::newRow("document bottom") << document << 0x80 << 0x200;
    // Both diamond kinds share sub-control 0x100 for the centre, so the guide's own flags must
    // decide between marker 0x10 and 0x400. A plain edge guide also answers 0x10, though its flags
    // hold no centre.
    QTest::newRow("centre of a panel diamond") << panel << 0x100 << 0x10;
    QTest::newRow("centre of an edge marker") << 0x1 << 0x100 << 0x10;
    QTest::newRow("centre of a document diamond") << document << 0x100 << 0x400;
    // A sub-control outside the mapping must give 0, which callers can read as no marker.
    QTest::newRow("nothing") << panel << 0x200 << 0;
}

void tst_DockingDrag::markerFromSubControl()
{
    QFETCH(int, flags);
    QFETCH(int, subControl);
    QFETCH(int, marker);
    DockGuideDiamond guide(nullptr, flags, nullptr);
    QCOMPARE(guide.markerFromSubControl(subControl), marker);
}

void tst_DockingDrag::hiddenGuideReportsNoMarker()
{
    Window w;
    DockGuideDiamond guide(nullptr, 0x3f, &w.window);
    const QSize size = guide.sizeHint();
    QVERIFY(size.width() > 0);
    guide.setGeometry(QRect(QPoint(300, 300), size));
    // The left marker's cell sits at the left middle of the diamond.
    const QPoint leftMarker(300 + scaled(20, &guide), 300 + size.height() / 2);
    // The geometry is already set, so the 0 here comes from the guide being hidden and not from
    // the point missing it.
    QCOMPARE(guide.hitTestMarker(leftMarker), 0);
    guide.show();
    QCOMPARE(guide.hitTestMarker(leftMarker), 0x1);
    // hitTestMarker takes points in the same coordinates as setGeometry: 299,299 is one pixel
    // outside the corner at 300,300.
    QCOMPARE(guide.hitTestMarker(QPoint(299, 299)), 0);
    guide.hide();
    QCOMPARE(guide.hitTestMarker(leftMarker), 0);
}

void tst_DockingDrag::previewMasks()
{
    Window w;
    // Half-transparent: no mask.
    {
        DockWidgetPhantomWidget preview(w.drag, &w.window);
        preview.setGeometry(10, 10, 300, 200);
        QVERIFY(!preview.isOutlineOnly());
        QVERIFY(preview.outline().isEmpty());
        // An empty mask means Qt shows the whole widget, so a see-through preview must not set
        // one.
        QVERIFY(preview.mask().isEmpty());
    }
    // Outline only: a ring of 4 scaled pixels.
    w.manager->setDockPanelTransparentWhileDragging(false);
    DockWidgetPhantomWidget preview(w.drag, &w.window);
    QVERIFY(preview.isOutlineOnly());
    preview.setGeometry(10, 10, 300, 200);
    preview.show();
    // At 100 percent a is 4. Columns 0 to 3 and 296 to 299 of the 300 are then ring, so x 2 and x
    // 296 are inside the mask, while x 5 and the middle are cut out.
    const int a = scaled(4, &preview);
    const QRegion mask = preview.mask();
    QVERIFY(mask.contains(QPoint(a / 2, 100)));
    QVERIFY(mask.contains(QPoint(150, a - 1)));
    QVERIFY(!mask.contains(QPoint(a + 1, 100)));
    QVERIFY(!mask.contains(QPoint(150, 100)));
    QVERIFY(mask.contains(QPoint(300 - a, 100)));
}

void tst_DockingDrag::tabMaskFollowsTabPosition()
{
    Window w;
    w.manager->setDockPanelTransparentWhileDragging(false);
    DockWidgetPhantomWidget preview(w.drag, &w.window);
    const int a = scaled(4, &preview);
    const int th = scaled(24, &preview);
    preview.setTab(true);
    preview.show();
    // Narrower than 70 scaled pixels plus the borders: the tab is the body's width minus the borders.
    const int width = scaled(60, &preview);
    preview.setTabPosition(4);
    preview.resize(width, 200);
    QPolygon outline = preview.outline();
    // The tab starts 10 pixels in and is the body's width less two borders. At 100 percent that is
    // 60 - 8 = 52, so its far corner, point 4 of the polygon, lies at x 62 on the bottom line.
    QCOMPARE(outline.at(4), QPoint(width - 2 * a + 10, 200));
    // Tab at the bottom: the ring goes round the tab below the body.
    preview.resize(300, 200);
    QRegion mask = preview.mask();
    // Near the bottom, x 11 is on the tab's left border, while x 5 is beside the tab, where the
    // mask leaves nothing. The body's own border is found at x 5 only near the top.
    QVERIFY(mask.contains(QPoint(11, 200 - 2)));
    QVERIFY(!mask.contains(QPoint(5, 200 - 2)));
    QVERIFY(mask.contains(QPoint(5, 2)));
    // Tab on top, where the preview draws it for side 3.
    preview.setTabPosition(3);
    // One pixel wider than before, because Qt sends no resize event when the size stays the same.
    // The mask read next therefore follows a real resize with the new tab position.
    preview.resize(301, 200);
    mask = preview.mask();
    QVERIFY(mask.contains(QPoint(11, 1)));
    QVERIFY(!mask.contains(QPoint(5, 1)));
    QVERIFY(mask.contains(QPoint(5, 200 - 2)));
    // At 100 percent this is y 30, just past the 24 pixel tab and the 4 pixel border under it, so
    // it must fall in the hollow of the body.
    QVERIFY(!mask.contains(QPoint(11, th + a + 2)));
}

void tst_DockingDrag::forbiddenSideNeverOffered()
{
    Window w;
    // Tabs allowed, the left side forbidden: the left side is refused all the same.
    w.bottom->setAllowedAreas(DockPanelAreas(0xff) & ~DockPanelAreas(LeftDockPanelArea));
    w.begin(w.bottom);
    QVERIFY(!w.drag->canDockAt(w.manager->layoutPanel(), LeftDockPanelArea, false));
    QVERIFY(w.drag->canDockAt(w.manager->layoutPanel(), RightDockPanelArea, false));
    // Hovering the left group: its diamond has no left marker, and there is no left edge marker.
    const QRect target = Window::globalRect(w.left->parentPanel());
    w.drag->dragMove(target.center());
    bool leftEdge = false;
    for (DockGuideDiamond *guide : w.drag->visibleGuides()) {
        // The 0x20 flag tells a diamond from an edge marker. A diamond may hold several sides, so
        // its left bit is tested alone, whereas an edge guide is compared with exactly 0x1.
        if (guide->markerFlags() & 0x20)
            QCOMPARE(guide->markerFlags() & 0x1, 0);
        if (guide->markerFlags() == 0x1)
            leftEdge = true;
    }
    QVERIFY(!leftEdge);
    // Without this, a drag that showed no guides at all would pass the loop unnoticed.
    QVERIFY(!w.drag->visibleGuides().isEmpty());
    w.drag->endDrag();
}

// The area column counts only in rows that expect a target; the last row expects none.
void tst_DockingDrag::edgeNearness_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("area");
    QTest::newRow("inside the right group, near its left edge") << 0 << int(LeftDockPanelArea);
    QTest::newRow("outside the main area's left edge") << 1 << int(LeftDockPanelArea);
    QTest::newRow("outside the main area's top edge") << 2 << int(TopDockPanelArea);
    QTest::newRow("outside the main area's right edge") << 3 << int(RightDockPanelArea);
    QTest::newRow("beyond the near band on the right") << 4 << 0;
}

void tst_DockingDrag::edgeNearness()
{
    QFETCH(int, where);
    QFETCH(int, area);
    Window w(false);
    w.begin(w.left);
    QVERIFY(!w.drag->showMarkers());
    const QRect group = Window::globalRect(w.right->parentPanel());
    const QRect root = Window::globalRect(w.manager->layoutPanel());
    // Positions are built from a 20 pixel scaled band: t / 2 (10 pixels) is close enough to an
    // edge to hit, and 3 * t (60 pixels) is too far.
    const int t = scaled(20, &w.window);
    QPoint pos;
    DockPanelBase *expected = nullptr;
    switch (where) {
    case 0:
        // Inside the group and near its own edge, the group is the target. The next three cases
        // lie just outside the main area, where the layout panel as a whole is the target instead.
        pos = QPoint(group.left() + t / 2, group.center().y());
        expected = w.right->parentPanel();
        break;
    case 1:
        pos = QPoint(root.left() - t / 2, root.center().y());
        expected = w.manager->layoutPanel();
        break;
    case 2:
        pos = QPoint(root.center().x(), root.top() - t / 2);
        expected = w.manager->layoutPanel();
        break;
    case 3:
        pos = QPoint(root.right() + t / 2, root.center().y());
        expected = w.manager->layoutPanel();
        break;
    // expected stays null here, so the test passes only if the move finds no target.
    default:
        pos = QPoint(root.right() + 3 * t, root.center().y());
        break;
    }
    w.drag->dragMove(pos);
    QCOMPARE(w.drag->target(), expected);
    if (expected) {
        QCOMPARE(w.drag->area(), area);
        QVERIFY(w.drag->targetRect().isValid());
    }
    w.drag->endDrag();
}

void tst_DockingDrag::guidesPlaced()
{
    Window w;
    w.begin(w.bottom);
    const QRect group = Window::globalRect(w.right->parentPanel());
    w.drag->dragMove(group.center());
    QCOMPARE(w.drag->hovered(), w.right->parentPanel());
    // A panel diamond with every side and the centre, centred on the group.
    DockGuideDiamond *diamond = nullptr;
    // Keyed by flag, so keys() comes back sorted and can be compared directly with 1, 2, 4, 8.
    QMap<int, DockGuideDiamond *> edges;
    for (DockGuideDiamond *guide : w.drag->visibleGuides()) {
        if (guide->markerFlags() & 0x20)
            diamond = guide;
        else
            edges.insert(guide->markerFlags(), guide);
    }
    QVERIFY(diamond);
    QCOMPARE(diamond->markerFlags(), 0x3f);
    const QSize size = diamond->sizeHint();
    QCOMPARE(diamond->geometry().topLeft(),
            QPoint((group.left() + group.right()) / 2, (group.top() + group.bottom()) / 2)
                    - QPoint(size.width() / 2, size.height() / 2));
    // Edge markers 16 pixels inside the main area, at the middle of each side.
    const QRect root = Window::globalRect(w.manager->layoutPanel());
    QCOMPARE(edges.keys(), QList<int>({1, 2, 4, 8}));
    QCOMPARE(edges[1]->geometry().left(), root.left() + 16);
    QCOMPARE(edges[4]->geometry().top(), root.top() + 16);
    // The 17 comes from QRect's inclusive right side. A marker placed at root.right() - 16 - width
    // has its last column one further in: with right 999 and width 40, x is 943 and right() is
    // 982, which is 999 - 17. The bottom marker works the same way.
    QCOMPARE(edges[2]->geometry().right(), root.right() - 17);
    QCOMPARE(edges[8]->geometry().bottom(), root.bottom() - 17);
    QCOMPARE(edges[1]->geometry().top(), (root.top() + root.bottom()) / 2 - edges[1]->height() / 2);

    // Over the central panel: edge markers only, no centre diamond.
    w.drag->dragMove(Window::globalRect(w.window.centralWidget()).center());
    for (DockGuideDiamond *guide : w.drag->visibleGuides())
        QCOMPARE(guide->markerFlags() & 0x20, 0);
    w.drag->endDrag();
    // Ending the drag without a drop must also take the guides away.
    QVERIFY(w.drag->visibleGuides().isEmpty());
}

// In the tree text, H is a side by side split, V a stacked one, T a group with its tabs in order,
// and C the centre. Docking left of Right joins the existing row, while above or below needs a new
// V round the two groups. Once Bottom has left its old place, the outer V holds only the row.
void tst_DockingDrag::markerHitDocks_data()
{
    QTest::addColumn<int>("subControl");
    QTest::addColumn<QString>("tree");
    QTest::newRow("left of the right group") << 0x1 << QStringLiteral("V[H[T(Left),C,T(Bottom),T(Right)]]");
    QTest::newRow("above the right group") << 0x2 << QStringLiteral("V[H[T(Left),C,V[T(Bottom),T(Right)]]]");
    QTest::newRow("below the right group") << 0x8 << QStringLiteral("V[H[T(Left),C,V[T(Right),T(Bottom)]]]");
    QTest::newRow("as a tab of the right group") << 0x100 << QStringLiteral("V[H[T(Left),C,T(Right,Bottom)]]");
}

void tst_DockingDrag::markerHitDocks()
{
    QFETCH(int, subControl);
    QFETCH(QString, tree);
    Window w;
    QCOMPARE(treeOf(w.manager), QStringLiteral("V[H[T(Left),C,T(Right)],T(Bottom)]"));
    w.begin(w.bottom);
    const QRect group = Window::globalRect(w.right->parentPanel());
    // The first move, over the group, brings its diamond up; only then can the marker's position
    // be asked for and the second move aimed at it.
    w.drag->dragMove(group.center());
    DockGuideDiamond *diamond = nullptr;
    for (DockGuideDiamond *guide : w.drag->visibleGuides()) {
        if (guide->markerFlags() & 0x20)
            diamond = guide;
    }
    QVERIFY(diamond);
    DockMarkerStyleOption option;
    diamond->initMarkerOption(&option);
    // The style is asked for the marker's cell, with the option filled by the guide itself, so the
    // aim follows the style's layout and the screen scaling.
    const QRect cell = diamond->style()->subControlRect(
            QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &option, QStyle::SubControl(subControl), diamond);
    QVERIFY(cell.isValid());
    const QPoint onMarker = diamond->mapToGlobal(cell.center());
    w.drag->dragMove(onMarker);
    // This compares sub-controls, not marker flags: in the row docking above, the value is 0x2,
    // which as a flag would mean right.
    QCOMPARE(diamond->hoveredMarker(), subControl);
    // The cursor is now on the guide, but the group the guide belongs to must remain the target.
    QCOMPARE(w.drag->target(), w.right->parentPanel());
    QVERIFY(w.drag->preview()->isVisible());
    w.finish();
    QCoreApplication::processEvents();
    QCOMPARE(treeOf(w.manager), tree);
}

void tst_DockingDrag::tabStripDocksInside()
{
    Window w;
    w.begin(w.bottom);
    // Over the title bar band of the left group: as a tab, with a tab-shaped preview.
    const QPoint title = w.left->titleBar()->mapToGlobal(QPoint(30, 3));
    w.drag->dragMove(title);
    QVERIFY(w.drag->isDockInside());
    QCOMPARE(w.drag->target(), w.left->parentPanel());
    QVERIFY(w.drag->preview()->hasTab());
    w.finish();
    // The dropped panel becomes the last tab of the group and keeps its old place nowhere else in
    // the tree.
    QCOMPARE(treeOf(w.manager), QStringLiteral("V[H[T(Left,Bottom),C,T(Right)]]"));
}

void tst_DockingDrag::noMarkersWithoutTransparency()
{
    Window w;
    w.manager->setDockPanelTransparentWhileDragging(false);
    w.begin(w.bottom);
    // The fixture leaves arrow markers on, so it is the transparency option alone that turns them
    // off here.
    QVERIFY(!w.drag->showMarkers());
    w.drag->dragMove(Window::globalRect(w.right->parentPanel()).center());
    QVERIFY(w.drag->visibleGuides().isEmpty());
    w.drag->endDrag();
}

// A drop with no move before it has no chosen target. It must neither change the tree nor leave
// the panel floating in a window of its own.
void tst_DockingDrag::dropBeforeMoveDocksNothing()
{
    Window w;
    const QString before = treeOf(w.manager);
    w.begin(w.bottom);
    w.finish();
    QCoreApplication::processEvents();
    QCOMPARE(treeOf(w.manager), before);
    QVERIFY(w.engine()->windows().isEmpty());
}

void tst_DockingDrag::escapeDropsNothing()
{
    Window w;
    const QString before = treeOf(w.manager);
    w.begin(w.bottom);
    w.drag->dragMove(Window::globalRect(w.right->parentPanel()).center());
    QVERIFY(w.drag->preview() && w.drag->preview()->frameWindow());
    // The key goes to the preview's frame window, hence the check above that both the preview and
    // that window exist.
    QTest::keyClick(w.drag->preview()->frameWindow(), Qt::Key_Escape);
    QVERIFY(!w.drag->isDragging());
    w.finish();
    QCoreApplication::processEvents();
    QCOMPARE(treeOf(w.manager), before);
    // A leftover override cursor would stay on the whole application after the drag.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DockingDrag::shortPressDoesNotDrag()
{
    Window w;
    const QString before = treeOf(w.manager);
    QWidget *title = w.left->titleBar();
    const QPoint press(20, 5);
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, press);
    // The press alone already starts the drag state and sets the cursor, so even a click without
    // movement has to undo both on release.
    QVERIFY(w.drag->isDragging());
    QVERIFY(QApplication::overrideCursor());
    // The press point is carried from title to screen to panel coordinates, since the events below
    // go to the panel, and then shifted by one pixel each way so that the move stays tiny.
    const QPoint near = w.left->mapFromGlobal(title->mapToGlobal(press)) + QPoint(1, 1);
    // Qt's convention for mouse events: a move names no button but lists the held ones, while a
    // release names its button and no longer lists it as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(near), QPointF(w.left->mapToGlobal(near)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.left, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(near), QPointF(w.left->mapToGlobal(near)),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.left, &release);
    QVERIFY(!w.drag->isDragging());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(treeOf(w.manager), before);
}

namespace {

// Real mouse input: a press on the panel's title, then moves and the release sent where the platform sends
// them, to the widget holding the mouse grab or else the main window.
struct MouseDrag
{
    Window &w;
    // The last cursor position in screen coordinates. Each moveTo starts from it and release uses
    // it, so press must come first.
    QPoint last;

    // Looked up again for each event, because a drag can take or release the mouse grab between
    // two steps.
    QWidget *receiver() const { return QWidget::mouseGrabber() ? QWidget::mouseGrabber() : &w.window; }

    void press(DockWidgetPanel *panel)
    {
        QWidget *title = panel->titleBar();
        last = title->mapToGlobal(QPoint(20, 5));
        QCursor::setPos(last);
        QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    }
    // Moves in steps, as a hand does, so the drag starts and then follows the cursor.
    void moveTo(const QPoint &global)
    {
        // The start is kept apart because last changes in the loop. For a distance of 10 the steps
        // land at 3, 5, 8 and 10, since QPoint rounds its division, and the fourth always lands
        // exactly on the goal.
        const QPoint from = last;
        for (int i = 1; i <= 4; ++i) {
            last = from + (global - from) * i / 4;
            QCursor::setPos(last);
            QWidget *to = receiver();
            QTest::mouseMove(to, to->mapFromGlobal(last));
        }
    }
    void release()
    {
        QWidget *to = receiver();
        QTest::mouseRelease(to, Qt::LeftButton, Qt::NoModifier, to->mapFromGlobal(last));
        QCoreApplication::processEvents();
    }
};

} // namespace

void tst_DockingDrag::mouseDragDocksAtGuide_data()
{
    QTest::addColumn<bool>("fullContents");
    QTest::addColumn<int>("subControl");
    QTest::addColumn<QString>("tree");
    // Each drop is run in both modes with the same expected tree, so moving the panel's window or
    // only a frame must not change where it docks.
    for (bool full : {false, true}) {
        const char *mode = full ? "window" : "frame";
        QTest::addRow("%s, left of the right group", mode)
                << full << 0x1 << QStringLiteral("V[H[T(Left),C,T(Bottom),T(Right)]]");
        QTest::addRow("%s, below the right group", mode)
                << full << 0x8 << QStringLiteral("V[H[T(Left),C,V[T(Right),T(Bottom)]]]");
        QTest::addRow("%s, as a tab of the right group", mode)
                << full << 0x100 << QStringLiteral("V[H[T(Left),C,T(Right,Bottom)]]");
    }
}

void tst_DockingDrag::mouseDragDocksAtGuide()
{
    QFETCH(bool, fullContents);
    QFETCH(int, subControl);
    QFETCH(QString, tree);
    Window w;
    w.manager->setDockPanelFullContentsWhileDraggingShown(fullContents);
    QCOMPARE(treeOf(w.manager), QStringLiteral("V[H[T(Left),C,T(Right)],T(Bottom)]"));
    MouseDrag mouse{w, {}};
    mouse.press(w.bottom);
    mouse.moveTo(Window::globalRect(w.right->parentPanel()).center());
    // The drag is still running after the moves: the guides of the group under the cursor are up.
    QVERIFY(w.drag->isDragging());
    // Dragged whole, the panel floats in its own window at once, and the window follows the cursor.
    QCOMPARE(w.engine()->windows().size(), fullContents ? 1 : 0);
    // Cursor and window positions are stored before the second move, so that the window's shift
    // can later be compared with the cursor's.
    const QPoint before = mouse.last;
    const QRect floating = fullContents ? w.engine()->windows().first()->geometry() : QRect();
    DockGuideDiamond *diamond = nullptr;
    for (DockGuideDiamond *guide : w.drag->visibleGuides()) {
        if (guide->markerFlags() & 0x20)
            diamond = guide;
    }
    QVERIFY(diamond);
    DockMarkerStyleOption option;
    diamond->initMarkerOption(&option);
    const QRect cell = diamond->style()->subControlRect(
            QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &option, QStyle::SubControl(subControl), diamond);
    QVERIFY(cell.isValid());
    mouse.moveTo(diamond->mapToGlobal(cell.center()));
    QCOMPARE(diamond->hoveredMarker(), subControl);
    QVERIFY(w.drag->preview() && w.drag->preview()->isVisible());
    if (fullContents) {
        QCOMPARE(w.engine()->windows().size(), 1);
        // The window must have moved by exactly as much as the cursor; a jump or a lost step would
        // show up here.
        QCOMPARE(w.engine()->windows().first()->geometry(), floating.translated(mouse.last - before));
    }
    mouse.release();
    // Retries while events run, as the dock need not be complete when the release returns.
    QTRY_COMPARE(treeOf(w.manager), tree);
    QVERIFY(!w.drag->isDragging());
    // The window the panel floated in during the drag is emptied by the dock and goes.
    QCOMPARE(w.engine()->windows().size(), 0);
    // A mouse or keyboard grab left behind would keep swallowing input meant for other widgets.
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!QWidget::keyboardGrabber());
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DockingDrag::mouseDragEscapeCancels()
{
    Window w;
    const QString before = treeOf(w.manager);
    MouseDrag mouse{w, {}};
    mouse.press(w.bottom);
    mouse.moveTo(Window::globalRect(w.right->parentPanel()).center());
    QVERIFY(w.drag->isDragging());
    // A running drag may hold the keyboard; the key goes to that widget if there is one, and
    // otherwise to the main window.
    QTest::keyClick(QWidget::keyboardGrabber() ? QWidget::keyboardGrabber() : &w.window, Qt::Key_Escape);
    QVERIFY(!w.drag->isDragging());
    QVERIFY(!QWidget::mouseGrabber());
    // The moves and the release after the cancel dock nothing.
    mouse.moveTo(Window::globalRect(w.left->parentPanel()).center());
    // With the grab gone, receiver() now falls back to the main window, so this release arrives as
    // ordinary input.
    mouse.release();
    QCOMPARE(treeOf(w.manager), before);
    QVERIFY(w.engine()->windows().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DockingDrag::floatingTopMirrored()
{
    Window w;
    w.manager->setDockPanelFullContentsWhileDraggingShown(true);
    w.manager->setDockPanelFloat(w.bottom, true);
    auto *window = qobject_cast<DockWindow *>(w.bottom->topDockWindow());
    QVERIFY(window);
    // A new floating window whose rectangle would start above the screen.
    w.drag->beginDrag(w.left->parentPanel());
    QVERIFY(w.drag->fullContents());
    w.drag->createPreview(w.left->parentPanel(), QPoint(50, 10), QRect(20, -60, 200, 150));
    w.drag->dragMove(QPoint(60, 12));
    QVERIFY(!w.drag->target());
    // The cursor moved down by 2 from the press at y 10, so the top goes from -60 to -58, above
    // the screen, and is mirrored to 58. The size stays as it was given.
    QCOMPARE(w.drag->floatRect(), QRect(0, 58, 200, 150));
    w.drag->endDrag();
}

void tst_DockingDrag::floatingRootMovesItsWindow()
{
    Window w;
    w.manager->setDockPanelFloat(w.bottom, true);
    auto *window = qobject_cast<DockWindow *>(w.bottom->topDockWindow());
    QVERIFY(window);
    // Well to the right of the main window, which was placed at x 100 and made 1000 wide, so no
    // dock target is near.
    window->setGeometry(QRect(1300, 300, 240, 200));
    const int count = w.engine()->windows().size();
    w.drag->beginDrag(window->layoutPanel());
    QCursor::setPos(1320, 305);
    w.drag->createPreview(window->layoutPanel(), QPoint(1320, 305), window->geometry());
    QCoreApplication::processEvents();
    // Far from every panel: no target, so the drop moves the window itself. The system moves the frame.
    QCursor::setPos(1420, 355);
    // The frame is moved by 100, 50, the same as the cursor's way from 1320, 305 to 1420, 355,
    // which keeps the two in step.
    w.drag->preview()->frameWindow()->move(1400, 350);
    w.drag->dragMove(QPoint(1420, 355));
    QVERIFY(!w.drag->target());
    w.finish();
    QCoreApplication::processEvents();
    // The same count, and below it the same DockWindow pointer, show that the drop moved the
    // existing window and did not build a new one.
    QCOMPARE(w.engine()->windows().size(), count);
    QCOMPARE(window->geometry().topLeft(), QPoint(1400, 350));
    QCOMPARE(qobject_cast<DockWindow *>(w.bottom->topDockWindow()), window);
}

void tst_DockingDrag::coveredByFloatingWindow()
{
    // Markers are off so that nearness to an edge decides; 5 pixels inside Right's left edge would
    // otherwise pick that group, as in the first row of edgeNearness.
    Window w(false);
    w.manager->setDockPanelFloat(w.bottom, true);
    auto *window = qobject_cast<DockWindow *>(w.bottom->topDockWindow());
    const QRect group = Window::globalRect(w.right->parentPanel());
    // The floating window lies over the right group's left edge.
    window->setGeometry(QRect(group.left() - 50, group.top() + 20, 150, 150));
    QCoreApplication::processEvents();
    w.begin(w.left);
    // The floating window spans x from left - 50 to left + 99 and y from top + 20 to top + 169, so
    // this point lies under it.
    const QPoint pos(group.left() + 5, group.top() + 80);
    w.drag->dragMove(pos);
    // Only the covered group is ruled out; the test leaves open whether another target is found.
    QVERIFY(w.drag->target() != w.right->parentPanel());
    w.drag->endDrag();
}

// Creates the application object the widgets need and runs the slots. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_DockingDrag)
#include "tst_dockingdrag.moc"
