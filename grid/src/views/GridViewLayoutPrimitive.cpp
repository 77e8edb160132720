/*
 * Places the areas of a grid view and slides its footer panel in and out while auto-hide is on.
 * updateLayout() takes size hints from the areas, lets the scroll bars settle, sets the rectangles
 * and then has the areas place their children. The footer passes its hover events to the root,
 * which holds the slide's state: m_footerExpanded is the direction, and m_footerAnimationStart the
 * start time, with -1 for a slide not yet begun. Layout passes and timer ticks both go through
 * animateFooter(), which works out the sliding position from the clock.
 */
#include "GridViewLayoutPrimitive.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

#include <VorlinBase/DPIHelper.h>

#include <VorlinGrid/GraphicControl.h>

#include "primitives/GridContrast_p.h"
#include "primitives/GridTableHeaderPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

namespace {
qint64 realClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}
// Shared by all views. A reading of -1 would be taken for a slide not yet begun; realClock()
// counts up from 0 and so never gives it.
qint64 (*footerClock)() = &realClock;

const int SlideStep = 10;
const int CollapseDelay = 500;
} // namespace

void GridViewLayoutPrimitive::setClockForTesting(qint64 (*clock)())
{
    // Start times that views have already stored are not converted to the new clock.
    footerClock = clock ? clock : &realClock;
}

GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive(GridViewLayoutPrimitive *root)
    : GraphicPrimitive(root), m_root(root)
{
    // sizeHint() adds the borders for each child but layoutChildren() stacks without them, so the
    // two agree only while the borders are 0.
    setBorder(0);
    // The areas keep their place while the root's scroll offsets change: the rows and columns
    // follow the offsets themselves.
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

// Does more than report: each visible child is brought up to date first, so that its hint is
// current. Heights add up and the widest child sets the width.
QSize GridViewLayoutItemPrimitive::sizeHint() const
{
    int h = 0;
    int w = 0;
    for (GraphicPrimitive *child : childrenGP()) {
        if (!child->visibility())
            continue;
        // The header's size needs no placing of its column headers: that follows once it is placed.
        if (auto *header = dynamic_cast<GridTableHeaderPanelPrimitive *>(child))
            header->measure();
        else
            child->updateLayout();
        const QSize hint = child->sizeHint();
        h += hint.height() + borderTop() + borderBottom();
        w = qMax(w, hint.width() + borderLeft() + borderRight());
    }
    return QSize(w, h);
}

// Relies on hints brought up to date by an earlier sizeHint(). A hint of 0 means the full extent
// of the area: in an area 600 wide, children with hints 200x30 and 0x20 get (0, 0, 200, 30) and
// (0, 30, 600, 20).
void GridViewLayoutItemPrimitive::layoutChildren()
{
    int y = 0;
    for (GraphicPrimitive *child : childrenGP()) {
        if (!child->visibility())
            continue;
        const QSize hint = child->sizeHint();
        const int w = hint.width() == 0 ? width() : hint.width();
        const int h = hint.height() == 0 ? height() : hint.height();
        child->setRect(QRect(0, y, w, h));
        y += h;
    }
}

void GridViewHeaderPrimitive::paintEvent(QPainter &painter)
{
    m_root->paintPanelBackground(painter, QRect(0, 0, width(), height()));
}

void GridViewCentralRowsPrimitive::layoutChildren()
{
    // value(0) yields null for an empty list, so an area without children is left alone. Only the
    // first child is placed, over the whole area.
    if (GraphicPrimitive *first = childrenGP().value(0))
        first->setRect(QRect(0, 0, width(), height()));
}

void GridViewCentralRowsPrimitive::updateLayout()
{
    for (GraphicPrimitive *child : childrenGP())
        child->updateLayout();
}

void GridViewFooterPrimitive::paintEvent(QPainter &painter)
{
    m_root->paintPanelBackground(painter, QRect(0, 0, width(), height()));
}

void GridViewFooterPrimitive::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    m_root->beginFilterPanelHover();
}

void GridViewFooterPrimitive::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    m_root->endFilterPanelHover();
}

GridViewLayoutPrimitive::GridViewLayoutPrimitive(GraphicControl *control) : ScrollableGraphicPrimitive(control)
{
    m_header = new GridViewHeaderPrimitive(this);
    m_columns = new GridViewColumnsPrimitive(this);
    m_topRows = new GridViewTopRowsPrimitive(this);
    m_bottomRows = new GridViewBottomRowsPrimitive(this);
    m_centralRows = new GridViewCentralRowsPrimitive(this);
    m_footer = new GridViewFooterPrimitive(this);
    m_footer->setVisibility(false);
    m_footerTimer = new QTimer(this);
    m_footerTimer->setSingleShot(true);
    connect(m_footerTimer, &QTimer::timeout, this, &GridViewLayoutPrimitive::footerUpdateTimeout);
    // With a real time here instead of -1, a first layout that comes later than the slide's
    // duration puts the footer straight at its end position.
    m_footerAnimationStart = footerClock();
}

GridViewLayoutPrimitive::~GridViewLayoutPrimitive() = default;

void GridViewLayoutPrimitive::setOrientation(int orientation)
{
    if (orientation != 1 && orientation != 2)
        return;
    m_orientation = orientation;
}

void GridViewLayoutPrimitive::setFilterAutoHide(bool on)
{
    // Drops a running slide or a waiting collapse. The footer takes its place for the new mode at
    // the next updateLayout().
    m_footerTimer->stop();
    m_filterAutoHide = on;
}

// Also painted into the probe of panelTextColor(), so the text colour follows a change of brush
// made here.
void GridViewLayoutPrimitive::paintPanelBackground(QPainter &painter, const QRect &rect)
{
    GraphicControl *c = control();
    if (c)
        painter.fillRect(rect, c->palette().brush(QPalette::AlternateBase));
}

QColor GridViewLayoutPrimitive::panelTextColor(const QColor &wanted)
{
    // Judged by the average of what the panels paint: a theme's header text colour is chosen for
    // its own shades, not for the view's panel strip.
    QImage probe(32, 16, QImage::Format_ARGB32);
    GraphicControl *c = control();
    // The base colour lies underneath in case the panel brush is translucent, and it alone counts
    // when there is no control.
    probe.fill(c ? c->palette().color(QPalette::Base) : QColor(Qt::white));
    {
        // The block ends the painter before the image is read.
        QPainter p(&probe);
        paintPanelBackground(p, probe.rect());
    }
    const QColor back = vln_gridAverageColour(probe);
    return vln_gridReadableTone(wanted.isValid() ? wanted : QColor(Qt::black), back, 4.5);
}

void GridViewLayoutPrimitive::resizeEvent(const QRect &)
{
    updateLayout();
}

int GridViewLayoutPrimitive::footerHeight() const
{
    // With auto-hide on this is still the full panel height, not the narrow strip that
    // m_footerReserved keeps free.
    return m_footer->visibility() ? m_footer->height() : 0;
}

void GridViewLayoutPrimitive::updateLayout()
{
    const int headerHeight = m_header->visibility() ? m_header->sizeHint().height() : 0;
    int footerH = 0;
    if (m_footer->visibility()) {
        footerH = m_footer->sizeHint().height();
        m_footerReserved = footerH;
        if (footerH >= 1 && m_filterAutoHide)
            m_footerReserved = vln_DPIScaled(5, control());
    } else {
        m_footerReserved = 0;
    }
    m_header->setHeight(headerHeight);
    m_footer->setHeight(footerH);
    const bool o1 = m_orientation != 2;
    const QSize topHint = m_topRows->visibility() ? m_topRows->sizeHint() : QSize();
    const QSize bottomHint = m_bottomRows->visibility() ? m_bottomRows->sizeHint() : QSize();
    const QSize columnsHint = m_columns->visibility() ? m_columns->sizeHint() : QSize();

    m_laidOutInside = false;
    // Only a completed pass raises the counter, so a changed value after updateScrollBars() shows
    // that resizeEvent() ran a nested pass to its end.
    const quint32 passes = m_layoutPasses;
    updateScrollBars();
    // The scroll bars this pass brought or took away resized the viewport, and the resize ran a
    // whole pass for the new size: the rest of this one would only repeat it.
    if (m_layoutPasses != passes) {
        m_laidOutInside = true;
        return;
    }
    // Only now: the scroll bars this pass brings or takes away may have resized the viewport.
    const QRect b = boundedRect();
    const int W = b.width();
    const int H = b.height();

    m_header->setRect(QRect(0, 0, W, headerHeight));
    m_footerTop = H - m_footerReserved;
    // Without auto-hide the footer sits at its reserved place. With it the current top is kept,
    // and animateFooter() sets the position below.
    if (!m_filterAutoHide)
        m_footer->setRect(QRect(0, m_footerTop, W, footerH));
    else
        m_footer->setRect(QRect(0, m_footer->top(), W, footerH));

    if (o1) {
        const int ch = columnsHint.height();
        m_columns->setRect(QRect(0, headerHeight, W, ch));
        const int th = topHint.height();
        m_topRows->setRect(QRect(0, headerHeight + ch, W, th));
        const int bh = bottomHint.height();
        // The last free row, inclusive. With H 400, 30 reserved and bottom rows 20 high it is 369:
        // the bottom rows start at 350, and central rows starting at 65 get a height of 285.
        const int bottomEnd = H - m_footerReserved - 1;
        m_bottomRows->setRect(QRect(0, bottomEnd - bh + 1, W, bh));
        const int top = headerHeight + ch + th;
        m_centralRows->setRect(QRect(0, top, W, qMax(0, bottomEnd - bh + 1 - top)));
    } else {
        // Here the areas stand side by side. With W 600, columns 100, top rows 50 and bottom rows
        // 80 wide, the central rows start at 150 and are 370 wide.
        const int m = qMax(0, H - m_footerReserved - headerHeight);
        const int cw = columnsHint.width();
        m_columns->setRect(QRect(0, headerHeight, cw, m));
        const int tw = topHint.width();
        m_topRows->setRect(QRect(cw, headerHeight, tw, m));
        const int bw = bottomHint.width();
        m_bottomRows->setRect(QRect(W - bw, headerHeight, bw, m));
        m_centralRows->setRect(QRect(cw + tw, headerHeight, qMax(0, W - bw - cw - tw), m));
    }
    m_header->layoutChildren();
    m_columns->layoutChildren();
    m_footer->layoutChildren();
    m_centralRows->layoutChildren();
    m_topRows->layoutChildren();
    m_bottomRows->layoutChildren();
    // Must follow the placing above, as it reads the footer's height and m_footerTop.
    if (m_filterAutoHide)
        animateFooter(false);
    if (GraphicControl *c = control())
        c->geometryChanged();
    ++m_layoutPasses;
}

void GridViewLayoutPrimitive::beginFilterPanelHover()
{
    if (m_footerExpanded)
        return;
    m_footerExpanded = true;
    if (!m_filterAutoHide)
        return;
    if (!m_footerTimer->isActive()) {
        // The first tick stamps the start, so the time before it does not count towards the slide.
        m_footerAnimationStart = -1;
        m_footerTimer->start(SlideStep);
    } else if (m_footerAnimationStart == -1) {
        // A collapse was waiting: the panel simply stays.
        m_footerAnimationStart = footerClock();
        m_footerTimer->stop();
    } else {
        m_footerTimer->start(SlideStep);
    }
}

void GridViewLayoutPrimitive::endFilterPanelHover()
{
    if (!m_footerExpanded)
        return;
    m_footerExpanded = false;
    if (!m_filterAutoHide)
        return;
    // A slide under way turns round without the delay; otherwise the panel stays open for
    // CollapseDelay before it starts to close.
    if (m_footerTimer->isActive() && m_footerAnimationStart != -1) {
        m_footerTimer->start(SlideStep);
    } else {
        m_footerAnimationStart = -1;
        m_footerTimer->start(CollapseDelay);
    }
}

void GridViewLayoutPrimitive::animateFooter(bool repaint)
{
    if (m_footerAnimationStart == -1)
        m_footerAnimationStart = footerClock();
    const qint64 elapsed = footerClock() - m_footerAnimationStart;
    const int fh = m_footer->height();
    const int scaled5 = vln_DPIScaled(5, control());
    const double distance = fh - scaled5;
    double top;
    // The timer is single-shot, so each frame arms the next until the duration has passed; the
    // last one sets the exact end position. With m_footerTop 395, a height of 30 and a strip of 5,
    // the distance is 25: the top is 382 halfway, 370 when open and 395 when closed.
    if (elapsed <= m_footerAnimationDuration) {
        m_footerTimer->start(SlideStep);
        const double part = double(elapsed) / m_footerAnimationDuration * distance;
        top = m_footerExpanded ? m_footerTop - part : m_footerTop - (distance - part);
    } else {
        top = m_footerExpanded ? m_footerTop - distance : m_footerTop;
    }
    m_footer->setRect(QRect(m_footer->left(), int(top), m_footer->width(), fh));
    if (repaint && control()) {
        // Covers the whole path of the slide, so the part the footer has just left is repainted
        // too: 365 to 400 with the numbers above.
        const QRect area(m_footer->left(), m_footerTop - fh, m_footer->width(), fh + scaled5);
        control()->update(area);
    }
}

void GridViewLayoutPrimitive::footerUpdateTimeout()
{
    if (m_filterAutoHide)
        animateFooter(true);
}

VORLIN_END_NAMESPACE
