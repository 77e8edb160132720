#include "GridColumn.h"

#include "GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridColumn::GridColumn(GridViewBase *view, int modelColumn, const QString &caption)
    : GridColumnBase(view, caption),
      m_binding(view && view->modelController() ? view->modelController()->getDataBinding(modelColumn) : nullptr)
{
    if (caption.isEmpty() && m_binding)
        setCaption(m_binding->columnName());
}

GridColumn::~GridColumn() = default;

int GridColumn::modelColumn() const
{
    return m_binding ? m_binding->column() : -1;
}

VORLIN_END_NAMESPACE
