#ifndef VORLIN_GRIDTREEROOM_P_H
#define VORLIN_GRIDTREEROOM_P_H

#include <QtCore/QPointer>

#include "GridColumnBase.h"

VORLIN_BEGIN_NAMESPACE

class GridTreeViewOptions;
class GridViewBase;

// Widens the first column once by three indentation steps, so the tree's levels have room
// before its text. `roomColumn` remembers the column that got it.
void vln_giveTreeLevelsRoom(GridViewBase *view, const GridTreeViewOptions *options,
                            QPointer<GridColumnBase> &roomColumn);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTREEROOM_P_H
