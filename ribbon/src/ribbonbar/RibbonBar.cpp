/*
 * Implements the ribbon as a menu bar whose tab bar holds the page order: the tab bar reports a
 * new index, and the private object then shows that page, hides the others and emits the public
 * signals. Pages live in the bar's view while the ribbon is expanded and in a popup while it is
 * minimized. Changes that affect geometry are batched by beginUpdate() and endUpdate() through a
 * nesting counter. The bar itself paints nothing; the view calls back into paintContent(). A
 * destruction flag silences page signals and layout, so it has to be set before anything is torn
 * down.
 */
#include "ribbonbar/RibbonBar_p.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/private/qwidget_p.h>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/ToggleSwitch.h>
#include <VorlinBase/WindowTitleBar.h>

#include "backstage/RibbonBackstageView.h"
#include "controls/RibbonControl.h"
#include "progress/RibbonProgressBar.h"
#include "tooltips/RibbonToolTipManager_p.h"
#include "systemmenu/RibbonSystemButton.h"
#include "systemmenu/RibbonSystemMenu.h"
#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "customize/RibbonBarCustomizePage.h"
#include "customize/RibbonCustomizeDialog.h"
#include "customize/RibbonCustomizeManager.h"
#include "customize/RibbonQuickAccessBarCustomizePage.h"
#include "quickaccess/RibbonQuickAccessBar.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands before the library's
// namespace opens and the constructor calls it from within.
static void vln_initRibbonResources()
{
    Q_INIT_RESOURCE(ribbon);
}

VORLIN_BEGIN_NAMESPACE

// -- RibbonBarView and RibbonBarBanner ---------------------------------------------------------------------

RibbonBarView::RibbonBarView(RibbonBar *bar)
    : MaterialWidget(bar), m_bar(bar)
{
}

// This is where the ribbon becomes visible, since RibbonBar::paintEvent() is empty. The material
// background goes down first, the ribbon's areas over it, and the title picture last at half
// opacity.
void RibbonBarView::paintEvent(QPaintEvent *event)
{
    MaterialWidget::paintEvent(event);
    QPainter painter(this);
    m_bar->paintContent(&painter);
    const QPixmap background = m_bar->titleBackground();
    if (!background.isNull()) {
        painter.setOpacity(0.5);
        // The device independent size keeps the picture equally large on scaled screens: a 400x100
        // pixmap with ratio 2 is drawn 200x50. Passing LeftToRight keeps it in the top right
        // corner in right-to-left layouts too.
        const QSize size = background.deviceIndependentSize().toSize();
        painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignTop, size, rect()), background);
    }
}

RibbonBarBanner::RibbonBarBanner(QWidget *parent)
    : QLabel(parent)
{
}

// -- RibbonBarPrivate --------------------------------------------------------------------------------------

RibbonBarPrivate::RibbonBarPrivate(RibbonBar *bar)
    : QObject(nullptr), vln_q_ptr(bar)
{
    // A filter on the application makes eventFilter() run for events of objects far outside the
    // ribbon, so that method has to stay cheap. The destructor takes the filter off before it
    // touches any member.
    qApp->installEventFilter(this);
    m_pageAnimation = new QPropertyAnimation();
    connect(m_pageAnimation, &QPropertyAnimation::finished, this, &RibbonBarPrivate::animationFinished);
    connect(m_pageAnimation, &QPropertyAnimation::valueChanged, this, &RibbonBarPrivate::animationValueChanged);
}

// The title widget may be in use by the window's title bar, so it is taken back there before it is
// deleted; otherwise the title bar would be left with a pointer to a dead widget. A title bar that
// shows some other widget is left alone.
RibbonBarPrivate::~RibbonBarPrivate()
{
    qApp->removeEventFilter(this);
    VORLIN_Q(RibbonBar);
    if (m_titleBarWidget) {
        QWidget *window = q->parentWidget();
        if (window && window->isWindow()) {
            if (WindowTitleBar *titleBar = WindowTitleBar::find(window)) {
                if (titleBar->widget() == m_titleBarWidget) {
                    titleBar->setWidget(nullptr, WindowTitleBar::WidgetAlignLeft);
                    titleBar->removeAndDelete();
                }
            }
        }
        m_titleBarWidget->setParent(nullptr);
        delete m_titleBarWidget;
        m_titleBarWidget = nullptr;
    }
    // The view takes its child widgets with it, the progress bar included. The handler of that
    // bar's destroyed signal still runs here and finds this object alive.
    delete m_barView;
    delete m_pageAnimation;
}

// The popup and the view are created first because pageParent() returns one of the two, and the
// logo and the overflow button are built inside whatever it returns.
void RibbonBarPrivate::init()
{
    VORLIN_Q(RibbonBar);
    q->setBackgroundRole(QPalette::Window);
    m_pagePopup = new RibbonPagePopup(q);
    m_barView = new RibbonBarView(q);
    m_barView->setBlendType(MaterialWidget::DisabledBlend);
    m_tabBar = new RibbonTabBar(q);
    connect(m_tabBar, &AbstractTabBar::currentChanged, this, &RibbonBarPrivate::currentChanged);
    connect(m_tabBar, &AbstractTabBar::currentAboutToBeChanged, this, &RibbonBarPrivate::currentAboutToBeChanged);
    m_logo = new RibbonBarBanner(pageParent());
    m_logo->hide();
    m_overflowButton = new RibbonOverflowMenuButton(pageParent());
    m_overflowButton->setPopupMode(QToolButton::InstantPopup);
    m_overflowButton->hide();
    m_toolTipManager = new RibbonToolTipManager(this);
    initTitleArea();
}

void RibbonBarPrivate::initTitleArea()
{
    VORLIN_Q(RibbonBar);
    m_titleBarWidget = new RibbonTitleBarWidget(q);
    m_quickAccessBar = new RibbonQuickAccessBar(m_titleBarWidget);
    m_quickAccessBar->setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    m_titleBarWidget->addWidgetToLeftSide(m_quickAccessBar);
    m_quickAccessBar->hide();
    m_simplifiedAction = new QAction(q);
    m_simplifiedAction->setText(RibbonBar::tr_compatible("Simplified Ribbon"));
    m_simplifiedAction->setToolTip(RibbonBar::tr_compatible("Turn on/off Ribbon Simplified Mode"));
    m_simplifiedAction->setCheckable(true);
    m_simplifiedSwitch = new ToggleSwitch(m_titleBarWidget);
    m_simplifiedSwitch->setTextAlignment(Qt::AlignRight);
    m_simplifiedSwitch->setDefaultAction(m_simplifiedAction);
    m_titleBarWidget->addWidgetToRightSide(m_simplifiedSwitch);
    // Action and mode follow each other without a loop. A click toggles the action, which calls
    // setSimplifiedMode(); checking the action again there is no change and sends nothing. When
    // the program calls setSimplifiedMode() itself, the toggled signal calls it a second time and
    // that call ends at the equality test.
    connect(m_simplifiedAction, &QAction::toggled, q, &RibbonBar::setSimplifiedMode);
}

// Decides where pages live. It reads m_minimized, so code that changes the flag has to do so
// before asking, and then move the existing pages with reparentPages().
QWidget *RibbonBarPrivate::pageParent() const
{
    return m_minimized ? static_cast<QWidget *>(m_pagePopup) : static_cast<QWidget *>(m_barView);
}

// Gives null unless the bar sits directly in a top-level window, so callers have to test the
// result.
WindowTitleBar *RibbonBarPrivate::windowTitleBar() const
{
    QWidget *parent = vln_q_func()->parentWidget();
    return parent && parent->isWindow() ? WindowTitleBar::find(parent) : nullptr;
}

// Starts from the bar's own font at each call, so the enlargement does not pile up: a 10 point
// font gives 12 points in simplified mode and 10 again after leaving it.
QFont RibbonBarPrivate::pageFont() const
{
    QFont font = vln_q_func()->font();
    if (m_simplifiedMode)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    return font;
}

// Moves the pages, the logo and the overflow button to the popup (minimized) or the view.
void RibbonBarPrivate::reparentPages()
{
    VORLIN_Q(RibbonBar);
    QWidget *parent = pageParent();
    RibbonPage *current = q->currentPage();
    const QList<RibbonPage *> list = q->pages();
    for (RibbonPage *page : list) {
        if (page->parentWidget() == parent)
            continue;
        // setParent hides a shown page through setVisible, which must not reach the page's tab.
        RibbonPagePrivate *pd = page->vln_d_func();
        ++pd->m_visibilityGuard;
        page->setParent(parent);
        --pd->m_visibilityGuard;
        pd->setPageVisibleGuarded(page == current);
    }
    // The hidden state is read before setParent(), because reparenting hides a widget. isHidden()
    // tells the widget's own state; isVisible() would also be false when just an ancestor is
    // hidden, and a logo moved at that moment would stay hidden for good.
    for (QWidget *widget : {static_cast<QWidget *>(m_logo), static_cast<QWidget *>(m_overflowButton)}) {
        if (widget->parentWidget() == parent)
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(parent);
        widget->setVisible(!hidden);
    }
}

void RibbonBarPrivate::setPageVisible(RibbonPage *page, bool visible)
{
    page->vln_d_func()->setPageVisibleGuarded(visible);
}

// Puts a page in its place, either at once or by sliding it up while it fades in. A running
// animation is cancelled even if the call then returns for a null page or an open update, so no
// half transparent page stays behind.
void RibbonBarPrivate::activatePage(RibbonPage *page, bool animate)
{
    // A stop before the end emits no finished(), so animationFinished() will not run and the
    // effect is removed here. The target changes only after stop(), since QPropertyAnimation
    // refuses a new target while it is running.
    if (QObject *target = m_pageAnimation->targetObject()) {
        if (QWidget *widget = qobject_cast<QWidget *>(target))
            widget->setGraphicsEffect(nullptr);
        m_pageAnimation->stop();
        m_pageAnimation->setTargetObject(nullptr);
    }
    if (!page || isUpdating())
        return;
    page->setFont(pageFont());
    if (!animate) {
        page->setGeometry(m_rcPage);
        page->updateLayout();
        return;
    }
    QGraphicsOpacityEffect *effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    // The page starts just below its final place: with m_rcPage at top 60 and height 90, bottom()
    // is 149 and the start is at 150. Start and end have the same size, so the layout done now
    // holds for the whole slide.
    QRect start = m_rcPage;
    start.moveTop(m_rcPage.bottom() + 1);
    page->setGeometry(start);
    page->updateLayout();
    m_pageAnimation->setTargetObject(page);
    m_pageAnimation->setPropertyName("geometry");
    m_pageAnimation->setDuration(150);
    m_pageAnimation->setEasingCurve(QEasingCurve::OutExpo);
    m_pageAnimation->setStartValue(start);
    m_pageAnimation->setEndValue(m_rcPage);
    m_pageAnimation->start();
}

// Opacity grows evenly with time while the geometry follows the easing curve: 75 of 150
// milliseconds give 0.5. The duration test keeps the division away from zero.
void RibbonBarPrivate::animationValueChanged(const QVariant &)
{
    QWidget *page = qobject_cast<QWidget *>(m_pageAnimation->targetObject());
    if (!page || m_pageAnimation->duration() <= 0)
        return;
    if (QGraphicsOpacityEffect *effect = qobject_cast<QGraphicsOpacityEffect *>(page->graphicsEffect()))
        effect->setOpacity(double(m_pageAnimation->currentTime()) / m_pageAnimation->duration());
}

// Takes the rectangle from m_rcPage again, because a layout during the slide may have changed it
// after the end value was stored. Passing null to setGraphicsEffect() also deletes the effect.
void RibbonBarPrivate::animationFinished()
{
    QWidget *page = qobject_cast<QWidget *>(m_pageAnimation->targetObject());
    if (!page)
        return;
    page->setGeometry(m_rcPage);
    page->setGraphicsEffect(nullptr);
}

// Turns the tab index into a page for listeners of the public signal. The flag is handed on by
// reference, so what a directly connected listener writes into it gets back to the sender.
void RibbonBarPrivate::currentAboutToBeChanged(int index, bool &changed)
{
    VORLIN_Q(RibbonBar);
    // A dying bar asks nobody: the window holding it may be half destroyed, and no veto can keep it.
    if (m_destroying)
        return;
    emit q->pageAboutToBeChanged(q->page(index), changed);
}

// An index of -1 matches no page: the pages are all hidden and the signals carry -1 and a null
// page. Inside an open update the signals still go out, but activatePage() leaves the geometry
// alone.
void RibbonBarPrivate::currentChanged(int index)
{
    VORLIN_Q(RibbonBar);
    if (m_destroying)
        return;
    bool animate = !isUpdating();
    // The style decides whether pages slide, and it is also found one level behind a proxy style.
    // Any other style leaves the animation on.
    if (animate) {
        if (CommonStyle *style = qobject_cast<CommonStyle *>(q->style()))
            animate = style->isAnimationEnabled();
        else if (QProxyStyle *proxy = qobject_cast<QProxyStyle *>(q->style()))
            if (CommonStyle *base = qobject_cast<CommonStyle *>(proxy->baseStyle()))
                animate = base->isAnimationEnabled();
    }
    const QList<RibbonPage *> list = q->pages();
    for (int i = 0; i < list.size(); ++i) {
        RibbonPage *page = list.at(i);
        if (i == index) {
            // Geometry and overflow button are settled before the page is shown, so it does not
            // appear at an outdated place first.
            activatePage(page, animate);
            placeOverflowButton();
            setPageVisible(page, true);
        } else {
            setPageVisible(page, false);
        }
    }
    if (m_minimized)
        m_pagePopup->update();
    else
        q->update(m_rcPageArea);
    emit q->currentPageIndexChanged(index);
    emit q->currentPageChanged(q->page(index));
}

// Shows a page below the tabs while the ribbon is minimized, and does nothing otherwise. The
// rectangles are computed afresh, then the page area is moved under the tabs: a tab bar whose
// bottom() is 29 puts the popup at y 30 of the bar, which is then mapped to the screen. Inside the
// popup the page starts at 0,0 and fills the whole size.
void RibbonBarPrivate::showPagePopup(RibbonPage *page)
{
    VORLIN_Q(RibbonBar);
    if (!page || !m_minimized)
        return;
    calcRects();
    QRect rect = m_rcPageArea;
    rect.moveTop(m_rcTabBar.bottom() + 1);
    rect.moveTopLeft(q->mapToGlobal(rect.topLeft()));
    page->setParent(m_pagePopup);
    page->setFont(pageFont());
    page->setGeometry(QRect(QPoint(0, 0), rect.size()));
    setPageVisible(page, true);
    m_pagePopup->showAt(rect);
    page->updateLayout();
}

void RibbonBarPrivate::hidePagePopup()
{
    if (m_pagePopup && m_pagePopup->isVisible())
        m_pagePopup->hide();
}

bool RibbonBarPrivate::isPagePopupVisible() const
{
    return m_pagePopup && m_pagePopup->isVisible();
}

// The title bar's height is added only if the frame theme is on and the view reaches up into the
// title bar: tabs of 28 and a title bar of 30 give 58, otherwise the result is 28.
int RibbonBarPrivate::tabBarAreaHeight() const
{
    const RibbonBar *q = vln_q_func();
    int height = m_tabBar ? m_tabBar->sizeHint().height() : 0;
    WindowTitleBar *titleBar = windowTitleBar();
    if (m_frameThemeEnabled && titleBar && titleBar->extendViewIntoTitleBar())
        height += q->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q->window());
    return height;
}

// The switch counts only while the title widget sits in the view. With a metric of 15 and a switch
// 20 high the strip becomes 20; with the title widget placed elsewhere it stays 15.
int RibbonBarPrivate::titleStripHeight() const
{
    const RibbonBar *q = vln_q_func();
    int height = q->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q->window());
    // The simplified switch's caption is never cut, whatever the frame metric says (the
    // frame metric drops to half at device pixel ratio 2 when the application asks for 96 DPI).
    if (m_titleBarWidget && m_titleBarWidget->parentWidget() == m_barView && m_simplifiedSwitch
        && !m_simplifiedSwitch->isHidden())
        height = qMax(height, m_simplifiedSwitch->sizeHint().height());
    return height;
}

// Does nothing without a system button, without a backstage or when the backstage is not on
// screen.
void RibbonBarPrivate::closeBackstage()
{
    RibbonSystemButton *button = qobject_cast<RibbonSystemButton *>(m_systemButton);
    RibbonBackstageView *backstage = button ? button->backstage() : nullptr;
    if (backstage && vln_q_func()->isBackstageVisible())
        backstage->close();
}

// Clears the tabs, the system button and the simplified switch away while the backstage is open,
// if the style asks for that. What was showing is noted and brought back on closing, so a widget
// the program had hidden itself stays hidden. The update bracket turns all these changes into one
// layout.
void RibbonBarPrivate::setBackstageActive(bool active)
{
    VORLIN_Q(RibbonBar);
    if (!q->style()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs), nullptr, q))
        return;
    q->beginUpdate();
    WindowTitleBar *titleBar = windowTitleBar();
    if (active) {
        for (QWidget *widget : {static_cast<QWidget *>(m_tabBar), static_cast<QWidget *>(m_systemButton)}) {
            if (widget && !widget->isHidden()) {
                m_backstageHiddenWidgets.append(widget);
                widget->hide();
            }
        }
        if (m_simplifiedAction && m_simplifiedAction->isVisible()) {
            m_backstageHiddenActions.append(m_simplifiedAction);
            m_simplifiedAction->setVisible(false);
        }
        if (titleBar) {
            m_savedSysMenuButtonVisible = titleBar->isSysMenuButtonVisible();
            titleBar->setSysMenuButtonVisible(false);
        }
    } else {
        // The entries are tested because a widget or action may have been deleted while the
        // backstage was open.
        for (const QPointer<QWidget> &widget : std::as_const(m_backstageHiddenWidgets)) {
            if (widget)
                widget->show();
        }
        for (const QPointer<QAction> &action : std::as_const(m_backstageHiddenActions)) {
            if (action)
                action->setVisible(true);
        }
        m_backstageHiddenWidgets.clear();
        m_backstageHiddenActions.clear();
        if (titleBar)
            titleBar->setSysMenuButtonVisible(m_savedSysMenuButtonVisible);
    }
    q->endUpdate();
}

// Key tips get to see an event first and may swallow it, in which case the receiver never gets it.
// The state change of an MDI sub-window only triggers a layout and then travels on.
bool RibbonBarPrivate::eventFilter(QObject *object, QEvent *event)
{
    if (!m_destroying && keyTipsEventFilter(object, event))
        return true;
    if (event->type() == QEvent::WindowStateChange && qobject_cast<QMdiSubWindow *>(object)
        && static_cast<QWindowStateChangeEvent *>(event)->isOverride()) {
        if (!isUpdating() && !m_destroying)
            layoutBar();
    }
    return QObject::eventFilter(object, event);
}

// -- RibbonBar ---------------------------------------------------------------------------------------------

RibbonBar::RibbonBar(QWidget *parent)
    : QMenuBar(parent), vln_d_ptr(nullptr)
{
    vln_initRibbonResources();
    // The pointer is stored before init() runs, because init() creates children of this bar and
    // hands them the bar, through which they may reach the private object.
    vln_d_ptr = new RibbonBarPrivate(this);
    VORLIN_D(RibbonBar);
    d->init();
    // A native menu bar, as on macOS, would leave the window for the system's own menu; the ribbon
    // has to stay an ordinary widget with its children inside.
    setNativeMenuBar(false);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    CommonStyle::ensureStyle();
}

RibbonBar::~RibbonBar()
{
    VORLIN_D(RibbonBar);
    // Comes first so that the removal of the pages below emits no page signals and endUpdate()
    // starts no layout. The private object goes last, since clearPages() works through it and its
    // tab bar pointer.
    d->m_destroying = true;
    // The dialog lives beside the bar in its window; it must not outlive the bar it edits.
    delete d->m_customizeDialog;
    clearPages();
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

RibbonPage *RibbonBar::addPage(const QString &title)
{
    return insertPage(-1, title);
}

void RibbonBar::addPage(RibbonPage *page)
{
    insertPage(-1, page);
}

// The title is set before the insertion, because the other overload passes it to the tab bar. The
// caller may use the returned page, but it belongs to the bar through its parent.
RibbonPage *RibbonBar::insertPage(int index, const QString &title)
{
    RibbonPage *page = new RibbonPage(nullptr);
    page->setTitle(title);
    insertPage(index, page);
    return page;
}

void RibbonBar::insertPage(int index, RibbonPage *page)
{
    VORLIN_D(RibbonBar);
    if (!page)
        return;
    // A set m_tab marks a page that already has a tab. takePage() clears it, so a detached page
    // can be inserted again.
    if (page->vln_d_func()->m_tab) {
        qWarning("RibbonBar::insertPage: Can't add page twice.");
        return;
    }
    beginUpdate();
    RibbonPagePrivate *pd = page->vln_d_func();
    pd->setRibbonBar(this);
    page->setParent(d->pageParent());
    // The page is hidden before its tab exists. If the insertion makes it the current one,
    // currentChanged() shows it; hiding it afterwards would undo that.
    pd->setPageVisibleGuarded(false);
    d->m_tabBar->insertTab(index, page->title(), page);
    d->updateBarLayout(false);
    endUpdate();
}

void RibbonBar::movePage(RibbonPage *page, int newIndex)
{
    movePage(pageIndex(page), newIndex);
}

// Both indexes must name an existing tab: with 3 pages a newIndex of 3 is refused and not taken as
// the end. A page that is not in this bar arrives here as index -1 and is refused the same way.
void RibbonBar::movePage(int index, int newIndex)
{
    VORLIN_D(RibbonBar);
    const int count = pageCount();
    if (index < 0 || index >= count || newIndex < 0 || newIndex >= count)
        return;
    beginUpdate();
    d->m_tabBar->moveTab(index, newIndex);
    d->updateBarLayout(false);
    endUpdate();
}

// Serves both removePage(), which deletes the page, and detachPage(), which gives it back hidden
// and without a parent, so the caller owns it from then on. An index without a page changes
// nothing.
static void takePage(RibbonBar *bar, RibbonBarPrivate *d, int index, bool deletePage)
{
    RibbonPage *page = bar->page(index);
    if (!page)
        return;
    bar->beginUpdate();
    RibbonPagePrivate *pd = page->vln_d_func();
    // The page loses its links to the bar before it is deleted or released, so it no longer counts
    // as a member while its tab is being removed.
    pd->setRibbonBar(nullptr);
    pd->m_tab = nullptr;
    if (deletePage) {
        delete page;
    } else {
        page->setParent(nullptr);
        pd->setPageVisibleGuarded(false);
    }
    d->m_tabBar->removeTab(index);
    d->updateBarLayout(false);
    bar->endUpdate();
}

void RibbonBar::removePage(RibbonPage *page)
{
    removePage(pageIndex(page));
}

void RibbonBar::removePage(int index)
{
    takePage(this, vln_d_func(), index, true);
}

void RibbonBar::detachPage(RibbonPage *page)
{
    detachPage(pageIndex(page));
}

void RibbonBar::detachPage(int index)
{
    takePage(this, vln_d_func(), index, false);
}

// The outer bracket keeps the counter above zero: each removal takes it from 1 to 2 and back to 1,
// so the layout waits for the endUpdate() after the loop.
void RibbonBar::clearPages()
{
    beginUpdate();
    while (pageCount() > 0)
        removePage(0);
    endUpdate();
}

// The tab bar is the one holder of the page order, so the list is built anew at each call. Tabs
// whose object is not a RibbonPage are left out.
QList<RibbonPage *> RibbonBar::pages() const
{
    QList<RibbonPage *> list;
    const RibbonBarPrivate *d = vln_d_func();
    const int count = d->m_tabBar->count();
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (RibbonPage *page = qobject_cast<RibbonPage *>(d->m_tabBar->tabAt(i)->object()))
            list.append(page);
    }
    return list;
}

RibbonPage *RibbonBar::page(int index) const
{
    const RibbonBarPrivate *d = vln_d_func();
    if (index < 0 || index >= d->m_tabBar->count())
        return nullptr;
    return qobject_cast<RibbonPage *>(d->m_tabBar->tabAt(index)->object());
}

// Returns -1 for null and for a page of another bar. The overloads that take a page pointer rely
// on this, because page(-1) is null and their index versions then do nothing.
int RibbonBar::pageIndex(RibbonPage *page) const
{
    if (!page)
        return -1;
    const RibbonBarPrivate *d = vln_d_func();
    for (int i = 0; i < d->m_tabBar->count(); ++i) {
        if (d->m_tabBar->tabAt(i)->object() == page)
            return i;
    }
    return -1;
}

int RibbonBar::pageCount() const
{
    return vln_d_func()->m_tabBar->count();
}

RibbonPage *RibbonBar::currentPage() const
{
    return page(currentPageIndex());
}

int RibbonBar::currentPageIndex() const
{
    return vln_d_func()->m_tabBar->currentIndex();
}

void RibbonBar::setCurrentPageIndex(int index)
{
    vln_d_func()->m_tabBar->setCurrentIndex(index);
}

// Calls nest, and each needs its own endUpdate(). Until the counter is back at zero, resize events
// and updateLayout() start no layout; the last endUpdate() makes up for them.
void RibbonBar::beginUpdate()
{
    ++vln_d_func()->m_updateCount;
}

void RibbonBar::endUpdate()
{
    VORLIN_D(RibbonBar);
    if (d->m_updateCount <= 0) {
        // An unmatched call must not turn batching off for good.
        qWarning("RibbonBar::endUpdate: called without a matching beginUpdate()");
        d->m_updateCount = 0;
    } else {
        --d->m_updateCount;
    }
    if (d->m_updateCount == 0 && !d->m_destroying)
        d->layoutBar();
}

// Closes the bracket of a group or control change. Nobody sees a bar that is not shown: a program that
// builds its ribbon before the first show gets one pass then, instead of one per added control.
void RibbonBarPrivate::endContentUpdate()
{
    VORLIN_Q(RibbonBar);
    // A counter of 1 means the outermost bracket; inner ones go on to endUpdate() and merely count
    // down. The Show case in event() picks up m_layoutDeferred and runs the postponed layout.
    if (m_updateCount == 1 && !m_destroying && !q->isVisible()) {
        m_updateCount = 0;
        m_layoutDeferred = true;
        return;
    }
    q->endUpdate();
}

// Does nothing inside an open bracket, since the end of that bracket runs the layout anyway.
void RibbonBar::updateLayout()
{
    VORLIN_D(RibbonBar);
    if (d->m_updateCount <= 0 && !d->m_destroying)
        d->layoutBar();
}

// Measuring writes to the private object, so the const is cast away; the call comes first so that
// the height returned is not a stale one.
int RibbonBar::rowItemHeight() const
{
    RibbonBarPrivate *d = const_cast<RibbonBarPrivate *>(vln_d_func());
    d->measureMetrics();
    return d->m_rowItemHeight;
}

// Simplified mode has a single row, whatever count is stored. The stored count is kept and applies
// again once the mode is left.
int RibbonBar::rowItemCount() const
{
    const RibbonBarPrivate *d = vln_d_func();
    return d->m_simplifiedMode ? 1 : d->m_rowItemCount;
}

bool RibbonBar::isMinimized() const
{
    return vln_d_func()->m_minimized;
}

bool RibbonBar::isMaximized() const
{
    return !isMinimized();
}

bool RibbonBar::isMinimizationEnabled() const
{
    return vln_d_func()->m_minimizationEnabled;
}

// The ribbon is expanded before the flag is cleared, because setMinimizedFlag() ignores calls
// while minimization is disabled. In the other order a minimized ribbon would be stuck.
void RibbonBar::setMinimizationEnabled(bool enabled)
{
    VORLIN_D(RibbonBar);
    if (!enabled)
        setMinimizedFlag(false);
    d->m_minimizationEnabled = enabled;
}

void RibbonBar::setMinimized(bool minimized)
{
    setMinimizedFlag(minimized);
}

// The flag changes first, since reparentPages() asks pageParent() for the new home of the pages.
// The popup is closed before the pages leave it, and the signal comes last, when listeners find
// the new layout request already made.
void RibbonBar::setMinimizedFlag(bool minimized)
{
    VORLIN_D(RibbonBar);
    if (!d->m_minimizationEnabled || d->m_minimized == minimized)
        return;
    d->m_minimized = minimized;
    d->hidePagePopup();
    d->reparentPages();
    d->updateBarLayout(true);
    emit minimizationChanged(minimized);
}

void RibbonBar::setMaximized(bool maximized)
{
    setMinimizedFlag(!maximized);
}

void RibbonBar::minimize()
{
    setMinimizedFlag(true);
}

void RibbonBar::maximize()
{
    setMinimizedFlag(false);
}

bool RibbonBar::simplifiedMode() const
{
    return vln_d_func()->m_simplifiedMode;
}

// Switching in either direction also expands a minimized ribbon. setMinimizedFlag() asks for the
// layout itself, so only the other branch has to do it.
void RibbonBar::setSimplifiedMode(bool simplified)
{
    VORLIN_D(RibbonBar);
    if (d->m_simplifiedMode == simplified)
        return;
    d->m_simplifiedMode = simplified;
    if (d->m_simplifiedAction)
        d->m_simplifiedAction->setChecked(simplified);
    if (d->m_minimized)
        setMinimizedFlag(false);
    else
        d->updateBarLayout(true);
    emit simplifiedModeChanged(simplified);
}

bool RibbonBar::simplifiedModeEnabled() const
{
    const RibbonBarPrivate *d = vln_d_func();
    return d->m_simplifiedAction && d->m_simplifiedAction->isVisible();
}

// Simplified mode is left before its switch disappears; otherwise the user would stay in it with
// no control to turn it off.
void RibbonBar::setSimplifiedModeEnabled(bool enabled)
{
    VORLIN_D(RibbonBar);
    if (!enabled)
        setSimplifiedMode(false);
    if (d->m_simplifiedAction)
        d->m_simplifiedAction->setVisible(enabled);
    d->updateBarLayout(true);
}

QAction *RibbonBar::simplifiedAction() const
{
    return vln_d_func()->m_simplifiedAction;
}

Qt::LayoutDirection RibbonBar::expandDirection() const
{
    return vln_d_func()->m_expandDirection;
}

void RibbonBar::setExpandDirection(Qt::LayoutDirection direction)
{
    VORLIN_D(RibbonBar);
    if (d->m_expandDirection == direction)
        return;
    d->m_expandDirection = direction;
    d->updateBarLayout(true);
}

RibbonQuickAccessBar *RibbonBar::quickAccessBar() const
{
    return vln_d_func()->m_quickAccessBar;
}

// Created at the first call, so a ribbon that is never customized does not pay for it.
RibbonCustomizeManager *RibbonBar::customizeManager()
{
    VORLIN_D(RibbonBar);
    if (!d->m_customizeManager)
        d->m_customizeManager = new RibbonCustomizeManager(this);
    return d->m_customizeManager;
}

// The dialog and its two pages are made at the first call, and later calls return the same dialog
// with its pages in place.
RibbonCustomizeDialog *RibbonBar::customizeDialog()
{
    VORLIN_D(RibbonBar);
    if (!d->m_customizeDialog) {
        d->m_customizeDialog = new RibbonCustomizeDialog(this);
        d->m_customizeDialog->addPage(new RibbonQuickAccessBarCustomizePage(this));
        d->m_customizeDialog->addPage(new RibbonBarCustomizePage(this));
    }
    return d->m_customizeDialog;
}

RibbonBar::BarPosition RibbonBar::quickAccessBarPosition() const
{
    return vln_d_func()->m_quickAccessBarPosition;
}

void RibbonBar::setQuickAccessBarPosition(BarPosition position)
{
    VORLIN_D(RibbonBar);
    if (d->m_quickAccessBarPosition == position)
        return;
    d->m_quickAccessBarPosition = position;
    d->updateBarLayout(false);
}

RibbonProgressBar *RibbonBar::progressBar()
{
    VORLIN_D(RibbonBar);
    if (!d->m_progressBar) {
        d->m_progressBar = new RibbonProgressBar(d->m_barView);
        // The application may delete the bar it was given.
        connect(d->m_progressBar, &QObject::destroyed, d, [d]() { d->m_progressBar = nullptr; });
        // The title row follows the progress bar's visibility.
        if (d->m_titleBarWidget)
            d->m_progressBar->installEventFilter(d->m_titleBarWidget);
        // Shown only after the filter is installed, so the title widget also learns of this first
        // change of visibility.
        d->m_progressBar->setVisible(true);
        d->updateBarLayout(false);
    }
    return d->m_progressBar;
}

QPixmap RibbonBar::logoPixmap() const
{
    return vln_d_func()->m_logo->pixmap();
}

// A null pixmap hides the logo, and the layout then runs without it.
void RibbonBar::setLogoPixmap(const QPixmap &pixmap, Qt::AlignmentFlag alignment)
{
    VORLIN_D(RibbonBar);
    d->m_logo->setPixmap(pixmap);
    d->m_logo->alignment = alignment;
    d->m_logo->setVisible(!pixmap.isNull());
    d->updateBarLayout(false);
}

QPixmap RibbonBar::titleBackground() const
{
    return vln_d_func()->m_titleBackground;
}

// The picture is painted by the view and not by the bar, so the view needs its own update().
void RibbonBar::setTitleBackground(const QPixmap &pixmap)
{
    vln_d_func()->m_titleBackground = pixmap;
    update();
    vln_d_func()->m_barView->update();
}

bool RibbonBar::isContextualTabsVisible() const
{
    return vln_d_func()->m_contextualTabsVisible;
}

void RibbonBar::setContextualTabsVisible(bool visible)
{
    VORLIN_D(RibbonBar);
    if (d->m_contextualTabsVisible == visible)
        return;
    d->m_contextualTabsVisible = visible;
    d->updateBarLayout(false);
}

// Reports false in simplified mode even if the setting is on. The setting itself is untouched and
// counts again when the mode ends.
bool RibbonBar::isTitleGroupsVisible() const
{
    const RibbonBarPrivate *d = vln_d_func();
    return !d->m_simplifiedMode && d->m_titleGroupsVisible;
}

void RibbonBar::setTitleGroupsVisible(bool visible)
{
    VORLIN_D(RibbonBar);
    if (d->m_titleGroupsVisible == visible)
        return;
    d->m_titleGroupsVisible = visible;
    d->updateBarLayout(true);
}

bool RibbonBar::isMovableTabs() const
{
    return vln_d_func()->m_tabBar->isMovable();
}

void RibbonBar::setMovableTabs(bool movable)
{
    vln_d_func()->m_tabBar->setMovable(movable);
}

Qt::TextElideMode RibbonBar::tabsElideMode() const
{
    return vln_d_func()->m_tabBar->elideMode();
}

void RibbonBar::setTabsElideMode(Qt::TextElideMode mode)
{
    vln_d_func()->m_tabBar->setElideMode(mode);
}

bool RibbonBar::keyTipsEnabled() const
{
    return vln_d_func()->m_keyTipsEnabled;
}

void RibbonBar::setKeyTipsEnable(bool enable)
{
    vln_d_func()->m_keyTipsEnabled = enable;
}

bool RibbonBar::isKeyTipsComplement() const
{
    return vln_d_func()->m_keyTipsComplement;
}

void RibbonBar::setKeyTipsComplement(bool complement)
{
    vln_d_func()->m_keyTipsComplement = complement;
}

bool RibbonBar::isKeyTipsShowing() const
{
    return vln_d_func()->m_keyTipsShowing;
}

// The tip is a dynamic property of the action itself, so it stays with the action wherever that is
// shown and needs no cleanup here.
void RibbonBar::setKeyTip(QAction *action, const QString &keyTip)
{
    if (action)
        action->setProperty("Vorlin::KeyTip", keyTip);
}

QMenu *RibbonBar::addMenu(const QString &text)
{
    return vln_d_func()->m_tabBar->addMenu(text);
}

// The action is also registered with the bar as a widget. That makes its shortcut work in the
// window and lets its change events arrive in event(), which hands them on to the tab bar.
QAction *RibbonBar::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu)
{
    QAction *action = vln_d_func()->m_tabBar->addAction(icon, text, style, menu);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonBar::addAction(QAction *action, Qt::ToolButtonStyle style)
{
    QWidget::addAction(action);
    return vln_d_func()->m_tabBar->addAction(action, style);
}

QAction *RibbonBar::addSystemButton(const QString &text)
{
    return addSystemButton(QIcon(), text);
}

// Creates the system button on the first call. A later call keeps the button and its action with
// the first icon and text, gives it a new system menu and returns the same action.
QAction *RibbonBar::addSystemButton(const QIcon &icon, const QString &text)
{
    VORLIN_D(RibbonBar);
    RibbonSystemButton *button = qobject_cast<RibbonSystemButton *>(d->m_systemButton);
    if (!button) {
        QAction *action = new QAction(text, this);
        if (icon.isNull()) {
            QIcon standard;
            standard.addPixmap(QPixmap(QStringLiteral(":/res/vorlin.png")));
            standard.addPixmap(QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")));
            action->setIcon(standard);
        } else {
            action->setIcon(icon);
        }
        button = new RibbonSystemButton(this);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setDefaultAction(action);
        button->setPopupMode(QToolButton::InstantPopup);
        // Without an explicit icon text QAction derives one from the text and strips the mnemonic,
        // so "&File" would show as "File". Setting it keeps the text as given.
        action->setIconText(action->text());
        d->m_systemButton = button;
        d->m_tabBar->addWidgetToLeftSide(button);
    }
    button->setSystemMenu(new RibbonSystemMenu(this));
    d->updateBarLayout(false);
    return button->defaultAction();
}

RibbonSystemButton *RibbonBar::systemButton() const
{
    return qobject_cast<RibbonSystemButton *>(vln_d_func()->m_systemButton);
}

bool RibbonBar::isBackstageVisible() const
{
    const RibbonSystemButton *button = systemButton();
    const RibbonBackstageView *backstage = button ? button->backstage() : nullptr;
    return backstage && backstage->isVisible();
}

// The context is a fixed string, so translation files have to list these texts under exactly this
// name. The -1 says that no plural form is wanted.
QString RibbonBar::tr_compatible(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate("Vorlin::RibbonBar", text, disambiguation, -1);
}

// Draws the ribbon on behalf of the view. Save and restore matter to that caller: it paints the
// title picture afterwards with the same painter, and a leftover clip would cut the picture off.
void RibbonBar::paintContent(QPainter *painter)
{
    VORLIN_D(RibbonBar);
    painter->save();
    RibbonStyleOption option;
    option.initFrom(this);
    option.tabBarRect = d->m_rcTabBar;
    WindowTitleBar *titleBar = d->windowTitleBar();
    // The title strip gets a height in two cases: a visible title bar with a styled frame, or no
    // visible title bar while contextual tabs are on. Otherwise the option keeps its initial
    // height.
    if ((titleBar && titleBar->isVisible() && titleBar->styledFrame())
        || (!(titleBar && titleBar->isVisible()) && d->m_contextualTabsVisible))
        option.titleBarHeight = d->titleStripHeight();
    option.minimized = d->m_minimized;
    option.backstageVisible = isBackstageVisible();
    option.quickAccessBarPosition = d->m_quickAccessBarPosition;
    const int current = currentPageIndex();
    if (current >= 0) {
        // The tab lies inside the tab bar, so its origin is mapped to the bar, in whose
        // coordinates the other rectangles of the option are given.
        const AbstractTab *tab = d->m_tabBar->tabAt(current);
        option.currentTabRect = QRect(tab->mapTo(this, QPoint(0, 0)), tab->size());
    }
    if (RibbonPage *page = currentPage())
        option.contextColor = page->contextColor();
    const bool acrylic = d->m_barView->blendType() != MaterialWidget::DisabledBlend;
    // With a material effect the opaque area is left out and the frame is drawn at 0.7, so that
    // the material shows through.
    if (!acrylic)
        style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBarArea), &option, painter, this);
    if (!d->m_minimized) {
        // The clip covers the pages and the progress bar below them: a page area ending at 150 and
        // a progress bar 4 high give 154. qMax() keeps an invalid rectangle from shrinking the
        // clip.
        QRect clip = d->m_rcPageArea;
        clip.setBottom(clip.bottom() + qMax(0, d->m_rcProgressBar.height()));
        painter->setClipRect(clip);
        if (acrylic)
            painter->setOpacity(0.7);
        style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBarFrame), &option, painter, this);
    }
    painter->restore();
}

bool RibbonBar::event(QEvent *event)
{
    VORLIN_D(RibbonBar);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        QMainWindow *window = qobject_cast<QMainWindow *>(parentWidget());
        WindowTitleBar *titleBar = window ? WindowTitleBar::find(window) : nullptr;
        if (titleBar && titleBar->isVisible()) {
            // Overwrite the geometry record only: no new move or resize events.
            const QMargins margins = window->contentsMargins();
            // Done before QMenuBar sees the event, so the layout works with the corrected width. A
            // window 1000 wide with margins of 8 on both sides gives left 8 and width 984.
            // setLeft() keeps the right edge and so alters the width, which is why setWidth() has
            // to follow it.
            QRect &rect = QWidgetPrivate::get(this)->data.crect;
            rect.setLeft(margins.left());
            rect.setWidth(window->width() - margins.left() - margins.right());
        }
    }
    const bool result = QMenuBar::event(event);
    if (!d)
        return result;
    switch (event->type()) {
    case QEvent::Show:
        if (d->m_layoutDeferred && !d->isUpdating() && !d->m_destroying)
            d->layoutBar();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::WindowStateChange:
        d->updateBarLayout(false);
        break;
    case QEvent::StyleChange:
        CommonStyle::ensureStyle();
        RibbonTitleBarWidget::applyWindowTitleBarSettings(this);
        Q_FALLTHROUGH();
    case QEvent::FontChange:
        d->m_metricsDirty = true;
        d->m_sizeHint = QSize(-1, -1);
        if (isVisible())
            d->updateBarLayout(true);
        // The pages, groups and controls hear of a new style or font after the bar, in no fixed order, and
        // measure with the old one until then: lay out once more when all of them have.
        if (!d->m_relayoutQueued) {
            // The flag folds a burst of style and font events into one queued call. With the
            // private object as context, the call is dropped if that object is destroyed first.
            d->m_relayoutQueued = true;
            QMetaObject::invokeMethod(
                    d,
                    [d] {
                        d->m_relayoutQueued = false;
                        if (!d->m_destroying && d->vln_q_func()->isVisible())
                            d->updateBarLayout(true);
                    },
                    Qt::QueuedConnection);
        }
        break;
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        // The tab bar presents the actions that addAction() registered with this bar, so their
        // changes and removals are passed on to it.
        QCoreApplication::sendEvent(d->m_tabBar, event);
        break;
    default:
        break;
    }
    return result;
}

// Showing or hiding a corner widget changes the room left for the tabs. The event is handled here
// instead of in QMenuBar, and returning false lets the widget still receive it.
bool RibbonBar::eventFilter(QObject *object, QEvent *event)
{
    VORLIN_D(RibbonBar);
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && (object == cornerWidget(Qt::TopLeftCorner) || object == cornerWidget(Qt::TopRightCorner))) {
        if (d && !d->m_destroying)
            d->layoutBar();
        return false;
    }
    return QMenuBar::eventFilter(object, event);
}

void RibbonBar::changeEvent(QEvent *event)
{
    QMenuBar::changeEvent(event);
}

void RibbonBar::resizeEvent(QResizeEvent *event)
{
    QMenuBar::resizeEvent(event);
    VORLIN_D(RibbonBar);
    // A resize inside an open update needs no layout of its own, as the closing endUpdate() runs
    // one with the final size.
    if (!d->isUpdating() && !d->m_destroying)
        d->layoutBar();
}

// Left empty on purpose to keep QMenuBar from drawing its own menu bar; the view covers the
// painting.
void RibbonBar::paintEvent(QPaintEvent *)
{
}

// Calls QWidget and skips QMenuBar, whose handler would look for a menu item under the mouse.
void RibbonBar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void RibbonBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

// Turning the wheel over the pages is passed to the tab bar. Nothing is sent over the tabs
// themselves, where the tab bar has already been offered the event as the widget under the mouse,
// nor while a popup is open or the ribbon is minimized.
void RibbonBar::wheelEvent(QWheelEvent *event)
{
    VORLIN_D(RibbonBar);
    if (QApplication::activePopupWidget() || d->m_minimized)
        return;
    if (d->m_rcTabBar.contains(event->position().toPoint()))
        return;
    QCoreApplication::sendEvent(d->m_tabBar, event);
    event->ignore();
}

void RibbonBar::setVisible(bool visible)
{
    QMenuBar::setVisible(visible);
}

VORLIN_END_NAMESPACE
