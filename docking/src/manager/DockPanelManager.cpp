/*
 * Puts a docking engine behind a managed widget and turns requests to add, close, show, float or
 * auto-hide panels into changes of the engine's layout tree. Changes to the tree are bracketed by
 * beginUpdate and endUpdate, which share one counter, so nested operations end in a single layout
 * pass when the outermost bracket closes. Showing, closing, floating and auto-hiding first emit a
 * signal whose `handled` argument lets a slot refuse the step. The private part also follows
 * application focus and remembers the active panel, the last active document and the focused
 * widget, and removal clears these when they refer to the removed panel. Setup needs the back
 * pointer before init, and teardown clears each field before deleting what it pointed to.
 */
#include "manager/DockPanelManager_p.h"

#include <QtCore/QTranslator>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "mainwindow/DockMainWindow.h"
#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelLayoutDocument_p.h"
#include "manager/DockWidgetDragDrop_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"
#include "windows/DockWindow_p.h"

// Stays outside the namespace because Q_INIT_RESOURCE declares an external function, which would
// otherwise be looked up inside the namespace and fail to link.
static void initDockingResources()
{
    Q_INIT_RESOURCE(docking);
}

VORLIN_BEGIN_NAMESPACE

// -- DockPanelRequestedArgs -----------------------------------------------------------------------------------

DockPanelRequestedArgs::DockPanelRequestedArgs(const QString &id, bool isDocument) : m_id(id), m_isDocument(isDocument)
{
}

DockPanelRequestedArgs::~DockPanelRequestedArgs() = default;

// Marks the request as handled whatever is passed, so a null panel counts as an answer too.
void DockPanelRequestedArgs::setPanel(DockWidgetPanel *panel)
{
    m_panel = panel;
    setHandled(true);
}

// -- private --------------------------------------------------------------------------------------------------

DockPanelManagerPrivate::~DockPanelManagerPrivate() = default;

// Builds the options, layout, engine and drag helper for one manager. It reads the back pointer
// through VORLIN_Q, so the constructor has to set that first. A null widget is allowed and skips
// the layout and the event filter.
void DockPanelManagerPrivate::init(QWidget *widget)
{
    VORLIN_Q(DockPanelManager);
    m_options = new DockPanelOptions(q);
    CommonStyle::ensureStyle();
    if (widget) {
        auto *layout = qobject_cast<DockMainWindowLayout *>(widget->layout());
        if (!layout) {
            // A widget holds one layout at a time, so a foreign one is deleted before the docking
            // layout is created. Deleting a layout leaves the widgets it arranged alive as
            // children. The layout of a QMainWindow is left alone.
            if (QLayout *old = widget->layout()) {
                if (!qobject_cast<QMainWindow *>(old->parentWidget()))
                    delete old;
            }
            layout = new DockMainWindowLayout(widget);
            layout->setDockPanelManager(q);
        } else if (!layout->dockPanelManager()) {
            // A docking layout that is already installed is adopted when it has no manager; one
            // that has a manager keeps it.
            layout->setDockPanelManager(q);
        }
    }
    m_engine = new DockLayoutEngine(q);
    m_engine->createInitialTree(false);
    m_dragDrop = new DockWidgetDragDrop(q);
    connect(qApp, &QApplication::focusChanged, this, &DockPanelManagerPrivate::focusChanged);
    if (widget)
        widget->installEventFilter(q);
}

// Keeps one active panel and reports changes. On a switch from A to B, A's deactivation is emitted
// while A is still stored as active, then B is stored and announced. On a plain deactivation the
// field is cleared before the signal. Deactivating a panel that isn't the active one does nothing.
void DockPanelManagerPrivate::setPanelActive(DockWidgetPanel *panel, bool active)
{
    VORLIN_Q(DockPanelManager);
    if (!panel)
        return;
    if (active) {
        if (m_activePanel == panel)
            return;
        if (DockWidgetPanel *previous = m_activePanel)
            emit q->dockPanelDeactivated(previous);
        m_activePanel = panel;
        // Kept apart from the active panel, so activating a tool panel doesn't lose the document
        // whose tab group takes the next new document.
        if (auto *doc = qobject_cast<DockDocumentPanel *>(panel))
            m_lastActiveDocument = doc;
        emit q->dockPanelActivated(panel);
    } else if (m_activePanel == panel) {
        m_activePanel = nullptr;
        emit q->dockPanelDeactivated(panel);
    }
}

// Runs the layout at once, without looking at the update counter. A call made during teardown or
// while m_persistence is nonzero is dropped, not queued.
void DockPanelManagerPrivate::relayout()
{
    if (!m_engine || m_engine->isDestroying() || m_persistence != 0)
        return;
    m_engine->layout();
}

// Picks the starting size of a panel. A size with both sides positive wins, capped at the widget
// maximum; something like 250x0 falls through to the defaults. Without a managed widget the size
// comes back as given, possibly invalid, and insertDockPanel then sets no geometry.
QSize DockPanelManagerPrivate::defaultPanelSize(DockWidgetPanel *panel, const QSize &size, DockPanelArea area) const
{
    VORLIN_Q(const DockPanelManager);
    if (size.width() > 0 && size.height() > 0)
        return size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QWidget *managed = q->managedWidget();
    if (!managed)
        return size;
    if (area == InsideDockPanelArea && m_engine && m_engine->root())
        return m_engine->root()->size();
    const int base = vln_DPIScaled(100, managed);
    // The default is a square that leaves room for the caption. If the scaled base is 100 and the
    // caption is 60 pixels wide, the panel becomes 160x160.
    const int extent = qMax(managed->fontMetrics().horizontalAdvance(panel->caption()) + base, base);
    return QSize(extent, extent);
}

// Passes focus moves on to tabbed and auto-hide layouts and to visible dock windows.
void DockPanelManagerPrivate::focusChanged(QWidget *oldWidget, QWidget *newWidget)
{
    if (!oldWidget && !newWidget)
        return;
    // Focus leaving the application gives a null new widget. m_focused is kept then, so focus
    // returning to the same widget counts as no change and isn't forwarded.
    if (!newWidget || newWidget == m_focused)
        return;
    m_focused = newWidget;
    if (!m_engine)
        return;
    const QList<DockLayoutPanel *> layouts = m_engine->layoutPanels();
    for (DockLayoutPanel *l : layouts) {
        if (!l)
            continue;
        const int type = l->layoutType();
        if (type == DockLayoutPanel::TabbedLayout || type == DockLayoutPanel::AutoHideLayout)
            l->focusChanged(oldWidget, newWidget);
    }
    const QList<DockWindow *> windows = m_engine->windows();
    for (DockWindow *window : windows) {
        // The loop walks a copy of the list, and a handler may close windows. Each one is looked
        // up in the engine's current list before it is used, so a pointer that has left the list
        // is not followed.
        if (m_engine && m_engine->windows().contains(window) && !window->isHidden())
            window->focusChanged(oldWidget, newWidget);
    }
}

void DockPanelManagerPrivate::setCentralPanelVisible(bool visible)
{
    if (m_centralPanelVisible == visible)
        return;
    m_centralPanelVisible = visible;
    if (m_engine)
        m_engine->markChanged();
    relayout();
}

// -- DockPanelManager -----------------------------------------------------------------------------------------

DockPanelManager::DockPanelManager(QWidget *parent) : QObject(parent), vln_d_ptr(new DockPanelManagerPrivate)
{
    initDockingResources();
    VORLIN_D(DockPanelManager);
    // init and the code it calls reach the manager through this pointer, so it is set before init
    // runs.
    d->vln_q_ptr = this;
    d->init(parent);
}

// Creates the widget that the manager will manage inside a main window. The previous central
// widget travels to the constructor body as a property on the host, because the delegating
// constructor call has room for the host alone.
static QWidget *hostFor(QMainWindow *window)
{
    // The host always becomes the window's central widget, so it is shown and freed with the window.
    auto *host = new QWidget(nullptr);
    if (window) {
        QWidget *old = window->centralWidget();
        // setCentralWidget deletes the widget it replaces. Taking the old one out first keeps it
        // alive so that it can move into the central panel.
        if (old)
            window->takeCentralWidget();
        window->setCentralWidget(host);
        host->setProperty("_vln_previous_central", QVariant::fromValue(static_cast<QObject *>(old)));
    }
    return host;
}

DockPanelManager::DockPanelManager(QMainWindow *window) : DockPanelManager(hostFor(window))
{
    QWidget *host = managedWidget();
    if (host) {
        auto *old = qobject_cast<QWidget *>(host->property("_vln_previous_central").value<QObject *>());
        // Cleared once read, so the host doesn't keep a pointer to a widget whose lifetime it
        // doesn't follow.
        host->setProperty("_vln_previous_central", QVariant());
        if (old)
            setCentralWidget(old);
    }
}

// Cuts the outside connections first, then frees the parts. The layout is told to forget the
// manager only if it still points to this one, since init may have left a layout with another
// manager.
DockPanelManager::~DockPanelManager()
{
    VORLIN_D(DockPanelManager);
    if (QWidget *w = managedWidget()) {
        w->removeEventFilter(this);
        if (auto *layout = qobject_cast<DockMainWindowLayout *>(w->layout())) {
            if (layout->dockPanelManager() == this)
                layout->setDockPanelManager(nullptr);
        }
    }
    // Deleting panels and windows can move the focus. Disconnecting first keeps focusChanged from
    // running against a half-freed engine.
    disconnect(qApp, &QApplication::focusChanged, d, nullptr);
    DockWidgetDragDrop *drag = d->m_dragDrop;
    d->m_dragDrop = nullptr;
    delete drag;
    DockLayoutEngine *engine = d->m_engine;
    // Cleared before the delete, so code that calls back into the manager during the engine's
    // destruction finds null and returns early.
    d->m_engine = nullptr;
    delete engine;
    delete d->m_options;
    d->m_options = nullptr;
    delete vln_d_ptr;
}

// The managed widget is simply the QObject parent, so reparenting the manager changes what it
// manages. The result is null when the parent is missing or isn't a widget.
QWidget *DockPanelManager::managedWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

DockLayoutPanel *DockPanelManager::layoutPanel() const
{
    VORLIN_D(const DockPanelManager);
    return d->m_engine ? d->m_engine->root() : nullptr;
}

DockWidgetPanel *DockPanelManager::addDockPanel(const QString &caption, DockPanelArea area, DockPanelBase *relativeTo)
{
    return addDockPanel(caption, QSize(), area, relativeTo);
}

DockWidgetPanel *DockPanelManager::addDockPanel(
        const QString &caption, const QSize &size, DockPanelArea area, DockPanelBase *relativeTo)
{
    auto *panel = new DockWidgetPanel(caption, this);
    insertDockPanel(panel, size, area, relativeTo);
    return panel;
}

void DockPanelManager::insertDockPanel(DockWidgetPanel *panel, DockPanelArea area, DockPanelBase *relativeTo)
{
    insertDockPanel(panel, QSize(), area, relativeTo);
}

// Places a panel in the tree, detaching it from its former parent first. A null panel is ignored,
// and a panel created for another manager is refused with a warning before anything changes.
void DockPanelManager::insertDockPanel(
        DockWidgetPanel *panel, const QSize &size, DockPanelArea area, DockPanelBase *relativeTo)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return;
    if (panel->dockManager() != this) {
        qWarning("DockPanelManager::insertDockPanel: the panel belongs to another manager");
        return;
    }
    beginUpdate();
    const QSize s = d->defaultPanelSize(panel, size, area);
    if (s.isValid()) {
        panel->setGeometry(0, 0, s.width(), s.height());
        DockPanelBasePrivate::get(panel)->m_dockSize = s;
    }
    if (panel->parentPanel())
        panel->setParentPanel(nullptr);
    d->m_engine->insertPanel(panel, area, relativeTo);
    if (area == InsideDockPanelArea && relativeTo && relativeTo != panel) {
        auto *relativeDock = qobject_cast<DockWidgetPanel *>(relativeTo);
        // A closed or auto-hidden dock panel has no docked tab group to join, so the new panel
        // stays where insertPanel put it. A relative panel that isn't a DockWidgetPanel, such as a
        // layout, is accepted as it is.
        const bool usable = !relativeDock || (!relativeDock->isClosed() && !relativeDock->isAutoHide());
        if (usable)
            d->m_engine->dockIntoTabGroup(panel, relativeTo);
    }
    endUpdate();
}

// Takes the panel out of the tree without asking any slot and without deleting it here. The
// remembered pointers are then cleared so that later code doesn't reach the panel through them;
// the focused widget is also dropped when it lies inside the panel.
void DockPanelManager::removeDockPanel(DockWidgetPanel *panel)
{
    VORLIN_D(DockPanelManager);
    if (!panel)
        return;
    beginUpdate();
    panel->setParentPanel(nullptr);
    if (d->m_lastActiveDocument == panel)
        d->m_lastActiveDocument = nullptr;
    if (d->m_activePanel == panel)
        d->m_activePanel = nullptr;
    if (d->m_focused && (d->m_focused == panel || panel->isAncestorOf(d->m_focused)))
        d->m_focused = nullptr;
    endUpdate();
}

void DockPanelManager::clearDockPanels()
{
    VORLIN_D(DockPanelManager);
    if (!d->m_engine)
        return;
    beginUpdate();
    // The list is taken before the loop because each removal changes the tree. The nested brackets
    // inside removeDockPanel leave the layout to the outer endUpdate.
    const QList<DockPanelBase *> panels = d->m_engine->dockPanels();
    for (DockPanelBase *p : panels) {
        if (auto *panel = qobject_cast<DockWidgetPanel *>(p))
            removeDockPanel(panel);
    }
    endUpdate();
}

// Two parties can refuse: the content widget by ignoring the close event, then a slot of
// aboutToClose by setting `handled` to false. When neither does, the panel is detached, not
// deleted here.
void DockPanelManager::closeDockPanel(DockWidgetPanel *panel)
{
    if (!panel)
        return;
    beginUpdate();
    QCloseEvent event;
    event.accept();
    // The event is sent directly instead of calling QWidget::close, so the widget can answer
    // without being hidden or deleted by Qt.
    if (QWidget *w = panel->widget())
        QCoreApplication::sendEvent(w, &event);
    if (event.isAccepted()) {
        bool handled = true;
        emit aboutToClose(panel, handled);
        if (handled)
            panel->setParentPanel(nullptr);
    }
    endUpdate();
}

void DockPanelManager::showDockPanel(DockWidgetPanel *panel, bool activate)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return;
    bool handled = true;
    // Asked before the bracket opens, so a refusal leaves the tree and the counter untouched.
    emit aboutToShow(panel, handled);
    if (!handled)
        return;
    beginUpdate();
    d->m_engine->showAtLastPlace(panel);
    if (activate) {
        if (d->m_laidOut)
            panel->setVisible(true);
        panel->setFocus(Qt::OtherFocusReason);
    }
    endUpdate();
}

// Works for a panel with a non-empty id and a place known to the engine. True means such a place
// was found; a slot of aboutToShow may still have refused the showing.
bool DockPanelManager::restoreDockPanel(DockWidgetPanel *panel)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine || panel->id().isEmpty() || !d->m_engine->hasPlace(panel->id()))
        return false;
    showDockPanel(panel, true);
    return true;
}

void DockPanelManager::forgetDockPanel(const QString &id)
{
    VORLIN_D(DockPanelManager);
    if (!d->m_engine)
        return;
    beginUpdate();
    d->m_engine->dropPlace(id);
    endUpdate();
}

// Turning it off docks back the panel's whole parent group, not the panel alone, and emits no
// signal here. Turning it on asks aboutToAutoHide first.
void DockPanelManager::setDockPanelAutoHide(DockWidgetPanel *panel, bool autoHide)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return;
    if (!autoHide) {
        if (panel->isAutoHide())
            d->m_engine->dockBack(panel->parentPanel());
        return;
    }
    bool handled = true;
    emit aboutToAutoHide(panel, handled);
    // A slot may have run arbitrary code, so the engine is checked again after the signal.
    if (!handled || !d->m_engine)
        return;
    beginUpdate();
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel());
    // Sizes as shown become the size the edge window opens with.
    if (group && !panel->isAutoHide() && group->isVisible() && !group->size().isEmpty())
        group->storeSizesForAutoHide();
    d->m_engine->autoHide(panel);
    endUpdate();
}

// A docked panel floats together with its parent group, at the group's present place and size. One
// that already floats or is auto-hidden goes alone into a new 250x350 window. Turning floating off
// returns an auto-hidden panel through setDockPanelAutoHide, and a floating one by docking back
// its window's whole layout.
void DockPanelManager::setDockPanelFloat(DockWidgetPanel *panel, bool floating)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return;
    if (!floating) {
        if (panel->isAutoHide()) {
            setDockPanelAutoHide(panel, false);
        } else if (auto *window = qobject_cast<DockWindow *>(panel->topDockWindow())) {
            if (panel->parentPanel())
                d->m_engine->dockBack(window->layoutPanel());
        }
        return;
    }
    QWidget *managed = managedWidget();
    const QSize size(250, 350);
    QRect rect;
    DockPanelBase *subject = panel;
    if (panel->isFloat() || panel->isAutoHide()) {
        if (!managed) {
            rect = QRect(QPoint(100, 100), size);
        } else {
            const QRect g(managed->mapToGlobal(QPoint(0, 0)), managed->size());
            // Centres the window by subtracting half of 250 and half of 350. For a managed widget
            // at (0, 0) sized 1000x800, QRect gives the centre (499, 399), so the window starts at
            // (374, 224).
            rect = QRect(g.center().x() - 125, g.center().y() - 175, 250, 350);
        }
    } else {
        DockPanelBase *parent = panel->parentPanel();
        if (parent && !parent->rect().isEmpty()) {
            const QPoint topLeft = managed ? managed->mapToGlobal(parent->mapTo(managed, QPoint(0, 0)))
                                           : parent->mapToGlobal(QPoint(0, 0));
            rect = QRect(topLeft, parent->size());
        } else {
            const QRect area = vln_availableGeometry(managed);
            rect = QRect(QPoint(area.center().x() - 125, area.center().y() - 175), size);
        }
        if (parent)
            subject = parent;
    }
    if (addDockWindow(subject, rect))
        d->clearFocused();
}

// Floats a panel or a whole layout and returns the new window, or null when the request is refused
// or can't be carried out. The rectangle is a wish: it is ignored when invalid or when the window
// takes its geometry from its panels.
DockWindow *DockPanelManager::addDockWindow(DockPanelBase *panel, const QRect &rect)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return nullptr;
    bool handled = true;
    emit aboutToFloat(panel, handled);
    if (!handled || !d->m_engine)
        return nullptr;
    beginUpdate();
    DockPanelBase *node = panel;
    // A single panel is moved itself, so it must leave its old parent first. A layout is
    // represented by the node that createCopyInstance returns, and that node goes into the window.
    if (qobject_cast<DockWidgetPanel *>(panel)) {
        panel->setParentPanel(nullptr);
    } else if (auto *layout = qobject_cast<DockLayoutPanel *>(panel)) {
        node = layout->createCopyInstance();
        if (!node) {
            // The early return has to close its bracket too; otherwise the counter would never get
            // back to zero and endUpdate would stop laying out.
            endUpdate();
            return nullptr;
        }
    }
    auto *window = new DockWindow(d->m_engine);
    window->initializationWindow(node);
    DockWindowPrivate *wd = DockWindowPrivate::get(window);
    wd->relayout();
    // A rectangle from a caller is kept on the screens and within what a window can be.
    if (!wd->m_geometryFromPanels && rect.isValid())
        window->setGeometry(DockLayoutDocument::clampedRect(rect));
    window->show();
    d->clearFocused();
    endUpdate();
    return window;
}

DockDocumentPanel *DockPanelManager::addDocumentPanel(const QString &caption)
{
    auto *panel = new DockDocumentPanel(this);
    panel->setCaption(caption);
    insertDocumentPanel(panel);
    return panel;
}

// Looks for a tab group in order: that of the last active document, then the current group of the
// document layout, then a newly created one. The panel becomes the current tab and the last active
// document, so the next insertion follows it into the same group.
void DockPanelManager::insertDocumentPanel(DockDocumentPanel *panel)
{
    VORLIN_D(DockPanelManager);
    if (!panel || !d->m_engine)
        return;
    beginUpdate();
    DockDocumentLayoutPanel *layout = createDocumentLayout();
    DockDocumentTabbedLayoutPanel *group = nullptr;
    // When the panel itself is the last active document it gives no guidance about where to go, so
    // the search moves on to the current group.
    if (d->m_lastActiveDocument && d->m_lastActiveDocument != panel)
        group = qobject_cast<DockDocumentTabbedLayoutPanel *>(d->m_lastActiveDocument->parentPanel());
    if (!group && layout)
        group = layout->currentDocumentGroup();
    if (!group && layout) {
        group = new DockDocumentTabbedLayoutPanel(d->m_engine);
        group->setParentPanel(layout);
    }
    if (group) {
        panel->setParentPanel(group);
        group->setCurrentPanel(panel, false, true);
        d->m_lastActiveDocument = panel;
    }
    endUpdate();
}

// Makes sure the central node is a document layout, building the tree for documents only when it
// isn't one yet. Although const, it can change the tree, hence the const_cast for the bracket.
DockDocumentLayoutPanel *DockPanelManager::createDocumentLayout() const
{
    VORLIN_D(const DockPanelManager);
    if (!d->m_engine)
        return nullptr;
    auto *self = const_cast<DockPanelManager *>(this);
    self->beginUpdate();
    if (!qobject_cast<DockDocumentLayoutPanel *>(d->m_engine->centralNode()))
        d->m_engine->createInitialTree(true);
    self->endUpdate();
    // Read again from the engine because the central node may have been replaced above. The cast
    // gives null if it still isn't a document layout.
    return qobject_cast<DockDocumentLayoutPanel *>(d->m_engine->centralNode());
}

QList<DockWidgetPanel *> DockPanelManager::widgetPanelList() const
{
    VORLIN_D(const DockPanelManager);
    QList<DockWidgetPanel *> result;
    if (!d->m_engine)
        return result;
    for (DockPanelBase *p : d->m_engine->dockPanels()) {
        // A document panel is also a DockWidgetPanel, so it has to be ruled out before the wider
        // cast, which would accept it.
        if (!qobject_cast<DockDocumentPanel *>(p)) {
            if (auto *panel = qobject_cast<DockWidgetPanel *>(p))
                result.append(panel);
        }
    }
    return result;
}

QList<DockDocumentPanel *> DockPanelManager::documentPanelList() const
{
    VORLIN_D(const DockPanelManager);
    QList<DockDocumentPanel *> result;
    if (!d->m_engine)
        return result;
    for (DockPanelBase *p : d->m_engine->dockPanels()) {
        if (auto *doc = qobject_cast<DockDocumentPanel *>(p))
            result.append(doc);
    }
    return result;
}

DockWidgetPanel *DockPanelManager::activeDockPanel() const
{
    return vln_d_func()->m_activePanel;
}

bool DockPanelManager::isDockPanelFloat(const DockWidgetPanel *panel) const
{
    return panel && qobject_cast<DockWindow *>(panel->topDockWindow()) != nullptr;
}

bool DockPanelManager::isDockPanelAutoHide(const DockWidgetPanel *panel) const
{
    return panel && panel->isAutoHide();
}

bool DockPanelManager::isDockPanelClosed(DockWidgetPanel *panel) const
{
    // Null counts as closed here, while the float and auto-hide queries answer false for it.
    return !panel || panel->isClosed();
}

// Prefers the widget in the central panel. When the central node is of another kind, such as a
// document layout, the managed widget's own layout is asked instead.
QWidget *DockPanelManager::centralWidget() const
{
    VORLIN_D(const DockPanelManager);
    if (auto *central = qobject_cast<DockCentralPanel *>(d->m_engine ? d->m_engine->centralNode() : nullptr))
        return central->widget();
    if (auto *layout = qobject_cast<CustomLayout *>(managedWidget() ? managedWidget()->layout() : nullptr))
        return layout->centralWidget();
    return nullptr;
}

// Creates the plain tree if there is none. If the central node isn't a DockCentralPanel, the call
// has no effect.
void DockPanelManager::setCentralWidget(QWidget *widget)
{
    VORLIN_D(DockPanelManager);
    if (d->m_engine && !d->m_engine->root())
        d->m_engine->createInitialTree(false);
    auto *central = qobject_cast<DockCentralPanel *>(d->m_engine ? d->m_engine->centralNode() : nullptr);
    if (!central)
        return;
    beginUpdate();
    central->setWidget(widget);
    const bool visible = widget != nullptr;
    // The central panel is shown exactly when it has a widget. The flag is set here directly
    // because setCentralPanelVisible would lay out at once, ahead of the closing endUpdate.
    if (visible != d->m_centralPanelVisible) {
        d->m_centralPanelVisible = visible;
        d->m_engine->markChanged();
    }
    d->m_engine->markGeometryDirty();
    endUpdate();
}

DockPanelOptions *DockPanelManager::options() const
{
    return vln_d_func()->m_options;
}

int DockPanelManager::margin() const
{
    return options()->margin();
}

void DockPanelManager::setMargin(int margin)
{
    options()->setMargin(margin);
}

void DockPanelManager::setDockPanelFullContentsWhileDraggingShown(bool show)
{
    options()->setDockPanelFullContentsWhileDraggingShown(show);
}

void DockPanelManager::setDockPanelTransparentWhileDragging(bool transparent)
{
    options()->setDockPanelTransparentWhileDragging(transparent);
}

void DockPanelManager::setArrowMarkersShown(bool show)
{
    options()->setArrowMarkersShown(show);
}

void DockPanelManager::setDefaultPaneFeatures(DockWidgetPanel::DockPanelFeatures features)
{
    options()->setFeatures(features);
}

QString DockPanelManager::dockWindowTitle() const
{
    return vln_d_func()->m_dockWindowTitle;
}

void DockPanelManager::setDockWindowTitle(const QString &title)
{
    vln_d_func()->m_dockWindowTitle = title;
}

// Lets each split layout fit its own content, then marks the geometry dirty so that the pass
// started by endUpdate works from the new sizes.
void DockPanelManager::bestFit()
{
    VORLIN_D(DockPanelManager);
    if (!d->m_engine)
        return;
    beginUpdate();
    for (DockLayoutPanel *l : d->m_engine->layoutPanels()) {
        if (auto *split = qobject_cast<DockSplitLayoutPanel *>(l))
            split->bestFit();
    }
    d->m_engine->markGeometryDirty();
    endUpdate();
}

void DockPanelManager::beginUpdate()
{
    ++vln_d_func()->m_updateCount;
}

// Lays out when the counter returns to zero: after two beginUpdate calls the first endUpdate goes
// from 2 to 1 and does nothing, the second reaches 0 and runs relayout. A surplus call is ignored,
// so the counter can't drop below zero.
void DockPanelManager::endUpdate()
{
    VORLIN_D(DockPanelManager);
    if (d->m_updateCount == 0)
        return;
    if (--d->m_updateCount == 0)
        d->relayout();
}

bool DockPanelManager::loadTranslation(const QString &localeName)
{
    // Shared by all managers in the process. Once a translator is installed, later calls return
    // true whatever locale they name. The QPointer turns null when the translator is destroyed,
    // after which loading is possible again.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    const QString folder = QStringLiteral(":/translations/docking");
    auto *translator = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    if (!localeName.isEmpty()) {
        loaded = translator->load(localeName, folder);
    } else {
        // With no name given, the system's interface languages are tried in the user's order of
        // preference and the first that loads wins.
        for (const QString &language : QLocale::system().uiLanguages()) {
            if (translator->load(QLocale(language), QString(), QString(), folder)) {
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QString DockPanelManager::tr_compatible(const char *text, const char *disambiguation)
{
    // The context is spelled out because the lookup matches it literally against the translation
    // file. The -1 means that no plural form is chosen.
    return QCoreApplication::translate("Vorlin::DockPanelManager", text, disambiguation, -1);
}

bool DockPanelManager::eventFilter(QObject *watched, QEvent *event)
{
    // A new application style can replace what init set up, so the common style is ensured again.
    // The event isn't consumed and still reaches the widget.
    if (watched == managedWidget() && event->type() == QEvent::StyleChange)
        CommonStyle::ensureStyle();
    return QObject::eventFilter(watched, event);
}

VORLIN_END_NAMESPACE
