/*
 * Declares the public face of the bar series, its stacked variant and their label. The settings
 * live in private objects, which also create the items that draw the bars and labels. The stacked
 * series adds a height and a group to what it inherits, and its private object overrides the item
 * creation.
 */
#ifndef VORLIN_CHARTBARSERIES2D_H
#define VORLIN_CHARTBARSERIES2D_H

#include <VorlinChart/ChartSeries2D.h>

class QAbstractItemModel;

VORLIN_BEGIN_NAMESPACE

class ChartBorder;
class ChartFillDrawHelper;
class ChartModelController;
class ChartBarSeries2DPrivate;
class ChartBarSeriesLabelPrivate;

class VORLIN_CHART_EXPORT ChartBarSeriesLabel : public ChartSeriesLabel
{
    Q_OBJECT
    Q_PROPERTY(BarLabelPosition position READ position WRITE setPosition)
public:
    // The label's private object holds the position as a plain int, starting at ChartBarLabelTop.
    enum BarLabelPosition { ChartBarLabelTop = 0, ChartBarLabelCenter = 1 };
    Q_ENUM(BarLabelPosition)

    explicit ChartBarSeriesLabel(QObject *parent = nullptr);
    ~ChartBarSeriesLabel() override;
    BarLabelPosition position() const;
    void setPosition(BarLabelPosition position);
};

// One rectangle per point, standing on its argument.
class VORLIN_CHART_EXPORT ChartBarSeries2D : public ChartSeries2D
{
    Q_OBJECT
public:
    ChartBarSeries2D();
    ~ChartBarSeries2D() override;

    ChartBarSeriesLabel *label() const;
    // Starts at 0.6.
    double width() const;
    void setWidth(double width);
    // Starts true.
    bool isSideBySide() const;
    void setSideBySide(bool sideBySide);
    int distanceFixed() const;
    void setDistanceFixed(int distance);
    int transparency() const;
    // Alpha of both fill colours, bounded to 0..255.
    void setTransparency(int transparency);
    ChartFillDrawHelper *fillHelper() const;
    ChartBorder *border() const;

    QAbstractItemModel *model();
    void setModel(QAbstractItemModel *model);
    ChartModelController *modelController();

protected:
    // Lets a subclass pass in its own private object, so that its createSeriesItem override
    // decides which item draws the series.
    ChartBarSeries2D(ChartBarSeries2DPrivate &d, QObject *parent);

private:
    void init();
};

// Bars piled on one another within a stack group.
class VORLIN_CHART_EXPORT ChartStackedBarSeries2D : public ChartBarSeries2D
{
    Q_OBJECT
public:
    ChartStackedBarSeries2D();
    ~ChartStackedBarSeries2D() override;

    double stackHeight() const;
    void setStackHeight(double height);
    // Starts at 0, so stacked series share one group until told otherwise.
    int stackGroup() const;
    void setStackGroup(int group);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTBARSERIES2D_H
