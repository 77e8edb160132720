/*
 * Places a QWidget inside a graphic primitive: the widget is a child of the control, yet its
 * picture is drawn by the primitive's paint. EmbedGraphicPrimitive answers for the widget towards
 * the control (focus, cursor, size, input method) and creates an EmbededWidgetHolder once a widget
 * is first set. The holder filters the events of the widget and its child widgets and swallows
 * their paint events unless its own paint() is rendering them. updateClip() brings position,
 * visibility and mask in line with the visible region. Neither class deletes the widget.
 */
#include "graphics/EmbedGraphicPrimitive.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QApplication>

#include <cmath>

#include "editors/GridCheckBox.h"
#include "graphics/GraphicControl.h"
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Where the widget sits in the control: the primitive's widget rectangle, less the borders.
QRect embeddedGeometry(const EmbedGraphicPrimitive *primitive)
{
    const QRect r = primitive->widgetRect();
    return QRect(primitive->mapToSite(r.topLeft()) - QPoint(primitive->borderLeft(), primitive->borderTop()),
            r.size());
}

} // namespace

EmbededWidgetHolder::EmbededWidgetHolder(EmbedGraphicPrimitive *primitive)
    : QObject(nullptr), m_primitive(primitive) { }

EmbededWidgetHolder::~EmbededWidgetHolder()
{
    if (m_widget)
        removeFilter(m_widget);
}

// Releases the old widget completely before taking the new one. The old one is hidden, not
// deleted, and keeps its parent.
void EmbededWidgetHolder::setWidget(QWidget *widget)
{
    GraphicControl *control = m_primitive->control();
    if (QWidget *old = m_widget.data()) {
        QWidget *proxy = control ? control->focusProxy() : nullptr;
        // The control's focus proxy may still point at the old widget from focusInEvent(); left
        // so, focus given to the control would go to a hidden widget.
        if (proxy && proxy->focusProxy() == old)
            proxy->setFocusProxy(nullptr);
        removeFilter(old);
        // Without this, deleting the old widget later would run widgetDestroyed() and forget the
        // new one.
        disconnect(old, &QObject::destroyed, this, nullptr);
        old->hide();
    }
    m_widget = widget;
    if (!widget)
        return;
    // Keeps Tab and clicks from moving the focus to the widget on their own; focusInEvent() still
    // hands it over, as setFocus() does not depend on the policy.
    widget->setFocusPolicy(Qt::NoFocus);
    if (control && widget->parentWidget() != control)
        widget->setParent(control);
    // Placed at once: a cell takes its widget while it paints, and the widget draws itself at its
    // own size, so a first picture (a grab of a grid never shown) must not wait for the clip pass.
    const QRect geometry = embeddedGeometry(m_primitive);
    if (geometry.width() > 0 && geometry.height() > 0 && widget->geometry() != geometry)
        widget->setGeometry(geometry);
    // Has to follow setParent(), which hides the widget.
    widget->setVisible(m_primitive->visibility());
    installFilter(widget);
    // The application may delete the widget while it is embedded: forget it then.
    connect(widget, &QObject::destroyed, this, [this] { widgetDestroyed(); });
}

void EmbededWidgetHolder::widgetDestroyed()
{
    // Nothing else to undo: the filter went with the widget, and the control may itself be mid-destruction.
    m_widget = nullptr;
    m_rendering = false;
}

// Covers the widget and its child widgets at all depths, leaving out windows such as popups, which
// paint themselves. The attributes turn off the widgets' own backgrounds so that what the view has
// painted beneath shows through. Running it again on the same widget is harmless: Qt keeps a
// single entry for a filter.
void EmbededWidgetHolder::installFilter(QWidget *widget)
{
    if (!widget || widget->isWindow())
        return;
    widget->installEventFilter(this);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    widget->setAttribute(Qt::WA_StyledBackground, false);
    widget->setAttribute(Qt::WA_NoSystemBackground, true);
    widget->setAutoFillBackground(false);
    for (QObject *child : widget->children()) {
        if (child->isWidgetType())
            installFilter(static_cast<QWidget *>(child));
    }
}

// Walks the same tree as installFilter() but takes off just the filter; the paint attributes stay
// as they were set.
void EmbededWidgetHolder::removeFilter(QWidget *widget)
{
    if (!widget || widget->isWindow())
        return;
    widget->removeEventFilter(this);
    for (QObject *child : widget->children()) {
        if (child->isWidgetType())
            removeFilter(static_cast<QWidget *>(child));
    }
}

void EmbededWidgetHolder::syncVisibility()
{
    if (m_widget)
        m_widget->setVisible(m_primitive->visibility());
}

// Takes the visible region in the primitive's coordinates. An empty region hides the widget, and
// paint() then skips it too.
void EmbededWidgetHolder::updateGeometry(const QRegion &region)
{
    QWidget *widget = m_widget.data();
    if (!widget)
        return;
    if (region.isEmpty()) {
        widget->hide();
        return;
    }
    widget->setVisible(m_primitive->visibility());
    if (!m_primitive->visibility())
        return;
    const QRect r = m_primitive->widgetRect();
    // With a widget rectangle at (10, 10) of 100 x 20 and a region covering its left 60 pixels,
    // the mask becomes (0, 0) 60 x 20. When the bounds reach the full rectangle, the mask is
    // dropped.
    QRegion v = region.intersected(r);
    if (v.boundingRect() == r)
        v = QRegion();
    const QRect geometry = embeddedGeometry(m_primitive);
    if (widget->geometry() != geometry)
        widget->setGeometry(geometry);
    // The mask is in the widget's own coordinates.
    if (v.isEmpty())
        widget->clearMask();
    else
        widget->setMask(v.translated(-r.topLeft()));
}

// While true, printing asks a GridCheckBox for the picture it kept before rendering it; false
// makes each printed box render again.
bool vln_gridPrintedBoxesKept = true;

// Tells whether the widget goes to a printer as a picture, and where. The opacity, hidden state
// and printer tests repeat those of paint(), so change them together. On false, place is left
// untouched.
bool EmbededWidgetHolder::paperPicture(const QPainter &painter, QRect &place) const
{
    QWidget *widget = m_widget.data();
    // The negated comparison also turns down a NaN opacity.
    if (!widget || !(painter.opacity() >= 1.0) || widget->testAttribute(Qt::WA_WState_Hidden))
        return false;
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Printer)
        return false;
    const QRect r = m_primitive->widgetRect();
    // Only the part the widget really covers counts: a rectangle of 100 x 20 at (5, 3) with a
    // widget 80 wide gives a place of (5, 3) 80 x 20.
    const QRect shown = QRect(0, 0, r.width(), r.height()) & widget->rect();
    if (r.width() <= 0 || r.height() <= 0 || shown.isEmpty())
        return false;
    place = shown.translated(r.topLeft());
    return true;
}

// Draws the widget in one of three ways: as a picture on a printer, directly on other devices when
// opaque, or through a pixmap while fading. Each way sets m_rendering around render(), because
// eventFilter() would otherwise swallow the paint events and leave the picture empty.
void EmbededWidgetHolder::paint(QPainter &painter)
{
    QWidget *widget = m_widget.data();
    // The hidden attribute is tested instead of isVisible(), which is false for a widget whose
    // control has not been shown and would leave a grab without it.
    if (!widget || painter.opacity() == 0.0 || widget->testAttribute(Qt::WA_WState_Hidden))
        return;
    const QRect r = m_primitive->widgetRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // No widget is that large on screen; refuse the image rather than an allocation of gigabytes.
    if (qreal(r.width()) * r.height() * dpr * dpr > qreal(1 << 26))
        return;
    // Rendering runs the widget's own code, which may delete it; the guard is checked before the
    // widget or its picture is used again.
    QPointer<QWidget> guard(widget);
    if (painter.opacity() >= 1.0) {
        // Opaque: straight onto the view's painter, as the widget would paint itself; no image to
        // allocate per paint, and its texts reach whatever device the view paints on.
        m_rendering = true;
        const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
        const QRect shown = QRect(0, 0, r.width(), r.height()) & widget->rect();
        // A picture changes nothing of the painter: on paper a save would only write the pending state.
        const bool paper = target && target->devType() == QInternal::Printer && !shown.isEmpty();
        if (!paper)
            painter.save();
        if (paper) {
            // A printer takes the widget as a picture, as Qt's own rendering gives it one; alike ones are
            // given as the same picture.
            // A check box drawn alike before gives its picture again: rendering the widget and
            // finding its kept twin cost most of a printed check cell.
            auto *box = vln_gridPrintedBoxesKept ? qobject_cast<GridCheckBox *>(widget) : nullptr;
            QPixmap kept = box ? box->keptPrintedPicture(shown, dpr) : QPixmap();
            if (kept.isNull()) {
                // Sized in device pixels, then given the ratio so that render() works in logical
                // units: 80 x 20 at ratio 1.5 makes 120 x 30 pixels.
                QPixmap picture(shown.size() * dpr);
                picture.setDevicePixelRatio(dpr);
                picture.fill(Qt::transparent);
                widget->render(&picture, QPoint(), QRegion(shown), QWidget::DrawChildren | QWidget::IgnoreMask);
                if (guard) {
                    kept = vln_keptPixmap(picture);
                    if (box)
                        box->keepPrintedPicture(shown, dpr, kept);
                }
            }
            if (guard && !kept.isNull() && !vln_paperPictureUnmoved(&painter, QPointF(r.topLeft() + shown.topLeft()), kept))
                painter.drawPixmap(r.topLeft() + shown.topLeft(), kept);
        } else {
            widget->render(&painter, r.topLeft(), QRegion(0, 0, r.width(), r.height()),
                    QWidget::DrawChildren | QWidget::IgnoreMask);
        }
        if (!paper)
            painter.restore();
        m_rendering = false;
        return;
    }
    // Fading: the widget is composed first, so its layers blend once.
    m_rendering = true;
    // Rounded to whole device pixels: a width of 33 at ratio 1.5 is 49.5 and becomes 50.
    QPixmap pixmap(QSize(int(std::lround(r.width() * dpr)), int(std::lround(r.height() * dpr))));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    widget->render(
            &pixmap, QPoint(0, 0), QRegion(0, 0, r.width(), r.height()), QWidget::DrawChildren | QWidget::IgnoreMask);
    m_rendering = false;
    if (guard)
        painter.drawPixmap(r.topLeft(), pixmap);
}

// Receives the events of the widget and its filtered children before they do. Returning true ends
// the delivery; the other cases fall through to the widget.
bool EmbededWidgetHolder::eventFilter(QObject *watched, QEvent *event)
{
    GraphicControl *control = m_primitive->control();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (!control)
            break;
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint site = m_primitive->mapToSite(GraphicControl::roundedPos(me->position()));
        // The control is offered the press, release or double click first, as a copy in its own
        // coordinates. If it accepts, the widget does not see the event; otherwise the widget
        // handles the original.
        MouseEventQt copy(event->type(), site, *me);
        control->event(&copy);
        if (copy.isAccepted())
            return true;
        break;
    }
    case QEvent::FocusIn:
        // The control hears of the widget's focus changes only while this primitive is its active
        // one. The widget still receives the event itself.
        if (control && control->activeGP() == m_primitive)
            control->focusInEvent(static_cast<QFocusEvent *>(event));
        break;
    case QEvent::FocusOut:
        if (control && control->activeGP() == m_primitive)
            control->focusOutEvent(static_cast<QFocusEvent *>(event));
        break;
    case QEvent::Paint:
        // A paint from Qt's own screen update is dropped, since the view draws the widget in its
        // own paint order; only rendering started by paint() gets through.
        if (!m_rendering)
            return true;
        break;
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // A child created after embedding needs the filter too, or it would paint itself on screen
        // over the view.
        if (child && child->isWidgetType())
            installFilter(static_cast<QWidget *>(child));
        break;
    }
    case QEvent::ChildRemoved: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child && child->isWidgetType())
            removeFilter(static_cast<QWidget *>(child));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

EmbedGraphicPrimitive::EmbedGraphicPrimitive(GraphicPrimitive *parent) : GraphicPrimitive(parent)
{
    if (GraphicControl *c = control())
        c->registerEmbedding(this);
}

// The holder goes first and its pointer is cleared, so widget() and updateClip() still work if
// they are called while the control unregisters this primitive.
EmbedGraphicPrimitive::~EmbedGraphicPrimitive()
{
    delete m_holder;
    m_holder = nullptr;
    if (GraphicControl *c = control())
        c->unregisterEmbedding(this);
}

// Setting the same widget again, or null when there was none, does nothing. The holder is kept
// after a null, ready for the next widget.
void EmbedGraphicPrimitive::setWidget(QWidget *widget)
{
    if ((m_holder && m_holder->widget() == widget) || (!m_holder && !widget))
        return;
    if (!m_holder)
        m_holder = new EmbededWidgetHolder(this);
    m_holder->setWidget(widget);
    GraphicControl *c = control();
    if (!c)
        return;
    c->changed(this);
    // The primitive may have had the focus or the mouse before the widget arrived. No new event
    // would announce that, so both are replayed for the new widget, the hover at the current
    // cursor position.
    if (c->focusGP() == this) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        focusInEvent(&in);
    }
    if (c->hoveredGP() != this || !handlesHover())
        return;
    const QPoint global = QCursor::pos();
    const QPoint p = mapFromSite(c->mapFromGlobal(global));
    mouseOverEvent(p);
    QMouseEvent move(QEvent::MouseMove, p, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier,
            QPointingDevice::primaryPointingDevice());
    mouseMoveEvent(p, &move);
}

QWidget *EmbedGraphicPrimitive::widget() const
{
    return m_holder ? m_holder->widget() : nullptr;
}

// In the primitive's coordinates: a bounded rectangle of 100 x 30 with margins 2, 3, 4, 5 leaves
// 94 x 22. Negative margins enlarge it. Large ones can make the size negative, which is why the
// users of this rectangle test width and height.
QRect EmbedGraphicPrimitive::widgetRect() const
{
    return boundedRect().adjusted(m_margins.left(), m_margins.top(), -m_margins.right(), -m_margins.bottom());
}

void EmbedGraphicPrimitive::setWidgetMargins(int left, int top, int right, int bottom)
{
    // Kept within what a widget can measure, so that placing the widget never overflows.
    constexpr int limit = 1 << 24;
    m_margins = QMargins(qBound(-limit, left, limit), qBound(-limit, top, limit), qBound(-limit, right, limit),
            qBound(-limit, bottom, limit));
}

void EmbedGraphicPrimitive::setVisibility(bool visible)
{
    // The base call comes first because syncVisibility() reads the new state back through
    // visibility().
    GraphicPrimitive::setVisibility(visible);
    if (m_holder)
        m_holder->syncVisibility();
}

QCursor EmbedGraphicPrimitive::cursor() const
{
    QWidget *w = widget();
    return w ? w->cursor() : GraphicPrimitive::cursor();
}

bool EmbedGraphicPrimitive::hasCursor() const
{
    QWidget *w = widget();
    // A widget without a cursor of its own reports an inherited one from cursor(); this attribute
    // tells whether one was really set on it.
    return w ? w->testAttribute(Qt::WA_SetCursor) : GraphicPrimitive::hasCursor();
}

bool EmbedGraphicPrimitive::embeded() const
{
    return true;
}

QSize EmbedGraphicPrimitive::sizeHint() const
{
    QWidget *w = widget();
    return w ? w->sizeHint() : QSize(50, 10);
}

void EmbedGraphicPrimitive::paintEvent(QPainter &painter)
{
    if (m_holder)
        m_holder->paint(painter);
}

// The widget is not resized here; its geometry follows in updateClip().
void EmbedGraphicPrimitive::resizeEvent(const QRect &rect)
{
    GraphicPrimitive::resizeEvent(rect);
}

void EmbedGraphicPrimitive::wheelEvent(const QPoint &, QWheelEvent *) { }

// Passes the focus on to the widget. The control's focus proxy is pointed at it as well, so later
// focus requests on the control end at the widget. Without a widget the control takes the focus
// itself.
void EmbedGraphicPrimitive::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event ? event->reason() : Qt::OtherFocusReason;
    GraphicControl *c = control();
    QWidget *w = widget();
    if (w) {
        if (c && c->focusProxy())
            c->focusProxy()->setFocusProxy(w);
        w->setFocus(reason);
    } else if (c) {
        c->setFocus(reason);
    }
}

void EmbedGraphicPrimitive::focusOutEvent(QFocusEvent *event)
{
    QWidget *w = widget();
    if (!w)
        return;
    // Remembered so that focus is handed back only if the widget held it; if it has already moved
    // elsewhere, it is not pulled back.
    const bool hadFocus = w->hasFocus();
    GraphicControl *c = control();
    if (c && c->focusProxy())
        c->focusProxy()->setFocusProxy(nullptr);
    if (hadFocus && c)
        c->setFocus(event ? event->reason() : Qt::OtherFocusReason);
}

// The mouse and key handlers are empty at this level, so the hover replay in setWidget() reaches a
// handler without effect here.
void EmbedGraphicPrimitive::mouseMoveEvent(const QPoint &, QMouseEvent *) { }
void EmbedGraphicPrimitive::mousePressEvent(const QPoint &, QMouseEvent *) { }
void EmbedGraphicPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *) { }
void EmbedGraphicPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }
void EmbedGraphicPrimitive::mouseOverEvent(const QPoint &) { }
void EmbedGraphicPrimitive::mouseOutEvent() { }
void EmbedGraphicPrimitive::keyPressEvent(QKeyEvent *) { }
void EmbedGraphicPrimitive::keyReleaseEvent(QKeyEvent *) { }
void EmbedGraphicPrimitive::shortcutOverrideEvent(QKeyEvent *) { }

// The widget answers in its own coordinates while the control needs its own, so rectangles and
// points are shifted by the primitive's origin: a cursor rectangle at (4, 2) with the origin at
// (30, 50) is reported at (34, 52). Other answers, such as text or flags, pass unchanged, and
// without a widget the result is invalid.
QVariant EmbedGraphicPrimitive::inputMethodQuery(Qt::InputMethodQuery query) const
{
    QWidget *w = widget();
    if (!w)
        return QVariant();
    QVariant v = w->inputMethodQuery(query);
    const QPoint origin = mapToSite(QPoint(0, 0));
    switch (v.typeId()) {
    case QMetaType::QRect:
        return v.toRect().translated(origin);
    case QMetaType::QRectF:
        return v.toRectF().translated(origin);
    case QMetaType::QPoint:
        return v.toPoint() + origin;
    case QMetaType::QPointF:
        return v.toPointF() + QPointF(origin);
    default:
        return v;
    }
}

void EmbedGraphicPrimitive::inputMethodEvent(QInputMethodEvent *event)
{
    if (event)
        event->ignore();
}

void EmbedGraphicPrimitive::showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event)
{
    if (event)
        event->ignore();
    GraphicPrimitive::showContextMenuEvent(pos, event);
}

void EmbedGraphicPrimitive::updateClip(const QRegion &region)
{
    if (m_holder && m_holder->widget())
        m_holder->updateGeometry(region);
}

VORLIN_END_NAMESPACE
