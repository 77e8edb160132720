#ifndef VORLIN_CHARTFUNNELSERIES_H
#define VORLIN_CHARTFUNNELSERIES_H

#include <VorlinChart/ChartPyramidSeries.h>

VORLIN_BEGIN_NAMESPACE

class ChartFunnelSeriesPrivate;

// A pyramid turned over, with a straight neck at the bottom.
class VORLIN_CHART_EXPORT ChartFunnelSeries : public ChartPyramidSeries
{
    Q_OBJECT
    Q_PROPERTY(int neckWidth READ neckWidth WRITE setNeckWidth)
public:
    ~ChartFunnelSeries() override;

    double neckHeight() const;
    bool isNeckHeightValue() const;
    // Percent of the funnel's height, truncated and bounded to 0..100.
    void setNeckHeightInPercents(double percent);
    // The neck takes the parts whose values do not exceed this one; shown at the next rebuild.
    void setNeckHeightInValues(double value);
    int neckWidth() const;
    // Percent of the funnel's width, bounded to 10..100.
    void setNeckWidth(int percent);

protected:
    ChartFunnelSeries(ChartFunnelSeriesPrivate &d, QObject *parent);

private:
    Q_DISABLE_COPY(ChartFunnelSeries)
};

class VORLIN_CHART_EXPORT ChartFunnelSeries2D : public ChartFunnelSeries
{
    Q_OBJECT
public:
    ChartFunnelSeries2D();
    ~ChartFunnelSeries2D() override;
};

class VORLIN_CHART_EXPORT ChartFunnelSeries3D : public ChartFunnelSeries
{
    Q_OBJECT
public:
    ChartFunnelSeries3D();
    ~ChartFunnelSeries3D() override;

    int depthPercent() const;
    // Bounded to 1..45.
    void setDepthPercent(int percent);
};

class VORLIN_CHART_EXPORT ChartFunnelView2D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartFunnelView2D(QObject *parent = nullptr);
    ~ChartFunnelView2D() override;
};

class VORLIN_CHART_EXPORT ChartFunnelView3D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartFunnelView3D(QObject *parent = nullptr);
    ~ChartFunnelView3D() override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTFUNNELSERIES_H
