/*
 * Builds a card view in two steps: create() allocates it, then runs initialize(), which lets the
 * base set itself up before switching the layout, if there is one, to orientation 2.
 */
#include "GridCardViewVertical.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"

VORLIN_BEGIN_NAMESPACE

GridCardViewVertical::GridCardViewVertical(GridBase *grid) : GridCardView(grid) { }

GridCardViewVertical::~GridCardViewVertical() = default;

GridCardViewVertical *GridCardViewVertical::create(GridBase *grid)
{
    GridCardViewVertical *view = new GridCardViewVertical(grid);
    view->initialize();
    return view;
}

void GridCardViewVertical::initialize()
{
    GridCardView::initialize();
    if (layout())
        layout()->setOrientation(2);
}

VORLIN_END_NAMESPACE
