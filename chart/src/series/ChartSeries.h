/*
 * Gives all series their common look settings, their label and their link to a view and an
 * optional formula. The state sits in a private object that the concrete series passes to the
 * protected constructor, and the data comes from its data() override. Changed settings ask the
 * chart for an update through internalUpdate().
 */
#ifndef VORLIN_CHARTSERIES_H
#define VORLIN_CHARTSERIES_H

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartView;
class ChartSeriesLabel;
class ChartDataFormula;
class ChartSeriesPrivate;
class ChartDataTablePrivate;

// Abstract base of every series.
class VORLIN_CHART_EXPORT ChartSeries : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool isAlternateColor READ isAlternateColor WRITE setAlternateColor)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setVisible)
    Q_PROPERTY(bool isShadow READ isShadow WRITE setShadow)
public:
    ~ChartSeries() override;

    virtual bool isShadow() const;
    virtual ChartDataTablePrivate *data() const = 0;

    ChartView *view() const;
    void internalUpdate(ChartObject::UpdateOptions options);
    ChartSeriesLabel *label() const;

    QColor color() const;
    void setColor(const QColor &color);
    bool isAlternateColor() const;
    void setAlternateColor(bool alternate);
    bool isVisible() const;
    void setVisible(bool visible);
    void setShadow(bool shadow);
    int shadowAngle() const;
    int shadowTransparency() const;

    // Takes ownership of the formula and replaces whatever points the series holds.
    void setDataFormula(ChartDataFormula *formula, bool update = true);
    ChartDataFormula *dataFormula() const;

protected:
    ChartSeries(ChartSeriesPrivate &d, QObject *parent);
    ChartSeriesPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartSeries)
    friend class ChartView;
    friend class Chart2DItem;
    friend class Chart;
    friend class ChartPrivate;
    // Reads the stored colour directly, because color() falls back to the palette and hides
    // whether an own one is set.
    friend class ChartSeriesItem;
    friend class ChartSeriesLabel;
    Q_DISABLE_COPY(ChartSeries)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIES_H
