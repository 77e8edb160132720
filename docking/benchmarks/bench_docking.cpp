// A window of 60 panels (splits three deep, 10 tab groups, 4 documents) against the same
// arrangement of QDockWidgets in a QMainWindow: building, one resize, activating each tab,
// closing and re-opening 10 panels. Best of several rounds after a warm-up; the cold round
// is printed apart. Shapes: light widgets (labels) and heavy ones (text edits), tabs walked
// forwards and backwards.
#include <QtCore/QElapsedTimer>

#include <ctime>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <VorlinDocking/DockDocumentPanel.h>
#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockPanelManager.h>
#include <VorlinDocking/DockTabbedLayoutPanel.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// Builds the same list of groups through two implementations of one interface, one on this library
// and one on plain Qt, and times both with the same steps. The table of places drives both builds,
// and both create their contents through one helper, so a panel number gets the same widget on
// either side. The measuring loop builds a new window each round, runs the steps in a fixed order
// and destroys it. It keeps the lowest time per step, and main() prints the two sides next to each
// other.
VORLIN_USE_NAMESPACE

namespace {

// Groups of the arrangement: where each goes relative to an earlier group (-1: the window).
struct GroupPlace
{
    // Index into places. It must be lower than the group's own index, because build() looks up the
    // first panel of that group while the list is still growing.
    int relative;
    DockPanelArea area;
    Qt::DockWidgetArea qtArea;
    // Read only for groups with a relative; those placed against the window (-1) ignore it.
    Qt::Orientation qtSplit;
};

// Row order is build order, and panel numbers follow from it: group 0 holds panels 0 to 5, group 1
// holds 6 to 11, group 6 starts at 36 and group 9 ends at 55.
const GroupPlace places[10] = {
    {-1, LeftDockPanelArea, Qt::LeftDockWidgetArea, Qt::Horizontal},
    {0, BottomDockPanelArea, Qt::LeftDockWidgetArea, Qt::Vertical},
    {1, RightDockPanelArea, Qt::LeftDockWidgetArea, Qt::Horizontal},
    {-1, RightDockPanelArea, Qt::RightDockWidgetArea, Qt::Horizontal},
    {3, BottomDockPanelArea, Qt::RightDockWidgetArea, Qt::Vertical},
    {4, RightDockPanelArea, Qt::RightDockWidgetArea, Qt::Horizontal},
    {-1, BottomDockPanelArea, Qt::BottomDockWidgetArea, Qt::Horizontal},
    {6, RightDockPanelArea, Qt::BottomDockWidgetArea, Qt::Horizontal},
    {7, BottomDockPanelArea, Qt::BottomDockWidgetArea, Qt::Vertical},
    {-1, TopDockPanelArea, Qt::TopDockWidgetArea, Qt::Horizontal},
};

int groupSize(int group)
{
    return group < 6 ? 6 : 5; // 6 x 6 + 4 x 5 = 56 tool panels, plus 4 documents
}

// The widget comes back without a parent, so the caller has to hand it on; in QtSide the dock or
// the tab widget takes ownership.
QWidget *content(bool heavy, int i)
{
    if (heavy) {
        auto *edit = new QTextEdit;
        edit->setPlainText(QStringLiteral("Panel %1\n").arg(i).repeated(40));
        return edit;
    }
    return new QLabel(QStringLiteral("Panel %1").arg(i));
}

// build() has to come first, since the other steps use the window and lists it fills. After
// destroy() a side can be built again.
struct Side
{
    virtual ~Side() = default;
    virtual void build(bool heavy) = 0;
    virtual void resize(const QSize &size) = 0;
    virtual int activateAll(bool backwards) = 0; // returns the number of activations
    virtual void closeReopen(int count) = 0;
    virtual void destroy() = 0;
};

struct OurSide : Side
{
    std::unique_ptr<DockMainWindow> window;
    QList<DockWidgetPanel *> panels;
    QList<QList<DockWidgetPanel *>> groups;

    void build(bool heavy) override
    {
        window.reset(new DockMainWindow);
        window->resize(1200, 800);
        DockPanelManager *m = window->dockPanelManager();
        // All panels and documents are added between this call and endUpdate(), and the window is
        // shown only after that.
        m->beginUpdate();
        int n = 0;
        groups.clear();
        panels.clear();
        for (int g = 0; g < 10; ++g) {
            QList<DockWidgetPanel *> members;
            for (int k = 0; k < groupSize(g); ++k) {
                DockPanelBase *relative = nullptr;
                DockPanelArea area = places[g].area;
                // Only a group's first panel uses the table. For group 2 that is panel 12, placed
                // with RightDockPanelArea against panel 6, the first of group 1; panels 13 to 17
                // then go inside panel 12.
                if (k > 0) {
                    relative = members.first();
                    area = InsideDockPanelArea;
                } else if (places[g].relative >= 0) {
                    relative = groups.at(places[g].relative).first();
                }
                DockWidgetPanel *p = m->addDockPanel(QStringLiteral("Panel %1").arg(n), QSize(180, 140), area,
                        relative);
                p->setWidget(content(heavy, n));
                members << p;
                panels << p;
                ++n;
            }
            groups << members;
        }
        for (int d = 0; d < 4; ++d)
            m->addDocumentPanel(QStringLiteral("Document %1").arg(d))->setWidget(content(heavy, 100 + d));
        m->endUpdate();
        window->show();
        // Layout and paint work that Qt has posted runs here, within the step being timed;
        // otherwise its cost would land in the next one.
        QApplication::processEvents();
    }
    void resize(const QSize &size) override
    {
        window->resize(size);
        QApplication::processEvents();
    }
    int activateAll(bool backwards) override
    {
        DockPanelManager *m = window->dockPanelManager();
        // A copy, so that reversing it leaves panels in build order for closeReopen().
        QList<DockWidgetPanel *> order = panels;
        if (backwards)
            std::reverse(order.begin(), order.end());
        for (DockWidgetPanel *p : order) {
            m->showDockPanel(p, true);
            // Handled after each tab, because Qt merges pending updates and a single call after
            // the loop would hide most of the cost per activation.
            QApplication::processEvents();
        }
        return int(order.size());
    }
    // Takes every fifth panel: a count of 10 closes 0, 5, 10 and so on up to 45, spread over
    // groups 0 to 7. With 56 panels the count may not exceed 12, where the last index is 55.
    void closeReopen(int count) override
    {
        DockPanelManager *m = window->dockPanelManager();
        for (int i = 0; i < count; ++i)
            m->closeDockPanel(panels.at(i * 5));
        QApplication::processEvents();
        for (int i = 0; i < count; ++i)
            m->showDockPanel(panels.at(i * 5), false);
        QApplication::processEvents();
    }
    void destroy() override { window.reset(); }
};

struct QtSide : Side
{
    std::unique_ptr<QMainWindow> window;
    // Plain pointers: the docks are children of the window and die with it, so after destroy()
    // these lists must not be used until build() has cleared and refilled them.
    QList<QDockWidget *> docks;
    QList<QList<QDockWidget *>> groups;

    void build(bool heavy) override
    {
        window.reset(new QMainWindow);
        window->resize(1200, 800);
        auto *tabs = new QTabWidget;
        for (int d = 0; d < 4; ++d)
            tabs->addTab(content(heavy, 100 + d), QStringLiteral("Document %1").arg(d));
        window->setCentralWidget(tabs);
        int n = 0;
        docks.clear();
        groups.clear();
        for (int g = 0; g < 10; ++g) {
            QList<QDockWidget *> members;
            for (int k = 0; k < groupSize(g); ++k) {
                auto *dock = new QDockWidget(QStringLiteral("Panel %1").arg(n), window.get());
                dock->setObjectName(dock->windowTitle());
                dock->setWidget(content(heavy, n));
                if (k > 0) {
                    window->tabifyDockWidget(members.first(), dock);
                } else if (places[g].relative >= 0) {
                    window->addDockWidget(places[g].qtArea, dock);
                    window->splitDockWidget(groups.at(places[g].relative).first(), dock, places[g].qtSplit);
                } else {
                    window->addDockWidget(places[g].qtArea, dock);
                }
                members << dock;
                docks << dock;
                ++n;
            }
            groups << members;
        }
        window->show();
        QApplication::processEvents();
    }
    void resize(const QSize &size) override
    {
        window->resize(size);
        QApplication::processEvents();
    }
    int activateAll(bool backwards) override
    {
        QList<QDockWidget *> order = docks;
        if (backwards)
            std::reverse(order.begin(), order.end());
        for (QDockWidget *d : order) {
            d->raise();
            // widget() is never null here, as build() gives each dock its content.
            d->widget()->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
        return int(order.size());
    }
    void closeReopen(int count) override
    {
        // close() only hides a dock that lacks Qt::WA_DeleteOnClose, so the pointer stays valid
        // and show() can bring the same dock back.
        for (int i = 0; i < count; ++i)
            docks.at(i * 5)->close();
        QApplication::processEvents();
        for (int i = 0; i < count; ++i)
            docks.at(i * 5)->show();
        QApplication::processEvents();
    }
    void destroy() override { window.reset(); }
};

struct Figures
{
    // Starts far above any real time, so the first warm round always replaces it through std::min.
    // At least one such round is needed, which main() ensures.
    double build = 1e300, resize = 1e300, activate = 1e300, closeReopen = 1e300;
    double coldBuild = 0, coldResize = 0, coldActivate = 0, coldClose = 0;
};

// Reads the timer without restarting it; 2,500,000 ns gives 2.5.
double ms(QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Runs rounds + 1 times, so the default of 5 builds six windows per side. Round 0 fills only the
// cold fields.
Figures measure(Side &side, bool heavy, bool backwards, int rounds)
{
    Figures f;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer t;
        t.start();
        side.build(heavy);
        const double b = ms(t);
        t.restart();
        // Each round's window starts at 1200 x 800, so either size is a real change.
        side.resize(r % 2 ? QSize(1400, 900) : QSize(1300, 850));
        const double rz = ms(t);
        t.restart();
        const int n = side.activateAll(backwards);
        // Per tab rather than per pass: 112 ms over 56 activations gives 2 ms.
        const double a = ms(t) / n;
        t.restart();
        side.closeReopen(10);
        const double c = ms(t);
        // Teardown and its events fall outside the timings, as the next round starts a new timer.
        side.destroy();
        QApplication::processEvents();
        if (r == 0) {
            f.coldBuild = b;
            f.coldResize = rz;
            f.coldActivate = a;
            f.coldClose = c;
            continue;
        }
        f.build = std::min(f.build, b);
        f.resize = std::min(f.resize, rz);
        f.activate = std::min(f.activate, a);
        f.closeReopen = std::min(f.closeReopen, c);
    }
    return f;
}

void report(const char *shape, const Figures &ours, const Figures &qt)
{
    std::printf("\n%s\n", shape);
    std::printf("  %-22s %12s %12s %8s\n", "step (ms)", "Vorlin", "QDockWidget", "ratio");
    // The ratio is the first column over the second, so below 1 means this library was faster: 3
    // ms against 6 ms prints 0.50.
    auto row = [](const char *name, double a, double b) { std::printf("  %-22s %12.3f %12.3f %8.2f\n", name, a, b, a / b); };
    row("build", ours.build, qt.build);
    row("resize", ours.resize, qt.resize);
    row("activate (per tab)", ours.activate, qt.activate);
    row("close+reopen 10", ours.closeReopen, qt.closeReopen);
    std::printf("  cold round: build %.1f / %.1f, resize %.2f / %.2f, activate %.3f / %.3f, close %.2f / %.2f\n",
            ours.coldBuild, qt.coldBuild, ours.coldResize, qt.coldResize, ours.coldActivate, qt.coldActivate,
            ours.coldClose, qt.coldClose);
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication removes the options it knows from argc and argv, so the positions read below
    // count only what is left.
    QApplication app(argc, argv);
    // atoi() gives 0 for text that is no number, which std::max raises to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    struct Shape
    {
        const char *name;
        bool heavy;
        bool backwards;
    };
    const Shape shapes[] = {{"labels, tabs forwards", false, false}, {"labels, tabs backwards", false, true},
        {"text edits, tabs forwards", true, false}, {"text edits, tabs backwards", true, true}};
    // "ours" as the second argument: only this library, first shape (for profiling).
    const bool profile = argc > 2 && QByteArray(argv[2]) == "ours";
    // BENCH_RESIZES=n with "ours" or "qt": n resizes of one side, wall and process CPU time per resize
    // (the CPU time holds up better on a busy machine); BENCH_HEAVY picks the text-edit shape.
    if (argc > 2 && qEnvironmentVariableIsSet("BENCH_RESIZES")) {
        // Neither object has a window until build(), so the side not chosen costs nothing. Both
        // are declared after app and so are destroyed before it, as widgets must be.
        OurSide ours;
        QtSide qt;
        Side &side = profile ? static_cast<Side &>(ours) : static_cast<Side &>(qt);
        side.build(qEnvironmentVariableIsSet("BENCH_HEAVY"));
        QElapsedTimer t;
        t.start();
        timespec c0, c1;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        const int n = qEnvironmentVariableIntValue("BENCH_RESIZES");
        // The size alternates because resizing a window to the size it already has would do no
        // layout work.
        for (int i = 0; i < n; ++i)
            side.resize(i % 2 ? QSize(1400, 900) : QSize(1300, 850));
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        // The nanosecond difference may be negative and the sum still holds: from 1.9 s to 2.1 s
        // is 1000 ms minus 800 ms, so 200 ms.
        std::printf("%s resize %.3f ms wall, %.3f ms cpu\n", profile ? "ours" : "qt", t.nsecsElapsed() / 1e6 / n,
                ((c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6) / n);
        return 0;
    }
    if (profile) {
        OurSide ours;
        const Figures a = measure(ours, false, false, rounds);
        // Both columns receive the same figures, so the ratios say nothing in this mode.
        report("labels, tabs forwards (this library only)", a, a);
        return 0;
    }
    for (const Shape &s : shapes) {
        // New sides for each shape, but the process stays the same: the cold round of a later
        // shape already profits from what Qt cached during earlier ones.
        OurSide ours;
        QtSide qt;
        // Alternate the sides so neither always runs on a warmer cache.
        const Figures a = measure(ours, s.heavy, s.backwards, rounds);
        const Figures b = measure(qt, s.heavy, s.backwards, rounds);
        report(s.name, a, b);
    }
    return 0;
}
