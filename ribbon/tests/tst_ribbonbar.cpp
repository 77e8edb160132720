#include "ribbontestutil.h"
#include <VorlinRibbon/RibbonQuickAccessBar.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollBar>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonProgressBar.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_USE_NAMESPACE
using GS = RibbonControlSizeDefinition;

// A group of the given width that never reduces (size definition 0x11).
static RibbonGroup *addRigidGroup(RibbonPage *page, int width)
{
    RibbonGroup *group = page->addGroup(QStringLiteral("Rigid"));
    group->setSizeDefinition({});
    group->addControl(new FixedControl(QStringLiteral("c"), nullptr, QSize(width - 6, 22)));
    return group;
}

static RibbonPage *addContextPage(RibbonBar *bar, const QString &title, const QString &context, const QString &name)
{
    RibbonPage *page = bar->addPage(title);
    page->setContextTitle(context);
    page->setContextGroupName(name);
    return page;
}

class tst_RibbonBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_style = installFixedStyle(); }

    void emptyBar();
    void pagesAndSwitching();
    void vetoedSwitch();
    void insertPageTwice();
    void pageGroupsListing();

    void scrollSteps();
    void scrollTickSize_data();
    void scrollTickSize();
    void fittingPageHasNoArrows();

    void contextualGrouping();
    void contextualTitleWidensTab();
    void upperCaseTabs();

    void modeTransitions();
    void minimizationDisabled();
    void minimizedTabOpensPopup();
    void overflowButtonPlacement();
    void simplifiedMetrics();
    void minimizedGeometry();
    void logoRectangles_data();
    void logoRectangles();
    void peripheryRectangles_data();
    void peripheryRectangles();
    void deletedQuickAccessBar_data();
    void deletedQuickAccessBar();
    void heightForWidthFollowsSizeHint();
    void layoutBatching();
    void unmatchedEndUpdate();
    void backstageHidesAndRestores();

    void mainWindow();
    void scrollAreaRanges();
    void translations();

private:
    FixedStyle *m_style = nullptr;
};

void tst_RibbonBar::emptyBar()
{
    RibbonBar bar;
    bar.resize(600, 200);
    bar.updateLayout();
    QVERIFY(!bar.currentPage());
    QCOMPARE(bar.currentPageIndex(), -1);
    QVERIFY(!bar.page(0));
    QCOMPARE(bar.pageIndex(nullptr), -1);
    QVERIFY(!bar.grab().isNull());
}

void tst_RibbonBar::pagesAndSwitching()
{
    RibbonBar bar;
    bar.resize(600, 200);
    RibbonPage *first = bar.addPage(QStringLiteral("First"));
    RibbonPage *second = bar.addPage(QStringLiteral("Second"));
    RibbonPage *inserted = bar.insertPage(0, QStringLiteral("Zero"));
    QCOMPARE(bar.pages(), QList<RibbonPage *>({inserted, first, second}));
    QCOMPARE(first->ribbonBar(), &bar);

    QStringList order;
    connect(&bar, &RibbonBar::currentPageIndexChanged, this, [&](int index) { order << QStringLiteral("index %1").arg(index); });
    connect(&bar, &RibbonBar::currentPageChanged, this, [&](RibbonPage *page) { order << page->title(); });
    bar.setCurrentPageIndex(2);
    QCOMPARE(order, QStringList({QStringLiteral("index 2"), QStringLiteral("Second")}));
    QCOMPARE(bar.currentPage(), second);
    QVERIFY(!second->isHidden());
    QVERIFY(first->isHidden());

    bar.movePage(second, 0);
    QCOMPARE(bar.pageIndex(second), 0);
    bar.movePage(0, 7);
    QCOMPARE(bar.pageIndex(second), 0);

    bar.detachPage(first);
    QCOMPARE(bar.pageCount(), 2);
    QVERIFY(!first->ribbonBar());
    QVERIFY(!first->parentWidget());
    QPointer<RibbonPage> gone = inserted;
    bar.removePage(inserted);
    QVERIFY(gone.isNull());
    bar.removePage(5);
    QCOMPARE(bar.pageCount(), 1);
    // A detached page can come back.
    bar.addPage(first);
    QCOMPARE(bar.pageCount(), 2);
}

void tst_RibbonBar::vetoedSwitch()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("A"));
    RibbonPage *b = bar.addPage(QStringLiteral("B"));
    bar.setCurrentPageIndex(0);
    RibbonPage *asked = nullptr;
    connect(&bar, &RibbonBar::pageAboutToBeChanged, this, [&](RibbonPage *page, bool &changed) {
        asked = page;
        changed = false;
    });
    bar.setCurrentPageIndex(1);
    QCOMPARE(asked, b);
    QCOMPARE(bar.currentPageIndex(), 0);
}

void tst_RibbonBar::insertPageTwice()
{
    RibbonBar bar;
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::insertPage: Can't add page twice.");
    bar.addPage(page);
    QCOMPARE(bar.pageCount(), 1);
}

void tst_RibbonBar::pageGroupsListing()
{
    RibbonBar bar;
    bar.resize(1600, 200);
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    RibbonGroup *one = page->addGroup(QStringLiteral("1"));
    RibbonGroup *two = page->addGroup(QStringLiteral("2"));
    RibbonGroup *appended = new RibbonGroup;
    page->insertGroup(5, appended);
    QCOMPARE(page->groups(), QList<RibbonGroup *>({one, two, appended}));
    QVERIFY(!page->group(3));
    QCOMPARE(page->groupIndex(nullptr), -1);

    // A hidden group takes no width but still counts for the page's height.
    FixedControl *tall = new FixedControl(QStringLiteral("t"), nullptr, QSize(40, 66));
    two->addControl(tall);
    two->hide();
    bar.setCurrentPageIndex(0);
    bar.updateLayout();
    QCOMPARE(appended->geometry().left(), one->geometry().right() + 1);
    QCOMPARE(page->sizeHint().height(), two->sizeHint().height());

    page->detachGroup(appended);
    QVERIFY(!appended->parentWidget());
    delete appended;
    page->removeGroupByIndex(9);
    page->clearGroups();
    QCOMPARE(page->groupCount(), 0);
}

// One rigid group 1000 pixels wide on a 400-pixel page.
struct ScrollFixture {
    ScrollFixture()
    {
        bar.resize(400, 200);
        page = bar.addPage(QStringLiteral("A"));
        addRigidGroup(page, 1000);
        bar.setCurrentPageIndex(0);
        bar.updateLayout();
        d = page->vln_d_func();
    }
    void finishScroll()
    {
        for (int i = 0; i < 100 && d->m_scrolling; ++i)
            d->scrollTick();
    }
    RibbonBar bar;
    RibbonPage *page = nullptr;
    RibbonPagePrivate *d = nullptr;
};

void tst_RibbonBar::scrollSteps()
{
    ScrollFixture f;
    QCOMPARE(f.d->m_groupsWidth, 1000);
    QCOMPARE(f.page->width(), 400);
    QCOMPARE(f.d->scrollSteps(), QList<int>({400, 400, 200}));
    QVERIFY(f.d->m_buttonScrollLeft->isHidden());
    QVERIFY(!f.d->m_buttonScrollRight->isHidden());

    f.d->pressRightScrollButton();
    QCOMPARE(f.d->m_scrollTarget, 400);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 400);
    f.d->pressRightScrollButton();
    QCOMPARE(f.d->m_scrollTarget, 600);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 600);
    QVERIFY(f.d->m_buttonScrollRight->isHidden());
    QVERIFY(!f.d->m_buttonScrollLeft->isHidden());
    // The groups moved left by the offset.
    QCOMPARE(f.page->group(0)->geometry().left(), 1 - 600);

    f.d->pressLeftScrollButton();
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 200);
}

void tst_RibbonBar::scrollTickSize_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("firstTick");
    QTest::newRow("500 ms") << 500 << 50;
    QTest::newRow("250 ms") << 250 << 133;
}

void tst_RibbonBar::scrollTickSize()
{
    QFETCH(int, interval);
    QFETCH(int, firstTick);
    const int saved = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(interval);
    ScrollFixture f;
    f.d->pressRightScrollButton();
    QCOMPARE(f.d->m_scrollOffset, firstTick);
    QVERIFY(f.d->m_scrolling);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 400);
    QApplication::setDoubleClickInterval(saved);
}

void tst_RibbonBar::fittingPageHasNoArrows()
{
    ScrollFixture f;
    f.d->pressRightScrollButton();
    f.finishScroll();
    f.bar.resize(1200, 200);
    f.bar.updateLayout();
    QCOMPARE(f.d->m_scrollOffset, 0);
    QVERIFY(f.d->m_buttonScrollLeft->isHidden());
    QVERIFY(f.d->m_buttonScrollRight->isHidden());
}

void tst_RibbonBar::contextualGrouping()
{
    RibbonBar bar;
    bar.resize(1200, 200);
    bar.addPage(QStringLiteral("Plain"));
    RibbonPage *a = addContextPage(&bar, QStringLiteral("A"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *hidden = bar.addPage(QStringLiteral("Hidden"));
    addContextPage(&bar, QStringLiteral("B"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *c = addContextPage(&bar, QStringLiteral("C"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *d = addContextPage(&bar, QStringLiteral("D"), QStringLiteral("Tools"), QString());
    RibbonPage *e = addContextPage(&bar, QStringLiteral("E"), QStringLiteral("Tools"), QString());
    hidden->setVisible(false);
    QVERIFY(!hidden->isVisible());
    bar.updateLayout();

    RibbonTabBar *tabBar = bar.vln_d_func()->m_tabBar;
    const QList<ContextualTab *> groups = tabBar->buildContextualTabs();
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0)->firstTab->page(), a);
    QCOMPARE(groups.at(0)->lastTab->page(), c);
    QCOMPARE(groups.at(0)->title(), QStringLiteral("Tools"));
    QCOMPARE(groups.at(1)->firstTab->page(), d);
    QCOMPARE(groups.at(1)->lastTab->page(), d);
    QCOMPARE(groups.at(2)->firstTab->page(), e);
    qDeleteAll(groups);
}

void tst_RibbonBar::contextualTitleWidensTab()
{
    RibbonBar bar;
    bar.resize(1200, 200);
    addContextPage(&bar, QStringLiteral("X"), QStringLiteral("A contextual title far wider than X"), QStringLiteral("n"));
    bar.updateLayout();
    RibbonTabBar *tabBar = bar.vln_d_func()->m_tabBar;
    RibbonTab *tab = tabBar->ribbonTab(0);
    QWidget *title = reinterpret_cast<QWidget *>(bar.vln_d_func()->m_titleBarWidget);
    const int needed = QFontMetrics(title->font()).horizontalAdvance(QStringLiteral("A contextual title far wider than X"))
        + 2 * tab->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, tabBar) + 1;
    QCOMPARE(tab->sizeHint().width(), needed);
}

void tst_RibbonBar::upperCaseTabs()
{
    m_style->upperCase = 1;
    RibbonBar bar;
    RibbonPage *page = bar.addPage(QStringLiteral("Home"));
    RibbonTab *tab = bar.vln_d_func()->m_tabBar->ribbonTab(0);
    RibbonOptionHeaderStyleOption option;
    tab->initStyleOption(&option);
    QCOMPARE(option.text, QStringLiteral("HOME"));
    QCOMPARE(page->title(), QStringLiteral("Home"));
}

void tst_RibbonBar::modeTransitions()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("A"));
    QStringList order;
    connect(&bar, &RibbonBar::minimizationChanged, this, [&](bool on) { order << QStringLiteral("minimized %1").arg(on); });
    connect(&bar, &RibbonBar::simplifiedModeChanged, this, [&](bool on) { order << QStringLiteral("simplified %1").arg(on); });
    bar.setMinimized(true);
    bar.setMinimized(true);
    QCOMPARE(order, QStringList({QStringLiteral("minimized 1")}));
    QCOMPARE(bar.page(0)->parentWidget(), static_cast<QWidget *>(bar.vln_d_func()->m_pagePopup));

    order.clear();
    bar.setSimplifiedMode(true);
    QCOMPARE(order, QStringList({QStringLiteral("minimized 0"), QStringLiteral("simplified 1")}));
    QVERIFY(bar.simplifiedAction()->isChecked());
    QCOMPARE(bar.page(0)->parentWidget(), static_cast<QWidget *>(bar.vln_d_func()->m_barView));

    order.clear();
    bar.simplifiedAction()->setChecked(false);
    QCOMPARE(order, QStringList({QStringLiteral("simplified 0")}));
    bar.setSimplifiedModeEnabled(false);
    QVERIFY(!bar.simplifiedModeEnabled());
}

void tst_RibbonBar::minimizationDisabled()
{
    RibbonBar bar;
    bar.setMinimized(true);
    QSignalSpy spy(&bar, &RibbonBar::minimizationChanged);
    bar.setMinimizationEnabled(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    bar.setMinimized(true);
    QVERIFY(!bar.isMinimized());
    QCOMPARE(spy.count(), 1);
}

void tst_RibbonBar::minimizedTabOpensPopup()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.show();
    RibbonPage *a = bar.addPage(QStringLiteral("A"));
    bar.addPage(QStringLiteral("B"));
    bar.setCurrentPageIndex(0);
    bar.setMinimized(true);
    RibbonBarPrivate *d = bar.vln_d_func();
    QVERIFY(!d->isPagePopupVisible());
    RibbonTab *tab = d->m_tabBar->ribbonTab(0);
    tab->clicked();
    QVERIFY(d->isPagePopupVisible());
    QCOMPARE(a->parentWidget(), static_cast<QWidget *>(d->m_pagePopup));
    QVERIFY(!a->isHidden());
    // The current tab clicked again while its popup shows closes it.
    tab->clicked();
    QVERIFY(!d->isPagePopupVisible());
    // Every change of the minimized flag hides the popup first.
    tab->clicked();
    bar.setMinimized(false);
    QVERIFY(!d->isPagePopupVisible());
    QCOMPARE(a->parentWidget(), static_cast<QWidget *>(d->m_barView));
}

void tst_RibbonBar::overflowButtonPlacement()
{
    RibbonBar bar;
    bar.resize(300, 200);
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    for (int i = 0; i < 4; ++i) {
        RibbonGroup *group = page->addGroup(QStringLiteral("G%1").arg(i));
        group->addAction(QIcon(), QStringLiteral("Command %1").arg(i), Qt::ToolButtonTextBesideIcon);
        group->addAction(QIcon(), QStringLiteral("Other %1").arg(i), Qt::ToolButtonTextBesideIcon);
    }
    bar.setCurrentPageIndex(0);
    bar.show();
    bar.setSimplifiedMode(true);
    bar.updateLayout();
    RibbonBarPrivate *d = bar.vln_d_func();
    RibbonPagePrivate *pd = page->vln_d_func();
    QVERIFY(!pd->m_overflowMenu->isEmptyGroups());
    QWidget *button = reinterpret_cast<QWidget *>(d->m_overflowButton);
    QVERIFY(!button->isHidden());
    QCOMPARE(static_cast<QToolButton *>(button)->menu(), static_cast<QMenu *>(pd->m_overflowMenu));
    QCOMPARE(button->x(), page->geometry().left() + qMin(pd->m_groupsWidth, page->width()) + 2);
    QCOMPARE(button->size(), d->m_rcOverflowButton.size());

    bar.resize(1600, 200);
    bar.updateLayout();
    QVERIFY(pd->m_overflowMenu->isEmptyGroups());
    QVERIFY(button->isHidden());
}

void tst_RibbonBar::simplifiedMetrics()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    QCOMPARE(bar.rowItemCount(), 3);
    QCOMPARE(bar.rowItemHeight(), 22);
    QVERIFY(bar.isTitleGroupsVisible());
    bar.setSimplifiedMode(true);
    QCOMPARE(bar.rowItemCount(), 1);
    QCOMPARE(bar.rowItemHeight(), 22 + vln_DPIScaled(5, &bar));
    QVERIFY(!bar.isTitleGroupsVisible());
    QCOMPARE(bar.vln_d_func()->m_groupTitleHeight, 0);
    QCOMPARE(bar.vln_d_func()->pageFont().pointSizeF(), bar.font().pointSizeF() * 1.2);
}

void tst_RibbonBar::minimizedGeometry()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"));
    RibbonBarPrivate *d = bar.vln_d_func();
    const int tabHeight = d->m_tabBar->sizeHint().height();
    const int caption = int(QFontMetrics(bar.font()).height() * 1.2);
    const int pageHeight = caption + 3 * 22 + 1 + 1 + 3 + 3;
    // Contextual tabs visible and no window title bar: the tab row starts a title height down.
    QCOMPARE(bar.sizeHint().height(), 30 + tabHeight - 1 + pageHeight);
    QCOMPARE(d->m_rcTabBar.top(), 30);
    QCOMPARE(d->m_rcTitleBarWidget, QRect(0, 0, 800, 30));

    bar.setMinimized(true);
    QCOMPARE(bar.sizeHint().height(), 30 + tabHeight);
    QCOMPARE(d->m_rcPageArea, QRect(0, 0, 800, pageHeight));

    bar.setMinimized(false);
    bar.setContextualTabsVisible(false);
    QCOMPARE(d->m_rcTabBar.top(), 0);
    QVERIFY(d->m_rcTitleBarWidget.isEmpty());
}

void tst_RibbonBar::logoRectangles_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("right") << int(Qt::AlignRight);
}

void tst_RibbonBar::logoRectangles()
{
    QFETCH(int, alignment);
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"));
    bar.setCurrentPageIndex(0);
    QPixmap logo(50, 40);
    logo.fill(Qt::red);
    bar.setLogoPixmap(logo, Qt::AlignmentFlag(alignment));
    RibbonBarPrivate *d = bar.vln_d_func();
    const int width = d->m_logo->sizeHint().width();
    if (alignment == Qt::AlignLeft) {
        QCOMPARE(d->m_rcLogo.left(), 0);
        QCOMPARE(d->m_rcPage.left(), width);
        QCOMPARE(d->m_rcPage.right(), 799);
    } else {
        QCOMPARE(d->m_rcPage.left(), 0);
        QCOMPARE(d->m_rcPage.right(), 799 - width);
        QCOMPARE(d->m_rcLogo.right(), 799);
    }
    QCOMPARE(bar.currentPage()->geometry(), d->m_rcPage);
    bar.setLogoPixmap(QPixmap());
    QVERIFY(d->m_logo->isHidden());
    QCOMPARE(d->m_rcPage.right(), 799);
}

// Stands in for the quick access bar: the layout finds it by its object name.
class QuickAccessStandIn : public QWidget
{
public:
    explicit QuickAccessStandIn(QWidget *parent) : QWidget(parent)
    {
        // A quick access bar the bar made itself steps aside.
        for (QWidget *own : parent->window()->findChildren<QWidget *>(QStringLiteral("vln_Ribbon_Quick_Access_Bar"))) {
            own->setObjectName(QString());
            own->hide();
        }
        setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    }
    QSize sizeHint() const override { return QSize(60, 24); }
};

void tst_RibbonBar::deletedQuickAccessBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("contextual");
    QTest::newRow("on top") << int(RibbonBar::TopPosition) << false;
    QTest::newRow("on top, title strip") << int(RibbonBar::TopPosition) << true;
    QTest::newRow("below") << int(RibbonBar::BottomPosition) << false;
}

void tst_RibbonBar::deletedQuickAccessBar()
{
    // The application may delete the bar's quick access bar; the bar lays out without it.
    QFETCH(int, position);
    QFETCH(bool, contextual);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    bar.setContextualTabsVisible(contextual);
    bar.setQuickAccessBarPosition(RibbonBar::BarPosition(position));
    bar.updateLayout();
    delete bar.quickAccessBar();
    QVERIFY(!bar.quickAccessBar());
    bar.updateLayout();
    bar.setQuickAccessBarPosition(position == int(RibbonBar::TopPosition) ? RibbonBar::BottomPosition
                                                                          : RibbonBar::TopPosition);
    bar.setContextualTabsVisible(!contextual);
    bar.updateLayout();
    QVERIFY(bar.vln_d_func()->m_rcQuickAccessBar.isNull());
}

void tst_RibbonBar::peripheryRectangles_data()
{
    QTest::addColumn<int>("position"); // 0: no quick access bar
    QTest::addColumn<bool>("contextual");
    QTest::addColumn<bool>("progress");
    QTest::newRow("progress only") << 0 << false << true;
    QTest::newRow("quick access below") << int(RibbonBar::BottomPosition) << false << false;
    QTest::newRow("quick access below, progress") << int(RibbonBar::BottomPosition) << false << true;
    QTest::newRow("quick access on top") << int(RibbonBar::TopPosition) << false << false;
    QTest::newRow("quick access in the title strip") << int(RibbonBar::TopPosition) << true << false;
}

void tst_RibbonBar::peripheryRectangles()
{
    QFETCH(int, position);
    QFETCH(bool, contextual);
    QFETCH(bool, progress);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    bar.setContextualTabsVisible(contextual);
    RibbonBarPrivate *d = bar.vln_d_func();
    QWidget *quickAccess = nullptr;
    // The bar's own quick access bar steps aside; the stand-in takes its place.
    bar.quickAccessBar()->setObjectName(QString());
    if (position != 0) {
        quickAccess = new QuickAccessStandIn(d->m_barView);
        bar.setQuickAccessBarPosition(RibbonBar::BarPosition(position));
    }
    RibbonProgressBar *progressBar = progress ? bar.progressBar() : nullptr;
    if (progressBar)
        QCOMPARE(bar.progressBar(), progressBar);
    bar.updateLayout();

    const int title = 30;
    const int tabTop = contextual ? title : 0;
    const int tabHeight = d->m_tabBar->sizeHint().height();
    const int caption = int(QFontMetrics(bar.font()).height() * 1.2);
    const int pageBottom = tabTop + tabHeight - 1 + caption + 3 * 22 + 1 + 1 + 3 + 3;
    int height = pageBottom;
    int tabLeft = 0;
    if (position == RibbonBar::BottomPosition) {
        QCOMPARE(d->m_rcQuickAccessBar, QRect(0, pageBottom, 60, title));
        height += title;
    } else if (position == RibbonBar::TopPosition && !contextual) {
        QCOMPARE(d->m_rcQuickAccessBar, QRect(0, 0, 60, 24));
        tabLeft = 60;
    } else {
        QVERIFY(d->m_rcQuickAccessBar.isNull());
    }
    if (quickAccess && !d->m_rcQuickAccessBar.isNull())
        QCOMPARE(quickAccess->geometry(), d->m_rcQuickAccessBar);
    QCOMPARE(d->m_rcTabBar.left(), tabLeft);
    if (progressBar) {
        const int progressHeight = progressBar->sizeHint().height();
        QVERIFY(progressHeight > 0);
        QCOMPARE(d->m_rcProgressBar, QRect(0, pageBottom, 800, progressHeight));
        QCOMPARE(progressBar->geometry(), d->m_rcProgressBar);
        QVERIFY(progressBar->isVisible() || !bar.isVisible());
        height += progressHeight;
    } else {
        QVERIFY(d->m_rcProgressBar.isNull());
    }
    QCOMPARE(bar.sizeHint().height(), height);

    // The application may delete what it was handed; the bar lays out without it.
    delete progressBar;
    delete quickAccess;
    bar.updateLayout();
    QVERIFY(d->m_rcProgressBar.isNull());
    QVERIFY(d->m_rcQuickAccessBar.isNull());
    QCOMPARE(bar.sizeHint().height(), pageBottom);
}

class TallBar : public RibbonBar
{
public:
    QSize sizeHint() const override { return QSize(400, 123); }
};

void tst_RibbonBar::heightForWidthFollowsSizeHint()
{
    TallBar tall;
    QCOMPARE(tall.heightForWidth(10), 123);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.addPage(QStringLiteral("A"));
    const int height = bar.heightForWidth(10);
    QVERIFY(height > 0);
    QCOMPARE(height, bar.RibbonBar::sizeHint().height());
    bar.setMinimized(true);
    QCOMPARE(bar.heightForWidth(500), bar.vln_d_func()->m_tabBar->sizeHint().height() + 30);
}

void tst_RibbonBar::layoutBatching()
{
    RibbonBar bar;
    bar.resize(800, 200);
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    RibbonBarPrivate *d = bar.vln_d_func();
    const int before = d->m_layoutPasses;
    bar.beginUpdate();
    bar.beginUpdate();
    for (int i = 0; i < 5; ++i)
        page->addGroup(QStringLiteral("G%1").arg(i))->addAction(QIcon(), QStringLiteral("Action"), Qt::ToolButtonTextUnderIcon);
    bar.addPage(QStringLiteral("B"));
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before);
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before + 1);
    // Outside a bracket every change lays out once.
    page->group(0)->setTitle(QStringLiteral("Renamed"));
    QCOMPARE(d->m_layoutPasses, before + 2);
}

void tst_RibbonBar::unmatchedEndUpdate()
{
    RibbonBar bar;
    bar.resize(800, 200);
    RibbonBarPrivate *d = bar.vln_d_func();
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::endUpdate: called without a matching beginUpdate()");
    bar.endUpdate();
    QCOMPARE(d->m_updateCount, 0);
    // Batching still works afterwards.
    const int before = d->m_layoutPasses;
    bar.beginUpdate();
    bar.addPage(QStringLiteral("A"));
    bar.addPage(QStringLiteral("B"));
    QCOMPARE(d->m_layoutPasses, before);
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before + 1);
}

void tst_RibbonBar::backstageHidesAndRestores()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("A"));
    RibbonBarPrivate *d = bar.vln_d_func();
    bar.show();
    bar.setSimplifiedModeEnabled(false);

    // Without the style hint nothing is touched.
    d->setBackstageActive(true);
    QVERIFY(!d->m_tabBar->isHidden());

    m_style->backstageHidesTabs = 1;
    d->setBackstageActive(true);
    QVERIFY(d->m_tabBar->isHidden());
    d->setBackstageActive(false);
    QVERIFY(!d->m_tabBar->isHidden());
    // The simplified switch was hidden before and stays hidden.
    QVERIFY(!bar.simplifiedAction()->isVisible());
}

void tst_RibbonBar::mainWindow()
{
    RibbonMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("RibbonMainWindow"));
    RibbonBar *bar = window.ribbonBar();
    QVERIFY(bar);
    QCOMPARE(window.ribbonBar(), bar);
    QCOMPARE(window.menuWidget(), bar);

    RibbonMainWindow other;
    other.setMenuWidget(new QLabel(QStringLiteral("not a ribbon")));
    QVERIFY(!other.ribbonBar());
    QVERIFY(qobject_cast<QLabel *>(other.menuWidget()));
    QCOMPARE(QByteArray(getRibbonVersion()), QByteArray("8.0.0"));
}

class ContentArea : public RibbonScrollArea
{
public:
    QSize content;
    QSize viewportSizeHint() const override { return content; }
};

void tst_RibbonBar::scrollAreaRanges()
{
    ContentArea area;
    area.resize(200, 150);
    area.content = QSize(500, 400);
    area.show();
    area.updateScrollBars();
    const int vw = area.viewport()->width();
    QCOMPARE(area.horizontalScrollBar()->maximum(), 500 - vw);
    QCOMPARE(area.horizontalScrollBar()->pageStep(), vw);
    area.scrollTo(200, 100);
    area.content = QSize(50, 40);
    area.updateScrollBars();
    QCOMPARE(area.horizontalOffset(), 0.0);
    QCOMPARE(area.verticalOffset(), 0.0);
}

// Last: the translation is installed for the rest of the process.
void tst_RibbonBar::translations()
{
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::loadTranslation: no translation for \"xx_XX\"");
    QVERIFY(!RibbonBar::loadTranslation(QStringLiteral("xx_XX")));
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::loadTranslation: no translation for \"../../de_DE\"");
    QVERIFY(!RibbonBar::loadTranslation(QStringLiteral("../../de_DE")));
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Untitled"));

    QVERIFY(RibbonBar::loadTranslation(QStringLiteral("de_DE")));
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Unbenannt"));
    QCOMPARE(RibbonBar::tr_compatible("Simplified Ribbon"), QStringLiteral("Vereinfachtes Menüband"));
    // Once installed, a call loads nothing else.
    QVERIFY(RibbonBar::loadTranslation(QStringLiteral("fr_FR")));
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Unbenannt"));
    RibbonPage page;
    QCOMPARE(page.title(), QStringLiteral("Unbenannt"));

    // Every text the library shows, translated (not copied) in every language.
    const char *texts[] = {"Untitled",
                           "Simplified Ribbon",
                           "Turn on/off Ribbon Simplified Mode",
                           "Recent Documents",
                           "Item %1",
                           VlnRibbonMinimizeActionString,
                           VlnRibbonCustomizeActionString,
                           VlnRibbonShowQuickAccessToolBarAboveString,
                           VlnRibbonShowQuickAccessToolBarBelowString,
                           "Customize Quick Access Toolbar",
                           "Customize Quick Access Toolbar..."};
    for (const char *locale : {"pl_PL", "fr_FR", "it_IT", "de_DE", "ru_RU", "zh_CN"}) {
        QTranslator translator;
        QVERIFY2(translator.load(QLatin1String(locale), QStringLiteral(":/translations/ribbon")), locale);
        for (const char *source : texts) {
            const QString text = translator.translate("Vorlin::RibbonBar", source);
            QVERIFY2(!text.isEmpty() && text != QLatin1String(source), qPrintable(QLatin1String(locale) + QLatin1Char(' ') + QLatin1String(source)));
        }
    }
}

QTEST_MAIN(tst_RibbonBar)
#include "tst_ribbonbar.moc"
