/*
 * Follows one mouse gesture on one cell. A left press records whether the cell already had focus
 * and asks the layout to focus it; the release may ask again with a flag chosen from that record,
 * then emits the click or the double click pair of signals. The row is looked up afresh at each
 * step, as its index may change between press and release. Signal handlers can destroy the view or
 * this object, so the end of a release works from local copies.
 */
#include "primitives/CellMouseClickHandler.h"

#include <QtGui/QMouseEvent>

#include "controller/GridCell.h"
#include "controller/GridModelController.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridEventArgs.h"
#include "views/GridViewBase.h"
#include "views/GridViewport.h"

VORLIN_BEGIN_NAMESPACE

CellMouseClickHandler::CellMouseClickHandler(GridViewBase *view, const GridRow &row, int columnIndex)
    : m_view(view), m_column(columnIndex)
{
    // Without a controller no persistent row is made, and row() then returns a default one.
    if (view && view->modelController())
        m_row = new GridPersistentRow(row);
}

CellMouseClickHandler::~CellMouseClickHandler()
{
    delete m_row;
}

GridRow CellMouseClickHandler::row() const
{
    return m_row ? m_row->row() : GridRow();
}

bool CellMouseClickHandler::isDragging() const
{
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    GraphicControl *control = grid ? grid->viewportControl() : nullptr;
    return control && control->dragDropState() == 2;
}

bool CellMouseClickHandler::mousePress(QMouseEvent *event, bool plain)
{
    // Set before the early returns, so isPressed() holds even for a press that moves no focus.
    m_pressed = true;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout || !event || isDragging())
        return false;
    const GridRow current = row();
    if (event->button() == Qt::RightButton) {
        // The mark is on for this one call and cleared before returning, whatever setCellFocus()
        // answers.
        layout->setRightButtonFocus(true);
        const bool result = layout->setCellFocus(current.rowIndex(), m_column, Qt::NoModifier, 0);
        layout->setRightButtonFocus(false);
        return result;
    }
    if (event->button() != Qt::LeftButton)
        return false;
    GridModelController *controller = m_view->modelController();
    // Read before setCellFocus() below, which may bring the focus here and make the cell look
    // focused already. Later steps choose their flag from it, such as 2 instead of 1 on release.
    m_wasFocused = controller && current.isValid() && controller->focusedRowIndex() == current.rowIndex()
        && controller->focusedColumnIndex() == m_column;
    const int flag = plain ? 0x1000 : (m_wasFocused ? 8 : 4);
    return layout->setCellFocus(current.rowIndex(), m_column, event->modifiers(), flag);
}

bool CellMouseClickHandler::mouseDoubleClick(QMouseEvent *event, bool plain)
{
    m_doubleClicked = true;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout || !event || isDragging() || event->button() != Qt::LeftButton || !m_row || !m_row->isValid())
        return false;
    if (plain)
        return true;
    return layout->setCellFocus(row().rowIndex(), m_column, event->modifiers(), m_wasFocused ? 32 : 16);
}

void CellMouseClickHandler::mouseRelease(QMouseEvent *event, bool plain)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout || !m_view)
        return;
    const GridRow current = row();
    if (m_row && m_row->isValid() && !isDragging() && event && event->button() == Qt::LeftButton && !plain
        && !m_doubleClicked)
        layout->setCellFocus(current.rowIndex(), m_column, event->modifiers(), m_wasFocused ? 2 : 1);
    // The view may go away from a handler; keep what the signals need first.
    QPointer<GridViewBase> view = m_view;
    const bool doubleClicked = m_doubleClicked;
    const GridRow clicked = row();
    RowClickEventArgs rowArgs(clicked);
    CellClickEventArgs cellArgs(GridCell(clicked, m_column));
    if (doubleClicked) {
        Q_EMIT view->rowDblClicked(&rowArgs);
        if (view)
            Q_EMIT view->cellDblClicked(&cellArgs);
    } else {
        Q_EMIT view->rowClicked(&rowArgs);
        if (view)
            Q_EMIT view->cellClicked(&cellArgs);
    }
    if (!view)
        return;
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(view))
        rows->update();
    // A handler may have replaced (and deleted) this handler meanwhile.
    GridRowsViewLayout *after = GridRowsViewLayout::of(view);
    // Only the address is compared: if the layout now holds another handler, this one may be gone
    // and its members must not be touched.
    if (after && after->clickHandler() == this) {
        m_pressed = false;
        m_doubleClicked = false;
    }
}

VORLIN_END_NAMESPACE
