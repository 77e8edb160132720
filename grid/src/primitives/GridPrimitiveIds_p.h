#ifndef VORLIN_GRIDPRIMITIVEIDS_P_H
#define VORLIN_GRIDPRIMITIVEIDS_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Kinds of the header-side primitives, by which hit tests and drops tell them apart.
enum GridHeaderPrimitiveId : int {
    GroupPanelPrimitiveId = 1,
    FieldChooserPrimitiveId = 2,
    ColumnHeaderPrimitiveId = 4,
    TabColumnPrimitiveId = 5,
    ColumnFilterButtonPrimitiveId = 6,
    BandHeaderPrimitiveId = 7
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPRIMITIVEIDS_P_H
