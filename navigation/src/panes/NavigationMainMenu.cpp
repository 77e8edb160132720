/*
 * Implements a menu of large tiles, of which at most one has its submenu open. The menu remembers
 * the open submenu in a single pointer, and tiles compare their own submenu with it instead of
 * keeping a flag. Control runs both ways: a click changes the pointer and shows or hides submenus,
 * while a submenu that closes by itself reports through visibleChanged, and its tile then clears
 * the pointer. The pointer is changed before the old submenu is hidden, since hiding calls back
 * into this code.
 */
#include "panes/NavigationPane_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include "common/NavigationHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace NavigationHelpers;

// -- NavigationMainMenu -----------------------------------------------------------------------------------------

NavigationMainMenu::NavigationMainMenu(NavigationBar *bar) : NavigationMenu(*new NavigationMainMenuPrivate, bar)
{
    VORLIN_D(NavigationMainMenu);
    d->itemBar = new NavigationMenuBar(this, Qt::Horizontal);
    d->itemBar->setAmimationSettings(300, QEasingCurve::InBack);
}

NavigationMainMenu::~NavigationMainMenu() = default;

NavigationMainMenuItem *NavigationMainMenu::addItem(
        const QIcon &icon, const QString &text, const QColor &color, NavigationMenu *menu)
{
    auto *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    auto *item = qobject_cast<NavigationMainMenuItem *>(itemByAction(action));
    // The item exists by now because adding the action ran the event handler synchronously. The
    // submenu stays null for a tile that only performs its action.
    if (item) {
        item->setColor(color);
        item->setMenu(menu);
    }
    return item;
}

QAction *NavigationMainMenu::addAction(const QIcon &icon, const QString &text, const QColor &color, NavigationMenu *menu)
{
    NavigationMainMenuItem *item = addItem(icon, text, color, menu);
    return item ? item->defaultAction() : nullptr;
}

NavigationMenuItem *NavigationMainMenu::createItem(const QIcon &icon, const QString &text)
{
    return new NavigationMainMenuItem(this, icon, text, QColor(0, 0, 0));
}

QWidget *NavigationMainMenu::currentMenu() const
{
    return vln_d_func()->submenu;
}

void NavigationMainMenu::setCurrentMenu(QWidget *menu)
{
    VORLIN_D(NavigationMainMenu);
    if (d->submenu == menu)
        return;
    QPointer<QWidget> old = d->submenu;
    // Set before the old submenu is hidden: its visibleChanged signal reaches the tile, which
    // would otherwise find the submenu still current and call this method again with null.
    d->submenu = menu;
    if (old && old->isVisible()) {
        if (auto *oldMenu = qobject_cast<NavigationMenu *>(old))
            oldMenu->hidePanel();
        else
            old->setVisible(false);
    }
    // Hiding the old submenu runs slots that may have chosen another one in the meantime. This
    // call is then outdated and must not show its menu as well.
    if (d->submenu != menu)
        return;
    if (menu) {
        if (auto *submenu = qobject_cast<NavigationMenu *>(menu)) {
            // The order matters: the size hint used for the geometry depends on the orientation,
            // and showPanel animates towards the geometry it finds.
            submenu->setOrientation(orientation());
            updateMenuGeometry();
            submenu->showPanel();
        } else {
            menu->setGeometry(calcMenuRect());
            menu->setVisible(true);
            menu->raise();
        }
    }
    update();
}

QRect NavigationMainMenu::calcMenuRect() const
{
    const NavigationMainMenuPrivate *d = vln_d_func();
    if (!d->submenu)
        return QRect();
    return paneRectBeside(d->barArea(), geometry(), d->submenu->sizeHint());
}

void NavigationMainMenu::updateMenuGeometry()
{
    VORLIN_D(NavigationMainMenu);
    if (d->submenu)
        d->submenu->setGeometry(calcMenuRect());
}

void NavigationMainMenu::updateLayout()
{
    NavigationMenu::updateLayout();
    // The submenu lies beside this menu, so it has to follow whenever this menu is moved or
    // resized; both events end up here.
    updateMenuGeometry();
}

QSize NavigationMainMenu::sizeHint() const
{
    const NavigationMainMenuPrivate *d = vln_d_func();
    return d->itemBar ? d->itemBar->sizeHint() : QSize();
}

void NavigationMainMenu::hideEvent(QHideEvent *event)
{
    VORLIN_D(NavigationMainMenu);
    // Goes past NavigationPane, whose handler would emit visibleChanged(false) itself. Here the
    // signal is sent once, at the end, when the submenu is closed too.
    NavigationMaterialWidget::hideEvent(event);
    QPointer<QWidget> submenu = d->submenu;
    // Cleared before the submenu is hidden, so that the tile's slot finds no match and does not
    // call setCurrentMenu in the middle of this.
    d->submenu = nullptr;
    if (submenu && submenu->isVisible()) {
        if (auto *menu = qobject_cast<NavigationMenu *>(submenu))
            menu->hidePanel();
        else
            submenu->setVisible(false);
    }
    update();
    emit visibleChanged(false);
}

// -- NavigationMainMenuItem -------------------------------------------------------------------------------------

NavigationMainMenuItem::NavigationMainMenuItem(
        NavigationMainMenu *menu, const QIcon &icon, const QString &text, const QColor &color)
    : NavigationMenuItem(*new NavigationMainMenuItemPrivate, menu, icon, text, color)
{
}

NavigationMainMenuItem::~NavigationMainMenuItem() = default;

NavigationMainMenu *NavigationMainMenuItem::parentMenu() const
{
    return static_cast<NavigationMainMenu *>(ownerMenu());
}

NavigationMenu *NavigationMainMenuItem::menu() const
{
    return vln_d_func()->menu;
}

void NavigationMainMenuItem::setMenu(NavigationMenu *menu)
{
    VORLIN_D(NavigationMainMenuItem);
    // A replaced submenu must no longer check or uncheck this tile's action.
    if (d->menu)
        disconnect(d->menu, &NavigationPane::visibleChanged, this, &NavigationMainMenuItem::menuVisibleChanged);
    d->menu = menu;
    if (menu) {
        connect(menu, &NavigationPane::visibleChanged, this, &NavigationMainMenuItem::menuVisibleChanged);
        // Comes after the connection, so a submenu that was visible reports its hiding and a
        // checkable action is unchecked.
        menu->hide();
    }
}

bool NavigationMainMenuItem::isMenuVisible() const
{
    NavigationMainMenu *parent = parentMenu();
    NavigationMenu *submenu = menu();
    return parent && submenu && parent->currentMenu() == submenu;
}

void NavigationMainMenuItem::setMenuVisible(bool visible)
{
    NavigationMainMenu *parent = parentMenu();
    NavigationMenu *submenu = menu();
    if (!parent || !submenu)
        return;
    // Closing acts only on this tile's own submenu; one opened by another tile stays open.
    if (visible)
        parent->setCurrentMenu(submenu);
    else if (parent->currentMenu() == submenu)
        parent->setCurrentMenu(nullptr);
}

void NavigationMainMenuItem::menuVisibleChanged(bool visible)
{
    QAction *action = defaultAction();
    // Keeps a checkable action in step with the submenu, whoever opened or closed it.
    if (action && action->isCheckable() && action->isChecked() != visible)
        action->setChecked(visible);
    NavigationMainMenu *parent = parentMenu();
    // Covers a submenu that closed by itself, for example after a click in it: without this the
    // tile would still count as open, and the next click would close instead of open.
    if (!visible && parent && menu() && parent->currentMenu() == menu())
        parent->setCurrentMenu(nullptr);
}

// A tile with a submenu only toggles it, and the base click handling does not run. Any other tile
// closes whichever submenu is open, performs its click and then closes the menu if that is set.
void NavigationMainMenuItem::acceptClick()
{
    NavigationMainMenu *parent = parentMenu();
    NavigationMenu *submenu = menu();
    if (submenu) {
        if (parent)
            parent->setCurrentMenu(parent->currentMenu() == submenu ? nullptr : submenu);
        return;
    }
    if (parent)
        parent->setCurrentMenu(nullptr);
    NavigationItem::acceptClick();
    if (parent && parent->autoClose())
        parent->hidePanel();
}

QSize NavigationMainMenuItem::sizeHint() const
{
    // Fixed for all tiles, whatever their icon or text.
    return QSize(180, 78);
}

void NavigationMainMenuItem::updateLayout() { }

void NavigationMainMenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    if (isDown())
        r.translate(2, 2);
    // A tile is painted 8 pixels shorter while its submenu is closed: at a height of 78 it fills
    // 70 rows, and the full 78 once open.
    if (!isMenuVisible())
        r.setBottom(r.bottom() - 8);
    const QColor tile = color();
    painter.fillRect(r, tile);
    paintLight(&painter, true, r);
    const QIcon ownIcon = icon();
    if (!ownIcon.isNull()) {
        const QRect area = r.adjusted(0, 4, -4, 0);
        QPixmap pixmap = ownIcon.pixmap(area.size(), devicePixelRatioF(), QIcon::Normal, QIcon::Off);
        QSize size = pixmap.deviceIndependentSize().toSize();
        if (size.height() > area.height())
            size.scale(size.width(), area.height(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignRight, size, area), pixmap);
    }
    const QString ownText = text();
    if (!ownText.isEmpty()) {
        // The tile's colour is the application's: the text keeps the palette's colour only where it reads.
        painter.setPen(readableOn(palette().color(palette().currentColorGroup(), foregroundRole()), tile));
        // Keeps the text 10 pixels from the left edge and 4 above the bottom of the painted tile,
        // so it moves along when the tile is pressed or shortened.
        const QRect area(QPoint(r.left() + 10, r.top()), QPoint(r.right(), r.bottom() - 4));
        const QRect b = fontMetrics().boundingRect(ownText);
        const QSize box(b.width() + 2, b.height() + 2);
        painter.drawText(QRectF(QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignBottom, box, area)),
                ownText, QTextOption());
    }
    paintFocus(&painter);
}

VORLIN_END_NAMESPACE
