#ifndef VORLIN_CHARTBARSERIES2D_P_H
#define VORLIN_CHARTBARSERIES2D_P_H

#include "ChartBarSeries2D.h"
#include "ChartSeries2D_p.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartBarSeries2DPrivate : public ChartSeries2DPrivate
{
public:
    ChartBarSeries2DPrivate();
    ~ChartBarSeries2DPrivate() override;
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    void adjustSideMargins(ChartAxis *axis, double minimum, double maximum, double &margin) override;
    int defaultShadowAngle() override { return 350; }

    ChartModelController *modelController = nullptr;
    ChartFillDrawHelper *fill = nullptr;
    ChartBorder *border = nullptr;
    bool sideBySide = true;
    double width = 0.6;
    int fixedDistance = 1;
    int transparency = 255;
};

class VORLIN_CHART_EXPORT ChartStackedBarSeries2DPrivate : public ChartBarSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    double stackHeight = 0;
    int stackGroup = 0;
};

class VORLIN_CHART_EXPORT ChartBarSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartBarSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void prepareRanges() override;
    // Bars keep the table's order; they stand in order of their arguments when the table does.
    void sortPoints() override;
    void paint(QPainter *painter) override;
    // With the arguments in order on a linear axis, only the bars near the position are asked, in their order.
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    ChartBarSeries2D *barSeries() const;
    // Bars are painted and hit from the table; a point item is made only where one is asked for. Labels need
    // their bar's item from the start.
    bool makesPointItemsOnDemand() const override { return true; }
    bool setLabelSource(ChartSeriesLabelItem *item, int index) override;
    // Where the bar at a table index starts and ends on the value axis, once the stacks are laid.
    double stackStartOf(int index) const;
    double stackEndOf(int index) const;

    // Bars painted together by their series item, with the picture of each bar painting itself in turn: a fill
    // that covers no pixel centre is passed over, and the borders between two drawn fills (one opaque colour,
    // whose pixels come out the same in any order) are stroked in one call. Tests switch it off to compare.
    static bool paintsTogether();
    static void setPaintsTogether(bool together);

    int barCount = 0;
    int barIndex = -1;
    bool leadsGroup = true;

protected:
    // By table index, for stacked bars: where each bar starts; where it ends is the plotted value.
    std::vector<double> m_stackStarts;

private:
    bool paintTogether(QPainter *painter);
    // False when the bars must all be asked.
    bool hitNear(const QPoint &point, ChartHitInfo *info, unsigned mask, bool *hit);
    std::vector<QRectF> m_borders;
};

class VORLIN_CHART_EXPORT ChartStackedBarSeriesItem : public ChartBarSeriesItem
{
    Q_OBJECT
public:
    using ChartBarSeriesItem::ChartBarSeriesItem;
    void updateStacks() override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;

private:
    // The items made so far take the stacks as laid.
    void showStacks();
};

class VORLIN_CHART_EXPORT ChartBarSeriesPointItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    virtual QRectF barRect() const;
    ChartBarSeriesItem *barItem() const;
    void setValue(double value) { m_value = value; }

protected:
    QRectF rectBetween(double from, double to, double gapPixels, bool normalise) const;
};

class VORLIN_CHART_EXPORT ChartStackedBarSeriesPointItem : public ChartBarSeriesPointItem
{
    Q_OBJECT
public:
    using ChartBarSeriesPointItem::ChartBarSeriesPointItem;
    QRectF barRect() const override;
    double stackStart = 0;
    double stackEnd = 0;
};

class VORLIN_CHART_EXPORT ChartBarSeriesLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;
    int position = ChartBarSeriesLabel::ChartBarLabelTop;
};

class VORLIN_CHART_EXPORT ChartBarSeriesLabelItem : public Chart2DViewSeriesLabelItem
{
    Q_OBJECT
public:
    using Chart2DViewSeriesLabelItem::Chart2DViewSeriesLabelItem;
    void paint(QPainter *painter) override;
    void layout() override;
    QPointF anchorPoint() const override;
    double labelAngle() const override;
    bool centred() const;
};

class VORLIN_CHART_EXPORT ChartBarModelControllerPrivate : public ChartModelControllerPrivate
{
    Q_OBJECT
public:
    void updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void resetPoints() override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTBARSERIES2D_P_H
