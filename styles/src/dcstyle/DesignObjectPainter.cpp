/*
 * Draws a tree of style objects with QPainter, starting from the object given to paint. That
 * method refreshes the paint data and then either steps into a component's current state or hands
 * over to drawObject. Containers draw themselves first and then their children through
 * drawChildren, which calls paint again, so the recursion follows the object tree. The region
 * travels along and is converted into the coordinates of each level.
 */
#include "DesignObjectPainter_p.h"

#ifdef VORLIN_DC_OBJECT_PAINTER_STANDIN

#include <QtGui/QPainter>

#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectTree_p.h"
#include "../design/StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

StyleObjectPainter::StyleObjectPainter(StyleObjectTree *t) : tree(t) { }

StyleObjectPainter::~StyleObjectPainter() = default;

void StyleObjectPainter::paint(QPainter *painter, StyleObject *object, const QRegion &region)
{
    if (!object)
        return;
    // drawObject reads its data through statePaintInfo, so geometry, brushes, pens and paths are
    // brought up to date first.
    StyleShape::updatePaintInfo(object, PaintGeometry | PaintBrushAndPen | PaintPaths);
    // Type 7 is a component: only its current state is painted, and without one nothing is drawn.
    if (object->type() == 7) {
        auto *component = static_cast<StyleComponent *>(object);
        if (StyleComponentState *state = component->currentState())
            paint(painter, state, region);
        return;
    }
    drawObject(painter, object, region);
}

void StyleObjectPainter::drawObject(QPainter *painter, StyleObject *object, const QRegion &region)
{
    const int type = object->type();
    StyleObjectPaintInfo *info = StyleShape::statePaintInfo(object);
    // Containers: these types also draw children. Type 18 skips its own painting but still draws
    // what it holds.
    if (type == 6 || type == 15 || type == 17 || type == 18 || type == 8) {
        painter->save();
        applyOpacityAndComposition(painter, asAppearance(object));
        if (info && type != 18)
            info->paint(painter, region);
        // The clip is set before the padding shift because the frame rectangle is in the object's
        // own coordinates.
        const IStyleFrame *frame = asFrame(object);
        if (frame && frame->clipping())
            painter->setClipRect(StyleShape::frameRectOf(object), Qt::IntersectClip);
        QRegion inner = region;
        if (frame) {
            const QMarginsF p = frame->paddings();
            if (!qFuzzyIsNull(p.left()) || !qFuzzyIsNull(p.top())) {
                painter->translate(p.left(), p.top());
                // The region moves against the painter: with a left padding of 10, a region
                // starting at x = 10 starts at 0 for the children.
                inner.translate(-int(p.left()), -int(p.top()));
            }
        }
        drawChildren(painter, object, inner);
        painter->restore();
        return;
    }
    if ((type >= 9 && type <= 14) || type == 16) {
        painter->save();
        applyOpacityAndComposition(painter, asAppearance(object));
        if (info)
            info->paint(painter, region);
        painter->restore();
    }
}

void StyleObjectPainter::applyOpacityAndComposition(QPainter *painter, const IStyleShapeAppearance *appearance)
{
    if (!appearance)
        return;
    // Opacity multiplies down the tree, so 0.5 inside 0.5 draws at 0.25. The callers' save and
    // restore keep it from reaching siblings.
    painter->setOpacity(painter->opacity() * appearance->opacity());
    static const QPainter::CompositionMode modes[] = {
            QPainter::CompositionMode_Plus,
            QPainter::CompositionMode_Multiply,
            QPainter::CompositionMode_Screen,
            QPainter::CompositionMode_Overlay,
            QPainter::CompositionMode_Darken,
            QPainter::CompositionMode_Lighten,
            QPainter::CompositionMode_ColorDodge,
            QPainter::CompositionMode_ColorBurn,
            QPainter::CompositionMode_HardLight,
            QPainter::CompositionMode_SoftLight,
            QPainter::CompositionMode_Difference,
            QPainter::CompositionMode_Exclusion,
    };
    // 0 keeps the inherited mode. 2 to 13 index the table shifted by two, so 3 takes modes[1],
    // Multiply; 1 and values outside 0 to 17 become SourceOver.
    const int c = appearance->composition();
    if (c == 0)
        return;
    if (c >= 2 && c <= 13)
        painter->setCompositionMode(modes[c - 2]);
    else if (c >= 14 && c <= 17)
        painter->setCompositionMode(QPainter::CompositionMode_Plus);
    else
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void StyleObjectPainter::drawChildren(QPainter *painter, StyleObject *container, const QRegion &region)
{
    const IStyleObjectContainer *children = asObjectContainer(container);
    if (!children)
        return;
    // The first child ends up on top.
    for (int i = children->childCount() - 1; i >= 0; --i) {
        StyleObject *child = children->childAt(i);
        if (!child || child->type() == 2)
            continue;
        StyleShape *shape = asStyleShape(child);
        if (!shape || !shape->isVisible())
            continue;
        const QTransform t = shape->localTransform(true);
        painter->save();
        // Passing true combines the child's transform with the current one instead of replacing
        // it.
        painter->setTransform(t, true);
        bool invertible = false;
        const QTransform inverse = t.inverted(&invertible);
        // The region is mapped back into child coordinates. A transform without an inverse, such
        // as a zero scale, passes it on unchanged.
        paint(painter, child, invertible ? inverse.map(region) : region);
        painter->restore();
    }
}

} // namespace dc
VORLIN_END_NAMESPACE

#endif
