/*
 * Answers with the version text compiled into the library itself.
 */
#include "global/StyleVersion.h"

VORLIN_BEGIN_NAMESPACE

const char *getStyleVersion()
{
    return VORLIN_STYLE_VERSION_STR;
}

VORLIN_END_NAMESPACE
