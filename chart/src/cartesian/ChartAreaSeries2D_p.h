#ifndef VORLIN_CHARTAREASERIES2D_P_H
#define VORLIN_CHARTAREASERIES2D_P_H

#include "ChartAreaSeries2D.h"
#include "ChartLineSeries2D_p.h"
#include "ChartSeries2D_p.h"
#include "painter/ChartCrowdedCurve_p.h"

#include <QtCore/QRect>

#include <memory>
#include <vector>

VORLIN_BEGIN_NAMESPACE

struct ChartKeptAreaRuns;
struct ChartTableSummary;
struct ChartKeptSplineArea;

// Every field of `map` that moves a pixel, appended to a keep's key.
void addMapKey(std::vector<quint64> &key, const ChartAxisPixelMap &map);
// Whether a kept key is all alike the new one but the revision (second in the key), the points changed since by
// values edited in place only, few enough to walk again; [from, to) the table indexes edited.
bool editedInPlaceSince(const ChartTableSummary *summary, const std::vector<quint64> &kept,
        const std::vector<quint64> &key, const int **from, const int **to);
// The place of the table's point `index` among the `n` arguments `xs` in order (out of order, by the summary's
// order among the places of its argument); -1 where it cannot be told.
int editedPlace(const ChartTableSummary &summary, const double *xs, int n, int index);

class VORLIN_CHART_EXPORT ChartAreaSeries2DPrivate : public ChartPointSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    int transparency = 135;
    ChartBorder *border = nullptr;
    ChartFillDrawHelper *fill = nullptr;
    // The reduced runs an item worked out last, shared with the item while it lives (the view's items are made
    // anew at each update); made when first asked for.
    std::shared_ptr<ChartKeptAreaRuns> keptRuns;
    // What a spline area's walk over the table followed last, and what from.
    std::shared_ptr<ChartKeptSplineArea> keptSpline;
    // Tells this series from every other made in the process, also from one made later at the same address.
    const quint64 runsSerial = nextRunsSerial();

private:
    static quint64 nextRunsSerial();
};

// The area's points are those of a point series: markers, labels and hits, read from the table as a line's are,
// with an item made only for a point that is asked for.
class VORLIN_CHART_EXPORT ChartAreaSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    ChartAreaSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem);
    void paint(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;

    ChartAreaSeries2D *areaSeries() const;
    QColor fillColor1() const;
    QColor fillColor2() const;
    QColor outlineColor() const;
    // The pieces of the area between points that break it (NaN values), each as its upper edge and base.
    struct Run
    {
        QList<QPointF> top;
        QList<QPointF> base;
        int firstPlace = -1;
        int lastPlace = -1;
        int points = 0; // before any reduction
        bool reduced = false; // its crowded pixel columns reduced
    };
    virtual QList<Run> runs() const;
    // Whether crowded edges (and crowded spline lines) straight from the table are walked a pixel column at a
    // time (tests switch it off to compare with the walk that maps every point).
    static bool columnWalkEnabled();
    static void setColumnWalkEnabled(bool on);

protected:
    // A straight upper edge crowded with points per pixel column keeps each column's first, lowest, highest and
    // last point, which change the fill and outline at antialiased edge pixels only; a curve bends through all.
    virtual bool reducesColumns() const { return true; }
    virtual void paintArea(QPainter *painter, const Run &run);
    // paintArea() with the run's outline made; `key` (0 for none): the outline key the fill is given, whose
    // promise the caller keeps.
    void paintOutline(QPainter *painter, const Run &run, const QList<QPointF> &polygon, quint64 key);
    // The runs of places first..last (arguments `xs` in order, upper edge values `tops`, lower edge values `bases`
    // or none), each pixel column of an edge kept as its first, lowest, highest and last point in the order met,
    // exactly as a walk that maps every point keeps them; only the kept points are mapped. `samePoints` drops a
    // kept point equal to the one before it, else one kept twice. A run without `bases` has no base.
    QList<Run> columnRuns(const double *xs, const double *tops, const double *bases, int first, int last,
            const Chart2DPixelMaps &maps, bool samePoints) const;
    // The upper edge of a spline area, when the border is visible.
    void paintSplineOutline(QPainter *painter, const Run &run);
    // Whether a run's curves are drawn as ChartCrowdedCurve follows them.
    int crowdedScale(QPainter *painter, const Run &run) const;
    // The polygon of a crowded curve's area, in fill colour 1; `key` (0 for none): an outline key whose promise
    // the caller keeps, under which the fill may draw the picture it kept.
    void fillCrowded(QPainter *painter, const QList<QPointF> &polygon, quint64 key = 0);
    // The same, the fill told that the polygon is the one of key `from` but for edges within x of [left, right].
    void fillCrowded(
            QPainter *painter, const QList<QPointF> &polygon, quint64 key, quint64 from, double left, double right);
    // The border along a crowded curve's pieces.
    void strokeCrowded(QPainter *painter, const QList<QPointF> &edge);
    // What the reduced runs of the table's points depend on: the points, the places walked, the maps, the
    // plot, the short cuts; empty where that cannot be told.
    std::vector<quint64> runsKey(const Chart2DPixelMaps &maps, double base, int first, int last) const;

private:
    // The kept runs moved on to the values edited in place since they were worked out (the pixel columns of
    // those walked again), key and all; false where they cannot be, nothing changed.
    bool keptEdited(ChartKeptAreaRuns &kept, const std::vector<quint64> &key, const double *xs, const double *ys,
            int first, int last, const Chart2DPixelMaps &maps) const;
    // The kept runs runs() gave last at this paint, or null where it worked them out without keeping them.
    mutable std::shared_ptr<ChartKeptAreaRuns> m_keptRuns;
};

// The reduced runs of a crowded area and what they were worked out from, with each run's outline for the fill.
// While the key stands, the lists are not changed: the fill and the border are promised, by `firstOutline` + the
// run's index, the very points they were last given under it.
struct ChartKeptAreaRuns
{
    std::vector<quint64> key;
    QList<ChartAreaSeriesItem::Run> runs;
    QList<QList<QPointF>> outlines;
    quint64 firstOutline = 0;
};

// The runs a spline area's walk over the table drew, as it drew them, with what they were walked from.
struct ChartKeptSplineArea
{
    std::vector<quint64> key;
    struct Band
    {
        int firstPlace = -1, lastPlace = -1;
        // Followed as crowded: the fill's polygon (the upper edge between its two base ends) and the border's
        // pieces; else the run's points, drawn as any run.
        bool crowded = false;
        QList<QPointF> polygon, outline;
        ChartAreaSeriesItem::Run points;
        // The border's own pieces before its curve stood as the fill's, and where in the polygon that was.
        qsizetype edgeBefore = 0, joined = -1;
        // Where the fill's walk stood every few hundred places once the border's curve had joined it.
        std::vector<ChartCrowdedCurve::Mark> marks;
        // The polygon's outline key, new whenever it changes; walked again, the key it had, and the stretch
        // along x its changed edges lie in, before and now.
        quint64 outlineKey = 0, changedFrom = 0;
        double changedLeft = 0, changedRight = 0;
    };
    std::vector<Band> bands;
};

// What an item works out of the stacks it holds, kept with them.
struct ChartStacksWorkedOut
{
    // The stacks' ends and starts in the order of places [placesFrom, placesTo], for arguments out of order.
    std::vector<double> placeTops, placeBases;
    int placesFrom = 0, placesTo = -1;
    // The finite range of the ends, once asked for.
    bool rangeKnown = false, rangeAny = false;
    double low = 0, high = 0;
};

// The crowded bands a stacked spline area drew, each as its upper edge and its closed outline, with what they
// were drawn from.
struct ChartKeptBands
{
    std::vector<quint64> key;
    QList<QList<QPointF>> edges, outlines;
    // Per band: the places it spans, its lower edge as followed, and where both follows can be taken up again.
    struct Follows
    {
        int firstPlace = -1, lastPlace = -1;
        QList<QPointF> lower;
        std::vector<ChartCrowdedCurve::Mark> upperMarks, lowerMarks;
    };
    std::vector<Follows> follows;
};

// The pixels a series' bands left on the device the last time they were drawn, with the pixels they were drawn
// over and what they were drawn from: drawn again from the same over the same, they are the same.
struct ChartHeldPicture
{
    std::vector<quint64> key;
    std::vector<quint64> lastKey; // of the last drawing, held or not
    int repeats = 0; // drawings in a row under lastKey
    QRect box; // on the device, where the drawing may reach
    // The box's pixels before and after, each row as runs of one pixel (length, pixel), or as it is where that
    // is no shorter (a length of 0, then the row): a plot's background and fills are mostly plain along a row.
    std::vector<quint32> before, after;
    std::vector<size_t> beforeRows, afterRows; // where each row starts, and one past the last
    bool valid = false;
    void release()
    {
        valid = false;
        std::vector<quint32>().swap(before);
        std::vector<quint32>().swap(after);
        std::vector<size_t>().swap(beforeRows);
        std::vector<size_t>().swap(afterRows);
    }
};

// The stacks a series' item laid, handed back when the item goes (the view's items are made anew at each
// update), with what they were laid from: the next item takes them while none of that changed.
struct ChartKeptStacks
{
    std::vector<quint64> key;
    std::vector<double> starts, ends;
    double scale = 1; // the units the shares of a full stack were summed in
    ChartStacksWorkedOut worked;
    ChartKeptBands bands;
    // The reduced runs of a crowded band and what they were worked out from.
    std::vector<quint64> runsKey;
    QList<ChartAreaSeriesItem::Run> runs;
    int runsMade = 0; // 1: every place of each run mapped; 2: walked a pixel column at a time
    ChartHeldPicture held;
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeries2DPrivate : public ChartAreaSeries2DPrivate
{
public:
    double stackHeight = 0;
    // Shared with the item while it lives, so the item never reaches into a series that went before it.
    std::shared_ptr<ChartKeptStacks> kept = std::make_shared<ChartKeptStacks>();
    // Tells this series from every other made in the process, also from one made later at the same address.
    const quint64 serial = nextSerial();

private:
    static quint64 nextSerial();
};

class VORLIN_CHART_EXPORT ChartSplineAreaSeriesItem : public ChartAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartAreaSeriesItem::ChartAreaSeriesItem;
    void paint(QPainter *painter) override;

protected:
    bool reducesColumns() const override { return false; }
    void paintArea(QPainter *painter, const Run &run) override;

private:
    // The runs walked straight from the table; false where that walk does not apply.
    bool paintWalked(QPainter *painter);
    // The kept bands walked again around the places edited since, only where those reach; false where they
    // cannot be, the keep then as it was.
    bool walkedAgain(ChartKeptSplineArea &kept, const std::vector<quint64> &key, ChartColumnRows &table,
            const double *xs, int n, int scale, double baseRow) const;
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeriesItem : public ChartAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartAreaSeriesItem::ChartAreaSeriesItem;
    ~ChartStackedAreaSeriesItem() override;
    // The stacks are kept by table index; a point item, made when asked for, shows its point's.
    void updateStacks() override;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    QList<Run> runs() const override;
    bool plottedRange(double *low, double *high) const override;
    // The bands, then the markers over them.
    void paint(QPainter *painter) override;
    // Whether bands drawn again from the same stacks over the same pixels take the pixels they left last (tests
    // switch it off to draw every time).
    static bool picturesHeld();
    static void setPicturesHeld(bool on);
    // The held pictures taken since the count was last taken, for tests.
    static int takeHeldPicturesTaken();

protected:
    void paintArea(QPainter *painter, const Run &run) override;
    // The bands as drawn from the stacks, antialiased already.
    virtual void paintBands(QPainter *painter);
    // What the bands' pixels depend on besides the pixels below, for the held picture; empty where not told.
    virtual std::vector<quint64> pictureKey(QPainter *painter) const;

private:
    // paintBands(), or the pixels it left last where nothing they depend on changed.
    void paintHeld(QPainter *painter);
    // Hands the stacks to the point items made so far.
    void showStacks();
    friend class ChartStackedSplineAreaSeriesItem;
    // What the stacks of all stacked series of the view are laid from now; empty where that cannot be told.
    std::vector<quint64> stackKey(const QList<ChartStackedAreaSeriesItem *> &items, double height) const;
    // What the pictures of the stacks held depend on besides the painter: the stacks, the maps, the short cuts.
    std::vector<quint64> drawKey() const;
    QList<Run> walkRuns(int first, int last, const Chart2DPixelMaps &maps, bool reduce, int *made) const;
    // Takes the stacks kept under `was` where the points since changed only by a few values edited in place,
    // laying again the stacks of the edited points' arguments only; false otherwise, nothing taken.
    static bool takeEdited(const QList<ChartStackedAreaSeriesItem *> &items, const std::vector<quint64> &was,
            const std::vector<quint64> &key, double height);
    // The places of the stacks laid again since the stacks of key `m_editedFrom` (empty: laid whole).
    std::vector<quint64> m_editedFrom;
    std::vector<int> m_editedPlaces;
    // `key` as it stood before those edits.
    std::vector<quint64> keyBeforeEdits(const std::vector<quint64> &key) const;
    // The kept runs moved on to the edited places' points (a reduced run's pixel columns of them walked again),
    // key and all; false where they cannot be.
    bool runsEdited(
            const std::vector<quint64> &key, int first, int last, const Chart2DPixelMaps &maps, bool reduce) const;
    // The arrays walkRuns() maps every place from, when it can.
    bool wholeArrays(int first, int last, const Chart2DPixelMaps &maps, bool reduce, const double **xs,
            const double **tops, const double **bases) const;
    std::vector<double> m_stackStarts; // by table index; the ends are the plotted values
    std::vector<quint64> m_stackKey; // what the stacks held were laid from
    std::shared_ptr<ChartKeptStacks> m_kept;
    mutable ChartStacksWorkedOut m_worked; // of the stacks held
};

class VORLIN_CHART_EXPORT ChartStackedSplineAreaSeriesItem : public ChartStackedAreaSeriesItem
{
    Q_OBJECT
public:
    using ChartStackedAreaSeriesItem::ChartStackedAreaSeriesItem;

protected:
    // Both curves bend through all their points, and the band's halves must match.
    bool reducesColumns() const override { return false; }
    void paintArea(QPainter *painter, const Run &run) override;
    // Bands drawn from the same stacks on the same maps and scale are drawn again from what was kept.
    void paintBands(QPainter *painter) override;
    std::vector<quint64> pictureKey(QPainter *painter) const override;

private:
    std::vector<quint64> bandKey(QPainter *painter) const;
    // The kept bands followed again only around the edited places and drawn; false where they cannot be.
    bool paintEdited(QPainter *painter, const std::vector<quint64> &key);
    ChartKeptBands *m_drawing = nullptr; // the bands drawn at this paint, while each was crowded
};

class VORLIN_CHART_EXPORT ChartStackedAreaSeriesPointItem : public ChartPointSeriesPointItem
{
    Q_OBJECT
public:
    using ChartPointSeriesPointItem::ChartPointSeriesPointItem;
    void setValue(double value) { m_value = value; }
    double stackStart = 0;
    double stackEnd = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAREASERIES2D_P_H
