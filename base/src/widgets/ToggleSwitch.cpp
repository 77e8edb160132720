/*
 * Implements an on/off switch on top of QAbstractButton, and a widget action that creates such
 * switches. Clicks reach setOn through nextCheckState; setOn changes the checked state, starts the
 * slide animation and hands the new state to the default action. In the other direction, change
 * events from that action copy its properties into the switch. Measuring, hit testing and painting
 * are left to the style, which gets its facts from initStyleOption. The size hint is cached in the
 * private object, where QSize(-1, -1) means it must be computed again.
 */
#include "widgets/ToggleSwitch.h"

#include <QtGui/QActionEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include "style/CommonStyle.h"
#include "style/StyleOption.h"
#include "widgets/ToggleSwitch_p.h"

VORLIN_BEGIN_NAMESPACE

void SwitchAnimation::updateCurrentValue(const QVariant &value)
{
    // Qt may recompute the value while start and end values are being set on a stopped animation.
    // Ignoring those calls keeps a switch at rest from jumping.
    if (state() != Running)
        return;
    toggleSwitch->vln_d_func()->progress = value.toDouble();
    toggleSwitch->update();
}

void SwitchAnimation::updateState(State newState, State oldState)
{
    QVariantAnimation::updateState(newState, oldState);
    // Reached both when the animation runs out and when stop() cuts it short, so progress is back
    // at its rest value of 0.0 either way.
    if (newState == Stopped) {
        toggleSwitch->vln_d_func()->progress = 0.0;
        toggleSwitch->update();
    }
}

// Copies the action's properties into the switch, overwriting values set on the switch directly.
// Without a default action it does nothing.
void ToggleSwitchPrivate::syncWithAction()
{
    VORLIN_Q(ToggleSwitch);
    QAction *action = defaultAction;
    if (!action)
        return;
    q->setText(action->iconText());
    q->setToolTip(action->toolTip());
    q->setStatusTip(action->statusTip());
    q->setOn(action->isChecked());
    q->setEnabled(action->isEnabled());
    q->setFont(action->font());
    // A switch that is its own window is not shown or hidden by its action.
    if (!q->isWindow())
        q->setVisible(action->isVisible());
}

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent), vln_d_ptr(new ToggleSwitchPrivate)
{
    VORLIN_D(ToggleSwitch);
    d->vln_q_ptr = this;
    d->labelOff = tr("Off");
    d->labelOn = tr("On");
    // Moves must arrive without a pressed button, because mouseMoveEvent works out the hover state
    // from them.
    setAttribute(Qt::WA_MouseTracking);
    setCheckable(true);
    setFocusPolicy(Qt::FocusPolicy(style()->styleHint(QStyle::SH_Button_FocusPolicy)));
    setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed));
    // Clearing the flag makes the policy above count as a default and not as one chosen by the
    // application.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    setForegroundRole(QPalette::ButtonText);
    setBackgroundRole(QPalette::Button);
}

ToggleSwitch::ToggleSwitch(QAction *action, QWidget *parent) : ToggleSwitch(parent)
{
    setDefaultAction(action);
}

ToggleSwitch::~ToggleSwitch()
{
    VORLIN_D(ToggleSwitch);
    // The animation writes to the private data through its switch, so it has to go before that
    // data does.
    delete d->animation;
    delete vln_d_ptr;
}

bool ToggleSwitch::isOn() const
{
    return isChecked();
}

// Use this and not setChecked to change the state: the animation and the update of the default
// action happen only here.
void ToggleSwitch::setOn(bool on)
{
    VORLIN_D(ToggleSwitch);
    // This also ends the round trip with a checkable action: its change event leads back here
    // through syncWithAction, by which time the state already matches.
    if (on == isChecked())
        return;
    setChecked(on);
    if (d->animated) {
        // A quick second flip restarts the slide from the beginning, as start() has no effect on
        // an animation that is already running.
        if (d->animation)
            d->animation->stop();
        d->progress = 0.0;
        if (d->duration != 0) {
            if (!d->animation)
                d->animation = new SwitchAnimation(this);
            // Progress is the distance still to go, so it runs backwards: with a duration of 200
            // ms it is 1.0 at the flip, 0.75 after 50 ms and 0.0 at rest. A duration of 0 skips
            // this and shows the final position at once.
            d->animation->setStartValue(1.0);
            d->animation->setEndValue(0.0);
            d->animation->setDuration(d->duration);
            d->animation->setEasingCurve(QEasingCurve::Linear);
            d->animation->start();
        }
    }
    if (d->defaultAction)
        d->defaultAction->setChecked(on);
    // The label of the current state goes into the style option that the size is computed from, so
    // a flip drops the cached size.
    d->sizeHint = QSize(-1, -1);
    update();
}

void ToggleSwitch::setOn()
{
    setOn(true);
}

Qt::Alignment ToggleSwitch::textAlignment() const
{
    return vln_d_func()->textAlignment;
}

void ToggleSwitch::setTextAlignment(Qt::Alignment alignment)
{
    VORLIN_D(ToggleSwitch);
    if (d->textAlignment == alignment)
        return;
    d->textAlignment = alignment;
    d->sizeHint = QSize(-1, -1);
    update();
}

bool ToggleSwitch::isVisibleLabels() const
{
    return vln_d_func()->labelsVisible;
}

void ToggleSwitch::setVisibleLabels(bool visible)
{
    VORLIN_D(ToggleSwitch);
    if (d->labelsVisible == visible)
        return;
    d->labelsVisible = visible;
    d->sizeHint = QSize(-1, -1);
    update();
}

QString ToggleSwitch::labelOff() const
{
    return vln_d_func()->labelOff;
}

void ToggleSwitch::setLabelOff(const QString &label)
{
    VORLIN_D(ToggleSwitch);
    d->labelOff = label;
    d->sizeHint = QSize(-1, -1);
}

QString ToggleSwitch::labelOn() const
{
    return vln_d_func()->labelOn;
}

void ToggleSwitch::setLabelOn(const QString &label)
{
    VORLIN_D(ToggleSwitch);
    d->labelOn = label;
    d->sizeHint = QSize(-1, -1);
}

ToggleSwitch::Shape ToggleSwitch::shape() const
{
    return vln_d_func()->shape;
}

void ToggleSwitch::setShape(Shape shape)
{
    VORLIN_D(ToggleSwitch);
    if (d->shape == shape)
        return;
    d->shape = shape;
    update();
}

bool ToggleSwitch::isAnimated() const
{
    return vln_d_func()->animated;
}

void ToggleSwitch::setAnimated(bool animated)
{
    vln_d_func()->animated = animated;
}

double ToggleSwitch::animationProgress() const
{
    return vln_d_func()->progress;
}

QAction *ToggleSwitch::defaultAction() const
{
    return vln_d_func()->defaultAction;
}

void ToggleSwitch::setDefaultAction(QAction *action)
{
    VORLIN_D(ToggleSwitch);
    d->defaultAction = action;
    // Passing null only cuts the link; text, state and the other copied properties stay as they
    // are.
    if (!action)
        return;
    // The action has to be in the widget's own list, or actionEvent would not hear of its changes.
    if (!actions().contains(action))
        addAction(action);
    d->syncWithAction();
}

void ToggleSwitch::initStyleOption(ToggleSwitchStyleOption *option) const
{
    const ToggleSwitchPrivate *d = vln_d_func();
    option->initFrom(this);
    if (isDown())
        option->state |= QStyle::State_Sunken;
    // The style should show hover only over the clickable part, so the widget-wide flag from
    // initFrom is narrowed by the hovered field. That field can stay set after the pointer has
    // left, hence the underMouse() test.
    if (underMouse())
        option->state.setFlag(QStyle::State_MouseOver, d->hovered);
    if (isChecked()) {
        option->state |= QStyle::State_On;
        option->stateText = d->labelOn;
    } else {
        option->state |= QStyle::State_Off;
        option->stateText = d->labelOff;
    }
    option->parts = d->labelsVisible ? 7 : 3;

    const QFontMetrics &metrics = option->fontMetrics;
    const int x = metrics.horizontalAdvance(QLatin1Char('X'));
    // Both labels are measured whatever the state, so the switch keeps its width when it flips.
    const QSize on = style()->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, d->labelOn).size();
    const QSize off = style()->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, d->labelOff).size();
    const int h = qMax(qMax(on.height(), off.height()), style()->pixelMetric(QStyle::PM_IndicatorHeight, option, this));
    const bool round = d->shape == Pill || d->shape == PillInset;
    // Room for an X, the wider label, 2 pixels and the end part, which depends on the shape. With
    // x = 8, labels 20 and 24 wide and h = 16, a round shape gives 8 + 24 + 2 + 15 = 49; the
    // others give 44.67, cut to 44.
    const double width = x + qMax(on.width(), off.width()) + 2 + (round ? h - 1 : 2.0 * h / 3.0);
    option->switchSize = QSize(int(width), h);

    option->shape = d->shape;
    option->position = d->progress;
    option->animated = d->animated;
    option->orientation = d->orientation;
    option->textAlignment = int(d->textAlignment);
    option->text = text();
}

QSize ToggleSwitch::sizeHint() const
{
    const ToggleSwitchPrivate *d = vln_d_func();
    if (d->sizeHint.width() >= 0 && d->sizeHint.height() >= 0)
        return d->sizeHint;
    // Polishing can change the font or style, so it must come before measuring.
    ensurePolished();
    ToggleSwitchStyleOption option;
    initStyleOption(&option);
    const QSize contents = style()->itemTextRect(fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text()).size();
    d->sizeHint
            = style()->sizeFromContents(QStyle::ContentsType(CommonStyle::CT_ToggleSwitch), &option, contents, this);
    return d->sizeHint;
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return sizeHint();
}

// Only the rectangle named by the style reacts to clicks, which can be smaller than the widget.
bool ToggleSwitch::hitButton(const QPoint &pos) const
{
    ToggleSwitchStyleOption option;
    initStyleOption(&option);
    return style()
            ->subElementRect(QStyle::SubElement(CommonStyle::SE_ToggleSwitchClickRect), &option, this)
            .contains(pos);
}

// QAbstractButton calls this on a click. Going through setOn gives user clicks the same animation
// and action update as calls from code.
void ToggleSwitch::nextCheckState()
{
    if (isCheckable())
        setOn(!isChecked());
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ToggleSwitchStyleOption option;
    initStyleOption(&option);
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_ToggleSwitch), &option, &painter, this);
}

bool ToggleSwitch::event(QEvent *event)
{
    if (!isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletMove:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            // Reporting the event as handled keeps it from travelling on to the parent widget.
            return true;
        default:
            break;
        }
    }
    // No keyboard-shortcut activation: the button's own shortcut handling is skipped.
    return QWidget::event(event);
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    // A new font, style or other property may alter the measurements, so the cached size is
    // dropped on every change event.
    vln_d_func()->sizeHint = QSize(-1, -1);
    QAbstractButton::changeEvent(event);
}

void ToggleSwitch::actionEvent(QActionEvent *event)
{
    VORLIN_D(ToggleSwitch);
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionChanged:
        // Other actions may be in the widget's list too; only the default one drives the switch.
        if (action == d->defaultAction)
            d->syncWithAction();
        break;
    case QEvent::ActionRemoved:
        // Forget the action here, so that later calls to setOn or syncWithAction do not use one
        // that has been removed.
        if (action == d->defaultAction)
            d->defaultAction = nullptr;
        action->disconnect(this);
        break;
    default:
        break;
    }
    QWidget::actionEvent(event);
}

void ToggleSwitch::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(ToggleSwitch);
    const bool hovered = underMouse() && hitButton(event->position().toPoint());
    // Repaint only when the pointer crosses the edge of the clickable part, not on each move.
    if (hovered != d->hovered) {
        d->hovered = hovered;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    // A release that leaves the left button held is not the end of a click.
    if (event->buttons() & Qt::LeftButton)
        return;
    QAbstractButton::mouseReleaseEvent(event);
}

void ToggleSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

// ToggleSwitchAction

ToggleSwitchAction::ToggleSwitchAction(const QString &text, QObject *parent) : QWidgetAction(parent)
{
    setText(text);
}

// Each call makes a new switch tied to this action. The alignment is set here because
// syncWithAction does not copy one; the text finally shown is the action's iconText().
QWidget *ToggleSwitchAction::createWidget(QWidget *parent)
{
    auto *toggleSwitch = new ToggleSwitch(parent);
    toggleSwitch->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toggleSwitch->setText(text());
    toggleSwitch->setDefaultAction(this);
    return toggleSwitch;
}

void ToggleSwitchAction::deleteWidget(QWidget *widget)
{
    QWidgetAction::deleteWidget(widget);
}

VORLIN_END_NAMESPACE
