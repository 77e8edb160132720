#include "titlebar/WindowTitleBarComposition_p.h"

#include "titlebar/NativeFrame_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <VorlinBase/DPIHelper.h>

VORLIN_BEGIN_NAMESPACE

WindowTitleBarComposition::WindowTitleBarComposition() : glow(new TitleBarGlow(this))
{
    vln_initializeDrawingResources();
}

WindowTitleBarComposition::~WindowTitleBarComposition()
{
    setWindow(nullptr);
    delete glow;
    glow = nullptr;
}

HWND WindowTitleBarComposition::nativeHandle() const
{
    return vln_frameHandle(window);
}

bool WindowTitleBarComposition::eventFilter(QObject *watched, QEvent *event)
{
    if (window && watched == window && event->type() == QEvent::Paint)
        return false;
    return WindowTitleBarPrivateQt::eventFilter(watched, event);
}

bool WindowTitleBarComposition::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    MSG *msg = vln_titleBarMessage(window, eventType, message);
    if (!msg)
        return false;
    LRESULT r = 0;
    const bool handled = handleNativeMessage(msg, &r);
    if (handled && result)
        *result = r;
    return handled;
}

bool WindowTitleBarComposition::handleNativeMessage(MSG *msg, LRESULT *result)
{
    if (!window)
        return false;
    HWND hwnd = msg->hwnd;
    switch (msg->message) {
    case WM_PAINT:
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        return false;
    case WM_WINDOWPOSCHANGED:
        updateGlow();
        return false;
    case WM_STYLECHANGED:
        updateWindowState(false);
        return false;
    case WM_NCHITTEST:
        *result = nonClientHitCode(QPoint(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)));
        return true;
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        updateWindowSize();
        return false;
    case WM_NCMOUSEMOVE:
        vln_trackNonClientLeave(hwnd, true);
        return false;
    case WM_NCLBUTTONDOWN:
        vln_nonClientPress(this, msg->lParam);
        *result = 0;
        return true;
    case WM_NCMOUSELEAVE:
        vln_nonClientLeave(this, hwnd);
        return false;
    default:
        return false;
    }
}

int WindowTitleBarComposition::nonClientHitCode(const QPoint &nativeScreenPos)
{
    // Borders are client area here: the title bar's own frame handling sizes the window.
    return vln_nonClientHitCode(this, nativeScreenPos, HTCLIENT);
}

bool WindowTitleBarComposition::checkDoubleClick(int button, const QPointF &pos, int area)
{
    if (WindowTitleBarPrivateQt::checkDoubleClick(button, pos, area))
        return true;
    return vln_runFrameCommand(this, false, area, pos);
}

void WindowTitleBarComposition::updateWindowState(bool relayout)
{
    WindowTitleBarPrivateQt::updateWindowState(relayout);
    if (!window)
        return;
    QMargins m;
    if (!frameless)
        m = QMargins(0, 0, 0, 1) - vln_getWindowFrameMargings(window);
    vln_setWindowCustomMargins(window, m);
}

void WindowTitleBarComposition::updateFrame()
{
    WindowTitleBarPrivateQt::updateFrame();
    const WinEntryPoints &e = vln_entryPoints();
    HWND hwnd = nativeHandle();
    if (!e.DwmSetWindowAttribute || !hwnd || !installed)
        return;
    const DWORD border = systemBorder ? DWMWA_COLOR_DEFAULT : DWMWA_COLOR_NONE;
    e.DwmSetWindowAttribute(hwnd, DWMWA_BORDER_COLOR, &border, sizeof(border));
}

QMarginsF WindowTitleBarComposition::systemFrameMargins() const
{
    return vln_systemFrameMarginsOf(window);
}

void WindowTitleBarComposition::showSystemMenu(const QPoint &globalPos)
{
    vln_showNativeSystemMenu(window, globalPos);
}

void WindowTitleBarComposition::updateWindowSize()
{
    HWND hwnd = nativeHandle();
    if (!hwnd)
        return;
    RECT r;
    GetWindowRect(hwnd, &r);
    syncWindowSize(QSizeF(r.right - r.left, r.bottom - r.top));
}

void WindowTitleBarComposition::syncWindowSize(const QSizeF &nativeSize)
{
    const QMarginsF off = maximizedOffset();
    QSizeF s = vln_fromNativeDPI(QSizeF(nativeSize.width(), nativeSize.height() - 1), window);
    s -= QSizeF(off.left() + off.right(), off.top() + off.bottom());
    if (s != windowSize)
        resizeEvent(s);
}

void WindowTitleBarComposition::resizeEvent(const QSizeF &size)
{
    WindowTitleBarPrivateQt::resizeEvent(size);
    updateGlow();
}

void WindowTitleBarComposition::updateGlow()
{
    glow->setVisible(vln_q_ptr && vln_q_ptr->isVisible() && !minimized && !maximized && !frameless);
    glow->updatePositions();
}

bool WindowTitleBarComposition::hasFrameShadow() const
{
    return glow && glow->ownerWindow();
}

bool WindowTitleBarComposition::installFrame()
{
    if (!window || !window->windowHandle())
        return false;
    const bool ok = WindowTitleBarPrivateQt::installFrame();
    if (ok) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        glow->setOwnerWindow(resizible ? reinterpret_cast<HWND>(window->winId()) : nullptr);
    }
    return ok;
}

void WindowTitleBarComposition::removeFrame()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (window && !windowDestroyed)
        vln_setWindowCustomMargins(window, QMargins());
    WindowTitleBarPrivateQt::removeFrame();
}

VORLIN_END_NAMESPACE
