#include "ChartBubbleSeries2D.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartMarker.h"
#include "ChartSeries2D_p.h"
#include "ChartView2D_p.h"
#include "data/ChartDataPoint.h"

#include <QtGui/QPainter>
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
        return item && m_pointItem ? item->pixelOf(m_pointItem) : QPointF(0, 0);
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

    void createPointItems() override
    {
        ChartPointSeriesItem::createPointItems();
        bool first = true;
        for (GraphicsItem *child : m_pointsItem->childItems()) {
            auto *point = qobject_cast<ChartSeriesPointItem *>(child);
            if (!point || !point->point())
                continue;
            const double y1 = point->point()->valueY1();
            minY1 = first ? y1 : qMin(minY1, y1);
            maxY1 = first ? y1 : qMax(maxY1, y1);
            first = false;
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
    double diameterPixels(double y1) const
    {
        if (!m_axisItemX)
            return qQNaN();
        ChartAxis *axis = m_axisItemX->axis();
        const double span = axis->maxValue() - axis->minValue();
        const QRect r = m_axisItemX->rect();
        const double length = m_axisItemX->isVertical() ? r.height() + 1 : r.width() + 1;
        // An axis wider than the doubles reach is measured in halves.
        if (!std::isfinite(span) && std::isfinite(axis->maxValue()) && std::isfinite(axis->minValue()))
            return diameterUnits(y1) / (axis->maxValue() * 0.5 - axis->minValue() * 0.5) * 0.5 * length;
        if (!(std::fabs(span) > 0) || !std::isfinite(span))
            return qQNaN();
        return diameterUnits(y1) / span * length;
    }

    void paint(QPainter *painter) override
    {
        auto *viewItem = qobject_cast<Chart2DViewItem *>(m_viewItem);
        if (!viewItem || !viewItem->formItem())
            return;
        painter->save();
        painter->setClipRect(viewItem->formItem()->plotRect(), Qt::ReplaceClip);
        if (m_pointsItem)
            m_pointsItem->paint(painter);
        painter->restore();
    }

    double minY1 = 0;
    double maxY1 = 0;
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
        const double diameter = item->diameterPixels(m_point->valueY1());
        const QPointF c = center();
        if (!std::isfinite(diameter) || !std::isfinite(c.x()) || !std::isfinite(c.y()))
            return;
        QColor start = baseColor();
        QColor final = secondColor();
        start.setAlpha(series->transparency());
        final.setAlpha(series->transparency());
        series->marker()->paint(painter, c, int(diameter), start, final, start.darker(200));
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
