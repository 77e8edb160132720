#include "ChartThinStroke_p.h"
#include "ChartDirectBlend_p.h"

#include <QtGui/QPainter>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
int s_thinStrokePoints = 4096;

// A premultiplied pixel times a coverage of 0..255, rounded as the raster engine rounds.
inline uint thinByteMul(uint x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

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

class ThinStroker
{
public:
    ThinStroker(const ChartDirectTarget &target, uint color) : m_target(target)
    {
        for (uint a = 0; a < 256; ++a) {
            m_colors[a] = thinByteMul(color, a);
            m_keep[a] = qAlpha(~m_colors[a]);
        }
#if defined(__SSE2__)
        // A step covers its first pixel by 255 - a and its second by a: both pixels' factors and colours at once.
        for (uint a = 0; a < 256; ++a) {
            for (int lane = 0; lane < 4; ++lane) {
                m_pairKeep[a][lane] = quint16(m_keep[255 - a]);
                m_pairKeep[a][lane + 4] = quint16(m_keep[a]);
            }
            m_pairColors[a][0] = m_colors[255 - a];
            m_pairColors[a][1] = m_colors[a];
        }
#endif
    }

    // One piece in device pixels, its ends inside the device.
    void line(double rx1, double ry1, double rx2, double ry2, int caps)
    {
        // Most pieces lie well inside the clip: those go without a test per pixel.
        const QRect &clip = m_target.clip;
        if (qMin(rx1, rx2) - 2 >= clip.left() && qMax(rx1, rx2) + 2 <= clip.right() && qMin(ry1, ry2) - 2 >= clip.top()
                && qMax(ry1, ry2) + 2 <= clip.bottom())
            lineOf<false>(rx1, ry1, rx2, ry2, caps);
        else
            lineOf<true>(rx1, ry1, rx2, ry2, caps);
    }

private:
    template<bool Clipped>
    void lineOf(double rx1, double ry1, double rx2, double ry2, int caps)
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
            uint a = quint8(x >> 8);
            pixel<Clipped>(x >> 16, y, (255 - a) * alphaStart >> 6);
            pixel<Clipped>((x >> 16) + 1, y, a * alphaStart >> 6);
            x += xinc;
            ++y;
            if (!Clipped) {
                uchar *line = m_target.bits + y * m_target.bytesPerLine;
                for (; y < ys; ++y, line += m_target.bytesPerLine) {
                    a = quint8(x >> 8);
                    uint *d = reinterpret_cast<uint *>(line) + (x >> 16);
                    pair(d, d + 1, a);
                    x += xinc;
                }
            }
            for (; y < ys; ++y) {
                a = quint8(x >> 8);
                pixel<Clipped>(x >> 16, y, 255 - a);
                pixel<Clipped>((x >> 16) + 1, y, a);
                x += xinc;
            }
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
        uint a = quint8(y >> 8);
        pixel<Clipped>(x, y >> 16, (255 - a) * alphaStart >> 6);
        pixel<Clipped>(x, (y >> 16) + 1, a * alphaStart >> 6);
        y += yinc;
        ++x;
        if (!Clipped) {
            for (; x < xs; ++x) {
                a = quint8(y >> 8);
                uint *d = reinterpret_cast<uint *>(m_target.bits + (y >> 16) * m_target.bytesPerLine) + x;
                pair(d, reinterpret_cast<uint *>(reinterpret_cast<uchar *>(d) + m_target.bytesPerLine), a);
                y += yinc;
            }
        }
        for (; x < xs; ++x) {
            a = quint8(y >> 8);
            pixel<Clipped>(x, y >> 16, 255 - a);
            pixel<Clipped>(x, (y >> 16) + 1, a);
            y += yinc;
        }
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
            const QRect &clip = m_target.clip;
            if (x < clip.left() || x > clip.right() || y < clip.top() || y > clip.bottom())
                return;
        }
        if (coverage == 0)
            return;
        uint *d = reinterpret_cast<uint *>(m_target.bits + y * m_target.bytesPerLine) + x;
        const uint c = m_colors[coverage];
        *d = c + thinByteMul(*d, qAlpha(~c));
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
        *d0 = m_colors[255 - a] + thinByteMul(*d0, m_keep[255 - a]);
        *d1 = m_colors[a] + thinByteMul(*d1, m_keep[a]);
#endif
    }

    const ChartDirectTarget &m_target;
    uint m_colors[256];
    uint m_keep[256]; // 255 minus the alpha of m_colors
#if defined(__SSE2__)
    alignas(16) quint16 m_pairKeep[256][8];
    quint32 m_pairColors[256][2];
#endif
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

bool vln_chartThinPolyline(QPainter *p, const QPointF *points, int count)
{
    if (count < 2 || count < s_thinStrokePoints || !p || !p->isActive() || !p->testRenderHint(QPainter::Antialiasing))
        return false;
    const QPen pen = p->pen();
    // A pen one pixel wide, or a cosmetic one no wider: the engine's thin pen draws those, whatever the width.
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern
            || !(pen.widthF() == 1 || (pen.isCosmetic() && pen.widthF() <= 1)))
        return false;
    const ChartDirectTarget target = ChartDirectTarget::of(p);
    if (!target.usable())
        return false;
    // The engine cuts pieces that leave the device in its own way: such a polyline is left to it.
    QPaintDevice *device = p->paintEngine()->paintDevice();
    const double right = device->width() - 1, bottom = device->height() - 1;
    const double sx = target.shift.x(), sy = target.shift.y();
    for (int i = 0; i < count; ++i) {
        const double x = points[i].x() + sx, y = points[i].y() + sy;
        if (!(x >= 0 && x <= right && y >= 0 && y <= bottom))
            return false;
    }
    ThinStroker stroker(target, qPremultiply(pen.color().rgba()));
    // A closed polyline has no ends to cap; an open one is capped at both when the pen's cap reaches out.
    const bool closed = points[0] == points[count - 1];
    const bool capped = !closed && pen.capStyle() != Qt::FlatCap;
    for (int i = 1; i < count; ++i) {
        int caps = 0;
        if (capped && i == 1)
            caps |= CapBegin;
        if (capped && i == count - 1)
            caps |= CapEnd;
        stroker.line(points[i - 1].x() + sx, points[i - 1].y() + sy, points[i].x() + sx, points[i].y() + sy, caps);
    }
    return true;
}

VORLIN_END_NAMESPACE
