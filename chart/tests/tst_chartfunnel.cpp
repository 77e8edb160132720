#include "ChartTestSupport.h"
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

ChartFunnelSeriesItem *seriesItem(Chart &chart)
{
    auto *view = qobject_cast<ChartFunnelViewItem *>(priv(chart)->rootItem->viewsItem()->at(0));
    return qobject_cast<ChartFunnelSeriesItem *>(view->seriesItem()->at(0));
}

ChartFunnelSeriesPartItem *part(Chart &chart, int index)
{
    return qobject_cast<ChartFunnelSeriesPartItem *>(seriesItem(chart)->pointsItem()->at(index));
}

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
    void bodies();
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

    series.setNeckHeightInPercents(150.7);
    QCOMPARE(series.neckHeight(), 100.0);
    series.setNeckHeightInPercents(33.9);
    QCOMPARE(series.neckHeight(), 33.0);
    series.setNeckHeightInPercents(-4);
    QCOMPARE(series.neckHeight(), 0.0);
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
    funnel->setNeckHeightInValues(1.5);
    QVERIFY(funnel->isNeckHeightValue());
    QCOMPARE(funnel->neckHeight(), 1.5);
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
    const double space = body.height() - 2 * 4;
    // Top to bottom: 50, 30, 20.
    const int topDown[] = {0, 2, 1};
    const double values[] = {50, 20, 30};
    double s = 0;
    for (int index : topDown) {
        ChartFunnelSeriesPartItem *p = part(chart, index);
        QCOMPARE(p->partHeight() + 1000, values[index] / 100 * space + 1000);
        QCOMPARE(p->top(), std::trunc(s));
        QCOMPARE(p->bottom(), std::trunc(s + p->partHeight()));
        s += p->partHeight() + 4;
    }
    QCOMPARE(seriesItem(chart)->neckWidthPixels(), qMax(body.width() * 50 / 200, 10.0));
    QCOMPARE(seriesItem(chart)->neckHeightPixels(), 50 * body.height() / 100);
}

void tst_ChartFunnel::neckInValues()
{
    Chart chart;
    chart.resize(400, 300);
    ChartFunnelSeries *series = addFunnel(chart, {50, 20, 30, 12});
    series->setNeckHeightInValues(25);
    chart.update();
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
    series->setNeckWidth(5);
    (void)chart.grab();
    QVERIFY(part(chart, 0)->bodyRect().width() * 10 / 200 < 10);
    QCOMPARE(seriesItem(chart)->neckWidthPixels(), 10.0);
}

void tst_ChartFunnel::labelPointsOnTheWall()
{
    Chart chart;
    chart.resize(500, 400);
    ChartFunnelSeries *series = addFunnel(chart, {50, 20, 30, 12, 40}, true);
    for (auto position : {ChartPyramidSeriesLabel::PyramidLabelRight, ChartPyramidSeriesLabel::PyramidLabelLeft}) {
        series->label()->setPosition(position);
        (void)chart.grab();
        const double neck = seriesItem(chart)->neckHeightPixels();
        const double r = seriesItem(chart)->neckWidthPixels() / 2;
        for (int i = 0; i < 5; ++i) {
            ChartFunnelSeriesPartItem *p = part(chart, i);
            const QRectF body = p->bodyRect();
            const QPointF point = p->labelPoint();
            const double neckTop = body.bottom() - neck;
            // Inside the part's height, on the wall: the cone above the neck, the neck's side below.
            QVERIFY(point.y() >= body.y() + p->top() - 1e-6 && point.y() <= body.y() + p->bottom() + 1e-6);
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
        QCOMPARE(info.index2, i);
    }
    // Beside the neck, inside the lowest part's rectangle.
    const QRectF lowest = part(chart, 1)->partRect();
    ChartHitInfo info;
    root->hitTest(QPoint(int(lowest.left()) + 3, int(lowest.center().y())), &info, 0x200);
    QVERIFY(info.kind != ChartHitInfo::HitDataPoint);

    // The last point's part is painted first.
    RecordingDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        seriesItem(chart)->pointsItem()->paint(&painter);
    }
    const QList<RecordingEngine::Op> ops = device.engine().ofKind(QStringLiteral("path"));
    QVERIFY(!ops.isEmpty());
    const QRectF first = ops.first().transform.mapRect(ops.first().rect);
    const QRectF expected = part(chart, 2)->partRect();
    QVERIFY(qAbs(first.top() - expected.top()) <= 1 && qAbs(first.bottom() - expected.bottom()) <= 1);
}

void tst_ChartFunnel::bodies()
{
    // A part wholly inside the neck: a rectangle flat, a cylinder slice with ellipses at least 5 high in 3D.
    const QRectF rect(0, 0, 100, 100);
    RecordingDevice flat(QSize(200, 200));
    {
        QPainter painter(&flat);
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
        if (op.kind == QLatin1String("ellipse") || (op.kind == QLatin1String("path") && op.rect.height() < 20))
            ellipse = ellipse || (op.rect.height() >= 10 - 1e-6 && qAbs(op.rect.width() - 40) < 1e-6);
    }
    QVERIFY(ellipse);

    // Degenerate input draws nothing.
    RecordingDevice none(QSize(50, 50));
    {
        QPainter painter(&none);
        ChartBodyPainter::drawFunnelPart2D(&painter, QRectF(0, 0, 0, 10), 5, 5, QBrush(Qt::red), Qt::black, 0, 5);
    }
    QVERIFY(none.engine().ops.isEmpty());
}

QTEST_MAIN(tst_ChartFunnel)
#include "tst_chartfunnel.moc"
