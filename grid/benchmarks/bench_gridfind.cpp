// Find over a million rows, opening a column filter popup, and the stall of typing in the find panel,
// with a QSortFilterProxyModel and a plain loop over the same model as the peers.
#include <QtCore/QAbstractTableModel>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include "filter/GridColumnFilterPopup.h"
#include "primitives/GridFindPanelPrimitive.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace Vorlin;

namespace {

// Each benchmark builds a TextModel, hangs a grid view and its peers on it, and hands the
// competing operations as lambdas to measure() or measureInTurns(), which return one Timing per
// operation. The lambdas leave their row or count in locals of main(), which are compared after
// timing so that a fast but wrong result is flagged in the printed line. main() first looks for
// the "popup" and "profile" modes, which return early; otherwise it runs find, filtering and
// typing per shape, then the popup. The model is declared before the grid and the proxy that use
// it, so it is destroyed after them.
constexpr int kRows = 1000000;
constexpr int kColumns = 8;
// The rounds that count towards the best time; the cold round comes on top, so each operation runs
// six times.
constexpr int kRounds = 5;

// Texts in eight columns; the last row's last cell holds the one "needle", row 10 the one "pin".
class TextModel : public QAbstractTableModel
{
public:
    // Distinct shuffles the row numbers inside the texts, DistinctSorted leaves them rising, and
    // Repeating draws every column from 100 shared words.
    enum Shape { Distinct, DistinctSorted, Repeating };
    // With distinctInFirst above 0, column 0 holds that many different values whatever the shape;
    // with 0 it is filled like the other columns.
    TextModel(Shape shape, int distinctInFirst = 0)
    {
        // Sized once up front, so the fill below can assign through references into the list.
        cells.resize(qsizetype(kRows) * kColumns);
        // A permutation of the row numbers: each number occurs exactly once, so texts built from
        // it are unique within their column.
        std::vector<int> perm(kRows);
        for (int i = 0; i < kRows; ++i)
            perm[i] = i;
        // The fixed seed gives the same order on every run with the same standard library, so
        // figures from two runs compare the same data.
        if (shape != DistinctSorted)
            std::shuffle(perm.begin(), perm.end(), std::mt19937(7));
        // 37 and 100 share no factor, so i * 37 % 100 takes each value from 0 to 99 once: i = 1
        // gives "word 037 of the list", i = 3 gives "word 011 of the list". The words are all
        // different but not in sorted order.
        QList<QString> words(100);
        for (int i = 0; i < 100; ++i)
            words[i] = QStringLiteral("word %1 of the list").arg(i * 37 % 100, 3, 10, QLatin1Char('0'));
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                // In the branches below, perm[r] = 123456 gives "value 023456" with 50000 distinct
                // values, "c2 r0123456 text" in column 2 of a distinct shape, and words[82] in
                // column 2 of the repeating one, from (123456 + 26) % 100. None of these patterns
                // contains "needle", "pin" or a "z", which the expected rows and the typing test
                // rely on.
                QString &cell = cells[qsizetype(r) * kColumns + c];
                if (c == 0 && distinctInFirst > 0)
                    cell = QStringLiteral("value %1").arg(perm[r] % distinctInFirst, 6, 10, QLatin1Char('0'));
                else if (shape == Repeating)
                    cell = words[(perm[r] + c * 13) % 100];
                else
                    cell = QStringLiteral("c%1 r%2 text").arg(c).arg(perm[r], 7, 10, QLatin1Char('0'));
            }
        }
        // Written after the fill, which would otherwise overwrite it. It is the last element,
        // 999999 * 8 + 7 = 7999999, so a search row by row from the top has to pass every other
        // cell first.
        cells[qsizetype(kRows - 1) * kColumns + kColumns - 1] = QStringLiteral("the needle");
        // Element 10 * 8 + 3 = 83. main() expects this row number in expected[], so the two must
        // change together.
        cells[qsizetype(10) * kColumns + 3] = QStringLiteral("the pin");
    }
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kColumns; }
    // Needs a valid index of this model, since row and column go into the list position unchecked.
    // Every valid cell yields a QString, which the reads loop in main() depends on.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return cells.at(qsizetype(index.row()) * kColumns + index.column());
    }
    // Row after row: cell (r, c) is at r * kColumns + c.
    QList<QString> cells;
};

// The first time added is kept apart as the cold one and never enters best, so a slow first run
// cannot hide in the minimum nor be mistaken for it.
struct Timing
{
    // Negative means nothing has been added yet; measured times are not negative, so add() can use
    // it as its flag.
    double cold = -1;
    // Larger than any real time, so the second sample always replaces it.
    double best = 1e99;
    void add(double ms)
    {
        if (cold < 0)
            cold = ms;
        else
            best = std::min(best, ms);
    }
};

// Runs f once cold and kRounds times more. Whatever f destroys on its way out is part of the time.
template<typename F>
Timing measure(F f)
{
    Timing t;
    for (int i = 0; i <= kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.add(timer.nsecsElapsed() / 1e6);
    }
    return t;
}

// The sides of one comparison in turns, round by round, so that a change in the machine's load
// falls on all of them alike; the first round of each is its cold one.
std::vector<Timing> measureInTurns(const std::vector<std::function<void()>> &sides)
{
    // Results stand in the order of the sides, and main() picks them by that position. Values the
    // sides store through their captures are those of the last round.
    std::vector<Timing> t(sides.size());
    for (int i = 0; i <= kRounds; ++i)
        for (size_t k = 0; k < sides.size(); ++k) {
            QElapsedTimer timer;
            timer.start();
            sides[k]();
            t[k].add(timer.nsecsElapsed() / 1e6);
        }
    return t;
}

} // namespace

// A grid whose root view is of the named kind.
std::unique_ptr<GridBase> makeGrid(const QString &kind)
{
    // Any other name starting with "card" gives the plain card view, and a name that matches
    // nothing here ends as the table view at the bottom.
    if (kind.startsWith(QLatin1String("card"))) {
        auto grid = std::make_unique<CardGrid>();
        grid->setViewType(kind == QLatin1String("cardvertical") ? CardGrid::CardViewVertical : CardGrid::CardView);
        return grid;
    }
    if (kind == QLatin1String("tree") || kind == QLatin1String("bandedtree")) {
        auto grid = std::make_unique<TreeGrid>();
        grid->setViewType(kind == QLatin1String("tree") ? TreeGrid::TreeView : TreeGrid::BandedTreeView);
        return grid;
    }
    auto grid = std::make_unique<Grid>();
    grid->setViewType(kind == QLatin1String("banded")  ? Grid::BandedTableView
                    : kind == QLatin1String("vertical") ? Grid::TableViewVertical
                    : kind == QLatin1String("bandedvertical") ? Grid::BandedTableViewVertical
                                                              : Grid::TableView);
    return grid;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Line buffered, so each finished line appears at once even when the output goes into a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // "popup": only the column filter popup on the unsorted shape ("popup sorted": the sorted one), for a
    // profiler.
    if (app.arguments().contains(QStringLiteral("popup"))) {
        const bool sorted = app.arguments().contains(QStringLiteral("sorted"));
        // 50000 values over a million rows, so each value of column 0 occurs 20 times.
        TextModel model(sorted ? TextModel::DistinctSorted : TextModel::Repeating, 50000);
        Grid grid;
        grid.resize(800, 600);
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
        auto *column = qobject_cast<GridColumn *>(grid.rootView()->column(0));
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer timer;
            timer.start();
            // A new popup for every pass, so nothing held in the popup object itself carries over.
            // The time is taken before it is destroyed, unlike in the comparison at the end of
            // main().
            GridColumnFilterPopup popup(&grid, column);
            popup.updateAndShow(true);
            std::printf("%.1f ms\n", timer.nsecsElapsed() / 1e6);
        }
        return 0;
    }
    // "profile": only the find panel on the distinct shape, for a profiler ("profile pin": the text near
    // the start, many times; "profile repeating": the repeating shape).
    if (app.arguments().contains(QStringLiteral("profile"))) {
        const bool pin = app.arguments().contains(QStringLiteral("pin"));
        TextModel model(
                app.arguments().contains(QStringLiteral("repeating")) ? TextModel::Repeating : TextModel::Distinct);
        Grid grid;
        grid.resize(800, 600);
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
        GridFindPanelPrimitive panel(grid.rootView()->layout(), grid.rootView());
        // A search that stops at row 10 is too short to time alone, so 2000 of them are timed
        // together and the printed figure is the average of one.
        const int repeat = pin ? 2000 : 1;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer timer;
            timer.start();
            for (int k = 0; k < repeat; ++k) {
                // Emptying the text first makes the next call a change from no text to the text in
                // every round, instead of setting the same text again.
                panel.setFindText(QString());
                panel.setFindText(pin ? QStringLiteral("pin") : QStringLiteral("needle"));
            }
            std::printf("%.3f ms\n", timer.nsecsElapsed() / 1e6 / repeat);
        }
        return 0;
    }
    // "quick": one shape only (distinct, or the one named: "sorted", "repeating"), without the proxy, the
    // typing and the popup.
    // "filter": as "quick", with filtering by matches.
    const bool filterOnly = app.arguments().contains(QStringLiteral("filter"));
    // Quick leaves the proxy out of the find comparison only; with "filter" it still runs as the
    // peer of filtering by matches.
    const bool quick = filterOnly || app.arguments().contains(QStringLiteral("quick"));
    // "view=KIND": the search in another view kind (banded, vertical, bandedvertical, card, cardvertical, tree,
    // bandedtree); the table view by default.
    QString viewKind = QStringLiteral("table");
    // If several are given, the last one counts.
    for (const QString &a : app.arguments())
        if (a.startsWith(QLatin1String("view=")))
            viewKind = a.mid(5);
    std::printf("find over %d rows x %d columns, text in the last row, %s view; ms (cold / best of %d); limit 300 ms\n",
            kRows, kColumns, qPrintable(viewKind), kRounds);
    std::printf("  %-18s %20s %22s %20s %8s %8s\n", "shape", "find panel", "QSortFilterProxyModel", "plain loop",
            "/proxy", "/loop");
    const struct
    {
        const char *name;
        TextModel::Shape shape;
    } shapes[] = {{"distinct", TextModel::Distinct}, {"distinct sorted", TextModel::DistinctSorted},
            {"repeating", TextModel::Repeating}};
    for (const auto &s : shapes) {
        // Matters only in a quick run, and "repeating" wins over "sorted" if both are given.
        const TextModel::Shape quickShape = app.arguments().contains(QStringLiteral("repeating")) ? TextModel::Repeating
                : app.arguments().contains(QStringLiteral("sorted")) ? TextModel::DistinctSorted
                                                                     : TextModel::Distinct;
        if (quick && s.shape != quickShape)
            continue;
        TextModel model(s.shape);
        std::unique_ptr<GridBase> grid = makeGrid(viewKind);
        grid->resize(800, 600);
        GridViewBase *view = grid->rootView();
        view->setModel(&model);
        GridFindPanelPrimitive panel(view->layout(), view);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // -1 makes the proxy match against all columns, as the other sides do; a row passes if any
        // of its cells matches.
        proxy.setFilterKeyColumn(-1);
        // The needle in the last row, and a text of row 10 that shows what a search costs besides
        // walking the rows.
        const QString texts[] = {QStringLiteral("needle"), QStringLiteral("pin")};
        // The rows of the two texts as TextModel places them. They also tell the reads loop where
        // to stop.
        const int expected[] = {kRows - 1, 10};
        for (int t = 0; t < 2; ++t) {
            const QString &text = texts[t];
            int found = -1;
            int proxyRows = -1;
            int loopRow = -1;
            qint64 chars = 0;
            std::vector<std::function<void()>> sides;
            // The row is read from the focus directly after the text is set, so the check passes
            // only if the search has moved the focus by then.
            sides.push_back([&]() {
                panel.setFindText(QString());
                panel.setFindText(text);
                found = view->modelController()->focusedRowIndex();
            });
            sides.push_back([&]() {
                // Has to be reset in each round: the outer loop runs only while loopRow is
                // negative, so a row left from the round before would end it at once and time
                // nothing. The break below leaves just the inner loop; the same condition then
                // ends the outer one.
                loopRow = -1;
                for (int r = 0; r < kRows && loopRow < 0; ++r)
                    for (int c = 0; c < kColumns; ++c)
                        if (model.data(model.index(r, c), Qt::DisplayRole)
                                        .toString()
                                        .contains(text, Qt::CaseInsensitive)) {
                            loopRow = r;
                            break;
                        }
            });
            // Only the model's reads up to the row found: an index and a value per cell, the value's size
            // looked at.
            sides.push_back([&]() {
                // The sum gives the loop a result that is used later, in the printed line, so the
                // reads cannot be dropped as having no effect.
                chars = 0;
                for (int r = 0; r <= expected[t]; ++r)
                    for (int c = 0; c < kColumns; ++c) {
                        const QVariant v = model.data(model.index(r, c), Qt::DisplayRole);
                        // Looks at the string inside the variant without the copy toString() would
                        // make. Valid only because data() returns a QString for this role.
                        chars += static_cast<const QString *>(v.constData())->size();
                    }
            });
            // Pushed last, so the positions of the other three are the same with and without it.
            if (!quick)
                sides.push_back([&]() {
                    // The empty pattern lets every row back in, so each round filters from the
                    // full set. rowCount() makes the proxy build its mapping if it has none yet,
                    // which it otherwise puts off until asked.
                    proxy.setFilterRegularExpression(QRegularExpression());
                    proxy.setFilterRegularExpression(QRegularExpression(
                            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
                    proxyRows = proxy.rowCount();
                });
            const std::vector<Timing> m = measureInTurns(sides);
            const Timing &ours = m[0];
            const Timing &loop = m[1];
            const Timing &reads = m[2];
            // m[3] exists only when the proxy ran. In a quick run the default Timing stands in,
            // and the line shows -1.0 / 0.0 for the proxy and 0.00 for the ratio to it.
            const Timing theirs = quick ? Timing() : m[3];
            // Each text is in one row only, so the proxy must be left with exactly one.
            const bool same = found == expected[t] && loopRow == expected[t] && (quick || proxyRows == 1);
            if (t == 0) {
                std::printf("  %-18s %9.1f / %8.1f %10.1f / %9.1f %9.1f / %8.1f %8.2f %8.2f%s\n", s.name, ours.cold,
                        ours.best, theirs.cold, quick ? 0.0 : theirs.best, loop.cold, loop.best,
                        quick ? 0.0 : ours.best / theirs.best, ours.best / loop.best, same ? "" : "  RESULTS DIFFER");
                std::printf("  %-18s reads alone (index + data per cell) %.1f / %.1f ms; find panel / reads %.2f%s\n",
                        s.name, reads.cold, reads.best, ours.best / reads.best, chars > 0 ? "" : " ");
            } else {
                // Best times only, with three decimals, as reading up to row 10 touches just 88
                // cells.
                std::printf("  %-18s text in row 10: find panel %.3f ms, plain loop %.3f ms, reads alone %.3f ms%s\n",
                        s.name, ours.best, loop.best, reads.best, same ? "" : "  RESULTS DIFFER");
            }
        }

        // Filtering by matches: the rows without the text go, as the proxy's filter does.
        if (filterOnly || !quick) {
            // From here the panel hides rows instead of only moving the focus, so the check is on
            // the number of rows shown, which must be 1 on both sides.
            panel.setFilterByMatches(true);
            int shown = -1;
            int proxyRows = -1;
            std::vector<std::function<void()>> sides;
            sides.push_back([&]() {
                panel.setFindText(QString());
                panel.setFindText(QStringLiteral("needle"));
                shown = view->modelController()->getGridRowCount();
            });
            sides.push_back([&]() {
                proxy.setFilterRegularExpression(QRegularExpression());
                proxy.setFilterRegularExpression(
                        QRegularExpression(QStringLiteral("needle"), QRegularExpression::CaseInsensitiveOption));
                proxyRows = proxy.rowCount();
            });
            const std::vector<Timing> m = measureInTurns(sides);
            std::printf(
                    "  %-18s filter by matches %.1f / %.1f ms, QSortFilterProxyModel %.1f / %.1f ms, ratio %.2f%s\n",
                    s.name, m[0].cold, m[0].best, m[1].cold, m[1].best, m[0].best / m[1].best,
                    shown == 1 && proxyRows == 1 ? "" : "  RESULTS DIFFER");
            // Back to an unfiltered view with no text, so the typing below starts with all the
            // rows.
            panel.setFilterByMatches(false);
            panel.setFindText(QString());
        }
        if (quick)
            continue;
        // Typing "zneedle" letter by letter: the longest any one keystroke holds the event loop. No cell holds
        // any of the typed texts, so every keystroke starts a search through all the rows.
        QLineEdit *editor = panel.findWidget()->editor();
        // The maximum over 21 keystrokes, seven letters in three rounds; an average would hide the
        // single long pause that a user notices.
        double worst = 0;
        for (int round = 0; round < 3; ++round) {
            // Clearing and the events it leaves are handled before the timer starts, so they do
            // not count towards the first letter.
            editor->clear();
            QCoreApplication::processEvents();
            for (const QChar ch : QStringLiteral("zneedle")) {
                QElapsedTimer timer;
                timer.start();
                // The time covers the insertion and the events handled right after it, including
                // whatever part of the search runs in them.
                editor->insert(QString(ch));
                QCoreApplication::processEvents();
                worst = std::max(worst, timer.nsecsElapsed() / 1e6);
            }
            // Whatever search is still pending ends here, outside the measured keystrokes.
            for (int i = 0; i < 1000 && panel.isSearching(); ++i)
                QCoreApplication::processEvents();
        }
        std::printf("  %-18s typing stall, worst keystroke %.1f ms (limit 50 ms), each a search through all rows\n",
                s.name, worst);
    }

    if (quick)
        return 0;
    std::printf("\ncolumn filter popup, %d rows, 50000 distinct values; ms (cold / best of %d); limit 500 ms\n", kRows,
            kRounds);
    // The popup is opened on column 0, which holds "value ..." texts in both shapes; the shape
    // decides their order. Sorted means rising from 000000 to 049999 and starting again every
    // 50000 rows, 20 times over, not one rising run.
    const struct
    {
        const char *name;
        TextModel::Shape shape;
    } popupShapes[] = {{"unsorted", TextModel::Repeating}, {"sorted", TextModel::DistinctSorted}};
    for (const auto &s : popupShapes) {
        TextModel model(s.shape, 50000);
        Grid grid;
        grid.resize(800, 600);
        grid.setViewType(Grid::TableView);
        GridViewBase *view = grid.rootView();
        view->setModel(&model);
        auto *column = qobject_cast<GridColumn *>(view->column(0));
        int listed = 0;
        // Here the popup is destroyed inside the lambda, so the time includes building, showing,
        // counting and tearing it down.
        const Timing ours = measure([&]() {
            GridColumnFilterPopup popup(&grid, column);
            popup.updateAndShow(true);
            listed = popup.valueModel()->rowCount();
        });
        int distinct = 0;
        const Timing loop = measure([&]() {
            // The least work that gives the same list: read each cell, drop duplicates, sort. The
            // set has no order of its own, hence the sort; the zero-padded numbers make text order
            // the same as number order.
            QSet<QString> set;
            for (int r = 0; r < kRows; ++r)
                set.insert(model.data(model.index(r, 0), Qt::DisplayRole).toString());
            QList<QString> values(set.begin(), set.end());
            std::sort(values.begin(), values.end());
            distinct = int(values.size());
        });
        // A ratio below 1 means the popup was faster than the loop. The two counts must agree, so
        // the popup's model may hold one row per distinct value and no others.
        std::printf("  %-10s popup %8.1f / %8.1f   plain loop (set + sort) %8.1f / %8.1f   ratio %.2f  values %d%s\n",
                s.name, ours.cold, ours.best, loop.cold, loop.best, ours.best / loop.best, listed,
                listed == distinct ? "" : "  COUNTS DIFFER");
    }
    return 0;
}
