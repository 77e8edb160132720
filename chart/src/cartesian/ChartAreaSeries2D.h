#ifndef VORLIN_CHARTAREASERIES2D_H
#define VORLIN_CHARTAREASERIES2D_H

#include <VorlinChart/ChartSeries2D.h>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartFillDrawHelper;
class ChartAreaSeries2DPrivate;
class ChartStackedAreaSeries2DPrivate;

// The region between the line through the points and a base line.
class VORLIN_CHART_EXPORT ChartAreaSeries2D : public ChartPointSeries
{
    Q_OBJECT
    Q_PROPERTY(int thickness READ thickness WRITE setThickness)
    Q_PROPERTY(int transparency READ transparency WRITE setTransparency)
public:
    ChartAreaSeries2D();
    ~ChartAreaSeries2D() override;

    int thickness() const;
    void setThickness(int thickness);
    int transparency() const;
    // Alpha of both fill colours, bounded to 0..255.
    void setTransparency(int transparency);
    ChartFillDrawHelper *fillHelper() const;
    ChartBorder *border() const;

protected:
    ChartAreaSeries2D(ChartAreaSeries2DPrivate &d, QObject *parent);

private:
    void init();
};

class VORLIN_CHART_EXPORT ChartSplineAreaSeries2D : public ChartAreaSeries2D
{
    Q_OBJECT
public:
    ChartSplineAreaSeries2D();
};

// Areas piled on the total of the stacked areas before them in the view.
class VORLIN_CHART_EXPORT ChartStackedAreaSeries2D : public ChartAreaSeries2D
{
    Q_OBJECT
public:
    ChartStackedAreaSeries2D();
    double stackHeight() const;
    void setStackHeight(double height);

protected:
    ChartStackedAreaSeries2D(ChartStackedAreaSeries2DPrivate &d, QObject *parent);
};

class VORLIN_CHART_EXPORT ChartStackedSplineAreaSeries2D : public ChartStackedAreaSeries2D
{
    Q_OBJECT
public:
    ChartStackedSplineAreaSeries2D();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAREASERIES2D_H
