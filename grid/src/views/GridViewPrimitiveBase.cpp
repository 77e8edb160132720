/*
 * Runs the root primitive of a grid view: it builds the panels, measures and places rows, sets
 * scroll ranges and turns keys, wheel and drags into view commands. A scroll reaches
 * rowsScrolled(), which runs layoutRows() at once or after a short delay. layoutRows() finds the
 * first visible row, feeds pinned and scrollable rows to the engine and keeps their rectangles for
 * rowAt(). An m_orientation of 2 swaps the axes, with rows running along x. Cached heights and
 * offsets last until resetRowHeights(), and holdRows() needs a matching releaseRows().
 */
#include "GridViewPrimitiveBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridPersistentRow.h>
#include <VorlinGrid/GridZoomIndicatorPrimitive.h>

#include "GridBase.h"
#include "editors/GridEditor.h"
#include "editors/GridEditorRepository.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridTableView.h"
#include "GridTableViewOptions.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewRowsLayout_p.h"
#include "GridViewport.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridFilterPanelPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridSummaryRowPrimitive.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridFixedColumns_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// In milliseconds. rowsScrolled() does not restart a running timer, so a burst of scroll events
// within this span ends in a single row layout.
const int RowsScrollDelay = 25;
// In milliseconds, the wait before the first step. Each checkAutoScroll() call that finds the
// point in the zone starts it again.
const int AutoScrollDelay = 500;
// In milliseconds, the pause between steps once scrolling runs. It is a time, not a distance; the
// distance comes from autoScrollStep().
const int AutoScrollStep = 30;

GridModelController *controllerOf(GridViewBase *view)
{
    return view ? view->modelController() : nullptr;
}

// Column drags are told apart by class: the drag objects live with the header primitives.
bool isColumnDragObject(const QObject *object)
{
    // inherits() compares class names as text, and the name carries the namespace just when the
    // class is compiled inside one, so both spellings are tried. A null object, meaning no drag,
    // is not a column drag.
    return object
            && (object->inherits("Vorlin::GridTableDragColumnObject") || object->inherits("GridTableDragColumnObject"));
}

bool isLastRowOfGroup(const GridRow &row)
{
    if (!row.isValid())
        return false;
    // A collapsed group row ends its own group, because its children are not displayed and the
    // footers would follow it directly. An expanded one leaves that to its last child.
    if (row.type() == GridRow::GroupRow)
        return !row.isGroupExpanded();
    return row.last();
}
} // namespace

GridViewPrimitiveBase::GridViewPrimitiveBase(GraphicControl *control) : GridViewLayoutPrimitive(control)
{
    m_rowsScrollTimer = new QTimer(this);
    m_rowsScrollTimer->setSingleShot(true);
    connect(m_rowsScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::updateRowsScrollTimeout);
    m_autoScrollTimer = new QTimer(this);
    // Single shot too, because the timeout handler decides each time whether another step follows.
    // A repeating timer would go on firing at the end of the range.
    m_autoScrollTimer->setSingleShot(true);
    connect(m_autoScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::autoScrollToCursorTimeout);
}

GridViewPrimitiveBase::~GridViewPrimitiveBase()
{
    // The hash holds its persistent rows by raw pointer, so they must be freed here. Passing true
    // drops them whatever the options say.
    pruneSavedRowValues(true);
    delete m_columnHeaderLayout;
}

void GridViewPrimitiveBase::initialize(GridViewBase *view)
{
    // Set before anything else, because the factories and panels created below can need the view.
    m_view = view;
    m_columnHeaderLayout = new GridColumnHeaderLayout(view);
    // The rows ask their geometry of this root from now on.
    if (view)
        GridRowsViewLayout::install(view, new GridViewRowsLayout(view, this));
    // The find panel sits under the group panel in the header; it starts hidden and slides in.
    m_findPanel = new GridFindPanelPrimitive(m_header, view);
    setFixedGPX(m_findPanel, true);
    setFixedGPY(m_findPanel, true);
    // The factory in this class returns null, and so does the one for the footer summary. Other
    // methods therefore test these pointers or go through dynamic_cast, which passes null on.
    m_rowsPrimitive = createRowsPrimitive(m_centralRows);
    if (m_rowsPrimitive) {
        setFixedGPX(m_rowsPrimitive, true);
        setFixedGPY(m_rowsPrimitive, true);
    }
    m_footerSummary = createFooterSummaryPrimitive(m_bottomRows);
    if (m_footerSummary) {
        setFixedGPX(m_footerSummary, true);
        setFixedGPY(m_footerSummary, true);
    }
    m_filterPanel = new GridFilterPanelPrimitive(m_footer, view);
    m_filterPanel->setVisibility(false);
    setFixedGPX(m_filterPanel, true);
    setFixedGPY(m_filterPanel, true);
}

GraphicPrimitive *GridViewPrimitiveBase::createRowsPrimitive(GraphicPrimitive *)
{
    return nullptr;
}

GridFooterSummaryPrimitive *GridViewPrimitiveBase::createFooterSummaryPrimitive(GraphicPrimitive *)
{
    return nullptr;
}

GridFindPanelPrimitive *GridViewPrimitiveBase::findPanel() const
{
    return m_findPanel.data();
}

GridFilterPanelPrimitive *GridViewPrimitiveBase::filterPanel() const
{
    return m_filterPanel.data();
}

// contains() compares addresses and does not touch the object, so a pointer to a deleted summary
// can be checked this way. Other methods should come through here instead of reading the member.
GridFooterSummaryPrimitive *GridViewPrimitiveBase::footerSummary() const
{
    // The application may have deleted it through the accessor; the tree forgets it then.
    if (!m_footerSummary || !m_bottomRows->childrenGP().contains(m_footerSummary))
        return nullptr;
    return m_footerSummary;
}

GridFieldChooserPrimitive *GridViewPrimitiveBase::fieldChooser() const
{
    GridGroupPanelPrimitive *panel = groupPanel();
    return panel ? panel->fieldChooser() : nullptr;
}

void GridViewPrimitiveBase::deleteColumnFilterPopups()
{
    if (!m_view)
        return;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        // The view's list can also hold bands, which are not GridColumn objects; the cast skips
        // them.
        if (GridColumn *column = qobject_cast<GridColumn *>(m_view->column(i)))
            column->deleteFilterPopup();
    }
}

void GridViewPrimitiveBase::fieldChooserButtonClicked()
{
    if (!m_view)
        return;
    GridFieldChooserPrimitive *chooser = fieldChooser();
    if (chooser && chooser->isFieldChooserVisible())
        m_view->hideFieldChooser();
    else
        m_view->showFieldChooser();
}

// Asks for column 0, unlike GridViewBase::executeFilterDialog(), which starts from the focused
// column.
void GridViewPrimitiveBase::filterButtonClicked()
{
    if (m_view)
        m_view->showFilterDialog(0);
}

// Toggles the panel. Passing false means that opening it with the button does not start filtering
// by matches.
void GridViewPrimitiveBase::findButtonClicked()
{
    if (!m_view)
        return;
    if (m_view->isFindPanelVisible())
        m_view->hideFindPanel(false);
    else
        m_view->showFindPanel(false);
}

// ---------------------------------------------------------------------------------------------
// Columns

void GridViewPrimitiveBase::columnCreated(GridColumnBase *column)
{
    if (!m_columnHeaderLayout || !column)
        return;
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    // A real column gets a header item, a footer cell and a cell in the pooled rows. Anything else
    // is taken for a band, which gets just a header item.
    if (qobject_cast<GridColumn *>(column)) {
        m_columnHeaderLayout->addColumn(column);
        if (GridFooterSummaryPrimitive *footer = footerSummary())
            footer->layoutEngine()->createCell(column);
        // Pooled rows made before the column get its cell now.
        if (engine)
            engine->columnCreated(column);
    } else {
        m_columnHeaderLayout->addBand(column);
    }
}

void GridViewPrimitiveBase::columnDestroying(GridColumnBase *column)
{
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    // A column the application deleted is no GridColumn any more; the engine matches by address.
    if (engine && m_columnHeaderLayout && m_columnHeaderLayout->findItem(column)
            && !m_columnHeaderLayout->findItem(column)->isGroup())
        engine->columnDestroyed(column);
    if (GridFooterSummaryPrimitive *footer = footerSummary())
        footer->layoutEngine()->removeCell(column);
    // Comes last, because the lookup above needs the header item to tell a column from a band.
    // Removed earlier, the pooled rows would keep their cells for the dead column.
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->removeColumn(column);
}

void GridViewPrimitiveBase::updateColumnCaption(GridColumnBase *)
{
    update();
}

void GridViewPrimitiveBase::columnCaptionChanged(GridColumnBase *) { }

void GridViewPrimitiveBase::updateColumnEditor(GridColumnBase *, bool) { }

void GridViewPrimitiveBase::columnVisibilityChanged(GridColumnBase *, bool) { }

int GridViewPrimitiveBase::getVisualIndex(const GridColumnBase *column) const
{
    return m_columnHeaderLayout ? m_columnHeaderLayout->indexInParent(column) : -1;
}

void GridViewPrimitiveBase::setVisualIndex(GridColumnBase *column, int index)
{
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->moveColumn(column, index);
}

int GridViewPrimitiveBase::contentWidth() const
{
    return boundedRect().width();
}

int GridViewPrimitiveBase::contentHeight() const
{
    return boundedRect().height();
}

int GridViewPrimitiveBase::rowHeaderExtent() const
{
    return 0;
}

int GridViewPrimitiveBase::fixedLeadingExtent() const
{
    return m_columnHeaderLayout ? m_columnHeaderLayout->fixedStartExtent() : 0;
}

int GridViewPrimitiveBase::fixedTrailingExtent() const
{
    return m_columnHeaderLayout ? m_columnHeaderLayout->fixedEndExtent() : 0;
}

GridColumnBase *GridViewPrimitiveBase::headerColumnOf(GraphicPrimitive *) const
{
    return nullptr;
}

bool GridViewPrimitiveBase::isColumnBefore(const GridColumnBase *a, const GridColumnBase *b) const
{
    GridColumnHeaderItem *ia = m_columnHeaderLayout ? m_columnHeaderLayout->findItem(a) : nullptr;
    GridColumnHeaderItem *ib = m_columnHeaderLayout ? m_columnHeaderLayout->findItem(b) : nullptr;
    if (!ia || !ib)
        return false;
    if (ia->geometry().top() != ib->geometry().top())
        return ib->geometry().top() < ia->geometry().top();
    return ib->geometry().left() < ia->geometry().left();
}

// An override must fill as many entries as cellRowCount() returns. This version leaves them at
// zero, which rowHeight() turns into one pixel per line.
void GridViewPrimitiveBase::computeRowLineHeights(const GridRow &, quint16 *) { }

// The number of lines in a row, each with its own entry in m_rowLineHeights. resetRowHeights()
// reads it and sizes the array by it, so a change in the count needs a reset.
int GridViewPrimitiveBase::cellRowCount() const
{
    return 1;
}

int GridViewPrimitiveBase::rowExtent(const GridRow &row, bool withGroupFooters)
{
    // In this class a row has no extent of its own. It yields just the group footers that follow
    // it, and those only when it closes a group.
    if (!withGroupFooters || !isLastRowOfGroup(row))
        return 0;
    qint64 sum = 0;
    GridRow current = row;
    int guard = 0;
    // Climbs from the row to its parents while each is the last in its group. If a data row is
    // last in group B, B is last in A and A is not last, the summaries of the row, B and A are
    // added and the climb stops. The guard ends it after 1000 steps should the parent chain loop.
    while (current.isValid() && guard++ < 1000) {
        sum += groupSummaryExtent(current);
        const GridModelGroup *group = current.modelGroup();
        if (!group || !current.last())
            break;
        current = current.parentGroupRow();
    }
    // Capped at a quarter of the int range, so a caller can add up to four such results in an int
    // without overflow.
    return int(qMin<qint64>(sum, std::numeric_limits<int>::max() / 4));
}

int GridViewPrimitiveBase::groupSummaryExtent(const GridRow &)
{
    return 0;
}

int GridViewPrimitiveBase::newRowExtent()
{
    return 0;
}

void GridViewPrimitiveBase::setHeaderClipRect(const QRect &) { }

// Covers the whole root in global coordinates, not just the strip of headers. Column drags test
// the cursor against it for auto-scroll.
QRect GridViewPrimitiveBase::headerScreenRect() const
{
    const QRect b = boundedRect();
    return QRect(mapToGlobal(b.topLeft()), b.size());
}

// Without a rows primitive this is an empty rectangle, which contains no point, so auto-scroll
// finds no zone in it.
QRect GridViewPrimitiveBase::rowsScreenRect() const
{
    if (!m_rowsPrimitive)
        return QRect();
    const QRect b = m_rowsPrimitive->boundedRect();
    return QRect(m_rowsPrimitive->mapToGlobal(b.topLeft()), b.size());
}

// Measures the header caption alone; the cells do not count and the second argument is unused.
// Without a grid or options the size is 0 by 0, and a null column is measured with an empty
// caption.
QSize GridViewPrimitiveBase::bestFitSize(GridColumnBase *column, int)
{
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!grid || !o)
        return QSize(0, 0);
    return vln_columnHeaderSizeHint(
            grid, column, o->columnFont(), o->zoomFactor(), column ? column->caption() : QString(), &m_headerTextSizes);
}

QSize GridViewPrimitiveBase::headerSizeHint(
        const GridColumnBase *column, const QFont &font, double zoom, const QString &text)
{
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // Any other font or zoom would put the kept metrics and sizes out of the headers' own use.
    if (o && zoom == o->zoomFactor() && font == o->columnFont())
        return vln_columnHeaderSizeHint(grid, column, font, zoom, text, &m_headerTextSizes);
    return vln_columnHeaderSizeHint(grid, column, font, zoom, text);
}

int GridViewPrimitiveBase::headerButtonRoom() const
{
    QWidget *grid = m_view ? vln_gridWidget(m_view) : nullptr;
    if (!grid)
        return 0;
    const QStyle *style = grid->style();
    // Cached by the address of the style. That address stays the same when just the font or the
    // screen changes, so updateMetrics() clears it to force a new measurement.
    if (style != m_buttonRoomStyle) {
        m_buttonRoom = vln_addSat(style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid),
                style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, grid));
        m_buttonRoomStyle = style;
    }
    return m_buttonRoom;
}

GridTableDragColumnObject *GridViewPrimitiveBase::createColumnDragObject(
        const QPoint &point, GridColumnBase *column, GraphicPrimitive *source)
{
    return column ? new GridTableDragColumnObject(point, column, source) : nullptr;
}

// Maps a grid row to the first row of its record and, if asked, gives the record's row count. Here
// each row is a record of one. The geometry code steps by start plus count, so an override must
// return the same start for all rows of a record.
int GridViewPrimitiveBase::recordStart(int row, int *count) const
{
    if (count)
        *count = 1;
    return row;
}

// Goes by the parity of the row index: row 0 is plain, row 1 alternate. Group rows are never
// alternate but still use up an index.
bool GridViewPrimitiveBase::isAlternateRow(const GridRow &row) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return o && o->alternatingRowColors() && row.isValid() && row.type() == GridRow::DataRow
            && (row.rowIndex() % 2) == 1;
}

// Nothing scrolls along the columns here. The range from 0 to 0 is still written out, because
// updateScrollBars() uses the values and ignores the result.
bool GridViewPrimitiveBase::columnsScrollRange(int &min, int &max, int &page, int &step)
{
    min = max = page = 0;
    step = ScrollUnitsPerRow;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Rows geometry

int GridViewPrimitiveBase::scrollPos() const
{
    return m_orientation == 2 ? scrollX() : scrollY();
}

int GridViewPrimitiveBase::rowIndent(const GridRow &row) const
{
    // An invalid row stands for the columns as a whole and gets the indent of the full grouping
    // depth. updateMasks() and rowAt() use this to find where the columns begin.
    GridModelController *c = controllerOf(m_view);
    if (!row.isValid())
        return c ? c->groupingDepth() * GroupIndent : 0;
    if (row.type() == GridRow::GroupRow)
        return row.depth() * GroupIndent;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const bool office = o && int(o->rowStyle()) == 1;
    // Data rows sit one step deeper than a group row of the same depth, except in the office
    // style. At depth 1 that is two steps in the standard style and one in the office style.
    return (office ? row.depth() : row.depth() + 1) * GroupIndent;
}

int GridViewPrimitiveBase::rowHeight(const GridRow &row)
{
    if (m_rowLineCount <= 0 || !row.isValid())
        return 0;
    // Line heights lie row after row in one flat array. With 2 lines per row, row 3 owns entries 6
    // and 7. The product is taken in 64 bits so that a large row index cannot overflow before the
    // range check.
    const qint64 at = qint64(row.rowIndex()) * m_rowLineCount;
    // The array is sized for the row count at the last resetRowHeights(), so a row added since
    // then has no entries and reports 0.
    if (at < 0 || at + m_rowLineCount > m_rowLineHeights.size())
        return 0;
    quint16 *heights = m_rowLineHeights.data() + at;
    // The first entry speaks for the whole row, because the lines of a row are computed together.
    // Heights are thus measured on first use and kept until the next reset.
    if (heights[0] == 0) {
        computeRowLineHeights(row, heights);
        // Zero stays "not computed": a line is at least one pixel once computed.
        for (int i = 0; i < m_rowLineCount; ++i)
            heights[i] = qMax<quint16>(heights[i], 1);
    }
    int sum = 0;
    for (int i = 0; i < m_rowLineCount; ++i)
        sum += heights[i];
    return sum;
}

int GridViewPrimitiveBase::rowSizingGripSize() const
{
    GridTableView *table = qobject_cast<GridTableView *>(m_view);
    if (table && table->tableOptions() && table->tableOptions()->rowSizingEnabled())
        return vln_DPIScaled(4, control());
    return 0;
}

QSize GridViewPrimitiveBase::rowsViewportSize() const
{
    const QRect b = boundedRect();
    const int W = b.width();
    const int H = b.height();
    // m_footerReserved is -1 until the first layout pass, which counts as nothing reserved.
    const int reserved = qMax(0, m_footerReserved);
    const int header = m_header->visibility() ? m_header->height() : 0;
    // Panels along the rows axis come off the height. A root 600 high with a header of 40, columns
    // of 24, bottom rows of 20, no top rows and 30 reserved leaves 486 for rows.
    if (m_orientation != 2) {
        const int cols = m_columns->visibility() ? m_columns->height() : 0;
        return QSize(W, qMax(0, H - header - cols - m_topRows->height() - m_bottomRows->height() - reserved));
    }
    // With rows running along x, the columns and the top and bottom rows take width, while the
    // header and the reserved footer still take height.
    const int cols = m_columns->visibility() ? m_columns->width() : 0;
    return QSize(qMax(0, W - cols - m_topRows->width() - m_bottomRows->width()), qMax(0, H - header - reserved));
}

QRect GridViewPrimitiveBase::scrollableRowsRect() const
{
    const QSize s = rowsViewportSize();
    const bool o1 = m_orientation != 2;
    const int extent = o1 ? s.height() : s.width();
    // QRect corners are inclusive. With an extent of 300, 40 fixed at the start and 20 at the end,
    // the rectangle runs from 40 to 279. If the fixed rows fill the viewport, end becomes start -
    // 1 and the rectangle is empty instead of reversed.
    const int start = qMin(extent, topFixedHeight());
    const int end = qMax(start - 1, extent - bottomFixedHeight() - 1);
    if (o1)
        return QRect(QPoint(0, start), QPoint(s.width() - 1, end));
    return QRect(QPoint(start, 0), QPoint(end, s.height() - 1));
}

// Gives the extent of the whole record that holds the row. It reads the controller through m_view
// without a test, so callers make sure first that there is one.
int GridViewPrimitiveBase::blockExtent(int row, int *count)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const bool summaryBelow = o && int(o->groupSummaryPlace()) == 3;
    const int start = recordStart(row, count);
    const int n = count ? *count : 1;
    int extent = 0;
    // With automatic heights the rows of a record can differ, so each is measured and the largest
    // counts. Otherwise the first row stands for the record, which saves measuring the rest.
    const bool auto_ = o && o->rowAutoHeight();
    for (int i = 0; i < (auto_ ? n : 1); ++i)
        extent = qMax(extent, rowExtent(m_view->modelController()->getGridRow(start + i), summaryBelow));
    return extent;
}

bool GridViewPrimitiveBase::stepRow(int row, bool backward, int &next, int &extent, int &count)
{
    GridModelController *c = controllerOf(m_view);
    if (!c)
        return false;
    // Steps by whole records. For a record of 2 rows that starts at row 6, going back from row 7
    // leads to 5 and going forward leads to 8. extent and count are filled in even when the step
    // fails, and next may then lie outside the grid.
    const int start = recordStart(row, &count);
    extent = blockExtent(row, &count);
    next = backward ? start - 1 : start + count;
    if (next < 0 || next >= c->getGridRowCount())
        return false;
    // Pinned rows do not scroll with the others, so a step across the border between them counts
    // as no step.
    return c->getGridRow(row).pinnedPosition() == c->getGridRow(next).pinnedPosition();
}

int GridViewPrimitiveBase::pageRow(int row, bool backward, int *remaining)
{
    GridModelController *c = controllerOf(m_view);
    if (!c || c->getGridRow(row).isPinned())
        return -1;
    const QRect r = scrollableRowsRect();
    qint64 left = m_orientation != 2 ? r.height() : r.width();
    int current = row;
    // Uses up the viewport record by record. With a view of 100 and rows of 30, going down from
    // row 10 leaves 70, 40, 10 and then -20 at row 13, which is returned with -20 as the
    // remainder. The loop is bounded by the row count, so it ends even if steps stop advancing.
    for (int guard = 0; guard < c->getGridRowCount() + 1; ++guard) {
        int next = 0;
        int extent = 0;
        int count = 1;
        const bool ok = stepRow(current, backward, next, extent, count);
        left -= extent;
        if (left < 0 || !ok)
            break;
        current = next;
    }
    if (remaining)
        *remaining
                = int(qBound(qint64(std::numeric_limits<int>::min()), left, qint64(std::numeric_limits<int>::max())));
    return recordStart(current, nullptr);
}

int GridViewPrimitiveBase::totalRowsExtent()
{
    // -1 means not computed. resetRowHeights() sets it, so whatever changes a row's extent must
    // call that first, or both the total and the offsets go stale.
    if (m_totalRowsExtent != -1)
        return m_totalRowsExtent;
    GridModelController *c = controllerOf(m_view);
    if (!c)
        return 0;
    qint64 sum = 0;
    int row = c->getPinnedGridRowAtBeginningCount();
    const int end = c->getGridRowCount() - c->getPinnedGridRowAtEndCount();
    while (row < end) {
        int count = 1;
        const int extent = blockExtent(row, &count);
        const int start = recordStart(row, &count);
        for (int i = 0; i < count; ++i) {
            // The offsets array has room just in pixel scrolling; in item mode it is empty and
            // this test skips the write. All rows of a record get the same offset.
            if (start + i >= 0 && start + i < m_rowOffsets.size())
                m_rowOffsets[start + i] = int(qMin<qint64>(sum, std::numeric_limits<int>::max()));
        }
        // Extents of 20, 30 and 20 give offsets 0, 20 and 50 and a total of 70. The sum is 64 bits
        // wide and is capped at the int maximum when it is stored.
        sum += extent;
        // Advances by at least one row, so a record that reports no rows cannot hang the loop.
        row = start + qMax(1, count);
    }
    m_totalRowsExtent = int(qMin<qint64>(sum, std::numeric_limits<int>::max()));
    return m_totalRowsExtent;
}

// Returns -1 outside the array. In item scrolling the array is empty, so the answer is -1 for any
// row. Offsets are filled in by totalRowsExtent(), which must have run since the last reset.
int GridViewPrimitiveBase::rowOffset(int row) const
{
    return row >= 0 && row < m_rowOffsets.size() ? m_rowOffsets.at(row) : -1;
}

void GridViewPrimitiveBase::resetRowHeights()
{
    m_totalRowsExtent = -1;
    m_rowLineCount = 0;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridModelController *c = controllerOf(m_view);
    const int rows = c ? c->getGridRowCount() : 0;
    // Without automatic heights the line count stays 0, the array below is empty and rowHeight()
    // returns 0.
    if (o && o->rowAutoHeight())
        m_rowLineCount = cellRowCount();
    // Refilled with zeros, the mark for lines not yet measured. One entry for each line of each
    // grid row.
    m_rowLineHeights.fill(0, qsizetype(m_rowLineCount) * rows);
    m_rowOffsets.clear();
    // Sized now but still zero. totalRowsExtent() writes the real offsets, and it will do so
    // because the total was set to -1 above.
    if (o && int(o->scrollRowStyle()) == 1)
        m_rowOffsets.fill(0, rows);
}

QRect GridViewPrimitiveBase::columnsSpanRect() const
{
    // The far corner lies at -1 across the columns, so QRect counts this rectangle as empty. Just
    // its extent along the columns axis carries meaning; do not test it with isEmpty() or
    // contains().
    if (m_orientation != 2)
        return QRect(QPoint(rowHeaderExtent(), 0), QPoint(m_columns->width() - 1, -1));
    return QRect(QPoint(0, rowHeaderExtent()), QPoint(-1, m_columns->height() - 1));
}

void GridViewPrimitiveBase::updateMasks()
{
    const QRect b = boundedRect();
    int lead = fixedLeadingExtent();
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const bool office = o && int(o->rowStyle()) == 1;
    // Fixed columns begin after the row header and the group indent, so both are added. Fixed
    // columns of 100, a row header of 20 and an indent of 36 give 156. Without fixed columns the
    // scrolling cells start after the row header, or at 0 in the office style.
    if (lead > 0)
        lead += rowHeaderExtent() + rowIndent(GridRow());
    else if (!office)
        lead = rowHeaderExtent();
    const int trail = fixedTrailingExtent();
    // Rows clip their scrolling cells to the span between the fixed columns.
    const int shift = office ? 0 : rowHeaderExtent();
    if (m_orientation != 2) {
        // With a width of 500, 156 in front and 60 behind, the scrolling span ends at 439. When
        // the fixed columns leave no room, it ends just before its start and is empty.
        const int right = b.width() - lead - trail < 0 ? lead - 1 : b.width() - 1 - trail;
        setHeaderClipRect(QRect(QPoint(lead, 0), QPoint(right, m_columns->height() - 1)));
        // 0xFFFF serves as a far end along the rows axis, where this rectangle is not meant to cut
        // anything. The clipping happens along the columns.
        m_rowsViewRect = QRect(QPoint(lead - shift, 0), QPoint(right - shift, 0xFFFF));
    } else {
        const int bottom = b.height() - lead - trail < 0 ? lead - 1 : b.height() - 1 - trail;
        setHeaderClipRect(QRect(QPoint(0, lead), QPoint(m_columns->width() - 1, bottom)));
        m_rowsViewRect = QRect(QPoint(0, lead - shift), QPoint(0xFFFF, bottom - shift));
    }
    if (m_rowsPrimitive) {
        const QRect own(0, 0, m_rowsPrimitive->width(), m_rowsPrimitive->height());
        QRect mask = own;
        // Cuts the pinned rows out of the mask, so scrolled rows cannot paint over them. A rows
        // area 300 high with 40 pinned on top and 20 below gets a mask from 40 to 279, and one
        // that is too small gets an empty mask.
        if (m_orientation != 2) {
            mask.setTop(qMin(own.bottom() + 1, topFixedHeight()));
            mask.setBottom(qMax(mask.top() - 1, own.bottom() - bottomFixedHeight()));
        } else {
            mask.setLeft(qMin(own.right() + 1, topFixedHeight()));
            mask.setRight(qMax(mask.left() - 1, own.right() - bottomFixedHeight()));
        }
        m_rowsPrimitive->mask().setRect(mask);
    }
    // Passes the new rectangle on to rows already placed. layoutRows() does the same after each
    // pass, because it may have brought in other items.
    applyRowsViewRect();
}

void GridViewPrimitiveBase::applyRowsViewRect()
{
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    if (!engine)
        return;
    const auto apply = [this](GridRowLayoutItem *item) {
        if (!item)
            return;
        if (GraphicPrimitive *p = static_cast<GraphicPrimitive *>(item->dataRowPrimitive()))
            p->mask().setRect(m_rowsViewRect);
        if (GraphicPrimitive *p = static_cast<GraphicPrimitive *>(item->groupRowPrimitive()))
            p->mask().setRect(m_rowsViewRect);
        if (GraphicPrimitive *p = static_cast<GraphicPrimitive *>(item->summaryRowPrimitive()))
            p->mask().setRect(m_rowsViewRect);
    };
    for (int i = 0; i < engine->itemCount(); ++i)
        apply(engine->itemAt(i));
    // The new row item is fetched apart from the indexed items, so it needs a call of its own;
    // apply() accepts null when there is none.
    apply(engine->newRowItem());
}

// ---------------------------------------------------------------------------------------------
// Scroll ranges

bool GridViewPrimitiveBase::rowsScrollRange(int &min, int &max, int &page, int &step)
{
    min = max = page = 0;
    step = ScrollUnitsPerRow;
    GridModelController *c = controllerOf(m_view);
    if (!c)
        return false;
    const QRect r = scrollableRowsRect();
    const int extent = m_orientation != 2 ? r.height() : r.width();
    const int first = c->getPinnedGridRowAtBeginningCount();
    const int last = c->getGridRowCount() - c->getPinnedGridRowAtEndCount() - 1;
    qint64 sum = 0;
    int fitted = 0;
    int row = last;
    // Fills the viewport from the last row upwards to find how many rows fit at the very end. With
    // 10 rows of 30 and a view of 100, three fit and the fourth overflows, so max is 7 times
    // ScrollUnitsPerRow and the last position starts at row 7. In pixel mode the same grid gives
    // 300 - 100 = 200.
    while (row >= first) {
        int count = 1;
        const int blockStart = recordStart(row, &count);
        const int e = blockExtent(row, &count);
        sum += e;
        if (sum > extent) {
            GridViewOptions *o = m_view->options();
            page = extent;
            if (o && int(o->scrollRowStyle()) == 1)
                max = qMax(0, totalRowsExtent() - extent);
            else
                max = int(qMin<qint64>(
                        qint64(last - first + 1 - fitted) * ScrollUnitsPerRow, std::numeric_limits<int>::max()));
            return true;
        }
        fitted += qMax(1, count);
        // Moves above the record. Taking the smaller of the two makes sure that the row index goes
        // down on each round.
        row = qMin(row, blockStart) - 1;
    }
    // All the rows fit, so the range stays from 0 to 0 and there is nothing to scroll.
    return false;
}

int GridViewPrimitiveBase::firstVisibleRow(int &offset)
{
    offset = 0;
    GridModelController *c = controllerOf(m_view);
    if (!c)
        return -1;
    const int pos = qMax(0, scrollPos());
    GridViewOptions *o = m_view->options();
    const int pinned = c->getPinnedGridRowAtBeginningCount();
    // In item mode the position is cut down to whole rows and the offset stays 0. With 2 rows
    // pinned at the start, a position of 3 times ScrollUnitsPerRow gives row 5.
    if (!o || int(o->scrollRowStyle()) != 1)
        return recordStart(pinned + pos / ScrollUnitsPerRow, nullptr);
    if (m_rowOffsets.isEmpty() && c->getGridRowCount() > 0)
        resetRowHeights();
    totalRowsExtent();
    const int rows = c->getGridRowCount();
    if (rows == 0)
        return -1;
    // Only scrollable rows carry offsets; rows pinned at the end keep zeros.
    int low = pinned - 1;
    int high = rows - c->getPinnedGridRowAtEndCount();
    // Bisects for the last row whose offset is not above pos; low and high begin just outside the
    // scrollable rows. With offsets 0, 20 and 50 and pos 35, it settles on row 1, and the offset
    // into that row is 35 - 20 = 15.
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (rowOffset(mid) <= pos)
            low = mid;
        else
            high = mid;
    }
    // low never moved, which means there is no scrollable row. The caller then gets -1 and places
    // no rows.
    if (low < pinned)
        return -1;
    const int row = recordStart(low, nullptr);
    offset = pos - rowOffset(row);
    return row;
}

namespace {
void applyScrollBarVisibility(GridViewBase *view, GridViewPrimitiveBase *root)
{
    // The scroll area shows or hides a bar for a new range only on a later event-loop turn, and
    // the viewport changes size with it: a picture taken before then is laid out for the old
    // size. When a bar is due to appear or go, the area lays out its children now.
    GridBase *grid = view ? view->grid() : nullptr;
    // Shared by all views. The layout request below can resize the viewport and lead back here
    // through updateScrollBars(); the counter turns that inner call into a no-op.
    static int applying = 0;
    if (!grid || applying > 0)
        return;
    const auto due = [grid](QScrollBar *bar, Qt::ScrollBarPolicy policy) {
        if (!bar || !bar->parentWidget() || bar->parentWidget() == grid || policy != Qt::ScrollBarAsNeeded)
            return false;
        // True when the state and the range disagree: the bar's container is hidden though there
        // is something to scroll, or shown though there is nothing.
        return bar->parentWidget()->isHidden() == (bar->minimum() < bar->maximum());
    };
    // The new viewport size sets new ranges, which may take a bar away again: a few rounds at most,
    // so ranges that flip with the bars cannot loop.
    ++applying;
    for (int round = 0; round < 3
            && (due(grid->horizontalScrollBar(), grid->horizontalScrollBarPolicy())
                    || due(grid->verticalScrollBar(), grid->verticalScrollBarPolicy()));
            ++round) {
        const QPointer<GridViewBase> alive(view);
        QEvent request(QEvent::LayoutRequest);
        // sendEvent() delivers the request before it returns. A posted event would wait for the
        // event loop, which is the delay this function exists to avoid.
        QCoreApplication::sendEvent(grid, &request);
        // The application may have replaced or deleted the view meanwhile.
        if (!alive || alive->layout() != root)
            break;
        // A viewport resized while its own deferred resize event is being delivered never gets
        // the event for the new size: the root takes that size itself.
        GraphicControl *control = root->control();
        if (control && control->rootPrimitive() == root && root->rect().size() != control->size())
            root->setRect(QRect(QPoint(0, 0), control->size()));
    }
    // The loop above is left with break, not return, so the counter drops back in each case. A
    // return in there would switch this function off for good.
    --applying;
}
} // namespace

void GridViewPrimitiveBase::updateScrollBars()
{
    // The root's own bars stay hidden; the bars taken from the view are set up instead.
    setHorScrollBarVisible(false);
    setVerScrollBarVisible(false);
    if (!m_view)
        return;
    int cmin = 0, cmax = 0, cpage = 0, cstep = ScrollUnitsPerRow;
    int rmin = 0, rmax = 0, rpage = 0, rstep = ScrollUnitsPerRow;
    columnsScrollRange(cmin, cmax, cpage, cstep);
    rowsScrollRange(rmin, rmax, rpage, rstep);
    // With rows running along x the two bars change roles: the vertical one scrolls the columns
    // and the horizontal one the rows.
    QScrollBar *columnsBar = m_orientation != 2 ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
    QScrollBar *rowsBar = m_orientation != 2 ? m_view->verticalScrollBar() : m_view->horizontalScrollBar();
    if (columnsBar) {
        columnsBar->setRange(cmin, cmax);
        columnsBar->setPageStep(cpage);
        columnsBar->setSingleStep(cstep);
    }
    if (rowsBar) {
        rowsBar->setRange(rmin, rmax);
        rowsBar->setPageStep(rpage);
        rowsBar->setSingleStep(rstep);
    }
    applyScrollBarVisibility(m_view, this);
}

void GridViewPrimitiveBase::scrollXEvent(int)
{
    // With rows running along x, a horizontal scroll moves rows, so it takes the rows path.
    // scrollYEvent() makes the mirrored choice.
    if (m_orientation == 2) {
        rowsScrolled();
        return;
    }
    m_columns->update();
    if (m_rowsPrimitive) {
        // Rows place only the cells in sight: the ones scrolled in are placed now, or by the
        // held pass that places them anyway.
        auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
        if (m_rowsHeld)
            m_heldRowsWindow = true;
        else if (GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr)
            engine->columnWindowChanged();
        m_rowsPrimitive->update();
    }
    m_bottomRows->update();
}

void GridViewPrimitiveBase::scrollYEvent(int)
{
    if (m_orientation != 2) {
        rowsScrolled();
        return;
    }
    m_columns->update();
    if (m_rowsPrimitive)
        m_rowsPrimitive->update();
    m_bottomRows->update();
}

void GridViewPrimitiveBase::rowsScrolled()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    GridViewport *viewport = m_view && m_view->grid() ? m_view->grid()->viewportControl() : nullptr;
    // Pixel scrolling and the fast effect place rows with each event, and so does a drag in state
    // 2. Otherwise the work waits for the timer.
    const bool now = (o && (int(o->scrollRowStyle()) != 0 || o->fastScrollEffect()))
            || (viewport && viewport->dragDropState() == 2);
    if (now) {
        updateRowsScrollTimeout();
        return;
    }
    // A running timer is left alone. Restarting it would let steady scrolling put off the layout
    // for as long as it lasts; this way rows lag by about 25 ms.
    if (!m_rowsScrollTimer->isActive())
        m_rowsScrollTimer->start(RowsScrollDelay);
}

void GridViewPrimitiveBase::updateRowsScrollTimeout()
{
    // Rows are placed first, so the repaint below shows them at their new positions. It is skipped
    // while the view is applying changes or the rows primitive is updating.
    layoutRows(false);
    const bool applying = m_view && int(m_view->applyingState()) != 0;
    if (m_rowsPrimitive && !applying && !m_rowsPrimitive->isUpdating())
        m_rowsPrimitive->update();
}

// ---------------------------------------------------------------------------------------------
// Passes

void GridViewPrimitiveBase::updateLayout()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o) {
        const QPen pen = o->groupsHeaderBorderPen();
        m_header->setBorder(pen.width());
        m_header->setBorderPen(pen);
        // With a header pen of width 0 the footer still gets a line on top, drawn with the grid
        // line pen, which keeps it apart from the rows.
        if (pen.width() == 0) {
            m_footer->setBorder(0);
            m_footer->setBorderTop(o->gridLinePen().width());
            m_footer->setBorderPen(o->gridLinePen());
        } else {
            m_footer->setBorder(pen.width());
            m_footer->setBorderPen(pen);
        }
    }
    // Runs after the borders are set, so that the base pass works with their new widths.
    GridViewLayoutPrimitive::updateLayout();
}

void GridViewPrimitiveBase::layoutRows()
{
    layoutRows(false);
}

void GridViewPrimitiveBase::holdRows()
{
    // Calls nest. Just the outermost one clears the flags; clearing them in an inner call would
    // lose a pass that was asked for since the outer hold began.
    if (m_rowsHeld++ == 0)
        m_heldRowsPass = m_heldRowsForce = m_heldRowsWindow = false;
}

void GridViewPrimitiveBase::releaseRows(bool force)
{
    // A release without a matching hold is ignored, so the counter cannot drop below zero.
    if (m_rowsHeld == 0)
        return;
    if (force)
        m_heldRowsPass = m_heldRowsForce = true;
    // An apply run from inside another (a slot of a signal the pass sent) leaves its rows to the
    // outer one, which places them right after.
    if (--m_rowsHeld > 0)
        return;
    // Copied and cleared before the pass runs, so that a hold begun during the pass starts with
    // clean flags and this release still acts on its own.
    const bool window = m_heldRowsWindow;
    const bool pass = m_heldRowsPass;
    const bool forced = m_heldRowsForce;
    m_heldRowsPass = m_heldRowsForce = m_heldRowsWindow = false;
    if (pass)
        layoutRows(forced);
    // Rows that kept their rectangles take the window they were scrolled to; the ones just
    // placed have it already.
    auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    if (GridRowsLayoutEngine *engine = window && rows ? rows->layoutEngine() : nullptr)
        engine->columnWindowChanged();
}

// Measured along the rows axis, so despite the name it is a width when rows run along x.
int GridViewPrimitiveBase::topFixedHeight() const
{
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    return rows ? rows->topFixedHeight() : 0;
}

int GridViewPrimitiveBase::bottomFixedHeight() const
{
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    return rows ? rows->bottomFixedHeight() : 0;
}

bool GridViewPrimitiveBase::layoutRows(bool force)
{
    GridModelController *c = controllerOf(m_view);
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    // Returns false when no rows were placed: without a model or an engine, or during an update of
    // the view. m_view needs no test, as the controller was reached through it.
    if (!c || !c->model() || !engine || m_view->isUpdating())
        return false;
    // While rows are held, requests are merged into one pass for releaseRows(). force is sticky:
    // one forced request among several makes the merged pass a forced one.
    if (m_rowsHeld) {
        m_heldRowsPass = true;
        m_heldRowsForce |= force;
        return false;
    }
    const QRect r = scrollableRowsRect();
    const bool o1 = m_orientation != 2;
    const int extent = o1 ? r.height() : r.width();
    const int content = o1 ? contentWidth() : contentHeight();
    int offset = 0;
    const int first = firstVisibleRow(offset);
    // Opens the pass that endLayout() closes, and rows may be added just in between. An empty grid
    // goes through both calls too, so the engine learns that nothing is visible any more.
    engine->beginLayout(content, extent, offset, force);
    if (first != -1) {
        const int rowCount = c->getGridRowCount();
        const int pinnedStart = c->getPinnedGridRowAtBeginningCount();
        const int pinnedEnd = c->getPinnedGridRowAtEndCount();
        // Pinned rows at both ends go in before the scrollable ones. When the engine refuses a
        // row, that loop ends, which spares a walk over the rest of the model.
        for (int i = 0; i < pinnedStart; ++i) {
            if (!engine->addPinnedRow(c->getGridRow(i), true))
                break;
        }
        for (int i = rowCount - pinnedEnd; i < rowCount; ++i) {
            if (i >= 0 && !engine->addPinnedRow(c->getGridRow(i), false))
                break;
        }
        for (int i = first; i < rowCount - pinnedEnd; ++i) {
            if (!engine->addRow(c->getGridRow(i)))
                break;
        }
    }
    engine->endLayout();
    applyRowsViewRect();
    // The rows in display order, for hit tests and measurements.
    m_laidOutRows.clear();
    for (GridRowLayoutItem *item : engine->layoutItems()) {
        if (!item || item->kind() == 0)
            continue;
        GridLaidOutRow out;
        out.row = item->gridRow();
        out.rect = item->rect();
        out.kind = item->kind();
        m_laidOutRows.append(out);
    }
    // Pinned rows were added first, so the engine's order need not match the screen. rowAt()
    // bisects this list and would miss rows if it were not sorted along the rows axis.
    std::stable_sort(
            m_laidOutRows.begin(), m_laidOutRows.end(), [o1](const GridLaidOutRow &a, const GridLaidOutRow &b) {
                return o1 ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
            });
    return true;
}

int GridViewPrimitiveBase::rowAt(const QPoint &p, int *columnIndex) const
{
    if (columnIndex)
        *columnIndex = -1;
    const bool o1 = m_orientation != 2;
    // Rows are laid out in order: bisect on their start along the rows axis.
    const int key = o1 ? p.y() : p.x();
    int low = 0;
    int high = int(m_laidOutRows.size()) - 1;
    int found = -1;
    // A point in a gap between rows, or past the last one, ends the search with nothing found and
    // gives -1. With rows at 0 to 19 and 20 to 49, a key of 35 first tests row 0, then finds row
    // 1.
    while (low <= high) {
        const int mid = (low + high) / 2;
        const QRect &rr = m_laidOutRows.at(mid).rect;
        const int a = o1 ? rr.top() : rr.left();
        const int b = o1 ? rr.bottom() : rr.right();
        if (key < a) {
            high = mid - 1;
        } else if (key > b) {
            low = mid + 1;
        } else {
            found = mid;
            break;
        }
    }
    if (found < 0)
        return -1;
    const GridLaidOutRow &hit = m_laidOutRows.at(found);
    if (columnIndex && hit.kind != 4 && hit.kind != 5 && m_columnHeaderLayout) {
        const int c = o1 ? p.x() : p.y();
        const int shift = o1 ? scrollX() : scrollY();
        // Fixed columns lie over the scrolling ones: a fixed column under the point wins.
        for (GridColumnHeaderItem *item : m_columnHeaderLayout->orderedItems()) {
            const bool fixed = item->column() && vln_heldPosition(item) != ItemPositionNone;
            const QRect g = item->geometry();
            // Turns a header position into one in the rows area. An item at 200 with a row header
            // of 20, an indent of 36 and a scroll of 50 starts at 206; a fixed one ignores the
            // scroll and starts at 256.
            const int a = (o1 ? g.left() : g.top()) + rowHeaderExtent() + rowIndent(GridRow()) - (fixed ? 0 : shift);
            const int b = a + (o1 ? g.width() : g.height());
            // The end is exclusive, so neighbouring columns do not both match. A scrolling column
            // is kept just if nothing matched before, while a fixed one replaces it and ends the
            // search.
            if (c >= a && c < b && item->column() && (*columnIndex < 0 || fixed)) {
                *columnIndex = item->column()->index();
                if (fixed)
                    break;
            }
        }
    }
    return hit.row.rowIndex();
}

void GridViewPrimitiveBase::updateMetrics()
{
    // A style, font or screen change: captions are measured afresh.
    m_headerTextSizes.clear();
    // Makes headerButtonRoom() measure again even though the style object may be the same one.
    m_buttonRoomStyle = nullptr;
    if (!m_view)
        return;
    m_layoutMetrics = vln_computeLayoutMetrics(m_view, m_orientation);
    // The header's cells are cut from these.
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->noteInputChanged();
}

void GridViewPrimitiveBase::zoomFactorChanged()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o && o->isZoomIndicatorActive())
        updateMetrics();
    if (o && o->isZoomIndicatorActive()) {
        // Made on the first change and kept as a child, so the tree deletes it with the view.
        GridZoomIndicatorPrimitive *indicator = nullptr;
        // indicator is overwritten on each round, so it is null after the loop unless the last
        // child tested was the one searched for.
        for (GraphicPrimitive *child : childrenGP())
            if ((indicator = dynamic_cast<GridZoomIndicatorPrimitive *>(child)))
                break;
        if (!indicator)
            indicator = new GridZoomIndicatorPrimitive(this, m_view);
        indicator->updateGeometry();
    }
    if (m_view)
        m_view->requestUpdateLayout(true);
}

void GridViewPrimitiveBase::resetRowItems()
{
    // Rows came or went in the middle (grouping, tree expansion): pooled items must be bound anew,
    // or an item keeps showing the row that used to sit at its place.
    GridRowsPrimitiveAbstract *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsPrimitive);
    if (GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr)
        engine->resetItems();
}

// Repaints just the rows where there are any, and the whole root for a view kind without a rows
// primitive.
void GridViewPrimitiveBase::updateRows()
{
    if (m_rowsPrimitive)
        m_rowsPrimitive->update();
    else
        update();
}

void GridViewPrimitiveBase::invalidateColumnHeaderLayout(bool columnsChanged)
{
    if (m_columnHeaderLayout)
        m_columnHeaderLayout->invalidate(columnsChanged);
}

void GridViewPrimitiveBase::updateFocusedGP()
{
    updateRows();
}

// ---------------------------------------------------------------------------------------------
// Painting and size

QSize GridViewPrimitiveBase::sizeHint() const
{
    // Measuring rows and running the layout fill caches, which a const method cannot do directly;
    // the hint itself changes no settings.
    GridViewPrimitiveBase *self = const_cast<GridViewPrimitiveBase *>(this);
    // -1 means that no layout has run yet, so the panel sizes read below would not be ready. The
    // qualified call runs the base version and bypasses overrides.
    if (m_footerReserved == -1)
        self->GridViewLayoutPrimitive::updateLayout();
    GridModelController *c = controllerOf(m_view);
    const int defaultRow = self->rowExtent(GridRow(), false);
    // At most 15 rows count. With a default row of 24, a grid of 1000 rows asks for 360 and one of
    // 5 rows for 120, plus the panels.
    const int n = c ? qMin(c->getGridRowCount(), 15) : 0;
    const int headerHeight = m_header->visibility() ? m_header->height() : 0;
    const int reserved = qMax(0, m_footerReserved);
    if (m_orientation != 2)
        return QSize(m_header->width(), defaultRow * n + headerHeight + reserved + m_columns->height());
    return QSize(m_header->width() + m_columns->width() + defaultRow * n, headerHeight + reserved);
}

void GridViewPrimitiveBase::paintEvent(QPainter &painter)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!o || o->isTransparentBackground())
        return;
    painter.fillRect(boundedRect(), o->backgroundColor());
}

void GridViewPrimitiveBase::paintBorder(QPainter &painter)
{
    GraphicPrimitive::paintBorder(painter);
}

void GridViewPrimitiveBase::paintPanelBackground(QPainter &painter, const QRect &rect)
{
    // The brush goes over what the base class painted, so a brush without a style leaves that
    // background in view.
    GridViewLayoutPrimitive::paintPanelBackground(painter, rect);
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o)
        painter.fillRect(rect, o->groupsHeaderBrush());
}

// ---------------------------------------------------------------------------------------------
// Saved row values

QVariant GridViewPrimitiveBase::savedRowValue(const GridRow &row, int key) const
{
    if (!row.isValid())
        return QVariant();
    // Keyed by a persistent index of the row's first column, so a value follows its row when
    // others are inserted or removed above it. A missing entry gives a null pointer and thus an
    // invalid QVariant.
    GridPersistentRow *saved = m_savedRowValues.value(QPersistentModelIndex(row.modelIndex(0)));
    return saved ? saved->getValue(key) : QVariant();
}

void GridViewPrimitiveBase::setSavedRowValue(const GridRow &row, int key, const QVariant &value)
{
    if (!row.isValid())
        return;
    // A row with no valid model index cannot be tracked, so nothing is stored for it.
    const QPersistentModelIndex index(row.modelIndex(0));
    if (!index.isValid())
        return;
    GridPersistentRow *saved = m_savedRowValues.value(index);
    if (saved) {
        saved->setValue(key, value);
    } else {
        // Clearing a value that was never set must not create an empty entry.
        if (!value.isValid())
            return;
        // Owned by m_savedRowValues from here on; pruneSavedRowValues() deletes it.
        saved = new GridPersistentRow(row);
        saved->setValue(key, value);
        m_savedRowValues.insert(index, saved);
    }
    // A saved value can change the height of its row, so the cached heights, offsets and total are
    // dropped.
    resetRowHeights();
}

int GridViewPrimitiveBase::userRowHeight(const GridRow &row) const
{
    if (!row.isValid() || row.type() != GridRow::DataRow)
        return -1;
    const QVariant v = savedRowValue(row, UserRowHeightKey);
    if (!v.isValid())
        return -1;
    // The saved height is free of zoom: 40 saved gives 60 at a zoom of 1.5.
    const double h = v.toDouble() * m_layoutMetrics.zoomFactor;
    // Infinity and NaN count as no height. The value is limited before the conversion, because
    // turning a double beyond the int range into an int is undefined.
    return std::isfinite(h) ? int(qBound(0.0, std::round(h), 1.0e7)) : -1;
}

// With the style that keeps previews expanded, saved flags are not consulted. Otherwise a row with
// no saved flag is collapsed, as an invalid QVariant converts to false.
bool GridViewPrimitiveBase::isPreviewExpanded(const GridRow &row) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o && int(o->previewRowExpandStyle()) == 0)
        return true;
    return savedRowValue(row, PreviewExpandedKey).toBool();
}

void GridViewPrimitiveBase::setUserRowHeight(const GridRow &row, int height)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // A row whose preview is collapsed takes no height from the user.
    if (o && o->isPreviewRowEnabled() && !isPreviewExpanded(row))
        return;
    // A zoom that is not positive is replaced by 1.0, which keeps the division below valid.
    // Dividing here undoes the multiplication in userRowHeight(): 60 pixels at a zoom of 1.5 are
    // stored as 40.
    const double zoom = m_layoutMetrics.zoomFactor > 0 ? m_layoutMetrics.zoomFactor : 1.0;
    const int current = rowExtent(row, false);
    setSavedRowValue(row, UserRowHeightKey, double(qMax(height, current)) / zoom);
}

void GridViewPrimitiveBase::setPreviewExpanded(const GridRow &row, bool expanded)
{
    if (expanded) {
        setSavedRowValue(row, PreviewExpandedKey, true);
    } else {
        // An invalid QVariant clears a value. The user's height goes together with the flag, so a
        // collapsed row does not keep the size it had while expanded.
        setSavedRowValue(row, PreviewExpandedKey, QVariant());
        setSavedRowValue(row, UserRowHeightKey, QVariant());
    }
    if (m_view)
        m_view->requestUpdateLayout(false);
}

void GridViewPrimitiveBase::pruneSavedRowValues(bool destroying)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const bool keepPreview = o && o->isPreviewRowEnabled() && int(o->previewRowExpandStyle()) != 0;
    GridTableView *table = qobject_cast<GridTableView *>(m_view);
    const bool keepHeights = table && table->tableOptions() && table->tableOptions()->rowSizingEnabled();
    // Drops the lot when the root or the view is going away, or when neither option can use a
    // saved value any more.
    if (destroying || (m_view && m_view->isDestroying()) || (!keepPreview && !keepHeights)) {
        qDeleteAll(m_savedRowValues);
        m_savedRowValues.clear();
        return;
    }
    QHash<QPersistentModelIndex, GridPersistentRow *> kept;
    for (auto it = m_savedRowValues.begin(); it != m_savedRowValues.end(); ++it) {
        GridPersistentRow *saved = it.value();
        if (saved->isValid()) {
            // Values of a feature that is now off are cleared one by one, and an entry left with
            // none is deleted below. Otherwise old heights would come back when the option is
            // turned on again.
            if (!keepPreview)
                saved->setValue(PreviewExpandedKey, QVariant());
            if (!keepHeights)
                saved->setValue(UserRowHeightKey, QVariant());
            if (saved->hasValues()) {
                const QPersistentModelIndex now(saved->modelIndex());
                // The key is taken from where the row is now. If two entries point at the same
                // row, the first one met stays and the other is deleted.
                if (now.isValid() && !kept.contains(now)) {
                    kept.insert(now, saved);
                    // Skips the delete at the end of the loop body, since the entry now belongs to
                    // the new hash.
                    continue;
                }
            }
        }
        delete saved;
    }
    m_savedRowValues = kept;
}

// ---------------------------------------------------------------------------------------------
// Input

void GridViewPrimitiveBase::keyPressEvent(QKeyEvent *event)
{
    // Key events start out accepted in Qt. Ignoring this one first means that a path which does
    // not accept it leaves the key for others.
    event->ignore();
    if (!m_view)
        return;
    GridModelController *c = controllerOf(m_view);
    const Qt::KeyboardModifiers mods = event->modifiers();
    // An exact comparison: Ctrl together with Shift or another modifier does not count as Ctrl
    // here.
    const bool ctrl = mods == Qt::ControlModifier;
    GridViewOptions *o = m_view->options();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (ctrl && c) {
            m_view->setCellFocus(c->focusedRowIndex(), c->focusedColumnIndex(), mods, 4096);
            event->accept();
            return;
        }
        // Space without Ctrl goes on to typedKey() at the end, where it can open the editor like
        // any other character.
        break;
    case Qt::Key_A:
        if (ctrl) {
            // The key is accepted even when the policy forbids selecting everything, so Ctrl+A
            // does not travel on to another handler.
            if (o && o->isMultiSelect())
                m_view->selectAll();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Tab:
        m_view->navigateTab(mods);
        event->accept();
        return;
    case Qt::Key_Backtab:
        m_view->navigateBacktab(mods);
        event->accept();
        return;
    case Qt::Key_Left:
        m_view->navigateLeft(mods);
        event->accept();
        return;
    case Qt::Key_Up:
        m_view->navigateUp(mods);
        event->accept();
        return;
    case Qt::Key_Right:
        m_view->navigateRight(mods);
        event->accept();
        return;
    case Qt::Key_Down:
        m_view->navigateDown(mods);
        event->accept();
        return;
    case Qt::Key_PageUp:
        m_view->navigatePageUp(mods);
        event->accept();
        return;
    case Qt::Key_PageDown:
        m_view->navigatePageDown(mods);
        event->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (c && c->getGridRowCount() > 0) {
            // setFocusedRowIndex() can refuse the move. The key is then treated like a typed one
            // instead of being accepted.
            const int target = event->key() == Qt::Key_Home ? 0 : c->getGridRowCount() - 1;
            if (m_view->setFocusedRowIndex(target, mods, 128)) {
                event->accept();
                return;
            }
        }
        typedKey(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The find panel is asked before the editor: while it is open, plain Enter goes to the
        // next match and Shift+Enter closes the panel and scrolls back to the focused row.
        if (m_view->isFindPanelVisible() && mods == Qt::ShiftModifier) {
            m_view->hideFindPanel(false);
            if (c)
                m_view->scrollToRow(c->focusedRow(), false);
            event->accept();
            return;
        }
        if (m_view->isFindPanelVisible() && mods == Qt::NoModifier) {
            m_view->findNext();
            event->accept();
            return;
        }
        if (m_view->isEditing()) {
            // A value that fails its check on Enter stays in the editor, which gets the key.
            GridEditor *editor = m_view->activeEditor();
            GridEditorRepository *repository = editor ? editor->editorRepository() : nullptr;
            if (repository && repository->validateOnEnter() && !editor->validate()) {
                // typedKey() returns at once during editing, so in effect the event stays ignored
                // and the editor stays open.
                typedKey(event);
                return;
            }
            m_view->closeEditor();
            event->accept();
            return;
        }
        if (m_view->checkActivationEditorPolicy(256))
            m_view->showEditor(256);
        // Accepted even when the policy does not let an editor open.
        event->accept();
        return;
    case Qt::Key_F2:
        if (m_view->isEditing()) {
            typedKey(event);
            return;
        }
        if (m_view->checkActivationEditorPolicy(512))
            m_view->showEditor(512);
        event->accept();
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Cancel)) {
        // One thing at a time, the innermost first.
        if (m_view->hideNewRowEditor() || m_view->hideEditor()) {
            event->accept();
        } else if (m_view->isFieldChooserVisible()) {
            m_view->hideFieldChooser();
            event->accept();
        } else if (m_view->isFindPanelVisible()) {
            m_view->hideFindPanel(true);
            event->accept();
        }
        // Cancel does not reach typedKey(), even when there was nothing to close.
        return;
    }
    typedKey(event);
}

namespace {
bool qualifiesAsTyped(QChar ch)
{
    const ushort u = ch.unicode();
    if (u < 128) {
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            return true;
        // Tab through carriage return count as typed text, while the other control codes do not.
        // Escape, code 27, falls through to the test below and fails it, as does Delete with code
        // 127.
        if (u >= 9 && u <= 13)
            return true;
        if (u == ' ')
            return true;
        return u > 32 && u < 127; // symbols and punctuation
    }
    if (u == 0x85 || u == 0xA0)
        return true;
    return ch.isLetterOrNumber() || ch.isSymbol() || ch.isSpace() || ch.isPunct();
}
} // namespace

void GridViewPrimitiveBase::typedKey(QKeyEvent *event)
{
    // Does nothing for an event already handled or during editing, so it can be called from any
    // branch of keyPressEvent().
    if (event->isAccepted() || !m_view || m_view->isEditing() || !m_view->checkActivationEditorPolicy(128))
        return;
    const QString text = event->text();
    if (text.isEmpty() || !qualifiesAsTyped(text.at(0)))
        return;
    bool opened = false;
    if (m_view->checkActivationEditorPolicy(1024)) {
        // 1152 is 1024 plus 128, the two policies that were just checked.
        opened = m_view->showEditor(1152);
        if (opened) {
            // The character goes on to the primitive that hosts the editor now.
            GraphicControl *c = control();
            GraphicPrimitive *host = c ? c->focusGP() : nullptr;
            // The test against this prevents endless recursion when the focus is still on the root
            // after the editor opened.
            if (host && host != this)
                host->keyPressEvent(event);
        }
    } else {
        opened = m_view->showEditor(128);
    }
    // If no editor opened, the event is left ignored and can go on to another handler.
    event->setAccepted(opened);
}

void GridViewPrimitiveBase::wheelEvent(const QPoint &pos, QWheelEvent *event)
{
    if (!event)
        return;
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    // With kinetic scrolling the event is left untouched here, zooming with Ctrl included.
    if (grid && grid->isKineticAnimationEnabled())
        return;
    if (!(event->modifiers() & Qt::ControlModifier)) {
        GridViewLayoutPrimitive::wheelEvent(pos, event);
        // Without own scroll bars the grid's bars take the wheel.
        if (grid && !isVerScrollBarVisible() && !isHorScrollBarVisible()) {
            const QPoint d = event->angleDelta();
            // The axis with the larger movement picks the bar, so a slightly slanted touchpad
            // swipe scrolls in one direction.
            QScrollBar *bar = qAbs(d.x()) > qAbs(d.y()) ? grid->horizontalScrollBar() : grid->verticalScrollBar();
            const int delta = qAbs(d.x()) > qAbs(d.y()) ? d.x() : d.y();
            if (bar && delta != 0) {
                // One notch of 120 gives -3 and moves three single steps back; 240 gives -6. A
                // small touchpad delta such as 40 divides to 0, and the next line then moves one
                // step in its direction instead of none.
                const int steps = -delta / 120 * 3;
                bar->setValue(bar->value() + (steps == 0 ? (delta > 0 ? -1 : 1) : steps) * bar->singleStep());
                event->accept();
            }
        }
        return;
    }
    const QPoint d = event->angleDelta();
    // The stronger axis decides here too, because some platforms turn the wheel sideways while a
    // modifier is held. A delta of zero changes no zoom.
    if (qAbs(d.x()) > qAbs(d.y())) {
        if (d.x() > 0)
            m_view->zoomIn();
        else if (d.x() < 0)
            m_view->zoomOut();
    } else if (d.y() > 0) {
        m_view->zoomIn();
    } else if (d.y() < 0) {
        m_view->zoomOut();
    }
    event->accept();
}

void GridViewPrimitiveBase::showContextMenuEvent(const QPoint &, QContextMenuEvent *event)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // A disabled menu leaves the event unaccepted. Otherwise it is accepted here, though this
    // class opens no menu itself.
    if (!o || o->isMainMenuDisabled())
        return;
    if (event)
        event->accept();
}

bool GridViewPrimitiveBase::autoScrollZone(
        const QRect &rect, const QPoint &point, Qt::Orientation axis, bool *backward, int *distance)
{
    if (!rect.contains(point))
        return false;
    const int zone = AutoScrollZone;
    // Distances to the near and the far edge, 0 on the edge itself. In a rectangle so narrow that
    // both zones overlap, the near edge wins and the scroll goes backward. backward and distance
    // are not written when the result is false.
    const int lo = axis == Qt::Horizontal ? point.x() - rect.left() : point.y() - rect.top();
    const int hi = axis == Qt::Horizontal ? rect.right() - point.x() : rect.bottom() - point.y();
    if (lo >= 0 && lo < zone) {
        *backward = true;
        *distance = lo;
        return true;
    }
    if (hi >= 0 && hi < zone) {
        *backward = false;
        *distance = hi;
        return true;
    }
    return false;
}

int GridViewPrimitiveBase::autoScrollStep(int distance, bool rowsAxis, bool pixelRows)
{
    // Both formulas speed up towards the edge. Rows scrolled by pixel move 51 on the edge and 41
    // at a distance of 10. Elsewhere the step grows by one for each 7 pixels and is at least 1,
    // since the distance is below the zone.
    if (rowsAxis && pixelRows)
        return 51 - distance;
    return (AutoScrollZone - distance) / 7 + 1;
}

bool GridViewPrimitiveBase::autoScrollHit(bool columnDrag, Qt::Orientation *axis, bool *backward, int *distance) const
{
    // Reads the cursor as it is now, because the timer can fire long after the last mouse move.
    const QPoint pos = QCursor::pos();
    const Qt::Orientation columnsAxis = m_orientation != 2 ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientation rowsAxis = m_orientation != 2 ? Qt::Vertical : Qt::Horizontal;
    const QRect rect = columnDrag ? headerScreenRect() : rowsScreenRect();
    // The columns axis is tried first, so in a corner the columns scroll and the rows wait. A
    // column drag tests no other axis.
    if (autoScrollZone(rect, pos, columnsAxis, backward, distance)) {
        *axis = columnsAxis;
        return true;
    }
    if (!columnDrag && autoScrollZone(rect, pos, rowsAxis, backward, distance)) {
        *axis = rowsAxis;
        return true;
    }
    return false;
}

void GridViewPrimitiveBase::checkAutoScroll(const QPoint &globalPos)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    // Once scrolling runs, the timeout handler sets the pace. Starting the timer again here would
    // replace its short pause with the long first one.
    if (m_autoScrolling || !o || (!o->columnAutoScroll() && !o->rowsAutoScroll()))
        return;
    GridViewport *viewport = m_view->grid() ? m_view->grid()->viewportControl() : nullptr;
    GridDragDropObject *object = viewport ? viewport->getDragDropObject() : nullptr;
    const bool columnDrag = isColumnDragObject(object);
    const Qt::Orientation columnsAxis = m_orientation != 2 ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientation rowsAxis = m_orientation != 2 ? Qt::Vertical : Qt::Horizontal;
    const QRect rect = columnDrag ? headerScreenRect() : rowsScreenRect();
    bool backward = false;
    int distance = 0;
    const bool hit = autoScrollZone(rect, globalPos, columnsAxis, &backward, &distance)
            || (!columnDrag && autoScrollZone(rect, globalPos, rowsAxis, &backward, &distance));
    if (hit)
        m_autoScrollTimer->start(AutoScrollDelay);
    else
        m_autoScrollTimer->stop();
}

// Resets the state whether or not a drag object is left; a null one just skips the cursors. The
// flag must go back to false, or checkAutoScroll() would refuse to start another scroll.
void GridViewPrimitiveBase::endAutoScroll(GridDragDropObject *object)
{
    m_autoScrollCursor = QCursor();
    m_autoScrolling = false;
    if (object) {
        object->setDefaultCursor();
        object->setDefaultAcceptedCursor();
    }
    m_autoScrollTimer->stop();
}

void GridViewPrimitiveBase::autoScrollToCursorTimeout()
{
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    GridViewport *viewport = grid ? grid->viewportControl() : nullptr;
    GridDragDropObject *object = viewport ? viewport->getDragDropObject() : nullptr;
    const bool columnDrag = isColumnDragObject(object);
    Qt::Orientation axis = Qt::Horizontal;
    bool backward = false;
    int distance = 0;
    // The drag can end, or the cursor leave the zone, between two shots of the timer, so both are
    // checked again before each step.
    if (!object || !autoScrollHit(columnDrag, &axis, &backward, &distance)) {
        endAutoScroll(object);
    } else {
        // Just the first step of a run sets the cursor; later ones find m_autoScrolling already
        // true. Row drags keep the cursor they have.
        if (!m_autoScrolling && columnDrag) {
            QPixmap pix(QStringLiteral(":/res/Grid/scroll_left_cursor.png"));
            if (!pix.isNull()) {
                // Pixels in pure magenta are masked out, which makes them transparent in the
                // cursor.
                pix.setMask(pix.createMaskFromColor(QColor(255, 0, 255)));
                int angle = 0;
                // One image serves four directions. Unrotated it is used for scrolling left; 180
                // degrees gives right, 90 up and -90 down, as Qt rotates clockwise on screen.
                if (m_orientation != 2)
                    angle = backward ? 0 : 180;
                else
                    angle = backward ? 90 : -90;
                pix = pix.transformed(QTransform().rotate(angle));
            }
            m_autoScrollCursor = QCursor(pix, pix.width() / 2, pix.height() / 2);
            object->setCursor(m_autoScrollCursor);
            object->setAcceptedCursor(m_autoScrollCursor);
        }
        m_autoScrolling = true;
        const Qt::Orientation columnsAxis = m_orientation != 2 ? Qt::Horizontal : Qt::Vertical;
        const bool rowsAxis = axis != columnsAxis;
        GridViewOptions *o = m_view->options();
        const int step = autoScrollStep(distance, rowsAxis, o && int(o->scrollRowStyle()) == 1);
        QScrollBar *bar = axis == Qt::Horizontal ? grid->horizontalScrollBar() : grid->verticalScrollBar();
        bool moved = false;
        if (bar) {
            const int before = bar->value();
            // At the end of the range the bar is not touched, so moved stays false and the run
            // ends.
            if (!(backward && before <= bar->minimum()) && !(!backward && before >= bar->maximum()))
                bar->setValue(before + (backward ? -step : step));
            // Asks the bar what it did, because setValue() limits the value. From 95 with a step
            // of 7 and a maximum of 100 the bar reaches 100, which still counts as a move; the
            // next shot finds no room and stops.
            moved = bar->value() != before;
        }
        if (moved)
            m_autoScrollTimer->start(AutoScrollStep);
        else
            endAutoScroll(object);
    }
    if (GridViewport *target = grid ? grid->viewportControl() : nullptr) {
        // The drag follows the scrolled content. The move goes to the viewport, which drives the
        // drag object, and carries the buttons and modifiers really held.
        const QPointF local = target->mapFromGlobal(QPointF(QCursor::pos()));
        // Qt::NoButton is what a move event carries as its own button; the buttons held down go in
        // the next argument.
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(),
                QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(target, &move);
    }
}

VORLIN_END_NAMESPACE
