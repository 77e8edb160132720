/*
 * Gives applications pyramid charts: a flat and a 3D series over a common base, labels for their
 * parts, and a view for each kind. Values enter through add() and become slabs, whose painting is
 * done by items outside these classes. Settings such as gap, transparency, depth and rotation are
 * kept in private objects reached through the d pointer, and the private classes of the series
 * also create the view that suits them.
 */
#ifndef VORLIN_CHARTPYRAMIDSERIES_H
#define VORLIN_CHARTPYRAMIDSERIES_H

#include <VorlinChart/ChartSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>
#include <VorlinChart/ChartView.h>

VORLIN_BEGIN_NAMESPACE

class ChartDataPoint;
class ChartPyramidSeriesPrivate;
class ChartPyramidSeries2DPrivate;
class ChartPyramidSeries3DPrivate;
class ChartPyramidSeriesLabelPrivate;

// Labels of pyramid and funnel parts: beside the part with a connector, or in its middle.
class VORLIN_CHART_EXPORT ChartPyramidSeriesLabel : public ChartSeriesLabel
{
    Q_OBJECT
    Q_PROPERTY(Position position READ position WRITE setPosition)
public:
    // Stored as a plain int in the private object, where it starts as PyramidLabelRight.
    enum Position { PyramidLabelLeft = 0, PyramidLabelRight = 1, PyramidLabelCenter = 2 };

    ChartPyramidSeriesLabel();
    ~ChartPyramidSeriesLabel() override;

    Position position() const;
    void setPosition(Position position);
    bool isInside() const;

protected:
    ChartPyramidSeriesLabel(ChartPyramidSeriesLabelPrivate &d, QObject *parent);

private:
    VORLIN_DECLARE_PRIVATE(ChartPyramidSeriesLabel)
    Q_DISABLE_COPY(ChartPyramidSeriesLabel)
};

// Values as slabs of one pyramid, the smallest at the apex.
class VORLIN_CHART_EXPORT ChartPyramidSeries : public ChartSeries
{
    Q_OBJECT
    Q_PROPERTY(int transparency READ transparency WRITE setTransparency)
    Q_PROPERTY(int gapSize READ gapSize WRITE setGapSize)
public:
    ~ChartPyramidSeries() override;

    ChartDataPoint *add(double value, const QString &text = QString());
    int count() const;
    ChartDataTablePrivate *data() const override;
    // Hides the non-virtual ChartSeries::label() to give the narrower type; a call through a
    // ChartSeries pointer still gets the base version.
    ChartPyramidSeriesLabel *label() const;

    int transparency() const;
    void setTransparency(int transparency);
    int gapSize() const;
    void setGapSize(int gap);

protected:
    // For derived series, which pass in their own private object; it must come from new, as
    // ~ChartSeries deletes it.
    ChartPyramidSeries(ChartPyramidSeriesPrivate &d, QObject *parent);

private:
    VORLIN_DECLARE_PRIVATE(ChartPyramidSeries)
    Q_DISABLE_COPY(ChartPyramidSeries)
};

// Adds no settings of its own; its private class differs in the view it creates and accepts.
class VORLIN_CHART_EXPORT ChartPyramidSeries2D : public ChartPyramidSeries
{
    Q_OBJECT
public:
    ChartPyramidSeries2D();
    ~ChartPyramidSeries2D() override;

private:
    Q_DISABLE_COPY(ChartPyramidSeries2D)
};

// A pyramid with depth on a square or round base that can be turned.
class VORLIN_CHART_EXPORT ChartPyramidSeries3D : public ChartPyramidSeries
{
    Q_OBJECT
    Q_PROPERTY(bool isCircular READ isCircular WRITE setCircular)
    Q_PROPERTY(int depthPercent READ depthPercent WRITE setDepthPercent)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)
public:
    ChartPyramidSeries3D();
    ~ChartPyramidSeries3D() override;

    bool isCircular() const;
    void setCircular(bool circular);
    // Kept in the private class shared by the pyramid series, starting at 10, while roundness and
    // rotation belong to the 3D one.
    int depthPercent() const;
    // Bounded to 1..45; a round base keeps 10.
    void setDepthPercent(int percent);
    double rotation() const;
    // Degrees, brought into -90..90.
    void setRotation(double degrees);

private:
    Q_DISABLE_COPY(ChartPyramidSeries3D)
};

class VORLIN_CHART_EXPORT ChartPyramidView2D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartPyramidView2D(QObject *parent = nullptr);
    ~ChartPyramidView2D() override;
};

class VORLIN_CHART_EXPORT ChartPyramidView3D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartPyramidView3D(QObject *parent = nullptr);
    ~ChartPyramidView3D() override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPYRAMIDSERIES_H
