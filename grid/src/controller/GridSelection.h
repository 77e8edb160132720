#ifndef VORLIN_GRIDSELECTION_H
#define VORLIN_GRIDSELECTION_H

#include <QtCore/QList>

#include <vector>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

struct GridSelectionBlock;

// The effective selection as ranges, with an iteration over its distinct cells in row-major
// order. The iteration walks the ranges themselves: memory grows with the number of ranges,
// never with the number of selected cells.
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
    // Moves to the first cell of the next row; false past the end.
    bool nextRow();
    const GridCell &cell() const;
    GridRow row() const;
    QModelIndexList selectedRowIndexes();
    QModelIndexList selectedIndexes();

private:
    friend void vln_gridSelectionBlocks(GridSelection *selection, std::vector<GridSelectionBlock> &blocks);
    // Rows top..bottom share one list of disjoint column spans, left to right.
    struct Band
    {
        int top;
        int bottom;
        QList<QPair<int, int>> spans;
    };
    void ensureCells() const;
    void rebuild() const;
    void place() const;
    GridModelController *m_controller;
    QList<GridCellSelectionRange> m_ranges;
    mutable QList<Band> m_bands;
    mutable int m_band = 0;
    mutable int m_row = 0;
    mutable int m_span = 0;
    mutable int m_column = 0;
    mutable GridCell m_cell;
    mutable bool m_dirty = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSELECTION_H
