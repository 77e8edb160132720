/*
 * Turns the stored numbers of a cell back into a row and a model index by asking the controller at
 * each call, so the answer is about whatever row now has that index.
 */
#include "controller/GridCell.h"

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridRow.h"
#include "controller/GridViewInterface.h"

VORLIN_BEGIN_NAMESPACE

GridCell::GridCell(const GridRow &row, int column) : GridCell(row.cell(column)) { }

GridRow GridCell::row() const
{
    return m_controller ? m_controller->getGridRow(m_rowIndex) : GridRow();
}

QModelIndex GridCell::modelIndex() const
{
    if (!m_controller)
        return QModelIndex();
    const GridRow r = m_controller->getGridRow(m_rowIndex);
    GridViewInterface *view = m_controller->viewInterface();
    if (!r.isValid() || !view)
        return QModelIndex();
    // The view column is not a model column: the view's binding translates it, and a column
    // without a binding gives an invalid index.
    GridModelDataBinding *binding = view->getColumnDataBinding(m_column);
    return binding ? r.modelIndex(binding->column()) : QModelIndex();
}

VORLIN_END_NAMESPACE
