// The table view against QTableView on the same million-row, 20-column model at 1600 x 900:
// first show and paint, a one-page scroll with its repaint, the hover hit test and the relayout
// after resizing one column. Every side runs on the same model in the same run, best of several
// rounds after a warm-up round; the cold round is printed separately.
#include <QtCore/QAbstractTableModel>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include <functional>

using namespace Vorlin;

namespace {

constexpr int kRows = 1000000;
constexpr int kColumns = 20;
constexpr int kRounds = 5;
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

Figure measure(const std::function<double()> &round)
{
    Figure f;
    f.cold = round();
    for (int i = 0; i < kRounds; ++i)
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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
    for (int s = 0; s < 4; ++s) {
        const ShapeModel::Shape shape = ShapeModel::Shape(s);
        ShapeModel model(shape);
        const char *name = ShapeModel::name(shape);

        // First show and paint.
        const Figure gridShow = measure([&] {
            QElapsedTimer t;
            t.start();
            Grid grid;
            grid.resize(kViewport);
            grid.setViewType(Grid::TableView);
            grid.rootView()->setModel(&model);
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
        grid.show();
        QCoreApplication::processEvents();
        grid.viewport()->repaint();
        QTableView table;
        table.resize(kViewport);
        table.setModel(&model);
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
