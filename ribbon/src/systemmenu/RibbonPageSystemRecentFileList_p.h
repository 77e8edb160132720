#ifndef VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_P_H
#define VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_P_H

#include <QtCore/QList>
#include <QtCore/QRect>

#include "systemmenu/RibbonPageSystemRecentFileList.h"

class QStyleOptionMenuItem;

VORLIN_BEGIN_NAMESPACE

class VORLIN_RIBBON_EXPORT RibbonPageSystemRecentFileListPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonPageSystemRecentFileList)
    explicit RibbonPageSystemRecentFileListPrivate(RibbonPageSystemRecentFileList *page) : vln_q_ptr(page) { }
    static RibbonPageSystemRecentFileListPrivate *get(RibbonPageSystemRecentFileList *page)
    {
        return page->vln_d_func();
    }

    static constexpr int MaxEntries = 9;

    void initEntryOption(QStyleOptionMenuItem *option, const QAction *action) const;
    void updateLayout();
    QRect entryRect(const QAction *action);
    QAction *entryAt(const QPoint &pos);
    void setCurrentAction(QAction *action);
    void openEntry(QAction *action);
    bool isSelectable(const QAction *action, bool allowDisabled) const;

    RibbonPageSystemRecentFileList *vln_q_ptr;
    bool layoutDirty = true;
    QAction *currentAction = nullptr;
    QList<QAction *> entryActions;
    QList<QRect> entryRects;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPAGESYSTEMRECENTFILELIST_P_H
