#ifndef VORLIN_CHARTVIEW_P_H
#define VORLIN_CHARTVIEW_P_H

#include <QtCore/QObject>
#include <VorlinChart/ChartView.h>

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartViewItem;
class GraphicsItem;

class VORLIN_CHART_EXPORT ChartViewPrivate : public QObject
{
public:
    ChartViewPrivate();
    ~ChartViewPrivate() override;

    // The item that shows this view; a view without one shows nothing.
    virtual ChartViewItem *createViewItem(GraphicsItem *parent);
    // The view's share of Chart::viewRect(); null for views without a plot area.
    virtual QRect viewRect() const;
    // An axis of the view was deleted by the application: replace it so the view keeps working.
    virtual void forgetAxis(ChartAxis *axis);

    ChartView *vln_q_ptr = nullptr;
    QList<ChartTitle *> titles;
    QList<ChartSeries *> series;
    ChartViewForm *form = nullptr;

    VORLIN_DECLARE_PUBLIC(ChartView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTVIEW_P_H
