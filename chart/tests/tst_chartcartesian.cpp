#include "ChartTestSupport.h"
#include "cartesian/ChartAxisItem_p.h"
#include "cartesian/ChartAreaSeries2D_p.h"
#include "cartesian/ChartAxis_p.h"
#include "cartesian/ChartBarSeries2D_p.h"
#include "cartesian/ChartFinancialSeries_p.h"
#include "cartesian/ChartLineSeries2D_p.h"
#include "cartesian/ChartScaleTypeMap_p.h"
#include "cartesian/ChartSeries2D_p.h"
#include "cartesian/ChartView2D_p.h"
#include "chart/Chart_p.h"
#include "painter/ChartAliasedRects_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "painter/ChartWideBorder_p.h"
#include "legend/ChartLegend_p.h"
#include "theme/ChartTheme_p.h"
#include "series/ChartItemSlabs_p.h"
#include "title/ChartGlyphTable_p.h"

#include <QtGui/QStandardItemModel>
#include <QtGui/QWheelEvent>
#include <array>
#include <map>
#include <QtTest/QtTest>

#include <VorlinChart/ChartAreaSeries2D.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <VorlinChart/ChartAxis.h>
#include <VorlinChart/ChartAxisConstantLine.h>
#include <VorlinChart/ChartAxisCustomLabel.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartBorder.h>
#include <VorlinChart/ChartBubbleSeries2D.h>
#include <VorlinChart/ChartFillDrawHelper.h>
#include <VorlinChart/ChartFinancialSeries.h>
#include <VorlinChart/ChartLegend.h>
#include <VorlinChart/ChartLineDrawHelper.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <VorlinChart/ChartMarker.h>
#include <VorlinChart/ChartModelController.h>
#include <VorlinChart/ChartPainter.h>
#include <VorlinChart/ChartTitle.h>
#include <VorlinChart/ChartTrendDataFormula.h>
#include <VorlinChart/ChartView2D.h>
#include <cfloat>
#include <cmath>
#include <functional>

namespace {
ChartPrivate *priv(Chart &chart)
{
    return ChartPrivate::of(&chart);
}

Chart2DViewItem *viewItemOf(Chart &chart, int index = 0)
{
    return qobject_cast<Chart2DViewItem *>(priv(chart)->rootItem->viewsItem()->at(index));
}

Chart2DViewAxisItem *axisItem(Chart &chart, ChartAxis *axis)
{
    return viewItemOf(chart)->axisItemOf(axis);
}

ChartLineSeries2D *lineSeries(Chart &chart, const QList<QPointF> &points)
{
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    for (const QPointF &p : points)
        series->addXY(p.x(), p.y());
    chart.appendSeries(series);
    return series;
}
} // namespace

class tst_ChartCartesian : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void viewDefaults();
    void seriesDefaults();
    void autoRanges_data();
    void autoRanges();
    void emptyAxisRanges();
    void valueAndPixel();
    void tickStep_data();
    void tickStep();
    void hugeValues_data();
    void hugeValues();
    void hugeWindow();
    void hugeStacks();
    void tickSequences();
    void unusableFixedSpacing_data();
    void unusableFixedSpacing();
    void minorValues();
    void categoryMerge();
    void categoryMergeManyDuplicates();
    void categoriesLeavePointsAlone();
    void categoryArgumentsOfItems_data();
    void categoryArgumentsOfItems();
    void numericalAndDateTimeTexts();
    void logarithmicAxis();
    void logarithmicRoundTrips_data();
    void logarithmicRoundTrips();
    void trendOnLogarithmicAxis();
    void viewBackgroundBrush();
    void zeroSpanDrawsNothing();
    void bandPlacement();
    void twoAxesOnOneSide();
    void hitTests();
    void labelMarginsSecondPass();
    void movedLabelsStayInChart_data();
    void movedLabelsStayInChart();
    void shownLabelsKeepApart_data();
    void shownLabelsKeepApart();
    void constantLinesAndStrips();
    void customLabelPositions_data();
    void customLabelPositions();
    void customLabelList();
    void markerGeometry();
    void markerPainting();
    void lineBreaksAndOrder();
    void fastPathsKeepPixels_data();
    void fastPathsKeepPixels();
    void columnReductionKeepsPicture_data();
    void columnReductionKeepsPicture();
    void crowdedColumnsFarValues_data();
    void crowdedColumnsFarValues();
    void stepColumnReductionKeepsPicture_data();
    void stepMergedDotsKeepPicture();
    void stepMergedDotsKeepPicture_data();
    void columnRowsMatchValueMap();
    void columnRowsMatchValueMap_data();
    void stepColumnReductionKeepsPicture();
    void crowdedSplineStaysNearCurve_data();
    void crowdedSplineStaysNearCurve();
    void crowdedSplineColumnWalkKeepsPicture_data();
    void crowdedSplineColumnWalkKeepsPicture();
    void areaFillUnderWideBorder_data();
    void areaFillUnderWideBorder();
    void crowdedCurveFollowsPieceByPiece_data();
    void crowdedCurveFollowsPieceByPiece();
    void crowdedColumnKeepsEveryTurn_data();
    void crowdedColumnKeepsEveryTurn();
    void editsAfterPaintShow_data();
    void editsAfterPaintShow();
    void deletedPartsLeaveChartWorking_data();
    void deletedPartsLeaveChartWorking();
    void crowdedAxisKeepsPicture_data();
    void crowdedAxisKeepsPicture();
    void numericTextsKeepPicture_data();
    void numericTextsKeepPicture();
    void markerImagesKeepPicture_data();
    void markerImagesKeepPicture();
    void coveredMarkersKeepPicture_data();
    void coveredMarkersKeepPicture();
    void hiddenMarkersKeepPicture_data();
    void hiddenMarkersKeepPicture();
    void giantMarkersKeepPicture_data();
    void giantMarkersKeepPicture();
    void directBlendKeepsPicture_data();
    void directBlendKeepsPicture();
    void bisectedHits_data();
    void bisectedHits();
    void logarithmicArgumentsKeepShortCutsExact_data();
    void logarithmicArgumentsKeepShortCutsExact();
    void labelsMakePointItemsWhenAsked();
    void sharedLabelTermsKeepLayout_data();
    void sharedLabelTermsKeepLayout();
    void labelItemSlabs();
    void stepCorners();
    void rotation();
    void labelAngles();
    void modelBinding();
    void barDefaults();
    void barSlots();
    void barRects();
    void barStacks();
    void barStacksByArgument_data();
    void barStacksByArgument();
    void barLabels();
    void barModel();
    void barsPaintedTogether_data();
    void barsPaintedTogether();
    void barHitsNear_data();
    void barHitsNear();
    void bubbles();
    void financial();
    void financialLabels();
    void financialWidths_data();
    void financialWidths();
    void financialPaintedTogether_data();
    void financialPaintedTogether();
    void trendFits();
    void trendTexts_data();
    void trendTexts();
    void trendCurves();
    void trendChartGoesIdle();
    void areaPolygons();
    void areaBreaksAndSplines();
    void stackedAreas();
    void stacksKeptAcrossUpdates_data();
    void stacksKeptAcrossUpdates();
    void editedSiblingsMatchFresh_data();
    void editedSiblingsMatchFresh();
    void areaKeptRunsMatchFresh_data();
    void areaKeptRunsMatchFresh();
    void stackedHeldPictureMatchesFresh_data();
    void stackedHeldPictureMatchesFresh();
    void splineKeptCurveMatchesFresh_data();
    void splineKeptCurveMatchesFresh();
    void splineAreaKeptBandsMatchFresh_data();
    void splineAreaKeptBandsMatchFresh();
    void stackOrder_data();
    void stackOrder();
    void areaColumnWalk_data();
    void areaColumnWalk();
    void areaPoints();
    void crowdedAreaKeepsPicture_data();
    void crowdedAreaKeepsPicture();
    void scaledAreaBorderKeepsPicture_data();
    void scaledAreaBorderKeepsPicture();
    void crowdedHostileValues_data();
    void crowdedHostileValues();
    void wheelZoom_data();
    void wheelZoom();
    void scrollBarAndPaging();
    void panning();
    void snapshot();
};

void tst_ChartCartesian::viewDefaults()
{
    ChartView2D view;
    QVERIFY(!view.isRotated());
    QVERIFY(!view.isZoomEnabled());
    QVERIFY(view.isScrollBarEnabled());
    QVERIFY(view.boundingRect().isNull());
    QVERIFY(!view.secondaryAxisX()->isVisible());
    QVERIFY(!view.secondaryAxisY()->isVisible());
    QCOMPARE(view.secondaryAxisX()->alignment(), ChartAxis::AlignFar);
    QVERIFY(view.secondaryAxisY()->isSecondary());
    QVERIFY(!view.secondaryAxisY()->isGridLinesVisible());
    QVERIFY(!view.secondaryAxisX()->isInterlaced());
    QVERIFY(view.axisX()->isInterlaced());
    QCOMPARE(view.axisX()->minorCount(), 4);
    QCOMPARE(view.axisY()->minorCount(), 2);
    QVERIFY(view.axisY()->showZeroLevel());
    QVERIFY(!view.axisX()->showZeroLevel());
    const int first = view.axisX()->axisID();
    QCOMPARE(view.axisY()->axisID(), first + 1);
    QCOMPARE(view.secondaryAxisX()->axisID(), first + 2);
    QCOMPARE(view.secondaryAxisY()->axisID(), first + 3);
    QCOMPARE(view.axis(first + 2), view.secondaryAxisX());
    QVERIFY(!view.axis(0));
    QCOMPARE(view.axisX()->perpendecularAxis(), view.axisY());
    QCOMPARE(view.secondaryAxisY()->perpendecularAxis(), view.secondaryAxisX());
    QCOMPARE(view.axisX()->title()->text(), QStringLiteral("Axis Title"));
    QVERIFY(!view.axisX()->title()->isVisible());
}

void tst_ChartCartesian::seriesDefaults()
{
    Chart chart;
    chart.resize(300, 200);
    auto *series = new ChartPointSeries;
    QVERIFY(series->isMarkerVisible());
    QCOMPARE(series->markerType(), 0);
    QCOMPARE(series->markerSize(), 8);
    QCOMPARE(series->label()->angle(), 45);
    QCOMPARE(series->xScaleType(), ChartSeries2D::Qualitative);
    QCOMPARE(series->yScaleType(), ChartSeries2D::Numerical);
    QVERIFY(!series->isSecondaryAxisX());
    series->addXY(1, 2);
    chart.appendSeries(series);
    QVERIFY(qobject_cast<ChartView2D *>(series->view()));
    (void)chart.grab();
    series->setXScaleType(ChartSeries2D::Qualitative);
    QCOMPARE(priv(chart)->updateState, 0);
    series->setSecondaryAxisX(false);
    QCOMPARE(priv(chart)->updateState, 1);
    (void)chart.grab();
    series->marker()->setVisible(true);
    QCOMPARE(priv(chart)->updateState, 0);
    series->marker()->setSize(8);
    QCOMPARE(priv(chart)->updateState, 1);

    auto *line = new ChartLineSeries2D;
    QCOMPARE(line->thickness(), 2);
    QCOMPARE(line->dashStyle(), Qt::SolidLine);
    chart.appendSeries(line);
    QCOMPARE(line->view(), series->view());
    (void)chart.grab();
    line->setThickness(2);
    QCOMPARE(priv(chart)->updateState, 0);
    line->setDashStyle(Qt::DashLine);
    QCOMPARE(priv(chart)->updateState, 1);
}

void tst_ChartCartesian::autoRanges_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("onY");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("y 20..80") << QList<double> {20, 50, 80} << true << 1 << 0.0 << 88.0;
    QTest::newRow("y -50..-10") << QList<double> {-50, -10} << true << 1 << -55.0 << 0.0;
    QTest::newRow("y -10..40") << QList<double> {-10, 40} << true << 1 << -15.0 << 45.0;
    QTest::newRow("x 0..30") << QList<double> {0, 10, 30} << false << 1 << -2.0 << 32.0;
    QTest::newRow("x three categories") << QList<double> {5, 6, 7} << false << 0 << -0.5 << 2.5;
    QTest::newRow("nan skipped") << QList<double> {qQNaN(), 20, 80} << true << 1 << 0.0 << 88.0;
}

void tst_ChartCartesian::autoRanges()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, onY);
    QFETCH(int, scale);
    QFETCH(double, min);
    QFETCH(double, max);
    Chart chart;
    chart.resize(400, 300);
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::ScaleType(scale));
    for (int i = 0; i < values.size(); ++i) {
        if (onY)
            series->addXY(i, values.at(i));
        else
            series->addXY(values.at(i), 1);
    }
    chart.appendSeries(series);
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(series->view());
    ChartAxis *axis = onY ? view->axisY() : view->axisX();
    QVERIFY2(qAbs(axis->minValue() - min) < 1e-9, qPrintable(QString::number(axis->minValue())));
    QVERIFY2(qAbs(axis->maxValue() - max) < 1e-9, qPrintable(QString::number(axis->maxValue())));
    QCOMPARE(axis->viewMinValue(), axis->minValue());
    QCOMPARE(axis->viewMaxValue(), axis->maxValue());
}

void tst_ChartCartesian::emptyAxisRanges()
{
    ChartView2D view;
    view.axisY()->range()->calculateAutoRange(nullptr);
    QVERIFY(qAbs(view.axisY()->maxValue() - 1.1) < 1e-9);
    QCOMPARE(view.axisY()->minValue(), 0.0);
    view.axisX()->range()->calculateAutoRange(nullptr);
    QVERIFY(qAbs(view.axisX()->minValue() + 1.0 / 15) < 1e-9);
    QVERIFY(qAbs(view.axisX()->maxValue() - 16.0 / 15) < 1e-9);

    // A single value with side margins off is widened to a usable span.
    ChartAxisRange *range = view.axisX()->range();
    range->sideMargins = false;
    range->min = range->max = 5;
    range->adjustRange(nullptr);
    QCOMPARE(range->min, 4.5);
    QCOMPARE(range->max, 5.5);

    // A fixed range survives rebuilds only with the automatic range off.
    Chart chart;
    chart.resize(300, 200);
    auto *series = lineSeries(chart, {QPointF(0, 1), QPointF(1, 2)});
    auto *v = qobject_cast<ChartView2D *>(series->view());
    v->axisY()->setFixedRange(0, 100);
    chart.updateView();
    (void)chart.grab();
    QVERIFY(v->axisY()->maxValue() < 10);
    v->axisY()->setAutoRange(false);
    v->axisY()->setFixedRange(0, 100);
    chart.updateView();
    (void)chart.grab();
    QCOMPARE(v->axisY()->maxValue(), 100.0);
    QCOMPARE(v->axisY()->viewMaxValue(), 100.0);
}

void tst_ChartCartesian::valueAndPixel()
{
    ChartView2D view;
    ChartAxis *x = view.axisX();
    ChartAxis *y = view.axisY();
    x->setFixedRange(0, 10);
    y->setFixedRange(0, 10);
    x->updateAxisPos(QRect(QPoint(100, 300), QPoint(199, 320)));
    y->updateAxisPos(QRect(QPoint(50, 0), QPoint(70, 99)));
    QCOMPARE(x->valueToPoint(0), 100.0);
    QCOMPARE(x->valueToPoint(10), 200.0);
    QCOMPARE(x->valueToPoint(5), 150.0);
    QCOMPARE(x->valueToPoint(0.25), 103.0); // 102.5 rounds up
    QCOMPARE(y->valueToPoint(0), 99.0);
    QCOMPARE(y->valueToPoint(10), -1.0);
    QCOMPARE(x->valueFromPoint(QPoint(100, 0)), 0.0);
    QCOMPARE(x->pointFromValue(10), 199.0);
    x->setReversed(true);
    QCOMPARE(x->valueToPoint(0), 199.0);
    QCOMPARE(x->valueToPoint(10), 99.0);
    QCOMPARE(x->valueFromPoint(QPoint(199, 0)), 0.0);
    y->setReversed(true);
    QCOMPARE(y->valueToPoint(0), 0.0);
    QCOMPARE(y->valueFromPoint(QPoint(0, 0)), 0.0);
    // An empty window has no pixels.
    y->setFixedViewRange(3, 3);
    QVERIFY(std::isnan(y->valueToPoint(3)));
    QCOMPARE(y->valueFromPoint(QPoint(0, 50)), 0.0);
}

void tst_ChartCartesian::tickStep_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("step");
    QTest::newRow("100 over 300 vertical") << 1 << 100.0 << 300.0 << 30.0 << 10.0;
    QTest::newRow("100 over 250 horizontal") << 1 << 100.0 << 250.0 << 50.0 << 20.0;
    QTest::newRow("7 over 400") << 1 << 7.0 << 400.0 << 30.0 << 1.0;
    QTest::newRow("1 over 400") << 1 << 1.0 << 400.0 << 30.0 << 0.1;
    QTest::newRow("1 over 500 horizontal") << 1 << 1.0 << 500.0 << 50.0 << 0.1;
    QTest::newRow("2500 over 300") << 1 << 2500.0 << 300.0 << 30.0 << 300.0;
    QTest::newRow("qualitative") << 0 << 1000.0 << 10.0 << 30.0 << 1.0;
    QTest::newRow("no length") << 1 << 100.0 << 0.0 << 30.0 << 1.0;
    QTest::newRow("nan span") << 1 << qQNaN() << 100.0 << 30.0 << 1.0;
    QTest::newRow("date-time small") << 2 << 1.0 << 400.0 << 30.0 << 1.0;
    // pixels x span passes the largest double; the step does not.
    QTest::newRow("5.5e307 over 256") << 1 << 5.5e307 << 256.0 << 30.0 << 1e307;
    QTest::newRow("largest double over 300") << 1 << DBL_MAX << 300.0 << 30.0 << 2e307;
    QTest::newRow("largest double over 500 horizontal") << 1 << DBL_MAX << 500.0 << 50.0 << 2e307;
    // No nice step of 30 px is a double: the largest nice one below it.
    QTest::newRow("largest double over 20") << 1 << DBL_MAX << 20.0 << 30.0 << 1e308;
}

void tst_ChartCartesian::tickStep()
{
    QFETCH(int, scale);
    QFETCH(double, span);
    QFETCH(double, length);
    QFETCH(double, pixels);
    QFETCH(double, step);
    const double got = Chart2DViewAxisItem::calcTickStep(scale, span, length, pixels);
    QVERIFY2(qAbs(got - step) < 1e-12 * qMax(1.0, step), qPrintable(QString::number(got)));
}

// A value in the upper decades of the doubles among ordinary ones ({3, a, 5, b} at the arguments 0, 30, 60, 90):
// the value axis keeps a finite range, a nice step and labelled ticks, and every point lies where the linear map
// puts it (worked here in long double, whose range holds the widths that overflow a double).
void tst_ChartCartesian::hugeValues_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Margin max / 10 over a positive range, the zero level shown.
    QTest::newRow("1e15") << 1e15 << 8.0 << 0.0 << 1.1e15;
    QTest::newRow("5e307") << 5e307 << 8.0 << 0.0 << 5.5e307;
    QTest::newRow("1e308") << 1e308 << 8.0 << 0.0 << 1.1e308;
    // The margin would pass the largest double: the range stops there.
    QTest::newRow("1.7e308") << 1.7e308 << 8.0 << 0.0 << DBL_MAX;
    QTest::newRow("largest") << DBL_MAX << 8.0 << 0.0 << DBL_MAX;
    // Margin (max - min) / 10 = 1.7e307 below zero and above the largest value.
    QTest::newRow("-1.7e308") << -1.7e308 << 8.0 << -DBL_MAX << 8 + 1.7e307;
    // A range whose width overflows: margin max / 10 - min / 10.
    QTest::newRow("-1.7e308 and 1.7e308") << -1.7e308 << 1.7e308 << -DBL_MAX << DBL_MAX;
    QTest::newRow("lowest and largest") << -DBL_MAX << DBL_MAX << -DBL_MAX << DBL_MAX;
}

void tst_ChartCartesian::hugeValues()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, min);
    QFETCH(double, max);
    Chart chart;
    chart.resize(400, 300);
    const QList<QPointF> points = {{0, 3}, {30, a}, {60, 5}, {90, b}};
    auto *series = lineSeries(chart, points);
    chart.updateView();
    (void)chart.grab();
    ChartAxis *y = qobject_cast<ChartView2D *>(series->view())->axisY();
    QCOMPARE(y->minValue(), min);
    QCOMPARE(y->maxValue(), max);

    const Chart2DViewAxisItem *item = axisItem(chart, y);
    const double step = item->tickStep();
    QVERIFY2(std::isfinite(step) && step > 0, qPrintable(QString::number(step)));
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY2(qAbs(mantissa - 1) < 1e-9 || qAbs(mantissa - 2) < 1e-9 || qAbs(mantissa - 3) < 1e-9
                    || qAbs(mantissa - 5) < 1e-9 || qAbs(mantissa - 10) < 1e-9,
            qPrintable(QString::number(step)));
    // 30 px a step over the plot: some ticks, each with its text, inside the range; zero among them.
    QVERIFY2(item->ticks().size() >= 3, qPrintable(QString::number(item->ticks().size())));
    bool zero = false;
    for (const Chart2DViewAxisItem::Tick &tick : item->ticks()) {
        QVERIFY(!tick.text.isEmpty());
        QVERIFY(tick.value >= min && tick.value <= max);
        zero = zero || tick.text == QLatin1String("0");
    }
    QVERIFY(zero || min > 0 || max < 0);

    const QRect r = y->boundingRect();
    const long double start = min, span = (long double)max - start;
    for (const QPointF &p : points) {
        const long double f = (p.y() - start) / span;
        const double exact = double(r.bottom() - f * (r.bottom() - r.top() + 1));
        const double n = std::floor(exact);
        const double pixel = std::fabs(n - exact) < std::fabs(n + 1 - exact) ? n : n + 1;
        QCOMPARE(y->valueToPoint(p.y()), pixel);
        // Back from the pixel: within a pixel's worth of values.
        const double back = y->valueFromPoint(QPoint(0, int(pixel)));
        QVERIFY2(std::isfinite(back) && std::fabs((long double)back - p.y()) <= span / (r.height() - 1) * 1.5L,
                qPrintable(QString::number(back)));
    }
}



static QList<double> tickValues(const Chart2DViewAxisItem &item)
{
    QList<double> values;
    for (const Chart2DViewAxisItem::Tick &tick : item.ticks())
        values.append(std::round(tick.value * 1e6) / 1e6);
    return values;
}

void tst_ChartCartesian::tickSequences()
{
    ChartView2D view;
    ChartAxis *y = view.axisY();
    y->setAutoRange(false);
    y->setFixedRange(0, 100);
    Chart2DViewAxisItem item(y, nullptr);
    item.calcSize(QRect(0, 0, 400, 300), -1);
    QCOMPARE(item.tickStep(), 10.0);
    QCOMPARE(y->gridSpacing(), 10.0);
    QCOMPARE(tickValues(item), (QList<double> {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    QCOMPARE(item.ticks().at(3).text, QStringLiteral("30"));
    int widest = 0;
    for (const auto &tick : item.ticks())
        widest = qMax(widest, tick.size.width());
    QCOMPARE(item.bandSize(), 1 + 5 + widest);
    QCOMPARE(item.labelsAndTitleExtent(), widest);
    item.calcSize(QRect(0, 0, 400, 300), 40);
    QCOMPARE(item.bandSize(), 1 + 5 + 40);

    y->setFixedRange(0, 10);
    y->setViewAutoRange(false);
    y->setFixedViewRange(2.5, 7.5);
    item.calcSize(QRect(0, 0, 400, 200), -1);
    QCOMPARE(tickValues(item), (QList<double> {3, 4, 5, 6, 7}));

    y->setViewAutoRange(true);
    y->setFixedRange(0, 100);
    y->setGridSpacingAuto(false);
    y->setGridSpacing(25);
    item.calcSize(QRect(0, 0, 400, 300), -1);
    QCOMPARE(tickValues(item), (QList<double> {0, 25, 50, 75, 100}));
    QCOMPARE(y->gridSpacing(), 25.0);

    // A hidden axis takes no room but still has its ticks.
    y->setVisible(false);
    item.calcSize(QRect(0, 0, 400, 300), -1);
    QCOMPARE(item.bandSize(), 0);
    QCOMPARE(item.ticks().size(), 5);
    // A plot without length keeps the previous ticks.
    item.calcSize(QRect(0, 0, 400, 0), -1);
    QCOMPARE(item.ticks().size(), 5);
}

void tst_ChartCartesian::unusableFixedSpacing_data()
{
    QTest::addColumn<double>("spacing");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("tiny") << 1e-9;
    QTest::newRow("nan") << qQNaN();
}

void tst_ChartCartesian::unusableFixedSpacing()
{
    QFETCH(double, spacing);
    ChartView2D view;
    ChartAxis *y = view.axisY();
    y->setAutoRange(false);
    y->setFixedRange(0, 100);
    y->setGridSpacingAuto(false);
    y->setGridSpacing(spacing);
    Chart2DViewAxisItem item(y, nullptr);
    item.calcSize(QRect(0, 0, 400, 300), -1);
    QCOMPARE(item.tickStep(), 10.0);
    QCOMPARE(item.ticks().size(), 11);
}

void tst_ChartCartesian::minorValues()
{
    ChartView2D view;
    ChartAxis *x = view.axisX();
    x->setAutoRange(false);
    x->setFixedRange(0, 2);
    x->setGridSpacingAuto(false);
    x->setGridSpacing(1);
    Chart2DViewAxisItem item(x, nullptr);
    item.calcSize(QRect(0, 0, 400, 300), -1);
    QList<double> minors;
    for (double v : item.minorValues())
        minors.append(std::round(v * 1e6) / 1e6);
    QCOMPARE(minors, (QList<double> {0.2, 0.4, 0.6, 0.8, 1.2, 1.4, 1.6, 1.8}));
}

void tst_ChartCartesian::categoryMerge()
{
    auto table = [](const QStringList &texts) {
        auto *t = new ChartDataTablePrivate;
        for (const QString &text : texts)
            t->addAxisPointY(1, text);
        return t;
    };
    ChartView2D view;
    ChartQualitativeScaleTypeMap map(view.axisX());
    QScopedPointer<ChartDataTablePrivate> a(table({"Jan", "Feb", "Apr"}));
    QScopedPointer<ChartDataTablePrivate> b(table({"Feb", "Mar", "Apr"}));
    QScopedPointer<ChartDataTablePrivate> c(table({"May", "Jan"}));
    map.prepareSeries(a.data());
    QCOMPARE(map.categories, (QStringList {"Jan", "Feb", "Apr"}));
    map.prepareSeries(b.data());
    QCOMPARE(map.categories, (QStringList {"Jan", "Feb", "Mar", "Apr"}));
    map.prepareSeries(c.data());
    QCOMPARE(map.categories, (QStringList {"May", "Jan", "Feb", "Mar", "Apr"}));
    QCOMPARE(map.mapPoint(c->at(1)), 1.0);
    QCOMPARE(map.textToValue(QStringLiteral("Mar")), 3.0);
    QCOMPARE(map.textToValue(QStringLiteral("mar")), -1.0);
    QCOMPARE(map.valueToText(QString(), -0.5), QStringLiteral("May"));
    QCOMPARE(map.valueToText(QString(), 5.0), QString());

    ChartQualitativeScaleTypeMap repeated(view.axisX());
    QScopedPointer<ChartDataTablePrivate> r(table({"A", "A", "B"}));
    repeated.prepareSeries(r.data());
    QCOMPARE(repeated.categories, (QStringList {"A", "B"}));
    // New texts that repeat among themselves before a known one: each is listed once, in front of it.
    QScopedPointer<ChartDataTablePrivate> s(table({"C", "D", "D", "C", "E", "D", "B"}));
    repeated.prepareSeries(s.data());
    QCOMPARE(repeated.categories, (QStringList {"A", "C", "D", "E", "B"}));
    QCOMPARE(repeated.mapPoint(s->at(5)), 2.0);
}

void tst_ChartCartesian::categoryMergeManyDuplicates()
{
    ChartView2D view;
    ChartQualitativeScaleTypeMap map(view.axisX());
    // Five texts in the order V, Y, W, Z, X, repeated six hundred times.
    const QStringList texts = {"V", "W", "X", "Y", "Z"};
    ChartDataTablePrivate first;
    for (int i = 0; i < 3000; ++i)
        first.addAxisPointY(i, texts.at((i * 3) % 5));
    map.prepareSeries(&first);
    QCOMPARE(map.categories, (QStringList {"V", "Y", "W", "Z", "X"}));
    // New texts go in front of the first known text after them: N1 before W, then N2 before V.
    ChartDataTablePrivate second;
    for (int i = 0; i < 2000; ++i)
        second.addAxisPointY(i, QStringList {"N1", "W", "N2", "V", "N1", "W"}.at(i % 6));
    map.prepareSeries(&second);
    QCOMPARE(map.categories, (QStringList {"N2", "V", "Y", "N1", "W", "Z", "X"}));
    QCOMPARE(map.mapPoint(first.at(1)), 2.0); // Y
    QCOMPARE(map.mapPoint(first.at(4)), 6.0); // X
    QCOMPARE(map.mapPoint(second.at(2)), 0.0); // N2
    QCOMPARE(map.mapPoint(second.at(1999)), 4.0); // W
    QCOMPARE(map.mapPoint(second.at(1998)), 3.0); // N1
    QCOMPARE(map.textToValue(QStringLiteral("Z")), 5.0);
    QCOMPARE(map.textToValue(QStringLiteral("Q")), -1.0);
}

void tst_ChartCartesian::categoryArgumentsOfItems_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QList<double>>("firstArguments");
    QTest::addColumn<QList<double>>("secondArguments");
    QTest::newRow("one series with repeats")
            << QStringList {"B", "A", "B", "C"} << QStringList() << QList<double> {0, 1, 0, 2} << QList<double>();
    QTest::newRow("second adds in front")
            << QStringList {"B", "A", "B"} << QStringList {"Z", "B"} << QList<double> {1, 2, 1} << QList<double> {0, 1};
    QTest::newRow("second adds nothing")
            << QStringList {"B", "A", "B"} << QStringList {"A", "B"} << QList<double> {0, 1, 0} << QList<double> {1, 0};
    QTest::newRow("second adds at the end")
            << QStringList {"B", "A"} << QStringList {"A", "C"} << QList<double> {0, 1} << QList<double> {1, 2};
}

void tst_ChartCartesian::categoryArgumentsOfItems()
{
    // The series items' arguments are the places of their texts among the axis's categories, after every series
    // has added its own.
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QList<double>, firstArguments);
    QFETCH(QList<double>, secondArguments);
    Chart chart;
    chart.resize(400, 300);
    QList<QStringList> texts = {first};
    if (!second.isEmpty())
        texts.append(second);
    for (const QStringList &list : texts) {
        auto *series = new ChartLineSeries2D;
        series->label()->setVisible(false);
        for (int i = 0; i < list.size(); ++i)
            series->addAxisPointY(i + 1, list.at(i));
        chart.appendSeries(series);
    }
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    const QList<QList<double>> expected = {firstArguments, secondArguments};
    for (int s = 0; s < texts.size(); ++s) {
        auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItem->seriesItem()->at(s));
        QVERIFY(item);
        auto *series = chart.series().at(s);
        for (int i = 0; i < texts.at(s).size(); ++i)
            QCOMPARE(item->argumentOf(series->data()->at(i)), expected.at(s).at(i));
    }
}

void tst_ChartCartesian::categoriesLeavePointsAlone()
{
    Chart chart;
    chart.resize(400, 300);
    auto *first = new ChartLineSeries2D;
    first->addAxisPointY(1, QStringLiteral("A"));
    first->addAxisPointY(2, QStringLiteral("B"));
    auto *second = new ChartLineSeries2D;
    second->addAxisPointY(3, QStringLiteral("B"));
    second->addAxisPointY(4, QStringLiteral("A"));
    second->addXY(2.5, 5); // a numeric argument becomes the category "2.5"
    chart.appendSeries(first);
    chart.appendSeries(second);
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItem->seriesItem()->at(1));
    QCOMPARE(item->argumentOf(second->at(0)), 1.0);
    QCOMPARE(item->argumentOf(second->at(1)), 0.0);
    QCOMPARE(item->argumentOf(second->at(2)), 2.0);
    // The application's points keep their own X values.
    QCOMPARE(second->at(0)->valueX(), 0.0);
    QCOMPARE(second->at(2)->valueX(), 2.5);
    auto *axis = axisItem(chart, qobject_cast<ChartView2D *>(first->view())->axisX());
    QStringList texts;
    for (const auto &tick : axis->ticks())
        texts.append(tick.text);
    QCOMPARE(texts, (QStringList {"A", "B", "2.5"}));
}

void tst_ChartCartesian::numericalAndDateTimeTexts()
{
    ChartView2D view;
    ChartNumericalScaleTypeMap numbers(view.axisY());
    QCOMPARE(numbers.valueToText(QString(), 1e-9), QStringLiteral("0"));
    QCOMPARE(numbers.valueToText(QString(), -0.5), QStringLiteral("-0.5"));
    QCOMPARE(numbers.valueToText(QStringLiteral("%1 kg"), 3), QStringLiteral("3 kg"));
    QCOMPARE(numbers.valueToText(QStringLiteral("no placeholder"), 3), QStringLiteral("3"));
    QCOMPARE(numbers.textToValue(QStringLiteral("2.5")), 2.5);
    QCOMPARE(numbers.textToValue(QStringLiteral("x")), 0.0);

    ChartDateTimeScaleTypeMap dates(view.axisX());
    const QDateTime time(QDate(2020, 6, 1), QTime(13, 45));
    const double ms = double(time.toMSecsSinceEpoch());
    QCOMPARE(dates.valueToText(QStringLiteral("yyyy"), ms), QStringLiteral("2020"));
    dates.step = 86400000.0 * 2;
    QCOMPARE(dates.valueToText(QString(), ms), QStringLiteral("2020-06-01"));
    dates.step = 60000.0 * 5;
    QCOMPARE(dates.valueToText(QString(), ms), QStringLiteral("2020-06-01 13:45"));
    QCOMPARE(dates.valueToText(QString(), qQNaN()), QString());
    QCOMPARE(dates.textToValue(time.toString(Qt::ISODate)), ms);

    // A date-time axis in a chart labels its ticks with dates.
    Chart chart;
    chart.resize(600, 300);
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::DateTime);
    for (int day = 0; day < 5; ++day)
        series->addXY(double(QDateTime(QDate(2021, 3, 1 + day), QTime(0, 0)).toMSecsSinceEpoch()), day);
    chart.appendSeries(series);
    (void)chart.grab();
    auto *axis = axisItem(chart, qobject_cast<ChartView2D *>(series->view())->axisX());
    QVERIFY(!axis->ticks().isEmpty());
    for (const auto &tick : axis->ticks())
        QVERIFY2(!tick.text.isEmpty(), qPrintable(QString::number(tick.value)));
}

void tst_ChartCartesian::logarithmicAxis()
{
    ChartView2D view;
    ChartAxis *y = view.axisY();
    y->setLogarithmic(true);
    y->setAutoRange(false);
    y->setFixedRange(1, 1000);
    y->updateAxisPos(QRect(QPoint(0, 0), QPoint(20, 299)));
    QCOMPARE(y->valueToPoint(1), 299.0);
    QCOMPARE(y->valueToPoint(10), 199.0);
    QCOMPARE(y->valueToPoint(100), 99.0);
    Chart2DViewAxisItem item(y, nullptr);
    item.calcSize(QRect(0, 0, 100, 300), -1);
    QCOMPARE(tickValues(item), (QList<double> {1, 10, 100, 1000}));
    QCOMPARE(item.ticks().at(2).text, QStringLiteral("100"));
}

void tst_ChartCartesian::logarithmicRoundTrips_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<double>("value");
    for (bool vertical : {true, false}) {
        for (bool reversed : {false, true}) {
            for (double v : {1.0, 2.0, 10.0, 31.6, 250.0, 999.0}) {
                QTest::addRow("%s%s %g", vertical ? "Y" : "X", reversed ? " reversed" : "", v)
                        << vertical << reversed << v;
            }
        }
    }
}

void tst_ChartCartesian::logarithmicRoundTrips()
{
    QFETCH(bool, vertical);
    QFETCH(bool, reversed);
    QFETCH(double, value);
    ChartView2D view;
    ChartAxis *axis = vertical ? view.axisY() : view.axisX();
    axis->setLogarithmic(true);
    axis->setReversed(reversed);
    axis->setAutoRange(false);
    axis->setFixedRange(1, 1000);
    // 300 pixels long: 100 pixels per decade.
    axis->updateAxisPos(vertical ? QRect(QPoint(0, 0), QPoint(20, 299)) : QRect(QPoint(0, 0), QPoint(299, 20)));
    const double p = axis->valueToPoint(value);
    const QPoint pixel = vertical ? QPoint(10, int(p)) : QPoint(int(p), 10);
    // Back from the pixel within the pixel's own width: a factor of 10^(1/100) per pixel, and half a pixel of rounding.
    const double back = axis->valueFromPoint(pixel);
    QVERIFY2(std::fabs(std::log10(back) - std::log10(value)) <= 1.5 / 100, qPrintable(QString::number(back)));
    // The unrounded placement agrees with the rounded one.
    if (!reversed)
        QVERIFY(std::fabs(axis->pointFromValue(value) - p) <= 1.5);
    // The decades: 10 lies a third of the way from the start of the window.
    if (!vertical && !reversed) {
        QCOMPARE(axis->valueFromPoint(QPoint(0, 10)), 1.0);
        QVERIFY(std::fabs(axis->valueFromPoint(QPoint(299, 10)) - 1000) < 1e-9);
        QVERIFY(std::fabs(axis->pointFromValue(10) - 299.0 / 3) < 1e-9);
    }
}

void tst_ChartCartesian::trendOnLogarithmicAxis()
{
    Chart chart;
    chart.resize(600, 400);
    auto *entry = new ChartLineSeries2D;
    entry->setXScaleType(ChartSeries2D::Numerical);
    for (int x = 1; x <= 10; ++x)
        entry->addXY(x, 2 * x); // on the line y = 2x
    chart.appendSeries(entry);
    auto *trend = new ChartLineSeries2D;
    chart.appendSeries(trend);
    auto *view = qobject_cast<ChartView2D *>(entry->view());
    view->axisY()->setLogarithmic(true);
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(1, 100);
    auto *formula = new ChartTrendDataFormula(ChartTrendDataFormula::LinearTrend, entry);
    trend->setDataFormula(formula);
    (void)chart.grab();
    const QList<QPointF> curve = formula->screenPoints();
    QVERIFY(curve.size() > 2);
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    for (int i = 0; i < entry->count(); ++i) {
        const QPointF marker = item->pixelOf(entry->at(i)->valueX(), entry->at(i)->valueY());
        // The curve's height at the marker's column.
        double y = qQNaN();
        for (int k = 1; k < curve.size(); ++k) {
            const QPointF a = curve.at(k - 1), b = curve.at(k);
            if (marker.x() >= a.x() && marker.x() <= b.x()) {
                y = b.x() == a.x() ? a.y() : a.y() + (b.y() - a.y()) * (marker.x() - a.x()) / (b.x() - a.x());
                break;
            }
        }
        QVERIFY2(std::fabs(y - marker.y()) <= 1.5,
                qPrintable(QStringLiteral("point %1: curve %2, marker %3").arg(i).arg(y).arg(marker.y())));
    }
}

void tst_ChartCartesian::viewBackgroundBrush()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 50)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisX()->setInterlaced(false);
    view->axisX()->setGridLinesVisible(false);
    view->axisY()->setGridLinesVisible(false);
    view->setBackgroundBrush(QBrush(QColor(200, 0, 0), Qt::SolidPattern));
    const QImage image = chart.grab().toImage();
    const QRect plot = viewItemOf(chart)->formItem()->plotRect();
    // Away from the line, which runs from the bottom left to the top right.
    QCOMPARE(image.pixelColor(plot.left() + 5, plot.top() + 5), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(plot.right() - 5, plot.bottom() - 5), QColor(200, 0, 0));
    // Without a brush the theme's fill is back.
    view->setBackgroundBrush(QBrush());
    QVERIFY(chart.grab().toImage().pixelColor(plot.left() + 5, plot.top() + 5) != QColor(200, 0, 0));
}

void tst_ChartCartesian::zeroSpanDrawsNothing()
{
    Chart chart;
    chart.resize(300, 200);
    auto *series = lineSeries(chart, {QPointF(0, 1), QPointF(1, 2), QPointF(2, 3)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(5, 5);
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(0, 0);
    chart.updateView();
    RecordingDevice device(QSize(300, 200));
    (void)chart.grab();
    {
        QPainter painter(&device);
        viewItemOf(chart)->formItem()->seriesContainer()->paint(&painter);
    }
    QVERIFY(device.engine().ops.isEmpty());
}

void tst_ChartCartesian::bandPlacement()
{
    Chart chart;
    chart.resize(500, 300);
    chart.setBorderVisible(false);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 90)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    const QRect r = viewItem->boundingRect();
    QCOMPARE(view->boundingRect(), r);
    Chart2DViewAxisItem *x = axisItem(chart, view->axisX());
    Chart2DViewAxisItem *y = axisItem(chart, view->axisY());
    const QRect plot = viewItem->formItem()->plotRect();
    QCOMPARE(y->rect().left(), r.left());
    QCOMPARE(y->rect().right(), r.left() + y->bandSize());
    QCOMPARE(plot.left(), y->rect().right());
    QCOMPARE(x->rect().bottom(), r.bottom());
    QCOMPARE(x->rect().top(), r.bottom() - x->bandSize());
    QCOMPARE(plot.bottom(), x->rect().top() - 1);
    QCOMPARE(plot.right(), r.right());
    QCOMPARE(y->rect().top(), r.top());
    QCOMPARE(y->rect().bottom(), x->rect().top());
    // The axes convert through their bands.
    QCOMPARE(view->axisY()->boundingRect(), y->rect());

    // A visible secondary Y axis takes a band at the right edge.
    view->secondaryAxisY()->setVisible(true);
    (void)chart.grab();
    viewItem = viewItemOf(chart);
    Chart2DViewAxisItem *sy = axisItem(chart, view->secondaryAxisY());
    QCOMPARE(sy->rect().right(), viewItem->boundingRect().right());
    QCOMPARE(sy->rect().left(), viewItem->boundingRect().right() - sy->bandSize() + 1);
    QCOMPARE(viewItem->formItem()->plotRect().right(), sy->rect().left() - 1);
    QCOMPARE(viewItem->maxAxisExtent(),
            qMax(axisItem(chart, view->axisY())->labelsAndTitleExtent(),
                    qMax(sy->labelsAndTitleExtent(), axisItem(chart, view->axisX())->labelsAndTitleExtent())));
}

void tst_ChartCartesian::twoAxesOnOneSide()
{
    Chart chart;
    chart.resize(500, 300);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 90)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->secondaryAxisY()->setVisible(true);
    view->secondaryAxisY()->setAlignment(ChartAxis::AlignNear);
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    Chart2DViewAxisItem *y = axisItem(chart, view->axisY());
    Chart2DViewAxisItem *sy = axisItem(chart, view->secondaryAxisY());
    const QRect r = viewItem->boundingRect();
    QCOMPARE(sy->rect().left(), r.left()); // later in the order: outermost
    QCOMPARE(y->rect().left(), sy->rect().left() + sy->bandSize() + 10);
    QCOMPARE(viewItem->formItem()->plotRect().left(), y->rect().right());
}

void tst_ChartCartesian::hitTests()
{
    Chart chart;
    chart.resize(500, 300);
    auto *series = new ChartPointSeries;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->addXY(0, 10);
    series->addXY(5, 50);
    series->label()->setVisible(false);
    auto *other = new ChartPointSeries;
    other->setXScaleType(ChartSeries2D::Numerical);
    other->addXY(10, 90);
    other->label()->setVisible(false);
    chart.appendSeries(series);
    chart.appendSeries(other);
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(series->view());
    Chart2DItem *root = priv(chart)->rootItem;
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(1));
    const QPointF onPoint = item->pixelOf(10, 90);
    ChartHitInfo info;
    root->hitTest(onPoint.toPoint() + QPoint(3, -3), &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index1, 1);
    QCOMPARE(info.index2, 0);
    // Outside the marker square.
    info = ChartHitInfo();
    root->hitTest(onPoint.toPoint() + QPoint(5, 0), &info, 0x3D6);
    QCOMPARE(info.kind, int(ChartHitInfo::HitPlotArea));
    QCOMPARE(info.index1, view->axisX()->axisID());
    QCOMPARE(info.index2, view->axisY()->axisID());
    // A hidden marker still answers within its square.
    other->setMarkerVisible(false);
    (void)chart.grab();
    root = priv(chart)->rootItem;
    info = ChartHitInfo();
    root->hitTest(onPoint.toPoint(), &info, 0x200);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    // Without the plot-area bit the view reports nothing there.
    info = ChartHitInfo();
    root->hitTest(onPoint.toPoint() + QPoint(6, 0), &info, 0x4);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));
    // The axis band.
    Chart2DViewAxisItem *y = axisItem(chart, view->axisY());
    info = ChartHitInfo();
    root->hitTest(y->rect().center(), &info, 0x4);
    QCOMPARE(info.kind, int(ChartHitInfo::HitAxis));
    QCOMPARE(info.index1, view->axisY()->axisID());
    info = ChartHitInfo();
    root->hitTest(y->rect().center(), &info, 0x80);
    QCOMPARE(info.kind, int(ChartHitInfo::HitChartArea));
    view->axisY()->title()->setVisible(true);
    (void)chart.grab();
    y = axisItem(chart, view->axisY());
    info = ChartHitInfo();
    priv(chart)->rootItem->hitTest(y->titleRect().center(), &info, 0x80);
    QCOMPARE(info.kind, int(ChartHitInfo::HitAxisTitle));
    QCOMPARE(info.index1, view->axisY()->axisID());
}

void tst_ChartCartesian::labelMarginsSecondPass()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = new ChartPointSeries;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->addXY(5, 10);
    series->label()->setAngle(90);
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(0, 10);
    chart.updateView();
    (void)chart.grab();
    // First pass: the anchor sits on the plot's top row (10), the label 15 pixels above it, a box of
    // the text height plus twice the border sticks out of the view's rectangle, which starts at 11.
    const QSizeF text = QFontMetricsF(series->label()->font()).boundingRect(QStringLiteral("10")).size();
    const int h = int(std::floor(std::round(text.height()) + 2));
    const int overflow = 11 - int(10 - 15 - h);
    QCOMPARE(view->boundingRect().top(), 11 + overflow);
    QCOMPARE(chart.viewRect().bottom(), view->boundingRect().bottom() - view->axisX()->boundingRect().height());
}

void tst_ChartCartesian::movedLabelsStayInChart_data()
{
    QTest::addColumn<int>("scaleType");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("legend");
    // side: where the crowd pushes labels beyond the plot (0 left, 1 top, 2 right, 3 bottom).
    QTest::newRow("categories") << int(ChartSeries2D::Qualitative) << 100 << 45 << 0 << false;
    QTest::newRow("numbers") << int(ChartSeries2D::Numerical) << 100 << 45 << 0 << false;
    QTest::newRow("pointing left") << int(ChartSeries2D::Numerical) << 100 << 180 << 0 << false;
    QTest::newRow("pointing up") << int(ChartSeries2D::Numerical) << 100 << 90 << 1 << false;
    QTest::newRow("pointing right") << int(ChartSeries2D::Numerical) << 100 << 0 << 2 << false;
    QTest::newRow("pointing down") << int(ChartSeries2D::Numerical) << 100 << 270 << 3 << false;
    // The legend takes its band off the view's part of the chart: labels stay off it.
    QTest::newRow("crowded, legend") << int(ChartSeries2D::Numerical) << 200 << 60 << 2 << true;
}

void tst_ChartCartesian::movedLabelsStayInChart()
{
    // Crowded labels near the edges are moved off their default place. Their boxes stay in the view's part of
    // the chart, so none is cut off.
    QFETCH(int, scaleType);
    QFETCH(int, count);
    QFETCH(int, angle);
    QFETCH(int, side);
    QFETCH(bool, legend);
    Chart chart;
    chart.resize(600, 400);
    chart.legend()->setVisible(legend);
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::ScaleType(scaleType));
    for (int i = 0; i < count; ++i)
        series->addXY(i, 50 + 40 * std::sin(i * 0.3) + (i % 7));
    series->label()->setAngle(angle);
    chart.appendSeries(series);
    if (side == 1) {
        // Peaks at the top of the plot, so that labels over them reach above it.
        auto *view = qobject_cast<ChartView2D *>(series->view());
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(0, 96);
    }
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    const QRect plot = viewItem->formItem()->plotRect();
    const QRectF widget(0, 0, chart.width(), chart.height());
    const QRect legendRect = legend ? priv(chart)->rootItem->legendItem()->rect() : QRect();
    QVERIFY(!legend || legendRect.width() > 0);
    int beyondPlot = 0;
    for (GraphicsItem *child : viewItem->labelsItem()->childItems()) {
        auto *label = qobject_cast<ChartPointSeriesLabelItem *>(child);
        QVERIFY(label);
        if (!label->placement()->visible)
            continue;
        QRectF rect, text;
        QVERIFY(label->labelGeometry(&rect, &text, nullptr));
        QVERIFY2(widget.contains(rect), qPrintable(QStringLiteral("label at %1,%2 %3x%4")
                                                            .arg(rect.x()).arg(rect.y()).arg(rect.width())
                                                            .arg(rect.height())));
        QVERIFY(!legend || !rect.intersects(QRectF(legendRect)));
        const bool beyond[] = {rect.left() < plot.left(), rect.top() < plot.top(), rect.right() > plot.right() + 1,
                rect.bottom() > plot.bottom() + 1};
        beyondPlot += beyond[side] ? 1 : 0;
    }
    // The data does push labels out of the plot on that side.
    QVERIFY(beyondPlot > 0);
}

void tst_ChartCartesian::shownLabelsKeepApart_data()
{
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("border");
    QTest::newRow("two crossing series") << 2 << 60 << 1;
    QTest::newRow("one dense series") << 1 << 150 << 1;
    QTest::newRow("thick borders") << 2 << 40 << 4;
}

void tst_ChartCartesian::shownLabelsKeepApart()
{
    // Between the axis directions a label's box hangs from a corner at its connector's end: the boxes of the
    // labels that are shown must not cover one another, whatever angle each one took.
    QFETCH(int, seriesCount);
    QFETCH(int, count);
    QFETCH(int, border);
    Chart chart;
    chart.resize(640, 400);
    for (int s = 0; s < seriesCount; ++s) {
        auto *series = new ChartLineSeries2D;
        for (int i = 0; i < count; ++i)
            series->addXY(i, s == 0 ? 50 + 40 * std::sin(i * 0.5) : 40 + 30 * std::cos(i * 0.4));
        series->label()->border()->setThickness(border);
        chart.appendSeries(series);
    }
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    QList<QRectF> boxes;
    for (GraphicsItem *child : viewItem->labelsItem()->childItems()) {
        auto *label = qobject_cast<ChartPointSeriesLabelItem *>(child);
        QVERIFY(label);
        QRectF rect, text;
        if (label->placement()->visible && label->labelGeometry(&rect, &text, nullptr))
            boxes.append(rect);
    }
    QVERIFY(boxes.size() > 10);
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            QVERIFY2(!boxes.at(i).intersects(boxes.at(j)),
                    qPrintable(QStringLiteral("%1,%2 %3x%4 and %5,%6 %7x%8")
                                       .arg(boxes.at(i).x()).arg(boxes.at(i).y()).arg(boxes.at(i).width())
                                       .arg(boxes.at(i).height()).arg(boxes.at(j).x()).arg(boxes.at(j).y())
                                       .arg(boxes.at(j).width()).arg(boxes.at(j).height())));
        }
    }
}

void tst_ChartCartesian::constantLinesAndStrips()
{
    Chart chart;
    chart.resize(600, 400);
    chart.legend()->setVisible(true);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 90)});
    series->setName(QStringLiteral("Data"));
    series->label()->setVisible(false);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    auto *target = new ChartAxisConstantLine;
    target->setText(QStringLiteral("Target"));
    target->setAxisValue(50.0);
    view->axisY()->addConstantLine(target);
    QCOMPARE(target->parent(), view->axisY());
    auto *band = new ChartAxisIntervalStreak;
    band->setText(QStringLiteral("Normal"));
    band->setAxisMinValue(20.0);
    band->setAxisMaxValue(40.0);
    band->setColor(Qt::yellow);
    view->axisY()->addIntervalStreak(band);
    (void)chart.grab();

    // Listed after the view's series.
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    QCOMPARE(legend->entries().size(), 3);
    QCOMPARE(legend->entries().at(1)->legendText(), QStringLiteral("Target"));
    QCOMPARE(legend->entries().at(2)->legendText(), QStringLiteral("Normal"));

    Chart2DViewItem *viewItem = viewItemOf(chart);
    const QRect plot = viewItem->formItem()->plotRect();
    Chart2DViewAxisItem *y = axisItem(chart, view->axisY());
    RecordingDevice device(chart.size());
    {
        QPainter painter(&device);
        y->paintStrips(&painter, plot);
        y->paintConstantLines(&painter, plot, false);
    }
    const auto &ops = device.engine().ops;
    const int p50 = int(view->axisY()->valueToPoint(50));
    const double p20 = view->axisY()->valueToPoint(20), p40 = view->axisY()->valueToPoint(40);
    QCOMPARE(ops.at(0).kind, QStringLiteral("rect"));
    QCOMPARE(ops.at(0).rect, QRectF(plot.left(), p40, plot.width(), p20 - p40));
    QCOMPARE(ops.at(0).brush.color(), QColor(Qt::yellow));
    QCOMPARE(ops.at(1).kind, QStringLiteral("line"));
    QCOMPARE(ops.at(1).points, (QList<QPointF> {QPointF(plot.left(), p50), QPointF(plot.right(), p50)}));
    QCOMPARE(ops.at(1).pen.color(), QColor(0x4C, 0x5C, 0x2B)); // the theme's constant-line colour
    QCOMPARE(ops.at(2).kind, QStringLiteral("text"));
    // Behind the series only when asked.
    RecordingDevice behind(chart.size());
    {
        QPainter painter(&behind);
        y->paintConstantLines(&painter, plot, true);
    }
    QVERIFY(behind.engine().ops.isEmpty());

    // A text position goes through the axis scale.
    target->setAxisValue(QStringLiteral("75"));
    (void)chart.grab();
    RecordingDevice moved(chart.size());
    {
        QPainter painter(&moved);
        axisItem(chart, view->axisY())->paintConstantLines(&painter, viewItemOf(chart)->formItem()->plotRect(), false);
    }
    QCOMPARE(moved.engine().ops.at(0).points.at(0).y(), double(int(view->axisY()->valueToPoint(75))));

    // Deleted or removed objects are forgotten.
    delete band;
    QVERIFY(view->axisY()->intervalStreaks().isEmpty());
    view->axisY()->removeConstantLine(target);
    QVERIFY(!target->parent());
    QVERIFY(view->axisY()->constantLines().isEmpty());
    delete target;
    (void)chart.grab();
    QCOMPARE(priv(chart)->rootItem->legendItem()->entries().size(), 1);
}

namespace {
QStringList recordedTexts(Chart &chart)
{
    RecordingDevice device(chart.size());
    {
        QPainter painter(&device);
        priv(chart)->rootItem->paint(&painter);
    }
    QStringList texts;
    for (const RecordingEngine::Op &op : device.engine().ops) {
        if (op.kind == QLatin1String("text"))
            texts.append(op.text);
    }
    return texts;
}

QList<QPair<double, QString>> tickList(Chart &chart, ChartAxis *axis)
{
    QList<QPair<double, QString>> result;
    for (const Chart2DViewAxisItem::Tick &tick : axisItem(chart, axis)->ticks())
        result.append({tick.value, tick.text});
    return result;
}
} // namespace

void tst_ChartCartesian::customLabelPositions_data()
{
    QTest::addColumn<QString>("textBefore");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<double>("expectedValue");

    QTest::newRow("number inside the range") << QString() << 4.0 << QString() << QString() << 4.0;
    QTest::newRow("number clears a text") << QStringLiteral("7") << 2.5 << QString() << QString() << 2.5;
    QTest::newRow("text keeps the number") << QString() << 3.0 << QStringLiteral("7") << QStringLiteral("7") << 3.0;
    QTest::newRow("non-numeric text") << QString() << 1.0 << QStringLiteral("Goal") << QStringLiteral("Goal") << 1.0;
    QTest::newRow("far above the range") << QString() << 1e6 << QString() << QString() << 1e6;
    QTest::newRow("below the range") << QString() << -50.0 << QString() << QString() << -50.0;
    QTest::newRow("text outside the range")
            << QString() << 0.0 << QStringLiteral("-1e9") << QStringLiteral("-1e9") << 0.0;
}

void tst_ChartCartesian::customLabelPositions()
{
    QFETCH(QString, textBefore);
    QFETCH(double, number);
    QFETCH(QString, textAfter);
    QFETCH(QString, expectedText);
    QFETCH(double, expectedValue);

    Chart plain;
    plain.resize(500, 350);
    lineSeries(plain, {QPointF(0, 10), QPointF(10, 90)})->label()->setVisible(false);
    (void)plain.grab();
    auto *plainView = qobject_cast<ChartView2D *>(plain.views().first());

    Chart chart;
    chart.resize(500, 350);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 90)});
    series->label()->setVisible(false);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    auto *custom = new ChartAxisCustomLabel;
    custom->setText(QStringLiteral("Launch"));
    if (!textBefore.isEmpty())
        custom->setAxisValue(textBefore);
    custom->setAxisValue(number);
    if (!textAfter.isEmpty())
        custom->setAxisValue(textAfter);
    view->axisX()->addCustomLabel(custom);
    auto *onY = new ChartAxisCustomLabel;
    onY->setText(QStringLiteral("Limit"));
    onY->setAxisValue(number);
    view->axisY()->addCustomLabel(onY);
    (void)chart.grab();

    QCOMPARE(custom->text(), QStringLiteral("Launch"));
    QCOMPARE(custom->axisValueText(), expectedText);
    QCOMPARE(custom->axisValue(), expectedValue);
    QCOMPARE(view->axisX()->customLabels(), (QList<ChartAxisCustomLabel *> {custom}));

    // The axis band keeps its automatic ticks and texts and shows no custom label, wherever it points.
    QCOMPARE(tickList(chart, view->axisX()), tickList(plain, plainView->axisX()));
    QCOMPARE(tickList(chart, view->axisY()), tickList(plain, plainView->axisY()));
    QCOMPARE(axisItem(chart, view->axisX())->bandSize(), axisItem(plain, plainView->axisX())->bandSize());
    QCOMPARE(viewItemOf(chart)->formItem()->plotRect(), viewItemOf(plain)->formItem()->plotRect());
    QCOMPARE(view->axisX()->minValue(), plainView->axisX()->minValue());
    QCOMPARE(view->axisX()->maxValue(), plainView->axisX()->maxValue());
    QVERIFY(tickList(chart, view->axisX()).size() > 2);
    const QStringList texts = recordedTexts(chart);
    QCOMPARE(texts, recordedTexts(plain));
    QVERIFY(!texts.contains(QStringLiteral("Launch")));
    QVERIFY(!texts.contains(QStringLiteral("Limit")));
    for (const auto &tick : tickList(chart, view->axisX()))
        QVERIFY2(texts.contains(tick.second), qPrintable(tick.second));

    if (qEnvironmentVariableIsSet("VORLIN_CHART_SNAPSHOT_CUSTOMLABELS")
            && QTest::currentDataTag() == QByteArray("number inside the range"))
        chart.grab().save(qEnvironmentVariable("VORLIN_CHART_SNAPSHOT_CUSTOMLABELS"));
}

void tst_ChartCartesian::customLabelList()
{
    Chart chart;
    chart.resize(400, 300);
    auto *view = qobject_cast<ChartView2D *>(lineSeries(chart, {QPointF(0, 1), QPointF(5, 3)})->view());
    ChartAxis *x = view->axisX();
    (void)chart.grab();
    QVERIFY(priv(chart)->updateState != 1);

    x->addCustomLabel(nullptr);
    QVERIFY(x->customLabels().isEmpty());
    QVERIFY(priv(chart)->updateState != 1);

    auto *first = new ChartAxisCustomLabel;
    auto *second = new ChartAxisCustomLabel;
    x->addCustomLabel(first);
    x->addCustomLabel(second);
    x->addCustomLabel(first);
    QCOMPARE(x->customLabels(), (QList<ChartAxisCustomLabel *> {first, second}));
    QCOMPARE(first->parent(), x);
    QCOMPARE(first->chart(), &chart);
    QCOMPARE(priv(chart)->updateState, 1);

    // Every setter of an attached label asks for a rebuild.
    const std::function<void()> setters[] = {[&] { first->setText(QStringLiteral("A")); },
            [&] { first->setAxisValue(QStringLiteral("2")); }, [&] { first->setAxisValue(2.0); }};
    for (const auto &set : setters) {
        (void)chart.grab();
        QVERIFY(priv(chart)->updateState != 1);
        set();
        QCOMPARE(priv(chart)->updateState, 1);
    }

    // A label that is deleted is forgotten; one that is removed is handed back.
    delete second;
    QCOMPARE(x->customLabels(), (QList<ChartAxisCustomLabel *> {first}));
    x->removeCustomLabel(first);
    QVERIFY(x->customLabels().isEmpty());
    QVERIFY(!first->parent());
    x->removeCustomLabel(first);
    (void)chart.grab();
    first->setText(QStringLiteral("B")); // detached: stored only
    QVERIFY(priv(chart)->updateState != 1);
    QCOMPARE(first->text(), QStringLiteral("B"));
    delete first;

    // Labels still attached go with their chart.
    QPointer<ChartAxisCustomLabel> kept;
    {
        Chart other;
        auto *otherView = qobject_cast<ChartView2D *>(lineSeries(other, {QPointF(0, 1)})->view());
        kept = new ChartAxisCustomLabel;
        otherView->axisY()->addCustomLabel(kept);
    }
    QVERIFY(kept.isNull());
}

void tst_ChartCartesian::markerGeometry()
{
    const QPointF c(100, 100);
    const QList<QPointF> square8 = ChartMarker::polygon(ChartMarker::MarkerSquare, c, 8);
    QCOMPARE(square8, (QList<QPointF> {QPointF(96, 96), QPointF(104, 96), QPointF(104, 104), QPointF(96, 104)}));
    QCOMPARE(ChartMarker::polygon(ChartMarker::MarkerSquare, c, 9), square8);
    const QList<QPointF> triangle = ChartMarker::polygon(ChartMarker::MarkerTriangle, c, 10);
    QCOMPARE(triangle.size(), 3);
    const double r = 10 / 1.4142135 - 1;
    QVERIFY(qAbs(triangle.at(0).y() - (100 - r)) < 1e-4);
    QVERIFY(qAbs(triangle.at(0).x() - 100) < 1e-9);
    QVERIFY(qAbs(QLineF(c, triangle.at(1)).length() - r) < 1e-4);
    QVERIFY(qAbs(QLineF(triangle.at(1), triangle.at(2)).angle() - 0) < 1e-6
            || qAbs(QLineF(triangle.at(1), triangle.at(2)).angle() - 360) < 1e-6);
    QCOMPARE(ChartMarker::polygon(ChartMarker::MarkerStar, c, 10).size(), 10);
    QCOMPARE(ChartMarker::polygon(ChartMarker::MarkerHexagon, c, 10).size(), 6);
    QCOMPARE(ChartMarker::polygon(ChartMarker::MarkerDiamond, c, 10).at(1), QPointF(100, 100 - float(r)));
    QVERIFY(ChartMarker::polygon(7, c, 10).isEmpty());
}

void tst_ChartCartesian::markerPainting()
{
    ChartPointSeries series;
    ChartMarker *marker = series.marker();
    auto paint = [&](int type) {
        marker->setType(type);
        RecordingDevice device;
        {
            QPainter painter(&device);
            marker->paint(&painter, QPointF(50, 50), Qt::red, Qt::yellow, Qt::darkRed);
        }
        return device.engine().ops;
    };
    auto circle = paint(ChartMarker::MarkerCircle);
    QCOMPARE(circle.size(), 2);
    QCOMPARE(circle.at(0).brush.style(), Qt::RadialGradientPattern);
    QCOMPARE(circle.at(1).pen.color(), QColor(Qt::darkRed));
    QVERIFY(circle.at(1).hints.testFlag(QPainter::Antialiasing));
    auto square = paint(ChartMarker::MarkerSquare);
    QCOMPARE(square.size(), 2);
    QCOMPARE(square.at(0).kind, QStringLiteral("polygon"));
    QVERIFY(!square.at(1).hints.testFlag(QPainter::Antialiasing));
    QVERIFY(paint(7).isEmpty());
    marker->setType(0);
    marker->setVisible(false);
    QVERIFY(paint(0).isEmpty());
    marker->setVisible(true);
    // In shadow mode there is no outline.
    ChartPainter::beginShadow(true, QPointF(2, 2));
    auto shadow = paint(0);
    ChartPainter::beginShadow(false, QPointF(2, 2));
    QCOMPARE(shadow.size(), 1);
}

static QList<RecordingEngine::Op> paintSeries(Chart &chart, int index)
{
    RecordingDevice device(chart.size());
    {
        QPainter painter(&device);
        viewItemOf(chart)->seriesItem()->at(index)->paint(&painter);
    }
    return device.engine().ops;
}

void tst_ChartCartesian::lineBreaksAndOrder()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = lineSeries(chart, {QPointF(0, 1), QPointF(1, qQNaN()), QPointF(3, 4), QPointF(2, 3)});
    series->label()->setVisible(false);
    (void)chart.grab();
    const auto ops = paintSeries(chart, 0);
    QList<RecordingEngine::Op> lines, markers;
    for (const auto &op : ops) {
        if (op.kind == QLatin1String("line") && op.pen.width() == 2)
            lines.append(op);
        if (op.kind == QLatin1String("ellipse") && op.brush.style() == Qt::RadialGradientPattern)
            markers.append(op);
    }
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    QCOMPARE(lines.size(), 1); // only X 2 to X 3, joined in X order
    QCOMPARE(lines.at(0).points.at(0), item->pixelOf(2, 3));
    QCOMPARE(lines.at(0).points.at(1), item->pixelOf(3, 4));
    QCOMPARE(markers.size(), 3);
    QVERIFY(lines.at(0).hints.testFlag(QPainter::Antialiasing));

    // A spline through 1, 2, NaN, 4: a curve (here a straight piece) through the first two.
    auto *spline = new ChartSplineSeries2D;
    spline->setXScaleType(ChartSeries2D::Numerical);
    spline->label()->setVisible(false);
    spline->addXY(0, 1);
    spline->addXY(1, 2);
    spline->addXY(2, qQNaN());
    spline->addXY(3, 4);
    chart.appendSeries(spline);
    chart.updateView(); // appending alone asks for no rebuild
    (void)chart.grab();
    int pieces = 0;
    for (const auto &op : paintSeries(chart, 1))
        pieces += (op.kind == QLatin1String("line") || op.kind == QLatin1String("path")) && op.pen.width() == 2;
    QCOMPARE(pieces, 1);
}

namespace {
// Restores the chart's short cuts when a test ends, also when it fails.
struct FastPathGuard
{
    ~FastPathGuard() { ChartLineSeriesItem::setFastPaths(ChartLineSeriesItem::AllFastPaths); }
};

// Scaled by the painter, or on an image of that device pixel ratio.
QImage renderWith(Chart &chart, int fastPaths, qreal scale = 1, bool deviceRatio = false)
{
    ChartLineSeriesItem::setFastPaths(fastPaths);
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (deviceRatio)
        image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    if (!deviceRatio)
        painter.scale(scale, scale);
    chart.render(&painter);
    return image;
}

// On an image larger than the chart by `margin`, of that device pixel ratio, the painter shifted and maybe clipped.
QImage renderShifted(Chart &chart, int fastPaths, const QPoint &shift, bool clipped, const QSize &margin, qreal ratio = 1)
{
    ChartLineSeriesItem::setFastPaths(fastPaths);
    QImage image((chart.size() + margin) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(shift);
    if (clipped)
        painter.setClipRect(QRect(60, 50, 200, 120));
    chart.render(&painter);
    return image;
}

// A large series over numbers, its labels hidden, with value(x) at each argument x in 0..count-1; scrambled, the
// arguments come as a permutation (7919 is prime to the counts used here, so no argument repeats).
template<typename Series, typename Value>
Series *largeSeries(Chart &chart, int count, bool scrambled, Value value)
{
    auto *series = new Series;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    for (int i = 0; i < count; ++i) {
        const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
        series->addXY(x, value(x));
    }
    chart.appendSeries(series);
    return series;
}

template<typename Value>
ChartLineSeries2D *largeLine(Chart &chart, int count, bool scrambled, Value value)
{
    return largeSeries<ChartLineSeries2D>(chart, count, scrambled, value);
}

// The largest colour step between two pictures that cover the same pixels; -1 when a pixel is background in
// one and not in the other.
int largestStepOverSameCover(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if ((p == qRgb(255, 255, 255)) != (q == qRgb(255, 255, 255)))
                return -1;
            largest = qMax(largest, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return largest;
}

} // namespace

void tst_ChartCartesian::fastPathsKeepPixels_data()
{
    QTest::addColumn<int>("kind"); // 0 line, 1 spline, 2 step
    QTest::addColumn<bool>("markers");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("line zoomed in") << 0 << true << false << false << true;
    QTest::newRow("line whole") << 0 << false << false << false << false;
    QTest::newRow("line rotated zoomed") << 0 << true << true << false << true;
    QTest::newRow("line reversed zoomed") << 0 << false << false << true << true;
    QTest::newRow("spline zoomed") << 1 << true << false << false << true;
    QTest::newRow("step zoomed") << 2 << true << false << false << true;
}

void tst_ChartCartesian::fastPathsKeepPixels()
{
    QFETCH(int, kind);
    QFETCH(bool, markers);
    QFETCH(bool, rotated);
    QFETCH(bool, reversed);
    QFETCH(bool, zoomed);
    FastPathGuard guard;
    Chart chart;
    chart.resize(500, 350);
    ChartLineSeries2D *series = kind == 1 ? new ChartSplineSeries2D
            : kind == 2                   ? new ChartStepLineSeries2D
                                          : new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    // Runs of equal values at close arguments share pixels; NaNs break the line; a few points come out of order.
    for (int i = 0; i < 3000; ++i) {
        const double x = i / 4 + (i % 4) * 0.01;
        const double y = i % 97 == 0 ? qQNaN() : ((i / 8) % 5 == 0 ? 40.0 : 50 + 30 * std::sin(i * 0.05));
        series->addXY(x, y);
    }
    series->addXY(12.5, 70);
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(rotated);
    view->axisX()->setReversed(reversed);
    if (zoomed) {
        view->axisX()->setAutoRange(false);
        view->axisX()->setFixedRange(300, 340);
    }
    // Off-plot points skipped, repeated pixels drawn once, each point mapped once: not one pixel changes.
    const QImage plain = renderWith(chart, 0);
    const QImage fast = renderWith(chart,
            ChartLineSeriesItem::CullOutside | ChartLineSeriesItem::DropDuplicates | ChartLineSeriesItem::MapOnce);
    int differing = 0;
    QCOMPARE(largestDifference(plain, fast, &differing), 0);
    QCOMPARE(differing, 0);
}

void tst_ChartCartesian::crowdedAxisKeepsPicture_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<int>("gridAlpha");
    QTest::addColumn<int>("labels"); // 0 hidden, 1 shown, 2 shown antialiased
    QTest::newRow("columns") << false << QTransform() << 255 << 1;
    QTest::newRow("rows") << true << QTransform() << 255 << 1;
    QTest::newRow("moved by whole pixels") << false << QTransform::fromTranslate(3, 7) << 255 << 2;
    QTest::newRow("moved by half a pixel") << true << QTransform::fromTranslate(0.5, 0.5) << 255 << 2;
    QTest::newRow("scaled") << false << QTransform::fromScale(2, 2) << 255 << 2;
    QTest::newRow("translucent grid") << false << QTransform() << 128 << 0;
}

void tst_ChartCartesian::crowdedAxisKeepsPicture()
{
    // Far more categories than pixels: every one has its tick mark, grid line and label, however many share a
    // pixel.
    QFETCH(bool, rotated);
    QFETCH(QTransform, transform);
    QFETCH(int, gridAlpha);
    QFETCH(int, labels);
    Chart chart;
    chart.resize(420, 300);
    auto *series = new ChartLineSeries2D;
    series->label()->setVisible(false);
    series->setMarkerVisible(false);
    for (int i = 0; i < 1500; ++i)
        series->addXY(i, 50 + 40 * std::sin(i * 0.01));
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(rotated);
    view->axisX()->label()->setVisible(labels != 0);
    view->axisX()->label()->setAntialiasing(labels == 2);
    view->axisY()->label()->setAntialiasing(labels == 2);
    view->axisX()->setInterlaced(false);
    view->axisY()->setInterlaced(false);
    if (gridAlpha != 255)
        view->axisX()->gridLines()->color = QColor(0, 0, 160, gridAlpha);
    auto render = [&](bool merge) {
        Chart2DViewAxisItem::setPaintShortcuts(merge);
        const QRect device = transform.mapRect(chart.rect());
        QImage image(device.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(transform);
        chart.render(&painter);
        return image;
    };
    const QImage all = render(false);
    const QImage merged = render(true);
    Chart2DViewAxisItem::setPaintShortcuts(true);
    int differing = 0;
    QCOMPARE(largestDifference(all, merged, &differing), 0);
    QCOMPARE(differing, 0);
}

void tst_ChartCartesian::numericTextsKeepPicture_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("axisAngle");
    QTest::addColumn<QFont>("labelFont");
    const QFont defaultFont = ChartSeriesLabel().font();
    QTest::newRow("line") << false << false << false << 0 << defaultFont;
    QTest::newRow("antialiased texts") << false << false << true << 0 << defaultFont;
    QTest::newRow("rotated view") << false << true << false << 0 << defaultFont;
    QTest::newRow("turned axis labels") << false << false << true << 30 << defaultFont;
    QTest::newRow("bold labels") << false << false << false << 0 << QFont(QStringLiteral("Serif"), 11, QFont::Bold);
    QTest::newRow("bars") << true << false << false << 0 << defaultFont;
}

void tst_ChartCartesian::numericTextsKeepPicture()
{
    // Category numbers and value labels measured and drawn from glyph tables: the same layout and pixels as with
    // the text engine for every text.
    QFETCH(bool, bars);
    QFETCH(bool, rotated);
    QFETCH(bool, antialiased);
    QFETCH(int, axisAngle);
    QFETCH(QFont, labelFont);
    auto render = [&](bool tables) {
        ChartGlyphTable::setEnabled(tables);
        Chart chart;
        chart.resize(520, 360);
        for (int s = 0; s < 2; ++s) {
            ChartSeries2D *series = bars ? static_cast<ChartSeries2D *>(new ChartBarSeries2D)
                                         : static_cast<ChartSeries2D *>(new ChartLineSeries2D);
            for (int i = 0; i < 300; ++i)
                series->addXY(i * 5, (s ? -1 : 1) * (50 + 40 * std::sin(i * 0.07)) + (i % 7) * 0.125);
            series->label()->setFont(labelFont);
            series->label()->setAntialiasing(antialiased);
            chart.appendSeries(series);
        }
        auto *view = qobject_cast<ChartView2D *>(chart.views().first());
        view->setRotated(rotated);
        for (ChartAxis *axis : {view->axisX(), view->axisY()}) {
            axis->label()->setAntialiasing(antialiased);
            axis->label()->setAngle(axisAngle);
        }
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        return image;
    };
    const QImage plain = render(false);
    const QImage fast = render(true);
    ChartGlyphTable::setEnabled(true);
    int differing = 0;
    QCOMPARE(largestDifference(plain, fast, &differing), 0);
    QCOMPARE(differing, 0);
}

void tst_ChartCartesian::columnReductionKeepsPicture_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("reversedY");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("scrambled");
    // Of the painter: a scale draws the zero-length pieces of repeated pixels wider than the line, a fractional one
    // leaves pieces off whole pixels, a translucent pen shows every overlap.
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("deviceRatio");
    QTest::addColumn<int>("alpha");
    QTest::newRow("plain") << false << false << false << false << 1.0 << false << 255;
    QTest::newRow("rotated") << true << false << false << false << 1.0 << false << 255;
    QTest::newRow("values reversed") << false << true << false << false << 1.0 << false << 255;
    // Few values, each met many times in a column: ties on the lowest and highest pixel.
    QTest::newRow("repeating values") << false << false << true << false << 1.0 << false << 255;
    QTest::newRow("rotated, repeating") << true << false << true << false << 1.0 << false << 255;
    // Arguments added out of order, every one finite: walked in the order the table keeps for them.
    QTest::newRow("scrambled arguments") << false << false << false << true << 1.0 << false << 255;
    QTest::newRow("scrambled, repeating") << false << false << true << true << 1.0 << false << 255;
    QTest::newRow("scale 2") << false << false << false << false << 2.0 << false << 255;
    QTest::newRow("scale 2, repeating") << false << false << true << false << 2.0 << false << 255;
    QTest::newRow("scale 2, rotated, scrambled") << true << false << false << true << 2.0 << false << 255;
    QTest::newRow("ratio-2 image, rotated, repeating") << true << false << true << false << 2.0 << true << 255;
    QTest::newRow("scale 3, values reversed") << false << true << false << false << 3.0 << false << 255;
    QTest::newRow("scale 1.5") << false << false << false << false << 1.5 << false << 255;
    QTest::newRow("translucent pen") << false << false << false << false << 1.0 << false << 128;
    QTest::newRow("translucent pen, scale 2, repeating") << false << false << true << false << 2.0 << false << 128;
}

void tst_ChartCartesian::columnReductionKeepsPicture()
{
    QFETCH(bool, rotated);
    QFETCH(bool, reversedY);
    QFETCH(bool, repeating);
    QFETCH(bool, scrambled);
    QFETCH(qreal, scale);
    QFETCH(bool, deviceRatio);
    QFETCH(int, alpha);
    // Far more points than pixel columns, the default width of 2: each column is drawn from its first, lowest,
    // highest and last point only, and the picture is the one every segment gives.
    FastPathGuard guard;
    Chart chart;
    chart.resize(800, 400);
    auto *series = largeLine(chart, 40000, scrambled, [repeating](int x) {
        const double v = repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 0.001) + (x % 7);
        return v + (x % 1000 == 0 ? qQNaN() : 0);
    });
    series->setMarkerVisible(false);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(rotated);
    view->axisY()->setReversed(reversedY);
    QColor color(30, 90, 200);
    color.setAlpha(alpha);
    series->setColor(color);
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage full = renderWith(chart, all & ~ChartLineSeriesItem::ReduceColumns, scale, deviceRatio);
    const QImage reduced = renderWith(chart, all, scale, deviceRatio);
    if (alpha != 255 || scale != std::floor(scale)) {
        // Off whole pixels, or through a translucent pen, overlaps show how often they were drawn: the extremes
        // still cover exactly the pixels every point covers (drawing each of them would take seconds a paint).
        QVERIFY(largestStepOverSameCover(full, reduced) >= 0);
        return;
    }
    const QString difference = pictureDifference(full, reduced);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // A thickness of 3 leaves pieces on half pixels, where overdrawing shows: no reduction then.
    series->setThickness(3);
    const QImage full3 = renderWith(chart, all & ~ChartLineSeriesItem::ReduceColumns, scale, deviceRatio);
    QCOMPARE(largestDifference(full3, renderWith(chart, all, scale, deviceRatio)), 0);
}

void tst_ChartCartesian::crowdedColumnsFarValues_data()
{
    QTest::addColumn<bool>("step");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("line") << false << 1.0;
    QTest::newRow("line, scale 2") << false << 2.0;
    QTest::newRow("step, scale 2") << true << 2.0;
}

void tst_ChartCartesian::crowdedColumnsFarValues()
{
    QFETCH(bool, step);
    QFETCH(qreal, scale);
    // Finite values far beyond a fixed range, in crowded columns. Those whose pixels overflow break the line in
    // the reduced walk as in every point's; those whose pixels are merely far give pieces that leave the plot
    // upright, never a plot flooded with the line's colour.
    FastPathGuard guard;
    auto picture = [&](double far, int fastPaths) {
        Chart chart;
        chart.resize(500, 300);
        ChartLineSeries2D *series = step ? new ChartStepLineSeries2D : new ChartLineSeries2D;
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setMarkerVisible(false);
        series->setColor(QColor(30, 90, 200));
        for (int x = 0; x < 20000; ++x)
            series->addXY(x, x % 2003 == 5 ? (x % 2 ? far : -far) : 50 + 40 * std::sin(x * 0.002) + (x % 5));
        chart.appendSeries(series);
        ChartAxis *axis = qobject_cast<ChartView2D *>(series->view())->axisY();
        axis->setAutoRange(false);
        axis->setViewAutoRange(false);
        axis->setFixedRange(0, 100);
        axis->setFixedViewRange(0, 100);
        return renderWith(chart, fastPaths, scale);
    };
    const int all = ChartLineSeriesItem::AllFastPaths;
    // Both the values whose pixels overflow and those whose pixels are only far: the same picture either way.
    for (double far : {std::numeric_limits<double>::max(), 1e300}) {
        int differing = 0;
        const int largest = largestDifference(
                picture(far, all & ~ChartLineSeriesItem::ReduceColumns), picture(far, all), &differing);
        QVERIFY2(largest == 0,
                qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3").arg(far).arg(differing).arg(largest)));
    }
    for (int fastPaths : {all & ~ChartLineSeriesItem::ReduceColumns, all}) {
        const QImage image = picture(1e300, fastPaths);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                painted += image.pixel(x, y) == qRgb(30, 90, 200) ? 1 : 0;
        }
        QVERIFY2(painted * 4 < image.width() * image.height(), qPrintable(QString::number(painted)));
    }
}

void tst_ChartCartesian::crowdedSplineStaysNearCurve_data()
{
    // 0: a spline, 1: a spline area, 2: two stacked spline areas, 3: a polar spline, 4: a polar spline area.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<int>("thickness");
    // A device pixel ratio: the columns and the tolerance are the device's.
    QTest::addColumn<qreal>("ratio");
    // A few points per hundred pixels: drawn as before, pixel for pixel.
    QTest::newRow("sparse") << 0 << 120 << false << false << false << 2 << qreal(1);
    QTest::newRow("crowded") << 0 << 30000 << false << false << false << 2 << qreal(1);
    QTest::newRow("rotated") << 0 << 30000 << true << false << false << 2 << qreal(1);
    // Few values met over and over: the curve overshoots between them, far past the points.
    QTest::newRow("repeating values") << 0 << 30000 << false << true << false << 2 << qreal(1);
    QTest::newRow("scrambled, repeating") << 0 << 30000 << false << true << true << 2 << qreal(1);
    QTest::newRow("thick") << 0 << 30000 << false << false << false << 5 << qreal(1);
    QTest::newRow("sparse area") << 1 << 120 << false << false << false << 1 << qreal(1);
    QTest::newRow("area") << 1 << 30000 << false << false << false << 1 << qreal(1);
    QTest::newRow("area, rotated, repeating") << 1 << 30000 << true << true << false << 3 << qreal(1);
    QTest::newRow("sparse stacked areas") << 2 << 120 << false << false << false << 1 << qreal(1);
    QTest::newRow("stacked areas") << 2 << 30000 << false << false << false << 1 << qreal(1);
    QTest::newRow("stacked areas, rotated, repeating") << 2 << 30000 << true << true << true << 2 << qreal(1);
    QTest::newRow("sparse, ratio 2") << 0 << 120 << false << false << false << 2 << qreal(2);
    QTest::newRow("crowded, ratio 2") << 0 << 30000 << false << false << false << 2 << qreal(2);
    QTest::newRow("rotated, repeating, ratio 2") << 0 << 30000 << true << true << false << 2 << qreal(2);
    QTest::newRow("area, ratio 2") << 1 << 30000 << false << false << false << 1 << qreal(2);
    QTest::newRow("stacked areas, rotated, ratio 2") << 2 << 30000 << true << true << true << 2 << qreal(2);
    // Round the circle: crowded where the values change slowly, left to the painter where they do not.
    QTest::newRow("polar") << 3 << 30000 << false << false << false << 2 << qreal(1);
    QTest::newRow("polar, repeating") << 3 << 30000 << false << true << false << 2 << qreal(1);
    QTest::newRow("polar area") << 4 << 30000 << false << false << false << 2 << qreal(1);
}

void tst_ChartCartesian::crowdedSplineStaysNearCurve()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, rotated);
    QFETCH(bool, repeating);
    QFETCH(bool, scrambled);
    QFETCH(int, thickness);
    QFETCH(qreal, ratio);
    // A spline crowded with points is drawn as straight pieces within a sixteenth of a pixel of the curve, and a
    // crowded column keeps only the first, lowest, highest and last of their ends: within a pixel and a sixteenth
    // of the curve the painter strokes or fills, and over the same extent along each column. Antialiased edges
    // may round either way, so the comparison reaches two pixels.
    FastPathGuard guard;
    Chart chart;
    chart.resize(600, 300);
    const QColor color(30, 90, 200);
    for (int layer = 0; layer < (kind == 2 ? 2 : 1); ++layer) {
        ChartSeries2D *series = nullptr;
        if (kind >= 3) {
            auto *polar = kind == 3 ? static_cast<ChartPolarPointSeries2D *>(new ChartPolarSplineSeries2D)
                                    : static_cast<ChartPolarPointSeries2D *>(new ChartPolarSplineAreaSeries2D);
            polar->setMarkerVisible(false);
            if (auto *area = qobject_cast<ChartPolarAreaSeries2D *>(polar))
                area->setTransparency(255);
            series = polar;
        } else if (kind == 0) {
            auto *spline = new ChartSplineSeries2D;
            spline->setThickness(thickness);
            spline->setMarkerVisible(false);
            series = spline;
        } else {
            auto *area = kind == 1 ? static_cast<ChartAreaSeries2D *>(new ChartSplineAreaSeries2D)
                                   : new ChartStackedSplineAreaSeries2D;
            area->setTransparency(255);
            area->border()->setColor(color);
            area->border()->setThickness(thickness);
            area->setMarkerVisible(false);
            series = area;
        }
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setColor(color);
        for (int i = 0; i < count; ++i) {
            const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
            double v = repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 12.0 / count) + (x % 5);
            if (kind >= 3 && !repeating)
                v = 50 + 40 * std::sin(x * 12.0 / count);
            series->addXY(x, x % 1200 == 600 + layer ? qQNaN() : v);
        }
        chart.appendSeries(series);
    }
    if (auto *view = qobject_cast<ChartView2D *>(chart.views().first()))
        view->setRotated(rotated);
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage curve = renderWith(chart, all & ~ChartLineSeriesItem::CrowdedSplines, ratio, ratio != 1);
    const QImage fast = renderWith(chart, all, ratio, ratio != 1);
    if (count < 600) {
        QCOMPARE(largestDifference(curve, fast), 0);
        return;
    }
    QCOMPARE(strayInk(fast, curve, ratio == 1 ? 2 : 1), 0);
    QCOMPARE(strayInk(curve, fast, ratio == 1 ? 2 : 1), 0);
    // Both ways: a lost extreme leaves a column short, a piece astray makes it longer.
    QVERIFY2(largestExtentOverreach(curve, fast, rotated) <= (ratio == 1 ? 2 : 1),
            qPrintable(QString::number(largestExtentOverreach(curve, fast, rotated))));
    QVERIFY2(largestExtentOverreach(fast, curve, rotated) <= (ratio == 1 ? 2 : 1),
            qPrintable(QString::number(largestExtentOverreach(fast, curve, rotated))));
}

void tst_ChartCartesian::areaFillUnderWideBorder_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("in order") << false << false << false << 1 << 255 << false << false;
    QTest::newRow("scrambled") << false << false << true << 1 << 255 << false << false;
    QTest::newRow("scrambled, repeating, translucent") << false << true << true << 1 << 128 << false << false;
    QTest::newRow("rotated, scrambled") << true << false << true << 1 << 255 << false << false;
    QTest::newRow("thick, scrambled") << false << false << true << 3 << 200 << false << false;
    QTest::newRow("gradient, scrambled") << false << false << true << 1 << 255 << true << false;
    // Shifted and clipped through the plot: the border's box is cut, bands at its sides are laid as others.
    QTest::newRow("shifted, clipped, scrambled") << false << false << true << 1 << 255 << false << true;
}

void tst_ChartCartesian::areaFillUnderWideBorder()
{
    QFETCH(bool, rotated);
    QFETCH(bool, repeating);
    QFETCH(bool, scrambled);
    QFETCH(int, thickness);
    QFETCH(int, transparency);
    QFETCH(bool, gradient);
    QFETCH(bool, clipped);
    // At ratio 2 a crowded area's border is worked out before its fill, which leaves out what it covers: pixel
    // for pixel the fill and then the border over it. A pixel left unfilled that the border does not make its
    // own colour shows the background through it.
    FastPathGuard guard;
    Chart chart;
    chart.resize(500, 260);
    auto *area = new ChartAreaSeries2D;
    area->setTransparency(transparency);
    area->border()->setColor(QColor(20, 40, 120));
    area->border()->setThickness(thickness);
    area->setMarkerVisible(false);
    if (gradient)
        area->fillHelper()->setFillStyle(Qt::LinearGradientPattern);
    area->setXScaleType(ChartSeries2D::Numerical);
    area->label()->setVisible(false);
    area->setColor(QColor(30, 90, 200));
    const int count = 40000;
    for (int i = 0; i < count; ++i) {
        const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
        const double v = repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 12.0 / count) + (x * 37 % 23);
        area->addXY(x, x % 9000 == 4500 ? qQNaN() : v);
    }
    chart.appendSeries(area);
    if (auto *view = qobject_cast<ChartView2D *>(chart.views().first()))
        view->setRotated(rotated);
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QPoint shift(3, 2);
    const QImage fill = clipped ? renderShifted(chart, all & ~ChartLineSeriesItem::FillUnderBorder, shift, true,
                                          QSize(8, 8), 2)
                                : renderWith(chart, all & ~ChartLineSeriesItem::FillUnderBorder, 2, true);
    const QImage under = clipped ? renderShifted(chart, all, shift, true, QSize(8, 8), 2)
                                 : renderWith(chart, all, 2, true);
    int differing = 0;
    const int largest = largestDifference(fill, under, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartCartesian::crowdedSplineColumnWalkKeepsPicture_data()
{
    // 0: a spline, 1: a spline area with its border, 2: a spline area without one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<qreal>("ratio");
    // Values from -60 up: the area's base (0) runs through the curve.
    QTest::addColumn<bool>("negative");
    QTest::newRow("plain") << 0 << false << false << false << 2 << qreal(1) << false;
    QTest::newRow("repeating values") << 0 << false << true << false << 2 << qreal(1) << false;
    QTest::newRow("scrambled") << 0 << false << false << true << 2 << qreal(1) << false;
    QTest::newRow("rotated, repeating") << 0 << true << true << false << 1 << qreal(1) << false;
    QTest::newRow("thick, scrambled, repeating") << 0 << false << true << true << 5 << qreal(1) << false;
    QTest::newRow("ratio 2") << 0 << false << false << false << 2 << qreal(2) << false;
    QTest::newRow("rotated, scrambled, ratio 2") << 0 << true << false << true << 2 << qreal(2) << false;
    QTest::newRow("area") << 1 << false << false << false << 1 << qreal(1) << false;
    QTest::newRow("area, repeating") << 1 << false << true << false << 1 << qreal(1) << false;
    QTest::newRow("area, scrambled, negative") << 1 << false << false << true << 1 << qreal(1) << true;
    QTest::newRow("area, rotated, repeating, thick") << 1 << true << true << false << 3 << qreal(1) << false;
    QTest::newRow("area without border, negative") << 2 << false << true << false << 1 << qreal(1) << true;
    QTest::newRow("area, ratio 2") << 1 << false << false << false << 1 << qreal(2) << false;
    QTest::newRow("area, rotated, scrambled, negative, ratio 2") << 1 << true << true << true << 2 << qreal(2) << true;
}

void tst_ChartCartesian::crowdedSplineColumnWalkKeepsPicture()
{
    QFETCH(int, kind);
    QFETCH(bool, rotated);
    QFETCH(bool, repeating);
    QFETCH(bool, scrambled);
    QFETCH(int, thickness);
    QFETCH(qreal, ratio);
    QFETCH(bool, negative);
    // A crowded spline read column by column from the table is the one followed point by point, pixel for pixel:
    // gaps alone and in pairs, at a column's start, inside it and at its end, break it in the same places. An
    // area's runs of one, two and three points between gaps, and its sparse stretch, are drawn as before too.
    FastPathGuard guard;
    struct Restore
    {
        ~Restore() { ChartAreaSeriesItem::setColumnWalkEnabled(true); }
    } restore;
    Chart chart;
    chart.resize(600, 300);
    ChartPointSeries *series = nullptr;
    const QColor color(30, 90, 200);
    if (kind == 0) {
        auto *spline = new ChartSplineSeries2D;
        spline->setThickness(thickness);
        series = spline;
    } else {
        auto *area = new ChartSplineAreaSeries2D;
        area->border()->setColor(color.darker(150));
        area->border()->setThickness(thickness);
        area->border()->setVisible(kind == 1);
        series = area;
    }
    series->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setColor(color);
    const int count = 30000;
    for (int i = 0; i < count; ++i) {
        const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
        double v = repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 12.0 / count) + (x % 5);
        if (negative)
            v -= 60;
        bool gap = x % 1700 == 850 || x % 3100 == 1 || x % 3100 == 2 || x % 4100 == 4099;
        // Between gaps: a point alone (9003), two (9006, 9007) and three (9010 to 9012).
        if (kind > 0 && x >= 9000 && x < 9015)
            gap = x != 9003 && x != 9006 && x != 9007 && (x < 9010 || x > 9012);
        // A run of a point every few pixels, between gaps: it does not crowd its columns.
        if (kind > 0 && x > 20000 && x < 22000) {
            gap = x == 20001 || x == 21999;
            if (!gap && x != 20500 && x != 20800 && x != 21100 && x != 21400)
                continue;
        }
        series->addXY(x, gap ? qQNaN() : v);
    }
    chart.appendSeries(series);
    if (auto *view = qobject_cast<ChartView2D *>(chart.views().first()))
        view->setRotated(rotated);
    const int all = ChartLineSeriesItem::AllFastPaths;
    ChartAreaSeriesItem::setColumnWalkEnabled(false);
    const QImage every = renderWith(chart, all, ratio, ratio != 1);
    ChartAreaSeriesItem::setColumnWalkEnabled(true);
    const QImage walked = renderWith(chart, all, ratio, ratio != 1);
    // The crowded way is taken: its picture is not the painter's own curve.
    const QImage bare = renderWith(chart, all & ~ChartLineSeriesItem::CrowdedSplines, ratio, ratio != 1);
    QVERIFY(largestDifference(every, bare) > 0);
    QCOMPARE(largestDifference(every, walked), 0);
}

void tst_ChartCartesian::crowdedCurveFollowsPieceByPiece_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("startMoved");
    QTest::newRow("plain") << false << 1 << false << false;
    QTest::newRow("repeating, start moved") << false << 1 << true << true;
    QTest::newRow("rotated") << true << 1 << false << true;
    QTest::newRow("scale 2, repeating") << false << 2 << true << false;
    QTest::newRow("rotated, scale 3") << true << 3 << false << false;
}

void tst_ChartCartesian::crowdedCurveFollowsPieceByPiece()
{
    QFETCH(bool, rotated);
    QFETCH(int, scale);
    QFETCH(bool, repeating);
    QFETCH(bool, startMoved);
    // A whole curve followed at once keeps the ends its cubics give one by one: dozens of points on each whole
    // pixel along the axis, some between pixels, the values repeating (the curve overshooting them) or drifting.
    QList<QPointF> points;
    for (int i = 0; i < 6000; ++i) {
        const double along = i % 97 == 13 ? i / 40.0 : std::floor(i / 40.0);
        const double across = repeating ? 10.0 * (i % 7) : 50 + 30 * std::sin(i * 0.01) + (i % 5) * 0.7;
        points << (rotated ? QPointF(across, along) : QPointF(along, across));
    }
    QList<QPointF> followed;
    ChartCrowdedCurve whole(rotated, scale);
    QVERIFY(whole.follow(points, startMoved, &followed));
    QList<QPointF> expected;
    ChartCrowdedCurve pieces(rotated, scale);
    pieces.begin(&expected, startMoved ? points.first() + QPointF(0.5, 0.5) : points.first());
    const qsizetype n = points.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF p = points.at(i), next = points.at(i + 1);
        const QPointF before = points.at(qMax<qsizetype>(0, i - 1)), after = points.at(qMin(n - 1, i + 2));
        QVERIFY(pieces.cubicTo(p + (next - before) / 6.0, next - (after - p) / 6.0, next));
    }
    pieces.finish();
    // Far fewer ends than points, and the same ones.
    QVERIFY(followed.size() < n / 2);
    QCOMPARE(followed, expected);
}

void tst_ChartCartesian::crowdedColumnKeepsEveryTurn_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<int>("scale");
    // 0: few values over and over (the same cubics met again), 1: a sawtooth drifting outwards (new extremes all
    // the time), 2: scattered whole rows, 3: a flat run with lone spikes either way, 4: fractional rows, 5: four
    // values in no order (the same ends between other neighbours, overshooting by other amounts).
    QTest::newRow("repeating") << 0 << false << 1;
    QTest::newRow("drifting sawtooth") << 1 << false << 1;
    QTest::newRow("scattered, rotated") << 2 << true << 1;
    QTest::newRow("spikes, scale 2") << 3 << false << 2;
    QTest::newRow("fractional, rotated, scale 2") << 4 << true << 2;
    QTest::newRow("few values, scattered") << 5 << false << 1;
}

void tst_ChartCartesian::crowdedColumnKeepsEveryTurn()
{
    QFETCH(int, pattern);
    QFETCH(bool, rotated);
    QFETCH(int, scale);
    // The pieces of one column, whatever is passed over without looking at their turns, keep the first, lowest,
    // highest and last of all their turns and ends, as every piece followed through its turns gives them.
    std::vector<double> rows;
    quint32 seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        double r = 0;
        switch (pattern) {
        case 0:
            r = 300 + 40.0 * (i % 7);
            break;
        case 1:
            r = std::floor(400 + i * (i % 2 ? 0.05 : -0.05)) + 9.0 * (i % 5);
            break;
        case 2:
            r = double(seed >> 23);
            break;
        case 3:
            r = i % 211 == 17 ? 100 : i % 307 == 5 ? 700 : 400 + (i % 3);
            break;
        case 4:
            r = 400 + 80 * std::sin(i * 0.05) + (seed >> 20) / 4096.0;
            break;
        default:
            r = 300 + 100.0 * (seed >> 30);
            break;
        }
        rows.push_back(r);
    }
    const double along = 57;
    auto pixel = [&](double a) { return rotated ? QPointF(a, along) : QPointF(along, a); };
    auto acrossOf = [&](const QPointF &p) { return rotated ? p.x() : p.y(); };
    const int pieces = int(rows.size()) - 3;

    // Every turn and end in order, then first, the first lowest and first highest in the order met, and last.
    std::vector<double> met {rows[1]};
    for (int k = 0; k < pieces; ++k) {
        const double a0 = rows[k + 1], a1 = rows[k + 1] + (rows[k + 2] - rows[k]) / 6.0;
        const double a2 = rows[k + 2] - (rows[k + 3] - rows[k + 1]) / 6.0, a3 = rows[k + 2];
        // The derivative's roots, worked out here on their own.
        const double qa = a3 - 3 * a2 + 3 * a1 - a0, qb = 2 * (a0 - 2 * a1 + a2), qc = a1 - a0;
        std::vector<double> turns;
        if (std::fabs(qa) < 1e-12) {
            if (qb != 0)
                turns.push_back(-qc / qb);
        } else if (qb * qb - 4 * qa * qc >= 0) {
            const double d = std::sqrt(qb * qb - 4 * qa * qc);
            turns.push_back((-qb - d) / (2 * qa));
            turns.push_back((-qb + d) / (2 * qa));
            std::sort(turns.begin(), turns.end());
        }
        for (double t : turns) {
            if (t > 0 && t < 1) {
                const double u = 1 - t;
                met.push_back(u * u * u * a0 + 3 * u * u * t * a1 + 3 * u * t * t * a2 + t * t * t * a3);
            }
        }
        met.push_back(a3);
    }
    const size_t low = size_t(std::min_element(met.begin(), met.end()) - met.begin());
    const size_t high = size_t(std::max_element(met.begin(), met.end()) - met.begin());
    std::vector<size_t> order {0, qMin(low, high), qMax(low, high), met.size() - 1};
    order.erase(std::unique(order.begin(), order.end()), order.end());

    QList<QPointF> kept;
    ChartCrowdedCurve curve(rotated, scale);
    curve.begin(&kept, pixel(rows[1]));
    QVERIFY(curve.alongColumn(along, rows.data(), pieces));
    curve.finish();
    QCOMPARE(kept.size(), qsizetype(order.size()));
    for (qsizetype k = 0; k < kept.size(); ++k) {
        QCOMPARE(rotated ? kept.at(k).y() : kept.at(k).x(), along);
        QVERIFY2(std::fabs(acrossOf(kept.at(k)) - met[order[size_t(k)]]) < 1e-9,
                qPrintable(QStringLiteral("end %1: %2, not %3")
                                   .arg(k)
                                   .arg(acrossOf(kept.at(k)))
                                   .arg(met[order[size_t(k)]])));
    }
    // The same pieces handed one by one keep the same.
    QList<QPointF> byPiece;
    ChartCrowdedCurve one(rotated, scale);
    one.begin(&byPiece, pixel(rows[1]));
    for (int k = 0; k < pieces; ++k) {
        const double a1 = rows[k + 1] + (rows[k + 2] - rows[k]) / 6.0,
                     a2 = rows[k + 2] - (rows[k + 3] - rows[k + 1]) / 6.0;
        if (!one.withinColumn(along, a1, a2, pixel(rows[k + 2])))
            QVERIFY(one.cubicTo(pixel(a1), pixel(a2), pixel(rows[k + 2])));
    }
    one.finish();
    QCOMPARE(byPiece, kept);
}

void tst_ChartCartesian::stepColumnReductionKeepsPicture_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<bool>("markers");
    // Of the painter: under a whole scale the painter draws zero-length pieces wider than the line, each of which
    // must still be drawn; a fractional scale or a translucent pen must fall back to every step.
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("alpha");
    QTest::newRow("plain") << false << false << false << false << false << 1.0 << 255;
    QTest::newRow("inverted") << true << false << false << false << false << 1.0 << 255;
    QTest::newRow("rotated") << false << true << false << false << true << 1.0 << 255;
    QTest::newRow("rotated, inverted") << true << true << false << false << false << 1.0 << 255;
    QTest::newRow("repeating values") << false << false << true << false << false << 1.0 << 255;
    QTest::newRow("scrambled, repeating, inverted") << true << false << true << true << true << 1.0 << 255;
    QTest::newRow("scale 2") << false << false << false << false << false << 2.0 << 255;
    QTest::newRow("scale 2, inverted, repeating") << true << false << true << false << false << 2.0 << 255;
    QTest::newRow("scale 2, rotated, inverted") << true << true << false << false << false << 2.0 << 255;
    QTest::newRow("scale 1.5") << false << false << false << false << false << 1.5 << 255;
    QTest::newRow("translucent pen") << true << false << false << false << false << 1.0 << 128;
}

void tst_ChartCartesian::stepColumnReductionKeepsPicture()
{
    QFETCH(bool, inverted);
    QFETCH(bool, rotated);
    QFETCH(bool, repeating);
    QFETCH(bool, scrambled);
    QFETCH(bool, markers);
    QFETCH(qreal, scale);
    QFETCH(int, alpha);
    // Far more steps than pixel columns: a crowded column drawn from its first, lowest, highest and last point
    // must cover the same pixels as every step through it, NaN gaps and all.
    FastPathGuard guard;
    Chart chart;
    chart.resize(600, 300);
    auto *series = new ChartStepLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    series->setInvertedStep(inverted);
    QColor color(30, 90, 200);
    color.setAlpha(alpha);
    series->setColor(color);
    const int count = 30000;
    for (int i = 0; i < count; ++i) {
        const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
        const double v = repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 0.002) + (x % 5);
        series->addXY(x, x % 1200 == 0 ? qQNaN() : v);
    }
    chart.appendSeries(series);
    qobject_cast<ChartView2D *>(series->view())->setRotated(rotated);
    auto render = [&](int fastPaths) { return renderWith(chart, fastPaths, scale); };
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage every = render(all & ~ChartLineSeriesItem::ReduceColumns);
    const QImage reduced = render(all);
    const QString difference = pictureDifference(every, reduced);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Without any short cut the steps are the ones the points give (markers copied from images may differ).
    if (!markers)
        QCOMPARE(largestDifference(render(0), reduced), 0);
}

void tst_ChartCartesian::stepMergedDotsKeepPicture_data()
{
    // 0 repeating values, 1 arguments added out of order, 2 shuffled arguments, 3 a slow wave.
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("gaps"); // NaN values now and then
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("deviceRatio"); // the scale as the image's ratio, else the painter's
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("cut"); // a fixed value range the columns reach past
    QTest::addColumn<bool>("markers");
    QTest::newRow("repeating, ratio 2") << 0 << false << false << false << 2.0 << true << false << 2 << false << false;
    QTest::newRow("unsorted, ratio 2, gaps")
            << 1 << true << false << false << 2.0 << true << false << 2 << false << false;
    QTest::newRow("shuffled, ratio 2, inverted")
            << 2 << false << true << false << 2.0 << true << false << 2 << false << false;
    QTest::newRow("wave, ratio 2, gaps, markers")
            << 3 << true << false << false << 2.0 << true << false << 2 << false << true;
    QTest::newRow("unsorted, painter scale 2, rotated")
            << 1 << false << false << true << 2.0 << false << false << 2 << false << false;
    QTest::newRow("shuffled, ratio 2, rotated, inverted, gaps")
            << 2 << true << true << true << 2.0 << true << false << 2 << false << false;
    QTest::newRow("unsorted, ratio 2, antialiased")
            << 1 << false << false << false << 2.0 << true << true << 2 << false << false;
    QTest::newRow("unsorted, ratio 2, cut")
            << 1 << true << false << false << 2.0 << true << false << 2 << true << false;
    QTest::newRow("repeating, ratio 2, cut, inverted")
            << 0 << false << true << false << 2.0 << true << false << 2 << true << false;
    QTest::newRow("unsorted, ratio 2, thickness 4")
            << 1 << false << false << false << 2.0 << true << false << 4 << false << false;
    QTest::newRow("unsorted, ratio 4") << 1 << false << false << false << 4.0 << true << false << 2 << false << false;
    // Not a power of two: drawn piece by piece as before.
    QTest::newRow("unsorted, ratio 3") << 1 << true << false << false << 3.0 << true << false << 2 << false << false;
}

void tst_ChartCartesian::stepMergedDotsKeepPicture()
{
    QFETCH(int, shape);
    QFETCH(bool, gaps);
    QFETCH(bool, inverted);
    QFETCH(bool, rotated);
    QFETCH(qreal, scale);
    QFETCH(bool, deviceRatio);
    QFETCH(bool, antialiased);
    QFETCH(int, thickness);
    QFETCH(bool, cut);
    QFETCH(bool, markers);
    // Scaled, nearly every point of a crowded column leaves a zero-length piece wider than the line; those on
    // neighbouring rows are filled as one box. Each picture must be the one every step through every point draws,
    // on a chart made fresh, also after an edit of the values.
    FastPathGuard guard;
    const int count = 40000;
    auto valueAt = [&](int i) {
        const int x = shape == 1 ? int((qint64(i) * 7919) % count) : shape == 2 ? int((qint64(i) * 104729) % count) : i;
        if (gaps && x % 1500 == 700)
            return qQNaN();
        if (shape == 0)
            return 10.0 * (x % 7);
        if (shape == 3)
            return 50 + 40 * std::sin(x * 0.0005);
        return 50 + 40 * std::sin(x * 0.002) + (x % 7);
    };
    auto argumentAt = [&](int i) {
        return shape == 1    ? double((qint64(i) * 7919) % count)
                : shape == 2 ? double((qint64(i) * 104729) % count)
                             : double(i);
    };
    // The edit: a spike in a crowded column, a gap opened, a value moved to where another column's rows lie.
    auto edit = [](ChartStepLineSeries2D *series) {
        series->at(12000)->setValueY(400);
        series->at(20000)->setValueY(qQNaN());
        series->at(28001)->setValueY(-35);
    };
    auto made = [&](Chart &chart, bool edited) {
        chart.resize(500, 260);
        auto *series = new ChartStepLineSeries2D;
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setMarkerVisible(markers);
        series->setInvertedStep(inverted);
        series->setThickness(thickness);
        series->setColor(QColor(30, 90, 200));
        series->reserve(count);
        for (int i = 0; i < count; ++i)
            series->addXY(argumentAt(i), valueAt(i));
        if (edited)
            edit(series);
        chart.appendSeries(series);
        auto *view = qobject_cast<ChartView2D *>(series->view());
        view->setRotated(rotated);
        if (cut) {
            ChartAxis *axis = view->axisY();
            axis->setAutoRange(false);
            axis->setViewAutoRange(false);
            axis->setFixedRange(20, 70);
            axis->setFixedViewRange(20, 70);
        }
        return series;
    };
    auto render = [&](Chart &chart, int fastPaths) {
        ChartLineSeriesItem::setFastPaths(fastPaths);
        QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        if (deviceRatio)
            image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        if (!deviceRatio)
            painter.scale(scale, scale);
        chart.render(&painter);
        return image;
    };
    const int all = ChartLineSeriesItem::AllFastPaths;
    Chart chart;
    ChartStepLineSeries2D *series = made(chart, false);
    for (bool edited : {false, true}) {
        if (edited) {
            edit(series);
            chart.updateView();
        }
        const QImage merged = render(chart, all);
        Chart fresh;
        made(fresh, edited);
        const QImage every = render(fresh, all & ~ChartLineSeriesItem::ReduceColumns);
        const QString difference = pictureDifference(every, merged);
        QVERIFY2(difference.isEmpty(), qPrintable((edited ? QStringLiteral("edited: ") : QString()) + difference));
        // And the same as each dot drawn by itself.
        QCOMPARE(largestDifference(render(fresh, all & ~ChartLineSeriesItem::MergeDots), merged), 0);
    }
}

void tst_ChartCartesian::columnRowsMatchValueMap_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::newRow("upright") << true << false << 0.0 << 100.0;
    QTest::newRow("upright, reversed") << true << true << -40.0 << 0.37;
    QTest::newRow("across") << false << false << 1e6 << 3.0;
    QTest::newRow("across, reversed") << false << true << 0.0 << 1e-3;
}

void tst_ChartCartesian::columnRowsMatchValueMap()
{
    QFETCH(bool, vertical);
    QFETCH(bool, reversed);
    QFETCH(double, start);
    QFETCH(double, span);
    // A column's rows mapped in one sweep must be the rows the value axis's own map gives, one by one: inside
    // the plot, far beyond it on either side (places below zero), at half pixels and past a million pixels.
    Chart2DPixelMaps maps;
    ChartAxisPixelMap &y = maps.y;
    y.usable = true;
    y.vertical = vertical;
    y.reversed = reversed;
    y.start = start;
    y.span = span;
    y.bounds = QRect(40, 25, 700, 400);
    const double length = vertical ? 400 : 700;
    std::vector<double> values;
    // Each pixel's value and those a quarter, a half and three quarters on, from far before the plot to far past.
    for (double place = -2.5 * length; place <= 3.5 * length; place += 0.25)
        values.push_back(start + span * place / length);
    for (double far : {-1e6, -2e6, 5e6, 1e9})
        values.push_back(start + span * far / length);
    values.push_back(qQNaN());
    // An odd count, so the sweep's last value is taken alone.
    if (values.size() % 2 == 0)
        values.push_back(start + span * 0.3);
    const ChartColumnRows table(nullptr, values.data(), int(values.size()), maps);
    std::vector<double> rows(values.size());
    table.rowsOf(values.data(), int(values.size()), rows.data());
    int wrong = 0;
    QString first;
    for (size_t k = 0; k < values.size(); ++k) {
        const double expected = y(values[k]);
        if (rows[k] == expected || (std::isnan(rows[k]) && std::isnan(expected)))
            continue;
        if (wrong++ == 0)
            first = QStringLiteral("value %1: row %2, the map gives %3")
                            .arg(values[k], 0, 'g', 17)
                            .arg(rows[k])
                            .arg(expected);
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 rows differ; first %2").arg(wrong).arg(first)));
}

void tst_ChartCartesian::editsAfterPaintShow_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("markers");
    QTest::addColumn<bool>("scrambled"); // arguments added out of order
    // 0 a value raised in place, 1 an argument moved out of order, 2 points appended, 3 a point removed,
    // 4 a point given its own colour, 5 a value made NaN, 6 the largest value lowered, 7 the least raised.
    const char *names[] = {"value raised", "argument out of order", "appended", "removed", "own colour", "NaN value",
            "largest lowered", "least raised"};
    for (int edit = 0; edit < 8; ++edit) {
        QTest::newRow(qPrintable(QString::fromLatin1(names[edit]) + QStringLiteral(", line"))) << edit << false << false;
        QTest::newRow(qPrintable(QString::fromLatin1(names[edit]) + QStringLiteral(", markers"))) << edit << true << false;
    }
    // Values edited where the arguments keep an order of their own: the order stands, the values follow.
    for (int edit : {0, 5, 6, 7})
        QTest::newRow(qPrintable(QString::fromLatin1(names[edit]) + QStringLiteral(", scrambled"))) << edit << false << true;
}

void tst_ChartCartesian::editsAfterPaintShow()
{
    QFETCH(int, edit);
    QFETCH(bool, markers);
    QFETCH(bool, scrambled);
    // What a chart keeps of its points between updates follows every change made after a paint: the picture is
    // the one of a fresh chart of the changed points.
    auto fill = [markers, scrambled](ChartLineSeries2D *series, int count) {
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setMarkerVisible(markers);
        for (int k = 0; k < count; ++k) {
            const int i = scrambled ? int((qint64(k) * 7919) % count) : k;
            series->addXY(i, 50 + 40 * std::sin(i * 0.002) + (i % 5));
        }
    };
    // The place of the largest (or least) value: the range's end moves inward when it is edited.
    auto extreme = [](ChartLineSeries2D *series, bool largest) {
        int at = 0;
        for (int i = 1; i < series->count(); ++i) {
            const double v = series->at(i)->valueY(), best = series->at(at)->valueY();
            if (largest ? v > best : v < best)
                at = i;
        }
        return at;
    };
    auto change = [edit, &extreme](ChartLineSeries2D *series) {
        switch (edit) {
        case 6: series->at(extreme(series, true))->setValueY(20); break;
        case 7: series->at(extreme(series, false))->setValueY(80); break;
        case 0: series->at(3000)->setValueY(400); break;
        case 1: series->at(100)->setValueX(9000); break;
        case 2:
            for (int i = 0; i < 2000; ++i)
                series->addXY(6000 + i, -100 + i * 0.1);
            break;
        case 3: series->remove(0); break;
        case 4: series->at(2500)->setColor(Qt::red); break;
        default: series->at(4000)->setValueY(qQNaN()); break;
        }
    };
    auto render = [](Chart &chart) {
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        return image;
    };
    Chart edited;
    edited.resize(600, 350);
    auto *series = new ChartLineSeries2D;
    fill(series, 6000);
    edited.appendSeries(series);
    (void)render(edited);
    change(series);
    edited.updateView();
    const QImage after = render(edited);

    Chart fresh;
    fresh.resize(600, 350);
    auto *same = new ChartLineSeries2D;
    fill(same, 6000);
    change(same);
    fresh.appendSeries(same);
    const QImage expected = render(fresh);
    const QString difference = pictureDifference(expected, after);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    auto *axisY = qobject_cast<ChartView2D *>(series->view())->axisY();
    if (edit == 0)
        QVERIFY(axisY->range()->max >= 400);
    if (edit == 2)
        QVERIFY(axisY->range()->min <= -100);
}

void tst_ChartCartesian::markerImagesKeepPicture_data()
{
    QTest::addColumn<int>("size"); // 0: the series' own
    QTest::addColumn<bool>("points"); // a point series: markers only
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("deviceRatio"); // the scale as the image's ratio, else the painter's
    QTest::newRow("line") << 0 << false << 1.0 << false;
    QTest::newRow("points") << 0 << true << 1.0 << false;
    // Polygons reach further out than half their size: large ones must fit their image whole.
    QTest::newRow("line, large") << 30 << false << 1.0 << false;
    QTest::newRow("points, large") << 30 << true << 1.0 << false;
    // On a screen of ratio 2 the copies are blended on device pixels.
    QTest::newRow("line, ratio 2") << 0 << false << 2.0 << true;
    QTest::newRow("points, ratio 2") << 0 << true << 2.0 << true;
    QTest::newRow("points, large, ratio 2") << 30 << true << 2.0 << true;
    QTest::newRow("points, painter scaled 2") << 0 << true << 2.0 << false;
    QTest::newRow("points, painter scaled 3") << 0 << true << 3.0 << false;
}

void tst_ChartCartesian::markerImagesKeepPicture()
{
    QFETCH(int, size);
    QFETCH(bool, points);
    QFETCH(qreal, scale);
    QFETCH(bool, deviceRatio);
    FastPathGuard guard;
    for (int type : {int(ChartMarker::MarkerCircle), int(ChartMarker::MarkerSquare), int(ChartMarker::MarkerStar),
                 int(ChartMarker::MarkerDiamond), int(ChartMarker::MarkerTriangle), int(ChartMarker::MarkerHexagon)}) {
        Chart chart;
        chart.resize(500, 350);
        ChartPointSeries *series = points ? new ChartPointSeries : new ChartLineSeries2D;
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setMarkerType(type);
        if (size > 0)
            series->setMarkerSize(size);
        // Large markers stand apart: each blend of overlapping rims would round once more.
        const int count = size > 0 ? 8 : 60;
        for (int i = 0; i < count; ++i)
            series->addXY(i, 50 + 30 * std::sin(i * 0.3));
        series->at(5)->setColor(Qt::red); // a point of its own colour gets its own image
        chart.appendSeries(series);
        const int all = ChartLineSeriesItem::AllFastPaths;
        const QImage drawn = renderWith(chart, all & ~ChartLineSeriesItem::MarkerImages, scale, deviceRatio);
        const QImage copied = renderWith(chart, all, scale, deviceRatio);
        int differing = 0;
        const int largest = largestDifference(drawn, copied, &differing);
        // Blending a finished marker rounds its edge pixels once more: a step or two of 255, no more; a few more
        // in the sharp inner corners of a large star. A marker cut by its image differs by far more.
        QVERIFY2(largest <= (size > 0 ? 8 : 2), qPrintable(QStringLiteral("type %1: %2 pixels differ, by up to %3")
                                                  .arg(type).arg(differing).arg(largest)));
        if (size > 0)
            continue; // the neighbours' markers cover the red one's centre
        const QPointF red = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0))
                                    ->pixelOf(5, series->at(5)->valueY());
        QCOMPARE(copied.pixelColor((red * scale).toPoint()).red() > 200, true);
    }
}

void tst_ChartCartesian::coveredMarkersKeepPicture_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("nanArgument");
    QTest::addColumn<bool>("ownColour");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<bool>("points"); // a point series: markers only, in the order they were added
    QTest::addColumn<int>("count"); // below 0: the values of a sixth of the points in the middle are no numbers
    QTest::addColumn<QSize>("size");
    // Crowded past the band's own cover: the last column and the one before a run of breaks have no markers beside
    // them after their own, so nothing hides how their pixels' copies were blended.
    QTest::newRow("crowded") << false << false << false << false << false << false << 30000 << QSize(420, 300);
    QTest::newRow("crowded, rotated") << true << false << false << false << false << false << 30000 << QSize(420, 300);
    QTest::newRow("crowded, breaks") << false << false << false << false << false << false << -30000 << QSize(420, 300);
    QTest::newRow("plain") << false << false << false << true << false << false << 20000 << QSize(500, 350);
    QTest::newRow("rotated") << true << false << false << true << false << false << 20000 << QSize(500, 350);
    QTest::newRow("reversed") << false << true << false << true << false << false << 20000 << QSize(500, 350);
    // An argument that is no number leaves the points unordered: the whole plot is searched for covered markers.
    QTest::newRow("unordered") << false << false << true << true << false << false << 20000 << QSize(500, 350);
    // Every marker of the series' colours: the pixels are counted column by column straight from the table.
    QTest::newRow("one colour") << false << false << false << false << false << false << 20000 << QSize(500, 350);
    QTest::newRow("one colour, rotated") << true << false << false << false << false << false << 20000
                                         << QSize(500, 350);
    QTest::newRow("one colour, reversed")
            << false << true << false << false << false << false << 20000 << QSize(500, 350);
    // Arguments added out of order, all finite: counted column by column in the order the table keeps.
    QTest::newRow("one colour, scrambled")
            << false << false << false << false << true << false << 20000 << QSize(500, 350);
    // A point series added in order is walked as a line's markers are; out of order, markers stay in their turn.
    QTest::newRow("points") << false << false << false << true << false << true << 20000 << QSize(500, 350);
    QTest::newRow("points, rotated") << true << false << false << false << false << true << 20000 << QSize(500, 350);
    QTest::newRow("points, scrambled") << false << false << false << false << true << true << 20000 << QSize(500, 350);
    QTest::newRow("points, unordered") << false << false << true << true << false << true << 20000 << QSize(500, 350);
}

void tst_ChartCartesian::coveredMarkersKeepPicture()
{
    QFETCH(bool, rotated);
    QFETCH(bool, reversed);
    QFETCH(bool, nanArgument);
    QFETCH(bool, ownColour);
    QFETCH(bool, scrambled);
    QFETCH(bool, points);
    QFETCH(int, count);
    QFETCH(QSize, size);
    // Far more markers than pixel columns: the markers copied to one pixel are drawn together, in the last one's turn.
    FastPathGuard guard;
    Chart chart;
    chart.resize(size);
    const bool breaks = count < 0;
    count = qAbs(count);
    auto value = [breaks, count](int x) {
        return breaks && x > count / 2 && x < count * 2 / 3 ? qQNaN() : 50 + 40 * std::sin(x * 0.001) + (x % 7);
    };
    ChartPointSeries *series = points ? largeSeries<ChartPointSeries>(chart, count, scrambled, value)
                                      : static_cast<ChartPointSeries *>(largeLine(chart, count, scrambled, value));
    if (nanArgument)
        series->addXY(qQNaN(), 50);
    if (ownColour)
        series->at(7000)->setColor(Qt::red); // its own colour, drawn in its turn among the others
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(rotated);
    view->axisX()->setReversed(reversed);
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage every = renderWith(chart, all & ~ChartLineSeriesItem::SkipCoveredMarkers);
    const QImage skipped = renderWith(chart, all);
    // The same pixels are covered; inside a marker the last one drawn decides either way, and a marker's own rim
    // is blended as often as before. Only where the rims of two neighbours overlap does the order of blending
    // change: by a(1 - a) <= 1/4 of the colour step for a rim pixel of coverage a.
    const int largest = largestStepOverSameCover(every, skipped);
    QVERIFY2(largest >= 0 && largest <= 64, qPrintable(QString::number(largest)));
    const QPointF red = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0))
                                ->pixelOf(7000, series->at(7000)->valueY());
    // Turned, the line climbs through 350 rows instead of 500 columns: the red centre lies under the rims of the
    // markers after it, where the bound above applies.
    if (!rotated && ownColour)
        QCOMPARE(skipped.pixelColor(red.toPoint()), every.pixelColor(red.toPoint()));
}

void tst_ChartCartesian::hiddenMarkersKeepPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size"); // 0: the series' own
    QTest::addColumn<int>("alpha"); // of the series' colour
    QTest::addColumn<bool>("border");
    QTest::addColumn<qreal>("ratio"); // of the image drawn on
    QTest::addColumn<QPoint>("shift"); // of the painter
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<bool>("rotated");
    const int circle = ChartMarker::MarkerCircle;
    QTest::newRow("circle") << circle << 0 << 255 << true << 1.0 << QPoint() << false << false;
    QTest::newRow("circle, small") << circle << 3 << 255 << true << 1.0 << QPoint() << false << false;
    QTest::newRow("circle, no border") << circle << 0 << 255 << false << 1.0 << QPoint() << false << false;
    QTest::newRow("square, large") << int(ChartMarker::MarkerSquare) << 30 << 255 << true << 1.0 << QPoint() << false
                                   << false;
    QTest::newRow("star") << int(ChartMarker::MarkerStar) << 12 << 255 << true << 1.0 << QPoint() << false << false;
    QTest::newRow("triangle") << int(ChartMarker::MarkerTriangle) << 0 << 255 << true << 1.0 << QPoint() << false
                              << false;
    // Nothing is opaque: every marker shows through the later ones.
    QTest::newRow("translucent") << circle << 0 << 120 << true << 1.0 << QPoint() << false << false;
    QTest::newRow("ratio 2") << circle << 0 << 255 << true << 2.0 << QPoint() << false << false;
    QTest::newRow("shifted past the edge") << circle << 0 << 255 << true << 1.0 << QPoint(-37, -21) << false << false;
    QTest::newRow("shifted, clipped") << circle << 0 << 255 << true << 1.0 << QPoint(13, 7) << true << false;
    QTest::newRow("rotated") << circle << 0 << 255 << true << 1.0 << QPoint() << false << true;
}

void tst_ChartCartesian::hiddenMarkersKeepPicture()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, alpha);
    QFETCH(bool, border);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, shift);
    QFETCH(bool, clipped);
    QFETCH(bool, rotated);
    // Markers in the order they were added, far more than pixel columns: those that later ones cover wholly with
    // opaque pixels are left out, and nothing else may change.
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 300);
    auto *series = largeSeries<ChartPointSeries>(
            chart, 30000, true, [](int x) { return 50 + 40 * std::sin(x * 0.001) + (x % 7); });
    series->setMarkerType(type);
    if (size > 0)
        series->setMarkerSize(size);
    series->setMarkerBorderVisible(border);
    if (alpha < 255)
        series->setColor(QColor(40, 110, 200, alpha));
    qobject_cast<ChartView2D *>(series->view())->setRotated(rotated);
    auto render = [&](int fastPaths) { return renderShifted(chart, fastPaths, shift, clipped, QSize(20, 20), ratio); };
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage every = render(all & ~ChartLineSeriesItem::SkipCoveredMarkers);
    const QImage skipped = render(all);
    const QString difference = pictureDifference(every, skipped);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartCartesian::giantMarkersKeepPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("alpha"); // of the series' colour
    QTest::addColumn<int>("lastAlpha"); // of the last point's own colour; 0 for none
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<QSize>("chartSize");
    const int circle = ChartMarker::MarkerCircle, square = ChartMarker::MarkerSquare;
    const QSize small(420, 300), large(1000, 700);
    QTest::newRow("circle") << circle << 100000 << 255 << 0 << false << 1.0 << QPoint() << false << small;
    QTest::newRow("circle, INT_MAX") << circle << INT_MAX << 255 << 0 << false << 1.0 << QPoint() << false << small;
    // Just too large to be copied, and as wide as the plot: those near the middle cover it, those near its
    // ends do not reach the far corners.
    QTest::newRow("circle, covering from the middle")
            << circle << 1400 << 255 << 0 << false << 1.0 << QPoint() << false << large;
    QTest::newRow("square, covering from the middle")
            << square << 1250 << 255 << 0 << false << 1.0 << QPoint() << false << large;
    QTest::newRow("square") << square << 1000000000 << 255 << 0 << false << 1.0 << QPoint() << false << small;
    QTest::newRow("star") << int(ChartMarker::MarkerStar) << 100000 << 255 << 0 << false << 1.0 << QPoint() << false
                          << small;
    // Nothing covers: every marker shows through the later ones.
    QTest::newRow("translucent") << circle << 100000 << 120 << 0 << false << 1.0 << QPoint() << false << small;
    // The last one lets the one before show through, which covers the rest.
    QTest::newRow("last translucent") << circle << 100000 << 255 << 90 << false << 1.0 << QPoint() << false << small;
    QTest::newRow("shadow") << circle << 100000 << 255 << 0 << true << 1.0 << QPoint() << false << small;
    QTest::newRow("ratio 2") << circle << 100000 << 255 << 0 << false << 2.0 << QPoint() << false << small;
    QTest::newRow("ratio 2, covering from the middle")
            << circle << 1400 << 255 << 0 << false << 2.0 << QPoint() << false << large;
    QTest::newRow("shifted, clipped") << circle << 100000 << 255 << 0 << false << 1.0 << QPoint(13, 7) << true
                                      << small;
    QTest::newRow("shifted past the edge, clipped")
            << circle << 1400 << 255 << 0 << false << 1.0 << QPoint(-300, -200) << true << large;
}

void tst_ChartCartesian::giantMarkersKeepPicture()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, alpha);
    QFETCH(int, lastAlpha);
    QFETCH(bool, shadow);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, shift);
    QFETCH(bool, clipped);
    QFETCH(QSize, chartSize);
    // Markers far larger than the plot, too large to be copied: those before one that covers, opaque, all the
    // painter may change are left out, and not one pixel may change.
    FastPathGuard guard;
    Chart chart;
    chart.resize(chartSize);
    auto *series = largeSeries<ChartPointSeries>(
            chart, 300, false, [](int x) { return 50 + 40 * std::sin(x * 0.05) + (x % 7); });
    series->setMarkerType(type);
    series->setMarkerSize(size);
    series->setColor(QColor(40, 110, 200, alpha));
    series->setShadow(shadow);
    if (lastAlpha > 0)
        series->at(series->count() - 1)->setColor(QColor(220, 60, 30, lastAlpha));
    auto render = [&](int fastPaths) { return renderShifted(chart, fastPaths, shift, clipped, QSize(20, 20), ratio); };
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage every = render(all & ~ChartLineSeriesItem::SkipCoveredMarkers);
    const QImage skipped = render(all);
    const QString difference = pictureDifference(every, skipped);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartCartesian::directBlendKeepsPicture_data()
{
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<bool>("repeating");
    QTest::newRow("plain") << QPoint(0, 0) << false << false;
    QTest::newRow("repeating values") << QPoint(0, 0) << false << true;
    QTest::newRow("shifted") << QPoint(13, 7) << false << false;
    QTest::newRow("shifted past the edge") << QPoint(-40, -25) << false << false;
    QTest::newRow("clipped") << QPoint(5, 3) << true << false;
}

void tst_ChartCartesian::directBlendKeepsPicture()
{
    QFETCH(QPoint, shift);
    QFETCH(bool, clipped);
    QFETCH(bool, repeating);
    // Marker copies blended straight into the image give the pixels the painter gives them, wherever the painter
    // is shifted or clipped.
    FastPathGuard guard;
    Chart chart;
    chart.resize(400, 300);
    largeLine(chart, 20000, false,
            [repeating](int x) { return repeating ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 0.001) + (x % 7); });
    auto render = [&](int fastPaths) { return renderShifted(chart, fastPaths, shift, clipped, QSize(30, 20)); };
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage drawn = render(all & ~ChartLineSeriesItem::BlendDirectly);
    const QImage blended = render(all);
    const QString difference = pictureDifference(drawn, blended);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartCartesian::bisectedHits_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("points"); // a point series, whose points keep the order they were added in
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("reversed") << false << true << false;
    QTest::newRow("rotated") << true << false << false;
    QTest::newRow("points") << false << false << true;
    QTest::newRow("points, rotated") << true << false << true;
}

void tst_ChartCartesian::logarithmicArgumentsKeepShortCutsExact_data()
{
    QTest::addColumn<int>("kind"); // 0 points, 1 step line, 2 line
    QTest::addColumn<bool>("reversed");
    QTest::newRow("points") << 0 << false;
    QTest::newRow("points, reversed") << 0 << true;
    QTest::newRow("step") << 1 << false;
    QTest::newRow("step, reversed") << 1 << true;
    QTest::newRow("line, reversed") << 2 << true;
}

void tst_ChartCartesian::logarithmicArgumentsKeepShortCutsExact()
{
    QFETCH(int, kind);
    QFETCH(bool, reversed);
    FastPathGuard guard;
    Chart chart;
    chart.resize(420, 300);
    ChartPointSeries *series = kind == 0 ? new ChartPointSeries
            : kind == 1                  ? new ChartStepLineSeries2D
                                         : new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    // In order of their arguments, but on a logarithmic axis those below 1e-6 stand where 1 does, and those
    // between them and 1 further out: the pixels go out and come back.
    const QList<double> xs = {-3, -1, 1e-7, 0.2, 0.5, 0.9, 2, 5, 50, 200};
    for (int i = 0; i < xs.size(); ++i)
        series->addXY(xs.at(i), (i * 7) % 11 + 1);
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisX()->setLogarithmic(true);
    view->axisX()->setReversed(reversed);
    const int shortCuts = ChartLineSeriesItem::CullOutside | ChartLineSeriesItem::MapOnce;
    const QImage plain = renderWith(chart, 0);
    const QImage fast = renderWith(chart, shortCuts);
    int differing = 0;
    QCOMPARE(largestDifference(plain, fast, &differing), 0);
    auto hitAt = [&](const QPoint &at, int paths) {
        ChartLineSeriesItem::setFastPaths(paths);
        ChartHitInfo info;
        priv(chart)->rootItem->hitTest(at, &info, 0xFFFFFFFF);
        return info.kind == ChartHitInfo::HitDataPoint ? info.index2 : -1;
    };
    int hits = 0;
    for (int y = 0; y < chart.height(); y += 2) {
        for (int x = 0; x < chart.width(); x += 2) {
            const int expected = hitAt(QPoint(x, y), 0);
            QCOMPARE(hitAt(QPoint(x, y), ChartLineSeriesItem::BisectHits), expected);
            hits += expected >= 0;
        }
    }
    QVERIFY(hits > 0);
}

void tst_ChartCartesian::bisectedHits()
{
    QFETCH(bool, rotated);
    QFETCH(bool, reversed);
    QFETCH(bool, points);
    FastPathGuard guard;
    Chart chart;
    chart.resize(400, 300);
    ChartPointSeries *series = points ? new ChartPointSeries : new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    // Points 1 and 2 share their place: the first of them answers. Points 3 and 4 are so close that their
    // markers overlap. Point 6 comes before 5 in X.
    const QList<QPointF> data = {{0, 10}, {2, 20}, {2, 20}, {4, 30}, {4.05, 30.2}, {9, 5}, {6, 25}, {8, qQNaN()}};
    for (const QPointF &p : data)
        series->addXY(p.x(), p.y());
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(rotated);
    view->axisX()->setReversed(reversed);
    (void)chart.grab();
    auto *item = qobject_cast<ChartLineSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    QVERIFY(item);
    auto hitAt = [&](const QPoint &at, bool bisect) {
        ChartLineSeriesItem::setFastPaths(bisect ? int(ChartLineSeriesItem::AllFastPaths) : 0);
        ChartHitInfo info;
        info.kind = 0;
        priv(chart)->rootItem->hitTest(at, &info, 0xFFFFFFFF);
        return info.kind == ChartHitInfo::HitDataPoint ? info.index2 : -1;
    };
    auto pixel = [&](double x, double y) { return item->pixelOf(x, y).toPoint(); };
    // Painting made no point item; a hit makes the one it reports, and only that one.
    QCOMPARE(item->pointsItem()->count(), data.size());
    QCOMPARE(item->pointsItem()->childItems().size(), 0);
    QCOMPARE(hitAt(pixel(6, 25), true), 6);
    QCOMPARE(item->pointsItem()->childItems().size(), 1);
    QCOMPARE(qobject_cast<ChartSeriesPointItem *>(item->pointsItem()->childItems().at(0))->point(), series->at(6));
    struct Probe
    {
        QPoint at;
        int expected;
    };
    const QList<Probe> probes = {{pixel(0, 10), 0}, {pixel(2, 20), 1}, {pixel(2, 20) + QPoint(2, -2), 1},
            {pixel(4, 30), 3}, {pixel(4.05, 30.2), 3}, {pixel(6, 25), 6}, {pixel(9, 5), 5},
            {pixel(9, 5) + QPoint(4, 4), 5}, {pixel(9, 5) + QPoint(8, 8), -1}, {pixel(8, 20), -1},
            {pixel(5, 28), -1}};
    for (const Probe &probe : probes) {
        QCOMPARE(hitAt(probe.at, false), probe.expected);
        QCOMPARE(hitAt(probe.at, true), probe.expected);
    }
    // Along the whole diagonal of the plot both ways agree.
    const QRect plot = viewItemOf(chart)->formItem()->plotRect();
    for (int k = 0; k <= 200; ++k) {
        const QPoint at(plot.left() + k * plot.width() / 200, plot.top() + k * plot.height() / 200);
        QCOMPARE(hitAt(at, true), hitAt(at, false));
    }
}

void tst_ChartCartesian::labelItemSlabs()
{
    // Slots handed out are apart from each other, come back in any order, and empty blocks go back to the heap;
    // sizes above a slot come from the heap.
    const int before = ChartItemSlabs::blockCount();
    const int count = 20000;
    const std::size_t size = sizeof(ChartPointSeriesLabelItem);
    QVERIFY(size <= ChartItemSlabs::SlotSize);
    std::vector<unsigned char *> taken(count);
    for (int i = 0; i < count; ++i) {
        taken[i] = static_cast<unsigned char *>(ChartItemSlabs::allocate(size));
        std::memset(taken[i], i % 251, size);
    }
    // Twenty thousand slots do not fit in one block.
    const bool pooled = ChartItemSlabs::blockCount() > before;
    if (pooled)
        QVERIFY(ChartItemSlabs::blockCount() >= 2);
    for (int i = 0; i < count; ++i) {
        const unsigned char expected = static_cast<unsigned char>(i % 251);
        QVERIFY(taken[i][0] == expected && taken[i][size - 1] == expected);
    }
    unsigned char *large = static_cast<unsigned char *>(ChartItemSlabs::allocate(ChartItemSlabs::SlotSize + 1));
    std::memset(large, 7, ChartItemSlabs::SlotSize + 1);
    ChartItemSlabs::release(large, ChartItemSlabs::SlotSize + 1);
    // Every other slot first, then the rest backwards.
    for (int i = 0; i < count; i += 2)
        ChartItemSlabs::release(taken[i], size);
    for (int i = count - 1; i >= 1; i -= 2)
        ChartItemSlabs::release(taken[i], size);
    if (pooled)
        QVERIFY(ChartItemSlabs::blockCount() <= qMax(before, 1));

    // A chart's label items live there, and go with it.
    {
        Chart chart;
        chart.resize(400, 300);
        auto *series = new ChartLineSeries2D;
        for (int i = 0; i < count; ++i)
            series->addXY(i, i % 13);
        chart.appendSeries(series);
        (void)chart.grab();
        QCOMPARE(viewItemOf(chart)->labelsItem()->childItems().size(), count);
        if (pooled)
            QVERIFY(ChartItemSlabs::blockCount() >= 2);
    }
    if (pooled)
        QVERIFY(ChartItemSlabs::blockCount() <= qMax(before, 1));
}

void tst_ChartCartesian::labelsMakePointItemsWhenAsked()
{
    // A crowded line series with its labels shown: every point has its label item, but most labels find no
    // place, and a point item is made only for a label that needs one.
    Chart chart;
    chart.resize(500, 350);
    auto *series = new ChartLineSeries2D;
    series->setColor(Qt::red);
    const int count = 2000;
    for (int i = 0; i < count; ++i)
        series->addXY(i, 50 + 40 * std::sin(i * 0.01) + (i % 7));
    chart.appendSeries(series);
    (void)chart.grab();
    Chart2DViewItem *viewItem = viewItemOf(chart);
    auto *item = qobject_cast<ChartLineSeriesItem *>(viewItem->seriesItem()->at(0));
    const QList<GraphicsItem *> labels = viewItem->labelsItem()->childItems();
    QCOMPARE(labels.size(), count);
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        auto *label = qobject_cast<ChartPointSeriesLabelItem *>(labels.at(i));
        QVERIFY(label);
        QCOMPARE(label->dataPoint(), series->at(i));
        shown += label->placement()->visible ? 1 : 0;
    }
    QVERIFY(shown > 0);
    QVERIFY(shown < count / 4);
    QVERIFY(item->pointsItem()->childItems().size() <= shown);
    // A hidden label asked for its point item gets the one of its point, with the point's colours.
    auto *hidden = qobject_cast<ChartPointSeriesLabelItem *>(labels.at(count / 2));
    QVERIFY(!hidden->placement()->visible);
    const QPointF anchor = hidden->anchorPoint();
    QVERIFY(hidden->pointItem());
    QCOMPARE(hidden->pointItem()->point(), series->at(count / 2));
    QCOMPARE(hidden->borderColor(), QColor(Qt::red).darker(200));
    QCOMPARE(anchor, item->pixelOf(hidden->pointItem()));
}

void tst_ChartCartesian::sharedLabelTermsKeepLayout_data()
{
    QTest::addColumn<int>("kind"); // 0 line, 1 points, 2 area
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("values"); // 0 a wave, 1 around zero with tiny values and zeros, 2 far and negative
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("ownTexts");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("turned"); // rotated view, reversed arguments
    QTest::addColumn<QSize>("size");
    QTest::newRow("line, few") << 0 << 40 << 0 << QString() << false << 45 << 15 << 1 << false << QSize(500, 350);
    QTest::newRow("line, crowded") << 0 << 3000 << 0 << QString() << false << 45 << 15 << 1 << false
                                   << QSize(500, 350);
    QTest::newRow("points, around zero") << 1 << 800 << 1 << QString() << false << 45 << 15 << 1 << false
                                         << QSize(500, 350);
    QTest::newRow("area, far and negative") << 2 << 600 << 2 << QString() << false << 45 << 15 << 1 << false
                                            << QSize(500, 350);
    QTest::newRow("format") << 0 << 600 << 0 << QStringLiteral("%.2f") << false << 45 << 15 << 1 << false
                            << QSize(500, 350);
    QTest::newRow("own texts") << 0 << 600 << 0 << QString() << true << 45 << 15 << 1 << false << QSize(500, 350);
    // Labels pushed out of the plot on every side: the margins they ask for move the plot.
    QTest::newRow("reaching out") << 0 << 300 << 0 << QString() << false << 200 << 40 << 3 << false
                                  << QSize(320, 200);
    QTest::newRow("turned") << 0 << 600 << 2 << QString() << false << 60 << 25 << 0 << true << QSize(400, 300);
}

void tst_ChartCartesian::sharedLabelTermsKeepLayout()
{
    // The labels of a series take their axes, plot and settings once for all of them, and write plain numbers
    // from their digits: each label's placement, the margins and the picture are those of labels laid out each
    // on its own.
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, values);
    QFETCH(QString, format);
    QFETCH(bool, ownTexts);
    QFETCH(int, angle);
    QFETCH(int, lineLength);
    QFETCH(int, border);
    QFETCH(bool, turned);
    QFETCH(QSize, size);
    struct Layout
    {
        QList<ChartLabelPlacement> records;
        QRect bounds;
        QImage r1, r2;
    };
    auto lay = [&](bool shared) {
        Chart2DViewSeriesLabelItem::setSharedTerms(shared);
        Chart chart;
        chart.resize(size);
        ChartPointSeries *series = kind == 0 ? new ChartLineSeries2D
                : kind == 1                  ? new ChartPointSeries
                                             : static_cast<ChartPointSeries *>(new ChartAreaSeries2D);
        series->setXScaleType(ChartSeries2D::Numerical);
        for (int i = 0; i < count; ++i) {
            double v = 50 + 40 * std::sin(i * 0.05) + (i % 7) + 1e-4 * i;
            if (values == 1)
                v = i % 9 == 0 ? 0.0 : (i % 4 == 0 ? 3e-7 : std::sin(i * 0.07) * (i % 3 ? 1.25 : 1e-4));
            else if (values == 2)
                v = (i % 2 ? -1 : 1) * std::pow(10.0, i % 13 - 4) * (1 + i % 5);
            series->addXY(i, v, ownTexts && i % 3 == 0 ? QStringLiteral("p%1").arg(i * 37) : QString());
        }
        series->label()->setFormat(format);
        series->label()->setAngle(angle);
        series->label()->setLineLength(lineLength);
        series->label()->border()->setThickness(border);
        chart.appendSeries(series);
        auto *view = qobject_cast<ChartView2D *>(series->view());
        if (turned) {
            view->setRotated(true);
            view->axisX()->setReversed(true);
        }
        Layout out;
        out.r1 = renderWith(chart, ChartLineSeriesItem::AllFastPaths);
        out.r2 = renderWith(chart, ChartLineSeriesItem::AllFastPaths, 2, true);
        out.bounds = view->boundingRect();
        for (GraphicsItem *child : viewItemOf(chart)->labelsItem()->childItems()) {
            auto *label = qobject_cast<ChartPointSeriesLabelItem *>(child);
            if (label && label->placement())
                out.records.append(*label->placement());
        }
        Chart2DViewSeriesLabelItem::setSharedTerms(true);
        return out;
    };
    const Layout alone = lay(false);
    const Layout shared = lay(true);
    QCOMPARE(shared.records.size(), count);
    QCOMPARE(shared.records.size(), alone.records.size());
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const ChartLabelPlacement &a = alone.records.at(i), &b = shared.records.at(i);
        const QString where = QStringLiteral("label %1").arg(i);
        QVERIFY2(a.anchor == b.anchor, qPrintable(where));
        QVERIFY2(a.textSize == b.textSize, qPrintable(where));
        QVERIFY2(a.markerSize == b.markerSize, qPrintable(where));
        QVERIFY2(a.angle == b.angle && a.lineLength == b.lineLength && a.paintedBorder == b.paintedBorder,
                qPrintable(where));
        QVERIFY2(a.visible == b.visible && a.angleOverride == b.angleOverride
                        && a.lineLengthOverride == b.lineLengthOverride,
                qPrintable(where));
        shown += b.visible ? 1 : 0;
    }
    QVERIFY(shown > 0);
    QCOMPARE(shared.bounds, alone.bounds);
    QVERIFY(shared.r1 == alone.r1);
    QVERIFY(shared.r2 == alone.r2);
}

void tst_ChartCartesian::stepCorners()
{
    // Corners are taken in data space, so a rotated diagram turns the steps with its axes.
    for (bool rotated : {false, true}) {
        Chart chart;
        chart.resize(400, 300);
        auto *step = new ChartStepLineSeries2D;
        step->setXScaleType(ChartSeries2D::Numerical);
        step->label()->setVisible(false);
        step->addXY(0, 1);
        step->addXY(1, 2);
        chart.appendSeries(step);
        qobject_cast<ChartView2D *>(step->view())->setRotated(rotated);
        (void)chart.grab();
        auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
        auto segments = [&] {
            QList<QPointF> points;
            for (const auto &op : paintSeries(chart, 0)) {
                if (op.kind == QLatin1String("line") && op.pen.width() == 2)
                    points += op.points;
            }
            return points;
        };
        QCOMPARE(segments(),
                (QList<QPointF> {item->pixelOf(0, 1), item->pixelOf(1, 1), item->pixelOf(1, 1), item->pixelOf(1, 2)}));
        step->setInvertedStep(true);
        (void)chart.grab();
        item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
        QCOMPARE(segments(),
                (QList<QPointF> {item->pixelOf(0, 1), item->pixelOf(0, 2), item->pixelOf(0, 2), item->pixelOf(1, 2)}));
    }
}

void tst_ChartCartesian::rotation()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 50)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->setRotated(true);
    QVERIFY(view->axisX()->isVertical());
    QVERIFY(!view->axisY()->isVertical());
    (void)chart.grab();
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    QCOMPARE(item->pixelOf(10, 50), QPointF(view->axisY()->valueToPoint(50), view->axisX()->valueToPoint(10)));
}

void tst_ChartCartesian::labelAngles()
{
    Chart chart;
    chart.resize(400, 300);
    auto *series = lineSeries(chart, {QPointF(0, 10), QPointF(10, 50)});
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisX()->setReversed(true);
    (void)chart.grab();
    auto *label = qobject_cast<ChartPointSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0));
    QCOMPARE(label->labelAngle(), 135.0);
    view->setRotated(true);
    (void)chart.grab();
    label = qobject_cast<ChartPointSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0));
    QCOMPARE(label->labelAngle(), -45.0);
    QCOMPARE(label->placement()->lineLength, 15);
    QCOMPARE(label->placement()->markerSize, QSize(8, 8));
}

void tst_ChartCartesian::modelBinding()
{
    Chart chart;
    chart.resize(300, 200);
    auto *series = new ChartPointSeries;
    chart.appendSeries(series);
    QStandardItemModel model(3, 1);
    for (int r = 0; r < 3; ++r)
        model.setItem(r, 0, new QStandardItem(QString::number(r * 10 + 5)));
    series->modelController()->setAxisXColumn(5);
    series->modelController()->setAxisYColumn(0);
    series->setModel(&model);
    QCOMPARE(series->count(), 3);
    QCOMPARE(series->at(2)->valueX(), 2.0);
    QCOMPARE(series->at(2)->valueY(), 25.0);
    QCOMPARE(series->model(), &model);

    // A changed value cell updates its point; a cell outside the bound columns changes nothing.
    (void)chart.grab();
    model.setItem(1, 0, new QStandardItem(QStringLiteral("99")));
    QCOMPARE(series->at(1)->valueY(), 99.0);
    QCOMPARE(priv(chart)->updateState, 1);

    QStandardItemModel dates(2, 2);
    dates.setData(dates.index(0, 0), QDate(2020, 1, 1));
    dates.setData(dates.index(0, 1), 4);
    dates.setData(dates.index(1, 0), QDateTime(QDate(2020, 1, 2), QTime(12, 0)));
    dates.setData(dates.index(1, 1), 5);
    auto *timed = new ChartPointSeries;
    timed->modelController()->setAxisXColumn(0);
    timed->modelController()->setAxisYColumn(1);
    timed->setModel(&dates);
    QCOMPARE(timed->at(0)->valueX(), double(QDate(2020, 1, 1).startOfDay().toMSecsSinceEpoch()));
    QCOMPARE(timed->at(1)->valueX(), double(QDateTime(QDate(2020, 1, 2), QTime(12, 0)).toMSecsSinceEpoch()));
    delete timed;
}

static ChartBarSeries2D *barSeries(Chart &chart, const QList<double> &values, bool stacked = false)
{
    ChartBarSeries2D *series = stacked ? new ChartStackedBarSeries2D : new ChartBarSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    for (int i = 0; i < values.size(); ++i)
        series->addXY(5 + i, values.at(i));
    chart.appendSeries(series);
    return series;
}

static ChartBarSeriesItem *barItemAt(Chart &chart, int index)
{
    return qobject_cast<ChartBarSeriesItem *>(viewItemOf(chart)->seriesItem()->at(index));
}

static ChartBarSeriesPointItem *barPoint(Chart &chart, int series, int point)
{
    return qobject_cast<ChartBarSeriesPointItem *>(barItemAt(chart, series)->pointsItem()->at(point));
}

// Stacks past the largest double end there; full stacks of huge values keep their shares.
void tst_ChartCartesian::hugeStacks()
{
    Chart chart;
    chart.resize(400, 300);
    auto *first = barSeries(chart, {1.5e308, 1.7e308}, true);
    barSeries(chart, {0.5e308, 1.7e308}, true);
    (void)chart.grab();
    auto point = [&](int series, int place) {
        return qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, series, place));
    };
    QCOMPARE(point(1, 0)->stackStart, 1.5e308);
    QCOMPARE(point(1, 0)->stackEnd, DBL_MAX);
    QCOMPARE(point(1, 1)->stackEnd, DBL_MAX);
    ChartAxis *y = qobject_cast<ChartView2D *>(first->view())->axisY();
    QCOMPARE(y->maxValue(), DBL_MAX);
    QVERIFY(axisItem(chart, y)->ticks().size() >= 3);

    qobject_cast<ChartStackedBarSeries2D *>(first)->setStackHeight(100);
    (void)chart.grab();
    QVERIFY(qAbs(point(0, 0)->stackEnd - 75) < 1e-9);
    QCOMPARE(point(1, 0)->stackStart, point(0, 0)->stackEnd);
    QVERIFY(qAbs(point(1, 0)->stackEnd - 100) < 1e-9);
    QVERIFY(qAbs(point(0, 1)->stackEnd - 50) < 1e-9);
    QVERIFY(qAbs(point(1, 1)->stackEnd - 100) < 1e-9);
    QCOMPARE(y->maxValue(), 110.0);
}

void tst_ChartCartesian::barDefaults()
{
    ChartBarSeries2D bar;
    QCOMPARE(bar.width(), 0.6);
    QVERIFY(bar.isSideBySide());
    QCOMPARE(bar.distanceFixed(), 1);
    QCOMPARE(bar.transparency(), 255);
    QCOMPARE(bar.label()->position(), ChartBarSeriesLabel::ChartBarLabelTop);
    QCOMPARE(bar.shadowAngle(), 350);
    QCOMPARE(bar.fillHelper()->fillStyle(), int(Qt::LinearGradientPattern));
    QCOMPARE(bar.fillHelper()->gradientDirection(), 3);
    bar.setTransparency(300);
    QCOMPARE(bar.transparency(), 255);
    bar.setTransparency(-4);
    QCOMPARE(bar.transparency(), 0);
    ChartStackedBarSeries2D stacked;
    QCOMPARE(stacked.label()->position(), ChartBarSeriesLabel::ChartBarLabelCenter);
    QCOMPARE(stacked.stackHeight(), 0.0);
    QCOMPARE(stacked.stackGroup(), 0);
}

void tst_ChartCartesian::barSlots()
{
    Chart chart;
    chart.resize(600, 400);
    barSeries(chart, {10});
    auto *wide = barSeries(chart, {10});
    barSeries(chart, {10});
    (void)chart.grab();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(barItemAt(chart, i)->barCount, 3);
        QCOMPARE(barItemAt(chart, i)->barIndex, i);
    }
    wide->setSideBySide(false);
    (void)chart.grab();
    QCOMPARE(barItemAt(chart, 0)->barCount, 2);
    QCOMPARE(barItemAt(chart, 0)->barIndex, 0);
    QCOMPARE(barItemAt(chart, 1)->barCount, 1);
    QCOMPARE(barItemAt(chart, 1)->barIndex, 0);
    QCOMPARE(barItemAt(chart, 2)->barIndex, 1);

    Chart mixed;
    mixed.resize(600, 400);
    auto *a = qobject_cast<ChartStackedBarSeries2D *>(barSeries(mixed, {1}, true));
    barSeries(mixed, {1}, true);
    auto *c = qobject_cast<ChartStackedBarSeries2D *>(barSeries(mixed, {1}, true));
    c->setStackGroup(1);
    barSeries(mixed, {1});
    Q_UNUSED(a);
    (void)mixed.grab();
    QCOMPARE(barItemAt(mixed, 0)->barIndex, 0);
    QCOMPARE(barItemAt(mixed, 1)->barIndex, 0);
    QVERIFY(!barItemAt(mixed, 1)->leadsGroup);
    QCOMPARE(barItemAt(mixed, 2)->barIndex, 1);
    QCOMPARE(barItemAt(mixed, 3)->barIndex, 2);
    QCOMPARE(barItemAt(mixed, 3)->barCount, 3);
}

void tst_ChartCartesian::barRects()
{
    Chart chart;
    chart.resize(600, 400);
    auto *first = barSeries(chart, {40, 20, 30, 10});
    barSeries(chart, {30, 10, 20, 5});
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(first->view());
    // The argument axis keeps at least half a unit beyond the outer arguments.
    QVERIFY(view->axisX()->minValue() <= 4.5 + 1e-9);
    QVERIFY(view->axisX()->maxValue() >= 8.5 - 1e-9);
    ChartBarSeriesItem *item = barItemAt(chart, 0);
    const double p = item->axisItemX()->viewScale();
    const double gap = 2 / p, w = (0.6 - gap) / 2;
    const QRectF r0 = barPoint(chart, 0, 0)->barRect();
    const QRectF r1 = barPoint(chart, 1, 0)->barRect();
    QCOMPARE(r0.left(), item->pixelOf(5 - 0.3, 0).x());
    QCOMPARE(r0.right(), item->pixelOf(5 - 0.3 + w, 0).x());
    QCOMPARE(r1.left(), item->pixelOf(5 - 0.3 + w + gap, 0).x());
    QCOMPARE(r0.top(), item->pixelOf(5, 40).y());
    QCOMPARE(r0.bottom(), item->pixelOf(5, 0).y());

    // Pixels and hits.
    const QImage image = chart.grab().toImage();
    const QColor inside = image.pixelColor(r0.center().toPoint());
    QVERIFY(inside != QColor(Qt::white));
    ChartHitInfo info;
    priv(chart)->rootItem->hitTest(r1.center().toPoint(), &info, 0x200);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index1, 1);
    QCOMPARE(info.index2, 0);

    // A value-axis minimum above zero is the base.
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(10, 50);
    chart.updateView();
    (void)chart.grab();
    QCOMPARE(barPoint(chart, 0, 0)->barRect().bottom(), barItemAt(chart, 0)->pixelOf(5, 10).y());

    // A NaN value paints nothing.
    first->at(1)->setValueY(qQNaN());
    chart.updateView();
    (void)chart.grab();
    RecordingDevice device(chart.size());
    {
        QPainter painter(&device);
        barPoint(chart, 0, 1)->paint(&painter);
    }
    QVERIFY(device.engine().ops.isEmpty());
}

void tst_ChartCartesian::barStacksByArgument_data()
{
    // Two stacked series, each a list of (argument, value): a bar starts where the last bar before it at its
    // argument ended, series by series in the order their points were added.
    using Points = QList<QPointF>;
    QTest::addColumn<Points>("lower");
    QTest::addColumn<Points>("upper");
    // Full stacks (a height) show each bar's share of its argument's total in that height.
    QTest::addColumn<double>("height");
    QTest::newRow("same arguments") << Points {{0, 1}, {1, 2}, {2, 3}} << Points {{0, 10}, {1, 20}, {2, 30}} << 0.0;
    QTest::newRow("other arguments") << Points {{0, 1}, {1, 2}, {2, 3}} << Points {{2, 10}, {0, 20}, {5, 30}} << 0.0;
    QTest::newRow("fewer above") << Points {{0, 1}, {1, 2}, {2, 3}} << Points {{0, 10}, {1, 20}} << 0.0;
    QTest::newRow("an argument twice") << Points {{0, 1}, {0, 2}, {1, 3}} << Points {{0, 5}, {1, 5}} << 0.0;
    QTest::newRow("out of order") << Points {{2, 1}, {1, 2}, {0, 3}} << Points {{2, 10}, {1, 20}, {0, 30}} << 0.0;
    QTest::newRow("negative values") << Points {{0, -4}, {1, 2}} << Points {{0, 3}, {1, -7}} << 0.0;
    // A missing value ends its stack: the bars above it at its argument are not drawn.
    QTest::newRow("a gap below") << Points {{0, 1}, {1, qQNaN()}, {2, 3}} << Points {{0, 10}, {1, 20}, {2, 30}}
                                 << 0.0;
    QTest::newRow("past the largest double")
            << Points {{0, 1e308}, {1, -1e308}} << Points {{0, 1e308}, {1, -1e308}} << 0.0;
    // -0 is the argument 0.
    QTest::newRow("minus zero") << Points {{1, 1}, {0, 2}} << Points {{-0.0, 5}, {1, 3}} << 0.0;
    // Many more arguments above than below, out of order, some met twice.
    Points many;
    for (int i = 0; i < 300; ++i)
        many.append(QPointF((i * 37) % 250, 1 + i % 5));
    QTest::newRow("many arguments above") << Points {{3, 2}, {7, 1}} << many << 0.0;
    QTest::newRow("full, same arguments") << Points {{0, 1}, {1, 2}, {2, 3}} << Points {{0, 3}, {1, 6}, {2, 1}}
                                          << 100.0;
    QTest::newRow("full, other arguments") << Points {{0, 1}, {1, 2}, {2, 3}} << Points {{2, 1}, {0, 3}, {5, 4}}
                                           << 100.0;
    QTest::newRow("full, an argument twice") << Points {{0, 1}, {0, 2}, {1, 3}} << Points {{0, 5}, {1, 5}} << 10.0;
    QTest::newRow("full, negative values") << Points {{0, -4}, {1, 2}} << Points {{0, 2}, {1, -6}} << 100.0;
    // A stack that adds up to nothing cannot be scaled: none of its bars is drawn.
    QTest::newRow("full, no total") << Points {{0, 2}, {1, 1}} << Points {{0, -2}, {1, 1}} << 100.0;
    QTest::newRow("full, a gap below") << Points {{0, 1}, {1, qQNaN()}} << Points {{0, 3}, {1, 1}} << 100.0;
    QTest::newRow("full, many arguments above") << Points {{3, 2}, {7, 1}} << many << 100.0;
    QTest::newRow("full, past the largest double")
            << Points {{0, 1e308}, {1, 3e307}} << Points {{0, 1e308}, {1, 1}} << 100.0;
}

void tst_ChartCartesian::barStacksByArgument()
{
    using Points = QList<QPointF>;
    QFETCH(Points, lower);
    QFETCH(Points, upper);
    QFETCH(double, height);
    Chart chart;
    chart.resize(600, 400);
    QList<Points> layers = {lower, upper};
    for (const Points &points : layers) {
        auto *series = new ChartStackedBarSeries2D;
        series->setXScaleType(ChartSeries2D::Numerical);
        series->setStackHeight(height);
        for (const QPointF &p : points)
            series->addXY(p.x(), p.y());
        chart.appendSeries(series);
    }
    (void)chart.grab();
    std::map<double, double> tops;
    // Full stacks: each argument's total, in long doubles, which hold the sums of the largest doubles.
    std::map<double, long double> totals;
    for (const Points &points : layers) {
        for (const QPointF &p : points)
            totals[p.x()] += p.y();
    }
    double highest = -qInf();
    auto same = [](double a, double b) {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) && std::isnan(b);
        return a == b || std::fabs(a - b) <= 1e-9 * qMax(1.0, qMax(std::fabs(a), std::fabs(b)));
    };
    for (int l = 0; l < layers.size(); ++l) {
        for (int i = 0; i < layers.at(l).size(); ++i) {
            const QPointF p = layers.at(l).at(i);
            double start = tops[p.x()];
            double end = start + p.y();
            if (std::isinf(end) && std::isfinite(start))
                end = end > 0 ? DBL_MAX : -DBL_MAX;
            tops[p.x()] = end;
            if (height != 0) {
                const long double total = totals[p.x()];
                const bool scales = total != 0 && std::isfinite(total);
                long double below = 0;
                for (int k = 0; k <= l; ++k) {
                    for (int j = 0; j < (k < l ? layers.at(k).size() : i); ++j) {
                        if (layers.at(k).at(j).x() == p.x())
                            below += layers.at(k).at(j).y();
                    }
                }
                start = scales ? double(below * height / total) : qQNaN();
                end = scales ? double((below + p.y()) * height / total) : qQNaN();
            }
            if (std::isfinite(end))
                highest = qMax(highest, end);
            auto *bar = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, l, i));
            QVERIFY(bar);
            const QString where = QStringLiteral("series %1, point %2").arg(l).arg(i);
            QVERIFY2(same(bar->stackStart, start),
                    qPrintable(where + QStringLiteral(": starts at %1, not %2").arg(bar->stackStart).arg(start)));
            QVERIFY2(same(bar->stackEnd, end),
                    qPrintable(where + QStringLiteral(": ends at %1, not %2").arg(bar->stackEnd).arg(end)));
        }
    }
    // The value axis reaches the highest end.
    auto *view = qobject_cast<ChartView2D *>(chart.series().first()->view());
    QVERIFY(view->axisY()->maxValue() >= highest);
}

void tst_ChartCartesian::barStacks()
{
    Chart chart;
    chart.resize(600, 400);
    auto *a = qobject_cast<ChartStackedBarSeries2D *>(barSeries(chart, {3}, true));
    barSeries(chart, {-1}, true);
    (void)chart.grab();
    auto *p0 = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, 0, 0));
    auto *p1 = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, 1, 0));
    QCOMPARE(p0->stackStart, 0.0);
    QCOMPARE(p0->stackEnd, 3.0);
    QCOMPARE(p1->stackStart, 3.0);
    QCOMPARE(p1->stackEnd, 2.0);
    QCOMPARE(p1->value(), 2.0);

    a->setStackHeight(100);
    a->at(0)->setValueY(1);
    auto *b = qobject_cast<ChartStackedBarSeries2D *>(chart.series().at(1));
    b->at(0)->setValueY(3);
    chart.updateView();
    (void)chart.grab();
    p0 = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, 0, 0));
    p1 = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, 1, 0));
    QCOMPARE(p0->stackEnd, 25.0);
    QCOMPARE(p1->stackStart, 25.0);
    QCOMPARE(p1->stackEnd, 100.0);
    QVERIFY(qobject_cast<ChartView2D *>(a->view())->axisY()->maxValue() >= 100);

    // A group that adds up to zero cannot be normalised: no bar, no division by zero.
    b->at(0)->setValueY(-1);
    chart.updateView();
    (void)chart.grab();
    p0 = qobject_cast<ChartStackedBarSeriesPointItem *>(barPoint(chart, 0, 0));
    QVERIFY(std::isnan(p0->stackEnd));
    RecordingDevice device(chart.size());
    {
        QPainter painter(&device);
        p0->paint(&painter);
    }
    QVERIFY(device.engine().ops.isEmpty());
}

void tst_ChartCartesian::barLabels()
{
    Chart chart;
    chart.resize(600, 400);
    auto *series = barSeries(chart, {20, -10});
    (void)chart.grab();
    auto *up = qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0));
    auto *down = qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(1));
    QCOMPARE(up->labelAngle(), 90.0);
    QCOMPARE(down->labelAngle(), 270.0);
    const QRectF r = barPoint(chart, 0, 0)->barRect();
    QCOMPARE(up->anchorPoint(), QPointF(r.x() + r.width() / 2, r.y()));
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisY()->setReversed(true);
    (void)chart.grab();
    QCOMPARE(qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0))->labelAngle(), 270.0);
    view->axisY()->setReversed(false);
    view->setRotated(true);
    (void)chart.grab();
    QCOMPARE(qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0))->labelAngle(), 0.0);
    QCOMPARE(qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(1))->labelAngle(), 180.0);
    series->label()->setPosition(ChartBarSeriesLabel::ChartBarLabelCenter);
    (void)chart.grab();
    auto *centre = qobject_cast<ChartBarSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(0));
    QCOMPARE(centre->anchorPoint(), barPoint(chart, 0, 0)->barRect().center());
    QCOMPARE(centre->centredRect().center(), centre->anchorPoint());
}

namespace {
// Restores the bars' own painting when a test ends, also when it fails.
struct BarsTogetherGuard
{
    ~BarsTogetherGuard() { ChartBarSeriesItem::setPaintsTogether(true); }
};

QImage renderBars(Chart &chart, bool together, qreal scale, bool deviceRatio)
{
    ChartBarSeriesItem::setPaintsTogether(together);
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (deviceRatio)
        image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    if (!deviceRatio)
        painter.scale(scale, scale);
    chart.render(&painter);
    return image;
}
} // namespace

void tst_ChartCartesian::barsPaintedTogether_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("values"); // distinct, repeating, negative, gaps, equal
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("deviceRatio");
    const QString none;
    QTest::newRow("crowded") << 20000 << "distinct" << false << none << 1.0 << false;
    QTest::newRow("crowded, ratio 2") << 20000 << "distinct" << false << none << 2.0 << true;
    QTest::newRow("crowded, painter scaled 1.5") << 20000 << "distinct" << false << none << 1.5 << false;
    QTest::newRow("a few per column") << 1500 << "distinct" << false << none << 1.0 << false;
    QTest::newRow("sparse") << 12 << "distinct" << false << none << 1.0 << false;
    QTest::newRow("sparse, ratio 2") << 12 << "negative" << false << none << 2.0 << true;
    QTest::newRow("repeating") << 20000 << "repeating" << false << none << 1.0 << false;
    QTest::newRow("scrambled") << 20000 << "distinct" << true << none << 1.0 << false;
    QTest::newRow("scrambled, ratio 2") << 20000 << "distinct" << true << none << 2.0 << true;
    QTest::newRow("scrambled, negative, ratio 2") << 20000 << "negative" << true << none << 2.0 << true;
    // Borders of their own translucent colour among crowded ones of the series' opaque colour.
    QTest::newRow("some translucent points") << 20000 << "distinct" << true << "some translucent points" << 1.0
                                             << false;
    QTest::newRow("some translucent points, ratio 2")
            << 20000 << "repeating" << false << "some translucent points" << 2.0 << true;
    QTest::newRow("negative") << 20000 << "negative" << false << none << 1.0 << false;
    QTest::newRow("NaN and infinite values") << 20000 << "gaps" << false << none << 1.0 << false;
    QTest::newRow("all equal") << 20000 << "equal" << false << none << 1.0 << false;
    QTest::newRow("one bar") << 1 << "distinct" << false << none << 1.0 << false;
    QTest::newRow("rotated") << 20000 << "negative" << false << "rotated" << 1.0 << false;
    QTest::newRow("rotated, ratio 2") << 20000 << "distinct" << true << "rotated" << 2.0 << true;
    QTest::newRow("logarithmic values") << 20000 << "distinct" << false << "log" << 1.0 << false;
    QTest::newRow("thick border") << 20000 << "distinct" << false << "thick" << 1.0 << false;
    QTest::newRow("thick border, sparse, ratio 2") << 40 << "negative" << false << "thick" << 2.0 << true;
    QTest::newRow("translucent border") << 20000 << "distinct" << false << "translucent border" << 1.0 << false;
    QTest::newRow("no border") << 20000 << "distinct" << false << "no border" << 1.0 << false;
    QTest::newRow("translucent fill") << 20000 << "distinct" << false << "transparency" << 1.0 << false;
    QTest::newRow("solid fill") << 3000 << "distinct" << false << "solid" << 1.0 << false;
    QTest::newRow("alternate colours") << 20000 << "distinct" << false << "alternate" << 1.0 << false;
    QTest::newRow("shadow") << 3000 << "distinct" << false << "shadow" << 1.0 << false;
    QTest::newRow("labels") << 300 << "negative" << false << "labels" << 1.0 << false;
    QTest::newRow("side by side") << 20000 << "distinct" << false << "side by side" << 1.0 << false;
    // Crowded bars side by side are wider than a column and overlap: those that later ones paint over are left out.
    QTest::newRow("side by side, ratio 2") << 20000 << "distinct" << false << "side by side" << 2.0 << true;
    QTest::newRow("side by side, a few per column") << 3000 << "negative" << false << "side by side" << 1.0 << false;
    QTest::newRow("side by side, alternate colours")
            << 20000 << "repeating" << false << "side by side, alternate" << 1.0 << false;
    QTest::newRow("side by side, alternate colours, ratio 2")
            << 20000 << "distinct" << false << "side by side, alternate" << 2.0 << true;
    // Without borders, which would cover narrow fills anyway.
    QTest::newRow("side by side, alternate colours, no border")
            << 20000 << "distinct" << false << "side by side, alternate, no border" << 1.0 << false;
    QTest::newRow("side by side, alternate colours, no border, ratio 2")
            << 20000 << "repeating" << false << "side by side, alternate, no border" << 2.0 << true;
    // Bars hanging from the base: later ones cover their heads.
    QTest::newRow("side by side, negative, no border")
            << 20000 << "negative" << false << "side by side, no border" << 1.0 << false;
    QTest::newRow("side by side, negative, scrambled, no border, ratio 2")
            << 20000 << "negative" << true << "side by side, no border" << 2.0 << true;
    QTest::newRow("side by side, no border, painter scaled 1.5")
            << 20000 << "negative" << false << "side by side, no border" << 1.5 << false;
    QTest::newRow("side by side, translucent points")
            << 4000 << "distinct" << false << "translucent points" << 1.0 << false;
    QTest::newRow("stacked") << 20000 << "negative" << false << "stacked" << 1.0 << false;
    QTest::newRow("stacked to 100") << 20000 << "distinct" << true << "stacked to 100" << 2.0 << true;
    QTest::newRow("overlapping bars") << 60 << "distinct" << false << "overlapping" << 1.0 << false;
    QTest::newRow("overlapping bars, crowded") << 20000 << "repeating" << false << "overlapping" << 1.0 << false;
    QTest::newRow("zoomed") << 20000 << "distinct" << false << "zoomed" << 1.0 << false;
}

// Painted together, bars give the picture of each bar painting itself in turn, pixel for pixel.
void tst_ChartCartesian::barsPaintedTogether()
{
    QFETCH(int, count);
    QFETCH(QString, values);
    QFETCH(bool, scrambled);
    QFETCH(QString, setting);
    QFETCH(qreal, scale);
    QFETCH(bool, deviceRatio);
    BarsTogetherGuard guard;
    Chart chart;
    chart.resize(600, 400);
    const bool stacked = setting.startsWith(QLatin1String("stacked"));
    const int layers = stacked || setting.startsWith(QLatin1String("side by side"))
                    || setting == QLatin1String("translucent points")
            ? 2
            : 1;
    auto value = [&](int x, int layer) {
        if (values == QLatin1String("equal"))
            return 40.0;
        if (values == QLatin1String("gaps") && x % 97 == 13)
            return x % 2 ? qQNaN() : qInf();
        const double v = values == QLatin1String("repeating") ? 10.0 * (x % 7) : 50 + 40 * std::sin(x * 0.003) + x % 7;
        return (values == QLatin1String("negative") ? v - 50 : v) + 5 * layer;
    };
    QList<ChartBarSeries2D *> series;
    for (int l = 0; l < layers; ++l) {
        ChartBarSeries2D *s = stacked ? new ChartStackedBarSeries2D : new ChartBarSeries2D;
        s->setXScaleType(ChartSeries2D::Numerical);
        s->label()->setVisible(setting == QLatin1String("labels"));
        for (int i = 0; i < count; ++i) {
            const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
            s->addXY(x, value(x, l));
        }
        chart.appendSeries(s);
        series.append(s);
    }
    ChartBarSeries2D *first = series.first();
    auto *view = qobject_cast<ChartView2D *>(first->view());
    QVERIFY(view);
    if (setting == QLatin1String("rotated"))
        view->setRotated(true);
    if (setting == QLatin1String("log"))
        view->axisY()->setLogarithmic(true);
    if (setting == QLatin1String("thick"))
        first->border()->setThickness(3);
    if (setting == QLatin1String("translucent border"))
        first->border()->setColor(QColor(20, 40, 160, 120));
    if (setting == QLatin1String("no border"))
        first->border()->setVisible(false);
    if (setting == QLatin1String("transparency"))
        first->setTransparency(110);
    if (setting == QLatin1String("solid"))
        first->fillHelper()->setFillStyle(Qt::SolidPattern);
    if (setting == QLatin1String("alternate"))
        first->setAlternateColor(true);
    // Neighbours of other colours: a bar left out that shows shows in the wrong one.
    for (ChartBarSeries2D *s : series) {
        if (setting.startsWith(QLatin1String("side by side, alternate")))
            s->setAlternateColor(true);
        if (setting.startsWith(QLatin1String("side by side")) && setting.endsWith(QLatin1String("no border")))
            s->border()->setVisible(false);
    }
    // The later points of their own translucent colour: the bars before them show through.
    if (setting == QLatin1String("translucent points")) {
        series.last()->border()->setVisible(false);
        for (int i = count * 3 / 5; i < count; ++i)
            series.last()->at(i)->setColor(QColor(200, 30, 30, 60));
    }
    if (setting == QLatin1String("some translucent points")) {
        for (int i = 0; i < count; i += 9)
            first->at(i)->setColor(QColor(250, 250, 40, 90));
    }
    if (setting == QLatin1String("shadow"))
        first->setShadow(true);
    if (setting == QLatin1String("stacked to 100"))
        qobject_cast<ChartStackedBarSeries2D *>(first)->setStackHeight(100);
    if (setting == QLatin1String("overlapping"))
        first->setWidth(2.5);
    if (setting == QLatin1String("zoomed"))
        view->axisX()->setFixedViewRange(count * 0.3, count * 0.34);
    chart.updateView();
    const QImage plain = renderBars(chart, false, scale, deviceRatio);
    const QImage together = renderBars(chart, true, scale, deviceRatio);
    QCOMPARE(together, plain);
}

void tst_ChartCartesian::barHitsNear_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QString>("setting");
    QTest::newRow("sparse") << 12 << false << QString();
    QTest::newRow("crowded") << 2000 << false << QString();
    QTest::newRow("scrambled") << 1000 << true << QString();
    QTest::newRow("side by side") << 40 << false << "side by side";
    QTest::newRow("stacked") << 40 << false << "stacked";
    QTest::newRow("reversed") << 40 << false << "reversed";
    QTest::newRow("rotated") << 40 << false << "rotated";
    QTest::newRow("overlapping") << 30 << false << "overlapping";
    QTest::newRow("wide gaps") << 30 << false << "gaps";
    QTest::newRow("zoomed") << 2000 << false << "zoomed";
}

// Bars found near the position answer a hit as asking every bar in turn does.
void tst_ChartCartesian::barHitsNear()
{
    QFETCH(int, count);
    QFETCH(bool, scrambled);
    QFETCH(QString, setting);
    BarsTogetherGuard guard;
    Chart chart;
    chart.resize(600, 400);
    const bool stacked = setting == QLatin1String("stacked");
    const int layers = stacked || setting == QLatin1String("side by side") ? 2 : 1;
    for (int l = 0; l < layers; ++l) {
        ChartBarSeries2D *s = stacked ? new ChartStackedBarSeries2D : new ChartBarSeries2D;
        s->setXScaleType(ChartSeries2D::Numerical);
        s->label()->setVisible(false);
        for (int i = 0; i < count; ++i) {
            const int x = scrambled ? int((qint64(i) * 7919) % count) : i;
            s->addXY(x, 20 + 15 * std::sin(x * 0.3) + 5 * l - (x % 5 == 0 ? 30 : 0));
        }
        if (setting == QLatin1String("overlapping"))
            s->setWidth(2.5);
        if (setting == QLatin1String("gaps"))
            s->setDistanceFixed(40);
        chart.appendSeries(s);
    }
    auto *view = qobject_cast<ChartView2D *>(chart.series().first()->view());
    QVERIFY(view);
    if (setting == QLatin1String("reversed"))
        view->axisX()->setReversed(true);
    if (setting == QLatin1String("rotated"))
        view->setRotated(true);
    if (setting == QLatin1String("zoomed"))
        view->axisX()->setFixedViewRange(count * 0.5, count * 0.5 + 30);
    (void)chart.grab();
    int hits = 0;
    for (int y = 3; y < chart.height(); y += 19) {
        for (int x = 2; x < chart.width(); x += 4) {
            ChartHitInfo near, every;
            ChartBarSeriesItem::setPaintsTogether(true);
            const bool a = priv(chart)->rootItem->hitTest(QPoint(x, y), &near, 0x200);
            ChartBarSeriesItem::setPaintsTogether(false);
            const bool b = priv(chart)->rootItem->hitTest(QPoint(x, y), &every, 0x200);
            QCOMPARE(a, b);
            QCOMPARE(near.kind, every.kind);
            QCOMPARE(near.index1, every.index1);
            QCOMPARE(near.index2, every.index2);
            hits += near.kind == ChartHitInfo::HitDataPoint;
        }
    }
    QVERIFY(hits > 20);
}

void tst_ChartCartesian::barModel()
{
    auto *series = new ChartBarSeries2D;
    Chart chart;
    chart.resize(300, 200);
    chart.appendSeries(series);
    QStandardItemModel model(3, 2);
    const QStringList names = {"North", "South", "East"};
    for (int r = 0; r < 3; ++r) {
        model.setItem(r, 0, new QStandardItem(QString::number(10 * (r + 1))));
        model.setItem(r, 1, new QStandardItem(names.at(r)));
    }
    series->setModel(&model);
    QCOMPARE(series->count(), 3);
    QCOMPARE(series->at(1)->valueY(), 20.0);
    QCOMPARE(series->at(1)->axisLabelX(), QStringLiteral("South"));
    model.item(1, 1)->setText(QStringLiteral("West"));
    QCOMPARE(series->at(1)->axisLabelX(), QStringLiteral("West"));
    QCOMPARE(series->at(1)->valueY(), 20.0);
    model.item(2, 0)->setText(QStringLiteral("7"));
    QCOMPARE(series->at(2)->valueY(), 7.0);
}

static QList<double> bubbleWidths(Chart &chart, int index)
{
    QList<double> widths;
    for (const auto &op : paintSeries(chart, index)) {
        if (op.kind == QLatin1String("ellipse") && op.brush.style() == Qt::RadialGradientPattern)
            widths.append(op.rect.width());
    }
    return widths;
}

void tst_ChartCartesian::financial()
{
    Chart chart;
    chart.resize(600, 400);
    auto *series = new ChartCandleStickSeries;
    QCOMPARE(series->lineThickness(), 2);
    // low, high, open, close
    series->addXYY1Y2Y3(QStringLiteral("Mon"), 90, 120, 100, 110);
    series->addXYY1Y2Y3(QStringLiteral("Tue"), 95, 118, 112, 110);
    series->addXYY1Y2Y3(QStringLiteral("Wed"), 92, 115, 110, 100);
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisY()->setShowZeroLevel(false);
    (void)chart.grab();
    // The value range covers the prices, not the positions 0, 1, 2.
    QVERIFY(view->axisY()->minValue() > 50);
    QVERIFY(view->axisY()->minValue() <= 90);
    QVERIFY(view->axisY()->maxValue() >= 120);

    auto point = [&](int i) {
        return qobject_cast<ChartCandleStickSeriesPointItem *>(
                qobject_cast<ChartSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0))->pointsItem()->at(i));
    };
    ChartPalette *palette = ChartTheme::themeOf(&chart)->palette();
    QCOMPARE(point(0)->barColor(), palette->lightColor(0)); // the first is rising
    QCOMPARE(point(1)->barColor(), palette->lightColor(0)); // an equal close is rising
    QCOMPARE(point(2)->barColor(), palette->lightColor(1)); // a lower close is falling
    QCOMPARE(point(1)->value(), 1.0);

    bool hollow = false;
    const QRectF body = point(0)->body(&hollow);
    QVERIFY(hollow); // rose
    QCOMPARE(body.center().x(), point(0)->pixel(100).x());
    point(2)->body(&hollow);
    QVERIFY(!hollow);

    // An open equal to the close gives a flat body 1.5 thicknesses high.
    series->addXYY1Y2Y3(QStringLiteral("Thu"), 95, 105, 100, 100);
    chart.updateView();
    (void)chart.grab();
    const QRectF flat = point(3)->body(&hollow);
    QVERIFY(!hollow);
    QCOMPARE(flat.height(), 3.0);
    QCOMPARE(flat.top(), point(3)->pixel(100).y() - 1);

    ChartHitInfo info;
    priv(chart)->rootItem->hitTest(point(2)->extent().center().toPoint(), &info, 0x200);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index2, 2);

}

// Two days of prices (open, high, low, close) as bars or candles.
static ChartOpenHighLowCloseSeries *twoPriceBars(bool candles)
{
    ChartOpenHighLowCloseSeries *series = candles ? new ChartCandleStickSeries : new ChartOpenHighLowCloseSeries;
    series->addXYY1Y2Y3(QStringLiteral("Mon"), 90, 120, 100, 110);
    series->addXYY1Y2Y3(QStringLiteral("Tue"), 95, 118, 112, 105);
    return series;
}

void tst_ChartCartesian::financialWidths_data()
{
    QTest::addColumn<double>("unit");
    QTest::addColumn<int>("tickHalf");
    QTest::addColumn<int>("bodyWidth");
    // Bars 40 pixels apart: ticks of 3 * 2 + 20, candles 2 + 20 wide; 8 apart: w becomes 4.
    QTest::newRow("40 apart") << 40.0 << 13 << 22;
    QTest::newRow("8 apart") << 8.0 << 5 << 6;
    QTest::newRow("11 apart") << 11.0 << 5 << 6;
    QTest::newRow("27 apart") << 27.0 << 9 << 14; // w = 13 loses its lowest bit
}

void tst_ChartCartesian::financialWidths()
{
    QFETCH(double, unit);
    QFETCH(int, tickHalf);
    QFETCH(int, bodyWidth);
    for (bool candles : {false, true}) {
        Chart chart;
        chart.resize(600, 400);
        ChartOpenHighLowCloseSeries *series = twoPriceBars(candles);
        chart.appendSeries(series);
        (void)chart.grab();
        // The argument axis spans as many units as put the bars `unit` pixels apart.
        ChartAxis *axisX = qobject_cast<ChartView2D *>(series->view())->axisX();
        const double length = axisItem(chart, axisX)->rect().width();
        axisX->setAutoRange(false);
        axisX->setFixedRange(-0.5, -0.5 + length / (unit + 1e-4));
        (void)chart.grab();
        auto *item = qobject_cast<ChartFinancialPointItem *>(
                qobject_cast<ChartSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0))->pointsItem()->at(0));
        QVERIFY(std::fabs(item->series2DItem()->axisItemX()->lengthOfValue(1) - unit) < 0.01);
        RecordingDevice device(chart.size());
        {
            QPainter painter(&device);
            item->paint(&painter);
        }
        if (candles) {
            bool hollow = false;
            QCOMPARE(static_cast<ChartCandleStickSeriesPointItem *>(item)->body(&hollow).width(), double(bodyWidth));
            continue;
        }
        const auto lines = device.engine().ofKind(QStringLiteral("line"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1).points.at(0).x() - lines.at(1).points.at(1).x(), double(tickHalf));
        QCOMPARE(lines.at(2).points.at(1).x() - lines.at(2).points.at(0).x(), double(tickHalf));
        QCOMPARE(lines.at(0).pen.widthF(), 2.0);
    }
}

void tst_ChartCartesian::bubbles()
{
    Chart chart;
    chart.resize(600, 400);
    auto *bubble = new ChartBubbleSeries2D;
    QCOMPARE(bubble->transparency(), 175);
    QCOMPARE(bubble->minSize(), 1.5);
    QCOMPARE(bubble->maxSize(), 3.5);
    QVERIFY(bubble->isAlternateColor());
    QCOMPARE(bubble->objectName(), QStringLiteral("ChartBubbleSeries2D"));
    QVERIFY(qobject_cast<ChartBubbleSeriesLabel *>(static_cast<ChartSeries *>(bubble)->label()));
    bubble->setXScaleType(ChartSeries2D::Numerical);
    bubble->addXYY1(0, 5, 10);
    bubble->addXYY1(10, 6, 20);
    bubble->addXYY1(20, 7, 30);
    chart.appendSeries(bubble);
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(bubble->view());
    QVERIFY(view->axisX()->minValue() <= -1.75 + 1e-9);
    QVERIFY(view->axisX()->maxValue() >= 21.75 - 1e-9);
    const double span = view->axisX()->maxValue() - view->axisX()->minValue();
    const double length = view->axisX()->boundingRect().width() + 1;
    QList<double> expected;
    for (double units : {1.5, 2.5, 3.5})
        expected.append(int(units / span * length));
    QCOMPARE(bubbleWidths(chart, 0), expected);
    // The label shows the second value, centred on the bubble.
    auto *label = qobject_cast<Chart2DViewSeriesLabelItem *>(viewItemOf(chart)->labelsItem()->at(1));
    QCOMPARE(bubble->ChartSeries::label()->pointLabel(bubble->at(1), -1), QStringLiteral("20"));
    QCOMPARE(label->centredRect().center(), label->anchorPoint());
    QVERIFY(label->anchorPoint().x() > viewItemOf(chart)->formItem()->plotRect().left());
    // Hits answer with the point under the marker square, the first of two overlapping ones.
    bubble->addXYY1(10, 6, 20);
    chart.updateView();
    (void)chart.grab();
    auto *item = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    ChartHitInfo info;
    priv(chart)->rootItem->hitTest(item->pixelOf(10, 6).toPoint(), &info, 0x200);
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index2, 1);
    bubble->remove(3);

    // Proportional bubbles.
    bubble->setMinSize(0);
    bubble->setMaxSize(4);
    bubble->at(2)->setValueY1(40);
    chart.updateView();
    (void)chart.grab();
    const double span2 = view->axisX()->maxValue() - view->axisX()->minValue();
    const double length2 = view->axisX()->boundingRect().width() + 1;
    QCOMPARE(bubbleWidths(chart, 0),
            (QList<double> {double(int(1 / span2 * length2)), double(int(2 / span2 * length2)),
                    double(int(4 / span2 * length2))}));

    // Bubbles narrower than a pixel still show, however many: one dot of three pixels at each pixel place that
    // holds a bubble, but the one with a NaN value. Wide ones all draw at their size, but that one.
    {
        Chart wide;
        wide.resize(600, 400);
        auto *many = new ChartBubbleSeries2D;
        many->setXScaleType(ChartSeries2D::Numerical);
        static_cast<ChartSeries *>(many)->label()->setVisible(false);
        for (int i = 0; i < 5000; ++i)
            many->addXYY1(i, i == 9 ? qQNaN() : i % 10, 1 + i % 3);
        wide.appendSeries(many);
        (void)wide.grab();
        auto *manyItem = static_cast<Chart2DViewSeriesItem *>(viewItemOf(wide)->seriesItem()->at(0));
        QSet<QPair<int, int>> places;
        for (int i = 0; i < 5000; ++i) {
            if (i == 9)
                continue;
            const QPointF c = manyItem->pixelOf(i, i % 10);
            places.insert(qMakePair(int(std::floor(c.x())), int(std::floor(c.y()))));
        }
        QVERIFY(places.size() > 1 && places.size() < 4999);
        QList<QRectF> dots;
        for (const auto &op : paintSeries(wide, 0)) {
            if (op.kind == QLatin1String("pixmap"))
                dots.append(op.rect);
        }
        QCOMPARE(dots.size(), int(places.size()));
        for (const QRectF &dot : std::as_const(dots)) {
            // Centred on its pixel place: a seven-pixel copy around the three-pixel dot.
            QCOMPARE(dot.size(), QSizeF(7, 7));
            QVERIFY(places.contains(qMakePair(int(dot.x()) + 3, int(dot.y()) + 3)));
        }
        many->setMinSize(2000);
        many->setMaxSize(2000);
        wide.updateView();
        (void)wide.grab();
        auto *view2 = qobject_cast<ChartView2D *>(many->view());
        const double d = int(2000 / (view2->axisX()->maxValue() - view2->axisX()->minValue())
                * (view2->axisX()->boundingRect().width() + 1));
        QVERIFY(d >= 1);
        const QList<double> drawn = bubbleWidths(wide, 0);
        QCOMPARE(drawn.size(), 4999);
        QCOMPARE(drawn.first(), d);
    }

    // A fixed X range without span draws no bubbles.
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(3, 3);
    chart.updateView();
    (void)chart.grab();
    QVERIFY(bubbleWidths(chart, 0).isEmpty());
}

static ChartLineSeries2D *entrySeries(const QList<QPointF> &points, ChartSeries2D::ScaleType scale)
{
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(scale);
    for (const QPointF &p : points)
        series->addXY(p.x(), p.y());
    return series;
}

void tst_ChartCartesian::financialPaintedTogether_data()
{
    QTest::addColumn<bool>("candles");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<qreal>("ratio");
    for (bool candles : {false, true}) {
        const QByteArray kind = candles ? "candles, " : "bars, ";
        QTest::newRow(kind + "sparse") << candles << 20 << QString() << 1.0;
        QTest::newRow(kind + "crowded") << candles << 5000 << QString() << 1.0;
        QTest::newRow(kind + "crowded, ratio 2") << candles << 5000 << QString() << 2.0;
        QTest::newRow(kind + "NaN and infinite prices") << candles << 300 << "gaps" << 1.0;
        QTest::newRow(kind + "rotated") << candles << 300 << "rotated" << 2.0;
        QTest::newRow(kind + "logarithmic") << candles << 300 << "log" << 1.0;
        QTest::newRow(kind + "thin lines") << candles << 300 << "thin" << 1.0;
        QTest::newRow(kind + "thick lines") << candles << 40 << "thick" << 2.0;
        QTest::newRow(kind + "own colours") << candles << 300 << "colours" << 1.0;
        QTest::newRow(kind + "zoomed") << candles << 5000 << "zoomed" << 1.0;
        QTest::newRow(kind + "one point") << candles << 1 << QString() << 1.0;
    }
}

// Painted by their series item, price bars and candles give the picture of each point painting itself.
void tst_ChartCartesian::financialPaintedTogether()
{
    QFETCH(bool, candles);
    QFETCH(int, count);
    QFETCH(QString, setting);
    QFETCH(qreal, ratio);
    struct Guard
    {
        ~Guard() { ChartHighLowSeriesItem::setPaintsTogether(true); }
    } guard;
    Chart chart;
    chart.resize(600, 400);
    ChartOpenHighLowCloseSeries *series = candles ? new ChartCandleStickSeries : new ChartOpenHighLowCloseSeries;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    for (int i = 0; i < count; ++i) {
        const double open = 60 + 30 * std::sin(i * 0.01) + i % 5;
        const double close = open + (i % 7) - 3;
        double low = qMin(open, close) - 2 - i % 3, high = qMax(open, close) + 1 + i % 4;
        double open2 = open, close2 = close;
        if (setting == QLatin1String("gaps") && i % 11 == 5) {
            const int k = i % 4;
            (k == 0 ? high : k == 1 ? low : k == 2 ? open2 : close2) = k % 2 ? qInf() : qQNaN();
        }
        series->addXYY1Y2Y3(QString::number(i), low, high, open2, close2);
    }
    chart.appendSeries(series);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    QVERIFY(view);
    if (setting == QLatin1String("rotated"))
        view->setRotated(true);
    if (setting == QLatin1String("log"))
        view->axisY()->setLogarithmic(true);
    if (setting == QLatin1String("thin"))
        series->setLineThickness(1);
    if (setting == QLatin1String("thick"))
        series->setLineThickness(4);
    if (setting == QLatin1String("colours")) {
        auto *d = static_cast<ChartOpenHighLowCloseSeriesPrivate *>(series->seriesPrivate());
        d->customUpColor = QColor(20, 160, 40, 150);
        d->customDownColor = QColor(200, 30, 30);
    }
    if (setting == QLatin1String("zoomed"))
        view->axisX()->setFixedViewRange(count * 0.4, count * 0.41);
    chart.updateView();
    auto render = [&](bool together) {
        ChartHighLowSeriesItem::setPaintsTogether(together);
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter);
        return image;
    };
    const QImage plain = render(false);
    QCOMPARE(render(true), plain);
}

void tst_ChartCartesian::financialLabels()
{
    for (bool candles : {false, true}) {
        Chart chart;
        chart.resize(400, 300);
        ChartOpenHighLowCloseSeries *series = twoPriceBars(candles);
        QVERIFY(series->label());
        QCOMPARE(series->label()->parent(), series);
        chart.appendSeries(series);
        series->label()->setVisible(false);
        QVERIFY(!series->label()->isVisible());
        (void)chart.grab();
        series->label()->setVisible(true);
        (void)chart.grab();
        // Each kind has its own series item, and price bars make no label items.
        GraphicsItem *item = viewItemOf(chart)->seriesItem()->at(0);
        QCOMPARE(qobject_cast<ChartCandleStickSeriesItem *>(item) != nullptr, candles);
        QCOMPARE(qobject_cast<ChartHighLowSeriesItem *>(item) != nullptr, !candles);
        QCOMPARE(viewItemOf(chart)->labelsItem()->count(), 0);
    }
}

void tst_ChartCartesian::trendFits()
{
    QScopedPointer<ChartLineSeries2D> line(entrySeries({{1, 2}, {2, 4}, {3, 6}}, ChartSeries2D::Numerical));
    ChartTrendDataFormula linear(ChartTrendDataFormula::LinearTrend, line.data());
    linear.calculateCoefficients();
    QCOMPARE(linear.coefficients().size(), 2);
    QVERIFY(qAbs(linear.coefficients().at(0) - 2) < 1e-12);
    QVERIFY(qAbs(linear.coefficients().at(1)) < 1e-12);
    QCOMPARE(linear.formulaToString(), QStringLiteral("y = 2 x"));
    QCOMPARE(linear.evaluate(10).toDouble(), 20.0);

    QScopedPointer<ChartLineSeries2D> flat(entrySeries({{1, 1}, {2, 1}}, ChartSeries2D::Numerical));
    ChartTrendDataFormula exponential(ChartTrendDataFormula::ExponentialTrend, flat.data());
    exponential.calculateCoefficients();
    QCOMPARE(exponential.coefficients(), (QList<double> {1, 0}));
    QCOMPARE(exponential.formulaToString(), QStringLiteral("y = 1"));

    QScopedPointer<ChartLineSeries2D> logs(
            entrySeries({{-1, 50}, {0, 50}, {1, 0}, {std::exp(1.0), 2}}, ChartSeries2D::Numerical));
    ChartTrendDataFormula logarithmic(ChartTrendDataFormula::LogarithmicTrend, logs.data());
    logarithmic.calculateCoefficients();
    QVERIFY(qAbs(logarithmic.coefficients().at(0) - 2) < 1e-9);
    QVERIFY(qAbs(logarithmic.coefficients().at(1)) < 1e-9);
    QVERIFY(!logarithmic.evaluate(0).isValid());
    QVERIFY(!logarithmic.evaluate(-1).isValid());

    QScopedPointer<ChartLineSeries2D> powers(
            entrySeries({{1, 3}, {2, 12}, {3, -5}, {4, 48}}, ChartSeries2D::Numerical));
    ChartTrendDataFormula power(ChartTrendDataFormula::PowerTrend, powers.data());
    power.calculateCoefficients();
    QVERIFY(qAbs(power.coefficients().at(0) - 3) < 1e-9);
    QVERIFY(qAbs(power.coefficients().at(1) - 2) < 1e-9);

    QScopedPointer<ChartLineSeries2D> parabola(entrySeries({{0, 3}, {1, 6}, {2, 11}}, ChartSeries2D::Numerical));
    ChartTrendDataFormula polynomial(ChartTrendDataFormula::PolynomialTrend, parabola.data());
    polynomial.setPolynomialTrendOrder(9);
    QCOMPARE(polynomial.polynomialTrendOrder(), 6);
    polynomial.calculateCoefficients();
    QCOMPARE(polynomial.coefficients().size(), 3);
    QVERIFY(qAbs(polynomial.coefficients().at(0) - 1) < 1e-9);
    polynomial.setPolynomialTrendOrder(1);
    QCOMPARE(polynomial.polynomialTrendOrder(), 2);

    // Qualitative arguments are fitted by their positions 1, 2, 3.
    QScopedPointer<ChartLineSeries2D> categories(entrySeries({{10, 2}, {20, 4}, {30, 6}}, ChartSeries2D::Qualitative));
    ChartTrendDataFormula byPosition(ChartTrendDataFormula::LinearTrend, categories.data());
    byPosition.calculateCoefficients();
    QVERIFY(qAbs(byPosition.coefficients().at(0) - 2) < 1e-12);

    // No points: the linear fit is not finite, the polynomial one stays empty.
    QScopedPointer<ChartLineSeries2D> empty(entrySeries({}, ChartSeries2D::Numerical));
    ChartTrendDataFormula none(ChartTrendDataFormula::LinearTrend, empty.data());
    none.calculateCoefficients();
    QVERIFY(!std::isfinite(none.coefficients().at(0)));
    ChartTrendDataFormula noPolynomial(ChartTrendDataFormula::PolynomialTrend, empty.data());
    noPolynomial.calculateCoefficients();
    QVERIFY(noPolynomial.coefficients().isEmpty());

    // Without an entry series the given coefficients stay.
    ChartTrendDataFormula given(ChartTrendDataFormula::ExponentialTrend, nullptr);
    given.setCoefficients({2, 0.5});
    given.calculateCoefficients();
    QCOMPARE(given.formulaToString(), QStringLiteral("y = 2 e^0.5x"));
    double from = 0, to = 0;
    given.setTrendRange(10, 0);
    given.trendRange(from, to);
    QCOMPARE(from, 0.0);
    QCOMPARE(to, 10.0);
}

void tst_ChartCartesian::trendTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<QString>("text");
    QTest::newRow("linear none") << 0 << QList<double> {} << "y = 0";
    QTest::newRow("linear one") << 0 << QList<double> {1.5} << "y = 1.5 x";
    QTest::newRow("linear plus") << 0 << QList<double> {2, 3} << "y = 2 x + 3";
    QTest::newRow("linear unit minus") << 0 << QList<double> {1, -3} << "y = x - 3";
    QTest::newRow("linear constant") << 0 << QList<double> {0, -3} << "y = -3";
    QTest::newRow("exp unit") << 1 << QList<double> {1, 0.25} << "y = e^0.25x";
    QTest::newRow("log none") << 2 << QList<double> {} << "y = 0 ln(x)";
    QTest::newRow("log unit") << 2 << QList<double> {1, 0} << "y = ln(x)";
    QTest::newRow("log minus") << 2 << QList<double> {2, -1.5} << "y = 2 ln(x) - 1.5";
    QTest::newRow("log zero minus") << 2 << QList<double> {0, -1.5} << "y = -1.5";
    QTest::newRow("power") << 4 << QList<double> {3, 2} << "y = 3 x^2";
    QTest::newRow("power linear") << 4 << QList<double> {3, 1} << "y = 3 x";
    QTest::newRow("power unit") << 4 << QList<double> {1, 1} << "y = x";
    QTest::newRow("polynomial") << 3 << QList<double> {1, 0, -3} << "y = 1 x^2 - 3";
    QTest::newRow("polynomial negative lead") << 3 << QList<double> {-2, 0, 3} << "y =  - 2 x^2 + 3";
    QTest::newRow("polynomial none") << 3 << QList<double> {} << "y = ";
    QTest::newRow("polynomial large") << 3 << QList<double> {1234567, 0.5} << "y = 1.23457e+06 x + 0.5";
}

void tst_ChartCartesian::trendTexts()
{
    QFETCH(int, type);
    QFETCH(QList<double>, coefficients);
    QFETCH(QString, text);
    ChartTrendDataFormula formula(ChartTrendDataFormula::TrendType(type), nullptr);
    formula.setCoefficients(coefficients);
    QCOMPARE(formula.formulaToString(), text);
}

// A 600 x 400 chart with three entry points and an empty series for the trend drawn from them.
static void addEntryAndTrend(Chart &chart, ChartLineSeries2D **entry, ChartLineSeries2D **trend)
{
    chart.resize(600, 400);
    *entry = entrySeries({{0, 1}, {50, 30}, {100, 90}}, ChartSeries2D::Numerical);
    chart.appendSeries(*entry);
    *trend = new ChartLineSeries2D;
    chart.appendSeries(*trend);
}

void tst_ChartCartesian::trendCurves()
{
    Chart chart;
    ChartLineSeries2D *entry = nullptr, *trend = nullptr;
    addEntryAndTrend(chart, &entry, &trend);
    auto *formula = new ChartTrendDataFormula(ChartTrendDataFormula::PolynomialTrend, entry);
    trend->setDataFormula(formula);
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(entry->view());
    const double span = view->axisX()->viewMaxValue() - view->axisX()->viewMinValue();
    const int width = view->axisX()->boundingRect().width();
    const int expected = int(std::ceil(span / (span / width))) + 1;
    QVERIFY(qAbs(formula->screenPoints().size() - expected) <= 1);
    QCOMPARE(trend->count(), 0);
    // The curve is the series' only drawing: no markers, no labels.
    QCOMPARE(qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(1))->pointsItem()->count(), 0);

    // A linear trend has two screen points at the view's ends.
    formula->setTrendType(ChartTrendDataFormula::LinearTrend);
    QCOMPARE(formula->screenPoints().size(), 2);
    QCOMPARE(formula->screenPoints().first().x(), view->axisX()->pointFromValue(view->axisX()->viewMinValue()));

    // A trend range sets the argument axis.
    formula->setTrendRange(10, 0);
    chart.updateView();
    (void)chart.grab();
    QCOMPARE(view->axisX()->minValue(), 0.0);
    QCOMPARE(view->axisX()->maxValue(), 10.0);
}

void tst_ChartCartesian::trendChartGoesIdle()
{
    Chart chart;
    ChartLineSeries2D *entry = nullptr, *trend = nullptr;
    addEntryAndTrend(chart, &entry, &trend);
    auto *formula = new ChartTrendDataFormula(ChartTrendDataFormula::ExponentialTrend, entry);
    formula->setTrendRange(0, 80);
    trend->setDataFormula(formula);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.repaint();
    QCoreApplication::processEvents();
    PaintCounter counter(&chart);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    QCOMPARE(counter.count, 0);
    QVERIFY(!formula->screenPoints().isEmpty());
}

static ChartAreaSeriesItem *areaItemAt(Chart &chart, int index)
{
    return qobject_cast<ChartAreaSeriesItem *>(viewItemOf(chart)->seriesItem()->at(index));
}

void tst_ChartCartesian::areaPolygons()
{
    Chart chart;
    chart.resize(600, 400);
    auto *area = new ChartAreaSeries2D;
    QCOMPARE(area->transparency(), 135);
    area->setTransparency(999);
    QCOMPARE(area->transparency(), 255);
    area->setTransparency(135);
    area->setXScaleType(ChartSeries2D::Numerical);
    area->label()->setVisible(false);
    area->addXY(3, 5);
    area->addXY(1, 4);
    area->addXY(2, 6);
    chart.appendSeries(area);
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(-2, 8);
    chart.updateView();
    (void)chart.grab();
    ChartAreaSeriesItem *item = areaItemAt(chart, 0);
    auto ops = paintSeries(chart, 0);
    QCOMPARE(ops.at(0).kind, QStringLiteral("polygon"));
    QCOMPARE(ops.at(0).points,
            (QList<QPointF> {item->pixelOf(1, 0), item->pixelOf(1, 4), item->pixelOf(2, 6), item->pixelOf(3, 5),
                    item->pixelOf(3, 0)}));
    QCOMPARE(ops.at(0).brush.style(), Qt::LinearGradientPattern);
    QCOMPARE(ops.at(0).brush.gradient()->stops().first().second.alpha(), 135);
    QCOMPARE(ops.at(1).kind, QStringLiteral("polyline"));
    QCOMPARE(ops.at(1).points.size(), 3);
    QCOMPARE(ops.at(1).pen.color(), item->baseColor().darker(200));

    view->axisY()->setFixedRange(3, 8);
    chart.updateView();
    (void)chart.grab();
    item = areaItemAt(chart, 0);
    ops = paintSeries(chart, 0);
    QCOMPARE(ops.at(0).points.first(), item->pixelOf(1, 3));

    area->setThickness(3);
    QCOMPARE(priv(chart)->updateState, 0);
    QCOMPARE(paintSeries(chart, 0).at(1).pen.width(), 3);
    area->border()->setVisible(false);
    for (const auto &op : paintSeries(chart, 0))
        QVERIFY(op.kind != QLatin1String("polyline"));
}

void tst_ChartCartesian::areaBreaksAndSplines()
{
    Chart chart;
    chart.resize(600, 400);
    auto *area = new ChartAreaSeries2D;
    area->setXScaleType(ChartSeries2D::Numerical);
    area->label()->setVisible(false);
    area->setMarkerVisible(false);
    for (double v : {1.0, qQNaN(), 3.0, 4.0})
        area->addXY(area->count(), v);
    chart.appendSeries(area);
    (void)chart.grab();
    int polygons = 0;
    for (const auto &op : paintSeries(chart, 0))
        polygons += op.kind == QLatin1String("polygon");
    QCOMPARE(polygons, 1);

    // A two-point spline area is the full polygon with a straight outline.
    Chart other;
    other.resize(600, 400);
    auto *spline = new ChartSplineAreaSeries2D;
    spline->setXScaleType(ChartSeries2D::Numerical);
    spline->label()->setVisible(false);
    spline->setMarkerVisible(false);
    spline->addXY(0, 2);
    spline->addXY(1, 4);
    other.appendSeries(spline);
    (void)other.grab();
    const auto ops = paintSeries(other, 0);
    QCOMPARE(ops.size(), 2);
    QCOMPARE(ops.at(0).kind, QStringLiteral("polygon"));
    QCOMPARE(ops.at(0).points.size(), 4);
    QCOMPARE(ops.at(0).brush.style(), Qt::SolidPattern);
    QCOMPARE(ops.at(1).kind, QStringLiteral("line"));

    // With more points the fill follows a curve, in one colour.
    spline->addXY(2, 3);
    other.updateView();
    (void)other.grab();
    const auto curve = paintSeries(other, 0);
    QCOMPARE(curve.at(0).kind, QStringLiteral("path"));
    QCOMPARE(curve.at(0).brush.style(), Qt::SolidPattern);
}

void tst_ChartCartesian::areaPoints()
{
    // An area keeps the points of a point series: markers on top of the fill, hits on the markers' squares and
    // labels, each point's item made only when it is asked for.
    Chart chart;
    chart.resize(600, 400);
    auto *area = new ChartAreaSeries2D;
    area->setXScaleType(ChartSeries2D::Numerical);
    area->setColor(QColor(200, 40, 30));
    area->setTransparency(255);
    area->setMarkerSize(12);
    area->setMarkerBorderVisible(false);
    area->fillHelper()->setFillStyle(Qt::SolidPattern);
    area->setColor(QColor(200, 40, 30));
    area->addXY(3, 5);
    area->addXY(1, 4);
    area->addXY(2, 6);
    area->addXY(2.5, qQNaN());
    area->label()->setVisible(false);
    chart.appendSeries(area);
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(-2, 8);
    chart.updateView();
    const QImage image = chart.grab().toImage();
    ChartAreaSeriesItem *item = areaItemAt(chart, 0);
    QVERIFY(item->pointItemsOnDemand());
    QCOMPARE(item->pointsItem()->count(), 4);
    QCOMPARE(item->pointsItem()->childItems().size(), 0);

    // The marker is drawn over the opaque fill: its centre takes the marker's gradient, not the fill colour.
    const QPoint top = item->pixelOf(2, 6).toPoint();
    const QPoint inside = item->pixelOf(1.5, 2).toPoint();
    QCOMPARE(image.pixelColor(inside), QColor(200, 40, 30));
    QVERIFY(image.pixelColor(top) != QColor(200, 40, 30));

    auto hitAt = [&](const QPoint &at) {
        ChartHitInfo info;
        priv(chart)->rootItem->hitTest(at, &info, 0xFFFFFFFF);
        return info;
    };
    // Within the 12-pixel square of the point at X 2, the third point added.
    ChartHitInfo info = hitAt(top + QPoint(5, -5));
    QCOMPARE(info.kind, int(ChartHitInfo::HitDataPoint));
    QCOMPARE(info.index1, 0);
    QCOMPARE(info.index2, 2);
    QCOMPARE(item->pointsItem()->childItems().size(), 1);
    QCOMPARE(hitAt(item->pixelOf(1, 4).toPoint()).index2, 1);
    // Outside every square, over the fill: the plot area; the NaN point has no marker to hit.
    QCOMPARE(hitAt(top + QPoint(7, 0)).kind, int(ChartHitInfo::HitPlotArea));
    QCOMPARE(hitAt(item->pixelOf(2.5, 5).toPoint()).kind, int(ChartHitInfo::HitPlotArea));

    // Every point has its label, placed at its marker.
    area->label()->setVisible(true);
    chart.updateView();
    (void)chart.grab();
    item = areaItemAt(chart, 0);
    QList<double> labelled;
    for (GraphicsItem *child : viewItemOf(chart)->labelsItem()->childItems()) {
        auto *label = qobject_cast<Chart2DViewSeriesLabelItem *>(child);
        if (label && label->dataPoint() && std::isfinite(label->dataPoint()->valueY())) {
            labelled << label->dataPoint()->valueY();
            QCOMPARE(QPointF(label->placement()->anchor), item->pixelOf(label->dataPoint()->valueX(),
                                                                   label->dataPoint()->valueY()).toPoint());
        }
    }
    std::sort(labelled.begin(), labelled.end());
    QCOMPARE(labelled, (QList<double> {4, 5, 6}));
}

void tst_ChartCartesian::crowdedAreaKeepsPicture_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("hostile");
    // Two stacked areas, the upper one over a base that is the lower one's edge.
    QTest::addColumn<bool>("stacked");
    QTest::newRow("upright") << false << 1.0 << false << false;
    QTest::newRow("rotated, ratio 2") << true << 2.0 << false << false;
    QTest::newRow("values not finite") << false << 1.0 << true << false;
    QTest::newRow("stacked") << false << 1.0 << false << true;
    QTest::newRow("stacked, rotated, ratio 2") << true << 2.0 << false << true;
}

void tst_ChartCartesian::crowdedAreaKeepsPicture()
{
    // A pixel column crowded with points keeps its first, lowest, highest and last: the fill and outline change
    // at antialiased edges only. A lost extreme or a run joined across the NaN gap changes whole pixels.
    QFETCH(bool, rotated);
    QFETCH(qreal, ratio);
    QFETCH(bool, hostile);
    QFETCH(bool, stacked);
    Chart chart;
    chart.resize(300, 240);
    ChartAreaSeries2D *area = nullptr;
    for (int layer = 0; layer < (stacked ? 2 : 1); ++layer) {
        area = stacked ? new ChartStackedAreaSeries2D : new ChartAreaSeries2D;
        area->setXScaleType(ChartSeries2D::Numerical);
        area->label()->setVisible(false);
        area->setMarkerVisible(false);
        area->setColor(layer ? QColor(20, 160, 200) : QColor(20, 60, 200));
        area->setTransparency(255);
        for (int i = 0; i < 20000; ++i) {
            double v = i == 7000 + layer ? qQNaN() : 50 + 40 * std::sin(i * (0.05 + 0.01 * layer)) + (i % 7);
            if (hostile && i % 1999 == 5)
                v = i % 2 ? qInf() : -qInf(); // missing, as a NaN is
            area->addXY(i, v);
        }
        chart.appendSeries(area);
    }
    qobject_cast<ChartView2D *>(area->view())->setRotated(rotated);
    auto render = [&](int fastPaths) { return renderWith(chart, fastPaths, ratio, true); };
    const int all = ChartLineSeriesItem::AllFastPaths;
    const QImage every = render(all & ~ChartLineSeriesItem::ReduceColumns);
    const QImage reduced = render(all);
    ChartLineSeriesItem::setFastPaths(all);
    int painted = 0, strong = 0, differing = 0;
    const int largest = largestDifference(every, reduced, &differing);
    for (int y = 0; y < every.height(); ++y) {
        for (int x = 0; x < every.width(); ++x) {
            const QRgb a = every.pixel(x, y), b = reduced.pixel(x, y);
            painted += qBlue(a) > qRed(a) + 60 ? 1 : 0;
            strong += qAbs(qRed(a) - qRed(b)) > 128 || qAbs(qBlue(a) - qBlue(b)) > 128 ? 1 : 0;
        }
    }
    QVERIFY(painted > 5000 * ratio * ratio);
    QVERIFY2(strong * 200 <= painted, qPrintable(QStringLiteral("%1 of %2 painted pixels changed by half or more, "
                                                               "%3 at all, by up to %4")
                                                         .arg(strong)
                                                         .arg(painted)
                                                         .arg(differing)
                                                         .arg(largest)));
    if (!hostile)
        return;
    // Huge values in a fixed range reach far outside the plot; the rest of the area still shows.
    for (int i = 11; i < 20000; i += 2003)
        area->at(i)->setValueY(i % 2 ? 1e308 : -1e300);
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(0, 100);
    chart.updateView();
    const QImage far = render(all);
    int stillPainted = 0;
    for (int y = 0; y < far.height(); ++y) {
        for (int x = 0; x < far.width(); ++x)
            stillPainted += qBlue(far.pixel(x, y)) > qRed(far.pixel(x, y)) + 60 ? 1 : 0;
    }
    QVERIFY(stillPainted > 5000);
}

void tst_ChartCartesian::scaledAreaBorderKeepsPicture_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("deviceRatio");
    QTest::newRow("crowded, ratio 2") << false << false << 1 << 20000 << qreal(2) << true;
    QTest::newRow("sparse, ratio 2") << false << false << 1 << 40 << qreal(2) << true;
    QTest::newRow("stacked, rotated, ratio 2") << true << true << 1 << 20000 << qreal(2) << true;
    QTest::newRow("thick, ratio 2") << false << false << 3 << 20000 << qreal(2) << true;
    QTest::newRow("stacked, painter scaled 3") << true << false << 1 << 5000 << qreal(3) << false;
}

void tst_ChartCartesian::scaledAreaBorderKeepsPicture()
{
    // Scaled up, an area's border is wider than a device pixel: the wide writer lays it within the few steps of
    // 255 per pixel it keeps to against the painter's joined stroke. A lost piece, cap or bevel, or a border
    // drawn at the unscaled width, differs by far more.
    QFETCH(bool, stacked);
    QFETCH(bool, rotated);
    QFETCH(int, thickness);
    QFETCH(int, count);
    QFETCH(qreal, scale);
    QFETCH(bool, deviceRatio);
    Chart chart;
    chart.resize(300, 240);
    ChartAreaSeries2D *area = nullptr;
    for (int layer = 0; layer < (stacked ? 2 : 1); ++layer) {
        area = stacked ? new ChartStackedAreaSeries2D : new ChartAreaSeries2D;
        area->setXScaleType(ChartSeries2D::Numerical);
        area->label()->setVisible(false);
        area->setMarkerVisible(false);
        area->setColor(layer ? QColor(20, 160, 200) : QColor(20, 60, 200));
        area->border()->setThickness(thickness);
        for (int i = 0; i < count; ++i)
            area->addXY(i, i == count / 3 ? qQNaN() : 50 + 40 * std::sin(i * (20.0 + layer) / count) + (i % 7));
        chart.appendSeries(area);
    }
    qobject_cast<ChartView2D *>(area->view())->setRotated(rotated);
    vln_setChartWidePolylineEnabled(false);
    const QImage painted = renderWith(chart, ChartLineSeriesItem::AllFastPaths, scale, deviceRatio);
    vln_setChartWidePolylineEnabled(true);
    const QImage ours = renderWith(chart, ChartLineSeriesItem::AllFastPaths, scale, deviceRatio);
    int differing = 0;
    const int largest = largestDifference(painted, ours, &differing);
    // A few points per hundred pixels are left to the painter: pixel for pixel.
    QVERIFY2(largest <= (count < 1000 ? 0 : 6),
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartCartesian::crowdedHostileValues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("ratio");
    for (const char *kind : {"spline", "spline area", "area", "stacked area", "bar", "stacked bar", "candle"}) {
        for (qreal ratio : {qreal(1), qreal(2)})
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(QLatin1String(kind)).arg(ratio)))
                    << QString::fromLatin1(kind) << ratio;
    }
}

void tst_ChartCartesian::crowdedHostileValues()
{
    // Crowded series with values not finite or near the limits of a double, on whole pixels and at ratio 2: the
    // paint ends, and the finite values around them still show.
    QFETCH(QString, kind);
    QFETCH(qreal, ratio);
    Chart chart;
    chart.resize(300, 200);
    const bool stacked = kind.startsWith(QLatin1String("stacked"));
    for (int layer = 0; layer < (stacked ? 2 : 1); ++layer) {
        ChartSeries2D *series = nullptr;
        if (kind == QLatin1String("spline"))
            series = new ChartSplineSeries2D;
        else if (kind == QLatin1String("spline area"))
            series = new ChartSplineAreaSeries2D;
        else if (kind == QLatin1String("area"))
            series = new ChartAreaSeries2D;
        else if (kind == QLatin1String("stacked area"))
            series = new ChartStackedAreaSeries2D;
        else if (kind == QLatin1String("bar"))
            series = new ChartBarSeries2D;
        else if (kind == QLatin1String("candle"))
            series = new ChartCandleStickSeries;
        else
            series = new ChartStackedBarSeries2D;
        if (auto *point = qobject_cast<ChartPointSeries *>(series))
            point->setMarkerVisible(false);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->setColor(QColor(30, 90, 200));
        const double hostile[] = {qQNaN(), qInf(), -qInf(), 1e308, -1e308, DBL_MIN};
        for (int i = 0; i < 6000; ++i) {
            const double v = i % 500 == 250 ? hostile[(i / 500) % 6] : 50 + 40 * std::sin(i * 0.01) + layer;
            // Candles rising from open to close: hollow bodies, each framed.
            if (kind == QLatin1String("candle"))
                series->addXYY1Y2Y3(QString::number(i), v - 6, v + 6, i % 250 == 100 ? hostile[(i / 250) % 6] : v - 3, v + 3);
            else
                series->addXY(i, v);
        }
        chart.appendSeries(series);
    }
    auto *view = qobject_cast<ChartView2D *>(chart.views().first());
    QVERIFY(view);
    // A fixed range keeps the huge values far outside the plot rather than flattening the rest.
    view->axisY()->setAutoRange(false);
    view->axisY()->setFixedRange(0, 120);
    chart.updateView();
    const QImage image = renderWith(chart, ChartLineSeriesItem::AllFastPaths, ratio, ratio != 1);
    if (kind == QLatin1String("candle")) {
        // Drawn in the theme's rising and falling colours: the same picture as the painter's own frames.
        vln_setChartAliasedRectOutlinesEnabled(false);
        const QImage painted = renderWith(chart, ChartLineSeriesItem::AllFastPaths, ratio, ratio != 1);
        vln_setChartAliasedRectOutlinesEnabled(true);
        QCOMPARE(image, painted);
        return;
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += seriesInk(image.pixel(x, y)) >= 0.5 ? 1 : 0;
    }
    QVERIFY2(inked > 2000 * ratio * ratio, qPrintable(QString::number(inked)));
}

void tst_ChartCartesian::stackedAreas()
{
    Chart chart;
    chart.resize(600, 400);
    QList<ChartStackedAreaSeries2D *> series;
    for (double v : {2.0, 3.0}) {
        auto *s = v == 2.0 ? new ChartStackedAreaSeries2D : new ChartStackedSplineAreaSeries2D;
        s->setXScaleType(ChartSeries2D::Numerical);
        s->label()->setVisible(false);
        for (int x = 0; x < 4; ++x)
            s->addXY(x, v);
        chart.appendSeries(s);
        series.append(s);
    }
    (void)chart.grab();
    auto point = [&](int s, int i) {
        return qobject_cast<ChartStackedAreaSeriesPointItem *>(areaItemAt(chart, s)->pointsItem()->at(i));
    };
    QCOMPARE(point(0, 1)->stackStart, 0.0);
    QCOMPARE(point(0, 1)->stackEnd, 2.0);
    QCOMPARE(point(1, 1)->stackStart, 2.0);
    QCOMPARE(point(1, 1)->stackEnd, 5.0);
    QVERIFY(qobject_cast<ChartView2D *>(series.first()->view())->axisY()->maxValue() >= 5);
    // The outline of a stacked area lies under its fill.
    const auto ops = paintSeries(chart, 0);
    QCOMPARE(ops.at(0).kind, QStringLiteral("polyline"));
    QCOMPARE(ops.at(1).kind, QStringLiteral("polygon"));
    QCOMPARE(ops.at(1).points.size(), 8);

    series.first()->setStackHeight(100);
    (void)chart.grab();
    QCOMPARE(point(0, 2)->stackEnd, 40.0);
    QCOMPARE(point(1, 2)->stackStart, 40.0);
    QCOMPARE(point(1, 2)->stackEnd, 100.0);
    // The height of a later series does nothing.
    series.last()->setStackHeight(10);
    (void)chart.grab();
    QCOMPARE(point(1, 2)->stackEnd, 100.0);
}

void tst_ChartCartesian::stackOrder_data()
{
    // Two stacked series: arguments and values of each, the stack height of the first, and the stack starts and
    // ends expected for each point of each series in the order it was added.
    QTest::addColumn<QList<double>>("argsA");
    QTest::addColumn<QList<double>>("valuesA");
    QTest::addColumn<QList<double>>("argsB");
    QTest::addColumn<QList<double>>("valuesB");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<double>>("startsA");
    QTest::addColumn<QList<double>>("endsA");
    QTest::addColumn<QList<double>>("startsB");
    QTest::addColumn<QList<double>>("endsB");
    const double nan = qQNaN();
    using L = QList<double>;
    QTest::newRow("repeated arguments") << L{1, 1, 2} << L{2, 3, 4} << L{1, 2} << L{1, 1} << 0.0 << L{0, 2, 0}
                                        << L{2, 5, 4} << L{5, 4} << L{6, 5};
    QTest::newRow("zero and minus zero") << L{0, 1} << L{2, 1} << L{-0.0, 1} << L{3, 1} << 0.0 << L{0, 0} << L{2, 1}
                                         << L{2, 1} << L{5, 2};
    QTest::newRow("out of order") << L{3, 1, 2} << L{1, 2, 3} << L{2, 3, 1} << L{10, 20, 30} << 0.0 << L{0, 0, 0}
                                  << L{1, 2, 3} << L{3, 1, 2} << L{13, 21, 32};
    QTest::newRow("argument the first lacks") << L{1, 2} << L{1, 1} << L{1.5, 2} << L{4, 4} << 0.0 << L{0, 0}
                                              << L{1, 1} << L{0, 1} << L{4, 5};
    QTest::newRow("negative value") << L{1} << L{3} << L{1} << L{-1} << 0.0 << L{0} << L{3} << L{3} << L{2};
    QTest::newRow("NaN value") << L{1, 2} << L{nan, 1} << L{1, 2} << L{1, 1} << 0.0 << L{0, 0} << L{nan, 1}
                               << L{nan, 1} << L{nan, 2};
    // A NaN argument equals no other: its point stands alone on 0 and leaves every total as it is.
    QTest::newRow("NaN argument first") << L{nan, 1, 2} << L{1, 1, 1} << L{1, 2} << L{1, 1} << 0.0 << L{0, 0, 0}
                                        << L{1, 1, 1} << L{1, 1} << L{2, 2};
    QTest::newRow("NaN argument among") << L{1, nan, 2} << L{1, 5, 1} << L{1, nan, 2} << L{1, 1, 1} << 0.0
                                        << L{0, 0, 0} << L{1, 5, 1} << L{1, 0, 1} << L{2, 1, 2};
    QTest::newRow("full stack") << L{0, 1} << L{2, 2} << L{0, 1} << L{3, 3} << 100.0 << L{0, 0} << L{40, 40}
                                << L{40, 40} << L{100, 100};
    QTest::newRow("full stack, repeated arguments") << L{1, 1} << L{1, 1} << L{1} << L{2} << 8.0 << L{0, 2}
                                                    << L{2, 4} << L{4} << L{8};
    QTest::newRow("full stack, total of nothing") << L{0, 1} << L{1, 2} << L{0, 1} << L{-1, 2} << 100.0
                                                  << L{nan, 0} << L{nan, 50} << L{nan, 50} << L{nan, 100};
    QTest::newRow("full stack, NaN argument") << L{nan, 1} << L{1, 1} << L{1} << L{1} << 10.0 << L{nan, 0}
                                              << L{nan, 5} << L{5} << L{10};
}

void tst_ChartCartesian::stackOrder()
{
    QFETCH(QList<double>, argsA);
    QFETCH(QList<double>, valuesA);
    QFETCH(QList<double>, argsB);
    QFETCH(QList<double>, valuesB);
    QFETCH(double, height);
    QFETCH(QList<double>, startsA);
    QFETCH(QList<double>, endsA);
    QFETCH(QList<double>, startsB);
    QFETCH(QList<double>, endsB);
    Chart chart;
    chart.resize(600, 400);
    const QList<double> *args[2] = {&argsA, &argsB}, *values[2] = {&valuesA, &valuesB};
    QList<ChartStackedAreaSeries2D *> series;
    for (int k = 0; k < 2; ++k) {
        auto *s = k == 0 ? new ChartStackedAreaSeries2D : new ChartStackedSplineAreaSeries2D;
        s->setXScaleType(ChartSeries2D::Numerical);
        for (int i = 0; i < args[k]->size(); ++i)
            s->addXY(args[k]->at(i), values[k]->at(i));
        chart.appendSeries(s);
        series.append(s);
    }
    series.first()->setStackHeight(height);
    (void)chart.grab();
    auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || qAbs(a - b) < 1e-9; };
    const QList<double> *starts[2] = {&startsA, &startsB}, *ends[2] = {&endsA, &endsB};
    for (int k = 0; k < 2; ++k) {
        QHash<int, ChartStackedAreaSeriesPointItem *> points;
        ChartAreaSeriesItem *item = areaItemAt(chart, k);
        for (int place = 0; place < item->pointItemCount(); ++place) {
            auto *point = qobject_cast<ChartStackedAreaSeriesPointItem *>(item->pointItemAt(place));
            if (point && point->point())
                points.insert(point->point()->index(), point);
        }
        for (int i = 0; i < args[k]->size(); ++i) {
            ChartStackedAreaSeriesPointItem *point = points.value(i);
            QVERIFY(point);
            const QString where = QStringLiteral("series %1, point %2: %3 .. %4")
                                          .arg(k)
                                          .arg(i)
                                          .arg(point->stackStart)
                                          .arg(point->stackEnd);
            QVERIFY2(same(point->stackStart, starts[k]->at(i)), qPrintable(where));
            QVERIFY2(same(point->stackEnd, ends[k]->at(i)), qPrintable(where));
            QVERIFY2(same(point->value(), ends[k]->at(i)), qPrintable(where));
        }
    }
    // The value axis covers the stack ends.
    double top = -qInf();
    for (const QList<double> *e : ends) {
        for (double v : *e)
            top = std::isfinite(v) ? qMax(top, v) : top;
    }
    QVERIFY(qobject_cast<ChartView2D *>(series.first()->view())->axisY()->maxValue() >= top);
}

void tst_ChartCartesian::areaColumnWalk_data()
{
    // 0: an area, 1: two stacked areas. Shapes: 0 smooth with noise, 1 few repeating values (ties on pixels),
    // 2 NaN and infinite values, 3 arguments added out of order, 4 values whose pixels overflow, 5 a crowded run
    // then a sparse one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<bool>("reversed");
    for (int kind : {0, 1}) {
        const QString name = kind ? QStringLiteral("stacked, ") : QStringLiteral("area, ");
        QTest::newRow(qPrintable(name + "smooth")) << kind << 0 << false << false;
        QTest::newRow(qPrintable(name + "repeating")) << kind << 1 << false << false;
        QTest::newRow(qPrintable(name + "repeating, rotated")) << kind << 1 << true << false;
        QTest::newRow(qPrintable(name + "repeating, reversed")) << kind << 1 << false << true;
        QTest::newRow(qPrintable(name + "not finite")) << kind << 2 << false << false;
        QTest::newRow(qPrintable(name + "out of order")) << kind << 3 << false << false;
        QTest::newRow(qPrintable(name + "overflowing")) << kind << 4 << false << false;
        QTest::newRow(qPrintable(name + "crowded then sparse")) << kind << 5 << true << false;
    }
}

void tst_ChartCartesian::areaColumnWalk()
{
    // A crowded edge walked a pixel column at a time keeps exactly the points the walk over every point keeps.
    QFETCH(int, kind);
    QFETCH(int, shape);
    QFETCH(bool, rotated);
    QFETCH(bool, reversed);
    Chart chart;
    chart.resize(300, 240);
    ChartAreaSeries2D *area = nullptr;
    const int count = 20000;
    for (int layer = 0; layer < (kind ? 2 : 1); ++layer) {
        area = kind ? new ChartStackedAreaSeries2D : new ChartAreaSeries2D;
        area->setXScaleType(ChartSeries2D::Numerical);
        area->label()->setVisible(false);
        area->setMarkerVisible(false);
        for (int k = 0; k < count; ++k) {
            const int i = shape == 3 ? (k * 7919) % count : k;
            double x = i;
            double v = 50 + 40 * std::sin(i * (0.05 + 0.01 * layer)) + (i % 7);
            if (shape == 1)
                v = 10 + 10 * ((i / 3 + layer) % 3);
            if (shape == 2 && i % 997 == 3)
                v = i % 3 == 0 ? qQNaN() : i % 3 == 1 ? qInf() : -qInf();
            if (shape == 4 && i % 1499 == 8)
                v = i % 2 ? 1e308 : -1.5e308;
            if (shape == 5 && i == count / 2)
                v = qQNaN();
            if (shape == 5 && i > count / 2)
                x = count / 2 + (i - count / 2) * 40.0;
            area->addXY(x, v);
        }
        chart.appendSeries(area);
    }
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->setRotated(rotated);
    view->axisY()->setReversed(reversed);
    if (shape == 4) {
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(-1e308, 1e308);
    }
    (void)chart.grab();
    struct Restore
    {
        ~Restore() { ChartAreaSeriesItem::setColumnWalkEnabled(true); }
    } restore;
    for (int layer = 0; layer < (kind ? 2 : 1); ++layer) {
        ChartAreaSeriesItem *item = areaItemAt(chart, layer);
        ChartAreaSeriesItem::setColumnWalkEnabled(false);
        const QList<ChartAreaSeriesItem::Run> every = item->runs();
        ChartAreaSeriesItem::setColumnWalkEnabled(true);
        const QList<ChartAreaSeriesItem::Run> walked = item->runs();
        QVERIFY(!every.isEmpty());
        QCOMPARE(walked.size(), every.size());
        qsizetype kept = 0;
        for (qsizetype r = 0; r < every.size(); ++r) {
            QCOMPARE(walked.at(r).top, every.at(r).top);
            QCOMPARE(walked.at(r).base, every.at(r).base);
            kept += every.at(r).top.size();
        }
        // The edges were crowded: far fewer points kept than there are.
        QVERIFY2(kept * 4 < count, qPrintable(QString::number(kept)));
    }
}

namespace {
// The points of stacked series, one list of (argument, value) a series.
using StackData = QList<QList<QPointF>>;

void fillStacked(Chart &chart, const StackData &data, bool spline, double height, bool rotated)
{
    for (const QList<QPointF> &points : data) {
        ChartStackedAreaSeries2D *s = spline ? new ChartStackedSplineAreaSeries2D : new ChartStackedAreaSeries2D;
        s->setXScaleType(ChartSeries2D::Numerical);
        s->label()->setVisible(false);
        s->setMarkerVisible(false);
        s->setStackHeight(height);
        for (const QPointF &p : points)
            s->addXY(p.x(), p.y());
        chart.appendSeries(s);
        qobject_cast<ChartView2D *>(s->view())->setRotated(rotated);
    }
}

QImage updatedPicture(Chart &chart, qreal ratio)
{
    chart.updateView();
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter);
    return image;
}

// The picture of a chart made anew from the same points.
QImage freshPicture(const QSize &size, const StackData &data, bool spline, double height, qreal ratio, bool rotated)
{
    Chart chart;
    chart.resize(size);
    fillStacked(chart, data, spline, height, rotated);
    return updatedPicture(chart, ratio);
}

// Every point's stack as the stacking means it: at each argument the series in turn add their points there in
// the order they were added; a NaN argument stands alone on 0; with a height, each part is its share of that.
QString stacksDiffer(Chart &chart, const StackData &data, double height)
{
    std::map<double, std::vector<std::pair<int, int>>> at;
    for (int j = 0; j < data.size(); ++j) {
        for (int i = 0; i < data.at(j).size(); ++i) {
            if (!std::isnan(data.at(j).at(i).x()))
                at[data.at(j).at(i).x()].emplace_back(j, i);
        }
    }
    QList<QList<QPair<double, double>>> want(data.size());
    for (int j = 0; j < data.size(); ++j) {
        for (const QPointF &p : data.at(j))
            want[j].append(height == 0 ? qMakePair(0.0, p.y()) : qMakePair(qQNaN(), qQNaN()));
    }
    for (const auto &stack : at) {
        double total = 0;
        for (const auto &[j, i] : stack.second) {
            want[j][i].first = total;
            total = height == 0 ? vln_clampedSum(total, data.at(j).at(i).y()) : total + data.at(j).at(i).y();
            want[j][i].second = total;
        }
        if (height == 0)
            continue;
        const bool scales = total != 0 && std::isfinite(total);
        for (const auto &[j, i] : stack.second) {
            want[j][i].first = scales ? want[j][i].first * height / total : qQNaN();
            want[j][i].second = scales ? want[j][i].second * height / total : qQNaN();
        }
    }
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int j = 0; j < data.size(); ++j) {
        auto *points = qobject_cast<ChartPointsItem *>(areaItemAt(chart, j)->pointsItem());
        if (!points)
            return QStringLiteral("series %1 has no points").arg(j);
        for (int i = 0; i < data.at(j).size(); i += 1 + data.at(j).size() / 400) {
            auto *point = qobject_cast<ChartStackedAreaSeriesPointItem *>(points->itemOf(i));
            if (!point)
                return QStringLiteral("no point %1 of series %2").arg(i).arg(j);
            if (!same(point->stackStart, want[j][i].first) || !same(point->stackEnd, want[j][i].second)) {
                return QStringLiteral("series %1 point %2: %3..%4, not %5..%6")
                        .arg(j)
                        .arg(i)
                        .arg(point->stackStart)
                        .arg(point->stackEnd)
                        .arg(want[j][i].first)
                        .arg(want[j][i].second);
            }
        }
    }
    return {};
}
} // namespace

void tst_ChartCartesian::stacksKeptAcrossUpdates_data()
{
    QTest::addColumn<bool>("spline");
    QTest::addColumn<int>("shape"); // 0 shared arguments, 1 mismatched, 2 NaN, 3 negative, 4 out of order, 5 rotated
    QTest::addColumn<double>("height");
    QTest::addColumn<qreal>("ratio");
    for (bool spline : {false, true}) {
        const QString name = spline ? QStringLiteral("spline, ") : QStringLiteral("straight, ");
        QTest::newRow(qPrintable(name + "shared arguments")) << spline << 0 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "mismatched arguments")) << spline << 1 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "NaN in one series")) << spline << 2 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "negative values")) << spline << 3 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "out of order")) << spline << 4 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "rotated")) << spline << 5 << 0.0 << qreal(1);
        QTest::newRow(qPrintable(name + "full stacked")) << spline << 1 << 100.0 << qreal(1);
        QTest::newRow(qPrintable(name + "full stacked, out of order")) << spline << 4 << 100.0 << qreal(1);
        QTest::newRow(qPrintable(name + "ratio 2")) << spline << 0 << 0.0 << qreal(2);
        QTest::newRow(qPrintable(name + "out of order, ratio 2")) << spline << 4 << 0.0 << qreal(2);
    }
}

void tst_ChartCartesian::stacksKeptAcrossUpdates()
{
    // Stacks and crowded bands kept from one update to the next give what a chart made anew from the same points
    // gives, after edits, appends, a new stack height and a deleted series as well.
    QFETCH(bool, spline);
    QFETCH(int, shape);
    QFETCH(double, height);
    QFETCH(qreal, ratio);
    const QSize size(320, 240);
    const int count = 4000; // crowded: many points to each pixel column
    StackData data(3);
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < count; ++k) {
            const int i = shape == 4 ? (k * 7919 + j * 13) % count : k;
            double x = i;
            if (shape == 1 && j == 1)
                x = i * 1.5; // a third of them meet an argument of the others
            if (shape == 1 && j == 2)
                x = i / 2; // two points at each argument
            double y = 20 + 10 * std::sin(i * (0.03 + 0.02 * j)) + (i % 5);
            if (shape == 2 && j == 1 && i % 311 == 7)
                y = qQNaN();
            if (shape == 2 && j == 0 && i % 733 == 5)
                x = qQNaN();
            if (shape == 3 && (i / 50 + j) % 3 == 0)
                y = -y;
            data[j].append(QPointF(x, y));
        }
    }
    Chart chart;
    chart.resize(size);
    const bool rotated = shape == 5;
    fillStacked(chart, data, spline, height, rotated);
    const QImage first = updatedPicture(chart, ratio);
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    // Laid and drawn again from what was kept.
    QCOMPARE(updatedPicture(chart, ratio), first);
    QCOMPARE(updatedPicture(chart, ratio), first);
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    // The bands are drawn in the palette's colours: the picture is not the bare plot.
    int inked = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor c = first.pixelColor(x, y);
            inked += c.saturation() > 60 ? 1 : 0;
        }
    }
    QVERIFY2(inked > 2000 * ratio * ratio, qPrintable(QString::number(inked)));

    QList<ChartSeries *> series = chart.series();
    auto stacked = [&](int j) { return qobject_cast<ChartStackedAreaSeries2D *>(series.at(j)); };
    // A value edited in the lowest series moves every stack above it at that argument; values edited in the
    // others, one of them becoming NaN and back, move theirs.
    auto edit = [&](int j, int i, double y) {
        stacked(j)->at(i)->setValueY(y);
        data[j][i].setY(y);
    };
    const int edited = count / 3;
    edit(0, edited, 55);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    edit(2, edited + 1, qQNaN());
    edit(1, edited + 7, -3);
    edit(0, 2, 40);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    edit(2, edited + 1, 12);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    // Appended to the middle one, at an argument the others hold.
    stacked(1)->addXY(data[0][10].x(), 30);
    data[1].append(QPointF(data[0][10].x(), 30));
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, height), QString());
    // The stack height is the first series'.
    const double other = height == 0 ? 100 : 0;
    stacked(0)->setStackHeight(other);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, other, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, other), QString());
    stacked(0)->setStackHeight(height);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    // Other pixel maps: nothing drawn before is taken again.
    chart.resize(size + QSize(40, 20));
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size + QSize(40, 20), data, spline, height, ratio, rotated));
    chart.resize(size);
    // Turned: the same maps' values, other axes.
    auto *view = qobject_cast<ChartView2D *>(stacked(0)->view());
    view->setRotated(!rotated);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, !rotated));
    view->setRotated(rotated);
    // The application deletes the middle series.
    delete series.at(1);
    data.removeAt(1);
    QCOMPARE(updatedPicture(chart, ratio), freshPicture(size, data, spline, height, ratio, rotated));
    QCOMPARE(stacksDiffer(chart, data, height), QString());
}

namespace {
// 0 stacked, 1 stacked spline, 2 area, 3 spline: the series of one kind, one a list of points.
void fillSiblings(Chart &chart, const StackData &data, int kind)
{
    if (kind < 2) {
        fillStacked(chart, data, kind == 1, 0, false);
        return;
    }
    for (const QList<QPointF> &points : data) {
        ChartSeries2D *s = nullptr;
        if (kind == 2) {
            auto *area = new ChartAreaSeries2D;
            area->setMarkerVisible(false);
            s = area;
        } else {
            auto *spline = new ChartSplineSeries2D;
            spline->setMarkerVisible(false);
            s = spline;
        }
        s->setXScaleType(ChartSeries2D::Numerical);
        s->label()->setVisible(false);
        for (const QPointF &p : points)
            s->addXY(p.x(), p.y());
        chart.appendSeries(s);
    }
}
} // namespace

void tst_ChartCartesian::editedSiblingsMatchFresh_data()
{
    // Each step: series, argument, the value's move from where it started (NaN: made NaN); a step with argument
    // -1 is an update and paint compared with a fresh chart of the same points. Moves of a few units take a
    // point past its pixel column's extremes.
    using Steps = QList<std::array<double, 3>>;
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    const double nan = qQNaN();
    const int third = 1333;
    const QList<std::pair<const char *, Steps>> edits = {
            {"one edit", {{0, third, -5}, {0, -1, 0}, {0, third, 0}, {0, -1, 0}}},
            {"several edits", {{0, third, -5}, {0, third + 3, 4}, {0, 3 * third, -6}, {0, -1, 0}}},
            // An edit that rises past the range, and one in the upper series only.
            {"range moves", {{0, 2 * third, 60}, {0, -1, 0}, {0, 2 * third, 0}, {1, third, -4}, {0, -1, 0}}},
            {"NaN and back", {{0, third, nan}, {0, -1, 0}, {0, third, 0}, {0, -1, 0}}},
            {"first arguments", {{0, 0, -5}, {0, -1, 0}, {0, 1, 4}, {0, -1, 0}, {0, 3, -5}, {0, -1, 0}}},
            {"last arguments", {{0, 3999, -5}, {0, -1, 0}, {0, 3998, 4}, {0, -1, 0}, {1, 3996, -5}, {0, -1, 0}}},
            {"edits in neighbouring columns", {{0, 400, -5}, {0, -1, 0}, {0, 412, 4}, {0, 430, -6}, {0, -1, 0}}},
    };
    const char *const kinds[] = {"stacked", "stacked spline", "area", "spline"};
    for (int kind = 0; kind < 4; ++kind) {
        for (const auto &[name, steps] : edits) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kinds[kind]), QLatin1String(name))))
                    << kind << false << qreal(1) << steps;
        }
        QTest::newRow(qPrintable(QStringLiteral("%1, out of order").arg(QLatin1String(kinds[kind]))))
                << kind << true << qreal(1) << edits.at(1).second;
        QTest::newRow(qPrintable(QStringLiteral("%1, ratio 2").arg(QLatin1String(kinds[kind]))))
                << kind << false << qreal(2) << edits.at(1).second;
        QTest::newRow(qPrintable(QStringLiteral("%1, NaN and back, ratio 2").arg(QLatin1String(kinds[kind]))))
                << kind << false << qreal(2) << edits.at(3).second;
        QTest::newRow(
                qPrintable(QStringLiteral("%1, out of order, NaN and back, ratio 2").arg(QLatin1String(kinds[kind]))))
                << kind << true << qreal(2) << edits.at(3).second;
    }
}

void tst_ChartCartesian::editedSiblingsMatchFresh()
{
    // A few values moved between updates: every paint is the paint of a chart made anew from the same points,
    // whatever the chart kept from the paint before.
    using Steps = QList<std::array<double, 3>>;
    QFETCH(int, kind);
    QFETCH(bool, shuffled);
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    const QSize size(320, 240);
    const int count = 4000; // crowded: many points to each pixel column
    const int layers = kind < 2 ? 2 : 1;
    StackData data(layers);
    for (int j = 0; j < layers; ++j) {
        for (int k = 0; k < count; ++k) {
            // Shuffled, the point added k-th stands at argument i.
            const int i = shuffled ? (k * 7919 + j * 13) % count : k;
            data[j].append(QPointF(i, 15 + 8 * std::sin(i * (0.02 + 0.01 * j)) + (i % 7) * 0.5));
        }
    }
    const StackData start = data;
    // With the arguments shuffled an edit at argument i moves the point added there.
    auto pointAt = [&](int j, int i) {
        for (int k = 0; k < count; ++k) {
            if (data[j][k].x() == i)
                return k;
        }
        return -1;
    };
    Chart chart;
    chart.resize(size);
    fillSiblings(chart, data, kind);
    // Made anew and filled edge by edge, each upright piece of a crowded column on its own: the fills that lay a
    // column's upright pieces together, row by row, give the same pixels.
    auto fresh = [&]() {
        Chart other;
        other.resize(size);
        fillSiblings(other, data, kind);
        vln_setChartUprightRuns(false);
        const QImage picture = updatedPicture(other, ratio);
        vln_setChartUprightRuns(true);
        return picture;
    };
    QCOMPARE(updatedPicture(chart, ratio), fresh());
    int compared = 0;
    for (const auto &step : steps) {
        if (step[1] < 0) {
            const QImage want = fresh();
            QCOMPARE(updatedPicture(chart, ratio), want);
            // And again from what this paint kept.
            QCOMPARE(updatedPicture(chart, ratio), want);
            ++compared;
            continue;
        }
        // One series alone takes the upper series' edits too.
        const int j = qMin(int(step[0]), layers - 1), k = pointAt(j, int(step[1]));
        QVERIFY(k >= 0);
        const double y = std::isnan(step[2]) ? step[2] : start[j][k].y() + step[2];
        qobject_cast<ChartSeries2D *>(chart.series().at(j))->at(k)->setValueY(y);
        data[j][k].setY(y);
    }
    QVERIFY(compared > 0);
}

namespace {
// What a crowded area is drawn from, besides its points.
struct AreaLook
{
    QSize size {320, 240};
    int thickness = 1;
    int transparency = 135;
    QColor border;
    bool fixedRange = false;
    double low = 0, high = 0;
    bool rotated = false;
    bool borderVisible = true;
    QColor background; // the view's own where not valid
};

// The edits the kept-picture tables share: 2 append a points, 3 remove point a, 4 grow by (a, b), 5 fix the
// value range at (a, b), a == b: automatic again.
template<typename Series, typename Look>
void sharedKeepStep(Series *series, Chart &chart, Look &look, QList<QPointF> &points, QList<QPointF> &start,
        int what, int a, int b)
{
    switch (what) {
    case 2:
        for (int k = 0; k < a; ++k) {
            const QPointF p(points.size(), 20 + (k % 5));
            series->addXY(p.x(), p.y());
            points.append(p);
            start.append(p);
        }
        break;
    case 3:
        series->remove(a);
        points.removeAt(a);
        start.removeAt(a);
        break;
    case 4:
        look.size += QSize(a, b);
        chart.resize(look.size);
        break;
    case 5: {
        auto *view = qobject_cast<ChartView2D *>(series->view());
        look.fixedRange = a != b;
        look.low = a;
        look.high = b;
        view->axisY()->setAutoRange(!look.fixedRange);
        if (look.fixedRange)
            view->axisY()->setFixedRange(a, b);
        break;
    }
    default:
        break;
    }
}

ChartAreaSeries2D *lookedArea(Chart &chart, const QList<QPointF> &points, const AreaLook &look)
{
    chart.resize(look.size);
    auto *area = new ChartAreaSeries2D;
    area->setMarkerVisible(false);
    area->setXScaleType(ChartSeries2D::Numerical);
    area->label()->setVisible(false);
    for (const QPointF &p : points)
        area->addXY(p.x(), p.y());
    chart.appendSeries(area);
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->setRotated(look.rotated);
    area->border()->setThickness(look.thickness);
    area->border()->setColor(look.border);
    area->setTransparency(look.transparency);
    if (look.fixedRange) {
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(look.low, look.high);
    }
    return area;
}
} // namespace

void tst_ChartCartesian::areaKeptRunsMatchFresh_data()
{
    // Each step: what (0 paint and compare, 1 move value a by b from its start (NaN: made NaN), 2 append a points,
    // 3 remove point a, 4 grow by (a, b), 5 fix the value range at (a, b), a == b: automatic again, 6 border
    // thickness a, 7 transparency a, 8 border colour (a, b, a), 9 turn the view, 10 move the values of arguments
    // a to b down, 11 and back, 12 move value a (an index) by b, 13 as 0, the first paint's fill (ratio 2, one
    // run) taken as it was, 14 move value a (an index) to the mean of its neighbours' first values), a, b.
    // `repeats`: places a argument takes.
    using Steps = QList<std::array<double, 3>>;
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    const double nan = qQNaN();
    const std::array<double, 3> compare = {0, 0, 0};
    const QList<std::pair<const char *, Steps>> cases = {
            {"painted again", {compare, compare}},
            {"edit and back", {compare, {1, 1333, -5}, compare, {1, 1333, 0}, compare}},
            // Every point of a few pixel columns, their first and last too, which the fill's outline passes.
            {"edits across columns", {compare, {10, 1320, 1350}, compare, {11, 1320, 1350}, compare}},
            {"NaN and back", {{1, 1333, nan}, compare, {1, 1333, 0}, compare, {1, 0, nan}, compare}},
            {"appends", {compare, {2, 7, 0}, compare, {2, 400, 0}, compare}},
            {"removed point", {compare, {3, 2000, 0}, compare, {3, 0, 0}, compare}},
            {"resized and back", {compare, {4, 40, 20}, compare, {4, -40, -20}, compare}},
            {"range fixed and back", {compare, {5, 5, 30}, compare, {5, 0, 0}, compare}},
            {"border and fill", {compare, {6, 3, 0}, compare, {7, 200, 0}, compare, {8, 200, 20}, compare}},
            {"turned and back", {compare, {9, 0, 0}, compare, {9, 0, 0}, compare}},
            // The same value written again moves no point: the fill and border stand as they were.
            {"same value again",
                    {compare, {12, 1333, 0}, {13, 0, 0}, {1, 1333, -5}, compare, {1, 1333, -5}, {13, 0, 0}}},
    };
    for (const qreal ratio : {qreal(1), qreal(2)}) {
        for (const auto &[name, steps] : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(QLatin1String(name)).arg(ratio)))
                    << false << 1 << ratio << steps;
        }
        QTest::newRow(qPrintable(QStringLiteral("out of order, edit and back, ratio %1").arg(ratio)))
                << true << 1 << ratio << cases.at(1).second;
        QTest::newRow(qPrintable(QStringLiteral("out of order, NaN and back, ratio %1").arg(ratio)))
                << true << 1 << ratio << cases.at(3).second;
        // Three places to an argument, the middle one NaN: the run breaks inside the column, and an edit of the
        // last place moves the first point of the run after the break, not the one before.
        const Steps between = {compare, {12, 3001, nan}, compare, {12, 3002, -5}, compare, {12, 3000, -5}, compare};
        QTest::newRow(qPrintable(QStringLiteral("shared arguments, NaN between, ratio %1").arg(ratio)))
                << false << 3 << ratio << between;
        QTest::newRow(qPrintable(QStringLiteral("out of order, shared arguments, NaN between, ratio %1").arg(ratio)))
                << true << 3 << ratio << between;
        // Between the places before and after it of its own argument, in its column, a value is none of the
        // column's first, lowest, highest and last: the picture stands.
        const Steps inside = {compare, {14, 3001, 0}, {13, 0, 0}, {12, 3001, 0}, compare};
        QTest::newRow(qPrintable(QStringLiteral("shared arguments, inside the column, ratio %1").arg(ratio)))
                << false << 3 << ratio << inside;
        QTest::newRow(
                qPrintable(QStringLiteral("out of order, shared arguments, inside the column, ratio %1").arg(ratio)))
                << true << 3 << ratio << inside;
    }
}

void tst_ChartCartesian::areaKeptRunsMatchFresh()
{
    // A crowded area keeps its reduced runs, and hands its fill and border the promise that they are the same
    // points: every paint is the paint of an area made anew, whatever changed since the one before.
    using Steps = QList<std::array<double, 3>>;
    QFETCH(bool, shuffled);
    QFETCH(int, repeats);
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    FastPathGuard guard;
    const int count = 4000; // crowded: many points to each pixel column
    QList<QPointF> points, start;
    for (int k = 0; k < count; ++k) {
        // Shuffled, whole groups of places sharing an argument are, the group's order kept.
        const int groups = (count + repeats - 1) / repeats;
        const int g = shuffled ? int((qint64(k / repeats) * 7919) % groups) : k / repeats;
        const int i = g * repeats + k % repeats;
        points.append(QPointF(i / repeats, 15 + 8 * std::sin(i * 0.02) + (i % 7) * 0.5));
    }
    start = points;
    AreaLook look;
    Chart chart;
    ChartAreaSeries2D *area = lookedArea(chart, points, look);
    auto fresh = [&] {
        Chart other;
        lookedArea(other, points, look);
        return updatedPicture(other, ratio);
    };
    for (const auto &step : steps) {
        const int a = int(step[1]), b = std::isnan(step[2]) ? 0 : int(step[2]);
        switch (int(step[0])) {
        case 0:
        case 13: {
            const bool oneRun
                    = std::none_of(points.cbegin(), points.cend(), [](const QPointF &p) { return std::isnan(p.y()); });
            // Taking what the paint before kept, painted before the fresh chart, whose fill the fills' memo would
            // hold otherwise (a step of this kind follows one that painted this chart last).
            const bool first = step[0] == 13;
            const QImage early = first ? QImage() : fresh();
            const QImage got = updatedPicture(chart, ratio);
            if (first && ratio == 2 && oneRun)
                QVERIFY(vln_chartLastFillKept());
            // And again from what this paint kept, which its fill takes as it stands where the border lies over
            // it.
            const QImage again = updatedPicture(chart, ratio);
            if (ratio == 2 && oneRun)
                QVERIFY(vln_chartLastFillKept());
            const QImage want = first ? fresh() : early;
            QCOMPARE(got, want);
            QCOMPARE(again, want);
            break;
        }
        case 14: {
            const double y = (start[a - 1].y() + start[a + 1].y()) / 2;
            area->at(a)->setValueY(y);
            points[a].setY(y);
            break;
        }
        case 1: {
            int k = 0;
            while (points[k].x() != a)
                ++k;
            const double y = std::isnan(step[2]) ? step[2] : start[k].y() + step[2];
            area->at(k)->setValueY(y);
            points[k].setY(y);
            break;
        }
        case 10:
        case 11:
            for (int k = 0; k < points.size(); ++k) {
                if (points[k].x() >= a && points[k].x() <= b) {
                    const double y = start[k].y() + (int(step[0]) == 10 ? -4 - int(points[k].x()) % 3 : 0);
                    area->at(k)->setValueY(y);
                    points[k].setY(y);
                }
            }
            break;
        case 12: {
            const double y = std::isnan(step[2]) ? step[2] : start[a].y() + step[2];
            area->at(a)->setValueY(y);
            points[a].setY(y);
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
            sharedKeepStep(area, chart, look, points, start, int(step[0]), a, b);
            break;
        case 6:
            look.thickness = a;
            area->border()->setThickness(a);
            break;
        case 7:
            look.transparency = a;
            area->setTransparency(a);
            break;
        case 8:
            look.border = QColor(a, b, a);
            area->border()->setColor(look.border);
            break;
        case 9:
            look.rotated = !look.rotated;
            qobject_cast<ChartView2D *>(area->view())->setRotated(look.rotated);
            break;
        }
    }
}

void tst_ChartCartesian::stackedHeldPictureMatchesFresh_data()
{
    // Each step: what (0 paint four times and compare, 1 move series a's value at argument b by c from its start
    // (NaN: made NaN), 2 append b points to each series, 3 grow by (b, c), 4 series a's transparency b, 5 the
    // view's background, red b, 6 the view's background a pattern of red b), a, b, c.
    using Steps = QList<std::array<double, 4>>;
    QTest::addColumn<bool>("spline");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    const double nan = qQNaN();
    const std::array<double, 4> compare = {0, 0, 0, 0};
    const QList<std::pair<const char *, Steps>> cases = {
            {"painted again", {compare}},
            {"lower edit and back", {compare, {1, 0, 1333, -5}, compare, {1, 0, 1333, 0}, compare}},
            {"upper edit and back", {compare, {1, 1, 1333, -4}, compare, {1, 1, 1333, 0}, compare}},
            {"NaN and back", {compare, {1, 0, 2000, nan}, compare, {1, 0, 2000, 0}, compare, {1, 1, 0, nan}, compare}},
            {"appends", {compare, {2, 0, 7, 0}, compare, {2, 0, 400, 0}, compare}},
            {"resized and back", {compare, {3, 0, 40, 20}, compare, {3, 0, -40, -20}, compare}},
            {"lower transparency", {compare, {4, 0, 200, 0}, compare, {4, 0, 135, 0}, compare}},
            // The same bands over other pixels: what they leave is not what they left.
            {"background below", {compare, {5, 0, 250, 0}, compare, {5, 0, 200, 0}, compare}},
            // Below pixels that change along every row.
            {"pattern below", {compare, {6, 0, 250, 0}, compare, {6, 0, 200, 0}, compare}},
    };
    for (const bool spline : {false, true}) {
        for (const qreal ratio : {qreal(1), qreal(2)}) {
            for (const auto &[name, steps] : cases) {
                QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, ratio %3")
                                .arg(QLatin1String(spline ? "stacked spline" : "stacked"), QLatin1String(name))
                                .arg(ratio)))
                        << spline << ratio << steps;
            }
        }
    }
}

void tst_ChartCartesian::stackedHeldPictureMatchesFresh()
{
    // The stacked bands drawn again from the same stacks over the same pixels take the pixels they left: every
    // paint is the paint of a chart made anew (with nothing held), and the fourth of the same is the held one.
    using Steps = QList<std::array<double, 4>>;
    QFETCH(bool, spline);
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    const int count = 4000; // crowded: many points to each pixel column
    StackData data(2), start;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < count; ++i)
            data[j].append(QPointF(i, 15 + 8 * std::sin(i * (0.02 + 0.01 * j)) + (i % 7) * 0.5));
    }
    start = data;
    QSize size(320, 240);
    QList<int> transparency = {135, 135};
    QColor background;
    QBrush pattern;
    auto looked = [&](Chart &chart) {
        chart.resize(size);
        fillStacked(chart, data, spline, 0, false);
        for (int j = 0; j < 2; ++j)
            qobject_cast<ChartAreaSeries2D *>(chart.series().at(j))->setTransparency(transparency[j]);
        ChartView *view = qobject_cast<ChartSeries2D *>(chart.series().first())->view();
        if (background.isValid())
            view->setBackgroundColor(background);
        if (pattern.style() != Qt::NoBrush)
            view->setBackgroundBrush(pattern);
    };
    Chart chart;
    looked(chart);
    auto fresh = [&] {
        Chart other;
        looked(other);
        ChartStackedAreaSeriesItem::setPicturesHeld(false);
        const QImage picture = updatedPicture(other, ratio);
        ChartStackedAreaSeriesItem::setPicturesHeld(true);
        return picture;
    };
    for (const auto &step : steps) {
        const int j = int(step[1]), b = int(step[2]);
        auto *series = qobject_cast<ChartSeries2D *>(chart.series().at(j));
        switch (int(step[0])) {
        case 0: {
            const QImage want = fresh();
            for (int k = 0; k < 3; ++k)
                QCOMPARE(updatedPicture(chart, ratio), want);
            // By the fourth paint of the same, both series take what they held.
            ChartStackedAreaSeriesItem::takeHeldPicturesTaken();
            QCOMPARE(updatedPicture(chart, ratio), want);
            QCOMPARE(ChartStackedAreaSeriesItem::takeHeldPicturesTaken(), 2);
            break;
        }
        case 1: {
            const double y = std::isnan(step[3]) ? step[3] : start[j][b].y() + step[3];
            series->at(b)->setValueY(y);
            data[j][b].setY(y);
            break;
        }
        case 2:
            for (int k = 0; k < b; ++k) {
                for (int l = 0; l < 2; ++l) {
                    const QPointF p(data[l].size(), 20 + (k % 5) + l);
                    qobject_cast<ChartSeries2D *>(chart.series().at(l))->addXY(p.x(), p.y());
                    data[l].append(p);
                    start[l].append(p);
                }
            }
            break;
        case 3:
            size += QSize(b, int(step[3]));
            chart.resize(size);
            break;
        case 4:
            transparency[j] = b;
            qobject_cast<ChartAreaSeries2D *>(series)->setTransparency(b);
            break;
        case 5:
            background = QColor(b, 240, 230);
            series->view()->setBackgroundColor(background);
            break;
        case 6:
            // Every other pixel: no two pixels of a row alike in a run.
            pattern = QBrush(QColor(b, 40, 30), Qt::Dense4Pattern);
            series->view()->setBackgroundBrush(pattern);
            break;
        }
    }
}

namespace {
struct SplineLook
{
    QSize size {320, 240};
    int thickness = 1;
    bool fixedRange = false;
    double low = 0, high = 0;
    bool rotated = false;
};

ChartSplineSeries2D *lookedSpline(Chart &chart, const QList<QPointF> &points, const SplineLook &look)
{
    chart.resize(look.size);
    auto *spline = new ChartSplineSeries2D;
    spline->setMarkerVisible(false);
    spline->setXScaleType(ChartSeries2D::Numerical);
    spline->label()->setVisible(false);
    spline->setThickness(look.thickness);
    for (const QPointF &p : points)
        spline->addXY(p.x(), p.y());
    chart.appendSeries(spline);
    auto *view = qobject_cast<ChartView2D *>(spline->view());
    view->setRotated(look.rotated);
    if (look.fixedRange) {
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(look.low, look.high);
    }
    return spline;
}
} // namespace

void tst_ChartCartesian::splineKeptCurveMatchesFresh_data()
{
    // Each step: what (0 paint and compare, 1 move value a by b from its start (NaN: made NaN), 2 append a points,
    // 3 remove point a, 4 grow by (a, b), 5 fix the value range at (a, b), a == b: automatic again, 6 thickness a,
    // 7 turn the view, 8 move the values of arguments a to b down, 9 and back, 10 move value a (an index) by b,
    // 11 as 0, the first paint followed again only around the edits, 12 move the value at place a from the b-th
    // mark of the last follow towards the middle, 13 the same to a spike), a, b. `repeats`: places an argument
    // takes.
    using Steps = QList<std::array<double, 3>>;
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    const double nan = qQNaN();
    const std::array<double, 3> compare = {0, 0, 0};
    const std::array<double, 3> rejoined = {11, 0, 0};
    const QList<std::pair<const char *, Steps>> cases = {
            {"painted again", {compare, compare}},
            {"edit and back", {compare, {1, 1333, -5}, compare, {1, 1333, 0}, compare}},
            {"NaN and back", {{1, 1333, nan}, compare, {1, 1333, 0}, compare, {1, 0, nan}, compare}},
            {"appends", {compare, {2, 7, 0}, compare, {2, 400, 0}, compare}},
            {"removed point", {compare, {3, 2000, 0}, compare, {3, 0, 0}, compare}},
            {"resized and back", {compare, {4, 40, 20}, compare, {4, -40, -20}, compare}},
            {"range fixed and back", {compare, {5, 5, 30}, compare, {5, 0, 0}, compare}},
            {"thickness", {compare, {6, 3, 0}, compare, {6, 1, 0}, compare}},
            {"turned and back", {compare, {7, 0, 0}, compare, {7, 0, 0}, compare}},
            // Followed again from a mark before the edits and joined to the kept pieces after them.
            {"edits across columns", {compare, {8, 1320, 1350}, rejoined, {9, 1320, 1350}, rejoined}},
            {"edits far apart", {compare, {1, 700, -5}, {1, 3300, 4}, rejoined, {1, 700, 0}, {1, 3300, 0}, rejoined}},
            {"edits one by one",
                    {compare, {1, 511, -3}, rejoined, {1, 512, -3}, rejoined, {1, 1024, 2}, rejoined, {1, 1023, -6},
                            rejoined, {1, 511, 0}, {1, 512, 0}, {1, 1024, 0}, {1, 1023, 0}, rejoined}},
            // Near the ends there is no mark before, or no kept piece after, to join.
            {"first and last places",
                    {compare, {1, 0, -5}, compare, {1, 3999, -5}, compare, {1, 1, 3}, {1, 3998, 3}, compare}},
            // The marks of a walk made whole after other changes.
            {"edit after appends",
                    {compare, {2, 7, 0}, compare, {1, 1333, -5}, rejoined, {2, 1, 0}, {1, 1333, 0}, compare,
                            {1, 1200, 4}, rejoined}},
            {"edit after a resize", {compare, {4, 40, 20}, compare, {1, 1333, -5}, rejoined}},
            // Where the walk is taken up again and joined: the piece at a place reads its two neighbours on
            // either side.
            {"edits beside marks",
                    {compare, {12, 1, 2}, rejoined, {12, 2, 3}, rejoined, {12, -1, 4}, rejoined, {12, -2, 5}, rejoined,
                            {12, 0, 6}, rejoined, {12, 3, 1}, {12, -3, 1}, rejoined}},
            // A spike bends its neighbours' pieces out of their columns (the range fixed, so that it stays put).
            {"spikes beside marks",
                    {{5, -100, 100}, compare, {13, 1, 2}, rejoined, {13, 2, 3}, rejoined, {13, -1, 4}, rejoined,
                            {13, -2, 5}, rejoined, {13, 0, 6}, rejoined}},
            // Two pieces of curve: a join past the gap, and edits in the second piece.
            {"edits beside a gap",
                    {{1, 2000, nan}, compare, {1, 1333, -5}, rejoined, {1, 2500, -5}, rejoined, {1, 1999, -3}, rejoined,
                            {1, 2001, -3}, rejoined, {1, 2000, 0}, compare}},
    };
    for (const qreal ratio : {qreal(1), qreal(2)}) {
        for (const auto &[name, steps] : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(QLatin1String(name)).arg(ratio)))
                    << false << 1 << ratio << steps;
        }
        for (const auto &[name, steps] : cases) {
            const QLatin1String title(name);
            if (title == "edit and back" || title == "NaN and back" || title == "edits across columns"
                    || title == "edits one by one" || title == "edits beside a gap") {
                QTest::newRow(qPrintable(QStringLiteral("out of order, %1, ratio %2").arg(title).arg(ratio)))
                        << true << 1 << ratio << steps;
            }
        }
        // Three places to an argument: an edit moves its own place, found among those of its argument.
        const Steps shared = {compare, {10, 3001, -5}, rejoined, {10, 3002, -5}, rejoined, {10, 3000, 4}, rejoined,
                {10, 3001, 0}, {10, 3002, 0}, {10, 3000, 0}, rejoined};
        QTest::newRow(qPrintable(QStringLiteral("shared arguments, ratio %1").arg(ratio)))
                << false << 3 << ratio << shared;
        QTest::newRow(qPrintable(QStringLiteral("out of order, shared arguments, ratio %1").arg(ratio)))
                << true << 3 << ratio << shared;
    }
}

void tst_ChartCartesian::splineKeptCurveMatchesFresh()
{
    // A crowded spline keeps the pieces it followed between paints: every paint is the paint of a spline made
    // anew, whatever changed since the one before.
    using Steps = QList<std::array<double, 3>>;
    QFETCH(bool, shuffled);
    QFETCH(int, repeats);
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    FastPathGuard guard;
    const int count = 4000; // crowded: many points to each pixel column
    QList<QPointF> points, start;
    for (int k = 0; k < count; ++k) {
        // Shuffled, whole groups of places sharing an argument are, the group's order kept.
        const int groups = (count + repeats - 1) / repeats;
        const int g = shuffled ? int((qint64(k / repeats) * 7919) % groups) : k / repeats;
        const int i = g * repeats + k % repeats;
        points.append(QPointF(i / repeats, 15 + 8 * std::sin(i * 0.02) + (i % 7) * 0.5));
    }
    start = points;
    SplineLook look;
    Chart chart;
    ChartSplineSeries2D *spline = lookedSpline(chart, points, look);
    const auto *d = static_cast<ChartLineSeries2DPrivate *>(spline->seriesPrivate());
    auto fresh = [&] {
        Chart other;
        lookedSpline(other, points, look);
        return updatedPicture(other, ratio);
    };
    for (const auto &step : steps) {
        const int a = int(step[1]), b = std::isnan(step[2]) ? 0 : int(step[2]);
        switch (int(step[0])) {
        case 0:
        case 11: {
            const QImage want = fresh();
            QCOMPARE(updatedPicture(chart, ratio), want);
            if (step[0] == 11)
                QVERIFY(d->keptCurveRejoined);
            // Again from what this paint kept.
            QVERIFY(!d->keptCurveKey.empty());
            QCOMPARE(updatedPicture(chart, ratio), want);
            break;
        }
        case 1: {
            int k = 0;
            while (points[k].x() != a)
                ++k;
            const double y = std::isnan(step[2]) ? step[2] : start[k].y() + step[2];
            spline->at(k)->setValueY(y);
            points[k].setY(y);
            break;
        }
        case 8:
        case 9:
            for (int k = 0; k < points.size(); ++k) {
                if (points[k].x() >= a && points[k].x() <= b) {
                    const double y = start[k].y() + (int(step[0]) == 8 ? -4 - int(points[k].x()) % 3 : 0);
                    spline->at(k)->setValueY(y);
                    points[k].setY(y);
                }
            }
            break;
        case 10: {
            const double y = start[a].y() + step[2];
            spline->at(a)->setValueY(y);
            points[a].setY(y);
            break;
        }
        case 12:
        case 13: {
            QVERIFY(size_t(b) < d->keptCurveMarks.size());
            const int place = d->keptCurveMarks[size_t(b)].at + a;
            int k = 0;
            while (points[k].x() != place)
                ++k;
            const double y = step[0] == 13 ? 80 : 0.8 * start[k].y() + 0.2 * 15;
            spline->at(k)->setValueY(y);
            points[k].setY(y);
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
            sharedKeepStep(spline, chart, look, points, start, int(step[0]), a, b);
            break;
        case 6:
            look.thickness = a;
            spline->setThickness(a);
            break;
        case 7:
            look.rotated = !look.rotated;
            qobject_cast<ChartView2D *>(spline->view())->setRotated(look.rotated);
            break;
        }
    }
}

namespace {
ChartSplineAreaSeries2D *lookedSplineArea(Chart &chart, const QList<QPointF> &points, const AreaLook &look)
{
    chart.resize(look.size);
    auto *area = new ChartSplineAreaSeries2D;
    area->setMarkerVisible(false);
    area->setXScaleType(ChartSeries2D::Numerical);
    area->label()->setVisible(false);
    for (const QPointF &p : points)
        area->addXY(p.x(), p.y());
    chart.appendSeries(area);
    auto *view = qobject_cast<ChartView2D *>(area->view());
    view->setRotated(look.rotated);
    area->border()->setThickness(look.thickness);
    area->border()->setColor(look.border);
    area->border()->setVisible(look.borderVisible);
    if (look.fixedRange) {
        view->axisY()->setAutoRange(false);
        view->axisY()->setFixedRange(look.low, look.high);
    }
    if (look.background.isValid())
        view->setBackgroundBrush(QBrush(look.background, Qt::SolidPattern));
    return area;
}
} // namespace

void tst_ChartCartesian::splineAreaKeptBandsMatchFresh_data()
{
    // Each step: what (0 paint and compare, 1 the same and the keep walked again where it stood, a 1: the fill
    // laying only the columns the edits reach again, 2 append a points, 3 remove point a, 4 grow by (a, b), 5 fix
    // the value range at (a, b), a == b: automatic again, 6 border thickness a, 7 border hidden (a 0) or shown,
    // 8 turn the view, 9 move value a (an argument) by b from its start (NaN: made NaN), 10 move the values of
    // arguments a to b down, 11 move the value a places past the walk's second mark by b, 12 the view's
    // background in colour a (0 or 1)), a, b.
    using Steps = QList<std::array<double, 3>>;
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    const double nan = qQNaN();
    const std::array<double, 3> compare = {0, 0, 0}, again = {1, 0, 0}, narrow = {1, 1, 0};
    const QList<std::pair<const char *, Steps>> cases = {
            {"painted again", {compare, compare}},
            {"edit and back", {compare, {9, 1333, -5}, narrow, {9, 1333, 0}, narrow}},
            // Every point of a few pixel columns, and edits far apart, each walked again on its own.
            {"edits across columns", {compare, {10, 1320, 1350}, again, {9, 300, 6}, {9, 3500, -6}, again}},
            // Before the first mark (the walk from the run's start, where the border joins the fill) and after
            // the last (to the run's end), and at the ends themselves.
            {"edits at the ends", {compare, {9, 0, 4}, again, {9, 3999, -4}, again, {9, 2, -3}, {9, 3990, 3}, again}},
            // Beside a place the walk is taken up again from: just past it the mark no longer holds.
            {"edits beside a mark",
                    {compare, {11, 1, -8}, narrow, {11, -1, -8}, narrow, {11, 2, 8}, narrow, {11, -2, 8}, narrow}},
            {"NaN and back", {{9, 1333, nan}, compare, {9, 2600, -5}, {9, 1340, -5}, again, {9, 1333, 0}, compare}},
            {"appends", {compare, {2, 7, 0}, compare, {2, 400, 0}, compare}},
            {"removed point", {compare, {3, 2000, 0}, compare, {3, 0, 0}, compare}},
            {"resized and back", {compare, {4, 40, 20}, compare, {4, -40, -20}, compare}},
            {"range fixed and back", {compare, {5, 5, 30}, compare, {9, 1333, -5}, narrow, {5, 0, 0}, compare}},
            {"border", {compare, {6, 3, 0}, compare, {7, 0, 0}, compare, {9, 1333, -5}, narrow, {7, 1, 0}, compare}},
            {"turned and back", {compare, {8, 0, 0}, compare, {9, 1333, -5}, again, {8, 0, 0}, compare}},
            // Edits that move a column's lowest or highest value, one column and several, and back.
            {"column extents",
                    {compare, {9, 1571, -5}, narrow, {9, 1571, 5}, narrow, {10, 1560, 1590}, narrow, {9, 1571, 0},
                            narrow}},
            // A short first run, which the fill does not keep, then edits at either end of the long one.
            {"run ends beside a gap",
                    {{9, 100, nan}, compare, {9, 101, -5}, narrow, {9, 102, -5}, narrow, {9, 3999, 5}, narrow,
                            {9, 99, 5}, compare, {9, 100, 0}, compare}},
            // The kept picture and the columns laid again, over colours the fill blends into.
            {"background", {compare, {12, 0, 0}, compare, {9, 1333, -5}, narrow, {12, 1, 0}, compare}},
    };
    for (const qreal ratio : {qreal(1), qreal(2)}) {
        for (const auto &[name, steps] : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(QLatin1String(name)).arg(ratio)))
                    << false << ratio << steps;
        }
        QTest::newRow(qPrintable(QStringLiteral("out of order, edit and back, ratio %1").arg(ratio)))
                << true << ratio << cases.at(1).second;
        QTest::newRow(qPrintable(QStringLiteral("out of order, NaN and back, ratio %1").arg(ratio)))
                << true << ratio << cases.at(5).second;
    }
}

void tst_ChartCartesian::splineAreaKeptBandsMatchFresh()
{
    // A crowded spline area keeps the bands its walk over the table followed, and walks an edited one again only
    // around the edits: every paint is the paint of a spline area made anew, whatever changed since.
    using Steps = QList<std::array<double, 3>>;
    QFETCH(bool, shuffled);
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    FastPathGuard guard;
    const int count = 4000; // crowded: many points to each pixel column
    QList<QPointF> points, start;
    for (int k = 0; k < count; ++k) {
        const int i = shuffled ? int((qint64(k) * 7919) % count) : k;
        points.append(QPointF(i, 15 + 8 * std::sin(i * 0.02) + (i % 7) * 0.5));
    }
    start = points;
    AreaLook look;
    look.border = QColor(20, 60, 160);
    // Wide enough that the fill keeps the crowded outline at ratio 1 too.
    look.size = QSize(640, 240);
    Chart chart;
    ChartSplineAreaSeries2D *area = lookedSplineArea(chart, points, look);
    const auto *d = static_cast<ChartAreaSeries2DPrivate *>(area->seriesPrivate());
    const ChartKeptSplineArea *kept = nullptr;
    auto fresh = [&] {
        Chart other;
        lookedSplineArea(other, points, look);
        return updatedPicture(other, ratio);
    };
    for (const auto &step : steps) {
        const int a = int(step[1]), b = std::isnan(step[2]) ? 0 : int(step[2]);
        switch (int(step[0])) {
        case 0:
        case 1: {
            // Painted before the fresh chart, which fills on the same thread: the fill may take up the sums it
            // kept of this one.
            const QImage got = updatedPicture(chart, ratio);
            const int columnsLaid = vln_chartLastFillColumnsLaidAgain();
            const QImage want = fresh();
            QCOMPARE(got, want);
            QVERIFY(d->keptSpline);
            // Values edited in place move the bands kept, not a keep made anew, and the fill lays only the
            // columns they reach again.
            if (int(step[0]) == 1) {
                QCOMPARE(d->keptSpline.get(), kept);
                if (a == 1)
                    QVERIFY(columnsLaid > 0);
            }
            kept = d->keptSpline.get();
            // Again from what this paint kept, and once more from the picture the fill kept of the same outline.
            QCOMPARE(updatedPicture(chart, ratio), want);
            QCOMPARE(updatedPicture(chart, ratio), want);
            QCOMPARE(d->keptSpline.get(), kept);
            // The fill keeps only an outline it would sweep whole, of 1024 points or more.
            if (kept->bands.size() == 1 && kept->bands.front().crowded && kept->bands.front().polygon.size() >= 1024)
                QVERIFY(vln_chartLastFillKept());
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
            sharedKeepStep(area, chart, look, points, start, int(step[0]), a, b);
            break;
        case 6:
            look.thickness = a;
            area->border()->setThickness(a);
            break;
        case 7:
            look.borderVisible = a != 0;
            area->border()->setVisible(look.borderVisible);
            break;
        case 8:
            look.rotated = !look.rotated;
            qobject_cast<ChartView2D *>(area->view())->setRotated(look.rotated);
            break;
        case 12:
            look.background = a == 0 ? QColor(236, 200, 120) : QColor(40, 44, 70);
            qobject_cast<ChartView2D *>(area->view())->setBackgroundBrush(QBrush(look.background, Qt::SolidPattern));
            break;
        case 11: {
            // The places are the arguments here, which are 0 to count - 1.
            QVERIFY(d->keptSpline && !d->keptSpline->bands.empty() && d->keptSpline->bands[0].marks.size() > 1);
            const int place = int(d->keptSpline->bands[0].marks[1].at) + a;
            for (int k = 0; k < points.size(); ++k) {
                if (points[k].x() == place) {
                    const double y = start[k].y() + step[2];
                    area->at(k)->setValueY(y);
                    points[k].setY(y);
                }
            }
            break;
        }
        case 9:
        case 10:
            for (int k = 0; k < points.size(); ++k) {
                if (points[k].x() >= a && points[k].x() <= (int(step[0]) == 9 ? a : b)) {
                    const double y = int(step[0]) == 10 ? start[k].y() - 4 - int(points[k].x()) % 3
                            : std::isnan(step[2])       ? step[2]
                                                        : start[k].y() + step[2];
                    area->at(k)->setValueY(y);
                    points[k].setY(y);
                }
            }
            break;
        }
    }
}

static ChartView2D *zoomChart(Chart &chart, double from, double to)
{
    chart.resize(600, 400);
    QList<QPointF> points;
    for (int i = 0; i <= 10; ++i)
        points.append(QPointF(i * 10, i));
    auto *series = lineSeries(chart, points);
    series->label()->setVisible(false);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    view->axisX()->setAutoRange(false);
    view->axisX()->setFixedRange(0, 100);
    view->axisX()->setViewAutoRange(false);
    view->axisX()->setFixedViewRange(from, to);
    chart.updateView();
    (void)chart.grab();
    return view;
}

static void wheel(GraphicsItem *item, int delta, const QPointF &pos = QPointF(10, 10))
{
    QWheelEvent event(pos, pos, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    item->wheelEvent(&event);
}

void tst_ChartCartesian::wheelZoom_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("newFrom");
    QTest::addColumn<double>("newTo");
    QTest::newRow("away widens") << 20.0 << 80.0 << 120 << 0.1 << 14.0 << 86.0;
    QTest::newRow("toward narrows") << 20.0 << 80.0 << -120 << 0.1 << 26.0 << 74.0;
    QTest::newRow("zoom limit") << 20.0 << 80.0 << -120 << 50.0 << 25.0 << 75.0;
    QTest::newRow("clipped to range") << 5.0 << 95.0 << 120 << 0.1 << 0.0 << 100.0;
}

void tst_ChartCartesian::wheelZoom()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, delta);
    QFETCH(double, limit);
    QFETCH(double, newFrom);
    QFETCH(double, newTo);
    Chart chart;
    ChartView2D *view = zoomChart(chart, from, to);
    view->axisX()->setZoomLimit(limit);
    wheel(axisItem(chart, view->axisX()), delta);
    QVERIFY(qAbs(view->axisX()->viewMinValue() - newFrom) < 1e-9);
    QVERIFY(qAbs(view->axisX()->viewMaxValue() - newTo) < 1e-9);

    // Through the chart: only with zoom on, only over the plot area, every axis.
    Chart other;
    ChartView2D *v = zoomChart(other, from, to);
    v->axisX()->setZoomLimit(limit);
    const QPoint inside = viewItemOf(other)->formItem()->plotRect().center();
    QWheelEvent event(inside, other.mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&other, &event);
    QCOMPARE(v->axisX()->viewMinValue(), from);
    v->setZoomEnabled(true);
    QCOMPARE(priv(other)->updateState, 0);
    QWheelEvent again(inside, other.mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&other, &again);
    QVERIFY(qAbs(v->axisX()->viewMinValue() - newFrom) < 1e-9);
    QVERIFY(!v->axisY()->isViewAutoRange());
}

void tst_ChartCartesian::scrollBarAndPaging()
{
    Chart chart;
    ChartView2D *view = zoomChart(chart, 20, 40);
    Chart2DViewAxisItem *x = axisItem(chart, view->axisX());
    QVERIFY(view->axisX()->isScrollBarVisible());
    QVERIFY(!x->scrollBand().isEmpty());
    const QRectF band = x->scrollBand();
    QVERIFY(qAbs(x->scrollThumb().left() - (band.left() + band.width() * 0.2)) < 1e-9);
    QVERIFY(qAbs(x->scrollThumb().right() - (band.left() + band.width() * 0.4)) < 1e-9);
    // The bar adds 10 pixels to the band.
    const int withBar = x->bandSize();
    view->setScrollBarEnabled(false);
    (void)chart.grab();
    QCOMPARE(axisItem(chart, view->axisX())->bandSize(), withBar - 10);
    QVERIFY(axisItem(chart, view->axisX())->scrollBand().isEmpty());
    view->setScrollBarEnabled(true);
    (void)chart.grab();
    x = axisItem(chart, view->axisX());

    // Clicking beside the thumb centres the window on the clicked value.
    const QPointF click(band.left() + band.width() * 0.75, band.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, click, click, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    x->mousePressEvent(&press);
    const double v = band.width() > 0 ? 100.0 * (std::round(click.x()) - band.left()) / band.width() : 0;
    QVERIFY(qAbs(view->axisX()->viewMinValue() - (v - 10)) < 1e-9);
    QVERIFY(qAbs(view->axisX()->viewMaxValue() - (v + 10)) < 1e-9);
    QVERIFY(x->isDragging());
    QMouseEvent release(QEvent::MouseButtonRelease, click, click, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    x->mouseReleaseEvent(&release);
    QVERIFY(!x->isDragging());

    // Dragging by 50 pixels shifts by 50 pixels' worth of the whole range.
    (void)chart.grab();
    x = axisItem(chart, view->axisX());
    view->axisX()->setFixedViewRange(20, 40);
    (void)chart.grab();
    x = axisItem(chart, view->axisX());
    const QPointF onThumb = x->scrollThumb().center();
    QMouseEvent grab(QEvent::MouseButtonPress, onThumb, onThumb, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    x->mousePressEvent(&grab);
    QCOMPARE(view->axisX()->viewMinValue(), 20.0);
    const QPointF moved = QPointF(std::round(onThumb.x()) + 50, std::round(onThumb.y()));
    QMouseEvent move(QEvent::MouseMove, moved, moved, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    x->mouseMoveEvent(&move);
    const double shift = 50.0 * 100.0 / (x->rect().width());
    QVERIFY(qAbs(view->axisX()->viewMinValue() - (20 + shift)) < 1e-9);

    // A full window shows no bar even with the automatic window off.
    view->axisX()->setFixedViewRange(0, 100);
    (void)chart.grab();
    QVERIFY(!view->axisX()->isScrollBarVisible());
    QVERIFY(axisItem(chart, view->axisX())->scrollBand().isEmpty());
}

// Wheel zoom, panning and the scroll bar over a range as wide as the doubles reach.
void tst_ChartCartesian::hugeWindow()
{
    Chart chart;
    chart.resize(600, 400);
    auto *series = lineSeries(chart, {{-1e308, 1}, {0, 2}, {1e308, 3}});
    series->label()->setVisible(false);
    auto *view = qobject_cast<ChartView2D *>(series->view());
    ChartAxis *x = view->axisX();
    x->setAutoRange(false);
    x->setFixedRange(-1.5e308, 1.5e308);
    x->setViewAutoRange(false);
    x->setFixedViewRange(-1e308, 1e308);
    chart.updateView();
    (void)chart.grab();
    Chart2DViewAxisItem *item = axisItem(chart, x);
    QVERIFY(!item->ticks().isEmpty());
    // The window is 2e308 wide: a tenth of it at each end.
    wheel(item, 120);
    QCOMPARE(x->viewMinValue(), -1.2e308);
    QCOMPARE(x->viewMaxValue(), 1.2e308);
    (void)chart.grab();
    item = axisItem(chart, x);
    wheel(item, -120);
    QVERIFY(qAbs(x->viewMinValue() / -0.96e308 - 1) < 1e-12);
    QVERIFY(qAbs(x->viewMaxValue() / 0.96e308 - 1) < 1e-12);
    x->setFixedViewRange(-1e308, 1e308);
    (void)chart.grab();
    item = axisItem(chart, x);
    // The visible start lies on the band's left edge, the point at 0 in its middle.
    QCOMPARE(x->valueFromPoint(QPoint(item->rect().left(), 0)), -1e308);
    QCOMPARE(x->valueToPoint(0), std::floor(item->rect().left() + item->rect().width() / 2.0 + 0.5));
    QVERIFY(item->viewScale() > 0 && std::isfinite(item->viewScale()));
    // The scroll bar's thumb covers the middle two thirds.
    QVERIFY(!item->scrollThumb().isEmpty());
    const QRectF band = item->scrollBand(), thumb = item->scrollThumb();
    QVERIFY(qAbs((thumb.left() - band.left()) / band.width() - 1.0 / 6) < 1e-9);
    QVERIFY(qAbs((thumb.right() - band.left()) / band.width() - 5.0 / 6) < 1e-9);
    // Panning by 30 px moves the window by 30 px worth of values, up to the range's end.
    const double scale = item->viewScale();
    item->scrollBy(-30, 0);
    QVERIFY(qAbs(x->viewMinValue() - (-1e308 + 30 / scale)) < 1e-9 * 1e308);
    QVERIFY(qAbs(x->viewMaxValue() - (1e308 + 30 / scale)) < 1e-9 * 1e308);
    (void)chart.grab();
    axisItem(chart, x)->scrollBy(-100000, 0);
    QCOMPARE(x->viewMaxValue(), 1.5e308);
    QVERIFY(qAbs(x->viewMinValue() / -0.5e308 - 1) < 1e-12);
}

void tst_ChartCartesian::panning()
{
    Chart chart;
    ChartView2D *view = zoomChart(chart, 20, 40);
    Chart2DViewAxisItem *x = axisItem(chart, view->axisX());
    const double scale = x->viewScale();
    x->scrollBy(-int(std::round(scale * 5)), 0);
    QVERIFY(qAbs(view->axisX()->viewMinValue() - (20 + std::round(scale * 5) / scale)) < 1e-9);
    // At the end of the range nothing moves further.
    view->axisX()->setFixedViewRange(80, 100);
    (void)chart.grab();
    axisItem(chart, view->axisX())->scrollBy(-100, 0);
    QCOMPARE(view->axisX()->viewMinValue(), 80.0);
    QCOMPARE(view->axisX()->viewMaxValue(), 100.0);

    // Dragging the plot area through the chart pans every scrollable axis.
    view->axisX()->setFixedViewRange(40, 60);
    (void)chart.grab();
    const QPoint start = viewItemOf(chart)->formItem()->plotRect().center();
    QMouseEvent press(
            QEvent::MouseButtonPress, start, chart.mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &press);
    QCOMPARE(chart.cursor().shape(), Qt::OpenHandCursor);
    const QPoint to = start + QPoint(-30, 0);
    QMouseEvent move(QEvent::MouseMove, to, chart.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
    QVERIFY(view->axisX()->viewMinValue() > 40);
    QMouseEvent release(
            QEvent::MouseButtonRelease, to, chart.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &release);
    QCOMPARE(chart.cursor().shape(), Qt::ArrowCursor);

    // With scroll bars off a press on the plot does not start a drag.
    view->setScrollBarEnabled(false);
    (void)chart.grab();
    const double before = view->axisX()->viewMinValue();
    QCoreApplication::sendEvent(&chart, &press);
    QCoreApplication::sendEvent(&chart, &move);
    QCOMPARE(view->axisX()->viewMinValue(), before);
}

void tst_ChartCartesian::snapshot()
{
    Chart chart;
    chart.resize(640, 400);
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Monthly sales"));
    chart.appendTitle(title);
    chart.legend()->setVisible(true);
    auto *line = lineSeries(chart,
            {QPointF(0, 20), QPointF(1, 45), QPointF(2, 30), QPointF(3, qQNaN()), QPointF(4, 60), QPointF(5, 55),
                    QPointF(6, 80)});
    line->setName(QStringLiteral("Line"));
    auto *spline = new ChartSplineSeries2D;
    spline->setXScaleType(ChartSeries2D::Numerical);
    for (int i = 0; i <= 6; ++i)
        spline->addXY(i, 10 + 8 * i + 10 * std::sin(i));
    spline->setName(QStringLiteral("Spline"));
    spline->label()->setVisible(true);
    chart.appendSeries(spline);
    auto *step = new ChartStepLineSeries2D;
    step->setXScaleType(ChartSeries2D::Numerical);
    for (int i = 0; i <= 6; ++i)
        step->addXY(i, 70 - 7 * i);
    step->setName(QStringLiteral("Step"));
    step->setMarkerType(ChartMarker::MarkerDiamond);
    chart.appendSeries(step);
    const QImage image = chart.grab().toImage();
    if (qEnvironmentVariableIsSet("VORLIN_CHART_SNAPSHOT"))
        image.save(qEnvironmentVariable("VORLIN_CHART_SNAPSHOT"));
    // Each series is listed by its name.
    ChartLegendItem *legend = priv(chart)->rootItem->legendItem();
    QCOMPARE(legend->entries().size(), 3);
    QCOMPARE(legend->entries().at(0)->legendText(), QStringLiteral("Line"));
    QCOMPARE(legend->entries().at(2)->legendText(), QStringLiteral("Step"));
    // The line is drawn in its colour between its first two points, and the NaN at 3 breaks it: nothing of it
    // lies where the segment from 2 to 4 would pass.
    auto *lineItem = qobject_cast<Chart2DViewSeriesItem *>(viewItemOf(chart)->seriesItem()->at(0));
    const QColor lineColor = lineItem->baseColor();
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 40 && qAbs(a.green() - b.green()) <= 40 && qAbs(a.blue() - b.blue()) <= 40;
    };
    const QPointF mid01 = (lineItem->pixelOf(0, 20) + lineItem->pixelOf(1, 45)) / 2;
    auto touched = [&](const QPoint &c, int radius) {
        for (int dx = -radius; dx <= radius; ++dx) {
            for (int dy = -radius; dy <= radius; ++dy) {
                if (near(image.pixelColor(c + QPoint(dx, dy)), lineColor))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(touched(mid01.toPoint(), 1));
    const QPointF gap = (lineItem->pixelOf(2, 30) + lineItem->pixelOf(4, 60)) / 2;
    QVERIFY(!touched(gap.toPoint(), 2));

    Chart bars;
    bars.resize(640, 400);
    bars.setTheme(Chart::Office);
    bars.legend()->setVisible(true);
    const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May"};
    for (int k = 0; k < 3; ++k) {
        auto *series = new ChartBarSeries2D;
        for (int i = 0; i < months.size(); ++i)
            series->addAxisPointY(10 + 7 * ((i + k * 2) % 5) + k * 3, months.at(i));
        series->setName(QStringLiteral("Region %1").arg(k + 1));
        series->setShadow(k == 0);
        bars.appendSeries(series);
    }
    for (int k = 0; k < 2; ++k) {
        auto *area = k == 0 ? new ChartStackedAreaSeries2D : new ChartStackedSplineAreaSeries2D;
        for (int i = 0; i < months.size(); ++i)
            area->addAxisPointY(5 + 3 * ((i + k) % 4), months.at(i));
        area->setName(QStringLiteral("Stock %1").arg(k + 1));
        area->label()->setVisible(false);
        bars.appendSeries(area);
    }
    const QImage barImage = bars.grab().toImage();
    Chart prices;
    prices.resize(640, 400);
    auto *candles = new ChartCandleStickSeries;
    double close = 100;
    for (int day = 1; day <= 15; ++day) {
        const double open = close;
        close = open + std::sin(day * 1.3) * 6;
        candles->addXYY1Y2Y3(QStringLiteral("D%1").arg(day), qMin(open, close) - 3, qMax(open, close) + 4, open, close);
    }
    prices.appendSeries(candles);
    const QImage priceImage = prices.grab().toImage();
    if (qEnvironmentVariableIsSet("VORLIN_CHART_SNAPSHOT_PRICES"))
        priceImage.save(qEnvironmentVariable("VORLIN_CHART_SNAPSHOT_PRICES"));
    // The first candle rises: its upper wick, between the high and the body, is in the rising colour.
    auto *first = qobject_cast<ChartCandleStickSeriesPointItem *>(
            qobject_cast<ChartSeriesItem *>(viewItemOf(prices)->seriesItem()->at(0))->pointsItem()->at(0));
    bool hollow = false;
    const QRectF body = first->body(&hollow);
    QVERIFY(hollow);
    const QPointF high = first->pixel(candles->at(0)->valueY1());
    QCOMPARE(priceImage.pixelColor(QPointF(high.x(), (high.y() + body.top()) / 2).toPoint()), candles->upColor());
    if (qEnvironmentVariableIsSet("VORLIN_CHART_SNAPSHOT_BARS"))
        barImage.save(qEnvironmentVariable("VORLIN_CHART_SNAPSHOT_BARS"));
}

void tst_ChartCartesian::deletedPartsLeaveChartWorking_data()
{
    QTest::addColumn<int>("part"); // 0 legend, 1 series label, 2 axis X, 3 axis Y, 4 secondary axis Y
    QTest::newRow("legend") << 0;
    QTest::newRow("series label") << 1;
    QTest::newRow("axis X") << 2;
    QTest::newRow("axis Y") << 3;
    QTest::newRow("secondary axis Y") << 4;
}

void tst_ChartCartesian::deletedPartsLeaveChartWorking()
{
    QFETCH(int, part);
    // The application deletes a part the chart handed out: the chart draws its line without it, and an accessor
    // that always answered something answers a fresh part.
    Chart chart;
    chart.resize(400, 300);
    chart.enableMouseTrackingMode(0xFFFFFFFF);
    auto *series = new ChartLineSeries2D;
    series->setColor(QColor(255, 0, 0));
    series->setMarkerVisible(false);
    series->label()->setVisible(true);
    for (int i = 0; i < 20; ++i)
        series->addXY(i, i % 5);
    chart.appendSeries(series);
    (void)chart.grab();
    auto *view = qobject_cast<ChartView2D *>(series->view());
    QPointer<QObject> gone;
    switch (part) {
    case 0: gone = chart.legend(); break;
    case 1: gone = series->label(); break;
    case 2: gone = view->axisX(); break;
    case 3: gone = view->axisY(); break;
    default: gone = view->secondaryAxisY(); break;
    }
    QVERIFY(gone);
    delete gone.data();
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 150), QPointF(200, 150), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
    const QImage image = chart.grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    QVERIFY(red > 50);
    switch (part) {
    case 0: QVERIFY(chart.legend() && chart.legend() != gone.data()); break;
    case 1: QVERIFY(!series->label()); break;
    case 2: QVERIFY(view->axisX() && !view->axisX()->isSecondary()); break;
    case 3: QVERIFY(view->axisY() && !view->axisY()->isSecondary()); break;
    default: QVERIFY(view->secondaryAxisY() && view->secondaryAxisY()->isSecondary()); break;
    }
    (void)chart.grab();
}

QTEST_MAIN(tst_ChartCartesian)
#include "tst_chartcartesian.moc"
