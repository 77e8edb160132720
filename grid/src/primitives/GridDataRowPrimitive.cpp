/*
 * Keeps one cell per column of a data row, paints the row's background and turns mouse positions
 * into row sizing or dragging. createCell() fills the map of cells, and the methods that refresh
 * or remove a cell look it up there and do nothing for a column without one. The cursor, the press
 * and the start of a drag all ask sizingZone(), so they agree on where the grip lies. Orientation
 * 1 is handled as rows running downward, orientation 2 as rows running sideways.
 */
#include "primitives/GridDataRowPrimitive.h"

#include <typeinfo>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionViewItem>

#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "graphics/GridTableRowSizingObject.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridCellDragObject.h"
#include "views/GridViewOptions.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableCellPrimitive.h"
#include "primitives/GridTablePreviewRowPrimitive.h"
#include "primitives/GridCellDragObject.h"
#include "primitives/GridTableRowHeaderPrimitive.h"
#include "primitives/GridPreviewExpandButtonPrimitive_p.h"
#include "views/GridCellPainting.h"
#include "views/GridColumn.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

bool vln_gridRowCutsToOwedClip(const GraphicPrimitive *primitive)
{
    // Its lines, bands, panel and selection fill each cut themselves to the owed clip or pay it;
    // what a subclass draws is its own. A row too tall for its panel to be probed (a memo's) would pay
    // after its lines, a state block more than a clip set first.
    return primitive && typeid(*primitive) == typeid(GridTableDataRowPrimitive)
            && primitive->height() <= vln_gridTallestProbedRowPanel();
}

GridDataRowPrimitive::GridDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item)
{
    setOverflow(ScrollOverflow(0));
    setId(10);
    m_preview = new GridTablePreviewRowPrimitive(item ? item->view() : nullptr, this, item);
}

GridDataRowPrimitive::~GridDataRowPrimitive()
{
    // A row header or expand button moved into a cell must not go down with it.
    if (item() && item()->rowHeaderPrimitive())
        item()->rowHeaderPrimitive()->setParentGP(nullptr);
    // Given back to the preview row before the cells go, so that no cell still holds the button
    // when qDeleteAll() runs.
    if (m_preview && m_preview->expandButton())
        m_preview->expandButton()->setParentGP(m_preview);
    delete m_preview;
    m_preview = nullptr;
    qDeleteAll(m_cells);
    m_cells.clear();
}

// Does nothing for a null column or one that already has a cell, so it can be called again for the
// same columns. The grid's class decides the kind of cell: a TreeGrid gets tree cells, everything
// else, a missing view included, plain ones.
void GridDataRowPrimitive::createCell(GridColumnBase *column)
{
    if (!column || m_cells.contains(column))
        return;
    GridViewBase *v = view();
    GridTableCellPrimitive *cell = nullptr;
    if (v && qobject_cast<TreeGrid *>(v->grid()))
        cell = new GridTreeCellPrimitive(v, this, item(), column);
    else
        cell = new GridTableCellPrimitive(v, this, item(), column);
    // The cell must be in the map before updateCellButtons() runs, which finds it there by its
    // column.
    m_cells.insert(column, cell);
    cell->followRowResets(this);
    updateCellButtons(column);
}

void GridDataRowPrimitive::removeCell(GridColumnBase *column)
{
    GridTableCellPrimitive *cell = m_cells.value(column);
    if (!cell)
        return;
    // The row lives on after this cell, so the header and the expand button are detached first:
    // deleting the cell while it is their parent would take them along.
    if (item() && item()->rowHeaderPrimitive())
        item()->rowHeaderPrimitive()->setParentGP(nullptr);
    if (m_preview && m_preview->expandButton())
        m_preview->expandButton()->setParentGP(nullptr);
    cell->clearButtonGraphics();
    m_cells.remove(column);
    delete cell;
}

void GridDataRowPrimitive::updateCell(GridColumnBase *column)
{
    if (GridTableCellPrimitive *cell = m_cells.value(column))
        cell->dropEditor();
}

// Rebuilds the button graphics from nothing, so a repeated call leaves no duplicates. A column
// that is not a GridColumn ends up with none.
void GridDataRowPrimitive::updateCellButtons(GridColumnBase *column)
{
    GridTableCellPrimitive *cell = m_cells.value(column);
    if (!cell)
        return;
    cell->clearButtonGraphics();
    if (auto *gridColumn = qobject_cast<GridColumn *>(column)) {
        for (GridCellButton *button : gridColumn->cellButtons())
            cell->addButtonGraphic(button);
    }
}

void GridDataRowPrimitive::resetCellsEditorState()
{
    // What each cell's own reset would find now, the same for every cell of the row.
    GridViewBase *v = view();
    // No fade is allowed while the view applies a state; otherwise the item's need for a refresh
    // decides. Only the serial moves here, so the cost does not grow with the number of cells,
    // while the preview row is reset at once.
    m_cellsResetFade = v && v->applyingState() != 0 ? false : (item() ? item()->needsRefresh() : false);
    ++m_cellsReset;
    if (m_preview)
        m_preview->resetEditorState();
}

QRect GridDataRowPrimitive::sizingZone() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (!layout || !layout->metrics().rowSeparator)
        return QRect();
    const int g = layout->rowSizingGripSize();
    const QRect b = ScrollableGraphicPrimitive::boundedRect();
    if (g <= 0)
        return QRect();
    if (layout->orientation() == 1)
        return QRect(b.left(), b.bottom() - g + 1, b.width(), g);
    // QRect::right() and bottom() name the last pixel inside, hence the + 1: in a row 200 wide
    // starting at 0, a grip of 4 begins at 199 - 4 + 1 = 196 and covers 196 to 199.
    return QRect(b.right() - g + 1, b.top(), g, b.height());
}

void GridDataRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowPrimitiveAbstract::paintEvent(painter);
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !item())
        return;
    const int policy = int(o->selectionPolicy());
    const bool wholeRow = policy == 1 || policy == 3;
    QStyleOptionViewItem option;
    item()->initCellStyleOption(option, nullptr, -1, isMouseOverRecursive(), true, dataRect(wholeRow),
                                Qt::AlignLeft | Qt::AlignVCenter);
    drawRowBackground(&painter, option);
}

void GridDataRowPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    const bool inZone = sizingZone().contains(pos);
    if (inZone)
        setCursor(layout && layout->orientation() == 2 ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        setCursor(QCursor());
}

void GridDataRowPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    // A press on the grip stays out of the base class's press handling; createDragDropObject()
    // tests the same zone to start the sizing.
    if (sizingZone().contains(pos))
        return;
    GridRowPrimitiveAbstract::mousePressEvent(pos, event);
}

int GridDataRowPrimitive::checkDragDropEvent(const QPoint &pos, GridDragDropObject *object)
{
    GridCellDragObject *drag = qobject_cast<GridCellDragObject *>(object);
    if (!drag || !item())
        return 0;
    // The upper (left) half drops before the row, the lower (right) half after it.
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    const bool o1 = !layout || layout->orientation() == 1;
    const int along = o1 ? pos.y() : pos.x();
    const int extent = o1 ? height() : width();
    // Zone 0 is outside the row, 3 its first half, 4 its second. With an extent of 25 the halves
    // split at 12: positions 0 to 11 give 3, 12 to 24 give 4. The result is 0 for a foreign drag,
    // 1 for a refused drop and 2 for an accepted one.
    const int zone = along < 0 || along >= extent ? 0 : along < extent / 2 ? 3 : 4;
    const QRect global(mapToGlobal(QPoint(0, 0)), rect().size());
    return drag->checkRowDrop(zone, item()->gridRow(), global) ? 2 : 1;
}

GridDragDropObject *GridDataRowPrimitive::createDragDropObject(const QPoint &pos)
{
    // Sizing is tested before dragEnabled(), so rows can be sized with dragging turned off, and
    // the grip never starts a cell drag.
    if (sizingZone().contains(pos) && item()) {
        GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
        return new GridTableRowSizingObject(item(), layout ? layout->orientation() : 1);
    }
    GridViewOptions *o = view() ? view()->options() : nullptr;
    if (o && o->dragEnabled())
        return new GridCellDragObject(view(), this, pos);
    return nullptr;
}

void GridTableDataRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    // scrollX() is zero except in orientation 1 and scrollY() except in orientation 2, so the
    // shift runs along one axis at most. With columns fixed at the start the painter stays where
    // it is.
    if (layout && layout->fixedStartWidth() == 0)
        painter.translate(-scrollX(), -scrollY());
    GridDataRowPrimitive::paintEvent(painter);
}

int GridTableDataRowPrimitive::scrollX() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 1 ? layout->scrollX() : 0;
}

int GridTableDataRowPrimitive::scrollY() const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    return layout && layout->orientation() == 2 ? layout->scrollY() : 0;
}

VORLIN_END_NAMESPACE
