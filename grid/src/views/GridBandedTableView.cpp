#include "GridBandedTableView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridBandedTableViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTableView::GridBandedTableView(GridBase *grid) : GridTableView(grid) { }

GridBandedTableView::~GridBandedTableView()
{
    delete m_bandedOptions.data();
}

GridBandedTableView *GridBandedTableView::create(GridBase *grid)
{
    GridBandedTableView *view = new GridBandedTableView(grid);
    view->initialize();
    return view;
}

void GridBandedTableView::initialize()
{
    m_bandedOptions = new GridBandedTableViewOptions(this);
    GridTableView::initialize();
}

void GridBandedTableView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    // The common options first, so that the band font follows the fresh column font.
    GridTableView::updateOptions(changes);
    if (m_bandedOptions)
        m_bandedOptions->updateOptions(changes);
}

VORLIN_END_NAMESPACE
