#ifndef VORLIN_CHARTTHINPARTS_H
#define VORLIN_CHARTTHINPARTS_H

#include "ChartTestSupport.h"
#include "chart/Chart_p.h"
#include "pyramid/ChartPyramidSeries_p.h"

#include <QtTest/QtTest>
#include <algorithm>

VORLIN_USE_NAMESPACE

// A crowded pyramid or funnel: a thousand parts each far under a pixel high, in runs of four hues, and one wide
// part among them. Parts under a pixel are drawn in runs, each by its highest part, plain and with no outline.
inline QList<double> crowdedValues()
{
    QList<double> values(1000, 1.0);
    for (int i = 0; i < values.size(); i += 3)
        values[i] = 1.5; // the highest of each run of equal hue
    values[500] = 400;
    return values;
}

inline void colourCrowded(ChartSeries *series, const QList<int> &hues)
{
    for (int i = 0; i < series->data()->count(); ++i)
        series->data()->at(i)->setColor(probeColor(hues.at((i / 40) % hues.size())));
}

// Checks the runs, the picture down the middle of the body and that hits follow the picture.
inline void checkCrowdedParts(Chart &chart, ChartPyramidSeriesItem *item, const QList<int> &hues, double columnShift)
{
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int count = item->pointsItem()->count();
    QList<ChartPyramidSeriesPartItem *> parts;
    for (int i = 0; i < count; ++i)
        parts.append(static_cast<ChartPyramidSeriesPartItem *>(item->pointsItem()->at(i)));
    const QRectF body = parts.first()->bodyRect();
    // The drawn runs tile the body from the top down, each drawn by the highest part within it.
    QList<ChartPyramidSeriesPartItem *> drawn;
    for (ChartPyramidSeriesPartItem *p : std::as_const(parts)) {
        QCOMPARE(p->isThin(), p->partHeight() < 1);
        if (p->isDrawn())
            drawn.append(p);
    }
    QVERIFY(drawn.size() < count / 2);
    std::sort(drawn.begin(), drawn.end(),
            [](ChartPyramidSeriesPartItem *a, ChartPyramidSeriesPartItem *b) {
                return a->drawnTop() < b->drawnTop()
                        || (a->drawnTop() == b->drawnTop() && a->drawnBottom() < b->drawnBottom());
            });
    QCOMPARE(drawn.first()->drawnTop(), 0.0);
    QVERIFY2(drawn.last()->drawnBottom() >= body.height() - 1,
            qPrintable(QStringLiteral("%1 of %2").arg(drawn.last()->drawnBottom()).arg(body.height())));
    for (qsizetype k = 1; k < drawn.size(); ++k) {
        QVERIFY2(drawn.at(k)->drawnTop() == drawn.at(k - 1)->drawnBottom(),
                qPrintable(QStringLiteral("%1: %2 after %3").arg(k).arg(drawn.at(k)->drawnTop()).arg(drawn.at(k - 1)->drawnBottom())));
    }
    for (ChartPyramidSeriesPartItem *p : std::as_const(parts)) {
        if (p->isDrawn() || !p->isThin())
            continue;
        const auto run = std::find_if(drawn.cbegin(), drawn.cend(), [p](ChartPyramidSeriesPartItem *d) {
            return d->isThin() && d->drawnTop() == p->drawnTop() && d->drawnBottom() == p->drawnBottom();
        });
        QVERIFY(run != drawn.cend());
        QVERIFY((*run)->partHeight() >= p->partHeight());
    }
    QVERIFY(parts.at(500)->isDrawn() && !parts.at(500)->isThin());
    // Down the middle no outline darkens the body: every pixel keeps its part's lightness.
    const int x = int(body.center().x() + columnShift);
    int dark = 0;
    for (int y = int(body.top() + body.height() / 10); y < int(body.bottom() - body.height() / 10); ++y)
        dark += image.pixelColor(x, y).valueF() < 0.5;
    QCOMPARE(dark, 0);
    // A hit reports a drawn part of the hue painted there; nothing where nothing is.
    int checked = 0, wrong = 0;
    for (int y = int(body.top()) - 10; y < int(body.bottom()) + 10; y += 3) {
        for (int xx = int(body.left()); xx < int(body.right()); xx += 7) {
            const QColor color = image.pixelColor(xx, y);
            int painted = -2;
            if (color == QColor(Qt::white)) {
                painted = -1;
            } else if (color.hsvSaturationF() > 0.45 && color.valueF() > 0.2) {
                for (int hue : hues) {
                    if (nearHue(color, hue, 10))
                        painted = hue;
                }
            }
            if (painted == -2)
                continue;
            ChartHitInfo info;
            ChartPrivate::of(&chart)->rootItem->hitTest(QPoint(xx, y), &info, 0x200);
            int hit = -1;
            if (info.kind == ChartHitInfo::HitDataPoint) {
                QVERIFY(parts.at(info.index2)->isDrawn());
                hit = parts.at(info.index2)->baseColor().hsvHue();
            }
            ++checked;
            wrong += painted == -1 ? hit != -1 : (hit == -1 || !nearHue(probeColor(hit), painted, 2));
        }
    }
    QVERIFY(checked > 1000);
    QVERIFY2(wrong <= checked / 200, qPrintable(QStringLiteral("%1 of %2 hits wrong").arg(wrong).arg(checked)));
}

#endif // VORLIN_CHARTTHINPARTS_H
