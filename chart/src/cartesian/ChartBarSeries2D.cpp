/*
 * Draws the values of a series as bars, side by side, overlapping or stacked, and serves their hit
 * tests, labels, legend markers and model updates. prepareRanges first gives the bar series of a
 * view their slots, then updateStacks works out where stacked bars start and end; rectangles
 * follow from slot, series width and axis scale. Painting goes over the whole series at once where
 * paintTogether accepts the painter, and bar by bar through the point items otherwise, so both
 * must compute the same rectangles. Series items of one view depend on each other: the first one
 * numbers them, and the leader of a stack group fills the arrays of its members.
 */
#include "ChartBarSeries2D.h"
#include "ChartBarSeries2D_p.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartView2D.h"
#include "ChartView2D_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartAliasedRects_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMap>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
// Adds nothing of its own but the private it hands to the base class, whose resetPoints and
// updatePoints turn model cells into bars.
class ChartBarModelController : public ChartModelController
{
public:
    explicit ChartBarModelController(QObject *parent)
        : ChartModelController(*new ChartBarModelControllerPrivate, parent)
    { }
};

// The axis map answers NaN for a value it cannot place, and a rectangle with a NaN side is not
// null to QRectF, so isNull alone would let it through to the painter.
bool finiteRect(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// One switch for the bar series items of the whole process. Switched off, bars are painted and
// hit-tested through their own point items.
bool s_barsTogether = true;

// Whether [lo, hi] of device pixels holds a pixel centre, with a margin for the engine's fixed point.
bool holdsCentre(double lo, double hi)
{
    const double e = 1.0 / 64;
    // The centre of pixel k is at k + 0.5. From 2.6 to 3.4 the sides give 2 and 3, so there is
    // none; from 2.4 to 2.6 both give 2, the pixel whose centre is 2.5.
    return std::floor(hi + e - 0.5) >= std::ceil(lo - e - 0.5);
}

// Without antialiasing the engine fills only the pixels whose centres lie in the rectangle: a bar narrower than a
// pixel column mostly sets none.
bool fillMayDraw(const QRectF &r, const QTransform &t)
{
    // Stacked bars may come with a negative height, so the rectangle is normalised before its
    // edges are compared.
    const QRectF d = t.mapRect(r.normalized());
    return holdsCentre(d.left(), d.right()) && holdsCentre(d.top(), d.bottom());
}
} // namespace

namespace {
// Bits of one char per bar; 0 means that both fill and border are drawn.
enum { HiddenFill = 1, HiddenBorder = 2 };

// Crowded bars drawn in turn without smoothing: the fill or border of a bar whose every pixel later opaque fills
// of the series lay again is left out, which leaves each pixel as it was. Walking from the last bar, each device
// column keeps one run of rows that the fills met so far surely cover. Without smoothing the engine fills the
// pixels whose centres lie in a rectangle: a fill surely covers those inside it by the engine's fixed point, and
// touches no other; a border touches no pixel further from its rectangle than its thickness and one more.
// Empty when the bars are too few for it to pay, or the painter draws on no image.
// Where a fill is left in part, cuts gets the device rows [first, second) of it that are not covered, and
// {0, 0} for the others: a bar standing in few columns whose foot or head later fills cover.
template<typename BarAt, typename Opaque>
std::vector<char> hiddenBars(QPainter *painter, int count, BarAt barAt, Opaque opaque, int borderThickness,
        std::vector<std::pair<int, int>> *cuts)
{
    // Returned empty, it tells the caller that nothing was examined and no bar may be left out.
    std::vector<char> hidden;
    QPaintEngine *engine = painter->paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    // The cast to QImage below is valid for this device type only.
    if (!device || device->devType() != QInternal::Image)
        return hidden;
    const QImage *image = static_cast<const QImage *>(device);
    const int columns = image->width(), rows = image->height();
    // With no more bars than pixel columns there is little overlap to find: an image 800 pixels
    // wide is examined from 801 bars on.
    if (columns <= 0 || rows <= 0 || count <= columns)
        return hidden;
    const QTransform t = painter->deviceTransform();
    struct Run
    {
        // An empty run never passes for cover: row 0 fails against top, and a later row against
        // bottom.
        int top = 1, bottom = 0; // empty
    };
    std::vector<Run> covered(static_cast<size_t>(columns));
    hidden.assign(size_t(count), 0);
    if (cuts)
        cuts->assign(size_t(count), {0, 0});
    // Pixel indexes from a device coordinate, held within a pixel or two of the image.
    auto below = [](double v, int limit) { return int(std::floor(qBound(-2.0, v, limit + 2.0))); };
    // The bound is applied before the cast, because a double outside the range of int has no
    // defined conversion. On a large image 3.2 gives 3 with below and 4 with above.
    auto above = [](double v, int limit) { return int(std::ceil(qBound(-2.0, v, limit + 2.0))); };
    // Tells whether the pixels c0..c1 by r0..r1, both ends included, lie under fills met so far.
    // They are cut to the image first, so what falls outside it needs no cover.
    auto isCovered = [&](int c0, int c1, int r0, int r1) {
        c0 = qMax(c0, 0);
        c1 = qMin(c1, columns - 1);
        r0 = qMax(r0, 0);
        r1 = qMin(r1, rows - 1);
        if (c0 > c1 || r0 > r1)
            return true; // nothing of it on the image
        for (int c = c0; c <= c1; ++c) {
            const Run &run = covered[size_t(c)];
            if (run.top > r0 || run.bottom < r1)
                return false;
        }
        return true;
    };
    // A bar is tested before its own fill joins the runs, so only bars painted after it can hide
    // it. Walking the other way would let earlier bars hide later ones.
    for (int place = count - 1; place >= 0; --place) {
        const ChartDataPoint *point = nullptr;
        QRectF r;
        if (!barAt(place, &point, &r))
            continue;
        const QRectF d = t.mapRect(r.normalized());
        const double l = d.left(), rt = d.right(), top = d.top(), bottom = d.bottom();
        char hides = 0;
        const double e = 1.0 / 64;
        // These ranges are widened by e and hold the pixels the fill may touch; the ranges put
        // into the runs further down are narrowed by e and hold those it surely covers. A fill
        // from 10.2 to 12.6 may touch columns 10 to 12, whose centres are 10.5, 11.5 and 12.5.
        const int fc0 = above(l - e - 0.5, columns), fc1 = below(rt + e - 0.5, columns);
        const int fr0 = above(top - e - 0.5, rows), fr1 = below(bottom + e - 0.5, rows);
        if (isCovered(fc0, fc1, fr0, fr1)) {
            hides |= HiddenFill;
        } else if (cuts && fc1 - fc0 <= 3) {
            // The rows every column of the fill has covered, against the fill's rows on the image.
            const int c0 = qMax(fc0, 0), c1 = qMin(fc1, columns - 1);
            const int r0 = qMax(fr0, 0), r1 = qMin(fr1, rows - 1);
            // Intersects the runs of the fill's columns, as one cut has to hold for all of them. A
            // column with an empty run leaves from above to, and then there is no cut.
            int from = INT_MIN, to = INT_MAX;
            for (int c = c0; c <= c1; ++c) {
                from = qMax(from, covered[size_t(c)].top);
                to = qMin(to, covered[size_t(c)].bottom);
            }
            if (c0 <= c1 && r0 <= r1 && from <= to) {
                // With fill rows 10 to 50 and cover from 30 to 60 the cut is {INT_MIN, 30}, which
                // leaves rows 10 to 29 to draw. Cover that lies in the middle matches neither
                // case, and the fill is drawn whole. Cover that misses the fill gives a cut that
                // still takes in its rows.
                if (to >= r1 && from > r0)
                    (*cuts)[size_t(place)] = {INT_MIN, from}; // its foot covered: the head is drawn
                else if (from <= r0 && to < r1)
                    (*cuts)[size_t(place)] = {to + 1, INT_MAX}; // its head covered
            }
        }
        // With a thickness of 1 the reach is 2, so a bar from x = 10 to 12 is tested on columns 8
        // to 13. Without a border the bit is set straight away. Only fills enter the runs, so a
        // later border never hides anything.
        const double reach = borderThickness + 1.0;
        if (borderThickness <= 0
                || isCovered(below(l - reach, columns), above(rt + reach, columns) - 1, below(top - reach, rows),
                        above(bottom + reach, rows) - 1))
            hides |= HiddenBorder;
        hidden[size_t(place)] = hides;
        // A bar that is not opaque may itself be hidden, but what lies below it shows through, so
        // it adds no cover.
        if (!opaque(point))
            continue;
        // The pixels whose centres lie inside the fill by more than the engine's fixed point.
        const int c0 = qMax(0, above(l + e - 0.5, columns)), c1 = qMin(columns - 1, below(rt - e - 0.5, columns));
        const int r0 = qMax(0, above(top + e - 0.5, rows)), r1 = qMin(rows - 1, below(bottom - e - 0.5, rows));
        if (r0 > r1)
            continue;
        for (int c = c0; c <= c1; ++c) {
            Run &run = covered[size_t(c)];
            if (run.top > run.bottom) {
                // The first fill to reach this column starts its run.
                run = {r0, r1};
            } else if (r0 <= run.bottom + 1 && r1 >= run.top - 1) {
                // Runs that overlap or touch are joined, as no row lies between them: 10 to 20 and
                // 21 to 30 become 10 to 30. Joining runs with a gap would claim rows that nobody
                // covers.
                run.top = qMin(run.top, r0);
                run.bottom = qMax(run.bottom, r1);
            } else if (r1 - r0 > run.bottom - run.top) {
                // Apart from the run: the longer of the two is kept.
                run = {r0, r1};
            }
        }
    }
    return hidden;
}
} // namespace

ChartBarSeries2DPrivate::ChartBarSeries2DPrivate()
{
    shadowDistance = 4;
}

ChartBarSeries2DPrivate::~ChartBarSeries2DPrivate()
{
    // The destructor of the series has set this pointer to null by the time its private goes, and
    // deleting null does nothing.
    delete border;
}

ChartSeriesItem *ChartBarSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartBarSeriesItem(table, viewItem);
}

void ChartBarSeries2DPrivate::adjustSideMargins(ChartAxis *axis, double minimum, double maximum, double &margin)
{
    Q_UNUSED(minimum);
    Q_UNUSED(maximum);
    // A bar reaches half its width to either side of its argument, so half a unit keeps the end
    // bars inside the plot up to a width of 1. Axes that hold values are left as they are, and a
    // larger margin is kept.
    if (axis && !axis->isValuesAxis())
        margin = qMax(margin, 0.5);
}

ChartSeriesItem *ChartStackedBarSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartStackedBarSeriesItem(table, viewItem);
}

ChartSeriesLabelItem *ChartBarSeriesLabelPrivate::createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartBarSeriesLabelItem(vln_q_ptr, pointItem, parent);
}

ChartBarSeriesLabel::ChartBarSeriesLabel(QObject *parent)
    : ChartSeriesLabel(*new ChartBarSeriesLabelPrivate, parent) { }

ChartBarSeriesLabel::~ChartBarSeriesLabel() = default;

ChartBarSeriesLabel::BarLabelPosition ChartBarSeriesLabel::position() const
{
    return BarLabelPosition(static_cast<const ChartBarSeriesLabelPrivate *>(vln_d_ptr)->position);
}

void ChartBarSeriesLabel::setPosition(BarLabelPosition position)
{
    static_cast<ChartBarSeriesLabelPrivate *>(vln_d_ptr)->position = position;
    chartUpdate(UpdateView);
}

ChartBarSeries2D::ChartBarSeries2D() : ChartSeries2D(*new ChartBarSeries2DPrivate, nullptr)
{
    init();
}

ChartBarSeries2D::ChartBarSeries2D(ChartBarSeries2DPrivate &d, QObject *parent) : ChartSeries2D(d, parent)
{
    init();
}

// Both constructors run this, so a stacked series starts with the same fill, border and label and
// then sets a label of its own.
void ChartBarSeries2D::init()
{
    auto *d = static_cast<ChartBarSeries2DPrivate *>(seriesPrivate());
    d->fill = new ChartFillDrawHelper(this);
    d->fill->setFillStyle(Qt::LinearGradientPattern);
    d->fill->setGradientDirection(3);
    d->border = new ChartBorder(this);
    d->setLabel(new ChartBarSeriesLabel);
}

ChartBarSeries2D::~ChartBarSeries2D()
{
    // The border is a child of the series too: the private must not delete it a second time.
    auto *d = static_cast<ChartBarSeries2DPrivate *>(seriesPrivate());
    // Deleting a child takes it off its parent's list, so the later child cleanup of QObject does
    // not meet the border again.
    delete d->border;
    d->border = nullptr;
}

static ChartBarSeries2DPrivate *barPrivate(const ChartBarSeries2D *series)
{
    // The cast holds because both constructors accept nothing but a ChartBarSeries2DPrivate or a
    // class derived from it.
    return static_cast<ChartBarSeries2DPrivate *>(series->seriesPrivate());
}

ChartBarSeriesLabel *ChartBarSeries2D::label() const
{
    // Null when the series carries a label of another type.
    return qobject_cast<ChartBarSeriesLabel *>(ChartSeries::label());
}
double ChartBarSeries2D::width() const
{
    return barPrivate(this)->width;
}
// In argument units, and for the whole group of side-by-side bars rather than for one: with three
// slots a width of 0.6 leaves a bar 0.2 less its share of the gaps.
void ChartBarSeries2D::setWidth(double width)
{
    barPrivate(this)->width = width;
    internalUpdate(ChartObject::UpdateView);
}
bool ChartBarSeries2D::isSideBySide() const
{
    return barPrivate(this)->sideBySide;
}
void ChartBarSeries2D::setSideBySide(bool sideBySide)
{
    barPrivate(this)->sideBySide = sideBySide;
    internalUpdate(ChartObject::UpdateView);
}
int ChartBarSeries2D::distanceFixed() const
{
    return barPrivate(this)->fixedDistance;
}
// In pixels between neighbouring bars, to which the rectangles add one more. Stacked series do not
// use it; their gap is a constant 3 pixels.
void ChartBarSeries2D::setDistanceFixed(int distance)
{
    barPrivate(this)->fixedDistance = distance;
    internalUpdate(ChartObject::UpdateView);
}
int ChartBarSeries2D::transparency() const
{
    return barPrivate(this)->transparency;
}
// Used as the alpha of the fills, so 255 is opaque and 0 shows no fill; the border does not take
// it. Any value below 255 also turns off the search for hidden bars in paintTogether, since
// covered bars shine through.
void ChartBarSeries2D::setTransparency(int transparency)
{
    barPrivate(this)->transparency = qBound(0, transparency, 255);
    internalUpdate(ChartObject::UpdateView);
}
ChartFillDrawHelper *ChartBarSeries2D::fillHelper() const
{
    return barPrivate(this)->fill;
}
ChartBorder *ChartBarSeries2D::border() const
{
    return barPrivate(this)->border;
}

ChartModelController *ChartBarSeries2D::modelController()
{
    ChartBarSeries2DPrivate *d = barPrivate(this);
    // Made on first use. model() comes through here too, so even asking for the model creates the
    // controller.
    if (!d->modelController)
        d->modelController = new ChartBarModelController(this);
    return d->modelController;
}

QAbstractItemModel *ChartBarSeries2D::model()
{
    return modelController()->model();
}

void ChartBarSeries2D::setModel(QAbstractItemModel *model)
{
    modelController()->setModel(model);
}

ChartStackedBarSeries2D::ChartStackedBarSeries2D() : ChartBarSeries2D(*new ChartStackedBarSeries2DPrivate, nullptr)
{
    // Takes the place of the label set by init(): bars in a stack meet end to end, so the label
    // sits in the middle of its bar.
    auto *label = new ChartBarSeriesLabel;
    label->setPosition(ChartBarSeriesLabel::ChartBarLabelCenter);
    seriesPrivate()->setLabel(label);
}

ChartStackedBarSeries2D::~ChartStackedBarSeries2D() = default;

double ChartStackedBarSeries2D::stackHeight() const
{
    return static_cast<ChartStackedBarSeries2DPrivate *>(seriesPrivate())->stackHeight;
}
// 0 stacks the plain values. Another number scales each stack so that it ends there: with 100 the
// bars show percentages.
void ChartStackedBarSeries2D::setStackHeight(double height)
{
    static_cast<ChartStackedBarSeries2DPrivate *>(seriesPrivate())->stackHeight = height;
    internalUpdate(ChartObject::UpdateView);
}
int ChartStackedBarSeries2D::stackGroup() const
{
    return static_cast<ChartStackedBarSeries2DPrivate *>(seriesPrivate())->stackGroup;
}
// Stacked series with the same number pile up in one slot; those with different numbers stand side
// by side.
void ChartStackedBarSeries2D::setStackGroup(int group)
{
    static_cast<ChartStackedBarSeries2DPrivate *>(seriesPrivate())->stackGroup = group;
    internalUpdate(ChartObject::UpdateView);
}

ChartBarSeriesItem::ChartBarSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : Chart2DViewSeriesItem(table, viewItem, false)
{ }

ChartBarSeries2D *ChartBarSeriesItem::barSeries() const
{
    return qobject_cast<ChartBarSeries2D *>(series());
}

// The order of the child items matters to the callers: it decides which item numbers the others,
// which one leads a stack group, and in what order the bars of a stack pile up.
static QList<ChartBarSeriesItem *> barItemsOf(ChartViewItem *viewItem)
{
    QList<ChartBarSeriesItem *> items;
    if (!viewItem || !viewItem->seriesItem())
        return items;
    for (GraphicsItem *child : viewItem->seriesItem()->childItems()) {
        auto *item = qobject_cast<ChartBarSeriesItem *>(child);
        if (item && item->barSeries())
            items.append(item);
    }
    return items;
}

// Runs once per view, in the first bar item, and writes the slots of the others too. A plain
// side-by-side series followed by stacked ones of groups 0, 0 and 1 gets slots 0, 1, 1 and 2, with
// a barCount of 3. updateStacks reads these slots and so has to come later.
void ChartBarSeriesItem::prepareRanges()
{
    const QList<ChartBarSeriesItem *> items = barItemsOf(m_viewItem);
    if (items.isEmpty() || items.first() != this)
        return;
    int count = 0;
    QMap<int, int> groups;
    for (ChartBarSeriesItem *item : items) {
        if (auto *stacked = qobject_cast<ChartStackedBarSeries2D *>(item->barSeries())) {
            const int g = stacked->stackGroup();
            if (groups.contains(g)) {
                item->barIndex = groups.value(g);
                // The group has its leader already, so updateStacks returns at once for this item
                // and leaves the work to the leader.
                item->leadsGroup = false;
            } else {
                groups.insert(g, count);
                item->barIndex = count;
                item->leadsGroup = true;
                ++count;
            }
        } else {
            item->barIndex = count;
            item->leadsGroup = true;
            if (item->barSeries()->isSideBySide())
                ++count;
        }
    }
    // A second pass, because the number of slots is known only after the first. A series that does
    // not stand side by side took no slot of its own and is laid over the full width as the only
    // bar.
    for (ChartBarSeriesItem *item : items) {
        if (item->barSeries()->isSideBySide()) {
            item->barCount = count;
        } else {
            item->barCount = 1;
            item->barIndex = 0;
        }
    }
}

ChartSeriesPointItem *ChartBarSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartBarSeriesPointItem(point, parent);
}

bool ChartBarSeriesItem::paintsTogether()
{
    return s_barsTogether;
}

void ChartBarSeriesItem::setPaintsTogether(bool together)
{
    s_barsTogether = together;
}

// paintTogether gives up only before it has drawn anything, so falling back to the point items
// never paints a bar twice. The other children keep their place in the painting order.
void ChartBarSeriesItem::paint(QPainter *painter)
{
    for (GraphicsItem *child : childItems()) {
        if (child != m_pointsItem || !m_onDemand) {
            if (child != m_pointsItem || !paintTogether(painter))
                child->paint(painter);
            continue;
        }
        if (paintTogether(painter))
            continue;
        // Each bar painted by its own item, in the order of the places.
        const int n = pointItemCount();
        for (int i = 0; i < n; ++i) {
            if (ChartSeriesPointItem *item = pointItemAt(i))
                item->paint(painter);
        }
    }
}

bool ChartBarSeriesItem::setLabelSource(ChartSeriesLabelItem *item, int index)
{
    Q_UNUSED(item);
    Q_UNUSED(index);
    return false;
}

// Takes a table index, not a place. NaN, also given when the stacks are not worked out yet, passes
// through the pixel map into the rectangle and keeps the bar from being drawn.
double ChartBarSeriesItem::stackStartOf(int index) const
{
    return index >= 0 && size_t(index) < m_stackStarts.size() ? m_stackStarts[size_t(index)] : qQNaN();
}

double ChartBarSeriesItem::stackEndOf(int index) const
{
    return index >= 0 && size_t(index) < m_plotted.size() ? m_plotted[size_t(index)] : qQNaN();
}

void ChartBarSeriesItem::sortPoints()
{
    Chart2DViewSeriesItem::sortPoints();
    const ChartTableSummary *summary = tableSummary();
    // Worked out anew after each sort. A missing summary, or one that counts other than the number
    // of places, clears it.
    m_orderedByArgument = summary && summary->sortedX && summary->count == pointItemCount();
}

bool ChartBarSeriesItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    for (GraphicsItem *child : childItems()) {
        bool hit = false;
        if (child == m_pointsItem && hitNear(point, info, mask, &hit)) {
            if (hit)
                return true;
            // hitNear has settled the question for the points, so testing them one by one would
            // only repeat it; the remaining children still get their turn.
            continue;
        }
        if (child == m_pointsItem && m_onDemand) {
            const int n = pointItemCount();
            for (int i = 0; i < n; ++i) {
                ChartSeriesPointItem *item = pointItemAt(i);
                if (item && item->hitTest(point, info, mask))
                    return true;
            }
            continue;
        }
        if (child->hitTest(point, info, mask))
            return true;
    }
    return false;
}

// The return value says whether the search could be done at all, and *hit whether it found a bar.
// On false the caller has to test the bars itself.
bool ChartBarSeriesItem::hitNear(const QPoint &point, ChartHitInfo *info, unsigned mask, bool *hit)
{
    ChartBarSeries2D *series = barSeries();
    if (!s_barsTogether || !series || !m_pointsItem || !orderedByArgument() || !m_axisItemX
            || m_axisItemX->axis()->isLogarithmic())
        return false;
    // Pixels per argument unit; dividing a pixel distance by it gives argument units.
    const double scale = m_axisItemX->viewScale();
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    // A bar lies within this many units of its argument: the group's half width, or more where the gaps
    // outgrow the width.
    const int n = qMax(1, barCount);
    // The larger of the gaps that plain and stacked bars use, so that one reach serves both kinds.
    const double gap = qMax(3.0, double(series->distanceFixed()) + 1) / scale;
    const double w = (series->width() - (n - 1) * gap) / n;
    // The absolute value is needed because w turns negative once the gaps take more than the
    // width.
    const double units = std::fabs(series->width()) / 2 + n * (std::fabs(w) + gap);
    // One bar of width 0.6 at 100 pixels per unit, with a distance of 0, has a gap of 0.03, so
    // units is 0.3 + 0.63 = 0.93 and reach about 96 pixels. The extra percent and the 2 pixels
    // leave room for rounding: too wide a reach costs a few tests, too narrow a one misses bars.
    const double reach = units * scale * 1.01 + 2;
    if (!std::isfinite(reach))
        return false;
    // Arguments run down the view when it is rotated.
    const double at = isRotated() ? point.y() : point.x();
    int first = 0, last = -1;
    pointItemsBetween(at - reach, at + reach, &first, &last);
    for (int i = first; i <= last; ++i) {
        if (pointItemAt(i)->hitTest(point, info, mask)) {
            *hit = true;
            break;
        }
    }
    return true;
}

// Paints the series in one pass without going through the paint of the point items. Returns false,
// with nothing drawn, when the painter or the series does not fit.
bool ChartBarSeriesItem::paintTogether(QPainter *painter)
{
    ChartBarSeries2D *series = barSeries();
    if (!s_barsTogether || !series || !m_pointsItem || !painter || !painter->paintEngine()
            || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    // Strokes of one opaque pen give the same pixels in any order only when nothing is blended: no
    // antialiasing, opacity or other composition; the painter's brush must be none, for a border fills with it.
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || painter->testRenderHint(QPainter::Antialiasing) || painter->opacity() != 1
            || painter->compositionMode() != QPainter::CompositionMode_SourceOver
            || painter->brush().style() != Qt::NoBrush)
        return false;
    ChartView2D *view = view2D();
    const bool rotated = view && view->isRotated();
    // The point items draw a shadow only in a view that is not rotated, so only there must the
    // bars be left to them.
    if (series->isShadow() && !rotated)
        return false;
    ChartBorder *border = series->border();
    const bool borders = border->isVisible() && border->thickness() > 0;
    const QColor ownBorder = border->color();
    const int alpha = series->transparency();
    ChartFillDrawHelper *fill = series->fillHelper();
    // The result may be the helper itself. Only a separate copy belongs to this method, which has
    // to delete it on each way out from here.
    ChartFillDrawHelper *drawFill = rotated ? fill->rotatedCopy() : fill;
    QColor pending;
    // clear() keeps the memory of the vector, so repeated paints need not allocate it again.
    m_borders.clear();
    // Draws the borders collected so far, in the one colour they share. It has to run before
    // something is painted over them, before the colour changes, and once at the end.
    auto flush = [&]() {
        if (m_borders.empty())
            return;
        ChartPainter::painter()->drawBorders(
                painter, m_borders.data(), int(m_borders.size()), pending, border->thickness());
        m_borders.clear();
    };
    // The rectangles as barRect gives them, with the measures and pixel maps of the series item taken once.
    const double scale = m_axisItemX ? m_axisItemX->viewScale() : qQNaN();
    // A slot of -1 means that the item has not been numbered. A missing argument axis shows up as
    // a NaN scale and fails here too.
    if (barIndex == -1 || !m_axisItemY || !(scale > 0) || !std::isfinite(scale)) {
        if (drawFill != fill)
            delete drawFill;
        return false;
    }
    const bool stacked = qobject_cast<ChartStackedBarSeriesItem *>(this) != nullptr;
    const Chart2DPixelMaps maps = pixelMaps();
    const int n = qMax(1, barCount);
    // Has to stay the arithmetic of rectBetween and of the two barRect methods: hit tests and
    // labels use those, and would drift away from the painted bars.
    const double gap = (stacked ? 3.0 : double(series->distanceFixed()) + 1) / scale;
    const double width = series->width();
    const double w = (width - (n - 1) * gap) / n;
    const double minimum = m_axisItemY->axis()->minValue();
    // Bars grow from zero, or from the lower end of the axis when zero lies below it: on an axis
    // from 20 to 80 they start at 20, on one from -50 to 50 at 0.
    const double base = minimum > 0 ? minimum : 0;
    const bool alternate = series->isAlternateColor();
    const QColor seriesStart = pointColor(nullptr, false), seriesFinal = pointColor(nullptr, true);
    const QColor seriesBorder = seriesStart.darker(200);
    // Read from the table, or from the items where they were all made.
    const int count = pointItemCount();
    // Stacked bars plot their own ends, so the values of the table serve plain bars only. The size
    // is checked below before the list is indexed by table row.
    const ChartTableSummary *summary = m_onDemand && !m_plotsOwnValues ? &m_table->summary() : nullptr;
    const bool summaryValues = summary && summary->ys.size() == m_table->count();
    // The point at a place and its rectangle, as barRect gives it; false for a bar that is not drawn.
    auto barAt = [&](int place, const ChartDataPoint **at, QRectF *rect) {
        const ChartDataPoint *point = nullptr;
        double from = base, to = 0;
        if (m_onDemand) {
            // Places follow the painting order, while the stack arrays and the summary are held by
            // table index; mixing the two gives a bar the value of another.
            const int index = m_onDemand->tableIndex(place);
            point = m_table->at(index);
            if (!point)
                return false;
            if (stacked) {
                from = stackStartOf(index);
                to = stackEndOf(index);
            } else {
                to = summaryValues ? summary->ys[index] : point->valueY();
            }
        } else {
            // The container holds this item's bar point items only.
            auto *item = static_cast<ChartBarSeriesPointItem *>(pointItemAt(place));
            point = item->point();
            to = item->value();
            if (stacked) {
                from = static_cast<ChartStackedBarSeriesPointItem *>(item)->stackStart;
                to = static_cast<ChartStackedBarSeriesPointItem *>(item)->stackEnd;
            }
        }
        if (!std::isfinite(to) || !point)
            return false;
        const double left = argumentOf(point) - width / 2 + barIndex * w + barIndex * gap;
        // One corner is at the value end and the other at the base, so a bar running the other way
        // has a negative side until it is normalised.
        const QPointF p1 = maps(left, to);
        const QPointF p2 = maps(left + w, from);
        QRectF r(p1, QSizeF(p2.x() - p1.x(), p2.y() - p1.y()));
        // Stacked bars stay unnormalised as in their barRect, and code that compares edges has to
        // normalise for itself.
        if (!stacked)
            r = r.normalized();
        // isNull needs both sides to be zero. A bar whose value equals its base has no height but
        // still a width, and goes on to be drawn.
        if (!finiteRect(r) || r.isNull())
            return false;
        *at = point;
        *rect = r;
        return true;
    };
    // Whether a bar's fill lays every pixel it covers opaque: plain fills of opaque colours.
    int gradientKind = 0;
    QColor probeFirst, probeSecond;
    const int style = drawFill->fillStyle();
    // A gradient counts only when vln_chartGradientOrder accepts its direction; other styles may
    // leave pixels that show what is below.
    const bool opaqueFills = alpha == 255
            && (style == Qt::SolidPattern
                    || (style == Qt::LinearGradientPattern
                            && vln_chartGradientOrder(drawFill->gradientDirection(), &gradientKind, &probeFirst, &probeSecond)));
    auto opaque = [&](const ChartDataPoint *point) {
        if (!opaqueFills)
            return false;
        // A gradient runs between two colours, so both have to be opaque; a solid fill needs the
        // first only.
        if (!(alternate || point->color().isValid()))
            return seriesStart.alpha() == 255 && (style == Qt::SolidPattern || seriesFinal.alpha() == 255);
        return pointColor(point, false).alpha() == 255
                && (style == Qt::SolidPattern || pointColor(point, true).alpha() == 255);
    };
    // Bars far narrower than a device pixel mostly fill none, and cover nothing for the walk to find.
    const double devicePixels = std::fabs(w) * scale * qMax(std::fabs(t.m11()), std::fabs(t.m22()));
    // Fills of the series' gradient may be drawn in part.
    const bool cutFills = drawFill == fill && style == Qt::LinearGradientPattern;
    // Stays empty when no search is made, which the loop below takes as no cuts.
    std::vector<std::pair<int, int>> cuts;
    // A thickness of 0 tells the search that there are no borders to keep.
    const std::vector<char> hidden = opaqueFills && devicePixels >= 0.5
            ? hiddenBars(painter, count, barAt, opaque, borders ? border->thickness() : 0, cutFills ? &cuts : nullptr)
            : std::vector<char>();
    // Borders of one colour flushed between fills write only the rows of each column they have not laid yet;
    // each fill painted in between takes its place back.
    ChartOutlineMemory laid;
    // Goes forward through the places that hiddenBars walked backward; hidden and cuts are both
    // indexed by place, so both loops must see the same bars.
    for (int place = 0; place < count; ++place) {
        const ChartDataPoint *point = nullptr;
        QRectF r;
        if (!barAt(place, &point, &r))
            continue;
        const char hides = hidden.empty() ? 0 : hidden[size_t(place)];
        // Points of the series' colours, as most are, take the colours worked out once.
        const bool own = alternate || point->color().isValid();
        const QColor start = own ? pointColor(point, false) : seriesStart;
        if (!(hides & HiddenFill) && fillMayDraw(r, t)) {
            QColor c1 = start;
            QColor c2 = own ? pointColor(point, true) : seriesFinal;
            c1.setAlpha(alpha);
            c2.setAlpha(alpha);
            // Borders of earlier bars belong below this fill. A fill that is skipped calls for no
            // flush, so in crowded series long runs of borders go out in one call.
            flush();
            QRectF drawn = t.mapRect(r.normalized());
            // Equal numbers mean no cut. If drawing the rows alone is refused, the whole fill is
            // laid instead, which gives the same picture since later bars cover the rest.
            const std::pair<int, int> rows = cuts.empty() ? std::pair<int, int>(0, 0) : cuts[size_t(place)];
            if (rows.first != rows.second
                    && vln_chartFillGradientRows(painter, drawFill->gradientDirection(), r, rows.first, rows.second, c1, c2)) {
                // Only the rows left were painted over: the borders keep what they laid below or above them.
                if (rows.first != INT_MIN)
                    drawn.setTop(qMax(drawn.top(), double(rows.first)));
                if (rows.second != INT_MAX)
                    drawn.setBottom(qMin(drawn.bottom(), double(rows.second)));
                if (drawn.bottom() < drawn.top())
                    drawn.setBottom(drawn.top());
            } else {
                drawFill->fillRect(painter, r, c1, c2, 0, 0);
            }
            laid.forget(drawn);
        }
        if (!borders || (hides & HiddenBorder))
            continue;
        // The border's own colour comes first, then a darker shade of the point's colour, then
        // that of the series.
        const QColor colour = ownBorder.isValid() ? ownBorder : own ? start.darker(200) : seriesBorder;
        // Where translucent strokes cross, each adds to the one below, so they cannot be gathered;
        // this one is drawn at once, after those waiting.
        if (colour.alpha() != 255) {
            flush();
            laid.forgetAll();
            border->drawRounded(painter, r, colour, 0, 0);
            continue;
        }
        if (colour != pending)
            flush();
        pending = colour;
        m_borders.push_back(r);
    }
    // The last borders have no later fill or change of colour to send them out.
    flush();
    if (drawFill != fill)
        delete drawFill;
    return true;
}

static void drawBarLegend(
        QPainter *painter, const QRect &rect, ChartFillDrawHelper *fill, const QColor &start, const QColor &final)
{
    // QRect::right() is left + width - 1. A marker at 0, 0 of 10 by 10 pixels gets a fill from 1,
    // 1 of 8 by 8 and a border rectangle of 10 by 10, so the fill stays inside the border.
    const QRectF inner(rect.left() + 1, rect.top() + 1, rect.right() - rect.left() - 1, rect.bottom() - rect.top() - 1);
    if (fill)
        fill->fillRect(painter, inner, start, final, 0, 0);
    const QRectF outer(rect.left(), rect.top(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    ChartPainter::painter()->drawBorder(painter, outer, start.darker(200), 1, 0, 0);
}

void ChartBarSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartBarSeries2D *series = barSeries();
    drawBarLegend(painter, rect, series ? series->fillHelper() : nullptr, baseColor(), secondColor());
}

namespace {
// Dense numbers for the arguments of stacked bars, one per argument however often it comes; -0 meets 0. Open
// addressing over the arguments' bits: a million stacks are neither a million nodes nor a million allocations.
class ArgumentSlots
{
public:
    // The capacity has to be a power of two, because cells are picked with size - 1 as a mask. 100
    // expected arguments give 256 cells, at least twice their number.
    explicit ArgumentSlots(size_t expected)
    {
        size_t capacity = 64;
        while (capacity < expected * 2)
            capacity <<= 1;
        m_keys.resize(capacity);
        m_slots.assign(capacity, -1);
    }
    // The slot of a number argument.
    int slotOf(double x)
    {
        if (x == 0)
            x = 0; // -0 and 0 are one argument
        // Keys are compared as bits, by which a NaN could equal another NaN; the caller sorts
        // those out first.
        quint64 bits;
        std::memcpy(&bits, &x, sizeof bits);
        size_t mask = m_keys.size() - 1;
        // Tries one cell after the next until it meets the key or a free cell. It comes to an end
        // because at least half the cells are free and keys are never removed.
        for (size_t i = size_t(mix(bits)) & mask;; i = (i + 1) & mask) {
            if (m_slots[i] < 0) {
                // Checked only when a new key comes in: of 64 cells 32 are used, and the 33rd
                // argument doubles the table. The mask and the key's first cell change with it, so
                // the free cell has to be looked for again.
                if (size_t(m_count) * 2 >= m_keys.size()) {
                    grow();
                    mask = m_keys.size() - 1;
                    i = size_t(mix(bits)) & mask;
                    while (m_slots[i] >= 0)
                        i = (i + 1) & mask;
                }
                m_keys[i] = bits;
                m_slots[i] = m_count;
                // Numbers are given from 0 in the order of first appearance, so they can index the
                // list of totals directly.
                return m_count++;
            }
            if (m_keys[i] == bits)
                return m_slots[i];
        }
    }
    int count() const { return m_count; }

private:
    // Doubles such as 1, 2 and 3 differ only in their upper bits, while the mask keeps the lower
    // ones; without mixing they would crowd into the same cells.
    static quint64 mix(quint64 h)
    {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }
    // Places the keys anew, as their cells depend on the mask. The slot numbers move along
    // unchanged, so those already handed out stay valid. The keys are known to differ, so only a
    // free cell is looked for.
    void grow()
    {
        std::vector<quint64> keys(m_keys.size() * 2);
        std::vector<int> stackOf(m_keys.size() * 2, -1);
        const size_t mask = keys.size() - 1;
        for (size_t k = 0; k < m_keys.size(); ++k) {
            if (m_slots[k] < 0)
                continue;
            size_t i = size_t(mix(m_keys[k])) & mask;
            while (stackOf[i] >= 0)
                i = (i + 1) & mask;
            keys[i] = m_keys[k];
            stackOf[i] = m_slots[k];
        }
        m_keys.swap(keys);
        m_slots.swap(stackOf);
    }
    std::vector<quint64> m_keys;
    // -1 marks a free cell; the key beside it means nothing then.
    std::vector<int> m_slots;
    int m_count = 0;
};
} // namespace

void ChartStackedBarSeriesItem::updateStacks()
{
    // Needs leadsGroup and barIndex from prepareRanges. The leader works for the whole group,
    // since a bar's start depends on the series below it.
    if (!leadsGroup)
        return;
    // The group's bars in the order they pile up: series by series, each in the order of its places.
    struct Member
    {
        ChartStackedBarSeriesItem *item;
        int count;
        QList<double> values; // by table index
        std::vector<double> arguments; // by place
    };
    std::vector<Member> members;
    for (ChartBarSeriesItem *item : barItemsOf(m_viewItem)) {
        if (!qobject_cast<ChartStackedBarSeries2D *>(item->barSeries()) || item->barIndex != barIndex)
            continue;
        auto *stacked = static_cast<ChartStackedBarSeriesItem *>(item);
        // A member without a table or without on-demand items takes part with no bars.
        const int n = stacked->m_table && stacked->m_onDemand ? stacked->m_table->count() : 0;
        QList<double> ys;
        if (n > 0 && stacked->m_table->summary().ys.size() == n) {
            ys = stacked->m_table->summary().ys;
        } else {
            ys.resize(n);
            for (int i = 0; i < n; ++i)
                ys[i] = stacked->m_table->at(i)->valueY();
        }
        std::vector<double> xs(static_cast<size_t>(n));
        for (int place = 0; place < n; ++place)
            xs[size_t(place)] = stacked->argumentOf(stacked->m_table->at(stacked->m_onDemand->tableIndex(place)));
        // NaN until the loops below fill them in, so a bar left out is not drawn.
        stacked->m_stackStarts.assign(size_t(n), qQNaN());
        stacked->m_plotted.assign(size_t(n), qQNaN());
        // From here on painting and new point items take the stacked ends instead of the table's
        // values.
        stacked->m_plotsOwnValues = true;
        members.push_back({stacked, n, ys, std::move(xs)});
    }
    if (members.empty())
        return;
    // A bar starts where the last one before it at its argument ended. Series over the same arguments, each
    // argument once and in order, pile up place by place; others find their stacks by argument.
    bool aligned = true;
    const Member &lead = members.front();
    for (int i = 0; aligned && i < lead.count; ++i) {
        const double x = lead.arguments[size_t(i)];
        // Strictly rising means that no argument comes twice: 1, 2, 3 passes, but 1, 2, 2 does
        // not, because its two bars at 2 have to pile up on each other.
        aligned = std::isfinite(x) && (i == 0 || lead.arguments[size_t(i - 1)] < x);
    }
    for (size_t k = 1; aligned && k < members.size(); ++k)
        aligned = members[k].arguments == lead.arguments;
    // The stack of each bar, in pile order; an argument that is no number meets no other and has none.
    std::vector<int> stackOf;
    int stacks = lead.count;
    if (!aligned) {
        size_t bars = 0;
        for (const Member &m : members)
            bars += size_t(m.count);
        stackOf.reserve(bars);
        // Sized for the first series only; further arguments make the table grow.
        ArgumentSlots byArgument(size_t(lead.count));
        for (const Member &m : members) {
            for (double x : m.arguments)
                stackOf.push_back(std::isnan(x) ? -1 : byArgument.slotOf(x));
        }
        stacks = byArgument.count();
    }
    // Aligned series have one stack per place, the others one per slot number.
    std::vector<double> totals(size_t(stacks), 0.0);
    // Counts through the members in the order in which stackOf was filled. The loops here and
    // below have to keep that order, or bars land on the wrong stack.
    size_t bar = 0;
    for (Member &m : members) {
        for (int place = 0; place < m.count; ++place, ++bar) {
            const size_t index = size_t(m.item->m_onDemand->tableIndex(place));
            const int slot = aligned ? place : stackOf[bar];
            const double y = m.values.at(qsizetype(index));
            if (slot < 0) {
                m.item->m_stackStarts[index] = 0;
                m.item->m_plotted[index] = vln_clampedSum(0, y);
                continue;
            }
            // A stack past the largest double ends there.
            double &total = totals[size_t(slot)];
            // Values 3, 4 and -2 at one argument start at 0, 3 and 7 and end at 3, 7 and 5: a
            // negative bar runs back from where the one before it ended.
            m.item->m_stackStarts[index] = total;
            total = vln_clampedSum(total, y);
            m.item->m_plotted[index] = total;
        }
    }
    auto *series = qobject_cast<ChartStackedBarSeries2D *>(barSeries());
    const double h = series ? series->stackHeight() : 0;
    if (h != 0) {
        // Full stacks show shares of their totals. Stacks holding values in the upper decades are summed in units
        // of 2^24, so their totals stay numbers; ordinary stacks are summed as they are and keep their shares to
        // the last digit.
        double scale = 1;
        for (const Member &m : members) {
            // One large value sets the scale for the whole group. The factor is in both the ends
            // and the total, so it cancels out in the division below.
            for (double y : m.values) {
                if (std::isfinite(y) && std::fabs(y) > vln_hugeRange)
                    scale = 1.0 / 16777216;
            }
        }
        // The totals still hold the plain sums from above.
        std::fill(totals.begin(), totals.end(), 0.0);
        // The shares' ends first, in pile order; then each is scaled by its stack's total.
        bar = 0;
        for (Member &m : members) {
            for (int place = 0; place < m.count; ++place, ++bar) {
                const size_t index = size_t(m.item->m_onDemand->tableIndex(place));
                const int slot = aligned ? place : stackOf[bar];
                const double y = m.values.at(qsizetype(index)) * scale;
                if (slot < 0) {
                    // A group that adds up to nothing cannot be scaled: its bars are not drawn.
                    m.item->m_stackStarts[index] = qQNaN();
                    m.item->m_plotted[index] = qQNaN();
                    continue;
                }
                double &total = totals[size_t(slot)];
                m.item->m_stackStarts[index] = total;
                total = total + y;
                m.item->m_plotted[index] = total;
            }
        }
        // Scaling needs the finished total of a stack, hence a pass of its own.
        bar = 0;
        for (Member &m : members) {
            for (int place = 0; place < m.count; ++place, ++bar) {
                const int slot = aligned ? place : stackOf[bar];
                if (slot < 0)
                    continue;
                const size_t index = size_t(m.item->m_onDemand->tableIndex(place));
                const double t = totals[size_t(slot)];
                // Values of 5 and -5 add up to 0 and have no shares, so their bars become NaN and
                // are not drawn.
                const bool scales = t != 0 && std::isfinite(t);
                // With h = 100, values 1 and 3 total 4: the first bar runs from 0 to 25 and the
                // second from 25 to 100.
                m.item->m_stackStarts[index] = scales ? m.item->m_stackStarts[index] * h / t : qQNaN();
                m.item->m_plotted[index] = scales ? m.item->m_plotted[index] * h / t : qQNaN();
            }
        }
    }
    // Point items made earlier still hold the old stacks; those made later take theirs in
    // createPointItem.
    for (Member &m : members)
        m.item->showStacks();
}

void ChartStackedBarSeriesItem::showStacks()
{
    if (!m_onDemand)
        return;
    for (auto it = m_onDemand->madeItems().constBegin(); it != m_onDemand->madeItems().constEnd(); ++it) {
        auto *point = qobject_cast<ChartStackedBarSeriesPointItem *>(it.value());
        if (!point)
            continue;
        point->stackStart = stackStartOf(it.key());
        point->stackEnd = stackEndOf(it.key());
        // The value of a stacked item is the end of its bar, not the number in the table. The
        // paint check and the side of the label go by it.
        point->setValue(point->stackEnd);
    }
}

ChartSeriesPointItem *ChartStackedBarSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    auto *item = new ChartStackedBarSeriesPointItem(point, parent);
    const int i = point ? point->index() : -1;
    // Before the stacks are worked out the item keeps its own defaults, and showStacks fills them
    // in later.
    if (m_plotsOwnValues && i >= 0 && size_t(i) < m_plotted.size()) {
        item->stackStart = stackStartOf(i);
        item->stackEnd = stackEndOf(i);
        item->setValue(item->stackEnd);
    }
    return item;
}

ChartBarSeriesItem *ChartBarSeriesPointItem::barItem() const
{
    return qobject_cast<ChartBarSeriesItem *>(seriesItem());
}

QRectF ChartBarSeriesPointItem::rectBetween(double from, double to, double gapPixels, bool normalise) const
{
    ChartBarSeriesItem *item = barItem();
    ChartBarSeries2D *series = item ? item->barSeries() : nullptr;
    // The empty rectangle stands for no bar: paint stops at it, and it contains no point for a hit
    // test.
    if (!item || !series || item->barIndex == -1 || !item->axisItemX() || !m_point)
        return QRectF(0, 0, 0, 0);
    const double p = item->axisItemX()->viewScale();
    if (!(p > 0) || !std::isfinite(p))
        return QRectF(0, 0, 0, 0);
    const int n = qMax(1, item->barCount);
    const int i = item->barIndex;
    // Turned into argument units, so the gap keeps its width in pixels at any zoom.
    const double gap = gapPixels / p;
    const double width = series->width();
    const double w = (width - (n - 1) * gap) / n;
    const double x = item->argumentOf(m_point);
    // With a width of 0.6, three slots, 100 pixels per unit and a gap of 5 pixels, gap is 0.05 and
    // w about 0.167. The slots begin about 0.3 and 0.083 before the argument and 0.133 after it,
    // and the last ends 0.3 after it.
    const double offset = -width / 2 + i * w + i * gap;
    const double left = x + offset;
    QPointF p1 = item->pixelOf(left, to);
    QPointF p2 = item->pixelOf(left + w, from);
    if (std::isfinite(x) && (!std::isfinite(left) || !std::isfinite(left + w))) {
        // Past the largest double the bar's edges go on in pixels from its argument's, along the argument axis.
        ChartAxis *axis = item->axisItemX()->axis();
        // The pixel path from the lower to the upper end of the axis carries its direction, so
        // reversed and rotated axes need no case of their own.
        const QPointF along = item->pixelOf(axis->maxValue(), to) - item->pixelOf(axis->minValue(), to);
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0) || !std::isfinite(length))
            return QRectF(0, 0, 0, 0);
        // A vector of pixels per argument unit, which turns the offset into a pixel distance
        // without adding it to the huge argument.
        const QPointF unit = along / length * p;
        p1 = item->pixelOf(x, to) + unit * offset;
        p2 = item->pixelOf(x, from) + unit * (offset + w);
    }
    QRectF r(p1, QSizeF(p2.x() - p1.x(), p2.y() - p1.y()));
    return normalise ? r.normalized() : r;
}

QRectF ChartBarSeriesPointItem::barRect() const
{
    ChartBarSeriesItem *item = barItem();
    ChartBarSeries2D *series = item ? item->barSeries() : nullptr;
    if (!item || !series || !item->axisItemY())
        return QRectF(0, 0, 0, 0);
    const double minimum = item->axisItemY()->axis()->minValue();
    const double base = minimum > 0 ? minimum : 0;
    // In doubles: a distance of INT_MAX would overflow.
    return rectBetween(base, m_value, double(series->distanceFixed()) + 1, true);
}

QRectF ChartStackedBarSeriesPointItem::barRect() const
{
    return rectBetween(stackStart, stackEnd, 3, false);
}

void ChartBarSeriesPointItem::paint(QPainter *painter)
{
    ChartBarSeriesItem *item = barItem();
    ChartBarSeries2D *series = item ? item->barSeries() : nullptr;
    // A value that is not finite includes the NaN end of a stack that cannot be scaled.
    if (!series || !std::isfinite(m_value))
        return;
    const QRectF r = barRect();
    if (!finiteRect(r) || r.isNull())
        return;
    const int alpha = series->transparency();
    QColor c1 = baseColor();
    QColor c2 = secondColor();
    c1.setAlpha(alpha);
    c2.setAlpha(alpha);
    ChartFillDrawHelper *fill = series->fillHelper();
    ChartView2D *view = item->view2D();
    if (view && view->isRotated()) {
        // As in paintTogether, only a copy that differs from the helper is deleted here. No shadow
        // is drawn in a rotated view.
        ChartFillDrawHelper *copy = fill->rotatedCopy();
        copy->fillRect(painter, r, c1, c2, 0, 0);
        if (copy != fill)
            delete copy;
    } else {
        if (series->isShadow()) {
            const ChartSeriesPrivate *d = series->seriesPrivate();
            const QColor shadow = c2.lightnessF() < 0.3 ? d->shadowDarkColor : d->shadowLightColor;
            ChartPainter::painter()->setShadow(
                    true, shadow, series->shadowTransparency(), series->shadowAngle(), d->shadowDistance);
            fill->fillRect(painter, r, c1, c2, 0, 0);
            // The painter is shared, so shadow mode has to end here, or later drawing would get it
            // too. The bar is then filled once more without it, on top of its shadow.
            ChartPainter::painter()->setShadowMode(false, QPointF(2, 2));
        }
        fill->fillRect(painter, r, c1, c2, 0, 0);
    }
    // Taken from baseColor() and not from c1, so the border keeps its own alpha whatever the
    // transparency of the fill.
    const QColor borderColor
            = series->border()->color().isValid() ? series->border()->color() : baseColor().darker(200);
    series->border()->drawRounded(painter, r, borderColor, 0, 0);
}

bool ChartBarSeriesPointItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_point)
        return false;
    const QRectF r = barRect();
    // contains() copes with the negative sides of stacked bars. A bar without height or width
    // contains no point and cannot be hit.
    if (!finiteRect(r) || !r.contains(QPointF(point)))
        return false;
    return reportDataPointHit(m_point, info);
}

void ChartBarSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartBarSeriesItem *item = barItem();
    ChartBarSeries2D *series = item ? item->barSeries() : nullptr;
    drawBarLegend(painter, rect, series ? series->fillHelper() : nullptr, baseColor(), secondColor());
}

bool ChartBarSeriesLabelItem::centred() const
{
    auto *label = qobject_cast<ChartBarSeriesLabel *>(m_label);
    return label && label->position() == ChartBarSeriesLabel::ChartBarLabelCenter;
}

// Points away from the bar's base. A value of -3 on a reversed axis ends above the base, so the
// angle is 90, or 0 in a rotated view. anchorPoint compares for exactly these four numbers.
double ChartBarSeriesLabelItem::labelAngle() const
{
    if (centred())
        return 0;
    Chart2DViewSeriesItem *item = series2DItem();
    bool up = m_pointItem && m_pointItem->value() >= 0;
    if (item && item->axisItemY() && item->axisItemY()->axis()->isReversed())
        up = !up;
    const bool rotated = item && item->view2D() && item->view2D()->isRotated();
    if (!rotated)
        return up ? 90 : 270;
    return up ? 0 : 180;
}

QPointF ChartBarSeriesLabelItem::anchorPoint() const
{
    auto *pointItem = qobject_cast<ChartBarSeriesPointItem *>(m_pointItem);
    if (!pointItem)
        return QPointF(0, 0);
    // The label is tied to the middle of the edge its angle points to: 0 to the right, 180 to the
    // left, 90 to the upper and 270 to the lower edge of a normalised rectangle.
    const QRectF r = pointItem->barRect();
    if (centred())
        return r.center();
    const double a = labelAngle();
    if (a == 0)
        return QPointF(r.x() + r.width(), r.y() + r.height() / 2);
    if (a == 180)
        return QPointF(r.x(), r.y() + r.height() / 2);
    if (a == 90)
        return QPointF(r.x() + r.width() / 2, r.y());
    if (a == 270)
        return QPointF(r.x() + r.width() / 2, r.y() + r.height());
    return r.center();
}

// paint makes the same choice by centred(), and the two have to agree, since each painting routine
// relies on its own layout.
void ChartBarSeriesLabelItem::layout()
{
    if (centred())
        layoutCentred();
    else
        Chart2DViewSeriesLabelItem::layout();
}

void ChartBarSeriesLabelItem::paint(QPainter *painter)
{
    if (centred())
        paintCentred(painter);
    else
        Chart2DViewSeriesLabelItem::paint(painter);
}

void ChartBarModelControllerPrivate::resetPoints()
{
    auto *s = qobject_cast<ChartSeries2D *>(series.data());
    // Without a model the points are left as they are rather than cleared.
    if (!model || !s)
        return;
    s->data()->clear();
    for (int i = 0;; ++i) {
        const QModelIndex xi = indexX(i);
        const QModelIndex yi = indexY(i);
        // The first row without two usable cells ends the reading; rows after it are not looked
        // at.
        if (!isUsable(xi) || !isUsable(yi))
            break;
        // The indexY cell gives the text of the argument and the indexX cell the height of the
        // bar. updatePoints has to assign them the same way. Text that is no number becomes a
        // height of 0.
        const QString text = model->data(yi, Qt::DisplayRole).toString();
        const double value = model->data(xi, Qt::DisplayRole).toDouble();
        s->data()->addAxisPointY(value, text);
    }
    s->internalUpdate(ChartObject::UpdateView);
}

void ChartBarModelControllerPrivate::updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    auto *s = qobject_cast<ChartSeries2D *>(series.data());
    if (!s)
        return;
    const bool counted = visitChangedPointCells(topLeft, bottomRight,
            [this, s](int position, const QModelIndex &cell, bool holdsX, bool holdsY) {
                ChartDataPoint *point = s->at(position);
                if (!point)
                    return false;
                // Two separate tests, not an either-or, so that a cell reported as holding both
                // sets both.
                if (holdsX)
                    point->setValueY(model->data(cell, Qt::DisplayRole).toReal());
                if (holdsY)
                    point->setAxisLabelX(model->data(cell, Qt::DisplayRole).toString());
                return true;
            });
    // One view update for the whole changed range, instead of one per point.
    if (counted)
        s->internalUpdate(ChartObject::UpdateView);
}

VORLIN_END_NAMESPACE
