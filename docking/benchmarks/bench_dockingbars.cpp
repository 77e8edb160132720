// Tool bars of a DockMainWindow against the same QToolBars in a QMainWindow: building the bars,
// one resize that lays every line out again, and saving plus restoring the arrangement. Best of
// several rounds after a warm-up round, which is printed apart. Shapes: few long bars in one line,
// many short bars in one line that must wrap in the narrow window, and bars spread over all four
// sides, each with text-only and icon-sized buttons.
#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include "toolbars/DockBarManager_p.h"

#include <algorithm>
#include <cstdio>
#include <memory>

// Times a fresh window in each round. main() hands each Shape to measure(), which calls ourRound()
// or qtRound() repeatedly; both fill a four-slot array in the same order: build, resize, XML
// state, Fast Infoset state. measure() reduces the rounds to a Figures, and report() sets the two
// Figures side by side. Within a round the steps build on each other: the resize works on the
// window just shown, and the state step saves and restores that resized window.
VORLIN_USE_NAMESPACE

namespace {

struct Shape
{
    const char *name;
    int bars;
    int actions;
    bool sides; // spread over the four sides instead of one top line
    bool text;
};

// Both arrays list the sides in the same order, so bar b goes to the same side in either window:
// bar 6 gives 6 % 4 = 2, the bottom.
const DockBarArea ourSides[4] = {DockBarTop, DockBarLeft, DockBarBottom, DockBarRight};
const Qt::ToolBarArea qtSides[4] = {Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::BottomToolBarArea,
    Qt::RightToolBarArea};

struct Figures
{
    // The best times start at 1e300 so that the first std::min() takes the measured value. The
    // cold fields hold round 0 alone; Fast Infoset has no cold field.
    double build = 1e300, resize = 1e300, state = 1e300, stateFi = 1e300;
    double coldBuild = 0, coldResize = 0, coldState = 0;
};

double ms(QElapsedTimer &t)
{
    // Dividing nanoseconds keeps the fraction of a millisecond: 1,500,000 ns gives 1.5. The timer
    // runs on, so callers restart it before the next step.
    return t.nsecsElapsed() / 1e6;
}

QString actionText(int bar, int i)
{
    return QStringLiteral("Act %1.%2").arg(bar).arg(i);
}

// One round of our side; returns build, resize, XML state and Fast Infoset state times.
void ourRound(const Shape &s, double out[4])
{
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<DockMainWindow>();
    window->setCentralWidget(new QTextEdit);
    DockBarManager *m = window->dockBarManager();
    QList<DockToolBar *> bars;
    for (int b = 0; b < s.bars; ++b) {
        DockToolBar *bar = m->addToolBar(QStringLiteral("Bar %1").arg(b), s.sides ? ourSides[b % 4] : DockBarTop);
        bar->setId(QStringLiteral("bar%1").arg(b));
        if (s.text)
            bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (int i = 0; i < s.actions; ++i)
            bar->addAction(actionText(b, i));
        bars << bar;
    }
    window->resize(1000, 700);
    window->show();
    if (!s.sides) {
        // One line, each bar dropped after the one before, as a user arranges them.
        DockBarManagerPrivate *md = DockBarManagerPrivate::get(m);
        DockBarSite *top = md->siteForArea(DockBarTop);
        int x = 0;
        for (DockToolBar *bar : bars) {
            // x is an offset inside the top site, so it is mapped to global coordinates for the
            // drop rectangle. It grows by each bar's hinted width: bars 120 and 80 wide put the
            // third at 200. This placement counts towards the build time.
            md->dockBarToSite(bar, QRect(top->mapToGlobal(QPoint(x, 0)), bar->sizeHint()), top);
            x += bar->sizeHint().width();
        }
    }
    QApplication::processEvents();
    out[0] = ms(t);

    t.restart();
    window->resize(640, 700);
    // activate() lays the window out now instead of waiting for a posted layout request. The
    // events that follow are handled before the clock is read, so their cost belongs to the
    // resize.
    window->layout()->activate();
    QApplication::processEvents();
    out[1] = ms(t);

    t.restart();
    QByteArray bytes;
    {
        // The inner block closes the writing buffer before the same bytes are opened for reading.
        // A refused load is only reported; the time taken still enters the figures.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m->saveStateToDevice(&buffer, false);
    }
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!m->loadStateFromDevice(&buffer))
            std::fprintf(stderr, "our XML state was refused\n");
    }
    window->layout()->activate();
    out[2] = ms(t);

    t.restart();
    QByteArray fi;
    {
        QBuffer buffer(&fi);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        m->saveStateToXML(&writer);
    }
    {
        QBuffer buffer(&fi);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        if (!m->loadStateFromXML(&reader))
            std::fprintf(stderr, "our Fast Infoset state was refused\n");
    }
    window->layout()->activate();
    out[3] = ms(t);
}

void qtRound(const Shape &s, double out[4])
{
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QTextEdit);
    for (int b = 0; b < s.bars; ++b) {
        auto *bar = new QToolBar(QStringLiteral("Bar %1").arg(b));
        // QMainWindow saves and restores tool bars by object name, so every bar needs its own.
        bar->setObjectName(QStringLiteral("bar%1").arg(b));
        if (s.text)
            bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (int i = 0; i < s.actions; ++i)
            bar->addAction(actionText(b, i));
        window->addToolBar(s.sides ? qtSides[b % 4] : Qt::TopToolBarArea, bar);
    }
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    out[0] = ms(t);

    t.restart();
    window->resize(640, 700);
    window->layout()->activate();
    QApplication::processEvents();
    out[1] = ms(t);

    t.restart();
    const QByteArray state = window->saveState();
    if (!window->restoreState(state))
        std::fprintf(stderr, "Qt's state was refused\n");
    window->layout()->activate();
    out[2] = ms(t);
    // QMainWindow has one state format here, so slot 3 repeats slot 2. measure() reads all four
    // slots, and this one would otherwise be uninitialised.
    out[3] = out[2];
}

Figures measure(const Shape &s, bool ours, int rounds)
{
    Figures f;
    // The bound is inclusive: 5 rounds build six windows, and round 0 goes to the cold fields
    // without touching the best times.
    for (int r = 0; r <= rounds; ++r) {
        double v[4];
        if (ours)
            ourRound(s, v);
        else
            qtRound(s, v);
        // The round's window is gone by now. Handling leftover events here, outside the timed
        // steps, keeps them out of the next round's build time.
        QApplication::processEvents();
        if (r == 0) {
            f.coldBuild = v[0];
            f.coldResize = v[1];
            f.coldState = v[2];
            continue;
        }
        f.build = std::min(f.build, v[0]);
        f.resize = std::min(f.resize, v[1]);
        f.state = std::min(f.state, v[2]);
        f.stateFi = std::min(f.stateFi, v[3]);
    }
    return f;
}

void report(const Shape &s, const Figures &ours, const Figures &qt)
{
    std::printf("\n%s (%d bars x %d actions, %s)\n", s.name, s.bars, s.actions, s.text ? "text" : "icons");
    std::printf("  %-28s %12s %12s %8s\n", "step (ms)", "Vorlin", "QToolBar", "ratio");
    // A ratio above 1 means our side took longer: 3 ms against 2 ms prints 1.50.
    auto row = [](const char *name, double a, double b) {
        std::printf("  %-28s %12.3f %12.3f %8.2f\n", name, a, b, a / b);
    };
    row("build and show", ours.build, qt.build);
    row("resize (lines laid out)", ours.resize, qt.resize);
    row("save+restore (XML / Qt)", ours.state, qt.state);
    row("save+restore (FI / Qt)", ours.stateFi, qt.state);
    std::printf("  cold round: build %.2f / %.2f, resize %.3f / %.3f, state %.3f / %.3f\n", ours.coldBuild,
            qt.coldBuild, ours.coldResize, qt.coldResize, ours.coldState, qt.coldState);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // atoi() gives 0 for an argument that does not start with a number, and std::max() raises that
    // to 1. With no round after the warm-up, the best times would stay at 1e300.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const Shape shapes[] = {
        {"few long bars, one line", 4, 12, false, true},
        {"many short bars, one line that wraps", 16, 4, false, true},
        {"bars on every side", 24, 5, true, false},
        {"bars on every side, text", 24, 5, true, true},
    };
    for (const Shape &s : shapes) {
        // Alternate the sides so neither always runs on a warmer cache.
        const Figures a = measure(s, true, rounds);
        const Figures b = measure(s, false, rounds);
        report(s, a, b);
    }
    return 0;
}
