/*
 * Gives a graphic primitive a scroll position, a content size and up to two real scroll bars.
 * updateScrollBars() is the centre: it decides from the overflow modes which bars are wanted,
 * records that in m_horShown and m_verShown, places the bars and then sets their ranges from
 * boundedRect(). A user's move of a bar comes back through slot_valueChanged() to
 * scrollHorChanged() or scrollVerChanged(), which store the position and raise the scroll event.
 * The bars are child widgets of the control, made on first need, so their pointers have to be
 * tested before use.
 */
#include "graphics/ScrollableGraphicPrimitive.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QStyle>

#include "graphics/GraphicControl.h"

VORLIN_BEGIN_NAMESPACE

static constexpr int kScrollLimit = 1 << 24;

GraphicPrimitiveScrollBar::GraphicPrimitiveScrollBar(Qt::Orientation orientation, ScrollableGraphicPrimitive *owner)
    : QScrollBar(orientation, owner ? owner->control() : nullptr), m_owner(owner)
{
    // Without tracking, Qt reports moves only while a button is down, and mouseMoveEvent() would
    // have no hover moves to pass on.
    setMouseTracking(true);
    connect(this, &QScrollBar::valueChanged, this, &GraphicPrimitiveScrollBar::slot_valueChanged);
}

void GraphicPrimitiveScrollBar::handleWheel(QWheelEvent *event)
{
    // The base handler is called directly with a copy instead of through event dispatch, so Qt
    // does not offer the wheel to the parent widget from here; the outcome is then written back to
    // the caller's event.
    WheelEventQt copy(event->position(), *event);
    QScrollBar::wheelEvent(&copy);
    event->setAccepted(copy.isAccepted());
}

void GraphicPrimitiveScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (m_owner && ((orientation() == Qt::Horizontal && !m_owner->canScrollX())
                    || (orientation() == Qt::Vertical && !m_owner->canScrollY()))) {
        event->ignore();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void GraphicPrimitiveScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    QScrollBar::mouseMoveEvent(event);
    GraphicControl *control = m_owner ? m_owner->control() : nullptr;
    if (!control)
        return;
    // The position goes from global to the control and from there to the owner's own coordinates,
    // which are what the copy sent to the control carries.
    const QPoint local = m_owner->mapFromSite(control->mapFromGlobal(event->globalPosition().toPoint()));
    MouseEventQt copy(QEvent::MouseMove, local, *event);
    control->scrollBarMouseMove(&copy);
}

void GraphicPrimitiveScrollBar::slot_valueChanged(int value)
{
    if (!m_owner)
        return;
    if (orientation() == Qt::Horizontal)
        m_owner->scrollHorChanged(value);
    else
        m_owner->scrollVerChanged(value);
}

ScrollableGraphicPrimitive::ScrollableGraphicPrimitive(GraphicControl *control) : GraphicPrimitive(control, nullptr)
{
    setup();
}

ScrollableGraphicPrimitive::ScrollableGraphicPrimitive(GraphicPrimitive *parent) : GraphicPrimitive(parent)
{
    setup();
}

void ScrollableGraphicPrimitive::setup()
{
    m_isScrollable = true;
    // Until setViewSize() is called, the content counts as being as large as the primitive was at
    // construction.
    m_viewSize = rect().size();
}

ScrollableGraphicPrimitive::~ScrollableGraphicPrimitive()
{
    // A bar the control has already destroyed reads as null through its QPointer, and deleting
    // null does nothing.
    delete m_verBar.data();
    delete m_horBar.data();
}

QRect ScrollableGraphicPrimitive::viewRect() const
{
    // The content area is at least as large as the primitive: a 200 by 100 rect with a view size
    // of 300 by 50 gives 300 by 100.
    QRect r = rect();
    if (r.width() < m_viewSize.width())
        r.setWidth(m_viewSize.width());
    if (r.height() < m_viewSize.height())
        r.setHeight(m_viewSize.height());
    return r;
}

void ScrollableGraphicPrimitive::updateLayout()
{
    updateScrollBars();
    GraphicPrimitive::updateLayout();
}

bool ScrollableGraphicPrimitive::scrollable() const { return true; }

void ScrollableGraphicPrimitive::wheelEvent(const QPoint &, QWheelEvent *event)
{
    if (!event)
        return;
    const QPoint delta = event->angleDelta();
    // The horizontal bar needs the larger horizontal part: (120, 0) goes to it, while a tie such
    // as (120, 120) goes to the vertical bar. If the horizontal bar is not shown, a shown vertical
    // bar gets the event whatever its direction.
    if (m_horShown && m_horBar && qAbs(delta.y()) < qAbs(delta.x()))
        m_horBar->handleWheel(event);
    else if (m_verShown && m_verBar)
        m_verBar->handleWheel(event);
}

int ScrollableGraphicPrimitive::shownBarWidth() const
{
    return (m_verShown && m_verBar) ? qMax(0, m_verBar->sizeHint().width()) : 0;
}

int ScrollableGraphicPrimitive::shownBarHeight() const
{
    return (m_horShown && m_horBar) ? qMax(0, m_horBar->sizeHint().height()) : 0;
}

QRect ScrollableGraphicPrimitive::boundedRect() const
{
    QRect b = GraphicPrimitive::boundedRect();
    const int h = shownBarHeight();
    // QRect's bottom is inclusive, hence the minus one: height 100 with a bar of 16 puts bottom at
    // top + 83, a height of 84. A bar taller than the area gives height 0, not a negative one.
    if (h > 0)
        b.setBottom(b.top() + qMax(b.height() - h, 0) - 1);
    const int w = shownBarWidth();
    if (w > 0)
        b.setRight(b.left() + qMax(b.width() - w, 0) - 1);
    return b;
}

int ScrollableGraphicPrimitive::scrollX() const { return m_scrollX; }
int ScrollableGraphicPrimitive::scrollY() const { return m_scrollY; }
bool ScrollableGraphicPrimitive::canScrollX() const { return true; }
bool ScrollableGraphicPrimitive::canScrollY() const { return true; }

void ScrollableGraphicPrimitive::setScrollX(int value)
{
    // The limit of 16777216 either way leaves int arithmetic on positions plenty of headroom.
    // Negative positions are accepted here.
    value = qBound(-kScrollLimit, value, kScrollLimit);
    if (value == m_scrollX)
        return;
    m_scrollX = value;
    markChanged(this);
}

void ScrollableGraphicPrimitive::setScrollY(int value)
{
    value = qBound(-kScrollLimit, value, kScrollLimit);
    if (value == m_scrollY)
        return;
    m_scrollY = value;
    markChanged(this);
}

void ScrollableGraphicPrimitive::setOverflow(ScrollOverflow overflow)
{
    if (overflow == m_overflowX && overflow == m_overflowY)
        return;
    // Both modes are stored before the one call, so the bars are not worked out from a half
    // changed pair.
    m_overflowX = m_overflowY = overflow;
    updateScrollBars();
}

void ScrollableGraphicPrimitive::setOverflowX(ScrollOverflow overflow)
{
    if (overflow == m_overflowX)
        return;
    m_overflowX = overflow;
    updateScrollBars();
}

void ScrollableGraphicPrimitive::setOverflowY(ScrollOverflow overflow)
{
    if (overflow == m_overflowY)
        return;
    m_overflowY = overflow;
    updateScrollBars();
}

void ScrollableGraphicPrimitive::setViewSize(const QSize &size)
{
    // Stores the size and no more: the bars and their ranges keep their old state until
    // updateScrollBars() runs.
    m_viewSize = QSize(qBound(0, size.width(), kScrollLimit), qBound(0, size.height(), kScrollLimit));
}

// The height of a horizontal bar or the width of a vertical one. It does not depend on the bar
// being shown, which lets updateScrollBars() weigh both outcomes before it chooses.
int ScrollableGraphicPrimitive::barExtent(Qt::Orientation orientation) const
{
    const QSize hint = scrollBarSizeHint(orientation);
    const int v = orientation == Qt::Horizontal ? hint.height() : hint.width();
    if (v > 0)
        return v;
    // Outside a scroll area there is no bar to ask; the style's extent is what a bar would take.
    GraphicControl *c = control();
    return c ? c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c) : 0;
}

QSize ScrollableGraphicPrimitive::minBoundedSize() const
{
    return QSize(width() - borderLeft() - borderRight() - barExtent(Qt::Vertical),
                 height() - borderTop() - borderBottom() - barExtent(Qt::Horizontal));
}

QSize ScrollableGraphicPrimitive::scrollBarSizeHint(Qt::Orientation orientation) const
{
    // The search begins with the control itself and climbs. A result of (-1, -1) means no scroll
    // area was found, and barExtent() then asks the style.
    for (QWidget *w = control(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            return orientation == Qt::Horizontal ? area->horizontalScrollBar()->sizeHint()
                                                 : area->verticalScrollBar()->sizeHint();
        }
    }
    return QSize(-1, -1);
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::scrollHor()
{
    // Made on first request and left hidden; setScrollBarsPosition() shows it once it has a place.
    // Without a control the result is null.
    if (!m_horBar && control()) {
        m_horBar = new GraphicPrimitiveScrollBar(Qt::Horizontal, this);
        m_horBar->hide();
    }
    return m_horBar.data();
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::scrollVer()
{
    if (!m_verBar && control()) {
        m_verBar = new GraphicPrimitiveScrollBar(Qt::Vertical, this);
        m_verBar->hide();
    }
    return m_verBar.data();
}

void ScrollableGraphicPrimitive::setHorScrollBarVisible(bool visible)
{
    // Records the wish and creates the bar, but showing it waits for setScrollBarsPosition(),
    // which also needs the primitive to be on screen.
    m_horShown = visible;
    if (visible)
        scrollHor();
}

void ScrollableGraphicPrimitive::setVerScrollBarVisible(bool visible)
{
    m_verShown = visible;
    if (visible)
        scrollVer();
}

void ScrollableGraphicPrimitive::updateScrollBars()
{
    // Each bar's extent asked once: a bar's size hint builds a style option every time.
    const qint64 V = barExtent(Qt::Vertical);
    const qint64 G = barExtent(Qt::Horizontal);
    // W and H are the room left when both bars are present; adding V or G back gives the room
    // without that bar. For 200 by 100, no borders and bars of 16 they are 184 and 84.
    const qint64 W = qint64(width()) - borderLeft() - borderRight() - V;
    const qint64 H = qint64(height()) - borderTop() - borderBottom() - G;
    const qint64 vw = m_viewSize.width();
    const qint64 vh = m_viewSize.height();
    const bool heightFitsWith = H >= vh;
    const bool heightFitsWithout = H + G >= vh;
    const bool widthFitsWith = W >= vw;
    const bool widthFitsWithout = W + V >= vw;

    bool hor = false;
    bool ver = false;
    switch (m_overflowX) {
    case ScrollOverflowVisible:
        // The horizontal bar is certain here, so the height has to fit in what it leaves; in the
        // Hidden case below the full height counts.
        hor = true;
        ver = m_overflowY == ScrollOverflowVisible || (m_overflowY == ScrollOverflowAuto && !heightFitsWith);
        break;
    case ScrollOverflowHidden:
        ver = m_overflowY == ScrollOverflowVisible || (m_overflowY == ScrollOverflowAuto && !heightFitsWithout);
        break;
    case ScrollOverflowAuto:
        if (m_overflowY == ScrollOverflowVisible) {
            ver = true;
            hor = !widthFitsWith;
        } else if (m_overflowY == ScrollOverflowHidden) {
            hor = !widthFitsWithout;
        } else if (widthFitsWith) {
            ver = !heightFitsWithout;
        } else if (widthFitsWithout) {
            // A vertical bar takes width the content needs. With 200 by 100 and bars of 16,
            // content of 190 by 90 needs neither bar, but 190 by 120 needs a vertical one, which
            // leaves 184 for 190, so both appear.
            hor = ver = !heightFitsWithout;
        } else {
            hor = true;
            ver = !heightFitsWith;
        }
        break;
    }
    // The flags are set first, because both the positions and boundedRect() below read them.
    setHorScrollBarVisible(hor);
    setVerScrollBarVisible(ver);
    setScrollBarsPosition();
    const QRect b = boundedRect();
    if (hor && m_horBar) {
        // The range is the hidden part of the content: 300 against 184 visible gives 0 to 116. If
        // the old value lies outside, Qt moves it into the range and emits valueChanged, which
        // reaches the scroll position through the slot.
        m_horBar->setRange(0, int(qMax<qint64>(vw - b.width(), 0)));
        m_horBar->setSingleStep(24);
        m_horBar->setPageStep(qMax(0, b.width()));
    }
    if (ver && m_verBar) {
        m_verBar->setRange(0, int(qMax<qint64>(vh - b.height(), 0)));
        m_verBar->setSingleStep(24);
        m_verBar->setPageStep(qMax(0, b.height()));
    }
}

void ScrollableGraphicPrimitive::setScrollBarsPosition()
{
    const bool onScreen = visibleOnScreen();
    const int g = (m_horShown && m_horBar) ? qMax(0, m_horBar->sizeHint().height()) : 0;
    const int d = (m_verShown && m_verBar) ? qMax(0, m_verBar->sizeHint().width()) : 0;
    // The base rectangle is used because the override already has the bars taken off. At 200 by
    // 100 with two bars of 16, the horizontal one is 184 by 16 at (0, 84), the vertical one 16 by
    // 84 at (184, 0), and the corner stays free.
    const QRect b = GraphicPrimitive::boundedRect();
    if (m_horBar) {
        const bool shown = m_horShown && onScreen;
        if (shown)
            m_horBar->setGeometry(QRect(mapToSite(QPoint(0, b.height() - g)), QSize(qMax(0, b.width() - d), g)));
        m_horBar->setVisible(shown);
    }
    if (m_verBar) {
        const bool shown = m_verShown && onScreen;
        if (shown)
            m_verBar->setGeometry(QRect(mapToSite(QPoint(b.width() - d, 0)), QSize(d, qMax(0, b.height() - g))));
        m_verBar->setVisible(shown);
    }
}

void ScrollableGraphicPrimitive::setFixedGPX(GraphicPrimitive *child, bool fixed)
{
    // Rows place every cell on each pass with the same setting: only a change moves the child in
    // its parent's index, which otherwise would be rebuilt (or walked child by child) on each paint.
    if (!child || bool(child->m_fixedX) == fixed)
        return;
    child->m_fixedX = fixed ? 1 : 0;
    if (child->m_parent)
        child->m_parent->childrenChanged();
}

void ScrollableGraphicPrimitive::setFixedGPY(GraphicPrimitive *child, bool fixed)
{
    if (!child || bool(child->m_fixedY) == fixed)
        return;
    child->m_fixedY = fixed ? 1 : 0;
    if (child->m_parent)
        child->m_parent->childrenChanged();
}

bool ScrollableGraphicPrimitive::isGPFixedX(const GraphicPrimitive *child) { return child && child->m_fixedX; }
bool ScrollableGraphicPrimitive::isGPFixedY(const GraphicPrimitive *child) { return child && child->m_fixedY; }

void ScrollableGraphicPrimitive::scrollHorChanged(int value)
{
    // Compared before storing, so a bar that reports the position already held raises no scroll
    // event.
    if (value == scrollX())
        return;
    setScrollX(value);
    scrollXEvent(value);
}

void ScrollableGraphicPrimitive::scrollVerChanged(int value)
{
    if (value == scrollY())
        return;
    setScrollY(value);
    scrollYEvent(value);
}

void ScrollableGraphicPrimitive::scrollXEvent(int)
{
    if (m_updateOnScrolling && !isUpdating())
        update();
}

void ScrollableGraphicPrimitive::scrollYEvent(int)
{
    if (m_updateOnScrolling && !isUpdating())
        update();
}

void ScrollableGraphicPrimitive::initGP()
{
    m_horShown = m_verShown = false;
    m_horBar = nullptr;
    m_verBar = nullptr;
}

VORLIN_END_NAMESPACE
