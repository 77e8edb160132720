#include "ChartLineSeries2D.h"
#include "ChartAreaSeries2D_p.h"
#include "ChartLineSeries2D_p.h"
#include "ChartMarker.h"
#include "ChartMarkerCopies_p.h"
#include "ChartSeries2D_p.h"
#include "ChartTrendDataFormula.h"
#include "chart/Chart.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "painter/ChartDirectBlend_p.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartDataFormula.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
int s_fastPaths = ChartLineSeriesItem::AllFastPaths;
const int kLargestMarkerImage = 1024;

// A marker drawn once into an image for each colour pair, then copied to every point of that colour.
struct MarkerImage
{
    QRgb start;
    QRgb final;
    // [k] is the marker blended k + 1 times over itself; the list ends where another blend changes nothing.
    std::vector<QImage> images;
    bool settled = false;

    const QImage &stacked(int times)
    {
        while (!settled && int(images.size()) < times) {
            QImage next = images.back();
            QPainter p(&next);
            p.drawImage(0, 0, images.front());
            p.end();
            settled = next == images.back();
            images.push_back(std::move(next));
        }
        return images[size_t(qMin(times, int(images.size())) - 1)];
    }
};

// Whether two points draw the same marker: the series' colours, or the same colours of their own.
bool sameMarkerColours(const ChartDataPoint *a, const ChartDataPoint *b, bool alternate)
{
    if (!a || !b)
        return a == b;
    if (alternate)
        return a->color() == b->color() && (a->color().isValid() || a->paletteIndex() == b->paletteIndex());
    return a->color() == b->color();
}

// Copies are placed exactly only on whole pixels of a raster device: a painter that scales, rotates or shifts by
// a fraction, or that records vectors (printing, pictures), draws each marker itself.
bool copiesLandOnPixels(QPainter *painter)
{
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate)
        return false;
    return t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// The rasterizer fills the whole device for coordinates near the limits of a double: a piece is cut to a box far
// beyond any device before it is drawn, which leaves its visible part as it was (whole bounds keep upright pieces
// on whole pixels). False when nothing of it is left.
bool cutToReach(QPointF &a, QPointF &b)
{
    const double reach = 1048576;
    auto inside = [reach](const QPointF &p) { return std::fabs(p.x()) <= reach && std::fabs(p.y()) <= reach; };
    if (inside(a) && inside(b))
        return true;
    if (!finitePoint(a) || !finitePoint(b))
        return false;
    // In quarters, so that the difference of two far ends cannot overflow. Each cut is measured from the end
    // nearer to it: from the other end it would lose all its digits (1 - 1e-295 is 1).
    const double fromA[2] = {a.x() / 4, a.y() / 4}, fromB[2] = {b.x() / 4, b.y() / 4};
    const double alongA[2] = {fromB[0] - fromA[0], fromB[1] - fromA[1]};
    const double alongB[2] = {-alongA[0], -alongA[1]};
    // Where the piece from `from` on `along` enters and leaves the box; false when it never is inside.
    auto within = [reach](const double *from, const double *along, double *t0, double *t1) {
        *t0 = 0;
        *t1 = 1;
        for (int k = 0; k < 2; ++k) {
            if (along[k] == 0) {
                if (std::fabs(from[k]) > reach / 4)
                    return false;
                continue;
            }
            double enter = (-reach / 4 - from[k]) / along[k], leave = (reach / 4 - from[k]) / along[k];
            if (enter > leave)
                std::swap(enter, leave);
            *t0 = qMax(*t0, enter);
            *t1 = qMin(*t1, leave);
        }
        return *t0 <= *t1;
    };
    double a0 = 0, a1 = 1, b0 = 0, b1 = 1;
    if (!within(fromA, alongA, &a0, &a1) || !within(fromB, alongB, &b0, &b1))
        return false;
    auto at = [reach](const double *from, const double *along, double t) {
        return QPointF(qBound(-reach, 4 * (from[0] + t * along[0]), reach),
                qBound(-reach, 4 * (from[1] + t * along[1]), reach));
    };
    // a's cut is where the piece enters from a, which is where it leaves seen from b.
    const QPointF cutA = inside(a) ? a : a0 <= 0.5 ? at(fromA, alongA, a0) : at(fromB, alongB, b1);
    const QPointF cutB = inside(b) ? b : b0 <= 0.5 ? at(fromB, alongB, b0) : at(fromA, alongA, a1);
    a = cutA;
    b = cutB;
    return true;
}

// How far beyond the plot a point can still ink it through a pen of that thickness, bounded for any thickness.
int lineReach(int thickness)
{
    return int(qBound(qint64(INT_MIN / 2), 2 * qint64(thickness) + 2, qint64(INT_MAX / 2)));
}

void drawPiece(QPainter *painter, QPointF a, QPointF b)
{
    if (cutToReach(a, b))
        painter->drawLine(a, b);
}

// Zero-length pieces of the pen on a device scaled by a whole factor, as the painter draws them: each a box of
// device pixels around its point, filled solid. A run of them along a column whose neighbours stand no further
// apart than the box reaches covers one box over all of them, filled here as one rectangle.
class DotRuns
{
public:
    DotRuns() = default;
    // Found by drawing the pieces on the side, with the painter's pen and hints: unusable where a piece leaves
    // a pixel partly covered or the filled box would come out otherwise.
    DotRuns(QPainter *painter, bool rotated)
    {
        const QTransform t = painter->deviceTransform();
        const double scale = t.m11();
        // Halving is exact: the rectangle's corners land back on the very device pixels.
        if (t.type() != QTransform::TxScale || scale != t.m22() || !(scale >= 2 && scale <= 8)
                || (int(scale) & (int(scale) - 1)) != 0 || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
            return;
        const QPen pen = painter->pen();
        if (!(pen.widthF() > 0 && pen.widthF() <= 64) || pen.brush().style() != Qt::SolidPattern
                || !pen.brush().isOpaque())
            return;
        m_scale = int(scale);
        m_dx = t.dx();
        m_dy = t.dy();
        m_brush = pen.brush();
        const int half = 2 * int(std::ceil(pen.widthF())) + 4;
        const QPointF at(half, half);
        const QImage one = drawn(painter, half, [&](QPainter *p) { p->drawLine(at, at); });
        const QRgb solid = qPremultiply(pen.brush().color().rgba());
        QRect box;
        for (int y = 0; y < one.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(one.constScanLine(y));
            for (int x = 0; x < one.width(); ++x) {
                if (line[x] == 0)
                    continue;
                if (line[x] != solid)
                    return;
                box |= QRect(x, y, 1, 1);
            }
        }
        if (box.isEmpty())
            return;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(one.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) {
                if (line[x] != solid)
                    return;
            }
        }
        m_box = box.translated(-half * m_scale, -half * m_scale);
        m_mergeRows = (rotated ? m_box.width() : m_box.height()) / m_scale;
        if (m_mergeRows < 1)
            return;
        // Two pieces as far apart as a run lets them, against the one rectangle over both.
        const QPointF far = rotated ? at + QPointF(m_mergeRows, 0) : at + QPointF(0, m_mergeRows);
        const QImage two = drawn(painter, half, [&](QPainter *p) {
            p->drawLine(at, at);
            p->drawLine(far, far);
        });
        const QImage filled = drawn(painter, half, [&](QPainter *p) { fill(p, at, far, 0, 0); });
        QImage boxed = drawn(painter, half, [](QPainter *) {});
        const QRect both
                = QRect(at.toPoint() * m_scale + m_box.topLeft(), far.toPoint() * m_scale + m_box.bottomRight());
        for (int y = both.top(); y <= both.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(boxed.scanLine(y)) + both.left(), both.width(), solid);
        m_usable = two == filled && two == boxed;
        // On an image, written straight into its pixels as the engine would fill them.
        m_solid = solid;
        if (m_usable)
            m_target = ChartDirectTarget::ofDevice(painter);
    }

    bool usable() const { return m_usable; }
    // How many rows apart two pieces of a run may stand.
    int mergeRows() const { return m_usable ? m_mergeRows : 0; }
    // The pieces of a run from `from` to `to` on the painter.
    void fill(QPainter *painter, const QPointF &from, const QPointF &to) const { fill(painter, from, to, m_dx, m_dy); }

private:
    template<typename Draw>
    QImage drawn(QPainter *painter, int half, Draw draw) const
    {
        const int side = 3 * half * m_scale;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        p.setTransform(QTransform::fromScale(m_scale, m_scale));
        p.setPen(painter->pen());
        draw(&p);
        p.end();
        return image;
    }

    void fill(QPainter *painter, const QPointF &from, const QPointF &to, double dx, double dy) const
    {
        // On the device, cut to a reach beyond any device: the pixels left out are on none.
        const double reach = 1 << 22;
        const double left = qBound(-reach, qMin(from.x(), to.x()) * m_scale + dx + m_box.left(), reach);
        const double right = qBound(-reach, qMax(from.x(), to.x()) * m_scale + dx + m_box.right() + 1, reach);
        const double top = qBound(-reach, qMin(from.y(), to.y()) * m_scale + dy + m_box.top(), reach);
        const double bottom = qBound(-reach, qMax(from.y(), to.y()) * m_scale + dy + m_box.bottom() + 1, reach);
        if (!(left < right && top < bottom))
            return;
        if (m_target.usable()) {
            const QRect box
                    = QRect(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1)) & m_target.clip;
            for (int y = box.top(); y <= box.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb *>(m_target.bits + y * m_target.bytesPerLine) + box.left(),
                        box.width(), m_solid);
            return;
        }
        painter->fillRect(
                QRectF((left - dx) / m_scale, (top - dy) / m_scale, (right - left) / m_scale, (bottom - top) / m_scale),
                m_brush);
    }

    QRect m_box; // around the point's device pixel
    QBrush m_brush;
    QRgb m_solid = 0;
    ChartDirectTarget m_target;
    double m_dx = 0, m_dy = 0;
    int m_scale = 0;
    int m_mergeRows = 0;
    bool m_usable = false;
};

} // namespace

int ChartLineSeriesItem::fastPaths()
{
    return s_fastPaths;
}

void ChartLineSeriesItem::setFastPaths(int paths)
{
    s_fastPaths = paths;
    // The polar curves follow the same switch.
    ChartCrowdedCurve::setEnabled(paths & CrowdedSplines);
}

bool ChartLineSeriesItem::landsOnPixels(QPainter *painter)
{
    return copiesLandOnPixels(painter);
}

ChartLineSeriesItem::ChartLineSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX)
    : ChartPointSeriesItem(table, viewItem, sortPointsByX)
{ }

void ChartLineSeriesItem::createPointItems()
{
    // A series that shows a curve has no points of its own to mark or label.
    ChartLineSeries2D *s = lineSeries();
    if (s && s->dataFormula() && s->dataFormula()->isNonDiscreteCurve()) {
        m_pointsItem = new GraphicsItem(this);
        m_labelsItem = m_viewItem ? m_viewItem->labelsItem() : nullptr;
        return;
    }
    ChartPointSeriesItem::createPointItems();
}

QPointF ChartLineSeriesItem::pointPixel(int index, const Chart2DPixelMaps &maps) const
{
    if (m_pixelsValid && index >= m_pixelsFirst && size_t(index - m_pixelsFirst) < m_pixels.size())
        return m_pixels[size_t(index - m_pixelsFirst)];
    return mapPoint(index, maps);
}

void ChartLineSeriesItem::beginPixelPass()
{
    m_pixelsValid = false;
    if (!(s_fastPaths & MapOnce))
        return;
    ChartMarker *m = marker();
    const int thickness = lineSeries() ? lineSeries()->lineStyle()->thickness() : 0;
    int first = 0, last = -1;
    visiblePoints(qMax(m ? vln_chartMarkerReach(m) + 1 : 0, lineReach(thickness)), &first, &last);
    // Beyond this, fresh memory for the pixels costs more than mapping each point again.
    if (last - first >= 1 << 17)
        return;
    const Chart2DPixelMaps maps = pixelMaps();
    m_pixels.resize(size_t(qMax(0, last - first + 1)));
    for (int i = first; i <= last; ++i)
        m_pixels[size_t(i - first)] = mapPoint(i, maps);
    m_pixelsFirst = first;
    m_pixelsValid = true;
}

QPointF ChartLineSeriesItem::mapPoint(int index, const Chart2DPixelMaps &maps) const
{
    const double value = valueAt(index);
    if (!std::isfinite(value))
        return QPointF(qQNaN(), qQNaN());
    return maps(argumentAt(index), value);
}

bool ChartLineSeriesItem::columnWalk(const Chart2DPixelMaps &maps, const double **xs, const double **ys) const
{
    const ChartTableSummary *summary = tableSummary();
    if (!summary || !pointItemsOnDemand() || !orderedByArgument() || summary->count != pointItemCount())
        return false;
    if (!maps.x.usable || !maps.y.usable || maps.x.logarithmic || maps.y.logarithmic)
        return false;
    if (summary->sortedX) {
        *xs = m_arguments.constData();
        *ys = plotsOwnValues() ? m_plotted.data() : summary->ys.constData();
        return !plotsOwnValues() || m_plotted.size() == size_t(summary->count);
    }
    if (!placesFromTable() || !summary->hasOrder || plotsOwnValues())
        return false;
    *xs = summary->placeXs.constData();
    *ys = summary->placeYs.constData();
    return true;
}

int ChartLineSeriesItem::columnEnd(const double *xs, int from, int last, double column, const ChartAxisPixelMap &map)
{
    // Galloping, then halving: a column of one point costs one look, a crowded one a few.
    int inside = from, step = 1;
    while (inside + step <= last && map(xs[inside + step]) == column) {
        inside += step;
        step *= 2;
    }
    int outside = qMin(inside + step, last + 1);
    while (outside - inside > 1) {
        const int middle = inside + (outside - inside) / 2;
        if (map(xs[middle]) == column)
            inside = middle;
        else
            outside = middle;
    }
    return outside;
}

int ChartLineSeriesItem::columnStart(const double *xs, int to, int first, double column, const ChartAxisPixelMap &map)
{
    int start = to, step = 1;
    while (start - step >= first && map(xs[start - step]) == column) {
        start -= step;
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        if (start - step >= first && map(xs[start - step]) == column)
            start -= step;
    }
    return start;
}

double ChartColumnRows::exactRow(double v) const
{
    const ChartAxisPixelMap &ymap = m_maps.y;
    const double top = ymap.bounds.top(), bottom = ymap.bounds.bottom();
    const double left = ymap.bounds.left(), right = ymap.bounds.right();
    const double length = ymap.vertical ? bottom - top + 1 : right - left + 1;
    const double f = (v - ymap.start) / ymap.span;
    const double p = ymap.vertical ? (ymap.reversed ? top + f * length : bottom - f * length)
                                   : (ymap.reversed ? right - f * length : left + f * length);
    return vln_chartNearestPixel(p);
}

// The value axis's map inline, as it maps where its window is not huge.
double ChartColumnRows::row(double v) const
{
    const ChartAxisPixelMap &ymap = m_maps.y;
    if (ymap.huge || !std::isfinite(v))
        return ymap(v);
    const double top = ymap.bounds.top(), bottom = ymap.bounds.bottom();
    const double left = ymap.bounds.left(), right = ymap.bounds.right();
    const double length = ymap.vertical ? bottom - top + 1 : right - left + 1;
    const double origin = ymap.vertical ? (ymap.reversed ? top : bottom) : (ymap.reversed ? right : left);
    const double slope = (ymap.vertical != ymap.reversed) ? -length : length;
    const double p = origin + (v - ymap.start) * (1 / ymap.span) * slope;
    // Where the pixel and the one after it are exact, the nearer of them is told by the fraction alone.
    if (p >= 1 && p < 1e15) {
        const double n = double(qint64(p)), fraction = p - n;
        // Added rather than chosen: values in no order would make a choice a coin toss.
        if (std::fabs(fraction - 0.5) > 1e-6)
            return n + double(fraction > 0.5);
    }
    return exactRow(v);
}

int ChartColumnRows::pieces(int k, int last)
{
    if (k - 1 < m_start || k - 1 >= m_end) {
        m_start = k - 1;
        m_along = m_maps.x(m_xs[k - 1]);
        m_end = std::isfinite(m_along) ? ChartLineSeriesItem::columnEnd(m_xs, k - 1, m_n - 1, m_along, m_maps.x) : k;
    }
    int end = qMin(last, m_end - 2);
    if (k >= end)
        return k;
    const ChartAxisPixelMap &ymap = m_maps.y;
    const double top = ymap.bounds.top(), bottom = ymap.bounds.bottom();
    const double left = ymap.bounds.left(), right = ymap.bounds.right();
    const double length = ymap.vertical ? bottom - top + 1 : right - left + 1;
    // Through the inverse of the span, the place may be off by a rounding step: only a place within a hair of a
    // half pixel, where that could matter, is worked out again through the span itself.
    const double inverse = 1 / ymap.span;
    const double origin = ymap.vertical ? (ymap.reversed ? top : bottom) : (ymap.reversed ? right : left);
    const double slope = (ymap.vertical != ymap.reversed) ? -length : length;
    // The rows of points k - 1 to end + 1, up to the first without a pixel; the pieces stop two before it.
    m_rows.resize(size_t(end - k + 3));
    // The places first, in one sweep; then each rounded to its pixel by adding and taking away 2^52 (the
    // nearest, halves to even), checked, and worked out one by one where that is not sure to be right.
    const double *values = m_ys + (k - 1);
    double *out = m_rows.data();
    const int count = end - k + 3;
    const double start = ymap.start;
    for (int j = 0; j < count; ++j)
        out[j] = origin + (values[j] - start) * inverse * slope;
    const double magic = 4503599627370496.0;
    for (int j = 0; j < count; ++j) {
        const double p = out[j];
        const double n = (p + magic) - magic;
        double r = n;
        if (ymap.huge || !(p >= 0 && p < 1e15) || !(std::fabs(std::fabs(p - n) - 0.5) > 1e-6))
            r = row(values[j]);
        if (!std::isfinite(r)) {
            end = k - 1 + j - 2;
            break;
        }
        out[j] = r;
    }
    return end;
}

void ChartColumnRows::rowsOf(const double *values, int count, double *out) const
{
    const ChartAxisPixelMap &ymap = m_maps.y;
    if (ymap.huge) {
        for (int j = 0; j < count; ++j)
            out[j] = ymap(values[j]);
        return;
    }
    const double top = ymap.bounds.top(), bottom = ymap.bounds.bottom();
    const double left = ymap.bounds.left(), right = ymap.bounds.right();
    const double length = ymap.vertical ? bottom - top + 1 : right - left + 1;
    const double inverse = 1 / ymap.span, start = ymap.start;
    const double origin = ymap.vertical ? (ymap.reversed ? top : bottom) : (ymap.reversed ? right : left);
    const double slope = (ymap.vertical != ymap.reversed) ? -length : length;
    // Within a million pixels the place through the inverse is off by far less than a millionth: away from a
    // half it rounds as the map's own place does. The others, rare, are mapped again after the sweep. Rounded by
    // adding and taking away 1.5 * 2^52, which keeps whole steps for places below zero too.
    const double magic = 6755399441055744.0;
    auto sure = [](double p, double n) { return std::fabs(p) < 1e6 && std::fabs(std::fabs(p - n) - 0.5) > 1e-6; };
    bool all = true;
    int j = 0;
#if defined(__SSE2__)
    {
        const __m128d o = _mm_set1_pd(origin), s = _mm_set1_pd(start), i = _mm_set1_pd(inverse);
        const __m128d k = _mm_set1_pd(slope), m = _mm_set1_pd(magic);
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
        const __m128d reach = _mm_set1_pd(1e6), half = _mm_set1_pd(0.5), margin = _mm_set1_pd(1e-6);
        __m128d ok = _mm_castsi128_pd(_mm_set1_epi32(-1));
        for (; j + 2 <= count; j += 2) {
            const __m128d p = _mm_add_pd(o, _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(values + j), s), i), k));
            const __m128d n = _mm_sub_pd(_mm_add_pd(p, m), m);
            const __m128d off = _mm_and_pd(_mm_sub_pd(_mm_and_pd(_mm_sub_pd(p, n), magnitude), half), magnitude);
            ok = _mm_and_pd(ok, _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(p, magnitude), reach), _mm_cmpgt_pd(off, margin)));
            _mm_storeu_pd(out + j, n);
        }
        all = _mm_movemask_pd(ok) == 3;
    }
#endif
    for (; j < count; ++j) {
        const double p = origin + (values[j] - start) * inverse * slope;
        const double n = (p + magic) - magic;
        all = all & sure(p, n);
        out[j] = n;
    }
    if (all)
        return;
    for (j = 0; j < count; ++j) {
        const double p = origin + (values[j] - start) * inverse * slope;
        const double n = (p + magic) - magic;
        out[j] = sure(p, n) ? n : ymap(values[j]);
    }
}

QList<QPointF> ChartLineSeriesItem::pixels() const
{
    QList<QPointF> result;
    const int n = pointItemCount();
    result.reserve(n);
    const Chart2DPixelMaps maps = pixelMaps();
    for (int i = 0; i < n; ++i)
        result.append(pointPixel(i, maps));
    return result;
}

void ChartLineSeriesItem::visiblePoints(int margin, int *first, int *last) const
{
    const int n = pointItemCount();
    *first = 0;
    *last = n - 1;
    if (!(s_fastPaths & CullOutside) || !orderedByArgument() || n == 0)
        return;
    const QRect plot = plotRect();
    if (plot.isNull())
        return;
    const bool rotated = isRotated();
    const double low = (rotated ? plot.top() : plot.left()) - margin;
    const double high = (rotated ? plot.bottom() : plot.right()) + margin;
    pointItemsBetween(low, high, first, last);
    // The pieces that cross the edge start or end at the neighbours.
    *first = qMax(0, *first - 1);
    *last = qMin(n - 1, *last + 1);
}

void ChartLineSeriesItem::withShadow(QPainter *painter, const std::function<void()> &draw)
{
    ChartSeries *s = series();
    if (s && s->isShadow()) {
        const ChartSeriesPrivate *d = static_cast<ChartSeries2D *>(s)->seriesPrivate();
        ChartPainter::applyShadow(
                true, shadowColorFor(baseColor()), d->shadowTransparency, s->shadowAngle(), d->shadowDistance);
        draw();
        ChartPainter::beginShadow(false, QPointF(2, 2));
    }
    Q_UNUSED(painter);
    draw();
}

bool ChartLineSeriesItem::countCoveredMarkers(int first, int last, const QRect &plot, bool byColumn,
        const Chart2DPixelMaps &maps, bool ownColours, std::vector<int> *times) const
{
    times->assign(size_t(last - first + 1), 1);
    // Points sorted by argument reach the pixel columns one after another, so one column of owners does, each
    // stamped with its column; otherwise the whole plot keeps its owners.
    const bool rotated = isRotated();
    const int across = rotated ? plot.width() : plot.height();
    const size_t columns = byColumn ? 1 : size_t(rotated ? plot.height() : plot.width());
    std::vector<int> owner(columns * size_t(across), -1);
    std::vector<int> stamp(byColumn ? size_t(across) : 0, -1);
    int previous = -1, direction = 0;
    for (int i = last; i >= first; --i) {
        const QPointF c = pointPixel(i, maps);
        if (!finitePoint(c))
            continue;
        const QPoint p = c.toPoint();
        if (!plot.contains(p))
            continue;
        const int column = rotated ? p.y() - plot.top() : p.x() - plot.left();
        const int row = rotated ? p.x() - plot.left() : p.y() - plot.top();
        size_t cell = size_t(row);
        if (byColumn) {
            if (previous >= 0 && column != previous) {
                const int step = column > previous ? 1 : -1;
                if (direction != 0 && step != direction)
                    return false;
                direction = step;
            }
            previous = column;
            if (stamp[cell] != column) {
                stamp[cell] = column;
                owner[cell] = -1;
            }
        } else {
            cell += size_t(column) * size_t(across);
        }
        int &at = owner[cell];
        if (at >= 0 && sameMarkerColours(pointAt(i), pointAt(at), ownColours)) {
            ++(*times)[size_t(at - first)];
            (*times)[size_t(i - first)] = 0;
            continue;
        }
        at = i;
    }
    return true;
}

void ChartLineSeriesItem::paintPoints(QPainter *painter)
{
    ChartMarker *m = marker();
    if (!m_pointsItem || !m || !m->isVisible() || m->size() <= 0)
        return;
    int first = 0, last = -1;
    const int half = vln_chartMarkerReach(m);
    visiblePoints(half + 1, &first, &last);
    ChartSeries *s = series();
    const bool ownColours = s && s->isAlternateColor();
    const QColor seriesStart = baseColor(), seriesFinal = secondColor();
    const Chart2DPixelMaps maps = pixelMaps();
    // Scaled by a whole factor on both axes, from whole device pixels (a screen of ratio 2), a marker at a whole
    // pixel lands on whole device pixels: its copy, drawn at the same scale, is blended there.
    const QTransform device = painter->deviceTransform();
    double scale = 1;
    const ChartDirectTarget scaled
            = (s_fastPaths & BlendDirectly) ? vln_chartScaledMarkerTarget(painter, &scale) : ChartDirectTarget();
    // Markers larger than any plot are drawn themselves: an image of them would not fit in memory.
    if (!(s_fastPaths & MarkerImages) || (s && s->isShadow()) || !(copiesLandOnPixels(painter) || scaled.usable())
            || 2 * half > kLargestMarkerImage + 6) {
        // A marker covering all the painter may change hides those before it; a shadow falls under it.
        const ChartCoveringMarker covering(painter, m);
        if ((s_fastPaths & SkipCoveredMarkers) && covering.fits()) {
            for (int i = last; i > first; --i) {
                const QPointF c = pointPixel(i, maps);
                if (!finitePoint(c))
                    continue;
                const ChartDataPoint *point = pointAt(i);
                const bool own = ownColours || (point && point->color().isValid());
                if (covering.covers(c, own ? pointColor(point, false) : seriesStart,
                            own ? pointColor(point, true) : seriesFinal)) {
                    first = i;
                    break;
                }
            }
        }
        for (int i = first; i <= last; ++i) {
            const QPointF c = pointPixel(i, maps);
            if (!finitePoint(c))
                continue;
            const ChartDataPoint *point = pointAt(i);
            const bool own = ownColours || (point && point->color().isValid());
            paintMarker(painter, m, c, own ? pointColor(point, false) : seriesStart,
                    own ? pointColor(point, true) : seriesFinal);
        }
        return;
    }
    const double ratio
            = scaled.usable() ? scale : painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int side = int(qMin(std::ceil((2.0 * half + 1) * ratio), double(INT_MAX)));
    std::vector<MarkerImage> images;
    // Pixels are whole and so is the device shift: markers of one colour copied k times to one pixel make the
    // same picture as one copy of the marker blended k times over itself, drawn when the last of them was.
    // Blending is associative, so inside and on the rim the result is the one of the k copies.
    std::vector<int> times;
    const QRect plot = plotRect().adjusted(-half, -half, half, half);
    // Markers kept in the order they were added may meet their pixel again far apart: drawn together, their rims
    // would blend in another order over many neighbours; they are merged only when they come column by column.
    const bool mayMerge = sortsPointsByX() || orderedByArgument();
    if ((s_fastPaths & SkipCoveredMarkers) && mayMerge && last - first > 2 * qMax(1, plot.width()) && !plot.isEmpty()) {
        const double *xs = nullptr, *ys = nullptr;
        if (!scaled.usable() && !ownColours && columnWalk(maps, &xs, &ys) && tableSummary()->plain) {
            paintStackedMarkers(
                    painter, first, last, plot, maps, xs, ys, m, half, side, ratio, seriesStart, seriesFinal);
            return;
        }
        if (!countCoveredMarkers(first, last, plot, orderedByArgument(), maps, ownColours, &times))
            countCoveredMarkers(first, last, plot, false, maps, ownColours, &times);
    }
    // Markers in their own order, all of the series' colours, blended straight into the image: those that later
    // ones cover wholly are left out, which leaves every pixel as it was.
    std::vector<char> shows;
    const ChartDirectTarget direct = scaled.usable()    ? scaled
            : (s_fastPaths & BlendDirectly) && ratio == 1.0 ? ChartDirectTarget::of(painter)
                                                            : ChartDirectTarget();
    // A marker's corner on the device, where it is a whole pixel there.
    auto deviceCorner = [&](const QPointF &corner, QPoint *at) {
        if (!(std::fabs(corner.x()) < 1e9 && std::fabs(corner.y()) < 1e9 && corner.x() == std::floor(corner.x())
                    && corner.y() == std::floor(corner.y())))
            return false;
        *at = scaled.usable() ? QPoint(int(corner.x() * scale + device.dx()), int(corner.y() * scale + device.dy()))
                              : QPoint(int(corner.x()), int(corner.y()));
        return true;
    };
    if ((s_fastPaths & SkipCoveredMarkers) && times.empty() && direct.usable() && !ownColours && tableSummary()
            && tableSummary()->plain && last - first > qMax(1, plot.width())) {
        const QImage made = vln_chartMarkerImage(
                painter, m, half, side, ratio, seriesStart, seriesFinal, seriesStart.darker(200));
        ChartCoveredCopies covered;
        if (covered.begin(made, direct.clip)) {
            images.push_back({seriesStart.rgba(), seriesFinal.rgba(), {made}});
            shows.assign(size_t(last - first + 1), 0);
            for (int i = last; i >= first; --i) {
                const QPointF c = pointPixel(i, maps);
                if (!finitePoint(c))
                    continue;
                QPoint at;
                const bool whole = deviceCorner(QPointF(c.x() - half, c.y() - half), &at);
                // A copy off whole pixels is drawn by the painter, and covers nothing here.
                shows[size_t(i - first)] = !whole || !covered.hiddenElseCover(at + direct.shift);
            }
        }
    }
    for (int i = first; i <= last; ++i) {
        const int copies = times.empty() ? 1 : times[size_t(i - first)];
        if (copies == 0 || (!shows.empty() && !shows[size_t(i - first)]))
            continue;
        const QPointF c = pointPixel(i, maps);
        if (!finitePoint(c))
            continue;
        const ChartDataPoint *point = pointAt(i);
        const bool own = ownColours || (point && point->color().isValid());
        const QColor start = own ? pointColor(point, false) : seriesStart;
        const QColor final = own ? pointColor(point, true) : seriesFinal;
        MarkerImage *image = nullptr;
        for (MarkerImage &known : images) {
            if (known.start == start.rgba() && known.final == final.rgba()) {
                image = &known;
                break;
            }
        }
        if (!image) {
            images.push_back({start.rgba(), final.rgba(),
                    {vln_chartMarkerImage(painter, m, half, side, ratio, start, final, start.darker(200))}});
            image = &images.back();
        }
        const QPointF corner(c.x() - half, c.y() - half);
        QPoint at;
        if ((!shows.empty() || scaled.usable()) && deviceCorner(corner, &at)) {
            direct.blend(image->stacked(copies), at);
        } else if (scaled.usable()) {
            // Off whole pixels the scaled copy would be resampled: the marker is drawn, as often as it stands.
            for (int k = 0; k < copies; ++k)
                paintMarker(painter, m, c, start, final);
        } else {
            painter->drawImage(corner, image->stacked(copies));
        }
    }
}

void ChartLineSeriesItem::paintStackedMarkers(QPainter *painter, int first, int last, const QRect &plot,
        const Chart2DPixelMaps &maps, const double *xs, const double *ys, ChartMarker *marker, int half, int side,
        double ratio, const QColor &start, const QColor &final)
{
    MarkerImage image {start.rgba(), final.rgba(),
            {vln_chartMarkerImage(painter, marker, half, side, ratio, start, final, start.darker(200))}};
    const ChartDirectTarget direct
            = (s_fastPaths & BlendDirectly) && ratio == 1.0 ? ChartDirectTarget::of(painter) : ChartDirectTarget();
    // The same copies as countCoveredMarkers gives, column by column: the markers of one pixel of the plot are
    // drawn once, stacked, where the last of them stands in the order; those outside are drawn one by one.
    const bool rotated = isRotated();
    const int columnLow = rotated ? plot.top() : plot.left(), columnHigh = rotated ? plot.bottom() : plot.right();
    const int rowLow = rotated ? plot.left() : plot.top(), rowHigh = rotated ? plot.right() : plot.bottom();
    std::vector<int> copies(size_t(rowHigh - rowLow + 1), 0), owner(copies.size(), -1);
    // Stacked, a pixel's copies are blended before those of its neighbours in the column, not in turn with them:
    // where the rims of two pixels of the column overlap, the order of blending changes. The next column, one
    // pixel on, covers nearly all of that across the rows it spans; nothing covers it in the last column, one
    // before a gap or a run of breaks, or beyond the rows of a far shorter column next: the markers there are
    // drawn each in its turn.
    std::vector<int> touched;
    // Per place of a column: how many copies its stamp carries (0: none) and on which row.
    std::vector<int> times;
    std::vector<double> rows, nextRows;
    // The rows of places from..to - 1 (NaN for a break), and the span and count of those inside the plot.
    double spanLow = 0, spanHigh = -1;
    int inPlot = 0, nextInPlot = 0;
    auto rowsOf = [&](int from, int to, double column, std::vector<double> &into) {
        into.resize(size_t(to - from));
        spanLow = qInf();
        spanHigh = -qInf();
        nextInPlot = 0;
        const bool inside = column >= columnLow && column <= columnHigh;
        for (int k = from; k < to; ++k) {
            const double v = ys[k];
            const double row = std::isfinite(v) ? maps.y(v) : qQNaN();
            into[size_t(k - from)] = row;
            if (inside && row >= rowLow && row <= rowHigh) {
                spanLow = qMin(spanLow, row);
                spanHigh = qMax(spanHigh, row);
                ++nextInPlot;
            }
        }
    };
    int i = first;
    int end = i <= last ? columnEnd(xs, i, last, maps.x(xs[i]), maps.x) : i;
    if (i <= last)
        rowsOf(i, end, maps.x(xs[i]), rows);
    inPlot = nextInPlot;
    while (i <= last) {
        const double c = maps.x(xs[i]);
        const int next = end <= last ? columnEnd(xs, end, last, maps.x(xs[end]), maps.x) : end;
        const bool beside = end <= last && std::fabs(maps.x(xs[end]) - c) == 1;
        spanLow = 0;
        spanHigh = -1;
        if (end <= last)
            rowsOf(end, next, maps.x(xs[end]), nextRows);
        const bool columnInside = beside && c >= columnLow && c <= columnHigh;
        // Beside a column of as many markers the band goes on and every pixel is stacked; beside a far shorter
        // one (where breaks begin) only the pixels within its rows.
        const bool shorter = 2 * nextInPlot < inPlot;
        const double coverLow = shorter ? spanLow - 1 : -qInf(), coverHigh = shorter ? spanHigh + 1 : qInf();
        touched.clear();
        times.assign(size_t(end - i), 0);
        for (int k = i; k < end; ++k) {
            const double row = rows[size_t(k - i)];
            if (std::isnan(row))
                continue;
            if (columnInside && row >= rowLow && row <= rowHigh && row >= coverLow && row <= coverHigh) {
                const size_t cell = size_t(row - rowLow);
                if (copies[cell] == 0)
                    touched.push_back(int(cell));
                ++copies[cell];
                owner[cell] = k;
            } else {
                times[size_t(k - i)] = 1;
            }
        }
        for (int cell : touched) {
            const size_t at = size_t(owner[size_t(cell)] - i);
            times[at] = copies[size_t(cell)];
            rows[at] = double(rowLow + cell);
            copies[size_t(cell)] = 0;
        }
        // The stamps in the order of their places.
        for (int k = 0; k < end - i; ++k) {
            if (times[size_t(k)] == 0)
                continue;
            const QPointF at = rotated ? QPointF(rows[size_t(k)], c) : QPointF(c, rows[size_t(k)]);
            const QPointF corner(at.x() - half, at.y() - half);
            // Blended here, the copies cost a pass over their pixels and none of the painter's set-up for each.
            if (direct.usable() && std::fabs(corner.x()) < 1e9 && std::fabs(corner.y()) < 1e9
                    && corner.x() == std::floor(corner.x()) && corner.y() == std::floor(corner.y()))
                direct.blend(image.stacked(times[size_t(k)]), QPoint(int(corner.x()), int(corner.y())));
            else
                painter->drawImage(corner, image.stacked(times[size_t(k)]));
        }
        i = end;
        end = next;
        rows.swap(nextRows);
        inPlot = nextInPlot;
    }
}

ChartLineSeriesItem::ColumnReduction ChartLineSeriesItem::reducesColumns(
        int first, int last, const ChartLineDrawHelper *style, QPainter *painter, bool exactOnly) const
{
    // Crowded columns: every piece of a column runs straight along it, so first, lowest, highest and last cover
    // the same pixels. Only an even width keeps those pieces on whole pixels, and only a solid pen looks the same
    // however the column is walked.
    const QRect plot = plotRect();
    const int columns = isRotated() ? plot.height() : plot.width();
    if (!(s_fastPaths & ReduceColumns) || style->dashStyle() != Qt::SolidLine || style->thickness() % 2 != 0
            || !orderedByArgument() || columns <= 0 || last - first + 1 <= 2 * columns)
        return EveryPoint;
    // The pieces of a column overlap: drawing one twice, or one that another covers, changes nothing only on whole
    // device pixels of the raster device, with an opaque pen laid over what is there. Elsewhere the extremes
    // still cover the same pixels; drawing every one of a million points there would take seconds.
    const QTransform t = painter->deviceTransform();
    const bool unscaled = t.type() <= QTransform::TxTranslate;
    // Scaled, a zero-length piece reaches wider than the line, so each one the full walk draws is drawn.
    const ColumnReduction inexact = exactOnly ? EveryPoint : unscaled ? Extremes : ExtremesAndDots;
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return inexact;
    const QBrush brush = painter->pen().brush();
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque() || painter->opacity() < 1
            || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return inexact;
    const double scale = t.m11();
    if (t.type() > QTransform::TxScale || scale != t.m22() || !(scale >= 1) || scale != std::floor(scale)
            || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return inexact;
    return scale == 1 ? Extremes : ExtremesAndDots;
}

// The points from first to last as the line meets them, each crowded pixel column given as its first, lowest,
// highest and last point unless `reduce` is EveryPoint; lineTo takes each pixel in turn, breakLine each gap, and
// dotAt, for ExtremesAndDots, each pixel of a column where the full walk draws a zero-length piece (after the
// column's pieces, once per pixel).
template<typename LineTo, typename BreakLine, typename DotAt>
void ChartLineSeriesItem::walkLine(int first, int last, ColumnReduction reduce, ZeroPieces zeros,
        const Chart2DPixelMaps &maps, LineTo &lineTo, BreakLine &breakLine, DotAt &dotAt, int mergeRows) const
{
    const bool rotated = isRotated();
    if (reduce == EveryPoint) {
        for (int i = first; i <= last; ++i) {
            const QPointF p = pointPixel(i, maps);
            if (finitePoint(p))
                lineTo(p);
            else
                breakLine();
        }
        return;
    }
    auto pixel = [rotated](double c, double across) { return rotated ? QPointF(across, c) : QPointF(c, across); };
    // The pixels of a column given to dotAt, each once: marked in a table over the plot's rows, sorted when
    // some lie beyond it.
    const bool dots = reduce == ExtremesAndDots;
    const QRect b = maps.y.bounds;
    const int markLow = (maps.y.vertical ? b.top() : b.left()) - 64;
    const int markHigh = (maps.y.vertical ? b.bottom() : b.right()) + 64;
    const double markFrom = markLow, markTo = markHigh;
    std::vector<unsigned> marks(dots ? size_t(qMax(0, markHigh - markLow + 1)) : 0, 0);
    unsigned stamp = 1;
    std::vector<double> dotRows;
    bool beyond = false;
    // The marked rows of the column, for runs: whole rows in the table's reach only.
    bool wholeRows = true;
    double dotLow = 0, dotHigh = -1;
    // A row of the table marked for the first time in the column.
    auto addMarked = [&](double row) {
        wholeRows = wholeRows && row == std::floor(row);
        if (dotLow > dotHigh) {
            dotLow = dotHigh = row;
        } else {
            dotLow = qMin(dotLow, row);
            dotHigh = qMax(dotHigh, row);
        }
        dotRows.push_back(row);
    };
    auto addDot = [&](double row) {
        if (!std::isfinite(row)) // a pixel out of reach draws nothing
            return;
        if (row >= markLow && row <= markHigh) {
            unsigned &mark = marks[size_t(row - markLow)];
            if (mark == stamp)
                return;
            mark = stamp;
            addMarked(row);
        } else {
            beyond = true;
            dotRows.push_back(row);
        }
    };
    // The column's dots as runs of rows in order, each handed on whole; rows beyond the table one by one.
    auto drawRuns = [&](double c) {
        const size_t span = dotLow <= dotHigh ? size_t(dotHigh - dotLow) + 1 : 0;
        if (!beyond && dotRows.size() * 8 >= span) {
            // Crowded: the marks in order are the rows sorted.
            dotRows.clear();
            const size_t from = size_t(dotLow - markLow);
            for (size_t k = 0; k < span; ++k) {
                if (marks[from + k] == stamp)
                    dotRows.push_back(double(markLow) + double(from + k));
            }
        } else {
            std::sort(dotRows.begin(), dotRows.end());
            dotRows.erase(std::unique(dotRows.begin(), dotRows.end()), dotRows.end());
        }
        size_t k = 0;
        while (k < dotRows.size()) {
            const double row = dotRows[k];
            if (row < markLow || row > markHigh) {
                dotAt(pixel(c, row), pixel(c, row));
                ++k;
                continue;
            }
            size_t j = k;
            while (j + 1 < dotRows.size() && dotRows[j + 1] <= markHigh && dotRows[j + 1] - dotRows[j] <= mergeRows)
                ++j;
            dotAt(pixel(c, row), pixel(c, dotRows[j]));
            k = j + 1;
        }
    };
    // A point joining a column at `row`, the one before it at `before`.
    auto joins = [&](double before, double row) {
        if (zeros == AllButFirst || (zeros == RepeatedPixels && row == before))
            addDot(row);
        else if (zeros == AllButLast)
            addDot(before);
    };
    // The marked rows of a column, dropped once drawn or when it is walked again another way.
    auto forgetDots = [&] {
        dotRows.clear();
        beyond = false;
        wholeRows = true;
        dotLow = 0;
        dotHigh = -1;
        if (++stamp == 0) {
            std::fill(marks.begin(), marks.end(), 0u);
            stamp = 1;
        }
    };
    auto drawDots = [&](double c) {
        // Runs stand on whole pixels, where the pieces all come out alike.
        if (mergeRows > 0 && wholeRows && c == std::floor(c) && !dotRows.empty()) {
            drawRuns(c);
        } else {
            if (beyond) {
                std::sort(dotRows.begin(), dotRows.end());
                dotRows.erase(std::unique(dotRows.begin(), dotRows.end()), dotRows.end());
            }
            for (double row : dotRows)
                dotAt(pixel(c, row), pixel(c, row));
        }
        forgetDots();
    };
    // The kept points of a column in their order: one met twice is given once, and with dots a pixel met twice in
    // a row is given once too (its zero-length piece comes as a dot, if the full walk has it).
    auto emitColumn = [&](const int *order, const QPointF *points, double c) {
        int done = -1;
        QPointF emitted;
        for (int k = 0; k < 4; ++k) {
            if (order[k] == done || (k != 0 && order[k] <= done))
                continue;
            done = order[k];
            if (dots && k != 0 && points[k] == emitted)
                continue;
            lineTo(points[k]);
            emitted = points[k];
        }
        if (dots)
            drawDots(c);
    };
    // One column at a time: its first point, its extremes in the order met, its last point.
    QPointF points[4];
    int at[4] = {0, 0, 0, 0};
    int count = 0;
    double column = 0;
    double before = 0;
    auto flush = [&] {
        if (count == 0)
            return;
        const int order[4] = {at[0], qMin(at[1], at[2]), qMax(at[1], at[2]), at[3]};
        const QPointF kept[4] = {
                points[0], at[1] <= at[2] ? points[1] : points[2], at[1] <= at[2] ? points[2] : points[1], points[3]};
        emitColumn(order, kept, column);
        count = 0;
    };
    auto feed = [&](int i) {
        const QPointF p = pointPixel(i, maps);
        if (!finitePoint(p)) {
            flush();
            breakLine();
            return;
        }
        const double c = rotated ? p.y() : p.x();
        const double across = rotated ? p.x() : p.y();
        if (count > 0 && c == column) {
            if (across < (rotated ? points[1].x() : points[1].y())) {
                points[1] = p;
                at[1] = count;
            }
            if (across > (rotated ? points[2].x() : points[2].y())) {
                points[2] = p;
                at[2] = count;
            }
            points[3] = p;
            at[3] = count;
            ++count;
            if (dots)
                joins(before, across);
            before = across;
            return;
        }
        flush();
        column = c;
        before = across;
        for (int k = 0; k < 4; ++k) {
            points[k] = p;
            at[k] = 0;
        }
        count = 1;
    };
    const double *xs = nullptr, *ys = nullptr;
    if (!columnWalk(maps, &xs, &ys)) {
        for (int i = first; i <= last; ++i)
            feed(i);
    } else {
        // Straight from the table: a column's places are found by halving on the arguments, and only the
        // points it keeps are mapped (all of them, with dots). The values of one pixel lie within a pixel's worth
        // of each other.
        const double length = maps.y.vertical ? b.bottom() - b.top() + 1 : b.right() - b.left() + 1;
        double near = std::fabs(maps.y.span / maps.y.scale / length) * 1.5;
        if (!std::isfinite(near) || !(near > 0))
            near = std::numeric_limits<double>::infinity();
        const ChartColumnRows table(xs, ys, last + 1, maps);
        std::vector<double> columnRows;
        int i = first;
        while (i <= last) {
            const double c = maps.x(xs[i]);
            const int end = columnEnd(xs, i, last, c, maps.x);
            if (dots && zeros != RepeatedPixels && end - i > 1) {
                // Every point but the first (or the last) leaves its dot, so every row is needed: all are mapped
                // in one sweep, then one pass marks the dots and finds the extremes and their first places (the
                // map keeps the order of values, so the lowest row is the least value's or the largest's). The
                // column before is done first, as the first point of this one would do it.
                flush();
                const int count = end - i;
                columnRows.resize(size_t(count));
                double *rows = columnRows.data();
                table.rowsOf(ys + i, count, rows);
                double low = rows[0], high = rows[0];
                int atLow = 0, atHigh = 0;
                bool finite = true;
                const int from = zeros == AllButFirst ? 1 : 0, to = zeros == AllButFirst ? count : count - 1;
                for (int k = 0; k < count; ++k) {
                    const double row = rows[k];
                    finite &= std::isfinite(row);
                    if (row < low) {
                        low = row;
                        atLow = k;
                    }
                    if (row > high) {
                        high = row;
                        atHigh = k;
                    }
                    if (k < from || k >= to)
                        continue;
                    // Most rows of a crowded column are met again: only the mark is looked at.
                    if (row >= markFrom && row <= markTo) {
                        unsigned &mark = marks[size_t(row - markFrom)];
                        if (mark != stamp) {
                            mark = stamp;
                            addMarked(row);
                        }
                    } else {
                        addDot(row);
                    }
                }
                if (finite) {
                    const int order[4] = {i, i + qMin(atLow, atHigh), i + qMax(atLow, atHigh), end - 1};
                    const double kept[4]
                            = {rows[0], atLow <= atHigh ? low : high, atLow <= atHigh ? high : low, rows[count - 1]};
                    const QPointF keptPixels[4]
                            = {pixel(c, kept[0]), pixel(c, kept[1]), pixel(c, kept[2]), pixel(c, kept[3])};
                    emitColumn(order, keptPixels, c);
                    i = end;
                    continue;
                }
                // A break inside: the dots marked are dropped, and the column is walked point by point.
                forgetDots();
            }
            double lo = ys[i], hi = ys[i];
            bool finite = true;
            for (int k = i; k < end && finite; ++k) {
                const double v = ys[k];
                finite = std::isfinite(v);
                lo = qMin(lo, v);
                hi = qMax(hi, v);
            }
            // Values whose pixels overflow break the line as the point by point walk has it.
            finite = finite && std::isfinite(maps.y(lo)) && std::isfinite(maps.y(hi));
            if (end - i == 1 || !finite) {
                for (int k = i; k < end; ++k)
                    feed(k);
                i = end;
                continue;
            }
            flush();
            const double rowLo = maps.y(lo), rowHi = maps.y(hi);
            const double low = qMin(rowLo, rowHi), high = qMax(rowLo, rowHi);
            const double lowValue = rowLo <= rowHi ? lo : hi, highValue = rowLo <= rowHi ? hi : lo;
            // The first point on the lowest and on the highest pixel, as the point by point walk finds them.
            int atLow = -1, atHigh = -1;
            for (int k = i; k < end && (atLow < 0 || atHigh < 0); ++k) {
                const double v = ys[k];
                if (atLow < 0 && std::fabs(v - lowValue) <= near && maps.y(v) == low)
                    atLow = k;
                if (atHigh < 0 && std::fabs(v - highValue) <= near && maps.y(v) == high)
                    atHigh = k;
            }
            if (dots && zeros == RepeatedPixels) {
                // Values more than a pixel's worth apart never share a pixel: only the others are mapped.
                for (int k = i + 1; k < end; ++k) {
                    if (std::fabs(ys[k] - ys[k - 1]) <= near) {
                        const double row = maps.y(ys[k]);
                        if (row == maps.y(ys[k - 1]))
                            addDot(row);
                    }
                }
            }
            const int order[4] = {i, qMin(atLow, atHigh), qMax(atLow, atHigh), end - 1};
            const double rows[4]
                    = {maps.y(ys[i]), atLow <= atHigh ? low : high, atLow <= atHigh ? high : low, maps.y(ys[end - 1])};
            const QPointF kept[4] = {pixel(c, rows[0]), pixel(c, rows[1]), pixel(c, rows[2]), pixel(c, rows[3])};
            emitColumn(order, kept, c);
            i = end;
        }
    }
    flush();
}

void ChartLineSeriesItem::paintLines(QPainter *painter)
{
    ChartLineSeries2D *s = lineSeries();
    if (!s)
        return;
    const QColor color = baseColor();
    ChartLineDrawHelper *style = s->lineStyle();
    if (s->isShadow()) {
        // The shadow is drawn under each piece: piece by piece, as the painter's shadow mode wants.
        const QList<QPointF> p = pixels();
        for (int i = 1; i < p.size(); ++i) {
            if (!finitePoint(p.at(i - 1)) || !finitePoint(p.at(i)))
                continue;
            withShadow(painter, [&] { style->drawLine(painter, p.at(i - 1), p.at(i), color); });
        }
        return;
    }
    if (style->dashStyle() == Qt::NoPen || pointItemCount() < 2)
        return;
    const int thickness = style->thickness();
    int first = 0, last = -1;
    visiblePoints(lineReach(thickness), &first, &last);
    const bool dropDuplicates = s_fastPaths & DropDuplicates;

    const Chart2DPixelMaps maps = pixelMaps();
    const QPen saved = painter->pen();
    painter->setPen(ChartPainter::painter()->linePen(color, thickness, Qt::PenStyle(style->dashStyle())));
    const ColumnReduction reduce = reducesColumns(first, last, style, painter, false);
    QPointF previous;
    bool started = false;
    bool zeroDrawn = false;
    auto lineTo = [&](const QPointF &p) {
        if (started) {
            const bool zero = p == previous;
            if (!(zero && zeroDrawn && dropDuplicates))
                drawPiece(painter, previous, p);
            zeroDrawn = zero;
        }
        previous = p;
        started = true;
    };
    auto breakLine = [&] {
        started = false;
        zeroDrawn = false;
    };

    auto dotAt = [&](const QPointF &p, const QPointF &) { drawPiece(painter, p, p); };
    walkLine(first, last, reduce, RepeatedPixels, maps, lineTo, breakLine, dotAt);
    painter->setPen(saved);
}

void ChartLineSeriesItem::paint(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    ChartLineSeries2D *s = lineSeries();
    auto *trend = s ? qobject_cast<ChartTrendDataFormula *>(s->dataFormula()) : nullptr;
    if (s && s->dataFormula() && s->dataFormula()->isNonDiscreteCurve()) {
        // Painting recomputes the curve only; points and axes stay as the range pass left them.
        if (trend) {
            trend->buildCurve();
            s->lineStyle()->drawPolyline(painter, trend->screenPoints(), baseColor());
        }
        chartPainter->endAntialiasing(painter);
        return;
    }
    beginPixelPass();
    paintLines(painter);
    chartPainter->endAntialiasing(painter);
    paintPoints(painter);
    endPixelPass();
}

bool ChartLineSeriesItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    ChartMarker *m = marker();
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_pointsItem || !m)
        return false;
    int first = 0, last = pointItemCount() - 1;
    if ((s_fastPaths & BisectHits) && orderedByArgument()) {
        // Only markers whose square reaches the mouse along the argument axis can answer.
        const double reach = m->size() / 2.0 + 1;
        const double at = isRotated() ? point.y() : point.x();
        pointItemsBetween(at - reach, at + reach, &first, &last);
    }
    // Places in their order, so the first still wins; the item is made only for the one that is hit.
    const double size = m->size();
    const QPointF mouse(point);
    const Chart2DPixelMaps maps = pixelMaps();
    for (int i = first; i <= last; ++i) {
        const QPointF c = pointPixel(i, maps);
        if (!finitePoint(c) || !QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(mouse))
            continue;
        if (ChartSeriesPointItem *item = pointItemAt(i)) {
            if (item->hitTest(point, info, mask))
                return true;
        }
    }
    return false;
}

void ChartLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    const int cx = (rect.left() + rect.right()) / 2;
    const int cy = (rect.top() + rect.bottom()) / 2;
    ChartPainter::painter()->drawLine(painter, QPointF(rect.left(), cy), QPointF(rect.right(), cy), baseColor(), 1);
    if (ChartMarker *m = marker())
        m->paint(painter, QPointF(cx, cy), 10, baseColor(), secondColor(), baseColor().darker(200));
}

bool ChartSplineSeriesItem::paintCrowded(QPainter *painter)
{
    // Far more points than pixel columns: the curve is followed as straight pieces within a sixteenth of a pixel
    // of it, and in each crowded column only the first, lowest, highest and last of their ends are kept, in the
    // order met. Every end passed over lies in the column (less than a pixel across) between the lowest and the
    // highest, which the kept pieces join: the drawing stays within a pixel and a sixteenth of the curve's, and
    // its extent along each column is the curve's. The painter's own stroking of a hundred thousand crossing
    // curved pieces costs seconds.
    ChartLineSeries2D *s = lineSeries();
    ChartLineDrawHelper *style = s->lineStyle();
    if (!(s_fastPaths & CrowdedSplines) || !ChartCrowdedCurve::enabled() || style->dashStyle() != Qt::SolidLine
            || style->thickness() <= 0 || !orderedByArgument())
        return false;
    // Scaled by a whole factor (a screen of ratio 2), the columns are the device's.
    const int scale = ChartCrowdedCurve::wholeScale(painter);
    if (scale == 0)
        return false;
    const int n = pointItemCount();
    int first = 0, last = -1;
    visiblePoints(lineReach(style->thickness()), &first, &last);
    const QRect plot = plotRect();
    const bool rotated = isRotated();
    const int columns = (rotated ? plot.height() : plot.width()) * scale;
    if (columns <= 0 || last - first + 1 <= 2 * columns)
        return false;
    // The pieces next to the first and last reach no further than their neighbours' arguments.
    first = qMax(0, first - 2);
    last = qMin(n - 1, last + 2);
    const Chart2DPixelMaps maps = pixelMaps();
    // Beyond the table, no point. Straight from the table where the line walks it so: the same pixels, each
    // value read and mapped in place.
    const double *xs = nullptr, *ys = nullptr;
    const bool straight = ChartAreaSeriesItem::columnWalkEnabled() && columnWalk(maps, &xs, &ys);
    auto at = [&](int i) {
        if (i < 0 || i >= n)
            return QPointF(qQNaN(), qQNaN());
        if (!straight)
            return pointPixel(i, maps);
        return std::isfinite(ys[i]) ? maps(xs[i], ys[i]) : QPointF(qQNaN(), qQNaN());
    };
    auto along = [rotated](const QPointF &p) { return rotated ? p.y() : p.x(); };
    auto across = [rotated](const QPointF &p) { return rotated ? p.x() : p.y(); };

    // The same table read over the same places on the same maps follows into the same pieces: those of the last
    // follow are stroked again. Values the item plots of its own are not told apart by the table's revision.
    auto *d = static_cast<ChartLineSeries2DPrivate *>(s->seriesPrivate());
    const ChartTableSummary *summary = straight && !plotsOwnValues() ? tableSummary() : nullptr;
    std::vector<quint64> key;
    if (summary) {
        key.reserve(24);
        key.push_back(d->curveSerial);
        key.push_back(summary->revision);
        key.push_back(quint64(quint32(summary->count)) << 1 | quint64(summary->sortedX));
        key.push_back(quint64(quint32(first)) << 32 | quint32(last));
        key.push_back(quint64(quint32(n)) << 32 | quint32(scale));
        addMapKey(key, maps.x);
        addMapKey(key, maps.y);
        key.push_back(quint64(quint32(plot.x())) << 32 | quint32(plot.y()));
        key.push_back(quint64(quint32(plot.width())) << 32 | quint32(plot.height()));
        key.push_back(quint64(maps.rotated) | quint64(rotated) << 1);
        key.push_back(quint64(quint32(fastPaths())) << 32 | quint32(style->thickness()));
    }
    const QPen saved = painter->pen();
    auto stroke = [&](const std::vector<QList<QPointF>> &runs) {
        // Piece by piece, as the line draws, the long ones upright along their columns.
        painter->setPen(ChartPainter::polylinePen(baseColor(), style->thickness()));
        for (const QList<QPointF> &points : runs)
            ChartCrowdedCurve::strokeOnColumns(painter, points, rotated, scale);
        painter->setPen(saved);
    };
    if (summary && d->keptCurveKey == key) {
        stroke(d->keptCurve);
        return true;
    }
    // Values edited in place since: the piece at i reads places i - 1 .. i + 2, so the walk is taken up again at
    // the last mark two places or more before the first of them, and joined to the kept pieces at a mark two
    // places or more past the last where it stands bit for bit as it stood.
    int editFrom = 0, editTo = -1;
    const bool edited = summary && !d->keptCurveMarks.empty()
            && keptEdits(d->keptCurveKey, key, xs, first, last, &editFrom, &editTo);
    if (edited && editFrom > editTo) {
        d->keptCurveKey = std::move(key);
        stroke(d->keptCurve);
        return true;
    }
    using CurveMark = ChartLineSeries2DPrivate::CurveMark;
    d->keptCurveRejoined = false;
    std::vector<QList<QPointF>> old = std::move(d->keptCurve);
    std::vector<CurveMark> oldMarks = std::move(d->keptCurveMarks);
    d->keptCurveKey.clear();
    d->keptCurve.clear();
    d->keptCurveMarks.clear();
    auto fits = [&](const CurveMark &m) {
        return m.runs >= 0 && size_t(m.runs) <= old.size()
                && (m.runs == 0 ? m.curve.outSize == 0 : m.curve.outSize <= old[size_t(m.runs - 1)].size());
    };
    size_t resume = 0; // one past the mark taken up again; 0: from the start
    if (edited) {
        resume = oldMarks.size();
        while (resume > 0 && oldMarks[resume - 1].at > editFrom - 2)
            --resume;
        if (resume > 0 && !fits(oldMarks[resume - 1]))
            resume = 0;
    }

    std::vector<QList<QPointF>> runs;
    std::vector<CurveMark> marks;
    ChartCrowdedCurve curve(rotated, scale);
    bool open = false;
    int start = first;
    if (resume > 0) {
        const CurveMark &m = oldMarks[resume - 1];
        runs.reserve(old.size() + 1);
        runs.assign(old.cbegin(), old.cbegin() + m.runs);
        if (m.runs > 0)
            runs.back() = old[size_t(m.runs - 1)].first(m.curve.outSize);
        marks.reserve(oldMarks.size() + 8);
        marks.assign(oldMarks.cbegin(), oldMarks.cbegin() + qsizetype(resume - 1));
        curve.takeUp(runs.empty() ? nullptr : &runs.back(), m.curve);
        open = m.open;
        start = m.at;
    } else if (summary) {
        marks.reserve(oldMarks.size() + 8);
    }
    // From the table, the pieces from `k` on that share one pixel along the argument axis, each value mapped once
    // and each piece handed on as the loop below hands it. Gives the first piece not taken, -1 where the curve
    // declines one.
    ChartColumnRows table(xs, ys, n, maps);
    auto within = [&](int k) {
        const int end = table.pieces(k, last);
        if (k >= end)
            return k;
        // The control points lie at the same pixel along the axis, as the general walk makes them.
        return curve.alongColumn(table.along(), table.rows(), end - k) ? end : -1;
    };
    // The pixels of points i - 1 to i + 2, each mapped once; taken up again, shifted in at the top as usual.
    const int back = start > first ? 1 : 0;
    QPointF window[4] = {at(start - 1 - back), at(start - back), at(start + 1 - back), at(start + 2 - back)};
    constexpr int kMarkEvery = 512;
    const int settled = editTo + 2;
    size_t oldNext = resume, joined = oldMarks.size();
    int nextMark = start;
    for (int i = start; i < last; ++i) {
        if (i > first) {
            window[0] = window[1];
            window[1] = window[2];
            window[2] = window[3];
            window[3] = at(i + 2);
        }
        if (resume > 0 && i >= settled && oldNext < oldMarks.size()) {
            while (oldNext < oldMarks.size() && oldMarks[oldNext].at < i)
                ++oldNext;
            if (oldNext < oldMarks.size() && oldMarks[oldNext].at == i) {
                const CurveMark &m = oldMarks[oldNext];
                if (m.runs == int(runs.size()) && m.open == open && curve.holdsAsAt(m.curve) && fits(m)) {
                    joined = oldNext;
                    break;
                }
            }
        }
        if (summary && i >= nextMark) {
            CurveMark m;
            m.at = i;
            m.runs = int(runs.size());
            m.open = open;
            m.curve = curve.mark(i);
            m.curve.outSize = runs.empty() ? 0 : runs.back().size();
            marks.push_back(m);
            nextMark = i + kMarkEvery;
        }
        const QPointF p = window[1], next = window[2];
        if (!finitePoint(p) || !finitePoint(next))
            continue;
        const bool starts = !finitePoint(window[0]);
        const QPointF before = starts ? p : window[0];
        const bool ends = !finitePoint(window[3]);
        const QPointF after = ends ? next : window[3];
        if (starts || !open) {
            curve.finish();
            runs.emplace_back();
            if (starts && ends) {
                // Two points alone are joined straight.
                runs.back() << p << next;
                open = false;
                continue;
            }
            // A curve starts half a pixel down and right of its first point.
            curve.begin(&runs.back(), starts ? p + QPointF(0.5, 0.5) : p);
            open = true;
        }
        // Most pieces of a crowded curve lie in one column with their neighbours, inside what it holds already.
        const double a = along(p);
        if (along(before) != a || along(next) != a || along(after) != a
                || !curve.withinColumn(a, across(p) + (across(next) - across(before)) / 6.0,
                        across(next) - (across(after) - across(p)) / 6.0, next)) {
            if (!curve.cubicTo(p + (next - before) / 6.0, next - (after - p) / 6.0, next))
                return false;
        }
        if (ends) {
            curve.finish();
            open = false;
        }
        if (straight && open && i + 1 < last) {
            const int taken = within(i + 1);
            if (taken < 0)
                return false;
            if (taken > i + 1) {
                // The loop goes on at piece `taken`, its window shifted in as usual.
                i = taken - 1;
                for (int k = 0; k < 4; ++k)
                    window[k] = at(i - 1 + k);
            }
        }
    }
    if (joined < oldMarks.size()) {
        // From the join on the walk goes as it went: what it left from there, the marks moved by what the edit
        // added to the piece in hand.
        const CurveMark &m = oldMarks[joined];
        qsizetype shift = 0;
        if (m.runs > 0) {
            const QList<QPointF> &tail = old[size_t(m.runs - 1)];
            shift = runs.back().size() - m.curve.outSize;
            runs.back().append(tail.sliced(m.curve.outSize));
        }
        for (size_t k = size_t(m.runs); k < old.size(); ++k)
            runs.push_back(std::move(old[k]));
        const int joinedRuns = m.runs;
        for (size_t k = joined; k < oldMarks.size(); ++k) {
            marks.push_back(oldMarks[k]);
            if (marks.back().runs == joinedRuns)
                marks.back().curve.outSize += shift;
        }
        d->keptCurveRejoined = true;
    } else {
        curve.finish();
    }
    stroke(runs);
    if (summary) {
        d->keptCurveKey = std::move(key);
        d->keptCurve = std::move(runs);
        d->keptCurveMarks = std::move(marks);
    }
    return true;
}

bool ChartSplineSeriesItem::keptEdits(const std::vector<quint64> &kept, const std::vector<quint64> &key,
        const double *xs, int first, int last, int *from, int *to) const
{
    // A value that became finite or stopped being so breaks or joins pieces, which the whole walk finds again.
    const ChartTableSummary *summary = tableSummary();
    const int *begin = nullptr, *end = nullptr;
    if (!editedInPlaceSince(summary, kept, key, &begin, &end))
        return false;
    *from = std::numeric_limits<int>::max();
    *to = -1;
    for (const int *e = begin; e < end; ++e) {
        if (*e < 0 || *e >= summary->count)
            return false;
        const int place = editedPlace(*summary, xs, summary->count, *e);
        if (place < 0)
            return false;
        if (place < first - 1 || place > last + 1)
            continue;
        *from = qMin(*from, place);
        *to = qMax(*to, place);
    }
    return true;
}

void ChartSplineSeriesItem::paintLines(QPainter *painter)
{
    ChartLineSeries2D *s = lineSeries();
    if (!s)
        return;
    if (!s->isShadow() && paintCrowded(painter))
        return;
    const QColor color = baseColor();
    QList<QPointF> run;
    auto flush = [&] {
        if (run.size() >= 2) {
            const QList<QPointF> points = run;
            withShadow(painter, [&] { s->lineStyle()->drawSpline(painter, points, color); });
        }
        run.clear();
    };
    for (const QPointF &p : pixels()) {
        if (!finitePoint(p)) {
            flush();
            continue;
        }
        run.append(p);
    }
    flush();
}

void ChartStepLineSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    auto *series = qobject_cast<ChartPointSeries *>(series2DItem() ? series2DItem()->series() : nullptr);
    const int cx = (rect.left() + rect.right()) / 2;
    const int cy = (rect.top() + rect.bottom()) / 2;
    const QColor color = baseColor();
    ChartPainter *p = ChartPainter::painter();
    p->drawLine(painter, QPointF(rect.left() + 1, rect.bottom()), QPointF(rect.left(), cy), color, 1);
    p->drawLine(painter, QPointF(rect.left() + 1, cy), QPointF(rect.right(), cy), color, 1);
    p->drawLine(painter, QPointF(rect.right() - 1, cy), QPointF(rect.right(), rect.top()), color, 1);
    if (ChartMarker *m = series ? series->marker() : nullptr)
        m->paint(painter, QPointF(cx, cy), 8, color, secondColor(), color.darker(200));
}

ChartSeriesPointItem *ChartStepLineSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartStepLineSeriesPointItem(point, parent);
}

void ChartStepLineSeriesItem::paint(QPainter *painter)
{
    // Steps keep the painter's antialiasing as it is.
    beginPixelPass();
    paintLines(painter);
    paintPoints(painter);
    endPixelPass();
}

void ChartStepLineSeriesItem::paintLines(QPainter *painter)
{
    auto *s = qobject_cast<ChartStepLineSeries2D *>(series());
    if (!s || !m_pointsItem)
        return;
    const QColor color = baseColor();
    ChartLineDrawHelper *style = s->lineStyle();
    const Chart2DPixelMaps maps = pixelMaps();
    // The corner takes one pixel coordinate from each end: the maps are made per axis.
    const bool cornerAtFromX = s->invertedStep() != maps.rotated;
    auto cornerOf = [cornerAtFromX](const QPointF &from, const QPointF &to) {
        return cornerAtFromX ? QPointF(from.x(), to.y()) : QPointF(to.x(), from.y());
    };
    if (s->isShadow()) {
        // The shadow is drawn under each pair of pieces, as the painter's shadow mode wants.
        const QList<QPointF> p = pixels();
        for (int i = 1; i < p.size(); ++i) {
            const QPointF from = p.at(i - 1), to = p.at(i);
            if (!finitePoint(from) || !finitePoint(to))
                continue;
            const QPointF corner = cornerOf(from, to);
            withShadow(painter, [&] {
                style->drawLine(painter, from, corner, color);
                style->drawLine(painter, corner, to, color);
            });
        }
        return;
    }
    if (style->dashStyle() == Qt::NoPen || pointItemCount() < 2)
        return;
    int first = 0, last = -1;
    visiblePoints(lineReach(style->thickness()), &first, &last);
    const QPen saved = painter->pen();
    painter->setPen(ChartPainter::painter()->linePen(color, style->thickness(), Qt::PenStyle(style->dashStyle())));
    // Crowded columns reduce as a line's do: within a column every piece is upright and the pieces between
    // columns are the same. Each step inside a column also draws a zero-length piece at one end: at its later
    // point when inverted, else at its earlier one.
    const ColumnReduction reduce = reducesColumns(first, last, style, painter, true);
    const ZeroPieces zeros = s->invertedStep() ? AllButFirst : AllButLast;
    // Scaled, nearly every point of a crowded column leaves a zero-length piece of its own: those of neighbouring
    // rows are filled together.
    const DotRuns runs
            = reduce == ExtremesAndDots && (s_fastPaths & MergeDots) ? DotRuns(painter, maps.rotated) : DotRuns();
    QPointF previous;
    bool started = false;
    auto stepTo = [&](const QPointF &p) {
        if (started) {
            const QPointF corner = cornerOf(previous, p);
            drawPiece(painter, previous, corner);
            drawPiece(painter, corner, p);
        }
        previous = p;
        started = true;
    };
    auto breakLine = [&] { started = false; };
    auto dotAt = [&](const QPointF &from, const QPointF &to) {
        if (runs.usable())
            runs.fill(painter, from, to);
        else
            drawPiece(painter, from, from);
    };
    walkLine(first, last, reduce, zeros, maps, stepTo, breakLine, dotAt, runs.mergeRows());
    painter->setPen(saved);
}

void ChartStepLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    const int cy = (rect.top() + rect.bottom()) / 2;
    const QColor color = baseColor();
    ChartPainter *p = ChartPainter::painter();
    p->drawLine(painter, QPointF(rect.left() + 1, rect.top() + 1), QPointF(rect.left() + 1, cy), color, 1);
    p->drawLine(painter, QPointF(rect.left() + 1, cy), QPointF(rect.right() - 1, cy), color, 1);
    p->drawLine(painter, QPointF(rect.right() - 1, cy), QPointF(rect.right() - 1, rect.top() + 1), color, 1);
    if (ChartMarker *m = marker())
        m->paint(
                painter, QPointF((rect.left() + rect.right()) / 2 + 1, cy), 8, color, secondColor(), color.darker(200));
}

quint64 ChartLineSeries2DPrivate::nextCurveSerial()
{
    static std::atomic<quint64> last {0};
    return ++last;
}

ChartSeriesItem *ChartLineSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    ChartSeries *series = vln_q_ptr;
    if (qobject_cast<ChartStepLineSeries2D *>(series))
        return new ChartStepLineSeriesItem(table, viewItem);
    if (qobject_cast<ChartSplineSeries2D *>(series))
        return new ChartSplineSeriesItem(table, viewItem);
    return new ChartLineSeriesItem(table, viewItem);
}

ChartLineSeries2D::ChartLineSeries2D() : ChartLineSeries2D(*new ChartLineSeries2DPrivate, nullptr) { }

ChartLineSeries2D::ChartLineSeries2D(ChartLineSeries2DPrivate &d, QObject *parent) : ChartPointSeries(d, parent)
{
    d.lineStyle = new ChartLineDrawHelper(this);
    d.lineStyle->setThickness(2);
}

ChartLineSeries2D::~ChartLineSeries2D() = default;

ChartLineDrawHelper *ChartLineSeries2D::lineStyle() const
{
    return static_cast<ChartLineSeries2DPrivate *>(seriesPrivate())->lineStyle;
}

int ChartLineSeries2D::thickness() const
{
    return lineStyle()->thickness();
}

void ChartLineSeries2D::setThickness(int thickness)
{
    if (lineStyle()->thickness() == thickness)
        return;
    lineStyle()->setThickness(thickness);
    internalUpdate(ChartObject::UpdateView);
}

Qt::PenStyle ChartLineSeries2D::dashStyle() const
{
    return Qt::PenStyle(lineStyle()->dashStyle());
}

void ChartLineSeries2D::setDashStyle(Qt::PenStyle style)
{
    if (lineStyle()->dashStyle() == style)
        return;
    lineStyle()->setDashStyle(style);
    internalUpdate(ChartObject::UpdateView);
}

ChartStepLineSeries2D::ChartStepLineSeries2D() : ChartLineSeries2D(*new ChartStepLineSeries2DPrivate, nullptr) { }

bool ChartStepLineSeries2D::invertedStep() const
{
    return static_cast<ChartStepLineSeries2DPrivate *>(seriesPrivate())->invertedStep;
}

void ChartStepLineSeries2D::setInvertedStep(bool inverted)
{
    static_cast<ChartStepLineSeries2DPrivate *>(seriesPrivate())->invertedStep = inverted;
    internalUpdate(ChartObject::UpdateView);
}

ChartSplineSeries2D::ChartSplineSeries2D() : ChartLineSeries2D(*new ChartLineSeries2DPrivate, nullptr) { }

VORLIN_END_NAMESPACE
