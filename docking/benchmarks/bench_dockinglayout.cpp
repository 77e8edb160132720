// Saving and loading the layout of 60 panels: XML text against Fast Infoset through the same
// manager, and QMainWindow::saveState/restoreState over 60 QDockWidgets as the Qt peer.
// Shapes: ten tab groups of six (repeating structure) and sixty single-panel groups nested
// in alternating splits (distinct structure). Best of several rounds after a warm-up; the
// cold round is printed apart. Loading is timed three ways: the same arrangement again (the live
// tree is reused whole), two arrangements in turn (partly rebuilt) and into a window built in the other
// shape (rebuilt almost whole).
#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>

#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockPanelManager.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>

#include "manager/DockPanelLayoutDocument_p.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// Builds the same 60 panels in our window and in a QMainWindow and times how their layouts are
// saved and loaded. run() handles one shape: it saves the starting arrangement in both formats,
// then passes small lambdas to measure(), which times them and returns a Timing. The lambdas share
// one live window, so the arrangement left by one measurement is the starting point of the next,
// and the order of the blocks matters. Our window is destroyed before the Qt one is built, and the
// figures are printed at the end.
VORLIN_USE_NAMESPACE

namespace {

const int kPanels = 60;
const int kRounds = 15;

// Grouped, every sixth panel opens a group on the next side and the five after it are added inside
// it: panel 13 joins panel 12, whose side is sides[2], the right. Otherwise each panel docks
// against the one before it, with sizes growing from 40x30 to 99x89. Captions and their order are
// the same in both shapes, so the windows differ in arrangement and sizes alone.
std::unique_ptr<DockMainWindow> buildOurs(bool grouped)
{
    auto window = std::make_unique<DockMainWindow>();
    window->resize(1400, 900);
    window->setCentralWidget(new QLabel(QStringLiteral("central")));
    DockPanelManager *m = window->dockPanelManager();
    m->beginUpdate();
    DockWidgetPanel *first = nullptr;
    DockWidgetPanel *previous = nullptr;
    const DockPanelArea sides[4] = {LeftDockPanelArea, BottomDockPanelArea, RightDockPanelArea, TopDockPanelArea};
    for (int i = 0; i < kPanels; ++i) {
        DockWidgetPanel *p = nullptr;
        if (grouped) {
            if (i % 6 == 0)
                first = m->addDockPanel(
                        QStringLiteral("Panel %1").arg(i), QSize(180, 140), sides[(i / 6) % 4], nullptr);
            else
                m->addDockPanel(QStringLiteral("Panel %1").arg(i), QSize(180, 140), InsideDockPanelArea, first);
        } else {
            p = m->addDockPanel(QStringLiteral("Panel %1").arg(i), QSize(40 + i, 30 + i), sides[i % 4], previous);
            previous = p;
        }
    }
    m->endUpdate();
    window->show();
    QApplication::processEvents();
    return window;
}

std::unique_ptr<QMainWindow> buildQt(bool grouped)
{
    auto window = std::make_unique<QMainWindow>();
    window->resize(1400, 900);
    window->setCentralWidget(new QLabel(QStringLiteral("central")));
    const Qt::DockWidgetArea areas[4]
            = {Qt::LeftDockWidgetArea, Qt::BottomDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea};
    QDockWidget *first = nullptr;
    QDockWidget *previous = nullptr;
    for (int i = 0; i < kPanels; ++i) {
        auto *dock = new QDockWidget(QStringLiteral("Panel %1").arg(i));
        // saveState() and restoreState() identify dock widgets by object name, so each one needs a
        // distinct name.
        dock->setObjectName(QStringLiteral("panel%1").arg(i));
        dock->setWidget(new QLabel(dock->windowTitle()));
        window->addDockWidget(areas[(grouped ? i / 6 : i) % 4], dock);
        // A dock is first added to an area and then moved: onto the tabs of its group's first
        // dock, or into half the space of the previous one. Odd docks split side by side, even
        // ones top and bottom. `first` changes only after this test, so the dock that opens a
        // group is not tabbed with the group before it.
        if (grouped && i % 6 != 0)
            window->tabifyDockWidget(first, dock);
        else if (!grouped && previous)
            window->splitDockWidget(previous, dock, i % 2 ? Qt::Horizontal : Qt::Vertical);
        if (grouped && i % 6 == 0)
            first = dock;
        previous = dock;
    }
    window->show();
    QApplication::processEvents();
    return window;
}

struct Timing
{
    double cold = 0;
    double best = 1e300;
};

// Calls the step kRounds + 1 times, 16 in all; call 0 sets the cold time and the rest compete for
// the best. The whole step is timed, including the opening of its buffers. A step that returns
// false ends the measurement early, and the Timing keeps what it has so far: if call 0 fails, cold
// stays 0 and best stays 1e300.
Timing measure(const std::function<bool()> &step)
{
    Timing t;
    for (int r = 0; r <= kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!step()) {
            std::fprintf(stderr, "a step failed\n");
            return t;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (r == 0)
            t.cold = ms;
        else
            t.best = std::min(t.best, ms);
    }
    return t;
}

void run(bool grouped)
{
    const char *shape = grouped ? "10 tab groups of 6" : "60 nested single groups";
    auto ours = buildOurs(grouped);
    DockPanelManager *m = ours->dockPanelManager();

    // Both documents are taken from the untouched arrangement, before any load or move, so that
    // the XML and Fast Infoset figures describe the same layout.
    QByteArray xml;
    {
        QBuffer b(&xml);
        b.open(QIODevice::WriteOnly);
        m->saveStateToDevice(&b, false);
    }
    QByteArray fi;
    {
        QBuffer b(&fi);
        b.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&b);
        m->saveStateToXML(&writer);
    }
    const Timing xmlLoad = measure([&] {
        QBuffer b(&xml);
        b.open(QIODevice::ReadOnly);
        const bool ok = m->loadStateFromDevice(&b);
        // Handling the posted events inside the step makes the layout work they cause part of the
        // load time.
        QApplication::processEvents();
        return ok;
    });
    // A second arrangement of the same panels: every third panel moved to the other side of the central
    // widget, so that loading the two in turn rebuilds part of the tree each time.
    QByteArray other;
    {
        QList<DockWidgetPanel *> panels = m->widgetPanelList();
        m->beginUpdate();
        // Moves panels 0, 3, 6 and so on: even indices go right, odd ones left, so panel 3 goes
        // left and panel 6 right. The list is copied beforehand, so the moves cannot shift the
        // indices.
        for (int i = 0; i < panels.size(); i += 3)
            m->insertDockPanel(panels.at(i), QSize(120, 90), i % 2 ? LeftDockPanelArea : RightDockPanelArea);
        m->endUpdate();
        QApplication::processEvents();
        QBuffer b(&other);
        b.open(QIODevice::WriteOnly);
        m->saveStateToDevice(&b, false);
    }
    int turn = 0;
    const Timing alternating = measure([&] {
        // The live tree holds the second arrangement at this point, so turn 0 loads `xml` and turn
        // 1 loads `other`. Each load therefore meets the arrangement it does not describe, the
        // warm-up included.
        QBuffer b(turn++ % 2 ? &other : &xml);
        b.open(QIODevice::ReadOnly);
        const bool ok = m->loadStateFromDevice(&b);
        QApplication::processEvents();
        return ok;
    });
    // Into a window with the same panels built in the other shape; the window is made untimed.
    Timing fresh;
    // Makes kRounds / 3 + 1 = 6 windows. A window is good for one load, since afterwards it
    // already has the loaded shape. The buffer is opened before the timer starts, and the window
    // is destroyed after the clock is read.
    for (int r = 0; r <= kRounds / 3; ++r) {
        auto window = buildOurs(!grouped);
        QBuffer b(&xml);
        b.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        timer.start();
        if (!window->dockPanelManager()->loadStateFromDevice(&b))
            std::fprintf(stderr, "a step failed\n");
        QApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (r == 0)
            fresh.cold = ms;
        else
            fresh.best = std::min(fresh.best, ms);
    }
    {
        // The sixteenth alternating load was `other`, so the first arrangement is put back
        // untimed. Without this the cold Fast Infoset load would rebuild part of the tree, while
        // the cold XML load found it already in place.
        QBuffer b(&xml);
        b.open(QIODevice::ReadOnly);
        m->loadStateFromDevice(&b);
        QApplication::processEvents();
    }
    const Timing fiLoad = measure([&] {
        QBuffer b(&fi);
        b.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&b);
        const bool ok = m->loadStateFromXML(&reader);
        QApplication::processEvents();
        return ok;
    });
    // Reading and checking alone, before anything is applied.
    const Timing xmlRead = measure([&] {
        QBuffer b(&xml);
        b.open(QIODevice::ReadOnly);
        XmlStreamReader reader(&b);
        // A new document for each call, so that nothing read in an earlier round is carried over.
        // The manager takes no part in this step.
        DockLayoutDocument doc;
        return doc.read(&reader, nullptr);
    });
    const Timing fiRead = measure([&] {
        QBuffer b(&fi);
        b.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&b);
        DockLayoutDocument doc;
        return doc.read(&reader, nullptr);
    });
    const Timing xmlSave = measure([&] {
        // The output array starts empty in each call, so the cost of growing it is part of the
        // save time.
        QByteArray out;
        QBuffer b(&out);
        b.open(QIODevice::WriteOnly);
        return m->saveStateToDevice(&b, false);
    });
    const Timing fiSave = measure([&] {
        QByteArray out;
        QBuffer b(&out);
        b.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&b);
        return m->saveStateToXML(&writer);
    });
    // Frees our window so that its events do not run inside the Qt timings. `m` and the lambdas
    // that use it are invalid from here on.
    ours.reset();

    auto qt = buildQt(grouped);
    const QByteArray qtState = qt->saveState();
    const Timing qtLoad = measure([&] {
        const bool ok = qt->restoreState(qtState);
        QApplication::processEvents();
        return ok;
    });
    const Timing qtSave = measure([&] { return !qt->saveState().isEmpty(); });

    std::printf("== %s\n", shape);
    // The sizes are cast because the width of Qt's size type depends on the platform, while %lld
    // needs a long long. The ratio is Fast Infoset over XML: 400 bytes against 1000 prints 0.40x.
    std::printf("size: xml %lld bytes, fast infoset %lld bytes (%.2fx), QMainWindow state %lld bytes\n",
            (long long)xml.size(), (long long)fi.size(), double(fi.size()) / xml.size(), (long long)qtState.size());
    std::printf("load+apply ms (best/cold): xml %.3f/%.3f, fast infoset %.3f/%.3f (%.2fx of xml), QMainWindow "
                "%.3f/%.3f (ours fi %.2fx)\n",
            xmlLoad.best, xmlLoad.cold, fiLoad.best, fiLoad.cold, fiLoad.best / xmlLoad.best, qtLoad.best, qtLoad.cold,
            fiLoad.best / qtLoad.best);
    std::printf("load+apply ms (best/cold), xml: two arrangements in turn %.3f/%.3f, into a window built in the other shape %.3f/%.3f\n",
            alternating.best, alternating.cold, fresh.best, fresh.cold);
    std::printf("read+check only ms (best/cold): xml %.3f/%.3f, fast infoset %.3f/%.3f (%.2fx of xml)\n", xmlRead.best,
            xmlRead.cold, fiRead.best, fiRead.cold, fiRead.best / xmlRead.best);
    std::printf("save ms (best/cold): xml %.3f/%.3f, fast infoset %.3f/%.3f, QMainWindow %.3f/%.3f\n", xmlSave.best,
            xmlSave.cold, fiSave.best, fiSave.cold, qtSave.best, qtSave.cold);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform notes every floating window it cannot size; the notes would drown the figures.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    // "profile": only the nested Fast Infoset load, many times over, for a profiler.
    if (argc > 1 && QByteArray(argv[1]) == "profile") {
        auto ours = buildOurs(false);
        DockPanelManager *m = ours->dockPanelManager();
        QByteArray fi;
        QBuffer out(&fi);
        out.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&out);
        m->saveStateToXML(&writer);
        for (int i = 0; i < 3000; ++i) {
            QBuffer b(&fi);
            b.open(QIODevice::ReadOnly);
            FastInfosetStreamReader reader(&b);
            m->loadStateFromXML(&reader);
            QApplication::processEvents();
        }
        return 0;
    }
    run(true);
    run(false);
    return 0;
}
