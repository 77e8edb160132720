/*
 * Keeps scroll offsets with fractions on top of Qt's integer scroll bars and moves the view by
 * wheel, zoom and touch. With a KineticSupport present, wheel input becomes two animations whose
 * steps call setScaleFactor() and scrollToViewport(); without one it goes to the base class. Touch
 * takes its own path from viewportEvent() to touchEvent(), which pans and pinches at once, without
 * animation. The animated and touch paths both scroll through scrollToViewport(), which here ends
 * in scrollTo(): it stores the offsets, sets the bars and repaints.
 */
#include "widgets/AbstractScrollArea.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTouchEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include "widgets/AbstractScrollArea_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
const int kineticDuration = 700;

bool fuzzyEqual(double a, double b)
{
    // qFuzzyCompare() is relative and can't match a tiny value against zero, so a zero on either
    // side needs the absolute test.
    if (a == 0.0 || b == 0.0)
        return qFuzzyIsNull(a - b);
    return qFuzzyCompare(a, b);
}

// True for a default-made line. QLineF::isNull() wouldn't do, as it is also true for two fingers
// on one spot, such as (50, 50) to (50, 50).
bool isNullLine(const QLineF &line)
{
    return qAbs(line.x1()) < 1e-12 && qAbs(line.y1()) < 1e-12 && qAbs(line.x2()) < 1e-12 && qAbs(line.y2()) < 1e-12;
}

// An offset keeps its fraction for as long as the scroll bar still shows its rounded value.
double keptOffset(double &offset, int barValue)
{
    // With an offset of 12.4 and the bar at 12 the fraction stays; once the bar is dragged to 15
    // the offset becomes 15.0.
    if (qRound(offset) != barValue)
        offset = barValue;
    return offset;
}

void restart(QVariantAnimation *animation, const QVariant &from, const QVariant &to)
{
    // Stopping a running animation also runs animationStopped(), so a restart gives back the hand
    // cursor if nothing else runs.
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutExpo);
    animation->setDuration(kineticDuration);
    animation->start();
}
} // namespace

// KineticSupport

KineticSupport::KineticSupport(AbstractScrollArea *area)
    : area(area), scaleAnimation(new StepAnimation(this, &KineticSupport::scaleStep)),
      scrollAnimation(new StepAnimation(this, &KineticSupport::scrollStep))
{ }

KineticSupport::~KineticSupport()
{
    delete scaleAnimation;
    scaleAnimation = nullptr;
    delete scrollAnimation;
    scrollAnimation = nullptr;
    // Override cursors form one stack for the whole application, so a hand left on it would
    // outlive this object.
    if (cursorOverridden)
        QGuiApplication::restoreOverrideCursor();
}

void KineticSupport::startZoom(const QPointF &point, double scale)
{
    anchor = point;
    // A running scroll keeps its own target, so that both animations end on one point; otherwise
    // the content now under the point is the one to hold.
    if (scrollAnimation->state() != QAbstractAnimation::Running)
        targetPoint = area->mapToViewport(point);
    restart(scaleAnimation, area->scaleFactor(), scale);
}

void KineticSupport::startScroll()
{
    restart(scrollAnimation, 0.0, 1.0);
}

void KineticSupport::scrollStep(double value)
{
    area->scrollToViewport(currentScrollPoint(value), anchor);
}

void KineticSupport::scaleStep(double value)
{
    const double from = scaleAnimation->startValue().toDouble();
    const double to = scaleAnimation->endValue().toDouble();
    const double current = area->scaleFactor();
    // Steps that would move against the direction of the zoom are skipped, except the
    // last one: the out-expo curve overshoots just before its end, and the zoom must
    // still land on the requested scale.
    const bool last = scaleAnimation->currentTime() >= scaleAnimation->duration();
    if (!last && (from > to ? current < value : value < current))
        return;
    if (value == current)
        return;
    // A refused scale, as from the base class, ends the zoom instead of being tried again at the
    // next step.
    if (!area->setScaleFactor(value)) {
        scaleAnimation->stop();
        return;
    }
    // Scaling shifts the content under the anchor, so a zoom step scrolls again: to the point the
    // scroll has reached, or to the fixed target when only the zoom runs.
    if (scrollAnimation->state() == QAbstractAnimation::Running)
        area->scrollToViewport(currentScrollPoint(scrollAnimation->currentValue().toDouble()), anchor);
    else
        area->scrollToViewport(targetPoint, anchor);
}

void KineticSupport::animationStopped()
{
    // Either animation may stop while the other is being torn down.
    if (!scaleAnimation || !scrollAnimation)
        return;
    if (scaleAnimation->state() == QAbstractAnimation::Running
            || scrollAnimation->state() == QAbstractAnimation::Running)
        return;
    if (cursorOverridden) {
        cursorOverridden = false;
        QGuiApplication::restoreOverrideCursor();
    }
    area->invalidate();
}

void KineticSupport::StepAnimation::updateCurrentValue(const QVariant &value)
{
    // QVariantAnimation also works out a value when its start or end value is set; without this
    // test restart() would scroll or scale while stopped.
    if (state() == Running)
        (support->*step)(value.toDouble());
}

void KineticSupport::StepAnimation::updateState(State newState, State oldState)
{
    QVariantAnimation::updateState(newState, oldState);
    if (newState == Stopped)
        support->animationStopped();
}

// AbstractScrollArea

AbstractScrollAreaPrivate::~AbstractScrollAreaPrivate()
{
    delete kinetic;
}

AbstractScrollArea::AbstractScrollArea(QWidget *parent) : AbstractScrollArea(*new AbstractScrollAreaPrivate, parent) { }

AbstractScrollArea::AbstractScrollArea(AbstractScrollAreaPrivate &d, QWidget *parent)
    : QAbstractScrollArea(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A virtual call made in the base constructor can't reach this class's setupViewport(), so the
    // first viewport is prepared here.
    viewport()->ungrabGesture(Qt::PanGesture);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}

AbstractScrollArea::~AbstractScrollArea()
{
    delete vln_d_ptr;
}

double AbstractScrollArea::horizontalOffset() const
{
    const AbstractScrollAreaPrivate *d = vln_d_func();
    const QScrollBar *bar = horizontalScrollBar();
    // In a right-to-left layout the bar runs the other way: a maximum of 100 and a bar value of 30
    // mean an offset of 70.
    return keptOffset(d->horizontalOffset, isRightToLeft() ? bar->maximum() - bar->value() : bar->value());
}

double AbstractScrollArea::verticalOffset() const
{
    const AbstractScrollAreaPrivate *d = vln_d_func();
    return keptOffset(d->verticalOffset, verticalScrollBar()->value());
}

void AbstractScrollArea::setHorizontalOffset(double x)
{
    VORLIN_D(AbstractScrollArea);
    QScrollBar *bar = horizontalScrollBar();
    // Stored before the bar moves, so that code run by the bar's signals reads the new offset.
    // With a maximum of 100, x = 140.3 puts the bar at 100, and the next read cuts the offset to
    // 100.
    d->horizontalOffset = x;
    const int value = qBound(bar->minimum(), qRound(x), bar->maximum());
    bar->setValue(isRightToLeft() ? bar->maximum() - value : value);
}

void AbstractScrollArea::setVerticalOffset(double y)
{
    VORLIN_D(AbstractScrollArea);
    QScrollBar *bar = verticalScrollBar();
    d->verticalOffset = y;
    bar->setValue(qBound(bar->minimum(), qRound(y), bar->maximum()));
}

void AbstractScrollArea::scrollTo(double x, double y)
{
    bool changed = false;
    if (x != horizontalOffset()) {
        setHorizontalOffset(x);
        changed = true;
    }
    if (y != verticalOffset()) {
        setVerticalOffset(y);
        changed = true;
    }
    // Going from 12.1 to 12.4 leaves the bar at 12 and it sends no signal, so the repaint is asked
    // for here.
    if (changed)
        invalidate(QRect());
}

// Goes from viewport to content: with offsets (100, 40), the viewport point (10, 10) is the
// content point (110, 50).
QPointF AbstractScrollArea::mapToViewport(const QPointF &point) const
{
    return point + QPointF(horizontalOffset(), verticalOffset());
}

QPointF AbstractScrollArea::mapFromViewport(const QPointF &point) const
{
    return point - QPointF(horizontalOffset(), verticalOffset());
}

bool AbstractScrollArea::scrollToViewport(const QPointF &contentPoint, const QPointF &viewportPoint)
{
    // To bring content x 500 to viewport x 200 the offset must be 300. The result tells whether a
    // scroll was needed.
    const double x = contentPoint.x() - viewportPoint.x();
    const double y = contentPoint.y() - viewportPoint.y();
    if (fuzzyEqual(x, horizontalOffset()) && fuzzyEqual(y, verticalOffset()))
        return false;
    scrollTo(x, y);
    return true;
}

void AbstractScrollArea::scrollAndScale(const QPointF &contentPoint, const QPointF &viewportPoint, double factor)
{
    VORLIN_D(AbstractScrollArea);
    if (d->kinetic) {
        // startZoom() may set the target point, so the points are written after it, and before
        // startScroll(), whose steps read them.
        d->kinetic->startZoom(viewportPoint, factor);
        d->kinetic->anchor = viewportPoint;
        d->kinetic->startPoint = mapToViewport(viewportPoint);
        d->kinetic->targetPoint = contentPoint;
        d->kinetic->startScroll();
        return;
    }
    // Scaling first lets the scroll have the last word on where contentPoint lands.
    setScaleFactor(factor);
    scrollToViewport(contentPoint, viewportPoint);
}

void AbstractScrollArea::invalidate(const QRect &rect)
{
    if (rect.isValid())
        viewport()->update(rect);
    else
        viewport()->update();
}

double AbstractScrollArea::scaleFactor() const
{
    return 1.0;
}

bool AbstractScrollArea::setScaleFactor(double)
{
    return false;
}

bool AbstractScrollArea::isKineticAnimationEnabled() const
{
    return vln_d_func()->kinetic != nullptr;
}

void AbstractScrollArea::setKineticAnimationEnabled(bool enabled)
{
    VORLIN_D(AbstractScrollArea);
    if (enabled == (d->kinetic != nullptr))
        return;
    if (enabled) {
        d->kinetic = new KineticSupport(this);
    } else {
        delete d->kinetic;
        d->kinetic = nullptr;
    }
}

bool AbstractScrollArea::isKineticAnimationRunning() const
{
    const KineticSupport *kinetic = vln_d_func()->kinetic;
    return kinetic
            && (kinetic->scaleAnimation->state() == QAbstractAnimation::Running
                    || kinetic->scrollAnimation->state() == QAbstractAnimation::Running);
}

bool AbstractScrollArea::isScrollBarsTransparent() const
{
    return verticalScrollBar()->property("vln_transient").toBool();
}

void AbstractScrollArea::setScrollBarsTransparent(bool transparent)
{
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // An invalid QVariant removes the dynamic property instead of storing false.
        bar->setProperty("vln_transient", transparent ? QVariant(true) : QVariant());
        QEvent event(QEvent::StyleChange);
        QCoreApplication::sendEvent(bar, &event);
    }
}

void AbstractScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(AbstractScrollArea);
    KineticSupport *kinetic = d->kinetic;
    if (kinetic && kinetic->scaleAnimation->state() == QAbstractAnimation::Running
            && kinetic->scrollAnimation->state() != QAbstractAnimation::Running) {
        // The hand is set only when no other override is active, and the flag records that it is
        // ours to take off.
        if (!QGuiApplication::overrideCursor()) {
            QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
            kinetic->cursorOverridden = true;
        }
        // The next zoom step puts the held target under this new anchor, so the content follows
        // the mouse during the zoom.
        kinetic->anchor = event->position();
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void AbstractScrollArea::wheelEvent(QWheelEvent *event)
{
    VORLIN_D(AbstractScrollArea);
    if (!d->kinetic) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->ignore();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int sign = event->inverted() ? -1 : 1;
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::ShiftModifier)) {
        const double delta = sign * event->angleDelta().y();
        const double scale = scaleFactor();
        // One notch of 120 changes the scale by 0.36 of itself: 1.0 goes to 1.36, and 2.0 to 2.72.
        d->kinetic->startZoom(event->position(), scale + delta * 0.003 * scale);
        event->accept();
    } else if (modifiers == Qt::NoModifier) {
        const QPointF anchor = event->position();
        d->kinetic->anchor = anchor;
        d->kinetic->startPoint = mapToViewport(anchor);
        // At an offset of 300 a notch of +120 aims 120 pixels further up, so the view ends at 180.
        // Both points come from the present offset, so a notch during a scroll goes on from where
        // the view is.
        d->kinetic->targetPoint = mapToViewport(anchor - QPointF(event->angleDelta()) * sign);
        d->kinetic->startScroll();
        event->accept();
    } else {
        QAbstractScrollArea::wheelEvent(event);
    }
}

void AbstractScrollArea::setupViewport(QWidget *viewport)
{
    QAbstractScrollArea::setupViewport(viewport);
    // Gesture and touch settings belong to the widget, so a replaced viewport needs them again.
    if (viewport) {
        viewport->ungrabGesture(Qt::PanGesture);
        viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    }
}

QSize AbstractScrollArea::viewportSizeHint() const
{
    return QSize(0, 0);
}

bool AbstractScrollAreaPrivate::touchEvent(QEvent *event)
{
    VORLIN_Q(AbstractScrollArea);
    auto *touch = static_cast<QTouchEvent *>(event);
    touch->accept();
    QList<QPointF> points;
    for (const QEventPoint &point : touch->points())
        points.append(point.position());
    if (event->type() == QEvent::TouchBegin) {
        scaleAtStepStart = scaleAtBegin = q->scaleFactor();
        offsetsAtBegin = QPointF(q->horizontalOffset(), q->verticalOffset());
        pinchStartLine = QLineF();
        // With one finger both ends of lastLine are the same point, which is how a later step
        // tells a pan from a pinch.
        if (!points.isEmpty())
            lastLine = QLineF(points.at(0), points.value(1, points.at(0)));
        return true;
    }
    if (event->type() == QEvent::TouchCancel) {
        // The scale goes back before the offsets, since scaling could move them again.
        q->setScaleFactor(scaleAtBegin);
        q->scrollTo(offsetsAtBegin.x(), offsetsAtBegin.y());
        return true;
    }
    // The scale is worked out from the start of the pinch, not from the last step, so rounding
    // doesn't add up: fingers 100 apart at scale 2 and now 150 apart give 3.
    if (points.size() >= 2) {
        const QLineF current(points.at(0), points.at(1));
        if (isNullLine(pinchStartLine))
            pinchStartLine = current;
        // The finger that moved less holds the content in place.
        const double moved1 = QLineF(lastLine.p1(), current.p1()).length();
        const double moved2 = QLineF(lastLine.p2(), current.p2()).length();
        const QPointF anchor = moved1 < moved2 ? current.p1() : current.p2();
        // Read before the scale changes; afterwards the same viewport point could map to other
        // content.
        const QPointF content = q->mapToViewport(anchor);
        // Two fingers on one spot give no length to scale by.
        if (pinchStartLine.length() > 0)
            q->setScaleFactor(scaleAtStepStart * current.length() / pinchStartLine.length());
        q->scrollToViewport(content, anchor);
        lastLine = current;
    } else if (points.size() == 1) {
        const QPointF current = points.at(0);
        if (lastLine.p1() != lastLine.p2())
            lastLine = QLineF(current, current); // a pinch just ended: no jump
        q->scrollToViewport(q->mapToViewport(lastLine.p1()), current);
        // These resets make a second finger start a new pinch from the present scale, not from an
        // old distance.
        scaleAtStepStart = q->scaleFactor();
        pinchStartLine = QLineF();
        lastLine = QLineF(current, current);
    }
    return true;
}

bool AbstractScrollArea::viewportEvent(QEvent *event)
{
    VORLIN_D(AbstractScrollArea);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Mouse events that come with an accepted touch are swallowed, or one movement would be
        // handled twice.
        if (viewport()->testAttribute(Qt::WA_WState_AcceptedTouchBeginEvent)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return d->touchEvent(event);
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

VORLIN_END_NAMESPACE
