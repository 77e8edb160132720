/*
 * Holds the button's link to its ribbon bar and backstage, and the repaint helper that event,
 * eventFilter and mousePressEvent share.
 */
#ifndef VORLIN_RIBBONSYSTEMBUTTON_P_H
#define VORLIN_RIBBONSYSTEMBUTTON_P_H

#include <QtCore/QPointer>

#include "systemmenu/RibbonSystemButton.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_RIBBON_EXPORT RibbonSystemButtonPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonSystemButton)
    explicit RibbonSystemButtonPrivate(RibbonSystemButton *button) : vln_q_ptr(button) { }

    static RibbonSystemButtonPrivate *get(RibbonSystemButton *button) { return button->vln_d_func(); }
    void refreshIconOnly();
    QWidget *titleBarWidget() const;

    RibbonSystemButton *vln_q_ptr;
    // Stays null for a button built with a plain parent.
    RibbonBar *ribbonBar = nullptr;
    // Turns null by itself when the view is deleted, so the press handler can test it.
    QPointer<QWidget> backstage;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSYSTEMBUTTON_P_H
