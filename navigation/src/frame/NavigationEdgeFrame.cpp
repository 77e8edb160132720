/*
 * Lists the pages a navigation frame has shown as tabs above the page area, with the two kept in
 * step in both directions. A successful navigation runs through navigateInternal and pageAdded,
 * which selects or creates the page's tab with the bar's signals blocked; choosing a tab runs
 * through currentChanged and setCurrentPage back into navigateTo. The bar and the frame also share
 * the expanded state: a change is stored first and announced afterwards, so the echo from the
 * frame finds nothing left to do. Page geometry depends on the bar's height, so the bar is sized
 * before the page is placed.
 */
#include "frame/NavigationEdgeFrame_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionToolButton>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleLight.h>
#include <VorlinBase/StyleOption.h>

#include "view/NavigationViewItem.h"

VORLIN_BEGIN_NAMESPACE

// -- NavigationEdgeButton ---------------------------------------------------------------------------------------

NavigationEdgeButton::NavigationEdgeButton(NavigationTabBar *bar, int kind) : QToolButton(bar), m_kind(kind)
{
    // Kinds count from 1 and this array from 0: kind 1 draws entry 0, kind 2 entry 1 and kind 3
    // entry 2.
    m_icons[0] = SegoeMDL2Font::icon(SegoeMDL2Font::Add, QColor());
    m_icons[1] = SegoeMDL2Font::icon(SegoeMDL2Font::ChevronDownMed, QColor());
    m_icons[2] = SegoeMDL2Font::icon(SegoeMDL2Font::ChevronUpMed, QColor());
    setAutoRaise(true);
}

void NavigationEdgeButton::setKind(int kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    update();
}

QSize NavigationEdgeButton::sizeHint() const
{
    return QToolButton::sizeHint();
}

void NavigationEdgeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A kind outside 1 to 3 keeps the icon initStyleOption put in, and the array is not read out
    // of bounds.
    if (m_kind >= 1 && m_kind <= 3)
        option.icon = m_icons[m_kind - 1];
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

// -- NavigationTab ----------------------------------------------------------------------------------------------

NavigationTab::NavigationTab(NavigationTabBar *bar, const QIcon &icon, const QString &text)
    : AbstractTab(bar, icon, text), m_bar(bar)
{
}

QSize NavigationTab::sizeHint() const
{
    // With a base hint of 120 x 32 the tab asks for 192 x 32 collapsed and 192 x 192 expanded. The
    // factor of six has to match the division in initStyleOption, which cuts the title strip back
    // out of the full height.
    const QSize b = AbstractTab::sizeHint();
    const bool expanded = m_bar && m_bar->isExpanded();
    return QSize(qMax(b.width(), 6 * b.height()), expanded ? 6 * b.height() : b.height());
}

const QPixmap &NavigationTab::preview() const
{
    // Grabbed on first demand and then kept, so later changes of the page do not show up here. If
    // the tab's object is not a widget the picture stays null, and the next call tries again.
    if (m_preview.isNull()) {
        if (auto *page = qobject_cast<QWidget *>(object()))
            m_preview = page->grab();
    }
    return m_preview;
}

void NavigationTab::initStyleOption(StyleOptionTab *option) const
{
    AbstractTab::initStyleOption(option);
    // A collapsed tab keeps what the base class filled in, and the page is not grabbed for it.
    if (!m_bar || !m_bar->isExpanded())
        return;
    option->pixmap = preview();
    const QRect r = option->rect;
    const int h = r.height();
    // The top sixth is for icon and text, the rest for the preview. For a rectangle at 0,0 that is
    // 192 high, s is 32: the title gets rows 0 to 31 and the picture rows 32 to 191. The option's
    // rectangle is cut down last, because both parts are measured from the full one.
    const int s = h / 6;
    option->pixmapRect = QRect(QPoint(r.left(), s), QPoint(r.right(), h - 1));
    option->rect = QRect(r.left(), r.top(), r.width(), s);
}

void NavigationTab::mousePressEvent(QMouseEvent *event)
{
    // The light answers to the left button alone, while a press of any button still reaches the
    // base class, which does the tab's own handling.
    if (event->button() == Qt::LeftButton)
        vln_clickLight(this);
    AbstractTab::mousePressEvent(event);
}

void NavigationTab::paintEvent(QPaintEvent *event)
{
    AbstractTab::paintEvent(event);
    // Painted after the base class so that the light lies over the finished tab.
    if (underMouse()) {
        QPainter painter(this);
        vln_paintLight(this, &painter, rect());
        vln_paintLightFrame(this, &painter, rect());
    }
}

// -- NavigationTabBar -------------------------------------------------------------------------------------------

NavigationTabBar::NavigationTabBar(QWidget *parent) : AbstractTabBar(parent)
{
    setScrollable(true);
    setDirectionRightSide(QBoxLayout::LeftToRight);
}

AbstractTab *NavigationTabBar::createTab(const QIcon &icon, const QString &text, QObject *object)
{
    auto *tab = new NavigationTab(this, icon, text);
    // The object is the link between tab and page: tabIndexOf, setCurrentPage, closePage and the
    // preview all reach the page through it.
    tab->setObject(object);
    return tab;
}

// An empty override: the bar contributes no base decoration of its own here.
void NavigationTabBar::paintTabBarBase(QPainter *, QStyleOptionTabBarBase *) { }

void NavigationTabBar::setAddPageButtonVisible(bool visible)
{
    // The button is made at the first request to show it; a request to hide one that does not
    // exist creates nothing.
    if (!m_addPageButton) {
        if (!visible)
            return;
        m_addPageButton = new NavigationEdgeButton(this, 1);
        connect(m_addPageButton, &QAbstractButton::clicked, this, &NavigationTabBar::addPageButtonClicked);
        addWidgetToRightSide(m_addPageButton, 0, Qt::AlignTop);
    }
    // isVisible() is also false while a parent is hidden, so the explicit state is compared too. A
    // repeated setVisible(true) before the window is shown changes nothing.
    if (m_addPageButton->isVisible() != visible || m_addPageButton->isHidden() == visible)
        m_addPageButton->setVisible(visible);
}

void NavigationTabBar::setExpandButtonVisible(bool visible)
{
    if (!m_expandButton) {
        if (!visible)
            return;
        // The flag counts as 0 or 1: collapsed gives kind 2, the downward chevron, and expanded
        // gives kind 3, the upward one. applyExpanded uses the same sum.
        m_expandButton = new NavigationEdgeButton(this, m_expanded + 2);
        connect(m_expandButton, &QAbstractButton::clicked, this, &NavigationTabBar::expandButtonClicked);
        addWidgetToRightSide(m_expandButton, 0, Qt::AlignTop);
    }
    // isHidden() tells what was asked of the button itself, whether or not the bar is on screen
    // yet.
    if (m_expandButton->isHidden() == visible)
        m_expandButton->setVisible(visible);
    AbstractTabBar::updateLayout(false);
}

void NavigationTabBar::addPageButtonClicked()
{
    // The bar creates no page; the request is passed on through the frame's signal of the same
    // name.
    emit pageRequested();
}

void NavigationTabBar::applyExpanded(bool value)
{
    invalidateLayout();
    // The flag must be set before the signal goes out. The frame answers expanded by calling
    // setExpanded on this bar again, and that call ends at once because the values are already
    // equal; emitting first would send it round again.
    m_expanded = value;
    if (m_expandButton)
        m_expandButton->setKind(int(m_expanded) + 2);
    updateGeometry();
    emit expanded(m_expanded);
}

void NavigationTabBar::expandButtonClicked()
{
    applyExpanded(!m_expanded);
}

void NavigationTabBar::setExpanded(bool value)
{
    if (value == m_expanded)
        return;
    applyExpanded(value);
}

void NavigationTabBar::changeEvent(QEvent *event)
{
    // The buttons' size hints follow style and font, so the layout has to ask for them again.
    // Either button may not have been created yet.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        if (m_addPageButton)
            m_addPageButton->updateGeometry();
        if (m_expandButton)
            m_expandButton->updateGeometry();
    }
    AbstractTabBar::changeEvent(event);
}

// -- NavigationEdgeFrame ----------------------------------------------------------------------------------------

int NavigationEdgeFramePrivate::tabIndexOf(const QObject *page) const
{
    // A null page is turned away first, since it would otherwise match a tab whose object has
    // already been cleared. Only addresses are compared, so the page itself is not touched.
    if (!tabBar || !page)
        return -1;
    for (int i = 0; i < tabBar->count(); ++i) {
        const AbstractTab *tab = tabBar->tabAt(i);
        if (tab && tab->object() == page)
            return i;
    }
    return -1;
}

NavigationEdgeFrame::NavigationEdgeFrame(QWidget *parent) : NavigationFrame(*new NavigationEdgeFramePrivate, parent)
{
    VORLIN_D(NavigationEdgeFrame);
    d->tabBar = new NavigationTabBar(this);
    d->tabBar->setMovable(true);
    d->tabBar->setTabsClosable(true);
    d->tabBar->setElideMode(Qt::ElideRight);
    d->tabBar->setAddPageButtonVisible(true);
    connect(d->tabBar, &NavigationTabBar::pageRequested, this, &NavigationEdgeFrame::pageRequested);
    // A click on the expand button changes the bar by itself; this connection lets the frame lay
    // out its page under the new bar height.
    connect(d->tabBar, &NavigationTabBar::expanded, this, &NavigationEdgeFrame::setExpanded);
    connect(d->tabBar, &AbstractTabBar::tabCloseRequested, this, &NavigationEdgeFrame::closePage);
    // Choosing a tab navigates. Code that selects a tab to follow a navigation must block the
    // bar's signals, as pageAdded does.
    connect(d->tabBar, &AbstractTabBar::currentChanged, this, &NavigationEdgeFrame::setCurrentPage);
}

NavigationEdgeFrame::~NavigationEdgeFrame()
{
    // Set before the base destructor empties the history, so that a tab change arriving meanwhile
    // does not start a navigation in a frame that is going away.
    vln_d_func()->tearingDown = true;
}

bool NavigationEdgeFrame::isAddPageButtonVisible() const
{
    const NavigationEdgeFramePrivate *d = vln_d_func();
    // Answers whether the button was asked for, so it can be true before the frame is shown; a
    // button not created yet counts as not visible.
    return d->tabBar && d->tabBar->addPageButton() && !d->tabBar->addPageButton()->isHidden();
}

void NavigationEdgeFrame::setAddPageButtonVisible(bool visible)
{
    vln_d_func()->tabBar->setAddPageButtonVisible(visible);
}

bool NavigationEdgeFrame::isExpandButtonVisible() const
{
    const NavigationEdgeFramePrivate *d = vln_d_func();
    return d->tabBar && d->tabBar->expandButton() && !d->tabBar->expandButton()->isHidden();
}

void NavigationEdgeFrame::setExpandButtonVisible(bool visible)
{
    vln_d_func()->tabBar->setExpandButtonVisible(visible);
}

bool NavigationEdgeFrame::isExpanded() const
{
    return vln_d_func()->tabBar->isExpanded();
}

void NavigationEdgeFrame::setExpanded(bool expanded)
{
    vln_d_func()->tabBar->setExpanded(expanded);
    // Runs even when the bar already has this state: that is the case when the call comes from the
    // bar's own signal, and the page still has to move.
    updateLayout();
}

void NavigationEdgeFrame::setCurrentPage(int index)
{
    VORLIN_D(NavigationEdgeFrame);
    if (index < 0 || d->tearingDown || !d->tabBar)
        return;
    AbstractTab *tab = d->tabBar->tabAt(index);
    if (!tab)
        return;
    // The side slide is a fallback: navigateTo prefers the transition stored in the history or in
    // the view's item. Choosing the tab of the page already shown ends in navigateInternal, which
    // refuses the current page.
    if (auto *page = qobject_cast<QWidget *>(tab->object()))
        navigateTo(page, SlideSideTransition);
}

void NavigationEdgeFrame::closePage(int index)
{
    VORLIN_D(NavigationEdgeFrame);
    if (index < 0 || !d->tabBar)
        return;
    AbstractTab *tab = d->tabBar->tabAt(index);
    if (!tab)
        return;
    auto *page = qobject_cast<QWidget *>(tab->object());
    if (!page)
        return;
    // The tab goes first, while the history is still whole: should the bar select a neighbour,
    // setCurrentPage can navigate there normally. After that removePage drops the history entries
    // and leaves the page without a parent, not deleted.
    pageRemoved(page);
    removePage(page);
}

void NavigationEdgeFrame::pageAdded(QWidget *page, const QString &title, const QIcon &icon)
{
    VORLIN_D(NavigationEdgeFrame);
    if (!page || !d->tabBar)
        return;
    // Adding or selecting a tab could emit currentChanged and start a second navigation from
    // inside the one that led here.
    const QSignalBlocker blocker(d->tabBar);
    const int existing = d->tabIndexOf(page);
    // One tab per page: a page seen before is just selected again, and its tab keeps the text and
    // icon it has.
    if (existing >= 0) {
        d->tabBar->setCurrentIndex(existing);
        return;
    }
    QString text = title.isEmpty() ? NavigationEdgeFrame::tr("Untitled Page") : title;
    QIcon tabIcon = icon;
    // Inside a navigation view, the item that stands for the page decides text and icon, even over
    // a title the caller passed in.
    if (auto *view = qobject_cast<NavigationView *>(parent())) {
        if (NavigationViewPageItem *item = view->findItemByPage(page)) {
            text = item->text();
            tabIcon = item->icon();
        }
    }
    const int index = d->tabBar->addTab(tabIcon, text, page);
    d->tabBar->setCurrentIndex(index);
    d->tabBar->setExpandButtonVisible(true);
}

void NavigationEdgeFrame::pageRemoved(QWidget *page)
{
    VORLIN_D(NavigationEdgeFrame);
    const int index = d->tabIndexOf(page);
    // A page without a tab is ignored, so a second removal does no harm.
    if (index < 0)
        return;
    d->tabBar->removeTab(index);
    // The expand button leaves together with the last tab.
    d->tabBar->setExpandButtonVisible(d->tabBar->count() > 0);
}

void NavigationEdgeFrame::setDestroyed()
{
    vln_d_func()->tearingDown = true;
}

QSize NavigationEdgeFrame::sizeHint() const
{
    return vln_d_func()->tabBar->sizeHint();
}

QSize NavigationEdgeFrame::minimumSizeHint() const
{
    return vln_d_func()->tabBar->minimumSizeHint();
}

void NavigationEdgeFrame::updateLayout()
{
    VORLIN_D(NavigationEdgeFrame);
    // The bar is sized first because getPageRect reads its height, and the base class places the
    // page by that rectangle.
    if (d->tabBar)
        d->tabBar->resize(width(), d->tabBar->sizeHint().height());
    NavigationFrame::updateLayout();
}

bool NavigationEdgeFrame::navigateInternal(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode)
{
    // Navigations refused by the base class (null page, current page, cancelled by a listener)
    // make no tab. back() and forward() come through here as well, so the selected tab follows
    // them.
    const bool result = NavigationFrame::navigateInternal(page, title, icon, mode);
    if (result)
        pageAdded(page, title, icon);
    return result;
}

QRect NavigationEdgeFrame::getPageRect() const
{
    const NavigationEdgeFramePrivate *d = vln_d_func();
    QRect r = rect();
    // setTop keeps the bottom edge, so the area shrinks and does not shift: in a frame 400 high
    // with a bar of 192, the page gets rows 192 to 399, 208 in all.
    if (d->tabBar)
        r.setTop(d->tabBar->height());
    return r;
}

void NavigationEdgeFrame::resizeEvent(QResizeEvent *event)
{
    VORLIN_D(NavigationEdgeFrame);
    // The base handler calls the virtual updateLayout, so the bar has its height before the page
    // is placed; the move below keeps the bar in the top left corner.
    NavigationFrame::resizeEvent(event);
    if (d->tabBar) {
        d->tabBar->resize(width(), d->tabBar->sizeHint().height());
        d->tabBar->move(0, 0);
    }
}

void NavigationEdgeFrame::pageDestroyed(QObject *obj)
{
    VORLIN_D(NavigationEdgeFrame);
    // The history forgets the page first, so a tab selected as a result of removeTab meets a
    // history without the dying page.
    NavigationFrame::pageDestroyed(obj);
    if (!d->tabBar)
        return;
    // The page is in destruction: its tab is found by address (or by its already cleared guard),
    // never through the page itself.
    for (int i = 0; i < d->tabBar->count(); ++i) {
        const AbstractTab *tab = d->tabBar->tabAt(i);
        if (tab && (tab->object() == obj || !tab->object())) {
            d->tabBar->removeTab(i);
            d->tabBar->setExpandButtonVisible(d->tabBar->count() > 0);
            break;
        }
    }
}

// -- NavigationEdgeView -----------------------------------------------------------------------------------------

NavigationEdgeView::NavigationEdgeView(QWidget *parent) : NavigationView(parent, new NavigationEdgeFrame(nullptr)) { }

NavigationEdgeView::~NavigationEdgeView()
{
    // Tells the frame before the base destructor starts, so tab changes during the teardown no
    // longer navigate.
    if (NavigationEdgeFrame *f = frame())
        f->setDestroyed();
}

NavigationEdgeFrame *NavigationEdgeView::frame() const
{
    // The cast relies on the constructor, which hands the base class a NavigationEdgeFrame. A null
    // frame stays null.
    return static_cast<NavigationEdgeFrame *>(NavigationView::frame());
}

VORLIN_END_NAMESPACE
