/*
 * Implements the scroll area, workspace and MDI area that fill the space around documents. The two
 * scroll areas share one paint helper that lets the style draw the background, and their scroll
 * ranges come from the virtual viewportSizeHint. The MDI area lets its base class handle an event
 * first and then moves the tab bar into the strip kept free by the viewport margins.
 */
#include "mainwindow/RibbonWorkspace.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>

#include <VorlinBase/CommonStyle.h>

VORLIN_BEGIN_NAMESPACE

static void paintWorkspace(QAbstractScrollArea *area)
{
    // A scroll area's paint events are meant for its viewport, so the painter has to open on that
    // and not on the area.
    QPainter painter(area->viewport());
    QStyleOption option;
    option.initFrom(area->viewport());
    area->style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_Workspace), &option, &painter, area);
}

RibbonScrollArea::RibbonScrollArea(QWidget *parent)
    : AbstractScrollArea(parent)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

RibbonScrollArea::~RibbonScrollArea()
{
}

QSize RibbonScrollArea::viewportSizeHint() const
{
    // An empty content size leaves nothing to scroll; a derived class overrides this to get real
    // ranges.
    return QSize(0, 0);
}

void RibbonScrollArea::updateScrollBars()
{
    const QSize content = viewportSizeHint();
    const int vw = viewport()->width();
    const int vh = viewport()->height();
    // The range is what does not fit: content 800 in a viewport of 500 gives 0 to 300. Smaller
    // content gives a negative maximum, which Qt raises to the minimum, so the range collapses to
    // 0.
    horizontalScrollBar()->setRange(0, content.width() - vw);
    horizontalScrollBar()->setPageStep(vw);
    verticalScrollBar()->setRange(0, content.height() - vh);
    verticalScrollBar()->setPageStep(vh);
    // Comes last so that the current position is applied against the new ranges.
    scrollTo(horizontalOffset(), verticalOffset());
}

void RibbonScrollArea::paintEvent(QPaintEvent *)
{
    paintWorkspace(this);
}

bool RibbonScrollArea::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange)
        updateScrollBars();
    return AbstractScrollArea::event(event);
}

RibbonWorkspace::RibbonWorkspace(QWidget *parent)
    : RibbonScrollArea(parent)
{
    setScrollBarsTransparent(true);
}

RibbonWorkspace::~RibbonWorkspace()
{
}

void RibbonWorkspace::paintEvent(QPaintEvent *)
{
    paintWorkspace(this);
}

RibbonMdiArea::RibbonMdiArea(QWidget *parent)
    : QMdiArea(parent)
{
}

RibbonMdiArea::~RibbonMdiArea()
{
}

namespace {
// Reads the protected viewport margins of any MDI area.
struct MdiAreaAccess : QMdiArea {
    // The member pointer is named through the derived struct, which satisfies the protected access
    // check, yet it can be applied to an area of any class. No cast of the object is needed.
    static QMargins viewportMarginsOf(QMdiArea *area) { return (area->*(&MdiAreaAccess::viewportMargins))(); }
};
} // namespace

// Works on any QMdiArea, not just this class. Without a tab bar as direct child it does nothing.
void RibbonMdiArea::fixupTabBar(QMdiArea *area)
{
    QTabBar *tabBar = area->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tabBar)
        return;
    const QMargins m = area->contentsMargins();
    const QMargins v = MdiAreaAccess::viewportMarginsOf(area);
    const int w = area->width();
    const int h = area->height();
    QTabWidget::TabPosition position = area->tabPosition();
    if (area->layoutDirection() == Qt::RightToLeft && position == QTabWidget::West)
        position = QTabWidget::East;
    QRect rect;
    switch (position) {
    case QTabWidget::North:
        // QRect corners are inclusive, hence the -1 terms. With no contents margins, a width of
        // 800 and a top viewport margin of 25, the bar spans (0, 0) to (799, 24).
        rect = QRect(QPoint(m.left(), 0), QPoint(w - m.right() - 1, v.top() - 1));
        break;
    case QTabWidget::South:
        rect = QRect(QPoint(m.left(), h - v.bottom()), QPoint(w - m.right() - 1, h - 1));
        break;
    case QTabWidget::West:
        rect = QRect(QPoint(0, m.top()), QPoint(v.left() - 1, h - m.bottom() - 1));
        break;
    case QTabWidget::East:
        rect = QRect(QPoint(w - v.right(), m.top()), QPoint(w - 1, h - m.bottom() - 1));
        break;
    }
    tabBar->setGeometry(QStyle::visualRect(area->layoutDirection(), area->contentsRect(), rect));
}

bool RibbonMdiArea::event(QEvent *event)
{
    // The base class goes first because it places the tab bar itself; fixing the geometry earlier
    // would be overwritten.
    const bool result = QMdiArea::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange
        || event->type() == QEvent::Resize)
        fixupTabBar(this);
    return result;
}

VORLIN_END_NAMESPACE
