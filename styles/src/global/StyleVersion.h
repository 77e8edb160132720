#ifndef VORLIN_STYLEVERSION_H
#define VORLIN_STYLEVERSION_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The style library's version text, "major.minor.patch".
VORLIN_STYLE_EXPORT const char *getStyleVersion();

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEVERSION_H
