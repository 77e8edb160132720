#include "GridTableViewVertical.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"

VORLIN_BEGIN_NAMESPACE

GridTableViewVertical::GridTableViewVertical(GridBase *grid) : GridTableView(grid) { }

GridTableViewVertical::~GridTableViewVertical() = default;

GridTableViewVertical *GridTableViewVertical::create(GridBase *grid)
{
    GridTableViewVertical *view = new GridTableViewVertical(grid);
    view->initialize();
    return view;
}

void GridTableViewVertical::initialize()
{
    GridTableView::initialize();
    if (layout())
        layout()->setOrientation(2);
}

VORLIN_END_NAMESPACE
