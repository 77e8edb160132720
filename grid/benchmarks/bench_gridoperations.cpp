// View operations against QTableView on the same models in the same run: select-all and copy
// of 100,000 rows x 10 columns as text and HTML (time and peak memory added), and keyboard
// navigation on a million rows (Down held for 1,000 rows, Page Down 100 times). Best of several
// rounds after a warm-up round; the cold round is printed separately.
#include <QtCore/QAbstractTableModel>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridViewOptions.h>

#include <malloc.h>

#include <algorithm>
#include <functional>

using namespace Vorlin;

namespace {

// Each measurement runs one round more than this: round 0 gives the cold figure, and the best is
// taken from the three after it.
constexpr int kRounds = 3;

// Values computed from the position: the model itself costs no memory per row.
class ShapeModel : public QAbstractTableModel
{
public:
    // The enumerators index the array in name(), so a new shape has to be added at the same
    // position in both lists, and needs its own case in data().
    enum Shape { DistinctShort, RepeatingShort, DistinctLong, RepeatingLong };
    ShapeModel(Shape shape, int rows, int columns) : m_shape(shape), m_rows(rows), m_columns(columns) { }
    // A valid parent has no rows or columns, which keeps the model a flat table with no children
    // under its cells.
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The same text answers for display and edit; other roles get an empty QVariant, so no
        // fonts, colours or sizes come from the model.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        const int r = index.row();
        const int c = index.column();
        switch (m_shape) {
        case DistinctShort:
            return QStringLiteral("%1-%2").arg(r).arg(c);
        case RepeatingShort:
            // Ten different texts in the whole model: row 12, column 3 gives 15 % 10, so "v5".
            return QStringLiteral("v%1").arg((r + c) % 10);
        case DistinctLong:
            return QStringLiteral("Customer %1 ordered item %2 for the north-east warehouse").arg(r).arg(c);
        case RepeatingLong:
            // The angle brackets and the ampersand are markup in HTML, so this text has to be
            // escaped there and its HTML form is longer than its plain form.
            return QStringLiteral("Customer %1 ordered from the <north> & east warehouse").arg((r + c) % 10);
        }
        return QVariant();
    }
    static const char *name(Shape s)
    {
        static const char *names[] = {"distinct short", "repeating short", "distinct long", "repeating long"};
        return names[s];
    }

private:
    Shape m_shape;
    int m_rows;
    int m_columns;
};

struct Figure
{
    double cold = 0;
    // Starts above any real time, so the first warm round always replaces it.
    double best = 1e300;
    double peakMb = 0; // the largest peak-memory increase of any round
};

// Peak resident memory of the process in kB; clear_refs value 5 resets it to the current size.
long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   51200 kB" loses its six-character label, is trimmed and split at
    // the blank, which leaves 51200.
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Current resident memory in kB, read the same way from VmRSS. It returns -1 when the file or the
// line is not there, and measure() then leaves the memory figure alone.
long currentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void resetPeak()
{
    // Memory freed by the last round goes back first, or this round would reuse it unseen.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Runs prepare and round in pairs. Only round is timed; prepare puts the state back, so that every
// round starts from the same point and what it frees is gone before the memory baseline is taken.
Figure measure(const std::function<void()> &prepare, const std::function<void()> &round)
{
    Figure f;
    for (int i = 0; i <= kRounds; ++i) {
        prepare();
        resetPeak();
        // Read after the reset, so that the peak and this baseline start from about the same size.
        // With 204800 kB before and a peak of 256000 kB, the round added 51200 / 1024 = 50 MB.
        const long before = currentKb();
        QElapsedTimer t;
        t.start();
        round();
        // The time is taken before the peak is read, which keeps the parsing of the status file
        // out of it.
        const double ms = t.nsecsElapsed() / 1e6;
        const long peak = peakKb();
        if (before > 0 && peak > 0)
            f.peakMb = qMax(f.peakMb, (peak - before) / 1024.0);
        // The memory figure above includes the cold round; the best time does not.
        if (i == 0)
            f.cold = ms;
        else
            f.best = qMin(f.best, ms);
    }
    return f;
}

// Divides the times by divisor to give a cost per step: 250 ms for 1,000 key presses prints as
// 0.250. The ratio uses the undivided times, grid over peer, so a value above 1 means the grid
// took longer.
void print(const char *what, const char *shape, const Figure &grid, const Figure &peer, const char *unit = "ms",
        double divisor = 1.0)
{
    std::printf("%-34s %-16s grid %9.3f %s (cold %9.3f, +%6.1f MB)  QTableView %9.3f %s (cold %9.3f, +%6.1f MB)  "
                "ratio %.2fx\n",
            what, shape, grid.best / divisor, unit, grid.cold / divisor, grid.peakMb, peer.best / divisor, unit,
            peer.cold / divisor, peer.peakMb, peer.best > 0 ? grid.best / peer.best : 0.0);
    std::fflush(stdout);
}

// What an application writes to copy a QTableView's selection: the selected indexes in row
// and column order, tabs between cells and line feeds between rows.
void tableCopy(QTableView &table)
{
    QModelIndexList indexes = table.selectionModel()->selectedIndexes();
    // selectedIndexes() promises no order, and the separators below depend on cells of one row
    // being next to each other.
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    QString text;
    int previousRow = indexes.isEmpty() ? 0 : indexes.first().row();
    bool first = true;
    for (const QModelIndex &index : std::as_const(indexes)) {
        // The separator is written before every cell but the first, so there is none at the end:
        // cells a and b in one row and c in the next give "a", tab, "b", line feed, "c".
        if (!first)
            text += index.row() != previousRow ? QLatin1Char('\n') : QLatin1Char('\t');
        first = false;
        previousRow = index.row();
        text += index.data().toString();
    }
    QApplication::clipboard()->setText(text);
}

// Sends each press and release straight to the target, without a trip through the event queue.
// sendEvent() does not take ownership, so the events can live on the stack. Pending events,
// repaints among them, are processed once after the last key and count towards the caller's time.
void pressKeys(QWidget *target, Qt::Key key, int count)
{
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("View operations against QTableView, best of %d rounds after a warm-up round\n", kRounds);

    // Select-all and copy, 100,000 x 10.
    constexpr int copyRows = 100000;
    constexpr int copyColumns = 10;
    // The two variables combine: quick alone copies one shape and stops before the navigation
    // part, navigation alone skips the copy part, and both together navigate on 2,000 rows.
    const bool quick = qEnvironmentVariableIsSet("VORLIN_BENCH_QUICK");
    const bool navOnly = qEnvironmentVariableIsSet("VORLIN_BENCH_NAV");
    const QList<ShapeModel::Shape> copyShapes = quick
            ? QList<ShapeModel::Shape> {ShapeModel::DistinctShort}
            : QList<ShapeModel::Shape> {ShapeModel::DistinctShort, ShapeModel::RepeatingShort, ShapeModel::DistinctLong,
                    ShapeModel::RepeatingLong};
    for (auto shape : navOnly ? QList<ShapeModel::Shape> {} : copyShapes) {
        // Declared before the two views, so it is destroyed after them.
        ShapeModel model(shape, copyRows, copyColumns);
        Grid grid;
        grid.resize(800, 600);
        grid.setViewType(Grid::TableView);
        grid.rootView()->options()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
        grid.rootView()->setModel(&model);
        grid.show();
        // Lets the pending show and layout events run now, so that they do not fall into the first
        // timed round.
        QApplication::processEvents();
        QTableView table;
        table.resize(800, 600);
        table.setModel(&model);
        table.show();
        QApplication::processEvents();
        // Drops the previous round's clipboard data. It runs in the prepare step, before the
        // memory baseline, so that each copy's memory counts as newly added.
        const auto clear = [] {
            QApplication::clipboard()->clear();
            QApplication::processEvents();
        };
        const Figure g = measure(
                [&] {
                    clear();
                    grid.rootView()->deselectAll();
                },
                [&] {
                    grid.rootView()->selectAll();
                    grid.rootView()->copy();
                });
        // The clipboard still holds the last round's copy here. The sizes have to be read before
        // the next measure(), whose prepare step clears it.
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        const qsizetype textSize = mime ? mime->text().size() : 0;
        const qsizetype htmlSize = mime ? mime->html().size() : 0;
        // What a paste into this process costs on top: both formats read back as strings.
        qsizetype readBack = 0;
        const Figure gRead = measure(
                [&] {
                    clear();
                    grid.rootView()->deselectAll();
                },
                [&] {
                    grid.rootView()->selectAll();
                    grid.rootView()->copy();
                    const QMimeData *m = QApplication::clipboard()->mimeData();
                    readBack = m ? m->text().size() + m->html().size() : 0;
                });
        const Figure t = measure(
                [&] {
                    clear();
                    table.clearSelection();
                },
                [&] {
                    table.selectAll();
                    tableCopy(table);
                });
        const Figure tRead = measure(
                [&] {
                    clear();
                    table.clearSelection();
                },
                [&] {
                    table.selectAll();
                    tableCopy(table);
                    // The peer put only text on the clipboard, so only text is read back here,
                    // while the grid's round reads text and HTML.
                    readBack += QApplication::clipboard()->text().size();
                });
        print("select all + copy 100k x 10", ShapeModel::name(shape), g, t);
        print("  ... and read back as strings", ShapeModel::name(shape), gRead, tRead);
        std::printf("%-34s %-16s text %lld chars, html %lld chars (the peer copies text only)\n", "", "",
                static_cast<long long>(textSize), static_cast<long long>(htmlSize));
        if (readBack <= 0)
            std::printf("  READ BACK EMPTY\n");
    }

    // Keyboard navigation on a million rows.
    if (quick && !navOnly)
        return 0;
    const int navRows = navOnly && quick ? 2000 : 1000000;
    for (auto shape : {ShapeModel::DistinctShort, ShapeModel::RepeatingLong}) {
        ShapeModel model(shape, navRows, 10);
        Grid grid;
        grid.resize(1200, 800);
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
        grid.show();
        QApplication::processEvents();
        grid.rootView()->requestUpdateLayout(true);
        QTableView table;
        table.resize(1200, 800);
        table.setModel(&model);
        table.show();
        QApplication::processEvents();
        QWidget *gridTarget = grid.viewport();
        // Keys go where a user's keys go: to the focused widget of the active window.
        grid.activateWindow();
        grid.setFocus();
        QApplication::processEvents();

        QWidget *tableTarget = &table;
        // Every round starts again from row 0, so that each one covers the same 1,000 steps.
        const Figure gDown = measure([&] { grid.rootView()->setCellFocus(0, 0, Qt::NoModifier, 0); },
                [&] { pressKeys(gridTarget, Qt::Key_Down, 1000); });
        // Read before the Page Down rounds move the focus back to row 0. It is printed beside the
        // table's row to show whether both views moved equally far.
        const int gridAfterDown = grid.rootView()->focusedRowIndex();
        const Figure gPage = measure([&] { grid.rootView()->setCellFocus(0, 0, Qt::NoModifier, 0); },
                [&] { pressKeys(gridTarget, Qt::Key_PageDown, 100); });
        const int gridAfterPage = grid.rootView()->focusedRowIndex();
        // Activation and focus pass to the table only after the grid's rounds are done, since the
        // keys of each side are measured with that side focused.
        table.activateWindow();
        table.setFocus();
        QApplication::processEvents();
        const Figure tDown = measure(
                [&] { table.setCurrentIndex(model.index(0, 0)); }, [&] { pressKeys(tableTarget, Qt::Key_Down, 1000); });
        const int tableAfterDown = table.currentIndex().row();
        const Figure tPage = measure([&] { table.setCurrentIndex(model.index(0, 0)); },
                [&] { pressKeys(tableTarget, Qt::Key_PageDown, 100); });
        print("Down x1000, per step", ShapeModel::name(shape), gDown, tDown, "ms", 1000.0);
        std::printf("%-34s %-16s after Down: grid row %d, QTableView row %d\n", "", "", gridAfterDown, tableAfterDown);
        print("Page Down x100, per step", ShapeModel::name(shape), gPage, tPage, "ms", 100.0);
        std::printf("%-34s %-16s after Page Down: grid row %d, QTableView row %d\n", "", "", gridAfterPage,
                table.currentIndex().row());
    }
    return 0;
}
