/*
 * Declares the backstage menu and its items, which work on each other: the menu supplies the item
 * type for new actions, and an item that gets a group name makes the menu's bar rebuild the
 * columns.
 */
#ifndef VORLIN_NAVIGATIONBACKSTAGEMENU_H
#define VORLIN_NAVIGATIONBACKSTAGEMENU_H

#include <VorlinPathweave/NavigationPane.h>

VORLIN_BEGIN_NAMESPACE

class NavigationBackstageMenu;
class NavigationBackstageMenuPrivate;
class NavigationBackstageMenuItemPrivate;

// A coloured icon square with a title, listed in a named column of the backstage menu.
class VORLIN_PATHWEAVE_EXPORT NavigationBackstageMenuItem : public NavigationMenuItem
{
    Q_OBJECT
public:
    // Only a NavigationBackstageMenu can be passed as owner, and parentMenu relies on that.
    NavigationBackstageMenuItem(NavigationBackstageMenu *menu, const QIcon &icon, const QString &text,
            const QColor &color);
    ~NavigationBackstageMenuItem() override;
    NavigationBackstageMenu *parentMenu() const;
    QString groupName() const;
    void setGroupName(const QString &name);
    void acceptClick() override;
    QSize sizeHint() const override;
    void updateLayout() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationBackstageMenuItem)
    Q_DISABLE_COPY(NavigationBackstageMenuItem)
};

// A wide page of items in named groups, each group a column headed by its name.
class VORLIN_PATHWEAVE_EXPORT NavigationBackstageMenu : public NavigationMenu
{
    Q_OBJECT
public:
    explicit NavigationBackstageMenu(NavigationBar *bar);
    ~NavigationBackstageMenu() override;

    // Returns null if no item of this type came out of the new action. The using declarations
    // below are needed because a method declared here hides the base overloads of the same name.
    NavigationBackstageMenuItem *addItem(const QString &groupName, const QIcon &icon, const QString &text,
            const QColor &color);
    using NavigationMenu::addItem;
    using QWidget::addAction;
    QAction *addAction(const QString &groupName, const QIcon &icon, const QString &text, const QColor &color);
    // Because this hook supplies the item, an action added through plain QWidget::addAction
    // becomes a backstage item as well.
    NavigationMenuItem *createItem(const QIcon &icon, const QString &text) override;
    QSize sizeHint() const override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationBackstageMenu)
    Q_DISABLE_COPY(NavigationBackstageMenu)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONBACKSTAGEMENU_H
