/*
 * Turns a stored view type into the root view of a tree grid.
 */
#include "TreeGrid.h"

#include "GridTreeView.h"
#include "GridBandedTreeView.h"

VORLIN_BEGIN_NAMESPACE

TreeGrid::TreeGrid(QWidget *parent) : GridBase(parent) { }

TreeGrid::~TreeGrid() = default;

TreeGrid::GridViewType TreeGrid::viewType() const
{
    return GridViewType(storedViewType());
}

void TreeGrid::setViewType(GridViewType type)
{
    if (int(type) == storedViewType())
        return;
    // The old view goes before the new one is made: the two never coexist.
    setRootView(nullptr);
    // Stored before createView() runs, so viewType() already gives the new type while the view is
    // being made.
    setStoredViewType(int(type));
    setRootView(createView(type));
}

GridViewBase *TreeGrid::createView(GridViewType type)
{
    switch (type) {
    case TreeView:
        return GridTreeView::create(this);
    case BandedTreeView:
        return GridBandedTreeView::create(this);
    // UndefinedView and unknown numbers end here and leave the grid without a root view.
    default:
        return nullptr;
    }
}

VORLIN_END_NAMESPACE
