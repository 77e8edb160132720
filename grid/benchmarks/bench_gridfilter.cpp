// The grid's value filters against Qt's filter proxy, footer summaries against a plain loop over
// the model, and select-all over a million rows and twenty columns, on one flat model of a
// million rows. Run pinned: taskset -c N bench_gridfilter
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSortFilterProxyModel>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridViewInterface.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include "GridBenchModel.h"

namespace {

long statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

bool resetPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The proxy's equivalent of a value condition, as a user would write it.
class ValueProxy : public QSortFilterProxyModel
{
public:
    int column = 0;
    int op = -1; // -1 accepts every row
    QVariant value;
    QRegularExpression pattern;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (op < 0)
            return true;
        const QVariant cell = sourceModel()->data(sourceModel()->index(row, column, parent), Qt::DisplayRole);
        if (op == 0)
            return cell == value;
        return pattern.match(cell.toString()).hasMatch();
    }
};

void setActive(GridModelController &controller, bool active)
{
    controller.filter()->setActive(active);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = 3;
    const int filterRounds = 7;
    std::printf("building a flat model of %d rows x 8 columns...\n", kRows);
    FlatModel model(kRows);
    ValueProxy proxy;
    proxy.setSourceModel(&model);
    proxy.rowCount();
    GridModelController controller(new QuietView);
    controller.setModel(&model);

    struct Case
    {
        const char *name;
        int column;
        int op; // 0 Equal, 6 Like
        QVariant value;
    };
    // "profile": only the controller's side of the first case, for a profiler.
    if (app.arguments().contains(QStringLiteral("profile"))) {
        auto *root = new GridFilterGroupCondition;
        root->addValue(2, Qt::DisplayRole, 7, GridFilterCondition::Equal);
        controller.filter()->setCondition(root, false);
        for (int i = 0; i < 60; ++i) {
            setActive(controller, false);
            QElapsedTimer timer;
            timer.start();
            setActive(controller, true);
            std::printf("%.1f ms\n", timer.nsecsElapsed() / 1e6);
        }
        return 0;
    }
    const Case cases[] = {
            {"Equal, distinct ints (1 row)", 0, 0, 123456},
            {"Equal, ints of 1000 values", 2, 0, 7},
            {"Equal, ints of 10 values", 7, 0, 3},
            {"Equal, ints sorted (1 row)", 5, 0, 500000},
            {"Like 12*4, distinct texts", 1, 6, QStringLiteral("12*4")},
            {"Like 0?1, texts of 1000 values", 3, 6, QStringLiteral("0?1")},
    };
    // "summaries": skip the filters.
    const bool filters = !app.arguments().contains(QStringLiteral("summaries"));
    if (filters)
        std::printf("\nfilter, ms (cold / best of %d)          controller           QSortFilterProxyModel   ratio "
                    "(limit 0.5)\n",
                filterRounds);
    for (const Case &c : cases) {
        if (!filters)
            break;
        auto *root = new GridFilterGroupCondition;
        root->addValue(c.column, Qt::DisplayRole, c.value, GridFilterCondition::ValueOperator(c.op));
        controller.filter()->setCondition(root, false);
        proxy.column = c.column;
        proxy.value = c.value;
        proxy.pattern = QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(QStringLiteral("*%1*").arg(c.value.toString())),
                QRegularExpression::CaseInsensitiveOption);
        Timing ours;
        Timing theirs;
        int ourRows = 0;
        int theirRows = 0;
        // The sides take turns, each from an unfiltered state; a pass is short, so more rounds.
        for (int round = 0; round <= filterRounds; ++round) {
            setActive(controller, false);
            QElapsedTimer timer;
            timer.start();
            setActive(controller, true);
            ourRows = controller.getRecordCount();
            const double a = timer.nsecsElapsed() / 1e6;
            // The proxy builds its mapping afresh, its fastest way: invalidating a filter that drops
            // most rows of an unfiltered mapping takes the rows out run by run, for minutes.
            proxy.setSourceModel(nullptr);
            proxy.op = c.op;
            timer.restart();
            proxy.setSourceModel(&model);
            theirRows = proxy.rowCount();
            const double b = timer.nsecsElapsed() / 1e6;
            if (round == 0) {
                ours.cold = a;
                theirs.cold = b;
            } else {
                ours.best = std::min(ours.best, a);
                theirs.best = std::min(theirs.best, b);
            }
        }
        std::printf("  %-34s %8.1f / %8.1f   %8.1f / %8.1f      %.2f  rows %d%s\n", c.name, ours.cold, ours.best,
                theirs.cold, theirs.best, ours.best / theirs.best, ourRows,
                ourRows == theirRows ? "" : "  ROWS DIFFER");
        setActive(controller, false);
        proxy.setSourceModel(nullptr);
        proxy.op = -1;
        proxy.setSourceModel(&model);
    }
    controller.filter()->setCondition(nullptr, false);
    proxy.setSourceModel(nullptr);

    // Footer summaries of four columns (Sum, Avg, Min, Max), against the same reads in a plain loop
    // over the model. Three cases: a recalculation while no value changed (after a sort, a filter
    // or a regroup), the apply pass after one row's data changed, and the pass after a data change
    // of every cell, which reads every value afresh.
    std::printf("\nfooter summaries over %d rows, ms (cold / best of %d); limit 50 ms\n", kRows, rounds);
    std::printf("  %-26s %-20s %-20s %-20s %-20s\n", "columns", "recalculation", "one row changed",
            "every cell changed", "plain loop");
    struct Column
    {
        const char *name;
        int column;
    };
    QRandomGenerator random(31);
    qint64 sink = 0;
    for (const Column &col : {Column {"doubles", 4}, Column {"distinct ints", 0}, Column {"ints of 10 values", 7}}) {
        GridSummary *s = controller.summary();
        GridModelDataBinding *b = controller.getDataBinding(col.column);
        GridModelDataBinding *others[]
                = {controller.getDataBinding(5), controller.getDataBinding(6), controller.getDataBinding(2)};
        s->clear();
        controller.beginUpdate();
        s->setFooterSetting(b, Qt::DisplayRole, GridSummary::Sum);
        s->setFooterSetting(others[0], Qt::DisplayRole, GridSummary::Avg);
        s->setFooterSetting(others[1], Qt::DisplayRole, GridSummary::Min);
        s->setFooterSetting(others[2], Qt::DisplayRole, GridSummary::Max);
        controller.endUpdate();
        Timing recalc;
        Timing oneRow;
        Timing allCells;
        Timing loop;
        Timing reads;
        double check = 0;
        auto keep = [&](Timing &t, int round, double ms) {
            if (round == 0)
                t.cold = ms;
            else
                t.best = std::min(t.best, ms);
        };
        for (int round = 0; round <= rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            Q_EMIT model.dataChanged(model.index(0, 0), model.index(kRows - 1, 7));
            keep(allCells, round, timer.nsecsElapsed() / 1e6);
            timer.restart();
            s->markChanged();
            s->calculate();
            keep(recalc, round, timer.nsecsElapsed() / 1e6);
            const int row = int(random.bounded(kRows));
            timer.restart();
            model.changeInt(row, model.ints[row] + 1);
            keep(oneRow, round, timer.nsecsElapsed() / 1e6);
            timer.restart();
            const int cols[] = {col.column, 5, 6, 2};
            double sum = 0;
            double avg = 0;
            QVariant mn;
            QVariant mx;
            for (int r = 0; r < kRows; ++r)
                sum += model.data(model.index(r, cols[0]), Qt::DisplayRole).toDouble();
            for (int r = 0; r < kRows; ++r)
                avg += model.data(model.index(r, cols[1]), Qt::DisplayRole).toDouble();
            for (int r = 0; r < kRows; ++r) {
                const QVariant v = model.data(model.index(r, cols[2]), Qt::DisplayRole);
                if (!mn.isValid() || QVariant::compare(v, mn) < 0)
                    mn = v;
            }
            for (int r = 0; r < kRows; ++r) {
                const QVariant v = model.data(model.index(r, cols[3]), Qt::DisplayRole);
                if (!mx.isValid() || QVariant::compare(v, mx) >= 0)
                    mx = v;
            }
            keep(loop, round, timer.nsecsElapsed() / 1e6);
            check = sum;
            // The model's reads alone: an index and a value per cell, only the value's type looked at.
            timer.restart();
            qint64 types = 0;
            for (const int c : cols)
                for (int r = 0; r < kRows; ++r)
                    types += model.data(model.index(r, c), Qt::DisplayRole).typeId();
            keep(reads, round, timer.nsecsElapsed() / 1e6);
            sink += types;
        }
        const double got = s->getFooterSummaryValue(b).value.toDouble();
        const bool same = std::abs(got - check) <= 1e-6 * std::abs(check)
                && s->getFooterSummaryValue(others[1]).value == QVariant(1)
                && s->getFooterSummaryValue(others[2]).value == QVariant(999);
        auto cell = [](const Timing &t) {
            return QByteArray::number(t.cold, 'f', 1) + " / " + QByteArray::number(t.best, 'f', 1);
        };
        std::printf("  %-26s %-20s %-20s %-20s %-20s ratio to loop %.3f / %.3f / %.2f%s\n", col.name,
                cell(recalc).constData(), cell(oneRow).constData(), cell(allCells).constData(), cell(loop).constData(),
                recalc.best / loop.best, oneRow.best / loop.best, allCells.best / loop.best,
                same ? "" : "  VALUES DIFFER");
        std::printf("  %-26s the model's reads alone (4M cells) %s; every cell changed / reads %.2f\n", "",
                cell(reads).constData(), allCells.best / reads.best);

        // One footer on the one column, each type in turn: every cell changed, so 1M values are read.
        s->clear();
        std::printf("  %-26s one footer on this column, every cell changed:", "");
        for (const GridSummary::SummaryType type :
                {GridSummary::Sum, GridSummary::Avg, GridSummary::Min, GridSummary::Max}) {
            s->clear();
            s->setFooterSetting(b, Qt::DisplayRole, type);
            controller.beginUpdate();
            controller.endUpdate();
            Timing one;
            for (int round = 0; round <= rounds; ++round) {
                QElapsedTimer timer;
                timer.start();
                Q_EMIT model.dataChanged(model.index(0, 0), model.index(kRows - 1, 7));
                keep(one, round, timer.nsecsElapsed() / 1e6);
            }
            static const char *names[]
                    = {"", "Sum", "Min", "", "Max", "", "", "", "", "", "", "", "", "", "", "", "Avg"};
            std::printf("  %s %s", names[type], cell(one).constData());
        }
        std::printf("\n");
        s->clear();
    }
    std::printf("  (check %lld)\n", sink);
    controller.summary()->clear();

    // Select all of a million rows by twenty view columns, then walk the selected rows and cells.
    std::printf("\nselect-all, %d rows x 20 columns\n", kRows);
    const bool reset = resetPeak();
    const long before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    controller.selectRanges(
            {GridCellSelectionRange(&controller, GridCell(&controller, 0, 0), GridCell(&controller, kRows - 1, 19))},
            SelectionClear | SelectionAdd);
    GridSelection *selection = controller.selection();
    const double selectMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    qint64 rows = 0;
    for (selection->toFirst(); !selection->end(); selection->nextRow())
        rows += selection->row().isValid();
    const double rowsMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    qint64 cells = 0;
    for (selection->toFirst(); !selection->end(); selection->next())
        cells += selection->cell().columnIndex() >= 0;
    const double cellsMs = timer.nsecsElapsed() / 1e6;
    const long peak = statusKb("VmHWM:");
    std::printf("  select %.1f ms, %lld rows walked in %.1f ms, %lld cells in %.1f ms; extra memory %.2f MB "
                "(limit 10 MB)%s\n",
            selectMs, rows, rowsMs, cells, cellsMs, (peak - before) / 1024.0,
            reset ? "" : " (peak not reset: figure too low)");
    return 0;
}
