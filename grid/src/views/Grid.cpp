/*
 * Swaps the grid's root view when the view type changes, building the matching table or banded
 * view through a virtual factory.
 */
#include "Grid.h"

#include "GridTableView.h"
#include "GridBandedTableView.h"
#include "GridTableViewVertical.h"
#include "GridBandedTableViewVertical.h"

VORLIN_BEGIN_NAMESPACE

Grid::Grid(QWidget *parent) : GridBase(parent) { }

Grid::~Grid() = default;

Grid::GridViewType Grid::viewType() const
{
    return GridViewType(storedViewType());
}

void Grid::setViewType(GridViewType type)
{
    if (int(type) == storedViewType())
        return;
    // The old view goes before the new one is made: the two never coexist.
    setRootView(nullptr);
    setStoredViewType(int(type));
    setRootView(createView(type));
}

GridViewBase *Grid::createView(GridViewType type)
{
    switch (type) {
    case TableView:
        return GridTableView::create(this);
    case BandedTableView:
        return GridBandedTableView::create(this);
    case TableViewVertical:
        return GridTableViewVertical::create(this);
    case BandedTableViewVertical:
        return GridBandedTableViewVertical::create(this);
    // Undefined and unknown types make no view: after setViewType with 9, viewType() answers 9 and
    // the root view is set to null.
    default:
        return nullptr;
    }
}

VORLIN_END_NAMESPACE
