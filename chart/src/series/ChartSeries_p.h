/*
 * Keeps the settings of a chart series behind its public class and lists the hooks a concrete
 * series fills in: its view, the compatibility test for views and the series item. Those three are
 * pure virtual, so only a subclass that supplies them can be created.
 */
#ifndef VORLIN_CHARTSERIES_P_H
#define VORLIN_CHARTSERIES_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <VorlinChart/ChartSeries.h>

VORLIN_BEGIN_NAMESPACE

class ChartAxis;
class ChartSeriesItem;
class ChartViewItem;

class VORLIN_CHART_EXPORT ChartSeriesPrivate : public QObject
{
public:
    ChartSeriesPrivate();
    ~ChartSeriesPrivate() override;

    virtual ChartView *createView(QObject *chart) = 0;
    virtual bool isCompatibleView(ChartView *view) = 0;
    virtual ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) = 0;
    // The margin comes in by reference, so an override can change the caller's value in place.
    virtual void adjustSideMargins(ChartAxis *axis, double minimum, double maximum, double &margin);
    virtual int labelValueIndex();
    virtual void setView(ChartView *view);
    virtual int defaultShadowAngle();

    void setLabel(ChartSeriesLabel *label);

    ChartSeries *vln_q_ptr = nullptr;
    ChartView *view = nullptr;
    bool shadow = false;
    QColor shadowLightColor = QColor(169, 169, 169);
    QColor shadowDarkColor = QColor(50, 50, 50);
    int shadowTransparency = 140;
    int shadowAngle = -1;
    int shadowDistance = 3;
    // The application may delete the label: the series then shows none.
    QPointer<ChartSeriesLabel> label;
    // A plain pointer, like view: unlike the QPointer above, it does not turn null when its object
    // is deleted.
    ChartDataFormula *dataFormula = nullptr;
    QColor color;
    bool alternateColor = false;
    bool visible = true;

    VORLIN_DECLARE_PUBLIC(ChartSeries)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIES_P_H
