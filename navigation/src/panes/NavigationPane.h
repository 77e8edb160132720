/*
 * Declares the panes that open beside a navigation bar and the menus built on them. The pane base
 * offers overridable hooks for the show and hide animations and slots for their ends, and a
 * derived pane fills in the parts it wants to change. A menu is a pane whose buttons stand for
 * actions: they are looked up by action, and a concrete menu decides which button type is created.
 * All levels of the hierarchy share one private object, handed up through the protected
 * constructors.
 */
#ifndef VORLIN_NAVIGATIONPANE_H
#define VORLIN_NAVIGATIONPANE_H

#include <VorlinBase/CustomLayout.h>
#include <VorlinPathweave/NavigationButton.h>
#include <VorlinPathweave/NavigationMaterialWidget.h>

VORLIN_BEGIN_NAMESPACE

class NavigationBar;
class NavigationMenu;
class NavigationPanePrivate;
class NavigationMenuPrivate;
class NavigationMenuItemPrivate;

// A panel opened next to the navigation bar: slides out when shown, fades away when hidden.
class VORLIN_PATHWEAVE_EXPORT NavigationPane : public NavigationMaterialWidget
{
    Q_OBJECT
public:
    explicit NavigationPane(NavigationBar *bar);
    ~NavigationPane() override;

    NavigationBar *navigationBar() const;
    void showPanel();
    void hidePanel();
    QColor backgroundColor() const;
    void paintBackground(QPainter *painter, CustomLayout::LayoutArea area);
    int flyoutWidth() const;

Q_SIGNALS:
    void visibleChanged(bool visible);

protected:
    // Takes the derived class's private object, so a single allocation holds the state of every
    // level. NavigationSidePane, for one, passes a new NavigationSidePanePrivate here.
    NavigationPane(NavigationPanePrivate &d, NavigationBar *bar);
    // An override animates a picture of the content rather than the live widgets; the side pane
    // slides one in here and fades one out in startHideAnimation().
    virtual void startShowAnimation();
    virtual void startHideAnimation();
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

protected Q_SLOTS:
    // An override completes what the slide began: the side pane keeps its real container outside
    // its edge until this runs.
    virtual void moveAnimationFinished();
    virtual void opacityAnimationFinished();

protected:
    // Points at the most derived private class, so a subclass reads its own fields through this
    // same pointer.
    NavigationPanePrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(NavigationPane)
    Q_DISABLE_COPY(NavigationPane)
};

// An item button of a navigation menu, made from one of the menu's actions.
class VORLIN_PATHWEAVE_EXPORT NavigationMenuItem : public NavigationItem
{
    Q_OBJECT
public:
    NavigationMenuItem(NavigationMenu *menu, const QIcon &icon, const QString &text, const QColor &color);
    ~NavigationMenuItem() override;
    NavigationMenu *ownerMenu() const;
    QColor color() const;
    void setColor(const QColor &color);
    void actionChanged() override;
    void acceptClick() override;
    virtual void updateLayout() = 0;

protected:
    NavigationMenuItem(NavigationMenuItemPrivate &d, NavigationMenu *menu, const QIcon &icon, const QString &text,
            const QColor &color);
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationMenuItem)
    Q_DISABLE_COPY(NavigationMenuItem)
};

// A pane holding a row (or column) of item buttons made from the actions added to it.
class VORLIN_PATHWEAVE_EXPORT NavigationMenu : public NavigationPane
{
    Q_OBJECT
public:
    ~NavigationMenu() override;

    bool autoClose() const;
    void setAutoClose(bool autoClose);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    void beginUpdate();
    void endUpdate();
    void addItem(NavigationMenuItem *item);
    void removeItem(NavigationMenuItem *item);
    NavigationMenuItem *itemByAction(QAction *action) const;
    QWidget *itemBar() const;

    // Pure virtual, so each concrete menu picks the item class that it hands out.
    virtual NavigationMenuItem *createItem(const QIcon &icon, const QString &text) = 0;
    virtual void updateLayout();

protected:
    NavigationMenu(NavigationMenuPrivate &d, NavigationBar *bar);
    void startShowAnimation() override;
    void startHideAnimation() override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationMenu)
    Q_DISABLE_COPY(NavigationMenu)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONPANE_H
