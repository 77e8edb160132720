/*
 * Paints a group footer row: the base row first, then a strip over the data rectangle that the
 * summary cells lie on. The row item's summary engine draws that strip when there is one;
 * otherwise it is a plain fill. The table variant shifts the painter by its scroll offsets before
 * running the same painting.
 */
#include "primitives/GridSummaryRowPrimitive.h"

#include <QtGui/QPainter>

#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridSummaryRowPrimitive::GridSummaryRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item)
{
    setOverflow(ScrollOverflow(0));
}

void GridSummaryRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowPrimitiveAbstract::paintEvent(painter);
    // The strip behind the summary cells, in the cell palette.
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o)
        return;
    if (GridSummaryLayoutEngine *engine = item() ? item()->summaryLayoutEngine() : nullptr)
        engine->drawBackground(painter, QPalette(o->cellPalette()), dataRect(false));
    else
        painter.fillRect(dataRect(false), o->cellPalette().brush(QPalette::AlternateBase));
}

void GridTableSummaryRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    // Only a row with no fixed start area is shifted here. Each offset is 0 except in its own
    // orientation, so at most one axis moves: at orientation 1 with a scroll of 30, everything is
    // painted 30 pixels further left.
    if (layout && layout->fixedStartWidth() == 0)
        painter.translate(-scrollX(), -scrollY());
    GridSummaryRowPrimitive::paintEvent(painter);
}

int GridTableSummaryRowPrimitive::scrollX() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 1 ? layout->scrollX() : 0;
}

int GridTableSummaryRowPrimitive::scrollY() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 2 ? layout->scrollY() : 0;
}

VORLIN_END_NAMESPACE
