/*
 * Declares the public face of the line-like series. Step and spline series derive from the line
 * series, so thickness, dash style and line helper are shared and only the way of joining the
 * points differs.
 */
#ifndef VORLIN_CHARTLINESERIES2D_H
#define VORLIN_CHARTLINESERIES2D_H

#include <VorlinChart/ChartSeries2D.h>

VORLIN_BEGIN_NAMESPACE

class ChartLineSeries2DPrivate;
class ChartLineDrawHelper;

// Points joined by straight segments.
class VORLIN_CHART_EXPORT ChartLineSeries2D : public ChartPointSeries
{
    Q_OBJECT
    Q_PROPERTY(int thickness READ thickness WRITE setThickness)
public:
    ChartLineSeries2D();
    ~ChartLineSeries2D() override;

    int thickness() const;
    void setThickness(int thickness);
    Qt::PenStyle dashStyle() const;
    void setDashStyle(Qt::PenStyle style);
    ChartLineDrawHelper *lineStyle() const;

protected:
    // Lets a derived series pass a private object that extends ChartLineSeries2DPrivate, such as
    // the step series' one with its invertedStep flag.
    ChartLineSeries2D(ChartLineSeries2DPrivate &d, QObject *parent);
};

// Points joined by horizontal and vertical steps.
class VORLIN_CHART_EXPORT ChartStepLineSeries2D : public ChartLineSeries2D
{
    Q_OBJECT
public:
    ChartStepLineSeries2D();
    bool invertedStep() const;
    void setInvertedStep(bool inverted);
};

// Points joined by a smooth curve.
class VORLIN_CHART_EXPORT ChartSplineSeries2D : public ChartLineSeries2D
{
    Q_OBJECT
public:
    ChartSplineSeries2D();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLINESERIES2D_H
