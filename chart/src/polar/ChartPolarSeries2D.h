#ifndef VORLIN_CHARTPOLARSERIES2D_H
#define VORLIN_CHARTPOLARSERIES2D_H

#include <VorlinChart/ChartMarker.h>
#include <VorlinChart/ChartSeries2D.h>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartFillDrawHelper;
class ChartLineDrawHelper;
class ChartPolarPointSeries2DPrivate;
class ChartPolarLineSeries2DPrivate;
class ChartPolarAreaSeries2DPrivate;
class ChartPolarPointSeriesLabelPrivate;

// Point labels of the polar series.
class VORLIN_CHART_EXPORT ChartPolarPointSeriesLabel : public ChartPointSeriesLabel
{
    Q_OBJECT
public:
    explicit ChartPolarPointSeriesLabel(QObject *parent = nullptr);
};

// Points placed round a polar view: the argument gives the angle, the value the distance from the centre.
class VORLIN_CHART_EXPORT ChartPolarPointSeries2D : public ChartSeries2D
{
    Q_OBJECT
public:
    ChartPolarPointSeries2D();
    ~ChartPolarPointSeries2D() override;

    ChartPolarPointSeriesLabel *label() const;
    ChartMarker *marker() const;
    int markerSize() const;
    void setMarkerSize(int size);
    bool markerBorderVisible() const;
    void setMarkerBorderVisible(bool visible);
    ChartMarker::Type markerType() const;
    void setMarkerType(ChartMarker::Type type);
    bool isMarkerVisible() const;
    void setMarkerVisible(bool visible);

protected:
    explicit ChartPolarPointSeries2D(ChartPolarPointSeries2DPrivate &d);

private:
    void init();
};

// A polyline through the points in their order; it is not closed.
class VORLIN_CHART_EXPORT ChartPolarLineSeries2D : public ChartPolarPointSeries2D
{
    Q_OBJECT
public:
    ChartPolarLineSeries2D();
    ChartLineDrawHelper *lineHelper() const;

protected:
    explicit ChartPolarLineSeries2D(ChartPolarLineSeries2DPrivate &d);
};

// A smooth curve through the points; it is not closed.
class VORLIN_CHART_EXPORT ChartPolarSplineSeries2D : public ChartPolarLineSeries2D
{
    Q_OBJECT
public:
    ChartPolarSplineSeries2D();
};

// The region inside the closed polygon through the points.
class VORLIN_CHART_EXPORT ChartPolarAreaSeries2D : public ChartPolarPointSeries2D
{
    Q_OBJECT
    Q_PROPERTY(int transparency READ transparency WRITE setTransparency)
public:
    ChartPolarAreaSeries2D();

    int transparency() const;
    // Alpha of both fill colours, bounded to 0..255.
    void setTransparency(int transparency);
    ChartBorder *border() const;
    ChartFillDrawHelper *fillHelper() const;

protected:
    explicit ChartPolarAreaSeries2D(ChartPolarAreaSeries2DPrivate &d);
};

// The region inside the closed curve through the points.
class VORLIN_CHART_EXPORT ChartPolarSplineAreaSeries2D : public ChartPolarAreaSeries2D
{
    Q_OBJECT
public:
    ChartPolarSplineAreaSeries2D();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARSERIES2D_H
