// Printing 10,000 rows to PDF: the grid's page pass against a QTextDocument table of the same
// cells printed to PDF, on the same model. Best of several rounds after a warm-up round, both
// sides alike. Run pinned: taskset -c N bench_gridprinting [shape 0-2]
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include <cstdio>
#include <functional>

VORLIN_USE_NAMESPACE

namespace {

const int Rows = 10000;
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

} // namespace

int main(int argc, char **argv)
{
    // Headless unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const Shape shapes[]
            = {{"short distinct", false, false}, {"short repeating", false, true}, {"long distinct", true, false}};
    std::printf("%-18s %12s %12s %8s | %s\n", "shape", "grid ms", "text doc ms", "ratio", "cold grid / text doc ms");
    // One shape per run when a number is given: the text document side takes long enough that
    // all three in one run would hold the benchmark machine for minutes.
    const int only = argc > 1 ? QByteArray(argv[1]).toInt() : -1;
    for (const Shape &shape : shapes) {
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
                    ok &= grid.rootView()->layout()->printArea(&printer);
                },
                &coldGrid);
        const double textMs = bestMs(
                3,
                [&] {
                    // What an application would write without the grid: a table of the same texts.
                    QTextDocument document;
                    QTextCursor cursor(&document);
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
