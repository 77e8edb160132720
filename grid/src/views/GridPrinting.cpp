// Printing a view: the rows are cut into pages along the rows axis and every page of rows into
// column strips along the other axis; the column header goes on the strips of the first page.

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyleOptionViewItem>

#include <algorithm>

#include "../controller/GridModelDataBinding.h"
#include "../filter/GridSummary.h"
#include "GridBase.h"
#include "GridCellPainting.h"
#include "GridColumn.h"
#include "GridColumnHeaderLayout.h"
#include "GridPrinting_p.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {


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

bool GridViewPrimitiveBase::printArea(QPrinter *printer)
{
    GridViewBase *view = m_view;
    GridModelController *controller = view ? view->modelController() : nullptr;
    GridColumnHeaderLayout *header = columnHeaderLayout();
    GridBase *grid = view ? view->grid() : nullptr;
    if (!printer || !controller || !header || !grid)
        return false;

    printer->setResolution(96);
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    if (page.width() <= 0 || page.height() <= 0)
        return false;

    // The leaf columns in printing order, from the header layout laid out at its natural width.
    header->layoutItems(QSize(qMax(1, header->totalSize().width()), qMax(1, header->totalSize().height())));
    struct Leaf
    {
        GridColumn *column;
        QRect rect;
        int line;
        int span;
    };
    QList<Leaf> leaves;
    QList<GridColumnHeaderItem *> bands;
    int lines = 1;
    for (GridColumnHeaderItem *item : header->items()) {
        if (!item || !item->isVisible())
            continue;
        if (item->isGroup()) {
            bands.append(item);
            continue;
        }
        auto *column = qobject_cast<GridColumn *>(item->column());
        if (!column || !column->isVisible())
            continue;
        leaves.append({column, item->geometry(), item->rowIndex(), qMax(1, item->rowSpan())});
        lines = qMax(lines, item->rowIndex() + qMax(1, item->rowSpan()));
    }
    std::sort(leaves.begin(), leaves.end(), [](const Leaf &a, const Leaf &b) {
        return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.line < b.line;
    });
    const int leading = qMax(0, rowHeaderExtent());
    int headerTop = INT_MAX;
    for (const Leaf &leaf : leaves)
        headerTop = qMin(headerTop, leaf.rect.top());
    for (GridColumnHeaderItem *band : bands)
        headerTop = qMin(headerTop, band->geometry().top());
    if (headerTop == INT_MAX)
        headerTop = 0;

    GridPrintInput in;
    in.leadingExtent = leading;
    for (const Leaf &leaf : leaves) {
        // One strip boundary per column start; columns of lower lines share their band's starts.
        if (!in.columnStarts.isEmpty() && in.columnStarts.last() >= leaf.rect.left() + leading)
            continue;
        in.columnStarts.append(leaf.rect.left() + leading);
        in.columnExtents.append(leaf.rect.width());
    }
    in.headerExtent = qMax(0, header->totalSize().height());
    GridViewOptions *options = view->options();
    const int footer = options && options->isFooterSummaryVisible()
                               ? vln_defaultRowHeight(grid, options, false) + 4
                               : -1;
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
    if (!painter.begin(printer)) {
        grid->setAttribute(Qt::WA_WState_InPaintEvent, false);
        return false;
    }
    QStyle *style = grid->style();
    const QFont cellFont = options ? options->cellFont() : grid->font();
    int totalWidth = leading;
    for (const Leaf &leaf : leaves)
        totalWidth = qMax(totalWidth, leading + leaf.rect.right() + 1);
    bool ok = true;
    for (int p = 0; p < pages.size() && ok; ++p) {
        const GridPrintPage &sheet = pages.at(p);
        if (p > 0)
            ok = printer->newPage();
        painter.save();
        painter.setClipRect(QRect(0, 0, page.width(), page.height()));
        painter.translate(-sheet.stripOffset, 0);
        int y = 0;
        if (sheet.header) {
            auto drawHeader = [&](GridColumnBase *column, const QRect &rect) {
                QStyleOptionHeader option;
                option.initFrom(grid);
                option.state |= QStyle::State_Enabled | QStyle::State_Raised;
                option.rect = rect.translated(leading, -headerTop);
                option.text = column->caption();
                option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.position = QStyleOptionHeader::Middle;
                style->drawControl(QStyle::CE_Header, &option, &painter, grid);
            };
            for (GridColumnHeaderItem *band : bands)
                drawHeader(band->column(), band->geometry());
            for (const Leaf &leaf : leaves)
                drawHeader(leaf.column, leaf.rect);
            y = in.headerExtent;
        }
        painter.setFont(cellFont);
        for (int r = sheet.firstRow; r < sheet.firstRow + sheet.rowCount; ++r) {
            const GridRow row = controller->getGridRow(r);
            const int extent = in.rowExtents.at(r);
            if (row.type() == GridRow::DataRow) {
                const int lineHeight = qMax(1, extent / lines);
                for (const Leaf &leaf : leaves) {
                    const QRect rect(leading + leaf.rect.left(), y + leaf.line * lineHeight, leaf.rect.width(),
                                     leaf.line + leaf.span >= lines ? extent - leaf.line * lineHeight
                                                                    : leaf.span * lineHeight);
                    QStyleOptionViewItem option;
                    option.initFrom(grid);
                    view->initCellStyleOption(option, leaf.column->dataBinding(), row, leaf.column->index(), false,
                                              false, true, false, rect, leaf.column->textAlignment());
                    option.rect = rect;
                    style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, grid);
                }
            } else {
                // Group rows span the whole width, as on screen.
                QStyleOptionViewItem option;
                option.initFrom(grid);
                option.rect = QRect(leading, y, totalWidth - leading, extent);
                option.features |= QStyleOptionViewItem::HasDisplay;
                const QModelIndex index = row.modelIndex(0);
                option.text = index.isValid() ? index.data().toString() : QString();
                style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, grid);
            }
            y += extent;
        }
        if (sheet.footer && footer > 0) {
            const QRect band(leading, y, totalWidth - leading, footer);
            painter.fillRect(band, grid->palette().brush(QPalette::Window));
            GridSummary *summary = controller->summary();
            for (const Leaf &leaf : leaves) {
                GridModelDataBinding *binding = leaf.column->dataBinding();
                if (!summary || !binding || !summary->footerSettingsExists(binding))
                    continue;
                const QString text = summary->getFooterSummaryValue(binding).value.toString();
                painter.setPen(grid->palette().color(QPalette::WindowText));
                painter.drawText(QRect(leading + leaf.rect.left() + 2, y, leaf.rect.width() - 4, footer),
                                 Qt::AlignRight | Qt::AlignVCenter, text);
            }
        }
        painter.restore();
    }
    painter.end();
    grid->setAttribute(Qt::WA_WState_InPaintEvent, false);
    // The screen's own layout pass puts the header back as it was.
    view->requestUpdateLayout(false);
    return ok;
}

VORLIN_END_NAMESPACE
