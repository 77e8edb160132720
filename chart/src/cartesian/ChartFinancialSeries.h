#ifndef VORLIN_CHARTFINANCIALSERIES_H
#define VORLIN_CHARTFINANCIALSERIES_H

#include <VorlinChart/ChartSeries2D.h>

VORLIN_BEGIN_NAMESPACE

class ChartOpenHighLowCloseSeriesPrivate;

// One high-low bar with open and close ticks per point: low Y, high Y1, open Y2, close Y3.
class VORLIN_CHART_EXPORT ChartOpenHighLowCloseSeries : public ChartSeries2D
{
    Q_OBJECT
public:
    ChartOpenHighLowCloseSeries();
    ~ChartOpenHighLowCloseSeries() override;

    int lineThickness() const;
    void setLineThickness(int thickness);
    QColor customUpColor() const;
    QColor customDownColor() const;
    QColor upColor() const;
    QColor downColor() const;

protected:
    ChartOpenHighLowCloseSeries(ChartOpenHighLowCloseSeriesPrivate &d, QObject *parent);
};

// One candle per point: a body between open and close, wicks to high and low.
class VORLIN_CHART_EXPORT ChartCandleStickSeries : public ChartOpenHighLowCloseSeries
{
    Q_OBJECT
public:
    ChartCandleStickSeries();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFINANCIALSERIES_H
