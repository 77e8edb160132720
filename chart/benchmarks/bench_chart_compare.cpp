// The same large series rendered by this chart library and by two other Qt plotting libraries, in one run,
// so that the ratios are measured under the same conditions. Built only when both are installed.
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <cmath>
#include <cstdio>
#include <qcustomplot.h>

namespace {
const QSize imageSize(1600, 900);

struct Result
{
    double appendMs = 0;
    double paintMs = 0;
};

double value(int i)
{
    return 50 + 40 * std::sin(i * 0.001) + (i % 7);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

Result ours(int count, bool bars, int repeats, bool markers = true)
{
    using namespace Vorlin;
    Chart chart;
    chart.resize(imageSize);
    ChartSeries2D *series = bars ? static_cast<ChartSeries2D *>(new ChartBarSeries2D)
                                 : static_cast<ChartSeries2D *>(new ChartLineSeries2D);
    series->setXScaleType(ChartSeries2D::Numerical);
    series->label()->setVisible(false);
    if (auto *line = qobject_cast<ChartLineSeries2D *>(series))
        line->setMarkerVisible(markers);
    Result r;
    QElapsedTimer timer;
    timer.start();
    series->reserve(count);
    for (int i = 0; i < count; ++i)
        series->addXY(i, value(i));
    r.appendMs = elapsedMs(timer);
    chart.appendSeries(series);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timer.restart();
    for (int k = 0; k < repeats; ++k) {
        chart.updateView();
        QPainter painter(&image);
        chart.render(&painter);
    }
    r.paintMs = elapsedMs(timer) / repeats;
    return r;
}

Result qtCharts(int count, bool bars, int repeats)
{
    auto *chart = new QChart;
    Result r;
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
            points.append(QPointF(i, value(i)));
        series->append(points);
        chart->addSeries(series);
    }
    chart->createDefaultAxes();
    r.appendMs = elapsedMs(timer);
    QChartView view(chart);
    view.resize(imageSize);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timer.restart();
    for (int k = 0; k < repeats; ++k) {
        QPainter painter(&image);
        view.render(&painter);
    }
    r.paintMs = elapsedMs(timer) / repeats;
    return r;
}

Result customPlot(int count, bool bars, int repeats)
{
    QCustomPlot plot;
    plot.resize(imageSize);
    Result r;
    QElapsedTimer timer;
    timer.start();
    QVector<double> xs(count), ys(count);
    for (int i = 0; i < count; ++i) {
        xs[i] = i;
        ys[i] = value(i);
    }
    if (bars) {
        auto *series = new QCPBars(plot.xAxis, plot.yAxis);
        series->setData(xs, ys, true);
    } else {
        plot.addGraph();
        plot.graph(0)->setData(xs, ys, true);
    }
    plot.rescaleAxes();
    r.appendMs = elapsedMs(timer);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    timer.restart();
    for (int k = 0; k < repeats; ++k) {
        plot.replot();
        QPainter painter(&image);
        plot.render(&painter);
    }
    r.paintMs = elapsedMs(timer) / repeats;
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("%-6s %9s | %10s %10s | %10s %10s | %10s %10s | %8s %8s\n", "case", "points", "ours add", "ours paint",
            "QtCh add", "QtCh paint", "QCP add", "QCP paint", "vs QtCh", "vs QCP");
    struct Case
    {
        const char *name;
        int count;
        bool bars;
        bool markers;
    };
    // Line series show markers by default; the other libraries draw bare lines, so both are measured.
    const Case cases[] = {{"line", 10000, false, true}, {"line", 100000, false, true}, {"line", 1000000, false, true},
            {"line-", 10000, false, false}, {"line-", 100000, false, false}, {"line-", 1000000, false, false},
            {"bar", 10000, true, true}};
    for (const Case &c : cases) {
        const int repeats = c.count >= 1000000 ? 1 : 3;
        const Result a = ours(c.count, c.bars, repeats, c.markers);
        const Result b = qtCharts(c.count, c.bars, repeats);
        const Result q = customPlot(c.count, c.bars, repeats);
        std::printf("%-6s %9d | %10.1f %10.1f | %10.1f %10.1f | %10.1f %10.1f | %7.1fx %7.1fx\n", c.name, c.count,
                a.appendMs, a.paintMs, b.appendMs, b.paintMs, q.appendMs, q.paintMs, a.paintMs / b.paintMs,
                a.paintMs / q.paintMs);
    }
    std::printf("line- : line series without markers\n");
    return 0;
}
