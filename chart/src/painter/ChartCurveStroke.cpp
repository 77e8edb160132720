#include "ChartCurveStroke_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartFillQueue_p.h"
#include "ChartThinStroke_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
struct CurvePoint
{
    double x, y;
};

// A curve is halved at most this many times over.
const int kCurveHalvings = 6;

// The pieces of the last stroke on this thread, kept so that a repaint allocates nothing.
std::vector<ChartThinPiece> &curvePieces()
{
    static thread_local std::vector<ChartThinPiece> pieces;
    return pieces;
}

// Halves the curve held from its end at p[0] back to its start at p[3]: afterwards p[3..6] holds the first half
// (start at p[6]) and p[0..3] the second. The arithmetic and its order are the engine's, so that the pieces end on
// the very same numbers.
void halveCurve(CurvePoint *p)
{
    double a, b, c, d;
    p[6].x = p[3].x;
    c = p[1].x;
    d = p[2].x;
    p[1].x = a = (p[0].x + c) * .5;
    p[5].x = b = (p[3].x + d) * .5;
    c = (c + d) * .5;
    p[2].x = a = (a + c) * .5;
    p[4].x = b = (b + c) * .5;
    p[3].x = (a + b) * .5;

    p[6].y = p[3].y;
    c = p[1].y;
    d = p[2].y;
    p[1].y = a = (p[0].y + c) * .5;
    p[5].y = b = (p[3].y + d) * .5;
    c = (c + d) * .5;
    p[2].y = a = (a + c) * .5;
    p[4].y = b = (b + c) * .5;
    p[3].y = (a + b) * .5;
}

// A curve is cut where a control point lies a quarter of the chord's (x + y) length or more off the chord, as
// measured by the cross product, and stays whole below that or after the last halving.
void cutCurve(std::vector<ChartThinPiece> &out, CurvePoint *p, int level, int caps)
{
    if (level) {
        const double dx = p[3].x - p[0].x, dy = p[3].y - p[0].y;
        const double len = .25 * (std::fabs(dx) + std::fabs(dy));
        if (std::fabs(dx * (p[0].y - p[2].y) - dy * (p[0].x - p[2].x)) >= len
                || std::fabs(dx * (p[0].y - p[1].y) - dy * (p[0].x - p[1].x)) >= len) {
            halveCurve(p);
            --level;
            cutCurve(out, p + 3, level, caps & 1);
            cutCurve(out, p, level, caps & 2);
            return;
        }
    }
    out.push_back({p[3].x, p[3].y, p[0].x, p[0].y, caps});
}
} // namespace

namespace {
// The elements of a painter path, or the same elements worked out without one.
struct PathElements
{
    const QPainterPath &path;
    int count() const { return path.elementCount(); }
    QPainterPath::Element at(int i) const { return path.elementAt(i); }
    QRectF controlPointRect() const { return path.controlPointRect(); }
};

struct ElementArray
{
    const QPainterPath::Element *elements;
    int size;
    int count() const { return size; }
    const QPainterPath::Element &at(int i) const { return elements[i]; }
    // As the path's: the least and greatest coordinates, not-a-number making way for the rest.
    QRectF controlPointRect() const
    {
        double left = elements[0].x, right = left, top = elements[0].y, bottom = top;
        for (int i = 1; i < size; ++i) {
            const double x = elements[i].x, y = elements[i].y;
            if (x < left)
                left = x;
            else if (x > right)
                right = x;
            if (y < top)
                top = y;
            else if (y > bottom)
                bottom = y;
        }
        return QRectF(left, top, right - left, bottom - top);
    }
};

// The pieces of the path laid onto a target the thin pen takes, on a device of that size.
template<typename Elements>
bool thinElementsOn(
        const ChartDirectTarget &target, const QSize &device, const Elements &path, const QColor &color, bool drawCaps)
{
    const int count = path.count();
    if (count < 2)
        return false;
    // Every control point on the device, and so every piece the curves are cut into: the engine cuts pieces
    // leaving it in its own way. Not-a-number fails the comparison and is left to the painter as well.
    const QRectF bounds = path.controlPointRect();
    const double sx = target.shift.x(), sy = target.shift.y();
    if (!(bounds.left() + sx >= 0 && bounds.right() + sx <= device.width() - 1 && bounds.top() + sy >= 0
                && bounds.bottom() + sy <= device.height() - 1))
        return false;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element &e = path.at(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    if (target.clip.isEmpty())
        return true;
    std::vector<ChartThinPiece> &pieces = curvePieces();
    pieces.clear();
    int i = 0;
    while (i < count) {
        // A subpath runs from its move to the next; it is closed where it ends on the very point it started.
        const int start = i;
        int end = i + 1;
        while (end < count && !path.at(end).isMoveTo())
            ++end;
        const QPainterPath::Element &first = path.at(start), &last = path.at(end - 1);
        const bool closed = first.x == last.x && first.y == last.y;
        CurvePoint at {first.x + sx, first.y + sy};
        int caps = !closed && drawCaps ? 1 : 0;
        i = start + 1;
        while (i < end) {
            const QPainterPath::Element &e = path.at(i);
            const CurvePoint to {e.x + sx, e.y + sy};
            if (e.isCurveTo() && i + 2 < end) {
                if (!closed && drawCaps && i == end - 3)
                    caps |= 2;
                const QPainterPath::Element &c2 = path.at(i + 1), &c3 = path.at(i + 2);
                CurvePoint cubic[3 * kCurveHalvings + 4];
                cubic[3] = at;
                cubic[2] = to;
                cubic[1] = {c2.x + sx, c2.y + sy};
                cubic[0] = {c3.x + sx, c3.y + sy};
                at = cubic[0];
                cutCurve(pieces, cubic, kCurveHalvings, caps);
                i += 3;
            } else if (e.isLineTo()) {
                if (!closed && drawCaps && i == end - 1)
                    caps |= 2;
                pieces.push_back({at.x, at.y, to.x, to.y, caps});
                at = to;
                ++i;
            } else {
                return false; // a curve cut short: not a path the painter would take
            }
            caps = 0;
        }
        i = end;
    }
    vln_chartThinPieces(target, color, pieces.data(), int(pieces.size()));
    return true;
}

template<typename Elements>
bool thinElements(QPainter *p, const Elements &path, const QPen &pen, const QRect &clip)
{
    ChartDirectTarget target;
    if (path.count() < 2 || !vln_chartThinStrokeTarget(p, pen, &target))
        return false;
    // Drawn straight on now: what is held comes first.
    vln_chartFlushFills();
    if (!clip.isNull())
        target.clip &= clip.translated(target.shift);
    QPaintDevice *device = p->paintEngine()->paintDevice();
    return thinElementsOn(
            target, QSize(device->width(), device->height()), path, pen.color(), pen.capStyle() != Qt::FlatCap);
}

// The elements of the path drawEllipse(rect) strokes, worked out as the path works them out (its kappa, its sums
// in its order); false where the path would be empty.
bool ellipseElements(const QRectF &rect, QPainterPath::Element *elements)
{
    // The painter takes the rectangle either way round; an empty one draws nothing it could be matched in.
    const QRectF r = rect.normalized();
    if (!(r.width() > 0) || !(r.height() > 0))
        return false;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return false; // the path would refuse it and stay empty
    const double kappa = 0.5522847498, w2 = w / 2, w2k = w2 * kappa, h2 = h / 2, h2k = h2 * kappa;
    const QPainterPath::ElementType move = QPainterPath::MoveToElement, curve = QPainterPath::CurveToElement,
                                    data = QPainterPath::CurveToDataElement;
    const QPainterPath::Element all[13] = {{x + w, y + h2, move}, {x + w, y + h2 + h2k, curve},
            {x + w2 + w2k, y + h, data}, {x + w2, y + h, data}, {x + w2 - w2k, y + h, curve}, {x, y + h2 + h2k, data},
            {x, y + h2, data}, {x, y + h2 - h2k, curve}, {x + w2 - w2k, y, data}, {x + w2, y, data},
            {x + w2 + w2k, y, curve}, {x + w, y + h2 - h2k, data}, {x + w, y + h2, data}};
    std::copy(all, all + 13, elements);
    return true;
}
} // namespace

bool vln_chartThinPath(QPainter *p, const QPainterPath &path, const QPen &pen, const QRect &clip)
{
    return thinElements(p, PathElements {path}, pen, clip);
}

bool vln_chartThinEllipse(QPainter *p, const QRectF &rect, const QPen &pen, const QRect &clip)
{
    // The path's own elements: a path of its own is dearer than the pen's pieces for the small circles of markers.
    QPainterPath::Element elements[13];
    return ellipseElements(rect, elements) && thinElements(p, ElementArray {elements, 13}, pen, clip);
}

bool vln_chartThinEllipseOn(
        const ChartDirectTarget &target, const QSize &device, const QRectF &rect, const QColor &color)
{
    QPainterPath::Element elements[13];
    // A closed outline has no ends to cap.
    return ellipseElements(rect, elements) && thinElementsOn(target, device, ElementArray {elements, 13}, color, true);
}

bool vln_chartThinEllipse(QPainter *p, const QPointF &center, double rx, double ry, const QPen &pen, const QRect &clip)
{
    return vln_chartThinEllipse(p, QRectF(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry), pen, clip);
}

VORLIN_END_NAMESPACE
