/*
 * Builds a banded table view and then changes the orientation of the layout that its base class
 * set up.
 */
#include "GridBandedTableViewVertical.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTableViewVertical::GridBandedTableViewVertical(GridBase *grid) : GridBandedTableView(grid) { }

GridBandedTableViewVertical::~GridBandedTableViewVertical() = default;

GridBandedTableViewVertical *GridBandedTableViewVertical::create(GridBase *grid)
{
    GridBandedTableViewVertical *view = new GridBandedTableViewVertical(grid);
    // Kept out of the constructor because a virtual call made there would not reach the override
    // of a derived class.
    view->initialize();
    return view;
}

void GridBandedTableViewVertical::initialize()
{
    GridBandedTableView::initialize();
    // Has to follow the base call, as the orientation is set on an existing layout; without one
    // the step is skipped.
    if (layout())
        layout()->setOrientation(2);
}

VORLIN_END_NAMESPACE
