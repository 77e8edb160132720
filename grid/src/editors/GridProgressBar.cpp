#include "editors/GridProgressBar_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyleOptionProgressBar>

#include <cmath>

VORLIN_BEGIN_NAMESPACE

void GridProgressBarPrivate::readRepeatHints()
{
    VORLIN_Q(GridProgressBar);
    clickRepeatRate = q->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, q);
    clickRepeatThreshold = q->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, q);
}

GridProgressBar::GridProgressBar(QWidget *parent) : QProgressBar(parent), vln_d_ptr(new GridProgressBarPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
    setAttribute(Qt::WA_MouseTracking);
    vln_d_ptr->readRepeatHints();
}

GridProgressBar::~GridProgressBar()
{
    delete vln_d_ptr;
}

GridProgressBar::EditFieldKind GridProgressBar::editFieldKind() const
{
    return vln_d_func()->kind;
}
void GridProgressBar::setEditFieldKind(EditFieldKind kind)
{
    vln_d_func()->kind = kind;
}
double GridProgressBar::singleStep() const
{
    return vln_d_func()->singleStep;
}
void GridProgressBar::setSingleStep(double step)
{
    vln_d_func()->singleStep = std::isfinite(step) ? step : 1.0;
}
bool GridProgressBar::wrapping() const
{
    return vln_d_func()->wrapping;
}
void GridProgressBar::setWrapping(bool wrapping)
{
    vln_d_func()->wrapping = wrapping;
}

int GridProgressBar::bound(int v) const
{
    const qint64 lo = minimum(), hi = maximum();
    if (vln_d_func()->wrapping && hi > lo && (v < lo || v > hi)) {
        const qint64 span = hi - lo;
        qint64 r = lo + (qint64(v) - lo) % span;
        if (r < lo)
            r += span;
        return int(r);
    }
    return int(qBound(lo, qint64(v), hi));
}

QVariant GridProgressBar::bound(const QVariant &value, const QVariant &old, int steps) const
{
    const bool wrapping = vln_d_func()->wrapping;
    const double v = value.toDouble();
    const double lo = minimum(), hi = maximum();
    if (!wrapping || steps == 0 || old.isNull()) {
        if (v < lo)
            return wrapping ? hi : lo;
        if (v > hi)
            return wrapping ? lo : hi;
        return value;
    }
    const double o = old.toDouble();
    const bool wasMin = o == lo;
    const bool wasMax = o == hi;
    const bool wrapped = (v > o && steps < 0) || (v < o && steps > 0);
    if (v > hi)
        return ((wasMax && !wrapped && steps > 0) || (steps < 0 && !wasMin && wrapped)) ? lo : hi;
    if (wrapped && v < lo)
        return ((wasMax && steps > 0) || (!wasMin && steps < 0)) ? lo : hi;
    if (v < lo)
        return (!wasMin && !wasMax) ? lo : hi;
    return value;
}

void GridProgressBar::stepBy(int steps)
{
    const double old = value();
    const double next = old + double(steps) * vln_d_func()->singleStep;
    const QVariant bounded = bound(QVariant(next), QVariant(old), steps);
    const double b = bounded.toDouble();
    setValue(std::isfinite(b) ? int(qBound(double(minimum()), std::round(b), double(maximum()))) : value());
}

double GridProgressBar::notchSize() const
{
    VORLIN_D(const GridProgressBar);
    const int radius = height() / 2;
    int arc = int(radius * (d->wrapping ? 6 : 5) * M_PI / 6);
    const double span = double(maximum()) - double(minimum());
    if (maximum() > minimum() + d->pageStep)
        arc = int(arc * d->pageStep / span + 0.5);
    if (d->pageStep != 0)
        arc = int(arc * d->singleStep / d->pageStep);
    arc = qMax(arc, 1);
    const int n = qMax(int(d->notchTarget / arc + 0.5), 1);
    return d->singleStep * n;
}

int GridProgressBar::dial_valueFromPoint(const QPoint &p) const
{
    VORLIN_D(const GridProgressBar);
    const double h = height();
    const double yy = h / 2.0 - p.y();
    const double xx = p.x() - h / 2.0;
    double a = (xx || yy) ? std::atan2(yy, xx) : 0;
    if (a < -M_PI / 2)
        a += 2 * M_PI;
    double dist = 0;
    double low = minimum(), high = maximum();
    if (minimum() < 0) {
        dist = -double(minimum());
        low = 0;
        high = double(maximum()) + dist;
    }
    double r;
    if (d->wrapping)
        r = 0.5 + low + (high - low) * (M_PI * 3 / 2 - a) / (2 * M_PI);
    else
        r = 0.5 + low + (high - low) * (M_PI * 4 / 3 - a) / (M_PI * 5 / 3);
    const int result = bound(int(qBound(double(INT_MIN), r, double(INT_MAX)) - dist));
    return invertedAppearance() ? maximum() - result : result;
}

void GridProgressBar::dial_initStyleOption(QStyleOptionSlider *option) const
{
    VORLIN_D(const GridProgressBar);
    option->initFrom(this);
    option->minimum = minimum();
    option->maximum = maximum();
    option->sliderPosition = value();
    option->sliderValue = value();
    option->singleStep = int(d->singleStep);
    option->pageStep = int(d->pageStep);
    option->upsideDown = !invertedAppearance();
    option->notchTarget = d->notchTarget;
    option->dialWrapping = d->wrapping;
    option->tickPosition = QSlider::TicksAbove;
    option->tickInterval = int(notchSize());
    option->subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_DialTickmarks);
}

void GridProgressBar::spin_initStyleOption(QStyleOptionSpinBox *option) const
{
    VORLIN_D(const GridProgressBar);
    option->initFrom(this);
    option->frame = false;
    option->buttonSymbols = d->buttonSymbols;
    option->subControls = d->buttonSymbols == QAbstractSpinBox::NoButtons
            ? (QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField)
            : QStyle::SubControls(QStyle::SC_All);
    if (d->pressed & GridProgressBarPrivate::SteppingUp) {
        option->activeSubControls = QStyle::SC_SpinBoxUp;
        option->state |= QStyle::State_Sunken;
    } else if (d->pressed & GridProgressBarPrivate::SteppingDown) {
        option->activeSubControls = QStyle::SC_SpinBoxDown;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = d->hoverControl;
    }
    option->stepEnabled = style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, this)
            ? QAbstractSpinBox::StepEnabled(spin_stepEnabled())
            : (QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled);
}

int GridProgressBar::spin_stepEnabled() const
{
    if (vln_d_func()->kind == NoEditField)
        return 0;
    int e = 0;
    if (value() < maximum())
        e |= QAbstractSpinBox::StepUpEnabled;
    if (value() > minimum())
        e |= QAbstractSpinBox::StepDownEnabled;
    return e;
}

void GridProgressBar::spin_reset()
{
    VORLIN_D(GridProgressBar);
    d->pressed = 0;
    if (d->repeatTimer != -1)
        killTimer(d->repeatTimer);
    if (d->thresholdTimer != -1)
        killTimer(d->thresholdTimer);
    d->repeatTimer = d->thresholdTimer = -1;
    d->accelerationTotal = 0;
    update();
}

void GridProgressBar::spin_updateState(bool up, bool fromKeyboard)
{
    VORLIN_D(GridProgressBar);
    const int dir = up ? GridProgressBarPrivate::SteppingUp : GridProgressBarPrivate::SteppingDown;
    if (d->pressed & dir)
        return;
    spin_reset();
    if (spin_stepEnabled() & (up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled)) {
        d->thresholdTimer = startTimer(d->clickRepeatThreshold);
        d->pressed = dir | (fromKeyboard ? GridProgressBarPrivate::KeyboardPress : GridProgressBarPrivate::MousePress);
        stepBy(up ? 1 : -1);
    }
}

QStyle::SubControl GridProgressBar::newSpinBoxHoverControl(const QPoint &pos)
{
    VORLIN_D(GridProgressBar);
    QStyleOptionSpinBox option;
    spin_initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    d->hoverControl = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
    d->hoverRect = d->hoverControl == QStyle::SC_None
            ? QRect()
            : style()->subControlRect(QStyle::CC_SpinBox, &option, d->hoverControl, this);
    return d->hoverControl;
}

bool GridProgressBar::updateSpiBoxHoverControl(const QPoint &pos)
{
    VORLIN_D(GridProgressBar);
    const QRect lastRect = d->hoverRect;
    const QStyle::SubControl last = d->hoverControl;
    const bool doesHover = testAttribute(Qt::WA_Hover) || hasMouseTracking();
    if (last != newSpinBoxHoverControl(pos) && doesHover) {
        update(lastRect);
        update(d->hoverRect);
        return true;
    }
    return !doesHover;
}

QRect GridProgressBar::barRect() const
{
    VORLIN_D(const GridProgressBar);
    if (d->kind == SpinEditField) {
        QStyleOptionSpinBox option;
        spin_initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    }
    if (d->kind == DialEditField)
        return QRect(0, 0, qMax(0, width() - height()), height());
    return rect();
}

void GridProgressBar::paintEvent(QPaintEvent *)
{
    VORLIN_D(GridProgressBar);
    QPainter painter(this);
    const int h = height();
    if (d->kind == SpinEditField) {
        QStyleOptionSpinBox spin;
        spin_initStyleOption(&spin);
        style()->drawComplexControl(QStyle::CC_SpinBox, &spin, &painter, this);
    } else if (d->kind == DialEditField) {
        QStyleOptionSlider dial;
        dial_initStyleOption(&dial);
        dial.rect = QRect(0, 0, h, h);
        painter.save();
        painter.translate(width() - h, 0);
        style()->drawComplexControl(QStyle::CC_Dial, &dial, &painter, this);
        painter.restore();
    }
    const QRect bar = barRect();
    QStyleOptionProgressBar base;
    initStyleOption(&base);
    QStyleOptionProgressBar option(base);
    option.rect = bar;
    const QRect groove = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
    QStyleOptionProgressBar grooveOption(option);
    grooveOption.rect = groove;
    style()->drawControl(QStyle::CE_ProgressBarGroove, &grooveOption, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    if (hasFocus()) {
        QStyleOptionProgressBar contentsOption(option);
        contentsOption.rect = contents;
        style()->drawControl(QStyle::CE_ProgressBarContents, &contentsOption, &painter, this);
    } else {
        const double span = double(maximum()) - double(minimum());
        const double filled = double(qMax(value(), minimum())) - double(minimum());
        const double fraction = span > 1.0 ? filled / span : filled;
        QRect chunk;
        if (option.state & QStyle::State_Horizontal) {
            chunk = QRect(
                    contents.left(), contents.top(), qMax(0, int(contents.width() * fraction)), contents.height());
            const bool rtl = option.direction == Qt::RightToLeft;
            if (option.direction != Qt::LayoutDirectionAuto && (rtl != option.invertedAppearance))
                chunk = QStyle::visualRect(Qt::RightToLeft, bar, chunk);
        } else {
            const int ch = qMax(0, int(contents.height() * fraction));
            if (option.invertedAppearance)
                chunk = QRect(contents.left(), contents.top(), contents.width(), ch);
            else
                chunk = QRect(contents.left(), bar.height() - ch, contents.width(), ch);
        }
        chunk.adjust(1, 1, -1, -1);
        if (chunk.isValid()) {
            QStyleOptionProgressBar chunkOption(option);
            chunkOption.rect = chunk;
            style()->drawPrimitive(QStyle::PE_IndicatorProgressChunk, &chunkOption, &painter, this);
        }
    }
    if (isTextVisible()) {
        QStyleOptionProgressBar label(option);
        label.rect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
        style()->drawControl(QStyle::CE_ProgressBarLabel, &label, &painter, this);
    }
}

void GridProgressBar::stepInDirection(int steps)
{
    const int need = steps > 0 ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled;
    if (spin_stepEnabled() & need)
        stepBy(steps);
}

void GridProgressBar::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(GridProgressBar);
    if (d->kind == NoEditField) {
        QProgressBar::keyPressEvent(event);
        return;
    }
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        steps = 1;
        break;
    case Qt::Key_Down:
        steps = -1;
        break;
    case Qt::Key_PageUp:
        steps = 10;
        break;
    case Qt::Key_PageDown:
        steps = -10;
        break;
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        QProgressBar::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool up = steps > 0;
    if (!(spin_stepEnabled() & (up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled)))
        return;
    if (style()->styleHint(QStyle::SH_SpinBox_AnimateButton, nullptr, this))
        d->pressed = GridProgressBarPrivate::KeyboardPress
                | (up ? GridProgressBarPrivate::SteppingUp : GridProgressBarPrivate::SteppingDown);
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (d->repeatTimer == -1) {
        if (arrow && event->isAutoRepeat() && d->thresholdTimer == -1)
            spin_updateState(up, true);
        else
            stepBy(steps);
    }
    update();
}

void GridProgressBar::keyReleaseEvent(QKeyEvent *event)
{
    VORLIN_D(GridProgressBar);
    if (!event->isAutoRepeat() && (d->pressed & GridProgressBarPrivate::KeyboardPress))
        spin_reset();
    else
        QProgressBar::keyReleaseEvent(event);
}

void GridProgressBar::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(GridProgressBar);
    if (d->kind == NoEditField || event->button() != Qt::LeftButton || maximum() == minimum()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (d->kind == SpinEditField) {
        updateSpiBoxHoverControl(pos);
        event->accept();
        if (d->buttonSymbols == QAbstractSpinBox::NoButtons)
            return;
        const int enabled = spin_stepEnabled();
        if (d->hoverControl == QStyle::SC_SpinBoxUp && (enabled & QAbstractSpinBox::StepUpEnabled))
            spin_updateState(true, false);
        else if (d->hoverControl == QStyle::SC_SpinBoxDown && (enabled & QAbstractSpinBox::StepDownEnabled))
            spin_updateState(false, false);
        return;
    }
    const QPoint p = pos - QPoint(width() - height(), 0);
    if (QRect(0, 0, height(), height()).contains(p)) {
        setValue(dial_valueFromPoint(p));
        event->accept();
    } else {
        event->ignore();
    }
}

void GridProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(GridProgressBar);
    const QPoint pos = event->position().toPoint();
    if (d->kind == SpinEditField) {
        updateSpiBoxHoverControl(pos);
        if ((event->buttons() & Qt::LeftButton) && d->repeatTimer != -1
                && d->buttonSymbols != QAbstractSpinBox::NoButtons) {
            if (d->hoverControl == QStyle::SC_SpinBoxUp)
                spin_updateState(true, false);
            else if (d->hoverControl == QStyle::SC_SpinBoxDown)
                spin_updateState(false, false);
            else
                spin_reset();
        }
    } else if (d->kind == DialEditField && (event->buttons() & Qt::LeftButton)) {
        const QPoint p = pos - QPoint(width() - height(), 0);
        if (QRect(0, 0, height(), height()).contains(p))
            setValue(dial_valueFromPoint(p));
    }
    QProgressBar::mouseMoveEvent(event);
}

void GridProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(GridProgressBar);
    if (d->pressed & GridProgressBarPrivate::MousePress) {
        spin_reset();
        event->accept();
        return;
    }
    QProgressBar::mouseReleaseEvent(event);
}

void GridProgressBar::wheelEvent(QWheelEvent *event)
{
    if (vln_d_func()->kind == NoEditField) {
        QProgressBar::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    const int value = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    const int steps = (event->modifiers() & Qt::ControlModifier) ? 10 : 1;
    stepInDirection(value > 0 ? steps : -steps);
    event->accept();
}

void GridProgressBar::timerEvent(QTimerEvent *event)
{
    VORLIN_D(GridProgressBar);
    bool doStep = false;
    if (event->timerId() == d->thresholdTimer) {
        killTimer(d->thresholdTimer);
        d->thresholdTimer = -1;
        d->repeatInterval = (d->pressed & GridProgressBarPrivate::KeyboardPress)
                ? QGuiApplication::styleHints()->keyboardAutoRepeatRate()
                : d->clickRepeatRate;
        d->repeatTimer = startTimer(d->repeatInterval);
        doStep = true;
    } else if (event->timerId() == d->repeatTimer) {
        if (d->accelerate) {
            d->accelerationTotal += int(d->repeatInterval * 0.05);
            if (d->repeatInterval - d->accelerationTotal > 9) {
                killTimer(d->repeatTimer);
                d->repeatTimer = startTimer(d->repeatInterval - d->accelerationTotal);
            }
        }
        doStep = true;
    }
    if (!doStep) {
        QProgressBar::timerEvent(event);
        return;
    }
    const bool up = d->pressed & GridProgressBarPrivate::SteppingUp;
    const int need = up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled;
    if ((d->pressed & (GridProgressBarPrivate::SteppingUp | GridProgressBarPrivate::SteppingDown))
            && (spin_stepEnabled() & need))
        stepBy(up ? 1 : -1);
    else
        spin_reset();
}

void GridProgressBar::changeEvent(QEvent *event)
{
    VORLIN_D(GridProgressBar);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        spin_reset();
    } else if (event->type() == QEvent::StyleChange) {
        d->readRepeatHints();
        spin_reset();
    }
    QProgressBar::changeEvent(event);
}

VORLIN_END_NAMESPACE
