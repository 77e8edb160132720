/*
 * Holds the state and internal helpers of the ribbon bar, along with the view widget that covers
 * it and the logo label. RibbonBarPrivate keeps the rectangles that calcRects writes and layoutBar
 * applies, plus the flags that say when they are stale or a pass is running. Tabs and pages reach
 * it through the bar to open popups, close the backstage or read the mode. The view must exist
 * before the tab bar, which takes it as its parent on construction.
 */
#ifndef VORLIN_RIBBONBAR_P_H
#define VORLIN_RIBBONBAR_P_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <VorlinBase/MaterialWidget.h>

#include "ribbonbar/RibbonBar.h"

class QPropertyAnimation;
class QKeyEvent;
class QMenu;

VORLIN_BEGIN_NAMESPACE

class RibbonTabBar;
class RibbonPagePopup;
class RibbonOverflowMenuButton;
class RibbonTitleBarWidget;
class RibbonProgressBar;
class RibbonKeyTip;
class RibbonSystemMenu;
class ToggleSwitch;
class WindowTitleBar;

// Covers the whole bar; the bar's content is painted here.
class VORLIN_RIBBON_EXPORT RibbonBarView : public MaterialWidget
{
    Q_OBJECT
public:
    explicit RibbonBarView(RibbonBar *bar);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The bar this view belongs to, kept apart from the parent pointer so that it has the right
    // type.
    RibbonBar *m_bar;
};

// The logo; alignment 1 (left) puts it at the left edge of the page area.
class RibbonBarBanner : public QLabel
{
    Q_OBJECT
public:
    explicit RibbonBarBanner(QWidget *parent);
    int alignment = Qt::AlignRight;
};

// Data members are public because the library's tab and layout classes read and write them
// directly; a change to their meaning has to be followed there too.
class VORLIN_RIBBON_EXPORT RibbonBarPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(RibbonBar)

    explicit RibbonBarPrivate(RibbonBar *bar);
    ~RibbonBarPrivate() override;

    void init();
    void initTitleArea();

    // Layout (the pass, the rectangles and the metrics)
    void updateBarLayout(bool resetControls);
    void layoutBar();
    void calcRects();
    void measureMetrics();
    QFont pageFont() const;
    int groupTitleHeight(const QFont &font) const;
    void placeOverflowButton();
    QWidget *quickAccessBarWidget() const;
    WindowTitleBar *windowTitleBar() const;
    // True while at least one update step is open, nested ones included.
    bool isUpdating() const { return m_updateCount > 0; }

    // Pages
    void activatePage(RibbonPage *page, bool animate);
    void setPageVisible(RibbonPage *page, bool visible);
    QWidget *pageParent() const;
    void reparentPages();
    // Used by a tab click while the bar is minimized; a second click on the current tab hides the
    // popup again.
    void showPagePopup(RibbonPage *page);
    void hidePagePopup();
    bool isPagePopupVisible() const;

    // Backstage cooperation
    int tabBarAreaHeight() const;
    // Height of the strip above the tabs, used as well for the quick access bar when it sits below
    // the page.
    int titleStripHeight() const;
    void setBackstageActive(bool active);
    void closeBackstage();

    // Key tips
    void setKeyTipsShowing(bool showing);
    void clearKeyTips();
    void buildKeyTipLevel(QObject *object);
    void createBarKeyTips();
    void createPageKeyTips(RibbonPage *page);
    void createMenuKeyTips(QMenu *menu);
    void placeKeyTips();
    bool activateKeyTip(RibbonKeyTip *tip);
    bool typeKeyTip(QKeyEvent *event);
    void popKeyTipLevel();
    void endContentUpdate();
    RibbonSystemMenu *keyTipSystemMenu() const;
    bool keyTipsEventFilter(QObject *object, QEvent *event);

    // Context menu and customize entry points
    QMenu *createContextMenu();
    void execCustomizeDialog(int page);
    bool hasQuickAccessActions() const;

    bool eventFilter(QObject *object, QEvent *event) override;

public Q_SLOTS:
    // Context menu entries
    void toggledCustomizeBar();
    void toggledQuickAccessBarPos();
    void toggledMinimized();

    void currentChanged(int index);
    void currentAboutToBeChanged(int index, bool &changed);
    void animationValueChanged(const QVariant &value);
    void animationFinished();

public:
    RibbonBar *vln_q_ptr;
    // Starts true so that the first calcRects measures before it uses any height.
    bool m_metricsDirty = true;
    QMargins m_layoutMargins;
    QMargins m_groupMargins;
    QPropertyAnimation *m_pageAnimation = nullptr;
    // Parent of the tab bar, and of the title area when the window's title bar does not host it.
    RibbonBarView *m_barView = nullptr;
    // Negative until measureMetrics has run; not usable as a height before that.
    int m_rowItemHeight = -1;
    int m_groupTitleHeight = 0;
    QRect m_rcTabBar;
    QRect m_rcTitleBarWidget;
    // m_rcPageArea less the room taken by the logo and, in simplified mode, by the overflow
    // button.
    QRect m_rcPage;
    QRect m_rcPageArea;
    QRect m_rcLogo;
    // Invalid when no button is wanted, which is what hides it. Its left edge is not the final
    // position.
    QRect m_rcOverflowButton;
    QRect m_rcQuickAccessBar;
    QRect m_rcProgressBar;
    // Cached result of calcRects; a width or height of zero or less means that it must be
    // computed.
    QSize m_sizeHint = QSize(-1, -1);
    RibbonTitleBarWidget *m_titleBarWidget = nullptr;
    // The QPointer members turn null when their object is destroyed elsewhere, so they are tested
    // before each use rather than once.
    QPointer<QAction> m_simplifiedAction;
    QPointer<ToggleSwitch> m_simplifiedSwitch;
    // Null until created; a layout pass stops early without it.
    RibbonTabBar *m_tabBar = nullptr;
    RibbonPagePopup *m_pagePopup = nullptr;
    QPointer<RibbonQuickAccessBar> m_quickAccessBar;
    QPointer<RibbonProgressBar> m_progressBar;
    QPointer<QToolButton> m_systemButton;
    RibbonBarBanner *m_logo = nullptr;
    RibbonOverflowMenuButton *m_overflowButton = nullptr;
    QList<QPointer<QWidget>> m_backstageHiddenWidgets;
    QList<QPointer<QAction>> m_backstageHiddenActions;
    bool m_frameThemeEnabled = false;
    bool m_savedSysMenuButtonVisible = true;
    bool m_contextualTabsVisible = true;
    bool m_minimizationEnabled = true;
    bool m_simplifiedMode = false;
    Qt::LayoutDirection m_expandDirection = Qt::RightToLeft;
    bool m_minimized = false;
    bool m_keyTipsShowing = false;
    bool m_keyTipsComplement = true;
    bool m_keyTipsEnabled = true;
    bool m_keyTipsArmed = false;
    int m_keyTipPrefix = 0;
    QList<RibbonKeyTip *> m_keyTips;
    QList<QPointer<QObject>> m_keyTipLevels;
    QPointer<QWidget> m_keyTipsFocus;
    QObject *m_toolTipManager = nullptr;
    // The context-menu action that asked for the customize dialog, while it is being shown.
    QPointer<QObject> m_customizeSender;
    bool m_titleGroupsVisible = true;
    RibbonBar::BarPosition m_quickAccessBarPosition = RibbonBar::TopPosition;
    QPixmap m_titleBackground;
    QPointer<RibbonCustomizeManager> m_customizeManager;
    QPointer<RibbonCustomizeDialog> m_customizeDialog;
    // Rows of small controls in a normal page. Simplified mode uses one row and leaves this value
    // alone, so it is still there when the mode is left.
    int m_rowItemCount = 3;
    // Depth of nested updates, raised by updateBarLayout as well as by callers that batch.
    int m_updateCount = 0;
    // Keeps the overflow button from being touched while the bar is being torn down.
    bool m_destroying = false;
    // Blocks a second layout pass from starting inside a running one.
    bool m_inLayout = false;
    bool m_relayoutQueued = false;
    // A structural change came while the bar was not shown; the pass runs when it is.
    bool m_layoutDeferred = false;
    int m_tabBarHeight = 0;
    // Test seam: the number of layout passes run so far.
    int m_layoutPasses = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBAR_P_H
