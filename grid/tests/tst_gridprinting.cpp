// Printing: the page plan for rows and column strips, and real PDF output of a grid.

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtGui/QPaintEngine>

#include <VorlinGrid/Grid.h>
#include "views/TreeGrid.h"
#include "views/GridTreeView.h"
#include "views/GridViewport.h"
#include <QtWidgets/QStyleFactory>
#include "views/CardGrid.h"
#include "views/GridCardView.h"
#include "views/GridCardViewOptions.h"
#include "views/GridCardViewPrimitive.h"
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include "editors/GridMemoEditor_p.h"
#include "editors/GridPictureEditor.h"
#include "editors/GridStringEditor.h"
#include <VorlinBase/StyleOption.h>
#include "views/GridColumn.h"

#include "editors/GridCellText_p.h"
#include "views/GridPrinting_p.h"
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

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

// Paints nowhere; keeps every text the page pass draws inside its clip, with its place on the
// page. Focus frames and other lines are counted apart.
class PaperEngine : public QPaintEngine
{
public:
    PaperEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &) override
    {
        QPainter *pt = painter();
        if (pt->hasClipping() && !pt->clipRegion().boundingRect().intersects(r.toRect()))
            return;
        pictures[pixmap.cacheKey()] += 1;
    }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawPath(const QPainterPath &path) override { stroke(path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        stroke(polygon.boundingRect());
    }
    void drawRects(const QRectF *rects, int count) override
    {
        QPainter *pt = painter();
        for (int i = 0; i < count; ++i) {
            stroke(rects[i]);
            // Fills on the device, cut by the clip when one is set.
            if (pt->pen().style() == Qt::NoPen && pt->brush().style() != Qt::NoBrush) {
                QRectF on = pt->combinedTransform().mapRect(rects[i]);
                if (pt->hasClipping())
                    on &= pt->combinedTransform().mapRect(QRectF(pt->clipBoundingRect()));
                fills << qMakePair(on, pt->brush().color());
                placedFills += pt->combinedTransform().isIdentity() ? 0 : 1;
            }
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            stroke(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    // Outlines drawn inside the clip, by pen: a focus frame is one.
    void stroke(const QRectF &r)
    {
        QPainter *pt = painter();
        if (pt->pen().style() == Qt::NoPen)
            return;
        if (pt->hasClipping() && !pt->clipRegion().boundingRect().intersects(r.toAlignedRect().adjusted(-1, -1, 1, 1)))
            return;
        outlines[QStringLiteral("%1/%2").arg(pt->pen().color().name(QColor::HexArgb)).arg(pt->pen().widthF())] += 1;
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        QPainter *pt = painter();
        if (pt->hasClipping() && !pt->clipRegion().boundingRect().contains(p.toPoint()))
            return;
        texts << item.text();
        places << pt->transform().map(p);
        pens << pt->pen().color();
    }
    // Taken for the printer's engine, it is given the text drawing the printer gets.
    Type type() const override { return asPrinter ? QPaintEngine::Pdf : QPaintEngine::User; }
    bool asPrinter = false;
    QStringList texts;
    QList<QPointF> places;
    QList<QColor> pens;
    QList<QPair<QRectF, QColor>> fills;
    int placedFills = 0; // fills drawn in their node's place rather than on the device
    QHash<qint64, int> pictures; // times each picture was drawn
    QMap<QString, int> outlines; // per pen colour and width
};

class Paper : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;
        case PdmHeight: return 1123;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    mutable PaperEngine engine;
};

// The page pass paints on the paper while the printer still counts the pages.
struct OnPaper
{
    explicit OnPaper(Paper &paper) { vln_gridPrintCanvas = &paper; }
    ~OnPaper() { vln_gridPrintCanvas = nullptr; }
};

// Prints the view on paper; the page count or -1.
int printOnPaper(GridViewBase *view, Paper &paper, const QPageSize &size = QPageSize(QPageSize::A4))
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
    printer.setPageSize(size);
    OnPaper on(paper);
    vln_gridPrintCanvasPages = 0;
    return view->print(&printer) ? vln_gridPrintCanvasPages : -1;
}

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
    void cardsPrintEachField_data();
    void cardsPrintEachField();
    void cardCaptionsStandBesideTheirFields_data();
    void cardCaptionsStandBesideTheirFields();
    void cardPagesAndStrips_data();
    void cardPagesAndStrips();
    void hiddenGridPrintsAtItsSize_data();
    void hiddenGridPrintsAtItsSize();
    void focusStaysOffPaper_data();
    void focusStaysOffPaper();
    void groupedCaptionsStandOverTheirCells();
    void treePrintsIndentAndMarks();
    void printsModelAfterRowsChange_data();
    void printsModelAfterRowsChange();
    void hostilePages_data();
    void hostilePages();
    void nothingOffPage_data();
    void nothingOffPage();
    void picturesKeptOnce_data();
    void picturesKeptOnce();
    void owedClipsPrintAsClipped_data();
    void owedClipsPrintAsClipped();
    void cutCellsOwingTheirClipPrintAsClipped_data();
    void cutCellsOwingTheirClipPrintAsClipped();
    void rowsOwingTheirClipPrintAsClipped_data();
    void rowsOwingTheirClipPrintAsClipped();
    void gatheredLinesPrintTheSame_data();
    void gatheredLinesPrintTheSame();
    void gatheredPrintsTheSamePdf_data();
    void gatheredPrintsTheSamePdf();
    void movesBeforeClipsPrintTheSamePdf_data();
    void movesBeforeClipsPrintTheSamePdf();
    void flushesPutBackPrintTheSamePdf_data();
    void flushesPutBackPrintTheSamePdf();
    void rowLinesTogetherPrintTheSamePdf_data();
    void rowLinesTogetherPrintTheSamePdf();
    void treeBlankBranchesPrintTheSamePdf_data();
    void treeBlankBranchesPrintTheSamePdf();
    void groupBandsByHandPrintTheSamePdf_data();
    void groupBandsByHandPrintTheSamePdf();
    void cardPagesPrintAsClipped();
    void captionsAllowAnimationAtEveryPrint();
    void cardPagesWrittenTogetherPrintTheSame_data();
    void cardPagesWrittenTogetherPrintTheSame();
    void cardPicturesUnclippedDifferAtTheirEdges_data();
    void cardPicturesUnclippedDifferAtTheirEdges();
    void keptBoxesAndPicturesPrintTheSame_data();
    void keptBoxesAndPicturesPrintTheSame();
    void elidedAheadPrintsTheSamePdf_data();
    void elidedAheadPrintsTheSamePdf();
    void elidedAheadAfterModelChange();
    void memoKeptGlyphsPrintTheSamePdf_data();
    void memoKeptGlyphsPrintTheSamePdf();
    void memoKeptGlyphsAfterChanges_data();
    void memoKeptGlyphsAfterChanges();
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
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);
    for (int c = 0; c < columns; ++c)
        grid.rootView()->column(c)->setWidth(width);
    grid.resize(600, 400);
    grid.show();
    Paper paper;
    QVERIFY(printOnPaper(grid.rootView(), paper) >= 0);
    const QStringList drawn = paper.engine.texts;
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
    // Truth values are check boxes: one picture for the checked rows, one for the others.
    QList<int> uses = paper.engine.pictures.values();
    std::sort(uses.begin(), uses.end(), std::greater<int>());
    const int trueRows = (rows + 2) / 3;
    QVERIFY2(uses.size() >= 2, qPrintable(QString::number(uses.size())));
    QVERIFY2(uses.at(0) >= rows - trueRows && uses.at(1) >= trueRows,
             qPrintable(QStringLiteral("%1 %2").arg(uses.at(0)).arg(uses.at(1))));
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
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Field 0"));
    Grid grid;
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
    Paper paper;
    {
        OnPaper on(paper);
        QVERIFY(view->print(&printer));
    }
    // The same page on white paper, to read what lies under each caption.
    QImage sheet(794, 1123, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    vln_gridPrintCanvas = &sheet;
    const bool printed = view->print(&printer);
    vln_gridPrintCanvas = nullptr;
    QVERIFY(printed);
    // Each group row shows its column's caption and its value, as on screen, once.
    for (int g = 0; g < 3; ++g) {
        const QString caption = QStringLiteral("Field 0: group %1").arg(g);
        QList<qsizetype> found;
        for (qsizetype k = 0; k < paper.engine.texts.size(); ++k) {
            if (paper.engine.texts.at(k).trimmed() == caption)
                found << k;
        }
        QVERIFY2(found.size() == 1, qPrintable(paper.engine.texts.join(QLatin1Char('|'))));
        const qsizetype i = found.first();
        const QPoint at = paper.engine.places.at(i).toPoint() + QPoint(-2, -3);
        const double ratio = contrast(paper.engine.pens.at(i), sheet.pixelColor(at));
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(caption).arg(ratio)));
    }
}

namespace {

// A card grid over rows x fields text columns, "v<row>-<field>" in every cell.
struct PrintedCards
{
    PrintedCards(int rows, int fields, int type, const QSize &size = QSize(700, 500), bool shown = true)
    {
        grid.setViewType(CardGrid::GridViewType(type));
        model = new QStandardItemModel(rows, fields, &grid);
        for (int c = 0; c < fields; ++c)
            model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Field %1").arg(c));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < fields; ++c)
                model->setData(model->index(r, c), QStringLiteral("v%1-%2").arg(r).arg(c));
        grid.rootView()->setModel(model);
        grid.rootView()->options()->setGroupsHeader(false);
        grid.resize(size);
        if (!shown)
            return;
        grid.show();
        grid.rootView()->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        root()->updateLayout();
    }
    GridCardViewPrimitive *root() const
    {
        return qobject_cast<GridCardView *>(grid.rootView())->cardLayout();
    }
    // Prints on paper; the page count, or -1 when the pass fails.
    int print(Paper &paper, const QPageSize &size = QPageSize(QPageSize::A4))
    {
        return printOnPaper(grid.rootView(), paper, size);
    }
    CardGrid grid;
    QStandardItemModel *model = nullptr;
};

} // namespace

void tst_GridPrinting::cardsPrintEachField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::newRow("cards, one page") << int(CardGrid::CardView) << 6;
    QTest::newRow("cards, pages") << int(CardGrid::CardView) << 120;
    QTest::newRow("vertical cards") << int(CardGrid::CardViewVertical) << 40;
}

// Every card prints each of its fields once, the value beside its caption, the fields one under
// the other in their order; no record is lost between pages.
void tst_GridPrinting::cardsPrintEachField()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    const int fields = 4;
    PrintedCards cards(rows, fields, type);
    Paper paper;
    QVERIFY(cards.print(paper) > 0);
    const QStringList &texts = paper.engine.texts;
    const QList<QPointF> &places = paper.engine.places;
    int captions = 0;
    for (const QString &t : texts)
        captions += t.startsWith(QLatin1String("Field "));
    // One caption per field of every card, not one set for the page.
    QVERIFY2(captions >= rows * fields, qPrintable(QString::number(captions)));
    for (int r = 0; r < rows; ++r) {
        QPointF previous;
        for (int c = 0; c < fields; ++c) {
            const QString value = QStringLiteral("v%1-%2").arg(r).arg(c);
            // The last print of a card is whole: a cut one is printed again on the next page.
            const qsizetype i = texts.lastIndexOf(value);
            QVERIFY2(i >= 0, qPrintable(value + QStringLiteral(" not printed")));
            // A line cut at a page's edge is printed again on the next page.
            const int times = int(texts.count(value));
            QVERIFY2(times == 1 || times == 2, qPrintable(QStringLiteral("%1 printed %2 times").arg(value).arg(times)));
            if (c > 0) {
                // The next field stands on the next line of the same card, not over the last one.
                QVERIFY2(places.at(i).y() > previous.y() + 4 && qAbs(places.at(i).x() - previous.x()) < 40,
                         qPrintable(QStringLiteral("%1 at %2,%3 after %4,%5").arg(value).arg(places.at(i).x())
                                            .arg(places.at(i).y()).arg(previous.x()).arg(previous.y())));
            }
            previous = places.at(i);
        }
    }
}

void tst_GridPrinting::cardCaptionsStandBesideTheirFields_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("rows");
    QTest::newRow("a few fields over pages") << 4 << 60;
    // More fields than a page keeps caption options for: some fields share a place.
    QTest::newRow("many fields") << 40 << 6;
}

// Each field's caption on paper is its own, on the line of its value, on every card and page;
// a caption renamed between two prints shows its new name.
void tst_GridPrinting::cardCaptionsStandBesideTheirFields()
{
    QFETCH(int, fields);
    QFETCH(int, rows);
    PrintedCards cards(rows, fields, CardGrid::CardView);
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            cards.grid.rootView()->column(1)->setCaption(QStringLiteral("New 1"));
        Paper paper;
        QVERIFY(cards.print(paper) > 0);
        const QStringList &texts = paper.engine.texts;
        const QList<QPointF> &places = paper.engine.places;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < fields; ++c) {
                const QString value = QStringLiteral("v%1-%2").arg(r).arg(c);
                const QString caption
                        = round == 1 && c == 1 ? QStringLiteral("New 1") : QStringLiteral("Field %1").arg(c);
                const qsizetype i = texts.lastIndexOf(value);
                QVERIFY2(i >= 0, qPrintable(value + QStringLiteral(" not printed")));
                // The text printed last before the value on its line, left of it, is its caption.
                qsizetype k = i - 1;
                while (k >= 0
                        && !(qAbs(places.at(k).y() - places.at(i).y()) < 4 && places.at(k).x() < places.at(i).x()))
                    --k;
                QVERIFY2(k >= 0 && texts.at(k) == caption,
                        qPrintable(QStringLiteral("round %1: %2 beside %3")
                                           .arg(round)
                                           .arg(value, k >= 0 ? texts.at(k) : QStringLiteral("nothing"))));
            }
        }
    }
}

void tst_GridPrinting::cardPagesAndStrips_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("width"); // of the widget: its card lines hold as many cards as it shows
    QTest::newRow("empty") << 0 << 700;
    QTest::newRow("one line") << 2 << 700;
    QTest::newRow("lines over pages") << 2000 << 700;
    QTest::newRow("lines wider than the page") << 600 << 2400;
}

// Pages hold the card lines that start inside them; a line cut at the page's foot starts the
// next page; a line wider than the page is cut into strips of whole cards.
void tst_GridPrinting::cardPagesAndStrips()
{
    QFETCH(int, rows);
    QFETCH(int, width);
    PrintedCards cards(rows, 3, CardGrid::CardView, QSize(width, 500));
    GridCardViewPrimitive *root = cards.root();
    const int perLine = root->cardsPerLine();
    const int cardWidth = root->cardExtent(GridRow());
    const int cardHeight = root->cardHeight(GridRow());
    QVERIFY(perLine > 0 && cardWidth > 0 && cardHeight > 0);
    Paper paper;
    const int pages = cards.print(paper);
    if (rows == 0) {
        QCOMPARE(pages, 0);
        return;
    }
    // A4 at 96 dots per inch, less the printer's margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(96);
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int lines = (rows + perLine - 1) / perLine;
    const int wholeLines = page.height() / cardHeight;
    // The last line starting inside a page is cut unless it ends there: it starts the next one.
    const int linesPerPage = qMax(1, wholeLines);
    const int pagesOfRows = (lines + linesPerPage - 1) / linesPerPage;
    int strips = 1;
    for (int first = page.width() / cardWidth; first < perLine; first += qMax(1, page.width() / cardWidth))
        ++strips;
    QVERIFY2(pages == pagesOfRows * strips,
             qPrintable(QStringLiteral("%1 pages; %2 lines of %3, %4 per page, %5 strips, card %6x%7, page %8x%9")
                                .arg(pages).arg(lines).arg(perLine).arg(linesPerPage).arg(strips)
                                .arg(cardWidth).arg(cardHeight).arg(page.width()).arg(page.height())));
    if (width > 1000)
        QVERIFY(strips > 1);
}

void tst_GridPrinting::hiddenGridPrintsAtItsSize_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("checks"); // check box fields render an editor widget inside the grid
    QTest::newRow("never shown") << false << false;
    QTest::newRow("never shown, check boxes") << false << true;
    QTest::newRow("hidden, then resized") << true << false;
    QTest::newRow("hidden, then resized, check boxes") << true << true;
}

// A grid resized while hidden prints the card lines of its size, from the first print on: as
// many pages as the same grid shown at that size, print after print.
void tst_GridPrinting::hiddenGridPrintsAtItsSize()
{
    QFETCH(bool, shownBefore);
    QFETCH(bool, checks);
    const QSize size(2400, 500);
    const auto useChecks = [&](PrintedCards &cards) {
        if (!checks)
            return;
        for (int r = 0; r < cards.model->rowCount(); ++r)
            cards.model->setData(cards.model->index(r, 1), r % 2 == 0);
        auto *column = qobject_cast<GridColumn *>(cards.grid.rootView()->column(1));
        QVERIFY(column);
        column->setEditorType(GridEditor::CheckBox);
    };
    PrintedCards shown(300, 3, CardGrid::CardView, size);
    useChecks(shown);
    Paper paper;
    const int expected = shown.print(paper);
    const int perLine = shown.root()->cardsPerLine();

    // Shown at a smaller size and hidden, or made at it and never shown.
    PrintedCards hidden(300, 3, CardGrid::CardView, QSize(700, 500), shownBefore);
    useChecks(hidden);
    hidden.grid.hide();
    hidden.grid.resize(size);
    QVERIFY(hidden.grid.testAttribute(Qt::WA_PendingResizeEvent));
    for (int print = 0; print < 2; ++print) {
        Paper again;
        QCOMPARE(hidden.print(again), expected);
    }
    QCOMPARE(hidden.root()->cardsPerLine(), perLine);
    QVERIFY(perLine > 5);
}

namespace {

// Counts the style's expand marks (open and closed) and focus frames, application wide: the
// cells draw through template widgets that take the application's style.
class MarkCounter : public QProxyStyle
{
public:
    MarkCounter() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorBranch && (option->state & State_Children))
            ++(option->state & State_Open ? open : closed);
        if (element == PE_FrameFocusRect)
            ++focusFrames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    static int open, closed, focusFrames;
};
int MarkCounter::open = 0;
int MarkCounter::closed = 0;
int MarkCounter::focusFrames = 0;

struct CountingMarks
{
    CountingMarks()
    {
        QApplication::setStyle(new MarkCounter);
        MarkCounter::open = MarkCounter::closed = MarkCounter::focusFrames = 0;
    }
    ~CountingMarks() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
};

// A card view, or a table view of the type; the caller sets its model.
std::unique_ptr<GridBase> printedGrid(bool cards, Grid::GridViewType type)
{
    if (cards) {
        auto *g = new CardGrid;
        g->setViewType(CardGrid::CardView);
        return std::unique_ptr<GridBase>(g);
    }
    auto *g = new Grid;
    g->setViewType(type);
    return std::unique_ptr<GridBase>(g);
}

// A text editor of the application's that marks its cell with a frame reaching out of it; it
// has no meta object of its own.
class SpillingEditor : public GridStringEditor
{
public:
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override
    {
        painter.fillRect(option.rect.adjusted(-6, -6, 6, 6), QColor(200, 0, 0));
        GridStringEditor::paintEvent(painter, option);
    }
};

class SpillingRepository : public GridStringEditorRepository
{
public:
    GridEditor *createEditor() override { return new SpillingEditor; }
};

// Every cell holds "v<row>-<column>".
void fillValues(QStandardItemModel &model)
{
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            model.setData(model.index(r, c), QStringLiteral("v%1-%2").arg(r).arg(c));
}
} // namespace

// Grouped rows move their cells right by the group indent: the captions over them move with them, as on screen.
void tst_GridPrinting::groupedCaptionsStandOverTheirCells()
{
    QStandardItemModel model(6, 3);
    for (int r = 0; r < 6; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("g%1").arg(r % 2));
        model.setData(model.index(r, 1), QStringLiteral("a%1").arg(r));
        model.setData(model.index(r, 2), QStringLiteral("b%1").arg(r));
    }
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    grid.resize(600, 400);
    grid.show();
    // Where each text was printed, by its text.
    const auto printed = [&] {
        Paper paper;
        [&] { QVERIFY(printOnPaper(view, paper) > 0); }();
        QHash<QString, QPointF> at;
        for (qsizetype k = 0; k < paper.engine.texts.size(); ++k)
            at.insert(paper.engine.texts.at(k).trimmed(), paper.engine.places.at(k));
        return at;
    };
    const QHash<QString, QPointF> flat = printed();
    GridModelController *c = view->modelController();
    c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
    view->expandAll();
    const QHash<QString, QPointF> grouped = printed();
    // The second and third columns' captions are "2" and "3"; a record's cells are "a3" and "b3".
    const QList<std::pair<QString, QString>> columns = {{"2", "a3"}, {"3", "b3"}};
    for (const auto &[caption, cell] : columns) {
        QVERIFY2(flat.contains(caption) && grouped.contains(caption), qPrintable(caption));
        QVERIFY2(flat.contains(cell) && grouped.contains(cell), qPrintable(cell));
        const qreal cellShift = grouped.value(cell).x() - flat.value(cell).x();
        QVERIFY2(cellShift > 0, qPrintable(QString::number(cellShift)));
        QCOMPARE(grouped.value(caption).x() - flat.value(caption).x(), cellShift);
    }
}

void tst_GridPrinting::focusStaysOffPaper_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("focused"); // the grid row with the focus
    QTest::newRow("table cell") << QStringLiteral("table") << 2;
    QTest::newRow("group row") << QStringLiteral("groups") << 0;
    QTest::newRow("card") << QStringLiteral("cards") << 2;
}

// The focus is the screen's: a page looks the same wherever the focus stands.
void tst_GridPrinting::focusStaysOffPaper()
{
    QFETCH(QString, kind);
    QFETCH(int, focused);
    QStandardItemModel model(12, 3);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), c == 0 ? QStringLiteral("group %1").arg(r % 3) : QStringLiteral("r%1c%2").arg(r).arg(c));
    std::unique_ptr<GridBase> grid = printedGrid(kind == QLatin1String("cards"), Grid::TableView);
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    if (kind == QLatin1String("groups")) {
        GridModelController *c = view->modelController();
        c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
        view->expandAll();
    }
    grid->resize(600, 400);
    grid->show();
    QApplication::setActiveWindow(grid.get());
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    grid->viewportControl()->setFocus();
    QCoreApplication::processEvents();
    CountingMarks counting;
    QMap<QString, int> pens[2];
    const int rows[2] = {focused, 7};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(view->setFocusedRowIndex(rows[i], Qt::NoModifier, 0));
        QCOMPARE(view->modelController()->focusedRowIndex(), rows[i]);
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
        Paper paper;
        MarkCounter::focusFrames = 0;
        QVERIFY(printOnPaper(view, paper) > 0);
        QCOMPARE(MarkCounter::focusFrames, 0);
        pens[i] = paper.engine.outlines;
        // Nor is a card or row framed in the focus colour.
        const QString focusPen = grid->palette().color(QPalette::Highlight).name(QColor::HexArgb);
        for (auto it = pens[i].cbegin(); it != pens[i].cend(); ++it)
            QVERIFY2(!it.key().startsWith(focusPen), qPrintable(it.key()));
    }
    QCOMPARE(pens[0], pens[1]);
}

// A tree prints as it shows: children indented under their parents, with the parents' marks.
void tst_GridPrinting::treePrintsIndentAndMarks()
{
    QStandardItemModel model;
    model.setColumnCount(2);
    for (int p = 0; p < 3; ++p) {
        auto *parent = new QStandardItem(QStringLiteral("parent %1").arg(p));
        for (int k = 0; k < 2; ++k) {
            auto *child = new QStandardItem(QStringLiteral("child %1.%2").arg(p).arg(k));
            child->appendRow({new QStandardItem(QStringLiteral("leaf %1.%2").arg(p).arg(k)), new QStandardItem()});
            parent->appendRow({child, new QStandardItem(QStringLiteral("c%1.%2").arg(p).arg(k))});
        }
        model.appendRow({parent, new QStandardItem(QStringLiteral("p%1").arg(p))});
    }
    TreeGrid grid;
    grid.setViewType(TreeGrid::TreeView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->column(0)->setWidth(200);
    view->column(1)->setWidth(100);
    grid.resize(600, 400);
    grid.show();
    // Parents 0 and 1 open, with their children closed; parent 2 closed.
    GridModelController *c = view->modelController();
    QVERIFY(c->expandRow(c->getGridRow(0)));
    QCoreApplication::processEvents();
    QCOMPARE(c->getGridRow(3).modelIndex(0).data().toString(), QStringLiteral("parent 1"));
    QVERIFY(c->expandRow(c->getGridRow(3)));
    view->requestUpdateLayout(true);
    QCoreApplication::processEvents();
    CountingMarks counting;
    QCoreApplication::processEvents();
    MarkCounter::open = MarkCounter::closed = 0;
    Paper paper;
    QVERIFY(printOnPaper(view, paper) == 1);
    const QStringList &texts = paper.engine.texts;
    const auto xOf = [&](const QString &text) {
        const qsizetype i = texts.indexOf(text);
        return i < 0 ? -1.0 : paper.engine.places.at(i).x();
    };
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 2; ++k) {
            const QString child = QStringLiteral("child %1.%2").arg(p).arg(k);
            QVERIFY2(xOf(child) > xOf(QStringLiteral("parent %1").arg(p)) + 8,
                     qPrintable(texts.join(QLatin1Char('|'))));
            // The second column is not indented.
            QCOMPARE(xOf(QStringLiteral("c%1.%2").arg(p).arg(k)), xOf(QStringLiteral("p%1").arg(p)));
        }
    }
    QVERIFY(!texts.contains(QStringLiteral("child 2.0")));
    // Two open parents; two closed parents of leaves under each, and the closed third parent.
    QCOMPARE(MarkCounter::open, 2);
    QCOMPARE(MarkCounter::closed, 5);
}

void tst_GridPrinting::printsModelAfterRowsChange_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<QString>("change");
    for (bool tree : {false, true}) {
        for (const char *change : {"removed", "moved", "reset", "sorted"})
            QTest::addRow("%s %s", tree ? "tree" : "table", change) << tree << QString::fromLatin1(change);
    }
}

// A row's cells found for one print or paint must not outlive a change of the model's rows: the
// next print shows what the model holds then, every value once, none of the rows gone.
void tst_GridPrinting::printsModelAfterRowsChange()
{
    QFETCH(bool, tree);
    QFETCH(QString, change);
    const int columns = 3;
    QStandardItemModel model;
    int made = 0;
    const auto fill = [&](const QString &stem) {
        model.clear();
        model.setColumnCount(columns);
        // Each cell's own text colour: a cell drawn with another cell's roles shows in the pen.
        const auto rowOf = [&](const QString &name) {
            QList<QStandardItem *> items;
            for (int c = 0; c < columns; ++c) {
                items << new QStandardItem(QStringLiteral("%1%2c%3").arg(stem, name).arg(c));
                items.last()->setForeground(QColor::fromHsv((made * 23) % 360, 255, 40 + (made % 7) * 20));
                ++made;
            }
            return items;
        };
        for (int p = 0; p < 3; ++p) {
            QList<QStandardItem *> parent = rowOf(QStringLiteral("p%1").arg(p));
            if (tree) {
                for (int k = 0; k < 3; ++k)
                    parent.first()->appendRow(rowOf(QStringLiteral("p%1k%2").arg(p).arg(k)));
            }
            model.appendRow(parent);
        }
    };
    fill(QStringLiteral("a"));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    std::unique_ptr<GridBase> grid;
    if (tree) {
        auto *t = new TreeGrid;
        t->setViewType(TreeGrid::TreeView);
        grid.reset(t);
    } else {
        auto *g = new Grid;
        g->setViewType(Grid::TableView);
        grid.reset(g);
    }
    GridViewBase *view = grid->rootView();
    view->setModel(&proxy);
    grid->resize(600, 400);
    grid->show();
    const auto openAll = [&] {
        // A reset makes the columns again.
        for (int c = 0; c < view->columnCount(); ++c)
            view->column(c)->setWidth(120);
        if (auto *treeView = qobject_cast<GridTreeView *>(view))
            treeView->expandToLevel(2);
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
    };
    openAll();
    {
        Paper first;
        QVERIFY(printOnPaper(view, first) > 0);
        QVERIFY(first.engine.texts.contains(QStringLiteral("ap1c2")));
    }
    grid->grab();
    QStringList gone;
    if (change == QLatin1String("removed")) {
        // A row in the middle: every later one moves up by one.
        QStandardItem *from = tree ? model.item(1)->child(1) : nullptr;
        const QString name = tree ? QStringLiteral("ap1k1") : QStringLiteral("ap1");
        for (int c = 0; c < columns; ++c)
            gone << QStringLiteral("%1c%2").arg(name).arg(c);
        if (tree)
            from->parent()->removeRow(1);
        else
            model.removeRow(1);
    } else if (change == QLatin1String("moved")) {
        // The first row taken out and put back last, under another parent in the tree.
        const QList<QStandardItem *> taken = tree ? model.item(0)->takeRow(0) : model.takeRow(0);
        if (tree)
            model.item(2)->appendRow(taken);
        else
            model.appendRow(taken);
    } else if (change == QLatin1String("reset")) {
        for (int p = 0; p < 3; ++p) {
            for (int c = 0; c < columns; ++c)
                gone << QStringLiteral("ap%1c%2").arg(p).arg(c);
        }
        fill(QStringLiteral("b"));
    } else {
        // The proxy's layout changes: the same indexes stand for other rows.
        proxy.sort(1, Qt::DescendingOrder);
    }
    openAll();
    Paper paper;
    QVERIFY(printOnPaper(view, paper) > 0);
    const QStringList &texts = paper.engine.texts;
    QStringList expected;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < proxy.rowCount(parent); ++r) {
            for (int c = 0; c < columns; ++c)
                expected << proxy.index(r, c, parent).data().toString();
            walk(proxy.index(r, 0, parent));
        }
    };
    walk(QModelIndex());
    QCOMPARE(expected.size(), tree ? (change == QLatin1String("removed") ? 33 : 36) : (change == QLatin1String("removed") ? 6 : 9));
    for (const QString &value : expected)
        QVERIFY2(texts.count(value) == 1, qPrintable(value + QLatin1String(": ") + texts.join(QLatin1Char('|'))));
    const std::function<void(const QModelIndex &)> checkPens = [&](const QModelIndex &parent) {
        for (int r = 0; r < proxy.rowCount(parent); ++r) {
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = proxy.index(r, c, parent);
                const QColor pen = paper.engine.pens.value(texts.indexOf(index.data().toString()));
                const QColor own = index.data(Qt::ForegroundRole).value<QBrush>().color();
                QVERIFY2(pen == own, qPrintable(index.data().toString() + QLatin1Char(' ') + pen.name() + QLatin1Char(' ')
                                                + own.name()));
            }
            checkPens(proxy.index(r, 0, parent));
        }
    };
    checkPens(QModelIndex());
    for (const QString &value : gone)
        QVERIFY2(!texts.contains(value), qPrintable(value));
    // The values print in the model's order, row by row.
    QStringList printed;
    for (const QString &text : texts) {
        if (expected.contains(text))
            printed << text;
    }
    QCOMPARE(printed, expected);
}

void tst_GridPrinting::hostilePages_data()
{
    QTest::addColumn<bool>("cards");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<qreal>("margin"); // millimetres on every side
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    for (bool cards : {false, true}) {
        const char *kind = cards ? "cards" : "table";
        QTest::addRow("%s, tiny page", kind) << cards << 3 << QSizeF(2, 2) << 0.0;
        QTest::addRow("%s, NaN margins", kind) << cards << 3 << QSizeF(210, 297) << nan;
        QTest::addRow("%s, margins over the page", kind) << cards << 3 << QSizeF(210, 297) << 200.0;
        // Cards taller than the page, rows far wider than it.
        QTest::addRow("%s, many fields on a small page", kind) << cards << 120 << QSizeF(100, 60) << 0.0;
    }
}

// No page shape stops the pass from ending, or makes it print without end.
void tst_GridPrinting::hostilePages()
{
    QFETCH(bool, cards);
    QFETCH(int, fields);
    QFETCH(QSizeF, pageMm);
    QFETCH(qreal, margin);
    const int rows = 40;
    QStandardItemModel model(rows, fields);
    fillValues(model);
    std::unique_ptr<GridBase> grid = printedGrid(cards, Grid::BandedTableView);
    grid->rootView()->setModel(&model);
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("h.pdf")));
    printer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    Paper paper;
    OnPaper on(paper);
    vln_gridPrintCanvasPages = 0;
    QElapsedTimer timer;
    timer.start();
    grid->rootView()->print(&printer);
    QVERIFY(timer.elapsed() < 30000);
    // At most one page per row and strip of the page: every strip of a page shows a new part.
    QVERIFY2(vln_gridPrintCanvasPages <= rows * qMax(1, fields) * 40, qPrintable(QString::number(vln_gridPrintCanvasPages)));
    if (cards && fields == 120) {
        // Each card starts a page of its own, cut at the page's foot, and is not printed again.
        const int first = int(paper.engine.texts.count(QStringLiteral("v0-0")));
        QVERIFY2(first >= 1 && first <= 2, qPrintable(QString::number(first)));
    }
    QVERIFY(!grid->testAttribute(Qt::WA_WState_InPaintEvent));
}


void tst_GridPrinting::nothingOffPage_data()
{
    QTest::addColumn<bool>("cards");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("fields");
    QTest::newRow("table, strips") << false << int(Grid::TableView) << 40;
    QTest::newRow("banded, strips") << false << int(Grid::BandedTableView) << 40;
    QTest::newRow("cards") << true << 0 << 8;
    QTest::newRow("cards wider than the page") << true << 0 << 120;
}

// Rows and cards clip themselves to the strip's part of the page: nothing of the other strips,
// nor of the rows below the page, lands beside or under it on a sheet larger than the page.
void tst_GridPrinting::nothingOffPage()
{
    QFETCH(bool, cards);
    QFETCH(int, viewType);
    QFETCH(int, fields);
    const int rows = 300;
    QStandardItemModel model(rows, fields);
    fillValues(model);
    std::unique_ptr<GridBase> grid = printedGrid(cards, Grid::GridViewType(viewType));
    grid->rootView()->setModel(&model);
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("o.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRect page(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).toRect().size());
    QImage sheet(page.size() * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    vln_gridPrintCanvas = &sheet;
    vln_gridPrintCanvasPages = 0;
    const bool printed = grid->rootView()->print(&printer);
    vln_gridPrintCanvas = nullptr;
    QVERIFY(printed);
    QVERIFY(vln_gridPrintCanvasPages > 1);
    int inside = 0;
    QRect off, offTop;
    for (int y = 0; y < sheet.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            if (line[x] == qRgb(255, 255, 255))
                continue;
            if (page.contains(x, y))
                ++inside;
            else if (y < 41)
                offTop |= QRect(x, y, 1, 1); // the header bands of these sheets are at most 40 high
            else
                off |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("ink at %1,%2 %3x%4 off a page of %5x%6").arg(off.x()).arg(off.y()).arg(off.width()).arg(off.height()).arg(page.width()).arg(page.height())));
    QVERIFY(inside > 0);
    QVERIFY(offTop.isEmpty());
}

void tst_GridPrinting::picturesKeptOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pictures as they are") << QStringLiteral("picture");
    QTest::newRow("pictures scaled to the cell") << QStringLiteral("scaled");
    QTest::newRow("check boxes") << QStringLiteral("check");
    QTest::newRow("group rows' marks") << QStringLiteral("group");
    QTest::newRow("cards' captions of a sorted column") << QStringLiteral("sorted cards");
}

// What looks alike in many rows reaches the PDF as one picture drawn many times, not one copy per row.
void tst_GridPrinting::picturesKeptOnce()
{
    QFETCH(QString, kind);
    const int rows = 40;
    QImage pictures[2] = {QImage(16, 16, QImage::Format_ARGB32_Premultiplied),
            QImage(16, 16, QImage::Format_ARGB32_Premultiplied)};
    pictures[0].fill(Qt::red);
    pictures[1].fill(Qt::blue);
    QStandardItemModel model(rows, 2);
    for (int r = 0; r < rows; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("r%1").arg(r));
        if (kind == QLatin1String("check"))
            model.setData(model.index(r, 1), r % 3 == 0);
        else if (kind == QLatin1String("group"))
            model.setData(model.index(r, 1), QStringLiteral("v%1").arg(r));
        else
            model.setData(model.index(r, 1), pictures[r % 2]);
    }
    const bool cards = kind == QLatin1String("sorted cards");
    Grid table;
    table.setViewType(Grid::TableView);
    CardGrid cardGrid;
    cardGrid.setViewType(CardGrid::CardView);
    GridBase &grid = cards ? static_cast<GridBase &>(cardGrid) : static_cast<GridBase &>(table);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    if (cards) {
        // Every card shows the sorted column's caption with its sort mark.
        GridModelController *c = view->modelController();
        c->setSortOrder(c->getDataBinding(0), 0, SortAscending);
    }
    if (kind == QLatin1String("picture") || kind == QLatin1String("scaled")) {
        auto *column = qobject_cast<GridColumn *>(view->column(1));
        QVERIFY(column);
        column->setEditorType(GridEditor::Picture);
        auto *repository = qobject_cast<GridPictureEditorRepository *>(column->editorRepository());
        QVERIFY(repository);
        repository->setScaled(kind == QLatin1String("scaled"));
    }
    if (kind == QLatin1String("group")) {
        // Every record its own group: a group row, with its mark, per record.
        GridModelController *c = view->modelController();
        c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
        view->expandAll();
    }
    grid.resize(600, 400);
    grid.show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(view->print(&printer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header's and row headers' sections are a few pictures too; what a row draws must not add one per row.
    const qsizetype images = bytes.count("/Subtype /Image");
    QVERIFY2(images > 0 && images < rows / 2, qPrintable(QStringLiteral("%1 images for %2 rows").arg(images).arg(rows)));
}

void tst_GridPrinting::owedClipsPrintAsClipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent"); // the file's size at most, against the clipped one's (0: no bound)
    QTest::newRow("table") << QStringLiteral("table") << 6 << QStringLiteral("v%1-%2") << 90;
    QTest::newRow("table, texts cut to the cell") << QStringLiteral("table") << 6
                                                  << QStringLiteral("%1 a value far longer than its cell %2") << 90;
    // Marks stacked above the letters reach out of a one-line cell: those cells set their clip.
    QTest::newRow("table, marks above the cell") << QStringLiteral("table") << 6
                                                 << QStringLiteral("A\u030a\u0301\u0301\u0301%1 g\u0327\u0328\u0323%2")
                                                 << 0;
    QTest::newRow("table, column strips") << QStringLiteral("table") << 40 << QStringLiteral("v%1-%2") << 90;
    QTest::newRow("banded") << QStringLiteral("banded") << 6 << QStringLiteral("v%1-%2") << 90;
    QTest::newRow("tree") << QStringLiteral("tree") << 6 << QStringLiteral("v%1-%2") << 95;
    QTest::newRow("cards") << QStringLiteral("cards") << 6 << QStringLiteral("v%1-%2") << 99;
    QTest::newRow("pictures and check boxes") << QStringLiteral("pictures") << 4 << QStringLiteral("v%1-%2") << 0;
    QTest::newRow("an editor of the application's") << QStringLiteral("spilling") << 4 << QStringLiteral("v%1-%2") << 0;
}

// A cell on paper that leaves its clip unset, because what it draws stays inside, prints the very
// picture it printed clipped; what it cannot tell stays inside is drawn clipped.
void tst_GridPrinting::owedClipsPrintAsClipped()
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    QFETCH(QString, text);
    QFETCH(int, percent);
    const int rows = kind == QLatin1String("cards") ? 6 : 30;
    // Larger than its cell: the picture editor draws it cut to the cell.
    QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkGreen);
    std::unique_ptr<QAbstractItemModel> model;
    if (kind == QLatin1String("tree")) {
        // Nodes of five: a parent and four children.
        auto *tree = new QStandardItemModel(0, fields);
        QStandardItem *parent = nullptr;
        for (int r = 0; r < rows; ++r) {
            QList<QStandardItem *> items;
            for (int c = 0; c < fields; ++c)
                items << new QStandardItem(text.arg(r).arg(c));
            if (r % 5 == 0) {
                tree->appendRow(items);
                parent = items.first();
            } else {
                parent->appendRow(items);
            }
        }
        model.reset(tree);
    } else {
        auto *flat = new QStandardItemModel(rows, fields);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < fields; ++c)
                flat->setData(flat->index(r, c), text.arg(r).arg(c));
        if (kind == QLatin1String("pictures")) {
            for (int r = 0; r < rows; ++r) {
                flat->setData(flat->index(r, 1), picture);
                flat->setData(flat->index(r, 2), r % 2 == 0);
            }
        }
        model.reset(flat);
    }
    std::unique_ptr<GridBase> grid;
    if (kind == QLatin1String("tree")) {
        auto *tree = new TreeGrid;
        tree->setViewType(TreeGrid::TreeView);
        grid.reset(tree);
    } else {
        grid = printedGrid(kind == QLatin1String("cards"),
                kind == QLatin1String("banded") ? Grid::BandedTableView : Grid::TableView);
    }
    GridViewBase *view = grid->rootView();
    view->setModel(model.get());
    if (kind == QLatin1String("pictures")) {
        auto *column = qobject_cast<GridColumn *>(view->column(1));
        QVERIFY(column);
        column->setEditorType(GridEditor::Picture);
    }
    if (kind == QLatin1String("spilling")) {
        auto *column = qobject_cast<GridColumn *>(view->column(1));
        QVERIFY(column);
        column->setEditorRepository(new SpillingRepository);
    }
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    if (kind == QLatin1String("tree")) {
        // From the last parent up, so that the ones before keep their places.
        GridModelController *c = view->modelController();
        for (int r = rows / 5 - 1; r >= 0; --r)
            QVERIFY(c->expandRow(c->getGridRow(r)));
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QImage sheets[2];
    qint64 bytes[2] = {0, 0};
    for (int owed = 0; owed < 2; ++owed) {
        vln_gridPaperOwedClips = owed == 1;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const QString path = dir.filePath(QStringLiteral("owed%1.pdf").arg(owed));
        printer.setOutputFileName(path);
        QVERIFY(view->print(&printer));
        bytes[owed] = QFileInfo(path).size();
        // The pages one over another on one sheet, larger than a page: ink off the page shows too.
        const QSize page = printer.pageRect(QPrinter::DevicePixel).toRect().size();
        sheets[owed] = QImage(page * 2, QImage::Format_ARGB32);
        sheets[owed].fill(Qt::white);
        vln_gridPrintCanvas = &sheets[owed];
        vln_gridPrintCanvasPages = 0;
        const bool printed = view->print(&printer);
        vln_gridPrintCanvas = nullptr;
        QVERIFY(printed);
        QVERIFY(vln_gridPrintCanvasPages > 0);
    }
    vln_gridPaperOwedClips = true;
    QCOMPARE(sheets[1].size(), sheets[0].size());
    QRect differ;
    for (int y = 0; y < sheets[0].height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(sheets[0].constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(sheets[1].constScanLine(y));
        for (int x = 0; x < sheets[0].width(); ++x) {
            if (a[x] != b[x])
                differ |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("pictures differ in %1,%2 %3x%4")
                                                  .arg(differ.x()).arg(differ.y()).arg(differ.width()).arg(differ.height())));
    // The clips left out are left out of the file as well.
    if (percent > 0)
        QVERIFY2(bytes[1] * 100 <= bytes[0] * percent,
                qPrintable(QStringLiteral("%1 -> %2 bytes").arg(bytes[0]).arg(bytes[1])));
}

// The grid of a gathering case on its model: rows of "v<row>-<column>", grouped, a tree or with an
// editor of the application's that draws out of its cells.
std::unique_ptr<GridBase> gatheringGrid(const QString &kind, int fields, QStandardItemModel &model)
{
    const int rows = 70;
    const bool tree = kind == QLatin1String("tree");
    model.clear();
    model.setColumnCount(fields);
    if (tree) {
        QStandardItem *parent = nullptr;
        for (int r = 0; r < rows; ++r) {
            QList<QStandardItem *> items;
            for (int c = 0; c < fields; ++c)
                items << new QStandardItem(QStringLiteral("v%1-%2").arg(r).arg(c));
            if (r % 5 == 0) {
                model.appendRow(items);
                parent = items.first();
            } else {
                parent->appendRow(items);
            }
        }
    } else {
        model.setRowCount(rows);
        fillValues(model);
    }
    std::unique_ptr<GridBase> grid;
    if (tree) {
        auto *g = new TreeGrid;
        g->setViewType(TreeGrid::TreeView);
        grid.reset(g);
    } else {
        grid = printedGrid(kind == QLatin1String("cards"),
                kind == QLatin1String("banded") ? Grid::BandedTableView : Grid::TableView);
    }
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    GridModelController *controller = view->modelController();
    if (kind == QLatin1String("groups")) {
        for (int r = 0; r < rows; ++r)
            model.setData(model.index(r, 0), QStringLiteral("group %1").arg(r % 3));
        view->beginUpdate();
        controller->setGroupOrder(controller->getDataBinding(0), 0, SortAscending);
        controller->summary()->setFooterSetting(controller->getDataBinding(1), Qt::DisplayRole, GridSummary::Count);
        view->options()->setFooterSummaryVisible(true);
        view->endUpdate();
        view->expandAll();
    }
    if (kind == QLatin1String("spilling")) {
        if (auto *column = qobject_cast<GridColumn *>(view->column(1)))
            column->setEditorRepository(new SpillingRepository);
    }
    // Texts in full in the last column, cut short in the others.
    if (GridColumnBase *column = view->column(fields - 1))
        column->setWidth(120);
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    if (tree) {
        for (int r = rows / 5 - 1; r >= 0; --r)
            controller->expandRow(controller->getGridRow(r));
        view->requestUpdateLayout(true);
        QCoreApplication::processEvents();
    }
    return grid;
}

// The card grid of a gathering case, sorted by its second field when asked.
std::unique_ptr<GridBase> cardGatheringGrid(int fields, bool sorted, QStandardItemModel &model)
{
    std::unique_ptr<GridBase> grid = gatheringGrid(QStringLiteral("cards"), fields, model);
    if (sorted) {
        GridModelController *controller = grid->rootView()->modelController();
        controller->setSortOrder(controller->getDataBinding(1), 0, SortDescending);
        QCoreApplication::processEvents();
    }
    return grid;
}

void tst_GridPrinting::gatheredLinesPrintTheSame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fields");
    QTest::newRow("table") << QStringLiteral("table") << 6;
    // Cells cut at a strip's edge set their clip and draw their own lines.
    QTest::newRow("table, column strips") << QStringLiteral("table") << 40;
    QTest::newRow("banded") << QStringLiteral("banded") << 6;
    QTest::newRow("groups and footer") << QStringLiteral("groups") << 6;
    QTest::newRow("tree") << QStringLiteral("tree") << 6;
    // Its cells draw out of themselves and so set their clip.
    QTest::newRow("an editor of the application's") << QStringLiteral("spilling") << 4;
}

// The cells' lines written together at the end of a page of rows cover what they covered drawn
// one by one in their cells: the same fills in the same order, the same picture.
void tst_GridPrinting::gatheredLinesPrintTheSame()
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, fields, model);
    GridViewBase *view = grid->rootView();

    QTemporaryDir dir;
    QImage sheets[2];
    Paper papers[2];
    // Texts gathered are one item per font and colour, no longer the cells' own: the texts are
    // compared drawn one by one, the gathered ones on the printer's own pages (printsTheSamePdf).
    vln_gatheredTextEnabled = false;
    // Lines drawn one by one are drawn in their cells' places, to be told from gathered ones.
    vln_gridPaperLinesUnmoved = false;
    // A cell cut at a strip's edge gathers its lines cut to the strip: the same pixels, other fills.
    vln_gridPaperOwedCuts = false;
    const auto cuts = qScopeGuard([] { vln_gridPaperOwedCuts = true; });
    for (int gathered = 0; gathered < 2; ++gathered) {
        vln_gridPaperGatheredLines = gathered == 1;
        papers[gathered].engine.asPrinter = true;
        QVERIFY(printOnPaper(view, papers[gathered]) > 0);
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("lines%1.pdf").arg(gathered)));
        // The pages one over another on one sheet, larger than a page: ink off the page shows too.
        const QSize page = printer.pageRect(QPrinter::DevicePixel).toRect().size();
        sheets[gathered] = QImage(page * 2, QImage::Format_ARGB32);
        sheets[gathered].fill(Qt::white);
        vln_gridPrintCanvas = &sheets[gathered];
        vln_gridPrintCanvasPages = 0;
        const bool printed = view->print(&printer);
        vln_gridPrintCanvas = nullptr;
        QVERIFY(printed);
    }
    vln_gridPaperGatheredLines = true;
    vln_gatheredTextEnabled = true;
    vln_gridPaperLinesUnmoved = true;
    const PaperEngine &single = papers[0].engine;
    const PaperEngine &together = papers[1].engine;
    QCOMPARE(together.texts, single.texts);
    QCOMPARE(together.places, single.places);
    // The lines come later than the fills of the rows after them, which they do not overlap: the same
    // fills, in another order.
    const auto sorted = [](QList<QPair<QRectF, QColor>> fills) {
        std::stable_sort(fills.begin(), fills.end(), [](const auto &a, const auto &b) {
            const QRectF &r = a.first;
            const QRectF &q = b.first;
            return std::make_tuple(r.y(), r.x(), r.height(), r.width(), a.second.rgba())
                    < std::make_tuple(q.y(), q.x(), q.height(), q.width(), b.second.rgba());
        });
        return fills;
    };
    const QList<QPair<QRectF, QColor>> one = sorted(single.fills);
    const QList<QPair<QRectF, QColor>> all = sorted(together.fills);
    QCOMPARE(all.size(), one.size());
    for (qsizetype i = 0; i < one.size(); ++i) {
        QVERIFY2(all.at(i) == one.at(i),
                qPrintable(QStringLiteral("fill %1: %2,%3 %4x%5 drawn as %6,%7 %8x%9")
                                   .arg(i)
                                   .arg(one.at(i).first.x())
                                   .arg(one.at(i).first.y())
                                   .arg(one.at(i).first.width())
                                   .arg(one.at(i).first.height())
                                   .arg(all.at(i).first.x())
                                   .arg(all.at(i).first.y())
                                   .arg(all.at(i).first.width())
                                   .arg(all.at(i).first.height())));
    }
    // Most lines were gathered: far fewer fills were drawn in their cells' places.
    QVERIFY2(together.placedFills * 2 < single.placedFills,
            qPrintable(QStringLiteral("%1 of %2 fills in place").arg(together.placedFills).arg(single.placedFills)));
    QCOMPARE(sheets[1].size(), sheets[0].size());
    QRect differ;
    for (int y = 0; y < sheets[0].height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(sheets[0].constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(sheets[1].constScanLine(y));
        for (int x = 0; x < sheets[0].width(); ++x) {
            if (a[x] != b[x])
                differ |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(differ.isEmpty(),
            qPrintable(QStringLiteral("pictures differ in %1,%2 %3x%4")
                               .arg(differ.x())
                               .arg(differ.y())
                               .arg(differ.width())
                               .arg(differ.height())));
}

namespace {
// The printed file's pages as rendered and its text as read back, by the poppler tools.
struct RenderedPdf
{
    QList<QByteArray> pages;
    QByteArray text;
    bool ok = false;
};

bool popplerTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The view printed at the printer's high resolution to `name`.pdf in `dir`, its pages rendered at
// each resolution given and its text read with the layout kept.
RenderedPdf printRendered(GridViewBase *view, const QTemporaryDir &dir, const QString &name, const QStringList &dpis,
        const QPageSize &size = QPageSize(QPageSize::A4))
{
    RenderedPdf out;
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(size);
    printer.setOutputFileName(path);
    if (!view->print(&printer))
        return out;
    const QString render = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    for (const QString &dpi : dpis) {
        if (QProcess::execute(render, {QStringLiteral("-r"), dpi, path, dir.filePath(name + QLatin1Char('-') + dpi + QLatin1Char('-'))}) != 0)
            return out;
    }
    QDir rendered(dir.path(), name + QStringLiteral("-*.ppm"), QDir::Name);
    for (const QString &file : rendered.entryList()) {
        QFile page(rendered.filePath(file));
        if (!page.open(QIODevice::ReadOnly))
            return out;
        out.pages << page.readAll();
    }
    const QString textPath = dir.filePath(name + QStringLiteral(".txt"));
    if (QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), path, textPath})
            != 0)
        return out;
    QFile text(textPath);
    if (!text.open(QIODevice::ReadOnly))
        return out;
    out.text = text.readAll();
    out.ok = !out.pages.isEmpty();
    return out;
}

// Both prints show the same pages and read the same, and at least `values` of the cells' values
// are there to read.
void comparePrints(const RenderedPdf &was, const RenderedPdf &now, int values = 51)
{
    QCOMPARE(now.pages.size(), was.pages.size());
    for (qsizetype i = 0; i < was.pages.size(); ++i)
        QVERIFY2(now.pages.at(i) == was.pages.at(i), qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
    QVERIFY2(was.text.count('v') >= values, was.text.left(200).constData());
    QCOMPARE(now.text, was.text);
}
} // namespace

namespace {
QList<QList<QRectF>> pdfPageClips(const QString &path);
qsizetype pdfStateBlocks(const QString &path);
void comparePagesBesideClips(
        const RenderedPdf &was, const RenderedPdf &now, const QList<QList<QRectF>> &clips, int dpi);
} // namespace

void tst_GridPrinting::gatheredPrintsTheSamePdf_data()
{
    gatheredLinesPrintTheSame_data();
}

// The printer's own pages with the cells' texts and lines gathered look the same as with each drawn
// in its cell, at a resolution that puts the page's pixels between the grid's, and read the same.
void tst_GridPrinting::gatheredPrintsTheSamePdf()
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, fields, model);
    GridViewBase *view = grid->rootView();
    QTemporaryDir dir;
    RenderedPdf prints[2];
    // Cells cut at a strip's edge are compared on their own (cutCellsOwingTheirClipPrintAsClipped).
    vln_gridPaperOwedCuts = false;
    const auto cuts = qScopeGuard([] { vln_gridPaperOwedCuts = true; });
    for (int gathered = 0; gathered < 2; ++gathered) {
        vln_gridPaperGatheredLines = gathered == 1;
        vln_gatheredTextEnabled = gathered == 1;
        prints[gathered] = printRendered(view, dir, QStringLiteral("g%1").arg(gathered), {QStringLiteral("131")});
        vln_gridPaperGatheredLines = true;
        vln_gatheredTextEnabled = true;
        QVERIFY(prints[gathered].ok);
    }
    // A tree cell's lines, cut to the cell beforehand, may cover the pixels at its edge otherwise.
    if (kind == QLatin1String("tree")) {
        QVERIFY2(prints[0].text.count('v') >= 51, prints[0].text.left(200).constData());
        comparePagesBesideClips(prints[0], prints[1], pdfPageClips(dir.filePath(QStringLiteral("g0.pdf"))), 131);
    } else {
        comparePrints(prints[0], prints[1]);
    }
}

void tst_GridPrinting::cutCellsOwingTheirClipPrintAsClipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("fewerBlocks"); // most cut cells hold what they draw to the part in sight
    QTest::newRow("table") << QStringLiteral("table") << QString() << true;
    QTest::newRow("banded") << QStringLiteral("banded") << QString() << true;
    QTest::newRow("tree") << QStringLiteral("tree") << QString() << true;
    QTest::newRow("groups and footer") << QStringLiteral("groups") << QString() << true;
    // Texts running out of the part in sight set the clip.
    QTest::newRow("texts longer than their cells") << QStringLiteral("table") << QStringLiteral("long") << false;
    // A picture larger than its cell, a check box: cut by the strip, they set the clip.
    QTest::newRow("pictures larger than their cells") << QStringLiteral("table") << QStringLiteral("pictures") << false;
    QTest::newRow("wide grid lines") << QStringLiteral("table") << QStringLiteral("wide lines") << true;
    // The first columns are printed on every strip, the others scroll past them.
    QTest::newRow("fixed columns") << QStringLiteral("table") << QStringLiteral("fixed") << true;
    QTest::newRow("an editor of the application's") << QStringLiteral("spilling") << QString() << false;
}

// A cell cut by a strip's edge that leaves its clip owed, the part of it in sight, prints as it printed
// clipped: the same picture at the grid's resolution, the same pages but within a pixel of the clips'
// edges between its pixels (its lines are cut to the clip), the same text. What it cannot tell stays
// in sight is drawn clipped.
void tst_GridPrinting::cutCellsOwingTheirClipPrintAsClipped()
{
    QFETCH(QString, kind);
    QFETCH(QString, shape);
    QFETCH(bool, fewerBlocks);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    // Wider than a page: strips of columns, each cutting a cell of every row.
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, 40, model);
    GridViewBase *view = grid->rootView();
    const int rows = model.rowCount();
    if (shape == QLatin1String("long")) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 40; ++c)
                model.setData(
                        model.index(r, c), QStringLiteral("v%1-%2 a value far longer than its cell").arg(r).arg(c));
    } else if (shape == QLatin1String("pictures")) {
        QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkGreen);
        for (int c = 0; c < 40; c += 3) {
            auto *column = qobject_cast<GridColumn *>(view->column(c));
            QVERIFY(column);
            column->setEditorType(GridEditor::Picture);
            for (int r = 0; r < rows; ++r)
                model.setData(model.index(r, c), picture);
            if (c + 1 < 39) {
                for (int r = 0; r < rows; ++r)
                    model.setData(model.index(r, c + 1), r % 2 == 0);
            }
        }
    } else if (shape == QLatin1String("wide lines")) {
        view->options()->setGridLineWidth(3);
    } else if (shape == QLatin1String("fixed")) {
        view->column(0)->setFixedPosition(ItemPositionStart);
        view->column(1)->setFixedPosition(ItemPositionStart);
    }
    view->requestUpdateLayout(true);
    QCoreApplication::processEvents();

    QTemporaryDir dir;
    RenderedPdf prints[2];
    QImage sheets[2];
    qsizetype blocks[2] = {0, 0};
    for (int cuts = 0; cuts < 2; ++cuts) {
        vln_gridPaperOwedCuts = cuts == 1;
        const QString name = QStringLiteral("cut%1").arg(cuts);
        prints[cuts] = printRendered(view, dir, name, {QStringLiteral("96"), QStringLiteral("300")});
        blocks[cuts] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
        // The pages one over another at the grid's resolution, ink off the page too.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(name + QStringLiteral("-sheet.pdf")));
        sheets[cuts] = QImage(printer.pageRect(QPrinter::DevicePixel).toRect().size() * 2, QImage::Format_ARGB32);
        sheets[cuts].fill(Qt::white);
        vln_gridPrintCanvas = &sheets[cuts];
        vln_gridPrintCanvasPages = 0;
        const bool printed = view->print(&printer);
        vln_gridPrintCanvas = nullptr;
        vln_gridPaperOwedCuts = true;
        QVERIFY(printed);
        QVERIFY(prints[cuts].ok);
    }
    QVERIFY(sheets[1] == sheets[0]);
    QCOMPARE(prints[1].text, prints[0].text);
    const QList<QList<QRectF>> clips = pdfPageClips(dir.filePath(QStringLiteral("cut0.pdf")));
    // The renders come at 96 dpi and then at 300 dpi, a file each page.
    RenderedPdf at96[2];
    RenderedPdf at300[2];
    for (int cuts = 0; cuts < 2; ++cuts) {
        const qsizetype pages = prints[cuts].pages.size() / 2;
        at300[cuts].pages = prints[cuts].pages.mid(0, pages); // "-300-" sorts before "-96-"
        at96[cuts].pages = prints[cuts].pages.mid(pages);
    }
    comparePagesBesideClips(at96[0], at96[1], clips, 96);
    if (QTest::currentTestFailed())
        return;
    comparePagesBesideClips(at300[0], at300[1], clips, 300);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(blocks[1] > 0 && blocks[1] <= blocks[0],
            qPrintable(QStringLiteral("%1 state blocks, %2 with cut cells clipped").arg(blocks[1]).arg(blocks[0])));
    if (fewerBlocks)
        QVERIFY2(blocks[1] < blocks[0],
                qPrintable(QStringLiteral("%1 state blocks, %2 with cut cells clipped").arg(blocks[1]).arg(blocks[0])));
}

namespace {
// Fills every other row's panel with a gradient across it: no one colour, and not the same cut.
class GradientPanels : public QProxyStyle
{
public:
    GradientPanels() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        if (element == PE_PanelItemViewRow && item && (item->features & QStyleOptionViewItem::Alternate)) {
            QLinearGradient gradient(option->rect.topLeft(), option->rect.topRight());
            gradient.setColorAt(0, QColor(255, 220, 160));
            gradient.setColorAt(1, QColor(120, 160, 255));
            painter->fillRect(option->rect, gradient);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};
} // namespace

void tst_GridPrinting::rowsOwingTheirClipPrintAsClipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<QString>("shape");
    QTest::newRow("table, alternate base") << QStringLiteral("table") << true << QString();
    QTest::newRow("table, plain base") << QStringLiteral("table") << false << QString();
    QTest::newRow("banded, alternate base") << QStringLiteral("banded") << true << QString();
    QTest::newRow("tree") << QStringLiteral("tree") << true << QString();
    QTest::newRow("groups and footer, bands") << QStringLiteral("groups") << true << QString();
    // A few rows a page, the last cut by the strips at the page's foot.
    QTest::newRow("small pages") << QStringLiteral("groups") << true << QStringLiteral("small");
    QTest::newRow("wide grid lines") << QStringLiteral("table") << true << QStringLiteral("wide lines");
    // The panel is not one colour: cut, it would be another picture; those rows set the clip.
    QTest::newRow("a style's gradient panels") << QStringLiteral("table") << true << QStringLiteral("gradient");
}

// A data row cut by a strip's edge that leaves its clip owed and draws its lines, indent bands and
// panel cut to the part in sight prints as it printed clipped: the same pages but within a pixel of
// the clips' edges, the same text, in fewer state blocks. A panel it cannot cut is drawn clipped.
void tst_GridPrinting::rowsOwingTheirClipPrintAsClipped()
{
    QFETCH(QString, kind);
    QFETCH(bool, alternate);
    QFETCH(QString, shape);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    if (shape == QLatin1String("gradient"))
        QApplication::setStyle(new GradientPanels);
    const auto fusion = qScopeGuard([] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });
    QStandardItemModel model;
    // Wider than a page: strips of columns, each cutting every row.
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, 40, model);
    GridViewBase *view = grid->rootView();
    view->options()->setAlternatingRowColors(alternate);
    if (shape == QLatin1String("wide lines"))
        view->options()->setGridLineWidth(3);
    view->requestUpdateLayout(true);
    QCoreApplication::processEvents();
    const QPageSize page = shape == QLatin1String("small") ? QPageSize(QSizeF(120, 50), QPageSize::Millimeter)
                                                           : QPageSize(QPageSize::A4);

    QTemporaryDir dir;
    RenderedPdf prints[2];
    qsizetype blocks[2] = {0, 0};
    for (int owed = 0; owed < 2; ++owed) {
        vln_gridPaperOwedRows = owed == 1;
        const QString name = QStringLiteral("row%1").arg(owed);
        prints[owed] = printRendered(view, dir, name, {QStringLiteral("96"), QStringLiteral("300")}, page);
        vln_gridPaperOwedRows = true;
        blocks[owed] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
        QVERIFY(prints[owed].ok);
    }
    QCOMPARE(prints[1].text, prints[0].text);
    QVERIFY2(prints[0].text.count('v') >= 51, prints[0].text.left(200).constData());
    const QList<QList<QRectF>> clips = pdfPageClips(dir.filePath(QStringLiteral("row0.pdf")));
    RenderedPdf at96[2];
    RenderedPdf at300[2];
    for (int owed = 0; owed < 2; ++owed) {
        const qsizetype pages = prints[owed].pages.size() / 2;
        at300[owed].pages = prints[owed].pages.mid(0, pages); // "-300-" sorts before "-96-"
        at96[owed].pages = prints[owed].pages.mid(pages);
    }
    comparePagesBesideClips(at96[0], at96[1], clips, 96);
    if (QTest::currentTestFailed())
        return;
    comparePagesBesideClips(at300[0], at300[1], clips, 300);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(blocks[1] > 0 && blocks[1] < blocks[0],
            qPrintable(QStringLiteral("%1 state blocks, %2 with rows clipped").arg(blocks[1]).arg(blocks[0])));
}

namespace {
// Each of a printed file's zlib streams, inflated, is handed to take; false when the file cannot be read.
template<typename Take>
bool forEachPdfStream(const QString &path, Take take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at + 1)) {
        if (at >= 3 && bytes.mid(at - 3, 3) == "end")
            continue;
        const qsizetype begin = at + 7;
        const qsizetype end = bytes.indexOf("endstream", begin);
        if (end < 0)
            break;
        // Only zlib streams (fonts and pictures may be stored otherwise); qUncompress wants the
        // stream behind its expected size, and grows past a small guess.
        const uchar cmf = uchar(bytes.at(begin));
        const uchar flg = begin + 1 < end ? uchar(bytes.at(begin + 1)) : 0;
        if ((cmf & 0x0f) == 8 && (cmf * 256 + flg) % 31 == 0) {
            take(qUncompress(QByteArray::fromHex("00010000") + bytes.mid(begin, end - begin)));
        }
        at = end;
    }
    return true;
}

// Each line of a printed file's zlib streams is handed to take; false when the file cannot be read.
template<typename Take>
bool forEachPdfStreamLine(const QString &path, Take take)
{
    return forEachPdfStream(path, [&](const QByteArray &plain) {
        for (const QByteArray &line : plain.split('\n'))
            take(line);
    });
}

// The state blocks ("q") that a printed file's compressed streams open.
qsizetype pdfStateBlocks(const QString &path)
{
    qsizetype blocks = 0;
    const bool read = forEachPdfStreamLine(path, [&](const QByteArray &line) {
        if (line == "q" || line.startsWith("q ") || line.endsWith(" q"))
            ++blocks;
    });
    return read ? blocks : -1;
}

// The lines of a printed file's zlib streams that are `wanted`.
qsizetype pdfLines(const QString &path, const QByteArray &wanted)
{
    qsizetype count = 0;
    const bool read = forEachPdfStreamLine(path, [&](const QByteArray &line) { count += line == wanted; });
    return read ? count : -1;
}

// The bytes of a printed file's zlib streams, inflated.
qsizetype pdfStreamBytes(const QString &path)
{
    qsizetype bytes = 0;
    const bool read = forEachPdfStreamLine(path, [&](const QByteArray &line) { bytes += line.size() + 1; });
    return read ? bytes : -1;
}

// The rectangles that each page of a printed file clips to (a path of moves and lines closed by
// "W* n"), in points from the page's top left; empty when the file cannot be read.
QList<QList<QRectF>> pdfPageClips(const QString &path)
{
    QList<QList<QRectF>> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray bytes = file.readAll();
    const qsizetype box = bytes.indexOf("/MediaBox [");
    const QList<QByteArray> corners = box < 0
            ? QList<QByteArray>()
            : bytes.mid(box + 11, bytes.indexOf(']', box) - box - 11).simplified().split(' ');
    if (corners.size() != 4)
        return pages;
    const qreal height = corners.at(3).toDouble();
    forEachPdfStream(path, [&](const QByteArray &plain) {
        // A page's own stream starts with its graphics state; its first move is the page's.
        if (!plain.startsWith("/GSa gs"))
            return;
        QList<QRectF> clips;
        QTransform page;
        bool placed = false;
        QPolygonF path;
        for (const QByteArray &line : plain.split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (!placed && words.size() == 7 && words.at(6) == "cm") {
                page = QTransform(words[0].toDouble(), words[1].toDouble(), words[2].toDouble(), words[3].toDouble(),
                        words[4].toDouble(), words[5].toDouble());
                placed = true;
            } else if (words.size() == 3 && (words.at(2) == "m" || words.at(2) == "l")) {
                if (words.at(2) == "m")
                    path.clear();
                path << page.map(QPointF(words[0].toDouble(), words[1].toDouble()));
            } else if ((line == "W* n" || line == "W n") && !path.isEmpty()) {
                const QRectF r = path.boundingRect();
                clips << QRectF(r.left(), height - r.bottom(), r.width(), r.height());
                path.clear();
            } else if (line != "h") {
                path.clear();
            }
        }
        pages << clips;
    });
    return pages;
}

// Both renders at dpi show the same pages but for pixels within one device pixel of the edge of a
// clip that the first print wrote (`clips`, per page): a line cut to a clip's edge beforehand is
// covered a little otherwise there than one filled under the clip.
void comparePagesBesideClips(const RenderedPdf &was, const RenderedPdf &now, const QList<QList<QRectF>> &clips, int dpi)
{
    QCOMPARE(now.pages.size(), was.pages.size());
    QCOMPARE(clips.size(), was.pages.size());
    const qreal scale = dpi / 72.0;
    for (qsizetype i = 0; i < was.pages.size(); ++i) {
        if (now.pages.at(i) == was.pages.at(i))
            continue;
        const QImage a = QImage::fromData(was.pages.at(i), "PPM").convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage::fromData(now.pages.at(i), "PPM").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!a.isNull());
        QCOMPARE(b.size(), a.size());
        const int w = a.width();
        const int h = a.height();
        std::vector<char> edge(size_t(w) * size_t(h), 0);
        // The pixels [p, p + 1) that meet [lo, hi].
        const auto span = [](qreal lo, qreal hi, int end) {
            return std::make_pair(qBound(0, int(std::floor(lo)), end), qBound(0, int(std::ceil(hi)), end));
        };
        const auto mark = [&](qreal x0, qreal y0, qreal x1, qreal y1) {
            const auto [c0, c1] = span(x0, x1, w);
            const auto [r0, r1] = span(y0, y1, h);
            for (int y = r0; y < r1; ++y)
                std::fill(edge.begin() + qsizetype(y) * w + c0, edge.begin() + qsizetype(y) * w + c1, 1);
        };
        for (const QRectF &c : clips.at(i)) {
            const QRectF d(c.left() * scale, c.top() * scale, c.width() * scale, c.height() * scale);
            for (const qreal x : {d.left(), d.right()})
                mark(x - 1, d.top() - 1, x + 1, d.bottom() + 1);
            for (const qreal y : {d.top(), d.bottom()})
                mark(d.left() - 1, y - 1, d.right() + 1, y + 1);
        }
        for (int y = 0; y < h; ++y) {
            const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (pa[x] != pb[x] && !edge[size_t(y) * w + x])
                    QFAIL(qPrintable(QStringLiteral("page %1 differs at %2,%3 (%4 dpi), away from any clip's edge")
                                             .arg(i + 1)
                                             .arg(x)
                                             .arg(y)
                                             .arg(dpi)));
            }
        }
    }
    QCOMPARE(now.text, was.text);
}

// Prints the view with one of the paper switches off, then on (as it is left): both prints look
// and read the same at the grid's resolution and at one that puts the page's pixels between the
// grid's, and the one with the switch on writes fewer state blocks.
void printsAlikeInFewerBlocks(GridViewBase *view, bool &paperSwitch, const QString &offWords)
{
    QTemporaryDir dir;
    RenderedPdf prints[2];
    qsizetype blocks[2] = {0, 0};
    for (int on = 0; on < 2; ++on) {
        const QString name = QStringLiteral("s%1").arg(on);
        paperSwitch = on == 1;
        prints[on] = printRendered(view, dir, name, {QStringLiteral("96"), QStringLiteral("131")});
        paperSwitch = true;
        QVERIFY(prints[on].ok);
        blocks[on] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
    }
    comparePrints(prints[0], prints[1]);
    QVERIFY2(blocks[1] > 0 && blocks[1] < blocks[0],
            qPrintable(QStringLiteral("%1 state blocks, %2 %3").arg(blocks[1]).arg(blocks[0]).arg(offWords)));
}

// The same for the data row's gathering grid (its kind and fields).
void rowGridPrintsAlikeInFewerBlocks(bool &paperSwitch, const QString &offWords)
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, fields, model);
    printsAlikeInFewerBlocks(grid->rootView(), paperSwitch, offWords);
}

} // namespace

void tst_GridPrinting::movesBeforeClipsPrintTheSamePdf_data()
{
    gatheredLinesPrintTheSame_data();
    QTest::newRow("cards") << QStringLiteral("cards") << 6;
}

// A node moved before it is clipped writes the same clip on the page as one clipped first and
// then moved, in fewer state blocks: the pages look and read the same, at the grid's own
// resolution and at one that puts the page's pixels between the grid's.
void tst_GridPrinting::movesBeforeClipsPrintTheSamePdf()
{
    // Each clipped node wrote a block of nothing between its clip and its move.
    rowGridPrintsAlikeInFewerBlocks(vln_gridPaperMovesFirst, QStringLiteral("clipped first"));
}

void tst_GridPrinting::flushesPutBackPrintTheSamePdf_data()
{
    gatheredLinesPrintTheSame_data();
}

// The kept texts and lines of a page of rows written under one state that is put back by hand look
// and read as those written each under a save and restore of their own: at the grid's resolution
// and at one that puts the page's pixels between the grid's. Each row's writing drops blocks that
// held nothing.
void tst_GridPrinting::flushesPutBackPrintTheSamePdf()
{
    rowGridPrintsAlikeInFewerBlocks(vln_gridPaperFlushesPutBack, QStringLiteral("saved and restored"));
}

void tst_GridPrinting::rowLinesTogetherPrintTheSamePdf_data()
{
    gatheredLinesPrintTheSame_data();
}

// A row's own lines filled under one state, laid unmoved, look and read as each filled by itself
// under the row's move: at the grid's resolution and at one that puts the page's pixels between
// the grid's. Each row writes fewer state blocks.
void tst_GridPrinting::rowLinesTogetherPrintTheSamePdf()
{
    rowGridPrintsAlikeInFewerBlocks(vln_gridPaperRowLinesTogether, QStringLiteral("each filled by itself"));
}

namespace {
// Draws each tree level's line through the middle of its branch, as classic styles do.
class BranchLines : public QProxyStyle
{
public:
    BranchLines() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget) const override
    {
        if (element == PE_IndicatorBranch && (option->state & (State_Sibling | State_Item))) {
            const QRect r = option->rect;
            painter->fillRect(QRect(r.center().x(), r.top(), 1, r.height()), QColor(90, 90, 90));
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};
} // namespace

void tst_GridPrinting::treeBlankBranchesPrintTheSamePdf_data()
{
    QTest::addColumn<bool>("branchLines");
    QTest::newRow("branches drawing nothing") << false;
    QTest::newRow("branches drawing lines") << true;
}

// Tree cells whose levels' branches draw nothing leave their clip owed, and their border is written
// later cut to that clip: the pages look and read as with the clip set for the whole cell, at the
// grid's resolution, and at one that puts the page's pixels between the grid's but for the pixels
// at the clip's edge. Branches that draw keep the cell clipped.
void tst_GridPrinting::treeBlankBranchesPrintTheSamePdf()
{
    QFETCH(bool, branchLines);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    if (branchLines)
        QApplication::setStyle(new BranchLines);
    const auto fusion = qScopeGuard([] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });
    // The borders of cells cut at a strip's edge are cut with them (cutCellsOwingTheirClipPrintAsClipped).
    vln_gridPaperOwedCuts = false;
    const auto cuts = qScopeGuard([] { vln_gridPaperOwedCuts = true; });
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(QStringLiteral("tree"), 6, model);
    QTemporaryDir dir;
    if (!branchLines) {
        // At the grid's resolution the pages are the same; between its pixels the cell's lines,
        // cut to the cell beforehand, may cover the pixels at the cell's edge otherwise.
        RenderedPdf grid96[2];
        RenderedPdf between[2];
        qsizetype blocks[2] = {0, 0};
        qsizetype clips[2] = {0, 0};
        for (int on = 0; on < 2; ++on) {
            const QString name = QStringLiteral("c%1").arg(on);
            vln_gridPaperClippedBorders = on == 1;
            grid96[on] = printRendered(grid->rootView(), dir, name, {QStringLiteral("96")});
            between[on] = printRendered(grid->rootView(), dir, name + QStringLiteral("b"), {QStringLiteral("131")});
            vln_gridPaperClippedBorders = true;
            QVERIFY(grid96[on].ok && between[on].ok);
            blocks[on] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
            clips[on] = pdfLines(dir.filePath(name + QStringLiteral(".pdf")), "W* n");
        }
        comparePrints(grid96[0], grid96[1]);
        if (QTest::currentTestFailed())
            return;
        comparePagesBesideClips(between[0], between[1], pdfPageClips(dir.filePath(QStringLiteral("c0b.pdf"))), 131);
        // The rows without children write no clip of the cell's own, nor its state block.
        QVERIFY2(blocks[1] > 0 && blocks[1] < blocks[0],
                qPrintable(QStringLiteral("%1 state blocks, %2 clipped whole").arg(blocks[1]).arg(blocks[0])));
        QVERIFY2(clips[1] > 0 && clips[1] < clips[0],
                qPrintable(QStringLiteral("%1 clips, %2 clipped whole").arg(clips[1]).arg(clips[0])));
        return;
    }
    RenderedPdf prints[2];
    qsizetype blocks[2] = {0, 0};
    for (int on = 0; on < 2; ++on) {
        const QString name = QStringLiteral("b%1").arg(on);
        vln_gridPaperClippedBorders = on == 1;
        prints[on] = printRendered(grid->rootView(), dir, name, {QStringLiteral("96"), QStringLiteral("131")});
        vln_gridPaperClippedBorders = true;
        QVERIFY(prints[on].ok);
        blocks[on] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
    }
    comparePrints(prints[0], prints[1]);
    QCOMPARE(blocks[1], blocks[0]);
}

void tst_GridPrinting::groupBandsByHandPrintTheSamePdf_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fields");
    QTest::newRow("groups and footer") << QStringLiteral("groups") << 6;
    QTest::newRow("groups, column strips") << QStringLiteral("groups") << 40;
}

// Grouped rows' indent bands filled and lined under a pen and brush set by hand look and read as
// each fill and line drawn under its own save and restore, in fewer bytes.
void tst_GridPrinting::groupBandsByHandPrintTheSamePdf()
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, fields, model);
    QTemporaryDir dir;
    RenderedPdf prints[2];
    qsizetype bytes[2] = {0, 0};
    for (int on = 0; on < 2; ++on) {
        const QString name = QStringLiteral("h%1").arg(on);
        vln_gridPaperBandsByHand = on == 1;
        prints[on] = printRendered(grid->rootView(), dir, name, {QStringLiteral("96"), QStringLiteral("131")});
        vln_gridPaperBandsByHand = true;
        QVERIFY(prints[on].ok);
        bytes[on] = pdfStreamBytes(dir.filePath(name + QStringLiteral(".pdf")));
    }
    comparePrints(prints[0], prints[1]);
    // Each band wrote its state again before and after its fill and its line.
    QVERIFY2(bytes[1] > 0 && bytes[1] < bytes[0],
            qPrintable(QStringLiteral("%1 bytes, %2 saved and restored").arg(bytes[1]).arg(bytes[0])));
}

// Card pages whose nodes leave their clip owed print the pages of every node clipped, at
// resolutions other than the grid's, where the page's pixels fall between the grid's. A caption's
// background is a picture laid on its rectangle: a renderer lays a picture's edges on whole pixels
// of its own, so only its clip keeps the caption's edge where a clipped caption had it.
void tst_GridPrinting::cardPagesPrintAsClipped()
{
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(QStringLiteral("cards"), 6, model);
    GridViewBase *view = grid->rootView();
    QTemporaryDir dir;
    RenderedPdf prints[2];
    // Pictures cut beforehand show otherwise at their edges (cardPicturesUnclippedDifferAtTheirEdges).
    vln_paperPicturesUnclipped = false;
    const auto unclipped = qScopeGuard([] { vln_paperPicturesUnclipped = true; });
    for (int owed = 0; owed < 2; ++owed) {
        vln_gridPaperOwedClips = owed == 1;
        prints[owed] = printRendered(
                view, dir, QStringLiteral("o%1").arg(owed), {QStringLiteral("96"), QStringLiteral("131")});
        vln_gridPaperOwedClips = true;
        QVERIFY(prints[owed].ok);
    }
    comparePrints(prints[0], prints[1]);
}


void tst_GridPrinting::cardPagesWrittenTogetherPrintTheSame_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("sorted");
    QTest::newRow("cards") << 6 << false;
    // Captions cut short, a card taller than others.
    QTest::newRow("many fields") << 14 << false;
    // The sorting field's caption shows its glyph, and is drawn under its clip.
    QTest::newRow("a field sorting") << 6 << true;
}

// Card pages with the values' and captions' texts written together at the end of a page, the
// captions owing their clip but for their background picture, clipped nodes putting the painter
// back by hand and lines laid unmoved, look and read as pages of every node clipped under save and
// restore with each text and line written where it was drawn: at the grid's resolution and at one that puts the page's
// pixels between the grid's. Far fewer text objects, state blocks and pens are written.
void tst_GridPrinting::cardPagesWrittenTogetherPrintTheSame()
{
    QFETCH(int, fields);
    QFETCH(bool, sorted);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = cardGatheringGrid(fields, sorted, model);
    GridViewBase *view = grid->rootView();
    QTemporaryDir dir;
    RenderedPdf prints[2];
    qsizetype texts[2] = {0, 0};
    qsizetype blocks[2] = {0, 0};
    // Pictures cut beforehand show otherwise at their edges (cardPicturesUnclippedDifferAtTheirEdges).
    vln_paperPicturesUnclipped = false;
    const auto unclipped = qScopeGuard([] { vln_paperPicturesUnclipped = true; });
    for (int together = 0; together < 2; ++together) {
        vln_gatheredTextEnabled = together == 1;
        vln_gridPaperPutsBack = together == 1;
        vln_gridPaperOwedClips = together == 1;
        vln_gridPaperLinesUnmoved = together == 1;
        prints[together] = printRendered(
                view, dir, QStringLiteral("t%1").arg(together), {QStringLiteral("96"), QStringLiteral("131")});
        vln_gatheredTextEnabled = true;
        vln_gridPaperPutsBack = true;
        vln_gridPaperOwedClips = true;
        vln_gridPaperLinesUnmoved = true;
        QVERIFY(prints[together].ok);
        texts[together] = pdfLines(dir.filePath(QStringLiteral("t%1.pdf").arg(together)), "BT");
        blocks[together] = pdfStateBlocks(dir.filePath(QStringLiteral("t%1.pdf").arg(together)));
    }
    comparePrints(prints[0], prints[1]);
    // A caption's clip, and its end, are written without a pen: few clips carry a pen in their own
    // state (before anything is drawn under them).
    qsizetype pens = 0;
    qsizetype clips = 0;
    bool underClip = false;
    QVERIFY(forEachPdfStreamLine(dir.filePath(QStringLiteral("t1.pdf")), [&](const QByteArray &line) {
        if (line == "W* n" || line == "W n") {
            ++clips;
            underClip = true;
        } else if (underClip && line.endsWith(" SCN")) {
            ++pens;
            underClip = false;
        } else if (line != "q" && !line.endsWith(" cm")) {
            underClip = false;
        }
    }));
    // (The sorting field's caption pays its clip as a whole: it is written with its pen.)
    QVERIFY2(clips > 0 && (sorted || pens * 2 < clips),
            qPrintable(QStringLiteral("%1 clips with a pen of %2").arg(pens).arg(clips)));
    QVERIFY2(texts[1] > 0 && texts[1] * 3 < texts[0],
            qPrintable(QStringLiteral("%1 text objects, %2 drawn in place").arg(texts[1]).arg(texts[0])));
    QVERIFY2(blocks[1] > 0 && blocks[1] < blocks[0],
            qPrintable(QStringLiteral("%1 state blocks, %2 saved and restored").arg(blocks[1]).arg(blocks[0])));
}

namespace {
// The clips' rectangles that each page of a printed file sets, on its pages rendered at dpi.
QList<QList<QRectF>> pdfClipsOnPages(const QString &path, int dpi)
{
    QList<QList<QRectF>> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QRegularExpressionMatch box
            = QRegularExpression(QStringLiteral("/MediaBox \\[\\s*[\\d.]+ [\\d.]+ [\\d.]+ ([\\d.]+)"))
                      .match(QString::fromLatin1(file.readAll()));
    if (!box.hasMatch())
        return pages;
    const qreal height = box.captured(1).toDouble();
    const qreal k = dpi / 72.0;
    qreal scale = 0, dx = 0, dy = 0;
    QPolygonF corners;
    forEachPdfStreamLine(path, [&](const QByteArray &line) {
        const QList<QByteArray> w = line.split(' ');
        if (line.startsWith("/GSa gs /CSp cs")) {
            pages.append(QList<QRectF>());
            scale = 0;
        } else if (pages.isEmpty()) {
        } else if (scale == 0 && w.size() == 7 && w[6] == "cm" && w[1] == "0" && w[2] == "0") {
            scale = w[0].toDouble();
            dx = w[4].toDouble();
            dy = w[5].toDouble();
        } else if (w.size() == 3 && (w[2] == "m" || w[2] == "l")) {
            if (w[2] == "m")
                corners.clear();
            corners << QPointF(w[0].toDouble(), w[1].toDouble());
        } else if (line == "W* n" || line == "W n") {
            const QRectF r = corners.boundingRect();
            pages.last() << QRectF(QPointF((dx + scale * r.left()) * k, (height - dy + scale * r.top()) * k),
                    QPointF((dx + scale * r.right()) * k, (height - dy + scale * r.bottom()) * k));
        }
    });
    return pages;
}

// A rendered page's pixels (binary portable pixmap) and its size.
bool pixmapOfPage(const QByteArray &page, QSize &size, const uchar *&pixels)
{
    const QList<QByteArray> head = page.left(64).split('\n');
    if (head.size() < 4 || head[0] != "P6" || head[2] != "255")
        return false;
    const QList<QByteArray> wh = head[1].split(' ');
    if (wh.size() != 2)
        return false;
    size = QSize(wh[0].toInt(), wh[1].toInt());
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    if (page.size() < start + qsizetype(size.width()) * size.height() * 3)
        return false;
    pixels = reinterpret_cast<const uchar *>(page.constData()) + start;
    return true;
}
} // namespace

// Card pages whose captions' and cards' pictures are laid with no clip where the clip would hold
// them whole (and under the move written last) read the same, and look the same but within a
// device pixel of the edges of the clips they no longer set, at the grid's resolution and at one
// that puts the page's pixels between the grid's. They set far fewer clips and state blocks.
void tst_GridPrinting::cardPicturesUnclippedDifferAtTheirEdges_data()
{
    cardPagesWrittenTogetherPrintTheSame_data();
}

void tst_GridPrinting::cardPicturesUnclippedDifferAtTheirEdges()
{
    QFETCH(int, fields);
    QFETCH(bool, sorted);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = cardGatheringGrid(fields, sorted, model);
    GridViewBase *view = grid->rootView();
    // In the order the rendered pages' file names sort in.
    const QList<int> dpis{131, 96};
    QTemporaryDir dir;
    RenderedPdf prints[2];
    qsizetype clips[2] = {0, 0};
    qsizetype blocks[2] = {0, 0};
    for (int on = 0; on < 2; ++on) {
        const QString name = QStringLiteral("u%1").arg(on);
        vln_paperPicturesUnclipped = on == 1;
        vln_paperPicturesUnmoved = on == 1;
        prints[on] = printRendered(view, dir, name, {QStringLiteral("96"), QStringLiteral("131")});
        vln_paperPicturesUnclipped = true;
        vln_paperPicturesUnmoved = true;
        QVERIFY(prints[on].ok);
        clips[on] = pdfLines(dir.filePath(name + QStringLiteral(".pdf")), "W* n");
        blocks[on] = pdfStateBlocks(dir.filePath(name + QStringLiteral(".pdf")));
    }
    QCOMPARE(prints[1].text, prints[0].text);
    QVERIFY(prints[0].text.count('v') >= 51);
    const qsizetype pageCount = prints[0].pages.size() / dpis.size();
    QCOMPARE(prints[1].pages.size(), prints[0].pages.size());
    for (int d = 0; d < dpis.size(); ++d) {
        const QList<QList<QRectF>> edges = pdfClipsOnPages(dir.filePath(QStringLiteral("u0.pdf")), dpis[d]);
        QCOMPARE(edges.size(), pageCount);
        for (qsizetype i = 0; i < pageCount; ++i) {
            const QByteArray &was = prints[0].pages.at(d * pageCount + i);
            const QByteArray &now = prints[1].pages.at(d * pageCount + i);
            QSize size, sizeNow;
            const uchar *a = nullptr;
            const uchar *b = nullptr;
            QVERIFY(pixmapOfPage(was, size, a) && pixmapOfPage(now, sizeNow, b));
            QCOMPARE(sizeNow, size);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const qsizetype at = (qsizetype(y) * size.width() + x) * 3;
                    if (a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2])
                        continue;
                    const QPointF c(x + 0.5, y + 0.5);
                    const bool nearEdge = std::any_of(edges[i].begin(), edges[i].end(), [&](const QRectF &r) {
                        return r.adjusted(-1.5, -1.5, 1.5, 1.5).contains(c)
                                && (qAbs(c.x() - r.left()) <= 1.5 || qAbs(c.x() - r.right()) <= 1.5
                                        || qAbs(c.y() - r.top()) <= 1.5 || qAbs(c.y() - r.bottom()) <= 1.5);
                    });
                    QVERIFY2(nearEdge,
                            qPrintable(QStringLiteral("%1 dpi page %2 differs at %3,%4, away from any clip's edge")
                                               .arg(dpis[d])
                                               .arg(i + 1)
                                               .arg(x)
                                               .arg(y)));
                }
            }
        }
    }
    QVERIFY2(clips[1] > 0 && clips[1] * 2 < clips[0],
            qPrintable(QStringLiteral("%1 clips, %2 with every picture clipped").arg(clips[1]).arg(clips[0])));
    QVERIFY2(blocks[1] < blocks[0],
            qPrintable(QStringLiteral("%1 state blocks, %2 with every picture clipped").arg(blocks[1]).arg(blocks[0])));
}

// Captions let their style animate: a grid told otherwise between two prints is told again by the
// next one, though a page tells it once for all its captions.
void tst_GridPrinting::captionsAllowAnimationAtEveryPrint()
{
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(QStringLiteral("cards"), 4, model);
    QTemporaryDir dir;
    for (int print = 0; print < 2; ++print) {
        grid->setProperty("_vln_no_animation", true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("p%1.pdf").arg(print)));
        QVERIFY(grid->rootView()->layout()->printArea(&printer));
        QVERIFY2(grid->property("_vln_no_animation") == QVariant(false), qPrintable(QString::number(print)));
    }
}

void tst_GridPrinting::keptBoxesAndPicturesPrintTheSame_data()
{
    QTest::addColumn<bool>("cards");
    QTest::newRow("table") << false;
    QTest::newRow("cards") << true;
}

// Check boxes and scaled pictures printed again from the ones kept print as each drawn anew: boxes
// of other values, of another column's width and the indicator alone of a narrow column, pictures
// of another colour and of another size, all on the same pages.
void tst_GridPrinting::keptBoxesAndPicturesPrintTheSame()
{
    QFETCH(bool, cards);
    if (!popplerTools())
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed to render the pages");
    const int rows = 40;
    QImage pictures[2] = {QImage(16, 16, QImage::Format_ARGB32_Premultiplied),
            QImage(16, 16, QImage::Format_ARGB32_Premultiplied)};
    pictures[0].fill(QColor(200, 30, 30));
    pictures[1].fill(QColor(30, 30, 200));
    QStandardItemModel model(rows, 6);
    for (int r = 0; r < rows; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("v%1-0").arg(r));
        model.setData(model.index(r, 1), r % 3 == 0);
        model.setData(model.index(r, 2), (r / 2) % 2 == 0);
        model.setData(model.index(r, 3), pictures[r % 2]);
        model.setData(model.index(r, 4), pictures[(r / 3) % 2]);
        model.setData(model.index(r, 5), QStringLiteral("v%1-5").arg(r));
    }
    std::unique_ptr<GridBase> grid = printedGrid(cards, Grid::TableView);
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    const int widths[6] = {60, 70, 14, 40, 90, 60};
    for (int c = 0; c < 6; ++c) {
        auto *column = qobject_cast<GridColumn *>(view->column(c));
        QVERIFY(column);
        if (c == 1 || c == 2)
            column->setEditorType(GridEditor::CheckBox);
        if (c == 3 || c == 4) {
            column->setEditorType(GridEditor::Picture);
            auto *repository = qobject_cast<GridPictureEditorRepository *>(column->editorRepository());
            QVERIFY(repository);
            repository->setScaled(true);
            // Filling the cell: the two columns' pictures differ in width.
            repository->setAspectRatioMode(Qt::IgnoreAspectRatio);
        }
        if (!cards)
            column->setWidth(widths[c]);
    }
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    RenderedPdf prints[2];
    for (int kept = 0; kept < 2; ++kept) {
        vln_gridPrintedBoxesKept = kept == 1;
        vln_gridScaledPicturesKept = kept == 1;
        prints[kept] = printRendered(view, dir, QStringLiteral("k%1").arg(kept), {QStringLiteral("96"), QStringLiteral("131")});
        vln_gridPrintedBoxesKept = true;
        vln_gridScaledPicturesKept = true;
        QVERIFY(prints[kept].ok);
    }
    comparePrints(prints[0], prints[1], rows);
}

namespace {
// The inflated streams of the view printed to `name`.pdf in `dir` (empty when it did not print).
QList<QByteArray> printedStreams(GridViewBase *view, const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    QList<QByteArray> streams;
    if (view->print(&printer))
        forEachPdfStream(path, [&](const QByteArray &plain) { streams << plain; });
    return streams;
}

// Values of many widths: short ones, long ones cut at many places, and a few with a line break.
void mixedValues(QStandardItemModel &model)
{
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            model.setData(model.index(r, c),
                    r % 3 == 0           ? QStringLiteral("w%1").arg(c)
                            : r % 3 == 1 ? QStringLiteral("wide value %1-%2").arg(r).arg(c)
                                         : QStringLiteral("v%1\nnext").arg(c));
    QCoreApplication::processEvents();
}

// Puts the elide workers' test settings back at the end of a test.
struct ElideAheadSettings
{
    ~ElideAheadSettings()
    {
        vln_gridElideAheadWorkers = -1;
        vln_gridElideAheadWidthSkew = 0;
        vln_gridElideAheadWait = false;
    }
};
} // namespace

void tst_GridPrinting::elidedAheadPrintsTheSamePdf_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("skew");
    QTest::addColumn<bool>("wait");
    QTest::addColumn<bool>("mixed");
    // Every answer ready before its page: the page is painted from the workers' answers alone.
    QTest::newRow("table, answers ready") << QStringLiteral("table") << 6 << 0 << true << true;
    QTest::newRow("table, column strips, answers ready") << QStringLiteral("table") << 40 << 0 << true << true;
    QTest::newRow("banded, answers ready") << QStringLiteral("banded") << 6 << 0 << true << true;
    QTest::newRow("tree, answers ready") << QStringLiteral("tree") << 6 << 0 << true << false;
    QTest::newRow("groups and footer, answers ready") << QStringLiteral("groups") << 6 << 0 << true << false;
    // Answers taken as they come: some cells find theirs, others work them out.
    QTest::newRow("table, column strips, not waited") << QStringLiteral("table") << 40 << 0 << false << true;
    // A gather that gets the room wrong hands over answers no cell asks for.
    QTest::newRow("table, rooms wrong") << QStringLiteral("table") << 40 << 3 << true << true;
    QTest::newRow("tree, rooms wrong") << QStringLiteral("tree") << 6 << -5 << true << false;
}

// Texts elided by the workers ahead of the paint print the very pages the painting thread prints
// by itself, whether their answers are ready, late, or for the wrong rooms.
void tst_GridPrinting::elidedAheadPrintsTheSamePdf()
{
    QFETCH(QString, kind);
    QFETCH(int, fields);
    QFETCH(int, skew);
    QFETCH(bool, wait);
    QFETCH(bool, mixed);
    const ElideAheadSettings restore;
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(kind, fields, model);
    GridViewBase *view = grid->rootView();
    if (mixed)
        mixedValues(model);
    QTemporaryDir dir;
    vln_gridElideAheadWorkers = 0;
    const QList<QByteArray> alone = printedStreams(view, dir, QStringLiteral("alone"));
    QVERIFY(!alone.isEmpty());
    vln_gridElideAheadWorkers = -1;
    vln_gridElideAheadWidthSkew = skew;
    vln_gridElideAheadWait = wait;
    const quint64 taken = vln_gridElideAheadTaken;
    const quint64 missed = vln_gridElideAheadMissed;
    const QList<QByteArray> ahead = printedStreams(view, dir, QStringLiteral("ahead"));
    QCOMPARE(ahead.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i)
        QVERIFY2(ahead.at(i) == alone.at(i), qPrintable(QStringLiteral("stream %1 differs").arg(i)));
    // The workers' answers were what the cells drew: with every answer ready and the rooms right,
    // no cell of a plain table works out its own (a tree's first column is narrowed by the indent).
    if (QThread::idealThreadCount() >= 2 && wait && skew == 0) {
        QVERIFY(vln_gridElideAheadTaken - taken >= quint64(60 * (fields - 1)));
        if (kind != QLatin1String("tree"))
            QCOMPARE(vln_gridElideAheadMissed - missed, quint64(0));
    }
    if (QThread::idealThreadCount() < 2)
        QCOMPARE(vln_gridElideAheadTaken, taken);
}

// Answers of one print are not taken for the next: the model's values changed in between print as
// they would print with no workers at all.
void tst_GridPrinting::elidedAheadAfterModelChange()
{
    const ElideAheadSettings restore;
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = gatheringGrid(QStringLiteral("table"), 40, model);
    GridViewBase *view = grid->rootView();
    QTemporaryDir dir;
    vln_gridElideAheadWait = true;
    const QList<QByteArray> before = printedStreams(view, dir, QStringLiteral("before"));
    QVERIFY(!before.isEmpty());
    mixedValues(model);
    const quint64 taken = vln_gridElideAheadTaken;
    const QList<QByteArray> after = printedStreams(view, dir, QStringLiteral("after"));
    if (QThread::idealThreadCount() >= 2)
        QVERIFY(vln_gridElideAheadTaken > taken);
    vln_gridElideAheadWorkers = 0;
    const QList<QByteArray> alone = printedStreams(view, dir, QStringLiteral("alone"));
    QVERIFY(after != before);
    QCOMPARE(after.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i)
        QVERIFY2(after.at(i) == alone.at(i), qPrintable(QStringLiteral("stream %1 differs").arg(i)));
}

namespace {
// Memo values of several lines, some of them wrapped in narrow columns, one with a link when html.
void memoValues(QStandardItemModel &model, bool html, const QString &word)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            QString t = QStringLiteral("Memo %1.%2").arg(r).arg(c);
            for (int i = 0; i < (r * 3 + c) % 4; ++i)
                t += QStringLiteral("\n%1 line %2 of record %3").arg(word).arg(i + 2).arg(r);
            if (html)
                t = QStringLiteral("<b>%1</b> <a href=\"x\">link</a><br>%2")
                            .arg(r)
                            .arg(t.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
            model.setData(model.index(r, c), t);
        }
    }
    QCoreApplication::processEvents();
}

// A table or card grid of memo columns that grow their rows to the texts.
std::unique_ptr<GridBase> memoGrid(const QString &kind, bool html, QStandardItemModel &model)
{
    model.clear();
    model.setColumnCount(4);
    model.setRowCount(30);
    memoValues(model, html, QStringLiteral("further"));
    std::unique_ptr<GridBase> grid = printedGrid(kind == QLatin1String("cards"), Grid::TableView);
    GridViewBase *view = grid->rootView();
    view->setModel(&model);
    view->beginUpdate();
    for (int i = 0; i < view->columnCount(); ++i) {
        auto *column = qobject_cast<GridColumn *>(view->column(i));
        if (!column)
            continue;
        column->setEditorType(GridEditor::Memo);
        if (auto *memo = qobject_cast<GridMemoEditorRepository *>(column->editorRepository()))
            memo->setHTML(html);
        // One narrow column wraps its words anywhere.
        if (i == 1)
            column->setWidth(34);
    }
    view->options()->setRowAutoHeight(true);
    view->endUpdate();
    grid->resize(600, 400);
    grid->show();
    QCoreApplication::processEvents();
    return grid;
}

// Puts the memo glyphs back on at the end of a test.
struct MemoGlyphsSetting
{
    ~MemoGlyphsSetting() { vln_memoKeepsGlyphs = true; }
};

void compareStreams(const QList<QByteArray> &got, const QList<QByteArray> &expected)
{
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(got.at(i) == expected.at(i), qPrintable(QStringLiteral("stream %1 differs").arg(i)));
}
} // namespace

void tst_GridPrinting::memoKeptGlyphsPrintTheSamePdf_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("html");
    QTest::newRow("table, plain") << QStringLiteral("table") << false;
    QTest::newRow("table, html with links") << QStringLiteral("table") << true;
    QTest::newRow("cards, plain") << QStringLiteral("cards") << false;
    QTest::newRow("cards, html with links") << QStringLiteral("cards") << true;
}

// Memo cells drawn from the glyphs their layout kept print the file that shaping them again for the
// drawing prints, twice over (the second print finds the documents of the first).
void tst_GridPrinting::memoKeptGlyphsPrintTheSamePdf()
{
    QFETCH(QString, kind);
    QFETCH(bool, html);
    const MemoGlyphsSetting restore;
    QTemporaryDir dir;
    QStandardItemModel plainModel;
    vln_memoKeepsGlyphs = false;
    std::unique_ptr<GridBase> plain = memoGrid(kind, html, plainModel);
    const QList<QByteArray> expected = printedStreams(plain->rootView(), dir, QStringLiteral("shaped"));
    QVERIFY(!expected.isEmpty());
    vln_memoKeepsGlyphs = true;
    QStandardItemModel model;
    std::unique_ptr<GridBase> grid = memoGrid(kind, html, model);
    compareStreams(printedStreams(grid->rootView(), dir, QStringLiteral("kept")), expected);
    compareStreams(printedStreams(grid->rootView(), dir, QStringLiteral("again")), expected);
}

void tst_GridPrinting::memoKeptGlyphsAfterChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    for (const char *kind : {"table", "cards"}) {
        for (const char *change : {"values", "font", "width", "model deleted"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(change))))
                    << QString::fromLatin1(kind) << QString::fromLatin1(change);
    }
}

// A change between two prints prints what a grid made after it prints: the documents and glyphs the
// first print kept are not drawn for other texts, fonts or widths, nor for a model that is gone.
void tst_GridPrinting::memoKeptGlyphsAfterChanges()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    const MemoGlyphsSetting restore;
    QTemporaryDir dir;
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    const auto apply = [&](GridBase &grid, QStandardItemModel *&model) {
        GridViewBase *view = grid.rootView();
        if (change == QLatin1String("values")) {
            memoValues(*model, false, QStringLiteral("other"));
        } else if (change == QLatin1String("font")) {
            view->options()->setCellFont(font);
        } else if (change == QLatin1String("width")) {
            if (GridColumnBase *column = view->column(0))
                column->setWidth(52);
        } else {
            delete model;
            model = nullptr;
        }
        QCoreApplication::processEvents();
    };
    auto *model = new QStandardItemModel;
    const auto cleanup = qScopeGuard([&] { delete model; });
    std::unique_ptr<GridBase> grid = memoGrid(kind, false, *model);
    QVERIFY(!printedStreams(grid->rootView(), dir, QStringLiteral("first")).isEmpty());
    apply(*grid, model);
    const QList<QByteArray> after = printedStreams(grid->rootView(), dir, QStringLiteral("after"));

    vln_memoKeepsGlyphs = false;
    auto *freshModel = new QStandardItemModel;
    const auto freshCleanup = qScopeGuard([&] { delete freshModel; });
    std::unique_ptr<GridBase> fresh = memoGrid(kind, false, *freshModel);
    apply(*fresh, freshModel);
    const QList<QByteArray> expected = printedStreams(fresh->rootView(), dir, QStringLiteral("fresh"));
    if (change != QLatin1String("model deleted"))
        QVERIFY(!expected.isEmpty());
    compareStreams(after, expected);
}

QTEST_MAIN(tst_GridPrinting)
#include "tst_gridprinting.moc"
