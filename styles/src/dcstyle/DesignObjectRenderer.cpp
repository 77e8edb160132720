/*
 * Renders a private copy of a style object, so changing its state or size acts on the copy and not
 * on the source. The constructor copies the source and its theme into a tree owned by the
 * renderer, and the other methods reach the copy through target(). Queries fall back to neutral
 * values when the target is missing or is not of the needed kind.
 */
#include "DesignObjectRenderer_p.h"

#ifdef VORLIN_DC_OBJECT_RENDERER_STANDIN

#include <QtGui/QPainter>

#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

StyleObjectRenderer::StyleObjectRenderer(const StyleObject *source) : m_tree(new StyleObjectTree)
{
    StyleObject *root = m_tree->mapObject(m_tree->root());
    if (source) {
        // With a null source m_object stays null, and rootObject() falls back to the root of the
        // empty tree.
        m_object = m_tree->copyObject(source, root, -1, true, nullptr);
        m_tree->copyThemeFrom(source->tree());
    }
}

StyleObjectRenderer::~StyleObjectRenderer()
{
    // The painter keeps a raw pointer to the tree, so it is deleted first.
    delete m_painter;
    delete m_tree;
}

StyleObject *StyleObjectRenderer::rootObject() const
{
    return m_object ? m_object : m_tree->root();
}

StyleObject *StyleObjectRenderer::target() const
{
    return m_tree->mapObject(rootObject());
}

void StyleObjectRenderer::render(QPainter *painter, const QRegion &region)
{
    // Created on first use because createPainter is virtual: a call from the constructor would not
    // reach an override.
    if (!m_painter)
        m_painter = createPainter();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    StyleObject *object = target();
    if (!object)
        return;
    const QRectF rect = StyleShape::frameRectOf(object);
    const QRect pixels = rect.toRect();
    // The incoming region is relative to the object's top-left corner; an empty one means the
    // whole frame. With the frame at (10, 20), a region at (0, 0) moves to (10, 20).
    const QRegion clip = region.isEmpty() ? QRegion(pixels) : region.translated(pixels.topLeft());
    const QTransform kept = painter->transform();
    // Scaling comes before the shift, so the top-left corner lands on the painter's origin at any
    // scale. At scale 2 and left edge 10, x = 15 is drawn at 10.
    painter->scale(scale, scale);
    painter->translate(-rect.topLeft());
    m_painter->paint(painter, object, clip);
    painter->setTransform(kept);
}

int StyleObjectRenderer::stateCount() const
{
    if (const StyleComponent *c = asStyleComponent(target()))
        return c->stateCount();
    return 0;
}

QString StyleObjectRenderer::stateName(int index) const
{
    const StyleComponent *c = asStyleComponent(target());
    if (!c || index < 0 || index >= c->stateCount())
        return QString();
    const QString name = c->stateName(index);
    // A state without a name reports the component's name.
    return name.isEmpty() ? c->name() : name;
}

int StyleObjectRenderer::currentStateIndex() const
{
    const StyleComponent *c = asStyleComponent(target());
    return c ? c->currentStateIndex() : -1;
}

void StyleObjectRenderer::setCurrentStateIndex(int index)
{
    if (StyleComponent *c = asStyleComponent(target()))
        c->setCurrentState(index);
}

QPointF StyleObjectRenderer::position() const
{
    return target() ? StyleShape::frameRectOf(target()).topLeft() : QPointF();
}

QSizeF StyleObjectRenderer::size() const
{
    return target() ? StyleShape::frameRectOf(target()).size() : QSizeF();
}

void StyleObjectRenderer::resize(const QSizeF &newSize)
{
    // Only the size changes; the top-left corner stays where it is.
    if (StyleShape *shape = asStyleShape(target()))
        shape->setFrameRect(QRectF(shape->frameRect().topLeft(), newSize), GeometryFromPreferred);
}

QSizeF StyleObjectRenderer::canonicalSize() const
{
    const StyleShape *shape = asStyleShape(target());
    return shape ? shape->canonicalSize() : QSizeF();
}

StyleObjectPainter *StyleObjectRenderer::createPainter()
{
    return new StyleObjectPainter(m_tree);
}

} // namespace dc
VORLIN_END_NAMESPACE

#endif
