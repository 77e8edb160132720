#include "ChartPolarLayer_p.h"
#include "ChartPolarSeries2D_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "painter/ChartThinStroke_p.h"
#include "painter/ChartWideBorder_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

namespace {
bool s_keepLayers = true;
int s_layerReplays = 0;
// A layer over most of the device is drawn as it is: holding two copies of the device is not worth it.
const double kLargestLayerShare = 0.75;
}

bool ChartPolarOp::operator==(const ChartPolarOp &other) const
{
    // Bit for bit: a NaN never matches, so such a layer is drawn afresh.
    for (int i = 0; i < kValues; ++i) {
        if (!(v[i] == other.v[i]) || std::signbit(v[i]) != std::signbit(other.v[i]))
            return false;
    }
    return kind == other.kind && n[0] == other.n[0] && n[1] == other.n[1] && n[2] == other.n[2]
            && c1 == other.c1 && c2 == other.c2 && text == other.text && font == other.font;
}

ChartPolarOp &ChartPolarOps::add(int kind)
{
    m_ops->emplace_back();
    ChartPolarOp &op = m_ops->back();
    op.kind = kind;
    return op;
}

void ChartPolarOps::circle(const QPointF &center, double radius, const QColor &color, int width)
{
    if (!m_ops) {
        ChartPainter::painter()->drawCircle(m_painter, center, radius, color, width);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::Circle);
    op.v[0] = center.x();
    op.v[1] = center.y();
    op.v[2] = radius;
    op.n[0] = width;
    op.c1 = color;
}

void ChartPolarOps::line(const QPointF &p1, const QPointF &p2, const QColor &color, double width)
{
    if (!m_ops) {
        ChartPainter::painter()->drawLine(m_painter, p1, p2, color, width);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::Line);
    op.v[0] = p1.x();
    op.v[1] = p1.y();
    op.v[2] = p2.x();
    op.v[3] = p2.y();
    op.v[4] = width;
    op.c1 = color;
}

void ChartPolarOps::helperLine(ChartLineDrawHelper *helper, const QPointF &p1, const QPointF &p2, const QColor &color)
{
    if (!m_ops) {
        helper->drawLine(m_painter, p1, p2, color);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::HelperLine);
    op.v[0] = p1.x();
    op.v[1] = p1.y();
    op.v[2] = p2.x();
    op.v[3] = p2.y();
    op.v[4] = helper->thickness();
    op.n[0] = helper->dashStyle();
    op.n[1] = helper->thickness();
    op.c1 = color;
}

void ChartPolarOps::gradientPie(const QPointF &center, double rx, double ry, double start, double sweep, double depth,
        int hole, const QRectF &rect, const QColor &c1, const QColor &c2)
{
    if (!m_ops) {
        ChartPainter::painter()->fillGradientPie(m_painter, center, rx, ry, start, sweep, depth, hole, rect, c1, c2);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::GradientPie);
    op.v[0] = center.x();
    op.v[1] = center.y();
    op.v[2] = rx;
    op.v[3] = ry;
    op.v[4] = start;
    op.v[5] = sweep;
    op.v[6] = depth;
    op.v[7] = rect.x();
    op.v[8] = rect.y();
    op.v[9] = rect.width();
    op.v[10] = rect.height();
    op.n[0] = hole;
    op.c1 = c1;
    op.c2 = c2;
}

void ChartPolarOps::radialFill(
        ChartFillDrawHelper *fill, const QPointF &center, double radius, const QColor &c1, const QColor &c2)
{
    if (!m_ops) {
        fill->fillCircle(m_painter, center, radius, c1, c2);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::RadialFill);
    op.v[0] = center.x();
    op.v[1] = center.y();
    op.v[2] = radius;
    op.n[0] = fill->fillStyle();
    op.n[1] = fill->gradientDirection();
    op.c1 = c1;
    op.c2 = c2;
}

void ChartPolarOps::text(const QString &text, const QFont &font, bool antialiasing, const QPointF &location,
        const QSizeF &size, const QColor &color)
{
    if (!m_ops) {
        ChartTextPainter painter(text, font, antialiasing);
        painter.setLocation(location);
        painter.drawText(m_painter, color);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::Text);
    op.v[0] = location.x();
    op.v[1] = location.y();
    op.v[2] = size.width();
    op.v[3] = size.height();
    op.n[0] = antialiasing;
    op.c1 = color;
    op.text = text;
    op.font = font;
}

void ChartPolarOps::rotatedText(const QString &text, const QFont &font, bool antialiasing, const QPoint &anchor,
        int placement, float angle, const QSizeF &size, const QColor &color)
{
    if (!m_ops) {
        ChartRotatedTextPainterNearLine painter(text, font, antialiasing, anchor, placement, angle);
        painter.drawText(m_painter, color);
        return;
    }
    ChartPolarOp &op = add(ChartPolarOp::RotatedText);
    op.v[0] = anchor.x();
    op.v[1] = anchor.y();
    op.v[2] = size.width();
    op.v[3] = size.height();
    op.v[4] = angle;
    op.n[0] = antialiasing;
    op.n[1] = placement;
    op.c1 = color;
    op.text = text;
    op.font = font;
}

void ChartPolarOps::beginAntialiasing()
{
    if (!m_ops)
        ChartPainter::painter()->beginAntialiasing(m_painter);
    else
        add(ChartPolarOp::BeginAntialiasing);
}

void ChartPolarOps::endAntialiasing()
{
    if (!m_ops)
        ChartPainter::painter()->endAntialiasing(m_painter);
    else
        add(ChartPolarOp::EndAntialiasing);
}

void ChartPolarOps::unkept(const std::function<void(QPainter *)> &draw)
{
    if (!m_ops)
        draw(m_painter);
    else
        m_keepable = false;
}

bool ChartPolarLayer::enabled()
{
    return s_keepLayers;
}

void ChartPolarLayer::setEnabled(bool on)
{
    s_keepLayers = on;
}

int ChartPolarLayer::takeReplays()
{
    const int n = s_layerReplays;
    s_layerReplays = 0;
    return n;
}

void ChartPolarLayer::clear()
{
    m_ops.clear();
    m_state = State();
    m_spans.clear();
    m_before.clear();
    m_after.clear();
    m_known = m_measured = m_valid = false;
    m_misses = 0;
}

namespace {
// The image a painter writes into when its pixels can be read and written beside it: a raster image of whole
// bytes per pixel, painted plainly, unclipped by the application, under a scale alike in both directions.
QImage *polarLayerImage(QPainter *painter)
{
    if (!painter || !painter->isActive())
        return nullptr;
    QPaintEngine *engine = painter->paintEngine();
    QPaintDevice *device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (image->isNull() || image->depth() < 8 || image->depth() % 8 != 0 || !image->isDetached())
        return nullptr;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
            || painter->hasClipping() || ChartPainter::painter()->isShadowMode())
        return nullptr;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || t.m11() != t.m22() || !std::isfinite(t.dx())
            || !std::isfinite(t.dy()))
        return nullptr;
    return image;
}

} // namespace

ChartPolarLayer::State ChartPolarLayer::stateOf(QPainter *painter, const QImage &image)
{
    State state;
    const QTransform t = painter->deviceTransform();
    const double numbers[] = {double(image.width()), double(image.height()), double(image.format()),
            double(image.bytesPerLine()), image.devicePixelRatio(), double(image.dotsPerMeterX()),
            double(image.dotsPerMeterY()), t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(),
            t.m33(), double(painter->renderHints()), double(painter->layoutDirection()),
            double(painter->backgroundMode()), double(vln_chartCoverageFillPoints()), double(vln_chartFillBandRows()),
            double(vln_chartThinStrokePoints()), double(vln_chartWidePolylineEnabled()),
            double(ChartPolarViewSeriesItem::fastPaths())};
    state.numbers = QByteArray(reinterpret_cast<const char *>(numbers), sizeof(numbers));
    state.pen = painter->pen();
    state.brush = painter->brush();
    state.background = painter->background();
    state.font = painter->font();
    state.systemClip = painter->paintEngine()->systemClip();
    return state;
}

bool ChartPolarLayer::State::operator==(const State &other) const
{
    return numbers == other.numbers && pen == other.pen && brush == other.brush && background == other.background
            && font == other.font && systemClip == other.systemClip;
}

namespace {

// How far past its geometry a call may change pixels: the pen's reach, a pixel of antialiasing and a rounding.
const double kLayerMargin = 3;
} // namespace

void ChartPolarLayer::measure(const QTransform &t, int width, int height)
{
    const double s = t.m11(), dx = t.dx(), dy = t.dy();
    std::vector<std::vector<std::pair<int, int>>> rows(static_cast<size_t>(height));
    auto addRow = [&](int y, double from, double to) {
        if (y < 0 || y >= height || !(to >= from))
            return;
        const int x0 = int(qBound(0.0, std::floor(from) - 2, double(width)));
        const int x1 = int(qBound(0.0, std::ceil(to) + 2, double(width)));
        if (x1 > x0)
            rows[size_t(y)].emplace_back(x0, x1);
    };
    // A rectangle in logical pixels, on the device.
    auto addRect = [&](double left, double top, double right, double bottom) {
        const double y0 = std::floor(top * s + dy) - 2, y1 = std::ceil(bottom * s + dy) + 2;
        const double l = left * s + dx, r = right * s + dx;
        for (int y = int(qBound(0.0, y0, double(height))); y < int(qBound(0.0, y1, double(height))); ++y)
            addRow(y, l, r);
    };
    // The ring between two radii around a centre, in logical pixels, on the device.
    auto addRing = [&](double cx, double cy, double inner, double outer) {
        const double x = cx * s + dx, y = cy * s + dy;
        const double ro = outer * s + 2, ri = inner * s - 2;
        const int top = int(qBound(0.0, std::floor(y - ro) - 1, double(height)));
        const int bottom = int(qBound(0.0, std::ceil(y + ro) + 1, double(height)));
        for (int row = top; row < bottom; ++row) {
            // The row is the band [row, row + 1): its nearest and farthest distances from the centre's height.
            const double a = std::fabs(row - y), b = std::fabs(row + 1 - y);
            const double near = (row <= y && y <= row + 1) ? 0 : std::min(a, b), far = std::max(a, b);
            if (near > ro)
                continue;
            const double ho = std::sqrt(ro * ro - near * near);
            if (ri > far) {
                const double hi = std::sqrt(ri * ri - far * far);
                addRow(row, x - ho, x - hi);
                addRow(row, x + hi, x + ho);
            } else {
                addRow(row, x - ho, x + ho);
            }
        }
    };
    // A segment widened by a reach, row by row.
    auto addSegment = [&](double x1, double y1, double x2, double y2, double reach) {
        const double ax = x1 * s + dx, ay = y1 * s + dy, bx = x2 * s + dx, by = y2 * s + dy, r = reach * s + 2;
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
            return;
        const int top = int(qBound(0.0, std::floor(std::min(ay, by) - r) - 1, double(height)));
        const int bottom = int(qBound(0.0, std::ceil(std::max(ay, by) + r) + 1, double(height)));
        for (int row = top; row < bottom; ++row) {
            // The part of the segment within the reach of the row's band.
            const double lo = row - r, hi = row + 1 + r;
            double t0 = 0, t1 = 1;
            if (by != ay) {
                const double ta = (lo - ay) / (by - ay), tb = (hi - ay) / (by - ay);
                t0 = std::max(0.0, std::min(ta, tb));
                t1 = std::min(1.0, std::max(ta, tb));
            } else if (ay < lo || ay > hi) {
                continue;
            }
            if (t0 > t1)
                continue;
            const double xa = ax + (bx - ax) * t0, xb = ax + (bx - ax) * t1;
            addRow(row, std::min(xa, xb) - r, std::max(xa, xb) + r);
        }
    };
    // A convex polygon widened by a reach, row by row: within a row's band it reaches no farther than its sides
    // do there.
    auto addConvex = [&](const std::vector<QPointF> &points, double reach) {
        const double r = reach * s + 2;
        std::vector<QPointF> device;
        device.reserve(points.size());
        double top = HUGE_VAL, bottom = -HUGE_VAL;
        for (const QPointF &p : points) {
            const QPointF d(p.x() * s + dx, p.y() * s + dy);
            if (!std::isfinite(d.x()) || !std::isfinite(d.y()))
                return;
            device.push_back(d);
            top = std::min(top, d.y());
            bottom = std::max(bottom, d.y());
        }
        const int first = int(qBound(0.0, std::floor(top - r) - 1, double(height)));
        const int last = int(qBound(0.0, std::ceil(bottom + r) + 1, double(height)));
        for (int row = first; row < last; ++row) {
            const double lo = row - r, hi = row + 1 + r;
            double left = HUGE_VAL, right = -HUGE_VAL;
            for (size_t i = 0; i < device.size(); ++i) {
                const QPointF &a = device[i], &b = device[(i + 1) % device.size()];
                double t0 = 0, t1 = 1;
                if (b.y() != a.y()) {
                    const double ta = (lo - a.y()) / (b.y() - a.y()), tb = (hi - a.y()) / (b.y() - a.y());
                    t0 = std::max(0.0, std::min(ta, tb));
                    t1 = std::min(1.0, std::max(ta, tb));
                } else if (a.y() < lo || a.y() > hi) {
                    continue;
                }
                if (t0 > t1)
                    continue;
                const double xa = a.x() + (b.x() - a.x()) * t0, xb = a.x() + (b.x() - a.x()) * t1;
                left = std::min(left, std::min(xa, xb));
                right = std::max(right, std::max(xa, xb));
            }
            if (left <= right)
                addRow(row, left - r, right + r);
        }
    };
    for (const ChartPolarOp &op : m_ops) {
        switch (op.kind) {
        case ChartPolarOp::Circle: {
            const double reach = op.n[0] / 2.0 + kLayerMargin;
            addRing(op.v[0], op.v[1], op.v[2] - reach, op.v[2] + reach);
            break;
        }
        case ChartPolarOp::Line:
        case ChartPolarOp::HelperLine:
            // Square caps and dashes reach past the ends by half the width at most.
            addSegment(op.v[0], op.v[1], op.v[2], op.v[3], std::fabs(op.v[4]) + kLayerMargin);
            break;
        case ChartPolarOp::GradientPie: {
            // A sector or ring of a circle (of an ellipse within the larger radius), moved by its depth either way.
            const double radius = std::max(std::fabs(op.v[2]), std::fabs(op.v[3])) + std::fabs(op.v[6]);
            const double sweep = op.v[5];
            if (op.n[0] <= 0 && std::fabs(sweep) <= 180) {
                // A sector no wider than half a turn is convex: its centre and its arc, the arc's points put out
                // far enough that the chords between them pass outside it.
                const int steps = std::max(1, int(std::ceil(std::fabs(sweep) / 10)));
                const double step = sweep / steps * M_PI / 180;
                const double out = radius / std::cos(std::fabs(step) / 2);
                std::vector<QPointF> points;
                points.emplace_back(op.v[0], op.v[1]);
                for (int k = 0; k <= steps; ++k) {
                    const double a = op.v[4] * M_PI / 180 + k * step;
                    points.emplace_back(op.v[0] + out * std::cos(a), op.v[1] - out * std::sin(a));
                }
                addConvex(points, std::fabs(op.v[6]) + kLayerMargin);
            } else {
                // A ring's hole is at most the given share of the radius.
                const double hole = op.n[0] > 0 ? std::min(std::fabs(op.v[2]), std::fabs(op.v[3])) * op.n[0] / 100 : 0;
                addRing(op.v[0], op.v[1], hole - std::fabs(op.v[6]) - kLayerMargin, radius + kLayerMargin);
            }
            break;
        }
        case ChartPolarOp::RadialFill:
            // Only a linear gradient style paints the disc.
            if (op.n[0] == Qt::LinearGradientPattern)
                addRing(op.v[0], op.v[1], -1, std::fabs(op.v[2]) + kLayerMargin);
            break;
        case ChartPolarOp::Text: {
            // Glyphs may reach past the measured box by their bearings: a line's height all round holds them.
            const double reach = QFontMetricsF(op.font).height() + kLayerMargin;
            addRect(op.v[0] - reach, op.v[1] - reach, op.v[0] + op.v[2] + reach, op.v[1] + op.v[3] + reach);
            break;
        }
        case ChartPolarOp::RotatedText: {
            // The box of the turned text as its painter places it, with a line's height all round for the glyphs'
            // bearings, turned alike.
            const ChartRotatedTextPainterNearLine text(op.text, op.font, op.n[0], QPoint(int(op.v[0]), int(op.v[1])),
                    op.n[1], float(op.v[4]));
            const QRectF box = text.boundingRect();
            const double reach = QFontMetricsF(op.font).height() + kLayerMargin;
            addRect(box.left() - reach, box.top() - reach, box.right() + reach, box.bottom() + reach);
            break;
        }
        default:
            break;
        }
    }
    m_spans.clear();
    for (int y = 0; y < height; ++y) {
        auto &row = rows[size_t(y)];
        if (row.empty())
            continue;
        std::sort(row.begin(), row.end());
        int from = row.front().first, to = row.front().second;
        for (size_t i = 1; i < row.size(); ++i) {
            if (row[i].first <= to) {
                to = std::max(to, row[i].second);
                continue;
            }
            m_spans.push_back({y, from, to - from});
            from = row[i].first;
            to = row[i].second;
        }
        m_spans.push_back({y, from, to - from});
    }
}

void ChartPolarLayer::paint(QPainter *painter, const std::function<void(ChartPolarOps &)> &draw)
{
    QImage *image = s_keepLayers ? polarLayerImage(painter) : nullptr;
    if (!image) {
        ChartPolarOps direct(painter);
        draw(direct);
        return;
    }
    std::vector<ChartPolarOp> ops;
    ops.reserve(m_ops.size());
    ChartPolarOps recorder(painter);
    recorder.record(&ops);
    draw(recorder);
    ChartPolarOps direct(painter);
    if (!recorder.keepable()) {
        clear();
        draw(direct);
        return;
    }
    const State state = stateOf(painter, *image);
    const int bpp = image->depth() / 8;
    uchar *bits = image->bits();
    const qsizetype bpl = image->bytesPerLine();
    const bool same = m_known && state == m_state && ops == m_ops;
    if (!same) {
        // Drawn as it is; kept only once it is drawn alike again, so a layer that changes at every paint costs
        // no more than writing its calls down.
        m_ops.swap(ops);
        m_state = state;
        m_known = true;
        m_measured = false;
        m_valid = false;
        m_misses = 0;
        m_before.clear();
        m_after.clear();
        draw(direct);
        return;
    }
    if (m_valid) {
        // Where the pixels under the layer are the same as last time, the layer leaves the same pixels. Each
        // span is put back as soon as it is found the same; on a difference those put back are undone, from the
        // pixels they were found to be.
        size_t span = 0;
        for (; span < m_spans.size(); ++span) {
            const Span &s = m_spans[span];
            if (!m_before.matches(bits, bpl, bpp, s, span))
                break;
            m_after.put(bits, bpl, bpp, s, span);
        }
        if (span == m_spans.size()) {
            m_misses = 0;
            ++s_layerReplays;
            return;
        }
        for (size_t k = 0; k < span; ++k)
            m_before.put(bits, bpl, bpp, m_spans[k], k);
        // What lies under keeps changing (a series drawn there anew, say): taken again after 1, 2, 4 ... 64
        // such paints, and drawn as it is between.
        m_misses = std::min(m_misses + 1, 64);
        if ((m_misses & (m_misses - 1)) != 0) {
            draw(direct);
            return;
        }
    }
    if (!m_measured) {
        measure(painter->deviceTransform(), image->width(), image->height());
        m_measured = true;
    }
    size_t total = 0;
    for (const Span &span : m_spans)
        total += size_t(span.n);
    if (double(total) > kLargestLayerShare * double(image->width()) * double(image->height())) {
        m_valid = false;
        m_before.clear();
        m_after.clear();
        draw(direct);
        return;
    }
    m_before.take(bits, bpl, bpp, m_spans, total);
    draw(direct);
    m_after.take(bits, bpl, bpp, m_spans, total);
    m_valid = true;
}

void ChartPolarLayer::Pixels::take(
        const uchar *bits, qsizetype bpl, int bpp, const std::vector<Span> &spans, size_t total)
{
    clear();
    at.resize(spans.size() + 1);
    // A layer of a few megabytes is held as it is, and put back fastest so.
    constexpr size_t kPackedPixels = size_t(1) << 19;
    if (bpp == 4 && total > kPackedPixels) {
        // Runs only while they stay within half the pixels' own room. Fewer than four alike are given one by one:
        // a run of its own would cost as much and take longer to lay.
        constexpr int kAlike = 4;
        const size_t most = total / 2;
        bool fits = true;
        for (size_t k = 0; k < spans.size() && fits; ++k) {
            const Span &s = spans[k];
            at[k] = runs.size();
            const quint32 *d = reinterpret_cast<const quint32 *>(bits + s.y * bpl) + s.x;
            int i = 0;
            while (i < s.n && fits) {
                int j = i + 1;
                while (j < s.n && d[j] == d[i])
                    ++j;
                if (j - i >= kAlike) {
                    runs.push_back(quint32(j - i));
                    runs.push_back(d[i]);
                } else {
                    // On to where kAlike alike begin, or the span ends.
                    j = i;
                    while (j < s.n) {
                        int same = 1;
                        while (same < kAlike && j + same < s.n && d[j + same] == d[j])
                            ++same;
                        if (same >= kAlike)
                            break;
                        j += same;
                    }
                    runs.push_back(kGiven | quint32(j - i));
                    runs.insert(runs.end(), d + i, d + j);
                }
                fits = runs.size() <= most;
                i = j;
            }
        }
        if (fits) {
            at[spans.size()] = runs.size();
            packed = true;
            return;
        }
        std::vector<quint32>().swap(runs);
    }
    raw.resize(total * size_t(bpp));
    size_t offset = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const Span &s = spans[k];
        const size_t n = size_t(s.n) * size_t(bpp);
        at[k] = offset;
        std::memcpy(raw.data() + offset, bits + s.y * bpl + qsizetype(s.x) * bpp, n);
        offset += n;
    }
    at[spans.size()] = offset;
    packed = false;
}

bool ChartPolarLayer::Pixels::matches(const uchar *bits, qsizetype bpl, int bpp, const Span &span, size_t k) const
{
    const uchar *d = bits + span.y * bpl + qsizetype(span.x) * bpp;
    if (!packed)
        return std::memcmp(d, raw.data() + at[k], size_t(span.n) * size_t(bpp)) == 0;
    const quint32 *p = reinterpret_cast<const quint32 *>(d);
    for (size_t r = at[k]; r < at[k + 1];) {
        const quint32 count = runs[r] & ~kGiven;
        if (runs[r] & kGiven) {
            if (std::memcmp(p, runs.data() + r + 1, count * sizeof(quint32)) != 0)
                return false;
            r += 1 + count;
        } else {
            // Without a way out inside the run, the compiler takes several pixels a step.
            const quint32 value = runs[r + 1];
            quint32 differs = 0;
            for (quint32 i = 0; i < count; ++i)
                differs |= p[i] ^ value;
            if (differs != 0)
                return false;
            r += 2;
        }
        p += count;
    }
    return true;
}

void ChartPolarLayer::Pixels::put(uchar *bits, qsizetype bpl, int bpp, const Span &span, size_t k) const
{
    uchar *d = bits + span.y * bpl + qsizetype(span.x) * bpp;
    if (!packed) {
        std::memcpy(d, raw.data() + at[k], size_t(span.n) * size_t(bpp));
        return;
    }
    quint32 *p = reinterpret_cast<quint32 *>(d);
    for (size_t r = at[k]; r < at[k + 1];) {
        const quint32 count = runs[r] & ~kGiven;
        if (runs[r] & kGiven) {
            std::memcpy(p, runs.data() + r + 1, count * sizeof(quint32));
            r += 1 + count;
        } else {
            std::fill_n(p, count, runs[r + 1]);
            r += 2;
        }
        p += count;
    }
}

void ChartPolarLayer::Pixels::clear()
{
    std::vector<quint32>().swap(runs);
    std::vector<uchar>().swap(raw);
    at.clear();
    packed = false;
}

VORLIN_END_NAMESPACE
