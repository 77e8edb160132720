/*
 * Holds the rows area of a table view: the new row, the engine that lays out the rows, and the
 * heights of the fixed strips at the top and bottom. updateLayout does the fixed rows first and
 * then has the view's layout place the rest. The gap used here has to equal the engine's, because
 * both work out where the top strip's rows begin.
 */
#include "primitives/GridTableRowsPrimitive.h"

#include "controller/GridModelController.h"
#include "graphics/GridTableViewSelectionObject.h"
#include "primitives/GridNewRowPrimitive.h"
#include "primitives/GridRowSplitterPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableRowsLayoutEngine.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kRowsGap = 5;

} // namespace

GridTableRowsPrimitive::GridTableRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridRowsPrimitiveAbstract(view, parent)
{
    setId(11);
    m_newRow = new GridNewRowPrimitive(view, this);
    m_newRow->setVisibility(false);
    m_engine = new GridTableRowsLayoutEngine(view, this);
    m_engine->createNewRowItem();
}

GridTableRowsPrimitive::~GridTableRowsPrimitive()
{
    // The engine's items own row primitives that are our children: they go before the fixed parts.
    delete m_engine;
    // Cleared at once, so the rest of the teardown cannot reach the deleted engine through it.
    m_engine = nullptr;
    deleteFixedParts();
}

void GridTableRowsPrimitive::updateLayout()
{
    layoutFixedRows();
    if (GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view))
        layout->layoutRows(true);
}

GridDragDropObject *GridTableRowsPrimitive::createDragDropObject(const QPoint &pos)
{
    // Without options, or with single selection, the base class decides what a drag does.
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o && o->isMultiSelect())
        return new GridTableViewSelectionObject(m_view, pos);
    return GridRowsPrimitiveAbstract::createDragDropObject(pos);
}

// Adds up new row, pinned rows and gaps for each strip. With rows of 20, a new row at the top and
// two pinned there, the top is 25 + 40 + 5 = 70. Without a layout or options both heights are 0.
void GridTableRowsPrimitive::updateFixedRowsHeight()
{
    int top = 0;
    int bottom = 0;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (layout && o) {
        const int place = int(o->newRowPlace());
        const int newRow = layout->defaultRowHeight();
        if (place == 1)
            top = vln_addSat(top, vln_addSat(newRow, kRowsGap));
        const int atStart = controller ? controller->getPinnedGridRowAtBeginningCount() : 0;
        for (int i = 0; i < atStart; ++i)
            top = vln_addSat(top, layout->rowExtent(controller->getGridRow(i), false));
        if (atStart > 0)
            top = vln_addSat(top, kRowsGap);
        if (place == 2)
            bottom = vln_addSat(bottom, vln_addSat(newRow, kRowsGap));
        const int count = controller ? controller->getGridRowCount() : 0;
        const int atEnd = controller ? controller->getPinnedGridRowAtEndCount() : 0;
        // Rows pinned at the end are the last ones: 10 rows with 2 pinned gives 8 and 9. The index
        // test covers a pinned count larger than the row count.
        for (int i = count - atEnd; i < count; ++i) {
            if (i >= 0)
                bottom = vln_addSat(bottom, layout->rowExtent(controller->getGridRow(i), false));
        }
        if (atEnd > 0)
            bottom = vln_addSat(bottom, kRowsGap);
    }
    setFixedHeights(top, bottom);
}

GridRowsLayoutEngine *GridTableRowsPrimitive::createLayoutEngine()
{
    // A separate engine that does not use this primitive for its rows; it is not stored here, so
    // the caller takes it over.
    auto *engine = new GridTableRowsLayoutEngine(m_view, nullptr);
    engine->createNewRowItem();
    return engine;
}

VORLIN_END_NAMESPACE
