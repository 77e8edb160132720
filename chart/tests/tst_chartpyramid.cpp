/*
 * Checks pyramid charts from three sides: the geometry the laid-out items report, the operations a
 * recording paint engine receives, and the pixels and hit results of a rendered chart. A typical
 * test builds a chart, sets values and options, calls grab() so that the item tree is built and
 * laid out, and then fetches the part items through the helpers below. The expected geometry is
 * worked out again in the test from the cell rectangle, the gaps and the values. Item pointers
 * belong to the tree of the last layout, so they are fetched again after a setting has changed and
 * the chart has been grabbed once more. Nearly all state is local to a test; the exception is the
 * glyph table switch, which is global and must be left on.
 */
#include "ChartTestSupport.h"
#include "ChartThinParts.h"
#include "bodies/ChartBodyPainter_p.h"
#include "chart/Chart_p.h"
#include "pyramid/ChartPyramidSeries_p.h"

#include <QtTest/QtTest>
#include "title/ChartGlyphTable_p.h"

#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartFunnelSeries.h>
#include <VorlinChart/ChartPyramidSeries.h>
#include <cmath>

namespace {
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

// Takes the first view under the root, so the chart must have been laid out and hold a pyramid
// there. For an item of another class qobject_cast gives null, which the helpers built on this one
// would dereference.
ChartPyramidViewItem *viewItem(Chart &chart)
{
    return qobject_cast<ChartPyramidViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
}

ChartPyramidSeriesItem *seriesItem(Chart &chart)
{
    return qobject_cast<ChartPyramidSeriesItem *>(viewItem(chart)->seriesItem()->at(0));
}

// The index is the position of the value in the data, not the position from the apex down: for 10,
// 30, 20 part 1 is the base.
ChartPyramidSeriesPartItem *part(Chart &chart, int index)
{
    return qobject_cast<ChartPyramidSeriesPartItem *>(seriesItem(chart)->pointsItem()->at(index));
}

// Hides the labels, so that the body is the plain rectangle marginRect() computes. Tests that need
// labels turn them on again afterwards. Part names are made from the value, so equal values share
// a name.
ChartPyramidSeries *addPyramid(Chart &chart, const QList<double> &values, bool threeD = false)
{
    // One branch is cast to the base class because the conditional operator finds no common type
    // for two sibling pointer types; the other branch then converts by itself.
    ChartPyramidSeries *series
            = threeD ? static_cast<ChartPyramidSeries *>(new ChartPyramidSeries3D) : new ChartPyramidSeries2D;
    for (double v : values)
        series->add(v, QStringLiteral("Part %1").arg(v));
    series->label()->setVisible(false);
    chart.appendSeries(series);
    return series;
}

// The body rectangle left by hidden labels: 3 % margins left and right, 5 % above and below.
QRectF marginRect(const QRect &cell)
{
    // Taken as doubles so that the percentages keep their fractions. A cell 300 high gives margins
    // of 15 and a body of 270, and one 100 high gives a body of 90.
    const double w = cell.width(), h = cell.height();
    return QRectF(cell.left() + 3 * w / 100, cell.top() + 5 * h / 100, w - 6 * w / 100, h - 10 * h / 100);
}

// Draws one 3D part straight through the painter function, without a chart, and returns what
// reached the paint engine. The front is always a gradient; the side brush, the depth and the
// transparency are what the callers vary. Top and bottom are distances below the apex, and a
// bottom of -1 runs the part down to the base.
QList<RecordingEngine::Op> recordPart(
        const QRectF &rect, double depth, const QBrush &side, bool transparent, double top = 20, double bottom = 60)
{
    RecordingDevice device(QSize(300, 300));
    {
        // The inner scope ends the painter before the recorded operations are read.
        QPainter painter(&device);
        QLinearGradient gradient(rect.topLeft(), rect.topRight());
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        ChartBodyPainter::drawPyramidPart3D(&painter, rect, depth, QBrush(gradient), side, QColor(0, 0, 0), 0, top,
                bottom, transparent, false, QBrush());
    }
    return device.engine().ops;
}

// Counts faces: a polygon or path with a brush. Shapes that are stroked without a fill do not
// count, so outlines leave the number alone.
int filledShapes(const QList<RecordingEngine::Op> &ops)
{
    int n = 0;
    for (const RecordingEngine::Op &op : ops)
        n += (op.kind == QLatin1String("polygon") || op.kind == QLatin1String("path"))
                && op.brush.style() != Qt::NoBrush;
    return n;
}

// Hidden edges are recognised by their pen's alpha of 255 / 5 = 51. The count is of operations, so
// an operation holding several lines would count once.
int dimmedLines(const QList<RecordingEngine::Op> &ops)
{
    int n = 0;
    for (const RecordingEngine::Op &op : ops)
        n += op.pen.style() != Qt::NoPen && op.pen.color().alpha() == 255 / 5;
    return n;
}
} // namespace

// Qt Test runs the private slots in the order declared and, for a slot with a partner ending in
// _data, calls it once for each row of that partner's table. The column names and types there must
// match the QFETCH lines in the test.
class tst_ChartPyramid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settings();
    void partLayout_data();
    void partLayout();
    void gapShrinks_data();
    void gapShrinks();
    void manyPartsStayInTheBody_data();
    void manyPartsStayInTheBody();
    void centredLabelsFillTheCell();
    void labelPointsOnTheWall();
    void hitTests();
    void translucentParts();
    void legendMarker();
    void bodies();
    void hostileValues_data();
    void hostileValues();
    void paintedBottomUp_data();
    void paintedBottomUp();
    void hitsFollowPaint_data();
    void hitsFollowPaint();
    void crowdedPartsDrawnInRuns_data();
    void crowdedPartsDrawnInRuns();
    void labelsKeepPicture_data();
    void labelsKeepPicture();
    void labelColoursAskedInTurn();
    void edgesStopAtSeeThroughLabels_data();
    void edgesStopAtSeeThroughLabels();
};

void tst_ChartPyramid::settings()
{
    // A fresh series must show the defaults. Other tests rest on them, above all the gap of 4,
    // which appears as a plain number in their sums.
    ChartPyramidSeries3D series;
    QCOMPARE(series.gapSize(), 4);
    QCOMPARE(series.transparency(), 255);
    QCOMPARE(series.depthPercent(), 10);
    QVERIFY(series.isAlternateColor());
    QCOMPARE(series.label()->position(), ChartPyramidSeriesLabel::PyramidLabelRight);
    QVERIFY(!series.label()->isInside());

    // Depth is held between 1 and 45: 60 becomes 45 and -3 becomes 1. A circular pyramid reports
    // 10 whatever is set, both for the 30 given before the switch and for the 30 given after it.
    series.setDepthPercent(30);
    QCOMPARE(series.depthPercent(), 30);
    series.setDepthPercent(60);
    QCOMPARE(series.depthPercent(), 45);
    series.setDepthPercent(-3);
    QCOMPARE(series.depthPercent(), 1);
    series.setDepthPercent(30);
    series.setCircular(true);
    QCOMPARE(series.depthPercent(), 10);
    series.setDepthPercent(30);
    QCOMPARE(series.depthPercent(), 10);

    // Angles come back shifted by a half turn into the range from -90 to 90: 120 - 180 = -60 and
    // -135 + 180 = 45.
    series.setRotation(120);
    QCOMPARE(series.rotation(), -60.0);
    series.setRotation(-135);
    QCOMPARE(series.rotation(), 45.0);

    // Whether a label is inside follows from its position; the centre is inside and the right,
    // tested above, is not.
    series.label()->setPosition(ChartPyramidSeriesLabel::PyramidLabelCenter);
    QVERIFY(series.label()->isInside());

    // Equal values ask for no rebuild.
    Chart chart;
    chart.resize(300, 300);
    ChartPyramidSeries *pyramid = addPyramid(chart, {1, 2});
    (void)chart.grab();
    // The tree is fresh from the grab. 4 and 255 are the values already in place, so it must stay
    // usable, while the change to 6 must invalidate it.
    pyramid->setGapSize(4);
    pyramid->setTransparency(255);
    QVERIFY(priv(chart)->treeUsable());
    pyramid->setGapSize(6);
    QVERIFY(!priv(chart)->treeUsable());
}

// Smaller values lie nearer the apex, and of two equal values the later one lies above. Shares are
// value over sum: 10 of 60 is 1/6.
void tst_ChartPyramid::partLayout_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("topDown"); // data indices from the apex down
    QTest::addColumn<QList<double>>("shares"); // of the height budget less the gaps, in data order

    QTest::newRow("10, 30, 20") << QList<double> {10, 30, 20} << QList<int> {0, 2, 1}
                                << QList<double> {1.0 / 6, 3.0 / 6, 2.0 / 6};
    QTest::newRow("equal: later above") << QList<double> {5, 5} << QList<int> {1, 0} << QList<double> {0.5, 0.5};
    // The sum is 8 and the negative value takes no part in it, so both 4s get one half. The -2
    // part sorts first with height 0, yet the part below it starts 4 further down, since the walk
    // in the test steps over a gap after each part.
    QTest::newRow("negative keeps its gap")
            << QList<double> {4, -2, 4} << QList<int> {1, 2, 0} << QList<double> {0.5, 0, 0.5};
    // With a sum of zero there is nothing to divide by; the heights must come out as 0 rather than
    // NaN.
    QTest::newRow("all zero") << QList<double> {0, 0} << QList<int> {1, 0} << QList<double> {0, 0};
}

void tst_ChartPyramid::partLayout()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, topDown);
    QFETCH(QList<double>, shares);
    Chart chart;
    chart.resize(400, 300);
    addPyramid(chart, values);
    (void)chart.grab();
    const QRectF body = marginRect(viewItem(chart)->boundingRect());
    // Zero counts as a part here and negative values do not, which decides how many gaps are taken
    // off the height.
    int counted = 0;
    for (double v : values)
        counted += v >= 0;
    // Three counted parts in a body 270 high leave 270 - 2 * 4 = 262 to share, so the value 10 of
    // 60 gets about 43.67.
    const double space = body.height() - (counted - 1) * 4;
    double s = 0;
    // Walks from the apex down with the exact position in s, which grows by the height and the gap
    // of each part.
    for (int index : topDown) {
        ChartPyramidSeriesPartItem *p = part(chart, index);
        QCOMPARE(p->bodyRect(), body);
        // QCOMPARE on doubles uses a relative tolerance, which is useless next to zero. Adding
        // 1000 to both sides makes it a small absolute one, so a height of 0 can be compared too.
        QCOMPARE(p->partHeight() + 1000, shares.at(index) * space + 1000);
        // Edges are cut to whole pixels from the exact position, so cutting errors do not add up.
        // The 43.67 high part above spans 0 to 43, and the next one starts at 47.67, cut to 47.
        QCOMPARE(p->top(), std::trunc(s));
        QCOMPARE(p->bottom(), std::trunc(s + p->partHeight()));
        QCOMPARE(p->partRect(), QRectF(body.x(), body.y() + p->top(), body.width(), p->bottom() - p->top()));
        s += p->partHeight() + 4;
    }
}

void tst_ChartPyramid::gapShrinks_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("gapSize");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("expected");

    // A cell 100 high leaves a budget of 90: gaps that take more shrink to (90 - 2 (n - 1)) / (n - 1).
    QTest::newRow("one part, negative budget") << 1 << 4 << -5 << 0;
    // Two gaps of 200 exceed 90, so the gap becomes (90 - 2 * 2) / 2 = 43.
    QTest::newRow("three parts, gaps too large") << 3 << 200 << 100 << 43;
    // Two gaps of 46 take 92, just over the budget, and shrink to the same 43.
    QTest::newRow("three parts, gaps just too large") << 3 << 46 << 100 << 43;
    // Three gaps of 30 take exactly 90. That does not exceed the budget, so the gap is kept,
    // although no height is left for the parts.
    QTest::newRow("four parts, gaps fill the budget") << 4 << 30 << 100 << 30;
    QTest::newRow("five parts, room to spare") << 5 << 4 << 100 << 4;
    // (90 - 398) / 199 would be -1: the parts would climb above the apex.
    QTest::newRow("more parts than pixels") << 200 << 4 << 100 << 0;
}

void tst_ChartPyramid::gapShrinks()
{
    QFETCH(int, parts);
    QFETCH(int, gapSize);
    QFETCH(int, cellHeight);
    QFETCH(int, expected);
    Chart chart;
    chart.resize(300, 300);
    ChartPyramidSeries *series = addPyramid(chart, QList<double>(parts, 1.0));
    // Set before the grab, because a new gap size makes the built tree unusable.
    series->setGapSize(gapSize);
    (void)chart.grab();
    ChartPyramidSeriesItem *item = seriesItem(chart);
    // Lays out the finished item again in a cell of the row's choosing. This reaches heights such
    // as -5 that resizing a chart would not give.
    item->calculateRect(QRect(10, 10, 200, cellHeight));
    QCOMPARE(item->gap(), expected);
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item->paint(&painter); // nothing to draw, and no fault
}

// The chart is 300 high and leaves 270 for the body. At 270 parts the 269 gaps alone would use up
// nearly all of it, so the gap has to fall to 0.
void tst_ChartPyramid::manyPartsStayInTheBody_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("threeD");
    QTest::newRow("flat, as many parts as the budget's pixels") << 270 << false;
    QTest::newRow("flat, ten parts a pixel") << 2700 << false;
    QTest::newRow("3D, ten parts a pixel") << 2700 << true;
}

// Parts below a pixel high take no gap and tile the body from the apex down, each no lower than the one above.
void tst_ChartPyramid::manyPartsStayInTheBody()
{
    QFETCH(int, parts);
    QFETCH(bool, threeD);
    Chart chart;
    chart.resize(400, 300);
    QList<double> values;
    // The values repeat 1, 2, 3. For 2700 parts they sum to 5400, so a part of value 1 is 270 /
    // 5400 = 0.05 pixels high and many parts share the same whole-pixel top.
    for (int i = 0; i < parts; ++i)
        values.append(1 + i % 3);
    addPyramid(chart, values, threeD);
    (void)chart.grab();
    QCOMPARE(seriesItem(chart)->gap(), 0);
    const QRectF body = marginRect(viewItem(chart)->boundingRect());
    // From the apex down: the lower a part, the higher it is.
    QList<ChartPyramidSeriesPartItem *> placed;
    for (int i = 0; i < parts; ++i)
        placed.append(part(chart, i));
    // The sort is stable because the tops are cut to whole pixels and tie in large groups. The
    // first entry is still one of the smallest parts, since the group at the apex holds only parts
    // of value 1.
    std::stable_sort(placed.begin(), placed.end(),
            [](ChartPyramidSeriesPartItem *a, ChartPyramidSeriesPartItem *b) { return a->top() < b->top(); });
    double lowest = 0;
    for (ChartPyramidSeriesPartItem *p : std::as_const(placed)) {
        QVERIFY2(p->top() >= 0 && p->bottom() >= p->top() && p->bottom() <= body.height(),
                qPrintable(QStringLiteral("%1..%2").arg(p->top()).arg(p->bottom())));
        // Ordering shows in the heights: no part may be lower in height than the one at the apex.
        QVERIFY(p->partHeight() >= placed.first()->partHeight());
        lowest = qMax(lowest, p->bottom());
    }
    // The last bottom is cut to a whole pixel, so it may fall short of the base by up to one
    // pixel.
    QVERIFY(lowest >= body.height() - 1);
}

// Centred labels lie on the parts and need no room beside them, so the body takes the whole cell
// without the margins of marginRect(). The gap stays as set.
void tst_ChartPyramid::centredLabelsFillTheCell()
{
    Chart chart;
    chart.resize(400, 300);
    ChartPyramidSeries *series = addPyramid(chart, {1, 2});
    series->label()->setVisible(true);
    series->label()->setPosition(ChartPyramidSeriesLabel::PyramidLabelCenter);
    (void)chart.grab();
    const QRect cell = viewItem(chart)->boundingRect();
    QCOMPARE(part(chart, 0)->bodyRect(), QRectF(cell.left(), cell.top(), cell.width(), cell.height()));
    QCOMPARE(seriesItem(chart)->gap(), 4);
}

void tst_ChartPyramid::labelPointsOnTheWall()
{
    Chart chart;
    chart.resize(500, 400);
    ChartPyramidSeries *series = addPyramid(chart, {10, 30, 20});
    series->label()->setVisible(true);
    for (auto position : {ChartPyramidSeriesLabel::PyramidLabelRight, ChartPyramidSeriesLabel::PyramidLabelLeft}) {
        series->label()->setPosition(position);
        (void)chart.grab();
        for (int i = 0; i < 3; ++i) {
            ChartPyramidSeriesPartItem *p = part(chart, i);
            // Read from the part rather than from marginRect(), because visible labels beside the
            // body change the room it gets.
            const QRectF r = p->bodyRect();
            const QPointF point = p->labelPoint();
            // The middle of the part's wall: level with its middle, as far out as the wall is there.
            QCOMPARE(point.y() + 1000, r.y() + (p->top() + p->bottom()) / 2 + 1000);
            // Similar triangles: the half width grows evenly from 0 at the apex to half the body
            // at the base. In a body 400 wide and 300 high, a point 75 below the apex lies 400 / 2
            // * 75 / 300 = 50 from the axis.
            const double half = r.width() / 2 * (point.y() - r.y()) / r.height();
            const double expectedX = position == ChartPyramidSeriesLabel::PyramidLabelRight ? r.center().x() + half
                                                                                            : r.center().x() - half;
            QCOMPARE(point.x() + 1000, expectedX + 1000);
        }
    }
    series->label()->setPosition(ChartPyramidSeriesLabel::PyramidLabelCenter);
    (void)chart.grab();
    // A centred label has no wall to point at; its point is the middle of the part's rectangle.
    QCOMPARE(part(chart, 1)->labelPoint(), part(chart, 1)->partRect().center());
}

void tst_ChartPyramid::hitTests()
{
    Chart chart;
    chart.resize(400, 300);
    addPyramid(chart, {10, 30, 20});
    (void)chart.grab();
    Chart2DItem *root = priv(chart)->rootItem;
    for (int i = 0; i < 3; ++i) {
        // The centre of the rectangle lies on the axis, which is inside the triangle at every
        // height. The hit must name series 0 and the data index, not the place from the apex down.
        const QRectF r = part(chart, i)->partRect();
        ChartHitInfo info;
        QVERIFY(root->hitTest(r.center().toPoint(), &info, 0x200));
        QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
        QCOMPARE(info.index1, 0);
        QCOMPARE(info.index2, i);
    }
    // Beside the apex part, inside its rectangle but outside the triangle.
    const QRectF apex = part(chart, 0)->partRect();
    ChartHitInfo info;
    // Only the kind is checked, not the return value, since some other element of the chart may
    // well be hit here.
    root->hitTest(QPoint(int(apex.left()) + 2, int(apex.center().y())), &info, 0x200);
    QVERIFY(info.kind != ChartHitInfo::HitDataPoint);
    // In a gap.
    info = ChartHitInfo();
    // The gap is 4, so two pixels below the apex part is the middle of the gap.
    root->hitTest(QPoint(int(apex.center().x()), int(apex.bottom()) + 2), &info, 0x200);
    QVERIFY(info.kind != ChartHitInfo::HitDataPoint);
}

// Paints the base part alone into a recorder, so that the operations of the other part and of the
// chart cannot blur the counts.
void tst_ChartPyramid::translucentParts()
{
    Chart chart;
    chart.resize(400, 300);
    ChartPyramidSeries *series = addPyramid(chart, {10, 30}, true);
    series->setTransparency(128);
    (void)chart.grab();
    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        part(chart, 1)->paint(&painter);
    }
    const QList<RecordingEngine::Op> ops = device.engine().ops;
    bool halfAlpha = false;
    for (const RecordingEngine::Op &op : ops) {
        // The transparency has to arrive as the alpha of the fill. A face may be filled by a
        // gradient or by a solid brush, so both are looked at; for a gradient the first stop is
        // enough.
        if (op.brush.gradient() && !op.brush.gradient()->stops().isEmpty())
            halfAlpha = halfAlpha || op.brush.gradient()->stops().first().second.alpha() == 128;
        else if (op.brush.style() == Qt::SolidPattern)
            halfAlpha = halfAlpha || op.brush.color().alpha() == 128;
    }
    QVERIFY(halfAlpha);
    // The hidden back corner shows through a translucent body.
    QCOMPARE(dimmedLines(ops), 3);
}

void tst_ChartPyramid::legendMarker()
{
    Chart chart;
    chart.resize(300, 300);
    addPyramid(chart, {1, 2});
    (void)chart.grab();
    // An odd size gives the marker a true middle column, 10. The two background probes at 2 and 18
    // mirror each other about it.
    QImage image(21, 21, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        part(chart, 0)->drawLegendMarker(&painter, QRect(0, 0, 21, 21));
    }
    QVERIFY(image.pixelColor(10, 16) != QColor(Qt::white)); // low in the triangle
    QCOMPARE(image.pixelColor(2, 3), QColor(Qt::white)); // beside the apex
    QCOMPARE(image.pixelColor(18, 3), QColor(Qt::white));
}

void tst_ChartPyramid::bodies()
{
    const QRectF rect(0, 0, 100, 100);
    // Depth 4 counts as flat: one front polygon over the full width, no top.
    QList<RecordingEngine::Op> ops = recordPart(rect, 4, QBrush(), false, 0, -1);
    QCOMPARE(filledShapes(ops), 1);
    QCOMPARE(ops.first().points.size(), 3);
    QCOMPARE(ops.first().points.at(1), QPointF(0, 100));
    // Depth 5: the body is 90 wide and 95 high, apex part at the full depth.
    ops = recordPart(rect, 5, QBrush(), false, 0, -1);
    QCOMPARE(ops.first().points.at(0), QPointF(50, 0));
    // The body is inset by the depth of 5 on the left and right, so it runs from 5 to 95. The
    // lower corners sit half the depth above the front corner: 95 - 2.5 = 92.5.
    QCOMPARE(ops.first().points.at(1), QPointF(5, 95 - 2.5));
    QCOMPARE(ops.first().points.at(2), QPointF(95, 95 - 2.5));

    // A slab with a gradient front and no side brush is one polygon (and a top); a solid side splits the front.
    QCOMPARE(filledShapes(recordPart(rect, 10, QBrush(), false)), 2);
    // The three are the two front halves and the top. The default slab from 20 to 60 does not
    // start at the apex, which is why it has a top at all.
    QCOMPARE(filledShapes(recordPart(rect, 10, QBrush(Qt::green), false)), 3);
    // Three dimmed hidden edges only when translucent with depth.
    QCOMPARE(dimmedLines(recordPart(rect, 10, QBrush(Qt::green), true)), 3);
    // Hidden edges need both conditions: an opaque body covers them, and a body without depth has
    // none.
    QCOMPARE(dimmedLines(recordPart(rect, 10, QBrush(Qt::green), false)), 0);
    QCOMPARE(dimmedLines(recordPart(rect, 0, QBrush(Qt::green), true)), 0);

    // The flat part: never a top and never hidden edges.
    RecordingDevice device(QSize(200, 200));
    {
        QPainter painter(&device);
        ChartBodyPainter::drawPyramidPart2D(&painter, rect, 20, 60, QBrush(Qt::red), QColor(0, 0, 0), true);
        // A body of zero width must add no shape, so the two counted below come from the first
        // call alone.
        ChartBodyPainter::drawPyramidPart2D(&painter, QRectF(0, 0, 0, 50), 0, 20, QBrush(Qt::red), Qt::black, true);
    }
    QCOMPARE(filledShapes(device.engine().ops), 2); // front split into two halves by the solid side
    QCOMPARE(dimmedLines(device.engine().ops), 0);
}

void tst_ChartPyramid::hostileValues_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("shares"); // of the height budget less the gaps

    // Infinity and NaN must be kept out of the sum, or a single one would spoil the height of each
    // other part.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (bool threeD : {false, true}) {
        const char *kind = threeD ? "3D" : "flat";
        // Values that are not numbers take no height and no gap, like negative ones.
        QTest::addRow("%s, NaN", kind) << threeD << QList<double> {nan, 10, 30, 20} << QList<double> {0, 1. / 6, .5, 1. / 3};
        QTest::addRow("%s, +inf", kind) << threeD << QList<double> {10, inf, 30} << QList<double> {.25, 0, .75};
        QTest::addRow("%s, -inf", kind) << threeD << QList<double> {-inf, 10, 30} << QList<double> {0, .25, .75};
        // 1e308 + 1e308 is beyond the range of a double and becomes infinity, and dividing by that
        // would give both parts height 0. They must still get one half each.
        QTest::addRow("%s, overflow", kind) << threeD << QList<double> {1e308, 1e308} << QList<double> {.5, .5};
    }
}

void tst_ChartPyramid::hostileValues()
{
    QFETCH(bool, threeD);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, shares);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 300);
    addPyramid(chart, values, threeD);
    const QImage image = chart.grab().toImage();
    const QRectF body = marginRect(viewItem(chart)->boundingRect());
    int counted = 0, largest = 0;
    for (int i = 0; i < values.size(); ++i) {
        // A share of 0 marks a value that is left out, so it brings no gap to the budget either.
        counted += shares.at(i) > 0;
        if (shares.at(i) > shares.at(largest))
            largest = i;
    }
    const double space = body.height() - (counted - 1) * 4;
    for (int i = 0; i < values.size(); ++i) {
        const double height = part(chart, i)->partHeight();
        // The finite check comes first. A fixed tolerance suits the shares of 0, where a relative
        // one would fail.
        QVERIFY2(std::isfinite(height) && qAbs(height - shares.at(i) * space) < 1e-6,
                qPrintable(QStringLiteral("part %1 height %2").arg(i).arg(height)));
    }
    // The finite parts are drawn and hit: the middle of the largest part.
    const QRectF r = part(chart, largest)->partRect();
    // Three pixels above the lower edge the part is at nearly its full width, and the point keeps
    // clear of the border and the gap.
    const QPoint middle(int(r.center().x()), int(r.bottom()) - 3);
    QVERIFY(image.pixelColor(middle) != QColor(Qt::white));
    ChartHitInfo info;
    QVERIFY(priv(chart)->rootItem->hitTest(middle, &info, 0x200));
    QCOMPARE(info.index2, largest);
}

// The same three sizes in different data orders, so that painting in data order would get at least
// one row wrong.
void tst_ChartPyramid::paintedBottomUp_data()
{
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("apex first") << QList<double> {10, 20, 30};
    QTest::newRow("base first") << QList<double> {30, 20, 10};
    QTest::newRow("mixed") << QList<double> {20, 10, 30};
}

void tst_ChartPyramid::paintedBottomUp()
{
    QFETCH(QList<double>, values);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 400);
    ChartPyramidSeries *series = addPyramid(chart, values, true);
    // Without gaps the bottom of one part equals the top of the next. The search for the upper
    // neighbour below relies on that equality, which is exact because both edges are cut from the
    // same position.
    series->setGapSize(0);
    const int hues[] = {0, 120, 240};
    for (int i = 0; i < 3; ++i)
        series->data()->at(i)->setColor(probeColor(hues[i]));
    const QImage image = chart.grab().toImage();
    // Just above the front edge where two parts meet, the upper part's front covers the lower part's top face.
    for (int i = 0; i < 3; ++i) {
        ChartPyramidSeriesPartItem *lower = part(chart, i);
        if (lower->top() <= 0)
            continue; // the apex part
        int upper = -1;
        for (int k = 0; k < 3; ++k) {
            if (part(chart, k)->bottom() == lower->top())
                upper = k;
        }
        QVERIFY(upper >= 0);
        // Two pixels above the front edge, on the axis, the lower part's top face and the upper
        // part's front compete for the pixel. Painting from the base up leaves the upper part's
        // colour there.
        const QPoint above(int(lower->bodyRect().center().x()), int(lower->bodyRect().y() + lower->top()) - 2);
        const QColor color = image.pixelColor(above);
        QVERIFY2(nearHue(color, hues[upper]), qPrintable(QStringLiteral("above part %1: hue %2").arg(i).arg(color.hsvHue())));
    }
}

// The rows vary what changes the outline or the paint order: flat or 3D, square or circular,
// turned or not, and data running from the apex or from the base.
void tst_ChartPyramid::hitsFollowPaint_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("flat") << false << false << 0.0 << QList<double> {10, 30, 20, 40};
    QTest::newRow("square, apex first") << true << false << 0.0 << QList<double> {10, 20, 30, 40};
    QTest::newRow("square, base first, turned") << true << false << 35.0 << QList<double> {40, 30, 20, 10};
    QTest::newRow("circular") << true << true << 0.0 << QList<double> {20, 10, 40, 30};
}

void tst_ChartPyramid::hitsFollowPaint()
{
    QFETCH(bool, threeD);
    QFETCH(bool, circular);
    QFETCH(double, rotation);
    QFETCH(QList<double>, values);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 360);
    ChartPyramidSeries *series = addPyramid(chart, values, threeD);
    // The cast gives null for the flat series, which has none of these settings.
    if (auto *series3D = qobject_cast<ChartPyramidSeries3D *>(series)) {
        series3D->setCircular(circular);
        series3D->setDepthPercent(circular ? 10 : 25);
        series3D->setRotation(rotation);
    }
    // One hue for each data index, a quarter of the colour circle apart, so that a pixel's colour
    // tells which part was painted there and can be held against the index the hit test returns.
    const QList<int> hues = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i)
        series->data()->at(i)->setColor(probeColor(hues.at(i)));
    (void)chart.grab();
    const HitProbeResult result = probeHitsAgainstPaint(chart, priv(chart)->rootItem, hues);
    // Guards the next check: with few or no points compared, zero wrong ones would prove nothing.
    QVERIFY(result.checked > 1000);
    QVERIFY2(result.wrong == 0, qPrintable(result.report()));
}

// The shift moves the checked column sideways from the middle. In the square pyramid the front
// edge runs down the middle, and its line would hide the colours of the faces.
void tst_ChartPyramid::crowdedPartsDrawnInRuns_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<double>("columnShift");
    QTest::newRow("flat") << false << false << 0.0;
    // Beside the front edge, on the front face.
    QTest::newRow("square") << true << false << -4.0;
    QTest::newRow("circular") << true << true << 0.0;
}

void tst_ChartPyramid::crowdedPartsDrawnInRuns()
{
    QFETCH(bool, threeD);
    QFETCH(bool, circular);
    QFETCH(double, columnShift);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 360);
    // The crowded values, their colours and the checks come from the shared test helpers; this
    // test supplies the three body shapes.
    ChartPyramidSeries *series = addPyramid(chart, crowdedValues(), threeD);
    if (auto *series3D = qobject_cast<ChartPyramidSeries3D *>(series))
        series3D->setCircular(circular);
    const QList<int> hues = {0, 90, 180, 270};
    colourCrowded(series, hues);
    (void)chart.grab();
    checkCrowdedParts(chart, seriesItem(chart), hues, columnShift);
}

void tst_ChartPyramid::labelsKeepPicture_data()
{
    QTest::addColumn<int>("kind"); // 0 flat pyramid, 1 3D pyramid, 2 3D funnel
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("border");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("shift");
    QTest::addColumn<bool>("smooth"); // the application's painter antialiases
    // A colour that is not valid stands for no background of its own: the test then leaves the
    // label's setting untouched.
    const QColor none;
    QTest::newRow("right") << 0 << int(ChartPyramidSeriesLabel::PyramidLabelRight) << false << 1 << none << 0.0
                           << false;
    QTest::newRow("right, smooth painter")
            << 0 << int(ChartPyramidSeriesLabel::PyramidLabelRight) << false << 1 << none << 0.0 << true;
    QTest::newRow("left, antialiased") << 1 << int(ChartPyramidSeriesLabel::PyramidLabelLeft) << true << 0 << none
                                       << 0.0 << false;
    // Inside a part the colour is chosen against the part's two colours under a see-through box.
    QTest::newRow("centre, translucent box")
            << 0 << int(ChartPyramidSeriesLabel::PyramidLabelCenter) << true << 2 << QColor(40, 40, 40, 90) << 0.0
            << true;
    QTest::newRow("funnel, dark box") << 2 << int(ChartPyramidSeriesLabel::PyramidLabelRight) << false << 1
                                      << QColor(20, 20, 60) << 0.0 << true;
    // Moved by part of a pixel the texts keep the text engine's places.
    QTest::newRow("shifted") << 1 << int(ChartPyramidSeriesLabel::PyramidLabelRight) << true << 1 << none << 0.4
                             << true;
}

void tst_ChartPyramid::labelsKeepPicture()
{
    // Part labels measured and drawn from the font's glyph table, their connectors and frames by the thin pen:
    // the same layout and pixels as with the text engine and the painter, value texts and worded ones alike.
    QFETCH(int, kind);
    QFETCH(int, position);
    QFETCH(bool, antialiased);
    QFETCH(int, border);
    QFETCH(QColor, background);
    QFETCH(qreal, shift);
    QFETCH(bool, smooth);
    // Renders the same chart from scratch with the glyph tables on or off. The switch is set
    // before the chart exists, so that measuring and drawing both go the same way.
    auto render = [&](bool tables) {
        ChartGlyphTable::setEnabled(tables);
        Chart chart;
        chart.setBackgroundBrush(Qt::white);
        chart.resize(520, 420);
        ChartPyramidSeries *series = kind == 0 ? static_cast<ChartPyramidSeries *>(new ChartPyramidSeries2D)
                : kind == 1                    ? static_cast<ChartPyramidSeries *>(new ChartPyramidSeries3D)
                                               : new ChartFunnelSeries3D;
        // Thirteen of the 120 parts, i = 4, 13 and so on up to 112, carry a worded name with
        // letters outside ASCII. The others show their values, which fall by 3 % a step with
        // eighths added, such as 100 and 97.125, so the texts differ in length.
        for (int i = 0; i < 120; ++i) {
            if (i % 9 == 4)
                series->add(3 + i % 5, QStringLiteral("Größe %1").arg(i));
            else
                series->add(std::pow(0.97, i) * 100 + (i % 4) * 0.125);
        }
        series->label()->setPosition(ChartPyramidSeriesLabel::Position(position));
        series->label()->setAntialiasing(antialiased);
        series->label()->border()->setThickness(border);
        if (background.isValid())
            series->label()->setBackgroundColor(background);
        chart.appendSeries(series);
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The shift acts on the painter and not on the chart, so the layout stays the same and
        // only the device positions move by part of a pixel.
        painter.translate(shift, shift);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        chart.render(&painter);
        return image;
    };
    const QImage plain = render(false);
    const QImage fast = render(true);
    // Switched back on before the comparisons, because a failing QCOMPARE returns from the test at
    // once and would leave the tables off for the tests that follow.
    ChartGlyphTable::setEnabled(true);
    int differing = 0;
    QCOMPARE(largestDifference(plain, fast, &differing), 0);
    QCOMPARE(differing, 0);
}

void tst_ChartPyramid::labelColoursAskedInTurn()
{
    // Thousands of labels ask for their text colour in one paint: each answer is the one for its own colours,
    // whatever was asked just before.
    struct Ask
    {
        QColor text;
        QList<QColor> under;
        QColor expected;
    };
    const QColor white(Qt::white), black(Qt::black), dark(20, 20, 20), grey(170, 170, 170);
    QColor faintGrey = grey;
    faintGrey.setAlpha(128);
    QColor faintBlack = black;
    faintBlack.setAlpha(128);
    // A text is judged by its worst contrast over the colours under it. Too weak a colour gives
    // way to black or white, whichever has the better worst case. Over white and dark blue, grey
    // fails on the white; black is poor on the blue but white would vanish on the white, so black
    // wins.
    const QList<Ask> asks = {
        {grey, {white}, black}, // 2.3:1 on white
        {dark, {white}, dark},
        {faintGrey, {white}, faintBlack}, // the text's alpha is kept
        {dark, {white, white}, dark},
        {dark, {white, black}, black}, // 1.1:1 on black; black and white tie at 1:1
        {grey, {black}, grey},
        {grey, {white, QColor(0, 0, 120)}, black},
        // Labels over the painting are read on three points; these two differ in the last only.
        {dark, {white, white, white}, dark},
        {dark, {white, white, black}, black},
    };
    // The second round puts the first question right after the last one, and neighbouring rows
    // differ in one thing, such as the number of colours under the text. An answer kept from the
    // previous question by too loose a match would show up here.
    for (int round = 0; round < 2; ++round) {
        for (const Ask &ask : asks) {
            const QColor got = ChartSeriesLabelItem::readableOn(ask.text, ask.under.constData(), int(ask.under.size()));
            QCOMPARE(got.rgba(), ask.expected.rgba());
        }
    }
}

void tst_ChartPyramid::edgesStopAtSeeThroughLabels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("rotation");
    QTest::newRow("ratio 1") << 1.0 << 0.0;
    QTest::newRow("ratio 2") << 2.0 << 0.0;
    // Turned a little the front edge still runs under the middle of each part.
    QTest::newRow("turned, ratio 2") << 2.0 << 8.0;
}

// Renders into an image whose device pixels may be finer than the chart's units, then counts red
// pixels inside and outside each text's box. The series is built here and not by addPyramid(),
// which would hide the labels.
void tst_ChartPyramid::edgesStopAtSeeThroughLabels()
{
    // A 3D pyramid's labels inside their parts, on a box that shows what lies below: the front edge, which runs
    // down the middle of every part, would cross each text. The edges stop at the boxes; elsewhere they stay.
    QFETCH(qreal, ratio);
    QFETCH(double, rotation);
    Chart chart;
    chart.setTheme(Chart::GrayGray); // grey faces: the red edges are all the red there is
    chart.resize(360, 260);
    auto *series = new ChartPyramidSeries3D;
    for (double v : {3, 5, 2, 7, 4, 6})
        series->add(v);
    series->setRotation(rotation);
    ChartPyramidSeriesPrivate::get(series)->border->setColor(Qt::red);
    series->label()->setPosition(ChartPyramidSeriesLabel::PyramidLabelCenter);
    // With a clear background and no frame nothing of the label covers the edge, so a clean box
    // means that the edge itself was interrupted.
    series->label()->setBackgroundColor(Qt::transparent);
    series->label()->border()->setThickness(0);
    chart.appendSeries(series);
    // The image is sized in device pixels, 720 by 520 at ratio 2, while the ratio set on it keeps
    // the chart laid out in its own 360 by 260 units.
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.render(&painter);
    }
    // A grey pixel has equal channels and gives 0. The limit of 80 still accepts an edge pixel
    // blended with the face, as long as the red stands out.
    auto red = [](QRgb p) { return qRed(p) - qMax(qGreen(p), qBlue(p)) > 80; };
    const QFontMetricsF metrics(series->label()->font());
    int tall = 0;
    for (int i = 0; i < series->count(); ++i) {
        ChartPyramidSeriesPartItem *p = part(chart, i);
        const QString text = QString::number(series->data()->at(i)->valueY());
        // The text's box centred on the part, a pixel in from each side.
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QRectF box(p->partRect().center() - QPointF(size.width() / 2, size.height() / 2), size);
        // Part geometry is in chart units and pixels are read in device units, hence the scaling.
        // The aligned rectangle grows outwards to whole pixels, and taking one off each side keeps
        // the count clear of the place where the edge stops.
        const QRect inner = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect().adjusted(1, 1, -1, -1);
        int crossing = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                crossing += red(image.pixel(x, y)) ? 1 : 0;
        }
        QCOMPARE(crossing, 0);
        // Above and below the box, within the part, the edge is drawn.
        int edge = 0;
        const QRectF r = p->partRect();
        // Scans the same columns over the rest of the part, leaving out two pixels at its ends and
        // two around the box, where neighbouring lines or the cut end of the edge could mislead.
        for (int y = int(r.top() * ratio) + 2; y < int(r.bottom() * ratio) - 2; ++y) {
            if (y >= inner.top() - 2 && y <= inner.bottom() + 2)
                continue;
            for (int x = inner.left(); x <= inner.right(); ++x)
                edge += red(image.pixel(x, y)) ? 1 : 0;
        }
        // A part hardly higher than its text has no room for a visible piece of edge, so the edge
        // is demanded only where at least 12 units remain beside the box.
        if (r.height() > box.height() + 12) {
            QVERIFY(edge > 0);
            ++tall;
        }
    }
    // Makes sure that at least one part was high enough; otherwise the check for the remaining
    // edge would never have run.
    QVERIFY(tall > 0);
}

// Supplies main() with the application object that fonts and painting need. The moc output is
// included after it because the test class, with its Q_OBJECT, is declared in a source file and
// not in a header.
QTEST_MAIN(tst_ChartPyramid)
#include "tst_chartpyramid.moc"
