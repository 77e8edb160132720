/*
 * Turns the generic grid view into a card view by supplying its own settings, layout and column
 * types to the base class. Creation goes through create, which builds the object and then runs
 * initialize on it. Option changes reach the base first and the card settings second, and a change
 * of colours also drops the cached card backgrounds.
 */
#include "GridCardView.h"

#include "GridBase.h"
#include "GridCardColumn.h"
#include "GridCardViewPrimitive.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridCardViewOptions.h"
#include "GridThemeManager.h"

VORLIN_BEGIN_NAMESPACE

GridCardView::GridCardView(GridBase *grid) : GridViewBase(grid) { }

GridCardView::~GridCardView()
{
    // The QPointer is null if the settings object is already gone, and deleting null does nothing.
    delete m_cardOptions.data();
}

GridCardView *GridCardView::create(GridBase *grid)
{
    GridCardView *view = new GridCardView(grid);
    // Runs after the constructor has finished, so virtual calls made during setup reach the
    // overrides of this class.
    view->initialize();
    return view;
}

void GridCardView::initialize()
{
    // Created before the base setup, so cardOptions() already answers for whatever that setup
    // calls.
    m_cardOptions = new GridCardViewOptions(this);
    GridViewBase::initialize();
}

GridViewPrimitiveBase *GridCardView::createLayout()
{
    return grid() ? new GridCardViewPrimitive(grid()->viewportControl()) : nullptr;
}

GridColumnBase *GridCardView::createColumn(int modelColumn, const QString &caption)
{
    return new GridCardColumn(this, modelColumn, caption);
}

GridCardViewPrimitive *GridCardView::cardLayout() const
{
    return qobject_cast<GridCardViewPrimitive *>(layout());
}

void GridCardView::navigateUp(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevColumn(modifiers);
}

void GridCardView::navigateDown(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextColumn(modifiers);
}

void GridCardView::navigateLeft(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevRow(modifiers);
}

void GridCardView::navigateRight(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextRow(modifiers);
}

void GridCardView::showColumnOnScreen(int, int) { }

bool GridCardView::rowHeightsFollowData() const
{
    return options() && options()->rowAutoHeight();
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
