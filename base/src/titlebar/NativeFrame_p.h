#ifndef VORLIN_NATIVEFRAME_P_H
#define VORLIN_NATIVEFRAME_P_H

#include <QtCore/QByteArray>
#include <QtCore/QMarginsF>
#include <QtCore/QPoint>

#include "windows/WinApi_p.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class WindowTitleBarPrivate;

// What the two native title-bar implementations share: both keep the desktop's own
// caption buttons and sizing, and feed the rest of the frame to the title bar.

// The native window of the title bar's window, null without one.
HWND vln_frameHandle(const QWidget *window);
// The desktop's standard frame around the window, in device-independent pixels.
QMarginsF vln_systemFrameMarginsOf(const QWidget *window);
// The window message behind a native event of the title bar's window, or null.
MSG *vln_titleBarMessage(const QWidget *window, const QByteArray &eventType, void *message);
// The hit code of a native screen point: client area, system menu or a standard caption
// button; `noButton` where the frame has no sub-control under the point.
int vln_nonClientHitCode(WindowTitleBarPrivate *d, const QPoint &nativeScreenPos, int noButton);
// A left press at the native screen point of a non-client message, handed to the title bar;
// returns whether the title bar accepted it.
bool vln_nonClientPress(WindowTitleBarPrivate *d, LPARAM lParam);
// The pointer left the non-client area: the compositor and the title bar's hover states learn it.
void vln_nonClientLeave(WindowTitleBarPrivate *d, HWND hwnd);
// Runs the desktop's command for a frame area (sizing, moving, maximizing); false when the
// area has none.
bool vln_runFrameCommand(WindowTitleBarPrivate *d, bool doubleClick, int area, const QPointF &pos);

VORLIN_END_NAMESPACE

#endif // VORLIN_NATIVEFRAME_P_H
