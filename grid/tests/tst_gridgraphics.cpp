/*
 * Drives a tree of graphic primitives hosted by a GraphicControl through coordinate mapping, hit
 * testing, painting, clipping, event routing, drag and drop, embedded widgets and timed effects.
 * Node is the recording primitive that many cases build on: its handlers append lines to a string
 * list owned by the case, so delivery order is checked by comparing lists. Events are made by hand
 * and sent synchronously through sendMouse and sendHover, while paintTree renders a tree into an
 * image without a window. The effects clock and the flags for gathered text and owed clips are
 * process-wide, so a case that changes a flag puts it back itself and cleanup() resets the clock.
 */
#include <QtCore/QMimeData>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <VorlinGrid/Effects.h>
#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/ScrollableGraphicPrimitive.h>
#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/HostileNumbers.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QScrollBar>
#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTreeView.h>
#include <VorlinGrid/GridTreeView.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/TreeGrid.h>

#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// A node that records what reaches it and answers as configured.
class Node : public GraphicPrimitive
{
public:
    // Root form: the node hangs on the control, has no parent and gets no rectangle here. A case
    // either hands it to setRoot(), which gives it the control's size, or sets the rectangle
    // itself when it only paints.
    Node(GraphicControl *control, const QString &name, QStringList *log = nullptr)
        : GraphicPrimitive(control, nullptr), name(name), log(log)
    {
    }
    // Child form. Siblings stack in the order they are created, so a later one lies on top of an
    // earlier one until raise() or lower() changes that; the hit test and paint order cases depend
    // on it.
    Node(GraphicPrimitive *parent, const QString &name, const QRect &r, QStringList *log = nullptr)
        : GraphicPrimitive(parent), name(name), log(log)
    {
        setRect(r);
    }

    QString name;
    // Borrowed, and null when nothing is to be recorded. The cases declare the list before the
    // host, so it is destroyed after the tree whose handlers write to it.
    QStringList *log;
    // An invalid colour, the default, means the node paints nothing and what lies below stays
    // visible.
    QColor fill;
    // While false the wheel event leaves the node unaccepted, which is what lets a scrollable
    // parent take it.
    bool acceptWheel = false;
    // While false the key goes on to the parent; the tab test has the cell decline and the root
    // accept to see both handlers run.
    bool acceptKeys = false;
    // What the node replies when a drag asks it: 2 makes it the target, 1 refuses even where its
    // parent would reply 2, and 0 accepts nothing.
    int dropAnswer = 0;
    // Empty means no drag begins from this node. It is called on every press that asks for an
    // object, so a case that returns one prebuilt object presses just once.
    std::function<GridDragDropObject *()> makeDrag;
    // Counts clip passes that reached this node, which lets a test prove that a subtree was left
    // out and not merely given the same region again.
    int clipCalls = 0;
    // Measured from the node's own outer top-left: a wholly visible 20x10 node gets (0,0) 20x10
    // wherever it lies in the control.
    QRegion lastClip;
    int timeouts = 0;
    // One entry per release, in order, holding what checkClickEvent() answered while that release
    // was being handled.
    QList<bool> clicks;

    void rec(const QString &what) const
    {
        // Entries read "name event args"; the tests compare them literally, so a changed format
        // string here breaks the expected lists further down.
        if (log)
            *log << name + QLatin1Char(' ') + what;
    }
    void paintEvent(QPainter &p) override
    {
        // The painter's origin is the node's outer corner, so this covers the border area too.
        // Border lines end up over it: a filled cell in renderedTree still shows black at its left
        // edge.
        if (fill.isValid())
            p.fillRect(QRect(0, 0, width(), height()), fill);
    }
    void mousePressEvent(const QPoint &pos, QMouseEvent *e) override
    {
        // The button is logged as its Qt number, 1 for left and 2 for right. The position is local
        // to the node, measured from its outer top-left.
        rec(QStringLiteral("press %1,%2 %3").arg(pos.x()).arg(pos.y()).arg(int(e->button())));
    }
    void mouseReleaseEvent(const QPoint &, QMouseEvent *e) override
    {
        // A logged 0 is Qt::NoButton, which marks a release the control made up itself because the
        // real one was lost or another press cut in.
        rec(QStringLiteral("release %1").arg(int(e->button())));
        // A release that ends a double click answers false, although the button and the place are
        // right.
        clicks << checkClickEvent(e, false, Qt::LeftButton);
    }
    void mouseDoubleClickEvent(const QPoint &, QMouseEvent *) override { rec(QStringLiteral("dblclick")); }
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *) override
    {
        rec(QStringLiteral("move %1,%2").arg(pos.x()).arg(pos.y()));
    }
    void mouseOverEvent(const QPoint &) override { rec(QStringLiteral("over")); }
    void mouseOutEvent() override { rec(QStringLiteral("out")); }
    void wheelEvent(const QPoint &, QWheelEvent *e) override
    {
        rec(QStringLiteral("wheel"));
        if (acceptWheel)
            e->accept();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        rec(QStringLiteral("key %1").arg(e->key()));
        if (acceptKeys)
            e->accept();
    }
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *e) override
    {
        rec(QStringLiteral("menu %1,%2").arg(pos.x()).arg(pos.y()));
        // Recording comes before the base call, so the log runs from the innermost node outwards
        // when the event moves on to the parents.
        GraphicPrimitive::showContextMenuEvent(pos, e);
    }
    int checkDragDropEvent(const QPoint &, GridDragDropObject *) override { return dropAnswer; }
    // Returns null without a factory, so an ordinary press on such a node starts no drag.
    GridDragDropObject *createDragDropObject(const QPoint &) override { return makeDrag ? makeDrag() : nullptr; }
    void updateClip(const QRegion &region) override
    {
        ++clipCalls;
        lastClip = region;
    }
    void timeoutEvent() override { ++timeouts; }
};

class ScrollNode : public ScrollableGraphicPrimitive
{
public:
    using ScrollableGraphicPrimitive::ScrollableGraphicPrimitive;
    int clipCalls = 0;
    void updateClip(const QRegion &) override { ++clipCalls; }
};

// The control's owner deletes the tree, as a grid view does.
class Host : public GraphicControl
{
public:
    explicit Host(QWidget *parent = nullptr) : GraphicControl(parent) { }
    // Runs while the object is still a complete GraphicControl, before the base destructor. A
    // plain GraphicControl has no such step, which controlDeletedBeforeItsTree uses to let a tree
    // outlive its control.
    ~Host() override { setRoot(nullptr); }
    // The regions of the widget's paint events in control coordinates, oldest first. Tests that
    // care about one repaint clear the list once the window has settled.
    QList<QRegion> painted;
    // Counts how many objects were made for drags coming from the platform, so a test can tell a
    // new object from a reused one.
    int nativeCreated = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        painted << e->region();
        GraphicControl::paintEvent(e);
    }
    GridDragDropObject *createNativeDragDropObject(const QPoint &pos) override
    {
        ++nativeCreated;
        return GraphicControl::createNativeDragDropObject(pos);
    }
};

// Writes the life of a drag into the log and otherwise leaves the library's behaviour alone, so
// the order of the stages can be compared with the order of the node events in the same list.
class Drag : public GridDragDropObject
{
public:
    Drag(GraphicPrimitive *source, QStringList *log) : GridDragDropObject(source), log(log) { }
    // Must not be null, unlike the list of a Node: the handlers write through it unchecked.
    QStringList *log;
    bool initialize() override
    {
        *log << QStringLiteral("drag initialize");
        return GridDragDropObject::initialize();
    }
    void beginEvent() override
    {
        *log << QStringLiteral("drag begin");
        GridDragDropObject::beginEvent();
    }
    // Logs the acceptance as it stands before the base handles this move, so the word describes
    // the state left by earlier steps.
    void moveEvent(const QPoint &pos) override
    {
        *log << QStringLiteral("drag move %1").arg(isAccepted() ? QStringLiteral("accepted") : QStringLiteral("no"));
        GridDragDropObject::moveEvent(pos);
    }
    // The one hook here that stops at the log; the others go on to the base.
    void acceptEvent() override { *log << QStringLiteral("drag accept"); }
    void endEvent() override
    {
        *log << QStringLiteral("drag end");
        GridDragDropObject::endEvent();
    }
};

// "button" is the one that changed and "buttons" those held once the event has happened: a left
// press passes left for both, while its release leaves the default of none. Delivery is
// synchronous, so results can be checked on return.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    e.setAccepted(false); // as the grid's scroll area hands them on
    QApplication::sendEvent(w, &e);
}

// Hover moves take the place of real mouse movement, including during a drag. The old position
// equals the new one, so a travelled distance cannot be read from the event itself.
void sendHover(QWidget *w, const QPoint &pos)
{
    QHoverEvent e(QEvent::HoverMove, pos, w->mapToGlobal(pos), pos);
    QApplication::sendEvent(w, &e);
}

// Objects released with deleteLater() would normally live until control returns to the event loop.
// Delivering the deferred deletions now lets a QPointer check right after this call prove that the
// object was really disposed of.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A leaf that keeps inside and draws one line of text through the shared text helper.
class TextNode : public Node
{
public:
    TextNode(GraphicPrimitive *parent, const QString &name, const QRect &r, const QString &text, const QColor &color,
            int flags = Qt::AlignLeft | Qt::AlignVCenter)
        : Node(parent, name, r), text(text), color(color), flags(flags)
    {
        // A promise that nothing is drawn outside the node's rectangle. The screen pass may then
        // leave out the node's own clip, so the drawing code below has to stay inside or ask for
        // the clip first.
        setStateBit(KeepsInside, true);
    }
    // A text that fits its room may be kept for the shared blit; one that does not fit is drawn at
    // once under a clip.
    QString text;
    QColor color;
    // Alignment alone; the single-line flag is added when painting.
    int flags;
    // Drawn over the node's own text afterwards, announced as the contract asks.
    QRect over;
    // Left empty, the text uses whatever font the painter carries. That is deliberate for the
    // owed-clip test, where a font left behind by an earlier leaf would show in the next one.
    std::optional<QFont> font;
    void paintEvent(QPainter &p) override
    {
        Node::paintEvent(p);
        if (font)
            p.setFont(*font);
        p.setPen(color);
        // Four pixels stay free on either side, so an 80 wide cell leaves 72 for its text and a 30
        // wide one 22.
        vln_drawShapedText(&p, QRect(4, 0, width() - 8, height()), flags | Qt::TextSingleLine, text);
        if (over.isValid()) {
            // Has to come before the fill. The text asked for above may still be waiting for the
            // shared blit, and this rectangle must end up over it.
            vln_payOwedClip(&p, true);
            p.fillRect(over, Qt::green);
        }
    }
};

// A leaf that keeps inside but leaves the painter changed, or draws past its rectangle once it
// has set its clip (or, for the check that the clip really is owed, without it).
class LooseNode : public Node
{
public:
    // SpillsUnpaid alone breaks the promise made in the constructor. LeavesStateChanged and
    // CutsItself stay inside but hand the painter back altered, and PaysThenSpills sets its clip
    // before it draws past the edge.
    enum What { LeavesStateChanged, PaysThenSpills, SpillsUnpaid, CutsItself };
    LooseNode(GraphicPrimitive *parent, const QRect &r, What what)
        : Node(parent, QStringLiteral("loose"), r), what(what)
    {
        // Set for every kind, the spilling ones included: whether the clip is left out depends on
        // the promise, not on what the leaf then draws.
        setStateBit(KeepsInside, true);
    }
    What what;
    void paintEvent(QPainter &p) override
    {
        p.fillRect(QRect(0, 0, width(), height()), QColor(230, 230, 250));
        switch (what) {
        // Changes font, pen, brush, brush origin, render hint and transform without saving the
        // painter. Each has to be undone by the pass, or the next leaf is drawn with it.
        case LeavesStateChanged: {
            QFont big = p.font();
            big.setPixelSize(17);
            big.setItalic(true);
            p.setFont(big);
            p.setPen(QPen(Qt::red, 3));
            p.setBrush(Qt::cyan);
            p.setBrushOrigin(3, 1);
            // Toggled and not set, so it is a change whatever the caller had chosen.
            p.setRenderHint(QPainter::Antialiasing, !p.testRenderHint(QPainter::Antialiasing));
            // The text room below is 10 narrower and 6 lower than the node, so after the shift by
            // (5,3) it still lies inside: a 60x30 leaf writes into (5,3) 50x24.
            p.translate(5, 3);
            vln_drawShapedText(&p, QRect(0, 0, width() - 10, height() - 6), Qt::AlignCenter, QStringLiteral("ab"));
            break;
        }
        case PaysThenSpills:
            // With the clip set first, the fill that follows may reach 10 pixels past each side
            // and still be cut at the node's edge.
            vln_payOwedClip(&p, true);
            p.fillRect(QRect(-10, -10, width() + 20, height() + 20), QColor(0, 128, 0, 160));
            break;
        case SpillsUnpaid:
            // A strip 6 wide just beyond the right edge. For the 60 wide leaf at x 0 that is
            // columns 60 to 65, and the test looks at column 62.
            p.fillRect(QRect(width(), 0, 6, height()), Qt::magenta);
            break;
        case CutsItself:
            // Intersecting keeps the caller's clip in force as well. The halved clip is left on
            // the painter, so if the pass did not undo it, the leaves after this one would vanish.
            p.setClipRect(QRect(0, 0, width() / 2, height()), Qt::IntersectClip);
            p.fillRect(QRect(0, 0, width(), height()), Qt::darkCyan);
            break;
        }
    }
};

// Paints a tree straight into an image with the whole image as its region. The ground is white, so
// a white pixel in a test means nothing was drawn there.
QImage paintTree(GraphicPrimitive *root, const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // With smoothing on, a one-pixel line is crisp only when it is centred on a half pixel; the
    // exact colours expected in borderPixels need that.
    p.setRenderHint(QPainter::Antialiasing);
    root->paint(&p, 0, 0, 0, 0, 1.0, QRegion(img.rect()));
    return img;
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared, feeding each one the
// rows of the slot with the same name and "_data". A failed QCOMPARE or QVERIFY returns from the
// function it stands in, so whatever must be restored has to be restored before the check.
class tst_GridGraphics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Called after every test function and every data row, also when a check returned early, so a
    // clock set by hand does not reach the next case.
    void cleanup() { vln_setEffectsClock(QTime()); }

    void mapFixture();
    void mapRoundTripRandomTrees();
    void hitTestOrder_data();
    void hitTestOrder();
    void hitTestFollowsScrollAndFixedChildren();
    void cellsFixedAcrossAreFoundThroughTheIndex();
    void hiddenCellsAtOnePlaceLeaveTheIndex();
    void paintOrder();
    void screenTextKeptInPaintOrder_data();
    void screenTextKeptInPaintOrder();
    void screenTextOfViewsAsDrawnOneByOne_data();
    void screenTextOfViewsAsDrawnOneByOne();
    void screenOwedClipsDrawAsClipped_data();
    void screenOwedClipsDrawAsClipped();
    void thinLinesFillAsTheyStroke_data();
    void thinLinesFillAsTheyStroke();
    void borderPixels_data();
    void borderPixels();
    void scrollBarDecision_data();
    void scrollBarDecision();
    void updateCoalescing();
    void clipPassTouchesOnlyParentSubtree();
    void setRootKeepsSameRootAndClearsPointers();
    void controlDeletedBeforeItsTree();
    void routingPressReleaseDoubleClick();
    void routingLostReleaseIsEmulated();
    void routingTabAndKeysStayInControl();
    void routingWheelBubblesToScrollableParent();
    void routingContextMenuGoesUpToParents();
    void textDocumentStaysInItsRectangle();
    void dragStartDistanceAndLifecycle();
    void dragRefuseInsideAcceptingParent();
    void dragStoppedFromItsOwnHandlers();
    void platformDragEnterMoveDrop();
    void platformDragLeaveDisposesAndPopsCursor();
    void embeddedWidgetMaskWhenHalfScrolled();
    void embeddedWidgetPaintSwallowedAndRendered();
    void embeddedWidgetPressOfferedToControl_data();
    void embeddedWidgetPressOfferedToControl();
    void embeddedWidgetDeletedThenPaintAndHover();
    void embeddingIntoFocusedAndHoveredPrimitive();
    void embeddingSetFollowsCreationAndDeletion();
    void timeoutEffects();
    void timeoutCancelledByHiddenParent();
    void smoothEffectRunsAndEnds();
    void effectAcrossMidnight();
    void shadowEffect();
    void renderedTree();
    void handOver_data();
    void handOver();
    void hostileNumbers_data();
    void hostileNumbers();
};

// root (border 2) > scrollable S at (10,20) 100x80, border 1, scrolled (5,7) > G at (3,4) 20x10.
void tst_GridGraphics::mapFixture()
{
    Host host;
    host.resize(300, 200);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    root->setBorder(2);
    auto *s = new ScrollableGraphicPrimitive(root);
    s->setRect(QRect(10, 20, 100, 80));
    s->setBorder(1);
    s->setScrollX(5);
    s->setScrollY(7);
    auto *g = new Node(s, QStringLiteral("g"), QRect(3, 4, 20, 10));

    // Across: S at 10, root border 2, S border 1, G at 3, less the scroll of 5, gives 11. Down: 20
    // + 2 + 1 + 4 - 7 = 20.
    QCOMPARE(g->mapToSite(QPoint(0, 0)), QPoint(11, 20));
    QCOMPARE(g->mapFromSite(QPoint(11, 20)), QPoint(0, 0));
    ScrollableGraphicPrimitive::setFixedGPX(g, true);
    QCOMPARE(g->mapToSite(QPoint(0, 0)), QPoint(16, 20)); // X no longer follows the scroll, Y still does
    ScrollableGraphicPrimitive::setFixedGPX(g, false);
    ScrollableGraphicPrimitive::setFixedGPY(g, true);
    // Without the vertical scroll the row is 20 + 2 + 1 + 4 = 27, while the column follows the
    // scroll again.
    QCOMPARE(g->mapToSite(QPoint(0, 0)), QPoint(11, 27));

    // The origin of S lies inside its border, 10 + 2 + 1 and 20 + 2 + 1. Its own scroll plays no
    // part here; it only moves what lies in it.
    QCOMPARE(s->mapToSite(QPoint(0, 0)), QPoint(13, 23));
    // The viewport mapping starts at the outer corner (12,22) and does take off the node's own
    // scroll: 12 - 5 and 22 - 7.
    QCOMPARE(s->mapViewportToSite(QPoint(0, 0)), QPoint(7, 15));
    QCOMPARE(s->translateToSiteRect(s->rect()).topLeft(), QPoint(7, 15));
    // An event position on S is measured from its outer top-left, in its scrolled content.
    QCOMPARE(GraphicControl::localPos(s, QPoint(17, 25)), QPoint(10, 10));
    // The space inside the border in the node's own coordinates. QRect built from two points
    // includes both, so a 100x80 node with a border of 1 keeps 98x78.
    QCOMPARE(s->boundedRect(), QRect(QPoint(1, 1), QPoint(98, 78)));
}

void tst_GridGraphics::mapRoundTripRandomTrees()
{
    // A fixed seed gives the same trees on every run, so a failure can be reproduced.
    QRandomGenerator rng(35);
    for (int tree = 0; tree < 20; ++tree) {
        Host host;
        host.resize(400, 300);
        auto *root = new ScrollableGraphicPrimitive(&host);
        host.setRoot(root);
        QList<GraphicPrimitive *> nodes { root };
        for (int i = 0; i < 25; ++i) {
            // Any earlier node may become the parent, so the trees mix deep chains with wide
            // levels and scrollable with plain ancestors.
            GraphicPrimitive *parent = nodes.at(rng.bounded(nodes.size()));
            GraphicPrimitive *n = rng.bounded(2) ? static_cast<GraphicPrimitive *>(new ScrollableGraphicPrimitive(parent))
                                                 : new GraphicPrimitive(parent);
            // Places may be negative and reach outside the parent. Sizes start at 1, so no
            // rectangle is empty.
            n->setRect(QRect(rng.bounded(-50, 200), rng.bounded(-50, 200), rng.bounded(1, 150), rng.bounded(1, 150)));
            n->setBorder(rng.bounded(4), rng.bounded(4), rng.bounded(4), rng.bounded(4));
            ScrollableGraphicPrimitive::setFixedGPX(n, rng.bounded(3) == 0);
            ScrollableGraphicPrimitive::setFixedGPY(n, rng.bounded(3) == 0);
            if (n->scrollable()) {
                // Offsets may be negative or lie past the content. The round trip has to hold for
                // whatever offset the node keeps after the call.
                static_cast<ScrollableGraphicPrimitive *>(n)->setScrollX(rng.bounded(-20, 300));
                static_cast<ScrollableGraphicPrimitive *>(n)->setScrollY(rng.bounded(-20, 300));
            }
            nodes << n;
        }
        for (GraphicPrimitive *n : std::as_const(nodes)) {
            // Points are not limited to the inside of the node: mapping is plain arithmetic and
            // must invert everywhere.
            const QPoint p(rng.bounded(-100, 400), rng.bounded(-100, 400));
            QCOMPARE(n->mapFromSite(n->mapToSite(p)), p);
            // These two are not exact inverses of each other. The way back answers in the parent's
            // terms, so the result is shifted by the node's own top-left.
            QCOMPARE(n->mapViewportFromSite(n->mapViewportToSite(p)), p + n->rect().topLeft());
            // A 7x9 rectangle must come back with the same corner and the same size.
            QCOMPARE(n->translateFromSiteRect(n->translateToSiteRect(QRect(p, QSize(7, 9)))), QRect(p, QSize(7, 9)));
        }
    }
}

// Fixture: root 200x200; A (10,10) 50x50; B (30,30) 50x50 on top of A; C child of B at (0,0) 20x20.
void tst_GridGraphics::hitTestOrder_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("many"); // enough siblings that the children are searched through their index
    // Each row runs with few siblings and with many, because the answer must not depend on which
    // of the two searches is used.
    for (const bool many : { false, true }) {
        const char *tag = many ? " (many children)" : "";
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(tag))); };
        // Column and row 55 lie in A (10 to 59) and in B (30 to 79), but outside C, which covers
        // 30 to 49.
        row("overlap: later child wins") << QString() << QPoint(55, 55) << "B" << many;
        row("deepest wins") << QString() << QPoint(40, 40) << "C" << many;
        row("lower() gives the other the overlap") << "lower" << QPoint(55, 55) << "A" << many;
        // At (40,40) A, B and C overlap. Skipping B takes C with it, so A is what remains.
        row("transparent subtree is skipped") << "transparent" << QPoint(40, 40) << "A" << many;
        row("invisible subtree is skipped") << "invisible" << QPoint(40, 40) << "A" << many;
        // The mask covers 0 to 34, so (55,55) is cut from B and falls through to A, which has not
        // opted into the mask.
        row("masked child outside the mask") << "masked" << QPoint(55, 55) << "A" << many;
        row("masked child inside the mask") << "masked" << QPoint(32, 32) << "C" << many;
        // B starts at 30 and is 50 wide, so 79 is its last column and row.
        row("edges included") << QString() << QPoint(79, 79) << "B" << many;
        // After the move B covers 140 to 169, which holds (165,165).
        row("moved after a hit") << "move" << QPoint(165, 165) << "B" << many;
        row("only the root") << QString() << QPoint(150, 150) << "root" << many;
        // The host is 200 wide, so column 250 finds no primitive, not even the root; the expected
        // name is the empty one.
        row("outside the widget") << QString() << QPoint(250, 10) << QString() << many;
    }
}

void tst_GridGraphics::hitTestOrder()
{
    QFETCH(QString, setup);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    QFETCH(bool, many);
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    // The padding is created first, so it lies below A and B, and it sits in columns 100 to 147
    // and rows 165 to 183, clear of all tested points. Its one purpose is the number of children.
    for (int i = 0; many && i < 20; ++i)
        new Node(root, QStringLiteral("pad"), QRect(100 + (i % 5) * 10, 180 - (i / 5) * 5, 8, 4));
    auto *a = new Node(root, QStringLiteral("A"), QRect(10, 10, 50, 50));
    auto *b = new Node(root, QStringLiteral("B"), QRect(30, 30, 50, 50));
    new Node(b, QStringLiteral("C"), QRect(0, 0, 20, 20));
    Q_UNUSED(a);
    if (setup == QLatin1String("lower"))
        b->lower();
    else if (setup == QLatin1String("transparent"))
        b->setTransparent(true);
    else if (setup == QLatin1String("invisible"))
        b->setVisibility(false);
    else if (setup == QLatin1String("masked")) {
        // The mask belongs to the parent, and a child is cut by it only after setMasked(true).
        root->mask().setRect(QRect(0, 0, 35, 35));
        b->setMasked(true);
    } else if (setup == QLatin1String("move")) {
        // Searched once before the move so that an index, if one is used, has been built with the
        // old place. The second search fails if it still relies on that.
        host.hitTest(point);
        b->setRect(QRect(140, 140, 30, 30));
    }
    // The cast holds because every node in this tree is a Node. A miss gives null, which the
    // comparison turns into an empty name.
    auto *hit = static_cast<Node *>(host.hitTest(point));
    QCOMPARE(hit ? hit->name : QString(), expected);
}

// 30 cells of 20x20 side by side in a 100x20 scrollable row; cell 0 is fixed on X.
void tst_GridGraphics::hitTestFollowsScrollAndFixedChildren()
{
    Host host;
    host.resize(100, 20);
    auto *row = new ScrollableGraphicPrimitive(&host);
    host.setRoot(row);
    QList<Node *> cells;
    // Cell i covers content columns 20i to 20i + 19, so a hit can be worked out as (x + scroll) /
    // 20.
    for (int i = 0; i < 30; ++i)
        cells << new Node(row, QString::number(i), QRect(i * 20, 0, 20, 20));
    ScrollableGraphicPrimitive::setFixedGPX(cells[0], true);
    cells[0]->raise(); // fixed cells stay on top of what scrolls under them
    // Dereferences the hit unchecked, so probe only points that a cell covers.
    auto hit = [&](int x) { return static_cast<Node *>(host.hitTest(QPoint(x, 10)))->name; };
    // Not scrolled yet: column 45 lies in cell 2, which covers 40 to 59.
    QCOMPARE(hit(45), QStringLiteral("2"));
    row->setScrollX(100);
    QCOMPARE(hit(45), QStringLiteral("7"));  // 45 + 100 = 145
    // Content column 105 also belongs to cell 5, created later than cell 0. Cell 0 answers because
    // it was raised.
    QCOMPARE(hit(5), QStringLiteral("0"));   // the fixed cell does not scroll
    // 25 + 100 = 125, in cell 6 (120 to 139).
    QCOMPARE(hit(25), QStringLiteral("6"));
}

// A wide row as the table lays it out: 40 cells of 20x20 that follow the row's sideways scroll but stay put
// when it scrolls down (fixed across), cell 0 fixed both ways. Enough cells for the row's index.
void tst_GridGraphics::cellsFixedAcrossAreFoundThroughTheIndex()
{
    Host host;
    host.resize(100, 20);
    auto *row = new ScrollableGraphicPrimitive(&host);
    host.setRoot(row);
    row->setRect(QRect(0, 0, 100, 20));
    QList<Node *> cells;
    for (int i = 0; i < 40; ++i) {
        cells << new Node(row, QString::number(i), QRect(i * 20, 0, 20, 20));
        // The fill differs from cell to cell, so a pixel colour identifies the cell painted there.
        cells.last()->fill = QColor(i * 6, 255 - i * 6, 100);
        ScrollableGraphicPrimitive::setFixedGPY(cells.last(), true);
    }
    ScrollableGraphicPrimitive::setFixedGPX(cells[0], true);
    cells[0]->raise();
    // Scrolled down the cells must not move; sideways all but the first do.
    row->setScrollX(100);
    // The row is 20 high. A cell that followed this scroll would show in rows 0 to 4 only, and the
    // probes at rows 10 and 18 would miss it.
    row->setScrollY(15);
    auto hit = [&](int x, int y) {
        auto *n = static_cast<Node *>(host.hitTest(QPoint(x, y)));
        return n ? n->name : QString();
    };
    for (int pass = 0; pass < 2; ++pass) { // the index is built by the first pass, used by the second
        QCOMPARE(hit(45, 10), QStringLiteral("7"));
        QCOMPARE(hit(5, 18), QStringLiteral("0"));
        // 95 + 100 = 195, the part of cell 9 that starts at 180.
        QCOMPARE(hit(95, 2), QStringLiteral("9"));
        // Painting and hit testing must agree on which cell lies at a point, so both are asked
        // about the same three places.
        const QImage img = paintTree(row, QSize(100, 20));
        QCOMPARE(img.pixelColor(45, 10), cells[7]->fill);
        QCOMPARE(img.pixelColor(5, 18), cells[0]->fill);
        QCOMPARE(img.pixelColor(95, 2), cells[9]->fill);
    }
    // Placed again with the same settings, as every layout pass places them, nothing changes.
    for (Node *cell : std::as_const(cells))
        ScrollableGraphicPrimitive::setFixedGPY(cell, true);
    // 65 + 100 = 165 lies in cell 8, so placing the cells once more has not lost or doubled any of
    // them in the search.
    QCOMPARE(hit(65, 10), QStringLiteral("8"));
    row->deleteChildren();
}

// A wide row whose cells beside the window were never placed: hidden, all at the same default place
// under the first shown cells. Shown again, a cell is painted and hit at once, and hidden again it is
// neither, whichever pass builds the row's index.
void tst_GridGraphics::hiddenCellsAtOnePlaceLeaveTheIndex()
{
    Host host;
    host.resize(100, 20);
    auto *row = new ScrollableGraphicPrimitive(&host);
    host.setRoot(row);
    row->setRect(QRect(0, 0, 100, 20));
    QList<Node *> cells;
    for (int i = 0; i < 40; ++i) {
        // Five placed cells of 20 fill the 100 wide row. The other 35 share the whole row as their
        // rectangle and stay hidden.
        const bool placed = i < 5;
        cells << new Node(row, QString::number(i), placed ? QRect(i * 20, 0, 20, 20) : QRect(0, 0, 100, 20));
        cells.last()->fill = QColor(i * 6, 255 - i * 6, 100);
        cells.last()->setVisibility(placed);
        ScrollableGraphicPrimitive::setFixedGPY(cells.last(), true);
    }
    auto hit = [&](int x) {
        // A dynamic cast because the row itself can be the answer, and the row is not a Node. The
        // name is then empty, as it is for a miss.
        auto *n = dynamic_cast<Node *>(host.hitTest(QPoint(x, 10)));
        return n ? n->name : QString();
    };
    for (int pass = 0; pass < 3; ++pass) {
        // Column 45 also lies in the 35 hidden rectangles above cell 2; none of them may answer or
        // be painted.
        QCOMPARE(hit(45), QStringLiteral("2"));
        QCOMPARE(paintTree(row, QSize(100, 20)).pixelColor(45, 10), cells[2]->fill);
    }
    // A hidden cell shown where it lies, over the placed ones and later in paint order.
    cells[30]->setVisibility(true);
    for (int pass = 0; pass < 3; ++pass) {
        // Cell 30 spans the whole row and was created after the placed five, so once shown it is
        // on top everywhere.
        QCOMPARE(hit(45), QStringLiteral("30"));
        QCOMPARE(paintTree(row, QSize(100, 20)).pixelColor(45, 10), cells[30]->fill);
    }
    // With both hidden, column 45 has no visible cell left: cell 2 was the placed one there and
    // cell 30 the one lying over it.
    cells[30]->setVisibility(false);
    cells[2]->setVisibility(false);
    // The colour under the cells is taken from the picture instead of being assumed, then checked
    // to differ from both hidden fills, or the comparisons below would prove nothing.
    const QColor background = paintTree(row, QSize(100, 20)).pixelColor(45, 10);
    QVERIFY(background != cells[2]->fill && background != cells[30]->fill);
    for (int pass = 0; pass < 3; ++pass) {
        QCOMPARE(hit(45), QString());
        // Cell 3 covers 60 to 79 and is still visible, so removing its neighbours did not disturb
        // it.
        QCOMPARE(hit(65), QStringLiteral("3"));
        const QImage img = paintTree(row, QSize(100, 20));
        QCOMPARE(img.pixelColor(45, 10), background);
        QCOMPARE(img.pixelColor(65, 10), cells[3]->fill);
    }
    row->deleteChildren();
}

void tst_GridGraphics::thinLinesFillAsTheyStroke_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<bool>("joined"); // one path through all lines, as a row draws its right and bottom lines
    QTest::addColumn<bool>("filled"); // expected to take the fill
    // The pen the fill is able to match: opaque, solid, one pixel wide and with square caps. The
    // variants below copy it and change a single property, so a row that is declined points at
    // that property.
    const QPen thin(QBrush(QColor(20, 40, 200)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen cosmetic = thin;
    cosmetic.setCosmetic(true);
    // A row's right line going down and its bottom line going left, sharing the point (59.5,29.5).
    // On the half pixel a line of width 1 covers exactly one column or row, here column 59 and row
    // 29.
    const QList<QLineF> corner { QLineF(59.5, 3.5, 59.5, 29.5), QLineF(59.5, 29.5, 4.5, 29.5) };
    // The ends lie thousands of pixels outside the 80x50 picture. Only row 29 crosses it, so the
    // fill has to limit itself to what can be seen.
    const QList<QLineF> longRow { QLineF(9000.5, -20.5, 9000.5, 29.5), QLineF(9000.5, 29.5, -3000.5, 29.5) };
    const QTransform none;
    QTest::newRow("corner, joined") << thin << false << none << 1.0 << corner << true << true;
    QTest::newRow("corner, apart") << thin << false << none << 1.0 << corner << false << true;
    QTest::newRow("cosmetic pen") << cosmetic << false << none << 1.0 << corner << true << true;
    QTest::newRow("lines far outside the picture") << thin << false << none << 1.0 << longRow << true << true;
    // A shift by whole pixels leaves the lines on pixel centres, so the fill still applies.
    QTest::newRow("moved by whole pixels") << thin << false << QTransform::fromTranslate(7, -3) << 1.0 << corner
                                           << true << true;
    // These lines run rightwards and upwards, against the down and leftwards direction of the
    // corner. The direction must not change the covered pixels.
    QTest::newRow("reversed") << thin << false << none << 1.0
                              << QList<QLineF> { QLineF(4.5, 10.5, 40.5, 10.5), QLineF(30.5, 40.5, 30.5, 2.5) }
                              << false << true;
    // What the fill cannot match is left to the stroke.
    QPen wide = thin;
    wide.setWidth(2);
    QPen flat = thin;
    flat.setCapStyle(Qt::FlatCap);
    QPen seeThrough = thin;
    seeThrough.setColor(QColor(20, 40, 200, 128));
    QPen dashed = thin;
    dashed.setStyle(Qt::DashLine);
    QTest::newRow("two pixels wide") << wide << false << none << 1.0 << corner << true << false;
    QTest::newRow("flat cap") << flat << false << none << 1.0 << corner << true << false;
    QTest::newRow("translucent pen") << seeThrough << false << none << 1.0 << corner << true << false;
    QTest::newRow("dashed") << dashed << false << none << 1.0 << corner << true << false;
    QTest::newRow("smoothed") << thin << true << none << 1.0 << corner << true << false;
    QTest::newRow("half opaque painter") << thin << false << none << 0.5 << corner << true << false;
    // Half a pixel moves the line from 59.5 to 60.0, where it would straddle two columns.
    QTest::newRow("moved by half a pixel") << thin << false << QTransform::fromTranslate(0.5, 0) << 1.0 << corner
                                           << true << false;
    QTest::newRow("scaled") << thin << false << QTransform::fromScale(2, 2) << 1.0 << corner << true << false;
    // The ends lie on whole coordinates although the row is centred, and that alone is enough for
    // the fill to decline.
    QTest::newRow("off the pixel centres") << thin << false << none << 1.0
                                           << QList<QLineF> { QLineF(10, 10.5, 40, 10.5) } << false << false;
    QTest::newRow("slanted") << thin << false << none << 1.0 << QList<QLineF> { QLineF(10.5, 10.5, 40.5, 20.5) }
                             << false << false;
    // Both ends are the same point, so the line has no direction that could tell a row from a
    // column.
    QTest::newRow("a point") << thin << false << none << 1.0 << QList<QLineF> { QLineF(10.5, 10.5, 10.5, 10.5) }
                             << false << false;
    QTest::newRow("not finite") << thin << false << none << 1.0
                                << QList<QLineF> { QLineF(qInf(), 10.5, 40.5, 10.5) } << false << false;
}

void tst_GridGraphics::thinLinesFillAsTheyStroke()
{
    QFETCH(QPen, pen);
    QFETCH(bool, smooth);
    QFETCH(QTransform, transform);
    QFETCH(double, opacity);
    QFETCH(QList<QLineF>, lines);
    QFETCH(bool, joined);
    QFETCH(bool, filled);
    // Draws the same lines either by the fill or by Qt's stroke on equal pictures with equal
    // painter settings. "took" is written only on the fill path, so the later stroke call leaves
    // it as it was.
    auto picture = [&](bool fill, bool *took) {
        QImage img(80, 50, QImage::Format_ARGB32_Premultiplied);
        // A tinted ground, so a wrongly drawn white pixel would show as well.
        img.fill(QColor(250, 240, 230));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.setTransform(transform);
        p.setOpacity(opacity);
        p.setClipRect(QRect(2, 1, 70, 45)); // a cell's clip, as the rows area paints through one
        if (fill) {
            *took = vln_fillThinLines(p, pen, lines.constData(), int(lines.size()));
            return img;
        }
        // Qt's own stroke, the way the row drew its lines.
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        for (const QLineF &l : std::as_const(lines)) {
            // Joined lines stay in one subpath while each begins where the last ended, which gives
            // the corner its bevel join. Otherwise a new subpath starts and both lines get caps
            // there.
            if (!joined || path.isEmpty() || path.currentPosition() != l.p1())
                path.moveTo(l.p1());
            path.lineTo(l.p2());
        }
        p.drawPath(path);
        return img;
    };
    bool took = false;
    const QImage fill = picture(true, &took);
    // The decision itself is tested, not just the picture: declining a line it can match is a
    // failure too.
    QCOMPARE(took, filled);
    if (!took) {
        QImage blank(80, 50, QImage::Format_ARGB32_Premultiplied);
        blank.fill(QColor(250, 240, 230));
        QCOMPARE(fill, blank); // declined, it drew nothing
        return;
    }
    const QImage stroke = picture(false, &took);
    for (int y = 0; y < fill.height(); ++y) {
        for (int x = 0; x < fill.width(); ++x) {
            // Equality is exact, with no tolerance. The first pixel that differs is named, which
            // says more than a failed comparison of whole images.
            if (fill.pixel(x, y) != stroke.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
    }
}

void tst_GridGraphics::paintOrder()
{
    // The root is never handed to this host, so the host's destructor does not drop it and the
    // test deletes the tree at the end.
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    root->setRect(QRect(0, 0, 100, 60));
    auto *red = new Node(root, QStringLiteral("red"), QRect(10, 10, 40, 30));
    red->fill = Qt::red;
    auto *blue = new Node(root, QStringLiteral("blue"), QRect(30, 20, 40, 30));
    blue->fill = Qt::blue;
    // Red covers 10 to 49 by 10 to 39 and blue 30 to 69 by 20 to 49, so (35,25) lies in both,
    // (15,15) in red alone and (65,45) in blue alone.
    QImage img = paintTree(root, QSize(100, 60));
    QCOMPARE(img.pixelColor(35, 25), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(15, 15), QColor(Qt::red));
    blue->lower();
    img = paintTree(root, QSize(100, 60));
    QCOMPARE(img.pixelColor(35, 25), QColor(Qt::red));
    QCOMPARE(img.pixelColor(65, 45), QColor(Qt::blue));
    // Invisible nodes leave nothing; opacity multiplies into the subtree.
    red->setVisibility(false);
    img = paintTree(root, QSize(100, 60));
    QCOMPARE(img.pixelColor(15, 15), QColor(Qt::white));
    blue->setOpacity(0.5);
    img = paintTree(root, QSize(100, 60));
    const QColor half = img.pixelColor(65, 45);
    // Blue at half opacity over white leaves blue at 255 and brings red and green to about 127;
    // the 2 allows for rounding.
    QVERIFY(qAbs(half.red() - 127) <= 2 && qAbs(half.green() - 127) <= 2 && half.blue() == 255);
    root->deleteChildren();
    delete root;
}

void tst_GridGraphics::screenTextKeptInPaintOrder_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Leaves' texts kept for one blit must land as each drawn in its turn: under a later leaf that
// covers them, under the leaf's own later drawing, beside the lines of the leaves.
void tst_GridGraphics::screenTextKeptInPaintOrder()
{
    QFETCH(qreal, ratio);
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    root->setRect(QRect(0, 0, 240, 90));
    QPen line(QColor(90, 90, 90));
    line.setWidth(1);
    QList<TextNode *> cells;
    // Two rows of three 80x30 cells, with the alignment and ink varied by place so that
    // neighbouring texts do not all share one setting.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QColor ink = col == 1 ? QColor(Qt::darkRed) : QColor(Qt::black);
            const int align = col == 2 ? Qt::AlignRight : (row == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
            auto *cell = new TextNode(root, QStringLiteral("cell"), QRect(col * 80, row * 30, 80, 30),
                    QStringLiteral("Hg %1:%2 ..").arg(row).arg(col), ink, align | Qt::AlignVCenter);
            // The order is left, right, top, bottom, so each cell draws its right and bottom
            // lines, as a table cell does.
            cell->setBorder(0, 1, 0, 1);
            cell->setBorderPen(line);
            cells << cell;
        }
    }
    // A later leaf over the first cell's text, and one over the lines between cells.
    auto *cover = new Node(root, QStringLiteral("cover"), QRect(10, 8, 20, 14));
    cover->fill = Qt::blue;
    // Columns 150 to 169 and rows 25 to 34 lie across the vertical line at 159 and the horizontal
    // one at 29. Created later, it has to cover both.
    auto *across = new Node(root, QStringLiteral("across"), QRect(150, 25, 20, 10));
    across->fill = Qt::yellow;
    // A cell drawing over its own text once that is drawn.
    cells[4]->over = QRect(2, 2, 40, 20);
    // A cut text is drawn at once; a text wider than its room is clipped.
    auto *cut = new TextNode(root, QStringLiteral("cut"), QRect(0, 60, 30, 30), QStringLiteral("Wide text cut"),
            Qt::black);
    Q_UNUSED(cut);
    auto *last = new TextNode(root, QStringLiteral("last"), QRect(100, 60, 140, 30), QStringLiteral("Kept to the end"),
            Qt::darkBlue);
    Q_UNUSED(last);

    const auto paint = [&](bool keep) {
        QImage img(QSize(240, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        // Switches between texts kept for one blit and texts drawn as they come. It is a global,
        // so the lambda sets it back before returning.
        vln_gatheredTextEnabled = keep;
        QPainter p(&img);
        // The value returned here is handed back when the bracket closes. Closing comes before
        // p.end(), while the painter can still take the drawing.
        void *outer = vln_openScreenText(&p);
        root->paint(&p, 0, 0, 0, 0, 1.0, QRegion(QRect(0, 0, 240, 90)));
        vln_endScreenText(outer);
        p.end();
        vln_gatheredTextEnabled = true;
        return img;
    };
    // The counters are running totals, so the test looks at differences. Six grid cells and "last"
    // make the 7 expected below; "cut" has 22 pixels of room and does not count.
    const VlnScreenTextCounts before = vln_screenTextCounts();
    const QImage kept = paint(true);
    const VlnScreenTextCounts after = vln_screenTextCounts();
    const QImage oneByOne = paint(false);
    // Drawing with the flag off must not add to the total, which shows that the second picture
    // really took the other path.
    QCOMPARE(vln_screenTextCounts().texts, after.texts);
    // Every cell's text but the cut one was kept.
    QCOMPARE(after.texts - before.texts, qint64(7));
    QCOMPARE(kept, oneByOne);
    // The covers stay on top; the cell's own drawing covers its text.
    QCOMPARE(kept.pixelColor((QPointF(20, 15) * ratio).toPoint()), QColor(Qt::blue));
    // Inside the yellow leaf, on row 30 and right of the line at 159.
    QCOMPARE(kept.pixelColor((QPointF(160, 30) * ratio).toPoint()), QColor(Qt::yellow));
    // The cell at (80,30) draws its extra rectangle over columns 82 to 121 and rows 32 to 51.
    QCOMPARE(kept.pixelColor((QPointF(110, 40) * ratio).toPoint()), QColor(Qt::green));
    delete root;
}

void tst_GridGraphics::screenOwedClipsDrawAsClipped_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// On screen whole leaves that keep inside draw under no clip of their own and get the painter put
// back by hand: the picture must be the one of leaves each clipped and restored, under a pass clip
// that the leaves must leave as they found it.
void tst_GridGraphics::screenOwedClipsDrawAsClipped()
{
    QFETCH(qreal, ratio);
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    root->setRect(QRect(0, 0, 300, 120));
    QPen line(QColor(90, 90, 90));
    line.setWidth(1);
    // Makes a text leaf with right and bottom lines. Its position in the creation order matters,
    // since each leaf inherits whatever painter state the one before it left.
    const auto text = [&](const QRect &r, const QString &t, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *cell = new TextNode(root, QStringLiteral("cell"), r, t, Qt::black, flags);
        cell->setBorder(0, 1, 0, 1);
        cell->setBorderPen(line);
        return cell;
    };
    text(QRect(0, 0, 80, 30), QStringLiteral("Hg plain"));
    // Before the leaf that leaves a clip of its own set: after it the pass's clip no longer holds
    // the leaves, which are then clipped again.
    auto *unpaid = new LooseNode(root, QRect(0, 90, 60, 30), LooseNode::SpillsUnpaid);
    new LooseNode(root, QRect(80, 0, 60, 30), LooseNode::LeavesStateChanged);
    // Drawn with the font, pen and place the painter should have been given back.
    text(QRect(140, 0, 80, 30), QStringLiteral("after"), Qt::AlignRight | Qt::AlignVCenter);
    // Fills columns 220 to 249, the left half. The leaf made next lies at x 0 and would vanish if
    // the narrowed clip stayed in force.
    new LooseNode(root, QRect(220, 0, 60, 30), LooseNode::CutsItself);
    text(QRect(0, 30, 80, 30), QStringLiteral("next"));
    // The fill aims at columns 70 to 149 and rows 20 to 69. The clip cuts it to 80 to 139 and 30
    // to 59, so the neighbours keep their pixels.
    new LooseNode(root, QRect(80, 30, 60, 30), LooseNode::PaysThenSpills);
    // Ink past the room (a large italic at the very edge) is drawn at once, clipped.
    auto *overhang = text(QRect(140, 30, 40, 30), QStringLiteral("fff"));
    // Slanted letters of 30 pixels lean over the edge of their text room in a 40x30 cell.
    QFont italic;
    italic.setPixelSize(30);
    italic.setItalic(true);
    overhang->font = italic;
    auto *faded = text(QRect(180, 30, 80, 30), QStringLiteral("faded"));
    faded->setOpacity(0.5);
    // Partly outside the pass's region: clipped as before.
    text(QRect(260, 60, 80, 30), QStringLiteral("cut at the edge"));
    // Ten columns short of the 300 wide picture, so the last text cell, which starts at 260, is
    // cut at 290.
    const QRegion region(QRect(0, 0, 290, 120));

    // The two switches are independent: "owed" leaves out the clips of whole leaves and "keep"
    // gathers their texts. All four combinations are compared below.
    const auto paint = [&](bool owed, bool keep) {
        QImage img(QSize(300, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        vln_gridScreenOwedClips = owed;
        vln_gatheredTextEnabled = keep;
        QPainter p(&img);
        // The clip belonging to the pass. The leaves have to give it back unchanged, or later ones
        // would draw past column 289.
        p.setClipRegion(region);
        void *outer = vln_openScreenText(&p);
        root->paint(&p, 0, 0, 0, 0, 1.0, region);
        vln_endScreenText(outer);
        // QCOMPARE returns from the function around it and needs that function to return nothing.
        // Wrapped this way, a failure leaves only the inner lambda and the flags below are still
        // restored. It checks that the shift by (5,3) did not survive.
        [&] { QCOMPARE(p.worldTransform(), QTransform()); }();
        p.end();
        vln_gridScreenOwedClips = true;
        vln_gatheredTextEnabled = true;
        return img;
    };
    const QImage clipped = paint(false, false);
    // A failed check inside the lambda does not stop this function, so it is asked for here.
    QVERIFY(!QTest::currentTestFailed());
    // The clip of a whole leaf really is owed: one that breaks the promise shows it.
    const QPoint spill = (QPointF(62, 100) * ratio).toPoint();
    // Column 62 lies in the strip at 60 to 65 beside the leaf. Clipped, the strip is cut away;
    // with the clip owed and not asked for, it shows.
    QCOMPARE(clipped.pixelColor(spill), QColor(Qt::white));
    QCOMPARE(paint(true, true).pixelColor(spill), QColor(Qt::magenta));
    // This leaf makes the pictures differ on purpose, so it has to go before the reference is
    // painted.
    delete unpaid;
    const QImage reference = paint(false, false);
    QCOMPARE(paint(true, false), reference);
    QCOMPARE(paint(true, true), reference);
    QCOMPARE(paint(false, true), reference);
    delete root;
}

void tst_GridGraphics::screenTextOfViewsAsDrawnOneByOne_data()
{
    // 0 is the table, 1 the banded table, 2 the tree, 3 the banded tree and 4 the cards. The width
    // is given to every column, so 34 cuts the longer values and 110 leaves room for more.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::newRow("table, cut values") << 0 << 34;
    QTest::newRow("table, whole values") << 0 << 110;
    QTest::newRow("banded") << 1 << 60;
    QTest::newRow("tree") << 2 << 60;
    QTest::newRow("banded tree") << 3 << 60;
    QTest::newRow("cards") << 4 << 60;
}

// A grid's screen picture with cell texts kept for one blit is the one drawn cell by
// cell: alignments, colours, bold values, cut values, a selection, the focused cell, a find text.
void tst_GridGraphics::screenTextOfViewsAsDrawnOneByOne()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    // Declared before the grid that shows it, so it is destroyed after that grid.
    QStandardItemModel model(40, 12);
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    {
        // The inner block ends the painter before the icon is made from the pixmap.
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::darkMagenta);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    }
    const QIcon icon(mark);
    // Different moduli for text length, colour, font and icon make the properties meet in changing
    // combinations: row 10 has long bold values, and row 17 green bold ones.
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            auto *item = new QStandardItem(
                    r % 5 == 0 ? QStringLiteral("Value %1 in column %2").arg(r).arg(c) : QStringLiteral("%1-%2").arg(r).arg(c));
            if (c % 3 == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (c % 3 == 2)
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            if (r % 4 == 1)
                item->setForeground(QColor(Qt::darkGreen));
            if (r % 7 == 3) {
                QFont bold;
                bold.setBold(true);
                item->setFont(bold);
            }
            // An icon's cell pays its clip inside the text's own saved state.
            if (r % 6 == 2 && c % 4 == 0)
                item->setIcon(icon);
            model.setItem(r, c, item);
        }
    }
    // Held through the common base. Each branch needs its concrete class to choose the view,
    // because the view type enum belongs to that class.
    std::unique_ptr<GridBase> grid;
    if (kind == 0 || kind == 1) {
        auto g = std::make_unique<Grid>();
        g->setViewType(kind == 0 ? Grid::TableView : Grid::BandedTableView);
        grid = std::move(g);
    } else if (kind == 4) {
        auto g = std::make_unique<CardGrid>();
        g->setViewType(CardGrid::CardView);
        grid = std::move(g);
    } else {
        auto g = std::make_unique<TreeGrid>();
        g->setViewType(kind == 2 ? TreeGrid::TreeView : TreeGrid::BandedTreeView);
        grid = std::move(g);
    }
    grid->resize(700, 400);
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    // The bracket lets all column widths change as one update.
    view->beginUpdate();
    for (int c = 0; c < view->columnCount(); ++c)
        view->column(c)->setWidth(width);
    view->endUpdate();
    grid->show();
    QCoreApplication::processEvents();
    // Scrolled a third of the way, so the picture does not simply start at the first column. A
    // view without the bar skips this.
    if (QScrollBar *side = grid->horizontalScrollBar())
        side->setValue(side->maximum() / 3);
    // Everything pending has to be done before the first grab. Three grabs are compared pixel by
    // pixel, so anything that settled in between would look like a drawing difference.
    view->layout()->updateRowsScrollTimeout();
    QCoreApplication::processEvents();
    const VlnScreenTextCounts before = vln_screenTextCounts();
    const QImage kept = grid->grab().toImage();
    const VlnScreenTextCounts after = vln_screenTextCounts();
    vln_gatheredTextEnabled = false;
    // The second picture draws its texts one by one but still owes clips; the third does neither.
    const QImage oneByOne = grid->grab().toImage();
    // Every cell clipped and restored on its own, as before clips were owed on screen.
    vln_gridScreenOwedClips = false;
    const QImage clipped = grid->grab().toImage();
    // Both flags are set back before the first check, because a failing QCOMPARE returns at once
    // and would leave them off for the cases that follow.
    vln_gridScreenOwedClips = true;
    vln_gatheredTextEnabled = true;
    QCOMPARE(vln_screenTextCounts().texts, after.texts);
    // Guards against a comparison that passes because no text was ever kept. The card view is not
    // held to this number.
    if (kind != 4)
        QVERIFY(after.texts - before.texts > 50);
    QCOMPARE(kept, oneByOne);
    QCOMPARE(kept, clipped);
    // The icons are in the picture.
    const QImage argb = kept.convertToFormat(QImage::Format_ARGB32);
    // Looks for one pixel of the exact brush colour, which the inside of the ellipse provides, and
    // stops at the first.
    bool iconShown = false;
    for (int y = 0; y < argb.height() && !iconShown; ++y) {
        for (int x = 0; x < argb.width() && !iconShown; ++x)
            iconShown = argb.pixelColor(x, y) == QColor(Qt::darkMagenta);
    }
    QVERIFY(iconShown);
}

void tst_GridGraphics::borderPixels_data()
{
    QTest::addColumn<QList<int>>("widths"); // left, right, top, bottom
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<QList<QPoint>>("ink");
    QTest::addColumn<QList<QPoint>>("clean");
    // Node 20x10: left line at x = 0.5 covers column 0, bottom line at y = 9.5 covers row 9.
    const QList<QPoint> leftBottom { QPoint(0, 5), QPoint(10, 9), QPoint(0, 0) };
    // The pixels next to each line (column 1, row 8) and those on the two edges without a line
    // (column 19, row 0).
    const QList<QPoint> notLeftBottom { QPoint(1, 5), QPoint(10, 8), QPoint(19, 5), QPoint(10, 0) };
    QTest::newRow("left+bottom, width 1") << QList<int> { 1, 0, 0, 1 } << 1.0 << leftBottom << notLeftBottom;
    // A width of 3 draws the same single pixel as a width of 1. The pen decides the thickness, the
    // border width only whether there is a line.
    QTest::newRow("widths only switch lines on") << QList<int> { 3, 0, 0, 3 } << 1.0 << leftBottom << notLeftBottom;
    QTest::newRow("right+top") << QList<int> { 0, 1, 1, 0 } << 1.0 << QList<QPoint> { QPoint(19, 5), QPoint(10, 0) }
                               << QList<QPoint> { QPoint(0, 5), QPoint(10, 9), QPoint(18, 5), QPoint(10, 1) };
    QTest::newRow("pen 3: line at 1.5 covers columns 0..2")
        << QList<int> { 1, 0, 0, 0 } << 3.0 << QList<QPoint> { QPoint(0, 5), QPoint(2, 5) }
        << QList<QPoint> { QPoint(3, 5), QPoint(10, 9) };
    QTest::newRow("no widths, no lines") << QList<int> { 0, 0, 0, 0 } << 1.0 << QList<QPoint>()
                                         << QList<QPoint> { QPoint(0, 5), QPoint(19, 5), QPoint(10, 0), QPoint(10, 9) };
}

void tst_GridGraphics::borderPixels()
{
    QFETCH(QList<int>, widths);
    QFETCH(double, penWidth);
    QFETCH(QList<QPoint>, ink);
    QFETCH(QList<QPoint>, clean);
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    root->setRect(QRect(0, 0, 40, 30));
    auto *n = new Node(root, QStringLiteral("n"), QRect(0, 0, 20, 10));
    // The list keeps the order of setBorder(): left, right, top, bottom.
    n->setBorder(widths[0], widths[1], widths[2], widths[3]);
    // Starts from the node's own pen and changes just the width, so the black expected below is
    // also a check of the default colour.
    QPen pen = n->borderPen();
    pen.setWidthF(penWidth);
    n->setBorderPen(pen);
    const QImage img = paintTree(root, QSize(40, 30));
    for (const QPoint &p : ink)
        QVERIFY2(img.pixelColor(p) == QColor(Qt::black), qPrintable(QStringLiteral("no ink at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : clean)
        QVERIFY2(img.pixelColor(p) == QColor(Qt::white), qPrintable(QStringLiteral("ink at %1,%2").arg(p.x()).arg(p.y())));
    delete root;
}

// A 200x100 scrollable node outside any scroll area: bars take the style's extent E, so the client is
// W = 200 - E by H = 100 - E with both bars. Sizes: 0 fits with the other bar, 1 only without it, 2 not at all.
void tst_GridGraphics::scrollBarDecision_data()
{
    QTest::addColumn<int>("overflowX");
    QTest::addColumn<int>("overflowY");
    // An index into the sizes in scrollBarDecision(). With an extent of 16 the widths for cases 0,
    // 1 and 2 are 184, 200 and 201, and the heights 84, 100 and 101.
    QTest::addColumn<int>("widthCase");
    QTest::addColumn<int>("heightCase");
    QTest::addColumn<bool>("hor");
    QTest::addColumn<bool>("ver");
    const int H = ScrollOverflowHidden, V = ScrollOverflowVisible, A = ScrollOverflowAuto;
    QTest::newRow("visible/visible") << V << V << 0 << 0 << true << true;
    QTest::newRow("visible/hidden") << V << H << 2 << 2 << true << false;
    QTest::newRow("visible/auto fits with bar") << V << A << 0 << 0 << true << false;
    // The forced horizontal bar leaves 100 - E for a content of 100, so the automatic vertical bar
    // is needed.
    QTest::newRow("visible/auto fits only without") << V << A << 0 << 1 << true << true;
    QTest::newRow("hidden/hidden") << H << H << 2 << 2 << false << false;
    QTest::newRow("hidden/visible") << H << V << 0 << 0 << false << true;
    // The same height with the horizontal bar hidden has all 100 pixels and needs no bar.
    QTest::newRow("hidden/auto fits without") << H << A << 0 << 1 << false << false;
    QTest::newRow("hidden/auto does not fit") << H << A << 0 << 2 << false << true;
    QTest::newRow("auto/visible fits with bar") << A << V << 0 << 0 << false << true;
    QTest::newRow("auto/visible fits only without") << A << V << 1 << 0 << true << true;
    QTest::newRow("auto/hidden fits without") << A << H << 1 << 2 << false << false;
    QTest::newRow("auto/hidden does not fit") << A << H << 2 << 2 << true << false;
    QTest::newRow("auto/auto both fit") << A << A << 0 << 0 << false << false;
    QTest::newRow("auto/auto width fits, height only without") << A << A << 0 << 1 << false << false;
    QTest::newRow("auto/auto width fits, height not") << A << A << 0 << 2 << false << true;
    // A content of exactly 200x100 fits a bare node, so neither bar may appear merely because the
    // other one might.
    QTest::newRow("auto/auto both only without") << A << A << 1 << 1 << false << false;
    // The height of 101 brings the vertical bar. That leaves 200 - E for a width of 200, so the
    // horizontal bar follows.
    QTest::newRow("auto/auto width only without, taller") << A << A << 1 << 2 << true << true;
    QTest::newRow("auto/auto wider, height fits with bar") << A << A << 2 << 0 << true << false;
    // The mirrored chain: the width of 201 brings the horizontal bar, and the height of 100 then
    // no longer fits.
    QTest::newRow("auto/auto wider, height only without") << A << A << 2 << 1 << true << true;
}

void tst_GridGraphics::scrollBarDecision()
{
    QFETCH(int, overflowX);
    QFETCH(int, overflowY);
    QFETCH(int, widthCase);
    QFETCH(int, heightCase);
    QFETCH(bool, hor);
    QFETCH(bool, ver);
    Host host;
    host.resize(200, 100);
    auto *s = new ScrollableGraphicPrimitive(&host);
    host.setRoot(s);
    // Taken from the style in use, so the expected answers hold whatever size its bars have.
    const int e = host.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &host);
    const int W = 200 - e, H = 100 - e;
    // The additions to the client size with both bars: none, exactly one bar, and one pixel more
    // than a bar.
    const int sizes[3] = { 0, e, e + 1 };
    s->setViewSize(QSize(W + sizes[widthCase], H + sizes[heightCase]));
    s->setOverflowX(ScrollOverflow(overflowX));
    s->setOverflowY(ScrollOverflow(overflowY));
    // The decision is asked for after the size and both modes are set, since it depends on all of
    // them together.
    s->updateScrollBars();
    QCOMPARE(s->isHorScrollBarVisible(), hor);
    QCOMPARE(s->isVerScrollBarVisible(), ver);
    const QRect b = s->boundedRect();
    if (hor) {
        // The bar's range is the content less the room left over, not below 0. With the vertical
        // bar hidden, a width of 201 in 200 gives a maximum of 1.
        QCOMPARE(s->scrollHor()->maximum(), qMax(s->viewSize().width() - b.width(), 0));
        QCOMPARE(s->scrollHor()->singleStep(), 24);
        QCOMPARE(s->scrollHor()->pageStep(), b.width());
    }
    if (ver) {
        QCOMPARE(s->scrollVer()->maximum(), qMax(s->viewSize().height() - b.height(), 0));
        QCOMPARE(s->scrollVer()->pageStep(), b.height());
    }
}

void tst_GridGraphics::updateCoalescing()
{
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *n = new Node(root, QStringLiteral("n"), QRect(10, 10, 20, 20));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(!host.painted.isEmpty());
    // Lets repaints left over from showing the window arrive before the list is cleared, so what
    // is recorded next belongs to n.
    QTest::qWait(20);
    host.painted.clear();

    n->update();
    QVERIFY(n->isUpdating());
    // The node covers 10 to 29. The changed border tells the two requests apart by the area they
    // would ask for.
    n->setBorder(5); // a second request would now reach out to (34,34)
    n->update();     // still pending: asks for nothing
    QTRY_VERIFY(!host.painted.isEmpty());
    // The platform may split one update into several paint events, so their union is tested.
    QRegion all;
    for (const QRegion &r : std::as_const(host.painted))
        all += r;
    QVERIFY(all.contains(QPoint(15, 15)));
    // (33,33) lies outside the first request and inside what a second would have asked for, so its
    // absence proves that the second was dropped.
    QVERIFY(!all.contains(QPoint(33, 33)));
    QVERIFY(!n->isUpdating()); // painted: the next request works again
    host.painted.clear();
    n->update();
    QTRY_VERIFY(!host.painted.isEmpty());
    QVERIFY(host.painted.constLast().contains(QPoint(33, 33)));
}

void tst_GridGraphics::clipPassTouchesOnlyParentSubtree()
{
    Host host;
    host.resize(300, 100);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *row1 = new Node(root, QStringLiteral("row1"), QRect(0, 0, 300, 40));
    auto *row2 = new Node(root, QStringLiteral("row2"), QRect(0, 40, 300, 40));
    QList<Node *> cells1, cells2;
    for (int i = 0; i < 3; ++i) {
        cells1 << new Node(row1, QStringLiteral("c1"), QRect(i * 100, 0, 100, 40));
        cells2 << new Node(row2, QStringLiteral("c2"), QRect(i * 100, 0, 100, 40));
    }
    // changed() marks the whole tree and layoutUpdated() runs the clip pass. Without the first
    // call, a pass covers just what was touched.
    host.changed();
    host.layoutUpdated();
    // Nine values in a fixed order: root, row1, row2, the three cells of row1, then the three of
    // row2.
    auto counts = [&] {
        QList<int> c { root->clipCalls, row1->clipCalls, row2->clipCalls };
        for (Node *n : std::as_const(cells1))
            c << n->clipCalls;
        for (Node *n : std::as_const(cells2))
            c << n->clipCalls;
        return c;
    };
    // A pass over the whole tree visits each node exactly once.
    QCOMPARE(counts(), QList<int>(9, 1));

    cells1[1]->setRect(QRect(150, 10, 200, 40)); // half of it leaves its row
    host.layoutUpdated();
    // Moving a cell revisits its parent row and all the cells in that row, siblings included. The
    // root, row2 and the cells of row2 keep their count of 1.
    QCOMPARE(counts(), (QList<int> { 1, 2, 1, 2, 2, 2, 1, 1, 1 }));
    const QRegion partial = cells1[1]->lastClip;
    // In the row the cell starts at (150,10) and the row ends at (299,39), which leaves 150x30 of
    // its 200x40.
    QCOMPARE(partial, QRegion(QRect(0, 0, 150, 30))); // the visible part in the cell's outer coordinates
    // The same region as a whole-tree pass gives it.
    host.changed();
    host.layoutUpdated();
    QCOMPARE(cells1[1]->lastClip, partial);

    // An invisible row's cells, and theirs, are still visited once each, with empty regions.
    auto *inner = new Node(cells2[0], QStringLiteral("inner"), QRect(5, 5, 20, 10));
    host.changed();
    host.layoutUpdated();
    QCOMPARE(inner->lastClip, QRegion(QRect(0, 0, 20, 10)));
    // Taken before hiding, so the loop below can ask for exactly one more visit each, for hidden
    // nodes as for visible ones.
    const QList<int> before = counts();
    const int innerBefore = inner->clipCalls;
    row2->setVisibility(false);
    host.changed();
    host.layoutUpdated();
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(counts().at(i), before.at(i) + 1);
    QCOMPARE(inner->clipCalls, innerBefore + 1);
    // An empty region, and not a skipped call, is how a node learns that nothing of it can be
    // seen; an embedding primitive hides its widget that way.
    QVERIFY(cells2[0]->lastClip.isEmpty());
    QVERIFY(inner->lastClip.isEmpty());
    QVERIFY(row2->lastClip.isEmpty());
    // Moved beyond the control, a visible subtree is passed over the same way.
    row2->setVisibility(true);
    // Row 500 lies far below the control's height of 100.
    row1->setRect(QRect(0, 500, 300, 40));
    host.changed();
    host.layoutUpdated();
    QVERIFY(row1->lastClip.isEmpty());
    for (Node *n : std::as_const(cells1))
        QVERIFY(n->lastClip.isEmpty());
    // Hiding left nothing behind: once the row is visible again, its innermost node gets its full
    // region back.
    QCOMPARE(inner->lastClip, QRegion(QRect(0, 0, 20, 10)));
}

void tst_GridGraphics::setRootKeepsSameRootAndClearsPointers()
{
    QStringList log;
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *child = new Node(root, QStringLiteral("child"), QRect(0, 0, 50, 50), &log);
    host.setRoot(root); // the same root: kept alive and in place
    QCOMPARE(host.rootPrimitive(), root);
    QCOMPARE(child->parentGP(), root);
    // Press, focus and hover leave the control holding several pointers to the child, so replacing
    // the root has something to clear.
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    host.setFocusGP(child, Qt::OtherFocusReason);
    sendHover(&host, QPoint(6, 6));
    QCOMPARE(host.pressedGP(), child);
    QCOMPARE(host.hoveredGP(), child);

    auto *other = new Node(&host, QStringLiteral("other"));
    host.setRoot(other);
    // None of the remembered pointers may still lead into the tree that was replaced.
    QVERIFY(!host.pressedGP());
    QVERIFY(!host.hoveredGP());
    QVERIFY(!host.focusGP());
    QVERIFY(!host.activeGP());
    // setRoot() gives the new root the control's size without waiting for a resize event.
    QCOMPARE(other->rect(), QRect(0, 0, 100, 100));
    // The release of a press whose primitive went away with the old tree has to pass without a
    // receiver.
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
}

// The application deletes the control first and the tree it hosted afterwards.
void tst_GridGraphics::controlDeletedBeforeItsTree()
{
    // A plain GraphicControl on the heap, because Host would drop its tree in the destructor and
    // the order under test would not arise.
    auto *control = new GraphicControl;
    control->resize(200, 100);
    auto *root = new ScrollableGraphicPrimitive(control);
    control->setRoot(root);
    root->setViewSize(QSize(500, 500));
    // Both bars are asked for, so the tree also has widgets that belong to the dying control.
    root->setOverflow(ScrollOverflowVisible);
    auto *cell = new EmbedGraphicPrimitive(root);
    cell->setRect(QRect(0, 0, 50, 20));
    QPointer<QLineEdit> editor = new QLineEdit;
    cell->setWidget(editor);
    // A running timeout here and an unfinished press below leave the control with work in hand
    // when it is deleted.
    control->effects()->startTimeout(cell, 100);
    sendMouse(control, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    delete control;
    QVERIFY(!editor); // a child of the control, gone with it
    QVERIFY(!root->control());
    QVERIFY(!cell->widget());
    // The tree has to stay usable without a control: asking for a repaint and setting a rectangle
    // must do no harm, and mapping still works from the rectangles alone.
    cell->update();
    cell->setRect(QRect(0, 0, 60, 20));
    QCOMPARE(cell->mapToSite(QPoint(1, 1)), QPoint(1, 1));
    delete root;
}

void tst_GridGraphics::routingPressReleaseDoubleClick()
{
    QStringList log;
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    root->setBorder(1);
    auto *b = new Node(root, QStringLiteral("b"), QRect(10, 10, 30, 30), &log);
    // The hover comes first and is then cleared from the log, so the entries for entering the node
    // do not mix with those for the press.
    sendHover(&host, QPoint(20, 20));
    log.clear();

    sendMouse(&host, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(b->isPressed());
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton);
    QVERIFY(!b->isPressed());
    // The order in which the events of a double click arrive: a press and its release, the double
    // click in place of a second press, and one more release.
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton);
    sendMouse(&host, QEvent::MouseButtonDblClick, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    // The mark lasts from the double click until its release, which is how that release can be
    // told from a click.
    QVERIFY(b->isDoubleClicked());
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton);
    QVERIFY(!b->isDoubleClicked());
    // Local positions are measured from b's outer top-left: (20,20) - (10,10) - root border (1,1).
    QCOMPARE(log, (QStringList { "b press 9,9 1", "b release 1", "b press 9,9 1", "b release 1", "b dblclick",
                                 "b release 1" }));
    QCOMPARE(b->clicks, (QList<bool> { true, true, false })); // the release ending a double click is no click

    // A right press while another primitive is still pressed ends that press first.
    auto *other = new Node(root, QStringLiteral("o"), QRect(50, 50, 30, 30), &log);
    log.clear();
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(60, 60), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    // The pressed node gets its made-up release, with button 0, before the other node sees its
    // press. (60,60) less (50,50) and the border of 1 gives 9,9.
    QCOMPARE(log, (QStringList { "b press 9,9 1", "b release 0", "o press 9,9 2" }));
    QCOMPARE(host.pressedGP(), other);
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(60, 60), Qt::RightButton);
}

void tst_GridGraphics::routingLostReleaseIsEmulated()
{
    QStringList log;
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *b = new Node(root, QStringLiteral("b"), QRect(10, 10, 30, 30), &log);
    // The press reaches the control, its release never does; the left button is up for the application.
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(b->isPressed());
    // No event is sent in between. The control has to notice for itself that the button is no
    // longer down, and does so within half a second.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("b release 0")), 500);
    QVERIFY(!b->isPressed());
    QVERIFY(!host.pressedGP());
}

void tst_GridGraphics::routingTabAndKeysStayInControl()
{
    QStringList log;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *host = new Host;
    host->setFocusPolicy(Qt::StrongFocus);
    // The next widget in the tab order. Without it Tab would have nowhere to go, and the check
    // that the focus stays would prove nothing.
    auto *edit = new QLineEdit;
    layout->addWidget(host);
    layout->addWidget(edit);
    auto *root = new Node(host, QStringLiteral("root"), &log);
    host->setRoot(root);
    auto *cell = new Node(root, QStringLiteral("cell"), QRect(0, 0, 20, 20), &log);
    // The root takes keys and the cell does not, so every key should appear once for each of them.
    root->acceptKeys = true;
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus is given only inside an active window, so both states are waited for before
    // the first key.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    host->setFocus();
    QTRY_VERIFY(host->hasFocus());
    host->setFocusGP(cell, Qt::OtherFocusReason);
    log.clear();
    // Keys are logged by number: Qt::Key_Tab is 16777217 and Qt::Key_A is 65.
    QTest::keyClick(host, Qt::Key_Tab);
    QTest::keyClick(host, Qt::Key_A);
    QVERIFY(host->hasFocus()); // the widget focus chain never saw Tab
    // The focus primitive sees the key first; it does not accept, so its parent does.
    QCOMPARE(log, (QStringList { "cell key 16777217", "root key 16777217", "cell key 65", "root key 65" }));
    host->setRoot(nullptr);
}

void tst_GridGraphics::routingWheelBubblesToScrollableParent()
{
    QStringList log;
    Host host;
    host.resize(200, 200);
    auto *area = new ScrollableGraphicPrimitive(&host);
    host.setRoot(area);
    area->setViewSize(QSize(1000, 1000));
    area->setOverflow(ScrollOverflowVisible);
    auto *cell = new Node(area, QStringLiteral("cell"), QRect(0, 0, 50, 50), &log);
    // Sends one wheel step at (10,10), over the cell, and reports whether anyone accepted it. The
    // pixel delta is zero, so only the angle counts; -120 is one notch down or to the right.
    auto wheel = [&](const QPoint &angle) {
        QWheelEvent e(QPointF(10, 10), host.mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&host, &e);
        return e.isAccepted();
    };
    QVERIFY(wheel(QPoint(0, -120))); // the cell does not take it; the area's vertical bar does
    QCOMPARE(log, QStringList { "cell wheel" });
    QVERIFY(area->scrollY() > 0);
    QCOMPARE(area->scrollX(), 0);
    // Compared with a later value, since the distance moved per notch is not fixed by the test.
    const int y = area->scrollY();
    wheel(QPoint(-120, -120)); // equal deltas go to the vertical bar
    QVERIFY(area->scrollY() > y);
    QCOMPARE(area->scrollX(), 0);
    wheel(QPoint(-120, 0));
    QVERIFY(area->scrollX() > 0);
    // Both bars go back to the start, so there is room to scroll and an unwanted step could not
    // hide at the end of the range.
    area->scrollVer()->setValue(0);
    area->scrollHor()->setValue(0);
    cell->acceptWheel = true;
    const int before = area->scrollY();
    wheel(QPoint(0, -120));
    QCOMPARE(area->scrollY(), before);
}

void tst_GridGraphics::routingContextMenuGoesUpToParents()
{
    QStringList log;
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *row = new Node(root, QStringLiteral("row"), QRect(0, 10, 100, 20), &log);
    new Node(row, QStringLiteral("cell"), QRect(40, 0, 20, 20), &log);
    // The point is 5,5 within the cell, which lies at (40,10) in the control. The row and the root
    // log the same numbers, although their own would be others.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(45, 15), host.mapToGlobal(QPoint(45, 15)));
    QApplication::sendEvent(&host, &e);
    // The same point and event travel up unchanged.
    QCOMPARE(log, (QStringList { "cell menu 5,5", "row menu 5,5", "root menu 5,5" }));
}

void tst_GridGraphics::textDocumentStaysInItsRectangle()
{
    QTextDocument doc;
    // One unbreakable word wider than 60 pixels and three paragraphs taller than 20, so the
    // document overflows the rectangle to the right and downwards.
    doc.setHtml(QStringLiteral("<p style='color:red'>WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW</p><p>more</p><p>more</p>"));
    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    const QRect rect(20, 10, 60, 20);
    vln_drawTextDocument(&p, &doc, QPalette(), rect);
    QVERIFY(p.worldTransform().isIdentity()); // the painter comes back as it was
    p.end();
    // Without this, a helper that drew nothing at all would pass the check for ink outside.
    bool inside = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y) == QColor(Qt::white))
                continue;
            QVERIFY2(rect.contains(x, y), qPrintable(QStringLiteral("ink outside at %1,%2").arg(x).arg(y)));
            inside = true;
        }
    QVERIFY(inside);
}

void tst_GridGraphics::dragStartDistanceAndLifecycle()
{
    QStringList log;
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *src = new Node(root, QStringLiteral("src"), QRect(0, 0, 50, 50), &log);
    auto *dst = new Node(root, QStringLiteral("dst"), QRect(100, 100, 50, 50), &log);
    dst->dropAnswer = 2;
    // A weak pointer to the latest object, which turns null once the control has disposed of it.
    QPointer<GridDragDropObject> made;
    src->makeDrag = [&] { return made = new Drag(src, &log); };

    // Pressed and released in place: the object never starts.
    sendHover(&host, QPoint(10, 10));
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(made);
    // The state runs from 0, no drag, to 1 after a press that made an object, and to 2 once the
    // drag has started.
    QCOMPARE(host.dragDropState(), 1);
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton);
    // The control disposes of the object by deferred deletion, so it exists until these events are
    // delivered.
    flushDeletes();
    QVERIFY(!made);
    // The entries are joined so that one search covers every stage of the drag.
    QVERIFY(!log.join(QLatin1Char('|')).contains(QStringLiteral("drag")));
    QVERIFY(!QGuiApplication::overrideCursor());

    // Below the start distance nothing moves; at the distance the drag starts.
    log.clear();
    const int distance = QApplication::startDragDistance();
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendHover(&host, QPoint(10 + distance - 1, 10));
    // Below the distance the source sees no move either; the press is its only entry.
    QCOMPARE(log, QStringList { "src press 10,10 1" });
    sendHover(&host, QPoint(10 + distance, 10));
    QCOMPARE(host.dragDropState(), 2);
    QVERIFY(log.contains(QStringLiteral("drag initialize")));
    QVERIFY(log.contains(QStringLiteral("drag begin")));
    // Still over the source, which answers 0, so the cursor says that dropping here is refused.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    sendHover(&host, QPoint(120, 120));
    QCOMPARE(made->target(), dst);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QVERIFY(!log.contains(QStringLiteral("dst over"))); // the hover does not follow while dragging
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&host, &leave);
    QCOMPARE(host.hoveredGP(), src); // leaving during a drag keeps the hovered primitive
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(120, 120), Qt::LeftButton);
    // Starting at the source's release, the order is fixed: the source hears of it first, then the
    // drop is accepted, then the drag ends.
    const QStringList tail = log.mid(log.indexOf(QStringLiteral("src release 1")));
    QCOMPARE(tail.mid(0, 3), (QStringList { "src release 1", "drag accept", "drag end" }));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(host.dragDropState(), 0);
    flushDeletes();
    QVERIFY(!made);
}

void tst_GridGraphics::dragRefuseInsideAcceptingParent()
{
    QStringList log;
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *src = new Node(root, QStringLiteral("src"), QRect(0, 0, 50, 50), &log);
    auto *parent = new Node(root, QStringLiteral("parent"), QRect(100, 100, 80, 80), &log);
    auto *child = new Node(parent, QStringLiteral("child"), QRect(0, 0, 30, 30), &log);
    parent->dropAnswer = 2;
    child->dropAnswer = 1;
    // Built ahead of the press so the test can keep asking it for its target. The control takes it
    // over on the press, and the test never deletes it.
    auto *drag = new Drag(src, &log);
    drag->setImmediateStart(true);
    src->makeDrag = [&] { return drag; };
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(host.dragDropState(), 2); // started on the press
    // Inside the child, which covers 100 to 129. Its refusal ends the search, although the parent
    // around it would accept.
    sendHover(&host, QPoint(110, 110));
    QVERIFY(!drag->target());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    sendHover(&host, QPoint(150, 150)); // the parent outside its refusing child
    QCOMPARE(drag->target(), parent);
    // The target destroyed mid-drag is cleared from the object.
    delete parent;
    // The control still has the drag in progress, so a target left pointing at the deleted node
    // would be used by the release below.
    QVERIFY(!drag->target());
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(150, 150), Qt::LeftButton);
    // With no target at the moment of release, the drag ends without an accept.
    QVERIFY(!log.contains(QStringLiteral("drag accept")));
    QVERIFY(!QGuiApplication::overrideCursor());
    flushDeletes();
}

namespace {
// Asks the control to dispose of the drag from inside the handlers the control is just calling, as
// an application may when a drop closes the view. The control then has to cope with being entered
// again.
class SelfStopping : public Drag
{
public:
    SelfStopping(GraphicControl *control, GraphicPrimitive *source, QStringList *log)
        : Drag(source, log), control(control)
    {
    }
    GraphicControl *control;
    // Counts how often the end was announced; disposal from two handlers must still announce it
    // once.
    int ends = 0;
    void acceptEvent() override
    {
        Drag::acceptEvent();
        control->deleteDragDropObject();
    }
    void endEvent() override
    {
        ++ends;
        Drag::endEvent();
        // By now disposal may already be running, started from acceptEvent() or by the release
        // itself, so this call must neither repeat the end nor delete twice.
        control->deleteDragDropObject();
    }
};
} // namespace

void tst_GridGraphics::dragStoppedFromItsOwnHandlers()
{
    QStringList log;
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *src = new Node(root, QStringLiteral("src"), QRect(0, 0, 50, 50), &log);
    auto *dst = new Node(root, QStringLiteral("dst"), QRect(100, 100, 50, 50), &log);
    dst->dropAnswer = 2;
    auto *drag = new SelfStopping(&host, src, &log);
    drag->setImmediateStart(true);
    src->makeDrag = [&] { return drag; };
    QPointer<GridDragDropObject> guard(drag);
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendHover(&host, QPoint(120, 120));
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(120, 120), Qt::LeftButton);
    // Reads the object after it was disposed of. That works because deletion is deferred, and the
    // events for it are delivered further down.
    QCOMPARE(drag->ends, 1);
    QVERIFY(!host.getDragDropObject());
    QVERIFY(!QGuiApplication::overrideCursor());
    flushDeletes();
    QVERIFY(!guard);
}

void tst_GridGraphics::platformDragEnterMoveDrop()
{
    QStringList log;
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *target = new Node(root, QStringLiteral("target"), QRect(100, 100, 50, 50), &log);
    target->dropAnswer = 2;
    host.setAcceptDrops(true); // as the grid's drag-and-drop options do
    // The events carry only a pointer to this data, so it has to live until the drop has been
    // handled.
    QMimeData mime;
    mime.setText(QStringLiteral("rows"));

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&host, &enter);
    // The cast also checks that the control made its own kind of object for a drag that began
    // outside it.
    auto *native = qobject_cast<GridNativeDragObject *>(host.getDragDropObject());
    QVERIFY(native);
    QCOMPARE(native->mimeData(), &mime);
    QCOMPARE(native->state(), 1);
    QCOMPARE(native->target(), root); // enter takes the primitive under the point, unasked
    QDragMoveEvent move(QPoint(120, 120), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&host, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(native->target(), target);
    QPointer<GridDragDropObject> guard(native);
    // Cleared so that the check after the drop sees nothing but what the drop itself caused.
    log.clear();
    QDropEvent drop(QPointF(120, 120), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&host, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction); // the proposed action
    QVERIFY(!host.getDragDropObject());
    QVERIFY(log.isEmpty()); // no synthetic hover refresh after a platform drop
    flushDeletes();
    QVERIFY(!guard);
    QVERIFY(!QGuiApplication::overrideCursor()); // the cursor pushed on enter is gone with the object
}

void tst_GridGraphics::platformDragLeaveDisposesAndPopsCursor()
{
    Host host;
    host.resize(200, 200);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    host.setAcceptDrops(true);
    QMimeData mime;
    // Two rounds, so that an object or a cursor left over from the first leave would show in the
    // second.
    for (int round = 1; round <= 2; ++round) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&host, &enter);
        QVERIFY(host.getDragDropObject());
        QVERIFY(QGuiApplication::overrideCursor());
        QDragMoveEvent move(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&host, &move);
        // The root answers 0, so the platform must be told that this place takes nothing.
        QVERIFY(!move.isAccepted()); // nothing accepts
        QDragLeaveEvent leave;
        QApplication::sendEvent(&host, &leave);
        QVERIFY(!host.getDragDropObject());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(host.nativeCreated, round); // a second enter makes a new object
    }
    flushDeletes();
}

// A 200x100 scrollable root; the embedding node (no borders) is 100x40 at y 80, half below the bottom.
void tst_GridGraphics::embeddedWidgetMaskWhenHalfScrolled()
{
    Host host;
    host.resize(200, 100);
    auto *area = new ScrollableGraphicPrimitive(&host);
    host.setRoot(area);
    // A level between the scrolling area and the cell, so that the last part can hide an ancestor
    // and not the cell itself.
    auto *holder = new GraphicPrimitive(area);
    holder->setRect(QRect(0, 0, 200, 200));
    auto *cell = new EmbedGraphicPrimitive(holder);
    cell->setRect(QRect(0, 80, 100, 40));
    auto *editor = new QLineEdit;
    cell->setWidget(editor);
    // Embedding makes the editor a child of the control and takes it out of the keyboard chain;
    // the primitive decides when it gets the focus.
    QCOMPARE(editor->parentWidget(), &host);
    QCOMPARE(editor->focusPolicy(), Qt::NoFocus);
    host.layoutUpdated();
    QCOMPARE(editor->geometry(), QRect(0, 80, 100, 40)); // full size
    // The cell starts at 80 in a control 100 high, so 20 of its 40 rows can be seen. The mask is
    // in the editor's own coordinates.
    QCOMPARE(editor->mask(), QRegion(0, 0, 100, 20));     // only the visible half
    area->setScrollY(20);
    host.layoutUpdated();
    QCOMPARE(editor->geometry(), QRect(0, 60, 100, 40));
    // Scrolled by 20 the editor covers 60 to 99 and fits entirely. An empty mask is Qt's way of
    // saying that there is none.
    QVERIFY(editor->mask().isEmpty());
    QVERIFY(!editor->isHidden());
    // Hiding an ancestor hides the editor at the next clip pass.
    holder->setVisibility(false);
    host.changed();
    host.layoutUpdated();
    QVERIFY(editor->isHidden());
    // The editor is given back first, so it can be deleted here as an ordinary widget.
    cell->setWidget(nullptr);
    delete editor;
}

namespace {
// Counts the paints and presses that reach the widget itself, after anything the primitive has
// held back on the way.
class CountingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;
    int presses = 0;
    QColor color = Qt::green;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), color);
    }
    // The base is not called, because it would ignore the press; the event stays accepted here.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class AcceptingEmbed : public EmbedGraphicPrimitive
{
public:
    using EmbedGraphicPrimitive::EmbedGraphicPrimitive;
    bool accept = false;
    // Accepting tells the control to keep the press for the grid; leaving the event alone lets it
    // go on to the embedded widget.
    void mousePressEvent(const QPoint &, QMouseEvent *e) override
    {
        if (accept)
            e->accept();
    }
};
} // namespace

void tst_GridGraphics::embeddedWidgetPaintSwallowedAndRendered()
{
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    root->fill = Qt::white;
    auto *cell = new EmbedGraphicPrimitive(root);
    cell->setRect(QRect(10, 10, 40, 20));
    // With margins of 2 the 40x20 cell at (10,10) leaves (12,12) 36x16 for the widget.
    cell->setWidgetMargins(2, 2, 2, 2);
    auto *w = new CountingWidget;
    cell->setWidget(w);
    auto *later = new CountingWidget(w); // a child made after embedding is filtered too
    later->color = Qt::blue;
    later->setGeometry(0, 0, 5, 5);
    host.layoutUpdated();
    QCOMPARE(w->geometry(), QRect(12, 12, 36, 16));

    // A paint event sent straight to the widget, not by the tree. It has to be swallowed, or the
    // widget would draw itself on the control outside the paint order.
    QPaintEvent outside(QRect(0, 0, 36, 16));
    QApplication::sendEvent(w, &outside);
    QApplication::sendEvent(later, &outside);
    QCOMPARE(w->paints, 0);
    QCOMPARE(later->paints, 0);

    // Both pixel ratios, since the widget is rendered to a picture on the way and that picture
    // must match the scale of the target.
    for (const qreal dpr : { 1.0, 2.0 }) {
        QImage img(QSize(100, 100) * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::white);
        QPainter p(&img);
        root->paint(&p, 0, 0, 0, 0, 1.0, QRegion(0, 0, 100, 100));
        p.end();
        QCOMPARE(img.pixelColor(QPoint(30, 25) * dpr), QColor(Qt::green));
        // (13,13) lies in the 5x5 child at the widget's corner, (30,25) in the widget beside it
        // and (11,11) in the margin.
        QCOMPARE(img.pixelColor(QPoint(13, 13) * dpr), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(QPoint(11, 11) * dpr), QColor(Qt::white)); // the margin
    }
    // At least one paint for each ratio, now that the tree asked for it.
    QVERIFY(w->paints >= 2);
    // At half opacity the image is drawn at half opacity.
    cell->setOpacity(0.5);
    const QImage img = paintTree(root, QSize(100, 100));
    const QColor c = img.pixelColor(30, 25);
    // Green at half opacity over white keeps green at 255 and leaves red and blue near 127.
    QVERIFY(qAbs(c.red() - 127) <= 2 && c.green() == 255 && qAbs(c.blue() - 127) <= 2);
}

void tst_GridGraphics::embeddedWidgetPressOfferedToControl_data()
{
    QTest::addColumn<bool>("controlAccepts");
    QTest::addColumn<int>("editorPresses");
    QTest::newRow("the control takes it") << true << 0;
    QTest::newRow("the editor gets it") << false << 1;
}

void tst_GridGraphics::embeddedWidgetPressOfferedToControl()
{
    QFETCH(bool, controlAccepts);
    QFETCH(int, editorPresses);
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *cell = new AcceptingEmbed(root);
    cell->accept = controlAccepts;
    cell->setRect(QRect(10, 10, 40, 20));
    auto *w = new CountingWidget;
    cell->setWidget(w);
    host.layoutUpdated();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The press goes to the editor, where the platform would deliver it, and not to the control.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(host.pressedGP(), cell); // the control saw it as a press on the primitive
    QCOMPARE(w->presses, editorPresses);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void tst_GridGraphics::embeddedWidgetDeletedThenPaintAndHover()
{
    QStringList log;
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"), &log);
    host.setRoot(root);
    auto *cell = new EmbedGraphicPrimitive(root);
    cell->setRect(QRect(10, 10, 40, 20));
    auto *w = new CountingWidget;
    cell->setWidget(w);
    host.layoutUpdated();
    // The primitive is not told, so it has to notice the deletion and drop its pointer by itself.
    delete w; // the application's own widget, gone without telling us
    QVERIFY(!cell->widget());
    host.changed();
    host.layoutUpdated();
    const QImage img = paintTree(root, QSize(100, 100));
    QCOMPARE(img.pixelColor(20, 20), QColor(Qt::white));
    // Clip pass, paint and hover all run over the empty primitive, which still takes part in hit
    // testing.
    sendHover(&host, QPoint(20, 20));
    QCOMPARE(host.hoveredGP(), cell);
    // Without a widget to ask, the primitive answers from its own defaults: an arrow, 50x10 and an
    // invalid input method value.
    QCOMPARE(cell->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(cell->sizeHint(), QSize(50, 10));
    QVERIFY(!cell->inputMethodQuery(Qt::ImCursorRectangle).isValid());
    auto *again = new CountingWidget;
    cell->setWidget(again); // a new widget is taken normally
    QCOMPARE(cell->widget(), again);
}

namespace {
// An embedding primitive that opts into hover handling and logs what it is told, in order, with
// the buttons for moves.
class HoverEmbed : public EmbedGraphicPrimitive
{
public:
    using EmbedGraphicPrimitive::EmbedGraphicPrimitive;
    QStringList log;
    void mouseOverEvent(const QPoint &pos) override { log << QStringLiteral("over %1,%2").arg(pos.x()).arg(pos.y()); }
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *e) override
    {
        log << QStringLiteral("move %1,%2 %3").arg(pos.x()).arg(pos.y()).arg(int(e->buttons()));
    }

protected:
    bool handlesHover() const override { return true; }
};
} // namespace

// The control's set of embedding primitives stays exact while members join and leave in any
// order, as the cells of a row pool do by the thousand.
void tst_GridGraphics::embeddingSetFollowsCreationAndDeletion()
{
    GraphicControl control;
    auto *root = new ScrollableGraphicPrimitive(&control);
    control.setRoot(root);
    QList<EmbedGraphicPrimitive *> live;
    for (int i = 0; i < 8; ++i)
        live << new EmbedGraphicPrimitive(root);
    const auto same = [&] {
        const QList<EmbedGraphicPrimitive *> &set = control.embeddingPrimitives();
        // The sizes are compared first, because turning a list into a set would hide a member
        // listed twice.
        return set.size() == live.size()
                && QSet<EmbedGraphicPrimitive *>(set.begin(), set.end())
                == QSet<EmbedGraphicPrimitive *>(live.begin(), live.end());
    };
    QVERIFY(same());
    // A second registration of the same member must not add it again, and null must not be added
    // at all.
    control.registerEmbedding(live.at(3)); // a member joins once
    control.registerEmbedding(nullptr);
    QVERIFY(same());
    // Leaving from the middle, the front and the back, then one that left twice.
    for (int at : {2, 0, -1, 1}) {
        // -1 stands for the back of the list. Starting from eight, this takes the third, the
        // first, the last and then the second of those left, ending with four.
        EmbedGraphicPrimitive *gone = live.takeAt(at < 0 ? live.size() - 1 : at);
        // Nothing is unregistered by hand here; the destructor has to do it.
        delete gone;
        QVERIFY(same());
    }
    control.unregisterEmbedding(live.first());
    // The second call finds the member already gone and must leave the others alone. The primitive
    // itself lives on in the tree, so it is only taken off the test's own list.
    control.unregisterEmbedding(live.first());
    live.removeFirst();
    QVERIFY(same());
    while (!live.isEmpty()) {
        delete live.takeLast();
        QVERIFY(same());
    }
    QVERIFY(control.embeddingPrimitives().isEmpty());
}

void tst_GridGraphics::embeddingIntoFocusedAndHoveredPrimitive()
{
    QWidget window;
    window.resize(200, 100);
    auto *host = new Host(&window);
    host->resize(200, 100);
    host->setFocusPolicy(Qt::StrongFocus);
    auto *root = new Node(host, QStringLiteral("root"));
    host->setRoot(root);
    auto *focused = new EmbedGraphicPrimitive(root);
    focused->setRect(QRect(0, 0, 80, 20));
    auto *hovered = new HoverEmbed(root);
    hovered->setRect(QRect(100, 50, 80, 20));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    host->setFocus();
    QTRY_VERIFY(host->hasFocus());
    // The primitive holds the grid's focus before it has a widget, so embedding has to pass the
    // keyboard on at that moment.
    host->setFocusGP(focused, Qt::OtherFocusReason);
    auto *editor = new QLineEdit;
    focused->setWidget(editor);
    QTRY_VERIFY(editor->hasFocus()); // the focus primitive's new widget takes the keyboard at once

    // The position is read back afterwards instead of being reused, because the platform decides
    // where the cursor really ends up.
    QCursor::setPos(host->mapToGlobal(QPoint(110, 55)));
    host->mouseOverUpdate(host->mapFromGlobal(QCursor::pos()), true);
    QCOMPARE(host->hoveredGP(), hovered);
    // Cleared so that what follows was caused by the embedding alone.
    hovered->log.clear();
    hovered->setWidget(new QLineEdit);
    const QPoint p = hovered->mapFromSite(host->mapFromGlobal(QCursor::pos()));
    // Embedding under a resting mouse replays an entry and a move with no button held, both at the
    // cursor's place within the primitive.
    QCOMPARE(hovered->log, (QStringList { QStringLiteral("over %1,%2").arg(p.x()).arg(p.y()),
                                          QStringLiteral("move %1,%2 0").arg(p.x()).arg(p.y()) }));
    host->setRoot(nullptr);
}

// The effects clock is set by hand: T0 is noon.
void tst_GridGraphics::timeoutEffects()
{
    const QTime t0(12, 0, 0);
    // Ticks still come from a real timer, but the time they compare is the one set here. Waiting
    // in real time lets ticks pass without making anything due.
    vln_setEffectsClock(t0);
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *n = new Node(root, QStringLiteral("n"), QRect(0, 0, 10, 10));
    Effects *fx = host.effects();
    fx->startTimeout(n, 500);
    QVERIFY(fx->isTimerActive());
    QTest::qWait(40);
    QCOMPARE(n->timeouts, 0);
    vln_setEffectsClock(t0.addMSecs(300));
    fx->startTimeout(n, 500); // restarted: now due at 800
    // 600 is past the first deadline of 500 and short of the new one at 800, so silence here
    // proves that the second start replaced the first.
    vln_setEffectsClock(t0.addMSecs(600));
    QTest::qWait(40);
    QCOMPARE(n->timeouts, 0);
    vln_setEffectsClock(t0.addMSecs(801));
    QTRY_COMPARE(n->timeouts, 1);
    QTest::qWait(50);
    QCOMPARE(n->timeouts, 1); // once
    // A timeout that has fired is removed, and with no effects left the timer stops as well.
    QVERIFY(!fx->findTimeoutEffect(n));
    QVERIFY(!fx->isTimerActive());
    // A duration of 0 fires at the first tick.
    fx->startTimeout(n, 0);
    // The clock stands still here, so the effect is due without any time passing.
    QTRY_COMPARE(n->timeouts, 2);
    QTRY_VERIFY(!fx->isTimerActive());
    // A destroyed primitive takes its effects with it.
    fx->startTimeout(n, 500);
    delete n;
    QVERIFY(!fx->isTimerActive());

    // A primitive that goes away from its own timeout (a popup closing itself).
    struct Closing : GraphicPrimitive
    {
        using GraphicPrimitive::GraphicPrimitive;
        // Points at the test's flag, which the destructor sets. It must be assigned before the
        // timeout is started, because the destructor writes through it.
        bool *gone;
        ~Closing() override { *gone = true; }
        // Deletes the primitive while the effects are still going through their list, so they must
        // not touch it after this call.
        void timeoutEvent() override { delete this; }
    };
    bool gone = false;
    auto *popup = new Closing(root);
    popup->gone = &gone;
    // Due at the same time as the popup, to show that the deletion does not cost the next one its
    // turn.
    auto *other = new Node(root, QStringLiteral("other"), QRect(0, 0, 10, 10));
    fx->startTimeout(popup, 0);
    fx->startTimeout(other, 0);
    QTRY_VERIFY(gone);
    QTRY_COMPARE(other->timeouts, 1);
    QTRY_VERIFY(!fx->isTimerActive());
}

void tst_GridGraphics::timeoutCancelledByHiddenParent()
{
    const QTime t0(12, 0, 0);
    vln_setEffectsClock(t0);
    Host host;
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *parent = new Node(root, QStringLiteral("p"), QRect(0, 0, 50, 50));
    auto *n = new Node(parent, QStringLiteral("n"), QRect(0, 0, 10, 10));
    host.effects()->startTimeout(n, 500);
    vln_setEffectsClock(t0.addMSecs(100));
    // 100 ms in, well before the deadline. The next tick finds the node hidden through its parent
    // and drops the effect.
    parent->setVisibility(false);
    QTRY_VERIFY(!host.effects()->isTimerActive());
    // Past the deadline of 500 with real ticks allowed for, and the node still hears nothing.
    vln_setEffectsClock(t0.addMSecs(700));
    QTest::qWait(40);
    QCOMPARE(n->timeouts, 0);
}

namespace {
// Records the effect's value at the moment of each paint, and nothing once the effect is gone. The
// values list is thus the run as it could be seen on screen.
class FadingNode : public Node
{
public:
    using Node::Node;
    QList<double> values;
    void paintEvent(QPainter &) override
    {
        if (SmoothEffect *e = control()->effects()->findSmoothEffect(this))
            values << e->value();
    }
};
} // namespace

void tst_GridGraphics::smoothEffectRunsAndEnds()
{
    const QTime t0(12, 0, 0);
    vln_setEffectsClock(t0);
    Host host;
    host.resize(100, 100);
    auto *root = new Node(&host, QStringLiteral("root"));
    host.setRoot(root);
    auto *cell = new FadingNode(root, QStringLiteral("cell"), QRect(20, 30, 40, 10));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::qWait(30);
    // The paints from showing the window cover the whole control and would fail the check on the
    // repainted area below.
    host.painted.clear();
    auto *fx = new SmoothEffect(cell);
    host.effects()->addSmoothEffect(fx);
    fx->start(300);
    vln_setEffectsClock(t0.addMSecs(150));
    QTRY_VERIFY(!cell->values.isEmpty());
    // 150 of 300 ms is exactly half, so progress follows the clock in a straight line.
    QCOMPARE(cell->values.constLast(), 0.5);
    // Each tick repaints the cell's rectangle, nothing more.
    for (const QRegion &r : std::as_const(host.painted))
        QCOMPARE(r.boundingRect(), QRect(20, 30, 40, 10));
    vln_setEffectsClock(t0.addMSecs(301));
    QTRY_VERIFY(!host.effects()->findSmoothEffect(cell));
    // The last paint still found the effect and saw the full value, so a fade ends completely
    // before the effect is removed.
    QCOMPARE(cell->values.constLast(), 1.0);
    QVERIFY(!host.effects()->isTimerActive());

    // Fade images: out at (1 - x) of the painter's opacity, in at x.
    SmoothEffect lone(cell);
    // Never added to the control's effects, so no tick drives it. It starts at T0 + 301 ms, and 25
    // ms later it stands at 25 / 100 = 0.25.
    lone.start(100);
    vln_setEffectsClock(t0.addMSecs(326));
    QImage source(4, 4, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::black);
    lone.setImage(source);
    QImage out(4, 4, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter p(&out);
    lone.drawFadeOut(&p);
    p.end();
    // Black at 0.75 over white leaves a quarter of 255, about 64.
    QVERIFY(qAbs(out.pixelColor(1, 1).red() - 64) <= 2); // x = 0.25: black at 0.75 over white
    // A value that no progress can have, so the comparison shows that the call wrote to it.
    double x = -1;
    out.fill(Qt::white);
    p.begin(&out);
    lone.drawFadeIn(&p, &x);
    p.end();
    QCOMPARE(x, 0.25);
    // Black at 0.25 over white leaves three quarters of 255, about 191.
    QVERIFY(qAbs(out.pixelColor(1, 1).red() - 191) <= 2);
}

void tst_GridGraphics::effectAcrossMidnight()
{
    vln_setEffectsClock(QTime(23, 59, 59, 900));
    TimeoutEffect fx(nullptr);
    fx.start(1000);
    // The clock holds a time of day without a date, so past midnight it reads earlier than the
    // start and the time passed would come out negative.
    vln_setEffectsClock(QTime(0, 0, 0, 50));
    QCOMPARE(fx.progress(), 0.0); // restarts from the new time of day
    QVERIFY(fx.isActive());
    vln_setEffectsClock(QTime(0, 0, 0, 550));
    // 500 of 1000 ms, counted from 00:00:00.050, the time set for the query above.
    QCOMPARE(fx.progress(), 0.5);
}

void tst_GridGraphics::shadowEffect()
{
    CustomShadowEffect shadow;
    QCOMPARE(shadow.distance(), 4.0);
    QCOMPARE(shadow.blurRadius(), 10.0);
    QCOMPARE(shadow.color(), QColor(0, 0, 0, 80));
    // The blur of 10 and the offset of 4 add up to 14 on every side: 10 + 2 * 14 = 38.
    QCOMPARE(shadow.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-14, -14, 38, 38));

    QPixmap source(40, 40);
    source.fill(Qt::transparent);
    {
        QPainter p(&source);
        p.fillRect(QRect(10, 10, 20, 20), Qt::white);
    }
    const QImage result = vln_applyGraphicsEffect(source, new CustomShadowEffect, 1.0).toImage();
    QCOMPARE(result.size(), QSize(40, 40));
    // The source is drawn over its own shadow, so the square stays pure white.
    QCOMPARE(result.pixelColor(20, 20), QColor(Qt::white));
    // Around the square: a dark, soft shade no stronger than the shadow colour.
    const QColor edge = result.pixelColor(32, 20);
    // Column 32 is three pixels beyond the square, which ends at 29. The shade there may fade but
    // cannot exceed the shadow colour's alpha of 80.
    QVERIFY2(edge.alpha() > 0 && edge.alpha() <= 80, qPrintable(QString::number(edge.alpha())));
    QVERIFY(edge.red() < 40);
    QCOMPARE(result.pixelColor(0, 39).alpha(), 0);

    // The public blur spreads a dot's alpha to its neighbours and no further than its reach.
    QImage dot(21, 21, QImage::Format_ARGB32_Premultiplied);
    dot.fill(0);
    // One opaque black pixel on a clear ground, so any alpha elsewhere comes from the blur.
    dot.setPixel(10, 10, 0xff000000);
    vln_boxBlurImage(dot, 3.0, true);
    QVERIFY(qAlpha(dot.pixel(10, 10)) < 255);
    QVERIFY(qAlpha(dot.pixel(11, 11)) > 0);
    // The corner is ten pixels away from the dot in both directions, beyond the reach of a radius
    // of 3.
    QCOMPARE(qAlpha(dot.pixel(0, 0)), 0);
}

namespace {
// A control with a scrollable tree: a bar, an embedded editor and coloured cells.
class HandOverHost : public Host
{
public:
    // Builds a complete, laid out control without arguments, since the tables below create one
    // through a plain factory function. The content of 600x600 in 300x200 makes both automatic
    // bars appear.
    HandOverHost()
    {
        resize(300, 200);
        area = new ScrollableGraphicPrimitive(this);
        setRoot(area);
        area->setViewSize(QSize(600, 600));
        area->setOverflow(ScrollOverflowAuto);
        // The cells cover columns 10 to 59 and 70 to 119, both in rows 10 to 39.
        for (int i = 0; i < 2; ++i) {
            auto *n = new Node(area, QStringLiteral("cell"), QRect(10 + i * 60, 10, 50, 30));
            n->fill = i ? Qt::darkBlue : Qt::darkRed;
            cells << n;
        }
        embed = new EmbedGraphicPrimitive(area);
        embed->setRect(QRect(10, 60, 120, 30));
        editor = new QLineEdit(QStringLiteral("text"));
        embed->setWidget(editor);
        // Comes last, when the tree is complete, so the bars and the editor are placed with
        // everything present.
        area->updateLayout();
    }
    ScrollableGraphicPrimitive *area;
    EmbedGraphicPrimitive *embed;
    // A weak pointer, unlike the others here, because the editor is a widget that can be deleted
    // apart from the tree.
    QPointer<QLineEdit> editor;
    QList<Node *> cells;
};

QList<HandOverCall> hostCalls()
{
    // The table passes plain widgets. The cast holds as long as the owner's factory makes a
    // HandOverHost, which both tables here do.
    auto host = [](QWidget *w) { return static_cast<HandOverHost *>(w); };
    // The entries copy what they use instead of referring to it, because the list is returned and
    // the calls run later.
    return {
        { QStringLiteral("updateLayout()"), [=](QWidget *w) { host(w)->updateLayout(); } },
        { QStringLiteral("scroll"), [=](QWidget *w) { host(w)->area->setScrollY(40); host(w)->layoutUpdated(); } },
        { QStringLiteral("geometryChanged()"), [=](QWidget *w) { host(w)->geometryChanged(); } },
        { QStringLiteral("embed setWidget(null)"), [=](QWidget *w) { host(w)->embed->setWidget(nullptr); } },
        { QStringLiteral("hitTest()"), [=](QWidget *w) { host(w)->hitTest(QPoint(20, 70)); } },
    };
}

QList<HandOverTable> gridGraphicsHandOver()
{
    // Pairs a factory for new controls with the calls to be made on them. The getters listed below
    // are the objects such a call might replace or delete.
    HandOverOwner owner { QStringLiteral("GraphicControl"), [] { return new HandOverHost; }, hostCalls(),
                          QSize(300, 200) };
    auto host = [](QWidget *w) { return static_cast<HandOverHost *>(w); };
    return { { owner,
               { { QStringLiteral("embedded widget()"), [=](QWidget *w) -> QObject * { return host(w)->embed->widget(); },
                   QString() },
                 { QStringLiteral("scrollVer()"), [=](QWidget *w) -> QObject * { return host(w)->area->scrollVer(); },
                   QString() },
                 { QStringLiteral("scrollHor()"), [=](QWidget *w) -> QObject * { return host(w)->area->scrollHor(); },
                   QString() }, } } };
}

HostileTarget hostileTarget()
{
    HostileTarget t;
    t.create = [] { return new HandOverHost; };
    // Hides both cells and the editor, that is, everything in the tree that stands for data.
    t.hideData = [](QWidget *w) {
        for (Node *n : static_cast<HandOverHost *>(w)->cells)
            n->setVisibility(false);
        static_cast<HandOverHost *>(w)->embed->setVisibility(false);
    };
    t.size = QSize(300, 200);
    return t;
}

QList<HostileTable> gridGraphicsHostile()
{
    auto host = [](QWidget *w) { return static_cast<HandOverHost *>(w); };
    auto cell = [=](QWidget *w) { return host(w)->cells[1]; }; // cells[0] stays as it was
    HostileTable t;
    t.name = QStringLiteral("GraphicPrimitive");
    t.target = hostileTarget();
    // A cast to int is defined only for values within its range, so the setters that cast pass
    // true as their first flag, and those that use the double directly do not.
    t.setters = {
        // Edges set one by one: a QRect built from a hostile size would overflow before it reaches us.
        { QStringLiteral("rect left"), [=](QWidget *w, double v) {
             QRect r = cell(w)->rect();
             // Moves one edge and leaves the other in place, so the width becomes extreme or
             // negative without being computed here.
             r.setLeft(int(v));
             cell(w)->setRect(r);
         }, true },
        { QStringLiteral("rect right and bottom"), [=](QWidget *w, double v) {
             QRect r = cell(w)->rect();
             r.setRight(int(v));
             r.setBottom(int(v));
             cell(w)->setRect(r);
         }, true },
        { QStringLiteral("width"), [=](QWidget *w, double v) { cell(w)->setWidth(int(v)); }, true },
        { QStringLiteral("border"), [=](QWidget *w, double v) { cell(w)->setBorder(int(v)); }, true },
        { QStringLiteral("border pen width"), [=](QWidget *w, double v) {
             QPen pen = cell(w)->borderPen();
             pen.setWidthF(v);
             cell(w)->setBorderPen(pen);
             // Switches all four lines on. Without a border width the extreme pen would never be
             // used for drawing.
             cell(w)->setBorder(1);
         } },
        { QStringLiteral("opacity"), [=](QWidget *w, double v) { cell(w)->setOpacity(v); } },
        { QStringLiteral("scrollX"), [=](QWidget *w, double v) { host(w)->area->setScrollX(int(v)); }, true, false },
        { QStringLiteral("view size"), [=](QWidget *w, double v) {
             host(w)->area->setViewSize(QSize(int(v), int(v)));
             // Run at once, so that the bars' ranges are worked out from the extreme size within
             // the same call.
             host(w)->area->updateScrollBars();
         }, true },
        { QStringLiteral("embed margins"), [=](QWidget *w, double v) {
             host(w)->embed->setWidgetMargins(int(v), int(v), int(v), int(v));
             host(w)->changed();
         }, true },
        { QStringLiteral("mask rect"), [=](QWidget *w, double v) {
             // Built from two corner points for the same reason as the edges above. The mask has
             // no effect until the cell opts into it on the next line.
             host(w)->area->mask().setRect(QRect(QPoint(0, 0), QPoint(int(v), int(v))));
             cell(w)->setMasked(true);
         }, true },
        { QStringLiteral("blur radius"), [](QWidget *, double v) {
             // Works on a picture of its own and not on the control, since the blur is a free
             // function.
             QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
             img.fill(Qt::red);
             vln_boxBlurImage(img, v, true);
         }, false, false },
    };
    return { t };
}
} // namespace

// A small grid area through the control itself, saved for a look at the application's device pixel ratio.
void tst_GridGraphics::renderedTree()
{
    HandOverHost host;
    for (Node *n : std::as_const(host.cells)) {
        // Turns on all four lines of each cell, so that the corners and edges probed below have a
        // known colour.
        n->setBorder(1);
        n->setBorderColor(Qt::black);
    }
    host.area->setOverflow(ScrollOverflowVisible);
    host.area->updateLayout();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Places the embedded editor and the bars before the picture is taken.
    host.layoutUpdated();
    const QImage img = host.grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    // For viewing only; the test does not depend on the file being written.
    img.save(QStringLiteral("%1/gridtree-dpr%2.png").arg(QDir::tempPath()).arg(int(dpr)));
    // Takes logical coordinates and scales them to the picture, so the same numbers work at every
    // device pixel ratio.
    auto at = [&](int x, int y) { return img.pixelColor(QPoint(x, y) * dpr); };
    QCOMPARE(at(10, 25), QColor(Qt::black));    // the left border line of the first cell
    QCOMPARE(at(30, 25), QColor(Qt::darkRed));  // its fill
    QCOMPARE(at(59, 25), QColor(Qt::black));    // its right border line
    QVERIFY(host.area->scrollVer()->isVisible());
    QVERIFY(host.editor->isVisible());
    // No margins and no scroll, so the editor fills its primitive exactly.
    QCOMPARE(host.editor->geometry(), QRect(10, 60, 120, 30));
}

// Turns the table into one data row for each case, which handOver() then runs on its own.
void tst_GridGraphics::handOver_data() { addHandOverRows(gridGraphicsHandOver()); }

void tst_GridGraphics::handOver()
{
    QFETCH(HandOverOwner, owner);
    QFETCH(HandOverRow, row);
    runHandOver(owner, row);
}

// The rows carry positions in the table, not the setters themselves, so this list and the one
// built in hostileNumbers() must have the same order.
void tst_GridGraphics::hostileNumbers_data() { addHostileRows(gridGraphicsHostile()); }

void tst_GridGraphics::hostileNumbers()
{
    QFETCH(int, table);
    QFETCH(int, setter);
    QFETCH(double, value);
    // The tables are built anew for each row, and the stored numbers pick the entry. The value
    // arrives as a double, and the setter converts it.
    runHostile(gridGraphicsHostile().at(table), setter, value);
}

// Supplies main() with an application object for the widgets. The moc file follows at the end
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_GridGraphics)
#include "tst_gridgraphics.moc"
