/*
 * Declares the family of pie and doughnut series that an application creates and fills, one data
 * point for each slice. ChartPieSeries holds what they share: adding and removing slices,
 * rotation, exploding, height and the model. The flat and the thick forms derive from it, each
 * built on a private object that creates the view for its series and judges whether an existing
 * view fits. Slice labels are set up through label().
 */
#ifndef VORLIN_CHARTPIESERIES_H
#define VORLIN_CHARTPIESERIES_H

#include <QtGui/QColor>
#include <VorlinChart/ChartSeries.h>
#include <VorlinChart/ChartSeriesLabel.h>

class QAbstractItemModel;

VORLIN_BEGIN_NAMESPACE

class ChartDataPoint;
class ChartModelController;
class ChartPieSeriesPrivate;
class ChartPieSeries2DPrivate;
class ChartDoughnutSeries2DPrivate;
class ChartPieSeriesLabelPrivate;

// Slice labels of a pie: outside with a connector, inside the slice, or inside turned along the radius.
class VORLIN_CHART_EXPORT ChartPieSeriesLabel : public ChartSeriesLabel
{
    Q_OBJECT
    Q_PROPERTY(PieLabelPosition position READ position WRITE setPosition)
    Q_PROPERTY(bool isInside READ isInside)
public:
    // The private object keeps the position as a plain int and starts with PieLabelOutside.
    enum PieLabelPosition { PieLabelOutside = 0, PieLabelInside = 1, PieLabelRadial = 2 };
    Q_ENUM(PieLabelPosition)

    explicit ChartPieSeriesLabel(QObject *parent = nullptr);
    ~ChartPieSeriesLabel() override;

    PieLabelPosition position() const;
    void setPosition(PieLabelPosition position);
    bool isInside() const;

protected:
    ChartPieSeriesLabel(ChartPieSeriesLabelPrivate &d, QObject *parent);

private:
    VORLIN_DECLARE_PRIVATE(ChartPieSeriesLabel)
    Q_DISABLE_COPY(ChartPieSeriesLabel)
};

// Base of the pie family: one data point per slice.
class VORLIN_CHART_EXPORT ChartPieSeries : public ChartSeries
{
    Q_OBJECT
    Q_PROPERTY(int rotation READ rotation WRITE setRotation)
    Q_PROPERTY(bool isExploded READ isExploded)
    Q_PROPERTY(int explodeRelativeSizePercent READ explodeRelativeSizePercent WRITE setExplodeRelativeSizePercent)
public:
    ~ChartPieSeries() override;

    // A colour left out arrives as an invalid QColor, which isValid() tells from any real colour;
    // a text left out arrives as a null QString.
    ChartDataPoint *add(
            double value, bool exploded = false, const QString &legendText = QString(), const QColor &color = QColor());
    int count() const;
    ChartDataPoint *at(int index) const;
    void remove(int index);
    void clear();
    ChartDataTablePrivate *data() const override;

    ChartPieSeriesLabel *label() const;
    // The slice border colour, else the theme's.
    QColor borderColor() const;

    int rotation() const;
    void setRotation(int degrees);
    // Has no setter: exploding is asked for slice by slice, through the exploded argument of
    // add().
    bool isExploded() const;
    int explodeRelativeSizePercent() const;
    void setExplodeRelativeSizePercent(int percent);
    // Starts at 100; unlike the rotation and the explode size it is not a Qt property.
    int heightPercent() const;
    // Bounded to 0..200.
    void setHeightPercent(int percent);

    ChartModelController *modelController();
    QAbstractItemModel *model();
    void setModel(QAbstractItemModel *model);

protected:
    ChartPieSeries(ChartPieSeriesPrivate &d, QObject *parent);

private:
    VORLIN_DECLARE_PRIVATE(ChartPieSeries)
    Q_DISABLE_COPY(ChartPieSeries)
};

// The flat pie.
class VORLIN_CHART_EXPORT ChartPieSeries2D : public ChartPieSeries
{
    Q_OBJECT
public:
    ChartPieSeries2D();
    ~ChartPieSeries2D() override;

protected:
    ChartPieSeries2D(ChartPieSeries2DPrivate &d, QObject *parent);

private:
    Q_DISABLE_COPY(ChartPieSeries2D)
};

// The flat pie with a round hole.
class VORLIN_CHART_EXPORT ChartDoughnutSeries2D : public ChartPieSeries2D
{
    Q_OBJECT
    Q_PROPERTY(int holePercent READ holePercent WRITE setHolePercent)
public:
    ChartDoughnutSeries2D();
    ~ChartDoughnutSeries2D() override;

    // The value is a field of ChartPieSeriesPrivate that starts at 0, so code working on the base
    // class can read a hole percent for a plain pie too.
    int holePercent() const;
    void setHolePercent(int percent);

protected:
    ChartDoughnutSeries2D(ChartPieSeries2DPrivate &d, QObject *parent);

private:
    Q_DISABLE_COPY(ChartDoughnutSeries2D)
};

// The pie with a thickness, seen at an angle.
class VORLIN_CHART_EXPORT ChartPieSeries3D : public ChartPieSeries2D
{
    Q_OBJECT
    Q_PROPERTY(int aspectAngle READ aspectAngle WRITE setAspectAngle)
public:
    ChartPieSeries3D();
    ~ChartPieSeries3D() override;

    int aspectAngle() const;
    void setAspectAngle(int degrees);

private:
    Q_DISABLE_COPY(ChartPieSeries3D)
};

// The doughnut with a thickness, seen at an angle.
class VORLIN_CHART_EXPORT ChartDoughnutSeries3D : public ChartDoughnutSeries2D
{
    Q_OBJECT
    Q_PROPERTY(int aspectAngle READ aspectAngle WRITE setAspectAngle)
public:
    ChartDoughnutSeries3D();
    ~ChartDoughnutSeries3D() override;

    // Declared apart from the one in ChartPieSeries3D, as the two classes have no common 3D base.
    // Each private object has its own aspectAngle, 45 at the start, so a change to one has to be
    // repeated in the other.
    int aspectAngle() const;
    void setAspectAngle(int degrees);

private:
    Q_DISABLE_COPY(ChartDoughnutSeries3D)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPIESERIES_H
