#include "StyleLayout_p.h"

#include "StyleComponent_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

IStyleLayoutEngine::~IStyleLayoutEngine() = default;

StyleObjectLayout *StyleLayoutEngine::createLayout(StyleObject *object)
{
    return new StyleObjectLayout(m_tree, object);
}

StyleObjectLayout::StyleObjectLayout(StyleObjectTree *tree, StyleObject *object) : m_tree(tree), m_object(object) { }

StyleObjectLayout::~StyleObjectLayout() = default;

namespace {

// The shape whose frame belongs to the layout's object: a state's component.
StyleShape *frameShape(StyleObject *object)
{
    if (object && object->type() == 6)
        return asStyleShape(object->parent());
    return asStyleShape(object);
}

// Runs a setter on a locked object so that it stores instead of routing.
template <typename F>
void locked(StyleObject *object, F &&apply)
{
    object->lockLayout();
    apply();
    object->unlockLayout();
}

} // namespace

void StyleObjectLayout::activate(bool upward)
{
    m_state &= ~(GeometryDirty | StructureDirty | PreferredDirty);
    if (!upward || !m_object)
        return;
    StyleObject *owner = m_object->type() == 6 ? m_object->parent() : m_object;
    if (owner && owner->parent()) {
        if (StyleObjectLayout *parent = layoutOf(owner->parent(), true))
            parent->activate(true);
    }
}

void StyleObjectLayout::activateFor(StyleShape *) { activate(true); }

QRectF StyleObjectLayout::applyFrame(const QRectF &rect)
{
    activate(false);
    m_contentRect = rect;
    return rect;
}

QSizeF StyleObjectLayout::sizeFor(const QSizeF &size)
{
    activate(false);
    if (const IStyleFrame *frame = asFrame(m_object)) {
        if (frame->hasFixedSize() && frame->size().isValid())
            return frame->size();
    }
    return size;
}

QSizeF StyleObjectLayout::minimumSize() const { return QSizeF(0.001, 0.001); }

QSizeF StyleObjectLayout::maximumSize() const { return QSizeF(1000000, 1000000); }

void StyleObjectLayout::setChildState(StyleComponent *child, int index)
{
    const QRectF frame = child->frameRect();
    activate(true);
    locked(child, [&] { child->setCurrentState(index); });
    keepChildGeometry(child, frame, GeometryForce);
}

void StyleObjectLayout::setChildTranslation(StyleShape *child, const QPointF &point)
{
    activate(true);
    locked(child, [&] { child->setTranslation(point); });
}

void StyleObjectLayout::setChildVisible(StyleShape *child, bool visible)
{
    activate(true);
    locked(child, [&] { child->setVisible(visible); });
}

void StyleObjectLayout::setChildMargins(StyleShape *child, const QMarginsF &margins)
{
    locked(child, [&] { child->setMargins(margins.left(), margins.top(), margins.right(), margins.bottom()); });
    m_state |= PreferredDirty;
}

void StyleObjectLayout::setChildConstraints(StyleShape *child, const StyleConstraints &constraints)
{
    activate(true);
    locked(child, [&] {
        if (constraints.align == child->constraints().align) {
            child->setConstraints(constraints);
            m_state |= GeometryDirty | PreferredDirty;
        } else {
            // A new dock side starts from a clean slate.
            StyleConstraints fresh;
            fresh.align = constraints.align;
            child->setConstraints(fresh);
            child->setMargins(0, 0, 0, 0);
            child->setMinimumSize(QSizeF(0.001, 0.001));
            child->setMaximumSize(QSizeF(1000000, 1000000));
            m_state |= GeometryDirty | StructureDirty;
        }
    });
}

void StyleObjectLayout::setFixedSize(bool on)
{
    IStyleFrame *frame = asFrame(m_object);
    if (!frame)
        return;
    StyleShape *shape = frameShape(m_object);
    const QRectF outer = shape ? shape->frameRect() : StyleShape::frameRectOf(m_object);
    const QRectF inner = outer.marginsRemoved(frame->paddings());
    locked(m_object, [&] {
        frame->setFixedSize(on);
        if (on) {
            frame->setSize(QSizeF(qMax(0.0, inner.width()), qMax(0.0, inner.height())));
            m_state |= PreferredDirty;
        } else {
            activate(false);
        }
    });
    if (shape)
        shape->setFrameRect(shape->frameRect(), GeometryFromPreferred | GeometryForce);
}

void StyleObjectLayout::setContentAlignment(int alignment)
{
    IStyleFrame *frame = asFrame(m_object);
    if (!frame)
        return;
    locked(m_object, [&] { frame->setContentAlignment(alignment); });
    if (StyleShape *shape = frameShape(m_object))
        shape->setFrameRect(shape->frameRect(), GeometryFromPreferred | GeometryForce);
}

QRectF StyleObjectLayout::keepChildGeometry(StyleShape *child, const QRectF &rect, int flags)
{
    if (!child || child->parent() != m_object)
        return QRectF();
    locked(child, [&] { child->setFrameRect(rect, uint(flags) & ~uint(GeometryMeasure)); });
    return rect;
}

QRectF StyleObjectLayout::childGeometryFor(StyleShape *child, const QSizeF &size, StyleObject *)
{
    activate(true);
    if (!child)
        return QRectF();
    return QRectF(child->frameRect().topLeft(), size);
}

QRectF StyleObjectLayout::centralRect()
{
    activate(false);
    return m_contentRect;
}

QRectF StyleObjectLayout::placeInCentral(const QRectF &rect, int)
{
    activate(true);
    return rect;
}

StyleObjectLayout *layoutOf(StyleObject *object, bool create)
{
    if (!object)
        return nullptr;
    switch (object->type()) {
    case 4:
    case 8:
    case 15:
    case 16:
    case 17:
    case 18: {
        auto *container = static_cast<StyleShapeContainer *>(object);
        return create ? container->layout() : container->existingLayout();
    }
    case 7: {
        StyleComponentState *state = static_cast<StyleComponent *>(object)->currentState();
        if (!state)
            return nullptr;
        return create ? state->layout() : state->existingLayout();
    }
    case 6: {
        auto *state = static_cast<StyleComponentState *>(object);
        return create ? state->layout() : state->existingLayout();
    }
    default:
        return nullptr;
    }
}

QRectF alignedRect(Qt::LayoutDirection direction, Qt::Alignment alignment, const QSizeF &size, const QRectF &rect)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && direction == Qt::RightToLeft
        && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        alignment ^= (Qt::AlignLeft | Qt::AlignRight);
    }
    double x = rect.x(), y = rect.y();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - size.height();
    if (alignment & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    return QRectF(x, y, size.width(), size.height());
}

QRectF marginBoxInParent(const StyleShape *shape, const QRectF &rect, bool withMargins)
{
    QRectF r = shape ? shape->localTransform(false).mapRect(rect) : rect;
    if (shape && withMargins) {
        const QMarginsF m = shape->margins();
        r = QRectF(r.x() - m.left(), r.y() - m.top(), r.width() + m.left() + m.right(),
                   r.height() + m.top() + m.bottom());
    }
    return r;
}

namespace {
inline QRectF unite(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}
} // namespace

QRectF childrenBounds(const QList<StyleObject *> &children, QRectF &paintBounds)
{
    QRectF result;
    paintBounds = QRectF();
    for (int i = children.size() - 1; i >= 0; --i) {
        StyleShape *shape = asStyleShape(children.at(i));
        if (!shape)
            continue;
        const QRectF box = marginBoxInParent(shape, shape->frameRect(), true);
        const int align = shape->constraints().align;
        if (align == ConstraintNone || shape->isVisible()) {
            result = unite(result, box);
        } else if (align == ConstraintLeft || align == ConstraintRight) {
            result = unite(result, QRectF(result.isNull() ? box.x() : result.x(), box.y(), 0, box.height()));
        } else {
            result = unite(result, QRectF(box.x(), result.isNull() ? box.y() : result.y(), box.width(), 0));
        }
        if (shape->isVisible())
            paintBounds = unite(paintBounds, shape->localTransform(true).mapRect(shape->boundingRect()));
    }
    return result;
}

QRectF fitRectProportionally(const QRectF &rect, const QRectF &reference, const QSizeF &size)
{
    QRectF r = rect;
    const auto axis = [](double start, double extent, double refStart, double refExtent, double newExtent,
                         double &outStart) {
        const double d = extent - newExtent;
        const double g1 = qAbs(start - refStart);
        const double g2 = qAbs((start + extent) - (refStart + refExtent));
        outStart = start + (g1 + g2 <= 1e-12 ? d / 2 : d * g1 / (g1 + g2));
    };
    if (!fuzzyEqual(rect.width(), size.width())) {
        double x = 0;
        axis(rect.x(), rect.width(), reference.x(), reference.width(), size.width(), x);
        r.setX(x);
        r.setWidth(size.width());
    }
    if (!fuzzyEqual(rect.height(), size.height())) {
        double y = 0;
        axis(rect.y(), rect.height(), reference.y(), reference.height(), size.height(), y);
        r.setY(y);
        r.setHeight(size.height());
    }
    return r;
}

} // namespace dc
VORLIN_END_NAMESPACE
