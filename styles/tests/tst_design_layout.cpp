// Constraint layout: rows and columns of docked children, the central area, requests and caches.
#include <QtTest/QtTest>

#include "design/StyleLayout_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StyleShapes_p.h"

// Lays out small groups whose results can be worked out by hand. Tests add rectangles to a fixture
// group under a lock and then activate its layout or resize the group, after which they compare
// frames, measured sizes or the layout's item lists. Two tests work below that level: one calls
// the function that shares a size change between a child and its margins, the other watches the
// size cache through an item that counts its measurements. Whether the group has a fixed size
// matters throughout, since it changes which edges count as anchored and whether an empty centre
// takes part.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// A group laid out on its own: its parent is the artboards list, which has no layout.
struct Fixture
{
    StyleObjectTree tree;
    StyleGroup *group;
    // The default QSizeF is invalid, which leaves the group without a fixed size.
    explicit Fixture(const QSizeF &fixedSize = QSizeF())
    {
        group = asStyleGroup(tree.createGroup(QUuid(), tree.artboards()));
        if (fixedSize.isValid()) {
            group->lockLayout();
            group->setFixedSize(true);
            group->setSize(fixedSize);
            group->unlockLayout();
        }
    }
    // Sets everything under a lock, so no setter starts a layout with half the values; the caller
    // activates or resizes afterwards. One spacing value serves both directions, and -1 asks for a
    // gap that takes up the free space.
    StyleRect *rect(const QRectF &r, int align = ConstraintNone, double spacing = 0, bool fixedWidth = false,
                    bool fixedHeight = false)
    {
        auto *shape = asStyleRect(tree.createRect(QUuid(), group));
        shape->lockLayout();
        shape->setRect(r);
        StyleConstraints c;
        c.align = align;
        c.width = fixedWidth;
        c.height = fixedHeight;
        c.verticalSpacing = c.horizontalSpacing = spacing;
        shape->setConstraints(c);
        shape->unlockLayout();
        return shape;
    }
    StyleObjectLayout *layout() { return layoutOf(group, true); }
    // Lays the group out in a new frame, as its parent would.
    void resize(const QSizeF &size)
    {
        group->lockLayout();
        // The fixed size changes together with the frame, so the two agree when the layout runs.
        if (group->hasFixedSize())
            group->setSize(size);
        group->setFrameRect(QRectF(QPointF(0, 0), size), LayoutForce);
        group->unlockLayout();
    }
};

// The tolerance sits above the 1e-6 that an empty centre prefers and far below the distances under
// test.
bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 1e-5 && qAbs(a.y() - b.y()) < 1e-5 && qAbs(a.width() - b.width()) < 1e-5
            && qAbs(a.height() - b.height()) < 1e-5;
}

// Counts how often it is really measured.
class CountingItem : public DCLayoutItem
{
public:
    int measured = 0;
    // The answer is at most 40 wide and always 10 high, so proposals 100 and 20 wide give
    // different sizes. Counting under LayoutMeasure keeps placing calls out of the count.
    QRectF setGeometry(const QRectF &rect, int flags) override
    {
        if (flags & LayoutMeasure)
            ++measured;
        return QRectF(rect.topLeft(), QSizeF(qMin(rect.width(), 40.0), 10));
    }
    bool isEmpty() const override { return false; }
    void update(bool, bool) override { }
    QSizeF contentSize(bool) override { return QSizeF(40, 10); }
    void updateLimits() override { }
    QRectF containerGeometryFor(DCLayoutItem *, const QRectF &rect, int) override { return rect; }
    QRectF currentGeometry(double &, double &) override { return geometry; }
};

} // namespace

class tst_DesignLayout : public QObject
{
    Q_OBJECT
private slots:
    void distributeDelta_data();
    void distributeDelta();
    void arrangements();
    void columnSpacing();
    void autoGap();
    void hiddenDockedItem();
    void fixedSizeEmptyCentre();
    void fixedWidthInRow();
    void constraintSharing_data();
    void constraintSharing();
    void implicitAnchor();
    void minimumLargerThanArea_data();
    void minimumLargerThanArea();
    void scaleAlgorithmMarking();
    void measuresOnce();
    void changedAlignResetsChild();
    void hidingDockedChildClosesGap();
    void nestedPlacementFollowsTheRectangle();
};

void tst_DesignLayout::distributeDelta_data()
{
    QTest::addColumn<QString>("anchors");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // Canonical left 10, width 30, right 60; the area grows by 100.
    QTest::newRow("both anchored") << "lr" << 100.0 << 0.0 << 0.0;
    // An anchored margin takes nothing; the other parts share the change in proportion to their
    // canonical lengths. Width 30 and right 60 divide 100 by 90, giving 33.3 and 66.7.
    QTest::newRow("left anchored") << "l" << 100.0 * 30 / 90 << 0.0 << 100.0 * 60 / 90;
    QTest::newRow("none anchored") << "" << 30.0 << 10.0 << 60.0;
    // With the width fixed, left 10 and right 60 share the change: 14.3 and 85.7.
    QTest::newRow("fixed width") << "w" << 0.0 << 100.0 * 10 / 70 << 100.0 * 60 / 70;
    // No part may take the change, so the 100 stay undistributed instead of breaking a constraint.
    QTest::newRow("all fixed") << "wlr" << 0.0 << 0.0 << 0.0;
}

void tst_DesignLayout::distributeDelta()
{
    QFETCH(QString, anchors);
    QFETCH(double, width);
    QFETCH(double, left);
    QFETCH(double, right);
    // Width 30, left 10 and right 60 add up to an area 100 wide. The height of 20 must stay out of
    // the result, because the change passed for that axis is 0.
    StyleCanonicalGeometry ref{30, 20, 10, 60, 0, 0};
    StyleConstraints c;
    c.left = anchors.contains(QLatin1Char('l'));
    c.right = anchors.contains(QLatin1Char('r'));
    c.width = anchors.contains(QLatin1Char('w'));
    const ConstraintShares s = distributeConstraintDelta(ref, c, 100, 0);
    QVERIFY(qAbs(s.width - width) < 1e-9);
    QVERIFY(qAbs(s.left - left) < 1e-9);
    QVERIFY(qAbs(s.right - right) < 1e-9);
    QCOMPARE(s.height, 0.0);
}

void tst_DesignLayout::arrangements()
{
    Fixture f;
    f.rect(QRectF(0, 0, 10, 10), ConstraintLeft);
    f.rect(QRectF(0, 0, 10, 10), ConstraintRight);
    StyleObjectLayout *layout = f.layout();
    // Children docked along one axis become direct items of a row. There is no centre, since
    // nothing is undocked and the group has no fixed size.
    layout->activate(false);
    QCOMPARE(layout->orientation, int(Qt::Horizontal));
    QCOMPARE(layout->itemList().size(), 2);
    QCOMPARE(layout->itemList().at(0), layout->left());
    QCOMPARE(layout->itemList().at(1), layout->right());

    f.rect(QRectF(0, 0, 10, 10), ConstraintTop);
    layout->activate(false);
    // A child docked at the top turns the main layout into a column, so left and right move
    // together into a filler row beneath it.
    QCOMPARE(layout->orientation, int(Qt::Vertical));
    QCOMPARE(layout->itemList().size(), 2);
    QCOMPARE(layout->itemList().at(0), layout->top());
    const DCLayoutItem *middle = layout->itemList().at(1);
    QVERIFY(middle->isFiller());
    QCOMPARE(static_cast<const DCLayout *>(middle)->itemList(), (QList<DCLayoutItem *>{layout->left(), layout->right()}));
    // The search upwards passes over the filler and still ends at the group's own layout.
    QCOMPARE(nearestObjectLayout(layout->left()->itemList().first()), layout);

    // Only undocked children: a column holding the central area.
    Fixture g;
    g.rect(QRectF(0, 0, 10, 10));
    g.layout()->activate(false);
    QCOMPARE(g.layout()->orientation, int(Qt::Vertical));
    QCOMPARE(g.layout()->itemList(), QList<DCLayoutItem *>{g.layout()->centralLayout()});
}

void tst_DesignLayout::columnSpacing()
{
    Fixture f;
    f.rect(QRectF(0, 0, 50, 10), ConstraintTop, 4);
    f.rect(QRectF(0, 10, 50, 20), ConstraintTop, 4);
    f.rect(QRectF(0, 30, 50, 30), ConstraintTop, 4);
    // The expected 68 is 10 + 20 + 30 plus two gaps of 4; the -1 passed to measure leaves the
    // height open.
    StyleObjectLayout *layout = f.layout();
    layout->activate(false);
    // The last shape's spacing is not used.
    QCOMPARE(static_cast<DCRowLayout *>(layout->top())->measure(QSizeF(50, -1), 0), QSizeF(50, 68));
}

void tst_DesignLayout::autoGap()
{
    Fixture f(QSizeF(50, 100));
    // Fixed heights stop the shapes from growing, so the rest of the 100 goes into the gap: 100 -
    // 30 - 30 = 40, and the second shape starts at 30 + 40 = 70.
    StyleRect *a = f.rect(QRectF(0, 0, 50, 30), ConstraintTop, -1, false, true);
    StyleRect *b = f.rect(QRectF(0, 30, 50, 30), ConstraintTop, -1, false, true);
    f.resize(QSizeF(50, 100));
    QCOMPARE(a->geometry(), QRectF(0, 0, 50, 30));
    QCOMPARE(b->geometry(), QRectF(0, 70, 50, 30));
    QCOMPARE(static_cast<DCRowLayout *>(f.layout()->top())->rowSlots.at(0).gapAfter, 40.0);
}

void tst_DesignLayout::hiddenDockedItem()
{
    Fixture f;
    f.rect(QRectF(0, 0, 10, 5), ConstraintLeft, 2);
    StyleRect *hidden = f.rect(QRectF(10, 0, 20, 50), ConstraintLeft, 2);
    f.rect(QRectF(30, 0, 30, 5), ConstraintLeft, 2);
    hidden->lockLayout();
    hidden->setVisible(false);
    hidden->unlockLayout();
    StyleObjectLayout *layout = f.layout();
    layout->activate(false);
    auto *row = static_cast<DCRowLayout *>(layout->left());
    // The hidden item keeps its position in the list and reports itself empty. Measuring then
    // gives 10 + 2 + 30 = 42, with one gap between the two visible shapes.
    QVERIFY(row->itemList().at(1)->isEmpty());
    // No place and no gap for it, but its height counts for the row's preferred height.
    QCOMPARE(row->measure(QSizeF(-1, 50), 0).width(), 42.0);
    // The preferred width is 10 + 30 without the gap, while the height is the largest of 5, 50 and
    // 5.
    QCOMPARE(row->preferredSize, QSizeF(40, 50));
    // In the container's bounds it adds only its vertical extent.
    QRectF paint;
    const QRectF bounds = childrenBounds({hidden}, paint);
    QCOMPARE(bounds.height(), 50.0);
    QCOMPARE(bounds.width(), 0.0);
    // A hidden shape adds nothing to the painted area, so the rectangle stays null.
    QVERIFY(paint.isNull());
}

void tst_DesignLayout::fixedSizeEmptyCentre()
{
    // The group's fixed size brings in a centre although no child is undocked. Both docked widths
    // are fixed, so the centre gets the remaining 100 - 20 - 30 = 50.
    Fixture f(QSizeF(100, 20));
    StyleRect *left = f.rect(QRectF(0, 0, 20, 20), ConstraintLeft, 0, true);
    // Docking overrules the x of 80: the shape has to end at 100, so with a width of 30 it starts
    // at 70.
    StyleRect *right = f.rect(QRectF(80, 0, 30, 20), ConstraintRight, 0, true);
    f.resize(QSizeF(100, 20));
    StyleObjectLayout *layout = f.layout();
    QVERIFY(layout->centralLayout());
    QCOMPARE(layout->itemList().size(), 3);
    // The empty centre's preferred width of 1e-6 leaves only rounding noise.
    QVERIFY(near(left->geometry(), QRectF(0, 0, 20, 20)));
    QVERIFY(near(right->geometry(), QRectF(70, 0, 30, 20)));
    QVERIFY(qAbs(layout->centralRect().width() - 50) < 1e-5);
}

void tst_DesignLayout::fixedWidthInRow()
{
    Fixture f(QSizeF(100, 10));
    StyleRect *a = f.rect(QRectF(0, 0, 10, 10), ConstraintLeft, 0, true);
    StyleRect *b = f.rect(QRectF(10, 0, 20, 10), ConstraintLeft);
    StyleRect *c = f.rect(QRectF(30, 0, 40, 10), ConstraintLeft);
    f.layout()->activate(false);
    // The first shape keeps its 10. The other 90 are divided in the proportion 20 to 40, giving 30
    // and 60, so the third shape starts at 10 + 30 = 40.
    f.resize(QSizeF(100, 10));
    QCOMPARE(a->geometry().width(), 10.0);
    QVERIFY(qAbs(b->geometry().width() - 30) < 1e-9);
    QVERIFY(qAbs(c->geometry().width() - 60) < 1e-9);
    QVERIFY(qAbs(c->geometry().x() - 40) < 1e-9);
}

void tst_DesignLayout::constraintSharing_data()
{
    QTest::addColumn<bool>("anchorLeft");
    QTest::addColumn<bool>("anchorRight");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    // A 30 wide child at 10 in a 100 wide area that becomes 200 wide.
    QTest::newRow("both anchored") << true << true << 10.0 << 130.0;
    // Left stays at 10, and the extra 100 are shared between width 30 and right 60, so a third of
    // them goes to the width.
    QTest::newRow("left anchored") << true << false << 10.0 << 30.0 + 100.0 * 30 / 90;
    // With nothing held, left 10, width 30 and right 60 all double with the area.
    QTest::newRow("none anchored") << false << false << 20.0 << 60.0;
}

void tst_DesignLayout::constraintSharing()
{
    QFETCH(bool, anchorLeft);
    QFETCH(bool, anchorRight);
    QFETCH(double, x);
    QFETCH(double, width);
    Fixture f(QSizeF(100, 100));
    StyleRect *r = f.rect(QRectF(10, 10, 30, 30));
    StyleConstraints c;
    c.left = anchorLeft;
    c.right = anchorRight;
    r->lockLayout();
    r->setConstraints(c);
    r->unlockLayout();
    // Activated at 100 x 100 first, because the canonical margins are the basis for sharing the
    // later change. The right one is 100 - 10 - 30 = 60.
    f.layout()->activate(false);
    QCOMPARE(r->canonicalGeometry().left, 10.0);
    QCOMPARE(r->canonicalGeometry().right, 60.0);
    f.resize(QSizeF(200, 100));
    QVERIFY2(qAbs(r->geometry().x() - x) < 1e-9, qPrintable(QString::number(r->geometry().x())));
    QVERIFY2(qAbs(r->geometry().width() - width) < 1e-9, qPrintable(QString::number(r->geometry().width())));
}

void tst_DesignLayout::minimumLargerThanArea_data()
{
    QTest::addColumn<bool>("fixedGroup");
    QTest::addColumn<bool>("anchorTop");
    QTest::addColumn<bool>("anchorBottom");
    QTest::addColumn<double>("y");
    // A 40 high child with a minimum height of 40 fills a 40 high group that becomes 30 high: anchored at both
    // edges it overflows both by 5; anchored at one it keeps that edge.
    QTest::newRow("fixed group, both anchored") << true << true << true << -5.0;
    QTest::newRow("group without fixed size, both anchored") << false << true << true << -5.0;
    QTest::newRow("top anchored") << true << true << false << 0.0;
}

void tst_DesignLayout::minimumLargerThanArea()
{
    QFETCH(bool, fixedGroup);
    QFETCH(bool, anchorTop);
    QFETCH(bool, anchorBottom);
    QFETCH(double, y);
    Fixture f(fixedGroup ? QSizeF(100, 40) : QSizeF());
    StyleRect *r = f.rect(QRectF(0, 0, 100, 40));
    StyleConstraints c;
    c.left = c.right = true;
    c.top = anchorTop;
    c.bottom = anchorBottom;
    r->lockLayout();
    r->setConstraints(c);
    // The height cannot go below 40 when the area shrinks to 30, so 10 stick out: 5 at each end if
    // both edges are anchored, hence y = -5. The tiny minimum width puts no such limit on the
    // other axis.
    r->setMinimumSize(QSizeF(0.001, 40));
    r->unlockLayout();
    f.layout()->activate(false);
    f.resize(QSizeF(100, 30));
    QVERIFY2(near(r->geometry(), QRectF(0, y, 100, 40)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(r->geometry().x())
                                                                  .arg(r->geometry().y())
                                                                  .arg(r->geometry().width())
                                                                  .arg(r->geometry().height())));
}

void tst_DesignLayout::implicitAnchor()
{
    // A zero canonical margin anchors that edge, unless the container has a fixed size.
    Fixture f;
    StyleRect *r = f.rect(QRectF(0, 0, 30, 30));
    // Without a fixed size the group takes the bounds of its single child, so the margins are 0 on
    // all four sides.
    f.layout()->activate(false);
    DCStyleShapeLayoutItem *item = f.layout()->findItem(r);
    QVERIFY(item);
    const StyleConstraints c = effectiveConstraints(item);
    QVERIFY(c.left && c.right && c.top && c.bottom);

    Fixture g(QSizeF(100, 100));
    StyleRect *s = g.rect(QRectF(0, 0, 30, 30));
    g.layout()->activate(false);
    const StyleConstraints d = effectiveConstraints(g.layout()->findItem(s));
    // The left and top margins are 0 here too, yet they do not anchor. Right and bottom are left
    // out because their margins are 70 and would not show the difference.
    QVERIFY(!d.left && !d.top);
}

void tst_DesignLayout::scaleAlgorithmMarking()
{
    Fixture f(QSizeF(100, 100));
    // Reaches from -10 to 10 across and so crosses the left edge, but lies within the group from
    // 10 to 30 down. The two axes are marked separately.
    StyleRect *out = f.rect(QRectF(-10, 10, 20, 20));
    StyleRect *in = f.rect(QRectF(10, 10, 20, 20));
    // Reaches from 90 to 110 down and crosses the bottom edge of the 100 high group.
    StyleRect *below = f.rect(QRectF(10, 90, 20, 20));
    f.layout()->activate(false);
    QCOMPARE(out->scaleAlgorithmX(), 1);
    QCOMPARE(out->scaleAlgorithmY(), 0);
    QCOMPARE(in->scaleAlgorithmX(), 0);
    QCOMPARE(in->scaleAlgorithmY(), 0);
    QCOMPARE(below->scaleAlgorithmY(), 1);
}

void tst_DesignLayout::measuresOnce()
{
    CountingItem item;
    // The first request measures and the second, with the same proposal, is served from the cache.
    QCOMPARE(item.sizeFor(QSizeF(100, 30)), QSizeF(40, 10));
    QCOMPARE(item.sizeFor(QSizeF(100, 30)), QSizeF(40, 10));
    QCOMPARE(item.measured, 1);
    // Its own answer is answered from the cache too.
    QCOMPARE(item.sizeFor(QSizeF(40, 10)), QSizeF(40, 10));
    QCOMPARE(item.measured, 1);
    // Narrower than the cached answer of 40, so that answer cannot be used and the item is
    // measured again.
    QCOMPARE(item.sizeFor(QSizeF(20, 30)), QSizeF(20, 10));
    QCOMPARE(item.measured, 2);
    // Empties the cache, so even the size asked for just before has to be measured once more.
    item.resetGeometry();
    item.sizeFor(QSizeF(20, 30));
    QCOMPARE(item.measured, 3);
    // Applying always places.
    QCOMPARE(item.place(QRectF(5, 5, 100, 30), 0), QRectF(5, 5, 40, 10));
    // The item keeps the rectangle it answered with, not the larger one it was offered.
    QCOMPARE(item.geometry, QRectF(5, 5, 40, 10));
}

void tst_DesignLayout::changedAlignResetsChild()
{
    Fixture f(QSizeF(100, 100));
    StyleRect *r = f.rect(QRectF(10, 10, 30, 30));
    r->lockLayout();
    // The margins, minimum size and anchors set here must be gone once the alignment changes.
    r->setMargins(1, 2, 3, 4);
    r->setMinimumSize(QSizeF(5, 5));
    StyleConstraints anchored;
    anchored.left = anchored.width = true;
    r->setConstraints(anchored);
    r->unlockLayout();
    f.layout()->activate(false);
    StyleConstraints docked;
    docked.align = ConstraintTop;
    // Set on purpose to show that a change of align also drops the anchors and spacing that arrive
    // in the same call; of these constraints the align itself survives.
    docked.left = true;
    docked.verticalSpacing = 3;
    r->setConstraints(docked);
    QCOMPARE(r->constraints().align, int(ConstraintTop));
    QVERIFY(!r->constraints().left && !r->constraints().width);
    QCOMPARE(r->constraints().verticalSpacing, 0.0);
    QCOMPARE(r->margins(), QMarginsF());
    // 0.001 in both directions is the minimum size a shape has after the reset, not zero.
    QCOMPARE(r->minimumSize(), QSizeF(0.001, 0.001));
    f.layout()->activate(false);
    QVERIFY(f.layout()->top());
    QVERIFY(f.layout()->findItem(r));
}

void tst_DesignLayout::hidingDockedChildClosesGap()
{
    Fixture f(QSizeF(100, 10));
    f.group->lockLayout();
    // The fixed widths add up to 60 of 100. Aligning to the left puts the spare 40 after the row,
    // so positions are plain sums: 0, 10 and 30.
    f.group->setContentAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.group->unlockLayout();
    StyleRect *a = f.rect(QRectF(0, 0, 10, 10), ConstraintLeft, 0, true, true);
    StyleRect *b = f.rect(QRectF(10, 0, 20, 10), ConstraintLeft, 0, true, true);
    StyleRect *c = f.rect(QRectF(30, 0, 30, 10), ConstraintLeft, 0, true, true);
    f.resize(QSizeF(100, 10));
    QCOMPARE(c->geometry(), QRectF(30, 0, 30, 10));
    // Not locked: the change goes through the group's layout, which closes the gap.
    b->setVisible(false);
    QVERIFY(!b->isVisible());
    QCOMPARE(a->geometry(), QRectF(0, 0, 10, 10));
    QCOMPARE(c->geometry(), QRectF(10, 0, 30, 10));
    // Closing the gap moves the third shape from 30 to 10 but must not shrink the group, whose
    // size is fixed. Showing the second shape again restores the 30.
    QCOMPARE(f.group->frameRect().size(), QSizeF(100, 10));
    b->setVisible(true);
    QCOMPARE(c->geometry(), QRectF(30, 0, 30, 10));
}

// A part inside a container whose frame comes back to an earlier size sits where it sat the first time: the
// placement follows the rectangle, not what the placement at another size left behind.
void tst_DesignLayout::nestedPlacementFollowsTheRectangle()
{
    Fixture f(QSizeF(20, 20));
    auto *box = asStyleGroup(f.tree.createGroup(QUuid(), f.group));
    box->lockLayout();
    box->setFixedSize(true);
    box->setSize(QSizeF(20, 20));
    StyleConstraints anchored;
    anchored.left = anchored.right = anchored.top = anchored.bottom = true;
    box->setConstraints(anchored);
    // No margins and four anchored edges: the box takes whatever size the group is given.
    box->setCanonicalGeometry(20, 20, 0, 0, 0, 0);
    box->unlockLayout();
    // A glyph of fixed size that the document put off centre in its 8 x 8 box at 6 from every edge.
    auto *glyph = asStyleRect(f.tree.createRect(QUuid(), box));
    glyph->lockLayout();
    glyph->setRect(QRectF(0, 0, 5.6, 2.8));
    // The 8.8 down differs from the 8.6 expected after layout, so a position simply kept from the
    // document would be noticed.
    glyph->setTranslation(QPointF(7.2, 8.8));
    StyleConstraints fixed;
    fixed.width = fixed.height = true;
    glyph->setConstraints(fixed);
    // 6 + 8 + 6 fills the 20 of the box. Sharing works from these values, not from the 5.6 x 2.8
    // that the glyph keeps.
    glyph->setCanonicalGeometry(8, 8, 6, 6, 6, 6);
    glyph->unlockLayout();

    // In the 20 x 20 box the 8 x 8 proposal is held at 5.6 x 2.8; the rest goes to the four distances alike.
    const QRectF atDesignSize(7.2, 8.6, 5.6, 2.8);
    // Across, 8 - 5.6 leaves 2.4, or 1.2 a side, so x is 6 + 1.2 = 7.2. Down, 8 - 2.8 leaves 5.2,
    // or 2.6 a side, so y is 6 + 2.6 = 8.6.
    f.resize(QSizeF(20, 20));
    QVERIFY2(near(glyph->geometry(), atDesignSize),
            qPrintable(QStringLiteral("%1,%2").arg(glyph->geometry().x()).arg(glyph->geometry().y())));
    // 40 x 40: the box grows by 20, 8 of it to the proposal, 6 to each distance; then 10.4 and 13.2 shared out.
    f.resize(QSizeF(40, 40));
    // Each distance is now 12 and the proposal 16 x 16. Half of 10.4 and half of 13.2 are added to
    // the distances: 12 + 5.2 = 17.2 and 12 + 6.6 = 18.6.
    QVERIFY(near(glyph->geometry(), QRectF(17.2, 18.6, 5.6, 2.8)));
    // Returning to 20 x 20 must give the first result again. If the placement at 40 x 40 served as
    // the new basis, the glyph would end up elsewhere.
    f.resize(QSizeF(20, 20));
    QVERIFY2(near(glyph->geometry(), atDesignSize),
            qPrintable(QStringLiteral("%1,%2").arg(glyph->geometry().x()).arg(glyph->geometry().y())));
}

QTEST_MAIN(tst_DesignLayout)
#include "tst_design_layout.moc"
