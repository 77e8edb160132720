#include "titlebar/WindowTitleBarComposition_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPointingDevice>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>

QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT QWidget *qt_button_down;
QT_END_NAMESPACE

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
    return window ? reinterpret_cast<HWND>(window->internalWinId()) : nullptr;
}

bool WindowTitleBarComposition::eventFilter(QObject *watched, QEvent *event)
{
    if (window && watched == window && event->type() == QEvent::Paint)
        return false;
    return WindowTitleBarPrivateQt::eventFilter(watched, event);
}

bool WindowTitleBarComposition::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType != "windows_generic_MSG" || !message || !window || !window->isWindow())
        return false;
    MSG *msg = static_cast<MSG *>(message);
    if (msg->hwnd != nativeHandle())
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
    case WM_NCLBUTTONDOWN: {
        const QPoint native(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
        const QPointF global = QPointF(vln_fromNativeDPI(native, window));
        QMouseEvent press(QEvent::MouseButtonPress, mapFromGlobal(global), global, global, Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        mousePressEvent(&press);
        *result = 0;
        return true;
    }
    case WM_NCMOUSELEAVE: {
        const WinEntryPoints &e = vln_entryPoints();
        if (e.DwmDefWindowProc) {
            LRESULT r = 0;
            e.DwmDefWindowProc(hwnd, WM_NCMOUSELEAVE, 0, 0, &r);
        }
        vln_trackNonClientLeave(hwnd, false);
        trackMouse(mapFromGlobal(QPointF(vln_cursor(window))));
        return false;
    }
    default:
        return false;
    }
}

int WindowTitleBarComposition::nonClientHitCode(const QPoint &nativeScreenPos)
{
    const QPointF p = mapFromGlobal(QPointF(vln_fromNativeDPI(nativeScreenPos, window)));
    int area = 0;
    const int sc = hitTest(p, &area);
    if (area == AreaClient)
        return HTCLIENT;
    switch (sc) {
    case QStyle::SC_TitleBarSysMenu:
        return HTSYSMENU;
    case QStyle::SC_TitleBarMinButton:
        return HTMINBUTTON;
    case QStyle::SC_TitleBarMaxButton:
    case QStyle::SC_TitleBarNormalButton:
        return HTMAXBUTTON;
    case QStyle::SC_TitleBarCloseButton:
        return HTCLOSE;
    case QStyle::SC_TitleBarContextHelpButton:
        return HTHELP;
    default:
        return HTCLIENT;
    }
}

bool WindowTitleBarComposition::checkDoubleClick(int button, const QPointF &pos, int area)
{
    if (WindowTitleBarPrivateQt::checkDoubleClick(button, pos, area))
        return true;
    const int command = vln_systemCommandForArea(window, false, area);
    if (command == -1)
        return false;
    vln_sendSystemCommand(window, command, QPoint(qRound(pos.x()), qRound(pos.y())), false);
    qt_button_down = nullptr;
    setPressedSubControl(0);
    return true;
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
    if (!window)
        return QMarginsF();
    return vln_fromNativeDPI(QMarginsF(vln_getWindowFrameMargings(window)), window);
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
