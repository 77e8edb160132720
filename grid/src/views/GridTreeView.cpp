#include "GridTreeView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTreeViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridTreeView::GridTreeView(GridBase *grid) : GridTableView(grid) { }

GridTreeView::~GridTreeView()
{
    delete m_treeOptions.data();
}

GridTreeView *GridTreeView::create(GridBase *grid)
{
    GridTreeView *view = new GridTreeView(grid);
    view->initialize();
    return view;
}

void GridTreeView::initialize()
{
    m_treeOptions = new GridTreeViewOptions(this);
    GridTableView::initialize();
}

VORLIN_END_NAMESPACE
