#include "ChartAliasedRects_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <utility>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
bool s_aliasedRectsEnabled = true;
// Beyond this the engine's fixed point runs out of bits in a piece's steps.
const int kLargestAliasedSide = 16384;

// The engine's thin aliased pen stepping along the outlines of one drawRects call: coordinates in 26.6 fixed point,
// truncated; each piece takes the pixels whose rows (or columns) its rounded ends span, less the pixel the piece
// before took and plus one where a corner would be left open; a piece that turns straight back on the one before
// reaches half a pixel further back. A piece that takes no pixel leaves the next to start where it started, but
// for an upright one. The direction the last piece went in carries over to the next outline whose closing piece
// takes no pixel.
class AliasedSteps
{
public:
    enum Direction { None = 0, LeftToRight = 1, RightToLeft = 2, Horizontal = 3, TopToBottom = 4, BottomToTop = 8,
        Vertical = 12 };

    // The outline of a rectangle of positive extent or none, in device pixels, clockwise from its top left corner.
    // `flat` where its last corner is its first before the device shift (no height at all).
    template<typename Plot>
    void outline(double left, double top, double right, double bottom, bool flat, Plot &&plot)
    {
        const double xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
        m_last = Pixel {INT_MIN, INT_MIN};
        // A closed path: the last pixel of its closing piece is known before the first piece. Where the last
        // corner is the first, the engine takes the path for one closed by that corner and the piece before it.
        const int from = flat ? 2 : 3;
        piece(xs[from], ys[from], xs[0], ys[0], false, plot);
        // A piece after the first that takes no pixel and is shorter than one leaves the next to start where it
        // started; the closing piece starts from the last corner all the same.
        double x = xs[0], y = ys[0];
        for (int i = 1; i < 4; ++i) {
            if (piece(x, y, xs[i], ys[i], true, plot) || i == 1) {
                x = xs[i];
                y = ys[i];
            }
        }
        piece(xs[3], ys[3], xs[0], ys[0], true, plot);
    }

    // Whether the closing piece of an outline, from `top` to `bottom` along one axis, takes a pixel: when it
    // does, the outline does not depend on the one before.
    static bool closingTakes(double top, double bottom)
    {
        const int a = int(top * 64.), b = int(bottom * 64.);
        return a != b && (qMin(a, b) + 32) >> 6 != (qMax(a, b) + 32) >> 6;
    }

private:
    struct Pixel
    {
        int x, y;
    };

    static int fixedDivide(int a, int b)
    {
        if (std::abs(a) > 0x7fff)
            return int(qint64(a) * (1 << 16) / b);
        return a * (1 << 16) / b;
    }

    // One piece; `draw` false only finds its last pixel. True where the next piece starts at this one's end.
    template<typename Plot>
    bool piece(double ax, double ay, double bx, double by, bool draw, Plot &plot)
    {
        int x1 = int(ax * 64.), y1 = int(ay * 64.), x2 = int(bx * 64.), y2 = int(by * 64.);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        Pixel last = m_last;
        bool took = false;
        if (dx < dy) {
            int direction = TopToBottom;
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
                direction = BottomToTop;
            }
            const int xinc = fixedDivide(x2 - x1, y2 - y1);
            int x = x1 * (1 << 10);
            if (draw && (m_direction ^ Vertical) == direction) {
                if (swapped) {
                    y2 += 32;
                } else {
                    y1 -= 32;
                    x -= xinc >> 1;
                }
            }
            int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
            const int round = xinc > 0 ? 32 : 0;
            if (y != ys) {
                x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
                Pixel first {x >> 16, y};
                last = Pixel {(x + (ys - y - 1) * xinc) >> 16, ys - 1};
                if (swapped)
                    std::swap(first, last);
                const bool axisAligned = std::abs(xinc) < (1 << 14);
                if (!draw) {
                    m_last = last;
                    m_direction = None;
                    m_axisAligned = axisAligned;
                    return true;
                }
                if (m_last.x > INT_MIN) {
                    if (first.x == m_last.x && first.y == m_last.y) {
                        if (swapped) {
                            --ys;
                        } else {
                            ++y;
                            x += xinc;
                        }
                    } else if (m_direction != direction
                            && ((axisAligned && m_axisAligned && m_last.x != first.x && m_last.y != first.y)
                                    || std::abs(m_last.x - first.x) > 1 || std::abs(m_last.y - first.y) > 1)) {
                        if (swapped) {
                            ++ys;
                        } else {
                            --y;
                            x -= xinc;
                        }
                    } else if (m_direction == direction && std::abs(m_last.x - first.x) <= 1
                            && std::abs(m_last.y - first.y) > 1) {
                        x += xinc >> 1;
                        last.x = swapped ? x >> 16 : (x + (ys - y - 1) * xinc) >> 16;
                    }
                }
                m_direction = direction;
                m_axisAligned = axisAligned;
                if (xinc == 0) {
                    plot.column(x >> 16, y, qMax(ys, y + 1));
                } else {
                    do {
                        plot.pixel(x >> 16, y);
                        x += xinc;
                    } while (++y < ys);
                }
                took = true;
            }
        } else {
            if (dx == 0)
                return true;
            int direction = LeftToRight;
            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
                direction = RightToLeft;
            }
            const int yinc = fixedDivide(y2 - y1, x2 - x1);
            int y = y1 * (1 << 10);
            if (draw && (m_direction ^ Horizontal) == direction) {
                if (swapped) {
                    x2 += 32;
                } else {
                    x1 -= 32;
                    y -= yinc >> 1;
                }
            }
            int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
            const int round = yinc > 0 ? 32 : 0;
            if (x != xs) {
                y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
                Pixel first {x, y >> 16};
                last = Pixel {xs - 1, (y + (xs - x - 1) * yinc) >> 16};
                if (swapped)
                    std::swap(first, last);
                const bool axisAligned = std::abs(yinc) < (1 << 14);
                if (!draw) {
                    m_last = last;
                    m_direction = None;
                    m_axisAligned = axisAligned;
                    return true;
                }
                if (m_last.x > INT_MIN) {
                    if (first.x == m_last.x && first.y == m_last.y) {
                        if (swapped) {
                            --xs;
                        } else {
                            ++x;
                            y += yinc;
                        }
                    } else if (m_direction != direction
                            && ((axisAligned && m_axisAligned && m_last.x != first.x && m_last.y != first.y)
                                    || std::abs(m_last.x - first.x) > 1 || std::abs(m_last.y - first.y) > 1)) {
                        if (swapped) {
                            ++xs;
                        } else {
                            --x;
                            y -= yinc;
                        }
                    } else if (m_direction == direction && std::abs(m_last.x - first.x) > 1
                            && std::abs(m_last.y - first.y) <= 1) {
                        y += yinc >> 1;
                        last.y = swapped ? y >> 16 : (y + (xs - x - 1) * yinc) >> 16;
                    }
                }
                m_direction = direction;
                m_axisAligned = axisAligned;
                if (yinc == 0) {
                    plot.row(y >> 16, x, qMax(xs, x + 1));
                } else {
                    do {
                        plot.pixel(x, y >> 16);
                        y += yinc;
                    } while (++x < xs);
                }
                took = true;
            }
        }
        if (!draw)
            return false;
        m_last = last;
        return took || std::fabs(bx - ax) + std::fabs(by - ay) >= 1.0;
    }

    Pixel m_last {INT_MIN, INT_MIN};
    int m_direction = None;
    bool m_axisAligned = false;
};
} // namespace

namespace {
// What the writers laid, column by column: the rows of each written in the current stamp.
struct OutlineWritten
{
    quint32 stamp;
    int begin, end;
};
std::vector<OutlineWritten> s_outlineColumns;
quint32 s_outlineStamp = 0;
// While a ChartOutlineMemory lives, calls onto the same image, clip and colour share one stamp.
struct OutlineMemo
{
    int depth = 0;
    bool held = false;
    uchar *bits = nullptr;
    qsizetype stride = 0;
    QRect clip;
    quint32 color = 0;
    quint32 stamp = 0;
} s_outlineMemo;

quint32 nextOutlineStamp()
{
    if (++s_outlineStamp == 0) {
        std::fill(s_outlineColumns.begin(), s_outlineColumns.end(), OutlineWritten {0, 0, 0});
        s_outlineStamp = 1;
        s_outlineMemo.held = false;
    }
    return s_outlineStamp;
}

// Writes the pen's pixels within the clip. All of one call are of one opaque colour: a column's rows written
// already in this call (or in an earlier one a ChartOutlineMemory holds) are not written again, as crowded bars
// stand in the same columns over and over.
class OutlineSink
{
public:
    OutlineSink(const ChartDirectTarget &target, quint32 color)
        : m_bits(target.bits), m_stride(target.bytesPerLine), m_clip(target.clip), m_color(color)
    {
        if (s_outlineColumns.size() < size_t(m_clip.right() + 1))
            s_outlineColumns.resize(size_t(m_clip.right() + 1), OutlineWritten {0, 0, 0});
        OutlineMemo &memo = s_outlineMemo;
        if (memo.depth > 0 && memo.held && memo.bits == m_bits && memo.stride == m_stride && memo.clip == m_clip
                && memo.color == color) {
            m_stamp = memo.stamp;
        } else {
            m_stamp = nextOutlineStamp();
            if (memo.depth > 0)
                memo = OutlineMemo {memo.depth, true, m_bits, m_stride, m_clip, color, m_stamp};
        }
        m_columns = s_outlineColumns.data();
    }

    void pixel(int x, int y)
    {
        if (m_clip.contains(x, y))
            line(y)[x] = m_color;
    }
    // Rows from y0 up to y1 of column x.
    void column(int x, int y0, int y1)
    {
        if (x < m_clip.left() || x > m_clip.right())
            return;
        y0 = qMax(y0, m_clip.top());
        y1 = qMin(y1, m_clip.bottom() + 1);
        if (y0 >= y1)
            return;
        Written &w = m_columns[x];
        if (w.stamp == m_stamp && y0 <= w.end && y1 >= w.begin) {
            // Overlapping what the column has in this call: only the rows beyond it.
            write(x, y0, w.begin);
            write(x, w.end, y1);
            w.begin = qMin(w.begin, y0);
            w.end = qMax(w.end, y1);
            return;
        }
        write(x, y0, y1);
        w = Written {m_stamp, y0, y1};
    }
    // Columns from x0 up to x1 of row y.
    void row(int y, int x0, int x1)
    {
        if (y < m_clip.top() || y > m_clip.bottom())
            return;
        x0 = qMax(x0, m_clip.left());
        x1 = qMin(x1, m_clip.right() + 1);
        quint32 *d = line(y);
        for (int x = x0; x < x1; ++x)
            d[x] = m_color;
    }

private:
    using Written = OutlineWritten;

    quint32 *line(int y) const { return reinterpret_cast<quint32 *>(m_bits + y * m_stride); }
    void write(int x, int y0, int y1)
    {
        for (int y = y0; y < y1; ++y)
            line(y)[x] = m_color;
    }

    uchar *m_bits;
    qsizetype m_stride;
    QRect m_clip;
    quint32 m_color;
    Written *m_columns = nullptr;
    quint32 m_stamp = 0;
};
} // namespace

namespace {
// A point in the engine's 64ths of a device pixel, as it rounds them.
inline int enginePlace(double v)
{
    return v >= 0 ? int(v * 64 + 0.5) : int(v * 64 - 0.5);
}

// The first pixel row (or column) whose centre lies past a place in 64ths.
inline int centreAfter(int v)
{
    return (v + 32) >> 6;
}

// The engine's aliased fill of one outline of straight edges by the winding rule: each edge that is not flat
// crosses the rows whose centres lie past its upper end and up to its lower one, at 16.16 fixed-point places
// half a pixel on, stepped by its truncated slope; between crossings of a nonzero sum the pixels from the one
// place's whole part up to the other's are filled. Rows are taken in bands that the same edges cross: where these
// all stand upright the band has one set of spans.
class OutlineWindingFill
{
public:
    void clear() { m_count = 0; }

    void edge(int ax, int ay, int bx, int by)
    {
        int winding = 1;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            winding = -1;
        }
        const int top = centreAfter(ay), end = centreAfter(by);
        if (top >= end || m_count == kMostEdges)
            return;
        qint64 x = 0, slope = 0;
        crossing(ax, ay, bx, by, top, &x, &slope);
        m_edges[m_count++] = Edge {top, end, winding, x, slope};
    }

    // Where an edge from its upper end down crosses its first row `top`, and its step a row.
    static void crossing(int ax, int ay, int bx, int by, int top, qint64 *x, qint64 *slope)
    {
        *x = (qint64(1) << 15) + (qint64(ax) << 10);
        *slope = 0;
        if (bx != ax) {
            *slope = qint64((bx - ax) / double(by - ay) * 65536.);
            *x += (*slope * ((qint64(top) << 16) + (1 << 15) - (qint64(ay) << 10))) >> 16;
        }
    }

    // The same fill of an outline that is one convex octagon: the pen's band round a rectangle no wider or no
    // higher than it, its corners at the places xs[0], xs[1], xs[4], xs[5] and ys[0], ys[1], ys[4], ys[5]. Its
    // edges meet at those rows, so each band between them has one edge on either side.
    template<typename Plot>
    static void octagon(const int xs[6], const int ys[6], Plot &plot)
    {
        // Between the bevels of a side, row by row; the two crossings in either order.
        auto bevels = [&](int lx0, int ly0, int lx1, int ly1, int rx0, int ry0, int rx1, int ry1) {
            const int top = centreAfter(ly0), end = centreAfter(ly1);
            if (top >= end)
                return;
            qint64 lx, ls, rx, rs;
            crossing(lx0, ly0, lx1, ly1, top, &lx, &ls);
            crossing(rx0, ry0, rx1, ry1, top, &rx, &rs);
            for (int y = top; y < end; ++y, lx += ls, rx += rs) {
                const int x0 = int(qMin(lx, rx) >> 16), x1 = int(qMax(lx, rx) >> 16);
                if (x1 > x0)
                    plot.row(y, x0, x1);
            }
        };
        bevels(xs[1], ys[0], xs[0], ys[1], xs[4], ys[0], xs[5], ys[1]);
        const int top = centreAfter(ys[1]), end = centreAfter(ys[4]);
        if (top < end) {
            const int x0 = int(((qint64(1) << 15) + (qint64(qMin(xs[0], xs[5])) << 10)) >> 16);
            const int x1 = int(((qint64(1) << 15) + (qint64(qMax(xs[0], xs[5])) << 10)) >> 16);
            if (end - top > 2) {
                for (int x = x0; x < x1; ++x)
                    plot.column(x, top, end);
            } else {
                for (int y = top; y < end; ++y)
                    plot.row(y, x0, x1);
            }
        }
        bevels(xs[0], ys[4], xs[1], ys[5], xs[5], ys[4], xs[4], ys[5]);
    }

    template<typename Plot>
    void fill(Plot &plot)
    {
        int breaks[kMostEdges * 2];
        int n = 0;
        for (int i = 0; i < m_count; ++i) {
            breaks[n++] = m_edges[i].top;
            breaks[n++] = m_edges[i].end;
        }
        std::sort(breaks, breaks + n);
        n = int(std::unique(breaks, breaks + n) - breaks);
        for (int b = 0; b + 1 < n; ++b) {
            const int y0 = breaks[b], y1 = breaks[b + 1];
            bool upright = true;
            int active = 0;
            for (int i = 0; i < m_count; ++i) {
                const Edge &e = m_edges[i];
                if (e.top <= y0 && e.end >= y1) {
                    m_active[active++] = i;
                    upright = upright && e.slope == 0;
                }
            }
            if (active < 2)
                continue;
            if (upright) {
                spans(active, y0, [&](int x0, int x1) {
                    if (y1 - y0 > 2) {
                        for (int x = x0; x < x1; ++x)
                            plot.column(x, y0, y1);
                    } else {
                        for (int y = y0; y < y1; ++y)
                            plot.row(y, x0, x1);
                    }
                });
            } else {
                for (int y = y0; y < y1; ++y)
                    spans(active, y, [&](int x0, int x1) { plot.row(y, x0, x1); });
            }
        }
    }

private:
    static const int kMostEdges = 16;
    struct Edge
    {
        int top, end, winding;
        qint64 x, slope;
    };
    struct Crossing
    {
        qint64 x;
        int winding;
    };

    template<typename Take>
    void spans(int active, int y, Take &&take)
    {
        Crossing crossings[kMostEdges];
        for (int k = 0; k < active; ++k) {
            const Edge &e = m_edges[m_active[k]];
            crossings[k] = Crossing {e.x + (y - e.top) * e.slope, e.winding};
        }
        std::sort(crossings, crossings + active, [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
        int sum = 0;
        qint64 from = 0;
        for (int k = 0; k < active; ++k) {
            const int next = sum + crossings[k].winding;
            if (sum == 0 && next != 0) {
                from = crossings[k].x;
            } else if (sum != 0 && next == 0) {
                const int x0 = int(from >> 16), x1 = int(crossings[k].x >> 16);
                if (x1 > x0)
                    take(x0, x1);
            }
            sum = next;
        }
    }

    Edge m_edges[kMostEdges];
    int m_active[kMostEdges];
    int m_count = 0;
};
} // namespace

ChartOutlineMemory::ChartOutlineMemory()
{
    if (s_outlineMemo.depth++ == 0)
        s_outlineMemo.held = false;
}

ChartOutlineMemory::~ChartOutlineMemory()
{
    if (--s_outlineMemo.depth == 0)
        s_outlineMemo.held = false;
}

void ChartOutlineMemory::forget(const QRectF &deviceRect)
{
    if (!s_outlineMemo.held)
        return;
    const QRectF r = deviceRect.normalized();
    if (!(r.left() < 1e9 && r.right() > -1e9 && r.top() < 1e9 && r.bottom() > -1e9)) {
        // Not finite, or all of the device: nothing written so far is known to stay.
        forgetAll();
        return;
    }
    // A pixel or more round it, past any rounding of the engine's.
    const int columns = int(s_outlineColumns.size());
    const int from = qMax(0, int(std::floor(qMax(r.left(), -2.0))) - 2);
    const int to = qMin(columns - 1, int(std::ceil(qMin(r.right(), double(columns) + 2))) + 2);
    const int top = int(std::floor(qMax(r.top(), -2.0))) - 2;
    const int bottom = int(std::ceil(qMin(r.bottom(), 1e8))) + 2;
    for (int x = from; x <= to; ++x) {
        OutlineWritten &w = s_outlineColumns[size_t(x)];
        if (w.stamp != s_outlineMemo.stamp || w.end <= top || w.begin > bottom)
            continue;
        // The part above or below what is painted over stays, whichever is longer.
        if (top - w.begin >= w.end - (bottom + 1))
            w.end = qMax(w.begin, top);
        else
            w.begin = qMin(w.end, bottom + 1);
        if (w.begin >= w.end)
            w.stamp = 0;
    }
}

void ChartOutlineMemory::forgetAll()
{
    s_outlineMemo.held = false;
}

bool vln_chartAliasedRectOutlinesEnabled()
{
    return s_aliasedRectsEnabled;
}

void vln_setChartAliasedRectOutlinesEnabled(bool on)
{
    s_aliasedRectsEnabled = on;
}

bool vln_chartAliasedRectOutlines(QPainter *painter, const QRectF *rects, int count)
{
    if (!s_aliasedRectsEnabled || !painter || !rects || count <= 0 || painter->testRenderHint(QPainter::Antialiasing)
            || painter->brush().style() != Qt::NoBrush)
        return false;
    const QPen pen = painter->pen();
    // The engine's one-pixel pen: any solid pen no wider than a pixel on an unscaled painter.
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || !(pen.widthF() <= 1)
            || pen.color().alpha() != 255)
        return false;
    QImage *image = ChartDirectTarget::plainImage(painter);
    const ChartDirectTarget target = ChartDirectTarget::of(painter);
    if (!image || !target.usable() || image->width() > kLargestAliasedSide || image->height() > kLargestAliasedSide)
        return false;
    const double sx = target.shift.x(), sy = target.shift.y();
    // Within the device, the engine cuts no piece short before stepping along it.
    const double right = image->width() - 1, bottom = image->height() - 1;
    // The corners as the engine places them: the far ones summed in logical pixels first.
    auto inside = [&](const QRectF &r) {
        const double x0 = r.x() + sx, y0 = r.y() + sy, x1 = (r.x() + r.width()) + sx, y1 = (r.y() + r.height()) + sy;
        // Either way round, and nothing that is not finite.
        return x0 >= 0 && x0 <= right && x1 >= 0 && x1 <= right && y0 >= 0 && y0 <= bottom && y1 >= 0
                && y1 <= bottom;
    };
    auto flat = [](const QRectF &r) { return r.y() + r.height() == r.y(); };
    auto taken = [&](const QRectF &r) {
        return inside(r) && r.width() >= 0 && r.height() >= 0;
    };
    auto independent = [&](const QRectF &r) {
        if (!inside(r))
            return false;
        // No height: the outline closes along its foot.
        if (flat(r))
            return AliasedSteps::closingTakes(r.x() + sx, (r.x() + r.width()) + sx);
        return AliasedSteps::closingTakes(r.y() + sy, (r.y() + r.height()) + sy);
    };
    int left = 0;
    for (int i = 0; i < count; ++i) {
        if (taken(rects[i]))
            continue;
        // One left to the painter is drawn in a call of its own: neither it nor the next may depend on the steps
        // before them.
        if (!independent(rects[i]) || (i + 1 < count && !independent(rects[i + 1])))
            return false;
        ++left;
    }
    OutlineSink plot(target, vln_chartEngineColor(pen.color()));
    AliasedSteps steps;
    std::vector<QRectF> others;
    others.reserve(size_t(left));
    for (int i = 0; i < count; ++i) {
        const QRectF &r = rects[i];
        if (!taken(r)) {
            others.push_back(r);
            continue;
        }
        steps.outline(r.x() + sx, r.y() + sy, (r.x() + r.width()) + sx, (r.y() + r.height()) + sy, flat(r), plot);
    }
    if (!others.empty())
        painter->drawRects(others.data(), int(others.size()));
    return true;
}

bool vln_chartAliasedWideRectOutlines(QPainter *painter, const QRectF *rects, int count)
{
    if (!s_aliasedRectsEnabled || !painter || !rects || count <= 0 || painter->testRenderHint(QPainter::Antialiasing)
            || painter->brush().style() != Qt::NoBrush)
        return false;
    const QPen pen = painter->pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255
            || pen.isCosmetic() || pen.joinStyle() != Qt::BevelJoin || pen.capStyle() != Qt::SquareCap)
        return false;
    const QTransform t = painter->deviceTransform();
    const double scale = t.m11();
    // A pen of a device pixel or less the engine steps along instead; very wide ones are rare enough to leave.
    if (t.type() > QTransform::TxScale || t.m22() != scale || !(scale > 0) || !(pen.widthF() * scale > 1)
            || !(pen.widthF() * scale <= 64))
        return false;
    QImage *image = ChartDirectTarget::plainImage(painter);
    const ChartDirectTarget target = ChartDirectTarget::ofDevice(painter);
    if (!image || !target.usable() || image->width() > kLargestAliasedSide || image->height() > kLargestAliasedSide)
        return false;
    const double half = pen.widthF() / 2, dx = t.dx(), dy = t.dy();
    // Within this the outline is followed: its pixels stay off the clip's edges, where the engine clamps, but for
    // the lower one, where it only stops (bars standing on the foot of the plot reach past it).
    const QRect inner = target.clip.adjusted(1, 1, -1, -1);
    // A side shorter than this the stroker may take for none.
    const double smallest = 1e-9;
    OutlineSink plot(target, vln_chartEngineColor(pen.color()));
    OutlineWindingFill fill;
    std::vector<QRectF> others;
    for (int i = 0; i < count; ++i) {
        const QRectF &r = rects[i];
        // The corners as the engine places them: the far ones summed in logical pixels first.
        const double x0 = r.x(), x1 = r.x() + r.width(), y0 = r.y(), y1 = r.y() + r.height();
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)
                || std::fabs(x0) > 1e9 || std::fabs(x1) > 1e9 || std::fabs(y0) > 1e9 || std::fabs(y1) > 1e9) {
            others.push_back(r);
            continue;
        }
        const double left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1),
                     bottom = std::max(y0, y1);
        const bool noWidth = left == right, noHeight = top == bottom;
        // A point: the stroker gives no outline.
        if (noWidth && noHeight)
            continue;
        if ((!noWidth && right - left < smallest) || (!noHeight && bottom - top < smallest)) {
            others.push_back(r);
            continue;
        }
        // The outline's places on the device: the sides and the pen's half on either side of each.
        auto atX = [&](double v) { return enginePlace(v * scale + dx); };
        auto atY = [&](double v) { return enginePlace(v * scale + dy); };
        const double outerX[2] = {(left - half) * scale + dx, (right + half) * scale + dx};
        const double outerY[2] = {(top - half) * scale + dy, (bottom + half) * scale + dy};
        if (!(std::fabs(outerX[0]) < 1e6) || !(std::fabs(outerX[1]) < 1e6) || !(std::fabs(outerY[0]) < 1e6)
                || !(std::fabs(outerY[1]) < 1e6)) {
            others.push_back(r);
            continue;
        }
        const QRect box(QPoint(centreAfter(enginePlace(outerX[0])), centreAfter(enginePlace(outerY[0]))),
                QPoint(centreAfter(enginePlace(outerX[1])) - 1, centreAfter(enginePlace(outerY[1])) - 1));
        // Wholly out of the clip: the engine fills nothing of it.
        if (!box.intersects(target.clip))
            continue;
        if (box.left() < inner.left() || box.right() > inner.right() || box.top() < inner.top()) {
            others.push_back(r);
            continue;
        }
        fill.clear();
        if (noWidth || noHeight) {
            // Both sides of a flat rectangle: the pen's band along it, ends cut square.
            const int l = noWidth ? atX(left - half) : atX(left), rr = noWidth ? atX(left + half) : atX(right);
            const int tt = noHeight ? atY(top - half) : atY(top), b = noHeight ? atY(top + half) : atY(bottom);
            fill.edge(rr, tt, rr, b);
            fill.edge(l, b, l, tt);
        } else {
            const int xs[6] = {atX(left - half), atX(left), atX(left + half), atX(right - half), atX(right),
                atX(right + half)};
            const int ys[6] = {atY(top - half), atY(top), atY(top + half), atY(bottom - half), atY(bottom),
                atY(bottom + half)};
            // No wider or no higher than the pen: the inner edges cross over, so the winding stays on all through
            // the band and the outline fills all of it.
            if (xs[2] >= xs[3] || ys[2] >= ys[3]) {
                OutlineWindingFill::octagon(xs, ys, plot);
                continue;
            }
            // Outside: the pen's band with its outer corners bevelled.
            const int outer[8][2] = {{xs[1], ys[0]}, {xs[4], ys[0]}, {xs[5], ys[1]}, {xs[5], ys[4]}, {xs[4], ys[5]},
                {xs[1], ys[5]}, {xs[0], ys[4]}, {xs[0], ys[1]}};
            // Inside, the other way round: each side's inner edge, turning through the corner point.
            const int hole[12][2] = {{xs[2], ys[1]}, {xs[2], ys[4]}, {xs[1], ys[4]}, {xs[1], ys[3]}, {xs[4], ys[3]},
                {xs[4], ys[4]}, {xs[3], ys[4]}, {xs[3], ys[1]}, {xs[4], ys[1]}, {xs[4], ys[2]}, {xs[1], ys[2]},
                {xs[1], ys[1]}};
            for (int k = 0; k < 8; ++k) {
                const int *a = outer[k], *b = outer[(k + 1) % 8];
                if (a[1] != b[1])
                    fill.edge(a[0], a[1], b[0], b[1]);
            }
            for (int k = 0; k < 12; ++k) {
                const int *a = hole[k], *b = hole[(k + 1) % 12];
                if (a[1] != b[1])
                    fill.edge(a[0], a[1], b[0], b[1]);
            }
        }
        fill.fill(plot);
    }
    if (!others.empty())
        painter->drawRects(others.data(), int(others.size()));
    return true;
}

namespace {
// The round join's quarter circles about a corner as the stroker places them: on the square of the pen's width
// round the corner, the quadrants numbered clockwise from the top one's end.
struct JoinSquare
{
    double x, y, w, w2, w2k, h, h2, h2k;

    JoinSquare(double cx, double cy, double half)
    {
        // The engine's constant for a quarter circle of cubics.
        const double kappa = 0.5522847498;
        x = cx - half;
        y = cy - half;
        w = h = half * 2;
        w2 = w / 2;
        h2 = h / 2;
        w2k = w2 * kappa;
        h2k = h2 * kappa;
    }

    // 0 from the top to the right, 1 on to the bottom, 2 on to the left, 3 on to the top.
    void quarter(QPainterPath &path, int which, const QPointF *end = nullptr) const
    {
        QPointF c1, c2, to;
        switch (which) {
        case 0:
            c1 = QPointF(x + w2 + w2k, y);
            c2 = QPointF(x + w, y + h2 - h2k);
            to = QPointF(x + w, y + h2);
            break;
        case 1:
            c1 = QPointF(x + w, y + h2 + h2k);
            c2 = QPointF(x + w2 + w2k, y + h);
            to = QPointF(x + w2, y + h);
            break;
        case 2:
            c1 = QPointF(x + w2 - w2k, y + h);
            c2 = QPointF(x, y + h2 + h2k);
            to = QPointF(x, y + h2);
            break;
        default:
            c1 = QPointF(x, y + h2 - h2k);
            c2 = QPointF(x + w2 - w2k, y);
            to = QPointF(x + w2, y);
            break;
        }
        path.cubicTo(c1, c2, end ? *end : to);
    }
};
} // namespace

bool vln_chartRoundFrame(QPainter *painter, const QRectF &rect, const QColor &color, double width)
{
    // The painter's own brush would fill the rectangle too.
    if (!s_aliasedRectsEnabled || !painter || !painter->isActive() || !painter->paintEngine()
            || painter->paintEngine()->type() != QPaintEngine::Raster || painter->brush().style() != Qt::NoBrush)
        return false;
    const QTransform t = painter->deviceTransform();
    double scale = 1;
    qt_scaleForTransform(t, &scale);
    // A pen of a device pixel or less the engine steps along instead of stroking it into an outline.
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(width * scale > 1) || !(width <= 64))
        return false;
    const double left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    if (!(rect.width() >= width) || !(rect.height() >= width) || !std::isfinite(left) || !std::isfinite(right)
            || !std::isfinite(top) || !std::isfinite(bottom))
        return false;
    const double e = width / 2;
    // Wholly off the image, a pixel to spare: the engine fills nothing of it (crowded bodies of many categories lie
    // mostly there).
    if (const QImage *image = ChartDirectTarget::plainImage(painter)) {
        const QRectF box = t.mapRect(QRectF(QPointF(left - e, top - e), QPointF(right + e, bottom + e)));
        if (box.right() < -1 || box.bottom() < -1 || box.left() > image->width() + 1
                || box.top() > image->height() + 1)
            return true;
    }
    if (!(std::fabs(left) < 1e6) || !(std::fabs(right) < 1e6) || !(std::fabs(top) < 1e6) || !(std::fabs(bottom) < 1e6))
        return false;
    static thread_local QPainterPath path;
    path.clear();
    path.setFillRule(Qt::WindingFill);
    path.moveTo(left, top - e);
    path.lineTo(right, top - e);
    // The first corner: the join closing the outline turns three quarters round it.
    const JoinSquare first(right, top, e);
    first.quarter(path, 0);
    first.quarter(path, 1);
    first.quarter(path, 2);
    path.lineTo(right + e, top);
    path.lineTo(right + e, bottom);
    // The others end where the next side starts.
    const QPointF afterBottomRight(right, bottom + e), afterBottomLeft(left - e, bottom), afterTopLeft(left, top - e);
    JoinSquare(right, bottom, e).quarter(path, 1, &afterBottomRight);
    path.lineTo(left, bottom + e);
    JoinSquare(left, bottom, e).quarter(path, 2, &afterBottomLeft);
    path.lineTo(left - e, top);
    JoinSquare(left, top, e).quarter(path, 3, &afterTopLeft);
    // Inside: each side's inner edge, turning through the corner point.
    path.moveTo(left + e, top);
    path.lineTo(left + e, bottom);
    path.lineTo(left, bottom);
    path.lineTo(left, bottom - e);
    path.lineTo(right, bottom - e);
    path.lineTo(right, bottom);
    path.lineTo(right - e, bottom);
    path.lineTo(right - e, top);
    path.lineTo(right, top);
    path.lineTo(right, top + e);
    path.lineTo(left, top + e);
    path.lineTo(left, top);
    path.lineTo(left + e, top);
    painter->fillPath(path, QBrush(color, Qt::SolidPattern));
    return true;
}

VORLIN_END_NAMESPACE
