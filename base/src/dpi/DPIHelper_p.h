#ifndef VORLIN_DPIHELPER_P_H
#define VORLIN_DPIHELPER_P_H

#include <QtCore/QPoint>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Test seams: the offscreen platform always reports 96 DPI and a factor of 1.
// A DPI of 0 or less removes the override.
VORLIN_BASE_EXPORT void vln_setDPIOverride(double dpi);
// Native scale factor and screen origin used by the native conversions;
// a factor of 0 or less removes the override.
VORLIN_BASE_EXPORT void vln_setNativeScaleOverride(double factor, const QPoint &origin = QPoint());

// Halves away from zero, saturated to the int range.
inline int vln_roundAway(double v)
{
    const double r = v < 0 ? v - 0.5 : v + 0.5;
    if (r >= 2147483647.0)
        return 2147483647;
    if (r <= -2147483648.0)
        return -2147483647 - 1;
    return int(r);
}

VORLIN_END_NAMESPACE

#endif // VORLIN_DPIHELPER_P_H
