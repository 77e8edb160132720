#ifndef VORLIN_CHARTPOLARSERIES2D_P_H
#define VORLIN_CHARTPOLARSERIES2D_P_H

#include "ChartPolarSeries2D.h"
#include "ChartPolarView2D_p.h"
#include "cartesian/ChartSeries2D_p.h"
#include "series/ChartSeriesLabel_p.h"

#include <cstring>
#include <limits>
#include <memory>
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

// The pixel of each point and its distance from the centre, as a placer gave them, kept from one update to the
// next: items are made anew at each update, and a crowded series out of order would map every point again though
// neither its points nor its view changed. Kept for the table's points as they stood at one revision: points
// appended since are placed on top, values edited are placed again; any other change of the points, or of what
// places them, places all anew.
// Each point is mapped the first time it is asked for: a walk leaves most points of a crowded line unplaced.
class VORLIN_CHART_EXPORT ChartPolarPlaces
{
public:
    // Makes the places kept those of `placer` for the first `count` points of a table at `revision`, keeping
    // what still holds. `logBase` is the value axis' logarithm base when it is logarithmic.
    void update(const ChartPolarViewItem::Placer &placer, double logBase, quint64 revision, int count);
    // Whether the places kept are those of `placer` for at least `count` points of the table at `revision`.
    bool holds(const ChartPolarViewItem::Placer &placer, double logBase, quint64 revision, int count) const;
    // The position of point i as `placer`, the one the places are kept for, places it. Not finite where the
    // value is not.
    QPointF at(int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const
    {
        if (Q_UNLIKELY(!(m_placed[size_t(i) >> 6] & (quint64(1) << (i & 63)))))
            return place(i, placer, xs, ys);
        return QPointF(m_xy[2 * size_t(i)], m_xy[2 * size_t(i) + 1]);
    }
    // The distance of point i from the centre; not finite where the value or the angle is not.
    double distance(int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const
    {
        // Without a logarithm the distance is cheaper worked out again than read back from a list as long as
        // the points: only logarithmic ones are kept.
        if (!placer.distance.logarithmic)
            return distanceOf(i, placer, xs, ys);
        if (Q_UNLIKELY(!(m_measured[size_t(i) >> 6] & (quint64(1) << (i & 63)))))
            return measure(i, placer, xs, ys);
        return m_distances[size_t(i)];
    }
    // Takes the values edited in `summary` since the places were kept, where the mapping stands: the points
    // edited are placed again when next asked for, the others stay.
    void follow(const ChartTableSummary &summary, const ChartPolarViewItem::Placer &placer, double logBase);
    int count() const { return m_count; }
    // The places of the first `count` points side by side, each placed now if it was not, where every one of them
    // is finite; null otherwise.
    const QPointF *everyPlace(
            const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys, int count) const;
    void clear();

private:
    QPointF place(int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const;
    double measure(int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const;
    static double distanceOf(int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys)
    {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        const double y = ys[i];
        if (!std::isfinite(y))
            return kNaN;
        // The angle is finite where the turn it is taken from is; far from overflow that needs no division.
        const ChartPolarAxisXItem::AngleMap &angle = placer.angle;
        if (angle.span != 0) {
            const double turn = 360.0 * (xs[i] * angle.scale - angle.rangeStart);
            const bool surely = std::fabs(turn) < 1e300 && std::fabs(angle.span) >= 1e-8 && std::isfinite(angle.base);
            if (!surely && !std::isfinite(angle.base - turn / angle.span))
                return kNaN;
        } else if (!std::isfinite(angle.base)) {
            return kNaN;
        }
        return placer.distance(y);
    }
    bool sameMapping(const ChartPolarViewItem::Placer &placer, double logBase) const;
    void reserve(int count);

    ChartPolarViewItem::Placer m_placer;
    double m_logBase = 0;
    quint64 m_revision = 0;
    int m_count = 0; // 0: nothing kept
    int m_capacity = 0;
    // Left unwritten until asked for: pages of points never placed are never touched.
    std::unique_ptr<double[]> m_xy; // x and y of each position, side by side
    std::unique_ptr<double[]> m_distances;
    // A bit per point: placed, measured.
    mutable std::vector<quint64> m_placed;
    mutable std::vector<quint64> m_measured;
};

// Everything the lists a walk fills depend on: the series, its points as they stand, what places them and how
// the walk reduces them.
struct ChartPolarWalkKey
{
    quint64 serial = 0;
    quint64 revision = 0;
    int count = 0;
    int kind = 0;
    int fastPaths = 0;
    bool sorted = false;
    double rangeStart = 0, rangeEnd = 0, logBase = 0;
    ChartPolarViewItem::Placer placer;
    bool sameAs(const ChartPolarWalkKey &other) const;
};

// How a walk finds the runs of points along the spokes: spoke k holds the arguments from start + k / perSpoke on,
// where it reduces them at all.
struct ChartPolarSpokes
{
    double start = 0, perSpoke = 0;
    bool reduce = false;
};

// The runs a walk out of order found along the spokes, kept for the next update: each place handed on as its
// index, shifted up a bit, with a 1 below where the run's ends keep it; kBreak for a break.
struct ChartPolarRuns
{
    static constexpr quint32 kBreak = 0xFFFFFFFFu;
    ChartPolarWalkKey key;
    double perSpoke = 0; // the spokes the runs were found on, which the values' range sets too
    bool valid = false;
    std::vector<quint32> codes;
    // Finds again the run of `edited`, a point whose value alone changed and stayed finite, with `spokeOf` and
    // the places' values and arguments: the runs of the others stand.
    template<typename SpokeOf>
    bool follow(int edited, int n, const double *xs, const double *ys, bool ends, SpokeOf spokeOf);
};

// A step along a curve through the places: where a run of the curve starts, a cubic (c1, c2) to a point, a
// straight piece to it, or a run of two points joined straight (from c1).
struct ChartPolarCurveStep
{
    enum Kind : quint8 { Start, Cubic, Straight, Pair };
    QPointF c1, c2, to;
    Kind kind = Start;
    bool last = false; // the last cubic of its run
};

// What reducing a curve in order went through, kept to reduce it again after a few values were edited: each
// spoke's turn (where it starts, the run it lies in, whether the curve stood away from point k then and at what
// value) and the steps it gave, and what set the spokes.
struct ChartPolarCurveSpoke
{
    int k = 0, runStart = 0, runEnd = 0;
    quint32 begin = 0, end = 0; // its steps
    bool away = false;
    double awayValue = 0;
};
struct ChartPolarCurveReduction
{
    bool valid = false;
    int count = 0;
    double start = 0, span = 0, perSpoke = 0, rimFrom = 0, partScale = 0, scale = 0;
    std::vector<ChartPolarCurveSpoke> spokes;
};

class VORLIN_CHART_EXPORT ChartPolarPointSeries2DPrivate : public ChartPolarSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    ChartMarker *marker = nullptr;
    ChartPolarPlaces places;
    ChartPolarRuns runs;
    // The places the line's coverage last kept under strokeKey was gathered from, and for a curve what else
    // decided how its pieces were drawn.
    ChartPolarWalkKey strokeWalk;
    quint64 strokeKey = 0;
    quint64 strokeTerms = 0;
    // The spokes that walk found its runs on.
    ChartPolarSpokes strokeSpokes;
    // Tells this series from every other made in the process, also from one made later at the same address.
    const quint64 serial = nextSerial();

private:
    static quint64 nextSerial();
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
    // Whether the markers stand on whole pixels: each at its point's position rounded to the nearest one.
    virtual bool marksWholePixels() const { return false; }
    // Where the marker of a point at `position` stands.
    QPointF markerCentre(const QPointF &position) const;
    // For placing every point in one pass as positionOfIndex places each: how many places there are, their
    // arguments and values.
    int placesToRead() const { return placeCount(); }
    // The places kept for this update, made now where the series keeps them; null where it does not.
    const ChartPolarPlaces *labelPlaces() const { return keptPlaces(keepsPlaces()); }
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
        KeepFill = 0x100, // an area painted again with its outline held takes the fill's and the border's work
                          // from the paint before
        CutShortOutline = 0x200, // a spline area's outline is cut short where its border laid out so far
                                 // settles the pixels
        DrawnCircles = 0x400, // circle markers the painter draws one by one share its pen and the thin pen's
                              // target
        AtlasAtOnce = 0x800, // a crowded series' marker copies are all drawn at once, half on a second thread
        LabelsInHalves = 0x1000, // the labels of a crowded series are laid out in two halves, one per thread
        PlaceMarkersAhead = 0x2000, // a crowded series' markers, and a crowded spline area's outline out of order, are
                                    // placed ahead of their copies or pieces on a second thread
        HideUnderCoverage = 0x4000, // a crowded curve's piece too short to gather is not drawn where the
                                    // gathered coverage is whole already
        KeepStroke = 0x8000, // a line or curve out of order painted again with the same places takes the
                             // coverage its pieces gathered the paint before
        KeepInOrder = 0x10000, // a crowded line in order painted again over the same pixels keeps what its
                               // pieces made of them, but where pieces changed since; a crowded curve in order
                               // painted again with the same steps lays what its pieces made; a crowded
                               // spline area in order reduces again only the spokes that read edited values
        SpliceOutline = 0x20000, // a spline area out of order whose values changed follows again only the
                                 // cubics they bend, into the outline held from the paint before
        SpliceBorder = 0x40000, // the thin border of an outline spliced so lays again only where the stretches
                                // spliced in reach, as they were and are; the wide border of an outline held
                                // packed, only where the cubics the edited values bend reach
        WalkMarkersAhead = 0x80000, // a crowded area's markers are walked for the copies later ones hide on a
                                    // second thread while the area is painted
        AllFastPaths = 0xFFFFF
    };
    static int fastPaths();
    static void setFastPaths(int paths);
    // Marker copies left out as hidden since the count was last taken, for tests.
    static int takeHiddenCopies();
    // Marker atlases drawn at once since the count was last taken, for tests.
    static int takeAtlasesAtOnce();
    // Label layouts split in two halves since the count was last taken, for tests.
    static int takeLabelHalves();
    // Marker walks placed ahead on a second thread since the count was last taken, for tests.
    static int takePlacesAhead();
    // Marker walks made on a second thread while the area was painted since the count was last taken, for tests.
    static int takeWalksAhead();
    // Rows of marker copies shown in part left out as hidden since the count was last taken, for tests.
    static int takeHiddenRows();
    // Marker copies blended together with an earlier one at the same place since the count was last taken, for
    // tests.
    static int takeGatheredCopies();
    // Circle markers drawn with the painter's pen and the thin pen's target shared since the count was last
    // taken, for tests.
    static int takePaintedCircles();
    // Markers on whole pixels laid on without the painter since the count was last taken, for tests.
    static int takeLaidMarkers();
    // Area outlines taken from the lists of the paint before since the count was last taken, for tests.
    static int takeHeldOutlines();
    // Area outlines made by placing again only the points edited since the paint before, for tests.
    static int takeFollowedOutlines();
    // Lines and curves that took the coverage gathered the paint before since the count was last taken, for tests.
    static int takeKeptStrokes();
    // Paints of a crowded line in order that laid the pixels it made the paint before since the count was last
    // taken, for tests.
    static int takeKeptInOrder();
    // For tests: the device pixels a circle marker of `size` at `at` may ink on `painter`, and those its fill
    // surely lays opaque, a row of bits each from the square's top-left pixel `corner`; the square's side, or 0
    // where markers are not tested on this painter.
    static int circleMarkerMasks(
            QPainter *painter, int size, const QPointF &at, QPoint *corner, quint32 *ink, quint32 *solid);
    // Spline area outlines cut short since the count was last taken, for tests.
    static int takeCutShortOutlines();
    // Splines drawn through runs along the spokes reduced since the count was last taken, for tests.
    static int takeReducedCurves();
    // Curves in order reduced again only where values edited since are read, since the count was last taken, for
    // tests.
    static int takeReducedAgain();
    // Paints of a crowded curve in order with other steps that wrote again only the lines reaching where the
    // lines written changed, since the count was last taken, for tests.
    static int takeRewrittenCurves();
    // Spline area outlines followed again only where edited values bend them, since the count was last taken.
    static int takeSplicedOutlines();
    // Paints since the count was last taken whose border laid again only where such a splice reached, for tests.
    static int takeSplicedBorders();
    // The points the last splice added to the outline held, less those it took out, for tests.
    static int lastSplicedChange();
    // Cut short, cubics followed again since the count was last taken because a box they look at settles
    // otherwise after an edit before them, for tests.
    static int takeCutsLookedAgain();
    // Times over a spline area's border crosses the device before it is laid out to cut the rest short; tests
    // set fewer to cut more.
    static double cutShortCrossings();
    static void setCutShortCrossings(double crossings);
    // Points a spline area's outline out of order takes at least to be held as floats; tests set fewer. The
    // outlines painted so held since the count was last taken, for tests.
    static qsizetype floatOutlinePoints();
    static void setFloatOutlinePoints(qsizetype points);
    static int takeFloatOutlines();
    // Points a spline area's outline out of order takes at least to be held packed, and points of it laid onto the
    // wide border at a time; tests set fewer. The outlines painted so held since the count was last taken.
    static qsizetype packedOutlinePoints();
    static void setPackedOutlinePoints(qsizetype points);
    static qsizetype wideStretch();
    static void setWideStretch(qsizetype points);
    static int takePackedOutlines();

protected:
    // Paints the children: the point items' markers, copied from images where that keeps the picture.
    // Early: only what the markers may begin before the area or line is painted (an atlas drawn at once, on a
    // second thread), for the paint that ends with the markers.
    void paintPoints(QPainter *painter, bool early = false);
    // paintPoints for markers on whole pixels of an image, at a whole scale: one image of the marker per colour
    // blended straight into it, those later ones cover wholly left out and those repeated at one pixel blended
    // there together. False where that cannot give every marker's own pixels; nothing is drawn then.
    bool paintMarkersOnPixels(QPainter *painter);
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
    template<typename Source, typename To, typename Gap, typename Reach>
    void walkPlaces(const Source &source, Reduction reduction, To to, Gap gap, std::vector<uint8_t> *marks,
            Reach nearReach) const;
    // The spline through the places in order, as the painter builds it (ends repeated, each run's start moved by
    // half a pixel down and right), as steps; where the cubics between points on one spoke stay on it, they are
    // one straight piece to where the curve comes nearest to the centre and farthest from it, in the order met,
    // and one on to the last. False where the arguments are not in order or the curve is not reduced so.
    // Spokes are a device pixel apart at `scale`. `closed`, as an area's outline: through every point (none may
    // be NaN) and back to the first as one run.
    // With `record`, what the reduction went through is kept there. With `edited` too, `steps` and `record` hold
    // a reduction of the points as they were before the values at those indices alone changed: only the spokes
    // that read them are reduced again, in place; false where that cannot be told (`record` is then invalid).
    bool reducedCurve(std::vector<ChartPolarCurveStep> *steps, double scale, bool closed = false,
            ChartPolarCurveReduction *record = nullptr, const std::vector<int> *edited = nullptr) const;
    // The places kept for this update's points, made first when `make`; null when they are not kept (the
    // arguments are not the table's, or the view is not laid out).
    const ChartPolarPlaces *keptPlaces(bool make) const;
    // The runs kept for this series, where its walks keep places; null otherwise.
    ChartPolarRuns *keptRuns() const;
    // The key of the lists a walk of `kind` fills at this update; false when there is none.
    bool walkKey(int kind, ChartPolarWalkKey *key) const;
    // The spokes a walk that reduces as `reduction` finds its runs on at this update.
    ChartPolarSpokes spokeRunsOf(Reduction reduction) const;
    // Where the walk under `was`, on `spokes`, differs from the walk under `now` by a few values edited alone:
    // every piece either walk may lay from or to the edited points' runs, into `pieces`. False otherwise.
    bool editedPieces(Reduction reduction, const ChartPolarWalkKey &was, const ChartPolarSpokes &spokes,
            const ChartPolarWalkKey &now, std::vector<QLineF> *pieces) const;
    // As editedPieces(), for the spline through every point: the cubics the edited points bend, as they were and
    // as they are, each followed within a quarter of a device pixel at `scale`.
    bool editedCurvePieces(const ChartPolarWalkKey &was, const ChartPolarWalkKey &now, double scale,
            std::vector<QLineF> *pieces) const;
    // Whether walks keep the places of the points between updates, where they place most of them.
    virtual bool keepsPlaces() const { return true; }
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
    // Its markers stand on whole pixels, as a Cartesian series' do.
    bool marksWholePixels() const override { return true; }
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
    // An area keeps its outline between paints instead, in the lists it borrows.
    bool keepsPlaces() const override { return false; }
    // Whether the borrowed lists hold what a walk of `kind` would fill them with now; they are taken to hold it
    // from here on.
    bool listsHold(int kind);
    // As listsHold(), but where the lists hold the outline of the points as they stood a few value edits ago,
    // every point its own position, the edited points are placed again in them: they then hold it too.
    bool listsHoldOrFollow(int kind);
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

private:
    // walkPositions(EveryPoint, to, gap) for a crowded outline, its places worked out ahead on a second thread;
    // false, with nothing handed on, where they are not.
    template<typename To, typename Gap>
    bool walkEveryPlaceAhead(To to, Gap gap) const;
    // reducedCurve(steps, scale, true) with the reduction kept for this series' walk: after a few values alone
    // were edited, only the spokes that read them are reduced again. Other steps than the kept ones are reduced
    // whole, and the keep left as it is.
    bool reducedOutline(std::vector<ChartPolarCurveStep> *steps, double scale) const;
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
        // Plain numbers measured so far, by the bits of their value: a crowded series repeats a few values.
        struct Measured
        {
            quint64 bits = 0;
            bool used = false;
            QSizeF size;
        };
        static constexpr int kMeasuredSlots = 64;
        mutable Measured measured[kMeasuredSlots];
        // Looked at until the first few thousand labels show that values seldom come again.
        mutable int looks = 0;
        mutable int found = 0;
        mutable bool measuresAll = false;
        // On a second thread: the glyphs learnt, read only; whether a text needed more than them (the label is
        // then laid out on the first thread); the margins asked of the view of `marginsOf`, taken in afterwards.
        const ChartGlyphTable *learnt = nullptr;
        mutable bool stuck = false;
        int *margins = nullptr;
        QRect marginsOf;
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
    // Makes the item stand for the label of the point at `index`, as `labels` keeps it.
    void moveTo(int index, const ChartPolarPointSeriesLabelsItem &labels);
    void moveTo(int index) { moveTo(index, *this); }
    std::vector<ChartLabelPlacement> m_records;
    // After the first layout the records hold the measured text sizes, which later layouts take again: all but
    // those of the points whose values were edited since, which are measured anew.
    bool m_measuredAll = false;
    quint64 m_measuredRevision = 0;
    std::vector<quint64> m_edited;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOLARSERIES2D_P_H
