/*
 * Implements the geometry, change handling and child lookup shared by design shapes, then adds
 * appearance, rounded corners and frames with children on top. A typical setter returns when
 * nothing differs, hands the change to the parent's layout if one manages the shape, and otherwise
 * stores the value between notifyAboutToChange and notifyChanged with the same mask. Rectangles
 * come from the object's paint info, which is calculated on demand and cached. Copying writes
 * fields straight from the source without that notification pair, and each class calls its base
 * before it handles its own fields.
 */
#include "StyleShape_p.h"

#include "StyleComponent_p.h"
#include "StyleLayout_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

bool fuzzyEqual(const QMarginsF &a, const QMarginsF &b)
{
    return fuzzyEqual(a.left(), b.left()) && fuzzyEqual(a.top(), b.top()) && fuzzyEqual(a.right(), b.right())
            && fuzzyEqual(a.bottom(), b.bottom());
}

namespace {

// Margins and paddings are compared bit for bit in the setters, so even a tiny change is stored
// and announced; the tolerant overload above would swallow it.
inline bool exactlyEqual(const QMarginsF &a, const QMarginsF &b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right() && a.bottom() == b.bottom();
}

// Does nothing for an object without a tree or a tree without a theme, so fills and strokes can be
// set before either exists.
inline void registerLinks(StyleObject *object)
{
    if (object->tree() && object->tree()->theme())
        object->tree()->theme()->registerObject(object);
}

} // namespace

StyleShape::StyleShape(StyleObjectTree *tree, int type) : StyleObject(tree, type) { }

StyleShape::~StyleShape() = default;

// Decides whether a setter may write on its own. Null means it may: the shape is layout locked,
// has no tree, or the tree names no parent layout. The lock is checked first, so a setter called
// on a locked shape writes the field itself instead of passing the change to a layout again.
StyleObjectLayout *StyleShape::managingLayout()
{
    if (isLayoutLocked() || !m_tree)
        return nullptr;
    return m_tree->parentLayout(this);
}

void StyleShape::setVisible(bool visible)
{
    if (visible == isVisible())
        return;
    // With a managing layout the setter stores nothing itself and sends no notification; both are
    // left to the layout. The same early return appears in the setters for translation, margins,
    // constraints and the frame rectangle.
    if (StyleObjectLayout *layout = managingLayout()) {
        layout->setChildVisible(this, visible);
        return;
    }
    // The parent layout is invalidated while the shape still has its old visibility, before
    // observers hear of the change.
    invalidateParentLayout(false);
    notifyAboutToChange(ChangeVisible);
    if (visible)
        m_shapeFlags |= 1;
    else
        m_shapeFlags &= ~1;
    notifyChanged(ChangeVisible, true);
}

void StyleShape::setRotation(double rotation)
{
    if (rotation == m_rotation)
        return;
    notifyAboutToChange(ChangeRotation);
    m_rotation = rotation;
    notifyChanged(ChangeRotation, true);
}

void StyleShape::setOriginX(double x)
{
    if (x == m_originX)
        return;
    notifyAboutToChange(ChangeCenterRatioX);
    m_originX = x;
    notifyChanged(ChangeCenterRatioX, true);
}

void StyleShape::setOriginY(double y)
{
    if (y == m_originY)
        return;
    notifyAboutToChange(ChangeCenterRatioY);
    m_originY = y;
    notifyChanged(ChangeCenterRatioY, true);
}

QPointF StyleShape::transformOrigin() const
{
    const QRectF frame = frameRect();
    return QPointF(frame.width() * m_originX, frame.height() * m_originY);
}

// Stores the point as a fraction of the frame, so the origin keeps its relative place when the
// shape is resized. In a frame 200 wide, x = 50 gives 0.25, and x = 300 is first cut to 200 and
// gives 1. An extent of practically zero would mean dividing by zero, so the ratio falls back to
// the middle, 0.5.
void StyleShape::setTransformOrigin(const QPointF &point)
{
    const QRectF frame = frameRect();
    const double w = frame.width(), h = frame.height();
    setOriginX(qAbs(w) > 1e-12 ? qMin(w, point.x()) / w : 0.5);
    setOriginY(qAbs(h) > 1e-12 ? qMin(h, point.y()) / h : 0.5);
}

void StyleShape::setTranslation(const QPointF &point)
{
    if (fuzzyEqual(point, m_translation))
        return;
    if (StyleObjectLayout *layout = managingLayout()) {
        layout->setChildTranslation(this, point);
        return;
    }
    notifyAboutToChange(ChangeTranslate);
    m_translation = point;
    notifyChanged(ChangeTranslate, true);
}

void StyleShape::setMargins(double left, double top, double right, double bottom)
{
    const QMarginsF margins(left, top, right, bottom);
    if (exactlyEqual(margins, m_margins))
        return;
    if (StyleObjectLayout *layout = managingLayout()) {
        layout->setChildMargins(this, margins);
        return;
    }
    notifyAboutToChange(ChangeMargins);
    m_margins = margins;
    notifyChanged(ChangeMargins, true);
}

void StyleShape::setConstraints(const StyleConstraints &constraints)
{
    // The bits that tell which constraints differ double as change bits: the mask goes unaltered
    // into both notifications. Renumbering one set without the other would announce the wrong
    // changes.
    const int mask = m_constraints.changes(constraints);
    if (!mask)
        return;
    if (StyleObjectLayout *layout = managingLayout()) {
        layout->setChildConstraints(this, constraints);
        return;
    }
    // Only a new alignment invalidates the parent layout here; other constraint changes are just
    // announced.
    if (mask & ConstraintAlignBit)
        invalidateParentLayout(true);
    notifyAboutToChange(quint64(mask));
    m_constraints = constraints;
    notifyChanged(quint64(mask), true);
}

void StyleShape::setScaleAlgorithmX(int value)
{
    if (value == m_scaleAlgorithmX)
        return;
    notifyAboutToChange(ChangeScaleAlgorithmX);
    m_scaleAlgorithmX = value;
    notifyChanged(ChangeScaleAlgorithmX, false);
}

void StyleShape::setScaleAlgorithmY(int value)
{
    if (value == m_scaleAlgorithmY)
        return;
    notifyAboutToChange(ChangeScaleAlgorithmY);
    m_scaleAlgorithmY = value;
    notifyChanged(ChangeScaleAlgorithmY, false);
}

namespace {
// Starts with the object itself and climbs to the root. Effective size limits take the limits of a
// container's layout into account, so a new limit on a nested shape can alter those of the shapes
// around it, not just of its direct parent.
void invalidateAncestorLayouts(StyleObject *object)
{
    for (StyleObject *o = object; o; o = o->parent()) {
        if (StyleObjectLayout *layout = layoutOf(o, false))
            layout->invalidate();
    }
}
} // namespace

void StyleShape::setMinimumSize(const QSizeF &size)
{
    // The floor is applied before the comparison, so a request for 0 by 20 becomes 0.001 by 20,
    // and repeating that request is recognised as no change. The stored minimum is therefore
    // always above zero here. The maximum is capped at 1000000 in the same manner.
    const QSizeF s(qMax(size.width(), 0.001), qMax(size.height(), 0.001));
    if (fuzzyEqual(s, m_minimumSize))
        return;
    notifyAboutToChange(ChangeMinimumSize);
    m_minimumSize = s;
    notifyChanged(ChangeMinimumSize, true);
    invalidateAncestorLayouts(this);
}

void StyleShape::setMaximumSize(const QSizeF &size)
{
    const QSizeF s(qMin(size.width(), 1000000.0), qMin(size.height(), 1000000.0));
    if (fuzzyEqual(s, m_maximumSize))
        return;
    notifyAboutToChange(ChangeMaximumSize);
    m_maximumSize = s;
    notifyChanged(ChangeMaximumSize, true);
    invalidateAncestorLayouts(this);
}

QSizeF StyleShape::adjustedSize(const QSizeF &offered) { return offered; }

// The frame is in the shape's own coordinates; adding the translation gives its place in the
// parent. Rotation is left out.
QRectF StyleShape::geometry() const { return frameRect().translated(m_translation); }

// Places the shape so that its geometry matches a rectangle in parent coordinates. The size is
// applied first and the position second, because the shape may settle on another size than the one
// asked for. An unchanged rectangle is skipped unless GeometryForce is set.
void StyleShape::setGeometry(const QRectF &rect, uint flags)
{
    const QRectF current = geometry();
    if (!(flags & GeometryForce) && fuzzyEqual(rect, current))
        return;
    if (StyleObjectLayout *layout = managingLayout()) {
        // The layout expects the rectangle in the shape's own coordinates, so the translation that
        // geometry() adds is taken off again.
        layout->keepChildGeometry(this, rect.translated(-m_translation), int(flags));
        return;
    }
    setFrameRect(QRectF(0, 0, rect.width(), rect.height()), flags);
    // Read back after the resize, since the frame may differ from the request. When the sizes
    // match, the rectangle is used as given; otherwise the actual size is fitted into it with the
    // old geometry as reference.
    const QRectF frame = frameRect();
    const QRectF placed = fuzzyEqual(frame.size(), rect.size())
            ? rect
            : fitRectProportionally(rect, current, frame.size());
    // Solves geometry() for the translation. To get a top left corner of (30, 40) with a frame
    // that starts at (5, 0), the shape has to be moved by (25, 40).
    setTranslation(placed.topLeft() - frame.topLeft());
}

// Combines two lower bounds, so the larger one wins for width and height separately. A shape
// without a layout answers with its own minimum.
QSizeF StyleShape::effectiveMinimumSize() const
{
    QSizeF s = m_minimumSize;
    if (StyleObjectLayout *layout = layoutOf(const_cast<StyleShape *>(this), false)) {
        const QSizeF l = layout->minimumSize();
        s = QSizeF(qMax(s.width(), l.width()), qMax(s.height(), l.height()));
    }
    return s;
}

QSizeF StyleShape::effectiveMaximumSize() const
{
    QSizeF s = m_maximumSize;
    if (StyleObjectLayout *layout = layoutOf(const_cast<StyleShape *>(this), false)) {
        // A layout that has not measured its limits yet answers (-1, -1).
        const QSizeF l = layout->maximumSize();
        // Only a positive limit counts. With an own maximum of 500, a layout limit of 300 gives
        // 300, while an answer of -1 leaves 500; taking the smaller value blindly would turn the
        // maximum into -1.
        if (l.width() > 0)
            s.setWidth(qMin(s.width(), l.width()));
        if (l.height() > 0)
            s.setHeight(qMin(s.height(), l.height()));
    }
    return s;
}

// Copies the fields selected by the mask, and only from a source of exactly the same type, which
// also makes the cast valid. Fields are written directly, past the setters, so neither the
// managing layout nor the notifications are involved.
void StyleShape::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleObject::copyProperties(source, mask);
    if (!source || source->type() != m_type)
        return;
    const auto *s = static_cast<const StyleShape *>(source);
    // Bits 9 to 17 of the change mask are the ones handed to the constraints; they use the same
    // numbering as the mask in setConstraints().
    m_constraints.apply(s->m_constraints, int(mask & 0x3FE00));
    if (mask & ChangeVisible)
        m_shapeFlags = (m_shapeFlags & ~1) | (s->m_shapeFlags & 1);
    if (mask & ChangeRotation)
        m_rotation = s->m_rotation;
    if (mask & ChangeTranslate)
        m_translation = s->m_translation;
    if (mask & ChangeCanonicalMargins) {
        m_canonical.left = s->m_canonical.left;
        m_canonical.right = s->m_canonical.right;
        m_canonical.top = s->m_canonical.top;
        m_canonical.bottom = s->m_canonical.bottom;
    }
    if (mask & ChangeCanonicalSize) {
        m_canonical.width = s->m_canonical.width;
        m_canonical.height = s->m_canonical.height;
    }
    if (mask & ChangeScaleAlgorithmX)
        m_scaleAlgorithmX = s->m_scaleAlgorithmX;
    if (mask & ChangeScaleAlgorithmY)
        m_scaleAlgorithmY = s->m_scaleAlgorithmY;
    if (mask & ChangeMinimumSize)
        m_minimumSize = s->m_minimumSize;
    if (mask & ChangeMaximumSize)
        m_maximumSize = s->m_maximumSize;
    if (mask & ChangeMargins)
        m_margins = s->m_margins;
    // Since the setters were bypassed, the parent layout has to be told here about a new
    // visibility or alignment. As in the setters, the argument is true only when the alignment is
    // involved.
    if (mask & (ChangeVisible | ChangeConstraintAlign))
        invalidateParentLayout(mask & ChangeConstraintAlign);
}

bool StyleShape::isEqual(const StyleObject *other) const
{
    if (!StyleObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleShape *>(other);
    // qFuzzyCompare is relative and useless next to zero, so both sides are shifted by 1.
    // Comparing 0 with 1e-14 directly says different, while 1 and 1 + 1e-14 count as equal.
    const auto q = [](double a, double b) { return qFuzzyCompare(1.0 + a, 1.0 + b); };
    const StyleCanonicalGeometry &a = m_canonical, &b = s->m_canonical;
    return m_constraints == s->m_constraints && isVisible() == s->isVisible()
            && fuzzyEqual(m_translation, s->m_translation) && q(a.width, b.width) && q(a.height, b.height)
            && q(a.left, b.left) && q(a.right, b.right) && q(a.top, b.top) && q(a.bottom, b.bottom)
            && m_scaleAlgorithmX == s->m_scaleAlgorithmX && m_scaleAlgorithmY == s->m_scaleAlgorithmY
            && fuzzyEqual(m_minimumSize, s->m_minimumSize) && fuzzyEqual(m_maximumSize, s->m_maximumSize)
            && m_rotation == s->m_rotation && exactlyEqual(m_margins, s->m_margins);
}

// Gives a shape its first canonical geometry. It runs only while both extents still hold -1, the
// mark for not set, and the shape has no parent; later calls change nothing. The size is that of
// the margin box around the rectangle, and the canonical margins start at 0.
void StyleShape::initCanonicalGeometry(const QRectF &rect)
{
    if (m_canonical.width != -1 || m_canonical.height != -1 || m_parent)
        return;
    const QRectF outer = marginBoxInParent(this, rect, true);
    setCanonicalGeometry(outer.width(), outer.height(), 0, 0, 0, 0);
    // The margins were needed to measure the box above, so they may be cleared only after it has
    // been stored.
    if (m_margins.left() != 0 || m_margins.top() != 0 || m_margins.right() != 0 || m_margins.bottom() != 0)
        setMargins(0, 0, 0, 0);
}

// The base version has no content to resize; containers replace this step and pass the rectangle
// on to their layout.
void StyleShape::applyFrameRect(const QRectF &rect, uint) { initCanonicalGeometry(rect); }

// An empty bounding rectangle is ignored, so a shape that draws nothing beyond its frame still
// reports the frame.
QRectF StyleShape::paintRect() const
{
    const QRectF frame = frameRect();
    const QRectF bounding = boundingRect();
    if (bounding.width() <= 0 || bounding.height() <= 0)
        return frame;
    return frame.united(bounding);
}

// Changes the frame rectangle in the shape's own coordinates. GeometryForce applies an equal
// rectangle once more, and the mask then carries ChangeFrameRectForced without
// ChangeFrameRectDiffers, so observers can tell a repeat from a real change. The work itself is
// done by applyFrameRect() between the two notifications.
void StyleShape::setFrameRect(const QRectF &rect, uint flags)
{
    const bool unchanged = fuzzyEqual(rect, frameRect());
    if (unchanged && !(flags & GeometryForce))
        return;
    if (StyleObjectLayout *layout = managingLayout()) {
        layout->keepChildGeometry(this, rect, int(flags));
        return;
    }
    quint64 mask = ChangeContentSize;
    if (!unchanged)
        mask |= ChangeFrameRectDiffers;
    if (flags & GeometryForce)
        mask |= ChangeFrameRectForced;
    notifyAboutToChange(mask);
    applyFrameRect(rect, flags);
    notifyChanged(mask, true);
}

// QTransform puts each new step in front of the earlier ones, so a point passes through these
// calls from last to first: it is moved so the origin lies at zero, rotated, moved back, and
// finally translated. The origin itself is therefore only translated. Objects with a type number
// below 7 have no placement of their own and get the identity.
QTransform StyleShape::localTransform(bool withRotation) const
{
    QTransform t;
    if (m_type < 7)
        return t;
    t.translate(m_translation.x(), m_translation.y());
    if (withRotation && m_rotation != 0) {
        const QPointF origin = transformOrigin();
        t.translate(origin.x(), origin.y());
        t.rotate(m_rotation);
        t.translate(-origin.x(), -origin.y());
    }
    return t;
}

// A parent of type 6 is passed over in favour of its own parent, so the frame found is the one
// around it. Null is returned when that object is missing or is not a frame.
StyleObject *StyleShape::frameOwner() const
{
    StyleObject *owner = m_parent;
    if (owner && owner->type() == 6)
        owner = owner->parent();
    return owner && asFrame(owner) ? owner : nullptr;
}

// Climbs from owner to owner until it meets the ancestor, for which the recursion returns the
// identity. The owner's left and top paddings are added at every step, because children are placed
// relative to the content area. If the ancestor is null or not on the way up, the result covers
// the whole chain of owners.
QTransform StyleShape::transformTo(const StyleObject *ancestor) const
{
    if (ancestor == this)
        return QTransform();
    QTransform t = localTransform(true);
    if (StyleObject *owner = frameOwner()) {
        const QMarginsF p = asFrame(owner)->paddings();
        t.translate(p.left(), p.top());
        // With QTransform the left factor acts first, so a point goes through this shape's
        // transform and then through the owner's.
        if (StyleShape *ownerShape = asStyleShape(owner))
            t = t * ownerShape->transformTo(ancestor);
    }
    return t;
}

// Asks where the owner's layout would put the shape, without moving it. An extent of zero or less
// is replaced by the canonical one less the margins: a canonical width of 120 with margins of 10
// on both sides gives 100. Without a shape or a frame owner the answer is an empty rectangle, and
// without a layout it is the owner's frame.
QRectF StyleShape::geometryInParent(StyleShape *shape, const QSizeF &size)
{
    if (!shape)
        return QRectF();
    StyleObject *owner = shape->frameOwner();
    if (!owner)
        return QRectF();
    QSizeF s = size;
    if (s.width() <= 0)
        s.setWidth(shape->m_canonical.width - shape->m_margins.left() - shape->m_margins.right());
    if (s.height() <= 0)
        s.setHeight(shape->m_canonical.height - shape->m_margins.top() - shape->m_margins.bottom());
    // The layout never makes a shape smaller than its minimum, so neither does the measure.
    s = s.expandedTo(shape->m_minimumSize);
    StyleObjectLayout *layout = layoutOf(owner, true);
    if (!layout)
        return frameRectOf(owner);
    return layout->childGeometryFor(shape, s, nullptr);
}

// Mind the argument order: left, right, top, bottom, unlike QMarginsF, which takes left, top,
// right, bottom. Size and margins have separate change bits but are stored together, so one call
// sends at most one pair of notifications.
void StyleShape::setCanonicalGeometry(double width, double height, double left, double right, double top,
                                      double bottom)
{
    const auto differs = [](double a, double b) { return !qFuzzyCompare(1.0 + a, 1.0 + b); };
    quint64 mask = 0;
    if (differs(left, m_canonical.left) || differs(right, m_canonical.right) || differs(top, m_canonical.top)
        || differs(bottom, m_canonical.bottom))
        mask |= ChangeCanonicalMargins;
    if (differs(width, m_canonical.width) || differs(height, m_canonical.height))
        mask |= ChangeCanonicalSize;
    if (!mask)
        return;
    notifyAboutToChange(mask);
    m_canonical = {width, height, left, right, top, bottom};
    notifyChanged(mask, true);
}

// Falls back to measuring the current margin box when no canonical size is stored; nothing is
// saved by this call.
QSizeF StyleShape::canonicalSize() const
{
    if (hasCanonicalSize())
        return QSizeF(m_canonical.width, m_canonical.height);
    return marginBoxInParent(this, frameRect(), true).size();
}

void StyleShape::applyCanonicalSize()
{
    if (!hasCanonicalSize())
        return;
    setFrameRect(QRectF(frameRect().topLeft(), QSizeF(m_canonical.width, m_canonical.height)), GeometryFromPreferred);
}

// Returns -1 for an object that is no container, which keeps it apart from a container with 0
// children.
int StyleShape::childCount() const
{
    const IStyleObjectContainer *c = asObjectContainer(this);
    return c ? c->childCount() : -1;
}

StyleObject *StyleShape::childAt(int index) const
{
    const IStyleObjectContainer *c = asObjectContainer(this);
    return c ? c->childAt(index) : nullptr;
}

int StyleShape::indexOfChild(const StyleObject *object) const
{
    const IStyleObjectContainer *c = asObjectContainer(this);
    return c ? c->indexOfChild(object) : -1;
}

namespace {

// The children a search walks: a component is searched through its current state.
const IStyleObjectContainer *searchContainer(const StyleObject *object)
{
    // A component without a current state yields null, and the search simply finds nothing below
    // it.
    if (object->type() == 7) {
        StyleComponentState *state = static_cast<const StyleComponent *>(object)->currentState();
        return state;
    }
    return asObjectContainer(object);
}

// Checks all direct children before it descends, so a match on this level comes before any nested
// one. Below that the search goes child by child: a match deep inside the first child is found
// before a shallower one inside the second. With firstOnly set it stops at the first hit, and the
// check after the recursive call carries that stop up through the levels.
void collectChildren(const StyleObject *object, const QString &name, Qt::CaseSensitivity cs, bool recursive,
                     bool firstOnly, QList<StyleObject *> &found)
{
    const IStyleObjectContainer *c = searchContainer(object);
    if (!c)
        return;
    const int count = c->childCount();
    for (int i = 0; i < count; ++i) {
        StyleObject *child = c->childAt(i);
        if (child && child->name().compare(name, cs) == 0) {
            found.append(child);
            if (firstOnly)
                return;
        }
    }
    if (!recursive)
        return;
    for (int i = 0; i < count; ++i) {
        if (StyleObject *child = c->childAt(i)) {
            collectChildren(child, name, cs, true, firstOnly, found);
            if (firstOnly && !found.isEmpty())
                return;
        }
    }
}

} // namespace

StyleObject *StyleShape::findChild(const QString &name, Qt::CaseSensitivity cs, bool recursive) const
{
    QList<StyleObject *> found;
    collectChildren(this, name, cs, recursive, true, found);
    return found.isEmpty() ? nullptr : found.first();
}

QList<StyleObject *> StyleShape::findChildren(const QString &name, Qt::CaseSensitivity cs, bool recursive) const
{
    QList<StyleObject *> found;
    collectChildren(this, name, cs, recursive, false, found);
    return found;
}

// Creates the paint info on first use and caches it in the object. The const_cast lets const
// readers fill that cache. Nothing is calculated here, so the rectangles may be out of date until
// updatePaintInfo() has run.
StyleObjectPaintInfo *StyleShape::ensurePaintInfo(const StyleObject *object)
{
    if (!object)
        return nullptr;
    auto *o = const_cast<StyleObject *>(object);
    if (!o->m_paintInfo)
        o->m_paintInfo = StyleObjectPaintInfo::create(o->type());
    return o->m_paintInfo;
}

// Brings the requested parts up to date and leaves valid ones alone. A request of 0 is a special
// case: it passes 0 to update(), but only if some part has been calculated before.
StyleObjectPaintInfo *StyleShape::updatePaintInfo(const StyleObject *object, int parts)
{
    StyleObjectPaintInfo *info = ensurePaintInfo(object);
    if (!info)
        return nullptr;
    auto *o = const_cast<StyleObject *>(object);
    if (parts == 0) {
        if (info->validParts != 0)
            info->update(o, 0);
        return info;
    }
    // With parts 3 and validParts 1 this gives 2, so geometry is kept and only brush and pen are
    // calculated.
    const int missing = parts & ~info->validParts;
    if (missing) {
        // Mark first: calculating geometry may ask for this object's rectangles again.
        info->validParts |= missing;
        // A nested request for the same parts finds their bits set and returns the values held so
        // far instead of recursing without end.
        info->update(o, missing);
    }
    return info;
}

// For a component, type 7, the answer is the paint info of its current state and not its own.
// Objects with a type number below 6 have none to offer. The info is created if needed but not
// refreshed.
StyleObjectPaintInfo *StyleShape::statePaintInfo(const StyleObject *object)
{
    if (!object || object->type() < 6)
        return nullptr;
    if (object->type() == 7) {
        StyleComponentState *state = static_cast<const StyleComponent *>(object)->currentState();
        return ensurePaintInfo(state);
    }
    return ensurePaintInfo(object);
}

// Only the geometry part is requested, so asking for a rectangle does not trigger work on brushes
// or paths.
QRectF StyleShape::frameRectOf(const StyleObject *object)
{
    StyleObjectPaintInfo *info = updatePaintInfo(object, PaintGeometry);
    return info ? info->frameRect : QRectF();
}

QRectF StyleShape::boundingRectOf(const StyleObject *object)
{
    StyleObjectPaintInfo *info = updatePaintInfo(object, PaintGeometry);
    return info ? info->boundingRect : QRectF();
}

// Appearance

namespace appearance {

void setComposition(StyleObject *object, StyleAppearanceData &data, int composition)
{
    if (composition == data.composition)
        return;
    object->notifyAboutToChange(ChangeComposition);
    data.composition = composition;
    object->notifyChanged(ChangeComposition, true);
}

void setOpacity(StyleObject *object, StyleAppearanceData &data, double opacity)
{
    if (opacity == data.opacity)
        return;
    object->notifyAboutToChange(ChangeOpacity);
    data.opacity = opacity;
    object->notifyChanged(ChangeOpacity, true);
}

// The links are registered after the fill has been stored, so the theme meets the object with its
// new fill already in place.
void setFill(StyleObject *object, StyleAppearanceData &data, const StyleFill &fill)
{
    if (fill == data.fill)
        return;
    object->notifyAboutToChange(ChangeFill);
    data.fill = fill;
    object->notifyChanged(ChangeFill, true);
    registerLinks(object);
}

void setStroke(StyleObject *object, StyleAppearanceData &data, const StyleStroke &stroke)
{
    if (stroke == data.stroke)
        return;
    object->notifyAboutToChange(ChangeStroke);
    data.stroke = stroke;
    object->notifyChanged(ChangeStroke, true);
    registerLinks(object);
}

void setEffects(StyleObject *object, StyleAppearanceData &data, const StyleEffects &effects)
{
    if (effectsEqual(effects, data.effects))
        return;
    object->notifyAboutToChange(ChangeEffects);
    // The data owns its effects: the old ones are deleted and the new ones cloned, so the caller
    // keeps what it passed in. Assigning without the clone would leave two owners for the same
    // effects.
    deleteEffects(data.effects);
    data.effects = cloneEffects(effects);
    object->notifyChanged(ChangeEffects, true);
}

void copy(StyleObject *object, StyleAppearanceData &data, const StyleAppearanceData &source, quint64 mask)
{
    if (mask & ChangeComposition)
        data.composition = source.composition;
    if (mask & ChangeOpacity)
        data.opacity = source.opacity;
    if (mask & ChangeFill)
        data.fill = source.fill;
    if (mask & ChangeStroke)
        data.stroke = source.stroke;
    if (mask & ChangeEffects) {
        deleteEffects(data.effects);
        data.effects = cloneEffects(source.effects);
    }
    // One registration serves both fill and stroke, and it has to follow the assignments above.
    if (mask & (ChangeFill | ChangeStroke))
        registerLinks(object);
}

bool equal(const StyleAppearanceData &a, const StyleAppearanceData &b)
{
    return a.composition == b.composition && a.opacity == b.opacity && a.fill == b.fill && a.stroke == b.stroke
            && effectsEqual(a.effects, b.effects);
}

// The stroke's ids come first, and a resource used by both stroke and fill is listed twice.
QList<QUuid> colorLinks(const StyleAppearanceData &data)
{
    return data.stroke.resourceIds() + data.fill.resourceIds();
}

void colorResourceChanged(StyleObject *object, IStyleShapeAppearance *target, const QUuid &id)
{
    // Fill and stroke may both use the resource; neither may keep a link to it.
    if (target->fill().usesResource(id)) {
        // The link is removed from a copy, which then goes through setFill(). Changing the stored
        // fill in place would make the setter see no difference and skip the notification.
        StyleFill fill = target->fill();
        fill.unlinkResource(object->tree(), id);
        target->setFill(fill);
    }
    if (target->stroke().usesResource(id)) {
        StyleStroke stroke = target->stroke();
        stroke.unlinkResource(object->tree(), id);
        target->setStroke(stroke);
    }
}

} // namespace appearance

StyleShapeObject::StyleShapeObject(StyleObjectTree *tree, int type) : StyleShape(tree, type) { }

// Frees the clones made by setEffects() and copy().
StyleShapeObject::~StyleShapeObject() { deleteEffects(m_appearance.effects); }

void StyleShapeObject::setComposition(int c) { appearance::setComposition(this, m_appearance, c); }
void StyleShapeObject::setOpacity(double o) { appearance::setOpacity(this, m_appearance, o); }
void StyleShapeObject::setFill(const StyleFill &f) { appearance::setFill(this, m_appearance, f); }
void StyleShapeObject::setStroke(const StyleStroke &s) { appearance::setStroke(this, m_appearance, s); }
void StyleShapeObject::setEffects(const StyleEffects &e) { appearance::setEffects(this, m_appearance, e); }

bool StyleShapeObject::usesColorLinks() const
{
    return !m_appearance.stroke.resourceIds().isEmpty() || !m_appearance.fill.resourceIds().isEmpty();
}

QList<QUuid> StyleShapeObject::colorLinks() const { return appearance::colorLinks(m_appearance); }

void StyleShapeObject::colorResourceChanged(const QUuid &id) { appearance::colorResourceChanged(this, this, id); }

void StyleShapeObject::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShape::copyProperties(source, mask);
    if (source && source->type() == m_type)
        appearance::copy(this, m_appearance, static_cast<const StyleShapeObject *>(source)->m_appearance, mask);
}

bool StyleShapeObject::isEqual(const StyleObject *other) const
{
    return StyleShape::isEqual(other)
            && appearance::equal(m_appearance, static_cast<const StyleShapeObject *>(other)->m_appearance);
}

// Rounded objects

namespace rounded {

void setRadii(StyleObject *object, StyleRadii &stored, const StyleRadii &radii)
{
    if (radii == stored)
        return;
    object->notifyAboutToChange(ChangeRadiusCorners);
    stored = radii;
    object->notifyChanged(ChangeRadiusCorners, true);
}

void setBorders(StyleObject *object, QMarginsF &stored, const QMarginsF &borders)
{
    if (fuzzyEqual(borders, stored))
        return;
    object->notifyAboutToChange(ChangeBorderStrokeWeights);
    stored = borders;
    object->notifyChanged(ChangeBorderStrokeWeights, true);
}

} // namespace rounded

StyleShapeRoundedObject::StyleShapeRoundedObject(StyleObjectTree *tree, int type) : StyleShapeObject(tree, type) { }

StyleShapeRoundedObject::~StyleShapeRoundedObject() = default;

void StyleShapeRoundedObject::setRadii(const StyleRadii &radii) { rounded::setRadii(this, m_radii, radii); }

void StyleShapeRoundedObject::setBorders(const QMarginsF &borders) { rounded::setBorders(this, m_borders, borders); }

void StyleShapeRoundedObject::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeObject::copyProperties(source, mask);
    if (!source || source->type() != m_type)
        return;
    const auto *s = static_cast<const StyleShapeRoundedObject *>(source);
    if (mask & ChangeRadiusCorners)
        m_radii = s->m_radii;
    if (mask & ChangeBorderStrokeWeights)
        m_borders = s->m_borders;
}

bool StyleShapeRoundedObject::isEqual(const StyleObject *other) const
{
    if (!StyleShapeObject::isEqual(other))
        return false;
    const auto *s = static_cast<const StyleShapeRoundedObject *>(other);
    return m_radii == s->m_radii && fuzzyEqual(m_borders, s->m_borders);
}

// Frames

namespace frame {

// Frame switches share one integer: bit 1 is the fixed size, bit 2 clipping and bit 4 the aspect
// ratio. Each setter touches just its own bit, so flags of 5 become 7 when clipping is switched on
// and return to 5 when it is switched off.
void setClipping(StyleObject *object, StyleFrameData &data, bool clip)
{
    if (clip == bool(data.flags & 2))
        return;
    object->notifyAboutToChange(ChangeFrameClipping);
    data.flags = clip ? (data.flags | 2) : (data.flags & ~2);
    object->notifyChanged(ChangeFrameClipping, true);
}

void setSize(StyleObject *object, StyleFrameData &data, const QSizeF &size)
{
    if (fuzzyEqual(size, data.size))
        return;
    object->notifyAboutToChange(ChangeFrameRect);
    data.size = size;
    object->notifyChanged(ChangeFrameRect, true);
}

void storeFixedSize(StyleObject *object, StyleFrameData &data, bool fixed)
{
    if (fixed == bool(data.flags & 1))
        return;
    object->notifyAboutToChange(ChangeFrame);
    data.flags = fixed ? (data.flags | 1) : (data.flags & ~1);
    object->notifyChanged(ChangeFrame, true);
    // Without a fixed size the stored one has no meaning, so it is reset to (-1, -1) under a
    // notification of its own. Switching the fixed size on leaves the size as it is.
    if (!fixed)
        setSize(object, data, QSizeF(-1, -1));
}

// Stores and announces without comparing; setPaddings() has already ruled out equal values.
void storePaddings(StyleObject *object, StyleFrameData &data, const QMarginsF &paddings)
{
    object->notifyAboutToChange(ChangeFramePaddings);
    data.paddings = paddings;
    object->notifyChanged(ChangeFramePaddings, true);
}

void setAspectRatio(StyleObject *object, StyleFrameData &data, bool on)
{
    if (on == bool(data.flags & 4))
        return;
    object->notifyAboutToChange(ChangeFrameAspectRatio);
    data.flags = on ? (data.flags | 4) : (data.flags & ~4);
    object->notifyChanged(ChangeFrameAspectRatio, true);
}

void storeContentAlignment(StyleObject *object, StyleFrameData &data, int alignment)
{
    if (alignment == data.contentAlignment)
        return;
    object->notifyAboutToChange(ChangeFrameContentAlignment);
    data.contentAlignment = alignment;
    object->notifyChanged(ChangeFrameContentAlignment, true);
}

void copy(StyleObject *object, StyleFrameData &data, const StyleFrameData &source, quint64 mask)
{
    if (mask & ChangeFrameClipping)
        data.flags = (data.flags & ~2) | (source.flags & 2);
    if (mask & ChangeFramePaddings)
        data.paddings = source.paddings;
    if (mask & ChangeFrameRect)
        data.size = source.size;
    if (mask & ChangeFrame)
        data.flags = (data.flags & ~1) | (source.flags & 1);
    if (mask & ChangeFrameAspectRatio)
        data.flags = (data.flags & ~4) | (source.flags & 4);
    if (mask & ChangeFrameContentAlignment)
        data.contentAlignment = source.contentAlignment;
    // A frame that starts or stops having a fixed size may need another place in its parent, so
    // the parent layout is invalidated once the flag is copied.
    if (mask & ChangeFrame)
        object->invalidateParentLayout(true);
}

bool equal(const StyleFrameData &a, const StyleFrameData &b)
{
    return a.flags == b.flags && exactlyEqual(a.paddings, b.paddings) && fuzzyEqual(a.size, b.size)
            && a.contentAlignment == b.contentAlignment;
}

// Returns the frame and fills in the bounding rectangle. The frame is the children's extent, or
// the stored size at (0, 0) if that is fixed, in which case the outline with its stroke also joins
// the bounding rectangle. With a fixed size of 100 by 50 and paddings of 10 all round, the frame
// becomes 120 by 70 and the bounding rectangle moves by (10, 10).
QRectF bounds(const StyleFrameData &data, const StyleStroke &stroke, const QList<StyleObject *> &children,
              QRectF &boundingRect)
{
    boundingRect = QRectF();
    QRectF frame = childrenBounds(children, boundingRect);
    if (data.flags & 1) {
        frame = QRectF(QPointF(0, 0), data.size);
        QRectF outline = frame;
        stroke.adjustRect(outline);
        boundingRect = boundingRect.isNull() ? outline : boundingRect.united(outline);
    }
    // Clipping has to come before the paddings are added, while both rectangles are still in
    // content coordinates.
    if (data.flags & 2)
        boundingRect = boundingRect.intersected(frame);
    const QMarginsF &p = data.paddings;
    frame.setSize(QSizeF(frame.width() + p.left() + p.right(), frame.height() + p.top() + p.bottom()));
    boundingRect.translate(p.left(), p.top());
    return frame;
}

// The layout works on the content alone, so paddings are taken off before it is asked and added
// afterwards. With paddings of 10, an offer of 120 by 70 means 100 by 50 of content; if the layout
// answers 130 by 50, the result is 150 by 70. An offer smaller than the paddings counts as content
// of size 0.
QSizeF adjustedSize(const StyleFrameData &data, StyleObjectLayout *layout, const QSizeF &offered)
{
    const QMarginsF &p = data.paddings;
    QSizeF content(qMax(0.0, offered.width() - p.left() - p.right()),
                   qMax(0.0, offered.height() - p.top() - p.bottom()));
    if (layout)
        content = layout->sizeFor(content);
    return QSizeF(content.width() + p.left() + p.right(), content.height() + p.top() + p.bottom());
}

// The stored flag matters only in a tree that uses aspect ratio flags; elsewhere the answer is
// true whatever the flag says.
bool aspectRatio(const StyleObject *object, const StyleFrameData &data)
{
    if (object->tree() && object->tree()->usesAspectRatioFlags())
        return data.flags & 4;
    return true;
}

} // namespace frame

StyleShapeContainer::StyleShapeContainer(StyleObjectTree *tree, int type) : StyleShapeRoundedObject(tree, type) { }

// Only the layout is deleted here; the children are taken down by dispose().
StyleShapeContainer::~StyleShapeContainer() { delete m_layout; }

int StyleShapeContainer::indexOfChild(const StyleObject *object) const { return childlist::indexOf(m_children, object); }

// Changes just the list and returns the new child's index; no notification is sent from here.
int StyleShapeContainer::appendChild(StyleObject *object)
{
    m_children.append(object);
    return m_children.size() - 1;
}

bool StyleShapeContainer::removeChild(StyleObject *object) { return childlist::remove(m_children, object); }

int StyleShapeContainer::insertChild(int index, StyleObject *object)
{
    return childlist::insert(m_children, index, object);
}

int StyleShapeContainer::moveChild(int from, int to) { return childlist::move(m_children, from, to) ? to : -1; }

void StyleShapeContainer::setClipping(bool clip) { frame::setClipping(this, m_frame, clip); }

// Asks the container's own layout, not the parent's as the setters in StyleShape do. An unlocked
// container with a layout leaves the change to it; a locked one stores the flag directly.
void StyleShapeContainer::setFixedSize(bool fixed)
{
    if (fixed == hasFixedSize())
        return;
    if (!isLayoutLocked()) {
        if (StyleObjectLayout *l = layout()) {
            l->setFixedSize(fixed);
            return;
        }
    }
    frame::storeFixedSize(this, m_frame, fixed);
}

void StyleShapeContainer::setSize(const QSizeF &size) { frame::setSize(this, m_frame, size); }

// Keeps the content at its size and lets the frame grow or shrink around it. A frame of 120 by 70
// with paddings of 10 holds 100 by 50, so paddings of 20 lead to a frame of 140 by 90. A locked
// container only stores the new values.
void StyleShapeContainer::setPaddings(double left, double top, double right, double bottom)
{
    const QMarginsF paddings(left, top, right, bottom);
    if (exactlyEqual(paddings, m_frame.paddings))
        return;
    const bool locked = isLayoutLocked();
    // Must be measured before the new paddings are stored, because the frame rectangle itself
    // includes the paddings.
    const QRectF content = locked ? QRectF() : frameRect().marginsRemoved(m_frame.paddings);
    frame::storePaddings(this, m_frame, paddings);
    if (!locked)
        setFrameRect(QRectF(content.topLeft(), QSizeF(content.width() + left + right, content.height() + top + bottom)),
                     0);
}

bool StyleShapeContainer::aspectRatio() const { return frame::aspectRatio(this, m_frame); }

void StyleShapeContainer::setAspectRatio(bool on) { frame::setAspectRatio(this, m_frame, on); }

void StyleShapeContainer::setContentAlignment(int alignment)
{
    if (alignment == m_frame.contentAlignment)
        return;
    if (!isLayoutLocked()) {
        if (StyleObjectLayout *l = layout()) {
            l->setContentAlignment(alignment);
            return;
        }
    }
    frame::storeContentAlignment(this, m_frame, alignment);
}

// The layout's central rectangle is in content coordinates, so the left and top paddings are added
// to reach the container's own. placeClientItem() takes them off again on the way back. Without a
// layout or a central area the result is an empty rectangle.
QRectF StyleShapeContainer::clientRect() const
{
    StyleObjectLayout *l = const_cast<StyleShapeContainer *>(this)->layout();
    if (!l)
        return QRectF();
    const QRectF central = l->centralRect();
    return central.isNull() ? QRectF() : central.translated(m_frame.paddings.left(), m_frame.paddings.top());
}

void StyleShapeContainer::placeClientItem(const QRectF &rect, int flags)
{
    if (StyleObjectLayout *l = layout())
        l->placeInCentral(rect.translated(-m_frame.paddings.left(), -m_frame.paddings.top()), flags);
}

// Creates the layout on first use, so a mere question can bring one into being. The result is null
// without a tree, and callers have to expect that. The workspace test comes first and therefore
// hides a layout that already exists.
StyleObjectLayout *StyleShapeContainer::layout()
{
    // A workspace artboard is a free canvas: nothing lays its children out.
    if (m_type == 8 && static_cast<StyleArtboard *>(this)->isWorkspace())
        return nullptr;
    if (!m_layout && m_tree)
        m_layout = m_tree->layoutEngine()->createLayout(this);
    return m_layout;
}

void StyleShapeContainer::deleteLayout()
{
    delete m_layout;
    // Clearing the pointer lets layout() build a new one on the next call and keeps the destructor
    // from deleting the old one twice.
    m_layout = nullptr;
}

QSizeF StyleShapeContainer::adjustedSize(const QSizeF &offered)
{
    return frame::adjustedSize(m_frame, layout(), offered);
}

// The layout may answer with another size than it was given, and that answer is what a fixed size
// has to record. If 80 by 50 is applied and the layout answers 100 by 50, the stored size becomes
// 100 by 50. Without a layout the content rectangle is taken as it is.
void StyleShapeContainer::applyContentRect(const QRectF &content)
{
    StyleObjectLayout *l = layout();
    const QRectF answered = l ? l->applyFrame(content) : content;
    if (hasFixedSize() && !fuzzyEqual(answered.size(), m_frame.size))
        frame::setSize(this, m_frame, answered.size());
}

void StyleShapeContainer::applyFrameRect(const QRectF &rect, uint)
{
    // Needs the full rectangle, paddings included, so it comes before these are taken off. The
    // content never goes negative: a width of 15 with paddings of 10 on each side gives 0.
    initCanonicalGeometry(rect);
    const QMarginsF &p = m_frame.paddings;
    applyContentRect(QRectF(rect.topLeft(), QSizeF(qMax(0.0, rect.width() - p.left() - p.right()),
                                                   qMax(0.0, rect.height() - p.top() - p.bottom()))));
}

QRectF StyleShapeContainer::containerBounds(const QList<StyleObject *> &children, QRectF &boundingRect)
{
    // Works on a copy, so hiding the fixed size flag for this calculation leaves the stored one
    // untouched.
    StyleFrameData data = m_frame;
    if (!hasFixedSize())
        data.flags &= ~1; // an artboard in workspace mode reports no fixed size
    return frame::bounds(data, m_appearance.stroke, children, boundingRect);
}

QRectF StyleShapeContainer::calculateRects(QRectF &boundingRect) { return containerBounds(m_children, boundingRect); }

// The layout goes first, so it is no longer there while the children it arranged are deleted, and
// the base class is disposed of last. Without a tree the children are left in the list, as
// deleting goes through the tree.
void StyleShapeContainer::dispose()
{
    deleteLayout();
    if (m_tree) {
        while (!m_children.isEmpty()) {
            // The first child is fetched anew in each round, because deleting one may change the
            // list; an index or iterator could go stale.
            StyleObject *child = m_children.first();
            m_tree->deleteObject(child);
            // A child that refused to leave must not stall the teardown.
            m_children.removeAll(child);
        }
    }
    StyleShapeRoundedObject::dispose();
}

// Takes over the frame settings only; the children and the layout of the source are not copied
// here.
void StyleShapeContainer::copyProperties(const StyleObject *source, quint64 mask)
{
    StyleShapeRoundedObject::copyProperties(source, mask);
    if (source && source->type() == m_type)
        frame::copy(this, m_frame, static_cast<const StyleShapeContainer *>(source)->m_frame, mask);
}

// Compares the frame settings after the base classes have agreed; the cast relies on their check
// of the type.
bool StyleShapeContainer::isEqual(const StyleObject *other) const
{
    return StyleShapeRoundedObject::isEqual(other)
            && frame::equal(m_frame, static_cast<const StyleShapeContainer *>(other)->m_frame);
}

} // namespace dc
VORLIN_END_NAMESPACE
