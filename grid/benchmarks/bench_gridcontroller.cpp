// The controller's sort, grouping, single-row and many-row updates and memory against Qt's sort proxy on one
// flat model of a million rows and eight columns. Run pinned: taskset -c N bench_gridcontroller
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSortFilterProxyModel>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridViewInterface.h>

#include <QtCore/QFile>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "GridBenchModel.h"

namespace {

// Times fn after prepare, a cold round first, then the best of several.
Timing measure(const std::function<void()> &prepare, const std::function<void()> &fn, int rounds = kRounds)
{
    Timing t;
    for (int i = 0; i <= rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        fn();
        const double ms = timer.nsecsElapsed() / 1e6;
        t.take(i, ms);
    }
    return t;
}

long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The kernel's peak figure (the one getrusage reports) from /proc, in KB.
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

// Returns the free heap to the system and starts the peak afresh, so that the peak that follows
// counts what is allocated from here on and not memory the model left free while it was built.
bool resetPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

QList<int> controllerOrder(const GridModelController &c)
{
    QList<int> rows(c.getRecordCount());
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = c.recordModelIndex(i, 0).row();
    return rows;
}

int memoryRun(const QString &shape)
{
    FlatModel model(kRows);
    const bool reset = resetPeak();
    const long before = reset ? statusKb("VmRSS:") : peakKb();
    {
        GridModelController controller(new QuietView);
        controller.setModel(&model);
        const int column = shape == QLatin1String("text") ? 1 : 0;
        controller.setSortOrder(controller.getDataBinding(column), 0, SortAscending, true);
        controller.setGroupOrder(controller.getDataBinding(2), 0, SortAscending);
        model.changeInt(17, -1);
        const long after = reset ? statusKb("VmHWM:") : peakKb();
        std::printf("memory, sorted by %s column and grouped by 1000 values: %.1f bytes per record beyond the model "
                    "(RSS %ld KB with the model, peak %ld KB after%s; limit 64)\n",
                qPrintable(shape), double(after - before) * 1024.0 / kRows, before, after,
                reset ? "" : ", peak not reset: figure too low");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QLatin1String("memory"))
        return memoryRun(args.at(2));

    std::printf("building a flat model of %d rows x 8 columns...\n", kRows);
    FlatModel model(kRows);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    GridModelController controller(new QuietView);
    controller.setModel(&model);

    struct Shape
    {
        const char *name;
        int column;
    };
    const Shape shapes[] = {{"distinct ints, shuffled", 0}, {"distinct texts, shuffled", 1}, {"ints of 1000 values", 2},
            {"texts of 1000 values", 3}, {"doubles", 4}, {"ints already sorted", 5}, {"ints in reverse", 6},
            {"ints of 10 values", 7}};
    // Texts compare with case, as the proxy does by default.
    // "apply": only the single-row apply passes; "group": only the grouping; "texts": only every
    // cell changed on a grid sorted by texts.
    const bool onlyTexts = args.contains(QStringLiteral("texts"));
    const bool all = !args.contains(QStringLiteral("apply")) && !onlyTexts;
    const bool onlyGroup = args.contains(QStringLiteral("group"));
    if (all && !onlyGroup)
        std::printf(
                "\nsort, ms (cold / best of %d)        controller           QSortFilterProxyModel   ratio\n", kRounds);
    for (const Shape &shape : shapes) {
        if (!all || onlyGroup)
            break;
        GridModelDataBinding *binding = controller.getDataBinding(shape.column);
        // Alternate the sides, each in its own round.
        Timing ours;
        Timing theirs;
        for (int round = 0; round <= kRounds; ++round) {
            const Timing a = measure([&] { controller.clearSorting(); },
                    [&] { controller.setSortOrder(binding, 0, SortAscending, true); }, 0);
            const Timing b = measure([&] { proxy.sort(-1); }, [&] { proxy.sort(shape.column, Qt::AscendingOrder); }, 0);
            ours.take(round, a.cold);
            theirs.take(round, b.cold);
        }
        // Same order as the proxy (its sort is stable, ties in model order, as ours).
        bool same = true;
        for (int i = 0; i < kRows && same; i += 997)
            same = proxy.mapToSource(proxy.index(i, 0)).row() == controller.recordModelIndex(i, 0).row();
        std::printf("  %-28s %8.1f / %8.1f   %8.1f / %8.1f      %.2f%s\n", shape.name, ours.cold, ours.best,
                theirs.cold, theirs.best, ours.best / theirs.best, same ? "" : "  ORDER DIFFERS");
    }
    controller.clearSorting();
    proxy.sort(-1);

    if (all)
        std::printf("\ngroup, ms (cold / best of %d)\n", kRounds);
    for (const Shape &shape : {Shape {"ints of 1000 values", 2}, Shape {"texts of 1000 values", 3}}) {
        if (!all)
            break;
        GridModelDataBinding *binding = controller.getDataBinding(shape.column);
        const Timing t = measure([&] { controller.clearGrouping(); },
                [&] { controller.setGroupOrder(binding, 0, SortAscending, true); });
        std::printf("  %-28s %8.1f / %8.1f   groups %d (limit 1000 ms)\n", shape.name, t.cold, t.best,
                controller.modelGroupCount());
    }
    controller.clearGrouping();
    if (onlyGroup)
        return 0;

    // The proxy would follow the changes too; only the controller is timed here.
    proxy.setSourceModel(nullptr);
    if (!onlyTexts) {
        std::printf("\none row's data changed in a grid sorted by that column, ms per apply pass\n");
        controller.setSortOrder(controller.getDataBinding(0), 0, SortAscending);
        QRandomGenerator random(99);
        double best = 1e300;
        double worst = 0;
        double cold = 0;
        QList<double> times;
        for (int i = 0; i < 200; ++i) {
            const int row = int(random.bounded(kRows));
            const int value = int(random.bounded(kRows)) - 10;
            QElapsedTimer timer;
            timer.start();
            model.changeInt(row, value);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (i == 0)
                cold = ms;
            else {
                best = std::min(best, ms);
                worst = std::max(worst, ms);
                times.append(ms);
            }
        }
        QList<int> expected(kRows);
        for (int i = 0; i < kRows; ++i)
            expected[i] = i;
        std::sort(expected.begin(), expected.end(),
                [&](int a, int b) { return model.ints[a] != model.ints[b] ? model.ints[a] < model.ints[b] : a < b; });
        const bool same = controllerOrder(controller) == expected;
        std::sort(times.begin(), times.end());
        std::printf("  cold %.3f, best %.3f, median %.3f, 99th %.3f, worst %.3f (next worst %.3f, %.3f; limit 5 ms); "
                    "record order %s a full sort\n",
                cold, best, times.at(times.size() / 2), times.at(times.size() * 99 / 100), worst,
                times.at(times.size() - 2), times.at(times.size() - 3), same ? "equals" : "DIFFERS FROM");
    }

    // Many rows at once: the model tells of a change of a range of rows in one signal, after
    // the values changed in place. The peer sorts a copy of the model and sees the same change.
    std::printf("\nmany rows' data changed in one signal, grid sorted by that column, ms "
                "(cold / best of %d)      controller           QSortFilterProxyModel\n",
            kRounds);
    struct Change
    {
        const char *name;
        int column; // 0 distinct ints, 7 ints of 10 values
        int first;
        int last;
        int every; // every n-th row of the range gets a new value; 0: none does
    };
    const Change changes[] = {
            {"all rows, distinct ints", 0, 0, kRows - 1, 1},
            {"all rows, ints of 10 values", 7, 0, kRows - 1, 1},
            {"all rows, nothing changed", 0, 0, kRows - 1, 0},
            {"block of 100k rows", 0, 400000, 499999, 1},
            {"every 100th row of all", 0, 0, kRows - 1, 100},
            {"every 100th row, 10 values", 7, 0, kRows - 1, 100},
    };
    // "no-peer": the grid's side alone.
    const bool withPeer = !args.contains(QStringLiteral("no-peer"));
    FlatModel peer(kRows);
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&peer);
    QRandomGenerator values(2024);
    for (const Change &change : changes) {
        if (onlyTexts)
            break;
        QList<int> &ours = change.column == 0 ? model.ints : model.tens;
        QList<int> &theirs = change.column == 0 ? peer.ints : peer.tens;
        const QList<int> original = ours;
        const int range = change.column == 0 ? kRows : 10;
        auto signal = [&](FlatModel &m) { Q_EMIT m.dataChanged(m.index(change.first, 0), m.index(change.last, 7)); };
        controller.clearSorting();
        controller.setSortOrder(controller.getDataBinding(change.column), 0, SortAscending);
        sorted.sort(change.column, Qt::AscendingOrder);
        Timing grid;
        Timing proxyTime;
        bool same = true;
        bool peerSame = true;
        for (int round = 0; round <= kRounds; ++round) {
            if (change.every > 0)
                for (int r = change.first; r <= change.last; r += change.every)
                    ours[r] = int(values.bounded(range));
            theirs = ours;
            QElapsedTimer timer;
            timer.start();
            signal(model);
            const double a = timer.nsecsElapsed() / 1e6;
            timer.restart();
            if (withPeer)
                signal(peer);
            const double b = timer.nsecsElapsed() / 1e6;
            QList<int> expected(kRows);
            for (int i = 0; i < kRows; ++i)
                expected[i] = i;
            std::stable_sort(expected.begin(), expected.end(), [&](int x, int y) { return ours[x] < ours[y]; });
            same = same && controllerOrder(controller) == expected;
            // The proxy keeps equal values in no particular order after a change: values only.
            for (int i = 0; i < kRows && peerSame && withPeer; i += 997)
                peerSame = ours.at(sorted.mapToSource(sorted.index(i, 0)).row()) == ours.at(expected.at(i));
            grid.take(round, a);
            proxyTime.take(round, b);
            // Back to the model's first values for the next round, untimed.
            ours = original;
            theirs = original;
            signal(model);
            if (withPeer)
                signal(peer);
        }
        std::printf("  %-30s %8.1f / %8.1f   %8.1f / %8.1f%s%s\n", change.name, grid.cold, grid.best, proxyTime.cold,
                proxyTime.best, same ? "" : "  ORDER DIFFERS FROM A STABLE SORT",
                peerSame ? "" : "  PROXY OUT OF ORDER");
    }
    // Texts: the model tells of a change of every cell while the values stay, so every record is
    // placed again among texts.
    struct TextChange
    {
        const char *name;
        int column; // 1 distinct texts, 3 texts of 1000 values
        bool caseSensitive;
    };
    for (const TextChange &change : {TextChange {"all rows, distinct texts", 1, true},
                 TextChange {"all rows, distinct texts, no case", 1, false},
                 TextChange {"all rows, texts of 1000 values", 3, true}}) {
        const QList<QString> &texts = change.column == 1 ? model.texts : model.groupTexts;
        const Qt::CaseSensitivity cs = change.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        controller.clearSorting();
        controller.setSortOrder(controller.getDataBinding(change.column), 0, SortAscending, change.caseSensitive);
        sorted.setSortCaseSensitivity(cs);
        sorted.sort(change.column, Qt::AscendingOrder);
        QList<int> expected(kRows);
        for (int i = 0; i < kRows; ++i)
            expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(),
                [&](int x, int y) { return QString::compare(texts.at(x), texts.at(y), cs) < 0; });
        Timing grid;
        Timing proxyTime;
        bool same = true;
        for (int round = 0; round <= kRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            Q_EMIT model.dataChanged(model.index(0, 0), model.index(kRows - 1, 7));
            const double a = timer.nsecsElapsed() / 1e6;
            timer.restart();
            if (withPeer)
                Q_EMIT peer.dataChanged(peer.index(0, 0), peer.index(kRows - 1, 7));
            const double b = timer.nsecsElapsed() / 1e6;
            same = same && controllerOrder(controller) == expected;
            grid.take(round, a);
            proxyTime.take(round, b);
        }
        std::printf("  %-30s %8.1f / %8.1f   %8.1f / %8.1f%s\n", change.name, grid.cold, grid.best, proxyTime.cold,
                proxyTime.best, same ? "" : "  ORDER DIFFERS FROM A STABLE SORT");
    }
    sorted.setSortCaseSensitivity(Qt::CaseSensitive);
    sorted.setSourceModel(nullptr);
    controller.clearSorting();
    controller.setModel(nullptr);

    std::fflush(stdout);
    for (const char *shape : {"int", "text"}) {
        if (onlyTexts)
            break;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("memory"), QString::fromLatin1(shape)});
        child.waitForFinished(-1);
    }
    return 0;
}
