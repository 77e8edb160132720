/*
 * Holds the private state and helper widgets behind the navigation panes. The private classes
 * mirror the public hierarchy, each level adding its fields to those of the level below, and
 * NavigationPanePrivate carries what every pane shares: its bar, the two animations and the widget
 * that shows the animated picture. Most links to widgets are QPointers, because those widgets can
 * be deleted independently of the pane, so code reading them has to expect null.
 */
#ifndef VORLIN_NAVIGATIONPANE_P_H
#define VORLIN_NAVIGATIONPANE_P_H

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <VorlinBase/ScrollWidgetBar.h>

#include "bar/NavigationBar.h"
#include "bar/NavigationButton_p.h"
#include "common/NavigationOpacityWidget_p.h"
#include "panes/NavigationBackstageMenu.h"
#include "panes/NavigationMainMenu.h"
#include "panes/NavigationPane.h"
#include "panes/NavigationSidePane.h"

VORLIN_BEGIN_NAMESPACE

class NavigationBackstageMenuItemGroup;

// The scrolling strip that holds a menu's item widgets.
class VORLIN_PATHWEAVE_EXPORT NavigationMenuBar : public ScrollWidgetBar
{
    Q_OBJECT
public:
    explicit NavigationMenuBar(QWidget *parent, Qt::Orientation orientation = Qt::Horizontal);
};

// The column header of one backstage group.
class VORLIN_PATHWEAVE_EXPORT NavigationBackstageMenuItemGroup : public QWidget
{
public:
    explicit NavigationBackstageMenuItemGroup(QWidget *parent);
    QString name() const;
    virtual QSize headerSize() const;
    QSize sizeHint() const override;
    // An entry turns null when its item is deleted but stays in the list, so a loop over it must
    // test each one.
    QList<QPointer<NavigationBackstageMenuItem>> groupItems;
    QSize columnSize;
    bool keyFocus = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

class VORLIN_PATHWEAVE_EXPORT NavigationBackstageMenuBar : public NavigationMenuBar
{
    Q_OBJECT
public:
    explicit NavigationBackstageMenuBar(QWidget *parent);
    ~NavigationBackstageMenuBar() override;
    void regroup();
    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateLayout() override;
    void updateItemsLayout() override;
    int getColumnIndex(QWidget *widget) const override;
    QSize sizeHint() const override;
    // Entries become null when a group is deleted, as in groupItems, and the list keeps its length
    // until they are taken out.
    QList<QPointer<NavigationBackstageMenuItemGroup>> groups;

private:
    void dropDeadGroups() const;
};

// The framed area of a side pane that holds its caption and hosted widget.
class VORLIN_PATHWEAVE_EXPORT NavigationPanelContainer : public QWidget
{
public:
    explicit NavigationPanelContainer(QWidget *parent);
    // Read afresh on each paint and size hint, so the widget keeps no cached text layout.
    QString caption;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class VORLIN_PATHWEAVE_EXPORT NavigationCloseButton : public QAbstractButton
{
public:
    explicit NavigationCloseButton(QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class VORLIN_PATHWEAVE_EXPORT NavigationPanePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationPane)
    virtual ~NavigationPanePrivate() = default;
    // Gives other classes a way to the protected vln_d_ptr. The pane is dereferenced, so it must
    // not be null.
    static NavigationPanePrivate *get(const NavigationPane *pane) { return pane->vln_d_ptr; }
    CustomLayout::LayoutArea barArea() const;

    NavigationPane *vln_q_ptr = nullptr;
    QPointer<NavigationBar> bar;
    // Moves the picture in fadeWidget, not the pane itself. It must be stopped before it is given
    // another target.
    QPointer<QPropertyAnimation> geometryAnimation;
    // Used in both directions: the side pane runs it from 0 to 1 over 450 ms on show and from 1 to
    // 0 over 200 ms on hide.
    QPropertyAnimation *fadeAnimation = nullptr;
    // Pixels kept free on the pane's inner edge, the one facing the content. The side pane sets 6
    // and takes it off the container's width.
    int flyoutWidth = 0;
    // Shows a grabbed picture during an animation. Its parent changes: the pane while showing, the
    // pane's parent while hiding.
    QPointer<NavigationOpacityWidget> fadeWidget;
};

class NavigationMenuPrivate : public NavigationPanePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationMenu)
    QPointer<NavigationMenuBar> itemBar;
    bool autoClose = false;
};

class NavigationMainMenuPrivate : public NavigationMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationMainMenu)
    QPointer<QWidget> submenu;
};

class NavigationBackstageMenuPrivate : public NavigationMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationBackstageMenu)
};

class NavigationSidePanePrivate : public NavigationPanePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationSidePane)
    QPointer<NavigationCloseButton> closeButton;
    QPointer<NavigationPanelContainer> container;
    QPointer<QWidget> widget;
    // Compared with Qt::AlignLeft alone, so every other value is laid out as a right-hand pane.
    Qt::Alignment alignment = Qt::AlignRight;
};

class NavigationMenuItemPrivate : public NavigationItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationMenuItem)
    QPointer<NavigationMenu> ownerMenu;
    QColor color;
};

class NavigationMainMenuItemPrivate : public NavigationMenuItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationMainMenuItem)
    QPointer<NavigationMenu> menu;
};

class NavigationBackstageMenuItemPrivate : public NavigationMenuItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationBackstageMenuItem)
    QString groupName;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONPANE_P_H
