/*
 * Keeps the state behind the quick access bar out of its public header; the customize action is
 * held through a QPointer, so that pointer reads null once the action is deleted.
 */
#ifndef VORLIN_RIBBONQUICKACCESSBAR_P_H
#define VORLIN_RIBBONQUICKACCESSBAR_P_H

#include <QtCore/QPointer>

#include "RibbonQuickAccessBar.h"

VORLIN_BEGIN_NAMESPACE

class RibbonQuickAccessBarPrivate : public QObject
{
public:
    explicit RibbonQuickAccessBarPrivate(RibbonQuickAccessBar *bar) : vln_q_ptr(bar) { }
    void init();

    RibbonQuickAccessBar *vln_q_ptr;
    QPointer<RibbonQuickButtonAction> m_customizeAction;
    ActionGroupCustomization *m_customization = nullptr;
    bool m_movingCustomizeAction = false;
    VORLIN_DECLARE_PUBLIC(RibbonQuickAccessBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONQUICKACCESSBAR_P_H
