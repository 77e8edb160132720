/*
 * Adds tree behaviour to the table view: it owns the tree options, passes expand and collapse
 * requests to the model controller, and widens the first column to make room for the levels.
 * Creation goes through create(), which runs initialize() on the finished object. Whenever columns
 * are added, the base class does its work first and the widening follows. Without a controller the
 * expand and collapse calls do nothing.
 */
#include "GridTreeView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTreeRoom_p.h"
#include "GridTreeViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridTreeView::GridTreeView(GridBase *grid) : GridTableView(grid) { }

GridTreeView::~GridTreeView()
{
    // The pointer is null if the options have already been deleted, and deleting null does
    // nothing.
    delete m_treeOptions.data();
}

GridTreeView *GridTreeView::create(GridBase *grid)
{
    GridTreeView *view = new GridTreeView(grid);
    // Called after construction, since a virtual call made in a base constructor would not reach
    // this class's override.
    view->initialize();
    return view;
}

void GridTreeView::initialize()
{
    // Made before the base initialisation, so that an override running during it finds the options
    // in place.
    m_treeOptions = new GridTreeViewOptions(this);
    GridTableView::initialize();
}

void GridTreeView::expandRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->expandRow(row);
}

void GridTreeView::collapseRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->collapseRow(row);
}

void GridTreeView::expand(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->expand(index);
}

void GridTreeView::collapse(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->collapse(index);
}

void GridTreeView::expandToLevel(int level)
{
    if (GridModelController *controller = modelController())
        controller->expandToLevel(level, QModelIndex());
}

void GridTreeView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    GridTableView::updateOptions(changes);
    if (m_treeOptions)
        m_treeOptions->updateOptions(changes);
}

void GridTreeView::addColumns()
{
    GridTableView::addColumns();
    vln_giveTreeLevelsRoom(this, m_treeOptions, m_treeRoomColumn);
}

void vln_giveTreeLevelsRoom(GridViewBase *view, const GridTreeViewOptions *options,
                            QPointer<GridColumnBase> &roomColumn)
{
    // The first column was fitted to its caption; the tree's levels need room before the text.
    GridColumn *first = view ? view->columnByModelColumn(0) : nullptr;
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    GridColumnHeaderItem *item = first && root && root->columnHeaderLayout()
                                         ? root->columnHeaderLayout()->findItem(first)
                                         : nullptr;
    const int step = options ? qMax(0, options->indentation()) : 0;
    // The column is remembered only once it is widened, so a call made before a header item exists
    // can be repeated later, while a second call for the same column adds nothing.
    if (item && step > 0 && roomColumn != first) {
        roomColumn = first;
        // With an indentation of 20, a width of 80 becomes 140, or 100 if that is the column's
        // maximum.
        item->setWidthValue(qMin(double(first->maxWidth()), item->widthValue() + 3.0 * step));
        view->requestUpdateLayout(false);
    }
}

VORLIN_END_NAMESPACE
