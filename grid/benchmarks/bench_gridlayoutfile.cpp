// The layout document of a 200-column banded grid (and other sizes) with groups, footer summaries and an active
// filter, as XML text and as Fast Infoset: size, and load-and-apply time into a fresh grid.
// Best of several rounds after a warm-up round, both encodings alike; also the load followed by
// the grid's first paint, which takes whatever layout work the load left; and the load into a
// live grid that has been painted and loaded before, as a program restores a layout. Run pinned:
// taskset -c N bench_gridlayoutfile [shape 0-13]
#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridTableBand.h>
#include <VorlinGrid/GridTableView.h>

#ifdef VORLIN_BENCH_STYLES
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/WindowsUIStyle.h>
#endif

#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_TOGGLE_COLLECT CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_TOGGLE_COLLECT
#endif
#include <cstdlib>
#include <functional>

VORLIN_USE_NAMESPACE

namespace {

struct Shape
{
    const char *name;
    int bands; // bands the columns are spread over; 0 for a plain table view
    bool nested; // every second band sits under the one before it
    bool longNames; // distinct long header texts instead of short ones
    int groups = 2; // grouping columns
    int conditions = 6; // value conditions of the filter
    int summaryEvery = 4; // every how many columns a footer sum has
    int columns = 200;
};

struct Sheet
{
    QStandardItemModel model;
    Grid grid;
    GridTableView *view = nullptr;
    GridBandedTableView *banded = nullptr;
    const int Columns;
    explicit Sheet(const Shape &shape) : Columns(shape.columns)
    {
        model.setColumnCount(Columns);
        model.setRowCount(20);
        QStringList names;
        for (int c = 0; c < Columns; ++c)
            names << (shape.longNames ? QStringLiteral("Quarterly revenue by region and channel %1").arg(c)
                                      : QStringLiteral("C%1").arg(c));
        model.setHorizontalHeaderLabels(names);
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < Columns; ++c)
                model.setData(model.index(r, c), (r * 7 + c) % 5);
        }
        // VORLIN_BENCH_VERTICAL set: the vertical views, whose bands are tall sections.
        const bool vertical = qEnvironmentVariableIsSet("VORLIN_BENCH_VERTICAL");
        grid.setViewType(shape.bands > 0 ? (vertical ? Grid::BandedTableViewVertical : Grid::BandedTableView)
                                         : (vertical ? Grid::TableViewVertical : Grid::TableView));
        view = qobject_cast<GridTableView *>(grid.rootView());
        banded = qobject_cast<GridBandedTableView *>(view);
        view->setModel(&model);
        for (int b = 1; b < shape.bands; ++b)
            banded->addBand(QStringLiteral("Band %1").arg(b + 1));
        if (shape.nested) {
            for (int b = 1; b < shape.bands; b += 2)
                banded->getBand(b)->setBandIndex(b - 1);
        }
    }
    void arrange(const Shape &shape)
    {
        GridModelController *controller = view->modelController();
        view->beginUpdate();
        for (int c = 0; c < Columns; ++c) {
            auto *column = qobject_cast<GridColumn *>(view->column(c));
            if (auto *bandedColumn = qobject_cast<GridBandedTableColumn *>(column)) {
                int band = c % shape.bands;
                // Nested bands hold bands, not columns: their columns go to the child.
                if (shape.nested && band % 2 == 0 && band + 1 < shape.bands)
                    ++band;
                bandedColumn->setBandIndex(band);
                bandedColumn->setRowIndex(c % 3 == 0 ? 1 : 0);
            } else if (c % 7 == 0) {
                // A table view's columns are moved instead.
                column->setVisualIndex(Columns - 1 - c);
            }
            column->setVisible(c % 11 != 0);
            if (c % shape.summaryEvery == 0)
                controller->summary()->setFooterSetting(column->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
        }
        for (int g = 0; g < shape.groups; ++g)
            controller->setGroupOrder(
                    qobject_cast<GridColumn *>(view->column(3 + 2 * g))->dataBinding(), g, SortAscending);
        controller->setSortOrder(qobject_cast<GridColumn *>(view->column(7))->dataBinding(), -1, SortDescending);
        auto *group = new GridFilterGroupCondition(controller->filter());
        for (int c = 0; c < shape.conditions; ++c) {
            auto *condition = new GridFilterValueCondition(controller->filter());
            condition->setModelColumn(c % Columns);
            condition->setValueOperator(GridFilterCondition::NotEqual);
            condition->addValue(c % 5);
            group->addCondition(condition);
        }
        controller->filter()->setCondition(group, true);
        controller->filter()->setActive(true);
        view->endUpdate();
    }
};

const GridBase::SaveOptions Everything(0x7e);

QByteArray saveXml(GridBase &grid)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grid.saveLayoutToDevice(&buffer, Everything);
    return bytes;
}

QByteArray saveFi(GridBase &grid)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    grid.saveLayoutToXML(&writer, Everything);
    return bytes;
}

bool loadXml(GridBase &grid, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return grid.loadLayoutFromDevice(&buffer);
}

bool loadFi(GridBase &grid, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader reader(&buffer);
    return grid.loadLayoutFromXML(&reader);
}

// The grid's first paint after a load, into an image of the widget's size.
void paint(GridBase &grid)
{
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    grid.render(&image);
}

// Reading the stream alone, token by token, as the loader's first step does.
int readAll(IXmlStreamReader &reader)
{
    int n = 0;
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError())
        ++n;
    return n;
}

// The same document as Fast Infoset, token by token.
QByteArray transcodeFi(const QByteArray &xml)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return QByteArray();
        writer.writeCurrentToken(reader);
    }
    return bytes;
}

// Writes a command to the profiler's control fifo named by BENCH_PERF_CTL, if any.
void perfControl(const char *command)
{
    const QByteArray path = qgetenv("BENCH_PERF_CTL");
    if (path.isEmpty())
        return;
    if (FILE *fifo = std::fopen(path.constData(), "w")) {
        std::fputs(command, fifo);
        std::fclose(fifo);
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer appTimer;
    appTimer.start();
    QApplication app(argc, argv);
#ifdef VORLIN_BENCH_STYLES
    // VORLIN_BENCH_STYLE picks one of the suite's looks: office2016, photoshop or windowsui.
    const QByteArray look = qgetenv("VORLIN_BENCH_STYLE");
    if (look == "office2016")
        QApplication::setStyle(new Office2016Style);
    else if (look == "photoshop")
        QApplication::setStyle(new AdobePhotoshopStyle);
    else if (look == "windowsui")
        QApplication::setStyle(new WindowsUIStyle);
#endif
    const Shape shapes[]
            = {{"10 flat bands, short names", 10, false, false}, {"10 flat bands, long names", 10, false, true},
                    {"40 nested bands, short names", 40, true, false}, {"1 band, long names", 1, false, true},
                    {"no bands, short names", 0, false, false}, {"10 flat bands, 1 group", 10, false, false, 1},
                    {"10 flat bands, 200 conditions", 10, false, false, 2, 200},
                    {"no bands, 6 groups, 200 sums", 0, false, false, 6, 6, 1},
                    // Other sizes and mixes, so that no one shape sets the figure.
                    {"50 columns, 10 flat bands", 10, false, false, 2, 6, 4, 50},
                    {"400 columns, 10 flat bands", 10, false, false, 2, 6, 4, 400},
                    {"400 columns, 40 nested, long", 40, true, true, 2, 6, 4, 400},
                    {"10 flat bands, no groups", 10, false, false, 0},
                    {"10 flat bands, 16 groups", 10, false, false, 16},
                    {"1 band, 1000 conditions", 1, false, false, 2, 1000}};
    std::printf("%-30s %9s %9s %6s | %9s %9s %6s | %9s %9s %6s | %9s %9s %6s\n", "shape", "xml B", "fi B", "ratio",
            "xml read", "fi read", "ratio", "xml load", "fi load", "ratio", "+paint x", "+paint fi", "ratio");
    // A number picks one shape, for profiling.
    const int only = argc > 1 ? QByteArray(argv[1]).toInt() : -1;
    // "profile" after the shape: only Fast Infoset loads, many of them, for a profiler; with
    // BENCH_PROFILE_XML set, only XML text loads.
    const bool profile = argc > 2 && QByteArray(argv[2]) == "profile";
    const bool profileXml = qEnvironmentVariableIsSet("BENCH_PROFILE_XML");
    for (const Shape &shape : shapes) {
        if (only >= 0 && &shape - shapes != only)
            continue;
        Sheet source(shape);
        source.arrange(shape);
        const QByteArray xml = saveXml(source.grid);
        const QByteArray fi = saveFi(source.grid);
        // "record" after the shape: the load's first step alone, the whole document read and
        // checked, on the layout with its last width made infinite, which is refused before
        // anything is applied; both encodings by turns, best of many rounds after a warm-up.
        if (argc > 2 && QByteArray(argv[2]) == "record") {
            QByteArray refusedXml = xml;
            const qsizetype width = refusedXml.lastIndexOf(" width=\"") + 8;
            refusedXml.replace(width, refusedXml.indexOf('"', width) - width, "inf");
            const QByteArray refusedFi = transcodeFi(refusedXml);
            Sheet target(shape);
            bool refused = true;
            double bestXml = 1e300, bestFi = 1e300;
            for (int i = 0; i <= 200; ++i) {
                QElapsedTimer timer;
                timer.start();
                refused &= !loadXml(target.grid, refusedXml);
                const double x = timer.nsecsElapsed() / 1e6;
                timer.restart();
                refused &= !loadFi(target.grid, refusedFi);
                const double f = timer.nsecsElapsed() / 1e6;
                if (i > 0) {
                    bestXml = qMin(bestXml, x);
                    bestFi = qMin(bestFi, f);
                }
            }
            std::printf("%-30s read and record: xml %.3f ms, fi %.3f ms, ratio %.2f%s\n", shape.name, bestXml, bestFi,
                    bestFi / bestXml, refused ? "" : " NOT REFUSED");
            continue;
        }
        // "again" after the shape: the same layout loaded over and over into one painted grid that
        // holds it already, for a profiler of a load's fixed work (BENCH_PROFILE_XML: XML text).
        // BENCH_PAINT set: the grid is painted between the loads, as in the full run, and only the
        // loads are timed and counted (callgrind started with --collect-atstart=no).
        if (argc > 2 && QByteArray(argv[2]) == "again") {
            Sheet live(shape);
            bool ok = profileXml ? loadXml(live.grid, xml) : loadFi(live.grid, fi);
            paint(live.grid);
            const int loads = qEnvironmentVariableIsSet("BENCH_LOADS") ? qEnvironmentVariableIntValue("BENCH_LOADS")
                                                                       : 400;
            const bool painted = qEnvironmentVariableIsSet("BENCH_PAINT");
            QElapsedTimer timer;
            double loadsMs = 0;
            perfControl("enable\n");
            if (painted) {
                for (int i = 0; i < loads; ++i) {
                    BENCH_TOGGLE_COLLECT;
                    timer.start();
                    ok &= profileXml ? loadXml(live.grid, xml) : loadFi(live.grid, fi);
                    loadsMs += timer.nsecsElapsed() / 1e6;
                    BENCH_TOGGLE_COLLECT;
                    paint(live.grid);
                }
            } else {
                timer.start();
                for (int i = 0; i < loads; ++i)
                    ok &= profileXml ? loadXml(live.grid, xml) : loadFi(live.grid, fi);
                loadsMs = timer.nsecsElapsed() / 1e6;
            }
            perfControl("disable\n");
            std::printf("%d loads again: %.3f ms each%s\n", loads, loadsMs / loads, ok ? "" : " LOAD FAILED");
            continue;
        }
        // "live" after the shape: one painted grid takes the layout of a fresh grid and the shape's
        // layout by turns, as a program restores a layout; only the shape's loads are given to the
        // profiler (BENCH_PROFILE_XML: XML text). Under callgrind started with --collect-atstart=no
        // only those loads are counted; a perf control fifo lags the paints around them.
        if (argc > 2 && QByteArray(argv[2]) == "live") {
            Sheet live(shape);
            const QByteArray plain = profileXml ? saveXml(live.grid) : saveFi(live.grid);
            const auto load = [&](const QByteArray &bytes) {
                return profileXml ? loadXml(live.grid, bytes) : loadFi(live.grid, bytes);
            };
            paint(live.grid);
            const int loads = qEnvironmentVariableIsSet("BENCH_LOADS") ? qEnvironmentVariableIntValue("BENCH_LOADS")
                                                                       : 200;
            bool ok = true;
            double totalMs = 0;
            QElapsedTimer timer;
            for (int i = 0; i < loads; ++i) {
                perfControl("enable\n");
                BENCH_TOGGLE_COLLECT;
                timer.start();
                ok &= load(profileXml ? xml : fi);
                BENCH_TOGGLE_COLLECT;
                totalMs += timer.nsecsElapsed() / 1e6;
                perfControl("disable\n");
                paint(live.grid);
                ok &= load(plain);
                paint(live.grid);
            }
            std::printf("%d live loads: %.3f ms each%s\n", loads, totalMs / loads, ok ? "" : " LOAD FAILED");
            continue;
        }
        if (profile) {
            QList<Sheet *> sheets;
            for (int i = 0;
                    i < (qEnvironmentVariableIsSet("BENCH_SHEETS") ? qEnvironmentVariableIntValue("BENCH_SHEETS") : 60);
                    ++i)
                sheets.append(new Sheet(shape));
            QElapsedTimer timer;
            std::printf("set up after %.0f ms\n", appTimer.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            // A profiler started disabled with a control fifo (perf record -D -1 --control
            // fifo:PATH) samples the loads alone.
            perfControl("enable\n");
            timer.start();
            for (Sheet *sheet : sheets) {
                if (profileXml)
                    loadXml(sheet->grid, xml);
                else
                    loadFi(sheet->grid, fi);
            }
            const double loadsMs = timer.nsecsElapsed() / 1e6;
            perfControl("disable\n");
            std::printf("%d loads: %.3f ms each\n", int(sheets.size()), loadsMs / sheets.size());
            // "paint" after "profile": the loaded grids' first paints as well, for a profiler of the paint.
            if (argc > 3 && QByteArray(argv[3]) == "paint") {
                timer.restart();
                for (Sheet *sheet : sheets)
                    paint(sheet->grid);
                std::printf("%d first paints: %.3f ms each\n", int(sheets.size()),
                        timer.nsecsElapsed() / 1e6 / sheets.size());
            }
            // A profiler that needs only the loads need not wait for the sheets to go.
            if (qEnvironmentVariableIsSet("BENCH_QUICK_EXIT")) {
                std::fflush(stdout);
                std::_Exit(0);
            }
            qDeleteAll(sheets);
            continue;
        }
        double coldXml = 0, coldFi = 0, coldReadXml = 0, coldReadFi = 0;
        const double readXml = bestMs(
                20,
                [&] {
                    QBuffer b;
                    b.setData(xml);
                    b.open(QIODevice::ReadOnly);
                    XmlStreamReader r(&b);
                    readAll(r);
                },
                &coldReadXml);
        const double readFi = bestMs(
                20,
                [&] {
                    QBuffer b;
                    b.setData(fi);
                    b.open(QIODevice::ReadOnly);
                    FastInfosetStreamReader r(&b);
                    readAll(r);
                },
                &coldReadFi);
        // Load and apply into fresh grids of the same shape, made outside the timing; a second
        // set of grids is loaded and painted at once.
        QList<Sheet *> targets;
        // Enough rounds that a busy machine still shows the steady state.
        const int rounds = 15;
        for (int i = 0; i < 4 * (rounds + 1); ++i)
            targets.append(new Sheet(shape));
        // The two encodings take turns, round by round, so that a change in the machine's load
        // falls on both alike.
        bool ok = true;
        double loadXmlMs = 1e300, loadFiMs = 1e300, paintXmlMs = 1e300, paintFiMs = 1e300;
        double coldPaintXml = 0, coldPaintFi = 0;
        for (int i = 0; i <= rounds; ++i) {
            Sheet *const *four = targets.constData() + 4 * i;
            QElapsedTimer timer;
            timer.start();
            ok &= loadXml(four[0]->grid, xml);
            const double x = timer.nsecsElapsed() / 1e6;
            timer.restart();
            ok &= loadFi(four[1]->grid, fi);
            const double f = timer.nsecsElapsed() / 1e6;
            timer.restart();
            ok &= loadXml(four[2]->grid, xml);
            paint(four[2]->grid);
            const double xp = timer.nsecsElapsed() / 1e6;
            timer.restart();
            ok &= loadFi(four[3]->grid, fi);
            paint(four[3]->grid);
            const double fp = timer.nsecsElapsed() / 1e6;
            if (i == 0) {
                coldXml = x;
                coldFi = f;
                coldPaintXml = xp;
                coldPaintFi = fp;
            } else {
                loadXmlMs = qMin(loadXmlMs, x);
                loadFiMs = qMin(loadFiMs, f);
                paintXmlMs = qMin(paintXmlMs, xp);
                paintFiMs = qMin(paintFiMs, fp);
            }
        }
        qDeleteAll(targets);
        // A program loads into its live grid: one grid per encoding, painted, that takes the
        // shape's layout and the layout of a fresh grid by turns; the shape's loads are timed, and
        // the same layout loaded once more into the grid that holds it (nothing to change).
        Sheet liveXml(shape), liveFi(shape);
        const QByteArray plainXml = saveXml(liveXml.grid);
        const QByteArray plainFi = saveFi(liveFi.grid);
        double liveXmlMs = 1e300, liveFiMs = 1e300, coldLiveXml = 0, coldLiveFi = 0;
        double againXmlMs = 1e300, againFiMs = 1e300;
        paint(liveXml.grid);
        paint(liveFi.grid);
        for (int i = 0; i <= rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            ok &= loadXml(liveXml.grid, xml);
            const double x = timer.nsecsElapsed() / 1e6;
            paint(liveXml.grid);
            timer.restart();
            ok &= loadXml(liveXml.grid, xml);
            const double xa = timer.nsecsElapsed() / 1e6;
            paint(liveXml.grid);
            ok &= loadXml(liveXml.grid, plainXml);
            paint(liveXml.grid);
            timer.restart();
            ok &= loadFi(liveFi.grid, fi);
            const double f = timer.nsecsElapsed() / 1e6;
            paint(liveFi.grid);
            timer.restart();
            ok &= loadFi(liveFi.grid, fi);
            const double fa = timer.nsecsElapsed() / 1e6;
            paint(liveFi.grid);
            ok &= loadFi(liveFi.grid, plainFi);
            paint(liveFi.grid);
            if (i == 0) {
                coldLiveXml = x;
                coldLiveFi = f;
            } else {
                liveXmlMs = qMin(liveXmlMs, x);
                liveFiMs = qMin(liveFiMs, f);
                againXmlMs = qMin(againXmlMs, xa);
                againFiMs = qMin(againFiMs, fa);
            }
        }
        std::printf("%-30s %9lld %9lld %6.2f | %9.3f %9.3f %6.2f | %9.3f %9.3f %6.2f | %9.3f %9.3f %6.2f %s\n",
                shape.name, qint64(xml.size()), qint64(fi.size()), double(fi.size()) / xml.size(), readXml, readFi,
                readFi / readXml, loadXmlMs, loadFiMs, loadFiMs / loadXmlMs, paintXmlMs, paintFiMs,
                paintFiMs / paintXmlMs, ok ? "" : "LOAD FAILED");
        std::printf("%-30s cold rounds: read %.3f / %.3f ms, load %.3f / %.3f ms, load and paint %.3f / %.3f ms\n",
                "", coldReadXml, coldReadFi, coldXml, coldFi, coldPaintXml, coldPaintFi);
        std::printf("%-30s live grid: load %.3f / %.3f ms, ratio %.2f (cold round %.3f / %.3f ms); the same "
                    "layout again %.3f / %.3f ms, ratio %.2f\n",
                "", liveXmlMs, liveFiMs, liveFiMs / liveXmlMs, coldLiveXml, coldLiveFi, againXmlMs, againFiMs,
                againFiMs / againXmlMs);
    }
    return 0;
}
