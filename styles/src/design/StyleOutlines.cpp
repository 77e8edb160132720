/*
 * Turns design objects into painter paths: one to fill, and one that outlines the stroke and is
 * filled as well. buildShapePath() chooses the construction by type number; compounds and masks
 * combine the outlines of their children, whose paint information is brought up to date first.
 * buildStrokePath() runs after it with the finished fill path and pen. Rounded types are built
 * again from their frame there, so that corners follow the stroke position, while other shapes
 * have their fill path scaled.
 */
#include "StyleOutlines_p.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QPainterPathStroker>

#include <cmath>

#include "StyleComponent_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// buildShapePath() and buildStrokePath() both branch on this test, so a type added here changes
// its fill and its stroke together.
bool isRoundedType(int type) { return type == 6 || type == 8 || type == 9 || type == 15 || type == 17; }

QRectF squared(const QRectF &r)
{
    // The square takes the shorter side and stays centred: 100 x 60 at (0, 0) becomes 60 x 60 at
    // (20, 0).
    const double side = qMin(r.width(), r.height());
    return QRectF(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
}

// The frame a rounded outline starts from: a proportional rectangle is squared.
QRectF roundedFrame(StyleObject *object)
{
    const QRectF r = StyleShape::frameRectOf(object);
    if (StyleRect *rect = asStyleRect(object)) {
        if (rect->isProportional())
            return squared(r);
    }
    return r;
}

// Each corner radius is limited by its neighbours.
StyleRadii clampRadii(const StyleRadii &in, double w, double h)
{
    // Limits are taken from the unclamped input, so the order of these lines does not matter. Two
    // corners on one side never exceed it: with a height of 100, left radii of 80 and 40 become 60
    // and 40, while 80 and 70 both become 50.
    StyleRadii r;
    r.topLeft = qMin(in.topLeft, qMin(qMax(h - in.bottomLeft, h / 2), qMax(w - in.topRight, w / 2)));
    r.topRight = qMin(in.topRight, qMin(qMax(h - in.bottomRight, h / 2), qMax(w - in.topLeft, w / 2)));
    r.bottomLeft = qMin(in.bottomLeft, qMin(qMax(h - in.topLeft, h / 2), qMax(w - in.bottomRight, w / 2)));
    r.bottomRight = qMin(in.bottomRight, qMin(qMax(h - in.topRight, h / 2), qMax(w - in.bottomLeft, w / 2)));
    return r;
}

// The counter-clockwise rounded outline; a side whose border is not positive is skipped with a move.
QPainterPath roundedOutline(const QRectF &rect, const StyleRadii &r, const QMarginsF *borders)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const auto side = [borders](QPainterPath &p, const QPointF &to, double border) {
        if (!borders || border > 0)
            p.lineTo(to);
        else
            p.moveTo(to);
    };
    QPainterPath path;
    // Each side ends exactly where the next arc begins, so arcTo() adds no connecting line, even
    // after a side was skipped with a move.
    path.moveTo(x + r.topLeft, y);
    if (r.topLeft != 0)
        path.arcTo(QRectF(x, y, 2 * r.topLeft, 2 * r.topLeft), 90, 90);
    side(path, QPointF(x, y + h - r.bottomLeft), borders ? borders->left() : 1);
    if (r.bottomLeft != 0)
        path.arcTo(QRectF(x, y + h - 2 * r.bottomLeft, 2 * r.bottomLeft, 2 * r.bottomLeft), 180, 90);
    side(path, QPointF(x + w - r.bottomRight, y + h), borders ? borders->bottom() : 1);
    if (r.bottomRight != 0)
        path.arcTo(QRectF(x + w - 2 * r.bottomRight, y + h - 2 * r.bottomRight, 2 * r.bottomRight, 2 * r.bottomRight),
                   270, 90);
    side(path, QPointF(x + w, y + r.topRight), borders ? borders->right() : 1);
    if (r.topRight != 0)
        path.arcTo(QRectF(x + w - 2 * r.topRight, y, 2 * r.topRight, 2 * r.topRight), 0, 90);
    side(path, QPointF(x + r.topLeft, y), borders ? borders->top() : 1);
    // The path is not closed explicitly. If the left side was skipped, closeSubpath() would draw a
    // line back to the point of that move and so fill the gap.
    return path;
}

QPainterPath polygonPath(const StylePolygon *polygon)
{
    // More vertices than this could not be told from an ellipse at any size a style draws.
    const int n = qMin(polygon->vertexCount(), 1024);
    const QSizeF size = polygon->polygonSize();
    // The negated comparisons also reject NaN, which a plain test for <= 0 would let through.
    if (n <= 2 || !(size.width() > 0) || !(size.height() > 0) || !std::isfinite(size.width())
        || !std::isfinite(size.height()))
        return QPainterPath();
    QVarLengthArray<QPointF, 32> points(2 * n);
    // The cosine is the distance from the centre to the middle of an edge when the vertices lie at
    // radius 1. An inner ratio of 1 therefore puts the odd points on the edges and gives a plain
    // polygon, and a smaller one pulls them in to a star. For n = 6 and a ratio of 0.5 the inner
    // radius is about 0.433.
    const double inner = qCos(M_PI / n) * polygon->innerRatio();
    const double start = polygon->angle() * M_PI / 180.0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = i * M_PI / n + start;
        const double radius = (i % 2 == 0) ? 1.0 : inner;
        points[i] = QPointF(qCos(a) * radius, qSin(a) * radius);
        // Only the even points, the outer vertices, define the box that is scaled to the polygon
        // size. The first one seeds it, so the initial zeros do not count as a point.
        if (i % 2 == 0) {
            if (i == 0) {
                minX = maxX = points[i].x();
                minY = maxY = points[i].y();
            } else {
                minX = qMin(minX, points[i].x());
                maxX = qMax(maxX, points[i].x());
                minY = qMin(minY, points[i].y());
                maxY = qMax(maxY, points[i].y());
            }
        }
    }
    const double bw = maxX - minX, bh = maxY - minY;
    if (bw <= 0 || bh <= 0)
        return QPainterPath();
    double sx = size.width() / bw, sy = size.height() / bh;
    if (polygon->isProportional())
        sx = sy = qMin(sx, sy);
    const QPointF boxCenter((minX + maxX) / 2, (minY + maxY) / 2);
    const QPointF target(size.width() / 2, size.height() / 2);
    for (QPointF &p : points)
        p = QPointF((p.x() - boxCenter.x()) * sx + target.x(), (p.y() - boxCenter.y()) * sy + target.y());

    QPainterPath path;
    const int count = points.size();
    if (polygon->cornerRadius() <= 0) {
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        path.closeSubpath();
        return path;
    }
    double shortest = -1;
    for (int i = 0; i < count; ++i) {
        const QPointF d = points[(i + 1) % count] - points[i];
        const double len = qSqrt(d.x() * d.x() + d.y() * d.y());
        shortest = shortest < 0 ? len : qMin(shortest, len);
    }
    // The radius is used as a distance along the edges. Half the shortest edge is the limit, so
    // roundings at both ends of an edge meet at its middle at most: a radius of 8 on a shortest
    // edge of 10 becomes 5.
    const double distance = qMin(polygon->cornerRadius(), shortest / 2);
    for (int i = 0; i < count; ++i) {
        const QPointF &p = points[i];
        const QPointF &prev = points[(i + count - 1) % count];
        const QPointF &next = points[(i + 1) % count];
        const QPointF a = pointTowards(prev, p, distance, false);
        const QPointF b = pointTowards(p, next, distance, true);
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        // The vertex is only the control point; the curve runs from a on the incoming edge to b on
        // the outgoing one.
        path.quadTo(p, b);
    }
    path.closeSubpath();
    return path;
}

QPainterPath childOutline(StyleShape *child)
{
    // fillPath is read from the child's cache, so it must be updated before use. The cast further
    // down is unchecked and relies on the class that StyleObjectPaintInfo::create() picks for the
    // child's type; types 7 and 14 get other classes and add no outline.
    StyleObjectPaintInfo *info = StyleShape::updatePaintInfo(child, PaintGeometry | PaintBrushAndPen | PaintPaths);
    if (!info || child->type() == 7 || child->type() == 14)
        return QPainterPath();
    const auto *appearance = static_cast<StyleAppearancePaintInfo *>(info);
    return child->localTransform(true).map(appearance->fillPath);
}

QPainterPath compoundPath(StyleCompound *compound)
{
    QPainterPath result;
    // A flag rather than a test for an empty result: a base child with an empty outline still
    // counts as the base, so subtracting from it or intersecting with it stays empty.
    bool first = true;
    // The last child is the base and the others are applied to it in descending order. Subtracting
    // with children A, B, C gives C - B - A.
    for (int i = compound->childCount() - 1; i >= 0; --i) {
        StyleShape *child = asStyleShape(compound->childAt(i));
        if (!child)
            continue;
        // A hidden child is left out only if it has a constraint alignment; with ConstraintNone it
        // still shapes the result.
        if (child->constraints().align != ConstraintNone && !child->isVisible())
            continue;
        const QPainterPath outline = childOutline(child);
        if (first) {
            result = outline;
            first = false;
            continue;
        }
        switch (compound->operation()) {
        case CompoundAdd:
            result = result.united(outline);
            break;
        case CompoundSubtract:
            result = result.subtracted(outline);
            break;
        case CompoundIntersect:
            result = result.intersected(outline);
            break;
        case CompoundExclude:
            result = result.united(outline).subtracted(result.intersected(outline));
            break;
        default:
            break;
        }
    }
    return result;
}

QPainterPath maskPath(StyleMask *mask)
{
    QPainterPath result;
    const QList<StyleObject *> clips = mask->clipChildren();
    for (int i = clips.size() - 1; i >= 0; --i) {
        StyleShape *child = asStyleShape(clips.at(i));
        if (!child || !child->isVisible())
            continue;
        result = result.united(childOutline(child));
    }
    return result;
}

QPainterPath strokeOutline(const QPen &pen, const QPainterPath &path)
{
    QPainterPathStroker s(pen);
    s.setCurveThreshold(0.05);
    return s.createStroke(path);
}

} // namespace

// Gives the point at the distance from one end of the segment, but never beyond its middle. From
// (0, 0) to (10, 0), a distance of 3 gives (3, 0) or, measured from the far end, (7, 0); a
// distance of 8 gives (5, 0) either way. Coinciding points return early to avoid a division by
// zero.
QPointF pointTowards(const QPointF &from, const QPointF &to, double distance, bool nearFrom)
{
    const QPointF d = to - from;
    const double length = qSqrt(d.x() * d.x() + d.y() * d.y());
    if (length <= 0)
        return from;
    const double t = qMin(distance, length / 2) / length;
    return nearFrom ? from + d * t : to - d * t;
}

QPainterPath buildRoundedRectPath(StyleObject *object)
{
    const QRectF r = roundedFrame(object);
    IStyleRoundedShape *rounded = asRoundedShape(object);
    const StyleRadii radii = rounded ? rounded->radii() : StyleRadii();
    QPainterPath path;
    if (radii.isNull()) {
        path.addRect(r);
        return path;
    }
    return roundedOutline(r, clampRadii(radii, r.width(), r.height()), nullptr);
}

QPainterPath buildShapePath(StyleObject *object)
{
    if (!object)
        return QPainterPath();
    const int type = object->type();
    if (isRoundedType(type))
        return buildRoundedRectPath(object);
    QPainterPath path;
    switch (type) {
    case 10: {
        auto *line = static_cast<StyleLine *>(object);
        path.moveTo(line->p1());
        path.lineTo(line->p2());
        break;
    }
    case 11: {
        auto *ellipse = static_cast<StyleEllipse *>(object);
        const QRectF r = ellipse->ellipseRect();
        path.addEllipse(ellipse->isProportional() ? squared(r) : r);
        break;
    }
    case 12:
        return polygonPath(static_cast<StylePolygon *>(object));
    case 13:
        return static_cast<StylePath *>(object)->toPainterPath();
    case 16:
        return compoundPath(static_cast<StyleCompound *>(object));
    case 18:
        return maskPath(static_cast<StyleMask *>(object));
    default:
        break;
    }
    return path;
}

QPainterPath buildStrokePath(StyleObject *object, const StyleStroke &stroke, const QPainterPath &fillPath,
                             const QPen &pen)
{
    if (!object)
        return QPainterPath();
    if (isRoundedType(object->type())) {
        QRectF r = roundedFrame(object);
        IStyleRoundedShape *rounded = asRoundedShape(object);
        StyleRadii radii = rounded ? rounded->radii() : StyleRadii();
        QMarginsF borders = rounded ? rounded->borders() : QMarginsF();
        if (qAbs(borders.left()) <= 1e-12 && qAbs(borders.top()) <= 1e-12 && qAbs(borders.right()) <= 1e-12
            && qAbs(borders.bottom()) <= 1e-12)
            borders = QMarginsF(stroke.width, stroke.width, stroke.width, stroke.width);
        // The outline is the centre line of the pen, hence the shift by half its width. An inside
        // stroke 4 wide on a 100 x 50 frame runs along a 96 x 46 rectangle, and its outer edge
        // meets the frame.
        const double d = pen.widthF() / 2;
        double adjust = 0;
        switch (stroke.alignType) {
        case AlignInside:
            r.adjust(d, d, -d, -d);
            adjust = -d;
            break;
        case AlignCentral:
            break;
        case AlignOutside:
            r.adjust(-d, -d, d, d);
            adjust = d;
            break;
        // Any other alignment leaves only moves in the outline, so no stroke results; shapes that
        // are not rounded get a centred stroke instead.
        default:
            r = QRectF();
            radii = StyleRadii();
            borders = QMarginsF();
            break;
        }
        // A sharp corner stays sharp even when the outline grows, and a radius that would shrink
        // to zero or less becomes a sharp corner.
        const auto fix = [adjust](double v) { return (qAbs(v) <= 1e-12 || v + adjust <= 0) ? 0.0 : v + adjust; };
        radii = {fix(radii.topLeft), fix(radii.topRight), fix(radii.bottomLeft), fix(radii.bottomRight)};
        // Clamping must follow the shift. On a 100 x 40 frame, radii of 30 with an inside shift of
        // 2 become 28, then 18 on the 96 x 36 rectangle, which is 2 less than the 20 of the fill.
        radii = clampRadii(radii, r.width(), r.height());
        return strokeOutline(pen, roundedOutline(r, radii, &borders));
    }
    if (fillPath.isEmpty() || !stroke.isVisible())
        return QPainterPath();
    const double half = pen.widthF() / 2;
    const QRectF bounds = fillPath.boundingRect();
    switch (stroke.alignType) {
    case AlignOutside:
    case AlignInside: {
        const double d = stroke.alignType == AlignOutside ? half : -half;
        QRectF target = bounds.adjusted(-d, -d, d, d);
        // An inside stroke wider than the shape would give a negative size: 3 wide with a pen of
        // 10 makes -7. The lower bound keeps the scaled path from turning over.
        target.setWidth(qMax(0.001, target.width()));
        target.setHeight(qMax(0.001, target.height()));
        return strokeOutline(pen, scaledPath(fillPath, bounds, target));
    }
    default:
        return strokeOutline(pen, fillPath);
    }
}

} // namespace dc
VORLIN_END_NAMESPACE
