/*
 * Measures, lays out, scrolls, prints and paints the cards of a card view. Card sizes are built up
 * from the caption height, the field lines, the title and the frame, and from them follows how
 * many cards share a line. updateLayout measures the captions first, then caches that count in
 * m_cardsPerLine, which the content sizes and recordStart use when it is positive. Orientation 2
 * swaps the axes: cards of a line stand one below the other and the lines follow each other
 * sideways. Printing runs its own layout engine page by page and cuts wide lines into strips with
 * printHeader.
 */
#include "GridCardViewPrimitive.h"
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <cmath>
#include <limits>

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <memory>
#include <QtGui/QRegion>

#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/GraphicControl.h>

#include "GridBase.h"
#include "GridCardLayout_p.h"
#include "GridCardView.h"
#include "GridCardViewOptions.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridModelGroup.h"
#include "editors/GridEditorRepository.h"
#include "filter/GridSummary.h"
#include "primitives/GridCardRows_p.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "GridPrinting_p.h"
#include "GridRowsLayoutEngine.h"
#include "GridRowLayoutItem.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridTabColumnPrimitive.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Clamps to 0..536870911, a quarter of the int range, so a caller can still add a few such results
// in int without overflow.
int saturate(qint64 v)
{
    return int(qBound<qint64>(0, v, qint64(std::numeric_limits<int>::max() / 4)));
}
} // namespace

GridCardViewPrimitive::GridCardViewPrimitive(GraphicControl *control) : GridViewPrimitiveBase(control) { }

GridCardViewPrimitive::~GridCardViewPrimitive() = default;

GridCardViewOptions *GridCardViewPrimitive::cardOptions() const
{
    GridCardView *card = qobject_cast<GridCardView *>(m_view);
    return card ? card->cardOptions() : nullptr;
}

int GridCardViewPrimitive::lineHeight() const
{
    // A line holds a cell and the grid line under it, as a table row does, and is never lower
    // than its caption needs: the captions are header sections.
    const double h = qMax(0, m_layoutMetrics.itemSize.height()) * m_layoutMetrics.zoomFactor;
    const qint64 cell = qint64(qMin(h, 1.0e9)) + qMax(0, m_layoutMetrics.horizontalLineWidth);
    // Bounded like every part of a card: painting a part allocates pictures of its size.
    return int(qBound<qint64>(qint64(0), qMax<qint64>(cell, m_captionHeight), qint64(MaxCardPart)));
}

int GridCardViewPrimitive::titleExtent() const
{
    GridCardViewOptions *c = cardOptions();
    const double t = c ? c->itemTitleHeight() * m_layoutMetrics.zoomFactor : 0.0;
    return int(qBound(0.0, t, double(MaxCardPart)));
}

void GridCardViewPrimitive::measureCaptions()
{
    // Reset first, so a missing view, grid or options object leaves 0 and lineHeight falls back to
    // the cell alone. Starting from 0 also lets the height shrink again when a tall caption is
    // hidden.
    m_captionHeight = 0;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    if (!o || !grid)
        return;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumnBase *column = m_view->column(i);
        if (!column || !column->isVisible())
            continue;
        // The tallest visible caption sets the height for all field lines, which keeps lines
        // without measured text equally high.
        const QSize hint = vln_columnHeaderSizeHint(grid, column, o->columnFont(), o->zoomFactor(), column->caption());
        m_captionHeight = qMax(m_captionHeight, qBound(0, hint.height(), 0xFFFF));
    }
}

int GridCardViewPrimitive::cardContentWidth() const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // Without options the floor value itself is used. A cell width of 50 is raised to 80 and
    // becomes 120 at zoom 1.5 when the DPI scale is 1; the result never exceeds MaxCardPart.
    const int cell = o ? o->cellWidth() : 80;
    const double zoom = m_layoutMetrics.zoomFactor;
    // Below 80 pixels a value has no room; the floor scales like every other extent.
    const double w = double(vln_DPIScaled(qBound(80, cell, 100000), control())) * zoom;
    return saturate(qint64(qMin(w, double(MaxCardPart))));
}

int GridCardViewPrimitive::cardWidth() const
{
    GridCardViewOptions *c = cardOptions();
    const int captions
            = m_columnHeaderLayout ? qBound(0, m_columnHeaderLayout->columnsAreaSize().width(), int(MaxCardPart)) : 0;
    // Padding and margin count on both sides and are not zoomed. With the default padding 5 and
    // margin 10 the frame adds 30, so captions of 100 and a content width of 200 give a card 330
    // wide.
    const qint64 frame = c ? 2 * qint64(c->itemPadding()) + 2 * qint64(c->itemMargin()) : 0;
    return saturate(qint64(captions) + cardContentWidth() + frame);
}

int GridCardViewPrimitive::cardHeight(const GridRow &row)
{
    GridCardViewOptions *c = cardOptions();
    qint64 lines = 0;
    // A valid row gets its own height once the line count is known. An invalid row, as passed by
    // cardsPerLine and contentHeight, gets the uniform estimate of one lineHeight per column, so
    // those results do not depend on a particular record.
    if (m_rowLineCount > 0 && row.isValid())
        lines = rowHeight(row);
    else
        lines = qint64(m_columnHeaderLayout ? m_columnHeaderLayout->columnCount() : 1) * lineHeight();
    double sum = double(lines);
    // Four lines of 25 with the default padding 5, margin 10 and title 30 at zoom 1 give 100 + 10
    // + 20 + 30 = 160. The sum stays a double until the end; since the title is its only
    // fractional part, the truncated total agrees with titleExtent.
    if (c)
        sum += 2.0 * c->itemPadding() + 2.0 * c->itemMargin()
                + qBound(0.0, c->itemTitleHeight() * m_layoutMetrics.zoomFactor, double(MaxCardPart));
    return saturate(qint64(qMin(sum, 1.0e9)));
}

// The size of a card in the direction in which the cards of one line sit side by side. rowExtent
// uses the other dimension, the one in which lines follow each other.
int GridCardViewPrimitive::cardExtent(const GridRow &row)
{
    return m_orientation == 2 ? cardHeight(row) : cardWidth();
}

// Computes the count afresh from the current viewport and leaves m_cardsPerLine alone; only
// updateLayout stores it. The fallbacks 1 and 10 equal the defaults of the options.
int GridCardViewPrimitive::cardsPerLine()
{
    GridCardViewOptions *c = cardOptions();
    const QSize viewport = rowsViewportSize();
    const int across = m_orientation == 2 ? viewport.height() : viewport.width();
    return GridCardLayout::cardsPerLine(across, rowIndent(GridRow()), cardExtent(GridRow()),
            c ? c->minimumItemCount() : 1, c ? c->maximumItemCount() : 10);
}

int GridCardViewPrimitive::lineWidthAcross() const
{
    return m_orientation == 2 ? m_layoutMetrics.verticalLineWidth : m_layoutMetrics.horizontalLineWidth;
}

void GridCardViewPrimitive::initialize(GridViewBase *view)
{
    GridViewPrimitiveBase::initialize(view);
    m_groupPanel = new GridGroupPanelPrimitive(m_header, view);
    // Cards list every field with a check box, and a field dragged in the chooser moves its line.
    m_groupPanel->fieldChooser()->setCardMode(true);
}

// The rows primitive made here is a GridCardRowsPrimitive, which is what the unchecked
// static_casts in updateColumnCaption and updateColumnEditor rely on. Returning another type would
// break them.
GraphicPrimitive *GridCardViewPrimitive::createRowsPrimitive(GraphicPrimitive *parent)
{
    return m_view ? new GridCardRowsPrimitive(m_view, parent) : nullptr;
}

void GridCardViewPrimitive::columnCreated(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnCreated(column);
    if (GridColumn *c = qobject_cast<GridColumn *>(column)) {
        if (m_columnHeaderLayout)
            m_columnHeaderLayout->bestFit(c, 1);
    }
}

void GridCardViewPrimitive::columnDestroying(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnDestroying(column);
    // A grouped column also has a tab in the group panel, which must go with the column or it
    // would keep referring to a destroyed object.
    if (m_groupPanel) {
        if (GridTabColumnPrimitive *tab = m_groupPanel->tabOf(column))
            m_groupPanel->removeGroupItem(int(m_groupPanel->items().indexOf(tab)));
    }
}

void GridCardViewPrimitive::updateColumnCaption(GridColumnBase *column)
{
    if (GridCardRowsPrimitive *rows = static_cast<GridCardRowsPrimitive *>(m_rowsPrimitive))
        rows->updateColumnCaption(column);
    update();
}

void GridCardViewPrimitive::updateColumnEditor(GridColumnBase *column, bool create)
{
    if (GridCardRowsPrimitive *rows = static_cast<GridCardRowsPrimitive *>(m_rowsPrimitive))
        rows->updateColumnEditor(column, create);
}

int GridCardViewPrimitive::contentWidth() const
{
    // Only the direction in which the cards of a line sit side by side has a content size here;
    // the other one reports 0. contentHeight mirrors this for orientation 2.
    if (m_orientation == 2)
        return 0;
    auto *self = const_cast<GridCardViewPrimitive *>(this);
    // The cached count is preferred, and computed only while it is still 0. Three cards of 330
    // with an indent of 20 need 1010, which is returned for a viewport of 800; a wider viewport
    // returns its own width.
    const qint64 cards = qint64(cardWidth()) * qMax(1, m_cardsPerLine > 0 ? m_cardsPerLine : self->cardsPerLine());
    return qMax(rowsViewportSize().width(), saturate(cards + rowIndent(GridRow())));
}

int GridCardViewPrimitive::contentHeight() const
{
    if (m_orientation != 2)
        return 0;
    auto *self = const_cast<GridCardViewPrimitive *>(this);
    const qint64 cards
            = qint64(self->cardHeight(GridRow())) * qMax(1, m_cardsPerLine > 0 ? m_cardsPerLine : self->cardsPerLine());
    return qMax(rowsViewportSize().height(), saturate(cards + rowIndent(GridRow())));
}

int GridCardViewPrimitive::rowHeaderExtent() const
{
    return 0;
}

int GridCardViewPrimitive::fixedLeadingExtent() const
{
    return 0;
}

int GridCardViewPrimitive::fixedTrailingExtent() const
{
    return 0;
}

bool GridCardViewPrimitive::isColumnBefore(const GridColumnBase *, const GridColumnBase *) const
{
    return true;
}

// Fills one height per visible root item, in header order. The caller's array must have room for
// m_rowLineCount values. Without options, header layout or lines nothing is written.
void GridCardViewPrimitive::computeRowLineHeights(const GridRow &row, quint16 *heights)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!o || !m_columnHeaderLayout || m_rowLineCount <= 0)
        return;
    const double zoom = m_layoutMetrics.zoomFactor;
    const QFont cellFont = vln_scaledFont(o->cellFont(), zoom);
    const int H = lineHeight();
    const int content = cardContentWidth();
    int k = 0;
    for (GridColumnHeaderItem *item : m_columnHeaderLayout->rootItems()) {
        // Keeps the writes inside the array when more items are visible than lines were counted.
        // Hidden items are skipped without advancing k, so the heights stay dense.
        if (k >= m_rowLineCount)
            break;
        if (!item || !item->isVisible())
            continue;
        GridColumn *column = qobject_cast<GridColumn *>(item->column());
        const int span = qMax(1, item->rowSpan());
        int h = saturate(qint64(H) * span);
        GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        QVariant value;
        // Only an item spanning a single line grows with its text; others keep lineHeight times
        // the span, for example 50 for a span of 2 at 25. If the binding has no value for the row,
        // the plain height stays.
        if (span == 1 && binding && binding->getValue(row, binding->displayRole(), value)) {
            QFont font = cellFont;
            QVariant f;
            // canConvert also accepts types that merely convert to a font, such as a string, so
            // the exact type is checked as well.
            if (binding->getValue(row, Qt::FontRole, f) && f.canConvert<QFont>()
                    && f.metaType().id() == QMetaType::QFont)
                font = vln_scaledFont(f.value<QFont>(), zoom);
            // The text is measured at the width it will have in the card, and can only raise the
            // height: a plain line of 25 with text needing 60 becomes 60.
            if (GridEditorRepository *repository = column->editorRepository())
                h = qMax(h, repository->heightForWidth(content, font, value));
        }
        // The upper bound of 4096 also keeps the value within quint16, and the lower bound leaves
        // no line with zero height.
        heights[k++] = quint16(qBound(1, h, int(MaxCardPart)));
    }
}

// A card has one line per visible column, so five columns with one hidden give 4.
int GridCardViewPrimitive::cellRowCount() const
{
    if (!m_view)
        return 0;
    int visible = 0;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumnBase *column = m_view->column(i);
        if (column && column->isVisible())
            ++visible;
    }
    return visible;
}

int GridCardViewPrimitive::rowExtent(const GridRow &row, bool withGroupFooters)
{
    qint64 own = 0;
    if (row.isValid() && row.type() == GridRow::GroupRow) {
        GridViewOptions *o = m_view ? m_view->options() : nullptr;
        const int group = o ? vln_groupRowHeight(row.depth(), m_view->grid(), o) : lineHeight();
        own = qint64(lineWidthAcross()) + group;
        // Place 2 puts the summary's extent on top of the group row, place 1 lets both share the
        // space and takes the larger. With a group row of 30, a line of 1 and a summary of 40 the
        // results are 71 and 40; other places leave 31.
        const int place = o ? int(o->groupSummaryPlace()) : 0;
        if (place == 2)
            own += groupSummaryExtent(row);
        else if (place == 1)
            own = qMax<qint64>(own, groupSummaryExtent(row));
    } else {
        own = m_orientation == 2 ? cardWidth() : cardHeight(row);
    }
    // The base class adds its own share, and the sum is clamped once more because both parts may
    // be large.
    return saturate(own + GridViewPrimitiveBase::rowExtent(row, withGroupFooters));
}

int GridCardViewPrimitive::groupSummaryExtent(const GridRow &row)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridSummary *summary = c ? c->summary() : nullptr;
    const int place = o ? int(o->groupSummaryPlace()) : 0;
    // A valid row asks for the summary of its group, an invalid one for the footer of the whole
    // grid, which uses the footer settings count below.
    if (row.isValid()) {
        if (m_orientation == 2)
            return 108 + (place == 3 ? m_layoutMetrics.verticalLineWidth : 0);
        const GridModelGroup *group = row.modelGroup();
        if (!group)
            return 40;
        // Each summary line has room for its cell's text (the card summary layout's line height).
        const int r = qMax(
                o ? vln_defaultRowHeight(m_view->grid(), o, true) : lineHeight(), vln_summaryCellTextRoom(m_view));
        // At least one line is reserved even without summaries. Default settings and those of the
        // group's binding add up: two and one give k = 3, and with r = 24 the extent is 3 * 28 + 4
        // = 88, plus the grid line for place 3.
        const int k = qMax(
                1, summary ? summary->defaultGroupSettingsCount() + summary->groupSettingsCount(group->binding) : 1);
        const int w = place == 3 ? m_layoutMetrics.horizontalLineWidth : 0;
        return saturate(qint64(k) * (r + 4) + w + 4);
    }
    if (m_orientation == 2)
        return 108;
    const int r
            = qMax(o ? vln_defaultRowHeight(m_view->grid(), o, false) : lineHeight(), vln_summaryCellTextRoom(m_view));
    const int k = qMax(1, summary ? summary->footerSettingsCount() : 1);
    return saturate(qint64(k) * (r + 4) + 4);
}

int GridCardViewPrimitive::newRowExtent()
{
    // While the new row is being edited it takes the height of a whole card, estimated from an
    // invalid row; otherwise a fixed strip is enough.
    if (m_view && m_view->isNewRowEditing())
        return cardHeight(GridRow());
    return 50;
}

int GridCardViewPrimitive::recordStart(int rowIndex, int *count) const
{
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    // An index outside the grid is returned unchanged as a line of its own. The count pointer may
    // be null, as printCards passes it.
    if (!c || rowIndex < 0 || rowIndex >= c->getGridRowCount()) {
        if (count)
            *count = 1;
        return rowIndex;
    }
    const GridRow row = c->getGridRow(rowIndex);
    const bool data = row.type() == GridRow::DataRow;
    int groupRow = -1;
    int groupEnd = 0;
    if (data) {
        const GridModelGroup *group = row.modelGroup();
        if (group && group->gridRow >= 0) {
            groupRow = group->gridRow;
            // The end is exclusive. A group at grid row 10 with records 0 to 4 holds rows 11 to
            // 15, so groupEnd is 16. Rows without a group, and rows that are not data, keep
            // groupRow at -1.
            groupEnd = groupRow + qMax(0, group->lastRecord - group->firstRecord + 1) + 1;
        }
    }
    const int n = m_cardsPerLine > 0 ? m_cardsPerLine : const_cast<GridCardViewPrimitive *>(this)->cardsPerLine();
    return GridCardLayout::recordStart(rowIndex, data, groupRow, groupEnd, c->getGridRowCount(), n, count);
}

bool GridCardViewPrimitive::isAlternateRow(const GridRow &) const
{
    return false;
}

bool GridCardViewPrimitive::columnsScrollRange(int &min, int &max, int &page, int &step)
{
    min = max = page = 0;
    step = 1;
    if (!m_columnHeaderLayout)
        return false;
    // Laid out first so that availableSize matches the current viewport.
    m_columnHeaderLayout->layoutItems(rowsViewportSize());
    const bool o1 = m_orientation != 2;
    const QSize available = m_columnHeaderLayout->availableSize();
    const int a = qMax(0, o1 ? available.width() : available.height());
    const int c = o1 ? contentWidth() : contentHeight();
    // The scroll range is the part that does not fit. Content of 1010 in 800 available pixels
    // gives max 210, page 800 and step 266; content that fits gives max 0 and the method returns
    // false.
    max = c > 0 && c - a >= 0 ? c - a : 0;
    page = a;
    step = qMax(1, a / 3);
    return c > 0 && a < c;
}

GridTableDragColumnObject *GridCardViewPrimitive::createColumnDragObject(
        const QPoint &point, GridColumnBase *column, GraphicPrimitive *source)
{
    return column ? new GridCardColumnDragObject(point, column, source) : nullptr;
}

bool GridCardViewPrimitive::printHeader(QPainter &, int &width, int &first)
{
    const int extent = qMax(1, cardExtent(GridRow()));
    const int perLine = qMax(1, cardsPerLine());
    width -= rowIndent(GridRow());
    // With no indent, cards of 330, five per line and a page 800 wide, the first call takes 2
    // cards and leaves 140 of the width. Passing first back in gives 4 and then 5, where the
    // method returns true. A first of -1 starts the line.
    int q = qMax(0, width) / extent;
    if (first == -1)
        first = 0;
    q = qMin(q, qMax(0, perLine - first));
    width -= q * extent;
    first += q;
    return first >= perLine;
}

bool GridCardViewPrimitive::printCards(QPrinter *printer, const QRect &page)
{
    GridViewBase *view = m_view;
    GridModelController *controller = view ? view->modelController() : nullptr;
    GridBase *grid = view ? view->grid() : nullptr;
    auto *rowsArea = view ? GridRowsPrimitiveAbstract::of(view) : nullptr;
    if (!printer || !controller || !grid || !rowsArea)
        return false;
    const int count = controller->getGridRowCount();
    // An empty grid counts as printed successfully, before any painter is opened.
    if (count == 0)
        return true;
    const bool o1 = m_orientation != 2;
    const int along = o1 ? page.height() : page.width();
    const int across = o1 ? page.width() : page.height();
    // A printed line holds the cards a line on screen holds, as many as the cut into pages counts.
    const int cross = saturate(qint64(qMax(0, rowIndent(GridRow())))
            + qint64(qMax(1, cardsPerLine())) * qMax(1, cardExtent(GridRow())));

    // The strips of a line: each begins at the first card the one before had no room for; a card
    // larger than the page is printed cut on a strip of its own.
    QList<int> offsets = {0};
    {
        QPainter none;
        const int extent = qMax(1, cardExtent(GridRow()));
        const int indent = qMax(0, rowIndent(GridRow()));
        int first = -1;
        // Runs printHeader with a painter that has no device, only to collect the cuts. Cards of
        // 330, five per line and a page of 800 give the offsets 0, 660 and 1320. On a page of 200
        // no card fits, so first is advanced by hand and each card gets its own strip: 0, 330,
        // 660, 990, 1320.
        for (int guard = 0; guard < 100000; ++guard) {
            int width = across;
            const int before = qMax(0, first);
            bool done = printHeader(none, width, first);
            if (first <= before && !done) {
                first = before + 1; // not even one card fits across the page
                done = first >= qMax(1, cardsPerLine());
            }
            if (done)
                break;
            // The indent belongs to the first strip, so every later strip starts after it.
            offsets.append(int(qMin<qint64>(qint64(indent) + qint64(first) * extent, 1 << 29)));
        }
    }

    std::unique_ptr<GridRowsLayoutEngine> engine(rowsArea->createLayoutEngine());
    if (!engine)
        return false;
    QPainter painter;
    if (!painter.begin(vln_gridPrintCanvas ? vln_gridPrintCanvas : static_cast<QPaintDevice *>(printer)))
        return false;
    const VlnPaperPainterScope paper(&painter);
    GraphicPrimitive *host = engine->rowsPrimitive();
    host->setVisibility(true);
    const QSize hostSize = o1 ? QSize(cross, along) : QSize(along, cross);
    bool ok = true;
    bool firstSheet = true;
    int row = 0;
    while (row < count && ok) {
        engine->setViewRect(QRect(QPoint(0, 0), hostSize));
        // Each pass lays out one page from the current row on. The engine is given the full line
        // width, not the page width, because the strips are cut only when painting.
        engine->beginLayout(cross, along, 0, true);
        engine->setSize(hostSize.width(), hostSize.height());
        // The cards are masked to the rows area, which on paper is the whole host.
        host->mask().setRect(QRect(QPoint(0, 0), hostSize));
        const int begin = row;
        // Rows are added until the engine refuses one, so row ends as the first row that was not
        // laid out.
        while (row < count && engine->addRow(controller->getGridRow(row)))
            ++row;
        engine->endLayout();
        if (row == begin)
            break; // the engine takes no card at all: nothing more can be printed
        // A line cut at the page's edge starts the next page, unless it began this one.
        qint64 reach = 0;
        // QRect's bottom and right are the last pixels inside, hence the + 1 to get the extent
        // really used.
        for (GridRowLayoutItem *item : engine->layoutItems()) {
            const QRect r = item->rect();
            reach = qMax<qint64>(reach, qint64(o1 ? r.bottom() : r.right()) + 1);
        }
        const bool fits = reach <= along;
        // All strips of one set of rows are printed before the next rows, so the sheets of a wide
        // line follow each other directly.
        for (int s = 0; s < offsets.size() && ok; ++s) {
            // The style's answers hold for the page: asked once, not again for every card.
            const GraphicPaintPass pass;
            // With a canvas set, pages are only counted. A printer already starts on a fresh page,
            // so newPage is called from the second sheet on; if it fails, ok ends the loops and
            // becomes the result.
            if (vln_gridPrintCanvas)
                ++vln_gridPrintCanvasPages;
            else if (!firstSheet)
                ok = printer->newPage();
            firstSheet = false;
            // No page clip: the cards clip themselves to the page, and a clip held under them makes
            // every restore of theirs replay it.
            painter.save();
            const int offset = offsets.at(s);
            // Moves the strip to the page's origin, while shown names the same part in the host's
            // own coordinates.
            painter.translate(o1 ? -offset : 0, o1 ? 0 : -offset);
            const QRect shown = o1 ? QRect(offset, 0, page.width(), page.height())
                                   : QRect(0, offset, page.width(), page.height());
            // The values' texts of a page are written together; a caption is clipped drawing and
            // writes them first only where it comes near one, as does any other drawing.
            void *outerText = vln_openGuardedText(&painter);
            host->paint(&painter, 0, 0, 0, 0, 1.0, QRegion(shown & QRect(QPoint(0, 0), hostSize)));
            vln_endGatheredText(outerText);
            painter.restore();
        }
        if (!fits) {
            // With rows 0 to 11 laid out, three per line, and the last line cut, row goes back
            // from 12 to 9. If the page had begun at 9, start equals begin and row stays 12;
            // without that test an oversized line would be repeated forever.
            const int start = recordStart(row - 1, nullptr);
            if (start > begin && start < row)
                row = start;
        }
    }
    painter.end();
    return ok;
}

void GridCardViewPrimitive::paintEvent(QPainter &painter)
{
    GridViewOptions *o = view() ? view()->options() : nullptr;
    if (!o || o->isTransparentBackground())
        return;
    const QColor background = o->backgroundColor();
    auto *rows = static_cast<GridRowsPrimitiveAbstract *>(rowsPrimitive());
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The cards fill their own places (most of the view) with the background where their bodies
    // do not cover them: filling it all first was a seventh of a page at ratio 2. Only where a
    // piecewise fill gives the pixels of one fill: an opaque colour on whole device pixels.
    const bool cardsFill = engine && background.isValid() && background.alpha() == 255 && ratio == std::floor(ratio)
            && painter.transform().type() <= QTransform::TxTranslate;
    QRegion fill(boundedRect());
    for (int i = 0, n = engine ? engine->itemCount() : 0; i < n; ++i) {
        auto *item = static_cast<GridCardRowLayoutItem *>(engine->itemAt(i));
        GridCardDataRowPrimitive *card = item ? item->cardRow() : nullptr;
        if (!card)
            continue;
        // An empty place means the card does not fill for itself: it gets an invalid colour, which
        // also replaces one set by an earlier paint, and its area stays in the region filled
        // below.
        const QRect place = cardsFill ? card->paintedRectIn(this) : QRect();
        card->setFillUnder(place.isEmpty() ? QColor() : background);
        if (!place.isEmpty())
            fill -= place;
    }
    for (const QRect &r : fill)
        painter.fillRect(r, background);
}

void GridCardViewPrimitive::updateLayout()
{
    // Comes before any measuring, because cardWidth reads the header layout's column area.
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->setVertical(true);
    // Must precede the card count: lineHeight uses the caption height, and in orientation 2 the
    // card height decides how many cards fit.
    measureCaptions();
    const auto syncCardsPerLine = [this] {
        const int n = cardsPerLine();
        if (n != m_cardsPerLine) {
            // Cached heights belong to the line layout of the old card count.
            m_cardsPerLine = n;
            resetRowHeights();
            return true;
        }
        return false;
    };
    // The first sync lets the base layout work with a current count, so its result can be ignored.
    // The second one runs after that layout and has to refresh the scroll bars itself when the
    // count changed.
    syncCardsPerLine();
    if (m_groupPanel && m_view && m_view->options()) {
        m_groupPanel->setVisibility(m_view->options()->groupsHeader());
        m_groupPanel->syncGroupItems();
        if (m_groupPanel->fieldChooser()->isFieldChooserVisible())
            m_groupPanel->fieldChooser()->updateColumnLists();
    }
    GridViewPrimitiveBase::updateLayout();
    // The areas have their sizes only now: a resize can change the cards of a line.
    if (syncCardsPerLine())
        updateScrollBars();
    updateMasks();
    // Options may have changed what a card shows: every item is laid out again.
    if (m_rowsPrimitive)
        m_rowsPrimitive->updateLayout();
    if (m_groupPanel) {
        m_groupPanel->layoutPanel();
        // Raised last, so the field chooser stays above the primitives laid out before it.
        m_groupPanel->fieldChooser()->raise();
    }
    update();
}

VORLIN_END_NAMESPACE
