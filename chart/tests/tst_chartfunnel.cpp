/*
 * Checks a funnel chart from its settings down to its pixels: the heights and places of the parts,
 * the neck, the label points, hit testing, paint order, and the drawing of crowded parts. A test
 * fills a chart through addFunnel or with a series of its own, grabs it so that the item tree is
 * built, then reads the items through seriesItem and part and compares them with numbers worked
 * out here. Painting is judged from the grabbed image or from the operations a RecordingDevice
 * collects. coveredRims also flips a global switch, which it sets back to true after each drawing.
 */
#include "ChartTestSupport.h"
#include "ChartThinParts.h"
#include "bodies/ChartBodyPainter_p.h"
#include "chart/Chart_p.h"
#include "funnel/ChartFunnelSeries_p.h"

#include <QtTest/QtTest>
#include <VorlinChart/ChartFunnelSeries.h>
#include <cmath>

namespace {
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

// Takes the first view and its first series, which is enough for charts that hold a single funnel.
// Grab the chart before calling it, as the tests do, and fetch the item again after a change that
// rebuilds the tree instead of keeping the pointer.
ChartFunnelSeriesItem *seriesItem(Chart &chart)
{
    auto *view = qobject_cast<ChartFunnelViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
    return qobject_cast<ChartFunnelSeriesItem *>(view->seriesItem()->at(0));
}

// The index counts points in the order they were added, not places from the top: with values 50,
// 20 and 30 the lowest part on screen is index 1.
ChartFunnelSeriesPartItem *part(Chart &chart, int index)
{
    return qobject_cast<ChartFunnelSeriesPartItem *>(seriesItem(chart)->pointsItem()->at(index));
}

// Builds a flat funnel. The series goes to the chart with appendSeries and is not deleted by the
// tests; the returned pointer is for changing settings afterwards.
ChartFunnelSeries *addFunnel(Chart &chart, const QList<double> &values, bool labels = false)
{
    auto *series = new ChartFunnelSeries2D;
    for (double v : values)
        series->add(v, QStringLiteral("Part %1").arg(v));
    series->label()->setVisible(labels);
    chart.appendSeries(series);
    return series;
}
} // namespace

class tst_ChartFunnel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settings();
    void layout();
    void neckInValues();
    void narrowNeck();
    void labelPointsOnTheWall();
    void hitsAndPaintOrder();
    void paintedBottomUp_data();
    void paintedBottomUp();
    void hitsFollowPaint_data();
    void hitsFollowPaint();
    void hostileValues_data();
    void hostileValues();
    void bodies();
    void crowdedPartsDrawnInRuns_data();
    void crowdedPartsDrawnInRuns();
    void coveredRims_data();
    void coveredRims();
};

void tst_ChartFunnel::settings()
{
    ChartFunnelSeries3D series;
    QCOMPARE(series.neckHeight(), 50.0);
    QVERIFY(!series.isNeckHeightValue());
    QCOMPARE(series.neckWidth(), 50);
    QCOMPARE(series.gapSize(), 4);
    QCOMPARE(series.depthPercent(), 10);
    QCOMPARE(series.label()->position(), ChartPyramidSeriesLabel::PyramidLabelRight);

    // Percentages are cut to whole numbers and held to 0..100: 150.7 gives 100, 33.9 gives 33 and
    // not 34, and -4 gives 0.
    series.setNeckHeightInPercents(150.7);
    QCOMPARE(series.neckHeight(), 100.0);
    series.setNeckHeightInPercents(33.9);
    QCOMPARE(series.neckHeight(), 33.0);
    series.setNeckHeightInPercents(-4);
    QCOMPARE(series.neckHeight(), 0.0);
    // The neck's width has a lower limit of 10 percent, so 5 becomes 10; the depth below is held
    // to 1..45 in the same way.
    series.setNeckWidth(5);
    QCOMPARE(series.neckWidth(), 10);
    series.setNeckWidth(300);
    QCOMPARE(series.neckWidth(), 100);
    series.setDepthPercent(0);
    QCOMPARE(series.depthPercent(), 1);
    series.setDepthPercent(50);
    QCOMPARE(series.depthPercent(), 45);

    // Value mode shows at the next rebuild; it asks for none itself.
    Chart chart;
    chart.resize(300, 300);
    ChartFunnelSeries *funnel = addFunnel(chart, {1, 2});
    (void)chart.grab();
    // A neck height in values keeps its fraction, unlike one in percents: 1.5 stays 1.5.
    funnel->setNeckHeightInValues(1.5);
    QVERIFY(funnel->isNeckHeightValue());
    QCOMPARE(funnel->neckHeight(), 1.5);
    // The tree from the grab must still be usable here, while the change to percents below must
    // make it unusable. Without the grab above, neither check would tell anything.
    QVERIFY(priv(chart)->treeUsable());
    funnel->setNeckHeightInPercents(20);
    QVERIFY(!funnel->isNeckHeightValue());
    QVERIFY(!priv(chart)->treeUsable());
}

void tst_ChartFunnel::layout()
{
    Chart chart;
    chart.resize(400, 300);
    addFunnel(chart, {50, 20, 30});
    (void)chart.grab();
    const QRectF body = part(chart, 0)->bodyRect();
    // Three parts have two gaps of 4 between them, and the values share what is left. On a body
    // 208 high that leaves 200: the parts are 100, 60 and 40 high, with tops at 0, 104 and 168.
    const double space = body.height() - 2 * 4;
    // Top to bottom: 50, 30, 20.
    const int topDown[] = {0, 2, 1};
    const double values[] = {50, 20, 30};
    double s = 0;
    for (int index : topDown) {
        ChartFunnelSeriesPartItem *p = part(chart, index);
        // QCOMPARE allows a difference relative to the size of the numbers, which is next to
        // nothing for small ones. Adding 1000 to both sides turns it into a small fixed tolerance.
        QCOMPARE(p->partHeight() + 1000, values[index] / 100 * space + 1000);
        // The running position keeps its fraction and is cut only for the comparison. Summing the
        // cut tops instead would let the error grow from part to part.
        QCOMPARE(p->top(), std::trunc(s));
        QCOMPARE(p->bottom(), std::trunc(s + p->partHeight()));
        s += p->partHeight() + 4;
    }
    // The percentage is divided by 200, so a neck width of 50 gives a quarter of the body's width,
    // and never less than 10 pixels. The height is a share of the whole body, gaps included.
    QCOMPARE(seriesItem(chart)->neckWidthPixels(), qMax(body.width() * 50 / 200, 10.0));
    QCOMPARE(seriesItem(chart)->neckHeightPixels(), 50 * body.height() / 100);
}

void tst_ChartFunnel::neckInValues()
{
    Chart chart;
    chart.resize(400, 300);
    ChartFunnelSeries *series = addFunnel(chart, {50, 20, 30, 12});
    // Parts whose value is below 25 belong to the neck, here 20 and 12; 50 and 30 stay in the
    // cone.
    series->setNeckHeightInValues(25);
    chart.update();
    // Setting the neck height in values asks for no rebuild, so the change of gap is what brings
    // it into the layout. The expected height therefore uses the new gap of 5.
    series->setGapSize(5); // a rebuild
    (void)chart.grab();
    // The neck covers the parts of 20 and 12, each with its gap.
    const double expected = part(chart, 1)->partHeight() + part(chart, 3)->partHeight() + 2 * 5;
    QCOMPARE(seriesItem(chart)->neckHeightPixels(), expected);
}

void tst_ChartFunnel::narrowNeck()
{
    Chart chart;
    chart.resize(140, 300);
    ChartFunnelSeries *series = addFunnel(chart, {3, 2, 1});
    // The setter raises 5 to 10 percent, hence the 10 in the check below.
    series->setNeckWidth(5);
    (void)chart.grab();
    // Makes sure the case is the one meant: 10 percent must come out under 10 pixels, so that the
    // result of 10.0 can come only from the lower limit. A body 200 wide or more would prove
    // nothing.
    QVERIFY(part(chart, 0)->bodyRect().width() * 10 / 200 < 10);
    QCOMPARE(seriesItem(chart)->neckWidthPixels(), 10.0);
}

void tst_ChartFunnel::labelPointsOnTheWall()
{
    Chart chart;
    chart.resize(500, 400);
    ChartFunnelSeries *series = addFunnel(chart, {50, 20, 30, 12, 40}, true);
    for (auto position : {ChartPyramidSeriesLabel::PyramidLabelRight, ChartPyramidSeriesLabel::PyramidLabelLeft}) {
        // The label points depend on the position, so the chart is grabbed again for each side and
        // the items are fetched afresh inside the loop.
        series->label()->setPosition(position);
        (void)chart.grab();
        const double neck = seriesItem(chart)->neckHeightPixels();
        const double r = seriesItem(chart)->neckWidthPixels() / 2;
        for (int i = 0; i < 5; ++i) {
            ChartFunnelSeriesPartItem *p = part(chart, i);
            const QRectF body = p->bodyRect();
            const QPointF point = p->labelPoint();
            // bodyRect and labelPoint share the same coordinates, while top() and bottom() count
            // from the body's upper edge; that is why body.y() is added to them below.
            const double neckTop = body.bottom() - neck;
            // Inside the part's height, on the wall: the cone above the neck, the neck's side below.
            QVERIFY(point.y() >= body.y() + p->top() - 1e-6 && point.y() <= body.y() + p->bottom() + 1e-6);
            // Half the funnel's width at the point's height. It runs in a straight line from half
            // the body's width at the mouth to r at the neck's top. With a body 200 wide, r 25 and
            // a cone 100 high, a point 50 above the neck has 25 + 50 * 75 / 100 = 62.5.
            const double half = point.y() >= neckTop
                    ? r
                    : r + (neckTop - point.y()) * (body.width() / 2 - r) / (neckTop - body.y());
            const double x = position == ChartPyramidSeriesLabel::PyramidLabelRight ? body.center().x() + half
                                                                                    : body.center().x() - half;
            QCOMPARE(point.x() + 1000, x + 1000);
        }
    }
}

void tst_ChartFunnel::hitsAndPaintOrder()
{
    Chart chart;
    chart.resize(400, 300);
    addFunnel(chart, {50, 20, 30});
    (void)chart.grab();
    Chart2DItem *root = priv(chart)->rootItem;
    for (int i = 0; i < 3; ++i) {
        ChartHitInfo info;
        QVERIFY(root->hitTest(part(chart, i)->partRect().center().toPoint(), &info, 0x200));
        QCOMPARE(info.index1, 0);
        // The hit reports the point's index in the series, not its place from the top.
        QCOMPARE(info.index2, i);
    }
    // Beside the neck, inside the lowest part's rectangle.
    const QRectF lowest = part(chart, 1)->partRect();
    ChartHitInfo info;
    // Three pixels inside the left edge of the rectangle, but outside the funnel's wall: the hit
    // test must go by the shape and not by the part's bounding rectangle.
    root->hitTest(QPoint(int(lowest.left()) + 3, int(lowest.center().y())), &info, 0x200);
    QVERIFY(info.kind != ChartHitInfo::HitDataPoint);

    // The lowest part (20, the second point) is painted first.
    RecordingDevice device(QSize(400, 300));
    {
        // The inner scope ends the painter before the recorded operations are read.
        QPainter painter(&device);
        seriesItem(chart)->pointsItem()->paint(&painter);
    }
    const QList<RecordingEngine::Op> ops = device.engine().ofKind(QStringLiteral("path"));
    QVERIFY(!ops.isEmpty());
    // Operations are recorded with the transform in force when they were drawn, so the rectangle
    // is mapped before it is compared with the part's. One pixel of difference is allowed for
    // rounding and outlines.
    const QRectF first = ops.first().transform.mapRect(ops.first().rect);
    const QRectF expected = part(chart, 1)->partRect();
    QVERIFY(qAbs(first.top() - expected.top()) <= 1 && qAbs(first.bottom() - expected.bottom()) <= 1);
}

void tst_ChartFunnel::paintedBottomUp_data()
{
    // The rows change the order in which points are added while the funnel still sorts them by
    // value, so painting in point order would fail in at least one row.
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("mouth first") << QList<double> {30, 20, 10};
    QTest::newRow("neck first") << QList<double> {10, 20, 30};
    QTest::newRow("mixed") << QList<double> {20, 30, 10};
}

void tst_ChartFunnel::paintedBottomUp()
{
    QFETCH(QList<double>, values);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 400);
    auto *series = new ChartFunnelSeries3D;
    for (double v : values)
        series->add(v, QString());
    series->label()->setVisible(false);
    // Without gaps and without a neck the parts touch and the cone runs down to the bottom, so
    // each border between two parts can be probed.
    series->setGapSize(0);
    series->setNeckHeightInPercents(0);
    chart.appendSeries(series);
    const int hues[] = {0, 120, 240};
    for (int i = 0; i < 3; ++i)
        series->data()->at(i)->setColor(probeColor(hues[i]));
    const QImage image = chart.grab().toImage();
    // Just below the front edge where two parts meet, the upper part's rim covers the lower part's top face.
    for (int i = 0; i < 3; ++i) {
        ChartFunnelSeriesPartItem *lower = part(chart, i);
        if (lower->top() <= 0)
            continue; // the mouth
        int upper = -1;
        for (int k = 0; k < 3; ++k) {
            // An exact comparison works because, with no gap, the upper part's bottom and the
            // lower part's top are the same sum cut to a whole number.
            if (part(chart, k)->bottom() == lower->top())
                upper = k;
        }
        QVERIFY(upper >= 0);
        const QRectF r = lower->bodyRect();
        // The 3D body gives up part of its height to the depth, so layout heights are scaled
        // before use. With a body 300 high and a depth of 10 percent, depth is 30 and scale 0.9; a
        // top at 100 lands 15 + 90 = 105 below the body's upper edge, and the probe 3 pixels under
        // that.
        const double depth = series->depthPercent() * r.height() / 100;
        const double scale = (r.height() - depth) / r.height();
        const QPoint below(int(r.center().x()), int(r.y() + depth / 2 + lower->top() * scale) + 3);
        const QColor color = image.pixelColor(below);
        QVERIFY2(nearHue(color, hues[upper]), qPrintable(QStringLiteral("below part %1: hue %2").arg(upper).arg(color.hsvHue())));
    }
}

void tst_ChartFunnel::hitsFollowPaint_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("flat") << false << QList<double> {40, 30, 20, 10};
    QTest::newRow("3D, mouth first") << true << QList<double> {40, 30, 20, 10};
    QTest::newRow("3D, neck first") << true << QList<double> {10, 20, 30, 40};
    QTest::newRow("3D, mixed") << true << QList<double> {20, 40, 10, 30};
}

void tst_ChartFunnel::hitsFollowPaint()
{
    QFETCH(bool, threeD);
    QFETCH(QList<double>, values);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 360);
    // The two series types have no common pointer type of their own, so one branch is cast to the
    // base for the conditional to compile.
    ChartFunnelSeries *series = threeD ? static_cast<ChartFunnelSeries *>(new ChartFunnelSeries3D) : new ChartFunnelSeries2D;
    for (double v : values)
        series->add(v, QString());
    series->label()->setVisible(false);
    chart.appendSeries(series);
    const QList<int> hues = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i)
        series->data()->at(i)->setColor(probeColor(hues.at(i)));
    (void)chart.grab();
    // The probe needs a different hue for each point, in point order, to tell from a pixel's
    // colour which part was painted there.
    const HitProbeResult result = probeHitsAgainstPaint(chart, priv(chart)->rootItem, hues);
    // With nothing probed there would be no wrong hits either, so a minimum number of checked
    // points keeps the test from passing empty.
    QVERIFY(result.checked > 1000);
    QVERIFY2(result.wrong == 0, qPrintable(result.report()));
}

void tst_ChartFunnel::hostileValues_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("shares");

    // Values that are not finite must get a share of 0 and leave the others as if they were not
    // there: NaN, 50, 30, 20 still gives .5, .3 and .2.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN") << QList<double> {nan, 50, 30, 20} << QList<double> {0, .5, .3, .2};
    QTest::newRow("+inf") << QList<double> {50, inf, 50} << QList<double> {.5, 0, .5};
    QTest::newRow("-inf") << QList<double> {-inf, 25, 75} << QList<double> {0, .25, .75};
    // The four values are finite but their plain sum is beyond the range of double. Dividing by
    // that infinite sum would make every share 0 instead of a quarter.
    QTest::newRow("overflow") << QList<double> {1e308, 1e308, 1e308, 1e308} << QList<double> {.25, .25, .25, .25};
}

void tst_ChartFunnel::hostileValues()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, shares);
    for (bool threeD : {false, true}) {
        Chart chart;
        chart.setBackgroundBrush(Qt::white);
        chart.resize(400, 300);
        ChartFunnelSeries *series = threeD ? static_cast<ChartFunnelSeries *>(new ChartFunnelSeries3D) : new ChartFunnelSeries2D;
        for (double v : values)
            series->add(v, QString());
        series->label()->setVisible(false);
        chart.appendSeries(series);
        const QImage image = chart.grab().toImage();
        // The total comes from the measured heights, so the shares can be compared without knowing
        // the body's size or the gaps.
        double total = 0;
        int largest = 0;
        for (int i = 0; i < values.size(); ++i) {
            const double height = part(chart, i)->partHeight();
            QVERIFY(std::isfinite(height));
            total += height;
            if (shares.at(i) > shares.at(largest))
                largest = i;
        }
        // If all heights were 0, the comparison of shares below would hold for any input.
        QVERIFY(total > 0);
        for (int i = 0; i < values.size(); ++i)
            QVERIFY(qAbs(part(chart, i)->partHeight() - shares.at(i) * total) < 1e-6);
        // Every finite part is drawn: the middle of each is painted, and hit as itself.
        for (int i = 0; i < values.size(); ++i) {
            if (shares.at(i) <= 0)
                continue;
            const QPoint middle = part(chart, i)->partRect().center().toPoint();
            QVERIFY(image.pixelColor(middle) != QColor(Qt::white));
            ChartHitInfo info;
            QVERIFY(priv(chart)->rootItem->hitTest(middle, &info, 0x200));
            QCOMPARE(info.index2, i);
        }
    }
}

void tst_ChartFunnel::bodies()
{
    // A part wholly inside the neck: a rectangle flat, a cylinder slice with ellipses at least 5 high in 3D.
    const QRectF rect(0, 0, 100, 100);
    RecordingDevice flat(QSize(200, 200));
    {
        QPainter painter(&flat);
        // The body is 100 high and its neck 50, so the neck starts at 50 and the part from 60 to
        // 80 lies wholly in it. With a neck 40 wide about the centre at 50, that gives the
        // rectangle from x 30 to 70.
        ChartBodyPainter::drawFunnelPart2D(&painter, rect, 50, 40, QBrush(Qt::red), Qt::black, 60, 80);
    }
    QList<RecordingEngine::Op> ops = flat.engine().ofKind(QStringLiteral("path"));
    QVERIFY(!ops.isEmpty());
    QCOMPARE(ops.first().rect, QRectF(30, 60, 40, 20));

    RecordingDevice solid(QSize(200, 200));
    {
        QPainter painter(&solid);
        ChartBodyPainter::drawFunnelPart3D(&painter, rect, 10, 50, 40, QBrush(Qt::red), Qt::black, 60, 80, QBrush());
    }
    bool ellipse = false;
    for (const RecordingEngine::Op &op : solid.engine().ops) {
        // The slice's ends may be recorded as ellipses or as low paths; the limit of 20 leaves out
        // paths as tall as the slice itself. A height of 10 is twice the least radius of 5, and
        // the width must be the neck's 40.
        if (op.kind == QLatin1String("ellipse") || (op.kind == QLatin1String("path") && op.rect.height() < 20))
            ellipse = ellipse || (op.rect.height() >= 10 - 1e-6 && qAbs(op.rect.width() - 40) < 1e-6);
    }
    QVERIFY(ellipse);

    // Degenerate input draws nothing.
    RecordingDevice none(QSize(50, 50));
    {
        QPainter painter(&none);
        // A body of zero width must be caught before any painter call, as even an empty operation
        // would be recorded.
        ChartBodyPainter::drawFunnelPart2D(&painter, QRectF(0, 0, 0, 10), 5, 5, QBrush(Qt::red), Qt::black, 0, 5);
    }
    QVERIFY(none.engine().ops.isEmpty());
}

void tst_ChartFunnel::crowdedPartsDrawnInRuns_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::newRow("flat") << false;
    QTest::newRow("3D") << true;
}

void tst_ChartFunnel::crowdedPartsDrawnInRuns()
{
    QFETCH(bool, threeD);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 360);
    ChartFunnelSeries *series = threeD ? new ChartFunnelSeries3D : static_cast<ChartFunnelSeries *>(new ChartFunnelSeries2D);
    for (double v : crowdedValues())
        series->add(v);
    series->label()->setVisible(false);
    chart.appendSeries(series);
    const QList<int> hues = {0, 90, 180, 270};
    // The colours are given by the same list that checkCrowdedParts reads them back with, so both
    // calls must get the same hues.
    colourCrowded(series, hues);
    (void)chart.grab();
    checkCrowdedParts(chart, seriesItem(chart), hues, 0);
}

void tst_ChartFunnel::coveredRims_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<bool>("left"); // whether any rim is left unfilled

    // 150 parts of 1 to 3 on a body about 300 pixels high: each part a pixel or a few high, rims 5 or more.
    QTest::newRow("no gap") << 0 << 255 << true;
    // Under a translucent part a missing fill would show through, so no rim may be skipped and the
    // two drawings must be identical.
    QTest::newRow("no gap, translucent") << 0 << 200 << false;
}

void tst_ChartFunnel::coveredRims()
{
    QFETCH(int, gap);
    QFETCH(int, transparency);
    QFETCH(bool, left);
    // Draws the same funnel with or without the saving. The chart is passed in, so that its items
    // can still be read once the image is returned.
    auto render = [&](bool covering, Chart &chart) {
        vln_setChartFunnelRimsCovered(covering);
        chart.setBackgroundBrush(Qt::white);
        chart.resize(400, 360);
        auto *series = new ChartFunnelSeries3D;
        // The values 1, 2, 3 repeat fifty times and add up to 300, about one pixel for each unit
        // of value.
        for (int i = 0; i < 150; ++i)
            series->add(1 + i % 3);
        series->setGapSize(gap);
        series->setTransparency(transparency);
        series->label()->setVisible(false);
        chart.appendSeries(series);
        const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The switch is global and must be put back after the grab, which does the drawing; put
        // back before it, both images would be drawn alike.
        vln_setChartFunnelRimsCovered(true);
        return image;
    };
    Chart plainChart, chart;
    const QImage plain = render(false, plainChart);
    const QImage image = render(true, chart);
    // The rims left unfilled: of parts in the cone whose top the part above lies on. Each rim's ellipse, with
    // its smoothed edge and outline, bounds what may differ from the plain drawing.
    ChartFunnelSeriesItem *item = seriesItem(chart);
    const int depthPercent = qobject_cast<ChartFunnelSeries3D *>(item->series())->depthPercent();
    QList<QRectF> rims;
    int inNeck = 0;
    for (int i = 0; i < 150; ++i) {
        ChartFunnelSeriesPartItem *p = part(chart, i);
        // Leaves out parts that may not differ from the plain drawing. With transparency below 255
        // this skips them all, so rims stays empty and any differing pixel counts as stray.
        if (!p->isDrawn() || p->isThin() || !p->isTopCovered() || transparency < 255)
            continue;
        const QRectF r = p->bodyRect();
        // Maps layout heights to the 3D drawing, as in paintedBottomUp. With h 300 and a depth of
        // 10 percent, d2 is 15, H 270 and k 0.9. A neck of 150 then starts at yN = 150 below the
        // body's top; a part with its top at 100 has yT = 105 and is in the cone, one at 200 has
        // yT = 195 and is in the neck.
        const double h = r.height(), depth = depthPercent * h / 100, d2 = depth / 2, H = h - depth, k = H / h;
        const double yT = r.y() + d2 + p->drawnTop() * k, yN = r.y() + d2 + H - qMin(item->neckHeightPixels(), h) * k;
        if (yN <= yT) {
            ++inNeck;
            continue;
        }
        // The rim's vertical radius grows with its distance from the mouth and is at least 5: in
        // the example above, a top at 200 gives 15 * 200 / 300 = 10.
        const double ry = qMax(d2 * p->drawnTop() * k / H, 5.0);
        rims << QRectF(QPointF(r.left() - 2, yT + 1 - ry - 2), QPointF(r.right() + 2, yT + 1 + ry + 2));
    }
    int differing = 0, stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++differing;
            const QPointF at(x + 0.5, y + 0.5);
            // Each stray pixel is counted, but only the first five are reported, to keep the log
            // short. The order matters: the counter goes up only when no rim holds the pixel.
            if (std::none_of(rims.cbegin(), rims.cend(), [&](const QRectF &rim) { return rim.contains(at); })
                    && ++stray <= 5)
                qWarning("(%d,%d) differs outside the rims left unfilled", x, y);
        }
    }
    QCOMPARE(stray, 0);
    // Works both ways: the opaque funnel must show that rims really were skipped, and the
    // translucent one must not differ in a single pixel.
    QCOMPARE(differing > 0, left);
    if (left)
        QVERIFY(inNeck > 0); // the neck's parts are among those covered, and keep their rims
}

QTEST_MAIN(tst_ChartFunnel)
#include "tst_chartfunnel.moc"
