/*
 * Declares a selection rectangle that is kept by its two corners. Because the corners are
 * persistent rows, row numbers are looked up when asked for and may differ between two calls if
 * the grid was sorted or changed in between.
 */
#ifndef VORLIN_GRIDCELLSELECTIONRANGE_H
#define VORLIN_GRIDCELLSELECTIONRANGE_H

#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridPersistentRow.h>

VORLIN_BEGIN_NAMESPACE

// A rectangle of cells, inclusive on all sides; its rows follow their records.
class VORLIN_GRID_EXPORT GridCellSelectionRange
{
public:
    // The two cells may be any opposite corners, in either order.
    GridCellSelectionRange(GridModelController *controller, const GridCell &a, const GridCell &b);

    GridCell topLeft() const;
    GridCell bottomRight() const;
    bool isValid() const;
    bool contains(const GridCell &cell) const;
    bool contains(const GridRow &row) const;
    bool contains(const GridCellSelectionRange &other) const;
    bool intersects(const GridCellSelectionRange &other) const;
    GridCellSelectionRange unite(const GridCellSelectionRange &other) const;
    GridCellSelectionRange intersected(const GridCellSelectionRange &other) const;
    GridModelController *controller() const { return m_controller; }

    int top() const;
    int bottom() const;
    // Both columns are stored in the corner rows as view column indexes; right() may be far beyond
    // the last real column when whole rows are meant.
    int left() const { return m_topLeft.columnIndex(); }
    int right() const { return m_bottomRight.columnIndex(); }

private:
    GridModelController *m_controller;
    GridPersistentRow m_topLeft;
    GridPersistentRow m_bottomRight;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLSELECTIONRANGE_H
