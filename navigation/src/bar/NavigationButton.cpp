/*
 * Implements the hover, click and focus behaviour shared by navigation buttons, and an item that
 * draws its content and check state from a QAction. A completed click passes through
 * nextCheckState() to acceptClick(), which toggles or triggers the action. An icon or text set on
 * the item itself wins over the action's. Changes to the action reach the tool tip and focus
 * policy through actionChanged().
 */
#include "bar/NavigationButton_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleLight.h>

VORLIN_BEGIN_NAMESPACE

NavigationButton::NavigationButton(QWidget *parent) : NavigationButton(*new NavigationButtonPrivate, parent) { }

// Takes ownership of d, which has to come from new. Derived classes pass their own larger private
// object here, and the destructor deletes it through the virtual base destructor.
NavigationButton::NavigationButton(NavigationButtonPrivate &d, QWidget *parent)
    : QAbstractButton(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
}

NavigationButton::~NavigationButton()
{
    delete vln_d_ptr;
}

// Returns false and draws nothing unless the pointer is over the button. The light flag switches
// just the glow; the frame is drawn either way. An invalid rect, which is the default, means the
// whole button.
bool NavigationButton::paintLight(QPainter *painter, bool light, const QRect &rect)
{
    if (!underMouse())
        return false;
    const QRect r = rect.isValid() ? rect : this->rect();
    if (light)
        vln_paintLight(this, painter, r);
    if (underMouse())
        vln_paintLightFrame(this, painter, r);
    return true;
}

void NavigationButton::paintFocus(QPainter *painter)
{
    if (!hasKeyFocus())
        return;
    vln_paint_keyboard_focus(painter, rect(), palette().color(palette().currentColorGroup(), foregroundRole()));
}

bool NavigationButton::hasKeyFocus() const
{
    return hasFocus() && vln_d_func()->keyFocus;
}

bool NavigationButton::event(QEvent *event)
{
    // The glow follows the pointer, so moves inside the button need a repaint too, not just
    // entering and leaving.
    if (event->type() == QEvent::HoverMove)
        update();
    return QAbstractButton::event(event);
}

void NavigationButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void NavigationButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void NavigationButton::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        vln_clickLight(this);
}

void NavigationButton::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(NavigationButton);
    // Switching windows must not change how the button got its focus. After Tab into the button,
    // leaving and returning to the window gives two ActiveWindowFocusReason events, and the frame
    // reappears because keyFocus stayed true. A mouse click sets it to false.
    if (event->reason() != Qt::ActiveWindowFocusReason) {
        const Qt::FocusReason r = event->reason();
        d->keyFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    }
    QAbstractButton::focusInEvent(event);
    update();
}

void NavigationButton::focusOutEvent(QFocusEvent *event)
{
    VORLIN_D(NavigationButton);
    if (event->reason() != Qt::ActiveWindowFocusReason)
        d->keyFocus = false;
    QAbstractButton::focusOutEvent(event);
    update();
}

// QAbstractButton leaves paintEvent() pure virtual; the empty body lets this class be
// instantiated, with the drawing left to subclasses.
void NavigationButton::paintEvent(QPaintEvent *) { }

NavigationItem::NavigationItem(QWidget *parent, const QIcon &icon, const QString &text)
    : NavigationItem(*new NavigationItemPrivate, parent, icon, text)
{
}

NavigationItem::NavigationItem(NavigationItemPrivate &d, QWidget *parent, const QIcon &icon, const QString &text)
    : NavigationButton(d, parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setIcon(icon);
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
}

NavigationItem::~NavigationItem() = default;

void NavigationItem::setSymbolIcon(SegoeMDL2Font::IconSymbol symbol)
{
    setIcon(SegoeMDL2Font::icon(symbol, QColor()));
}

void NavigationItem::setDescription(const QString &title, const QString &description)
{
    VORLIN_D(NavigationItem);
    d->title = title;
    d->description = description;
    updateToolTip();
}

QString NavigationItem::title() const
{
    return vln_d_func()->title;
}

QString NavigationItem::description() const
{
    return vln_d_func()->description;
}

QAction *NavigationItem::defaultAction() const
{
    return vln_d_func()->defaultAction;
}

void NavigationItem::setDefaultAction(QAction *action)
{
    // No connection is made to the action here, so later changes to it reach the item through
    // further actionChanged() calls.
    vln_d_func()->defaultAction = action;
    actionChanged();
}

QIcon NavigationItem::actualIcon() const
{
    const QIcon own = icon();
    if (!own.isNull())
        return own;
    QAction *action = defaultAction();
    return action ? action->icon() : QIcon();
}

QString NavigationItem::actualText() const
{
    const QString own = text();
    if (!own.isEmpty())
        return own;
    QAction *action = defaultAction();
    return action ? action->text() : QString();
}

bool NavigationItem::isSeparator() const
{
    QAction *action = defaultAction();
    return action && action->isSeparator();
}

bool NavigationItem::isCheckable() const
{
    QAction *action = defaultAction();
    return action && action->isCheckable();
}

// Hides QAbstractButton's non-virtual function of the same name. A call through a QAbstractButton
// pointer therefore reads the button's own state, not the action's.
bool NavigationItem::isChecked() const
{
    QAction *action = defaultAction();
    return action && action->isChecked();
}

void NavigationItem::updateFocusPolicy()
{
    setFocusPolicy(isSeparator() ? Qt::NoFocus : Qt::StrongFocus);
}

void NavigationItem::actionChanged()
{
    updateToolTip();
    updateFocusPolicy();
}

void NavigationItem::acceptClick()
{
    QAction *action = defaultAction();
    if (!action)
        return;
    // toggle() emits toggled() but not triggered(), so code that reacts to a checkable action has
    // to listen to toggled().
    if (action->isCheckable())
        action->toggle();
    else
        action->activate(QAction::Trigger);
}

void NavigationItem::updateToolTip()
{
    VORLIN_D(NavigationItem);
    QString tip = d->title;
    if (tip.isEmpty())
        tip = actualText();
    if (tip.isEmpty())
        setToolTip(d->description);
    else if (!d->description.isEmpty())
        setToolTip(QStringLiteral("<b>%1</b><p>%2</p>").arg(tip, d->description));
    else
        setToolTip(tip);
}

// QAbstractButton calls this for a completed click, whether from the mouse, the keyboard or
// click().
void NavigationItem::nextCheckState()
{
    QAbstractButton::nextCheckState();
    acceptClick();
}

void NavigationItem::enterEvent(QEnterEvent *event)
{
    NavigationButton::enterEvent(event);
    update();
}

void NavigationItem::leaveEvent(QEvent *event)
{
    NavigationButton::leaveEvent(event);
    update();
}

void NavigationItem::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractButton::mouseReleaseEvent(event);
    // The base class ignores releases of buttons other than the left one. Accepting those inside
    // the item keeps them from travelling on to the parent.
    if (rect().contains(event->position().toPoint()))
        event->accept();
    update();
}

VORLIN_END_NAMESPACE
