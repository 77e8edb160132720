// The table view against QTableView on the same million-row, 20-column model at 1600 x 900:
// first show and paint, a one-page scroll with its repaint, the hover hit test and the relayout
// after resizing one column. Every side runs on the same model in the same run, best of several
// rounds after a warm-up round; the cold round is printed separately.
// With --wide: page, line, thumb-drag and sideways scrolling of 100,000 records at 8, 30 and 200
// columns in every view kind, each kind against the table view on the same data in the same run.
// With --summaries: a repaint, and a sideways scroll with its repaint, of a grouped table whose
// footer and group summaries sum every column, at 30 and 200 columns, in two summary places and
// with repeating and distinct values; for comparing builds.
#include <QtCore/QAbstractTableModel>
#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTreeView.h>
#include <VorlinGrid/GridTreeView.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include <functional>
#include <memory>

using namespace Vorlin;

namespace {

constexpr int kRows = 1000000;
constexpr int kColumns = 20;
constexpr int kRounds = 9;
const QSize kViewport(1600, 900);

// Values computed from the position, so that a million rows cost no memory of their own.
class ShapeModel : public QAbstractTableModel
{
public:
    enum Shape { DistinctShort, RepeatingShort, DistinctLong, RepeatingLong };
    explicit ShapeModel(Shape shape) : m_shape(shape) { }
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        const int r = index.row();
        const int c = index.column();
        switch (m_shape) {
        case DistinctShort:
            return QStringLiteral("%1-%2").arg(r).arg(c);
        case RepeatingShort:
            return QStringLiteral("v%1").arg((r + c) % 10);
        case DistinctLong:
            return QStringLiteral("Customer %1 ordered item %2 for the north-east warehouse").arg(r).arg(c);
        case RepeatingLong:
            return QStringLiteral("Customer %1 ordered from the north-east warehouse").arg((r + c) % 10);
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
};

struct Figure
{
    double cold = 0;
    double best = 1e300;
};

// Profiling aid: BENCH_ROUNDS raises the number of rounds, so that a profile is mostly steady state.
int roundCount()
{
    static const int rounds = qMax(kRounds, qEnvironmentVariableIntValue("BENCH_ROUNDS"));
    return rounds;
}

Figure measure(const std::function<double()> &round)
{
    Figure f;
    f.cold = round();
    for (int i = 0, n = roundCount(); i < n; ++i)
        f.best = qMin(f.best, round());
    return f;
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

void print(const char *what, const char *shape, const Figure &grid, const Figure &peer)
{
    std::printf("%-28s %-16s grid %9.3f ms (cold %9.3f)  QTableView %9.3f ms (cold %9.3f)  ratio %.2fx\n", what, shape,
            grid.best, grid.cold, peer.best, peer.cold, peer.best > 0 ? grid.best / peer.best : 0.0);
    std::fflush(stdout);
}

void printOne(const char *what, const char *shape, const Figure &grid, const char *goal)
{
    std::printf("%-28s %-16s grid %9.4f ms (cold %9.4f)  goal %s\n", what, shape, grid.best, grid.cold, goal);
    std::fflush(stdout);
}

// Both sides show the same cells: 100-pixel columns, rows as tall as QTableView's default rows,
// no row numbers.
int tableRowHeight()
{
    static int height = 0;
    if (!height) {
        QTableView table;
        height = table.verticalHeader()->defaultSectionSize();
    }
    return height;
}

void sameCells(Grid &grid)
{
    GridViewBase *view = grid.rootView();
    view->beginUpdate();
    // A row is its cell plus the grid line under it.
    view->options()->setCellHeight(tableRowHeight() - 1);
    for (int c = 0; c < view->columnCount(); ++c)
        view->column(c)->setWidth(100);
    view->endUpdate();
}

void sameCells(QTableView &table)
{
    table.verticalHeader()->hide();
}

// The grid users see most: grouped by one column of ten repeating values, every group open,
// and a footer count.
void groupWithFooter(Grid &grid)
{
    GridViewBase *view = grid.rootView();
    GridModelController *c = view->modelController();
    view->beginUpdate();
    c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
    c->summary()->setFooterSetting(c->getDataBinding(1), Qt::DisplayRole, GridSummary::Count);
    view->options()->setFooterSummaryVisible(true);
    view->endUpdate();
    view->expandAll();
}

// A plain mouse move over the cells, as the window system delivers it: hot tracking and the hit
// test run, the repaint they ask for is only scheduled.
void moveMouse(QWidget *viewport, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}


// Short distinct values over any number of columns, flat or as parents of 99 children each.
class WideModel : public QAbstractItemModel
{
public:
    WideModel(int records, int columns, bool tree) : m_columns(columns), m_tree(tree)
    {
        m_parents = tree ? qMax(1, records / (kChildren + 1)) : records;
    }
    QModelIndex index(int r, int c, const QModelIndex &p = QModelIndex()) const override
    {
        if (c < 0 || c >= m_columns || r < 0)
            return QModelIndex();
        if (!p.isValid())
            return r < m_parents ? createIndex(r, c, quintptr(0)) : QModelIndex();
        if (!m_tree || p.internalId() != 0 || r >= kChildren)
            return QModelIndex();
        return createIndex(r, c, quintptr(p.row() + 1));
    }
    QModelIndex parent(const QModelIndex &i) const override
    {
        if (!i.isValid() || i.internalId() == 0)
            return QModelIndex();
        return createIndex(int(i.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex &p = QModelIndex()) const override
    {
        if (!p.isValid())
            return m_parents;
        return m_tree && p.internalId() == 0 && p.column() == 0 ? kChildren : 0;
    }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return m_columns; }
    bool hasChildren(const QModelIndex &p = QModelIndex()) const override { return rowCount(p) > 0; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        const int record = i.internalId() == 0 ? i.row() : int(i.internalId() - 1) * (kChildren + 1) + 1 + i.row();
        return QStringLiteral("%1-%2").arg(record).arg(i.column());
    }

private:
    static constexpr int kChildren = 99;
    int m_columns;
    int m_parents;
    bool m_tree;
};

struct WideFigures
{
    Figure page, line, drag, sideways;
    bool hasSideways = false;
};

enum WideKind { WideTable, WideBanded, WideTree, WideBandedTree, WideCards, WideKindCount };

const char *wideName(int kind)
{
    static const char *names[] = {"table", "banded", "tree", "banded tree", "cards"};
    return names[kind];
}

std::unique_ptr<GridBase> makeWideGrid(int kind)
{
    switch (kind) {
    case WideBanded: {
        auto g = std::make_unique<Grid>();
        g->setViewType(Grid::BandedTableView);
        return g;
    }
    case WideTree:
    case WideBandedTree: {
        auto g = std::make_unique<TreeGrid>();
        g->setViewType(kind == WideTree ? TreeGrid::TreeView : TreeGrid::BandedTreeView);
        return g;
    }
    case WideCards: {
        auto g = std::make_unique<CardGrid>();
        g->setViewType(CardGrid::CardView);
        return g;
    }
    default: {
        auto g = std::make_unique<Grid>();
        g->setViewType(Grid::TableView);
        return g;
    }
    }
}

// Each step is the scroll, the rows pass the coalescing timer would run, and the repaint.
WideFigures wideScroll(int kind, int records, int columns)
{
    WideModel model(records, columns, kind == WideTree || kind == WideBandedTree);
    std::unique_ptr<GridBase> grid = makeWideGrid(kind);
    grid->resize(kViewport);
    grid->rootView()->setModel(&model);
    if (auto *tree = qobject_cast<GridTreeView *>(grid->rootView()))
        tree->expandToLevel(2);
    else if (auto *banded = qobject_cast<GridBandedTreeView *>(grid->rootView()))
        banded->expandToLevel(2);
    grid->show();
    QCoreApplication::processEvents();
    grid->viewport()->repaint();
    GridViewPrimitiveBase *root = grid->rootView()->layout();
    QScrollBar *bar = grid->verticalScrollBar();
    QScrollBar *side = grid->horizontalScrollBar();
    auto settle = [&] {
        root->updateRowsScrollTimeout();
        grid->viewport()->repaint();
    };
    auto timed = [&](const std::function<void(int)> &act) {
        int round = 0;
        return measure([&] {
            QElapsedTimer t;
            t.start();
            act(round++);
            settle();
            return msSince(t);
        });
    };
    WideFigures f;
    bar->setValue(bar->maximum() / 2);
    settle();
    f.page = timed([&](int i) {
        bar->triggerAction(i % 2 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
    });
    f.line = timed([&](int i) {
        bar->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    });
    bar->setValue(0);
    settle();
    f.drag = timed([&](int i) {
        bar->setSliderDown(true);
        bar->setSliderPosition(i % 2 ? 0 : bar->maximum());
        bar->setSliderDown(false);
    });
    f.hasSideways = side && side->maximum() > 0;
    if (f.hasSideways) {
        bar->setValue(bar->maximum() / 2);
        side->setValue(side->maximum() / 2);
        settle();
        f.sideways = timed([&](int i) {
            side->triggerAction(i % 2 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
        });
    }
    return f;
}

// Checking aid: "--wide-pictures DIR" saves every kind and width scrolled to the middle record
// and sideways to the start, the middle and the end, for comparing two builds picture by picture.
int widePictures(const QString &dir)
{
    for (const int columns : {8, 30, 200}) {
        for (int kind = WideTable; kind < WideKindCount; ++kind) {
            WideModel model(2000, columns, kind == WideTree || kind == WideBandedTree);
            std::unique_ptr<GridBase> grid = makeWideGrid(kind);
            grid->resize(kViewport);
            grid->rootView()->setModel(&model);
            if (auto *tree = qobject_cast<GridTreeView *>(grid->rootView()))
                tree->expandToLevel(2);
            else if (auto *banded = qobject_cast<GridBandedTreeView *>(grid->rootView()))
                banded->expandToLevel(2);
            grid->show();
            QCoreApplication::processEvents();
            GridViewPrimitiveBase *root = grid->rootView()->layout();
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
            root->updateRowsScrollTimeout();
            QScrollBar *side = grid->horizontalScrollBar();
            const int at[] = {0, side->maximum() / 2, side->maximum()};
            for (int i = 0; i < 3; ++i) {
                side->setValue(at[i]);
                root->updateRowsScrollTimeout();
                const QString name = QStringLiteral("%1/%2-%3-%4.png").arg(dir).arg(kind).arg(columns).arg(i);
                const QImage shot = grid->grab().toImage();
                if (!shot.save(name))
                    std::printf("could not save %s\n", qPrintable(name));
                // Painted again with nothing changed, the picture must be the same.
                if (grid->grab().toImage() != shot)
                    std::printf("painted again, %s differs\n", qPrintable(name));
            }
        }
    }
    return 0;
}

void printWide(const char *kind, int columns, const char *what, const Figure &f, const Figure &table)
{
    std::printf("%-12s %3d columns  %-9s grid %8.3f ms (cold %8.3f)  table view %8.3f ms  ratio %.2fx  %s\n", kind,
            columns, what, f.best, f.cold, table.best, table.best > 0 ? f.best / table.best : 0.0,
            f.best < 16 ? "< 16 ms" : "OVER 16 ms");
    std::fflush(stdout);
}

// Profiling aid: "--wide KIND COLUMNS" runs one view kind (0 table .. 4 cards) at one width.
int runWide(int onlyKind, int onlyColumns)
{
    constexpr int records = 100000;
    if (onlyKind >= 0) {
        const WideFigures f = wideScroll(onlyKind, records, onlyColumns);
        printWide(wideName(onlyKind), onlyColumns, "page", f.page, f.page);
        printWide(wideName(onlyKind), onlyColumns, "line", f.line, f.line);
        printWide(wideName(onlyKind), onlyColumns, "drag", f.drag, f.drag);
        if (f.hasSideways)
            printWide(wideName(onlyKind), onlyColumns, "sideways", f.sideways, f.sideways);
        return 0;
    }
    std::printf("Scrolling %d records at 1600x900 in every view kind, the table view as peer, best of %d\n", records,
            kRounds);
    for (const int columns : {8, 30, 200}) {
        // The table view runs first and again last, so that the peer brackets the other kinds.
        const WideFigures table = wideScroll(WideTable, records, columns);
        for (int kind = WideTable; kind < WideKindCount; ++kind) {
            const WideFigures f = kind == WideTable ? table : wideScroll(kind, records, columns);
            printWide(wideName(kind), columns, "page", f.page, table.page);
            printWide(wideName(kind), columns, "line", f.line, table.line);
            printWide(wideName(kind), columns, "drag", f.drag, table.drag);
            if (f.hasSideways)
                printWide(wideName(kind), columns, "sideways", f.sideways, table.sideways);
        }
        const WideFigures again = wideScroll(WideTable, records, columns);
        printWide("table again", columns, "page", again.page, table.page);
    }
    return 0;
}

} // namespace

// --summaries: 2,000 records in 200 groups of ten; every column but the first summed in the
// footer and in each group (in the group row, place 1, or in a row under the group, place 3).
int runSummaries()
{
    std::printf("%-34s %12s %12s | %s\n", "summaries", "repaint ms", "sideways ms", "cold repaint / sideways ms");
    for (const int columns : {30, 200}) {
        for (const int place : {1, 3}) {
            for (const bool repeating : {true, false}) {
                QStandardItemModel model(2000, columns);
                for (int r = 0; r < 2000; ++r) {
                    model.setData(model.index(r, 0), r % 200);
                    for (int c = 1; c < columns; ++c)
                        model.setData(model.index(r, c), repeating ? double(r % 4) : r * 0.25 + c);
                }
                Grid grid;
                grid.setViewType(Grid::TableView);
                GridViewBase *view = grid.rootView();
                view->setModel(&model);
                GridModelController *c = view->modelController();
                view->beginUpdate();
                c->setGroupOrder(c->getDataBinding(0), 0, SortAscending);
                for (int i = 1; i < columns; ++i) {
                    c->summary()->setFooterSetting(c->getDataBinding(i), Qt::DisplayRole, GridSummary::Sum);
                    c->summary()->setDefaultGroupSetting(c->getDataBinding(i), Qt::DisplayRole, GridSummary::Sum);
                }
                view->options()->setFooterSummaryVisible(true);
                view->options()->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
                view->endUpdate();
                view->expandAll();
                grid.resize(kViewport);
                grid.show();
                QCoreApplication::processEvents();
                // Best of six rounds of twenty after the first; the first printed as cold.
                auto best = [&](const std::function<void(int)> &step, double *cold) {
                    double b = 1e9;
                    for (int round = 0; round < 7; ++round) {
                        QElapsedTimer t;
                        t.start();
                        for (int i = 0; i < 20; ++i)
                            step(i);
                        const double ms = msSince(t) / 20;
                        if (round == 0)
                            *cold = ms;
                        else
                            b = qMin(b, ms);
                    }
                    return b;
                };
                double coldRepaint = 0, coldSideways = 0;
                const double repaint = best([&](int) { grid.viewport()->repaint(); }, &coldRepaint);
                QScrollBar *bar = view->horizontalScrollBar();
                const double sideways = best(
                        [&](int i) {
                            bar->setValue(i % 2 ? bar->minimum() : qMin(bar->maximum(), bar->minimum() + 300));
                            grid.viewport()->repaint();
                        },
                        &coldSideways);
                char name[64];
                std::snprintf(name, sizeof name, "%d columns, place %d, %s", columns, place,
                        repeating ? "repeating" : "distinct");
                std::printf("%-34s %12.3f %12.3f | %.3f / %.3f\n", name, repaint, sideways, coldRepaint, coldSideways);
            }
        }
    }
    return 0;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--wide-pictures")); at >= 0 && args.size() > at + 1)
        return widePictures(args.at(at + 1));
    if (args.contains(QStringLiteral("--summaries")))
        return runSummaries();
    if (const qsizetype at = args.indexOf(QStringLiteral("--wide")); at >= 0) {
        const bool one = args.size() > at + 2;
        return runWide(one ? qBound(0, args.at(at + 1).toInt(), int(WideKindCount) - 1) : -1,
                one ? qBound(1, args.at(at + 2).toInt(), 10000) : 0);
    }
    // Profiling aid: only the grid's first show, the given number of times.
    if (const int loops = qEnvironmentVariableIntValue("BENCH_SHOW_LOOPS")) {
        ShapeModel model(ShapeModel::DistinctShort);
        double phases[4] = {0, 0, 0, 0};
        for (int i = 0; i < loops; ++i) {
            QElapsedTimer t;
            t.start();
            Grid grid;
            grid.resize(kViewport);
            grid.setViewType(Grid::TableView);
            phases[0] = i ? qMin(phases[0], msSince(t)) : 1e9;
            t.restart();
            grid.rootView()->setModel(&model);
            phases[1] = i ? qMin(phases[1], msSince(t)) : 1e9;
            t.restart();
            grid.show();
            phases[2] = i ? qMin(phases[2], msSince(t)) : 1e9;
            t.restart();
            grid.grab();
            phases[3] = i ? qMin(phases[3], msSince(t)) : 1e9;
        }
        std::printf("best: create %.3f  model %.3f  show %.3f  paint %.3f ms\n", phases[0], phases[1], phases[2],
                phases[3]);
        return 0;
    }
    std::printf("Table view against QTableView: %d rows x %d columns, viewport %dx%d, best of %d\n", kRows, kColumns,
            kViewport.width(), kViewport.height(), kRounds);
    for (int s = 0; s < 5; ++s) {
        // The fifth round: repeating short values, grouped, with a footer summary.
        const bool grouped = s == 4;
        const ShapeModel::Shape shape = grouped ? ShapeModel::RepeatingShort : ShapeModel::Shape(s);
        ShapeModel model(shape);
        const char *name = grouped ? "grouped+footer" : ShapeModel::name(shape);

        // First show and paint. Grouping a million rows is the controller's sort, measured with
        // the controller; here the grouped grid is made before the clock starts and the peer's
        // table gets its model before the clock as well.
        const Figure gridShow = measure([&] {
            QElapsedTimer t;
            t.start();
            Grid grid;
            grid.resize(kViewport);
            grid.setViewType(Grid::TableView);
            grid.rootView()->setModel(&model);
            sameCells(grid);
            if (grouped) {
                groupWithFooter(grid);
                t.restart();
            }
            grid.show();
            grid.grab();
            return msSince(t);
        });
        const Figure peerShow = measure([&] {
            QElapsedTimer t;
            t.start();
            QTableView table;
            table.resize(kViewport);
            table.setModel(&model);
            sameCells(table);
            if (grouped)
                t.restart();
            table.show();
            table.grab();
            return msSince(t);
        });
        print("first show and paint", name, gridShow, peerShow);

        // One page of scrolling with its repaint.
        Grid grid;
        grid.resize(kViewport);
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
        sameCells(grid);
        if (grouped) {
            QElapsedTimer t;
            t.start();
            groupWithFooter(grid);
            const double groupMs = msSince(t);
            const GridViewPrimitiveBase *root = grid.rootView()->layout();
            const bool groupLeads = !root->laidOutRows().isEmpty() && root->laidOutRows().first().kind == 4;
            std::printf("%-28s %-16s grid %9.3f ms (once, the controller's sort; group row leads: %s)\n",
                    "grouping 1M rows + footer", name, groupMs, groupLeads ? "yes" : "NO");
        }
        grid.show();
        QCoreApplication::processEvents();
        grid.viewport()->repaint();
        QTableView table;
        table.setMouseTracking(true);
        table.resize(kViewport);
        table.setModel(&model);
        sameCells(table);
        table.show();
        QCoreApplication::processEvents();
        table.viewport()->repaint();
        int gridPage = 0;
        const Figure gridScroll = measure([&] {
            QScrollBar *bar = grid.verticalScrollBar();
            QElapsedTimer t;
            t.start();
            bar->setValue(bar->value() + bar->pageStep() / 24 * 24 + 24 * (gridPage++ % 2));
            // The coalescing timer's pass, run at once.
            grid.rootView()->layout()->updateRowsScrollTimeout();
            grid.viewport()->grab();
            return msSince(t);
        });
        const Figure peerScroll = measure([&] {
            QScrollBar *bar = table.verticalScrollBar();
            QElapsedTimer t;
            t.start();
            bar->setValue(bar->value() + bar->pageStep());
            table.viewport()->grab();
            return msSince(t);
        });
        print("one page scroll + repaint", name, gridScroll, peerScroll);

        // Hover hit test: the mean over a sweep of points across the cells.
        const int sweep = 2000;
        const Figure gridHit = measure([&] {
            QElapsedTimer t;
            t.start();
            int sink = 0;
            for (int i = 0; i < sweep; ++i)
                sink += grid.hitInfo(QPoint((i * 37) % 1500 + 20, (i * 53) % 800 + 40)).rowIndex();
            Q_UNUSED(sink);
            return msSince(t) / sweep;
        });
        const Figure peerHit = measure([&] {
            QElapsedTimer t;
            t.start();
            int sink = 0;
            for (int i = 0; i < sweep; ++i)
                sink += table.indexAt(QPoint((i * 37) % 1500 + 20, (i * 53) % 800 + 40)).row();
            Q_UNUSED(sink);
            return msSince(t) / sweep;
        });
        print("hover hit test (per move)", name, gridHit, peerHit);
        printOne("hover hit test (per move)", name, gridHit, "< 0.5 ms");

        // Real mouse moves over the cells: the mean per event.
        const int moves = 500;
        const Figure gridMove = measure([&] {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < moves; ++i)
                moveMouse(grid.viewport(), QPoint((i * 37) % 1500 + 20, (i * 53) % 800 + 40));
            return msSince(t) / moves;
        });
        const Figure peerMove = measure([&] {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < moves; ++i)
                moveMouse(table.viewport(), QPoint((i * 37) % 1500 + 20, (i * 53) % 800 + 40));
            return msSince(t) / moves;
        });
        QCoreApplication::processEvents();
        print("mouse move event (per move)", name, gridMove, peerMove);
        printOne("mouse move event (per move)", name, gridMove, "< 0.5 ms");

        // Relayout after resizing one column.
        int step = 0;
        const Figure gridResize = measure([&] {
            GridColumnBase *column = grid.rootView()->column(3);
            QElapsedTimer t;
            t.start();
            column->setWidth(column->width() + ((step++ % 2) ? -10 : 10));
            return msSince(t);
        });
        const Figure peerResize = measure([&] {
            QElapsedTimer t;
            t.start();
            table.setColumnWidth(3, table.columnWidth(3) + ((step++ % 2) ? -10 : 10));
            table.horizontalHeader()->doItemsLayout();
            return msSince(t);
        });
        print("one-column resize relayout", name, gridResize, peerResize);
        printOne("one-column resize relayout", name, gridResize, "< 5 ms");
    }
    return 0;
}
