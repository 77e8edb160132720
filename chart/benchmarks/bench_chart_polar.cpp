// Polar series against the Cartesian line on the same data, in one run: full paints into a 1600 x 900 image,
// with the polar short cuts switched off (before) and on (after).
#include "BenchPeakMemory.h"
#include "polar/ChartPolarSeries2D_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtGui/QMouseEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartAreaSeries2D.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <VorlinChart/ChartPolarSeries2D.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <type_traits>

VORLIN_USE_NAMESPACE

namespace {
const QSize imageSize(1600, 900);

// Shapes of data: distinct values on sorted arguments (the default), few repeating values, and arguments in a
// scrambled order.
enum Shape { Distinct, Repeating, Unsorted };
Shape shape = Distinct;

double value(int i)
{
    if (shape == Repeating)
        return 10.0 * (i % 7) + 20;
    return 50 + 40 * std::sin(i * 0.001) + (i % 7);
}

// A permutation of 0..count-1 for the scrambled shape (7919 is prime, so it shares no factor with the counts).
double argument(int i, int count)
{
    return shape == Unsorted ? double((qint64(i) * 7919) % count) : double(i);
}

template<typename Series>
void fill(Series *series, int count, bool markers)
{
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(argument(i, count), value(i));
}

// Milliseconds per full paint (update, layout and render), the best of `repeats` after a first, cold one.
double paintMs(ChartSeries2D *series, int repeats)
{
    Chart chart;
    chart.resize(imageSize);
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    double best = 1e300;
    for (int k = 0; k <= repeats; ++k) {
        QElapsedTimer timer;
        timer.start();
        chart.updateView();
        QPainter painter(&image);
        chart.render(&painter);
        if (k > 0)
            best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

template<typename Series>
double measure(int count, bool markers, int repeats)
{
    auto *series = new Series;
    fill(series, count, markers);
    return paintMs(series, repeats);
}

// Milliseconds per mouse move across the plot, each hit-tested by the chart, over a polar series of `count`
// points with its markers shown: the best of `rounds` sweeps after a first one, whose slowest move (which may
// still work out what the data asks once) goes to `first`. The sweep passes by the centre, where every angle meets.
template<typename Series>
double hoverMs(int count, int moves, int rounds = 1, double *first = nullptr)
{
    Chart chart;
    chart.resize(imageSize);
    chart.enableMouseTrackingMode(0xFFFFFFFF);
    auto *series = new Series;
    fill(series, count, std::is_same<Series, ChartPolarPointSeries2D>::value);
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
    double best = 1e300;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        double before = 0;
        for (int k = 0; k < moves; ++k) {
            move(QPointF(100 + k * (imageSize.width() - 200) / moves, imageSize.height() / 2 + (k % 40) * 5 - 100));
            const double now = timer.nsecsElapsed() / 1e6;
            if (r == 0 && first)
                *first = std::max(*first, now - before);
            before = now;
        }
        if (r > 0 || rounds == 0)
            best = std::min(best, timer.nsecsElapsed() / 1e6 / moves);
    }
    return best;
}

// Milliseconds of processor time this thread has had: on a crowded machine the wall clock also counts the time
// the thread waited for a core.
double threadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The first paint of a fresh polar line with its default labels shown, in milliseconds; `cpu` takes the
// processor time of the same paint.
double labelledFirstPaintMs(int count, double *cpu = nullptr)
{
    Chart chart;
    chart.resize(imageSize);
    auto *series = new ChartPolarLineSeries2D;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(i, value(i));
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    QPainter painter(&image);
    chart.render(&painter);
    if (cpu)
        *cpu = threadCpuMs() - cpuStart;
    return timer.nsecsElapsed() / 1e6;
}

// Peak resident memory in MB of a process that builds and paints one polar line or area of `count` points.
int memoryChild(const char *kind, int count)
{
    {
        Chart chart;
        chart.resize(imageSize);
        ChartSeries2D *series = nullptr;
        if (std::strcmp(kind, "area") == 0) {
            auto *area = new ChartPolarAreaSeries2D;
            fill(area, count, false);
            series = area;
        } else {
            auto *line = new ChartPolarLineSeries2D;
            fill(line, count, false);
            series = line;
        }
        chart.appendSeries(series);
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        for (int k = 0; k < 2; ++k) {
            chart.updateView();
            QPainter painter(&image);
            chart.render(&painter);
        }
    }
    std::printf("%ld\n", benchOwnPeakMegabytes());
    return 0;
}

double peakMemoryMb(const char *kind, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--memory"), QString::fromLatin1(kind), QString::number(count)});
    if (!child.waitForFinished(600000))
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--labels") == 0) {
        // The labelled first paint alone, for a profiler.
        double cpu = 0;
        (void)ChartPolarViewSeriesItem::takeHiddenCopies();
        const double wall = labelledFirstPaintMs(std::atoi(argv[2]), &cpu);
        std::printf("first paint with default labels: %.1f ms (processor time %.1f ms), %d hidden markers left out\n",
                wall, cpu, ChartPolarViewSeriesItem::takeHiddenCopies());
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--labels-rounds") == 0) {
        // --labels-rounds N [rounds]: the labelled first paint with every short cut, with marker copies drawn by
        // the painter one by one, and with labels moved apart in both layout passes, taken in turns after a
        // warm-up, best and worst of each.
        const int n = std::atoi(argv[2]);
        const int rounds = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 4;
        const int all = ChartPolarViewSeriesItem::AllFastPaths;
        const int modes[3]
                = {all, all & ~(ChartPolarViewSeriesItem::SkipHiddenMarkers | ChartPolarViewSeriesItem::BlendDirectly),
                        all & ~ChartPolarViewSeriesItem::PlaceLabelsOnce};
        const char *names[3] = {"all short cuts", "markers by the painter", "labels placed in both passes"};
        double best[3] = {1e300, 1e300, 1e300}, worst[3] = {0, 0, 0}, cpuBest[3] = {1e300, 1e300, 1e300};
        labelledFirstPaintMs(n);
        for (int k = 0; k < rounds; ++k) {
            for (int m = 0; m < 3; ++m) {
                ChartPolarViewSeriesItem::setFastPaths(modes[m]);
                double cpu = 0;
                const double ms = labelledFirstPaintMs(n, &cpu);
                best[m] = std::min(best[m], ms);
                worst[m] = std::max(worst[m], ms);
                cpuBest[m] = std::min(cpuBest[m], cpu);
            }
        }
        std::printf("first paint with default labels, %d points, best (worst) of %d in turns, ms:\n", n, rounds);
        for (int m = 0; m < 3; ++m)
            std::printf("  %-30s %8.1f (%8.1f)  processor %8.1f  %5.2fx\n", names[m], best[m], worst[m], cpuBest[m],
                    best[m] / best[0]);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--hover") == 0) {
        // --hover [count]: mouse moves over each polar kind and shape, best of three sweeps after a first one.
        const int n = argc >= 3 ? std::atoi(argv[2]) : 1000000;
        std::printf("%d points, ms per mouse move (best sweep of 3 after a first; the first sweep's slowest move)\n", n);
        const char *shapeNames[] = {"distinct", "repeating", "unsorted"};
        for (Shape s : {Distinct, Repeating, Unsorted}) {
            shape = s;
            auto row = [&](const char *name, double (*run)(int, int, int, double *)) {
                double first = 0;
                const double ms = run(n, 200, 3, &first);
                std::printf("%-18s %-9s %8.3f  (slowest first %.1f)\n", name, shapeNames[s], ms, first);
                std::fflush(stdout);
            };
            row("polar line", &hoverMs<ChartPolarLineSeries2D>);
            row("polar area", &hoverMs<ChartPolarAreaSeries2D>);
            row("polar spline", &hoverMs<ChartPolarSplineSeries2D>);
            row("polar spline area", &hoverMs<ChartPolarSplineAreaSeries2D>);
            row("polar point", &hoverMs<ChartPolarPointSeries2D>);
        }
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--extras") == 0) {
        // Mouse moves, peak memory and the labelled first paint, at a million points unless told otherwise.
        const int n = argc >= 3 ? std::atoi(argv[2]) : 1000000;
        std::printf("%d points: peak memory line %.0f MB, area %.0f MB\n", n, peakMemoryMb("line", n),
                peakMemoryMb("area", n));
        std::fflush(stdout);
        std::printf("mouse move over a polar line: %.3f ms\n", hoverMs<ChartPolarLineSeries2D>(n, 200, 0));
        std::fflush(stdout);
        std::printf("first paint with default labels: %.1f ms\n", labelledFirstPaintMs(n));
        return 0;
    }
    int count = 100000;
    const char *only = nullptr; // a single case, for profiling
    int repeats = 3;
    bool polarOnly = false, bare = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--polar-only") == 0)
            polarOnly = true;
        else if (std::strcmp(argv[i], "--bare") == 0)
            bare = true;
        else if (std::strcmp(argv[i], "--shape") == 0 && i + 1 < argc) {
            ++i;
            shape = std::strcmp(argv[i], "unsorted") == 0    ? Unsorted
                    : std::strcmp(argv[i], "repeating") == 0 ? Repeating
                                                             : Distinct;
        } else if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
    }
    struct Case
    {
        const char *name;
        double (*run)(int, bool, int);
    };
    const Case cases[] = {{"polar line", &measure<ChartPolarLineSeries2D>},
            {"polar spline", &measure<ChartPolarSplineSeries2D>}, {"polar area", &measure<ChartPolarAreaSeries2D>},
            {"polar spline area", &measure<ChartPolarSplineAreaSeries2D>},
            {"polar point", &measure<ChartPolarPointSeries2D>}};
    if (only) {
        for (bool markers : {false, true}) {
            if (polarOnly || (markers && bare))
                break;
            const double ms = std::strcmp(only, "line") == 0 ? measure<ChartLineSeries2D>(count, markers, repeats)
                    : std::strcmp(only, "area") == 0         ? measure<ChartAreaSeries2D>(count, markers, repeats)
                                                             : 0;
            if (ms > 0)
                std::printf("cartesian %s%s %.1f ms\n", only, markers ? " + markers" : "", ms);
        }
        for (const Case &c : cases) {
            if (std::strcmp(c.name + 6, only) == 0) {
                for (bool markers : {false, true}) {
                    if (!(markers && bare))
                        std::printf(
                                "%s%s %.1f ms\n", c.name, markers ? " + markers" : "", c.run(count, markers, repeats));
                }
            }
        }
        return 0;
    }
    const char *shapeNames[] = {"distinct", "repeating", "unsorted"};
    std::printf("%d points, %s, full paint, best of %d after a warm-up [ms]; ratios against the Cartesian line\n",
            count, shapeNames[shape], repeats);
    std::printf("%-18s | %10s %10s %8s %8s | %10s %10s %8s %8s\n", "case", "bare before", "bare after", "before",
            "after", "mark before", "mark after", "before", "after");
    const double line = measure<ChartLineSeries2D>(count, false, repeats);
    const double lineMarkers = measure<ChartLineSeries2D>(count, true, repeats);
    std::printf("%-18s | %10.1f %10s %8s %8s | %10.1f\n", "cartesian line", line, "", "", "", lineMarkers);
    // The Cartesian spline and area draw one long path as the polar ones do: the same drawing cost.
    const double spline = measure<ChartSplineSeries2D>(count, false, repeats);
    const double splineMarkers = measure<ChartSplineSeries2D>(count, true, repeats);
    std::printf("%-18s | %10.1f %10s %7.2fx %8s | %10.1f %10s %7.2fx\n", "cartesian spline", spline, "", spline / line,
            "", splineMarkers, "", splineMarkers / lineMarkers);
    const double area = measure<ChartAreaSeries2D>(count, false, repeats);
    const double areaMarkers = measure<ChartAreaSeries2D>(count, true, repeats);
    std::printf("%-18s | %10.1f %10s %7.2fx %8s | %10.1f %10s %7.2fx\n", "cartesian area", area, "", area / line, "",
            areaMarkers, "", areaMarkers / lineMarkers);
    std::fflush(stdout);
    for (const Case &c : cases) {
        double ms[2][2]; // [markers][fast paths]
        for (int fast = 0; fast < 2; ++fast) {
            ChartPolarViewSeriesItem::setFastPaths(fast ? int(ChartPolarViewSeriesItem::AllFastPaths) : 0);
            for (int markers = 0; markers < 2; ++markers)
                ms[markers][fast] = c.run(count, markers, repeats);
        }
        std::printf("%-18s | %10.1f %10.1f %7.2fx %7.2fx | %10.1f %10.1f %7.2fx %7.2fx\n", c.name, ms[0][0], ms[0][1],
                ms[0][0] / line, ms[0][1] / line, ms[1][0], ms[1][1], ms[1][0] / lineMarkers, ms[1][1] / lineMarkers);
        std::fflush(stdout);
    }
    return 0;
}
