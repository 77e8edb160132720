#ifndef VORLIN_GRAPHICCONTROL_P_H
#define VORLIN_GRAPHICCONTROL_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QPointer>

#include "graphics/GraphicControl.h"
#include "graphics/GridDragDropObject.h"

VORLIN_BEGIN_NAMESPACE

class GraphicControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GraphicControl)
    GraphicControl *vln_q_ptr = nullptr;

    GraphicPrimitive *hovered = nullptr;
    GraphicPrimitive *pressed = nullptr;
    GraphicPrimitive *active = nullptr;
    GraphicPrimitive *focus = nullptr;
    GraphicPrimitive *root = nullptr;
    QPointer<GridDragDropObject> dragObject;
    bool externalDrag = false;
    QPoint dragStart;
    Effects *effects = nullptr;
    QBasicTimer releaseCheck;
    quint32 pressTimestamp = 0;
    QPoint pressPos;
    bool layoutDirty = true;
    // Subtrees whose layout changed; the whole tree when there are too many to be worth it.
    QList<GraphicPrimitive *> dirtyScopes;
    // A set kept as a list for the accessor; the index of each member makes joining and leaving
    // constant time, since every cell primitive of a pool joins it.
    QList<EmbedGraphicPrimitive *> embedding;
    QHash<EmbedGraphicPrimitive *, qsizetype> embeddingIndex;
    // Pointers held across a hook call; a primitive deleted by its own hook clears them.
    QList<GraphicPrimitive **> watches;
};

// Keeps a primitive pointer valid across hook calls that may delete it.
class GPWatch
{
public:
    GPWatch(GraphicControlPrivate *d, GraphicPrimitive *p) : m_d(d), m_p(p) { m_d->watches.append(&m_p); }
    ~GPWatch() { m_d->watches.removeOne(&m_p); }
    GraphicPrimitive *get() const { return m_p; }
    GraphicPrimitive *operator->() const { return m_p; }
    explicit operator bool() const { return m_p; }
    void set(GraphicPrimitive *p) { m_p = p; }

private:
    GraphicControlPrivate *m_d;
    GraphicPrimitive *m_p;
    Q_DISABLE_COPY(GPWatch)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRAPHICCONTROL_P_H
