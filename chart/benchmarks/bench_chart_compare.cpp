// The same large series rendered by this chart library and by two other Qt plotting libraries, in one run,
// so that the ratios are measured under the same conditions. Built only when both are installed.
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPolarChart>
#include <QtCharts/QValueAxis>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartAreaSeries2D.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartBubbleSeries2D.h>
#include <VorlinChart/ChartDataPoint.h>
#include <VorlinChart/ChartFinancialSeries.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <VorlinChart/ChartFunnelSeries.h>
#include <VorlinChart/ChartPieSeries.h>
#include <VorlinChart/ChartPyramidSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <VorlinChart/ChartPolarView2D.h>
#include "painter/ChartCrowdedCurve_p.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <qcustomplot.h>
#include "BenchPeakMemory.h"
#include <vector>

namespace {
const QSize imageSize(1600, 900);

// A fill lands in memory the machine has just handed out, which costs from 30 to 150 ms for the same million points
// on a shared virtual machine. The table shows the fill that is then painted; at the end, after every paint, the
// libraries take turns filling and throwing away `fills` more series each, and the medians are printed. They come
// last so that they warm nothing a paint uses.
const int fills = 5;

struct Result
{
    double appendMs = 0;
    double coldMs = 0; // the first update and paint, printed apart
    double paintMs = 0; // steady state: the best round after the first
    double worstMs = 0; // the worst round after the first, for the spread
};

// Shapes of data: distinct values on sorted arguments (the default), few repeating values, and arguments in a
// scrambled order. The polar table adds arguments in a random order, all values equal, a few huge outliers, and
// arguments in order that wind several times round the circle: with distinct values, or growing outwards; and
// distinct values on arguments that go round eight times (0..count/8-1 over again).
enum Shape { Distinct, Repeating, Unsorted, Shuffled, Equal, Outliers, Wrapping, Spiral, Turns };
Shape shape = Distinct;
// Our line drawn with a half-transparent pen (--line only).
bool translucentLine = false;
const char *const shapeNames[] = {"distinct", "repeating", "unsorted", "shuffled", "equal", "outliers", "wrapping",
        "spiral", "turns"};
// Turns round the circle of the winding shapes: the polar angular axis is fixed to a part of the arguments.
const int windingTurns = 7;

bool windingShape()
{
    return shape == Wrapping || shape == Spiral;
}

bool sortedShape()
{
    return shape != Unsorted && shape != Shuffled && shape != Turns;
}

double value(int i)
{
    if (shape == Repeating)
        return 10.0 * (i % 7);
    if (shape == Equal)
        return 50;
    if (shape == Outliers && i % 199999 == 99999)
        return 1e7;
    if (shape == Spiral)
        return 100.0 * (i % 1000003) / 1000003;
    return 50 + 40 * std::sin(i * 0.001) + (i % 7);
}

// A random permutation of 0..count-1, the same in every run.
const std::vector<int> &shuffledArguments(int count)
{
    static std::vector<int> order;
    if (int(order.size()) != count) {
        order.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            order[size_t(i)] = i;
        quint64 state = 0x9E3779B97F4A7C15ULL;
        for (int i = count - 1; i > 0; --i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            std::swap(order[size_t(i)], order[size_t((state >> 33) % quint64(i + 1))]);
        }
    }
    return order;
}

// A permutation of 0..count-1 when the shape scrambles the arguments (7919 is prime, so it shares no factor with
// the powers of ten used here); eight turns of 0..count/8-1 for the turns; a seeded random order when shuffled.
double argument(int i, int count)
{
    if (shape == Turns && count >= 8)
        return double(i % (count / 8));
    if (shape == Shuffled)
        return shuffledArguments(count)[size_t(i)];
    return shape == Unsorted ? double((qint64(i) * 7919) % count) : double(i);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Times `rounds` updates: the first is the cold one, the rest give the best and the worst.
template<typename Round>
void timeRounds(Result &r, int rounds, Round round)
{
    QElapsedTimer timer;
    r.paintMs = 1e300;
    r.worstMs = 0;
    for (int k = 0; k < rounds; ++k) {
        timer.start();
        round();
        const double ms = elapsedMs(timer);
        // BENCH_EACH_ROUND set prints every round, for figures whose rounds differ (an edit that changes nothing).
        static const bool each = qEnvironmentVariableIsSet("BENCH_EACH_ROUND");
        if (each)
            std::fprintf(stderr, "round %d: %.1f ms\n", k, ms);
        if (k == 0) {
            r.coldMs = ms;
            continue;
        }
        r.paintMs = std::min(r.paintMs, ms);
        r.worstMs = std::max(r.worstMs, ms);
    }
    if (rounds < 2)
        r.paintMs = r.worstMs = r.coldMs;
}

// The point moved before each update of the changing runs, and its value then: a new place each round, moved
// well off its neighbours, up and down by turns, so that every round changes what is drawn (a place is met once in
// `count` rounds, so each write really moves its value).
int editedPlace(int round, int count)
{
    return int((qint64(round) * 7919 + 13) % count);
}

double editedValue(int place, int round)
{
    return value(place) + (round % 2 == 0 ? 20.0 : -20.0);
}

// Times `rounds` full updates of our chart into `image`; changing, one value of `edited` moves before each.
void timeOurUpdates(Result &r, int rounds, Vorlin::Chart &chart, Vorlin::ChartSeries2D *edited, int count,
        bool changing, QImage &image)
{
    int round = 0;
    timeRounds(r, rounds, [&]() {
        if (changing && count > 0) {
            const int k = editedPlace(round, count);
            edited->at(k)->setValueY(editedValue(k, round));
        }
        ++round;
        chart.updateView();
        QPainter painter(&image);
        chart.render(&painter);
    });
}

Vorlin::ChartSeries2D *oursFilled(int count, bool bars, bool markers, double *ms)
{
    using namespace Vorlin;
    ChartSeries2D *series = bars ? static_cast<ChartSeries2D *>(new ChartBarSeries2D)
                                 : static_cast<ChartSeries2D *>(new ChartLineSeries2D);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    if (auto *line = qobject_cast<ChartLineSeries2D *>(series)) {
        line->setMarkerVisible(markers);
        if (translucentLine)
            line->setColor(QColor(30, 90, 200, 128));
    }
    QElapsedTimer timer;
    timer.start();
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), value(i));
    *ms = elapsedMs(timer);
    return series;
}

Result ours(int count, bool bars, int repeats, bool markers = true, qreal ratio = 1)
{
    using namespace Vorlin;
    Result r;
    {
        Chart chart;
        chart.resize(imageSize);
        chart.appendSeries(oursFilled(count, bars, markers, &r.appendMs));
        QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        timeRounds(r, repeats, [&]() {
            chart.updateView();
            QPainter painter(&image);
            chart.render(&painter);
        });
    }
    return r;
}

QChart *qtChartsFilled(int count, bool bars, double *ms)
{
    auto *chart = new QChart;
    QElapsedTimer timer;
    timer.start();
    if (bars) {
        auto *set = new QBarSet(QStringLiteral("bars"));
        QList<qreal> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(value(i));
        set->append(values);
        auto *series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
    } else {
        auto *series = new QLineSeries;
        QList<QPointF> points;
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.append(QPointF(argument(i, count), value(i)));
        series->append(points);
        chart->addSeries(series);
    }
    chart->createDefaultAxes();
    *ms = elapsedMs(timer);
    return chart;
}

Result qtCharts(int count, bool bars, int repeats)
{
    Result r;
    {
        QChartView view(qtChartsFilled(count, bars, &r.appendMs));
        view.resize(imageSize);
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        timeRounds(r, repeats, [&]() {
            // The same full update as the others ask for: the series' points handed over again.
            if (auto *line = qobject_cast<QLineSeries *>(view.chart()->series().value(0)))
                line->replace(line->points());
            QPainter painter(&image);
            view.render(&painter);
        });
    }
    return r;
}

// The caller keeps the arguments and values.
void customPlotFill(QCustomPlot *plot, int count, bool bars, double *ms, QVector<double> &xs, QVector<double> &ys)
{
    QElapsedTimer timer;
    timer.start();
    xs.resize(count);
    ys.resize(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = argument(i, count);
        ys[i] = value(i);
    }
    const bool sorted = sortedShape();
    if (bars) {
        auto *series = new QCPBars(plot->xAxis, plot->yAxis);
        series->setData(xs, ys, sorted);
    } else {
        plot->addGraph();
        plot->graph(0)->setData(xs, ys, sorted);
    }
    plot->rescaleAxes();
    *ms = elapsedMs(timer);
}

// With markers the other library draws the same work as ours: a filled 8 px circle at each point.
Result customPlot(int count, bool bars, int repeats, bool markers = false)
{
    Result r;
    {
        QCustomPlot plot;
        plot.resize(imageSize);
        QVector<double> xs, ys;
        customPlotFill(&plot, count, bars, &r.appendMs, xs, ys);
        if (markers && !bars) {
            const QColor colour(0x4f, 0x81, 0xbd);
            plot.graph(0)->setScatterStyle(
                    QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour.darker(130)), QBrush(colour), 8));
        }
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        timeRounds(r, repeats, [&]() {
            plot.replot();
            QPainter painter(&image);
            plot.render(&painter);
        });
    }
    return r;
}

// A cold first picture, fair to both sides: from the same raw arrays (in the order given) to the first paint,
// handing the data over included. The other library sorts when its data is set, ours when it first lays out, so
// timing only the first paint would charge the sort to one side alone.
struct ColdData
{
    QVector<double> xs, ys;
    bool sorted = true;
};

ColdData coldData(int count, bool scrambled, bool repeating)
{
    ColdData d;
    d.sorted = !scrambled;
    d.xs.resize(count);
    d.ys.resize(count);
    for (int i = 0; i < count; ++i) {
        d.xs[i] = scrambled ? double((qint64(i) * 7919) % count) : double(i);
        d.ys[i] = repeating ? 10.0 * (i % 7) : 50 + 40 * std::sin(i * 0.001) + (i % 7);
    }
    return d;
}

double oursColdMs(const ColdData &d, bool markers)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    const int count = int(d.xs.size());
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(d.xs[i], d.ys[i]);
    chart.appendSeries(series);
    chart.updateView();
    QPainter painter(&image);
    chart.render(&painter);
    return elapsedMs(timer);
}

double customPlotColdMs(const ColdData &d)
{
    QCustomPlot plot;
    plot.resize(imageSize);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    plot.addGraph();
    plot.graph(0)->setData(d.xs, d.ys, d.sorted);
    plot.rescaleAxes();
    plot.replot();
    QPainter painter(&image);
    plot.render(&painter);
    return elapsedMs(timer);
}

// The old measure, for comparison: the first paint alone, data already handed over.
double oursFirstPaintOnlyMs(const ColdData &d, bool markers)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    const int count = int(d.xs.size());
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(d.xs[i], d.ys[i]);
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    chart.updateView();
    QPainter painter(&image);
    chart.render(&painter);
    return elapsedMs(timer);
}

double customPlotFirstPaintOnlyMs(const ColdData &d)
{
    QCustomPlot plot;
    plot.resize(imageSize);
    plot.addGraph();
    plot.graph(0)->setData(d.xs, d.ys, d.sorted);
    plot.rescaleAxes();
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    plot.replot();
    QPainter painter(&image);
    plot.render(&painter);
    return elapsedMs(timer);
}

// Each case: a warm-up for every side, then `rounds` rounds taken in turns, the best of each kept.
void coldTable(int rounds)
{
    std::printf("Cold first picture of a line without markers, ms, best of %d after a warm-up. whole = data handed "
                "over + first paint (ours: addXY then updateView and render; QCP: setData, rescaleAxes, replot, "
                "render); paint = first paint alone, the old measure.\n",
            rounds);
    std::printf("%-9s %-9s %8s | %10s %10s %7s | %10s %10s %7s\n", "order", "values", "points", "ours whole",
            "QCP whole", "ratio", "ours paint", "QCP paint", "ratio");
    for (int count : {1000, 1000000}) {
        for (bool scrambled : {false, true}) {
            for (bool repeating : {false, true}) {
                const ColdData d = coldData(count, scrambled, repeating);
                oursColdMs(d, false);
                customPlotColdMs(d);
                double ow = 1e300, qw = 1e300, op = 1e300, qp = 1e300;
                const int n = count <= 1000 ? 5 * rounds : rounds;
                for (int k = 0; k < n; ++k) {
                    ow = std::min(ow, oursColdMs(d, false));
                    qw = std::min(qw, customPlotColdMs(d));
                    op = std::min(op, oursFirstPaintOnlyMs(d, false));
                    qp = std::min(qp, customPlotFirstPaintOnlyMs(d));
                }
                std::printf("%-9s %-9s %8d | %10.1f %10.1f %6.1fx | %10.1f %10.1f %6.1fx\n",
                        scrambled ? "unsorted" : "sorted", repeating ? "repeating" : "distinct", count, ow, qw, ow / qw,
                        op, qp, op / qp);
                std::fflush(stdout);
            }
        }
    }
}

// The mouse crosses the plot from left to right; each move is hit-tested by the chart.
double oursHoverMs(int count, int moves)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    chart.enableMouseTrackingMode(0xFFFFFFFF);
    auto *series = new ChartLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(i, value(i));
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        chart.render(&painter);
    }
    auto move = [&chart](const QPointF &pos) {
        QMouseEvent event(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &event);
    };
    move(QPointF(10, 10)); // the first move may still carry a pending relayout
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < moves; ++k)
        move(QPointF(100 + k * (imageSize.width() - 200) / moves, imageSize.height() / 2 + (k % 40) * 5));
    return elapsedMs(timer) / moves;
}

double customPlotHoverMs(int count, int moves)
{
    QCustomPlot plot;
    plot.resize(imageSize);
    QVector<double> xs(count), ys(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = i;
        ys[i] = value(i);
    }
    plot.addGraph();
    plot.graph(0)->setData(xs, ys, true);
    plot.rescaleAxes();
    plot.replot();
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < moves; ++k) {
        const QPointF pos(100 + k * (imageSize.width() - 200) / moves, imageSize.height() / 2 + (k % 40) * 5);
        (void)plot.graph(0)->selectTest(pos, false);
    }
    return elapsedMs(timer) / moves;
}

// Point labels shown, arguments as categories: the first paint builds, lays out (placing every label) and paints.
double oursLabelLayoutMs(int count)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    auto *series = new ChartLineSeries2D;
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(i, value(i));
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    chart.render(&painter);
    return elapsedMs(timer);
}

// Whether ours change one point's value before each timed update (--polar-changing).
bool changingValues = false;

// A bare series of ours in the same shape: 0 a Cartesian line, 1 a polar line, 2 a polar area; labels and markers
// off.
Vorlin::ChartSeries2D *oursPolarFilled(int count, int kind, double *ms)
{
    using namespace Vorlin;
    ChartSeries2D *series = nullptr;
    if (kind == 0) {
        auto *line = new ChartLineSeries2D;
        line->setMarkerVisible(false);
        series = line;
    } else if (kind == 1) {
        auto *line = new ChartPolarLineSeries2D;
        line->setMarkerVisible(false);
        series = line;
    } else {
        auto *area = new ChartPolarAreaSeries2D;
        area->setMarkerVisible(false);
        series = area;
    }
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    QElapsedTimer timer;
    timer.start();
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), value(i));
    if (ms)
        *ms = elapsedMs(timer);
    return series;
}

// The winding shapes fix the angular axis to a part of the arguments, so that they go round several times.
void windPolarAxis(Vorlin::ChartSeries2D *series, int count)
{
    using namespace Vorlin;
    if (!windingShape())
        return;
    if (auto *view = qobject_cast<ChartPolarView2D *>(series->view())) {
        view->axisX()->setAutoRange(false);
        view->axisX()->setFixedRange(0, double(count) / windingTurns);
    }
}

// Where --polar-one saves the last picture, when named.
const char *polarPicture = nullptr;

Result oursPolar(int count, int kind, int repeats, qreal ratio = 1)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    ChartSeries2D *series = oursPolarFilled(count, kind, &r.appendMs);
    chart.appendSeries(series);
    windPolarAxis(series, count);
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Changing, one value moves each round, as a live chart's data moves: nothing drawn before may be reused whole.
    timeOurUpdates(r, repeats, chart, series, count, changingValues, image);
    if (polarPicture)
        image.save(QString::fromLocal8Bit(polarPicture));
    return r;
}

// The other library's polar chart: a line through the same points on value axes round and outward.
Result qtChartsPolar(int count, int repeats)
{
    Result r;
    auto *chart = new QPolarChart;
    QElapsedTimer timer;
    timer.start();
    auto *series = new QLineSeries;
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(QPointF(argument(i, count), value(i)));
    series->append(points);
    chart->addSeries(series);
    auto *angular = new QValueAxis;
    angular->setRange(0, count);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    auto *radial = new QValueAxis;
    double largest = 100;
    for (const QPointF &point : points)
        largest = std::max(largest, point.y());
    radial->setRange(0, largest);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    series->attachAxis(angular);
    series->attachAxis(radial);
    r.appendMs = elapsedMs(timer);
    QChartView view(chart);
    view.resize(imageSize);
    // Shown and laid out at the picture's size, as a user's view would be: unshown, the polar chart keeps a small
    // default and lays out later.
    view.show();
    QCoreApplication::processEvents();
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timeRounds(r, repeats, [&]() {
        series->replace(series->points());
        QPainter painter(&image);
        view.render(&painter);
    });
    return r;
}

// Milliseconds per mouse move across a polar line of `count` points, each hit-tested by the chart.
double oursPolarHoverMs(int count, int moves)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    chart.enableMouseTrackingMode(0xFFFFFFFF);
    chart.appendSeries(oursPolarFilled(count, 1, nullptr));
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        chart.render(&painter);
    }
    auto move = [&chart](const QPointF &pos) {
        QMouseEvent event(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &event);
    };
    move(QPointF(10, 10)); // the first move may still carry a pending relayout
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < moves; ++k)
        move(QPointF(500 + k * 600 / moves, imageSize.height() / 2 - 300 + (k % 40) * 15));
    return elapsedMs(timer) / moves;
}

// The first paint of a fresh series with its default labels and markers, in milliseconds: kind 0 polar line,
// 1 polar area, 2 polar point, 3 polar spline, 4 our Cartesian line, 5 polar spline area.
const char *const labelledKinds[] = {"line", "area", "point", "spline", "cartesian", "splinearea"};
const int labelledKindCount = 6;

// What a labelled first paint leaves out, to tell the parts apart: nothing, the labels, the markers, or both.
enum LabelledParts { AllParts, NoLabels, NoMarkers, SeriesOnly };

double oursLabelledFirstPaintMs(
        int count, int kind, qreal ratio = 1, LabelledParts parts = AllParts, QImage *picture = nullptr)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    ChartSeries2D *series = nullptr;
    switch (kind) {
    case 1: series = new ChartPolarAreaSeries2D; break;
    case 2: series = new ChartPolarPointSeries2D; break;
    case 3: series = new ChartPolarSplineSeries2D; break;
    case 4: series = new ChartLineSeries2D; break;
    case 5:
        series = new ChartPolarSplineAreaSeries2D;
        break;
    default: series = new ChartPolarLineSeries2D; break;
    }
    if (parts == NoLabels || parts == SeriesOnly)
        series->label()->setVisible(false);
    const bool noMarkers = parts == NoMarkers || parts == SeriesOnly;
    if (auto *polar = qobject_cast<ChartPolarPointSeries2D *>(series); polar && noMarkers)
        polar->setMarkerVisible(false);
    else if (auto *line = qobject_cast<ChartPointSeries *>(series); line && noMarkers)
        line->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), value(i));
    chart.appendSeries(series);
    if (kind != 4)
        windPolarAxis(series, count);
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    chart.render(&painter);
    const double ms = elapsedMs(timer);
    painter.end();
    if (picture)
        *picture = image;
    return ms;
}

double oursPolarLabelledFirstPaintMs(int count, bool area)
{
    return oursLabelledFirstPaintMs(count, area ? 1 : 0);
}

// Labelled first paints over the kinds and shapes, best of `charts` fresh charts each, at ratio 1 and 2.
int labelledTable(int charts, const char *onlyKind, const char *onlyShape, qreal onlyRatio)
{
    std::printf("first paint with default labels and markers, 1000000 points, best of %d fresh charts (worst), ms\n",
            charts);
    for (int kind = 0; kind < labelledKindCount; ++kind) {
        if (onlyKind && std::strcmp(onlyKind, labelledKinds[kind]) != 0)
            continue;
        for (Shape s : {Distinct, Repeating, Unsorted, Shuffled, Equal, Outliers, Wrapping, Spiral, Turns}) {
            if (onlyShape && std::strcmp(onlyShape, shapeNames[s]) != 0)
                continue;
            shape = s;
            std::printf("%-10s %-9s", labelledKinds[kind], shapeNames[s]);
            for (qreal ratio : {1.0, 2.0}) {
                if (onlyRatio > 0 && ratio != onlyRatio)
                    continue;
                double best = 1e300, worst = 0;
                for (int k = 0; k < charts; ++k) {
                    const double ms = oursLabelledFirstPaintMs(1000000, kind, ratio);
                    best = std::min(best, ms);
                    worst = std::max(worst, ms);
                }
                std::printf(" | ratio %.0f: %7.1f (%7.1f)", ratio, best, worst);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    shape = Distinct;
    return 0;
}

double peakMemoryMb(const char *who, int count);

// Polar series against our own Cartesian line and the other libraries on the same points, in turns, steady state
// and cold apart, over the data shapes.
int polars(int rounds, const char *only)
{
    for (int kind = 0; kind < 3; ++kind)
        oursPolar(100, kind, 1);
    qtChartsPolar(100, 1);
    customPlot(100, false, 1);
    std::printf("Full update and paint, no labels or markers, ms: steady = best of %d rounds after the cold one "
                "(worst in brackets)\n",
            rounds - 1);
    std::printf("%-9s %8s | %16s %16s %16s | %16s %16s | %7s %7s %7s %7s\n", "shape", "points", "cartesian",
            "polar line", "polar area", "QCP line", "QtCh polar", "line/c", "area/c", "c/QCP", "line/QtCh");
    for (Shape s : {Distinct, Repeating, Unsorted, Shuffled, Equal, Outliers, Wrapping, Spiral, Turns}) {
        if (only && std::strcmp(only, shapeNames[s]) != 0)
            continue;
        for (int count : {10000, 1000000}) {
            shape = s;
            const Result c = oursPolar(count, 0, rounds);
            const Result l = oursPolar(count, 1, rounds);
            const Result a = oursPolar(count, 2, rounds);
            const Result q = customPlot(count, false, rounds);
            // The other library's polar chart takes seconds a round at a million points in order, a minute
            // crowded on a few values or out of order: there it is timed once, for distinct values in order.
            // Its angular axis is not wound as ours is: the shapes added for the polar table are left out.
            Result p;
            if (s > Unsorted)
                p.paintMs = p.worstMs = p.coldMs = qQNaN();
            else if (count < 1000000)
                p = qtChartsPolar(count, rounds);
            else if (s == Distinct)
                p = qtChartsPolar(count, 2);
            else
                p.paintMs = p.worstMs = p.coldMs = qQNaN();
            std::printf("%-9s %8d | %7.1f (%6.1f) %7.1f (%6.1f) %7.1f (%6.1f) | %7.1f (%6.1f) %7.1f (%6.1f) | "
                        "%6.2fx %6.2fx %6.2fx %6.3fx\n",
                    shapeNames[s], count, c.paintMs, c.worstMs, l.paintMs, l.worstMs, a.paintMs, a.worstMs, q.paintMs,
                    q.worstMs, p.paintMs, p.worstMs, l.paintMs / c.paintMs, a.paintMs / c.paintMs,
                    c.paintMs / q.paintMs, l.paintMs / p.paintMs);
            std::printf("%-9s %8s | cold: %7.1f %16.1f %16.1f | %16.1f %16.1f |\n", "", "", c.coldMs, l.coldMs,
                    a.coldMs, q.coldMs, p.coldMs);
            std::fflush(stdout);
        }
    }
    shape = Distinct;
    return 0;
}

// Mouse moves, peak memory and the labelled first paints of polar series at a million points.
int polarExtras()
{
    const double memLine = peakMemoryMb("polarline", 1000000), memArea = peakMemoryMb("polararea", 1000000);
    const double memCartesian = peakMemoryMb("ours", 1000000);
    std::printf("mouse move over a polar line of 1000000 points: %.3f ms\n", oursPolarHoverMs(1000000, 200));
    std::printf("peak memory, 1000000 points: polar line %.0f MB, polar area %.0f MB, cartesian line %.0f MB\n",
            memLine, memArea, memCartesian);
    std::fflush(stdout);
    for (bool area : {false, true}) {
        for (Shape s : {Distinct, Unsorted, Shuffled}) {
            shape = s;
            double best = 1e300, worst = 0;
            for (int k = 0; k < 5; ++k) {
                const double ms = oursPolarLabelledFirstPaintMs(1000000, area);
                best = std::min(best, ms);
                worst = std::max(worst, ms);
            }
            std::printf("first paint of a polar %s with default labels and markers, 1000000 points, %s: best %.1f ms "
                        "(worst %.1f) of 5 fresh charts\n",
                    area ? "area" : "line", shapeNames[s], best, worst);
            std::fflush(stdout);
        }
    }
    shape = Distinct;
    return 0;
}

// The line's siblings, ours without markers or labels, against the line itself and, where the other library has
// the kind, against its graph: the step line (left steps) and the area (a graph with a brush). `gaps` puts a NaN
// every 5000th value. With `changing`, one value moves before every update.
const char *const siblingKinds[] = {"line", "step", "spline", "area", "splinearea", "stacked", "stackedspline",
        "polarspline", "polarsplinearea"};

Vorlin::ChartSeries2D *siblingFilled(int kind, int count, bool gaps, int layer)
{
    using namespace Vorlin;
    ChartSeries2D *series = nullptr;
    if (kind >= 7) {
        auto *polar = kind == 7 ? static_cast<ChartPolarPointSeries2D *>(new ChartPolarSplineSeries2D)
                                : static_cast<ChartPolarPointSeries2D *>(new ChartPolarSplineAreaSeries2D);
        polar->setMarkerVisible(false);
        series = polar;
    }
    switch (kind) {
    case 0: series = new ChartLineSeries2D; break;
    case 1: series = new ChartStepLineSeries2D; break;
    case 2: series = new ChartSplineSeries2D; break;
    case 3: series = new ChartAreaSeries2D; break;
    case 4: series = new ChartSplineAreaSeries2D; break;
    case 5: series = new ChartStackedAreaSeries2D; break;
    case 6: series = new ChartStackedSplineAreaSeries2D; break;
    default: break;
    }
    if (auto *point = qobject_cast<ChartPointSeries *>(series))
        point->setMarkerVisible(false);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), gaps && i % 5000 == 2500 ? qQNaN() : value(i) + 10 * layer);
    return series;
}

Result oursSibling(
        int kind, int count, bool gaps, bool changing, int rounds, qreal ratio = 1, QImage *picture = nullptr)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    // The stacked kinds are drawn as two series, one on the other.
    const int layers = kind == 5 || kind == 6 ? 2 : 1;
    QList<ChartSeries2D *> series;
    for (int l = 0; l < layers; ++l) {
        series.append(siblingFilled(kind, count, gaps, l));
        chart.appendSeries(series.last());
    }
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    timeOurUpdates(r, rounds, chart, series.first(), count, changing, image);
    if (picture)
        *picture = image;
    return r;
}

// The other library's step line (kind 1) or area (kind 3) of the same points.
Result customPlotSibling(int kind, int count, bool gaps, bool changing, int rounds)
{
    Result r;
    QCustomPlot plot;
    plot.resize(imageSize);
    QVector<double> xs(count), ys(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = argument(i, count);
        ys[i] = gaps && i % 5000 == 2500 ? qQNaN() : value(i);
    }
    QCPGraph *graph = plot.addGraph();
    graph->setData(xs, ys, sortedShape());
    if (kind == 1)
        graph->setLineStyle(QCPGraph::lsStepLeft);
    if (kind == 3)
        graph->setBrush(QBrush(QColor(0x4f, 0x81, 0xbd, 128)));
    plot.rescaleAxes();
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    timeRounds(r, rounds, [&]() {
        if (changing && count > 0) {
            const int k = editedPlace(round, count);
            ys[k] = editedValue(k, round);
            graph->setData(xs, ys, sortedShape());
        }
        ++round;
        plot.replot();
        QPainter painter(&image);
        plot.render(&painter);
    });
    return r;
}

// --siblings [rounds] [kind] [shape] [count] [gaps] [changing] [ours] [ratio] [dump prefix]: steady and cold full
// updates of each sibling kind, at a device pixel ratio; with a prefix, each of ours is saved as
// prefix-kind-shape-count.png.
int siblings(int argc, char **argv)
{
    const int rounds = argc >= 3 ? std::max(2, std::atoi(argv[2])) : 5;
    const char *onlyKind = argc >= 4 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr;
    const char *onlyShape = argc >= 5 && std::strcmp(argv[4], "all") != 0 ? argv[4] : nullptr;
    const int onlyCount = argc >= 6 ? std::atoi(argv[5]) : 0;
    const bool gaps = argc >= 7 && std::atoi(argv[6]) != 0;
    const bool changing = argc >= 8 && std::atoi(argv[7]) != 0;
    // "ours" as the last argument leaves the peer out, for profiling our side alone.
    const bool peers = !(argc >= 9 && std::strcmp(argv[8], "ours") == 0);
    const qreal ratio = argc >= 10 && std::atof(argv[9]) > 0 ? std::atof(argv[9]) : 1.0;
    const char *dump = argc >= 11 ? argv[10] : nullptr;
    std::printf("%-16s %-9s %8s | %10s %10s | %10s %10s\n", "kind", "shape", "points", "ours cold", "steady",
            "peer cold", "steady");
    for (int s : {int(Distinct), int(Repeating), int(Unsorted), int(Shuffled)}) {
        if (onlyShape && std::strcmp(onlyShape, shapeNames[s]) != 0)
            continue;
        shape = Shape(s);
        for (int count : {10000, 100000, 1000000}) {
            if (onlyCount && count != onlyCount)
                continue;
            for (int k = 0; k < int(sizeof(siblingKinds) / sizeof(*siblingKinds)); ++k) {
                if (onlyKind && std::strcmp(onlyKind, siblingKinds[k]) != 0)
                    continue;
                QImage picture;
                const Result o = oursSibling(k, count, gaps, changing, rounds, ratio, dump ? &picture : nullptr);
                if (dump)
                    picture.save(QStringLiteral("%1-%2-%3-%4.png")
                                         .arg(QString::fromLocal8Bit(dump), QLatin1String(siblingKinds[k]),
                                                 QLatin1String(shapeNames[s]))
                                         .arg(count));
                std::printf("%-16s %-9s %8d | %10.1f %10.1f |", siblingKinds[k], shapeNames[s], count, o.coldMs,
                        o.paintMs);
                if (peers && (k == 1 || k == 3)) {
                    const Result q = customPlotSibling(k, count, gaps, changing, rounds);
                    std::printf(" %10.1f %10.1f", q.coldMs, q.paintMs);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    shape = Distinct;
    return 0;
}

Shape shapeNamed(const char *name);

// The polar line (kind 0), spline (1), area (2) or spline area (3) of `count` points in the current shape,
// without labels.
Vorlin::ChartPolarPointSeries2D *polarSplineFilled(int kind, int count, bool gaps, bool markers)
{
    using namespace Vorlin;
    ChartPolarPointSeries2D *series = nullptr;
    if (kind == 0)
        series = new ChartPolarLineSeries2D;
    else if (kind == 1)
        series = new ChartPolarSplineSeries2D;
    else if (kind == 2)
        series = new ChartPolarAreaSeries2D;
    else
        series = new ChartPolarSplineAreaSeries2D;
    series->setMarkerVisible(markers);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), gaps && i % 5000 == 2500 ? qQNaN() : value(i));
    return series;
}

// Peak resident memory in MB of a process that builds and paints twice one polar series of `kind` (as above)
// of `count` points in a shape, at a device pixel ratio.
int polarSplineMemoryChild(int kind, const char *shapeName, int count, qreal ratio)
{
    {
        using namespace Vorlin;
        shape = shapeNamed(shapeName);
        Chart chart;
        chart.resize(imageSize);
        ChartPolarPointSeries2D *series = polarSplineFilled(kind, count, false, false);
        chart.appendSeries(series);
        windPolarAxis(series, count);
        QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        for (int k = 0; k < 2; ++k) {
            chart.updateView();
            QPainter painter(&image);
            chart.render(&painter);
        }
    }
    std::printf("%ld\n", benchOwnPeakMegabytes());
    return 0;
}

double polarSplineMemoryMb(int kind, int count, qreal ratio)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--memory-polar"), QString::number(kind), QString::fromLatin1(shapeNames[shape]),
                    QString::number(count), QString::number(ratio)});
    if (!child.waitForFinished(600000))
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

// --polar-spline [rounds] [kind] [shape] [count] [gaps] [markers] [changing] [ratio] [memory]: the polar spline
// and spline area beside the polar line and area of the same points; kind is spline, splinearea or all. With
// `memory` 1, each row also gives the peak memory of both in processes of their own.
int polarSplines(int argc, char **argv)
{
    using namespace Vorlin;
    const int rounds = argc >= 3 ? std::max(2, std::atoi(argv[2])) : 4;
    const char *onlyKind = argc >= 4 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr;
    const char *onlyShape = argc >= 5 && std::strcmp(argv[4], "all") != 0 ? argv[4] : nullptr;
    const int onlyCount = argc >= 6 ? std::atoi(argv[5]) : 0;
    const bool gaps = argc >= 7 && std::atoi(argv[6]) != 0;
    const bool markers = argc >= 8 && std::atoi(argv[7]) != 0;
    const bool changing = argc >= 9 && std::atoi(argv[8]) != 0;
    const qreal ratio = argc >= 10 && std::atof(argv[9]) > 0 ? std::atof(argv[9]) : 1.0;
    const bool memory = argc >= 11 && std::atoi(argv[10]) != 0;
    // 0 polar line, 1 polar spline, 2 polar area, 3 polar spline area.
    auto run = [&](int kind, int count) {
        Result r;
        Chart chart;
        chart.resize(imageSize);
        ChartPolarPointSeries2D *series = polarSplineFilled(kind, count, gaps, markers);
        chart.appendSeries(series);
        windPolarAxis(series, count);
        QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        timeOurUpdates(r, rounds, chart, series, count, changing, image);
        return r;
    };
    std::printf("device pixel ratio %.1f%s\n", ratio, changing ? ", one value changed before each update" : "");
    std::printf("%-16s %-9s %8s | %10s %10s | %10s %10s | %6s%s\n", "kind", "shape", "points", "cold", "steady",
            "line cold", "steady", "ratio", memory ? " | memory MB, line's" : "");
    for (int s : {int(Distinct), int(Repeating), int(Unsorted), int(Shuffled), int(Wrapping), int(Spiral)}) {
        if (onlyShape && std::strcmp(onlyShape, shapeNames[s]) != 0)
            continue;
        shape = Shape(s);
        for (int count : {10000, 100000, 1000000}) {
            if (onlyCount && count != onlyCount)
                continue;
            for (int kind : {1, 3}) {
                const char *name = kind == 1 ? "spline" : "splinearea";
                if (onlyKind && std::strcmp(onlyKind, name) != 0)
                    continue;
                const Result plain = run(kind - 1, count);
                const Result curve = run(kind, count);
                std::printf("%-16s %-9s %8d | %10.1f %10.1f | %10.1f %10.1f | %6.2f",
                        kind == 1 ? "polar spline" : "polar splinearea", shapeNames[s], count, curve.coldMs,
                        curve.paintMs, plain.coldMs, plain.paintMs, curve.paintMs / plain.paintMs);
                if (memory)
                    std::printf(" | %5.0f %5.0f", polarSplineMemoryMb(kind, count, ratio),
                            polarSplineMemoryMb(kind - 1, count, ratio));
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    shape = Distinct;
    return 0;
}

// The shape a command line names, the default when none.
Shape shapeNamed(const char *name)
{
    for (int k = 0; k <= Turns; ++k) {
        if (name && std::strcmp(name, shapeNames[k]) == 0)
            return Shape(k);
    }
    return Distinct;
}

// --polar-spline-dump kind shape count ratio file [edits] [far]: the steady picture of one polar series of
// polarSplineFilled(), saved to compare builds pixel for pixel.
int polarSplineDump(int argc, char **argv)
{
    using namespace Vorlin;
    if (argc < 7)
        return 1;
    shape = shapeNamed(argv[3]);
    const int count = std::atoi(argv[4]);
    const qreal ratio = std::atof(argv[5]) > 0 ? std::atof(argv[5]) : 1.0;
    Chart chart;
    chart.resize(imageSize);
    ChartPolarPointSeries2D *series = polarSplineFilled(std::atoi(argv[2]), count, false, false);
    chart.appendSeries(series);
    windPolarAxis(series, count);
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // With `edits`, one value moves before each further paint, as in a changing update; `far`, to half of it.
    const int edits = argc >= 8 ? std::max(0, std::atoi(argv[7])) : 0;
    const bool far = argc >= 9 && std::atoi(argv[8]) != 0;
    const bool painterCurves = !Vorlin::ChartCrowdedCurve::enabled();
    for (int round = 0; round < 2 + edits; ++round) {
        if (round >= 2) {
            const int k = editedPlace(round, count);
            series->at(k)->setValueY(far ? 0.5 * value(k) : editedValue(k, round));
        }
        // The painter's own curves are painted once, at the end: each paint of them takes minutes.
        if (painterCurves && round + 1 < 2 + edits)
            continue;
        image.fill(Qt::white);
        chart.updateView();
        QPainter painter(&image);
        chart.render(&painter);
    }
    return image.save(QString::fromLocal8Bit(argv[6])) ? 0 : 1;
}

// Peak resident memory of this process in MB, after building and painting one line chart of `count` points.
int memoryChild(const char *who, int count)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    if (std::strcmp(who, "polarline") == 0 || std::strcmp(who, "polararea") == 0) {
        using namespace Vorlin;
        Chart chart;
        chart.resize(imageSize);
        chart.appendSeries(oursPolarFilled(count, std::strcmp(who, "polararea") == 0 ? 2 : 1, nullptr));
        for (int k = 0; k < 2; ++k) {
            chart.updateView();
            QPainter painter(&image);
            chart.render(&painter);
        }
    } else if (std::strcmp(who, "ours") == 0) {
        using namespace Vorlin;
        Chart chart;
        chart.resize(imageSize);
        auto *series = new ChartLineSeries2D;
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->reserve(count);
        for (int i = 0; i < count; ++i)
            series->addXY(i, value(i));
        chart.appendSeries(series);
        QPainter painter(&image);
        chart.render(&painter);
    } else if (std::strcmp(who, "qtcharts") == 0) {
        auto *chart = new QChart;
        auto *series = new QLineSeries;
        QList<QPointF> points;
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.append(QPointF(i, value(i)));
        series->replace(points);
        points.clear();
        chart->addSeries(series);
        chart->createDefaultAxes();
        QChartView view(chart);
        view.resize(imageSize);
        QPainter painter(&image);
        view.render(&painter);
    } else {
        QCustomPlot plot;
        plot.resize(imageSize);
        QVector<double> xs(count), ys(count);
        for (int i = 0; i < count; ++i) {
            xs[i] = i;
            ys[i] = value(i);
        }
        plot.addGraph();
        plot.graph(0)->setData(xs, ys, true);
        plot.rescaleAxes();
        plot.replot();
        QPainter painter(&image);
        plot.render(&painter);
    }
    std::printf("%ld\n", benchOwnPeakMegabytes());
    return 0;
}

// Each library in a fresh process, so that the peaks do not mix.
double peakMemoryMb(const char *who, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--memory"), QString::fromLatin1(who), QString::number(count)});
    if (!child.waitForFinished(600000))
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}
// Pies of many slices, with their default settings (labels included): the first paint (build, layout, paint)
// and the steady repaint, against a pie chart of the other library on the same values.
int pies()
{
    using namespace Vorlin;
    const int slices = 10000;
    std::printf("pie of %d slices, ms: cold first paint, steady repaint best (worst) of 5 after it\n", slices);
    // Fonts and the process's caches are filled by a small pie of each side first.
    for (int kind = 0; kind < 3; ++kind) {
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        if (kind < 2) {
            Chart chart;
            chart.resize(imageSize);
            ChartPieSeries *series = kind == 0 ? static_cast<ChartPieSeries *>(new ChartPieSeries2D)
                                               : static_cast<ChartPieSeries *>(new ChartPieSeries3D);
            for (int i = 0; i < 50; ++i)
                series->add(i + 1);
            chart.appendSeries(series);
            chart.render(&painter);
        } else {
            auto *series = new QPieSeries;
            for (int i = 0; i < 50; ++i)
                series->append(QString(), i + 1);
            auto *qchart = new QChart;
            qchart->addSeries(series);
            QChartView view(qchart);
            view.resize(imageSize);
            view.render(&painter);
        }
    }
    for (Shape s : {Distinct, Repeating}) {
        shape = s;
        for (int kind = 0; kind < 3; ++kind) {
            QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
            Result r;
            if (kind < 2) {
                Chart chart;
                chart.resize(imageSize);
                ChartPieSeries *series = kind == 0 ? static_cast<ChartPieSeries *>(new ChartPieSeries2D)
                                                   : static_cast<ChartPieSeries *>(new ChartPieSeries3D);
                for (int i = 0; i < slices; ++i)
                    series->add(value(i));
                chart.appendSeries(series);
                timeRounds(r, 6, [&]() {
                    QPainter painter(&image);
                    chart.render(&painter);
                });
                // Mouse moves across the pie, each hit-tested.
                chart.enableMouseTrackingMode(0xFFFFFFFF);
                QElapsedTimer timer;
                timer.start();
                const int moves = 200;
                for (int k = 0; k < moves; ++k) {
                    const QPointF pos(300 + k * (imageSize.width() - 600) / moves, 150 + (k % 40) * 15);
                    QMouseEvent event(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(&chart, &event);
                }
                std::printf("  %-9s %-9s mouse move %.3f ms\n", kind == 0 ? "ours 2D" : "ours 3D", shapeNames[s],
                        elapsedMs(timer) / moves);
            } else {
                auto *series = new QPieSeries;
                for (int i = 0; i < slices; ++i)
                    series->append(QString(), value(i));
                auto *qchart = new QChart;
                qchart->addSeries(series);
                QChartView view(qchart);
                view.resize(imageSize);
                timeRounds(r, 6, [&]() {
                    QPainter painter(&image);
                    view.render(&painter);
                });
            }
            const char *names[] = {"ours 2D", "ours 3D", "QtCh pie"};
            std::printf("  %-9s %-9s cold %8.1f  steady %8.1f (%8.1f)\n", names[kind], shapeNames[s], r.coldMs,
                    r.paintMs, r.worstMs);
            std::fflush(stdout);
        }
    }
    return 0;
}
// Radial diagrams on the data shapes users bring, at a device pixel ratio, labels on or off: equal values, values
// decaying by 0.999 a slice, random, a few big and many tiny, zeros and negatives between 1..7, every tenth slice
// exploded, one huge, every other slice exploded (no two neighbours at one centre). The other library's pie takes
// the same values (its slices do not explode) in the same run.
int radialShapes(int rounds, const char *only, double ratio, bool labels, const char *onlyShape, int onlyCount)
{
    using namespace Vorlin;
    const char *const kinds[] = {"pie", "pie3d", "doughnut", "doughnut3d", "pyramid", "pyramid3d", "funnel",
            "funnel3d", "QtCh pie"};
    const char *const shapes[]
            = {"equal", "decaying", "random", "fewbig", "zeros", "exploded", "onehuge", "exploded2"};
    const int counts[] = {100, 1000, 3000, 10000};
    auto make = [](int kind) -> ChartSeries * {
        switch (kind) {
        case 0: return new ChartPieSeries2D;
        case 1: return new ChartPieSeries3D;
        case 2: return new ChartDoughnutSeries2D;
        case 3: return new ChartDoughnutSeries3D;
        case 4: return new ChartPyramidSeries2D;
        case 5: return new ChartPyramidSeries3D;
        case 6: return new ChartFunnelSeries2D;
        default: return new ChartFunnelSeries3D;
        }
    };
    auto valueOf = [](int i, int shape, quint64 &state) {
        switch (shape) {
        case 0: return 1.0;
        case 1: return std::pow(0.999, i) * 1000;
        case 2:
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return 0.1 + 99.9 * double(state >> 11) / double(1ULL << 53);
        case 3: return i < 5 ? 10000.0 : 0.01;
        case 4: return i % 3 == 0 ? 0.0 : i % 3 == 1 ? -5.0 : 1.0 + i % 7;
        case 5: return 1.0 + i % 13;
        case 6: return i == 0 ? 1e6 : 1.0;
        default: return 1.0 + i % 5;
        }
    };
    const QSize pixels = (QSizeF(imageSize) * ratio).toSize();
    std::printf("radial diagrams by data shape, ratio %g, labels %s, ms: first paint of the first fresh chart (cold) and "
                "best of %d, steady repaint best (worst)\n",
            ratio, labels ? "on" : "off", rounds);
    for (int shape = 0; shape < 8; ++shape) {
        if (onlyShape && std::strcmp(shapes[shape], onlyShape) != 0)
            continue;
        for (int count : counts) {
            if (onlyCount > 0 && count != onlyCount)
                continue;
            for (int kind = 0; kind < 9; ++kind) {
                // A kind given as "=name" is that one alone; otherwise every kind whose name holds it.
                if (only && (only[0] == '=' ? std::strcmp(kinds[kind], only + 1) != 0 : !std::strstr(kinds[kind], only)))
                    continue;
                QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                double firstBest = 1e300, cold = 0;
                Result steady;
                for (int round = 0; round < rounds; ++round) {
                    quint64 state = 7;
                    QElapsedTimer timer;
                    if (kind == 8) {
                        auto *series = new QPieSeries;
                        for (int i = 0; i < count; ++i)
                            series->append(QString(), valueOf(i, shape, state));
                        series->setLabelsVisible(labels);
                        auto *qchart = new QChart;
                        qchart->addSeries(series);
                        QChartView view(qchart);
                        view.resize(imageSize);
                        image.fill(0);
                        timer.start();
                        {
                            QPainter painter(&image);
                            view.render(&painter);
                        }
                        cold = round == 0 ? elapsedMs(timer) : cold;
                        firstBest = std::min(firstBest, elapsedMs(timer));
                        if (round == rounds - 1) {
                            timeRounds(steady, rounds + 1, [&]() {
                                QPainter painter(&image);
                                view.render(&painter);
                            });
                        }
                        continue;
                    }
                    Chart chart;
                    chart.resize(imageSize);
                    ChartSeries *series = make(kind);
                    for (int i = 0; i < count; ++i) {
                        const double v = valueOf(i, shape, state);
                        if (auto *pie = qobject_cast<ChartPieSeries *>(series))
                            pie->add(v, (shape == 5 && i % 10 == 0) || (shape == 7 && i % 2 == 0));
                        else if (auto *pyramid = qobject_cast<ChartPyramidSeries *>(series))
                            pyramid->add(v);
                    }
                    series->label()->setVisible(labels);
                    chart.appendSeries(series);
                    image.fill(0);
                    timer.start();
                    {
                        QPainter painter(&image);
                        chart.render(&painter);
                    }
                    cold = round == 0 ? elapsedMs(timer) : cold;
                    firstBest = std::min(firstBest, elapsedMs(timer));
                    if (round == rounds - 1) {
                        timeRounds(steady, rounds + 1, [&]() {
                            QPainter painter(&image);
                            chart.render(&painter);
                        });
                    }
                }
                std::printf("  %-10s %-9s %6d  cold %8.1f  first %8.1f  steady %8.1f (%8.1f)\n", kinds[kind],
                        shapes[shape], count, cold, firstBest, steady.paintMs, steady.worstMs);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
// Radial diagrams of many counts, labels off: a fresh chart's first paint (build, layout, paint), the steady
// repaint and a mouse move, the other library's pie on the same values in the same run.
int radials(int rounds, const char *only)
{
    using namespace Vorlin;
    const char *const kinds[] = {"pie", "pie3d", "doughnut", "doughnut3d", "pyramid", "pyramid3d", "funnel",
            "funnel3d", "QtCh pie"};
    const int counts[] = {10, 100, 300, 1000, 3000, 10000, 30000, 100000};
    auto make = [](int kind) -> ChartSeries * {
        switch (kind) {
        case 0: return new ChartPieSeries2D;
        case 1: return new ChartPieSeries3D;
        case 2: return new ChartDoughnutSeries2D;
        case 3: return new ChartDoughnutSeries3D;
        case 4: return new ChartPyramidSeries2D;
        case 5: return new ChartPyramidSeries3D;
        case 6: return new ChartFunnelSeries2D;
        default: return new ChartFunnelSeries3D;
        }
    };
    auto add = [](ChartSeries *series, double v) {
        if (auto *pie = qobject_cast<ChartPieSeries *>(series))
            pie->add(v);
        else if (auto *pyramid = qobject_cast<ChartPyramidSeries *>(series))
            pyramid->add(v);
    };
    // Fonts and caches are filled by a small chart of each kind first.
    for (int kind = 0; kind < 8; ++kind) {
        Chart chart;
        chart.resize(imageSize);
        ChartSeries *series = make(kind);
        for (int i = 0; i < 50; ++i)
            add(series, i + 1);
        chart.appendSeries(series);
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        chart.render(&painter);
    }
    std::printf("radial diagrams, labels off, ms: first paint best (worst) of %d fresh charts, steady repaint best "
                "(worst), mouse move\n",
            rounds);
    for (Shape s : {Distinct, Repeating}) {
        shape = s;
        for (int count : counts) {
            for (int kind = 0; kind < 9; ++kind) {
                if (only && !std::strstr(kinds[kind], only))
                    continue;
                // The other library's pie makes an item per slice: past a few thousand it takes minutes.
                if (kind == 8 && count > 10000)
                    continue;
                QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
                double firstBest = 1e300, firstWorst = 0, move = 0;
                Result steady;
                for (int round = 0; round < rounds; ++round) {
                    QElapsedTimer timer;
                    if (kind == 8) {
                        auto *series = new QPieSeries;
                        for (int i = 0; i < count; ++i)
                            series->append(QString(), value(i));
                        auto *qchart = new QChart;
                        qchart->addSeries(series);
                        QChartView view(qchart);
                        view.resize(imageSize);
                        timer.start();
                        {
                            QPainter painter(&image);
                            view.render(&painter);
                        }
                        const double ms = elapsedMs(timer);
                        firstBest = std::min(firstBest, ms);
                        firstWorst = std::max(firstWorst, ms);
                        if (round == rounds - 1) {
                            timeRounds(steady, rounds + 1, [&]() {
                                QPainter painter(&image);
                                view.render(&painter);
                            });
                        }
                        continue;
                    }
                    Chart chart;
                    chart.resize(imageSize);
                    ChartSeries *series = make(kind);
                    for (int i = 0; i < count; ++i)
                        add(series, value(i));
                    series->label()->setVisible(false);
                    chart.appendSeries(series);
                    timer.start();
                    {
                        QPainter painter(&image);
                        chart.render(&painter);
                    }
                    const double ms = elapsedMs(timer);
                    firstBest = std::min(firstBest, ms);
                    firstWorst = std::max(firstWorst, ms);
                    if (round < rounds - 1)
                        continue;
                    timeRounds(steady, rounds + 1, [&]() {
                        QPainter painter(&image);
                        chart.render(&painter);
                    });
                    chart.enableMouseTrackingMode(0xFFFFFFFF);
                    const int moves = 200;
                    timer.start();
                    for (int k = 0; k < moves; ++k) {
                        const QPointF pos(300 + k * (imageSize.width() - 600) / moves, 150 + (k % 40) * 15);
                        QMouseEvent event(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(&chart, &event);
                    }
                    move = elapsedMs(timer) / moves;
                }
                std::printf("  %-10s %-9s %6d  first %8.1f (%8.1f)  steady %8.1f (%8.1f)", kinds[kind], shapeNames[s],
                        count, firstBest, firstWorst, steady.paintMs, steady.worstMs);
                if (kind < 8)
                    std::printf("  move %.3f", move);
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
} // namespace

// Point-like and bar kinds besides the line: "point", "bubble", "polarpoint", "polarlinemarkers", "bar",
// "stackedbar"; with one value moved before each round when `changing`. The other library draws what it has of the
// kind: a scatter graph with the same 8 px circles for the point series, bars for the bar kinds.
Vorlin::ChartSeries2D *oursMarksFilled(const char *kind, int count, double *ms)
{
    using namespace Vorlin;
    ChartSeries2D *series = nullptr;
    const bool bubble = std::strcmp(kind, "bubble") == 0;
    if (bubble)
        series = new ChartBubbleSeries2D;
    else if (std::strcmp(kind, "polarpoint") == 0)
        series = new ChartPolarPointSeries2D;
    else if (std::strcmp(kind, "polarlinemarkers") == 0) {
        // The polar point series' yardstick: the polar line of the same points with its markers.
        auto *line = new ChartPolarLineSeries2D;
        line->setMarkerVisible(true);
        series = line;
    }
    else if (std::strcmp(kind, "bar") == 0)
        series = new ChartBarSeries2D;
    else if (std::strcmp(kind, "stackedbar") == 0)
        series = new ChartStackedBarSeries2D;
    else
        series = new ChartPointSeries;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    QElapsedTimer timer;
    timer.start();
    series->reserve(count);
    for (int i = 0; i < count; ++i) {
        if (bubble)
            series->addXYY1(argument(i, count), value(i), 1 + (i % 5));
        else
            series->addXY(argument(i, count), value(i));
    }
    *ms = elapsedMs(timer);
    return series;
}

Result oursMarks(const char *kind, int count, int repeats, bool changing)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    ChartSeries2D *series = oursMarksFilled(kind, count, &r.appendMs);
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timeOurUpdates(r, repeats, chart, series, count, changing, image);
    return r;
}

// --marks KIND [counts...] [--shape NAME] [--rounds N] [--changing]
int marks(int argc, char **argv)
{
    const char *kind = argv[2];
    std::vector<int> counts;
    int rounds = 6;
    bool changing = false;
    for (int k = 3; k < argc; ++k) {
        if (std::strcmp(argv[k], "--shape") == 0 && k + 1 < argc)
            shape = shapeNamed(argv[++k]);
        else if (std::strcmp(argv[k], "--rounds") == 0 && k + 1 < argc)
            rounds = std::max(2, std::atoi(argv[++k]));
        else if (std::strcmp(argv[k], "--changing") == 0)
            changing = true;
        else
            counts.push_back(std::atoi(argv[k]));
    }
    if (counts.empty())
        counts = {10000, 100000, 1000000};
    const bool bars = std::strstr(kind, "bar") != nullptr;
    const bool peer = bars || std::strcmp(kind, "point") == 0;
    for (int count : counts) {
        const Result o = oursMarks(kind, count, rounds, changing);
        std::printf("%s %s, %d points%s: ours cold %.1f ms, steady %.1f ms (worst %.1f)", kind, shapeNames[shape],
                count, changing ? ", changing" : "", o.coldMs, o.paintMs, o.worstMs);
        if (peer) {
            const Result c = customPlot(count, bars, rounds, !bars);
            std::printf("; QCustomPlot steady %.1f ms, ratio %.2f", c.paintMs, o.paintMs / c.paintMs);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

// Bars, stacked bars (two series, one on the other) and the financial kinds, "bar", "stackedbar", "ohlc",
// "candle", against our line without markers on the same arguments and values and against the other library's
// bars or financial chart of the same data. `negative` moves the values down by 50, half of them below 0; `gaps`
// puts a NaN every 5000th value (the high of a financial point). Financial points are placed by their index, as
// ours are: the other library gets the indexes as keys.
struct BarCase
{
    const char *kind = "bar";
    bool gaps = false;
    bool negative = false;
    bool changing = false;
    bool financial() const { return std::strcmp(kind, "ohlc") == 0 || std::strcmp(kind, "candle") == 0; }
    bool stacked() const { return std::strcmp(kind, "stackedbar") == 0; }
    double barValue(int i, int layer) const
    {
        if (gaps && i % 5000 == 2500)
            return qQNaN();
        return value(i) + 10 * layer - (negative ? 50 : 0);
    }
    // Low, high, open and close of point i.
    void prices(int i, double *low, double *high, double *open, double *close) const
    {
        *open = value(i) - (negative ? 50 : 0);
        *close = *open + ((i % 5) - 2) * 1.5;
        *high = gaps && i % 5000 == 2500 ? qQNaN() : std::max(*open, *close) + 2 + i % 3;
        *low = std::min(*open, *close) - 2 - i % 2;
    }
};

Vorlin::ChartSeries2D *oursBarsFilled(const BarCase &c, int count, int layer)
{
    using namespace Vorlin;
    ChartSeries2D *series = nullptr;
    if (std::strcmp(c.kind, "ohlc") == 0)
        series = new ChartOpenHighLowCloseSeries;
    else if (std::strcmp(c.kind, "candle") == 0)
        series = new ChartCandleStickSeries;
    else if (c.stacked())
        series = new ChartStackedBarSeries2D;
    else
        series = new ChartBarSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!c.financial()) {
            series->addXY(argument(i, count), c.barValue(i, layer));
            continue;
        }
        double low, high, open, close;
        c.prices(i, &low, &high, &open, &close);
        // Financial points stand at their places, and take their argument as a text: their place.
        series->addXYY1Y2Y3(QString::number(i), low, high, open, close);
    }
    return series;
}

Result oursBars(const BarCase &c, int count, int rounds)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    QList<ChartSeries2D *> series;
    for (int l = 0; l < (c.stacked() ? 2 : 1); ++l) {
        series.append(oursBarsFilled(c, count, l));
        chart.appendSeries(series.last());
    }
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timeOurUpdates(r, rounds, chart, series.first(), count, c.changing, image);
    return r;
}

Result customPlotBars(const BarCase &c, int count, int rounds)
{
    Result r;
    QCustomPlot plot;
    plot.resize(imageSize);
    QVector<double> xs(count), ys(count), ys2(count), opens(count), highs(count), closes(count);
    for (int i = 0; i < count; ++i) {
        if (c.financial()) {
            xs[i] = i;
            c.prices(i, &ys[i], &highs[i], &opens[i], &closes[i]);
        } else {
            xs[i] = argument(i, count);
            ys[i] = c.barValue(i, 0);
            ys2[i] = c.barValue(i, 1);
        }
    }
    QCPBars *bars = nullptr;
    QCPFinancial *financial = nullptr;
    const bool sorted = c.financial() || sortedShape();
    if (c.financial()) {
        financial = new QCPFinancial(plot.xAxis, plot.yAxis);
        financial->setChartStyle(std::strcmp(c.kind, "ohlc") == 0 ? QCPFinancial::csOhlc : QCPFinancial::csCandlestick);
        financial->setData(xs, opens, highs, ys, closes, true);
    } else {
        bars = new QCPBars(plot.xAxis, plot.yAxis);
        bars->setData(xs, ys, sorted);
        if (c.stacked()) {
            auto *above = new QCPBars(plot.xAxis, plot.yAxis);
            above->setData(xs, ys2, sorted);
            above->moveAbove(bars);
        }
    }
    plot.rescaleAxes();
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    timeRounds(r, rounds, [&]() {
        if (c.changing && count > 0) {
            const int k = editedPlace(round, count);
            ys[k] = editedValue(k, round);
            if (financial)
                financial->setData(xs, opens, highs, ys, closes, true);
            else
                bars->setData(xs, ys, sorted);
        }
        ++round;
        plot.replot();
        QPainter painter(&image);
        plot.render(&painter);
    });
    return r;
}

// --bars KIND [counts...] [--shape NAME] [--rounds N] [--gaps] [--negative] [--changing] [--ours]: steady full
// updates of KIND, our line and the other library's kind; --ours times ours alone, for a profiler.
int barKinds(int argc, char **argv)
{
    BarCase c;
    c.kind = argv[2];
    std::vector<int> counts;
    int rounds = 5;
    bool oursOnly = false;
    for (int k = 3; k < argc; ++k) {
        if (std::strcmp(argv[k], "--shape") == 0 && k + 1 < argc)
            shape = shapeNamed(argv[++k]);
        else if (std::strcmp(argv[k], "--rounds") == 0 && k + 1 < argc)
            rounds = std::max(2, std::atoi(argv[++k]));
        else if (std::strcmp(argv[k], "--changing") == 0)
            c.changing = true;
        else if (std::strcmp(argv[k], "--gaps") == 0)
            c.gaps = true;
        else if (std::strcmp(argv[k], "--negative") == 0)
            c.negative = true;
        else if (std::strcmp(argv[k], "--ours") == 0)
            oursOnly = true;
        else
            counts.push_back(std::atoi(argv[k]));
    }
    if (counts.empty())
        counts = {10000, 100000, 1000000};
    for (int count : counts) {
        const Result o = oursBars(c, count, rounds);
        std::printf("%s %s%s%s, %d points%s: ours cold %.1f ms, steady %.1f ms (worst %.1f)", c.kind,
                shapeNames[shape], c.gaps ? " gaps" : "", c.negative ? " negative" : "", count,
                c.changing ? ", changing" : "", o.coldMs, o.paintMs, o.worstMs);
        if (!oursOnly) {
            const Result l = oursSibling(0, count, c.gaps, c.changing, rounds);
            const Result q = customPlotBars(c, count, rounds);
            std::printf("; line %.1f ms, ratio %.2f; QCustomPlot %.1f ms, ratio %.2f", l.paintMs, o.paintMs / l.paintMs,
                    q.paintMs, o.paintMs / q.paintMs);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

// The Cartesian kinds drawn at device pixel ratio 1 and 2, each the same points in the same run (labels off; the
// line with markers and the point series keep theirs, the rest have none).
const char *const ratioKinds[] = {"line", "linem", "step", "spline", "area", "splinearea", "stackedarea", "point",
        "bar", "stackedbar", "ohlc", "candle"};

Result oursAtRatio(const char *kind, int count, qreal ratio, bool changing, int rounds)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    const bool stacked = std::strcmp(kind, "stackedarea") == 0 || std::strcmp(kind, "stackedbar") == 0;
    const bool financial = std::strcmp(kind, "ohlc") == 0 || std::strcmp(kind, "candle") == 0;
    ChartSeries2D *edited = nullptr;
    for (int layer = 0; layer < (stacked ? 2 : 1); ++layer) {
        ChartSeries2D *series = nullptr;
        if (std::strcmp(kind, "line") == 0 || std::strcmp(kind, "linem") == 0)
            series = new ChartLineSeries2D;
        else if (std::strcmp(kind, "step") == 0)
            series = new ChartStepLineSeries2D;
        else if (std::strcmp(kind, "spline") == 0)
            series = new ChartSplineSeries2D;
        else if (std::strcmp(kind, "area") == 0)
            series = new ChartAreaSeries2D;
        else if (std::strcmp(kind, "splinearea") == 0)
            series = new ChartSplineAreaSeries2D;
        else if (std::strcmp(kind, "stackedarea") == 0)
            series = new ChartStackedAreaSeries2D;
        else if (std::strcmp(kind, "point") == 0)
            series = new ChartPointSeries;
        else if (std::strcmp(kind, "bar") == 0)
            series = new ChartBarSeries2D;
        else if (std::strcmp(kind, "stackedbar") == 0)
            series = new ChartStackedBarSeries2D;
        else if (std::strcmp(kind, "ohlc") == 0)
            series = new ChartOpenHighLowCloseSeries;
        else
            series = new ChartCandleStickSeries;
        if (auto *point = qobject_cast<ChartPointSeries *>(series))
            point->setMarkerVisible(std::strcmp(kind, "linem") == 0 || std::strcmp(kind, "point") == 0);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->reserve(count);
        for (int i = 0; i < count; ++i) {
            const double v = value(i) + 10 * layer;
            if (financial)
                series->addXYY1Y2Y3(QString(), v, v + 3, v - 3, v + 1);
            else
                series->addXY(argument(i, count), v);
        }
        chart.appendSeries(series);
        if (!edited)
            edited = series;
    }
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    timeOurUpdates(r, rounds, chart, edited, count, changing, image);
    return r;
}

// --ratio2 [rounds] [kind|all] [shape|all] [count] [changing]: each kind's steady full update at ratio 1 and 2.
int ratios(int argc, char **argv)
{
    const int rounds = argc >= 3 ? std::max(2, std::atoi(argv[2])) : 5;
    const char *onlyKind = argc >= 4 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr;
    const char *onlyShape = argc >= 5 && std::strcmp(argv[4], "all") != 0 ? argv[4] : nullptr;
    const int onlyCount = argc >= 6 ? std::atoi(argv[5]) : 0;
    const bool changing = argc >= 7 && std::atoi(argv[6]) != 0;
    std::printf("%-12s %-9s %8s | %10s %10s | %10s %10s | %6s\n", "kind", "shape", "points", "r1 cold", "steady",
            "r2 cold", "steady", "r2/r1");
    for (int s : {int(Distinct), int(Repeating), int(Unsorted)}) {
        if (onlyShape && std::strcmp(onlyShape, shapeNames[s]) != 0)
            continue;
        shape = Shape(s);
        for (int count : {10000, 100000, 1000000}) {
            if (onlyCount ? count != onlyCount : count > 100000)
                continue;
            for (const char *kind : ratioKinds) {
                if (onlyKind && std::strcmp(onlyKind, kind) != 0)
                    continue;
                const Result one = oursAtRatio(kind, count, 1, changing, rounds);
                const Result two = oursAtRatio(kind, count, 2, changing, rounds);
                std::printf("%-12s %-9s %8d | %10.1f %10.1f | %10.1f %10.1f | %6.2f\n", kind, shapeNames[s], count,
                        one.coldMs, one.paintMs, two.coldMs, two.paintMs, two.paintMs / one.paintMs);
                std::fflush(stdout);
            }
        }
    }
    shape = Distinct;
    return 0;
}

// Every bar kind at device pixel ratio 1 and 2, ours against the other library's bars of the same data in the same
// run: "bar", "stacked" (two series, one on the other), "full" (two series stacked to 100; the other library gets
// the shares) and "side" (two series side by side; the other library's bar group). Labels off.
const char *const barRatioKinds[] = {"bar", "stacked", "full", "side"};

double barKindValue(int i, int layer)
{
    return value(i) + 10 * layer;
}

Result oursBarKind(const char *kind, int count, qreal ratio, int rounds)
{
    using namespace Vorlin;
    Result r;
    Chart chart;
    chart.resize(imageSize);
    const bool one = std::strcmp(kind, "bar") == 0;
    const bool stacked = std::strcmp(kind, "stacked") == 0 || std::strcmp(kind, "full") == 0;
    for (int layer = 0; layer < (one ? 1 : 2); ++layer) {
        ChartBarSeries2D *series = stacked ? new ChartStackedBarSeries2D : new ChartBarSeries2D;
        if (std::strcmp(kind, "full") == 0)
            static_cast<ChartStackedBarSeries2D *>(series)->setStackHeight(100);
        series->setXScaleType(ChartSeries2D::Numerical);
        series->label()->setVisible(false);
        series->reserve(count);
        for (int i = 0; i < count; ++i)
            series->addXY(argument(i, count), barKindValue(i, layer));
        chart.appendSeries(series);
    }
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    timeOurUpdates(r, rounds, chart, nullptr, count, false, image);
    return r;
}

Result customPlotBarKind(const char *kind, int count, qreal ratio, int rounds)
{
    Result r;
    QCustomPlot plot;
    plot.resize(imageSize);
    plot.setBufferDevicePixelRatio(ratio);
    const bool one = std::strcmp(kind, "bar") == 0;
    const bool full = std::strcmp(kind, "full") == 0;
    QVector<double> xs(count), ys(count), ys2(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = argument(i, count);
        ys[i] = barKindValue(i, 0);
        ys2[i] = barKindValue(i, 1);
        if (full) {
            const double total = ys[i] + ys2[i];
            ys[i] = ys[i] * 100 / total;
            ys2[i] = ys2[i] * 100 / total;
        }
    }
    auto *bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setData(xs, ys, sortedShape());
    if (!one) {
        auto *second = new QCPBars(plot.xAxis, plot.yAxis);
        second->setData(xs, ys2, sortedShape());
        if (std::strcmp(kind, "side") == 0) {
            auto *group = new QCPBarsGroup(&plot);
            group->append(bars);
            group->append(second);
        } else {
            second->moveAbove(bars);
        }
    }
    plot.rescaleAxes();
    QImage image(imageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    timeRounds(r, rounds, [&]() {
        plot.replot();
        QPainter painter(&image);
        plot.render(&painter);
    });
    return r;
}

// --bar-ratios [rounds] [count] [kind|all] [shape|all] [peer rounds] [1]: steady full updates of each bar kind at
// ratio 1 and 2 (or 1 alone), ours and the other library's, in the same run.
int barRatios(int argc, char **argv)
{
    const int rounds = argc >= 3 ? std::max(2, std::atoi(argv[2])) : 5;
    const int count = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 100000;
    const char *onlyKind = argc >= 5 && std::strcmp(argv[4], "all") != 0 ? argv[4] : nullptr;
    const char *onlyShape = argc >= 6 && std::strcmp(argv[5], "all") != 0 ? argv[5] : nullptr;
    // The other library takes seconds a round for many bars: fewer rounds keep the lane short; 0 leaves it out,
    // for a profiler.
    const int peerRounds = argc >= 7 ? std::atoi(argv[6]) == 0 ? 0 : std::max(2, std::atoi(argv[6])) : rounds;
    // At ratio 2 the other library takes tens of seconds a round for a hundred thousand bars: "1" keeps to ratio 1.
    const bool firstRatioOnly = argc >= 8 && std::atoi(argv[7]) == 1;
    std::printf("bar kinds, %d points, ms: steady best of %d rounds after the cold one (peer %d)\n", count,
            rounds - 1, peerRounds - 1);
    std::printf("%-8s %-9s %5s | %9s %9s | %9s %9s | %7s\n", "kind", "shape", "ratio", "ours cold", "steady",
            "QCP cold", "steady", "ours/QCP");
    for (int sh : {int(Distinct), int(Repeating), int(Unsorted), int(Shuffled)}) {
        if (onlyShape && std::strcmp(onlyShape, shapeNames[sh]) != 0)
            continue;
        shape = Shape(sh);
        for (const char *kind : barRatioKinds) {
            if (onlyKind && std::strcmp(onlyKind, kind) != 0)
                continue;
            for (qreal ratio : {1.0, 2.0}) {
                if (firstRatioOnly && ratio != 1.0)
                    continue;
                const Result o = oursBarKind(kind, count, ratio, rounds);
                const Result q = peerRounds > 0 ? customPlotBarKind(kind, count, ratio, peerRounds) : Result();
                std::printf("%-8s %-9s %5.0f | %9.1f %9.1f | %9.1f %9.1f | %7.3f\n", kind, shapeNames[sh], ratio,
                        o.coldMs, o.paintMs, q.coldMs, q.paintMs, o.paintMs / q.paintMs);
                std::fflush(stdout);
            }
        }
    }
    shape = Distinct;
    return 0;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--painter-curves") == 0) {
        // The curves drawn by the painter's own stroke and fill, however crowded: the truest pictures of them, to
        // compare the followed ones with (slow: minutes for a million points in no order).
        Vorlin::ChartCrowdedCurve::setEnabled(false);
        --argc;
        ++argv;
    }
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(argv[2], std::atoi(argv[3]));
    if (argc == 6 && std::strcmp(argv[1], "--memory-polar") == 0)
        return polarSplineMemoryChild(std::atoi(argv[2]), argv[3], std::atoi(argv[4]), std::atof(argv[5]));
    // One case alone, for a profiler.
    if (argc >= 3 && std::strcmp(argv[1], "--line") == 0) {
        // --line N [bare|unsorted|repeating|ratio2|ratio1.5|translucent] [rounds]: ours alone, cold and steady, for a profiler.
        const char *variant = argc >= 4 ? argv[3] : "";
        const int lineRounds = argc >= 5 ? std::max(2, std::atoi(argv[4])) : 20;
        shape = std::strstr(variant, "unsorted") ? Unsorted : std::strstr(variant, "repeating") ? Repeating : Distinct;
        const bool markers = std::strstr(variant, "bare") == nullptr;
        const qreal ratio = std::strstr(variant, "ratio2") ? 2 : std::strstr(variant, "ratio1.5") ? 1.5 : 1;
        translucentLine = std::strstr(variant, "translucent") != nullptr;
        const Result r = ours(std::atoi(argv[2]), false, lineRounds, markers, ratio);
        std::printf("line, %s points: ours add %.1f ms, cold %.1f ms, steady %.1f ms\n", argv[2], r.appendMs, r.coldMs,
                r.paintMs);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--labels") == 0) {
        std::printf("layout with labels, categories, %s points: ours %.1f ms\n", argv[2],
                oursLabelLayoutMs(std::atoi(argv[2])));
        return 0;
    }
    const int rounds = argc == 3 && std::strcmp(argv[1], "--rounds") == 0 ? std::max(2, std::atoi(argv[2])) : 6;
    if (argc >= 2 && std::strcmp(argv[1], "--cold") == 0) {
        // --cold [rounds]: the cold first picture alone.
        coldTable(argc >= 3 ? std::max(2, std::atoi(argv[2])) : 5);
        return 0;
    }
    // Only the small series: the fixed cost of an update, which a large series hides.
    const bool smallOnly = argc == 2 && std::strcmp(argv[1], "--small") == 0;
    if (argc == 2 && std::strcmp(argv[1], "--pies") == 0)
        return pies();
    if (argc >= 2 && std::strcmp(argv[1], "--radial-shapes") == 0) {
        // --radial-shapes [rounds] [kind|=kind|all] [ratio] [labels 0/1] [shape|all] [count|all]: the data shapes at a
        // device pixel ratio; a kind, shape or count named alone.
        const char *only = argc >= 4 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr;
        const double ratio = argc >= 5 ? std::atof(argv[4]) : 1.0;
        const char *onlyShape = argc >= 7 && std::strcmp(argv[6], "all") != 0 ? argv[6] : nullptr;
        const int onlyCount = argc >= 8 && std::strcmp(argv[7], "all") != 0 ? std::atoi(argv[7]) : 0;
        return radialShapes(argc >= 3 ? std::max(2, std::atoi(argv[2])) : 3, only,
                ratio >= 1 && ratio <= 4 ? ratio : 1.0, argc >= 6 && std::atoi(argv[5]) != 0, onlyShape, onlyCount);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--radial") == 0) {
        // --radial [rounds] [kind]: pies, doughnuts, pyramids and funnels of many counts.
        return radials(argc >= 3 ? std::max(2, std::atoi(argv[2])) : 3, argc >= 4 ? argv[3] : nullptr);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--marks") == 0)
        return marks(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--bars") == 0)
        return barKinds(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--siblings") == 0)
        return siblings(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--polar-spline-dump") == 0)
        return polarSplineDump(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--polar-spline") == 0)
        return polarSplines(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--ratio2") == 0)
        return ratios(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--bar-ratios") == 0)
        return barRatios(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--polar") == 0)
        return polars(argc >= 3 ? std::max(2, std::atoi(argv[2])) : 4, argc >= 4 ? argv[3] : nullptr);
    if (argc >= 2 && std::strcmp(argv[1], "--polar-changing") == 0) {
        // --polar-changing [rounds] [shape]: the polar table with one value of ours changed before every update.
        changingValues = true;
        return polars(argc >= 3 ? std::max(2, std::atoi(argv[2])) : 4, argc >= 4 ? argv[3] : nullptr);
    }
    if (argc == 2 && std::strcmp(argv[1], "--polar-extras") == 0)
        return polarExtras();
    if (argc >= 4 && std::strcmp(argv[1], "--polar-one") == 0) {
        // --polar-one line|area|cartesian N [shape] [rounds] [device pixel ratio] [changing|same] [picture.png]:
        // ours alone, cold and steady, for a profiler; with "changing", one value moves before every update. The
        // last picture is saved where named, to compare builds pixel for pixel.
        shape = shapeNamed(argc >= 5 ? argv[4] : nullptr);
        polarPicture = argc >= 9 ? argv[8] : nullptr;
        changingValues = argc >= 8 && std::strcmp(argv[7], "changing") == 0;
        const int kind = std::strcmp(argv[2], "area") == 0 ? 2 : std::strcmp(argv[2], "cartesian") == 0 ? 0 : 1;
        const qreal ratio = argc >= 7 ? qBound(1.0, std::atof(argv[6]), 4.0) : 1.0;
        const Result r
                = oursPolar(std::atoi(argv[3]), kind, argc >= 6 ? std::max(2, std::atoi(argv[5])) : 10, ratio);
        std::printf("polar %s, %s points%s: cold %.1f ms, steady %.1f ms (worst %.1f)\n", argv[2], argv[3],
                changingValues ? ", changing" : "", r.coldMs, r.paintMs, r.worstMs);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--labelled") == 0) {
        // --labelled [charts] [kind|all] [shape|all] [ratio]: labelled first paints over kinds and shapes, at
        // ratio 1 and 2 or the one given.
        return labelledTable(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5,
                argc >= 4 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr,
                argc >= 5 && std::strcmp(argv[4], "all") != 0 ? argv[4] : nullptr, argc >= 6 ? std::atof(argv[5]) : 0);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--polar-labels-one") == 0) {
        // Labelled first paints of ours alone, for a profiler.
        // --polar-labels-one line|area|point|spline|cartesian|splinearea [shape] [ratio] [nolabels|nomarkers|bare|all]
        //     [picture.png]
        shape = shapeNamed(argc >= 4 ? argv[3] : nullptr);
        int kind = 0;
        for (int k = 0; k < labelledKindCount; ++k)
            if (std::strcmp(argv[2], labelledKinds[k]) == 0)
                kind = k;
        const qreal ratio = argc >= 5 ? qBound(1.0, std::atof(argv[4]), 4.0) : 1.0;
        const LabelledParts parts = argc >= 6 && std::strcmp(argv[5], "nolabels") == 0 ? NoLabels
                : argc >= 6 && std::strcmp(argv[5], "nomarkers") == 0                  ? NoMarkers
                : argc >= 6 && std::strcmp(argv[5], "bare") == 0                       ? SeriesOnly
                                                                                       : AllParts;
        // A seventh argument names a file the first picture is saved to, to compare builds pixel for pixel.
        QImage picture;
        for (int k = 0; k < 3; ++k)
            std::printf("labelled first paint: %.1f ms\n",
                    oursLabelledFirstPaintMs(1000000, kind, ratio, parts, k == 0 && argc >= 7 ? &picture : nullptr));
        if (argc >= 7 && !picture.save(QString::fromLocal8Bit(argv[6])))
            return 1;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--pie3d") == 0) {
        // First paints of fresh 3D pies of 10,000 distinct slices, for a profiler: the best and the worst.
        using namespace Vorlin;
        double best = 1e300, worst = 0;
        for (int round = 0; round < 6; ++round) {
            Chart chart;
            chart.resize(imageSize);
            auto *series = new ChartPieSeries3D;
            for (int i = 0; i < 10000; ++i)
                series->add(value(i));
            chart.appendSeries(series);
            QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&image);
            chart.render(&painter);
            const double ms = elapsedMs(timer);
            if (round > 0) {
                best = std::min(best, ms);
                worst = std::max(worst, ms);
            }
        }
        std::printf("3D pie, 10000 distinct slices, first paint: best %.1f ms, worst %.1f ms\n", best, worst);
        return 0;
    }
    // Whichever library paints first would pay for loading fonts and filling the process's caches alone.
    for (bool bars : {false, true}) {
        ours(100, bars, 1);
        qtCharts(100, bars, 1);
        customPlot(100, bars, 1);
    }
    // A child's peak counts the parent's size at the moment it was started: start them while this one is small.
    const double memOurs = smallOnly ? 0 : peakMemoryMb("ours", 1000000);
    const double memQtCharts = smallOnly ? 0 : peakMemoryMb("qtcharts", 1000000);
    const double memQcp = smallOnly ? 0 : peakMemoryMb("qcp", 1000000);
    std::printf("Full update and paint (ours: updateView then render; QCP: replot then render; QtCh: points replaced "
                "then render), ms. steady = best of %d rounds after the cold first one (worst in brackets).\n",
            rounds - 1);
    std::printf("%-6s %-9s %8s | %9s %9s %16s | %9s %16s | %9s %16s | %7s %7s %7s\n", "case", "shape", "points",
            "ours add", "ours cold", "ours steady", "QtCh cold", "QtCh steady", "QCP cold", "QCP steady", "/QtCh",
            "/QCP", "cold/QCP");
    struct Case
    {
        const char *name;
        int count;
        bool bars;
        bool markers;
        Shape shape;
    };
    // Line series show markers by default; the other libraries draw bare lines, so both are measured.
    const Case cases[] = {{"line", 100, false, true, Distinct}, {"line-", 100, false, false, Distinct},
            {"line-", 100, false, false, Unsorted}, {"line", 1000, false, true, Distinct},
            {"line-", 1000, false, false, Distinct}, {"bar", 100, true, true, Distinct},
            {"line", 10000, false, true, Distinct}, {"line", 100000, false, true, Distinct},
            {"line", 1000000, false, true, Distinct}, {"line-", 10000, false, false, Distinct},
            {"line-", 100000, false, false, Distinct}, {"line-", 1000000, false, false, Distinct},
            {"line-", 1000000, false, false, Repeating}, {"line", 1000000, false, true, Repeating},
            {"line-", 1000000, false, false, Unsorted}, {"line", 1000000, false, true, Unsorted},
            {"bar", 10000, true, true, Distinct}};
    for (const Case &c : cases) {
        if (smallOnly && c.count > 1000)
            continue;
        shape = c.shape;
        // The sides take turns, round by round of cases, in the same process. A small series is done many times
        // over, so that its best round is not one the machine happened to interrupt.
        const int n = c.count <= 1000 ? 5 * rounds : rounds;
        const Result a = ours(c.count, c.bars, n, c.markers);
        const Result q = customPlot(c.count, c.bars, n, c.markers);
        const Result b = qtCharts(c.count, c.bars, c.count >= 1000000 ? 3 : n);
        std::printf("%-6s %-9s %8d | %9.1f %9.1f %7.1f (%6.1f) | %9.1f %7.1f (%6.1f) | %9.1f %7.1f (%6.1f) | %6.1fx "
                    "%6.1fx %6.1fx\n",
                c.name, shapeNames[c.shape], c.count, a.appendMs, a.coldMs, a.paintMs, a.worstMs, b.coldMs, b.paintMs,
                b.worstMs, q.coldMs, q.paintMs, q.worstMs, a.paintMs / b.paintMs, a.paintMs / q.paintMs,
                a.coldMs / q.coldMs);
        std::fflush(stdout);
    }
    shape = Distinct;
    std::printf("line- : line series without markers; line: both sides draw 8 px markers\n\n");
    if (smallOnly)
        return 0;
    coldTable(rounds);

    const int hoverPoints = 1000000, moves = 200;
    const double hoverOurs = oursHoverMs(hoverPoints, moves);
    const double hoverQcp = customPlotHoverMs(hoverPoints, moves);
    std::printf("mouse move over %d points: ours %.3f ms, QCP %.3f ms (%.1fx)\n", hoverPoints, hoverOurs, hoverQcp,
            hoverOurs / hoverQcp);
    for (int count : {20000, 100000})
        std::printf("layout with labels, categories, %d points: ours %.1f ms\n", count, oursLabelLayoutMs(count));
    const int fillPoints = 1000000;
    std::vector<double> fillOurs, fillQtCharts, fillQcp;
    for (int k = 0; k < fills; ++k) {
        double ms = 0;
        delete oursFilled(fillPoints, false, true, &ms);
        fillOurs.push_back(ms);
        delete qtChartsFilled(fillPoints, false, &ms);
        fillQtCharts.push_back(ms);
        {
            QCustomPlot plot;
            QVector<double> xs, ys;
            customPlotFill(&plot, fillPoints, false, &ms, xs, ys);
        }
        fillQcp.push_back(ms);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double mOurs = median(fillOurs), mQtCharts = median(fillQtCharts), mQcp = median(fillQcp);
    std::printf("append %d points, median of %d fills taken in turns: ours %.1f ms (%.1f-%.1f), QtCh %.1f ms "
                "(%.1f-%.1f), QCP %.1f ms (%.1f-%.1f); ours/QtCh %.1fx\n",
            fillPoints, fills, mOurs, *std::min_element(fillOurs.begin(), fillOurs.end()),
            *std::max_element(fillOurs.begin(), fillOurs.end()), mQtCharts,
            *std::min_element(fillQtCharts.begin(), fillQtCharts.end()),
            *std::max_element(fillQtCharts.begin(), fillQtCharts.end()), mQcp,
            *std::min_element(fillQcp.begin(), fillQcp.end()), *std::max_element(fillQcp.begin(), fillQcp.end()),
            mOurs / mQtCharts);
    std::printf("peak memory, 1000000 points: ours %.0f MB, QtCh %.0f MB, QCP %.0f MB (%.1fx, %.1fx)\n", memOurs,
            memQtCharts, memQcp, memOurs / memQtCharts, memOurs / memQcp);
    return 0;
}
