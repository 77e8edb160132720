/*
 * Decides what a focus change does to the selection, from the view's policy, the stored modifiers
 * and the focus reason. updateSelection() works out the operation flags, keeps an anchor cell as
 * the fixed end of later Shift ranges, and hands the final range to the view. Modifiers, reason
 * and the keep flag must therefore be set before it is called.
 */
#include "controller/GridSelectionContext.h"

#include "controller/GridCell.h"
#include "controller/GridModelController.h"
#include "controller/GridRow.h"

VORLIN_BEGIN_NAMESPACE

GridSelectionContext::Site::~Site() = default;

GridSelectionContext::GridSelectionContext(Site *view) : m_view(view) { }

bool GridSelectionContext::isSelected(const GridRow &row, int column) const
{
    GridModelController *controller = m_view ? m_view->selectionController() : nullptr;
    if (!row.isValid() || !controller)
        return false;
    switch (m_view->selectionPolicy()) {
    case 1:
    case 3:
        return controller->isRowSelected(row);
    case 2:
    case 4:
        return controller->isCellSelected(GridCell(row, column));
    default:
        return false;
    }
}

void GridSelectionContext::updateSelection(int row, int column)
{
    GridModelController *controller = m_view ? m_view->selectionController() : nullptr;
    if (!controller)
        return;
    const bool selected = isSelected(controller->getGridRow(row), column);
    // Returns before the anchor is touched, so a later Shift range still starts from the old one.
    if (selected && m_keepSelection)
        return;
    const int policy = m_view->selectionPolicy();
    SelectionOperators flags;
    // Single-selection policies replace the old selection and lose Shift, so they cannot extend a
    // range from the anchor.
    if (policy != 3 && policy != 4) {
        flags |= SelectionClear;
        m_modifiers &= ~Qt::ShiftModifier;
    }
    const bool shift = m_modifiers & Qt::ShiftModifier;
    const bool ctrl = m_modifiers & Qt::ControlModifier;
    if (!shift && !ctrl) {
        flags |= SelectionClear | SelectionAdd;
        m_anchorRow = row;
        m_anchorColumn = column;
        // The selection stays as it is; only the anchor has moved.
        if (selected)
            return;
        m_anchorSelected = true;
    } else if (ctrl && !shift && (m_focusReason & CtrlClickReason)) {
        m_anchorRow = row;
        m_anchorColumn = column;
        // Remembers the state just given to the anchor, so that Ctrl+Shift repeats it, adding or
        // removing over the whole range.
        m_anchorSelected = !selected;
        flags |= selected ? SelectionRemove : SelectionAdd;
    } else if (ctrl && !shift) {
        // A Ctrl focus change by keyboard keeps a multi-selection as it is.
    } else if (shift && !ctrl) {
        flags |= SelectionCurrent | SelectionAdd;
        m_anchorSelected = true;
    } else {
        flags |= SelectionCurrent | (m_anchorSelected ? SelectionAdd : SelectionRemove);
    }
    const int startRow = m_anchorRow == -1 ? row : m_anchorRow;
    int startColumn = m_anchorColumn == -1 ? column : m_anchorColumn;
    int endColumn = column;
    // Row policies widen the range to all columns: with columns 0 to 7, focus in column 3 selects
    // 0 to 7.
    if (policy == 1 || policy == 3) {
        if (m_view->firstColumnIndex() >= 0)
            startColumn = m_view->firstColumnIndex();
        if (m_view->lastColumnIndex() >= 0)
            endColumn = m_view->lastColumnIndex();
    }
    m_view->selectRange(startRow, row, startColumn, endColumn, flags);
}

VORLIN_END_NAMESPACE
