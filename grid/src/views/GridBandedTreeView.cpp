/*
 * Adds expanding and collapsing of tree rows to the banded table view. Those calls go to the
 * view's model controller and do nothing while there is none. The view also owns a tree options
 * object, which is made before the base class is initialized and updated after the base options.
 */
#include "GridBandedTreeView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTreeRoom_p.h"
#include "GridTreeViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTreeView::GridBandedTreeView(GridBase *grid) : GridBandedTableView(grid) { }

GridBandedTreeView::~GridBandedTreeView()
{
    // Deleting null has no effect, so a view that never ran initialize() can be destroyed too.
    delete m_treeOptions.data();
}

GridBandedTreeView *GridBandedTreeView::create(GridBase *grid)
{
    GridBandedTreeView *view = new GridBandedTreeView(grid);
    view->initialize();
    return view;
}

void GridBandedTreeView::initialize()
{
    // Made before the base call, so that a virtual updateOptions() or addColumns() reached from
    // there already finds the tree options.
    m_treeOptions = new GridTreeViewOptions(this);
    GridBandedTableView::initialize();
}

void GridBandedTreeView::expandRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->expandRow(row);
}

void GridBandedTreeView::collapseRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->collapseRow(row);
}

void GridBandedTreeView::expand(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->expand(index);
}

void GridBandedTreeView::collapse(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->collapse(index);
}

void GridBandedTreeView::expandToLevel(int level)
{
    // An invalid index is Qt's way to name the root of a model, so the level isn't tied to one
    // branch.
    if (GridModelController *controller = modelController())
        controller->expandToLevel(level, QModelIndex());
}

void GridBandedTreeView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    GridBandedTableView::updateOptions(changes);
    // An update may come before initialize() has made the options, hence the check.
    if (m_treeOptions)
        m_treeOptions->updateOptions(changes);
}

void GridBandedTreeView::addColumns()
{
    GridBandedTableView::addColumns();
    // Has to follow the base call, since the columns it works with are added there.
    vln_giveTreeLevelsRoom(this, m_treeOptions, m_treeRoomColumn);
}

VORLIN_END_NAMESPACE
