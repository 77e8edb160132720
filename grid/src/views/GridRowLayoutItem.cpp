/*
 * Binds one row of the laid-out view to the primitives that draw it and shows those its kind calls
 * for. The primitives are built once and reused: setRow() gives the item a row and a kind,
 * setRect() gives it a place, and updateLayout() turns both into visibility, masks and header
 * geometry. Binding alone shows nothing, so a layout pass has to follow it. While painting, the
 * cells ask the item for selection and style options, and screen-only state is held back when the
 * engine owns its rows primitive, as a print engine does.
 */
#include "GridRowLayoutItem.h"

#include <QtWidgets/QWidget>

#include "GridRowsLayoutEngine.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "controller/GridCell.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "graphics/GraphicsHelpers_p.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridSummaryRowPrimitive.h"
#include "primitives/GridTableRowHeaderPrimitive.h"

#include <utility>

VORLIN_BEGIN_NAMESPACE

GridRowLayoutItem::GridRowLayoutItem(GridRowsLayoutEngine *engine)
    : m_engine(engine), m_view(engine ? engine->view() : nullptr)
{ }

GridRowLayoutItem::~GridRowLayoutItem()
{
    // Each pointer is cleared at once: the row primitives ask the item for the others as they go.
    // The summary engine goes first: its cells are children of the summary or group row.
    delete std::exchange(m_summaryEngine, nullptr);
    delete std::exchange(m_summaryRow, nullptr);
    delete std::exchange(m_rowHeader, nullptr);
    delete std::exchange(m_dataRow, nullptr);
    delete std::exchange(m_groupRow, nullptr);
}

void GridRowLayoutItem::createPrimitives()
{
    GraphicPrimitive *host = m_engine ? m_engine->rowsPrimitive() : nullptr;
    m_rowHeader = new GridTableRowHeaderPrimitive(host, this);
    m_rowHeader->setVisibility(false);
    createDataRowPrimitive();
    createGroupRowPrimitive();
    createSummaryRowPrimitive();
    // Has to come after the group and summary rows exist, because one of them becomes the parent
    // of the summary engine.
    attachSummaryHost();
    // Columns the view already has are announced here one by one, in index order, so an item made
    // after them still learns of each.
    if (m_view) {
        for (int i = 0; i < m_view->columnCount(); ++i)
            columnCreated(m_view->column(i));
    }
}

void GridRowLayoutItem::attachSummaryHost()
{
    if (!m_summaryEngine)
        return;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const int place = o ? int(o->groupSummaryPlace()) : 0;
    // Stays null for any other placement, which detaches the summary engine from both rows.
    GraphicPrimitive *host = nullptr;
    if (place == GridViewOptions::SummaryGroupFooter)
        host = m_summaryRow;
    else if (place == GridViewOptions::SummaryGroupRow || place == GridViewOptions::SummaryGroupRowPlus)
        host = m_groupRow;
    if (m_summaryEngine->parentPrimitive() != host)
        m_summaryEngine->setParentPrimitive(host);
}

void GridRowLayoutItem::setDataRowVisible(bool visible)
{
    if (!m_dataRow)
        return;
    if (visible) {
        m_dataRow->setVisibility(true);
        // Ordinary rows are clipped to the rect that applyViewRect() puts in their mask; the new
        // row editor and pinned rows are drawn without it.
        m_dataRow->setMasked(m_kind != NewRowEditor && m_kind != PinnedDataRow);
        m_dataRow->updateBorders();
    } else if (m_dataRow->visibility()) {
        m_dataRow->setVisibility(false);
    }
}

void GridRowLayoutItem::setGroupRowVisible(bool visible)
{
    if (!m_groupRow)
        return;
    if (visible) {
        m_groupRow->setVisibility(true);
        m_groupRow->updateBorders();
    } else if (m_groupRow->visibility()) {
        m_groupRow->setVisibility(false);
    }
}

void GridRowLayoutItem::setSummaryRowVisible(bool visible)
{
    if (!m_summaryRow)
        return;
    if (visible) {
        m_summaryRow->setVisibility(true);
        m_summaryRow->updateBorders();
    } else if (m_summaryRow->visibility()) {
        m_summaryRow->setVisibility(false);
    }
}

void GridRowLayoutItem::setRow(int rowIndex, int kind)
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    // A negative index or a missing controller gives an invalid row, which the selection,
    // expansion and style methods test for before using it.
    m_row = (controller && rowIndex >= 0) ? controller->getGridRow(rowIndex) : GridRow();
    m_rowIndex = rowIndex;
    m_kind = kind;
    // Zero never matches in isSelected(), so the answer kept for the former row is dropped.
    // Without this, an item bound again within one paint pass would report the old row's
    // selection.
    m_selectedPass = 0;
    // A rebound item shows another group's values: its summary texts are composed afresh. A freed
    // one shows nothing until it is bound again, which comes through here: a view's reset frees
    // every item, and their engines, long untouched, need not be fetched for it.
    if (m_summaryEngine && kind != Free)
        m_summaryEngine->invalidateCells();
    if (kind == Free) {
        // The empty rect also makes the next setRect() see a change. If the old one stayed, a
        // reused item placed at the same spot would skip updateLayout() and remain hidden.
        m_rect = QRect();
        if (m_rowHeader)
            m_rowHeader->setVisibility(false);
        setGroupRowVisible(false);
        setDataRowVisible(false);
        setSummaryRowVisible(false);
    }
}

void GridRowLayoutItem::setRect(const QRect &rect, bool force)
{
    // Only the rect is compared, not the row or its kind: an item bound to another row at the same
    // place needs force to be laid out again.
    if (rect == m_rect && !force)
        return;
    m_rect = rect;
    updateLayout();
}

void GridRowLayoutItem::setBound(bool bound)
{
    m_bound = bound;
    // Unbinding drops the link to the next item and asks for a refresh; binding leaves both as
    // they are.
    if (!bound) {
        m_next = nullptr;
        m_needsRefresh = true;
    }
}

void GridRowLayoutItem::setOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    if (m_dataRow)
        m_dataRow->setOpacity(opacity);
}

void GridRowLayoutItem::computeIndentRect()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    const int indent = layout ? layout->rowIndent(m_row) : 0;
    // Only the item that starts a line carries the indent. The rect is relative to the item: with
    // an indent of 20 and an item of 300 by 24, orientation 1 gives 20 by 24 at the left edge, and
    // the other orientation 300 by 20 along the top.
    if (startsLine() && m_kind != NewRowEditor && m_kind != PinnedDataRow && indent > 0) {
        if (!layout || layout->orientation() == 1)
            m_indentRect = QRect(0, 0, indent, m_rect.height());
        else
            m_indentRect = QRect(0, 0, m_rect.width(), indent);
    } else {
        m_indentRect = QRect();
    }
}

void GridRowLayoutItem::updateLayout()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    const int orientation = layout ? layout->orientation() : 1;
    const int e = layout ? layout->rowHeaderExtent() : 0;
    bool headerVisible = e > 0;
    // In this style a header extent is not enough: the header shows only for kinds 1 to 3, and
    // only when it has quick buttons.
    if (isRowStyle1())
        headerVisible = headerVisible && m_kind >= 1 && m_kind <= 3 && m_rowHeader && m_rowHeader->hasQuickButtons();
    if (m_kind == Free)
        headerVisible = false;
    computeIndentRect();
    if (m_rowHeader) {
        m_rowHeader->setVisibility(headerVisible);
        if (headerVisible) {
            // In this style the header's parent and rect are not set here; only its mask is turned
            // off.
            if (isRowStyle1()) {
                m_rowHeader->setMasked(false);
            } else {
                m_rowHeader->setParentGP(m_engine ? m_engine->rowsPrimitive() : nullptr);
                // The header sits at the edge of the rows area and follows the row along the other
                // axis: with an extent of 18, a row at top 48 and 24 high gets the rect (0, 48,
                // 18, 24).
                if (orientation == 1)
                    m_rowHeader->setRect(QRect(0, m_rect.top(), e, m_rect.height()));
                else
                    m_rowHeader->setRect(QRect(m_rect.left(), 0, m_rect.width(), e));
                m_rowHeader->updateLayout();
                m_rowHeader->setMasked(m_kind != NewRowEditor && m_kind != PinnedDataRow);
            }
        }
    }
    // At most one of the three row primitives is left visible; a free item falls to the default
    // and shows none.
    switch (m_kind) {
    case NewRowEditor:
    case PinnedDataRow:
    case DataRow:
        setGroupRowVisible(false);
        setDataRowVisible(true);
        setSummaryRowVisible(false);
        break;
    case GroupRow:
        setDataRowVisible(false);
        setSummaryRowVisible(false);
        setGroupRowVisible(true);
        break;
    case GroupSummaryRow:
        setGroupRowVisible(false);
        setDataRowVisible(false);
        setSummaryRowVisible(true);
        break;
    default:
        setGroupRowVisible(false);
        setDataRowVisible(false);
        setSummaryRowVisible(false);
        break;
    }
}

// Hidden rows get the rect too, so one shown later is already clipped to the current view.
void GridRowLayoutItem::applyViewRect(const QRect &rect)
{
    if (m_dataRow)
        m_dataRow->mask().setRect(rect);
    if (m_groupRow)
        m_groupRow->mask().setRect(rect);
    if (m_summaryRow)
        m_summaryRow->mask().setRect(rect);
}

void GridRowLayoutItem::refreshContent()
{
    if (isDataItem() && m_dataRow)
        m_dataRow->resetCellsEditorState();
}

bool GridRowLayoutItem::isRowStyle1() const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return o && o->rowStyle() == GridViewOptions::OfficeRowStyle;
}

bool GridRowLayoutItem::isFocused() const
{
    // Paper never shows the focus: a print engine's rows are never the focused ones.
    if (m_engine && m_engine->ownsRowsPrimitive())
        return false;
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    return controller && m_rowIndex >= 0 && controller->focusedRowIndex() == m_rowIndex;
}

bool GridRowLayoutItem::isSelected() const
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    if (!m_row.isValid() || !controller || m_kind < 2 || m_kind > 4)
        return false;
    // Every cell of the row asks within one paint pass: the selection ranges are searched once.
    const quint64 pass = vln_graphicPaintPass();
    // Pass 0 means no reusable answer, so the controller is then asked every time. The controller
    // is compared as well, since an answer from another one says nothing about this row.
    if (pass != 0 && pass == m_selectedPass && controller == m_selectedBy)
        return m_selected;
    m_selected = controller->isRowSelected(m_row);
    m_selectedPass = pass;
    m_selectedBy = controller;
    return m_selected;
}

bool GridRowLayoutItem::isCellSelected(int column) const
{
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    return m_row.isValid() && controller && m_kind >= 2 && m_kind <= 4
            && controller->isCellSelected(m_row.cell(column));
}

void GridRowLayoutItem::initCellStyleOption(QStyleOptionViewItem &option, GridModelDataBinding *binding, int column,
        bool mouseOver, bool enabled, const QRect &rect, Qt::Alignment alignment) const
{
    if (!m_view)
        return;
    GridViewOptions *o = m_view->options();
    const int policy = o ? int(o->selectionPolicy()) : 1;
    // Kinds outside 1 to 3 go by the whole row whatever the policy; the others do so only under
    // policies 1 and 3. Under policy 2, a kind 4 item asks isSelected(), while a kind 2 item asks
    // isCellSelected() for this column.
    const bool byRow = !(m_kind >= 1 && m_kind <= 3) || policy == 1 || policy == 3;
    const bool selected = byRow ? isSelected() : isCellSelected(column);
    // The view fills the option first; the lines below then override single fields, so they must
    // stay after this call.
    m_view->initCellStyleOption(
            option, binding, m_row, column, m_kind == NewRowEditor, selected, enabled, mouseOver, rect, alignment);
    if (binding && m_row.isValid())
        option.index = m_row.modelIndex(binding->column());
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    const GridRowsMetrics m = layout ? layout->metrics() : GridRowsMetrics();
    if (m.verticalLineWidth <= 0 && m.horizontalLineWidth <= 0)
        option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    // A printed cell never shows focus, hover or selection.
    if (m_engine && m_engine->ownsRowsPrimitive())
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
    option.styleObject = nullptr;
}

void GridRowLayoutItem::update()
{
    if (m_rowHeader && m_rowHeader->visibility())
        m_rowHeader->update();
    if (m_dataRow && m_dataRow->visibility())
        m_dataRow->update();
    if (m_groupRow && m_groupRow->visibility())
        m_groupRow->update();
    if (m_summaryRow && m_summaryRow->visibility())
        m_summaryRow->update();
}

void GridRowLayoutItem::toggleGroupExpanded()
{
    if (!m_row.isValid())
        return;
    GridRow row = m_row;
    // The expanded state is set even when there is no rows layout; the relayout then brings the
    // shown rows in line with it.
    row.setGroupExpanded(!row.isGroupExpanded());
    if (GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view))
        layout->relayout();
}

void GridRowLayoutItem::updateCell(GridColumnBase *column)
{
    if (m_dataRow)
        m_dataRow->updateCell(column);
}

void GridRowLayoutItem::updateCellButtons(GridColumnBase *column)
{
    if (m_dataRow)
        m_dataRow->updateCellButtons(column);
}

VORLIN_END_NAMESPACE
