#ifndef VORLIN_STYLEOBJECTTREEEX_P_H
#define VORLIN_STYLEOBJECTTREEEX_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE

class DCStyleResource;

// A component copy that belongs to one widget (or other style object).
class DC_EXPORT StyleComponentRoot : public dc::StyleComponent
{
public:
    explicit StyleComponentRoot(dc::StyleObjectTree *tree) : dc::StyleComponent(tree) { }
    // Guarded: the object may go away while its copy still animates.
    QPointer<QObject> widget;
    QPointF paintOffset;
};

// The tree of a design-driven style: top-level component copies become
// StyleComponentRoot objects bound to a widget.
class DC_EXPORT StyleObjectTreeEx : public dc::StyleObjectTree
{
public:
    explicit StyleObjectTreeEx(DCStyleResource *resource) : m_resource(resource) { }
    DCStyleResource *resource() const { return m_resource; }

    dc::StyleObject *createObject(const QUuid &uuid, const QUuid &classId, int type,
                                  const dc::StyleObjectPosition &position = dc::StyleObjectPosition()) override;
    // Repaints the widget of the instance that holds the shape; false ends the animation.
    bool requestRepaint(dc::StyleShape *shape) override;

private:
    DCStyleResource *m_resource;
};

VORLIN_END_NAMESPACE

#endif
