#include "GridCardViewOptions.h"

#include "GridBase.h"
#include "GridCardView.h"

VORLIN_BEGIN_NAMESPACE

GridCardViewOptions::GridCardViewOptions(GridCardView *view)
    : GridViewOptionsAbstract(view), m_itemTitleText(GridBase::tr_compatible("Record"))
{ }

GridCardViewOptions::~GridCardViewOptions() = default;

GridCardViewOptions *GridCardViewOptions::get(GridViewBase *view)
{
    GridCardView *card = qobject_cast<GridCardView *>(view);
    return card ? card->cardOptions() : nullptr;
}

void GridCardViewOptions::updateOptions(Changes) { }

void GridCardViewOptions::relayout()
{
    if (view() && !view()->isDestroying())
        view()->requestUpdateLayout(false);
}

void GridCardViewOptions::setMinimumItemCount(int count)
{
    if (m_minimumItemCount == count)
        return;
    m_minimumItemCount = count <= 0 ? 1 : count;
    relayout();
}

void GridCardViewOptions::setMaximumItemCount(int count)
{
    if (m_maximumItemCount == count)
        return;
    m_maximumItemCount = count < 0 ? -1 : count;
    relayout();
}

void GridCardViewOptions::setItemAlignment(Qt::Alignment alignment)
{
    if (m_itemAlignment == alignment)
        return;
    m_itemAlignment = alignment;
    relayout();
}

void GridCardViewOptions::setItemMargin(int margin)
{
    // Card extents add up per card and per line: kept to what a screen can show.
    margin = qBound(0, margin, 10000);
    if (m_itemMargin == margin)
        return;
    m_itemMargin = margin;
    relayout();
}

void GridCardViewOptions::setItemPadding(int padding)
{
    // Card extents add up per card and per line: kept to what a screen can show.
    padding = qBound(0, padding, 10000);
    if (m_itemPadding == padding)
        return;
    m_itemPadding = padding;
    relayout();
}

void GridCardViewOptions::setItemWidth(int width)
{
    // Card extents add up per card and per line: kept to what a screen can show.
    width = qBound(0, width, 10000);
    if (m_itemWidth == width)
        return;
    m_itemWidth = width;
    relayout();
}

void GridCardViewOptions::setItemTitleHeight(int height)
{
    // Card extents add up per card and per line: kept to what a screen can show.
    height = qBound(0, height, 10000);
    if (m_itemTitleHeight == height)
        return;
    m_itemTitleHeight = height;
    relayout();
}

VORLIN_END_NAMESPACE
