// Printing a view: the rows are cut into pages along the rows axis and every page of rows into
// column strips along the other axis; the column header goes on the strips of the first page.

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMoveEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>

#include <algorithm>
#include <memory>

#include <VorlinBase/DPIHelper.h>

#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"
#include "../controller/GridModelDataBinding.h"
#include "../editors/GridEditor.h"
#include "../editors/GridCellText_p.h"
#include "../editors/GridEditorRepository.h"
#include "../filter/GridSummary.h"
#include "GridBase.h"
#include "GridCardViewPrimitive.h"
#include "GridCellPainting.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridPrinting_p.h"
#include "GridRowsLayoutEngine.h"
#include "GridRowLayoutItem.h"
#include "graphics/GraphicPrimitive.h"
#include "GridThemeManager.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "primitives/GridRowsPrimitiveAbstract.h"

VORLIN_BEGIN_NAMESPACE

QPaintDevice *vln_gridPrintCanvas = nullptr;
int vln_gridPrintCanvasPages = 0;

namespace {

// What showing a widget sends first: the move and resize it was given while hidden, to it and to
// the widgets inside it, parents first (a scroll area places its viewport in its own resize).
void sendPendingGeometry(QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
        QMoveEvent move(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &move);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
    }
    // Held weakly: a resize may delete widgets inside (an editor laid out again).
    QList<QPointer<QWidget>> children;
    for (QObject *child : widget->children()) {
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            children.append(static_cast<QWidget *>(child));
    }
    for (const QPointer<QWidget> &child : std::as_const(children)) {
        if (child)
            sendPendingGeometry(child);
    }
}

// Column strips: each begins at the first column that did not fit on the one before. A column
// wider than a whole page is printed cut on its own strip and not repeated.
QList<int> gridPrintStrips(const GridPrintInput &in)
{
    QList<int> offsets = {0};
    const int count = int(qMin(in.columnStarts.size(), in.columnExtents.size()));
    const int page = qMax(1, in.pageWidth);
    int start = 0;
    int origin = 0;
    while (start < count) {
        int next = count;
        for (int c = start; c < count; ++c) {
            const qint64 end = qint64(in.columnStarts.at(c)) + qMax(0, in.columnExtents.at(c)) - origin;
            if (end <= page)
                continue;
            next = c == start ? c + 1 : c;
            break;
        }
        if (next >= count)
            break;
        origin = in.columnStarts.at(next);
        offsets.append(origin);
        start = next;
    }
    return offsets;
}

} // namespace

GridPrintHeaderItems vln_gridPrintHeaderItems(GridColumnHeaderLayout *header)
{
    GridPrintHeaderItems out;
    if (!header)
        return out;
    for (GridColumnHeaderItem *item : header->items()) {
        if (!item || !item->isVisible())
            continue;
        if (item->isGroup()) {
            out.bands.append(item);
            continue;
        }
        auto *column = qobject_cast<GridColumn *>(item->column());
        if (!column || !column->isVisible())
            continue;
        out.leaves.append({column, item->geometry(), item->rowIndex(), qMax(1, item->rowSpan())});
        out.lines = qMax(out.lines, item->rowIndex() + qMax(1, item->rowSpan()));
    }
    std::sort(out.leaves.begin(), out.leaves.end(), [](const GridPrintLeaf &a, const GridPrintLeaf &b) {
        return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.line < b.line;
    });
    int top = INT_MAX;
    for (const GridPrintLeaf &leaf : out.leaves)
        top = qMin(top, leaf.rect.top());
    for (GridColumnHeaderItem *band : out.bands)
        top = qMin(top, band->geometry().top());
    out.top = top == INT_MAX ? 0 : top;
    return out;
}

void vln_gridPrintHeaderSection(QPainter &painter, GridBase *grid, GridColumnBase *column, const QRect &rect)
{
    if (!grid || !column)
        return;
    QStyleOptionHeader option;
    option.initFrom(grid);
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.rect = rect;
    option.text = column->caption();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::Middle;
    grid->style()->drawControl(QStyle::CE_Header, &option, &painter, grid);
}

QList<GridPrintPage> vln_planGridPrint(const GridPrintInput &in)
{
    QList<GridPrintPage> pages;
    const int rows = int(in.rowExtents.size());
    if (rows == 0)
        return pages;
    const QList<int> strips = gridPrintStrips(in);
    const int pageExtent = qMax(1, in.pageExtent);
    auto addPages = [&](int first, int count, bool header, bool footer, bool clipped) {
        for (int s = 0; s < strips.size(); ++s) {
            GridPrintPage page;
            page.firstRow = first;
            page.rowCount = count;
            page.strip = s;
            page.stripOffset = strips.at(s);
            page.header = header;
            page.footer = footer;
            page.rowsClipped = clipped;
            pages.append(page);
        }
    };
    int row = 0;
    bool first = true;
    while (row < rows) {
        // A header taller than the page leaves no room: it gets its page and the rows start on the next.
        const int extent = qMax(0, pageExtent - (first ? qMax(0, in.headerExtent) : 0));
        if (extent == 0) {
            addPages(row, 0, true, false, false);
            first = false;
            continue;
        }
        const int begin = row;
        qint64 used = 0;
        // Rows that start inside the page are laid out; the one that began the page always is.
        while (row < rows && (used < extent || row == begin)) {
            used += qMax(0, in.rowExtents.at(row));
            ++row;
        }
        const bool rowsFit = used <= extent;
        const bool lastRows = row == rows;
        const bool footerHidden = in.footerExtent < 0;
        const bool footerHere = lastRows && rowsFit && !footerHidden && used + in.footerExtent <= extent;
        addPages(begin, row - begin, first, footerHere, !rowsFit);
        if (lastRows && rowsFit && !footerHidden && !footerHere) {
            // The footer alone on one more page: the rows are all printed already.
            addPages(row, 0, false, true, false);
        }
        if (!rowsFit && row - 1 > begin)
            row = row - 1; // the cut row starts the next page
        first = false;
    }
    return pages;
}

bool GridViewPrimitiveBase::printHeader(QPainter &painter, int &remaining, int &startColumn)
{
    return printHeaderStrip(painter, remaining, startColumn, false);
}

bool GridViewPrimitiveBase::printHeaderStrip(QPainter &painter, int &remaining, int &startColumn, bool withBands)
{
    GridColumnHeaderLayout *header = columnHeaderLayout();
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    if (!header || !grid)
        return true;
    const GridPrintHeaderItems items = vln_gridPrintHeaderItems(header);
    // The columns start after the row header and the group indent, as their cells do; the sections at the
    // start reach back over the indent, as on screen.
    const int rowHeader = qMax(0, rowHeaderExtent());
    const int indent = qMax(0, rowIndent(GridRow()));
    const int leading = rowHeader + indent;
    const auto overIndent = [indent](const QRect &section) {
        return section.left() == 0 && indent > 0 ? section.adjusted(-indent, 0, 0, 0) : section;
    };
    const int limit = remaining;
    // The strip begins at its first column's start, or before the row header on the first strip.
    int from = 0;
    int origin = 0;
    if (startColumn >= 0) {
        while (from < items.leaves.size() && items.leaves.at(from).column->index() != startColumn)
            ++from;
        if (from == items.leaves.size())
            return true;
        origin = leading + items.leaves.at(from).rect.left();
    }
    painter.save();
    painter.translate(-origin, 0);
    // A section is drawn only as far as it lies on this strip, as the cells under it are: sections of other
    // strips would land in the paper's margins, and the style may clip a section to itself alone.
    const auto drawOnStrip = [&](GridColumnBase *column, const QRect &section) {
        const qint64 left = qMax<qint64>(section.left(), origin);
        const qint64 right = qMin<qint64>(qint64(section.left()) + section.width(), qint64(origin) + limit);
        if (right > left)
            vln_gridPrintHeaderSection(
                    painter, grid, column, QRect(int(left), section.top(), int(right - left), section.height()));
    };
    if (withBands) {
        for (GridColumnHeaderItem *band : items.bands)
            drawOnStrip(band->column(), overIndent(band->geometry()).translated(leading, -items.top));
    }
    bool done = true;
    int used = startColumn < 0 ? leading : 0;
    int lastStart = -1;
    for (int i = from; i < items.leaves.size(); ++i) {
        const GridPrintLeaf &leaf = items.leaves.at(i);
        drawOnStrip(leaf.column, overIndent(leaf.rect).translated(leading, -items.top));
        // Columns of lower lines share their band's starts; the strip is cut only at a new start.
        const int start = leading + leaf.rect.left();
        if (!done || start <= lastStart)
            continue;
        lastStart = start;
        const qint64 end = qint64(start) + qMax(0, leaf.rect.width()) - origin;
        if (end <= limit) {
            used = int(end);
            continue;
        }
        // A column wider than a whole strip is printed cut on its own and not repeated.
        int next = i;
        if (i == from) {
            next = i + 1;
            while (next < items.leaves.size() && leading + items.leaves.at(next).rect.left() <= start)
                ++next;
            used = limit;
        }
        done = next >= items.leaves.size();
        if (!done)
            startColumn = items.leaves.at(next).column->index();
    }
    painter.restore();
    remaining = limit - qMin(limit, used);
    painter.translate(0, qMax(0, header->totalSize().height()));
    return done;
}

bool GridViewPrimitiveBase::printArea(QPrinter *printer)
{
    GridViewBase *view = m_view;
    GridModelController *controller = view ? view->modelController() : nullptr;
    GridColumnHeaderLayout *header = columnHeaderLayout();
    GridBase *grid = view ? view->grid() : nullptr;
    if (!printer || !controller || !header || !grid)
        return false;

    // A grid resized while hidden still lays out at its old size (a card line holds the cards of
    // that size), until it is shown or Qt renders an editor inside it in the middle of a print:
    // its size is brought in first, so that the first print lays out as every later one.
    QWidget *hidden = grid;
    while (!hidden->isWindow() && hidden->parentWidget() && !hidden->parentWidget()->isVisible())
        hidden = hidden->parentWidget();
    if (!hidden->isVisible())
        sendPendingGeometry(hidden);

    printer->setResolution(96);
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    if (page.width() <= 0 || page.height() <= 0)
        return false;
    // Cards flow along lines: their own pass cuts card lines into pages and strips.
    if (auto *cards = qobject_cast<GridCardViewPrimitive *>(this)) {
        grid->setAttribute(Qt::WA_WState_InPaintEvent, true);
        const bool printed = cards->printCards(printer, page);
        grid->setAttribute(Qt::WA_WState_InPaintEvent, false);
        view->requestUpdateLayout(false);
        return printed;
    }

    // The leaf columns in printing order, from the header layout laid out at its natural width.
    header->layoutItems(QSize(qMax(1, header->totalSize().width()), qMax(1, header->totalSize().height())));
    const GridPrintHeaderItems headerItems = vln_gridPrintHeaderItems(header);
    const QList<GridPrintLeaf> &leaves = headerItems.leaves;
    // The rows put the group indent before the first column: the columns start after both.
    const int rowHeader = qMax(0, rowHeaderExtent());
    const int leading = rowHeader + qMax(0, rowIndent(GridRow()));

    GridPrintInput in;
    in.leadingExtent = leading;
    for (const GridPrintLeaf &leaf : leaves) {
        // One strip boundary per column start; columns of lower lines share their band's starts.
        if (!in.columnStarts.isEmpty() && in.columnStarts.last() >= leaf.rect.left() + leading)
            continue;
        in.columnStarts.append(leaf.rect.left() + leading);
        in.columnExtents.append(leaf.rect.width());
    }
    in.headerExtent = qMax(0, header->totalSize().height());
    GridViewOptions *options = view->options();
    const int footer
            = options && options->isFooterSummaryVisible() ? vln_defaultRowHeight(grid, options, false) + 4 : -1;
    in.footerExtent = footer;
    in.pageExtent = page.height();
    in.pageWidth = page.width();
    const int rowCount = controller->getGridRowCount();
    in.rowExtents.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r)
        in.rowExtents.append(qMax(1, rowExtent(controller->getGridRow(r), false)));
    const QList<GridPrintPage> pages = vln_planGridPrint(in);
    if (pages.isEmpty())
        return true;

    QPainter painter;
    grid->setAttribute(Qt::WA_WState_InPaintEvent, true);
    if (!painter.begin(vln_gridPrintCanvas ? vln_gridPrintCanvas : static_cast<QPaintDevice *>(printer))) {
        grid->setAttribute(Qt::WA_WState_InPaintEvent, false);
        return false;
    }
    const VlnPaperPainterScope paper(&painter);
    const QFont cellFont = options ? options->cellFont() : grid->font();
    int totalWidth = leading;
    for (const GridPrintLeaf &leaf : leaves)
        totalWidth = qMax(totalWidth, leading + leaf.rect.right() + 1);
    // The rows are laid out again by a print engine of the rows area and drawn by the primitives
    // the screen draws them with: indents, expand marks, group captions and card bodies alike.
    auto *rowsArea = GridRowsPrimitiveAbstract::of(view);
    std::unique_ptr<GridRowsLayoutEngine> engine(rowsArea ? rowsArea->createLayoutEngine() : nullptr);
    bool ok = true;
    // The header strips follow one another on the first page of rows, as the root cuts them.
    int headerStart = -1;
    int laidFirst = -1;
    int laidCount = -1;
    // Group rows span the page at least, as they span the view on screen.
    const int cross = qMax(totalWidth, page.width());
    // The cells' texts of the next sheet are elided by workers while this one is painted. Only
    // texts and fonts are handed over: the model is read here, and nothing of it reaches them.
    GridElideAhead ahead;
    QFont aheadFont;
    const int aheadDpi = vln_deviceMetrics(painter.device()).dpiY;
    // The text's room against its column: the editor's margins, until the cells tell.
    int aheadRoom = -2 * vln_DPIScaled(4, grid) - 1;
    int gathered = 0;
    const auto gather = [&](int s) {
        const GridPrintPage &sheet = pages.at(s);
        const qint64 stripEnd = qint64(sheet.stripOffset) + page.width();
        ahead.beginSheet(aheadFont, aheadDpi, Qt::ElideRight);
        QVariant value;
        for (int r = sheet.firstRow; r < sheet.firstRow + sheet.rowCount; ++r) {
            const GridRow row = controller->getGridRow(r);
            for (const GridPrintLeaf &leaf : leaves) {
                const qint64 left = qint64(leading) + leaf.rect.left();
                GridModelDataBinding *binding = leaf.column ? leaf.column->dataBinding() : nullptr;
                if (left >= stripEnd || left + leaf.rect.width() <= sheet.stripOffset || !binding)
                    continue;
                value.clear();
                if (!binding->getValue(row, binding->displayRole(), value))
                    continue;
                QString text = value.toString();
                const qsizetype nl = text.indexOf(QLatin1Char('\n'));
                if (nl >= 0)
                    text.truncate(nl);
                ahead.add(text, leaf.rect.width() + aheadRoom);
            }
        }
        ahead.endSheet();
    };
    for (int p = 0; p < pages.size() && ok; ++p) {
        const GridPrintPage &sheet = pages.at(p);
        // The style's answers hold for the page: asked once, not again for every cell.
        const GraphicPaintPass pass;
        if (vln_gridPrintCanvas)
            ++vln_gridPrintCanvasPages;
        else if (p > 0)
            ok = printer->newPage();
        // The page clip is set only where we draw directly: the rows clip themselves, and a clip
        // held under them makes every restore of theirs replay it.
        painter.save();
        int y = 0;
        if (sheet.header) {
            if (sheet.strip == 0)
                headerStart = -1;
            int remaining = page.width();
            painter.save();
            painter.setClipRect(QRect(0, 0, page.width(), page.height()));
            printHeader(painter, remaining, headerStart);
            painter.restore();
            y = in.headerExtent;
        }
        int rowsExtent = 0;
        for (int r = sheet.firstRow; r < sheet.firstRow + sheet.rowCount; ++r)
            rowsExtent = int(qMin<qint64>(qint64(rowsExtent) + in.rowExtents.at(r), 1 << 29));
        painter.translate(-sheet.stripOffset, 0);
        painter.setFont(cellFont);
        if (ahead.active()) {
            // The cells draw in the painter's font as it stands here, built for the device.
            if (p == 0)
                aheadFont = painter.font();
            while (gathered < pages.size() && gathered <= p + 1)
                gather(gathered++);
            if (vln_gridElideAheadWait)
                ahead.waitReady();
        }
        // Only the cells that reach into this strip: the others fall outside its clip.
        const qint64 stripEnd = qint64(sheet.stripOffset) + page.width();
        const auto onStrip = [&](const GridPrintLeaf &leaf) {
            const qint64 left = qint64(leading) + leaf.rect.left();
            return left < stripEnd && left + leaf.rect.width() > sheet.stripOffset;
        };
        // The page's rows are laid out in as few passes as the engine's pool allows (one, unless
        // the page holds hundreds of rows); the strips of a page of rows share a single pass.
        int chunkStart = sheet.firstRow;
        int chunkY = y;
        const int end = sheet.firstRow + sheet.rowCount;
        while (engine && chunkStart < end) {
            int chunkEnd = end;
            if (laidFirst != chunkStart || laidCount != end - chunkStart) {
                // Room for the whole page of rows (and a few group summaries) in one pass: a page
                // laid out in two would be laid out again for every column strip.
                engine->reserveEntries(end - chunkStart + 8);
                engine->setViewRect(QRect(0, 0, cross, rowsExtent));
                engine->beginLayout(cross, rowsExtent, 0, true);
                engine->setSize(cross, rowsExtent);
                // The rows are masked to the rows area, which on paper is the whole host.
                engine->rowsPrimitive()->mask().setRect(QRect(0, 0, cross, rowsExtent));
                chunkEnd = chunkStart;
                while (chunkEnd < end && engine->addRow(controller->getGridRow(chunkEnd)))
                    ++chunkEnd;
                engine->endLayout();
                if (chunkEnd == chunkStart)
                    break; // the engine takes no row at all: nothing more can be printed here
                laidFirst = chunkStart;
                laidCount = chunkEnd - chunkStart;
            } else {
                chunkEnd = chunkStart + laidCount;
            }
            int chunkExtent = 0;
            for (int r = chunkStart; r < chunkEnd; ++r)
                chunkExtent = int(qMin<qint64>(qint64(chunkExtent) + in.rowExtents.at(r), 1 << 29));
            painter.save();
            painter.translate(0, chunkY);
            GraphicPrimitive *host = engine->rowsPrimitive();
            host->setVisibility(true);
            // The primitives clip themselves to what they are given: the strip's part of the page.
            // Cells of other strips are not drawn at all.
            const QRect shown(sheet.stripOffset, 0, page.width(), qMax(0, page.height() - chunkY));
            {
                const VlnPaperLinesScope lines(&painter);
                host->paint(&painter, 0, 0, 0, 0, 1.0, QRegion(shown & QRect(QPoint(0, 0), host->rect().size())));
            }
            painter.restore();
            chunkY = int(qMin<qint64>(qint64(chunkY) + chunkExtent, 1 << 29));
            chunkStart = chunkEnd;
            if (chunkStart < end)
                laidFirst = -1; // the next pass replaces this one: a later strip lays it out again
        }
        y += rowsExtent;
        if (sheet.footer && footer > 0) {
            painter.setClipRect(QRect(sheet.stripOffset, 0, page.width(), page.height()));
            const QRect band(rowHeader, y, totalWidth - rowHeader, footer);
            painter.fillRect(band, grid->palette().brush(QPalette::Window));
            GridSummary *summary = controller->summary();
            for (const GridPrintLeaf &leaf : leaves) {
                GridModelDataBinding *binding = leaf.column->dataBinding();
                if (!onStrip(leaf) || !summary || !binding || !summary->footerSettingsExists(binding))
                    continue;
                const QString text = summary->getFooterSummaryValue(binding).value.toString();
                painter.setPen(grid->palette().color(QPalette::WindowText));
                painter.drawText(QRect(leading + leaf.rect.left() + 2, y, leaf.rect.width() - 4, footer),
                        Qt::AlignRight | Qt::AlignVCenter, text);
            }
        }
        painter.restore();
        if (ahead.active()) {
            ahead.dropOldest();
            // The room the cells measured most against the commonest column width of the strip.
            const int common = ahead.takeCommonWidth();
            if (common > 0) {
                QHash<int, int> widths;
                int best = 0;
                int bestCount = 0;
                for (const GridPrintLeaf &leaf : leaves) {
                    if (!onStrip(leaf))
                        continue;
                    const int count = ++widths[leaf.rect.width()];
                    if (count > bestCount) {
                        best = leaf.rect.width();
                        bestCount = count;
                    }
                }
                if (bestCount > 0)
                    aheadRoom = common - best;
            }
        }
    }
    painter.end();
    grid->setAttribute(Qt::WA_WState_InPaintEvent, false);
    // The screen's own layout pass puts the header back as it was.
    view->requestUpdateLayout(false);
    return ok;
}

VORLIN_END_NAMESPACE
