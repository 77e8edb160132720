#include "GridBandedTreeView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTreeViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTreeView::GridBandedTreeView(GridBase *grid) : GridBandedTableView(grid) { }

GridBandedTreeView::~GridBandedTreeView()
{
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
    m_treeOptions = new GridTreeViewOptions(this);
    GridBandedTableView::initialize();
}

VORLIN_END_NAMESPACE
