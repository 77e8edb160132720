/*
 * Holds the per-grid state behind GridBase's private pointer.
 */
#ifndef VORLIN_GRIDBASE_P_H
#define VORLIN_GRIDBASE_P_H

#include <QtCore/QPointer>

#include "GridBase.h"
#include "GridStyleSheetInfo.h"

VORLIN_BEGIN_NAMESPACE

class GridBasePrivate
{
public:
    mutable GridStyleSheetInfo styleSheet;
    // Becomes null by itself when the viewport is destroyed.
    QPointer<GridViewport> viewport;
    int viewType = 0;
    QString layoutError;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBASE_P_H
