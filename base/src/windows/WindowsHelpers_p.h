#ifndef VORLIN_WINDOWSHELPERS_P_H
#define VORLIN_WINDOWSHELPERS_P_H

#include <QtCore/QMargins>
#include <QtCore/QOperatingSystemVersion>
#include <QtGui/QRegion>

#include "windows/WinApi_p.h"
#include "windows/WindowsHelpers.h"

VORLIN_BEGIN_NAMESPACE

VORLIN_BASE_EXPORT QMargins vln_getWindowFrameMargings(const QWidget *widget);
VORLIN_BASE_EXPORT int vln_windowDpi(const QWidget *widget);
VORLIN_BASE_EXPORT int vln_systemCommandForArea(QWidget *widget, bool doubleClick, int area);
VORLIN_BASE_EXPORT bool vln_sendSystemCommand(QWidget *widget, int command, const QPoint &pos, bool moveFirst);
VORLIN_BASE_EXPORT QFont vln_getTitleBarFont(const QWidget *widget, int dpi = -1);
VORLIN_BASE_EXPORT HBITMAP vln_createDIB(HDC dc, int width, int height, QImage::Format format, uchar **bits);
VORLIN_BASE_EXPORT void vln_setAccentBlurBehind(HWND hwnd, bool enable);
VORLIN_BASE_EXPORT QColor vln_dwmColorizationColor();
VORLIN_BASE_EXPORT bool vln_isWindows7OrOlder();
VORLIN_BASE_EXPORT bool vln_isWindows10OrNewer();
VORLIN_BASE_EXPORT bool vln_isWindows8Family();
VORLIN_BASE_EXPORT bool vln_isWindows11();
VORLIN_BASE_EXPORT bool vln_isSystemBackdropAvailable();

// Frame helpers shared by the two native title-bar implementations.
VORLIN_BASE_EXPORT void vln_setWindowCustomMargins(QWidget *widget, const QMargins &margins);
VORLIN_BASE_EXPORT void vln_showNativeSystemMenu(QWidget *widget, const QPoint &pos);
VORLIN_BASE_EXPORT HRGN vln_regionToHRGN(const QRegion &region);
VORLIN_BASE_EXPORT void vln_blitRegion(HDC dc, const QImage *image, const QRegion &region, const QColor &fill);
VORLIN_BASE_EXPORT void vln_trackNonClientLeave(HWND hwnd, bool request);

// Test seams: the operating system version the version rules see (an invalid version
// removes the override; cached answers are recomputed), and the composition answer.
VORLIN_BASE_EXPORT void vln_setOperatingSystemVersionOverride(const QOperatingSystemVersion &version);
VORLIN_BASE_EXPORT void vln_resetCompositionQuery();
// The registry of this platform: values kept by the stand-in layer.
VORLIN_BASE_EXPORT void vln_setRegistryValue(const QString &path, const QString &key, const QVariant &value);
VORLIN_BASE_EXPORT void vln_clearRegistry();

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWSHELPERS_P_H
