// Paint and append times of large series, rendered into a 1600 x 900 image.
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <cmath>
#include <cstdio>

// Times how long a chart series takes to fill and to paint at several sizes, printing one table
// row per case. Each run builds a fresh chart, so nothing carries over in it between sizes. The
// line series grows tenfold per row to show how paint time scales; a single bar row follows.
VORLIN_USE_NAMESPACE

namespace {
struct Result
{
    double appendMs = 0;
    double paintMs = 0;
};

template<typename Series>
Result run(int count, int repeats)
{
    Chart chart;
    chart.resize(1600, 900);
    auto *series = new Series;
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    QElapsedTimer timer;
    timer.start();
    series->reserve(count);
    // Values stay between 10 and 96: a slow sine wave plus a 0 to 6 sawtooth that makes neighbours
    // differ.
    for (int i = 0; i < count; ++i)
        series->addXY(i, 50 + 40 * std::sin(i * 0.001) + (i % 7));
    Result result;
    result.appendMs = timer.nsecsElapsed() / 1e6;
    chart.appendSeries(series);
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    timer.restart();
    for (int r = 0; r < repeats; ++r) {
        chart.updateView(); // a full paint: rebuild and layout included
        QPainter painter(&image);
        chart.render(&painter);
    }
    // Mean over all rounds, the first included: 30,000,000 ns over 3 rounds gives 10 ms.
    result.paintMs = timer.nsecsElapsed() / 1e6 / repeats;
    return result;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("%-22s %12s %14s %16s\n", "case", "points", "append [ms]", "full paint [ms]");
    double previous = 0;
    int previousCount = 0;
    for (int count : {10000, 100000, 1000000}) {
        // A million points get one round, so that row is a first paint alone.
        const Result r = run<ChartLineSeries2D>(count, count >= 1000000 ? 1 : 3);
        std::printf("%-22s %12d %14.1f %16.1f", "line", count, r.appendMs, r.paintMs);
        // Skipped on the first row, which has no predecessor; about x10 for x10 points means
        // linear cost.
        if (previous > 0)
            std::printf("   x%.1f for x%d points", r.paintMs / previous, count / previousCount);
        std::printf("\n");
        previous = r.paintMs;
        previousCount = count;
    }
    const Result bars = run<ChartBarSeries2D>(10000, 3);
    std::printf("%-22s %12d %14.1f %16.1f\n", "bar", 10000, bars.appendMs, bars.paintMs);
    return 0;
}
