#include "GridCardView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridCardViewOptions.h"
#include "GridThemeManager.h"

VORLIN_BEGIN_NAMESPACE

GridCardView::GridCardView(GridBase *grid) : GridViewBase(grid) { }

GridCardView::~GridCardView()
{
    delete m_cardOptions.data();
}

GridCardView *GridCardView::create(GridBase *grid)
{
    GridCardView *view = new GridCardView(grid);
    view->initialize();
    return view;
}

void GridCardView::initialize()
{
    m_cardOptions = new GridCardViewOptions(this);
    GridViewBase::initialize();
}

GridViewPrimitiveBase *GridCardView::createLayout()
{
    return grid() ? new GridViewPrimitiveBase(grid()->viewportControl()) : nullptr;
}

GridColumnBase *GridCardView::createColumn(int modelColumn, const QString &caption)
{
    return new GridColumn(this, modelColumn, caption);
}

void GridCardView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    GridViewBase::updateOptions(changes);
    if (m_cardOptions)
        m_cardOptions->updateOptions(changes);
    // New colours need new card bodies; only the grid's own cached pictures go.
    if (changes == GridViewOptionsAbstract::AllChanged || changes == GridViewOptionsAbstract::PaletteChanged)
        GridBase::themeManager()->clearCardBackgrounds();
}

VORLIN_END_NAMESPACE
