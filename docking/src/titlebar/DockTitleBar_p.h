#ifndef VORLIN_DOCKTITLEBAR_P_H
#define VORLIN_DOCKTITLEBAR_P_H

#include <QtCore/QPointer>

#include "titlebar/DockTitleBar.h"

VORLIN_BEGIN_NAMESPACE

class DockTitleBarPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(DockTitleBar)
    struct Item
    {
        QPointer<QWidget> widget;
        bool fromWidgetAction = false;
        QPointer<QAction> action;
    };

    void layoutItems();
    void applyButtonVisibility();
    int effectiveMinHeight(QWidget *w) const;
    static int buttonType(const Item &item);

    DockTitleBar *vln_q_ptr = nullptr;
    QIcon m_icon;
    QList<Item> m_items;
    QString m_caption;
    bool m_active = false;
    bool m_closeVisible = false;
    bool m_gripShown = false;
    bool m_autoHideVisible = false;
    bool m_menuVisible = false;
    // Layouts ask for the bar's size many times per pass; it changes only with its items, font and style.
    mutable QSize m_minimumSizeHint;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTITLEBAR_P_H
