#include "ChartThinStroke_p.h"
#include "ChartPixelMath_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartWideLine_p.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
int s_thinStrokePoints = 4096;

enum ThinCaps { CapBegin = 1, CapEnd = 2 };

inline int swapThinCaps(int caps)
{
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

// 16.16 fixed point quotient of two 26.6 numbers.
inline int thinFixedDiv(int x, int y)
{
    if (qAbs(x) > 0x7fff)
        return int(qint64(x) * (1 << 16) / y);
    return x * (1 << 16) / y;
}

// Blocks of 8 x 8 pixels count their pixels the stroke has not yet made its own colour on both images.
const int kSettleBlockShift = 3;

// Where a stroke's pixels go: straight into the painter's image, blended as the engine blends.
// A colour's blending factors for every coverage. A stroke of a few pixels, as a marker's outline is, would
// spend most of its time making them: the last few colours' are kept.
struct SinkTables
{
    uint color = 0;
    bool made = false;
    uint colors[256];
    uint keep[256]; // 255 minus the alpha of colors
#if defined(__SSE2__)
    alignas(16) quint16 pairKeep[256][8];
    quint32 pairColors[256][2];
#endif

    void make(uint c)
    {
        color = c;
        made = true;
        for (uint a = 0; a < 256; ++a) {
            colors[a] = vln_chartByteMul(c, a);
            keep[a] = qAlpha(~colors[a]);
        }
#if defined(__SSE2__)
        // A step covers its first pixel by 255 - a and its second by a: both pixels' factors and colours at once.
        for (uint a = 0; a < 256; ++a) {
            for (int lane = 0; lane < 4; ++lane) {
                pairKeep[a][lane] = quint16(keep[255 - a]);
                pairKeep[a][lane + 4] = quint16(keep[a]);
            }
            pairColors[a][0] = colors[255 - a];
            pairColors[a][1] = colors[a];
        }
#endif
    }
};

const SinkTables &sinkTables(uint color)
{
    // A few colours' are kept: thousands of labels take turns in the few colours of their frames and connectors.
    constexpr int Kept = 8;
    static thread_local SinkTables tables[Kept];
    static thread_local int next = 0;
    for (const SinkTables &t : tables) {
        if (t.made && t.color == color)
            return t;
    }
    SinkTables &t = tables[next];
    next = (next + 1) % Kept;
    t.make(color);
    return t;
}

class ImageSink
{
public:
    // `skip`: per block of pixels (kSettleBlockShift), 1 where the stroke leaves the block's pixels alone, for
    // they are written afterwards; null for none.
    ImageSink(const ChartDirectTarget &target, uint color, const uint8_t *skip = nullptr, int blocksPerRow = 0)
        : m_target(target), m_skip(skip), m_blocksPerRow(blocksPerRow), m_tables(sinkTables(color)),
          m_colors(m_tables.colors), m_keep(m_tables.keep)
#if defined(__SSE2__)
          , m_pairKeep(m_tables.pairKeep), m_pairColors(m_tables.pairColors)
#endif
    {
    }

    static constexpr bool kAhead = false;
    inline void ahead(int, int) { }

    const QRect &clip() const
    {
        return m_target.clip;
    }

    inline void pixel(int x, int y, uint coverage)
    {
        if (coverage == 0 || skipped(x, y))
            return;
        uint *d = reinterpret_cast<uint *>(m_target.bits + y * m_target.bytesPerLine) + x;
        const uint c = m_colors[coverage];
        *d = c + vln_chartByteMul(*d, qAlpha(~c));
    }

    // (x, y) covered by 255 - a and (x + 1, y) by a.
    inline void across(int x, int y, uint a)
    {
        if (m_skip && skipped(x, y) && skipped(x + 1, y))
            return;
        uint *d = reinterpret_cast<uint *>(m_target.bits + y * m_target.bytesPerLine) + x;
        pair(d, d + 1, a);
    }

    // (x, y) covered by 255 - a and (x, y + 1) by a.
    inline void down(int x, int y, uint a)
    {
        if (m_skip && skipped(x, y) && skipped(x, y + 1))
            return;
        uint *d = reinterpret_cast<uint *>(m_target.bits + y * m_target.bytesPerLine) + x;
        pair(d, reinterpret_cast<uint *>(reinterpret_cast<uchar *>(d) + m_target.bytesPerLine), a);
    }

    // Whether a step over (x0, y0) and (x1, y1) leaves both alone.
    inline bool leaves(int x0, int y0, int x1, int y1) const
    {
        return m_skip && skipped(x0, y0) && skipped(x1, y1);
    }

private:
    inline bool skipped(int x, int y) const
    {
        return m_skip
                && m_skip[size_t(y >> kSettleBlockShift) * size_t(m_blocksPerRow) + size_t(x >> kSettleBlockShift)];
    }

    // The two pixels of one step inside the clip, covered by 255 - a and a, blended at once. A coverage of 0
    // leaves a pixel as it is, as the engine's skipping it does: the colour is 0 and the pixel is kept whole.
    inline void pair(uint *d0, uint *d1, uint a)
    {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i pixels = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(*d0)), _mm_cvtsi32_si128(int(*d1)));
        const __m128i keep = _mm_load_si128(reinterpret_cast<const __m128i *>(m_pairKeep[a]));
        // Per channel v * keep / 255 rounded as the engine does: (t + (t >> 8) + 0x80) >> 8, with t < 2^16.
        __m128i t = _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keep);
        t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
        const __m128i colors = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(m_pairColors[a]));
        const __m128i blended = _mm_add_epi32(_mm_packus_epi16(t, zero), colors);
        *d0 = uint(_mm_cvtsi128_si32(blended));
        *d1 = uint(_mm_cvtsi128_si32(_mm_srli_si128(blended, 4)));
#else
        *d0 = m_colors[255 - a] + vln_chartByteMul(*d0, m_keep[255 - a]);
        *d1 = m_colors[a] + vln_chartByteMul(*d1, m_keep[a]);
#endif
    }

    const ChartDirectTarget &m_target;
    const uint8_t *m_skip;
    int m_blocksPerRow;
    // The colour's tables, as sinkTables() made them; no other sink is made while this one lays pixels.
    const SinkTables &m_tables;
    const uint *m_colors;
    const uint *m_keep;
#if defined(__SSE2__)
    const quint16 (*m_pairKeep)[8];
    const quint32 (*m_pairColors)[2];
#endif
};

// An image sink that also finds a piece's longest run of steps it leaves alone, the steps the stroker leaves out
// counted in: stroked again over the same blocks, the piece may leave that run out, with the same pixels.
class RunSink
{
public:
    explicit RunSink(ImageSink &sink) : m_sink(sink) { }

    static constexpr bool kAhead = false;
    inline void ahead(int, int) { }

    const QRect &clip() const { return m_sink.clip(); }

    void begin()
    {
        m_last = m_open = kNone;
        m_from = m_to = 0;
    }
    // The longest run since begin(), along the piece's longer axis: from *from to *to (none where they are equal).
    void end(int *from, int *to)
    {
        if (m_open != kNone)
            take(m_open, m_last + 1);
        *from = m_from;
        *to = m_to;
    }

    inline void pixel(int x, int y, uint coverage) { m_sink.pixel(x, y, coverage); }
    inline void across(int x, int y, uint a)
    {
        step(y, m_sink.leaves(x, y, x + 1, y));
        m_sink.across(x, y, a);
    }
    inline void down(int x, int y, uint a)
    {
        step(x, m_sink.leaves(x, y, x, y + 1));
        m_sink.down(x, y, a);
    }

private:
    static constexpr int kNone = INT_MIN;

    // A step at `at` along the longer axis, which only rises; `left` when its pixels are left alone.
    inline void step(int at, bool left)
    {
        if (m_last != kNone && at > m_last + 1 && m_open == kNone)
            m_open = m_last + 1; // steps the stroker left out
        if (left) {
            if (m_open == kNone)
                m_open = at;
        } else if (m_open != kNone) {
            take(m_open, at);
            m_open = kNone;
        }
        m_last = at;
    }
    void take(int from, int to)
    {
        if (to - from > m_to - m_from) {
            m_from = from;
            m_to = to;
        }
    }

    ImageSink &m_sink;
    int m_last = kNone;
    int m_open = kNone;
    int m_from = 0;
    int m_to = 0;
};

// Steps of a piece whose pixels a sink that asks for it (kAhead) is told of before they are wanted; a flat piece
// tells it once for each few columns, which share their lines of memory.
const int kAheadSteps = 8;
const int kAheadColumns = 4;

// Lays pieces out as the engine's thin antialiased pen does and hands each pixel with its coverage to the sink.
template<typename Sink>
class ThinStroker
{
public:
    explicit ThinStroker(Sink &sink) : m_sink(sink) { }

    // One piece in device pixels, its ends inside the device. The steps along its longer axis from skipFrom to
    // skipTo (device rows when steep, columns when flat) are left out, their pixels being decided already.
    void line(double rx1, double ry1, double rx2, double ry2, int caps, int skipFrom = 0, int skipTo = 0)
    {
        // Most pieces lie well inside the clip: those go without a test per pixel.
        const QRect &clip = m_sink.clip();
        if (qMin(rx1, rx2) - 2 >= clip.left() && qMax(rx1, rx2) + 2 <= clip.right() && qMin(ry1, ry2) - 2 >= clip.top()
                && qMax(ry1, ry2) + 2 <= clip.bottom())
            lineOf<false>(rx1, ry1, rx2, ry2, caps, skipFrom, skipTo);
        else
            lineOf<true>(rx1, ry1, rx2, ry2, caps);
    }

private:
    template<bool Clipped>
    void lineOf(double rx1, double ry1, double rx2, double ry2, int caps, int skipFrom = 0, int skipTo = 0)
    {
        int x1 = int(rx1 * 64.), y1 = int(ry1 * 64.), x2 = int(rx2 * 64.), y2 = int(ry2 * 64.);
        const int dx = x2 - x1, dy = y2 - y1;
        if (qAbs(dx) < qAbs(dy)) {
            // Steep: a pair of pixels side by side per row.
            const int xinc = thinFixedDiv(dx, dy);
            if (y1 > y2) {
                std::swap(y1, y2);
                std::swap(x1, x2);
                caps = swapThinCaps(caps);
            }
            int x = (x1 - 32) * (1 << 10);
            x -= (((y1 & 63) - 32) * xinc) >> 6;
            adjustForCaps(caps, y1, y2, x, xinc);
            int y = y1 >> 6;
            const int ys = y2 >> 6;
            int alphaStart, alphaEnd;
            if (y == ys) {
                alphaStart = y2 - y1;
                alphaEnd = 0;
            } else {
                alphaStart = 64 - (y1 & 63);
                alphaEnd = y2 & 63;
            }
            const QRect &clip = m_sink.clip();
            if (Clipped && (ys < clip.top() || y > clip.bottom()))
                return; // every row outside the clip
            uint a = quint8(x >> 8);
            pixel<Clipped>(x >> 16, y, (255 - a) * alphaStart >> 6);
            pixel<Clipped>((x >> 16) + 1, y, a * alphaStart >> 6);
            x += xinc;
            ++y;
            // Rows above and below the clip are stepped over as whole numbers of increments, the same as one
            // by one.
            int last = ys;
            if (Clipped) {
                const int to = qMin(clip.top(), ys);
                if (y < to) {
                    x += (to - y) * xinc;
                    y = to;
                }
                last = qMin(ys, clip.bottom() + 1);
            }
            if (!Clipped && Sink::kAhead) {
                // The piece's first rows at once, before their pixels are wanted.
                for (int k = 0; k < kAheadSteps && y + k < ys; ++k)
                    m_sink.ahead((x + k * xinc) >> 16, y + k);
            }
            if (!Clipped) {
                // The same steps as one by one: the place along the row is a whole number of increments on.
                const int from = qMax(y, skipFrom), to = qMin(ys, skipTo);
                if (to > from) {
                    for (; y < from; ++y) {
                        m_sink.across(x >> 16, y, quint8(x >> 8));
                        x += xinc;
                    }
                    x += (to - y) * xinc;
                    y = to;
                }
                for (; y < ys; ++y) {
                    if (Sink::kAhead && y + kAheadSteps < ys)
                        m_sink.ahead((x + kAheadSteps * xinc) >> 16, y + kAheadSteps);
                    m_sink.across(x >> 16, y, quint8(x >> 8));
                    x += xinc;
                }
            }
            for (; y < last; ++y) {
                a = quint8(x >> 8);
                pixel<Clipped>(x >> 16, y, 255 - a);
                pixel<Clipped>((x >> 16) + 1, y, a);
                x += xinc;
            }
            if (y < ys)
                return; // the rest lies below the clip
            if (alphaEnd) {
                a = quint8(x >> 8);
                pixel<Clipped>(x >> 16, y, (255 - a) * alphaEnd >> 6);
                pixel<Clipped>((x >> 16) + 1, y, a * alphaEnd >> 6);
            }
            return;
        }
        // Flat: a pair of pixels one above the other per column.
        if (!dx)
            return;
        const int yinc = thinFixedDiv(dy, dx);
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            caps = swapThinCaps(caps);
        }
        int y = (y1 - 32) * (1 << 10);
        y -= (((x1 & 63) - 32) * yinc) >> 6;
        adjustForCaps(caps, x1, x2, y, yinc);
        int x = x1 >> 6;
        const int xs = x2 >> 6;
        int alphaStart, alphaEnd;
        if (x == xs) {
            alphaStart = x2 - x1;
            alphaEnd = 0;
        } else {
            alphaStart = 64 - (x1 & 63);
            alphaEnd = x2 & 63;
        }
        const QRect &clip = m_sink.clip();
        if (Clipped && (xs < clip.left() || x > clip.right()))
            return; // every column outside the clip
        uint a = quint8(y >> 8);
        pixel<Clipped>(x, y >> 16, (255 - a) * alphaStart >> 6);
        pixel<Clipped>(x, (y >> 16) + 1, a * alphaStart >> 6);
        y += yinc;
        ++x;
        int last = xs;
        if (Clipped) {
            // Columns whose two pixels both lie above or below the clip, or left of it, are stepped over as whole
            // numbers of increments, a step to spare; those right of it are not walked.
            int skip = qMax(0, clip.left() - x);
            const qint64 top = qint64(clip.top() - 1) * 65536, below = qint64(clip.bottom() + 1) * 65536;
            if (yinc > 0 && y < top)
                skip = qMax<qint64>(skip, (top - y) / yinc - 1);
            else if (yinc < 0 && y >= below)
                skip = qMax<qint64>(skip, (y - below) / -qint64(yinc) - 1);
            skip = qMin(skip, xs - x);
            if (skip > 0) {
                y += skip * yinc;
                x += skip;
            }
            last = qMin(xs, clip.right() + 1);
        }
        if (!Clipped && Sink::kAhead) {
            for (int k = 0; k < kAheadSteps && x + k < xs; k += kAheadColumns) {
                m_sink.ahead(x + k, (y + k * yinc) >> 16);
                m_sink.ahead(x + k, ((y + k * yinc) >> 16) + 1);
            }
        }
        if (!Clipped) {
            const int from = qMax(x, skipFrom), to = qMin(xs, skipTo);
            if (to > from) {
                for (; x < from; ++x) {
                    m_sink.down(x, y >> 16, quint8(y >> 8));
                    y += yinc;
                }
                y += (to - x) * yinc;
                x = to;
            }
            for (; x < xs; ++x) {
                if (Sink::kAhead && x + kAheadSteps < xs && (x & (kAheadColumns - 1)) == 0) {
                    m_sink.ahead(x + kAheadSteps, (y + kAheadSteps * yinc) >> 16);
                    m_sink.ahead(x + kAheadSteps, ((y + kAheadSteps * yinc) >> 16) + 1);
                }
                m_sink.down(x, y >> 16, quint8(y >> 8));
                y += yinc;
            }
        }
        for (; x < last; ++x) {
            if (Clipped && ((yinc > 0 && (y >> 16) > clip.bottom()) || (yinc < 0 && (y >> 16) + 1 < clip.top())))
                return; // past the clip for good
            a = quint8(y >> 8);
            pixel<Clipped>(x, y >> 16, 255 - a);
            pixel<Clipped>(x, (y >> 16) + 1, a);
            y += yinc;
        }
        if (x < xs)
            return; // the rest lies right of the clip
        if (alphaEnd) {
            a = quint8(y >> 8);
            pixel<Clipped>(x, y >> 16, (255 - a) * alphaEnd >> 6);
            pixel<Clipped>(x, (y >> 16) + 1, a * alphaEnd >> 6);
        }
    }

    static void adjustForCaps(int caps, int &from, int &to, int &across, int step)
    {
        // A square cap reaches half a pixel past the end.
        if (caps & CapBegin) {
            from -= 32;
            across -= step >> 1;
        }
        if (caps & CapEnd)
            to += 32;
    }

    template<bool Clipped>
    inline void pixel(int x, int y, uint coverage)
    {
        if (Clipped) {
            const QRect &clip = m_sink.clip();
            if (x < clip.left() || x > clip.right() || y < clip.top() || y > clip.bottom())
                return;
        }
        m_sink.pixel(x, y, coverage);
    }

    Sink &m_sink;
};
} // namespace

int vln_chartThinStrokePoints()
{
    return s_thinStrokePoints;
}

void vln_setChartThinStrokePoints(int points)
{
    s_thinStrokePoints = qMax(0, points);
}

namespace {
// Whether every point, moved by the target's shift, lies on the device.
template<typename Points>
bool onDevice(QPainter *p, const ChartDirectTarget &target, const Points &points, int count)
{
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const double right = device->width() - 1, bottom = device->height() - 1;
    const double sx = target.shift.x(), sy = target.shift.y();
    for (int i = 0; i < count; ++i) {
        const double x = points[i].x() + sx, y = points[i].y() + sy;
        if (!(x >= 0 && x <= right && y >= 0 && y <= bottom))
            return false;
    }
    return true;
}

// The checks vln_chartThinPolyline makes of its pen, points and painter; the target when they pass. The points
// are left to the caller when `points` is null; polylines of fewer than `least` points are declined.
bool thinTarget(QPainter *p, const QPen &pen, const QPointF *points, int count, ChartDirectTarget *target,
        int least = s_thinStrokePoints)
{
    if (count < 2 || count < least || !p || !p->isActive() || !p->testRenderHint(QPainter::Antialiasing))
        return false;
    // A pen one pixel wide, or a cosmetic one no wider: the engine's thin pen draws those, whatever the width.
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern
            || !(pen.widthF() == 1 || (pen.isCosmetic() && pen.widthF() <= 1)))
        return false;
    *target = ChartDirectTarget::of(p);
    if (!target->usable())
        return false;
    // The engine cuts pieces that leave the device in its own way: such a polyline is left to it.
    return !points || onDevice(p, *target, points, count);
}

// The caps of piece i (1..count-1) of a polyline stroked with `pen`.
template<typename Points>
inline int capsOf(const QPen &pen, const Points &points, int count, int i)
{
    // A closed polyline has no ends to cap; an open one is capped at both when the pen's cap reaches out.
    const bool capped = points[0] != points[count - 1] && pen.capStyle() != Qt::FlatCap;
    int caps = 0;
    if (capped && i == 1)
        caps |= CapBegin;
    if (capped && i == count - 1)
        caps |= CapEnd;
    return caps;
}

// Pieces looked at between two measures of the disc around the hub the stroke has closed.
const int kMeasureEvery = 4096;
// How far past a piece its pixels reach: a pair of pixels beside its path, half a pixel of cap, and a rounding.
const double kPieceReach = 4;

// The radius around (hx, hy) (device pixels) within which every block of 8 x 8 pixels is closed (as `closed`
// says of a block row and column); 0 where the hub's own block is not, or lies outside.
template<typename Closed>
double closedRadius(int blocksPerRow, int blockRows, double hx, double hy, Closed closed)
{
    const int size = 1 << kSettleBlockShift;
    if (!(hx >= 0 && hy >= 0 && hx < blocksPerRow * size && hy < blockRows * size))
        return 0;
    const int hubColumn = int(hx) >> kSettleBlockShift, hubRow = int(hy) >> kSettleBlockShift;
    double best = qMin(qMin(hx, blocksPerRow * size - hx), qMin(hy, blockRows * size - hy));
    auto nearestInRow = [&](int by, double dy) {
        int right = hubColumn;
        while (right < blocksPerRow && closed(by, right))
            ++right;
        int left = hubColumn;
        while (left >= 0 && closed(by, left))
            --left;
        const double dx = qMin(qMax(0.0, right * size - hx), qMax(0.0, hx - (left + 1) * size));
        best = qMin(best, std::sqrt(dx * dx + dy * dy));
    };
    for (int by = hubRow; by < blockRows; ++by) {
        const double dy = qMax(0.0, by * size - hy);
        if (dy >= best)
            break;
        nearestInRow(by, dy);
    }
    for (int by = hubRow - 1; by >= 0; --by) {
        const double dy = qMax(0.0, hy - (by + 1) * size);
        if (dy >= best)
            break;
        nearestInRow(by, dy);
    }
    return best;
}

// The part of the piece from (x1, y1) to (x2, y2) inside the disc of `radius` around (hx, hy), from t0 to t1 of
// the piece (0 to 1); false where none.
inline bool partInDisc(double x1, double y1, double x2, double y2, double hx, double hy, double radius, double *t0,
        double *t1)
{
    const double dx = x2 - x1, dy = y2 - y1, px = x1 - hx, py = y1 - hy;
    const double a = dx * dx + dy * dy, b = px * dx + py * dy, c = px * px + py * py - radius * radius;
    const double d = b * b - a * c;
    if (!(a > 0) || !(d > 0))
        return false;
    const double root = std::sqrt(d);
    *t0 = qMax(0.0, (-b - root) / a);
    *t1 = qMin(1.0, (-b + root) / a);
    return *t1 > *t0;
}

// The steps along the piece's longer axis (rows when steep, columns when flat) whose pixels lie inside the
// disc its part from t0 to t1 is in, a step to spare at each end: from *from to *to.
inline void stepsInDisc(double x1, double y1, double x2, double y2, double t0, double t1, int *from, int *to)
{
    const bool steep = std::fabs(x2 - x1) < std::fabs(y2 - y1);
    const double a = steep ? y1 : x1, b = steep ? y2 : x2;
    const double u = a + (b - a) * t0, v = a + (b - a) * t1;
    *from = int(std::ceil(qMin(u, v))) + 1;
    *to = int(std::floor(qMax(u, v))) - 1;
}

// Whether every block of pixels (kSettleBlockShift) the piece from (x1, y1) to (x2, y2) may touch, within its
// bounds from (left, top) to (right, bottom), is closed, as `closed` says of a block row and column. Taken by rows
// of blocks: in each, the pixels lie within two of the piece where its height is within two of the rows.
template<typename Closed>
bool sweptBlocks(double x1, double y1, double x2, double y2, int left, int top, int right, int bottom, Closed closed)
{
    const double low = qMin(y1, y2), high = qMax(y1, y2);
    const double slope = high - low > 1e-9 ? (x2 - x1) / (y2 - y1) : 0;
    const int blockSize = 1 << kSettleBlockShift;
    for (int by = top >> kSettleBlockShift; by <= bottom >> kSettleBlockShift; ++by) {
        int first = left, last = right;
        if (slope != 0 || high - low > 1e-9) {
            const int r0 = qMax(top, by * blockSize), r1 = qMin(bottom, by * blockSize + blockSize - 1);
            const double ya = qBound(low, double(r0 - 2), high), yb = qBound(low, double(r1 + 2), high);
            const double xa = x1 + (ya - y1) * slope, xb = x1 + (yb - y1) * slope;
            first = qMax(left, int(qMax(0.0, qMin(xa, xb))) - 2);
            last = qMin(right, int(qMax(0.0, qMax(xa, xb))) + 2);
        }
        for (int bx = first >> kSettleBlockShift; bx <= last >> kSettleBlockShift; ++bx) {
            if (!closed(by, bx))
                return false;
        }
    }
    return true;
}

// Blocks of pixels (kSettleBlockShift) a bit each, a row of blocks in whole words: set for those closed.
inline int bitWordsPerRow(int blocksPerRow)
{
    return (blocksPerRow + 63) >> 6;
}

// Whether every block from column bx0 to bx1 of rows by0 to by1 has its bit set.
inline bool bitsAllSet(const quint64 *bits, int wordsPerRow, int bx0, int bx1, int by0, int by1)
{
    const int w0 = bx0 >> 6, w1 = bx1 >> 6;
    const quint64 first = ~quint64(0) << (bx0 & 63), last = ~quint64(0) >> (63 - (bx1 & 63));
    for (int by = by0; by <= by1; ++by) {
        const quint64 *row = bits + size_t(by) * size_t(wordsPerRow);
        if (w0 == w1) {
            if ((row[w0] & (first & last)) != (first & last))
                return false;
            continue;
        }
        if ((row[w0] & first) != first || (row[w1] & last) != last)
            return false;
        for (int w = w0 + 1; w < w1; ++w) {
            if (row[w] != ~quint64(0))
                return false;
        }
    }
    return true;
}

// A piece's bounds (in blocks) up to this many blocks across and down are looked at whole first: the bits of its
// blocks are read at once, without following the piece.
const int kBoundBlocks = 4;

// A piece's run left out by the strokes, not yet found: the next stroke finds it. No run found is this.
const quint32 kFindRun = ~quint32(0);

// How many times over a border must cross its clip, in steps per pixel, for settling to pay.
double s_settleCrossings = 4;

// The buffers of the last settling on this thread, kept so that a repaint neither allocates nor faults in pages.
// Blocks of settled pixels across a length of pixels, the last one part filled.
constexpr int settleBlocks(int pixels)
{
    return (pixels + (1 << kSettleBlockShift) - 1) >> kSettleBlockShift;
}

struct SettleBuffers
{
    // Per pixel of `box`, row by row: the image from 0 in the low half, from 255 in the high half. Pixels outside
    // it are never stroked: they stay as they start, apart on the two images.
    std::vector<quint64> pixels;
    QRect box;
    std::vector<uint8_t> open;
    std::vector<quint64> closed; // the blocks whose open count is 0, as bits (bitWordsPerRow)
    quint64 laid = 0; // how many times the images were laid out anew
    // A laying again of a few moved pieces: the blocks it lays, and the counts of the others as they stood.
    std::vector<uint8_t> moved;
    std::vector<uint8_t> openKept;
    std::vector<quint64> closedKept;
    std::vector<quint32> leftOutKept;
};

// Blocks farther than this from the nearest marked one are told apart no further.
constexpr int kFarBlocks = 15;

// For every block of `marked` (a byte each, nonzero where marked), the blocks to the nearest marked one along the
// larger of the two axes, kFarBlocks at most.
void blockDistances(const uint8_t *marked, int perRow, int rows, std::vector<uint8_t> *distances)
{
    std::vector<uint8_t> along(size_t(perRow) * size_t(rows));
    for (int y = 0; y < rows; ++y) {
        const uint8_t *row = marked + size_t(y) * size_t(perRow);
        uint8_t *to = along.data() + size_t(y) * size_t(perRow);
        int d = kFarBlocks;
        for (int x = 0; x < perRow; ++x) {
            d = row[x] ? 0 : qMin(kFarBlocks, d + 1);
            to[x] = uint8_t(d);
        }
        d = kFarBlocks;
        for (int x = perRow - 1; x >= 0; --x) {
            d = row[x] ? 0 : qMin(kFarBlocks, d + 1);
            to[x] = uint8_t(qMin<int>(to[x], d));
        }
    }
    distances->assign(size_t(perRow) * size_t(rows), uint8_t(kFarBlocks));
    for (int y = 0; y < rows; ++y) {
        uint8_t *to = distances->data() + size_t(y) * size_t(perRow);
        for (int dy = -kFarBlocks + 1; dy < kFarBlocks; ++dy) {
            if (y + dy < 0 || y + dy >= rows)
                continue;
            const uint8_t *from = along.data() + size_t(y + dy) * size_t(perRow);
            const uint8_t least = uint8_t(qAbs(dy));
            for (int x = 0; x < perRow; ++x)
                to[x] = qMin(to[x], qMax(least, from[x]));
        }
    }
}

// Whether a piece from (x1, y1) to (x2, y2) (device pixels, on the device) may reach a marked block, as
// blockDistances() found them: its pixels lie within its length and a few of its first end.
inline bool mayReachMarked(const uint8_t *distances, int perRow, double x1, double y1, double x2, double y2)
{
    const double reach = qMax(std::fabs(x2 - x1), std::fabs(y2 - y1)) + 3;
    const int d = distances[size_t(int(y1) >> kSettleBlockShift) * size_t(perRow) + size_t(int(x1) >> kSettleBlockShift)];
    return d <= int(reach) / (1 << kSettleBlockShift) + 1;
}

SettleBuffers &settleBuffers()
{
    static thread_local SettleBuffers b;
    return b;
}

// The pixels within the clip that pieces between points within these bounds (device pixels, inside the device)
// may reach: within two of their ends' bounds, and one to spare.
QRect reachOf(double minX, double minY, double maxX, double maxY, const QRect &clip)
{
    return QRect(QPoint(int(minX) - 3, int(minY) - 3), QPoint(int(maxX) + 3, int(maxY) + 3)) & clip;
}

// The images held over `box` too, as they stand.
void reachToo(SettleBuffers &b, const QRect &box)
{
    const QRect old = b.box, grown = old | box;
    if (grown == old)
        return;
    std::vector<quint64> pixels(size_t(grown.width()) * size_t(grown.height()), quint64(~0u) << 32);
    for (int y = old.top(); y <= old.bottom(); ++y)
        std::copy_n(b.pixels.begin() + qsizetype(y - old.top()) * old.width(), old.width(),
                pixels.begin() + qsizetype(y - grown.top()) * grown.width() + (old.left() - grown.left()));
    b.pixels.swap(pixels);
    b.box = grown;
}

// Lays a stroke on two images at once, one with every channel 0, one with every channel 255. The blend is the
// same rising function of each channel for any pixel below, so whatever the real pixel, it ends between the two;
// where they end equal, the stroke alone decides the pixel. A pixel in the pen's own opaque colour keeps it under
// any coverage (checked for the colour): once both images have it, no later piece changes that pixel.
class SettleSink
{
public:
    SettleSink(const QRect &clip, int width, uint color, SettleBuffers &b)
        : m_clip(clip), m_color(color), m_both(quint64(color) | (quint64(color) << 32)),
          m_pixels(b.pixels.data()), m_left(b.box.left()), m_top(b.box.top()), m_stride(b.box.width()),
          m_open(b.open.data()), m_closed(b.closed.data()),
          m_blocksPerRow(settleBlocks(width)),
          m_wordsPerRow(bitWordsPerRow(m_blocksPerRow))
    {
        for (uint a = 0; a < 256; ++a) {
            m_colors[a] = vln_chartByteMul(color, a);
            m_keep[a] = qAlpha(~m_colors[a]);
            m_colorPairs[a] = quint64(m_colors[a]) | (quint64(m_colors[a]) << 32);
        }
    }

    // Whether the colour is left as it is by its own blend at every coverage.
    bool colorKept() const
    {
        for (uint a = 0; a < 256; ++a) {
            if (m_colors[a] + vln_chartByteMul(m_color, m_keep[a]) != m_color)
                return false;
        }
        return qAlpha(m_color) == 255;
    }

    const QRect &clip() const { return m_clip; }

    // The pair of images' pixel (x, y) will be wanted soon, unless its block is closed: the pieces out of order
    // reach a new line of memory at nearly every step, far apart.
    static constexpr bool kAhead = true;
    inline void ahead(int x, int y) const
    {
        if (m_open[size_t(y >> kSettleBlockShift) * size_t(m_blocksPerRow) + size_t(x >> kSettleBlockShift)])
            __builtin_prefetch(at(x, y), 1);
    }

    inline void pixel(int x, int y, uint coverage)
    {
        if (coverage != 0)
            blend(x, y, coverage);
    }
    inline void across(int x, int y, uint a)
    {
        blend(x, y, 255 - a);
        blend(x + 1, y, a);
    }
    inline void down(int x, int y, uint a)
    {
        blend(x, y, 255 - a);
        blend(x, y + 1, a);
    }

    // Whether every pixel the piece from (x1, y1) to (x2, y2) may touch, within its bounds from (left, top) to
    // (right, bottom), has the colour on both images.
    bool sweptSettled(double x1, double y1, double x2, double y2, int left, int top, int right, int bottom) const
    {
        const int bx0 = left >> kSettleBlockShift, bx1 = right >> kSettleBlockShift;
        const int by0 = top >> kSettleBlockShift, by1 = bottom >> kSettleBlockShift;
        if (bx1 - bx0 < kBoundBlocks && by1 - by0 < kBoundBlocks) {
            if (bitsAllSet(m_closed, m_wordsPerRow, bx0, bx1, by0, by1))
                return true;
        }
        const uint8_t *open = m_open;
        const size_t perRow = size_t(m_blocksPerRow);
        return sweptBlocks(x1, y1, x2, y2, left, top, right, bottom,
                [open, perRow](int by, int bx) { return open[size_t(by) * perRow + size_t(bx)] == 0; });
    }

private:
    inline void blend(int x, int y, uint coverage)
    {
        // A closed block is all in the colour: its pixels are not looked at.
        uint8_t &open
                = m_open[size_t(y >> kSettleBlockShift) * size_t(m_blocksPerRow) + size_t(x >> kSettleBlockShift)];
        if (!open)
            return;
        quint64 *d = at(x, y);
        quint64 both = *d;
        if (both == m_both)
            return;
#if defined(__SSE2__)
        // Both images' pixels at once, each channel rounded as the engine rounds.
        const __m128i zero = _mm_setzero_si128();
        __m128i t = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(d)), zero),
                _mm_set1_epi16(short(m_keep[coverage])));
        t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
        const __m128i blended = _mm_add_epi32(
                _mm_packus_epi16(t, zero), _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&m_colorPairs[coverage])));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(d), blended);
        both = *d;
#else
        const uint c = m_colors[coverage], keep = m_keep[coverage];
        both = quint64(c + vln_chartByteMul(uint(both), keep)) | (quint64(c + vln_chartByteMul(uint(both >> 32), keep)) << 32);
        *d = both;
#endif
        if (both == m_both && --open == 0) {
            const int bx = x >> kSettleBlockShift;
            m_closed[size_t(y >> kSettleBlockShift) * size_t(m_wordsPerRow) + size_t(bx >> 6)] |= quint64(1) << (bx & 63);
        }
    }

    // Every pixel a piece reaches lies in the box.
    inline quint64 *at(int x, int y) const
    {
        return m_pixels + size_t(y - m_top) * size_t(m_stride) + size_t(x - m_left);
    }

    QRect m_clip;
    uint m_color;
    quint64 m_both;
    quint64 *m_pixels;
    int m_left, m_top, m_stride;
    uint8_t *m_open;
    quint64 *m_closed;
    int m_blocksPerRow;
    int m_wordsPerRow;
    uint m_colors[256];
    uint m_keep[256];
    quint64 m_colorPairs[256];
};

// A hub given as not-a-number (no hub) is the same as another given so.
bool sameHub(const QPointF &a, const QPointF &b)
{
    return (a.x() == b.x() || (std::isnan(a.x()) && std::isnan(b.x())))
            && (a.y() == b.y() || (std::isnan(a.y()) && std::isnan(b.y())));
}

} // namespace

bool vln_chartThinPolyline(QPainter *p, const QPointF *points, int count)
{
    ChartDirectTarget target;
    const QPen pen = p ? p->pen() : QPen();
    if (!thinTarget(p, pen, points, count, &target))
        return false;
    ImageSink sink(target, vln_chartEngineColor(pen.color()));
    ThinStroker<ImageSink> stroker(sink);
    const double sx = target.shift.x(), sy = target.shift.y();
    // Only the first and the last piece can have caps.
    for (int i = 1; i < count; ++i) {
        const int caps = i == 1 || i == count - 1 ? capsOf(pen, points, count, i) : 0;
        stroker.line(points[i - 1].x() + sx, points[i - 1].y() + sy, points[i].x() + sx, points[i].y() + sy, caps);
    }
    return true;
}

void vln_chartStrokeSeparatePieces(QPainter *p, const QPointF *points, int count)
{
    ChartDirectTarget target;
    const QPen pen = p ? p->pen() : QPen();
    if (!thinTarget(p, pen, nullptr, 2, &target, 0)) {
        // A wider pen, as on a screen of ratio 2: its own writer, line by line as the engine lays each.
        ChartWideLine wide;
        const bool written = wide.begin(p);
        for (int i = 1; i < count; ++i) {
            if (written)
                wide.drawLine(points[i - 1], points[i]);
            else
                p->drawLine(points[i - 1], points[i]);
        }
        return;
    }
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const double right = device->width() - 1, bottom = device->height() - 1;
    auto inside = [&](double x, double y) { return x >= 0 && x <= right && y >= 0 && y <= bottom; };
    ImageSink sink(target, vln_chartEngineColor(pen.color()));
    ThinStroker<ImageSink> stroker(sink);
    const double sx = target.shift.x(), sy = target.shift.y();
    const int caps = pen.capStyle() != Qt::FlatCap ? CapBegin | CapEnd : 0;
    // A piece leaving the device is cut where the engine cuts it: a pixel short of its left and top edges and two
    // past its right and bottom ones, in floating point, in this order.
    const double xmin = -1, xmax = device->width() + 1, ymin = -1, ymax = device->height() + 1;
    for (int i = 1; i < count; ++i) {
        double x1 = points[i - 1].x() + sx, y1 = points[i - 1].y() + sy;
        double x2 = points[i].x() + sx, y2 = points[i].y() + sy;
        // The painter's own comparison tells a piece without length. Its pixels go straight on, as the writer's.
        if (points[i - 1] == points[i] || !std::isfinite(x1 + y1 + x2 + y2)) {
            p->drawLine(points[i - 1], points[i]);
        } else if (inside(x1, y1) && inside(x2, y2)) {
            stroker.line(x1, y1, x2, y2, caps);
        } else if (vln_chartCutLine(x1, y1, x2, y2, xmin, xmax, ymin, ymax)) {
            stroker.line(x1, y1, x2, y2, caps);
        }
    }
}

bool vln_chartThinPolygonOutline(QPainter *p, const QPointF *points, int count)
{
    if (count < 3 || count >= 64)
        return false;
    // Closed by its first point again, as the engine closes a polygon.
    QPointF closed[65];
    std::copy_n(points, count, closed);
    closed[count] = points[0];
    return vln_chartThinClosedOutline(p, closed, count);
}

bool vln_chartThinClosedOutline(QPainter *p, const QPointF *closed, int count)
{
    ChartDirectTarget target;
    const QPen pen = p ? p->pen() : QPen();
    if (!thinTarget(p, pen, closed, count + 1, &target, 0))
        return false;
    ImageSink sink(target, vln_chartEngineColor(pen.color()));
    ThinStroker<ImageSink> stroker(sink);
    const double sx = target.shift.x(), sy = target.shift.y();
    for (int i = 1; i <= count; ++i) {
        stroker.line(closed[i - 1].x() + sx, closed[i - 1].y() + sy, closed[i].x() + sx, closed[i].y() + sy,
                capsOf(pen, closed, count + 1, i));
    }
    return true;
}

bool vln_chartThinStrokeTarget(QPainter *p, const QPen &pen, ChartDirectTarget *target)
{
    return thinTarget(p, pen, nullptr, 2, target, 0);
}

void vln_chartThinPieces(const ChartDirectTarget &target, const QColor &color, const ChartThinPiece *pieces, int count)
{
    static_assert(CapBegin == 1 && CapEnd == 2, "the caps a piece names");
    if (count <= 0)
        return;
    ImageSink sink(target, vln_chartEngineColor(color));
    ThinStroker<ImageSink> stroker(sink);
    for (int i = 0; i < count; ++i)
        stroker.line(pieces[i].x1, pieces[i].y1, pieces[i].x2, pieces[i].y2, pieces[i].caps);
}

double ChartThinBorder::settleCrossings()
{
    return s_settleCrossings;
}

void ChartThinBorder::setSettleCrossings(double crossings)
{
    s_settleCrossings = qMax(0.0, crossings);
}

size_t ChartThinBorder::PieceMarks::countOf(unsigned mark) const
{
    // Each field equal to `mark`: both its bits agree with the mark's.
    const quint64 low = 0x5555555555555555ull;
    const quint64 lowBits = (mark & 1) ? low : 0, highBits = (mark & 2) ? low : 0;
    size_t n = 0;
    for (quint64 w : m_words) {
        const quint64 same = ~((w ^ lowBits) & low) & ~(((w >> 1) ^ highBits) & low) & low;
        n += size_t(qPopulationCount(same));
    }
    return n;
}

size_t ChartThinBorder::PieceMarks::onesBefore(size_t end) const
{
    const quint64 low = 0x5555555555555555ull;
    size_t n = 0;
    const size_t whole = end >> 5;
    for (size_t k = 0; k < whole; ++k)
        n += size_t(qPopulationCount(m_words[k] & ~(m_words[k] >> 1) & low));
    if (end & 31) {
        const quint64 w = m_words[whole] & ((quint64(1) << (2 * (end & 31))) - 1);
        n += size_t(qPopulationCount(w & ~(w >> 1) & low));
    }
    return n;
}

void ChartThinBorder::PieceMarks::copyFrom(const PieceMarks &other, size_t from, size_t to, size_t n)
{
    // Two bits a mark, a word at a time.
    size_t source = 2 * from, target = 2 * to, bits = 2 * n;
    while (bits > 0) {
        const size_t targetBit = target & 63, sourceBit = source & 63;
        const size_t take = qMin<size_t>(bits, 64 - targetBit);
        quint64 v = other.m_words[source >> 6] >> sourceBit;
        if (sourceBit + take > 64)
            v |= other.m_words[(source >> 6) + 1] << (64 - sourceBit);
        const quint64 mask = take == 64 ? ~quint64(0) : (quint64(1) << take) - 1;
        quint64 &word = m_words[target >> 6];
        word = (word & ~(mask << targetBit)) | ((v & mask) << targetBit);
        source += take;
        target += take;
        bits -= take;
    }
}

ChartThinBorder::ChartThinBorder() = default;
ChartThinBorder::~ChartThinBorder() = default;

void ChartThinBorder::keepLaying(
        const QPen &pen, const QPoint &shift, ChartPoints points, int count, int width, int height, const QRect &clip)
{
    m_pen = pen;
    m_shift = shift;
    m_points = points;
    m_count = count;
    m_width = width;
    m_height = height;
    m_clip = clip;
}

bool ChartThinBorder::settle(
        QPainter *p, const QPen &pen, ChartPoints points, int count, const QPointF &hub, quint64 key)
{
    return settleOn(p, pen, points, count, hub, key, 0, nullptr, 0);
}

bool ChartThinBorder::settleMoved(QPainter *p, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
        quint64 key, quint64 earlierKey, const ChartThinMove *moves, int moveCount)
{
    return settleOn(p, pen, points, count, hub, key, earlierKey, moves, moveCount);
}

bool ChartThinBorder::settleSpliced(QPainter *p, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
        quint64 key, quint64 earlierKey, const ChartThinSplice *splices, int spliceCount)
{
    return settleOn(p, pen, points, count, hub, key, earlierKey, nullptr, 0, splices, spliceCount);
}

bool ChartThinBorder::settleOn(QPainter *p, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
        quint64 key, quint64 earlierKey, const ChartThinMove *moves, int moveCount, const ChartThinSplice *splices,
        int spliceCount)
{
    m_keptLast = false;
    m_movedLast = false;
    ChartDirectTarget target;
    if (!points || !thinTarget(p, pen, nullptr, count, &target) || pen.color().alpha() != 255) {
        m_settled = false;
        return false;
    }
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const int width = device->width(), height = device->height();
    const QRect clip = target.clip & QRect(0, 0, width, height);
    // The same points laid out the same way again give the same images: what the last settling found stands,
    // as long as no other has laid the images out since.
    if (key != 0 && m_settled && key == m_key && points == m_points && count == m_count && pen == m_pen
            && target.shift == m_shift && clip == m_clip && width == m_width && height == m_height
            && sameHub(hub, m_hubGiven) && s_settleCrossings == m_crossings && settleBuffers().laid == m_laid) {
        m_keptLast = true;
        return true;
    }
    // What the last settling left, for one of the same points but a few.
    const bool wasSettled = m_settled;
    m_settled = false;
    if (clip.isEmpty())
        return false;
    // Settling pays where the border crosses each pixel many times over, as one out of order across a ring
    // does; a border in order, or one that jumps a little way at a time, is cheaper stroked once. Every point
    // must lie on the device, as vln_chartThinPolyline asks: both in one pass.
    double steps = 0;
    // The points' bounds on the device.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    SettleBuffers &b = settleBuffers();
    bool inRange = moves && moveCount > 0;
    for (int k = 0; inRange && k < moveCount; ++k)
        inRange = moves[k].index >= 0 && moves[k].index < count;
    // Stretches in order, each clear of the next by a point that stands, within the points then and now.
    int earlierCount = count;
    bool spliced = !moves && splices && spliceCount > 0;
    for (int k = 0, after = 0; spliced && k < spliceCount; ++k) {
        const ChartThinSplice &splice = splices[k];
        spliced = splice.from >= after && splice.removed >= 0 && splice.added >= 0
                && splice.from + splice.added <= count && (splice.removed == 0 || splice.was);
        after = splice.from + splice.added + 1;
        earlierCount -= splice.added - splice.removed;
    }
    spliced = spliced && earlierCount >= 2 && earlierCount == m_count;
    inRange |= spliced;
    // The images hold the earlier laying of these points but the moved ones, over the same pixels: only where
    // the moved pieces reach, before and now, can it come out otherwise.
    const bool canMove = inRange && earlierKey != 0 && wasSettled && earlierKey == m_key
            && (spliced || count == m_count) && pen == m_pen && target.shift == m_shift && clip == m_clip
            && width == m_width && height == m_height && sameHub(hub, m_hubGiven) && s_settleCrossings == m_crossings
            && b.laid == m_laid && m_box == b.box && m_boundsKept;
    const double crossed = s_settleCrossings * double(clip.width()) * double(clip.height());
    if (canMove
            && (spliced ? followSplicedBounds(
                        points, count, splices, spliceCount, target.shift, width, height, crossed, &steps)
                        : followBounds(
                                points, count, moves, moveCount, target.shift, width, height, crossed, &steps))) {
        minX = m_bounds[0];
        minY = m_bounds[1];
        maxX = m_bounds[2];
        maxY = m_bounds[3];
    } else {
        const double right = width - 1, bottom = height - 1;
        const double sx = target.shift.x(), sy = target.shift.y();
        double px = points[0].x(), py = points[0].y();
        bool inside = px + sx >= 0 && px + sx <= right && py + sy >= 0 && py + sy <= bottom;
        minX = maxX = px;
        minY = maxY = py;
        for (int i = 1; i < count; ++i) {
            const double x = points[i].x(), y = points[i].y();
            inside &= x + sx >= 0 && x + sx <= right && y + sy >= 0 && y + sy <= bottom;
            steps += qMax(std::fabs(x - px), std::fabs(y - py));
            minX = qMin(minX, x);
            maxX = qMax(maxX, x);
            minY = qMin(minY, y);
            maxY = qMax(maxY, y);
            px = x;
            py = y;
        }
        if (!inside)
            return false;
    }
    m_boundsKept = false;
    if (steps < crossed)
        return false;
    m_steps = steps;
    m_bounds[0] = minX;
    m_bounds[1] = minY;
    m_bounds[2] = maxX;
    m_bounds[3] = maxY;
    minX += target.shift.x();
    maxX += target.shift.x();
    minY += target.shift.y();
    maxY += target.shift.y();
    if (canMove && reachOf(minX, minY, maxX, maxY, clip) == b.box) {
        keepLaying(pen, target.shift, points, count, width, height, clip);
        ++b.laid;
        if (spliced)
            laySpliced(hub, key, splices, spliceCount, earlierCount);
        else
            layMoved(hub, key, moves, moveCount);
        m_movedLast = true;
        m_boundsKept = true;
        return true;
    }
    ++b.laid; // whatever another settling left there is gone
    // The images are held over the pixels the pieces may reach alone.
    b.box = reachOf(minX, minY, maxX, maxY, clip);
    const size_t pixels = size_t(b.box.width()) * size_t(b.box.height());
    if (b.pixels.size() < pixels)
        b.pixels.resize(pixels);
    const int blocksPerRow = settleBlocks(width);
    const int blockRows = settleBlocks(height);
    // Every block starts open with all its pixels; those outside the clip are never stroked, so a block they
    // share never closes.
    b.open.assign(size_t(blocksPerRow) * size_t(blockRows), uint8_t(1 << (2 * kSettleBlockShift)));
    b.closed.assign(size_t(bitWordsPerRow(blocksPerRow)) * size_t(blockRows), 0);
    std::fill_n(b.pixels.begin(), pixels, quint64(~0u) << 32);
    {
        const SettleSink sink(clip, width, vln_chartEngineColor(pen.color()), b);
        if (!sink.colorKept())
            return false;
    }
    keepLaying(pen, target.shift, points, count, width, height, clip);
    m_drawn.assign(size_t(count));
    m_leftOut.clear();
    m_runsFound = false;
    m_passedOver = 0;
    m_disc = 0;
    m_untilMeasure = 0;
    lay(hub, 1, key);
    m_boundsKept = true;
    return true;
}

bool ChartThinBorder::settleAfter(ChartThinBorder *earlier, QPainter *p, const QPen &pen, ChartPoints points, int count,
        const QPointF &hub, quint64 key)
{
    // Laid again from the start wherever going on from the earlier laying could come out otherwise.
    m_wentOn = false;
    m_boundsKept = false;
    auto again = [&] { return settle(p, pen, points, count, hub, key); };
    if (!earlier || !earlier->m_settled || !points || earlier->m_count < 2 || earlier->m_count > count
            || settleBuffers().laid != earlier->m_laid || earlier->m_crossings != s_settleCrossings)
        return again();
    // Its pieces were laid without caps, and these take none either. Its own points may be gone: the first of
    // these are the same.
    auto capped = [](const QPen &pen, ChartPoints points, int count) {
        return points[0] != points[count - 1] && pen.capStyle() != Qt::FlatCap;
    };
    QPen alike = pen;
    alike.setCapStyle(earlier->m_pen.capStyle());
    if (!(alike == earlier->m_pen) || capped(earlier->m_pen, points, earlier->m_count) || capped(pen, points, count))
        return again();
    ChartDirectTarget target;
    if (!thinTarget(p, pen, nullptr, count, &target) || target.shift != earlier->m_shift)
        return again();
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const int width = device->width(), height = device->height();
    const QRect clip = target.clip & QRect(0, 0, width, height);
    if (clip != earlier->m_clip || width != earlier->m_width || height != earlier->m_height
            || !sameHub(hub, earlier->m_hubGiven))
        return again();
    // The earlier points passed settle()'s looks: the border crosses its clip often enough, and so does any
    // longer one. Only the points after them are looked at, as settle() would look at every one.
    {
        const double right = width - 1, bottom = height - 1;
        const double sx = target.shift.x(), sy = target.shift.y();
        bool inside = true;
        // The first piece on starts at the last point laid.
        double minX = points[earlier->m_count - 1].x(), maxX = minX;
        double minY = points[earlier->m_count - 1].y(), maxY = minY;
        for (int i = earlier->m_count; i < count; ++i) {
            const double x = points[i].x(), y = points[i].y();
            inside &= x + sx >= 0 && x + sx <= right && y + sy >= 0 && y + sy <= bottom;
            minX = qMin(minX, x);
            maxX = qMax(maxX, x);
            minY = qMin(minY, y);
            maxY = qMax(maxY, y);
        }
        if (!inside) {
            m_keptLast = false;
            m_settled = false;
            return false;
        }
        reachToo(settleBuffers(), reachOf(minX + sx, minY + sy, maxX + sx, maxY + sy, clip));
    }
    const int from = earlier->m_count;
    if (earlier != this) {
        m_drawn.swap(earlier->m_drawn);
        m_passedOver = earlier->m_passedOver;
        m_disc = earlier->m_disc;
        m_untilMeasure = earlier->m_untilMeasure;
        // Its pieces are now this one's, and the images move on from where it left them.
        earlier->m_settled = false;
        earlier->m_drawn.clear();
    }
    m_keptLast = false;
    m_drawn.resize(size_t(count));
    keepLaying(pen, target.shift, points, count, width, height, clip);
    m_leftOut.clear();
    m_runsFound = false;
    ++settleBuffers().laid; // the images move on: what another settling left there is gone
    m_wentOn = true;
    lay(hub, from, key);
    return true;
}

void ChartThinBorder::lay(const QPointF &hub, int from, quint64 key)
{
    layPieces(hub, from);
    findSettled(hub, key);
}

void ChartThinBorder::layPieces(const QPointF &hub, int from)
{
    SettleBuffers &b = settleBuffers();
    const QRect clip = m_clip;
    const int width = m_width, height = m_height;
    const QPen &pen = m_pen;
    const ChartPoints points = m_points;
    const int count = m_count;
    const int blocksPerRow = settleBlocks(width);
    const int blockRows = settleBlocks(height);
    SettleSink sink(clip, width, vln_chartEngineColor(pen.color()), b);
    ThinStroker<SettleSink> stroker(sink);
    const double sx = m_shift.x(), sy = m_shift.y();
    const bool hasHub = std::isfinite(hub.x()) && std::isfinite(hub.y());
    const double hx = hub.x() + sx, hy = hub.y() + sy;
    auto closedBlock = [&](int by, int bx) { return b.open[size_t(by) * size_t(blocksPerRow) + size_t(bx)] == 0; };
    // The disc around the hub all in the colour, less a piece's reach, as last measured; kept for a laying
    // that goes on.
    double &disc = m_disc;
    int &untilMeasure = m_untilMeasure;
    // Whether the part of a piece from t0 to t1 changes no pixel.
    auto partSettled = [&](double x1, double y1, double x2, double y2, double t0, double t1) {
        const double ax = x1 + (x2 - x1) * t0, ay = y1 + (y2 - y1) * t0;
        const double bx = x1 + (x2 - x1) * t1, by = y1 + (y2 - y1) * t1;
        const int left = qMax(clip.left(), int(qMin(ax, bx)) - 2), right = qMin(clip.right(), int(qMax(ax, bx)) + 2);
        const int top = qMax(clip.top(), int(qMin(ay, by)) - 2), bottom = qMin(clip.bottom(), int(qMax(ay, by)) + 2);
        return left > right || top > bottom || sink.sweptSettled(ax, ay, bx, by, left, top, right, bottom);
    };
    // Laying again a few blocks, a piece whose reach misses their bounds changes nothing.
    const bool within = m_layWithin;
    const double withinLeft = m_within[0] - kPieceReach, withinTop = m_within[1] - kPieceReach;
    const double withinRight = m_within[2] + kPieceReach, withinBottom = m_within[3] + kPieceReach;
    for (int i = from; i < count; ++i) {
        const double x1 = points[i - 1].x() + sx, y1 = points[i - 1].y() + sy;
        const double x2 = points[i].x() + sx, y2 = points[i].y() + sy;
        if (within) {
            if (qMax(x1, x2) < withinLeft || qMin(x1, x2) > withinRight || qMax(y1, y2) < withinTop
                    || qMin(y1, y2) > withinBottom) {
                ++m_passedOver;
                continue;
            }
            // What a stroke found of it may not stand.
            if (m_drawn.at(size_t(i)) == 2)
                m_drawn.set(size_t(i), 1);
        }
        int skipFrom = 0, skipTo = 0;
        if (hasHub) {
            if (--untilMeasure <= 0) {
                disc = qMax(0.0, closedRadius(blocksPerRow, blockRows, hx, hy, closedBlock) - kPieceReach);
                untilMeasure = kMeasureEvery;
            }
            const double ax = x1 - hx, ay = y1 - hy, bx = x2 - hx, by = y2 - hy;
            if (ax * ax + ay * ay < disc * disc && bx * bx + by * by < disc * disc) {
                // Both ends inside, and so the whole piece.
                ++m_passedOver;
                continue;
            }
            double t0 = 0, t1 = 0;
            if (disc > 0 && partInDisc(x1, y1, x2, y2, hx, hy, disc, &t0, &t1)) {
                // The disc is convex: only the parts of the piece outside it can change a pixel.
                if ((t0 <= 0 || partSettled(x1, y1, x2, y2, 0, t0)) && (t1 >= 1 || partSettled(x1, y1, x2, y2, t1, 1))) {
                    ++m_passedOver;
                    continue;
                }
                stepsInDisc(x1, y1, x2, y2, t0, t1, &skipFrom, &skipTo);
                m_drawn.set(size_t(i), 1);
                stroker.line(x1, y1, x2, y2, capsOf(pen, points, count, i), skipFrom, skipTo);
                continue;
            }
        }
        // A piece's pixels lie within two of its ends' bounds (caps reach half a pixel, pairs one more).
        const int left = qMax(clip.left(), int(qMin(x1, x2)) - 2), right = qMin(clip.right(), int(qMax(x1, x2)) + 2);
        const int top = qMax(clip.top(), int(qMin(y1, y2)) - 2), bottom = qMin(clip.bottom(), int(qMax(y1, y2)) + 2);
        if (left > right || top > bottom || sink.sweptSettled(x1, y1, x2, y2, left, top, right, bottom)) {
            ++m_passedOver;
            continue;
        }
        m_drawn.set(size_t(i), 1);
        stroker.line(x1, y1, x2, y2, capsOf(pen, points, count, i));
    }
}

void ChartThinBorder::findSettled(const QPointF &hub, quint64 key, const uint8_t *only)
{
    SettleBuffers &b = settleBuffers();
    const QRect clip = m_clip;
    const int width = m_width, height = m_height;
    const int blocksPerRow = settleBlocks(width);
    const int blockRows = settleBlocks(height);
    const double sx = m_shift.x(), sy = m_shift.y();
    const bool hasHub = std::isfinite(hub.x()) && std::isfinite(hub.y());
    const double hx = hub.x() + sx, hy = hub.y() + sy;
    const int blockSize = 1 << kSettleBlockShift;
    // Runs of pixels the stroke decides alone.
    const int runs = (width + kSettledRun - 1) / kSettledRun;
    const QRect box = b.box;
    // Runs reaching past the clip hold pixels the stroke never reaches: those stay open, and so do those
    // reaching past the box held.
    auto runAlike = [&](int y, int r) {
        const quint64 *both = b.pixels.data() + size_t(y - box.top()) * size_t(box.width());
        bool same = true;
        for (int x = r * kSettledRun - box.left(); x < (r + 1) * kSettledRun - box.left() && same; ++x)
            same = uint(both[x]) == uint(both[x] >> 32);
        return same;
    };
    auto blockAlike = [&](int by, int bx) {
        bool same = true;
        for (int y = by * blockSize; y < (by + 1) * blockSize && same; ++y) {
            const quint64 *both = b.pixels.data() + size_t(y - box.top()) * size_t(box.width())
                    + size_t(bx * blockSize - box.left());
            for (int x = 0; x < blockSize && same; ++x)
                same = uint(both[x]) == uint(both[x] >> 32);
        }
        return same;
    };
    const int firstRun = (box.left() + kSettledRun - 1) / kSettledRun;
    const int firstBlockRow = (box.top() + blockSize - 1) >> kSettleBlockShift;
    const int firstBlockColumn = (box.left() + blockSize - 1) >> kSettleBlockShift;
    if (only) {
        // Laid again in these blocks alone, over the same box: the runs and blocks elsewhere stand.
        static_assert(kSettledRun % (1 << kSettleBlockShift) == 0, "a block lies in one run");
        for (int by = 0; by < blockRows; ++by) {
            for (int bx = 0; bx < blocksPerRow; ++bx) {
                if (!only[size_t(by) * size_t(blocksPerRow) + size_t(bx)])
                    continue;
                const int r = bx * blockSize / kSettledRun;
                if (r >= firstRun && (r + 1) * kSettledRun - 1 <= box.right()) {
                    for (int y = qMax(box.top(), by * blockSize); y <= qMin(box.bottom(), by * blockSize + blockSize - 1);
                            ++y)
                        m_runs[size_t(y - clip.top()) * size_t(runs) + size_t(r)] = runAlike(y, r) ? 1 : 0;
                }
                if (by >= firstBlockRow && (by + 1) * blockSize - 1 <= box.bottom() && bx >= firstBlockColumn
                        && (bx + 1) * blockSize - 1 <= box.right()) {
                    const bool same = blockAlike(by, bx);
                    m_settledBlocks[size_t(by) * size_t(blocksPerRow) + size_t(bx)] = same ? 1 : 0;
                    quint64 &word = m_settledBits[size_t(by) * size_t(bitWordsPerRow(blocksPerRow)) + size_t(bx >> 6)];
                    const quint64 bit = quint64(1) << (bx & 63);
                    word = same ? word | bit : word & ~bit;
                }
            }
        }
    } else {
        m_runsPerRow = runs;
        m_top = clip.top();
        m_runs.assign(size_t(runs) * size_t(clip.height()), 0);
        m_box = box;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            uint8_t *row = m_runs.data() + size_t(y - clip.top()) * size_t(runs);
            for (int r = firstRun; (r + 1) * kSettledRun - 1 <= box.right(); ++r)
                row[r] = runAlike(y, r) ? 1 : 0;
        }
        // Blocks inside the clip whose every pixel came out alike: the stroke writes them whole afterwards.
        m_blocksPerRow = blocksPerRow;
        m_settledBlocks.assign(size_t(blocksPerRow) * size_t(blockRows), 0);
        m_settledBits.assign(size_t(bitWordsPerRow(blocksPerRow)) * size_t(blockRows), 0);
        for (int by = firstBlockRow; (by + 1) * blockSize - 1 <= box.bottom(); ++by) {
            for (int bx = firstBlockColumn; (bx + 1) * blockSize - 1 <= box.right(); ++bx) {
                const bool same = blockAlike(by, bx);
                m_settledBlocks[size_t(by) * size_t(blocksPerRow) + size_t(bx)] = same ? 1 : 0;
                if (same)
                    m_settledBits[size_t(by) * size_t(bitWordsPerRow(blocksPerRow)) + size_t(bx >> 6)]
                            |= quint64(1) << (bx & 63);
            }
        }
    }
    m_hub = QPointF(hx, hy);
    m_settledDisc = hasHub ? qMax(0.0, closedRadius(blocksPerRow, blockRows, hx, hy, [&](int by, int bx) {
        return m_settledBlocks[size_t(by) * size_t(blocksPerRow) + size_t(bx)] != 0;
    }) - kPieceReach)
                           : 0;
    m_key = key;
    m_laid = b.laid;
    m_hubGiven = hub;
    m_crossings = s_settleCrossings;
    m_settled = true;
}

bool ChartThinBorder::followBounds(ChartPoints points, int count, const ChartThinMove *moves, int moveCount,
        const QPoint &shift, int width, int height, double crossed, double *steps) const
{
    const double right = width - 1, bottom = height - 1;
    const double sx = shift.x(), sy = shift.y();
    auto wasAt = [&](int i) {
        for (int k = 0; k < moveCount; ++k) {
            if (moves[k].index == i)
                return moves[k].was;
        }
        return points[i];
    };
    // The bounds stand where no moved point was on them and none is past them now.
    int pieces[2 * 64];
    int n = 0;
    if (moveCount > 64)
        return false;
    for (int k = 0; k < moveCount; ++k) {
        const QPointF was = moves[k].was, now = points[moves[k].index];
        if (!(was.x() > m_bounds[0] && was.x() < m_bounds[2] && was.y() > m_bounds[1] && was.y() < m_bounds[3]))
            return false;
        if (!(now.x() >= m_bounds[0] && now.x() <= m_bounds[2] && now.y() >= m_bounds[1] && now.y() <= m_bounds[3]))
            return false;
        if (!(now.x() + sx >= 0 && now.x() + sx <= right && now.y() + sy >= 0 && now.y() + sy <= bottom))
            return false;
        for (int piece = moves[k].index; piece <= moves[k].index + 1; ++piece) {
            if (piece >= 1 && piece < count)
                pieces[n++] = piece;
        }
    }
    std::sort(pieces, pieces + n);
    n = int(std::unique(pieces, pieces + n) - pieces);
    double change = 0;
    for (int k = 0; k < n; ++k) {
        const QPointF a = wasAt(pieces[k] - 1), c = wasAt(pieces[k]);
        const QPointF p = points[pieces[k] - 1], q = points[pieces[k]];
        change += qMax(std::fabs(q.x() - p.x()), std::fabs(q.y() - p.y()))
                - qMax(std::fabs(c.x() - a.x()), std::fabs(c.y() - a.y()));
    }
    // The steps summed in another order round otherwise: only a sum clear of the bar tells the same.
    const double followed = m_steps + change;
    if (!(std::fabs(followed - crossed) > 1e-6 * qMax(std::fabs(followed), std::fabs(crossed))))
        return false;
    *steps = followed;
    return true;
}

namespace {

// Marks the blocks a piece between these points (logical, moved by the shift) may touch, a pixel to spare past
// its reach, row of blocks by row.
void markReach(
        uint8_t *moved, int blocksPerRow, int blockRows, double sx, double sy, const QPointF &a, const QPointF &c)
{
    const int blockSize = 1 << kSettleBlockShift;
    const double reach = kPieceReach + 1;
    const double x1 = a.x() + sx, y1 = a.y() + sy, x2 = c.x() + sx, y2 = c.y() + sy;
    const double low = qMin(y1, y2), high = qMax(y1, y2);
    const bool level = high - low < 1e-9;
    const double slope = level ? 0 : (x2 - x1) / (y2 - y1);
    const int by0 = qMax(0, int(std::floor(low - reach)) >> kSettleBlockShift);
    const int by1 = qMin(blockRows - 1, int(std::floor(high + reach)) >> kSettleBlockShift);
    for (int by = by0; by <= by1; ++by) {
        double xa = qMin(x1, x2), xb = qMax(x1, x2);
        if (!level) {
            const double ya = qBound(low, by * blockSize - reach, high);
            const double yb = qBound(low, (by + 1) * blockSize + reach, high);
            xa = x1 + (ya - y1) * slope;
            xb = x1 + (yb - y1) * slope;
            if (xa > xb)
                std::swap(xa, xb);
        }
        const int bx0 = qMax(0, int(std::floor(xa - reach)) >> kSettleBlockShift);
        const int bx1 = qMin(blocksPerRow - 1, int(std::floor(xb + reach)) >> kSettleBlockShift);
        for (int bx = bx0; bx <= bx1; ++bx)
            moved[size_t(by) * size_t(blocksPerRow) + size_t(bx)] = 1;
    }
}

// Marks the blocks each stretch's pieces reach, as they were and as they are, with the pieces joining it to the
// points either side.
void markSplicedReach(uint8_t *marks, int blocksPerRow, int blockRows, double sx, double sy, ChartPoints points,
        int count, const ChartThinSplice *splices, int spliceCount)
{
    for (int k = 0; k < spliceCount; ++k) {
        const ChartThinSplice &splice = splices[k];
        const int end = splice.from + splice.added;
        for (int pass = 0; pass < 2; ++pass) {
            const int n = pass == 0 ? splice.removed : splice.added;
            auto at = [&](int j) { return pass == 0 ? splice.was[j] : QPointF(points[splice.from + j]); };
            bool any = splice.from > 0;
            QPointF last = any ? QPointF(points[splice.from - 1]) : QPointF();
            for (int j = 0; j < n; ++j) {
                const QPointF p = at(j);
                if (any)
                    markReach(marks, blocksPerRow, blockRows, sx, sy, last, p);
                any = true;
                last = p;
            }
            if (any && end < count)
                markReach(marks, blocksPerRow, blockRows, sx, sy, last, points[end]);
        }
    }
}

} // namespace

bool ChartThinBorder::followSplicedBounds(ChartPoints points, int count, const ChartThinSplice *splices,
        int spliceCount, const QPoint &shift, int width, int height, double crossed, double *steps) const
{
    const double right = width - 1, bottom = height - 1;
    const double sx = shift.x(), sy = shift.y();
    auto inside = [&](const QPointF &p) {
        return p.x() > m_bounds[0] && p.x() < m_bounds[2] && p.y() > m_bounds[1] && p.y() < m_bounds[3];
    };
    // As for moves: the bounds stand where no point was on them and none is past them now.
    double change = 0;
    for (int k = 0; k < spliceCount; ++k) {
        const ChartThinSplice &splice = splices[k];
        const int end = splice.from + splice.added;
        for (int pass = 0; pass < 2; ++pass) {
            const int n = pass == 0 ? splice.removed : splice.added;
            const double sign = pass == 0 ? -1 : 1;
            bool any = splice.from > 0;
            QPointF last = any ? QPointF(points[splice.from - 1]) : QPointF();
            for (int j = 0; j < n; ++j) {
                const QPointF p = pass == 0 ? splice.was[j] : QPointF(points[splice.from + j]);
                if (pass == 0 ? !inside(p)
                              : !(p.x() >= m_bounds[0] && p.x() <= m_bounds[2] && p.y() >= m_bounds[1]
                                      && p.y() <= m_bounds[3] && p.x() + sx >= 0 && p.x() + sx <= right
                                      && p.y() + sy >= 0 && p.y() + sy <= bottom))
                    return false;
                if (any)
                    change += sign * qMax(std::fabs(p.x() - last.x()), std::fabs(p.y() - last.y()));
                any = true;
                last = p;
            }
            if (any && end < count) {
                const QPointF p = points[end];
                change += sign * qMax(std::fabs(p.x() - last.x()), std::fabs(p.y() - last.y()));
            }
        }
    }
    // The steps summed in another order round otherwise: only a sum clear of the bar tells the same.
    const double followed = m_steps + change;
    if (!(std::fabs(followed - crossed) > 1e-6 * qMax(std::fabs(followed), std::fabs(crossed))))
        return false;
    *steps = followed;
    return true;
}

bool ChartThinBorder::reachesWithin(const QPointF &a, const QPointF &c) const
{
    const double x1 = a.x() + m_shift.x(), y1 = a.y() + m_shift.y(), x2 = c.x() + m_shift.x(), y2 = c.y() + m_shift.y();
    return !(qMax(x1, x2) < m_within[0] - kPieceReach || qMin(x1, x2) > m_within[2] + kPieceReach
            || qMax(y1, y2) < m_within[1] - kPieceReach || qMin(y1, y2) > m_within[3] + kPieceReach);
}

void ChartThinBorder::layMoved(const QPointF &hub, quint64 key, const ChartThinMove *moves, int moveCount)
{
    SettleBuffers &b = settleBuffers();
    const int count = m_count;
    const ChartPoints points = m_points;
    const int blocksPerRow = settleBlocks(m_width);
    const int blockRows = settleBlocks(m_height);
    const double sx = m_shift.x(), sy = m_shift.y();
    std::vector<uint8_t> &moved = b.moved;
    moved.assign(size_t(blocksPerRow) * size_t(blockRows), 0);
    auto markPiece = [&](const QPointF &a, const QPointF &c) {
        markReach(moved.data(), blocksPerRow, blockRows, sx, sy, a, c);
    };
    // Where a point was: the first move of it names its place before any of them.
    auto wasAt = [&](int i) {
        for (int k = 0; k < moveCount; ++k) {
            if (moves[k].index == i)
                return moves[k].was;
        }
        return points[i];
    };
    // Every piece is held as laid, but those the moves change: they are looked at afresh. Those whose reach
    // meets the blocks laid again are laid there (see layPieces()); what a stroke found of the others stands.
    m_drawnBefore = m_drawn;
    for (int k = 0; k < moveCount; ++k) {
        const int i = moves[k].index;
        for (int piece = i; piece <= i + 1; ++piece) {
            if (piece < 1 || piece >= count)
                continue;
            markPiece(wasAt(piece - 1), wasAt(piece));
            markPiece(points[piece - 1], points[piece]);
            m_drawn.set(size_t(piece), 0);
        }
    }
    layMarked(hub, key);
}

void ChartThinBorder::laySpliced(
        const QPointF &hub, quint64 key, const ChartThinSplice *splices, int spliceCount, int earlierCount)
{
    SettleBuffers &b = settleBuffers();
    const int count = m_count;
    const ChartPoints points = m_points;
    const int blocksPerRow = settleBlocks(m_width);
    const int blockRows = settleBlocks(m_height);
    const double sx = m_shift.x(), sy = m_shift.y();
    std::vector<uint8_t> &moved = b.moved;
    moved.assign(size_t(blocksPerRow) * size_t(blockRows), 0);
    markSplicedReach(moved.data(), blocksPerRow, blockRows, sx, sy, points, count, splices, spliceCount);
    // The marks of the pieces between the stretches move along with them; the stretches' own pieces, and the
    // ones joining them on, are looked at afresh, and their runs go.
    m_drawnBefore.assign(size_t(count));
    int earlierFrom = 0, from = 0; // where the pieces standing since the last stretch begin, then and now
    std::vector<quint32> &was = b.leftOutKept;
    was.clear();
    auto keep = [&](int earlierEnd) {
        const int n = earlierEnd - earlierFrom;
        if (n <= 0)
            return;
        m_drawnBefore.copyFrom(m_drawn, size_t(earlierFrom), size_t(from), size_t(n));
        if (m_runsFound) {
            const size_t first = m_drawn.onesBefore(size_t(earlierFrom)), last = m_drawn.onesBefore(size_t(earlierEnd));
            const size_t upTo = qMin(last, m_leftOut.size());
            if (first < upTo)
                was.insert(
                        was.end(), m_leftOut.begin() + std::ptrdiff_t(first), m_leftOut.begin() + std::ptrdiff_t(upTo));
        }
    };
    int shift = 0;
    for (int k = 0; k < spliceCount; ++k) {
        const ChartThinSplice &splice = splices[k];
        const int earlierAt = splice.from - shift;
        keep(earlierAt);
        // Pieces earlierAt .. earlierAt + removed then, from .. from + added now.
        earlierFrom = earlierAt + splice.removed + 1;
        shift += splice.added - splice.removed;
        from = splice.from + splice.added + 1;
    }
    keep(earlierCount);
    m_leftOut.swap(was);
    m_drawn = m_drawnBefore;
    layMarked(hub, key);
}

void ChartThinBorder::layMarked(const QPointF &hub, quint64 key)
{
    SettleBuffers &b = settleBuffers();
    const int count = m_count;
    const ChartPoints points = m_points;
    const int blocksPerRow = settleBlocks(m_width);
    const int blockRows = settleBlocks(m_height);
    const int blockSize = 1 << kSettleBlockShift;
    const int wordsPerRow = bitWordsPerRow(blocksPerRow);
    const std::vector<uint8_t> &moved = b.moved;
    // The laying sees only those blocks, open and in their first colours again; every other one is closed to it,
    // as it stands whatever piece comes.
    b.openKept = b.open;
    b.closedKept = b.closed;
    const QRect box = b.box;
    m_within[0] = m_within[1] = std::numeric_limits<double>::max();
    m_within[2] = m_within[3] = -std::numeric_limits<double>::max();
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            const size_t at = size_t(by) * size_t(blocksPerRow) + size_t(bx);
            quint64 &bits = b.closed[size_t(by) * size_t(wordsPerRow) + size_t(bx >> 6)];
            const quint64 bit = quint64(1) << (bx & 63);
            if (!moved[at]) {
                b.open[at] = 0;
                bits |= bit;
                continue;
            }
            b.open[at] = uint8_t(1 << (2 * kSettleBlockShift));
            bits &= ~bit;
            m_within[0] = qMin(m_within[0], double(bx * blockSize));
            m_within[1] = qMin(m_within[1], double(by * blockSize));
            m_within[2] = qMax(m_within[2], double((bx + 1) * blockSize));
            m_within[3] = qMax(m_within[3], double((by + 1) * blockSize));
            const QRect pixels = QRect(bx * blockSize, by * blockSize, blockSize, blockSize) & box;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                std::fill_n(b.pixels.begin() + qsizetype(y - box.top()) * box.width() + (pixels.left() - box.left()),
                        pixels.width(), quint64(~0u) << 32);
        }
    }
    m_disc = 0;
    m_untilMeasure = 0;
    m_layWithin = true;
    layPieces(hub, 1);
    m_layWithin = false;
    // The other blocks stand as they were.
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            const size_t at = size_t(by) * size_t(blocksPerRow) + size_t(bx);
            if (moved[at])
                continue;
            b.open[at] = b.openKept[at];
            const size_t word = size_t(by) * size_t(wordsPerRow) + size_t(bx >> 6);
            const quint64 bit = quint64(1) << (bx & 63);
            b.closed[word] = (b.closed[word] & ~bit) | (b.closedKept[word] & bit);
        }
    }
    // The disc measured was of the blocks laid again alone: a laying going on measures it afresh.
    m_disc = 0;
    m_untilMeasure = 0;
    m_passedOver = count - 1 - int(m_drawn.countOf(1) + m_drawn.countOf(2));
    if (m_runsFound) {
        // The runs a stroke found of a piece stand where its reach misses every block laid again: the blocks
        // written whole are the same there. The others are found again by the next stroke.
        std::vector<quint32> &was = b.leftOutKept;
        was.swap(m_leftOut);
        m_leftOut.clear();
        size_t old = 0;
        for (int i = 1; i < count; ++i) {
            while ((i & 31) == 0 && i + 32 <= count && m_drawn.word(size_t(i) >> 5) == 0
                    && m_drawnBefore.word(size_t(i) >> 5) == 0)
                i += 32;
            if (i >= count)
                break;
            const bool hadRun = m_drawnBefore.at(size_t(i)) == 1 && old < was.size();
            quint32 run = hadRun ? was[old++] : kFindRun;
            if (m_drawn.at(size_t(i)) != 1)
                continue;
            if (run != kFindRun && reachesWithin(points[i - 1], points[i]))
                run = kFindRun;
            m_leftOut.push_back(run);
        }
    }
    findSettled(hub, key, moved.data());
}

bool ChartThinBorder::settledWithin(QPainter *p, const QPen &pen, ChartPoints points, int count, const QRect &box,
        const ChartThinSplice *splices, int spliceCount, uint8_t *runs)
{
    ChartDirectTarget target;
    if (!points || count < 2 || !thinTarget(p, pen, nullptr, count, &target) || pen.color().alpha() != 255)
        return false;
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const int width = device->width(), height = device->height();
    const QRect clip = target.clip & QRect(0, 0, width, height);
    const int blocksPerRow = settleBlocks(width), blockRows = settleBlocks(height);
    const int blockSize = 1 << kSettleBlockShift;
    const int runsPerRow = (width + kSettledRun - 1) / kSettledRun;
    const double sx = target.shift.x(), sy = target.shift.y();
    // The blocks the stretches' pieces reach, then and now, with the pieces joining them on, as laySpliced()
    // marks them; a run's two blocks alike.
    for (int k = 0; k < spliceCount; ++k) {
        const ChartThinSplice &splice = splices[k];
        if (splice.from < 0 || splice.from + splice.added > count || (splice.removed > 0 && !splice.was))
            return false;
    }
    std::vector<uint8_t> marked(size_t(blocksPerRow) * size_t(blockRows), 0);
    markSplicedReach(marked.data(), blocksPerRow, blockRows, sx, sy, points, count, splices, spliceCount);
    static_assert(kSettledRun == 2 << kSettleBlockShift, "a run of two blocks");
    for (int by = 0; by < blockRows; ++by) {
        uint8_t *row = marked.data() + size_t(by) * size_t(blocksPerRow);
        for (int bx = 0; bx + 1 < blocksPerRow; bx += 2)
            row[bx] = row[bx + 1] = row[bx] | row[bx + 1];
    }
    // Held over the marked blocks' bounds within the box alone; every other block is closed, so no piece
    // writes there.
    QRect within;
    SettleBuffers b;
    b.open.assign(size_t(blocksPerRow) * size_t(blockRows), 0);
    b.closed.assign(size_t(bitWordsPerRow(blocksPerRow)) * size_t(blockRows), ~quint64(0));
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            if (!marked[size_t(by) * size_t(blocksPerRow) + size_t(bx)])
                continue;
            const QRect pixels = QRect(bx * blockSize, by * blockSize, blockSize, blockSize) & box & clip;
            if (pixels.isEmpty())
                continue;
            within |= pixels;
            b.open[size_t(by) * size_t(blocksPerRow) + size_t(bx)] = uint8_t(1 << (2 * kSettleBlockShift));
            b.closed[size_t(by) * size_t(bitWordsPerRow(blocksPerRow)) + size_t(bx >> 6)] &= ~(quint64(1) << (bx & 63));
        }
    }
    if (within.isEmpty())
        return true;
    // A block only partly in the box or clip holds pixels no piece reaches: they stay apart, as settle() leaves
    // them.
    b.box = within;
    b.pixels.assign(size_t(within.width()) * size_t(within.height()), quint64(~0u) << 32);
    SettleSink sink(clip, width, vln_chartEngineColor(pen.color()), b);
    if (!sink.colorKept())
        return false;
    ThinStroker<SettleSink> stroker(sink);
    std::vector<uint8_t> near;
    blockDistances(b.open.data(), blocksPerRow, blockRows, &near);
    // Which sides of the marked blocks' bounds a point lies past, a pixel and a half to spare for the floats
    // (its pixels lie within two of its ends' bounds): a piece both of whose ends lie past one side is passed over.
    const double reach = 3.5;
    const double left = within.left() - reach - sx, top = within.top() - reach - sy;
    const double right = within.right() + 1 + reach - sx, bottom = within.bottom() + 1 + reach - sy;
    const float *pairs = points.floats();
    const float fl = float(left), ft = float(top), fr = float(right), fb = float(bottom);
    auto sides = [](auto x, auto y, auto l, auto t, auto r, auto b) {
        return unsigned(x < l) | (unsigned(x > r) << 1) | (unsigned(y < t) << 2) | (unsigned(y > b) << 3);
    };
    auto layPiece = [&](int i, double x1, double y1, double x2, double y2) {
        // Far from every marked block: passed over at the cost of a look.
        if (!mayReachMarked(near.data(), blocksPerRow, x1, y1, x2, y2))
            return true;
        const int l = qMax(clip.left(), int(qMin(x1, x2)) - 2), r = qMin(clip.right(), int(qMax(x1, x2)) + 2);
        const int t = qMax(clip.top(), int(qMin(y1, y2)) - 2), d = qMin(clip.bottom(), int(qMax(y1, y2)) + 2);
        if (l > r || t > d)
            return true;
        if (sink.sweptSettled(x1, y1, x2, y2, l, t, r, d))
            return true;
        // Held over the box alone, a piece must not reach past it.
        if (!box.contains(QRect(QPoint(l, t), QPoint(r, d))))
            return false;
        stroker.line(x1, y1, x2, y2, capsOf(pen, points, count, i));
        return true;
    };
    if (pairs) {
        float px = pairs[0], py = pairs[1];
        unsigned before = sides(px, py, fl, ft, fr, fb);
        for (int i = 1; i < count; ++i) {
            const float x = pairs[2 * i], y = pairs[2 * i + 1];
            const unsigned now = sides(x, y, fl, ft, fr, fb);
            const bool past = before & now;
            before = now;
            if (!past && !layPiece(i, double(px) + sx, double(py) + sy, double(x) + sx, double(y) + sy))
                return false;
            px = x;
            py = y;
        }
    } else {
        QPointF p = points[0];
        unsigned before = sides(p.x(), p.y(), left, top, right, bottom);
        for (int i = 1; i < count; ++i) {
            const QPointF q = points[i];
            const unsigned now = sides(q.x(), q.y(), left, top, right, bottom);
            const bool past = before & now;
            before = now;
            if (!past && !layPiece(i, p.x() + sx, p.y() + sy, q.x() + sx, q.y() + sy))
                return false;
            p = q;
        }
    }
    // A run is looked at where it lies in the box whole, as settle() finds it.
    const int firstRun = (box.left() + kSettledRun - 1) / kSettledRun;
    for (int by = 0; by < blockRows; ++by) {
        for (int r = 0; r < runsPerRow; ++r) {
            if (!marked[size_t(by) * size_t(blocksPerRow) + size_t(2 * r)])
                continue;
            const bool whole = r >= firstRun && (r + 1) * kSettledRun - 1 <= box.right();
            for (int y = qMax(box.top(), by * blockSize); y <= qMin(box.bottom(), by * blockSize + blockSize - 1);
                    ++y) {
                bool same = whole && within.contains(r * kSettledRun, y)
                        && within.contains((r + 1) * kSettledRun - 1, y);
                const quint64 *both = same ? b.pixels.data() + size_t(y - within.top()) * size_t(within.width())
                                + size_t(r * kSettledRun - within.left())
                                           : nullptr;
                for (int x = 0; same && x < kSettledRun; ++x)
                    same = uint(both[x]) == uint(both[x] >> 32);
                runs[size_t(y) * size_t(runsPerRow) + size_t(r)] = same ? 1 : 0;
            }
        }
    }
    return true;
}

quint64 ChartThinBorder::laidAt(int x, int y) const
{
    const SettleBuffers &b = settleBuffers();
    if (!b.box.contains(x, y))
        return 0;
    return b.pixels[size_t(y - b.box.top()) * size_t(b.box.width()) + size_t(x - b.box.left())];
}

const uint8_t *ChartThinBorder::settledRuns(int y) const
{
    if (!m_settled || y < m_top || y >= m_top + m_clip.height())
        return nullptr;
    return m_runs.data() + size_t(y - m_top) * size_t(m_runsPerRow);
}

bool ChartThinBorder::stroke(QPainter *p)
{
    ChartDirectTarget target;
    // The points were looked at by settle(): again only where they moved on the device since. The images must
    // be the ones it laid.
    if (!m_settled || settleBuffers().laid != m_laid || !thinTarget(p, m_pen, nullptr, m_count, &target)
            || (target.shift != m_shift && !onDevice(p, target, m_points, m_count))
            || (target.clip & QRect(0, 0, m_width, p->paintEngine()->paintDevice()->height())) != m_clip)
        return false;
    // Pixels of blocks the stroke decides alone are not blended step by step: they take their end value at once.
    ImageSink sink(target, vln_chartEngineColor(m_pen.color()), m_settledBlocks.data(), m_blocksPerRow);
    ThinStroker<ImageSink> stroker(sink);
    const double sx = target.shift.x(), sy = target.shift.y();
    const int words = bitWordsPerRow(m_blocksPerRow);
    // Where the device shift is settle()'s, a piece found to change nothing that shows is marked so for the
    // next stroke.
    const bool mark = target.shift == m_shift;
    // There the first stroke also finds each piece's longest run of steps left alone, which the next ones leave
    // out.
    const bool findRuns = mark && !m_runsFound, takeRuns = mark && m_runsFound;
    RunSink runSink(sink);
    ThinStroker<RunSink> runStroker(runSink);
    if (findRuns) {
        // At most one run for each piece settle() laid: held as that many, not grown by doubling.
        m_leftOut.clear();
        m_leftOut.reserve(m_drawn.countOf(1));
    }
    size_t nextRun = 0;
    const PieceMarks &drawn = m_drawn;
    for (int i = 1; i < m_count; ++i) {
        // Most pieces were passed over when settled: 32 of them at a time.
        while ((i & 31) == 0 && i + 32 <= m_count && drawn.word(size_t(i) >> 5) == 0)
            i += 32;
        if (i >= m_count)
            break;
        // 0: passed over when settled; 2: found by a stroke at settle()'s shift to change nothing that shows.
        const unsigned piece = drawn.at(size_t(i));
        if (!piece || (mark && piece == 2))
            continue;
        const double x1 = m_points[i - 1].x() + sx, y1 = m_points[i - 1].y() + sy;
        const double x2 = m_points[i].x() + sx, y2 = m_points[i].y() + sy;
        const int caps = capsOf(m_pen, m_points, m_count, i);
        if (takeRuns && nextRun < m_leftOut.size()) {
            quint32 &run = m_leftOut[nextRun++];
            if (run != kFindRun) {
                // Looked at by the first stroke, which found it to show.
                stroker.line(x1, y1, x2, y2, caps, int(run >> 16), int(run & 0xffff));
                continue;
            }
            // Laid again where points moved: its run is found now, and it keeps its place in the runs.
            int skipFrom = 0, skipTo = 0;
            double t0 = 0, t1 = 0;
            if (m_settledDisc > 0 && partInDisc(x1, y1, x2, y2, m_hub.x(), m_hub.y(), m_settledDisc, &t0, &t1))
                stepsInDisc(x1, y1, x2, y2, t0, t1, &skipFrom, &skipTo);
            runSink.begin();
            runStroker.line(x1, y1, x2, y2, caps, skipFrom, skipTo);
            int from = 0, to = 0;
            runSink.end(&from, &to);
            run = from >= 0 && to <= 0xffff && from < to ? quint32(from) << 16 | quint32(to) : 0u;
            continue;
        }
        // A short piece whose pixels all lie in blocks written whole afterwards changes nothing that shows; a
        // long one seldom does, and is not looked at.
        const int left = qMax(m_clip.left(), int(qMin(x1, x2)) - 2), right = qMin(m_clip.right(), int(qMax(x1, x2)) + 2);
        const int top = qMax(m_clip.top(), int(qMin(y1, y2)) - 2), bottom = qMin(m_clip.bottom(), int(qMax(y1, y2)) + 2);
        const int bx0 = left >> kSettleBlockShift, bx1 = right >> kSettleBlockShift;
        const int by0 = top >> kSettleBlockShift, by1 = bottom >> kSettleBlockShift;
        if (left > right || top > bottom
                || (bx1 - bx0 < kBoundBlocks && by1 - by0 < kBoundBlocks
                        && bitsAllSet(m_settledBits.data(), words, bx0, bx1, by0, by1))) {
            if (mark)
                m_drawn.set(size_t(i), 2);
            continue;
        }
        // Steps inside the disc of blocks written whole afterwards are left out.
        int skipFrom = 0, skipTo = 0;
        double t0 = 0, t1 = 0;
        if (m_settledDisc > 0 && partInDisc(x1, y1, x2, y2, m_hub.x(), m_hub.y(), m_settledDisc, &t0, &t1))
            stepsInDisc(x1, y1, x2, y2, t0, t1, &skipFrom, &skipTo);
        if (findRuns) {
            runSink.begin();
            runStroker.line(x1, y1, x2, y2, caps, skipFrom, skipTo);
            int from = 0, to = 0;
            runSink.end(&from, &to);
            // Steps are device rows or columns; on a device too large for 16 bits none are left out.
            const bool fits = from >= 0 && to <= 0xffff && from < to;
            m_leftOut.push_back(fits ? quint32(from) << 16 | quint32(to) : 0u);
        } else {
            stroker.line(x1, y1, x2, y2, caps, skipFrom, skipTo);
        }
    }
    if (findRuns)
        m_runsFound = true;
    const SettleBuffers &b = settleBuffers();
    const int blockSize = 1 << kSettleBlockShift;
    for (size_t k = 0; k < m_settledBlocks.size(); ++k) {
        if (!m_settledBlocks[k])
            continue;
        const int bx = int(k % size_t(m_blocksPerRow)), by = int(k / size_t(m_blocksPerRow));
        for (int y = by * blockSize; y < (by + 1) * blockSize; ++y) {
            const quint64 *both = b.pixels.data() + size_t(y - m_box.top()) * size_t(m_box.width())
                    + size_t(bx * blockSize - m_box.left());
            uint *line = reinterpret_cast<uint *>(target.bits + y * target.bytesPerLine) + bx * blockSize;
            for (int x = 0; x < blockSize; ++x)
                line[x] = uint(both[x]);
        }
    }
    return true;
}

VORLIN_END_NAMESPACE
