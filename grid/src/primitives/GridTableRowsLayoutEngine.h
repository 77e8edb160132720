#ifndef VORLIN_GRIDTABLEROWSLAYOUTENGINE_H
#define VORLIN_GRIDTABLEROWSLAYOUTENGINE_H

#include <VorlinGrid/GridRowsLayoutEngine.h>

VORLIN_BEGIN_NAMESPACE

// Hands out row rectangles in three running areas: the top strip, the scrolling middle, the bottom strip.
class VORLIN_GRID_EXPORT GridTableRowsLayoutEngine : public GridRowsLayoutEngine
{
    Q_OBJECT
public:
    GridTableRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive);
    ~GridTableRowsLayoutEngine() override;

    int beginLayout(int crossSize, int extent, int firstRowOffset, bool force) override;
    void endLayout() override;
    void updateCell(GridColumnBase *column) override;
    void updateCellButtons(GridColumnBase *column) override;
    GridRowLayoutItem *createItem() override;
    bool placeEntry(const GridRow &row, bool isSummary, int pinnedPlace, QRect *rect) override;
    // area 1 the top strip, 2 the bottom strip, anything else the middle.
    bool takeRowRect(const GridRow &row, bool isGroupSummary, int area, QRect &rect);
    // The extent a middle row may reach past the area and still be taken.
    int extentAllowance() const { return m_allowance; }
    void setExtentAllowance(int allowance) { m_allowance = allowance; }

    void columnWindowChanged() override;
    // The columns a row places for a window of cell positions (header coordinates), found once
    // per pass and shared by the rows; null outside a pass.
    struct CellWindow
    {
        int from = 0;
        int to = -1;
        int bottom = 0; // below the lowest cell of a row, placed or not
        QList<GridColumnBase *> columns;
    };
    const CellWindow *cellWindow(int from, int to);
    // Forgets the windows found: the columns changed.
    void dropCellWindows();

    QRect middleArea() const { return m_middle; }
    QRect topArea() const { return m_top; }
    QRect bottomArea() const { return m_bottom; }

private:
    QRect m_middle;
    QRect m_top;
    QRect m_bottom;
    int m_allowance = 0;
    struct CellWindows;
    CellWindows *m_windows = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEROWSLAYOUTENGINE_H
