/*
 * Ties a column to its card view and forwards best-fit requests to the header layout of the view's
 * root.
 */
#include "GridCardColumn.h"

#include "GridCardView.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

GridCardColumn::GridCardColumn(GridCardView *view, int modelColumn, const QString &caption)
    : GridColumn(view, modelColumn, caption)
{ }

GridCardColumn::~GridCardColumn() = default;

GridCardView *GridCardColumn::cardView() const
{
    // Null when the column's view is not a card view.
    return qobject_cast<GridCardView *>(view());
}

QString GridCardColumn::getToolTipText() const
{
    // The qualified call skips any override in GridColumn.
    return GridColumnBase::toolTip();
}

void GridCardColumn::bestFit(int mode)
{
    GridViewBase *v = view();
    GridViewPrimitiveBase *root = v ? v->layout() : nullptr;
    // Without a view or a built layout, the request is silently dropped.
    if (!root || !root->columnHeaderLayout())
        return;
    root->columnHeaderLayout()->bestFit(this, mode);
    // v is non-null here, because root was obtained from it.
    v->requestUpdateLayout(false);
}

void GridCardColumn::bestFit()
{
    bestFit(1);
}

VORLIN_END_NAMESPACE
