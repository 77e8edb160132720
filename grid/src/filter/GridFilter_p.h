#ifndef VORLIN_GRIDFILTER_P_H
#define VORLIN_GRIDFILTER_P_H

#include <QtCore/QModelIndex>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class GridFilterCondition;

// A filter keeps what it read of a column between sweeps; the controller tells it which cells the
// model changed. Cells of one model data change:
void vln_gridFilterForgetCells(GridFilter *filter, const QModelIndex &topLeft, const QModelIndex &bottomRight);
// Rows or columns inserted, removed or moved, a layout change, a reset, another model:
void vln_gridFilterForgetAll(GridFilter *filter);

// Whether a tree is made of group and value conditions only, the kinds a layout file makes.
bool vln_gridPlainConditions(const GridFilterCondition *condition);
bool vln_gridSameConditions(const GridFilterCondition *a, const GridFilterCondition *b);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTER_P_H
