#include "titlebar/DockTitleBar_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

int DockTitleBarPrivate::buttonType(const Item &item)
{
    if (!item.action)
        return -1;
    bool ok = false;
    const int type = item.action->property("Type_Button").toInt(&ok);
    return ok ? type : -1;
}

int DockTitleBarPrivate::effectiveMinHeight(QWidget *w) const
{
    QSize min = w->minimumSize();
    int h = min.height();
    if (h <= 0) {
        const QSize hint = w->minimumSizeHint();
        h = hint.isValid() ? hint.height() : w->sizeHint().height();
    }
    return qMin(h, w->maximumHeight());
}

void DockTitleBarPrivate::applyButtonVisibility()
{
    m_minimumSizeHint = QSize();
    bool done[3] = {false, false, false};
    const bool wanted[3] = {m_closeVisible, m_autoHideVisible, m_menuVisible};
    for (const Item &item : m_items) {
        const int type = buttonType(item);
        if (type < 0 || type > 2 || done[type] || !item.widget)
            continue;
        done[type] = true;
        item.widget->setVisible(wanted[type]);
    }
    layoutItems();
}

void DockTitleBarPrivate::layoutItems()
{
    VORLIN_Q(DockTitleBar);
    int h = q->fontMetrics().height();
    for (const Item &item : m_items) {
        if (item.widget)
            h = qMax(h, effectiveMinHeight(item.widget));
    }
    DockTitleBarStyleOption opt;
    q->initStyleOption(&opt);
    QRect area = q->style()->subElementRect(QStyle::SubElement(CommonStyle::SE_DockTitleBarWidgets), &opt, q);
    if (!area.isValid())
        area = QRect(q->width() - opt.buttonsSize.width(), 0, opt.buttonsSize.width(), q->height());
    int x = area.left();
    for (const Item &item : m_items) {
        if (!item.widget || item.widget->isHidden())
            continue;
        const int w = item.widget->sizeHint().width();
        item.widget->setGeometry(x, area.top(), w, qMin(h, q->height()));
        x += w;
    }
    q->update();
}

DockTitleBar::DockTitleBar(QWidget *parent) : QWidget(parent), vln_d_ptr(new DockTitleBarPrivate)
{
    VORLIN_D(DockTitleBar);
    d->vln_q_ptr = this;
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(QApplication::font("QDockWidgetTitle"));
}

DockTitleBar::~DockTitleBar()
{
    VORLIN_D(DockTitleBar);
    for (const DockTitleBarPrivate::Item &item : d->m_items) {
        if (item.fromWidgetAction && item.widget) {
            if (auto *wa = qobject_cast<QWidgetAction *>(item.action.data()))
                wa->releaseWidget(item.widget);
        }
    }
    delete vln_d_ptr;
}

QString DockTitleBar::caption() const
{
    return vln_d_func()->m_caption;
}

void DockTitleBar::setCaption(const QString &caption)
{
    vln_d_func()->m_caption = caption;
    update();
}

QIcon DockTitleBar::icon() const
{
    return vln_d_func()->m_icon;
}

void DockTitleBar::setIcon(const QIcon &icon)
{
    vln_d_func()->m_icon = icon;
    update();
}

bool DockTitleBar::isTitleActive() const
{
    return vln_d_func()->m_active;
}

bool DockTitleBar::isCloseButtonVisible() const
{
    return vln_d_func()->m_closeVisible;
}

void DockTitleBar::setCloseButtonVisible(bool visible)
{
    VORLIN_D(DockTitleBar);
    if (d->m_closeVisible == visible)
        return;
    d->m_closeVisible = visible;
    d->applyButtonVisibility();
}

bool DockTitleBar::isAutoHideButtonVisible() const
{
    return vln_d_func()->m_autoHideVisible;
}

void DockTitleBar::setAutoHideButtonVisible(bool visible)
{
    VORLIN_D(DockTitleBar);
    if (d->m_autoHideVisible == visible)
        return;
    d->m_autoHideVisible = visible;
    d->applyButtonVisibility();
}

bool DockTitleBar::isMenuButtonVisible() const
{
    return vln_d_func()->m_menuVisible;
}

void DockTitleBar::setMenuButtonVisible(bool visible)
{
    VORLIN_D(DockTitleBar);
    if (d->m_menuVisible == visible)
        return;
    d->m_menuVisible = visible;
    d->applyButtonVisibility();
}

bool DockTitleBar::isGripShown() const
{
    return vln_d_func()->m_gripShown;
}

void DockTitleBar::updateButtonsFromFeatures(DockWidgetPanel::DockPanelFeatures features)
{
    VORLIN_D(DockTitleBar);
    setCloseButtonVisible(features & DockWidgetPanel::DockPanelClosable);
    setAutoHideButtonVisible(features & DockWidgetPanel::DockPanelHideable);
    setMenuButtonVisible(features & DockWidgetPanel::DockPanelMenuButton);
    const bool grip = features & DockWidgetPanel::DockPanelDockable;
    if (grip != d->m_gripShown) {
        d->m_gripShown = grip;
        update();
    }
}

void DockTitleBar::setAutoHideButtonState(bool state)
{
    VORLIN_D(DockTitleBar);
    for (const DockTitleBarPrivate::Item &item : d->m_items) {
        if (DockTitleBarPrivate::buttonType(item) != 1)
            continue;
        if (auto *button = qobject_cast<DockWidgetTitleButton *>(item.widget.data()))
            button->setPinned(state);
        return;
    }
}

void DockTitleBar::setTitleActive(bool state)
{
    VORLIN_D(DockTitleBar);
    if (d->m_active == state)
        return;
    if (QWidget *focus = focusWidget()) {
        // Keep the bar lit while the user is at its close or pin button.
        QWidget *under = focus->childAt(focus->mapFromGlobal(QCursor::pos()));
        for (QWidget *w : {focus, under}) {
            auto *button = qobject_cast<DockWidgetTitleButton *>(w);
            if (button && (button->buttonType() == 0 || button->buttonType() == 1))
                return;
        }
    }
    d->m_active = state;
    update();
}

QWidget *DockTitleBar::widgetForAction(QAction *action) const
{
    for (const DockTitleBarPrivate::Item &item : vln_d_func()->m_items) {
        if (item.action == action)
            return item.widget;
    }
    return nullptr;
}

QList<QWidget *> DockTitleBar::itemWidgets() const
{
    QList<QWidget *> result;
    for (const DockTitleBarPrivate::Item &item : vln_d_func()->m_items) {
        if (item.widget)
            result.append(item.widget);
    }
    return result;
}

void DockTitleBar::initStyleOption(DockTitleBarStyleOption *option) const
{
    VORLIN_D(const DockTitleBar);
    if (!option)
        return;
    option->initFrom(this);
    const bool toolBarParent = parentWidget() && parentWidget()->inherits(VORLIN_NAMESPACE_STR "DockToolBar");
    if (d->m_active && !toolBarParent) {
        option->state |= QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option->state &= ~QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Inactive);
    }
    option->icon = d->m_icon;
    option->title = d->m_caption;
    option->closable = false;
    option->floatable = false;
    option->movable = d->m_gripShown;
    int w = 0, h = 0;
    QWidget *firstVisible = nullptr;
    for (const DockTitleBarPrivate::Item &item : d->m_items) {
        if (!item.widget || item.widget->isHidden())
            continue;
        if (!firstVisible)
            firstVisible = item.widget;
        w += item.widget->width();
        h = qMax(h, item.widget->height());
    }
    option->buttonsSize = QSize(w, h);
    if (d->m_gripShown) {
        const int left = vln_horizontalAdvanceFont(option->fontMetrics, d->m_caption)
                       + 2 * vln_horizontalAdvanceFont(option->fontMetrics, QStringLiteral("X"));
        const int right = firstVisible ? firstVisible->x() : width();
        option->gripRect = QRect(QPoint(left, 0), QPoint(right, 0));
    } else {
        option->gripRect = QRect(0, 0, -1, -1);
    }
}

QSize DockTitleBar::minimumSizeHint() const
{
    VORLIN_D(const DockTitleBar);
    if (!parentWidget())
        return QSize(0, 0);
    if (d->m_minimumSizeHint.isValid())
        return d->m_minimumSizeHint;
    int w = 0;
    int h = QFontMetrics(parentWidget()->font()).boundingRect(QLatin1Char('X')).height();
    h = qMax(h, 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, this));
    for (const DockTitleBarPrivate::Item &item : d->m_items) {
        if (!item.widget)
            continue;
        h = qMax(h, d->effectiveMinHeight(item.widget));
        if (!item.widget->isHidden())
            w += item.widget->sizeHint().width();
    }
    d->m_minimumSizeHint = QSize(w, 2 * vln_DPIScaled(2, this) + h);
    return d->m_minimumSizeHint;
}

QSize DockTitleBar::sizeHint() const
{
    return minimumSizeHint();
}

bool DockTitleBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ParentChange:
        vln_d_func()->m_minimumSizeHint = QSize();
        if (event->type() == QEvent::StyleChange)
            vln_d_func()->layoutItems();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DockTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DockTitleBarStyleOption opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_DockWidgetTitle, &opt, &p, this);
}

void DockTitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    vln_d_func()->layoutItems();
}

void DockTitleBar::actionEvent(QActionEvent *event)
{
    VORLIN_D(DockTitleBar);
    d->m_minimumSizeHint = QSize();
    QAction *action = event->action();
    if (event->type() == QEvent::ActionAdded) {
        DockTitleBarPrivate::Item item;
        item.action = action;
        if (auto *wa = qobject_cast<QWidgetAction *>(action)) {
            wa->setParent(this);
            QWidget *w = wa->requestWidget(this);
            if (!w)
                return;
            w->setAttribute(Qt::WA_LayoutUsesWidgetRect);
            item.widget = w;
            item.fromWidgetAction = true;
        } else {
            bool ok = false;
            const int type = action->property("Type_Button").toInt(&ok);
            if (ok) {
                auto *button = new DockWidgetTitleButton(this);
                button->setDefaultAction(action);
                if (type == 0) {
                    connect(button, &QAbstractButton::clicked, this, &DockTitleBar::closeClicked);
                } else if (type == 1) {
                    connect(button, &QAbstractButton::clicked, this, &DockTitleBar::autoHideClicked);
                } else if (type == 2) {
                    button->setPopupMode(QToolButton::InstantPopup);
                    connect(button, &QAbstractButton::clicked, this, &DockTitleBar::menuClicked);
                }
                item.widget = button;
            } else {
                auto *button = new QToolButton(this);
                button->setDefaultAction(action);
                item.widget = button;
            }
        }
        d->m_items.append(item);
        if (!item.widget->testAttribute(Qt::WA_WState_ExplicitShowHide) || !item.widget->isHidden())
            item.widget->setVisible(action->isVisible());
        d->applyButtonVisibility();
    } else if (event->type() == QEvent::ActionRemoved) {
        for (int i = 0; i < d->m_items.size(); ++i) {
            DockTitleBarPrivate::Item item = d->m_items.at(i);
            if (item.action != action)
                continue;
            d->m_items.removeAt(i);
            if (item.fromWidgetAction) {
                if (auto *wa = qobject_cast<QWidgetAction *>(action))
                    wa->releaseWidget(item.widget);
            } else {
                delete item.widget.data();
            }
            break;
        }
        d->layoutItems();
    } else if (event->type() == QEvent::ActionChanged) {
        d->applyButtonVisibility();
    }
}

// -- DockWidgetTitleButton ------------------------------------------------------------------------------------

DockWidgetTitleButton::DockWidgetTitleButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

DockWidgetTitleButton::~DockWidgetTitleButton() = default;

int DockWidgetTitleButton::buttonType() const
{
    QAction *action = defaultAction();
    bool ok = false;
    const int type = action ? action->property("Type_Button").toInt(&ok) : -1;
    return ok ? type : -1;
}

void DockWidgetTitleButton::setPinned(bool pinned)
{
    if (m_pinned == pinned)
        return;
    m_pinned = pinned;
    update();
}

void DockWidgetTitleButton::initBaseOption(QStyleOptionToolButton *option) const
{
    option->initFrom(this);
    option->state &= ~QStyle::State_HasFocus;
    option->state |= QStyle::State_AutoRaise;
    option->subControls = QStyle::SC_ToolButton;
    option->activeSubControls = QStyle::SC_ToolButton;
    option->features = QStyleOptionToolButton::None;
    option->arrowType = Qt::NoArrow;
    option->toolButtonStyle = Qt::ToolButtonIconOnly;
    // Raised too, as Qt's own auto-raise buttons are, or styles draw no hover panel.
    if (isEnabled() && underMouse() && !isChecked() && !isDown())
        option->state |= QStyle::State_MouseOver | QStyle::State_Raised;
    if (isChecked())
        option->state |= QStyle::State_On;
    if (isDown())
        option->state |= QStyle::State_Sunken;
    auto *bar = qobject_cast<DockTitleBar *>(parentWidget());
    if (bar && bar->isTitleActive()) {
        option->state |= QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option->state &= ~QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Inactive);
    }
    const int s = int(0.75 * style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this));
    option->iconSize = QSize(s, s);
}

void DockWidgetTitleButton::initStyleOption(QStyleOptionToolButton *option) const
{
    if (!option)
        return;
    initBaseOption(option);
    switch (buttonType()) {
    case 0:
        option->icon = style()->standardIcon(QStyle::SP_TitleBarCloseButton, option, this);
        break;
    case 2:
        option->icon = style()->standardIcon(QStyle::SP_ArrowDown, option, this);
        break;
    case 1: {
        QIcon icon;
        icon.addPixmap(style()->standardPixmap(QStyle::StandardPixmap(CommonStyle::SP_DockAutoHidePin), option, this),
                QIcon::Active, QIcon::Off);
        icon.addPixmap(
                style()->standardPixmap(QStyle::StandardPixmap(CommonStyle::SP_DockAutoHidePinned), option, this),
                QIcon::Active, QIcon::On);
        const QSize actual = icon.actualSize(option->rect.size());
        option->icon = QIcon(icon.pixmap(actual, QIcon::Normal, m_pinned ? QIcon::Off : QIcon::On));
        break;
    }
    default:
        break;
    }
}

QSize DockWidgetTitleButton::sizeHint() const
{
    if (m_sizeHint.isValid())
        return m_sizeHint;
    ensurePolished();
    // The size does not depend on the picture, so no icon is made for it.
    QStyleOptionToolButton opt;
    initBaseOption(&opt);
    const int m = style()->pixelMetric(QStyle::PM_TitleBarButtonIconSize, &opt, this);
    m_sizeHint = style()->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(m, m), this);
    return m_sizeHint;
}

void DockWidgetTitleButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_sizeHint = QSize();
    QToolButton::changeEvent(event);
}

QSize DockWidgetTitleButton::minimumSizeHint() const
{
    return sizeHint();
}

void DockWidgetTitleButton::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        update();
    QToolButton::enterEvent(event);
}

void DockWidgetTitleButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        update();
    QToolButton::leaveEvent(event);
}

void DockWidgetTitleButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
}

VORLIN_END_NAMESPACE
