/*
 * Keeps the focus origin, tool-tip texts and action of the navigation buttons, in classes that
 * further private classes extend.
 */
#ifndef VORLIN_NAVIGATIONBUTTON_P_H
#define VORLIN_NAVIGATIONBUTTON_P_H

#include <QtCore/QPointer>
#include <QtGui/QAction>

#include "bar/NavigationButton.h"

VORLIN_BEGIN_NAMESPACE

class NavigationButtonPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationButton)
    virtual ~NavigationButtonPrivate() = default;
    NavigationButton *vln_q_ptr = nullptr;
    bool keyFocus = false;
};

class NavigationItemPrivate : public NavigationButtonPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationItem)
    QString title;
    QString description;
    // Not owned; becomes null when the action is deleted, and the item then uses its own icon and
    // text.
    QPointer<QAction> defaultAction;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONBUTTON_P_H
