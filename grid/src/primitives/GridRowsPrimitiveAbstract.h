/*
 * Declares the base of a view's rows area. A derived class supplies the layout engine and the
 * fixed heights, while the base does the lookup by view, the splitters, presses and cell drops.
 */
#ifndef VORLIN_GRIDROWSPRIMITIVEABSTRACT_H
#define VORLIN_GRIDROWSPRIMITIVEABSTRACT_H

#include <VorlinGrid/ScrollableGraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridNewRowPrimitive;
class GridRowSplitterPrimitive;
class GridRowsLayoutEngine;
class GridViewBase;

// The scrolling area of a view's rows with its two fixed strips (new row, pinned rows).
class VORLIN_GRID_EXPORT GridRowsPrimitiveAbstract : public ScrollableGraphicPrimitive
{
public:
    GridRowsPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent);
    ~GridRowsPrimitiveAbstract() override;

    // The rows area a view shows, or null.
    static GridRowsPrimitiveAbstract *of(GridViewBase *view);

    void updateLayout() override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;
    // relayout() calls this before updateLayout(), because the layout reads the heights set here.
    virtual void updateFixedRowsHeight();
    virtual GridRowsLayoutEngine *createLayoutEngine() = 0;

    GridViewBase *view() const { return m_view; }
    GridRowsLayoutEngine *layoutEngine() const { return m_engine; }
    GridNewRowPrimitive *newRowPrimitive() const { return m_newRow; }
    GridRowSplitterPrimitive *newRowSplitter() const { return m_newRowSplitter; }
    GridRowSplitterPrimitive *topPinnedSplitter() const { return m_topSplitter; }
    GridRowSplitterPrimitive *bottomPinnedSplitter() const { return m_bottomSplitter; }
    int topFixedHeight() const { return m_topFixedHeight; }
    int bottomFixedHeight() const { return m_bottomFixedHeight; }
    void layoutFixedRows();

protected:
    // Only stores the numbers; rows and strips move at the next layout.
    void setFixedHeights(int top, int bottom)
    {
        m_topFixedHeight = top;
        m_bottomFixedHeight = bottom;
    }
    void deleteFixedParts();

    // Also the key of this area's entry behind of(), so it must not change after construction.
    GridViewBase *m_view;
    // Null until set outside this base; layoutRows() does nothing without it.
    GridRowsLayoutEngine *m_engine = nullptr;
    GridNewRowPrimitive *m_newRow = nullptr;
    GridRowSplitterPrimitive *m_newRowSplitter = nullptr;
    GridRowSplitterPrimitive *m_topSplitter = nullptr;
    GridRowSplitterPrimitive *m_bottomSplitter = nullptr;

private:
    // Both are measured in the direction in which rows follow each other, so in orientation 2 they
    // are widths at the left and right.
    int m_topFixedHeight = 0;
    int m_bottomFixedHeight = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWSPRIMITIVEABSTRACT_H
