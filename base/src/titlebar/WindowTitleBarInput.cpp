#include "titlebar/WindowTitleBar_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "material/BackstageWidget.h"

VORLIN_BEGIN_NAMESPACE

static int s_contextMenuOnRelease = -1;

void vln_setContextMenuOnRelease(int onRelease)
{
    s_contextMenuOnRelease = onRelease;
}

static QEvent::Type contextMenuEventType()
{
    if (s_contextMenuOnRelease < 0) {
        const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
        s_contextMenuOnRelease = theme && theme->themeHint(QPlatformTheme::ContextMenuOnMouseRelease).toBool() ? 1 : 0;
    }
    return s_contextMenuOnRelease ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress;
}

static bool isButton(int sc)
{
    return sc != 0 && sc != QStyle::SC_TitleBarLabel;
}

// --- mouse events of the window handle ----------------------------------------------------------------------------

bool WindowTitleBarPrivate::processMouseEvent(QWindow *watched, QPointerEvent *event)
{
    if (!window || forwardingToWindow)
        return false;
    if (QWidget *grabber = QWidget::mouseGrabber(); grabber && grabber != window)
        return false;
    if (!watched)
        return false;
    QWindow *handle = window->windowHandle();
    bool ours = false;
    for (QWindow *w = watched; w; w = w->parent()) {
        if (w == handle) {
            ours = true;
            break;
        }
    }
    if (!ours)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        trackMouse(mapFromGlobal(QPointF(vln_cursor(window))));
        return false;
    default:
        return false;
    }

    QMouseEvent *me = static_cast<QMouseEvent *>(event);
    const QPointF local = mapFromGlobal(me->globalPosition());
    QMouseEvent copy(me->type(), local, me->scenePosition(), me->globalPosition(), me->button(), me->buttons(),
            me->modifiers(), me->pointingDevice());
    copy.setTimestamp(me->timestamp());
    copy.setAccepted(false);
    const QPoint rounded = local.toPoint();

    switch (me->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        setPressedSubControl(0);
        trackMouse(QPointF(rounded));
        if (frameHitCode >= AreaLeft && frameHitCode <= AreaBottomLeft) {
            if (checkDoubleClick(int(me->button()), me->globalPosition(), frameHitCode)) {
                me->accept();
                return true;
            }
            return me->isAccepted();
        }
        if (frameRegion().contains(rounded)) {
            mousePressEvent(&copy);
            me->setAccepted(copy.isAccepted());
            return copy.isAccepted();
        }
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        if (isMouseOverFrame()) {
            mouseReleaseEvent(&copy);
            trackMouse(QPointF(rounded));
            me->setAccepted(copy.isAccepted());
            return copy.isAccepted();
        }
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick:
        if (isMouseOverFrame()) {
            mouseDoubleClickEvent(&copy);
            me->setAccepted(copy.isAccepted());
            return copy.isAccepted();
        }
        return false;
    default: // move
        trackMouse(QPointF(rounded));
        if (frameRegion().contains(rounded)) {
            mouseMoveEvent(&copy);
            me->setAccepted(copy.isAccepted());
            return copy.isAccepted();
        }
        return false;
    }
}

// --- hit testing --------------------------------------------------------------------------------------------------

int WindowTitleBarPrivate::frameHitTest(const QPointF &pos) const
{
    if (!window)
        return AreaClient;
    double c = qMax(double(vln_DPIScaled(5, window)), systemFrameMargins().left());
    if (!maximized && !frameless) {
        if (hasFrameShadow() && c > borderThickness)
            c = borderThickness;
        if (!resizible)
            c = 0;
    } else {
        c = 0;
    }
    const double W = windowSize.width();
    const double H = windowSize.height();
    if (!QRectF(0, 0, W, H).contains(pos))
        return AreaClient;
    if (c > 0) {
        if (QRectF(0, 0, c, c).contains(pos))
            return AreaTopLeft;
        if (QRectF(c, 0, W - 2 * c, c).contains(pos))
            return AreaTop;
        if (QRectF(W - c, 0, c, c).contains(pos))
            return AreaTopRight;
        if (QRectF(W - c, c, c, H - 2 * c).contains(pos))
            return AreaRight;
        if (QRectF(W - c, H - c, c, c).contains(pos))
            return AreaBottomRight;
        if (QRectF(c, H - c, W - 2 * c, c).contains(pos))
            return AreaBottom;
        if (QRectF(0, H - c, c, c).contains(pos))
            return AreaBottomLeft;
        if (QRectF(0, c, c, H - 2 * c).contains(pos))
            return AreaLeft;
    }
    return frameRegion().contains(pos.toPoint()) ? AreaTitle : AreaClient;
}

int WindowTitleBarPrivate::hitTest(const QPointF &pos, int *code) const
{
    const int area = frameHitTest(pos);
    if (code)
        *code = area;
    return area != AreaClient ? hitTest(pos) : 0;
}

void WindowTitleBarPrivate::updateHoveredSubControl(const QPointF &pos)
{
    frameHitCode = frameHitTest(pos);
    const int hovered = frameHitCode != AreaClient ? hitTest(pos) : 0;
    if (hovered == hoveredSubControl)
        return;
    const int old = hoveredSubControl;
    hoveredSubControl = hovered;
    if (isButton(old))
        update(subControlRect(old).toRect());
    if (isButton(hovered))
        update(subControlRect(hovered).toRect());
}

void WindowTitleBarPrivate::trackMouse(const QPointF &pos)
{
    updateHoveredSubControl(pos);
    if (pressedSubControl)
        return;
    const bool inside = frameRegion().contains(pos.toPoint());
    if (mouseOverFrame && !inside)
        mouseOutEvent(pos.toPoint());
    else if (!mouseOverFrame && inside)
        mouseOverEvent(pos.toPoint());
    mouseOverFrame = inside;
    updateCursor();
}

// --- cursor -------------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::updateCursor()
{
    if (!window)
        return;
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
            Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor};
    if (frameHitCode >= AreaLeft && frameHitCode <= AreaBottomLeft)
        overrideCursor(QCursor(shapes[frameHitCode]));
    else if (isMouseOverFrame() && backstageWidget && backstageWidget->hasCursor())
        overrideCursor(backstageWidget->cursor());
    else
        restoreCursor();
}

void WindowTitleBarPrivate::overrideCursor(const QCursor &cursor)
{
    if (!window || !window->windowHandle())
        return;
    window->setCursor(cursor);
    window->windowHandle()->setCursor(cursor);
    cursorOverridden = true;
}

void WindowTitleBarPrivate::restoreCursor()
{
    if (!cursorOverridden)
        return;
    if (window && window->windowHandle()) {
        window->setCursor(QCursor());
        window->windowHandle()->unsetCursor();
        cursorOverridden = false;
    }
}

// --- buttons ------------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::setPressedSubControl(int subControl)
{
    if (pressedSubControl)
        update(subControlRect(pressedSubControl).toRect());
    pressedSubControl = subControl;
    if (pressedSubControl)
        update(subControlRect(pressedSubControl).toRect());
}

void WindowTitleBarPrivate::forwardToWindow(QMouseEvent *event)
{
    if (!extendViewIntoTitleBar || !window || !window->windowHandle())
        return;
    forwardingToWindow = true;
    QCoreApplication::sendEvent(window->windowHandle(), event);
    forwardingToWindow = false;
}

void WindowTitleBarPrivate::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(false);
    const bool resizeZone = frameHitCode >= AreaLeft && frameHitCode <= AreaBottomLeft;
    if (!resizeZone && hoveredSubControl) {
        if (hoveredSubControl == QStyle::SC_TitleBarLabel) {
            if (backstageWidget) {
                if (backstageWidget->hasMouseGrabber()) {
                    QMouseEvent move(QEvent::MouseMove, QPointF(event->position().toPoint()), event->globalPosition(),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
                    backstageWidget->send_mouseMoveEvent(&move);
                }
                backstageWidget->send_mousePressEvent(event);
                if (event->isAccepted() && window)
                    window->setFocus(Qt::OtherFocusReason);
            }
        } else {
            event->accept();
        }
    }
    setPressedSubControl(hoveredSubControl);
    if (!event->isAccepted() && event->button() == Qt::LeftButton) {
        if (extendViewIntoTitleBar) {
            forwardToWindow(event);
            if (event->isAccepted())
                return;
        }
        if (checkDoubleClick(Qt::LeftButton, event->globalPosition(), frameHitCode))
            event->accept();
    } else {
        processContextMenuMouse(event);
        event->accept();
    }
}

void WindowTitleBarPrivate::mouseReleaseEvent(QMouseEvent *event)
{
    event->setAccepted(false);
    if (backstageWidget)
        backstageWidget->send_mouseReleaseEvent(event);
    if (!event->isAccepted() && event->button() == Qt::LeftButton && pressedSubControl
            && pressedSubControl == hoveredSubControl) {
        clickSubControl();
        hoveredSubControl = 0;
    }
    processContextMenuMouse(event);
    setPressedSubControl(0);
    if (extendViewIntoTitleBar && window && !event->isAccepted())
        forwardToWindow(event);
}

void WindowTitleBarPrivate::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->setAccepted(false);
    if (backstageWidget)
        backstageWidget->send_mouseDoubleClickEvent(event);
    if (!event->isAccepted() && extendViewIntoTitleBar && window)
        forwardToWindow(event);
    if (!event->isAccepted())
        event->setAccepted(hoveredSubControl != QStyle::SC_TitleBarLabel);
}

void WindowTitleBarPrivate::mouseMoveEvent(QMouseEvent *event)
{
    event->setAccepted(false);
    if (backstageWidget)
        backstageWidget->send_mouseMoveEvent(event);
    if (!event->isAccepted() && extendViewIntoTitleBar && window)
        forwardToWindow(event);
}

void WindowTitleBarPrivate::mouseOverEvent(const QPoint &pos)
{
    if (backstageWidget)
        backstageWidget->send_mouseOverEvent(pos);
}

void WindowTitleBarPrivate::mouseOutEvent(const QPoint &pos)
{
    setPressedSubControl(0);
    if (backstageWidget)
        backstageWidget->send_mouseOutEvent(pos);
}

void WindowTitleBarPrivate::clickSubControl()
{
    if (!window)
        return;
    WindowTitleBar *titleBar = WindowTitleBar::get(window);
    switch (pressedSubControl) {
    case QStyle::SC_TitleBarSysMenu: {
        const QMargins m = window->contentsMargins();
        showSystemMenu(window->geometry().topLeft() + QPoint(m.left(), m.top()));
        break;
    }
    case QStyle::SC_TitleBarMinButton:
        if (minimized)
            window->showNormal();
        else
            window->showMinimized();
        break;
    case QStyle::SC_TitleBarNormalButton:
    case QStyle::SC_TitleBarUnshadeButton:
        window->showNormal();
        break;
    case QStyle::SC_TitleBarMaxButton:
        if (maximized)
            window->showNormal();
        else
            window->showMaximized();
        break;
    case QStyle::SC_TitleBarCloseButton:
        window->close();
        break;
    case QStyle::SC_TitleBarContextHelpButton:
        Q_EMIT titleBar->showHelp();
        break;
    case CommonStyle::SC_TitleBarBackButton:
        Q_EMIT titleBar->backRequested();
        break;
    case CommonStyle::SC_TitleBarDarkModeButton:
        titleBar->setDarkMode(!darkMode);
        Q_EMIT titleBar->darkModeActivated(darkMode);
        break;
    case CommonStyle::SC_TitleBarSettingsButton:
        Q_EMIT titleBar->showSettings();
        break;
    default:
        break;
    }
}

bool WindowTitleBarPrivate::isDoubleClick(const QPointF &globalPos)
{
    if (doubleClickTimer.isValid() && doubleClickTimer.elapsed() < QApplication::doubleClickInterval()
            && int((globalPos - lastPressPos).manhattanLength())
                    < QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
        doubleClickTimer.invalidate();
        return true;
    }
    lastPressPos = globalPos;
    doubleClickTimer.restart();
    return false;
}

// --- context menu -------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::processContextMenuMouse(QMouseEvent *event)
{
    if (event->type() != contextMenuEventType() || event->button() != Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (!frameRegion().contains(pos))
        return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, event->globalPosition().toPoint(), event->modifiers());
    contextMenuEvent(&menu);
}

void WindowTitleBarPrivate::contextMenuEvent(QContextMenuEvent *event)
{
    event->setAccepted(false);
    if (backstageWidget) {
        backstageWidget->send_contextMenuEvent(event);
        if (event->isAccepted())
            return;
    }
    if (pressedSubControl == QStyle::SC_TitleBarSysMenu || pressedSubControl == QStyle::SC_TitleBarLabel) {
        showSystemMenu(event->globalPos());
        event->accept();
    }
}

VORLIN_END_NAMESPACE
