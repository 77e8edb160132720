#ifndef VORLIN_GRIDSELECTION_H
#define VORLIN_GRIDSELECTION_H

#include <QtCore/QList>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

// The effective selection as ranges, with an iteration over its distinct cells.
class VORLIN_GRID_EXPORT GridSelection
{
public:
    explicit GridSelection(GridModelController *controller);

    void clear();
    const QList<GridCellSelectionRange> &ranges() const { return m_ranges; }
    void setRanges(const QList<GridCellSelectionRange> &ranges);
    bool isEmpty() const { return m_ranges.isEmpty(); }
    void reset();
    void toFirst();
    bool end() const;
    bool next();
    const GridCell &cell() const;
    GridRow row() const;
    QModelIndexList selectedRowIndexes();
    QModelIndexList selectedIndexes();

private:
    void ensureCells();
    GridModelController *m_controller;
    QList<GridCellSelectionRange> m_ranges;
    int m_current = 0;
    QList<GridCell> m_cells;
    bool m_dirty = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSELECTION_H
