// Polar series against the Cartesian line on the same data, in one run: full paints into a 1600 x 900 image,
// with the polar short cuts switched off (before) and on (after).
#include "polar/ChartPolarSeries2D_p.h"

#include <QtCore/QElapsedTimer>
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
#include <algorithm>

VORLIN_USE_NAMESPACE

namespace {
const QSize imageSize(1600, 900);

double value(int i)
{
    return 50 + 40 * std::sin(i * 0.001) + (i % 7);
}

template<typename Series>
void fill(Series *series, int count, bool markers)
{
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    series->setMarkerVisible(markers);
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(i, value(i));
}

// Milliseconds per full paint (update, layout and render), the best of `repeats`.
double paintMs(ChartSeries2D *series, int repeats)
{
    Chart chart;
    chart.resize(imageSize);
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    double best = 1e300;
    for (int k = 0; k < repeats; ++k) {
        QElapsedTimer timer;
        timer.start();
        chart.updateView();
        QPainter painter(&image);
        chart.render(&painter);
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int count = 100000;
    const char *only = nullptr; // a single case, for profiling
    int repeats = 3;
    bool polarOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--polar-only") == 0)
            polarOnly = true;
        else if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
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
            if (polarOnly)
                break;
            const double ms = std::strcmp(only, "line") == 0 ? measure<ChartLineSeries2D>(count, markers, repeats)
                    : std::strcmp(only, "area") == 0      ? measure<ChartAreaSeries2D>(count, markers, repeats)
                                                          : 0;
            if (ms > 0)
                std::printf("cartesian %s%s %.1f ms\n", only, markers ? " + markers" : "", ms);
        }
        for (const Case &c : cases) {
            if (std::strcmp(c.name + 6, only) == 0) {
                for (bool markers : {false, true})
                    std::printf("%s%s %.1f ms\n", c.name, markers ? " + markers" : "", c.run(count, markers, repeats));
            }
        }
        return 0;
    }
    std::printf("%d points, full paint, best of %d [ms]; ratios against the Cartesian line\n", count, repeats);
    std::printf("%-18s | %10s %10s %8s %8s | %10s %10s %8s %8s\n", "case", "bare before", "bare after", "before",
            "after", "mark before", "mark after", "before", "after");
    const double line = measure<ChartLineSeries2D>(count, false, repeats);
    const double lineMarkers = measure<ChartLineSeries2D>(count, true, repeats);
    std::printf("%-18s | %10.1f %10s %8s %8s | %10.1f\n", "cartesian line", line, "", "", "", lineMarkers);
    // The Cartesian spline and area draw one long path as the polar ones do: the same drawing cost.
    const double spline = measure<ChartSplineSeries2D>(count, false, repeats);
    const double splineMarkers = measure<ChartSplineSeries2D>(count, true, repeats);
    std::printf("%-18s | %10.1f %10s %7.2fx %8s | %10.1f %10s %7.2fx\n", "cartesian spline", spline, "",
            spline / line, "", splineMarkers, "", splineMarkers / lineMarkers);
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
