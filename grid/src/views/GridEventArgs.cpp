/*
 * Resolves the argument values that need the full view, column and grid classes, which the header
 * only forward-declares.
 */
#include "GridEventArgs.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

QModelIndex RowRemovingEventArgs::index(int i) const
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    // Positions count within the list, not the model: with rows {4, 7}, index(1) gives model row 7
    // and index(2) an invalid index.
    if (!model || i < 0 || i >= m_rows.size())
        return QModelIndex();
    return model->index(m_rows.at(i), 0, m_view->modelController()->parentIndex());
}

GridModelDataBinding *EditorEventArgs::dataBinding() const
{
    const GridColumn *column = qobject_cast<const GridColumn *>(m_column);
    // A null column, or one that is not a GridColumn, yields null.
    return column ? column->dataBinding() : nullptr;
}

EditorValidationEventArgs::EditorValidationEventArgs(
        GridEditor *editor, const QVariant &editingValue, const QVariant &editValue)
    : m_editor(editor), m_editingValue(editingValue), m_editValue(editValue),
      m_errorHint(GridBase::tr_compatible("Validation Error"))
{ }

VORLIN_END_NAMESPACE
