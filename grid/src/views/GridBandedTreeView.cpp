#include "GridBandedTreeView.h"

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"
#include "GridTreeViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTreeView::GridBandedTreeView(GridBase *grid) : GridBandedTableView(grid) { }

GridBandedTreeView::~GridBandedTreeView()
{
    delete m_treeOptions.data();
}

GridBandedTreeView *GridBandedTreeView::create(GridBase *grid)
{
    GridBandedTreeView *view = new GridBandedTreeView(grid);
    view->initialize();
    return view;
}

void GridBandedTreeView::initialize()
{
    m_treeOptions = new GridTreeViewOptions(this);
    GridBandedTableView::initialize();
}

void GridBandedTreeView::expandRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->expandRow(row);
}

void GridBandedTreeView::collapseRow(const GridRow &row)
{
    if (GridModelController *controller = modelController())
        controller->collapseRow(row);
}

void GridBandedTreeView::expand(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->expand(index);
}

void GridBandedTreeView::collapse(const QModelIndex &index)
{
    if (GridModelController *controller = modelController())
        controller->collapse(index);
}

void GridBandedTreeView::expandToLevel(int level)
{
    if (GridModelController *controller = modelController())
        controller->expandToLevel(level, QModelIndex());
}

void GridBandedTreeView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    GridBandedTableView::updateOptions(changes);
    if (m_treeOptions)
        m_treeOptions->updateOptions(changes);
}

void GridBandedTreeView::addColumns()
{
    GridBandedTableView::addColumns();
    // The first column was fitted to its caption; the tree's levels need room before the text.
    GridColumn *first = columnByModelColumn(0);
    GridViewPrimitiveBase *root = layout();
    GridColumnHeaderItem *item = first && root && root->columnHeaderLayout()
                                         ? root->columnHeaderLayout()->findItem(first)
                                         : nullptr;
    const int step = m_treeOptions ? qMax(0, m_treeOptions->indentation()) : 0;
    if (item && step > 0 && m_treeRoomColumn != first) {
        m_treeRoomColumn = first;
        item->setWidthValue(qMin(double(first->maxWidth()), item->widthValue() + 3.0 * step));
        requestUpdateLayout(false);
    }
}

VORLIN_END_NAMESPACE
