// One mouse move of a panel drag with guides shown, over a window of 60 panels: the drop target search,
// the guide placement and hit test and the preview, as the move loop calls them. Shapes: ten tab groups of
// six and sixty single-panel groups nested in alternating splits; the cursor walks a zigzag over the whole
// window, so the hovered panel changes often (guides rebuilt) and stays the same between (guides kept).
// Best round of several after a warm-up; the cold round is printed apart. No Qt class offers guides, so
// the figure stands alone against its goal.
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockPanelManager.h>

#include "manager/DockPanelManager_p.h"
#include "manager/DockWidgetDragDrop_p.h"

#include <algorithm>
#include <cstdio>
#include <memory>

VORLIN_USE_NAMESPACE

namespace {

const int kPanels = 60;
const int kRounds = 9;

std::unique_ptr<DockMainWindow> build(bool grouped)
{
    auto window = std::make_unique<DockMainWindow>();
    window->move(0, 0);
    window->resize(1400, 900);
    window->setCentralWidget(new QLabel(QStringLiteral("central")));
    DockPanelManager *m = window->dockPanelManager();
    m->setDockPanelFullContentsWhileDraggingShown(false);
    m->beginUpdate();
    DockWidgetPanel *first = nullptr;
    DockWidgetPanel *previous = nullptr;
    const DockPanelArea sides[4] = {LeftDockPanelArea, BottomDockPanelArea, RightDockPanelArea, TopDockPanelArea};
    for (int i = 0; i < kPanels; ++i) {
        const QString caption = QStringLiteral("Panel %1").arg(i);
        DockWidgetPanel *p = nullptr;
        if (grouped && i % 6 != 0) {
            p = m->addDockPanel(caption, QSize(180, 140), InsideDockPanelArea, first);
        } else if (grouped) {
            p = first = m->addDockPanel(caption, QSize(180, 140), sides[(i / 6) % 4], nullptr);
        } else {
            p = m->addDockPanel(caption, QSize(40 + i, 30 + i), sides[i % 4], previous);
            previous = p;
        }
        p->setWidget(new QLabel(caption));
    }
    m->endUpdate();
    window->show();
    QApplication::processEvents();
    return window;
}

struct Round
{
    double mean = 0;
    double worst = 0;
};

void run(bool grouped)
{
    auto window = build(grouped);
    DockPanelManager *m = window->dockPanelManager();
    DockWidgetDragDrop *drag = DockPanelManagerPrivate::get(m)->m_dragDrop;
    DockWidgetPanel *dragged = m->widgetPanelList().constLast();
    DockPanelBase *group = dragged->parentPanel();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    QList<QPoint> path;
    for (int row = 0; row < 12; ++row) {
        for (int step = 0; step < 24; ++step) {
            const int x = area.left() + 8 + (row % 2 ? 23 - step : step) * (area.width() - 16) / 23;
            path.append(QPoint(x, area.top() + 8 + row * (area.height() - 16) / 11));
        }
    }
    Round best{1e300, 1e300};
    Round cold;
    int guides = 0;
    for (int r = 0; r <= kRounds; ++r) {
        drag->beginDrag(group);
        const QRect rect(group->mapToGlobal(QPoint(0, 0)), group->size());
        drag->createPreview(group, rect.topLeft() + QPoint(10, 5), rect);
        Round round;
        QElapsedTimer timer;
        for (const QPoint &pos : path) {
            timer.start();
            drag->dragMove(pos);
            const double ms = timer.nsecsElapsed() / 1e6;
            round.mean += ms;
            round.worst = std::max(round.worst, ms);
            guides = std::max(guides, int(drag->visibleGuides().size()));
        }
        round.mean /= path.size();
        drag->endDrag();
        QApplication::processEvents();
        if (r == 0)
            cold = round;
        else if (round.mean < best.mean)
            best = round;
    }
    std::printf("== %s: %d moves per round, up to %d guides shown\n",
            grouped ? "10 tab groups of 6" : "60 nested single groups", int(path.size()), guides);
    std::printf("ms per move, best round: mean %.3f, worst %.3f (goal < 4); cold round: mean %.3f, worst %.3f\n",
            best.mean, best.worst, cold.mean, cold.worst);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform has no masks or stacking; its notes would drown the figures.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    run(true);
    run(false);
    return 0;
}
