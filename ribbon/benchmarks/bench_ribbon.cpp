// Ribbon speed: a main window of 10 pages x 8 groups x 10 mixed controls, against the same
// content built from Qt's own classes (a tab widget of pages with group boxes in box layouts).
// Prints build (batched with beginUpdate/endUpdate and unbatched), page switch and reduce /
// re-expand relayout times in ms with their ratios, and the number of style calls one relayout
// makes. Pin it to one core on a shared machine:
//
//     QT_QPA_PLATFORM=offscreen taskset -c 3 ./bench_ribbon

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/CommonStyle.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPage.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Times one ribbon window against a plain Qt window with matching content and prints the figures.
// main installs a counting style, then measures in turn: building and showing windows per group
// shape, switching pages, one relayout, and resizing between a wide and a narrow width.
// buildRibbon and buildPeer return shown windows that main owns and deletes. Builds, page switches
// and resizes include processEvents in their time, and their samples go through best and worst
// into report. The style's call counter is shared by every window, so it is reset right before
// each step it measures.
VORLIN_USE_NAMESPACE

namespace {

const int Pages = 10;
const int Groups = 8;
// Each window starts at Wide, and the resize rounds go to Narrow and back, so a round ends at the
// width it began with and the next one repeats the same work.
const int Wide = 1900;
const int Narrow = 420;

// What each group holds. Mixed is the 10-control group of the build figures; the other two repeat one
// kind of button, with the same caption everywhere (Small) or a different one per button (Large).
enum Shape { Mixed, SmallButtons, LargeButtons };
// LargeButtons is served by the default branch, which also gives every path a return value; a new
// enumerator would print the large caption until it gets its own case.
const char *shapeName(Shape shape)
{
    switch (shape) {
    case Mixed: return "mixed controls";
    case SmallButtons: return "10 small buttons, same text";
    default: return "6 large buttons, distinct text";
    }
}

// Counts the style calls that layout makes (metrics, sizes, hints).
class CountingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of base, so deleting this style deletes the wrapped one too.
    explicit CountingStyle(QStyle *base) : QProxyStyle(base) {}
    // Mutable because the overrides below are const. Calls of the other style functions, drawing
    // included, are not in this number.
    mutable long calls = 0;
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        ++calls;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption *o, const QSize &s, const QWidget *w) const override
    {
        ++calls;
        return QProxyStyle::sizeFromContents(t, o, s, w);
    }
    int styleHint(StyleHint h, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        ++calls;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

// The hue moves 37 degrees per number and wraps at 360, so n = 9 gives 333 and n = 10 gives 10. As
// 37 and 360 share no factor, a hue comes back only after 360 numbers. Each call paints a new
// pixmap, which is part of the build time on both sides.
QIcon icon(int n)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor::fromHsv((n * 37) % 360, 160, 200));
    return QIcon(pixmap);
}

// An empty list gives 0.0: min_element would return end(), which must not be dereferenced.
double best(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// -- ours ---------------------------------------------------------------------------------------------------

RibbonMainWindow *buildRibbon(bool batched = true, Shape shape = Mixed)
{
    RibbonMainWindow *window = new RibbonMainWindow;
    window->resize(Wide, 500);
    RibbonBar *bar = window->ribbonBar();
    if (batched)
        bar->beginUpdate();
    // Counted up across all groups, so no two buttons of a window share a number: a mixed group
    // uses six icons, 1 to 6 in the first group and 7 to 12 in the second.
    int n = 0;
    for (int p = 0; p < Pages; ++p) {
        RibbonPage *page = bar->addPage(QStringLiteral("Page %1").arg(p + 1));
        for (int g = 0; g < Groups; ++g) {
            RibbonGroup *group = page->addGroup(QStringLiteral("Group %1").arg(g + 1));
            if (shape == SmallButtons) {
                for (int b = 0; b < 10; ++b)
                    group->addAction(icon(++n), QStringLiteral("Button"), Qt::ToolButtonTextBesideIcon);
                continue;
            }
            if (shape == LargeButtons) {
                for (int b = 0; b < 6; ++b)
                    group->addAction(icon(++n), QStringLiteral("Large %1-%2").arg(g).arg(b), Qt::ToolButtonTextUnderIcon);
                continue;
            }
            group->addAction(icon(++n), QStringLiteral("Large one"), Qt::ToolButtonTextUnderIcon);
            group->addAction(icon(++n), QStringLiteral("Large two"), Qt::ToolButtonTextUnderIcon);
            for (int s = 0; s < 4; ++s)
                group->addAction(icon(++n), QStringLiteral("Small %1").arg(s + 1), Qt::ToolButtonTextBesideIcon);
            group->addWidget(new QLineEdit);
            QComboBox *combo = new QComboBox;
            combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            group->addWidget(combo);
            group->addWidget(new QCheckBox(QStringLiteral("Check")));
            group->addWidget(new QSpinBox);
        }
    }
    if (batched)
        bar->endUpdate();
    // Showing and processing events belong to the build: main reads the clock after this returns,
    // so the first layout and paint are counted, and a batched build has already ended its update.
    window->show();
    QApplication::processEvents();
    return window;
}

// -- Qt's own classes ---------------------------------------------------------------------------------------

QToolButton *peerButton(int n, const QString &text, bool large)
{
    QToolButton *button = new QToolButton;
    button->setIcon(icon(n));
    if (large)
        button->setIconSize(QSize(32, 32));
    button->setText(text);
    button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    return button;
}

// tabsOut must not be null, as it is written just before the return. The window owns the tab
// widget and through it every page.
QMainWindow *buildPeer(QTabWidget **tabsOut, Shape shape = Mixed)
{
    QMainWindow *window = new QMainWindow;
    window->resize(Wide, 500);
    QTabWidget *tabs = new QTabWidget;
    int n = 0;
    for (int p = 0; p < Pages; ++p) {
        QWidget *page = new QWidget;
        QHBoxLayout *row = new QHBoxLayout(page);
        for (int g = 0; g < Groups; ++g) {
            QGroupBox *group = new QGroupBox(QStringLiteral("Group %1").arg(g + 1));
            QHBoxLayout *columns = new QHBoxLayout(group);
            row->addWidget(group);
            if (shape == SmallButtons) {
                // Three rows of small buttons, as the ribbon stacks them.
                for (int c = 0; c < 4; ++c) {
                    QVBoxLayout *column = new QVBoxLayout;
                    // The second condition stops at ten: the columns get 3, 3, 3 and 1 buttons, as
                    // in the last one c * 3 + b is 9 for the first button and 10 for the next.
                    for (int b = 0; b < 3 && c * 3 + b < 10; ++b)
                        column->addWidget(peerButton(++n, QStringLiteral("Button"), false));
                    columns->addLayout(column);
                }
                continue;
            }
            if (shape == LargeButtons) {
                for (int b = 0; b < 6; ++b)
                    columns->addWidget(peerButton(++n, QStringLiteral("Large %1-%2").arg(g).arg(b), true));
                continue;
            }
            for (int l = 0; l < 2; ++l) {
                QToolButton *button = new QToolButton;
                button->setIcon(icon(++n));
                button->setIconSize(QSize(32, 32));
                button->setText(QStringLiteral("Large"));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                columns->addWidget(button);
            }
            QVBoxLayout *small = new QVBoxLayout;
            for (int s = 0; s < 4; ++s) {
                QToolButton *button = new QToolButton;
                button->setIcon(icon(++n));
                button->setText(QStringLiteral("Small %1").arg(s + 1));
                button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                small->addWidget(button);
            }
            columns->addLayout(small);
            QVBoxLayout *editors = new QVBoxLayout;
            editors->addWidget(new QLineEdit);
            QComboBox *combo = new QComboBox;
            combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            editors->addWidget(combo);
            editors->addWidget(new QCheckBox(QStringLiteral("Check")));
            editors->addWidget(new QSpinBox);
            columns->addLayout(editors);
        }
        tabs->addTab(page, QStringLiteral("Page %1").arg(p + 1));
    }
    // The tabs go in the main window's menu area, the place where the backstage code also looks
    // for a ribbon bar, so both sides fill the same slot.
    window->setMenuWidget(tabs);
    window->show();
    QApplication::processEvents();
    *tabsOut = tabs;
    return window;
}

// Steady state: the best round after the warm-up; the spread (worst round) shows the noise of a shared machine.
void report(const char *what, const std::vector<double> &ours, const char *peerName, const std::vector<double> &peer)
{
    // The ratio divides the best times: 12 ms against 16 ms prints 0.75, so below 1 the first side
    // is faster. A peer time of 0 prints 0.00 in place of a division by zero.
    const double o = best(ours);
    const double p = best(peer);
    std::printf("%-34s %9.2f ms (worst %8.2f)   %-20s %9.2f ms (worst %8.2f)   ratio %.2f\n", what, o, worst(ours),
                peerName, p, worst(peer), p > 0 ? o / p : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // From the outside in: the counter, CommonStyle, Fusion. The application takes ownership of
    // the outermost one, so nothing here deletes it.
    CountingStyle *style = new CountingStyle(new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setStyle(style);
    CommonStyle::ensureStyle();
    // Animations are turned off before the first window is built, so that animated frames do not
    // stretch the timings.
    if (CommonStyle *common = qobject_cast<CommonStyle *>(style->baseStyle()))
        common->setAnimationEnabled(false);

    QElapsedTimer timer;
    // The round loops run from 0 to 7 inclusive: eight passes, of which the first stays out of the
    // steady figures.
    const int rounds = 7;

    // Build, per group shape: the ribbon batched and unbatched, and the Qt widgets peer, in alternating
    // order. Round 0 is the cold one (fonts, style caches, allocator) and is printed apart.
    struct BuildFigures {
        Shape shape;
        std::vector<double> batched, unbatched, plain;
        double coldBatched = 0, coldUnbatched = 0, coldPlain = 0;
    };
    std::vector<BuildFigures> builds;
    auto record = [](int round, double t, double &cold, std::vector<double> &steady) {
        if (round == 0)
            cold = t;
        else
            steady.push_back(t);
    };
    for (Shape shape : {Mixed, SmallButtons, LargeButtons}) {
        BuildFigures f;
        f.shape = shape;
        for (int r = 0; r <= rounds; ++r) {
            for (int side = 0; side < 3; ++side) {
                // Rotates the order by one place per round: 0, 1, 2, then 1, 2, 0, then 2, 0, 1,
                // so that no variant always goes first.
                const int which = (side + r) % 3;
                timer.start();
                if (which == 0) {
                    RibbonMainWindow *window = buildRibbon(true, shape);
                    // Read before the delete, so the teardown is not timed.
                    const double t = timer.nsecsElapsed() / 1e6;
                    record(r, t, f.coldBatched, f.batched);
                    delete window;
                } else if (which == 1) {
                    RibbonMainWindow *window = buildRibbon(false, shape);
                    const double t = timer.nsecsElapsed() / 1e6;
                    record(r, t, f.coldUnbatched, f.unbatched);
                    delete window;
                } else {
                    QTabWidget *tabs = nullptr;
                    QMainWindow *peer = buildPeer(&tabs, shape);
                    const double t = timer.nsecsElapsed() / 1e6;
                    record(r, t, f.coldPlain, f.plain);
                    delete peer;
                }
            }
        }
        builds.push_back(std::move(f));
    }

    // These two mixed windows live to the end of main: they serve the page switches, the relayout
    // and the mixed resize rounds.
    RibbonMainWindow *window = buildRibbon();
    RibbonBar *bar = window->ribbonBar();
    QTabWidget *tabs = nullptr;
    QMainWindow *peer = buildPeer(&tabs);

    std::vector<double> switchOurs, switchPeer;
    // Step 0 is not recorded. The 30 others each move to a page different from the one before and
    // visit each of the ten pages three times; 30 % 10 leaves both sides on the first page.
    for (int i = 0; i <= 30; ++i) {
        timer.start();
        bar->setCurrentPageIndex(i % Pages);
        QApplication::processEvents();
        const double ours = timer.nsecsElapsed() / 1e6;
        timer.start();
        tabs->setCurrentIndex(i % Pages);
        QApplication::processEvents();
        const double theirs = timer.nsecsElapsed() / 1e6;
        if (i > 0) {
            switchOurs.push_back(ours);
            switchPeer.push_back(theirs);
        }
    }

    // One relayout with nothing resized, so the width is unchanged. The counter is cleared just
    // before and read right after the clock, before other window work can add to it.
    style->calls = 0;
    timer.start();
    bar->updateLayout();
    const double relayout = timer.nsecsElapsed() / 1e6;
    const long callsRelayout = style->calls;

    std::printf("%d pages x %d groups x 10 controls; best of %d rounds after a warm-up\n", Pages, Groups, rounds);
    for (const BuildFigures &f : builds) {
        std::printf("-- %s: cold build batched %.2f ms, unbatched %.2f ms, Qt widgets %.2f ms\n", shapeName(f.shape),
                    f.coldBatched, f.coldUnbatched, f.coldPlain);
        report("build, batched", f.batched, "Qt widgets", f.plain);
        // Here the second column is the batched ribbon, not Qt, so the ratio is the cost of
        // building without the batch.
        report("build, unbatched", f.unbatched, "ribbon batched", f.batched);
    }
    report("page switch", switchOurs, "Qt widgets", switchPeer);
    std::printf("%-34s %9.2f ms, %ld style calls\n", "relayout at the same width", relayout, callsRelayout);

    // Reduce and re-expand, per group shape; round 0 warms up. The sides alternate which goes first.
    for (Shape shape : {Mixed, SmallButtons, LargeButtons}) {
        // The mixed shape borrows the windows already built, which must outlive this loop; the
        // other shapes build their own pair, deleted at the end of the loop body.
        RibbonMainWindow *shaped = shape == Mixed ? window : buildRibbon(true, shape);
        QTabWidget *shapedTabs = nullptr;
        QMainWindow *shapedPeer = shape == Mixed ? peer : buildPeer(&shapedTabs, shape);
        std::vector<double> reduceOurs, expandOurs, reducePeer, expandPeer;
        long callsReduce = 0;
        long callsExpand = 0;
        double coldReduce = 0, coldReducePeer = 0;
        for (int r = 0; r <= rounds; ++r) {
            for (int side = 0; side < 2; ++side) {
                // Even rounds start with the ribbon, odd rounds with the Qt window.
                const bool ours = (side + r) % 2 == 0;
                QWidget *target = ours ? static_cast<QWidget *>(shaped) : static_cast<QWidget *>(shapedPeer);
                style->calls = 0;
                timer.start();
                target->resize(Narrow, 500);
                QApplication::processEvents();
                const double reduce = timer.nsecsElapsed() / 1e6;
                const long calls = style->calls;
                style->calls = 0;
                timer.start();
                target->resize(Wide, 500);
                QApplication::processEvents();
                const double expand = timer.nsecsElapsed() / 1e6;
                if (r == 0) {
                    (ours ? coldReduce : coldReducePeer) = reduce;
                } else if (ours) {
                    reduceOurs.push_back(reduce);
                    expandOurs.push_back(expand);
                    // Overwritten in each round after the first, so the printed counts are those
                    // of the last round.
                    callsReduce = calls;
                    callsExpand = style->calls;
                } else {
                    reducePeer.push_back(reduce);
                    expandPeer.push_back(expand);
                }
            }
        }
        std::printf("-- %s: cold reducing resize %.2f ms, Qt widgets %.2f ms\n", shapeName(shape), coldReduce,
                    coldReducePeer);
        report("resize reducing every group", reduceOurs, "Qt widgets", reducePeer);
        report("resize re-expanding every group", expandOurs, "Qt widgets", expandPeer);
        std::printf("style calls: reducing resize %ld, re-expanding resize %ld\n", callsReduce, callsExpand);
        if (shape != Mixed) {
            delete shaped;
            delete shapedPeer;
        }
    }
    delete window;
    delete peer;
    return 0;
}
