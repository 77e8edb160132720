/*
 * A small value that names a cell by controller, grid row index and view column index, and
 * compares by all three. The numbers are not adjusted when rows move, so a kept cell may come to
 * name another record.
 */
#ifndef VORLIN_GRIDCELL_H
#define VORLIN_GRIDCELL_H

#include <QtCore/QModelIndex>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridRow;

// One cell: a grid row index and a view column index (not a model column).
class VORLIN_GRID_EXPORT GridCell
{
public:
    GridCell() = default;
    GridCell(const GridRow &row, int column);
    GridCell(GridModelController *controller, int rowIndex, int column)
        : m_controller(controller), m_rowIndex(rowIndex), m_column(column)
    {
    }

    GridModelController *controller() const { return m_controller; }
    int rowIndex() const { return m_rowIndex; }
    int columnIndex() const { return m_column; }
    GridRow row() const;
    QModelIndex modelIndex() const;
    bool operator==(const GridCell &o) const
    {
        return m_controller == o.m_controller && m_rowIndex == o.m_rowIndex && m_column == o.m_column;
    }

private:
    // Not owned. A default cell has no controller and -1 for both numbers, and its row() and
    // modelIndex() are then empty.
    GridModelController *m_controller = nullptr;
    int m_rowIndex = -1;
    int m_column = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELL_H
