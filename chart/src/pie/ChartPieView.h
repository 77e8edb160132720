#ifndef VORLIN_CHARTPIEVIEW_H
#define VORLIN_CHARTPIEVIEW_H

#include <VorlinChart/ChartView.h>

VORLIN_BEGIN_NAMESPACE

class ChartPieView2DPrivate;

// The view of flat pies and doughnuts; every series of it is centred in the whole view.
class VORLIN_CHART_EXPORT ChartPieView2D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartPieView2D(QObject *parent = nullptr);
    ~ChartPieView2D() override;

private:
    Q_DISABLE_COPY(ChartPieView2D)
};

// The view of pies and doughnuts with a thickness.
class VORLIN_CHART_EXPORT ChartPieView3D : public ChartView
{
    Q_OBJECT
public:
    explicit ChartPieView3D(QObject *parent = nullptr);
    ~ChartPieView3D() override;

private:
    Q_DISABLE_COPY(ChartPieView3D)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPIEVIEW_H
