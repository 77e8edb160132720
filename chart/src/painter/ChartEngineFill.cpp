#include "ChartEngineFill_p.h"
#include "ChartFillQueue_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {

// The engine's smoothed fill works in 256ths of a pixel, from points placed in 64ths.
constexpr int kPixelBits = 8;
constexpr int kOnePixel = 1 << kPixelBits;
// Outlines of more points than this, curves cut, are left to the painter: however many of their edges cross one
// pixel, its sums stay inside 32 bits.
constexpr int kMostPoints = 8192;
// Larger boxes are left to the painter rather than held in buffers this big.
constexpr qint64 kLargestBox = qint64(4096) * 4096;
// Rows of at most this many cells are swept whole, four cells at a time; longer ones run by run.
constexpr int kShortRow = 64;

inline int trunc(int x)
{
    return x >> kPixelBits;
}

// Each pixel's signed share of the outline's edges, as the engine sums it: `cover` the height the edges cross
// in the pixel's row left of and through it, `area` twice the area they leave to its right within it.
// Each row holds only the columns its edges can reach, the rows packed one after another: a long thin outline,
// as a slice's border, touches a few cells of each row of a box hundreds of pixels wide, and cells spread over
// the whole box cost a cache miss each.
struct Cells
{
    // A cell's two sums side by side: held apart, the same cell of each lay at the same place within a page,
    // and each store to one held up the next load from the other.
    struct Share
    {
        int area, cover;
    };
    std::vector<Share> shares;
    // Per row, the first and last column held (box columns plus one) and where column 0 would be held, side by
    // side: a cell change reads all three, row after row.
    struct Span
    {
        int first, last;
        Share *cells;
    };
    std::vector<Span> spans;
    std::vector<size_t> rowAt; // per row, where its first column is held
    int w = 0, h = 0;
    int ex = 0, ey = 0; // the current cell (box cells), and what it gathered so far
    // Held wider than a cell's sums, which they never outgrow: read together as one word just after each was
    // stored alone, they kept every cell change waiting for the stores.
    qint64 curArea = 0, curCover = 0;
    int x = 0, y = 0; // the pen's place, in 256ths of a box pixel
    int lastEy = 0; // the top of the current cell's row, in 256ths

    // Starts the rows' reach afresh for a box.
    void begin(int width, int height)
    {
        w = width;
        h = height;
        spans.assign(size_t(h), Span {w + 2, -1, nullptr});
    }

    // The columns an edge from (x1, y1) to (x2, y2) (256ths of box pixels, inside the box) can touch, added to
    // its rows' reach: in each row, the cells between where it enters and leaves the row, one to spare on each
    // side, and the one right of them, which the sweep looks at.
    void reach(int x1, int y1, int x2, int y2)
    {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int first = std::max(0, trunc(y1)), last = std::min(h - 1, trunc(y2));
        const int lowX = std::min(x1, x2), highX = std::max(x1, x2);
        auto add = [this](int row, int a, int b) {
            // Cells left of the box keep their cover in the column left of it; none lies right of it.
            const int from = std::clamp(trunc(a) - 1, -1, w) + 1, to = std::clamp(trunc(b) + 2, -1, w) + 1;
            Span &span = spans[size_t(row)];
            span.first = std::min(span.first, from);
            span.last = std::max(span.last, to);
        };
        if (first >= last) {
            for (int row = first; row <= last; ++row)
                add(row, lowX, highX);
            return;
        }
        const double slope = double(x2 - x1) / double(y2 - y1);
        // Each row from where the edge enters it to where it leaves, the first row entered at the edge's start.
        double top = x1;
        for (int row = first; row <= last; ++row) {
            const double bottom = x1 + (std::min(double(y2), double((row + 1) << kPixelBits)) - y1) * slope;
            // Inside the box x is not negative: truncation is floor, and one more is at least the ceiling.
            add(row, std::max(lowX, int(std::min(top, bottom))), std::min(highX, int(std::max(top, bottom)) + 1));
            top = bottom;
        }
    }

    // Lays the rows out after their reach, every cell zero (the sweep hands back every cell it read zeroed).
    void reset()
    {
        size_t n = 0;
        rowAt.resize(size_t(h));
        for (int row = 0; row < h; ++row) {
            Span &span = spans[size_t(row)];
            if (span.last < span.first) {
                // No edge reaches the row: it holds one cell, never written.
                span.first = span.last = 0;
            }
            rowAt[size_t(row)] = n;
            n += size_t(span.last - span.first + 1);
        }
        if (shares.size() < n) {
            // Grown by half again at least, up to the largest box's worth: boxes grow slice by slice, and each new
            // buffer faults in its pages.
            const size_t grown = std::min(shares.size() + shares.size() / 2, size_t(kLargestBox));
            shares.assign(std::max(n, grown), Share {0, 0});
        }
        for (int row = 0; row < h; ++row)
            spans[size_t(row)].cells = shares.data() + rowAt[size_t(row)] - spans[size_t(row)].first;
        curArea = curCover = 0;
        ex = ey = 0;
    }

    // Row `row`'s cells, indexed by column (box columns plus one) from its span's first to its last.
    Share *row(int row) { return spans[size_t(row)].cells; }

    // Adds what the current cell gathered to its place. Cells left of the box keep their cover in the column
    // left of it; none lies right of it or out of its rows, the outline being inside.
    void record()
    {
        if ((curArea | curCover) == 0 || ey < 0 || ey >= h)
            return;
        // Within the row's reach; clamped all the same, so that no rounding writes outside the row.
        const Span &span = spans[size_t(ey)];
        Share &share = span.cells[std::clamp(std::clamp(ex, -1, w) + 1, span.first, span.last)];
        share.area += int(curArea);
        share.cover += int(curCover);
    }

    void setCell(int cx, int cy)
    {
        if (cx != ex || cy != ey) {
            record();
            curArea = curCover = 0;
            ex = cx;
            ey = cy;
        }
    }

    void startCell(int cx, int cy)
    {
        curArea = curCover = 0;
        ex = cx;
        ey = cy;
        lastEy = cy * kOnePixel; // a row above a band's box is negative
    }

    void moveTo(int tx, int ty)
    {
        record();
        startCell(trunc(tx), trunc(ty));
        x = tx;
        y = ty;
    }

    // The piece of an edge within one row, from x1 at height y1 to x2 at y2 (256ths within the row).
    Q_ALWAYS_INLINE void scanline(int ey, int x1, int y1, int x2, int y2)
    {
        long long dx = (long long)x2 - x1;
        int ex1 = trunc(x1);
        const int ex2 = trunc(x2);
        const int fx1 = x1 - (ex1 << kPixelBits);
        const int fx2 = x2 - (ex2 << kPixelBits);
        if (y1 == y2) {
            setCell(ex2, ey);
            return;
        }
        if (ex1 == ex2) {
            const int delta = y2 - y1;
            curArea += (fx1 + fx2) * delta;
            curCover += delta;
            return;
        }
        long long p = (long long)(kOnePixel - fx1) * (y2 - y1);
        int first = kOnePixel;
        int incr = 1;
        if (dx < 0) {
            p = (long long)fx1 * (y2 - y1);
            first = 0;
            incr = -1;
            dx = -dx;
        }
        long long delta = p / dx;
        long long mod = p % dx;
        if (mod < 0) {
            --delta;
            mod += dx;
        }
        curArea += int((fx1 + first) * delta);
        curCover += int(delta);
        ex1 += incr;
        setCell(ex1, ey);
        y1 += int(delta);
        if (ex1 != ex2) {
            p = (long long)kOnePixel * (y2 - y1 + delta);
            long long lift = p / dx;
            long long rem = p % dx;
            if (rem < 0) {
                --lift;
                rem += dx;
            }
            mod -= dx;
            while (ex1 != ex2) {
                delta = lift;
                mod += rem;
                if (mod >= 0) {
                    mod -= dx;
                    ++delta;
                }
                curArea += int(kOnePixel * delta);
                curCover += int(delta);
                y1 += int(delta);
                ex1 += incr;
                setCell(ex1, ey);
            }
        }
        const int rest = y2 - y1;
        curArea += (fx2 + kOnePixel - first) * rest;
        curCover += rest;
    }

    // How many rows from `row` on towards `last` (not counting it), `incr` a row at a time, lie out of the box's.
    int rowsOutside(int row, int last, int incr) const
    {
        if (incr > 0)
            return row < 0 ? std::min(last, 0) - row : row >= h ? last - row : 0;
        return row >= h ? row - std::max(last, h - 1) : row < 0 ? row - last : 0;
    }

    void lineTo(int toX, int toY)
    {
        int ey1 = trunc(lastEy);
        const int ey2 = trunc(toY);
        const int fy1 = y - lastEy;
        const int fy2 = toY - ey2 * kOnePixel;
        long long dx = (long long)toX - x;
        long long dy = (long long)toY - y;
        if (std::min(ey1, ey2) >= h || std::max(ey1, ey2) < 0) {
            // Out of the box's rows: the engine passes it by.
        } else if (ey1 == ey2) {
            scanline(ey1, x, fy1, toX, fy2);
        } else if (dx == 0) {
            const int cx = trunc(x);
            const int twoFx = (x - (cx << kPixelBits)) << 1;
            int first = kOnePixel;
            int incr = 1;
            if (dy < 0) {
                first = 0;
                incr = -1;
            }
            int delta = first - fy1;
            curArea += twoFx * delta;
            curCover += delta;
            ey1 += incr;
            setCell(cx, ey1);
            delta = first + first - kOnePixel;
            const int area = twoFx * delta;
            while (ey1 != ey2) {
                const int outside = rowsOutside(ey1, ey2, incr);
                if (outside > 1) {
                    ey1 += incr * outside;
                    setCell(cx, ey1);
                    continue;
                }
                curArea += area;
                curCover += delta;
                ey1 += incr;
                setCell(cx, ey1);
            }
            delta = fy2 - kOnePixel + first;
            curArea += twoFx * delta;
            curCover += delta;
        } else {
            long long p = (long long)(kOnePixel - fy1) * dx;
            int first = kOnePixel;
            int incr = 1;
            if (dy < 0) {
                p = (long long)fy1 * dx;
                first = 0;
                incr = -1;
                dy = -dy;
            }
            long long delta = p / dy;
            long long mod = p % dy;
            if (mod < 0) {
                --delta;
                mod += dy;
            }
            int px = int(x + delta);
            scanline(ey1, x, fy1, px, first);
            ey1 += incr;
            setCell(trunc(px), ey1);
            if (ey1 != ey2) {
                p = (long long)kOnePixel * dx;
                long long lift = p / dy;
                long long rem = p % dy;
                if (rem < 0) {
                    --lift;
                    rem += dy;
                }
                mod -= dy;
                while (ey1 != ey2) {
                    const int outside = rowsOutside(ey1, ey2, incr);
                    if (outside > 1) {
                        // Rows out of the box take no cells: the pen steps over them at once, carries and all,
                        // to where it would have been.
                        const long long sum = mod + dy + (long long)outside * rem;
                        mod = sum % dy - dy;
                        px = int(px + (long long)outside * lift + sum / dy);
                        ey1 += incr * outside;
                        setCell(trunc(px), ey1);
                        continue;
                    }
                    delta = lift;
                    mod += rem;
                    if (mod >= 0) {
                        mod -= dy;
                        ++delta;
                    }
                    const int x2 = int(px + delta);
                    scanline(ey1, px, kOnePixel - first, x2, first);
                    px = x2;
                    ey1 += incr;
                    setCell(trunc(px), ey1);
                }
            }
            scanline(ey1, px, kOnePixel - first, toX, fy2);
        }
        x = toX;
        y = toY;
        lastEy = ey2 * kOnePixel;
    }
};

Cells &cellBuffers()
{
    static thread_local Cells cells;
    return cells;
}

// A point in the engine's 64ths of a device pixel, as it rounds them.
inline int sixtyFourths(double v)
{
    return v >= 0 ? int(v * 64 + 0.5) : int(v * 64 - 0.5);
}

// A cubic cut into pieces as the painter cuts the curves of a filled path, the flatness asked of each piece
// being `threshold` (logical pixels), the end points of the pieces appended.
void cutCubic(std::vector<QPointF> &out, const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4,
        double threshold)
{
    struct Cubic
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
    };
    Cubic stack[10];
    int levels[10];
    stack[0] = {p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y()};
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        Cubic *b = &stack[top];
        const double y4y1 = b->y4 - b->y1, x4x1 = b->x4 - b->x1;
        double l = std::fabs(x4x1) + std::fabs(y4y1);
        double d;
        if (l > 1.) {
            d = std::fabs(x4x1 * (b->y1 - b->y2) - y4y1 * (b->x1 - b->x2))
                    + std::fabs(x4x1 * (b->y1 - b->y3) - y4y1 * (b->x1 - b->x3));
        } else {
            d = std::fabs(b->x1 - b->x2) + std::fabs(b->y1 - b->y2) + std::fabs(b->x1 - b->x3)
                    + std::fabs(b->y1 - b->y3);
            l = 1.;
        }
        if (d < threshold * l || levels[top] == 0) {
            out.emplace_back(b->x4, b->y4);
            --top;
        } else {
            // Halved; the first half on top, the second where the whole was.
            const Cubic c = *b;
            Cubic &first = stack[top + 1];
            Cubic &second = stack[top];
            const double cx = (c.x2 + c.x3) * .5, cy = (c.y2 + c.y3) * .5;
            first.x1 = c.x1;
            first.y1 = c.y1;
            first.x2 = (c.x1 + c.x2) * .5;
            first.y2 = (c.y1 + c.y2) * .5;
            second.x4 = c.x4;
            second.y4 = c.y4;
            second.x3 = (c.x3 + c.x4) * .5;
            second.y3 = (c.y3 + c.y4) * .5;
            first.x3 = (first.x2 + cx) * .5;
            first.y3 = (first.y2 + cy) * .5;
            second.x2 = (second.x3 + cx) * .5;
            second.y2 = (second.y3 + cy) * .5;
            first.x4 = second.x1 = (first.x3 + second.x2) * .5;
            first.y4 = second.y1 = (first.y3 + second.y2) * .5;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

bool s_engineFills = true;
thread_local int s_engineFillsTaken = 0;

} // namespace

void vln_setChartEngineFills(bool on)
{
    s_engineFills = on;
}

int vln_chartEngineFillsTaken()
{
    return s_engineFillsTaken;
}

namespace {
bool engineFill(QPainter *p, const QPainterPath &path, const QColor &color)
{
    if (!s_engineFills || !p->isActive() || !p->testRenderHint(QPainter::Antialiasing) || path.fillRule() != Qt::WindingFill
            || path.elementCount() < 3 || path.elementCount() > kMostPoints
            || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    const ChartDirectTarget target = ChartDirectTarget::ofDevice(p, true);
    if (!target.usable())
        return false;
    const QImage *image = ChartDirectTarget::plainImage(p);
    const double sx = t.m11(), sy = t.m22(), dx = t.dx(), dy = t.dy();
    double scale = 1;
    qt_scaleForTransform(t, &scale);
    const double threshold = scale == 0 ? 0.25 : 0.25 / scale;

    // The outline's subpaths on the device, curves cut as the painter cuts them, in its 64ths.
    static thread_local std::vector<QPointF> logical;
    static thread_local std::vector<int> fixed; // x, y pairs
    static thread_local std::vector<int> starts;
    fixed.clear();
    starts.clear();
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const int count = path.elementCount();
    for (int i = 0; i < count;) {
        const QPainterPath::Element &first = path.elementAt(i);
        logical.clear();
        logical.emplace_back(first.x, first.y);
        int j = i + 1;
        while (j < count && !path.elementAt(j).isMoveTo()) {
            const QPainterPath::Element &e = path.elementAt(j);
            if (e.isCurveTo()) {
                if (j + 2 >= count)
                    return false;
                cutCubic(logical, logical.back(), QPointF(e), QPointF(path.elementAt(j + 1)),
                        QPointF(path.elementAt(j + 2)), threshold);
                j += 3;
            } else {
                logical.emplace_back(e.x, e.y);
                ++j;
            }
        }
        i = j;
        if (fixed.size() / 2 + logical.size() > size_t(kMostPoints))
            return false;
        starts.push_back(int(fixed.size()));
        for (const QPointF &point : logical) {
            const double x = point.x() * sx + dx, y = point.y() * sy + dy;
            if (!(std::fabs(x) < 1e6) || !(std::fabs(y) < 1e6))
                return false;
            const int fx = sixtyFourths(x), fy = sixtyFourths(y);
            fixed.push_back(fx);
            fixed.push_back(fy);
            minX = std::min(minX, fx);
            maxX = std::max(maxX, fx);
            minY = std::min(minY, fy);
            maxY = std::max(maxY, fy);
        }
    }
    starts.push_back(int(fixed.size()));
    if (fixed.empty())
        return false;
    // The box of the device pixels the outline touches; it must lie inside the image, where the engine neither
    // clamps nor drops a cell of it.
    const QRect box(QPoint(minX >> 6, minY >> 6), QPoint(maxX >> 6, maxY >> 6));
    if (!image->rect().contains(box) || qint64(box.width()) * box.height() > kLargestBox)
        return false;
    ++s_engineFillsTaken;
    ChartHeldEngine fill;
    fill.bits = target.bits;
    fill.bytesPerLine = target.bytesPerLine;
    fill.box = box;
    fill.drawn = box & target.clip;
    fill.subpaths = int(starts.size()) - 1;
    fill.color = qPremultiply(color.rgba());
    if (fill.drawn.isEmpty())
        return true;
    if (ChartFillQueue *queue = ChartFillQueue::current()) {
        // Held as numbers: the points in 64ths, each subpath's start counted in the holder's points.
        std::vector<int> &heldFixed = queue->heldFixed();
        std::vector<int> &heldStarts = queue->heldStarts();
        const int base = int(heldFixed.size());
        fill.starts = int(heldStarts.size());
        heldFixed.insert(heldFixed.end(), fixed.begin(), fixed.end());
        for (const int start : starts)
            heldStarts.push_back(base + start);
        queue->addEngine(fill);
        return true;
    }
    vln_chartBlendHeldEngine(fill, fixed.data(), starts.data(), box.top(), box.bottom() + 1);
    return true;
}
} // namespace

void vln_chartBlendHeldEngine(const ChartHeldEngine &fill, const int *fixed, const int *held, int top, int bottom)
{
    // Only the band's rows: the cells are whole numbers from the box's top, which moves by whole rows, and an
    // edge's cells out of the box's rows are passed by.
    QRect box = fill.box;
    box.setTop(std::max(box.top(), top));
    box.setBottom(std::min(box.bottom(), bottom - 1));
    if (box.isEmpty())
        return;
    const QRect drawn = box & fill.drawn;
    if (drawn.isEmpty())
        return;
    const int *starts = held + fill.starts;

    Cells &cells = cellBuffers();
    cells.begin(box.width(), box.height());
    // Box cells, in the engine's 256ths.
    const int ox = box.x() << kPixelBits, oy = box.y() << kPixelBits;
    auto at = [&](int k, int axis) { return (fixed[size_t(k) + size_t(axis)] << 2) - (axis ? oy : ox); };
    for (int s = 0; s < fill.subpaths; ++s) {
        const int from = starts[s], to = starts[s + 1];
        if (to - from < 2)
            continue;
        for (int k = from + 2; k < to; k += 2)
            cells.reach(at(k - 2, 0), at(k - 2, 1), at(k, 0), at(k, 1));
        cells.reach(at(to - 2, 0), at(to - 2, 1), at(from, 0), at(from, 1));
    }
    cells.reset();
    for (int s = 0; s < fill.subpaths; ++s) {
        const int from = starts[s], to = starts[s + 1];
        if (to - from < 2)
            continue;
        cells.moveTo(at(from, 0), at(from, 1));
        for (int k = from + 2; k < to; k += 2)
            cells.lineTo(at(k, 0), at(k, 1));
        // Each subpath closed on its start.
        cells.lineTo(at(from, 0), at(from, 1));
    }
    cells.record();
    cells.curArea = cells.curCover = 0;

    const quint32 premultiplied = fill.color;
    for (int row = 0; row < cells.h; ++row) {
        // The row is swept over its reach: the cells no edge touched there hold nothing, and the cover of the
        // ones that did sums to nothing past the last. A row of no reach holds one cell, at column 0.
        const int l = cells.spans[size_t(row)].first, last = cells.spans[size_t(row)].last;
        if (last == 0)
            continue;
        Cells::Share *share = cells.row(row);
        const int y = box.y() + row;
        const bool rowDrawn = y >= drawn.top() && y <= drawn.bottom();
        uint *d = reinterpret_cast<uint *>(fill.bits + qsizetype(y) * fill.bytesPerLine);
        int sum = 0;
        // Blends pixels [from, to) of the box (cell columns less one) at one coverage.
        auto blend = [&](int from, int to, int coverage) {
            if (!rowDrawn || coverage == 0)
                return;
            from = std::max(from + box.x(), drawn.left());
            to = std::min(to + box.x(), drawn.right() + 1);
            if (from >= to)
                return;
            const quint32 s = vln_chartByteMul(premultiplied, uint(coverage));
            if (s >= 0xff000000u) {
                std::fill(d + from, d + to, s);
            } else if (s != 0) {
                const uint inverse = 255 - (s >> 24);
                for (int x = from; x < to; ++x)
                    d[x] = s + ChartDirectTarget::byteMul(d[x], inverse);
            }
        };
        auto coverageOf = [](int cellArea) {
            int coverage = cellArea >> (kPixelBits * 2 + 1 - 8);
            if (coverage < 0)
                coverage = -coverage;
            return coverage >= 256 ? 255 : coverage;
        };
        // One pixel of the box at a coverage, as blend does it: most cells an edge touched are alone.
        const int firstDrawn = rowDrawn ? drawn.left() - box.x() : 1;
        const int endDrawn = rowDrawn ? drawn.right() + 1 - box.x() : 0;
        uint *const boxRow = d + box.x();
        auto blendOne = [&](int x, int coverage) {
            if (coverage == 0 || x < firstDrawn || x >= endDrawn)
                return;
            const quint32 s = vln_chartByteMul(premultiplied, uint(coverage));
            if (s >= 0xff000000u)
                boxRow[x] = s;
            else if (s != 0)
                boxRow[x] = s + ChartDirectTarget::byteMul(boxRow[x], 255 - (s >> 24));
        };
        int c = l;
#if defined(__SSE2__)
        // A short row, as nearly every row of a thin outline is: every cell from the first to the last, four at a
        // time, each pixel taking the coverage the running sum gives it. A cell no edge touched gives the one
        // the cover left, as the runs below give it, and a pixel of none is left as it is.
        if (rowDrawn && last - l <= kShortRow && std::max(l, 1) - 1 >= firstDrawn && last - 1 < endDrawn) {
            if (c == 0) {
                sum += share[0].cover; // left of the box: its cover only
                share[0] = Cells::Share {0, 0};
                c = 1;
            }
            const __m128i zero = _mm_setzero_si128(), most = _mm_set1_epi16(255);
            const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(premultiplied)), zero);
            __m128i running = _mm_set1_epi32(sum);
            for (; c + 4 <= last + 1; c += 4) {
                float *four = reinterpret_cast<float *>(share + c);
                const __m128 low = _mm_loadu_ps(four), high = _mm_loadu_ps(four + 4);
                const __m128i areas = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
                __m128i covers = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
                _mm_storeu_ps(four, _mm_setzero_ps());
                _mm_storeu_ps(four + 4, _mm_setzero_ps());
                // The sum through each cell.
                covers = _mm_add_epi32(covers, _mm_slli_si128(covers, 4));
                covers = _mm_add_epi32(covers, _mm_slli_si128(covers, 8));
                covers = _mm_add_epi32(covers, running);
                running = _mm_shuffle_epi32(covers, _MM_SHUFFLE(3, 3, 3, 3));
                __m128i coverage = _mm_srai_epi32(
                        _mm_sub_epi32(_mm_slli_epi32(covers, kPixelBits + 1), areas), kPixelBits * 2 + 1 - 8);
                const __m128i negative = _mm_srai_epi32(coverage, 31);
                coverage = _mm_sub_epi32(_mm_xor_si128(coverage, negative), negative);
                coverage = _mm_min_epi16(_mm_packs_epi32(coverage, coverage), most);
                const __m128i pairs = _mm_unpacklo_epi16(coverage, coverage);
                const __m128i s4 = _mm_packus_epi16(vln_chartByteMulWide(colour, _mm_unpacklo_epi32(pairs, pairs)),
                        vln_chartByteMulWide(colour, _mm_unpackhi_epi32(pairs, pairs)));
                auto *at = reinterpret_cast<__m128i *>(boxRow + c - 1);
                _mm_storeu_si128(at, vln_chartSourceOverFour(s4, _mm_loadu_si128(at)));
            }
            sum = _mm_cvtsi128_si32(running);
            for (; c <= last; ++c) {
                const int a = share[c].area, cv = share[c].cover;
                share[c] = Cells::Share {0, 0};
                sum += cv;
                blendOne(c - 1, coverageOf(sum * (kOnePixel * 2) - a));
            }
            continue;
        }
#endif
        while (c <= last) {
            const int a = share[c].area, cv = share[c].cover;
            share[c] = Cells::Share {0, 0};
            if (c == 0) {
                sum += cv; // left of the box: its cover only
            } else {
                const int cellArea = sum * (kOnePixel * 2) + cv * (kOnePixel * 2) - a;
                sum += cv;
                blendOne(c - 1, coverageOf(cellArea));
            }
            // The cells no edge touched up to the next that one did: the coverage the cover leaves, or none.
            int e = c + 1;
            while (e + 4 <= last + 1) {
                quint64 w[4];
                std::memcpy(w, share + e, 32);
                if ((w[0] | w[1] | w[2] | w[3]) != 0)
                    break;
                e += 4;
            }
            while (e <= last && share[e].area == 0 && share[e].cover == 0)
                ++e;
            if (sum != 0 && e > c + 1)
                blend(std::max(c, 0), e - 1, coverageOf(sum * (kOnePixel * 2)));
            c = e;
        }
    }
}

bool vln_chartEngineFill(QPainter *p, const QPainterPath &path, const QColor &color)
{
    if (engineFill(p, path, color))
        return true;
    // The caller draws it another way: what is held comes first.
    if (ChartFillQueue *queue = ChartFillQueue::current())
        queue->flush();
    return false;
}

bool vln_chartEngineStroke(QPainter *p, const QPainterPath &path, const QPen &pen)
{
    // The engine strokes such a pen by filling the stroker's outline of the path, its curves followed a quarter
    // of a logical pixel close; a pen of a device pixel or less it draws another way. At a ratio of 1 the
    // suite's thin pens and the painter's are kept as they are.
    if (!p->isActive() || path.elementCount() < 2 || pen.style() != Qt::SolidLine || pen.isCosmetic()
            || pen.brush().style() != Qt::SolidPattern || !pen.brush().transform().isIdentity()
            || !(pen.widthF() > 0))
        return false;
    const QTransform t = p->deviceTransform();
    double scale = 1;
    qt_scaleForTransform(t, &scale);
    if (t.type() > QTransform::TxScale || !(scale > 1) || !(pen.widthF() * scale > 1))
        return false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (!(std::fabs(e.x) < 1e6) || !(std::fabs(e.y) < 1e6))
            return false;
    }
    QPainterPathStroker stroker(pen);
    stroker.setCurveThreshold(0.25);
    return vln_chartEngineFill(p, stroker.createStroke(path), pen.color());
}

VORLIN_END_NAMESPACE
