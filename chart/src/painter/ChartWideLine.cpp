/*
 * Fills a wide straight line as an antialiased rectangle, written straight into the pixels of the
 * painter's image. begin() has to succeed first: it checks the target, stores the pen's colour at
 * each of 256 coverages and sets m_bits, without which drawLine() does nothing. drawLine() maps
 * the ends to device pixels and hands them to rasterize(), or to painterLine() where they lie too
 * far out. rasterize() clips the line, fills level and upright ones as runs of columns through
 * span(), and walks the others row by row between four corners in 16.16 fixed point, where a
 * pixel's coverage is the row's height less what the edges cut off.
 */
#include "ChartWideLine_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <cmath>
#include <type_traits>
#include <utility>

VORLIN_BEGIN_NAMESPACE

#if defined(__GNUC__)
#define WIDE_INLINE __attribute__((always_inline))
#else
#define WIDE_INLINE
#endif

namespace {
// Read by begin() alone: switching it off leaves a line already begun drawing as before.
bool s_wideLines = true;
// Device coordinates beyond this are left to the painter.
const double kFarthestWideEnd = 1e7;

// 16.16 fixed point, in 64 bits as the engine keeps it. Products wrap as the engine's do.
using WideFixed = qint64;
// One whole pixel, or a whole coverage: 1.5 is held as 98304.
const WideFixed kFixedOne = 65536;

// Multiplied rather than shifted, as a left shift of a negative value is not defined in older C++.
inline WideFixed fixedOfInt(int i)
{
    return WideFixed(i) * kFixedOne;
}

// The shift rounds towards minus infinity: -0.5, held as -32768, gives -1 where a cast from double
// would give 0.
inline int intOfFixed(WideFixed f)
{
    return int(f >> 16);
}

// Multiplied unsigned, so that overflow wraps instead of being undefined, then made signed again
// before the shift so that a negative product keeps its sign. 0.5 by 0.5 is 32768 * 32768 >> 16 =
// 16384, a quarter.
inline WideFixed fixedMultiply(WideFixed x, WideFixed y)
{
    return WideFixed(quint64(x) * quint64(y)) >> 16;
}

// Far values clamp rather than overflow.
inline WideFixed fixedOf(double x)
{
    const double t = x * kFixedOne;
    if (t > double(INT_MAX) * kFixedOne)
        return WideFixed(INT_MAX) * kFixedOne;
    if (t < double(INT_MIN) * kFixedOne)
        return WideFixed(INT_MIN) * kFixedOne;
    // Cuts towards zero, unlike intOfFixed(), which rounds down.
    return WideFixed(t);
}

// A division by zero stands for a slope far outside any device.
inline double safeDivide(double x, double y)
{
    // Zero over zero takes the negative value. The inverse of such a slope is about 1e-20, which
    // fixedOf() turns into 0.
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

// Compares the distance and not the snapped positions: ends less than 1/64 apart are the same, in
// either order. 0.015 apart gives int(0.96) = 0, while 0.016 gives int(1.024) = 1.
inline bool sameIn26Dot6(double p1, double p2)
{
    return int((p2 - p1) * 64.) == 0;
}

// floor, done here: without the processor's rounding instructions the compiler's own takes four times the
// steps. A zero of either sign comes out as +0, which nothing after tells apart.
inline double roundedDown(double v)
{
    // Written as a negation so that NaN goes to std::floor too; below the limit the cast to qint64
    // cannot overflow.
    if (!(std::fabs(v) < 4e15))
        return std::floor(v);
    // The cast cuts towards zero, which is one too high for a negative fraction: -1.5 becomes -1,
    // then -2.
    const double t = double(qint64(v));
    return t > v ? t - 1 : t;
}

// Both coordinates go down to the grid of 1/64 pixel: 1.03 is 65.92 steps, so 65, so 1.015625.
inline QPointF snappedTo26Dot6(const QPointF &p)
{
    return QPointF(roundedDown(p.x() * 64) * (1 / 64.0), roundedDown(p.y() * 64) * (1 / 64.0));
}

// True when nothing of the line is left inside the clip.
bool clipLine(QPointF *p1, QPointF *p2, const QRectF &clip)
{
    // References into the points, so that cutting the line moves the caller's ends.
    double &x1 = p1->rx(), &y1 = p1->ry(), &x2 = p2->rx(), &y2 = p2->ry();
    // Ends that are not finite count as nothing left, and rasterize() then draws nothing.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    return !vln_chartCutLine(x1, y1, x2, y2, clip.left(), clip.right(), clip.top(), clip.bottom());
}

// The part of pixel column x, between heights top and bottom, left of an edge that crosses the row from
// leftIntersect to rightIntersect.
Q_ALWAYS_INLINE WideFixed shareLeftOf(int x, WideFixed top, WideFixed bottom, WideFixed leftIntersectX,
        WideFixed rightIntersectX, WideFixed slope, WideFixed invSlope)
{
    // The result is an area in 16.16, at most bottom - top. The crossings must come in order of x,
    // whichever of them is at the top; the sign of slope tells which. slope is x per row, invSlope
    // is y per column.
    const WideFixed leftX = fixedOfInt(x);
    const WideFixed rightX = fixedOfInt(x) + kFixedOne;
    // The edge stays inside the column: height times the mean distance from the column's left
    // side. Crossing from 0.25 to 0.75 over a whole row gives 0.25 + 0.5 / 2 = 0.5.
    if (leftIntersectX >= leftX && rightIntersectX <= rightX)
        return fixedMultiply(bottom - top, leftIntersectX - leftX + ((rightIntersectX - leftIntersectX) >> 1));
    // The edge passes wholly to the right, so the whole strip lies left of it; in the next case it
    // passes wholly to the left and nothing does.
    if (leftIntersectX >= rightX)
        return bottom - top;
    if (rightIntersectX <= leftX && leftIntersectX < leftX)
        return 0;
    // Where the edge crosses the pixel's sides.
    const WideFixed leftIntersectY
            = top + fixedMultiply(leftX - (slope > 0 ? leftIntersectX : rightIntersectX), invSlope);
    // One column further along the edge, hence one invSlope further in y.
    const WideFixed rightIntersectY = leftIntersectY + invSlope;
    // The edge starts inside the column and leaves through its right side: the strip less the
    // triangle beyond the edge. From x 0.5 at the top with slope 1, the right side is met at y
    // 0.5, the triangle is 0.25 * 0.5 = 0.125 and the share 0.875.
    if (leftIntersectX >= leftX) {
        if (slope > 0)
            return (bottom - top) - ((((rightX - leftIntersectX) >> 1) * (rightIntersectY - top)) >> 16);
        return (bottom - top) - ((((rightX - leftIntersectX) >> 1) * (bottom - rightIntersectY)) >> 16);
    }
    // The edge comes in through the left side and ends inside the column, so just the triangle it
    // cuts off lies to its left.
    if (rightIntersectX <= rightX) {
        if (slope > 0)
            return (((rightIntersectX - leftX) >> 1) * (bottom - leftIntersectY)) >> 16;
        return (((rightIntersectX - leftX) >> 1) * (leftIntersectY - top)) >> 16;
    }
    // The edge crosses both sides: the part wholly left of it, plus half the height it takes to
    // cross. Running from -0.5 to 1.5 in a row, it meets the sides at y 0.25 and 0.75, giving 0.25
    // + 0.25 = 0.5.
    if (slope > 0)
        return (bottom - rightIntersectY) + ((rightIntersectY - leftIntersectY) >> 1);
    return (rightIntersectY - top) + ((leftIntersectY - rightIntersectY) >> 1);
}

} // namespace

bool ChartWideLine::enabled()
{
    return s_wideLines;
}

void ChartWideLine::setEnabled(bool on)
{
    s_wideLines = on;
}

bool ChartWideLine::begin(QPainter *painter)
{
    // Cleared before the painter is looked at, so that a failed begin leaves drawLine() doing
    // nothing.
    m_bits = nullptr;
    if (!s_wideLines || !painter || !begin(painter, painter->pen(), false))
        return false;
    // Must follow the other begin(), which sets it to true. The painter's own pen is in use here,
    // so painterLine() need not set one.
    m_ownPen = false;
    return true;
}

bool ChartWideLine::begin(QPainter *painter, const QPen &pen, bool smoothed)
{
    m_bits = nullptr;
    if (!s_wideLines || !painter)
        return false;
    const ChartWidePenTarget target = ChartWidePenTarget::of(painter, pen, smoothed);
    if (!target.usable())
        return false;
    // The painter's pen and hints may change between lines: a line left to the painter sets them each time.
    m_pen = pen;
    m_smoothed = smoothed;
    m_ownPen = true;
    QImage *image = target.image;
    const QColor color = pen.color();
    m_painter = painter;
    m_matrix = target.matrix;
    m_width = target.width;
    m_squareCap = pen.capStyle() == Qt::SquareCap;
    m_flatCap = pen.capStyle() == Qt::FlatCap;
    m_color = QColor(qPremultiply(color.rgba64())).rgba();
    // The pen's share of a blend at each coverage, worked out once so that a pixel costs one
    // multiplication, for the share it keeps.
    for (uint a = 0; a < 256; ++a)
        m_colors[a] = vln_chartByteMul(m_color, a);
    // The blend's rounding moves some channel values by a step over themselves, 152 at coverage 26 among them:
    // pixels in such a colour are blended like any other.
    m_keepsOwn = true;
    // Tests whether blending the colour over itself gives it back at each partial coverage. 0 and
    // 255 are left out, as they keep the pixel or replace it. Where this holds, rasterize() may
    // skip pixels already in the pen's colour.
    for (uint a = 1; a < 255; ++a)
        m_keepsOwn = m_keepsOwn && m_colors[a] + vln_chartByteMul(m_color, 255 - a) == m_color;
    m_clip = target.clip;
    m_bytesPerLine = image->bytesPerLine();
    // Last: bits() may detach the image, which the painter holds already.
    m_bits = image->bits();
    return true;
}

void ChartWideLine::drawLine(const QPointF &a, const QPointF &b)
{
    if (!m_bits || m_clip.isEmpty())
        return;
    const QLineF line = m_matrix.map(QLineF(a, b));
    // Ends far outside or not finite are left to the painter: its fixed point would wrap there.
    const double farthest = qMax(
            qMax(std::fabs(line.x1()), std::fabs(line.y1())), qMax(std::fabs(line.x2()), std::fabs(line.y2())));
    if (!(farthest < kFarthestWideEnd)) {
        // The unmapped ends are passed on, as the painter applies its own transform.
        painterLine(a, b);
        return;
    }
    if (line.p1() == line.p2()) {
        // A point: a level piece as long as the pen is wide.
        if (!m_flatCap) {
            const QLineF level = m_matrix.map(
                    QLineF(QPointF(a.x() - m_width * 0.5, a.y()), QPointF(a.x() + m_width * 0.5, a.y())));
            // No caps are asked for, as the piece's length already stands for them. With a flat
            // cap a point draws nothing.
            rasterize(level.p1(), level.p2(), m_width / level.length(), false);
        }
        return;
    }
    rasterize(line.p1(), line.p2(), m_width / line.length(), m_squareCap);
}

// As the other drawLine(), with the length of the cap at each end chosen by the caller, in device
// pixels, from none to half the pen's width.
void ChartWideLine::drawLine(const QPointF &a, const QPointF &b, double capA, double capB)
{
    if (!m_bits || m_clip.isEmpty())
        return;
    const QLineF line = m_matrix.map(QLineF(a, b));
    const double farthest
            = qMax(qMax(std::fabs(line.x1()), std::fabs(line.y1())), qMax(std::fabs(line.x2()), std::fabs(line.y2())));
    const double length = line.length();
    // Without square caps, or where no direction can be worked out, the cap lengths are not used.
    if (!m_squareCap || !(farthest < kFarthestWideEnd) || !(length > 0)) {
        drawLine(a, b);
        return;
    }
    // The caps taken as part of a flat-capped line.
    const QPointF along = (line.p2() - line.p1()) / length;
    // With a pen 4 wide, a cap of 5 is held to 2 and one of -1 to 0.
    const QPointF from = line.p1() - qBound(0.0, capA, 0.5 * m_width) * along;
    const QPointF to = line.p2() + qBound(0.0, capB, 0.5 * m_width) * along;
    // The fraction is taken of the lengthened line, or the band would come out too wide: 10 long
    // with caps of 2 and a pen 4 wide gives 4 / 14.
    rasterize(from, to, m_width / QLineF(from, to).length(), false);
}

void ChartWideLine::painterLine(const QPointF &a, const QPointF &b)
{
    if (!m_ownPen) {
        m_painter->drawLine(a, b);
        return;
    }
    // The pen and the hint are put back after the line, so that the caller finds the painter as it
    // was.
    const QPen saved = m_painter->pen();
    const bool antialiased = m_painter->testRenderHint(QPainter::Antialiasing);
    m_painter->setPen(m_pen);
    // Smoothing may turn antialiasing on for this line but does not turn off what the painter has
    // on.
    m_painter->setRenderHint(QPainter::Antialiasing, m_smoothed || antialiased);
    m_painter->drawLine(a, b);
    m_painter->setRenderHint(QPainter::Antialiasing, antialiased);
    m_painter->setPen(saved);
}

// Blends one coverage over a run of pixels. Nothing is checked against the clip here: the caller
// must keep the run and the row inside it.
Q_ALWAYS_INLINE void ChartWideLine::span(int x, int length, int y, int coverage)
{
    if (!coverage || !length)
        return;
    // The engine keeps a span's coverage in a byte.
    const uint c = uchar(coverage);
    uint *target = reinterpret_cast<uint *>(m_bits + y * m_bytesPerLine) + x;
    if (c == 255) {
        std::fill(target, target + length, m_color);
        return;
    }
    // Source over destination: at coverage 128 a pixel takes the stored colour for 128 and keeps
    // 127/255 of itself.
    const uint color = m_colors[c], keep = 255 - c;
    for (int i = 0; i < length; ++i)
        target[i] = color + vln_chartByteMul(target[i], keep);
}

// The ends are in device pixels and width is a fraction of the distance between them, so it has to
// be scaled whenever that distance changes.
void ChartWideLine::rasterize(const QPointF &a, const QPointF &b, double width, bool squareCap)
{
    // Copied: the pixels written below could otherwise be the members, as far as the compiler knows.
    const QRect clipRect = m_clip;
    if (a == b || !(width > 0.0) || clipRect.isEmpty())
        return;
    QPointF pa = a, pb = b;
    // Half the width times the whole vector is half the pen's width along the line: 10 long with
    // width 0.4 moves each end out by 2.
    if (squareCap) {
        const QPointF delta = pb - pa;
        pa -= (0.5 * width) * delta;
        pb += (0.5 * width) * delta;
    }
    // How far the band's corners lie from its middle line in x and y. The clip grows by this much,
    // or a line just outside whose band reaches inside would be lost.
    const QPointF offs = QPointF(std::fabs(b.y() - a.y()), std::fabs(b.x() - a.x())) * width * 0.5;
    // QRect's bottom right is the last pixel inside, so one is added to reach the far side of that
    // pixel.
    const QRectF clip(clipRect.topLeft() - offs, clipRect.bottomRight() + QPoint(1, 1) + offs);
    if (clipLine(&pa, &pb, clip))
        return;
    {
        // The width is in units of the length, which the clip shortened.
        const QPointF d0 = a - b;
        // Measured from the ends as given, so the caps' lengthening is made up for as well: 0.4 of
        // 10 becomes 0.4 * 10 / 14 of 14, still 4 pixels.
        const double w0 = d0.x() * d0.x() + d0.y() * d0.y();
        const QPointF d = pa - pb;
        const double w = d.x() * d.x() + d.y() * d.y();
        // Cut down to a point, the line has no direction, and the division below would be by zero.
        if (w == 0)
            return;
        width *= std::sqrt(w0 / w);
    }
    // From (0, 5) to (10, 5) with width 0.2, the ends become (5, 4) and (5, 6) and the width 5: 2
    // long and 10 wide, the same rectangle. Both ends now share x, so the upright case below takes
    // it.
    if (sameIn26Dot6(pa.y(), pb.y())) {
        // Level: turned upright about its middle.
        const double x = (pa.x() + pb.x()) * 0.5;
        const double dx = std::fabs(pb.x() - pa.x()) * 0.5;
        const double y = pa.y();
        const double dy = width * dx;
        pa = QPointF(x, y - dy);
        pb = QPointF(x, y + dy);
        width = 1 / width;
    }
    if (sameIn26Dot6(pa.x(), pb.x())) {
        if (pa.y() > pb.y())
            std::swap(pa, pb);
        const double dy = pb.y() - pa.y();
        const double halfWidth = 0.5 * width * dy;
        double left = pa.x() - halfWidth;
        double right = pa.x() + halfWidth;
        // Held to the clip, as span() writes wherever it is told to.
        left = qBound(double(clipRect.left()), left, double(clipRect.right() + 1));
        right = qBound(double(clipRect.left()), right, double(clipRect.right() + 1));
        pa.ry() = qBound(double(clipRect.top()), pa.y(), double(clipRect.bottom() + 1));
        pb.ry() = qBound(double(clipRect.top()), pb.y(), double(clipRect.bottom() + 1));
        if (sameIn26Dot6(left, right) || sameIn26Dot6(pa.y(), pb.y()))
            return;
        const int iLeft = int(left);
        const int iRight = int(right);
        // The shares of the first and last column that are covered: 0.75 for a left side at 2.25,
        // 0.5 for a right side at 5.5.
        const WideFixed leftWidth = fixedOfInt(iLeft + 1) - fixedOf(left);
        const WideFixed rightWidth = fixedOf(right) - fixedOfInt(iRight);
        WideFixed coverage[3];
        int xs[3];
        int lengths[3];
        int n = 1;
        if (iLeft == iRight) {
            // Both sides in one column: from 2.25 to 2.75 the shares are 0.75 and 0.75, and 0.75 +
            // 0.75 - 1 = 0.5 is covered.
            coverage[0] = leftWidth == kFixedOne ? rightWidth * 255 : (rightWidth + leftWidth - kFixedOne) * 255;
            xs[0] = iLeft;
            lengths[0] = 1;
        } else {
            coverage[0] = leftWidth * 255;
            xs[0] = iLeft;
            lengths[0] = 1;
            // A left side on a pixel boundary needs no column of its own: the first run takes all
            // the whole columns.
            if (leftWidth == kFixedOne) {
                lengths[0] = iRight - iLeft;
            } else if (iRight - iLeft > 1) {
                coverage[1] = fixedOfInt(255);
                xs[1] = iLeft + 1;
                lengths[1] = iRight - iLeft - 1;
                ++n;
            }
            // A right side on a boundary adds no run. That also keeps the column just past the
            // clip unwritten when right was held to the clip's end.
            if (rightWidth) {
                coverage[n] = rightWidth * 255;
                xs[n] = iRight;
                lengths[n] = 1;
                ++n;
            }
        }
        const WideFixed iTopFP = fixedOfInt(int(pa.y()));
        const WideFixed iBottomFP = fixedOfInt(int(pb.y()));
        const WideFixed yPa = fixedOf(pa.y());
        const WideFixed yPb = fixedOf(pb.y());
        for (WideFixed yFP = iTopFP; yFP <= iBottomFP; yFP += kFixedOne) {
            // The part of the row between the ends: from y 1.5 to 3.25, rows 1, 2 and 3 get 0.5, 1
            // and 0.25. An end on a whole row leaves a height of zero there, which span() passes
            // over.
            const WideFixed rowHeight = qMin(yFP + kFixedOne, yPb) - qMax(yFP, yPa);
            const int y = intOfFixed(yFP);
            if (y > clipRect.bottom())
                break;
            for (int i = 0; i < n; ++i)
                span(xs[i], lengths[i], y, intOfFixed(fixedMultiply(rowHeight, coverage[i])));
        }
        return;
    }

    if (pa.y() > pb.y())
        std::swap(pa, pb);
    QPointF delta = pb - pa;
    delta *= 0.5 * width;
    // delta turned by a right angle, now half the pen's width long: the step from the middle line
    // to either long side.
    const QPointF perp(delta.y(), -delta.x());
    QPointF top, left, right, bottom;
    // Names the corners by where they lie. From (0, 0) to (30, 40) with width 0.2, perp is (4,
    // -3), so top is (4, -3), left (-4, 3), right (34, 37) and bottom (26, 43). Either of left and
    // right may be the higher one.
    if (pa.x() < pb.x()) {
        top = pa + perp;
        left = pa - perp;
        right = pb + perp;
        bottom = pb - perp;
    } else {
        top = pa - perp;
        left = pb - perp;
        right = pa + perp;
        bottom = pb + perp;
    }
    // Snapped before the slopes are taken, so that the edges run through the snapped corners.
    top = snappedTo26Dot6(top);
    bottom = snappedTo26Dot6(bottom);
    left = snappedTo26Dot6(left);
    right = snappedTo26Dot6(right);

    const double topBound = qBound(double(clipRect.top()), top.y(), double(clipRect.bottom()));
    const double bottomBound = qBound(double(clipRect.top()), bottom.y(), double(clipRect.bottom()));
    const QPointF topLeftEdge = left - top;
    const QPointF topRightEdge = right - top;
    const QPointF bottomLeftEdge = bottom - left;
    const QPointF bottomRightEdge = bottom - right;
    // x per row. The upper left and lower right edges lean left going down or stand upright, the
    // other two lean right or stand upright; the order in which crossings are given to
    // shareLeftOf() rests on this.
    const double topLeftSlope = safeDivide(topLeftEdge.x(), topLeftEdge.y());
    const double bottomLeftSlope = safeDivide(bottomLeftEdge.x(), bottomLeftEdge.y());
    const double topRightSlope = safeDivide(topRightEdge.x(), topRightEdge.y());
    const double bottomRightSlope = safeDivide(bottomRightEdge.x(), bottomRightEdge.y());
    const WideFixed topLeftSlopeFP = fixedOf(topLeftSlope);
    const WideFixed topRightSlopeFP = fixedOf(topRightSlope);
    const WideFixed bottomLeftSlopeFP = fixedOf(bottomLeftSlope);
    const WideFixed bottomRightSlopeFP = fixedOf(bottomRightSlope);
    const WideFixed invTopLeftSlopeFP = fixedOf(safeDivide(1, topLeftSlope));
    const WideFixed invTopRightSlopeFP = fixedOf(safeDivide(1, topRightSlope));
    const WideFixed invBottomLeftSlopeFP = fixedOf(safeDivide(1, bottomLeftSlope));
    const WideFixed invBottomRightSlopeFP = fixedOf(safeDivide(1, bottomRightSlope));

    const WideFixed iTopFP = fixedOfInt(int(topBound));
    const WideFixed iLeftFP = fixedOfInt(int(left.y()));
    const WideFixed iRightFP = fixedOfInt(int(right.y()));
    const WideFixed iBottomFP = fixedOfInt(int(bottomBound));
    // Where the upper edges, drawn on if need be, meet the top of the first row, not the corner: a
    // corner at (4, 2.5) with slope -1.5 gives 4.75 at y 2.
    WideFixed leftIntersectAf = fixedOf(top.x() + (int(topBound) - top.y()) * topLeftSlope);
    WideFixed rightIntersectAf = fixedOf(top.x() + (int(topBound) - top.y()) * topRightSlope);
    WideFixed leftIntersectBf = 0;
    WideFixed rightIntersectBf = 0;
    // With a side corner above the first row, its lower edge is already running and no corner row
    // will set its start. Otherwise the value stays unused until that row sets it.
    if (iLeftFP < iTopFP)
        leftIntersectBf = fixedOf(left.x() + (int(topBound) - left.y()) * bottomLeftSlope);
    if (iRightFP < iTopFP)
        rightIntersectBf = fixedOf(right.x() + (int(topBound) - right.y()) * bottomRightSlope);

    WideFixed topLeftIntersectBf, topRightIntersectBf;
    WideFixed bottomLeftIntersectAf, bottomLeftIntersectBf, bottomRightIntersectAf, bottomRightIntersectBf;
    const WideFixed yTopFP = fixedOf(top.y());
    const WideFixed yLeftFP = fixedOf(left.y());
    const WideFixed yRightFP = fixedOf(right.y());
    const WideFixed yBottomFP = fixedOf(bottom.y());
    // The first row may begin partway down, at the top corner; the crossings used for its coverage
    // are moved to that height.
    WideFixed rowTop = qMax(iTopFP, yTopFP);
    WideFixed topLeftIntersectAf = leftIntersectAf + fixedMultiply(topLeftSlopeFP, rowTop - iTopFP);
    WideFixed topRightIntersectAf = rightIntersectAf + fixedMultiply(topRightSlopeFP, rowTop - iTopFP);

    WideFixed yFP = iTopFP;
    const uint penColor = m_color;
    const uint *const penColors = m_colors;
    // Pixels equal to this are passed over: the pen's colour where its blend keeps it, else no pixel at all.
    const quint64 keptColor = m_keepsOwn ? quint64(penColor) : quint64(1) << 32;
    uchar *const bits = m_bits;
    const qsizetype bytesPerLine = m_bytesPerLine;
    // A row of the piece. A row other than the corners' lies above or below each side corner's row, as the phases
    // say (-1 above, 1 below, 0 looked up): written apart, such rows leave out the corners' branches.
    auto rowAt = [&](auto leftPhase, auto rightPhase) WIDE_INLINE {
        constexpr int lp = decltype(leftPhase)::value, rp = decltype(rightPhase)::value;
        const bool atLeft = lp == 0 && yFP == iLeftFP;
        const bool beforeLeft = lp == 0 ? yFP < iLeftFP : lp < 0;
        const bool atRight = rp == 0 && yFP == iRightFP;
        const bool beforeRight = rp == 0 ? yFP < iRightFP : rp < 0;
        // Rows with both phases fixed end before the bottom corner's row, so it need not be looked
        // for there.
        const bool atBottom = (lp == 0 || rp == 0) && yFP == iBottomFP;
        const WideFixed rowBottomLeft = qMin(yFP + kFixedOne, yLeftFP);
        const WideFixed rowBottomRight = qMin(yFP + kFixedOne, yRightFP);
        const WideFixed rowTopLeft = qMax(yFP, yLeftFP);
        const WideFixed rowTopRight = qMax(yFP, yRightFP);
        const WideFixed rowBottom = qMin(yFP + kFixedOne, yBottomFP);
        if (atLeft) {
            const int y = intOfFixed(yFP);
            // Worked out afresh from the corner; the rows below add the slope to it.
            leftIntersectBf = fixedOf(left.x() + (y - left.y()) * bottomLeftSlope);
            topLeftIntersectBf = leftIntersectBf + fixedMultiply(bottomLeftSlopeFP, rowTopLeft - yFP);
            bottomLeftIntersectAf = leftIntersectAf + fixedMultiply(topLeftSlopeFP, rowBottomLeft - yFP);
        } else {
            topLeftIntersectBf = leftIntersectBf;
            bottomLeftIntersectAf = leftIntersectAf + topLeftSlopeFP;
        }
        if (atRight) {
            const int y = intOfFixed(yFP);
            rightIntersectBf = fixedOf(right.x() + (y - right.y()) * bottomRightSlope);
            topRightIntersectBf = rightIntersectBf + fixedMultiply(bottomRightSlopeFP, rowTopRight - yFP);
            bottomRightIntersectAf = rightIntersectAf + fixedMultiply(topRightSlopeFP, rowBottomRight - yFP);
        } else {
            topRightIntersectBf = rightIntersectBf;
            bottomRightIntersectAf = rightIntersectAf + topRightSlopeFP;
        }
        if (atBottom) {
            bottomLeftIntersectBf = leftIntersectBf + fixedMultiply(bottomLeftSlopeFP, rowBottom - yFP);
            bottomRightIntersectBf = rightIntersectBf + fixedMultiply(bottomRightSlopeFP, rowBottom - yFP);
        } else {
            bottomLeftIntersectBf = leftIntersectBf + bottomLeftSlopeFP;
            bottomRightIntersectBf = rightIntersectBf + bottomRightSlopeFP;
        }
        int leftMin, leftMax, rightMin, rightMax;
        if (beforeLeft) {
            leftMin = intOfFixed(bottomLeftIntersectAf);
            leftMax = intOfFixed(topLeftIntersectAf);
        } else if (atLeft) {
            // Both values stand at the corner's height, one at the end of the upper edge, the
            // other at the start of the lower.
            leftMin = intOfFixed(qMax(bottomLeftIntersectAf, topLeftIntersectBf));
            leftMax = intOfFixed(qMax(topLeftIntersectAf, bottomLeftIntersectBf));
        } else {
            leftMin = intOfFixed(topLeftIntersectBf);
            leftMax = intOfFixed(bottomLeftIntersectBf);
        }
        // The columns index the image directly below, so they must lie inside the clip.
        leftMin = qBound(clipRect.left(), leftMin, clipRect.right());
        leftMax = qBound(clipRect.left(), leftMax, clipRect.right());
        if (beforeRight) {
            rightMin = intOfFixed(topRightIntersectAf);
            rightMax = intOfFixed(bottomRightIntersectAf);
        } else if (atRight) {
            rightMin = intOfFixed(qMin(topRightIntersectAf, bottomRightIntersectBf));
            rightMax = intOfFixed(qMin(bottomRightIntersectAf, topRightIntersectBf));
        } else {
            rightMin = intOfFixed(bottomRightIntersectBf);
            rightMax = intOfFixed(topRightIntersectBf);
        }
        rightMin = qBound(clipRect.left(), rightMin, clipRect.right());
        rightMax = qBound(clipRect.left(), rightMax, clipRect.right());
        // Where the band is narrow, left and right edges share columns. These limits keep the
        // loops below inside the band's columns, with no pixel blended twice.
        if (leftMax > rightMax)
            leftMax = rightMax;
        if (rightMin < leftMin)
            rightMin = leftMin;

        const WideFixed rowHeight = rowBottom - rowTop;
        const int row = intOfFixed(yFP);
        // Which edges cross this row, the same for each of its pixels.
        const bool upperLeft = (beforeLeft || atLeft) && rowBottomLeft > rowTop;
        const bool lowerLeft = !beforeLeft && rowBottom > rowTopLeft;
        const bool upperRight = (beforeRight || atRight) && rowBottomRight > rowTop;
        const bool lowerRight = !beforeRight && rowBottom > rowTopRight;
        // What the right edges leave out of pixel x.
        auto rightOut = [&](int x) WIDE_INLINE {
            WideFixed excluded = 0;
            if (upperRight)
                excluded += (rowBottomRight - rowTop)
                        - shareLeftOf(x, rowTop, rowBottomRight, topRightIntersectAf, bottomRightIntersectAf,
                                topRightSlopeFP, invTopRightSlopeFP);
            if (lowerRight)
                excluded += (rowBottom - rowTopRight)
                        - shareLeftOf(x, rowTopRight, rowBottom, bottomRightIntersectBf, topRightIntersectBf,
                                bottomRightSlopeFP, invBottomRightSlopeFP);
            return excluded;
        };
        uint *pixels = reinterpret_cast<uint *>(bits + row * bytesPerLine);
        // One pixel of an edge, as a span of one would write it. The blend gives the pen's colour at a whole
        // coverage and keeps the pixel at none: no branch, for which coverage comes next follows no pattern.
        auto edgePixel = [&](int x, WideFixed covered) WIDE_INLINE {
            const uint c = uchar(intOfFixed(255 * covered));
            pixels[x] = penColors[c] + vln_chartByteMul(pixels[x], 255 - c);
        };
        int x = leftMin;
        while (x <= leftMax) {
            // A pixel in the pen's colour stays so under any coverage of it, when its blend keeps it.
            if (pixels[x] == keptColor) {
                ++x;
                continue;
            }
            WideFixed excluded = 0;
            if (upperLeft)
                excluded += shareLeftOf(x, rowTop, rowBottomLeft, bottomLeftIntersectAf, topLeftIntersectAf,
                        topLeftSlopeFP, invTopLeftSlopeFP);
            if (lowerLeft)
                excluded += shareLeftOf(x, rowTopLeft, rowBottom, topLeftIntersectBf, bottomLeftIntersectBf,
                        bottomLeftSlopeFP, invBottomLeftSlopeFP);
            // A right edge crosses this column too, so both sides' losses come off: a whole row
            // losing 0.25 and 0.125 leaves 0.625, a coverage of 159.
            if (x >= rightMin)
                excluded += rightOut(x);
            edgePixel(x, rowHeight - excluded);
            ++x;
        }
        // Columns no edge touches: the height of the row alone is their coverage.
        if (x < rightMin) {
            const uint c = uchar(intOfFixed(255 * rowHeight));
            uint *target = pixels + x;
            const int length = rightMin - x;
            if (c == 255) {
                std::fill(target, target + length, penColor);
            } else if (c) {
                const uint color = penColors[c], keep = 255 - c;
                for (int i = 0; i < length; ++i)
                    target[i] = color + vln_chartByteMul(target[i], keep);
            }
            x = rightMin;
        }
        // Columns the first loop took are behind x already, so just the right edges cut into the
        // ones left.
        while (x <= rightMax) {
            if (pixels[x] != keptColor)
                edgePixel(x, rowHeight - rightOut(x));
            ++x;
        }
        leftIntersectAf += topLeftSlopeFP;
        leftIntersectBf += bottomLeftSlopeFP;
        rightIntersectAf += topRightSlopeFP;
        rightIntersectBf += bottomRightSlopeFP;
        // From the second row on, a row starts at its own top, so the first row's shift to the
        // corner drops out.
        topLeftIntersectAf = leftIntersectAf;
        topRightIntersectAf = rightIntersectAf;
        yFP += kFixedOne;
        rowTop = yFP;
    };
    using Looked = std::integral_constant<int, 0>;
    using Above = std::integral_constant<int, -1>;
    using Below = std::integral_constant<int, 1>;
    // The rows between two corners' rows share their phases: chosen once a stretch, not once a row.
    while (yFP <= iBottomFP) {
        // The next row holding a corner, at the latest the bottom one.
        WideFixed corner = iBottomFP;
        if (iLeftFP >= yFP && iLeftFP < corner)
            corner = iLeftFP;
        if (iRightFP >= yFP && iRightFP < corner)
            corner = iRightFP;
        if (yFP < corner) {
            // yFP cannot equal a side corner's row here, as corner would then be yFP, so "not
            // before" means "below".
            if (yFP < iLeftFP) {
                if (yFP < iRightFP) {
                    while (yFP < corner)
                        rowAt(Above(), Above());
                } else {
                    while (yFP < corner)
                        rowAt(Above(), Below());
                }
            } else if (yFP < iRightFP) {
                while (yFP < corner)
                    rowAt(Below(), Above());
            } else {
                while (yFP < corner)
                    rowAt(Below(), Below());
            }
        }
        // The corner's own row, which moves yFP on even when no rows came before it. With rows 0
        // to 43 and side corners in rows 3 and 37, rows 3, 37 and 43 come here, and 0-2, 4-36 and
        // 38-42 go through the loops above.
        rowAt(Looked(), Looked());
    }
}

VORLIN_END_NAMESPACE
