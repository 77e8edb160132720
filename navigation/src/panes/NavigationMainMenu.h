/*
 * Declares the main menu and its tiles: a tile knows the submenu it can open, and the menu knows
 * which one is open. A tile asks its menu to switch and listens to its submenu's visibility, so
 * both sides agree even if the submenu closes by itself.
 */
#ifndef VORLIN_NAVIGATIONMAINMENU_H
#define VORLIN_NAVIGATIONMAINMENU_H

#include <VorlinPathweave/NavigationPane.h>

VORLIN_BEGIN_NAMESPACE

class NavigationMainMenu;
class NavigationMainMenuPrivate;
class NavigationMainMenuItemPrivate;

// A large coloured tile of the main menu: performs its action or opens a submenu beyond the main menu.
class VORLIN_PATHWEAVE_EXPORT NavigationMainMenuItem : public NavigationMenuItem
{
    Q_OBJECT
public:
    NavigationMainMenuItem(NavigationMainMenu *menu, const QIcon &icon, const QString &text, const QColor &color);
    ~NavigationMainMenuItem() override;
    NavigationMainMenu *parentMenu() const;
    // Null for a tile that just performs its action.
    NavigationMenu *menu() const;
    void setMenu(NavigationMenu *menu);
    bool isMenuVisible() const;
    void setMenuVisible(bool visible);
    void acceptClick() override;
    QSize sizeHint() const override;
    void updateLayout() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    // Follows the visibility of the submenu given to setMenu, including changes this tile did not
    // cause.
    void menuVisibleChanged(bool visible);

private:
    VORLIN_DECLARE_PRIVATE(NavigationMainMenuItem)
    Q_DISABLE_COPY(NavigationMainMenuItem)
};

// Keeps at most one submenu open and places it beside itself.
class VORLIN_PATHWEAVE_EXPORT NavigationMainMenu : public NavigationMenu
{
    Q_OBJECT
public:
    explicit NavigationMainMenu(NavigationBar *bar);
    ~NavigationMainMenu() override;

    NavigationMainMenuItem *addItem(const QIcon &icon, const QString &text, const QColor &color,
            NavigationMenu *menu = nullptr);
    using NavigationMenu::addItem;
    using QWidget::addAction;
    QAction *addAction(const QIcon &icon, const QString &text, const QColor &color, NavigationMenu *menu = nullptr);
    NavigationMenuItem *createItem(const QIcon &icon, const QString &text) override;

    QWidget *currentMenu() const;
    // Null closes the open submenu. A NavigationMenu takes over this menu's orientation and opens
    // with its panel animation; any other widget is just placed, shown and raised.
    void setCurrentMenu(QWidget *menu);
    // Empty while no submenu is open.
    QRect calcMenuRect() const;
    void updateMenuGeometry();
    void updateLayout() override;
    QSize sizeHint() const override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationMainMenu)
    Q_DISABLE_COPY(NavigationMainMenu)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONMAINMENU_H
