// Shapes: geometry setters, the shape kinds, their outlines and paint information.
#include <QtTest/QtTest>

#include "design/StyleComponent_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StyleOutlines_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Exercises the design shapes through Qt Test. A typical case builds a StyleObjectTree, creates
// shapes in it, changes their geometry or stroke, and then checks the frame, the outline or the
// paint information. Outlines come from buildShapePath or from the strokePath that
// StyleShape::updatePaintInfo fills in, and are checked by bounding rectangle, by point
// containment or by pixels drawn with the render helper. The trees are local to the tests, so
// cases share no state and can run alone.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// Relies on the StyleFill defaults for everything but the colour, so the fill type is whatever
// setColor leaves behind.
StyleFill solid(const QColor &c)
{
    StyleFill f;
    f.setColor(c);
    return f;
}

// Sets width, alignment and colour only; cap and the other fields keep their defaults. A test that
// depends on a certain cap has to set it afterwards, as singleSideBorder does.
StyleStroke strokeOf(double width, int align, const QColor &color = Qt::black)
{
    StyleStroke s;
    s.width = width;
    s.alignType = align;
    s.setColor(color);
    return s;
}

// Paints a path into a transparent image, shifted so that negative coordinates stay visible.
QImage render(const QPainterPath &path, const QSize &size = QSize(40, 40), const QPointF &offset = QPointF(5, 5))
{
    // With the default offset, shape point (x, y) lands on pixel (x + 5, y + 5). The expected
    // pixels in the tests include this shift: pixel (5, 5) is the shape's origin and pixel (4, 4)
    // lies just outside it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(offset);
    p.fillPath(path, Qt::black);
    // Painting has to end before the image is handed out, because a painter must not be active on
    // an image that is being returned.
    p.end();
    return image;
}

// Together with clear this leaves a gap: an alpha from 55 to 200 is neither painted nor clear, so
// a half-covered pixel fails either check instead of passing by chance.
bool painted(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)) > 200; }
bool clear(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)) < 55; }

// The distinct vertices of a closed polygonal outline.
int vertexCount(const QPainterPath &path)
{
    // Curves would be flattened into many short lines here, so the count is only meaningful for
    // outlines with straight edges. Points that lie on a straight edge still count as vertices.
    const QPolygonF polygon = path.toFillPolygon();
    // A closed polygon repeats its first point at the end, so a triangle stored as four points
    // gives 3. An empty polygon does not count as closed and gives 0.
    return polygon.isClosed() ? polygon.size() - 1 : polygon.size();
}

// Compares position and size separately with an absolute tolerance. The default is far below
// 0.001, so the smallest extent that a line's frame may have still shows up as a difference.
bool near(const QRectF &a, const QRectF &b, double eps = 1e-6)
{
    return qAbs(a.x() - b.x()) < eps && qAbs(a.y() - b.y()) < eps && qAbs(a.width() - b.width()) < eps
            && qAbs(a.height() - b.height()) < eps;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row. Renaming
// one of the pair without the other breaks that link.
class tst_DesignShapes : public QObject
{
    Q_OBJECT
private slots:
    void sizeLimits();
    void transformOrigin_data();
    void transformOrigin();
    void canonicalFromFirstFrame();
    void containerFrame();
    void componentParts();

    void kindFrames_data();
    void kindFrames();
    void lineFrame();
    void pathParts();
    void textFrames();
    void gridCells();

    void roundedOutlines_data();
    void roundedOutlines();
    void polygonOutlines_data();
    void polygonOutlines();
    void insideStroke();
    void singleSideBorder();
    void outsideEllipseStroke();
    void compoundOutlines_data();
    void compoundOutlines();

    void paintInfoParts();
    void workspaceArtboardPaintInfo();
    void textureOriginAtShape();
};

void tst_DesignShapes::sizeLimits()
{
    StyleObjectTree tree;
    auto *rect = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    // A zero size is raised to 0.001 in both directions, so the minimum never becomes empty here.
    rect->setMinimumSize(QSizeF(0, 0));
    QCOMPARE(rect->minimumSize(), QSizeF(0.001, 0.001));
    // Each direction is limited by itself: the width of 2e6 is cut to 1e6 while the height of 5
    // passes unchanged.
    rect->setMaximumSize(QSizeF(2e6, 5));
    QCOMPARE(rect->maximumSize(), QSizeF(1e6, 5));
    QCOMPARE(rect->effectiveMaximumSize(), QSizeF(1e6, 5));
}

void tst_DesignShapes::transformOrigin_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("origin");
    // The origin is the point divided by the frame size. A width of 0 cannot be divided by, so x
    // falls back to the middle, 0.5, while y is still computed: 5 / 10 = 0.5.
    QTest::newRow("zero width") << QRectF(0, 0, 0, 10) << QPointF(3, 5) << QPointF(0.5, 0.5);
    // 50 / 20 would be 2.5; the result is limited to 1, the right edge of the frame.
    QTest::newRow("beyond the frame") << QRectF(0, 0, 20, 10) << QPointF(50, 5) << QPointF(1, 0.5);
    // The plain case: 5 / 20 = 0.25 and 2.5 / 10 = 0.25.
    QTest::newRow("inside") << QRectF(0, 0, 20, 10) << QPointF(5, 2.5) << QPointF(0.25, 0.25);
}

void tst_DesignShapes::transformOrigin()
{
    QFETCH(QRectF, frame);
    QFETCH(QPointF, point);
    QFETCH(QPointF, origin);
    StyleObjectTree tree;
    auto *rect = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    // The frame has to be set first, since the origin is stored as a fraction of it.
    rect->setRect(frame);
    rect->setTransformOrigin(point);
    QCOMPARE(QPointF(rect->originX(), rect->originY()), origin);
}

void tst_DesignShapes::canonicalFromFirstFrame()
{
    StyleObjectTree tree;
    // Created without a parent on purpose: only then does the first frame absorb the margins. The
    // child further down shows the other case.
    auto *rect = asStyleRect(tree.createRect(QUuid(), nullptr));
    rect->setMargins(1, 2, 3, 4);
    QVERIFY(!rect->hasCanonicalSize());
    // The first frame fixes the canonical size as frame plus margins: 10 + 1 + 3 = 14 wide and 20
    // + 2 + 4 = 26 high. The margins are then part of that size and are reset to zero, so they are
    // not counted twice.
    rect->setFrameRect(QRectF(0, 0, 10, 20));
    QCOMPARE(rect->canonicalSize(), QSizeF(14, 26));
    QCOMPARE(rect->margins(), QMarginsF());
    // A second frame does not touch the canonical size.
    rect->setFrameRect(QRectF(0, 0, 30, 30));
    QCOMPARE(rect->canonicalSize(), QSizeF(14, 26));
    tree.deleteObject(rect);

    // A shape with a parent keeps its margins.
    auto *child = asStyleRect(tree.createRect(QUuid(), tree.createGroup(QUuid(), tree.artboards())));
    child->setMargins(1, 1, 1, 1);
    child->setFrameRect(QRectF(0, 0, 10, 10));
    QCOMPARE(child->margins(), QMarginsF(1, 1, 1, 1));
}

void tst_DesignShapes::containerFrame()
{
    StyleObjectTree tree;
    auto *group = asStyleGroup(tree.createGroup(QUuid(), tree.artboards()));
    auto *rect = asStyleRect(tree.createRect(QUuid(), group));
    // The group has no size of its own yet, so its frame is that of its only child.
    rect->setRect(QRectF(0, 0, 30, 20));
    QCOMPARE(group->frameRect(), QRectF(0, 0, 30, 20));
    // The content keeps its size; the frame grows by the paddings.
    group->setPaddings(2, 3, 4, 5);
    QCOMPARE(group->paddings(), QMarginsF(2, 3, 4, 5));
    // 30 + 2 + 4 = 36 and 20 + 3 + 5 = 28.
    QCOMPARE(group->frameRect().size(), QSizeF(36, 28));
    QCOMPARE(rect->frameRect().size(), QSizeF(30, 20));

    group->setFixedSize(true);
    QVERIFY(group->hasFixedSize());
    // A fixed size describes the content without paddings, so the frame is 50 + 6 = 56 by 60 + 8 =
    // 68.
    group->setSize(QSizeF(50, 60));
    QCOMPARE(group->frameRect(), QRectF(0, 0, 56, 68));
    group->setFixedSize(false);
    // (-1, -1) is the answer for a group without a fixed size; callers must not treat it as a real
    // extent.
    QCOMPARE(group->size(), QSizeF(-1, -1));

    // With the trees of this system the aspect-ratio getter always answers true.
    group->setAspectRatio(false);
    QVERIFY(group->aspectRatio());
    // The value that was set is still kept and can be read through storedAspectRatio.
    QVERIFY(!group->storedAspectRatio());

    group->setClipping(true);
    // Without clipping, an outside stroke of width 4 would reach beyond the child's rectangle and
    // widen the bounds.
    rect->setStroke(strokeOf(4, AlignOutside));
    QRectF bounding;
    // The frame is returned and the bounds are written to the argument. With the fixed size off
    // again, the frame is back at 36 by 28. Clipping limits the bounds to the content area, which
    // starts at the left and top paddings (2, 3) and keeps the child's 30 by 20.
    const QRectF frame = group->calculateRects(bounding);
    QCOMPARE(frame.size(), QSizeF(36, 28));
    QCOMPARE(bounding, QRectF(2, 3, 30, 20));
}

void tst_DesignShapes::componentParts()
{
    StyleObjectTree tree;
    auto *c = asStyleComponent(tree.createComponent(QUuid(), tree.components(), QUuid()));
    // The first state created is the current one until setCurrentState is called, so the lookups
    // below search this state at first.
    StyleComponentState *normal = c->createState(QUuid());
    StyleComponentState *hover = c->createState(QUuid());
    tree.createText(QUuid(), normal)->setName(QStringLiteral("[:text]"));
    StyleObject *group = tree.createGroup(QUuid(), normal);
    // Placed inside a group so that it is reachable only by a recursive search.
    tree.createRect(QUuid(), group)->setName(QStringLiteral("[Close]"));
    tree.createRect(QUuid(), hover)->setName(QStringLiteral("[Hover]"));
    QVERIFY(c->findChild(QStringLiteral("[:text]")));
    // The search ignores case only when asked to; the next check repeats the lookup with the
    // default and finds nothing.
    QVERIFY(c->findChild(QStringLiteral("[close]"), Qt::CaseInsensitive));
    QVERIFY(!c->findChild(QStringLiteral("[close]")));
    // The last argument turns off the descent into children, and the name sits one level down in
    // the group.
    QVERIFY(!c->findChild(QStringLiteral("[Close]"), Qt::CaseSensitive, false));
    // Children of a state that is not current are not found, even though they exist in the tree.
    QVERIFY(!c->findChild(QStringLiteral("[Hover]")));
    c->setCurrentState(1);
    QVERIFY(c->findChild(QStringLiteral("[Hover]")));
    QCOMPARE(c->findChildren(QStringLiteral("[Close]")).size(), 0);

    // The state's fixed size gives the component's size.
    hover->setFixedSize(true);
    hover->setSize(QSizeF(80, 24));
    QCOMPARE(c->frameRect(), QRectF(0, 0, 80, 24));
    QCOMPARE(c->size(), QSizeF(80, 24));
}

void tst_DesignShapes::kindFrames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("applied");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("bounding");
    // Every kind carries a central stroke of width 2 where it can.
    QTest::newRow("rect") << 9 << QRectF(10, 20, 30, 40) << QRectF(10, 20, 30, 40) << QRectF(9, 19, 32, 42);
    QTest::newRow("ellipse") << 11 << QRectF(0, 0, 40, 20) << QRectF(0, 0, 40, 20) << QRectF(-1, -1, 42, 22);
    // A polygon takes only the size of the applied frame: the position (5, 5) is dropped. Its
    // bounds equal its frame, so the stroke adds nothing here, unlike in the other rows.
    QTest::newRow("polygon") << 12 << QRectF(5, 5, 30, 20) << QRectF(0, 0, 30, 20) << QRectF(0, 0, 30, 20);
    // The zero height is raised to 0.001. The stroke then adds 1 on each side, which gives 10 + 2
    // = 12 by 0.001 + 2 = 2.001.
    QTest::newRow("line") << 10 << QRectF(2, 3, 10, 0) << QRectF(2, 3, 10, 0.001) << QRectF(1, 2, 12, 2.001);
    // Text also drops the position, but its bounds do grow by half the stroke width on each side.
    QTest::newRow("text") << 14 << QRectF(4, 4, 50, 12) << QRectF(0, 0, 50, 12) << QRectF(-1, -1, 52, 14);
    QTest::newRow("group of one rect") << 15 << QRectF(0, 0, 30, 40) << QRectF(0, 0, 30, 40) << QRectF(-1, -1, 32, 42);
    QTest::newRow("mask of clip and content") << 18 << QRectF(0, 0, 30, 40) << QRectF(0, 0, 30, 40)
                                              << QRectF(-1, -1, 32, 42);
}

void tst_DesignShapes::kindFrames()
{
    QFETCH(int, type);
    QFETCH(QRectF, applied);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, bounding);
    StyleObjectTree tree;
    StyleObject *board = tree.createArtboard(QUuid());
    auto *shape = asStyleShape(tree.createObject(QUuid(), QUuid(), type, {board, -1}));
    // Groups and masks have no frame to apply; they get their size from children, so these two
    // rows fill them instead and leave the applied column unused.
    if (type == 15 || type == 18) {
        auto *rect = asStyleRect(tree.createRect(QUuid(), shape));
        rect->setRect(QRectF(0, 0, 30, 40));
        rect->setStroke(strokeOf(2, AlignCentral));
        if (type == 18) {
            auto *content = asStyleRect(tree.createRect(QUuid(), shape));
            // Far larger than the clip rectangle. If the content counted, the frame would start at
            // -50 and not be 30 by 40.
            content->setRect(QRectF(-50, -50, 300, 300));
            // Makes the first child the clip and the second one the content, so the order in which
            // the two rectangles are created matters.
            asStyleMask(shape)->setClipCount(1);
        }
    } else {
        asStyleShapeObject(shape)->setStroke(strokeOf(2, AlignCentral));
        shape->lockLayout();
        shape->applyFrameRect(applied, 0);
        shape->unlockLayout();
    }
    // calculateRects and frameRect are both checked, so the computed frame and the one the shape
    // reports have to agree.
    QRectF b;
    QVERIFY(near(shape->calculateRects(b), frame));
    QVERIFY(near(b, bounding));
    QVERIFY(near(shape->frameRect(), frame));
}

void tst_DesignShapes::lineFrame()
{
    StyleObjectTree tree;
    auto *line = asStyleLine(tree.createLine(QUuid(), tree.createArtboard(QUuid())));
    line->setP1(QPointF(10, 10));
    line->setP2(QPointF(10, 50));
    // Both points have x = 10, so the frame's width would be 0 and is raised to 0.001; the height
    // is 50 - 10 = 40.
    QCOMPARE(line->frameRect(), QRectF(10, 10, 0.001, 40));
    line->lockLayout();
    // A width of 0.0005 is below the smallest extent and counts as none: both ends get x = 20
    // instead of 20 and 20.0005, and the line stays exactly vertical.
    line->applyFrameRect(QRectF(20, 0, 0.0005, 30), 0);
    QCOMPARE(line->p1().x(), line->p2().x());
    QCOMPARE(line->p2(), QPointF(20, 30));
}

void tst_DesignShapes::pathParts()
{
    StyleObjectTree tree;
    auto *path = asStylePath(tree.createPath(QUuid(), tree.artboards()));
    // A curve with only one control point left: the walk stops before it.
    path->setParts({{PartMove, {0, 0}}, {PartLine, {10, 0}}, {PartCurve, {10, 10}}, {PartCurveData, {12, 2}}});
    QPainterPath p = path->toPainterPath();
    QCOMPARE(p.elementCount(), 2);
    QCOMPARE(p.currentPosition(), QPointF(10, 0));

    // A curve is stored as its end point followed by two control points, while QPainterPath keeps
    // the control points first. The third control point is surplus and is skipped, and the point
    // of a close part is ignored.
    path->setParts({{PartMove, {0, 0}},
                    {PartCurve, {10, 10}},
                    {PartCurveData, {5, 0}},
                    {PartCurveData, {10, 5}},
                    {PartCurveData, {99, 99}},
                    {PartClose, {50, 50}}});
    p = path->toPainterPath();
    // One move, three elements for the curve and one line back to the start, which closing the
    // path adds because the curve ends elsewhere.
    QCOMPARE(p.elementCount(), 5);
    QCOMPARE(QPointF(p.elementAt(1)), QPointF(5, 0));
    QCOMPARE(QPointF(p.elementAt(2)), QPointF(10, 5));
    QCOMPARE(QPointF(p.elementAt(3)), QPointF(10, 10));

    // The paint information takes the frame from the outline.
    QVERIFY(near(path->frameRect(), QRectF(0, 0, 10, 10), 0.5));

    // A resize from a zero-width frame keeps x and scales y.
    path->setParts({{PartMove, {5, 0}}, {PartLine, {5, 10}}, {PartClose, {7, 7}}});
    // Unlike a line, a path keeps a width of exactly 0, so a resize has to avoid dividing by it.
    QCOMPARE(path->frameRect(), QRectF(5, 0, 0, 10));
    path->lockLayout();
    path->applyFrameRect(QRectF(5, 0, 40, 30), 0);
    QCOMPARE(path->parts().at(0).point, QPointF(5, 0));
    // y is scaled by 30 / 10 = 3, so 10 becomes 30. The point of the close part carries no
    // geometry and stays at (7, 7).
    QCOMPARE(path->parts().at(1).point, QPointF(5, 30));
    QCOMPARE(path->parts().at(2).point, QPointF(7, 7));

    QPainterPath source;
    source.moveTo(0, 0);
    source.cubicTo(1, 2, 3, 4, 5, 6);
    source.lineTo(0, 6);
    path->setFromPainterPath(source);
    // One move, three parts for the curve, one line and a close part. The close part is added even
    // though the source path was left open.
    QCOMPARE(path->parts().size(), 6);
    QCOMPARE(int(path->parts().at(1).kind), int(PartCurve));
    // The end point moves ahead of the control points on import, the reverse of the reordering
    // done by toPainterPath.
    QCOMPARE(path->parts().at(1).point, QPointF(5, 6));
    QCOMPARE(path->parts().at(2).point, QPointF(1, 2));
    QCOMPARE(int(path->parts().last().kind), int(PartClose));

    // x is doubled and y halved, and the result is then shifted by 10 in both directions.
    QCOMPARE(scaledPath(source, QRectF(0, 0, 5, 6), QRectF(10, 10, 10, 3)).boundingRect(), QRectF(10, 10, 10, 3));
}

void tst_DesignShapes::textFrames()
{
    StyleObjectTree tree;
    auto *text = asStyleText(tree.createText(QUuid(), tree.createArtboard(QUuid())));
    QCOMPARE(int(text->textFrame().kind), int(TextArea));
    QCOMPARE(text->attributes().align, 0x84);
    text->setText(QStringLiteral("Hello"));
    text->ensureBlock();
    // The new text has one block that spans all of its 5 characters.
    QCOMPARE(text->blocks().size(), 1);
    QCOMPARE(text->blocks().first().len, 5);
    // Outside a layout pass: the pass lays the text out, which gives it a block again.
    text->lockLayout();
    text->setText(QStringLiteral("Longer text"));
    // Changing the text drops the old blocks, whose lengths no longer match. ensureBlock then
    // builds a new one, 11 characters long.
    QVERIFY(text->blocks().isEmpty());
    text->ensureBlock();
    QCOMPARE(text->blocks().first().len, 11);
    text->unlockLayout();

    // The width that follows the text is the narrowest that fits the offered height:
    // with room for two lines the wider word decides; in one line height the words
    // stand in one line, two spaces apart.
    const QFontMetricsF fm(createFont(text->font()));
    text->setTextFrameKind(TextAutoWidth);
    // One unit more than two line heights, so that rounding cannot push the second line out.
    const double twoLines = 2 * fm.height() + 1;
    QSizeF measured = text->adjustedSize(QSizeF(500, twoLines));
    QCOMPARE(measured.height(), twoLines);
    QVERIFY(qAbs(measured.width() - fm.horizontalAdvance(QStringLiteral("Longer"))) < 2);
    // The words are measured with the flags of the expected layout, including the default
    // alignment checked above; other flags could give other widths.
    const int flags = 0x84 | Qt::TextDontClip | Qt::TextShowMnemonic | Qt::TextWordWrap;
    const QRectF room(0, 0, 10000, 1000);
    const double oneLine = fm.boundingRect(room, flags, QStringLiteral("Longer")).width()
            + 2 * fm.horizontalAdvance(QLatin1Char(' ')) + fm.boundingRect(room, flags, QStringLiteral("text")).width();
    measured = text->adjustedSize(QSizeF(500, fm.height()));
    QCOMPARE(measured.width(), oneLine);
    text->lockLayout();
    text->applyFrameRect(QRectF(0, 0, 70, 33), 0);
    // The width is not stored in this mode: -1 marks it as following the text, and the offered 70
    // is ignored. Only the height of 33 is kept.
    QCOMPARE(text->textFrame().width, -1.0);
    QCOMPARE(text->textFrame().height, 33.0);

    text->setTextFrameKind(TextAutoHeight);
    // Here it is the other way round: the offered width is kept and only the height may differ
    // from the offer.
    QCOMPARE(text->adjustedSize(QSizeF(500, 1)).width(), 500.0);
    text->setTextFrameKind(TextArea);
    // An area takes the offered size as it is, even when the text cannot fit into 7 by 8.
    QCOMPARE(text->adjustedSize(QSizeF(7, 8)), QSizeF(7, 8));
    QVERIFY(text->hasDependentSize());
}

void tst_DesignShapes::gridCells()
{
    StyleObjectTree tree;
    auto *grid = asStyleGrid(tree.createGrid(QUuid(), tree.createArtboard(QUuid())));
    grid->initGridSize(QSizeF(100, 50));
    grid->initPadding(5, 0);
    QRectF b;
    // Without a child there is no cell to repeat, so the grid keeps its initial size and counts no
    // columns or rows.
    QCOMPARE(grid->calculateRects(b), QRectF(0, 0, 100, 50));
    QCOMPARE(grid->columns(), 0);
    QCOMPARE(grid->rows(), 0);
    auto *cell = asStyleRect(tree.createRect(QUuid(), grid));
    cell->setRect(QRectF(0, 0, 30, 20));
    // The counts are brought up to date here, from the size of the child that serves as the cell.
    grid->calculateRects(b);
    QCOMPARE(grid->columns(), 3);
    // Three cells of height 20 need 60, more than the 50 available, so a row that fits only in
    // part is counted too.
    QCOMPARE(grid->rows(), 3);
    QCOMPARE(grid->cell(), QRectF(0, 0, 30, 20));
    grid->setPaddings(20, 0, 20, 0);
    // The paddings set a lower limit: 20 + 20 = 40 is wider than the offered 10. There is no
    // vertical padding, so the height stays 10.
    QCOMPARE(grid->adjustedSize(QSizeF(10, 10)), QSizeF(40, 10));
}

void tst_DesignShapes::roundedOutlines_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    // Pixels are at +5 offset.
    QTest::newRow("pill") << QRectF(0, 0, 100, 20) << 50.0 << false << QRectF(0, 0, 100, 20) << QPoint(55, 6)
                          << QPoint(7, 7);
    QTest::newRow("no radius") << QRectF(0, 0, 20, 10) << 0.0 << false << QRectF(0, 0, 20, 10) << QPoint(5, 5)
                               << QPoint(26, 5);
    // The square takes the shorter side, 20, and is centred: (100 - 20) / 2 = 40. Pixel (40, 15)
    // is shape point (35, 10), left of the square but inside the full rectangle.
    QTest::newRow("proportional square") << QRectF(0, 0, 100, 20) << 0.0 << true << QRectF(40, 0, 20, 20)
                                         << QPoint(55, 15) << QPoint(40, 15);
}

void tst_DesignShapes::roundedOutlines()
{
    QFETCH(QRectF, rect);
    QFETCH(double, radius);
    QFETCH(bool, proportional);
    QFETCH(QRectF, bounds);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    StyleObjectTree tree;
    auto *r = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    r->setRect(rect);
    r->setRadii({radius, radius, radius, radius});
    r->setProportional(proportional);
    const QPainterPath path = buildShapePath(r);
    QVERIFY(near(path.boundingRect(), bounds, 1e-3));
    // Wide enough for the 100 by 20 shapes together with the offset of 5.
    const QImage image = render(path, QSize(120, 40));
    QVERIFY(painted(image, inside.x(), inside.y()));
    QVERIFY(clear(image, outside.x(), outside.y()));
    if (radius > 0) {
        // The corner of a pill is cut at radius 10, not 50.
        QVERIFY(clear(image, 5, 5));
        QVERIFY(painted(image, 15, 6));
    }
}

void tst_DesignShapes::polygonOutlines_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("corner");
    QTest::addColumn<int>("points");
    QTest::addColumn<QRectF>("bounds");
    // The outline alternates outer and inner points, so it has twice as many points as vertices, 6
    // for a triangle, even when the ratio is 1.
    QTest::newRow("triangle") << 3 << 1.0 << 0.0 << 6 << QRectF(0, 0, 30, 30);
    QTest::newRow("star") << 5 << 0.5 << 0.0 << 10 << QRectF(0, 0, 30, 30);
    QTest::newRow("square") << 4 << 1.0 << 0.0 << 8 << QRectF(0, 0, 30, 30);
    // Fewer than three vertices enclose no area; 0 points tells the test to expect an empty path.
    QTest::newRow("two vertices") << 2 << 1.0 << 0.0 << 0 << QRectF();
}

void tst_DesignShapes::polygonOutlines()
{
    QFETCH(int, vertices);
    QFETCH(double, ratio);
    QFETCH(double, corner);
    QFETCH(int, points);
    QFETCH(QRectF, bounds);
    StyleObjectTree tree;
    auto *polygon = asStylePolygon(tree.createPolygon(QUuid(), tree.createArtboard(QUuid())));
    polygon->setPolygonSize(QSizeF(30, 30));
    polygon->setVertexCount(vertices);
    polygon->setInnerRatio(ratio);
    polygon->setCornerRadius(corner);
    const QPainterPath path = buildShapePath(polygon);
    if (!points) {
        QVERIFY(path.isEmpty());
        return;
    }
    QCOMPARE(vertexCount(path), points);
    QVERIFY(near(path.boundingRect(), bounds, 1e-6));
    QVERIFY(path.contains(QPointF(15, 20)));
    if (vertices == 3) {
        // The apex points up; the top corners of the box stay empty.
        QVERIFY(!path.contains(QPointF(2, 2)));
        QVERIFY(!path.contains(QPointF(28, 2)));
    }
    // Rounded corners cut the vertices.
    polygon->setCornerRadius(4);
    const QPainterPath rounded = buildShapePath(polygon);
    // The outline touches the sides of the box with its vertices, so cutting them makes it
    // narrower than 30.
    QVERIFY(rounded.boundingRect().width() < 30);
}

void tst_DesignShapes::insideStroke()
{
    StyleObjectTree tree;
    auto *r = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    r->setRect(QRectF(0, 0, 10, 10));
    r->setStroke(strokeOf(1, AlignInside));
    // The pointer is fetched once and read again after the later updates, which refresh the same
    // object instead of replacing it.
    auto *info = static_cast<StyleAppearancePaintInfo *>(
            StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths));
    QVERIFY(near(info->strokePath.boundingRect(), QRectF(0, 0, 10, 10), 1e-3));
    const QImage image = render(info->strokePath, QSize(20, 20));
    // The ring covers shape coordinates 0 to 1 and 9 to 10, which are pixels 5 and 14. Pixels 4
    // and 15 lie outside the rectangle, and pixel 10 is its hollow middle.
    QVERIFY(painted(image, 5, 5));
    QVERIFY(painted(image, 14, 10));
    QVERIFY(clear(image, 4, 4));
    QVERIFY(clear(image, 15, 10));
    QVERIFY(clear(image, 10, 10));

    // Centred and outside strokes of width 2.
    r->setStroke(strokeOf(2, AlignCentral));
    StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths);
    // Half of the width of 2 lies outside, so each side moves by 1. An outside stroke moves each
    // side by the full 2, which gives 10 + 4 = 14.
    QVERIFY(near(info->strokePath.boundingRect(), QRectF(-1, -1, 12, 12), 1e-3));
    r->setStroke(strokeOf(2, AlignOutside));
    StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths);
    QVERIFY(near(info->strokePath.boundingRect(), QRectF(-2, -2, 14, 14), 1e-3));

    // A stroke that paints nothing has no pen, and the painter leaves its outline alone.
    StyleStroke none = strokeOf(3, AlignCentral);
    none.fill.fillType = FillNone;
    r->setStroke(none);
    StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths);
    QCOMPARE(info->pen.style(), Qt::NoPen);
}

void tst_DesignShapes::singleSideBorder()
{
    StyleObjectTree tree;
    auto *r = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    r->setRect(QRectF(0, 0, 10, 10));
    // Only the left side has a border, so the stroke is a single line and not a closed ring.
    r->setBorders(QMarginsF(1, 0, 0, 0));
    StyleStroke stroke = strokeOf(1, AlignCentral);
    // An open line has ends, and a square or round cap would extend it beyond the range from 0 to
    // 10. With a flat cap the box is exactly 10 high.
    stroke.cap = CapFlat;
    r->setStroke(stroke);
    auto *info = static_cast<StyleAppearancePaintInfo *>(
            StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths));
    const QRectF b = info->strokePath.boundingRect();
    // The line is centred on x = 0 with width 1, so it runs from -0.5 to 0.5.
    QVERIFY(near(b, QRectF(-0.5, 0, 1, 10), 1e-3));
    const QImage image = render(info->strokePath, QSize(20, 20));
    QVERIFY(painted(image, 5, 10));
    QVERIFY(clear(image, 14, 10));
    QVERIFY(clear(image, 10, 5));
}

void tst_DesignShapes::outsideEllipseStroke()
{
    StyleObjectTree tree;
    auto *e = asStyleEllipse(tree.createEllipse(QUuid(), tree.createArtboard(QUuid())));
    e->lockLayout();
    e->applyFrameRect(QRectF(0, 0, 20, 20), 0);
    e->setStroke(strokeOf(2, AlignOutside));
    auto *info = static_cast<StyleAppearancePaintInfo *>(
            StyleShape::updatePaintInfo(e, PaintGeometry | PaintBrushAndPen | PaintPaths));
    QVERIFY(near(info->strokePath.boundingRect(), QRectF(-2, -2, 24, 24), 1e-2));
    // A ring around the ellipse, not a clipped square.
    QVERIFY(!info->strokePath.contains(QPointF(-1.5, -1.5)));
    QVERIFY(info->strokePath.contains(QPointF(10, -1)));
    QVERIFY(!info->strokePath.contains(QPointF(10, 0.5)));
}

void tst_DesignShapes::compoundOutlines_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("children");
    QTest::addColumn<QList<bool>>("hits");
    // Points: only in the first child (5, 5), in both (15, 5), only in the second (25, 5).
    QTest::newRow("single child, exclude") << 4 << 1 << QList<bool>{true, true, false};
    QTest::newRow("add") << 1 << 2 << QList<bool>{true, true, true};
    // The last child is the base and the first one is taken away from it, so only the part of the
    // second child beyond x = 20 remains.
    QTest::newRow("subtract") << 2 << 2 << QList<bool>{false, false, true};
    QTest::newRow("intersect") << 3 << 2 << QList<bool>{false, true, false};
    QTest::newRow("exclude") << 4 << 2 << QList<bool>{true, false, true};
    // An operation that is not known leaves the last child as it is, which is why the first point
    // is missed.
    QTest::newRow("unknown") << 0 << 2 << QList<bool>{false, true, true};
}

void tst_DesignShapes::compoundOutlines()
{
    QFETCH(int, operation);
    QFETCH(int, children);
    QFETCH(QList<bool>, hits);
    StyleObjectTree tree;
    auto *compound = asStyleCompound(tree.createCompound(QUuid(), tree.createArtboard(QUuid())));
    compound->setOperation(operation);
    auto *a = asStyleRect(tree.createRect(QUuid(), compound));
    a->setRect(QRectF(0, 0, 20, 10));
    if (children > 1) {
        // Children are combined from the last to the first.
        auto *b = asStyleRect(tree.createRect(QUuid(), compound));
        b->setRect(QRectF(0, 0, 20, 10));
        b->lockLayout();
        // Moves the second child to x = 10 to 30, so that it overlaps the first one from 10 to 20.
        b->setTranslation(QPointF(10, 0));
        b->unlockLayout();
    }
    const QPainterPath path = buildShapePath(compound);
    const QList<QPointF> points{{5, 5}, {15, 5}, {25, 5}};
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(path.contains(points.at(i)), hits.at(i));
    // Its frame comes from the outline.
    QCOMPARE(compound->frameRect(), path.boundingRect());
}

void tst_DesignShapes::paintInfoParts()
{
    StyleObjectTree tree;
    auto *group = asStyleGroup(tree.createGroup(QUuid(), tree.createArtboard(QUuid())));
    // Paint information is created on demand. Asking for no parts creates the object but computes
    // nothing, and reading the bounds then fills in the geometry alone.
    QCOMPARE(group->paintInfo(), nullptr);
    StyleShape::updatePaintInfo(group, 0);
    QVERIFY(group->paintInfo());
    QCOMPARE(group->paintInfo()->validParts, 0);
    group->boundingRect();
    QCOMPARE(group->paintInfo()->validParts, int(PaintGeometry));

    // Changing a child invalidates up the chain.
    auto *rect = asStyleRect(tree.createRect(QUuid(), group));
    rect->setRect(QRectF(0, 0, 5, 5));
    // This read also makes the geometry valid again, so the 0 checked after the next change shows
    // that the child's change reached the group.
    QCOMPARE(group->frameRect(), QRectF(0, 0, 5, 5));
    rect->setRect(QRectF(0, 0, 8, 5));
    QCOMPARE(group->paintInfo()->validParts, 0);
    QCOMPARE(group->frameRect(), QRectF(0, 0, 8, 5));

    // Which class an object gets.
    StyleObjectTree other;
    QVERIFY(dynamic_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(
            other.createComponent(QUuid(), other.components(), QUuid()))));
    QVERIFY(dynamic_cast<StyleTextPaintInfo *>(StyleShape::ensurePaintInfo(other.createText(QUuid(), other.createArtboard(QUuid())))));
    QVERIFY(dynamic_cast<StyleArtboardPaintInfo *>(StyleShape::ensurePaintInfo(other.createArtboard(QUuid()))));
    // The components container has no paint information at all, so callers have to expect null.
    QCOMPARE(StyleShape::ensurePaintInfo(other.components()), nullptr);
    QVERIFY(!dynamic_cast<StyleAppearancePaintInfo *>(StyleShape::ensurePaintInfo(other.root())));
}

void tst_DesignShapes::workspaceArtboardPaintInfo()
{
    StyleObjectTree tree;
    auto *board = asStyleArtboard(tree.createArtboard(QUuid()));
    board->setWorkspace(true);
    board->setFill(solid(Qt::red));
    board->setStroke(strokeOf(2, AlignCentral));
    auto *rect = asStyleRect(tree.createRect(QUuid(), board));
    rect->setRect(QRectF(3, 4, 5, 6));
    auto *info = static_cast<StyleArtboardPaintInfo *>(
            StyleShape::updatePaintInfo(board, PaintGeometry | PaintBrushAndPen | PaintPaths));
    // In workspace mode the frame comes from the children. The artboard's own fill and stroke are
    // set but ignored: brush, pen and both paths stay empty.
    QCOMPARE(info->frameRect, QRectF(3, 4, 5, 6));
    QCOMPARE(info->brush.style(), Qt::NoBrush);
    QCOMPARE(info->pen, QPen());
    QVERIFY(info->fillPath.isEmpty());
    QVERIFY(info->strokePath.isEmpty());

    board->setWorkspace(false);
    board->setSize(QSizeF(20, 10));
    // Drops the cached parts so that the update below computes them for the normal mode.
    info->invalidate(true);
    StyleShape::updatePaintInfo(board, PaintGeometry | PaintBrushAndPen | PaintPaths);
    QCOMPARE(info->brush.color(), QColor(Qt::red));
    QCOMPARE(info->fillPath.boundingRect(), QRectF(0, 0, 20, 10));
}

void tst_DesignShapes::textureOriginAtShape()
{
    StyleObjectTree tree;
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(Qt::blue);
    // One red pixel marks the tile's corner, so its position in the result shows where the tiling
    // starts.
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    StyleImageResource resource;
    resource.uid = QUuid::createUuid();
    resource.image = tile;
    // The texture refers to the image only by its uid, so the image has to be in the tree's theme
    // before the fill is resolved.
    tree.theme()->insertImageResource(resource);
    auto *r = asStyleRect(tree.createRect(QUuid(), tree.createArtboard(QUuid())));
    r->setRect(QRectF(3, 3, 8, 8));
    StyleTexture texture;
    texture.uid = resource.uid;
    texture.scaleBehavior = ScaleCover;
    StyleFill fill;
    fill.setTexture(texture);
    r->setFill(fill);
    StyleObjectPaintInfo *info = StyleShape::updatePaintInfo(r, PaintGeometry | PaintBrushAndPen | PaintPaths);
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    info->paint(&p, QRegion());
    p.end();
    // The tile starts at the shape's corner, not at the painter's origin.
    QCOMPARE(QColor(image.pixel(3, 3)), QColor(Qt::red));
    // The tile is 4 wide, so its corner repeats at 3 + 4 = 7. If tiling started at the painter's
    // origin, (4, 4) would be red instead of blue.
    QCOMPARE(QColor(image.pixel(7, 7)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(4, 4)), QColor(Qt::blue));
    QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
}

// Supplies main and the application object, which the font metrics in textFrames need. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(tst_DesignShapes)
#include "tst_design_shapes.moc"
