/*
 * Keeps a series' points in one contiguous list and answers what the chart asks of them as a whole
 * from a summary that is extended rather than made again where possible. A revision number ties
 * the two: inserting, removing and clearing raise it, and summary() starts over when its own
 * revision differs. Appending leaves the revision alone, since summary() sees the larger count and
 * reads on from where it stopped. valueEdited() raises both numbers together and patches the
 * summary in place. Changes to the length of the list also go through storageChanged(), because a
 * chart on view holds items that point into it.
 */
#include "ChartDataTable_p.h"
#include "chart/Chart_p.h"
#include "series/ChartItemSlabs_p.h"
#include "series/ChartSeries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>
#include <utility>

VORLIN_BEGIN_NAMESPACE

ChartDataTablePrivate::ChartDataTablePrivate() = default;

ChartDataTablePrivate::~ChartDataTablePrivate() = default;

// Null is ignored and leaves the table with the series it has. An update is asked for only if the
// series already has a view.
void ChartDataTablePrivate::setSeries(ChartSeries *series)
{
    if (!series)
        return;
    m_series = series;
    if (series->view())
        requestUpdate();
}

// Does nothing without a series, so a table can be filled before it is given to one.
void ChartDataTablePrivate::requestUpdate()
{
    if (m_series)
        m_series->internalUpdate(ChartObject::UpdateView);
}

namespace {
// A finite value widens the summary's value range.
inline void takeValue(ChartTableSummary &s, double y)
{
    if (!std::isfinite(y))
        return;
    // The first finite value sets both ends; widening from the default 0 would report values of 5
    // to 8 as a range of 0 to 8.
    if (!s.anyY) {
        s.minY = s.maxY = y;
        s.anyY = true;
    } else {
        s.minY = qMin(s.minY, y);
        s.maxY = qMax(s.maxY, y);
    }
}
} // namespace

// Brings the summary up to date in a fixed order: start over if the revision moved, mend what an
// in-place edit left stale, then read the appended points. The reference is to a member, so its
// contents change with later edits and calls.
const ChartTableSummary &ChartDataTablePrivate::summary()
{
    ChartTableSummary &s = m_summary;
    const int n = count();
    // A fresh summary has count 0, so the loop below reads the whole table again. Setting
    // editsFrom together with the revision keeps revision == editsFrom + edits.size(), which
    // editedSince() relies on to turn a revision into a position in edits.
    if (s.revision != m_revision || n < s.count) {
        s = ChartTableSummary();
        s.revision = s.editsFrom = m_revision;
    }
    // Both repairs come before the early return, since an edit changes no count, and before the
    // arrays grow, since ys and order cover just the first s.count points here.
    if (s.rangeYStale) {
        s.rangeYStale = false;
        s.anyY = false;
        const double *ys = s.ys.constData();
        for (int i = 0; i < s.count; ++i)
            takeValue(s, ys[i]);
    }
    if (s.placeYsStale) {
        s.placeYsStale = false;
        const double *ys = s.ys.constData();
        double *py = s.placeYs.data();
        for (int k = 0; k < s.count; ++k)
            py[k] = ys[s.order[size_t(k)]];
    }
    if (s.count == n)
        return s;
    // Only the points appended since the last look are read. Megabytes written once: asked for in large pages.
    if (n > s.xs.capacity()) {
        s.xs.reserve(n);
        s.ys.reserve(n);
        vln_chartAskLargePages(s.xs.constData(), size_t(s.xs.capacity()) * sizeof(double), false);
        vln_chartAskLargePages(s.ys.constData(), size_t(s.ys.capacity()) * sizeof(double), false);
    }
    s.xs.resize(n);
    s.ys.resize(n);
    double *xs = s.xs.data();
    double *ys = s.ys.data();
    const ChartDataPoint *points = m_points.constData();
    // Carries the order test across calls: with 1, 2, 5 summed up and 4 appended, 4 < 5 clears
    // sortedX. Equal neighbours leave it set.
    double previous = s.count > 0 ? xs[s.count - 1] : 0;
    for (int i = s.count; i < n; ++i) {
        const ChartDataPoint &p = points[i];
        const double x = p.m_valueX, y = p.m_valueY;
        xs[i] = x;
        ys[i] = y;
        if (std::isfinite(x)) {
            if (!s.anyX) {
                s.minX = s.maxX = x;
                s.anyX = true;
            } else {
                s.minX = qMin(s.minX, x);
                s.maxX = qMax(s.maxX, x);
            }
            s.sortedX = s.sortedX && (i == 0 || !(x < previous));
        } else {
            // A NaN would slip through the comparison above, so a non-finite argument clears
            // sortedX outright, and finiteX keeps such a table away from sortedOrder().
            s.sortedX = false;
            s.finiteX = false;
        }
        previous = x;
        takeValue(s, y);
        // A point without texts has one value and no colour of its own, so the common case costs
        // one pointer test.
        if (p.constTexts())
            s.plain = s.plain && p.valueCount() == 1 && !p.color().isValid();
    }
    s.count = n;
    // The order covers the old points only; orderedSummary() makes it again when it is next
    // needed.
    s.hasOrder = false;
    s.order.clear();
    s.placeXs.clear();
    s.placeYs.clear();
    return s;
}

namespace {
// A finite double as an unsigned key of the same order; both zeros are one key, as they compare equal.
inline quint64 orderKey(double x)
{
    if (x == 0)
        x = 0;
    quint64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    // The bits of negative doubles grow with their magnitude, so inverting them reverses the order
    // and puts them below the others, whose top bit is set. -1.0 goes from 0xBFF0000000000000 to
    // 0x400FFFFFFFFFFFFF, and 1.0 from 0x3FF0000000000000 to 0xBFF0000000000000.
    return (bits & 0x8000000000000000ULL) ? ~bits : bits | 0x8000000000000000ULL;
}

// The key travels with its table index, so a pass reads its source in sequence instead of looking
// up xs through an index.
struct Keyed
{
    quint64 key;
    int index;
};
} // namespace

void ChartDataTablePrivate::sortedOrder(const double *xs, int n, int *order)
{
    // Least significant digit first, each pass stable, so equal arguments keep table order. A million arguments
    // sort in a few passes over memory where a comparison sort took 60 to 100 ms of a first paint; passes whose
    // digit all keys share are left out, which drops most of them for arguments of one sign and magnitude.
    if (n <= 0)
        return;
    const size_t count = size_t(n);
    std::unique_ptr<Keyed[]> a(new Keyed[count]), b(new Keyed[count]);
    constexpr int bits = 11;
    constexpr int buckets = 1 << bits;
    // Rounded up: 74 / 11 gives 6 passes, the last one holding the 9 bits that remain.
    constexpr int passes = (64 + bits - 1) / bits;
    // One scan counts the digits of all passes. The counts stay right for later passes because a
    // pass reorders the keys without changing them.
    std::vector<quint32> histogram(size_t(passes) * buckets, 0);
    for (size_t i = 0; i < count; ++i) {
        const quint64 key = orderKey(xs[i]);
        a[i] = {key, int(i)};
        for (int p = 0; p < passes; ++p)
            ++histogram[size_t(p) * buckets + ((key >> (p * bits)) & (buckets - 1))];
    }
    Keyed *from = a.get(), *to = b.get();
    for (int p = 0; p < passes; ++p) {
        quint32 *h = histogram.data() + size_t(p) * buckets;
        const quint32 digit = quint32((from[0].key >> (p * bits)) & (buckets - 1));
        if (h[digit] == count)
            continue; // every key has this digit: the pass would change nothing
        // Turns counts into start positions: counts 2, 0, 3 become 0, 2, 2. The copy below runs
        // forward and moves a bucket's position on with each key, which makes the pass stable.
        quint32 sum = 0;
        for (int d = 0; d < buckets; ++d) {
            const quint32 c = h[d];
            h[d] = sum;
            sum += c;
        }
        for (size_t i = 0; i < count; ++i)
            to[h[(from[i].key >> (p * bits)) & (buckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    // The swap after each pass leaves the result in from, whether the number of passes run was
    // odd, even or zero.
    for (size_t i = 0; i < count; ++i)
        order[i] = from[i].index;
}

// Expects the point to hold its new value already. If the summary was behind, raising the table's
// revision alone makes the next summary() start over; otherwise both revisions go up by one and
// one edit is recorded.
void ChartDataTablePrivate::valueEdited(int index, double before)
{
    ChartTableSummary &s = m_summary;
    const bool current = s.revision == m_revision && s.count == count();
    ++m_revision;
    if (!current || index < 0 || index >= s.count)
        return;
    // Sorting a million arguments again for one value would cost a hundred times the change.
    s.revision = m_revision;
    // At 4096 edits the log restarts just before this one, so editedSince() returns false for
    // older revisions.
    if (s.edits.size() >= ChartTableSummary::kMaxEdits) {
        s.edits.clear();
        s.editedFrom.clear();
        s.editsFrom = m_revision - 1;
    }
    const double y = m_points.at(index).m_valueY;
    // For index 3, a change from 5 to 7 is kept as 3 and one from 5 to NaN as ~3, which is -4. The
    // complement also marks index 0, where a minus sign would be lost.
    s.edits.push_back(std::isfinite(before) == std::isfinite(y) ? index : ~index);
    s.editedFrom.push_back(s.ys[index]); // as the summary held it
    s.ys[index] = y;
    if (s.hasOrder)
        s.placeYsStale = true;
    // Replacing an end of the range may shrink it, which takes a look at all values: of 3, 7, 9,
    // changing 9 to 5 leaves 7 as the maximum. Changing 7 to 12 can only widen it, and takeValue()
    // does that at once.
    if (std::isfinite(before) && s.anyY && (before == s.minY || before == s.maxY)) {
        s.rangeYStale = true;
    } else {
        takeValue(s, y);
    }
}

// summary() runs first, so the arguments are current and placeYs has taken in edited values; an
// order made earlier is then returned without sorting again.
const ChartTableSummary *ChartDataTablePrivate::orderedSummary()
{
    summary();
    ChartTableSummary &s = m_summary;
    if (s.sortedX || !s.finiteX)
        return nullptr;
    if (!s.hasOrder) {
        const int n = s.count;
        const double *xs = s.xs.constData();
        s.order.resize(size_t(n));
        sortedOrder(xs, n, s.order.data());
        s.placeXs.resize(n);
        s.placeYs.resize(n);
        double *px = s.placeXs.data();
        double *py = s.placeYs.data();
        const double *ys = s.ys.constData();
        for (int k = 0; k < n; ++k) {
            px[k] = xs[s.order[size_t(k)]];
            py[k] = ys[s.order[size_t(k)]];
        }
        s.hasOrder = true;
    }
    return &s;
}

void ChartDataTablePrivate::storageChanged()
{
    // Only a chart that shows the series has items pointing into the table.
    if (!m_series || !m_series->view())
        return;
    if (ChartPrivate *d = ChartPrivate::of(m_series))
        d->invalidateTree();
}

void ChartDataTablePrivate::reserve(int n)
{
    // A reallocation shows as a changed data pointer; a reserve within the present capacity does
    // not disturb the chart.
    const ChartDataPoint *before = m_points.constData();
    m_points.reserve(n);
    if (m_points.constData() != before)
        storageChanged();
    // A table reserved for a large series is filled point by point, most of the time faulting its memory in one
    // page at a time: the caller has said that the points are coming.
    vln_chartAskLargePages(m_points.constData() + m_points.size(),
            size_t(m_points.capacity() - m_points.size()) * sizeof(ChartDataPoint), true);
}

// The pointer leads into the list's own storage, so it must not be kept across an insert, append
// or removal.
ChartDataPoint *ChartDataTablePrivate::at(int i)
{
    if (i < 0 || i >= m_points.size())
        return nullptr;
    return &m_points[i];
}

const ChartDataPoint *ChartDataTablePrivate::at(int i) const
{
    if (i < 0 || i >= m_points.size())
        return nullptr;
    return &m_points.at(i);
}

// Points hold their own table and index, so after a shift those from the first moved one on are
// set again. The cost grows with the number of points behind it.
void ChartDataTablePrivate::renumber(int from)
{
    for (int i = qMax(0, from); i < m_points.size(); ++i) {
        m_points[i].m_table = this;
        m_points[i].m_index = i;
    }
}

// The caller must have checked the position. The result is looked up after the insert, which may
// have moved the storage.
ChartDataPoint *ChartDataTablePrivate::place(int position, const ChartDataPoint &point)
{
    m_points.insert(position, point);
    ++m_revision;
    renumber(position);
    storageChanged();
    return &m_points[position];
}

void ChartDataTablePrivate::clear()
{
    if (m_points.isEmpty())
        return;
    m_points.clear();
    ++m_revision;
    storageChanged();
}

void ChartDataTablePrivate::remove(int i)
{
    if (i < 0 || i >= m_points.size()) {
        qWarning("ChartDataTablePrivate::remove: index %d is outside the table of %d points", i, count());
        return;
    }
    m_points.removeAt(i);
    ++m_revision;
    renumber(i);
    storageChanged();
}

void ChartDataTablePrivate::removeRange(int i, int n)
{
    if (n == 0)
        return;
    // Written as a subtraction so that i + n cannot overflow int. With 10 points, 2 from 8 pass,
    // while 3 from 8 are refused since 8 > 7.
    if (i < 0 || n < 0 || i > m_points.size() - n) {
        qWarning("ChartDataTablePrivate::removeRange: %d points from %d do not lie inside the table of %d points", n, i,
                count());
        return;
    }
    m_points.remove(i, n);
    ++m_revision;
    renumber(i);
    storageChanged();
}

// -1 is refused without a warning, and a position equal to the count appends. The new point takes
// the argument and first value of the source, not its texts or colour. It is built before the list
// changes, so source may itself lie in this table.
ChartDataPoint *ChartDataTablePrivate::insertPoint(int i, const ChartDataPoint &source)
{
    if (i == -1)
        return nullptr;
    if (i < 0 || i > m_points.size()) {
        qWarning("ChartDataTablePrivate::insertPoint: position %d is outside the table of %d points", i, count());
        return nullptr;
    }
    ChartDataPoint *point = place(i, ChartDataPoint(source.valueX(), source.valueY()));
    requestUpdate();
    return point;
}

// Needs no new revision, as summary() reads the points beyond its count. The constructor arguments
// carry no table or index, so both are set here.
template<typename... Args>
ChartDataPoint *ChartDataTablePrivate::append(Args &&...args)
{
    // Made in place: an append is the hot path of filling a large series.
    m_points.emplaceBack(std::forward<Args>(args)...);
    ChartDataPoint *point = m_points.data() + (m_points.size() - 1);
    point->m_table = this;
    point->m_index = int(m_points.size() - 1);
    storageChanged();
    return point;
}

ChartDataPoint *ChartDataTablePrivate::addXY(double x, double y, const QString &label, const QColor &color)
{
    return append(x, y, label, color);
}

ChartDataPoint *ChartDataTablePrivate::addXY(const QPointF &p, const QString &label, const QColor &color)
{
    return addXY(p.x(), p.y(), label, color);
}

ChartDataPoint *ChartDataTablePrivate::addXY(
        const QVariant &x, const QVariant &y, const QString &label, const QColor &color)
{
    return addXY(x.toDouble(), y.toDouble(), label, color);
}

// A mismatch adds nothing and gives no warning: 3 points with 2 labels are left out entirely.
// Reserving first keeps the list from moving while it is filled. QList::value() supplies a default
// label or colour when that list is empty. The new points get their table and index together at
// the end.
template<typename Make>
void ChartDataTablePrivate::appendPoints(
        qsizetype n, const QList<QString> &labels, const QList<QColor> &colors, Make make)
{
    // Labels and colours may be left out, but given ones must match the points one to one.
    if (n == 0 || (!labels.isEmpty() && labels.size() != n) || (!colors.isEmpty() && colors.size() != n))
        return;
    reserve(int(m_points.size() + n));
    const int first = count();
    for (qsizetype i = 0; i < n; ++i)
        m_points.append(make(i, labels.value(i), colors.value(i)));
    renumber(first);
    storageChanged();
}

void ChartDataTablePrivate::addXY(
        const QList<QPointF> &points, const QList<QString> &labels, const QList<QColor> &colors)
{
    appendPoints(points.size(), labels, colors, [&](qsizetype i, const QString &label, const QColor &color) {
        return ChartDataPoint(points.at(i).x(), points.at(i).y(), label, color);
    });
}

void ChartDataTablePrivate::addXY(
        const QList<double> &xs, const QList<double> &ys, const QList<QString> &labels, const QList<QColor> &colors)
{
    if (ys.size() != xs.size())
        return;
    appendPoints(xs.size(), labels, colors, [&](qsizetype i, const QString &label, const QColor &color) {
        return ChartDataPoint(xs.at(i), ys.at(i), label, color);
    });
}

ChartDataPoint *ChartDataTablePrivate::addXYY1(double x, double y, double y1, const QString &label, const QColor &color)
{
    return append(x, y, y1, label, color);
}

ChartDataPoint *ChartDataTablePrivate::addXYY1Y2Y3(
        const QString &argument, double y, double y1, double y2, double y3, const QString &label, const QColor &color)
{
    return append(argument, y, y1, y2, y3, label, color);
}

// These points have the argument 0. Equal arguments count as in order, so a table of them needs no
// sorting.
ChartDataPoint *ChartDataTablePrivate::addY(double y, bool exploded, const QString &label, const QColor &color)
{
    ChartDataPoint *point = append(0.0, y, label, color);
    point->setExploded(exploded);
    return point;
}

ChartDataPoint *ChartDataTablePrivate::addY(const QVariant &y, const QString &label, const QColor &color)
{
    return addY(y.toDouble(), false, label, color);
}

ChartDataPoint *ChartDataTablePrivate::addAxisPointY(double y, const QString &text)
{
    ChartDataPoint *point = append(0.0, y);
    point->setAxisLabelX(text);
    return point;
}

void ChartDataTablePrivate::setName(const QString &name)
{
    m_name = name;
    requestUpdate();
}

void ChartDataTablePrivate::setLegendText(const QString &text)
{
    m_legendText = text;
    requestUpdate();
}

void ChartDataTablePrivate::setPointLegendFormat(const QString &format)
{
    m_pointLegendFormat = format;
    requestUpdate();
}

// An unchanged index returns early and spares the summary; a changed one raises the revision, so
// the next summary() reads the whole table again.
void ChartDataTablePrivate::setPointPaletteIndex(int i, int paletteIndex)
{
    if (i < 0 || i >= m_points.size() || m_points[i].m_paletteIndex == paletteIndex)
        return;
    m_points[i].m_paletteIndex = paletteIndex;
    ++m_revision;
}

VORLIN_END_NAMESPACE
