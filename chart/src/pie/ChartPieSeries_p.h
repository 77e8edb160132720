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
#include <memory>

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
    // Neighbours thinner than a pixel are drawn as one body by the widest of them, over the run's angles; the
    // others draw nothing and are hit nowhere.
    bool drawn = true;
    bool merged = false;
    double drawStart = 0;
    double drawSweep = 0;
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
class ChartPie3DSeriesSliceItem;
class ChartFillQueue;
class ChartGlyphTable;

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
    // The explode percent as the layout takes it in pixels, for a pie square of the given side.
    static double usableExplode(double explode, double side);

    // Lays the slices out in the view rectangle.
    void layoutIn(const QRect &viewRect);

    // The 3D slices of the second pass, from back to front; worked out once per layout.
    const QList<ChartPie3DSeriesSliceItem *> &depthOrder();
    // The slice painted at the point, if any.
    ChartPieSeriesSliceItem *sliceAt(const QPoint &point);
    // Measures the slice labels: many short numbers without running the text engine for each.
    QSizeF labelSize(const QString &text, const QFont &font);

protected:
    void layout3D();
    // Fills the runs of slices under a pixel wide, a path per colour rather than a fill per run.
    void paintThinRuns(QPainter *painter, ChartFillQueue &queue);
    void computeDepthOrder(QList<ChartPie3DSeriesSliceItem *> &slices) const;
    ChartPie3DSeriesSliceItem *sliceAt3D(const QPoint &point);
    void reportHit(ChartPieSeriesSliceItem *slice, ChartHitInfo *info);

    QRectF m_pieRect;
    QList<ChartPie3DSeriesSliceItem *> m_depthOrder;
    bool m_depthOrderValid = false;
    std::shared_ptr<ChartGlyphTable> m_labelGlyphs;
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
    void setDrawnRun(bool drawn, bool merged, double start, double sweep);
    bool contains(const QPointF &point) const;
    // The outline of a run of slices under a pixel wide (a triangle from the centre, or a quad of the ring).
    QPolygonF thinOutline() const;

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
    // The slice's own angles; start and end above are those drawn, which span a run of neighbours thinner than a
    // pixel for the one that draws them (see PieSliceGeometry).
    double ownStart = 0;
    double ownEnd = 0;
    bool drawn = true;
    // A run of slices under a pixel wide: its top and the walls seen are drawn plain, with no outline, and with
    // all such runs before the other slices.
    bool thin = false;
    // Its cut face at the start, or at the end, lies against a crowded neighbour's at the same centre, inside the
    // pie's body where the tops cover it: neither is drawn.
    bool sharedStart = false;
    bool sharedEnd = false;
};

// Tests switch off leaving out the cut faces crowded 3D neighbours share, to compare with the plain drawing.
VORLIN_CHART_EXPORT void vln_setChartSharedCuts(bool on);

// Marks runs of neighbouring slices thinner than the given sweep: each run is drawn by its widest slice over the
// whole run. sweepAt(i) gives a slice's sweep (negative for a slice without a body); setRun(i, first, last, drawn)
// tells each slice of a body the run it belongs to.
template<typename SweepAt, typename SetRun>
void vln_chartMergeThinSlices(int count, double thin, SweepAt sweepAt, SetRun setRun)
{
    int first = -1, last = -1, widest = -1;
    double runSweep = 0;
    auto close = [&]() {
        for (int k = first; k >= 0 && k <= last; ++k) {
            if (sweepAt(k) >= 0)
                setRun(k, first, last, k == widest);
        }
        first = last = widest = -1;
        runSweep = 0;
    };
    for (int i = 0; i < count; ++i) {
        const double sweep = sweepAt(i);
        if (sweep < 0)
            continue;
        if (sweep >= thin) {
            close();
            setRun(i, i, i, true);
            continue;
        }
        if (first >= 0 && runSweep >= thin)
            close();
        if (first < 0)
            first = i;
        last = i;
        runSweep += sweep;
        if (widest < 0 || sweep > sweepAt(widest))
            widest = i;
    }
    close();
}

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
    // The angles the body is drawn over, or none when a neighbour draws it.
    void setDrawn3D(bool drawn, bool thin, double start, double end);
    // Leaves out its cut face at the start or the end (see PieSlice3DGeometry).
    void shareCut(bool atStart);
    // The faces of a thin run: the wall seen through the hole, the front wall and the top; empty when not seen.
    void thinFaces(QPolygonF &innerWall, QPolygonF &outerWall, QPolygonF &top) const;
    void clear3D();
    // The rectangle its body can paint in.
    QRectF bodyBounds() const;
    // Whether the series' depth pass paints the slice (over where the first pass would have).
    bool isRepainted() const { return m_repainted; }
    void setRepainted(bool on) { m_repainted = on; }

    void paint(QPainter *painter) override;

private:
    PieSlice3DGeometry m_geometry3D;
    bool m_has3D = false;
    bool m_repainted = false;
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
    // The colour painted under the point before the labels: the chart's background and the slice seen there.
    QColor colorUnder(const QPointF &point) const override;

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
