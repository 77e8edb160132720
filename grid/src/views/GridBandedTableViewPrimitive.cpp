/*
 * Specializes the table's root primitive by overriding its factory methods, so that the header
 * panel and the object made for a dragged column are the banded kinds. Header printing goes
 * through the shared strip routine.
 */
#include "GridBandedTableViewPrimitive.h"

#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTableViewPrimitive::GridBandedTableViewPrimitive(GraphicControl *control)
    : GridTableViewPrimitive(control) { }

GridBandedTableViewPrimitive::~GridBandedTableViewPrimitive() = default;

GridTableHeaderPanelPrimitive *GridBandedTableViewPrimitive::createHeaderPanel(GraphicPrimitive *parent)
{
    return new GridBandedTableHeaderPanelPrimitive(m_view, parent);
}

GridTableDragColumnObject *GridBandedTableViewPrimitive::createColumnDragObject(
        const QPoint &point, GridColumnBase *column, GraphicPrimitive *source)
{
    // Without a column there is nothing to drag, so the caller gets null and has to check for it.
    return column ? new GridBandedTableDragColumnObject(point, column, source) : nullptr;
}

bool GridBandedTableViewPrimitive::printHeader(QPainter &painter, int &remaining, int &startColumn)
{
    // Only forwards, with the last argument fixed to true.
    return printHeaderStrip(painter, remaining, startColumn, true);
}

VORLIN_END_NAMESPACE
