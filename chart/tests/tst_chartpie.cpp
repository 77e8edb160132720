#include "ChartTestSupport.h"
#include "chart/Chart_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartEngineFill_p.h"
#include "painter/ChartFillQueue_p.h"
#include "bodies/ChartBodyPainter_p.h"
#include "geometry/ChartGeometry.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "painter/ChartWideLine_p.h"
#include "pie/ChartPieSeries_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartModelController.h>
#include <VorlinChart/ChartPieSeries.h>
#include <VorlinChart/ChartPieView.h>
#include <cmath>

namespace {
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

ChartPieViewItem *pieViewItem(Chart &chart)
{
    return qobject_cast<ChartPieViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
}

ChartPieSeriesItem *pieItem(Chart &chart, int index = 0)
{
    return qobject_cast<ChartPieSeriesItem *>(pieViewItem(chart)->seriesItem()->at(index));
}

ChartPieSeriesSliceItem *slice(Chart &chart, int index)
{
    return qobject_cast<ChartPieSeriesSliceItem *>(pieItem(chart)->pointsItem()->at(index));
}

ChartPie3DSeriesSliceItem *slice3D(Chart &chart, int index)
{
    return qobject_cast<ChartPie3DSeriesSliceItem *>(pieItem(chart)->pointsItem()->at(index));
}

ChartPieSeries *addPie3D(Chart &chart, const QList<double> &values, bool doughnut = false)
{
    ChartPieSeries *series = doughnut ? static_cast<ChartPieSeries *>(new ChartDoughnutSeries3D) : new ChartPieSeries3D;
    for (double v : values)
        series->add(v);
    series->label()->setVisible(false);
    chart.appendSeries(series);
    return series;
}

ChartSliceLabelItem *sliceLabel(Chart &chart, int index)
{
    return qobject_cast<ChartSliceLabelItem *>(pieViewItem(chart)->labelsItem()->at(index));
}

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

QPointF onCircle(const QPointF &center, double radius, double angleDegrees)
{
    const double a = angleDegrees * M_PI / 180.0;
    return center + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// A pie with the given values, its labels hidden so that the pie fills the view less 10 pixels.
ChartPieSeries *addPie(Chart &chart, const QList<double> &values, bool doughnut = false)
{
    ChartPieSeries *series = doughnut ? static_cast<ChartPieSeries *>(new ChartDoughnutSeries2D) : new ChartPieSeries2D;
    for (double v : values)
        series->add(v);
    series->label()->setVisible(false);
    chart.appendSeries(series);
    return series;
}
// A pie (0), doughnut (1), 3D pie (2) or 3D doughnut (3) series.
ChartPieSeries *pieSeriesOfKind(int kind)
{
    if (kind == 0)
        return new ChartPieSeries2D;
    if (kind == 1)
        return new ChartDoughnutSeries2D;
    if (kind == 2)
        return new ChartPieSeries3D;
    return new ChartDoughnutSeries3D;
}

// The chart painted on a transparent image of its logical size at a device pixel ratio.
QImage renderedChart(Chart &chart, const QSizeF &size, qreal ratio)
{
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    chart.render(&p);
    p.end();
    return image;
}
} // namespace

class tst_ChartPie : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsAndSettings();
    void sliceAngles_data();
    void sliceAngles();
    void pieRectAndExplode();
    void hugeExplodeKeepsPie_data();
    void hugeExplodeKeepsPie();
    void hugeBorderKeepsPie_data();
    void hugeBorderKeepsPie();
    void hitTests();
    void painting();
    void legendMarkers();
    void labelAnchors_data();
    void labelAnchors();
    void radialLabelTurn_data();
    void radialLabelTurn();
    void outsideLabelsShrinkThePie();
    void modelBinding();
    void layout3D_data();
    void layout3D();
    void slices3D();
    void hitTests3D();
    void depthOrder_data();
    void depthOrder();
    void labels3D();
    void labelPoints3D_data();
    void labelPoints3D();
    void labelsReadable3D_data();
    void labelsReadable3D();
    void hostileValues_data();
    void hostileValues();
    void hitsFollowPaint3D_data();
    void hitsFollowPaint3D();
    void thinSlicesDrawn_data();
    void thinSlicesDrawn();
    void ratioTwoBorders_data();
    void ratioTwoBorders();
    void labelsOnlyWhereDrawn_data();
    void labelsOnlyWhereDrawn();
    void crowdedCutsShared_data();
    void crowdedCutsShared();
    void bandedFills_data();
    void bandedFills();
    void heldFillsKeepOrder_data();
    void heldFillsKeepOrder();
    void keptLabelTexts_data();
    void keptLabelTexts();
    void writtenConnectors_data();
    void writtenConnectors();
    void thinRunsBeside_data();
    void thinRunsBeside();
};

void tst_ChartPie::defaultsAndSettings()
{
    ChartPieSeries2D pie;
    QCOMPARE(pie.rotation(), 0);
    QCOMPARE(pie.explodeRelativeSizePercent(), 10);
    QVERIFY(pie.isExploded());
    QCOMPARE(pie.heightPercent(), 100);
    QVERIFY(pie.isAlternateColor());
    QVERIFY(pie.label());
    QCOMPARE(pie.label()->position(), ChartPieSeriesLabel::PieLabelOutside);
    QVERIFY(!pie.label()->isInside());
    QVERIFY(ChartPieSeriesPrivate::get(&pie)->border->isVisible());
    ChartDoughnutSeries2D doughnut;
    QCOMPARE(doughnut.holePercent(), 0);

    pie.setHeightPercent(250);
    QCOMPARE(pie.heightPercent(), 200);
    pie.setHeightPercent(-5);
    QCOMPARE(pie.heightPercent(), 0);
    pie.add(3, true);
    pie.setExplodeRelativeSizePercent(0);
    QVERIFY(!pie.isExploded());
    pie.label()->setPosition(ChartPieSeriesLabel::PieLabelRadial);
    QVERIFY(pie.label()->isInside());

    // A plain label in its place is not a pie label.
    const_cast<ChartPieSeriesPrivate *>(ChartPieSeriesPrivate::get(&pie))->setLabel(new ChartSeriesLabel);
    QVERIFY(!pie.label());

    // Storing the value already held asks for no rebuild; a new one does.
    Chart chart;
    chart.resize(300, 300);
    auto *series = addPie(chart, {1, 2});
    (void)chart.grab();
    QVERIFY(priv(chart)->treeUsable());
    series->setHeightPercent(100);
    QVERIFY(priv(chart)->treeUsable());
    series->setHeightPercent(150);
    QVERIFY(!priv(chart)->treeUsable());
}

void tst_ChartPie::sliceAngles_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QList<double>>("starts"); // degrees, clockwise from 3 o'clock
    QTest::addColumn<QList<double>>("sweeps");

    QTest::newRow("quarter, quarter, half")
            << QList<double> {1, 1, 2} << 0 << QList<double> {-90, 0, 90} << QList<double> {90, 90, 180};
    QTest::newRow("rotated to 9 o'clock")
            << QList<double> {1, 1, 2} << 90 << QList<double> {-180, -90, 0} << QList<double> {90, 90, 180};
    QTest::newRow("negative gets no angle")
            << QList<double> {2, -1, 2} << 0 << QList<double> {-90, 90, 90} << QList<double> {180, 0, 180};
    QTest::newRow("all zero") << QList<double> {0, 0} << 0 << QList<double> {-90, -90} << QList<double> {0, 0};
    QTest::newRow("single point fills") << QList<double> {-4} << 0 << QList<double> {-90} << QList<double> {360};
}

void tst_ChartPie::sliceAngles()
{
    QFETCH(QList<double>, values);
    QFETCH(int, rotation);
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, sweeps);
    Chart chart;
    chart.resize(400, 300);
    addPie(chart, values)->setRotation(rotation);
    (void)chart.grab();
    for (int i = 0; i < values.size(); ++i) {
        const PieSliceGeometry *g = slice(chart, i)->geometry();
        QVERIFY(g);
        QCOMPARE(degrees(g->start) + 0.0 + 1000, starts.at(i) + 1000);
        QCOMPARE(degrees(g->sweep) + 1000, sweeps.at(i) + 1000);
        QCOMPARE(g->depth, 0.0);
    }
}

void tst_ChartPie::pieRectAndExplode()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = addPie(chart, {1, 1, 2});
    series->at(1)->setExploded(true);
    (void)chart.grab();
    const QRect view = pieViewItem(chart)->boundingRect();
    // Shrunk by 10 for the missing labels, squared, then by the explode percent as pixels.
    const double side = qMin(view.width(), view.height()) - 20;
    const QRectF expected(view.left() + view.width() / 2.0 - side / 2 + 10,
            view.top() + view.height() / 2.0 - side / 2 + 10, side - 20, side - 20);
    QCOMPARE(pieItem(chart)->pieRect(), expected);
    const double r = expected.width() / 2;
    QCOMPARE(slice(chart, 0)->pieCenter(), expected.center());
    QCOMPARE(slice(chart, 0)->geometry()->ellipse.center(), QPointF(0, 0));
    // The exploded slice moves 10/145 of the radius along its middle (45 degrees below 3 o'clock).
    const QPointF moved = slice(chart, 1)->geometry()->ellipse.center();
    QCOMPARE(moved.x() + 1000, 10.0 / 145 * r * std::cos(M_PI / 4) + 1000);
    QCOMPARE(moved.y() + 1000, 10.0 / 145 * r * std::sin(M_PI / 4) + 1000);

    series->setExplodeRelativeSizePercent(0);
    (void)chart.grab();
    QCOMPARE(pieItem(chart)->pieRect(), expected.adjusted(-10, -10, 10, 10));
    QCOMPARE(slice(chart, 1)->geometry()->ellipse.center(), QPointF(0, 0));

    // A cell too small for the pie leaves a one-pixel square at its centre.
    chart.resize(25, 25);
    (void)chart.grab();
    QCOMPARE(pieItem(chart)->pieRect().size(), QSizeF(1, 1));
}

void tst_ChartPie::hugeExplodeKeepsPie_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<int>("explode");
    QTest::addColumn<double>("sideShare"); // of the pie square's side, what the flat pie keeps

    // Up to three eighths of the side on every edge, the Part's pixels as they are; beyond, the pie keeps a quarter.
    QTest::newRow("flat, 1e9") << false << 1000000000 << 0.25;
    QTest::newRow("flat, INT_MAX") << false << INT_MAX << 0.25;
    QTest::newRow("flat, INT_MIN") << false << INT_MIN << 2.0;
    QTest::newRow("3D, 1e9") << true << 1000000000 << 0.0;
    QTest::newRow("3D, INT_MAX") << true << INT_MAX << 0.0;
}

void tst_ChartPie::hugeExplodeKeepsPie()
{
    QFETCH(bool, threeD);
    QFETCH(int, explode);
    QFETCH(double, sideShare);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 300);
    ChartPieSeries *series = threeD ? addPie3D(chart, {1, 1, 2}) : addPie(chart, {1, 1, 2});
    series->setExplodeRelativeSizePercent(0);
    (void)chart.grab();
    const QRectF square = pieItem(chart)->pieRect();
    series->at(2)->setExploded(true);
    series->setExplodeRelativeSizePercent(explode);
    const QImage image = chart.grab().toImage();
    if (!threeD) {
        QCOMPARE(pieItem(chart)->pieRect().width(), square.width() * sideShare);
        QCOMPARE(pieItem(chart)->pieRect().center(), square.center());
    }
    // Every slice is painted somewhere inside the view, the exploded one included.
    for (int i = 0; i < 3; ++i) {
        QPointF at;
        if (threeD) {
            const PieSlice3DGeometry *g = slice3D(chart, i)->geometry3D();
            QVERIFY(g->rx > 1 && g->ry > 0);
            const double mid = (g->start + g->end) / 2;
            at = QPointF(g->center.x() + 0.6 * g->rx * std::sin(mid), g->center.y() - 0.6 * g->ry * std::cos(mid));
        } else {
            const PieSliceGeometry *g = slice(chart, i)->geometry();
            at = onCircle(slice(chart, i)->circleCenter(), g->ellipse.radiusX() * 0.6, degrees(g->start + g->sweep / 2));
        }
        QVERIFY2(QRectF(chart.rect()).contains(at), qPrintable(QStringLiteral("slice %1").arg(i)));
        QVERIFY2(image.pixelColor(at.toPoint()) != QColor(Qt::white), qPrintable(QStringLiteral("slice %1").arg(i)));
    }
}

void tst_ChartPie::hugeBorderKeepsPie_data()
{
    QTest::addColumn<int>("thickness");
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("1e9") << 1000000000;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void tst_ChartPie::hugeBorderKeepsPie()
{
    QFETCH(int, thickness);
    // However thick a border is asked for, it leaves the middle half of the chart to the pie.
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 300);
    addPie(chart, {1, 1, 2});
    chart.setBorderThickness(thickness);
    const QImage image = chart.grab().toImage();
    const QRectF pie = pieItem(chart)->pieRect();
    QVERIFY(pie.width() > 10);
    QVERIFY(QRectF(100, 75, 200, 150).contains(pie.center()));
    for (int i = 0; i < 3; ++i) {
        const PieSliceGeometry *g = slice(chart, i)->geometry();
        const QPointF at = onCircle(slice(chart, i)->circleCenter(), g->ellipse.radiusX() * 0.6,
                degrees(g->start + g->sweep / 2));
        QVERIFY(image.pixelColor(at.toPoint()) != QColor(Qt::white));
    }
}

void tst_ChartPie::hitTests()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = static_cast<ChartDoughnutSeries2D *>(addPie(chart, {1, 1, 2}, true));
    series->setHolePercent(50);
    series->setExplodeRelativeSizePercent(0);
    (void)chart.grab();
    const QPointF c = pieItem(chart)->pieRect().center();
    const double r = pieItem(chart)->pieRect().width() / 2;
    Chart2DItem *root = priv(chart)->rootItem;

    struct Probe
    {
        QPointF at;
        int index;
    };
    const Probe probes[] = {
            {onCircle(c, 0.75 * r, -45), 0}, // ring of the first slice, up and right
            {onCircle(c, 0.75 * r, 45), 1}, {onCircle(c, 0.75 * r, 180), 2},
            {onCircle(c, 0.3 * r, 0), -1}, // in the hole
            {onCircle(c, 1.2 * r, -45), -1}, // outside the pie
    };
    for (const Probe &probe : probes) {
        ChartHitInfo info;
        const bool hit = root->hitTest(probe.at.toPoint(), &info, 0x200);
        QCOMPARE(hit && info.kind == ChartHitInfo::HitDataPoint ? info.index2 : -1, probe.index);
        if (probe.index >= 0)
            QCOMPARE(info.index1, 0); // the series is reported too
    }
    // Without the data-point bit in the mask no slice answers.
    ChartHitInfo info;
    pieItem(chart)->hitTest(onCircle(c, 0.75 * r, 180).toPoint(), &info, 0x100);
    QCOMPARE(info.kind, int(ChartHitInfo::HitNone));
}

void tst_ChartPie::painting()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = static_cast<ChartDoughnutSeries2D *>(addPie(chart, {1, 1, 2}, true));
    series->setExplodeRelativeSizePercent(0);
    series->at(0)->setColor(QColor(200, 0, 0));
    series->at(2)->setColor(QColor(0, 0, 200));
    QImage plain = chart.grab().toImage();
    const QPointF c = pieItem(chart)->pieRect().center();
    const double r = pieItem(chart)->pieRect().width() / 2;
    const QColor background = plain.pixelColor(onCircle(c, 1.3 * r, 0).toPoint());
    // Without a hole set the doughnut paints as a pie: its centre region is filled.
    QVERIFY(plain.pixelColor(onCircle(c, 0.2 * r, 180).toPoint()) != background);

    series->setHolePercent(50);
    const QImage image = chart.grab().toImage();
    QCOMPARE(image.pixelColor(onCircle(c, 0.2 * r, 180).toPoint()), background);
    const QColor first = image.pixelColor(onCircle(c, 0.75 * r, -45).toPoint());
    const QColor third = image.pixelColor(onCircle(c, 0.75 * r, 180).toPoint());
    QVERIFY(first.red() > first.blue());
    QVERIFY(third.blue() > third.red());
}

void tst_ChartPie::legendMarkers()
{
    Chart chart;
    chart.resize(400, 300);
    auto *pie = addPie(chart, {1, 1});
    (void)chart.grab();
    auto markerImage = [&](ChartLegendInterface *entry) {
        QImage image(21, 21, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        entry->drawLegendMarker(&painter, QRect(0, 0, 21, 21));
        return image;
    };
    // A pie with a gap just below 3 o'clock, filled at its centre.
    QImage image = markerImage(slice(chart, 0));
    const QPointF c(10, 10);
    QVERIFY(image.pixelColor(c.toPoint()) != QColor(Qt::white));
    QCOMPARE(image.pixelColor(onCircle(c, 5, 30).toPoint()), QColor(Qt::white));
    QVERIFY(image.pixelColor(onCircle(c, 5, -90).toPoint()) != QColor(Qt::white));

    chart.removeSeries(pie);
    delete pie;
    auto *doughnut = static_cast<ChartDoughnutSeries2D *>(addPie(chart, {1, 1}, true));
    doughnut->setHolePercent(60);
    (void)chart.grab();
    image = markerImage(slice(chart, 0));
    QCOMPARE(image.pixelColor(c.toPoint()), QColor(Qt::white)); // a ring
    QVERIFY(image.pixelColor(onCircle(c, 6, -90).toPoint()) != QColor(Qt::white));
}

void tst_ChartPie::labelAnchors_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("hole");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("radiusFactor"); // of the anchor along the slice's middle, 0 for the centre
    QTest::addColumn<double>("angle"); // degrees of the angle field

    using L = ChartPieSeriesLabel;
    QTest::newRow("outside on the outline") << int(L::PieLabelOutside) << 0 << QList<double> {1, 1, 2} << 1.0 << 45.0;
    QTest::newRow("inside halfway") << int(L::PieLabelInside) << 0 << QList<double> {1, 1, 2} << 0.5 << 45.0;
    QTest::newRow("radial halfway") << int(L::PieLabelRadial) << 0 << QList<double> {1, 1, 2} << 0.5 << 45.0;
    QTest::newRow("inside the ring") << int(L::PieLabelInside) << 50 << QList<double> {1, 1, 2} << 0.75 << 45.0;
    QTest::newRow("single slice centred") << int(L::PieLabelRadial) << 0 << QList<double> {5} << 0.0 << 0.0;
}

void tst_ChartPie::labelAnchors()
{
    QFETCH(int, position);
    QFETCH(int, hole);
    QFETCH(QList<double>, values);
    QFETCH(double, radiusFactor);
    QFETCH(double, angle);
    Chart chart;
    chart.resize(400, 300);
    auto *series = static_cast<ChartDoughnutSeries2D *>(addPie(chart, values, true));
    series->setHolePercent(hole);
    series->setExplodeRelativeSizePercent(0);
    series->label()->setVisible(true);
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelPosition(position));
    (void)chart.grab();
    const QPointF c = pieItem(chart)->pieRect().center();
    const double r = pieItem(chart)->pieRect().width() / 2;
    // The first slice of 1, 1, 2 spans 12 to 3 o'clock: its middle points up and right.
    ChartSliceLabelItem *label = sliceLabel(chart, 0);
    const QPointF expected = onCircle(c, radiusFactor * r, -angle);
    QVERIFY2(QLineF(label->anchor(), expected).length() < 1e-6,
            qPrintable(QStringLiteral("%1,%2").arg(label->anchor().x()).arg(label->anchor().y())));
    QCOMPARE(degrees(label->angle()) + 1000, angle + 1000);
}

void tst_ChartPie::radialLabelTurn_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("sliceIndex");
    QTest::addColumn<int>("turn"); // degrees clockwise

    // Two halves: rotation 0 puts their middles at 3 and 9 o'clock, rotation 90 at 12 and 6 o'clock.
    QTest::newRow("3 o'clock reads outward") << 0 << 0 << 0;
    QTest::newRow("9 o'clock reads inward") << 0 << 1 << 0;
    QTest::newRow("6 o'clock quarter clockwise") << 90 << 1 << 90;
    QTest::newRow("12 o'clock quarter back") << 90 << 0 << -90;
}

void tst_ChartPie::radialLabelTurn()
{
    QFETCH(int, rotation);
    QFETCH(int, sliceIndex);
    QFETCH(int, turn);
    Chart chart;
    chart.resize(400, 300);
    auto *series = addPie(chart, {1, 1});
    series->setRotation(rotation);
    series->label()->setVisible(true);
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelRadial);
    (void)chart.grab();
    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        sliceLabel(chart, sliceIndex)->paint(&painter);
    }
    const QList<RecordingEngine::Op> texts = device.engine().ofKind(QStringLiteral("text"));
    QVERIFY(!texts.isEmpty());
    const QTransform t = texts.first().transform;
    int measured = qRound(degrees(std::atan2(t.m12(), t.m11())));
    int wanted = turn;
    measured = ((measured % 360) + 360) % 360;
    wanted = ((wanted % 360) + 360) % 360;
    QCOMPARE(measured, wanted);
    // The turned frame is centred on the anchor.
    QCOMPARE(QPointF(t.dx(), t.dy()), sliceLabel(chart, sliceIndex)->anchor());
}

void tst_ChartPie::outsideLabelsShrinkThePie()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = addPie(chart, {1, 1, 2});
    series->at(0)->setLabel(QStringLiteral("A rather long name"));
    series->label()->setVisible(true);
    series->setExplodeRelativeSizePercent(0);
    (void)chart.grab();
    const QRect view = pieViewItem(chart)->boundingRect();
    ChartTextPainter text(
            QStringLiteral("A rather long name"), series->label()->font(), series->label()->antialiasing());
    const double g = series->label()->lineLength() + 6;
    const double w = view.width() - 2 * (text.size().width() + g);
    const double h = view.height() - 2 * (text.size().height() + g);
    QCOMPARE(pieItem(chart)->pieRect().width(), qMin(w, h));

    // The outside label's box starts at the connector's end, right of the anchor for a slice at 45 degrees up.
    ChartSliceLabelItem *label = sliceLabel(chart, 0);
    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        label->paint(&painter);
    }
    const QList<RecordingEngine::Op> texts = device.engine().ofKind(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().points.first().x() > label->anchor().x());
    QVERIFY(texts.first().points.first().y() < label->anchor().y());
}

void tst_ChartPie::modelBinding()
{
    QStandardItemModel model(3, 2);
    const double values[] = {10, 20, 30};
    const char *names[] = {"North", "South", "East"};
    for (int row = 0; row < 3; ++row) {
        model.setItem(row, 0, new QStandardItem(QString::number(values[row])));
        model.setItem(row, 1, new QStandardItem(QString::fromLatin1(names[row])));
    }
    ChartPieSeries2D series;
    series.modelController()->setAxisXColumn(0);
    series.modelController()->setAxisYColumn(1);
    series.setModel(&model);
    QCOMPARE(series.model(), &model);
    QCOMPARE(series.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(series.at(i)->valueY(), values[i]);
        QCOMPARE(series.at(i)->label(), QString::fromLatin1(names[i]));
    }
    model.item(1, 1)->setText(QStringLiteral("West"));
    QCOMPARE(series.at(1)->label(), QStringLiteral("West"));
    QCOMPARE(series.at(1)->valueY(), 20.0);
    model.item(2, 0)->setText(QStringLiteral("abc")); // not a number
    QCOMPARE(series.at(2)->valueY(), 0.0);
    QCOMPARE(series.at(2)->label(), QStringLiteral("East"));
}

void tst_ChartPie::layout3D_data()
{
    QTest::addColumn<int>("aspect");
    QTest::newRow("45") << 45;
    QTest::newRow("seen from above") << 90;
    QTest::newRow("edge-on") << 0;
}

void tst_ChartPie::layout3D()
{
    QFETCH(int, aspect);
    Chart chart;
    chart.resize(400, 300);
    auto *series = static_cast<ChartPieSeries3D *>(addPie3D(chart, {1, 1, 2}));
    QCOMPARE(series->aspectAngle(), 45);
    series->setAspectAngle(aspect);
    (void)chart.grab();
    // No explode shrink in 3D: the square is the view less 10 on each side.
    const QRect view = pieViewItem(chart)->boundingRect();
    const double side = qMin(view.width(), view.height()) - 20;
    const QRectF square = pieItem(chart)->pieRect();
    QCOMPARE(square.width(), side);
    const double k = 100 / 100.0 / 5, s = std::sin(aspect * M_PI / 180), c = std::cos(aspect * M_PI / 180);
    const double rx = qMin(side / 2, side / (k * c + 2 * s));
    const PieSlice3DGeometry *g = slice3D(chart, 0)->geometry3D();
    QVERIFY(g);
    QCOMPARE(g->rx, rx);
    QCOMPARE(g->depth + 1000, k * rx * c + 1000);
    QCOMPARE(g->ry, rx * s > 0 ? rx * s : 0.1);
    QCOMPARE(g->pieCenter, QPointF(square.center().x(), square.center().y() - g->depth / 2));
    if (aspect == 90) {
        QCOMPARE(g->ry, g->rx);
        QVERIFY(g->depth < 1e-6);
    }
}

void tst_ChartPie::slices3D()
{
    Chart chart;
    chart.resize(400, 300);
    ChartPieSeries *series = addPie3D(chart, {1, 1, 2, -3});
    series->at(1)->setExploded(true);
    const double y1 = series->at(3)->valueY1();
    (void)chart.grab();
    // From 12 o'clock clockwise: 0..90, 90..180, 180..360 degrees.
    const double starts[] = {0, 90, 180}, ends[] = {90, 180, 360}, percents[] = {25, 25, 50};
    for (int i = 0; i < 3; ++i) {
        const PieSlice3DGeometry *g = slice3D(chart, i)->geometry3D();
        QVERIFY(g);
        QCOMPARE(degrees(g->start) + 1000, starts[i] + 1000);
        QCOMPARE(degrees(g->end) + 1000, ends[i] + 1000);
        QCOMPARE(slice3D(chart, i)->percent(), percents[i]);
        QCOMPARE(g->startPoint.x() + 1000, g->center.x() + g->rx * std::sin(g->start) + 1000);
        QCOMPARE(g->startPoint.y() + 1000, g->center.y() - g->ry * std::cos(g->start) + 1000);
    }
    QVERIFY(!slice3D(chart, 3)->geometry3D()); // a negative value has no body
    // Each slice's share is written into its point's Y1; a slice without a body keeps its own.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(series->at(i)->valueY1(), percents[i]);
    QCOMPARE(series->at(3)->valueY1(), y1);
    // The exploded slice moves out by the explode percent in pixels along its middle (4:30).
    const PieSlice3DGeometry *moved = slice3D(chart, 1)->geometry3D();
    const double mid = 135 * M_PI / 180;
    QCOMPARE(moved->center.x() + 1000, moved->pieCenter.x() + 10 * std::sin(mid) + 1000);
    QCOMPARE(moved->center.y() + 1000, moved->pieCenter.y() - 10 * std::cos(mid) + 1000);
    QCOMPARE(slice3D(chart, 0)->geometry3D()->center, slice3D(chart, 0)->geometry3D()->pieCenter);
}

void tst_ChartPie::hitTests3D()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = static_cast<ChartDoughnutSeries3D *>(addPie3D(chart, {1, 1, 2}, true));
    series->setHolePercent(40);
    series->setExplodeRelativeSizePercent(0);
    (void)chart.grab();
    const PieSlice3DGeometry *g = slice3D(chart, 0)->geometry3D();
    const QPointF c = g->pieCenter;
    const double rx = g->rx, ry = g->ry;
    auto ellipsePoint = [&](double factor, double angleDegrees) {
        const double a = angleDegrees * M_PI / 180;
        return QPointF(c.x() + factor * rx * std::sin(a), c.y() - factor * ry * std::cos(a));
    };
    Chart2DItem *root = priv(chart)->rootItem;
    struct Probe
    {
        QPointF at;
        int index;
    };
    const Probe probes[] = {
            {ellipsePoint(0.7, 45), 0},
            {ellipsePoint(0.7, 135), 1},
            {ellipsePoint(0.7, 270), 2},
            {ellipsePoint(0.2, 270), -1}, // in the hole
            // Inside the flat circle of radius rx but above the drawn ellipse.
            {QPointF(c.x() + 2, c.y() - (ry + (rx - ry) / 2)), -1},
            // On the front wall below the rim at 5 o'clock.
            {ellipsePoint(1, 150) + QPointF(0, g->depth / 2), 1},
    };
    for (const Probe &probe : probes) {
        ChartHitInfo info;
        const bool hit = root->hitTest(probe.at.toPoint(), &info, 0x200);
        QCOMPARE(hit && info.kind == ChartHitInfo::HitDataPoint ? info.index2 : -1, probe.index);
        if (probe.index >= 0)
            QCOMPARE(info.index1, 0);
    }
}

void tst_ChartPie::depthOrder_data()
{
    QTest::addColumn<int>("explode");
    QTest::addColumn<QList<int>>("sequence"); // slices in the order their top faces are filled

    // 60 % (exploded), 20 %, 20 %: the second slice lies left of the centre and is repainted; the third
    // crosses 12 o'clock at the back and keeps its first look; the large one is held back when exploding, else
    // it takes the front place and is painted last. A slice the depth pass repaints is not painted before it,
    // since it would be painted over where it lies.
    QTest::newRow("exploding") << 10 << QList<int> {0, 2, 1};
    QTest::newRow("not exploding") << 0 << QList<int> {2, 1, 0};
}

void tst_ChartPie::depthOrder()
{
    QFETCH(int, explode);
    QFETCH(QList<int>, sequence);
    Chart chart;
    chart.resize(400, 300);
    ChartPieSeries *series = addPie3D(chart, {60, 20, 20});
    series->setExplodeRelativeSizePercent(explode);
    series->at(0)->setExploded(true);
    const QColor colors[] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};
    for (int i = 0; i < 3; ++i)
        series->at(i)->setColor(colors[i]);
    (void)chart.grab();
    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        pieItem(chart)->paint(&painter);
    }
    QList<int> painted;
    for (const RecordingEngine::Op &op : device.engine().ops) {
        for (int i = 0; i < 3; ++i) {
            if (op.kind == QLatin1String("path") && op.brush.style() == Qt::SolidPattern && op.brush.color() == colors[i])
                painted.append(i);
        }
    }
    QCOMPARE(painted, sequence);
}

void tst_ChartPie::labels3D()
{
    Chart chart;
    chart.resize(500, 400);
    // Three quarters then one quarter: the second slice's middle points to 10:30, the first's to 4:30.
    ChartPieSeries *series = addPie3D(chart, {3, 1});
    series->label()->setVisible(true);
    (void)chart.grab();
    ChartSliceLabelItem *label = sliceLabel(chart, 0);
    const PieSlice3DGeometry *g = slice3D(chart, 0)->geometry3D();
    const double mid = (g->start + g->end) / 2; // 135 degrees
    const QPointF P(g->center.x() + g->rx * std::sin(mid), g->center.y() - g->ry * std::cos(mid));
    const QPointF T = P + QPointF(20 * std::sin(mid), -18 * std::cos(mid));
    // Below the side wall by the depth, to the right of the outline point.
    QCOMPARE(label->labelRect().topLeft(), QPointF(T.x(), T.y() + g->depth));
    QCOMPARE(label->secondPoint(), P);
    QVERIFY(label->hasConnector());
    // The connector runs from the outline point to the label's near bottom corner and under it.
    QCOMPARE(label->anchor(), label->labelRect().bottomLeft());
    QCOMPARE(label->thirdPoint(), label->labelRect().bottomRight());

    // Radial labels are not shown in 3D.
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelRadial);
    (void)chart.grab();
    RecordingDevice device(QSize(500, 400));
    {
        QPainter painter(&device);
        pieViewItem(chart)->labelsItem()->paint(&painter);
    }
    QVERIFY(device.engine().ofKind(QStringLiteral("text")).isEmpty());
}

void tst_ChartPie::labelPoints3D_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slice");
    QTest::addColumn<int>("quadrant"); // where the text lies from the point beyond the outline: 0 right above,
                                        // 1 right below the wall, 2 left below the wall, 3 left above; -1 centred

    // Four equal slices: their middles point to 1:30, 4:30, 7:30 and 10:30.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("outside, slice %d", i) << int(ChartPieSeriesLabel::PieLabelOutside) << i << i;
    QTest::newRow("inside") << int(ChartPieSeriesLabel::PieLabelInside) << 1 << -1;
}

void tst_ChartPie::labelPoints3D()
{
    QFETCH(int, position);
    QFETCH(int, slice);
    QFETCH(int, quadrant);
    Chart chart;
    chart.resize(600, 500);
    ChartPieSeries *series = addPie3D(chart, {1, 1, 1, 1, 0, -2});
    series->label()->setVisible(true);
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelPosition(position));
    (void)chart.grab();
    ChartSliceLabelItem *label = sliceLabel(chart, slice);
    const PieSlice3DGeometry *g = slice3D(chart, slice)->geometry3D();
    QVERIFY(g);
    const double mid = (45 + 90 * slice) * M_PI / 180;
    const QPointF P(g->center.x() + g->rx * std::sin(mid), g->center.y() - g->ry * std::cos(mid));
    const QSizeF size = ChartTextPainter(label->text(), series->label()->font(), series->label()->antialiasing()).size();
    const double W = size.width(), H = size.height();
    const QPointF f(20 * std::sin(mid), -18 * std::cos(mid));
    const QPointF T = P + f;
    QRectF expected;
    switch (quadrant) {
    case 0: expected = QRectF(T.x(), T.y() - H, W, H); break;
    case 1: expected = QRectF(T.x(), T.y() + g->depth, W, H); break;
    case 2: expected = QRectF(T.x() - W, T.y() + g->depth, W, H); break;
    case 3: expected = QRectF(T.x() - W, T.y() - H, W, H); break;
    default: expected = QRectF((P - f).x() - W / 2, (P - f).y() - H / 2, W, H); break;
    }
    const QRectF got = label->labelRect();
    QVERIFY2(qAbs(got.x() - expected.x()) < 1e-6 && qAbs(got.y() - expected.y()) < 1e-6
                    && qAbs(got.width() - W) < 1e-6 && qAbs(got.height() - H) < 1e-6,
            qPrintable(QStringLiteral("label at %1,%2").arg(got.x()).arg(got.y())));
    QCOMPARE(label->secondPoint(), P);
    // Slices without a body (0 and below) have no place for a label, so theirs is not drawn over a neighbour's.
    QVERIFY(sliceLabel(chart, 4)->labelRect().isNull());
    QVERIFY(sliceLabel(chart, 5)->labelRect().isNull());
}

void tst_ChartPie::labelsReadable3D_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("doughnut");
    QTest::addColumn<int>("position");

    const QMetaEnum themes = QMetaEnum::fromType<Chart::Theme>();
    for (int i = 0; i < themes.keyCount(); ++i) {
        QTest::addRow("%s, outside", themes.key(i))
                << themes.value(i) << false << int(ChartPieSeriesLabel::PieLabelOutside);
        QTest::addRow("%s, doughnut, inside", themes.key(i))
                << themes.value(i) << true << int(ChartPieSeriesLabel::PieLabelInside);
    }
}

void tst_ChartPie::labelsReadable3D()
{
    QFETCH(int, theme);
    QFETCH(bool, doughnut);
    QFETCH(int, position);
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    auto contrast = [&](const QColor &a, const QColor &b) {
        const double la = luminance(a), lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    };
    Chart chart;
    chart.setTheme(Chart::Theme(theme));
    chart.resize(640, 480);
    ChartPieSeries *series = addPie3D(chart, {5, 4, 3, 2, 6, 1}, doughnut);
    if (doughnut)
        static_cast<ChartDoughnutSeries3D *>(series)->setHolePercent(30);
    series->label()->setVisible(true);
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelPosition(position));
    (void)chart.grab();
    // What lies under the labels: the chart's background and the slices.
    QImage under(chart.size(), QImage::Format_RGB32);
    under.fill(chart.palette().window().color());
    {
        QPainter painter(&under);
        priv(chart)->rootItem->paintBackground(&painter);
        pieItem(chart)->paint(&painter);
    }
    for (int i = 0; i < series->count(); ++i) {
        ChartSliceLabelItem *label = sliceLabel(chart, i);
        RecordingDevice device(chart.size());
        {
            QPainter painter(&device);
            label->paint(&painter);
        }
        const QList<RecordingEngine::Op> texts = device.engine().ofKind(QStringLiteral("text"));
        QVERIFY(!texts.isEmpty());
        const QColor text = texts.first().pen.color();
        const QPoint centre = label->labelRect().center().toPoint();
        if (!under.rect().contains(centre))
            continue;
        const QColor background = under.pixelColor(centre);
        QVERIFY2(contrast(text, background) >= 3,
                qPrintable(QStringLiteral("slice %1: text %2 on %3").arg(i).arg(text.name(), background.name())));
    }
}

void tst_ChartPie::hostileValues_data()
{
    QTest::addColumn<int>("kind"); // 0 pie, 1 doughnut, 2 3D pie, 3 3D doughnut
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("shares");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char *kinds[] = {"pie", "doughnut", "3D pie", "3D doughnut"};
    for (int kind = 0; kind < 4; ++kind) {
        // Values that are not numbers count as missing, like negative ones.
        QTest::addRow("%s, NaN", kinds[kind]) << kind << QList<double> {nan, 1, 1, 2} << QList<double> {0, .25, .25, .5};
        QTest::addRow("%s, +inf", kinds[kind]) << kind << QList<double> {1, inf, 1, 2} << QList<double> {.25, 0, .25, .5};
        QTest::addRow("%s, -inf", kinds[kind]) << kind << QList<double> {1, 1, -inf, 2} << QList<double> {.25, .25, 0, .5};
        // Two values whose sum does not fit in a double still halve the pie.
        QTest::addRow("%s, overflow", kinds[kind]) << kind << QList<double> {1e308, 1e308, 0} << QList<double> {.5, .5, 0};
        QTest::addRow("%s, largest and tiny", kinds[kind])
                << kind << QList<double> {1.7976931348623157e308, 1e-300, 1.7976931348623157e308} << QList<double> {.5, 0, .5};
    }
}

void tst_ChartPie::hostileValues()
{
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, shares);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 300);
    ChartPieSeries *series = kind < 2 ? addPie(chart, values, kind == 1) : addPie3D(chart, values, kind == 3);
    if (auto *doughnut = qobject_cast<ChartDoughnutSeries2D *>(series))
        doughnut->setHolePercent(30);
    const QImage image = chart.grab().toImage();
    int largest = 0;
    for (int i = 0; i < values.size(); ++i) {
        if (shares.at(i) > shares.at(largest))
            largest = i;
        double share = 0;
        if (kind < 2)
            share = slice(chart, i)->geometry()->sweep / (2 * M_PI);
        else
            share = slice3D(chart, i)->geometry3D() ? slice3D(chart, i)->percent() / 100 : 0;
        QVERIFY2(std::isfinite(share) && qAbs(share - shares.at(i)) < 1e-9,
                qPrintable(QStringLiteral("slice %1 share %2").arg(i).arg(share)));
    }
    // The finite values are drawn: the middle of the largest slice is painted.
    QPointF at;
    if (kind < 2) {
        const PieSliceGeometry *g = slice(chart, largest)->geometry();
        at = onCircle(slice(chart, largest)->circleCenter(), g->ellipse.radiusX() * 0.7, degrees(g->start + g->sweep / 2));
    } else {
        const PieSlice3DGeometry *g = slice3D(chart, largest)->geometry3D();
        const double mid = (g->start + g->end) / 2;
        at = QPointF(g->center.x() + 0.7 * g->rx * std::sin(mid), g->center.y() - 0.7 * g->ry * std::cos(mid));
    }
    QVERIFY(image.pixelColor(at.toPoint()) != QColor(Qt::white));
    ChartHitInfo info;
    QVERIFY(priv(chart)->rootItem->hitTest(at.toPoint(), &info, 0x200));
    QCOMPARE(info.index2, largest);
}

void tst_ChartPie::hitsFollowPaint3D_data()
{
    QTest::addColumn<bool>("doughnut");
    QTest::addColumn<int>("explode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("pie") << false << 0 << 0 << QList<double> {3, 1, 2, 2};
    QTest::newRow("pie, exploded") << false << 10 << 0 << QList<double> {3, 1, 2, 2};
    QTest::newRow("pie, large slice exploded") << false << 20 << 30 << QList<double> {6, 1, 2, 1};
    QTest::newRow("doughnut") << true << 0 << 0 << QList<double> {1, 2, 2, 1};
    QTest::newRow("doughnut, exploded") << true << 15 << 45 << QList<double> {1, 2, 2, 1};
}

void tst_ChartPie::hitsFollowPaint3D()
{
    QFETCH(bool, doughnut);
    QFETCH(int, explode);
    QFETCH(int, rotation);
    QFETCH(QList<double>, values);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(420, 320);
    ChartPieSeries *series = addPie3D(chart, values, doughnut);
    if (doughnut)
        static_cast<ChartDoughnutSeries3D *>(series)->setHolePercent(45);
    series->setExplodeRelativeSizePercent(explode);
    series->setRotation(rotation);
    const QList<int> hues = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i) {
        series->at(i)->setColor(probeColor(hues.at(i)));
        series->at(i)->setExploded(i % 2 == 0);
    }
    (void)chart.grab();
    const HitProbeResult result = probeHitsAgainstPaint(chart, priv(chart)->rootItem, hues);
    QVERIFY(result.checked > 1000);
    QVERIFY2(result.wrong == 0, qPrintable(result.report()));
}

void tst_ChartPie::thinSlicesDrawn_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("doughnut");

    QTest::newRow("pie") << false << false;
    QTest::newRow("doughnut") << false << true;
    QTest::newRow("3D pie") << true << false;
    QTest::newRow("3D doughnut") << true << true;
}

void tst_ChartPie::thinSlicesDrawn()
{
    QFETCH(bool, threeD);
    QFETCH(bool, doughnut);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(400, 300);
    // Ten thousand slices, each far under a pixel of the rim, with one wide slice among them.
    QList<double> values(10000, 1.0);
    values[5000] = 5000;
    ChartPieSeries *series = threeD ? addPie3D(chart, values, doughnut) : addPie(chart, values, doughnut);
    if (auto *d = qobject_cast<ChartDoughnutSeries2D *>(series))
        d->setHolePercent(40);
    series->setExplodeRelativeSizePercent(0);
    const QImage image = chart.grab().toImage();
    // Whatever the slice, the ring between the hole and the rim is painted all round, and a hit there reports a
    // slice whose drawn body spans the angle of the point.
    int unpainted = 0, unhit = 0;
    for (int k = 0; k < 360; k += 3) {
        const double a = k * M_PI / 180;
        QPointF at;
        if (threeD) {
            const PieSlice3DGeometry *g = slice3D(chart, 0)->geometry3D();
            at = QPointF(g->pieCenter.x() + 0.75 * g->rx * std::sin(a), g->pieCenter.y() - 0.75 * g->ry * std::cos(a));
        } else {
            const PieSliceGeometry *g = slice(chart, 0)->geometry();
            at = onCircle(slice(chart, 0)->pieCenter(), 0.75 * g->ellipse.radiusX(), k);
        }
        unpainted += image.pixelColor(at.toPoint()) == QColor(Qt::white);
        ChartHitInfo info;
        priv(chart)->rootItem->hitTest(at.toPoint(), &info, 0x200);
        if (info.kind != ChartHitInfo::HitDataPoint) {
            ++unhit;
            continue;
        }
        if (threeD) {
            QVERIFY(slice3D(chart, info.index2)->geometry3D()->drawn);
        } else {
            QVERIFY(slice(chart, info.index2)->geometry()->drawn);
        }
    }
    QCOMPARE(unpainted, 0);
    QCOMPARE(unhit, 0);
    // The wide slice draws itself, with its own angles.
    if (threeD) {
        const PieSlice3DGeometry *g = slice3D(chart, 5000)->geometry3D();
        QVERIFY(g->drawn);
        QCOMPARE(g->start, g->ownStart);
        QCOMPARE(g->end, g->ownEnd);
    } else {
        const PieSliceGeometry *g = slice(chart, 5000)->geometry();
        QVERIFY(g->drawn && !g->merged);
        QCOMPARE(g->drawSweep, g->sweep);
    }
}

void tst_ChartPie::ratioTwoBorders_data()
{
    QTest::addColumn<int>("kind"); // 0 pie, 1 doughnut, 2 3D pie, 3 3D doughnut
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("exploded"); // every tenth slice
    QTest::addColumn<int>("thickness");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("pie, wide slices") << 0 << 7 << false << 1 << 2.0;
    QTest::newRow("pie, thin slices") << 0 << 400 << false << 1 << 2.0;
    QTest::newRow("pie, exploded, border 2") << 0 << 30 << true << 2 << 2.0;
    QTest::newRow("doughnut, exploded") << 1 << 60 << true << 1 << 2.0;
    QTest::newRow("doughnut, ratio 1.5") << 1 << 25 << false << 1 << 1.5;
    QTest::newRow("3D pie") << 2 << 40 << false << 1 << 2.0;
    QTest::newRow("3D doughnut, exploded") << 3 << 50 << true << 1 << 2.0;
}

// On a screen of ratio 2 the slices' borders and the 3D faces' outlines are the stroker's outlines filled as the
// engine fills them: the picture is the one the painter's own strokes give, to the last bit.
void tst_ChartPie::ratioTwoBorders()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, exploded);
    QFETCH(int, thickness);
    QFETCH(qreal, ratio);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(420, 320);
    ChartPieSeries *series = pieSeriesOfKind(kind);
    for (int i = 0; i < count; ++i)
        series->add(1 + (i * 7) % 5, exploded && i % 10 == 0);
    if (auto *doughnut = qobject_cast<ChartDoughnutSeries2D *>(series))
        doughnut->setHolePercent(40);
    ChartPieSeriesPrivate::get(series)->border->setThickness(thickness);
    chart.appendSeries(series);
    auto render = [&] { return renderedChart(chart, QSizeF(420, 320), ratio); };
    const int before = vln_chartEngineFillsTaken();
    const QImage ours = render();
    QVERIFY(vln_chartEngineFillsTaken() - before >= count / 2);
    vln_setChartEngineFills(false);
    const QImage painted = render();
    vln_setChartEngineFills(true);
    const QString difference = pictureDifference(painted, ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPie::labelsOnlyWhereDrawn_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("texts");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Slices with no angle would put their labels over a neighbour's.
    QTest::newRow("flat, zero, negative, NaN") << false << QList<double> {1, 0, -1, nan, 2} << 2;
    QTest::newRow("3D, zero, negative, NaN") << true << QList<double> {1, 0, -1, nan, 2} << 2;
    // A thousand slices under a pixel each beside a wide one: one label per drawn run at most.
    QList<double> many(1000, 0.001);
    many.append(1000);
    QTest::newRow("flat, thin runs") << false << many << -1;
    QTest::newRow("3D, thin runs") << true << many << -1;
}

void tst_ChartPie::labelsOnlyWhereDrawn()
{
    QFETCH(bool, threeD);
    QFETCH(QList<double>, values);
    QFETCH(int, texts);
    Chart chart;
    chart.resize(500, 400);
    ChartPieSeries *series = threeD ? addPie3D(chart, values) : addPie(chart, values);
    series->label()->setVisible(true);
    (void)chart.grab();
    RecordingDevice device(QSize(500, 400));
    {
        QPainter painter(&device);
        pieViewItem(chart)->labelsItem()->paint(&painter);
    }
    int drawn = 0;
    for (int i = 0; i < values.size(); ++i) {
        if (threeD)
            drawn += slice3D(chart, i)->geometry3D() && slice3D(chart, i)->geometry3D()->drawn;
        else
            drawn += slice(chart, i)->geometry()->sweep > 0 && slice(chart, i)->geometry()->drawn;
    }
    const int painted = int(device.engine().ofKind(QStringLiteral("text")).size());
    if (texts >= 0)
        QCOMPARE(painted, texts);
    else
        QVERIFY(painted <= drawn && drawn < values.size() / 2);
}

void tst_ChartPie::crowdedCutsShared_data()
{
    QTest::addColumn<bool>("doughnut");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("explodeEvery"); // 0: none exploded
    QTest::addColumn<int>("shared");       // boundaries whose cut faces are left out

    // At this size rx is about 140 px: 300 equal slices are about 3 px wide at the rim, 40 about 22 px.
    QTest::newRow("pie, crowded") << false << QList<double>(300, 1.0) << 0 << 300;
    QTest::newRow("doughnut, crowded") << true << QList<double>(300, 1.0) << 0 << 300;
    // Every 10th exploded: the two boundaries of each of the 30 keep their faces, which show in the gaps.
    QTest::newRow("pie, every 10th exploded") << false << QList<double>(300, 1.0) << 10 << 240;
    QTest::newRow("doughnut, every 10th exploded") << true << QList<double>(300, 1.0) << 10 << 240;
    QTest::newRow("pie, wide slices") << false << QList<double>(40, 1.0) << 0 << 0;
    // 199 crowded slices and one of 120 degrees, which keeps the faces at both its ends.
    QList<double> oneWide(200, 1.0);
    oneWide[100] = 100;
    QTest::newRow("pie, one wide among crowded") << false << oneWide << 0 << 198;
}

void tst_ChartPie::crowdedCutsShared()
{
    QFETCH(bool, doughnut);
    QFETCH(QList<double>, values);
    QFETCH(int, explodeEvery);
    QFETCH(int, shared);
    auto render = [&](bool sharing, Chart &chart) {
        vln_setChartSharedCuts(sharing);
        chart.setBackgroundBrush(Qt::white);
        chart.resize(420, 320);
        ChartPieSeries *series = addPie3D(chart, values, doughnut);
        if (doughnut)
            static_cast<ChartDoughnutSeries3D *>(series)->setHolePercent(40);
        series->setExplodeRelativeSizePercent(10);
        for (int i = 0; explodeEvery > 0 && i < values.size(); i += explodeEvery)
            series->at(i)->setExploded(true);
        const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        vln_setChartSharedCuts(true);
        return image;
    };
    Chart plainChart, chart;
    const QImage plain = render(false, plainChart);
    const QImage image = render(true, chart);

    // A boundary's faces are left out on both sides or neither, never beside an exploded slice.
    int boundaries = 0;
    QList<QPolygonF> leftOut;
    const int n = int(values.size());
    for (int i = 0; i < n; ++i) {
        const PieSlice3DGeometry *a = slice3D(chart, i)->geometry3D(), *b = slice3D(chart, (i + 1) % n)->geometry3D();
        QVERIFY(a && b && a->drawn && !a->thin);
        QCOMPARE(a->sharedEnd, b->sharedStart);
        if (!a->sharedEnd)
            continue;
        QVERIFY(explodeEvery == 0 || (i % explodeEvery != 0 && (i + 1) % explodeEvery != 0));
        ++boundaries;
        // The face as the body drew it: from the centre (or the hole) to the rim and down the depth.
        const double hole = doughnut ? 0.4 : 0;
        const QPointF down(0, a->depth + 0.5);
        auto at = [&](double f) {
            return QPointF(a->center.x() + f * a->rx * std::sin(a->end), a->center.y() - f * a->ry * std::cos(a->end));
        };
        leftOut << QPolygonF({at(hole), at(1), at(1) + down, at(hole) + down});
    }
    QCOMPARE(boundaries, shared);
    // Only pixels the faces left out touched can differ from the plain drawing: their area, the smoothed edges
    // and the outline round it.
    int differing = 0, stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++differing;
            const QRectF pixel(x - 1.5, y - 1.5, 4, 4);
            bool touched = false;
            for (const QPolygonF &face : std::as_const(leftOut)) {
                if (face.boundingRect().intersects(pixel) && !face.intersected(QPolygonF(pixel)).isEmpty()) {
                    touched = true;
                    break;
                }
            }
            if (!touched && ++stray <= 5)
                qWarning("(%d,%d) differs outside the faces left out", x, y);
        }
    }
    QCOMPARE(stray, 0);
    QCOMPARE(differing > 0, shared > 0);
}

void tst_ChartPie::bandedFills_data()
{
    QTest::addColumn<int>("kind"); // flat pie, flat doughnut, 3D pie, 3D doughnut
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("banded"); // at ratio 1 the thin borders are drawn straight on, one fill held at a time

    // Decaying values: slices a few pixels wide at the rim, drawn one by one, then thin runs.
    QTest::newRow("decaying, ratio 2") << 0 << 0 << 3000 << 2.0 << 0 << true;
    QTest::newRow("decaying, ratio 1") << 0 << 0 << 3000 << 1.0 << 0 << false;
    QTest::newRow("decaying, ratio 1.5, turned") << 0 << 0 << 3000 << 1.5 << 37 << true;
    // Zeros and negatives between slices of 1..7.
    QTest::newRow("zeros, ratio 2") << 0 << 1 << 4000 << 2.0 << 0 << true;
    // Every seventh exploded: the slices' boxes and centres differ.
    QTest::newRow("exploded, ratio 2, turned") << 0 << 2 << 1500 << 2.0 << 100 << true;
    // Two slices wider than the fills take, drawn by the painter between queued ones.
    QTest::newRow("two wide among many, ratio 2") << 0 << 3 << 600 << 2.0 << 0 << true;
    QTest::newRow("doughnut, decaying, ratio 2") << 1 << 0 << 3000 << 2.0 << 0 << true;
    // The bodies' walls, cuts, tops and outlines, each face its own fill or stroke, and the depth pass over them.
    QTest::newRow("3D, decaying, ratio 2") << 2 << 0 << 3000 << 2.0 << 0 << true;
    QTest::newRow("3D, decaying, ratio 1") << 2 << 0 << 3000 << 1.0 << 0 << false;
    QTest::newRow("3D, zeros, ratio 2") << 2 << 1 << 4000 << 2.0 << 0 << true;
    QTest::newRow("3D, exploded, ratio 1.5, turned") << 2 << 2 << 1500 << 1.5 << 100 << true;
    QTest::newRow("3D, two wide among many, ratio 2") << 2 << 3 << 600 << 2.0 << 0 << true;
    QTest::newRow("3D doughnut, decaying, ratio 2") << 3 << 0 << 3000 << 2.0 << 0 << true;
    QTest::newRow("3D doughnut, exploded, ratio 2") << 3 << 2 << 1500 << 2.0 << 0 << true;
}

// The slices' fills held and blended by bands of rows on two threads give the picture the fills give one after
// another, to the last bit.
void tst_ChartPie::bandedFills()
{
    QFETCH(int, kind);
    QFETCH(int, shape);
    QFETCH(int, count);
    QFETCH(qreal, ratio);
    QFETCH(int, rotation);
    QFETCH(bool, banded);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(640, 400);
    ChartPieSeries *series = pieSeriesOfKind(kind);
    for (int i = 0; i < count; ++i) {
        const double v = shape == 0 ? std::pow(0.998, i) * 100
                : shape == 1        ? (i % 3 == 0     ? 0.0
                                         : i % 3 == 1 ? -5.0
                                                      : 1.0 + i % 7)
                : shape == 2        ? 1.0 + i % 13
                                    : (i == 10 || i == 300 ? 80.0 : 1.0);
        series->add(v, shape == 2 && i % 7 == 0);
    }
    series->setRotation(rotation);
    series->setExplodeRelativeSizePercent(10);
    series->label()->setVisible(false);
    chart.appendSeries(series);
    auto render = [&](bool queued, int *bands) {
        vln_setChartFillQueues(queued);
        const QImage image = renderedChart(chart, QSizeF(640, 400), ratio);
        vln_setChartFillQueues(true);
        *bands = vln_chartLastFillBands();
        return image;
    };
    int serialBands = 0, bands = 0;
    const QImage serial = render(false, &serialBands);
    const QImage queued = render(true, &bands);
    if (QThread::idealThreadCount() >= 2)
        QCOMPARE(bands, banded ? 2 : 1);
    int differing = 0;
    const int largest = largestDifference(serial, queued, &differing);
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    if (!banded || QThread::idealThreadCount() < 2)
        return;
    // Repaints split where the bands' times of the last paint say; wherever that is, the picture stays.
    const int first = vln_chartLastFillSplit();
    bool moved = false;
    for (int repaint = 0; repaint < 8 && !moved; ++repaint) {
        const QImage again = render(true, &bands);
        moved = vln_chartLastFillSplit() != first;
        QCOMPARE(largestDifference(serial, again, &differing), 0);
    }
    QVERIFY(moved);
}

void tst_ChartPie::heldFillsKeepOrder_data()
{
    QTest::addColumn<int>("between");
    QTest::addColumn<qreal>("ratio");

    // What is drawn over the first of two held slices and under the second.
    QTest::newRow("whole turn's border, stroked by the painter") << 0 << 2.0;
    QTest::newRow("wide slice, filled by the painter") << 1 << 2.0;
    QTest::newRow("wide slice, filled by the painter, ratio 1") << 1 << 1.0;
    QTest::newRow("declined coverage fill, then the painter's") << 2 << 2.0;
    QTest::newRow("declined engine fill, then the painter's") << 3 << 2.0;
    QTest::newRow("thin border drawn straight on, ratio 1") << 4 << 1.0;
    QTest::newRow("border filled by the engine fill, held too") << 4 << 2.0;
    // The ways a 3D body's faces and outlines take besides held fills.
    QTest::newRow("short polygon outline, stroked by the painter") << 5 << 2.0;
    QTest::newRow("polygon outline drawn straight on, ratio 1") << 5 << 1.0;
    QTest::newRow("small contour, filled by the painter") << 6 << 2.0;
    QTest::newRow("contour of a device pixel's pen, stroked by the painter") << 7 << 2.0;
    QTest::newRow("ellipse outline, stroked by the painter") << 8 << 2.0;
    QTest::newRow("ellipse outline drawn straight on, ratio 1") << 8 << 1.0;
    QTest::newRow("arc, stroked by the painter") << 9 << 2.0;
    QTest::newRow("whole 3D pie's top, filled by the painter") << 10 << 2.0;
}

// A drawing between two held fills lands between them: over the first, under the second, as without a queue.
void tst_ChartPie::heldFillsKeepOrder()
{
    QFETCH(int, between);
    QFETCH(qreal, ratio);
    ChartPainter *chartPainter = ChartPainter::painter();
    const QPointF c(100, 75);
    const double r = 60;
    const QRectF bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
    bool declined = true;
    auto draw = [&](bool queued, bool betweenFirst) {
        vln_setChartFillQueues(queued);
        QImage image((QSizeF(200, 150) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        auto drawBetween = [&] {
            const QPolygonF square(QRectF(c.x() + 20, c.y() - 30, 30, 40));
            QPainterPath evenOdd;
            evenOdd.setFillRule(Qt::OddEvenFill);
            evenOdd.addPolygon(square);
            switch (between) {
            case 0:
                chartPainter->drawBoundedPie(&p, c, r, r, 0, 360, 0, 0, Qt::blue, 1);
                break;
            case 1:
                chartPainter->fillGradientPie(&p, c, r, r, -30, 90, 0, 0, bounds, Qt::cyan, Qt::blue);
                break;
            case 2:
                // A thick square is no thin figure: the fill leaves it to the painter.
                declined = declined
                        && !vln_chartFillCoverage(&p, square.constData(), int(square.size()), Qt::WindingFill,
                                QBrush(Qt::blue), ChartCoverageTake::Thin);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::blue);
                p.drawPolygon(square);
                break;
            case 3:
                declined = declined && !vln_chartEngineFill(&p, evenOdd, Qt::blue);
                p.fillPath(evenOdd, Qt::blue);
                break;
            case 4:
                chartPainter->drawBoundedPie(&p, c, r, r, -5, 40, 0, 0, Qt::blue, 1);
                break;
            case 5:
                // Under the rows the engine's outline is taken for.
                chartPainter->drawPolygonOutline(
                        &p, {c + QPointF(20, -12), c + QPointF(55, -4), c + QPointF(50, 2)}, Qt::blue, 1);
                break;
            case 6: {
                ChartContour contour;
                contour.startPoint = c + QPointF(30, -20);
                contour.appendLine(c + QPointF(50, -20));
                contour.appendLine(c + QPointF(50, -2));
                chartPainter->fillContour(&p, &contour, QBrush(Qt::blue));
                break;
            }
            case 7: {
                QPainterPath curve(c + QPointF(10, -40));
                curve.cubicTo(c + QPointF(70, -30), c + QPointF(60, 10), c + QPointF(20, 5));
                vln_chartStrokeContourPath(&p, curve, Qt::blue, 0.5);
                break;
            }
            case 8:
                chartPainter->drawEllipseOutline(&p, c + QPointF(45, -10), 15, 12, Qt::blue, 1);
                break;
            case 9:
                chartPainter->drawArc(
                        &p, c + QPointF(25, -35), c + QPointF(25, 15), 30, 30, true, false, QBrush(Qt::blue), 1);
                break;
            default:
                ChartBodyPainter::drawPieSlice3D(&p, ChartEllipse::fromRect(bounds.adjusted(30, 30, -30, -30)), 10, 0,
                        360, QBrush(Qt::cyan), QBrush(Qt::blue), QBrush(Qt::black), 0, 0xFF);
                break;
            }
        };
        {
            ChartFillQueue queue(&p);
            if (betweenFirst)
                drawBetween();
            chartPainter->fillGradientPie(&p, c, r, r, 0, 20, 0, 0, bounds, Qt::yellow, Qt::red);
            if (!betweenFirst)
                drawBetween();
            chartPainter->fillGradientPie(&p, c, r, r, 10, 20, 0, 0, bounds, Qt::green, Qt::darkGreen);
        }
        p.end();
        vln_setChartFillQueues(true);
        return image;
    };
    const QImage serial = draw(false, false);
    // The fixture shows a swap: the drawing under the first slice gives another picture.
    QVERIFY(largestDifference(serial, draw(false, true)) > 0);
    const QImage queued = draw(true, false);
    QVERIFY(declined);
    int differing = 0;
    const int largest = largestDifference(serial, queued, &differing);
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPie::keptLabelTexts_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<int>("position");
    QTest::addColumn<qreal>("ratio");
    using L = ChartPieSeriesLabel;
    QTest::newRow("outside, ratio 2") << false << int(L::PieLabelOutside) << 2.0;
    QTest::newRow("outside, ratio 1") << false << int(L::PieLabelOutside) << 1.0;
    QTest::newRow("inside, ratio 1.5") << false << int(L::PieLabelInside) << 1.5;
    // Turned along the radius: the texts are drawn through a rotation.
    QTest::newRow("radial, ratio 2") << false << int(L::PieLabelRadial) << 2.0;
    QTest::newRow("3D outside, ratio 2") << true << int(L::PieLabelOutside) << 2.0;
    QTest::newRow("3D inside, ratio 1") << true << int(L::PieLabelInside) << 1.0;
}

// Slice labels drawn from the lines kept for their texts give the picture the painter's own text drawing gives,
// on the first paint and on a repaint from what was kept.
void tst_ChartPie::keptLabelTexts()
{
    QFETCH(bool, threeD);
    QFETCH(int, position);
    QFETCH(qreal, ratio);
    Chart chart;
    chart.setBackgroundBrush(Qt::white);
    chart.resize(640, 400);
    ChartPieSeries *series = threeD ? static_cast<ChartPieSeries *>(new ChartPieSeries3D) : new ChartPieSeries2D;
    // Decaying and repeating values: many labels of a few texts, some of their own.
    for (int i = 0; i < 120; ++i)
        series->add(i % 3 == 0 ? 1.0 + i % 7 : std::pow(0.97, i) * 100);
    series->label()->setPosition(ChartPieSeriesLabel::PieLabelPosition(position));
    series->label()->setVisible(true);
    chart.appendSeries(series);
    auto render = [&](bool kept) {
        vln_setChartTextLayoutCache(kept);
        const QImage image = renderedChart(chart, QSizeF(640, 400), ratio);
        vln_setChartTextLayoutCache(true);
        return image;
    };
    const QImage painted = render(false);
    for (int round = 0; round < 2; ++round) {
        int differing = 0;
        const int largest = largestDifference(painted, render(true), &differing);
        QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    }
}

void tst_ChartPie::writtenConnectors_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("lineColor");
    // The crowded pies of 10,000 slices the labels are timed on, each connector in its slice's shade or all in
    // one colour; a ratio of 1.5 gives a pen between pixels.
    const QColor own;
    QTest::newRow("decaying, ratio 2") << false << 0 << 2.0 << own;
    QTest::newRow("zeros, ratio 2") << false << 1 << 2.0 << own;
    QTest::newRow("decaying, ratio 1.5, one colour") << false << 0 << 1.5 << QColor(40, 90, 160);
    QTest::newRow("3D decaying, ratio 2") << true << 0 << 2.0 << own;
    QTest::newRow("3D zeros, ratio 2") << true << 1 << 2.0 << own;
    QTest::newRow("3D zeros, ratio 3, one colour") << true << 1 << 3.0 << QColor(152, 173, 229);
}

// Label connectors written straight into the image come out as the painter's own lines, each blended in its
// turn among the boxes, texts and borders of the labels around it.
void tst_ChartPie::writtenConnectors()
{
    QFETCH(bool, threeD);
    QFETCH(int, shape);
    QFETCH(qreal, ratio);
    QFETCH(QColor, lineColor);
    Chart chart;
    const QSizeF size(1600, 900);
    chart.resize(size.toSize());
    ChartPieSeries *series = threeD ? static_cast<ChartPieSeries *>(new ChartPieSeries3D) : new ChartPieSeries2D;
    for (int i = 0; i < 10000; ++i)
        series->add(shape == 0 ? std::pow(0.999, i) * 1000 : i % 3 == 0 ? 0.0 : i % 3 == 1 ? -5.0 : 1.0 + i % 7);
    series->label()->setVisible(true);
    if (lineColor.isValid())
        series->label()->setLineColor(lineColor);
    chart.appendSeries(series);
    ChartWideLine::setEnabled(false);
    const QImage painted = renderedChart(chart, size, ratio);
    ChartWideLine::setEnabled(true);
    const int before = vln_chartSmoothLinesWritten();
    const QImage written = renderedChart(chart, size, ratio);
    // Hundreds of labels, each with its connector.
    QVERIFY(vln_chartSmoothLinesWritten() - before > 300);
    int differing = 0;
    const int largest = largestDifference(painted, written, &differing);
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPie::thinRunsBeside_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("beside");
    // Runs of slices under a pixel between wide ones (zeros), after a few wide ones (decaying), all thin (equal).
    // An image of ratio 1 is too small to be drawn on beside.
    QTest::newRow("pie, zeros, ratio 2, labels") << 0 << 1 << 2.0 << true << true;
    QTest::newRow("pie, decaying, ratio 1") << 0 << 0 << 1.0 << false << false;
    QTest::newRow("doughnut, equal, ratio 1.5") << 1 << 2 << 1.5 << false << true;
    QTest::newRow("3D pie, zeros, ratio 2, labels") << 2 << 1 << 2.0 << true << true;
    QTest::newRow("3D pie, decaying, ratio 1.5") << 2 << 0 << 1.5 << false << true;
    QTest::newRow("3D doughnut, equal, ratio 2") << 3 << 2 << 2.0 << false << true;
}

// Runs of thin slices filled by another thread, beside the slices this one holds, come out as filled here: each
// run before every slice over it.
void tst_ChartPie::thinRunsBeside()
{
    QFETCH(int, kind);
    QFETCH(int, shape);
    QFETCH(qreal, ratio);
    QFETCH(bool, labels);
    QFETCH(bool, beside);
    if (QThread::idealThreadCount() < 2)
        QSKIP("One thread: the queue that draws beside is never open.");
    Chart chart;
    const QSizeF size(1600, 900);
    chart.resize(size.toSize());
    ChartPieSeries *series = pieSeriesOfKind(kind);
    for (int i = 0; i < 10000; ++i)
        series->add(shape == 0 ? std::pow(0.999, i) * 1000 : shape == 1 ? (i % 3 == 0 ? 0.0 : i % 3 == 1 ? -5.0 : 1.0 + i % 7) : 1.0);
    series->label()->setVisible(labels);
    chart.appendSeries(series);
    vln_setChartDrawingBeside(false);
    const QImage painted = renderedChart(chart, size, ratio);
    vln_setChartDrawingBeside(true);
    for (int round = 0; round < 2; ++round) {
        const int before = vln_chartDrawingsBeside();
        const QImage drawn = renderedChart(chart, size, ratio);
        QCOMPARE(vln_chartDrawingsBeside() - before, beside ? 1 : 0);
        int differing = 0;
        const int largest = largestDifference(painted, drawn, &differing);
        QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    }
}

QTEST_MAIN(tst_ChartPie)
#include "tst_chartpie.moc"
