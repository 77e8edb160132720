/*
 * Builds a window that hands its space to a status bar, tool bars and a tree of dock panels, and
 * forwards docking calls to two managers. The constructor creates the layout and then gives it the
 * bar manager and the panel manager; the window's accessors reach both through that layout and
 * return null once it is gone. Geometry runs from the layout's rectangle through the status bar
 * and bar manager to the panel engine. When the central widget is a QMdiArea, an event filter
 * follows its sub-windows and shows buttons in the menu bar's corner for a maximized one.
 */
#include "mainwindow/DockMainWindow_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyleOptionComplex>
#include <QtWidgets/QToolTip>

#include <VorlinBase/WindowTitleBar.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar.h"

#include <VorlinFastInfoset/XmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

QString getDockingVersion()
{
    return QStringLiteral("6.0.0");
}

// -- DockMainWindowLayout -------------------------------------------------------------------------------------

DockMainWindowLayout::DockMainWindowLayout(QWidget *parent) : CustomLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

DockMainWindowLayout::~DockMainWindowLayout() = default;

DockPanelManager *DockMainWindowLayout::dockPanelManager() const
{
    return m_panelManager;
}

void DockMainWindowLayout::setDockPanelManager(DockPanelManager *manager)
{
    m_panelManager = manager;
}

DockBarManager *DockMainWindowLayout::dockBarManager() const
{
    return m_barManager;
}

void DockMainWindowLayout::setDockBarManager(DockBarManager *manager)
{
    m_barManager = manager;
}

void DockMainWindowLayout::invalidate()
{
    CustomLayout::invalidate();
}

void DockMainWindowLayout::setGeometry(const QRect &rect)
{
    // The rectangle is stored first because updateGeometry() reads it back through geometry().
    QLayout::setGeometry(rect);
    updateGeometry();
}

// Works from the outside in: the status bar takes the bottom strip, the bar manager takes its
// share, and the panel engine gets the remainder. It uses the last stored rectangle, so it can run
// again without a new one.
void DockMainWindowLayout::updateGeometry()
{
    QWidget *parent = parentWidget();
    // Painting is held back while the children move. The earlier state is remembered so that a
    // parent whose updates were already off stays that way.
    const bool updates = parent && parent->updatesEnabled();
    if (parent)
        parent->setUpdatesEnabled(false);
    QRect rect = geometry();
    if (QStatusBar *bar = statusBar()) {
        const QSize hint = bar->sizeHint();
        // heightForWidth() is -1 for a widget without such a dependency, and qMax then picks the
        // hint.
        const int h = qMax(bar->heightForWidth(rect.width()), hint.height());
        // The +1 is there because QRect::bottom() is the last row inside the rectangle. With a
        // rectangle of 800 by 600 at the origin and h = 22, bottom() is 599, the bar starts at row
        // 578, and the rest then ends at row 577.
        const QRect barRect(rect.left(), rect.bottom() - h + 1, qMax(rect.width(), hint.width()), h);
        // visualRect mirrors the bar for right-to-left windows. It matters when the hint is wider
        // than the window: the surplus then runs off the left edge instead of the right.
        bar->setGeometry(QStyle::visualRect(parent ? parent->layoutDirection() : Qt::LeftToRight, rect, barRect));
        rect.setBottom(rect.bottom() - h);
    }
    // The bar manager returns what its bars leave over. Without a manager the rectangle passes on
    // unchanged.
    if (m_barManager)
        rect = m_barManager->updateLayoutGeometry(rect);
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_panelManager.data())) {
        if (DockLayoutEngine *engine = md->m_engine) {
            // The engine gets the rectangle even when it has no root or is being torn down; only
            // the relayout is skipped then.
            engine->setLayoutRect(rect);
            if (engine->root() && !engine->isDestroying())
                md->relayout();
            md->m_laidOut = true;
            DockLayoutPanel *central = engine->centralNode();
            // From here the rectangle means the area of the central node, which is known only
            // after the relayout. Without such a node it is empty.
            rect = central ? central->geometry() : QRect();
        }
    }
    if (QWidget *central = centralWidget()) {
        // A central widget that belongs to the panel manager is left alone here, so that it is not
        // positioned from two places.
        if (!m_panelManager || central != m_panelManager->centralWidget())
            central->setGeometry(rect);
    }
    if (parent)
        parent->setUpdatesEnabled(updates);
}

QMenu *DockMainWindowLayout::createToolBarsContextMenu()
{
    if (!m_barManager)
        return nullptr;
    // The menu has no parent, so the caller has to delete it.
    auto *menu = new QMenu;
    for (DockToolBar *bar : m_barManager->toolBars()) {
        QAction *action = menu->addAction(bar->windowTitle());
        action->setCheckable(true);
        // isHidden() tells whether the bar itself was hidden, so a bar in a window that is not yet
        // shown still counts as checked.
        action->setChecked(!bar->isHidden());
        // The menu may outlive the bar; the connection goes with it.
        QObject::connect(action, &QAction::triggered, bar, &QWidget::setVisible);
    }
    return menu;
}

// -- ControllerWidget -----------------------------------------------------------------------------------------

ControllerWidget::ControllerWidget(QMdiArea *area, QWidget *parent) : QWidget(parent), m_area(area)
{
    // Clicking a button must not take the keyboard focus away from the sub-window it acts on.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Without tracking, move events arrive only while a button is held, and m_hovered would not
    // follow the pointer.
    setMouseTracking(true);
}

ControllerWidget::~ControllerWidget() = default;

void ControllerWidget::setVisibleButtons(int mask)
{
    if (m_visibleButtons == mask)
        return;
    m_visibleButtons = mask;
    // The size hint depends on the mask, so the surrounding layout has to ask for it again.
    updateGeometry();
    update();
}

// Sizing, painting, hit testing and tool tips all start from this option, so they agree on which
// buttons exist. Callers add the hover or pressed state themselves.
void ControllerWidget::initStyleOption(QStyleOptionComplex *option) const
{
    option->initFrom(this);
    option->subControls = QStyle::SubControls(m_visibleButtons);
    option->activeSubControls = QStyle::SC_None;
}

QSize ControllerWidget::sizeHint() const
{
    // The style must have polished the widget before its sizes are asked for.
    ensurePolished();
    QStyleOptionComplex opt;
    initStyleOption(&opt);
    // The 48 by 16 size is only the input to the style, which decides the final size.
    return style()->sizeFromContents(QStyle::CT_MdiControls, &opt, QSize(48, 16), this);
}

// Gives the QStyle sub-control under the point, or 0 (SC_None) when no button is there. The other
// methods rely on 0 meaning no button.
int ControllerWidget::hitTest(const QPoint &pos) const
{
    QStyleOptionComplex opt;
    initStyleOption(&opt);
    return int(style()->hitTestComplexControl(QStyle::CC_MdiControls, &opt, pos, this));
}

void ControllerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionComplex opt;
    initStyleOption(&opt);
    // The pressed button looks sunken only while the pointer is over it; dragging off shows it
    // released. During a press no other button lights up either.
    if (m_pressed && m_pressed == m_hovered) {
        opt.state |= QStyle::State_Sunken;
        opt.activeSubControls = QStyle::SubControls(m_pressed);
    } else if (!m_pressed && m_hovered) {
        opt.state |= QStyle::State_MouseOver;
        opt.activeSubControls = QStyle::SubControls(m_hovered);
    }
    style()->drawComplexControl(QStyle::CC_MdiControls, &opt, &p, this);
}

void ControllerWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press that misses the buttons stores 0, so the matching release does nothing.
    m_pressed = hitTest(event->position().toPoint());
    update();
}

void ControllerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int hit = hitTest(event->position().toPoint());
    const int pressed = m_pressed;
    // The press is cleared before any signal goes out, so slots run with the widget back in its
    // idle state.
    m_pressed = 0;
    update();
    // The release has to land on the button that was pressed. Pressing minimize and letting go
    // over close emits nothing, which lets the user back out of a click.
    if (hit && hit == pressed) {
        if (hit == QStyle::SC_MdiMinButton)
            emit _vln_minimize();
        else if (hit == QStyle::SC_MdiNormalButton)
            emit _vln_restore();
        else if (hit == QStyle::SC_MdiCloseButton)
            emit _vln_close();
    }
}

void ControllerWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int hit = hitTest(event->position().toPoint());
    // Moves within one button leave the picture unchanged, so they cause no repaint.
    if (hit != m_hovered) {
        m_hovered = hit;
        update();
    }
}

void ControllerWidget::leaveEvent(QEvent *)
{
    m_hovered = 0;
    update();
}

bool ControllerWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int hit = hitTest(help->pos());
        const char *text = hit == QStyle::SC_MdiMinButton      ? "Minimize"
                         : hit == QStyle::SC_MdiNormalButton   ? "Restore Down"
                         : hit == QStyle::SC_MdiCloseButton    ? "Close"
                                                               : nullptr;
        // Away from the buttons the text is null and the event goes on to QWidget.
        if (text) {
            QStyleOptionComplex opt;
            initStyleOption(&opt);
            // The button's rectangle goes to showText() so that the tip disappears when the
            // pointer leaves that button.
            const QRect r = style()->subControlRect(QStyle::CC_MdiControls, &opt, QStyle::SubControl(hit), this);
            // The QMdiSubWindow context lets Qt's own translations supply these texts.
            QToolTip::showText(help->globalPos(), QCoreApplication::translate("QMdiSubWindow", text), this, r);
            return true;
        }
    }
    return QWidget::event(event);
}

// -- DockMainWindow -------------------------------------------------------------------------------------------

DockMainWindowPrivate::~DockMainWindowPrivate() = default;

// Looks the widget up on each call instead of storing it, so the answer stays right after
// setMenuBar() has moved the corner widget to another bar. A missing bar or a corner widget of
// another type gives null.
ControllerWidget *DockMainWindowPrivate::controller() const
{
    QMenuBar *bar = m_layout ? qobject_cast<QMenuBar *>(m_layout->menuBar()) : nullptr;
    return bar ? qobject_cast<ControllerWidget *>(bar->cornerWidget(Qt::TopRightCorner)) : nullptr;
}

// Serves two kinds of watched object: the MDI area's viewport, to learn of sub-windows coming and
// going, and each sub-window found there, to learn when its window state changes. Events are only
// observed and still reach their targets.
bool DockMainWindowPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_mdiArea && watched == m_mdiArea->viewport()) {
        // A sub-window is only one once constructed: ChildPolished follows ChildAdded for widgets.
        const QEvent::Type type = event->type();
        if (type == QEvent::ChildAdded || type == QEvent::ChildPolished || type == QEvent::ChildRemoved) {
            auto *child = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child());
            if (child) {
                ControllerWidget *c = controller();
                if (type != QEvent::ChildRemoved) {
                    // One sub-window can pass here for both ChildAdded and ChildPolished.
                    // Installing the same filter again does not make it run twice.
                    child->installEventFilter(this);
                    if (c) {
                        connect(c, &ControllerWidget::_vln_close, child, &QWidget::close, Qt::UniqueConnection);
                        connect(c, &ControllerWidget::_vln_restore, child, &QWidget::showNormal,
                                Qt::UniqueConnection);
                        connect(c, &ControllerWidget::_vln_minimize, child, &QWidget::showMinimized,
                                Qt::UniqueConnection);
                    }
                } else {
                    child->removeEventFilter(this);
                    if (c)
                        c->hide();
                }
            }
        }
    } else if (auto *sub = qobject_cast<QMdiSubWindow *>(watched)) {
        if (event->type() == QEvent::WindowStateChange) {
            auto *change = static_cast<QWindowStateChangeEvent *>(event);
            // Events that leave the state as it was are passed over, so the buttons are worked out
            // again only for a real change.
            if (!change->isOverride() && change->oldState() != sub->windowState()) {
                // The button set is settled first, and the menu bar hears of it afterwards.
                subWindowActivated(sub);
                QMenuBar *bar = m_layout ? qobject_cast<QMenuBar *>(m_layout->menuBar()) : nullptr;
                if (bar && sub->isMaximized()) {
                    // Nothing about the direction has changed; the event is made up for the menu
                    // bar. sendEvent() delivers it before returning, so it can live on the stack.
                    QEvent e(QEvent::LayoutDirectionChange);
                    QCoreApplication::sendEvent(bar, &e);
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void DockMainWindowPrivate::subWindowActivated(QMdiSubWindow *subWindow)
{
    QMenuBar *bar = m_layout ? qobject_cast<QMenuBar *>(m_layout->menuBar()) : nullptr;
    ControllerWidget *c = controller();
    if (!bar || !c)
        return;
    // A null sub-window is handled like one that is not maximized: the buttons go away.
    if (!subWindow || !subWindow->isMaximized()) {
        c->hide();
        return;
    }
    c->show();
    const Qt::WindowFlags flags = subWindow->windowFlags();
    int mask = 0;
    // A frameless sub-window keeps the mask at 0, so the widget is shown without buttons. With a
    // system menu and minimize hint but no maximize hint, the mask holds close and minimize.
    if (!(flags & Qt::FramelessWindowHint)) {
        if (flags & Qt::WindowSystemMenuHint)
            mask |= QStyle::SC_MdiCloseButton;
        if (flags & Qt::WindowMinimizeButtonHint)
            mask |= QStyle::SC_MdiMinButton;
        // The sub-window is maximized at this point, so its maximize hint stands for the restore
        // button.
        if (flags & Qt::WindowMaximizeButtonHint)
            mask |= QStyle::SC_MdiNormalButton;
    }
    c->setVisibleButtons(mask);
}

DockMainWindow::DockMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags ? (flags | Qt::Window) : flags), vln_d_ptr(new DockMainWindowPrivate)
{
    VORLIN_D(DockMainWindow);
    d->vln_q_ptr = this;
    setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar);
    // The layout comes before the managers because it is what the window later finds them through.
    d->m_layout = new DockMainWindowLayout(this);
    auto *bars = new DockBarManager(this);
    d->m_layout->setDockBarManager(bars);
    auto *manager = new DockPanelManager(static_cast<QWidget *>(this));
    d->m_layout->setDockPanelManager(manager);
}

DockMainWindow::~DockMainWindow()
{
    VORLIN_D(DockMainWindow);
    // The panel tree goes while the window is still whole, so panels can still reach it on their way out.
    DockPanelManager *manager = d->m_layout ? d->m_layout->dockPanelManager() : nullptr;
    DockBarManager *bars = d->m_layout ? d->m_layout->dockBarManager() : nullptr;
    if (d->m_layout) {
        // The layout lets go of both managers before they are deleted, so a geometry pass during
        // the teardown finds neither. The window's own accessors return null from here on, which
        // is why both pointers were taken beforehand.
        d->m_layout->setDockPanelManager(nullptr);
        d->m_layout->setDockBarManager(nullptr);
    }
    // Panels go before tool bars, and both go before the private object.
    delete manager;
    delete bars;
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

WindowTitleBar *DockMainWindow::titleBar() const
{
    return WindowTitleBar::get(const_cast<DockMainWindow *>(this));
}

QWidget *DockMainWindow::titleBarWidget() const
{
    return titleBar()->widget();
}

void DockMainWindow::setTitleBarWidget(QWidget *widget)
{
    titleBar()->setWidget(widget, WindowTitleBar::WidgetAlignLeft);
}

// Creates the menu bar on first use although the method is const, so it cannot be used to test
// whether one exists. The result is null only when the layout is gone.
QMenuBar *DockMainWindow::menuBar() const
{
    VORLIN_D(const DockMainWindow);
    auto *bar = qobject_cast<QMenuBar *>(d->m_layout ? d->m_layout->menuBar() : nullptr);
    if (!bar && d->m_layout) {
        bar = new QMenuBar(const_cast<DockMainWindow *>(this));
        const_cast<DockMainWindow *>(this)->setMenuBar(bar);
    }
    return bar;
}

void DockMainWindow::setMenuBar(QMenuBar *menuBar)
{
    VORLIN_D(DockMainWindow);
    if (!d->m_layout)
        return;
    auto *old = qobject_cast<QMenuBar *>(d->m_layout->menuBar());
    if (old && old != menuBar) {
        if (menuBar) {
            // The old bar owns its corner widgets and would take them along when deleted. Moving
            // them keeps the MDI buttons alive across a change of bars. With a null new bar they
            // go with the old one.
            for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
                if (QWidget *w = old->cornerWidget(corner))
                    menuBar->setCornerWidget(w, corner);
            }
        }
        old->hide();
        // Deletion waits for the event loop, since this call may come from one of the old bar's
        // own actions.
        old->deleteLater();
    }
    d->m_layout->setMenuBar(menuBar);
}

// Like menuBar(), this creates the bar when there is none. Code that only wants to look has to ask
// the layout.
QStatusBar *DockMainWindow::statusBar() const
{
    VORLIN_D(const DockMainWindow);
    QStatusBar *bar = d->m_layout ? d->m_layout->statusBar() : nullptr;
    if (!bar && d->m_layout) {
        bar = new QStatusBar(const_cast<DockMainWindow *>(this));
        // Ignored tells layouts to disregard the bar's preferred width, which can grow with its
        // contents.
        bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        d->m_layout->setStatusBar(bar);
    }
    return bar;
}

void DockMainWindow::setStatusBar(QStatusBar *statusBar)
{
    VORLIN_D(DockMainWindow);
    if (!d->m_layout)
        return;
    QStatusBar *old = d->m_layout->statusBar();
    // Setting the current bar again must not schedule it for deletion, hence the comparison.
    if (old && old != statusBar) {
        old->hide();
        old->deleteLater();
    }
    d->m_layout->setStatusBar(statusBar);
}

QWidget *DockMainWindow::centralWidget() const
{
    DockPanelManager *m = dockPanelManager();
    return m ? m->centralWidget() : nullptr;
}

void DockMainWindow::setCentralWidget(QWidget *widget)
{
    VORLIN_D(DockMainWindow);
    DockPanelManager *m = dockPanelManager();
    if (!m)
        return;
    m->setCentralWidget(widget);
    if (auto *area = qobject_cast<QMdiArea *>(widget)) {
        d->m_mdiArea = area;
        // Sub-windows are children of the area's viewport, so the filter goes there and not on the
        // area.
        area->viewport()->installEventFilter(d);
        // This creates a menu bar if the window has none. The manager was found through the
        // layout, so the layout exists here.
        QMenuBar *bar = menuBar();
        auto *controller = new ControllerWidget(area, bar);
        bar->setCornerWidget(controller, Qt::TopRightCorner);
        // The buttons stay hidden until subWindowActivated() meets a maximized sub-window.
        controller->hide();
    }
}

DockPanelManager *DockMainWindow::dockPanelManager() const
{
    VORLIN_D(const DockMainWindow);
    return d && d->m_layout ? d->m_layout->dockPanelManager() : nullptr;
}

DockBarManager *DockMainWindow::dockBarManager() const
{
    VORLIN_D(const DockMainWindow);
    return d && d->m_layout ? d->m_layout->dockBarManager() : nullptr;
}

const QList<DockBarBase *> &DockMainWindow::dockBars() const
{
    // The method returns a reference, so the empty answer needs a list that outlives the call.
    static const QList<DockBarBase *> none;
    DockBarManager *m = dockBarManager();
    return m ? m->dockBars() : none;
}

// This and the forwarding methods that follow do nothing, or return null or false, when the
// manager is gone.
DockToolBar *DockMainWindow::addToolBar(const QString &title, DockBarArea area)
{
    DockBarManager *m = dockBarManager();
    return m ? m->addToolBar(title, area) : nullptr;
}

bool DockMainWindow::insertDockBar(DockToolBar *bar, DockBarArea area)
{
    DockBarManager *m = dockBarManager();
    return m && m->insertDockBar(bar, area);
}

void DockMainWindow::insertDockBar(DockToolBar *reference, DockToolBar *bar)
{
    if (DockBarManager *m = dockBarManager())
        m->insertDockBar(reference, bar);
}

void DockMainWindow::removeDockBar(DockToolBar *bar)
{
    if (DockBarManager *m = dockBarManager())
        m->removeDockBar(bar);
}

void DockMainWindow::moveDockBar(DockToolBar *reference, DockToolBar *bar)
{
    if (DockBarManager *m = dockBarManager())
        m->moveDockBar(reference, bar);
}

void DockMainWindow::clearDockBars()
{
    if (DockBarManager *m = dockBarManager())
        m->clearDockBars();
}

DockDocumentPanel *DockMainWindow::addDocumentPanel(const QString &caption)
{
    DockPanelManager *m = dockPanelManager();
    return m ? m->addDocumentPanel(caption) : nullptr;
}

void DockMainWindow::insertDocumentPanel(DockDocumentPanel *panel)
{
    if (DockPanelManager *m = dockPanelManager())
        m->insertDocumentPanel(panel);
}

DockWidgetPanel *DockMainWindow::addDockPanel(const QString &caption, DockPanelArea area, DockPanelBase *relativeTo)
{
    DockPanelManager *m = dockPanelManager();
    return m ? m->addDockPanel(caption, area, relativeTo) : nullptr;
}

DockWidgetPanel *DockMainWindow::addDockPanel(
        const QString &caption, const QSize &size, DockPanelArea area, DockPanelBase *relativeTo)
{
    DockPanelManager *m = dockPanelManager();
    return m ? m->addDockPanel(caption, size, area, relativeTo) : nullptr;
}

void DockMainWindow::insertDockPanel(DockWidgetPanel *panel, DockPanelArea area, DockPanelBase *relativeTo)
{
    if (DockPanelManager *m = dockPanelManager())
        m->insertDockPanel(panel, area, relativeTo);
}

void DockMainWindow::insertDockPanel(
        DockWidgetPanel *panel, const QSize &size, DockPanelArea area, DockPanelBase *relativeTo)
{
    if (DockPanelManager *m = dockPanelManager())
        m->insertDockPanel(panel, size, area, relativeTo);
}

void DockMainWindow::removeDockPanel(DockWidgetPanel *panel)
{
    if (DockPanelManager *m = dockPanelManager())
        m->removeDockPanel(panel);
}

void DockMainWindow::clearDockPanels()
{
    if (DockPanelManager *m = dockPanelManager())
        m->clearDockPanels();
}

// Either device may be left out, and with both null the result is true because nothing failed.
bool DockMainWindow::saveStateToDevice(QIODevice *bars, QIODevice *panels)
{
    bool ok = true;
    if (bars) {
        DockBarManager *manager = dockBarManager();
        ok = manager && manager->saveStateToDevice(bars, true);
    }
    if (panels) {
        DockPanelManager *manager = dockPanelManager();
        // The ok flag is tested last so that the panels are still saved after the bars have
        // failed. The result is then false all the same.
        ok = manager && manager->saveStateToDevice(panels, true) && ok;
    }
    return ok;
}

bool DockMainWindow::loadStateFromDevice(QIODevice *bars, QIODevice *panels)
{
    if (!bars && !panels)
        return false;
    // Holds the parsed bar layout until the panels have loaded; on an earlier return it is dropped
    // and the bars stay as they are.
    DockBarLayoutDocument barLayout;
    DockBarManagerPrivate *bd = DockBarManagerPrivate::get(dockBarManager());
    if (bars) {
        // The tool bars are read first; without them nothing else is read.
        if (!bd)
            return false;
        // The reason is kept in the bar manager as well as logged, and the panels are not touched.
        if (!bars->isReadable()) {
            bd->m_errorString = QStringLiteral("the device is not open for reading");
            qWarning("DockMainWindow::loadStateFromDevice: %s", qPrintable(bd->m_errorString));
            return false;
        }
        XmlStreamReader reader(bars);
        if (!bd->readLayout(&reader, &barLayout))
            return false;
    }
    if (panels) {
        // Both documents are checked before either changes the window.
        DockPanelManager *manager = dockPanelManager();
        if (!manager || !manager->loadStateFromDevice(panels))
            return false;
    }
    if (bars && bd) {
        // The flag covers just the applying, which happens after both documents have been
        // accepted.
        bd->m_loading = true;
        bd->applyLayout(barLayout);
        bd->m_loading = false;
    }
    return true;
}

bool DockMainWindow::event(QEvent *event)
{
    VORLIN_D(DockMainWindow);
    if (event->type() == QEvent::StatusTip) {
        // The layout is asked directly because statusBar() would create a bar merely for a passing
        // tip.
        if (QStatusBar *bar = d->m_layout ? d->m_layout->statusBar() : nullptr)
            bar->showMessage(static_cast<QStatusTipEvent *>(event)->tip(), 0);
        else
            event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void DockMainWindow::showEvent(QShowEvent *event)
{
    VORLIN_D(DockMainWindow);
    QWidget::showEvent(event);
    // Sizes worked out before the window was shown may be stale, so the layout is told to start
    // afresh.
    if (d->m_layout)
        d->m_layout->invalidate();
}

VORLIN_END_NAMESPACE
