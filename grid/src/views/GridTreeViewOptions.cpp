/*
 * Finds the tree options of either kind of tree view, giving null for other views, and reads the
 * indentation from the grid's current style.
 */
#include "GridTreeViewOptions.h"

#include <QtWidgets/QStyle>

#include "GridBandedTreeView.h"
#include "GridBase.h"
#include "GridTreeView.h"

VORLIN_BEGIN_NAMESPACE

GridTreeViewOptions::GridTreeViewOptions(GridViewBase *view) : GridViewOptionsAbstract(view) { }

GridTreeViewOptions::~GridTreeViewOptions() = default;

GridTreeViewOptions *GridTreeViewOptions::get(GridViewBase *view)
{
    if (GridTreeView *tree = qobject_cast<GridTreeView *>(view))
        return tree->treeOptions();
    if (GridBandedTreeView *tree = qobject_cast<GridBandedTreeView *>(view))
        return tree->treeOptions();
    return nullptr;
}

void GridTreeViewOptions::updateOptions(Changes) { }

int GridTreeViewOptions::indentation() const
{
    // Read anew on each call, so a style change shows at once; without a view or grid the result
    // is 0, which turns the first column's widening off.
    GridBase *grid = view() ? view()->grid() : nullptr;
    return grid ? grid->style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, grid) : 0;
}

VORLIN_END_NAMESPACE
