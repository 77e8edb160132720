/*
 * Carries what a control and a drag share while the drag runs: the source and target primitives, a
 * state number and a pair of cursors. Begin, move, accept and end are virtual steps, and
 * isAccepted picks which of the two cursors updateCursor shows. A subclass that overrides
 * beginEvent or endEvent has to keep the cursor pushes and pops paired. The platform variant adds
 * the data, actions and source object of the drag, held through guarded pointers where they are
 * objects.
 */
#ifndef VORLIN_GRIDDRAGDROPOBJECT_H
#define VORLIN_GRIDDRAGDROPOBJECT_H

#include <QtCore/QObject>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QCursor>

#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinGrid/GraphicControl.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;

// One drag in or over a control: in-grid (header moves, sizing, rubber band) or a platform drag.
class VORLIN_GRID_EXPORT GridDragDropObject : public QObject
{
    Q_OBJECT
public:
    explicit GridDragDropObject(GraphicPrimitive *source);
    ~GridDragDropObject() override;

    int state() const { return m_state; }
    GraphicPrimitive *source() const { return m_source; }
    GraphicPrimitive *target() const { return m_target; }
    void setTarget(GraphicPrimitive *target) { m_target = target; }
    bool getImmediateStart() const { return m_immediateStart; }
    void setImmediateStart(bool on) { m_immediateStart = on; }
    QCursor cursor() const { return m_cursor; }
    // Only stored: the cursor on screen follows at the next updateCursor.
    void setCursor(const QCursor &cursor) { m_cursor = cursor; }
    void setDefaultCursor();
    QCursor acceptedCursor() const { return m_acceptedCursor; }
    void setAcceptedCursor(const QCursor &cursor) { m_acceptedCursor = cursor; }
    void setDefaultAcceptedCursor();
    void updateCursor(bool replace);

    // Moves the state from its initial 1 to 2 and, in the base, always reports success.
    virtual bool initialize();
    virtual void beginEvent();
    virtual void moveEvent(const QPoint &pos);
    virtual void acceptEvent();
    virtual void endEvent();
    virtual void paintEvent(QPainter &painter);
    virtual bool isAccepted() const;

    // Whether this object pushed an application override cursor that is still on the stack.
    bool hasPushedCursor() const { return m_cursorPushed > 0; }
    void restoreCursor();

protected:
    void setState(int state) { m_state = state; }

private:
    friend class GraphicControl;
    int m_state = 1;
    GraphicPrimitive *m_source;
    GraphicPrimitive *m_target = nullptr;
    bool m_immediateStart = false;
    QCursor m_cursor = QCursor(Qt::ForbiddenCursor);
    QCursor m_acceptedCursor = QCursor(Qt::ArrowCursor);
    // Pushes less pops of the override cursor; restoreCursor stops at 0.
    int m_cursorPushed = 0;
};

// A platform drag (from this or another application) while it is over a control.
class VORLIN_GRID_EXPORT GridNativeDragObject : public GridDragDropObject
{
    Q_OBJECT
public:
    GridNativeDragObject(GraphicControl *control, GraphicPrimitive *source);

    GraphicControl *control() const { return m_control; }
    const QMimeData *mimeData() const { return m_mimeData; }
    void setMimeData(const QMimeData *data) { m_mimeData = data; }
    Qt::DropAction defaultDropAction() const { return m_defaultDropAction; }
    void setDefaultDropAction(Qt::DropAction action) { m_defaultDropAction = action; }
    Qt::DropActions supportedDropActions() const { return m_supportedDropActions; }
    void setSupportedDropActions(Qt::DropActions actions) { m_supportedDropActions = actions; }
    QObject *sourceObject() const { return m_sourceObject; }
    void setSourceObject(QObject *object) { m_sourceObject = object; }
    // Asks the control to delete its drag object, or does nothing once the control is gone. No
    // member is touched after that call, so this object need not outlive it.
    void stopDragDrop();

private:
    QPointer<GraphicControl> m_control;
    // Not owned: it turns null when the data is destroyed, so mimeData() has to be checked before
    // use.
    QPointer<const QMimeData> m_mimeData;
    Qt::DropAction m_defaultDropAction = Qt::CopyAction;
    Qt::DropActions m_supportedDropActions = Qt::CopyAction | Qt::MoveAction;
    QPointer<QObject> m_sourceObject;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDDRAGDROPOBJECT_H
