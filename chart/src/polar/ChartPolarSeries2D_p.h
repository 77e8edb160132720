#ifndef VORLIN_CHARTPOLARSERIES2D_P_H
#define VORLIN_CHARTPOLARSERIES2D_P_H

#include "ChartPolarSeries2D.h"
#include "cartesian/ChartSeries2D_p.h"
#include "series/ChartSeriesLabel_p.h"

#include <vector>

VORLIN_BEGIN_NAMESPACE

class ChartPolarViewItem;
class ChartPolarPointSeriesPointItem;

class VORLIN_CHART_EXPORT ChartPolarSeriesPrivate : public ChartSeries2DPrivate
{
public:
    ChartView *createView(QObject *chart) override;
    bool isCompatibleView(ChartView *view) override;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeries2DPrivate : public ChartPolarSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    ChartMarker *marker = nullptr;
};

class VORLIN_CHART_EXPORT ChartPolarLineSeries2DPrivate : public ChartPolarPointSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    ChartLineDrawHelper *lineHelper = nullptr;
};

class VORLIN_CHART_EXPORT ChartPolarSplineSeries2DPrivate : public ChartPolarLineSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
};

class VORLIN_CHART_EXPORT ChartPolarAreaSeries2DPrivate : public ChartPolarPointSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    int transparency = 135;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *fill = nullptr;
};

class VORLIN_CHART_EXPORT ChartPolarSplineAreaSeries2DPrivate : public ChartPolarAreaSeries2DPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeriesLabelPrivate : public ChartPointSeriesLabelPrivate
{
public:
    ChartSeriesLabelItem *createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent) override;
};

// The item of a polar series. It keeps the mapped arguments of the two-dimensional series item, so that the axes
// compute their ranges and categories as in a Cartesian view; positions come from the polar view item.
class VORLIN_CHART_EXPORT ChartPolarViewSeriesItem : public Chart2DViewSeriesItem
{
    Q_OBJECT
public:
    ChartPolarViewSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);

    ChartAxisItem *argumentAxisItem() const { return m_argumentAxisItem; }
    ChartAxisItem *valueAxisItem() const { return m_valueAxisItem; }
    void setArgumentAxisItem(ChartAxisItem *item) { m_argumentAxisItem = item; }
    void setValueAxisItem(ChartAxisItem *item) { m_valueAxisItem = item; }

    void prepareRanges() override { }
    // Places stay in table order; this only notes whether the arguments come in order, for hit tests.
    void sortPoints() override;
    // Points are read from the table; an item is made only for a hit, a label or a legend entry.
    bool makesPointItemsOnDemand() const override { return true; }
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    bool setLabelSource(ChartSeriesLabelItem *item, int index) override;
    bool createLabelsTogether(ChartSeriesLabel *label) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;

    ChartPolarViewItem *polarViewItem() const;
    // The pixel of a point item, not finite when its value is NaN or the view is not laid out.
    QPointF positionOf(const ChartSeriesPointItem *pointItem) const;
    // The same for the point at a table index, read without its item.
    QPointF positionOfIndex(int index) const;
    // For placing every point in one pass as positionOfIndex places each: how many places there are, their
    // arguments and values.
    int placesToRead() const { return placeCount(); }
    const double *placeArguments() const { return m_arguments.constData(); }
    const double *valuesToRead() const { return placeValues(); }
    ChartMarker *marker() const;
    ChartPolarPointSeries2D *polarSeries() const;
    void paint(QPainter *painter) override;

    // Short cuts of the paint paths, which leave the picture as it is up to the rounding of antialiased edges.
    // Tests switch them off to compare.
    enum FastPath {
        MarkerImages = 0x1, // markers in the series' colours drawn once for each place within a pixel, then copied;
                            // hidden markers skip the point items
        ReduceAngles = 0x2, // a run of points within a fraction of a pixel's angle keeps its first, nearest,
                            // farthest and last point
        BisectHits = 0x4, // hit tests visit only the points whose angle is near the mouse's
        LabelsTogether = 0x8, // the labels of a large series share one item
        PlaceLabelsOnce = 0x10, // labels are moved apart in the last layout pass only, whose layout replaces the
                                // first one's
        GatherCoverage = 0x20, // a long line of points out of order is gathered as coverage and laid on at once
        SkipHiddenMarkers = 0x40, // marker copies that later opaque copies cover whole are left out
        BlendDirectly = 0x80, // marker copies are blended straight into a premultiplied image
        AllFastPaths = 0xFF
    };
    static int fastPaths();
    static void setFastPaths(int paths);
    // Marker copies left out as hidden since the count was last taken, for tests.
    static int takeHiddenCopies();

protected:
    // Paints the children: the point items' markers, copied from images where that keeps the picture.
    void paintPoints(QPainter *painter);
    // The marker at the centre of a legend rectangle, in the series colours.
    void drawMarkerGlyph(QPainter *painter, const QPointF &center, int size);
    // What a crowded spoke keeps of its run of points: all of them (curves), the first, nearest, farthest and
    // last (lines), or the first and last (outlines to fill).
    enum Reduction { EveryPoint, RunExtremes, RunEnds };
    // The positions of the points, NaN values left out, into the reused buffer.
    const QList<QPointF> &collectPositions(Reduction reduction);
    // The places that can be read: the table's points as the arguments were taken at this update.
    int placeCount() const;
    const double *placeValues() const;
    // Hands the position of each place in order to `to`, and a break (a NaN value) to `gap`. Crowded spokes are
    // reduced as asked: the pieces of a run along one spoke cover the same pixels through its extremes.
    // With `marks`, each position handed on is marked there: 1 where a run's ends keep it as well, 0 for an
    // extreme between them.
    // With `nearReach`, which gives a NearReach at each batch of points: a point within `hub` of the centre is
    // handed on with `to(position, true, skip)`, other points with `to(position, false, skip)`, where `skip` says
    // that the piece from the point before adds nothing: both ends lie within `hub`, or the piece lies whole between
    // `ringInner` and `ringOuter` from the centre. A point whose pieces on both sides add nothing is handed on
    // unplaced (not finite).
    struct NearReach
    {
        double hub = 0;
        double ringInner = 0, ringOuter = -1; // no ring while inner > outer
    };
    template<typename To, typename Gap, typename Reach = std::nullptr_t>
    void walkPositions(Reduction reduction, To to, Gap gap, std::vector<uint8_t> *marks = nullptr,
            Reach nearReach = nullptr) const;
    // Whether the place of `index` shows its marker under the mouse; reports the hit through its item.
    bool hitPlace(int index, const QPoint &point, ChartHitInfo *info, unsigned mask);

    ChartAxisItem *m_argumentAxisItem = nullptr;
    ChartAxisItem *m_valueAxisItem = nullptr;
    QList<QPointF> m_positions;
    QList<QPointF> m_outline; // an area's outline to fill, beside its border in m_positions
    std::vector<uint8_t> m_ends;
    bool m_sortedArguments = false;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeriesItem : public ChartPolarViewSeriesItem
{
    Q_OBJECT
public:
    using ChartPolarViewSeriesItem::ChartPolarViewSeriesItem;
};

class VORLIN_CHART_EXPORT ChartPolarLineSeriesItem : public ChartPolarViewSeriesItem
{
    Q_OBJECT
public:
    using ChartPolarViewSeriesItem::ChartPolarViewSeriesItem;
    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartLineDrawHelper *lineHelper() const;
};

class VORLIN_CHART_EXPORT ChartPolarSplineSeriesItem : public ChartPolarLineSeriesItem
{
    Q_OBJECT
public:
    using ChartPolarLineSeriesItem::ChartPolarLineSeriesItem;
    void paint(QPainter *painter) override;
};

class VORLIN_CHART_EXPORT ChartPolarViewLineSeriesItem : public ChartPolarViewSeriesItem
{
    Q_OBJECT
public:
    using ChartPolarViewSeriesItem::ChartPolarViewSeriesItem;
    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;

protected:
    // Fills and outlines the closed outline of the positions.
    virtual void paintArea(QPainter *painter, ChartPolarAreaSeries2DPrivate *d);
    // The positions closed back to the first, into the reused buffer.
    const QList<QPointF> &closedPositions(Reduction reduction);
    ChartPolarAreaSeries2DPrivate *areaPrivate() const;
    // Both fill colours with the series' transparency as alpha.
    void fillColors(QColor *c1, QColor *c2) const;
    QColor borderColor() const;
};

class VORLIN_CHART_EXPORT ChartPolarSplineAreaSeriesItem : public ChartPolarViewLineSeriesItem
{
    Q_OBJECT
public:
    using ChartPolarViewLineSeriesItem::ChartPolarViewLineSeriesItem;

protected:
    void paintArea(QPainter *painter, ChartPolarAreaSeries2DPrivate *d) override;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeriesPointItem : public ChartSeriesPointItem
{
    Q_OBJECT
public:
    using ChartSeriesPointItem::ChartSeriesPointItem;
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartPolarViewSeriesItem *polarSeriesItem() const;
    QPointF position() const;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeriesLabelItem : public ChartSeriesLabelItem
{
    Q_OBJECT
public:
    using ChartSeriesLabelItem::ChartSeriesLabelItem;
    // A label for every point of a large series: kept in slabs, as the Cartesian ones are.
    static void *operator new(std::size_t size) { return ChartItemSlabs::allocate(size); }
    static void operator delete(void *pointer, std::size_t size) { ChartItemSlabs::release(pointer, size); }
    // A label made before its point item: the point at `index` of the series item's table. Most labels of a
    // crowded series find no place and never need their point item.
    void setSource(ChartPolarViewSeriesItem *owner, int index, ChartDataPoint *point);
    void layout() override;
    ChartLabelPlacement *placement() override { return &m_record; }
    void paint(QPainter *painter) override;
    QPointF anchorPoint() const;
    double labelAngle() const;
    QSizeF textSize() const;
    // The label rectangle, its text rectangle and the connector end; false when the anchor lies outside.
    bool labelGeometry(const QRect &bounds, QRectF *labelRect, QRectF *textRect, QPointF *end) const;
    // The same for an anchor already mapped.
    bool geometryAt(
            const QPointF &anchor, const QRect &bounds, QRectF *labelRect, QRectF *textRect, QPointF *end) const;

protected:
    ChartSeriesPointItem *makePointItem() const override;

    ChartPolarViewSeriesItem *polarSeriesItem() const;
    ChartLabelPlacement m_record;
    ChartPolarViewSeriesItem *m_owner = nullptr;
    int m_index = -1;
    // The text size, measured once per item: layout runs twice when labels reach out of the view.
    mutable QSizeF m_measured;
    mutable bool m_isMeasured = false;
    // Set while the labels of a series are laid out together: the anchor already placed, and the value index
    // when every label without a text of its own shows a plain number (-1 when not).
    bool m_hasAnchor = false;
    QPointF m_anchor;
    int m_plainValueIndex = -1;
    // Also set then: the settings every label of the series shares, taken once for all of them.
    struct Shared
    {
        double angle = 45;
        int lineLength = 0;
        int borderThickness = 0;
        bool hasSeries = false;
        int markerSize = 0;
        ChartPolarViewItem *view = nullptr;
    };
    const Shared *m_shared = nullptr;
    // The last label direction and its cosine and sine, in radians.
    struct Direction
    {
        double angle = qQNaN();
        double cosine = 0;
        double sine = 0;
    };
    mutable Direction m_direction;
};

// All labels of a large series in one item: each is laid out and painted in turn by the label item's own code,
// with the placements kept side by side. A million labels then cost a million placements, not a million objects.
class VORLIN_CHART_EXPORT ChartPolarPointSeriesLabelsItem : public ChartPolarPointSeriesLabelItem
{
    Q_OBJECT
public:
    ChartPolarPointSeriesLabelsItem(
            ChartSeriesLabel *label, ChartPolarViewSeriesItem *owner, int count, GraphicsItem *parent);
    static void *operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void *pointer, std::size_t) { ::operator delete(pointer); }
    void layout() override;
    void paint(QPainter *painter) override;
    int placementCount() override { return int(m_records.size()); }
    ChartLabelPlacement *placementAt(int index) override { return &m_records[size_t(index)]; }
    ChartLabelPlacement *placement() override { return m_records.empty() ? nullptr : &m_records.front(); }

private:
    // Makes the item stand for the label of the point at `index`.
    void moveTo(int index);
    std::vector<ChartLabelPlacement> m_records;
    // After the first layout the records hold the measured text sizes, which later layouts take again.
    bool m_measuredAll = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARSERIES2D_P_H
