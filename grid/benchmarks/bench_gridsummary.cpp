// Footer summaries (Sum, Avg, Min, Max) on a flat model, against the model's own reads of the same
// cells and a plain loop that computes the same results, in the same run.
// Each footer alone on one column, on every shape: first computation (a grid that has not summarised
// the column yet) and the recalculation after one cell of that column changed. Shapes: distinct
// ints, ints of 1000 and of 10 values, sorted and reversed ints, doubles, and ints of 1000 values
// with empty and text cells among them; records in model order and sorted by an unrelated column.
// A column carries one footer summary at a time, so four footers are four columns: they are set in
// one batch and weighed against the model's reads of those four columns, the floor of any reader.
// Run pinned: taskset -c N bench_gridsummary [quick] [alone]
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridSummary.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "GridBenchModel.h"

namespace {

const char *const kColumnNames[] = {"distinct", "texts", "1000 values", "1000 texts", "doubles", "sorted", "reversed",
        "10 values", "mixed"};
constexpr int kMixed = 8;
const GridSummary::SummaryType kTypes[] = {GridSummary::Sum, GridSummary::Avg, GridSummary::Min, GridSummary::Max};

// The flat model with a ninth column (ints of 1000 values, one cell in 50 empty and one in 73 a
// text), one cell that can be changed, and a way to make its indexes without asking it: the floor
// of any reader.
class SummaryModel : public FlatModel
{
public:
    using FlatModel::FlatModel;
    QModelIndex cell(int row, int column) const { return createIndex(row, column); }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 9; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = index.row();
        if (r == changedRow && index.column() == changedColumn && (role == Qt::DisplayRole || role == Qt::EditRole))
            return changedValue;
        if (index.column() != kMixed)
            return FlatModel::data(index, role);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        if (r % 50 == 7)
            return QVariant();
        if (r % 73 == 11)
            return QStringLiteral("n/a");
        return groups[r];
    }
    void changeCell(int row, int column, const QVariant &value)
    {
        changedRow = row;
        changedColumn = column;
        changedValue = value;
        Q_EMIT dataChanged(index(row, column), index(row, column));
    }
    int changedRow = -1;
    int changedColumn = -1;
    QVariant changedValue;
};

struct Results
{
    double sum = 0;
    double avg = 0;
    QVariant min;
    QVariant max;
};

void keep(Timing &t, int round, double ms)
{
    if (round == 0)
        t.cold = ms;
    else
        t.best = std::min(t.best, ms);
}

QByteArray cell(const Timing &t)
{
    return QByteArray::number(t.best, 'f', 1) + " (" + QByteArray::number(t.cold, 'f', 1) + ")";
}

std::unique_ptr<GridModelController> freshGrid(SummaryModel &model, bool sorted)
{
    auto controller = std::make_unique<GridModelController>(new QuietView);
    controller->setModel(&model);
    if (sorted) {
        // By the texts: an order that has nothing to do with the summarised columns.
        controller->beginUpdate();
        controller->setSortOrder(controller->getDataBinding(1), 0, SortAscending);
        controller->endUpdate();
    }
    return controller;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool quick = app.arguments().contains(QStringLiteral("quick"));
    const int rounds = quick ? 3 : 7;
    // "alone": only the footers alone on one column.
    const bool alone = app.arguments().contains(QStringLiteral("alone"));
    std::printf("ms, best of %d after a cold round (in brackets); limit 50 ms for the first computation\n", rounds);
    const int sets[][4] = {{4, 0, 2, 7}, {5, 6, 0, 4}};
    qint64 sink = 0;
    // "profile": only the first computation of the first set, for a profiler.
    if (app.arguments().contains(QStringLiteral("profile"))) {
        SummaryModel model(kRows);
        for (int round = 0; round < 30; ++round) {
            std::unique_ptr<GridModelController> grid = freshGrid(model, false);
            QElapsedTimer timer;
            timer.start();
            grid->beginUpdate();
            for (int i = 0; i < 4; ++i)
                grid->summary()->setFooterSetting(grid->getDataBinding(sets[0][i]), Qt::DisplayRole, kTypes[i]);
            grid->endUpdate();
            const double ours = timer.nsecsElapsed() / 1e6;
            timer.restart();
            for (const int c : sets[0])
                for (int r = 0; r < kRows; ++r)
                    sink += model.data(model.index(r, c), Qt::DisplayRole).typeId();
            std::printf("%.1f ms, reads %.1f ms\n", ours, timer.nsecsElapsed() / 1e6);
        }
        return int(sink & 1);
    }
    for (const int rows : {kRows, kRows / 10}) {
        std::printf("\nbuilding a flat model of %d rows x 8 columns...\n", rows);
        SummaryModel model(rows);
        for (const bool sorted : {false, true}) {
            for (const auto &set : sets) {
                if (alone)
                    break;
                std::printf("\n%d rows, records %s; Sum %s, Avg %s, Min %s, Max %s\n", rows,
                        sorted ? "sorted by a text column" : "in model order", kColumnNames[set[0]],
                        kColumnNames[set[1]], kColumnNames[set[2]], kColumnNames[set[3]]);
                Timing first;
                Timing recalc;
                Timing changed;
                Timing readsRecord;
                Timing readsModel;
                Timing dataOnly;
                Timing loop;
                Results ours;
                Results theirs;
                std::vector<int> order;
                for (int round = 0; round <= rounds; ++round) {
                    std::unique_ptr<GridModelController> grid = freshGrid(model, sorted);
                    GridSummary *s = grid->summary();
                    GridModelDataBinding *bindings[4];
                    for (int i = 0; i < 4; ++i)
                        bindings[i] = grid->getDataBinding(set[i]);
                    if (order.empty()) {
                        order.resize(size_t(grid->getRecordCount()));
                        for (int r = 0; r < int(order.size()); ++r)
                            order[size_t(r)] = grid->recordModelIndex(r, 0).row();
                    }
                    QElapsedTimer timer;
                    timer.start();
                    grid->beginUpdate();
                    for (int i = 0; i < 4; ++i)
                        s->setFooterSetting(bindings[i], Qt::DisplayRole, kTypes[i]);
                    grid->endUpdate();
                    keep(first, round, timer.nsecsElapsed() / 1e6);
                    // After a sort, a filter or a regroup: the values read before are kept.
                    timer.restart();
                    s->markChanged();
                    s->calculate();
                    keep(recalc, round, timer.nsecsElapsed() / 1e6);
                    // The model tells of a change of every cell: every value is read again, and
                    // sorted records are put back in order.
                    timer.restart();
                    Q_EMIT model.dataChanged(model.index(0, 0), model.index(rows - 1, kMixed));
                    keep(changed, round, timer.nsecsElapsed() / 1e6);
                    ours.sum = s->getFooterSummaryValue(bindings[0]).value.toDouble();
                    ours.avg = GridSummary::average(s->getFooterSummaryValue(bindings[1])).toDouble();
                    ours.min = s->getFooterSummaryValue(bindings[2]).value;
                    ours.max = s->getFooterSummaryValue(bindings[3]).value;
                    grid.reset();

                    // The model's reads alone, an index and a value per cell, only the type looked at.
                    qint64 types = 0;
                    timer.restart();
                    for (const int c : set)
                        for (const int r : order)
                            types += model.data(model.index(r, c), Qt::DisplayRole).typeId();
                    keep(readsRecord, round, timer.nsecsElapsed() / 1e6);
                    timer.restart();
                    for (const int c : set)
                        for (int r = 0; r < rows; ++r)
                            types += model.data(model.index(r, c), Qt::DisplayRole).typeId();
                    keep(readsModel, round, timer.nsecsElapsed() / 1e6);
                    timer.restart();
                    for (const int c : set)
                        for (int r = 0; r < rows; ++r)
                            types += model.data(model.cell(r, c), Qt::DisplayRole).typeId();
                    keep(dataOnly, round, timer.nsecsElapsed() / 1e6);
                    sink += types;

                    // The same four results in a plain loop, records in the grid's order.
                    timer.restart();
                    Results plain;
                    double avgSum = 0;
                    int avgCount = 0;
                    for (const int r : order) {
                        const QVariant v = model.data(model.index(r, set[0]), Qt::DisplayRole);
                        if (v.isValid())
                            plain.sum += v.toDouble();
                    }
                    for (const int r : order) {
                        const QVariant v = model.data(model.index(r, set[1]), Qt::DisplayRole);
                        if (v.isValid()) {
                            avgSum += v.toDouble();
                            ++avgCount;
                        }
                    }
                    plain.avg = avgCount ? avgSum / avgCount : 0;
                    for (const int r : order) {
                        const QVariant v = model.data(model.index(r, set[2]), Qt::DisplayRole);
                        if (v.isValid() && (!plain.min.isValid() || QVariant::compare(v, plain.min) < 0))
                            plain.min = v;
                    }
                    for (const int r : order) {
                        const QVariant v = model.data(model.index(r, set[3]), Qt::DisplayRole);
                        if (v.isValid() && (!plain.max.isValid() || QVariant::compare(v, plain.max) >= 0))
                            plain.max = v;
                    }
                    keep(loop, round, timer.nsecsElapsed() / 1e6);
                    theirs = plain;
                }
                const bool same = ours.sum == theirs.sum && ours.avg == theirs.avg && ours.min == theirs.min
                        && ours.max == theirs.max;
                std::printf("  first computation %-16s recalculation %-14s every cell changed %-16s\n",
                        cell(first).constData(), cell(recalc).constData(), cell(changed).constData());
                std::printf("  model reads alone: record order %-16s model order %-16s plain loop %-16s\n",
                        cell(readsRecord).constData(), cell(readsModel).constData(), cell(loop).constData());
                std::printf("  the model's data() alone, indexes made without asking it, model order %s\n",
                        cell(dataOnly).constData());
                std::printf("  first / reads in model order %.2f, in record order %.2f; first / plain loop %.2f%s\n",
                        first.best / readsModel.best, first.best / readsRecord.best, first.best / loop.best,
                        same ? "" : "  VALUES DIFFER");
            }
        }
        // Each footer alone on one column of every shape; the grid is made once per record order and
        // its summary cleared before each round, which lets go of every value read before.
        for (const bool sorted : {false, true}) {
            std::unique_ptr<GridModelController> grid = freshGrid(model, sorted);
            GridSummary *s = grid->summary();
            std::vector<int> order(size_t(grid->getRecordCount()));
            for (int r = 0; r < int(order.size()); ++r)
                order[size_t(r)] = grid->recordModelIndex(r, 0).row();
            std::printf("\n%d rows, records %s; one footer alone, first computation / after one cell changed\n",
                    rows, sorted ? "sorted by a text column" : "in model order");
            std::printf("  %-12s %-22s %-22s %-22s %-22s reads: record order  model order\n", "column", "Sum", "Avg",
                    "Min", "Max");
            double worst = 0;
            for (const int column : {0, 2, 7, 5, 6, 4, kMixed}) {
                GridModelDataBinding *binding = grid->getDataBinding(column);
                QByteArray line;
                for (const GridSummary::SummaryType type : kTypes) {
                    Timing first;
                    Timing changed;
                    for (int round = 0; round <= rounds; ++round) {
                        s->clear();
                        QElapsedTimer timer;
                        timer.start();
                        s->setFooterSetting(binding, Qt::DisplayRole, type);
                        keep(first, round, timer.nsecsElapsed() / 1e6);
                        sink += s->getFooterSummaryValue(binding).count;
                        timer.restart();
                        model.changeCell(rows / 3, column, round);
                        keep(changed, round, timer.nsecsElapsed() / 1e6);
                        sink += s->getFooterSummaryValue(binding).count;
                    }
                    model.changeCell(-1, -1, QVariant());
                    worst = std::max({worst, first.best, changed.best});
                    line += (cell(first) + " / " + QByteArray::number(changed.best, 'f', 1)).leftJustified(23);
                }
                Timing readsRecord;
                Timing readsModel;
                for (int round = 0; round <= rounds; ++round) {
                    QElapsedTimer timer;
                    timer.start();
                    for (const int r : order)
                        sink += model.data(model.index(r, column), Qt::DisplayRole).typeId();
                    keep(readsRecord, round, timer.nsecsElapsed() / 1e6);
                    timer.restart();
                    for (int r = 0; r < rows; ++r)
                        sink += model.data(model.index(r, column), Qt::DisplayRole).typeId();
                    keep(readsModel, round, timer.nsecsElapsed() / 1e6);
                }
                std::printf("  %-12s %s %6.1f %12.1f\n", kColumnNames[column], line.constData(), readsRecord.best,
                        readsModel.best);
            }
            std::printf("  slowest best figure %.1f ms (limit 50 ms)\n", worst);
        }
    }
    std::printf("(check %lld)\n", sink);
    return 0;
}
