#include "ChartBubbleSeries2D.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartMarker.h"
#include "ChartSeries2D_p.h"
#include "ChartView2D_p.h"
#include "chart/Chart.h"
#include "data/ChartDataPoint.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <vector>
#include <climits>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

class ChartBubbleSeries2DPrivate : public ChartPointSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    void adjustSideMargins(ChartAxis *axis, double minimum, double maximum, double &margin) override
    {
        Q_UNUSED(minimum);
        Q_UNUSED(maximum);
        if (axis && !axis->isValuesAxis())
            margin = qMax(margin, maxSize / 2);
    }
    int labelValueIndex() override { return 1; }

    int transparency = 175;
    double minSize = 1.5;
    double maxSize = 3.5;
};

namespace {
class ChartBubbleSeriesLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;
};

class ChartBubbleSeriesLabelItem : public Chart2DViewSeriesLabelItem
{
public:
    using Chart2DViewSeriesLabelItem::Chart2DViewSeriesLabelItem;
    QPointF anchorPoint() const override
    {
        Chart2DViewSeriesItem *item = series2DItem();
        if (!item)
            return QPointF(0, 0);
        if (m_pointItem)
            return item->pixelOf(m_pointItem);
        // A label made before its point item: the pixel the item would give.
        const ChartDataPoint *point = dataPoint();
        return point ? item->pixelOf(item->argumentOf(point), point->valueY()) : QPointF(0, 0);
    }
    void layout() override { layoutCentred(); }
    void paint(QPainter *painter) override { paintCentred(painter); }
};

ChartSeriesLabelItem *ChartBubbleSeriesLabelPrivate::createLabelItem(
        ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartBubbleSeriesLabelItem(vln_q_ptr, pointItem, parent);
}
} // namespace

class ChartBubbleSeriesItem : public ChartPointSeriesItem
{
public:
    ChartBubbleSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
        : ChartPointSeriesItem(table, viewItem, false)
    { }

    ChartBubbleSeries2D *bubbleSeries() const { return qobject_cast<ChartBubbleSeries2D *>(series()); }

    // Bubbles are painted and hit from the table; a point item is made only where one is asked for.
    bool makesPointItemsOnDemand() const override { return true; }

    void createPointItems() override
    {
        ChartPointSeriesItem::createPointItems();
        bool first = true;
        m_finiteLow = qInf();
        m_finiteHigh = -qInf();
        const int n = pointItemCount();
        for (int i = 0; i < n; ++i) {
            const ChartDataPoint *point = pointAt(i);
            if (!point)
                continue;
            const double y1 = point->valueY1();
            minY1 = first ? y1 : qMin(minY1, y1);
            maxY1 = first ? y1 : qMax(maxY1, y1);
            first = false;
            if (!std::isnan(y1)) {
                m_finiteLow = qMin(m_finiteLow, y1);
                m_finiteHigh = qMax(m_finiteHigh, y1);
            }
        }
    }

    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;

    // The bubble's diameter in X-axis units.
    double diameterUnits(double y1) const
    {
        const double eps = 1e-6;
        ChartBubbleSeries2D *s = bubbleSeries();
        const double minSize = s ? s->minSize() : 1.5;
        const double maxSize = s ? s->maxSize() : 3.5;
        double c;
        if (minSize < eps && maxY1 > eps) {
            c = y1 * maxSize / maxY1;
            // Weights in the upper decades: the share first.
            if (!std::isfinite(c) && std::isfinite(y1))
                c = y1 / maxY1 * maxSize;
        } else {
            c = minSize;
            if (std::fabs(maxY1 - minY1) >= eps) {
                c = minSize + (y1 - minY1) * (maxSize - minSize) / (maxY1 - minY1);
                if (!std::isfinite(c) && std::isfinite(y1))
                    c = minSize + vln_ratioOfSpans(y1, minY1, maxY1, minY1) * (maxSize - minSize);
            }
        }
        if (std::fabs(c) < eps)
            c = 0.5;
        return c;
    }

    // The diameter in pixels; NaN when the X axis has no span to measure it against.
    double diameterPixels(double y1) const { return diameterPixelsOfUnits(diameterUnits(y1)); }

    double diameterPixelsOfUnits(double units) const
    {
        if (!m_axisItemX)
            return qQNaN();
        ChartAxis *axis = m_axisItemX->axis();
        const double span = axis->maxValue() - axis->minValue();
        const QRect r = m_axisItemX->rect();
        const double length = m_axisItemX->isVertical() ? r.height() + 1 : r.width() + 1;
        // An axis wider than the doubles reach is measured in halves.
        if (!std::isfinite(span) && std::isfinite(axis->maxValue()) && std::isfinite(axis->minValue()))
            return units / (axis->maxValue() * 0.5 - axis->minValue() * 0.5) * 0.5 * length;
        if (!(std::fabs(span) > 0) || !std::isfinite(span))
            return qQNaN();
        return units / span * length;
    }

    // The widest any bubble can be, in pixels: the diameter is linear in Y1 between its extremes, or half an X
    // unit where it computes to nothing. NaN when an infinite weight must be measured point by point, -inf
    // without any weight.
    double widestPixels() const
    {
        if (!std::isfinite(m_finiteLow) || !std::isfinite(m_finiteHigh))
            return m_finiteLow > m_finiteHigh ? -qInf() : qQNaN();
        double widest = 0;
        for (double y1 : {m_finiteLow, m_finiteHigh, minY1, maxY1}) {
            const double d = diameterPixels(y1);
            if (std::isnan(d))
                continue;
            widest = qMax(widest, d);
        }
        const double half = diameterPixelsOfUnits(0.5);
        if (std::isfinite(half))
            widest = qMax(widest, half);
        return widest;
    }

    // The marker's size for a diameter in pixels. A bubble narrower than a few pixels still shows as a dot with
    // its outline, also half cut at the plot's edge: an X range made wide by one far argument must not leave the
    // plot blank. One far larger than the plot is cut to a size that covers it alike and that an int holds.
    int markerSizeOf(double diameter) const
    {
        if (!(diameter > 0))
            return 0;
        return int(qBound(3.0, diameter, m_largestSize));
    }

    void paintBubble(QPainter *painter, ChartBubbleSeries2D *series, const ChartDataPoint *point, const QPointF &c,
            const QColor &pointStart, const QColor &pointFinal)
    {
        const double diameter = diameterPixels(point->valueY1());
        if (!std::isfinite(diameter) || !finitePoint(c))
            return;
        QColor start = pointStart;
        QColor final = pointFinal;
        start.setAlpha(series->transparency());
        final.setAlpha(series->transparency());
        series->marker()->paint(painter, c, markerSizeOf(diameter), start, final, start.darker(200));
    }

    void paint(QPainter *painter) override
    {
        auto *viewItem = qobject_cast<Chart2DViewItem *>(m_viewItem);
        if (!viewItem || !viewItem->formItem())
            return;
        const QRect plot = viewItem->formItem()->plotRect();
        // Past 64 plot sizes a bubble's edge and shading no longer change within the plot.
        m_largestSize = qMin(64.0 * (qMax(0, plot.width()) + qMax(0, plot.height()) + 16), double(INT_MAX / 4));
        painter->save();
        painter->setClipRect(plot, Qt::ReplaceClip);
        if (m_pointsItem && !pointItemsOnDemand()) {
            m_pointsItem->paint(painter);
        } else if (m_pointsItem) {
            paintFromTable(painter, plot);
        }
        painter->restore();
    }

    void paintFromTable(QPainter *painter, const QRect &plot)
    {
        ChartBubbleSeries2D *series = bubbleSeries();
        const double widest = widestPixels();
        // Nothing to draw without a weight, or with every size negative.
        if (!series || !m_axisItemX || !series->marker()->isVisible() || widest == -qInf()
                || (std::isfinite(widest) && !(markerSizeOf(widest) > 0)))
            return;
        const Chart2DPixelMaps maps = pixelMaps();
        const int n = pointItemCount();
        if (std::isfinite(widest) && widest < 1 && plot.isValid()) {
            paintDots(painter, series, maps, plot);
            return;
        }
        for (int i = 0; i < n; ++i) {
            const ChartDataPoint *point = pointAt(i);
            if (!point || !std::isfinite(point->valueY()))
                continue;
            const double diameter = diameterPixels(point->valueY1());
            if (!(markerSizeOf(diameter) > 0))
                continue;
            const QPointF c = maps(argumentAt(i), point->valueY());
            if (!finitePoint(c))
                continue;
            paintBubble(painter, series, point, c, pointColor(point, false), pointColor(point, true));
        }
    }

    // Bubbles that all stay under a pixel show as the smallest dots, one to a pixel place: the last bubble there,
    // as it is drawn over the ones before. A million of them cost what their places do.
    void paintDots(QPainter *painter, ChartBubbleSeries2D *series, const Chart2DPixelMaps &maps, const QRect &plot)
    {
        const int reach = 2; // a dot centred just outside the plot still shows its half
        const QRect places = plot.adjusted(-reach, -reach, reach, reach);
        std::vector<int> last(size_t(places.width()) * size_t(places.height()), -1);
        const int n = pointItemCount();
        for (int i = 0; i < n; ++i) {
            const ChartDataPoint *point = pointAt(i);
            if (!point || !std::isfinite(point->valueY()) || !(diameterPixels(point->valueY1()) > 0))
                continue;
            const QPointF c = maps(argumentAt(i), point->valueY());
            if (!finitePoint(c))
                continue;
            const double x = std::floor(c.x()) - places.left(), y = std::floor(c.y()) - places.top();
            if (x < 0 || y < 0 || x >= places.width() || y >= places.height())
                continue;
            last[size_t(y) * size_t(places.width()) + size_t(x)] = i;
        }
        std::vector<int> shown;
        for (int i : last) {
            if (i >= 0)
                shown.push_back(i);
        }
        std::sort(shown.begin(), shown.end());
        // Each dot is a copy of one drawn once per pair of colours, at its pixel place.
        struct Stamp
        {
            QRgb start;
            QRgb final;
            QImage image;
        };
        std::vector<Stamp> stamps;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = 7, half = 3;
        for (int i : shown) {
            const ChartDataPoint *point = pointAt(i);
            const QColor start = pointColor(point, false), final = pointColor(point, true);
            auto found = std::find_if(stamps.begin(), stamps.end(),
                    [&](const Stamp &st) { return st.start == start.rgba() && st.final == final.rgba(); });
            if (found == stamps.end()) {
                QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::transparent);
                QPainter on(&image);
                on.setRenderHints(painter->renderHints());
                paintBubble(&on, series, point, QPointF(half + 0.5, half + 0.5), start, final);
                on.end();
                stamps.push_back({start.rgba(), final.rgba(), image});
                found = stamps.end() - 1;
            }
            const QPointF c = maps(argumentAt(i), point->valueY());
            painter->drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half), found->image);
        }
    }

    // As the point items answer, in their order: the first whose marker square holds the mouse.
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override
    {
        if (!pointItemsOnDemand())
            return ChartPointSeriesItem::hitTest(point, info, mask);
        ChartMarker *m = marker();
        if (!(mask & ChartHitInfo::HitDataPoint) || !m_pointsItem || !m)
            return false;
        const double size = m->size();
        const QPointF mouse(point);
        const Chart2DPixelMaps maps = pixelMaps();
        const int n = pointItemCount();
        for (int i = 0; i < n; ++i) {
            const double value = valueAt(i);
            if (!std::isfinite(value))
                continue;
            const QPointF c = maps(argumentAt(i), value);
            if (!finitePoint(c) || !QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(mouse))
                continue;
            if (ChartSeriesPointItem *item = pointItemAt(i)) {
                if (item->hitTest(point, info, mask))
                    return true;
            }
        }
        return false;
    }

    double minY1 = 0;
    double maxY1 = 0;

private:
    double m_finiteLow = 0; // the smallest and largest Y1 that are not NaN
    double m_finiteHigh = 0;
    double m_largestSize = INT_MAX / 4; // set by each paint from the plot's size
};

namespace {
class ChartBubbleSeriesPointItem : public ChartPointSeriesPointItem
{
public:
    using ChartPointSeriesPointItem::ChartPointSeriesPointItem;
    void paint(QPainter *painter) override
    {
        auto *item = static_cast<ChartBubbleSeriesItem *>(series2DItem());
        ChartBubbleSeries2D *series = item ? item->bubbleSeries() : nullptr;
        if (!item || !series || !item->axisItemX() || !m_point || !std::isfinite(m_value))
            return;
        item->paintBubble(painter, series, m_point, center(), baseColor(), secondColor());
    }
};
} // namespace

ChartSeriesPointItem *ChartBubbleSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartBubbleSeriesPointItem(point, parent);
}

ChartSeriesItem *ChartBubbleSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartBubbleSeriesItem(table, viewItem);
}

ChartBubbleSeriesLabel::ChartBubbleSeriesLabel(QObject *parent)
    : ChartSeriesLabel(*new ChartBubbleSeriesLabelPrivate, parent)
{ }

ChartBubbleSeries2D::ChartBubbleSeries2D() : ChartPointSeries(*new ChartBubbleSeries2DPrivate, nullptr)
{
    seriesPrivate()->alternateColor = true;
    setObjectName(QStringLiteral("ChartBubbleSeries2D"));
    seriesPrivate()->setLabel(new ChartBubbleSeriesLabel);
}

ChartBubbleSeries2D::~ChartBubbleSeries2D() = default;

static ChartBubbleSeries2DPrivate *bubblePrivate(const ChartBubbleSeries2D *series)
{
    return static_cast<ChartBubbleSeries2DPrivate *>(series->seriesPrivate());
}

int ChartBubbleSeries2D::transparency() const
{
    return bubblePrivate(this)->transparency;
}
void ChartBubbleSeries2D::setTransparency(int transparency)
{
    bubblePrivate(this)->transparency = qBound(0, transparency, 255);
    internalUpdate(ChartObject::UpdateView);
}
double ChartBubbleSeries2D::minSize() const
{
    return bubblePrivate(this)->minSize;
}
void ChartBubbleSeries2D::setMinSize(double size)
{
    bubblePrivate(this)->minSize = size;
    internalUpdate(ChartObject::UpdateView);
}
double ChartBubbleSeries2D::maxSize() const
{
    return bubblePrivate(this)->maxSize;
}
void ChartBubbleSeries2D::setMaxSize(double size)
{
    bubblePrivate(this)->maxSize = size;
    internalUpdate(ChartObject::UpdateView);
}

VORLIN_END_NAMESPACE
