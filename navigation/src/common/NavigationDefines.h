#ifndef VORLIN_NAVIGATIONDEFINES_H
#define VORLIN_NAVIGATIONDEFINES_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// How a page comes into a navigation frame; values other than 0 and 1 place it at once. Both enumerations
// have int as their type, so any int the application passes is a value (and gets checked).
enum TransitionMode : int { SlideUpTransition = 0, SlideSideTransition = 1, NoTransition = 2 };

// Display mode of a navigation view (0 to 2) and size step of a navigation bar button (0 to 3).
enum ExpandingMode : int { ExpandedMode = 0, CompactMode = 1, MinimalMode = 2, CollapsedMode = 3 };

// Version text of the navigation library ("5.0.0").
VORLIN_PATHWEAVE_EXPORT const char *getPathloomVersion();

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONDEFINES_H
