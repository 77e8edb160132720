#ifndef VORLIN_CHARTPOLARVIEW2D_H
#define VORLIN_CHARTPOLARVIEW2D_H

#include <QtCore/QRect>
#include <VorlinChart/ChartAxis.h>
#include <VorlinChart/ChartView.h>

VORLIN_BEGIN_NAMESPACE

class ChartViewItem;
class ChartPolarView2D;
class ChartPolarView2DPrivate;
class ChartPolarAxisItem;
class ChartPolarViewItem;

// The angular axis of a polar view: arguments run clockwise round the circle.
class VORLIN_CHART_EXPORT ChartPolarAxisX : public ChartAxis
{
    Q_OBJECT
public:
    explicit ChartPolarAxisX(ChartPolarView2D *view);
    bool isVertical() const override;
    bool isValuesAxis() const override;
    double calcSideMarginsValue(double min, double max) const override;

private:
    friend class ChartPolarAxisItem;
    friend class ChartPolarViewItem;
};

// The radial axis of a polar view: values run from the centre outwards.
class VORLIN_CHART_EXPORT ChartPolarAxisY : public ChartAxis
{
    Q_OBJECT
public:
    explicit ChartPolarAxisY(ChartPolarView2D *view);
    bool isVertical() const override;
    bool isValuesAxis() const override;
    double calcSideMarginsValue(double min, double max) const override;

private:
    friend class ChartPolarAxisItem;
    friend class ChartPolarViewItem;
};

// The diagram view of the polar series: a plot circle with an angular and a radial axis.
class VORLIN_CHART_EXPORT ChartPolarView2D : public ChartView
{
    Q_OBJECT
public:
    enum Type { Circle = 0, Polygon = 1 };
    Q_ENUM(Type)

    explicit ChartPolarView2D(QObject *parent = nullptr);
    ~ChartPolarView2D() override;

    ChartPolarAxisX *axisX() const;
    ChartPolarAxisY *axisY() const;
    // Turns the angular axis clockwise by that many degrees; takes effect at the next paint.
    int startAngle() const;
    void setStartAngle(int angle);
    Type type() const;
    void setType(Type type);
    void updateLayout(ChartViewItem *item, QRect rect);

private:
    VORLIN_DECLARE_PRIVATE(ChartPolarView2D)
    friend class ChartPolarViewItem;
    Q_DISABLE_COPY(ChartPolarView2D)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARVIEW2D_H
