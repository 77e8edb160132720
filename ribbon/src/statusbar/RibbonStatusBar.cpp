#include "statusbar/RibbonStatusBar.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QStyleOption>

VORLIN_BEGIN_NAMESPACE

class RibbonStatusBarPrivate : public QObject
{
public:
    explicit RibbonStatusBarPrivate(RibbonStatusBar *bar) : q(bar) {}
    void rebuildLists();
    QToolButton *buttonFor(QAction *action) const;

    RibbonStatusBar *q;
    bool stale = false;
    bool addingPermanent = false;
    QWidget *sizeGrip = nullptr;
    QList<QWidget *> normalWidgets;
    QList<QWidget *> permanentWidgets;
    // Separator widgets carry no default action; this finds them when their action goes.
    QHash<QAction *, QPointer<QWidget>> separators;
};

class RibbonStatusBarGroupPrivate
{
public:
    void renumber(QWidget *group);
    QHBoxLayout *layout = nullptr;
};

namespace {

QToolButton *buttonWithAction(const QObject *parent, const QAction *action)
{
    for (QObject *child : parent->children()) {
        QToolButton *button = qobject_cast<QToolButton *>(child);
        if (button && button->defaultAction() == action)
            return button;
    }
    return nullptr;
}

// The layout that directly holds widget, descending into the first nested layout at each level.
QLayout *holdingLayout(QLayout *layout, const QWidget *widget)
{
    while (layout) {
        QLayout *nested = nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == widget)
                return layout;
            if (!nested && item->layout())
                nested = item->layout();
        }
        layout = nested;
    }
    return nullptr;
}

} // namespace

RibbonStatusBarButton::RibbonStatusBarButton(QAction *action)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setDefaultAction(action);
}

QSize RibbonStatusBarButton::sizeHint() const { return QToolButton::sizeHint(); }
bool RibbonStatusBarButton::event(QEvent *event) { return QToolButton::event(event); }

void RibbonStatusBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The largest available picture that still fits the button's area.
    const qint64 room = qint64(option.rect.width()) * option.rect.height();
    QSize best;
    qint64 bestArea = -1;
    const QList<QSize> sizes = option.icon.availableSizes(QIcon::Normal, QIcon::Off);
    for (const QSize &size : sizes) {
        const qint64 area = qint64(size.width()) * size.height();
        if (area < room && area > bestArea) {
            best = size;
            bestArea = area;
        }
    }
    if (bestArea >= 0)
        option.iconSize = option.icon.actualSize(best, QIcon::Normal, QIcon::Off);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

RibbonStatusBarSeparator::RibbonStatusBarSeparator() = default;

void RibbonStatusBarSeparator::initSeparatorOption(QStyleOption *option) const
{
    option->initFrom(this);
    option->state |= QStyle::State_Horizontal;
}

QSize RibbonStatusBarSeparator::sizeHint() const
{
    QStyleOption option;
    initSeparatorOption(&option);
    QSize size = QToolButton::sizeHint();
    size.setWidth(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, parentWidget()));
    return size;
}

void RibbonStatusBarSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    initSeparatorOption(&option);
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, parentWidget());
}

void RibbonStatusBarPrivate::rebuildLists()
{
    QLayout *row = nullptr;
    for (QObject *child : q->children()) {
        QWidget *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        // The grip sits outside the row; it is kept apart, not taken as the row's holder.
        if (qobject_cast<QSizeGrip *>(widget)) {
            sizeGrip = widget;
            continue;
        }
        row = holdingLayout(q->layout(), widget);
        if (row)
            break;
    }
    if (row) {
        normalWidgets.clear();
        permanentWidgets.clear();
        int spacers = 0;
        for (int i = row->count() - 1; i >= 0; --i) {
            QLayoutItem *item = row->itemAt(i);
            if (item->spacerItem())
                ++spacers;
            QWidget *widget = item->widget();
            if (!widget)
                continue;
            QSizePolicy policy = widget->sizePolicy();
            policy.setVerticalPolicy(QSizePolicy::Expanding);
            widget->setSizePolicy(policy);
            (spacers == 2 ? normalWidgets : permanentWidgets).append(widget);
        }
    }
    stale = false;
}

QToolButton *RibbonStatusBarPrivate::buttonFor(QAction *action) const { return buttonWithAction(q, action); }

RibbonStatusBar::RibbonStatusBar(QWidget *parent)
    : QStatusBar(parent)
    , vln_d_ptr(new RibbonStatusBarPrivate(this))
{
}

RibbonStatusBar::~RibbonStatusBar() { delete vln_d_ptr; }

QAction *RibbonStatusBar::addAction(const QString &text)
{
    QAction *action = new QAction(text, this);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonStatusBar::addSeparator()
{
    QAction *action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

void RibbonStatusBar::addPermanentAction(QAction *action)
{
    vln_d_ptr->addingPermanent = true;
    QWidget::addAction(action);
    vln_d_ptr->addingPermanent = false;
}

QRect RibbonStatusBar::childrenPermanentRect() const
{
    const RibbonStatusBarPrivate *d = vln_d_ptr;
    QRect rect;
    for (QWidget *widget : d->permanentWidgets)
        rect |= widget->geometry();
    if (d->sizeGrip && d->sizeGrip->isVisible())
        rect |= d->sizeGrip->geometry();
    return rect;
}

void RibbonStatusBar::actionEvent(QActionEvent *event)
{
    RibbonStatusBarPrivate *d = vln_d_ptr;
    QAction *action = event->action();
    if (event->type() == QEvent::ActionAdded) {
        int position = d->addingPermanent ? d->permanentWidgets.size() : d->normalWidgets.size();
        if (QAction *before = event->before()) {
            const QObjectList list = children();
            for (int i = 0; i < list.size(); ++i) {
                QToolButton *button = qobject_cast<QToolButton *>(list.at(i));
                if (button && button->defaultAction() == before) {
                    position = i;
                    break;
                }
            }
        }
        QWidget *widget = nullptr;
        if (action->isSeparator()) {
            widget = new RibbonStatusBarSeparator;
            d->separators.insert(action, widget);
        } else {
            widget = new RibbonStatusBarButton(action);
        }
        const bool append = position < 1;
        if (d->addingPermanent) {
            if (append)
                addPermanentWidget(widget, 0);
            else
                insertPermanentWidget(position, widget, 0);
        } else {
            if (append)
                addWidget(widget, 0);
            else
                insertWidget(position, widget, 0);
        }
    } else if (event->type() == QEvent::ActionRemoved) {
        QWidget *widget = d->buttonFor(action);
        if (!widget)
            widget = d->separators.value(action);
        d->separators.remove(action);
        if (widget) {
            removeWidget(widget);
            delete widget;
        }
        if (d->stale)
            d->rebuildLists();
    }
    QStatusBar::actionEvent(event);
}

bool RibbonStatusBar::event(QEvent *event)
{
    RibbonStatusBarPrivate *d = vln_d_ptr;
    const bool result = QStatusBar::event(event);
    if (event->type() == QEvent::ChildRemoved && !d->stale) {
        d->stale = true;
        d->normalWidgets.clear();
        d->permanentWidgets.clear();
        d->sizeGrip = nullptr;
    }
    return result;
}

void RibbonStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    if (vln_d_ptr->stale)
        vln_d_ptr->rebuildLists();
}

void RibbonStatusBar::paintEvent(QPaintEvent *event) { QStatusBar::paintEvent(event); }

void RibbonStatusBarGroupPrivate::renumber(QWidget *group)
{
    const QList<QWidget *> widgets = group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < widgets.size(); ++i)
        widgets.at(i)->setProperty("IndexGroup", i);
    group->setProperty("SwitchCount", int(widgets.size()));
}

RibbonStatusBarGroup::RibbonStatusBarGroup()
    : vln_d_ptr(new RibbonStatusBarGroupPrivate)
{
    vln_d_ptr->layout = new QHBoxLayout;
    vln_d_ptr->layout->setContentsMargins(0, 0, 0, 0);
    vln_d_ptr->layout->setSpacing(0);
    setLayout(vln_d_ptr->layout);
}

RibbonStatusBarGroup::~RibbonStatusBarGroup() { delete vln_d_ptr; }

void RibbonStatusBarGroup::clear()
{
    const QList<QAction *> list = actions();
    for (int i = list.size() - 1; i >= 0; --i)
        removeAction(list.at(i));
}

QSize RibbonStatusBarGroup::sizeHint() const { return QWidget::sizeHint(); }

void RibbonStatusBarGroup::actionEvent(QActionEvent *event)
{
    RibbonStatusBarGroupPrivate *d = vln_d_ptr;
    if (event->type() == QEvent::ActionAdded) {
        RibbonStatusBarButton *button = new RibbonStatusBarButton(event->action());
        int index = d->layout->count();
        if (QToolButton *before = event->before() ? buttonWithAction(this, event->before()) : nullptr)
            index = d->layout->indexOf(before);
        d->layout->insertWidget(index, button, 0);
        d->renumber(this);
    } else if (event->type() == QEvent::ActionRemoved) {
        if (QToolButton *button = buttonWithAction(this, event->action())) {
            d->layout->removeWidget(button);
            delete button;
        }
        d->renumber(this);
    }
    QWidget::actionEvent(event);
}

VORLIN_END_NAMESPACE
