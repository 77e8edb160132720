#ifndef VORLIN_CHARTFINANCIALSERIES_P_H
#define VORLIN_CHARTFINANCIALSERIES_P_H

#include "ChartFinancialSeries.h"
#include "ChartSeries2D_p.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartOpenHighLowCloseSeriesPrivate : public ChartSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    int lineThickness = 2;
    QColor customDownColor;
    QColor customUpColor;
};

class VORLIN_CHART_EXPORT ChartCandleStickSeriesPrivate : public ChartOpenHighLowCloseSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
};

class VORLIN_CHART_EXPORT ChartHighLowSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartHighLowSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void paint(QPainter *painter) override;

    // Bars and candles painted by their series item with the calls and in the order of each point item painting
    // itself, the series' measures, colours and pixel maps taken once; the lines of one colour in a row take the
    // pen once. Tests switch it off to compare.
    static bool paintsTogether();
    static void setPaintsTogether(bool together);

private:
    bool paintTogether(QPainter *painter);
    std::vector<QLineF> m_lines;
};

class VORLIN_CHART_EXPORT ChartCandleStickSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartCandleStickSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void paint(QPainter *painter) override;

private:
    bool paintTogether(QPainter *painter);
};

// Bars and candles share their measures.
class VORLIN_CHART_EXPORT ChartFinancialPointItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    ChartFinancialPointItem(ChartDataPoint *point, GraphicsItem *parent);
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;

    ChartOpenHighLowCloseSeries *financialSeries() const;
    Chart2DViewSeriesItem *series2DItem() const;
    QPointF pixel(double value) const;
    bool rising() const;
    QColor barColor() const;
    int unitWidth() const;
    // unitWidth of the points of a series item.
    static int unitWidthOf(const Chart2DViewSeriesItem *item);
    // The area a hit answers in: the bar or candle from high to low.
    virtual QRectF extent() const = 0;
};

class VORLIN_CHART_EXPORT ChartHighLowSeriesPointItem : public ChartFinancialPointItem
{
    Q_OBJECT
public:
    using ChartFinancialPointItem::ChartFinancialPointItem;
    void paint(QPainter *painter) override;
    QRectF extent() const override;
};

class VORLIN_CHART_EXPORT ChartCandleStickSeriesPointItem : public ChartFinancialPointItem
{
    Q_OBJECT
public:
    using ChartFinancialPointItem::ChartFinancialPointItem;
    void paint(QPainter *painter) override;
    QRectF extent() const override;
    // The body rectangle and whether it is hollow.
    QRectF body(bool *hollow) const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFINANCIALSERIES_P_H
