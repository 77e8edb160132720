#include "GridColumnBase.h"

#include "GridBase.h"
#include "GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridColumnBase::GridColumnBase(GridViewBase *view, const QString &caption)
    : QObject(view ? view->grid() : nullptr), m_view(view), m_caption(caption)
{ }

GridColumnBase::~GridColumnBase() = default;

int GridColumnBase::index() const
{
    if (!m_view)
        return -1;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        if (m_view->column(i) == this)
            return i;
    }
    return -1;
}

VORLIN_END_NAMESPACE
