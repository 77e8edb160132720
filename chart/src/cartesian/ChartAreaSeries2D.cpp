#include "ChartAreaSeries2D.h"
#include "ChartAreaSeries2D_p.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartMarker.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartThinStroke_p.h"
#include "painter/ChartWideBorder_p.h"
#include "painter/ChartWideLine_p.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>

VORLIN_BEGIN_NAMESPACE

ChartSeriesItem *ChartAreaSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    ChartSeries *series = vln_q_ptr;
    if (qobject_cast<ChartSplineAreaSeries2D *>(series))
        return new ChartSplineAreaSeriesItem(table, viewItem);
    if (qobject_cast<ChartStackedSplineAreaSeries2D *>(series))
        return new ChartStackedSplineAreaSeriesItem(table, viewItem);
    if (qobject_cast<ChartStackedAreaSeries2D *>(series))
        return new ChartStackedAreaSeriesItem(table, viewItem);
    return new ChartAreaSeriesItem(table, viewItem);
}

ChartAreaSeries2D::ChartAreaSeries2D() : ChartPointSeries(*new ChartAreaSeries2DPrivate, nullptr)
{
    init();
}

ChartAreaSeries2D::ChartAreaSeries2D(ChartAreaSeries2DPrivate &d, QObject *parent) : ChartPointSeries(d, parent)
{
    init();
}

static ChartAreaSeries2DPrivate *areaPrivate(const ChartAreaSeries2D *series)
{
    return static_cast<ChartAreaSeries2DPrivate *>(series->seriesPrivate());
}

void ChartAreaSeries2D::init()
{
    ChartAreaSeries2DPrivate *d = areaPrivate(this);
    d->border = new ChartBorder(this);
    d->fill = new ChartFillDrawHelper(this);
    d->fill->setFillStyle(Qt::LinearGradientPattern);
}

ChartAreaSeries2D::~ChartAreaSeries2D() = default;

int ChartAreaSeries2D::thickness() const
{
    return areaPrivate(this)->border->thickness();
}

void ChartAreaSeries2D::setThickness(int thickness)
{
    areaPrivate(this)->border->setThickness(thickness);
}

int ChartAreaSeries2D::transparency() const
{
    return areaPrivate(this)->transparency;
}

void ChartAreaSeries2D::setTransparency(int transparency)
{
    areaPrivate(this)->transparency = qBound(0, transparency, 255);
    internalUpdate(ChartObject::UpdateView);
}

ChartFillDrawHelper *ChartAreaSeries2D::fillHelper() const
{
    return areaPrivate(this)->fill;
}

ChartBorder *ChartAreaSeries2D::border() const
{
    return areaPrivate(this)->border;
}

ChartSplineAreaSeries2D::ChartSplineAreaSeries2D() : ChartAreaSeries2D(*new ChartAreaSeries2DPrivate, nullptr) { }

ChartStackedAreaSeries2D::ChartStackedAreaSeries2D()
    : ChartAreaSeries2D(*new ChartStackedAreaSeries2DPrivate, nullptr)
{ }

ChartStackedAreaSeries2D::ChartStackedAreaSeries2D(ChartStackedAreaSeries2DPrivate &d, QObject *parent)
    : ChartAreaSeries2D(d, parent)
{ }

static ChartStackedAreaSeries2DPrivate *stackedPrivate(const ChartStackedAreaSeries2D *series)
{
    return static_cast<ChartStackedAreaSeries2DPrivate *>(series->seriesPrivate());
}

double ChartStackedAreaSeries2D::stackHeight() const
{
    return stackedPrivate(this)->stackHeight;
}

void ChartStackedAreaSeries2D::setStackHeight(double height)
{
    stackedPrivate(this)->stackHeight = height;
    internalUpdate(ChartObject::UpdateView);
}

ChartStackedSplineAreaSeries2D::ChartStackedSplineAreaSeries2D()
    : ChartStackedAreaSeries2D(*new ChartStackedAreaSeries2DPrivate, nullptr)
{ }

ChartAreaSeriesItem::ChartAreaSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : ChartLineSeriesItem(table, viewItem)
{ }

ChartAreaSeries2D *ChartAreaSeriesItem::areaSeries() const
{
    return qobject_cast<ChartAreaSeries2D *>(series());
}

QColor ChartAreaSeriesItem::fillColor1() const
{
    QColor c = baseColor();
    c.setAlpha(areaSeries() ? areaSeries()->transparency() : 255);
    return c;
}

QColor ChartAreaSeriesItem::fillColor2() const
{
    QColor c = secondColor();
    c.setAlpha(areaSeries() ? areaSeries()->transparency() : 255);
    return c;
}

QColor ChartAreaSeriesItem::outlineColor() const
{
    ChartAreaSeries2D *s = areaSeries();
    if (s && s->border()->color().isValid())
        return s->border()->color();
    return baseColor().darker(200);
}

ChartSeriesPointItem *ChartAreaSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartPointSeriesPointItem(point, parent);
}

static bool s_columnWalk = true;

// Outline keys handed out so far, one a kept run: never 0, never the same twice.
static std::atomic<quint64> s_outlinesMade {0};

// The first of `count` new outline keys. The fill and border take keys from other series kinds too (the polar
// ones count theirs from 1): the top bit keeps these apart.
static quint64 newOutlineKeys(qsizetype count)
{
    return (s_outlinesMade.fetch_add(quint64(count) + 1) + 1) | quint64(1) << 63;
}

quint64 ChartAreaSeries2DPrivate::nextRunsSerial()
{
    static std::atomic<quint64> last {0};
    return ++last;
}

std::vector<quint64> ChartAreaSeriesItem::runsKey(const Chart2DPixelMaps &maps, double base, int first, int last) const
{
    ChartAreaSeries2D *s = areaSeries();
    const ChartTableSummary *summary = tableSummary();
    // Values the item plots of its own are not told apart by the table's revision.
    if (!s || !summary || plotsOwnValues())
        return {};
    std::vector<quint64> key;
    key.reserve(24);
    key.push_back(areaPrivate(s)->runsSerial);
    key.push_back(summary->revision);
    key.push_back(quint64(quint32(summary->count)) << 1 | quint64(summary->sortedX));
    key.push_back(quint64(quint32(first)) << 32 | quint32(last));
    addMapKey(key, maps.x);
    addMapKey(key, maps.y);
    quint64 bits = 0;
    std::memcpy(&bits, &base, sizeof(bits));
    key.push_back(bits);
    const QRect plot = plotRect();
    key.push_back(quint64(quint32(plot.x())) << 32 | quint32(plot.y()));
    key.push_back(quint64(quint32(plot.width())) << 32 | quint32(plot.height()));
    key.push_back(quint64(maps.rotated) | quint64(isRotated()) << 1);
    key.push_back(quint64(quint32(fastPaths())));
    return key;
}

bool ChartAreaSeriesItem::columnWalkEnabled()
{
    return s_columnWalk;
}

void ChartAreaSeriesItem::setColumnWalkEnabled(bool on)
{
    s_columnWalk = on;
}

QList<ChartAreaSeriesItem::Run> ChartAreaSeriesItem::runs() const
{
    m_keptRuns.reset();
    if (!m_pointsItem || !m_axisItemY)
        return {};
    const double minimum = m_axisItemY->axis()->minValue();
    const double base = minimum > 0 ? minimum : 0;
    const Chart2DPixelMaps maps = pixelMaps();
    const int n = pointItemCount();
    const QRect plot = plotRect();
    const bool rotated = isRotated();
    const int across = rotated ? plot.height() : plot.width();
    if (!reducesColumns() || !(fastPaths() & ReduceColumns) || !orderedByArgument() || plot.isEmpty()
            || n <= 4 * qMax(1, across)) {
        // Every point, in runs between those that break the area. The base is one value: a run's base points
        // are all there or none, and the area closes down to the two at its ends.
        const double *xs = nullptr, *ys = nullptr;
        const bool straight = columnWalk(maps, &xs, &ys);
        QList<Run> result;
        Run run;
        QPointF baseStart;
        QPointF baseEnd;
        auto flush = [&] {
            if (run.top.size() > 1) {
                run.base = {baseStart, baseEnd};
                result.append(run);
            }
            run = Run();
        };
        // The pixel maps(argument, value) gives, from the argument's and the value's pixels.
        auto pixel = [&maps](double along, double across) {
            return maps.rotated ? QPointF(across, along) : QPointF(along, across);
        };
        const double baseRow = maps.y(base);
        for (int place = 0; place < n; ++place) {
            const double value = straight ? ys[place] : valueAt(place);
            const double argument = straight ? xs[place] : argumentAt(place);
            const double column = maps.x(argument);
            const QPointF top = std::isfinite(value) ? pixel(column, maps.y(value)) : QPointF(qQNaN(), qQNaN());
            const QPointF bottom = finitePoint(top) ? pixel(column, baseRow) : top;
            if (!finitePoint(bottom)) {
                flush();
                continue;
            }
            if (run.top.isEmpty()) {
                run.firstPlace = place;
                baseStart = bottom;
            }
            run.lastPlace = place;
            run.top.append(top);
            baseEnd = bottom;
        }
        flush();
        return result;
    }
    // The points in order of their argument: a pixel column's points follow each other. Only the ends of a run
    // take their base, the polygon closes down to it in straight lines.
    int first = 0, last = n - 1;
    visiblePoints(2, &first, &last);
    const double *xs = nullptr, *ys = nullptr;
    if (s_columnWalk && columnWalk(maps, &xs, &ys)) {
        // The same points over the same places on the same maps reduce to the runs worked out before.
        std::vector<quint64> key = runsKey(maps, base, first, last);
        ChartAreaSeries2DPrivate *d = key.empty() ? nullptr : areaPrivate(areaSeries());
        if (d && d->keptRuns && (d->keptRuns->key == key || keptEdited(*d->keptRuns, key, xs, ys, first, last, maps))) {
            m_keptRuns = d->keptRuns;
            return m_keptRuns->runs;
        }
        QList<Run> result = columnRuns(xs, ys, nullptr, first, last, maps, true);
        for (Run &run : result) {
            run.base = {maps(xs[run.firstPlace], base), maps(xs[run.lastPlace], base)};
            run.reduced = true;
        }
        if (d) {
            // A new keep: whoever still holds the old one keeps its lists as they were.
            auto kept = std::make_shared<ChartKeptAreaRuns>();
            kept->key = std::move(key);
            kept->runs = result;
            kept->outlines.reserve(result.size());
            for (const Run &run : result) {
                QList<QPointF> outline;
                outline.reserve(run.top.size() + 2);
                outline << run.base.first() << run.top << run.base.last();
                kept->outlines.append(std::move(outline));
            }
            kept->firstOutline = newOutlineKeys(result.size());
            d->keptRuns = kept;
            m_keptRuns = std::move(kept);
        }
        return result;
    }
    QList<Run> result;
    Run run;
    auto flush = [&] {
        if (run.top.size() > 1) {
            run.base = {maps(argumentAt(run.firstPlace), base), maps(argumentAt(run.lastPlace), base)};
            run.reduced = true;
            result.append(run);
        }
        run = Run();
    };
    auto along = [rotated](const QPointF &p) { return rotated ? p.y() : p.x(); };
    auto height = [rotated](const QPointF &p) { return rotated ? p.x() : p.y(); };
    double column = qQNaN();
    QPointF columnFirst, low, high, columnLast;
    int lowPlace = -1, highPlace = -1, count = 0;
    auto emitColumn = [&] {
        if (count == 0)
            return;
        run.top.append(columnFirst);
        if (count > 1) {
            const QPointF middle[2] = {lowPlace <= highPlace ? low : high, lowPlace <= highPlace ? high : low};
            for (const QPointF &p : middle) {
                if (p != run.top.last())
                    run.top.append(p);
            }
            if (columnLast != run.top.last())
                run.top.append(columnLast);
        }
        count = 0;
    };
    for (int place = first; place <= last; ++place) {
        const double value = valueAt(place);
        const QPointF top = std::isfinite(value) ? maps(argumentAt(place), value) : QPointF(qQNaN(), qQNaN());
        if (!finitePoint(top)) {
            emitColumn();
            flush();
            column = qQNaN();
            continue;
        }
        if (run.top.isEmpty() && count == 0)
            run.firstPlace = place;
        run.lastPlace = place;
        const double c = std::floor(along(top));
        if (count > 0 && c == column) {
            if (height(top) < height(low)) {
                low = top;
                lowPlace = place;
            }
            if (height(top) > height(high)) {
                high = top;
                highPlace = place;
            }
            columnLast = top;
            ++count;
            continue;
        }
        emitColumn();
        column = c;
        columnFirst = low = high = columnLast = top;
        lowPlace = highPlace = place;
        count = 1;
    }
    emitColumn();
    flush();
    return result;
}

bool editedInPlaceSince(const ChartTableSummary *summary, const std::vector<quint64> &kept,
        const std::vector<quint64> &key, const int **from, const int **to)
{
    constexpr size_t kMaxEdited = 64;
    if (!summary || kept.size() != key.size() || key.size() < 2)
        return false;
    for (size_t k = 0; k < key.size(); ++k) {
        if (k != 1 && kept[k] != key[k])
            return false;
    }
    return summary->editedSince(kept[1], from, to) && size_t(*to - *from) <= kMaxEdited;
}

int editedPlace(const ChartTableSummary &summary, const double *xs, int n, int index)
{
    if (summary.sortedX)
        return index;
    if (!summary.hasOrder || summary.order.size() != size_t(summary.count))
        return -1;
    const double x = summary.xs.at(index);
    const double *lo = std::lower_bound(xs, xs + n, x);
    const double *hi = std::upper_bound(lo, xs + n, x);
    for (const double *at = lo; at < hi; ++at) {
        if (summary.order[size_t(at - xs)] == index)
            return int(at - xs);
    }
    return -1;
}

bool ChartAreaSeriesItem::keptEdited(ChartKeptAreaRuns &kept, const std::vector<quint64> &key, const double *xs,
        const double *ys, int first, int last, const Chart2DPixelMaps &maps) const
{
    const ChartTableSummary *summary = tableSummary();
    const int *from = nullptr, *to = nullptr;
    if (kept.runs.size() != kept.outlines.size() || !editedInPlaceSince(summary, kept.key, key, &from, &to))
        return false;
    auto along = [&maps](const QPointF &p) { return maps.rotated ? p.y() : p.x(); };
    // All worked out before any is moved: a value that became finite or stopped being so breaks or joins runs.
    struct Moved
    {
        qsizetype run, topFrom, topTo; // the points [from, to) of the run's upper edge
        QList<QPointF> top;
    };
    std::vector<Moved> moved;
    moved.reserve(size_t(to - from));
    for (const int *e = from; e < to; ++e) {
        if (*e < 0 || *e >= summary->xs.size())
            return false;
        const double x = summary->xs.at(*e);
        // The point's own place: places of one argument may lie in runs a NaN between them breaks. Outside the
        // places walked, it changes none.
        const int place = editedPlace(*summary, xs, summary->count, *e);
        if (place < 0)
            return false;
        if (place < first || place > last)
            continue;
        const auto it = std::upper_bound(
                kept.runs.cbegin(), kept.runs.cend(), place, [](int p, const Run &run) { return p < run.firstPlace; });
        if (it == kept.runs.cbegin() || place > (it - 1)->lastPlace)
            return false;
        const Run &run = *(it - 1);
        const double c = maps.x(x);
        if (!std::isfinite(c))
            return false;
        // The column's places within the run, walked again as the walk of the whole run walks them.
        const int start = columnStart(xs, place, run.firstPlace, c, maps.x);
        const int end = columnEnd(xs, place, run.lastPlace, c, maps.x);
        Moved m {it - 1 - kept.runs.cbegin(), 0, 0, {}};
        if (end - start == 1) {
            const QPointF top = std::isfinite(ys[place]) ? maps(xs[place], ys[place]) : QPointF(qQNaN(), qQNaN());
            if (!finitePoint(top))
                return false;
            m.top = {top};
        } else {
            const QList<Run> column = columnRuns(xs, ys, nullptr, start, end - 1, maps, true);
            if (column.size() != 1 || column.first().firstPlace != start || column.first().lastPlace != end - 1)
                return false;
            m.top = column.first().top;
        }
        // The column's points in the edge, found by where they stand along the axis (all at the column's).
        const QList<QPointF> &edge = run.top;
        const bool down = edge.size() > 1 && along(edge.last()) < along(edge.first());
        m.topFrom = std::lower_bound(edge.cbegin(), edge.cend(), c, [&](const QPointF &p, double v) {
            return down ? along(p) > v : along(p) < v;
        }) - edge.cbegin();
        m.topTo = std::upper_bound(edge.cbegin() + m.topFrom, edge.cend(), c, [&](double v, const QPointF &p) {
            return down ? along(p) < v : along(p) > v;
        }) - edge.cbegin();
        if (m.topFrom >= m.topTo)
            return false;
        moved.push_back(std::move(m));
    }
    // Every column walked again keeps the points it had, bit for bit (most edits in a crowded column move none of
    // its first, lowest, highest and last): the lists and their keys stand, and the fill and the border take what
    // they kept as it is.
    const bool same = std::all_of(moved.cbegin(), moved.cend(), [&](const Moved &m) {
        const QList<QPointF> &top = kept.runs.at(m.run).top;
        if (m.topTo - m.topFrom != m.top.size())
            return false;
        for (qsizetype k = 0; k < m.top.size(); ++k) {
            const QPointF &a = top.at(m.topFrom + k), &b = m.top.at(k);
            if (a.x() != b.x() || a.y() != b.y())
                return false;
        }
        return true;
    });
    if (same) {
        kept.key = key;
        return true;
    }
    // Spans found in the edges as they stand: the later ones moved first, each column once. Moved in place where
    // a column keeps as many points, so the border finds its points where they were and lays only what moved.
    std::sort(moved.begin(), moved.end(),
            [](const Moved &a, const Moved &b) { return a.run != b.run ? a.run > b.run : a.topFrom > b.topFrom; });
    for (size_t k = 0; k < moved.size(); ++k) {
        const Moved &m = moved[k];
        if (k > 0 && moved[k - 1].run == m.run && moved[k - 1].topFrom == m.topFrom)
            continue;
        QList<QPointF> &top = kept.runs[m.run].top;
        QList<QPointF> &outline = kept.outlines[m.run];
        if (m.topTo - m.topFrom == m.top.size()) {
            std::copy(m.top.cbegin(), m.top.cend(), top.begin() + m.topFrom);
            std::copy(m.top.cbegin(), m.top.cend(), outline.begin() + m.topFrom + 1);
            continue;
        }
        for (QList<QPointF> *list : {&top, &outline}) {
            const qsizetype shift = list == &top ? 0 : 1;
            QList<QPointF> joined;
            joined.reserve(list->size() - (m.topTo - m.topFrom) + m.top.size());
            joined.append(QList<QPointF>(list->cbegin(), list->cbegin() + m.topFrom + shift));
            joined.append(m.top);
            joined.append(QList<QPointF>(list->cbegin() + m.topTo + shift, list->cend()));
            *list = std::move(joined);
        }
    }
    kept.key = key;
    // Other points under new keys: nothing drawn from the old ones is taken as it stands.
    kept.firstOutline = newOutlineKeys(kept.runs.size());
    return true;
}

namespace {
// One edge's pixel column as a walk over every point keeps it: its first point, the first on its lowest and on its
// highest pixel across, and its last, with their places in the column.
struct EdgeColumn
{
    QPointF kept[4];
    int at[4] = {0, 0, 0, 0};
    int count = 0;

    void start(const QPointF &p)
    {
        for (int k = 0; k < 4; ++k) {
            kept[k] = p;
            at[k] = 0;
        }
        count = 1;
    }
    void add(const QPointF &p, bool rotated)
    {
        const double across = rotated ? p.x() : p.y();
        if (across < (rotated ? kept[1].x() : kept[1].y())) {
            kept[1] = p;
            at[1] = count;
        }
        if (across > (rotated ? kept[2].x() : kept[2].y())) {
            kept[2] = p;
            at[2] = count;
        }
        kept[3] = p;
        at[3] = count;
        ++count;
    }
    void hand(QList<QPointF> &out, bool samePoints)
    {
        if (count == 0)
            return;
        const bool lowFirst = at[1] <= at[2];
        const QPointF points[4] = {kept[0], lowFirst ? kept[1] : kept[2], lowFirst ? kept[2] : kept[1], kept[3]};
        const int order[4] = {0, qMin(at[1], at[2]), qMax(at[1], at[2]), at[3]};
        out.append(points[0]);
        for (int k = 1; k < 4 && count > 1; ++k) {
            if (samePoints ? points[k] != out.last() : order[k] > order[k - 1])
                out.append(points[k]);
        }
        count = 0;
    }
};
} // namespace

QList<ChartAreaSeriesItem::Run> ChartAreaSeriesItem::columnRuns(const double *xs, const double *tops,
        const double *bases, int first, int last, const Chart2DPixelMaps &maps, bool samePoints) const
{
    const bool rotated = maps.rotated;
    auto pixel = [rotated](double c, double across) { return rotated ? QPointF(across, c) : QPointF(c, across); };
    // The values of one pixel lie within a pixel's worth of each other.
    const QRect b = maps.y.bounds;
    const double length = maps.y.vertical ? b.bottom() - b.top() + 1 : b.right() - b.left() + 1;
    double near = std::fabs(maps.y.span / maps.y.scale / length) * 1.5;
    if (!std::isfinite(near) || !(near > 0))
        near = std::numeric_limits<double>::infinity();
    QList<Run> result;
    Run run;
    EdgeColumn top, base;
    double column = qQNaN();
    auto endColumn = [&] {
        top.hand(run.top, samePoints);
        base.hand(run.base, samePoints);
    };
    auto flush = [&] {
        endColumn();
        if ((samePoints ? run.top.size() : run.points) > 1)
            result.append(run);
        run = Run();
        column = qQNaN();
    };
    auto feed = [&](int i) {
        const QPointF t = std::isfinite(tops[i]) ? maps(xs[i], tops[i]) : QPointF(qQNaN(), qQNaN());
        const QPointF u = !bases ? QPointF() : std::isfinite(bases[i]) ? maps(xs[i], bases[i]) : QPointF(qQNaN(), qQNaN());
        if (!finitePoint(t) || !finitePoint(u)) {
            flush();
            return;
        }
        if (run.points == 0)
            run.firstPlace = i;
        run.lastPlace = i;
        ++run.points;
        const double c = rotated ? t.y() : t.x();
        if (top.count > 0 && c == column) {
            top.add(t, rotated);
            if (bases)
                base.add(u, rotated);
            return;
        }
        endColumn();
        column = c;
        top.start(t);
        if (bases)
            base.start(u);
    };
    // A column of finite values taken whole: its extremes (lo, hi) found on the values, only the kept points
    // mapped.
    auto take = [&](EdgeColumn &edge, const double *vs, int i, int end, double c, double lo, double hi) {
        const double rowLo = maps.y(lo), rowHi = maps.y(hi);
        const double low = qMin(rowLo, rowHi), high = qMax(rowLo, rowHi);
        const double lowValue = rowLo <= rowHi ? lo : hi, highValue = rowLo <= rowHi ? hi : lo;
        int atLow = -1, atHigh = -1;
        for (int k = i; k < end && (atLow < 0 || atHigh < 0); ++k) {
            const double v = vs[k];
            if (atLow < 0 && std::fabs(v - lowValue) <= near && maps.y(v) == low)
                atLow = k;
            if (atHigh < 0 && std::fabs(v - highValue) <= near && maps.y(v) == high)
                atHigh = k;
        }
        edge.kept[0] = pixel(c, maps.y(vs[i]));
        edge.kept[1] = pixel(c, low);
        edge.kept[2] = pixel(c, high);
        edge.kept[3] = pixel(c, maps.y(vs[end - 1]));
        edge.at[0] = 0;
        edge.at[1] = atLow - i;
        edge.at[2] = atHigh - i;
        edge.at[3] = end - 1 - i;
        edge.count = end - i;
    };
    // Whether a column's values are all finite and map to pixels, with their extremes.
    auto usable = [&](const double *vs, int i, int end, double *low, double *high) {
        double lo = vs[i], hi = vs[i];
        for (int k = i; k < end; ++k) {
            if (!std::isfinite(vs[k]))
                return false;
            lo = qMin(lo, vs[k]);
            hi = qMax(hi, vs[k]);
        }
        *low = lo;
        *high = hi;
        // Values whose pixels overflow break the run as the point by point walk has it.
        return std::isfinite(maps.y(lo)) && std::isfinite(maps.y(hi));
    };
    int i = first;
    while (i <= last) {
        const double c = maps.x(xs[i]);
        const int end = std::isfinite(c) ? columnEnd(xs, i, last, c, maps.x) : i + 1;
        double topLo = 0, topHi = 0, baseLo = 0, baseHi = 0;
        if (end - i == 1 || !usable(tops, i, end, &topLo, &topHi)
                || (bases && !usable(bases, i, end, &baseLo, &baseHi))) {
            for (int k = i; k < end; ++k)
                feed(k);
            i = end;
            continue;
        }
        endColumn();
        if (run.points == 0)
            run.firstPlace = i;
        run.lastPlace = end - 1;
        run.points += end - i;
        column = c;
        take(top, tops, i, end, c, topLo, topHi);
        if (bases)
            take(base, bases, i, end, c, baseLo, baseHi);
        i = end;
    }
    flush();
    return result;
}

// A reduced edge still goes up and down in every column it crosses, however few its points: the painter's own
// fill slows down badly on so many crossings per row, the coverage fill gives its picture in one pass.
static void fillRun(QPainter *painter, ChartFillDrawHelper *fill, const QList<QPointF> &polygon, bool reduced,
        const QColor &color1, const QColor &color2)
{
    const int points = vln_chartCoverageFillPoints();
    if (reduced)
        vln_setChartCoverageFillPoints(0);
    fill->fillPolygon(painter, polygon, color1, color2);
    vln_setChartCoverageFillPoints(points);
}

// More than two points to each pixel the edge spans either way: it folds back over itself in every column.
static bool foldsBack(const QList<QPointF> &edge)
{
    if (edge.size() < 3)
        return false;
    double left = edge.first().x(), right = left, top = edge.first().y(), bottom = top;
    for (const QPointF &p : edge) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    }
    return edge.size() > 2 * (qMax(right - left, bottom - top) + 1);
}

// Scaled up, as on a screen of ratio 2, the border's pen is wider than a device pixel, which the thin writer does
// not take: the painter walks an edge crossing itself in every column again for each band of rows, while the
// wide writer lays the same band in one pass. Unscaled, or where the edge does not crowd its columns, the
// painter's picture is kept as it is.
static bool wideEdge(QPainter *painter, const QList<QPointF> &edge)
{
    const QTransform t = painter->deviceTransform();
    return t.type() == QTransform::TxScale && t.m11() == t.m22() && t.m11() > 1 && foldsBack(edge);
}

static void strokeEdge(QPainter *painter, const QList<QPointF> &edge, const QColor &color, int thickness)
{
    if (wideEdge(painter, edge)) {
        const QPen saved = painter->pen();
        painter->setPen(ChartPainter::polylinePen(color, thickness));
        const bool drawn = vln_chartWidePolyline(painter, edge.constData(), int(edge.size()));
        painter->setPen(saved);
        if (drawn)
            return;
    }
    ChartPainter::painter()->drawPolyline(painter, edge, color, thickness);
}

void ChartAreaSeriesItem::paintArea(QPainter *painter, const Run &run)
{
    QList<QPointF> polygon;
    polygon << run.base.first() << run.top << run.base.last();
    paintOutline(painter, run, polygon, 0);
}

void ChartAreaSeriesItem::paintOutline(QPainter *painter, const Run &run, const QList<QPointF> &polygon, quint64 key)
{
    ChartAreaSeries2D *s = areaSeries();
    // The wide border over the fill is worked out first where the fill takes it: the pixels it makes its own
    // colour, most of a crowded plot, are not filled.
    ChartFillBorder border;
    const bool under = (fastPaths() & FillUnderBorder) && s->border()->isVisible() && wideEdge(painter, run.top);
    if (under) {
        border.points = run.top.constData();
        border.count = int(run.top.size());
        border.pen = ChartPainter::polylinePen(outlineColor(), s->border()->thickness());
        border.wide = true;
        // A shadow's fill is given moved copies of the points, which no key can vouch for.
        border.outlineKey = ChartPainter::painter()->isShadowMode() ? 0 : key;
        vln_chartSetFillBorder(&border);
    }
    fillRun(painter, s->fillHelper(), polygon, run.reduced, fillColor1(), fillColor2());
    if (under)
        vln_chartSetFillBorder(nullptr);
    if (s->border()->isVisible() && !border.drawn)
        strokeEdge(painter, run.top, outlineColor(), s->border()->thickness());
}

void ChartAreaSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    if (areaSeries()) {
        const QList<Run> all = runs();
        // Runs kept from an earlier paint come with their outlines, which the fill may know.
        const std::shared_ptr<ChartKeptAreaRuns> kept = std::move(m_keptRuns);
        m_keptRuns.reset();
        const bool known = kept && kept->outlines.size() == all.size();
        for (qsizetype k = 0; k < all.size(); ++k) {
            if (known)
                paintOutline(painter, all.at(k), kept->outlines.at(k), kept->firstOutline + quint64(k));
            else
                paintArea(painter, all.at(k));
        }
    }
    // The markers over the area, in the order of the places.
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartAreaSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartAreaSeries2D *s = areaSeries();
    if (!s)
        return;
    const int m = (rect.left() + 1 + rect.right() - 1) / 2;
    const QPointF q0(rect.left() + 1, rect.bottom()), q1(m - 5, rect.top() + 8), q2(m + 4, rect.top() + 3),
            q3(rect.right() - 1, rect.bottom());
    s->fillHelper()->fillPolygon(painter, {q0, q1, q2, q3}, fillColor1(), fillColor2());
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    chartPainter->drawLine(painter, q0, q1, outlineColor(), 1.0);
    chartPainter->drawLine(painter, q1, q2, outlineColor(), 1.0);
    chartPainter->drawLine(painter, q2, q3, outlineColor(), 1.0);
    chartPainter->endAntialiasing(painter);
    if (ChartMarker *marker = s->marker()) {
        marker->paint(painter, q1, 6, baseColor(), secondColor(), baseColor().darker(200));
        marker->paint(painter, q2, 6, baseColor(), secondColor(), baseColor().darker(200));
    }
}

int ChartAreaSeriesItem::crowdedScale(QPainter *painter, const Run &run) const
{
    // More than two points to each device pixel column the run spans, on whole pixels of a raster device (or a
    // whole scale of them): the scale, else 0.
    if (!(fastPaths() & CrowdedSplines) || !ChartCrowdedCurve::enabled() || run.top.size() < 3)
        return 0;
    const int scale = ChartCrowdedCurve::wholeScale(painter);
    if (scale == 0)
        return 0;
    const bool rotated = isRotated();
    const double along = rotated ? run.top.last().y() - run.top.first().y() : run.top.last().x() - run.top.first().x();
    return run.top.size() > 2 * (std::fabs(along) * scale + 1) ? scale : 0;
}

void ChartAreaSeriesItem::fillCrowded(QPainter *painter, const QList<QPointF> &polygon, quint64 key)
{
    fillCrowded(painter, polygon, key, 0, 0, 0);
}

void ChartAreaSeriesItem::fillCrowded(
        QPainter *painter, const QList<QPointF> &polygon, quint64 key, quint64 from, double left, double right)
{
    // A crowded curve folds up and down in every column it crosses: the painter's own fill slows down badly on
    // so many crossings per row, the coverage fill gives its picture in one pass.
    const QBrush brush(fillColor1(), Qt::SolidPattern);
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // No border goes under it: the key alone lets the fill draw its picture of the same outline again. A
    // shadow's fill is given moved copies of the points, which no key can vouch for.
    ChartFillBorder held;
    held.outlineKey = ChartPainter::painter()->isShadowMode() ? 0 : key;
    held.keepsColumns = true;
    held.columnsFrom = from;
    held.changedLeft = left;
    held.changedRight = right;
    if (held.outlineKey)
        vln_chartSetFillBorder(&held);
    const bool filled = vln_chartFillCoverage(
            painter, polygon.constData(), int(polygon.size()), Qt::OddEvenFill, brush, ChartCoverageTake::Always);
    if (held.outlineKey)
        vln_chartSetFillBorder(nullptr);
    painter->setPen(savedPen);
    painter->setBrush(savedBrush);
    if (!filled)
        ChartPainter::painter()->fillPolygon(painter, polygon, fillColor1());
}

void ChartAreaSeriesItem::strokeCrowded(QPainter *painter, const QList<QPointF> &edge)
{
    // Piece by piece, as the line draws: the painter strokes a lone straight piece far faster than a polyline
    // that crosses itself in every column.
    ChartAreaSeries2D *s = areaSeries();
    const QPen saved = painter->pen();
    painter->setPen(ChartPainter::polylinePen(outlineColor(), s->border()->thickness()));
    // A thin pen's pieces straight into the image, pixel for pixel the painter's without its call per pixel.
    vln_chartStrokeSeparatePieces(painter, edge.constData(), int(edge.size()));
    painter->setPen(saved);
}

void ChartSplineAreaSeriesItem::paintArea(QPainter *painter, const Run &run)
{
    ChartAreaSeries2D *s = areaSeries();
    if (const int scale = crowdedScale(painter, run)) {
        // The curve of a crowded run as the spline series follows it: within a pixel and a sixteenth of it.
        ChartCrowdedCurve curve(isRotated(), scale);
        QList<QPointF> top, edge;
        if (curve.follow(run.top, false, &top) && (!s->border()->isVisible() || curve.follow(run.top, true, &edge))) {
            QList<QPointF> polygon;
            polygon.reserve(top.size() + 2);
            polygon << run.base.first() << top << run.base.last();
            fillCrowded(painter, polygon);
            if (s->border()->isVisible())
                strokeCrowded(painter, edge);
            return;
        }
    }
    QList<QPointF> polygon;
    polygon << run.base.first() << run.top << run.base.last();
    // Fewer than three points make no curve: the area is the plain polygon, not a part of it.
    if (run.top.size() < 3)
        ChartPainter::painter()->fillPolygon(painter, polygon, fillColor1());
    else
        s->fillHelper()->fillSplineArea(painter, polygon, fillColor1(), 0);
    paintSplineOutline(painter, run);
}

void ChartSplineAreaSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    if (areaSeries() && !paintWalked(painter)) {
        for (const Run &run : runs())
            paintArea(painter, run);
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

namespace {
// The spline area's walk over the table, as the spline series walks it: each run's upper edge followed as its
// points are read, for the fill and, half a pixel moved, for the border, until the border's curve stands as the
// fill's and takes the fill's pieces from there. A run that turns out not to crowd its columns, or whose curve
// bends too much, keeps its points to be drawn as any run.
class SplineAreaWalk
{
public:
    using Band = ChartKeptSplineArea::Band;
    using Mark = ChartCrowdedCurve::Mark;
    // Marks stand where the walk's top meets these steps from a run's start; a walk taken up again meets the same.
    static constexpr int kMarkEvery = 1024;

    SplineAreaWalk(ChartColumnRows &table, int n, bool rotated, int scale, bool border, double baseRow)
        : m_table(table), m_n(n), m_rotated(rotated), m_scale(scale), m_border(border), m_baseRow(baseRow),
          m_fill(rotated, scale), m_edge(rotated, scale)
    { }

    // Every run from the first place on, into `bands`.
    void walkAll(std::vector<Band> *bands)
    {
        m_bands = bands;
        m_old = nullptr;
        walk(0);
    }

    // Band `band` walked again where its places from..to changed since: from its last mark before them (or its
    // start), joined to what it left at the first mark after them where the fill's curve holds the same.
    void walkAgain(Band *band, int from, int to)
    {
        const Band old = std::move(*band);
        *band = Band();
        std::vector<Band> one;
        m_bands = &one;
        m_old = &old;
        m_oldNext = 0;
        m_settled = to + 2;
        // The piece at i reads places i - 1 .. i + 2: a walk up to i read none past i + 1.
        size_t r = old.marks.size();
        while (r > 0 && old.marks[r - 1].at > from - 2)
            --r;
        if (r == 0) {
            walk(old.firstPlace);
        } else {
            const Mark &m = old.marks[r - 1];
            m_band = Band();
            m_band.firstPlace = old.firstPlace;
            m_band.joined = old.joined;
            m_band.edgeBefore = old.edgeBefore;
            m_band.polygon = QList<QPointF>(old.polygon.cbegin(), old.polygon.cbegin() + m.outSize);
            m_band.outline = QList<QPointF>(old.outline.cbegin(), old.outline.cbegin() + old.edgeBefore);
            m_band.marks.assign(old.marks.cbegin(), old.marks.cbegin() + qsizetype(r - 1));
            m_firstPoint = m_table.at(old.firstPlace);
            m_apart = false;
            m_declined = false;
            m_fill.takeUp(&m_band.polygon, m);
            m_oldNext = r;
            walk(int(m.at), true);
        }
        if (one.size() == 1)
            *band = std::move(one.front());
        band->outlineKey = newOutlineKeys(1);
        band->changedFrom = 0;
        // The polygon's points that changed, and the edges to and from them, then and now.
        const QList<QPointF> &was = old.polygon, &now = band->polygon;
        auto same = [](const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); };
        qsizetype head = 0, tail = 0;
        while (head < was.size() && head < now.size() && same(was.at(head), now.at(head)))
            ++head;
        while (tail < was.size() - head && tail < now.size() - head
                && same(was.at(was.size() - 1 - tail), now.at(now.size() - 1 - tail)))
            ++tail;
        if (band->crowded && old.crowded && head == was.size() && was.size() == now.size()) {
            // Followed to the very same points (the edits stayed inside what their columns held): the list and
            // key it had, whose fill's picture stands.
            band->polygon = old.polygon;
            band->outlineKey = old.outlineKey;
        } else if (band->crowded && old.crowded && old.outlineKey != 0 && head > 0 && tail > 0) {
            double left = qInf(), right = -qInf();
            for (const QList<QPointF> *list : {&was, &now}) {
                for (qsizetype k = head - 1; k <= list->size() - tail; ++k) {
                    left = qMin(left, list->at(k).x());
                    right = qMax(right, list->at(k).x());
                }
            }
            band->changedFrom = old.outlineKey;
            band->changedLeft = left;
            band->changedRight = right;
        }
    }

private:
    double along(const QPointF &p) const { return m_rotated ? p.y() : p.x(); }
    double across(const QPointF &p) const { return m_rotated ? p.x() : p.y(); }
    QPointF onBase(const QPointF &p) const { return m_rotated ? QPointF(m_baseRow, p.y()) : QPointF(p.x(), m_baseRow); }

    // One piece, from p to next, to a curve, as the spline series hands it on.
    bool piece(ChartCrowdedCurve &curve, const QPointF &before, const QPointF &p, const QPointF &next,
            const QPointF &after)
    {
        const double a = along(p);
        if (along(before) == a && along(next) == a && along(after) == a
                && curve.withinColumn(a, across(p) + (across(next) - across(before)) / 6.0,
                        across(next) - (across(after) - across(p)) / 6.0, next))
            return true;
        return curve.cubicTo(p + (next - before) / 6.0, next - (after - p) / 6.0, next);
    }

    void join()
    {
        if (m_apart && m_fill.standsAs(m_edge)) {
            m_apart = false;
            m_band.joined = m_band.polygon.size();
            m_band.edgeBefore = m_band.outline.size();
        }
    }

    // The border's pieces: its own, then the fill's from where it joined, but the base's end.
    void closeOutline()
    {
        if (!m_border || m_band.joined < 0)
            return;
        m_band.outline.resize(m_band.edgeBefore);
        m_band.outline.reserve(m_band.edgeBefore + m_band.polygon.size() - 1 - m_band.joined);
        for (qsizetype k = m_band.joined; k + 1 < m_band.polygon.size(); ++k)
            m_band.outline.append(m_band.polygon.at(k));
    }

    void endRun(int runLast, const QPointF &lastPoint)
    {
        m_fill.finish();
        if (m_apart)
            m_edge.finish();
        Band &band = m_band;
        band.lastPlace = runLast;
        const int count = runLast - band.firstPlace + 1;
        // As crowdedScale() tells a run's points.
        band.crowded = !m_declined && count >= 3
                && count > 2 * (std::fabs(along(lastPoint) - along(m_firstPoint)) * m_scale + 1);
        if (band.crowded) {
            band.polygon.append(onBase(lastPoint));
            if (m_apart) {
                // Never joined: the border's pieces are its own.
                band.joined = -1;
                band.edgeBefore = band.outline.size();
            }
            closeOutline();
        } else {
            band.polygon.clear();
            band.outline.clear();
            band.marks.clear();
            band.joined = -1;
            ChartAreaSeriesItem::Run &run = band.points;
            run.firstPlace = band.firstPlace;
            run.lastPlace = runLast;
            run.points = count;
            run.top.reserve(count);
            for (int k = band.firstPlace; k <= runLast; ++k)
                run.top.append(m_table.at(k));
            run.base = {onBase(m_firstPoint), onBase(lastPoint)};
        }
        m_bands->push_back(std::move(band));
        band = Band();
    }

    // Where the walk taken up again meets the one before in the same state: the rest is the one before's.
    bool rejoined(int i)
    {
        if (!m_old || i < m_settled)
            return false;
        const std::vector<Mark> &old = m_old->marks;
        while (m_oldNext < old.size() && old[m_oldNext].at < i)
            ++m_oldNext;
        if (m_oldNext == old.size() || old[m_oldNext].at != i || !m_fill.holdsAsAt(old[m_oldNext]))
            return false;
        const Mark &m = old[m_oldNext];
        const qsizetype shift = m_band.polygon.size() - m.outSize;
        m_band.polygon.append(QList<QPointF>(m_old->polygon.cbegin() + m.outSize, m_old->polygon.cend()));
        for (size_t k = m_oldNext; k < old.size(); ++k) {
            m_band.marks.push_back(old[k]);
            m_band.marks.back().outSize += shift;
        }
        m_band.lastPlace = m_old->lastPlace;
        m_band.crowded = true;
        closeOutline();
        m_bands->push_back(std::move(m_band));
        m_band = Band();
        return true;
    }

    // The walk from place i; `takenUp` where the curve stands there already. Walked again, it ends with its run.
    void walk(int i, bool takenUp = false)
    {
        // The pixels of points i - 1 to i + 2, each mapped once.
        QPointF window[4] = {m_table.at(i - 1), m_table.at(i), m_table.at(i + 1), m_table.at(i + 2)};
        int nextMark = takenUp ? i : 0;
        for (bool shift = false; i < m_n; ++i, shift = true) {
            if (shift) {
                window[0] = window[1];
                window[1] = window[2];
                window[2] = window[3];
                window[3] = m_table.at(i + 2);
            }
            const QPointF p = window[1], next = window[2];
            if (!finitePoint(p) || !finitePoint(next))
                continue;
            const bool starts = !finitePoint(window[0]);
            const QPointF before = starts ? p : window[0];
            const bool ends = !finitePoint(window[3]);
            const QPointF after = ends ? next : window[3];
            if (starts) {
                m_band = Band();
                m_band.firstPlace = i;
                m_firstPoint = p;
                m_declined = false;
                m_band.polygon.append(onBase(p));
                m_fill.begin(&m_band.polygon, p);
                // The border starts half a pixel down and right of the first point.
                m_apart = m_border;
                m_band.joined = m_border ? -1 : 1;
                if (m_apart)
                    m_edge.begin(&m_band.outline, p + QPointF(0.5, 0.5));
                nextMark = i + kMarkEvery;
            } else if (!m_apart && !m_declined && i >= nextMark) {
                if (rejoined(i))
                    return;
                m_band.marks.push_back(m_fill.mark(i));
                nextMark = i + kMarkEvery;
            }
            if (!m_declined) {
                m_declined
                        = !piece(m_fill, before, p, next, after) || (m_apart && !piece(m_edge, before, p, next, after));
                join();
            }
            if (ends) {
                endRun(i + 1, next);
                if (m_old)
                    return;
                continue;
            }
            if (!m_declined && i + 1 < m_n - 1) {
                const int end = m_table.pieces(i + 1, m_n - 1);
                if (end > i + 1) {
                    m_declined = !m_fill.alongColumn(m_table.along(), m_table.rows(), end - i - 1)
                            || (m_apart && !m_edge.alongColumn(m_table.along(), m_table.rows(), end - i - 1));
                    join();
                    // The loop goes on at piece `end`, its window shifted in as usual.
                    i = end - 1;
                    for (int k = 0; k < 4; ++k)
                        window[k] = m_table.at(i - 1 + k);
                }
            }
        }
    }

    ChartColumnRows &m_table;
    const int m_n;
    const bool m_rotated;
    const int m_scale;
    const bool m_border;
    const double m_baseRow;
    ChartCrowdedCurve m_fill, m_edge;
    std::vector<Band> *m_bands = nullptr;
    Band m_band;
    QPointF m_firstPoint;
    bool m_apart = false, m_declined = false;
    // Walked again: the band as it was, the next of its marks to meet, and the first place past the change.
    const Band *m_old = nullptr;
    size_t m_oldNext = 0;
    int m_settled = 0;
};
} // namespace

bool ChartSplineAreaSeriesItem::paintWalked(QPainter *painter)
{
    // Straight from the table, as the spline series walks it: the upper edge is followed as the points are read,
    // without a list of every point's pixel, and the fill and the border share one walk.
    ChartAreaSeries2D *s = areaSeries();
    if (!(fastPaths() & CrowdedSplines) || !ChartCrowdedCurve::enabled() || !columnWalkEnabled() || !m_pointsItem
            || !m_axisItemY)
        return false;
    const int scale = ChartCrowdedCurve::wholeScale(painter);
    if (scale == 0)
        return false;
    const Chart2DPixelMaps maps = pixelMaps();
    const double *xs = nullptr, *ys = nullptr;
    const int n = pointItemCount();
    const QRect plot = plotRect();
    const bool rotated = isRotated();
    const int columns = (rotated ? plot.height() : plot.width()) * scale;
    if (n <= 2 * qMax(1, columns) || !columnWalk(maps, &xs, &ys))
        return false;
    const double minimum = m_axisItemY->axis()->minValue();
    const double base = minimum > 0 ? minimum : 0;
    const double baseRow = maps.y(base);
    // Without a base row every point breaks the area: nothing to draw, as the runs have it.
    if (!std::isfinite(baseRow))
        return false;
    const bool border = s->border()->isVisible();
    // The same points walked on the same maps at the same scale give the same bands.
    std::vector<quint64> key = runsKey(maps, base, 0, n - 1);
    if (!key.empty())
        key.push_back(quint64(quint32(scale)) | quint64(border) << 32);
    ChartAreaSeries2DPrivate *d = key.empty() ? nullptr : areaPrivate(s);
    ChartColumnRows table(xs, ys, n, maps);
    std::shared_ptr<ChartKeptSplineArea> kept = d ? d->keptSpline : nullptr;
    if (!kept || (kept->key != key && !walkedAgain(*kept, key, table, xs, n, scale, baseRow))) {
        kept = std::make_shared<ChartKeptSplineArea>();
        SplineAreaWalk(table, n, rotated, scale, border, baseRow).walkAll(&kept->bands);
        kept->key = std::move(key);
        for (ChartKeptSplineArea::Band &band : kept->bands)
            band.outlineKey = newOutlineKeys(1);
        if (d)
            d->keptSpline = kept;
    }
    for (size_t k = 0; k < kept->bands.size(); ++k) {
        const ChartKeptSplineArea::Band &band = kept->bands[k];
        if (!band.crowded) {
            paintArea(painter, band.points);
            continue;
        }
        // Kept, the polygon stands until its key is handed out anew.
        fillCrowded(painter, band.polygon, d ? band.outlineKey : 0, d ? band.changedFrom : 0, band.changedLeft,
                band.changedRight);
        if (border)
            strokeCrowded(painter, band.outline);
    }
    return true;
}

bool ChartSplineAreaSeriesItem::walkedAgain(ChartKeptSplineArea &kept, const std::vector<quint64> &key,
        ChartColumnRows &table, const double *xs, int n, int scale, double baseRow) const
{
    const ChartTableSummary *summary = tableSummary();
    const int *from = nullptr, *to = nullptr;
    if (!editedInPlaceSince(summary, kept.key, key, &from, &to))
        return false;
    // Each band's edited places, first and last; a value that became finite or stopped being so (kept as ~i)
    // breaks or joins runs.
    std::vector<std::pair<int, int>> spans(kept.bands.size(), {INT_MAX, -1});
    for (const int *e = from; e < to; ++e) {
        if (*e < 0 || *e >= summary->xs.size() || *e >= n)
            return false;
        const int place = editedPlace(*summary, xs, n, *e);
        if (place < 0)
            return false;
        const auto it = std::upper_bound(kept.bands.cbegin(), kept.bands.cend(), place,
                [](int p, const ChartKeptSplineArea::Band &band) { return p < band.firstPlace; });
        // Outside every band: a lone point, which draws nothing.
        if (it == kept.bands.cbegin() || place > (it - 1)->lastPlace)
            continue;
        // A band drawn from its points would have to gather them again.
        if (!(it - 1)->crowded)
            return false;
        std::pair<int, int> &span = spans[size_t(it - 1 - kept.bands.cbegin())];
        span.first = qMin(span.first, place);
        span.second = qMax(span.second, place);
    }
    const ChartAreaSeries2D *s = areaSeries();
    SplineAreaWalk walk(table, n, isRotated(), scale, s->border()->isVisible(), baseRow);
    for (size_t k = 0; k < spans.size(); ++k) {
        if (spans[k].second < 0)
            continue;
        const int firstPlace = kept.bands[k].firstPlace, lastPlace = kept.bands[k].lastPlace;
        walk.walkAgain(&kept.bands[k], spans[k].first, spans[k].second);
        // The same run again, or the keep is of no use.
        if (kept.bands[k].firstPlace != firstPlace || kept.bands[k].lastPlace != lastPlace) {
            kept.key.clear();
            return false;
        }
    }
    kept.key = key;
    return true;
}

void ChartAreaSeriesItem::paintSplineOutline(QPainter *painter, const Run &run)
{
    ChartAreaSeries2D *s = areaSeries();
    if (!s->border()->isVisible())
        return;
    if (run.top.size() < 3)
        ChartPainter::painter()->drawLine(
                painter, run.top.first(), run.top.last(), outlineColor(), s->border()->thickness());
    else
        ChartPainter::painter()->drawSpline(painter, run.top, outlineColor(), s->border()->thickness());
}

// A stacked band: along its upper edge, then back along its base.
static QList<QPointF> stackPolygon(const ChartAreaSeriesItem::Run &run)
{
    QList<QPointF> polygon = run.top;
    for (qsizetype i = run.base.size() - 1; i >= 0; --i)
        polygon.append(run.base.at(i));
    return polygon;
}

static QList<ChartStackedAreaSeriesItem *> stackedItemsOf(ChartViewItem *viewItem)
{
    QList<ChartStackedAreaSeriesItem *> items;
    if (!viewItem || !viewItem->seriesItem())
        return items;
    for (GraphicsItem *child : viewItem->seriesItem()->childItems()) {
        auto *item = qobject_cast<ChartStackedAreaSeriesItem *>(child);
        if (item && qobject_cast<ChartStackedAreaSeries2D *>(item->series()))
            items.append(item);
    }
    return items;
}

// The stacks of one view, argument by argument in increasing order: at each argument every series in turn adds
// its points there in the order they were added. Arguments that compare equal (0 and -0) share a stack; a NaN
// argument equals none, so its point stands alone on 0.
namespace {
struct StackSeries
{
    const double *xs = nullptr;
    const double *ys = nullptr;
    // The places in order of argument, NaN arguments left out; null: in table order.
    const int *ordering = nullptr;
    std::vector<int> order; // when sorted here
    int count = 0; // of places in that order
    int at = 0;
    double *starts = nullptr;
    double *ends = nullptr;
    int place(int k) const { return ordering ? ordering[k] : k; }
    double argument(int k) const { return xs[place(k)]; }
};

void orderArguments(StackSeries &series, int n, const ChartTableSummary *ordered)
{
    series.count = n;
    // The table keeps its own stable order of arguments, all finite, until its points change.
    if (ordered && ordered->order.size() == size_t(n)) {
        series.ordering = ordered->order.data();
        return;
    }
    bool sorted = true;
    for (int i = 0; i < n && sorted; ++i)
        sorted = !std::isnan(series.xs[i]) && (i == 0 || !(series.xs[i] < series.xs[i - 1]));
    if (sorted)
        return;
    series.order.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        if (!std::isnan(series.xs[i]))
            series.order.push_back(i);
    }
    const double *xs = series.xs;
    std::stable_sort(series.order.begin(), series.order.end(), [xs](int a, int b) { return xs[a] < xs[b]; });
    series.ordering = series.order.data();
    series.count = int(series.order.size());
}

// Walks the stacks; with `height` not 0 every part is shown as its share of its stack's total, summed in units of
// `scale`.
void layStacks(std::vector<StackSeries> &all, double height, double scale)
{
    std::vector<int> from(all.size());
    for (StackSeries &s : all)
        s.at = 0;
    for (;;) {
        bool any = false;
        double x = 0;
        for (const StackSeries &s : all) {
            if (s.at < s.count && (!any || s.argument(s.at) < x)) {
                x = s.argument(s.at);
                any = true;
            }
        }
        if (!any)
            return;
        double total = 0;
        for (size_t j = 0; j < all.size(); ++j) {
            StackSeries &s = all[j];
            from[j] = s.at;
            for (; s.at < s.count && !(x < s.argument(s.at)); ++s.at) {
                const int i = s.place(s.at);
                s.starts[i] = total;
                // A stack past the largest double ends there.
                total = height == 0 ? vln_clampedSum(total, s.ys[i]) : total + s.ys[i] * scale;
                s.ends[i] = total;
            }
        }
        if (height == 0)
            continue;
        // A total of nothing cannot be scaled: those points break the band.
        const bool scales = total != 0 && std::isfinite(total);
        for (size_t j = 0; j < all.size(); ++j) {
            StackSeries &s = all[j];
            for (int k = from[j]; k < s.at; ++k) {
                const int i = s.place(k);
                s.starts[i] = scales ? s.starts[i] * height / total : qQNaN();
                s.ends[i] = scales ? s.ends[i] * height / total : qQNaN();
            }
        }
    }
}
} // namespace

quint64 ChartStackedAreaSeries2DPrivate::nextSerial()
{
    static quint64 last = 0;
    return ++last;
}

ChartStackedAreaSeriesItem::~ChartStackedAreaSeriesItem()
{
    if (!m_kept)
        return;
    if (m_stackKey.empty() || !m_plotsOwnValues) {
        m_kept->key.clear();
        return;
    }
    m_kept->key = std::move(m_stackKey);
    m_kept->starts = std::move(m_stackStarts);
    m_kept->ends = std::move(m_plotted);
    m_kept->worked = std::move(m_worked);
}

bool ChartStackedAreaSeriesItem::plottedRange(double *low, double *high) const
{
    if (!m_worked.rangeKnown) {
        m_worked.rangeAny = Chart2DViewSeriesItem::plottedRange(&m_worked.low, &m_worked.high);
        m_worked.rangeKnown = true;
    }
    if (m_worked.rangeAny) {
        *low = m_worked.low;
        *high = m_worked.high;
    }
    return m_worked.rangeAny;
}

std::vector<quint64> ChartStackedAreaSeriesItem::stackKey(
        const QList<ChartStackedAreaSeriesItem *> &items, double height) const
{
    std::vector<quint64> key;
    key.reserve(size_t(2 + 3 * items.size()));
    quint64 bits = 0;
    std::memcpy(&bits, &height, sizeof(bits));
    key.push_back(bits);
    key.push_back(quint64(items.size()));
    for (ChartStackedAreaSeriesItem *item : items) {
        auto *series = qobject_cast<ChartStackedAreaSeries2D *>(item->series());
        // Arguments a scale wrote are not told apart by the table's revision.
        const ChartTableSummary *summary = item->tableSummary();
        const int n = item->m_table && item->pointItemsOnDemand() ? item->m_table->count() : 0;
        if (!series || !summary || summary->count != n)
            return {};
        key.push_back(stackedPrivate(series)->serial);
        key.push_back(summary->revision);
        key.push_back(quint64(n));
    }
    return key;
}

bool ChartStackedAreaSeriesItem::takeEdited(const QList<ChartStackedAreaSeriesItem *> &items,
        const std::vector<quint64> &was, const std::vector<quint64> &key, double height)
{
    // The same series with as many points, only their revisions moved on.
    if (was.size() != key.size() || key.size() != size_t(2 + 3 * items.size()) || was[0] != key[0] || was[1] != key[1])
        return false;
    struct Layer
    {
        ChartStackedAreaSeriesItem *item;
        std::shared_ptr<ChartKeptStacks> kept;
        const ChartTableSummary *summary;
        const double *xs; // in the order of places
        const int *order; // place to table index; null: the same
        int n;
    };
    std::vector<Layer> layers;
    layers.reserve(size_t(items.size()));
    // The edited points, as (layer, table index).
    std::vector<std::pair<int, int>> edited;
    constexpr size_t kMaxEdited = 64;
    double scale = 1;
    for (int k = 0; k < items.size(); ++k) {
        ChartStackedAreaSeriesItem *item = items.at(k);
        const size_t at = size_t(2 + 3 * k);
        if (was[at] != key[at] || was[at + 2] != key[at + 2])
            return false;
        std::shared_ptr<ChartKeptStacks> kept
                = stackedPrivate(static_cast<ChartStackedAreaSeries2D *>(item->series()))->kept;
        const int n = int(key[at + 2]);
        if (kept->key != was || kept->starts.size() != size_t(n) || kept->ends.size() != size_t(n))
            return false;
        scale = kept->scale;
        const ChartTableSummary *summary = item->tableSummary();
        if (!summary || summary->count != n)
            return false;
        Layer layer {item, kept, summary, summary->xs.constData(), nullptr, n};
        if (!summary->sortedX) {
            const ChartTableSummary *ordered = item->m_table->orderedSummary();
            if (!ordered || ordered->order.size() != size_t(n))
                return false;
            layer.xs = ordered->placeXs.constData();
            layer.order = ordered->order.data();
        }
        if (was[at + 1] != key[at + 1]) {
            const int *from = nullptr, *to = nullptr;
            if (!summary->editedSince(was[at + 1], &from, &to) || size_t(to - from) + edited.size() > kMaxEdited)
                return false;
            for (const int *e = from; e < to; ++e) {
                const int i = *e < 0 ? ~*e : *e;
                // A value past the huge range changes the units a full stack is summed in.
                const double before = summary->valueBefore(e), now = summary->ys.at(i);
                if ((std::isfinite(before) && std::fabs(before) > vln_hugeRange)
                        || (std::isfinite(now) && std::fabs(now) > vln_hugeRange))
                    return false;
                edited.emplace_back(k, i);
            }
        }
        layers.push_back(layer);
    }
    if (scale != 1)
        return false;
    // `was` is the first series' kept key, cleared as it is taken.
    const std::vector<quint64> editedFrom = was;
    for (Layer &layer : layers) {
        ChartStackedAreaSeriesItem *item = layer.item;
        item->m_stackStarts = std::move(layer.kept->starts);
        item->m_plotted = std::move(layer.kept->ends);
        item->m_worked = std::move(layer.kept->worked);
        layer.kept->key.clear();
        item->m_plotsOwnValues = true;
        item->m_stackKey = key;
        item->m_kept = layer.kept;
        item->m_editedFrom = editedFrom;
        item->m_editedPlaces.clear();
    }
    // The stack of each edited point's argument laid again as layStacks lays it: the series in turn, each
    // adding its points there in the order of their places.
    std::vector<std::pair<int, int>> range(layers.size());
    // The ends before they moved, by (layer, table index): the range known holds while none was at its edge.
    struct Before
    {
        size_t layer, index;
        double end;
    };
    std::vector<Before> befores;
    for (const auto &[k, index] : edited) {
        const double x = layers[size_t(k)].summary->xs.at(index);
        double total = 0;
        for (size_t j = 0; j < layers.size(); ++j) {
            Layer &l = layers[j];
            const double *end = l.xs + l.n;
            const int lo = int(std::lower_bound(l.xs, end, x) - l.xs);
            const int hi = int(std::upper_bound(l.xs + lo, end, x) - l.xs);
            range[j] = {lo, hi};
            for (int p = lo; p < hi; ++p)
                l.item->m_editedPlaces.push_back(p);
            const double *ys = l.summary->ys.constData();
            for (int p = lo; p < hi; ++p) {
                const size_t i = size_t(l.order ? l.order[p] : p);
                l.item->m_stackStarts[i] = total;
                total = height == 0 ? vln_clampedSum(total, ys[i]) : total + ys[i];
                befores.push_back({j, i, l.item->m_plotted[i]});
                l.item->m_plotted[i] = total;
            }
        }
        const bool scales = total != 0 && std::isfinite(total);
        for (size_t j = 0; j < layers.size(); ++j) {
            Layer &l = layers[j];
            ChartStacksWorkedOut &w = l.item->m_worked;
            const bool gathered = l.order && w.placeTops.size() == size_t(l.n) && w.placeBases.size() == size_t(l.n);
            for (int p = range[j].first; p < range[j].second; ++p) {
                const size_t i = size_t(l.order ? l.order[p] : p);
                if (height != 0) {
                    l.item->m_stackStarts[i] = scales ? l.item->m_stackStarts[i] * height / total : qQNaN();
                    l.item->m_plotted[i] = scales ? l.item->m_plotted[i] * height / total : qQNaN();
                }
                if (gathered && p >= w.placesFrom && p <= w.placesTo) {
                    w.placeTops[size_t(p)] = l.item->m_plotted[i];
                    w.placeBases[size_t(p)] = l.item->m_stackStarts[i];
                }
            }
        }
    }
    for (const Before &b : befores) {
        ChartStacksWorkedOut &w = layers[b.layer].item->m_worked;
        if (!w.rangeKnown)
            continue;
        const double now = layers[b.layer].item->m_plotted[b.index];
        const bool holds = w.rangeAny ? (!std::isfinite(b.end) || (b.end > w.low && b.end < w.high))
                        && (!std::isfinite(now) || (now >= w.low && now <= w.high))
                                      : !std::isfinite(now);
        if (!holds)
            w.rangeKnown = false;
    }
    for (Layer &layer : layers)
        layer.item->showStacks();
    return true;
}

void ChartStackedAreaSeriesItem::updateStacks()
{
    const QList<ChartStackedAreaSeriesItem *> items = stackedItemsOf(m_viewItem);
    if (items.isEmpty() || items.first() != this)
        return;
    auto *series = qobject_cast<ChartStackedAreaSeries2D *>(this->series());
    const double h = series ? series->stackHeight() : 0;
    // Laid already at this update (each axis asks), or at the last one from the same points: taken as they are.
    std::vector<quint64> key = stackKey(items, h);
    if (!key.empty()) {
        bool held = true, kept = true;
        for (ChartStackedAreaSeriesItem *item : items) {
            const size_t n = size_t(item->m_table->count());
            const ChartKeptStacks &k = *stackedPrivate(static_cast<ChartStackedAreaSeries2D *>(item->series()))->kept;
            held = held && item->m_stackKey == key && item->m_plotsOwnValues && item->m_plotted.size() == n
                    && item->m_stackStarts.size() == n;
            kept = kept && k.key == key && k.ends.size() == n && k.starts.size() == n;
        }
        if (held)
            return;
        const std::vector<quint64> &was
                = stackedPrivate(static_cast<ChartStackedAreaSeries2D *>(items.first()->series()))->kept->key;
        if (!kept && takeEdited(items, was, key, h))
            return;
        if (kept) {
            for (ChartStackedAreaSeriesItem *item : items) {
                std::shared_ptr<ChartKeptStacks> k
                        = stackedPrivate(static_cast<ChartStackedAreaSeries2D *>(item->series()))->kept;
                item->m_stackStarts = std::move(k->starts);
                item->m_plotted = std::move(k->ends);
                item->m_worked = std::move(k->worked);
                k->key.clear();
                item->m_plotsOwnValues = true;
                item->m_stackKey = key;
                item->m_kept = std::move(k);
                item->m_editedFrom.clear();
                item->showStacks();
            }
            return;
        }
    }
    // Stacks kept from other points are of no more use.
    for (ChartStackedAreaSeriesItem *item : items) {
        if (auto *s = qobject_cast<ChartStackedAreaSeries2D *>(item->series()))
            *stackedPrivate(s)->kept = ChartKeptStacks();
    }
    // The arguments and values of every stacked series' points, in the order they were added.
    std::vector<StackSeries> all(size_t(items.size()));
    QList<QList<double>> arguments, values;
    double scale = 1;
    for (int k = 0; k < items.size(); ++k) {
        ChartStackedAreaSeriesItem *item = items.at(k);
        const int n = item->m_table && item->pointItemsOnDemand() ? item->m_table->count() : 0;
        QList<double> ys;
        if (n > 0 && item->m_table->summary().count == n) {
            ys = item->m_table->summary().ys;
        } else {
            ys.resize(n);
            for (int i = 0; i < n; ++i)
                ys[i] = item->m_table->at(i)->valueY();
        }
        for (double y : std::as_const(ys)) {
            if (std::isfinite(y) && std::fabs(y) > vln_hugeRange)
                scale = 1.0 / 16777216;
        }
        values.append(ys);
        arguments.append(item->m_arguments.size() == n ? item->m_arguments : QList<double>(n, qQNaN()));
        // A point whose argument is NaN stands on nothing.
        item->m_stackStarts.assign(size_t(n), h == 0 ? 0.0 : qQNaN());
        if (h == 0)
            item->m_plotted.assign(ys.cbegin(), ys.cend());
        else
            item->m_plotted.assign(size_t(n), qQNaN());
        item->m_plotsOwnValues = true;
        StackSeries &s = all[size_t(k)];
        s.xs = arguments.last().constData();
        s.ys = values.last().constData();
        s.starts = item->m_stackStarts.data();
        s.ends = item->m_plotted.data();
        const ChartTableSummary *summary = item->tableSummary();
        orderArguments(s, n,
                summary && summary->count == n && !summary->sortedX && item->m_arguments.size() == n
                        ? item->m_table->orderedSummary()
                        : nullptr);
    }
    layStacks(all, h, scale);
    for (ChartStackedAreaSeriesItem *item : items) {
        if (auto *s = qobject_cast<ChartStackedAreaSeries2D *>(item->series()))
            stackedPrivate(s)->kept->scale = scale;
        item->m_worked = ChartStacksWorkedOut();
        item->m_stackKey = key;
        item->m_editedFrom.clear();
        item->m_kept
                = key.empty() ? nullptr : stackedPrivate(static_cast<ChartStackedAreaSeries2D *>(item->series()))->kept;
        item->showStacks();
    }
}

void ChartStackedAreaSeriesItem::showStacks()
{
    if (!m_onDemand)
        return;
    for (auto it = m_onDemand->madeItems().constBegin(); it != m_onDemand->madeItems().constEnd(); ++it) {
        auto *point = qobject_cast<ChartStackedAreaSeriesPointItem *>(it.value());
        const size_t i = size_t(it.key());
        if (!point || i >= m_plotted.size())
            continue;
        point->stackStart = m_stackStarts[i];
        point->stackEnd = m_plotted[i];
        point->setValue(point->stackEnd);
    }
}

ChartSeriesPointItem *ChartStackedAreaSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    auto *item = new ChartStackedAreaSeriesPointItem(point, parent);
    const int i = point ? point->index() : -1;
    if (i >= 0 && size_t(i) < m_plotted.size()) {
        item->stackStart = m_stackStarts[size_t(i)];
        item->stackEnd = m_plotted[size_t(i)];
        item->setValue(item->stackEnd);
    }
    return item;
}

// The edge with each pixel column (along the argument axis) that holds more than one of its points kept as the
// first, lowest, highest and last of them in the order met, as the area's upper edge is.
static QList<QPointF> reducedEdge(const QList<QPointF> &edge, bool rotated)
{
    QList<QPointF> result;
    auto along = [rotated](const QPointF &p) { return rotated ? p.y() : p.x(); };
    auto height = [rotated](const QPointF &p) { return rotated ? p.x() : p.y(); };
    qsizetype i = 0;
    while (i < edge.size()) {
        const double column = std::floor(along(edge.at(i)));
        qsizetype end = i + 1, low = i, high = i;
        while (end < edge.size() && std::floor(along(edge.at(end))) == column) {
            if (height(edge.at(end)) < height(edge.at(low)))
                low = end;
            if (height(edge.at(end)) > height(edge.at(high)))
                high = end;
            ++end;
        }
        const qsizetype order[4] = {i, qMin(low, high), qMax(low, high), end - 1};
        for (qsizetype k = 0; k < 4; ++k) {
            if (k == 0 || order[k] > order[k - 1])
                result.append(edge.at(order[k]));
        }
        i = end;
    }
    return result;
}

QList<ChartAreaSeriesItem::Run> ChartStackedAreaSeriesItem::runs() const
{
    const int n = pointItemCount();
    if (!m_onDemand || !m_plotsOwnValues || m_plotted.size() != size_t(m_table ? m_table->count() : -1)
            || m_arguments.size() != n) {
        return {};
    }
    const Chart2DPixelMaps maps = pixelMaps();
    const bool rotated = isRotated();
    const bool reduce = reducesColumns() && (fastPaths() & ReduceColumns);
    // A series crowded with points far past the plot's columns is walked over the places that can show only.
    int first = 0, last = n - 1;
    const QRect plot = plotRect();
    if (reduce && !plot.isEmpty() && n > 4 * qMax(1, rotated ? plot.height() : plot.width()))
        visiblePoints(2, &first, &last);
    // Reduced runs of the same stacks over the same places on the same maps are those worked out before; so are
    // a curve's whole runs, which an edit moves at its places only.
    std::vector<quint64> key = reduce || !reducesColumns() ? drawKey() : std::vector<quint64>();
    if (!key.empty()) {
        key.push_back(quint64(quint32(first)) << 32 | quint32(last));
        key.push_back(quint64(quint32(plot.width())) << 32 | quint32(plot.height()));
        if (m_kept->runsKey == key || runsEdited(key, first, last, maps, reduce))
            return m_kept->runs;
    }
    int made = 0;
    QList<Run> result = walkRuns(first, last, maps, reduce, &made);
    if (!key.empty()) {
        m_kept->runsKey = std::move(key);
        m_kept->runs = result;
        m_kept->runsMade = made;
    }
    return result;
}

std::vector<quint64> ChartStackedAreaSeriesItem::keyBeforeEdits(const std::vector<quint64> &key) const
{
    // Every key of the pictures starts with the stack key.
    if (m_editedFrom.empty() || m_editedFrom.size() != m_stackKey.size() || key.size() < m_stackKey.size()
            || !std::equal(m_stackKey.cbegin(), m_stackKey.cend(), key.cbegin()))
        return {};
    std::vector<quint64> was = key;
    std::copy(m_editedFrom.cbegin(), m_editedFrom.cend(), was.begin());
    return was;
}

bool ChartStackedAreaSeriesItem::runsEdited(
        const std::vector<quint64> &key, int first, int last, const Chart2DPixelMaps &maps, bool reduce) const
{
    const int made = m_kept->runsMade;
    if (made != (reduce ? 2 : 1) || m_kept->runsKey.empty() || m_kept->runsKey != keyBeforeEdits(key))
        return false;
    const double *xs = nullptr, *tops = nullptr, *bases = nullptr;
    if (!wholeArrays(first, last, maps, reduce, &xs, &tops, &bases))
        return false;
    QList<Run> &kept = m_kept->runs;
    auto pixel = [&maps](double along, double across) {
        return maps.rotated ? QPointF(across, along) : QPointF(along, across);
    };
    auto along = [&maps](const QPointF &p) { return maps.rotated ? p.y() : p.x(); };
    // All worked out before any is moved: a place that breaks a run now, or broke one before, lays them anew.
    struct Moved
    {
        qsizetype run;
        qsizetype topFrom, topTo, baseFrom, baseTo; // the points [from, to) of the run's edges
        QList<QPointF> top, base;
    };
    std::vector<Moved> moved;
    moved.reserve(m_editedPlaces.size());
    for (const int place : m_editedPlaces) {
        if (place < first || place > last)
            continue;
        const auto it = std::upper_bound(
                kept.cbegin(), kept.cend(), place, [](int p, const Run &run) { return p < run.firstPlace; });
        if (it == kept.cbegin() || place > (it - 1)->lastPlace)
            return false;
        const Run &run = *(it - 1);
        const qsizetype r = it - 1 - kept.cbegin();
        if (made == 1 || !run.reduced) {
            const QPointF top
                    = made == 1 ? pixel(maps.x(xs[place]), maps.y(tops[place])) : maps(xs[place], tops[place]);
            const QPointF bottom
                    = made == 1 ? pixel(maps.x(xs[place]), maps.y(bases[place])) : maps(xs[place], bases[place]);
            if (!finitePoint(top) || !finitePoint(bottom) || run.top.size() != run.lastPlace - run.firstPlace + 1)
                return false;
            const qsizetype at = place - run.firstPlace;
            moved.push_back({r, at, at + 1, at, at + 1, {top}, {bottom}});
            continue;
        }
        // A reduced run: the pixel column of the place walked again, as the walk of the whole run walks it.
        const double c = maps.x(xs[place]);
        if (!std::isfinite(c))
            return false;
        const int from = columnStart(xs, place, run.firstPlace, c, maps.x);
        const int end = columnEnd(xs, place, run.lastPlace, c, maps.x);
        Moved m {r, 0, 0, 0, 0, {}, {}};
        if (end - from == 1) {
            const QPointF top = maps(xs[place], tops[place]), bottom = maps(xs[place], bases[place]);
            if (!finitePoint(top) || !finitePoint(bottom))
                return false;
            m.top = {top};
            m.base = {bottom};
        } else {
            const QList<Run> column = columnRuns(xs, tops, bases, from, end - 1, maps, false);
            if (column.size() != 1 || column.first().firstPlace != from || column.first().lastPlace != end - 1)
                return false;
            m.top = column.first().top;
            m.base = column.first().base;
        }
        // The column's points in the edges, found by where they stand along the axis (all at the column's).
        auto span = [&](const QList<QPointF> &edge, qsizetype *lo, qsizetype *hi) {
            const bool down = edge.size() > 1 && along(edge.last()) < along(edge.first());
            auto before = [&](const QPointF &p, double v) { return down ? along(p) > v : along(p) < v; };
            auto notAfter = [&](double v, const QPointF &p) { return down ? !(along(p) < v) : !(along(p) > v); };
            *lo = std::lower_bound(edge.cbegin(), edge.cend(), c, before) - edge.cbegin();
            *hi = std::upper_bound(edge.cbegin() + *lo, edge.cend(), c, [&](double v, const QPointF &p) {
                return !notAfter(v, p);
            }) - edge.cbegin();
        };
        // Each edge keeps its own few points of the column.
        span(run.top, &m.topFrom, &m.topTo);
        span(run.base, &m.baseFrom, &m.baseTo);
        if (m.topFrom >= m.topTo || m.baseFrom >= m.baseTo)
            return false;
        moved.push_back(std::move(m));
    }
    // Spans found in the edges as they stand: the later ones moved first, each column once.
    std::sort(moved.begin(), moved.end(),
            [](const Moved &a, const Moved &b) { return a.run != b.run ? a.run > b.run : a.topFrom > b.topFrom; });
    for (size_t k = 0; k < moved.size(); ++k) {
        const Moved &m = moved[k];
        if (k > 0 && moved[k - 1].run == m.run && moved[k - 1].topFrom == m.topFrom)
            continue;
        Run &run = kept[m.run];
        for (QList<QPointF> *edge : {&run.top, &run.base}) {
            const bool top = edge == &run.top;
            const QList<QPointF> &now = top ? m.top : m.base;
            const qsizetype from = top ? m.topFrom : m.baseFrom, to = top ? m.topTo : m.baseTo;
            if (to - from == now.size()) {
                std::copy(now.cbegin(), now.cend(), edge->begin() + from);
                continue;
            }
            QList<QPointF> joined;
            joined.reserve(edge->size() - (to - from) + now.size());
            joined.append(QList<QPointF>(edge->cbegin(), edge->cbegin() + from));
            joined.append(now);
            joined.append(QList<QPointF>(edge->cbegin() + to, edge->cend()));
            *edge = std::move(joined);
        }
    }
    m_kept->runsKey = key;
    return true;
}

bool ChartStackedAreaSeriesItem::wholeArrays(int first, int last, const Chart2DPixelMaps &maps, bool reduce,
        const double **xsOut, const double **topsOut, const double **basesOut) const
{
    const int n = pointItemCount();
    const double *xs = m_arguments.constData();
    // Straight from the table, in place order: as they stand when the arguments came in order, else gathered
    // along the order the table keeps.
    const ChartTableSummary *summary = tableSummary();
    const double *tops = nullptr, *bases = nullptr;
    // Reduced per column on linear axes only; every point of a curve from the same arrays on any axes.
    const bool reducing = reduce && !maps.x.logarithmic && !maps.y.logarithmic;
    if ((reducing || !reduce) && s_columnWalk && summary && orderedByArgument() && summary->count == n && maps.x.usable
            && maps.y.usable) {
        if (summary->sortedX) {
            tops = m_plotted.data();
            bases = m_stackStarts.data();
        } else if (placesFromTable() && summary->hasOrder && summary->order.size() == size_t(n)) {
            xs = summary->placeXs.constData();
            // Gathered once for the stacks held, which later updates of the same points take again.
            ChartStacksWorkedOut &w = m_worked;
            if (w.placeTops.size() != size_t(n) || w.placeBases.size() != size_t(n) || first < w.placesFrom
                    || last > w.placesTo) {
                w.placeTops.resize(size_t(n));
                w.placeBases.resize(size_t(n));
                for (int place = first; place <= last; ++place) {
                    const size_t i = size_t(summary->order[size_t(place)]);
                    w.placeTops[size_t(place)] = m_plotted[i];
                    w.placeBases[size_t(place)] = m_stackStarts[i];
                }
                w.placesFrom = first;
                w.placesTo = last;
            }
            tops = w.placeTops.data();
            bases = w.placeBases.data();
        }
    }
    *xsOut = xs;
    *topsOut = tops;
    *basesOut = bases;
    return tops != nullptr;
}

QList<ChartAreaSeriesItem::Run> ChartStackedAreaSeriesItem::walkRuns(
        int first, int last, const Chart2DPixelMaps &maps, bool reduce, int *made) const
{
    const bool rotated = maps.rotated;
    *made = 0;
    // A band crowded with points: both its edges keep, per pixel column, the points the area's upper edge keeps,
    // which change the fill and outline at antialiased edge pixels only. The base is itself an edge of points.
    auto crowded
            = [&](int points, double from, double to) { return reduce && points > 4 * (std::fabs(to - from) + 1); };
    const double *xs = nullptr, *tops = nullptr, *bases = nullptr;
    if (!wholeArrays(first, last, maps, reduce, &xs, &tops, &bases))
        xs = m_arguments.constData();
    // The pixel maps(argument, value) gives, from the argument's and the value's pixels.
    auto pixel = [&maps](double along, double across) {
        return maps.rotated ? QPointF(across, along) : QPointF(along, across);
    };
    if (tops && !reduce) {
        *made = 1;
        QList<Run> result;
        Run run;
        run.top.reserve(last - first + 1);
        run.base.reserve(last - first + 1);
        for (int place = first; place <= last; ++place) {
            const double column = maps.x(xs[place]);
            const QPointF top = pixel(column, maps.y(tops[place]));
            const QPointF bottom = pixel(column, maps.y(bases[place]));
            if (!finitePoint(top) || !finitePoint(bottom)) {
                if (run.top.size() > 1)
                    result.append(std::move(run));
                run = Run();
                continue;
            }
            if (run.top.isEmpty())
                run.firstPlace = place;
            run.lastPlace = place;
            run.top.append(top);
            run.base.append(bottom);
        }
        if (run.top.size() > 1)
            result.append(std::move(run));
        return result;
    }
    if (tops) {
        *made = 2;
        QList<Run> result = columnRuns(xs, tops, bases, first, last, maps, false);
        for (Run &run : result) {
            if (crowded(run.points, maps.x(xs[run.firstPlace]), maps.x(xs[run.lastPlace]))) {
                run.reduced = true;
                continue;
            }
            run.top.clear();
            run.base.clear();
            for (int i = run.firstPlace; i <= run.lastPlace; ++i) {
                run.top.append(maps(xs[i], tops[i]));
                run.base.append(maps(xs[i], bases[i]));
            }
        }
        return result;
    }
    QList<Run> result;
    Run run;
    auto flush = [&] {
        if (run.top.size() > 1) {
            const QPointF span = run.top.last() - run.top.first();
            if (crowded(run.top.size(), 0, rotated ? span.y() : span.x())) {
                run.top = reducedEdge(run.top, rotated);
                run.base = reducedEdge(run.base, rotated);
                run.reduced = true;
            }
            result.append(run);
        }
        run = Run();
    };
    for (int place = first; place <= last; ++place) {
        const size_t i = size_t(m_onDemand->tableIndex(place));
        const double column = maps.x(xs[i]);
        const QPointF top = pixel(column, maps.y(m_plotted[i]));
        const QPointF bottom = pixel(column, maps.y(m_stackStarts[i]));
        if (!finitePoint(top) || !finitePoint(bottom)) {
            flush();
            continue;
        }
        run.top.append(top);
        run.base.append(bottom);
    }
    flush();
    return result;
}

static bool s_picturesHeld = true;

bool ChartStackedAreaSeriesItem::picturesHeld()
{
    return s_picturesHeld;
}

void ChartStackedAreaSeriesItem::setPicturesHeld(bool on)
{
    s_picturesHeld = on;
}

static int s_heldTaken = 0;

int ChartStackedAreaSeriesItem::takeHeldPicturesTaken()
{
    return std::exchange(s_heldTaken, 0);
}

void ChartStackedAreaSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    if (areaSeries())
        paintHeld(painter);
    // The markers are drawn fresh: what they show is not in the picture's key.
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartStackedAreaSeriesItem::paintBands(QPainter *painter)
{
    const QList<Run> all = runs();
    for (const Run &run : all)
        paintArea(painter, run);
}

// The image a raster painter draws into and the device pixels its clip leaves, which no drawing through it
// reaches past; false where that is not plain to tell.
static bool heldTarget(QPainter *painter, QImage **image, QRect *box)
{
    QPaintEngine *engine = painter->paintEngine();
    if (!painter->isActive() || !engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
            || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto *target = static_cast<QImage *>(engine->paintDevice());
    if (target->isNull() || target->depth() != 32)
        return false;
    QRect reach = target->rect();
    if (painter->hasClipping()) {
        // One rectangle, so that the key's bounds tell the clip.
        if (painter->clipRegion().rectCount() != 1)
            return false;
        reach &= painter->deviceTransform().mapRect(painter->clipBoundingRect()).toAlignedRect();
    }
    // A paint limited to part of the image (a widget's update) may not write the pixels it leaves.
    const QRegion system = engine->systemClip();
    if (reach.isEmpty() || (!system.isEmpty() && !(system.rectCount() == 1 && system.boundingRect().contains(reach))))
        return false;
    *image = target;
    *box = reach;
    return true;
}

std::vector<quint64> ChartStackedAreaSeriesItem::pictureKey(QPainter *painter) const
{
    ChartAreaSeries2D *s = areaSeries();
    std::vector<quint64> key = drawKey();
    if (!s || key.empty())
        return {};
    auto add = [&key](double v) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof(bits));
        key.push_back(bits);
    };
    const QRect plot = plotRect();
    key.push_back(quint64(quint32(plot.x())) << 32 | quint32(plot.y()));
    key.push_back(quint64(quint32(plot.width())) << 32 | quint32(plot.height()));
    key.push_back(quint64(fillColor1().rgba()) << 32 | fillColor2().rgba());
    key.push_back(quint64(outlineColor().rgba()) << 32 | quint32(s->border()->thickness()));
    ChartFillDrawHelper *fill = s->fillHelper();
    key.push_back(quint64(quint32(fill->fillStyle())) << 32 | quint32(fill->gradientDirection()));
    key.push_back(quint64(s->border()->isVisible()) | quint64(vln_chartWidePolylineEnabled()) << 1
            | quint64(ChartWideLine::enabled()) << 2);
    key.push_back(quint64(quint32(vln_chartCoverageFillPoints())) << 32 | quint32(vln_chartThinStrokePoints()));
    // The painter as the drawing takes it.
    const QTransform t = painter->deviceTransform();
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        add(v);
    // The pen and brush it finds, which a drawing that sets none of its own would take.
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    if (brush.style() > Qt::DiagCrossPattern || pen.brush().style() > Qt::DiagCrossPattern)
        return {};
    key.push_back(quint64(pen.style()) | quint64(pen.capStyle()) << 8 | quint64(pen.joinStyle()) << 16
            | quint64(pen.isCosmetic()) << 24 | quint64(pen.brush().style()) << 32 | quint64(brush.style()) << 40);
    add(pen.widthF());
    key.push_back(pen.color().rgba64());
    key.push_back(brush.color().rgba64());
    key.push_back(quint64(quint32(painter->renderHints())) << 32 | quint32(painter->compositionMode()));
    add(painter->opacity());
    const QBrush background = painter->background();
    key.push_back(quint64(painter->backgroundMode()) << 32 | quint32(background.style()));
    key.push_back(background.color().rgba64());
    const QImage *image = static_cast<const QImage *>(painter->paintEngine()->paintDevice());
    key.push_back(quint64(quint32(image->width())) << 32 | quint32(image->height()));
    key.push_back(quint64(image->bytesPerLine()) << 8 | quint64(image->format()));
    add(image->devicePixelRatio());
    return key;
}

// A row of `pixels` as held below a drawing (see ChartHeldPicture), appended to `out`.
static void holdRow(const quint32 *pixels, int width, std::vector<quint32> &out)
{
    const size_t at = out.size();
    for (int x = 0; x < width;) {
        int end = x + 1;
        while (end < width && pixels[end] == pixels[x])
            ++end;
        // Runs no shorter than the row: the row as it is.
        if (out.size() - at + 2 >= size_t(width) + 1) {
            out.resize(at);
            out.push_back(0);
            out.insert(out.end(), pixels, pixels + width);
            return;
        }
        out.push_back(quint32(end - x));
        out.push_back(pixels[x]);
        x = end;
    }
}

// Whether `pixels` are the row held from `held` to `end`.
static bool heldRowIs(const quint32 *pixels, int width, const quint32 *held, const quint32 *end)
{
    if (held < end && *held == 0)
        return std::memcmp(pixels, held + 1, size_t(width) * sizeof(quint32)) == 0;
    int x = 0;
    for (; held + 1 < end; held += 2) {
        const quint32 pixel = held[1];
        const int to = x + int(*held);
        quint32 differs = 0;
        for (; x < to; ++x)
            differs |= pixels[x] ^ pixel;
        if (differs != 0)
            return false;
    }
    return x == width;
}

// Writes the row held from `held` to `end` into `pixels`.
static void putHeldRow(quint32 *pixels, int width, const quint32 *held, const quint32 *end)
{
    if (held < end && *held == 0) {
        std::memcpy(pixels, held + 1, size_t(width) * sizeof(quint32));
        return;
    }
    for (; held + 1 < end; held += 2) {
        std::fill_n(pixels, *held, held[1]);
        pixels += *held;
    }
}

void ChartStackedAreaSeriesItem::paintHeld(QPainter *painter)
{
    ChartHeldPicture *held = m_kept && s_picturesHeld ? &m_kept->held : nullptr;
    QImage *image = nullptr;
    QRect box;
    std::vector<quint64> key;
    // A shadow is drawn from moved copies of the bands, which the key does not tell.
    if (held && !ChartPainter::painter()->isShadowMode() && heldTarget(painter, &image, &box))
        key = pictureKey(painter);
    if (key.empty()) {
        if (held) {
            held->release();
            held->lastKey.clear();
            held->repeats = 0;
        }
        paintBands(painter);
        return;
    }
    const int w = box.width(), h = box.height();
    auto row = [&](int y) { return reinterpret_cast<const quint32 *>(image->constScanLine(box.y() + y)) + box.x(); };
    const bool same = held->valid && held->key == key && held->box == box;
    if (same) {
        // Drawn over the very pixels it was drawn over then, the drawing gives the very pixels it gave then.
        bool below = true;
        for (int y = 0; y < h && below; ++y) {
            below = heldRowIs(row(y), w, held->before.data() + held->beforeRows[size_t(y)],
                    held->before.data() + held->beforeRows[size_t(y) + 1]);
        }
        if (below) {
            for (int y = 0; y < h; ++y) {
                putHeldRow(reinterpret_cast<quint32 *>(image->scanLine(box.y() + y)) + box.x(), w,
                        held->after.data() + held->afterRows[size_t(y)],
                        held->after.data() + held->afterRows[size_t(y) + 1]);
            }
            ++s_heldTaken;
            return;
        }
    }
    // Held where the same drawing came the two paints before as well, and did not just find other pixels below:
    // one that changes at every paint or every other (an edit, then a value set back) is drawn as it is.
    held->repeats = held->lastKey == key ? held->repeats + 1 : 1;
    const bool hold = held->repeats >= 3 && !same;
    held->release();
    held->lastKey = key;
    if (!hold) {
        paintBands(painter);
        return;
    }
    auto holdBox = [&](std::vector<quint32> &pixels, std::vector<size_t> &rows) {
        rows.resize(size_t(h) + 1);
        for (int y = 0; y < h; ++y) {
            rows[size_t(y)] = pixels.size();
            holdRow(row(y), w, pixels);
        }
        rows[size_t(h)] = pixels.size();
        pixels.shrink_to_fit();
    };
    holdBox(held->before, held->beforeRows);
    paintBands(painter);
    holdBox(held->after, held->afterRows);
    held->key = std::move(key);
    held->box = box;
    held->valid = true;
}

void ChartStackedAreaSeriesItem::paintArea(QPainter *painter, const Run &run)
{
    ChartAreaSeries2D *s = areaSeries();
    if (s->border()->isVisible())
        strokeEdge(painter, run.top, outlineColor(), s->border()->thickness());
    const QList<QPointF> polygon = stackPolygon(run);
    fillRun(painter, s->fillHelper(), polygon, run.reduced, fillColor1(), fillColor2());
}

void addMapKey(std::vector<quint64> &key, const ChartAxisPixelMap &map)
{
    auto add = [&key](double v) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof(bits));
        key.push_back(bits);
    };
    key.push_back(quint64(map.usable) | quint64(map.logarithmic) << 1 | quint64(map.baseUsable) << 2
            | quint64(map.vertical) << 3 | quint64(map.reversed) << 4 | quint64(map.huge) << 5);
    add(map.logOfBase);
    add(map.scale);
    add(map.start);
    add(map.span);
    key.push_back(quint64(quint32(map.bounds.left())) << 32 | quint32(map.bounds.top()));
    key.push_back(quint64(quint32(map.bounds.right())) << 32 | quint32(map.bounds.bottom()));
}

std::vector<quint64> ChartStackedAreaSeriesItem::drawKey() const
{
    if (m_stackKey.empty() || !m_kept || !m_plotsOwnValues)
        return {};
    std::vector<quint64> key = m_stackKey;
    const Chart2DPixelMaps maps = pixelMaps();
    addMapKey(key, maps.x);
    addMapKey(key, maps.y);
    key.push_back(quint64(maps.rotated) | quint64(isRotated()) << 1 | quint64(s_columnWalk) << 2);
    key.push_back(quint64(quint32(fastPaths())));
    key.push_back(quint64(pointItemCount()));
    return key;
}

std::vector<quint64> ChartStackedSplineAreaSeriesItem::bandKey(QPainter *painter) const
{
    std::vector<quint64> key = drawKey();
    if (!key.empty())
        key.push_back(quint64(quint32(ChartCrowdedCurve::wholeScale(painter))));
    return key;
}

void ChartStackedSplineAreaSeriesItem::paintBands(QPainter *painter)
{
    ChartAreaSeries2D *s = areaSeries();
    std::vector<quint64> key = s ? bandKey(painter) : std::vector<quint64>();
    const ChartKeptBands *kept = m_kept ? &m_kept->bands : nullptr;
    if (!key.empty() && kept && kept->key == key) {
        for (qsizetype k = 0; k < kept->outlines.size(); ++k) {
            if (s->border()->isVisible())
                strokeCrowded(painter, kept->edges.at(k));
            fillCrowded(painter, kept->outlines.at(k));
        }
        return;
    }
    if (!key.empty() && kept && paintEdited(painter, key))
        return;
    ChartKeptBands drawn;
    m_drawing = key.empty() ? nullptr : &drawn;
    ChartStackedAreaSeriesItem::paintBands(painter);
    if (m_drawing && m_kept) {
        drawn.key = std::move(key);
        m_kept->bands = std::move(drawn);
    } else if (m_kept) {
        m_kept->bands = ChartKeptBands();
    }
    m_drawing = nullptr;
}

std::vector<quint64> ChartStackedSplineAreaSeriesItem::pictureKey(QPainter *painter) const
{
    std::vector<quint64> key = ChartStackedAreaSeriesItem::pictureKey(painter);
    if (!key.empty())
        key.push_back(quint64(ChartCrowdedCurve::enabled()));
    return key;
}

bool ChartStackedSplineAreaSeriesItem::paintEdited(QPainter *painter, const std::vector<quint64> &key)
{
    ChartKeptBands &kept = m_kept->bands;
    if (kept.key.empty() || kept.key != keyBeforeEdits(key) || kept.follows.size() != size_t(kept.outlines.size()))
        return false;
    const QList<Run> all = runs();
    if (all.size() != kept.outlines.size())
        return false;
    const int scale = ChartCrowdedCurve::wholeScale(painter);
    for (qsizetype k = 0; k < all.size(); ++k) {
        const Run &run = all.at(k);
        const ChartKeptBands::Follows &f = kept.follows[size_t(k)];
        if (run.firstPlace < 0 || run.firstPlace != f.firstPlace || run.lastPlace != f.lastPlace
                || run.top.size() != run.base.size() || run.top.size() != run.lastPlace - run.firstPlace + 1
                || crowdedScale(painter, run) != scale || f.upperMarks.empty() || f.lowerMarks.empty())
            return false;
    }
    // The edited places' span in each band; the rest of its follows holds as it was.
    std::vector<std::pair<int, int>> spans(size_t(all.size()), {INT_MAX, -1});
    for (const int place : m_editedPlaces) {
        for (size_t k = 0; k < spans.size(); ++k) {
            const ChartKeptBands::Follows &f = kept.follows[k];
            if (place >= f.firstPlace && place <= f.lastPlace) {
                spans[k].first = qMin(spans[k].first, place - f.firstPlace);
                spans[k].second = qMax(spans[k].second, place - f.firstPlace);
            }
        }
    }
    ChartCrowdedCurve curve(isRotated(), scale);
    for (qsizetype k = 0; k < all.size(); ++k) {
        const auto [from, to] = spans[size_t(k)];
        if (to < 0)
            continue;
        const Run &run = all.at(k);
        ChartKeptBands::Follows &f = kept.follows[size_t(k)];
        const qsizetype n = run.top.size();
        QList<QPointF> &upper = kept.edges[k];
        if (!curve.followAgain(run.top.constData(), n, false, true, from, to, &upper, &f.upperMarks)
                || !curve.followAgain(
                        run.base.constData(), n, true, false, n - 1 - to, n - 1 - from, &f.lower, &f.lowerMarks)) {
            kept = ChartKeptBands();
            return false;
        }
        QList<QPointF> outline;
        outline.reserve(upper.size() + f.lower.size() + 1);
        outline << upper << f.lower << run.top.first();
        kept.outlines[k] = std::move(outline);
    }
    kept.key = key;
    ChartAreaSeries2D *s = areaSeries();
    for (qsizetype k = 0; k < kept.outlines.size(); ++k) {
        if (s->border()->isVisible())
            strokeCrowded(painter, kept.edges.at(k));
        fillCrowded(painter, kept.outlines.at(k));
    }
    return true;
}

void ChartStackedSplineAreaSeriesItem::paintArea(QPainter *painter, const Run &run)
{
    ChartAreaSeries2D *s = areaSeries();
    const int scale = crowdedScale(painter, run);
    if (scale && run.base.size() == run.top.size()) {
        // The band between two crowded curves as the spline series follows them: the upper edge from its first
        // point moved by half a pixel, the lower one back from its last point, closed by straight lines.
        ChartCrowdedCurve curve(isRotated(), scale);
        QList<QPointF> polygon;
        ChartKeptBands::Follows follows;
        follows.firstPlace = run.firstPlace;
        follows.lastPlace = run.lastPlace;
        const bool keeps = m_drawing && run.firstPlace >= 0;
        const qsizetype n = run.top.size();
        if (curve.follow(run.top.constData(), n, false, true, &polygon, keeps ? &follows.upperMarks : nullptr)
                && curve.follow(
                        run.base.constData(), n, true, false, &follows.lower, keeps ? &follows.lowerMarks : nullptr)) {
            if (s->border()->isVisible())
                strokeCrowded(painter, polygon);
            if (m_drawing)
                m_drawing->edges.append(polygon);
            polygon << follows.lower << run.top.first();
            fillCrowded(painter, polygon);
            if (m_drawing) {
                m_drawing->outlines.append(polygon);
                m_drawing->follows.push_back(std::move(follows));
            }
            return;
        }
    }
    // Bands drawn otherwise are not kept.
    m_drawing = nullptr;
    paintSplineOutline(painter, run);
    const QList<QPointF> polygon = stackPolygon(run);
    if (run.top.size() < 3)
        ChartPainter::painter()->fillPolygon(painter, polygon, fillColor1());
    else
        s->fillHelper()->fillSplineArea(painter, polygon, fillColor1(), 1);
}

VORLIN_END_NAMESPACE
