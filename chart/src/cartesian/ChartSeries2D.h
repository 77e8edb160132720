/*
 * Declares the public classes for chart series whose points are argument/value pairs, with a
 * further layer for series drawn as markers. The point methods work on a table that the series
 * exposes through data(), while names, scales and marker settings sit beside it. State lives in
 * private objects that derived classes pass up through the protected constructors, so a whole
 * inheritance chain shares one of them.
 */
#ifndef VORLIN_CHARTSERIES2D_H
#define VORLIN_CHARTSERIES2D_H

#include <QtCore/QPointF>
#include <QtCore/QVariant>
#include <VorlinChart/ChartSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>

class QAbstractItemModel;

VORLIN_BEGIN_NAMESPACE

class ChartDataPoint;
class ChartMarker;
class ChartModelController;
class ChartSeries2DPrivate;
class ChartPointSeriesLabelPrivate;

// Base of every series whose points have an argument and a value.
class VORLIN_CHART_EXPORT ChartSeries2D : public ChartSeries
{
    Q_OBJECT
public:
    // Tells how X is read. For a Qualitative argument scale the trend formula ignores the stored X
    // and uses the point's place counted from 1, so points at X 10, 20 and 30 are fitted as 1, 2
    // and 3.
    enum ScaleType { Qualitative = 0, Numerical = 1, DateTime = 2 };
    Q_ENUM(ScaleType)

    ~ChartSeries2D() override;

    // Gives out the table itself, not a copy. The trend formula empties a series by calling
    // clear() on the result, so whoever holds this pointer can change the series' points.
    ChartDataTablePrivate *data() const override;

    ChartDataPoint *addAxisPointY(double y, const QString &label = QString());
    ChartDataPoint *addY(double y, const QString &text = QString(), const QColor &color = QColor());
    ChartDataPoint *addY(const QVariant &y, const QString &text = QString(), const QColor &color = QColor());
    ChartDataPoint *addXY(double x, double y, const QString &text = QString(), const QColor &color = QColor());
    ChartDataPoint *addXY(const QPointF &point, const QString &text = QString(), const QColor &color = QColor());
    ChartDataPoint *addXY(
            const QVariant &x, const QVariant &y, const QString &text = QString(), const QColor &color = QColor());
    void addXY(const QList<QPointF> &points, const QList<QString> &texts = {}, const QList<QColor> &colors = {});
    void addXY(const QList<double> &xs, const QList<double> &ys, const QList<QString> &texts = {},
            const QList<QColor> &colors = {});
    ChartDataPoint *addXYY1(
            double x, double y, double y1, const QString &text = QString(), const QColor &color = QColor());
    ChartDataPoint *addXYY1Y2Y3(const QString &argument, double y, double y1, double y2, double y3,
            const QString &text = QString(), const QColor &color = QColor());
    void remove(int index);
    void removeRange(int first, int count);
    void clear();
    int count() const;
    void reserve(int count);
    ChartDataPoint *at(int index) const;

    QString name() const;
    void setName(const QString &name);
    QString legendText() const;
    void setLegendText(const QString &text);
    QString pointLegendFormat() const;
    void setPointLegendFormat(const QString &format);

    // The private fields start as Qualitative for X and Numerical for Y, so numeric arguments
    // count in a trend only once the X scale has been changed.
    ScaleType xScaleType() const;
    void setXScaleType(ScaleType type);
    ScaleType yScaleType() const;
    void setYScaleType(ScaleType type);
    bool isSecondaryAxisX() const;
    void setSecondaryAxisX(bool secondary);
    bool isSecondaryAxisY() const;
    void setSecondaryAxisY(bool secondary);

    ChartSeries2DPrivate *seriesPrivate() const;

protected:
    // Takes the private object by reference so that a derived class can supply a larger one.
    // seriesPrivate() hands it back as the type of this level.
    ChartSeries2D(ChartSeries2DPrivate &d, QObject *parent);

private:
    Q_DISABLE_COPY(ChartSeries2D)
};

class VORLIN_CHART_EXPORT ChartPointSeriesLabel : public ChartSeriesLabel
{
    Q_OBJECT
    Q_PROPERTY(int angle READ angle WRITE setAngle)
public:
    explicit ChartPointSeriesLabel(QObject *parent = nullptr);
    // The private field starts at 45.
    int angle() const;
    void setAngle(int angle);

protected:
    ChartPointSeriesLabel(ChartPointSeriesLabelPrivate &d, QObject *parent);
};

// A series of points drawn as markers, optionally bound to an item model.
class VORLIN_CHART_EXPORT ChartPointSeries : public ChartSeries2D
{
    Q_OBJECT
public:
    ChartPointSeries();
    ~ChartPointSeries() override;

    ChartPointSeriesLabel *label() const;
    ChartMarker *marker() const;
    int markerSize() const;
    void setMarkerSize(int size);
    int markerType() const;
    void setMarkerType(int type);
    bool isMarkerVisible() const;
    void setMarkerVisible(bool visible);
    bool markerBorderVisible() const;
    void setMarkerBorderVisible(bool visible);

    ChartModelController *modelController();
    QAbstractItemModel *model();
    void setModel(QAbstractItemModel *model);

protected:
    // For derived series that bring their own private object.
    ChartPointSeries(ChartSeries2DPrivate &d, QObject *parent);

private:
    void init();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIES2D_H
