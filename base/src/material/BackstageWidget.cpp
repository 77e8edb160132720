/*
 * Lets a view show and drive an ordinary widget that is not its child. Hosts whose views lie in
 * the same top-level window share one hidden helper window, found through a registry keyed by that
 * top-level window, and the widgets become children of it. Painting runs syncToView() first, which
 * attaches the host and applies the geometry, and then renders the widget into the view's painter.
 * Repaints come back through the helper's graphics scene to the host's changed signal. Input
 * events are translated to the coordinates of the widget under the pointer, or go to the one with
 * focus.
 */
#include "material/BackstageWidget_p.h"

#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/private/qapplication_p.h>

#include <VorlinBase/DPIHelper.h>

// Forwarded input must look as if it came from the window system, so that Qt
// gives focus on press and treats it like real input.
QT_BEGIN_NAMESPACE
class QSpontaneKeyEvent
{
public:
    // QEvent keeps this setter private and names a class QSpontaneKeyEvent as a friend, so both
    // the class name and the Qt namespace around it must stay as they are.
    static inline void setSpontaneous(QEvent *ev) { ev->setSpontaneous(); }
};
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

static bool sendSpontaneous(QObject *receiver, QEvent *event)
{
    // Calls notify() directly because QCoreApplication::sendEvent() would clear the spontaneous
    // flag again.
    QSpontaneKeyEvent::setSpontaneous(event);
    return QCoreApplication::instance()->notify(receiver, event);
}

// Maps a top-level window to its one shared window. The first shared window creates the registry
// and the release of the last one deletes it, so it is null while there are none.
typedef QHash<QWidget *, BackstageSharedWindow *> SharedWindowRegistry;
static SharedWindowRegistry *s_registry = nullptr;

// --- scene -------------------------------------------------------------------------------------------------------

QGraphicsSceneEx::QGraphicsSceneEx(BackstageSharedWindow *window) : QGraphicsScene(nullptr), m_window(window) { }

// --- shared window -----------------------------------------------------------------------------------------------

BackstageSharedWindow::BackstageSharedWindow(QWidget *keyWindow)
    : QWidget(nullptr), m_scene(this), m_keyWindow(keyWindow)
{
    // Popups of hosted widgets become real windows instead of scene items.
    setWindowFlags(windowFlags() | Qt::BypassGraphicsProxyWidget);
    // Only a starting size; syncToView() enlarges the window when a host needs more.
    setGeometry(0, 0, 400, 200);
    m_scene.setSceneRect(0, 0, 400, 200);
    // The window sits in its own scene through this proxy. That makes the scene report repaints of
    // the hosted widgets, and attach() derives the child proxies from it.
    m_ownProxy = m_scene.addWidget(this);
    activateScene();
    if (!s_registry)
        s_registry = new SharedWindowRegistry;
    s_registry->insert(keyWindow, this);
    keyWindow->installEventFilter(this);
    // The key window may go away without a Destroy event reaching us first.
    connect(keyWindow, &QObject::destroyed, this, [this]() {
        // Walks a copy, because each detach() takes its host out of m_hosts. The last one already
        // releases and schedules deletion, so the release() below matters when there were no
        // hosts.
        const QList<BackstageWidget *> hosts = m_hosts;
        for (BackstageWidget *host : hosts)
            host->detach();
        release();
    });
    connect(&m_scene, &QGraphicsScene::changed, this, &BackstageSharedWindow::sceneChanged);
    // The key window may have been shown and activated before this object existed, so its present
    // state is taken over here; later shows and hides arrive through the event filter.
    setVisible(keyWindow->testAttribute(Qt::WA_WState_Visible));
    if (keyWindow->isActiveWindow())
        activateScene();
    else
        deactivateScene();
}

BackstageSharedWindow::~BackstageSharedWindow()
{
    // Hosts may outlive the window, so their pointers are cleared; otherwise their next detach()
    // would call into a deleted object.
    release();
    for (BackstageWidget *host : std::as_const(m_hosts))
        host->m_sharedWindow = nullptr;
    m_hosts.clear();
}

BackstageSharedWindow *BackstageSharedWindow::find(QWidget *keyWindow)
{
    return s_registry ? s_registry->value(keyWindow) : nullptr;
}

int BackstageSharedWindow::count()
{
    return s_registry ? int(s_registry->size()) : 0;
}

// Takes the window out of the scene and the registry. It is reached from detach(), from the key
// window's destroyed signal and from the destructor, so the flag lets only the first call act.
void BackstageSharedWindow::release()
{
    if (m_released)
        return;
    m_released = true;
    if (m_ownProxy) {
        QGraphicsProxyWidget *proxy = m_ownProxy;
        m_ownProxy = nullptr;
        // A proxy deletes the widget it embeds, which here is this very window, so the widget is
        // taken out before the proxy is deleted.
        proxy->setWidget(nullptr);
        delete proxy;
    }
    if (s_registry) {
        s_registry->remove(m_keyWindow);
        if (s_registry->isEmpty()) {
            delete s_registry;
            s_registry = nullptr;
        }
    }
    if (m_keyWindow)
        m_keyWindow->removeEventFilter(this);
}

void BackstageSharedWindow::activateScene()
{
    // The check keeps activations and deactivations of the scene paired when several callers ask
    // for the same state.
    if (!m_scene.isActive()) {
        QEvent e(QEvent::WindowActivate);
        sendSpontaneous(&m_scene, &e);
    }
}

void BackstageSharedWindow::deactivateScene()
{
    if (m_scene.isActive()) {
        QEvent e(QEvent::WindowDeactivate);
        sendSpontaneous(&m_scene, &e);
    }
}

// Makes the host's widget a child of this window and gives it a proxy in the scene. Attaching the
// same host again adds no second entry but replaces its child proxy.
void BackstageSharedWindow::attach(BackstageWidget *host)
{
    if (!m_hosts.contains(host))
        m_hosts.append(host);
    host->m_sharedWindow = this;
    if (QWidget *w = host->m_widget) {
        if (host->m_childProxy) {
            host->m_childProxy->setWidget(nullptr);
            delete host->m_childProxy;
            host->m_childProxy = nullptr;
        }
        // Reparenting hides a widget; syncToView() shows it again, since a change of window makes
        // it apply geometry and visibility anew.
        w->setParent(this);
        if (m_ownProxy)
            host->m_childProxy = m_ownProxy->createProxyForChildWidget(w);
    }
}

void BackstageSharedWindow::detach(BackstageWidget *host)
{
    // A host that is not in the list is ignored, so a second call for the same host cannot release
    // the window twice.
    if (!m_hosts.removeOne(host))
        return;
    if (host->m_childProxy) {
        host->m_childProxy->setWidget(nullptr);
        delete host->m_childProxy;
        host->m_childProxy = nullptr;
    }
    // Without a parent the widget survives the deletion of this window. When the widget itself is
    // being destroyed, widgetDestroyed() has cleared the pointer and this step is skipped.
    if (host->m_widget)
        host->m_widget->setParent(nullptr);
    // Release comes at once so that find() stops returning this window, while deletion waits for
    // the event loop because a caller may still be running inside one of its functions.
    if (m_hosts.isEmpty()) {
        release();
        deleteLater();
    }
}

bool BackstageSharedWindow::event(QEvent *event)
{
    return QWidget::event(event);
}

bool BackstageSharedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyWindow) {
        switch (event->type()) {
        case QEvent::Show:
            show();
            break;
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Destroy: {
            // A copy again, as detach() edits m_hosts. Returning false lets the key window handle
            // the event itself.
            const QList<BackstageWidget *> hosts = m_hosts;
            for (BackstageWidget *host : hosts)
                host->detach();
            return false;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Repaints of the hosted widgets, as the scene reports them, in window coordinates.
void BackstageSharedWindow::sceneChanged(const QList<QRectF> &region)
{
    // After release() there is no proxy to map through, and a late report from the scene is
    // dropped.
    if (!m_ownProxy)
        return;
    // Rectangles are rounded outwards so that no partly covered pixel is missed: x 10.2 with width
    // 20 becomes 10 to 31, width 21.
    QRegion changed;
    for (const QRectF &r : region)
        changed |= m_ownProxy->mapRectFromScene(r).toAlignedRect();
    const QList<BackstageWidget *> hosts = m_hosts;
    for (BackstageWidget *host : hosts) {
        if (host->m_widget && m_hosts.contains(host))
            host->emitScene(changed & host->m_widget->geometry());
    }
}

// --- base --------------------------------------------------------------------------------------------------------

BackstageWidgetBase::BackstageWidgetBase(QWidget *view, QObject *parent) : QObject(parent), m_view(view) { }

BackstageWidgetBase::~BackstageWidgetBase() { }

// --- host --------------------------------------------------------------------------------------------------------

BackstageWidget::BackstageWidget(QWidget *view, QObject *parent) : BackstageWidgetBase(view, parent) { }

BackstageWidget::~BackstageWidget()
{
    // The signal is disconnected first, as deleting the widget below would otherwise call
    // widgetDestroyed() on a host that is being destroyed.
    if (m_widget)
        disconnect(m_widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
    m_cursorWidget = nullptr;
    m_pressWidget = nullptr;
    detach();
    // The host owns its current widget. It is detached before this, so its proxy and parent are
    // already gone.
    delete m_widget;
    m_widget = nullptr;
    // Shared windows left without hosts go at once, not at the next event loop turn.
    bool again = true;
    while (again && s_registry) {
        again = false;
        // The list is fetched anew after each deletion, because the destructor removes the window
        // from the registry and may delete the registry too, which the loop condition checks.
        const QList<BackstageSharedWindow *> windows = s_registry->values();
        for (BackstageSharedWindow *w : windows) {
            if (w->hosts().isEmpty()) {
                delete w;
                again = true;
                break;
            }
        }
    }
}

void BackstageWidget::emitScene(const QRegion &region)
{
    // An empty region sends no signal, so a host hears only of repaints that touch its own widget.
    if (region.isEmpty())
        return;
    QList<QRectF> rects;
    for (const QRect &r : region)
        rects.append(QRectF(r));
    Q_EMIT changed(rects);
}

QGraphicsScene *BackstageWidget::scene() const
{
    return m_sharedWindow ? m_sharedWindow->scene() : nullptr;
}

// Swaps the hosted widget. The previous one is detached but not deleted, so it is the caller's
// again. Passing the current widget returns early and leaves the geometry as it was, whatever rect
// says.
void BackstageWidget::setWidget(QWidget *widget, const QRect &rect)
{
    if (widget == m_widget)
        return;
    if (m_widget) {
        disconnect(m_widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
        m_cursorWidget = nullptr;
        m_pressWidget = nullptr;
        detach();
    }
    m_widget = widget;
    connectWidget(rect);
}

void BackstageWidget::connectWidget(const QRect &rect)
{
    if (!m_widget)
        return;
    connect(m_widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
    // An invalid rect, such as a default QRect, means the widget's present size at the view's
    // origin.
    m_geometry = rect.isValid() ? rect : QRect(QPoint(0, 0), m_widget->size());
}

void BackstageWidget::disconnectWidget()
{
    if (m_widget)
        disconnect(m_widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
    m_cursorWidget = nullptr;
    m_pressWidget = nullptr;
    detach();
}

void BackstageWidget::widgetDestroyed()
{
    // Cleared before detach(), so that the shared window does not reparent a widget already in its
    // destructor.
    m_widget = nullptr;
    m_cursorWidget = nullptr;
    m_pressWidget = nullptr;
    m_childProxy = nullptr; // the proxy goes with its widget
    detach();
}

void BackstageWidget::detach()
{
    if (m_sharedWindow) {
        BackstageSharedWindow *w = m_sharedWindow;
        // Cleared before the call so that the host already counts as detached while the shared
        // window does its part.
        m_sharedWindow = nullptr;
        w->detach(this);
    }
    m_sharedWindow = nullptr;
}

// Brings the host in line with its view: finds or creates the shared window for the view's
// top-level window, moves there if the view has changed windows, and then applies the geometry. It
// is cheap to repeat, as nothing is set when window and geometry are unchanged.
void BackstageWidget::syncToView()
{
    const QRect g = m_geometry;
    bool changedWindow = false;
    QWidget *top = m_view ? m_view->window() : nullptr;
    if (top) {
        BackstageSharedWindow *found = BackstageSharedWindow::find(top);
        if (!found) {
            found = new BackstageSharedWindow(top);
            detach();
            found->attach(this);
            changedWindow = true;
        } else if (found != m_sharedWindow) {
            detach();
            found->attach(this);
            changedWindow = true;
        }
    }
    if (m_sharedWindow) {
        const QSize s = m_sharedWindow->size();
        // The window only grows, since other hosts may need the space: at 400x200, a 500x100
        // geometry makes it 500x200.
        if (s.width() < g.width() || s.height() < g.height())
            m_sharedWindow->resize(qMax(s.width(), g.width()), qMax(s.height(), g.height()));
    }
    if (!m_widget)
        return;
    if (m_widget->geometry() == g && !changedWindow)
        return;
    m_widget->setGeometry(g);
    // A geometry without width or height hides the widget, and the mapped flag is kept equal to
    // that choice.
    const bool visible = g.width() != 0 && g.height() != 0;
    m_widget->setVisible(visible);
    m_widget->setAttribute(Qt::WA_Mapped, visible);
}

void BackstageWidget::paintContent(QPainter &painter)
{
    if (!m_widget)
        return;
    syncToView();
    // Tested again because setting geometry and visibility runs the widget's own handlers, which
    // may have destroyed it.
    if (!m_widget || qFuzzyIsNull(painter.opacity()))
        return;
    QRect clip;
    if (painter.hasClipping())
        clip = painter.clipBoundingRect().toRect();
    else if (painter.device())
        clip = QRect(0, 0, painter.device()->width(), painter.device()->height());
    // The area to draw, in widget coordinates: a clip of 0,0 100x100 and a widget at 30,20 sized
    // 200x50 give 30,20 70x50, which becomes 0,0 70x50.
    const QRect r = (clip & m_widget->geometry()).translated(-m_widget->pos());
    if (r.isEmpty())
        return;
    const QRegion region(r);
    painter.save();
    painter.translate(m_widget->pos());
    // Intersecting keeps a clip the caller has set, so the widget cannot paint outside it.
    painter.setClipRegion(region, Qt::IntersectClip);
    // The painter's origin is now the widget's corner, so the offset repeats the region's top left
    // to keep each pixel in place. DrawChildren alone leaves out the window background.
    m_widget->render(&painter, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    painter.restore();
}

// Moves the shared window so that its origin lies at the view's origin on the screen; hosted
// widgets then map to global positions that match what the user sees. The size is kept, and
// nothing happens before the window has a native handle.
void BackstageWidget::setGlobalPos(const QPointF &pos) const
{
    if (!m_widget)
        return;
    QWidget *top = m_widget->window();
    QWindow *handle = top ? top->windowHandle() : nullptr;
    if (!handle)
        return;
    const QRect r(pos.toPoint(), handle->geometry().size());
    handle->setGeometry(r);
    top->setGeometry(r);
}

bool BackstageWidget::isEnabledWidget() const
{
    return m_widget && !m_widget->testAttribute(Qt::WA_Disabled);
}

// A widget in which no child has taken focus receives the input itself.
QWidget *BackstageWidget::focusTarget() const
{
    if (!m_widget)
        return nullptr;
    QWidget *f = m_widget->focusWidget();
    return f ? f : m_widget;
}

QPoint BackstageWidget::translatedPos(const QPointF &viewPos, QWidget *target) const
{
    // From view to target coordinates: with the widget at 30,20 and the target at 5,5 inside it,
    // 50,40 becomes 15,15. Needs a hosted widget, and a target that is that widget or lies inside
    // it.
    return viewPos.toPoint() - m_widget->pos() - target->mapTo(m_widget, QPoint(0, 0));
}

QWidget *BackstageWidget::findWidgetByPos(const QPoint &pos) const
{
    if (!m_widget || !m_widget->geometry().contains(pos))
        return nullptr;
    // Space not covered by a child belongs to the hosted widget; null is kept for positions
    // outside it.
    QWidget *child = m_widget->childAt(pos - m_widget->pos());
    return child ? child : m_widget;
}

void BackstageWidget::checkCursor(const QPoint &pos)
{
    m_cursorWidget = nullptr;
    // Climbs from the innermost widget to the first one with a cursor of its own, as children
    // inherit the cursor of their parents.
    for (QWidget *w = findWidgetByPos(pos); w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetCursor)) {
            m_cursorWidget = w;
            break;
        }
    }
}

// Remembers which widget was pressed and with which buttons, so that a drag keeps going to it. A
// further press on another widget, or with other buttons, ends this: left and then also right on
// the same widget clears it.
void BackstageWidget::updateMousePressWidget(QWidget *widget, Qt::MouseButtons buttons)
{
    if (!m_pressWidget) {
        m_pressWidget = widget;
        m_pressButtons = widget ? buttons : Qt::MouseButtons();
    } else if (m_pressWidget != widget || m_pressButtons != buttons) {
        m_pressWidget = nullptr;
        m_pressButtons = Qt::MouseButtons();
    }
}

void BackstageWidget::dispatchEnterLeave(QWidget *enter, const QPointF &globalPos)
{
    // Enter and leave are sent only when the widget changes; a null enter widget gives just the
    // leave.
    QWidget *leave = m_lastEntered.data();
    if (enter != leave)
        QApplicationPrivate::dispatchEnterLeave(enter, leave, globalPos);
    m_lastEntered = enter;
}

// Sends a copy in the target's coordinates and hands the outcome back to the caller's event.
// startAccepted is the answer that stands when the target does not touch the accepted flag.
void BackstageWidget::deliverMouse(QMouseEvent *event, QWidget *target, bool startAccepted)
{
    QMouseEvent copy(event->type(), translatedPos(event->position(), target), event->scenePosition(),
            event->globalPosition(), event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    copy.setTimestamp(event->timestamp());
    copy.setAccepted(startAccepted);
    sendSpontaneous(target, &copy);
    event->setAccepted(copy.isAccepted());
}

void BackstageWidget::send_mousePressEvent(QMouseEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    // Global minus local position is the view's origin: 510,320 minus 10,20 gives 500,300. It must
    // be set before delivery, as the handler may open a menu or map positions.
    setGlobalPos(event->globalPosition().toPoint() - event->position().toPoint());
    QWidget *target = findWidgetByPos(event->position().toPoint());
    if (!target)
        return;
    updateMousePressWidget(target, event->buttons());
    deliverMouse(event, target, true);
}

// Qt sends a double click in place of the second press, so it has to record the pressed widget in
// the same way.
void BackstageWidget::send_mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    setGlobalPos(event->globalPosition().toPoint() - event->position().toPoint());
    QWidget *target = findWidgetByPos(event->position().toPoint());
    if (!target)
        return;
    updateMousePressWidget(target, event->buttons());
    deliverMouse(event, target, true);
}

void BackstageWidget::send_mouseMoveEvent(QMouseEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    // An ordinary release leaves the pressed widget recorded; the first move with different
    // buttons ends the drag here.
    if (m_pressWidget && event->buttons() != m_pressButtons)
        m_pressWidget = nullptr;
    if (!m_pressWidget)
        m_pressButtons = Qt::MouseButtons();
    // Guarded, because enter and leave handlers run before the delivery and may delete the target.
    QPointer<QWidget> target = m_pressWidget ? m_pressWidget : findWidgetByPos(pos);
    dispatchEnterLeave(target, event->globalPosition());
    if (target)
        deliverMouse(event, target, false);
    checkCursor(pos);
}

void BackstageWidget::send_mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        m_pressWidget = nullptr;
        m_pressButtons = Qt::MouseButtons();
        return;
    }
    const QPoint pos = event->position().toPoint();
    setGlobalPos(event->globalPosition().toPoint() - pos);
    // The release goes to the widget that got the press, even if the pointer has left it.
    QPointer<QWidget> target = m_pressWidget ? m_pressWidget : findWidgetByPos(pos);
    if (target)
        deliverMouse(event, target, true);
    // Looked up afresh after delivery: the drag may end over another widget, or the handler may
    // have changed the children. This gives the widget now under the pointer its enter event.
    QPointer<QWidget> under = findWidgetByPos(pos);
    dispatchEnterLeave(under, event->globalPosition());
    checkCursor(pos);
}

void BackstageWidget::send_wheelEvent(QWheelEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    QWidget *target = findWidgetByPos(event->position().toPoint());
    if (!target)
        return;
    // The wheel goes to the widget under the pointer, not to a pressed one, and is sent without
    // the spontaneous mark.
    QWheelEvent copy(translatedPos(event->position(), target), event->globalPosition(), event->pixelDelta(),
            event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
            event->source(), event->pointingDevice());
    copy.setTimestamp(event->timestamp());
    copy.setAccepted(true);
    QCoreApplication::sendEvent(target, &copy);
    event->setAccepted(copy.isAccepted());
}

void BackstageWidget::send_contextMenuEvent(QContextMenuEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    QWidget *target = findWidgetByPos(event->pos());
    if (!target)
        return;
    QContextMenuEvent copy(
            event->reason(), translatedPos(QPointF(event->pos()), target), event->globalPos(), event->modifiers());
    // Starts unaccepted, so the caller learns whether a widget really handled the menu request.
    copy.setAccepted(false);
    sendSpontaneous(target, &copy);
    event->setAccepted(copy.isAccepted());
}

void BackstageWidget::send_mouseOverEvent(const QPoint &pos)
{
    // A pointer that comes in anew cannot continue an old drag, so the press state is dropped even
    // for a disabled widget.
    m_pressWidget = nullptr;
    m_pressButtons = Qt::MouseButtons();
    const QPoint cursor = vln_cursor(m_view);
    setGlobalPos(cursor - pos);
    if (!isEnabledWidget())
        return;
    dispatchEnterLeave(findWidgetByPos(pos), cursor);
    checkCursor(pos);
}

void BackstageWidget::send_mouseOutEvent(const QPoint &pos)
{
    m_pressWidget = nullptr;
    m_pressButtons = Qt::MouseButtons();
    if (!isEnabledWidget())
        return;
    // With no widget to enter, the last entered one gets its leave event.
    dispatchEnterLeave(nullptr, QPointF(-1, -1));
    checkCursor(pos);
}

void BackstageWidget::send_keyPressEvent(QKeyEvent *event, const QPoint &globalPos)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    setGlobalPos(globalPos);
    // Tab with Control or Alt is treated as an ordinary key; with Shift it still moves the focus.
    const bool tab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!tab) {
        QCoreApplication::sendEvent(focusTarget(), event);
        return;
    }
    // Tab goes to the hosted widget itself so that it moves focus among its children. If the focus
    // stays where it was, the event is ignored and the caller can move on to whatever follows the
    // widget.
    QWidget *before = m_widget->focusWidget();
    QCoreApplication::sendEvent(m_widget, event);
    if (m_widget && m_widget->focusWidget() == before)
        event->ignore();
}

void BackstageWidget::send_keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(focusTarget(), event);
}

void BackstageWidget::send_shortcutEvent(QKeyEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    // Starts ignored, so that only a focus widget that claims the key keeps tryShortcut() from
    // searching the actions.
    event->ignore();
    QCoreApplication::sendEvent(focusTarget(), event);
    if (!event->isAccepted())
        tryShortcut(event);
}

void BackstageWidget::send_shortcutOverrideEvent(QKeyEvent *event)
{
    send_shortcutEvent(event);
}

// Collects depth first, each parent before its children; tryShortcut() searches in this order, so
// it decides which of two equal shortcuts wins.
static void collectDescendants(QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *child : parent->children()) {
        if (QWidget *w = qobject_cast<QWidget *>(child)) {
            out.append(w);
            collectDescendants(w, out);
        }
    }
}

bool BackstageWidget::tryShortcut(QKeyEvent *event)
{
    const int key = event->key();
    // A modifier pressed alone cannot form a shortcut.
    if (key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta
            || key == Qt::Key_Alt)
        return false;
    if (!isEnabledWidget()) {
        event->ignore();
        return false;
    }
    const QKeySequence sequence(QKeyCombination(event->modifiers(), Qt::Key(key)));
    if (sequence.isEmpty())
        return false;
    QList<QWidget *> widgets;
    collectDescendants(m_widget, widgets);
    for (QWidget *w : std::as_const(widgets)) {
        for (QAction *action : w->actions()) {
            // Only window-wide shortcuts count, and only the action's primary one is compared.
            if (action->shortcutContext() == Qt::WindowShortcut && action->isEnabled()
                    && action->shortcut() == sequence) {
                action->activate(QAction::Trigger);
                event->accept();
                // Leaves both loops at once, as the triggered action may have deleted widgets that
                // are still in the list.
                return true;
            }
        }
    }
    return false;
}

void BackstageWidget::send_focusInEvent(Qt::FocusReason reason)
{
    if (!isEnabledWidget())
        return;
    // The widget must be in the shared window and visible before it can take focus, and this call
    // may come before the first paint.
    syncToView();
    if (QWidget *target = focusTarget())
        target->setFocus(reason);
}

void BackstageWidget::send_focusOutEvent(Qt::FocusReason reason)
{
    if (!isEnabledWidget())
        return;
    // Focus leaves the inner child, so the next focus starts at the hosted widget. When merely the
    // window loses activation, the child stays remembered and gets the focus back.
    if (reason != Qt::ActiveWindowFocusReason && focusTarget() != m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    if (m_sharedWindow)
        m_sharedWindow->scene()->setFocusItem(nullptr, reason);
}

void BackstageWidget::send_inputMethodEvent(QInputMethodEvent *event)
{
    if (!isEnabledWidget()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(focusTarget(), event);
}

bool BackstageWidget::hasFocusItem() const
{
    return m_widget && m_widget->hasFocus();
}

bool BackstageWidget::isInputMethodSupported() const
{
    return m_widget && m_widget->testAttribute(Qt::WA_InputMethodEnabled);
}

QVariant BackstageWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_widget)
        return QVariant();
    // Asks the same widget that send_inputMethodEvent() delivers to, so that queries and input
    // agree.
    QWidget *f = m_widget->focusWidget();
    return (f ? f : m_widget)->inputMethodQuery(query);
}

QCursor BackstageWidget::cursor() const
{
    // The widget was chosen by the last checkCursor(); without one the forbidden cursor is
    // returned.
    return m_cursorWidget ? m_cursorWidget->cursor() : QCursor(Qt::ForbiddenCursor);
}

// Has an effect only once the host is attached. The scene is shared, so this also activates it for
// the other hosts in the same top-level window, and deactivate() works alike.
void BackstageWidget::activate()
{
    if (m_sharedWindow)
        m_sharedWindow->activateScene();
}

void BackstageWidget::deactivate()
{
    if (m_sharedWindow)
        m_sharedWindow->deactivateScene();
}

VORLIN_END_NAMESPACE
