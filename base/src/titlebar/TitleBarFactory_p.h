#ifndef VORLIN_TITLEBARFACTORY_P_H
#define VORLIN_TITLEBARFACTORY_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class WindowTitleBarPrivate;

enum TitleBarImplementation { TitleBarWin32 = 0, TitleBarComposition = 1 };

// The implementation the desktop rules pick: composition while the library-wide switch is
// on and native windows are off, the Win32 non-client frame otherwise.
VORLIN_BASE_EXPORT TitleBarImplementation vln_nativeTitleBarImplementation();

// Test seam: makes WindowTitleBar create the private object through this function
// (null restores the Qt frame that this platform runs with).
typedef WindowTitleBarPrivate *(*TitleBarPrivateFactory)();
VORLIN_BASE_EXPORT void vln_setTitleBarPrivateFactory(TitleBarPrivateFactory factory);

VORLIN_END_NAMESPACE

#endif // VORLIN_TITLEBARFACTORY_P_H
