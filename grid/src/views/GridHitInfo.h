#ifndef VORLIN_GRIDHITINFO_H
#define VORLIN_GRIDHITINFO_H

#include <QtCore/QRect>

#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// What lies under a point of a view: the kind of part (the id its primitive carries),
// the part's rectangle in viewport coordinates and the cell it belongs to.
class VORLIN_GRID_EXPORT GridHitInfo
{
public:
    enum Info : int {
        NoHit = 0,
        GroupPanel = 1,
        FieldChooser = 2,
        ColumnHeader = 4,
        TabColumn = 5,
        ColumnFilterButton = 6,
        BandHeader = 7,
        Cell = 8,
        PreviewRow = 9,
        DataRow = 10,
        RowsArea = 11,
        CellButton = 12,
        GroupSummaryCell = 13,
        FooterSummaryCell = 14,
        GroupRow = 16
    };

    GridHitInfo() = default;
    GridHitInfo(Info info, GridViewBase *view, const QRect &rect, int row, int column);

    Info info() const { return m_info; }
    GridViewBase *view() const { return m_view; }
    const QRect &rect() const { return m_rect; }
    GridRow row() const;
    int rowIndex() const { return m_cell.rowIndex(); }
    int columnIndex() const { return m_cell.columnIndex(); }
    QModelIndex modelIndex() const;
    const GridCell &cell() const { return m_cell; }

private:
    Info m_info = NoHit;
    GridViewBase *m_view = nullptr;
    QRect m_rect;
    GridCell m_cell;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDHITINFO_H
