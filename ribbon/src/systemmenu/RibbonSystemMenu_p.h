#ifndef VORLIN_RIBBONSYSTEMMENU_P_H
#define VORLIN_RIBBONSYSTEMMENU_P_H

#include "widgets/PopupMenu_p.h"

#include "systemmenu/RibbonSystemMenu.h"

VORLIN_BEGIN_NAMESPACE

class RibbonSystemMenuButton;

class VORLIN_RIBBON_EXPORT RibbonSystemMenuPrivate : public PopupMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonSystemMenu)
    RibbonSystemMenuPrivate() = default;

    void updateMargins() override;

    RibbonPageSystemRecentFileList *recentFileList = nullptr;
    QList<RibbonSystemMenuButton *> bottomBarButtons;
    QList<RibbonPageSystemPopup *> systemPages;
};

class VORLIN_RIBBON_EXPORT RibbonPageSystemPopupPrivate : public PopupMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonPageSystemPopup)
    RibbonPageSystemPopupPrivate() = default;

    QSize captionSize() const;
    void updateMargins() override;
    void updateActionRects() override;

    QString caption;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSYSTEMMENU_P_H
