/*
 * Declares the private half of the funnel charts as extensions of the pyramid classes. The series
 * private holds the neck settings and overrides the creation of the series item, while its 2D and
 * 3D subclasses add the creation of a view and the test whether a given view fits. The graphics
 * items follow: a series item keeps the neck's size in pixels, and each part item reaches that
 * series item through a cast.
 */
#ifndef VORLIN_CHARTFUNNELSERIES_P_H
#define VORLIN_CHARTFUNNELSERIES_P_H

#include "pyramid/ChartPyramidSeries_p.h"
#include <VorlinChart/ChartFunnelSeries.h>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartFunnelSeriesPrivate : public ChartPyramidSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;

    static ChartFunnelSeriesPrivate *get(const ChartFunnelSeries *series)
    {
        // The cast has no runtime check. It holds because the protected constructor of
        // ChartFunnelSeries takes a ChartFunnelSeriesPrivate, so a funnel series is built on one.
        return static_cast<ChartFunnelSeriesPrivate *>(ChartPyramidSeriesPrivate::get(series));
    }

    // Read together with neckHeightIsValue: 50.0 means half the funnel's height while the flag is
    // false, but a limit on the part values once it is true. Change the two together.
    double neckHeight = 50.0;
    bool neckHeightIsValue = false;
    int neckWidth = 50;
    // Null until assigned, as is funnelFill, so code that reads either pointer has to allow for
    // null.
    ChartBorder *funnelBorder = nullptr;
    ChartFillDrawHelper *funnelFill = nullptr;
};

class VORLIN_CHART_EXPORT ChartFunnelSeries2DPrivate : public ChartFunnelSeriesPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
};

class VORLIN_CHART_EXPORT ChartFunnelSeries3DPrivate : public ChartFunnelSeriesPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
};

class VORLIN_CHART_EXPORT ChartFunnelView2DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

class VORLIN_CHART_EXPORT ChartFunnelView3DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

// Lays its series out like the pyramid view item.
class VORLIN_CHART_EXPORT ChartFunnelViewItem : public ChartPyramidViewItem
{
    Q_OBJECT
public:
    using ChartPyramidViewItem::ChartPyramidViewItem;
};

// Points container of a funnel: the parts are painted in the series' painting order.
class VORLIN_CHART_EXPORT FunnelpointsItem : public GraphicsItem
{
    Q_OBJECT
public:
    using GraphicsItem::GraphicsItem;
    void paint(QPainter *painter) override;
};

class VORLIN_CHART_EXPORT ChartFunnelSeriesItem : public ChartPyramidSeriesItem
{
    Q_OBJECT
public:
    using ChartPyramidSeriesItem::ChartPyramidSeriesItem;

    ChartFunnelSeries *funnelSeries() const;
    double neckWidthPixels() const { return m_neckWidth; }
    double neckHeightPixels() const { return m_neckHeight; }

    void paint(QPainter *painter) override;
    void createPointItems() override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void calculateRect(const QRect &cell) override;

private:
    // Both sizes start at -1, which no real pixel size can be, so a negative result from the
    // getters means that no size has been stored yet.
    double m_neckWidth = -1;
    double m_neckHeight = -1;
};

// Tests switch off leaving covered rims unfilled, to compare with the plain drawing.
VORLIN_CHART_EXPORT void vln_setChartFunnelRimsCovered(bool on);

class VORLIN_CHART_EXPORT ChartFunnelSeriesPartItem : public ChartPyramidSeriesPartItem
{
    Q_OBJECT
public:
    using ChartPyramidSeriesPartItem::ChartPyramidSeriesPartItem;

    // Unchecked cast: a part of this type must belong to a ChartFunnelSeriesItem.
    ChartFunnelSeriesItem *funnelSeriesItem() const { return static_cast<ChartFunnelSeriesItem *>(seriesItem()); }

    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    QPointF labelPoint() const override;

protected:
    void hitRows(double *from, double *to) const override;

private:
    // Body top, body height and the neck's top of the funnel as drawn.
    void shape(double *y0, double *body, double *neckTop, double *scale) const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFUNNELSERIES_P_H
