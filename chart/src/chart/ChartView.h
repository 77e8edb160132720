#ifndef VORLIN_CHARTVIEW_H
#define VORLIN_CHARTVIEW_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class Chart;
class ChartTitle;
class ChartSeries;
class ChartViewForm;
class ChartViewPrivate;

// Base of every diagram area of a chart; a view owns its series.
class VORLIN_CHART_EXPORT ChartView : public QObject
{
    Q_OBJECT
public:
    ~ChartView() override;

    Chart *chart() const;
    const QList<ChartTitle *> &titles() const;
    const QList<ChartSeries *> &series() const;
    ChartViewForm *form() const;

    QBrush backgroundBrush() const;
    void setBackgroundBrush(const QBrush &brush);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);

    bool appendSeries(ChartSeries *series);
    // Takes the series out of the view; the caller owns it afterwards.
    void removeSeries(ChartSeries *series);
    void clearSeries();

protected:
    ChartView(ChartViewPrivate &d, QObject *parent);
    ChartViewPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartView)
    friend class Chart;
    friend class ChartPrivate;
    friend class Chart2DItem;
    friend class ChartAxis;
    Q_DISABLE_COPY(ChartView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTVIEW_H
