#include "panels/DockTabbedLayoutPanel_p.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel.h"
#include "panels/DockWidgetPanel_p.h"
#include "manager/DockWidgetDragDrop_p.h"
#include "titlebar/DockTitleBar.h"
#include "windows/DockAutoHideWindow.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

// -- DockAreaTabBar -------------------------------------------------------------------------------------------

DockAreaTabBar::DockAreaTabBar(QWidget *parent) : QTabBar(parent) { }

DockAreaTabBar::~DockAreaTabBar() = default;

DockWidgetPanel *DockAreaTabBar::panelAt(int index) const
{
    const QVariant data = tabData(index);
    if (!data.isValid())
        return nullptr;
    if (data.canConvert<DockWidgetPanel *>())
        return data.value<DockWidgetPanel *>();
    return qobject_cast<DockWidgetPanel *>(data.value<QObject *>());
}

void DockAreaTabBar::mousePressEvent(QMouseEvent *event)
{
    QTabBar::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->position().toPoint();
        grabMouse();
    }
}

void DockAreaTabBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressPoint == QPoint(-100, -100)) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    const int m = QApplication::startDragDistance();
    if (rect().adjusted(-m, -m, m, m).contains(event->position().toPoint())) {
        QTabBar::mouseMoveEvent(event);
        event->accept();
        return;
    }
    // Pulled out of the strip: the panel's own drag takes over.
    releaseMouse();
    const QPoint press = m_pressPoint;
    m_pressPoint = QPoint(-100, -100);
    event->accept();
    DockWidgetPanel *panel = panelAt(currentIndex());
    if (panel && (panel->features() & DockWidgetPanel::DockPanelFloatable)) {
        DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(panel->dockManager());
        if (md && md->m_dragDrop && !md->m_dragDrop->isDragging()) {
            DockWidgetPanelPrivate::get(panel)->m_pressPoint = mapTo(panel, press);
            md->m_dragDrop->beginDrag(panel);
            panel->grabMouse();
        }
    }
}

void DockAreaTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    m_pressPoint = QPoint(-100, -100);
    QTabBar::mouseReleaseEvent(event);
}

// -- private --------------------------------------------------------------------------------------------------

DockTabbedLayoutPanelPrivate::~DockTabbedLayoutPanelPrivate() = default;

void DockTabbedLayoutPanelPrivate::initialize()
{
    DockLayoutPanelPrivate::initialize();
    VORLIN_Q(DockTabbedLayoutPanel);
    q->setFocusPolicy(Qt::NoFocus);
    if (m_tabBar)
        m_tabBar->setParent(q);
    else
        m_tabBar = new DockAreaTabBar(q);
    m_tabBar->setExpanding(false);
    m_tabBar->setMovable(true);
    m_tabBar->setElideMode(Qt::ElideRight);
    m_tabBar->setTabsClosable(false);
    m_tabBar->setShape(QTabBar::RoundedSouth);
    m_tabBar->setGeometry(QRect());
    connect(m_tabBar, &QTabBar::currentChanged, this, &DockTabbedLayoutPanelPrivate::slotSetCurrentTab);
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &DockTabbedLayoutPanelPrivate::slotSetCurrentTab);
    connect(m_tabBar, &QTabBar::tabMoved, this, &DockTabbedLayoutPanelPrivate::slotTabMoved);
}

bool DockTabbedLayoutPanelPrivate::isAutoHidden() const
{
    auto *parent = qobject_cast<DockLayoutPanel *>(m_parent);
    return parent && parent->layoutType() == DockLayoutPanel::AutoHideLayout;
}

void DockTabbedLayoutPanelPrivate::sizeConstraints(QSize &min, QSize &max) const
{
    VORLIN_Q(const DockTabbedLayoutPanel);
    DockPanelBasePrivate::sizeConstraints(min, max);
    if (m_panels.isEmpty())
        return;
    int t = 0;
    if (q->isTabBarShown() && m_tabBar)
        t = m_tabBar->sizeHint().height() - q->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, q);
    for (DockPanelBase *child : m_panels) {
        QSize cmin(0, 0), cmax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        DockPanelBasePrivate::get(child)->sizeConstraints(cmin, cmax);
        cmin.setHeight(cmin.height() + t);
        min = min.expandedTo(cmin);
        max = max.boundedTo(cmax);
    }
}

void DockTabbedLayoutPanelPrivate::setActiveState(bool active)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    if (active)
        placePanels(QRect(0, 0, q->width(), q->height()));
    DockPanelBasePrivate::setActiveState(active);
}

void DockTabbedLayoutPanelPrivate::setPanelGeometry(const QRect &rect)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    if (m_empty) {
        q->setGeometry(rect);
        return;
    }
    q->setGeometry(rect);
    if (m_tabBar)
        m_tabBar->setVisible(q->isTabBarShown());
    placeTabBar();
    placePanels(rect);
    m_layoutPending = false;
    if (!m_panels.isEmpty())
        q->show();
}

void DockTabbedLayoutPanelPrivate::placeTabBar()
{
    VORLIN_Q(DockTabbedLayoutPanel);
    if (!m_tabBar)
        return;
    if (m_tabBar->isHidden()) {
        m_tabBar->setGeometry(QRect());
        return;
    }
    const int f = q->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, q);
    const int h = m_tabBar->sizeHint().height();
    m_tabBar->setGeometry(QRect(f, q->height() - h, q->width(), h));
    m_tabBar->raise();
}

void DockTabbedLayoutPanelPrivate::placePanels(const QRect &)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    const int barHeight = m_tabBar && !m_tabBar->isHidden() ? m_tabBar->geometry().height() : 0;
    for (DockPanelBase *child : m_panels) {
        if (child != m_currentPanel) {
            child->hide();
            DockPanelBasePrivate::get(child)->setPanelGeometry(QRect());
        } else {
            DockPanelBasePrivate::get(child)->setPanelGeometry(QRect(0, 0, q->width(), q->height() - barHeight));
            child->show();
        }
    }
}

void DockTabbedLayoutPanelPrivate::connectTitleBar(DockWidgetPanel *panel)
{
    auto *bar = qobject_cast<DockTitleBar *>(panel ? panel->titleBar() : nullptr);
    if (!bar)
        return;
    connect(bar, &DockTitleBar::closeClicked, this, &DockTabbedLayoutPanelPrivate::slotCloseDockPanel,
            Qt::UniqueConnection);
    connect(bar, &DockTitleBar::autoHideClicked, this, &DockTabbedLayoutPanelPrivate::slotAutoHideDockPanel,
            Qt::UniqueConnection);
    connect(this, &DockTabbedLayoutPanelPrivate::sigVisibilityAutohide, bar, &DockTitleBar::setAutoHideButtonVisible,
            Qt::UniqueConnection);
    connect(this, &DockTabbedLayoutPanelPrivate::sigStateAutohide, bar, &DockTitleBar::setAutoHideButtonState,
            Qt::UniqueConnection);
    connect(this, &DockTabbedLayoutPanelPrivate::sigActivate, bar, &DockTitleBar::setTitleActive,
            Qt::UniqueConnection);
}

void DockTabbedLayoutPanelPrivate::disconnectTitleBar(DockWidgetPanel *panel)
{
    auto *bar = qobject_cast<DockTitleBar *>(panel ? panel->titleBar() : nullptr);
    if (!bar)
        return;
    disconnect(bar, nullptr, this, nullptr);
    disconnect(this, nullptr, bar, nullptr);
}

void DockTabbedLayoutPanelPrivate::insertChild(DockPanelBase *child)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    m_panels.append(child);
    m_empty = m_panels.isEmpty();
    // A group is never without a shown panel while it has one.
    if (!m_currentPanel)
        m_currentPanel = qobject_cast<DockWidgetPanel *>(child);
    q->rebuildTabs();
    if (auto *panel = qobject_cast<DockWidgetPanel *>(child))
        connectTitleBar(panel);
    if (!m_engine || !m_engine->isDestroying())
        q->updateTitleBarButtons();
}

void DockTabbedLayoutPanelPrivate::checkFocus(QWidget *now)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
    if (m_panels.isEmpty() || !md)
        return;
    bool focused = false;
    if (now) {
        focused = now == q || q->isAncestorOf(now) || (now->parentWidget() && q->isAncestorOf(now->parentWidget()));
    }
    if (!focused) {
        if (QWidget *popup = QApplication::activePopupWidget())
            focused = popup->parentWidget() && q->isAncestorOf(popup->parentWidget());
    }
    if (focused != m_active) {
        m_active = focused;
        md->setPanelActive(m_currentPanel, focused);
    } else if (m_active && md->m_activePanel != m_currentPanel) {
        md->setPanelActive(m_currentPanel, true);
    }
    emit sigActivate(m_active);
}

void DockTabbedLayoutPanelPrivate::slotCloseDockPanel()
{
    VORLIN_Q(DockTabbedLayoutPanel);
    DockPanelManager *m = manager();
    if (!m)
        return;
    if (DockPanelManagerPrivate::get(m)->m_wholeGroup) {
        const QList<DockPanelBase *> children = m_panels;
        m->beginUpdate();
        for (DockPanelBase *child : children) {
            if (auto *panel = qobject_cast<DockWidgetPanel *>(child))
                m->closeDockPanel(panel);
        }
        m->endUpdate();
    } else if (m_currentPanel) {
        m->closeDockPanel(m_currentPanel);
    }
    Q_UNUSED(q);
}

void DockTabbedLayoutPanelPrivate::slotAutoHideDockPanel()
{
    VORLIN_Q(DockTabbedLayoutPanel);
    DockPanelManager *m = manager();
    if (!m_currentPanel || !m)
        return;
    if (isAutoHidden()) {
        DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m);
        if (md->m_engine)
            md->m_engine->dockBack(md->m_wholeGroup ? static_cast<DockPanelBase *>(q) : m_currentPanel.data());
        return;
    }
    if (QWidget *parent = q->parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
    q->storeSizesForAutoHide();
    DockWidgetPanelPrivate::get(m_currentPanel.data())->autoHideChanged(true);
}

void DockTabbedLayoutPanelPrivate::slotMenuButtonDockPanel() { }

void DockTabbedLayoutPanelPrivate::slotSetCurrentTab(int index)
{
    VORLIN_Q(DockTabbedLayoutPanel);
    if (!m_tabBar || index < 0)
        return;
    if (DockWidgetPanel *panel = m_tabBar->panelAt(index))
        q->setCurrentPanel(panel, true, true);
}

void DockTabbedLayoutPanelPrivate::slotTabMoved(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_panels.size() || to >= m_panels.size())
        return;
    m_panels.move(from, to);
}

// -- DockTabbedLayoutPanel ------------------------------------------------------------------------------------

DockTabbedLayoutPanel::DockTabbedLayoutPanel(DockLayoutEngine *engine)
    : DockLayoutPanel(*new DockTabbedLayoutPanelPrivate(engine))
{
}

DockTabbedLayoutPanel::DockTabbedLayoutPanel(DockTabbedLayoutPanelPrivate &d) : DockLayoutPanel(d) { }

DockTabbedLayoutPanel::~DockTabbedLayoutPanel()
{
    VORLIN_D(DockTabbedLayoutPanel);
    for (DockPanelBase *child : d->m_panels) {
        if (auto *panel = qobject_cast<DockWidgetPanel *>(child))
            d->disconnectTitleBar(panel);
    }
}

int DockTabbedLayoutPanel::layoutType() const
{
    return TabbedLayout;
}

DockAreaTabBar *DockTabbedLayoutPanel::tabBar() const
{
    return vln_d_func()->m_tabBar;
}

bool DockTabbedLayoutPanel::isActive() const
{
    return vln_d_func()->m_active;
}

bool DockTabbedLayoutPanel::isTitleBarShown() const
{
    VORLIN_D(const DockTabbedLayoutPanel);
    return d->m_titleBarFlag && d->m_currentPanel
        && !(d->m_currentPanel->features() & DockWidgetPanel::DockPanelNoCaption);
}

bool DockTabbedLayoutPanel::isTabBarShown() const
{
    VORLIN_D(const DockTabbedLayoutPanel);
    // An edge window shows one panel at a time; its tabs are on the edge.
    return d->m_parent && !qobject_cast<DockAutoHideWindow *>(d->m_dockWindow) && d->m_tabBar
        && d->m_tabBar->count() > 1;
}

bool DockTabbedLayoutPanel::hitTestTabs(QRect &rect, const QPoint &globalPos) const
{
    VORLIN_D(const DockTabbedLayoutPanel);
    if (qobject_cast<DockDocumentPanel *>(d->m_currentPanel))
        return false;
    const int oldTop = rect.top();
    bool hit = false;
    if (d->m_currentPanel) {
        QWidget *bar = d->m_currentPanel->titleBar();
        rect.setTop(rect.top() + (bar ? bar->height() : 0) + 3);
        hit = globalPos.y() >= oldTop && globalPos.y() < rect.top() && globalPos.x() >= rect.left()
           && globalPos.x() <= rect.right();
    } else if (parentWidget()) {
        const int top = parentWidget()->mapToGlobal(parentWidget()->rect().topLeft()).y();
        hit = globalPos.y() >= top && globalPos.y() < rect.top();
    }
    if (!hit && isTabBarShown() && d->m_tabBar) {
        const int h = d->m_tabBar->height();
        QRect band(rect.left(), rect.bottom() - h + 1, rect.width(), h);
        hit = band.contains(globalPos);
    }
    return hit;
}

DockWidgetPanel *DockTabbedLayoutPanel::currentPanel() const
{
    return vln_d_func()->m_currentPanel;
}

int DockTabbedLayoutPanel::currentTabIndex() const
{
    VORLIN_D(const DockTabbedLayoutPanel);
    if (!d->m_tabBar || !d->m_currentPanel)
        return -1;
    for (int i = 0; i < d->m_tabBar->count(); ++i) {
        if (d->m_tabBar->panelAt(i) == d->m_currentPanel)
            return i;
    }
    return -1;
}

void DockTabbedLayoutPanel::rebuildTabs()
{
    VORLIN_D(DockTabbedLayoutPanel);
    if ((d->m_engine && d->m_engine->isDestroying()) || !d->m_tabBar)
        return;
    const bool blocked = d->m_tabBar->blockSignals(true);
    while (d->m_tabBar->count() > 0)
        d->m_tabBar->removeTab(d->m_tabBar->count() - 1);
    for (DockPanelBase *child : d->m_panels) {
        auto *panel = qobject_cast<DockWidgetPanel *>(child);
        if (!panel)
            continue;
        const int index = d->m_tabBar->addTab(panel->icon(), panel->caption());
        d->m_tabBar->setTabToolTip(index, panel->caption());
        d->m_tabBar->setTabData(index, QVariant::fromValue(panel));
    }
    const int current = currentTabIndex();
    if (current >= 0)
        d->m_tabBar->setCurrentIndex(current);
    d->m_tabBar->blockSignals(blocked);
}

void DockTabbedLayoutPanel::setCurrentPanel(DockWidgetPanel *panel, bool activate, bool relayout)
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (panel && !d->m_panels.contains(panel))
        return;
    if (panel != d->m_currentPanel) {
        d->m_currentPanel = panel;
        if (relayout) {
            d->m_layoutPending = true;
            d->placePanels(QRect(0, 0, width(), height()));
        } else {
            d->setActiveState(true);
        }
        const int index = currentTabIndex();
        if (index >= 0 && d->m_tabBar) {
            const bool blocked = d->m_tabBar->blockSignals(true);
            d->m_tabBar->setCurrentIndex(index);
            d->m_tabBar->blockSignals(blocked);
        }
    }
    if (activate && panel) {
        if (d->m_active) {
            if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(d->manager()))
                md->setPanelActive(panel, true);
        }
        QWidget *focus = QApplication::focusWidget();
        if (isVisible() && !(focus && (focus == panel || panel->isAncestorOf(focus))))
            panel->setFocus(Qt::OtherFocusReason);
    }
}

void DockTabbedLayoutPanel::setEmptyState(bool empty)
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (d->m_empty == empty)
        return;
    d->m_empty = empty;
    if (empty)
        setGeometry(QRect());
    if (DockPanelBase *parent = parentPanel())
        parent->childLayoutChanged();
    parentLayoutChanged();
}

void DockTabbedLayoutPanel::setTitleBarFlag(bool flag)
{
    vln_d_func()->m_titleBarFlag = flag;
}

void DockTabbedLayoutPanel::setTabPosition(int position)
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (!d->m_tabBar)
        return;
    switch (position) {
    case 1:
        d->m_tabBar->setShape(QTabBar::RoundedEast);
        break;
    case 2:
        d->m_tabBar->setShape(QTabBar::RoundedWest);
        break;
    case 3:
        d->m_tabBar->setShape(QTabBar::RoundedNorth);
        break;
    default:
        d->m_tabBar->setShape(QTabBar::RoundedSouth);
        break;
    }
}

void DockTabbedLayoutPanel::insertChildPanel(DockPanelBase *child)
{
    VORLIN_D(DockTabbedLayoutPanel);
    const bool wasEmpty = d->m_empty;
    d->insertChild(child);
    if (wasEmpty && !d->m_empty) {
        // Back from empty: the parent gives this group room again.
        d->m_empty = true;
        setEmptyState(false);
    }
}

void DockTabbedLayoutPanel::removeChildPanel(DockPanelBase *child)
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (!d->m_panels.removeOne(child))
        return;
    rebuildTabs();
    auto *panel = qobject_cast<DockWidgetPanel *>(child);
    if (panel)
        d->disconnectTitleBar(panel);
    if (d->m_panels.isEmpty()) {
        if (d->m_active) {
            DockPanelManager *m = d->manager();
            if (QWidget *managed = m ? m->managedWidget() : nullptr)
                managed->setFocus(Qt::OtherFocusReason);
            d->m_active = false;
            if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m))
                md->setPanelActive(d->m_currentPanel ? d->m_currentPanel.data() : panel, false);
        }
        d->m_currentPanel = nullptr;
        setEmptyState(true);
        return;
    }
    if (child == d->m_currentPanel || !d->m_currentPanel) {
        d->m_currentPanel = nullptr;
        setCurrentPanel(qobject_cast<DockWidgetPanel *>(d->m_panels.last()), true, true);
    }
}

void DockTabbedLayoutPanel::updatePanelProperties(DockWidgetPanel *panel)
{
    DockLayoutPanel::updatePanelProperties(panel);
    rebuildTabs();
}

void DockTabbedLayoutPanel::childLayoutChanged()
{
    DockLayoutPanel::childLayoutChanged();
    updateTitleBarButtons();
}

void DockTabbedLayoutPanel::parentLayoutChanged()
{
    DockLayoutPanel::parentLayoutChanged();
    vln_d_func()->m_titleBarFlag = true;
    updateTitleBarButtons();
}

void DockTabbedLayoutPanel::focusChanged(QWidget *, QWidget *now)
{
    vln_d_func()->checkFocus(now);
}

void DockTabbedLayoutPanel::focusInEvent(QFocusEvent *event)
{
    vln_d_func()->checkFocus(QApplication::focusWidget());
    DockLayoutPanel::focusInEvent(event);
}

void DockTabbedLayoutPanel::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        vln_d_func()->checkFocus(QApplication::focusWidget());
    DockLayoutPanel::focusOutEvent(event);
}

void DockTabbedLayoutPanel::moveChildTo(DockPanelBase *child, int index)
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (index < 0 || d->m_panels.isEmpty())
        return;
    const int from = d->m_panels.indexOf(child);
    if (from < 0)
        return;
    index = qMin(index, int(d->m_panels.size()) - 1);
    d->m_panels.move(from, index);
    rebuildTabs();
}

void DockTabbedLayoutPanel::updateTitleBarButtons()
{
    VORLIN_D(DockTabbedLayoutPanel);
    if (!d->m_panels.isEmpty()) {
        auto *first = qobject_cast<DockWidgetPanel *>(d->m_panels.first());
        if (first && (first->features() & DockWidgetPanel::DockPanelHideable))
            emit d->sigVisibilityAutohide(!first->isFloat());
    }
    emit d->sigStateAutohide(d->isAutoHidden());
}

void DockTabbedLayoutPanel::storeSizesForAutoHide()
{
    VORLIN_D(DockTabbedLayoutPanel);
    const int side = d->m_engine ? d->m_engine->sideOfPanel(this) : 2;
    const bool widthAxis = side == 1 || side == 2;
    auto store = [widthAxis, this](DockPanelBasePrivate *pd) {
        if (widthAxis)
            pd->m_dockSize = QSize(width(), pd->m_dockSize.height());
        else
            pd->m_dockSize = QSize(pd->m_dockSize.width(), height());
    };
    store(d);
    for (DockPanelBase *child : d->m_panels) {
        if (!DockPanelBasePrivate::get(child)->isEmpty())
            store(DockPanelBasePrivate::get(child));
    }
}

void DockTabbedLayoutPanel::activateGroup()
{
    VORLIN_D(DockTabbedLayoutPanel);
    QWidget *target = d->m_currentPanel ? static_cast<QWidget *>(d->m_currentPanel.data()) : this;
    target->setFocus(Qt::OtherFocusReason);
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(d->manager()))
        md->focusChanged(nullptr, QApplication::focusWidget() ? QApplication::focusWidget() : target);
}

DockLayoutPanel *DockTabbedLayoutPanel::createCopyInstance() const
{
    VORLIN_D(const DockTabbedLayoutPanel);
    auto *copy = new DockTabbedLayoutPanel(d->m_engine);
    copy->setGeometry(geometry());
    DockPanelBasePrivate::get(copy)->m_dockSize = d->m_dockSize;
    DockWidgetPanel *current = d->m_currentPanel;
    const QList<DockPanelBase *> children = d->m_panels;
    for (DockPanelBase *child : children) {
        if (qobject_cast<DockWidgetPanel *>(child))
            child->setParentPanel(copy);
    }
    if (current)
        copy->setCurrentPanel(current, false, true);
    return copy;
}

bool DockTabbedLayoutPanel::canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const
{
    const int a = commonAllowedAreas(panel);
    if (area != 0 && (int(area) & ~a) != 0)
        return false;
    if (documents && (area == LeftDockPanelArea || area == RightDockPanelArea || area == TopDockPanelArea
                || area == BottomDockPanelArea)) {
        if (DockDocumentLayoutPanel::documentLayoutOf(const_cast<DockTabbedLayoutPanel *>(this)))
            return true;
    }
    if (area == 0 && a != 0)
        return false;
    if (!panel)
        return true;
    if (qobject_cast<DockDocumentPanel *>(panel))
        return false;
    return panel->findPanels(VORLIN_NAMESPACE_STR "DockDocumentPanel", false).isEmpty();
}

VORLIN_END_NAMESPACE
