#include "windows/DockAutoHideWindow_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockAutoHideLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Timer and animation values from the options are kept in a range that neither spins nor stalls.
int sanePeriod(int ms, int low)
{
    return qBound(low, ms, 24 * 60 * 60 * 1000);
}

} // namespace

// -- animation ------------------------------------------------------------------------------------------------

void DockAutoHideWindowAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    QVariantAnimation::updateState(newState, oldState);
    if (newState != QAbstractAnimation::Stopped || !m_window)
        return;
    if (currentTime() >= duration() && m_closing) {
        m_closing = false;
        QPointer<DockAutoHideWindow> window = m_window;
        // Released after the animation has left its own bookkeeping.
        QMetaObject::invokeMethod(
                window,
                [window]() {
                    if (window)
                        window->showGroup(nullptr);
                },
                Qt::QueuedConnection);
    }
}

void DockAutoHideWindowAnimation::updateCurrentValue(const QVariant &value)
{
    DockAutoHideWindow *window = m_window;
    if (!window || state() != QAbstractAnimation::Running)
        return;
    DockAutoHideWindowPrivate *d = window->vln_d_func();
    if (m_watchCursor && m_closing && d->cursorOver()) {
        m_watchCursor = false;
        QPointer<DockAutoHideWindow> guard = window;
        QMetaObject::invokeMethod(
                window,
                [guard]() {
                    if (guard && guard->shownGroup())
                        guard->vln_d_func()->slide(true, false);
                },
                Qt::QueuedConnection);
        return;
    }
    window->setGeometry(value.toRect());
}

// -- private --------------------------------------------------------------------------------------------------

DockAutoHideWindowPrivate::~DockAutoHideWindowPrivate() = default;

DockPanelManager *DockAutoHideWindowPrivate::manager() const
{
    return m_owner ? m_owner->dockManager() : nullptr;
}

DockLayoutPanel *DockAutoHideWindowPrivate::mainArea() const
{
    DockPanelManager *m = manager();
    return m ? m->layoutPanel() : nullptr;
}

int DockAutoHideWindowPrivate::effectiveSide() const
{
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        if (m_side == 1)
            return 2;
        if (m_side == 2)
            return 1;
    }
    return m_side;
}

bool DockAutoHideWindowPrivate::cursorOver() const
{
    const QPoint pos = QCursor::pos();
    const DockAutoHideWindow *q = vln_q_ptr;
    if (q->isVisible() && QRect(q->mapToGlobal(QPoint(0, 0)), q->size()).contains(pos))
        return true;
    return m_owner && m_owner->isVisible() && QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size()).contains(pos);
}

QRect DockAutoHideWindowPrivate::computeTarget(const QRect &R) const
{
    const DockAutoHideWindow *q = vln_q_ptr;
    const int s = q->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, q);
    QSize mn(0, 0), mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    q->sizeConstraints(mn, mx, true);
    const QRect range = q->resizeRange(R, QRect());
    QSize dock = m_group ? DockPanelBasePrivate::get(m_group.data())->m_dockSize : QSize(-1, -1);
    // A group that never had a size opens at a readable default.
    const int fallback = vln_DPIScaled(200, q);
    qint64 m = qint64(dock.width() > 0 ? dock.width() : fallback) + s;
    qint64 g = qint64(dock.height() > 0 ? dock.height() : fallback) + s;
    const int side = effectiveSide();
    if (range.isValid()) {
        switch (side) {
        case 1:
            m = qMin<qint64>(m, qint64(s) + range.right() - R.left());
            break;
        case 2:
            m = qMin<qint64>(m, qint64(R.right()) - range.left());
            break;
        case 3:
            g = qMin<qint64>(g, qint64(s) + range.bottom() - R.top());
            break;
        default:
            g = qMin<qint64>(g, qint64(R.bottom()) - range.top());
            break;
        }
    }
    const int w = int(qMax<qint64>(qMin<qint64>(mx.width(), m), mn.width()));
    const int h = int(qMax<qint64>(qMin<qint64>(mx.height(), g), mn.height()));
    const int W = R.width();
    const int H = R.height();
    // w and h are the whole extent, splitter included, so a resized window opens again at the size it was left.
    switch (side) {
    case 1:
        return QRect(0, 0, w, H);
    case 2:
        return QRect(W - w, 0, w, H);
    case 3:
        return QRect(0, 0, W, h);
    default:
        return QRect(0, H - h, W, h);
    }
}

void DockAutoHideWindowPrivate::slide(bool animate, bool closing)
{
    DockAutoHideWindow *q = vln_q_ptr;
    const QRect open = m_target;
    QRect closed = open;
    switch (effectiveSide()) {
    case 1:
        closed.moveRight(open.left());
        break;
    case 2:
        closed.moveLeft(open.right());
        break;
    case 3:
        closed.moveBottom(open.top());
        break;
    case 4:
        closed.moveTop(open.bottom());
        break;
    default:
        q->setGeometry(open);
        return;
    }
    const QRect end = closing ? closed : open;
    const DockPanelManager *m = manager();
    const DockPanelOptions *options = m ? m->options() : nullptr;
    const bool animated = animate && options && options->isAutoHideAnimationEnabled();
    if (!animated) {
        m_animation->stop();
        q->setGeometry(end);
        if (closing)
            q->showGroup(nullptr);
        return;
    }
    m_animation->m_closing = closing;
    m_animation->m_watchCursor = false;
    if (m_animation->state() == QAbstractAnimation::Running) {
        const int ran = m_animation->currentTime();
        m_animation->stop();
        m_animation->setDuration(qMax(0, ran));
        m_animation->setStartValue(q->geometry());
        m_animation->setEndValue(end);
    } else {
        m_closeTimer.setInterval(sanePeriod(options->autoHideInactiveInterval(), 50));
        m_animation->setDuration(sanePeriod(options->autoHideAnimationDuration(), 0));
        m_animation->setEasingCurve(options->autoHideAnimationEasingCurve());
        m_animation->setStartValue(closing ? open : closed);
        m_animation->setEndValue(end);
    }
    m_animation->start();
}

// -- DockAutoHideWindow ---------------------------------------------------------------------------------------

DockAutoHideWindow::DockAutoHideWindow(DockAutoHideLayoutPanel *owner)
    : DockWindowBase(nullptr), vln_d_ptr(new DockAutoHideWindowPrivate)
{
    VORLIN_D(DockAutoHideWindow);
    d->vln_q_ptr = this;
    d->m_owner = owner;
    d->m_animation = new DockAutoHideWindowAnimation(this);
    d->m_closeTimer.setSingleShot(true);
    d->m_closeTimer.setInterval(1000);
    setAttribute(Qt::WA_MouseTracking);
    setVisible(false);
    connect(&d->m_closeTimer, &QTimer::timeout, this, &DockAutoHideWindow::closeTimeout);
}

DockAutoHideWindow::~DockAutoHideWindow()
{
    VORLIN_D(DockAutoHideWindow);
    d->m_closeTimer.stop();
    if (d->m_owner)
        d->m_owner->setAutoHideWindow(nullptr);
    if (DockTabbedLayoutPanel *group = d->m_group) {
        d->m_group = nullptr;
        // The group belongs to its auto-hide node, never to this window.
        if (group->dockWindow() == this)
            group->setDockWindow(nullptr);
        if (group->parentWidget() == this) {
            group->hide();
            static_cast<QWidget *>(group)->setParent(d->m_owner);
        }
    }
    delete d->m_animation;
    delete d;
}

DockTabbedLayoutPanel *DockAutoHideWindow::shownGroup() const
{
    return vln_d_func()->m_group;
}

int DockAutoHideWindow::side() const
{
    return vln_d_func()->m_side;
}

QVariantAnimation *DockAutoHideWindow::animation() const
{
    return vln_d_func()->m_animation;
}

void DockAutoHideWindow::showGroup(DockTabbedLayoutPanel *group)
{
    VORLIN_D(DockAutoHideWindow);
    if (group == d->m_group)
        return;
    if (DockTabbedLayoutPanel *old = d->m_group) {
        old->setDockWindow(nullptr);
        old->setCursor(d->m_groupCursor);
        if (old->parentWidget() == this) {
            old->hide();
            static_cast<QWidget *>(old)->setParent(old->parentPanel() ? old->parentPanel() : d->m_owner.data());
        }
    }
    d->m_group = group;
    d->m_closeTimer.stop();
    if (!group) {
        d->m_animation->stop();
        hide();
        setParent(nullptr);
        return;
    }
    d->m_side = d->m_owner ? d->m_owner->side() : 1;
    if (d->m_side < 1 || d->m_side > 4)
        d->m_side = 1;
    const DockPanelManager *m = d->manager();
    // Set whenever a group shows, so the timer never runs with a zero interval.
    d->m_closeTimer.setInterval(sanePeriod(m && m->options() ? m->options()->autoHideInactiveInterval() : 1000, 50));
    d->m_groupCursor = group->cursor();
    group->setDockWindow(this);
    DockLayoutPanel *area = d->mainArea();
    setParent(area);
    static_cast<QWidget *>(group)->setParent(this);
    group->show();
    d->m_target = d->computeTarget(area ? area->rect() : QRect());
    d->m_vertical = d->m_side == 3 || d->m_side == 4;
    QSize mn(0, 0), mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sizeConstraints(mn, mx, true);
    const bool resizable = resizeRange(area ? area->rect() : QRect(), d->m_target).isValid();
    setCursor(resizable ? (d->m_vertical ? Qt::SplitVCursor : Qt::SplitHCursor) : Qt::ArrowCursor);
    group->setCursor(d->m_groupCursor);
    d->slide(true, false);
    show();
    raise();
}

void DockAutoHideWindow::closeWindow(bool animate)
{
    VORLIN_D(DockAutoHideWindow);
    const DockPanelManager *m = d->manager();
    if (animate && m && m->options()->isAutoHideAnimationEnabled() && d->m_group)
        d->slide(true, true);
    else
        showGroup(nullptr);
}

void DockAutoHideWindow::setCloseTimerActive(bool active)
{
    VORLIN_D(DockAutoHideWindow);
    if (active)
        d->m_closeTimer.start();
    else
        d->m_closeTimer.stop();
}

bool DockAutoHideWindow::isCloseTimerActive() const
{
    return vln_d_func()->m_closeTimer.isActive();
}

int DockAutoHideWindow::closeTimerInterval() const
{
    return vln_d_func()->m_closeTimer.interval();
}

bool DockAutoHideWindow::isAnimating() const
{
    return vln_d_func()->m_animation->state() == QAbstractAnimation::Running;
}

QRect DockAutoHideWindow::targetGeometry() const
{
    return vln_d_func()->m_target;
}

void DockAutoHideWindow::recomputeGeometry()
{
    VORLIN_D(DockAutoHideWindow);
    DockLayoutPanel *area = d->mainArea();
    if (!area || !d->m_group)
        return;
    const QRect target = d->computeTarget(area->rect());
    if (target == d->m_target)
        return;
    d->m_target = target;
    if (!isAnimating())
        setGeometry(target);
}

void DockAutoHideWindow::sizeConstraints(QSize &min, QSize &max, bool addSplitter) const
{
    VORLIN_D(const DockAutoHideWindow);
    max = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    DockWidgetPanel *current = d->m_group ? d->m_group->currentPanel() : nullptr;
    if (!current)
        return;
    DockPanelBasePrivate::get(current)->sizeConstraints(min, max);
    if (!addSplitter)
        return;
    const int s = style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, this);
    if (d->m_side == 1 || d->m_side == 2) {
        min.setWidth(qMin(QWIDGETSIZE_MAX, min.width() + s));
        max.setWidth(qMin(QWIDGETSIZE_MAX, max.width() + s));
    } else {
        min.setHeight(qMin(QWIDGETSIZE_MAX, min.height() + s));
        max.setHeight(qMin(QWIDGETSIZE_MAX, max.height() + s));
    }
}

QRect DockAutoHideWindow::resizeRange(const QRect &R, const QRect &windowRect, QRect *strip) const
{
    VORLIN_D(const DockAutoHideWindow);
    const int s = style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, this);
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(d->manager());
    const int c = (md ? md->m_minimumPanelExtent : 22) + s;
    const int side = d->effectiveSide();
    QSize mn(0, 0), mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sizeConstraints(mn, mx, side == 2 || side == 4);
    // 64-bit so that huge maxima cannot wrap the limits.
    qint64 nearLimit = 0, farLimit = -1;
    switch (side) {
    case 1:
        nearLimit = qint64(R.left()) + qMax(c, mn.width());
        farLimit = qMin<qint64>(qint64(R.right()) - c, qint64(R.left()) + mx.width());
        if (strip)
            *strip = QRect(windowRect.right() - s + 1, windowRect.top(), s, windowRect.height());
        break;
    case 2:
        nearLimit = qint64(R.left()) + c;
        if (qint64(R.right()) - nearLimit > mx.width())
            nearLimit = qint64(R.right()) - mx.width();
        farLimit = qint64(R.right()) - qMax(c, mn.width());
        if (strip)
            *strip = QRect(windowRect.left(), windowRect.top(), s, windowRect.height());
        break;
    case 3:
        nearLimit = qint64(R.top()) + qMax(c, mn.height());
        // The same distance from the far edge as the other sides keep.
        farLimit = qMin<qint64>(qint64(R.bottom()) - c, qint64(R.top()) + mx.height());
        if (strip)
            *strip = QRect(windowRect.left(), windowRect.bottom() - s + 1, windowRect.width(), s);
        break;
    default:
        nearLimit = qint64(R.top()) + c;
        if (qint64(R.bottom()) - nearLimit > mx.height())
            nearLimit = qint64(R.bottom()) - mx.height();
        farLimit = qint64(R.bottom()) - qMax(c, mn.height());
        if (strip)
            *strip = QRect(windowRect.left(), windowRect.top(), windowRect.width(), s);
        break;
    }
    if (nearLimit >= farLimit)
        return QRect();
    const int lo = int(qBound<qint64>(qint64(INT_MIN / 2), nearLimit, qint64(INT_MAX / 2)));
    const int hi = int(qBound<qint64>(qint64(INT_MIN / 2), farLimit, qint64(INT_MAX / 2)));
    if (side == 1 || side == 2)
        return QRect(QPoint(lo, R.top()), QPoint(hi, R.bottom()));
    return QRect(QPoint(R.left(), lo), QPoint(R.right(), hi));
}

void DockAutoHideWindow::setVisible(bool visible)
{
    DockWindowBase::setVisible(visible);
}

void DockAutoHideWindow::closeTimeout()
{
    VORLIN_D(DockAutoHideWindow);
    if (!d->m_group)
        return;
    if (!d->cursorOver() && !isAnimating()) {
        const DockPanelManager *m = d->manager();
        if (m && m->options()->isAutoHideAnimationEnabled()) {
            d->slide(true, true);
            d->m_animation->m_watchCursor = true;
        } else {
            showGroup(nullptr);
        }
    }
    if (d->m_group)
        d->m_closeTimer.start();
}

void DockAutoHideWindow::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(DockAutoHideWindow);
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr && d->m_group
            && d->manager()) {
        d->m_resizing = true;
        d->m_strip = d->m_range = d->m_area = QRect();
        grabMouse();
    }
    DockWindowBase::mousePressEvent(event);
}

void DockAutoHideWindow::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(DockAutoHideWindow);
    if (!d->m_resizing) {
        DockWindowBase::mouseMoveEvent(event);
        return;
    }
    DockLayoutPanel *area = d->mainArea();
    if (!area || !d->m_group)
        return;
    const QRect windowRect(mapToGlobal(QPoint(0, 0)), size());
    if (d->m_area.isNull()) {
        d->m_area = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
        d->m_range = resizeRange(d->m_area, windowRect, &d->m_strip);
    }
    if (!d->m_range.isValid())
        return;
    const QPoint pos = event->globalPosition().toPoint();
    const int side = d->effectiveSide();
    QRect strip = d->m_strip;
    if (side == 1 || side == 2) {
        const int x = qBound(d->m_range.left(), pos.x(), d->m_range.right());
        if (x == strip.left())
            return;
        strip.moveLeft(x);
    } else {
        const int y = qBound(d->m_range.top(), pos.y(), d->m_range.bottom());
        if (y == strip.top())
            return;
        strip.moveTop(y);
    }
    d->m_strip = strip;
    QRect r = windowRect;
    switch (side) {
    case 1:
        r.setLeft(d->m_area.left());
        r.setRight(strip.right());
        break;
    case 2:
        r.setLeft(strip.left());
        r.setRight(d->m_area.right());
        break;
    case 3:
        r.setTop(d->m_area.top());
        r.setBottom(strip.bottom());
        break;
    default:
        r.setTop(strip.top());
        r.setBottom(d->m_area.bottom());
        break;
    }
    // The group's own extent is stored, without the splitter strip that opening adds again.
    DockPanelBasePrivate *gd = DockPanelBasePrivate::get(d->m_group.data());
    const int s = style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, this);
    if (side == 1 || side == 2)
        gd->m_dockSize.setWidth(qMax(0, r.width() - s));
    else
        gd->m_dockSize.setHeight(qMax(0, r.height() - s));
    QWidget *parent = parentWidget();
    const QRect local = parent ? QRect(parent->mapFromGlobal(r.topLeft()), r.size()) : r;
    d->m_target = local;
    setGeometry(local);
}

void DockAutoHideWindow::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(DockAutoHideWindow);
    d->m_resizing = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    DockWindowBase::mouseReleaseEvent(event);
}

void DockAutoHideWindow::paintEvent(QPaintEvent *)
{
    VORLIN_D(DockAutoHideWindow);
    QPainter painter(this);
    AutoHideWindowStyleOption option;
    option.initFrom(this);
    option.position = d->m_side;
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_DockAutoHideFrameWindow), &option, &painter, this);
}

void DockAutoHideWindow::resizeEvent(QResizeEvent *event)
{
    VORLIN_D(DockAutoHideWindow);
    DockWindowBase::resizeEvent(event);
    if (!d->m_group)
        return;
    const int s = style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, this);
    const QSize target = d->m_target.size();
    QRect r(0, 0, target.width(), target.height());
    switch (d->effectiveSide()) {
    case 1:
        r.translate(width() - target.width(), 0);
        r.setRight(r.right() - s);
        break;
    case 2:
        r.setLeft(r.left() + s);
        break;
    case 3:
        r.translate(0, height() - target.height());
        r.setBottom(r.bottom() - s);
        break;
    default:
        r.setTop(r.top() + s);
        break;
    }
    DockPanelBasePrivate::get(d->m_group.data())->setPanelGeometry(r);
}

VORLIN_END_NAMESPACE
