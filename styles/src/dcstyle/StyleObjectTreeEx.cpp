/*
 * Ties component copies to the widgets they are drawn on. createObject makes parentless components
 * StyleComponentRoot objects, and requestRepaint climbs from a shape to that root to find what to
 * repaint.
 */
#include "StyleObjectTreeEx_p.h"
#include "DCStyleResource_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

dc::StyleObject *StyleObjectTreeEx::createObject(
        const QUuid &uuid, const QUuid &classId, int type, const dc::StyleObjectPosition &position)
{
    if (type != 7 || position.parent)
        return dc::StyleObjectTree::createObject(uuid, classId, type, position);
    auto *object = new StyleComponentRoot(this);
    object->constructed();
    return object;
}

bool StyleObjectTreeEx::requestRepaint(dc::StyleShape *shape)
{
    if (!shape)
        return false;
    // The loop runs to the top without stopping, so with nested components the outermost wins.
    dc::StyleObject *outermost = nullptr;
    for (dc::StyleObject *o = shape; o; o = o->parent()) {
        if (o->type() == 7)
            outermost = o;
    }
    // The cast relies on createObject, which builds parentless type 7 objects as
    // StyleComponentRoot.
    auto *root = outermost && !outermost->parent() ? static_cast<StyleComponentRoot *>(outermost) : nullptr;
    if (!root || !root->widget)
        return dc::StyleObjectTree::requestRepaint(shape);
    QObject *target = root->widget;
    if (target->isWidgetType()) {
        const QRectF rect = shape->transformTo(root).mapRect(shape->paintRect());
        emit m_resource->repaintWidget(static_cast<QWidget *>(target), root->paintOffset, rect);
        return true;
    }
    QEvent event(QEvent::StyleAnimationUpdate);
    // The event starts out ignored, so true is returned only if the receiver accepts it.
    event.setAccepted(false);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

VORLIN_END_NAMESPACE
