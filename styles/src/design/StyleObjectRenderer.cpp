/*
 * Copies one object into a tree of its own and paints that copy through a painter made on first
 * use. The states of a component and the children of an artboards list are offered through the
 * same index calls; for artboards the choice is kept in m_selected, which render prefers to the
 * root object.
 */
#include "StyleObjectRenderer_p.h"

#include <QtGui/QPainter>

#include "StyleComponent_p.h"
#include "StyleLayout_p.h"
#include "StyleObjectPainter_p.h"
#include "StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

IStyleObjectRenderer::~IStyleObjectRenderer() = default;

// A null source leaves m_object null, and rootObject then answers with the root of the empty tree.
StyleObjectRenderer::StyleObjectRenderer(const StyleObject *source) : m_tree(new StyleObjectTree)
{
    if (source) {
        m_object = m_tree->copyObject(source, m_tree->mapObject(m_tree->root()), -1, true, nullptr);
        m_tree->copyThemeFrom(source->tree());
    }
}

StyleObjectRenderer::~StyleObjectRenderer()
{
    // The painter was built on the tree, so it goes first.
    delete m_painter;
    delete m_tree;
}

StyleObject *StyleObjectRenderer::rootObject() const
{
    return m_object ? m_object : m_tree->root();
}

StyleObject *StyleObjectRenderer::resolved() const
{
    return m_tree->mapObject(rootObject());
}

void StyleObjectRenderer::render(QPainter *painter, const QRegion &region)
{
    if (!painter)
        return;
    // Made here and not in the constructor, where a virtual call would not reach a subclass's
    // createPainter.
    if (!m_painter)
        m_painter = createPainter();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    StyleObject *target = m_tree->mapObject(m_selected ? m_selected : rootObject());
    if (!target || !m_painter)
        return;
    const QRectF rect = StyleShape::frameRectOf(target);
    const QRect pixels = deviceRect(rect);
    // The region counts from the object's top left corner: if pixels starts at (40, 30), a region
    // at (0, 0) moves to (40, 30). An empty region stands for the whole object.
    QRegion clip = region;
    if (clip.isEmpty())
        clip = QRegion(pixels);
    else
        clip.translate(pixels.topLeft());
    const QTransform kept = painter->transform();
    // Qt applies the later call first, so a point maps to scale * (point - topLeft). With scale 2
    // and a corner at (10, 20), the point (15, 20) lands on (10, 0).
    painter->scale(scale, scale);
    painter->translate(-rect.topLeft());
    m_painter->paint(painter, target, clip);
    // Only the transform is put back; the two render hints stay set on the caller's painter.
    painter->setTransform(kept);
}

int StyleObjectRenderer::stateCount() const
{
    StyleObject *o = resolved();
    if (StyleComponent *component = asStyleComponent(o))
        return component->stateCount();
    if (StyleArtboards *list = asStyleArtboards(o))
        return list->childCount();
    return 0;
}

QString StyleObjectRenderer::stateName(int index) const
{
    StyleObject *o = resolved();
    if (StyleComponent *component = asStyleComponent(o)) {
        if (index < 0 || index >= component->stateCount())
            return QString();
        const QString name = component->stateAt(index)->name();
        // A state without a name is shown under the component's name.
        return name.isEmpty() ? component->name() : name;
    }
    if (StyleArtboards *list = asStyleArtboards(o))
        return index >= 0 && index < list->childCount() ? list->childAt(index)->name() : QString();
    return QString();
}

int StyleObjectRenderer::currentStateIndex()
{
    StyleObject *o = resolved();
    if (StyleComponent *component = asStyleComponent(o))
        return component->currentStateIndex();
    if (StyleArtboards *list = asStyleArtboards(o)) {
        // Asking for the index selects the first artboard if none is chosen, which is why this
        // method is not const. A later render then draws that artboard instead of the root object.
        if (!m_selected && list->childCount() > 0)
            m_selected = list->childAt(0);
        return m_selected ? list->indexOfChild(m_selected) : -1;
    }
    return -1;
}

// For artboards an index out of range clears the selection, and render goes back to the root
// object.
void StyleObjectRenderer::setCurrentStateIndex(int index)
{
    StyleObject *o = resolved();
    if (StyleComponent *component = asStyleComponent(o))
        component->setCurrentState(index);
    else if (StyleArtboards *list = asStyleArtboards(o))
        m_selected = index >= 0 && index < list->childCount() ? list->childAt(index) : nullptr;
}

QPointF StyleObjectRenderer::position() const
{
    StyleObject *o = resolved();
    return o ? StyleShape::frameRectOf(o).topLeft() : QPointF();
}

QSizeF StyleObjectRenderer::size() const
{
    StyleObject *o = resolved();
    return o ? StyleShape::frameRectOf(o).size() : QSizeF();
}

void StyleObjectRenderer::resize(const QSizeF &size)
{
    // Laid out at its first size even when that is the design's, so that it draws alike at every return to it.
    if (StyleShape *shape = asStyleShape(resolved()))
        shape->setFrameRect(QRectF(shape->frameRect().topLeft(), size),
                GeometryFromPreferred | (needsFirstLayout(shape) ? uint(GeometryForce) : 0u));
}

QSizeF StyleObjectRenderer::canonicalSize() const
{
    StyleShape *shape = asStyleShape(resolved());
    return shape ? shape->canonicalSize() : QSizeF();
}

StyleObjectPainter *StyleObjectRenderer::createPainter()
{
    return new StyleObjectPainter(m_tree);
}

} // namespace dc
VORLIN_END_NAMESPACE
