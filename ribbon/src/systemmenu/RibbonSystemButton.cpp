/*
 * Draws and drives the button that opens either a menu or a backstage view, both reached through
 * the button's default action. A press first closes a backstage that is showing; otherwise
 * QToolButton handles it. With the icon-only style, a filter on the application object also
 * watches the title bar widget and hands its presses and hover changes over to the button.
 * setBackstage needs a default action, which setSystemMenu creates when there is none, so on a
 * fresh button the menu is set first.
 */
#include "systemmenu/RibbonSystemButton.h"
#include "systemmenu/RibbonSystemButton_p.h"
#include "systemmenu/RibbonSystemMenu.h"
#include "backstage/RibbonBackstageView.h"
#include "ribbonbar/RibbonBar.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPointingDevice>
#include <QtWidgets/QMenu>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

QWidget *RibbonSystemButtonPrivate::titleBarWidget() const
{
    // While the bar is being destroyed its private is already gone.
    const RibbonBarPrivate *bar = ribbonBar != nullptr ? ribbonBar->vln_d_func() : nullptr;
    return bar != nullptr ? bar->m_titleBarWidget : nullptr;
}

// Repaints at once instead of queueing an update. The title bar strip goes first and the button
// second, so the button is drawn over a fresh background. The strip starts at the title bar's own
// origin and has the button's size.
void RibbonSystemButtonPrivate::refreshIconOnly()
{
    VORLIN_Q(RibbonSystemButton);
    if (ribbonBar == nullptr || q->toolButtonStyle() != Qt::ToolButtonIconOnly)
        return;
    if (QWidget *titleBar = titleBarWidget())
        titleBar->repaint(QRect(QPoint(0, 0), q->size()));
    q->repaint();
}

RibbonSystemButton::RibbonSystemButton(QWidget *parent)
    : QToolButton(parent), vln_d_ptr(new RibbonSystemButtonPrivate(this))
{
}

RibbonSystemButton::RibbonSystemButton(RibbonBar *bar)
    : QToolButton(bar != nullptr ? static_cast<QWidget *>(bar->vln_d_func()->m_barView) : nullptr),
      vln_d_ptr(new RibbonSystemButtonPrivate(this))
{
    vln_d_func()->ribbonBar = bar;
    // Filtering the application object lets eventFilter see events meant for the title bar. The
    // application must exist before the button is built.
    QCoreApplication::instance()->installEventFilter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

RibbonSystemButton::~RibbonSystemButton()
{
    // The filter goes before the private object does, because eventFilter reads that object. The
    // application may already be gone when the button is destroyed.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

RibbonBar *RibbonSystemButton::ribbonBar() const { return vln_d_func()->ribbonBar; }

RibbonSystemMenu *RibbonSystemButton::systemMenu() const
{
    // The default action is the one place that holds the menu. A menu of another class on that
    // action gives null here.
    QAction *action = defaultAction();
    return action != nullptr ? qobject_cast<RibbonSystemMenu *>(action->menu()) : nullptr;
}

void RibbonSystemButton::setSystemMenu(RibbonSystemMenu *menu)
{
    if (defaultAction() == nullptr)
        setDefaultAction(new QAction(this));
    QAction *action = defaultAction();
    QMenu *old = action->menu();
    // Setting the current menu again keeps it. A different menu, or null, deletes the old one, so
    // callers must not keep pointers to it.
    if (old != nullptr && old != menu) {
        action->setMenu(nullptr);
        delete old;
    }
    action->setMenu(menu);
}

RibbonBackstageView *RibbonSystemButton::backstage() const
{
    return qobject_cast<RibbonBackstageView *>(vln_d_func()->backstage.data());
}

void RibbonSystemButton::setBackstage(RibbonBackstageView *view)
{
    VORLIN_D(RibbonSystemButton);
    QAction *action = defaultAction();
    // Null leaves the present backstage in place, and a button with no default action ignores the
    // call without a warning.
    if (view == nullptr || action == nullptr)
        return;
    d->backstage = nullptr;
    // The menu is detached before it is deleted, so the action does not hold on to a dead menu.
    if (QMenu *menu = action->menu()) {
        action->setMenu(nullptr);
        delete menu;
    }
    d->backstage = view;
    // This connect is resolved by name at run time: renaming the view's open() slot would still
    // compile but break the button.
    connect(action, SIGNAL(triggered()), view, SLOT(open()));
}

void RibbonSystemButton::setBackgroundColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Button, QBrush(color));
    setPalette(pal);
    update();
}

QColor RibbonSystemButton::backgroundColor() const { return palette().color(QPalette::Button); }

void RibbonSystemButton::initButtonStyleOption(RibbonSystemButtonStyleOption *option) const { initStyleOption(option); }

QSize RibbonSystemButton::sizeHint() const
{
    if (vln_d_func()->ribbonBar == nullptr)
        return QToolButton::sizeHint();
    RibbonSystemButtonStyleOption option;
    initStyleOption(&option);
    const QFontMetrics fm = fontMetrics();
    // The icon width counts even when there is no icon; only the gap of 4 depends on one. With an
    // icon size of 32 and a text 50 wide, the width is 86 with an icon and 82 without, before the
    // style adds its own space.
    int width = option.iconSize.width() + fm.size(Qt::TextShowMnemonic, option.text).width();
    if (!option.icon.isNull())
        width += 4;
    const int height = qMax(qMax(option.iconSize.height(), 0), fm.height());
    return style()->sizeFromContents(
            QStyle::ContentsType(CommonStyle::CT_RibbonSystemButton), &option, QSize(width, height), this);
}

bool RibbonSystemButton::event(QEvent *event)
{
    // The base class handles the event first, so the repaint below shows the state it leaves
    // behind.
    const bool result = QToolButton::event(event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        if (vln_d_ptr != nullptr)
            vln_d_func()->refreshIconOnly();
        break;
    default:
        break;
    }
    return result;
}

bool RibbonSystemButton::eventFilter(QObject *watched, QEvent *event)
{
    RibbonSystemButtonPrivate *d = vln_d_func();
    // Every event of the application passes here: one pointer comparison first.
    if (d == nullptr || d->ribbonBar == nullptr || watched != d->titleBarWidget()
            || toolButtonStyle() != Qt::ToolButtonIconOnly)
        return QToolButton::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint pos = window()->mapFromGlobal(QCursor::pos());
        if (geometry().contains(pos)) {
            const QMouseEvent *received = static_cast<QMouseEvent *>(event);
            // The forwarded press carries the button's bottom right corner as its position, not
            // the cursor's. The mouse buttons and modifiers are copied from the received event.
            const QPointF corner = QPointF(geometry().bottomRight());
            QMouseEvent press(QEvent::MouseButtonPress, corner, corner, received->button(), received->buttons(),
                    received->modifiers(), QPointingDevice::primaryPointingDevice());
            // The parameter hides the method of the same name, hence the explicit this. The call
            // leads to mousePressEvent before the title bar gets its own event.
            this->event(&press);
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        const QPoint pos = window()->mapFromGlobal(QCursor::pos());
        // A move outside the button leaves the flag as it was; it takes a HoverLeave outside the
        // button to clear it.
        if (geometry().contains(pos))
            setAttribute(Qt::WA_UnderMouse, true);
        else if (event->type() == QEvent::HoverLeave)
            setAttribute(Qt::WA_UnderMouse, false);
        d->refreshIconOnly();
        break;
    }
    default:
        break;
    }
    return QToolButton::eventFilter(watched, event);
}

void RibbonSystemButton::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonSystemButton);
    // The press is swallowed after closing. Passed on to QToolButton, it could trigger the action
    // and open the backstage again.
    if (d->backstage != nullptr && d->backstage->isVisible()) {
        d->backstage->close();
        return;
    }
    d->refreshIconOnly();
    // The menu runs modally: the button may be gone with its window afterwards.
    QPointer<RibbonSystemButton> guard(this);
    QToolButton::mousePressEvent(event);
    if (guard != nullptr)
        d->refreshIconOnly();
}

void RibbonSystemButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    RibbonSystemButtonStyleOption option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonSystemButton), &option, &painter, this);
}

VORLIN_END_NAMESPACE
