/*
 * Implements the panels that belong to a navigation bar, the menu panel built on them and the
 * menu's items. A panel is shown by making it visible and then letting its geometry grow; it is
 * hidden by fading a picture of it while the panel itself is already gone. The area where the bar
 * lies decides which edge carries the flyout strip, how the items are inset and from which side
 * the panel grows. A menu gets its items from actions: the action events create, refresh and
 * delete them.
 */
#include "panes/NavigationPane_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <VorlinBase/WindowsColor.h>

#include "common/NavigationHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace NavigationHelpers;

NavigationMenuBar::NavigationMenuBar(QWidget *parent, Qt::Orientation orientation)
    : ScrollWidgetBar(parent, orientation)
{
}

// -- NavigationPane ---------------------------------------------------------------------------------------------

CustomLayout::LayoutArea NavigationPanePrivate::barArea() const
{
    // Looked up on each call and not stored, so painting, layout and animation use the bar's
    // present area.
    return layoutAreaOf(bar ? bar->parentWidget() : nullptr);
}

namespace {
// Usable in a constructor's initialiser list, where a null bar has to be handled before the body
// runs.
QWidget *parentOfBar(NavigationBar *bar)
{
    return bar ? bar->parentWidget() : nullptr;
}
} // namespace

NavigationPane::NavigationPane(NavigationBar *bar) : NavigationPane(*new NavigationPanePrivate, bar) { }

// Takes ownership of the private object, which must come from new because the destructor deletes
// it.
NavigationPane::NavigationPane(NavigationPanePrivate &d, NavigationBar *bar)
    : NavigationMaterialWidget(parentOfBar(bar)), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.bar = bar;
    // A sibling of the pane and not its child, so the picture can stay on screen after the pane is
    // hidden.
    d.fadeWidget = new NavigationOpacityWidget(parentOfBar(bar));
    d.fadeWidget->hide();
    d.geometryAnimation = new QPropertyAnimation(this, "geometry", this);
    connect(d.geometryAnimation, &QAbstractAnimation::finished, this, &NavigationPane::moveAnimationFinished);
    // Has neither parent nor target: startFadeOut sets the target before each run, and the
    // destructor deletes the animation by hand.
    d.fadeAnimation = new QPropertyAnimation;
    d.fadeAnimation->setPropertyName("opacity");
    connect(d.fadeAnimation, &QAbstractAnimation::finished, this, &NavigationPane::opacityAnimationFinished);
}

NavigationPane::~NavigationPane()
{
    VORLIN_D(NavigationPane);
    // The animations go before the widget they act on, and the private object goes last because it
    // holds the pointers. The fade widget belongs to another parent and may be gone already; its
    // pointer is then null and the delete does nothing.
    delete d->fadeAnimation;
    delete d->geometryAnimation.data();
    delete d->fadeWidget.data();
    delete d;
}

NavigationBar *NavigationPane::navigationBar() const
{
    return vln_d_func()->bar;
}

int NavigationPane::flyoutWidth() const
{
    return vln_d_func()->flyoutWidth;
}

// The pane must have its final geometry before this call, because a menu's show animation takes
// the current geometry as its end value.
void NavigationPane::showPanel()
{
    // Asks isHidden because isVisible is also false when merely the parent is not shown; a pane
    // already opened would then be animated a second time.
    if (!isHidden())
        return;
    setVisible(true);
    raise();
    startShowAnimation();
}

void NavigationPane::hidePanel()
{
    if (isHidden())
        return;
    // The picture is taken and put in place first, so that it covers the spot at the moment the
    // pane disappears.
    startHideAnimation();
    setVisible(false);
}

QColor NavigationPane::backgroundColor() const
{
    return palette().color(palette().currentColorGroup(), backgroundRole());
}

// Fills the pane except for a strip of flyoutWidth on the side away from the bar, where the flyout
// picture goes. For a pane 200 by 100 with a strip of 6, the default case fills rows 0 to 93 and
// draws the picture in rows 94 to 99.
void NavigationPane::paintBackground(QPainter *painter, CustomLayout::LayoutArea area)
{
    VORLIN_D(NavigationPane);
    const int d_ = d->flyoutWidth;
    const QBrush brush = palette().brush(palette().currentColorGroup(), backgroundRole());
    const QImage flyout(QStringLiteral(":/res/NavigationBar/nav_menu_bottom_flyout.png"));
    const int w = width();
    const int h = height();
    auto drawFlyout = [&](int angle, const QRect &target) {
        // Without a strip or without the picture nothing is drawn here, and the strip stays
        // unfilled.
        if (d_ <= 0 || flyout.isNull())
            return;
        // The picture is used unrotated for the bottom edge, so the other edges need it turned
        // before it is stretched into their strip.
        const QImage image = angle ? flyout.transformed(QTransform().rotate(angle)) : flyout;
        painter->drawImage(target, image);
    };
    switch (area) {
    case CustomLayout::RightArea:
        painter->fillRect(QRect(QPoint(d_, 0), QPoint(w - 1, h - 1)), brush);
        drawFlyout(90, QRect(0, 0, d_, h));
        break;
    case CustomLayout::BottomArea:
        painter->fillRect(QRect(QPoint(0, d_), QPoint(w - 1, h - 1)), brush);
        drawFlyout(180, QRect(0, 0, w, d_));
        break;
    case CustomLayout::LeftArea:
        painter->fillRect(QRect(QPoint(0, 0), QPoint(w - 1 - d_, h - 1)), brush);
        drawFlyout(-90, QRect(w - d_, 0, d_, h));
        break;
    default:
        painter->fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1 - d_)), brush);
        drawFlyout(0, QRect(0, h - d_, w, d_));
        break;
    }
}

// Empty by default: a plain pane appears and disappears without animation.
void NavigationPane::startShowAnimation() { }

void NavigationPane::startHideAnimation() { }

void NavigationPane::moveAnimationFinished() { }

void NavigationPane::opacityAnimationFinished()
{
    VORLIN_D(NavigationPane);
    // Checked because the picture belongs to the pane's parent and can be destroyed before the
    // fade ends.
    if (d->fadeWidget)
        d->fadeWidget->hide();
}

void NavigationPane::showEvent(QShowEvent *event)
{
    NavigationMaterialWidget::showEvent(event);
    // Sent from the event and not from showPanel, so listeners also hear of a plain show() or of a
    // parent being shown.
    emit visibleChanged(true);
}

void NavigationPane::hideEvent(QHideEvent *event)
{
    NavigationMaterialWidget::hideEvent(event);
    emit visibleChanged(false);
}

// The fade-out shared by menus and side panes: a picture of the pane fades while the pane is already gone.
static void startFadeOut(NavigationPane *pane, NavigationPanePrivate *d)
{
    if (!d->fadeWidget)
        return;
    // The pane's geometry is only valid within its current parent, so the picture has to share
    // that parent. Qt hides a widget when setParent is called, hence the show below.
    d->fadeWidget->setParent(pane->parentWidget());
    d->fadeWidget->setGeometry(pane->geometry());
    d->fadeWidget->setPixmap(pane->grab());
    d->fadeWidget->show();
    d->fadeWidget->raise();
    // A pane hidden again during a running fade starts over with the new picture at full opacity.
    d->fadeAnimation->stop();
    d->fadeAnimation->setTargetObject(d->fadeWidget);
    d->fadeAnimation->setDuration(200);
    d->fadeAnimation->setStartValue(1.0);
    d->fadeAnimation->setEndValue(0.0);
    d->fadeAnimation->start();
}

// -- NavigationMenu ---------------------------------------------------------------------------------------------

NavigationMenu::NavigationMenu(NavigationMenuPrivate &d, NavigationBar *bar) : NavigationPane(d, bar)
{
    // An explicit hide keeps the menu from appearing together with its parent; it opens only when
    // asked to.
    hide();
}

NavigationMenu::~NavigationMenu()
{
    // Done here because the private object that holds the pointer is deleted later, in the
    // destructor of NavigationPane.
    delete vln_d_func()->itemBar.data();
}

bool NavigationMenu::autoClose() const
{
    return vln_d_func()->autoClose;
}

void NavigationMenu::setAutoClose(bool autoClose)
{
    vln_d_func()->autoClose = autoClose;
}

Qt::Orientation NavigationMenu::orientation() const
{
    const NavigationMenuPrivate *d = vln_d_func();
    return d->itemBar ? d->itemBar->orientation() : Qt::Horizontal;
}

void NavigationMenu::setOrientation(Qt::Orientation orientation)
{
    VORLIN_D(NavigationMenu);
    if (!d->itemBar)
        return;
    // Groups the three changes into one update, so the bar need not lay out its items with half of
    // the settings.
    d->itemBar->beginUpdate();
    d->itemBar->setOrientation(orientation);
    const bool vertical = orientation == Qt::Vertical;
    d->itemBar->setItemIndent(vertical ? 20 : 10);
    // The margins lie across the direction in which the items run: left and right for a vertical
    // bar, above and below for a horizontal one.
    d->itemBar->setMargins(vertical ? QMargins(20, 0, 20, 0) : QMargins(0, 20, 0, 20));
    d->itemBar->endUpdate();
}

void NavigationMenu::beginUpdate()
{
    if (NavigationMenuBar *bar = vln_d_func()->itemBar)
        bar->beginUpdate();
}

void NavigationMenu::endUpdate()
{
    if (NavigationMenuBar *bar = vln_d_func()->itemBar)
        bar->endUpdate();
}

void NavigationMenu::addItem(NavigationMenuItem *item)
{
    VORLIN_D(NavigationMenu);
    if (!d->itemBar || !item)
        return;
    d->itemBar->beginUpdate();
    d->itemBar->addWidget(item);
    // Re-parenting hid the item; the bar lays out shown items only.
    item->show();
    d->itemBar->endUpdate();
}

// Only takes the item out of the bar; deleting it is left to the caller, as actionEvent does.
void NavigationMenu::removeItem(NavigationMenuItem *item)
{
    if (NavigationMenuBar *bar = vln_d_func()->itemBar)
        bar->removeWidget(item);
}

// Searches the bar's widgets in order and skips those that are not menu items. Null means that the
// action has no item yet, which actionEvent takes as the sign to create one.
NavigationMenuItem *NavigationMenu::itemByAction(QAction *action) const
{
    const NavigationMenuPrivate *d = vln_d_func();
    if (!d->itemBar || !action)
        return nullptr;
    for (int i = 0; i < d->itemBar->getWidgetCount(); ++i) {
        auto *item = qobject_cast<NavigationMenuItem *>(d->itemBar->getWidget(i));
        if (item && item->defaultAction() == action)
            return item;
    }
    return nullptr;
}

QWidget *NavigationMenu::itemBar() const
{
    return vln_d_func()->itemBar;
}

// Gives the bar the whole menu apart from the flyout strip, on the same edge that paintBackground
// leaves free. With a strip of 6 in the left area, a menu 200 wide leaves 194 pixels for the bar.
void NavigationMenu::updateLayout()
{
    VORLIN_D(NavigationMenu);
    if (!d->itemBar)
        return;
    QRect r = rect();
    switch (d->barArea()) {
    case CustomLayout::RightArea:
        r.setLeft(r.left() + d->flyoutWidth);
        break;
    case CustomLayout::BottomArea:
        r.setTop(r.top() + d->flyoutWidth);
        break;
    case CustomLayout::LeftArea:
        r.setRight(r.right() - d->flyoutWidth);
        break;
    default:
        r.setBottom(r.bottom() - d->flyoutWidth);
        break;
    }
    d->itemBar->setGeometry(r);
}

// Starts from an empty rectangle at the edge next to the bar and grows to the present geometry.
// For a menu at y 40 with a height of 100, the default case starts with its bottom at 39, which is
// a height of 0, and ends with it at 139.
void NavigationMenu::startShowAnimation()
{
    VORLIN_D(NavigationMenu);
    const QRect g = geometry();
    QRect start = g;
    switch (d->barArea()) {
    case CustomLayout::RightArea:
        start.setLeft(g.right() + 1);
        break;
    case CustomLayout::BottomArea:
        start.setTop(g.bottom() + 1);
        break;
    case CustomLayout::LeftArea:
        start.setRight(g.left() - 1);
        break;
    default:
        start.setBottom(g.top() - 1);
        break;
    }
    d->geometryAnimation->stop();
    d->geometryAnimation->setTargetObject(this);
    d->geometryAnimation->setDuration(150);
    d->geometryAnimation->setEasingCurve(QEasingCurve::Linear);
    d->geometryAnimation->setStartValue(start);
    d->geometryAnimation->setEndValue(g);
    d->geometryAnimation->start();
}

void NavigationMenu::startHideAnimation()
{
    startFadeOut(this, vln_d_func());
}

void NavigationMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(&painter, vln_d_func()->barArea());
}

void NavigationMenu::moveEvent(QMoveEvent *event)
{
    NavigationPane::moveEvent(event);
    // A move alone matters too: NavigationMainMenu extends updateLayout to keep its submenu beside
    // it.
    updateLayout();
}

void NavigationMenu::resizeEvent(QResizeEvent *event)
{
    NavigationPane::resizeEvent(event);
    updateGeometry();
    updateLayout();
}

// Keeps the items in step with the widget's action list. An action that already has an item gets
// that item added again instead of a second one; createItem may return null, and then no item
// appears.
void NavigationMenu::actionEvent(QActionEvent *event)
{
    VORLIN_D(NavigationMenu);
    QAction *action = event->action();
    NavigationMenuItem *item = itemByAction(action);
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (item) {
            item->setDefaultAction(action);
            addItem(item);
        } else if ((item = createItem(action->icon(), action->text()))) {
            item->setDefaultAction(action);
            addItem(item);
        }
        break;
    case QEvent::ActionRemoved:
        if (item) {
            // Taken out of the bar before it is deleted, so the bar holds no pointer to a dead
            // widget.
            removeItem(item);
            item->hide();
            delete item;
        }
        break;
    case QEvent::ActionChanged:
        if (item)
            item->actionChanged();
        break;
    default:
        break;
    }
    Q_UNUSED(d);
}

// -- NavigationMenuItem -----------------------------------------------------------------------------------------

namespace {
// Lets the constructor below pass on a null menu, since the initialiser list runs before any check
// in the body.
QWidget *itemBarOf(NavigationMenu *menu)
{
    return menu ? menu->itemBar() : nullptr;
}
} // namespace

NavigationMenuItem::NavigationMenuItem(NavigationMenu *menu, const QIcon &icon, const QString &text, const QColor &color)
    : NavigationMenuItem(*new NavigationMenuItemPrivate, menu, icon, text, color)
{
}

NavigationMenuItem::NavigationMenuItem(
        NavigationMenuItemPrivate &d, NavigationMenu *menu, const QIcon &icon, const QString &text, const QColor &color)
    : NavigationItem(d, itemBarOf(menu), icon, text)
{
    d.ownerMenu = menu;
    d.color = color;
    // Delivers mouse moves even while no button is pressed.
    setMouseTracking(true);
}

NavigationMenuItem::~NavigationMenuItem() = default;

NavigationMenu *NavigationMenuItem::ownerMenu() const
{
    return vln_d_func()->ownerMenu;
}

QColor NavigationMenuItem::color() const
{
    const QColor c = vln_d_func()->color;
    // This one value stands for no colour of its own. The palette is then asked on each call, so a
    // palette change takes effect at the next paint.
    if (c == WindowsColor(WindowsColor::GlobalColor(0)))
        return palette().color(palette().currentColorGroup(), backgroundRole());
    return c;
}

void NavigationMenuItem::setColor(const QColor &color)
{
    vln_d_func()->color = color;
}

void NavigationMenuItem::actionChanged()
{
    NavigationItem::actionChanged();
}

void NavigationMenuItem::acceptClick()
{
    NavigationItem::acceptClick();
    NavigationMenu *menu = ownerMenu();
    if (menu && menu->autoClose())
        menu->hidePanel();
}

// By default QWidget treats a double click like another press; the empty body keeps the second
// press from being handled as one.
void NavigationMenuItem::mouseDoubleClickEvent(QMouseEvent *) { }

VORLIN_END_NAMESPACE
