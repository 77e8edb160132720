/*
 * Holds the working state of the tool bar control together with two helper widgets, the separator
 * and the overflow menu, which both keep a pointer back to the control. Items are collected in
 * groups; a group carries its row, rectangle and size, so measuring and placing can treat it as
 * one block.
 */
#ifndef VORLIN_RIBBONTOOLBARCONTROL_P_H
#define VORLIN_RIBBONTOOLBARCONTROL_P_H

#include <QtCore/QMap>
#include <QtCore/QPointer>

#include <VorlinBase/PopupMenu.h>

#include "controls/RibbonControl_p.h"
#include "controls/RibbonToolBarControl.h"

VORLIN_BEGIN_NAMESPACE

class RibbonToolBarSeparator : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonToolBarSeparator(RibbonToolBarControl *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RibbonToolBarControl *m_control;
};

class VORLIN_RIBBON_EXPORT RibbonToolBarOverflowMenu : public PopupMenu
{
    Q_OBJECT
public:
    explicit RibbonToolBarOverflowMenu(RibbonToolBarControl *control);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    RibbonToolBarControl *m_control;
};

class VORLIN_RIBBON_EXPORT RibbonToolBarControlPrivate : public RibbonControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonToolBarControl)

    struct Item {
        QRect savedRect;
        // Guarded pointers: they turn null when the action or widget is destroyed elsewhere, so
        // test them before use, as isSeparator does. An item whose action is gone no longer counts
        // as a separator.
        QPointer<QAction> action;
        QPointer<QWidget> widget;
        bool isSeparator() const { return action && action->isSeparator(); }
    };
    struct ItemGroup {
        int row = -1;
        QRect rect;
        // QSize(-1, -1) is invalid to Qt, which keeps "not measured" apart from a measured size of
        // 0 by 0.
        QSize size = QSize(-1, -1);
        QList<Item> items;
    };
    enum { FullHeightRow = 1000 };

    bool groupHidden() const;
    int rowHeight() const;
    void measureGroup(ItemGroup &group) const;
    void measure(int height);
    // One placing pass over the item groups; returns the layout width.
    int place(const QRect &rect, bool apply);
    void applyGroupProperties();
    void fillOverflowMenu(QMenu *menu);
    void returnLentWidgets();

    RibbonToolBarOverflowMenu *overflowMenu = nullptr;
    QList<ItemGroup> groups;
    int margin = 0;
    int rowsCount = 2;
    QSize sizeHint = QSize(-1, -1);
    QList<int> candidateWidths;
    QMap<int, int> widthLimits;
    bool dirty = true;
    int rowsUsed = -1;
    int overflowStep = 0;
    int layoutWidth = 0;
    int separatorExtent = 0;
    // Scratch rows of a placing pass, reused.
    QList<int> rowWidths;
    QList<int> rowTops;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONTOOLBARCONTROL_P_H
