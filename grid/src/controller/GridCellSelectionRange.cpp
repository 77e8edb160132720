/*
 * Implements a cell rectangle as two persistent corner rows that also carry the left and right
 * columns. The constructor sorts any two cells into these corners, and every test reads the edges
 * afresh through top(), bottom(), left() and right(). A row edge of -1 means that the corner has
 * no row, and the tests then answer false.
 */
#include "controller/GridCellSelectionRange.h"

#include "controller/GridModelController.h"
#include "controller/GridRow.h"

VORLIN_BEGIN_NAMESPACE

static GridRow rowOf(const GridCell &cell, int rowIndex)
{
    return cell.controller() ? cell.controller()->getGridRow(rowIndex) : GridRow();
}

// The corners may come in any order. Cells at row 7, column 1 and row 3, column 4 give a top left
// of row 3, column 1 and a bottom right of row 7, column 4.
GridCellSelectionRange::GridCellSelectionRange(GridModelController *controller, const GridCell &a, const GridCell &b)
    : m_controller(controller),
      m_topLeft(rowOf(a.rowIndex() <= b.rowIndex() ? a : b, qMin(a.rowIndex(), b.rowIndex()))),
      m_bottomRight(rowOf(a.rowIndex() <= b.rowIndex() ? b : a, qMax(a.rowIndex(), b.rowIndex())))
{
    m_topLeft.setColumnIndex(qMin(a.columnIndex(), b.columnIndex()));
    m_bottomRight.setColumnIndex(qMax(a.columnIndex(), b.columnIndex()));
}

int GridCellSelectionRange::top() const { return m_topLeft.controller() ? m_topLeft.rowIndex() : -1; }
int GridCellSelectionRange::bottom() const { return m_bottomRight.controller() ? m_bottomRight.rowIndex() : -1; }

GridCell GridCellSelectionRange::topLeft() const
{
    const int row = top();
    // Without a row the cell has no controller either, but it keeps its column.
    return row == -1 ? GridCell(nullptr, -1, left()) : GridCell(m_controller, row, left());
}

GridCell GridCellSelectionRange::bottomRight() const
{
    const int row = bottom();
    return row == -1 ? GridCell(nullptr, -1, right()) : GridCell(m_controller, row, right());
}

bool GridCellSelectionRange::isValid() const
{
    const int t = top();
    // Each corner follows its own record, so a new sort can put the bottom row above the top one.
    // Such a range counts as invalid.
    return t != -1 && left() != -1 && bottom() >= t && right() >= left();
}

bool GridCellSelectionRange::contains(const GridCell &cell) const
{
    const int t = top();
    return t != -1 && t <= cell.rowIndex() && cell.rowIndex() <= bottom() && left() <= cell.columnIndex()
        && cell.columnIndex() <= right();
}

bool GridCellSelectionRange::contains(const GridRow &row) const
{
    // Columns play no part here: a row is inside as soon as the range touches any of its cells.
    const int t = top();
    return t != -1 && t <= row.rowIndex() && row.rowIndex() <= bottom();
}

bool GridCellSelectionRange::contains(const GridCellSelectionRange &other) const
{
    return isValid() && other.isValid() && top() <= other.top() && other.bottom() <= bottom()
        && left() <= other.left() && other.right() <= right();
}

bool GridCellSelectionRange::intersects(const GridCellSelectionRange &other) const
{
    // Edges are inclusive, so rows 2 to 5 and rows 5 to 8 meet in row 5, provided their columns
    // meet too.
    return isValid() && other.isValid() && top() <= other.bottom() && other.top() <= bottom()
        && left() <= other.right() && other.left() <= right();
}

GridCellSelectionRange GridCellSelectionRange::unite(const GridCellSelectionRange &other) const
{
    // Gives the bounding rectangle, which can take in cells of neither range: rows 1 to 2 with
    // rows 8 to 9 become rows 1 to 9.
    return GridCellSelectionRange(m_controller,
                                  GridCell(m_controller, qMin(top(), other.top()), qMin(left(), other.left())),
                                  GridCell(m_controller, qMax(bottom(), other.bottom()), qMax(right(), other.right())));
}

GridCellSelectionRange GridCellSelectionRange::intersected(const GridCellSelectionRange &other) const
{
    // The inner edges win: rows 2 to 6 and rows 4 to 9 share rows 4 to 6.
    return GridCellSelectionRange(m_controller,
                                  GridCell(m_controller, qMax(top(), other.top()), qMax(left(), other.left())),
                                  GridCell(m_controller, qMin(bottom(), other.bottom()), qMin(right(), other.right())));
}

VORLIN_END_NAMESPACE
