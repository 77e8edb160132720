/*
 * Places the primitives of one table row: the data cells with their row header and preview, the
 * group row or the summary row. The setters that show a part also run its place method, which
 * works in unturned coordinates and turns each rectangle as it is set. Data cells are culled to
 * the range cellWindow reports, and the engine shares the column lookup between rows during a
 * pass. The stored window and m_shown carry over from one placement to the next, so a sideways
 * scroll can skip the cells that stay in sight.
 */
#include "primitives/GridTableRowLayoutItem.h"

#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridPreviewExpandButtonPrimitive_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridSummaryRowPrimitive.h"
#include "primitives/GridTableCellPrimitive.h"
#include "primitives/GridTablePreviewRowPrimitive.h"
#include "primitives/GridTableRowHeaderPrimitive.h"
#include "primitives/GridTableRowsLayoutEngine.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Rules below are written for rows stacked top to bottom; in orientation 2 every rectangle is
// mirrored over the diagonal on the way in and out.
QRect turnRect(const QRect &r, bool horizontal)
{
    // The swap is its own inverse, so one function serves both ways: in orientation 2 (10, 20, 100
    // x 30) becomes (20, 10, 30 x 100), and a second call restores it.
    return horizontal ? r : QRect(r.top(), r.left(), r.height(), r.width());
}

// A scrolling column's cell is still fixed on the axis across the columns, Y in orientation 1 and
// X when turned, so it moves only along the row. A fixed column's cell is fixed on both axes and
// left unmasked.
void setCellFixed(GraphicPrimitive *p, bool fixedColumn, bool horizontal)
{
    ScrollableGraphicPrimitive::setFixedGPX(p, fixedColumn || !horizontal);
    ScrollableGraphicPrimitive::setFixedGPY(p, fixedColumn || horizontal);
    p->setMasked(!fixedColumn);
}

} // namespace

GridTableRowLayoutItem::GridTableRowLayoutItem(GridRowsLayoutEngine *engine) : GridRowLayoutItem(engine) { }

void GridTableRowLayoutItem::columnAdded(GridColumnBase *column)
{
    // The cached windows list columns, so they go before the cells change; one kept from earlier
    // would miss the new column.
    if (auto *e = dynamic_cast<GridTableRowsLayoutEngine *>(engine()))
        e->dropCellWindows();
    if (m_dataRow)
        m_dataRow->createCell(column);
    if (m_summaryEngine)
        m_summaryEngine->createCell(column);
}

void GridTableRowLayoutItem::columnRemoved(GridColumnBase *column)
{
    // The pointer leaves m_shown first, because a later placement looks up the cells of the
    // columns listed there.
    m_shown.removeAll(column);
    if (auto *e = dynamic_cast<GridTableRowsLayoutEngine *>(engine()))
        e->dropCellWindows();
    if (m_dataRow)
        m_dataRow->removeCell(column);
    if (m_summaryEngine)
        m_summaryEngine->removeCell(column);
}

void GridTableRowLayoutItem::createDataRow()
{
    // Without an engine the row gets no parent primitive; the group and summary rows follow the
    // same rule.
    m_dataRow = new GridTableDataRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridTableRowLayoutItem::createGroupRow()
{
    m_groupRow = new GridTableGroupRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridTableRowLayoutItem::createSummaryRow()
{
    // No cells and no host yet: the columns and the summary place give them.
    m_summaryEngine = new GridTableSummaryLayoutEngine(view(), this);
    m_summaryRow = new GridTableSummaryRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridTableRowLayoutItem::applyMask(GraphicPrimitive *primitive)
{
    // New-row and pinned rows stay unmasked, while the other kinds are masked. Null is accepted.
    if (primitive)
        primitive->setMasked(kind() != NewRowEditor && kind() != PinnedDataRow);
}

void GridTableRowLayoutItem::setDataRowVisible(bool visible)
{
    // The base class goes first, so placement sees the state it leaves. Placement runs on each
    // call with true, even for a row already visible, which refreshes its geometry.
    GridRowLayoutItem::setDataRowVisible(visible);
    if (visible)
        placeDataRow();
}

void GridTableRowLayoutItem::setGroupRowVisible(bool visible)
{
    GridRowLayoutItem::setGroupRowVisible(visible);
    if (visible)
        placeGroupRow();
}

void GridTableRowLayoutItem::setSummaryRowVisible(bool visible)
{
    GridRowLayoutItem::setSummaryRowVisible(visible);
    if (visible)
        placeSummaryRow();
}

// Sets the row rectangle, then the cells, then the preview below the lowest cell. The cells come
// from the engine's shared window if there is one, otherwise from a walk over the row's own cells.
// Does nothing until the data row, the layout and its options exist.
void GridTableRowLayoutItem::placeDataRow(bool windowOnly)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!m_dataRow || !layout || !o)
        return;
    const bool horizontal = layout->orientation() == 1;
    const int t = layout->rowIndent(gridRow());
    const bool style1 = isRowStyle1();
    const int v = layout->rowHeaderExtent();
    const GridRowsMetrics m = layout->metrics();
    const int bh = horizontal ? m.horizontalLineWidth : m.verticalLineWidth;
    // Height left free at the bottom for the separator: the sizing grip, but at least one more
    // than the border. With a border of 1, a grip of 3 gives 3 and a grip of 1 gives 2.
    const int f = m.rowSeparator ? qMax(layout->rowSizingGripSize(), vln_addSat(bh, 1)) : 0;
    const bool previewWanted = o->isPreviewRowEnabled() && (kind() == DataRow || kind() == PinnedDataRow);

    QRect rowRect = turnRect(rect(), horizontal);
    // Style 1 keeps the header's room inside the row, and x0 makes up for it. With t 20, v 15 and
    // a row at 0, style 1 starts the cells at 35; otherwise the row starts at 15 and its cells at
    // 20 within it, the same place.
    if (!style1)
        rowRect.setLeft(rowRect.left() + v);
    // Must come before cellWindow, which works out the row's origin from its current place.
    m_dataRow->setRect(turnRect(rowRect, horizontal));
    const int rowWidth = rowRect.width();
    const int rowHeight = rowRect.height();
    const QRect indent = turnRect(indentRect(), horizontal);
    const int x0 = style1 ? t + v : t;

    // A wide row places only the cells that reach into sight, and the ones that must stay live
    // wherever they are: fixed, the row's first (it hosts the row header and the preview button),
    // the focused one and one that holds an editor.
    int from = 0;
    int to = -1;
    const bool cull = cellWindow(&from, &to);
    // Remembered so that columnWindowChanged can recognise an unchanged window. Without culling
    // the range stays 0 to -1.
    m_windowFrom = from;
    m_windowTo = to;
    GridViewBase *gv = view();
    GridColumnBase *focusedColumn = cull && gv && isFocused() ? gv->column(gv->focusedColumnIndex()) : nullptr;

    GridTableCellPrimitive *host = nullptr;
    GridCellPlacement hostPlacement;
    int l = 0;
    QList<GridColumnBase *> shown;
    auto placeCell = [&](GridColumnBase *column, GridTableCellPrimitive *cell, const GridCellPlacement &p) {
        QRect r = turnRect(p.cellRect, horizontal).translated(x0, 0);
        shown.append(column);
        cell->setVisibility(true);
        // Cleared on each placement, because the header and the preview button add their indents
        // again later; otherwise repeated passes would pile them up.
        cell->setContentIndent(0);
        if (p.first) {
            host = cell;
            hostPlacement = p;
            // In style 1 the first cell reaches left over the header's room, as far as the
            // grouping indent, and becomes the header's parent. The content indent keeps the
            // cell's content clear of the header; without quick buttons the header gets an empty
            // rectangle.
            if (style1) {
                r.setLeft(indent.isValid() ? indent.width() : 0);
                if (m_rowHeader && m_rowHeader->visibility()) {
                    cell->setContentIndent(m_rowHeader->hasQuickButtons() ? v : 0);
                    m_rowHeader->setParentGP(cell);
                    const int ci = cell->contentIndent();
                    m_rowHeader->setRect(ci > 0 ? turnRect(QRect(0, 0, ci, r.height() - bh), horizontal) : QRect(0, 0, 0, 0));
                    m_rowHeader->updateLayout();
                    m_rowHeader->raise();
                }
            }
        }
        // New and pinned rows take the grouping indent back. Only the left edge moves, so the cell
        // widens: outside style 1, with t 20, a cell at 0 in the header goes from 20 back to 0.
        if (layout->hasGroupingIndent(column) && (kind() == NewRowEditor || kind() == PinnedDataRow))
            r.setLeft(r.left() - (style1 ? (indent.isValid() ? indent.width() : 0) : t));
        // With no preview below, cells on the last line stretch down to the separator. The bottom
        // is inclusive, so a height of 30 and an f of 3 give 26.
        if (!previewWanted && p.lastLine)
            r.setBottom(rowHeight - f - 1);
        cell->setRect(turnRect(r, horizontal));
        // l is the first free position under the lowest cell, one past its inclusive bottom.
        if (l < vln_addSat(r.bottom(), 1))
            l = vln_addSat(r.bottom(), 1);
        cell->updateButtonsState();
        cell->updateEditorWidget();
        setCellFixed(cell, p.fixedPosition != 0, horizontal);
    };

    // The pass finds the columns in the window once for all rows; the kinds that move their
    // first cells by the grouping indent look at every cell themselves.
    auto *tableEngine = cull && kind() != NewRowEditor && kind() != PinnedDataRow
            ? dynamic_cast<GridTableRowsLayoutEngine *>(engine())
            : nullptr;
    // Taking x0 off gives header coordinates, so rows with the same origin and indent ask for the
    // same window. A null result sends the row through the full walk below.
    const GridTableRowsLayoutEngine::CellWindow *window
            = tableEngine ? tableEngine->cellWindow(vln_addSat(from, -x0), vln_addSat(to, -x0)) : nullptr;
    if (window) {
        // Scrolled sideways, the cells that stay in sight stay where they are.
        for (GridColumnBase *column : window->columns) {
            // Scrolling moves the window and not a cell's place in the row, so a cell already
            // shown keeps its rectangle.
            if (windowOnly && m_shown.contains(column))
                shown.append(column);
            else if (GridTableCellPrimitive *cell = m_dataRow->cell(column))
                placeCell(column, cell, layout->cellPlacement(column));
        }
        if (focusedColumn && !shown.contains(focusedColumn) && windowOnly && m_shown.contains(focusedColumn))
            shown.append(focusedColumn);
        if (focusedColumn && !shown.contains(focusedColumn)) {
            GridTableCellPrimitive *cell = m_dataRow->cell(focusedColumn);
            const GridCellPlacement p = layout->cellPlacement(focusedColumn);
            if (cell && p.visible)
                placeCell(focusedColumn, cell, p);
        }
        // Cells shown before and now beside the window are hidden, unless they hold an editor.
        for (GridColumnBase *column : qAsConst(m_shown)) {
            // Null here means either that the column is still shown or that it has no cell; both
            // are skipped.
            GridTableCellPrimitive *cell = shown.contains(column) ? nullptr : m_dataRow->cell(column);
            if (!cell)
                continue;
            const GridCellPlacement p = layout->cellPlacement(column);
            if (p.visible && (cell->widget() || cell->hasFocus())) {
                placeCell(column, cell, p);
            } else {
                cell->setVisibility(false);
                if (!p.visible)
                    cell->updateButtonsState();
            }
        }
        l = qMax(l, window->bottom);
        if (windowOnly) {
            // The next scroll compares against m_shown, so it is stored before this early return
            // too. The preview does not depend on the window and stays as it is.
            m_shown = shown;
            return;
        }
    } else {
        for (auto it = m_dataRow->cells().cbegin(); it != m_dataRow->cells().cend(); ++it) {
            GridTableCellPrimitive *cell = it.value();
            const GridCellPlacement p = layout->cellPlacement(it.key());
            if (!p.visible) {
                cell->setVisibility(false);
                cell->updateButtonsState();
                continue;
            }
            // First, fixed and focused cells are exempt from culling. The others are tested with
            // the left edge they would get after the indent shift, and both ends count as in
            // sight: for 100 to 499 a cell ending at 99 is hidden, one ending at 100 is placed.
            if (cull && !p.first && p.fixedPosition == 0 && it.key() != focusedColumn) {
                const QRect r = turnRect(p.cellRect, horizontal).translated(x0, 0);
                int left = r.left();
                if (layout->hasGroupingIndent(it.key()) && (kind() == NewRowEditor || kind() == PinnedDataRow))
                    left -= style1 ? (indent.isValid() ? indent.width() : 0) : t;
                if ((r.right() < from || left > to) && !cell->widget() && !cell->hasFocus()) {
                    cell->setVisibility(false);
                    // The preview below starts under the lowest cell, placed or not.
                    if (l < vln_addSat(r.bottom(), 1))
                        l = vln_addSat(r.bottom(), 1);
                    continue;
                }
            }
            placeCell(it.key(), cell, p);
        }
    }
    m_shown = shown;

    GridTablePreviewRowPrimitive *preview = m_dataRow->previewRowPrimitive();
    if (!preview)
        return;
    // Without a visible first cell there is no host, and so no preview.
    const bool previewVisible = host && previewWanted;
    preview->setVisibility(previewVisible);
    if (!previewVisible)
        return;
    GridPreviewExpandButtonPrimitive *button = preview->expandButton();
    if (button) {
        // In style 2 the button sits in the host cell and adds to any indent made for the header:
        // 15 and 12 give 27. In other styles it goes back to the preview, so a changed option
        // takes effect at the next full placement.
        if (int(o->previewRowExpandStyle()) == 2) {
            const QSize size = button->sizeHint();
            host->setContentIndent(host->contentIndent() + (horizontal ? size.width() : size.height()));
            button->setParentGP(host);
            host->updateButtonsState();
        } else {
            button->setParentGP(preview);
        }
    }
    setCellFixed(preview, hostPlacement.fixedPosition != 0, horizontal);
    QRect pr;
    pr.setCoords(indent.isValid() ? indent.width() : 0, l, rowWidth - 1, rowHeight - f - 1);
    preview->setRect(turnRect(pr, horizontal));
    if (horizontal)
        preview->setBorder(0, 0, 0, m.horizontalLineWidth);
    else
        preview->setBorder(0, 0, m.verticalLineWidth, 0);
    preview->setBorderPen(m_dataRow->borderPen());
    preview->updateLayout();
}

// On false, from and to are left untouched, so callers preset them. The range is inclusive: a
// scroll of 200, an origin of 15 and a width of 800 give 185 to 984.
bool GridTableRowLayoutItem::cellWindow(int *from, int *to) const
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridRowsLayoutEngine *e = engine();
    GraphicControl *c = m_dataRow ? m_dataRow->control() : nullptr;
    if (!layout || !e || e->ownsRowsPrimitive() || !c || layout->orientation() != 1)
        return false;
    // A scrolling cell shows at the row's place on the control, plus its own, less the row's scroll.
    const int origin = m_dataRow->mapToSite(QPoint(0, 0)).x();
    *from = vln_addSat(m_dataRow->scrollX(), -origin);
    *to = vln_addSat(*from, c->width() - 1);
    return true;
}

void GridTableRowLayoutItem::columnWindowChanged()
{
    // Hidden rows can be passed over, since setDataRowVisible places them in full when they are
    // shown.
    if (!m_dataRow || !m_dataRow->visibility() || !isDataItem())
        return;
    int from = 0;
    int to = -1;
    if (!cellWindow(&from, &to) || (from == m_windowFrom && to == m_windowTo))
        return;
    placeDataRow(true);
}

void GridTableRowLayoutItem::placeGroupRow()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (!m_groupRow || !layout)
        return;
    const bool horizontal = layout->orientation() == 1;
    applyMask(m_groupRow);
    if (GraphicPrimitive *branch = m_groupRow->branchButton()) {
        // With fixed columns at the start the branch button stays put; otherwise it scrolls along
        // the row.
        const bool fixedStart = layout->fixedStartWidth() > 0;
        ScrollableGraphicPrimitive::setFixedGPX(branch, fixedStart || !horizontal);
        ScrollableGraphicPrimitive::setFixedGPY(branch, fixedStart || horizontal);
        branch->setMasked(!fixedStart);
    }
    QRect r = turnRect(rect(), horizontal);
    if (!isRowStyle1())
        r.setLeft(r.left() + layout->rowHeaderExtent());
    m_groupRow->setRect(turnRect(r, horizontal));
    const QRect indent = turnRect(indentRect(), horizontal);
    const int w = indent.isValid() ? indent.width() : 0;
    const int textHeight = layout->groupRowTextHeight(gridRow().depth());
    // The strip is as wide as the button, so centring matters only across the row: a text height
    // of 25 puts the button's top at 5.
    const QRect strip(w, 0, 15, qMax(0, textHeight));
    QWidget *grid = vln_gridWidget(view());
    const Qt::LayoutDirection direction = grid ? grid->layoutDirection() : Qt::LeftToRight;
    const QRect square = QStyle::alignedRect(direction, horizontal ? Qt::AlignCenter : Qt::AlignVCenter,
                                             QSize(15, 15), strip);
    if (GraphicPrimitive *branch = m_groupRow->branchButton())
        branch->setRect(turnRect(square, horizontal));
    // Summaries shown inside the group row are laid out with it.
    attachSummaryHost();
    // If the summaries have another parent, their cells are not laid out here; placeSummaryRow
    // makes the same test for its own row.
    if (m_summaryEngine && m_summaryEngine->parentPrimitive() == m_groupRow)
        m_summaryEngine->layoutCells();
}

void GridTableRowLayoutItem::placeSummaryRow()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    if (!m_summaryRow || !layout)
        return;
    const bool horizontal = layout->orientation() == 1;
    applyMask(m_summaryRow);
    QRect r = turnRect(rect(), horizontal);
    if (!isRowStyle1())
        r.setLeft(r.left() + layout->rowHeaderExtent());
    m_summaryRow->setRect(turnRect(r, horizontal));
    attachSummaryHost();
    if (m_summaryEngine && m_summaryEngine->parentPrimitive() == m_summaryRow)
        m_summaryEngine->layoutCells();
}

VORLIN_END_NAMESPACE
