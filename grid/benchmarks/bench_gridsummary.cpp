// Footer summaries (Sum, Avg, Min, Max) on four columns of a flat model, against the model's own
// reads of the same cells and a plain loop that computes the same four results, in the same run.
// First computation: a grid that has not summarised these columns yet gets its four footers in
// one batch. Shapes: doubles, distinct ints, ints of 1000 and of 10 values, sorted and reversed
// ints; records in model order and sorted by an unrelated column; 1M and 100k rows.
// Run pinned: taskset -c N bench_gridsummary [quick]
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

const char *const kColumnNames[]
        = {"distinct", "texts", "1000 values", "1000 texts", "doubles", "sorted", "reversed", "10 values"};
const GridSummary::SummaryType kTypes[] = {GridSummary::Sum, GridSummary::Avg, GridSummary::Min, GridSummary::Max};

// The flat model, with a way to make its indexes without asking it: the floor of any reader.
class SummaryModel : public FlatModel
{
public:
    using FlatModel::FlatModel;
    QModelIndex cell(int row, int column) const { return createIndex(row, column); }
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
    const int rounds = quick ? 3 : 5;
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
                    // The model tells of a change of every cell: every value is read again.
                    // (Not on sorted records: there the records re-place every changed row one by
                    // one, which takes most of a minute on a million rows.)
                    if (!sorted) {
                        timer.restart();
                        Q_EMIT model.dataChanged(model.index(0, 0), model.index(rows - 1, 7));
                        keep(changed, round, timer.nsecsElapsed() / 1e6);
                    }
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
                        cell(first).constData(), cell(recalc).constData(),
                        sorted ? "(not run)" : cell(changed).constData());
                std::printf("  model reads alone: record order %-16s model order %-16s plain loop %-16s\n",
                        cell(readsRecord).constData(), cell(readsModel).constData(), cell(loop).constData());
                std::printf("  the model's data() alone, indexes made without asking it, model order %s\n",
                        cell(dataOnly).constData());
                std::printf("  first / reads in model order %.2f, in record order %.2f; first / plain loop %.2f%s\n",
                        first.best / readsModel.best, first.best / readsRecord.best, first.best / loop.best,
                        same ? "" : "  VALUES DIFFER");
            }
        }
        // One footer on one column, each type alone, first computation.
        for (const int column : {4, 0}) {
            std::printf("\n%d rows, one footer on %s, first computation:", rows, kColumnNames[column]);
            for (const GridSummary::SummaryType type : kTypes) {
                Timing one;
                for (int round = 0; round <= rounds; ++round) {
                    std::unique_ptr<GridModelController> grid = freshGrid(model, false);
                    QElapsedTimer timer;
                    timer.start();
                    grid->summary()->setFooterSetting(grid->getDataBinding(column), Qt::DisplayRole, type);
                    keep(one, round, timer.nsecsElapsed() / 1e6);
                }
                static const char *names[]
                        = {"", "Sum", "Min", "", "Max", "", "", "", "", "", "", "", "", "", "", "", "Avg"};
                std::printf("  %s %s", names[type], cell(one).constData());
            }
            std::printf("\n");
        }
    }
    std::printf("(check %lld)\n", sink);
    return 0;
}
