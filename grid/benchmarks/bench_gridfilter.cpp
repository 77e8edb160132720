// The grid's value filters against Qt's filter proxy, and select-all over a million rows and twenty
// columns, on one flat model of a million rows (footer summaries: bench_gridsummary).
// Run pinned: taskset -c N bench_gridfilter
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSortFilterProxyModel>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridViewInterface.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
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
    // "profile" or "profile-texts": only the controller's side of Equal on ints of 1000 values or on
    // distinct texts, for a profiler; with "first", each sweep after a refresh.
    const bool profileTexts = app.arguments().contains(QStringLiteral("profile-texts"));
    if (profileTexts || app.arguments().contains(QStringLiteral("profile"))) {
        auto *root = new GridFilterGroupCondition;
        if (profileTexts)
            root->addValue(1, Qt::DisplayRole, model.texts.at(123456), GridFilterCondition::Equal);
        else
            root->addValue(2, Qt::DisplayRole, 7, GridFilterCondition::Equal);
        controller.filter()->setCondition(root, false);
        // "first": every sweep is the first over the column.
        const bool firstSweeps = app.arguments().contains(QStringLiteral("first"));
        for (int i = 0; i < 60; ++i) {
            setActive(controller, false);
            if (firstSweeps)
                controller.refresh();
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
            {"Equal, ints reversed (1 row)", 6, 0, 250000},
            {"Equal, distinct texts (1 row)", 1, 0, model.texts.at(123456)},
            {"Equal, texts of 1000 values", 3, 0, model.groupTexts.at(7)},
            {"Like 12*4, distinct texts", 1, 6, QStringLiteral("12*4")},
            {"Like 0?1, texts of 1000 values", 3, 6, QStringLiteral("0?1")},
    };
    // "select": skip the filters.
    const bool filters = !app.arguments().contains(QStringLiteral("select"));
    if (filters)
        std::printf("\nfilter, ms (cold / best of %d), ratio to the proxy's best (limit 0.5)\n"
                    "  %-32s %-21s   %-21s   %-15s   %s\n",
                filterRounds, "", "first sweep", "the column again", "proxy", "model reads alone, first / reads");
    qint64 sink = 0;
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
        Timing first;
        Timing reads;
        Timing ours;
        Timing theirs;
        int ourRows = 0;
        int theirRows = 0;
        // The sides take turns, each from an unfiltered state; a pass is short, so more rounds.
        for (int round = 0; round <= filterRounds; ++round) {
            // First the first sweep over the column: a refresh lets go of every cell kept before.
            setActive(controller, false);
            controller.refresh();
            QElapsedTimer timer;
            timer.start();
            setActive(controller, true);
            const double f = timer.nsecsElapsed() / 1e6;
            // Then the column again, as when the user picks other values of it.
            setActive(controller, false);
            timer.restart();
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
            // The model's own index() and data() for every cell of the column: the floor of a first
            // sweep through the model's interface. Only the inline validity is looked at: asking the
            // type id is a library call of its own per cell, which a sweep does not make.
            timer.restart();
            for (int r = 0; r < kRows; ++r)
                sink += model.data(model.index(r, c.column), Qt::DisplayRole).isValid();
            reads.best = std::min(reads.best, timer.nsecsElapsed() / 1e6);
            if (round == 0) {
                first.cold = f;
                ours.cold = a;
                theirs.cold = b;
            } else {
                first.best = std::min(first.best, f);
                ours.best = std::min(ours.best, a);
                theirs.best = std::min(theirs.best, b);
            }
        }
        std::printf("  %-32s %6.1f / %6.1f %5.2f   %6.1f / %6.1f %5.2f   %6.1f / %6.1f   %6.1f %5.2f   %5.2f   rows %d%s\n",
                c.name, first.cold, first.best, first.best / theirs.best, ours.cold, ours.best,
                ours.best / theirs.best, theirs.cold, theirs.best, reads.best, reads.best / theirs.best,
                first.best / reads.best, ourRows, ourRows == theirRows ? "" : "  ROWS DIFFER");
        setActive(controller, false);
        proxy.setSourceModel(nullptr);
        proxy.op = -1;
        proxy.setSourceModel(&model);
    }
    controller.filter()->setCondition(nullptr, false);
    proxy.setSourceModel(nullptr);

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
    return int(sink & 1);
}
