#ifndef VORLIN_CHARTAREASERIES2D_P_H
#define VORLIN_CHARTAREASERIES2D_P_H

#include "ChartAreaSeries2D.h"
#include "ChartSeries2D_p.h"

#include <functional>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartAreaSeries2DPrivate : public ChartPointSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    int transparency = 135;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *fill = nullptr;
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeries2DPrivate : public ChartAreaSeries2DPrivate
{
public:
    double stackHeight = 0;
};

class VORLIN_CHART_EXPORT ChartAreaSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartAreaSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;

    ChartAreaSeries2D *areaSeries() const;
    QColor fillColor1() const;
    QColor fillColor2() const;
    QColor outlineColor() const;
    // The pieces of the area between points that break it (NaN values), each as its upper edge and base.
    struct Run
    {
        QList<QPointF> top;
        QList<QPointF> base;
    };
    virtual QList<Run> runs() const;

protected:
    virtual void paintArea(QPainter *painter, const Run &run);
    void paintPoints(QPainter *painter);
    // Splits the points into runs wherever edge() gives no upper edge and base for a child; lone points drop out.
    QList<Run> collectRuns(const std::function<bool(GraphicsItem *, QPointF *, QPointF *)> &edge) const;
    // The upper edge of a spline area, when the border is visible.
    void paintSplineOutline(QPainter *painter, const Run &run);
};

class VORLIN_CHART_EXPORT ChartSplineAreaSeriesItem : public ChartAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartAreaSeriesItem::ChartAreaSeriesItem;

protected:
    void paintArea(QPainter *painter, const Run &run) override;
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeriesItem : public ChartAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartAreaSeriesItem::ChartAreaSeriesItem;
    void updateStacks() override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    QList<Run> runs() const override;

protected:
    void paintArea(QPainter *painter, const Run &run) override;
};

class VORLIN_CHART_EXPORT ChartStackedSplineAreaSeriesItem : public ChartStackedAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartStackedAreaSeriesItem::ChartStackedAreaSeriesItem;

protected:
    void paintArea(QPainter *painter, const Run &run) override;
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeriesPointItem : public ChartPointSeriesPointItem
{
    Q_OBJECT
public:
    using ChartPointSeriesPointItem::ChartPointSeriesPointItem;
    void setValue(double value) { m_value = value; }
    double stackStart = 0;
    double stackEnd = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAREASERIES2D_P_H
