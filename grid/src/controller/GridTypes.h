#ifndef VORLIN_GRIDTYPES_H
#define VORLIN_GRIDTYPES_H

#include <QtCore/QFlags>
#include <QtCore/QMetaType>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Order of a sort or group rule; 0 is never stored in a rule.
enum SortOrder { SortNone = 0, SortAscending = 1, SortDescending = 2 };

// Fixed place of a row, column or root band.
enum ItemPosition { ItemPositionNone = 0, ItemPositionStart = 1, ItemPositionEnd = 2 };

// When the view submits pending edits to the model.
enum EditStrategy { SubmitOnCellChange = 0, SubmitOnRowChange = 1, SubmitManually = 2 };

enum SelectionOperator {
    SelectionClear = 0x1,
    SelectionAdd = 0x2,
    SelectionRemove = 0x4,
    SelectionInvert = 0x8,
    SelectionCurrent = 0x10
};
Q_DECLARE_FLAGS(SelectionOperators, SelectionOperator)
Q_DECLARE_OPERATORS_FOR_FLAGS(SelectionOperators)

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTYPES_H
