/*
 * Lists the panels of auto-hidden tab groups as tabs in a bar along one edge, and slides a panel
 * out in a window when its tab is clicked or hovered. The groups stay children of the edge panel;
 * updateTabs flattens them into one row of tabs, each holding its panel as tab data. A click goes
 * through activeWindow and a hover through a timer started by setHoveredPanel, and both end in
 * slideOutPanel, which creates the window on first use. Layout runs separately: takeBand cuts the
 * bar's strip from a rectangle and returns what is left for others. Sides are numbered 1 left, 2
 * right, 3 top, 4 bottom.
 */
#include "panels/DockAutoHideLayoutPanel_p.h"

#include <QtWidgets/QStyleOptionTab>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel.h"
#include "windows/DockAutoHideWindow.h"

VORLIN_BEGIN_NAMESPACE

// -- TabWidgetAutoHideBar -------------------------------------------------------------------------------------

TabWidgetAutoHideBar::TabWidgetAutoHideBar(DockAutoHideLayoutPanel *owner) : QTabBar(owner), m_owner(owner)
{
    // Without tracking, Qt sends move events only while a button is down, and mouseMoveEvent
    // ignores exactly those.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setDrawBase(false);
}

TabWidgetAutoHideBar::~TabWidgetAutoHideBar() = default;

// Keeps the style's own size for flat bars and for vertical tabs that are already long enough.
// Otherwise it measures the tab as if the bar were flat and swaps width and height: a style's
// 24x60 against a flat 110x24 becomes 24x110.
QSize TabWidgetAutoHideBar::tabSizeHint(int index) const
{
    const QSize size = QTabBar::tabSizeHint(index);
    const QTabBar::Shape s = shape();
    const bool vertical = s == RoundedWest || s == RoundedEast || s == TriangularWest || s == TriangularEast;
    if (!vertical || index < 0 || index >= count())
        return size;
    // Some styles size every tab as if it lay flat, so a vertical one is cut to a few letters. The tab a flat
    // bar would give the same text, turned upright, is what the edge tab needs.
    QStyleOptionTab option;
    initStyleOption(&option, index);
    option.shape = s == RoundedWest || s == RoundedEast ? RoundedNorth : TriangularNorth;
    // The option's text is already elided to the tab the style gave; the whole caption counts.
    option.text = tabText(index);
    const QFontMetrics fm = fontMetrics();
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    // TextShowMnemonic leaves the ampersand of a shortcut out of the measured width.
    QSize text = fm.size(Qt::TextShowMnemonic, option.text);
    // Those styles set the current tab in a heavier weight; every tab keeps room for it.
    QFont bold = font();
    bold.setBold(true);
    text = text.expandedTo(QFontMetrics(bold).size(Qt::TextShowMnemonic, option.text));
    const QSize icon = option.icon.isNull() ? QSize(0, 0) : option.iconSize;
    // An icon adds its width plus a gap of 4: text 80, frame 24 and icon 16 give 80 + 24 + 16 + 4
    // = 124.
    const QSize contents(text.width() + hframe + (icon.width() > 0 ? icon.width() + 4 : 0),
            qMax(text.height(), icon.height()) + vframe);
    QSize flat = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    // A design's paddings may round the label's room a pixel short of the label, which the bar then elides:
    // the tab grows by what is missing.
    QStyleOptionTab sized(option);
    // The style is asked how much label room it would leave in a tab of the computed size. With
    // text 90 wide and room for 87, the tab grows by 3. A room of 0 or less is no usable answer
    // and changes nothing.
    sized.rect = QRect(QPoint(0, 0), flat);
    const int room = style()->subElementRect(QStyle::SE_TabBarTabText, &sized, this).width();
    if (room > 0 && room < text.width())
        flat.rwidth() += text.width() - room;
    if (size.height() >= flat.width())
        return size;
    return flat.transposed();
}

// Reads the panel from the tab's data rather than from a parallel list, so the answer stays right
// when the user drags tabs into another order. An index without a tab has no data and gives null.
DockWidgetPanel *TabWidgetAutoHideBar::panelAt(int index) const
{
    const QVariant data = tabData(index);
    if (data.canConvert<DockWidgetPanel *>())
        return data.value<DockWidgetPanel *>();
    return qobject_cast<DockWidgetPanel *>(data.value<QObject *>());
}

void TabWidgetAutoHideBar::mouseMoveEvent(QMouseEvent *event)
{
    QTabBar::mouseMoveEvent(event);
    // A held button may mean a tab is being dragged along the bar, so no hover is tracked then.
    if (event->buttons() != Qt::NoButton || !m_owner)
        return;
    const int index = tabAt(event->position().toPoint());
    auto *d = static_cast<DockAutoHideLayoutPanelPrivate *>(DockPanelBasePrivate::get(m_owner.data()));
    d->setHoveredPanel(index >= 0 ? panelAt(index) : nullptr);
}

void TabWidgetAutoHideBar::leaveEvent(QEvent *event)
{
    // Leaving the bar cancels a pending hover, since a null panel stops the timer without starting
    // it again.
    QTabBar::leaveEvent(event);
    if (m_owner) {
        auto *d = static_cast<DockAutoHideLayoutPanelPrivate *>(DockPanelBasePrivate::get(m_owner.data()));
        d->setHoveredPanel(nullptr);
    }
}

// -- private --------------------------------------------------------------------------------------------------

DockAutoHideLayoutPanelPrivate::~DockAutoHideLayoutPanelPrivate()
{
    m_hoverTimer.stop();
    delete m_window;
    m_window = nullptr;
}

// The side must be set before anything builds tabs or measures the bar, because the tab shape and
// the thickness both depend on it.
void DockAutoHideLayoutPanelPrivate::initialize()
{
    DockLayoutPanelPrivate::initialize();
    VORLIN_Q(DockAutoHideLayoutPanel);
    m_side = 1;
    m_bar = new TabWidgetAutoHideBar(q);
    connect(m_bar, &QTabBar::tabBarClicked, this, &DockAutoHideLayoutPanelPrivate::activeWindow);
}

void DockAutoHideLayoutPanelPrivate::setActiveState(bool)
{
    vln_q_ptr->update();
}

void DockAutoHideLayoutPanelPrivate::setPanelGeometry(const QRect &rect)
{
    vln_q_ptr->setGeometry(rect);
}

// Each call restarts the wait, so the pointer has to rest for 250 ms after its last move over a
// tab before the panel slides out. Panels without DockPanelHoverShow are still recorded as hovered
// but start no timer. The timer reports to the public object, in its timerEvent.
void DockAutoHideLayoutPanelPrivate::setHoveredPanel(DockWidgetPanel *panel)
{
    VORLIN_Q(DockAutoHideLayoutPanel);
    m_hoveredPanel = panel;
    m_hoverTimer.stop();
    if (panel && (panel->features() & DockWidgetPanel::DockPanelHoverShow))
        m_hoverTimer.start(250, Qt::CoarseTimer, q);
}

// Rebuilds the whole bar from the child groups. Tabs are numbered across groups: a group of two
// panels followed by a group of one gives tabs 0, 1 and 2. Nothing is touched while the engine is
// being destroyed.
void DockAutoHideLayoutPanelPrivate::updateTabs()
{
    if (!m_bar || (m_engine && m_engine->isDestroying()))
        return;
    // Indexed by side - 1. Tabs face the content, so the bar on the left edge uses the East shape
    // and the bar at the top uses South.
    static const QTabBar::Shape shapes[] = {QTabBar::RoundedEast, QTabBar::RoundedWest, QTabBar::RoundedSouth,
            QTabBar::RoundedNorth};
    // Removing and adding tabs changes the current index, and listeners should not see those
    // passing states. The earlier blocking state is put back at the end.
    const bool blocked = m_bar->blockSignals(true);
    m_bar->setShape(m_side >= 1 && m_side <= 4 ? shapes[m_side - 1] : QTabBar::RoundedWest);
    m_bar->setExpanding(false);
    m_bar->setMovable(true);
    m_bar->setElideMode(Qt::ElideRight);
    while (m_bar->count() > 0)
        m_bar->removeTab(m_bar->count() - 1);
    for (DockPanelBase *child : m_panels) {
        if (DockPanelBasePrivate::get(child)->isEmpty())
            continue;
        auto *group = qobject_cast<DockLayoutPanel *>(child);
        if (!group)
            continue;
        for (DockPanelBase *p : group->panels()) {
            auto *panel = qobject_cast<DockWidgetPanel *>(p);
            if (!panel)
                continue;
            const int index = m_bar->addTab(panel->icon(), panel->caption());
            m_bar->setTabData(index, QVariant::fromValue(panel));
        }
    }
    // A remembered index past the end is dropped: with m_currentTab at 2 and only two tabs left,
    // it becomes -1.
    if (m_currentTab >= m_bar->count())
        m_currentTab = -1;
    if (m_currentTab != -1)
        m_bar->setCurrentIndex(m_currentTab);
    m_bar->blockSignals(blocked);
}

// Toggles the slide-out for a clicked tab. A click on the remembered tab closes the window with
// animation; a click on another closes at once, so the new panel does not wait for the old one to
// slide away.
void DockAutoHideLayoutPanelPrivate::activeWindow(int index)
{
    VORLIN_Q(DockAutoHideLayoutPanel);
    // The window can lose its group without a click on the bar. Forgetting the tab here lets the
    // next click on it open the panel instead of being taken as a close.
    if (m_window && !m_window->shownGroup())
        m_currentTab = -1;
    // Qt reports a click on an empty part of the bar with index -1.
    if (index < 0 || !m_bar)
        return;
    if (index == m_currentTab) {
        q->closeWindow(true);
        m_currentTab = -1;
        return;
    }
    q->closeWindow(false);
    DockWidgetPanel *panel = m_bar->panelAt(index);
    if (!panel)
        return;
    q->slideOutPanel(panel, true);
    m_currentTab = index;
}

// -- DockAutoHideLayoutPanel ----------------------------------------------------------------------------------

DockAutoHideLayoutPanel::DockAutoHideLayoutPanel(DockLayoutEngine *engine)
    : DockLayoutPanel(*new DockAutoHideLayoutPanelPrivate(engine))
{
    setFocusPolicy(Qt::NoFocus);
}

// The window goes while this object is still whole. The pointer is cleared so that the private
// destructor, which does the same cleanup, deletes null and does nothing.
DockAutoHideLayoutPanel::~DockAutoHideLayoutPanel()
{
    VORLIN_D(DockAutoHideLayoutPanel);
    d->m_hoverTimer.stop();
    delete d->m_window;
    d->m_window = nullptr;
}

int DockAutoHideLayoutPanel::side() const
{
    return vln_d_func()->m_side;
}

void DockAutoHideLayoutPanel::setSide(int side)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    if (d->m_side == side)
        return;
    d->m_side = side;
    // The tab shape follows the side, so the tabs are rebuilt now; the band itself moves only at
    // the next takeBand.
    d->updateTabs();
}

int DockAutoHideLayoutPanel::layoutType() const
{
    return AutoHideLayout;
}

bool DockAutoHideLayoutPanel::canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const
{
    return canDock(area, panel, documents);
}

void DockAutoHideLayoutPanel::insertChildPanel(DockPanelBase *child)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    d->m_panels.append(child);
    auto *group = qobject_cast<DockLayoutPanel *>(child);
    if (group && group->layoutType() == TabbedLayout) {
        // Hiding a widget that holds the focus makes Qt pass it to the next widget in the focus
        // chain. Moving it to the managed widget first keeps that choice here.
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == group || group->isAncestorOf(focus))) {
            if (QWidget *managed = dockManager() ? dockManager()->managedWidget() : nullptr)
                managed->setFocus(Qt::OtherFocusReason);
        }
        group->hide();
    }
}

void DockAutoHideLayoutPanel::removeChildPanel(DockPanelBase *child)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    // The window must let go of the group before the group leaves the list, or it would go on
    // showing a panel that no longer belongs to this edge.
    if (d->m_window && d->m_window->shownGroup() == child)
        d->m_window->showGroup(nullptr);
    d->m_panels.removeOne(child);
    d->updateTabs();
}

void DockAutoHideLayoutPanel::childLayoutChanged()
{
    VORLIN_D(DockAutoHideLayoutPanel);
    // Closed without animation, before the base class and the tabs take up the new layout.
    if (d->m_window)
        d->m_window->closeWindow(false);
    DockLayoutPanel::childLayoutChanged();
    d->updateTabs();
}

void DockAutoHideLayoutPanel::updatePanelProperties(DockWidgetPanel *panel)
{
    // Tabs hold copies of the caption and icon, so a changed property shows only after a rebuild.
    DockLayoutPanel::updatePanelProperties(panel);
    vln_d_func()->updateTabs();
}

void DockAutoHideLayoutPanel::focusChanged(QWidget *, QWidget *now)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    DockTabbedLayoutPanel *group = d->m_window ? d->m_window->shownGroup() : nullptr;
    if (!group)
        return;
    // Focus inside the shown group stops the close timer; focus anywhere else, or nowhere, starts
    // it. During an animation the timer is not started.
    if (now && (now == group || group->isAncestorOf(now)))
        d->m_window->setCloseTimerActive(false);
    else if (!d->m_window->isAnimating())
        d->m_window->setCloseTimerActive(true);
}

// The extent across the edge: width for left and right, height for top and bottom, and 0 for any
// other side or without a bar.
int DockAutoHideLayoutPanel::barThickness() const
{
    VORLIN_D(const DockAutoHideLayoutPanel);
    if (!d->m_bar)
        return 0;
    if (d->m_side == 1 || d->m_side == 2)
        return d->m_bar->sizeHint().width();
    if (d->m_side == 3 || d->m_side == 4)
        return d->m_bar->sizeHint().height();
    return 0;
}

// Places the bar along its edge and returns the remainder. The argument is not changed, so the
// caller has to go on with the returned rectangle. An empty panel hides itself and takes no space.
QRect DockAutoHideLayoutPanel::takeBand(QRect &rect)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    if (isEmpty()) {
        hide();
        d->m_band = QRect();
        return rect;
    }
    if (!parentWidget()) {
        if (QWidget *managed = dockManager() ? dockManager()->managedWidget() : nullptr)
            setParent(managed);
    }
    // Never negative and never more than the rectangle has to give in either direction.
    const int t = qMax(0, qMin(barThickness(), qMin(rect.width(), rect.height())));
    QRect band = rect;
    QRect rest = rect;
    switch (d->m_side) {
    case 1:
        band.setWidth(t);
        rest.setLeft(rect.left() + t);
        break;
    case 2:
        // QRect's right edge is the last pixel inside. For x from 0 to 799 and a thickness of 24,
        // the band covers 776 to 799 and the rest ends at 775.
        band.setLeft(rect.right() - t + 1);
        rest.setRight(rect.right() - t);
        break;
    case 3:
        band.setHeight(t);
        rest.setTop(rect.top() + t);
        break;
    default:
        band.setTop(rect.bottom() - t + 1);
        rest.setBottom(rect.bottom() - t);
        break;
    }
    d->m_band = band;
    // The bar's rectangle is relative to the band, since the bar is a child of this panel.
    QRect bar(0, 0, band.width(), band.height());
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(dockManager());
    const int margin = md && md->m_options ? qMax(0, md->m_options->margin()) : 0;
    if (d->m_side == 1 || d->m_side == 2) {
        // Left and right bars start below the thickness of a non-empty top bar: with 24 for the
        // top bar and a margin of 4, the tabs begin at 28. The far end stays put, so the bar gets
        // shorter.
        DockAutoHideLayoutPanel *top = d->m_engine ? d->m_engine->autoHidePanel(3) : nullptr;
        if (top && !top->isEmpty())
            bar.setTop(bar.top() + top->barThickness());
        bar.setTop(bar.top() + margin);
    } else {
        bar.setLeft(bar.left() + margin);
    }
    d->m_bar->setGeometry(bar);
    setGeometry(band);
    show();
    raise();
    return rest;
}

// Shows the panel's group in the window and makes the panel current. Does nothing unless the panel
// sits in a tabbed group that is a direct child of this edge.
void DockAutoHideLayoutPanel::slideOutPanel(DockWidgetPanel *panel, bool activate)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    auto *group = panel ? qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel()) : nullptr;
    if (!group || group->parentPanel() != this)
        return;
    DockAutoHideWindow *window = autoHideWindow();
    // A panel that is already out is only activated, so repeated hovers do not restart the slide.
    if (window->shownGroup() && window->shownGroup()->currentPanel() == panel) {
        if (activate)
            window->shownGroup()->setCurrentPanel(panel, true, false);
        return;
    }
    // Closes the windows on all four edges, this one included, before the new one is shown.
    if (d->m_engine) {
        for (int side = 1; side <= 4; ++side) {
            if (DockAutoHideLayoutPanel *node = d->m_engine->autoHidePanel(side))
                node->closeWindow(false);
        }
    }
    window->showGroup(group);
    group->setCurrentPanel(panel, activate, true);
}

// Creates the window on first demand. existingWindow, updateWindow and closeWindow do not create
// one, so they suit callers that must not bring it into being.
DockAutoHideWindow *DockAutoHideLayoutPanel::autoHideWindow()
{
    VORLIN_D(DockAutoHideLayoutPanel);
    if (!d->m_window)
        d->m_window = new DockAutoHideWindow(this);
    return d->m_window;
}

DockAutoHideWindow *DockAutoHideLayoutPanel::existingWindow() const
{
    return vln_d_func()->m_window;
}

void DockAutoHideLayoutPanel::updateWindow()
{
    VORLIN_D(DockAutoHideLayoutPanel);
    if (d->m_window && d->m_window->isVisible())
        d->m_window->recomputeGeometry();
}

void DockAutoHideLayoutPanel::closeWindow(bool animated)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    if (d->m_window)
        d->m_window->closeWindow(animated);
}

void DockAutoHideLayoutPanel::setAutoHideWindow(DockAutoHideWindow *window)
{
    vln_d_func()->m_window = window;
}

TabWidgetAutoHideBar *DockAutoHideLayoutPanel::tabBar() const
{
    return vln_d_func()->m_bar;
}

QRect DockAutoHideLayoutPanel::band() const
{
    return vln_d_func()->m_band;
}

int DockAutoHideLayoutPanel::currentTab() const
{
    return vln_d_func()->m_currentTab;
}

DockWidgetPanel *DockAutoHideLayoutPanel::hoveredPanel() const
{
    return vln_d_func()->m_hoveredPanel;
}

void DockAutoHideLayoutPanel::timerEvent(QTimerEvent *event)
{
    VORLIN_D(DockAutoHideLayoutPanel);
    // Timers other than the hover timer belong to the base class.
    if (event->timerId() != d->m_hoverTimer.timerId()) {
        DockLayoutPanel::timerEvent(event);
        return;
    }
    // The timer repeats until stopped, and one hover should open the panel once. The hovered panel
    // is cleared before the slide-out, with a guarded local pointer keeping hold of it.
    d->m_hoverTimer.stop();
    QPointer<DockWidgetPanel> panel = d->m_hoveredPanel;
    d->m_hoveredPanel = nullptr;
    if (panel)
        slideOutPanel(panel, true);
}

VORLIN_END_NAMESPACE
