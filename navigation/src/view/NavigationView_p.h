#ifndef VORLIN_NAVIGATIONVIEW_P_H
#define VORLIN_NAVIGATIONVIEW_P_H

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>

#include "bar/NavigationButton_p.h"
#include "frame/NavigationFrame.h"
#include "view/NavigationView.h"
#include "view/NavigationViewItem.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_PATHWEAVE_EXPORT NavigationViewPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationView)
    virtual ~NavigationViewPrivate() = default;
    static NavigationViewPrivate *get(const NavigationView *view) { return view->vln_d_ptr; }
    void setPaneOpenInternal(bool open);
    int indexOfKey(const QObject *key) const;
    NavigationViewMenuItemBar *itemBar() const;

    NavigationView *vln_q_ptr = nullptr;
    // Items are dropped on their destroyed signal, so the list never holds a dead one.
    QList<NavigationViewItem *> items;
    ExpandingMode expandingMode = ExpandedMode;
    bool paneOpen = true;
    QPointer<NavigationViewHeader> header;
    QPointer<NavigationViewMenuItems> menuItems;
    QPointer<NavigationFrame> frame;
    QPointer<NavigationViewBackButton> backButton;
    QPointer<NavigationViewMenuButton> menuButton;
    int compactModeThresholdWidth = 640;
    int expandedModeThresholdWidth = 1080;
    int panelOpenLength = 320;
    int headerLength = 52;
    QPointer<QPropertyAnimation> paneAnimation;
    bool animatePane = false;
    QPointer<NavigationViewItem> currentItem;
    QPointer<NavigationViewPageItem> settingsItem;
    // The item whose destroyed signal is being handled: removeItem must not touch it.
    const QObject *dyingItem = nullptr;
};

class NavigationViewItemPrivate : public NavigationItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationViewItem)
    QPointer<NavigationView> view;
    QPointer<QWidget> menu;
    bool destroying = false;
};

class NavigationViewPageItemPrivate : public NavigationViewItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationViewPageItem)
    QPointer<QWidget> page;
    TransitionMode transition = SlideSideTransition;
};

class NavigationViewWidgetItemPrivate : public NavigationViewItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationViewWidgetItem)
    QPointer<QWidget> widget;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONVIEW_P_H
