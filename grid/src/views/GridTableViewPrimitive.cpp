/*
 * Lays out and measures the table part of a grid view: the header panel, the group panel, the line
 * beside pinned columns, and the rows. Column places come from the shared column header layout;
 * row heights come from user settings, measured cells or a default, in that order. updateLayout
 * drives a pass, in which the base class places the areas and columnsScrollRange lays the header
 * out as seldom as it can. Orientation 2 stacks the columns, so widths and heights, and the two
 * scroll directions, change roles throughout. Sums that a large zoom could push past an int are
 * widened or clamped.
 */
#include "GridTableViewPrimitive.h"

#include <limits>

#include "editors/GridEditorRepository.h"
#include "primitives/GridRowsViewLayout_p.h"

#include <cmath>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridSummary.h>

#include "GridBase.h"
#include "GridTableBand.h"
#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridFieldChooserProvider.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridTableRowsPrimitive.h"
#include "GridColumn.h"
#include "GridColumnEditor.h"
#include "GridColumnHeaderLayout.h"
#include "GridTableColumn.h"
#include "GridTableView.h"
#include "GridTableViewOptions.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridTreeViewOptions.h"
#include "TreeGrid.h"
#include "views/GridFixedColumns_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Hit kinds of the grid's primitives.
const int ColumnHeaderId = 4;

QFont tableZoomedFont(const QFont &font, double factor)
{
    // A factor that is not finite or not positive would give an unusable size, so the font is
    // returned unchanged.
    if (!std::isfinite(factor) || factor <= 0 || factor == 1.0)
        return font;
    QFont f(font);
    // A QFont is sized either in pixels or in points, and the other getter returns -1. The unit in
    // use is kept: 12 pixels at 1.5 become 18 pixels. The upper bound is applied before rounding
    // to int.
    if (font.pixelSize() > 0)
        f.setPixelSize(qMax(1, int(std::lround(qMin(font.pixelSize() * factor, 10000.0)))));
    else if (font.pointSizeF() > 0)
        f.setPointSizeF(qBound(0.5, font.pointSizeF() * factor, 10000.0));
    return f;
}

} // namespace

// ---------------------------------------------------------------------------------------------

GridTableViewPrimitive::GridTableViewPrimitive(GraphicControl *control) : GridViewPrimitiveBase(control) { }

GridTableViewPrimitive::~GridTableViewPrimitive() = default;

void GridTableViewPrimitive::initialize(GridViewBase *view)
{
    // The base has to run first, because m_columns and m_header are used as parents below.
    GridViewPrimitiveBase::initialize(view);
    m_headerPanel = createHeaderPanel(m_columns);
    // Pinned on both axes; the panel follows scrolling through followScroll instead.
    setFixedGPX(m_headerPanel, true);
    setFixedGPY(m_headerPanel, true);
    m_groupPanel = new GridGroupPanelPrimitive(m_header, view);
    // The group panel stands above the find panel that the base put into the header.
    m_groupPanel->lower();
    m_fixedSeparator = new GridTableViewFixedSeparatorPrimitive(view, this);
    setFixedGPX(m_fixedSeparator, true);
    setFixedGPY(m_fixedSeparator, true);
}

GridTableHeaderPanelPrimitive *GridTableViewPrimitive::createHeaderPanel(GraphicPrimitive *parent)
{
    return new GridTableHeaderPanelPrimitive(m_view, parent);
}

bool GridTableViewPrimitive::printHeader(QPainter &painter, int &remaining, int &startColumn)
{
    return printHeaderStrip(painter, remaining, startColumn, false);
}

GraphicPrimitive *GridTableViewPrimitive::headerPanel() const
{
    return m_headerPanel;
}

GraphicPrimitive *GridTableViewPrimitive::footerPanel() const
{
    return footerSummary();
}

GridFooterSummaryPrimitive *GridTableViewPrimitive::createFooterSummaryPrimitive(GraphicPrimitive *parent)
{
    return m_view ? new GridTableFooterSummaryPrimitive(m_view, parent) : nullptr;
}

GraphicPrimitive *GridTableViewPrimitive::createRowsPrimitive(GraphicPrimitive *parent)
{
    return m_view ? new GridTableRowsPrimitive(m_view, parent) : nullptr;
}

void GridTableViewPrimitive::columnCreated(GridColumnBase *column)
{
    // The header primitive is added before the best fit, since bestFitSize adds the extent of that
    // primitive's editor to the height.
    GridViewPrimitiveBase::columnCreated(column);
    if (m_headerPanel)
        m_headerPanel->addColumnPrimitive(column);
    if (GridTableColumn *table = qobject_cast<GridTableColumn *>(column))
        table->bestFit(1);
    else if (GridTableBand *band = qobject_cast<GridTableBand *>(column))
        band->bestFit(1);
}

void GridTableViewPrimitive::columnDestroying(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnDestroying(column);
    // A grouped column also has a tab in the group panel, which must go before the column does.
    // The panel removes by index, so the tab is looked up first.
    if (m_groupPanel) {
        if (GridTabColumnPrimitive *tab = m_groupPanel->tabOf(column))
            m_groupPanel->removeGroupItem(int(m_groupPanel->items().indexOf(tab)));
    }
    if (m_headerPanel)
        m_headerPanel->removeColumnPrimitive(column);
}

void GridTableViewPrimitive::updateColumnEditor(GridColumnBase *column, bool create)
{
    GridTableColumnPrimitive *s = m_headerPanel ? m_headerPanel->columnPrimitive(column) : nullptr;
    if (!s)
        return;
    // The old editor goes first, with or without a replacement; calling this with create set
    // therefore renews an existing editor.
    s->destroyColumnEditor();
    if (create)
        s->createColumnEditor();
}

void GridTableViewPrimitive::updateColumnCaption(GridColumnBase *column)
{
    if (GridTableColumnPrimitive *s = m_headerPanel ? m_headerPanel->columnPrimitive(column) : nullptr)
        s->updateCaptionDocument();
}

void GridTableViewPrimitive::columnCaptionChanged(GridColumnBase *column)
{
    if (!m_headerPanel)
        return;
    // Both popups may list the column, and either the button or its popup may be missing.
    for (GridColumnQuickButtonPrimitive *b : {m_headerPanel->columnsQuickButton(), m_headerPanel->bandsQuickButton()}) {
        if (GridColumnsQuickCustomization *popup = b ? b->popup() : nullptr)
            popup->updateCaption(column);
    }
}

int GridTableViewPrimitive::contentWidth() const
{
    // A missing header layout counts as zero wide, which leaves the width of the view itself as
    // the result.
    const int total = m_columnHeaderLayout ? m_columnHeaderLayout->totalSize().width() : 0;
    // Saturating: a hostile zoom leaves the header's extent near the integer limit.
    const qint64 sum = qint64(total) + rowHeaderExtent() + rowIndent(GridRow());
    // With a total of 2147483640 and another 20 for the lead, the sum is capped at 2147483647 and
    // does not turn negative.
    return qMax(boundedRect().width(), int(qMin<qint64>(sum, std::numeric_limits<int>::max())));
}

int GridTableViewPrimitive::contentHeight() const
{
    const int total = m_columnHeaderLayout ? m_columnHeaderLayout->totalSize().height() : 0;
    const qint64 sum = qint64(total) + rowHeaderExtent();
    return qMax(boundedRect().height(), int(qMin<qint64>(sum, std::numeric_limits<int>::max())));
}

GridColumnBase *GridTableViewPrimitive::headerColumnOf(GraphicPrimitive *primitive) const
{
    // Walks up from a nested part, such as something inside a header section, to the nearest
    // section, and stops at this view's own root. Null means the primitive lies in no column
    // header.
    for (GraphicPrimitive *p = primitive; p && p != this; p = p->parentGP()) {
        if (auto *section = dynamic_cast<GridColumnPrimitive *>(p))
            return section->column();
    }
    return nullptr;
}

int GridTableViewPrimitive::rowHeaderExtent() const
{
    const GraphicPrimitive *button = m_headerPanel ? m_headerPanel->columnsQuickButton() : nullptr;
    // A hidden button takes no room. columnOffset, the content size and the scroll range all add
    // or subtract this value, so they stay in step when the button is shown or hidden.
    if (!button || !button->visibility())
        return 0;
    // Measured along the axis the columns run on.
    return m_orientation != 2 ? button->width() : button->height();
}

bool GridTableViewPrimitive::isColumnBefore(const GridColumnBase *a, const GridColumnBase *b) const
{
    GraphicPrimitive *sa = m_headerPanel ? m_headerPanel->columnPrimitive(a) : nullptr;
    GraphicPrimitive *sb = m_headerPanel ? m_headerPanel->columnPrimitive(b) : nullptr;
    if (!sa || !sb)
        return GridViewPrimitiveBase::isColumnBefore(a, b);
    if (sa->top() != sb->top())
        return sb->top() < sa->top();
    return sb->left() < sa->left();
}

int GridTableViewPrimitive::columnOffset(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = m_columnHeaderLayout ? m_columnHeaderLayout->findItem(column) : nullptr;
    // A column without a header item gives 0, which cannot be told from a real offset of 0;
    // callers that care look the item up themselves, as isColumnOnScreen does.
    if (!item)
        return 0;
    const bool o1 = m_orientation != 2;
    const int g = o1 ? item->geometry().left() : item->geometry().top();
    const bool fixed = vln_heldPosition(item) != ItemPositionNone;
    // Held columns ignore scrolling. With an extent of 20, an item at 200 and a scroll value of
    // 50, a scrolling column lies at 170 and a held one at 220.
    return rowHeaderExtent() + g - (fixed ? 0 : (o1 ? scrollX() : scrollY()));
}

int GridTableViewPrimitive::lineHeightOf(GridColumn *column, const QVariant &value, int minimum) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    // Without an editor repository, or when it reports no usable height, the caller's minimum
    // stands.
    if (!o || !repository)
        return minimum;
    const double zoom = m_layoutMetrics.zoomFactor;
    const QFont font = vln_scaledFont(o->cellFont(), zoom);
    const int width = qMax(0, column->width());
    const int e = repository->heightForWidth(width, font, value);
    if (e <= 0)
        return minimum;
    // The editor measured in the zoomed font; the result is scaled like every extent of the view.
    const double scaled = double(e) * zoom;
    // The limit is tested on the double, before the cast, since a value outside the int range has
    // no defined conversion. Below the limit it rounds to the nearest: 26.25 gives 26 and 26.5
    // gives 27.
    const int rounded = scaled >= 0xFFFF ? 0xFFFF : int(scaled + 0.5);
    return qMax(minimum, rounded);
}

void GridTableViewPrimitive::computeRowLineHeights(const GridRow &row, quint16 *heights)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // The caller's array must hold m_rowLineCount entries, already filled with starting values,
    // because the loop only ever raises them.
    if (!o || m_rowLineCount <= 0)
        return;
    // Zoomed height of a plain item, the floor for each line that has a visible column.
    const int minimum = int(qMax(0, m_layoutMetrics.itemSize.height()) * m_layoutMetrics.zoomFactor);
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumnBase *column = m_view->column(i);
        if (!column || !column->isVisible())
            continue;
        const int line = m_columnHeaderLayout ? m_columnHeaderLayout->columnRowIndex(column) : 0;
        // Guards the array: a column whose header line lies outside the counted lines is left out
        // of the measurement.
        if (line < 0 || line >= m_rowLineCount)
            continue;
        // Without an editor repository a cell is one line high; a repository's heightForWidth
        // raises it. Heights are cached as 16 bits: taller lines are clamped, never wrapped.
        int h = minimum;
        if (GridColumn *c = qobject_cast<GridColumn *>(column)) {
            QVariant value;
            if (c->dataBinding() && c->dataBinding()->getValue(row, c->dataBinding()->displayRole(), value))
                h = qMax(h, lineHeightOf(c, value, minimum));
        }
        // The present height is the lower bound, so the tallest cell of a line wins whatever the
        // column order. From 20, cells of 18 and 30 leave 20 and then 30.
        heights[line] = quint16(qBound(int(heights[line]), h, 0xFFFF));
    }
}

int GridTableViewPrimitive::cellRowCount() const
{
    if (!m_view)
        return 0;
    // Starts at -1 so that a view without visible columns gives 0 lines.
    int largest = -1;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumnBase *column = m_view->column(i);
        if (!column || !column->isVisible())
            continue;
        GridColumnHeaderItem *item = m_columnHeaderLayout ? m_columnHeaderLayout->findItem(column) : nullptr;
        // A cell spanning several lines cannot be assigned to a single one, so the whole count is
        // given up and 0 returned.
        if (item && item->rowSpan() > 1)
            return 0;
        // A visible column without a header item counts as standing on the first line.
        largest = qMax(largest, item ? item->rowIndex() : 0);
    }
    return largest + 1;
}

int GridTableViewPrimitive::defaultRowHeight() const
{
    const int lines = m_columnHeaderLayout ? m_columnHeaderLayout->columnCount() : 1;
    // The height is bounded below in any case: a huge zoom must not overflow the int on the way.
    const int zoomedItem
            = int(qBound(0.0, qMax(0, m_layoutMetrics.itemSize.height()) * m_layoutMetrics.zoomFactor, 65535.0));
    // With one line, a line width of 1 and an item of 20 at zoom 1.5, the height is 1 + 30 = 31;
    // with lineFlag set, another 2 are added, giving 33.
    const qint64 h = qint64(lines) * (m_layoutMetrics.horizontalLineWidth + zoomedItem)
            + (m_layoutMetrics.lineFlag ? m_layoutMetrics.horizontalLineWidth + 1 : 0);
    // At least 1, so a row never has a zero extent here, and at most 65535, in keeping with the
    // 16-bit line heights.
    return int(qBound<qint64>(qint64(1), h, qint64(0xFFFF)));
}

int GridTableViewPrimitive::dataRowHeight(const GridRow &row)
{
    // Measured heights are used only while lines are counted. A measured height of 40 on two lines
    // with a line width of 1 gives 42; a result of 0 falls through to the default.
    if (m_rowLineCount > 0) {
        const int lines = rowHeight(row);
        if (lines > 0)
            return lines + m_rowLineCount * m_layoutMetrics.horizontalLineWidth;
    }
    return defaultRowHeight();
}

int GridTableViewPrimitive::groupRowHeight(const GridRow &row) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!o)
        return defaultRowHeight();
    // The base height depends on the depth of the group, so nested groups may differ; the grid
    // line below is added on top.
    return vln_groupRowHeight(row.depth(), m_view->grid(), o) + m_layoutMetrics.horizontalLineWidth;
}

int GridTableViewPrimitive::rowExtent(const GridRow &row, bool withGroupFooters)
{
    // The value -1 means that the user has set no height for this row; any other value is taken as
    // it is.
    int own = userRowHeight(row);
    if (m_orientation != 2) {
        if (own == -1)
            own = row.isValid() && row.type() == GridRow::GroupRow ? groupRowHeight(row) : dataRowHeight(row);
        else if (m_rowLineCount > 0)
            dataRowHeight(row);
    } else if (own == -1) {
        // Stacked columns do not use measured line heights; data rows get the default.
        own = row.isValid() && row.type() == GridRow::GroupRow ? groupRowHeight(row) : defaultRowHeight();
    }
    // The base adds what belongs to the row besides its own height, for which withGroupFooters is
    // passed on.
    return own + GridViewPrimitiveBase::rowExtent(row, withGroupFooters);
}

int GridTableViewPrimitive::groupSummaryExtent(const GridRow &)
{
    return m_layoutMetrics.groupRowSize.height() + 4;
}

int GridTableViewPrimitive::newRowExtent()
{
    // Uses the default height, as there is no row here whose cells could be measured.
    return defaultRowHeight();
}

void GridTableViewPrimitive::setHeaderClipRect(const QRect &rect)
{
    if (m_headerPanel)
        m_headerPanel->mask().setRect(rect);
}

QRect GridTableViewPrimitive::headerScreenRect() const
{
    if (!m_headerPanel)
        return GridViewPrimitiveBase::headerScreenRect();
    // The mask limits the header to what is shown; while none is set, the full panel is taken
    // instead.
    QRect r = m_headerPanel->mask().rect();
    if (r.isNull())
        r = QRect(0, 0, m_headerPanel->width(), m_headerPanel->height());
    r = QRect(m_headerPanel->mapToGlobal(r.topLeft()), r.size());
    // Stretched over the rows as well, downwards for side-by-side columns and to the right for
    // stacked ones, so the result covers more than the header itself.
    if (m_rowsPrimitive) {
        if (m_orientation != 2)
            r.setBottom(r.bottom() + m_rowsPrimitive->height());
        else
            r.setRight(r.right() + m_rowsPrimitive->width());
    }
    return r;
}

QRect GridTableViewPrimitive::rowsScreenRect() const
{
    if (!m_rowsPrimitive)
        return QRect();
    const QRect r(0, 0, m_rowsPrimitive->width(), m_rowsPrimitive->height());
    return QRect(m_rowsPrimitive->mapToGlobal(r.topLeft()), r.size());
}

QSize GridTableViewPrimitive::bestFitSize(GridColumnBase *column, int flags)
{
    // The flags combine: 1 counts the header's width, 2 the rows now laid out, and 4 all rows of
    // the controller. The height is that of the header plus its editor, whichever flags are given.
    QSize header = GridViewPrimitiveBase::bestFitSize(column, flags);
    if (GridTableColumnPrimitive *s = m_headerPanel ? m_headerPanel->columnPrimitive(column) : nullptr)
        header.rheight() += s->editorExtent();
    int width = (flags & 1) ? header.width() : 0;
    GridColumn *col = qobject_cast<GridColumn *>(column);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    // Cells are measured only for side-by-side columns with data and a flag that asks for it.
    // Without flag 1 the width returned here is 0, so callers have to expect that.
    if (!col || !c || c->getGridRowCount() == 0 || m_orientation != 1 || !(flags & (2 | 4)))
        return QSize(width, header.height());
    GridModelDataBinding *binding = col->dataBinding();
    if (!binding)
        return QSize(width, header.height());
    QWidget *grid = m_view->grid();
    GridViewOptions *o = m_view->options();
    // Room around the text: a scaled margin, the width of a small icon and whatever the column
    // asks for in addition.
    const int pad = vln_DPIScaled(4, grid) + vln_getPixelMetric(QStyle::PM_SmallIconSize, grid) + column->extraWidth();
    GridTreeViewOptions *tree = qobject_cast<TreeGrid *>(grid) ? GridTreeViewOptions::get(m_view) : nullptr;
    const int indentStep = tree ? tree->indentation() : 0;
    // Measured in the zoomed cell font, so the widths match the text at the current zoom.
    const QFontMetrics fm(tableZoomedFont(o ? o->cellFont() : grid->font(), o ? o->zoomFactor() : 1.0));
    int best = 0;
    const auto measureRow = [&](const GridRow &row) {
        if (!row.isValid() || row.type() != GridRow::DataRow)
            return;
        QVariant value;
        if (!binding->getValue(row, Qt::DisplayRole, value))
            return;
        // Only a tree grid has a step other than 0. A text of 80 with a pad of 20, at depth 2 and
        // a step of 10, needs 80 + 20 + 20 = 120.
        const int indent = indentStep * c->treeDepth(row, binding->column());
        best = qMax(best, fm.horizontalAdvance(value.toString()) + pad + indent);
    };
    // Flag 4 wins when 2 is set too. It visits every row of the controller, so its cost grows with
    // the data, while the other branch is bound to the rows laid out now.
    if (flags & 4) {
        for (int i = 0; i < c->getGridRowCount(); ++i)
            measureRow(c->getGridRow(i));
    } else {
        for (const GridLaidOutRow &laid : m_laidOutRows) {
            if (laid.kind == 3)
                measureRow(laid.row);
        }
    }
    return QSize(qMax(width, best), header.height());
}

bool GridTableViewPrimitive::columnsScrollRange(int &min, int &max, int &page, int &step)
{
    // All outputs are set before the first return, so a caller may read them even when there is no
    // header layout.
    min = max = page = 0;
    step = ScrollUnitsPerRow;
    if (!m_columnHeaderLayout)
        return false;
    QSize size = rowsViewportSize();
    // The room for columns is what remains of the viewport after the quick button's extent and the
    // row indent.
    if (m_orientation != 2)
        size.setWidth(size.width() - rowHeaderExtent() - rowIndent(GridRow()));
    else
        size.setHeight(size.height() - rowHeaderExtent() - rowIndent(GridRow()));
    // Within one layout pass the header is laid out again only when it was changed or its room
    // is another than at the last time; a side-by-side header reads only the width of its room.
    // A header whose pass reads nothing of its room (the scroll bars a pass brings change only
    // that) is not laid out again for another one.
    GridColumnHeaderLayout *header = m_columnHeaderLayout;
    const bool sameRoom = header->isVertical() ? m_rangeSize == size : m_rangeSize.width() == size.width();
    // The generation tells whether the header was laid out by someone else since the values below
    // were remembered; a pending layout rules reuse out as well.
    const bool lastLayout = m_rangeGeneration == header->layoutGeneration() && !header->isLayoutPending();
    // Inside one pass a matching room is enough, because m_rangeLaidOut shows that this pass has
    // already laid the header out.
    bool same = m_inLayoutPass && m_rangeLaidOut && lastLayout && (sameRoom || header->placesAlikeInAnyRoom());
    // A later pass keeps the last layout too when nothing it read has changed since and the room is
    // the very same; a header that spreads widths over its room, or holds items at its end, is laid
    // out every pass as before. An item comes to be held at the end only by a change counted.
    if (!same && lastLayout && m_rangeSize == size && m_rangeInputs == header->inputSerial()
            && m_rangeZoom == header->zoomFactor() && m_rangeVertical == header->isVertical()
            && m_rangeColumnsHeader == header->isColumnsHeaderVisible() && m_rangePlacesAlike
            && !header->isAutoWidthView())
        same = true;
    // The size is passed on even when the layout is reused, because the range below is worked out
    // from availableSize.
    if (same) {
        header->setAvailableSize(size);
    } else {
        header->layoutItems(size);
        m_rangeLaidOut = true;
        // These fields describe the layout just made. They have to be stored together, since the
        // reuse test above compares all of them and a stale one could keep an outdated header.
        m_rangeSize = size;
        m_rangeGeneration = header->layoutGeneration();
        // Taken after the pass: the pass itself sets the widths it shares out.
        m_rangeInputs = header->inputSerial();
        m_rangeZoom = header->zoomFactor();
        m_rangeVertical = header->isVertical();
        m_rangeColumnsHeader = header->isColumnsHeaderVisible();
        m_rangePlacesAlike = header->placesAlikeInAnyRoom();
    }
    const bool o1 = m_orientation != 2;
    const int available
            = o1 ? m_columnHeaderLayout->availableSize().width() : m_columnHeaderLayout->availableSize().height();
    const int total = o1 ? m_columnHeaderLayout->totalSize().width() : m_columnHeaderLayout->totalSize().height();
    // Pinned columns at both ends do not scroll, so they are taken off the room and off the
    // content. With 500 available, 100 leading, 50 trailing and a total of 800, the viewport is
    // 350 and the content 650.
    const int lead = fixedLeadingExtent();
    const int trail = fixedTrailingExtent();
    const int viewport = qMax(0, available - lead - trail);
    const int content = total - lead - trail;
    // With the numbers above max is 300 and page is 350. Content that just fills the viewport
    // gives a max of 0 and returns false, so no scrolling is needed.
    max = content > 0 && content >= viewport ? content - viewport : 0;
    page = viewport;
    return content > 0 && viewport < content;
}

void GridTableViewPrimitive::updateScrollBars()
{
    GridViewPrimitiveBase::updateScrollBars();
}

void GridTableViewPrimitive::scrollXEvent(int value)
{
    // The header moves only with the axis its columns run on, which is the horizontal one here and
    // the vertical one in scrollYEvent. It follows before the base class handles the event.
    if (m_headerPanel && m_orientation != 2)
        m_headerPanel->followScroll();
    GridViewPrimitiveBase::scrollXEvent(value);
}

void GridTableViewPrimitive::scrollYEvent(int value)
{
    if (m_headerPanel && m_orientation == 2)
        m_headerPanel->followScroll();
    GridViewPrimitiveBase::scrollYEvent(value);
}

void GridTableViewPrimitive::updateMetrics()
{
    GridViewPrimitiveBase::updateMetrics();
}

void GridTableViewPrimitive::updateLayout()
{
    // The destructor ends the pass on every way out, including the early return further down. Only
    // the outermost call clears the flags; a nested updateLayout leaves them, so the header layout
    // made in this pass can still be reused.
    struct Pass
    {
        GridTableViewPrimitive *root;
        bool outer;
        ~Pass()
        {
            if (outer) {
                root->m_inLayoutPass = false;
                root->m_rangeLaidOut = false;
            }
        }
    } pass {this, !m_inLayoutPass};
    // Has to be set after the guard above has read the old value, or each nested call would take
    // itself for the outer one.
    m_inLayoutPass = true;
    // The direction is set before anything measures the header, because the reuse test in
    // columnsScrollRange reads it.
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->setVertical(m_orientation == 2);
    GridTableView *table = qobject_cast<GridTableView *>(m_view);
    // With auto width the columns may get other widths, and cell heights are measured for a given
    // width, so the heights kept so far are dropped.
    if (table && table->tableOptions() && table->tableOptions()->columnAutoWidth())
        resetRowHeights();
    if (m_groupPanel && m_view && m_view->options()) {
        m_groupPanel->setVisibility(m_view->options()->groupsHeader());
        // Tabs are brought in line with the grouped columns before the areas are placed. The field
        // chooser's lists are refreshed only while it is visible.
        m_groupPanel->syncGroupItems();
        if (m_groupPanel->fieldChooser()->isFieldChooserVisible())
            m_groupPanel->fieldChooser()->updateColumnLists();
    }
    // The header's items are otherwise laid out by the scroll-range pass, after the areas were
    // placed with the header's previous size.
    if (m_columnHeaderLayout && m_columnHeaderLayout->isLayoutPending()) {
        // The quick button's width is taken from the header's room; sized only when the header
        // is measured, a zoom changed since would give the scroll-range pass another room and a
        // second layout of the header.
        if (m_headerPanel)
            m_headerPanel->updateQuickButtonSizes();
        int min, max, page, step;
        // Called for its effect on the header; the four results are not used. The layout it makes
        // is remembered, so a later call in this pass can reuse it.
        columnsScrollRange(min, max, page, step);
    }
    // Compared after the base pass to learn whether that pass laid the header panel out.
    const int headerLayouts = m_headerPanel ? m_headerPanel->layoutCount() : 0;
    GridViewPrimitiveBase::updateLayout();
    // A whole pass for the size the scroll bars left ran inside it and did the rest already.
    if (m_laidOutInside)
        return;
    updateMasks();
    // Placing the areas laid the header out already; once more only when it was placed or scrolled
    // elsewhere since, or its columns moved.
    if (m_headerPanel && !(m_headerPanel->layoutCount() != headerLayouts && m_headerPanel->isLaidOutAsNow())) {
        // Should the header still have changed its size in this pass, the areas are placed once
        // more, or the header would lag one change behind.
        const QSize before = m_headerPanel->sizeHint();
        // The size hint is taken before and after this layout. The areas are placed a second time
        // only if the hint changed, and this is done once and not in a loop, so a header that
        // keeps changing cannot hold the pass up.
        m_headerPanel->updateLayout();
        if (m_headerPanel->sizeHint() != before) {
            GridViewPrimitiveBase::updateLayout();
            // Placing the areas again makes the earlier masks outdated, so they are renewed before
            // the header is laid out against them.
            updateMasks();
            m_headerPanel->updateLayout();
        }
    }
    // Comes after the header has settled, since column offsets are read from the header's
    // geometry.
    layoutRows(false);
    if (m_fixedSeparator) {
        // Covers the whole view and is raised above the rows, so the line beside pinned columns
        // can be drawn over the cells.
        m_fixedSeparator->setRect(QRect(0, 0, width(), height()));
        m_fixedSeparator->raise();
    }
    if (m_groupPanel) {
        m_groupPanel->layoutPanel();
        // Raised after the separator, which would otherwise lie above the chooser.
        m_groupPanel->fieldChooser()->raise();
    }
    update();
}

VORLIN_END_NAMESPACE
