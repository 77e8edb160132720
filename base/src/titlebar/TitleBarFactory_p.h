#ifndef VORLIN_TITLEBARFACTORY_P_H
#define VORLIN_TITLEBARFACTORY_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class WindowTitleBarPrivate;

// Test seam: makes WindowTitleBar create the private object through this function
// (null restores the Qt frame that this platform runs with).
typedef WindowTitleBarPrivate *(*TitleBarPrivateFactory)();
VORLIN_BASE_EXPORT void vln_setTitleBarPrivateFactory(TitleBarPrivateFactory factory);

VORLIN_END_NAMESPACE

#endif // VORLIN_TITLEBARFACTORY_P_H
