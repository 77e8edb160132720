/*
 * Carries native non-client messages to the title bar's private object and its answers back.
 * Screen points arrive in native pixels, are scaled to device-independent ones and mapped into the
 * title bar's coordinates before its hit test or press handler sees them. The hit test's result
 * returns as a native hit code, and a frame area that has a system command is run through that
 * command. The functions keep no state of their own; what they change lies in the private object
 * and in Qt's record of the pressed widget.
 */
#include "titlebar/NativeFrame_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers_p.h"

QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT QWidget *qt_button_down;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

HWND vln_frameHandle(const QWidget *window)
{
    return window ? reinterpret_cast<HWND>(window->internalWinId()) : nullptr;
}

QMarginsF vln_systemFrameMarginsOf(const QWidget *window)
{
    if (!window)
        return QMarginsF();
    return vln_fromNativeDPI(QMarginsF(vln_getWindowFrameMargings(window)), window);
}

MSG *vln_titleBarMessage(const QWidget *window, const QByteArray &eventType, void *message)
{
    if (eventType != "windows_generic_MSG" || !message || !window || !window->isWindow())
        return nullptr;
    // The handle is compared as well as the event type, so a message meant for another native
    // window yields null.
    MSG *msg = static_cast<MSG *>(message);
    return msg->hwnd == vln_frameHandle(window) ? msg : nullptr;
}

int vln_nonClientHitCode(WindowTitleBarPrivate *d, const QPoint &nativeScreenPos, int noButton)
{
    const QPointF p = d->mapFromGlobal(QPointF(vln_fromNativeDPI(nativeScreenPos, d->window)));
    int area = 0;
    const int sc = d->hitTest(p, &area);
    // The client area is decided before the sub-control, so a point there gives HTCLIENT even when
    // hitTest also names a button.
    if (area == WindowTitleBarPrivate::AreaClient)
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
    case 0:
        return noButton;
    default:
        return HTCLIENT;
    }
}

bool vln_nonClientPress(WindowTitleBarPrivate *d, LPARAM lParam)
{
    // Positions in the title bar's own coordinates, so that a widget hosted there gets the
    // press where it lies; the global position stays on the screen.
    const QPoint native(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const QPointF global = QPointF(vln_fromNativeDPI(native, d->window));
    QMouseEvent press(QEvent::MouseButtonPress, d->mapFromGlobal(global), global, global, Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    d->mousePressEvent(&press);
    return press.isAccepted();
}

void vln_nonClientLeave(WindowTitleBarPrivate *d, HWND hwnd)
{
    const WinEntryPoints &e = vln_entryPoints();
    if (e.DwmDefWindowProc) {
        LRESULT r = 0;
        e.DwmDefWindowProc(hwnd, WM_NCMOUSELEAVE, 0, 0, &r);
    }
    vln_trackNonClientLeave(hwnd, false);
    // A leave message carries no position, so hovering is worked out afresh from where the cursor
    // is now.
    d->trackMouse(d->mapFromGlobal(QPointF(vln_cursor(d->window))));
}

bool vln_runFrameCommand(WindowTitleBarPrivate *d, bool doubleClick, int area, const QPointF &pos)
{
    const int command = vln_systemCommandForArea(d->window, doubleClick, area);
    if (command == -1)
        return false;
    vln_sendSystemCommand(d->window, command, QPoint(qRound(pos.x()), qRound(pos.y())), false);
    // Both records of the press are cleared once the command is sent, so neither Qt nor the title
    // bar still counts a button as held.
    qt_button_down = nullptr;
    d->setPressedSubControl(0);
    return true;
}

VORLIN_END_NAMESPACE
