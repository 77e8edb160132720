/*
 * Turns the Qt events of one widget into calls on a tree of GraphicPrimitive objects. Mouse
 * positions are rounded, hit tested and converted to the primitive's local coordinates; keys go to
 * the focused primitive and climb its parents until one accepts them. The private data holds the
 * state the handlers share: the root, hovered, pressed, active and focused primitives, the drag
 * object and the dirty scopes. A handler may delete primitives, so pointers needed after a call
 * are watched and deleteGPNotify clears them. Calls to changed only record dirt; event applies it
 * through layoutUpdated before a paint and after default handling.
 */
#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGestureEvent>

#include <VorlinBase/WindowsHelpers.h>

#include <climits>
#include <utility>
#include <cmath>

#include "graphics/Effects.h"
#include "graphics/EmbedGraphicPrimitive.h"
#include "graphics/GraphicControl_p.h"
#include "graphics/GridDragDropObject.h"

VORLIN_BEGIN_NAMESPACE

MouseEventQt::MouseEventQt(QEvent::Type type, const QPointF &localPos, const QMouseEvent &source)
    : MouseEventQt(type, localPos, source.scenePosition(), source.globalPosition(), source.button(), source.buttons(),
                   source.modifiers(), source.pointingDevice(), source.timestamp())
{
}

// A null device is replaced by the primary pointing device.
MouseEventQt::MouseEventQt(QEvent::Type type, const QPointF &localPos, const QPointF &scenePos,
                           const QPointF &globalPos, Qt::MouseButton button, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers, const QPointingDevice *device, quint64 timestamp)
    : QMouseEvent(type, localPos, scenePos, globalPos, button, buttons, modifiers,
                  device ? device : QPointingDevice::primaryPointingDevice())
{
    // The timestamp is no argument of the QMouseEvent constructor and would stay 0 if it were not
    // set here.
    setTimestamp(timestamp);
    // Qt events start out accepted. Clearing the flag lets the sender see whether a handler took
    // the event, and mousePressEvent creates a drag object only for a press that arrives
    // unaccepted.
    setAccepted(false);
}

WheelEventQt::WheelEventQt(const QPointF &localPos, const QWheelEvent &source)
    : QWheelEvent(localPos, source.globalPosition(), source.pixelDelta(), source.angleDelta(), source.buttons(),
                  source.modifiers(), source.phase(), source.inverted(), source.source(), source.pointingDevice())
{
    setTimestamp(source.timestamp());
    setAccepted(false);
}

GraphicControl::GraphicControl(QWidget *parent) : QWidget(parent), vln_d_ptr(new GraphicControlPrivate)
{
    VORLIN_D(GraphicControl);
    d->vln_q_ptr = this;
    vln_initializeDrawingResources();
    // Tracking reports moves without a held button, and hover makes Qt send the HoverMove events
    // that event turns into doMouseMove calls.
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
    d->effects = new Effects(this);
}

GraphicControl::~GraphicControl()
{
    VORLIN_D(GraphicControl);
    d->releaseCheck.stop();
    delete d->effects;
    // deleteGPNotify tests this pointer, so a primitive that dies from here on skips the removal
    // of its effects.
    d->effects = nullptr;
    if (GridDragDropObject *object = d->dragObject.data()) {
        // The running drag dies with its control: undo what it changed application-wide.
        if (object->state() == 2 && !qobject_cast<GridNativeDragObject *>(object)) {
            // Only a started drag that is not native took the keyboard and mouse in
            // startDragDropObject, so only that kind gives them back.
            releaseKeyboard();
            releaseMouse();
        }
        while (object->hasPushedCursor())
            object->restoreCursor();
        delete object;
    }
    // The tree outlives the control when its owner deletes it later; it must not call back into us.
    d->root = d->hovered = d->pressed = d->active = d->focus = nullptr;
    for (GraphicPrimitive **w : std::as_const(d->watches))
        *w = nullptr;
    delete d;
}

void GraphicControl::setRoot(GraphicPrimitive *root)
{
    VORLIN_D(GraphicControl);
    // Handing back the current root keeps it: deleting it would leave the caller with a dead tree.
    if (root == d->root)
        return;
    // The old tree is let go before it is deleted: widgets embedded in it leave this control on
    // their way out, and the events that sends must not walk a half-destroyed tree.
    GraphicPrimitive *old = d->root;
    d->root = nullptr;
    // Deleting null does nothing, so the first root takes the same path as a replacement.
    delete old;
    d->root = root;
    if (root) {
        root->setRect(QRect(QPoint(0, 0), size()));
        // A widget that already has the focus gets no further focus event for the new tree, so the
        // root is given the focus by hand.
        if (hasFocus())
            setFocusGP(root, Qt::OtherFocusReason);
    }
}

GraphicPrimitive *GraphicControl::rootPrimitive() const { return vln_d_func()->root; }

void GraphicControl::changed()
{
    VORLIN_D(GraphicControl);
    d->layoutDirty = true;
    // A dirty layout with an empty scope list means the whole tree; a filled list limits the next
    // pass to those subtrees.
    d->dirtyScopes.clear();
}

void GraphicControl::changed(GraphicPrimitive *scope)
{
    VORLIN_D(GraphicControl);
    if (d->layoutDirty && d->dirtyScopes.isEmpty())
        return; // the whole tree is dirty already
    if (!scope) {
        changed();
        return;
    }
    if (!d->layoutDirty) {
        d->layoutDirty = true;
        d->dirtyScopes.append(scope);
        return;
    }
    if (d->dirtyScopes.contains(scope))
        return;
    // At 64 recorded scopes one more distinct scope turns the request into a whole-tree pass. This
    // bounds the linear search above and the nested scans in layoutUpdated.
    if (d->dirtyScopes.size() >= 64) {
        changed();
        return;
    }
    d->dirtyScopes.append(scope);
}

bool GraphicControl::isLayoutDirty() const { return vln_d_func()->layoutDirty; }

void GraphicControl::layoutUpdated()
{
    VORLIN_D(GraphicControl);
    if (!d->layoutDirty)
        return;
    // The flag and the list are reset before the walk, so a call to changed made during it is
    // recorded for the next pass instead of being wiped at the end.
    d->layoutDirty = false;
    const QList<GraphicPrimitive *> scopes = std::exchange(d->dirtyScopes, {});
    if (!d->root)
        return;
    if (scopes.isEmpty()) {
        // The same root call as in paintEvent, but without a painter and with the whole widget
        // rect as its region.
        d->root->paint(nullptr, 0, 0, 0, 0, windowOpacity(), QRegion(rect()));
        return;
    }
    for (GraphicPrimitive *scope : scopes) {
        // Skip scopes inside another dirty scope, and scopes that hang outside this control's tree.
        bool covered = false;
        GraphicPrimitive *top = scope;
        // The climb to the topmost ancestor answers both questions at once. If A and its
        // grandchild C are both dirty, the climb from C meets A, so C is covered and only A is
        // processed. A scope whose topmost ancestor is not the root belongs to no tree shown here.
        for (GraphicPrimitive *p = scope->parentGP(); p; p = p->parentGP()) {
            if (scopes.contains(p))
                covered = true;
            top = p;
        }
        if (!covered && top == d->root)
            scope->clipPassSubtree(windowOpacity(), rect());
    }
}

void GraphicControl::updateLayout()
{
    if (GraphicPrimitive *root = vln_d_func()->root)
        root->updateLayout();
}

GraphicPrimitive *GraphicControl::hitTest(const QPoint &pos) const
{
    GraphicPrimitive *root = vln_d_func()->root;
    return root ? root->hitTest(pos, 0, 0, 0, 0, rect()) : nullptr;
}

Effects *GraphicControl::effects() const { return vln_d_func()->effects; }

// Drops the control's references to a dying primitive, so it has to run before the memory goes.
// The embedding list is not touched here; unregisterEmbedding takes care of that.
void GraphicControl::deleteGPNotify(GraphicPrimitive *primitive)
{
    VORLIN_D(GraphicControl);
    if (d->effects)
        d->effects->removeEffects(primitive);
    if (d->focus == primitive)
        d->focus = nullptr;
    if (d->hovered == primitive)
        d->hovered = nullptr;
    if (d->pressed == primitive)
        d->pressed = nullptr;
    if (d->root == primitive)
        d->root = nullptr;
    if (d->active == primitive)
        d->active = nullptr;
    if (!d->dirtyScopes.isEmpty())
        d->dirtyScopes.removeAll(primitive);
    if (GridDragDropObject *object = d->dragObject.data()) {
        if (object->m_source == primitive)
            object->m_source = nullptr;
        if (object->m_target == primitive)
            object->m_target = nullptr;
    }
    // This is what lets a handler test its watched pointer after a callback: if the callback
    // deleted the primitive, the pointer is null by then.
    for (GraphicPrimitive **w : std::as_const(d->watches)) {
        if (*w == primitive)
            *w = nullptr;
    }
}

GraphicPrimitive *GraphicControl::hoveredGP() const { return vln_d_func()->hovered; }
GraphicPrimitive *GraphicControl::pressedGP() const { return vln_d_func()->pressed; }
GraphicPrimitive *GraphicControl::activeGP() const { return vln_d_func()->active; }
GraphicPrimitive *GraphicControl::focusGP() const { return vln_d_func()->focus; }
quint32 GraphicControl::pressTimestamp() const { return vln_d_func()->pressTimestamp; }
QPoint GraphicControl::pressGlobalPos() const { return vln_d_func()->pressPos; }

// Moves the primitive focus and sets active along with it, so passing null clears both. Callers
// that want to return to the old primitive later must restore active themselves, as hideGPFocus
// does.
void GraphicControl::setFocusGP(GraphicPrimitive *primitive, Qt::FocusReason reason)
{
    VORLIN_D(GraphicControl);
    if (primitive == d->focus)
        return;
    GPWatch old(d, d->focus);
    // The new primitive is watched as well, because the focus-out handler of the old one may
    // delete it.
    GPWatch now(d, primitive);
    // Both pointers change before any event goes out, so a handler that asks for focusGP already
    // gets the new primitive.
    d->active = primitive;
    d->focus = primitive;
    if (old) {
        QFocusEvent out(QEvent::FocusOut, reason);
        old->focusOutEvent(&out);
    }
    if (now) {
        QFocusEvent in(QEvent::FocusIn, reason);
        now->focusInEvent(&in);
    }
}

void GraphicControl::setActiveGP(GraphicPrimitive *primitive) { vln_d_func()->active = primitive; }

void GraphicControl::hideGPFocus(Qt::FocusReason reason)
{
    VORLIN_D(GraphicControl);
    GPWatch remembered(d, d->focus);
    setFocusGP(nullptr, reason);
    // setFocusGP(nullptr) has cleared active. Putting the old primitive back lets widgetFocusIn
    // return to it; if its focus-out handler deleted it, null is stored and the root is used
    // instead.
    d->active = remembered.get();
}

void GraphicControl::widgetFocusIn(QFocusEvent *event)
{
    VORLIN_D(GraphicControl);
    GraphicPrimitive *p = d->active ? d->active : d->root;
    if (p)
        setFocusGP(p, event ? event->reason() : Qt::OtherFocusReason);
}

void GraphicControl::widgetFocusOut(QFocusEvent *event) { hideGPFocus(event ? event->reason() : Qt::OtherFocusReason); }

void GraphicControl::setPressedGP(GraphicPrimitive *primitive)
{
    VORLIN_D(GraphicControl);
    if (d->pressed)
        d->pressed->setStateBit(GraphicPrimitive::Pressed, false);
    d->pressed = primitive;
    if (primitive)
        primitive->setStateBit(GraphicPrimitive::Pressed, true);
}

// Subtracts the primitive's top left corner in control coordinates. With that corner at (100, 40),
// the position (130, 45) becomes (30, 5).
QPoint GraphicControl::localPos(const GraphicPrimitive *primitive, const QPoint &pos)
{
    return pos - primitive->translateToSiteRect(primitive->rect()).topLeft();
}

static int roundClamp(double v)
{
    // NaN fails both range comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(v))
        return 0;
    const double r = std::round(v);
    // Casting a double outside the int range is undefined behaviour, hence the clamping: 1e12
    // gives INT_MAX. Within the range, halves round away from zero, so 2.5 gives 3 and -2.5 gives
    // -3.
    if (r <= double(INT_MIN))
        return INT_MIN;
    if (r >= double(INT_MAX))
        return INT_MAX;
    return int(r);
}

QPoint GraphicControl::roundedPos(const QPointF &pos) { return QPoint(roundClamp(pos.x()), roundClamp(pos.y())); }

void GraphicControl::mouseOverUpdate(const QPoint &pos, bool force)
{
    VORLIN_D(GraphicControl);
    GraphicPrimitive *h = hitTest(pos);
    if (h == d->hovered)
        return;
    GPWatch old(d, d->hovered);
    GPWatch now(d, h);
    d->hovered = h;
    // While a primitive is pressed and force is false, hovered still moves but neither hook runs.
    // The second watch is tested separately because the out hook may delete the primitive being
    // entered.
    if (old && (force || !d->pressed))
        old->mouseOutEvent();
    if (now && (force || !d->pressed))
        now->mouseOverEvent(localPos(now.get(), pos));
}

void GraphicControl::startDragDropObject()
{
    VORLIN_D(GraphicControl);
    GridDragDropObject *object = d->dragObject.data();
    if (!object)
        return;
    if (!object->initialize()) {
        // initialize can run code that replaces or removes the drag object, so it is deleted here
        // only if it is still the current one.
        if (d->dragObject == object) {
            d->dragObject = nullptr;
            delete object;
        }
        return;
    }
    if (d->dragObject != object)
        return;
    object->beginEvent();
    // beginEvent may already have ended the drag, so identity is checked again before grabbing.
    // deleteDragDropObject and the destructor release the grabs under the same condition, state 2
    // and not native; the three must stay in step.
    if (d->dragObject == object && !qobject_cast<GridNativeDragObject *>(object)) {
        grabKeyboard();
        grabMouse();
    }
}

void GraphicControl::doMouseMove(const QPoint &pos, QMouseEvent *event)
{
    VORLIN_D(GraphicControl);
    if (!d->root)
        return;
    if (d->dragObject && d->dragObject->state() == 1) {
        const QPoint delta = pos - d->dragStart;
        // State 1 waits until the pointer has travelled far enough, measured as the sum of both
        // axes. With a start distance of 10, a press at (50, 50) and a move to (54, 55) give 9 and
        // keep waiting, while (54, 57) gives 11 and starts the drag. The sum is taken in 64 bits
        // so that it cannot overflow.
        if (qAbs(qint64(delta.x())) + qAbs(qint64(delta.y())) >= QApplication::startDragDistance()) {
            startDragDropObject();
            if (d->dragObject && d->dragObject->state() != 2 && d->dragObject->state() != 0)
                return;
        } else {
            // Until the distance is reached the move is swallowed: hover does not change and no
            // primitive sees it.
            return;
        }
    }
    if (d->dragObject && d->dragObject->state() != 0) {
        // A running drag takes the move for itself. The hover handling below is reached only if
        // that move ended the drag.
        if (d->dragObject->state() == 2) {
            moveDragDropObject(pos, d->dragObject.data());
            if (d->dragObject && d->dragObject->state() != 0)
                return;
        } else {
            return;
        }
    }
    mouseOverUpdate(pos, false);
    // A pressed primitive keeps receiving moves after the pointer has left it; otherwise they go
    // to the hovered one.
    GPWatch target(d, d->pressed ? d->pressed : d->hovered);
    if (target)
        target->mouseMoveEvent(localPos(target.get(), pos), event);
    // The move handler may have deleted the target, so the watch is tested again before it is
    // asked for its cursor.
    if (target && target->hasCursor())
        setCursor(target->cursor());
    else if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

void GraphicControl::geometryChanged()
{
    VORLIN_D(GraphicControl);
    if (d->dragObject && d->dragObject->state() != 0)
        return;
    // Content can move under a pointer that stands still, which brings no mouse event, so the
    // hover is recomputed from the cursor position. It is forced, so the hooks run even while a
    // primitive is pressed.
    mouseOverUpdate(mapFromGlobal(QCursor::pos()), true);
}

// Builds a release at the current cursor position and passes it straight to mouseReleaseEvent, for
// a press whose own release did not arrive. The result tells whether a handler accepted it.
bool GraphicControl::emulateMouseReleaseEvent(Qt::MouseButton button)
{
    const QPoint global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, button,
                        QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(),
                        QPointingDevice::primaryPointingDevice());
    release.setAccepted(false);
    mouseReleaseEvent(&release);
    return release.isAccepted();
}

GridDragDropObject *GraphicControl::getDragDropObject() const { return vln_d_func()->dragObject.data(); }

// Returns 0 also when there is no drag object. In the handlers here, 1 is a drag waiting for the
// start distance and 2 is a running one.
int GraphicControl::dragDropState() const
{
    GridDragDropObject *object = vln_d_func()->dragObject.data();
    return object ? object->state() : 0;
}

void GraphicControl::deleteDragDropObject()
{
    VORLIN_D(GraphicControl);
    GridDragDropObject *object = d->dragObject.data();
    // Copied now because endEvent may call this method again, and that inner call resets
    // externalDrag.
    const bool external = d->externalDrag;
    if (object) {
        // Detached before its end runs: an end that stops the drag itself finds nothing left to end.
        d->dragObject = nullptr;
        if (object->state() == 2) {
            if (!qobject_cast<GridNativeDragObject *>(object)) {
                releaseKeyboard();
                releaseMouse();
            }
            object->endEvent();
        }
        // An object that pushed an override cursor but never started (a platform drag's) must not leave it behind.
        while (object->hasPushedCursor())
            object->restoreCursor();
        // Deletion is deferred because a method of the object may still be running further up the
        // call stack.
        object->deleteLater();
        // During a drag of this control the moves went to the drag object, so hover and cursor are
        // out of date. A move built at the cursor position refreshes them, and as dragObject is
        // already null it goes to the ordinary hover path.
        if (!external && d->root) {
            const QPoint global = QCursor::pos();
            const QPoint local = mapFromGlobal(global);
            QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier,
                             QPointingDevice::primaryPointingDevice());
            doMouseMove(local, &move);
        }
    }
    d->externalDrag = false;
}

void GraphicControl::moveDragDropObject(const QPoint &pos, GridDragDropObject *object)
{
    VORLIN_D(GraphicControl);
    if (!object)
        return;
    QPointer<GridDragDropObject> guard(object);
    GPWatch p(d, hitTest(pos));
    GraphicPrimitive *target = nullptr;
    while (p) {
        // The answer 2 makes this primitive the target, 1 ends the search without a target, and
        // other values pass the question to the parent. If a cell answers 0 and its parent 2, the
        // parent becomes the target.
        const int answer = p->checkDragDropEvent(localPos(p.get(), pos), object);
        if (!guard)
            return;
        if (answer == 2) {
            target = p.get();
            break;
        }
        if (answer == 1)
            break;
        // If the primitive was deleted while answering, its parent can no longer be reached, so
        // the search ends without a target.
        if (!p)
            break;
        p.set(p->parentGP());
    }
    // The target is set before moveEvent, so the object handles the move with its new target; null
    // clears the previous one.
    object->setTarget(target);
    object->moveEvent(pos);
}

GridDragDropObject *GraphicControl::createNativeDragDropObject(const QPoint &pos)
{
    return new GridNativeDragObject(this, hitTest(pos));
}

bool GraphicControl::isPaintLocked() const { return false; }

const QList<EmbedGraphicPrimitive *> &GraphicControl::embeddingPrimitives() const { return vln_d_func()->embedding; }

void GraphicControl::registerEmbedding(EmbedGraphicPrimitive *primitive)
{
    VORLIN_D(GraphicControl);
    if (!primitive || d->embeddingIndex.contains(primitive))
        return;
    // The index map stores each primitive's place in the list, so the size has to be read before
    // the append.
    d->embeddingIndex.insert(primitive, d->embedding.size());
    d->embedding.append(primitive);
}

void GraphicControl::unregisterEmbedding(EmbedGraphicPrimitive *primitive)
{
    VORLIN_D(GraphicControl);
    const auto it = d->embeddingIndex.constFind(primitive);
    if (it == d->embeddingIndex.cend())
        return;
    const qsizetype index = it.value();
    d->embeddingIndex.erase(it);
    // The last member takes the place of the one leaving.
    EmbedGraphicPrimitive *last = d->embedding.takeLast();
    // Removing A from [A, B, C] moves C into slot 0 and gives [C, B], with C's index updated to 0.
    // This avoids shifting the list but does not keep its order. If the one leaving is itself the
    // last, taking it off was enough.
    if (last != primitive) {
        d->embedding[index] = last;
        d->embeddingIndex[last] = index;
    }
}

bool GraphicControl::gestureEvent(QGestureEvent *event)
{
    if (vln_d_func()->dragObject)
        deleteDragDropObject();
    event->setAccepted(false);
    // Calls the base class directly; going through this class's event would lead back here without
    // end.
    return QWidget::event(event);
}

bool GraphicControl::event(QEvent *event)
{
    VORLIN_D(GraphicControl);
    switch (event->type()) {
    case QEvent::Timer: {
        auto *te = static_cast<QTimerEvent *>(event);
        // Other timers of this widget take the default way.
        if (te->timerId() != d->releaseCheck.timerId())
            break;
        if (d->dragObject && d->dragObject->state() != 0) {
            QWidget::event(event);
            return true;
        }
        // The left button is up although a primitive may still count as pressed, so its release
        // went elsewhere. The release built here clears the pressed state and stops this timer.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            emulateMouseReleaseEvent(Qt::NoButton);
            event->accept();
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            // QWidget::event would use Tab and Backtab to move the focus between widgets, so the
            // primitives are given the key first. The early return skips the layout pass at the
            // end, which is why it is run here.
            keyPressEvent(ke);
            layoutUpdated();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride:
        // Only the override is a key event; QEvent::Shortcut goes the default way.
        if (d->focus) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering a shortcut, so the flag is cleared to let the primitive decide.
            event->setAccepted(false);
            d->focus->shortcutOverrideEvent(static_cast<QKeyEvent *>(event));
            if (event->isAccepted())
                return true;
        }
        break;
    case QEvent::WindowBlocked:
        if (d->pressed)
            d->pressed->windowBlockedEvent(event);
        break;
    case QEvent::WindowUnblocked:
        if (d->pressed)
            d->pressed->windowUnBlockedEvent(event);
        break;
    case QEvent::ToolTip: {
        auto *he = static_cast<QHelpEvent *>(event);
        if (GraphicPrimitive *hit = hitTest(he->pos()))
            hit->toolTipEvent(localPos(hit, he->pos()), he);
        event->accept();
        return true;
    }
    case QEvent::HoverMove: {
        auto *he = static_cast<QHoverEvent *>(event);
        const QPoint pos = roundedPos(he->position());
        // Primitives take mouse events: hand them a move built from the hover.
        QMouseEvent move(QEvent::MouseMove, he->position(), he->scenePosition(), he->globalPosition(), Qt::NoButton,
                         QGuiApplication::mouseButtons(), he->modifiers(), he->pointingDevice());
        move.setTimestamp(he->timestamp());
        doMouseMove(pos, &move);
        break;
    }
    case QEvent::Gesture:
    case QEvent::GestureOverride:
        return gestureEvent(static_cast<QGestureEvent *>(event));
    case QEvent::Paint:
        // Embedded widgets draw at their own geometry: they follow moved cells before the picture,
        // for a render or grab of a grid not on screen has no other event that would place them.
        layoutUpdated();
        break;
    default:
        break;
    }
    const bool result = QWidget::event(event);
    // The default handling has called the handlers below, and what they marked through changed is
    // applied here in one pass.
    layoutUpdated();
    return result;
}

void GraphicControl::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(GraphicControl);
    if (!d->root)
        return;
    d->pressTimestamp = quint32(event->timestamp());
    d->pressPos = roundedPos(event->globalPosition());
    // Qt sets this flag on a press from which it also makes a double-click event;
    // mouseDoubleClickEvent does the work for it. The time and position above are recorded even
    // so.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick)
        return;
    if (d->pressed)
        emulateMouseReleaseEvent(Qt::NoButton);
    else
        d->releaseCheck.start(50, Qt::CoarseTimer, this);
    const QPoint pos = roundedPos(event->position());
    GPWatch hit(d, hitTest(pos));
    if (!hit)
        return;
    setPressedGP(hit.get());
    // The drag object is created before the primitive sees the press, so its press handler can
    // already find it through getDragDropObject.
    if (!event->isAccepted() && event->button() == Qt::LeftButton) {
        // A previous object that never started is replaced.
        if (GridDragDropObject *previous = d->dragObject.data()) {
            d->dragObject = nullptr;
            while (previous->hasPushedCursor())
                previous->restoreCursor();
            previous->deleteLater();
        }
        if (!hit)
            return;
        d->dragObject = hit->createDragDropObject(localPos(hit.get(), pos));
        d->externalDrag = false;
    }
    if (!hit)
        return;
    hit->mousePressEvent(localPos(hit.get(), pos), event);
    // The press handler may have removed the drag object. If it is still there, it either starts
    // at once or waits in doMouseMove for the distance from dragStart.
    if (d->dragObject) {
        d->dragStart = pos;
        if (d->dragObject->getImmediateStart())
            startDragDropObject();
    }
}

void GraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    VORLIN_D(GraphicControl);
    if (!d->root)
        return;
    if (d->pressed)
        emulateMouseReleaseEvent(event->button());
    else
        d->releaseCheck.start(50, Qt::CoarseTimer, this);
    const QPoint pos = roundedPos(event->position());
    GPWatch hit(d, hitTest(pos));
    if (!hit)
        return;
    setPressedGP(hit.get());
    // Set before the handler runs, so that it can tell a double click from a plain press;
    // mouseReleaseEvent clears it together with Pressed.
    hit->setStateBit(GraphicPrimitive::DoubleClicked, true);
    hit->mouseDoubleClickEvent(localPos(hit.get(), pos), event);
}

void GraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(GraphicControl);
    d->releaseCheck.stop();
    if (d->pressed) {
        GPWatch pressed(d, d->pressed);
        const QPoint pos = roundedPos(event->position());
        pressed->mouseReleaseEvent(localPos(pressed.get(), pos), event);
        if (pressed) {
            pressed->setStateBit(GraphicPrimitive::Pressed, false);
            pressed->setStateBit(GraphicPrimitive::DoubleClicked, false);
        }
        // A release handler may have pressed another primitive, and that one must stay pressed.
        if (d->pressed == pressed.get() || !d->pressed)
            d->pressed = nullptr;
    }
    if (GridDragDropObject *object = d->dragObject.data()) {
        if (object->isAccepted())
            object->acceptEvent();
        // Runs for an object that was not accepted or did not start as well, so a plain click
        // leaves no drag behind.
        deleteDragDropObject();
    }
}

void GraphicControl::wheelEvent(QWheelEvent *event)
{
    VORLIN_D(GraphicControl);
    const QPoint pos = roundedPos(event->position());
    GPWatch target(d, hitTest(pos));
    // With nothing under the pointer, the focused primitive gets the wheel.
    if (!target)
        target.set(d->focus);
    event->setAccepted(false);
    if (!target)
        return;
    target->wheelEvent(localPos(target.get(), pos), event);
    while (target && !event->isAccepted()) {
        // An unaccepted wheel climbs to the parent, with the position converted again for each
        // level. The loop stops at an acceptance, past the topmost parent, or when a handler
        // deleted the current primitive.
        target.set(target->parentGP());
        if (target)
            target->wheelEvent(localPos(target.get(), pos), event);
    }
}

void GraphicControl::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(GraphicControl);
    GPWatch p(d, d->focus);
    if (p) {
        // Key events arrive accepted, so without this the first primitive would seem to take every
        // key. One that stays unaccepted through all parents goes on to QWidget, which leaves it
        // to the parent widget.
        event->setAccepted(false);
        while (p) {
            p->keyPressEvent(event);
            if (event->isAccepted())
                return;
            if (p)
                p.set(p->parentGP());
        }
    }
    QWidget::keyPressEvent(event);
}

void GraphicControl::keyReleaseEvent(QKeyEvent *event)
{
    VORLIN_D(GraphicControl);
    GPWatch p(d, d->focus);
    if (p) {
        event->setAccepted(false);
        while (p) {
            p->keyReleaseEvent(event);
            if (event->isAccepted())
                return;
            if (p)
                p.set(p->parentGP());
        }
    }
    QWidget::keyReleaseEvent(event);
}

void GraphicControl::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GraphicControl);
    QWidget::focusInEvent(event);
    // focusOutEvent leaves the primitive focus alone when a popup opens, so there is nothing to
    // restore when the popup closes.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    GraphicPrimitive *p = d->active ? d->active : d->root;
    if (p)
        setFocusGP(p, event->reason());
    update();
}

void GraphicControl::focusOutEvent(QFocusEvent *event)
{
    VORLIN_D(GraphicControl);
    QWidget::focusOutEvent(event);
    QWidget *now = QApplication::focusWidget();
    // When the focus goes to a child widget, such as an embedded editor, or to a popup, the
    // focused primitive stays as it is.
    if ((now && now != this && isAncestorOf(now)) || event->reason() == Qt::PopupFocusReason)
        return;
    GPWatch remembered(d, d->focus);
    setFocusGP(nullptr, event->reason());
    d->active = remembered.get();
    update();
}

void GraphicControl::enterEvent(QEnterEvent *event)
{
    VORLIN_D(GraphicControl);
    QWidget::enterEvent(event);
    if (d->root && !(d->dragObject && d->dragObject->state() != 0))
        mouseOverUpdate(mapFromGlobal(QCursor::pos()), false);
}

void GraphicControl::leaveEvent(QEvent *event)
{
    VORLIN_D(GraphicControl);
    QWidget::leaveEvent(event);
    if (!d->root || (d->dragObject && d->dragObject->state() != 0))
        return;
    GPWatch old(d, d->hovered);
    // Cleared before the hook runs, so hoveredGP already returns null inside it. Unlike an
    // unforced mouseOverUpdate, this reports the exit even while a primitive is pressed.
    d->hovered = nullptr;
    if (old)
        old->mouseOutEvent();
}

void GraphicControl::paintEvent(QPaintEvent *event)
{
    VORLIN_D(GraphicControl);
    if (!d->root)
        return;
    const bool locked = isPaintLocked();
    const GraphicPaintPass pass;
    QPainter painter(this);
    painter.setClipRegion(event->region(), Qt::ReplaceClip);
    painter.setFont(font());
    void *outerText = vln_openScreenText(&painter);
    d->root->paint(&painter, 0, 0, 0, 0, windowOpacity(), event->region());
    vln_endScreenText(outerText);
    if (d->dragObject && d->dragObject->state() == 2 && !locked) {
        // A leaf that owed its clip may have left one of its own set.
        painter.setClipRegion(event->region(), Qt::ReplaceClip);
        // Painted after the tree so that the drag picture lies on top of it.
        d->dragObject->paintEvent(painter);
    }
}

void GraphicControl::resizeEvent(QResizeEvent *)
{
    if (GraphicPrimitive *root = vln_d_func()->root)
        root->setRect(QRect(QPoint(0, 0), size()));
}

void GraphicControl::contextMenuEvent(QContextMenuEvent *event)
{
    if (GraphicPrimitive *hit = hitTest(event->pos()))
        hit->showContextMenuEvent(localPos(hit, event->pos()), event);
}

void GraphicControl::dragEnterEvent(QDragEnterEvent *event)
{
    VORLIN_D(GraphicControl);
    const QPoint pos = roundedPos(event->position());
    bool created = false;
    // A drag that began in this control already has its object. Only one created here counts as
    // external, and only that one is deleted by the drag handlers below.
    if (!d->dragObject) {
        if (GridDragDropObject *object = createNativeDragDropObject(pos)) {
            d->dragObject = object;
            d->externalDrag = true;
            created = true;
        }
    }
    if (auto *native = qobject_cast<GridNativeDragObject *>(d->dragObject.data())) {
        native->setMimeData(event->mimeData());
        native->setDefaultDropAction(event->proposedAction());
        native->setSourceObject(event->source());
        native->setTarget(hitTest(pos));
        // Starts only after the data, action, source and target are set, so beginEvent can read
        // them.
        if (created)
            native->beginEvent();
    }
    if (d->dragObject && d->dragObject->isAccepted()) {
        event->setDropAction(event->proposedAction());
        event->accept();
    } else if (d->externalDrag && !event->isAccepted()) {
        // Qt sends no move or leave events after a refused enter, so the object made for this drag
        // has to go now.
        deleteDragDropObject();
    }
}

void GraphicControl::dragMoveEvent(QDragMoveEvent *event)
{
    VORLIN_D(GraphicControl);
    const QPoint pos = roundedPos(event->position());
    if (auto *native = qobject_cast<GridNativeDragObject *>(d->dragObject.data())) {
        native->setMimeData(event->mimeData());
        native->setDefaultDropAction(event->proposedAction());
        native->setSourceObject(event->source());
    }
    if (!d->dragObject) {
        event->ignore();
        return;
    }
    moveDragDropObject(pos, d->dragObject.data());
    if (d->dragObject && d->dragObject->isAccepted()) {
        event->setDropAction(event->proposedAction());
        event->accept();
    } else {
        event->ignore();
    }
}

void GraphicControl::dragLeaveEvent(QDragLeaveEvent *event)
{
    VORLIN_D(GraphicControl);
    if (auto *native = qobject_cast<GridNativeDragObject *>(d->dragObject.data())) {
        // The data belongs to the drag source and may not outlive the leave, so the object must
        // not keep pointers to it.
        native->setMimeData(nullptr);
        native->setSourceObject(nullptr);
        native->setDefaultDropAction(Qt::IgnoreAction);
    }
    if (GridDragDropObject *object = d->dragObject.data()) {
        object->setTarget(nullptr);
        // (-1, -1) lies outside the widget. A drag begun by this control keeps its object and can
        // come back in.
        object->moveEvent(QPoint(-1, -1));
        if (d->externalDrag)
            deleteDragDropObject();
    }
    event->accept();
}

void GraphicControl::dropEvent(QDropEvent *event)
{
    VORLIN_D(GraphicControl);
    auto *native = qobject_cast<GridNativeDragObject *>(d->dragObject.data());
    if (native) {
        native->setMimeData(event->mimeData());
        native->setDefaultDropAction(event->proposedAction());
        native->setSourceObject(event->source());
    }
    GridDragDropObject *object = d->dragObject.data();
    if (!object)
        return;
    if (object->isAccepted()) {
        object->acceptEvent();
        // acceptEvent may have removed the drag object, so it is looked up again before its action
        // is read. Without a native object the reported action is IgnoreAction.
        native = qobject_cast<GridNativeDragObject *>(d->dragObject.data());
        event->setDropAction(native ? native->defaultDropAction() : Qt::IgnoreAction);
        event->accept();
    } else {
        event->ignore();
    }
    if (d->externalDrag)
        deleteDragDropObject();
}

void GraphicControl::hideEvent(QHideEvent *event)
{
    VORLIN_D(GraphicControl);
    QWidget::hideEvent(event);
    setFocusGP(d->active, Qt::ActiveWindowFocusReason);
}

void GraphicControl::inputMethodEvent(QInputMethodEvent *event)
{
    VORLIN_D(GraphicControl);
    if (d->focus)
        d->focus->inputMethodEvent(event);
    else
        QWidget::inputMethodEvent(event);
}

QVariant GraphicControl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const GraphicPrimitive *focus = vln_d_func()->focus;
    return focus ? focus->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

VORLIN_END_NAMESPACE
