#include "ChartCoverageFill_p.h"
#include "ChartFillQueue_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"
#include "ChartThinStroke_p.h"
#include "ChartWideBorder_p.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
int s_coveragePoints = 1024;
// Runs of upright edges laid row by row (tests turn it off for the edge by edge reference).
std::atomic<bool> s_uprightRuns {true};
// The border the next fill on this thread strokes over itself.
thread_local ChartFillBorder *s_pendingBorder = nullptr;
// The disc the last fill under a border passed over, for tests.
thread_local double s_lastDisc = 0;
// The whole rows the last fill under a border passed over a stretch at a time, for tests.
thread_local qint64 s_lastRowsPassedOver = 0;
// Whether the last fill under a border took its picture from the one before, for tests.
thread_local bool s_lastKept = false;
thread_local bool s_lastMoved = false;
// The rows the last fill under a border laid again from its kept sums, or -1 where it laid all, for tests.
thread_local int s_lastRowsLaidAgain = -1;
thread_local int s_lastColumnsLaidAgain = -1;
// Fills whose outline moved at more points than this since the sums were kept lay all again.
constexpr int kFollowedMoves = 64;
// Points moved since the edges were indexed by row beyond this index them again.
constexpr size_t kIndexMoved = 4096;
// Larger fills are left to the painter rather than held in buffers this big.
const qint64 kLargestArea = qint64(4096) * 4096;
// The most cells a fill keeps for the next.
constexpr size_t kKeptCells = size_t(1) << 20;
// Counts of runs under a border beyond this go back once swept, as large cells do.
constexpr size_t kKeptCounts = size_t(1) << 16;
// Points farther out than this on the device are left to the painter.
const double kFarthest = 1e12;
// Outlines of fewer points may be looked at for how thin they are.
const int kThinPoints = 1024;
// A plain fill of at least this many points is swept into its own cells whatever its box: its edges cost far
// more than zeroing the cells again.
const int kInCellsPoints = 1 << 16;

// The buffers of the last fill on this thread, kept so that a repaint neither allocates nor faults in new pages.
struct CoverageBuffers
{
    std::vector<float> cells; // per row: each pixel's coverage minus its left neighbour's
    std::vector<quint32> pixels;
    // A plain fill of many cells or points sweeps its pixels into its cells, in place, rows of width + 1: the
    // box is held once, not twice. Its picture is kept here, to become the next fill's cells.
    std::vector<float> picture;
    // Under a border: per row and run of pixels it settles, the shares of edges passed over there, added at the
    // run's start; handed back zeroed.
    std::vector<float> runShares;
    // Under a border around a hub: per row, the change of the count of edges passed over inside the disc, and
    // the run the count goes to.
    std::vector<int> discCounts;
    std::vector<double> discShares;
    std::vector<int> discRuns;
    // Under a border: per row and run, how many rows down from it the run stays settled; and per row and run,
    // the change of the count of whole rows passed over at once whose share goes to that run.
    std::vector<quint16> settledBelow;
    std::vector<int> columnCounts;
    // The colours of a row's covered pixels under a gradient round its centre, and per row the outline's
    // leftmost and rightmost reach (box pixels).
    std::vector<quint32> rowColours;
    std::vector<float> rowLeft, rowRight;
    // Where the outline's reach is known: each row's cells from its first swept pixel to one past its last,
    // the rows packed one after another (handed back zeroed), and each row's cells indexed by pixel; the
    // outline's points placed on the box.
    std::vector<float> packed;
    std::vector<size_t> rowAt;
    std::vector<float *> rows;
    std::vector<QPointF> placed;
    // Per box column, the rows a slanted edge may have put shares in so far (two spans, as a crowded area's top
    // and base cross each column), and the upright runs laid into it: see Rasterizer::uprightRun().
    struct Slanted
    {
        int from[2], to[2];
        int runs;
    };
    std::vector<Slanted> slanted;
};

CoverageBuffers &buffers()
{
    static thread_local CoverageBuffers b;
    return b;
}

inline bool samePoint(const QPointF &a, const QPointF &b)
{
    return (a.x() == b.x() || (std::isnan(a.x()) && std::isnan(b.x())))
            && (a.y() == b.y() || (std::isnan(a.y()) && std::isnan(b.y())));
}

inline bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// The last fill under a border given an outline key, with what it was given: painted again with the same
// outline on the same device, its picture of the box (in the buffers' pixels) and its border's work stand.
struct FillMemo
{
    bool valid = false;
    quint64 key = 0;
    const void *points = nullptr;
    int count = 0;
    ChartPoints borderPoints;
    int borderCount = 0;
    QPen pen;
    QPointF hub;
    bool wide = false;
    bool curve = false;
    Qt::FillRule rule = Qt::OddEvenFill;
    QBrush brush;
    ChartCoverageTake take = ChartCoverageTake::Crowded;
    double sx = 0, sy = 0, dx = 0, dy = 0;
    int deviceWidth = 0, deviceHeight = 0;
    double ratio = 0;
    bool clipping = false;
    QRectF clipBounds;
    QRect box;
    bool sliver = false;
    bool underThin = false;
    bool underWide = false;
    bool inCells = false; // the picture is the buffers' `picture`
    bool blendsStraight = false; // drawn again by blendBox(), as the fill that made it drew it
    double disc = 0;
    qint64 rowsPassedOver = 0;
    // The borders settle into these, so that what they worked out outlives the fill.
    ChartThinBorder thin;
    ChartWideBorder wideBorder;
    // The key of the last fill given one, kept or not.
    quint64 lastKey = 0;
    // The sums the last fill under a thin border laid, before they were swept into its picture: each row's cells,
    // its shares per run, the whole-row counts per run and in the disc, the disc's fractions; and the runs the
    // border settled then, a byte per row (1 where it has runs) and one per run of the box. Kept where the
    // outline is the border's points, which the caller follows in place: when only some of them moved, the
    // counts are taken out and put in again, and only the rows the moved edges' fractions reach, before and now,
    // are laid again, from every edge in turn as a fresh fill lays them, so each sum is the one it adds up to.
    bool sums = false;
    quint64 sumsKey = 0;
    // The device bounds of the last keyed fill's points, found whole or followed, for a fill of them but for
    // stretches spliced in.
    quint64 boundsKey = 0;
    int boundsCount = 0;
    double bounds[4] = {0, 0, 0, 0};
    double boundsTransform[4] = {0, 0, 0, 0};
    std::vector<float> sumCells, sumShares;
    std::vector<int> sumColumns, sumDisc;
    std::vector<double> sumDiscShares;
    std::vector<uint8_t> sumRuns;
    bool sumsDisc = false;
    qint64 sumRowsPassedOver = 0;
    std::vector<uint8_t> marked;
    std::vector<int> markedAbove, lastMarkedAbove;
    std::vector<float *> sumRows;
    std::vector<int> followedEdges;
    // Which edges may lay fractions in a row, for laying marked rows again: an edge with both ends in the disc
    // lays them only in its ends' rows. The points by the row they lay in (those of a row from indexFirst[row],
    // in order), the edges with an end outside the disc with the rows they lay fractions in, and the points moved
    // since; a bit per edge to take.
    struct OuterEdge
    {
        int edge, top, upTo, from, bottom;
    };
    bool indexed = false;
    std::vector<int> indexFirst, indexPoints, indexMoved;
    std::vector<OuterEdge> indexOuter;
    std::vector<quint64> edgeBits;
    // The sums a plain fill without border points laid last where asked to keep them (`keepsColumns`), before
    // they were swept, with what they were laid on: a fill of the same outline but for a few columns lays only
    // those again, from every edge that reaches them in its turn, and sweeps its picture from the sums.
    struct Columns
    {
        bool valid = false;
        quint64 key = 0;
        QRect box;
        Qt::FillRule rule = Qt::OddEvenFill;
        QBrush brush;
        ChartCoverageTake take = ChartCoverageTake::Crowded;
        double sx = 0, sy = 0, dx = 0, dy = 0;
        int deviceWidth = 0, deviceHeight = 0;
        double ratio = 0;
        bool clipping = false;
        QRectF clipBounds;
        std::vector<float> cells; // rows of width + 1
    };
    Columns columns;
};

FillMemo &fillMemo()
{
    // Never destroyed: the borders hand their buffers, held in other files' thread storage, back on destruction.
    static thread_local FillMemo *const memo = new FillMemo;
    return *memo;
}

// floor, done here for the values a buffer's rows and columns take: without the processor's rounding
// instructions the library's own is a call, too slow for every row of every edge.
inline double floorOf(double v)
{
    if (!(std::fabs(v) < 1e15))
        return std::floor(v);
    const double t = double(qint64(v));
    return t > v ? t - 1 : t;
}

inline double ceilOf(double v)
{
    if (!(std::fabs(v) < 1e15))
        return std::ceil(v);
    const double t = double(qint64(v));
    return t < v ? t + 1 : t;
}

// Rounding half away from zero, as std::round does, without the call the library makes of it.
inline __attribute__((always_inline)) double roundOf(double v)
{
    if (!(std::fabs(v) < 1e15))
        return std::round(v);
    const double t = double(qint64(v)), r = v - t;
    // Without a branch: which way a point rounds is as good as random. Inlined, the compiler may make a branch
    // of a comparison, so the masks are asked for.
#if defined(__SSE2__)
    const __m128d one = _mm_set_sd(1.0), rest = _mm_set_sd(r);
    const double up = _mm_cvtsd_f64(_mm_and_pd(_mm_cmpge_sd(rest, _mm_set_sd(0.5)), one));
    const double down = _mm_cvtsd_f64(_mm_and_pd(_mm_cmple_sd(rest, _mm_set_sd(-0.5)), one));
    return t + up - down;
#else
    return t + double(r >= 0.5) - double(r <= -0.5);
#endif
}

// The integral of min(max(u, 0), 1) from 0 to u.
inline double ramp(double u)
{
    return u <= 0 ? 0 : u < 1 ? 0.5 * u * u : u - 0.5;
}

class Rasterizer
{
public:
    // Cells over the whole box, rows of width + 1.
    Rasterizer(CoverageBuffers &b, int width, int height)
        : m_b(b), m_width(width), m_height(height), m_bandBottom(height)
    {
        const size_t stride = size_t(width) + 1;
        if (m_b.cells.size() < stride * size_t(height))
            m_b.cells.assign(stride * size_t(height), 0.0f); // cells are handed back zeroed by each fill
        m_b.rows.resize(size_t(height) + 1);
        for (int row = 0; row <= height; ++row)
            m_b.rows[size_t(row)] = m_b.cells.data() + size_t(qMin(row, height - 1)) * stride;
        m_rows = m_b.rows.data();
    }
    // Cells of each row only where `rows` (height + 1 entries, indexed by pixel) holds them: every edge's.
    Rasterizer(CoverageBuffers &b, int width, int height, float *const *rows)
        : m_b(b), m_width(width), m_height(height), m_rows(rows), m_bandBottom(height)
    { }

    // Only rows [top, bottom) of the box take cells: the others belong to another band. The pieces inside it are
    // the ones the whole edge gives, each row's x stepped from the edge's top as before.
    void onlyRows(int top, int bottom)
    {
        m_bandTop = qMax(0, top);
        m_bandBottom = qMin(m_height, bottom);
    }

    // Pixels a border over the fill decides alone need no coverage of their own: an edge's piece whose pixels
    // all lie in such runs adds its share once, at the start of the next run, for the pixels right of it.
    // `runs` holds each buffer row's settled runs (null where none); ox is the buffer's left device column.
    void passOverSettled(const uint8_t *const *runs, int ox, float *shares, int sharesPerRow)
    {
        m_runs = runs;
        m_ox = ox;
        m_firstRun = ox / ChartThinBorder::kSettledRun;
        m_shares = shares;
        m_sharesPerRow = sharesPerRow;
    }

    // `below` (h + 1 rows of sharesPerRow, from the buffer's first run): how many rows from each the run stays
    // settled. An edge's whole rows whose pixels all lie in runs settled that far down are passed over at once:
    // `counts` (h + 1 rows of sharesPerRow, zero) takes the change of their count at the run right of them, for
    // the caller to add to each row's shares.
    void passOverColumns(const quint16 *below, int *counts)
    {
        m_below = below;
        m_columnCounts = counts;
    }

    // A disc (buffer pixels) whose every row lies within one stretch of settled runs, three pixels to spare: the
    // whole rows of an edge inside it are only counted, per row, by their direction; `counts` (h + 1 entries,
    // zero) takes the count's changes from row to row, `shares` (h entries, zero) the rows an edge crosses in
    // part, for the caller to add at each row's stretch end.
    void passOverDisc(double cx, double cy, double radius, int *counts, double *shares)
    {
        m_discShares = shares;
        m_discX = cx;
        m_discY = cy;
        m_discRadius = radius;
        m_discCounts = counts;
    }

    // What an edge writes: everything; only its whole-row counts, times countSign(), to take an edge out of kept
    // cells or put it in; only its fractions in the rows marked, which are laid again from nothing; or nothing,
    // marking the rows it writes fractions in. Counts add up alike in any order, fractions do not.
    enum Mode { Full, Counts, MarkedRows, MarkRows };
    void countSign(int sign) { m_countSign = sign; }
    // Whether a point lies inside the disc, as edge() finds an edge's ends.
    bool inDisc(double x, double y) const
    {
        const double ax = x - m_discX, ay = y - m_discY;
        return ax * ax + ay * ay < m_discRadius * m_discRadius;
    }
    // The rows an edge not wholly inside the disc may lay fractions in, as edge() finds them: its rows but the
    // whole ones the disc counts, [*top, *upTo) and [*from, *bottom), y1 < y2. Of those the disc counts, the last
    // is kept, as an edge passed over whole takes its share in it.
    void fractionRows(double x1, double y1, double x2, double y2, int *top, int *upTo, int *from, int *bottom) const
    {
        *top = int(qBound(0.0, floorOf(y1), double(m_height)));
        *bottom = int(qBound(0.0, ceilOf(y2), double(m_height)));
        *upTo = *from = *bottom;
        const double end = qMin(y2, double(m_bandBottom));
        if (!m_discCounts || !(end > 0) || y1 >= end || !(qMin(x1, x2) >= 0 && qMax(x1, x2) < m_width - 1))
            return;
        const int row = int(qMax(y1, 0.0)) + 1;
        const int whole = int(end) - row;
        if (double(row) >= end || whole < kDiscRows)
            return;
        int skipFrom = whole, skipTo = whole;
        discRows(x1, y1, x2, y2, row, whole, &skipFrom, &skipTo);
        if (skipTo <= skipFrom)
            return;
        *upTo = row + skipFrom;
        *from = qMin(row + skipTo, *bottom - 1);
    }
    // Whether a marked row lies in [top, upTo) or [from, bottom); the last such row is kept in m_lastMarked.
    bool marksIn(int top, int upTo, int from, int bottom)
    {
        if (m_markedAbove[bottom] > m_markedAbove[from]) {
            m_lastMarked = m_lastMarkedAbove[bottom];
            return true;
        }
        if (m_markedAbove[upTo] > m_markedAbove[top]) {
            m_lastMarked = m_lastMarkedAbove[upTo];
            return true;
        }
        return false;
    }

    // The rows marked (h + 1 entries); per row, how many are marked above it and the last marked above it, -1 for
    // none (h + 1 entries each).
    void markRows(uint8_t *marked, const int *markedAbove, const int *lastMarkedAbove)
    {
        m_marked = marked;
        m_markedAbove = markedAbove;
        m_lastMarkedAbove = lastMarkedAbove;
    }

    // One edge, in pixels of the buffer. The coverage of pixel i from the edge's piece within a row is the share
    // of the pixel right of the piece, averaged over its height and signed by its direction; only the change from
    // one pixel to the next is stored, so a row's pixels are the running sum of its cells.
    // `Settled`: a border's settled runs or disc are in use; without, no piece is looked at against them.
    template<bool Settled, int M = Full>
    void edge(double x1, double y1, double x2, double y2)
    {
        if (y1 == y2)
            return;
        double sign = 1;
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            sign = -1;
        }
        if (Settled && m_discCounts) {
            const double ax = x1 - m_discX, ay = y1 - m_discY, bx = x2 - m_discX, by = y2 - m_discY;
            const double r2 = m_discRadius * m_discRadius;
            if (ax * ax + ay * ay < r2 && bx * bx + by * by < r2) {
                // Both ends inside the disc, and so the whole edge: each row takes its share at its stretch's
                // end, the whole rows by count.
                const int first = int(y1), last = int(y2); // inside the buffer's rows
                if (first == last) {
                    if (sharesAt<M>(first))
                        m_discShares[first] += sign * (y2 - y1);
                } else {
                    if (sharesAt<M>(first))
                        m_discShares[first] += sign * (first + 1 - y1);
                    count<M>(m_discCounts[first + 1], int(sign));
                    count<M>(m_discCounts[last], -int(sign));
                    if (sharesAt<M>(last))
                        m_discShares[last] += sign * (y2 - last);
                }
                return;
            }
        }
        // Laying marked rows again, an edge that lays no fraction in any of them has nothing to add.
        if (M == MarkedRows && !marksWithin(x1, y1, x2, y2))
            return;
        if (Settled && m_below && passOverEdge<M>(x1, y1, x2, y2, sign))
            return;
        const double end = qMin(y2, double(m_bandBottom));
        if (!(end > 0) || y1 >= end)
            return;
        const double slope = (x2 - x1) / (y2 - y1);
        // Row by row from the top; each piece starts where the one above ended.
        double ya = qMax(y1, 0.0);
        double xa = x1 + (ya - y1) * slope;
        int row = int(ya); // ya >= 0: truncation is floor
        float *cells = m_rows[row];
        if (qMin(x1, x2) >= 0 && qMax(x1, x2) < m_width - 1) {
            // Inside the buffer, as most edges of a long outline are: the first and last rows may be crossed in
            // part, those between whole, all with one width and so one reciprocal of it.
            const double width = std::fabs(slope);
            const double across = 1 / width; // infinite for an upright edge, which the steep pieces allow
            double yb = qMin(end, double(row + 1));
            double xb = x1 + (yb - y1) * slope;
            const bool narrow = width < 1;
            if (row >= m_bandTop && rowWanted<M>(row)
                    && !passOver<Settled, M>(row, qMin(xa, xb), qMax(xa, xb), sign * (yb - ya)) && sharesAt<M>(row)) {
                if (narrow)
                    steep(cells, qMin(xa, xb), qMax(xa, xb), sign, yb - ya, across);
                else
                    within(cells, qMin(xa, xb), qMax(xa, xb), sign * (yb - ya), 0);
            }
            if (yb >= end || (M == MarkedRows && row >= m_lastMarked))
                return;
            ++row;
            cells = m_rows[row];
            xa = xb;
            const int whole = int(end) - row; // end > row >= 0
            // Whole rows from `row + skipFrom` to `row + skipTo` lie inside the disc: they are only counted.
            int skipFrom = whole, skipTo = whole;
            if (Settled && m_discCounts && whole >= kDiscRows)
                discRows(x1, y1, x2, y2, row, whole, &skipFrom, &skipTo);
            for (int part = 0; part < 2; ++part) {
                const int to = part == 0 ? skipFrom : whole;
                int k = part == 0 ? 0 : skipTo;
                if (part == 1 && skipTo > skipFrom) {
                    count<M>(m_discCounts[row], int(sign));
                    count<M>(m_discCounts[row + skipTo - skipFrom], -int(sign));
                    row += skipTo - skipFrom;
                    cells = m_rows[row];
                    xa = x1 + (row - y1) * slope;
                }
                if (M == MarkedRows && row > m_lastMarked)
                    return;
                if (narrow) {
                    for (; k < to; ++k, ++row, cells = m_rows[row]) {
                        if (M == MarkedRows && row > m_lastMarked)
                            return;
                        if (Settled && m_below) {
                            const int rows = passOverRows<M>(row, xa, slope, to - k, sign);
                            if (rows > 0) {
                                // The loop steps over the last of them.
                                k += rows - 1;
                                row += rows - 1;
                                xa = x1 + (row + 1 - y1) * slope;
                                continue;
                            }
                        }
                        xb = xa + slope;
                        if (row >= m_bandTop && rowWanted<M>(row)
                                && !passOver<Settled, M>(row, qMin(xa, xb), qMax(xa, xb), sign) && sharesAt<M>(row))
                            steep(cells, qMin(xa, xb), qMax(xa, xb), sign, 1, across);
                        xa = xb;
                    }
                } else {
                    for (; k < to; ++k, ++row, cells = m_rows[row]) {
                        if (M == MarkedRows && row > m_lastMarked)
                            return;
                        if (Settled && m_below) {
                            const int rows = passOverRows<M>(row, xa, slope, to - k, sign);
                            if (rows > 0) {
                                k += rows - 1;
                                row += rows - 1;
                                xa = x1 + (row + 1 - y1) * slope;
                                continue;
                            }
                        }
                        xb = xa + slope;
                        if (row >= m_bandTop && rowWanted<M>(row)
                                && !passOver<Settled, M>(row, qMin(xa, xb), qMax(xa, xb), sign) && sharesAt<M>(row))
                            within(cells, qMin(xa, xb), qMax(xa, xb), sign, across);
                        xa = xb;
                    }
                }
            }
            if (end > row && row >= m_bandTop && rowWanted<M>(row)) {
                xb = x1 + (end - y1) * slope;
                if (!passOver<Settled, M>(row, qMin(xa, xb), qMax(xa, xb), sign * (end - row)) && sharesAt<M>(row)) {
                    if (narrow)
                        steep(cells, qMin(xa, xb), qMax(xa, xb), sign, end - row, across);
                    else
                        within(cells, qMin(xa, xb), qMax(xa, xb), sign * (end - row), 0);
                }
            }
            return;
        }
        for (;;) {
            const double yb = qMin(end, double(row + 1));
            const double xb = x1 + (yb - y1) * slope;
            if (yb > ya && row >= m_bandTop && sharesAt<M>(row))
                piece(cells, xa, xb, sign * (yb - ya));
            if (yb >= end)
                return;
            ya = yb;
            xa = xb;
            ++row;
            cells = m_rows[row];
        }
    }

    // The most upright edges laid together; a longer run is laid in pieces of this many, one after another.
    static constexpr int kUprightRun = 8;
    // Upright runs one column takes before its cells are looked at whatever slanted edges did: a float holds
    // whole 4096ths exactly up to 4096, and a run adds at most kUprightRun to a cell.
    static constexpr int kWholeRuns = 256;
    // Whether edges upright at x take the path inside the buffer, which uprightRun() lays.
    bool uprightInside(double x) const { return x >= 0 && x < m_width - 1; }
    // Upright runs lay straight into cells no slanted edge reached: from here on, edges laid one by one are
    // marked by slanted() first.
    void followSlanted()
    {
        m_b.slanted.assign(size_t(m_width) + 1, CoverageBuffers::Slanted {{1, 1}, {0, 0}, 0});
        m_slanted = m_b.slanted.data();
    }
    // Marks the cells an edge laid by edge() may put shares in. A piece from lo to hi within a row writes the
    // cells of floor(lo) to floor(hi) + 1 (a third one takes nothing): so column c takes shares only from the
    // rows where the edge runs between c - 1 and c + 1, a row to spare each way for how its x is stepped.
    void slanted(double x1, double y1, double x2, double y2)
    {
        if (y1 == y2)
            return;
        const double top = qMin(y1, y2), bottom = qMax(y1, y2), left = qMin(x1, x2), right = qMax(x1, x2);
        // Not a number anywhere, or far out: every cell, as whatever it does is not followed here.
        if (!(std::fabs(top) < 1e9 && std::fabs(bottom) < 1e9 && std::fabs(left) < 1e9 && std::fabs(right) < 1e9)) {
            for (int c = 0; c <= m_width; ++c)
                markSlanted(c, 0, m_height - 1);
            return;
        }
        if (bottom < 0 || top >= m_height || left > m_width)
            return;
        const int r0 = int(qMax(0.0, top)), r1 = int(qMin(double(m_height - 1), bottom));
        const int c0 = int(qMax(0.0, left)), c1 = int(qMin(double(m_width), right + 1));
        // Pieces left of the buffer put their whole share in its first cell.
        if (left < 1)
            markSlanted(0, r0, r1);
        if (right < 0)
            return;
        if (c1 - c0 <= 2 || x1 == x2) {
            for (int c = c0; c <= c1; ++c)
                markSlanted(c, r0, r1);
            return;
        }
        const double dx = x2 - x1, dy = y2 - y1;
        for (int c = c0; c <= c1; ++c) {
            const double ta = qBound(0.0, (c - 1 - x1) / dx, 1.0), tb = qBound(0.0, (c + 1 - x1) / dx, 1.0);
            const double ya = y1 + qMin(ta, tb) * dy, yb = y1 + qMax(ta, tb) * dy;
            const double lo = qMin(ya, yb), hi = qMax(ya, yb);
            markSlanted(c, qMax(r0, int(qMax(0.0, lo)) - 1), qMin(r1, int(qMax(0.0, hi)) + 1));
        }
    }
    void markSlanted(int c, int r0, int r1)
    {
        if (r0 > r1)
            return;
        CoverageBuffers::Slanted &s = m_slanted[c];
        int k = 0;
        // Into the span it meets or touches, else an empty one, else the nearer one.
        if (s.from[0] <= s.to[0] && r0 <= s.to[0] + 1 && r1 + 1 >= s.from[0])
            k = 0;
        else if (s.from[1] <= s.to[1] && r0 <= s.to[1] + 1 && r1 + 1 >= s.from[1])
            k = 1;
        else if (s.from[0] > s.to[0])
            k = 0;
        else if (s.from[1] > s.to[1])
            k = 1;
        else
            k = qMin(std::abs(r0 - s.to[0]), std::abs(s.from[0] - r1))
                            <= qMin(std::abs(r0 - s.to[1]), std::abs(s.from[1] - r1))
                    ? 0
                    : 1;
        if (s.from[k] > s.to[k]) {
            s.from[k] = r0;
            s.to[k] = r1;
        } else {
            s.from[k] = qMin(s.from[k], r0);
            s.to[k] = qMax(s.to[k], r1);
        }
    }

    // Edges upright at x (uprightInside), one after another from ys[0] to ys[n] (finite, n <= kUprightRun), laid
    // as edge<false>() lays them edge after edge, but only over the rows where they do not cancel: a crowded
    // column folds up and down over the same rows again and again. An upright piece puts height * (1 - f) in
    // its pixel's cell and height * f in the next, f = x - floor(x): with points on 64ths of a pixel, whole
    // 4096ths, which floats add without rounding. So a cell holding such a number (small enough) ends where all
    // the pieces added one by one would leave it once their net sum is added, and up and down cancel exactly.
    // Cells no slanted edge reached hold such numbers; others are looked at, and one holding anything else
    // takes each piece in turn, as edge after edge gives them.
    void uprightRun(double x, const double *ys, int n)
    {
        double tops[kUprightRun], ends[kUprightRun], signs[kUprightRun];
        int firsts[kUprightRun], lasts[kUprightRun];
        int marks[2 * kUprightRun + 2];
        int m = 0, events = 0, from = m_height, to = -1;
        for (int k = 0; k < n; ++k) {
            double y1 = ys[k], y2 = ys[k + 1];
            if (y1 == y2)
                continue;
            double sign = 1;
            if (y1 > y2) {
                std::swap(y1, y2);
                sign = -1;
            }
            const double end = qMin(y2, double(m_bandBottom));
            if (!(end > 0) || y1 >= end)
                continue;
            const double top = qMax(y1, 0.0);
            // Its rows: the one it starts in, those it crosses whole, the one it ends in part of.
            const int first = int(top), last = int(end) - (double(int(end)) < end ? 0 : 1);
            from = qMin(from, first);
            to = qMax(to, last);
            tops[m] = top;
            ends[m] = end;
            signs[m] = sign;
            firsts[m] = first;
            lasts[m] = last;
            marks[events++] = first;
            marks[events++] = last;
            ++m;
        }
        from = qMax(from, m_bandTop);
        if (m == 0 || from > to)
            return;
        const int x0 = int(x); // x >= 0
        const double f = x - x0;
        // The rows slanted edges reached in the cells this run writes, as spans in order, none overlapping.
        int spanFrom[4], spanTo[4], spans = 0;
        auto addSpan = [&](int a, int b) {
            a = qMax(a, from);
            b = qMin(b, to);
            if (a > b)
                return;
            int k = spans++;
            for (; k > 0 && spanFrom[k - 1] > a; --k) {
                spanFrom[k] = spanFrom[k - 1];
                spanTo[k] = spanTo[k - 1];
            }
            spanFrom[k] = a;
            spanTo[k] = b;
        };
        const CoverageBuffers::Slanted &here = m_slanted[x0], &next = m_slanted[x0 + 1];
        // So many runs in one column could add up past the numbers kept whole: every cell is looked at.
        if (here.runs > kWholeRuns || (f != 0 && next.runs > kWholeRuns)) {
            addSpan(from, to);
        } else {
            for (int k = 0; k < 2; ++k) {
                addSpan(here.from[k], here.to[k]);
                if (f != 0)
                    addSpan(next.from[k], next.to[k]);
            }
        }
        int joined = 0;
        for (int k = 0; k < spans; ++k) {
            if (joined > 0 && spanFrom[k] <= spanTo[joined - 1] + 1) {
                spanTo[joined - 1] = qMax(spanTo[joined - 1], spanTo[k]);
            } else {
                spanFrom[joined] = spanFrom[k];
                spanTo[joined] = spanTo[k];
                ++joined;
            }
        }
        spans = joined;
        m_slanted[x0].runs += 1;
        if (f != 0)
            m_slanted[x0 + 1].runs += 1;

        const double across = std::numeric_limits<double>::infinity();
        auto exact = [](float v) { return std::fabs(v) < 1024.0f && float(int(v * 4096.0f)) == v * 4096.0f; };
        auto netOf = [&](int row) {
            double net = 0;
            for (int k = 0; k < m; ++k)
                net += signs[k] * qMax(0.0, qMin(ends[k], double(row + 1)) - qMax(tops[k], double(row)));
            return net;
        };
        // A row of cells known to hold whole 4096ths, and one to look at first.
        auto whole = [&](int row, double net) {
            float *cells = m_rows[row];
            cells[x0] += float(net - net * f);
            if (f != 0)
                cells[x0 + 1] += float(net * f);
        };
        auto lookedAt = [&](int row, double net) {
            float *cells = m_rows[row];
            if (exact(cells[x0]) && exact(cells[x0 + 1])) {
                // The pieces' third share, nothing, leaves its cell as it is.
                if (net != 0)
                    whole(row, net);
                return;
            }
            for (int k = 0; k < m; ++k) {
                const double height = qMin(ends[k], double(row + 1)) - qMax(tops[k], double(row));
                if (height > 0)
                    steep(cells, x, x, signs[k], height, across);
            }
        };
        // Rows a to b, each piece whole in them, with the same net.
        int span = 0;
        auto rows = [&](int a, int b, double net) {
            while (a <= b) {
                while (span < spans && spanTo[span] < a)
                    ++span;
                const int cleanTo = span < spans ? qMin(b, spanFrom[span] - 1) : b;
                if (net != 0) {
                    for (; a <= cleanTo; ++a)
                        whole(a, net);
                }
                a = qMax(a, cleanTo + 1);
                if (a > b)
                    break;
                const int lookTo = qMin(b, spanTo[span]);
                for (; a <= lookTo; ++a)
                    lookedAt(a, net);
            }
        };
        // The rows some piece starts or ends in are laid one by one; between them the net is the same.
        std::sort(marks, marks + events);
        events = int(std::unique(marks, marks + events) - marks);
        int row = from;
        for (int e = 0; e <= events && row <= to; ++e) {
            const int mark = e < events ? marks[e] : to + 1;
            if (mark < row)
                continue;
            if (mark > row) {
                const int b = qMin(to, mark - 1);
                double net = 0;
                for (int k = 0; k < m; ++k)
                    net += firsts[k] < row && row < lasts[k] ? signs[k] : 0.0;
                rows(row, b, net);
                row = b + 1;
            }
            if (mark == row && row <= to) {
                rows(row, row, netOf(row));
                ++row;
            }
        }
    }

private:
    // Whether a row's fractions are to be written, marking it when only marking.
    template<int M>
    inline bool sharesAt(int row)
    {
        if (M == Full)
            return true;
        if (M == MarkedRows)
            return m_marked[row] != 0;
        if (M == MarkRows)
            m_marked[row] = 1;
        return false;
    }
    // Whether a row's piece is to be looked at: counting only, none is.
    template<int M>
    inline bool rowWanted(int row) const
    {
        return M == Counts ? false : M == MarkedRows ? m_marked[row] != 0 : true;
    }
    template<int M>
    inline void count(int &slot, int change) const
    {
        if (M == Full)
            slot += change;
        else if (M == Counts)
            slot += change * m_countSign;
    }
    template<int M>
    inline void passedOver(qint64 rows) const
    {
        if (M == Full)
            s_lastRowsPassedOver += rows;
        else if (M == Counts)
            s_lastRowsPassedOver += rows * m_countSign;
    }
    // Whether a marked row is among those an edge (y1 < y2) may lay fractions in; the last such row is kept in
    // m_lastMarked.
    bool marksWithin(double x1, double y1, double x2, double y2)
    {
        const int top = int(qBound(0.0, floorOf(y1), double(m_height)));
        const int bottom = int(qBound(0.0, ceilOf(y2), double(m_height)));
        if (m_markedAbove[bottom] == m_markedAbove[top])
            return false;
        int rows[4];
        fractionRows(x1, y1, x2, y2, &rows[0], &rows[1], &rows[2], &rows[3]);
        return marksIn(rows[0], rows[1], rows[2], rows[3]);
    }

    // Edges crossing fewer whole rows are not looked at against the disc.
    static constexpr int kDiscRows = 6;
    // Fewer whole rows than this are not passed over at once.
    static constexpr int kBulkRows = 2;
    // Edges reaching across more runs than this are not looked at whole against the settled runs.
    static constexpr int kEdgeRuns = 3;

    // The whole rows, of the `whole` from `row` on, where the edge lies inside the disc: from row + *from to
    // row + *to, left as they are when none.
    void discRows(double x1, double y1, double x2, double y2, int row, int whole, int *from, int *to) const
    {
        const double dx = x2 - x1, dy = y2 - y1;
        const double px = x1 - m_discX, py = y1 - m_discY;
        const double a = dx * dx + dy * dy, b = px * dx + py * dy, c = px * px + py * py - m_discRadius * m_discRadius;
        const double d = b * b - a * c;
        if (!(d > 0) || !(a > 0))
            return;
        const double root = std::sqrt(d);
        const double t0 = qMax(0.0, (-b - root) / a), t1 = qMin(1.0, (-b + root) / a);
        if (!(t1 > t0))
            return;
        // y1 < y2 here: the part inside runs down from y1 + t0 dy to y1 + t1 dy.
        const int first = qMax(row, int(ceilOf(y1 + t0 * dy))), last = qMin(row + whole, int(floorOf(y1 + t1 * dy)));
        if (last > first) {
            *from = first - row;
            *to = last - row;
        }
    }

    // Whether the whole edge, y1 < y2, lies in runs settled over all its rows: then each row takes its share at
    // the run right of the edge's pixels, the whole rows by count.
    template<int M>
    bool passOverEdge(double x1, double y1, double x2, double y2, double sign)
    {
        constexpr int n = ChartThinBorder::kSettledRun;
        const double lo = qMin(x1, x2), hi = qMax(x1, x2);
        if (!(lo >= 0 && hi < m_width - 1 && y1 >= 0 && y2 <= m_height))
            return false;
        const int first = int(y1), last = int(ceilOf(y2)) - 1; // the rows it crosses; y1 < y2
        const quint16 *below = m_below + size_t(first) * size_t(m_sharesPerRow);
        const int c0 = (int(lo) + m_ox) / n - m_firstRun, c1 = (int(hi) + 1 + m_ox) / n - m_firstRun;
        // A long edge is looked at row by row, where a stretch of its rows may still be passed over.
        if (c1 - c0 > kEdgeRuns)
            return false;
        for (int c = c0; c <= c1; ++c) {
            if (int(below[c]) < last - first + 1)
                return false;
        }
        const size_t to = size_t(c1 + 1);
        if (first == last) {
            if (sharesAt<M>(first))
                m_shares[size_t(first) * size_t(m_sharesPerRow) + to] += float(sign * (y2 - y1));
        } else {
            if (sharesAt<M>(first))
                m_shares[size_t(first) * size_t(m_sharesPerRow) + to] += float(sign * (first + 1 - y1));
            if (last > first + 1) {
                count<M>(m_columnCounts[size_t(first + 1) * size_t(m_sharesPerRow) + to], int(sign));
                count<M>(m_columnCounts[size_t(last) * size_t(m_sharesPerRow) + to], -int(sign));
                passedOver<M>(last - first - 1);
            }
            if (sharesAt<M>(last))
                m_shares[size_t(last) * size_t(m_sharesPerRow) + to] += float(sign * (y2 - last));
        }
        return true;
    }

    // Whole rows from `row` on, at most `most`, of an edge at xa on the row's top moving `slope` per row: how many
    // of them (0 for none) lie in runs settled all the way down, passed over at once. Their count goes to the
    // run right of the last one they reach, which, the runs between being settled, every row's pixels right of
    // its piece take whole.
    template<int M>
    int passOverRows(int row, double xa, double slope, int most, double sign)
    {
        constexpr int n = ChartThinBorder::kSettledRun;
        if (most < kBulkRows)
            return 0;
        const quint16 *below = m_below + size_t(row) * size_t(m_sharesPerRow);
        int rows = most;
        for (int tries = 0; tries < 4; ++tries) {
            const double xe = xa + rows * slope;
            const double lo = qMin(xa, xe), hi = qMax(xa, xe); // inside the buffer: truncation is floor
            const int c0 = (int(lo) + m_ox) / n - m_firstRun, c1 = (int(hi) + 1 + m_ox) / n - m_firstRun;
            int fits = rows;
            for (int c = c0; c <= c1; ++c)
                fits = qMin(fits, int(below[c]));
            if (fits >= rows) {
                count<M>(m_columnCounts[size_t(row) * size_t(m_sharesPerRow) + size_t(c1 + 1)], int(sign));
                count<M>(m_columnCounts[size_t(row + rows) * size_t(m_sharesPerRow) + size_t(c1 + 1)], -int(sign));
                passedOver<M>(rows);
                return rows;
            }
            // Fewer rows reach fewer runs: try again with as many as the runs reached allow.
            rows = fits;
            if (rows < kBulkRows)
                return 0;
        }
        return 0;
    }

    // A piece from lo to hi >= lo (buffer columns, inside the buffer) of row `row`, with share d: whether its
    // pixels, int(lo) to int(hi) + 1, all lie in settled runs; its share then goes to the start of the run after
    // int(lo)'s, so that pixels right of the piece take it whole. Only pixels in settled runs come out otherwise.
    template<bool Settled, int M = Full>
    inline bool passOver(int row, double lo, double hi, double d)
    {
        if (!Settled || !m_runs)
            return false;
        const uint8_t *runs = m_runs[row];
        if (!runs)
            return false;
        constexpr int n = ChartThinBorder::kSettledRun;
        const int first = (int(lo) + m_ox) / n, last = (int(hi) + 1 + m_ox) / n;
        for (int r = first; r <= last; ++r) {
            if (!runs[r])
                return false;
        }
        if (sharesAt<M>(row))
            m_shares[size_t(row) * size_t(m_sharesPerRow) + size_t(first + 1 - m_firstRun)] += float(d);
        return true;
    }

    void piece(float *cells, double xa, double xb, double d)
    {
        if (xa > xb)
            std::swap(xa, xb);
        if (xa >= 0 && xb < m_width - 1) {
            within(cells, xa, xb, d, 0);
            return;
        }
        if (!(xa < m_width))
            return; // wholly right of the buffer: nothing
        const double span = xb - xa;
        int i = xa > 0 ? int(floorOf(xa)) : 0;
        double previous = 0;
        // Pixels left of the buffer take the edge whole on its first column; those right of it take nothing.
        for (; i < m_width && i < xb; ++i) {
            const double cover
                    = span > 1e-9 ? d * (ramp(i + 1 - xa) - ramp(i + 1 - xb)) / span : d * qBound(0.0, i + 1 - xa, 1.0);
            cells[i] += float(cover - previous);
            previous = cover;
        }
        if (i < m_width)
            cells[i] += float(d - previous);
    }

    // A piece of an edge `height` rows high, narrower than a pixel, inside the buffer; the edge climbs `across`
    // rows per column (infinite when upright). The piece falls in one pixel or is split in two at the border
    // between them, without a branch, for the split goes either way at random along a steep edge.
    static void steep(float *cells, double lo, double hi, double sign, double height, double across)
    {
        vln_chartSteepShares(cells, lo, hi, sign, height, across);
    }

    // The same shares for a piece inside the buffer, from xa to xb >= xa within one row.
    static inline void within(float *cells, double xa, double xb, double d, double across)
    {
        vln_chartSpanShares(cells, xa, xb, d, across);
    }

    CoverageBuffers &m_b;
    int m_width;
    int m_height;
    float *const *m_rows; // per row and one more, its cells indexed by pixel
    CoverageBuffers::Slanted *m_slanted = nullptr;
    // The rows of the box in the band of rows being blended; rows above it are stepped through unwritten.
    int m_bandTop = 0;
    int m_bandBottom = 0;
    const uint8_t *const *m_runs = nullptr;
    int m_ox = 0;
    int m_firstRun = 0;
    float *m_shares = nullptr;
    int m_sharesPerRow = 0;
    const quint16 *m_below = nullptr;
    int *m_columnCounts = nullptr;
    double m_discX = 0;
    double m_discY = 0;
    double m_discRadius = 0;
    int *m_discCounts = nullptr;
    double *m_discShares = nullptr;
    int m_countSign = 1;
    uint8_t *m_marked = nullptr;
    const int *m_markedAbove = nullptr;
    const int *m_lastMarkedAbove = nullptr;
    int m_lastMarked = 0;
};

// The coverage of a running sum, folded by the rule, as 0..255.
inline uint alphaOf(double sum, bool evenOdd)
{
    double c = std::fabs(sum);
    // Up to one whole coverage, as nearly every pixel of a figure's edge has, there is nothing to fold.
    if (c > 1) {
        if (evenOdd) {
            c -= 2 * floorOf(c * 0.5);
            if (c > 1)
                c = 2 - c;
        } else {
            c = 1;
        }
    }
    return uint(qMin(255.0, c * 256.0));
}

// A pixel written over the cells it is swept from.
using CellPixel = quint32 __attribute__((__may_alias__));

// One row of the fill under a border: pixels in runs the border settles are left clear, the others take their
// coverage as in the plain sweep, with the shares of the pieces passed over added at each run's start.
// InPlace: `line` lies over `cells`, which are then not handed back zeroed (a plain brush only).
template<bool InPlace, typename Pixel>
void sweepUnder(Pixel *line, float *cells, int w, const uint8_t *runs, int ox, float *shares, bool evenOdd, bool plain,
        quint32 color)
{
    constexpr int n = ChartThinBorder::kSettledRun;
    const int firstRun = ox / n;
    double sum = 0;
    int x = 0;
    while (x < w) {
        const int r = (x + ox) / n;
        const int end = qMin(w, (r + 1) * n - ox);
        sum += shares[r - firstRun];
        shares[r - firstRun] = 0;
        if (runs[r]) {
            for (; x < end; ++x) {
                sum += cells[x];
                if (!InPlace)
                    cells[x] = 0;
                line[x] = 0;
            }
            continue;
        }
        uint alpha = alphaOf(sum, evenOdd);
        quint32 value = vln_chartByteMul(color, alpha);
        for (; x < end; ++x) {
            if (cells[x] != 0) {
                sum += cells[x];
                if (!InPlace)
                    cells[x] = 0;
                alpha = alphaOf(sum, evenOdd);
                value = vln_chartByteMul(color, alpha);
            }
            if (plain)
                line[x] = value;
            else if (alpha < 255)
                line[x] = alpha == 0 ? 0u : vln_chartByteMul(line[x], alpha);
        }
    }
    // The share past the last pixel, if any, goes nowhere.
    const int lastRun = (w - 1 + ox) / n + 1;
    shares[lastRun - firstRun] = 0;
    cells[w] = 0;
}

// The largest disc around (hx, hy) (device pixels) whose rows' pixels lie, with three to spare on either side,
// within one stretch of settled runs of `rows` (one per row of the box); 0 for none. `runs` gets, per row of the
// box, the run after that stretch, held within the box's runs.
double settledDisc(const uint8_t *const *rows, const QRect &box, double hx, double hy, std::vector<int> *runs)
{
    constexpr int n = ChartThinBorder::kSettledRun;
    const int firstRun = box.x() / n, lastRun = (box.x() + box.width() - 1) / n;
    if (!(hx >= box.x() && hx < box.x() + box.width() && hy >= box.y() && hy < box.y() + box.height()))
        return 0;
    const int hubRun = int(hx) / n;
    runs->assign(size_t(box.height()), lastRun + 1);
    double radius = qMin(hy - box.y(), box.y() + box.height() - hy);
    for (int row = 0; row < box.height(); ++row) {
        const double top = box.y() + row;
        const double dy = qMax(0.0, qMax(top - hy, hy - (top + 1)));
        if (dy >= radius)
            continue;
        const uint8_t *r = rows[row];
        if (!r || !r[hubRun]) {
            radius = dy;
            continue;
        }
        int a = hubRun, b = hubRun + 1;
        while (a > firstRun && r[a - 1])
            --a;
        while (b <= lastRun && r[b])
            ++b;
        (*runs)[size_t(row)] = qMin(b, lastRun + 1);
        const double room = qMin(hx - a * n, double(b * n) - hx) - 3;
        radius = room > 0 ? qMin(radius, std::sqrt(room * room + dy * dy)) : dy;
    }
    return radius;
}

// Whether a gradient brush, placed by `placing`, changes colour along one axis of the device only: 1 across the
// columns (the same in every row), 2 down the rows (the same in every column), 0 otherwise. A linear gradient
// level or upright in logical coordinates stays so under a transform that neither turns nor shears: each pixel's
// place along it then takes no part of the other axis, whichever row or column it is in.
int gradientAxis(const QBrush &brush, const QTransform &placing)
{
    const QGradient *gradient = brush.gradient();
    if (brush.style() != Qt::LinearGradientPattern || !gradient || gradient->coordinateMode() != QGradient::LogicalMode
            || placing.type() > QTransform::TxScale)
        return 0;
    const auto *linear = static_cast<const QLinearGradient *>(gradient);
    const QPointF a = linear->start(), b = linear->finalStop();
    if (a.y() == b.y() && a.x() != b.x())
        return 1;
    if (a.x() == b.x() && a.y() != b.y())
        return 2;
    return 0;
}

// The brush is plain or the transform would place it off by a rounding only.
bool plainOrGradient(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::SolidPattern:
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        return true;
    default:
        return false;
    }
}

// The painter's colour table for a gradient's stops: a radial gradient of radius 1023 around a pixel's corner
// gives each pixel of the row from it its own entry, pixel x at distance x. Kept for the last few stops, as a
// pie's slices take turns in a few colours. `serial` tells one table from another made on this thread.
constexpr int kTableSize = 1024;
const quint32 *gradientTable(const QGradient &gradient, quint64 *serial)
{
    struct Entry
    {
        QGradientStops stops;
        QGradient::InterpolationMode mode;
        QImage row;
        quint64 serial;
    };
    static thread_local std::vector<Entry> kept;
    static thread_local quint64 made = 0;
    for (const Entry &e : kept) {
        if (e.mode == gradient.interpolationMode() && e.stops == gradient.stops()) {
            *serial = e.serial;
            return reinterpret_cast<const quint32 *>(e.row.constScanLine(0));
        }
    }
    if (kept.size() >= 32)
        kept.erase(kept.begin());
    QRadialGradient spread(QPointF(0.5, 0.5), 1023, QPointF(0.5, 0.5));
    spread.setStops(gradient.stops());
    spread.setInterpolationMode(gradient.interpolationMode());
    QImage row(1024, 1, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&row);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(row.rect(), spread);
    }
    *serial = ++made;
    kept.push_back({gradient.stops(), gradient.interpolationMode(), row, made});
    return reinterpret_cast<const quint32 *>(kept.back().row.constScanLine(0));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORLIN_WIDE_STEPS
constexpr int kWideRows = 16;
const bool s_wideStepsAvailable = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif
bool s_wideSteps = true;
#if defined(VORLIN_WIDE_STEPS)

// Rows `rows[0..n)` (n at most kWideRows) of `starts`, each stepped over its `skip` groups: det = (det + step)
// + bump, step taken from `steps` (four per group, shared by the rows). One lane per row, one register per pixel
// of the group, so the sixteen rows' additions run side by side; each lane's additions are those of its row.
template<typename Start>
__attribute__((target("avx2"))) void stepRowsWide(Start *starts, const int *rows, int n, const float *steps, float bump)
{
    alignas(32) float lanes[4][kWideRows];
    int order[kWideRows], skips[kWideRows];
    // Lanes of no row step nothing that could slow the others: numbers, not what the stack held.
    for (int r = n; r < kWideRows; ++r) {
        for (int i = 0; i < 4; ++i)
            lanes[i][r] = 0;
    }
    for (int r = 0; r < n; ++r) {
        Start &s = starts[rows[r]];
        for (int i = 0; i < 4; ++i)
            lanes[i][r] = s.det[i];
        // By skip, least first: each row's state is taken as the lanes reach it.
        int at = r;
        while (at > 0 && skips[at - 1] > s.skip) {
            order[at] = order[at - 1];
            skips[at] = skips[at - 1];
            --at;
        }
        order[at] = r;
        skips[at] = s.skip;
    }
    __m256 a0 = _mm256_load_ps(lanes[0]), a1 = _mm256_load_ps(lanes[1]), a2 = _mm256_load_ps(lanes[2]),
           a3 = _mm256_load_ps(lanes[3]);
    __m256 b0 = _mm256_load_ps(lanes[0] + 8), b1 = _mm256_load_ps(lanes[1] + 8), b2 = _mm256_load_ps(lanes[2] + 8),
           b3 = _mm256_load_ps(lanes[3] + 8);
    const __m256 vbump = _mm256_set1_ps(bump);
    int next = 0;
    for (int k = 0;;) {
        // Stepped on to the next row's skip, then its state (and any other's of the same skip) taken.
        for (const int until = skips[next]; k < until; ++k) {
            const float *step = steps + 4 * k;
            const __m256 s0 = _mm256_broadcast_ss(step), s1 = _mm256_broadcast_ss(step + 1),
                         s2 = _mm256_broadcast_ss(step + 2), s3 = _mm256_broadcast_ss(step + 3);
            a0 = _mm256_add_ps(_mm256_add_ps(a0, s0), vbump);
            a1 = _mm256_add_ps(_mm256_add_ps(a1, s1), vbump);
            a2 = _mm256_add_ps(_mm256_add_ps(a2, s2), vbump);
            a3 = _mm256_add_ps(_mm256_add_ps(a3, s3), vbump);
            b0 = _mm256_add_ps(_mm256_add_ps(b0, s0), vbump);
            b1 = _mm256_add_ps(_mm256_add_ps(b1, s1), vbump);
            b2 = _mm256_add_ps(_mm256_add_ps(b2, s2), vbump);
            b3 = _mm256_add_ps(_mm256_add_ps(b3, s3), vbump);
        }
        _mm256_store_ps(lanes[0], a0);
        _mm256_store_ps(lanes[1], a1);
        _mm256_store_ps(lanes[2], a2);
        _mm256_store_ps(lanes[3], a3);
        _mm256_store_ps(lanes[0] + 8, b0);
        _mm256_store_ps(lanes[1] + 8, b1);
        _mm256_store_ps(lanes[2] + 8, b2);
        _mm256_store_ps(lanes[3] + 8, b3);
        for (; next < n && skips[next] == k; ++next) {
            Start &s = starts[rows[order[next]]];
            for (int i = 0; i < 4; ++i) {
                s.det[i] = lanes[i][order[next]];
                s.step[i] = steps[4 * k + i];
            }
            s.skip = 0;
        }
        if (next == n)
            break;
    }
}
#endif

// A radial gradient round its own centre (a pie's slices): a pixel's colour is the table's entry for its
// distance from the centre, so only the covered pixels need one, not the whole box painted first.
// Under a scale the painter's colours are not those of each pixel's own distance: it works a run's colours out
// from the run's start, adding its steps in single precision, four pixels at a time, and starts afresh every kRun
// pixels. `stepped` rows follow it step for step from the box's left, where the painter's runs over the box start.
struct RadialColours : ChartRadialPlacing
{
    const quint32 *table = nullptr;
    quint64 serial = 0; // the table's
    static constexpr int kRun = 2048;

    static RadialColours of(const QBrush &brush, const QTransform &placing)
    {
        RadialColours r;
        const QGradient *g = brush.gradient();
        if (brush.style() != Qt::RadialGradientPattern || !g || g->coordinateMode() != QGradient::LogicalMode
                || g->spread() != QGradient::PadSpread || placing.type() > QTransform::TxScale)
            return r;
        const auto *radial = static_cast<const QRadialGradient *>(g);
        if (radial->focalPoint() != radial->center() || radial->focalRadius() != 0 || !(radial->radius() > 0)
                || !std::isfinite(radial->radius()) || radial->stops().isEmpty())
            return r;
        r.stepped = placing.type() > QTransform::TxTranslate;
        bool invertible = false;
        // The painter places the brush a 65536th of a pixel off where it works its colours out step by step.
        const QTransform back = r.stepped
                ? (QTransform::fromTranslate(1.0 / 65536, 1.0 / 65536) * placing).inverted(&invertible)
                : placing.inverted(&invertible);
        if (!invertible)
            return r;
        r.sx = back.m11();
        r.sy = back.m22();
        r.dx = back.dx();
        r.dy = back.dy();
        r.cx = radial->center().x();
        r.cy = radial->center().y();
        r.radius = radial->radius();
        // Stepped, a pixel's squared distance in radii must stay a number in single precision: far centres and
        // scales far from a pixel's are left to the painter, and so are radii it takes for none. A radius beyond
        // what its square holds gives no number at all, which takes the first colour, as every pixel lies at
        // the centre then.
        const double kFar = 1e7;
        if (r.stepped
                && !(std::fabs(r.sx) < kFar && std::fabs(r.sy) < kFar && std::fabs(r.dx) < kFar * kFar
                        && std::fabs(r.dy) < kFar * kFar && std::fabs(r.cx) < kFar * kFar
                        && std::fabs(r.cy) < kFar * kFar && r.radius > 1e-3))
            return r;
        r.deltaDeltaDet = r.growth();
        r.table = gradientTable(*g, &r.serial);
        return r;
    }
    bool usable() const { return table != nullptr; }

    // The painter's single-precision state for the group of four pixels starting at `x` of a stepped row.
    struct Start
    {
        float det[4], step[4];
        int x = 0;
        int skip = 0; // groups of four still to be stepped over to reach x
    };

    // Each stepped row's state at the group holding its first swept pixel (`froms`, -1 for a row not swept),
    // in the run holding it. The steps over the groups left of it are the bulk of the work for a thin slice
    // far from the box's left: rows are stepped four at a time, each its own chain.
    void startRows(const int *froms, int h, Start *starts) const
    {
#if defined(VORLIN_WIDE_STEPS)
        if (startRowsShared(froms, h, starts))
            return;
#endif
        int batch[4], n = 0;
        for (int y = 0; y < h; ++y) {
            if (froms[y] < 0)
                continue;
            const int start = froms[y] / kRun * kRun;
            setUp(y, start, &starts[y]);
            starts[y].skip = (froms[y] - start) / 4;
            starts[y].x = start + 4 * starts[y].skip;
            batch[n++] = y;
            if (n == 4 || y == h - 1) {
                stepOver(starts, batch, n);
                n = 0;
            }
        }
        if (n > 0)
            stepOver(starts, batch, n);
    }

    // Pixels from..to-1 of row y; a stepped row from its start, for which `from` is what it was made for.
    void row(int y, int from, int to, quint32 *colours, const Start *start = nullptr) const
    {
        if (stepped) {
            if (from >= to)
                return;
            const int first = from / kRun * kRun;
            for (int run = first; run < to; run += kRun) {
                Start fresh;
                if (run != first || !start) {
                    setUp(y, run, &fresh);
                    fresh.skip = (qMax(from, run) - run) / 4;
                    fresh.x = run + 4 * fresh.skip;
                    int one = 0;
                    stepOver(&fresh, &one, 1);
                }
                steppedRun(run != first || !start ? fresh : *start, qMax(from, run), qMin(to, run + kRun), colours);
            }
            return;
        }
        const double gy = (y + 0.5) * sy + dy - cy, gy2 = gy * gy, perEntry = 1023 / radius;
        int x = from;
#if defined(__SSE2__)
        // Two at a time, each lane the very arithmetic of the one below.
        const __m128d vsx = _mm_set1_pd(sx), vdx = _mm_set1_pd(dx), vcx = _mm_set1_pd(cx), vgy2 = _mm_set1_pd(gy2),
                      vper = _mm_set1_pd(perEntry), half = _mm_set1_pd(0.5), last = _mm_set1_pd(1023);
        for (; x + 2 <= to; x += 2) {
            const __m128d px = _mm_add_pd(_mm_set_pd(double(x + 1), double(x)), half);
            const __m128d gx = _mm_sub_pd(_mm_add_pd(_mm_mul_pd(px, vsx), vdx), vcx);
            const __m128d t = _mm_add_pd(_mm_mul_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(gx, gx), vgy2)), vper), half);
            // Past the table's end, and not a number, take its last entry, as the comparison below does.
            const __m128d inside = _mm_cmplt_pd(t, last);
            const __m128i index = _mm_cvttpd_epi32(_mm_or_pd(_mm_and_pd(inside, t), _mm_andnot_pd(inside, last)));
            colours[x] = table[_mm_cvtsi128_si32(index)];
            colours[x + 1] = table[_mm_cvtsi128_si32(_mm_srli_si128(index, 4))];
        }
#endif
        for (; x < to; ++x) {
            const double gx = (x + 0.5) * sx + dx - cx;
            const double t = std::sqrt(gx * gx + gy2) * perEntry + 0.5;
            colours[x] = table[t < 1023 ? int(t) : 1023];
        }
    }

private:
#if defined(VORLIN_WIDE_STEPS)
    // Rows whose swept pixels all lie in the box's first run share the steps' own sequence: the step of the
    // squared distance depends on the column alone. Its terms are worked out once, and the rows stepped side by
    // side with them, the same additions in the same order, sixteen rows at a time where the processor can.
    bool startRowsShared(const int *froms, int h, Start *starts) const
    {
        if (!s_wideStepsAvailable || !s_wideSteps)
            return false;
        int first = -1, most = 0;
        for (int y = 0; y < h; ++y) {
            if (froms[y] < 0)
                continue;
            if (froms[y] >= kRun)
                return false;
            first = first < 0 ? y : first;
            most = qMax(most, froms[y] / 4);
        }
        if (first < 0)
            return true;
        const float stepBump = float(16 * deltaDeltaDet);
        static thread_local std::vector<float> steps;
        steps.resize(size_t(most + 1) * 4);
        Start shared;
        setUp(first, 0, &shared);
        const FirstRun run = firstRun(first);
        int lastRow = first;
        for (int y = 0; y < h; ++y) {
            if (froms[y] < 0)
                continue;
            firstRunDets(run, y, starts[y].det);
            starts[y].skip = froms[y] / 4;
            starts[y].x = 4 * starts[y].skip;
            lastRow = y;
        }
        // The set-up taken apart gives what the whole one gives, at either end of the rows.
        Start check;
        setUp(lastRow, 0, &check);
        if (std::memcmp(starts[first].det, shared.det, sizeof shared.det) != 0
                || std::memcmp(starts[lastRow].det, check.det, sizeof check.det) != 0
                || std::memcmp(check.step, shared.step, sizeof shared.step) != 0)
            return false;
        std::memcpy(steps.data(), shared.step, sizeof shared.step);
        for (size_t k = 4; k < steps.size(); ++k)
            steps[k] = steps[k - 4] + stepBump;
        int batch[kWideRows], n = 0;
        for (int y = 0; y < h; ++y) {
            if (froms[y] < 0)
                continue;
            batch[n++] = y;
            if (n == kWideRows) {
                stepRowsWide(starts, batch, n, steps.data(), float(6 * deltaDeltaDet));
                n = 0;
            }
        }
        if (n > 0)
            stepRowsWide(starts, batch, n, steps.data(), float(6 * deltaDeltaDet));
        return true;
    }
#endif

    // What the set-up of a row's run at the box's left (below) takes from the row is its distance from the
    // centre down the rows alone: the rest, the steps' terms included, is the same for every row.
    struct FirstRun
    {
        double a = 0, invA = 0, rx = 0, deltaDets[3] = {};
    };
    FirstRun firstRun(int y) const
    {
        FirstRun f;
        const double zero = 0, a = radius * radius - zero * zero - zero * zero;
        double rx = zero * (y + 0.5) + dx + sx * (0 + 0.5);
        double ry = sy * (y + 0.5) + dy + zero * (0 + 0.5);
        rx -= cx;
        ry -= cy;
        double invA = 1 / (2 * a);
        const double b = 2 * (radius * zero + rx * zero + ry * zero), deltaB = 2 * (sx * zero + zero * zero);
        const double bDeltaB = 2 * b * deltaB;
        const double deltaBb = deltaB * deltaB;
        const double deltaRr = sx * sx + zero * zero;
        const double rxPlusRy = 2 * (rx * sx + ry * zero);
        invA *= invA;
        double deltaDet = (bDeltaB + deltaBb + 4 * a * (rxPlusRy + deltaRr)) * invA;
        for (double &delta : f.deltaDets) {
            delta = deltaDet;
            deltaDet += deltaDeltaDet;
        }
        f.a = a;
        f.invA = invA;
        f.rx = rx;
        return f;
    }
    // The single-precision squared distances of the first four pixels of row y, as setUp gives them at 0.
    void firstRunDets(const FirstRun &f, int y, float *det) const
    {
        const double zero = 0;
        double ry = sy * (y + 0.5) + dy + zero * (0 + 0.5);
        ry -= cy;
        const double b = 2 * (radius * zero + f.rx * zero + ry * zero);
        const double bb = b * b;
        const double rr = f.rx * f.rx + ry * ry;
        double d = (bb - 4 * f.a * (zero * zero - rr)) * f.invA;
        for (int i = 0; i < 4; ++i) {
            det[i] = float(d);
            if (i < 3)
                d += f.deltaDets[i];
        }
    }

    // The painter's set-up of a run of row y starting at pixel `start`: the quadratic of the squared distance
    // (in radii) in double precision for the first four pixels, handed on in single.
    void setUp(int y, int start, Start *s) const
    {
        // The painter's arithmetic term by term, those that are nothing for a gradient round its own centre
        // included: leaving one out could change the sign of a nothing, never a colour, but it costs nothing.
        const double zero = 0, a = radius * radius - zero * zero - zero * zero;
        double rx = zero * (y + 0.5) + dx + sx * (start + 0.5);
        double ry = sy * (y + 0.5) + dy + zero * (start + 0.5);
        rx -= cx;
        ry -= cy;
        double invA = 1 / (2 * a);
        const double b = 2 * (radius * zero + rx * zero + ry * zero), deltaB = 2 * (sx * zero + zero * zero);
        const double bDeltaB = 2 * b * deltaB;
        const double bb = b * b, deltaBb = deltaB * deltaB;
        const double rr = rx * rx + ry * ry, deltaRr = sx * sx + zero * zero;
        const double rxPlusRy = 2 * (rx * sx + ry * zero);
        invA *= invA;
        double det = (bb - 4 * a * (zero * zero - rr)) * invA;
        double deltaDet = (bDeltaB + deltaBb + 4 * a * (rxPlusRy + deltaRr)) * invA;
        for (int i = 0; i < 4; ++i) {
            s->det[i] = float(det);
            s->step[i] = float(4 * deltaDet);
            det += deltaDet;
            deltaDet += deltaDeltaDet;
        }
        s->x = start;
        s->skip = 0;
    }

    double growth() const
    {
        const double zero = 0, a = radius * radius - zero * zero - zero * zero;
        const double deltaB = 2 * (sx * zero + zero * zero), deltaBDeltaB = 2 * deltaB * deltaB;
        const double invA = 1 / (2 * a);
        return (deltaBDeltaB + 4 * a * (2 * (sx * sx + zero * zero))) * (invA * invA);
    }

    // The rows `rows[0..n)` of `starts` stepped over their groups still to skip, the first as many together.
    void stepOver(Start *starts, const int *rows, int n) const
    {
        const double dd = deltaDeltaDet;
        const float bump = float(6 * dd), stepBump = float(16 * dd);
#if defined(__SSE2__)
        const __m128 vbump = _mm_set1_ps(bump), vstepBump = _mm_set1_ps(stepBump);
        int common = 0;
        if (n == 4) {
            common = starts[rows[0]].skip;
            for (int i = 1; i < 4; ++i)
                common = qMin(common, starts[rows[i]].skip);
            __m128 d0 = _mm_loadu_ps(starts[rows[0]].det), s0 = _mm_loadu_ps(starts[rows[0]].step);
            __m128 d1 = _mm_loadu_ps(starts[rows[1]].det), s1 = _mm_loadu_ps(starts[rows[1]].step);
            __m128 d2 = _mm_loadu_ps(starts[rows[2]].det), s2 = _mm_loadu_ps(starts[rows[2]].step);
            __m128 d3 = _mm_loadu_ps(starts[rows[3]].det), s3 = _mm_loadu_ps(starts[rows[3]].step);
            for (int k = 0; k < common; ++k) {
                d0 = _mm_add_ps(_mm_add_ps(d0, s0), vbump);
                d1 = _mm_add_ps(_mm_add_ps(d1, s1), vbump);
                d2 = _mm_add_ps(_mm_add_ps(d2, s2), vbump);
                d3 = _mm_add_ps(_mm_add_ps(d3, s3), vbump);
                s0 = _mm_add_ps(s0, vstepBump);
                s1 = _mm_add_ps(s1, vstepBump);
                s2 = _mm_add_ps(s2, vstepBump);
                s3 = _mm_add_ps(s3, vstepBump);
            }
            _mm_storeu_ps(starts[rows[0]].det, d0);
            _mm_storeu_ps(starts[rows[0]].step, s0);
            _mm_storeu_ps(starts[rows[1]].det, d1);
            _mm_storeu_ps(starts[rows[1]].step, s1);
            _mm_storeu_ps(starts[rows[2]].det, d2);
            _mm_storeu_ps(starts[rows[2]].step, s2);
            _mm_storeu_ps(starts[rows[3]].det, d3);
            _mm_storeu_ps(starts[rows[3]].step, s3);
        }
        for (int i = 0; i < n; ++i) {
            Start &s = starts[rows[i]];
            __m128 d = _mm_loadu_ps(s.det), st = _mm_loadu_ps(s.step);
            for (int k = common; k < s.skip; ++k) {
                d = _mm_add_ps(_mm_add_ps(d, st), vbump);
                st = _mm_add_ps(st, vstepBump);
            }
            _mm_storeu_ps(s.det, d);
            _mm_storeu_ps(s.step, st);
            s.skip = 0;
        }
#else
        for (int i = 0; i < n; ++i) {
            Start &s = starts[rows[i]];
            for (int k = 0; k < s.skip; ++k) {
                for (int j = 0; j < 4; ++j) {
                    s.det[j] = (s.det[j] + s.step[j]) + bump;
                    s.step[j] = s.step[j] + stepBump;
                }
            }
            s.skip = 0;
        }
#endif
    }

    // Pixels from..to-1 of a row from its state at the group of four starting at s.x <= from, stepped on.
    void steppedRun(const Start &s, int from, int to, quint32 *colours) const
    {
        const double dd = deltaDeltaDet;
        const float bump = float(6 * dd), stepBump = float(16 * dd);
        int x = s.x;
#if defined(__SSE2__)
        __m128 vdet = _mm_loadu_ps(s.det), vstep = _mm_loadu_ps(s.step);
        const __m128 vbump = _mm_set1_ps(bump), vstepBump = _mm_set1_ps(stepBump), low = _mm_setzero_ps(),
                     high = _mm_set1_ps(1023.0f), half = _mm_set1_ps(0.5f);
        alignas(16) qint32 index[4];
        for (; x < to; x += 4) {
            // b, the painter's linear term, is nothing round the gradient's own centre: x - 0 is x.
            const __m128 t = _mm_add_ps(_mm_mul_ps(_mm_sqrt_ps(_mm_max_ps(low, vdet)), high), half);
            // Clamped as the painter clamps, operands turned so that what is not a number takes the first entry.
            _mm_store_si128(reinterpret_cast<__m128i *>(index), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(t, low), high)));
            if (x >= from && x + 4 <= to) {
                colours[x] = table[index[0]];
                colours[x + 1] = table[index[1]];
                colours[x + 2] = table[index[2]];
                colours[x + 3] = table[index[3]];
            } else {
                for (int i = 0; i < 4; ++i) {
                    if (x + i >= from && x + i < to)
                        colours[x + i] = table[index[i]];
                }
            }
            vdet = _mm_add_ps(_mm_add_ps(vdet, vstep), vbump);
            vstep = _mm_add_ps(vstep, vstepBump);
        }
#else
        float det[4], step[4];
        std::memcpy(det, s.det, sizeof det);
        std::memcpy(step, s.step, sizeof step);
        for (; x < to; x += 4) {
            for (int i = 0; i < 4; ++i) {
                const float t = std::sqrt(qMax(0.0f, det[i])) * 1023.0f + 0.5f;
                if (x + i >= from && x + i < to)
                    colours[x + i] = table[int(qMin(1023.0f, qMax(0.0f, t)))];
                det[i] = (det[i] + step[i]) + bump;
                step[i] = step[i] + stepBump;
            }
        }
#endif
    }
};

// Whether a placed coordinate lies on the 64ths of a pixel it is rounded to (and is a number at all).
inline bool onSixtyFourths(double v)
{
    const double t = v * 64;
    return std::fabs(t) < 1e15 && t == floorOf(t);
}

// A closed outline's edges laid in order, from its last point to its first and on (`at` gives a point placed on
// the buffer). Runs of two or more edges upright at one x inside the buffer, as each column of a crowded area
// gives (its first, lowest, highest and last values), are laid together by uprightRun().
// layOutline() laying only the edges `wanted` takes by their x ends (an upright run by its one x), the runs
// made up as the whole outline makes them up: each cell those reach gets what the whole outline gives it.
template<typename At, typename Wanted>
void layOutlineWhere(Rasterizer &raster, int count, At at, Wanted wanted)
{
    // Outlines with no run at all, as most of them, are laid as ever, without marking where their edges reach.
    bool runs = false;
    if (s_uprightRuns.load(std::memory_order_relaxed)) {
        double before = qQNaN(), last = at(0).x();
        for (int i = 1; i < count && !runs; ++i) {
            const double x = at(i).x();
            runs = x == last && x == before;
            before = last;
            last = x;
        }
    }
    if (runs)
        raster.followSlanted();
    QPointF previous = at(count - 1);
    double ys[Rasterizer::kUprightRun + 1];
    int i = 0;
    while (i < count) {
        const QPointF next = at(i);
        if (runs && next.x() == previous.x() && i + 1 < count && raster.uprightInside(next.x())
                && onSixtyFourths(next.x()) && onSixtyFourths(previous.y()) && onSixtyFourths(next.y())) {
            const double x = next.x();
            ys[0] = previous.y();
            ys[1] = next.y();
            int n = 1, j = i + 1;
            QPointF last = next;
            for (; j < count && n < Rasterizer::kUprightRun; ++j) {
                const QPointF point = at(j);
                if (point.x() != x || !onSixtyFourths(point.y()))
                    break;
                ys[++n] = point.y();
                last = point;
            }
            if (n >= 2) {
                if (wanted(x, x))
                    raster.uprightRun(x, ys, n);
                previous = last;
                i = j;
                continue;
            }
        }
        if (wanted(previous.x(), next.x())) {
            if (runs)
                raster.slanted(previous.x(), previous.y(), next.x(), next.y());
            raster.edge<false>(previous.x(), previous.y(), next.x(), next.y());
        }
        previous = next;
        ++i;
    }
}

// The whole outline laid: every edge wanted.
template<typename At>
void layOutline(Rasterizer &raster, int count, At at)
{
    layOutlineWhere(raster, count, at, [](double, double) { return true; });
}
} // namespace

void vln_setChartUprightRuns(bool on)
{
    s_uprightRuns.store(on, std::memory_order_relaxed);
}

int vln_chartCoverageFillPoints()
{
    return s_coveragePoints;
}

void vln_setChartWideSteps(bool on)
{
    s_wideSteps = on;
}

void vln_setChartCoverageFillPoints(int points)
{
    s_coveragePoints = qMax(0, points);
}

void vln_chartSetFillBorder(ChartFillBorder *border)
{
    s_pendingBorder = border;
}

double vln_chartLastFillDisc()
{
    return s_lastDisc;
}

qint64 vln_chartLastFillRowsPassedOver()
{
    return s_lastRowsPassedOver;
}

int vln_chartLastFillColumnsLaidAgain()
{
    return s_lastColumnsLaidAgain;
}

bool vln_chartLastFillKept()
{
    return s_lastKept;
}

bool vln_chartLastFillBorderMoved()
{
    return s_lastMoved;
}

int vln_chartLastFillRowsLaidAgain()
{
    return s_lastRowsLaidAgain;
}

namespace {
template<typename Points>
bool fillCoverage(
        QPainter *p, const Points &points, int count, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take);
}

bool vln_chartFillCoverage(QPainter *p, const QPointF *points, int count, Qt::FillRule rule, const QBrush &brush)
{
    return vln_chartFillCoverage(p, points, count, rule, brush, ChartCoverageTake::Crowded);
}

bool vln_chartFillCoverage(
        QPainter *p, const QPointF *points, int count, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take)
{
    if (fillCoverage(p, points, count, rule, brush, take))
        return true;
    // The caller fills it another way: what is held comes first.
    if (ChartFillQueue *queue = ChartFillQueue::current())
        queue->flush();
    return false;
}

bool vln_chartFillCoverage(
        QPainter *p, ChartPoints points, int count, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take)
{
    if (fillCoverage(p, points, count, rule, brush, take))
        return true;
    if (ChartFillQueue *queue = ChartFillQueue::current())
        queue->flush();
    return false;
}

bool vln_chartFillCoverage(
        QPainter *p, const ChartPackedPoints &points, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take)
{
    const ChartPackedPoints reading(points);
    if (fillCoverage(
                p, reading, int(qMin<qsizetype>(points.count(), std::numeric_limits<int>::max())), rule, brush, take))
        return true;
    if (ChartFillQueue *queue = ChartFillQueue::current())
        queue->flush();
    return false;
}

namespace {
// The box's picture onto the device at its place, pixel for pixel, whatever scale the device's own ratio adds.
void drawBox(QPainter *p, const QImage &image, const QPoint &at)
{
    p->save();
    p->setWorldTransform(QTransform());
    p->setWorldTransform(p->deviceTransform().inverted());
    p->drawImage(QPointF(at), image);
    p->restore();
}

// The picture of a box blended into the painter's image pixel for pixel as a fill blends straight into it, where
// it can be; else drawn, as a fill that cannot draws its picture. The engine's own drawing of an image rounds a
// few pixels over colours other than white apart from that.
void blendBox(QPainter *p, const QImage &image, const QPoint &at)
{
    const ChartDirectTarget target = ChartDirectTarget::ofDevice(p);
    const QRect box(at, image.size());
    if (!target.usable() || !target.clip.contains(box)) {
        drawBox(p, image, at);
        return;
    }
    for (int row = 0; row < box.height(); ++row) {
        const quint32 *s = reinterpret_cast<const quint32 *>(image.constScanLine(row));
        uint *d = reinterpret_cast<uint *>(target.bits + qsizetype(box.y() + row) * target.bytesPerLine) + box.x();
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= box.width(); x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + x));
            __m128i *to = reinterpret_cast<__m128i *>(d + x);
            _mm_storeu_si128(to, vln_chartSourceOverFour(four, _mm_loadu_si128(to)));
        }
#endif
        for (; x < box.width(); ++x) {
            if (s[x] >= 0xff000000u)
                d[x] = s[x];
            else if (s[x] != 0)
                d[x] = s[x] + ChartDirectTarget::byteMul(d[x], 255 - (s[x] >> 24));
        }
    }
}

// The pixels of a row swept when the outline's reach is known. No edge touches a cell left of the reach, and none
// beyond a pixel right of it: the coverage is nothing there, or stays what the last cell left where the figure
// runs on out of the box. A row the outline misses has none.
struct Span
{
    int from, to;
};

// Each row's leftmost and rightmost reach of the placed outline (box pixels), for rows [top, bottom) of the box:
// each row's is worked out from the edges' ends alone, so any run of rows gets what the whole box gives it.
void reachRows(CoverageBuffers &b, const QPointF *placed, int count, int w, int h, int top, int bottom)
{
    b.rowLeft.assign(size_t(h), float(w));
    b.rowRight.assign(size_t(h), -1.0f);
    auto reach = [&](const QPointF &a, const QPointF &c) {
        const double high = qMax(double(top), qMin(a.y(), c.y())), low = qMin(double(h), qMax(a.y(), c.y()));
        if (!(low >= high))
            return;
        const double slope = a.y() != c.y() ? (c.x() - a.x()) / (c.y() - a.y()) : 0;
        const int last = qMin(bottom - 1, qMin(h - 1, int(low)));
        for (int row = int(high); row <= last; ++row) {
            // The edge's x over the row's height, ends included.
            const double y0 = qMax(high, double(row)), y1 = qMin(low, double(row + 1));
            const double xa = a.y() != c.y() ? a.x() + (y0 - a.y()) * slope : qMin(a.x(), c.x());
            const double xb = a.y() != c.y() ? a.x() + (y1 - a.y()) * slope : qMax(a.x(), c.x());
            b.rowLeft[size_t(row)] = float(qMin(double(b.rowLeft[size_t(row)]), qMin(xa, xb)));
            b.rowRight[size_t(row)] = float(qMax(double(b.rowRight[size_t(row)]), qMax(xa, xb)));
        }
    };
    QPointF previous = placed[count - 1];
    for (int i = 0; i < count; ++i) {
        reach(previous, placed[i]);
        previous = placed[i];
    }
}

Span spanOf(const CoverageBuffers &b, int row, int w)
{
    if (b.rowRight[size_t(row)] < 0)
        return Span {0, 0};
    // A far point's reach lies far out of the box, beyond what a whole number holds.
    const float left = b.rowLeft[size_t(row)];
    // At or past 1 truncation is floor.
    return Span {left < 1       ? 0
                    : left >= w ? w
                                : int(left) - 1,
            b.rowRight[size_t(row)] + 3 >= w ? w : int(b.rowRight[size_t(row)]) + 3};
}

// A fill blended straight into the image, as numbers: its outline placed on the box in the painter's 64ths of a
// pixel (rounded alike, slivers and tips come out alike), appended to `placed`, and its colours, appended to
// `colours`, or a radial gradient's table handed back with its serial. Without `wholeBox`, false (and nothing
// appended) where the colours would be the brush painted over the whole box.
template<typename Points>
bool straightFill(const Points &points, int count, Qt::FillRule rule, const QBrush &brush, const QTransform &t,
        const QRect &box, bool sliver, const ChartDirectTarget &target, std::vector<QPointF> &placed,
        std::vector<quint32> &colours, bool wholeBox, ChartHeldCoverage *fill, const quint32 **table, quint64 *serial)
{
    const int w = box.width(), h = box.height();
    const double sx = t.m11(), sy = t.m22(), dx = t.dx(), dy = t.dy(), ox = box.x(), oy = box.y();
    // The colours: one pixel for a plain brush; a row of them, or a column, for a gradient that changes along one
    // axis only, painted as the brush paints that row or column of the box; a gradient round its centre's own
    // table; else the brush painted over the box.
    const bool plain = brush.style() == Qt::SolidPattern;
    QBrush moved = brush;
    int axis = 0;
    RadialColours radial;
    if (!plain) {
        moved.setTransform(brush.transform() * t * QTransform::fromTranslate(-ox, -oy));
        axis = gradientAxis(brush, moved.transform());
        if (axis == 0)
            radial = RadialColours::of(brush, moved.transform());
        if (axis == 0 && !radial.usable() && !wholeBox)
            return false;
    }
    fill->bits = target.bits;
    fill->bytesPerLine = target.bytesPerLine;
    fill->box = box;
    fill->evenOdd = rule == Qt::OddEvenFill;
    // Under a gradient round its centre, each row is coloured and swept only where the outline reaches: a long
    // thin figure, as a slice of a crowded pie, touches a sliver of its box. So is any outline of few points,
    // whose reach costs next to nothing: a 3D slice's wall bends along the rim across a box four times its area.
    fill->reaches = brush.style() == Qt::RadialGradientPattern || sliver || count < kThinPoints;
    fill->color = qPremultiply(brush.color().rgba());
    fill->points = int(placed.size());
    fill->count = count;
    for (int i = 0; i < count; ++i) {
        const QPointF &point = points[i];
        placed.emplace_back(
                roundOf((point.x() * sx + dx) * 64) / 64 - ox, roundOf((point.y() * sy + dy) * 64) / 64 - oy);
    }
    if (plain) {
        fill->colours = ChartHeldCoverage::Plain;
        return true;
    }
    if (radial.usable()) {
        fill->colours = ChartHeldCoverage::Radial;
        fill->radial = radial;
        *table = radial.table;
        *serial = radial.serial;
        return true;
    }
    fill->colours = axis == 1 ? ChartHeldCoverage::Row : axis == 2 ? ChartHeldCoverage::Column : ChartHeldCoverage::Box;
    fill->firstColour = int(colours.size());
    const QSize size = axis == 1 ? QSize(w, 1) : axis == 2 ? QSize(1, h) : QSize(w, h);
    colours.resize(colours.size() + size_t(size.width()) * size_t(size.height()));
    QImage image(reinterpret_cast<uchar *>(colours.data() + fill->firstColour), size.width(), size.height(),
            size.width() * 4, QImage::Format_ARGB32_Premultiplied);
    QPainter brushPainter(&image);
    brushPainter.setCompositionMode(QPainter::CompositionMode_Source);
    if (axis == 0 && fill->reaches) {
        // Each row takes the brush's colours only as far as it is swept: a thin slice's box is mostly outside
        // it, and each pixel costs the gradient's work. The painter works a gradient's colours out along a row
        // from where its run starts, so every run starts at the box's left as over the whole box; the pixels
        // whose centres lie in a staircase of whole pixels are those filled without smoothing.
        CoverageBuffers &b = buffers();
        reachRows(b, placed.data() + fill->points, count, w, h, 0, h);
        QPolygon stairs;
        stairs.reserve(2 * h + 2);
        stairs << QPoint(0, 0) << QPoint(0, h);
        for (int row = h - 1; row >= 0; --row) {
            const int to = spanOf(b, row, w).to;
            stairs << QPoint(to, row + 1) << QPoint(to, row);
        }
        brushPainter.setPen(Qt::NoPen);
        brushPainter.setBrush(moved);
        brushPainter.drawPolygon(stairs, Qt::WindingFill);
    } else {
        brushPainter.fillRect(QRect(QPoint(0, 0), size), moved);
    }
    return true;
}

// Where the points are held, for telling the same points again.
const void *addressOf(const QPointF *points)
{
    return points;
}

const void *addressOf(const ChartPoints &points)
{
    return points.address();
}

const void *addressOf(const ChartPackedPoints &points)
{
    return points.address();
}

// The bounds of the points on the device where they are known without reading them all; false for none.
template<typename Points>
bool knownBounds(const Points &, int, double, double, double, double, double *, double *, double *, double *)
{
    return false;
}

bool knownBounds(const ChartPackedPoints &points, int count, double sx, double sy, double dx, double dy, double *minX,
        double *minY, double *maxX, double *maxY)
{
    return count >= kThinPoints && points.count() == count && points.readThrough(sx, sy, dx, dy)
            && points.deviceBounds(minX, minY, maxX, maxY);
}

template<typename Points>
bool fillCoverage(
        QPainter *p, const Points &points, int count, Qt::FillRule rule, const QBrush &brush, ChartCoverageTake take)
{
    const bool crowded = count >= s_coveragePoints;
    // A border is for this fill alone, whether it is taken or not.
    ChartFillBorder *border = std::exchange(s_pendingBorder, nullptr);
    if (border) {
        s_lastDisc = 0;
        s_lastRowsPassedOver = 0;
        s_lastKept = false;
        s_lastMoved = false;
        s_lastRowsLaidAgain = -1;
        s_lastColumnsLaidAgain = -1;
    }
    if (count < 3 || (take == ChartCoverageTake::Crowded && !crowded) || !p->isActive() || !p->paintEngine()
            || p->paintEngine()->type() != QPaintEngine::Raster || !p->testRenderHint(QPainter::Antialiasing)
            || p->compositionMode() != QPainter::CompositionMode_SourceOver || !plainOrGradient(brush))
        return false;
    const QPen pen = p->pen();
    if (pen.style() != Qt::NoPen && !(pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 0))
        return false;
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    const double sx = t.m11(), sy = t.m22(), dx = t.dx(), dy = t.dy();
    // The pixels painted on: a widget's painter is redirected into its window's image, which the engine holds.
    QPaintDevice *device = p->paintEngine()->paintDevice() ? p->paintEngine()->paintDevice() : p->device();
    const double ratio = device->devType() == QInternal::Widget ? device->devicePixelRatioF() : 1.0;
    const bool clipping = p->hasClipping();
    const QRectF clipBounds = clipping ? p->clipBoundingRect() : QRectF();
    // The same outline, brush and border on the same device as the last fill under a border: its box stands.
    FillMemo &memo = fillMemo();
    const quint64 key = border ? border->outlineKey : 0;
    const bool kept = key != 0 && memo.valid && memo.key == key && memo.points == addressOf(points)
            && memo.count == count && memo.borderPoints == border->points && memo.borderCount == border->count
            && memo.pen == border->pen && samePoint(memo.hub, border->hub) && memo.wide == border->wide
            && memo.curve == border->curve && memo.rule == rule && memo.brush == brush && memo.take == take
            && memo.sx == sx && memo.sy == sy && memo.dx == dx && memo.dy == dy && memo.deviceWidth == device->width()
            && memo.deviceHeight == device->height() && memo.ratio == ratio && memo.clipping == clipping
            && sameRect(memo.clipBounds, clipBounds);
    bool sliver = false;
    QRect box;
    if (kept) {
        box = memo.box;
        sliver = memo.sliver;
    } else {
        // The polygon's bounds on the device, cut to the device and the clip.
        double minX = qInf(), minY = qInf(), maxX = -qInf(), maxY = -qInf();
        // Twice the outline's signed area, from its first point: a small outline far thinner than its box is
        // swept only where it reaches.
        double twiceArea = 0;
        const double x0 = points[0].x() * sx + dx, y0 = points[0].y() * sy + dy;
        // Spliced into, the bounds stand where no point taken out lay on them and none put in lies past them; the
        // area is not wanted of so many points.
        bool followed = border && border->splices && !border->moves && border->spliceCount > 0 && key != 0
                && border->movedFrom != 0 && memo.boundsKey == border->movedFrom && count >= kThinPoints
                && memo.boundsTransform[0] == sx && memo.boundsTransform[1] == sy && memo.boundsTransform[2] == dx
                && memo.boundsTransform[3] == dy;
        int earlierCount = count;
        for (int k = 0; followed && k < border->spliceCount; ++k) {
            const ChartThinSplice &splice = border->splices[k];
            followed = splice.from >= 0 && splice.removed >= 0 && splice.added >= 0
                    && splice.from + splice.added <= count && (splice.removed == 0 || splice.was);
            for (int j = 0; followed && j < splice.removed; ++j) {
                const double x = splice.was[j].x() * sx + dx, y = splice.was[j].y() * sy + dy;
                followed = x > memo.bounds[0] && x < memo.bounds[2] && y > memo.bounds[1] && y < memo.bounds[3];
            }
            for (int j = 0; followed && j < splice.added; ++j) {
                const double x = points[splice.from + j].x() * sx + dx, y = points[splice.from + j].y() * sy + dy;
                followed = x >= memo.bounds[0] && x <= memo.bounds[2] && y >= memo.bounds[1] && y <= memo.bounds[3];
            }
            earlierCount -= splice.added - splice.removed;
        }
        if (followed && earlierCount == memo.boundsCount) {
            minX = memo.bounds[0];
            minY = memo.bounds[1];
            maxX = memo.bounds[2];
            maxY = memo.bounds[3];
        } else if (!knownBounds(points, count, sx, sy, dx, dy, &minX, &minY, &maxX, &maxY)) {
            for (int i = 0; i < count; ++i) {
                const double x = points[i].x() * sx + dx, y = points[i].y() * sy + dy;
                // Beyond this the 64ths a point is placed in are lost, and the differences of two points may overflow.
                if (!(std::fabs(x) <= kFarthest) || !(std::fabs(y) <= kFarthest))
                    return false;
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
                if (i > 0) {
                    const double xp = points[i - 1].x() * sx + dx - x0, yp = points[i - 1].y() * sy + dy - y0;
                    twiceArea += xp * (y - y0) - (x - x0) * yp;
                }
            }
        }
        memo.boundsKey = key;
        memo.boundsCount = count;
        memo.bounds[0] = minX;
        memo.bounds[1] = minY;
        memo.bounds[2] = maxX;
        memo.bounds[3] = maxY;
        memo.boundsTransform[0] = sx;
        memo.boundsTransform[1] = sy;
        memo.boundsTransform[2] = dx;
        memo.boundsTransform[3] = dy;
        sliver = count < kThinPoints && 16 * std::fabs(twiceArea) < (maxX - minX) * (maxY - minY);
        if (!(take == ChartCoverageTake::Always || (take != ChartCoverageTake::Thin && crowded) || sliver))
            return false;
        QRectF area(0, 0, std::ceil(device->width() * ratio), std::ceil(device->height() * ratio));
        if (clipping)
            area &= t.mapRect(clipBounds);
        area &= QRectF(QPointF(std::floor(minX), std::floor(minY)), QPointF(std::ceil(maxX), std::ceil(maxY)));
        if (area.isEmpty())
            return true; // nothing of it can show
        box = QRect(int(std::floor(area.x())), int(std::floor(area.y())),
                int(std::ceil(area.right()) - std::floor(area.x())),
                int(std::ceil(area.bottom()) - std::floor(area.y())));
        if (qint64(box.width()) * box.height() > kLargestArea)
            return false;
    }
    FillMemo::Columns &columns = memo.columns;
    // Without border points, the outline of the sums kept but for a few columns: those alone are laid again, by
    // every edge that reaches them in its turn, and the picture is swept from the sums.
    if (border && border->columnsFrom != 0 && key != 0 && !kept && border->count == 0 && !border->wide
            && brush.style() == Qt::SolidPattern && !sliver && columns.valid && columns.key == border->columnsFrom
            && columns.box == box && columns.rule == rule && columns.brush == brush && columns.take == take
            && columns.sx == sx && columns.sy == sy && columns.dx == dx && columns.dy == dy
            && columns.deviceWidth == device->width() && columns.deviceHeight == device->height()
            && columns.ratio == ratio && columns.clipping == clipping && sameRect(columns.clipBounds, clipBounds)
            && std::isfinite(border->changedLeft) && std::isfinite(border->changedRight) && sx > 0
            && count >= kThinPoints) {
        const int w = box.width(), h = box.height();
        const size_t stride = size_t(w) + 1;
        const double ox = box.x(), oy = box.y();
        auto place = [&](const QPointF &point) __attribute__((always_inline))
        {
            return QPointF(
                    roundOf((point.x() * sx + dx) * 64) / 64 - ox, roundOf((point.y() * sy + dy) * 64) / 64 - oy);
        };
        // The cells the changed edges wrote then and write now: a piece from lo to hi writes those of floor(lo)
        // to floor(hi) + 1, a pixel to spare each way for the rounding to 64ths.
        const int from = qMax(0, int(std::floor(border->changedLeft * sx + dx - ox)) - 1);
        const int to = qMin(w + 1, int(std::floor(border->changedRight * sx + dx - ox)) + 3);
        if (from < to && columns.cells.size() == stride * size_t(h) && 2 * (to - from) < w) {
            // Drawn now: what the queue holds goes on first, as below.
            if (ChartFillQueue *queue = ChartFillQueue::current())
                queue->flush();
            // Every edge reaching those cells, or the cells a slanted edge marks for an upright run there.
            const double left = from - 4, right = to + 4;
            auto wanted = [&](double x1, double x2) {
                const double lo = qMin(x1, x2), hi = qMax(x1, x2);
                return lo < right && (hi >= left || left <= 0);
            };
            // Where those edges write, laid apart in cells of their own.
            double reachLo = from, reachHi = to;
            for (int i = 0; i < count; ++i) {
                const QPointF a = place(points[i > 0 ? i - 1 : count - 1]), c = place(points[i]);
                const double x1 = a.x(), x2 = c.x();
                // A level edge, as the base along the whole run, lays nothing.
                if (a.y() != c.y() && wanted(x1, x2)) {
                    reachLo = qMin(reachLo, qMin(x1, x2));
                    reachHi = qMax(reachHi, qMax(x1, x2));
                }
            }
            if (!(std::fabs(reachLo) <= kFarthest) || !(std::fabs(reachHi) <= kFarthest))
                return false;
            const int first = qMax(0, int(std::floor(reachLo)) - 1), last = qMin(w, int(std::floor(reachHi)) + 2);
            const size_t across = size_t(last - first + 1);
            static thread_local std::vector<float> laid;
            static thread_local std::vector<float *> laidRows;
            laid.assign(across * size_t(h), 0.0f);
            laidRows.resize(size_t(h) + 1);
            for (int row = 0; row <= h; ++row)
                laidRows[size_t(row)] = laid.data() + size_t(qMin(row, h - 1)) * across - first;
            CoverageBuffers &b = buffers();
            Rasterizer raster(b, w, h, laidRows.data());
            layOutlineWhere(
                    raster, count, [&](int i) __attribute__((always_inline)) { return place(points[i]); }, wanted);
            for (int row = 0; row < h; ++row)
                std::memcpy(columns.cells.data() + size_t(row) * stride + size_t(from), laidRows[size_t(row)] + from,
                        size_t(to - from) * sizeof(float));
            columns.key = key;
            // The picture, swept from the cells as the fill sweeps its own; they stay as they are.
            // Laid out as a picture kept in cells, in the last one's room where it had this box's: the cells kept
            // take a box's worth already, a third would not be wanted.
            memo.valid = false;
            memo.sums = false;
            if (b.picture.size() != stride * size_t(h)) {
                std::vector<float>().swap(b.picture);
                b.picture.resize(stride * size_t(h));
            }
            std::vector<quint32>().swap(b.pixels);
            const quint32 color = qPremultiply(brush.color().rgba());
            const bool evenOdd = rule == Qt::OddEvenFill;
            for (int row = 0; row < h; ++row) {
                CellPixel *line = reinterpret_cast<CellPixel *>(b.picture.data() + size_t(row) * stride);
                const float *cells = columns.cells.data() + size_t(row) * stride;
                double sum = 0;
                quint32 value = 0;
                for (int x = 0; x < w; ++x) {
                    if (cells[x] != 0) {
                        sum += cells[x];
                        value = vln_chartByteMul(color, alphaOf(sum, evenOdd));
                    }
                    line[x] = value;
                }
            }
            blendBox(p,
                    QImage(reinterpret_cast<uchar *>(b.picture.data()), w, h, int(stride) * 4,
                            QImage::Format_ARGB32_Premultiplied),
                    box.topLeft());
            // As a fill that kept its picture leaves the memo.
            memo.blendsStraight = true;
            memo.valid = true;
            memo.key = key;
            memo.lastKey = key;
            memo.points = addressOf(points);
            memo.count = count;
            memo.borderPoints = border->points;
            memo.borderCount = border->count;
            memo.pen = border->pen;
            memo.hub = border->hub;
            memo.wide = border->wide;
            memo.curve = border->curve;
            memo.rule = rule;
            memo.brush = brush;
            memo.take = take;
            memo.sx = sx;
            memo.sy = sy;
            memo.dx = dx;
            memo.dy = dy;
            memo.deviceWidth = device->width();
            memo.deviceHeight = device->height();
            memo.ratio = ratio;
            memo.clipping = clipping;
            memo.clipBounds = clipBounds;
            memo.box = box;
            memo.sliver = sliver;
            memo.underThin = false;
            memo.underWide = false;
            memo.inCells = true;
            memo.disc = 0;
            memo.rowsPassedOver = 0;
            s_lastColumnsLaidAgain = to - from;
            return true;
        }
    }
    if (ChartFillQueue *queue = ChartFillQueue::current()) {
        // Held where it would be blended straight on, as below, as numbers; anything else runs after what is
        // held, a fill under a border too.
        const ChartDirectTarget target = border ? ChartDirectTarget() : ChartDirectTarget::ofDevice(p, true);
        if (target.usable() && target.clip.contains(box)) {
            ChartHeldCoverage fill;
            const quint32 *table = nullptr;
            quint64 serial = 0;
            std::vector<quint32> &colours = queue->heldColours();
            if (straightFill(points, count, rule, brush, t, box, sliver, target, queue->heldPoints(), colours, false,
                        &fill, &table, &serial)) {
                if (table) {
                    int first = queue->heldTable(serial);
                    if (first < 0) {
                        first = int(colours.size());
                        colours.insert(colours.end(), table, table + kTableSize);
                        queue->holdTable(serial, first);
                    }
                    fill.firstColour = first;
                }
                queue->addCoverage(fill);
                return true;
            }
        }
        queue->flush();
    }
    const int w = box.width(), h = box.height();
    CoverageBuffers &b = buffers();
    const double ox = box.x(), oy = box.y();
    // The border first, on its own: where it decides the pixels alone, the fill is not worked out.
    ChartThinBorder &thin = memo.thin;
    ChartWideBorder &wide = memo.wideBorder;
    static_assert(ChartWideBorder::kSettledRun == ChartThinBorder::kSettledRun, "runs of one length");
    bool underThin = false;
    if (border && !border->wideGoesOn) {
        const bool following = border->movedFrom != 0 && key != 0;
        if (following && border->moves)
            underThin = thin.settleMoved(p, border->pen, border->points, border->count, border->hub, key,
                    border->movedFrom, border->moves, border->moveCount);
        else if (following && border->splices)
            underThin = thin.settleSpliced(p, border->pen, border->points, border->count, border->hub, key,
                    border->movedFrom, border->splices, border->spliceCount);
        else
            underThin = thin.settle(p, border->pen, border->points, border->count, border->hub, key);
    }
    s_lastMoved = underThin && thin.movedLast();
    if (border && border->thinOnly && !underThin) {
        border->refused = true;
        return true;
    }
    wide.goOnOnly(border && border->wideGoesOn);
    const bool underWide = border && border->wide && !underThin
            && (border->wideBefore ? wide.settleAfter(border->wideBefore, p, border->pen, border->points, border->count,
                        border->hub, key, border->curve)
                                   : wide.settle(p, border->pen, border->points, border->count, border->hub, key,
                                           border->curve));
    wide.goOnOnly(false);
    if (border && border->wideGoesOn && !underWide) {
        border->refused = true;
        return true;
    }
    const bool underBorder = underThin || underWide;
    if (kept && underThin == memo.underThin && underWide == memo.underWide) {
        // The runs the border settles, if any, are the same again, and so is the fill's picture of the box.
        s_lastDisc = memo.disc;
        s_lastRowsPassedOver = memo.rowsPassedOver;
        s_lastKept = true;
        const auto draw = memo.blendsStraight ? blendBox : drawBox;
        if (memo.inCells)
            draw(p,
                    QImage(reinterpret_cast<uchar *>(b.picture.data()), w, h, (w + 1) * 4,
                            QImage::Format_ARGB32_Premultiplied),
                    box.topLeft());
        else
            draw(p,
                    QImage(reinterpret_cast<uchar *>(b.pixels.data()), w, h, w * 4,
                            QImage::Format_ARGB32_Premultiplied),
                    box.topLeft());
        if (underBorder)
            border->drawn = underThin ? thin.stroke(p) : wide.stroke(p);
        return true;
    }
    // The sums kept stand for this fill's but where the moved points reach, if the runs settled are the same too.
    const bool outlineIsBorder = underThin && !underWide && key != 0 && addressOf(points) == border->points.address()
            && count == border->count;
    // Or where stretches were spliced in, clear of the outline's ends (its closing edge stands), and short of
    // the whole: their edges are taken out and put in the same way.
    int splicedCount = count;
    bool splicedIn = border && !border->moves && border->splices && border->spliceCount > 0
            && border->spliceCount <= kFollowedMoves;
    qint64 splicedPoints = 0;
    for (int k = 0, after = 1; splicedIn && k < border->spliceCount; ++k) {
        const ChartThinSplice &splice = border->splices[k];
        splicedIn = splice.from >= after && splice.removed >= 0 && splice.added >= 0
                && splice.from + splice.added < count && (splice.removed == 0 || splice.was);
        after = splice.from + splice.added + 1;
        splicedCount -= splice.added - splice.removed;
        splicedPoints += splice.added + splice.removed;
    }
    splicedIn = splicedIn && 8 * splicedPoints < count;
    const bool mayFollow = outlineIsBorder && memo.sums && (border->moves || splicedIn)
            && border->movedFrom == memo.sumsKey && border->moveCount <= kFollowedMoves
            && memo.count == (splicedIn ? splicedCount : count) && memo.rule == rule && memo.brush == brush
            && memo.take == take && memo.sx == sx && memo.sy == sy && memo.dx == dx && memo.dy == dy
            && memo.deviceWidth == device->width() && memo.deviceHeight == device->height() && memo.ratio == ratio
            && memo.clipping == clipping && sameRect(memo.clipBounds, clipBounds) && memo.box == box && !sliver
            && !memo.sliver && samePoint(memo.hub, border->hub) && memo.underThin && !memo.underWide;
    // The buffers are about to take another picture.
    memo.valid = false;
    memo.sums = false;
    const bool plain = brush.style() == Qt::SolidPattern;
    const size_t stride = size_t(w) + 1;
    // Swept into its own cells: the box is held once.
    const bool inCells = plain && (stride * size_t(h) > kKeptCells || count >= kInCellsPoints);
    // The picture is kept for the next paint where the border's settling makes it anyway, or where the outline
    // came the paint before as well: one that changes at every paint is blended straight on, as it is made.
    // Kept only where the straight blend would lay and sweep the whole box as this does (no reach of its own): the
    // kept picture is then the straight one's, pixel for pixel. Else it goes straight on, as with no key.
    const bool asksColumns = border && border->keepsColumns;
    const bool keepsColumns
            = asksColumns && key != 0 && border->count == 0 && !underBorder && plain && !sliver && count >= kThinPoints;
    const bool keep = key != 0 && (underBorder || keepsColumns || (memo.lastKey == key && !asksColumns));
    memo.lastKey = key;
    // The painter's fill takes points in 64ths of a pixel; rounded alike, slivers and tips come out alike.
    auto place = [&](const QPointF &point) __attribute__((always_inline))
    {
        return QPointF(roundOf((point.x() * sx + dx) * 64) / 64 - ox, roundOf((point.y() * sy + dy) * 64) / 64 - oy);
    };
    // Straight into the painter's image where it is one and the box lies inside its clip: each pixel is blended
    // there as the image of the box drawn over it would blend it, without the image.
    const ChartDirectTarget target = underBorder || keep ? ChartDirectTarget() : ChartDirectTarget::ofDevice(p);
    if (target.usable() && target.clip.contains(box)) {
        std::vector<QPointF> &placed = b.placed;
        placed.clear();
        static thread_local std::vector<quint32> colours;
        colours.clear();
        ChartHeldCoverage fill;
        const quint32 *table = nullptr;
        quint64 serial = 0;
        straightFill(points, count, rule, brush, t, box, sliver, target, placed, colours, true, &fill, &table, &serial);
        vln_chartBlendHeldCoverage(fill, placed.data(), table ? table : colours.data(), box.top(), box.bottom() + 1);
        return true;
    }
    // The picture kept from before becomes the cells, zeroed, rather than lie beside them.
    if (!b.picture.empty()) {
        if (inCells && b.cells.empty()) {
            b.cells.swap(b.picture);
            std::fill(b.cells.begin(), b.cells.end(), 0.0f);
        }
        std::vector<float>().swap(b.picture);
    }
    Rasterizer raster(b, w, h);
    // Cells of a box over a million pixels go back once swept: between fills they would only sit there, under
    // whatever the next paint takes. Swept in place, they hold the picture, kept as that.
    struct CellsBack
    {
        CoverageBuffers &b;
        bool inCells;
        ~CellsBack()
        {
            // Not kept, the picture still stands in for cells that are not zero.
            if (inCells)
                b.picture.swap(b.cells);
            if (b.cells.size() > kKeptCells)
                std::vector<float>().swap(b.cells);
            // So do the counts of a large box under a border, which the picture kept does not need.
            if (b.columnCounts.size() > kKeptCounts) {
                std::vector<float>().swap(b.runShares);
                std::vector<quint16>().swap(b.settledBelow);
                std::vector<int>().swap(b.columnCounts);
            }
        }
    } cellsBack {b, inCells};
    double discRadius = 0;
    std::vector<const uint8_t *> settledRows;
    constexpr int run = ChartThinBorder::kSettledRun;
    const int firstRun = box.x() / run;
    const int sharesPerRow = (box.x() + w - 1) / run - firstRun + 2;
    if (underBorder) {
        settledRows.resize(size_t(h));
        for (int row = 0; row < h; ++row)
            settledRows[size_t(row)] = underThin ? thin.settledRuns(box.y() + row) : wide.settledRuns(box.y() + row);
        const size_t shares = size_t(sharesPerRow) * size_t(h);
        if (b.runShares.size() < shares)
            b.runShares.assign(shares, 0.0f);
        raster.passOverSettled(settledRows.data(), box.x(), b.runShares.data(), sharesPerRow);
        // How far down each run stays settled, from the bottom row up.
        const size_t columns = size_t(sharesPerRow) * (size_t(h) + 1);
        b.settledBelow.assign(columns, 0);
        b.columnCounts.assign(columns, 0);
        for (int row = h - 1; row >= 0; --row) {
            const uint8_t *runs = settledRows[size_t(row)];
            if (!runs)
                continue;
            quint16 *below = b.settledBelow.data() + size_t(row) * size_t(sharesPerRow);
            const quint16 *next = below + sharesPerRow;
            for (int c = 0; c + firstRun <= (box.x() + w - 1) / run; ++c)
                below[c] = runs[c + firstRun] ? quint16(qMin(65535, next[c] + 1)) : quint16(0);
        }
        raster.passOverColumns(b.settledBelow.data(), b.columnCounts.data());
        if (std::isfinite(border->hub.x()) && std::isfinite(border->hub.y())) {
            const double radius = settledDisc(
                    settledRows.data(), box, border->hub.x() * sx + dx, border->hub.y() * sy + dy, &b.discRuns);
            if (radius > 0) {
                b.discCounts.assign(size_t(h) + 1, 0);
                b.discShares.assign(size_t(h), 0.0);
                raster.passOverDisc(border->hub.x() * sx + dx - ox, border->hub.y() * sy + dy - oy, radius,
                        b.discCounts.data(), b.discShares.data());
                discRadius = radius;
                s_lastDisc = radius;
            }
        }
    }
    // Each row's settled runs in the box, as kept with the sums.
    const size_t runBytes = size_t(sharesPerRow);
    auto sameRuns = [&] {
        if (memo.sumRuns.size() != runBytes * size_t(h))
            return false;
        for (int row = 0; row < h; ++row) {
            const uint8_t *kept = memo.sumRuns.data() + size_t(row) * runBytes;
            const uint8_t *runs = settledRows[size_t(row)];
            if (!runs ? kept[0] != 0 : kept[0] != 1 || std::memcmp(kept + 1, runs + firstRun, runBytes - 1) != 0)
                return false;
        }
        return true;
    };
    const size_t cellCount = stride * size_t(h), shareCount = size_t(sharesPerRow) * size_t(h),
                 columnCount = size_t(sharesPerRow) * (size_t(h) + 1);
    const bool followed = mayFollow && memo.sumsDisc == (discRadius > 0) && memo.sumCells.size() == cellCount
            && memo.sumShares.size() == shareCount && memo.sumColumns.size() == columnCount && sameRuns();
    if (followed) {
        // The kept sums become this outline's: laid on by a rasterizer of their own, the runs and disc this one's.
        memo.sumRows.resize(size_t(h) + 1);
        for (int row = 0; row <= h; ++row)
            memo.sumRows[size_t(row)] = memo.sumCells.data() + size_t(qMin(row, h - 1)) * stride;
        Rasterizer sums(b, w, h, memo.sumRows.data());
        sums.passOverSettled(settledRows.data(), box.x(), memo.sumShares.data(), sharesPerRow);
        sums.passOverColumns(b.settledBelow.data(), memo.sumColumns.data());
        if (discRadius > 0)
            sums.passOverDisc(border->hub.x() * sx + dx - ox, border->hub.y() * sy + dy - oy, discRadius,
                    memo.sumDisc.data(), memo.sumDiscShares.data());
        // The edges from a moved point's neighbour before it and to the one after it.
        std::vector<int> &edges = memo.followedEdges;
        edges.clear();
        for (int k = 0; !splicedIn && k < border->moveCount; ++k) {
            const int at = border->moves[k].index;
            if (at < 0 || at >= count)
                continue;
            edges.push_back(at);
            edges.push_back(at + 1 < count ? at + 1 : 0);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        auto was = [&](int at) {
            for (int k = 0; k < border->moveCount; ++k) {
                if (border->moves[k].index == at)
                    return border->moves[k].was;
            }
            return QPointF(points[at]);
        };
        // Edge e runs from point e - 1 (the last for the first) to point e.
        auto eachMoved = [&](bool before, auto &&lay) {
            // A stretch's edges, from the point before it to the one after it, as they were or are.
            for (int k = 0; splicedIn && k < border->spliceCount; ++k) {
                const ChartThinSplice &splice = border->splices[k];
                QPointF a = place(QPointF(points[splice.from - 1]));
                const int n = before ? splice.removed : splice.added;
                for (int j = 0; j < n; ++j) {
                    const QPointF c = place(before ? splice.was[j] : QPointF(points[splice.from + j]));
                    lay(a, c);
                    a = c;
                }
                lay(a, place(QPointF(points[splice.from + splice.added])));
            }
            for (int e : edges) {
                const int from = e > 0 ? e - 1 : count - 1;
                const QPointF a = place(before ? was(from) : QPointF(points[from]));
                const QPointF c = place(before ? was(e) : QPointF(points[e]));
                lay(a, c);
            }
        };
        memo.marked.assign(size_t(h) + 1, 0);
        memo.markedAbove.resize(size_t(h) + 1);
        memo.lastMarkedAbove.resize(size_t(h) + 1);
        sums.markRows(memo.marked.data(), memo.markedAbove.data(), memo.lastMarkedAbove.data());
        for (bool before : {true, false}) {
            eachMoved(before, [&](const QPointF &a, const QPointF &c) {
                sums.edge<true, Rasterizer::MarkRows>(a.x(), a.y(), c.x(), c.y());
            });
        }
        // Whole rows add up alike in any order: the moved edges' counts are taken out as they were and put in.
        s_lastRowsPassedOver = memo.sumRowsPassedOver;
        for (bool before : {true, false}) {
            sums.countSign(before ? -1 : 1);
            eachMoved(before, [&](const QPointF &a, const QPointF &c) {
                sums.edge<true, Rasterizer::Counts>(a.x(), a.y(), c.x(), c.y());
            });
        }
        // The rows the moved edges' fractions reach are laid again from nothing, every edge in its turn.
        int laidAgain = 0, lastMarked = -1;
        for (int row = 0; row < h; ++row) {
            memo.markedAbove[size_t(row)] = laidAgain;
            memo.lastMarkedAbove[size_t(row)] = lastMarked;
            if (!memo.marked[size_t(row)])
                continue;
            ++laidAgain;
            lastMarked = row;
            std::fill_n(memo.sumCells.data() + size_t(row) * stride, stride, 0.0f);
            std::fill_n(memo.sumShares.data() + size_t(row) * size_t(sharesPerRow), size_t(sharesPerRow), 0.0f);
            if (discRadius > 0)
                memo.sumDiscShares[size_t(row)] = 0;
        }
        memo.markedAbove[size_t(h)] = laidAgain;
        memo.lastMarkedAbove[size_t(h)] = lastMarked;
        memo.marked[size_t(h)] = 0;
        if (splicedIn && memo.indexed) {
            // The index moves along with the points: a point or edge of a stretch taken out stands for one near
            // where it was, an edge more to lay, which lays nothing outside the rows it reaches.
            int added = 0;
            for (int k = 0; k < border->spliceCount; ++k)
                added += border->splices[k].added + 1;
            if (memo.indexMoved.size() + size_t(added) > kIndexMoved) {
                memo.indexed = false;
            } else {
                const ChartThinSplice *splices = border->splices;
                const int spliceCount = border->spliceCount;
                auto along = [&](int i) {
                    int shift = 0;
                    for (int k = 0; k < spliceCount; ++k) {
                        const int from = splices[k].from - shift;
                        if (i < from)
                            break;
                        if (i < from + splices[k].removed)
                            return splices[k].from;
                        shift += splices[k].added - splices[k].removed;
                    }
                    return i + shift;
                };
                if (spliceCount == 1) {
                    const int from = splices[0].from, end = from + splices[0].removed;
                    const int shift = splices[0].added - splices[0].removed;
                    for (int &i : memo.indexPoints)
                        i = i < from ? i : i < end ? from : i + shift;
                } else {
                    for (int &i : memo.indexPoints)
                        i = along(i);
                }
                for (FillMemo::OuterEdge &edge : memo.indexOuter)
                    edge.edge = along(edge.edge);
                for (int &i : memo.indexMoved)
                    i = along(i);
                for (int k = 0; k < spliceCount; ++k) {
                    for (int i = splices[k].from - 1; i < splices[k].from + splices[k].added; ++i)
                        memo.indexMoved.push_back(i);
                }
                memo.edgeBits.assign((size_t(count) + 63) / 64, 0);
            }
        } else if (splicedIn) {
            memo.indexed = false;
        }
        if (laidAgain > 0 && discRadius > 0) {
            // Only the edges that may lay fractions in a marked row, in their turn.
            if (memo.indexMoved.size() + edges.size() > kIndexMoved)
                memo.indexed = false;
            if (!memo.indexed) {
                memo.indexFirst.assign(size_t(h) + 1, 0);
                memo.indexPoints.resize(size_t(count));
                memo.indexOuter.clear();
                memo.indexMoved.clear();
                // Inside the disc a point's row is inside the box.
                auto rowOf = [&](const QPointF &at) { return int(qBound(0.0, at.y(), double(h - 1))); };
                QPointF previous = place(points[count - 1]);
                bool previousIn = sums.inDisc(previous.x(), previous.y());
                for (int i = 0; i < count; ++i) {
                    const QPointF at = place(points[i]);
                    const bool in = sums.inDisc(at.x(), at.y());
                    ++memo.indexFirst[size_t(rowOf(at)) + 1];
                    if ((!in || !previousIn) && previous.y() != at.y()) {
                        const bool down = previous.y() < at.y();
                        const QPointF &a = down ? previous : at, &c = down ? at : previous;
                        FillMemo::OuterEdge edge {i, 0, 0, 0, 0};
                        sums.fractionRows(a.x(), a.y(), c.x(), c.y(), &edge.top, &edge.upTo, &edge.from, &edge.bottom);
                        memo.indexOuter.push_back(edge);
                    }
                    previous = at;
                    previousIn = in;
                }
                for (int row = 0; row < h; ++row)
                    memo.indexFirst[size_t(row) + 1] += memo.indexFirst[size_t(row)];
                // Each row's points in order, placed again rather than held.
                std::vector<int> &next = memo.followedEdges; // the moved edges are done with
                next.assign(memo.indexFirst.begin(), memo.indexFirst.end() - 1);
                for (int i = 0; i < count; ++i)
                    memo.indexPoints[size_t(next[size_t(rowOf(place(points[i])))]++)] = i;
                memo.edgeBits.assign((size_t(count) + 63) / 64, 0);
                memo.indexed = true;
            } else {
                for (int k = 0; !splicedIn && k < border->moveCount; ++k)
                    memo.indexMoved.push_back(border->moves[k].index);
            }
            quint64 *bits = memo.edgeBits.data();
            auto take = [&](int point) {
                if (point < 0 || point >= count)
                    return;
                const int next = point + 1 < count ? point + 1 : 0;
                bits[point >> 6] |= quint64(1) << (point & 63);
                bits[next >> 6] |= quint64(1) << (next & 63);
            };
            for (int row = 0; row < h; ++row) {
                if (!memo.marked[size_t(row)])
                    continue;
                for (int k = memo.indexFirst[size_t(row)]; k < memo.indexFirst[size_t(row) + 1]; ++k)
                    take(memo.indexPoints[size_t(k)]);
            }
            for (const FillMemo::OuterEdge &edge : memo.indexOuter) {
                if (sums.marksIn(edge.top, edge.upTo, edge.from, edge.bottom))
                    bits[edge.edge >> 6] |= quint64(1) << (edge.edge & 63);
            }
            for (int point : memo.indexMoved)
                take(point);
            for (size_t word = 0; word < memo.edgeBits.size(); ++word) {
                quint64 w = bits[word];
                bits[word] = 0;
                while (w) {
                    const int e = int(word * 64) + __builtin_ctzll(w);
                    w &= w - 1;
                    const QPointF a = place(points[e > 0 ? e - 1 : count - 1]), c = place(points[e]);
                    sums.edge<true, Rasterizer::MarkedRows>(a.x(), a.y(), c.x(), c.y());
                }
            }
        } else if (laidAgain > 0) {
            // An edge whose rows hold no marked one, a row to spare past either end for the rounding, lays
            // nothing: it is passed over before it is placed.
            const int *above = memo.markedAbove.data();
            // Cut to the box first, truncation is the floor.
            auto rowAt = [&](double y) { return int(qBound(0.0, y, double(h))); };
            double previousY = points[count - 1].y() * sy + dy - oy;
            for (int i = 0; i < count; ++i) {
                const double y = points[i].y() * sy + dy - oy;
                const int top = qMax(0, rowAt(qMin(previousY, y)) - 1);
                const int bottom = qMin(h, rowAt(qMax(previousY, y)) + 2);
                previousY = y;
                if (above[bottom] == above[top])
                    continue;
                const QPointF a = place(points[i > 0 ? i - 1 : count - 1]), c = place(points[i]);
                sums.edge<true, Rasterizer::MarkedRows>(a.x(), a.y(), c.x(), c.y());
            }
        }
        s_lastRowsLaidAgain = laidAgain;
        // Swept as a fresh fill's sums would be, which the sweep uses up.
        std::memcpy(b.cells.data(), memo.sumCells.data(), cellCount * sizeof(float));
        std::memcpy(b.runShares.data(), memo.sumShares.data(), shareCount * sizeof(float));
        std::memcpy(b.columnCounts.data(), memo.sumColumns.data(), columnCount * sizeof(int));
        if (discRadius > 0) {
            std::copy(memo.sumDisc.begin(), memo.sumDisc.end(), b.discCounts.begin());
            std::copy(memo.sumDiscShares.begin(), memo.sumDiscShares.end(), b.discShares.begin());
        }
    } else {
        if (underBorder) {
            QPointF previous = place(points[count - 1]);
            for (int i = 0; i < count; ++i) {
                const QPointF next = place(points[i]);
                raster.edge<true>(previous.x(), previous.y(), next.x(), next.y());
                previous = next;
            }
        } else {
            layOutline(
                    raster, count, [&](int i) __attribute__((always_inline)) { return place(points[i]); });
        }
        memo.indexed = false;
        if (outlineIsBorder) {
            memo.sumCells.assign(b.cells.begin(), b.cells.begin() + std::ptrdiff_t(cellCount));
            memo.sumShares.assign(b.runShares.begin(), b.runShares.begin() + std::ptrdiff_t(shareCount));
            memo.sumColumns.assign(b.columnCounts.begin(), b.columnCounts.begin() + std::ptrdiff_t(columnCount));
            memo.sumsDisc = discRadius > 0;
            if (discRadius > 0) {
                memo.sumDisc = b.discCounts;
                memo.sumDiscShares = b.discShares;
            }
            memo.sumRuns.assign(runBytes * size_t(h), 0);
            for (int row = 0; row < h; ++row) {
                uint8_t *kept = memo.sumRuns.data() + size_t(row) * runBytes;
                if (const uint8_t *runs = settledRows[size_t(row)]) {
                    kept[0] = 1;
                    std::memcpy(kept + 1, runs + firstRun, runBytes - 1);
                }
            }
            memo.sumRowsPassedOver = s_lastRowsPassedOver;
        }
    }

    if (keepsColumns) {
        // The sums as laid, before the sweep takes them, for a fill of this outline but for a few columns.
        columns.cells.assign(b.cells.begin(), b.cells.begin() + std::ptrdiff_t(cellCount));
        columns.valid = true;
        columns.key = key;
        columns.box = box;
        columns.rule = rule;
        columns.brush = brush;
        columns.take = take;
        columns.sx = sx;
        columns.sy = sy;
        columns.dx = dx;
        columns.dy = dy;
        columns.deviceWidth = device->width();
        columns.deviceHeight = device->height();
        columns.ratio = ratio;
        columns.clipping = clipping;
        columns.clipBounds = clipBounds;
    }
    const quint32 color = qPremultiply(brush.color().rgba());
    const bool evenOdd = rule == Qt::OddEvenFill;
    QBrush moved = brush;
    if (!plain)
        moved.setTransform(brush.transform() * t * QTransform::fromTranslate(-ox, -oy));
    // The colours: one premultiplied pixel for a plain brush, else the brush painted over the box first.
    const size_t pixelCount = size_t(w) * size_t(h);
    if (inCells)
        std::vector<quint32>().swap(b.pixels);
    else if (b.pixels.size() < pixelCount)
        b.pixels.resize(pixelCount);
    QImage image = inCells
            ? QImage(reinterpret_cast<uchar *>(b.cells.data()), w, h, int(stride) * 4,
                    QImage::Format_ARGB32_Premultiplied)
            : QImage(reinterpret_cast<uchar *>(b.pixels.data()), w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
    if (!plain) {
        QPainter brushPainter(&image);
        brushPainter.setCompositionMode(QPainter::CompositionMode_Source);
        brushPainter.fillRect(QRect(0, 0, w, h), moved);
    }
    if (underBorder) {
        // The whole rows passed over at once, at the run right of them.
        std::vector<int> &counts = b.columnCounts;
        for (int row = 0; row < h; ++row) {
            int *count = counts.data() + size_t(row) * size_t(sharesPerRow);
            if (row > 0) {
                const int *above = count - sharesPerRow;
                for (int c = 0; c < sharesPerRow; ++c)
                    count[c] += above[c];
            }
            float *shares = b.runShares.data() + size_t(row) * size_t(sharesPerRow);
            for (int c = 0; c < sharesPerRow; ++c)
                shares[c] += float(count[c]);
        }
    }
    if (discRadius > 0) {
        // The edges counted inside the disc, at the end of each row's stretch.
        int count = 0;
        for (int row = 0; row < h; ++row) {
            count += b.discCounts[size_t(row)];
            const double share = count + b.discShares[size_t(row)];
            if (share != 0)
                b.runShares[size_t(row) * size_t(sharesPerRow) + size_t(b.discRuns[size_t(row)] - firstRun)]
                        += float(share);
        }
    }
    for (int row = 0; inCells && row < h; ++row) {
        float *cells = b.cells.data() + size_t(row) * stride;
        CellPixel *line = reinterpret_cast<CellPixel *>(cells);
        if (underBorder && settledRows[size_t(row)]) {
            sweepUnder<true>(line, cells, w, settledRows[size_t(row)], box.x(),
                    b.runShares.data() + size_t(row) * size_t(sharesPerRow), evenOdd, true, color);
            continue;
        }
        double sum = 0;
        quint32 value = 0;
        for (int x = 0; x < w; ++x) {
            // Each cell is read before its pixel is written over it.
            if (cells[x] != 0) {
                sum += cells[x];
                value = vln_chartByteMul(color, alphaOf(sum, evenOdd));
            }
            line[x] = value;
        }
    }
    for (int row = 0; !inCells && row < h; ++row) {
        quint32 *line = b.pixels.data() + size_t(row) * size_t(w);
        float *cells = b.cells.data() + size_t(row) * stride;
        if (underBorder && settledRows[size_t(row)]) {
            sweepUnder<false>(line, cells, w, settledRows[size_t(row)], box.x(),
                    b.runShares.data() + size_t(row) * size_t(sharesPerRow), evenOdd, plain, color);
            continue;
        }
        double sum = 0;
        uint alpha = 0;
        quint32 value = 0; // the pixel of a plain brush at this alpha
        for (int x = 0; x < w; ++x) {
            // Most cells no edge touched: the coverage stays what it was.
            if (cells[x] != 0) {
                sum += cells[x];
                cells[x] = 0;
                alpha = alphaOf(sum, evenOdd);
                value = vln_chartByteMul(color, alpha);
            }
            if (plain)
                line[x] = value;
            else if (alpha < 255)
                line[x] = alpha == 0 ? 0u : vln_chartByteMul(line[x], alpha);
        }
    }

    // Kept for a fill that would otherwise have blended straight on, as it would have.
    if (keepsColumns)
        blendBox(p, image, box.topLeft());
    else
        drawBox(p, image, box.topLeft());
    if (keep) {
        memo.blendsStraight = keepsColumns;
        memo.valid = true;
        memo.key = key;
        memo.points = addressOf(points);
        memo.count = count;
        memo.borderPoints = border->points;
        memo.borderCount = border->count;
        memo.pen = border->pen;
        memo.hub = border->hub;
        memo.wide = border->wide;
        memo.curve = border->curve;
        memo.rule = rule;
        memo.brush = brush;
        memo.take = take;
        memo.sx = sx;
        memo.sy = sy;
        memo.dx = dx;
        memo.dy = dy;
        memo.deviceWidth = device->width();
        memo.deviceHeight = device->height();
        memo.ratio = ratio;
        memo.clipping = clipping;
        memo.clipBounds = clipBounds;
        memo.box = box;
        memo.sliver = sliver;
        memo.underThin = underThin;
        memo.underWide = underWide;
        memo.inCells = inCells;
        memo.disc = s_lastDisc;
        memo.rowsPassedOver = s_lastRowsPassedOver;
        memo.sums = outlineIsBorder;
        memo.sumsKey = key;
        memo.sumRowsPassedOver = s_lastRowsPassedOver;
    }
    if (underBorder)
        border->drawn = underThin ? thin.stroke(p) : wide.stroke(p);
    return true;
}

} // namespace

// Only the rows of the box in the band take cells, colours and blends; an edge's x is stepped row by row from its
// top all the same, and each row's reach is worked out from the edges' ends, so each of those rows gets what the
// whole fill gives it.
void vln_chartBlendHeldCoverage(
        const ChartHeldCoverage &fill, const QPointF *points, const quint32 *colours, int top, int bottom)
{
    const QRect &box = fill.box;
    const int w = box.width(), h = box.height(), count = fill.count;
    const int bandTop = qMax(0, top - box.y()), bandBottom = qMin(h, bottom - box.y());
    if (bandTop >= bandBottom || count < 1)
        return;
    const QPointF *placed = points + fill.points;
    CoverageBuffers &b = buffers();
    // Swept only where it reaches, each row holds cells only there: a thin figure's cells spread over its whole
    // box would cost a cache miss a row, and its box's worth of zeroed memory.
    const bool reaches = fill.reaches, packed = reaches;
    if (packed) {
        reachRows(b, placed, count, w, h, bandTop, bandBottom);
        size_t cells = 0;
        b.rows.resize(size_t(h) + 1);
        std::vector<size_t> &at = b.rowAt;
        at.resize(size_t(h) + 1);
        for (int row = 0; row < h; ++row) {
            // A row from its first swept pixel to one past its last, which a piece reaching out of the box on
            // the right writes to; a row the outline misses holds one cell, never written.
            const Span span = spanOf(b, row, w);
            at[size_t(row)] = cells;
            cells += size_t(span.from < span.to ? span.to - span.from + 1 : 1);
        }
        at[size_t(h)] = cells;
        // Grown by half again at least, up to the largest box's worth: each new buffer faults in its pages.
        if (b.packed.size() < cells)
            b.packed.assign(qMax(cells, qMin(b.packed.size() + b.packed.size() / 2, size_t(kLargestArea))), 0.0f);
        for (int row = 0; row < h; ++row) {
            const Span span = spanOf(b, row, w);
            b.rows[size_t(row)] = b.packed.data() + at[size_t(row)] - (span.from < span.to ? span.from : 0);
        }
        b.rows[size_t(h)] = b.packed.data() + at[size_t(h)];
    }
    Rasterizer raster = packed ? Rasterizer(b, w, h, b.rows.data()) : Rasterizer(b, w, h);
    if (bandTop > 0 || bandBottom < h)
        raster.onlyRows(bandTop, bandBottom);
    layOutline(raster, count, [placed](int i) { return placed[i]; });

    const bool plain = fill.colours == ChartHeldCoverage::Plain;
    const quint32 color = fill.color;
    const bool evenOdd = fill.evenOdd;
    const quint32 *const boxColours = colours + fill.firstColour;
    RadialColours radial;
    if (fill.colours == ChartHeldCoverage::Radial) {
        static_cast<ChartRadialPlacing &>(radial) = fill.radial;
        radial.table = boxColours;
    }
    if (radial.usable() && b.rowColours.size() < size_t(w))
        b.rowColours.resize(size_t(w));
    // Stepped colour rows start together, each at its first swept pixel.
    static thread_local std::vector<RadialColours::Start> starts;
    static thread_local std::vector<int> froms;
    const bool stepped = radial.usable() && radial.stepped;
    if (stepped) {
        starts.resize(size_t(h));
        froms.resize(size_t(h));
        for (int row = 0; row < h; ++row) {
            const Span span = reaches ? spanOf(b, row, w) : Span {0, w};
            const bool outside = row < bandTop || row >= bandBottom;
            froms[size_t(row)] = span.from < span.to && !outside ? span.from : -1;
        }
        radial.startRows(froms.data(), h, starts.data());
    }
    for (int row = 0; row < h; ++row) {
        float *cells = b.rows[size_t(row)];
        uint *d = reinterpret_cast<uint *>(fill.bits + qsizetype(box.y() + row) * fill.bytesPerLine) + box.x();
        // The source of this row: its colours, or its one colour.
        const quint32 *source = nullptr;
        quint32 single = color;
        int from = 0, to = w;
        if (reaches) {
            if (b.rowRight[size_t(row)] < 0) {
                if (!packed)
                    cells[w] = 0;
                continue;
            }
            const Span span = spanOf(b, row, w);
            from = span.from;
            to = span.to;
        }
        if (row < bandTop || row >= bandBottom) {
            // Another band's row: its cells are handed back zeroed, as the sweep hands them back.
            std::fill(cells + from, cells + to, 0.0f);
            cells[packed ? to : w] = 0;
            continue;
        }
        if (radial.usable()) {
            radial.row(row, from, to, b.rowColours.data(), stepped ? &starts[size_t(row)] : nullptr);
            source = b.rowColours.data();
        } else if (!plain) {
            if (fill.colours == ChartHeldCoverage::Column)
                single = boxColours[row];
            else
                source = boxColours + (fill.colours == ChartHeldCoverage::Row ? 0 : size_t(row) * size_t(w));
        }
        double sum = 0;
        uint alpha = 0;
        quint32 value = 0; // the pixel of a single colour at this alpha
        for (int x = from; x < to; ++x) {
#if defined(__SSE2__)
            // Most cells no edge touched: four at a time keep the coverage the pixel before has, and are
            // passed over outside the figure, blended four at once inside it.
            while (x + 4 <= to) {
                const __m128 four = _mm_loadu_ps(cells + x);
                if (_mm_movemask_ps(_mm_cmpneq_ps(four, _mm_setzero_ps())) != 0) {
                    // Cells an edge touched: the running sum taken through them one by one, as below, and
                    // the four pixels blended at once, each at its own coverage.
                    alignas(16) float taken[4];
                    _mm_store_ps(taken, four);
                    _mm_storeu_ps(cells + x, _mm_setzero_ps());
                    const double s0 = sum + taken[0], s1 = s0 + taken[1], s2 = s1 + taken[2], s3 = s2 + taken[3];
                    const short a0 = short(alphaOf(s0, evenOdd)), a1 = short(alphaOf(s1, evenOdd)),
                                a2 = short(alphaOf(s2, evenOdd)), a3 = short(alphaOf(s3, evenOdd));
                    sum = s3;
                    alpha = uint(a3);
                    value = vln_chartByteMul(single, alpha);
                    const __m128i zero = _mm_setzero_si128();
                    const __m128i colours4 = !source ? _mm_set1_epi32(int(single))
                                                     : _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + x));
                    const __m128i covered = _mm_packus_epi16(vln_chartByteMulWide(_mm_unpacklo_epi8(colours4, zero),
                                                                     _mm_set_epi16(a1, a1, a1, a1, a0, a0, a0, a0)),
                            vln_chartByteMulWide(
                                    _mm_unpackhi_epi8(colours4, zero), _mm_set_epi16(a3, a3, a3, a3, a2, a2, a2, a2)));
                    __m128i *at = reinterpret_cast<__m128i *>(d + x);
                    _mm_storeu_si128(at, vln_chartSourceOverFour(covered, _mm_loadu_si128(at)));
                    x += 4;
                    continue;
                }
                if (alpha != 0 && !source && value >= 0xff000000u) {
                    // Opaque over anything is itself: the walls of a crowded 3D pie lie over each other.
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(d + x), _mm_set1_epi32(int(value)));
                } else if (alpha != 0) {
                    __m128i *at = reinterpret_cast<__m128i *>(d + x);
                    const __m128i colors = !source ? _mm_set1_epi32(int(value))
                            : alpha == 255
                            ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + x))
                            : vln_chartCoverFour(_mm_loadu_si128(reinterpret_cast<const __m128i *>(source + x)), alpha);
                    _mm_storeu_si128(at, vln_chartSourceOverFour(colors, _mm_loadu_si128(at)));
                }
                x += 4;
            }
            if (x == to)
                break;
#endif
            if (cells[x] != 0) {
                sum += cells[x];
                cells[x] = 0;
                alpha = alphaOf(sum, evenOdd);
                value = vln_chartByteMul(single, alpha);
            }
            if (alpha == 0)
                continue;
            const quint32 s = !source ? value : alpha == 255 ? source[x] : vln_chartByteMul(source[x], alpha);
            if (s >= 0xff000000u)
                d[x] = s;
            else if (s != 0)
                d[x] = s + ChartDirectTarget::byteMul(d[x], 255 - (s >> 24));
        }
        cells[packed ? to : w] = 0;
    }
}

VORLIN_END_NAMESPACE
