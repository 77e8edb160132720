// Focus, navigation, selection and editing of a view.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QScrollBar>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridPersistentRow.h>

#include "GridBase.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridEventArgs.h"
#include "GridRowLayoutItem.h"
#include "GridRowsLayoutEngine.h"
#include "GridViewOptions.h"
#include "GridViewport.h"
#include "TreeGrid.h"
#include "editors/GridEditorRepository.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridTableCellPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"

// Moves the focused cell, selects, scrolls and runs the in-place editor of a view. The controller
// holds the focused row and column, and keyboard moves reach it through setCellFocus, which closes
// an open editor and submits pending data before it lets the focus go. An editor starts in
// showEditorInternal, writes its value in postEditor and is taken down in cancelEditing;
// activeEditor, editedColumn and editedRow describe it in between. A new row adds a second stage
// around this: it is added in showNewRowEditor, then kept or dropped on closing, depending on
// newRowModified. A refusal by a handler, the validation or the model comes back as false and
// stops the step that asked.
VORLIN_BEGIN_NAMESPACE

namespace {
// Passed as the focus reason by the keyboard moves. checkActivationEditorPolicy tests it against
// the column's activation policy, so a column whose policy has this bit opens its editor on such a
// move.
const int NavigationKey = 0x0080;


} // namespace

GridRowLayoutItem *GridViewBasePrivate::activeItem() const
{
    GridViewBase *q = static_cast<GridViewBase *>(vln_q_ptr);
    GridRowsPrimitiveAbstract *rows = q ? GridRowsPrimitiveAbstract::of(q) : nullptr;
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    if (!engine || !controller)
        return nullptr;
    // While a new row is being entered its own item comes first, provided it is bound to a row;
    // otherwise the item is looked up by the focused row.
    if (controller->isNewRowMode() && engine->newRowItem() && engine->newRowItem()->isBound())
        return engine->newRowItem();
    const int row = controller->focusedRowIndex();
    return row >= 0 ? engine->findItem(row) : nullptr;
}

GridTableCellPrimitiveAbstract *GridViewBasePrivate::editedCell() const
{
    if (!activeEditor || !editedColumn)
        return nullptr;
    GridRowLayoutItem *item = activeItem();
    GridDataRowPrimitive *row = item ? item->dataRowPrimitive() : nullptr;
    GridTableCellPrimitiveAbstract *cell = row ? row->cell(editedColumn) : nullptr;
    // The cell counts only while it still holds the active editor, so a cell found by position but
    // showing another editor is not returned.
    return cell && cell->currentEditor() == activeEditor ? cell : nullptr;
}

GridRow GridViewBase::getRow(const QModelIndex &index) const
{
    GridModelController *c = modelController();
    return c ? c->getGridRowByModelIndex(index) : GridRow();
}

GridRow GridViewBase::focusedRow() const
{
    GridModelController *c = modelController();
    return c ? c->focusedRow() : GridRow();
}

int GridViewBase::focusedRowIndex() const
{
    GridModelController *c = modelController();
    return c ? c->focusedRowIndex() : -1;
}

int GridViewBase::focusedColumnIndex() const
{
    GridModelController *c = modelController();
    return c ? c->focusedColumnIndex() : -1;
}

bool GridViewBase::isEditorToggled() const
{
    return vln_d_func()->editorToggled;
}

void GridViewBase::setEditorToggled(bool on)
{
    vln_d_func()->editorToggled = on;
}

// The order matters: close the editor, submit, move the focus, then perhaps open the next editor.
// Each of the first two steps can refuse, and the focus then stays where it was.
bool GridViewBase::setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers, int reason)
{
    VORLIN_D(GridViewBase);
    GridModelController *c = d->controller;
    if (!c || d->state.testFlag(Destroying))
        return false;
    // -1 is allowed and means that no column has the focus.
    if (columnIndex < -1 || columnIndex >= d->columns.size())
        return false;
    GridRow target = c->getGridRow(rowIndex);
    // A row that does not exist is accepted only when the options let the view lose its focused
    // row.
    if (!target.isValid() && (!d->options || d->options->keepFocusedRow()))
        return false;
    // Posting and submitting below can sort or shift rows, so the target is remembered by its
    // model position and not by its row number.
    GridPersistentRow persistent(c, QModelIndex());
    if (target.isValid())
        persistent.set(target);

    // Whether the change leaves the new row.
    bool leavesNewRow = false;
    if (c->isNewRowMode()) {
        leavesNewRow = true;
        // Focusing another cell of the new row does not leave it, so nothing is submitted yet.
        if (target.isValid() && target.modelIndex(0) == c->newRowModelIndex()) {
            leavesNewRow = false;
            GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(this);
            GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
            GridRowLayoutItem *newItem = engine ? engine->newRowItem() : nullptr;
            GraphicControl *control = d->grid ? d->grid->viewportControl() : nullptr;
            for (GraphicPrimitive *p = control ? control->pressedGP() : nullptr; p; p = p->parentGP()) {
                // The row matches, but the mouse press came from a primitive with id 10 that is
                // not the new row's own. That still counts as leaving the new row.
                if (p->id() == 10 && (!newItem || p != newItem->dataRowPrimitive())) {
                    leavesNewRow = true;
                    break;
                }
            }
        }
    }

    // An invalid target counts as a row change even if both indexes are -1.
    const bool rowChanges = target.rowIndex() != c->focusedRowIndex() || !target.isValid();
    const bool columnChanges = columnIndex != c->focusedColumnIndex();
    // Focusing the same cell again keeps its editor open. On a real move, a value that cannot be
    // posted holds the focus.
    if (isEditing() && (rowChanges || columnChanges) && !closeEditorInternal())
        return false;

    bool submit = false;
    if (leavesNewRow) {
        if (!closeNewRowEditor())
            return false;
        submit = true;
    } else if (!c->isNewRowMode() && (rowChanges || columnChanges)) {
        const int strategy = int(c->editStrategy());
        // Strategy 0 submits on every move and 1 only when the row changes; others submit nothing
        // here. Going from row 3, column 1 to row 3, column 2 therefore submits under 0 but not
        // under 1.
        submit = strategy == 0 || (strategy == 1 && rowChanges);
    }
    if (submit && !c->submitData()) {
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't submit row data to model."));
        return false;
    }

    // The submit may have given the row another number, so it is read again before it gets the
    // focus.
    target = target.isValid() ? persistent.row() : target;
    beginUpdate();
    if (c->setFocusCell(target, columnIndex))
        d->state |= FocusChanged;
    // The modifiers and the reason are set before endUpdate and cleared after it, so they apply to
    // this change and do not leak into a later one.
    if (d->selectionContext) {
        d->selectionContext->setModifiers(modifiers);
        d->selectionContext->setFocusReason(reason);
    }
    endUpdate();
    if (d->selectionContext) {
        d->selectionContext->setModifiers(Qt::NoModifier);
        d->selectionContext->setFocusReason(0);
    }
    d->editorToggled = false;
    // Comes last because showEditorInternal opens the editor on whatever cell the controller
    // reports as focused.
    if (checkActivationEditorPolicy(reason))
        showEditorInternal(reason);
    return true;
}

bool GridViewBase::setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers, int reason)
{
    GridModelController *c = modelController();
    if (!c)
        return false;
    return setCellFocus(rowIndex, c->focusedColumnIndex(), modifiers, reason);
}

bool GridViewBase::setFocusedColumnIndex(int columnIndex, Qt::KeyboardModifiers modifiers, int reason)
{
    GridModelController *c = modelController();
    if (!c)
        return false;
    // The row stays as it is, and setCellFocus applies all its checks to the combined position.
    return setCellFocus(c->focusedRowIndex(), columnIndex, modifiers, reason);
}

void GridViewBase::updateFocusedGP()
{
    VORLIN_D(GridViewBase);
    GridViewPrimitiveBase *root = d->layout;
    if (!root)
        return;
    // Typing in the find box keeps the keyboard there while the search moves the focused cell.
    if (GridFindPanelPrimitive *find = root->findPanel(); find && find->hasEditFocus())
        return;
    GridRowLayoutItem *item = d->activeItem();
    GraphicPrimitive *target = nullptr;
    if (item && item->isDataItem() && item->dataRowPrimitive()) {
        target = item->dataRowPrimitive()->cell(column(focusedColumnIndex()));
    } else if (item && item->isGroupItem()) {
        target = reinterpret_cast<GraphicPrimitive *>(item->groupRowPrimitive());
    }
    GraphicControl *control = root->control();
    // An editor or a panel widget that holds the keyboard keeps it.
    if (control && control->focusGP() && vln_castEditorHostPrimitive(control->focusGP()) && isEditing())
        return;
    // There is no target when no row is focused or its item is not laid out; the root then takes
    // the keyboard focus.
    if (target)
        target->setFocus();
    else
        root->setFocus();
    root->updateRows();
}

GridSelection *GridViewBase::selection() const
{
    GridModelController *c = modelController();
    return c ? c->selection() : nullptr;
}

void GridViewBase::selectRange(int row1, int row2, int column1, int column2, SelectionOperators op)
{
    VORLIN_D(GridViewBase);
    GridModelController *c = d->controller;
    if (!c)
        return;
    const GridRow first = c->getGridRow(qMin(row1, row2));
    const GridRow last = c->getGridRow(qMax(row1, row2));
    QList<GridColumnBase *> columns;
    // A first column outside the list leaves the columns empty, and selectColumnRange then builds
    // one range from cell(-1) instead of one range per column.
    if (column1 >= 0 && column1 < d->columns.size()) {
        int from = column1;
        int to = column2;
        // The root answers whether its second column shows before its first.
        if (to >= 0 && to < d->columns.size() && d->layout
            && d->layout->isColumnBefore(d->columns.at(from), d->columns.at(to)))
            qSwap(from, to);
        bool walking = true;
        int guard = 0;
        // Follows the order on screen, not the indexes, and leaves out columns hidden by
        // themselves or by a parent. If the end column is never met, the walk stops at the last
        // visible column; the guard bounds it in any case.
        for (int i = from; walking && i >= 0 && guard <= d->columns.size(); i = getNextColumn(i), ++guard) {
            GridColumnBase *col = d->columns.at(i);
            if (isColumnVisible(col))
                columns.append(col);
            if (i == to)
                walking = false;
        }
        if (columns.isEmpty() && isColumnVisible(d->columns.at(from)))
            columns.append(d->columns.at(from));
    }
    selectColumnRange(first, last, columns, op);
}

void GridViewBase::selectColumnRange(const GridRow &first, const GridRow &last, const QList<GridColumnBase *> &columns,
        SelectionOperators op)
{
    VORLIN_D(GridViewBase);
    GridModelController *c = d->controller;
    if (!c)
        return;
    QList<GridCellSelectionRange> ranges;
    if (first.isValid() && last.isValid()) {
        if (columns.isEmpty()) {
            ranges.append(GridCellSelectionRange(c, first.cell(-1), last.cell(-1)));
        } else {
            // One range per column, because columns next to each other on screen can have indexes
            // that are far apart.
            for (GridColumnBase *col : columns) {
                const int i = col ? col->index() : -1;
                if (i >= 0)
                    ranges.append(GridCellSelectionRange(c, first.cell(i), last.cell(i)));
            }
        }
    }
    // Also called with no ranges when either row is invalid, so the operator still reaches the
    // controller.
    c->selectRanges(ranges, op);
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(this))
        rows->update();
}

void GridViewBase::selectRowRange(int first, int last, SelectionOperators op)
{
    const int a = getFirstColumn();
    const int b = getLastColumn();
    if (a < 0 || b < 0)
        return;
    GridViewOptions *o = options();
    const int policy = o ? int(o->selectionPolicy()) : 0;
    // Under the other policies only the first row is selected: a request for rows 2 to 6 selects
    // just row 2.
    const bool multi = policy == int(GridViewOptions::MultiRowSelection) || policy == int(GridViewOptions::MultiCellSelection);
    selectRange(first, multi ? last : first, a, b, op);
}

void GridViewBase::selectRow(int row, SelectionOperators op)
{
    selectRowRange(row, row, op);
}

void GridViewBase::selectCurrentRanges(const QList<GridCellSelectionRange> &ranges, SelectionOperators op)
{
    if (GridModelController *c = modelController())
        c->selectRanges(ranges, op);
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(this))
        rows->update();
}

void GridViewBase::selectAll()
{
    const int a = getFirstColumn();
    const int b = getLastColumn();
    if (a < 0 || b < 0 || getRowCount() == 0)
        return;
    selectRange(0, getRowCount() - 1, a, b, SelectionAdd);
    if (GridViewPrimitiveBase *l = layout())
        l->update();
}

void GridViewBase::deselectAll()
{
    // An empty list with the clear operator removes the selection.
    if (GridModelController *c = modelController())
        c->selectRanges({}, SelectionClear);
    if (GridViewPrimitiveBase *l = layout())
        l->update();
}

bool GridViewBase::scrollToIndex(const QModelIndex &index, bool top)
{
    const GridRow row = getRow(index);
    return row.isValid() && scrollToRow(row, top);
}

bool GridViewBase::scrollToRow(const GridRow &row, bool top)
{
    GridViewPrimitiveBase *root = layout();
    GridModelController *c = modelController();
    if (!root || !c || !row.isValid())
        return false;
    // Pinned rows do not move with the scroll bar, so there is nothing to scroll.
    if (row.isPinned())
        return true;
    QScrollBar *bar = root->orientation() == 2 ? horizontalScrollBar() : verticalScrollBar();
    int target = row.rowIndex();
    int remaining = 0;
    if (!top) {
        // When the row need not be at the top, the start of the page is searched backwards from
        // it, so that it ends up as the last row on the page. With no such page row, the row
        // itself becomes the start.
        target = root->pageRow(row.rowIndex(), true, &remaining);
        if (target < 0)
            target = row.rowIndex();
    }
    if (!bar || target < 0)
        return false;
    const int pinned = c->getPinnedGridRowAtBeginningCount();
    int position = 0;
    if (options() && int(options()->scrollRowStyle()) == 1) {
        root->totalRowsExtent();
        position = root->rowOffset(target);
        if (position < 0)
            return false;
        // A negative remainder is the part of the page row that does not fit, and the view scrolls
        // past it. An offset of 200 with a remainder of -6 gives 206.
        if (remaining < 0)
            position -= remaining;
    } else {
        // The page row is the first that no longer fits; the one after it starts the page.
        if (!top && remaining < 0 && target < row.rowIndex())
            ++target;
        // Pinned rows at the start are not part of the scrolled rows, so they are taken off: row
        // 12 with two pinned rows becomes position 10, in scroll units per row.
        position = (target - pinned) * GridViewPrimitiveBase::ScrollUnitsPerRow;
    }
    // A row among the first few can come out negative once the pinned rows are taken off, so 0 is
    // the lowest position.
    bar->setSliderPosition(qMax(0, position));
    return true;
}

bool GridViewBase::isRowShowing(const GridRow &row) const
{
    if (!row.isValid())
        return false;
    GridViewPrimitiveBase *root = layout();
    if (!root)
        return false;
    for (const GridLaidOutRow &r : root->laidOutRows()) {
        if (r.row.rowIndex() == row.rowIndex())
            return true;
    }
    return false;
}

// Navigation.

void GridViewBase::navigateUp(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevRow(modifiers);
}

void GridViewBase::navigateDown(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextRow(modifiers);
}

void GridViewBase::navigateLeft(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevColumn(modifiers);
}

void GridViewBase::navigateRight(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextColumn(modifiers);
}

void GridViewBase::navigatePageUp(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    GridViewPrimitiveBase *l = layout();
    if (!c || !l || !c->focusedRow().isValid())
        return;
    const int target = l->pageRow(c->focusedRowIndex(), true, nullptr);
    // A negative answer means there is no full page above, and the focus goes to the first row.
    setFocusedRowIndex(qMax(0, target), modifiers, NavigationKey);
}

void GridViewBase::navigatePageDown(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    GridViewPrimitiveBase *l = layout();
    if (!c || !l || !c->focusedRow().isValid())
        return;
    const int target = l->pageRow(c->focusedRowIndex(), false, nullptr);
    // A negative answer here means there is no full page below, and the focus goes to the last
    // row.
    setFocusedRowIndex(target < 0 ? c->getGridRowCount() - 1 : target, modifiers, NavigationKey);
}

void GridViewBase::navigateTab(Qt::KeyboardModifiers modifiers)
{
    navigateTabStep(modifiers, true);
}

void GridViewBase::navigateBacktab(Qt::KeyboardModifiers modifiers)
{
    navigateTabStep(modifiers, false);
}

// Tab and Backtab: the next cell of the row in that direction, else the first (or last) column of
// the next (or previous) row, wrapping round the grid.
void GridViewBase::navigateTabStep(Qt::KeyboardModifiers modifiers, bool forward)
{
    GridModelController *c = modelController();
    if (!c)
        return;
    const GridRow row = c->focusedRow();
    const int column = c->focusedColumnIndex();
    if (!row.isValid() || column == -1)
        return;
    // Only rows of type 0 are walked cell by cell. From other rows, Tab goes straight to the
    // neighbouring row.
    if (row.type() == 0) {
        const int step = forward ? getNextColumn(column) : getPrevColumn(column);
        if (step >= 0) {
            setCellFocus(row.rowIndex(), step, modifiers, NavigationKey);
            return;
        }
    }
    const int edge = forward ? getFirstColumn() : getLastColumn();
    if (edge < 0)
        return;
    const int count = c->getGridRowCount();
    // Wraps at both ends: with ten rows, Tab from row 9 goes to 0 and Backtab from row 0 goes to
    // 9.
    const int target = forward ? (row.rowIndex() + 1 >= count ? 0 : row.rowIndex() + 1)
                               : (row.rowIndex() <= 0 ? count - 1 : row.rowIndex() - 1);
    setCellFocus(target, edge, modifiers, NavigationKey);
}

void GridViewBase::doNavigateNextRow(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    GridViewOptions *o = options();
    if (!c || !o)
        return;
    const int row = c->focusedRowIndex();
    const int count = c->getGridRowCount();
    const ItemPosition place = o->newRowPlace();
    const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    // Moving down from the last row opens the new row when it is placed at the end. An empty grid
    // gets there too, as the focused row -1 equals count - 1. With Shift or Ctrl held the key does
    // nothing, so extending a selection does not add a row.
    if (!c->isNewRowMode() && row == count - 1 && place == ItemPositionEnd) {
        if (!held)
            showNewRowEditor();
        return;
    }
    if (c->isNewRowMode()) {
        // A new row at the start has the normal rows below it, so moving down finishes it. One at
        // the end has nothing below, and the key is ignored.
        if (place == ItemPositionStart)
            closeNewRowEditor();
        return;
    }
    if (row + 1 < count)
        setCellFocus(row + 1, c->focusedColumnIndex(), modifiers, NavigationKey);
}

void GridViewBase::doNavigatePrevRow(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    GridViewOptions *o = options();
    if (!c || !o)
        return;
    int row = c->focusedRowIndex();
    // With no focused row the move starts just behind the end, so the last row gets the focus. In
    // an empty grid this gives 0, and the branch for the first row decides.
    if (row == -1)
        row = c->getGridRowCount();
    const ItemPosition place = o->newRowPlace();
    const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (row == 0) {
        // A new row placed at the start lies above row 0, so moving up from there opens it, again
        // only without Shift or Ctrl.
        if (place == ItemPositionStart && !c->isNewRowMode()) {
            if (!held)
                showNewRowEditor();
        } else if (c->isNewRowMode() && place == ItemPositionEnd) {
            closeNewRowEditor();
        }
        return;
    }
    if (c->isNewRowMode()) {
        // Moving up leaves a new row at the end. A new row at the start has nothing above it.
        if (place == ItemPositionEnd)
            closeNewRowEditor();
        return;
    }
    setCellFocus(row - 1, c->focusedColumnIndex(), modifiers, NavigationKey);
}

void GridViewBase::doNavigateNextColumn(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    if (!c)
        return;
    GridRow row = c->focusedRow();
    if (!row.isValid())
        return;
    // On a group row the first press expands it, and the next one moves down since it is already
    // open.
    if (row.type() == 1) {
        if (!row.isGroupExpanded())
            row.setGroupExpanded(true);
        else
            doNavigateNextRow(modifiers);
        return;
    }
    GridColumn *focused = qobject_cast<GridColumn *>(column(c->focusedColumnIndex()));
    // In a tree the key opens the branch first. When expandRow reports false, for instance, the
    // key goes on to the next column.
    if (qobject_cast<TreeGrid *>(grid()) && focused && focused->modelColumn() == 0 && c->expandRow(row))
        return;
    int next = getNextColumn(c->focusedColumnIndex());
    // Wraps to the first column of the same row, unlike Tab, which goes on to the next row.
    if (next < 0)
        next = getFirstColumn();
    if (next >= 0)
        setCellFocus(row.rowIndex(), next, modifiers, NavigationKey);
    if (GridViewPrimitiveBase *l = layout())
        l->update();
}

void GridViewBase::doNavigatePrevColumn(Qt::KeyboardModifiers modifiers)
{
    GridModelController *c = modelController();
    if (!c)
        return;
    GridRow row = c->focusedRow();
    if (!row.isValid())
        return;
    // The reverse of moving right: an expanded group is closed, and a closed one passes the focus
    // to the row above.
    if (row.type() == 1) {
        if (row.isGroupExpanded())
            row.setGroupExpanded(false);
        else
            doNavigatePrevRow(modifiers);
        return;
    }
    GridColumn *focused = qobject_cast<GridColumn *>(column(c->focusedColumnIndex()));
    if (qobject_cast<TreeGrid *>(grid()) && focused && focused->modelColumn() == 0 && c->collapseRow(row))
        return;
    int prev = getPrevColumn(c->focusedColumnIndex());
    // Wraps to the last column of the same row.
    if (prev < 0)
        prev = getLastColumn();
    if (prev >= 0)
        setCellFocus(row.rowIndex(), prev, modifiers, NavigationKey);
    if (GridViewPrimitiveBase *l = layout())
        l->update();
}

// Editing.

bool GridViewBase::isEditing() const
{
    return vln_d_func()->activeEditor != nullptr;
}

GridEditor *GridViewBase::activeEditor() const
{
    return vln_d_func()->activeEditor;
}

bool GridViewBase::isModified() const
{
    GridEditor *e = vln_d_func()->activeEditor;
    return e && e->isContextModified();
}

bool GridViewBase::validateEditor()
{
    GridEditor *e = vln_d_func()->activeEditor;
    // False when the value is refused, but also when there is no editor to ask.
    return e && e->validate();
}

bool GridViewBase::checkActivationEditorPolicy(int request) const
{
    VORLIN_D(const GridViewBase);
    // A focus change that asks for no editor needs no answer from the column's settings, which
    // would be made for it now.
    if (!d->controller || request == 0)
        return false;
    GridColumn *col = qobject_cast<GridColumn *>(column(d->controller->focusedColumnIndex()));
    GridEditorRepository *repository = col ? col->editorRepository() : nullptr;
    if (!repository)
        return false;
    const int policy = int(repository->editorActivationPolicy());
    // A policy of 0 does not open an editor on a focus change, and neither does any policy while
    // the find panel is visible.
    if (policy == 0 || request == 0 || isFindPanelVisible())
        return false;
    // Every bit of the request must be in the policy. A request of 0x0080 passes a policy of
    // 0x0081 but not one of 0x0001.
    return (request & policy) == request;
}

bool GridViewBase::showEditor(int request)
{
    GridModelController *c = modelController();
    // The editor needs a cell that is laid out, so the focused row is brought into view first. A
    // new row is left where it is.
    if (c && !c->isNewRowMode())
        scrollToRow(c->focusedRow(), false);
    return showEditorInternal(request);
}

bool GridViewBase::showEditorInternal(int request)
{
    VORLIN_D(GridViewBase);
    // An open editor counts as success; it is not moved to another cell. Callers that change the
    // focus have to close it first.
    if (d->activeEditor)
        return true;
    GridModelController *c = d->controller;
    if (!c)
        return false;
    const GridRow row = c->focusedRow();
    if (!row.isValid() || row.type() != 0)
        return false;
    GridColumn *col = qobject_cast<GridColumn *>(column(c->focusedColumnIndex()));
    if (!col)
        return false;
    {
        EditorEventArgs args(col, row, request);
        Q_EMIT editorStarting(&args);
        // A handled start means the application took over: no editor opened, so report false.
        if (args.isHandled())
            return false;
    }
    GridViewBatch batch(this);
    GridEditorRepository *repository = col->editorRepository();
    const QModelIndex index = row.modelIndex(col->modelColumn());
    if (!repository || !index.isValid())
        return false;
    // The column's settings and the model's item flags must both allow editing; either one can
    // forbid it.
    const Qt::ItemFlags flags = index.model()->flags(index);
    if (!repository->isEnabled() || !flags.testFlag(Qt::ItemIsEnabled))
        return false;
    if (!repository->isEditable() || !flags.testFlag(Qt::ItemIsEditable))
        return false;
    // The editor comes from the cell on screen, so a row without a laid-out item cannot be edited.
    GridRowLayoutItem *item = d->activeItem();
    GridDataRowPrimitive *rowPrimitive = item ? item->dataRowPrimitive() : nullptr;
    GridTableCellPrimitive *cell = rowPrimitive ? rowPrimitive->cell(col) : nullptr;
    if (!cell)
        return false;
    GridEditor *editor = cell->editor();
    if (!editor)
        return false;
    delete d->editedRow;
    // The view owns this object and replaces it for each edit. Being persistent, it still finds
    // the row after the model has moved it.
    d->editedRow = new GridPersistentRow(row);
    d->activeEditor = editor;
    d->editedColumn = col;
    // The editing state above is set first, so code reached from here on already sees isEditing()
    // as true and can find the edited cell.
    editor->setEditMode(true);
    cell->resetEditorState();
    cell->updateContent();
    cell->updateEditorWidget();
    cell->setFocus();
    cell->update(false);
    Q_EMIT editorEditModeChanged(editor);
    d->editorToggled = true;
    EditorEventArgs started(col, row, request);
    Q_EMIT editorStarted(&started);
    return true;
}

bool GridViewBase::postEditor()
{
    VORLIN_D(GridViewBase);
    GridEditor *editor = d->activeEditor;
    GridColumn *col = qobject_cast<GridColumn *>(d->editedColumn.data());
    GridEditorRepository *repository = col ? col->editorRepository() : nullptr;
    if (!editor || !col || !repository || !d->editedRow || !col->dataBinding())
        return false;
    // An untouched value, or a row that has gone from the model, leaves nothing to write. That
    // counts as success, so the editor can close.
    if (!editor->isContextModified() || !d->editedRow->isValid())
        return true;
    // Validation and the signals below can run application code that destroys the editor, so it is
    // checked again after them.
    QPointer<GridEditor> guard(editor);
    if (!editor->validate())
        return false;
    if (!guard)
        return false;
    // Read before editorPosting goes out, so what a handler changes in the editor afterwards is
    // not part of this write.
    const QVariant value = editor->getContextValue();
    const GridRow row = d->editedRow->row();
    EditorEventArgs args(col, row, 0);
    Q_EMIT editorPosting(&args);
    // Fetched again because a handler of editorPosting may have changed the column's binding.
    GridModelDataBinding *binding = col->dataBinding();
    if (binding && binding->setValue(row, binding->editRole(), value)) {
        Q_EMIT editorPosted(&args);
        // The model may store something other than what was typed, say 2.35 for 2.3456, so the
        // value is read back and shown in the editor.
        QVariant stored;
        binding->getValue(d->editedRow->row(), binding->editRole(), stored);
        if (guard)
            guard->updateContext(stored);
        // Marks the new row as worth keeping; closeNewRowEditor drops a row without this mark.
        if (d->controller && d->controller->isNewRowMode())
            d->newRowModified = true;
        return true;
    }
    // The refusal is shown at the cell. The editor stays open with its value, because
    // closeEditorInternal stops on the false returned here.
    if (GridTableCellPrimitiveAbstract *cell = d->editedCell())
        cell->showToolTip(vln_gridViewText("Can't set value to model."));
    return false;
}

bool GridViewBase::closeEditorInternal()
{
    VORLIN_D(GridViewBase);
    if (!d->activeEditor)
        return true;
    {
        // A handler can keep the editor open. The false then travels up and also stops the focus
        // change or the closing of a new row that asked for it.
        EditorEventArgs args(d->editedColumn, d->editedRow ? d->editedRow->row() : GridRow(), 0);
        Q_EMIT editorStoping(&args);
        if (args.isHandled())
            return false;
    }
    if (!postEditor())
        return false;
    // The value has been written by now, so cancelEditing only takes the editor down.
    cancelEditing();
    return true;
}

bool GridViewBase::closeEditor()
{
    GridViewBatch batch(this);
    return closeEditorInternal();
}

// Ends editing without writing the value; whoever wants it kept calls postEditor first.
void GridViewBase::cancelEditing()
{
    VORLIN_D(GridViewBase);
    QPointer<GridEditor> editor = d->activeEditor;
    // The editor has already been destroyed, so only the remembered row is freed and no signals
    // are sent.
    if (!editor) {
        d->activeEditor = nullptr;
        delete d->editedRow;
        d->editedRow = nullptr;
        return;
    }
    // Looked up before the state is cleared, since editedCell needs both the active editor and its
    // column.
    GridTableCellPrimitiveAbstract *cell = d->editedCell();
    if (cell)
        cell->setWidget(nullptr);
    editor->setEditMode(false);
    if (cell) {
        cell->resetEditorState();
        if (cell->item())
            cell->item()->update();
    }
    Q_EMIT editorEditModeChanged(editor);
    // Built while the column and row are still known, because both are cleared before the signal
    // goes out.
    EditorEventArgs args(d->editedColumn, d->editedRow ? d->editedRow->row() : GridRow(), 0);
    d->editedColumn = nullptr;
    delete d->editedRow;
    d->editedRow = nullptr;
    d->editorToggled = true;
    d->activeEditor = nullptr;
    // Sent after the state is cleared, so a handler sees isEditing() as false and may start
    // another editor. editorEditModeChanged above goes out while it is still true.
    Q_EMIT editorStoped(&args);
}

bool GridViewBase::hideEditor()
{
    // False means there was nothing to hide. Otherwise the editor closes and an unposted value is
    // lost.
    if (!isEditing())
        return false;
    GridViewBatch batch(this);
    cancelEditing();
    return true;
}

void GridViewBase::resetEditor(GridColumn *col)
{
    GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(this);
    if (col && rows && rows->layoutEngine())
        rows->layoutEngine()->updateCell(col);
}

bool GridViewBase::isNewRowEditing() const
{
    GridModelController *c = modelController();
    return c && c->isNewRowMode();
}

bool GridViewBase::showNewRowEditor()
{
    VORLIN_D(GridViewBase);
    if (GridRowsViewLayout *rl = GridRowsViewLayout::of(this))
        rl->setClickHandler(nullptr);
    GridModelController *c = d->controller;
    if (!c || !c->model())
        return false;
    if (c->isNewRowMode())
        return true;
    if (!d->options || d->options->newRowPlace() == ItemPositionNone)
        return false;
    NewRowEventArgs args;
    Q_EMIT newRowEditorClicked(&args);
    // The application has taken over the click. This reports true although no row was added here.
    if (args.isHandled())
        return true;
    const QModelIndex focused = c->focusedRow().modelIndex(0);
    // The new row becomes a sibling of the focused row, so in a tree it lands in the same branch.
    // Without a focused row, the controller's parent index is used.
    const QModelIndex parent = focused.isValid() ? focused.parent() : c->parentIndex();
    bool added = false;
    {
        GridViewBatch batch(this);
        added = c->addNewRow(parent);
    }
    if (!added) {
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't add new row to the model. Data provider is invalid."));
        return false;
    }
    // The new row may sit where it is not shown. If it cannot be made visible, it is withdrawn
    // again, as the user would have no cell to type in.
    const int row = c->ensureVisible(c->newRowModelIndex());
    if (row == -1) {
        {
            GridViewBatch batch(this);
            c->endAddRow(true);
        }
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't add new row to the model. The row is not visible."));
        return false;
    }
    // A handler can mark the row as modified in advance, and it is then submitted even if the user
    // types nothing. Without that, the mark is set by the first value posted.
    d->newRowModified = args.isModified();
    const int first = getFirstColumn();
    // Without a visible column, or when the focus is refused, the new row is closed again and the
    // call fails.
    if (first < 0 || !setCellFocus(row, first, Qt::NoModifier, 0)) {
        closeNewRowEditor();
        return false;
    }
    requestUpdateLayout(false);
    return true;
}

bool GridViewBase::closeNewRowEditor()
{
    VORLIN_D(GridViewBase);
    GridModelController *c = d->controller;
    if (!c || !c->model())
        return false;
    if (!c->isNewRowMode())
        return true;
    // Has to come before the test below: posting the open editor may be what sets newRowModified.
    // Tested first, a row whose only value is still in the editor would be dropped.
    if (!closeEditorInternal())
        return false;
    // Nothing was entered, so the row is withdrawn without a submit, and closing still counts as
    // done.
    if (!d->newRowModified) {
        hideNewRowEditor();
        return true;
    }
    bool submitted = false;
    {
        GridViewBatch batch(this);
        submitted = c->submitData();
        // The new row mode ends only after a successful submit, with false to keep the row. On a
        // refusal the mode and the mark stay, so the user can correct the values and close again.
        if (submitted)
            c->endAddRow(false);
    }
    if (!submitted) {
        raiseError(vln_gridViewText("Data Error"), vln_gridViewText("Can't submit row data to model."));
        return false;
    }
    d->newRowModified = false;
    requestUpdateLayout(false);
    return true;
}

bool GridViewBase::hideNewRowEditor()
{
    VORLIN_D(GridViewBase);
    GridModelController *c = d->controller;
    if (!c || !c->isNewRowMode())
        return false;
    GridViewBatch batch(this);
    // The editor is closed without posting before its row is withdrawn. Passing true to endAddRow
    // is what drops the row, unlike the false used after a submit.
    hideEditor();
    c->endAddRow(true);
    d->newRowModified = false;
    return true;
}

VORLIN_END_NAMESPACE
