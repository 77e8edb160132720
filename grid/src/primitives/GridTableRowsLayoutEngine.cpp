/*
 * Hands out row rectangles during a layout pass and caches which columns are in sight. beginLayout
 * sets up three empty areas, takeRowRect then cuts rows off their leading ends, and endLayout
 * closes the pass. Between those two calls, and during columnWindowChanged, rows can ask
 * cellWindow for a shared column list instead of testing each cell themselves. The areas, the
 * allowance and the base class's remaining extent are running state, so the order of takeRowRect
 * calls decides where rows land.
 */
#include "primitives/GridTableRowsLayoutEngine.h"

#include <limits>

#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kEngineGap = 5;


// A running area as (along1, along2) x (across1, across2), turned into a rectangle per orientation.
QRect areaRect(bool horizontal, int cross, int from, int to)
{
    // Ends are inclusive, so a to that is one less than from gives an empty area, the state in
    // which beginLayout leaves all three.
    QRect r;
    if (horizontal)
        r.setCoords(0, from, cross - 1, to);
    else
        r.setCoords(from, 0, to, cross - 1);
    return r;
}
} // namespace

// Windows are handed out only while active is set.
struct GridTableRowsLayoutEngine::CellWindows
{
    bool active = false;
    QList<CellWindow> windows;
};

GridTableRowsLayoutEngine::GridTableRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive)
    : GridRowsLayoutEngine(view, rowsPrimitive), m_windows(new CellWindows)
{ }

GridTableRowsLayoutEngine::~GridTableRowsLayoutEngine()
{
    delete m_windows;
}

void GridTableRowsLayoutEngine::columnWindowChanged()
{
    // Cleared on both sides of the pass, so no window outlives the column layout it was computed
    // from.
    m_windows->windows.clear();
    m_windows->active = true;
    GridRowsLayoutEngine::columnWindowChanged();
    m_windows->active = false;
    m_windows->windows.clear();
}

void GridTableRowsLayoutEngine::dropCellWindows()
{
    m_windows->windows.clear();
}

// Finds or builds the window for exactly this range. The pointer leads into the cached list, so
// use it before the next call or dropCellWindows. Null means no pass is running, or there is no
// layout or no first data row to read columns from; the caller then checks its own cells.
const GridTableRowsLayoutEngine::CellWindow *GridTableRowsLayoutEngine::cellWindow(int from, int to)
{
    if (!m_windows->active)
        return nullptr;
    for (const CellWindow &w : qAsConst(m_windows->windows)) {
        if (w.from == from && w.to == to)
            return &w;
    }
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridRowLayoutItem *any = itemCount() > 0 ? itemAt(0) : nullptr;
    GridDataRowPrimitive *row = any ? any->dataRowPrimitive() : nullptr;
    if (!layout || !row)
        return nullptr;
    // Rows of a few indents share a pass; more than that is not worth keeping.
    if (m_windows->windows.size() >= 8)
        m_windows->windows.removeFirst();
    const bool horizontal = layout->orientation() == 1;
    CellWindow w;
    w.from = from;
    w.to = to;
    // Every item holds a cell for every column, so the first item's cells name the columns.
    for (auto it = row->cells().cbegin(); it != row->cells().cend(); ++it) {
        const GridCellPlacement p = layout->cellPlacement(it.key());
        if (!p.visible)
            continue;
        const QRect r = horizontal ? p.cellRect : p.cellRect.transposed();
        // Taken before the range test, so cells out of sight count too and the preview's top does
        // not shift while scrolling.
        w.bottom = qMax(w.bottom, vln_addSat(r.bottom(), 1));
        if (p.first || p.fixedPosition != 0 || (r.right() >= from && r.left() <= to))
            w.columns.append(it.key());
    }
    m_windows->windows.append(w);
    return &m_windows->windows.last();
}

int GridTableRowsLayoutEngine::beginLayout(int crossSize, int extent, int firstRowOffset, bool force)
{
    m_windows->windows.clear();
    m_windows->active = true;
    GridRowsLayoutEngine::beginLayout(crossSize, extent, firstRowOffset, force);
    m_allowance = firstRowOffset;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    const bool horizontal = !layout || layout->orientation() == 1;
    const QRect r = layout ? layout->scrollableRowsRect() : QRect();
    const int rStart = horizontal ? r.top() : r.left();
    const int rEnd = horizontal ? r.bottom() : r.right();
    // The middle starts earlier by the part of the first row that is scrolled away: a start of 40
    // and an offset of 12 give 28. An engine with its own rows primitive counts from 0.
    const int middle = vln_addSat(ownsRowsPrimitive() ? 0 : rStart, -firstRowOffset);
    m_middle = areaRect(horizontal, crossSize, middle, vln_addSat(middle, -1));
    int top = 0;
    GridViewOptions *o = view() ? view()->options() : nullptr;
    if (!ownsRowsPrimitive() && o && int(o->newRowPlace()) == 1 && layout)
        top = vln_addSat(layout->defaultRowHeight(), kEngineGap);
    m_top = areaRect(horizontal, crossSize, top, vln_addSat(top, -1));
    // rEnd is inclusive, so the strip starts one past it plus the gap of 5: an end of 299 gives
    // 305, which is also the result.
    m_bottom = areaRect(horizontal, crossSize, vln_addSat(rEnd, 6), vln_addSat(rEnd, 5));
    return vln_addSat(rEnd, 6);
}

void GridTableRowsLayoutEngine::endLayout()
{
    // The base class finishes while the windows are still active, so rows placed in that step can
    // share them.
    GridRowsLayoutEngine::endLayout();
    m_windows->active = false;
    m_windows->windows.clear();
}

void GridTableRowsLayoutEngine::updateCell(GridColumnBase *column)
{
    for (int i = 0; i < itemCount(); ++i)
        itemAt(i)->updateCell(column);
    // The new row's item is held apart from the indexed items, so the loop does not reach it.
    if (newRowItem())
        newRowItem()->updateCell(column);
}

void GridTableRowsLayoutEngine::updateCellButtons(GridColumnBase *column)
{
    for (int i = 0; i < itemCount(); ++i)
        itemAt(i)->updateCellButtons(column);
    if (newRowItem())
        newRowItem()->updateCellButtons(column);
}

GridRowLayoutItem *GridTableRowsLayoutEngine::createItem()
{
    return new GridTableRowLayoutItem(this);
}

bool GridTableRowsLayoutEngine::placeEntry(const GridRow &row, bool isSummary, int pinnedPlace, QRect *rect)
{
    QRect r;
    // The row's room is used up even if the caller passes no rect.
    const bool fits = takeRowRect(row, isSummary, pinnedPlace, r);
    if (rect)
        *rect = r;
    return fits;
}

// Cuts the next d units off the chosen area and moves the area on, whether or not the row fits.
// From a top of 40, a d of 20 gives 40 to 59 and the next row starts at 60; a d of 0 gives an
// empty rectangle.
bool GridTableRowsLayoutEngine::takeRowRect(const GridRow &row, bool isGroupSummary, int area, QRect &rect)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    const bool horizontal = !layout || layout->orientation() == 1;
    const int d = layout ? (isGroupSummary ? layout->groupSummaryExtent(row) : layout->rowExtent(row, false)) : 0;
    QRect &running = area == 1 ? m_top : (area == 2 ? m_bottom : m_middle);
    if (horizontal) {
        running.setBottom(vln_addSat(running.top(), vln_addSat(d, -1)));
        rect = running;
        running.setTop(vln_addSat(running.top(), d));
        running.setBottom(vln_addSat(running.bottom(), d));
    } else {
        running.setRight(vln_addSat(running.left(), vln_addSat(d, -1)));
        rect = running;
        running.setLeft(vln_addSat(running.left(), d));
        running.setRight(vln_addSat(running.right(), d));
    }
    // Rows in the strips are always taken and do not use up the remaining extent.
    if (area == 1 || area == 2)
        return true;
    const int before = remainingExtent();
    setRemainingExtent(vln_addSat(before, -d));
    // Tested against the extent before this row, so a row that starts inside but ends outside
    // still fits. With 10 left and an allowance of 5, a row of 20 is taken; the next sees -10 and
    // is refused.
    return vln_addSat(before, m_allowance) > 0;
}

VORLIN_END_NAMESPACE
