#include "GridTableView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTableViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridTableView::GridTableView(GridBase *grid) : GridViewBase(grid) { }

GridTableView::~GridTableView()
{
    delete m_tableOptions.data();
}

GridTableView *GridTableView::create(GridBase *grid)
{
    GridTableView *view = new GridTableView(grid);
    view->initialize();
    return view;
}

void GridTableView::initialize()
{
    m_tableOptions = new GridTableViewOptions(this);
    GridViewBase::initialize();
}

GridViewPrimitiveBase *GridTableView::createLayout()
{
    return grid() ? new GridViewPrimitiveBase(grid()->viewportControl()) : nullptr;
}

GridColumnBase *GridTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridColumn(this, modelColumn, caption);
}

bool GridTableView::rowHeightsFollowData() const
{
    return options() && options()->rowAutoHeight();
}

VORLIN_END_NAMESPACE
