#ifndef VORLIN_CHARTLINESERIES2D_P_H
#define VORLIN_CHARTLINESERIES2D_P_H

#include "ChartLineSeries2D.h"
#include "ChartMarker.h"
#include "ChartSeries2D_p.h"
#include "ChartTrendDataFormula.h"
#include "data/ChartDataPoint.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartDataFormula.h"

#include <QtGui/QPainter>
#include <cmath>
#include <functional>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartLineSeries2DPrivate : public ChartPointSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    ChartLineDrawHelper *lineStyle = nullptr;
};

class VORLIN_CHART_EXPORT ChartStepLineSeries2DPrivate : public ChartLineSeries2DPrivate
{
public:
    bool invertedStep = false;
};

// Series item of line, spline and step series: lines first, then the markers of the point items.
class VORLIN_CHART_EXPORT ChartLineSeriesItem : public ChartPointSeriesItem
{
    Q_OBJECT
public:
    ChartLineSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
        : ChartPointSeriesItem(table, viewItem, true)
    { }

    ChartLineSeries2D *lineSeries() const { return qobject_cast<ChartLineSeries2D *>(series()); }

    void createPointItems() override
    {
        // A series that shows a curve has no points of its own to mark or label.
        ChartLineSeries2D *s = lineSeries();
        if (s && s->dataFormula() && s->dataFormula()->isNonDiscreteCurve()) {
            m_pointsItem = new GraphicsItem(this);
            m_labelsItem = m_viewItem ? m_viewItem->labelsItem() : nullptr;
            return;
        }
        ChartPointSeriesItem::createPointItems();
    }

    // The pixels of the points in painting order; NaN where a point breaks the line.
    QList<QPointF> pixels() const
    {
        QList<QPointF> result;
        if (!m_pointsItem)
            return result;
        for (GraphicsItem *child : m_pointsItem->childItems()) {
            auto *point = qobject_cast<ChartSeriesPointItem *>(child);
            if (!point || !std::isfinite(point->value())) {
                result.append(QPointF(qQNaN(), qQNaN()));
                continue;
            }
            result.append(pixelOf(point));
        }
        return result;
    }

    void withShadow(QPainter *painter, const std::function<void()> &draw)
    {
        ChartSeries *s = series();
        if (s && s->isShadow()) {
            const ChartSeriesPrivate *d = static_cast<ChartSeries2D *>(s)->seriesPrivate();
            ChartPainter::applyShadow(
                    true, shadowColorFor(baseColor()), d->shadowTransparency, s->shadowAngle(), d->shadowDistance);
            draw();
            ChartPainter::beginShadow(false, QPointF(2, 2));
        }
        Q_UNUSED(painter);
        draw();
    }

    void paintPoints(QPainter *painter)
    {
        if (m_pointsItem)
            m_pointsItem->paint(painter);
    }

    virtual void paintLines(QPainter *painter)
    {
        ChartLineSeries2D *s = lineSeries();
        if (!s)
            return;
        const QList<QPointF> p = pixels();
        const QColor color = baseColor();
        for (int i = 1; i < p.size(); ++i) {
            if (!finitePoint(p.at(i - 1)) || !finitePoint(p.at(i)))
                continue;
            withShadow(painter, [&] { s->lineStyle()->drawLine(painter, p.at(i - 1), p.at(i), color); });
        }
    }

    void paint(QPainter *painter) override
    {
        ChartPainter *chartPainter = ChartPainter::painter();
        chartPainter->beginAntialiasing(painter);
        ChartLineSeries2D *s = lineSeries();
        auto *trend = s ? qobject_cast<ChartTrendDataFormula *>(s->dataFormula()) : nullptr;
        if (s && s->dataFormula() && s->dataFormula()->isNonDiscreteCurve()) {
            // Painting recomputes the curve only; points and axes stay as the range pass left them.
            if (trend) {
                trend->buildCurve();
                s->lineStyle()->drawPolyline(painter, trend->screenPoints(), baseColor());
            }
            chartPainter->endAntialiasing(painter);
            return;
        }
        paintLines(painter);
        chartPainter->endAntialiasing(painter);
        paintPoints(painter);
    }

    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        const int cx = (rect.left() + rect.right()) / 2;
        const int cy = (rect.top() + rect.bottom()) / 2;
        ChartPainter::painter()->drawLine(painter, QPointF(rect.left(), cy), QPointF(rect.right(), cy), baseColor(), 1);
        if (ChartMarker *m = marker())
            m->paint(painter, QPointF(cx, cy), 10, baseColor(), secondColor(), baseColor().darker(200));
    }
};

class VORLIN_CHART_EXPORT ChartSplineSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    using ChartLineSeriesItem::ChartLineSeriesItem;

    void paintLines(QPainter *painter) override
    {
        ChartLineSeries2D *s = lineSeries();
        if (!s)
            return;
        const QColor color = baseColor();
        QList<QPointF> run;
        auto flush = [&] {
            if (run.size() >= 2) {
                const QList<QPointF> points = run;
                withShadow(painter, [&] { s->lineStyle()->drawSpline(painter, points, color); });
            }
            run.clear();
        };
        for (const QPointF &p : pixels()) {
            if (!finitePoint(p)) {
                flush();
                continue;
            }
            run.append(p);
        }
        flush();
    }
};

class VORLIN_CHART_EXPORT ChartStepLineSeriesPointItem : public ChartPointSeriesPointItem
{
    Q_OBJECT
public:
    using ChartPointSeriesPointItem::ChartPointSeriesPointItem;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        auto *series = qobject_cast<ChartPointSeries *>(series2DItem() ? series2DItem()->series() : nullptr);
        const int cx = (rect.left() + rect.right()) / 2;
        const int cy = (rect.top() + rect.bottom()) / 2;
        const QColor color = baseColor();
        ChartPainter *p = ChartPainter::painter();
        p->drawLine(painter, QPointF(rect.left() + 1, rect.bottom()), QPointF(rect.left(), cy), color, 1);
        p->drawLine(painter, QPointF(rect.left() + 1, cy), QPointF(rect.right(), cy), color, 1);
        p->drawLine(painter, QPointF(rect.right() - 1, cy), QPointF(rect.right(), rect.top()), color, 1);
        if (ChartMarker *m = series ? series->marker() : nullptr)
            m->paint(painter, QPointF(cx, cy), 8, color, secondColor(), color.darker(200));
    }
};

class VORLIN_CHART_EXPORT ChartStepLineSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    using ChartLineSeriesItem::ChartLineSeriesItem;

    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override
    {
        return new ChartStepLineSeriesPointItem(point, parent);
    }

    void paint(QPainter *painter) override
    {
        // Steps keep the painter's antialiasing as it is.
        paintLines(painter);
        paintPoints(painter);
    }

    void paintLines(QPainter *painter) override
    {
        auto *s = qobject_cast<ChartStepLineSeries2D *>(series());
        if (!s || !m_pointsItem)
            return;
        const QColor color = baseColor();
        ChartSeriesPointItem *previous = nullptr;
        for (GraphicsItem *child : m_pointsItem->childItems()) {
            auto *current = qobject_cast<ChartSeriesPointItem *>(child);
            if (!current || !std::isfinite(current->value())) {
                previous = nullptr;
                continue;
            }
            if (previous) {
                const QPointF from = pixelOf(previous);
                const QPointF to = pixelOf(current);
                const QPointF corner = s->invertedStep() ? pixelOf(argumentOf(previous->point()), current->value())
                                                         : pixelOf(argumentOf(current->point()), previous->value());
                if (finitePoint(from) && finitePoint(to) && finitePoint(corner)) {
                    withShadow(painter, [&] {
                        s->lineStyle()->drawLine(painter, from, corner, color);
                        s->lineStyle()->drawLine(painter, corner, to, color);
                    });
                }
            }
            previous = current;
        }
    }

    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        const int cy = (rect.top() + rect.bottom()) / 2;
        const QColor color = baseColor();
        ChartPainter *p = ChartPainter::painter();
        p->drawLine(painter, QPointF(rect.left() + 1, rect.top() + 1), QPointF(rect.left() + 1, cy), color, 1);
        p->drawLine(painter, QPointF(rect.left() + 1, cy), QPointF(rect.right() - 1, cy), color, 1);
        p->drawLine(painter, QPointF(rect.right() - 1, cy), QPointF(rect.right() - 1, rect.top() + 1), color, 1);
        if (ChartMarker *m = marker())
            m->paint(painter, QPointF((rect.left() + rect.right()) / 2 + 1, cy), 8, color, secondColor(),
                    color.darker(200));
    }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLINESERIES2D_P_H
