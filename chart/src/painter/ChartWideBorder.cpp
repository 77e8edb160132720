#include "ChartWideBorder_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartFillQueue_p.h"
#include "ChartPixelMath_p.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace wideborder {
bool s_enabled = true;
bool s_passesOver = true;
bool s_splits = true;
int s_splitsTaken = 0;
int s_rowsRelaid = 0;
// Borders of this many points at least over this many rows at least are laid by two threads, each its own half
// of the rows: the figures each pixel takes come in the same order, so the sums are the same to the bit.
constexpr int kSplitPoints = 65536;
constexpr int kSplitRows = 256;

// The second thread of a split laying, kept from one paint to the next.
QThreadPool &splitThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}
// Larger boxes are left to the painter rather than held in buffers this big.
const qint64 kLargestArea = qint64(4096) * 4096;
// Points farther out on the device are left to the painter, whose fixed point wraps there.
const double kFarthest = 1e7;
// Pixels whole around the hub are counted per square block of this side.
constexpr int kBlock = 8;
// Shapes laid between two looks at how far the whole pixels reach round the hub.
constexpr int kShapesPerLook = 512;
// More than a figure's corners move when rounded to 64ths of a pixel.
constexpr double kRounding = 0.125;
// Rows of coverage fetched ahead of the one laid.
constexpr int kAhead = 6;
// Pixels of a row whose being whole is counted together, so that a figure's row over whole pixels only is passed
// over before it is laid.
constexpr int kRun = 8;
// Figures laid over at least this many rows at once are looked at row by row against the whole runs.
constexpr int kLookRows = 8;
// Rows looked at together once one was found whole.
constexpr int kLookGroup = 32;
// Upright bands on pixel borders wholly over at least this many rows take their shares worked out once.
constexpr int kUprightRows = 4;
// The most cells such a band's row reaches: its width and the two pixels right of it.
constexpr int kUprightSpan = 16;

// When to look whether what comes next lies over whole pixels only: after each look that finds it does not, the
// next is put off twice as long, up to a limit; after one that finds it does, the next comes at once. Where
// little is whole the looks then cost little.
class Looks
{
public:
    bool due()
    {
        if (m_wait == 0)
            return true;
        --m_wait;
        return false;
    }
    void found(bool whole)
    {
        if (whole) {
            m_gap = 1;
        } else {
            m_wait = m_gap;
            m_gap = qMin(2 * m_gap, kMostWait);
        }
    }

private:
    static constexpr int kMostWait = 32;
    int m_wait = 0;
    int m_gap = 1;
};

// What an accumulator counts as it goes, kept where its laying may go on.
struct Counts
{
    bool hub = false;
    double hx = 0, hy = 0;
    int newlyWhole = 0, shapes = 0, passed = 0;
    double radius = 0;
};

// Memory handed out zeroed by the system, elements left as they come: pages of a box no figure reaches are never
// touched, and take no room.
template<typename T>
struct ZeroedAllocator
{
    using value_type = T;
    ZeroedAllocator() = default;
    template<typename U>
    ZeroedAllocator(const ZeroedAllocator<U> &)
    { }
    T *allocate(size_t n)
    {
        if (void *p = std::calloc(n, sizeof(T)))
            return static_cast<T *>(p);
        throw std::bad_alloc();
    }
    void deallocate(T *p, size_t) { std::free(p); }
    template<typename U>
    void construct(U *)
    { }
    template<typename U, typename... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
    template<typename U>
    bool operator==(const ZeroedAllocator<U> &) const
    {
        return true;
    }
    template<typename U>
    bool operator!=(const ZeroedAllocator<U> &) const
    {
        return false;
    }
};
template<typename T>
using ZeroedVector = std::vector<T, ZeroedAllocator<T>>;

struct Buffers
{
    Counts counts; // the holder's, where it may go on
    Looks bandLooks, joinLooks;
    std::vector<float> cells; // one row: the change of one figure's coverage from the pixel before
    ZeroedVector<float> coverage; // per pixel: all shapes' coverage so far
    std::vector<int> coveredLo, coveredHi; // per row: the pixels any shape touched
    std::vector<quint8> whole; // per block: its pixels whole so far
    std::vector<quint64> open; // per row of blocks: a bit for each block not yet whole
    std::vector<quint8> wholeInRun; // per row and run of kRun pixels: its pixels whole so far
    ZeroedVector<quint8> alpha; // per pixel, once settled, between the pixels touched: the coverage as the blend takes it
    std::vector<int> destinedTop, destinedBottom, destinedBy; // per pixel column: rows an upright band makes whole
    quint64 alphaMade = 0; // counts the times `alpha` was written
};

// A border's picture kept from one paint to the next, and the cells of it laid again: where only some pieces of
// its points change, only the pixels their figures reach are laid again, from every figure that reaches them
// in the order a laying from the start takes, and the rest of the picture stands.
struct Relay
{
    // The picture kept, under `key`: the alpha is the buffers' while their `alphaMade` is `made`.
    quint64 key = 0;
    quint64 made = 0;
    QRect box;
    QTransform matrix;
    QPen pen;
    QPointF hub;
    QRect clip;
    int runsPerRow = 0;
    std::vector<uint8_t> runs;
    std::vector<int> lo, hi;
    quint64 keepAs = 0; // the next picture made whole is kept under this
    // Laying again: cells of 16 device columns (on multiples of 16, as the settled runs) by 8 rows of the box.
    bool on = false;
    bool failed = false;
    int cellsPerRow = 0, cellRows = 0, firstCell = 0;
    std::vector<uint8_t> marks;
    std::vector<int> sums; // marks summed from the top left, a row and a column more
    std::vector<int> rows; // rows of cells with a mark, summed from the top, one more
};
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 8;
int s_relaysTaken = 0;

// Coverage buffers larger than this go back once settled: the blend needs a byte a pixel, not four.
constexpr size_t kKeptCoverage = size_t(1) << 20;

// The distinct points of a polyline on the device, one after another: the stroker passes over a piece that goes
// nowhere. Placed as they are met rather than copied, as a long border's copy would weigh as much as its points.
class DevicePoints
{
public:
    DevicePoints(ChartPoints points, int count, double sx, double dx, double dy)
        : m_points(points), m_count(count), m_sx(sx), m_dx(dx), m_dy(dy)
    { }
    // Going on from `at`, after the distinct point `last`.
    DevicePoints(ChartPoints points, int count, double sx, double dx, double dy, int at, const QPointF &last)
        : m_points(points), m_count(count), m_sx(sx), m_dx(dx), m_dy(dy), m_at(at), m_any(at > 0), m_last(last)
    { }
    bool next(QPointF *out)
    {
        while (m_at < m_count) {
            const QPointF p = m_points[m_at++];
            if (m_any && p == m_last)
                continue;
            m_any = true;
            m_last = p;
            *out = QPointF(p.x() * m_sx + m_dx, p.y() * m_sx + m_dy);
            return true;
        }
        return false;
    }
    // The last distinct point given, as given.
    const QPointF &last() const { return m_last; }

private:
    ChartPoints m_points;
    int m_count;
    double m_sx, m_dx, m_dy;
    int m_at = 0;
    bool m_any = false;
    QPointF m_last;
};

// Not inlined: a caller holds the address it gives as a plain pointer, where the compiler would otherwise work
// out the thread's copy again at each use in the laying's loops.
Q_NEVER_INLINE Buffers &buffers()
{
    static thread_local Buffers b;
    return b;
}

Q_NEVER_INLINE Relay &relay()
{
    static thread_local Relay r;
    return r;
}

// Whether any cell marked lies within box pixels x0..x1, y0..y1 (inclusive, clamped to the box).
inline bool relayReaches(const Relay &r, double x0, double y0, double x1, double y1)
{
    if (!(y1 >= 0) || !(y0 < r.box.height()))
        return false;
    // Most figures lie in rows with no mark at all: looked at first.
    const int r0 = y0 > 0 ? int(y0) / kCellHeight : 0;
    const int r1 = qMin(r.cellRows - 1, int(y1) / kCellHeight);
    if (r.rows[size_t(r1) + 1] == r.rows[size_t(r0)])
        return false;
    if (!(x1 >= 0) || !(x0 < r.box.width()))
        return false;
    const int c0 = (x0 > 0 ? int(x0) : 0) + r.box.x();
    const int c1 = qMin(r.box.width() - 1, int(x1)) + r.box.x();
    const int first = c0 / kCellWidth - r.firstCell, last = c1 / kCellWidth - r.firstCell;
    const size_t across = size_t(r.cellsPerRow) + 1;
    auto at = [&](int row, int col) { return r.sums[size_t(row) * across + size_t(col)]; };
    return at(r1 + 1, last + 1) - at(r0, last + 1) - at(r1 + 1, first) + at(r0, first) > 0;
}

// The border whose coverage the buffers hold, not yet handed back zeroed; null for none.
thread_local ChartWideBorder *s_holder = nullptr;

inline bool sameMatrix(const QTransform &a, const QTransform &b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21()
            && a.m22() == b.m22() && a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32()
            && a.m33() == b.m33();
}

inline bool samePoint(const QPointF &a, const QPointF &b)
{
    return (a.x() == b.x() || (std::isnan(a.x()) && std::isnan(b.x())))
            && (a.y() == b.y() || (std::isnan(a.y()) && std::isnan(b.y())));
}

// The integral of min(max(u, 0), 1) from 0 to u.
inline double ramp(double u)
{
    return u <= 0 ? 0 : u < 1 ? 0.5 * u * u : u - 0.5;
}

// The engine takes the outline's points in 64ths of a pixel. Rounded half away from zero, as std::round does,
// without the call the library makes of it for every corner.
inline double sixtyFourths(double v)
{
    const double u = v * 64;
    if (!(std::fabs(u) < 1e15))
        return std::round(u) / 64;
    const double t = double(qint64(u)), r = u - t;
    return (t + double(r >= 0.5) - double(r <= -0.5)) / 64;
}

// Sums the coverage of convex figures in a box of w by h pixels, one figure at a time: each is laid as cells of
// change along its rows, which its rows then add up into the pixels' coverage.
class Accumulator
{
public:
    // `resume`: the buffers hold the coverage summed so far in a box of the same size, and `counts` their counts.
    Accumulator(Buffers &b, int w, int h, bool resume = false)
        : m_b(b), m_w(w), m_h(h), m_stride(size_t(w) + 1), m_rowTo(h)
    {
        takeMask();
        m_blocksPerRow = (m_w + kBlock - 1) / kBlock;
        m_blockRows = (m_h + kBlock - 1) / kBlock;
        m_wordsPerRow = (m_blocksPerRow + 63) / 64;
        m_runsPerRow = (m_w + kRun - 1) / kRun;
        if (resume) {
            const Counts &c = m_b.counts;
            m_hub = c.hub;
            m_hx = c.hx;
            m_hy = c.hy;
            m_newlyWhole = c.newlyWhole;
            m_shapes = c.shapes;
            m_passed = c.passed;
            m_radius = c.radius;
            m_cells = m_b.cells.data();
            return;
        }
        if (m_b.cells.size() < m_stride)
            m_b.cells.assign(m_stride, 0.0f); // handed back zeroed
        m_cells = m_b.cells.data();
        if (m_b.coverage.size() < size_t(w) * size_t(h)) {
            // Handed back zeroed, and zero as it comes.
            ZeroedVector<float>().swap(m_b.coverage);
            m_b.coverage.resize(size_t(w) * size_t(h));
        }
        m_b.coveredLo.assign(size_t(h), INT_MAX);
        m_b.coveredHi.assign(size_t(h), -1);
        m_b.whole.assign(size_t(m_blocksPerRow) * size_t(m_blockRows), 0);
        m_b.wholeInRun.assign(size_t(m_runsPerRow) * size_t(m_h), 0);
        m_b.open.assign(size_t(m_wordsPerRow) * size_t(m_blockRows), 0);
        for (int by = 0; by < m_blockRows; ++by) {
            for (int bx = 0; bx < m_blocksPerRow; ++bx)
                m_b.open[size_t(by) * size_t(m_wordsPerRow) + size_t(bx / 64)] |= quint64(1) << (bx % 64);
        }
    }

    // Lays the rows from `from` to `to` of the coverage another accumulator set up in `b`, another thread laying
    // the others: `from` and `to` on borders of blocks, and `cells` (a row and a pixel long, zeroed) its own.
    Accumulator(Buffers &b, int w, int h, int from, int to, float *cells)
        : m_b(b), m_w(w), m_h(h), m_stride(size_t(w) + 1), m_rowFrom(from), m_rowTo(to), m_cells(cells)
    {
        takeMask();
        m_blocksPerRow = (m_w + kBlock - 1) / kBlock;
        m_blockRows = (m_h + kBlock - 1) / kBlock;
        m_wordsPerRow = (m_blocksPerRow + 63) / 64;
        m_runsPerRow = (m_w + kRun - 1) / kRun;
    }
    // Laying again, only the pixels of the cells marked take figures, each whatever is whole: nothing is passed
    // over, for what is whole of the picture kept is not known here.
    void takeMask()
    {
        const Relay &r = relay();
        m_passes = s_passesOver && !r.on;
        if (!r.on)
            return;
        m_mask = r.marks.data();
        m_maskStride = r.cellsPerRow;
        m_maskX = r.box.x();
        m_firstCell = r.firstCell;
    }
    // From now on only the rows from `from` to `to` are laid (on borders of blocks): another thread lays the rest.
    void keepToRows(int from, int to)
    {
        m_rowFrom = from;
        m_rowTo = to;
    }

    // Rows of pixel columns that an upright band's rows wholly within it make whole, from `top` to `bottom` of
    // each (w entries, owned by the caller), are known from now on: another figure's row over such pixels and
    // whole ones only is passed over, before or after the band is laid. Such a pixel ends whole whatever else
    // is added to it and when, and a whole pixel shows as the border's colour alone. Null for none.
    // `by`: the piece whose band does so; another upright band over the same rows passes them over.
    void watchDestined(int *top, int *bottom, int *by)
    {
        m_destTop = top;
        m_destBottom = bottom;
        m_destBy = by;
        if (top) {
            std::fill_n(top, m_w, 0);
            std::fill_n(bottom, m_w, 0);
            std::fill_n(by, m_w, -1);
        }
    }

    // The piece whose figures are laid from now on, as destine() was given it.
    void setPiece(int piece) { m_piece = piece; }

    // Marks the rows the band with these corners, of piece `piece`, makes whole, where it stands upright on pixel
    // borders. A pixel column keeps one band's rows: the longer where two do not hold one another.
    void destine(const QPointF corners[4], int piece)
    {
        if (!m_destTop || !m_passes)
            return;
        Edge edges[4];
        const int count = edgesOf(corners, 4, edges);
        if (!onBorders(edges, count))
            return;
        const double x0 = qMin(edges[0].x1, edges[1].x1), x1 = qMax(edges[0].x1, edges[1].x1);
        if (!(x0 >= 0 && x1 < m_w - 2 && x1 - x0 + 3 <= kUprightSpan))
            return;
        const int top = qMax(0, int(std::ceil(edges[0].top))), bottom = qMin(m_h, int(std::floor(edges[0].bottom)));
        if (bottom <= top)
            return;
        // The shares of each of its rows wholly within it, as upright() works them out: only pixels taking a
        // whole one are marked.
        double twiceArea = 0;
        for (int i = 0; i < 4; ++i)
            twiceArea += corners[i].x() * corners[(i + 1) % 4].y() - corners[(i + 1) % 4].x() * corners[i].y();
        const float orientation = twiceArea > 0 ? -1.0f : 1.0f;
        const int lo = int(x0);
        float cells[kUprightSpan + 2] = {};
        int from = INT_MAX, to = -1;
        for (int e = 0; e < count; ++e)
            steep(cells, edges[e].x1 - lo, edges[e].x1 - lo, edges[e].sign, 1.0, edges[e].across, &from, &to);
        float run = 0;
        for (int k = 0; k <= to; ++k) {
            run += cells[k];
            if (run * orientation != 1.0f)
                continue;
            int &t = m_destTop[lo + k], &b = m_destBottom[lo + k];
            if (b <= t || (top <= t && bottom >= b) || (!(t <= top && b >= bottom) && bottom - top > b - t)) {
                t = top;
                b = bottom;
                m_destBy[lo + k] = piece;
            }
        }
    }

    // Pixels whole round (cx, cy), box pixels, are counted from now on; figures lying there are passed over.
    void watchHub(double cx, double cy)
    {
        m_hub = true;
        m_hx = cx;
        m_hy = cy;
    }

    // The band of a piece from p to q, half as wide as `half` on each side, as four corners in order.
    void band(const QPointF &p, const QPointF &q, const QPointF corners[4], double half)
    {
        int skipFrom = 0, skipTo = 0;
        // The band's corners are rounded to 64ths: its pixels lie a little further out than `half`.
        const double reach = half + kRounding;
        if (m_radius > reach) {
            // Rows whose every pixel of the band lies within the whole disc: the part of the middle line within
            // `reach` of them, above and below, is inside the disc less `reach`.
            const double inner = m_radius - reach;
            const double dx = q.x() - p.x(), dy = q.y() - p.y();
            const double px = p.x() - m_hx, py = p.y() - m_hy;
            const double a = dx * dx + dy * dy, bb = px * dx + py * dy, c = px * px + py * py - inner * inner;
            const double d = bb * bb - a * c;
            if (d > 0 && a > 0) {
                const double root = std::sqrt(d);
                const double t0 = qMax(0.0, (-bb - root) / a), t1 = qMin(1.0, (-bb + root) / a);
                if (t1 > t0) {
                    if (t0 == 0.0 && t1 == 1.0 && m_passes) {
                        ++m_passed;
                        return;
                    }
                    const double ya = p.y() + t0 * dy, yb = p.y() + t1 * dy;
                    const double lo = qMin(ya, yb) + reach, hi = qMax(ya, yb) - reach - 1;
                    if (hi > lo && lo < m_h && hi > 0) {
                        skipFrom = int(std::ceil(lo));
                        skipTo = int(std::floor(hi)) + 1;
                    }
                }
            }
        }
        figure(corners, 4, skipFrom, skipTo);
    }

    // The bevel of a join at v: passed over within the whole disc.
    void bevel(const QPointF &v, const QPointF corners[3], double half)
    {
        const double reach = half + kRounding;
        if (m_radius > reach) {
            const double dx = v.x() - m_hx, dy = v.y() - m_hy, inner = m_radius - reach;
            if (dx * dx + dy * dy < inner * inner && m_passes) {
                ++m_passed;
                return;
            }
        }
        figure(corners, 3, 0, 0);
    }

    // A convex figure, its rows from skipFrom to skipTo left out, and those of block rows already whole.
    void figure(const QPointF *v, int n, int skipFrom, int skipTo)
    {
        double minX = v[0].x(), maxX = minX, minY = v[0].y(), maxY = minY, twiceArea = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF &a = v[i], &b = v[(i + 1) % n];
            minX = qMin(minX, a.x());
            maxX = qMax(maxX, a.x());
            minY = qMin(minY, a.y());
            maxY = qMax(maxY, a.y());
            twiceArea += a.x() * b.y() - b.x() * a.y();
        }
        if (!(maxX > 0) || !(minX < m_w) || !(maxY > 0) || !(minY < m_h) || twiceArea == 0)
            return;
        const int first = qMax(m_rowFrom, int(std::floor(minY))), last = qMin(m_rowTo, int(std::ceil(maxY)));
        const float orientation = twiceArea > 0 ? -1.0f : 1.0f;
        // Every block its bounds reach whole already: no row of it changes a pixel.
        if (m_passes && last > first
                && boundsWhole(int(std::floor(qBound(0.0, minX, double(m_w - 1)))),
                        int(std::floor(qBound(0.0, maxX, double(m_w - 1)))), first, last - 1)) {
            counted();
            return;
        }
        // Block row by block row: where every block the figure reaches is whole already, it changes nothing.
        int pendingFrom = first, pendingTo = first;
        for (int top = first; top < last;) {
            const int bottom = qMin(last, (top / kBlock + 1) * kBlock);
            int from = top, to = bottom;
            if (!m_passes) {
                // Every row laid, for tests.
            } else if (skipFrom <= top && skipTo >= bottom) {
                from = to = bottom;
            } else if (allWhole(v, n, top, bottom)) {
                from = to = bottom;
            } else if (skipFrom <= top && skipTo > top) {
                from = skipTo; // the rows left out begin above: those below them
            } else if (skipFrom > top && skipFrom < bottom && skipTo >= bottom) {
                to = skipFrom; // and end below: those above them
            }
            if (from > pendingTo || to <= from) {
                rows(v, n, pendingFrom, pendingTo, orientation);
                pendingFrom = pendingTo = from;
            }
            if (to > from)
                pendingTo = to;
            top = bottom;
        }
        rows(v, n, pendingFrom, pendingTo, orientation);
        counted();
    }

    // A figure laid or passed over: now and then, how far the whole pixels reach round the hub is looked at anew.
    void counted()
    {
        if (m_hub && ++m_shapes % kShapesPerLook == 0 && m_newlyWhole) {
            m_newlyWhole = 0;
            look();
        }
    }

    // Whether every block from pixel column c0 to c1 and row r0 to r1 of the box is whole.
    bool boundsWhole(int c0, int c1, int r0, int r1) const
    {
        const int b0 = c0 / kBlock, b1 = c1 / kBlock;
        for (int by = r0 / kBlock; by <= r1 / kBlock; ++by) {
            const quint64 *open = m_b.open.data() + size_t(by) * size_t(m_wordsPerRow);
            for (int word = b0 / 64; word <= b1 / 64; ++word) {
                quint64 mask = ~quint64(0);
                if (word == b0 / 64)
                    mask &= ~quint64(0) << (b0 % 64);
                if (word == b1 / 64 && b1 % 64 != 63)
                    mask &= (quint64(1) << (b1 % 64 + 1)) - 1;
                if (open[word] & mask)
                    return false;
            }
        }
        return true;
    }

    struct Edge
    {
        double x1, y1, top, bottom, slope, sign, across; // across: rows per column, infinite upright
    };

    // A band standing upright on pixel borders, as a crowded column's piece at a whole scale: its two sides'
    // shares cancel exactly at the right one, so only the pixels between them can change.
    static bool onBorders(const Edge *edges, int count)
    {
        return count == 2 && edges[0].slope == 0 && edges[1].slope == 0 && edges[0].x1 != edges[1].x1
                && std::floor(edges[0].x1) == edges[0].x1 && std::floor(edges[1].x1) == edges[1].x1
                && edges[0].top == edges[1].top && edges[0].bottom == edges[1].bottom;
    }

    // What the figure's edges reach across rows r0 to r1 - 1, in left and right; false when that leaves the
    // room the looks below read (a pixel past the right for the share carried on, and one for a split).
    bool reachInside(const Edge *edges, int count, int r0, int r1, double *left, double *right) const
    {
        double l = qInf(), r = -qInf();
        for (int e = 0; e < count; ++e) {
            const Edge &edge = edges[e];
            const double ya = qMax(edge.top, double(r0)), yb = qMin(edge.bottom, double(r1));
            if (!(yb > ya))
                continue;
            const double xa = edge.x1 + (ya - edge.y1) * edge.slope, xb = edge.x1 + (yb - edge.y1) * edge.slope;
            l = qMin(l, qMin(xa, xb));
            r = qMax(r, qMax(xa, xb));
        }
        *left = l;
        *right = r;
        return l >= 0 && r < m_w - 2;
    }

    // Whether every pixel the figure's row reaches is whole: a pixel past the right for the share carried on,
    // and one more for a piece split at a border. Kept apart from the laying of rows, which it would slow.
    __attribute__((noinline)) bool rowWhole(const Edge *edges, int count, int row) const
    {
        double left, right;
        if (!reachInside(edges, count, row, row + 1, &left, &right))
            return false;
        // A narrow upright band is looked at pixel by pixel: its runs are seldom whole before its neighbours'.
        return onBorders(edges, count) ? pixelsWhole(row, int(left), int(right) - 1)
                                       : rowWhole(row, int(left), int(right) + 2);
    }

    // The same for rows r0 to r1 - 1 at once, each over what the figure reaches in all of them: that holds what
    // it reaches in each, so rows found whole so are whole as each row's own look would find them. Returns the
    // row from r0 on that is not found whole, r1 when none is.
    __attribute__((noinline)) int rowsWhole(const Edge *edges, int count, int r0, int r1) const
    {
        double left, right;
        if (!reachInside(edges, count, r0, r1, &left, &right))
            return r0;
        const bool upright = onBorders(edges, count);
        int row = r0;
        while (row < r1
                && (upright ? pixelsWhole(row, int(left), int(right) - 1)
                            : rowWhole(row, int(left), int(right) + 2)))
            ++row;
        return row;
    }

    // The edges of a figure that are not level, each from its top down.
    static int edgesOf(const QPointF *v, int n, Edge *edges)
    {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF &a = v[i], &b = v[(i + 1) % n];
            if (a.y() == b.y())
                continue;
            const bool down = a.y() < b.y();
            const QPointF &p = down ? a : b, &q = down ? b : a;
            const double slope = (q.x() - p.x()) / (q.y() - p.y());
            edges[count++] = {p.x(), p.y(), p.y(), q.y(), slope, down ? 1.0 : -1.0, 1 / std::fabs(slope)};
        }
        return count;
    }

    // Whether every pixel the figure's row reaches is whole, or one an upright band makes whole.
    bool rowDestined(const Edge *edges, int count, int row) const
    {
        double left, right;
        if (!reachInside(edges, count, row, row + 1, &left, &right))
            return false;
        const float *coverage = m_b.coverage.data() + size_t(row) * size_t(m_w);
        for (int x = int(left), last = int(right) + 2; x <= last; ++x) {
            if (!(coverage[x] >= 1) && !(m_destTop[x] <= row && row < m_destBottom[x]))
                return false;
        }
        return true;
    }

    // The figure's rows from `from` to `to`, laid and added up one at a time in a row of cells that stays in
    // the cache: a long piece out of order reaches a new row of the coverage at each step.
    void rows(const QPointF *v, int n, int from, int to, float orientation)
    {
        if (to <= from)
            return;
        Edge edges[4];
        const int count = edgesOf(v, n, edges);
        if (s_passesOver && onBorders(edges, count)) {
            // Every row wholly between its ends takes the same shares: worked out once, and added up into each
            // such row straight away, whose whole pixels pass them over as addUp() does.
            const int inFrom = qMax(from, int(std::ceil(edges[0].top)));
            const int inTo = qMin(to, int(std::floor(edges[0].bottom)));
            const double x0 = qMin(edges[0].x1, edges[1].x1), x1 = qMax(edges[0].x1, edges[1].x1);
            if (inTo - inFrom >= kUprightRows && x0 >= 0 && x1 < m_w - 2 && x1 - x0 + 3 <= kUprightSpan) {
                rows(v, n, from, inFrom, orientation);
                upright(edges, count, inFrom, inTo, orientation);
                rows(v, n, inTo, to, orientation);
                return;
            }
        }
        float *cells = m_cells;
        // A long figure, as a piece across the plot, may run over many rows already whole; a short one seldom
        // does. Rows found not whole are looked at less and less often, rows found whole at once again.
        const bool lookAtRows = m_passes && to - from >= kLookRows;
        // Never an upright band's own rows: they are the ones that make the pixels whole.
        const bool destined = lookAtRows && m_destTop && !onBorders(edges, count);
        Looks looks;
        bool lastWhole = false;
        for (int row = from; row < to; ++row) {
            if (destined && rowDestined(edges, count, row))
                continue;
            if (lookAtRows && looks.due()) {
                // Rows whole come in runs: after one, the next few are looked at together.
                const int end = qMin(to, row + kLookGroup);
                if (lastWhole && end - row > 1) {
                    const int open = rowsWhole(edges, count, row, end);
                    if (open == end) {
                        looks.found(true);
                        row = end - 1;
                        continue;
                    }
                    row = open; // looked at on its own below
                }
                const bool whole = rowWhole(edges, count, row);
                looks.found(whole);
                lastWhole = whole;
                if (whole)
                    continue;
            }
            int lo = INT_MAX, hi = -1;
            for (int e = 0; e < count; ++e) {
                const Edge &edge = edges[e];
                const double ya = qMax(edge.top, double(row)), yb = qMin(edge.bottom, double(row + 1));
                if (!(yb > ya))
                    continue;
                const double xa = edge.x1 + (ya - edge.y1) * edge.slope, xb = edge.x1 + (yb - edge.y1) * edge.slope;
                const double left = qMin(xa, xb), right = qMax(xa, xb);
                if (left >= 0 && right < m_w - 2 && right - left < 1)
                    steep(cells, left, right, edge.sign, yb - ya, edge.across, &lo, &hi);
                else
                    piece(cells, xa, xb, edge.sign * (yb - ya), &lo, &hi);
            }
            // The coverage rows ahead lie far apart in memory, further than the processor looks ahead itself.
            if (row + kAhead < to && hi >= lo)
                __builtin_prefetch(m_b.coverage.data() + size_t(row + kAhead) * size_t(m_w) + size_t(lo));
            addUp(row, cells, lo, hi, orientation);
        }
    }

    // The rows from `from` to `to` of an upright band on pixel borders, each wholly within it: the shares a row
    // takes as rows() lays it, added up into the coverage of each row in turn.
    void upright(const Edge *edges, int count, int from, int to, float orientation)
    {
        float *cells = m_cells;
        int lo = INT_MAX, hi = -1;
        for (int e = 0; e < count; ++e) {
            const Edge &edge = edges[e];
            steep(cells, edge.x1, edge.x1, edge.sign, 1.0, edge.across, &lo, &hi);
        }
        // As addUp() sums them, the cells handed back zeroed.
        float adds[kUprightSpan];
        const int span = hi - lo + 1;
        float run = 0;
        for (int k = 0; k < span; ++k) {
            run += cells[lo + k];
            cells[lo + k] = 0;
            adds[k] = run * orientation;
        }
        if (m_destTop) {
            // The rows another upright band makes whole at every pixel this one makes whole, adding nothing to
            // the others, are that band's to lay: passed over here.
            int top = from, bottom = to;
            for (int k = 0; k < span && top < bottom; ++k) {
                const int x = lo + k;
                if (adds[k] == 0)
                    continue;
                if (adds[k] != 1.0f || m_destBy[x] == m_piece || m_destBy[x] < 0) {
                    top = bottom;
                } else {
                    top = qMax(top, m_destTop[x]);
                    bottom = qMin(bottom, m_destBottom[x]);
                }
            }
            if (top < bottom) {
                uprightRows(adds, lo, hi, from, top);
                uprightRows(adds, lo, hi, bottom, to);
                return;
            }
        }
        uprightRows(adds, lo, hi, from, to);
    }

    // `adds` from pixel lo to hi, all taken as touched.
    void uprightRows(const float *adds, int lo, int hi, int from, int to)
    {
        // A coverage is never -0 (it starts +0, and only -0 + -0 gives -0): adding a zero leaves it as it is, and
        // the pixels taking one need not be visited.
        int first = 0, last = hi - lo;
        while (first <= last && adds[first] == 0)
            ++first;
        while (last >= first && adds[last] == 0)
            --last;
        for (int row = from; row < to; ++row) {
            float *coverage = m_b.coverage.data() + size_t(row) * size_t(m_w) + size_t(lo);
            if (row + kAhead < to)
                __builtin_prefetch(coverage + size_t(kAhead) * size_t(m_w) + first);
            for (int k = first; k <= last; ++k) {
                const float before = coverage[k];
                if (before < 1 && (!m_mask || marked(lo + k, row))) {
                    const float after = before + adds[k];
                    coverage[k] = after;
                    if (after >= 1)
                        becameWhole(lo + k, row);
                }
            }
            int &coveredLo = m_b.coveredLo[size_t(row)], &coveredHi = m_b.coveredHi[size_t(row)];
            coveredLo = qMin(coveredLo, lo);
            coveredHi = qMax(coveredHi, hi);
        }
    }

    // Whether every block the figure reaches between rows top and bottom (one block row) is whole.
    bool allWhole(const QPointF *v, int n, int top, int bottom) const
    {
        double lo = qInf(), hi = -qInf();
        for (int i = 0; i < n; ++i) {
            const QPointF &a = v[i], &b = v[(i + 1) % n];
            const double ya = qBound(double(top), a.y(), double(bottom)), yb = qBound(double(top), b.y(), double(bottom));
            if (a.y() == b.y()) {
                if (a.y() >= top && a.y() <= bottom) {
                    lo = qMin(lo, qMin(a.x(), b.x()));
                    hi = qMax(hi, qMax(a.x(), b.x()));
                }
                continue;
            }
            const double slope = (b.x() - a.x()) / (b.y() - a.y());
            const double xa = a.x() + (ya - a.y()) * slope, xb = a.x() + (yb - a.y()) * slope;
            lo = qMin(lo, qMin(xa, xb));
            hi = qMax(hi, qMax(xa, xb));
        }
        if (!(hi >= lo))
            return false;
        const int c0 = int(std::floor(qBound(0.0, lo, double(m_w - 1))));
        const int c1 = int(std::floor(qBound(0.0, hi, double(m_w - 1))));
        return boundsWhole(c0, c1, top, top);
    }

    // Whether every block the box's pixels from (x0, y0) to (x1, y1) reach is whole already: a figure lying
    // there changes nothing, and need not be made.
    bool wholeWithin(double x0, double y0, double x1, double y1) const
    {
        if (!m_passes || !(x1 >= 0) || !(x0 < m_w) || !(y1 >= m_rowFrom) || !(y0 < m_rowTo))
            return false;
        return boundsWhole(int(std::floor(qMax(0.0, x0))), int(std::floor(qMin(double(m_w - 1), x1))),
                int(std::floor(qMax(double(m_rowFrom), y0))), int(std::floor(qMin(double(m_rowTo - 1), y1))));
    }

    // Whether the piece from p to q (box pixels; the same point for a join), its figure within `half` of it,
    // lies within the whole disc round the hub: then it is passed over before its figure is made. Its ends
    // within the disc less that reach hold all of it, the disc being convex.
    bool withinWhole(const QPointF &p, const QPointF &q, double half)
    {
        const double reach = half + kRounding;
        if (!m_passes || !(m_radius > reach))
            return false;
        const double inner = m_radius - reach, most = inner * inner;
        const double px = p.x() - m_hx, py = p.y() - m_hy, qx = q.x() - m_hx, qy = q.y() - m_hy;
        if (!(px * px + py * py < most) || !(qx * qx + qy * qy < most))
            return false;
        ++m_passed;
        return true;
    }

    // Whether a figure from box row `top` to `bottom` lays none of the rows this one lays: another thread's.
    bool missesRows(double top, double bottom) const { return bottom <= m_rowFrom || top >= m_rowTo; }

    // How far the whole pixels reach round the hub, looked at now.
    void lookNow()
    {
        if (m_hub)
            look();
    }

    // Its counts into the buffers, for a laying that goes on.
    void keepCounts() const { m_b.counts = {m_hub, m_hx, m_hy, m_newlyWhole, m_shapes, m_passed, m_radius}; }

    int passedOver() const { return m_passed; }
    double wholeRadius() const { return m_radius; }

private:
    // A piece narrower than a pixel inside the box, `height` rows high on an edge climbing `across` rows per
    // column: it falls in one pixel or is split in two at the border between them, without a branch, for along
    // a steep side the split goes either way at random.
    static void steep(float *cells, double lo, double hi, double sign, double height, double across, int *from, int *to)
    {
        vln_chartSteepShares(cells, lo, hi, sign, height, across);
        const int x0 = int(lo); // lo >= 0: truncation is floor
        *from = qMin(*from, x0);
        *to = qMax(*to, x0 + 2);
    }

    // The share of each pixel right of the edge's piece within a row, averaged over its height and signed by its
    // direction d; as changes from one pixel to the next. Pixels left of the box take the piece whole in its
    // first column.
    void piece(float *cells, double xa, double xb, double d, int *lo, int *hi)
    {
        if (xa > xb)
            std::swap(xa, xb);
        if (xa >= 0 && xb < m_w - 1) {
            // Inside the box, as nearly every piece is: the same shares in closed form, the first and last
            // pixels taking the corners of the area, those between a slice of equal width.
            *lo = qMin(*lo, int(xa)); // xa >= 0: truncation is floor
            *hi = qMax(*hi, vln_chartSpanShares(cells, xa, xb, d, 0));
            return;
        }
        if (!(xa < m_w)) {
            // Wholly right of the box: the figure's pixels left of it keep their coverage to the box's end.
            *hi = m_w - 1;
            return;
        }
        const double span = xb - xa;
        const int from = xa > 0 ? int(xa) : 0;
        int i = from;
        double previous = 0;
        if (span > 1e-9) {
            const double across = 1 / span;
            for (; i < m_w && i < xb; ++i) {
                const double cover = d * (ramp(i + 1 - xa) - ramp(i + 1 - xb)) * across;
                cells[i] += float(cover - previous);
                previous = cover;
            }
        } else {
            for (; i < m_w && i < xb; ++i) {
                const double cover = d * qBound(0.0, i + 1 - xa, 1.0);
                cells[i] += float(cover - previous);
                previous = cover;
            }
        }
        if (i < m_w)
            cells[i] += float(d - previous);
        *lo = qMin(*lo, from);
        *hi = qMax(*hi, qMin(i, m_w - 1));
    }

    bool marked(int x, int row) const
    {
        return m_mask[size_t(row / kCellHeight) * size_t(m_maskStride) + size_t((x + m_maskX) / kCellWidth - m_firstCell)];
    }

    void addUp(int row, float *cells, int lo, int hi, float orientation)
    {
        if (hi < lo)
            return;
        float *coverage = m_b.coverage.data() + size_t(row) * size_t(m_w);
        float run = 0;
        if (Q_UNLIKELY(m_mask)) {
            for (int x = lo; x <= hi; ++x) {
                run += cells[x];
                cells[x] = 0;
                const float before = coverage[x];
                if (!marked(x, row) || !(before < 1))
                    continue;
                const float after = before + run * orientation;
                coverage[x] = after;
                if (after >= 1)
                    becameWhole(x, row);
            }
            int &coveredLo = m_b.coveredLo[size_t(row)], &coveredHi = m_b.coveredHi[size_t(row)];
            coveredLo = qMin(coveredLo, lo);
            coveredHi = qMax(coveredHi, hi);
            return;
        }
        for (int x = lo; x <= hi; ++x) {
            run += cells[x];
            cells[x] = 0;
            // Every figure adds to a pixel, but for the rounding of its sum: once whole, a pixel stays so. Without
            // a branch, for whether a pixel is whole yet is as good as random along a figure's row.
            const float before = coverage[x];
            const bool open = before < 1;
            const float after = open ? before + run * orientation : before;
            coverage[x] = after;
            if (open && after >= 1)
                becameWhole(x, row);
        }
        int &coveredLo = m_b.coveredLo[size_t(row)], &coveredHi = m_b.coveredHi[size_t(row)];
        coveredLo = qMin(coveredLo, lo);
        coveredHi = qMax(coveredHi, hi);
    }

    // Whether every pixel of the row from lo to hi is whole, by whole runs.
    bool rowWhole(int row, int lo, int hi) const
    {
        const quint8 *runs = m_b.wholeInRun.data() + size_t(row) * size_t(m_runsPerRow);
        for (int r = lo / kRun; r <= hi / kRun; ++r) {
            if (runs[r] != qMin(kRun, m_w - r * kRun))
                return false;
        }
        return true;
    }

    // Whether every pixel of the row from lo to hi is whole, pixel by pixel.
    bool pixelsWhole(int row, int lo, int hi) const
    {
        const float *coverage = m_b.coverage.data() + size_t(row) * size_t(m_w);
        for (int x = lo; x <= hi; ++x) {
            if (!(coverage[x] >= 1))
                return false;
        }
        return true;
    }

    int blockPixels(int bx, int by) const
    {
        return qMin(kBlock, m_w - bx * kBlock) * qMin(kBlock, m_h - by * kBlock);
    }

    void becameWhole(int x, int row)
    {
        ++m_b.wholeInRun[size_t(row) * size_t(m_runsPerRow) + size_t(x / kRun)];
        const int bx = x / kBlock, by = row / kBlock;
        quint8 &count = m_b.whole[size_t(by) * size_t(m_blocksPerRow) + size_t(bx)];
        if (++count == blockPixels(bx, by)) {
            ++m_newlyWhole;
            m_b.open[size_t(by) * size_t(m_wordsPerRow) + size_t(bx / 64)] &= ~(quint64(1) << (bx % 64));
        }
    }

    // The radius round the hub within which every block of the box is whole: the nearest block that is not.
    // Outside the box nothing shows, so it counts as whole.
    void look()
    {
        double nearest = qInf();
        // Rows another thread lays count as whole too: they are not this one's.
        const int lastBlockRow = m_rowTo >= m_h ? m_blockRows : m_rowTo / kBlock;
        for (int by = m_rowFrom / kBlock; by < lastBlockRow; ++by) {
            const double top = by * kBlock, bottom = qMin(double(m_h), top + kBlock);
            const double dy = qMax(0.0, qMax(top - m_hy, m_hy - bottom));
            if (dy * dy >= nearest)
                continue;
            // Blocks lie the farther from the hub the farther their column is from its one: of the row, only the
            // nearest block not whole on either side of that column counts.
            const quint64 *open = m_b.open.data() + size_t(by) * size_t(m_wordsPerRow);
            const int at = qBound(0, int(std::floor(m_hx / kBlock)), m_blocksPerRow - 1);
            for (const int bx : {openFrom(open, at), openBefore(open, at)}) {
                if (bx < 0)
                    continue;
                const double left = bx * kBlock, right = qMin(double(m_w), left + kBlock);
                const double dx = qMax(0.0, qMax(left - m_hx, m_hx - right));
                nearest = qMin(nearest, dx * dx + dy * dy);
            }
        }
        m_radius = std::sqrt(nearest);
    }

    // The first block from `bx` on of a row of `open` bits not whole; -1 for none.
    int openFrom(const quint64 *open, int bx) const
    {
        int word = bx / 64;
        quint64 bits = open[word] & (~quint64(0) << (bx % 64));
        while (!bits) {
            if (++word >= m_wordsPerRow)
                return -1;
            bits = open[word];
        }
        return word * 64 + __builtin_ctzll(bits);
    }

    // The last block before `bx` not whole; -1 for none.
    int openBefore(const quint64 *open, int bx) const
    {
        if (bx <= 0)
            return -1;
        --bx;
        int word = bx / 64;
        quint64 bits = open[word] & (bx % 64 == 63 ? ~quint64(0) : (quint64(2) << (bx % 64)) - 1);
        while (!bits) {
            if (--word < 0)
                return -1;
            bits = open[word];
        }
        return word * 64 + 63 - __builtin_clzll(bits);
    }

    Buffers &m_b;
    const int m_w, m_h;
    const size_t m_stride;
    bool m_hub = false;
    double m_hx = 0, m_hy = 0;
    int m_blocksPerRow = 0, m_blockRows = 0, m_wordsPerRow = 0, m_runsPerRow = 0;
    int m_rowFrom = 0, m_rowTo = 0; // the rows laid
    float *m_cells = nullptr;
    int *m_destTop = nullptr, *m_destBottom = nullptr, *m_destBy = nullptr;
    int m_piece = -1; // of the figures laid now
    int m_newlyWhole = 0;
    int m_shapes = 0;
    int m_passed = 0;
    double m_radius = 0; // all pixels within it of the hub are whole
    bool m_passes = true; // what is whole, or made whole, may be passed over
    const uint8_t *m_mask = nullptr; // laying again: the cells marked
    int m_maskStride = 0, m_maskX = 0, m_firstCell = 0;
};
} // namespace wideborder

using wideborder::Accumulator;

bool vln_chartWidePolylineEnabled()
{
    return wideborder::s_enabled;
}

void vln_setChartWidePolylineEnabled(bool on)
{
    wideborder::s_enabled = on;
}

void vln_setChartWidePolylinePassesOver(bool on)
{
    wideborder::s_passesOver = on;
}

void vln_setChartWidePolylineSplits(bool on)
{
    wideborder::s_splits = on;
}

int vln_takeChartWidePolylineSplits()
{
    return std::exchange(wideborder::s_splitsTaken, 0);
}

int vln_takeChartWideRowsRelaid()
{
    return std::exchange(wideborder::s_rowsRelaid, 0);
}

bool vln_chartWidePolyline(QPainter *painter, const QPointF *points, int count, const QPointF &hub)
{
    ChartWideBorder border;
    return border.settle(painter, painter ? painter->pen() : QPen(), points, count, hub) && border.stroke(painter);
}

ChartWideBorder::~ChartWideBorder()
{
    // Buffers are handed back zeroed, whether stroked or not.
    if (m_settled)
        sweep(nullptr);
}

const uint8_t *ChartWideBorder::settledRuns(int y) const
{
    if (!m_settled || m_runs.empty() || y < m_box.top() || y > m_box.bottom())
        return nullptr;
    return m_runs.data() + size_t(y - m_box.top()) * size_t(m_runsPerRow);
}

bool ChartWideBorder::stroke(QPainter *painter)
{
    if (!m_settled || wideborder::s_holder != this || !painter || painter->paintEngine() != m_engine
            || painter->deviceTransform() != m_matrix)
        return false;
    if (m_floats)
        toAlpha();
    sweep(painter, m_key != 0);
    return true;
}

bool ChartWideBorder::settle(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
        quint64 key, bool curve, bool goOn, const QRectF &room)
{
    m_keptLast = false;
    if (key != 0 && m_settled && key == m_key && wideborder::s_holder == this && wideborder::s_enabled && painter
            && points == m_points && count == m_count && pen == m_pen && wideborder::samePoint(hub, m_hub)
            && wideborder::s_passesOver == m_passesOver && curve == m_curve) {
        // The same points on the same device again: the coverage held is the one they would give.
        const ChartWidePenTarget target = ChartWidePenTarget::of(painter, pen);
        if (target.usable() && wideborder::sameMatrix(target.matrix, m_matrix) && target.clip == m_clip) {
            m_engine = target.engine;
            m_keptLast = true;
            if (m_floats && !goOn)
                toAlpha();
            return true;
        }
    }
    if (m_goOnOnly)
        return false;
    m_relaidRows = 0;
    if (!goOn && settleChanged(painter, pen, points, count, hub, key, curve))
        return true;
    m_stretches.clear();
    if (m_settled)
        sweep(nullptr);
    // The buffers are handed back zeroed by whoever holds them.
    if (wideborder::s_holder)
        wideborder::s_holder->sweep(nullptr);
    if (!wideborder::s_enabled || !painter || !points || count < 2 || pen.joinStyle() != Qt::BevelJoin)
        return false;
    const ChartWidePenTarget target = ChartWidePenTarget::of(painter, pen);
    if (!target.usable())
        return false;
    m_key = key;
    m_points = points;
    m_count = count;
    m_pen = pen;
    m_hub = hub;
    m_clip = target.clip;
    m_curve = curve;
    m_passesOver = wideborder::s_passesOver;
    QPaintEngine *engine = target.engine;
    const QTransform &matrix = target.matrix;
    const double half = target.width / 2;
    const QRect clip = target.clip;

    // The distinct points on the device: the stroker passes over a piece that goes nowhere. A polyline that
    // ends where it began still takes its caps there.
    wideborder::Buffers &b = wideborder::buffers();
    const double sx = matrix.m11(), dx = matrix.dx(), dy = matrix.dy();
    double minX = qInf(), minY = qInf(), maxX = -qInf(), maxY = -qInf();
    int n = 0;
    {
        wideborder::DevicePoints walk(points, count, sx, dx, dy);
        QPointF p;
        while (walk.next(&p)) {
            const double x = p.x(), y = p.y();
            if (!(std::fabs(x) < wideborder::kFarthest) || !(std::fabs(y) < wideborder::kFarthest))
                return false;
            ++n;
            minX = qMin(minX, x);
            maxX = qMax(maxX, x);
            minY = qMin(minY, y);
            maxY = qMax(maxY, y);
        }
    }
    if (n < 2)
        return false;
    const double reach = half * 1.5 + 2; // a square cap's corner, and a pixel's edge
    QRect box = clip
            & QRect(QPoint(int(std::floor(minX - reach)), int(std::floor(minY - reach))),
                    QPoint(int(std::ceil(maxX + reach)), int(std::ceil(maxY + reach))));
    m_floats = false;
    m_distinct = 0;
    if (goOn && room.isValid()) {
        // Room for the points a laying going on may add.
        const QRectF r = matrix.mapRect(room);
        box |= clip
                & QRect(QPoint(int(std::floor(r.left() - reach)), int(std::floor(r.top() - reach))),
                        QPoint(int(std::ceil(r.right() + reach)), int(std::ceil(r.bottom() + reach))));
    }
    wideborder::Relay &relay = wideborder::relay();
    if (relay.on
            && (box != relay.box || !wideborder::sameMatrix(matrix, relay.matrix) || !(pen == relay.pen)
                    || !wideborder::samePoint(hub, relay.hub) || clip != relay.clip)) {
        // Not the picture kept: laid whole, and the caller lays all again.
        relay.failed = true;
        relay.on = false;
    }
    if (box.isEmpty()) {
        // Nothing of it can show.
        m_box = QRect();
        m_engine = engine;
        m_matrix = matrix;
        m_settled = true;
        wideborder::s_holder = this;
        return true;
    }
    if (qint64(box.width()) * box.height() > wideborder::kLargestArea)
        return false;
    const int w = box.width(), h = box.height();
    m_box = box;
    wideborder::Accumulator sum(b, w, h);
    m_whole = 0;
    if (std::isfinite(hub.x()) && std::isfinite(hub.y()))
        sum.watchHub(hub.x() * sx + dx - box.x(), hub.y() * sx + dy - box.y());
    b.bandLooks = wideborder::Looks();
    b.joinLooks = wideborder::Looks();
    m_matrix = matrix;
    if (std::isfinite(hub.x()) && std::isfinite(hub.y()))
        m_hubOnBox = QPointF(hub.x() * sx + dx - box.x(), hub.y() * sx + dy - box.y());
    else
        m_hubOnBox = QPointF(qQNaN(), qQNaN());
    layInHalves(sum, points, count, n, pen.capStyle() == Qt::SquareCap, half, goOn);
    sum.keepCounts();
    m_color = QColor(qPremultiply(pen.color().rgba64())).rgba();
    m_engine = engine;
    m_settled = true;
    wideborder::s_holder = this;
    finish(goOn);
    // Kept under a key, the coverage may be laid again where the points change.
    int distinct = 0;
    double bounds[4];
    if (key != 0 && !goOn && !summarize(points, count, sx, dx, dy, &m_stretches, &distinct, bounds))
        m_stretches.clear();
    return true;
}

bool ChartWideBorder::summarize(ChartPoints points, int count, double sx, double dx, double dy,
        std::vector<Stretch> *out, int *distinct, double bounds[4])
{
    auto mix = [](quint64 v) {
        v ^= v >> 30;
        v *= 0xbf58476d1ce4e5b9ULL;
        v ^= v >> 27;
        v *= 0x94d049bb133111ebULL;
        return v ^ (v >> 31);
    };
    auto bitsOf = [](double v) {
        quint64 u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    out->clear();
    out->reserve(size_t(count / 32 + 1));
    double minX = qInf(), minY = qInf(), maxX = -qInf(), maxY = -qInf();
    int n = 0;
    bool any = false;
    QPointF last;
    double lastY = 0; // on the device, of the last distinct point
    // The stretches that have not met the distinct point after them yet.
    size_t waiting = 0;
    Stretch stretch;
    int length = 0;
    for (int i = 0; i < count; ++i) {
        if (length == 0) {
            // A piece from the distinct point before the stretch comes into it.
            stretch.hash = 0x9e3779b97f4a7c15ULL;
            stretch.top = any ? lastY : qInf();
            stretch.bottom = any ? lastY : -qInf();
        }
        const QPointF p = points[i];
        // As the laying walks them: a point that goes nowhere from the last distinct one is passed over.
        const bool skipped = any && p == last;
        const quint64 bx = bitsOf(p.x()), by = bitsOf(p.y());
        stretch.hash = mix(stretch.hash ^ bx);
        stretch.hash = mix(stretch.hash ^ by ^ quint64(skipped));
        ++length;
        const double x = p.x() * sx + dx, y = p.y() * sx + dy;
        stretch.top = qMin(stretch.top, y);
        stretch.bottom = qMax(stretch.bottom, y);
        if (!skipped) {
            if (!(std::fabs(x) < wideborder::kFarthest) || !(std::fabs(y) < wideborder::kFarthest))
                return false;
            // The piece out of each stretch before reaches this point.
            for (; waiting < out->size(); ++waiting) {
                Stretch &before = (*out)[waiting];
                before.top = qMin(before.top, y);
                before.bottom = qMax(before.bottom, y);
            }
            any = true;
            last = p;
            lastY = y;
            ++n;
            minX = qMin(minX, x);
            maxX = qMax(maxX, x);
            minY = qMin(minY, y);
            maxY = qMax(maxY, y);
        }
        // Stretches end where a point's own bits say so, not at a count: points put in or left out change the
        // stretches round them only, and those after come out as before.
        if ((mix(bx ^ (by * 0x9e3779b97f4a7c15ULL)) % kStretch) == 0 || length == 4 * kStretch || i + 1 == count) {
            stretch.hash = mix(stretch.hash + quint64(length));
            out->push_back(stretch);
            length = 0;
        }
    }
    *distinct = n;
    bounds[0] = minX;
    bounds[1] = minY;
    bounds[2] = maxX;
    bounds[3] = maxY;
    return true;
}

bool ChartWideBorder::settleChanged(
        QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub, quint64 key, bool curve)
{
    wideborder::Buffers &b = wideborder::buffers();
    const int w = m_box.width(), h = m_box.height();
    if (key == 0 || m_key == 0 || m_stretches.empty() || !m_settled || m_floats || wideborder::s_holder != this
            || !wideborder::s_enabled || !painter || !points || points != m_points || count < 2 || !(pen == m_pen)
            || !wideborder::samePoint(hub, m_hub) || curve != m_curve || wideborder::s_passesOver != m_passesOver
            || m_box.isEmpty() || pen.joinStyle() != Qt::BevelJoin || b.coveredLo.size() != size_t(h)
            || b.alpha.size() < size_t(w) * size_t(h) || m_runs.size() != size_t(m_runsPerRow) * size_t(h))
        return false;
    const ChartWidePenTarget target = ChartWidePenTarget::of(painter, pen);
    if (!target.usable() || !wideborder::sameMatrix(target.matrix, m_matrix) || target.clip != m_clip)
        return false;
    const double sx = m_matrix.m11(), dx = m_matrix.dx(), dy = m_matrix.dy();
    std::vector<Stretch> fresh;
    int n = 0;
    double bounds[4];
    if (!summarize(points, count, sx, dx, dy, &fresh, &n, bounds) || n < 2)
        return false;
    const double half = target.width / 2;
    const double reach = half * 1.5 + 2; // as the box's
    const QRect box = target.clip
            & QRect(QPoint(int(std::floor(bounds[0] - reach)), int(std::floor(bounds[1] - reach))),
                    QPoint(int(std::ceil(bounds[2] + reach)), int(std::ceil(bounds[3] + reach))));
    if (box != m_box)
        return false;
    // Every piece and join is made from the distinct points next to it. One whose points, and which of them go
    // nowhere, lie in stretches that are all the same is the same figure, laid over the same pixels: only those
    // of the stretches that changed, before and now, lie elsewhere, within `reach` of the stretches' rows.
    double top = qInf(), bottom = -qInf();
    auto take = [&](const Stretch &s) {
        top = qMin(top, s.top);
        bottom = qMax(bottom, s.bottom);
    };
    // The stretches the same from the start and from the end, before and now; those between changed.
    const size_t was = m_stretches.size(), now = fresh.size();
    size_t first = 0, end = 0;
    while (first < qMin(was, now) && fresh[first].hash == m_stretches[first].hash)
        ++first;
    while (end < qMin(was, now) - first && fresh[now - 1 - end].hash == m_stretches[was - 1 - end].hash)
        ++end;
    for (size_t s = first; s < now - end; ++s)
        take(fresh[s]);
    for (size_t s = first; s < was - end; ++s)
        take(m_stretches[s]);
    constexpr int block = wideborder::kBlock;
    int from = 0, to = 0;
    if (bottom >= top) {
        from = qBound(0, int(std::floor(top - reach)) - m_box.y(), h) / block * block;
        to = qBound(0, int(std::ceil(bottom + reach)) + 1 - m_box.y(), h);
        to = qMin(h, (to + block - 1) / block * block);
    }
    // Over much of the box, the whole laying in halves on two threads goes as fast.
    if (2 * (to - from) > h)
        return false;
    if (to > from) {
        // The rows laid again start empty, from the coverage handed back zeroed; the others keep what they had.
        const std::vector<int> keptLo = b.coveredLo, keptHi = b.coveredHi;
        wideborder::Accumulator sum(b, w, h);
        for (int row = 0; row < h; ++row) {
            if (row < from || row >= to) {
                b.coveredLo[size_t(row)] = keptLo[size_t(row)];
                b.coveredHi[size_t(row)] = keptHi[size_t(row)];
            }
        }
        sum.keepToRows(from, to);
        if (std::isfinite(m_hubOnBox.x()) && std::isfinite(m_hubOnBox.y()))
            sum.watchHub(m_hubOnBox.x(), m_hubOnBox.y());
        b.bandLooks = wideborder::Looks();
        b.joinLooks = wideborder::Looks();
        m_distinct = 0;
        lay(sum, points, count, n, pen.capStyle() == Qt::SquareCap, half, false);
        sum.keepCounts();
        // The settled runs of those rows, as finish() works them out.
        const int firstRun = m_box.x() / kSettledRun, lastRun = m_box.right() / kSettledRun;
        for (int row = from; row < to; ++row) {
            uint8_t *runs = m_runs.data() + size_t(row) * size_t(m_runsPerRow);
            std::fill_n(runs, m_runsPerRow, uint8_t(0));
            const int lo = b.coveredLo[size_t(row)], hi = b.coveredHi[size_t(row)];
            if (hi < lo)
                continue;
            const float *coverage = b.coverage.data() + size_t(row) * size_t(w);
            for (int r = qMax(firstRun, (m_box.x() + lo) / kSettledRun); r <= lastRun; ++r) {
                const int x0 = r * kSettledRun - m_box.x(), x1 = x0 + kSettledRun;
                if (x0 < lo || x1 - 1 > hi)
                    continue;
                bool whole = true;
                for (int x = x0; x < x1 && whole; ++x)
                    whole = coverage[x] >= 1;
                runs[r] = whole ? 1 : 0;
            }
        }
        m_floats = true;
        toAlpha(from, to);
    }
    m_stretches.swap(fresh);
    m_count = count;
    m_key = key;
    m_engine = target.engine;
    m_relaidRows = to - from;
    wideborder::s_rowsRelaid += to - from;
    m_keptLast = to == from;
    return true;
}

bool ChartWideBorder::settleAfter(ChartWideBorder *earlier, QPainter *painter, const QPen &pen, ChartPoints points,
        int count, const QPointF &hub, quint64 key, bool curve, bool goOn, const QRectF &room)
{
    m_wentOn = false;
    auto again = [&] { return settle(painter, pen, points, count, hub, key, curve, goOn, room); };
    // Its last piece took no cap, as it went on. Its own points may be gone: the first of these are the same.
    if (!earlier || !earlier->m_settled || !earlier->m_floats || wideborder::s_holder != earlier || !painter || !points
            || earlier->m_box.isEmpty() || earlier->m_distinct < 2 || earlier->m_count > count || !wideborder::s_enabled
            || !(pen == earlier->m_pen) || !wideborder::samePoint(hub, earlier->m_hub) || curve != earlier->m_curve
            || earlier->m_passesOver != wideborder::s_passesOver)
        return again();
    const ChartWidePenTarget target = ChartWidePenTarget::of(painter, pen);
    if (!target.usable() || target.engine != earlier->m_engine
            || !wideborder::sameMatrix(target.matrix, earlier->m_matrix) || target.clip != earlier->m_clip)
        return again();
    const QTransform &matrix = target.matrix;
    const double sx = matrix.m11(), dx = matrix.dx(), dy = matrix.dy();
    const double half = target.width / 2;
    // What the new points reach within the clip must lie in the box the coverage is summed in.
    double minX = earlier->m_lastPoint.x(), minY = earlier->m_lastPoint.y(), maxX = minX, maxY = minY;
    int n = earlier->m_distinct;
    {
        wideborder::DevicePoints walk(points, count, sx, dx, dy, earlier->m_count, earlier->m_lastGiven);
        QPointF p;
        while (walk.next(&p)) {
            const double x = p.x(), y = p.y();
            if (!(std::fabs(x) < wideborder::kFarthest) || !(std::fabs(y) < wideborder::kFarthest))
                return again();
            ++n;
            minX = qMin(minX, x);
            maxX = qMax(maxX, x);
            minY = qMin(minY, y);
            maxY = qMax(maxY, y);
        }
    }
    const double reach = half * 1.5 + 2;
    const QRect box = target.clip
            & QRect(QPoint(int(std::floor(minX - reach)), int(std::floor(minY - reach))),
                    QPoint(int(std::ceil(maxX + reach)), int(std::ceil(maxY + reach))));
    if (!earlier->m_box.contains(box) && !box.isEmpty())
        return again();
    if (earlier != this) {
        if (m_settled)
            sweep(nullptr);
        m_box = earlier->m_box;
        m_matrix = earlier->m_matrix;
        m_distinct = earlier->m_distinct;
        m_lastGiven = earlier->m_lastGiven;
        m_lastPoint = earlier->m_lastPoint;
        m_firstPoint = earlier->m_firstPoint;
        m_firstDirection = earlier->m_firstDirection;
        m_lastDirection = earlier->m_lastDirection;
        m_count = earlier->m_count;
        // Its coverage is now this one's.
        earlier->m_settled = false;
        earlier->m_floats = false;
        std::vector<uint8_t>().swap(earlier->m_runs);
        wideborder::s_holder = this;
    }
    m_keptLast = false;
    m_stretches.clear();
    m_key = key;
    m_pen = pen;
    m_hub = hub;
    m_clip = target.clip;
    m_curve = curve;
    m_passesOver = wideborder::s_passesOver;
    wideborder::Buffers &b = wideborder::buffers();
    wideborder::Accumulator sum(b, m_box.width(), m_box.height(), true);
    m_points = points;
    // Walked on from the m_count points laid before.
    if (earlier != this)
        m_hubOnBox = earlier->m_hubOnBox;
    layInHalves(sum, points, count, n, pen.capStyle() == Qt::SquareCap, half, goOn);
    m_count = count;
    sum.keepCounts();
    m_color = QColor(qPremultiply(pen.color().rgba64())).rgba();
    m_engine = target.engine;
    m_settled = true;
    m_wentOn = true;
    finish(goOn);
    return true;
}

bool ChartWideBorder::layOn(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
        bool curve, const QRectF &room)
{
    const bool fresh = !m_settled || !m_floats || m_distinct == 0;
    const bool wasOnly = std::exchange(m_goOnOnly, !fresh);
    m_runsLater = true;
    const bool laid = fresh ? settle(painter, pen, points, count, hub, 0, curve, true, room)
                            : settleAfter(this, painter, pen, points, count, hub, 0, curve, true, room);
    m_runsLater = false;
    m_goOnOnly = wasOnly;
    return laid && (fresh || m_wentOn);
}

void ChartWideBorder::layInHalves(
        wideborder::Accumulator &sum, ChartPoints points, int count, int n, bool square, double half, bool goOn)
{
    const int w = m_box.width(), h = m_box.height();
    if (!wideborder::s_splits || n - m_distinct < wideborder::kSplitPoints || h < 2 * wideborder::kSplitRows
            || QThread::idealThreadCount() < 2 || wideborder::relay().on) {
        lay(sum, points, count, n, square, half, goOn);
        return;
    }
    // The lower half of the rows on the second thread, with its own walk of the points from where the laying
    // stands, its own row of cells and its own counts of what is whole.
    const int middle = h / 2 / wideborder::kBlock * wideborder::kBlock;
    const bool resumed = m_distinct > 0;
    sum.keepToRows(0, middle);
    ChartWideBorder lower;
    lower.m_matrix = m_matrix;
    lower.m_box = m_box;
    lower.m_curve = m_curve;
    lower.m_count = m_count;
    lower.m_distinct = m_distinct;
    lower.m_lastGiven = m_lastGiven;
    lower.m_lastPoint = m_lastPoint;
    lower.m_firstPoint = m_firstPoint;
    lower.m_firstDirection = m_firstDirection;
    lower.m_lastDirection = m_lastDirection;
    wideborder::Buffers &b = wideborder::buffers();
    const QPointF hub = m_hubOnBox;
    QSemaphore done;
    wideborder::splitThreads().start([&] {
        wideborder::Buffers &own = wideborder::buffers();
        if (own.cells.size() < size_t(w) + 1)
            own.cells.assign(size_t(w) + 1, 0.0f); // handed back zeroed
        wideborder::Accumulator part(b, w, h, middle, h, own.cells.data());
        if (std::isfinite(hub.x()) && std::isfinite(hub.y())) {
            part.watchHub(hub.x(), hub.y());
            // What is whole of its rows already, as a laying that goes on finds it.
            if (resumed)
                part.lookNow();
        }
        own.bandLooks = wideborder::Looks();
        own.joinLooks = wideborder::Looks();
        lower.lay(part, points, count, n, square, half, goOn);
        done.release();
    });
    lay(sum, points, count, n, square, half, goOn);
    done.acquire();
    // The counts kept are the whole box's, for a laying that goes on without halves.
    sum.keepToRows(0, h);
    sum.lookNow();
    ++wideborder::s_splitsTaken;
}

void ChartWideBorder::lay(
        wideborder::Accumulator &sum, ChartPoints points, int count, int n, bool square, double half, bool goOn)
{
    wideborder::Buffers &b = wideborder::buffers();
    // Laying again, only the figures reaching a cell marked.
    const wideborder::Relay *relay = wideborder::relay().on ? &wideborder::relay() : nullptr;
    const double sx = m_matrix.m11(), dx = m_matrix.dx(), dy = m_matrix.dy();
    const double ox = m_box.x(), oy = m_box.y();
    // Laying from the start, or going on after the m_distinct points laid before, m_count of those given.
    const bool fresh = m_distinct == 0;
    const int first = fresh ? 0 : m_distinct - 1;
    auto place = [&](double x, double y) {
        return QPointF(wideborder::sixtyFourths(x) - ox, wideborder::sixtyFourths(y) - oy);
    };
    // The unit direction of the piece from u to w.
    auto direction = [](const QPointF &u, const QPointF &w) {
        const QPointF d = w - u;
        return d / std::sqrt(d.x() * d.x() + d.y() * d.y());
    };
    QPointF corners[4];
    // A band's corners lie within its width and a square cap's of its ends, a rounding and a pixel to spare.
    const double bandReach = half * 1.5 + 1;
    wideborder::Looks &bandLooks = b.bandLooks, &joinLooks = b.joinLooks;
    auto walker = [&] {
        return fresh ? wideborder::DevicePoints(points, count, sx, dx, dy)
                     : wideborder::DevicePoints(points, count, sx, dx, dy, m_count, m_lastGiven);
    };
    // The corners of the band from `from` to `to`, the i-th piece.
    auto bandCorners = [&](int i, const QPointF &from, const QPointF &to, QPointF *a, QPointF *e, QPointF *d) {
        *d = direction(from, to);
        const QPointF normal(-d->y() * half, d->x() * half);
        *a = from;
        *e = to;
        if (square) {
            if (i == 0)
                *a -= *d * half;
            if (i + 2 == n && !goOn)
                *e += *d * half;
        }
        corners[0] = place(a->x() + normal.x(), a->y() + normal.y());
        corners[1] = place(e->x() + normal.x(), e->y() + normal.y());
        corners[2] = place(e->x() - normal.x(), e->y() - normal.y());
        corners[3] = place(a->x() - normal.x(), a->y() - normal.y());
    };
    QPointF from, to = m_lastPoint;
    if (wideborder::s_passesOver && !relay && n - first > 2) {
        // First the rows upright bands will make whole, for the pieces between them to pass over.
        b.destinedTop.resize(size_t(m_box.width()));
        b.destinedBottom.resize(size_t(m_box.width()));
        b.destinedBy.resize(size_t(m_box.width()));
        sum.watchDestined(b.destinedTop.data(), b.destinedBottom.data(), b.destinedBy.data());
        wideborder::DevicePoints ahead = walker();
        QPointF at = m_lastPoint, next, a, e, d;
        if (fresh)
            ahead.next(&at);
        for (int i = first; i + 1 < n; ++i) {
            ahead.next(&next);
            if (next.x() == at.x()) {
                bandCorners(i, at, next, &a, &e, &d);
                sum.destine(corners, i);
            }
            at = next;
        }
    }
    wideborder::DevicePoints bands = walker();
    if (fresh) {
        bands.next(&to);
        m_firstPoint = to;
    }
    for (int i = first; i + 1 < n; ++i) {
        from = to;
        bands.next(&to);
        // A piece wholly in the other half's rows is that half's: it need not be made here. The first is made,
        // for its direction.
        if (i > 0 && sum.missesRows(qMin(from.y(), to.y()) - oy - bandReach, qMax(from.y(), to.y()) - oy + bandReach))
            continue;
        if (relay && i > 0
                && !wideborder::relayReaches(*relay, qMin(from.x(), to.x()) - ox - bandReach,
                        qMin(from.y(), to.y()) - oy - bandReach, qMax(from.x(), to.x()) - ox + bandReach,
                        qMax(from.y(), to.y()) - oy + bandReach))
            continue;
        // Neither the first nor the last piece, which may take a cap.
        if (i > 0 && i + 2 < n
                && sum.withinWhole(QPointF(from.x() - ox, from.y() - oy), QPointF(to.x() - ox, to.y() - oy), half))
            continue;
        if (i > 0 && bandLooks.due()) {
            const bool whole
                    = sum.wholeWithin(qMin(from.x(), to.x()) - ox - bandReach, qMin(from.y(), to.y()) - oy - bandReach,
                            qMax(from.x(), to.x()) - ox + bandReach, qMax(from.y(), to.y()) - oy + bandReach);
            bandLooks.found(whole);
            if (whole) {
                sum.counted();
                continue;
            }
        }
        QPointF a, e, d;
        bandCorners(i, from, to, &a, &e, &d);
        sum.setPiece(i);
        sum.band(QPointF(a.x() - ox, a.y() - oy), QPointF(e.x() - ox, e.y() - oy), corners, half);
        if (i == 0)
            m_firstDirection = d;
    }
    if (!fresh && square && !goOn && n == m_distinct) {
        // Nothing after the points laid before, whose end now takes its cap, as a band of its own.
        const QPointF d = m_lastDirection;
        const QPointF normal(-d.y() * half, d.x() * half);
        const QPointF a = m_lastPoint, e = m_lastPoint + d * half;
        corners[0] = place(a.x() + normal.x(), a.y() + normal.y());
        corners[1] = place(e.x() + normal.x(), e.y() + normal.y());
        corners[2] = place(e.x() - normal.x(), e.y() - normal.y());
        corners[3] = place(a.x() - normal.x(), a.y() - normal.y());
        sum.setPiece(-1);
        sum.band(QPointF(a.x() - ox, a.y() - oy), QPointF(e.x() - ox, e.y() - oy), corners, half);
    }
    sum.setPiece(-1);
    const QPointF lastGiven = bands.last(), lastPoint = to;
    // The joins: a bevel on the outer side of each turn, nothing on the inner one, where the outline runs
    // through the point itself. Along a curve a wide pen's sharper turns are rounded instead, in steps of 30
    // degrees at most, whose chords lie within 0.035 of half the width inside the round.
    const bool rounded = m_curve && half > 1;
    const double stepCos = std::cos(M_PI / 6);
    // Its corners lie within the pen's half width of the point.
    const double joinReach = half + 1;
    // Whether the join at v is passed over, before its pieces' directions are worked out.
    auto joinPassed = [&](const QPointF &v) {
        const QPointF at(v.x() - ox, v.y() - oy);
        if (relay
                && !wideborder::relayReaches(
                        *relay, at.x() - joinReach, at.y() - joinReach, at.x() + joinReach, at.y() + joinReach))
            return true;
        return sum.missesRows(at.y() - joinReach, at.y() + joinReach) || sum.withinWhole(at, at, half);
    };
    auto join = [&](const QPointF &v, const QPointF &d1, const QPointF &d2) {
        const double reach = joinReach;
        const QPointF n1(-d1.y() * half, d1.x() * half), n2(-d2.y() * half, d2.x() * half);
        const double turn = d2.x() * n1.x() + d2.y() * n1.y();
        const double onward = d1.x() * d2.x() + d1.y() * d2.y();
        const bool round = rounded && onward < stepCos && std::isfinite(onward) && std::isfinite(turn);
        if (turn == 0 && !round)
            return; // straight on, or straight back
        const double side = turn > 0 ? -1 : 1;
        if (joinLooks.due()) {
            const bool whole
                    = sum.wholeWithin(v.x() - ox - reach, v.y() - oy - reach, v.x() - ox + reach, v.y() - oy + reach);
            joinLooks.found(whole);
            if (whole) {
                sum.counted();
                return;
            }
        }
        if (round) {
            // From the first piece's outer corner round to the second's, the short way, ahead of the point.
            const QPointF o1 = side * n1, o2 = side * n2;
            const double angle = std::atan2(o1.x() * o2.y() - o1.y() * o2.x(), o1.x() * o2.x() + o1.y() * o2.y());
            const double sweep = turn == 0 ? -M_PI : angle; // straight back: round by the way ahead
            const int steps = qBound(2, int(std::ceil(std::fabs(sweep) / (M_PI / 6) - 1e-9)), 6);
            // A triangle a step: the figures take four edges at most.
            QPointF wedge[3];
            wedge[0] = place(v.x(), v.y());
            wedge[2] = place(v.x() + o1.x(), v.y() + o1.y());
            for (int k = 1; k <= steps; ++k) {
                const double a = sweep * k / steps, c = std::cos(a), s = std::sin(a);
                const QPointF o = k == steps ? o2 : QPointF(o1.x() * c - o1.y() * s, o1.x() * s + o1.y() * c);
                wedge[1] = wedge[2];
                wedge[2] = place(v.x() + o.x(), v.y() + o.y());
                sum.bevel(QPointF(v.x() - ox, v.y() - oy), wedge, half);
            }
            return;
        }
        QPointF bevel[3];
        bevel[0] = place(v.x(), v.y());
        bevel[1] = place(v.x() + side * n1.x(), v.y() + side * n1.y());
        bevel[2] = place(v.x() + side * n2.x(), v.y() + side * n2.y());
        sum.bevel(QPointF(v.x() - ox, v.y() - oy), bevel, half);
    };
    // From the second point on, or from the last laid before, whose join waited for the piece after it.
    QPointF incoming = fresh ? m_firstDirection : m_lastDirection;
    wideborder::DevicePoints joins = walker();
    to = m_lastPoint;
    if (fresh) {
        joins.next(&from);
        joins.next(&to);
    }
    // A piece's direction is worked out only for a join that is made, or for the last: `incoming` holds it
    // only where `known`, else it is the direction from `before` to `from`.
    bool known = true;
    QPointF before;
    for (int i = qMax(1, first); i + 1 < n; ++i) {
        before = from;
        from = to;
        joins.next(&to);
        if (joinPassed(from)) {
            known = false;
            continue;
        }
        if (!known)
            incoming = direction(before, from);
        const QPointF outgoing = direction(from, to);
        join(from, incoming, outgoing);
        incoming = outgoing;
        known = true;
    }
    if (!known)
        incoming = direction(from, to);
    m_lastDirection = incoming;
    m_lastGiven = lastGiven;
    m_lastPoint = lastPoint;
    m_distinct = n;
}

void ChartWideBorder::finish(bool goOn)
{
    if (m_runsLater && goOn) {
        m_runs.clear();
        m_floats = true;
        return;
    }
    wideborder::Buffers &b = wideborder::buffers();
    const QRect box = m_box;
    const int w = box.width(), h = box.height();
    // Runs of pixels the border makes its own colour whatever lies below.
    const int firstRun = box.x() / kSettledRun, lastRun = box.right() / kSettledRun;
    m_runsPerRow = lastRun + 2; // a piece of the fill may reach a pixel past the border's box
    m_runs.assign(size_t(m_runsPerRow) * size_t(h), 0);
    m_whole = 0;
    for (int row = 0; row < h; ++row) {
        const int lo = b.coveredLo[size_t(row)], hi = b.coveredHi[size_t(row)];
        if (hi < lo)
            continue;
        const float *coverage = b.coverage.data() + size_t(row) * size_t(w);
        uint8_t *runs = m_runs.data() + size_t(row) * size_t(m_runsPerRow);
        for (int r = qMax(firstRun, (box.x() + lo) / kSettledRun); r <= lastRun; ++r) {
            const int from = r * kSettledRun - box.x(), to = from + kSettledRun;
            if (from < lo || to - 1 > hi)
                continue;
            bool whole = true;
            for (int x = from; x < to && whole; ++x)
                whole = coverage[x] >= 1;
            runs[r] = whole ? 1 : 0;
            m_whole += whole ? 1 : 0;
        }
    }
    const wideborder::Relay &relay = wideborder::relay();
    if (relay.on && relay.runsPerRow == m_runsPerRow && !goOn) {
        // The runs of cells not laid again are the picture kept's: cells and runs share their columns.
        m_whole = 0;
        for (int row = 0; row < h; ++row) {
            uint8_t *runs = m_runs.data() + size_t(row) * size_t(m_runsPerRow);
            const uint8_t *kept = relay.runs.data() + size_t(row) * size_t(m_runsPerRow);
            const uint8_t *marks = relay.marks.data() + size_t(row / wideborder::kCellHeight) * size_t(relay.cellsPerRow);
            for (int r = firstRun; r <= lastRun; ++r) {
                if (!marks[r - relay.firstCell])
                    runs[r] = kept[r];
                m_whole += runs[r];
            }
        }
    }
    m_floats = true;
    if (!goOn)
        toAlpha();
}

void ChartWideBorder::toAlpha(int from, int to)
{
    // The blend takes a byte a pixel: the coverage is handed back zeroed now, and let go of where large.
    m_floats = false;
    wideborder::Buffers &b = wideborder::buffers();
    const int w = m_box.width(), h = m_box.height();
    if (b.alpha.size() < size_t(w) * size_t(h)) {
        // Only the pixels touched are read: the bytes before need not be copied.
        wideborder::ZeroedVector<quint8>().swap(b.alpha);
        b.alpha.resize(size_t(w) * size_t(h));
    }
    ++b.alphaMade;
    wideborder::Relay &relay = wideborder::relay();
    const bool whole = from <= 0 && to >= h;
    if (relay.on && whole && relay.runsPerRow == m_runsPerRow) {
        // Laid again: the cells marked take the coverage, the others keep the picture's bytes.
        for (int row = 0; row < h; ++row) {
            const int lo = b.coveredLo[size_t(row)], hi = b.coveredHi[size_t(row)];
            const int keptLo = relay.lo[size_t(row)], keptHi = relay.hi[size_t(row)];
            const int first = qMin(lo, keptLo), last = qMax(hi, keptHi);
            float *coverage = b.coverage.data() + size_t(row) * size_t(w);
            quint8 *alpha = b.alpha.data() + size_t(row) * size_t(w);
            const uint8_t *marks = relay.marks.data() + size_t(row / wideborder::kCellHeight) * size_t(relay.cellsPerRow);
            for (int x = first; x <= last; ++x) {
                if (marks[(x + m_box.x()) / wideborder::kCellWidth - relay.firstCell]) {
                    const double a = x >= lo && x <= hi ? std::fabs(double(coverage[x])) : 0.0;
                    alpha[x] = quint8(a >= 1 ? 255u : uint(qMin(255.0, a * 256.0)));
                } else if (x < keptLo || x > keptHi) {
                    alpha[x] = 0;
                }
                if (x >= lo && x <= hi)
                    coverage[x] = 0;
            }
            b.coveredLo[size_t(row)] = first;
            b.coveredHi[size_t(row)] = last;
        }
        ++wideborder::s_relaysTaken;
    } else {
        if (relay.on)
            relay.failed = true;
        for (int row = qMax(0, from); row < qMin(h, to); ++row) {
            const int lo = b.coveredLo[size_t(row)], hi = b.coveredHi[size_t(row)];
            float *coverage = b.coverage.data() + size_t(row) * size_t(w);
            quint8 *alpha = b.alpha.data() + size_t(row) * size_t(w);
            for (int x = lo; x <= hi; ++x) {
                const double a = std::fabs(double(coverage[x]));
                alpha[x] = quint8(a >= 1 ? 255u : uint(qMin(255.0, a * 256.0)));
                coverage[x] = 0;
            }
        }
    }
    if (b.coverage.size() > wideborder::kKeptCoverage)
        wideborder::ZeroedVector<float>().swap(b.coverage);
    if (relay.keepAs != 0 && whole && !m_box.isEmpty()) {
        relay.key = std::exchange(relay.keepAs, 0);
        relay.made = b.alphaMade;
        relay.box = m_box;
        relay.matrix = m_matrix;
        relay.pen = m_pen;
        relay.hub = m_hub;
        relay.clip = m_clip;
        relay.runsPerRow = m_runsPerRow;
        relay.runs = m_runs;
        relay.lo.assign(b.coveredLo.begin(), b.coveredLo.begin() + h);
        relay.hi.assign(b.coveredHi.begin(), b.coveredHi.begin() + h);
    }
}

void ChartWideBorder::keepPictureAs(quint64 key)
{
    wideborder::Relay &relay = wideborder::relay();
    relay.keepAs = key;
    if (key != 0)
        relay.key = 0;
}

quint64 ChartWideBorder::keptPicture()
{
    const wideborder::Relay &relay = wideborder::relay();
    const wideborder::Buffers &b = wideborder::buffers();
    return relay.made == b.alphaMade && relay.runsPerRow > 0 ? relay.key : 0;
}

bool ChartWideBorder::beginRelay(quint64 key)
{
    wideborder::Relay &relay = wideborder::relay();
    const wideborder::Buffers &b = wideborder::buffers();
    relay.on = false;
    relay.failed = false;
    if (key == 0 || keptPicture() != key || relay.box.isEmpty()
            || b.alpha.size() < size_t(relay.box.width()) * size_t(relay.box.height()))
        return false;
    relay.firstCell = relay.box.x() / wideborder::kCellWidth;
    relay.cellsPerRow = relay.box.right() / wideborder::kCellWidth - relay.firstCell + 1;
    relay.cellRows = (relay.box.height() + wideborder::kCellHeight - 1) / wideborder::kCellHeight;
    relay.marks.assign(size_t(relay.cellsPerRow) * size_t(relay.cellRows), 0);
    return true;
}

void ChartWideBorder::relayMark(const QPointF *points, int count)
{
    wideborder::Relay &relay = wideborder::relay();
    if (relay.marks.empty())
        return;
    const double sx = relay.matrix.m11(), dx = relay.matrix.dx() - relay.box.x(), dy = relay.matrix.dy() - relay.box.y();
    // A band's corners, a square cap's and a join's lie within this of its points; a pixel to spare.
    const double reach = relay.pen.widthF() * sx / 2 * 1.5 + 3;
    for (int i = 0; i < count; ++i) {
        const QPointF a = points[i], e = points[i + 1 < count ? i + 1 : i];
        const double x0 = qMin(a.x(), e.x()) * sx + dx - reach, x1 = qMax(a.x(), e.x()) * sx + dx + reach;
        const double y0 = qMin(a.y(), e.y()) * sx + dy - reach, y1 = qMax(a.y(), e.y()) * sx + dy + reach;
        if (!(x1 >= 0) || !(y1 >= 0) || !(x0 < relay.box.width()) || !(y0 < relay.box.height()))
            continue;
        const int c0 = (int(qMax(0.0, x0)) + relay.box.x()) / wideborder::kCellWidth - relay.firstCell;
        const int c1 = (int(qMin(double(relay.box.width() - 1), x1)) + relay.box.x()) / wideborder::kCellWidth
                - relay.firstCell;
        const int r0 = int(qMax(0.0, y0)) / wideborder::kCellHeight;
        const int r1 = int(qMin(double(relay.box.height() - 1), y1)) / wideborder::kCellHeight;
        for (int r = r0; r <= r1; ++r)
            std::fill_n(relay.marks.data() + size_t(r) * size_t(relay.cellsPerRow) + size_t(c0), size_t(c1 - c0 + 1),
                    uint8_t(1));
    }
}

void ChartWideBorder::startRelay()
{
    wideborder::Relay &relay = wideborder::relay();
    if (relay.marks.empty())
        return;
    const size_t across = size_t(relay.cellsPerRow) + 1;
    relay.sums.assign(across * (size_t(relay.cellRows) + 1), 0);
    relay.rows.assign(size_t(relay.cellRows) + 1, 0);
    for (int r = 0; r < relay.cellRows; ++r) {
        const uint8_t *marks = relay.marks.data() + size_t(r) * size_t(relay.cellsPerRow);
        relay.rows[size_t(r) + 1] = relay.rows[size_t(r)] + (std::find(marks, marks + relay.cellsPerRow, 1) != marks + relay.cellsPerRow ? 1 : 0);
        int line = 0;
        for (int c = 0; c < relay.cellsPerRow; ++c) {
            line += relay.marks[size_t(r) * size_t(relay.cellsPerRow) + size_t(c)];
            relay.sums[size_t(r + 1) * across + size_t(c + 1)] = relay.sums[size_t(r) * across + size_t(c + 1)] + line;
        }
    }
    relay.on = true;
}

bool ChartWideBorder::endRelay()
{
    wideborder::Relay &relay = wideborder::relay();
    const bool failed = relay.failed;
    relay.on = relay.failed = false;
    std::vector<uint8_t>().swap(relay.marks);
    std::vector<int>().swap(relay.sums);
    std::vector<int>().swap(relay.rows);
    return !failed;
}

bool ChartWideBorder::relayHolds()
{
    const wideborder::Relay &relay = wideborder::relay();
    return relay.on && !relay.failed;
}

int ChartWideBorder::takeRelays()
{
    return std::exchange(wideborder::s_relaysTaken, 0);
}

void ChartWideBorder::sweep(QPainter *painter, bool keep)
{
    if (wideborder::s_holder != this) {
        // The buffers are another's now, or nobody's: nothing of this one is left there.
        m_settled = m_floats = false;
        return;
    }
    if (m_floats && !m_box.isEmpty()) {
        // Handed back summed: the coverage goes back zeroed.
        if (painter)
            toAlpha();
        else {
            wideborder::Buffers &b = wideborder::buffers();
            const int w = m_box.width(), h = m_box.height();
            for (int row = 0; row < h; ++row) {
                const int lo = b.coveredLo[size_t(row)], hi = b.coveredHi[size_t(row)];
                if (hi >= lo)
                    std::fill_n(b.coverage.data() + size_t(row) * size_t(w) + size_t(lo), size_t(hi - lo + 1), 0.0f);
            }
            if (b.coverage.size() > wideborder::kKeptCoverage)
                wideborder::ZeroedVector<float>().swap(b.coverage);
        }
    }
    m_floats = false;
    if (!keep) {
        m_settled = false;
        if (wideborder::s_holder == this)
            wideborder::s_holder = nullptr;
    }
    if (m_box.isEmpty())
        return;
    wideborder::Buffers &b = wideborder::buffers();
    const int w = m_box.width(), h = m_box.height();
    auto *image = painter ? static_cast<QImage *>(painter->paintEngine()->paintDevice()) : nullptr;
    uint colors[256];
    for (uint a = 0; a < 256; ++a)
        colors[a] = vln_chartByteMul(m_color, a);
    uchar *bits = image ? image->bits() : nullptr;
    const qsizetype bytesPerLine = image ? image->bytesPerLine() : 0;
    const int left = m_box.x(), top = m_box.y();
    for (int row = 0; row < h; ++row) {
        int &lo = b.coveredLo[size_t(row)], &hi = b.coveredHi[size_t(row)];
        const quint8 *alphas = b.alpha.data() + size_t(row) * size_t(w);
        uint *d = bits ? reinterpret_cast<uint *>(bits + qsizetype(top + row) * bytesPerLine) + left : nullptr;
        for (int x = lo; x <= hi && d; ++x) {
            const uint alpha = alphas[x];
            if (alpha == 0)
                continue;
            const uint s = colors[alpha];
            d[x] = alpha == 255 ? s : s + ChartDirectTarget::byteMul(d[x], 255 - (s >> 24));
        }
        if (!keep) {
            lo = INT_MAX;
            hi = -1;
        }
    }
}

VORLIN_END_NAMESPACE
