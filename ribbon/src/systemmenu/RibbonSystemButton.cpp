#include "systemmenu/RibbonSystemButton.h"
#include "systemmenu/RibbonSystemButton_p.h"
#include "systemmenu/RibbonSystemMenu.h"
#include "backstage/RibbonBackstageView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

void RibbonSystemButtonPrivate::refreshIconOnly() { }

RibbonSystemButton::RibbonSystemButton(QWidget *parent)
    : QToolButton(parent), vln_d_ptr(new RibbonSystemButtonPrivate(this))
{
}

RibbonSystemButton::RibbonSystemButton(RibbonBar *bar)
    : QToolButton(nullptr), vln_d_ptr(new RibbonSystemButtonPrivate(this))
{
    vln_d_func()->ribbonBar = bar;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

RibbonSystemButton::~RibbonSystemButton() { delete vln_d_ptr; }

RibbonBar *RibbonSystemButton::ribbonBar() const { return vln_d_func()->ribbonBar; }

RibbonSystemMenu *RibbonSystemButton::systemMenu() const
{
    QAction *action = defaultAction();
    return action != nullptr ? qobject_cast<RibbonSystemMenu *>(action->menu()) : nullptr;
}

void RibbonSystemButton::setSystemMenu(RibbonSystemMenu *menu)
{
    if (defaultAction() == nullptr)
        setDefaultAction(new QAction(this));
    QAction *action = defaultAction();
    QMenu *old = action->menu();
    if (old != nullptr && old != menu)
        delete old;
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
    if (view == nullptr || action == nullptr)
        return;
    d->backstage = nullptr;
    if (QMenu *menu = action->menu()) {
        action->setMenu(nullptr);
        delete menu;
    }
    d->backstage = view;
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

QSize RibbonSystemButton::sizeHint() const { return QToolButton::sizeHint(); }

bool RibbonSystemButton::event(QEvent *event) { return QToolButton::event(event); }

bool RibbonSystemButton::eventFilter(QObject *watched, QEvent *event) { return QToolButton::eventFilter(watched, event); }

void RibbonSystemButton::mousePressEvent(QMouseEvent *event) { QToolButton::mousePressEvent(event); }

void RibbonSystemButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    RibbonSystemButtonStyleOption option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonSystemButton), &option, &painter, this);
}

VORLIN_END_NAMESPACE
