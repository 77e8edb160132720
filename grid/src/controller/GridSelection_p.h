#ifndef VORLIN_GRIDSELECTION_P_H
#define VORLIN_GRIDSELECTION_P_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>

#include <vector>

#include "controller/GridSelection.h"

VORLIN_BEGIN_NAMESPACE

// Rows of the selection that share their selected columns. The cell of row r and column c is
// `rows[r].siblingAtColumn(columns[c])` (an invalid index for an invalid row or a column of -1),
// exactly the index selectedIndexes() gives for it, in the same order: a large selection is
// walked without a list of all its cells.
struct GridSelectionBlock
{
    QList<int> columns; // the model column of each selected view column; -1 without binding
    std::vector<QModelIndex> rows; // each selected data row's index at model column 0
};

VORLIN_GRID_EXPORT void vln_gridSelectionBlocks(GridSelection *selection, std::vector<GridSelectionBlock> &blocks);

inline QModelIndex vln_gridSelectionCell(const GridSelectionBlock &block, size_t row, qsizetype column)
{
    const QModelIndex &first = block.rows[row];
    const int c = block.columns.at(column);
    return first.isValid() && c >= 0 ? first.siblingAtColumn(c) : QModelIndex();
}

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSELECTION_P_H
