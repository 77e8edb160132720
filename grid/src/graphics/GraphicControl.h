/*
 * Puts one QWidget between Qt and a tree of primitives that it paints and feeds with input.
 * Primitives reach back through their control: a new rectangle or mask calls changed() with the
 * parent as scope, update() and repaint() turn their rectangle into widget coordinates, and focus
 * requests go to setFocusGP(). Which primitive is hovered, pressed, active or focused is shared
 * state in the private class, so a primitive being destroyed reports to deleteGPNotify().
 */
#ifndef VORLIN_GRAPHICCONTROL_H
#define VORLIN_GRAPHICCONTROL_H

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include <VorlinGrid/GraphicPrimitive.h>

class QGestureEvent;

VORLIN_BEGIN_NAMESPACE

class Effects;
class EmbedGraphicPrimitive;
class GridDragDropObject;
class GraphicControlPrivate;

// Translated copies of mouse and wheel events that the framework forwards; they start not accepted.
class VORLIN_GRID_EXPORT MouseEventQt : public QMouseEvent
{
public:
    MouseEventQt(QEvent::Type type, const QPointF &localPos, const QMouseEvent &source);
    MouseEventQt(QEvent::Type type, const QPointF &localPos, const QPointF &scenePos, const QPointF &globalPos,
                 Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                 const QPointingDevice *device, quint64 timestamp);
};

class VORLIN_GRID_EXPORT WheelEventQt : public QWheelEvent
{
public:
    WheelEventQt(const QPointF &localPos, const QWheelEvent &source);
};

// The one widget behind a grid area: paints, clips, hit-tests and routes input to a primitive tree.
class VORLIN_GRID_EXPORT GraphicControl : public QWidget
{
    Q_OBJECT
public:
    explicit GraphicControl(QWidget *parent = nullptr);
    ~GraphicControl() override;

    void setRoot(GraphicPrimitive *root);
    GraphicPrimitive *rootPrimitive() const;
    void changed();
    // Marks only the subtree under scope dirty: the clip pass then visits that subtree alone.
    void changed(GraphicPrimitive *scope);
    bool isLayoutDirty() const;
    void layoutUpdated();
    void updateLayout();
    // In the tree's own test a hidden or transparent primitive rules out its whole subtree, and
    // the later of two overlapping siblings wins: with children 0 and 1 under the point, 1 is
    // tried first.
    GraphicPrimitive *hitTest(const QPoint &pos) const;
    Effects *effects() const;
    // Called at the end of the primitive's destructor, after it has left its parent and deleted
    // its children, so a subtree reports bottom up. Derived parts are already gone: a virtual call
    // on the argument runs GraphicPrimitive's own version.
    void deleteGPNotify(GraphicPrimitive *primitive);

    // checkClickEvent() climbs from this primitive through its parents: with a label hovered
    // inside a button, the button still takes the click, but a sibling of the label does not.
    GraphicPrimitive *hoveredGP() const;
    GraphicPrimitive *pressedGP() const;
    // hasFocus(), clearFocus() and hiding a primitive compare against this one, not against
    // focusGP().
    GraphicPrimitive *activeGP() const;
    GraphicPrimitive *focusGP() const;
    // Null is a valid argument: an active primitive that is hidden or gives up focus passes it,
    // then focuses the widget itself.
    void setFocusGP(GraphicPrimitive *primitive, Qt::FocusReason reason);
    void setActiveGP(GraphicPrimitive *primitive);
    void hideGPFocus(Qt::FocusReason reason);
    void widgetFocusIn(QFocusEvent *event);
    void widgetFocusOut(QFocusEvent *event);
    void setPressedGP(GraphicPrimitive *primitive);

    void mouseOverUpdate(const QPoint &pos, bool force);
    void doMouseMove(const QPoint &pos, QMouseEvent *event);
    void geometryChanged();
    bool emulateMouseReleaseEvent(Qt::MouseButton button);

    quint32 pressTimestamp() const;
    QPoint pressGlobalPos() const;

    // The object is held in a QPointer, which turns null once the object is deleted, so callers
    // must expect null.
    GridDragDropObject *getDragDropObject() const;
    // While this is 2, checkClickEvent() refuses every click.
    int dragDropState() const;
    void deleteDragDropObject();
    virtual void moveDragDropObject(const QPoint &pos, GridDragDropObject *object);
    virtual GridDragDropObject *createNativeDragDropObject(const QPoint &pos);
    virtual bool isPaintLocked() const;

    // Widget-embedding primitives of this control.
    const QList<EmbedGraphicPrimitive *> &embeddingPrimitives() const;
    void registerEmbedding(EmbedGraphicPrimitive *primitive);
    void unregisterEmbedding(EmbedGraphicPrimitive *primitive);

    // Mouse moves seen by a primitive's scroll bar, offered to the control's own handler.
    void scrollBarMouseMove(QMouseEvent *event) { mouseMoveEvent(event); }

    // Position of a widget point in a primitive's event coordinates.
    static QPoint localPos(const GraphicPrimitive *primitive, const QPoint &pos);
    // Rounded half away from zero and clamped to the int range.
    static QPoint roundedPos(const QPointF &pos);

protected:
    // Not an override: QWidget has no such handler, so gestures arrive through event().
    virtual bool gestureEvent(QGestureEvent *event);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A primitive's default handler passes the request to its parent, and at the root it ends
    // without effect.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    friend class EmbedGraphicPrimitive;
    friend class EmbededWidgetHolder;
    void startDragDropObject();
    // The primitives in here are plain pointers that do not clear themselves; code that holds one
    // across a hook call needs a GPWatch.
    GraphicControlPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GraphicControl)
    Q_DISABLE_COPY(GraphicControl)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRAPHICCONTROL_H
