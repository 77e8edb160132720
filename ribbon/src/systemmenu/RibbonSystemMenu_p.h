/*
 * Keeps the state behind the menu and its pages, and overrides the margin and item layout steps of
 * the base popup.
 */
#ifndef VORLIN_RIBBONSYSTEMMENU_P_H
#define VORLIN_RIBBONSYSTEMMENU_P_H

#include <QtCore/QPointer>

#include "widgets/PopupMenu_p.h"

#include "systemmenu/RibbonPageSystemRecentFileList.h"
#include "systemmenu/RibbonSystemMenu.h"

VORLIN_BEGIN_NAMESPACE

class RibbonSystemMenuButton;

class VORLIN_RIBBON_EXPORT RibbonSystemMenuPrivate : public PopupMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonSystemMenu)
    RibbonSystemMenuPrivate() = default;

    void updateMargins() override;

    // The application may delete any of these; the lists skip what is gone.
    QPointer<RibbonPageSystemRecentFileList> recentFileList;
    // The order is the order of adding, which updateLayout turns into right to left.
    QList<QPointer<RibbonSystemMenuButton>> bottomBarButtons;
    // The pages are children of the menu; these entries do not own them.
    QList<QPointer<RibbonPageSystemPopup>> systemPages;
};

class VORLIN_RIBBON_EXPORT RibbonPageSystemPopupPrivate : public PopupMenuPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonPageSystemPopup)
    RibbonPageSystemPopupPrivate() = default;

    // Gives updateMargins its height and the page's sizeHint its width.
    QSize captionSize() const;
    void updateMargins() override;
    void updateActionRects() override;

    // Still empty while the base class is being built, so the constructor sets it and then
    // measures the margins again.
    QString caption;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSYSTEMMENU_P_H
