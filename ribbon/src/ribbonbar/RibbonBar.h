/*
 * Declares the ribbon bar as a QMenuBar whose working state sits in a separate RibbonBarPrivate
 * object, reached through vln_d_ptr. Pages, modes, the title area and customization are entered
 * here, while the rectangles, metrics and cached size hint live on the private side. Changes can
 * be bracketed with beginUpdate and endUpdate; the private updateBarLayout joins the same count by
 * raising it itself and then calling endUpdate. Parent layouts ask sizeHint and heightForWidth,
 * which answer from the cached size and fill it first when it is stale.
 */
#ifndef VORLIN_RIBBONBAR_H
#define VORLIN_RIBBONBAR_H

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenuBar>

#include <VorlinGlobal/VorlinGlobal.h>

// Declared before the library namespace opens, because a declaration inside it would introduce a
// different type of the same name instead of Qt's QMenu.
class QMenu;

VORLIN_BEGIN_NAMESPACE

class RibbonPage;
class RibbonBarPrivate;
class RibbonSystemButton;
class RibbonQuickAccessBar;
class RibbonProgressBar;
class RibbonCustomizeManager;
class RibbonCustomizeDialog;
class RibbonSearchBar;
class RibbonProgressBar;

// Default texts of the bar's context menu, translated in the context "Vorlin::RibbonBar". The quick
// access bar's own texts stand beside that bar.
VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonMinimizeActionString;
VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonCustomizeActionString;
VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonShowQuickAccessToolBarAboveString;
VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonShowQuickAccessToolBarBelowString;

// The ribbon: tab row, pages with groups and controls, and the single authority over their layout.
class VORLIN_RIBBON_EXPORT RibbonBar : public QMenuBar
{
    Q_OBJECT
    Q_PROPERTY(BarPosition quickAccessBarPosition READ quickAccessBarPosition WRITE setQuickAccessBarPosition)
    Q_PROPERTY(SearchBarAppearance searchBarAppearance READ searchBarAppearance WRITE setSearchBarAppearance)
    Q_PROPERTY(bool frameThemeEnabled READ isFrameThemeEnabled WRITE setFrameThemeEnabled NOTIFY frameThemeChanged)
    Q_PROPERTY(bool setAcrylicEnabled READ isAcrylicEnabled WRITE setAcrylicEnabled)
    Q_PROPERTY(QPixmap titleBackground READ titleBackground WRITE setTitleBackground)
    Q_PROPERTY(int currentPageIndex READ currentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(bool minimized READ isMinimized WRITE setMinimized NOTIFY minimizationChanged)
    Q_PROPERTY(bool contextualTabsVisible READ isContextualTabsVisible WRITE setContextualTabsVisible)
    Q_PROPERTY(bool titleGroupsVisible READ isTitleGroupsVisible WRITE setTitleGroupsVisible)
    Q_PROPERTY(bool backstageVisible READ isBackstageVisible)
    Q_PROPERTY(bool simplifiedMode READ simplifiedMode WRITE setSimplifiedMode NOTIFY simplifiedModeChanged)
    Q_PROPERTY(bool movableTabs READ isMovableTabs WRITE setMovableTabs)
    Q_PROPERTY(Qt::TextElideMode tabsElideMode READ tabsElideMode WRITE setTabsElideMode)
public:
    // When the quick access bar is a child of the bar view, BottomPosition gives it a strip of its
    // own under the page area. TopPosition puts it at the left end of the tab row, and it gets
    // that place only while contextual tabs are switched off.
    enum BarPosition : int { TopPosition = 1, BottomPosition = 2 };
    Q_ENUM(BarPosition)
    enum SearchBarAppearance : int { SearchBarCentral = 1, SearchBarCompact = 2, SearchBarHidden = 3 };
    Q_ENUM(SearchBarAppearance)

    explicit RibbonBar(QWidget *parent = nullptr);
    ~RibbonBar() override;

    // Pages
    RibbonPage *addPage(const QString &title);
    void addPage(RibbonPage *page);
    RibbonPage *insertPage(int index, const QString &title);
    void insertPage(int index, RibbonPage *page);
    void movePage(RibbonPage *page, int newIndex);
    void movePage(int index, int newIndex);
    void removePage(RibbonPage *page);
    void removePage(int index);
    void detachPage(RibbonPage *page);
    void detachPage(int index);
    void clearPages();
    QList<RibbonPage *> pages() const;
    RibbonPage *page(int index) const;
    int pageIndex(RibbonPage *page) const;
    int pageCount() const;
    // May be null: the layout code tests the result before it touches the page, and other callers
    // need the same test.
    RibbonPage *currentPage() const;
    int currentPageIndex() const;

    // Update batching
    void beginUpdate();
    // Balances one beginUpdate. Updates nest through a counter, and the layout code raises that
    // counter directly before calling this, so an unmatched call would upset its bookkeeping.
    void endUpdate();
    void updateLayout();
    int rowItemHeight() const;
    int rowItemCount() const;

    // Modes
    bool isMinimized() const;
    bool isMaximized() const;
    bool isMinimizationEnabled() const;
    void setMinimizationEnabled(bool enabled);
    // While minimized, the page area adds nothing to the bar's height, yet the page rectangle
    // keeps its full height, because a click on a tab then opens the page as a popup.
    void setMinimized(bool minimized);
    void setMinimizedFlag(bool minimized);
    void setMaximized(bool maximized);
    void minimize();
    void maximize();
    bool simplifiedMode() const;
    // Simplified mode lays the page out as one slightly taller row without group captions, and
    // reserves room at the right for an overflow button. Row and caption heights therefore differ
    // between the modes and must be measured again after a switch.
    void setSimplifiedMode(bool simplified);
    bool simplifiedModeEnabled() const;
    void setSimplifiedModeEnabled(bool enabled);
    QAction *simplifiedAction() const;
    Qt::LayoutDirection expandDirection() const;
    void setExpandDirection(Qt::LayoutDirection direction);

    // Appearance
    RibbonQuickAccessBar *quickAccessBar() const;
    RibbonProgressBar *progressBar();
    BarPosition quickAccessBarPosition() const;
    void setQuickAccessBarPosition(BarPosition position);
    QPixmap logoPixmap() const;
    // The layout compares the banner's alignment with Qt::AlignLeft exactly. A combined value such
    // as Qt::AlignLeft | Qt::AlignVCenter does not match and lands on the right.
    void setLogoPixmap(const QPixmap &pixmap, Qt::AlignmentFlag alignment = Qt::AlignRight);
    QPixmap titleBackground() const;
    void setTitleBackground(const QPixmap &pixmap);
    bool isContextualTabsVisible() const;
    bool isTitleGroupsVisible() const;
    bool isMovableTabs() const;
    void setMovableTabs(bool movable);
    Qt::TextElideMode tabsElideMode() const;
    void setTabsElideMode(Qt::TextElideMode mode);
    bool keyTipsEnabled() const;
    void setKeyTipsEnable(bool enable);
    bool isKeyTipsComplement() const;
    void setKeyTipsComplement(bool complement);
    bool isKeyTipsShowing() const;
    void setKeyTip(QAction *action, const QString &keyTip);

    // Title area: search box, title buttons, and the window's title bar
    RibbonSearchBar *searchBar() const;
    SearchBarAppearance searchBarAppearance() const;
    void setSearchBarAppearance(SearchBarAppearance appearance);
    QAction *addTitleButton(const QIcon &icon, const QString &toolTip);
    void removeTitleButton(QAction *action);
    bool isFrameThemeEnabled() const;
    bool isAcrylicEnabled() const;

    // Tab row
    QMenu *addMenu(const QString &text);
    using QMenuBar::addAction;
    // Overloads declared in this class would hide the whole addAction set inherited from QMenuBar,
    // so the using-declaration above has to stay for the plain forms to remain callable.
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr);
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style);

    // Application button and backstage
    QAction *addSystemButton(const QString &text);
    QAction *addSystemButton(const QIcon &icon, const QString &text);
    RibbonSystemButton *systemButton() const;
    bool isBackstageVisible() const;

    // Customization
    RibbonCustomizeManager *customizeManager();
    RibbonCustomizeDialog *customizeDialog();

    static QString tr_compatible(const char *text, const char *disambiguation = nullptr);
    static bool loadTranslation(const QString &country = QString());

    virtual void paintContent(QPainter *painter);

    QSize sizeHint() const override;
    // The width has no influence, since the height is built from row, caption, margin and strip
    // heights and nothing wraps.
    int heightForWidth(int width) const override;

public Q_SLOTS:
    void showCustomizeDialog();
    void setCurrentPageIndex(int index);
    // When on, the layout reserves a title-high strip above the tab row for the group titles,
    // unless a separate window title bar is showing, in which case the tab row starts at the top
    // edge.
    void setContextualTabsVisible(bool visible = true);
    void setTitleGroupsVisible(bool visible = true);
    void setFrameThemeEnabled(bool enabled = true);
    void setAcrylicEnabled(bool enabled = true);

Q_SIGNALS:
    void simplifiedModeChanged(bool enabled);
    void minimizationChanged(bool minimized);
    // The slot answers through the bool reference, so it must be connected directly; a queued slot
    // would run after the emitter has already gone on.
    void pageAboutToBeChanged(RibbonPage *page, bool &changed);
    void currentPageIndexChanged(int index);
    void currentPageChanged(RibbonPage *page);
    void keyTipsShowed(bool showed);
    // The event is valid only while it is being delivered, so a slot must not keep the pointer.
    void showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event);
    void frameThemeChanged(bool enabled);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // QMenuBar has this public. Outside code gets here through show() and hide() or a base class
    // pointer, as the call is virtual.
    void setVisible(bool visible) override;

    RibbonBarPrivate *vln_d_ptr;

private:
    friend class RibbonPage;
    friend class RibbonPagePrivate;
    friend class RibbonGroup;
    friend class RibbonGroupPrivate;
    friend class RibbonTab;
    friend class RibbonTabBar;
    Q_DISABLE_COPY(RibbonBar)

public:
    // The library's own classes reach the private object through this.
    VORLIN_DECLARE_PRIVATE(RibbonBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBAR_H
