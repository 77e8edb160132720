/*
 * Holds the state of a RibbonPage and declares the work of fitting its groups into the width and
 * scrolling them when they do not fit. The page and this object point at each other through
 * vln_d_ptr and vln_q_ptr, and the fields are public, open to any class that includes this header.
 */
#ifndef VORLIN_RIBBONPAGE_P_H
#define VORLIN_RIBBONPAGE_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QList>

#include "page/RibbonPage.h"

VORLIN_BEGIN_NAMESPACE

class RibbonOverflowMenu;
class RibbonGroupScrollButton;
class RibbonTab;

class VORLIN_RIBBON_EXPORT RibbonPagePrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(RibbonPage)

    explicit RibbonPagePrivate(RibbonPage *page);
    ~RibbonPagePrivate() override;

    void setRibbonBar(RibbonBar *bar);
    void setTab(RibbonTab *tab);
    void setPageVisibleGuarded(bool visible);
    void removeGroupAt(int index, bool deleteGroup);

    void updateLayout(bool updateScroll);
    void updateScroll(bool keepButtons);
    void showScrollButtons(bool left, bool right);
    void startScroll(int from, int to);
    void scrollTick();
    QList<int> scrollSteps() const;

    // Fitting of the groups into the available width, step by step.
    int fitGroups(int total, int available);
    // total is passed by reference, so a pass can hand the changed width on to the next one, while
    // available stays fixed.
    bool stepPass(int level, bool partial, bool grow, int &total, int available);

    bool eventFilter(QObject *object, QEvent *event) override;

public Q_SLOTS:
    void pressLeftScrollButton();
    void pressRightScrollButton();
    void forcedStopScrollTimer();

public:
    RibbonPage *vln_q_ptr;
    RibbonBar *m_bar = nullptr;
    RibbonOverflowMenu *m_overflowMenu = nullptr;
    RibbonGroupScrollButton *m_buttonScrollLeft = nullptr;
    RibbonGroupScrollButton *m_buttonScrollRight = nullptr;
    QList<RibbonGroup *> m_groups;
    QList<QAction *> m_groupActions;
    RibbonTab *m_tab = nullptr;
    // QBasicTimer has no timeout signal; its ticks arrive as timer events at the object named in
    // start().
    QBasicTimer m_scrollTimer;
    QString m_title;
    QString m_contextTitle;
    QString m_contextGroupName;
    QColor m_contextColor;
    QColor m_contextTextColor;
    int m_groupsWidth = -1;
    int m_scrollIndex = 0;
    int m_scrollOffset = 0;
    int m_scrollTarget = 0;
    double m_scrollStep = 0.0;
    bool m_scrolling = false;
    int m_visibilityGuard = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPAGE_P_H
