#include "ChartTestSupport.h"
#include "chart/Chart_p.h"
#include "title/ChartTextPainter_p.h"
#include "polar/ChartPolarSeries2D_p.h"
#include "polar/ChartPolarView2D_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "painter/ChartStrokeCoverage_p.h"
#include "painter/ChartThinStroke_p.h"
#include "painter/ChartWideBorder_p.h"
#include "painter/ChartWideLine_p.h"

#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <VorlinChart/ChartAxisConstantLine.h>
#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartFillDrawHelper.h>
#include <VorlinChart/ChartLineDrawHelper.h>
#include <VorlinChart/ChartView2D.h>
#include <VorlinChart/ChartViewForm.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <VorlinChart/ChartPolarView2D.h>
#include <VorlinChart/ChartTitle.h>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

ChartPolarViewItem *polarItem(Chart &chart)
{
    return qobject_cast<ChartPolarViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
}

ChartPolarViewSeriesItem *seriesItem(Chart &chart, int index = 0)
{
    return qobject_cast<ChartPolarViewSeriesItem *>(polarItem(chart)->seriesItem()->at(index));
}

ChartPolarView2D *polarView(Chart &chart)
{
    return qobject_cast<ChartPolarView2D *>(chart.views().first());
}

// A series over the categories "A", "B", ... with the given values; its labels hidden.
template<class Series>
Series *addCategories(Chart &chart, const QList<double> &values)
{
    auto *series = new Series;
    for (int i = 0; i < values.size(); ++i)
        series->addAxisPointY(values.at(i), QString(QChar('A' + i)));
    series->label()->setVisible(false);
    chart.appendSeries(series);
    return series;
}

// A series with numerical arguments.
template<class Series>
Series *addNumbers(Chart &chart, const QList<QPointF> &points)
{
    auto *series = new Series;
    series->setXScaleType(ChartSeries2D::Numerical);
    for (const QPointF &p : points)
        series->addXY(p.x(), p.y());
    series->label()->setVisible(false);
    chart.appendSeries(series);
    return series;
}

// A line over numbers (the values as arguments, all at 1) or over categories (the values as values).
void addLine(Chart &chart, bool numbers, const QList<double> &values)
{
    if (!numbers) {
        addCategories<ChartPolarLineSeries2D>(chart, values);
        return;
    }
    QList<QPointF> points;
    for (double v : values)
        points.append(QPointF(v, 1));
    addNumbers<ChartPolarLineSeries2D>(chart, points);
}

double degreesOf(double radians)
{
    return radians * 180.0 / M_PI;
}

// The point on the plot circle at a distance and an angle (degrees, counter-clockwise from 3 o'clock).
QPointF polar(const QPointF &center, double distance, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return QPointF(center.x() + distance * std::cos(a), center.y() - distance * std::sin(a));
}

bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

// What a paint call handed to the paint engine.
struct Recorded
{
    QList<RecordingEngine::Op> ops;

    QList<RecordingEngine::Op> ofKind(const QString &kind) const
    {
        QList<RecordingEngine::Op> result;
        for (const RecordingEngine::Op &op : ops) {
            if (op.kind == kind)
                result.append(op);
        }
        return result;
    }
    // The primitives of a kind stroked with a pen of the colour.
    QList<RecordingEngine::Op> withPen(const QString &kind, const QColor &color) const
    {
        QList<RecordingEngine::Op> result;
        for (const RecordingEngine::Op &op : ops) {
            if (op.kind == kind && op.pen.style() != Qt::NoPen && op.pen.color() == color)
                result.append(op);
        }
        return result;
    }
};

template<typename Paint>
Recorded record(const QSize &size, Paint paint)
{
    RecordingDevice device(size);
    {
        QPainter painter(&device);
        paint(&painter);
    }
    return Recorded {device.engine().ops};
}

// Restores the short cuts of the polar paint paths when a test ends, also when it fails.
struct FastPathGuard
{
    ~FastPathGuard() { ChartPolarViewSeriesItem::setFastPaths(ChartPolarViewSeriesItem::AllFastPaths); }
};

QImage renderWith(Chart &chart, int fastPaths, qreal ratio = 1)
{
    ChartPolarViewSeriesItem::setFastPaths(fastPaths);
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter);
    return image;
}


// Arguments in order, values a slow wave with a small tooth: the winding line of the tests in order; with a
// gap, ten values from there on are NaN.
QList<QPointF> windingPoints(int count, int gap = -1)
{
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool missing = gap >= 0 && gap <= i && i < gap + 10;
        points.append(QPointF(i, missing ? qQNaN() : 50 + 40 * std::sin(i * 0.003) + (i % 7)));
    }
    return points;
}

} // namespace

class tst_ChartPolar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void sideMargins_data();
    void sideMargins();
    void transparency_data();
    void transparency();
    void angles_data();
    void angles();
    void sineAndCosine_data();
    void sineAndCosine();
    void roundTrips();
    void hugeValues_data();
    void hugeValues();
    void ticks_data();
    void ticks();
    void unusableFixedSpacing_data();
    void unusableFixedSpacing();
    void circleLayout_data();
    void circleLayout();
    void labelMargins_data();
    void labelMargins();
    void labelOverflowNarrowsSecondPass_data();
    void labelOverflowNarrowsSecondPass();
    void labelsKeepClearOfAxisLabels_data();
    void labelsKeepClearOfAxisLabels();
    void axisLabelsReadOverSeries_data();
    void axisLabelsReadOverSeries();
    void startAngleAtNextPaint();
    void lineAndArea();
    void splineRuns();
    void polygonType();
    void interlacing();
    void axisMarks_data();
    void axisMarks();
    void constantLines();
    void hitTests_data();
    void hitTests();
    void legendGlyphs();
    void seriesLabels();
    void pixels_data();
    void pixels();
    void deletedPartsAreForgotten();
    void markerImagesKeepPicture_data();
    void markerImagesKeepPicture();
    void hiddenMarkersKeepPicture_data();
    void hiddenMarkersKeepPicture();
    void markerAtlasAtOnceKeepsPicture_data();
    void markerAtlasAtOnceKeepsPicture();
    void paintedCirclesKeepPicture_data();
    void paintedCirclesKeepPicture();
    void giantMarkersKeepPicture_data();
    void giantMarkersKeepPicture();
    void wholePixelMarkersKeepPicture_data();
    void wholePixelMarkersKeepPicture();
    void wholePixelMarkersAreHit();
    void circleMarkerMasksHoldPaint_data();
    void circleMarkerMasksHoldPaint();
    void crowdedSpokesKeepPicture_data();
    void crowdedSpokesKeepPicture();
    void areaOutOfOrderAroundCentre_data();
    void areaOutOfOrderAroundCentre();
    void labelsTogetherKeepPicture_data();
    void crowdedAreaInWindow();
    void gatheredLineKeepsPicture_data();
    void gatheredLineKeepsPicture();
    void windingLineKeepsPicture_data();
    void windingLineKeepsPicture();
    void inOrderLineKeepsPictureOverEdits_data();
    void inOrderLineKeepsPictureOverEdits();
    void inOrderCurveReducedAgainOverEdits_data();
    void inOrderCurveReducedAgainOverEdits();
    void inOrderOutlineReducedAgainOverEdits_data();
    void inOrderOutlineReducedAgainOverEdits();
    void spokeRunsKeepTheirExtremes_data();
    void spokeRunsKeepTheirExtremes();
    void labelsTogetherKeepPicture();
    void labelsTogetherFollowChanges_data();
    void labelsTogetherFollowChanges();
    void labelsPlacedOnceKeepPicture_data();
    void labelMarginsOfLargeSeries_data();
    void labelMarginsOfLargeSeries();
    void labelsPlacedOnceKeepPicture();
    void labelsInHalvesKeepPicture_data();
    void labelsInHalvesKeepPicture();
    void labelsMovedApartBesideSeriesKeepPicture_data();
    void labelsMovedApartBesideSeriesKeepPicture();
    void markersPlacedAheadKeepPicture_data();
    void markersPlacedAheadKeepPicture();
    void markersWalkedAheadKeepPicture_data();
    void markersWalkedAheadKeepPicture();
    void bisectedHitsAnswerAlike_data();
    void bisectedHitsAnswerAlike();
    void pointItemsMadeOnDemand();
    void keptPlacesFollowChanges_data();
    void keptPlacesFollowChanges();
    void editedValuesGatheredAgain_data();
    void editedValuesGatheredAgain();
    void editsAfterPaintShow_data();
    void editsAfterPaintShow();
    void editedAreaWideBorderRows_data();
    void editedAreaWideBorderRows();
    void movedBorderLaidAgain_data();
    void movedBorderLaidAgain();
    void thinBorderMovedLaysAsFresh_data();
    void thinBorderMovedLaysAsFresh();
    void keptFillFollowsChanges_data();
    void keptFillFollowsChanges();
    void keptLayersFollowChanges_data();
    void keptLayersFollowChanges();
    void keptLayersOnlyOnPlainPainters_data();
    void keptLayersOnlyOnPlainPainters();
    void keptLayersUnderChangingPixels();
    void keptLayersOnAnyPixels_data();
    void keptLayersOnAnyPixels();
    void crowdedSplineStaysNearCurve_data();
    void crowdedSplineStaysNearCurve();
    void crowdedSplineHidesShortPieces_data();
    void crowdedSplineHidesShortPieces();
    void crowdedSplineInOrderHugeValues_data();
    void crowdedSplineInOrderHugeValues();
    void cutShortOutlineKeepsPicture_data();
    void cutShortOutlineKeepsPicture();
    void editedOutlineFollowedAgain_data();
    void editedOutlineFollowedAgain();
    void wideBorderOutlineOverEdits_data();
    void wideBorderOutlineOverEdits();
    void floatOutlineKeepsPicture_data();
    void floatOutlineKeepsPicture();
    void packedOutlineKeepsPicture_data();
    void packedOutlineKeepsPicture();
    void pointsLeftOutOfOutline_data();
    void pointsLeftOutOfOutline();
    void valuesBelowLogarithmicRange_data();
    void valuesBelowLogarithmicRange();
};

void tst_ChartPolar::defaults()
{
    ChartPolarView2D view;
    QCOMPARE(view.type(), ChartPolarView2D::Circle);
    QCOMPARE(view.startAngle(), 0);
    ChartPolarAxisX *x = view.axisX();
    ChartPolarAxisY *y = view.axisY();
    QCOMPARE(x->minorCount(), 4);
    QCOMPARE(y->minorCount(), 2);
    QVERIFY(x->isInterlaced());
    QVERIFY(!y->isInterlaced());
    QVERIFY(!x->sideMargins());
    QVERIFY(y->sideMargins());
    QVERIFY(!x->showZeroLevel());
    QVERIFY(y->showZeroLevel());
    QVERIFY(!x->isVertical() && !x->isValuesAxis());
    QVERIFY(y->isVertical() && y->isValuesAxis());
    QCOMPARE(view.form()->fill()->fillStyle(), int(Qt::NoBrush));

    ChartPolarLineSeries2D line;
    QCOMPARE(line.lineHelper()->thickness(), 2);
    QVERIFY(line.label());
    QCOMPARE(line.label()->angle(), 45);
    line.setMarkerType(ChartMarker::MarkerDiamond);
    QCOMPARE(line.markerType(), ChartMarker::MarkerDiamond);
    ChartPolarSplineAreaSeries2D area;
    QCOMPARE(area.transparency(), 135);
    QCOMPARE(area.fillHelper()->fillStyle(), int(Qt::LinearGradientPattern));
    QVERIFY(area.border()->isVisible());

    // A polar series asks for a polar view, and only fits one.
    Chart chart;
    auto *series = new ChartPolarPointSeries2D;
    chart.appendSeries(series);
    QVERIFY(qobject_cast<ChartPolarView2D *>(series->view()));
    ChartView2D cartesian;
    ChartPolarPointSeries2D rejected;
    QVERIFY(!cartesian.appendSeries(&rejected));
    QVERIFY(!rejected.view());
}

void tst_ChartPolar::sideMargins_data()
{
    QTest::addColumn<bool>("angular");
    QTest::addColumn<int>("scaleType");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expected");
    QTest::newRow("angular numbers") << true << 1 << 0.0 << 30.0 << 2.0;
    QTest::newRow("angular categories") << true << 0 << 0.0 << 30.0 << 0.5;
    QTest::newRow("radial positive") << false << 1 << 2.0 << 40.0 << 4.0;
    QTest::newRow("radial negative") << false << 1 << -40.0 << -2.0 << 4.0;
    QTest::newRow("radial across zero") << false << 1 << -10.0 << 30.0 << 4.0;
    QTest::newRow("radial dates") << false << 2 << 0.0 << 30.0 << 0.5;
}

void tst_ChartPolar::sideMargins()
{
    QFETCH(bool, angular);
    QFETCH(int, scaleType);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expected);
    Chart chart;
    chart.resize(300, 300);
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, {{0, 1}, {1, 2}});
    if (angular)
        series->setXScaleType(ChartSeries2D::ScaleType(scaleType));
    else
        series->setYScaleType(ChartSeries2D::ScaleType(scaleType));
    (void)chart.grab(); // the axes take their scale from their series
    ChartAxis *axis = angular ? static_cast<ChartAxis *>(polarView(chart)->axisX()) : polarView(chart)->axisY();
    QCOMPARE(axis->scaleType(), scaleType);
    QCOMPARE(axis->calcSideMarginsValue(min, max), expected);
}

void tst_ChartPolar::transparency_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("inside") << 50 << 50;
    QTest::newRow("opaque") << 255 << 255;
    QTest::newRow("above") << 300 << 255;
    QTest::newRow("below") << -5 << 0;
}

void tst_ChartPolar::transparency()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    Chart chart;
    chart.resize(300, 300);
    auto *area = addCategories<ChartPolarAreaSeries2D>(chart, {1, 2, 3});
    area->setColor(QColor(10, 120, 200));
    (void)chart.grab();
    QCOMPARE(priv(chart)->updateState, 0);
    area->setTransparency(value);
    QCOMPARE(area->transparency(), stored);
    QCOMPARE(priv(chart)->updateState, 1); // rebuild requested
    (void)chart.grab();

    // Both fill colours carry the alpha.
    const Recorded device = record(chart.size(), [&](QPainter *painter) { seriesItem(chart)->paint(painter); });
    const QList<RecordingEngine::Op> polygons = device.ofKind(QStringLiteral("polygon"));
    QVERIFY(!polygons.isEmpty());
    const QGradient *gradient = polygons.first().brush.gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->stops().first().second.alpha(), stored);
    QCOMPARE(gradient->stops().last().second.alpha(), stored);

    // The same value again changes nothing and asks for nothing.
    area->setTransparency(value);
    QCOMPARE(priv(chart)->updateState, 0);
}

void tst_ChartPolar::angles_data()
{
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<double>("argument");
    QTest::addColumn<double>("degrees"); // counter-clockwise from 3 o'clock
    QTest::addColumn<double>("rangeEnd");
    // Five categories: one spoke every 72 degrees, the first at 12 o'clock, growing clockwise.
    QTest::newRow("category 0") << false << 0 << 0.0 << 90.0 << 5.0;
    QTest::newRow("category 1") << false << 0 << 1.0 << 18.0 << 5.0;
    QTest::newRow("category 4") << false << 0 << 4.0 << 162.0 << 5.0;
    QTest::newRow("turned, category 0") << false << 90 << 0.0 << 0.0 << 5.0;
    QTest::newRow("turned, category 1") << false << 90 << 1.0 << 288.0 << 5.0;
    // 0 to 360 in steps of 45 ends the turn at 405: the value 360 is 320 degrees clockwise from the top.
    QTest::newRow("number 0") << true << 0 << 0.0 << 90.0 << 405.0;
    QTest::newRow("number 45") << true << 0 << 45.0 << 50.0 << 405.0;
    QTest::newRow("number 360") << true << 0 << 360.0 << 130.0 << 405.0;
    QTest::newRow("number 360 turned back") << true << -30 << 360.0 << 160.0 << 405.0;
}

void tst_ChartPolar::angles()
{
    QFETCH(bool, numbers);
    QFETCH(int, startAngle);
    QFETCH(double, argument);
    QFETCH(double, degrees);
    QFETCH(double, rangeEnd);
    Chart chart;
    chart.resize(400, 400);
    addLine(chart, numbers,
            numbers ? QList<double> {0, 45, 90, 135, 180, 225, 270, 315, 360} : QList<double> {1, 2, 3, 4, 5});
    if (numbers) {
        polarView(chart)->axisX()->setGridSpacingAuto(false);
        polarView(chart)->axisX()->setGridSpacing(45);
    }
    polarView(chart)->setStartAngle(startAngle);
    (void)chart.grab();
    ChartPolarAxisXItem *x = polarItem(chart)->axisXItem();
    QCOMPARE(x->rangeStart(), 0.0);
    QCOMPARE(x->rangeEnd(), rangeEnd);
    const double a = x->angleOf(argument);
    QVERIFY(a >= 0 && a < 2 * M_PI);
    QVERIFY2(std::fabs(degreesOf(a) - degrees) < 1e-9, qPrintable(QString::number(degreesOf(a))));
}

void tst_ChartPolar::sineAndCosine_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("steps");
    QTest::newRow("a turn") << 0.0 << 2 * M_PI << 1000003;
    // Beside each quarter, where the quarter taken off and the series meet.
    for (int q = 0; q <= 4; ++q)
        QTest::addRow("quarter %d", q) << q * M_PI_2 - 1e-6 << q * M_PI_2 + 1e-6 << 20001;
    QTest::newRow("backwards and a few turns") << -30.0 << 30.0 << 200003;
    QTest::newRow("far out, the library's") << 1e5 << 1e9 << 1001;
}

void tst_ChartPolar::sineAndCosine()
{
    // Within a unit in the last place of the library's own, anywhere: a point is placed off by far less than
    // any rounding a picture makes.
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, steps);
    double worst = 0;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + (to - from) * i / steps;
        double s = 0, c = 0;
        ChartPolarViewItem::sineAndCosine(x, &s, &c);
        worst = qMax(worst, qMax(std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))));
    }
    QVERIFY2(worst <= 4.5e-16, qPrintable(QString::number(worst)));
    double s = 0, c = 0;
    ChartPolarViewItem::sineAndCosine(qQNaN(), &s, &c);
    QVERIFY(std::isnan(s) && std::isnan(c));
    ChartPolarViewItem::sineAndCosine(qInf(), &s, &c);
    QVERIFY(std::isnan(s) && std::isnan(c));
}

// Values and arguments in the upper decades of the doubles: the radial axis keeps a finite range and labelled
// circles, and each point lies at its distance and angle (worked here in long double, whose range holds the widths
// that overflow a double).
void tst_ChartPolar::hugeValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("argument");
    QTest::addColumn<double>("max");
    QTest::newRow("1e308") << 1e308 << 2.0 << 1.1e308;
    // The margin max / 10 would pass the largest double.
    QTest::newRow("1.7e308") << 1.7e308 << 2.0 << DBL_MAX;
    QTest::newRow("largest") << DBL_MAX << 2.0 << DBL_MAX;
    QTest::newRow("argument -1.7e308") << 4.0 << -1.7e308 << 8.8;
    QTest::newRow("argument lowest") << 4.0 << -DBL_MAX << 8.8;
    QTest::newRow("argument largest") << 4.0 << DBL_MAX << 8.8;
}

void tst_ChartPolar::hugeValues()
{
    QFETCH(double, value);
    QFETCH(double, argument);
    QFETCH(double, max);
    Chart chart;
    chart.resize(400, 400);
    const QList<QPointF> points = {{0, 3}, {1, 5}, {argument, value}, {3, 8}};
    addNumbers<ChartPolarLineSeries2D>(chart, points);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    ChartAxis *axisY = polarView(chart)->axisY();
    QCOMPARE(axisY->minValue(), 0.0);
    QCOMPARE(axisY->maxValue(), max);
    ChartPolarAxisYItem *y = item->axisYItem();
    QVERIFY(y->ticks().size() >= 2);
    for (const Chart2DViewAxisItem::Tick &tick : y->ticks())
        QVERIFY(!tick.text.isEmpty() && tick.value >= 0 && tick.value <= max);
    ChartPolarAxisXItem *x = item->axisXItem();
    QVERIFY(std::isfinite(x->rangeStart()) && std::isfinite(x->rangeEnd()));
    QVERIFY(!x->ticks().isEmpty());

    const int radius = item->radius();
    QVERIFY(radius > 20);
    const QPointF c(item->center());
    const long double turn = (long double)x->rangeEnd() - x->rangeStart();
    for (int i = 0; i < points.size(); ++i) {
        const QPointF p = item->pointOf(points.at(i).x(), points.at(i).y());
        const long double distance = points.at(i).y() / (long double)max * radius;
        QVERIFY2(std::fabs(std::hypot(p.x() - c.x(), p.y() - c.y()) - distance) < 1e-6,
                qPrintable(QStringLiteral("%1: %2, %3").arg(i).arg(p.x()).arg(p.y())));
        if (distance < 1)
            continue;
        const double expected = double(90 - 360 * ((points.at(i).x() - x->rangeStart()) / turn));
        const double back = degreesOf(std::atan2(c.y() - p.y(), p.x() - c.x()));
        QVERIFY2(std::fabs(std::remainder(back - expected, 360.0)) < 1e-6, qPrintable(QString::number(back)));
    }
}

void tst_ChartPolar::roundTrips()
{
    Chart chart;
    chart.resize(400, 400);
    auto *series = addCategories<ChartPolarPointSeries2D>(chart, {3, 5, 8, 2, 6});
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    ChartPolarAxisYItem *y = item->axisYItem();
    const int radius = item->radius();
    QVERIFY(radius > 50);
    // Values from 2 to 8 with the zero level shown: 0 to 8 + 8/10.
    QCOMPARE(polarView(chart)->axisY()->minValue(), 0.0);
    QCOMPARE(polarView(chart)->axisY()->maxValue(), 8.8);
    QCOMPARE(y->distanceOf(0), 0.0);
    QCOMPARE(y->distanceOf(8.8), double(radius));
    QCOMPARE(y->distanceOf(4.4), radius / 2.0);

    const QPointF c(item->center());
    for (int i = 0; i < series->count(); ++i) {
        const double value = series->at(i)->valueY();
        const QPointF p = item->pointOf(i, value);
        // Back from the pixel: the distance and the angle of the spoke.
        const double d = std::hypot(p.x() - c.x(), p.y() - c.y());
        QVERIFY(std::fabs(d - value / 8.8 * radius) < 1e-9);
        const double expected = 90.0 - 72.0 * i;
        const double back = degreesOf(std::atan2(c.y() - p.y(), p.x() - c.x()));
        QVERIFY2(std::fabs(std::remainder(back - expected, 360.0)) < 1e-9, qPrintable(QString::number(back)));
        // The point item stands where pointOf puts it.
        auto *point = static_cast<ChartPolarPointSeriesPointItem *>(seriesItem(chart)->pointsItem()->at(i));
        QVERIFY(near(point->position(), p));
    }
    // A reversed radial axis runs from the rim inwards.
    polarView(chart)->axisY()->setReversed(true);
    (void)chart.grab();
    QCOMPARE(polarItem(chart)->axisYItem()->distanceOf(0), double(polarItem(chart)->radius()));
    QCOMPARE(polarItem(chart)->axisYItem()->distanceOf(8.8), 0.0);
}

void tst_ChartPolar::ticks_data()
{
    QTest::addColumn<bool>("angular");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("minorCount");
    QTest::addColumn<double>("firstMinor");
    QTest::addColumn<double>("lastMinor");

    // 0 to 360 by 45: the turn ends at 405; four minors per interval, none before the first tick.
    QTest::newRow("angular numbers") << true << true << QList<double> {0, 90, 180, 270, 360} << 45.0
                                     << QList<double> {0, 45, 90, 135, 180, 225, 270, 315, 360} << QStringList() << 36
                                     << 9.0 << 396.0;
    // Five categories: a tick each, the minors of the last interval run up to the end of the turn.
    QTest::newRow("angular categories") << true << false << QList<double> {1, 2, 3, 4, 5} << 0.0
                                        << QList<double> {0, 1, 2, 3, 4} << QStringList {"A", "B", "C", "D", "E"} << 20
                                        << 0.2 << 4.8;
    // Values 4 and 10 give 0 to 11; a tick every 2 and two minors between, up to 11.
    QTest::newRow("radial") << false << false << QList<double> {4, 10} << 2.0 << QList<double> {0, 2, 4, 6, 8, 10}
                            << QStringList {"0", "2", "4", "6", "8", "10"} << 11 << 2.0 / 3 << 32.0 / 3;
}

void tst_ChartPolar::ticks()
{
    QFETCH(bool, angular);
    QFETCH(bool, numbers);
    QFETCH(QList<double>, values);
    QFETCH(double, spacing);
    QFETCH(QList<double>, ticks);
    QFETCH(QStringList, texts);
    QFETCH(int, minorCount);
    QFETCH(double, firstMinor);
    QFETCH(double, lastMinor);
    Chart chart;
    chart.resize(500, 500);
    addLine(chart, numbers, values);
    ChartAxis *axis = angular ? static_cast<ChartAxis *>(polarView(chart)->axisX()) : polarView(chart)->axisY();
    if (spacing > 0) {
        axis->setGridSpacingAuto(false);
        axis->setGridSpacing(spacing);
    }
    (void)chart.grab();
    QList<double> actual;
    QStringList actualTexts;
    QList<double> minors;
    if (angular) {
        for (const ChartPolarAngularTick &tick : polarItem(chart)->axisXItem()->ticks()) {
            actual.append(tick.value);
            actualTexts.append(tick.text);
        }
        minors = polarItem(chart)->axisXItem()->minorTicks();
    } else {
        for (const Chart2DViewAxisItem::Tick &tick : polarItem(chart)->axisYItem()->ticks()) {
            actual.append(tick.value);
            actualTexts.append(tick.text);
        }
        minors = polarItem(chart)->axisYItem()->minorTicks();
    }
    QCOMPARE(actual, ticks);
    if (!texts.isEmpty())
        QCOMPARE(actualTexts, texts);
    QCOMPARE(minors.size(), minorCount);
    QVERIFY(std::fabs(minors.first() - firstMinor) < 1e-9);
    QVERIFY(std::fabs(minors.last() - lastMinor) < 1e-9);
}

void tst_ChartPolar::unusableFixedSpacing_data()
{
    QTest::addColumn<bool>("angular");
    QTest::addColumn<double>("spacing");
    QTest::newRow("angular zero") << true << 0.0;
    QTest::newRow("angular negative") << true << -45.0;
    QTest::newRow("angular finer than a pixel") << true << 1e-6;
    QTest::newRow("angular not a number") << true << qQNaN();
    QTest::newRow("radial zero") << false << 0.0;
    QTest::newRow("radial negative") << false << -2.0;
    QTest::newRow("radial finer than a pixel") << false << 1e-7;
}

void tst_ChartPolar::unusableFixedSpacing()
{
    QFETCH(bool, angular);
    QFETCH(double, spacing);
    auto build = [](Chart &chart) {
        chart.resize(400, 400);
        QList<QPointF> points;
        for (int x = 0; x < 360; x += 30)
            points.append(QPointF(x, x / 10.0));
        addNumbers<ChartPolarLineSeries2D>(chart, points);
    };
    Chart automatic;
    build(automatic);
    (void)automatic.grab();
    auto stepOf = [angular](Chart &chart) {
        ChartPolarViewItem *item = polarItem(chart);
        return angular ? item->axisXItem()->tickStep() : item->axisYItem()->tickStep();
    };
    const double automaticStep = stepOf(automatic);
    QVERIFY(automaticStep > 0);

    Chart chart;
    build(chart);
    ChartAxis *axis = angular ? static_cast<ChartAxis *>(polarView(chart)->axisX()) : polarView(chart)->axisY();
    axis->setGridSpacingAuto(false);
    axis->setGridSpacing(spacing);
    (void)chart.grab(); // must return: no endless tick loop
    QCOMPARE(stepOf(chart), automaticStep);
    const int ticks = angular ? int(polarItem(chart)->axisXItem()->ticks().size())
                              : int(polarItem(chart)->axisYItem()->ticks().size());
    QVERIFY(ticks > 1 && ticks < 100);
    // The application's setting is kept.
    if (std::isnan(spacing))
        QVERIFY(std::isnan(axis->gridSpacing()));
    else
        QCOMPARE(axis->gridSpacing(), spacing);
}

void tst_ChartPolar::circleLayout_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("center");
    QTest::addColumn<int>("radius");
    // Without overflowing labels: the rectangle's centre, radius trunc((min(W, H) - 20) / 2) - 10.
    QTest::newRow("wide") << QRect(0, 0, 401, 301) << QPoint(200, 150) << 130;
    QTest::newRow("tall") << QRect(0, 0, 300, 500) << QPoint(149, 249) << 130;
    QTest::newRow("offset") << QRect(50, 20, 200, 200) << QPoint(149, 119) << 80;
}

void tst_ChartPolar::circleLayout()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, center);
    QFETCH(int, radius);
    Chart chart;
    chart.resize(600, 600);
    addCategories<ChartPolarLineSeries2D>(chart, {1, 2, 3});
    polarView(chart)->axisX()->label()->setVisible(false);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    item->layout(rect, -1);
    QCOMPARE(item->center(), center);
    QCOMPARE(item->radius(), radius);
    QCOMPARE(item->boundingRect(), QRect(center - QPoint(radius, radius), center + QPoint(radius, radius)));
    // Both axis items share the circle; the radial band runs from the top of the circle down to the centre.
    QCOMPARE(item->axisXItem()->center(), center);
    QCOMPARE(item->axisYItem()->radius(), radius);
    const int band = item->axisYItem()->bandWidth();
    QCOMPARE(item->axisYItem()->bandRect(),
            QRect(QPoint(center.x() - band, center.y() - radius), QPoint(center.x(), center.y())));

    // With its labels the angular axis takes room beyond the circle, and the labels stay inside the rectangle.
    polarView(chart)->axisX()->label()->setVisible(true);
    (void)chart.grab();
    item = polarItem(chart);
    item->layout(rect, -1);
    QVERIFY(item->radius() < radius);
    const QRect inside = rect.adjusted(0, 0, 1, 1);
    for (const ChartPolarAngularTick &tick : item->axisXItem()->ticks()) {
        const QRectF text(tick.textPos, tick.textSize);
        QVERIFY2(QRectF(inside).contains(text), qPrintable(tick.text));
    }
}

void tst_ChartPolar::labelMargins_data()
{
    QTest::addColumn<QRectF>("label");
    QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom beyond the item rectangle
    // Item rectangle of a 401 x 301 layout: (70, 20) to (330, 280).
    QTest::newRow("inside") << QRectF(100, 100, 20, 10) << QList<int> {0, 0, 0, 0};
    QTest::newRow("12 to the left") << QRectF(58, 100, 20, 10) << QList<int> {12, 0, 0, 0};
    QTest::newRow("fraction to the left") << QRectF(57.5, 100, 20, 10) << QList<int> {13, 0, 0, 0};
    QTest::newRow("above and right") << QRectF(320, 15.5, 20.7, 10) << QList<int> {0, 5, 10, 0};
    QTest::newRow("below") << QRectF(100, 275, 20, 12.9) << QList<int> {0, 0, 0, 7};
}

void tst_ChartPolar::labelMargins()
{
    QFETCH(QRectF, label);
    QFETCH(QList<int>, margins);
    Chart chart;
    chart.resize(600, 600);
    addCategories<ChartPolarLineSeries2D>(chart, {1, 2, 3});
    polarView(chart)->axisX()->label()->setVisible(false);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    item->layout(QRect(0, 0, 401, 301), -1);
    QCOMPARE(item->boundingRect(), QRect(QPoint(70, 20), QPoint(330, 280)));
    item->reportLabelRect(label.x(), label.y(), label.width(), label.height());
    QList<int> actual;
    for (int side = 0; side < 4; ++side)
        actual.append(item->labelMargin(side));
    QCOMPARE(actual, margins);
    // A smaller overflow on the same side does not lower the margin.
    item->reportLabelRect(label.x() + 1, label.y() + 1, label.width() - 2, label.height() - 2);
    for (int side = 0; side < 4; ++side)
        QCOMPARE(item->labelMargin(side), margins.at(side));
}

void tst_ChartPolar::labelOverflowNarrowsSecondPass_data()
{
    QTest::addColumn<QList<double>>("values"); // categories at 12, 3, 6 and 9 o'clock
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("length");
    // The point at 9 o'clock, on the rim, its label pointing left 20 pixels out.
    QTest::newRow("left, from the rim") << QList<double> {0, 0, 0, 5} << 180.0 << 20;
    // Anchors well inside whose long connectors reach out, and one that ends inside.
    QTest::newRow("left, long connector") << QList<double> {0, 5, 0, 2} << 180.0 << 100;
    QTest::newRow("left, connector ends inside") << QList<double> {0, 5, 0, 2} << 180.0 << 60;
    QTest::newRow("up, long connector") << QList<double> {2, 0, 0, 5} << 90.0 << 100;
}

void tst_ChartPolar::labelOverflowNarrowsSecondPass()
{
    QFETCH(QList<double>, values);
    QFETCH(double, angle);
    QFETCH(int, length);
    Chart chart;
    chart.resize(600, 600);
    auto *series = addCategories<ChartPolarPointSeries2D>(chart, values);
    series->label()->setVisible(true);
    series->label()->setAngle(angle);
    series->label()->setLineLength(length);
    polarView(chart)->axisX()->label()->setVisible(false);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    item->layout(QRect(0, 0, 401, 301), -1);

    // First pass: square (60, 10) to (340, 290), centre (200, 150), radius 140; values 0 to 5.5. The label that
    // reaches out is that of the point the connector points away from the centre from.
    const bool left = angle == 180;
    const double value = left ? values.at(3) : values.at(0);
    const int anchor = int(std::round((left ? 200 : 150) - value / 5.5 * 140));
    const int end = anchor - length;
    const ChartTextPainter text(QString::number(value), series->label()->font(), series->label()->antialiasing());
    const int thickness = series->label()->border()->thickness();
    // The layout keeps the text's size rounded to whole pixels.
    const int width = int(std::round(text.size().width())) + 2 * thickness;
    const int height = int(std::round(text.size().height())) + 2 * thickness;
    // Pointing left the rectangle ends at the connector's end; pointing up it stands on it.
    const int overflow = qMax(0, left ? 60 - (end - width) : 10 - (end - height));
    if (length != 60)
        QVERIFY(overflow > 0);
    // Second pass inside the first square: 10 pixels in, and the overflow more on its side.
    const int l = 60 + 10 + (left ? overflow : 0), r = 340 - 10, t = 10 + 10 + (left ? 0 : overflow), b = 290 - 10;
    QCOMPARE(item->center(), QPoint((l + r) / 2, (t + b) / 2));
    QCOMPARE(item->radius(), qMin(r - l + 1, b - t + 1) / 2);
}

void tst_ChartPolar::labelsKeepClearOfAxisLabels_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<qreal>("ratio");
    // The point of 4, down left of the centre, would lay its label over the radial axis's 0 there.
    for (bool area : {false, true}) {
        for (qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%s, radial 0, ratio %g", area ? "area" : "line", ratio)
                    << area << QList<double> {3, 5, 2, 7, 4, 6} << ratio;
        }
    }
    // A point on the rim whose label would lie over the angular axis's label beyond it.
    QTest::newRow("line, angular label") << false << QList<double> {3, 7, 2, 5, 4, 6} << 1.0;
}

void tst_ChartPolar::labelsKeepClearOfAxisLabels()
{
    QFETCH(bool, area);
    QFETCH(QList<double>, values);
    QFETCH(qreal, ratio);
    Chart chart;
    chart.resize(360, 260);
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Chart title"));
    chart.appendTitle(title);
    ChartPolarPointSeries2D *series
            = area ? static_cast<ChartPolarPointSeries2D *>(new ChartPolarAreaSeries2D) : new ChartPolarLineSeries2D;
    for (int i = 0; i < values.size(); ++i)
        series->addXY(i, values.at(i));
    chart.appendSeries(series);
    auto paint = [&](const QColor &axisText, const QColor &labelColor, const QColor &labelBack) {
        polarView(chart)->axisX()->label()->setTextColor(axisText);
        polarView(chart)->axisY()->label()->setTextColor(axisText);
        series->label()->setTextColor(labelColor);
        series->label()->setLineColor(labelColor);
        series->label()->setBorderColor(labelColor);
        series->label()->setBackgroundColor(labelBack);
        chart.updateView();
        return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    };
    // The axes' texts are the pixels that change with their colour, under labels laid out but not seen.
    const QImage blue = paint(Qt::blue, Qt::transparent, Qt::transparent);
    const QImage red = paint(Qt::red, Qt::transparent, Qt::transparent);
    const QPoint centre = polarItem(chart)->center();
    const QImage labelled = paint(Qt::red, Qt::black, Qt::white);
    QCOMPARE(polarItem(chart)->center(), centre);
    int text = 0, covered = 0;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            if (red.pixel(x, y) == blue.pixel(x, y))
                continue;
            ++text;
            covered += labelled.pixel(x, y) != red.pixel(x, y) ? 1 : 0;
        }
    }
    QVERIFY(text > 0);
    QCOMPARE(covered, 0);
}

void tst_ChartPolar::axisLabelsReadOverSeries_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<qreal>("ratio");
    // Azure Office's axis label colour #0064FF reads at 2.25:1 on its first series' area colour #4F81BD, which
    // covers the centre where the radial axis's 0 stands; on the chart beside a line it reads as it is.
    for (bool area : {true, false}) {
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s, ratio %g", area ? "area" : "line", ratio) << area << ratio;
    }
}

void tst_ChartPolar::axisLabelsReadOverSeries()
{
    QFETCH(bool, area);
    QFETCH(qreal, ratio);
    Chart chart;
    chart.resize(360, 260);
    chart.setTheme(Chart::AzureOffice);
    ChartPolarPointSeries2D *series
            = area ? static_cast<ChartPolarPointSeries2D *>(new ChartPolarAreaSeries2D) : new ChartPolarLineSeries2D;
    const double values[] = {3, 5, 2, 7, 4, 6};
    for (int i = 0; i < 6; ++i)
        series->addXY(i, values[i]);
    series->label()->setVisible(false);
    chart.appendSeries(series);
    ChartAxisLabel *label = polarView(chart)->axisY()->label();
    const QColor theme = label->textColor();
    QCOMPARE(theme, QColor(0x00, 0x64, 0xFF));
    chart.updateView();
    const QImage labelled = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    label->setTextColor(Qt::transparent);
    chart.updateView();
    const QImage bare = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    auto luminance = [](QRgb rgb) {
        auto channel = [](int v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    // The 0 and its neighbours, left of the radial axis at the centre.
    const QPoint centre = polarItem(chart)->center();
    const QRect box(QPoint(int((centre.x() - 40) * ratio), int((centre.y() - 8) * ratio)),
            QPoint(int(centre.x() * ratio), int((centre.y() + 8) * ratio)));
    double strongest = 1;
    bool themeInk = false, lighter = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb a = labelled.pixel(x, y), b = bare.pixel(x, y);
            if (a == b)
                continue;
            const double la = luminance(a), lb = luminance(b);
            strongest = qMax(strongest, (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05));
            // More than half covered by the theme's blue on a grey or white ground.
            themeInk = themeInk || qBlue(a) - qRed(a) > 128;
            lighter = lighter || la > lb;
        }
    }
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
    if (area) // black reads best on that blue (5:1 against white's 4.2:1)
        QVERIFY(!lighter);
    else // where the theme's colour reads it is kept
        QVERIFY(themeInk);
}

void tst_ChartPolar::startAngleAtNextPaint()
{
    Chart chart;
    chart.resize(400, 400);
    addCategories<ChartPolarLineSeries2D>(chart, {1, 2, 3, 4});
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    const QPointF labelBefore = item->axisXItem()->ticks().first().textPos;
    polarView(chart)->setStartAngle(90);
    QCOMPARE(priv(chart)->updateState, 0); // no repaint requested
    // The spokes turn at once: category 0 at 3 o'clock; the labels wait for the next layout.
    QCOMPARE(degreesOf(item->axisXItem()->angleOf(0)), 0.0);
    QVERIFY(near(item->pointOf(0, 1), polar(QPointF(item->center()), item->axisYItem()->distanceOf(1), 0)));
    QCOMPARE(item->axisXItem()->ticks().first().textPos, labelBefore);
    chart.updateLayout();
    QVERIFY(item->axisXItem()->ticks().first().textPos.x() > labelBefore.x());
}

void tst_ChartPolar::lineAndArea()
{
    Chart chart;
    chart.resize(400, 400);
    auto *line = addCategories<ChartPolarLineSeries2D>(chart, {4, 6, 5, 3});
    auto *area = addCategories<ChartPolarAreaSeries2D>(chart, {2, 3, 2, 3});
    line->setColor(QColor(200, 30, 30));
    area->setColor(QColor(30, 30, 200));
    area->fillHelper()->setFillStyle(Qt::SolidPattern);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    QList<QPointF> linePoints, areaPoints;
    for (int i = 0; i < 4; ++i) {
        linePoints.append(item->pointOf(i, line->at(i)->valueY()));
        areaPoints.append(item->pointOf(i, area->at(i)->valueY()));
    }

    // Three segments in the series colour, two pixels wide; nothing joins the last point to the first.
    const Recorded lineDevice = record(chart.size(), [&](QPainter *painter) { seriesItem(chart, 0)->paint(painter); });
    const QList<RecordingEngine::Op> segments = lineDevice.withPen("line", QColor(200, 30, 30));
    QCOMPARE(segments.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(near(segments.at(i).points.at(0), linePoints.at(i)));
        QVERIFY(near(segments.at(i).points.at(1), linePoints.at(i + 1)));
        QCOMPARE(segments.at(i).pen.widthF(), 2.0);
        QVERIFY(segments.at(i).hints.testFlag(QPainter::Antialiasing));
    }
    // Markers lie on the line: four of them, painted after the segments.
    const QList<RecordingEngine::Op> markers = lineDevice.ofKind("ellipse");
    QCOMPARE(markers.size(), 8); // fill and outline of each
    QVERIFY(near(markers.first().rect.center(), linePoints.first(), 1.0));

    // The area is the closed quadrilateral, not through the centre, outlined in the darker colour.
    const Recorded areaDevice = record(chart.size(), [&](QPainter *painter) { seriesItem(chart, 1)->paint(painter); });
    const QList<RecordingEngine::Op> fills = areaDevice.ofKind("polygon");
    QCOMPARE(fills.size(), 1);
    QCOMPARE(fills.first().points.size(), 5);
    for (int i = 0; i < 4; ++i)
        QVERIFY(near(fills.first().points.at(i), areaPoints.at(i)));
    QVERIFY(near(fills.first().points.at(4), areaPoints.at(0)));
    QCOMPARE(fills.first().brush.color(), QColor(30, 30, 200, 135));
    const QList<RecordingEngine::Op> outline = areaDevice.withPen("polyline", QColor(30, 30, 200).darker(200));
    QCOMPARE(outline.size(), 1);
    QCOMPARE(outline.first().points, fills.first().points);

    // A hidden border draws no outline.
    area->border()->setVisible(false);
    const Recorded noBorder = record(chart.size(), [&](QPainter *painter) { seriesItem(chart, 1)->paint(painter); });
    QVERIFY(noBorder.ofKind("polyline").isEmpty());
}

void tst_ChartPolar::splineRuns()
{
    Chart chart;
    chart.resize(400, 400);
    auto *spline = addCategories<ChartPolarSplineSeries2D>(chart, {1, 2, 3, qQNaN(), 4, 5, 6, qQNaN(), 7});
    spline->setColor(QColor(0, 150, 0));
    (void)chart.grab();
    const Recorded device = record(chart.size(), [&](QPainter *painter) { seriesItem(chart)->paint(painter); });
    // Two independent curves; the single point after the last gap gets only its marker.
    const QList<RecordingEngine::Op> curves = device.withPen("path", QColor(0, 150, 0));
    QCOMPARE(curves.size(), 2);
    ChartPolarViewItem *item = polarItem(chart);
    QVERIFY(near(curves.at(0).path.pointAtPercent(0), item->pointOf(0, 1), 1.0));
    QVERIFY(near(curves.at(0).path.pointAtPercent(1), item->pointOf(2, 3), 1.0));
    QVERIFY(near(curves.at(1).path.pointAtPercent(0), item->pointOf(4, 4), 1.0));
    QVERIFY(near(curves.at(1).path.pointAtPercent(1), item->pointOf(6, 6), 1.0));
    // Seven markers: NaN values draw none.
    QCOMPARE(device.ofKind("ellipse").size(), 14);

    // A spline area: a closed curve filled in the first colour only, outlined by a curve in the border colour.
    Chart areaChart;
    areaChart.resize(400, 400);
    auto *area = addCategories<ChartPolarSplineAreaSeries2D>(areaChart, {4, 4, 4, 4});
    area->setColor(QColor(0, 0, 180));
    area->border()->setColor(QColor(90, 0, 0));
    (void)areaChart.grab();
    const Recorded recorded
            = record(areaChart.size(), [&](QPainter *painter) { seriesItem(areaChart)->paint(painter); });
    QList<RecordingEngine::Op> filled;
    for (const RecordingEngine::Op &op : recorded.ofKind("path")) {
        if (op.brush.style() == Qt::SolidPattern && op.brush.color() == QColor(0, 0, 180, 135))
            filled.append(op);
    }
    QCOMPARE(filled.size(), 1);
    ChartPolarViewItem *areaItem = polarItem(areaChart);
    const QPointF centre(areaItem->center());
    QVERIFY(filled.first().path.contains(centre));
    // The curve passes through every point: just inside it is filled, just outside not.
    const double d = areaItem->axisYItem()->distanceOf(4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(filled.first().path.contains(polar(centre, d - 3, 90 - 90 * i)));
        QVERIFY(!filled.first().path.contains(polar(centre, d + 3, 90 - 90 * i)));
    }
    QCOMPARE(recorded.withPen("path", QColor(90, 0, 0)).size(), 1);
}

void tst_ChartPolar::polygonType()
{
    Chart chart;
    chart.resize(400, 400);
    addCategories<ChartPolarLineSeries2D>(chart, {2, 4, 6, 8, 10});
    ChartPolarView2D *view = polarView(chart);
    view->setBackgroundColor(QColor(250, 250, 200));
    view->axisX()->setColor(QColor(1, 2, 3));
    view->axisY()->gridLines()->color = QColor(4, 5, 6);
    view->axisY()->gridLines()->minorVisible = true;
    view->axisY()->gridLines()->minorColor = QColor(7, 8, 9);
    view->axisY()->setGridSpacingAuto(false);
    view->axisY()->setGridSpacing(5);
    view->setType(ChartPolarView2D::Polygon);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    const QPointF c(item->center());
    const int r = item->radius();

    const Recorded device = record(chart.size(), [&](QPainter *painter) { item->paint(painter); });
    const Recorded &engine = device;
    // The outline: a closed polygon through the rim points of the five spokes.
    const QList<RecordingEngine::Op> outline = engine.withPen("polyline", QColor(1, 2, 3));
    QCOMPARE(outline.size(), 1);
    QCOMPARE(outline.first().points.size(), 6);
    for (int k = 0; k < 5; ++k)
        QVERIFY(near(outline.first().points.at(k), polar(c, r, 90 - 72 * k)));
    QVERIFY(near(outline.first().points.at(5), outline.first().points.at(0)));
    QVERIFY(engine.withPen("ellipse", QColor(1, 2, 3)).isEmpty());
    // Radial grid lines as polygons at the tick distances: 0 to 11 by 5 gives 5 and 10 (0 is the centre).
    const QList<RecordingEngine::Op> grid = engine.withPen("polyline", QColor(4, 5, 6));
    QCOMPARE(grid.size(), 2);
    const double max = view->axisY()->maxValue();
    QCOMPARE(max, 11.0);
    QVERIFY(near(grid.at(0).points.at(0), polar(c, 5 / max * r, 90)));
    QVERIFY(near(grid.at(1).points.at(2), polar(c, 10 / max * r, 90 - 144)));
    QVERIFY(!engine.withPen("polyline", QColor(7, 8, 9)).isEmpty()); // minor ones too
    // No background disc in polygon mode.
    for (const RecordingEngine::Op &op : engine.ofKind("ellipse"))
        QVERIFY(op.rect.width() < 2 * r);

    // The same view as a circle: the outline and grid are circles, minor ones included.
    view->setType(ChartPolarView2D::Circle);
    const Recorded circle = record(chart.size(), [&](QPainter *painter) { item->paint(painter); });
    const QList<RecordingEngine::Op> rim = circle.withPen("ellipse", QColor(1, 2, 3));
    QCOMPARE(rim.size(), 1);
    QCOMPARE(rim.first().rect, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    // The disc behind everything, in the view's background colour.
    const RecordingEngine::Op &disc = circle.ops.first();
    QCOMPARE(disc.kind, QStringLiteral("ellipse"));
    QCOMPARE(disc.rect, rim.first().rect);
    QVERIFY(disc.brush.gradient());
    QCOMPARE(disc.brush.gradient()->stops().first().second, QColor(250, 250, 200));
    QCOMPARE(disc.brush.gradient()->stops().last().second, QColor(250, 250, 200));
    QCOMPARE(circle.withPen("ellipse", QColor(4, 5, 6)).size(), 2);
    QVERIFY(circle.withPen("polyline", QColor(1, 2, 3)).isEmpty());
}

void tst_ChartPolar::interlacing()
{
    Chart chart;
    chart.resize(400, 400);
    addCategories<ChartPolarLineSeries2D>(chart, {2, 4, 6, 8, 10});
    ChartPolarView2D *view = polarView(chart);
    view->axisY()->setInterlaced(true);
    view->axisY()->setGridSpacingAuto(false);
    view->axisY()->setGridSpacing(5);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    const QPointF c(item->center());
    const int r = item->radius();

    // Five angular ticks: sectors (0, 1) and (2, 3), each running clockwise from its first spoke.
    const Recorded angular
            = record(chart.size(), [&](QPainter *painter) { item->axisXItem()->paintInterlaced(painter); });
    const QList<RecordingEngine::Op> sectors = angular.ofKind("path");
    QCOMPARE(sectors.size(), 2);
    QVERIFY(sectors.at(0).path.contains(polar(c, r / 2.0, 90 - 36)));
    QVERIFY(!sectors.at(0).path.contains(polar(c, r / 2.0, 90 - 108)));
    QVERIFY(sectors.at(1).path.contains(polar(c, r / 2.0, 90 - 180)));
    // The sector from the last spoke back to the first stays empty.
    QVERIFY(!sectors.at(1).path.contains(polar(c, r / 2.0, 90 + 36)));

    // Three radial ticks (0, 5, 10): the ring from 0 to 5, and the odd last tick's ring from 10 to the rim.
    const Recorded radial
            = record(chart.size(), [&](QPainter *painter) { item->axisYItem()->paintInterlaced(painter); });
    const QList<RecordingEngine::Op> rings = radial.ofKind("path");
    QCOMPARE(rings.size(), 2);
    const double max = view->axisY()->maxValue();
    QVERIFY(rings.at(0).path.contains(polar(c, 2.5 / max * r, 0)));
    QVERIFY(!rings.at(0).path.contains(polar(c, 7.5 / max * r, 0)));
    QVERIFY(rings.at(1).path.contains(polar(c, (10 / max * r + r) / 2, 200)));
    QVERIFY(!rings.at(1).path.contains(polar(c, 7.5 / max * r, 200)));

    // In polygon mode the sectors are triangles and the rings are gone.
    view->setType(ChartPolarView2D::Polygon);
    const Recorded polygon = record(chart.size(), [&](QPainter *painter) {
        item->axisXItem()->paintInterlaced(painter);
        item->axisYItem()->paintInterlaced(painter);
    });
    const QList<RecordingEngine::Op> triangles = polygon.ofKind("polygon");
    QCOMPARE(triangles.size(), 2);
    QCOMPARE(triangles.first().points.size(), 3);
    QVERIFY(near(triangles.first().points.at(0), c));
    QVERIFY(near(triangles.first().points.at(1), polar(c, r, 90)));
    QVERIFY(near(triangles.first().points.at(2), polar(c, r, 18)));
    QVERIFY(polygon.ofKind("path").isEmpty());
}

void tst_ChartPolar::axisMarks_data()
{
    QTest::addColumn<bool>("far");
    QTest::addColumn<bool>("cross");
    QTest::newRow("near") << false << false;
    QTest::newRow("near, across the axis") << false << true;
    QTest::newRow("far") << true << false;
    QTest::newRow("far, across the axis") << true << true;
}

void tst_ChartPolar::axisMarks()
{
    QFETCH(bool, far);
    QFETCH(bool, cross);
    Chart chart;
    chart.resize(400, 400);
    addCategories<ChartPolarLineSeries2D>(chart, {2, 4, 6, 8});
    ChartPolarView2D *view = polarView(chart);
    const QColor angularColor(1, 100, 1), radialColor(100, 1, 1);
    view->axisX()->setColor(angularColor);
    view->axisX()->tickMarks()->setCrossAxis(cross);
    ChartPolarAxisY *radial = view->axisY();
    radial->setColor(radialColor);
    radial->setThickness(3);
    radial->setAlignment(far ? ChartAxis::AlignFar : ChartAxis::AlignNear);
    radial->tickMarks()->setCrossAxis(cross);
    radial->tickMarks()->setMinorVisible(false);
    radial->setGridSpacingAuto(false);
    radial->setGridSpacing(4);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    ChartPolarAxisYItem *y = item->axisYItem();
    const QPoint c = item->center();
    const QRect band = y->bandRect();
    const int t = 3, length = radial->tickMarks()->length();

    const Recorded recorded = record(chart.size(), [&](QPainter *painter) { y->paint(painter); });
    const QList<RecordingEngine::Op> lines = recorded.withPen("line", radialColor);
    // The axis line, then a mark per tick: 0, 4 and 8 of 0 to 8.8.
    QCOMPARE(lines.size(), 4);
    const double x = far ? band.left() + t * 0.5 - 0.5 : band.right() - t * 0.5 + 0.5;
    QCOMPARE(lines.at(0).points.at(0), QPointF(x, band.bottom() + 0.5));
    QCOMPARE(lines.at(0).points.at(1), QPointF(x, band.top()));
    QCOMPARE(lines.at(0).pen.widthF(), 3.0);
    const int crossing = cross ? length + t - 1 : 0;
    const double from = far ? band.left() + t - 1 - crossing : c.x() - t + 1 + crossing;
    const double to = far ? band.left() + t - 1 + length : c.x() - t + 1 - length;
    const double values[3] = {0, 4, 8};
    for (int k = 0; k < 3; ++k) {
        const double yk = c.y() - std::trunc(y->distanceOf(values[k]));
        QCOMPARE(lines.at(k + 1).points.at(0), QPointF(from, yk));
        QCOMPARE(lines.at(k + 1).points.at(1), QPointF(to, yk));
    }
    // Labels beside the marks, on the side the alignment names.
    const QList<RecordingEngine::Op> texts = recorded.ofKind("text");
    QCOMPARE(texts.size(), 3);
    for (const RecordingEngine::Op &text : texts) {
        const double left = text.transform.map(text.points.first()).x();
        QVERIFY2(far ? left > band.left() : left < c.x() - t - length, qPrintable(QString::number(left)));
    }

    // Angular marks run along the spokes, outwards from the rim by the axis thickness and the tick length.
    const Recorded angular = record(chart.size(), [&](QPainter *painter) { item->axisXItem()->paint(painter); });
    const QList<RecordingEngine::Op> spokes = angular.withPen("line", angularColor);
    const int r = item->radius();
    const int len = view->axisX()->tickMarks()->length(), minorLen = view->axisX()->tickMarks()->minorLength();
    QCOMPARE(spokes.size(), 4 + 4 * 4); // four ticks, four minors in each of the four intervals
    const QPointF centre(c);
    QVERIFY(near(spokes.at(0).points.at(0), polar(centre, cross ? r - len : r, 90)));
    QVERIFY(near(spokes.at(0).points.at(1), polar(centre, r + len, 90)));
    QVERIFY(near(spokes.at(4).points.at(0), polar(centre, cross ? r - minorLen : r, 90 - 90 / 5.0)));
    QVERIFY(near(spokes.at(4).points.at(1), polar(centre, r + minorLen, 90 - 90 / 5.0)));
}

void tst_ChartPolar::constantLines()
{
    Chart chart;
    chart.resize(400, 400);
    auto *line = addCategories<ChartPolarLineSeries2D>(chart, {2, 4, 6, 8});
    line->setColor(QColor(0, 0, 250));
    ChartPolarView2D *view = polarView(chart);
    auto *behind = new ChartAxisConstantLine;
    behind->setAxisValue(1.0);
    behind->setColor(QColor(250, 0, 0));
    behind->setShowBehind(true);
    view->axisX()->addConstantLine(behind);
    auto *front = new ChartAxisConstantLine;
    front->setAxisValue(QStringLiteral("C")); // a category given by its text
    front->setColor(QColor(0, 250, 0));
    view->axisX()->addConstantLine(front);
    auto *ring = new ChartAxisConstantLine;
    ring->setAxisValue(5.0);
    ring->setColor(QColor(250, 0, 250));
    view->axisY()->addConstantLine(ring);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    const QPointF c(item->center());
    const int r = item->radius();

    const Recorded device = record(chart.size(), [&](QPainter *painter) { item->paint(painter); });
    const QList<RecordingEngine::Op> &ops = device.ops;
    int behindAt = -1, frontAt = -1, seriesAt = -1, ringAt = -1;
    for (int i = 0; i < ops.size(); ++i) {
        const RecordingEngine::Op &op = ops.at(i);
        if (op.pen.style() == Qt::NoPen)
            continue;
        if (op.kind == "line" && op.pen.color() == QColor(250, 0, 0)) {
            behindAt = i;
            QVERIFY(near(op.points.at(0), c));
            QVERIFY(near(op.points.at(1), polar(c, r, 0))); // category 1 of 4 is at 3 o'clock
        } else if (op.kind == "line" && op.pen.color() == QColor(0, 250, 0)) {
            frontAt = i;
            QVERIFY(near(op.points.at(1), polar(c, r, -90)));
        } else if (op.kind == "line" && op.pen.color() == QColor(0, 0, 250) && seriesAt < 0) {
            seriesAt = i;
        } else if (op.kind == "ellipse" && op.pen.color() == QColor(250, 0, 250)) {
            ringAt = i;
            const double d = 5 / view->axisY()->maxValue() * r;
            QCOMPARE(op.rect, QRectF(c.x() - d, c.y() - d, 2 * d, 2 * d));
        }
    }
    QVERIFY(behindAt >= 0 && seriesAt >= 0 && frontAt >= 0 && ringAt >= 0);
    QVERIFY(behindAt < seriesAt);
    QVERIFY(seriesAt < frontAt);
    QVERIFY(seriesAt < ringAt);
}

void tst_ChartPolar::hitTests_data()
{
    QTest::addColumn<double>("distance"); // from the second point, along the spoke, in pixels; -1: beyond the rim
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index2");
    QTest::newRow("on the point") << 0.0 << int(ChartHitInfo::HitDataPoint) << 1;
    QTest::newRow("inside the marker") << 3.0 << int(ChartHitInfo::HitDataPoint) << 1;
    QTest::newRow("beside the marker") << 12.0 << int(ChartHitInfo::HitPlotArea) << -1;
    QTest::newRow("beyond the rim") << -1.0 << int(ChartHitInfo::HitChartArea) << -1;
}

void tst_ChartPolar::hitTests()
{
    QFETCH(double, distance);
    QFETCH(int, kind);
    QFETCH(int, index2);
    Chart chart;
    chart.resize(500, 500);
    addCategories<ChartPolarPointSeries2D>(chart, {1, 2, 3});
    auto *line = addCategories<ChartPolarLineSeries2D>(chart, {3, 4, 5, 6});
    line->setMarkerSize(10);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    // The second point of the line series (category 1 of 4) is at 3 o'clock.
    const QPointF p = item->pointOf(1, 4);
    QVERIFY(near(p, polar(QPointF(item->center()), item->axisYItem()->distanceOf(4), 0)));
    const QPoint probe = distance < 0 ? polar(QPointF(item->center()), item->radius() + 8, 0).toPoint()
                                      : (p + QPointF(distance, 0)).toPoint();
    ChartHitInfo info;
    priv(chart)->rootItem->hitTest(probe, &info, 0xFFFF);
    QCOMPARE(info.kind, kind);
    QCOMPARE(info.index2, index2);
    if (kind == ChartHitInfo::HitDataPoint)
        QCOMPARE(info.index1, 1); // the series' place in the chart
    // Without the data-point bit no point answers.
    ChartHitInfo masked;
    const bool hit = seriesItem(chart, 1)->hitTest(probe, &masked, ChartHitInfo::HitPlotArea);
    QVERIFY(!hit);
}

void tst_ChartPolar::legendGlyphs()
{
    Chart chart;
    chart.resize(400, 400);
    auto *line = addCategories<ChartPolarLineSeries2D>(chart, {1, 2, 3});
    auto *area = addCategories<ChartPolarAreaSeries2D>(chart, {1, 2, 3});
    line->setColor(QColor(200, 0, 0));
    area->setColor(QColor(0, 0, 200));
    area->border()->setVisible(false);
    (void)chart.grab();
    const QRect r(10, 20, 21, 15); // centre ((11 + 28) / 2, (21 + 32) / 2) = (19, 26)

    const Recorded lineGlyph
            = record(chart.size(), [&](QPainter *painter) { seriesItem(chart, 0)->drawLegendMarker(painter, r); });
    const QList<RecordingEngine::Op> lines = lineGlyph.withPen("line", QColor(200, 0, 0));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().points.at(0), QPointF(11, 26));
    QCOMPARE(lines.first().points.at(1), QPointF(28, 26));
    const QList<RecordingEngine::Op> marker = lineGlyph.ofKind("ellipse");
    QVERIFY(!marker.isEmpty());
    QCOMPARE(marker.first().rect, QRectF(14, 21, 10, 10));

    // A single point's glyph: its marker as large as the rectangle allows, min(34 - 20 - 2, 30 - 10 - 2) = 12.
    auto *point = static_cast<ChartPolarPointSeriesPointItem *>(seriesItem(chart, 0)->pointsItem()->at(0));
    const Recorded pointGlyph = record(chart.size(), [&](QPainter *painter) { point->drawLegendMarker(painter, r); });
    QCOMPARE(pointGlyph.ofKind("ellipse").first().rect, QRectF(13, 20, 12, 12));

    // The area glyph shows its outline even with the border hidden, and four small corner markers.
    const Recorded areaGlyph
            = record(chart.size(), [&](QPainter *painter) { seriesItem(chart, 1)->drawLegendMarker(painter, r); });
    const QList<RecordingEngine::Op> outline = areaGlyph.withPen("polyline", QColor(0, 0, 200).darker(200));
    QCOMPARE(outline.size(), 1);
    const QList<QPointF> corners
            = {QPointF(11, 23), QPointF(29, 23), QPointF(29, 33), QPointF(11, 33), QPointF(11, 23)};
    QCOMPARE(outline.first().points, corners);
    const QList<RecordingEngine::Op> markers = areaGlyph.ofKind("ellipse");
    QCOMPARE(markers.size(), 8);
    QCOMPARE(markers.first().rect, QRectF(8.5, 20.5, 5, 5));
}

void tst_ChartPolar::seriesLabels()
{
    Chart chart;
    chart.resize(500, 500);
    auto *series = addCategories<ChartPolarPointSeries2D>(chart, {4, 6, 5});
    series->label()->setVisible(true);
    series->label()->setLineLength(20);
    (void)chart.grab();
    ChartPolarViewItem *item = polarItem(chart);
    QCOMPARE(item->labelsItem()->count(), 3);
    auto *label = qobject_cast<ChartPolarPointSeriesLabelItem *>(item->labelsItem()->at(0));
    QVERIFY(label);
    // Anchored at the point, rounded to whole pixels, at the label's angle.
    const QPointF p = item->pointOf(0, 4);
    QCOMPARE(label->placement()->anchor, QPoint(int(std::round(p.x())), int(std::round(p.y()))));
    QCOMPARE(label->placement()->angle, 45.0);
    QCOMPARE(label->placement()->lineLength, 20);
    QCOMPARE(label->placement()->markerSize, QSize(8, 8));

    // Painted: the text and a connector from the anchor.
    const Recorded device = record(chart.size(), [&](QPainter *painter) { item->labelsItem()->paint(painter); });
    QStringList texts;
    for (const RecordingEngine::Op &op : device.ofKind("text"))
        texts.append(op.text);
    QVERIFY(texts.contains("4") && texts.contains("6") && texts.contains("5"));
    bool connector = false;
    for (const RecordingEngine::Op &op : device.ofKind("line"))
        connector = connector || op.points.at(0) == QPointF(label->placement()->anchor);
    QVERIFY(connector);
}

void tst_ChartPolar::pixels_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("type");
    QTest::newRow("default circle") << int(Chart::Default) << int(ChartPolarView2D::Circle);
    QTest::newRow("default polygon") << int(Chart::Default) << int(ChartPolarView2D::Polygon);
    QTest::newRow("dark circle") << int(Chart::BlackBlue) << int(ChartPolarView2D::Circle);
    QTest::newRow("dark polygon") << int(Chart::BlackBlue) << int(ChartPolarView2D::Polygon);
}

void tst_ChartPolar::pixels()
{
    QFETCH(int, theme);
    QFETCH(int, type);
    Chart chart;
    chart.resize(400, 400);
    chart.setTheme(Chart::Theme(theme));
    auto *area = addCategories<ChartPolarAreaSeries2D>(chart, {8, 8, 8, 8});
    area->setColor(QColor(220, 0, 0));
    area->setTransparency(255);
    area->fillHelper()->setFillStyle(Qt::SolidPattern);
    ChartPolarView2D *view = polarView(chart);
    view->setType(ChartPolarView2D::Type(type));
    view->axisX()->setInterlaced(false);
    view->axisX()->setColor(QColor(0, 200, 0));
    view->axisX()->setThickness(3);
    view->axisY()->setVisible(false);
    view->axisY()->setGridLinesVisible(false);
    view->axisX()->setGridLinesVisible(false);
    const QImage image = chart.grab().toImage();
    ChartPolarViewItem *item = polarItem(chart);
    const QPointF c(item->center());
    const int r = item->radius();
    const double d = item->axisYItem()->distanceOf(8);
    // Inside the area (between the spokes of categories 0 and 1, well inside the square) the series colour.
    QCOMPARE(image.pixelColor(polar(c, d * 0.5, 45).toPoint()), QColor(220, 0, 0));
    // Four categories: the polygon outline is a square with corners on the spokes; its edge midpoint lies
    // at r cos 45 from the centre, the circle's at r.
    const QPointF onSquare = polar(c, r * std::cos(M_PI / 4), 45);
    const QPointF onCircle = polar(c, r, 45);
    // The three-pixel line is antialiased: its middle is mostly the axis colour.
    auto isAxis = [&](const QPointF &at) {
        const QColor color = image.pixelColor(at.toPoint());
        return color.green() > 120 && color.red() < 80 && color.blue() < 80;
    };
    const bool polygon = type == ChartPolarView2D::Polygon;
    QCOMPARE(isAxis(onSquare), polygon);
    QCOMPARE(isAxis(onCircle), !polygon);
}

void tst_ChartPolar::deletedPartsAreForgotten()
{
    Chart chart;
    chart.resize(300, 300);
    chart.enableMouseTrackingMode(0xFFFF);
    auto *line = addCategories<ChartPolarLineSeries2D>(chart, {1, 2, 3});
    auto *area = addCategories<ChartPolarAreaSeries2D>(chart, {3, 2, 1});
    area->label()->setVisible(true);
    polarView(chart)->axisX()->addConstantLine(new ChartAxisConstantLine);
    (void)chart.grab();
    delete line;
    QCOMPARE(chart.series().size(), 1);
    (void)chart.grab();
    QTest::mouseMove(&chart, QPoint(150, 150));
    delete chart.views().first(); // with its axes and the area series
    QVERIFY(chart.views().isEmpty());
    QVERIFY(chart.series().isEmpty());
    (void)chart.grab();
    QTest::mouseMove(&chart, QPoint(140, 140));
}

void tst_ChartPolar::markerImagesKeepPicture_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("markerType");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("points, circles") << false << int(ChartMarker::MarkerCircle) << true << 1.0;
    QTest::newRow("points, squares") << false << int(ChartMarker::MarkerSquare) << true << 1.0;
    QTest::newRow("points, stars") << false << int(ChartMarker::MarkerStar) << true << 1.0;
    QTest::newRow("points, hidden") << false << int(ChartMarker::MarkerCircle) << false << 1.0;
    QTest::newRow("line, circles") << true << int(ChartMarker::MarkerCircle) << true << 1.0;
    QTest::newRow("line, triangles") << true << int(ChartMarker::MarkerTriangle) << true << 1.0;
    QTest::newRow("line, hidden") << true << int(ChartMarker::MarkerTriangle) << false << 1.0;
    // At ratio 2 the copies are made and placed in device pixels.
    QTest::newRow("points, circles, ratio 2") << false << int(ChartMarker::MarkerCircle) << true << 2.0;
    QTest::newRow("points, stars, ratio 2") << false << int(ChartMarker::MarkerStar) << true << 2.0;
    QTest::newRow("line, circles, ratio 2") << true << int(ChartMarker::MarkerCircle) << true << 2.0;
    QTest::newRow("line, triangles, ratio 2") << true << int(ChartMarker::MarkerTriangle) << true << 2.0;
}

void tst_ChartPolar::markerImagesKeepPicture()
{
    QFETCH(bool, line);
    QFETCH(int, markerType);
    QFETCH(bool, shown);
    QFETCH(qreal, ratio);
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    // Points at every place within a pixel, a gap, and a point of its own colour that must not take the series'.
    // Under a scale the copies are made only for many points.
    QList<QPointF> points;
    for (int i = 0; i < (ratio > 1 ? 4200 : 240); ++i)
        points.append(QPointF(i, i == 17 ? qQNaN() : 20 + 70 * std::fabs(std::sin(i * 0.37))));
    ChartPolarPointSeries2D *series = line ? addNumbers<ChartPolarLineSeries2D>(chart, points)
                                           : addNumbers<ChartPolarPointSeries2D>(chart, points);
    series->setMarkerType(ChartMarker::Type(markerType));
    series->setMarkerVisible(shown);
    series->at(40)->setColor(QColor(255, 0, 0));
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage drawn = renderWith(chart, all & ~ChartPolarViewSeriesItem::MarkerImages, ratio);
    const QImage copied = renderWith(chart, all, ratio);
    int differing = 0;
    const int largest = largestDifference(drawn, copied, &differing);
    // A copy sits at most 1/128 pixel off, which moves an antialiased edge pixel by a few steps of 255; blending
    // the finished marker rounds once more. A copy half a pixel off, or in the wrong colour, differs by far more.
    QVERIFY2(largest <= 10, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    // At half opacity a copy would blend fill and outline together where they are blended one after the other.
    auto translucent = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.5);
        seriesItem(chart)->paint(&painter);
        return image;
    };
    QCOMPARE(
            largestDifference(translucent(all & ~ChartPolarViewSeriesItem::MarkerImages), translucent(all), &differing),
            0);
}

// A crowded series: many points per pixel of angle, values that swing across a band, one NaN gap.
// Arguments 0..count-1 in a random order with values at random from 0 to 100, one of them NaN.
QList<QPointF> randomPoints(int count)
{
    quint32 state = 2024;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    QList<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    for (int i = count - 1; i > 0; --i)
        std::swap(order[i], order[int(next() % quint32(i + 1))]);
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(order[i], i == count / 3 ? qQNaN() : (next() % 10001) / 100.0));
    return points;
}

// A translucent spline area of `count` points on a chart of `size`, the arguments wound out of order (7919 is
// prime) or drawn at random from `seed`, the values bending round the circle with a ripple of `ripple` steps,
// without markers or labels.
ChartPolarSplineAreaSeries2D *addCrowdedSplineArea(Chart &chart, int count, bool shuffled, const QColor &border,
        quint32 seed = 4242, int ripple = 7, const QSize &size = QSize(400, 260))
{
    chart.resize(size);
    auto *series = new ChartPolarSplineAreaSeries2D;
    series->setTransparency(160);
    series->setColor(QColor(40, 160, 90));
    series->border()->setColor(border);
    series->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    quint32 state = seed;
    for (int i = 0; i < count; ++i) {
        int x = int((qint64(i) * 7919) % count);
        if (shuffled) {
            state = state * 1664525u + 1013904223u;
            x = int((state >> 8) % quint32(count));
        }
        series->addXY(x, 50 + 40 * std::sin(x * 12.0 / count) + (x % ripple));
    }
    chart.appendSeries(series);
    chart.updateView();
    return series;
}

QList<QPointF> crowdedPoints(int count, bool scrambled)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        // 7919 is prime: the scrambled arguments are a permutation of 0..count-1.
        const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
        points.append(QPointF(x, x == count / 3 ? qQNaN() : 50 + 40 * std::sin(x * 0.05) + (x % 7)));
    }
    return points;
}

// Out of order a short turn at a time (97 is prime too), the values kept away from the centre: the pieces wind
// round a ring whose middle stays open.
QList<QPointF> ringedPoints(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const int x = int((qint64(i) * 97) % count);
        points.append(QPointF(x, x == count / 3 ? qQNaN() : 60 + 25 * std::sin(x * 0.05) + (x % 7)));
    }
    return points;
}

void tst_ChartPolar::hiddenMarkersKeepPicture_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("markerType");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("leftOut"); // 1: copies must be left out, 0: none may be, -1: either
    QTest::addColumn<bool>("smooth"); // the painter smooths edges
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("rowsLeftOut"); // as leftOut, for rows of copies that still show in part
    // In order, the markers right after one cover it only in part: whether any is left out depends on the values.
    QTest::newRow("points, circles, sorted")
            << false << int(ChartMarker::MarkerCircle) << false << QString() << -1 << true << 1.0 << -1;
    QTest::newRow("line, squares, scrambled")
            << true << int(ChartMarker::MarkerSquare) << true << QString() << 1 << true << 1.0 << -1;
    QTest::newRow("line, stars, scrambled")
            << true << int(ChartMarker::MarkerStar) << true << QString() << 1 << true << 1.0 << -1;
    QTest::newRow("points, triangles, scrambled")
            << false << int(ChartMarker::MarkerTriangle) << true << QString() << 1 << true << 1.0 << -1;
    // A clip on whole pixels hides a copy's pixels as it hides the later ones'.
    QTest::newRow("line, circles, whole-pixel clip")
            << true << int(ChartMarker::MarkerCircle) << true << QStringLiteral("whole") << 1 << true << 1.0 << -1;
    // A clip with soft edges blends every copy over the one under it: nothing may be left out.
    QTest::newRow("line, circles, soft clip")
            << true << int(ChartMarker::MarkerCircle) << true << QStringLiteral("soft") << 0 << true << 1.0 << -1;
    QTest::newRow("line, circles, own colour")
            << true << int(ChartMarker::MarkerCircle) << true << QStringLiteral("colour") << 0 << true << 1.0 << -1;
    // A painter that does not smooth draws each marker itself: opaque circles still hide those they cover whole.
    QTest::newRow("points, circles, scrambled, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << true << QString() << 1 << false << 1.0 << -1;
    QTest::newRow("points, circles, sorted, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << false << QString() << -1 << false << 1.0 << -1;
    QTest::newRow("points, circles, whole-pixel clip, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("whole") << 1 << false << 1.0 << -1;
    QTest::newRow("points, circles, soft clip, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("soft") << 0 << false << 1.0 << -1;
    QTest::newRow("points, circles, own colour, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("colour") << 1 << false << 1.0 << -1;
    QTest::newRow("points, squares, not smoothed")
            << false << int(ChartMarker::MarkerSquare) << true << QString() << 1 << false << 1.0 << -1;
    // On a device of more pixels than the chart's the circles are tested in device pixels: their rims and outlines
    // grow with the scale. "random": fewer points at random places (not a clip), where markers often cover one
    // another only in part.
    QTest::newRow("points, circles, scrambled, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << true << QString() << 1 << false << 2.0 << -1;
    QTest::newRow("points, circles, scrambled, not smoothed, ratio 1.5")
            << false << int(ChartMarker::MarkerCircle) << true << QString() << 1 << false << 1.5 << -1;
    QTest::newRow("points, circles, sorted, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << false << QString() << -1 << false << 2.0 << -1;
    QTest::newRow("points, circles, random, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("random") << 1 << false << 2.0 << -1;
    QTest::newRow("points, circles, random, not smoothed, ratio 1.5")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("random") << 1 << false << 1.5 << -1;
    QTest::newRow("points, circles, random, not smoothed")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("random") << 1 << false << 1.0 << -1;
    QTest::newRow("points, circles, whole-pixel clip, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("whole") << 1 << false << 2.0 << -1;
    QTest::newRow("points, circles, soft clip, not smoothed, ratio 1.5")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("soft") << 0 << false << 1.5 << -1;
    QTest::newRow("points, circles, soft clip, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("soft") << 0 << false << 2.0 << -1;
    QTest::newRow("points, circles, own colour, not smoothed, ratio 2")
            << false << int(ChartMarker::MarkerCircle) << true << QStringLiteral("colour") << 1 << false << 2.0 << -1;
    // Copies blended straight into the image leave out the rows later copies cover, in order as out of it, and
    // on a screen of two device pixels a pixel, where the copies are blended in device pixels.
    QTest::newRow("line, circles, sorted, rows")
            << true << int(ChartMarker::MarkerCircle) << false << QString() << -1 << true << 1.0 << 1;
    QTest::newRow("line, circles, sorted, ratio 2")
            << true << int(ChartMarker::MarkerCircle) << false << QString() << -1 << true << 2.0 << 1;
    QTest::newRow("line, circles, scrambled, ratio 2")
            << true << int(ChartMarker::MarkerCircle) << true << QString() << 1 << true << 2.0 << 1;
    QTest::newRow("line, squares, scrambled, ratio 2")
            << true << int(ChartMarker::MarkerSquare) << true << QString() << -1 << true << 2.0 << 1;
    QTest::newRow("line, circles, whole-pixel clip, ratio 2")
            << true << int(ChartMarker::MarkerCircle) << true << QStringLiteral("whole") << 1 << true << 2.0 << 1;
    QTest::newRow("line, circles, soft clip, ratio 2")
            << true << int(ChartMarker::MarkerCircle) << true << QStringLiteral("soft") << 0 << true << 2.0 << 0;
    // "rings": seven values in turn, the first 0: every seventh copy lands at the hub, where they are blended
    // together; the others wind round their rings.
    QTest::newRow("line, circles, rings")
            << true << int(ChartMarker::MarkerCircle) << false << QStringLiteral("rings") << -1 << true << 1.0 << -1;
    QTest::newRow("line, circles, rings, ratio 2")
            << true << int(ChartMarker::MarkerCircle) << false << QStringLiteral("rings") << -1 << true << 2.0 << -1;
    QTest::newRow("line, squares, rings, ratio 2")
            << true << int(ChartMarker::MarkerSquare) << false << QStringLiteral("rings") << -1 << true << 2.0 << -1;
}

void tst_ChartPolar::markerAtlasAtOnceKeepsPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("markerType");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("ownColour");
    QTest::newRow("line, circles") << QStringLiteral("line") << int(ChartMarker::MarkerCircle) << 1.0 << false;
    QTest::newRow("line, squares") << QStringLiteral("line") << int(ChartMarker::MarkerSquare) << 1.0 << false;
    // Copies on a scaling painter are drawn and blended in device pixels.
    QTest::newRow("line, circles, ratio 2") << QStringLiteral("line") << int(ChartMarker::MarkerCircle) << 2.0 << false;
    QTest::newRow("line, stars, ratio 2") << QStringLiteral("line") << int(ChartMarker::MarkerStar) << 2.0 << false;
    // A point of its own colour is painted by the painter between the copies.
    QTest::newRow("line, circles, own colour, ratio 2")
            << QStringLiteral("line") << int(ChartMarker::MarkerCircle) << 2.0 << true;
    // The atlas is drawn while the area or the curve is painted.
    QTest::newRow("area, circles, ratio 2") << QStringLiteral("area") << int(ChartMarker::MarkerCircle) << 2.0 << false;
    QTest::newRow("spline, circles, ratio 2")
            << QStringLiteral("spline") << int(ChartMarker::MarkerCircle) << 2.0 << false;
    QTest::newRow("spline area, circles") << QStringLiteral("splinearea") << int(ChartMarker::MarkerCircle) << 1.0 << false;
}

// Markers spread over every place within a pixel: their copies drawn all at once on two threads are the copies
// drawn one by one as points first need them, pixel for pixel.
void tst_ChartPolar::markerAtlasAtOnceKeepsPicture()
{
    QFETCH(QString, kind);
    QFETCH(int, markerType);
    QFETCH(qreal, ratio);
    QFETCH(bool, ownColour);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the atlas is drawn as points need it");
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    const QList<QPointF> points = crowdedPoints(70000, true);
    ChartPolarPointSeries2D *series = nullptr;
    if (kind == QLatin1String("area"))
        series = addNumbers<ChartPolarAreaSeries2D>(chart, points);
    else if (kind == QLatin1String("spline"))
        series = addNumbers<ChartPolarSplineSeries2D>(chart, points);
    else if (kind == QLatin1String("splinearea"))
        series = addNumbers<ChartPolarSplineAreaSeries2D>(chart, points);
    else
        series = addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->setMarkerType(ChartMarker::Type(markerType));
    series->label()->setVisible(false);
    if (ownColour)
        series->at(500)->setColor(QColor(255, 0, 0));
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    (void)renderWith(chart, all, ratio);
    ChartPolarViewSeriesItem::takeAtlasesAtOnce();
    const QImage oneByOne = renderWith(chart, all & ~ChartPolarViewSeriesItem::AtlasAtOnce, ratio);
    QCOMPARE(ChartPolarViewSeriesItem::takeAtlasesAtOnce(), 0);
    const QImage atOnce = renderWith(chart, all, ratio);
    QCOMPARE(ChartPolarViewSeriesItem::takeAtlasesAtOnce(), 1);
    QCOMPARE(atOnce, oneByOne);
}

// Markers crowded far beyond a pixel each: leaving out the copies that later ones cover changes no pixel.
void tst_ChartPolar::hiddenMarkersKeepPicture()
{
    QFETCH(bool, line);
    QFETCH(int, markerType);
    QFETCH(bool, scrambled);
    QFETCH(QString, clip);
    QFETCH(int, leftOut);
    QFETCH(bool, smooth);
    QFETCH(qreal, ratio);
    QFETCH(int, rowsLeftOut);
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    QList<QPointF> points;
    if (clip == QLatin1String("rings")) {
        for (int i = 0; i < 20000; ++i)
            points.append(QPointF(i, 10.0 * (i % 7)));
    } else {
        points = clip == QLatin1String("random") ? randomPoints(3000) : crowdedPoints(20000, scrambled);
    }
    ChartPolarPointSeries2D *series = line ? addNumbers<ChartPolarLineSeries2D>(chart, points)
                                           : addNumbers<ChartPolarPointSeries2D>(chart, points);
    series->setMarkerType(ChartMarker::Type(markerType));
    series->label()->setVisible(false);
    if (clip == QLatin1String("colour"))
        series->at(500)->setColor(QColor(255, 0, 0));
    (void)renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths);
    auto paint = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        if (clip == QLatin1String("whole"))
            painter.setClipRect(QRect(60, 40, 200, 230));
        else if (clip == QLatin1String("soft"))
            painter.setClipRect(QRectF(60.5, 40.25, 200, 230));
        seriesItem(chart)->paint(&painter);
        return image;
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const int skip = ChartPolarViewSeriesItem::SkipHiddenMarkers, blend = ChartPolarViewSeriesItem::BlendDirectly;
    // A line's copies on a scaling painter are blended in device pixels, which only blending them straight in
    // does: there the copies all blended are the picture to keep.
    const bool scaledCopies = line && ratio != 1.0;
    const QImage everyCopy = paint(scaledCopies ? all & ~skip : all & ~(skip | blend));
    // Leaving copies out, blending them without the painter, and both: not one pixel differs.
    const QList<int> tried = scaledCopies ? QList<int> {all} : QList<int> {all & ~blend, all & ~skip, all};
    for (int fastPaths : tried) {
        (void)ChartPolarViewSeriesItem::takeHiddenCopies();
        (void)ChartPolarViewSeriesItem::takeHiddenRows();
        (void)ChartPolarViewSeriesItem::takeGatheredCopies();
        const QImage fast = paint(fastPaths);
        const int hidden = ChartPolarViewSeriesItem::takeHiddenCopies();
        const int hiddenRows = ChartPolarViewSeriesItem::takeHiddenRows();
        // Copies at one place are blended together only where they are blended straight in, and large (at a
        // ratio of 2); at the hub thousands are.
        const int gathered = ChartPolarViewSeriesItem::takeGatheredCopies();
        if (clip == QLatin1String("rings") && markerType == ChartMarker::MarkerCircle)
            QCOMPARE(gathered > 1000, ratio != 1.0 && (fastPaths & skip) != 0 && (fastPaths & blend) != 0);
        // Rows are left out only where the copies are blended straight in.
        if (rowsLeftOut >= 0)
            QCOMPARE(hiddenRows > 0, rowsLeftOut == 1 && (fastPaths & skip) != 0 && (fastPaths & blend) != 0);
        // A point series' markers stand on whole pixels: without blending them straight in, the painter draws
        // them, and leaves out only circles.
        if (leftOut >= 0 && (line || (fastPaths & blend) || markerType == ChartMarker::MarkerCircle))
            QCOMPARE(hidden > 0, leftOut == 1 && (fastPaths & skip) != 0);
        int differing = 0;
        const int largest = largestDifference(everyCopy, fast, &differing);
        QVERIFY2(largest == 0,
                qPrintable(QStringLiteral("paths %1: %2 left out (%5 rows), %3 pixels differ, by up to %4")
                                   .arg(fastPaths)
                                   .arg(hidden)
                                   .arg(differing)
                                   .arg(largest)
                                   .arg(hiddenRows)));
    }
}

void tst_ChartPolar::paintedCirclesKeepPicture_data()
{
    QTest::addColumn<QString>("points"); // "sorted", "scrambled" (crowded), "random"
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("direction"); // the marker fill's gradient direction
    QTest::addColumn<QString>("painter"); // what the painter brings: "", "shifted", "clip", "brush", "small", "ratio 2"
    QTest::addColumn<bool>("taken"); // whether the circles share the painter's set-up
    QTest::newRow("sorted") << "sorted" << 8 << true << 2 << QString() << true;
    QTest::newRow("scrambled") << "scrambled" << 8 << true << 2 << QString() << true;
    QTest::newRow("random, large") << "random" << 15 << true << 2 << QString() << true;
    QTest::newRow("random, small") << "random" << 3 << true << 2 << QString() << true;
    QTest::newRow("odd size, reversed gradient") << "random" << 9 << true << 3 << QString() << true;
    QTest::newRow("diagonal gradient") << "random" << 8 << true << 6 << QString() << true;
    QTest::newRow("no border") << "random" << 8 << false << 2 << QString() << true;
    QTest::newRow("shifted by whole pixels") << "random" << 8 << true << 2 << QStringLiteral("shifted") << true;
    QTest::newRow("whole-pixel clip") << "scrambled" << 8 << true << 2 << QStringLiteral("clip") << true;
    // Markers reaching off a device smaller than the chart take the painter's outline there.
    QTest::newRow("off the device") << "random" << 8 << true << 2 << QStringLiteral("small") << true;
    // A brush on the painter fills the marker's outline too: each marker draws itself.
    QTest::newRow("brush on the painter") << "random" << 8 << true << 2 << QStringLiteral("brush") << false;
    // No thin pen under a scale.
    QTest::newRow("ratio 2") << "random" << 8 << true << 2 << QStringLiteral("ratio 2") << false;
    QTest::newRow("no gradient") << "random" << 8 << true << 12 << QString() << false;
}

// Circle markers the painter draws one by one (it does not smooth), with its pen set once and the outlines laid
// onto the thin pen's target taken once: the very pixels of each marker drawing itself.
void tst_ChartPolar::paintedCirclesKeepPicture()
{
    QFETCH(QString, points);
    QFETCH(int, size);
    QFETCH(bool, border);
    QFETCH(int, direction);
    QFETCH(QString, painter);
    QFETCH(bool, taken);
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    const QList<QPointF> data = points == QLatin1String("random")
            ? randomPoints(3000)
            : crowdedPoints(20000, points == QLatin1String("scrambled"));
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, data);
    series->label()->setVisible(false);
    series->setMarkerSize(size);
    series->setMarkerBorderVisible(border);
    series->marker()->fillHelper()->setGradientDirection(direction);
    (void)renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths);
    const qreal ratio = painter == QLatin1String("ratio 2") ? 2 : 1;
    const QSize pixels = painter == QLatin1String("small") ? QSize(300, 260) : chart.size() * ratio;
    int painted = 0;
    auto paint = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        if (painter == QLatin1String("shifted"))
            p.translate(-7, 5);
        else if (painter == QLatin1String("clip"))
            p.setClipRect(QRect(60, 40, 200, 230));
        else if (painter == QLatin1String("brush"))
            p.setBrush(QColor(200, 30, 30, 120));
        (void)ChartPolarViewSeriesItem::takePaintedCircles();
        seriesItem(chart)->paint(&p);
        painted = ChartPolarViewSeriesItem::takePaintedCircles();
        return image;
    };
    // Every marker painting itself, none left out as hidden.
    const QImage own = paint(0);
    QCOMPARE(painted, 0);
    // Without the copies of markers on whole pixels, which take the place of the painter's where they can.
    const int all = ChartPolarViewSeriesItem::AllFastPaths & ~ChartPolarViewSeriesItem::MarkerImages;
    for (int fastPaths : {int(ChartPolarViewSeriesItem::DrawnCircles), all}) {
        const QImage shared = paint(fastPaths);
        QCOMPARE(painted > 0, taken);
        int differing = 0;
        const int largest = largestDifference(own, shared, &differing);
        QVERIFY2(largest == 0,
                qPrintable(QStringLiteral("paths %1: %2 pixels differ, by up to %3")
                                   .arg(fastPaths)
                                   .arg(differing)
                                   .arg(largest)));
    }
}

void tst_ChartPolar::giantMarkersKeepPicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("alpha"); // of the series' colour
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("circle") << 100000 << 255 << 1.0 << false;
    QTest::newRow("INT_MAX") << INT_MAX << 255 << 1.0 << false;
    // Round the circle, only some cover the whole picture.
    QTest::newRow("as wide as the picture") << 1300 << 255 << 1.0 << false;
    QTest::newRow("translucent") << 100000 << 120 << 1.0 << false;
    QTest::newRow("ratio 2") << 1300 << 255 << 2.0 << false;
    QTest::newRow("clipped") << 1300 << 255 << 1.0 << true;
}

void tst_ChartPolar::giantMarkersKeepPicture()
{
    QFETCH(int, size);
    QFETCH(int, alpha);
    QFETCH(qreal, ratio);
    QFETCH(bool, clipped);
    // Markers too large to be copied, drawn by the painter: those before one that covers, opaque, all the
    // painter may change are left out, and not one pixel may change.
    FastPathGuard guard;
    Chart chart;
    chart.resize(700, 660);
    // The last on the rim: as wide as the picture, it leaves the far side uncovered.
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, randomPoints(200) << QPointF(50, 100));
    series->label()->setVisible(false);
    series->setMarkerSize(size);
    series->setColor(QColor(40, 110, 200, alpha));
    (void)renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths);
    auto paint = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (clipped)
            painter.setClipRect(QRect(60, 40, 200, 230));
        seriesItem(chart)->paint(&painter);
        return image;
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage every = paint(all & ~ChartPolarViewSeriesItem::SkipHiddenMarkers);
    const QImage skipped = paint(all);
    const QString difference = pictureDifference(every, skipped);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPolar::wholePixelMarkersKeepPicture_data()
{
    // "sorted", "scrambled" (crowded), "rings" (seven rings taken in turn), "random", "few" (random, too few to pay for
    // learning the marker)
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("colours"); // "", "alternate", "own", "translucent", "own translucent"
    QTest::addColumn<int>("type");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("painter"); // "", "shifted", "fraction", "scaled", "clip", "smooth", "edge", "shadow"
    QTest::addColumn<bool>("laid"); // whether markers are laid on without the painter
    const int circle = ChartMarker::MarkerCircle;
    for (qreal ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1 ? QByteArray() : QByteArray(", ratio 2");
        QTest::newRow("sorted" + at) << "sorted" << QString() << circle << ratio << QString() << true;
        QTest::newRow("scrambled" + at) << "scrambled" << QString() << circle << ratio << QString() << true;
        QTest::newRow("rings" + at) << "rings" << QString() << circle << ratio << QString() << true;
        QTest::newRow("random" + at) << "random" << QString() << circle << ratio << QString() << true;
        QTest::newRow("alternating colours" + at) << "sorted"
                                                  << "alternate" << circle << ratio << QString() << true;
        QTest::newRow("own colours" + at) << "scrambled"
                                          << "own" << circle << ratio << QString() << true;
        // Translucent fills show the outline's blend over them: what the painter does is learnt all the same.
        QTest::newRow("translucent" + at) << "sorted"
                                          << "translucent" << circle << ratio << QString() << true;
        QTest::newRow("own translucent" + at) << "random"
                                              << "own translucent" << circle << ratio << QString() << true;
        QTest::newRow("squares" + at) << "scrambled" << QString() << int(ChartMarker::MarkerSquare) << ratio
                                      << QString() << true;
        QTest::newRow("stars" + at) << "sorted" << QString() << int(ChartMarker::MarkerStar) << ratio << QString()
                                    << true;
        QTest::newRow("shifted by whole pixels" + at)
                << "sorted" << QString() << circle << ratio << QStringLiteral("shifted") << true;
        QTest::newRow("whole-pixel clip" + at)
                << "scrambled" << QString() << circle << ratio << QStringLiteral("clip") << true;
        QTest::newRow("past the edge" + at)
                << "random" << QString() << circle << ratio << QStringLiteral("edge") << true;
        QTest::newRow("smoothing painter" + at)
                << "rings" << QString() << circle << ratio << QStringLiteral("smooth") << true;
        // Off whole device pixels, and with a shadow, the painter draws each marker at its pixel.
        QTest::newRow("shifted by a fraction" + at)
                << "sorted" << QString() << circle << ratio << QStringLiteral("fraction") << false;
        QTest::newRow("shadow" + at) << "rings" << QString() << circle << ratio << QStringLiteral("shadow") << false;
    }
    QTest::newRow("few points") << "few" << QString() << circle << 1.0 << QString() << false;
    QTest::newRow("scaled by 1.5") << "sorted" << QString() << circle << 1.0 << QStringLiteral("scaled") << false;
}

// The markers of a point series stand on whole pixels, each at its point's position rounded to the nearest one,
// halves up: laid on pixel by pixel, leaving out what later markers cover and joining those repeated at one pixel,
// they give the very pixels of every marker painted there by the painter in turn.
void tst_ChartPolar::wholePixelMarkersKeepPicture()
{
    QFETCH(QString, points);
    QFETCH(QString, colours);
    QFETCH(int, type);
    QFETCH(qreal, ratio);
    QFETCH(QString, painter);
    QFETCH(bool, laid);
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    QList<QPointF> data;
    if (points == QLatin1String("random") || points == QLatin1String("few")) {
        data = randomPoints(points == QLatin1String("few") ? 600 : 5000);
    } else if (points == QLatin1String("rings")) {
        for (int i = 0; i < 8000; ++i)
            data.append(QPointF(i, i == 5000 ? qQNaN() : 10.0 * (i % 7)));
    } else {
        data = crowdedPoints(8000, points == QLatin1String("scrambled"));
    }
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, data);
    series->label()->setVisible(false);
    series->setMarkerType(ChartMarker::Type(type));
    series->setAlternateColor(colours == QLatin1String("alternate"));
    series->setShadow(painter == QLatin1String("shadow"));
    if (colours.contains(QLatin1String("translucent")) && !colours.startsWith(QLatin1String("own")))
        series->setColor(QColor(40, 110, 200, 140));
    if (colours.startsWith(QLatin1String("own"))) {
        const int alpha = colours.contains(QLatin1String("translucent")) ? 120 : 255;
        for (int i = 0; i < series->count(); i += 97)
            series->at(i)->setColor(QColor(200, (i * 7) % 256, 40, alpha));
    }
    (void)renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths);
    // The painter as the row sets it up, for the series and for the test's own markers alike.
    auto setUp = [&painter](QPainter &p) {
        if (painter == QLatin1String("shifted"))
            p.translate(-7, 5);
        else if (painter == QLatin1String("fraction"))
            p.translate(0.25, 0.5);
        else if (painter == QLatin1String("scaled"))
            p.scale(1.5, 1.5);
        else if (painter == QLatin1String("clip"))
            p.setClipRect(QRect(60, 40, 200, 230));
        else if (painter == QLatin1String("smooth"))
            p.setRenderHint(QPainter::Antialiasing);
        else if (painter == QLatin1String("edge"))
            p.translate(-40, -60);
    };
    int laidNow = 0;
    auto paint = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        const QSize pixels = painter == QLatin1String("edge") ? QSize(300, 260) * ratio : chart.size() * ratio;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        setUp(p);
        (void)ChartPolarViewSeriesItem::takeLaidMarkers();
        seriesItem(chart)->paint(&p);
        laidNow = ChartPolarViewSeriesItem::takeLaidMarkers();
        return image;
    };
    // Every marker painting itself.
    const QImage own = paint(0);
    QCOMPARE(laidNow, 0);
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    for (int fastPaths : {all & ~ChartPolarViewSeriesItem::SkipHiddenMarkers, all}) {
        const QImage fast = paint(fastPaths);
        QCOMPARE(laidNow > 0, laid);
        int differing = 0;
        const int largest = largestDifference(own, fast, &differing);
        QVERIFY2(largest == 0,
                qPrintable(QStringLiteral("paths %1: %2 pixels differ, by up to %3")
                                   .arg(fastPaths)
                                   .arg(differing)
                                   .arg(largest)));
    }
    if (!colours.isEmpty() || painter == QLatin1String("shadow"))
        return;
    // Each marker stands at its position rounded to the nearest whole pixel, halves up, and nowhere else.
    ChartPolarViewItem *view = polarItem(chart);
    ChartPolarViewSeriesItem *item = seriesItem(chart);
    QImage expected(own.size(), QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        setUp(p);
        const QColor base = item->baseColor();
        for (const QPointF &point : data) {
            if (!std::isfinite(point.y()))
                continue;
            const QPointF at = view->pointOf(point.x(), point.y());
            const QPointF centre(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5));
            series->marker()->paint(&p, centre, base, item->secondColor(), base.darker(200));
        }
    }
    const QString difference = pictureDifference(expected, own);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A probe on a drawn marker hits its point, also where the point itself lies farther off than the marker reaches.
void tst_ChartPolar::wholePixelMarkersAreHit()
{
    FastPathGuard guard;
    Chart chart;
    chart.resize(500, 500);
    QList<QPointF> data;
    for (int i = 0; i < 24; ++i)
        data.append(QPointF(i, 3 + (i * 37 % 11) * 0.731));
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, data);
    series->setMarkerSize(4);
    (void)chart.grab();
    ChartPolarViewItem *view = polarItem(chart);
    ChartPolarViewSeriesItem *item = seriesItem(chart);
    int tested = 0;
    for (int i = 0; i < data.size(); ++i) {
        const QPointF at = view->pointOf(data[i].x(), data[i].y());
        const QPointF centre(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5));
        // The probe on the drawn marker's edge away from the point, beyond the square about the point.
        const bool across = std::fabs(centre.x() - at.x()) >= std::fabs(centre.y() - at.y());
        const double off = across ? centre.x() - at.x() : centre.y() - at.y();
        if (std::fabs(off) < 0.2)
            continue;
        const int step = off > 0 ? 2 : -2;
        const QPoint probe = across ? QPoint(int(centre.x()) + step, int(centre.y()))
                                    : QPoint(int(centre.x()), int(centre.y()) + step);
        const QPoint beyond = across ? probe + QPoint(step / 2, 0) : probe + QPoint(0, step / 2);
        QVERIFY(!QRectF(at.x() - 2, at.y() - 2, 4, 4).contains(QPointF(probe)));
        for (int fastPaths : {int(ChartPolarViewSeriesItem::AllFastPaths), 0}) {
            ChartPolarViewSeriesItem::setFastPaths(fastPaths);
            ChartHitInfo info;
            QVERIFY(item->hitTest(probe, &info, 0xFFFF));
            QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
            QCOMPARE(info.index2, i);
            ChartHitInfo missed;
            QVERIFY(!item->hitTest(beyond, &missed, 0xFFFF));
        }
        ++tested;
    }
    QVERIFY(tested >= 4);
}

void tst_ChartPolar::circleMarkerMasksHoldPaint_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("shift"); // the painter's own translation
    QTest::addColumn<bool>("border");
    QTest::newRow("ratio 1") << 1.0 << 8 << QPointF() << true;
    QTest::newRow("ratio 1, shifted by parts of a pixel") << 1.0 << 8 << QPointF(0.3, 0.71) << true;
    QTest::newRow("ratio 1.5") << 1.5 << 8 << QPointF() << true;
    QTest::newRow("ratio 2") << 2.0 << 8 << QPointF() << true;
    QTest::newRow("ratio 2, shifted by parts of a pixel") << 2.0 << 8 << QPointF(0.25, 0.6) << true;
    QTest::newRow("ratio 2, small") << 2.0 << 3 << QPointF() << true;
    QTest::newRow("ratio 2, large") << 2.0 << 12 << QPointF() << true;
    QTest::newRow("ratio 2, no border") << 2.0 << 8 << QPointF() << false;
    QTest::newRow("ratio 3") << 3.0 << 6 << QPointF() << true;
}

// Hidden circle markers are found from masks worked out, not painted: at random places each marker the painter
// draws inks no pixel outside its mask and lays every pixel of its solid mask opaque.
void tst_ChartPolar::circleMarkerMasksHoldPaint()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    QFETCH(QPointF, shift);
    QFETCH(bool, border);
    Chart chart;
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, {{0, 1}, {1, 2}});
    series->setMarkerSize(size);
    series->setMarkerBorderVisible(border);
    ChartMarker *marker = series->marker();
    const QColor start(65, 114, 196), final(160, 200, 240);
    quint32 state = 77;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int solidPixels = 0;
    for (int k = 0; k < 600; ++k) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(shift);
        const QPointF at(12 + 14 * next(), 12 + 14 * next());
        QPoint corner;
        quint32 ink[32], solid[32];
        const int side = ChartPolarViewSeriesItem::circleMarkerMasks(&painter, size, at, &corner, ink, solid);
        QVERIFY(side > 0 && side <= 32);
        marker->paint(&painter, at, start, final, start.darker(200));
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int c = x - corner.x(), r = y - corner.y();
                const bool inside = c >= 0 && c < side && r >= 0 && r < side;
                const bool inked = inside && (ink[r] >> c & 1);
                const bool opaque = inside && (solid[r] >> c & 1);
                if (line[x] != 0)
                    QVERIFY2(inked,
                            qPrintable(QStringLiteral("marker at %1, %2 inks %3, %4 outside its mask")
                                               .arg(at.x())
                                               .arg(at.y())
                                               .arg(x)
                                               .arg(y)));
                if (opaque) {
                    ++solidPixels;
                    QVERIFY2(qAlpha(line[x]) == 255,
                            qPrintable(QStringLiteral("marker at %1, %2 leaves %3, %4 of its solid mask open")
                                               .arg(at.x())
                                               .arg(at.y())
                                               .arg(x)
                                               .arg(y)));
                }
            }
        }
    }
    // A mask of nothing would hide nothing and hold trivially.
    QVERIFY(solidPixels > 600);
}

void tst_ChartPolar::crowdedSpokesKeepPicture_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<double>("axisMax"); // 0: the automatic range
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("line, sorted") << false << false << 0.0 << 1.0;
    QTest::newRow("line, scrambled") << false << true << 0.0 << 1.0;
    QTest::newRow("area, sorted") << true << false << 0.0 << 1.0;
    QTest::newRow("area, scrambled") << true << true << 0.0 << 1.0;
    // Out of order on a device of twice the pixels: the border and fill are laid in device pixels.
    QTest::newRow("line, scrambled, ratio 2") << false << true << 0.0 << 2.0;
    QTest::newRow("area, scrambled, ratio 2") << true << true << 0.0 << 2.0;
    // Values up to 96 on an axis to 200 stay inside half the rim: spokes a pixel apart there are enough.
    QTest::newRow("line, sorted, inside half the rim") << false << false << 200.0 << 1.0;
    QTest::newRow("area, sorted, inside half the rim") << true << false << 200.0 << 1.0;
}

void tst_ChartPolar::crowdedSpokesKeepPicture()
{
    QFETCH(bool, area);
    QFETCH(bool, scrambled);
    QFETCH(double, axisMax);
    QFETCH(qreal, ratio);
    FastPathGuard guard;
    Chart chart;
    chart.resize(300, 300);
    const int count = 20000;
    ChartPolarPointSeries2D *series = area ? static_cast<ChartPolarPointSeries2D *>(addNumbers<ChartPolarAreaSeries2D>(
                                              chart, crowdedPoints(count, scrambled)))
                                           : addNumbers<ChartPolarLineSeries2D>(chart, crowdedPoints(count, scrambled));
    series->setMarkerVisible(false);
    series->setColor(QColor(20, 60, 200));
    if (axisMax > 0) {
        ChartPolarAxisY *axis = qobject_cast<ChartPolarView2D *>(series->view())->axisY();
        axis->setAutoRange(false);
        axis->setMinValue(0);
        axis->setMaxValue(axisMax);
        chart.updateView();
    }
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage every = renderWith(chart, all & ~ChartPolarViewSeriesItem::ReduceAngles, ratio);
    const QImage reduced = renderWith(chart, all, ratio);
    // A left-out point lies on its spoke between the kept nearest and farthest ones, within a pixel of the pieces
    // drawn through them: only antialiased edge pixels may change. A lost extreme, a piece joined across the NaN
    // gap or a run placed on the wrong spoke changes whole pixels from the background to the line colour.
    int differing = 0;
    largestDifference(every, reduced, &differing);
    int strong = 0, painted = 0;
    for (int y = 0; y < every.height(); ++y) {
        for (int x = 0; x < every.width(); ++x) {
            const QRgb a = every.pixel(x, y), b = reduced.pixel(x, y);
            painted += qBlue(a) > qRed(a) + 60 ? 1 : 0;
            strong += qAbs(qRed(a) - qRed(b)) > 128 || qAbs(qBlue(a) - qBlue(b)) > 128 ? 1 : 0;
        }
    }
    QVERIFY(painted > 2000 * ratio * ratio);
    QVERIFY2(strong * 100 <= painted,
            qPrintable(QStringLiteral("%1 of %2 painted pixels changed by half or more, "
                                      "%3 changed at all")
                               .arg(strong)
                               .arg(painted)
                               .arg(differing)));
    // Sorted arguments are reduced to a few pieces per spoke: far fewer than one per point.
    if (!area && !scrambled) {
        const Recorded lines = record(chart.size(), [&](QPainter *painter) { seriesItem(chart)->paint(painter); });
        // Spokes a pixel apart at the farthest point: at the rim, or at half of it for values inside half.
        const double reach = axisMax > 0 ? 0.5 * polarItem(chart)->radius() : polarItem(chart)->radius();
        const int spokes = int(std::ceil(2 * M_PI * reach));
        QVERIFY2(lines.ofKind("line").size() <= 4 * spokes,
                qPrintable(QStringLiteral("%1 pieces for %2 spokes").arg(lines.ofKind("line").size()).arg(spokes)));
    }
}

void tst_ChartPolar::areaOutOfOrderAroundCentre_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("count");
    // 0: a random order, whose border settles a disc around the centre; else each argument this far on from the
    // one before, round the circle a few degrees at a time: the border settles a ring and no disc.
    QTest::addColumn<int>("stride");
    QTest::newRow("at the device's origin") << QPoint() << 30000 << 0;
    QTest::newRow("moved on the device") << QPoint(23, 11) << 30000 << 0;
    QTest::newRow("in strides round the circle") << QPoint() << 100000 << 839;
    QTest::newRow("in strides, moved on the device") << QPoint(7, 19) << 100000 << 839;
}

void tst_ChartPolar::areaOutOfOrderAroundCentre()
{
    // Arguments in a random order: the area's border settles a wide disc around the centre, inside which the
    // fill only counts the edges and the border passes its pieces over. The picture is the one the fill and
    // then the border give, each laid whole.
    QFETCH(QPoint, offset);
    QFETCH(int, count);
    QFETCH(int, stride);
    const std::vector<int> order = seededOrder(count, 0x2545F4914F6CDD1DULL);
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const int argument = stride ? int(qint64(i) * stride % count) : order[size_t(i)];
        points.append(QPointF(argument, 50 + 40 * std::sin(i * 0.07) + (i % 7)));
    }
    Chart chart;
    chart.resize(300, 300);
    addNumbers<ChartPolarAreaSeries2D>(chart, points)->setMarkerVisible(false);
    const double saved = ChartThinBorder::settleCrossings();
    double disc = 0;
    qint64 rowsPassedOver = 0;
    auto render = [&](double crossings) {
        ChartThinBorder::setSettleCrossings(crossings);
        QImage image(chart.size() + QSize(40, 20), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(offset);
        chart.render(&painter);
        disc = vln_chartLastFillDisc();
        rowsPassedOver = vln_chartLastFillRowsPassedOver();
        return image;
    };
    const QImage apart = render(1e30);
    const QImage together = render(0);
    ChartThinBorder::setSettleCrossings(saved);
    if (stride == 0)
        QVERIFY2(disc > 0.5 * polarItem(chart)->radius(), qPrintable(QString::number(disc)));
    // Edges whose whole rows lie in runs the border settles are passed over a stretch of rows at a time.
    QVERIFY2(rowsPassedOver > count / 4, qPrintable(QString::number(rowsPassedOver)));
    int differing = 0;
    const int largest = largestDifference(apart, together, &differing);
    // A fill pixel may round one step apart, for the shares of edges passed over are summed in another order.
    QVERIFY2(largest <= 1 && differing < 20,
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPolar::gatheredLineKeepsPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("hostile");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("ringed");
    QTest::newRow("ratio 1") << 1.0 << false << false << false << false;
    QTest::newRow("ratio 2") << 2.0 << false << false << false << false;
    QTest::newRow("values not finite, huge ones far outside") << 1.0 << true << false << false << false;
    // In order on seven values: long pieces along the spokes are gathered, short ones drawn.
    QTest::newRow("in order, few values") << 1.0 << false << true << false << false;
    QTest::newRow("in order, few values, ratio 2") << 2.0 << false << true << false << false;
    // Arguments and values at random: the pieces cross the centre, whose disc is soon covered whole, and most
    // are passed over there without being placed.
    QTest::newRow("at random across the centre") << 1.0 << false << false << true << false;
    QTest::newRow("at random across the centre, ratio 2") << 2.0 << false << false << true << false;
    QTest::newRow("at random, values not finite") << 1.0 << true << false << true << false;
    // Out of order round a ring: once it is covered whole, pieces inside it are passed over without being placed.
    QTest::newRow("out of order round a ring") << 1.0 << false << false << false << true;
    QTest::newRow("out of order round a ring, ratio 2") << 2.0 << false << false << false << true;
    QTest::newRow("out of order round a ring, values not finite") << 1.0 << true << false << false << true;
}

void tst_ChartPolar::gatheredLineKeepsPicture()
{
    // A long line of points out of order, gathered as coverage, shows what the painter's pieces show: only edge
    // pixels round apart. A piece lost, joined across a gap or placed off by a pixel changes whole pixels.
    QFETCH(qreal, ratio);
    QFETCH(bool, hostile);
    QFETCH(bool, sorted);
    QFETCH(bool, random);
    QFETCH(bool, ringed);
    FastPathGuard guard;
    Chart chart;
    chart.resize(300, 300);
    QList<QPointF> points = ringed ? ringedPoints(20000) : random ? randomPoints(20000) : crowdedPoints(20000, !sorted);
    if (sorted) {
        for (int i = 0; i < points.size(); ++i)
            points[i].setY(10.0 * (i % 7));
    }
    if (hostile) {
        for (int i = 100; i < points.size(); i += 997)
            points[i].setY(i % 2 == 0 ? qInf() : -qInf());
    }
    auto *series = addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->setMarkerVisible(false);
    series->setColor(QColor(20, 60, 200));
    auto render = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        return image;
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage drawn = render(all & ~ChartPolarViewSeriesItem::GatherCoverage);
    const QImage gathered = render(all);
    // Pieces passed over at a look at the covered tiles, or unplaced near the centre, change no pixel: gathered
    // pixel by pixel, the picture is the same.
    ChartStrokeCoverage::setLooksAhead(false);
    const QImage pixelByPixel = render(all);
    ChartStrokeCoverage::setLooksAhead(true);
    QCOMPARE(gathered, pixelByPixel);
    // Pieces written straight into the image are the painter's own, pixel for pixel.
    ChartWideLine::setEnabled(false);
    const QImage drawnByPainter = render(all & ~ChartPolarViewSeriesItem::GatherCoverage);
    const QImage gatheredByPainter = render(all);
    ChartWideLine::setEnabled(true);
    QCOMPARE(drawn, drawnByPainter);
    QCOMPARE(gathered, gatheredByPainter);
    int differing = 0, painted = 0, strong = 0;
    const int largest = largestDifference(drawn, gathered, &differing);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = gathered.pixel(x, y);
            painted += qBlue(a) > qRed(a) + 60 ? 1 : 0;
            strong += qAbs(qBlue(a) - qBlue(b)) > 32 || qAbs(qRed(a) - qRed(b)) > 32 ? 1 : 0;
        }
    }
    QVERIFY(painted > 2000 * ratio * ratio);
    QVERIFY2(strong == 0,
            qPrintable(QStringLiteral("%1 pixels changed by more than an edge's rounding, %2 at all, "
                                      "by up to %3")
                               .arg(strong)
                               .arg(differing)
                               .arg(largest)));
    if (!hostile)
        return;
    // Huge values in a fixed range lie far outside: their pieces leave the picture and are cut there, and the
    // points inside still show.
    for (int i = 50; i < points.size(); i += 1499)
        series->at(i)->setValueY(i % 2 ? 1e308 : -1e300);
    ChartPolarAxisY *axis = qobject_cast<ChartPolarView2D *>(series->view())->axisY();
    axis->setAutoRange(false);
    axis->setMinValue(0);
    axis->setMaxValue(100);
    chart.updateView();
    const QImage far = render(all);
    const QPoint centre = polarItem(chart)->center();
    int inside = 0;
    for (int y = centre.y() - 20; y <= centre.y() + 20; ++y) {
        for (int x = centre.x() - 20; x <= centre.x() + 20; ++x)
            inside += qBlue(far.pixel(x, y)) > qRed(far.pixel(x, y)) + 60 ? 1 : 0;
    }
    QVERIFY(inside > 0);
}

void tst_ChartPolar::windingLineKeepsPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("hostile");
    QTest::newRow("ratio 1") << 1.0 << false;
    QTest::newRow("ratio 2") << 2.0 << false;
    // Pieces out to values far outside are left to the painter in their turn, between pieces written.
    QTest::newRow("gaps and values far outside") << 1.0 << true;
    QTest::newRow("gaps and values far outside, ratio 2") << 2.0 << true;
}

void tst_ChartPolar::windingLineKeepsPicture()
{
    // A line in order winding five times round lays its pieces over each other, mostly on pixels already in its
    // colour: written straight into the image it is still the painter's own picture, pixel for pixel.
    QFETCH(qreal, ratio);
    QFETCH(bool, hostile);
    Chart chart;
    chart.resize(300, 300);
    const int count = 40000;
    QList<QPointF> points = windingPoints(count);
    if (hostile) {
        for (int i = 500; i < count; i += 4999)
            points[i].setY(i % 2 ? qQNaN() : 1e12);
    }
    auto *series = addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->setMarkerVisible(false);
    series->setColor(QColor(20, 60, 200));
    auto *view = qobject_cast<ChartPolarView2D *>(series->view());
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(0, count / 5.0);
    if (hostile) {
        view->axisY()->setAutoRange(false);
        view->axisY()->setMinValue(0);
        view->axisY()->setMaxValue(100);
    }
    chart.updateView();
    ChartWideLine::setEnabled(false);
    const QImage painted = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    ChartWideLine::setEnabled(true);
    const QImage written = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    QCOMPARE(written, painted);
    int painting = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            painting += qBlue(painted.pixel(x, y)) > qRed(painted.pixel(x, y)) + 60 ? 1 : 0;
    }
    QVERIFY(painting > 5000 * ratio * ratio);
}

void tst_ChartPolar::inOrderLineKeepsPictureOverEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("kept"); // whether the paint after the edit lays the pixels kept
    QTest::addColumn<bool>("spline");
    // One value moved: the pieces reaching where its pieces were and are now are drawn again, from the pixels
    // under them, and the rest laid as they were.
    QTest::newRow("one value") << "one value" << 1.0 << 2 << true << false;
    QTest::newRow("one value, ratio 2") << "one value" << 2.0 << 2 << true << false;
    QTest::newRow("one value, wide pen") << "one value" << 1.0 << 4 << true << false;
    QTest::newRow("one value, wide pen, ratio 2") << "one value" << 2.0 << 4 << true << false;
    // The line breaks at a value that is not finite, and joins again.
    QTest::newRow("value not finite") << "not finite" << 1.0 << 2 << true << false;
    QTest::newRow("value not finite, ratio 2") << "not finite" << 2.0 << 3 << true << false;
    QTest::newRow("a point alone in a gap") << "alone" << 1.0 << 2 << true << false;
    // The last turn ends half way round; a point appended there goes on from it.
    QTest::newRow("appended mid-circle") << "appended" << 1.0 << 2 << true << false;
    // Edits far apart change too many places between them: the line is drawn whole and kept again.
    QTest::newRow("edits far apart") << "far apart" << 1.0 << 2 << false << false;
    // Other pixels under the line (another line drawn first edited), another colour or another place: drawn
    // whole.
    QTest::newRow("pixels under changed") << "under" << 1.0 << 2 << false << false;
    QTest::newRow("colour") << "colour" << 1.0 << 2 << false << false;
    QTest::newRow("radial range") << "radial range" << 1.0 << 2 << false << false;
    // A translucent pen is left to the painter, which lays its overlaps as ever.
    QTest::newRow("translucent pen") << "translucent" << 1.0 << 2 << false << false;
    // A curve in order through the same points: painted again unchanged, it lays what it made; edited, the
    // lines its pieces write are written again where they changed, and the rest laid as kept. The spike moved
    // inwards bends cubics past the pixels kept: drawn whole and kept again, then edited back, written again
    // where it changed.
    QTest::newRow("spline, one value") << "one value" << 1.0 << 2 << false << true;
    QTest::newRow("spline, one value, ratio 2") << "one value" << 2.0 << 2 << false << true;
    QTest::newRow("spline, wide pen, ratio 2") << "one value" << 2.0 << 4 << false << true;
    QTest::newRow("spline, value not finite") << "not finite" << 1.0 << 2 << true << true;
    QTest::newRow("spline, appended mid-circle") << "appended" << 1.0 << 2 << true << true;
    QTest::newRow("spline, pixels under changed") << "under" << 1.0 << 2 << false << true;
    QTest::newRow("spline, colour") << "colour" << 1.0 << 2 << false << true;
    QTest::newRow("spline, radial range") << "radial range" << 1.0 << 2 << false << true;
    QTest::newRow("spline, translucent pen") << "translucent" << 1.0 << 2 << false << true;
}

void tst_ChartPolar::inOrderLineKeepsPictureOverEdits()
{
    // A line in order winding four and a half times round: painted again after each edit, it shows what the line
    // drawn whole shows, byte for byte.
    QFETCH(QString, edit);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(bool, kept);
    QFETCH(bool, spline);
    FastPathGuard guard;
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const int whole = all & ~ChartPolarViewSeriesItem::KeepInOrder;
    Chart chart;
    chart.resize(300, 300);
    const int count = 36000;
    QList<QPointF> points = windingPoints(count, 3000);
    // A few points of another line, drawn first, under it.
    ChartPolarLineSeries2D *below = nullptr;
    if (edit == "under") {
        QList<QPointF> few;
        for (int i = 0; i < 40; ++i)
            few.append(QPointF(i * 200, 30 + i % 3 * 20));
        below = addNumbers<ChartPolarLineSeries2D>(chart, few);
        below->setMarkerVisible(false);
    }
    ChartPolarLineSeries2D *series = spline ? addNumbers<ChartPolarSplineSeries2D>(chart, points)
                                            : addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->setMarkerVisible(false);
    series->setColor(edit == "translucent" ? QColor(20, 60, 200, 140) : QColor(20, 60, 200));
    series->lineHelper()->setThickness(thickness);
    ChartPolarView2D *view = polarView(chart);
    view->axisX()->setAutoRange(false);
    // A curve winds less often, for runs of many points along each spoke to reduce.
    view->axisX()->setFixedRange(0, count / (spline ? 1.5 : 4.5));
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(0, 110);
    chart.updateView();
    auto paintOn = [&](int paths) { return renderWith(chart, paths, ratio); };
    ChartPolarViewSeriesItem::takeReducedCurves();
    const QImage first = paintOn(all);
    if (spline) // the curve crowded in order is reduced along its spokes
        QCOMPARE(ChartPolarViewSeriesItem::takeReducedCurves(), 1);
    QCOMPARE(first, paintOn(whole));
    // (A line painted before at the same address with the same places over the same pixels may be taken too.)
    ChartPolarViewSeriesItem::takeKeptInOrder();
    // The same again: laid as kept.
    QCOMPARE(paintOn(all), first);
    QCOMPARE(ChartPolarViewSeriesItem::takeKeptInOrder(), edit == "translucent" ? 0 : 1);
    // Where the values are largest, a value moved inwards, lines broken there, two points alone in a gap.
    const int spike = 19369;
    if (edit == "one value") {
        series->at(spike)->setValueY(15);
    } else if (edit == "not finite") {
        for (int i = spike - 10; i < spike + 10; ++i)
            series->at(i)->setValueY(qQNaN());
    } else if (edit == "alone") {
        series->at(3005)->setValueY(40);
        series->at(3006)->setValueY(15);
    } else if (edit == "appended") {
        series->addXY(count, 30);
    } else if (edit == "far apart") {
        series->at(1000)->setValueY(20);
        series->at(30000)->setValueY(30);
    } else if (edit == "under") {
        below->at(5)->setValueY(95);
    } else if (edit == "colour") {
        series->setColor(QColor(200, 40, 20));
    } else if (edit == "radial range") {
        view->axisY()->setFixedRange(0, 130);
    } else if (edit == "translucent") {
        series->at(spike)->setValueY(15);
    }
    chart.updateView();
    const QImage edited = paintOn(all);
    QCOMPARE(ChartPolarViewSeriesItem::takeKeptInOrder(), int(kept));
    QCOMPARE(edited, paintOn(whole));
    int differing = 0;
    QVERIFY(largestDifference(edited, first, &differing) > 0);
    // Painted again unchanged: what the edited paint made is laid as kept.
    if (edit != "under" && edit != "translucent") {
        QCOMPARE(paintOn(all), edited);
        QCOMPARE(ChartPolarViewSeriesItem::takeKeptInOrder(), 1);
    }
    if (edit == "under") {
        // The pixels under it changed at every paint: kept only every few paints, each picture still the whole
        // line's; once they stay, the pixels are taken again within a few paints.
        for (int k = 0; k < 6; ++k) {
            below->at(k)->setValueY(90 - k);
            chart.updateView();
            QCOMPARE(paintOn(all), paintOn(whole));
        }
        QCOMPARE(ChartPolarViewSeriesItem::takeKeptInOrder(), 0);
        const QImage settled = paintOn(whole);
        int paints = 0;
        while (ChartPolarViewSeriesItem::takeKeptInOrder() == 0 && paints < 20) {
            QCOMPARE(paintOn(all), settled);
            ++paints;
        }
        QVERIFY(paints > 1 && paints <= 10);
    }
    // Edited back: the pixels kept after the edit are followed again.
    if (edit == "one value" || edit == "not finite") {
        for (int i = spike - 10; i < spike + 10; ++i)
            series->at(i)->setValueY(points.at(i).y());
        chart.updateView();
        ChartPolarViewSeriesItem::takeRewrittenCurves();
        QCOMPARE(paintOn(all), first);
        QCOMPARE(ChartPolarViewSeriesItem::takeKeptInOrder(), 1);
        QCOMPARE(ChartPolarViewSeriesItem::takeRewrittenCurves(), int(spline));
    }
}

void tst_ChartPolar::inOrderCurveReducedAgainOverEdits_data()
{
    QTest::addColumn<QList<int>>("places"); // the points edited before each paint
    QTest::addColumn<QString>("to"); // what they are set to
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QList<bool>>(
            "again"); // at each paint, whether the curve is reduced again only where they are read
    const QList<int> spike = {19369};
    const QList<bool> yes = {true, true, true}, no = {false, false, false};
    QTest::newRow("one value") << spike << "inwards" << 1.0 << 2 << yes;
    QTest::newRow("one value, ratio 2") << spike << "inwards" << 2.0 << 2 << yes;
    QTest::newRow("one value, wide pen, ratio 2") << spike << "inwards" << 2.0 << 4 << yes;
    // The curve's first point starts it: reduced whole. Its second, and its last, are read by the first and
    // last spokes only.
    QTest::newRow("first point") << QList<int> {0} << "inwards" << 1.0 << 2 << no;
    QTest::newRow("second point") << QList<int> {1} << "inwards" << 1.0 << 2 << yes;
    QTest::newRow("last point") << QList<int> {35999} << "inwards" << 1.0 << 2 << yes;
    QTest::newRow("last points, ratio 2") << QList<int> {35997, 35998, 35999} << "inwards" << 2.0 << 2 << yes;
    // Next to a gap: the last point before it ends a run; the first after it starts one.
    QTest::newRow("before a gap") << QList<int> {2998, 2999} << "inwards" << 1.0 << 2 << yes;
    QTest::newRow("after a gap") << QList<int> {3010} << "inwards" << 1.0 << 2 << no;
    // A value that stops being finite splits the run, and one that becomes finite joins two.
    QTest::newRow("not finite") << spike << "nan" << 1.0 << 2 << QList<bool> {false, false, true};
    // Many edits, on neighbouring spokes and far apart; past the edits followed, reduced whole.
    QList<int> many, tooMany;
    for (int k = 0; k < 40; ++k)
        many.append(k < 20 ? 19300 + 7 * k : 900 * k);
    for (int k = 0; k < 70; ++k)
        tooMany.append(500 * k + 3);
    QTest::newRow("many edits") << many << "inwards" << 1.0 << 2 << yes;
    QTest::newRow("many edits, ratio 2") << many << "inwards" << 2.0 << 3 << yes;
    QTest::newRow("too many edits") << tooMany << "inwards" << 1.0 << 2 << no;
    // Along its spoke to the centre and out again; past the farthest value, which sets the curve's rim, and
    // back, the farthest value then one that was not before.
    QTest::newRow("to the centre") << spike << "centre" << 1.0 << 2 << yes;
    QTest::newRow("to the centre, ratio 2") << QList<int> {19369, 19370} << "centre" << 2.0 << 2 << yes;
    QTest::newRow("past the farthest") << spike << "outside" << 1.0 << 2 << QList<bool> {false, false, true};
}

void tst_ChartPolar::inOrderCurveReducedAgainOverEdits()
{
    // A crowded curve in order edited before each paint: its steps are reduced again only on the spokes that
    // read the edited values, and each picture is the one of the curve reduced whole, byte for byte.
    QFETCH(QList<int>, places);
    QFETCH(QString, to);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(QList<bool>, again);
    FastPathGuard guard;
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const int whole = all & ~ChartPolarViewSeriesItem::KeepInOrder;
    Chart chart;
    chart.resize(300, 300);
    const int count = 36000;
    QList<QPointF> points = windingPoints(count, 3000);
    auto *series = addNumbers<ChartPolarSplineSeries2D>(chart, points);
    series->setMarkerVisible(false);
    series->setColor(QColor(20, 60, 200));
    series->lineHelper()->setThickness(thickness);
    ChartPolarView2D *view = polarView(chart);
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(0, count / 1.5);
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(0, 110);
    chart.updateView();
    auto paintOn = [&](int paths) { return renderWith(chart, paths, ratio); };
    ChartPolarViewSeriesItem::takeReducedCurves();
    const QImage first = paintOn(all);
    QCOMPARE(ChartPolarViewSeriesItem::takeReducedCurves(), 1);
    QCOMPARE(first, paintOn(whole));
    ChartPolarViewSeriesItem::takeReducedAgain();
    // Three edits in a row, each paint after one; the last puts the values back as they were.
    for (int round = 0; round < 3; ++round) {
        for (int i : std::as_const(places)) {
            const double was = points.at(i).y();
            double value = was;
            if (round < 2) {
                if (to == "nan")
                    value = round == 0 ? qQNaN() : 30;
                else if (to == "centre")
                    value = round == 0 ? 0 : 60;
                else if (to == "outside")
                    value = round == 0 ? 108 : 20;
                else
                    value = round == 0 ? was - 25 : was - 12;
            }
            series->at(i)->setValueY(value);
        }
        chart.updateView();
        const QImage edited = paintOn(all);
        QCOMPARE(ChartPolarViewSeriesItem::takeReducedAgain(), int(again.at(round)));
        QCOMPARE(edited, paintOn(whole));
        if (round == 0) {
            int differing = 0;
            QVERIFY(largestDifference(edited, first, &differing) > 0);
        }
    }
    QCOMPARE(paintOn(all), first);
}

void tst_ChartPolar::inOrderOutlineReducedAgainOverEdits_data()
{
    QTest::addColumn<QList<int>>("places"); // the points the edits move
    QTest::addColumn<QStringList>("rounds"); // what is done before each paint
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<bool>>("again"); // at each paint, whether the outline is reduced again only in part
    const QList<int> spike = {19369};
    QList<int> many, tooMany;
    for (int k = 0; k < 40; ++k)
        many.append(k < 20 ? 19300 + 7 * k : 900 * k + 1);
    for (int k = 0; k < 70; ++k)
        tooMany.append(500 * k + 3);
    const QStringList inAndBack = {"in", "further", "back"};
    const QList<bool> yes = {true, true, true}, no = {false, false, false};
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray r = ratio == 1 ? "" : ", ratio 2";
        QTest::newRow("one value" + r) << spike << inAndBack << ratio << yes;
        QTest::newRow("several apart" + r) << QList<int> {500, 9001, 19369, 30002} << inAndBack << ratio << yes;
        QTest::newRow("side by side" + r) << QList<int> {19369, 19370, 19371} << inAndBack << ratio << yes;
        // The outline starts at the first point and closes through it: reduced whole. Its second and its last
        // are read by the first and last spokes only.
        QTest::newRow("first point" + r) << QList<int> {0} << inAndBack << ratio << no;
        QTest::newRow("second and last points" + r) << QList<int> {1, 47998, 47999} << inAndBack << ratio << yes;
        QTest::newRow("to the centre and out" + r) << spike << QStringList {"centre", "back", "in"} << ratio << yes;
        // Past the farthest value, which sets the spokes, and back: reduced whole both times.
        QTest::newRow("past the farthest and back" + r)
                << spike << QStringList {"outside", "back", "in"} << ratio << QList<bool> {false, false, true};
        QTest::newRow("many edits" + r) << many << inAndBack << ratio << yes;
        QTest::newRow("too many edits" + r) << tooMany << inAndBack << ratio << no;
        // A NaN leaves the outline unreduced, and the one mended after it is reduced whole; the next edit in part.
        QTest::newRow("NaN and back" + r)
                << spike << QStringList {"nan", "back", "in"} << ratio << QList<bool> {false, false, true};
        // More points, or another size, reduce whole once.
        QTest::newRow("appended" + r) << spike << QStringList {"append", "in", "back"} << ratio
                                      << QList<bool> {false, true, true};
        QTest::newRow("resized" + r) << spike << QStringList {"in", "resize", "back"} << ratio
                                     << QList<bool> {true, false, true};
    }
}

void tst_ChartPolar::inOrderOutlineReducedAgainOverEdits()
{
    // A crowded spline area in order winding twice round, edited before each paint: its outline is reduced
    // again only on the spokes that read the edited values, and each picture is a fresh chart's of the same points
    // painted with that keep off, byte for byte.
    QFETCH(QList<int>, places);
    QFETCH(QStringList, rounds);
    QFETCH(qreal, ratio);
    QFETCH(QList<bool>, again);
    FastPathGuard guard;
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const int unkept = all & ~ChartPolarViewSeriesItem::KeepInOrder;
    QList<QPointF> points = windingPoints(48000);
    const QList<QPointF> original = points;
    QSize size(300, 300);
    auto setUp = [&](Chart &chart) {
        chart.resize(size);
        auto *series = addNumbers<ChartPolarSplineAreaSeries2D>(chart, points);
        series->setMarkerVisible(false);
        ChartPolarView2D *view = polarView(chart);
        view->axisX()->setAutoRange(false);
        view->axisX()->setFixedRange(0, 24000);
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(0, 110);
        chart.updateView();
        return series;
    };
    auto fresh = [&] {
        Chart chart;
        setUp(chart);
        return renderWith(chart, unkept, ratio);
    };
    Chart chart;
    auto *series = setUp(chart);
    ChartPolarViewSeriesItem::takeReducedCurves();
    const QImage first = renderWith(chart, all, ratio);
    QCOMPARE(ChartPolarViewSeriesItem::takeReducedCurves(), 1);
    QCOMPARE(first, fresh());
    ChartPolarViewSeriesItem::takeReducedAgain();
    for (int round = 0; round < rounds.size(); ++round) {
        const QString &step = rounds.at(round);
        if (step == "append") {
            points.append(QPointF(points.size(), 70));
            series->addXY(points.last().x(), points.last().y());
        } else if (step == "resize") {
            size = QSize(320, 300);
            chart.resize(size);
        } else {
            for (int i : std::as_const(places)) {
                const double was = original.at(i).y();
                const double value = step == "in" ? was - 25
                        : step == "further"       ? was - 12
                        : step == "centre"        ? 0
                        : step == "outside"       ? 108
                        : step == "nan"           ? qQNaN()
                                                  : was;
                points[i].setY(value);
                series->at(i)->setValueY(value);
            }
        }
        chart.updateView();
        const QImage edited = renderWith(chart, all, ratio);
        const int reducedAgain = ChartPolarViewSeriesItem::takeReducedAgain();
        QCOMPARE(edited, fresh());
        QCOMPARE(reducedAgain, int(again.at(round)));
        if (round == 0 && step == "in") {
            int differing = 0;
            QVERIFY(largestDifference(edited, first, &differing) > 0);
        }
    }
}

void tst_ChartPolar::spokeRunsKeepTheirExtremes_data()
{
    QTest::addColumn<int>("shape");
    // Arguments one apart: every spoke's run is as long as the one before, or a point more or less.
    QTest::newRow("even arguments, growing values") << 0;
    // Steps of 0 to 3: runs of any length, and arguments repeated.
    QTest::newRow("uneven arguments") << 1;
    // The least and the greatest value met more than once in a run, zeros of both signs among them: the first
    // of them is kept, whichever sign it has.
    QTest::newRow("repeated extremes, signed zeros") << 2;
    // A value that is not finite in a run: every point of that run is kept, and a NaN breaks the line.
    QTest::newRow("values not finite") << 3;
}

void tst_ChartPolar::spokeRunsKeepTheirExtremes()
{
    // A line in order keeps, of each run of points on one spoke, its first point, its first lowest and first
    // highest in the order met, and its last: the pieces drawn are exactly those between the kept places.
    QFETCH(int, shape);
    FastPathGuard guard;
    Chart chart;
    chart.resize(300, 300);
    const int count = 30000;
    QList<QPointF> points;
    double x = 0;
    quint32 state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % 4u);
    };
    for (int i = 0; i < count; ++i) {
        double y = 40 + 20.0 * i / count;
        if (shape == 1)
            x += next();
        else
            x = i;
        if (shape == 2) {
            const int k = next();
            y = k == 0 ? 0.0 : k == 1 ? -0.0 : k == 2 ? 1.5 : 3.0;
        }
        points.append(QPointF(x, y));
    }
    if (shape == 3) {
        for (int i = 700; i < count; i += 97)
            points[i].setY(i % 3 == 0 ? qInf() : i % 3 == 1 ? -qInf() : qQNaN());
    }
    auto *series = addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->setMarkerVisible(false);
    auto *view = qobject_cast<ChartPolarView2D *>(series->view());
    const double span = points.last().x() / 3;
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(0, span);
    // The greatest value at the rim: the spokes are a pixel apart there.
    view->axisY()->setAutoRange(false);
    view->axisY()->setMinValue(-10);
    view->axisY()->setMaxValue(shape == 2 ? 3 : 60);
    chart.updateView();
    renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths); // lays the items out
    ChartPolarViewItem *item = polarItem(chart);
    QVERIFY(item && item->radius() > 50);
    const double spokes = std::ceil(2 * M_PI * item->radius());
    // The axis rounds its range outwards: the spokes are parts of the range it took.
    const double start = item->axisXItem()->rangeStart(), turn = item->axisXItem()->rangeEnd() - start;
    // The places kept, worked out point by point; a break between runs as a NaN place.
    QList<QPointF> expected;
    auto keep = [&](int i) {
        const double v = points.at(i).y();
        const QPointF p = std::isfinite(v) ? item->pointOf(points.at(i).x(), v) : QPointF(qQNaN(), qQNaN());
        expected.append(p);
    };
    int kept = 0;
    for (int first = 0; first < count;) {
        const double spoke = std::floor((points.at(first).x() - start) * (spokes / turn));
        int end = first + 1;
        while (end < count && std::floor((points.at(end).x() - start) * (spokes / turn)) == spoke)
            ++end;
        bool finite = true;
        int low = first, high = first;
        for (int k = first; k < end; ++k) {
            const double v = points.at(k).y();
            finite = finite && std::isfinite(v);
            if (v < points.at(low).y())
                low = k;
            if (v > points.at(high).y())
                high = k;
        }
        if (!finite || end - first <= 4) {
            for (int k = first; k < end; ++k)
                keep(k);
        } else {
            int done = -1;
            for (int k : {first, qMin(low, high), qMax(low, high), end - 1}) {
                if (k > done)
                    keep(k);
                done = qMax(done, k);
            }
            ++kept;
        }
        first = end;
    }
    QVERIFY2(kept > 1000, qPrintable(QStringLiteral("%1 runs reduced").arg(kept)));
    // The pieces as drawn, each from the place before to the next and none across a break, to the last bit.
    auto same = [](const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); };
    QList<QPointF> wanted;
    for (int i = 1; i < expected.size(); ++i) {
        if (finitePoint(expected.at(i - 1)) && finitePoint(expected.at(i)) && !same(expected.at(i - 1), expected.at(i)))
            wanted << expected.at(i - 1) << expected.at(i);
    }
    const Recorded recorded = record(chart.size(), [&](QPainter *painter) { seriesItem(chart)->paint(painter); });
    QList<QPointF> drawn;
    for (const RecordingEngine::Op &op : recorded.ofKind("line")) {
        if (op.points.size() == 2 && !same(op.points.at(0), op.points.at(1)))
            drawn << op.points.at(0) << op.points.at(1);
    }
    QCOMPARE(drawn.size(), wanted.size());
    for (int i = 0; i < wanted.size(); ++i) {
        if (!same(drawn.at(i), wanted.at(i)))
            QFAIL(qPrintable(QStringLiteral("piece %1 of %2 differs").arg(i / 2).arg(wanted.size() / 2)));
    }
}

void tst_ChartPolar::crowdedAreaInWindow()
{
    // A chart inside a window paints into the window's image, moved to its place there: a crowded area filled
    // from its coverage lands where the chart painted alone puts it, not cut off at the chart's own size.
    QWidget window;
    window.resize(700, 560);
    auto *chart = new Chart(&window);
    chart->setGeometry(260, 170, 400, 360);
    auto *series = addNumbers<ChartPolarAreaSeries2D>(*chart, crowdedPoints(20000, false));
    series->setMarkerVisible(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chart->repaint();
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    if (screen.size() != window.size())
        QSKIP("the platform does not grab windows");
    const QImage alone = chart->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage placed = screen.copy(chart->geometry());
    int differing = 0;
    QCOMPARE(largestDifference(alone, placed, &differing), 0);
}

void tst_ChartPolar::labelsTogetherKeepPicture_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("fewValues");
    QTest::newRow("sorted") << false << false << 1.0 << false;
    QTest::newRow("scrambled, framed labels with a NaN gap") << true << true << 1.0 << false;
    // Texts, boxes and connectors on a painter that scales, with the markers copied in device pixels under them.
    QTest::newRow("sorted, ratio 2") << false << false << 2.0 << false;
    QTest::newRow("scrambled, framed, ratio 2") << true << true << 2.0 << false;
    // A few hundred values over and over, their texts of many widths: each label keeps its own text's size.
    QTest::newRow("scrambled, framed, values repeating") << true << true << 1.0 << true;
}

void tst_ChartPolar::labelsTogetherKeepPicture()
{
    // The labels of a large series in one item are laid out, moved apart from each other and from the markers of
    // every series, and painted as the items of their own would be: the same picture to the pixel.
    QFETCH(bool, scrambled);
    QFETCH(bool, framed);
    QFETCH(qreal, ratio);
    QFETCH(bool, fewValues);
    FastPathGuard guard;
    Chart chart;
    chart.resize(520, 440);
    const int count = 3000;
    QList<QPointF> points = crowdedPoints(count, scrambled);
    if (fewValues) {
        for (QPointF &p : points) {
            const int k = int(p.x()) % 250;
            if (std::isfinite(p.y()))
                p.setY(k % 3 == 0 ? 1000 + 1.25 * k : k % 3 == 1 ? 0.5 * k : 7.0 + k % 10);
        }
    }
    auto *large = addNumbers<ChartPolarLineSeries2D>(chart, points);
    large->label()->setVisible(true);
    if (framed) {
        large->label()->border()->setThickness(1);
        large->label()->setBackgroundColor(QColor(255, 255, 200));
        large->label()->setLineLength(25);
    }
    // A small labelled series after it: its labels are placed after the large one's, round its markers too.
    QList<QPointF> few;
    for (int i = 0; i < 12; ++i)
        few.append(QPointF(i * count / 12, 30 + 5 * (i % 3)));
    auto *small = addNumbers<ChartPolarPointSeries2D>(chart, few);
    small->label()->setVisible(true);
    small->setMarkerSize(11);
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    // The items are made again for each way.
    auto rebuilt = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        chart.updateView();
        return renderWith(chart, fastPaths, ratio);
    };
    const QImage apart = rebuilt(all & ~ChartPolarViewSeriesItem::LabelsTogether);
    QCOMPARE(polarItem(chart)->labelsItem()->count(), count + few.size());
    const QImage together = rebuilt(all);
    // One item for the large series' labels, one per label of the small one.
    QCOMPARE(polarItem(chart)->labelsItem()->count(), 1 + few.size());
    int differing = 0;
    QCOMPARE(largestDifference(apart, together, &differing), 0);
    // Labels were placed and painted: hiding those of the large series changes the picture.
    large->label()->setVisible(false);
    QVERIFY(largestDifference(rebuilt(all), together, &differing) > 100);
}

void tst_ChartPolar::labelsTogetherFollowChanges_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change :
            {"angle", "line length", "marker size", "border, laid out again", "font", "format", "size",
                    "values edited", "values edited, laid out again", "value range"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_ChartPolar::labelsTogetherFollowChanges()
{
    // The labels of a large series share one item, which takes the label's settings once per layout and keeps
    // the measured texts between layouts: a change between two paints shows as it does on a fresh chart.
    QFETCH(QString, change);
    auto make = [](Chart &chart) {
        chart.resize(520, 440);
        auto *series = addNumbers<ChartPolarLineSeries2D>(chart, crowdedPoints(2000, true));
        series->label()->setVisible(true);
        return series;
    };
    auto apply = [&change](Chart &chart, ChartPolarLineSeries2D *series) {
        ChartPolarPointSeriesLabel *label = series->label();
        if (change == "angle")
            label->setAngle(200);
        else if (change == "line length")
            label->setLineLength(30);
        else if (change == "marker size")
            series->setMarkerSize(14);
        else if (change == "border, laid out again") {
            // A border's own setters ask for no update: the labels are laid out again, on the items they have.
            label->border()->setThickness(2);
            chart.updateLayout();
        } else if (change == "font")
            label->setFont(QFont(label->font().family(), 14));
        else if (change == "format")
            label->setFormat(QStringLiteral("%.3f"));
        else if (change.startsWith("values edited")) {
            // Places kept from the last paint, and texts measured then, follow the points edited in place.
            for (int i = 0; i < series->count(); i += 37)
                series->at(i)->setValueY(i % 5 == 0 ? qQNaN() : 20 + (i % 11) * 3.5);
            if (change.endsWith("again"))
                chart.updateLayout();
            else
                chart.updateView();
        } else if (change == "value range") {
            polarView(chart)->axisY()->setAutoRange(false);
            polarView(chart)->axisY()->setFixedRange(10, 60);
        } else
            chart.resize(400, 500);
    };
    auto paint = [](Chart &chart) { return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths); };
    Chart changed;
    ChartPolarLineSeries2D *series = make(changed);
    const QImage before = paint(changed);
    QCOMPARE(polarItem(changed)->labelsItem()->count(), 1);
    apply(changed, series);
    const QImage after = paint(changed);
    Chart fresh;
    apply(fresh, make(fresh));
    int differing = 0;
    QCOMPARE(largestDifference(after, paint(fresh), &differing), 0);
    QVERIFY(after.size() != before.size() || largestDifference(after, before, &differing) > 0);
}

void tst_ChartPolar::labelsPlacedOnceKeepPicture_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<QSize>("size");
    QTest::newRow("crowded") << false << 10 << QSize(520, 440);
    // Long connectors carry the labels past the circle: the second pass shrinks it by what they took.
    QTest::newRow("scrambled, labels beyond the circle") << true << 60 << QSize(520, 440);
    QTest::newRow("small chart, labels beyond the circle") << false << 60 << QSize(240, 200);
}

void tst_ChartPolar::labelMarginsOfLargeSeries_data()
{
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<double>("highest"); // the largest value, of a value axis fixed from 0 to 100
    QTest::addColumn<bool>("mixed"); // every other point at the rim with a short text, the rest inside with long ones
    QTest::addColumn<QSize>("size");
    // Anchors well inside the circle whose long connectors carry their labels past it.
    QTest::newRow("inner anchors, long connectors") << 160 << 30.0 << false << QSize(420, 380);
    QTest::newRow("near the centre, longer connectors") << 230 << 8.0 << false << QSize(480, 420);
    // Long texts from anchors inside reach farther than short ones from the rim: they set the margins.
    QTest::newRow("long texts inside") << 10 << 25.0 << true << QSize(260, 240);
    QTest::newRow("long texts inside, longer connectors") << 40 << 25.0 << true << QSize(300, 260);
    QTest::newRow("small chart") << 90 << 45.0 << false << QSize(220, 200);
}

// A large series' labels laid out in the first pass for their margins alone: the circle left to the series is
// the one laying every label out in both passes gives, and so is the picture.
void tst_ChartPolar::labelMarginsOfLargeSeries()
{
    QFETCH(int, lineLength);
    QFETCH(double, highest);
    QFETCH(bool, mixed);
    QFETCH(QSize, size);
    FastPathGuard guard;
    Chart chart;
    chart.resize(size);
    QList<QPointF> points;
    for (int i = 0; i < 3000; ++i) {
        const double inside = highest * (0.4 + 0.6 * ((i * 37) % 101) / 101.0);
        points.append(QPointF(i, i == 1500 ? qQNaN() : mixed && i % 2 == 0 ? 100.0 : inside));
    }
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, points);
    series->label()->setVisible(true);
    series->label()->setLineLength(lineLength);
    polarView(chart)->axisY()->setAutoRange(false);
    polarView(chart)->axisY()->setFixedRange(0, 100);
    struct Layout
    {
        int radius;
        QPoint center;
        QImage image;
    };
    auto laidOut = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        chart.updateView();
        const QImage image = renderWith(chart, fastPaths);
        return Layout {polarItem(chart)->radius(), polarItem(chart)->center(), image};
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const Layout twice = laidOut(all & ~ChartPolarViewSeriesItem::PlaceLabelsOnce);
    const Layout once = laidOut(all);
    QCOMPARE(once.radius, twice.radius);
    QCOMPARE(once.center, twice.center);
    int differing = 0;
    QCOMPARE(largestDifference(twice.image, once.image, &differing), 0);
    // The labels took room beyond the circle.
    series->label()->setVisible(false);
    QVERIFY(laidOut(all).radius > once.radius);
}

void tst_ChartPolar::labelsInHalvesKeepPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("values");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("halves");
    // A line keeps its places between the labels and the paint; an area does not.
    QTest::newRow("line, scrambled") << QStringLiteral("line") << QStringLiteral("crowded") << 1.0 << 1;
    QTest::newRow("area, scrambled, ratio 2") << QStringLiteral("area") << QStringLiteral("crowded") << 2.0 << 1;
    // Only labels of the later half reach past the circle: their margins alone set it.
    QTest::newRow("point, later half at the rim") << QStringLiteral("point") << QStringLiteral("rim") << 1.0 << 1;
    // Texts of their own in the later half are measured by the first thread.
    QTest::newRow("line, texts of their own") << QStringLiteral("line") << QStringLiteral("own") << 1.0 << 1;
    // Texts of a format are not plain numbers: one thread lays them all out.
    QTest::newRow("line, format") << QStringLiteral("line") << QStringLiteral("format") << 1.0 << 0;
}

// The labels of a crowded series laid out in two halves, one on another thread: the circle and the picture
// are those of one thread laying them all out.
void tst_ChartPolar::labelsInHalvesKeepPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, values);
    QFETCH(qreal, ratio);
    QFETCH(int, halves);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the labels are laid out on it");
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 380);
    const int count = 70000;
    QList<QPointF> points = crowdedPoints(count, true);
    if (values == QLatin1String("rim")) {
        for (int i = 0; i < count; ++i)
            points[i].setY(i < count / 2 ? 20.0 + i % 13 : 99.0 + (i % 97) / 1000.0);
    }
    ChartPolarPointSeries2D *series = kind == QLatin1String("area") ? addNumbers<ChartPolarAreaSeries2D>(chart, points)
            : kind == QLatin1String("point")                        ? addNumbers<ChartPolarPointSeries2D>(chart, points)
                                                                    : addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->label()->setVisible(true);
    series->label()->setLineLength(40);
    if (values == QLatin1String("rim")) {
        polarView(chart)->axisY()->setAutoRange(false);
        polarView(chart)->axisY()->setFixedRange(0, 100);
    } else if (values == QLatin1String("own")) {
        for (int i = count / 2; i < count; i += 101)
            series->at(i)->setLabel(QStringLiteral("point %1 of its own").arg(i));
    } else if (values == QLatin1String("format")) {
        series->label()->setFormat(QStringLiteral("%.3f"));
    }
    struct Layout
    {
        int radius;
        QPoint center;
        QImage image;
    };
    auto laidOut = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        chart.updateView();
        const QImage image = renderWith(chart, fastPaths, ratio);
        return Layout {polarItem(chart)->radius(), polarItem(chart)->center(), image};
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    (void)ChartPolarViewSeriesItem::takeLabelHalves();
    const Layout one = laidOut(all & ~ChartPolarViewSeriesItem::LabelsInHalves);
    QCOMPARE(ChartPolarViewSeriesItem::takeLabelHalves(), 0);
    const Layout two = laidOut(all);
    // Once a layout pass: the margins' and the last.
    QCOMPARE(ChartPolarViewSeriesItem::takeLabelHalves() > 0 ? 1 : 0, halves);
    QCOMPARE(two.radius, one.radius);
    QCOMPARE(two.center, one.center);
    int differing = 0;
    QCOMPARE(largestDifference(one.image, two.image, &differing), 0);
}

void tst_ChartPolar::labelsMovedApartBesideSeriesKeepPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("ahead");
    QTest::newRow("line, scrambled") << QStringLiteral("line") << 70000 << 1.0 << 1;
    QTest::newRow("spline area, scrambled, ratio 2") << QStringLiteral("splinearea") << 70000 << 2.0 << 1;
    QTest::newRow("point, two views") << QStringLiteral("point") << 70000 << 1.0 << 2;
    // Few labels are moved apart at once, on the painting thread.
    QTest::newRow("line, few") << QStringLiteral("line") << 3000 << 1.0 << 0;
}

// Crowded labels moved apart on another thread while the series paint: the picture is the one of moving them
// apart first, and a paint after the series' points changed moves them apart afresh.
void tst_ChartPolar::labelsMovedApartBesideSeriesKeepPicture()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(qreal, ratio);
    QFETCH(int, ahead);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the labels are moved apart on it");
    struct AheadGuard
    {
        ~AheadGuard() { vln_setChartLabelsAhead(true); }
    } aheadGuard;
    FastPathGuard guard;
    Chart chart;
    chart.resize(460, 380);
    const QList<QPointF> points = crowdedPoints(count, true);
    ChartPolarPointSeries2D *series = kind == QLatin1String("splinearea")
            ? addNumbers<ChartPolarSplineAreaSeries2D>(chart, points)
            : kind == QLatin1String("point") ? addNumbers<ChartPolarPointSeries2D>(chart, points)
                                             : addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->label()->setVisible(true);
    if (ahead == 2) {
        // A second view of its own, whose labels are moved apart beside the first's.
        auto *second = new ChartPolarView2D;
        chart.appendView(second);
        auto *other = new ChartPolarPointSeries2D;
        other->setXScaleType(ChartSeries2D::Numerical);
        for (const QPointF &p : points)
            other->addXY(p.x(), 100 - p.y());
        other->label()->setVisible(true);
        QVERIFY(second->appendSeries(other));
        QCOMPARE(chart.views().size(), 2);
    }
    auto paint = [&](bool on) {
        vln_setChartLabelsAhead(on);
        chart.updateView();
        return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    };
    (void)vln_takeChartLabelsAhead();
    const QImage alone = paint(false);
    QCOMPARE(vln_takeChartLabelsAhead(), 0);
    const QImage beside = paint(true);
    QCOMPARE(vln_takeChartLabelsAhead(), ahead);
    int differing = 0;
    QCOMPARE(largestDifference(alone, beside, &differing), 0);
    // The labels move with their points: what was moved apart before is not painted again.
    for (int i = 0; i < count; i += 10)
        series->at(i)->setValueY(0.5);
    const QImage movedAlone = paint(false);
    const QImage movedBeside = paint(true);
    QCOMPARE(largestDifference(movedAlone, movedBeside, &differing), 0);
    QVERIFY(largestDifference(beside, movedBeside, &differing) > 0);
}

void tst_ChartPolar::markersPlacedAheadKeepPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("ahead");
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<bool>("bordered");
    // Scrambled, the walk from the last finds hidden copies all the way; in order it stops early, and the walk
    // from the first takes the rest.
    QTest::newRow("area, ratio 2") << QStringLiteral("area") << true << 2.0 << 1 << true << true;
    QTest::newRow("area, in order") << QStringLiteral("area") << false << 1.0 << 1 << true << true;
    QTest::newRow("spline area, in order, ratio 2")
            << QStringLiteral("splinearea") << false << 2.0 << 1 << true << true;
    // Scrambled with every value finite, a spline area's outline is placed ahead as well: at ratio 1 it is held
    // as floats, at 2 as doubles. A value not finite leaves the outline to be made whole first.
    QTest::newRow("spline area, scrambled") << QStringLiteral("splinearea") << true << 1.0 << 2 << false << false;
    QTest::newRow("spline area, scrambled, ratio 2")
            << QStringLiteral("splinearea") << true << 2.0 << 2 << false << false;
    QTest::newRow("spline area, scrambled, bordered, ratio 2")
            << QStringLiteral("splinearea") << true << 2.0 << 2 << false << true;
    QTest::newRow("spline area, scrambled, gaps") << QStringLiteral("splinearea") << true << 2.0 << 1 << true << true;
    // A line's markers take the places kept for it: nothing is worked out ahead.
    QTest::newRow("line") << QStringLiteral("line") << true << 2.0 << 0 << true << true;
}

// The markers of a crowded area, placed ahead of their copies on a second thread in the order the walks take
// them (from the last, then from the first), and a spline area's outline out of order placed ahead of its
// pieces: the picture of placing each as it comes.
void tst_ChartPolar::markersPlacedAheadKeepPicture()
{
    QFETCH(QString, kind);
    QFETCH(bool, scrambled);
    QFETCH(qreal, ratio);
    QFETCH(int, ahead);
    QFETCH(bool, gaps);
    QFETCH(bool, bordered);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the markers are placed as they come");
    FastPathGuard guard;
    // Values not finite here and there, in both walks.
    QList<QPointF> points = crowdedPoints(70000, scrambled);
    for (int i = 11; gaps && i < points.size(); i += 4099)
        points[i].setY(qQNaN());
    for (int i = 0; !gaps && i < points.size(); ++i) {
        if (!std::isfinite(points[i].y()))
            points[i].setY(50);
    }
    auto addSeries = [&](Chart &to) {
        to.resize(420, 400);
        ChartPolarPointSeries2D *series = nullptr;
        if (kind == QLatin1String("area"))
            series = addNumbers<ChartPolarAreaSeries2D>(to, points);
        else if (kind == QLatin1String("splinearea"))
            series = addNumbers<ChartPolarSplineAreaSeries2D>(to, points);
        else
            series = addNumbers<ChartPolarLineSeries2D>(to, points);
        series->label()->setVisible(false);
        // Without its border a spline area's fill shows where each of its pieces crosses.
        if (auto *area = qobject_cast<ChartPolarAreaSeries2D *>(series); area && !gaps && !bordered)
            area->border()->setVisible(false);
    };
    Chart chart;
    addSeries(chart);
    // An outline is walked only where its lists are not held from the paint before: a fresh chart each time.
    auto render = [&](int fastPaths) {
        if (gaps)
            return renderWith(chart, fastPaths, ratio);
        Chart fresh;
        addSeries(fresh);
        return renderWith(fresh, fastPaths, ratio);
    };
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    (void)render(all);
    (void)ChartPolarViewSeriesItem::takePlacesAhead();
    const QImage asTheyCome = render(all & ~ChartPolarViewSeriesItem::PlaceMarkersAhead);
    QCOMPARE(ChartPolarViewSeriesItem::takePlacesAhead(), 0);
    const QImage placedAhead = render(all);
    QCOMPARE(ChartPolarViewSeriesItem::takePlacesAhead(), ahead);
    QCOMPARE(placedAhead, asTheyCome);
}

void tst_ChartPolar::markersWalkedAheadKeepPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("walked");
    // Scrambled, the walk from the last goes all the way; in order it would stop early and is left to the paint.
    QTest::newRow("spline area, scrambled, ratio 2") << QStringLiteral("splinearea") << true << 2.0 << true;
    QTest::newRow("spline area, scrambled") << QStringLiteral("splinearea") << true << 1.0 << true;
    QTest::newRow("spline area, in order, ratio 2") << QStringLiteral("splinearea") << false << 2.0 << false;
    QTest::newRow("area, scrambled, ratio 2") << QStringLiteral("area") << true << 2.0 << true;
    // A line's markers take the places kept for it: they are walked as they are painted.
    QTest::newRow("line, scrambled, ratio 2") << QStringLiteral("line") << true << 2.0 << false;
}

// A crowded area's markers walked for the copies later ones hide on a second thread while the area is painted,
// labels shown: each paint is the paint of walking them on the painting thread, over edits, a value made NaN and
// back, and a resize.
void tst_ChartPolar::markersWalkedAheadKeepPicture()
{
    QFETCH(QString, kind);
    QFETCH(bool, scrambled);
    QFETCH(qreal, ratio);
    QFETCH(bool, walked);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the markers are walked as they are painted");
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 400);
    const QList<QPointF> points = crowdedPoints(70000, scrambled);
    ChartPolarPointSeries2D *series = nullptr;
    if (kind == QLatin1String("splinearea"))
        series = addNumbers<ChartPolarSplineAreaSeries2D>(chart, points);
    else if (kind == QLatin1String("area"))
        series = addNumbers<ChartPolarAreaSeries2D>(chart, points);
    else
        series = addNumbers<ChartPolarLineSeries2D>(chart, points);
    series->label()->setVisible(true);
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    // A step that fails stops those after it.
    auto compare = [&](const char *step) {
        if (QTest::currentTestFailed())
            return;
        chart.updateView();
        (void)ChartPolarViewSeriesItem::takeWalksAhead();
        const QImage onItsThread = renderWith(chart, all & ~ChartPolarViewSeriesItem::WalkMarkersAhead, ratio);
        QCOMPARE(ChartPolarViewSeriesItem::takeWalksAhead(), 0);
        const QImage ahead = renderWith(chart, all, ratio);
        QCOMPARE(ChartPolarViewSeriesItem::takeWalksAhead(), walked ? 1 : 0);
        if (ahead != onItsThread)
            QFAIL(qPrintable(QStringLiteral("differs after %1").arg(QLatin1String(step))));
    };
    compare("the first paint");
    for (int i = 5; i < points.size(); i += 997)
        series->at(i)->setValueY(95);
    compare("edits");
    const double was = series->at(4000)->valueY();
    series->at(4000)->setValueY(qQNaN());
    compare("a value made NaN");
    series->at(4000)->setValueY(was);
    compare("the value back");
    chart.resize(380, 440);
    compare("a resize");
}

void tst_ChartPolar::labelsPlacedOnceKeepPicture()
{
    // Moving the labels apart in the last layout pass alone paints what moving them in both passes paints.
    QFETCH(bool, scrambled);
    QFETCH(int, lineLength);
    QFETCH(QSize, size);
    FastPathGuard guard;
    Chart chart;
    chart.resize(size);
    const int count = 2000;
    auto *large = addNumbers<ChartPolarLineSeries2D>(chart, crowdedPoints(count, scrambled));
    large->label()->setVisible(true);
    large->label()->setLineLength(lineLength);
    QList<QPointF> few;
    for (int i = 0; i < 12; ++i)
        few.append(QPointF(i * count / 12, 30 + 5 * (i % 3)));
    auto *small = addNumbers<ChartPolarPointSeries2D>(chart, few);
    small->label()->setVisible(true);
    small->label()->setLineLength(lineLength);
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    auto rebuilt = [&](int fastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        chart.updateView();
        return renderWith(chart, fastPaths);
    };
    const QImage twice = rebuilt(all & ~ChartPolarViewSeriesItem::PlaceLabelsOnce);
    const QImage once = rebuilt(all);
    int differing = 0;
    QCOMPARE(largestDifference(twice, once, &differing), 0);
    // Labels were placed: without them the picture differs.
    large->label()->setVisible(false);
    small->label()->setVisible(false);
    QVERIFY(largestDifference(rebuilt(all), once, &differing) > 100);
}

void tst_ChartPolar::bisectedHitsAnswerAlike_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("markerSize");
    QTest::addColumn<QString>("axis");
    QTest::newRow("sorted, from 12 o'clock") << false << 0 << 9 << QString();
    QTest::newRow("sorted, turned, large markers") << false << 135 << 17 << QString();
    QTest::newRow("scrambled") << true << 0 << 9 << QString();
    QTest::newRow("scrambled, turned, large markers") << true << 135 << 17 << QString();
    // Values reach the centre, where every angle meets, and the rim.
    QTest::newRow("scrambled, to the centre") << true << 0 << 9 << QStringLiteral("centre");
    QTest::newRow("scrambled, reversed") << true << 0 << 9 << QStringLiteral("reversed");
    QTest::newRow("sorted, logarithmic") << false << 0 << 9 << QStringLiteral("logarithmic");
    QTest::newRow("scrambled, logarithmic") << true << 0 << 9 << QStringLiteral("logarithmic");
    // A value below zero on a logarithmic axis stands where 1 does, off the order of the others.
    QTest::newRow("scrambled, logarithmic, below zero") << true << 0 << 9 << QStringLiteral("logarithmic, negative");
}

void tst_ChartPolar::bisectedHitsAnswerAlike()
{
    QFETCH(bool, scrambled);
    QFETCH(int, startAngle);
    QFETCH(int, markerSize);
    QFETCH(QString, axis);
    FastPathGuard guard;
    Chart chart;
    chart.resize(320, 300);
    // Few enough points to leave gaps between markers, so that misses are probed too; the first and the last
    // point meet where the turn wraps.
    QList<QPointF> points = crowdedPoints(400, scrambled);
    if (axis.contains(QLatin1String("centre")) || axis.contains(QLatin1String("logarithmic"))) {
        for (QPointF &p : points)
            p.setY(std::isnan(p.y()) ? p.y() : (int(p.x()) % 10 == 0 ? 0.0 : p.y() / 10));
    }
    if (axis.contains(QLatin1String("negative")))
        points[7].setY(-3);
    if (axis.contains(QLatin1String("logarithmic"))) {
        for (QPointF &p : points)
            p.setY(p.y() == 0 ? 0.05 : p.y());
    }
    auto *series = addNumbers<ChartPolarPointSeries2D>(chart, points);
    series->setMarkerSize(markerSize);
    polarView(chart)->setStartAngle(startAngle);
    if (axis.contains(QLatin1String("reversed")))
        polarView(chart)->axisY()->setReversed(true);
    if (axis.contains(QLatin1String("logarithmic")))
        polarView(chart)->axisY()->setLogarithmic(true);
    (void)chart.grab();
    ChartPolarViewSeriesItem *item = seriesItem(chart);
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    int hits = 0, misses = 0;
    for (int y = 0; y < chart.height(); y += 2) {
        for (int x = 0; x < chart.width(); x += 2) {
            ChartHitInfo scanned, bisected;
            ChartPolarViewSeriesItem::setFastPaths(all & ~ChartPolarViewSeriesItem::BisectHits);
            const bool a = item->hitTest(QPoint(x, y), &scanned, ChartHitInfo::HitDataPoint);
            ChartPolarViewSeriesItem::setFastPaths(all);
            const bool b = item->hitTest(QPoint(x, y), &bisected, ChartHitInfo::HitDataPoint);
            QCOMPARE(b, a);
            QCOMPARE(bisected.index2, scanned.index2); // the first point in order still wins
            (a ? hits : misses)++;
        }
    }
    QVERIFY(hits > 1000);
    QVERIFY(misses > 1000);
}

void tst_ChartPolar::pointItemsMadeOnDemand()
{
    Chart chart;
    chart.resize(300, 300);
    auto *series = addNumbers<ChartPolarLineSeries2D>(chart, crowdedPoints(5000, false));
    series->setMarkerSize(9);
    (void)chart.grab();
    ChartPolarViewSeriesItem *item = seriesItem(chart);
    QVERIFY(item->pointItemsOnDemand());
    auto *points = static_cast<ChartPointsItem *>(item->pointsItem());
    auto made = [&] {
        int n = 0;
        for (int i = 0; i < series->count(); ++i)
            n += points->isMade(i) ? 1 : 0;
        return n;
    };
    // Painting, markers included, reads the table.
    QCOMPARE(made(), 0);
    // A hit makes the item of the point it reports, and only that one.
    const QPointF p = polarItem(chart)->pointOf(1234, series->at(1234)->valueY());
    ChartHitInfo info;
    QVERIFY(item->hitTest(p.toPoint(), &info, ChartHitInfo::HitDataPoint));
    QCOMPARE(made(), 1);
    QVERIFY(points->isMade(info.index2));
    // The first point in order whose marker covers the probe: near the centre, markers of other angles overlap.
    const QPointF hit = polarItem(chart)->pointOf(info.index2, series->at(info.index2)->valueY());
    QVERIFY(info.index2 <= 1234);
    QVERIFY(qAbs(hit.x() - p.toPoint().x()) <= 4.5 && qAbs(hit.y() - p.toPoint().y()) <= 4.5);
}

void tst_ChartPolar::editedValuesGatheredAgain_data()
{
    // A line or spline out of order whose values change a few at a time between paints: where the picture is
    // gathered again from the pieces the edited points reach (for the spline, the cubics they bend), before and
    // now, it must still show what a fresh chart shows.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("regathered");
    QTest::newRow("one value, a little") << "line" << "scrambled" << "a little" << qreal(1) << 2 << true;
    QTest::newRow("one value, a little, ratio 2") << "line" << "scrambled" << "a little" << qreal(2) << 2 << true;
    QTest::newRow("one value, a little, thick line") << "line" << "scrambled" << "a little" << qreal(1) << 4 << true;
    QTest::newRow("one value to the centre and back") << "line" << "scrambled" << "far" << qreal(1) << 2 << true;
    QTest::newRow("two neighbours") << "line" << "scrambled" << "neighbours" << qreal(1) << 2 << true;
    QTest::newRow("one point twice") << "line" << "scrambled" << "twice" << qreal(1) << 2 << true;
    QTest::newRow("first and last") << "line" << "scrambled" << "ends" << qreal(1) << 2 << true;
    QTest::newRow("beside the break") << "line" << "scrambled" << "break" << qreal(1) << 2 << true;
    QTest::newRow("ringed, one value far") << "line" << "ringed" << "far" << qreal(1) << 2 << true;
    QTest::newRow("ringed, ratio 2") << "line" << "ringed" << "a little" << qreal(2) << 2 << true;
    QTest::newRow("runs on spokes") << "line" << "turns" << "far" << qreal(1) << 2 << true;
    QTest::newRow("runs on spokes, neighbours") << "line" << "turns" << "neighbours" << qreal(1) << 2 << true;
    // Past the largest value the axis and every place move: gathered whole.
    QTest::newRow("past the largest value") << "line" << "scrambled" << "largest" << qreal(1) << 2 << false;

    QTest::newRow("spline, one value, a little") << "spline" << "scrambled" << "a little" << qreal(1) << 2 << true;
    QTest::newRow("spline, one value, a little, ratio 2")
            << "spline" << "scrambled" << "a little" << qreal(2) << 1 << true;
    QTest::newRow("spline, one value, a little, thick line")
            << "spline" << "scrambled" << "a little" << qreal(1) << 5 << true;
    QTest::newRow("spline, one value to the centre and back")
            << "spline" << "scrambled" << "far" << qreal(1) << 2 << true;
    QTest::newRow("spline, one value far, ratio 2") << "spline" << "scrambled" << "far" << qreal(2) << 2 << true;
    QTest::newRow("spline, several, apart and side by side")
            << "spline" << "scrambled" << "several" << qreal(1) << 2 << true;
    QTest::newRow("spline, one point twice") << "spline" << "scrambled" << "twice" << qreal(1) << 2 << true;
    QTest::newRow("spline, first and last") << "spline" << "scrambled" << "ends" << qreal(1) << 2 << true;
    QTest::newRow("spline, beside the breaks") << "spline" << "scrambled" << "break" << qreal(1) << 2 << true;
    QTest::newRow("spline, ringed, one value far") << "spline" << "ringed" << "far" << qreal(1) << 2 << true;
    // Few cubics on a large disc leave most of it open: ink left where an edited cubic was shows.
    QTest::newRow("spline, sparse, one value far") << "spline" << "sparse" << "far" << qreal(1) << 2 << true;
    QTest::newRow("spline, sparse, several") << "spline" << "sparse" << "several" << qreal(1) << 2 << true;
    // Crowded near the centre, a lone spike to the rim now and then through open space: an edit two points
    // before or after a spike bends it through the tangents at its ends.
    QTest::newRow("spline, beside a spike") << "spline" << "spiked" << "beside a spike" << qreal(1) << 2 << true;
    // A value turned NaN and back splits and joins runs; an appended point, or one past the largest value,
    // changes what every place is: gathered whole.
    QTest::newRow("spline, not finite and back") << "spline" << "scrambled" << "nan" << qreal(1) << 2 << false;
    QTest::newRow("spline, appended") << "spline" << "scrambled" << "append" << qreal(1) << 2 << false;
    QTest::newRow("spline, past the largest value")
            << "spline" << "scrambled" << "largest" << qreal(1) << 2 << false;
}

void tst_ChartPolar::editedValuesGatheredAgain()
{
    QFETCH(QString, kind);
    QFETCH(QString, shape);
    QFETCH(QString, edit);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(bool, regathered);
    const bool spline = kind == "spline";
    const bool spiked = shape == "spiked";
    const bool sparse = shape == "sparse" || spiked;
    const int count = !spline ? 12000 : sparse ? 4400 : 6000;
    QList<QPointF> points = shape == "ringed" || shape == "sparse" ? ringedPoints(count) : crowdedPoints(count, true);
    if (shape == "turns") {
        // Ten points a run along one spoke, a few pixels apart.
        for (int i = 0; i < points.size(); ++i)
            points[i] = QPointF(double((i / 10) * 389 % 1200), i == count / 3 ? qQNaN() : 20.0 + 7 * ((i * 3) % 10));
    }
    for (int i = 0; spiked && i < count; ++i)
        points[i].setY(i % 400 == 200 ? 95.0 : 8.0 + i % 3);
    if (spline) {
        // Two breaks, one with a lone point between, and a run of two.
        points[count / 3].setY(qQNaN());
        points[count / 3 + 2].setY(qQNaN());
        points[count / 2].setY(qQNaN());
        points[count / 2 + 3].setY(qQNaN());
    }
    auto make = [&](Chart &chart) {
        chart.resize(sparse ? 700 : 320, sparse ? 660 : 300);
        ChartPolarLineSeries2D *series = spline
                ? static_cast<ChartPolarLineSeries2D *>(addNumbers<ChartPolarSplineSeries2D>(chart, points))
                : addNumbers<ChartPolarLineSeries2D>(chart, points);
        series->setMarkerVisible(false);
        series->setColor(QColor(20, 60, 200));
        series->lineHelper()->setThickness(thickness);
        polarView(chart)->axisX()->label()->setVisible(false);
        polarView(chart)->axisY()->label()->setVisible(false);
        return series;
    };
    int broken = 0;
    while (std::isfinite(points.at(broken).y()))
        ++broken;
    FastPathGuard guard;
    Chart changed;
    ChartPolarLineSeries2D *series = make(changed);
    (void)renderWith(changed, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    ChartStrokeCoverage::takeRegathered();
    int taken = 0;
    // Edits stay clear of the last points, which the spline's "several" and "break" edits reach past.
    const int span = spline ? count - 8 : count - 1;
    for (int round = 0; round < 4; ++round) {
        auto set = [&](int i, double y) {
            points[i].setY(y);
            series->at(i)->setValueY(y);
        };
        const int i = (round * 3989 + 1234) % span;
        if (edit == "a little") {
            set(i, points.at(i).y() + (round % 2 ? -0.5 : 0.5));
        } else if (edit == "far") {
            set(i, round % 2 ? 90.0 : 12.0);
        } else if (edit == "neighbours") {
            set(i, points.at(i).y() + 7);
            set(i + 1, points.at(i + 1).y() - 9);
        } else if (edit == "several") {
            set(i, points.at(i).y() + 7);
            set(i + 1, points.at(i + 1).y() - 9);
            set(i + 3, 50.0);
            set((i + 5000) % span, 33.0);
        } else if (edit == "beside a spike") {
            const int spike = (round * 2 + 2) * 400 + 200;
            set(spike - 2, round % 2 ? 60.0 : 30.0);
            set(spike + 402, round % 2 ? 30.0 : 60.0);
        } else if (edit == "twice") {
            set(i, 15.0);
            set(i, points.at(i + 1).y());
        } else if (edit == "ends") {
            set(0, round % 2 ? 20.0 : 80.0);
            set(count - 1, round % 2 ? 85.0 : 25.0);
        } else if (edit == "break" && !spline) {
            set(broken - 1, round % 2 ? 30.0 : 70.0);
            set(broken + 1, round % 2 ? 75.0 : 35.0);
        } else if (edit == "break") {
            set(count / 3 - 1, round % 2 ? 30.0 : 70.0);
            set(count / 3 + 1, round % 2 ? 75.0 : 35.0);
            set(count / 2 + 1, round % 2 ? 60.0 : 40.0);
            set(count / 2 + 4, round % 2 ? 45.0 : 65.0);
        } else if (edit == "nan") {
            const int j = ((round / 2) * 3989 + 1234) % span;
            set(j, round % 2 ? 50.0 : qQNaN());
        } else if (edit == "append") {
            points.append(QPointF(points.at(round).x(), 40.0 + round));
            series->addXY(points.constLast().x(), points.constLast().y());
        } else if (edit == "largest") {
            set(i, 200.0 + round);
        }
        changed.updateView();
        const QImage after = renderWith(changed, ChartPolarViewSeriesItem::AllFastPaths, ratio);
        taken += ChartStrokeCoverage::takeRegathered();
        Chart fresh;
        make(fresh);
        const QImage whole = renderWith(fresh,
                ChartPolarViewSeriesItem::AllFastPaths & ~ChartPolarViewSeriesItem::KeepStroke, ratio);
        int differing = 0;
        if (!spline) {
            QCOMPARE(largestDifference(after, whole, &differing), 0);
            continue;
        }
        // Followed in other pieces near the cubics gathered again, it stays as near the curve the painter
        // strokes as the fresh chart does, and lays no ink where the edited cubics were.
        ChartCrowdedCurve::setEnabled(false);
        const QImage curve = renderWith(fresh, ChartPolarViewSeriesItem::AllFastPaths, ratio);
        ChartCrowdedCurve::setEnabled(true);
        QCOMPARE(strayInk(after, curve, 2), 0);
        QCOMPARE(strayInk(curve, after, 2), 0);
        // Both are cut within a strip and a sixteenth of a device pixel of the curve: neither inks a pixel whole
        // farther than a pixel from the other's ink.
        QCOMPARE(strayInk(after, whole, 1), 0);
        QCOMPARE(strayInk(whole, after, 1), 0);
        int offAfter = 0, offWhole = 0;
        (void)largestDifference(after, curve, &offAfter);
        (void)largestDifference(whole, curve, &offWhole);
        QVERIFY2(largestExtentOverreach(curve, after) <= 2, qPrintable(QString::number(round)));
        QVERIFY2(largestExtentOverreach(after, curve) <= 2, qPrintable(QString::number(round)));
        QVERIFY2(offAfter <= offWhole + offWhole / 10,
                qPrintable(QStringLiteral("%1 %2").arg(offAfter).arg(offWhole)));
    }
    // An edit that reaches the largest value, or a piece left to the painter, gathers a round whole.
    if (regathered)
        QVERIFY2(taken >= 3, qPrintable(QString::number(taken)));
    else
        QCOMPARE(taken, 0);
}

void tst_ChartPolar::keptPlacesFollowChanges_data()
{
    // The places of the points are kept from one update to the next: a change of anything that places them shows
    // between two paints as it does on a fresh chart.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    const char *changes[] = {"appended", "value changed", "argument changed", "removed", "removed, as many appended",
            "cleared, refilled alike but some", "value not finite", "radial range", "angular range", "start angle",
            "reversed radial axis", "logarithmic radial axis", "logarithm base", "resized", "widened, the same radius",
            "a pixel lower, the same centre", "ratio 2", "markers shown", "colour", "line thickness"};
    // Out of order (a crowded line gathered round the centre; an area), in turns ten points at a time on one
    // argument (the runs along the spokes keep their extremes), and in order with markers, whose copies keep the
    // places the line walk then takes.
    // An area in turns keeps an outline of the runs' ends beside its border; one out of order, each run a point
    // or two, fills the border's own points. Two areas in turn swap the lists of one kind for the other's.
    // A spline out of order, every value finite, follows the places kept as they are; in turns its arguments
    // are out of order too. An area so takes values edited into its outline.
    for (const char *kind :
            {"line out of order", "line in turns", "area out of order", "two areas out of order", "area in turns",
                    "two areas, in turns beside out of order", "line in order, markers", "spline out of order",
                    "spline in turns", "spline area out of order, wide border",
                    "area out of order, every value finite"}) {
        for (const char *change : changes) {
            if (std::strcmp(change, "line thickness") == 0 && std::strstr(kind, "area"))
                continue; // an area has no line
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, change)))
                    << QString::fromLatin1(kind) << QString::fromLatin1(change);
        }
    }
}

void tst_ChartPolar::keptPlacesFollowChanges()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    const bool area = kind.contains("area");
    const bool markers = kind.endsWith("markers");
    // Its border followed as pieces and gathered, where the wide polyline does not settle it.
    const bool splineArea = kind.startsWith("spline area");
    struct WidePolylineGuard
    {
        explicit WidePolylineGuard(bool on) { vln_setChartWidePolylineEnabled(on); }
        ~WidePolylineGuard() { vln_setChartWidePolylineEnabled(true); }
    } widePolyline(!splineArea);
    const int count = 12000;
    auto pointsOf = [&] {
        QList<QPointF> points = crowdedPoints(count, !markers);
        if (kind.startsWith("spline") || kind.endsWith("every value finite")) {
            for (QPointF &p : points)
                p.setY(std::isfinite(p.y()) ? p.y() : 60);
        }
        if (kind.endsWith("turns")) {
            for (int i = 0; i < points.size(); ++i)
                points[i].setX((i / 10) % 600);
        }
        return points;
    };
    auto make = [&](Chart &chart) {
        chart.resize(320, 300);
        const QList<QPointF> points = pointsOf();
        ChartPolarPointSeries2D *series = splineArea
                ? static_cast<ChartPolarPointSeries2D *>(addNumbers<ChartPolarSplineAreaSeries2D>(chart, points))
                : area     ? static_cast<ChartPolarPointSeries2D *>(addNumbers<ChartPolarAreaSeries2D>(chart, points))
                : kind.startsWith("spline") ? addNumbers<ChartPolarSplineSeries2D>(chart, points)
                                            : addNumbers<ChartPolarLineSeries2D>(chart, points);
        if (splineArea)
            static_cast<ChartPolarAreaSeries2D *>(series)->border()->setThickness(2);
        series->setMarkerVisible(markers && change != "markers shown");
        series->setMarkerSize(5);
        series->setColor(QColor(20, 60, 200));
        if (kind.startsWith("two")) {
            // Painted in turn with another outline of as many points, in the same view: each finds its own in
            // the lists, or makes it again.
            QList<QPointF> others = crowdedPoints(count, true);
            for (qsizetype i = 0; i < others.size(); ++i) {
                others[i].setY(100 - others[i].y());
                if (kind.contains("in turns beside"))
                    others[i].setX(double((i / 10) % 600));
            }
            addNumbers<ChartPolarAreaSeries2D>(chart, others)->setMarkerVisible(false);
        }
        // Without tick labels the circle stays where it is whatever the axes show: each change below moves the
        // points alone.
        polarView(chart)->axisX()->label()->setVisible(false);
        polarView(chart)->axisY()->label()->setVisible(false);
        if (change == "logarithm base") {
            polarView(chart)->axisY()->setLogarithmic(true);
            polarView(chart)->axisY()->setLogarithmicBase(10);
        }
        return series;
    };
    auto apply = [&](Chart &chart, ChartPolarPointSeries2D *series) {
        ChartPolarView2D *view = polarView(chart);
        if (change == "appended") {
            for (int i = 0; i < 40; ++i)
                series->addXY(i * 211 % count + 0.5, 95 - i % 9);
        } else if (change == "value changed") {
            for (int i = 7; i < count; i += 1001)
                series->at(i)->setValueY(5 + i % 13);
        } else if (change == "argument changed") {
            for (int i = 7; i < count; i += 1001)
                series->at(i)->setValueX((i * 37) % count);
        } else if (change == "removed") {
            series->removeRange(100, 30);
        } else if (change == "removed, as many appended") {
            series->removeRange(100, 30);
            for (int i = 0; i < 30; ++i)
                series->addXY(i * 389 % count + 0.25, 20 + i % 5);
        } else if (change == "cleared, refilled alike but some") {
            const QList<QPointF> points = pointsOf();
            series->clear();
            for (int i = 0; i < points.size(); ++i)
                series->addXY(points.at(i).x(), i % 1001 == 7 ? 5.0 + i % 13 : points.at(i).y());
        } else if (change == "value not finite") {
            for (int i = 11; i < count; i += 997)
                series->at(i)->setValueY(i % 2 ? qQNaN() : qInf());
        } else if (change == "radial range") {
            view->axisY()->setFixedRange(0, 200);
            view->axisY()->setAutoRange(false);
        } else if (change == "angular range") {
            view->axisX()->setFixedRange(0, count / 3.0);
            view->axisX()->setAutoRange(false);
        } else if (change == "start angle") {
            view->setStartAngle(70);
        } else if (change == "reversed radial axis") {
            view->axisY()->setReversed(true);
        } else if (change == "logarithmic radial axis") {
            view->axisY()->setLogarithmic(true);
        } else if (change == "logarithm base") {
            view->axisY()->setLogarithmicBase(2);
        } else if (change == "resized") {
            chart.resize(280, 340);
        } else if (change == "widened, the same radius") {
            chart.resize(380, 300);
        } else if (change == "a pixel lower, the same centre") {
            chart.resize(320, 299); // the radius alone shrinks
        } else if (change == "markers shown") {
            series->setMarkerVisible(true);
        } else if (change == "colour") {
            series->setColor(QColor(200, 40, 20));
        } else if (change == "line thickness") {
            if (auto *line = qobject_cast<ChartPolarLineSeries2D *>(series))
                line->lineHelper()->setThickness(3);
        }
        // What an application does after changing its points: the next paint updates the chart.
        chart.updateView();
    };
    const qreal ratio = change == "ratio 2" ? 2 : 1;
    auto paint = [](Chart &chart, qreal r) { return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, r); };
    FastPathGuard guard;
    Chart changed;
    ChartPolarPointSeries2D *series = make(changed);
    const QImage before = paint(changed, 1);
    const ChartPolarPlaces &kept = static_cast<ChartPolarPointSeries2DPrivate *>(series->seriesPrivate())->places;
    // In order without markers, the line's walk places few points and keeps none; an area keeps its outline
    // instead.
    QCOMPARE(kept.count(), area || (markers && change == "markers shown") ? 0 : count);
    ChartStrokeCoverage::takeRegathered();
    apply(changed, series);
    const QImage after = paint(changed, ratio);
    // A spline with a value edited is followed anew near the cubics that value bends alone.
    const bool regathered = ChartStrokeCoverage::takeRegathered() > 0 && kind.startsWith("spline") && !area;
    // Painted again unchanged, from the places or the outline kept.
    QVERIFY(area || kept.count() > 0);
    ChartPolarViewSeriesItem::takeHeldOutlines();
    ChartPolarViewSeriesItem::takeKeptStrokes();
    changed.updateView();
    int differing = 0;
    QCOMPARE(largestDifference(paint(changed, ratio), after, &differing), 0);
    QCOMPARE(ChartPolarViewSeriesItem::takeHeldOutlines(), area && !kind.startsWith("two") ? 1 : 0);
    // A line or spline gathered out of order takes the coverage its pieces gathered the paint before, and draws
    // again the pieces drawn beside it; these changes put arguments out of order.
    const bool unordered = kind == "line out of order" || kind == "line in turns" || kind.startsWith("spline")
            || (kind.startsWith("line") && (change.startsWith("appended") || change == "argument changed"
                                                   || change == "removed, as many appended"));
    QCOMPARE(ChartPolarViewSeriesItem::takeKeptStrokes(), int(unordered));
    // Taken again, the pixels those pieces left are laid as they came out over the same pixels below.
    changed.updateView();
    QCOMPARE(largestDifference(paint(changed, ratio), after, &differing), 0);
    QCOMPARE(ChartPolarViewSeriesItem::takeKeptStrokes(), int(unordered));
    // A fresh chart's area fill and border and the line's pieces are worked out whole.
    Chart fresh;
    apply(fresh, make(fresh));
    const QImage whole = renderWith(fresh,
            ChartPolarViewSeriesItem::AllFastPaths
                    & ~(ChartPolarViewSeriesItem::KeepFill | ChartPolarViewSeriesItem::KeepStroke),
            ratio);
    if (regathered) {
        // In other pieces there, as near the curve the painter strokes as the fresh chart's.
        QCOMPARE(change, QStringLiteral("value changed"));
        ChartCrowdedCurve::setEnabled(false);
        const QImage curve = renderWith(fresh, ChartPolarViewSeriesItem::AllFastPaths, ratio);
        ChartCrowdedCurve::setEnabled(true);
        QCOMPARE(strayInk(after, curve, 2), 0);
        QCOMPARE(strayInk(curve, after, 2), 0);
        QVERIFY(largestExtentOverreach(curve, after) <= 2);
        QVERIFY(largestExtentOverreach(after, curve) <= 2);
        int offAfter = 0, offWhole = 0;
        (void)largestDifference(after, curve, &offAfter);
        (void)largestDifference(whole, curve, &offWhole);
        QVERIFY2(offAfter <= offWhole + offWhole / 10, qPrintable(QStringLiteral("%1 %2").arg(offAfter).arg(offWhole)));
    } else {
        QCOMPARE(largestDifference(after, whole, &differing), 0);
    }
    // The spline's cubics out of order ink the disc whole: a few breaks in it uncover nothing.
    if (!(kind.startsWith("spline") && change == "value not finite"))
        QVERIFY(after.size() != before.size() || largestDifference(after, before, &differing) > 0);
}

void tst_ChartPolar::editsAfterPaintShow_data()
{
    // Values edited in place after a paint keep what was worked out of the other points: each paint after an
    // edit shows what a fresh chart of the edited points shows.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    const char *edits[] = {"largest lowered", "least raised", "inner value", "inner value twice", "argument", "NaN in",
            "NaN out", "several edits", "many edits", "a run's extreme", "edit, then radial range",
            "logarithmic radial axis", "within the values' range, twice", "several within the values' range"};
    // Out of order (gathered round the centre), in turns ten points at a time on one argument (the runs along the
    // spokes keep their extremes), an area out of order (its outline made again), and in order with markers.
    // An area out of order places again in its outline only the points edited, with a gap or without, with its
    // border or without.
    for (const char *kind :
            {"line out of order", "line in turns", "area out of order", "area in turns", "line in order, markers",
                    "area out of order, every value finite", "area out of order, every value finite, no border"}) {
        for (const char *edit : edits) {
            if (std::strstr(kind, "every value finite") && std::strcmp(edit, "NaN out") == 0)
                continue; // no gap to mend
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, edit)))
                    << QString::fromLatin1(kind) << QString::fromLatin1(edit);
        }
    }
}

void tst_ChartPolar::editsAfterPaintShow()
{
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    const bool area = kind.startsWith("area");
    const bool markers = kind.endsWith("markers");
    const bool turns = kind.endsWith("turns");
    const bool finite = kind.contains("every value finite");
    const int count = 12000;
    auto make = [&](Chart &chart) {
        chart.resize(320, 300);
        QList<QPointF> points = crowdedPoints(count, !markers);
        if (turns) {
            for (int i = 0; i < points.size(); ++i)
                points[i].setX((i / 10) % 600);
        }
        for (QPointF &p : points) {
            if (finite && !std::isfinite(p.y()))
                p.setY(60);
        }
        ChartPolarPointSeries2D *series = area
                ? static_cast<ChartPolarPointSeries2D *>(addNumbers<ChartPolarAreaSeries2D>(chart, points))
                : kind.startsWith("spline") ? addNumbers<ChartPolarSplineSeries2D>(chart, points)
                                            : addNumbers<ChartPolarLineSeries2D>(chart, points);
        if (kind.endsWith("no border"))
            static_cast<ChartPolarAreaSeries2D *>(series)->border()->setVisible(false);
        series->setMarkerVisible(markers);
        series->setMarkerSize(5);
        series->setColor(QColor(20, 60, 200));
        polarView(chart)->axisX()->label()->setVisible(false);
        polarView(chart)->axisY()->label()->setVisible(false);
        // A fixed radial range keeps the mapping while the values move, and shows a value raised past the others.
        // The ends of the values edited with the range automatic change the mapping.
        ChartPolarAxisY *axisY = polarView(chart)->axisY();
        if (edit == "logarithmic radial axis")
            axisY->setLogarithmic(true);
        if (edit != "largest lowered" && edit != "least raised") {
            axisY->setFixedRange(axisY->isLogarithmic() ? 1 : 0, axisY->isLogarithmic() ? 1000 : 150);
            axisY->setAutoRange(false);
        }
        return series;
    };
    auto extreme = [](ChartPolarPointSeries2D *series, bool largest) {
        int at = -1;
        for (int i = 0; i < series->count(); ++i) {
            const double v = series->at(i)->valueY();
            if (std::isfinite(v) && (at < 0 || (largest ? v > series->at(at)->valueY() : v < series->at(at)->valueY())))
                at = i;
        }
        return at;
    };
    // The edits of step `step`, the same on either chart; false past the last step.
    auto apply = [&](Chart &chart, ChartPolarPointSeries2D *series, int step) {
        const int steps = edit == "NaN in" ? 3
                : edit == "inner value twice" || edit == "NaN out" || edit == "edit, then radial range"
                        || edit == "within the values' range, twice"
                ? 2
                : 1;
        if (step >= steps)
            return false;
        if (edit == "largest lowered") {
            series->at(extreme(series, true))->setValueY(30);
        } else if (edit == "least raised") {
            series->at(extreme(series, false))->setValueY(70);
        } else if (edit == "inner value" || edit == "inner value twice") {
            series->at(5003)->setValueY(step == 0 ? 140 : 120);
        } else if (edit == "argument") {
            series->at(5003)->setValueX(count / 2 + 0.5);
            series->at(5003)->setValueY(140);
        } else if (edit == "NaN in") {
            // Raised, made a gap, then mended; the farthest value stays, and with it the spokes.
            if (step == 0)
                series->at(9001)->setValueY(145);
            series->at(5003)->setValueY(step == 0 ? 140 : step == 1 ? qQNaN() : 130);
        } else if (edit == "NaN out") {
            if (step == 0)
                series->at(9001)->setValueY(145);
            for (int i = 0; step == 1 && i < series->count(); ++i) {
                if (std::isnan(series->at(i)->valueY()))
                    series->at(i)->setValueY(140);
            }
        } else if (edit == "several edits") {
            for (int i = 7; i < count; i += 401)
                series->at(i)->setValueY(100 + i % 47);
        } else if (edit == "many edits") {
            // More than are followed one by one, and more than the table tells of.
            for (int i = 3; i < count; i += 2)
                series->at(i)->setValueY(20 + i % 23);
        } else if (edit == "a run's extreme") {
            // The least value raised, and in turns, in a run of ten, another point made its largest and one its
            // least, the farthest value left: the spokes stand.
            series->at(extreme(series, false))->setValueY(60);
            series->at(4005)->setValueY(95);
            series->at(4006)->setValueY(2);
        } else if (edit == "edit, then radial range") {
            if (step == 0) {
                series->at(5003)->setValueY(140);
            } else {
                polarView(chart)->axisY()->setFixedRange(-20, 200);
                series->at(5004)->setValueY(190);
            }
        } else if (edit == "within the values' range, twice") {
            // Neither the least nor the largest value moves: nor do the spokes.
            for (int i = 7; i < count; i += 401)
                series->at(i)->setValueY(step == 0 ? 30 + i % 40 : 20 + i % 50);
            // The first point closes the outline too.
            series->at(0)->setValueY(step == 0 ? 25 : 65);
        } else if (edit == "several within the values' range") {
            for (int i = 7; i < count; i += 401)
                series->at(i)->setValueY(30 + i % 40);
        } else if (edit == "logarithmic radial axis") {
            series->at(5003)->setValueY(3);
            series->at(9001)->setValueY(900);
        }
        chart.updateView();
        return true;
    };
    auto paint = [](Chart &chart) { return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths); };
    FastPathGuard guard;
    Chart edited;
    ChartPolarPointSeries2D *series = make(edited);
    QImage before = paint(edited);
    const ChartPolarPlaces &kept = static_cast<ChartPolarPointSeries2DPrivate *>(series->seriesPrivate())->places;
    QCOMPARE(kept.count(), area ? 0 : count);
    // Values edited in place, finite before and after, under the same mapping and spokes: an area out of order,
    // each run along a spoke a point or two, takes them alone into its outline, past the gap a NaN leaves too.
    // In turns its runs keep their ends only: the outline is made whole.
    const bool outOfOrder = kind.startsWith("area out of order");
    const bool follows = outOfOrder && edit.contains("within the values' range");
    ChartPolarViewSeriesItem::takeFollowedOutlines();
    // Every step is painted before any fresh chart takes the lists the outline is kept in.
    QList<QImage> pictures;
    for (int step = 0; apply(edited, series, step); ++step) {
        pictures.append(paint(edited));
        const int followed = ChartPolarViewSeriesItem::takeFollowedOutlines();
        if (follows)
            QCOMPARE(followed, 1);
        else if (!outOfOrder)
            QCOMPARE(followed, 0);
        // Where the outline was followed in place, the thin border lays again only where the moved points reach.
        QCOMPARE(vln_chartLastFillBorderMoved(), followed == 1 && !kind.endsWith("no border"));
    }
    for (int step = 0; step < pictures.size(); ++step) {
        const QImage &after = pictures.at(step);
        // A fresh chart of the same points, its fill and border worked out whole.
        Chart fresh;
        ChartPolarPointSeries2D *same = make(fresh);
        for (int k = 0; k <= step; ++k)
            apply(fresh, same, k);
        const QImage whole = renderWith(
                fresh, ChartPolarViewSeriesItem::AllFastPaths & ~ChartPolarViewSeriesItem::KeepFill);
        int differing = 0;
        QVERIFY2(largestDifference(after, whole, &differing) == 0,
                qPrintable(QStringLiteral("step %1: %2 pixels differ").arg(step).arg(differing)));
        QVERIFY(largestDifference(after, before, &differing) > 0);
        before = after;
    }
}

void tst_ChartPolar::editedAreaWideBorderRows_data()
{
    // An area's wide border over a fill kept from the paint before lays again only the rows its changed points
    // reach: every paint shows what a fresh chart of the same points shows.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qreal>("ratio");
    // Whether some rows must be laid again over the coverage kept: a value within the others' range, made the
    // extreme of its run along a spoke, changes the outline there only. The other edits may lay the whole box
    // (the spokes move, the stretches that changed reach over much of it).
    QTest::addColumn<bool>("relaid");
    const struct
    {
        const char *edit;
        bool relaid;
    } edits[] = {{"one value, twice", true}, {"the first value", false}, {"to NaN and back", false},
            {"several values in one paint", false}, {"the largest value", false}, {"appended", false},
            {"removed", false}, {"resized", false}};
    // Two device pixels wide: at ratio 1 a border of two pixels, in order only.
    for (const char *shape : {"in order", "in turns", "winding", "out of order"}) {
        for (qreal ratio : {1.0, 2.0}) {
            if (ratio == 1 && std::strcmp(shape, "in order") != 0)
                continue;
            for (const auto &e : edits) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, ratio %3").arg(shape, e.edit).arg(ratio)))
                        << QString::fromLatin1(shape) << QString::fromLatin1(e.edit) << ratio
                        << (e.relaid && std::strcmp(shape, "out of order") != 0);
            }
        }
    }
}

void tst_ChartPolar::editedAreaWideBorderRows()
{
    QFETCH(QString, shape);
    QFETCH(QString, edit);
    QFETCH(qreal, ratio);
    QFETCH(bool, relaid);
    const int count = 30000;
    auto make = [&](Chart &chart) {
        chart.resize(480, 450);
        QList<QPointF> points;
        for (int i = 0; i < count; ++i) {
            // In turns the arguments go round eight times; winding, the values climb and fall back; out of order,
            // scrambled (7919 is prime: a permutation).
            const double x = shape == "in turns" ? i % (count / 8)
                    : shape == "out of order"    ? double((qint64(i) * 7919) % count)
                                                 : i;
            const double y = shape == "winding" ? 10 + (i % 1500) * 0.08 : 50 + 40 * std::sin(i * 0.05) + (i % 7);
            points.append(QPointF(x, y));
        }
        auto *series = addNumbers<ChartPolarAreaSeries2D>(chart, points);
        series->setColor(QColor(20, 60, 200));
        // Two device pixels wide at either ratio.
        series->border()->setThickness(ratio == 1 ? 2 : 1);
        polarView(chart)->axisX()->label()->setVisible(false);
        polarView(chart)->axisY()->label()->setVisible(false);
        ChartPolarAxisY *axisY = polarView(chart)->axisY();
        if (edit != "the largest value") {
            axisY->setFixedRange(0, 150);
            axisY->setAutoRange(false);
        }
        return series;
    };
    // The edits before paint `step`, the same on either chart; false past the last.
    auto apply = [&](Chart &chart, ChartPolarAreaSeries2D *series, int step) {
        if (step >= (edit == "to NaN and back" || edit == "one value, twice" ? 3 : 2))
            return false;
        if (edit == "one value, twice") {
            series->at(5003)->setValueY(step == 0 ? 94 : step == 1 ? 11 : 70);
        } else if (edit == "the first value") {
            series->at(0)->setValueY(step == 0 ? 25 : 130);
        } else if (edit == "to NaN and back") {
            series->at(6007)->setValueY(step == 1 ? qQNaN() : step == 0 ? 100 : 35);
        } else if (edit == "several values in one paint") {
            series->at(3001)->setValueY(step == 0 ? 120 : 60);
            series->at(3002)->setValueY(step == 0 ? 5 : 90);
            series->at(8500)->setValueY(step == 0 ? 145 : 10);
        } else if (edit == "the largest value") {
            series->at(2000)->setValueY(step == 0 ? 400 : 300);
        } else if (edit == "appended") {
            series->addXY(count + step, 80);
        } else if (edit == "removed") {
            series->remove(count / 2 + step);
        } else if (edit == "resized") {
            series->at(5003)->setValueY(140);
            chart.resize(480 + 10 * (step + 1), 450);
        }
        chart.updateView();
        return true;
    };
    FastPathGuard guard;
    Chart edited;
    ChartPolarAreaSeries2D *series = make(edited);
    QImage before = renderWith(edited, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    vln_takeChartWideRowsRelaid();
    // Every step is painted before any fresh chart takes the lists the outline is kept in.
    QList<QImage> pictures;
    int rows = 0;
    for (int step = 0; apply(edited, series, step); ++step) {
        pictures.append(renderWith(edited, ChartPolarViewSeriesItem::AllFastPaths, ratio));
        rows += vln_takeChartWideRowsRelaid();
    }
    if (relaid)
        QVERIFY(rows > 0);
    int shown = 0;
    for (int step = 0; step < pictures.size(); ++step) {
        const QImage &after = pictures.at(step);
        Chart fresh;
        ChartPolarAreaSeries2D *same = make(fresh);
        for (int k = 0; k <= step; ++k)
            apply(fresh, same, k);
        const QImage whole = renderWith(
                fresh, ChartPolarViewSeriesItem::AllFastPaths & ~ChartPolarViewSeriesItem::KeepFill, ratio);
        int differing = 0;
        QVERIFY2(largestDifference(after, whole, &differing) == 0,
                qPrintable(QStringLiteral("step %1: %2 pixels differ").arg(step).arg(differing)));
        shown += largestDifference(after, before, &differing) > 0 ? 1 : 0;
        before = after;
    }
    // The edits show, or the pictures would say nothing; in turns or out of order one value may hide under the
    // other points' pieces.
    QVERIFY(shown > 0 || ((shape == "in turns" || shape == "out of order") && edit == "one value, twice"));
}

void tst_ChartPolar::movedBorderLaidAgain_data()
{
    // An area out of order whose values move within their range between paints: its thin border lays again only
    // the blocks the moved points' pieces reach, before and now. Each paint must be a fresh chart's.
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qreal>("ratio");
    // Whether the border is laid again only where the points moved, at each paint after the first (1 or 0).
    QTest::addColumn<QString>("moved");
    // Whether the fill lays again only the rows its moved edges reach, from the sums it kept, at each paint after
    // the first: 1 or 0, or ? where the runs the border settles may change, and the fill then lays all; "some":
    // at one paint at least. Shuffled, the pieces cross the centre and the border settles a disc round it.
    QTest::addColumn<QString>("rows");
    for (const char *points : {"scrambled", "ringed", "shuffled", "dense shuffled"}) {
        for (const char *edit : {"one inner", "one outer", "neighbours", "first point", "last point",
                     "one twice before a paint", "moved and back", "sixty spread", "one to the least value",
                     "one to the largest value", "neighbours of the first point", "to the least value and away",
                     "several to the least value and away"}) {
            // Ten times the points take several times as long: a few edits of each kind.
            if (std::strcmp(points, "dense shuffled") == 0
                    && !QByteArray("one outer|neighbours|moved and back|one to the largest value|sixty spread")
                                .split('|')
                                .contains(QByteArray(edit)))
                continue;
            // Where the border settles a whole disc, a point or a few moved leave what it settles as it was at one
            // paint of several at least. There the rows are laid again over more paints: the edges are found by
            // row as they lay at one of them, and the points moved since taken as well.
            const bool disc = QByteArray(points).contains("shuffled");
            const bool few = disc && !QByteArray(edit).contains("sixty") && !QByteArray(edit).contains("several")
                    && !QByteArray(edit).contains("neighbours of");
            const QString moved = QString(disc ? 6 : 3, u'1');
            const QString rows = few ? QStringLiteral("some") : QString(disc ? 6 : 3, u'?');
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(points, edit)))
                    << QString::fromLatin1(points) << QString::fromLatin1(edit) << qreal(1) << moved << rows;
        }
    }
    // Laid out anew: a gap made and mended changes which points the outline holds.
    for (const char *edit : {"more than are followed", "appended", "resized", "radial range"})
        QTest::newRow(edit) << QStringLiteral("scrambled") << QString::fromLatin1(edit) << qreal(1)
                            << QStringLiteral("000") << QStringLiteral("000");
    QTest::newRow("NaN and back") << QStringLiteral("scrambled") << QStringLiteral("NaN and back") << qreal(1)
                                  << QStringLiteral("100") << QStringLiteral("?00");
    // Two device pixels wide, the border is not the thin one.
    QTest::newRow("ratio 2, one outer") << QStringLiteral("scrambled") << QStringLiteral("one outer") << qreal(2)
                                        << QStringLiteral("000") << QStringLiteral("000");
}

void tst_ChartPolar::movedBorderLaidAgain()
{
    QFETCH(QString, points);
    QFETCH(QString, edit);
    QFETCH(qreal, ratio);
    QFETCH(QString, moved);
    QFETCH(QString, rows);
    // Few enough that a point moved shows, crowded enough that the border settles; many more, some pieces short.
    const int count = points == "dense shuffled" ? 30000 : 3000;
    auto make = [&](Chart &chart) {
        chart.resize(320, 300);
        QList<QPointF> list = points == "ringed" ? ringedPoints(count) : crowdedPoints(count, true);
        if (points.endsWith("shuffled")) {
            // A seeded random order: a piece may run from anywhere round to anywhere.
            quint64 state = 0x9E3779B97F4A7C15ULL;
            for (int i = count - 1; i > 0; --i) {
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                std::swap(list[i], list[int((state >> 33) % quint64(i + 1))]);
            }
        }
        for (QPointF &p : list) {
            if (!std::isfinite(p.y()))
                p.setY(60);
        }
        auto *series = addNumbers<ChartPolarAreaSeries2D>(chart, list);
        series->setColor(QColor(20, 60, 200));
        polarView(chart)->axisX()->label()->setVisible(false);
        polarView(chart)->axisY()->label()->setVisible(false);
        polarView(chart)->axisY()->setFixedRange(0, 150);
        polarView(chart)->axisY()->setAutoRange(false);
        return series;
    };
    auto extreme = [](ChartPolarAreaSeries2D *series, bool largest) {
        double v = series->at(0)->valueY();
        for (int i = 1; i < series->count(); ++i)
            v = largest ? qMax(v, series->at(i)->valueY()) : qMin(v, series->at(i)->valueY());
        return v;
    };
    const int steps = int(moved.size());
    // The edits before paint `step` (1 to steps), alike on either chart.
    auto apply = [&](Chart &chart, ChartPolarAreaSeries2D *series, int step) {
        // Near the least and the largest value, within them: the spokes stand.
        const double least = extreme(series, false), largest = extreme(series, true);
        const double v = step % 2 ? least + 2 : largest - 2;
        if (edit == "one inner") {
            series->at(1777)->setValueY(step % 2 ? least + 2 : (least + largest) / 2);
        } else if (edit == "one outer") {
            series->at(2001)->setValueY(step % 2 ? largest - 2 : largest - 20);
        } else if (edit == "neighbours") {
            series->at(1000 + step)->setValueY(v);
            series->at(1001 + step)->setValueY(least + largest - v);
        } else if (edit == "first point") {
            series->at(0)->setValueY(v);
        } else if (edit == "last point") {
            series->at(count - 1)->setValueY(v);
        } else if (edit == "neighbours of the first point") {
            series->at(count - 1)->setValueY(v);
            series->at(0)->setValueY(least + largest - v);
            series->at(1)->setValueY(v);
        } else if (edit == "one twice before a paint") {
            series->at(1507)->setValueY(50);
            series->at(1507)->setValueY(v);
        } else if (edit == "moved and back") {
            // Moved back where it was, and another moved.
            const double was = series->at(701)->valueY();
            series->at(701)->setValueY(90);
            series->at(701)->setValueY(was);
            series->at(702 + step)->setValueY(v);
        } else if (edit == "sixty spread") {
            for (int i = step; i < count; i += count / 60)
                series->at(i)->setValueY(30 + (i + step) % 50);
        } else if (edit == "one to the least value" || edit == "one to the largest value") {
            // Onto an extreme, not past it: the spokes stand.
            series->at(403 + step)->setValueY(extreme(series, edit.endsWith("largest value")));
        } else if (edit == "to the least value and away") {
            // Where the pieces crowd to the least value, then taken out: its pieces there must go.
            series->at(1201)->setValueY(step % 2 ? least : largest - 1);
        } else if (edit == "several to the least value and away") {
            for (int i = 11; i < count; i += 97)
                series->at(i)->setValueY(step % 2 ? least + (i % 3) : largest - (i % 3));
        } else if (edit == "more than are followed") {
            for (int i = step; i < count; i += count / 100)
                series->at(i)->setValueY(30 + (i + step) % 50);
        } else if (edit == "NaN and back") {
            series->at(1003)->setValueY(step == 2 ? qQNaN() : v);
        } else if (edit == "appended") {
            series->at(1003)->setValueY(v);
            series->addXY(count / 2 + 0.5 + step, 60);
        } else if (edit == "resized") {
            series->at(1003)->setValueY(v);
            chart.resize(320 - 10 * step, 300);
        } else if (edit == "radial range") {
            series->at(1003)->setValueY(v);
            polarView(chart)->axisY()->setFixedRange(0, 150 + 10 * step);
        }
        chart.updateView();
    };
    auto paint = [&](Chart &chart) { return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio); };
    FastPathGuard guard;
    // A border of these few points is laid out by the thin pen and settled all the same.
    struct Restore
    {
        double crossings = ChartThinBorder::settleCrossings();
        int thinPoints = vln_chartThinStrokePoints();
        ~Restore()
        {
            ChartThinBorder::setSettleCrossings(crossings);
            vln_setChartThinStrokePoints(thinPoints);
        }
    } restore;
    ChartThinBorder::setSettleCrossings(0);
    vln_setChartThinStrokePoints(0);
    Chart edited;
    ChartPolarAreaSeries2D *series = make(edited);
    QList<QImage> pictures {paint(edited)};
    int followed = 0;
    // Every paint before any fresh chart takes the lists the outline is kept in.
    for (int step = 1; step <= steps; ++step) {
        apply(edited, series, step);
        pictures.append(paint(edited));
        QCOMPARE(vln_chartLastFillBorderMoved(), moved.at(step - 1) == u'1');
        const bool laidAgain = vln_chartLastFillRowsLaidAgain() >= 0;
        if (rows != "some" && rows.at(step - 1) != u'?')
            QCOMPARE(laidAgain, rows.at(step - 1) == u'1');
        followed += laidAgain ? 1 : 0;
        // The rows laid again take only the edges that may reach them, found by row round the disc.
        if (laidAgain && points.endsWith("shuffled"))
            QVERIFY(vln_chartLastFillDisc() > 0);
        // Painted again unchanged, the picture stands.
        if (step == 2) {
            QCOMPARE(largestDifference(paint(edited), pictures.last()), 0);
            QVERIFY(vln_chartLastFillKept());
        }
    }
    if (rows == "some")
        QVERIFY(followed > 0);
    int shown = 0;
    for (int step = 1; step <= steps; ++step) {
        Chart fresh;
        ChartPolarAreaSeries2D *same = make(fresh);
        for (int k = 1; k <= step; ++k)
            apply(fresh, same, k);
        const QImage whole = renderWith(
                fresh, ChartPolarViewSeriesItem::AllFastPaths & ~ChartPolarViewSeriesItem::KeepFill, ratio);
        int differing = 0;
        QVERIFY2(largestDifference(pictures.at(step), whole, &differing) == 0,
                qPrintable(QStringLiteral("paint %1: %2 pixels differ").arg(step).arg(differing)));
        shown += largestDifference(pictures.at(step), pictures.at(step - 1), &differing) > 0 ? 1 : 0;
    }
    // Among ten times the points a few moved may hide under the others' pieces.
    QVERIFY(shown > 0 || points == "dense shuffled");
}

void tst_ChartPolar::thinBorderMovedLaysAsFresh_data()
{
    // A thin border laid again only where its moved points reach lays both images pixel for pixel as a fresh
    // laying of the same points, settles the same runs, and strokes the same.
    QTest::addColumn<QList<int>>("moved");
    QTest::addColumn<bool>("closed"); // the last point is the first, as an area's outline
    // The pieces hop a little way round at a time (short pieces a stroke finds inside blocks written whole), or
    // jump anywhere.
    QTest::addColumn<int>("hop");
    for (int hop : {7919, 97}) {
        const QString name = hop == 97 ? QStringLiteral("short pieces, ") : QString();
        QTest::newRow(qPrintable(name + "one")) << QList<int> {1234} << true << hop;
        QTest::newRow(qPrintable(name + "neighbours")) << QList<int> {2000, 2001, 2002} << true << hop;
        QTest::newRow(qPrintable(name + "first, closing")) << QList<int> {0} << true << hop;
        QTest::newRow(qPrintable(name + "first, open")) << QList<int> {0} << false << hop;
        QTest::newRow(qPrintable(name + "last, open")) << QList<int> {-1} << false << hop;
        QTest::newRow(qPrintable(name + "spread")) << QList<int> {5, 777, 1500, 2999, 4321, 5998} << true << hop;
        QTest::newRow(qPrintable(name + "a run")) << QList<int> {3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008}
                                                << true << hop;
        // Past the others at the second move, back at the third: the bounds grow, then shrink.
        QTest::newRow(qPrintable(name + "past the others and back")) << QList<int> {-2, 1234} << true << hop;
    }
}

void tst_ChartPolar::thinBorderMovedLaysAsFresh()
{
    QFETCH(QList<int>, moved);
    QFETCH(bool, closed);
    QFETCH(int, hop);
    struct Restore
    {
        double crossings = ChartThinBorder::settleCrossings();
        int thinPoints = vln_chartThinStrokePoints();
        ~Restore()
        {
            ChartThinBorder::setSettleCrossings(crossings);
            vln_setChartThinStrokePoints(thinPoints);
        }
    } restore;
    ChartThinBorder::setSettleCrossings(0);
    vln_setChartThinStrokePoints(0);
    // Out of order round a hub, crowding a ring that closes blocks, and thin towards the rim and the middle.
    const QPointF hub(100, 100);
    const int count = 6000;
    auto at = [&](int i, int round) {
        const double angle = (qint64(i) * hop % count) * 2 * M_PI / count;
        const double radius = 10 + (qint64(i) * 37 + round * 53) % 85;
        return hub + QPointF(std::cos(angle), std::sin(angle)) * radius;
    };
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(at(i, 0));
    if (closed)
        points.last() = points.first();
    const int n = int(points.size());
    const QPen pen(QColor(20, 60, 200), 1);
    QImage base(200, 200, QImage::Format_ARGB32_Premultiplied);
    base.fill(QColor(250, 240, 200));
    auto settleAndStroke = [&](ChartThinBorder &border, QImage *image, auto &&settle) {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!settle(border, &painter))
            return false;
        return border.stroke(&painter);
    };
    auto laid = [](const ChartThinBorder &border) {
        QList<quint64> pixels;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x)
                pixels.append(border.laidAt(x, y));
        }
        QByteArray runs;
        for (int y = 0; y < 200; ++y) {
            if (const uint8_t *row = border.settledRuns(y))
                runs.append(reinterpret_cast<const char *>(row), border.settledRunsPerRow());
        }
        return std::make_pair(pixels, runs);
    };
    ChartThinBorder border;
    QImage scratch = base;
    quint64 key = 1;
    QVERIFY(settleAndStroke(border, &scratch, [&](ChartThinBorder &b, QPainter *p) {
        return b.settle(p, pen, points.constData(), n, hub, key);
    }));
    for (int round = 1; round <= 3; ++round) {
        QList<ChartThinMove> moves;
        // -2 is the point taken past the others.
        const bool past = moved.contains(-2);
        for (int i : moved) {
            const int index = i == -2 ? 4000 : i < 0 ? n - 1 : i;
            moves.append(ChartThinMove {index, points.at(index)});
            if (i == -2) {
                points[index] = round == 2 ? hub + QPointF(99, 0) : at(index, round);
                continue;
            }
            // Out to the rim, into the middle, and back among the others.
            points[index] = round == 1 ? hub + QPointF(std::cos(index * 0.1), std::sin(index * 0.1)) * 88
                    : round == 2           ? hub + QPointF(3, 2)
                                           : at(index, round);
        }
        if (closed && moved.contains(0)) {
            moves.append(ChartThinMove {n - 1, points.last()});
            points.last() = points.first();
        }
        QImage movedImage = base;
        QVERIFY(settleAndStroke(border, &movedImage, [&](ChartThinBorder &b, QPainter *p) {
            return b.settleMoved(p, pen, points.constData(), n, hub, key + 1, key, moves.constData(),
                    int(moves.size()));
        }));
        // Where the points' bounds move, so do the pixels held: all is laid out anew.
        QCOMPARE(border.movedLast(), !past || round == 1);
        const auto movedLaid = laid(border);
        ChartThinBorder fresh;
        QImage freshImage = base;
        QVERIFY(settleAndStroke(fresh, &freshImage, [&](ChartThinBorder &b, QPainter *p) {
            return b.settle(p, pen, points.constData(), n, hub, 0);
        }));
        const auto freshLaid = laid(fresh);
        QVERIFY2(movedLaid.first == freshLaid.first, qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(movedLaid.second, freshLaid.second);
        QCOMPARE(largestDifference(movedImage, freshImage), 0);
        // Painted by the painter's own thin pen, the same pixels.
        QImage engine = base;
        {
            QPainter painter(&engine);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            painter.drawPolyline(points.constData(), n);
        }
        QCOMPARE(largestDifference(movedImage, engine), 0);
        // The other laying took the images: this one lays out anew from them, keeping the key, and strokes.
        ++key;
        scratch = base;
        QVERIFY(settleAndStroke(border, &scratch, [&](ChartThinBorder &b, QPainter *p) {
            return b.settle(p, pen, points.constData(), n, hub, key);
        }));
        QVERIFY(!border.keptLast());
    }
}

void tst_ChartPolar::keptFillFollowsChanges_data()
{
    // An area painted again with its outline held takes the fill's picture of its box and the border's settled
    // work from the paint before: whatever else changed between the two paints shows as on a fresh chart.
    QTest::addColumn<QString>("change");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("kept");
    // A spline area keeps the outline it followed along its curve with the lists.
    QTest::addColumn<bool>("spline");
    // Points in order crowding the spokes, all finite: a spline area's outline comes from the runs along them.
    QTest::addColumn<bool>("sorted");
    // A border two pixels wide, which a spline area out of order follows as pieces, gathered, where the wide
    // polyline does not settle it.
    QTest::addColumn<bool>("wide");
    const struct
    {
        const char *change;
        bool kept;
    } rows[] = {{"nothing", true}, {"interlacing off", true}, {"a border stroked between", true},
            {"another area between", false}, {"a crowded fill between", false}, {"fill colour", false},
            {"border colour", false}, {"border thickness", false}, {"transparency", false}, {"fill style", false},
            {"clipped", false}, {"shifted", false}, {"other ratio before", false}};
    // The thin border settled first or not (stroked after the fill), and at ratio 2 the border wider than a
    // device pixel, laid as a wide one.
    for (bool spline : {false, true}) {
        for (const auto &form : {std::make_pair(1.0, true), std::make_pair(1.0, false), std::make_pair(2.0, true)}) {
            for (const auto &row : rows) {
                // The spline area fills in one plain colour whatever the fill style.
                const bool kept = row.kept || (spline && std::strcmp(row.change, "fill style") == 0);
                QTest::newRow(qPrintable(QStringLiteral("%1%2, ratio %3%4")
                                                 .arg(spline ? "spline, " : "")
                                                 .arg(QLatin1String(row.change))
                                                 .arg(form.first)
                                                 .arg(form.second ? "" : ", not settled")))
                        << QString::fromLatin1(row.change) << form.first << form.second << kept << spline << false
                        << false;
                if (spline && !form.second && std::strcmp(row.change, "border thickness") != 0)
                    QTest::newRow(qPrintable(QStringLiteral("spline, %1, ratio 1, not settled, wide border")
                                                     .arg(QLatin1String(row.change))))
                            << QString::fromLatin1(row.change) << form.first << false << kept << true << false << true;
            }
        }
    }
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto &row : rows) {
            const bool kept = row.kept || std::strcmp(row.change, "fill style") == 0;
            QTest::newRow(qPrintable(QStringLiteral("spline in order, %1, ratio %2").arg(row.change).arg(ratio)))
                    << QString::fromLatin1(row.change) << ratio << true << kept << true << true << false;
        }
    }
}

void tst_ChartPolar::keptFillFollowsChanges()
{
    QFETCH(QString, change);
    QFETCH(qreal, ratio);
    QFETCH(bool, settled);
    QFETCH(bool, kept);
    QFETCH(bool, spline);
    QFETCH(bool, sorted);
    QFETCH(bool, wide);
    // Few enough points for the fill to show between the border's pieces, the border settled or not at will.
    const int count = sorted ? 30000 : 5000;
    struct CrossingsGuard
    {
        double saved = ChartThinBorder::settleCrossings();
        explicit CrossingsGuard(double crossings) { ChartThinBorder::setSettleCrossings(crossings); }
        ~CrossingsGuard() { ChartThinBorder::setSettleCrossings(saved); }
    } crossings(settled ? 0 : 1e9);
    struct WidePolylineGuard
    {
        explicit WidePolylineGuard(bool on) { vln_setChartWidePolylineEnabled(on); }
        ~WidePolylineGuard() { vln_setChartWidePolylineEnabled(true); }
    } widePolyline(!wide);
    auto make = [&](Chart &chart, int seed) {
        chart.resize(320, 300);
        // Round the circle 13 times in short steps, after a few hundred long chords through the centre, which
        // the border settles.
        QList<QPointF> points;
        for (int i = 0; i < count; ++i) {
            const int x = sorted ? i : int(qint64(i) * (i < 300 ? 7919 : 13) % count);
            points.append(QPointF(x, x == count / 3 && !sorted ? qQNaN() : 50 + 40 * std::sin(x * 0.05) + (x % 7)));
        }
        if (seed) {
            for (QPointF &p : points)
                p.setY(100 - p.y());
        }
        ChartPolarAreaSeries2D *series = spline ? addNumbers<ChartPolarSplineAreaSeries2D>(chart, points)
                                                : addNumbers<ChartPolarAreaSeries2D>(chart, points);
        series->setMarkerVisible(false);
        series->setColor(QColor(20, 60, 200));
        series->border()->setColor(QColor(90, 10, 10));
        if (wide)
            series->border()->setThickness(2);
        series->fillHelper()->setFillStyle(Qt::SolidPattern);
        return series;
    };
    auto apply = [&](Chart &chart, ChartPolarAreaSeries2D *series) {
        if (change == "interlacing off")
            polarView(chart)->axisX()->setInterlaced(false);
        else if (change == "fill colour")
            series->setColor(QColor(200, 150, 20));
        else if (change == "border colour")
            series->border()->setColor(QColor(10, 90, 10));
        else if (change == "border thickness")
            series->border()->setThickness(2);
        else if (change == "transparency")
            series->setTransparency(220);
        else if (change == "fill style")
            series->fillHelper()->setFillStyle(Qt::LinearGradientPattern);
        chart.updateView();
    };
    auto paint = [&](Chart &chart, qreal r, bool moved, int fastPaths = ChartPolarViewSeriesItem::AllFastPaths) {
        ChartPolarViewSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size() * r, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(r);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (moved && change == "clipped")
            painter.setClipRect(QRect(40, 30, 200, 170));
        if (moved && change == "shifted")
            painter.translate(3, 2);
        chart.render(&painter);
        return image;
    };
    FastPathGuard guard;
    Chart changed;
    ChartPolarAreaSeries2D *series = make(changed, 0);
    const qreal first = change == "other ratio before" ? 3 - ratio : ratio;
    ChartPolarViewSeriesItem::takeReducedCurves();
    ChartPolarViewSeriesItem::takeHeldOutlines();
    ChartPolarViewSeriesItem::takeKeptStrokes();
    // An outline not settled under its border is kept from its second paint on, and taken from its third.
    for (int k = 0; k < (settled ? 2 : 3); ++k) {
        changed.updateView();
        (void)paint(changed, first, false);
    }
    // The wide border out of order, followed as pieces and gathered, takes their coverage when painted again.
    QCOMPARE(ChartPolarViewSeriesItem::takeKeptStrokes(), wide ? 2 : 0);

    // In order the outline is reduced once, then held; its few pieces are filled as they come.
    if (sorted) {
        QCOMPARE(ChartPolarViewSeriesItem::takeReducedCurves(), 1);
        QCOMPARE(ChartPolarViewSeriesItem::takeHeldOutlines(), 1);
    } else {
        QVERIFY(vln_chartLastFillKept());
    }
    if (change == "another area between") {
        Chart other;
        make(other, 1);
        (void)paint(other, ratio, false);
    } else if (change == "a crowded fill between") {
        // Not premultiplied, the fill is made in the buffers' picture before it is drawn.
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QPolygonF star;
        for (int i = 0; i < 2000; ++i)
            star.append(QPointF(100 + 90 * std::cos(i * 2.4), 100 + 90 * std::sin(i * 2.4)));
        QVERIFY(vln_chartFillCoverage(&painter, star.constData(), int(star.size()), Qt::OddEvenFill, QBrush(Qt::red)));
    } else if (change == "a border stroked between") {
        // Another border laid out on the buffers the area's border keeps its work in.
        QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF star;
        for (int i = 0; i < 6000; ++i)
            star.append(QPointF(150 + 140 * std::cos(i * 2.4), 150 + 140 * std::sin(i * 2.4)));
        if (ratio == 1) {
            ChartThinBorder border;
            ChartThinBorder::setSettleCrossings(0);
            const bool laid = border.settle(&painter, QPen(Qt::black, 1), star.constData(), int(star.size()));
            ChartThinBorder::setSettleCrossings(settled ? 0 : 1e9);
            QVERIFY(laid);
            QVERIFY(border.stroke(&painter));
        } else {
            QPen pen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter.setPen(pen);
            QVERIFY(vln_chartWidePolyline(&painter, star.constData(), int(star.size())));
        }
    }
    apply(changed, series);
    const QImage after = paint(changed, ratio, true);
    const bool keptAfter = vln_chartLastFillKept();
    // The fresh chart's fill and border are worked out whole.
    Chart fresh;
    apply(fresh, make(fresh, 0));
    int differing = 0;
    const int whole = ChartPolarViewSeriesItem::AllFastPaths
            & ~(ChartPolarViewSeriesItem::KeepFill | ChartPolarViewSeriesItem::KeepStroke);
    QCOMPARE(largestDifference(after, paint(fresh, ratio, true, whole), &differing), 0);
    QVERIFY(!vln_chartLastFillKept());
    if (!sorted)
        QCOMPARE(keptAfter, kept);
}

namespace {
struct KeptLayersGuard
{
    ~KeptLayersGuard() { ChartPolarLayer::setEnabled(true); }
};

// A polar line with labelled axes, interlaced both ways, minor ticks shown: every kind of call the view's own
// layers make.
ChartPolarLineSeries2D *layeredChart(Chart &chart)
{
    chart.resize(360, 320);
    auto *series = addNumbers<ChartPolarLineSeries2D>(chart, crowdedPoints(3000, true));
    series->setMarkerVisible(false);
    series->setColor(QColor(20, 60, 200));
    ChartPolarView2D *view = polarView(chart);
    view->axisY()->setInterlaced(true);
    view->axisX()->tickMarks()->setMinorVisible(true);
    view->axisY()->tickMarks()->setMinorVisible(true);
    return series;
}

QImage renderLayers(Chart &chart, qreal ratio, bool kept)
{
    ChartPolarLayer::setEnabled(kept);
    const QImage image = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    ChartPolarLayer::setEnabled(true);
    return image;
}
} // namespace

void tst_ChartPolar::keptLayersFollowChanges_data()
{
    // The view's drawing under the series and each axis' own drawing are kept from one paint to the next: a
    // change of anything they draw from shows on the next paint as on a fresh chart drawn without them.
    QTest::addColumn<QString>("change");
    for (const char *change : {"nothing", "resized", "ratio 2", "theme", "angular axis colour",
                 "radial axis thickness", "grid colour", "grid hidden", "minor grid shown", "grid thickness",
                 "grid dashed", "radial interlacing off", "start angle, no update", "start angle", "polygon",
                 "label font", "label colour", "labels hidden", "radial label font, far", "radial label angle",
                 "radial axis far", "tick length", "ticks across", "radial range", "reversed", "logarithmic",
                 "angular axis hidden", "constant line behind", "constant line in front", "value on the rim",
                 "view background", "chart background"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_ChartPolar::keptLayersFollowChanges()
{
    QFETCH(QString, change);
    KeptLayersGuard guard;
    auto apply = [&](Chart &chart, ChartPolarLineSeries2D *series) {
        ChartPolarView2D *view = polarView(chart);
        ChartAxis *x = view->axisX(), *y = view->axisY();
        if (change == "resized")
            chart.resize(330, 350);
        else if (change == "theme")
            chart.setTheme(Chart::Theme(7));
        else if (change == "angular axis colour")
            x->setColor(QColor(200, 30, 30));
        else if (change == "radial axis thickness")
            y->setThickness(4);
        else if (change == "grid colour")
            x->gridLines()->color = QColor(0, 160, 0);
        else if (change == "grid hidden")
            y->gridLines()->visible = false;
        else if (change == "minor grid shown")
            x->gridLines()->minorVisible = true;
        else if (change == "grid thickness")
            y->gridLines()->lineStyle->setThickness(3);
        else if (change == "grid dashed")
            x->gridLines()->lineStyle->setDashStyle(Qt::DashLine);
        else if (change == "radial interlacing off")
            y->setInterlaced(false);
        else if (change.startsWith("start angle"))
            view->setStartAngle(50);
        else if (change == "polygon")
            view->setType(ChartPolarView2D::Polygon);
        else if (change == "label font")
            x->label()->setFont(QFont(x->label()->font().family(), 13, QFont::Bold));
        else if (change == "label colour")
            y->label()->setTextColor(QColor(220, 0, 120));
        else if (change == "labels hidden")
            x->label()->setVisible(false);
        else if (change == "radial label font, far") {
            // Far from the centre the axis stands beyond its widest label.
            y->setAlignment(ChartAxis::AlignFar);
            y->label()->setFont(QFont(y->label()->font().family(), 15, QFont::Bold));
        }
        else if (change == "radial label angle")
            y->label()->setAngle(40);
        else if (change == "radial axis far")
            y->setAlignment(ChartAxis::AlignFar);
        else if (change == "tick length")
            x->tickMarks()->setLength(9);
        else if (change == "ticks across")
            x->tickMarks()->setCrossAxis(true);
        else if (change == "radial range")
            y->setFixedRange(0, 130), y->setAutoRange(false);
        else if (change == "reversed")
            y->setReversed(true);
        else if (change == "logarithmic")
            y->setLogarithmic(true);
        else if (change == "angular axis hidden")
            x->setVisible(false);
        else if (change.startsWith("constant line")) {
            auto *line = new ChartAxisConstantLine;
            line->setAxisValue(1100);
            line->setText("mark");
            line->setShowBehind(change.endsWith("behind"));
            x->addConstantLine(line);
        } else if (change == "value on the rim") {
            // The line runs along the circle the angular axis draws over it.
            for (int i = 0; i < 40; ++i)
                series->addXY(i * 70, 100);
        } else if (change == "view background")
            view->setBackgroundColor(QColor(250, 240, 200));
        else if (change == "chart background")
            chart.setBackgroundBrush(QColor(230, 240, 255));
        // The start angle's setter asks for no update: the next paint takes it all the same.
        if (change != "start angle, no update")
            chart.updateView();
    };
    const qreal ratio = change == "ratio 2" ? 2 : 1;
    Chart changed, direct;
    ChartPolarLineSeries2D *series = layeredChart(changed);
    ChartPolarLineSeries2D *directSeries = layeredChart(direct);
    const QImage before = renderLayers(changed, 1, true);
    QCOMPARE(largestDifference(before, renderLayers(direct, 1, false)), 0);
    int differing = 0;
    // Drawn alike a second time, the layers are taken; the third time all three are put back, as they were drawn.
    for (int round = 0; round < 2; ++round) {
        ChartPolarLayer::takeReplays();
        changed.updateView();
        QCOMPARE(largestDifference(renderLayers(changed, 1, true), before, &differing), 0);
        QCOMPARE(ChartPolarLayer::takeReplays(), round == 0 ? 0 : 3);
    }
    apply(changed, series);
    const QImage after = renderLayers(changed, ratio, true);
    // The same history drawn without keeping anything; and, where the history does not show, a fresh chart.
    apply(direct, directSeries);
    const QImage drawn = renderLayers(direct, ratio, false);
    QCOMPARE(largestDifference(after, drawn, &differing), 0);
    if (change != "start angle, no update") {
        Chart fresh;
        apply(fresh, layeredChart(fresh));
        QCOMPARE(largestDifference(after, renderLayers(fresh, ratio, false), &differing), 0);
    }
    if (change != "nothing")
        QVERIFY(after.size() != before.size() || largestDifference(after, before, &differing) > 0);
    // And again, from what the paints after the change keep.
    for (int round = 0; round < 2; ++round) {
        changed.updateView();
        direct.updateView();
        QCOMPARE(largestDifference(renderLayers(changed, ratio, true), renderLayers(direct, ratio, false), &differing),
                0);
    }
}

void tst_ChartPolar::keptLayersOnlyOnPlainPainters_data()
{
    // A painter clipped or turned draws the layers afresh; any painter gets the picture drawn directly.
    QTest::addColumn<QString>("painter");
    QTest::newRow("clipped") << "clipped";
    QTest::newRow("turned") << "turned";
    QTest::newRow("translucent") << "translucent";
    QTest::newRow("pixmap") << "pixmap";
    QTest::newRow("moved by whole pixels") << "moved";
}

void tst_ChartPolar::keptLayersOnlyOnPlainPainters()
{
    QFETCH(QString, painter);
    KeptLayersGuard guard;
    Chart chart;
    layeredChart(chart);
    auto paint = [&](bool kept) {
        ChartPolarLayer::setEnabled(kept);
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPixmap pixmap(chart.size());
        pixmap.fill(Qt::white);
        {
            QPainter p;
            if (painter == "pixmap")
                p.begin(&pixmap);
            else
                p.begin(&image);
            if (painter == "clipped")
                p.setClipRect(QRect(40, 30, 200, 150));
            else if (painter == "turned")
                p.rotate(3);
            else if (painter == "translucent")
                p.setOpacity(0.5);
            else if (painter == "moved")
                p.translate(7, -5);
            chart.render(&p);
        }
        ChartPolarLayer::setEnabled(true);
        return painter == "pixmap" ? pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    };
    const QImage direct = paint(false);
    ChartPolarLayer::takeReplays();
    int differing = 0;
    for (int round = 0; round < 3; ++round) {
        chart.updateView();
        QCOMPARE(largestDifference(paint(true), direct, &differing), 0);
    }
    // A plain move keeps them; a clip or a turn puts nothing back.
    const int replays = ChartPolarLayer::takeReplays();
    if (painter == "moved")
        QCOMPARE(replays, 3);
    else if (painter == "clipped" || painter == "turned")
        QCOMPARE(replays, 0);
}

void tst_ChartPolar::keptLayersUnderChangingPixels()
{
    // What lies under the layers changes from one paint to the next, then stays: every paint is as if drawn
    // afresh, and the layers are put back again once it stays.
    KeptLayersGuard guard;
    Chart changed, direct;
    layeredChart(changed);
    layeredChart(direct);
    const QColor colours[] = {QColor(255, 255, 255), QColor(250, 235, 215)};
    int differing = 0, replays = 0;
    ChartPolarLayer::takeReplays();
    for (int paint = 0; paint < 40; ++paint) {
        // Alternating for the first twelve paints, then the first colour only.
        const QColor &colour = colours[paint < 12 ? paint % 2 : 0];
        for (Chart *chart : {&changed, &direct}) {
            chart->setBackgroundBrush(colour);
            chart->updateView();
        }
        QCOMPARE(largestDifference(renderLayers(changed, 1, true), renderLayers(direct, 1, false), &differing), 0);
        replays = ChartPolarLayer::takeReplays();
    }
    // All three put back at the end.
    QCOMPARE(replays, 3);
}

void tst_ChartPolar::keptLayersOnAnyPixels_data()
{
    // Under the layers a plain background, or one of a different colour at every pixel; on an image of four bytes
    // a pixel, whose large layers are held as runs, or of three, held as they are.
    // Layers of more than half a million pixels are the ones held as runs.
    QTest::addColumn<bool>("noisy");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    const int argb = int(QImage::Format_ARGB32_Premultiplied), rgb = int(QImage::Format_RGB888);
    QTest::newRow("small") << false << argb << QSize(360, 320);
    QTest::newRow("large") << false << argb << QSize(1100, 1000);
    QTest::newRow("large, noisy background") << true << argb << QSize(1100, 1000);
    QTest::newRow("large, three bytes a pixel") << false << rgb << QSize(1100, 1000);
    QTest::newRow("small, noisy background, three bytes a pixel") << true << rgb << QSize(360, 320);
}

void tst_ChartPolar::keptLayersOnAnyPixels()
{
    // Each paint is the one drawn without kept layers; once what lies under them stays, they are put back.
    QFETCH(bool, noisy);
    QFETCH(int, format);
    QFETCH(QSize, size);
    KeptLayersGuard guard;
    FastPathGuard fastPaths;
    Chart kept, direct;
    layeredChart(kept);
    layeredChart(direct);
    kept.resize(size);
    direct.resize(size);
    // Two backgrounds of noise, or two plain colours.
    QBrush backgrounds[2] = {QColor(255, 255, 255), QColor(250, 235, 215)};
    quint32 state = 2463534242u;
    for (QBrush &background : backgrounds) {
        if (!noisy)
            break;
        QImage noise(61, 59, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                noise.setPixel(x, y, 0xff000000u | (state & 0xffffffu));
            }
        }
        background = QBrush(noise);
    }
    auto render = [&](Chart &chart, bool layers) {
        ChartPolarLayer::setEnabled(layers);
        QImage image(chart.size(), QImage::Format(format));
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        painter.end();
        ChartPolarLayer::setEnabled(true);
        // Compared four bytes a pixel.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    ChartPolarLayer::takeReplays();
    int differing = 0;
    // What lies under the layers changes at each of the first paints, then stays.
    for (int paint = 0; paint < 8; ++paint) {
        for (Chart *chart : {&kept, &direct}) {
            chart->setBackgroundBrush(backgrounds[paint < 5 ? paint % 2 : 0]);
            chart->updateView();
        }
        QCOMPARE(largestDifference(render(kept, true), render(direct, false), &differing), 0);
    }
    QVERIFY(ChartPolarLayer::takeReplays() > 0);
}

void tst_ChartPolar::crowdedSplineStaysNearCurve_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<int>("count");
    // 0 distinct values in order, 1 few values met over and over, 2 arguments scrambled, 3 arguments shuffled,
    // 4 arguments going seven times round, 5 distinct values broken by NaN, 6 distinct values on a reversed radial
    // axis, 7 arguments shuffled with few values, a seventh of them at the centre, without axes, 8 arguments in
    // steps round and round, values drifting in and out, a few late ones far out or at the centre, on a radial axis
    // from 0.
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    const char *const shapes[] = {"distinct", "repeating", "unsorted", "shuffled", "wrapping", "gaps"};
    for (bool area : {false, true}) {
        for (int shape = 0; shape < 6; ++shape) {
            // Through points in no order a thin spline turns within a fraction of a pixel at some points, where
            // the pieces' square caps reach up to 0.4 pixels past the painter's stroke: a thicker pen is compared.
            const int thickness = !area && shape == 3 ? 5 : 2;
            QTest::addRow("%s, %s", area ? "area" : "spline", shapes[shape]) << area << 6000 << shape << 1.0 << thickness;
        }
    }
    QTest::newRow("spline, wrapping, ratio 2") << false << 6000 << 4 << 2.0 << 2;
    QTest::newRow("spline, gaps, ratio 2") << false << 6000 << 5 << 2.0 << 2;
    QTest::newRow("area, wrapping, ratio 2") << true << 6000 << 4 << 2.0 << 2;
    QTest::newRow("area, shuffled, thin border") << true << 6000 << 3 << 1.0 << 1;
    // Doubling back at the centre and on the rim, again and again: the pieces of a wide pen meet there at sharp
    // turns, where their square caps would reach past the stroke by up to 0.4 of half its width.
    for (qreal ratio : {1.0, 2.0}) {
        for (int thickness : {2, 5, 8})
            QTest::addRow("spline, shuffled through the centre, ratio %g, thickness %d", ratio, thickness)
                    << false << 6000 << 7 << ratio << thickness;
    }
    // The area's wide border over the same crossings: where its outline doubles back, as along a strip reduced to
    // its extremes, the pen turns round as the painter's stroke of the curve does.
    for (qreal ratio : {1.0, 2.0}) {
        for (int thickness : {2, 5, 8})
            QTest::addRow("area, shuffled, wide border, ratio %g, thickness %d", ratio, thickness)
                    << true << 6000 << 3 << ratio << thickness;
    }
    // Steps of some ten degrees in no order, the values drifting in and out and covering a ring whole; late, where
    // they drift nearest the centre, a few far out bend the cubics beside them into the hole the ring leaves, and
    // where they drift farthest out, a few at the centre bend them out past the ring.
    for (qreal ratio : {1.0, 2.0})
        QTest::addRow("spline, round a ring, bends past it, ratio %g", ratio) << false << 50000 << 8 << ratio << 2;
    QTest::newRow("area, shuffled through the centre, wide border, ratio 2, thickness 8")
            << true << 6000 << 7 << 2.0 << 8;
    // Enough crossings that the border laid out so far settles most of the disc: the rest of the outline is cut
    // short where it does.
    QTest::newRow("area, shuffled, settled early") << true << 30000 << 3 << 1.0 << 1;
    // A border the fill does not stroke itself follows the curve again, from positions made anew.
    QTest::newRow("area, shuffled, translucent border") << true << 6000 << 3 << 1.0 << 2;
    QTest::newRow("area, unsorted, translucent border, ratio 2") << true << 6000 << 2 << 2.0 << 2;
    // In order, with tens of points to a spoke: the runs along each spoke are reduced to where the curve comes
    // nearest to the centre and farthest from it, found from its cubics; also with the radial axis reversed.
    QTest::newRow("spline, distinct, crowded spokes") << false << 60000 << 0 << 1.0 << 2;
    QTest::newRow("spline, repeating, crowded spokes") << false << 60000 << 1 << 1.0 << 2;
    // A pen a pixel wide, whose tips along the spokes the painter's thin stroke is given whole.
    QTest::newRow("spline, repeating, crowded spokes, thin pen") << false << 60000 << 1 << 1.0 << 1;
    QTest::newRow("spline, wrapping, crowded spokes") << false << 200000 << 4 << 1.0 << 2;
    QTest::newRow("spline, gaps, crowded spokes") << false << 60000 << 5 << 1.0 << 2;
    QTest::newRow("spline, reversed, crowded spokes") << false << 60000 << 6 << 1.0 << 2;
    QTest::newRow("spline, distinct, crowded spokes, ratio 2") << false << 60000 << 0 << 2.0 << 2;
    // Spokes a logical pixel wide, but for those where a run starts or ends: at the breaks too.
    QTest::newRow("spline, repeating, crowded spokes, ratio 2") << false << 60000 << 1 << 2.0 << 2;
    QTest::newRow("spline, gaps, crowded spokes, ratio 2") << false << 60000 << 5 << 2.0 << 2;
    // Spokes searched in parts of device pixels, the curve going from a spoke's last extreme on to the next
    // spoke's: round and round, on a reversed radial axis, and over parts of one and two device pixels.
    QTest::newRow("spline, wrapping, crowded spokes, ratio 2") << false << 200000 << 4 << 2.0 << 2;
    QTest::newRow("spline, reversed, crowded spokes, ratio 2") << false << 60000 << 6 << 2.0 << 2;
    QTest::newRow("spline, distinct, crowded spokes, ratio 1.5") << false << 60000 << 0 << 1.5 << 2;
    // Every spoke's tips reach the same distance: the curve's outer edge, which its turns there ink over and over.
    QTest::newRow("spline, repeating, crowded spokes, ratio 2, outer edge") << false << 60000 << 1 << 2.0 << 2;
    // The area's outline closes back to the first point through the same reduced runs.
    QTest::newRow("area, distinct, crowded spokes") << true << 60000 << 0 << 1.0 << 2;
    QTest::newRow("area, repeating, crowded spokes") << true << 60000 << 1 << 1.0 << 2;
    QTest::newRow("area, repeating, crowded spokes, thin border") << true << 60000 << 1 << 1.0 << 1;
    QTest::newRow("area, reversed, crowded spokes, thin border") << true << 60000 << 6 << 1.0 << 1;
    QTest::newRow("area, distinct, crowded spokes, ratio 2") << true << 60000 << 0 << 2.0 << 2;
    // A border more than two device pixels wide rounds the tips where the outline turns straight back, as the
    // painter's stroke of the curve reaches past them: four, three across two logical pixels, three on one.
    QTest::newRow("area, repeating, crowded spokes, ratio 2") << true << 60000 << 1 << 2.0 << 2;
    QTest::newRow("area, repeating, crowded spokes, ratio 1.5") << true << 60000 << 1 << 1.5 << 2;
    QTest::newRow("area, repeating, crowded spokes, thickness 3") << true << 60000 << 1 << 1.0 << 3;
    // A few points per hundred pixels: the painter's own curve, pixel for pixel.
    QTest::newRow("spline, sparse") << false << 40 << 1 << 1.0 << 2;
    QTest::newRow("area, sparse") << true << 40 << 0 << 1.0 << 2;
}

void tst_ChartPolar::crowdedSplineStaysNearCurve()
{
    QFETCH(bool, area);
    QFETCH(int, count);
    QFETCH(int, shape);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    // Far more points than pixels round the circle: the curve is followed as straight pieces within a sixteenth
    // of a device pixel of it, and the ends along a strip a pixel wide keep only their first, nearest, farthest
    // and last. That stays within a pixel and a sixteenth of the curve the painter strokes or fills and reaches as
    // far, and antialiased edges round either way: the comparison reaches two pixels.
    FastPathGuard guard;
    Chart chart;
    chart.resize(600, 300);
    const QColor color(30, 90, 200);
    ChartPolarPointSeries2D *series = nullptr;
    if (area) {
        auto *filled = new ChartPolarSplineAreaSeries2D;
        filled->setTransparency(255);
        const bool translucent = QByteArray(QTest::currentDataTag()).contains("translucent");
        filled->border()->setColor(translucent ? QColor(120, 20, 40, 150) : color);
        filled->border()->setThickness(thickness);
        series = filled;
    } else {
        auto *line = new ChartPolarSplineSeries2D;
        line->lineHelper()->setThickness(thickness);
        series = line;
    }
    series->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setColor(color);
    std::vector<int> order(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = shape == 2 ? int((qint64(i) * 7919) % count)
                : shape == 8          ? int((qint64(i) * 1499) % count)
                                      : i;
    quint32 state = 12345;
    for (int i = count - 1; (shape == 3 || shape == 7) && i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        std::swap(order[size_t(i)], order[size_t((state >> 8) % quint32(i + 1))]);
    }
    for (int i = 0; i < count; ++i) {
        const int x = order[size_t(i)];
        double v = shape == 1 || shape == 7 ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 12.0 / count) + (x % 5);
        if (shape == 8)
            v = i % 200 != 0                 ? 55 + 35 * std::sin(i * 0.0005) + (i % 5)
                    : i > 45800 && i < 48400 ? 100
                    : i > 39600 && i < 42000 ? 0
                                             : 55 + 35 * std::sin(i * 0.0005);
        series->addXY(x, shape == 5 && x % 700 == 350 ? qQNaN() : v);
    }
    chart.appendSeries(series);
    if (shape == 4) {
        polarView(chart)->axisX()->setAutoRange(false);
        polarView(chart)->axisX()->setFixedRange(0, count / 7.0);
    }
    if (shape == 6)
        polarView(chart)->axisY()->setReversed(true);
    if (shape == 8) {
        polarView(chart)->axisY()->setAutoRange(false);
        polarView(chart)->axisY()->setFixedRange(0, 110);
    }
    if (shape == 7) {
        // The painter's own stroke of a cubic falls short of it by up to half a pixel where it bends tightly: with
        // the rim and labels drawn over all but the last pixel row of the stroke, that would show as a streak.
        for (ChartAxis *axis : {static_cast<ChartAxis *>(polarView(chart)->axisX()),
                     static_cast<ChartAxis *>(polarView(chart)->axisY())}) {
            axis->setVisible(false);
            axis->setGridLinesVisible(false);
        }
    }
    chart.updateView();
    ChartCrowdedCurve::setEnabled(false);
    const QImage curve = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    ChartCrowdedCurve::setEnabled(true);
    ChartPolarViewSeriesItem::takeReducedCurves();
    const QImage fast = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    if (count >= 60000)
        QCOMPARE(ChartPolarViewSeriesItem::takeReducedCurves(), 1);
    if (count < 600) {
        QCOMPARE(largestDifference(curve, fast), 0);
        return;
    }
    QCOMPARE(strayInk(fast, curve, 2), 0);
    QCOMPARE(strayInk(curve, fast, 2), 0);
    // Both ways: a lost extreme leaves a column short, a piece astray makes it longer.
    QVERIFY2(largestExtentOverreach(curve, fast) <= 2, qPrintable(QString::number(largestExtentOverreach(curve, fast))));
    QVERIFY2(largestExtentOverreach(fast, curve) <= 2, qPrintable(QString::number(largestExtentOverreach(fast, curve))));
    if (QByteArray(QTest::currentDataTag()).contains("outer edge")) {
        // The ring within a few pixels inside the painter's outer edge, where it inks the pixels whole: ours leaves
        // few of them, one in fifty at most, short by more than a sixteenth of the colour.
        const QPointF hub = polarItem(chart)->center() * ratio;
        double edge = 0;
        for (int y = 0; y < curve.height(); ++y) {
            for (int x = 0; x < curve.width(); ++x) {
                if (seriesInk(curve.pixel(x, y)) >= 0.5)
                    edge = qMax(edge, std::hypot(x + 0.5 - hub.x(), y + 0.5 - hub.y()));
            }
        }
        int ring = 0, shortfall = 0;
        for (int y = 0; y < curve.height(); ++y) {
            for (int x = 0; x < curve.width(); ++x) {
                const double r = std::hypot(x + 0.5 - hub.x(), y + 0.5 - hub.y());
                if (r < edge - 4 || r > edge + 1 || seriesInk(curve.pixel(x, y)) < 0.95)
                    continue;
                ++ring;
                shortfall += seriesInk(fast.pixel(x, y)) < 0.95 - 1.0 / 16 ? 1 : 0;
            }
        }
        QVERIFY(ring > 100);
        QVERIFY2(shortfall * 50 <= ring, qPrintable(QStringLiteral("%1 of %2").arg(shortfall).arg(ring)));
    }
}

void tst_ChartPolar::crowdedSplineHidesShortPieces_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("shuffled");
    // A pen over four device pixels wide joins its pieces with caps of their own: those go the same way.
    for (qreal ratio : {1.0, 2.0}) {
        for (int thickness : {2, 5})
            QTest::addRow("round and round, ratio %g, thickness %d", ratio, thickness) << ratio << thickness << false;
    }
    QTest::newRow("shuffled, ratio 1, thickness 2") << 1.0 << 2 << true;
}

void tst_ChartPolar::crowdedSplineHidesShortPieces()
{
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(bool, shuffled);
    // Points in no order, going round in steps of some ten degrees while their values drift in and out: the curve
    // doubles back within strips along the spokes, leaving pieces shorter than a device pixel, which the writer
    // draws at once while the longer ones are gathered. Over pixels the gathered coverage holds whole by then,
    // which it lays opaque over them at the end, they are not drawn: the picture stays the same to the pixel.
    FastPathGuard guard;
    Chart chart;
    chart.resize(600, 300);
    auto *series = new ChartPolarSplineSeries2D;
    series->lineHelper()->setThickness(thickness);
    series->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setColor(QColor(30, 90, 200));
    const int count = 50000;
    quint32 state = 777;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const int x = shuffled ? int(state >> 17) % count : int((qint64(i) * 1499) % count);
        series->addXY(x, 50 + 40 * std::sin(i * 0.001) + (i % 7));
    }
    chart.appendSeries(series);
    chart.updateView();
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage hidden = renderWith(chart, all, ratio);
    const QImage drawn = renderWith(chart, all & ~ChartPolarViewSeriesItem::HideUnderCoverage, ratio);
    QCOMPARE(hidden, drawn);
}

void tst_ChartPolar::crowdedSplineInOrderHugeValues_data()
{
    QTest::addColumn<double>("huge");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("far past the rim") << 1e300 << 1.0;
    QTest::newRow("near the largest double") << 1e308 << 1.0;
    QTest::newRow("near the largest double, ratio 2") << DBL_MAX << 2.0;
}

void tst_ChartPolar::crowdedSplineInOrderHugeValues()
{
    QFETCH(double, huge);
    QFETCH(qreal, ratio);
    // Points in order crowding the spokes, some of them huge either way or not finite: the spokes' runs are
    // reduced where their places and cubics stay finite, and the paint ends with the curve drawn.
    FastPathGuard guard;
    Chart chart;
    chart.resize(400, 300);
    auto *series = new ChartPolarSplineSeries2D;
    series->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setColor(QColor(30, 90, 200));
    const int count = 60000;
    for (int i = 0; i < count; ++i) {
        double v = 50 + 40 * std::sin(i * 12.0 / count) + (i % 5);
        if (i % 997 == 500)
            v = i % 2 ? huge : -huge;
        else if (i % 4999 == 2000)
            v = i % 2 ? qInf() : qQNaN();
        series->addXY(i, v);
    }
    chart.appendSeries(series);
    polarView(chart)->axisY()->setAutoRange(false);
    polarView(chart)->axisY()->setFixedRange(0, 100);
    chart.updateView();
    const QImage image = renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    // The curve's own colour shows round the circle.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            inked += qBlue(c) > qRed(c) + 60 ? 1 : 0;
        }
    }
    QVERIFY2(inked > 200 * ratio, qPrintable(QString::number(inked)));
}

void tst_ChartPolar::cutShortOutlineKeepsPicture_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QSize>("size");
    QTest::newRow("shuffled, thin border") << 24000 << true << 1.0 << 1 << QSize(400, 220);
    QTest::newRow("shuffled, wide border") << 24000 << true << 1.0 << 3 << QSize(400, 220);
    QTest::newRow("shuffled, ratio 2") << 44000 << true << 2.0 << 1 << QSize(400, 220);
}

void tst_ChartPolar::cutShortOutlineKeepsPicture()
{
    QFETCH(int, count);
    QFETCH(bool, shuffled);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(QSize, size);
    // A spline area's border out of order settles most pixels of the disc early: where the border so far settles
    // every pixel, a part of the outline is cut short to its chord. The fill then differs only under pixels the
    // border decides whatever lies below: every pixel the border leaves alone is the same, fill or background.
    // (The border's pieces after a cut are grouped anew, within the curve's bound, so pixels it touches may
    // round apart: the crowded-curve rows compare those.)
    FastPathGuard guard;
    struct Crossings
    {
        const double cut = ChartPolarViewSeriesItem::cutShortCrossings();
        const double settle = ChartThinBorder::settleCrossings();
        ~Crossings()
        {
            ChartPolarViewSeriesItem::setCutShortCrossings(cut);
            ChartThinBorder::setSettleCrossings(settle);
        }
    } crossings;
    // Laid out early, so that most of the outline is looked at.
    ChartPolarViewSeriesItem::setCutShortCrossings(1.5);
    ChartThinBorder::setSettleCrossings(1);
    Chart chart;
    ChartPolarSplineAreaSeries2D *series
            = addCrowdedSplineArea(chart, count, shuffled, QColor(150, 30, 60), 777, 5, size);
    series->border()->setThickness(thickness);
    chart.updateView();
    ChartPolarViewSeriesItem::takeCutShortOutlines();
    const int all = ChartPolarViewSeriesItem::AllFastPaths;
    const QImage whole = renderWith(chart, all & ~ChartPolarViewSeriesItem::CutShortOutline, ratio);
    QCOMPARE(ChartPolarViewSeriesItem::takeCutShortOutlines(), 0);
    const QImage cut = renderWith(chart, all, ratio);
    QCOMPARE(ChartPolarViewSeriesItem::takeCutShortOutlines(), 1);
    // The fill's own colour over the background: the commonest colour inside the plot that is not the background.
    const QRgb background = qRgb(255, 255, 255);
    QHash<QRgb, int> counts;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            ++counts[whole.pixel(x, y)];
    }
    counts.remove(background);
    QRgb fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!counts.contains(fill) || it.value() > counts.value(fill))
            fill = it.key();
    }
    QVERIFY(counts.value(fill) > 100);
    int untouched = 0, flipped = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y), b = cut.pixel(x, y);
            if ((a == fill || a == background) && (b == fill || b == background)) {
                ++untouched;
                flipped += a != b ? 1 : 0;
            }
        }
    }
    QVERIFY(untouched > 1000);
    QCOMPARE(flipped, 0);
}

void tst_ChartPolar::editedOutlineFollowedAgain_data()
{
    // A spline area out of order held as floats, whose values change a few at a time between paints: its outline
    // is followed again only around the cubics the edits bend, and each paint must be the picture of a fresh
    // chart of the same points, to the byte. Scrambled across the disc, the border crossing every pixel many
    // times over decides most of it; ringed, a short turn at a time, and without a border, the fill shows every
    // piece.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("cutShort");
    // Settled however few times the border crosses a pixel: a ringed border then shows each piece taken out.
    QTest::addColumn<bool>("settleAll");
    // Cut short, the times over the border crosses the device before it is laid out (0 for as it is): the fewer,
    // the fewer times it crosses the pixels whose runs the cuts look at, and the likelier an edit moves a cut.
    QTest::addColumn<double>("cutCrossings");
    for (const char *shape : {"shuffled", "ringed"}) {
        for (bool border : {true, false}) {
            const QString tail = QStringLiteral(", %1%2").arg(QLatin1String(shape), border ? "" : ", no border");
            auto row = [&](const char *name, const char *edit) {
                QTest::newRow(qPrintable(QLatin1String(name) + tail))
                        << edit << shape << border << false << false << 0.0;
            };
            row("one value, a little", "a little");
            row("one value to the centre and back", "far");
            row("several, apart and side by side", "several");
            row("several a little, apart", "several a little");
            row("first, last and second", "ends");
            row("at the stops", "stops");
            // A gap splits the curve; an appended point or one past the largest value changes every place;
            // another size places all anew: followed whole, then again around the next edit.
            row("not finite and back", "nan");
            row("appended", "append");
            row("past the largest value", "largest");
            row("resized", "resize");
            // At twice the pixels the outline is not held as floats.
            row("ratio 2", "ratio 2");
        }
    }
    for (const char *edit : {"a little", "far", "several a little", "ends", "nan", "append", "resize"})
        QTest::newRow(qPrintable(QStringLiteral("%1, ringed, settled").arg(QLatin1String(edit))))
                << edit << "ringed" << true << false << true << 0.0;
    QTest::newRow("one value, a little, unsorted") << "a little"
                                                   << "unsorted" << true << false << false << 0.0;
    // Cut short where the border so far settles, each laying out during the follow is found again where the
    // stretches before it reach, and cubics after it that look at a box settled otherwise are followed again.
    for (double crossings : {3.0, 1.5}) {
        for (const char *edit : {"a little", "far", "several", "several a little", "ends", "stops", "nan", "append",
                     "largest", "resize", "ratio 2", "before and after the cuts"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, cut short%2").arg(QLatin1String(edit),
                                  crossings < 2 ? QStringLiteral(", laid out early") : QString())))
                    << edit << "shuffled" << true << true << false << crossings;
        }
    }
    // Laid out so early that an edit before it changes what it settles where a later cubic looks.
    QTest::newRow("moves a later cut, cut short") << "moves a later cut"
                                                  << "shuffled" << true << true << false << 0.5;
}

void tst_ChartPolar::editedOutlineFollowedAgain()
{
    QFETCH(QString, edit);
    QFETCH(QString, shape);
    QFETCH(bool, border);
    QFETCH(bool, cutShort);
    QFETCH(bool, settleAll);
    QFETCH(double, cutCrossings);
    FastPathGuard guard;
    const int all
            = ChartPolarViewSeriesItem::AllFastPaths & ~(cutShort ? 0 : int(ChartPolarViewSeriesItem::CutShortOutline));
    struct Crossings
    {
        const double settle = ChartThinBorder::settleCrossings();
        const double cut = ChartPolarViewSeriesItem::cutShortCrossings();
        ~Crossings()
        {
            ChartThinBorder::setSettleCrossings(settle);
            ChartPolarViewSeriesItem::setCutShortCrossings(cut);
        }
    } crossings;
    if (settleAll)
        ChartThinBorder::setSettleCrossings(0);
    if (cutCrossings > 0) {
        // The border laid out so early is settled all the same.
        ChartPolarViewSeriesItem::setCutShortCrossings(cutCrossings);
        ChartThinBorder::setSettleCrossings(qMin(1.0, cutCrossings));
    }
    struct Points
    {
        const qsizetype points = ChartPolarViewSeriesItem::floatOutlinePoints();
        ~Points() { ChartPolarViewSeriesItem::setFloatOutlinePoints(points); }
    } floatPoints;
    ChartPolarViewSeriesItem::setFloatOutlinePoints(0);
    struct Layers
    {
        const bool on = ChartPolarLayer::enabled();
        ~Layers() { ChartPolarLayer::setEnabled(on); }
    } layers;
    ChartPolarLayer::setEnabled(false);
    const int count = 24000;
    QList<QPointF> points;
    quint32 state = 4242;
    for (int i = 0; i < count; ++i) {
        int x = int((qint64(i) * (shape == "ringed" ? 97 : 7919)) % count);
        if (shape == "shuffled") {
            state = state * 1664525u + 1013904223u;
            x = int((state >> 8) % quint32(count));
        }
        points.append(QPointF(x,
                shape == "ringed" ? 60 + 25 * std::sin(x * 0.05) + (x % 7)
                                  : 50 + 40 * std::sin(x * 12.0 / count) + (x % 7)));
    }
    // Each step: the values set (index, value; an index of -1 appends), the chart's size, and whether the
    // outline is followed again around them alone (-1: either).
    struct Step
    {
        QList<QPair<int, double>> values;
        QSize size = QSize(400, 260);
        int spliced = 1;
        qreal ratio = 1;
    };
    QList<Step> steps;
    const double was = points.at(9000).y();
    if (edit == "a little") {
        steps = {Step {{{4321, points.at(4321).y() + 3}}}, Step {{{4321, points.at(4321).y() - 2}}},
                Step {{{17, points.at(17).y() + 1.5}}}};
    } else if (edit == "far") {
        steps = {Step {{{9000, 11}}}, Step {{{9000, was}}}};
    } else if (edit == "several") {
        steps = {Step {{{100, 30}, {5000, 70}, {5001, 20}, {5002, 85}, {12000, 12}, {count - 2, 60}}}};
    } else if (edit == "several a little") {
        // Stretches in three stops between kept ones, then two of them again.
        steps = {Step {{{3000, points.at(3000).y() + 1.5}, {7000, points.at(7000).y() - 2},
                         {7001, points.at(7001).y() + 1}, {15000, points.at(15000).y() + 2.5}}},
                Step {{{3001, points.at(3001).y() - 1}, {15002, points.at(15002).y() + 1}}}};
    } else if (edit == "ends") {
        steps = {Step {{{0, 20}}}, Step {{{count - 1, 80}}}, Step {{{1, 30}, {count - 1, 15}}}};
    } else if (edit == "stops") {
        // Cubics on either side of where the follow's state is kept: an edit two points before a stop bends the
        // cubic that ends there, where the follow then stands otherwise than before.
        steps = {Step {{{1022, 25}}}, Step {{{1023, 70}}}, Step {{{1024, 75}, {2046, 15}, {2049, 85}}},
                Step {{{3 * 1024 + 1, 40}}}};
    } else if (edit == "nan") {
        steps = {Step {{{5000, qQNaN()}}, QSize(400, 260), 0}, Step {{{5000, 66}}, QSize(400, 260), 0},
                Step {{{5000, 30}}}};
    } else if (edit == "append") {
        steps = {Step {{{-1, 44}}, QSize(400, 260), 0}, Step {{{6000, 31}}}};
    } else if (edit == "largest") {
        steps = {Step {{{5000, 120}}, QSize(400, 260), 0}, Step {{{5001, 31}}}};
    } else if (edit == "resize") {
        steps = {Step {{{5000, 31}}, QSize(410, 270), 0}, Step {{{5001, 61}}, QSize(410, 270), 1}};
    } else if (edit == "before and after the cuts") {
        // Cubics early, where the border is laid out, and late, cut by what it settled.
        steps = {Step {{{40, points.at(40).y() + 2}, {20000, points.at(20000).y() - 2}}},
                Step {{{23990, points.at(23990).y() + 1}}}, Step {{{41, points.at(41).y() - 1}}}};
    } else if (edit == "moves a later cut") {
        // A value moved a little in the early cubics changes what the border so far settles where later cubics
        // look, and with it where they are cut short; back, again.
        steps = {Step {{{235, points.at(235).y() + 3}, {5000, points.at(5000).y()}}},
                Step {{{235, points.at(235).y()}, {5000, points.at(5000).y()}}}};
    } else if (edit == "ratio 2") {
        steps = {Step {{{5000, 31}}, QSize(400, 260), 0, 2}, Step {{{5001, 61}}, QSize(400, 260), 0, 2},
                Step {{{5002, 71}}, QSize(400, 260), 0}, Step {{{5003, 21}}}};
    }
    // The ringed border crosses each pixel too few times for the thin border to settle it: its outline is not
    // held as floats, and is followed whole.
    if (shape == "ringed" && border && !settleAll) {
        for (Step &step : steps)
            step.spliced = 0;
    }
    // Cut short, an edit that moves the steps to a laying out across the bar, or a point out of the pixels it was
    // laid out over, has the outline followed whole; a few small edits inside the disc are spliced.
    if (cutShort && edit != "a little" && edit != "several a little" && edit != "before and after the cuts"
            && edit != "nan" && edit != "append" && edit != "moves a later cut") {
        for (Step &step : steps)
            step.spliced = -1;
    }
    auto make = [&](Chart &chart, const QList<QPointF> &now, const QSize &size) {
        chart.resize(size);
        auto *series = new ChartPolarSplineAreaSeries2D;
        series->setTransparency(160);
        series->setColor(QColor(40, 160, 90));
        series->border()->setColor(QColor(150, 30, 60));
        series->border()->setVisible(border);
        series->setMarkerVisible(false);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        for (const QPointF &p : now)
            series->addXY(p.x(), p.y());
        chart.appendSeries(series);
        return series;
    };
    auto paint = [&](Chart &chart, qreal ratio) {
        chart.updateView();
        return renderWith(chart, all, ratio);
    };
    auto apply = [](QList<QPointF> &now, const Step &step, ChartPolarSplineAreaSeries2D *series) {
        for (const auto &value : step.values) {
            if (value.first < 0) {
                now.append(QPointF(now.size() + 0.5, value.second));
                if (series)
                    series->addXY(now.last().x(), value.second);
                continue;
            }
            now[value.first].setY(value.second);
            if (series)
                series->at(value.first)->setValueY(value.second);
        }
    };
    // The fresh pictures first: each chart painted takes the outline held for itself.
    QList<QImage> fresh;
    QList<QPointF> now = points;
    for (const Step &step : steps) {
        apply(now, step, nullptr);
        Chart chart;
        make(chart, now, step.size);
        fresh.append(paint(chart, step.ratio));
    }
    Chart chart;
    ChartPolarSplineAreaSeries2D *series = make(chart, points, QSize(400, 260));
    (void)paint(chart, 1);
    ChartPolarViewSeriesItem::takeSplicedOutlines();
    ChartPolarViewSeriesItem::takeSplicedBorders();
    ChartPolarViewSeriesItem::takeCutsLookedAgain();
    ChartPolarViewSeriesItem::takeCutShortOutlines();
    now = points;
    int change = 0;
    int lookedAgain = 0;
    for (int k = 0; k < steps.size(); ++k) {
        apply(now, steps.at(k), series);
        chart.resize(steps.at(k).size);
        const QImage image = paint(chart, steps.at(k).ratio);
        const int spliced = ChartPolarViewSeriesItem::takeSplicedOutlines();
        // Scrambled, the thin border settles the disc, and lays again only where the stretches spliced in reach,
        // where the points' bounds stand: values kept inside the range of the others leave them.
        const int borderSpliced = ChartPolarViewSeriesItem::takeSplicedBorders();
        // So does the fill, from the sums it kept, where the stretches keep clear of the outline's ends.
        const bool fillFollowed = border && vln_chartLastFillRowsLaidAgain() >= 0;
        QCOMPARE(largestDifference(image, fresh.at(k)), 0);
        QVERIFY(image == fresh.at(k));
        if (steps.at(k).spliced >= 0)
            QCOMPARE(spliced, steps.at(k).spliced);
        // The outline a cut short one is spliced into is cut short itself.
        const int cutShortNow = ChartPolarViewSeriesItem::takeCutShortOutlines();
        if (cutShort && steps.at(k).ratio == 1)
            QCOMPARE(cutShortNow, 1);
        lookedAgain += ChartPolarViewSeriesItem::takeCutsLookedAgain();
        const bool settles = (shape == "shuffled" || settleAll) && border && !cutShort;
        if (settles && (edit == "a little" || edit == "far" || edit == "ends" || edit == "several a little"))
            QCOMPARE(borderSpliced, spliced);
        if (settles && (edit == "a little" || edit == "far" || edit == "several a little"))
            QCOMPARE(int(fillFollowed), spliced);
        QVERIFY(borderSpliced <= spliced);
        if (spliced)
            change += ChartPolarViewSeriesItem::lastSplicedChange();
        // To the centre, the cubics through the point shorten to other counts of pieces; back, the outline is
        // the first one again: a splice that shrinks or grows it, then its opposite.
        if (edit == "far" && k == 0 && spliced)
            QVERIFY(change != 0);
    }
    if (edit == "far")
        QCOMPARE(change, 0);
    if (edit == "moves a later cut")
        QVERIFY(lookedAgain > 0);
}

void tst_ChartPolar::wideBorderOutlineOverEdits_data()
{
    // A spline area out of order under a wide border, whose values change a few at a time between paints: at
    // twice the pixels its outline is held packed and laid onto the border a stretch at a time as it grows, and
    // the border laid again only where the cubics the edits bend reach; at one, a pen three pixels wide takes the
    // doubles. Whatever either keeps from the paint before, each paint must be the picture of a fresh chart of
    // the same points, to the byte.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("cutShort");
    for (const char *shape : {"unsorted", "shuffled"}) {
        for (const qreal ratio : {2.0, 1.0}) {
            const QString tail = QStringLiteral(", %1, ratio %2").arg(QLatin1String(shape)).arg(ratio);
            auto row = [&](const char *name, const char *edit) {
                QTest::newRow(qPrintable(QLatin1String(name) + tail))
                        << edit << shape << ratio << (ratio == 1 ? 3 : 1) << true;
            };
            row("one value, a little, then the same again", "a little");
            row("one value to the centre and back", "far");
            row("one value across the disc and back", "across");
            row("several, apart and side by side", "several");
            row("first, last and second", "ends");
            row("not finite and back", "nan");
            row("appended", "append");
            row("past the largest value and back", "largest");
            row("resized", "resize");
        }
    }
    // Not cut short, the shuffled border is laid from every piece of the curve.
    QTest::newRow("one value, a little, shuffled, ratio 2, not cut short") << "a little"
                                                                          << "shuffled" << 2.0 << 1 << false;
    QTest::newRow("several, shuffled, ratio 2, not cut short") << "several"
                                                              << "shuffled" << 2.0 << 1 << false;
}

void tst_ChartPolar::wideBorderOutlineOverEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, shape);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(bool, cutShort);
    FastPathGuard guard;
    const int all
            = ChartPolarViewSeriesItem::AllFastPaths & ~(cutShort ? 0 : int(ChartPolarViewSeriesItem::CutShortOutline));
    struct Seams
    {
        const qsizetype points = ChartPolarViewSeriesItem::packedOutlinePoints();
        const qsizetype stretch = ChartPolarViewSeriesItem::wideStretch();
        const bool layers = ChartPolarLayer::enabled();
        ~Seams()
        {
            ChartPolarViewSeriesItem::setPackedOutlinePoints(points);
            ChartPolarViewSeriesItem::setWideStretch(stretch);
            ChartPolarLayer::setEnabled(layers);
        }
    } seams;
    ChartPolarLayer::setEnabled(false);
    ChartPolarViewSeriesItem::setPackedOutlinePoints(0);
    ChartPolarViewSeriesItem::setWideStretch(3000);
    // Unsorted, every other argument in turn, round twice: an edit bends a few short cubics, as one of a million
    // points stepped by 7919 does, and the border's band is open enough for a piece moved to show. Shuffled, the
    // cubics cross the disc.
    const int count = 24001;
    QList<QPointF> points;
    quint32 state = 4242;
    for (int i = 0; i < count; ++i) {
        int x = int((qint64(i) * 2) % count);
        if (shape == "shuffled") {
            state = state * 1664525u + 1013904223u;
            x = int((state >> 8) % quint32(count));
        }
        points.append(QPointF(x, 50 + 40 * std::sin(x * 12.0 / count) + (x % 7)));
    }
    // Each step: the values set (index, value; an index of -1 appends) and the chart's size. No values: painted
    // again as it stands.
    struct Step
    {
        QList<QPair<int, double>> values;
        QSize size = QSize(400, 260);
    };
    QList<Step> steps;
    const double was = points.at(9000).y();
    if (edit == "a little") {
        // Out past its neighbours, then back in among them: the piece out there must go.
        steps = {Step {{{4322, points.at(4322).y() + 3}}}, Step {}, Step {{{4322, points.at(4322).y() - 2}}},
                Step {{{17, points.at(17).y() + 1.5}}}, Step {}};
    } else if (edit == "far") {
        steps = {Step {{{9000, 11}}}, Step {{{9000, was}}}};
    } else if (edit == "across") {
        // From the rim to the other side of the centre's ring of the smallest values, and back.
        steps = {Step {{{9000, 92}}}, Step {{{9000, 9}}}, Step {{{9000, was}}}};
    } else if (edit == "several") {
        steps = {Step {{{100, 30}, {5000, 70}, {5001, 20}, {5002, 85}, {12000, 12}, {count - 2, 60}}},
                Step {{{5001, 66}, {12000, 40}}}};
    } else if (edit == "ends") {
        steps = {Step {{{0, 20}}}, Step {{{count - 1, 80}}}, Step {{{1, 30}, {count - 1, 15}}}};
    } else if (edit == "nan") {
        steps = {Step {{{5000, qQNaN()}}}, Step {{{5000, 66}}}, Step {{{5000, 30}}}};
    } else if (edit == "append") {
        steps = {Step {{{-1, 44}}}, Step {{{6000, 31}}}};
    } else if (edit == "largest") {
        steps = {Step {{{5000, 120}}}, Step {{{5000, 31}}}, Step {{{5001, 31}}}};
    } else if (edit == "resize") {
        steps = {Step {{{5000, 31}}, QSize(410, 270)}, Step {{{5001, 61}}, QSize(410, 270)},
                Step {{}, QSize(400, 260)}};
    }
    auto make = [&](Chart &chart, const QList<QPointF> &now, const QSize &size) {
        chart.resize(size);
        auto *series = new ChartPolarSplineAreaSeries2D;
        series->setTransparency(160);
        series->setColor(QColor(40, 160, 90));
        series->border()->setColor(QColor(150, 30, 60));
        series->border()->setThickness(thickness);
        series->setMarkerVisible(false);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        for (const QPointF &p : now)
            series->addXY(p.x(), p.y());
        chart.appendSeries(series);
        return series;
    };
    auto paint = [&](Chart &chart) {
        chart.updateView();
        return renderWith(chart, all, ratio);
    };
    auto apply = [](QList<QPointF> &now, const Step &step, ChartPolarSplineAreaSeries2D *series) {
        for (const auto &value : step.values) {
            if (value.first < 0) {
                now.append(QPointF(now.size() + 0.5, value.second));
                if (series)
                    series->addXY(now.last().x(), value.second);
                continue;
            }
            now[value.first].setY(value.second);
            if (series)
                series->at(value.first)->setValueY(value.second);
        }
    };
    // At twice the pixels every paint holds the outline packed, the fresh ones and the edited chart's alike.
    const int packed = ratio == 2 ? 1 : 0;
    QList<QImage> fresh;
    QList<QPointF> now = points;
    for (const Step &step : steps) {
        apply(now, step, nullptr);
        Chart chart;
        make(chart, now, step.size);
        ChartPolarViewSeriesItem::takePackedOutlines();
        fresh.append(paint(chart));
        QCOMPARE(ChartPolarViewSeriesItem::takePackedOutlines(), packed);
    }
    Chart chart;
    ChartPolarSplineAreaSeries2D *series = make(chart, points, QSize(400, 260));
    QImage before = paint(chart);
    ChartWideBorder::takeRelays();
    bool shown = false;
    int relaid = 0;
    now = points;
    for (int k = 0; k < steps.size(); ++k) {
        apply(now, steps.at(k), series);
        chart.resize(steps.at(k).size);
        ChartPolarViewSeriesItem::takePackedOutlines();
        const QImage image = paint(chart);
        QCOMPARE(ChartPolarViewSeriesItem::takePackedOutlines(), packed);
        // Packed, an edit of values alone lays the border again only where the cubics it bends reach, as they
        // were and are; a value made a gap or mended, a point appended, the places all moved by a new largest
        // value, or painted again unchanged, not.
        const int relays = ChartWideBorder::takeRelays();
        relaid += relays;
        QVERIFY(relays <= packed);
        if ((edit == "nan" && k < 2) || ((edit == "append" || edit == "largest") && k == 0) || steps.at(k).values.isEmpty())
            QCOMPARE(relays, 0);
        // Painted again unchanged, the fill takes its picture from the paint before.
        if (steps.at(k).values.isEmpty() && steps.at(k).size == steps.at(qMax(0, k - 1)).size && k > 0)
            QVERIFY(vln_chartLastFillKept());
        shown |= !steps.at(k).values.isEmpty() && image != before;
        QCOMPARE(largestDifference(image, fresh.at(k)), 0);
        QVERIFY(image == fresh.at(k));
        before = image;
    }
    // The edits must show, or the comparisons prove nothing of them. Shuffled, the wide border decides nearly
    // the whole disc: there they may not.
    QVERIFY(shown || shape == "shuffled");
    if (packed && (edit == "a little" || edit == "across" || (edit == "resize" && shape == "unsorted")))
        QVERIFY(relaid > 0);
}

void tst_ChartPolar::floatOutlineKeepsPicture_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("cutShort");
    // Held as floats: each device coordinate in 128ths of a pixel, which the fill rounds and the thin border
    // truncates to 64ths as it does the doubles.
    QTest::newRow("thin border") << true << 1.0 << 1 << QColor(150, 30, 60) << QPoint() << true << true;
    QTest::newRow("thin border, unsorted") << false << 1.0 << 1 << QColor(150, 30, 60) << QPoint() << true << true;
    QTest::newRow("no border") << true << 1.0 << 0 << QColor(150, 30, 60) << QPoint() << true << true;
    // Coordinates below zero round and truncate towards zero, as the 128ths are cut.
    QTest::newRow("no border, left of the device")
            << true << 1.0 << 0 << QColor(150, 30, 60) << QPoint(-230, -150) << true << true;
    QTest::newRow("moved by whole pixels") << true << 1.0 << 1 << QColor(150, 30, 60) << QPoint(17, 9) << true << true;
    // The thin border declines (pieces off the device, a wide pen): the outline is followed again as doubles.
    QTest::newRow("thin border, left of the device")
            << true << 1.0 << 1 << QColor(150, 30, 60) << QPoint(-230, -150) << false << true;
    QTest::newRow("wide border") << true << 1.0 << 3 << QColor(150, 30, 60) << QPoint() << false << true;
    // Not cut short, the fill is the first to lay the border out, and declines it.
    QTest::newRow("wide border, not cut short")
            << true << 1.0 << 3 << QColor(150, 30, 60) << QPoint() << false << false;
    QTest::newRow("thin border, left of the device, not cut short")
            << true << 1.0 << 1 << QColor(150, 30, 60) << QPoint(-230, -150) << false << false;
    QTest::newRow("thin border, not cut short") << true << 1.0 << 1 << QColor(150, 30, 60) << QPoint() << true << false;
    // Not held so at all.
    QTest::newRow("translucent border") << true << 1.0 << 1 << QColor(150, 30, 60, 120) << QPoint() << false << true;
    QTest::newRow("ratio 2") << true << 2.0 << 1 << QColor(150, 30, 60) << QPoint() << false << true;
}

void tst_ChartPolar::floatOutlineKeepsPicture()
{
    QFETCH(bool, shuffled);
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    QFETCH(QColor, border);
    QFETCH(QPoint, shift);
    QFETCH(bool, held);
    QFETCH(bool, cutShort);
    FastPathGuard guard;
    ChartPolarViewSeriesItem::setFastPaths(
            ChartPolarViewSeriesItem::AllFastPaths & ~(cutShort ? 0 : int(ChartPolarViewSeriesItem::CutShortOutline)));
    // A spline area's outline out of order may be held as floats: the pictures, the first and the one painted
    // again unchanged, are the ones of the outline held as doubles, to the byte.
    struct Points
    {
        const qsizetype points = ChartPolarViewSeriesItem::floatOutlinePoints();
        ~Points() { ChartPolarViewSeriesItem::setFloatOutlinePoints(points); }
    } points;
    // Painted again, the series paints itself (from the outline it holds): no layer kept from before stands in.
    struct Layers
    {
        const bool on = ChartPolarLayer::enabled();
        ~Layers() { ChartPolarLayer::setEnabled(on); }
    } layers;
    ChartPolarLayer::setEnabled(false);
    const int count = ratio > 1 ? 44000 : 24000;
    Chart chart;
    ChartPolarSplineAreaSeries2D *series = addCrowdedSplineArea(chart, count, shuffled, border);
    series->border()->setThickness(qMax(1, thickness));
    series->border()->setVisible(thickness > 0);
    chart.updateView();
    auto paint = [&] {
        chart.updateView();
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(shift);
        chart.render(&painter);
        return image;
    };
    ChartPolarViewSeriesItem::setFloatOutlinePoints(std::numeric_limits<qsizetype>::max());
    const QImage doubles = paint(), doublesAgain = paint();
    ChartPolarViewSeriesItem::takeFloatOutlines();
    ChartPolarViewSeriesItem::setFloatOutlinePoints(0);
    const QImage floats = paint();
    QCOMPARE(ChartPolarViewSeriesItem::takeFloatOutlines(), held ? 1 : 0);
    const QImage floatsAgain = paint();
    QCOMPARE(ChartPolarViewSeriesItem::takeFloatOutlines(), held ? 1 : 0);
    // Painted again unchanged, the fill under a border takes its picture from the paint before.
    QVERIFY(!held || thickness == 0 || vln_chartLastFillKept());
    QCOMPARE(largestDifference(floats, doubles), 0);
    QCOMPARE(largestDifference(floatsAgain, doublesAgain), 0);
    QVERIFY(floats == doubles);
    QVERIFY(floatsAgain == doublesAgain);
}

void tst_ChartPolar::packedOutlineKeepsPicture_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("labelled");
    const QColor opaque(150, 30, 60);
    // Held packed, in device 64ths as the fill places them, the border laid a stretch at a time as the outline
    // grows: at the looks, cut short, and at the fill, which goes on from the last stretch.
    QTest::newRow("shuffled") << true << 2.0 << opaque << QPointF() << 3000 << true << true << false;
    QTest::newRow("shuffled, not cut short") << true << 2.0 << opaque << QPointF() << 3000 << false << true << false;
    QTest::newRow("unsorted") << false << 2.0 << opaque << QPointF() << 3000 << true << true << false;
    QTest::newRow("one stretch") << true << 2.0 << opaque << QPointF() << (1 << 30) << true << true << false;
    // Steps below zero: 64ths round half away from zero either side.
    QTest::newRow("left of the device") << true << 2.0 << opaque << QPointF(-230, -150) << 3000 << true << true << false;
    QTest::newRow("moved by whole pixels") << true << 2.0 << opaque << QPointF(17, 9) << 3000 << true << true << false;
    // Not held so: a scale the 64ths do not read back through, a translucent border (not the wide border's), a
    // scale of 1 (floats there).
    QTest::newRow("ratio 1.5") << true << 1.5 << opaque << QPointF() << 3000 << true << false << false;
    QTest::newRow("translucent border") << true << 2.0 << QColor(150, 30, 60, 120) << QPointF() << 3000 << true << false << false;
    QTest::newRow("ratio 1") << true << 1.0 << opaque << QPointF() << 3000 << true << false << false;
    // Labels shown hold more than the outline: it stays doubles.
    QTest::newRow("labels shown") << true << 2.0 << opaque << QPointF() << 3000 << true << false << true;
}

void tst_ChartPolar::packedOutlineKeepsPicture()
{
    QFETCH(bool, shuffled);
    QFETCH(qreal, ratio);
    QFETCH(QColor, border);
    QFETCH(QPointF, shift);
    QFETCH(int, stretch);
    QFETCH(bool, cutShort);
    QFETCH(bool, held);
    QFETCH(bool, labelled);
    FastPathGuard guard;
    ChartPolarViewSeriesItem::setFastPaths(
            ChartPolarViewSeriesItem::AllFastPaths & ~(cutShort ? 0 : int(ChartPolarViewSeriesItem::CutShortOutline)));
    // A spline area's outline out of order at a larger scale may be held packed, never whole as doubles: the
    // picture is the one of the outline held as doubles but for the wide border's float sums, summed in another
    // order; the one painted again unchanged is the first, to the byte.
    struct Seams
    {
        const qsizetype points = ChartPolarViewSeriesItem::packedOutlinePoints();
        const qsizetype stretch = ChartPolarViewSeriesItem::wideStretch();
        const bool layers = ChartPolarLayer::enabled();
        ~Seams()
        {
            ChartPolarViewSeriesItem::setPackedOutlinePoints(points);
            ChartPolarViewSeriesItem::setWideStretch(stretch);
            ChartPolarLayer::setEnabled(layers);
        }
    } seams;
    ChartPolarLayer::setEnabled(false);
    ChartPolarViewSeriesItem::setWideStretch(stretch);
    const int count = 44000;
    Chart chart;
    ChartPolarSplineAreaSeries2D *series = addCrowdedSplineArea(chart, count, shuffled, border);
    series->label()->setVisible(labelled);
    chart.updateView();
    auto paint = [&] {
        chart.updateView();
        QImage image((QSizeF(chart.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(shift);
        chart.render(&painter);
        return image;
    };
    ChartPolarViewSeriesItem::setPackedOutlinePoints(std::numeric_limits<qsizetype>::max());
    const QImage doubles = paint();
    ChartPolarViewSeriesItem::takePackedOutlines();
    ChartPolarViewSeriesItem::setPackedOutlinePoints(0);
    const QImage packed = paint();
    QCOMPARE(ChartPolarViewSeriesItem::takePackedOutlines(), held ? 1 : 0);
    const QImage packedAgain = paint();
    QCOMPARE(ChartPolarViewSeriesItem::takePackedOutlines(), held ? 1 : 0);
    QVERIFY(!held || vln_chartLastFillKept());
    QVERIFY(packedAgain == packed);
    int differing = 0;
    const int largest = largestDifference(packed, doubles, &differing);
    // The wide border's sums may round a step apart.
    QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
    QVERIFY2(differing <= 40, qPrintable(QString::number(differing)));
    QVERIFY(held || packed == doubles);
}

void tst_ChartPolar::pointsLeftOutOfOutline_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("value not finite") << QStringLiteral("nan");
    QTest::newRow("value infinite") << QStringLiteral("inf");
}

void tst_ChartPolar::pointsLeftOutOfOutline()
{
    QFETCH(QString, kind);
    // A spline area out of order follows its outline as the points are placed, without holding them. Points
    // left out (a value not finite, or one the axis places nowhere) are passed over, as the outline through
    // the points that are placed: the picture is the one of the area without those points, to the byte.
    const int count = 24000;
    auto paint = [&](bool withLeftOut) {
        Chart chart;
        chart.resize(400, 260);
        auto *series = new ChartPolarSplineAreaSeries2D;
        series->setTransparency(160);
        series->setColor(QColor(40, 160, 90));
        series->border()->setColor(QColor(150, 30, 60));
        series->setMarkerVisible(false);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        quint32 state = 99;
        for (int i = 0; i < count; ++i) {
            state = state * 1664525u + 1013904223u;
            const int x = int((state >> 8) % quint32(count));
            const double value = 50 + 40 * std::sin(x * 12.0 / count) + (x % 7);
            if (i % 1999 != 1000)
                series->addXY(x, value);
            else if (withLeftOut)
                series->addXY(x, kind == "nan" ? qQNaN() : qInf());
        }
        chart.appendSeries(series);
        ChartPolarView2D *view = polarView(chart);
        view->axisX()->setFixedRange(0, count);
        view->axisX()->setAutoRange(false);
        view->axisY()->setFixedRange(1, 120);
        view->axisY()->setAutoRange(false);
        chart.updateView();
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        return image;
    };
    const QImage without = paint(false), with = paint(true);
    QCOMPARE(largestDifference(with, without), 0);
    QVERIFY(with == without);
}

void tst_ChartPolar::valuesBelowLogarithmicRange_data()
{
    // 0 line, 1 spline, 2 area, 3 spline area; points in order or shuffled; few points or crowded.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("least");
    const char *const kinds[] = {"line", "spline", "area", "spline area"};
    for (int kind = 0; kind < 4; ++kind) {
        for (bool shuffled : {false, true}) {
            const char *order = shuffled ? "shuffled" : "in order";
            // Few points, each placed; crowded ones followed as they come, or in order reduced along the spokes.
            for (int count : {300, 24000})
                QTest::addRow("%s, %s, %d", kinds[kind], order, count) << kind << shuffled << count << 1.0 << 0.5;
            // The place of 1 at the centre, where points near it are passed over unplaced.
            QTest::addRow("%s, %s, 24000, at the centre, ratio 2", kinds[kind], order)
                    << kind << shuffled << 24000 << 2.0 << 1.0;
        }
    }
}

void tst_ChartPolar::valuesBelowLogarithmicRange()
{
    QFETCH(int, kind);
    QFETCH(bool, shuffled);
    QFETCH(int, count);
    QFETCH(qreal, ratio);
    QFETCH(double, least);
    // A logarithmic radial axis takes values at or below zero (and those too near zero for a logarithm) to the
    // place of 1: every kind draws them there, as it draws a 1, whichever way it follows its points.
    auto paint = [&](bool below) {
        Chart chart;
        chart.resize(400, 260);
        ChartPolarPointSeries2D *series = nullptr;
        if (kind >= 2) {
            auto *area = kind == 2 ? new ChartPolarAreaSeries2D : new ChartPolarSplineAreaSeries2D;
            area->setTransparency(160);
            area->border()->setColor(QColor(150, 30, 60));
            series = area;
        } else {
            series = kind == 0 ? new ChartPolarLineSeries2D : new ChartPolarSplineSeries2D;
        }
        series->setColor(QColor(40, 160, 90));
        series->setMarkerVisible(false);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        const std::vector<int> order = seededOrder(count, 7);
        const double low[] = {0, -5, 1e-9, -1e300};
        for (int i = 0; i < count; ++i) {
            const int x = shuffled ? order[size_t(i)] : i;
            const double value = 50 + 40 * std::sin(x * 12.0 / count) + (x % 7);
            const bool left = x % 97 == 40;
            series->addXY(x, !left ? value : below ? low[(x / 97) % 4] : 1.0);
        }
        chart.appendSeries(series);
        ChartPolarView2D *view = polarView(chart);
        view->axisX()->setFixedRange(0, count);
        view->axisX()->setAutoRange(false);
        view->axisY()->setLogarithmic(true);
        view->axisY()->setLogarithmicBase(10);
        view->axisY()->setFixedRange(least, 120);
        view->axisY()->setAutoRange(false);
        chart.updateView();
        return renderWith(chart, ChartPolarViewSeriesItem::AllFastPaths, ratio);
    };
    FastPathGuard guard;
    const QImage below = paint(true), one = paint(false);
    QCOMPARE(largestDifference(below, one), 0);
    QVERIFY(below == one);
}

QTEST_MAIN(tst_ChartPolar)
#include "tst_chartpolar.moc"
