/*
 * Implements a table view that can run its columns side by side or stacked, the latter when the
 * layout's orientation is 2. Arrow keys, scrolling and visibility tests pick their axis from that
 * one test. Column places come from the column header layout, while the visible span and the
 * scroll bars come from the view's layout and the view. Pinning a column moves it in the header
 * first and stores its new position second, inside one update. The remaining methods answer which
 * column a header edge resizes. Most of them cope with a layout that does not exist yet.
 */
#include "GridTableView.h"

#include <QtWidgets/QScrollBar>

#include "GridBase.h"
#include "GridColumnHeaderLayout.h"
#include "GridTableColumn.h"
#include "GridTableViewOptions.h"
#include "GridTableViewPrimitive.h"
#include "GridViewOptions.h"
#include "GridViewport.h"

VORLIN_BEGIN_NAMESPACE

GridTableView::GridTableView(GridBase *grid) : GridViewBase(grid) { }

GridTableView::~GridTableView()
{
    // The QPointer is null if the options were deleted earlier, and deleting null does nothing.
    delete m_tableOptions.data();
}

GridTableView *GridTableView::create(GridBase *grid)
{
    GridTableView *view = new GridTableView(grid);
    // Called on the finished object and not from the constructor, where a virtual call would not
    // reach the override of a derived class.
    view->initialize();
    return view;
}

void GridTableView::initialize()
{
    // Created before the base initialization, so tableOptions() already answers while that runs.
    m_tableOptions = new GridTableViewOptions(this);
    GridViewBase::initialize();
}

GridViewPrimitiveBase *GridTableView::createLayout()
{
    return grid() ? new GridTableViewPrimitive(grid()->viewportControl()) : nullptr;
}

GridTableViewPrimitive *GridTableView::tableLayout() const
{
    return qobject_cast<GridTableViewPrimitive *>(layout());
}

GridColumnHeaderLayout *GridTableView::headerLayout() const
{
    GridViewPrimitiveBase *root = layout();
    return root ? root->columnHeaderLayout() : nullptr;
}

bool GridTableView::isVertical() const
{
    return layout() && layout()->orientation() == 2;
}

GridColumnBase *GridTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridTableColumn(this, modelColumn, caption);
}

bool GridTableView::rowHeightsFollowData() const
{
    return options() && options()->rowAutoHeight();
}

int GridTableView::getMaximumVisualIndex(const GridColumnBase *column) const
{
    GridColumnHeaderLayout *l = headerLayout();
    // Without a header layout or a visible column the result is 0, the same as for a single
    // column.
    GridColumnBase *last = l ? l->lastVisibleColumn(column) : nullptr;
    return last ? qMax(0, l->indexInParent(last)) : 0;
}

void GridTableView::navigateUp(Qt::KeyboardModifiers modifiers)
{
    // Up means the previous row only while columns stand side by side; stacked columns swap the
    // roles of rows and columns. The four methods must stay consistent with each other.
    isVertical() ? doNavigatePrevColumn(modifiers) : doNavigatePrevRow(modifiers);
}

void GridTableView::navigateDown(Qt::KeyboardModifiers modifiers)
{
    isVertical() ? doNavigateNextColumn(modifiers) : doNavigateNextRow(modifiers);
}

void GridTableView::navigateLeft(Qt::KeyboardModifiers modifiers)
{
    isVertical() ? doNavigatePrevRow(modifiers) : doNavigatePrevColumn(modifiers);
}

void GridTableView::navigateRight(Qt::KeyboardModifiers modifiers)
{
    isVertical() ? doNavigateNextRow(modifiers) : doNavigateNextColumn(modifiers);
}

bool GridTableView::isColumnOnScreen(GridColumnBase *column) const
{
    GridTableViewPrimitive *root = tableLayout();
    GridColumnHeaderLayout *l = headerLayout();
    GridColumnHeaderItem *item = l ? l->findItem(column) : nullptr;
    if (!root || !item || !column)
        return false;
    // A hidden column, or one in a hidden band, keeps the geometry it last had but shows nothing.
    if (item->line() < 0)
        return false;
    // One hidden ancestor is enough to hide the column, so the whole chain is walked.
    for (GridColumnHeaderItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible())
            return false;
    }
    const QRect span = root->columnsSpanRect();
    const bool o1 = !isVertical();
    const int a = root->columnOffset(column);
    // b is the last pixel and end is one past the span, hence b + 1 in the test. A column at 100
    // with width 50 ends at 149 and still fits a span from 0 with width 150. A column that is only
    // partly inside counts as off screen.
    const int b = a + (o1 ? item->geometry().width() : item->geometry().height()) - 1;
    const int start = o1 ? span.left() : span.top();
    const int end = start + (o1 ? span.width() : span.height());
    return a >= start && b + 1 <= end;
}

void GridTableView::scrollToColumn(int index, bool alignStart)
{
    GridColumnBase *col = column(index);
    GridTableViewPrimitive *root = tableLayout();
    GridColumnHeaderLayout *l = headerLayout();
    GridColumnHeaderItem *item = l ? l->findItem(col) : nullptr;
    if (!col || !root || !item || item->line() < 0)
        return;
    const QRect span = root->columnsSpanRect();
    const bool o1 = !isVertical();
    const QRect g = item->geometry();
    QScrollBar *bar = o1 ? horizontalScrollBar() : verticalScrollBar();
    if (!bar)
        return;
    // Header geometry does not include the scroll position, so start and end are places in
    // unscrolled content, moved by the extent the quick button takes.
    const int start = (o1 ? g.left() : g.top()) + root->rowHeaderExtent();
    const int end = (o1 ? g.right() : g.bottom()) + root->rowHeaderExtent();
    const int spanStart = o1 ? span.left() : span.top();
    // The span's end, not the view's: side by side the columns run the view's width, but stacked
    // they start under the group panel and end above the footer, so the view's bottom lies past them.
    const int spanLast = spanStart + (o1 ? span.width() : span.height()) - 1;
    // With g from 300 to 399, a header extent of 20 and a span from 20 to 319, start is 320 and
    // end is 419. Aligning the start scrolls to 300; aligning the end scrolls to 100, which puts
    // the column at 220 to 319. The scroll bar clamps values outside its range.
    if (alignStart)
        bar->setValue(start - spanStart);
    else
        bar->setValue(end - spanLast);
}

void GridTableView::showColumnOnScreen(int previousIndex, int index)
{
    GridColumnBase *col = column(index);
    if (!col || isColumnOnScreen(col))
        return;
    // Stays true when either column has no header item, as with an invalid previous index.
    bool alignStart = true;
    GridColumnHeaderLayout *l = headerLayout();
    GridColumnBase *previous = column(previousIndex);
    GridColumnHeaderItem *a = l ? l->findItem(col) : nullptr;
    GridColumnHeaderItem *b = l ? l->findItem(previous) : nullptr;
    if (a && b) {
        // Moving towards the start aligns the start edge and moving towards the end aligns the end
        // edge, so the view scrolls no further than needed.
        alignStart = isVertical() ? a->geometry().top() < b->geometry().top()
                                  : a->geometry().left() < b->geometry().left();
    }
    scrollToColumn(index, alignStart);
}

void GridTableView::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    // Leaving early also means that the cases below deal only with a real change of position.
    if (!column || column->fixedPosition() == position)
        return;
    // Holds back updates until both the order and the position have changed; endUpdate has to be
    // reached on every path from here.
    beginUpdate();
    GridColumnHeaderLayout *l = headerLayout();
    if (l) {
        GridColumnHeaderItem *lastStart = nullptr;
        GridColumnHeaderItem *firstEnd = nullptr;
        // Read before the move, since moving the column shifts these boundaries.
        l->findFixedBoundaries(lastStart, firstEnd);
        int target = -1;
        // A column joins its new group at the edge facing the scrolling columns. With pinned
        // columns at 0 and 1, the next one pinned to the start goes to index 2; the first one ever
        // goes to 0.
        switch (position) {
        case ItemPositionStart:
            target = lastStart ? lastStart->indexInParent() + 1 : 0;
            break;
        case ItemPositionEnd:
            if (firstEnd) {
                target = firstEnd->indexInParent();
            } else {
                GridColumnBase *last = l->lastVisibleColumn(column);
                target = last ? l->indexInParent(last) : 0;
            }
            break;
        default:
            // An unpinned column takes the boundary place of the group it leaves, so it ends up
            // next to the scrolling columns and not among the pinned ones.
            if (column->fixedPosition() == ItemPositionEnd && firstEnd)
                target = firstEnd->indexInParent();
            else if (column->fixedPosition() == ItemPositionStart && lastStart)
                target = lastStart->indexInParent();
            break;
        }
        // The target stays -1 when no boundary was found for the group being left; the column then
        // keeps its place.
        if (target >= 0)
            l->moveColumn(column, target);
    }
    // Qualified on purpose: the virtual call would lead through GridTableColumn::setFixedPosition
    // back into this method.
    column->GridColumnBase::setFixedPosition(position);
    markColumnsChanged();
    endUpdate();
}

bool GridTableView::checkHorSizing(const GridColumnBase *column) const
{
    // Three conditions hold together: it is a table column and not a band, the view allows width
    // sizing, and the column allows it too.
    return qobject_cast<const GridTableColumn *>(column) && m_tableOptions && m_tableOptions->isColumnHorSizingEnabled()
            && column->isHorSizingEnabled();
}

bool GridTableView::isHorizontalResizable(const GridColumnBase *column) const
{
    if (!checkHorSizing(column))
        return false;
    GridColumnHeaderLayout *l = headerLayout();
    // Side by side with auto width on, the last showing column refuses sizing; stacked columns are
    // exempt from this rule.
    if (l && l->isShowingLast(column) && !isVertical() && m_tableOptions && m_tableOptions->columnAutoWidth())
        return false;
    return true;
}

GridColumnBase *GridTableView::getPreviousResizeColumn(const GridColumnBase *column) const
{
    if (isVertical())
        return nullptr;
    GridColumnHeaderLayout *l = headerLayout();
    GridColumnHeaderItem *previous = l ? l->previousVisibleSibling(column) : nullptr;
    GridColumnBase *prev = previous ? previous->column() : nullptr;
    // The first column pinned to the end has no resize partner before it. With A scrolling and B
    // and C pinned to the end, C gets B, but B gets null, because its neighbour A belongs to
    // another group.
    if (!column || column->fixedPosition() != ItemPositionEnd || (prev && prev->fixedPosition() == ItemPositionEnd))
        return prev;
    return nullptr;
}

GridColumnBase *GridTableView::getNextResizeColumn(const GridColumnBase *column) const
{
    return const_cast<GridColumnBase *>(column);
}

bool GridTableView::isVerticalResizable(const GridColumnBase *) const
{
    return false;
}

VORLIN_END_NAMESPACE
