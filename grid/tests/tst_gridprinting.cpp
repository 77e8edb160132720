// Printing: the page plan for rows and column strips, and real PDF output of a grid.

#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include "views/GridPrinting_p.h"

VORLIN_USE_NAMESPACE

Q_DECLARE_METATYPE(GridPrintInput)

namespace {

// "first+count:strip h f c" per page: header, footer, clipped.
QStringList describe(const QList<GridPrintPage> &pages)
{
    QStringList out;
    for (const GridPrintPage &p : pages)
        out << QStringLiteral("%1+%2:%3%4%5%6")
                        .arg(p.firstRow)
                        .arg(p.rowCount)
                        .arg(p.strip)
                        .arg(p.header ? QStringLiteral(" h") : QString())
                        .arg(p.footer ? QStringLiteral(" f") : QString())
                        .arg(p.rowsClipped ? QStringLiteral(" c") : QString());
    return out;
}

GridPrintInput input(int rows, int rowExtent, int pageExtent, int header, int footer, QList<int> widths = {100},
                     int pageWidth = 1000)
{
    GridPrintInput in;
    in.rowExtents = QList<int>(rows, rowExtent);
    int x = 0;
    for (int w : widths) {
        in.columnStarts.append(x);
        in.columnExtents.append(w);
        x += w;
    }
    in.headerExtent = header;
    in.footerExtent = footer;
    in.pageExtent = pageExtent;
    in.pageWidth = pageWidth;
    return in;
}

int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(bytes)).hasNext()
                       ? [&] {
                             int n = 0;
                             auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))
                                               .globalMatch(QString::fromLatin1(bytes));
                             while (it.hasNext()) {
                                 it.next();
                                 ++n;
                             }
                             return n;
                         }()
                       : 0);
}

// Records what every item drawn through the style shows: its text, or its check state.
class CellRecorder : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem) {
            if (auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
                if (item->features & QStyleOptionViewItem::HasCheckIndicator)
                    drawn << (item->checkState == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
                else
                    drawn << item->text;
                widths << item->rect.width();
                texts << item->palette.color(QPalette::Text);
                fills << (item->backgroundBrush.style() == Qt::NoBrush ? QColor(Qt::white)
                                                                       : item->backgroundBrush.color());
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStringList drawn;
    // The text colour and what lies under it (paper when nothing is filled), per item.
    mutable QList<QColor> texts;
    mutable QList<QColor> fills;
    mutable QList<int> widths;
};

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class tst_GridPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plan_data();
    void plan();
    void stripOffsetsReused();
    void printsPdf_data();
    void printsPdf();
    void viewEntryPoints();
    void printsCellValues_data();
    void printsCellValues();
    void groupRowsReadOnPaper_data();
    void groupRowsReadOnPaper();
};

void tst_GridPrinting::plan_data()
{
    QTest::addColumn<GridPrintInput>("in");
    QTest::addColumn<QStringList>("pages");
    // 25 rows of 30 on pages of 300 with a header of 60: 8 rows under the header, then 10, then 7
    // with the footer below them.
    QTest::newRow("three pages of rows") << input(25, 30, 300, 60, 30)
                                         << QStringList{"0+8:0 h", "8+10:0", "18+7:0 f"};
    QTest::newRow("no footer") << input(25, 30, 300, 60, -1) << QStringList{"0+8:0 h", "8+10:0", "18+7:0"};
    // A row cut at the page edge starts the next page again.
    QTest::newRow("cut row repeated") << input(5, 70, 200, 0, -1) << QStringList{"0+3:0 h c", "2+3:0 c", "4+1:0"};
    // Four columns of 100 on pages 250 wide: two strips per page of rows, in strip order.
    QTest::newRow("column strips") << input(12, 30, 300, 60, -1, {100, 100, 100, 100}, 250)
                                   << QStringList{"0+8:0 h", "0+8:1 h", "8+4:0", "8+4:1"};
    // A column wider than the page is printed cut on its own strip and not repeated.
    QTest::newRow("wide column") << input(2, 30, 300, 0, -1, {100, 500, 100}, 250)
                                 << QStringList{"0+2:0 h", "0+2:1 h", "0+2:2 h"};
    // With no header band the first page still is the header page, of height 0.
    // The faults: a row taller than the page is printed clipped and the next page goes on.
    QTest::newRow("tall row") << input(3, 50, 300, 0, -1) << QStringList{"0+3:0 h"};
    GridPrintInput tall = input(3, 50, 300, 0, -1);
    tall.rowExtents[1] = 1000;
    QTest::newRow("tall row ends") << tall << QStringList{"0+2:0 h c", "1+1:0 c", "2+1:0"};
    GridPrintInput first = input(2, 50, 300, 0, -1);
    first.rowExtents[0] = 900;
    QTest::newRow("tall first row") << first << QStringList{"0+1:0 h c", "1+1:0"};
    // A header taller than the page: never row -1; the rows follow on the next page.
    QTest::newRow("header taller than the page") << input(3, 30, 300, 400, -1)
                                                 << QStringList{"0+0:0 h", "0+3:0"};
    // The footer does not fit under the last rows: one more page with the footer only.
    QTest::newRow("footer alone") << input(10, 30, 300, 0, 30) << QStringList{"0+10:0 h", "10+0:0 f"};
    QTest::newRow("footer alone on strips") << input(10, 30, 300, 0, 30, {200, 200}, 250)
                                            << QStringList{"0+10:0 h", "0+10:1 h", "10+0:0 f", "10+0:1 f"};
    QTest::newRow("empty model") << input(0, 30, 300, 60, 30) << QStringList{};
    QTest::newRow("zero page") << input(2, 30, 0, 0, -1) << QStringList{"0+1:0 h c", "1+1:0 c"};
}

void tst_GridPrinting::plan()
{
    QFETCH(GridPrintInput, in);
    QFETCH(QStringList, pages);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(describe(vln_planGridPrint(in)), pages);
    QVERIFY(timer.elapsed() < 1000);
}

void tst_GridPrinting::stripOffsetsReused()
{
    const QList<GridPrintPage> pages = vln_planGridPrint(input(30, 30, 300, 60, -1, {100, 100, 100, 100}, 250));
    QVERIFY(pages.size() >= 4);
    for (const GridPrintPage &p : pages)
        QCOMPARE(p.stripOffset, p.strip == 0 ? 0 : 200);
}

void tst_GridPrinting::printsPdf_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("empty") << 0 << 3;
    QTest::newRow("one page") << 5 << 3;
    QTest::newRow("many pages") << 2000 << 3;
    QTest::newRow("wide") << 200 << 40;
}

void tst_GridPrinting::printsPdf()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);
    grid.resize(600, 400);
    grid.show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int before = grid.verticalScrollBar()->value();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(grid.rootView()->layout()->printArea(&printer));
    QVERIFY(timer.elapsed() < 60000);
    QCOMPARE(grid.verticalScrollBar()->value(), before);
    QVERIFY(!grid.testAttribute(Qt::WA_WState_InPaintEvent));
    if (rows == 0) {
        // Nothing to print: no page is started.
        QVERIFY(!QFile::exists(path) || pdfPages(path) <= 1);
        return;
    }
    const int pages = pdfPages(path);
    QVERIFY(pages >= 1);
    if (rows == 5 && columns == 3)
        QCOMPARE(pages, 1);
    if (rows == 2000) {
        // About 30 rows of about 20 pixels fit on an A4 page at 96 dots per inch.
        QVERIFY2(pages > 20 && pages < 200, qPrintable(QString::number(pages)));
    }
    if (columns == 40) {
        // Forty columns do not fit on one page width: every page of rows has the same strips.
        QVERIFY2(pages >= 4 && pages % 2 == 0, qPrintable(QString::number(pages)));
    }
    // The screen still draws after printing.
    grid.grab();
}

void tst_GridPrinting::viewEntryPoints()
{
    QStandardItemModel model(200, 3);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    grid.resize(600, 400);
    grid.show();
    QTemporaryDir dir;
    // print and the slot both print the whole view, as the root's page pass does.
    const auto printTo = [&](const QString &name, bool slot) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        printer.setPageSize(QPageSize(QPageSize::A4));
        if (slot)
            QMetaObject::invokeMethod(view, "printAreaRequested", Q_ARG(QPrinter *, &printer));
        else
            QVERIFY(view->print(&printer));
        QVERIFY(!grid.testAttribute(Qt::WA_WState_InPaintEvent));
    };
    printTo(QStringLiteral("direct.pdf"), false);
    QTemporaryDir other;
    const QString root = other.filePath(QStringLiteral("root.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(root);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(view->layout()->printArea(&printer));
    }
    printTo(QStringLiteral("slot.pdf"), true);
    const int pages = pdfPages(root);
    QVERIFY(pages > 1);
    QCOMPARE(pdfPages(dir.filePath(QStringLiteral("direct.pdf"))), pages);
    QCOMPARE(pdfPages(dir.filePath(QStringLiteral("slot.pdf"))), pages);
    QVERIFY(!view->print(nullptr));

    // The preview is modal; its pages come from the view through the slot.
    int previewPages = -1;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(w);
            if (!dialog)
                continue;
            sawDialog = true;
            QVERIFY(!dialog->parent());
            if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                previewPages = preview->pageCount();
            dialog->reject();
        }
    });
    view->printPreview();
    QVERIFY(sawDialog);
    QVERIFY2(previewPages > 1, qPrintable(QString::number(previewPages)));
    QVERIFY(!grid.testAttribute(Qt::WA_WState_InPaintEvent));
}

void tst_GridPrinting::printsCellValues_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("width");
    QTest::newRow("one page") << 5 << 3 << 100;
    QTest::newRow("pages of rows") << 150 << 3 << 100;
    QTest::newRow("column strips") << 60 << 12 << 150;
}

// Every cell reaches the page with its value: texts as texts, truth values as check boxes.
void tst_GridPrinting::printsCellValues()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, width);
    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c == 1)
                model.setData(model.index(r, c), r % 3 == 0);
            else
                model.setData(model.index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        }
    }
    // Not owned by the widget: outlives it.
    CellRecorder recorderStyle;
    CellRecorder *recorder = &recorderStyle;
    Grid grid;
    grid.setStyle(recorder);
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);
    for (int c = 0; c < columns; ++c)
        grid.rootView()->column(c)->setWidth(width);
    grid.resize(600, 400);
    grid.show();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cells.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    recorder->drawn.clear();
    QVERIFY(grid.rootView()->print(&printer));
    const QStringList drawn = recorder->drawn;
    int checked = 0;
    int unchecked = 0;
    for (const QString &d : drawn) {
        checked += d == QLatin1String("[x]");
        unchecked += d == QLatin1String("[ ]");
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c == 1)
                continue;
            const QString text = QStringLiteral("r%1c%2").arg(r).arg(c);
            // A row cut at a page's foot is printed again on the next page; a strip draws only
            // its own columns.
            const int times = int(drawn.count(text));
            QVERIFY2(times == 1 || times == 2,
                     qPrintable(QStringLiteral("%1 drawn %2 times").arg(text).arg(times)));
        }
    }
    const int trueRows = (rows + 2) / 3;
    QVERIFY2(checked >= trueRows, qPrintable(QString::number(checked)));
    QVERIFY2(unchecked >= rows - trueRows, qPrintable(QString::number(unchecked)));
}

void tst_GridPrinting::groupRowsReadOnPaper_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// A group row's text reads against what it is printed on, in a dark theme too (light text).
void tst_GridPrinting::groupRowsReadOnPaper()
{
    QFETCH(bool, dark);
    QStandardItemModel model(12, 2);
    for (int r = 0; r < 12; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("group %1").arg(r % 3));
        model.setData(model.index(r, 1), QStringLiteral("r%1").arg(r));
    }
    // Not owned by the widget: outlives it.
    CellRecorder recorderStyle;
    CellRecorder *recorder = &recorderStyle;
    Grid grid;
    grid.setStyle(recorder);
    if (dark) {
        QPalette palette = grid.palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, QColor(0x20, 0x20, 0x20));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColor(0xf0, 0xf0, 0xf0));
        grid.setPalette(palette);
    }
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridModelController *c = view->modelController();
    c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
    view->expandAll();
    grid.resize(600, 400);
    grid.show();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("groups.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    recorder->drawn.clear();
    QVERIFY(view->print(&printer));
    // Group rows span both columns; cells are narrower.
    const int rowWidth = *std::max_element(recorder->widths.cbegin(), recorder->widths.cend());
    int groupRows = 0;
    for (int i = 0; i < recorder->drawn.size(); ++i) {
        if (recorder->widths.at(i) != rowWidth || !recorder->drawn.at(i).startsWith(QLatin1String("group")))
            continue;
        ++groupRows;
        const double ratio = contrast(recorder->texts.at(i), recorder->fills.at(i));
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(recorder->drawn.at(i)).arg(ratio)));
    }
    QVERIFY(groupRows >= 3);
}

QTEST_MAIN(tst_GridPrinting)
#include "tst_gridprinting.moc"
