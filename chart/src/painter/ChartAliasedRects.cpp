#include "ChartAliasedRects_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"

#include <QtGui/QPainter>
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

    // The outline of a rectangle of positive extent, in device pixels, clockwise from its top left corner.
    template<typename Plot>
    void outline(double left, double top, double right, double bottom, Plot &&plot)
    {
        const double xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
        m_last = Pixel {INT_MIN, INT_MIN};
        // A closed path: the last pixel of its closing piece is known before the first piece.
        piece(xs[3], ys[3], xs[0], ys[0], false, plot);
        double x = xs[0], y = ys[0];
        for (int i = 1; i < 4; ++i) {
            if (piece(x, y, xs[i], ys[i], true, plot)) {
                x = xs[i];
                y = ys[i];
            }
        }
        piece(x, y, xs[0], ys[0], true, plot);
    }

    // Whether the closing piece of the outline from `top` to `bottom` takes a pixel: when it does, the outline
    // does not depend on the one before.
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
                return false;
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
        // A piece that took no pixel leaves the next one to start where it started, but for an upright one.
        return took || !(dx < dy);
    }

    Pixel m_last {INT_MIN, INT_MIN};
    int m_direction = None;
    bool m_axisAligned = false;
};
} // namespace

namespace {
// Writes the pen's pixels within the clip. All of one call are of one opaque colour: a column's rows written
// already in this call are not written again, as crowded bars stand in the same columns over and over.
class OutlineSink
{
public:
    OutlineSink(const ChartDirectTarget &target, quint32 color)
        : m_bits(target.bits), m_stride(target.bytesPerLine), m_clip(target.clip), m_color(color)
    {
        static std::vector<Written> columns;
        static quint32 stamp = 0;
        if (columns.size() < size_t(m_clip.right() + 1))
            columns.resize(size_t(m_clip.right() + 1), Written {0, 0, 0});
        if (++stamp == 0) {
            std::fill(columns.begin(), columns.end(), Written {0, 0, 0});
            stamp = 1;
        }
        m_columns = columns.data();
        m_stamp = stamp;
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
    struct Written
    {
        quint32 stamp;
        int begin, end;
    };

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
    // Followed: some height, and no width at all or at least a pixel of either; the steps round a speck, or a
    // rectangle of no height, part from the engine's.
    auto taken = [&](const QRectF &r) {
        return inside(r) && r.width() >= 0 && r.height() > 0
                && (r.width() == 0 || r.width() >= 1 || r.height() >= 1);
    };
    auto independent = [&](const QRectF &r) {
        return inside(r) && AliasedSteps::closingTakes(r.y() + sy, (r.y() + r.height()) + sy);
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
        steps.outline(r.x() + sx, r.y() + sy, (r.x() + r.width()) + sx, (r.y() + r.height()) + sy, plot);
    }
    if (!others.empty())
        painter->drawRects(others.data(), int(others.size()));
    return true;
}

VORLIN_END_NAMESPACE
