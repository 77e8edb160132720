// A navigation view of 500 rows in 20 groups against the same rows built from Qt's own widgets
// (tool buttons in a scroll area beside a stacked widget, the pane width switched the same way):
// each resize 1200 -> 800 -> 600 -> 1200 px with its layout and one paint of the window.
// Then page transitions driven by an injected animation clock (16 ms steps): the time of every
// frame (advance + paint) and the number of paints, against a QStackedWidget whose page is slid
// by a QPropertyAnimation. Best of several rounds after a warm-up; the cold round is printed apart.
// Shapes: distinct texts with icons, repeating texts without icons, a small view of 50 rows.
#include <QtCore/QAbstractAnimation>
#include <QtCore/QAnimationDriver>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <VorlinPathweave/NavigationFrame.h>
#include <VorlinPathweave/NavigationView.h>
#include <VorlinPathweave/NavigationViewItem.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

VORLIN_USE_NAMESPACE

namespace {

struct Shape
{
    const char *name;
    int groups;
    int rowsPerGroup;
    bool distinct;
    bool icons;
};

const Shape shapes[] = {
    {"500 rows in 20 groups, distinct texts, icons", 20, 24, true, true},
    {"500 rows in 20 groups, repeating texts, no icons", 20, 24, false, false},
    {"50 rows in 2 groups, distinct texts, icons", 2, 24, true, true},
};

QString rowText(const Shape &shape, int group, int row)
{
    return shape.distinct ? QStringLiteral("Group %1 page %2").arg(group).arg(row) : QStringLiteral("Page");
}

// Counts the paints that reach a widget.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The animation clock of the benchmark: time moves only when the benchmark says so.
class SteppedDriver : public QAnimationDriver
{
public:
    qint64 now = 0;
    qint64 elapsed() const override { return now; }
    void step(int ms)
    {
        // Animations started since the last step register through the event loop.
        QCoreApplication::processEvents();
        now += ms;
        advance();
    }
};

struct Side
{
    std::unique_ptr<QWidget> window;
    std::function<void()> switchPage;
    QWidget *paintTarget = nullptr;
};

Side buildView(const Shape &shape)
{
    Side side;
    auto *view = new NavigationView;
    view->beginUpdate();
    for (int g = 0; g < shape.groups; ++g) {
        auto *group = new NavigationViewItemGroup(view, shape.icons ? SegoeMDL2Font::Folder : SegoeMDL2Font::NoSymbol,
                shape.distinct ? QStringLiteral("Group %1").arg(g) : QStringLiteral("Group"));
        view->addItem(group);
        for (int r = 0; r < shape.rowsPerGroup; ++r) {
            auto *page = new QLabel(rowText(shape, g, r));
            page->setAutoFillBackground(true);
            if (shape.icons)
                view->addPageItem(SegoeMDL2Font::Page, rowText(shape, g, r), page);
            else
                view->addPageItem(QIcon(), rowText(shape, g, r), page);
        }
    }
    view->endUpdate();
    view->resize(1200, 700);
    side.window.reset(view);
    side.paintTarget = view->frame();
    return side;
}

// The Qt-only counterpart: the same rows as tool buttons in a scroll area, a stacked widget for the pages,
// the column narrowed and widened at the same widths.
class PlainView : public QWidget
{
public:
    QScrollArea *scroll = new QScrollArea(this);
    QStackedWidget *stack = new QStackedWidget(this);
    QWidget *column = new QWidget;
    void resizeEvent(QResizeEvent *) override
    {
        const int w = width();
        const int pane = w >= 1080 ? 320 : w >= 640 ? 48 : 0;
        scroll->setGeometry(0, 0, pane, height());
        column->setFixedWidth(qMax(pane, 1));
        stack->setGeometry(pane, 52, w - pane, height() - 52);
    }
};

Side buildPlain(const Shape &shape)
{
    Side side;
    auto *view = new PlainView;
    auto *layout = new QVBoxLayout(view->column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QIcon icon = shape.icons ? SegoeMDL2Font::icon(SegoeMDL2Font::Page) : QIcon();
    for (int g = 0; g < shape.groups; ++g) {
        auto *group = new QToolButton;
        group->setText(shape.distinct ? QStringLiteral("Group %1").arg(g) : QStringLiteral("Group"));
        group->setFixedHeight(48);
        group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(group);
        for (int r = 0; r < shape.rowsPerGroup; ++r) {
            auto *button = new QToolButton;
            button->setText(rowText(shape, g, r));
            button->setIcon(icon);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setFixedHeight(48);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            layout->addWidget(button);
            auto *page = new QLabel(rowText(shape, g, r));
            page->setAutoFillBackground(true);
            view->stack->addWidget(page);
        }
    }
    view->scroll->setWidget(view->column);
    view->scroll->setWidgetResizable(true);
    view->resize(1200, 700);
    side.window.reset(view);
    side.paintTarget = view->stack;
    return side;
}

// One resize with its layout and a paint of the whole window, in milliseconds.
double timedResize(QWidget *window, int width)
{
    QElapsedTimer timer;
    timer.start();
    window->resize(width, 700);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->repaint();
    return timer.nsecsElapsed() / 1e6;
}

struct ResizeFigures
{
    double step[3] = {0, 0, 0};
};

ResizeFigures resizeRound(QWidget *window)
{
    ResizeFigures f;
    const int widths[3] = {800, 600, 1200};
    for (int i = 0; i < 3; ++i)
        f.step[i] = timedResize(window, widths[i]);
    return f;
}

void runResizes(const Shape &shape)
{
    std::printf("\n%s: resize 1200 -> 800 -> 600 -> 1200 px (layout + one paint), ms\n", shape.name);
    const char *names[2] = {"NavigationView", "Qt widgets"};
    ResizeFigures best[2];
    for (int s = 0; s < 2; ++s) {
        Side side = s == 0 ? buildView(shape) : buildPlain(shape);
        side.window->show();
        QCoreApplication::processEvents();
        const ResizeFigures cold = resizeRound(side.window.get());
        std::printf("  %-15s cold: %7.2f %7.2f %7.2f\n", names[s], cold.step[0], cold.step[1], cold.step[2]);
        for (double &v : best[s].step)
            v = 1e9;
        for (int round = 0; round < 7; ++round) {
            const ResizeFigures f = resizeRound(side.window.get());
            for (int i = 0; i < 3; ++i)
                best[s].step[i] = std::min(best[s].step[i], f.step[i]);
        }
    }
    const char *labels[3] = {"1200 -> 800", "800 -> 600", "600 -> 1200"};
    for (int i = 0; i < 3; ++i) {
        std::printf("  %-12s  view %7.2f   Qt %7.2f   ratio %5.2f   %s\n", labels[i], best[0].step[i], best[1].step[i],
                best[0].step[i] / std::max(best[1].step[i], 1e-3), best[0].step[i] < 16.0 ? "< 16 ms" : "OVER 16 ms");
    }
}

struct FrameFigures
{
    double worst = 0;
    double mean = 0;
    int frames = 0;
    int paints = 0;
};

// Steps the injected clock in 16 ms frames until no animation runs; each frame is the clock step,
// the widgets' reaction and one paint of the window.
FrameFigures frames(SteppedDriver &driver, QWidget *window, PaintCounter &counter, const std::function<bool()> &running)
{
    FrameFigures f;
    counter.count = 0;
    double total = 0;
    for (int i = 0; i < 200 && running(); ++i) {
        QElapsedTimer timer;
        timer.start();
        driver.step(16);
        window->repaint();
        const double ms = timer.nsecsElapsed() / 1e6;
        f.worst = std::max(f.worst, ms);
        total += ms;
        ++f.frames;
    }
    f.mean = f.frames ? total / f.frames : 0;
    f.paints = counter.count;
    return f;
}

void runTransitions(const Shape &shape, SteppedDriver &driver)
{
    std::printf("\n%s: page transitions, 16 ms clock steps (frame = events + step + paint; paints of all widgets), ms\n",
            shape.name);
    // Navigation view: every transition kind through its frame.
    Side view = buildView(shape);
    auto *nav = static_cast<NavigationView *>(view.window.get());
    view.window->show();
    QCoreApplication::processEvents();
    NavigationFrame *frame = nav->frame();
    PaintCounter viewCounter;
    QList<QWidget *> pages;
    for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(child))
            pages << child;
    }
    qApp->installEventFilter(&viewCounter);
    auto frameRunning = [frame] {
        const auto animations = frame->findChildren<QAbstractAnimation *>();
        return std::any_of(animations.begin(), animations.end(),
                [](QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
    };
    struct Kind
    {
        const char *name;
        TransitionMode mode;
        bool back;
    };
    const Kind kinds[] = {{"slide side, forward", SlideSideTransition, false},
            {"slide up", SlideUpTransition, false}, {"slide side, back", SlideSideTransition, true}};
    // Plain Qt: a stacked widget whose new page slides in by a property animation.
    Side plain = buildPlain(shape);
    auto *plainView = static_cast<PlainView *>(plain.window.get());
    plain.window->show();
    QCoreApplication::processEvents();
    PaintCounter &plainCounter = viewCounter;
    QPropertyAnimation slide;
    slide.setPropertyName("pos");
    slide.setDuration(350);
    slide.setEasingCurve(QEasingCurve::OutCubic);
    auto plainRunning = [&slide] { return slide.state() == QAbstractAnimation::Running; };

    for (const Kind &kind : kinds) {
        FrameFigures best{1e9, 1e9, 0, 0};
        FrameFigures bestPlain{1e9, 1e9, 0, 0};
        for (int round = 0; round < 6; ++round) {
            QWidget *target = pages.at((round * 7 + 3) % pages.size());
            if (kind.back) {
                // Two slide-side steps played out untimed, then back.
                frame->navigateTo(target, QString(), QIcon(), SlideSideTransition);
                frames(driver, view.window.get(), viewCounter, frameRunning);
                frame->navigateTo(pages.at((round * 7 + 4) % pages.size()), QString(), QIcon(), SlideSideTransition);
                frames(driver, view.window.get(), viewCounter, frameRunning);
                frame->back();
            } else {
                frame->navigateTo(target, QString(), QIcon(), kind.mode);
            }
            const FrameFigures f = frames(driver, view.window.get(), viewCounter, frameRunning);
            // Plain side: the same page count, a slide of the next page.
            QWidget *next = plainView->stack->widget((round * 7 + 3) % plainView->stack->count());
            plainView->stack->setCurrentWidget(next);
            slide.setTargetObject(next);
            slide.setStartValue(QPoint(-next->width(), 0));
            slide.setEndValue(QPoint(0, 0));
            slide.start();
            const FrameFigures p = frames(driver, plain.window.get(), plainCounter, plainRunning);
            if (round == 0) {
                std::printf("  %-20s cold: view worst %6.2f (%d frames, %d paints)   Qt worst %6.2f (%d frames, %d paints)\n",
                        kind.name, f.worst, f.frames, f.paints, p.worst, p.frames, p.paints);
                continue;
            }
            if (f.worst < best.worst)
                best = f;
            if (p.worst < bestPlain.worst)
                bestPlain = p;
        }
        std::printf("  %-20s view worst %6.2f mean %6.2f (%d frames, %d paints)   Qt worst %6.2f mean %6.2f (%d frames, "
                    "%d paints)   ratio %5.2f   %s\n",
                kind.name, best.worst, best.mean, best.frames, best.paints, bestPlain.worst, bestPlain.mean,
                bestPlain.frames, bestPlain.paints, best.worst / std::max(bestPlain.worst, 1e-3),
                best.worst <= 20.0 ? "no frame over 20 ms" : "FRAME OVER 20 ms");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SteppedDriver driver;
    driver.install();
    for (const Shape &shape : shapes)
        runResizes(shape);
    for (const Shape &shape : shapes)
        runTransitions(shape, driver);
    return 0;
}
