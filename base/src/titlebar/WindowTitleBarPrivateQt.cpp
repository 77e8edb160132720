/*
 * Runs the title bar on plain Qt, by filtering the application's events instead of handling native
 * messages. installFrame asks for a frameless native window and installs the filter, and
 * removeFrame undoes this. In between, eventFilter splits the window's painting into contents and
 * frame, passes size, state and activation changes on to the layout, and offers pointer events to
 * the title bar. Moving and resizing are handed to the window manager.
 */
#include "titlebar/WindowTitleBar_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

VORLIN_BEGIN_NAMESPACE

namespace {
// Reaches the window's own paint handler for the client part of a paint event.
class PaintAccess : public QWidget
{
public:
    using QWidget::paintEvent;
};
} // namespace

WindowTitleBarPrivateQt::WindowTitleBarPrivateQt() { }

WindowTitleBarPrivateQt::~WindowTitleBarPrivateQt()
{
    // Done here and not left to the base destructor, because by then virtual calls would no longer
    // reach this class's overrides.
    setWindow(nullptr);
}

bool WindowTitleBarPrivateQt::isActive() const
{
    return window && window->isActiveWindow();
}

void WindowTitleBarPrivateQt::showSystemMenu(const QPoint &) { }

void WindowTitleBarPrivateQt::updateWindowSize()
{
    if (!window)
        return;
    // While maximized the title bar's own coordinates reach past the window by the
    // (hidden) border, so that it is drawn and hit-tested at the same place.
    const QMarginsF off = maximizedOffset();
    // A maximized window of 1920 by 1080 with an offset of -4 on each side gives a bar size of
    // 1928 by 1088.
    const QSizeF size(window->geometry().width() - off.left() - off.right(),
            window->geometry().height() - off.top() - off.bottom());
    if (size != windowSize)
        resizeEvent(size);
}

QPointF WindowTitleBarPrivateQt::mapFromGlobal(const QPointF &pos) const
{
    if (!window)
        return QPointF(0, 0);
    const double x = maximizedOffset().left();
    // The exact reverse of mapToGlobal below, so both have to use the same offset. With -4, the
    // window's left pixel column is 4 in bar coordinates.
    return window->mapFromGlobal(pos) - QPointF(x, x);
}

QPointF WindowTitleBarPrivateQt::mapToGlobal(const QPointF &pos) const
{
    if (!window)
        return QPointF(0, 0);
    const double x = maximizedOffset().left();
    return window->mapToGlobal(pos) + QPointF(x, x);
}

// The frame is drawn inside the window, so the window manager must not add its own.
void WindowTitleBarPrivateQt::setNativeFrameless(bool on)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle || !framelessAtWindowManager())
        return;
    // Starts from the widget's own flags and changes just the native window, so switching off
    // brings back what the widget asked for.
    Qt::WindowFlags flags = window->windowFlags();
    if (on)
        flags |= Qt::FramelessWindowHint;
    if (handle->flags() != flags)
        handle->setFlags(flags);
}

bool WindowTitleBarPrivateQt::installFrame()
{
    const bool ok = WindowTitleBarPrivate::installFrame();
    if (!ok)
        return ok;
    windowFlags = window->windowFlags();
    QWindow *handle = window->windowHandle();
    // Remembered because changing the window flags can move or resize the native window; it is put
    // back right after.
    const QRect geometry = handle->geometry();
    const bool visible = window->isVisible();
    // The filter is off while attributes, flags and visibility change, so the events sent
    // meanwhile do not come back into a half-installed frame.
    QCoreApplication::instance()->removeEventFilter(this);
    // Hover and mouse tracking bring moves without a pressed button, which the highlighting of
    // title bar buttons depends on.
    window->setAttribute(Qt::WA_Hover, true);
    window->setAttribute(Qt::WA_MouseTracking, true);
    setNativeFrameless(true);
    handle->setGeometry(geometry);
    if (visible)
        window->show();
    QCoreApplication::instance()->installEventFilter(this);
    return ok;
}

void WindowTitleBarPrivateQt::removeFrame()
{
    // Read before the base class call, which may reset it; the value is needed below to decide
    // whether the native flags have to be restored.
    const bool wasInstalled = installed;
    WindowTitleBarPrivate::removeFrame();
    if (window) {
        // No real window has this size, so the next updateWindowSize sees a difference and calls
        // resizeEvent.
        windowSize = QSizeF(-1, -1);
        if (!windowDestroyed) {
            const bool visible = window->isVisible();
            QCoreApplication::instance()->removeEventFilter(this);
            window->setAttribute(Qt::WA_Hover, false);
            window->setAttribute(Qt::WA_MouseTracking, false);
            window->clearMask();
            if (wasInstalled)
                setNativeFrameless(false);
            if (visible)
                window->show();
            QCoreApplication::instance()->installEventFilter(this);
        }
    }
    windowFlags = Qt::WindowFlags();
}

void WindowTitleBarPrivateQt::updateWindowState(bool relayout)
{
    if (!window)
        return;
    const Qt::WindowStates state = window->windowState();
    // The old values are kept to detect a change. The new ones must be set before
    // updateWindowSize, which gets its offset from maximized and frameless.
    const bool wasMaximized = maximized, wasMinimized = minimized, wasFrameless = frameless;
    maximized = (state & Qt::WindowMaximized) != 0;
    minimized = (state & Qt::WindowMinimized) != 0;
    frameless = (state & Qt::WindowFullScreen) != 0;
    const bool changed
            = wasMaximized != bool(maximized) || wasMinimized != bool(minimized) || wasFrameless != bool(frameless);
    updateWindowSize();
    // A state change alone (full screen at the same size) must move the margins too.
    if (relayout || changed)
        updateContentsMargins();
    if (!relayout && !changed)
        return;
    if (!windowDestroyed)
        updateLayout();
}

bool WindowTitleBarPrivateQt::startSystemGesture(int code)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return false;
    if (code == AreaTitle)
        return handle->startSystemMove();
    // Indexed directly by the area code, so the order must match the codes from AreaLeft to
    // AreaBottomLeft; entry 0 is a filler. Code 2, for example, resizes from the top left corner.
    static const Qt::Edges edges[]
            = {{}, Qt::LeftEdge, Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge, Qt::TopEdge | Qt::RightEdge, Qt::RightEdge,
                    Qt::BottomEdge | Qt::RightEdge, Qt::BottomEdge, Qt::BottomEdge | Qt::LeftEdge};
    if (code >= AreaLeft && code <= AreaBottomLeft)
        return handle->startSystemResize(edges[code]);
    return false;
}

bool WindowTitleBarPrivateQt::checkDoubleClick(int button, const QPointF &globalPos, int code)
{
    if (button != Qt::LeftButton || !window)
        return false;
    // Tested before any gesture starts, since a move handed to the window manager would swallow
    // the second click. Returning true tells the caller that the press has been dealt with.
    if (isDoubleClick(globalPos)) {
        if (maximized)
            window->showNormal();
        else
            window->showMaximized();
        return true;
    }
    if (!startSystemGesture(code))
        return false;
    // The window manager owns the gesture now and may keep the release to itself.
    setPressedSubControl(0);
    return true;
}

bool WindowTitleBarPrivateQt::eventFilter(QObject *watched, QEvent *event)
{
    const FilterDepthGuard guard(filterDepth);

    if (installed && window && watched == window) {
        switch (event->type()) {
        // The client part goes to the window's own paintEvent, called through a member pointer
        // that still dispatches to the window's override. The frame is painted afterwards, unless
        // the view is extended into the title bar.
        case QEvent::Paint: {
            updateWindowSize();
            QPaintEvent *pe = static_cast<QPaintEvent *>(event);
            const int x = int(maximizedOffset().left());
            const QRect client = clientRect().toRect().translated(x, x);
            // The window's own painting never reaches into the frame.
            QPaintEvent clientEvent(pe->region() & client);
            (window->*(&PaintAccess::paintEvent))(&clientEvent);
            if (!extendViewIntoTitleBar) {
                const QRegion frame = pe->region() & frameRegion().translated(x, x);
                if (!frame.isEmpty()) {
                    QPainter painter(window);
                    const QPainter::CompositionMode mode = painter.compositionMode();
                    // Erases the frame to transparent first, so that translucent parts of the
                    // title bar do not mix with old pixels.
                    painter.setCompositionMode(QPainter::CompositionMode_Clear);
                    for (const QRect &r : frame)
                        painter.fillRect(r, Qt::white);
                    painter.setCompositionMode(mode);
                    // The frame region is already in window coordinates, so the clip has to be set
                    // before the painter is translated.
                    painter.setClipRegion(frame);
                    painter.translate(x, x);
                    drawTitleBar(&painter, 0);
                }
            }
            // The contents were painted above, so the event stops here; passed on, it would paint
            // them again, this time without the clipping.
            return true;
        }
        case QEvent::Resize:
            updateWindowState(true);
            break;
        case QEvent::WindowActivate:
            setWindowActive(true);
            break;
        case QEvent::WindowDeactivate:
            setWindowActive(false);
            break;
        // Passes false, so a notification that changes none of the three states causes no new
        // layout.
        case QEvent::WindowStateChange:
            updateWindowState(false);
            break;
        default:
            break;
        }
    }
    // Pointer events are caught at the native window, before Qt hands them to a widget. On
    // leaving, the real cursor position is tracked, so a highlighted button can lose its hover
    // state.
    if (installed && (event->isPointerEvent() || event->type() == QEvent::Leave)) {
        if (QWindow *handle = qobject_cast<QWindow *>(watched)) {
            if (event->type() == QEvent::Leave) {
                if (window && handle == window->windowHandle())
                    trackMouse(mapFromGlobal(QPointF(QCursor::pos(handle->screen()))));
            } else if (processMouseEvent(handle, static_cast<QPointerEvent *>(event))) {
                return true;
            }
        }
    }
    return WindowTitleBarPrivate::eventFilter(watched, event);
}

VORLIN_END_NAMESPACE
