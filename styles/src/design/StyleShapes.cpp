/*
 * Implements the concrete shapes: rectangle, line, ellipse, polygon, path and text, and the group,
 * compound, grid and mask containers. Property setters mostly follow one sequence: compare with
 * the stored value, call notifyAboutToChange(), write, then call notifyChanged() with the same
 * flag, so an unchanged value notifies nobody. applyFrameRect() first records the canonical
 * geometry and then expresses the rectangle in the shape's own fields, from which calculateRects()
 * derives the frame and bounds. copyProperties() runs the base version first and touches a shape's
 * own fields only when the source has the same type number.
 */
#include "StyleShapes_p.h"

#include <cmath>

#include <QtGui/QFontMetricsF>

#include "StyleLayout_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// adjustRect() changes its argument in place, so the growth happens on a copy and the caller can
// still return the ungrown rectangle as the frame.
inline QRectF strokeGrown(const QRectF &rect, const StyleStroke &stroke)
{
    QRectF r = rect;
    stroke.adjustRect(r);
    return r;
}

// The layout bracket of setters that change a shape's own geometry data.
class GeometryBracket
{
public:
    // Declare the bracket after the equality check and before notifyAboutToChange(). The layout is
    // then activated before the data changes, and the destructor runs at the end of the setter,
    // after notifyChanged(), so it reads frameRect() with the new data stored.
    explicit GeometryBracket(StyleShape *shape) : m_shape(shape)
    {
        // For a locked shape, or one without a parent or a tree, m_layout stays null and the
        // destructor does nothing.
        if (!shape->isLayoutLocked() && shape->parent() && shape->tree()) {
            m_layout = shape->tree()->parentLayout(shape);
            if (m_layout)
                m_layout->activateFor(shape);
        }
    }
    ~GeometryBracket()
    {
        // The lock is tested again because it may have been set while the change was being
        // notified.
        if (m_layout && !m_shape->isLayoutLocked())
            m_layout->keepChildGeometry(m_shape, m_shape->frameRect(), 0);
    }

private:
    StyleShape *m_shape;
    StyleObjectLayout *m_layout = nullptr;
};

} // namespace

// Rectangle

StyleRect::StyleRect(StyleObjectTree *tree) : StyleShapeRoundedObject(tree, 9) { }
StyleRect::~StyleRect() = default;

void StyleRect::setRect(const QRectF &rect)
{
    if (fuzzyEqual(rect, m_rect))
        return;
    notifyAboutToChange(RectGeometry);
    m_rect = rect;
    notifyChanged(RectGeometry, true);
}

void StyleRect::setProportional(bool on)
{
    if (on == m_proportional)
        return;
    notifyAboutToChange(Proportional);
    m_proportional = on;
    notifyChanged(Proportional, true);
}

// The canonical geometry is recorded even when the rectangle turns out to be unchanged. setRect()
// then decides whether there is anything to store and notify.
void StyleRect::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    setRect(rect);
}

QRectF StyleRect::calculateRects(QRectF &boundingRect)
{
    // The stroke widens only the bounding rectangle. The frame stays m_rect, so a thicker stroke
    // does not change the size the shape reports.
    boundingRect = strokeGrown(m_rect, m_appearance.stroke);
    return m_rect;
}

void StyleRect::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeRoundedObject::copyProperties(source, mask);
    // This test is what makes the cast below valid. From a source of another type only the base
    // properties are taken.
    if (!source || source->type() != 9)
        return;
    const auto *s = static_cast<const StyleRect *>(source);
    // The fields are written directly, not through the setters, so these assignments send no
    // notifications of their own.
    if (mask & RectGeometry)
        m_rect = s->m_rect;
    if (mask & Proportional)
        m_proportional = s->m_proportional;
}

bool StyleRect::isEqual(const StyleObject *other) const
{
    if (!StyleShapeRoundedObject::isEqual(other))
        return false;
    // The cast depends on the base comparison having turned away objects of other types, so it
    // must stay after that call.
    const auto *s = static_cast<const StyleRect *>(other);
    return fuzzyEqual(m_rect, s->m_rect) && m_proportional == s->m_proportional;
}

// Line

StyleLine::StyleLine(StyleObjectTree *tree) : StyleShapeObject(tree, 10) { }
StyleLine::~StyleLine() = default;

void StyleLine::setP1(const QPointF &p)
{
    if (fuzzyEqual(p, m_p1))
        return;
    // The end points have no flag of their own. Their changes are announced with 0, and
    // copyProperties() copies both points whatever the mask says.
    notifyAboutToChange(0);
    m_p1 = p;
    notifyChanged(0, true);
}

void StyleLine::setP2(const QPointF &p)
{
    if (fuzzyEqual(p, m_p2))
        return;
    notifyAboutToChange(0);
    m_p2 = p;
    notifyChanged(0, true);
}

void StyleLine::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    // Undoes the 0.001 floor of calculateRects(). A line from (0, 5) to (40, 5) reports a frame 40
    // by 0.001, and applying that frame gives a height of 0 again, so a level line stays level
    // instead of tilting slightly.
    const double w = rect.width() <= 0.001 ? 0 : rect.width();
    const double h = rect.height() <= 0.001 ? 0 : rect.height();
    const QPointF p1 = rect.topLeft();
    const QPointF p2 = p1 + QPointF(w, h);
    if (fuzzyEqual(p1, m_p1) && fuzzyEqual(p2, m_p2))
        return;
    // Both ends change inside one pair of notifications. Calling setP1() and setP2() would notify
    // twice and show a half-moved line in between.
    notifyAboutToChange(0);
    m_p1 = p1;
    m_p2 = p2;
    notifyChanged(0, true);
}

QRectF StyleLine::calculateRects(QRectF &boundingRect)
{
    // The points may come in any order, so the corner is taken from the minima and the extent from
    // the absolute differences. Points (30, 10) and (10, 40) give a frame at (10, 10) of 20 by 30.
    // The floor keeps level and upright lines from having an empty frame.
    const QRectF frame(qMin(m_p1.x(), m_p2.x()), qMin(m_p1.y(), m_p2.y()), qMax(0.001, qAbs(m_p2.x() - m_p1.x())),
                       qMax(0.001, qAbs(m_p2.y() - m_p1.y())));
    boundingRect = strokeGrown(frame, m_appearance.stroke);
    return frame;
}

void StyleLine::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (source && source->type() == 10) {
        m_p1 = static_cast<const StyleLine *>(source)->m_p1;
        m_p2 = static_cast<const StyleLine *>(source)->m_p2;
    }
}

bool StyleLine::isEqual(const StyleObject *other) const
{
    if (!StyleShapeObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleLine *>(other);
    return fuzzyEqual(m_p1, s->m_p1) && fuzzyEqual(m_p2, s->m_p2);
}

// Ellipse

StyleEllipse::StyleEllipse(StyleObjectTree *tree) : StyleShapeObject(tree, 11) { }
StyleEllipse::~StyleEllipse() = default;

void StyleEllipse::setProportional(bool on)
{
    if (on == m_proportional)
        return;
    notifyAboutToChange(Proportional);
    m_proportional = on;
    notifyChanged(Proportional, true);
}

QRectF StyleEllipse::ellipseRect() const
{
    // Radii are half extents: center (50, 40) with radius (20, 10) gives a rectangle at (30, 30)
    // of 40 by 20.
    return QRectF(m_center.x() - m_radius.x(), m_center.y() - m_radius.y(), 2 * m_radius.x(), 2 * m_radius.y());
}

void StyleEllipse::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    // The inverse of ellipseRect(): a rectangle at (30, 30) of 40 by 20 gives radius (20, 10) and
    // center (50, 40).
    const QPointF radius(rect.width() / 2, rect.height() / 2);
    const QPointF center = rect.topLeft() + radius;
    if (fuzzyEqual(center, m_center) && fuzzyEqual(radius, m_radius))
        return;
    notifyAboutToChange(0);
    m_center = center;
    m_radius = radius;
    notifyChanged(0, true);
}

QRectF StyleEllipse::calculateRects(QRectF &boundingRect)
{
    const QRectF frame = ellipseRect();
    boundingRect = strokeGrown(frame, m_appearance.stroke);
    return frame;
}

void StyleEllipse::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (!source || source->type() != 11)
        return;
    const auto *s = static_cast<const StyleEllipse *>(source);
    if (mask & Proportional)
        m_proportional = s->m_proportional;
    // Center and radius are copied regardless of the mask, unlike the proportional flag above.
    m_center = s->m_center;
    m_radius = s->m_radius;
}

bool StyleEllipse::isEqual(const StyleObject *other) const
{
    if (!StyleShapeObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleEllipse *>(other);
    return m_proportional == s->m_proportional && fuzzyEqual(m_center, s->m_center)
            && fuzzyEqual(m_radius, s->m_radius);
}

// Polygon

StylePolygon::StylePolygon(StyleObjectTree *tree) : StyleShapeObject(tree, 12) { }
StylePolygon::~StylePolygon() = default;

// Despite the name, observers are notified, with flag 0. The comparison is exact, so for the
// double fields even a tiny difference counts as a change.
template <typename T>
void StylePolygon::setSilently(T &field, const T &value)
{
    if (field == value)
        return;
    notifyAboutToChange(0);
    field = value;
    notifyChanged(0, true);
}

void StylePolygon::setPolygonSize(const QSizeF &size)
{
    if (fuzzyEqual(size, m_size))
        return;
    notifyAboutToChange(0);
    m_size = size;
    notifyChanged(0, true);
}

void StylePolygon::setVertexCount(int count) { setSilently(m_vertexCount, count); }
void StylePolygon::setCornerRadius(double radius) { setSilently(m_cornerRadius, radius); }
void StylePolygon::setInnerRatio(double ratio) { setSilently(m_innerRatio, ratio); }
void StylePolygon::setAngle(double angle) { setSilently(m_angle, angle); }

void StylePolygon::setProportional(bool on)
{
    if (on == m_proportional)
        return;
    notifyAboutToChange(Proportional);
    m_proportional = on;
    notifyChanged(Proportional, true);
}

void StylePolygon::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    if (fuzzyEqual(rect, frameRect()))
        return;
    // Only the size can be stored, because calculateRects() places the polygon at the origin. A
    // rectangle that differs just in position passes the test above, but setPolygonSize() then
    // finds an equal size and returns.
    setPolygonSize(rect.size());
}

QRectF StylePolygon::calculateRects(QRectF &boundingRect)
{
    boundingRect = QRectF(QPointF(0, 0), m_size);
    return boundingRect;
}

void StylePolygon::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (!source || source->type() != 12)
        return;
    const auto *s = static_cast<const StylePolygon *>(source);
    m_size = s->m_size;
    m_vertexCount = s->m_vertexCount;
    m_cornerRadius = s->m_cornerRadius;
    m_innerRatio = s->m_innerRatio;
    m_angle = s->m_angle;
}

bool StylePolygon::isEqual(const StyleObject *other) const
{
    if (!StyleShapeObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StylePolygon *>(other);
    return fuzzyEqual(m_size, s->m_size) && m_vertexCount == s->m_vertexCount
            && m_cornerRadius == s->m_cornerRadius && m_innerRatio == s->m_innerRatio && m_angle == s->m_angle;
}

// Path

namespace {

// Kinds must match exactly and points within the tolerance. The sizes are compared first, so the
// index is valid in both lists.
bool partsEqual(const StylePathParts &a, const StylePathParts &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).kind != b.at(i).kind || !fuzzyEqual(a.at(i).point, b.at(i).point))
            return false;
    }
    return true;
}

// Scale factors of a resize from one rectangle to another; false when not finite.
bool resizeFactors(const QRectF &from, const QRectF &to, double &sx, double &sy)
{
    // An extent of practically zero cannot be divided by, so that axis keeps the factor 1. The
    // floor on the target keeps the factor from reaching 0, which would flatten the points beyond
    // recovery. Going from width 50 to 100 gives 2, and from 50 to 0 gives 0.00002.
    sx = qAbs(from.width()) > 1e-12 ? qMax(0.001, to.width()) / from.width() : 1.0;
    sy = qAbs(from.height()) > 1e-12 ? qMax(0.001, to.height()) / from.height() : 1.0;
    // On false the callers leave the points as they were, so an infinite or NaN rectangle cannot
    // spoil a path.
    return qIsFinite(sx) && qIsFinite(sy);
}

} // namespace

StylePath::StylePath(StyleObjectTree *tree) : StyleShapeObject(tree, 13) { }
StylePath::~StylePath() = default;

void StylePath::setParts(const StylePathParts &parts)
{
    if (partsEqual(parts, m_parts))
        return;
    // New parts can change the extent of the path, so the parent layout is involved. An equal list
    // has already returned and leaves the layout alone.
    GeometryBracket bracket(this);
    notifyAboutToChange(PathParts);
    m_parts = parts;
    notifyChanged(PathParts, true);
}

QPainterPath StylePath::toPainterPath() const
{
    QPainterPath path;
    const int n = m_parts.size();
    for (int i = 0; i < n; ++i) {
        const StylePathPart &part = m_parts.at(i);
        switch (part.kind) {
        case PartMove:
            path.moveTo(part.point);
            break;
        case PartLine:
            path.lineTo(part.point);
            break;
        case PartCurve:
            // A curve takes three entries. If the list ends before both control points, the path
            // built so far is returned and nothing is read past the end.
            if (i + 2 >= n)
                return path;
            // The curve entry holds the end point and the two entries after it hold the control
            // points, while cubicTo() wants the end point last. The index then skips the two
            // entries already used.
            path.cubicTo(m_parts.at(i + 1).point, m_parts.at(i + 2).point, part.point);
            i += 2;
            break;
        case PartClose:
            path.closeSubpath();
            break;
        default:
            break;
        }
    }
    return path;
}

// Replaces the parts without change notifications and without involving the layout: only the
// cached paint infos are dropped. Use setParts() when observers have to hear of the change.
void StylePath::setFromPainterPath(const QPainterPath &path)
{
    m_parts.resize(0);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            m_parts.append({PartMove, QPointF(e)});
            break;
        case QPainterPath::LineToElement:
            m_parts.append({PartLine, QPointF(e)});
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                // QPainterPath lists first control point, second control point, end point. The
                // parts keep the end point first, so the three are reordered here into the order
                // that toPainterPath() reads.
                m_parts.append({PartCurve, QPointF(path.elementAt(i + 2))});
                m_parts.append({PartCurveData, QPointF(e)});
                m_parts.append({PartCurveData, QPointF(path.elementAt(i + 1))});
                i += 2;
            }
            break;
        default:
            break;
        }
    }
    m_parts.append({PartClose, QPointF()});
    invalidatePaintInfos();
}

void StylePath::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    // Has to be read before any point moves, because each point is scaled relative to this old
    // rectangle.
    const QRectF from = frameRect();
    if (fuzzyEqual(rect, from))
        return;
    notifyAboutToChange(PathParts);
    double sx = 1, sy = 1;
    if (resizeFactors(from, rect, sx, sy)) {
        for (StylePathPart &part : m_parts) {
            // Relies on the order of the part kinds: those up to PartCurveData carry a point, and
            // control points must be scaled along with end points to keep the shape of a curve.
            if (part.kind <= PartCurveData) {
                const QPointF p = part.point - from.topLeft();
                // Example: resizing from (10, 10) with 50 by 50 to (0, 0) with 100 by 25 gives
                // factors 2 and 0.5. The point (20, 30) lies at (10, 20) inside the old rectangle
                // and ends up at (20, 10).
                part.point = QPointF(p.x() * sx, p.y() * sy) + rect.topLeft();
            }
        }
    }
    notifyChanged(PathParts, true);
}

QRectF StylePath::calculateRects(QRectF &boundingRect)
{
    boundingRect = QRectF();
    return QRectF();
}

void StylePath::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (source && source->type() == 13 && (mask & PathParts))
        m_parts = static_cast<const StylePath *>(source)->m_parts;
}

bool StylePath::isEqual(const StyleObject *other) const
{
    return StyleShapeObject::isEqual(other) && partsEqual(m_parts, static_cast<const StylePath *>(other)->m_parts);
}

QPainterPath scaledPath(const QPainterPath &path, const QRectF &from, const QRectF &to)
{
    double sx = 1, sy = 1;
    if (!resizeFactors(from, to, sx, sy))
        return path;
    // QTransform applies the last call to a point first: move the old corner to the origin, scale,
    // then move to the new corner. From (10, 10) with 20 by 20 to (0, 0) with 40 by 40, the point
    // (20, 15) becomes (10, 5) and then (20, 10).
    QTransform t;
    t.translate(to.x(), to.y());
    t.scale(sx, sy);
    t.translate(-from.x(), -from.y());
    return t.map(path);
}

// Text

StyleText::StyleText(StyleObjectTree *tree) : StyleShapeObject(tree, 14) { }
StyleText::~StyleText() = default;

void StyleText::setText(const QString &text)
{
    if (text == m_text)
        return;
    GeometryBracket bracket(this);
    notifyAboutToChange(0);
    m_text = text;
    // Blocks hold positions and lengths within the old text and would not fit the new one.
    // ensureBlock() can supply a fresh one.
    m_blocks.clear();
    clearTextDocument();
    notifyChanged(0, true);
}

void StyleText::setFont(const StyleFont &font)
{
    if (font == m_font)
        return;
    notifyAboutToChange(0);
    m_font = font;
    clearTextDocument();
    notifyChanged(0, true);
    // The new font may link to a resource, so the object is registered with the theme again once
    // the font is stored.
    if (m_tree && m_tree->theme())
        m_tree->theme()->registerObject(this);
}

void StyleText::setAttributes(const StyleTextAttributes &attributes)
{
    if (attributes == m_attributes)
        return;
    notifyAboutToChange(0);
    m_attributes = attributes;
    notifyChanged(0, true);
}

void StyleText::setTextFrame(const StyleTextFrame &frame)
{
    if (frame == m_textFrame)
        return;
    GeometryBracket bracket(this);
    notifyAboutToChange(ChangeTextFrame);
    m_textFrame = frame;
    // Brings the sizes into a fixed form for each kind. An area needs both measures, so a negative
    // one is filled from frameRect(): width 200 with height -1 keeps the 200 and takes only the
    // height from the frame. An automatic axis is stored as -1 whatever was passed in.
    if (m_textFrame.kind == TextArea) {
        if (m_textFrame.width < 0 || m_textFrame.height < 0) {
            const QRectF r = frameRect();
            if (m_textFrame.width < 0)
                m_textFrame.width = r.width();
            if (m_textFrame.height < 0)
                m_textFrame.height = r.height();
        }
    } else if (m_textFrame.kind == TextAutoHeight) {
        m_textFrame.height = -1;
    } else if (m_textFrame.kind == TextAutoWidth) {
        m_textFrame.width = -1;
    }
    notifyChanged(ChangeTextFrame, true);
}

void StyleText::setTextFrameKind(int kind)
{
    // Passing -1 for both measures discards the old ones and leaves setTextFrame() to fill in what
    // the new kind needs.
    if (kind != m_textFrame.kind)
        setTextFrame({quint8(kind), -1, -1});
}

// Sends no change notification: only the cached text document is dropped, so that it gets rebuilt
// from the new blocks.
void StyleText::setBlocks(const QList<StyleTextBlock> &blocks)
{
    m_blocks = blocks;
    clearTextDocument();
}

void StyleText::ensureBlock()
{
    if (!m_blocks.isEmpty())
        return;
    // One block covers the whole text: a text of 12 characters gets position 0 and length 12.
    // Existing blocks are left alone, so repeated calls change nothing.
    StyleTextBlock block;
    block.pos = 0;
    block.len = m_text.size();
    m_blocks.append(block);
    clearTextDocument();
}

void StyleText::clearTextDocument()
{
    // The paint info may not exist yet, and the type check guards the cast to the text variant.
    if (m_paintInfo && m_type == 14) {
        auto *info = static_cast<StyleTextPaintInfo *>(m_paintInfo);
        info->clearDocument();
        info->textFlags = 1;
        info->clip = false;
    }
}

QSizeF StyleText::adjustedSize(const QSizeF &offered)
{
    // An area accepts the offer as it is. The other kinds are laid out inside the offer and
    // replace one axis: with automatic height, an offer of 200 by 50 and text that measures 80
    // high give 200 by 80.
    if (m_textFrame.kind == TextArea)
        return offered;
    const QRectF measured = layoutRect(QRectF(QPointF(0, 0), offered));
    if (m_textFrame.kind == TextAutoHeight)
        return QSizeF(offered.width(), measured.height());
    return QSizeF(measured.width(), offered.height());
}

void StyleText::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    // The automatic axis is passed as -1, the same form in which setTextFrame() stores it.
    // Applying a rectangle that differs only along that axis therefore compares equal and changes
    // nothing.
    switch (m_textFrame.kind) {
    case TextAutoWidth:
        setTextFrame({m_textFrame.kind, -1, rect.height()});
        break;
    case TextAutoHeight:
        setTextFrame({m_textFrame.kind, rect.width(), -1});
        break;
    default:
        setTextFrame({m_textFrame.kind, rect.width(), rect.height()});
        break;
    }
}

QRectF StyleText::calculateRects(QRectF &boundingRect)
{
    const QRectF frame(0, 0, m_textFrame.width, m_textFrame.height);
    boundingRect = strokeGrown(frame, m_appearance.stroke);
    return frame;
}

bool StyleText::usesColorLinks() const { return StyleShapeObject::usesColorLinks() || !m_font.fontLink.isNull(); }

QList<QUuid> StyleText::colorLinks() const { return StyleShapeObject::colorLinks() + m_font.resourceIds(); }

void StyleText::colorResourceChanged(const QUuid &id)
{
    StyleShapeObject::colorResourceChanged(id);
    // The link is resolved on a copy. setFont() compares it with the stored font, so a resource
    // change that leaves the font the same causes no notification.
    if (m_font.usesResource(id)) {
        StyleFont font = m_font;
        font.resolveLink(m_tree);
        setFont(font);
    }
}

void StyleText::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (!source || source->type() != 14)
        return;
    const auto *s = static_cast<const StyleText *>(source);
    m_text = s->m_text;
    m_font = s->m_font;
    m_attributes = s->m_attributes;
    m_textFrame = s->m_textFrame;
    m_blocks = s->m_blocks;
    // The cached document still belongs to the old text, font and blocks, so it must be cleared
    // after they are replaced.
    clearTextDocument();
    if (m_tree && m_tree->theme())
        m_tree->theme()->registerObject(this);
}

bool StyleText::isEqual(const StyleObject *other) const
{
    if (!StyleShapeObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleText *>(other);
    return m_text == s->m_text && m_font == s->m_font && m_attributes == s->m_attributes
            && m_textFrame == s->m_textFrame && m_blocks == s->m_blocks;
}

// Containers

StyleGroup::StyleGroup(StyleObjectTree *tree) : StyleShapeContainer(tree, 15) { }
StyleGroup::~StyleGroup() = default;

StyleCompound::StyleCompound(StyleObjectTree *tree) : StyleShapeContainer(tree, 16) { }
StyleCompound::~StyleCompound() = default;

void StyleCompound::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeContainer::copyProperties(source, mask);
    if (source && source->type() == 16)
        m_operation = static_cast<const StyleCompound *>(source)->m_operation;
}

bool StyleCompound::isEqual(const StyleObject *other) const
{
    // The right side is evaluated only once the base comparison has succeeded, so the cast is not
    // reached for unequal objects.
    return StyleShapeContainer::isEqual(other)
            && m_operation == static_cast<const StyleCompound *>(other)->m_operation;
}

StyleGrid::StyleGrid(StyleObjectTree *tree) : StyleShapeContainer(tree, 17) { }
StyleGrid::~StyleGrid() = default;

QSizeF StyleGrid::adjustedSize(const QSizeF &offered)
{
    const QMarginsF &p = m_frame.paddings;
    // The grid never gets smaller than its paddings: with 10 on the left and 15 on the right, an
    // offered width of 20 becomes 25.
    return QSizeF(qMax(offered.width(), p.left() + p.right()), qMax(offered.height(), p.top() + p.bottom()));
}

void StyleGrid::applyFrameRect(const QRectF &rect, uint)
{
    initCanonicalGeometry(rect);
    QRectF paint;
    QRectF content = childrenBounds(m_children, paint);
    // The content keeps the size of the children's bounds and only moves to the new corner.
    // Resizing a grid changes how many cells fit, not the size of a cell.
    content.moveTopLeft(rect.topLeft());
    applyContentRect(content);
    if (!fuzzyEqual(rect.size(), m_gridSize)) {
        notifyAboutToChange(0);
        m_gridSize = rect.size();
        notifyChanged(0, true);
    }
}

QRectF StyleGrid::calculateRects(QRectF &boundingRect)
{
    const QRectF f = containerBounds(m_children, boundingRect);
    // The cell size and the counts are refreshed here as a side effect, so they are only as recent
    // as the last calculateRects() call.
    m_cell = f;
    if (!m_children.isEmpty()) {
        const double cw = m_paddingX + m_cell.width();
        const double ch = m_paddingY + m_cell.height();
        // Counted in doubles: a tiny cell over a wide grid must not overflow an int.
        const auto count = [](double extent, double step) {
            // Written as negated comparisons so that NaN also ends up here, together with zero and
            // negative values. This also rules out a division by zero below.
            if (!(step > 0) || !(extent > 0))
                return 0;
            // A partly visible cell counts as a whole one: a cell 30 wide with a padding of 10 in
            // a grid 100 wide gives 100 / 40 = 2.5, so 3 columns. The cap is applied before the
            // conversion to int.
            return int(qMin(std::ceil(extent / step), double(MaximumCells)));
        };
        m_columns = count(m_gridSize.width(), cw);
        m_rows = count(m_gridSize.height(), ch);
    } else {
        m_columns = 0;
        m_rows = 0;
    }
    // The position comes from the children's bounds but the size from the grid, so the frame
    // covers the repeated area and not just one cell.
    const QRectF frame(f.x(), f.y(), m_gridSize.width(), m_gridSize.height());
    boundingRect = strokeGrown(frame, m_appearance.stroke);
    return frame;
}

void StyleGrid::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeContainer::copyProperties(source, mask);
    if (!source || source->type() != 17)
        return;
    const auto *s = static_cast<const StyleGrid *>(source);
    m_gridSize = s->m_gridSize;
    m_paddingX = s->m_paddingX;
    m_paddingY = s->m_paddingY;
}

bool StyleGrid::isEqual(const StyleObject *other) const
{
    if (!StyleShapeContainer::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleGrid *>(other);
    return fuzzyEqual(m_gridSize, s->m_gridSize) && m_paddingX == s->m_paddingX && m_paddingY == s->m_paddingY;
}

StyleMask::StyleMask(StyleObjectTree *tree) : StyleShapeContainer(tree, 18) { }
StyleMask::~StyleMask() = default;

void StyleMask::setClipCount(int count)
{
    if (count == m_clipCount)
        return;
    notifyAboutToChange(0);
    m_clipCount = count;
    notifyChanged(0, true);
}

bool StyleMask::isClipChild(const StyleObject *object) const
{
    const int index = indexOfChild(object);
    // An object that is not a child has a negative index and must not pass as a clip shape.
    return index >= 0 && index < m_clipCount;
}

QList<StyleObject *> StyleMask::clipChildren() const
{
    // The count is set independently of the list and may exceed it, so it is clamped here and in
    // contentChildren(). The two lists then always split the children without gap or overlap: a
    // count of 5 with 3 children gives 3 clip shapes and no content.
    return m_children.mid(0, qBound(0, m_clipCount, int(m_children.size())));
}

QList<StyleObject *> StyleMask::contentChildren() const
{
    return m_children.mid(qBound(0, m_clipCount, int(m_children.size())));
}

// Only the clip shapes determine the frame and bounds, so content reaching beyond them does not
// enlarge the mask.
QRectF StyleMask::calculateRects(QRectF &boundingRect) { return containerBounds(clipChildren(), boundingRect); }

void StyleMask::dispose()
{
    // Reset before the base class disposes of the container, so that no child counts as a clip
    // shape during that step.
    m_clipCount = 0;
    StyleShapeContainer::dispose();
}

void StyleMask::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeContainer::copyProperties(source, mask);
    if (source && source->type() == 18)
        m_clipCount = static_cast<const StyleMask *>(source)->m_clipCount;
}

bool StyleMask::isEqual(const StyleObject *other) const
{
    return StyleShapeContainer::isEqual(other) && m_clipCount == static_cast<const StyleMask *>(other)->m_clipCount;
}

} // namespace dc
VORLIN_END_NAMESPACE
