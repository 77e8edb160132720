/*
 * Builds charts from kind names and wraps them in gallery cases, hand-over tables and
 * hostile-number tables. newSeries() turns a kind into a series, addValue() feeds the different
 * series classes through one signature, and makeChart() joins both into a titled chart. The
 * lambdas in the tables receive the chart as a QWidget and look up series, points and axes again
 * on each run, because setValues() and some calls replace or remove them. A kind has to be known
 * to newSeries(); for another name makeChart() returns a chart with a title and no series.
 */
#include <VorlinTestSupport/ChartTables.h>

#include <QtCore/QDir>
#include <cmath>
#include <QtGui/QStandardItemModel>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartAreaSeries2D.h>
#include <VorlinChart/ChartAxis.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartBubbleSeries2D.h>
#include <VorlinChart/ChartDataPoint.h>
#include <VorlinChart/ChartFinancialSeries.h>
#include <VorlinChart/ChartFunnelSeries.h>
#include <VorlinChart/ChartLegend.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <VorlinChart/ChartModelController.h>
#include <VorlinChart/ChartPieSeries.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <VorlinChart/ChartPolarView2D.h>
#include <VorlinChart/ChartPyramidSeries.h>
#include <VorlinChart/ChartSeries.h>
#include <VorlinChart/ChartTitle.h>
#include <VorlinChart/ChartView.h>
#include <VorlinChart/ChartView2D.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// The length of six is relied on elsewhere: setValues() rebuilds six points, the second bar series
// reads index 5 - k, and the "added value" setter uses 6 as the next argument. Change those
// together with this array.
const double finiteValues[] = {3, 5, 2, 7, 4, 6};

// Gives null for a widget that is not a Chart. Many lambdas below dereference the result directly,
// so they have to be given a widget made by makeChart().
Chart *chartOf(QWidget *w)
{
    return qobject_cast<Chart *>(w);
}

// Looks at the first series alone, so in a chart with two series, such as sideBySideBar, the
// setters act on the first. The result is null once the series have been cleared.
ChartSeries *seriesOf(QWidget *w)
{
    Chart *c = chartOf(w);
    return c && !c->series().isEmpty() ? c->series().first() : nullptr;
}

// Finds a point by position in the first series. Only the upper bound is checked, so the index
// must not be negative. Pyramids and funnels have no branch here and give null, which setValues()
// takes as the sign to rebuild the series.
ChartDataPoint *pointOf(QWidget *w, int index)
{
    ChartSeries *s = seriesOf(w);
    if (auto *s2 = qobject_cast<ChartSeries2D *>(s))
        return index < s2->count() ? s2->at(index) : nullptr;
    if (auto *pie = qobject_cast<ChartPieSeries *>(s))
        return index < pie->count() ? pie->at(index) : nullptr;
    return nullptr;
}

// Bubble and price series are tested before the general ChartSeries2D cast, which also accepts
// derived classes and would give them a single value. A price series given v = 3 gets low 3, high
// 6, open 4 and close 5. Pies and pyramids drop x. A null series matches no branch, so the call
// then does nothing.
void addValue(ChartSeries *s, double x, double v)
{
    // Bubbles weigh 10, 15, 20 ... by their place.
    if (auto *bubbles = qobject_cast<ChartBubbleSeries2D *>(s))
        bubbles->addXYY1(x, v, 10 + 5 * x);
    else if (auto *prices = qobject_cast<ChartOpenHighLowCloseSeries *>(s))
        prices->addXYY1Y2Y3(QString::number(x), v, v + 3, v + 1, v + 2); // low, high, open, close
    else if (auto *s2 = qobject_cast<ChartSeries2D *>(s))
        s2->addXY(x, v);
    else if (auto *pie = qobject_cast<ChartPieSeries *>(s))
        pie->add(v);
    else if (auto *pyramid = qobject_cast<ChartPyramidSeries *>(s))
        pyramid->add(v);
}

// The caller owns the returned series until it is appended to a chart, and has to delete it
// otherwise. Several names give the same class: "bar", "sideBySideBar" and "crowdedBar" all give
// ChartBarSeries2D, and it is makeChart() that sets them apart by points or a second series.
ChartSeries *newSeries(const QString &kind)
{
    if (kind == QLatin1String("line"))
        return new ChartLineSeries2D;
    if (kind == QLatin1String("bar"))
        return new ChartBarSeries2D;
    if (kind == QLatin1String("area"))
        return new ChartAreaSeries2D;
    if (kind == QLatin1String("pie"))
        return new ChartPieSeries2D;
    if (kind == QLatin1String("doughnut"))
        return new ChartDoughnutSeries2D;
    if (kind == QLatin1String("pie3D"))
        return new ChartPieSeries3D;
    if (kind == QLatin1String("pyramid"))
        return new ChartPyramidSeries2D;
    if (kind == QLatin1String("funnel"))
        return new ChartFunnelSeries2D;
    if (kind == QLatin1String("polarLine"))
        return new ChartPolarLineSeries2D;
    if (kind == QLatin1String("polarArea"))
        return new ChartPolarAreaSeries2D;
    // Kinds of the hostile tables only: the ones that sum their values or map them their own way.
    if (kind == QLatin1String("point") || kind == QLatin1String("crowdedScatter"))
        return new ChartPointSeries;
    if (kind == QLatin1String("spline") || kind == QLatin1String("crowdedSpline"))
        return new ChartSplineSeries2D;
    if (kind == QLatin1String("polarPoint") || kind == QLatin1String("crowdedPolarPoint"))
        return new ChartPolarPointSeries2D;
    if (kind == QLatin1String("bubble"))
        return new ChartBubbleSeries2D;
    if (kind == QLatin1String("stepLine"))
        return new ChartStepLineSeries2D;
    if (kind == QLatin1String("splineArea"))
        return new ChartSplineAreaSeries2D;
    if (kind == QLatin1String("stackedSplineArea"))
        return new ChartStackedSplineAreaSeries2D;
    // The stack height is what separates this kind from "stackedArea". Setting it here rather than
    // in makeChart() gives it to every series made for the kind, such as the one the
    // "appendSeries" call or setValues() would make.
    if (kind == QLatin1String("fullStackedArea")) {
        auto *area = new ChartStackedAreaSeries2D;
        area->setStackHeight(100);
        return area;
    }
    if (kind == QLatin1String("stackedBar"))
        return new ChartStackedBarSeries2D;
    if (kind == QLatin1String("sideBySideBar"))
        return new ChartBarSeries2D;
    if (kind == QLatin1String("openHighLowClose"))
        return new ChartOpenHighLowCloseSeries;
    if (kind == QLatin1String("candleStick"))
        return new ChartCandleStickSeries;
    if (kind == QLatin1String("doughnut3D"))
        return new ChartDoughnutSeries3D;
    if (kind == QLatin1String("pyramid3D"))
        return new ChartPyramidSeries3D;
    if (kind == QLatin1String("funnel3D"))
        return new ChartFunnelSeries3D;
    if (kind == QLatin1String("polarSpline"))
        return new ChartPolarSplineSeries2D;
    if (kind == QLatin1String("polarSplineArea"))
        return new ChartPolarSplineAreaSeries2D;
    // The same class as "polarLine"; the polygon shape belongs to the view and is set in
    // makeChart() once the series has one.
    if (kind == QLatin1String("radarLine"))
        return new ChartPolarLineSeries2D;
    if (kind == QLatin1String("stackedArea") || kind == QLatin1String("crowdedStackedArea"))
        return new ChartStackedAreaSeries2D;
    if (kind == QLatin1String("crowdedSplineArea"))
        return new ChartSplineAreaSeries2D;
    if (kind == QLatin1String("crowdedArea"))
        return new ChartAreaSeries2D;
    if (kind == QLatin1String("crowdedStackedSplineArea"))
        return new ChartStackedSplineAreaSeries2D;
    if (kind == QLatin1String("crowdedPolarSpline"))
        return new ChartPolarSplineSeries2D;
    if (kind == QLatin1String("crowdedPolarSplineArea"))
        return new ChartPolarSplineAreaSeries2D;
    if (kind == QLatin1String("crowdedBar"))
        return new ChartBarSeries2D;
    if (kind == QLatin1String("candle") || kind == QLatin1String("crowdedCandle"))
        return new ChartCandleStickSeries;
    if (kind == QLatin1String("ohlc") || kind == QLatin1String("crowdedOhlc"))
        return new ChartOpenHighLowCloseSeries;
    // Both names need the height of 100 set here, since the class is the one "stackedBar" uses
    // without it.
    if (kind == QLatin1String("fullStackedBar") || kind == QLatin1String("crowdedFullStackedBar")) {
        auto *bars = new ChartStackedBarSeries2D;
        bars->setStackHeight(100);
        return bars;
    }
    // makeChart() checks for this null. The other callers use the result as it is, so their kinds
    // have to be among the names above.
    return nullptr;
}

// The value axis of the chart's view (Cartesian or polar), null for the round and stacked diagrams.
ChartAxis *valueAxisOf(QWidget *w)
{
    // value(0) gives null when the chart has no views, for instance after clearViews(), and both
    // casts pass that null on to the final return.
    ChartView *view = chartOf(w)->views().value(0);
    if (auto *v2 = qobject_cast<ChartView2D *>(view))
        return v2->axisY();
    if (auto *polar = qobject_cast<ChartPolarView2D *>(view))
        return polar->axisY();
    return nullptr;
}

// Setters end with this call so that the changed numbers reach the view's layout. A widget that is
// not a chart is ignored.
void refresh(QWidget *w)
{
    if (Chart *c = chartOf(w))
        c->updateView();
}

// Points whose values cannot be changed in place (pyramid, funnel) are given
// by a fresh series with the value at those places.
void setValues(QWidget *w, const QString &kind, const QList<int> &indexes, double v)
{
    // One index without a reachable point is enough to switch to the rebuild below, even if other
    // points were already changed in place.
    bool inPlace = true;
    for (int i : indexes) {
        if (ChartDataPoint *p = pointOf(w, i))
            p->setValueY(v);
        else
            inPlace = false;
    }
    // The rebuild starts from the six finite values, with v put at the given places: for indexes 2
    // and 3 the series becomes 3, 5, v, v, 4, 6. Anything added to the chart's series before is
    // gone afterwards, and series pointers fetched earlier must not be used again.
    if (!inPlace) {
        Chart *chart = chartOf(w);
        chart->clearSeries();
        ChartSeries *series = newSeries(kind);
        for (int i = 0; i < 6; ++i)
            addValue(series, i, indexes.contains(i) ? v : finiteValues[i]);
        chart->appendSeries(series);
    }
    // Serves both ways, so a caller does not have to refresh after setValues().
    refresh(w);
}

} // namespace

// Feeds both the normal gallery cases and the start of the hostile list, so a name added here
// appears in both and needs a branch in newSeries(). The hand-over tables keep a shorter list of
// their own.
QStringList chartKinds()
{
    return {QStringLiteral("line"), QStringLiteral("bar"), QStringLiteral("area"), QStringLiteral("pie"),
            QStringLiteral("doughnut"), QStringLiteral("pie3D"), QStringLiteral("pyramid"), QStringLiteral("funnel"),
            QStringLiteral("polarLine"), QStringLiteral("polarArea")};
}

// Creates a chart without a parent, so the caller owns it. The steps depend on their order: the
// series is filled, then appended, then its view may be changed, and updateView() comes last to
// take all of it in.
QWidget *makeChart(const QString &kind)
{
    auto *chart = new Chart;
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Chart title"));
    chart->appendTitle(title);
    ChartSeries *series = newSeries(kind);
    // For an unknown kind the chart is returned with its title alone and without an updateView()
    // call.
    if (!series)
        return chart;
    // The arguments of this kind come out of order, so the scale is set to numerical to place
    // points by the value of their argument. The cast is unchecked and relies on newSeries()
    // giving a ChartPointSeries for this name.
    if (kind == QLatin1String("crowdedScatter")) {
        auto *points = static_cast<ChartPointSeries *>(series);
        points->setXScaleType(ChartSeries2D::Numerical);
        points->label()->setVisible(false);
    }
    // Lives on after the loop with the value 6, where the crowded kinds continue their arguments.
    int i = 0;
    for (double v : finiteValues)
        addValue(series, i++, v);
    // The crowded kinds go on with thousands of points, many to each pixel column, drawn their own way.
    if (kind == QLatin1String("crowdedScatter")) {
        // Markers in the order they were added, over arguments out of order (7919 is prime to the count): the
        // ones later markers cover are left out.
        const int from = i, count = 4000 - from;
        // Here from is 6 and count is 3994. For k = 1, 7919 % 3994 is 3925, which gives x = 3931;
        // k = 2 gives 3862. As the two numbers share no factor, each argument from 6 to 3999 turns
        // up exactly once.
        for (int k = 0; k < count; ++k) {
            const int x = from + int((qint64(k) * 7919) % count);
            // The sine adds between -2 and 2 and the remainder between 0 and 1.5, so values stay
            // within 2 to 7.5, close to the span of the six finite ones.
            addValue(series, x, 4 + 2 * std::sin(x * 0.01) + (x % 7) * 0.25);
        }
    } else if (kind.startsWith(QLatin1String("crowded"))) {
        // Polar curves are followed as pieces past a few thousand points round the circle.
        const int count = kind.startsWith(QLatin1String("crowdedPolarSpline")) ? 6000 : 4000;
        // The count is a total that includes the six points already there, so 3994 or 5994 are
        // added. The prefix test also covers "crowdedPolarSplineArea", while "crowdedPolarPoint"
        // stays at 4000.
        for (; i < count; ++i)
            addValue(series, i, 4 + 2 * std::sin(i * 0.01) + (i % 7) * 0.25);
        // Their curves and bands are what is looked at: thousands of markers would hide them. Point series are
        // their markers.
        if (auto *points = qobject_cast<ChartPointSeries *>(series))
            points->setMarkerVisible(false);
        // The cast also succeeds for "crowdedPolarPoint", so the name has to be tested as well to
        // leave that kind its markers.
        auto *polar = qobject_cast<ChartPolarPointSeries2D *>(series);
        if (polar && kind != QLatin1String("crowdedPolarPoint"))
            polar->setMarkerVisible(false);
    }
    // Comes after the series is filled, and before the polar branch below, which asks the series
    // for its view.
    chart->appendSeries(series);
    // Bars side by side: a second series beside the first, in the same slots.
    if (kind == QLatin1String("sideBySideBar")) {
        ChartSeries *second = newSeries(kind);
        // Runs through the same values backwards, 6, 4, 7, 2, 5, 3, so that the two bars in a slot
        // differ in height.
        for (int k = 0; k < 6; ++k)
            addValue(second, k, finiteValues[5 - k]);
        chart->appendSeries(second);
    }
    if (kind == QLatin1String("radarLine")) {
        if (auto *polar = qobject_cast<ChartPolarView2D *>(series->view()))
            polar->setType(ChartPolarView2D::Polygon);
    }
    // Placed after the second series and the polygon type so that one update covers both.
    chart->updateView();
    return chart;
}

// -- gallery ------------------------------------------------------------------------------------------------

namespace {
// Thousands of points, as large series are drawn: a polar line through arguments out of order, and an area whose
// pixel columns hold many points each.
QWidget *makeCrowdedChart(const QString &kind)
{
    // Takes plain kind names, not the "crowded" ones of makeChart(), and uses 6000 points. A name
    // without a branch of its own ends up as a plain area chart. The caller owns the chart.
    auto *chart = new Chart;
    auto *title = new ChartTitle;
    title->setText(QStringLiteral("Chart title"));
    chart->appendTitle(title);
    const int count = 6000;
    // The main series is chosen in the branches and filled by the shared loop near the end. The
    // second pointer stays null except for "stackedArea".
    ChartSeries2D *series = nullptr;
    ChartSeries2D *upper = nullptr;
    if (kind == QLatin1String("polarLine")) {
        auto *line = new ChartPolarLineSeries2D;
        line->setMarkerVisible(false);
        line->label()->setVisible(false);
        series = line;
    } else if (kind == QLatin1String("bar")) {
        series = new ChartBarSeries2D;
        series->label()->setVisible(false);
    } else if (kind == QLatin1String("candle")) {
        // Returns early because the shared loop adds one value per point and a candle needs four
        // prices. At i = 0 they are low 46, high 55, open 50 and close 48. The close lies between
        // 2 below and 2 above the open, so bars fall, stand level and rise in turn, within their
        // low and high.
        series = new ChartCandleStickSeries;
        series->setXScaleType(ChartSeries2D::Numerical);
        for (int i = 0; i < count; ++i) {
            const double open = 50 + 40 * std::sin(i * 0.01) + (i % 7);
            series->addXYY1Y2Y3(QString::number(i), open - 4, open + 5, open, open + (i % 5) - 2);
        }
        chart->appendSeries(series);
        chart->updateView();
        return chart;
    } else {
        // Two stacked areas stand one on the other (the first at the bottom); a spline area through few repeating values bends up and down
        // in every column, broken by a missing value.
        const bool stacked = kind == QLatin1String("stackedArea");
        // The first pass only picks and prepares the main series, which the shared loop fills
        // later. The second pass, run for stacked areas alone, creates the upper series and fills
        // it on the spot.
        for (int layer = 0; layer < (stacked ? 2 : 1); ++layer) {
            ChartAreaSeries2D *area = stacked ? new ChartStackedAreaSeries2D
                    : kind == QLatin1String("splineArea") ? static_cast<ChartAreaSeries2D *>(new ChartSplineAreaSeries2D)
                                                          : new ChartAreaSeries2D;
            area->setMarkerVisible(false);
            area->label()->setVisible(false);
            if (layer == 0) {
                series = area;
                continue;
            }
            area->setXScaleType(ChartSeries2D::Numerical);
            // Uses the arguments 0 to 5999 as the lower area does, so the layers have a value at
            // the same places. The values lie between 10 and 34.
            for (int i = 0; i < count; ++i)
                area->addXY(i, 20 + 10 * std::cos(i * 0.013) + (i % 5));
            upper = area;
        }
    }
    // Applies to the main series of every kind that gets this far and comes before the points are
    // added, so that the numeric arguments are meant as positions.
    series->setXScaleType(ChartSeries2D::Numerical);
    for (int i = 0; i < count; ++i) {
        // 7919 is prime: the polar arguments are a permutation of 0..count-1.
        const int x = kind == QLatin1String("polarLine") ? int((qint64(i) * 7919) % count) : i;
        // Gives values between 10 and 96 for the kinds other than the spline area. They are
        // computed from x, not i, so the polar line describes a smooth curve once its shuffled
        // points are seen by argument: i = 1 supplies x = 1919 and i = 2 supplies x = 3838.
        double v = 50 + 40 * std::sin(x * 0.01) + (x % 7);
        // Replaces the value with 30, 50 and 70 in turn, except at x = 3000, where NaN stands for
        // the missing value.
        if (kind == QLatin1String("splineArea"))
            v = x == count / 2 ? qQNaN() : 30 + 20 * (x % 3);
        series->addXY(x, v);
    }
    // The lower area has to be appended before the upper one, because the order of the series
    // decides which stands at the bottom.
    chart->appendSeries(series);
    if (upper)
        chart->appendSeries(upper);
    chart->updateView();
    return chart;
}
} // namespace

// Lists the plain kinds in the state "normal", then a set of crowded charts. "Chart area", "Chart
// bar" and "Chart polarLine" occur in both groups, so widget and state are needed together to
// identify a case.
QList<GalleryCase> chartGalleryCases()
{
    QList<GalleryCase> list;
    for (const QString &kind : chartKinds()) {
        GalleryCase c;
        c.widget = QStringLiteral("Chart ") + kind;
        c.state = QStringLiteral("normal");
        // The kind is captured by value because the loop variable is gone by the time the lambda
        // runs. The chart is built then and not while the list is made.
        c.create = [kind] { return makeChart(kind); };
        c.size = QSize(320, 220);
        list << c;
    }
    // These names are read by makeCrowdedChart() and need not be known to newSeries(): "candle"
    // and "stackedArea", for example, are no members of chartKinds().
    for (const QString &kind : {QStringLiteral("polarLine"), QStringLiteral("area"), QStringLiteral("stackedArea"),
                 QStringLiteral("splineArea"), QStringLiteral("bar"), QStringLiteral("candle")}) {
        GalleryCase c;
        c.widget = QStringLiteral("Chart ") + kind;
        c.state = QStringLiteral("crowded");
        c.create = [kind] { return makeCrowdedChart(kind); };
        c.size = QSize(320, 220);
        list << c;
    }
    return list;
}

// Passes the function itself, not its result, so registering does not build the list here. Without
// this call the chart cases are not registered under "chart".
void registerChartGallery()
{
    registerGalleryProvider(QStringLiteral("chart"), chartGalleryCases);
}

// -- hand-over ----------------------------------------------------------------------------------------------

QList<HandOverTable> chartHandOverTables()
{
    // One table is built for each of four diagram families: lines on axes, round, stacked and
    // polar. They share the same calls and base rows, and the conditions further down add rows for
    // objects that exist in some families only.
    QList<HandOverTable> tables;
    for (const QString &kind : {QStringLiteral("line"), QStringLiteral("pie"), QStringLiteral("pyramid"), QStringLiteral("polarLine")}) {
        HandOverOwner owner;
        owner.name = QStringLiteral("Chart ") + kind;
        owner.size = QSize(420, 300);
        // Starts from makeChart() and then attaches a model where the series class takes one, so
        // later reads go through the model's data as well.
        owner.create = [kind]() -> QWidget * {
            QWidget *w = makeChart(kind);
            // A model handed to the series' model controller.
            if (auto *s2 = qobject_cast<ChartPointSeries *>(seriesOf(w))) {
                // The chart is the model's parent, so the model is destroyed along with it. The
                // object name is what the model row searches for. Rows hold an argument and a
                // value: 0 and 1, 1 and 3, 2 and 5, 3 and 7.
                auto *model = new QStandardItemModel(4, 2, w);
                model->setObjectName(QStringLiteral("model"));
                for (int r = 0; r < 4; ++r) {
                    model->setItem(r, 0, new QStandardItem(QString::number(r)));
                    model->setItem(r, 1, new QStandardItem(QString::number(r * 2 + 1)));
                }
                s2->setModel(model);
            } else if (auto *pie = qobject_cast<ChartPieSeries *>(seriesOf(w))) {
                // A single column is enough because slices have no argument; the values are 1 to
                // 4.
                auto *model = new QStandardItemModel(4, 1, w);
                model->setObjectName(QStringLiteral("model"));
                for (int r = 0; r < 4; ++r)
                    model->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
                pie->setModel(model);
            }
            // makeChart() has already updated the view once, but before the model was set, so a
            // second update is needed.
            chartOf(w)->updateView();
            return w;
        };
        // The entries range from a mere update to removing all series or views. Those that touch
        // the data call updateView() themselves. The export goes to a fixed name in the temporary
        // directory, so runs at the same time would share that file.
        owner.calls = {
                {QStringLiteral("updateView"), [](QWidget *w) { chartOf(w)->updateView(); }},
                {QStringLiteral("setTheme"), [](QWidget *w) { chartOf(w)->setTheme(Chart::BlackBlue); }},
                {QStringLiteral("appendSeries"), [kind](QWidget *w) {
                     // The added series is of the chart's own kind and gets two points before it
                     // is handed over.
                     ChartSeries *s = newSeries(kind);
                     addValue(s, 0, 1);
                     addValue(s, 1, 2);
                     chartOf(w)->appendSeries(s);
                     chartOf(w)->updateView();
                 }},
                {QStringLiteral("series add"), [](QWidget *w) {
                     // addValue() ignores a null series, so this step also works on a chart whose
                     // series were cleared.
                     addValue(seriesOf(w), 10, 9);
                     chartOf(w)->updateView();
                 }},
                {QStringLiteral("setAreasOrientation"), [](QWidget *w) { chartOf(w)->setAreasOrientation(Qt::Vertical); }},
                {QStringLiteral("setBorderThickness"), [](QWidget *w) { chartOf(w)->setBorderThickness(3); }},
                {QStringLiteral("exportToFile"), [](QWidget *w) {
                     (void)chartOf(w)->exportToFile(QDir::tempPath() + QStringLiteral("/vorlin-handover-chart.png"));
                 }},
                {QStringLiteral("clearSeries"), [](QWidget *w) { chartOf(w)->clearSeries(); chartOf(w)->updateView(); }},
                {QStringLiteral("clearViews"), [](QWidget *w) { chartOf(w)->clearViews(); chartOf(w)->updateView(); }},
        };
        HandOverTable table{owner, {}};
        // The view and title rows give null for an empty list, and the series row does so for a
        // chart without series. The label row dereferences the first series and therefore needs
        // one to be there.
        table.rows = {
                {QStringLiteral("series"), [](QWidget *w) -> QObject * { return seriesOf(w); }, QString()},
                {QStringLiteral("view"), [](QWidget *w) -> QObject * { return chartOf(w)->views().value(0); }, QString()},
                {QStringLiteral("title"), [](QWidget *w) -> QObject * { return chartOf(w)->titles().value(0); }, QString()},
                {QStringLiteral("legend()"), [](QWidget *w) -> QObject * { return chartOf(w)->legend(); }, QString()},
                {QStringLiteral("series label()"), [](QWidget *w) -> QObject * { return seriesOf(w)->label(); }, QString()},
        };
        // The search goes by type and object name, so "model" has to match the name given in the
        // create lambda.
        if (kind == QLatin1String("line") || kind == QLatin1String("pie")) {
            table.rows.append({QStringLiteral("model handed to the controller"),
                    [](QWidget *w) -> QObject * { return w->findChild<QStandardItemModel *>(QStringLiteral("model")); }, QString()});
        }
        if (kind == QLatin1String("line")) {
            // The cast guards against a missing view or one of another class; the row then yields
            // null instead of following a bad pointer.
            table.rows.append({QStringLiteral("axisX()"), [](QWidget *w) -> QObject * {
                                   auto *v = qobject_cast<ChartView2D *>(chartOf(w)->views().value(0));
                                   return v ? v->axisX() : nullptr;
                               }, QString()});
            table.rows.append({QStringLiteral("modelController()"), [](QWidget *w) -> QObject * {
                                   auto *s = qobject_cast<ChartPointSeries *>(seriesOf(w));
                                   return s ? s->modelController() : nullptr;
                               }, QString()});
        }
        // Polar axes are reached through ChartPolarView2D, so the row for the line kind cannot
        // serve here.
        if (kind == QLatin1String("polarLine")) {
            table.rows.append({QStringLiteral("polar axisX()"), [](QWidget *w) -> QObject * {
                                   auto *v = qobject_cast<ChartPolarView2D *>(chartOf(w)->views().value(0));
                                   return v ? v->axisX() : nullptr;
                               }, QString()});
        }
        tables.append(table);
    }
    return tables;
}

// -- hostile numbers ----------------------------------------------------------------------------------------

QList<HostileTable> chartHostileTables()
{
    // For each kind the loop sets up a target, meaning how to create the chart, hide its data and
    // mark it, and then gathers setters that push one number into one property. Which setters a
    // kind gets is decided by casts on throwaway series, so a new kind picks up the setters of its
    // base classes without further code.
    QList<HostileTable> tables;
    // Extends the plain kinds with those made for these tables. The order of names is the order of
    // the tables, and each needs a branch in newSeries(), because the result is used below without
    // a null check on the chart's series.
    const QStringList kinds = chartKinds()
            + QStringList{QStringLiteral("point"), QStringLiteral("stepLine"), QStringLiteral("spline"),
                    QStringLiteral("splineArea"), QStringLiteral("stackedArea"), QStringLiteral("fullStackedArea"),
                    QStringLiteral("stackedSplineArea"), QStringLiteral("stackedBar"), QStringLiteral("fullStackedBar"),
                    QStringLiteral("sideBySideBar"), QStringLiteral("bubble"), QStringLiteral("openHighLowClose"),
                    QStringLiteral("candleStick"), QStringLiteral("doughnut3D"), QStringLiteral("pyramid3D"),
                    QStringLiteral("funnel3D"), QStringLiteral("polarPoint"), QStringLiteral("polarSpline"),
                    QStringLiteral("polarSplineArea"), QStringLiteral("radarLine"), QStringLiteral("crowdedSpline"),
                    QStringLiteral("crowdedSplineArea"), QStringLiteral("crowdedStackedArea"),
                    QStringLiteral("crowdedPolarSpline"), QStringLiteral("crowdedPolarSplineArea"),
                    QStringLiteral("crowdedScatter"), QStringLiteral("crowdedArea"),
                    QStringLiteral("crowdedStackedSplineArea"), QStringLiteral("crowdedBar"),
                    QStringLiteral("crowdedFullStackedBar"), QStringLiteral("crowdedCandle"), QStringLiteral("crowdedOhlc"),
                    QStringLiteral("crowdedPolarPoint")};
    for (const QString &kind : kinds) {
        HostileTable table;
        table.name = kind;
        table.target.size = QSize(420, 300);
        table.target.create = [kind] { return makeChart(kind); };
        // Hides the first series; title, legend and axes are not touched by this lambda.
        table.target.hideData = [](QWidget *w) {
            if (ChartSeries *s = seriesOf(w))
                s->setVisible(false);
            refresh(w);
        };
        // Exists just to ask which classes the kind belongs to. It is not appended to a chart, so
        // nothing else would delete it.
        ChartSeries *kindProbe = newSeries(kind);
        // Goes further than its name: polar line series derive from ChartSeries2D as well, so
        // those kinds also receive the argument setters below.
        const bool cartesian = qobject_cast<ChartSeries2D *>(kindProbe) != nullptr;
        // Diagrams with a value axis (Cartesian and polar) map huge values through its range.
        const bool axes = qobject_cast<ChartSeries2D *>(kindProbe) || qobject_cast<ChartPolarPointSeries2D *>(kindProbe);
        // Price bars keep colours of their own for rising and falling: the series colour cannot mark them.
        const bool prices = qobject_cast<ChartOpenHighLowCloseSeries *>(kindProbe) != nullptr;
        delete kindProbe;
        // Kinds without a value axis, and price kinds, keep whatever markData and keptParts a new
        // HostileTable starts with.
        if (axes && !prices) {
            // The series in a colour far from its own: only its pixels change.
            table.target.markData = [](QWidget *w) {
                // The bubble branch flips between two far ends, so calling it again makes a
                // visible change too: 200 goes to 32, and 32 goes to 255. The step is at least 96
                // either way.
                if (auto *bubbles = qobject_cast<ChartBubbleSeries2D *>(seriesOf(w))) {
                    // Each bubble takes its own palette colour whatever the series' colour: its alpha marks it,
                    // which the legend's entries do not show.
                    bubbles->setTransparency(bubbles->transparency() >= 128 ? 32 : 255);
                } else if (auto *prices = qobject_cast<ChartOpenHighLowCloseSeries *>(seriesOf(w))) {
                    // Rising and falling bars take the theme's first two colours whatever the series' colour:
                    // their pen marks them.
                    prices->setLineThickness(prices->lineThickness() + 3);
                } else if (ChartSeries *s = seriesOf(w)) {
                    const QColor now = s->color();
                    auto distance = [&now](const QColor &c) {
                        return std::abs(now.red() - c.red()) + std::abs(now.green() - c.green())
                                + std::abs(now.blue() - c.blue());
                    };
                    // The distance is the sum of the channel differences. Pure red is 255 from
                    // magenta and 765 from cyan, so cyan is taken; a tie also gives cyan. A series
                    // already cyan turns magenta, so a repeated call still changes the colour.
                    s->setColor(distance(Qt::magenta) > distance(Qt::cyan) ? QColor(Qt::magenta) : QColor(Qt::cyan));
                }
                refresh(w);
            };
            // Transparent label texts leave the layout as it was.
            table.target.keptParts = {
                    {QStringLiteral("value axis labels"), [](QWidget *w) {
                         if (ChartAxis *axis = valueAxisOf(w))
                             axis->label()->setTextColor(QColor(0, 0, 0, 0));
                         refresh(w);
                     }},
            };
        }
        // These rows treat the number as data of the series. The flags after the lambda go by
        // position: the first is false here and true in the setters made by integer(), and the
        // last follows whether the kind has a value axis.
        table.setters = {
                {QStringLiteral("value of point 2"), [kind](QWidget *w, double v) { setValues(w, kind, {2}, v); }, false,
                        true, axes},
                {QStringLiteral("values of points 2 and 3"), [kind](QWidget *w, double v) { setValues(w, kind, {2, 3}, v); },
                        false, true, axes},
                {QStringLiteral("added value"), [](QWidget *w, double v) {
                     // Argument 6 follows the six finite values. In the crowded kinds that
                     // argument is already in use, so the new point becomes a second one at the
                     // same place.
                     addValue(seriesOf(w), 6, v);
                     refresh(w);
                 }, false, true, axes},
        };
        // Needs points with an argument that can be set, which slices and pyramid levels lack.
        if (cartesian) {
            table.setters.append({QStringLiteral("argument of point 2"), [](QWidget *w, double v) {
                                      if (ChartDataPoint *p = pointOf(w, 2))
                                          p->setValueX(v);
                                      refresh(w);
                                  }, false, true, true});
            table.setters.append({QStringLiteral("numerical argument of point 2"), [](QWidget *w, double v) {
                                      auto *s = qobject_cast<ChartSeries2D *>(seriesOf(w));
                                      // The scale is switched before the argument is set, so v is
                                      // taken as a position on a numerical axis. The row before
                                      // this one leaves the scale as makeChart() set it up.
                                      if (s)
                                          s->setXScaleType(ChartSeries2D::Numerical);
                                      if (ChartDataPoint *p = pointOf(w, 2))
                                          p->setValueX(v);
                                      refresh(w);
                                  }, false, true, true});
        }
        // Wraps a function that takes an int: the number is cut to an int, so 2.7 arrives as 2,
        // and the chart is refreshed afterwards. Functions given to it therefore need no refresh
        // of their own.
        auto integer = [](const QString &name, std::function<void(QWidget *, int)> f) {
            return NumericSetter{name, [f](QWidget *w, double v) { f(w, int(v)); refresh(w); }, true, true};
        };
        table.setters.append(integer(QStringLiteral("chart setBorderThickness"),
                [](QWidget *w, int v) { chartOf(w)->setBorderThickness(v); }));
        table.setters.append(integer(QStringLiteral("chart setAreasSpacing"),
                [](QWidget *w, int v) { chartOf(w)->setAreasSpacing(v); }));
        // The probe is declared in the condition and so is in scope in all branches of the chain.
        // Each branch, the last else included, has to delete it once. The first matching class
        // wins, so a series gets the setters of one branch here.
        if (auto *probe = newSeries(kind); qobject_cast<ChartPieSeries *>(probe)) {
            // The static_casts in these lambdas are unchecked. They hold because the table's
            // charts come from makeChart() with the same kind that was probed.
            table.setters.append(integer(QStringLiteral("pie setRotation"),
                    [](QWidget *w, int v) { static_cast<ChartPieSeries *>(seriesOf(w))->setRotation(v); }));
            table.setters.append(integer(QStringLiteral("pie setExplodeRelativeSizePercent"),
                    [](QWidget *w, int v) { static_cast<ChartPieSeries *>(seriesOf(w))->setExplodeRelativeSizePercent(v); }));
            table.setters.append(integer(QStringLiteral("pie setHeightPercent"),
                    [](QWidget *w, int v) { static_cast<ChartPieSeries *>(seriesOf(w))->setHeightPercent(v); }));
            delete probe;
        } else if (qobject_cast<ChartPyramidSeries *>(probe)) {
            table.setters.append(integer(QStringLiteral("pyramid setGapSize"),
                    [](QWidget *w, int v) { static_cast<ChartPyramidSeries *>(seriesOf(w))->setGapSize(v); }));
            table.setters.append(integer(QStringLiteral("pyramid setTransparency"),
                    [](QWidget *w, int v) { static_cast<ChartPyramidSeries *>(seriesOf(w))->setTransparency(v); }));
            delete probe;
        } else if (qobject_cast<ChartPointSeries *>(probe)) {
            table.setters.append(integer(QStringLiteral("setMarkerSize"),
                    [](QWidget *w, int v) { static_cast<ChartPointSeries *>(seriesOf(w))->setMarkerSize(v); }));
            table.setters.append(integer(QStringLiteral("label setAngle"),
                    [](QWidget *w, int v) {
                        // Bubbles carry a label of their own kind, without an angle.
                        if (ChartPointSeriesLabel *label = static_cast<ChartPointSeries *>(seriesOf(w))->label())
                            label->setAngle(v);
                    }));
            delete probe;
        } else if (auto *polar = qobject_cast<ChartPolarPointSeries2D *>(probe)) {
            // Polar series have their marker size on a class of their own, hence a separate cast
            // for a property of the same name.
            table.setters.append(integer(QStringLiteral("setMarkerSize"),
                    [](QWidget *w, int v) { static_cast<ChartPolarPointSeries2D *>(seriesOf(w))->setMarkerSize(v); }));
            // Points to the same object as probe, so this is its one deletion.
            delete polar;
        } else {
            delete probe;
        }
        // Like integer(), but the number is passed on uncut, and an optional step can run first.
        // Giving {} for that step makes an empty std::function, which tests as false and is
        // skipped. The order is preparation, setter, refresh.
        auto real = [](const QString &name, std::function<void(QWidget *)> before,
                            std::function<void(QWidget *, double)> f) {
            return NumericSetter{name, [before, f](QWidget *w, double v) {
                                     if (before)
                                         before(w);
                                     f(w, v);
                                     refresh(w);
                                 }};
        };
        // A second probe for tests that do not exclude one another. "stackedArea" is both a
        // ChartAreaSeries2D and a ChartStackedAreaSeries2D, so it collects thickness, transparency
        // and stack height.
        ChartSeries *kindSeries = newSeries(kind);
        // Pens, widths, depths, angles and stack heights of the kind's own series.
        if (qobject_cast<ChartLineSeries2D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("line setThickness"),
                    [](QWidget *w, int v) { static_cast<ChartLineSeries2D *>(seriesOf(w))->setThickness(v); }));
        }
        if (qobject_cast<ChartAreaSeries2D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("area setThickness"),
                    [](QWidget *w, int v) { static_cast<ChartAreaSeries2D *>(seriesOf(w))->setThickness(v); }));
            table.setters.append(integer(QStringLiteral("area setTransparency"),
                    [](QWidget *w, int v) { static_cast<ChartAreaSeries2D *>(seriesOf(w))->setTransparency(v); }));
        }
        if (qobject_cast<ChartStackedAreaSeries2D *>(kindSeries)) {
            table.setters.append(real(QStringLiteral("area setStackHeight"), {},
                    [](QWidget *w, double v) { static_cast<ChartStackedAreaSeries2D *>(seriesOf(w))->setStackHeight(v); }));
        }
        if (qobject_cast<ChartBarSeries2D *>(kindSeries)) {
            table.setters.append(real(QStringLiteral("bar setWidth"), {},
                    [](QWidget *w, double v) { static_cast<ChartBarSeries2D *>(seriesOf(w))->setWidth(v); }));
            table.setters.append(integer(QStringLiteral("bar setDistanceFixed"),
                    [](QWidget *w, int v) { static_cast<ChartBarSeries2D *>(seriesOf(w))->setDistanceFixed(v); }));
            table.setters.append(integer(QStringLiteral("bar setTransparency"),
                    [](QWidget *w, int v) { static_cast<ChartBarSeries2D *>(seriesOf(w))->setTransparency(v); }));
        }
        if (qobject_cast<ChartStackedBarSeries2D *>(kindSeries)) {
            table.setters.append(real(QStringLiteral("bar setStackHeight"), {},
                    [](QWidget *w, double v) { static_cast<ChartStackedBarSeries2D *>(seriesOf(w))->setStackHeight(v); }));
            table.setters.append(integer(QStringLiteral("bar setStackGroup"),
                    [](QWidget *w, int v) { static_cast<ChartStackedBarSeries2D *>(seriesOf(w))->setStackGroup(v); }));
        }
        if (qobject_cast<ChartOpenHighLowCloseSeries *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("setLineThickness"), [](QWidget *w, int v) {
                static_cast<ChartOpenHighLowCloseSeries *>(seriesOf(w))->setLineThickness(v);
            }));
            // The other three prices are data as the low one is.
            const QList<QPair<QString, void (ChartDataPoint::*)(double)>> prices = {
                    {QStringLiteral("high of point 2"), &ChartDataPoint::setValueY1},
                    {QStringLiteral("open of point 2"), &ChartDataPoint::setValueY2},
                    {QStringLiteral("close of point 2"), &ChartDataPoint::setValueY3}};
            // One lambda shape serves three prices by calling through a member pointer. The low
            // price is missing from the list because addValue() stores it as the Y value, which
            // "value of point 2" already changes.
            for (const auto &price : prices) {
                // Copied out of the loop's element so that the lambda does not depend on a list
                // that ends with this block.
                auto set = price.second;
                table.setters.append({price.first, [set](QWidget *w, double v) {
                                          if (ChartDataPoint *p = pointOf(w, 2))
                                              (p->*set)(v);
                                          refresh(w);
                                      }, false, true, true});
            }
        }
        if (qobject_cast<ChartDoughnutSeries2D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("doughnut setHolePercent"),
                    [](QWidget *w, int v) { static_cast<ChartDoughnutSeries2D *>(seriesOf(w))->setHolePercent(v); }));
        }
        if (qobject_cast<ChartPieSeries3D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("pie setAspectAngle"),
                    [](QWidget *w, int v) { static_cast<ChartPieSeries3D *>(seriesOf(w))->setAspectAngle(v); }));
        }
        if (qobject_cast<ChartDoughnutSeries3D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("doughnut setAspectAngle"),
                    [](QWidget *w, int v) { static_cast<ChartDoughnutSeries3D *>(seriesOf(w))->setAspectAngle(v); }));
        }
        if (qobject_cast<ChartPieSeries *>(kindSeries)) {
            // The explode distance moves only exploded slices.
            table.setters.append(integer(QStringLiteral("exploded slice distance"), [](QWidget *w, int v) {
                if (ChartDataPoint *p = pointOf(w, 2))
                    p->setExploded(true);
                static_cast<ChartPieSeries *>(seriesOf(w))->setExplodeRelativeSizePercent(v);
            }));
        }
        if (qobject_cast<ChartPyramidSeries3D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("pyramid setDepthPercent"),
                    [](QWidget *w, int v) { static_cast<ChartPyramidSeries3D *>(seriesOf(w))->setDepthPercent(v); }));
            table.setters.append(real(QStringLiteral("pyramid setRotation"), {},
                    [](QWidget *w, double v) { static_cast<ChartPyramidSeries3D *>(seriesOf(w))->setRotation(v); }));
        }
        // The neck height can be given as percents or in values through two separate functions, so
        // each has a row.
        if (qobject_cast<ChartFunnelSeries *>(kindSeries)) {
            table.setters.append(real(QStringLiteral("funnel setNeckHeightInPercents"), {}, [](QWidget *w, double v) {
                static_cast<ChartFunnelSeries *>(seriesOf(w))->setNeckHeightInPercents(v);
            }));
            table.setters.append(real(QStringLiteral("funnel setNeckHeightInValues"), {}, [](QWidget *w, double v) {
                static_cast<ChartFunnelSeries *>(seriesOf(w))->setNeckHeightInValues(v);
            }));
            table.setters.append(integer(QStringLiteral("funnel setNeckWidth"),
                    [](QWidget *w, int v) { static_cast<ChartFunnelSeries *>(seriesOf(w))->setNeckWidth(v); }));
        }
        if (qobject_cast<ChartFunnelSeries3D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("funnel setDepthPercent"),
                    [](QWidget *w, int v) { static_cast<ChartFunnelSeries3D *>(seriesOf(w))->setDepthPercent(v); }));
        }
        if (qobject_cast<ChartPolarAreaSeries2D *>(kindSeries)) {
            table.setters.append(integer(QStringLiteral("polar area setTransparency"),
                    [](QWidget *w, int v) { static_cast<ChartPolarAreaSeries2D *>(seriesOf(w))->setTransparency(v); }));
        }
        // No setter holds on to the probe, as the lambdas fetch the series from the chart they are
        // given, so it can go here.
        delete kindSeries;
        // The view and its axes, as the application sets them: once per view family.
        const bool axisRows = kind == QLatin1String("line") || kind == QLatin1String("bar")
                || kind == QLatin1String("polarLine") || kind == QLatin1String("radarLine");
        if (axisRows) {
            // Runs before the range rows, so automatic ranging is already off when the fixed range
            // arrives.
            auto fixed = [](QWidget *w) {
                if (ChartAxis *axis = valueAxisOf(w))
                    axis->setAutoRange(false);
            };
            // The rows below dereference this result, which is why the block is limited to kinds
            // whose view has a value axis.
            auto value = [](QWidget *w) { return valueAxisOf(w); };
            // The other end stays at 10, so v = 10 makes an empty range and v = 20 a reversed one.
            // In the next row the lower end is 0, and a negative v reverses the range there.
            table.setters.append(real(QStringLiteral("value axis range minimum"), fixed,
                    [value](QWidget *w, double v) { value(w)->setFixedRange(v, 10); }));
            table.setters.append(real(QStringLiteral("value axis range maximum"), fixed,
                    [value](QWidget *w, double v) { value(w)->setFixedRange(0, v); }));
            // Gives a range of no length whatever v is, the case in which a scale would divide by
            // zero.
            table.setters.append(real(QStringLiteral("value axis range of equal ends"), fixed,
                    [value](QWidget *w, double v) { value(w)->setFixedRange(v, v); }));
            // The window of a zoomed or scrolled axis.
            auto window = [](QWidget *w) {
                if (ChartAxis *axis = valueAxisOf(w))
                    axis->setViewAutoRange(false);
            };
            // The view range is the visible part of the axis, apart from the full range set above.
            // Here it ends at 6, so any v from 6 up leaves nothing between the ends or turns them
            // round.
            table.setters.append(real(QStringLiteral("value axis view minimum"), window,
                    [value](QWidget *w, double v) { value(w)->setFixedViewRange(v, 6); }));
            table.setters.append(real(QStringLiteral("value axis view maximum"), window,
                    [value](QWidget *w, double v) { value(w)->setFixedViewRange(2, v); }));
            // The limit goes in first, so the request for a view from 3 to 3.5, half a unit wide,
            // is made with the new limit in place.
            table.setters.append(real(QStringLiteral("value axis zoom limit"), window, [value](QWidget *w, double v) {
                value(w)->setZoomLimit(v);
                value(w)->setFixedViewRange(3, 3.5);
            }));
            // The axis is made logarithmic first, because a base has no bearing on a linear one.
            table.setters.append(real(QStringLiteral("value axis logarithmic base"), {}, [value](QWidget *w, double v) {
                value(w)->setLogarithmic(true);
                value(w)->setLogarithmicBase(v);
            }));
            // Automatic spacing is turned off first so that the given spacing is the one that
            // counts.
            table.setters.append(real(QStringLiteral("value axis grid spacing"), {}, [value](QWidget *w, double v) {
                value(w)->setGridSpacingAuto(false);
                value(w)->setGridSpacing(v);
            }));
            table.setters.append(integer(QStringLiteral("value axis minor count"),
                    [value](QWidget *w, int v) { value(w)->setMinorCount(v); }));
            table.setters.append(integer(QStringLiteral("value axis thickness"),
                    [value](QWidget *w, int v) { value(w)->setThickness(v); }));
            table.setters.append(integer(QStringLiteral("value axis label angle"),
                    [value](QWidget *w, int v) { value(w)->label()->setAngle(v); }));
            // Polar views can be turned by a start angle. The Cartesian kinds take the other
            // branch and get rows that scroll the argument axis instead.
            if (kind == QLatin1String("polarLine") || kind == QLatin1String("radarLine")) {
                table.setters.append(integer(QStringLiteral("polar setStartAngle"), [](QWidget *w, int v) {
                    if (auto *polar = qobject_cast<ChartPolarView2D *>(chartOf(w)->views().value(0)))
                        polar->setStartAngle(v);
                }));
            } else {
                // Scrolled along the arguments.
                auto argument = [](QWidget *w) {
                    auto *view = qobject_cast<ChartView2D *>(chartOf(w)->views().value(0));
                    return view ? view->axisX() : nullptr;
                };
                // Has no preparation step: the lambda turns the automatic view range off itself,
                // inside the null check it needs for the axis. The far end is fixed at 4, so
                // larger numbers reverse the view.
                table.setters.append(real(QStringLiteral("argument axis view minimum"), {}, [argument](QWidget *w, double v) {
                    if (ChartAxis *axis = argument(w)) {
                        axis->setViewAutoRange(false);
                        axis->setFixedViewRange(v, 4);
                    }
                }));
                // The counterpart with the lower end held at 1, so v = 1 gives an empty view and v
                // = 0 a reversed one.
                table.setters.append(real(QStringLiteral("argument axis view maximum"), {}, [argument](QWidget *w, double v) {
                    if (ChartAxis *axis = argument(w)) {
                        axis->setViewAutoRange(false);
                        axis->setFixedViewRange(1, v);
                    }
                }));
            }
        }
        // Border, legend and title belong to the chart and not to a series class, so testing them
        // with one kind is enough. The title row relies on the title that makeChart() adds.
        if (kind == QLatin1String("line")) {
            table.setters.append(integer(QStringLiteral("chart setBorderRounded"),
                    [](QWidget *w, int v) { chartOf(w)->setBorderRounded(v); }));
            table.setters.append(integer(QStringLiteral("legend setColumnCount"),
                    [](QWidget *w, int v) { chartOf(w)->legend()->setColumnCount(v); }));
            table.setters.append(integer(QStringLiteral("legend marker size"),
                    [](QWidget *w, int v) { chartOf(w)->legend()->setMarkerSize(QSize(v, v)); }));
            table.setters.append(integer(QStringLiteral("title setIndent"),
                    [](QWidget *w, int v) { chartOf(w)->titles().value(0)->setIndent(v); }));
            table.setters.append(integer(QStringLiteral("label setLineLength"), [](QWidget *w, int v) {
                // The label is shown first, so that the line length has a visible label to act on.
                seriesOf(w)->label()->setVisible(true);
                seriesOf(w)->label()->setLineLength(v);
            }));
        }
        if (kind == QLatin1String("bubble")) {
            // Dereferenced without a check by the rows below, which holds because newSeries()
            // makes a ChartBubbleSeries2D for this kind.
            auto bubblesOf = [](QWidget *w) { return qobject_cast<ChartBubbleSeries2D *>(seriesOf(w)); };
            // The weight is data: a huge one keeps the bubbles where they were, the others at their smallest.
            table.setters.append({QStringLiteral("weight of point 2"), [](QWidget *w, double v) {
                                      // Y1 is where addValue() puts the weight; for point 2 it
                                      // starts at 20.
                                      if (ChartDataPoint *p = pointOf(w, 2))
                                          p->setValueY1(v);
                                      refresh(w);
                                  }, false, true, true});
            // This row and the next pass the number on as a double and are not built by real(), so
            // they call refresh() themselves.
            table.setters.append({QStringLiteral("setMinSize"), [bubblesOf](QWidget *w, double v) {
                                      bubblesOf(w)->setMinSize(v);
                                      refresh(w);
                                  }});
            table.setters.append({QStringLiteral("setMaxSize"), [bubblesOf](QWidget *w, double v) {
                                      bubblesOf(w)->setMaxSize(v);
                                      refresh(w);
                                  }});
            table.setters.append(integer(QStringLiteral("setTransparency"),
                    [bubblesOf](QWidget *w, int v) { bubblesOf(w)->setTransparency(v); }));
        }
        if (kind == QLatin1String("line")) {
            // Writes the fields of the range directly, where the earlier range rows go through
            // setFixedRange(). Automatic ranging has to be cleared by hand for that reason, and
            // the maximum is held at 10.
            table.setters.append({QStringLiteral("axis Y range minimum"), [](QWidget *w, double v) {
                                      auto *view = qobject_cast<ChartView2D *>(chartOf(w)->views().value(0));
                                      if (view && view->axisY()) {
                                          view->axisY()->range()->autoRange = false;
                                          view->axisY()->range()->min = v;
                                          view->axisY()->range()->max = 10;
                                      }
                                      refresh(w);
                                  }});
            // Acts on the argument axis, whereas the axis rows further up deal mostly with the
            // value axis.
            table.setters.append(integer(QStringLiteral("axis tick length"), [](QWidget *w, int v) {
                auto *view = qobject_cast<ChartView2D *>(chartOf(w)->views().value(0));
                if (view && view->axisX())
                    view->axisX()->tickMarks()->setLength(v);
            }));
            table.setters.append(integer(QStringLiteral("axis label angle"), [](QWidget *w, int v) {
                auto *view = qobject_cast<ChartView2D *>(chartOf(w)->views().value(0));
                if (view && view->axisX())
                    view->axisX()->label()->setAngle(v);
            }));
        }
        // The table is added after all conditions have run, so the list receives it with its full
        // set of setters.
        tables.append(table);
    }
    return tables;
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
