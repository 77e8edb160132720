#ifndef VORLIN_CHARTSERIES2D_P_H
#define VORLIN_CHARTSERIES2D_P_H

#include "ChartSeries2D.h"
#include "ChartAxis_p.h"
#include "model/ChartModelController_p.h"
#include "series/ChartSeriesItem_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "series/ChartSeries_p.h"
#include "series/ChartItemSlabs_p.h"
#include "title/ChartGlyphTable_p.h"

#include <QtCore/QHash>
#include <cmath>
#include <vector>

VORLIN_BEGIN_NAMESPACE

// A pixel position that can be drawn: a NaN value or an unmapped argument leaves a coordinate not finite.
inline bool finitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

class Chart2DViewAxisItem;
struct ChartTableSummary;
class Chart2DViewItem;
class ChartPointsItem;

// The pixel maps of a series item's two axes, taken once for a pass over many points.
struct Chart2DPixelMaps
{
    ChartAxisPixelMap x;
    ChartAxisPixelMap y;
    bool rotated = false;
    QPointF operator()(double argument, double value) const
    {
        const double px = x(argument), py = y(value);
        return rotated ? QPointF(py, px) : QPointF(px, py);
    }
};
class ChartView2D;
class ChartGlyphTable;
class ChartSeries;
class ChartSeriesLabel;

// What the point labels of one series lay out alike, taken by the first of them while the view lays its labels
// out: axes, plot and label settings stay put for the whole pass.
struct Chart2DLabelTerms
{
    bool active = false;
    const ChartSeriesLabel *label = nullptr; // whose terms these are; null until the first label takes them
    const ChartSeries *series = nullptr;
    Chart2DPixelMaps maps;
    QRect plot;
    QRect bounds; // the view's rectangle the labels' margins are reported against
    Chart2DViewItem *viewItem = nullptr;
    double angle = 0;
    int lineLength = 0;
    int borderThickness = 0;
    bool pointSeries = false;
    int markerSize = 0;
    // The value a label writes as a plain number, 0 or 1; -1 when the label writes something else.
    int plainValueIndex = -1;
    ChartGlyphTable *glyphs = nullptr;
};

class VORLIN_CHART_EXPORT ChartSeries2DPrivate : public ChartSeriesPrivate
{
public:
    ChartSeries2DPrivate();
    ~ChartSeries2DPrivate() override;

    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;

    bool secondaryAxisX = false;
    bool secondaryAxisY = false;
    ChartDataTablePrivate *data;
    int xScaleType = ChartSeries2D::Qualitative;
    int yScaleType = ChartSeries2D::Numerical;
};

class VORLIN_CHART_EXPORT ChartPointSeriesPrivate : public ChartSeries2DPrivate
{
public:
    ~ChartPointSeriesPrivate() override;
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;

    ChartMarker *marker = nullptr;
    ChartModelController *modelController = nullptr;
};

class VORLIN_CHART_EXPORT ChartPointSeriesLabelPrivate : public ChartSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;
    int angle = 45;
};

// The item of a series in a Cartesian view: bound to an X and a Y axis item.
class VORLIN_CHART_EXPORT Chart2DViewSeriesItem : public ChartSeriesItem
{
    Q_OBJECT
public:
    Chart2DViewSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX);

    Chart2DViewAxisItem *axisItemX() const { return m_axisItemX; }
    Chart2DViewAxisItem *axisItemY() const { return m_axisItemY; }
    void setAxisItemX(Chart2DViewAxisItem *item) { m_axisItemX = item; }
    void setAxisItemY(Chart2DViewAxisItem *item) { m_axisItemY = item; }
    bool sortsPointsByX() const { return m_sortPointsByX; }

    void createPointItems() override;
    virtual void sortPoints();
    virtual void prepareRanges();

    // Series with many plain points keep them in the table and make a point item only where one is asked for
    // (a hit, a label, a legend entry); their painting reads the table.
    virtual bool makesPointItemsOnDemand() const { return false; }
    bool pointItemsOnDemand() const { return m_onDemand != nullptr; }
    // The point item of the point at a table index, made on demand; null when items are not made on demand.
    ChartSeriesPointItem *pointItemOfIndex(int index) const;
    // Hands a label item made without its point item the table index it shows; false when its kind needs the
    // point item from the start.
    virtual bool setLabelSource(ChartSeriesLabelItem *item, int index);
    // Makes one item for all labels of the series instead of one per point; false when the kind has none.
    virtual bool createLabelsTogether(ChartSeriesLabel *label)
    {
        Q_UNUSED(label);
        return false;
    }

    // The point item at a place of the points container; the container holds point items only.
    ChartSeriesPointItem *pointItemAt(int index) const
    {
        return static_cast<ChartSeriesPointItem *>(m_pointsItem->at(index));
    }
    int pointItemCount() const { return m_pointsItem ? m_pointsItem->count() : 0; }
    // What the item at a place shows, read without making the item.
    const ChartDataPoint *pointAt(int place) const;
    double argumentAt(int place) const;
    double valueAt(int place) const;
    // Points made on demand whose plotted value is their item's own (a stack's end), kept by table index.
    bool plotsOwnValues() const { return m_plotsOwnValues; }
    double plottedValue(const ChartDataPoint *point) const;
    // The finite range of those values; false when there is none.
    virtual bool plottedRange(double *low, double *high) const;
    // The point items stand in the order of their arguments, every argument finite: pixel positions along the
    // argument axis then never go back, and a range of them is found by bisection.
    bool orderedByArgument() const { return m_orderedByArgument; }
    // The pixel coordinate of a point item along the argument axis: x, or y in a rotated view.
    double argumentPixel(int index) const;
    // The places [first, last] of the point items whose argument pixel lies in [low, high]; first > last when none.
    void pointItemsBetween(double low, double high, int *first, int *last) const;
    bool isRotated() const;

    // The argument of a point on its axis: its X, or what the axis's scale made of it.
    double argumentOf(const ChartDataPoint *point) const;
    void setArgument(int index, double value);
    // The table's summary while the arguments are the points' X values as they stand; null otherwise.
    const ChartTableSummary *tableSummary() const;
    // Whether the places follow the table summary's argument order.
    bool placesFromTable() const { return m_placesFromTable; }
    QPointF pixelOf(double x, double y) const;
    // The same mapping as pixelOf, for many points.
    Chart2DPixelMaps pixelMaps() const;
    QPointF pixelOf(const ChartSeriesPointItem *pointItem) const;
    ChartView2D *view2D() const;
    QRect plotRect() const;
    QColor shadowColorFor(const QColor &color) const;
    // Glyphs of a font for measuring this series' point labels, kept until the font changes.
    ChartGlyphTable *labelGlyphs(const QFont &font) const;
    // One marker at c, under its shadow when the series has one.
    void paintMarker(QPainter *painter, ChartMarker *marker, const QPointF &c, const QColor &start,
            const QColor &final) const;
    // Around the view's laying out of all labels; the terms are only handed out in between.
    void beginLabelPass()
    {
        m_labelTerms = Chart2DLabelTerms();
        m_labelTerms.active = true;
    }
    void endLabelPass() { m_labelTerms = Chart2DLabelTerms(); }
    Chart2DLabelTerms *activeLabelTerms() const { return m_labelTerms.active ? &m_labelTerms : nullptr; }

protected:
    Chart2DViewAxisItem *m_axisItemX = nullptr;
    Chart2DViewAxisItem *m_axisItemY = nullptr;
    bool m_sortPointsByX;
    bool m_orderedByArgument = false;
    bool m_argumentsFromTable = false;
    bool m_placesFromTable = false; // the places follow the order the table's summary keeps
    QList<double> m_arguments;
    std::vector<double> m_plotted; // by table index, when m_plotsOwnValues
    bool m_plotsOwnValues = false;
    ChartPointsItem *m_onDemand = nullptr;
    mutable std::shared_ptr<ChartGlyphTable> m_labelGlyphs;
    mutable Chart2DLabelTerms m_labelTerms;
};

// The points container of a series whose point items are made on demand. Its places follow the argument order
// once the points are sorted; an item, once made, stays the one answered for its place.
class VORLIN_CHART_EXPORT ChartPointsItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartPointsItem(Chart2DViewSeriesItem *owner, int count);

    int tableIndex(int place) const { return m_order.empty() ? place : m_order[size_t(place)]; }
    void setOrder(std::vector<int> order) { m_order = std::move(order); }
    bool isMade(int place) const { return m_made.contains(tableIndex(place)); }
    const QHash<int, GraphicsItem *> &madeItems() const { return m_made; }
    // The item of the point at a table index, made on first use.
    GraphicsItem *itemOf(int index);

    // The series item paints and hit-tests its points from the table.
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;

protected:
    GraphicsItem *lazyChild(int place) override;

private:
    Chart2DViewSeriesItem *m_owner;
    std::vector<int> m_order;
    QHash<int, GraphicsItem *> m_made;
};

class VORLIN_CHART_EXPORT ChartPointSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartPointSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX = false);
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartMarker *marker() const;
};

// Markers far larger than the plot: a marker painted after the others that covers, fully opaque, every pixel the
// painter may still change hides all before it. The test for the marker at c in the given colours; `fits`, worked
// out once for the painter, tells whether the marker's size can cover its clip at all.
class VORLIN_CHART_EXPORT ChartCoveringMarker
{
public:
    ChartCoveringMarker(QPainter *painter, const ChartMarker *marker);
    bool fits() const { return m_fits; }
    bool covers(const QPointF &c, const QColor &start, const QColor &final) const;

private:
    const ChartMarker *m_marker;
    QTransform m_device;
    QRectF m_area; // what the painter may change, in device pixels
    double m_scale = 0;
    bool m_fits = false;
};

// Reports a hit on a data point as the point of its series in its chart; false when it is in no chart.
bool reportDataPointHit(const ChartDataPoint *point, ChartHitInfo *info);

class VORLIN_CHART_EXPORT ChartPointSeriesPointItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    Chart2DViewSeriesItem *series2DItem() const;
    QPointF center() const;
};

class VORLIN_CHART_EXPORT Chart2DViewSeriesLabelItem : public ChartSeriesLabelItem
{
    Q_OBJECT
public:
    using ChartSeriesLabelItem::ChartSeriesLabelItem;
    // Every point of a series has a label item, and they go with the chart: they are kept in slabs.
    static void *operator new(std::size_t size) { return ChartItemSlabs::allocate(size); }
    static void operator delete(void *pointer, std::size_t size) { ChartItemSlabs::release(pointer, size); }
    void layout() override;
    ChartLabelPlacement *placement() override { return &m_record; }
    virtual QPointF anchorPoint() const { return QPointF(0, 0); }
    virtual double labelAngle() const { return 0; }
    virtual QSizeF textSize() const;
    void paint(QPainter *painter) override;
    // The label rectangle as painted; false when the label is not shown.
    bool labelGeometry(QRectF *labelRect, QRectF *textRect, QPointF *end) const;
    // The centred variant: a box round the text, centred on the anchor, without a connector.
    QRectF centredRect() const;
    void layoutCentred();
    void paintCentred(QPainter *painter);
    // A label made before its point item: the point at `index` of the series item's table. Most labels of a
    // crowded series find no place and never need their point item.
    void setSource(Chart2DViewSeriesItem *owner, int index, ChartDataPoint *point);
    // Test seam: labels lay out each on their own, taking nothing shared with the other labels of their series.
    static void setSharedTerms(bool shared) { s_sharedTerms = shared; }

protected:
    ChartSeriesPointItem *makePointItem() const override;
    Chart2DViewSeriesItem *series2DItem() const;
    // textSize, measured once per item: the text and font stay until the next rebuild, but layout runs twice
    // when labels reach out of the view.
    QSizeF measuredTextSize(const Chart2DLabelTerms *terms = nullptr);
    // Kinds whose angle and anchor follow from the series item and label alone take the series' shared terms.
    virtual bool sharesLabelTerms() const { return false; }
    // anchorPoint, through maps taken once for the series.
    virtual QPointF anchorThrough(const Chart2DPixelMaps &maps) const
    {
        Q_UNUSED(maps);
        return anchorPoint();
    }
    ChartLabelPlacement m_record;

private:
    // labelGeometry for an anchor whose finiteness is known: layout has just mapped it. The plot rectangle,
    // when given, is the series item's.
    bool geometryAt(Chart2DViewSeriesItem *item, bool anchorFinite, QRectF *labelRect, QRectF *textRect,
            QPointF *end, const QRect *plot = nullptr) const;
    static bool s_sharedTerms;
    bool m_anchorFinite = false;
    QSizeF m_measured;
    bool m_isMeasured = false;
    Chart2DViewSeriesItem *m_owner = nullptr;
    int m_index = -1;
};

class VORLIN_CHART_EXPORT ChartPointSeriesLabelItem : public Chart2DViewSeriesLabelItem
{
    Q_OBJECT
public:
    using Chart2DViewSeriesLabelItem::Chart2DViewSeriesLabelItem;
    QPointF anchorPoint() const override;
    double labelAngle() const override;

protected:
    bool sharesLabelTerms() const override { return true; }
    QPointF anchorThrough(const Chart2DPixelMaps &maps) const override;
};

class VORLIN_CHART_EXPORT Chart2DModelControllerPrivate : public ChartModelControllerPrivate
{
    Q_OBJECT
public:
    void insertModelPoint(int pointIndex, const QModelIndex &argumentIndex, const QModelIndex &valueIndex) override;
    void updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void resetPoints() override;
    static double toValue(const QVariant &value);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSERIES2D_P_H
