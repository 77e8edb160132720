#ifndef VORLIN_GRIDFIXEDCOLUMNS_P_H
#define VORLIN_GRIDFIXEDCOLUMNS_P_H

#include "views/GridColumnBase.h"
#include "views/GridColumnHeaderLayout.h"

VORLIN_BEGIN_NAMESPACE

// Where a header item is held while the columns scroll: only root items are fixed, and a banded
// column or inner band stays with its root band. Walks the items up, so that passes over every
// cell ask no cast or lookup of the view.
inline ItemPosition vln_heldPosition(const GridColumnHeaderItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    const GridColumnBase *column = item ? item->column() : nullptr;
    return column ? column->fixedPosition() : ItemPositionNone;
}

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFIXEDCOLUMNS_P_H
