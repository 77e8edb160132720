/*
 * Answers the rows layout's questions by forwarding them to two owners: geometry, scroll offsets
 * and preview state come from the root primitive, while focus, editing and selection go to the
 * view. It keeps no copy of either's state, so each answer reflects the root's or view's current
 * values. Line heights are the one lookup with an order to respect: the root has to compute a
 * row's height before its cached lines are read.
 */
#include "GridViewRowsLayout_p.h"

#include "GridColumnBase.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewBase.h"
#include "GridViewPrimitiveBase.h"
#include "views/GridFixedColumns_p.h"

VORLIN_BEGIN_NAMESPACE

GridViewRowsLayout::GridViewRowsLayout(GridViewBase *view, GridViewPrimitiveBase *root)
    : GridRowsViewLayout(view), m_root(root)
{ }

int GridViewRowsLayout::orientation() const
{
    return m_root->orientation();
}

// Heights are clamped to zero, so a negative size such as -1 reaches the layout as 0, while widths
// pass through with their sign unchanged.
GridRowsMetrics GridViewRowsLayout::metrics() const
{
    const GridLayoutMetrics &lm = m_root->layoutMetrics();
    GridRowsMetrics m;
    m.zoom = lm.zoomFactor;
    m.verticalLineWidth = lm.verticalLineWidth;
    m.horizontalLineWidth = lm.horizontalLineWidth;
    m.rowSeparator = lm.lineFlag;
    m.cellWidth = lm.itemSize.width();
    m.cellHeight = qMax(0, lm.itemSize.height());
    m.footerWidth = lm.rowSize.width();
    m.footerHeight = qMax(0, lm.rowSize.height());
    m.groupWidth = lm.groupRowSize.width();
    m.groupHeight = qMax(0, lm.groupRowSize.height());
    return m;
}

// The count is the same for every row, hence the unused argument. Without a header layout a row
// still counts as one line.
int GridViewRowsLayout::lineCount(int) const
{
    GridColumnHeaderLayout *l = m_root->columnHeaderLayout();
    return l ? l->columnCount() : 1;
}

int GridViewRowsLayout::rowHeaderExtent() const
{
    return m_root->rowHeaderExtent();
}

int GridViewRowsLayout::fixedStartWidth() const
{
    return m_root->fixedLeadingExtent();
}

int GridViewRowsLayout::fixedEndWidth() const
{
    return m_root->fixedTrailingExtent();
}

int GridViewRowsLayout::rowLineCount() const
{
    return m_root->rowLineCount();
}

int GridViewRowsLayout::lineHeight(const GridRow &row, int line) const
{
    const int lines = m_root->rowLineCount();
    if (lines <= 0 || line < 0 || line >= lines || !row.isValid())
        return 0;
    // Fills the row's cache entries on first use.
    const_cast<GridViewPrimitiveBase *>(m_root)->rowHeight(row);
    const qint64 at = qint64(row.rowIndex()) * lines + line;
    const QList<quint16> &cache = m_root->rowHeightCache();
    return at >= 0 && at < cache.size() ? cache.at(at) : 0;
}

// Exactly one of scrollX and scrollY passes on the root's offset: orientation 2 uses the vertical
// one, any other value the horizontal one.
int GridViewRowsLayout::scrollX() const
{
    return m_root->orientation() == 2 ? 0 : m_root->scrollX();
}

int GridViewRowsLayout::scrollY() const
{
    return m_root->orientation() == 2 ? m_root->scrollY() : 0;
}

GridCellPlacement GridViewRowsLayout::cellPlacement(GridColumnBase *column) const
{
    GridCellPlacement p;
    GridColumnHeaderLayout *l = m_root->columnHeaderLayout();
    GridColumnHeaderItem *item = l ? l->findItem(column) : nullptr;
    // A column with no header item, a hidden item or a negative line gets the default placement,
    // with no other field filled in.
    if (!item || !item->isVisible() || item->line() < 0)
        return p;
    p.visible = true;
    p.first = item->isFirstVisible();
    p.lastLine = item->isBottom();
    p.line = item->line();
    p.cellRect = item->cellRect();
    p.fixedPosition = int(vln_heldPosition(item));
    return p;
}

void GridViewRowsLayout::layoutRows(bool force)
{
    m_root->layoutRows(force);
}

// Asks the view for a layout update, unlike layoutRows, which calls the root's rows pass directly.
void GridViewRowsLayout::relayout()
{
    if (GridViewBase *v = view())
        v->requestUpdateLayout(false);
}

bool GridViewRowsLayout::isPreviewExpanded(const GridRow &row) const
{
    // The base class keeps its own answer for when there is no root.
    return m_root ? m_root->isPreviewExpanded(row) : GridRowsViewLayout::isPreviewExpanded(row);
}

void GridViewRowsLayout::setPreviewExpanded(const GridRow &row, bool expanded)
{
    // The root first: the relayout below reads the state back from it.
    if (m_root)
        m_root->setPreviewExpanded(row, expanded);
    GridRowsViewLayout::setPreviewExpanded(row, expanded);
}

bool GridViewRowsLayout::setCellFocus(int row, int column, Qt::KeyboardModifiers modifiers, int policy)
{
    GridViewBase *v = view();
    return v && v->setCellFocus(row, column, modifiers, policy);
}

bool GridViewRowsLayout::isEditing() const
{
    GridViewBase *v = view();
    return v && v->isEditing();
}

bool GridViewRowsLayout::closeEditor()
{
    GridViewBase *v = view();
    // With no view there is no editor to close, so this reports success, whereas the neighbouring
    // queries report false.
    return !v || v->closeEditor();
}

bool GridViewRowsLayout::checkActivationEditorPolicy(int flag) const
{
    GridViewBase *v = view();
    return v && v->checkActivationEditorPolicy(flag);
}

bool GridViewRowsLayout::isModified() const
{
    GridViewBase *v = view();
    return v && v->isModified();
}

bool GridViewRowsLayout::isNewRowEditing() const
{
    GridViewBase *v = view();
    return v && v->isNewRowEditing();
}

bool GridViewRowsLayout::showNewRowEditor()
{
    GridViewBase *v = view();
    return v && v->showNewRowEditor();
}

void GridViewRowsLayout::selectColumnRange(const GridRow &from, const GridRow &to,
                                           const QList<GridColumnBase *> &columns, int flags)
{
    // The plain int flags are turned back into the view's selection operators here; without a view
    // the request is dropped.
    if (GridViewBase *v = view())
        v->selectColumnRange(from, to, columns, SelectionOperators(flags));
}

VORLIN_END_NAMESPACE
