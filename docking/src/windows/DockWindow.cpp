#include "windows/DockWindow_p.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTitleBar>

#include <VorlinBase/WindowTitleBar.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "manager/DockWidgetDragDrop_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"
#include "titlebar/DockTitleBar.h"

VORLIN_BEGIN_NAMESPACE

// -- DockWindowBase -------------------------------------------------------------------------------------------

DockWindowBase::DockWindowBase(DockPanelManager *manager) : QWidget(manager ? manager->managedWidget() : nullptr) { }

DockWindowBase::~DockWindowBase() = default;

// -- private --------------------------------------------------------------------------------------------------

DockWindowPrivate::~DockWindowPrivate() = default;

void DockWindowPrivate::init()
{
    VORLIN_Q(DockWindow);
    if (m_engine)
        m_engine->registerWindow(q);
    q->setFocusPolicy(Qt::NoFocus);

    QStyleOptionTitleBar option;
    option.initFrom(q);
    const int th = q->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, q);
    const int fw = q->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, q);
    const QRect c = q->style()->subElementRect(QStyle::SE_DockWidgetCloseButton, &option, q);
    q->setMinimumSize(qMax(0, 3 * (c.right() - c.left()) + fw + 11), qMax(0, th + fw + 8));

    m_layout = new DockWindowLayout(q);
    m_wrapper = new TitleBarWrapper(q->dockManager(), q);
    m_closeAction = new QAction(QCoreApplication::translate("QObject", "Close"), q);
    m_closeAction->setProperty("Type_Button", 0);

    auto *bar = new DockTitleBar(m_wrapper);
    QWidget *managed = q->dockManager() ? q->dockManager()->managedWidget() : nullptr;
    QString caption = managed ? managed->windowTitle() : QString();
    if (caption.isEmpty())
        caption = QCoreApplication::applicationName();
    bar->setCaption(caption);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setCloseButtonVisible(true);
    m_titleBar = bar;
    m_wrapper->setWidget(bar);
    m_layout->setWidgetForSlot(DockWindowLayout::TitleSlot, m_wrapper);
    m_wrapper->hide();
    connect(bar, &DockTitleBar::closeClicked, this, &DockWindowPrivate::closeDockPanel);
    bar->addAction(m_closeAction);
    m_layout->invalidate();
    if (WindowTitleBar *frame = WindowTitleBar::get(q))
        frame->setSysMenuButtonVisible(false);
}

QList<DockWidgetPanel *> DockWindowPrivate::widgetPanels() const
{
    QList<DockWidgetPanel *> result;
    if (!m_root)
        return result;
    for (DockPanelBase *p : m_root->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false))
        result.append(static_cast<DockWidgetPanel *>(p));
    return result;
}

int DockWindowPrivate::tabGroupCount() const
{
    if (!m_root)
        return 0;
    return int(m_root->findPanels(VORLIN_NAMESPACE_STR "DockTabbedLayoutPanel", true).size());
}

int DockWindowPrivate::documentLayoutCount() const
{
    if (!m_root)
        return 0;
    int n = qobject_cast<DockDocumentLayoutPanel *>(m_root) ? 1 : 0;
    return n + int(m_root->findPanels(VORLIN_NAMESPACE_STR "DockDocumentLayoutPanel", false).size());
}

void DockWindowPrivate::updateTitleBars(bool)
{
    VORLIN_Q(DockWindow);
    if (!m_root)
        return;
    const int T = tabGroupCount();
    const int D = documentLayoutCount();
    for (DockPanelBase *p : m_root->findPanels(VORLIN_NAMESPACE_STR "DockTabbedLayoutPanel", false))
        static_cast<DockTabbedLayoutPanel *>(p)->setTitleBarFlag(T != 1);
    if (D == 0) {
        for (DockWidgetPanel *panel : widgetPanels()) {
            if (QWidget *bar = panel->titleBar())
                bar->show();
        }
    }
    if (m_wrapper) {
        const bool shown = T > 1 || D > 0;
        if (m_wrapper->isHidden() == shown) {
            m_wrapper->setVisible(shown);
            m_layout->invalidate();
        }
    }
    if (T >= 1) {
        m_layout->setGeometry(q->rect());
        if (q->isHidden())
            QTimer::singleShot(0, q, [q]() { q->setVisible(true); });
    }
}

bool DockWindowPrivate::checkEmpty()
{
    VORLIN_Q(DockWindow);
    bool empty = !m_root || m_root->isEmpty();
    if (!empty) {
        const QList<DockPanelBase *> children = m_root->panels();
        auto *doc = children.isEmpty() ? nullptr : qobject_cast<DockDocumentLayoutPanel *>(children.first());
        empty = doc && doc->isEmpty();
    }
    if (empty)
        q->finalizationWindow();
    updateTitleBars();
    return empty;
}

void DockWindowPrivate::applyGeometry()
{
    VORLIN_Q(DockWindow);
    QRect r = m_pendingRect.isValid() ? m_pendingRect : q->geometry();
    bool changed = m_pendingRect.isValid();
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(q->dockManager());
    if (md && md->m_options && !md->m_options->isDockPanelFullContentsWhileDraggingShown()) {
        bool lastValid = false;
        for (DockWidgetPanel *panel : widgetPanels()) {
            DockWidgetPanelPrivate *pd = DockWidgetPanelPrivate::get(panel);
            lastValid = pd->m_lastFloatingRect.isValid();
            if (lastValid) {
                r = pd->m_lastFloatingRect;
                pd->m_lastFloatingRect = QRect();
            }
        }
        if (lastValid) {
            m_geometryFromPanels = true;
            changed = true;
        }
    }
    m_pendingRect = QRect();
    // The window's own geometry is given again only when it changes: a platform may still be moving it.
    if (changed)
        q->setGeometry(r);
    m_layout->setGeometry(q->rect());
}

bool DockWindowPrivate::updateWindowFlags()
{
    VORLIN_Q(DockWindow);
    const QList<DockWidgetPanel *> panels = widgetPanels();
    if (panels.isEmpty())
        return false;
    bool limited = false;
    for (DockWidgetPanel *panel : panels) {
        QSize mn(0, 0), mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        DockPanelBasePrivate::get(panel)->sizeConstraints(mn, mx);
        for (int v : {mx.width(), mx.height()}) {
            if (v != QWIDGETSIZE_MAX && v != 524287)
                limited = true;
        }
    }
    Qt::WindowFlags flags = q->windowFlags();
    const Qt::WindowFlags wanted = limited ? (flags & ~Qt::WindowMaximizeButtonHint)
                                           : (flags | Qt::WindowMaximizeButtonHint);
    if (wanted == flags)
        return false;
    const bool visible = q->isVisible();
    q->setWindowFlags(wanted | Qt::CustomizeWindowHint);
    if (visible)
        q->show();
    return true;
}

bool DockWindowPrivate::relayout()
{
    m_geometryFromPanels = false;
    bool empty = !m_root || m_root->isEmpty();
    if (auto *doc = qobject_cast<DockDocumentLayoutPanel *>(m_root))
        empty = empty || DockPanelBasePrivate::get(doc)->isEmpty();
    if (!empty) {
        updateTitleBars();
        applyGeometry();
    }
    return updateWindowFlags();
}

void DockWindowPrivate::closeDockPanel()
{
    DockPanelManager *m = vln_q_ptr->dockManager();
    if (!m)
        return;
    m->beginUpdate();
    for (DockWidgetPanel *panel : widgetPanels()) {
        if (panel->features() & DockWidgetPanel::DockPanelClosable)
            panel->closePanel();
    }
    m->endUpdate();
}

// -- DockWindow -----------------------------------------------------------------------------------------------

DockWindow::DockWindow(DockLayoutEngine *engine)
    : DockWindowBase(engine ? engine->manager() : nullptr), vln_d_ptr(new DockWindowPrivate)
{
    VORLIN_D(DockWindow);
    d->vln_q_ptr = this;
    d->m_engine = engine;
    setWindowFlags(Qt::Window);
    setBackgroundRole(QPalette::Button);
    d->init();
    if (WindowTitleBar *frame = WindowTitleBar::get(this))
        frame->setVisible(true);
}

DockWindow::~DockWindow()
{
    VORLIN_D(DockWindow);
    if (d->m_engine)
        d->m_engine->unregisterWindow(this);
    if (DockLayoutPanel *root = d->m_root) {
        // The tree outlives its window only when something took it out before.
        if (root->dockWindow() == this)
            root->setDockWindow(nullptr);
    }
    delete d;
}

void DockWindow::initializationWindow(DockPanelBase *panel)
{
    VORLIN_D(DockWindow);
    if (!panel || !d->m_engine)
        return;
    auto *root = new DockSplitLayoutPanel(d->m_engine);
    DockPanelBase *node = panel;
    if (auto *doc = qobject_cast<DockDocumentPanel *>(panel)) {
        auto *layout = new DockDocumentLayoutPanel(d->m_engine);
        auto *group = new DockDocumentTabbedLayoutPanel(d->m_engine);
        doc->setParentPanel(group);
        group->setParentPanel(layout);
        node = layout;
    } else if (auto *widget = qobject_cast<DockWidgetPanel *>(panel)) {
        auto *group = new DockTabbedLayoutPanel(d->m_engine);
        DockPanelBasePrivate::get(group)->m_dockSize = DockPanelBasePrivate::get(widget)->m_dockSize;
        widget->setParentPanel(group);
        node = group;
    } else if (auto *layout = qobject_cast<DockLayoutPanel *>(panel)) {
        if (layout->layoutType() == DockLayoutPanel::SplitLayout && !layout->parentPanel()
                && !qobject_cast<DockDocumentLayoutPanel *>(layout)) {
            // A free split is the root as it is.
            delete root;
            root = static_cast<DockSplitLayoutPanel *>(layout);
            node = nullptr;
        }
    }
    root->setDockWindow(this);
    static_cast<QWidget *>(root)->setParent(this);
    if (node) {
        DockPanelBasePrivate::get(root)->m_dockSize = DockPanelBasePrivate::get(node)->m_dockSize;
        root->setHorizontal(true);
        node->setParentPanel(root);
    }
    d->m_root = root;
    d->m_layout->setWidgetForSlot(DockWindowLayout::PanelSlot, root);
    root->show();
}

void DockWindow::finalizationWindow()
{
    VORLIN_D(DockWindow);
    hide();
    if (d->m_root && d->m_root->childCount() == 0) {
        DockLayoutPanel *root = d->m_root;
        d->m_layout->setWidgetForSlot(DockWindowLayout::PanelSlot, nullptr);
        root->setDockWindow(nullptr);
        d->m_root = nullptr;
    }
}

DockLayoutPanel *DockWindow::layoutPanel() const
{
    return vln_d_func()->m_root;
}

DockPanelManager *DockWindow::dockManager() const
{
    VORLIN_D(const DockWindow);
    return d->m_engine ? d->m_engine->manager() : nullptr;
}

void DockWindow::focusChanged(QWidget *, QWidget *newWidget)
{
    VORLIN_D(DockWindow);
    const bool active = newWidget
        && (newWidget == this || isAncestorOf(newWidget)
                || (newWidget->parentWidget() && isAncestorOf(newWidget->parentWidget())));
    if (active == d->m_active)
        return;
    d->m_active = active;
    const QList<DockWidgetPanel *> panels = d->widgetPanels();
    if (panels.size() == 1) {
        if (auto *bar = qobject_cast<DockTitleBar *>(panels.first()->titleBar()))
            bar->setTitleActive(active);
    }
}

bool DockWindow::event(QEvent *event)
{
    VORLIN_D(DockWindow);
    if (event->type() == QEvent::Enter) {
        if (d->updateWindowFlags() && !d->widgetPanels().isEmpty())
            show();
    } else if (event->type() == QEvent::WindowActivate) {
        if (d->m_engine)
            d->m_engine->raiseWindow(this);
    }
    return DockWindowBase::event(event);
}

void DockWindow::paintEvent(QPaintEvent *) { }

void DockWindow::moveEvent(QMoveEvent *event)
{
    DockWindowBase::moveEvent(event);
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(dockManager());
    if (md && md->m_dragDrop && md->m_dragDrop->followsWindowMoves())
        md->m_dragDrop->dragMove(QCursor::pos());
}

// -- DockWindowLayout -----------------------------------------------------------------------------------------

DockWindowLayout::DockWindowLayout(QWidget *parent) : QLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
}

DockWindowLayout::~DockWindowLayout() = default;

void DockWindowLayout::addItem(QLayoutItem *item)
{
    delete item; // the two slots are set only through the window
}

QLayoutItem *DockWindowLayout::itemAt(int) const
{
    return nullptr;
}

QLayoutItem *DockWindowLayout::takeAt(int)
{
    return nullptr;
}

int DockWindowLayout::count() const
{
    return 0;
}

QSize DockWindowLayout::sizeHint() const
{
    return QSize(0, 0);
}

QSize DockWindowLayout::minimumSize() const
{
    QSize size(0, 0);
    if (auto *panel = qobject_cast<DockPanelBase *>(m_widgets[PanelSlot].data())) {
        QSize mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        DockPanelBasePrivate::get(panel)->sizeConstraints(size, mx);
    }
    if (QWidget *title = m_widgets[TitleSlot]; title && !title->isHidden())
        size.rheight() += title->sizeHint().height();
    return size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

QSize DockWindowLayout::maximumSize() const
{
    if (auto *panel = qobject_cast<DockPanelBase *>(m_widgets[PanelSlot].data())) {
        QSize mn(0, 0), mx(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        DockPanelBasePrivate::get(panel)->sizeConstraints(mn, mx);
        return mx;
    }
    return parentWidget() ? parentWidget()->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void DockWindowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    m_titleRect = QRect();
    if (QWidget *title = m_widgets[TitleSlot]) {
        const int h = title->isHidden() ? 0 : title->sizeHint().height();
        m_titleRect = QRect(rect.left(), rect.top(), rect.width(), h);
        title->setGeometry(m_titleRect);
    }
    QRect content = rect;
    // The first content row is the title's last one.
    if (m_titleRect.isValid())
        content.setTop(rect.top() + m_titleRect.bottom());
    if (QWidget *w = m_widgets[PanelSlot]) {
        if (auto *panel = qobject_cast<DockPanelBase *>(w))
            DockPanelBasePrivate::get(panel)->setPanelGeometry(content);
        else
            w->setGeometry(content);
    }
}

QWidget *DockWindowLayout::widgetForSlot(Slot slot) const
{
    return m_widgets[slot];
}

void DockWindowLayout::setWidgetForSlot(Slot slot, QWidget *widget)
{
    QWidget *old = m_widgets[slot];
    if (old == widget)
        return;
    if (old && old->parentWidget() == parentWidget())
        old->hide();
    m_widgets[slot] = widget;
    if (widget) {
        if (widget->parentWidget() != parentWidget())
            widget->setParent(parentWidget());
        widget->show();
    }
    invalidate();
}

VORLIN_END_NAMESPACE
