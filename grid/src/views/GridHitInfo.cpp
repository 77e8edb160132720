/*
 * Ties a hit area to a cell of the view's model controller and resolves it to a row or model
 * index, or to an empty one.
 */
#include "GridHitInfo.h"

#include "GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridHitInfo::GridHitInfo(Info info, GridViewBase *view, const QRect &rect, int row, int column)
    : m_info(info), m_view(view), m_rect(rect), m_cell(view ? view->modelController() : nullptr, row, column)
{ }

GridRow GridHitInfo::row() const
{
    // The controller is tested before it is used below; a negative row means there is none.
    if (!m_cell.controller() || m_cell.rowIndex() < 0)
        return GridRow();
    return m_cell.controller()->getGridRow(m_cell.rowIndex());
}

QModelIndex GridHitInfo::modelIndex() const
{
    if (!m_cell.controller() || m_cell.rowIndex() < 0)
        return QModelIndex();
    return m_cell.modelIndex();
}

VORLIN_END_NAMESPACE
