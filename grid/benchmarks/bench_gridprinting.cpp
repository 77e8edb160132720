// Printing 10,000 rows to PDF: the grid's page pass against a QTextDocument table of the same
// cells printed to PDF, on the same model; then every view kind and shape against the table view
// printing the same data in the same run. Best of several rounds after a warm-up round, all sides
// alike. Run pinned: taskset -c N bench_gridprinting [shape 0-2 | views [name part]]
// BENCH_ROWS sets the record count (10,000 by default) and BENCH_KEEP a folder that keeps the
// printed files, so that the pages of two builds can be rendered and compared.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridCardView.h>
#include <VorlinGrid/GridCardViewPrimitive.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridTreeView.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/TreeGrid.h>

#include <cstdio>
#include <functional>
#include <memory>

// Times printing to PDF and prints one line of figures per case. Without "views", main fills a
// model for each shape and compares the grid with a QTextDocument table. With "views", runViewCase
// builds a model, a view of the wanted kind and a plain table view, then sets their times against
// peers that draw the same cells with QPainter or QTextDocument directly. All timing goes through
// bestMs, which runs a closure once cold and then several times. Rows is shared by the model
// builders, so main sets it before any of them runs.
VORLIN_USE_NAMESPACE

namespace {

// Not const because main may replace it from BENCH_ROWS. The fill functions and the text document
// table read it, so it must not change once a model has been filled.
int Rows = 10000;
const int Columns = 6;

struct Shape
{
    const char *name;
    bool longTexts;
    bool repeating;
};

void fill(QStandardItemModel &model, const Shape &shape)
{
    model.clear();
    model.setRowCount(Rows);
    model.setColumnCount(Columns);
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            // Repeating keys come from seven row patterns of six columns, 42 texts in all: row 8,
            // column 3 gives 1 * 10 + 3 = 13. The factor 10 keeps the patterns apart as long as
            // there are at most ten columns. Distinct keys count through the cells: the same cell
            // gives 8 * 6 + 3 = 51.
            const int key = shape.repeating ? (r % 7) * 10 + c : r * Columns + c;
            model.setData(model.index(r, c),
                    shape.longTexts ? QStringLiteral("Customer account %1 in the north region").arg(key)
                                    : QString::number(key));
        }
    }
}

void setUp(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

// Times one cold run, stored through cold, and then the given number of warm runs, of which it
// returns the fastest. rounds has to be at least 1, or the start value of 1e300 comes back.
// Everything inside run counts, including setting up the printer and closing the file.
double bestMs(int rounds, const std::function<void()> &run, double *cold)
{
    QElapsedTimer timer;
    timer.start();
    run();
    *cold = timer.nsecsElapsed() / 1e6;
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// The other view kinds and shapes. Values come from the position; a tree has parents of 99 children.
enum class Text { Short, Memo, Pictures };

struct ViewCase
{
    const char *name;
    // Compared as text: makeCaseGrid gives a table view for any name other than cards, tree and
    // banded, and runViewCase tests for tree, table and cards.
    const char *kind; // table, banded, tree, cards
    int columns;
    Text text;
    bool groups;
};

// Gives the value of one cell from its record and column alone, so that the tree model and its
// flat counterpart hold equal texts for equal record numbers.
QVariant caseValue(Text text, int record, int column)
{
    switch (text) {
    case Text::Short:
        return QStringLiteral("%1-%2").arg(record).arg(column);
    case Text::Memo: {
        QString t = QStringLiteral("Memo %1.%2").arg(record).arg(column);
        // Adds zero to four further lines, so that heights differ between the cells of one row.
        // Record 1, column 0 gets 3 % 5 = 3 of them, numbered 2 to 4; record 1, column 2 gets 5 %
        // 5 = 0 and stays a single line.
        for (int i = 0; i < (record * 3 + column) % 5; ++i)
            t += QStringLiteral("\nfurther line %1 of record %2 with words").arg(i + 2).arg(record);
        return t;
    }
    case Text::Pictures:
        // Columns repeat in threes: text, picture, check mark. shapeCase chooses the editors by
        // the same remainders, so the two have to change together.
        if (column % 3 == 1) {
            static QImage pictures[4];
            // The four pictures are made on the first call and then shared. QImage copies share
            // their pixels, so thousands of cells do not hold thousands of bitmaps.
            if (pictures[0].isNull()) {
                for (int i = 0; i < 4; ++i) {
                    pictures[i] = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
                    pictures[i].fill(QColor::fromHsv(i * 90, 200, 200));
                }
            }
            return pictures[(record + column) % 4];
        }
        if (column % 3 == 2)
            return (record + column) % 2 == 0;
        return QStringLiteral("Pic %1-%2").arg(record).arg(column);
    }
    return QVariant();
}

// Flat records, or two levels when tree is set.
void fillCase(QStandardItemModel &model, const ViewCase &c, bool tree)
{
    model.clear();
    model.setColumnCount(c.columns);
    if (!tree) {
        model.setRowCount(Rows);
        for (int r = 0; r < Rows; ++r) {
            for (int col = 0; col < c.columns; ++col)
                model.setData(model.index(r, col), caseValue(c.text, r, col));
        }
        return;
    }
    const int kids = 99;
    // Each parent and its 99 children take 100 consecutive record numbers: parent p is record p *
    // 100 and its children are the 99 after it. With 10,000 rows this gives 100 parents and 9,900
    // children, the same 10,000 records that the flat form lays out one under another.
    for (int p = 0; p < Rows / (kids + 1); ++p) {
        QList<QStandardItem *> parent;
        for (int col = 0; col < c.columns; ++col)
            parent << new QStandardItem(caseValue(c.text, p * (kids + 1), col).toString());
        for (int k = 0; k < kids; ++k) {
            QList<QStandardItem *> child;
            for (int col = 0; col < c.columns; ++col)
                child << new QStandardItem(caseValue(c.text, p * (kids + 1) + 1 + k, col).toString());
            // Children hang under the parent's first column only, as item models expect of a tree.
            // appendRow() hands the items over to the model, so nothing here deletes them.
            parent.first()->appendRow(child);
        }
        model.appendRow(parent);
    }
}

std::unique_ptr<GridBase> makeCaseGrid(const char *kind)
{
    const QByteArray k(kind);
    if (k == "cards") {
        auto grid = std::make_unique<CardGrid>();
        grid->setViewType(CardGrid::CardView);
        return grid;
    }
    if (k == "tree") {
        auto grid = std::make_unique<TreeGrid>();
        grid->setViewType(TreeGrid::TreeView);
        return grid;
    }
    auto grid = std::make_unique<Grid>();
    // Any name that is not known ends up as a plain table view.
    grid->setViewType(k == "banded" ? Grid::BandedTableView : Grid::TableView);
    return grid;
}

// Applies a case's editors, row heights, groups and footer to a view. It walks the view's columns
// and asks for the data bindings of columns 0 and 1, so the model has to be set before it is
// called.
void shapeCase(GridBase &grid, const ViewCase &c)
{
    GridViewBase *view = grid.rootView();
    GridModelController *controller = view->modelController();
    // Gathers the changes into one update, which is closed before the rows are expanded below.
    view->beginUpdate();
    for (int i = 0; i < view->columnCount(); ++i) {
        auto *column = qobject_cast<GridColumn *>(view->column(i));
        if (!column)
            continue;
        if (c.text == Text::Memo)
            column->setEditorType(GridEditor::Memo);
        if (c.text == Text::Pictures && i % 3 == 1)
            column->setEditorType(GridEditor::Picture);
        if (c.text == Text::Pictures && i % 3 == 2)
            column->setEditorType(GridEditor::CheckBox);
    }
    if (c.text == Text::Memo)
        view->options()->setRowAutoHeight(true);
    // The grouped column is column 0, which runViewCase has filled with ten values beforehand. The
    // count is taken on column 1, so a grouped case needs at least two columns.
    if (c.groups) {
        // Ten groups of a thousand records, a footer count under them.
        controller->setGroupOrder(controller->getDataBinding(0), 0, SortAscending);
        controller->summary()->setFooterSetting(controller->getDataBinding(1), Qt::DisplayRole, GridSummary::Count);
        view->options()->setFooterSummaryVisible(true);
    }
    view->endUpdate();
    if (c.groups)
        view->expandAll();
    // The cast succeeds only for a tree view; other kinds skip this. The tree model has two
    // levels, so level 2 brings in the children as well.
    if (auto *tree = qobject_cast<GridTreeView *>(view))
        tree->expandToLevel(2);
}

// What Qt's painter alone costs for the same cells on as many pages: each value elided into its
// column and drawn with QPainter::drawText, the grid's two lines of each cell filled, the columns cut
// into strips that fit the page's width and a header of captions on the first page of rows.
double painterPeerMs(
        const QAbstractItemModel &model, GridViewBase *view, const QString &path, int rounds, int *pages, double *cold)
{
    QList<int> widths;
    for (int i = 0; i < view->columnCount(); ++i) {
        GridColumnBase *column = view->column(i);
        // The widths are the view's own in pixels, at least 1 each, with 80 where there is no
        // column object. They are collected outside the timed run.
        widths << (column ? qMax(1, column->width()) : 80);
    }
    const QFont font = view->options() ? view->options()->cellFont() : QFont();
    const int rowHeight = QFontMetrics(font).height() + 3; // about the grid's own
    const QColor line(199, 199, 199);
    return bestMs(
            rounds,
            [&] {
                QPrinter printer(QPrinter::HighResolution);
                setUp(printer, path);
                // Set before the page is measured and the painter opened, since both depend on it.
                // At 96 dots per inch the view's pixel widths can be used as they are.
                printer.setResolution(96);
                const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
                QList<QPair<int, int>> strips; // first column, end
                for (int c = 0; c < widths.size();) {
                    int used = 0;
                    int end = c;
                    // Takes columns while they fit the page. With a page 250 wide and five columns
                    // of 100, the strips are 0-2, 2-4 and 4-5, the end not included. The test end
                    // == c lets a column wider than the page have a strip of its own; without it
                    // the strip would be empty and the outer loop would never move on.
                    while (end < widths.size() && (end == c || used + widths.at(end) <= page.width()))
                        used += widths.at(end++);
                    strips << qMakePair(c, end);
                    c = end;
                }
                // Declared after the printer, so it is destroyed first and ends the painting while
                // the printer still exists. That happens inside the timed run.
                QPainter painter(&printer);
                painter.setFont(font);
                const QFontMetrics fm(font);
                int count = 1;
                const int rows = model.rowCount();
                for (int first = 0; first < rows;) {
                    // Only the first page of rows gives up a line to the header. With a page 1000
                    // high and rows of 20, it holds 49 rows and the following ones 50. The lower
                    // limit of 1 makes sure that every pass moves forward.
                    const int top = first == 0 ? rowHeight : 0;
                    const int perPage = qMax(1, (page.height() - top) / rowHeight);
                    const int last = qMin(rows, first + perPage);
                    for (const auto &strip : strips) {
                        // The printer opens with a page ready, so each strip asks for a new one
                        // except the very first. This is also why count starts at 1.
                        if (first > 0 || strip.first > 0) {
                            printer.newPage();
                            ++count;
                        }
                        // Row -1 stands for the header. It is drawn at the top of every strip of
                        // the first page of rows, so each column gets its caption once.
                        for (int r = first == 0 ? -1 : first; r < last; ++r) {
                            const int y = r < 0 ? 0 : top + (r - first) * rowHeight;
                            int x = 0;
                            for (int c = strip.first; c < strip.second; ++c) {
                                const int w = widths.at(c);
                                // Of a memo text only the first line is drawn, so that every row
                                // keeps the same height.
                                const QString text = r < 0
                                        ? model.headerData(c, Qt::Horizontal).toString()
                                        : model.index(r, c).data().toString().section(QLatin1Char('\n'), 0, 0);
                                painter.setPen(Qt::black);
                                painter.drawText(QRect(x + 4, y, w - 8, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                        fm.elidedText(text, Qt::ElideRight, w - 8));
                                painter.fillRect(QRect(x, y + rowHeight - 1, w, 1), line);
                                painter.fillRect(QRect(x + w - 1, y, 1, rowHeight), line);
                                x += w;
                            }
                        }
                    }
                    first = last;
                }
                *pages = count;
            },
            cold);
}

// What Qt's painter alone costs for card pages: as many pages as the card view printed, each with
// its share of the records, every card a framed box with a filled title and, for each field, a
// filled caption with its text, the value elided into its room and the line under it.
double cardPainterPeerMs(const QAbstractItemModel &model, GridViewBase *view, const QString &path, int rounds,
        int gridPages, double *cold)
{
    const QFont font = view->options() ? view->options()->cellFont() : QFont();
    const QFont captionFont = view->options() ? view->options()->columnFont() : QFont();
    const int records = model.rowCount();
    const int fields = model.columnCount();
    // Rounds up, so that no record is left over: 10,000 records on 300 pages give (10,000 + 299) /
    // 300 = 34 for each page. A page count of zero or below is treated as 1, which puts all
    // records on one page.
    const int perPage = qMax(1, (records + qMax(1, gridPages) - 1) / qMax(1, gridPages));
    const QColor line(199, 199, 199);
    const QColor frame(160, 160, 160);
    const QColor captionFill(240, 240, 240);
    const QColor titleFill(220, 228, 240);
    QStringList captions;
    for (int c = 0; c < fields; ++c)
        captions << model.headerData(c, Qt::Horizontal).toString();
    return bestMs(
            rounds,
            [&] {
                QPrinter printer(QPrinter::HighResolution);
                setUp(printer, path);
                printer.setResolution(96);
                const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
                QPainter painter(&printer);
                const QFontMetrics fm(font);
                const QFontMetrics cfm(captionFont);
                const int lineHeight = qMax(fm.height(), cfm.height()) + 3;
                const int captionWidth = 100;
                const int valueWidth = 120;
                const int cardWidth = captionWidth + valueWidth + 10;
                // Room for the title of 30, one line per field and 10 at the bottom.
                const int cardHeight = 30 + fields * lineHeight + 10;
                const int across = qMax(1, page.width() / (cardWidth + 10));
                for (int first = 0; first < records; first += perPage) {
                    if (first > 0)
                        printer.newPage();
                    for (int r = first; r < qMin(records, first + perPage); ++r) {
                        const int k = r - first;
                        const int x0 = (k % across) * (cardWidth + 10);
                        const int y0 = (k / across) * (cardHeight + 10);
                        painter.setPen(frame);
                        painter.setBrush(Qt::NoBrush);
                        painter.drawRect(QRect(x0, y0, cardWidth, cardHeight));
                        painter.fillRect(QRect(x0 + 1, y0 + 1, cardWidth - 1, 29), titleFill);
                        painter.setPen(Qt::black);
                        painter.setFont(captionFont);
                        painter.drawText(QRect(x0 + 5, y0, cardWidth - 10, 30), Qt::AlignLeft | Qt::AlignVCenter,
                                cfm.elidedText(QStringLiteral("Record %1").arg(r + 1), Qt::ElideRight, cardWidth - 10));
                        for (int c = 0; c < fields; ++c) {
                            const int y = y0 + 30 + c * lineHeight;
                            const QRect caption(x0 + 5, y, captionWidth, lineHeight);
                            painter.fillRect(caption, captionFill);
                            painter.setFont(captionFont);
                            painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                    cfm.elidedText(captions.at(c), Qt::ElideRight, captionWidth - 8));
                            painter.setFont(font);
                            const QString text = model.index(r, c).data().toString().section(QLatin1Char('\n'), 0, 0);
                            painter.drawText(QRect(x0 + 5 + captionWidth + 4, y, valueWidth - 8, lineHeight),
                                    Qt::AlignLeft | Qt::AlignVCenter,
                                    fm.elidedText(text, Qt::ElideRight, valueWidth - 8));
                            painter.fillRect(QRect(x0 + 5 + captionWidth, y + lineHeight - 1, valueWidth, 1), line);
                        }
                    }
                }
            },
            cold);
}

// What Qt's painter alone costs for the cards where the card view prints them: lines of as many
// cards as a line on screen holds, cut into strips of the page's width, the card at a strip's edge
// drawn cut there and whole on the next strip, a line cut at the page's foot drawn there and again
// whole on the next page; a card's or a field's part wholly off the page is not drawn. Each card as
// the peer above draws it, at the view's card width, height and line height. Answers the pages.
double laidCardPainterPeerMs(const QAbstractItemModel &model, GridViewBase *view, const QString &path, int rounds,
        int *pagesOut, double *cold)
{
    auto *cards = qobject_cast<GridCardView *>(view);
    GridCardViewPrimitive *root = cards ? cards->cardLayout() : nullptr;
    // Without a card layout, or without a first row to measure, it returns 0 and leaves pagesOut
    // and cold untouched. The caller starts both at zero and checks the time before dividing by
    // it.
    if (!root || model.rowCount() == 0)
        return 0;
    const QFont font = view->options() ? view->options()->cellFont() : QFont();
    const QFont captionFont = view->options() ? view->options()->columnFont() : QFont();
    const int records = model.rowCount();
    const int fields = model.columnCount();
    // These measures come from the live view before timing begins, so the view must already have
    // its model, options and size. The limits keep the divisors and the loop steps further down
    // above zero.
    const int perLine = qMax(1, root->cardsPerLine());
    const int extent = qMax(1, root->cardExtent(GridRow()));
    const int cardWidth = qMax(8, root->cardWidth());
    // A card is as high as its row's extent; printed lines lie 10 pixels further apart than that.
    const int cardHeight = qMax(1, root->rowExtent(view->modelController()->getGridRow(0), false));
    const int step = cardHeight + 10;
    const int lineHeight = qMax(1, root->lineHeight());
    const int title = qMax(1, root->titleExtent());
    const QColor line(199, 199, 199);
    const QColor frame(160, 160, 160);
    const QColor captionFill(240, 240, 240);
    const QColor titleFill(220, 228, 240);
    QStringList captions;
    for (int c = 0; c < fields; ++c)
        captions << model.headerData(c, Qt::Horizontal).toString();
    return bestMs(
            rounds,
            [&] {
                QPrinter printer(QPrinter::HighResolution);
                setUp(printer, path);
                printer.setResolution(96);
                const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
                const QRect paper(QPoint(0, 0), page.size());
                QPainter painter(&printer);
                const QFontMetrics fm(font);
                const QFontMetrics cfm(captionFont);
                // The caption takes a third of the room inside the card and the value the rest: a
                // card 220 wide gives 70 and 140.
                const int captionWidth = qMax(1, (cardWidth - 10) / 3);
                const int valueWidth = qMax(1, cardWidth - 10 - captionWidth);
                // The strips: each begins at the first card the one before had no room for.
                QList<int> strips = {0};
                for (int first = 0;;) {
                    // Counts only the cards that fit whole. With a page 700 wide, cards 300 apart
                    // and five to a line, the strips begin at cards 0, 2 and 4; card 2 starts at
                    // 600, so it is drawn cut on the first strip and whole on the second.
                    first += qMax(1, page.width() / extent);
                    if (first >= perLine)
                        break;
                    strips << first;
                }
                // Rounded up, so that a last line with fewer cards is counted too.
                const int lines = (records + perLine - 1) / perLine;
                int pages = 0;
                for (int top = 0; top < lines;) {
                    int next = top;
                    bool cut = false;
                    // Takes every line that begins on the page. With a page 1000 high, cards 290
                    // high and a step of 300, lines begin at 0, 300, 600 and 900, and the last is
                    // cut because 900 + 290 passes 1000. Only the last line taken can be cut,
                    // since the one after a cut line would begin below the page.
                    while (next < lines && (next - top) * step < page.height()) {
                        cut = (next - top) * step + cardHeight > page.height();
                        ++next;
                    }
                    for (int strip : strips) {
                        // Counts every page, but asks the printer for a new one only from the
                        // second on.
                        if (pages++ > 0)
                            printer.newPage();
                        for (int l = top; l < next; ++l) {
                            // Runs to the end of the line and not to the end of the strip, so that
                            // a card cut at the right edge is drawn there as well. The second
                            // condition stops at the last record when the last line is not full.
                            for (int k = strip; k < perLine && l * perLine + k < records; ++k) {
                                const int r = l * perLine + k;
                                const int x0 = (k - strip) * extent;
                                const int y0 = (l - top) * step;
                                // Cards entirely to the right of the page are passed over here,
                                // which makes up for the loop not ending with the strip.
                                if (!QRect(x0, y0, cardWidth, cardHeight).intersects(paper))
                                    continue;
                                painter.setPen(frame);
                                painter.setBrush(Qt::NoBrush);
                                painter.drawRect(QRect(x0, y0, cardWidth, cardHeight));
                                painter.fillRect(QRect(x0 + 1, y0 + 1, cardWidth - 1, title - 1), titleFill);
                                painter.setPen(Qt::black);
                                painter.setFont(captionFont);
                                painter.drawText(QRect(x0 + 5, y0, cardWidth - 10, title),
                                        Qt::AlignLeft | Qt::AlignVCenter,
                                        cfm.elidedText(QStringLiteral("Record %1").arg(r + 1), Qt::ElideRight,
                                                cardWidth - 10));
                                for (int c = 0; c < fields; ++c) {
                                    const int y = y0 + title + c * lineHeight;
                                    const QRect caption(x0 + 5, y, captionWidth, lineHeight);
                                    // Caption and value are tested separately, because a card cut
                                    // at the edge may show its captions and none of its values.
                                    if (caption.intersects(paper)) {
                                        painter.fillRect(caption, captionFill);
                                        painter.setFont(captionFont);
                                        painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                                cfm.elidedText(captions.at(c), Qt::ElideRight, captionWidth - 8));
                                    }
                                    const QRect value(x0 + 5 + captionWidth, y, valueWidth, lineHeight);
                                    if (!value.intersects(paper))
                                        continue;
                                    painter.setFont(font);
                                    const QString text
                                            = model.index(r, c).data().toString().section(QLatin1Char('\n'), 0, 0);
                                    painter.drawText(value.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                            fm.elidedText(text, Qt::ElideRight, valueWidth - 8));
                                    painter.fillRect(QRect(value.left(), y + lineHeight - 1, valueWidth, 1), line);
                                }
                            }
                        }
                    }
                    // A line cut at the page's foot starts the next page, unless it began this one.
                    top = cut && next - 1 > top ? next - 1 : next;
                }
                *pagesOut = pages;
            },
            cold);
}

// What Qt alone costs for the same memo texts: each cell's text is measured in one document and
// drawn from another, as the grid does, at the table's column width, rows one under another on A4
// pages (a row that does not fit starts the next page). Answers the number of pages.
int printMemoTextsAlone(const QStandardItemModel &model, int columnWidth, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, path);
    printer.setResolution(96);
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    QPainter painter(&printer);
    const QFont font = painter.font();
    const int width = qMax(8, columnWidth);
    // This document keeps its default margin and the drawn one has none, so text is measured in a
    // narrower space than it is drawn in. It therefore never needs more lines when drawn than were
    // measured.
    QTextDocument measure;
    measure.setDefaultFont(font);
    measure.setTextWidth(width);
    QTextDocument shown;
    shown.setDocumentMargin(0);
    shown.setDefaultFont(font);
    shown.setTextWidth(width - 1);
    int pages = 1;
    int y = 0;
    QList<int> heights(model.columnCount());
    for (int r = 0; r < model.rowCount(); ++r) {
        int rowHeight = 0;
        for (int c = 0; c < model.columnCount(); ++c) {
            measure.setPlainText(model.index(r, c).data().toString());
            heights[c] = int(measure.size().height());
            rowHeight = qMax(rowHeight, heights[c]);
        }
        // The test for y > 0 keeps a row higher than the page from leaving an empty page before
        // it. Such a row is drawn from the top and cut at the foot, and the next row then starts a
        // new page.
        if (y > 0 && y + rowHeight > page.height()) {
            printer.newPage();
            ++pages;
            y = 0;
        }
        for (int c = 0; c < model.columnCount(); ++c) {
            shown.setPlainText(model.index(r, c).data().toString());
            // Saved and restored around each cell, because the shift and the clip apply to that
            // cell only and would add up otherwise.
            painter.save();
            painter.translate(c * width, y);
            const QRect cell(0, 0, width - 1, qMin(rowHeight, page.height() - y));
            painter.setClipRect(cell);
            shown.drawContents(&painter, cell);
            painter.restore();
        }
        y += rowHeight;
    }
    return pages;
}

// One case: its view kind and the table view print the same model, alternately within a round.
void runViewCase(const ViewCase &c, const QString &dir, int rounds)
{
    const bool tree = QByteArray(c.kind) == "tree";
    QStandardItemModel model;
    fillCase(model, c, tree);
    if (c.groups) {
        // Column 0 holds one of ten group values.
        for (int r = 0; r < model.rowCount(); ++r)
            model.setData(model.index(r, 0), QStringLiteral("group %1").arg(r % 10));
    }
    // The table prints the same records; a tree's as a flat list.
    QStandardItemModel flat;
    if (tree)
        fillCase(flat, c, false);
    // The grids are declared after both models and so are destroyed before them.
    std::unique_ptr<GridBase> grid = makeCaseGrid(c.kind);
    std::unique_ptr<GridBase> table = makeCaseGrid("table");
    bool ok = true;
    const auto printer = [&](GridBase &g, const QString &name, int *pages) {
        QPrinter out(QPrinter::HighResolution);
        setUp(out, QDir(dir).filePath(name));
        // A single failed run leaves ok false for good, and the result line then ends with PRINT
        // FAILED.
        ok &= g.rootView()->layout()->printArea(&out);
        if (pages) {
            QFile file(QDir(dir).filePath(name));
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            // The page tree's count, the last one written being the root's.
            const qsizetype at = bytes.lastIndexOf("/Count ");
            *pages = at < 0 ? -1 : bytes.mid(at + 7, 12).split('\n').first().split(' ').first().split('/').first().toInt();
        }
    };
    for (GridBase *g : {grid.get(), table.get()}) {
        // The tree view gets the nested model and its table the flat one, since a table of the
        // nested model's top level would hold the parents alone.
        g->rootView()->setModel(tree && g == table.get() ? &flat : &model);
        shapeCase(*g, c);
        g->resize(1000, 700);
    }
    int pages = 0;
    double coldGrid = 0, coldTable = 0;
    // Gives each case its own files, such as tree_8_short.view.pdf and tree_8_short.table.pdf. The
    // peers' files have fixed names, so a later case overwrites them.
    const QString stem = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
    const double gridMs = bestMs(rounds, [&] { printer(*grid, stem + QStringLiteral(".view.pdf"), &pages); }, &coldGrid);
    const bool same = QByteArray(c.kind) == "table";
    // A table case is its own reference: it is not printed a second time, and its ratio is always
    // 1.00.
    const double tableMs = same ? gridMs
                                : bestMs(rounds, [&] { printer(*table, stem + QStringLiteral(".table.pdf"), nullptr); },
                                        &coldTable);
    std::printf("%-26s %10.1f %7d %9.2f %10.1f %7.2f | %.1f / %.1f %s\n", c.name, gridMs, pages,
            pages > 0 ? gridMs / pages : 0.0, tableMs, gridMs / tableMs, coldGrid, same ? coldGrid : coldTable,
            ok ? "" : "PRINT FAILED");
    int painterPages = 0;
    double coldPainter = 0;
    // Uses the table's column widths for every kind of view. It reads only top-level rows, which
    // is why a tree hands over the flat model.
    const double painterMs = painterPeerMs(tree ? flat : model, table->rootView(),
            QDir(dir).filePath(QStringLiteral("painter.pdf")), rounds, &painterPages, &coldPainter);
    std::printf("%-26s %10.1f %7d %9.2f   (Qt painter alone, same cells; grid / painter %.2f; cold %.1f)\n", "",
            painterMs, painterPages, painterPages > 0 ? painterMs / painterPages : 0.0, gridMs / painterMs,
            coldPainter);
    if (QByteArray(c.kind) == "cards") {
        double coldCards = 0;
        // Takes the page count found in the view's own PDF to share out the records, so the view
        // has to be printed first.
        const double cardsMs = cardPainterPeerMs(tree ? flat : model, grid->rootView(),
                QDir(dir).filePath(QStringLiteral("painter-cards.pdf")), rounds, pages, &coldCards);
        std::printf("%-26s %10.1f %7d %9.2f   (Qt painter alone, same card pages; grid / painter %.2f; cold %.1f)\n",
                "", cardsMs, pages, pages > 0 ? cardsMs / pages : 0.0, gridMs / cardsMs, coldCards);
        double coldLaid = 0;
        int laidPages = 0;
        const double laidMs = laidCardPainterPeerMs(tree ? flat : model, grid->rootView(),
                QDir(dir).filePath(QStringLiteral("painter-laid-cards.pdf")), rounds, &laidPages, &coldLaid);
        // Its lines are as far apart as the view's cards are high: groups, or a spacing between lines,
        // give other pages, said so.
        std::printf("%-26s %10.1f %7d %9.2f   (Qt painter alone, the cards where the view lays them; grid / painter "
                    "%.2f; cold %.1f)%s\n",
                "", laidMs, laidPages, laidPages > 0 ? laidMs / laidPages : 0.0, laidMs > 0 ? gridMs / laidMs : 0.0,
                coldLaid, laidPages == pages ? "" : " NOT THE VIEW'S PAGES");
    }
    if (c.text == Text::Memo) {
        int alonePages = 0;
        double coldAlone = 0;
        GridColumnBase *first = table->rootView()->column(0);
        // The width of the table's first column stands for all columns, with 100 when there is
        // none.
        const int width = first ? first->width() : 100;
        const double aloneMs = bestMs(rounds,
                [&] { alonePages = printMemoTextsAlone(model, width, QDir(dir).filePath(QStringLiteral("alone.pdf"))); },
                &coldAlone);
        std::printf("%-26s %10.1f %7d %9.2f %10s %7.2f | %.1f   (Qt alone: the same texts in QTextDocuments, "
                    "%d px columns)\n",
                "  memo texts, Qt alone", aloneMs, alonePages, alonePages > 0 ? aloneMs / alonePages : 0.0, "",
                gridMs / aloneMs, coldAlone, width);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Headless unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An unset variable, or one that is not a number, reads as 0 and leaves the default row count.
    if (qEnvironmentVariableIntValue("BENCH_ROWS") > 0)
        Rows = qEnvironmentVariableIntValue("BENCH_ROWS");
    // The folder and the PDFs in it are removed when this object is destroyed at the end of main.
    // With BENCH_KEEP set, the files go to the caller's folder and stay there.
    QTemporaryDir temporary;
    const QString keep = qEnvironmentVariable("BENCH_KEEP");
    if (!keep.isEmpty())
        QDir().mkpath(keep);
    QDir dir(keep.isEmpty() ? temporary.path() : keep);
    if (argc > 1 && QByteArray(argv[1]) == "views") {
        const ViewCase cases[] = {
            {"table 8 short", "table", 8, Text::Short, false},
            {"banded 8 short", "banded", 8, Text::Short, false},
            {"tree 8 short", "tree", 8, Text::Short, false},
            {"cards 8 short", "cards", 8, Text::Short, false},
            {"table 30 short", "table", 30, Text::Short, false},
            {"banded 30 short", "banded", 30, Text::Short, false},
            {"tree 30 short", "tree", 30, Text::Short, false},
            {"table 30 groups+footer", "table", 30, Text::Short, true},
            {"cards 30 short", "cards", 30, Text::Short, false},
            {"table 200 short", "table", 200, Text::Short, false},
            {"table 8 pictures+checks", "table", 8, Text::Pictures, false},
            {"cards 8 pictures+checks", "cards", 8, Text::Pictures, false},
            {"table 8 groups+footer", "table", 8, Text::Short, true},
            {"cards 8 groups", "cards", 8, Text::Short, true},
            {"table 8 memo", "table", 8, Text::Memo, false},
            {"cards 8 memo", "cards", 8, Text::Memo, false},
        };
        // Matches any part of a case's name: "memo" runs the table and the cards with memo texts.
        // An empty part runs all cases.
        const QByteArray part = argc > 2 ? QByteArray(argv[2]) : QByteArray();
        const int rounds = qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0
                        ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3);
        std::printf("%-26s %10s %7s %9s %10s %7s | %s\n", "view and shape", "grid ms", "pages", "ms/page",
                "table ms", "ratio", "cold grid / table ms");
        for (const ViewCase &c : cases) {
            if (!part.isEmpty() && !QByteArray(c.name).contains(part))
                continue;
            runViewCase(c, dir.path(), rounds);
        }
        return 0;
    }
    const Shape shapes[]
            = {{"short distinct", false, false}, {"short repeating", false, true}, {"long distinct", true, false}};
    std::printf("%-18s %12s %12s %8s | %s\n", "shape", "grid ms", "text doc ms", "ratio", "cold grid / text doc ms");
    // One shape per run when a number is given: the text document side takes long enough that
    // all three in one run would hold the benchmark machine for minutes.
    const int only = argc > 1 ? QByteArray(argv[1]).toInt() : -1;
    for (const Shape &shape : shapes) {
        // The position is worked out from the element's address, so the loop variable must stay a
        // reference into the array and not become a copy.
        if (only >= 0 && &shape - shapes != only)
            continue;
        QStandardItemModel model;
        fill(model, shape);
        Grid grid;
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
        grid.resize(800, 600);
        bool ok = true;
        double coldGrid = 0, coldText = 0;
        const double gridMs = bestMs(
                3,
                [&] {
                    QPrinter printer(QPrinter::HighResolution);
                    setUp(printer, dir.filePath(QStringLiteral("grid.pdf")));
                    // The printer is made anew in each run, so creating and finishing the PDF
                    // counts for the grid just as it does for the text document.
                    ok &= grid.rootView()->layout()->printArea(&printer);
                },
                &coldGrid);
        const double textMs = bestMs(
                3,
                [&] {
                    // What an application would write without the grid: a table of the same texts.
                    QTextDocument document;
                    QTextCursor cursor(&document);
                    // One row more than the model, for the captions 1 to 6 in row 0; model row r
                    // therefore goes to table row r + 1. Building the document is part of the
                    // timed run, since an application would have to do it for each print.
                    QTextTable *table = cursor.insertTable(Rows + 1, Columns);
                    for (int c = 0; c < Columns; ++c)
                        table->cellAt(0, c).firstCursorPosition().insertText(QString::number(c + 1));
                    for (int r = 0; r < Rows; ++r) {
                        for (int c = 0; c < Columns; ++c)
                            table->cellAt(r + 1, c).firstCursorPosition().insertText(
                                    model.index(r, c).data().toString());
                    }
                    QPrinter printer(QPrinter::HighResolution);
                    setUp(printer, dir.filePath(QStringLiteral("text.pdf")));
                    document.print(&printer);
                },
                &coldText);
        std::printf("%-18s %12.1f %12.1f %8.2f | %.1f / %.1f %s\n", shape.name, gridMs, textMs, gridMs / textMs,
                coldGrid, coldText, ok ? "" : "PRINT FAILED");
    }
    return 0;
}
