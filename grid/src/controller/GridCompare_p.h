#ifndef VORLIN_GRIDCOMPARE_P_H
#define VORLIN_GRIDCOMPARE_P_H

#include "controller/GridCompare.h"

VORLIN_BEGIN_NAMESPACE

// The kinds of values in the order that vln_compareVariant puts them.
enum GridValueKind {
    GridKindInvalid = 0,
    GridKindNaN = 1,
    GridKindBool = 2,
    GridKindNumber = 3,
    GridKindChar = 4,
    GridKindString = 5,
    GridKindDate = 6,
    GridKindTime = 7,
    GridKindDateTime = 8,
    GridKindOther = 9
};

GridValueKind vln_valueKind(const QVariant &v);
bool vln_isIntegral(int typeId);
bool vln_isSigned(int typeId);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOMPARE_P_H
