#ifndef VORLIN_CHARTPIESERIES_P_H
#define VORLIN_CHARTPIESERIES_P_H

#include "chart/ChartView_p.h"
#include "geometry/ChartGeometry.h"
#include "model/ChartModelController_p.h"
#include "series/ChartSeriesItem_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "series/ChartSeries_p.h"
#include <VorlinChart/ChartPieSeries.h>
#include <VorlinChart/ChartPieView.h>

VORLIN_BEGIN_NAMESPACE

class ChartBorder;

class VORLIN_CHART_EXPORT ChartPieSeriesPrivate : public ChartSeriesPrivate
{
public:
    ChartPieSeriesPrivate();
    ~ChartPieSeriesPrivate() override;

    static const ChartPieSeriesPrivate *get(const ChartPieSeries *series) { return series->vln_d_func(); }

    ChartDataTablePrivate *data;
    ChartModelController *modelController = nullptr;
    ChartBorder *border = nullptr;
    int holePercent = 0;
    int heightPercent = 100;
    int explodeRelativeSizePercent = 10;
    int rotation = 0;

    VORLIN_DECLARE_PUBLIC(ChartPieSeries)
};

class VORLIN_CHART_EXPORT ChartPieSeries2DPrivate : public ChartPieSeriesPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
};

class VORLIN_CHART_EXPORT ChartDoughnutSeries2DPrivate : public ChartPieSeries2DPrivate
{
};

class VORLIN_CHART_EXPORT ChartPieSeries3DPrivate : public ChartPieSeries2DPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;

    int aspectAngle = 45;
};

class VORLIN_CHART_EXPORT ChartDoughnutSeries3DPrivate : public ChartDoughnutSeries2DPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;

    int aspectAngle = 45;
};

class VORLIN_CHART_EXPORT ChartPieView3DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

// Whether the series is drawn with a thickness, and its aspect angle when it is.
VORLIN_CHART_EXPORT bool vln_chartIsPie3D(const ChartPieSeries *series, int *aspectAngle = nullptr);

class VORLIN_CHART_EXPORT ChartPieSeriesLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;

    int position = ChartPieSeriesLabel::PieLabelOutside;
};

class VORLIN_CHART_EXPORT ChartPieModelControllerPrivate : public ChartModelControllerPrivate
{
public:
    void updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void resetPoints() override;
};

class VORLIN_CHART_EXPORT ChartPieView2DPrivate : public ChartViewPrivate
{
public:
    ChartViewItem *createViewItem(GraphicsItem *parent) override;
};

// Geometry of one slice; angles run clockwise on screen from 3 o'clock, in radians.
struct PieSliceGeometry
{
    ChartPieSeries *series = nullptr;
    ChartEllipse ellipse; // centre relative to the pie centre
    double start = 0;
    double sweep = 0;
    double depth = 0;
    int hole = 0;
    QRectF bounds; // relative to the pie centre
};

// The outline point of a flat slice: y grows downwards, so the angle turns clockwise.
inline QPointF vln_chartFlatPiePoint(const QPointF &center, double radius, double angle)
{
    return center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Bounding rectangle of a flat slice outline, relative to the pie centre.
VORLIN_CHART_EXPORT QRectF vln_chartPieSliceBounds(const ChartEllipse &ellipse, double start, double sweep, int hole);

class VORLIN_CHART_EXPORT ChartPieViewItem : public ChartViewItem
{
    Q_OBJECT
public:
    ChartPieViewItem(ChartView *view, QObject *parent);
    void layoutSeries() override;
};

class VORLIN_CHART_EXPORT ChartPieLabelsItem : public GraphicsItem
{
    Q_OBJECT
public:
    using GraphicsItem::GraphicsItem;
};

class ChartPieSeriesSliceItem;

class VORLIN_CHART_EXPORT ChartPieSeriesItem : public ChartSeriesItem
{
    Q_OBJECT
public:
    ChartPieSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);

    ChartPieSeries *pieSeries() const;
    QRectF pieRect() const { return m_pieRect; }

    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    virtual void calculateRect(const QRectF &cell);

    // Lays the slices out in the view rectangle.
    void layoutIn(const QRect &viewRect);

protected:
    void layout3D();
    // Repaints the 3D slices from back to front over the first pass.
    void paintDepthOrder(QPainter *painter);

    QRectF m_pieRect;
};

class VORLIN_CHART_EXPORT ChartPieSeriesSliceItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;

    ChartPieSeriesItem *pieSeriesItem() const { return static_cast<ChartPieSeriesItem *>(seriesItem()); }
    // Null before the first layout.
    const PieSliceGeometry *geometry() const { return m_hasGeometry ? &m_geometry : nullptr; }
    QPointF pieCenter() const { return m_pieCenter; }
    double fraction() const { return m_fraction; }
    // Centre of the slice's circle in view coordinates, moved out when exploded.
    QPointF circleCenter() const { return m_pieCenter + m_geometry.ellipse.center(); }

    void setLayout(const PieSliceGeometry &geometry, const QPointF &pieCenter, double fraction);
    bool contains(const QPointF &point) const;

    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    // The slice's name is kept as the point's label.
    QString legendText() override;

private:
    // Kept in place rather than on the heap: a relayout rewrites it without allocating.
    PieSliceGeometry m_geometry;
    bool m_hasGeometry = false;
    QPointF m_pieCenter;
    double m_fraction = 0;
};

// The layout of a slice with a thickness; angles from 12 o'clock clockwise, in radians.
struct PieSlice3DGeometry
{
    QPointF startPoint; // outline point at the start angle
    QPointF endPoint;
    double start = 0;
    double end = 0;
    double rx = 0;
    double ry = 0;
    QPointF center; // moved out when exploded
    double depth = 0;
    QPointF pieCenter;
};

class VORLIN_CHART_EXPORT ChartPie3DSeriesSliceItem : public ChartPieSeriesSliceItem
{
    Q_OBJECT
public:
    using ChartPieSeriesSliceItem::ChartPieSeriesSliceItem;

    // Null for a slice without a value.
    const PieSlice3DGeometry *geometry3D() const { return m_has3D ? &m_geometry3D : nullptr; }
    // The slice's share in percent; kept here so that the application's point is left alone.
    double percent() const { return m_percent; }
    void set3D(const PieSlice3DGeometry &geometry, double percent);
    void clear3D();
    bool contains3D(const QPointF &point) const;

    void paint(QPainter *painter) override;

private:
    PieSlice3DGeometry m_geometry3D;
    bool m_has3D = false;
    double m_percent = 0;
};

class VORLIN_CHART_EXPORT ChartSliceLabelItem : public ChartSeriesLabelItem
{
    Q_OBJECT
public:
    using ChartSeriesLabelItem::ChartSeriesLabelItem;

    QPointF anchor() const { return m_anchor; }
    double angle() const { return m_angle; }
    QString text() const;

    void layout() override;
    void paint(QPainter *painter) override;
    QPointF secondPoint() const { return m_secondPoint; }
    QPointF thirdPoint() const { return m_thirdPoint; }
    QRectF labelRect() const { return m_labelRect; }
    bool hasConnector() const { return m_connector; }

private:
    void layout3D(ChartPie3DSeriesSliceItem *slice);
    void paint3D(QPainter *painter);

    bool m_is3D = false;
    bool m_connector = false;
    QPointF m_anchor;
    QPointF m_secondPoint;
    QPointF m_thirdPoint;
    QRectF m_labelRect;
    double m_angle = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPIESERIES_P_H
