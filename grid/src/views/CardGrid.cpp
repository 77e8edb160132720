/*
 * Keeps one root view matched to the stored view type, replacing the view whenever the type
 * changes.
 */
#include "CardGrid.h"

#include "GridCardView.h"
#include "GridCardViewVertical.h"

VORLIN_BEGIN_NAMESPACE

CardGrid::CardGrid(QWidget *parent) : GridBase(parent) { }

CardGrid::~CardGrid() = default;

CardGrid::GridViewType CardGrid::viewType() const
{
    return GridViewType(storedViewType());
}

void CardGrid::setViewType(GridViewType type)
{
    if (int(type) == storedViewType())
        return;
    // The old view goes before the new one is made: the two never coexist.
    setRootView(nullptr);
    // Stored before the view is made, so viewType() already answers the new type while
    // createView() runs.
    setStoredViewType(int(type));
    setRootView(createView(type));
}

GridViewBase *CardGrid::createView(GridViewType type)
{
    switch (type) {
    case CardView:
        return GridCardView::create(this);
    case CardViewVertical:
        return GridCardViewVertical::create(this);
    default:
        return nullptr;
    }
}

VORLIN_END_NAMESPACE
