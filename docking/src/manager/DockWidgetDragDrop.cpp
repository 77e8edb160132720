/*
 * Carries a drag of dock panels from the press to the drop: it looks for a place under the cursor,
 * shows guides and a preview for it, and docks or floats the panels at the end. beginDrag() comes
 * first and records what the panels permit; startDrag() or execDrag() then creates the preview and
 * starts the movement. On each move dragMove() clears and refills m_target, m_area, m_dockInside
 * and m_documentSplit, which updatePreview() draws and dropPanel() carries out. Outside Windows an
 * application-wide event filter supplies the moves, and endDrag() releases it together with the
 * cursor, guides and preview.
 */
#include "manager/DockWidgetDragDrop_p.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/WindowTitleBar.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Null without a manager or without an engine, so callers test the result before using it.
DockLayoutEngine *engineOf(DockPanelManager *manager)
{
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager);
    return md ? md->m_engine : nullptr;
}

// True when moving the panel amounts to moving a whole floating window. The panel must have no
// parent, sit directly in a DockWindow and be a split or document layout; a tab group does not
// qualify.
bool isFloatingRoot(DockPanelBase *panel)
{
    auto *layout = qobject_cast<DockLayoutPanel *>(panel);
    if (!layout || layout->parentPanel() || !qobject_cast<DockWindow *>(layout->dockWindow()))
        return false;
    return layout->layoutType() == DockLayoutPanel::SplitLayout
        || layout->layoutType() == DockLayoutPanel::DocumentLayout;
}

// The climb starts at the panel itself, so a document layout counts as lying in the document area.
bool inDocumentArea(DockPanelBase *panel)
{
    for (DockPanelBase *p = panel; p; p = p->parentPanel()) {
        if (qobject_cast<DockDocumentLayoutPanel *>(p))
            return true;
    }
    return false;
}

// Measures one tab as the tab strips of the suite show it.
class MeasuringTabBar : public QTabBar
{
public:
    using QTabBar::tabSizeHint;
};

// Feeds the application's mouse and key events to a drag that runs its own move loop.
class DragLoopFilter : public QObject
{
public:
    explicit DragLoopFilter(DockWidgetDragDrop *drag) : m_drag(drag) { }
    // The watched object is ignored because the filter sits on the application and sees the events
    // of all its widgets. Returning true keeps an event from its receiver.
    bool eventFilter(QObject *, QEvent *event) override { return m_drag->handleLoopEvent(event); }

private:
    DockWidgetDragDrop *m_drag;
};

} // namespace

// Measures one sample tab in the managed widget's font. updatePreview() takes the tab of the
// preview from this size, so it does not depend on the caption of the dragged panel.
DockWidgetDragDrop::DockWidgetDragDrop(DockPanelManager *manager) : m_manager(manager)
{
    MeasuringTabBar bar;
    if (QWidget *managed = manager ? manager->managedWidget() : nullptr)
        bar.setFont(managed->font());
    bar.setAttribute(Qt::WA_MacSmallSize);
    bar.addTab(QStringLiteral("TEXT - TEXT"));
    m_tabSize = bar.tabSizeHint(0);
}

DockWidgetDragDrop::~DockWidgetDragDrop()
{
    // Has to run while m_loopFilter still exists, because it takes that filter off the application
    // and releases the grabs.
    stopOwnLoop();
    // The queued drop in handleLoopEvent() uses the filter as its context object. Deleting the
    // filter discards a call still waiting, which would otherwise run on a destroyed drag.
    delete m_loopFilter;
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
    // A guide destroyed elsewhere reads as null here, and deleting null does nothing.
    for (const QPointer<DockGuideDiamond> &guide : qAsConst(m_guides))
        delete guide.data();
    delete m_preview.data();
}

// A null panel gives a null rectangle, which contains no point, so hit tests on it simply fail.
QRect DockWidgetDragDrop::globalRect(DockPanelBase *panel) const
{
    if (!panel)
        return QRect();
    return QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
}

// Null for a null panel and for one whose top window is not a DockWindow; callers use that to tell
// docked from floating panels.
DockLayoutPanel *DockWidgetDragDrop::floatingRootOf(DockPanelBase *panel) const
{
    auto *window = panel ? qobject_cast<DockWindow *>(panel->topDockWindow()) : nullptr;
    return window ? window->layoutPanel() : nullptr;
}

// The dragged panel counts as part of its own subtree. findDropTarget() relies on this to keep a
// panel from being docked into itself.
bool DockWidgetDragDrop::inDraggedSubtree(DockPanelBase *panel) const
{
    for (DockPanelBase *p = panel; p; p = p->parentPanel()) {
        if (p == m_dragged)
            return true;
    }
    return false;
}

// Tells whether another floating window hides the panel at pos. The panel must not be null.
bool DockWidgetDragDrop::coveredByOtherWindow(DockPanelBase *panel, const QPoint &pos) const
{
    DockLayoutEngine *engine = engineOf(m_manager);
    if (!engine || engine->windows().isEmpty())
        return false;
    DockWindow *own = qobject_cast<DockWindow *>(panel->topDockWindow());
    DockWindow *draggedWindow = m_dragged ? qobject_cast<DockWindow *>(m_dragged->topDockWindow()) : nullptr;
    // The list runs front to back; the window being dragged never hides what lies under it.
    for (DockWindow *window : engine->windows()) {
        if (window == draggedWindow || !window->isVisible() || !window->geometry().contains(pos))
            continue;
        // The frontmost visible window under pos decides. For a panel docked in the managed window
        // own is null, so a floating window found here covers it.
        return window != own;
    }
    return false;
}

// Also true for a drag that holds no document layout at all. One that does hold a document layout
// may go on if its panels are all documents: two documents pass, a document next to an ordinary
// panel does not.
bool DockWidgetDragDrop::canDragDocuments() const
{
    if (!m_dragged)
        return false;
    const bool holdsDocumentLayout = qobject_cast<DockDocumentLayoutPanel *>(m_dragged)
        || !m_dragged->findPanels(VORLIN_NAMESPACE_STR "DockDocumentLayoutPanel", false).isEmpty();
    if (!holdsDocumentLayout)
        return true;
    const QList<DockPanelBase *> panels = m_dragged->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false);
    // A document layout without panels has nothing to dock.
    if (panels.isEmpty())
        return false;
    for (DockPanelBase *p : panels) {
        if (!qobject_cast<DockDocumentPanel *>(p))
            return false;
    }
    return true;
}

void DockWidgetDragDrop::beginDrag(DockPanelBase *panel)
{
    m_dragged = panel;
    m_dragging = true;
    // Override cursors form a stack and endDrag() pops one entry, so a second beginDrag() without
    // an endDrag() in between must not push another.
    if (!m_cursorOverridden) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_cursorOverridden = true;
    }
    m_target = nullptr;
    m_hovered = nullptr;
    m_lastHovered = nullptr;
    m_lastTabState = m_dockInside = m_documentSplit = false;
    m_canFloat = m_canDock = true;
    m_hoverRect = m_appliedRect = QRect();
    const DockPanelOptions *options = m_manager ? m_manager->options() : nullptr;
    m_transparent = options && options->isDockPanelTransparentWhileDragging();
    m_fullContents = options && options->isDockPanelFullContentsWhileDraggingShown();
    // This flag selects the way of searching: with markers a drop needs a hit on a marker or a tab
    // strip, without them the distance to an edge decides.
    m_showMarkers = options && options->isArrowMarkersShown() && m_transparent;
    m_draggedPanels.clear();
    QList<DockPanelBase *> panels;
    if (panel) {
        panels = panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", true);
        if (qobject_cast<DockWidgetPanel *>(panel))
            panels.prepend(panel);
    }
    for (DockPanelBase *p : panels) {
        auto *w = static_cast<DockWidgetPanel *>(p);
        m_draggedPanels.append(w);
        const DockWidgetPanel::DockPanelFeatures f = w->features();
        // One panel that may not float keeps the whole drag from floating. With three panels of
        // which one lacks the feature, the drag can still dock but needs a target.
        if (!(f & DockWidgetPanel::DockPanelFloatable))
            m_canFloat = false;
        if (!(f & DockWidgetPanel::DockPanelDockable) || DockLayoutPanel::commonAllowedAreas(w) == 0)
            m_canDock = false;
    }
    // Moving the real contents takes a floating window, so a drag that may not float shows the
    // frame instead.
    if (!m_canFloat)
        m_fullContents = false;
}

void DockWidgetDragDrop::startDrag(const QPoint &pressPos)
{
    if (!m_dragged || !m_manager)
        return;
    // Taken before addDockWindow() can move the panel out of its old place.
    const QRect R = globalRect(m_dragged);
    const QPoint C = vln_cursor(m_dragged);
    DockWindow *W = isFloatingRoot(m_dragged) ? qobject_cast<DockWindow *>(m_dragged->dockWindow()) : nullptr;
    m_manager->beginUpdate();
    if (m_fullContents && !W) {
        // Puts the window where the pressed point stays under the cursor. With pressPos (10, 5)
        // inside the panel and the cursor at (320, 210), the top left corner becomes (310, 205),
        // wherever the panel was before.
        W = m_manager->addDockWindow(m_dragged, R.translated(C - pressPos - R.topLeft()));
        if (!W) {
            m_manager->endUpdate();
            endDrag();
            return;
        }
        // From here on the whole new window is dragged, so its root is the subtree that the target
        // search has to leave out.
        m_dragged = W->layoutPanel();
    }
    m_manager->endUpdate();
    QRect rect;
    if (m_fullContents)
        rect = W ? W->geometry() : QRect(QPoint(0, 0), m_dragged ? m_dragged->size() : QSize());
    else
        rect = W ? W->geometry() : R.translated(C - pressPos - R.topLeft());
    createPreview(m_dragged, C, rect);
    // Where the platform has no setting for dragging whole windows, nothing is switched.
    QWidget *moved = m_fullContents ? static_cast<QWidget *>(W) : (m_preview ? m_preview->frameWindow() : nullptr);
#ifdef Q_OS_WIN
    if (moved)
        WindowTitleBar::startDrag(moved, C);
#else
    // Elsewhere the system's move returns before the button is released, so the drag follows the mouse itself.
    startOwnLoop(m_fullContents ? moved : nullptr);
#endif
}

void DockWidgetDragDrop::execDrag(const QPoint &pressPos)
{
    startDrag(pressPos);
    // The own loop has just begun at this point. handleLoopEvent() drops and ends the drag later,
    // when the button is released.
    if (m_ownLoop)
        return;
    // If startDrag() had to give up, endDrag() has already cleared m_dragging and nothing is
    // dropped. Ending the drag a second time does no harm.
    if (m_dragging)
        dropPanel();
    endDrag();
}

void DockWidgetDragDrop::startOwnLoop(QWidget *moved)
{
    if (!m_dragging || !m_dragged || !qApp)
        return;
    m_ownLoop = true;
    m_moved = moved;
    // The filter is created once and kept for later drags; stopOwnLoop() just takes it off the
    // application.
    if (!m_loopFilter)
        m_loopFilter = new DragLoopFilter(this);
    qApp->installEventFilter(m_loopFilter);
    // The grab keeps the moves coming while the cursor is outside our windows.
    QWidget *grabber = moved && moved->isVisible() ? moved : (m_manager ? m_manager->managedWidget() : nullptr);
    // Only a visible widget can grab the mouse. Without one the filter still sees moves over the
    // application's own windows.
    if (grabber && grabber->isVisible()) {
        m_grabber = grabber;
        grabber->grabMouse();
        grabber->grabKeyboard();
    }
}

void DockWidgetDragDrop::stopOwnLoop()
{
    // The release handler, endDrag() and the destructor all come through here, so a repeated call
    // has to be harmless.
    if (!m_ownLoop)
        return;
    m_ownLoop = false;
    if (m_loopFilter && qApp)
        qApp->removeEventFilter(m_loopFilter);
    if (QWidget *grabber = m_grabber.data()) {
        // Another widget may have taken over the grab in the meantime, and its grab is left alone.
        if (QWidget::mouseGrabber() == grabber)
            grabber->releaseMouse();
        if (QWidget::keyboardGrabber() == grabber)
            grabber->releaseKeyboard();
    }
    m_grabber = nullptr;
    m_moved = nullptr;
}

// True means that the event is consumed. Outside a running loop events pass through untouched.
bool DockWidgetDragDrop::handleLoopEvent(QEvent *event)
{
    if (!m_ownLoop)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        // With nothing left to drag the loop is closed here, or the grabs and the filter would
        // stay in place.
        if (!m_dragged || !m_dragging) {
            endDrag();
            return true;
        }
        const QPoint pos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // Moves the window by the step since the last position: from (400, 300) to (410, 296) it
        // shifts by (10, -4). This has to precede dragMove(), which overwrites m_lastPos.
        if (QWidget *moved = m_moved.data(); moved && pos != m_lastPos)
            moved->move(moved->pos() + pos - m_lastPos);
        dragMove(pos);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // Releasing another button neither ends the drag nor reaches the widgets below.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
        // Docking may delete the window this release is addressed to, so the drop waits for the event to finish.
        stopOwnLoop();
        QMetaObject::invokeMethod(
                m_loopFilter,
                [this]() {
                    // A new drag may have started its loop before this queued call runs, and that
                    // drag must not be dropped or ended here.
                    if (m_ownLoop)
                        return;
                    if (m_dragging)
                        dropPanel();
                    endDrag();
                },
                Qt::QueuedConnection);
        return true;
    }
    // Escape ends the drag without calling dropPanel(), so no target is carried out. Other keys
    // are swallowed and the drag goes on.
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            endDrag();
        return true;
    // Consumed so that clicks, shortcuts and scrolling do not act on the widgets while the drag
    // runs.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    // Paint, timer and other events must get through, or the windows would stop updating during
    // the drag.
    default:
        return false;
    }
}

void DockWidgetDragDrop::createPreview(DockPanelBase *panel, const QPoint &cursor, QRect rect)
{
    m_dragged = panel;
    m_draggedPanels.clear();
    // m_pendingStart marks a drag whose cursor has not moved yet. dragMove() sets it to (0, 0)
    // after the first real move, and dropPanel() does nothing as long as it holds another value.
    m_lastPos = m_pendingStart = cursor;
    QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr;
    if (m_transparent) {
        // If the cursor lies outside the rectangle, the rectangle is shifted until the cursor is
        // an inset within it. With the left edge at 100, the cursor at 50 and an inset of 6, the
        // shift is -56 and the new left edge is 44.
        const int inset = vln_DPIScaled(6, managed);
        if (cursor.x() < rect.left())
            rect.translate(cursor.x() - rect.left() - inset, 0);
        else if (cursor.x() > rect.right())
            rect.translate(cursor.x() + inset - rect.right(), 0);
        if (cursor.y() < rect.top())
            rect.translate(0, cursor.y() - rect.top() - inset);
        else if (cursor.y() > rect.bottom())
            rect.translate(0, cursor.y() + inset - rect.bottom());
    }
    m_floatRect = rect;
    removeGuides();
    if (m_preview) {
        // Hidden at once, since deleteLater() keeps the object alive until control returns to the
        // event loop.
        m_preview->hide();
        m_preview->deleteLater();
    }
    m_preview = new DockWidgetPhantomWidget(this, managed);
    if (HighlightFrameMessages *frame = m_preview->frameWindow())
        frame->setGeometry(rect);
    m_preview->hide();
}

void DockWidgetDragDrop::dragMove(const QPoint &pos)
{
    // Placing the moved window reports a move too; it counts only once the cursor has moved.
    if (m_pendingStart != QPoint(0, 0) && pos == m_pendingStart)
        return;
    // Needs the previous m_lastPos, which is replaced further down.
    m_floatRect.translate(pos - m_lastPos);
    // The result of the last move must not survive: if the search finds nothing now, a null target
    // is what makes dropPanel() float the panels.
    m_documentSplit = m_dockInside = false;
    m_target = nullptr;
    m_hovered = nullptr;
    m_hoverRect = QRect();
    if (m_canDock)
        findDropTarget(pos);
    m_lastPos = pos;
    if (m_preview)
        m_preview->show();
    if (m_showMarkers) {
        updateGuides();
        bool found = false;
        for (auto it = m_guides.cbegin(); it != m_guides.cend(); ++it) {
            DockGuideDiamond *guide = it.value();
            if (!guide)
                continue;
            int hit = 0;
            // The first guide hit wins. The remaining guides get 0, which also removes a highlight
            // left from the previous move.
            if (!found) {
                hit = guide->hitTestMarker(pos);
                if (hit) {
                    found = true;
                    handleMarker(guide, guide->markerFromSubControl(hit));
                    // handleMarker() clears the target when the place refuses the panel, and such
                    // a marker is not highlighted.
                    if (!m_target)
                        hit = 0;
                }
            }
            guide->setHoveredMarker(hit);
        }
    }
    updatePreview();
    m_pendingStart = QPoint(0, 0);
}

// Turns a marker hit into m_target, m_area and a preview rectangle. The flags of the guide decide
// which panel is meant, then the marker decides the side; a null m_target afterwards means that
// the panel cannot go there.
void DockWidgetDragDrop::handleMarker(DockGuideDiamond *guide, int marker)
{
    DockLayoutEngine *engine = engineOf(m_manager);
    if (!engine)
        return;
    const int flags = guide->markerFlags();
    auto fillHovered = [this]() {
        if (m_target && !m_hovered) {
            m_hovered = m_target;
            m_hoverRect = globalRect(m_target);
        }
    };
    // A guide with this bit belongs to the hovered panel, so all its markers refer to that panel.
    if (flags & 0x20) {
        fillHovered();
        m_target = m_hovered;
        m_targetRect = m_hoverRect;
    } else if (flags & 0x800) {
        fillHovered();
        // On a document guide these four markers dock beside the documents as a whole: at the
        // floating root for a document group in a floating window, otherwise at the document
        // layout. The larger markers concern the hovered group itself.
        if (marker == 1 || marker == 2 || marker == 4 || marker == 8) {
            DockPanelBase *base = engine->root();
            const bool documentGroup = qobject_cast<DockDocumentTabbedLayoutPanel *>(m_hovered) != nullptr;
            if (m_hovered && floatingRootOf(m_hovered) && documentGroup)
                base = floatingRootOf(m_hovered);
            else if (documentGroup || qobject_cast<DockDocumentLayoutPanel *>(m_hovered))
                base = m_manager->createDocumentLayout();
            m_target = base;
            m_targetRect = globalRect(base);
        } else {
            m_target = m_hovered;
            m_targetRect = m_hoverRect;
        }
    } else {
        // Guides with neither bit are those at the edges of a window and dock at its root, either
        // the floating one or the engine's.
        DockPanelBase *base = engine->root();
        if (DockLayoutPanel *floating = m_hovered ? floatingRootOf(m_hovered) : nullptr)
            base = floating;
        m_target = base;
        m_targetRect = globalRect(base);
    }
    // Swaps the provisional half rectangle for the one the engine would use, or gives up the
    // target if that side is refused.
    auto areaCheck = [this, engine](int area) {
        if (canDockAt(m_target, area, false)) {
            m_targetRect = engine->dropRect(m_dragged, DockPanelArea(area), m_target);
        } else {
            m_target = nullptr;
        }
    };
    // Both centres are computed before an edge is moved. For a target from x 0 to 399 midX is 199,
    // so marker 64 previews 0 to 199. Document splits keep this half, while markers 1 to 8 get the
    // engine's rectangle from areaCheck().
    const int midX = (m_targetRect.left() + m_targetRect.right()) / 2;
    const int midY = (m_targetRect.top() + m_targetRect.bottom()) / 2;
    switch (marker) {
    case 1:
    case 64:
        m_area = LeftDockPanelArea;
        m_targetRect.setRight(midX);
        break;
    case 2:
    case 128:
        m_area = RightDockPanelArea;
        m_targetRect.setLeft(midX);
        break;
    case 4:
    case 256:
        m_area = TopDockPanelArea;
        m_targetRect.setBottom(midY);
        break;
    case 8:
    case 512:
        m_area = BottomDockPanelArea;
        m_targetRect.setTop(midY);
        break;
    case 16: {
        m_dockInside = true;
        auto *layout = qobject_cast<DockLayoutPanel *>(m_target);
        // A refusal has to reset m_dockInside as well, because updatePreview() draws a tab
        // whenever it is set.
        if (layout && !layout->canDockPanel(InsideDockPanelArea, m_dragged, false)) {
            m_target = nullptr;
            m_dockInside = false;
        }
        return;
    }
    // Not checked again, because updateGuides() adds this marker after canDockPanel() has accepted
    // docking inside.
    case 1024:
        m_area = InsideDockPanelArea;
        m_dockInside = true;
        return;
    default:
        m_target = nullptr;
        return;
    }
    // The split markers were tested with canDockAt() for documents when the guide was built, so
    // areaCheck(), which tests without documents, is skipped.
    if (marker >= 64) {
        m_documentSplit = true;
        m_dockInside = false;
        return;
    }
    areaCheck(m_area);
}

// Looks for a place in a fixed order: tab strips and groups first, then the central node, then the
// root. With markers shown it mostly fills m_hovered and leaves the target to handleMarker();
// without them it sets m_target by the distance to an edge.
void DockWidgetDragDrop::findDropTarget(const QPoint &pos)
{
    DockLayoutEngine *engine = engineOf(m_manager);
    if (!engine || !canDragDocuments())
        return;
    m_hovered = nullptr;
    // Returns the layout that holds the panel if it can take a drop here. Hidden groups, parts of
    // the dragged tree, groups not directly in a split or document layout and groups covered by
    // another window give null.
    auto usableGroup = [this, &pos](DockWidgetPanel *p) -> DockLayoutPanel * {
        auto *g = qobject_cast<DockLayoutPanel *>(p->parentPanel());
        if (!g || g->isHidden() || inDraggedSubtree(g))
            return nullptr;
        auto *parent = qobject_cast<DockLayoutPanel *>(g->parentPanel());
        if (!parent
                || (parent->layoutType() != DockLayoutPanel::SplitLayout
                        && parent->layoutType() != DockLayoutPanel::DocumentLayout))
            return nullptr;
        if (coveredByOtherWindow(p, pos))
            return nullptr;
        return g;
    };
    const QList<DockPanelBase *> &panels = engine->dockPanels();
    // A floating group under the cursor is looked for first, because it lies above the docked
    // ones. Once found, the loop below skips all other groups.
    DockLayoutPanel *floatingHit = nullptr;
    for (DockPanelBase *base : panels) {
        auto *p = qobject_cast<DockWidgetPanel *>(base);
        DockLayoutPanel *g = p ? usableGroup(p) : nullptr;
        if (g && p->isFloat() && globalRect(g).contains(pos)) {
            floatingHit = g;
            break;
        }
    }
    for (DockPanelBase *base : panels) {
        auto *d = qobject_cast<DockWidgetPanel *>(base);
        if (!d || !(d->features() & DockWidgetPanel::DockPanelDockable))
            continue;
        DockLayoutPanel *g = usableGroup(d);
        if (!g || (floatingHit && g != floatingHit))
            continue;
        m_targetRect = globalRect(g);
        // hitTestTabs() works on a copy, so m_targetRect keeps the full rectangle of the group.
        QRect band = m_targetRect;
        auto *tabs = qobject_cast<DockTabbedLayoutPanel *>(g);
        // A tab strip under the cursor settles the search at once, with or without markers.
        if (tabs && tabs->hitTestTabs(band, pos) && tabs->canDockPanel(InsideDockPanelArea, m_dragged, false)) {
            m_dockInside = true;
            m_target = m_hovered = g;
            m_hoverRect = m_targetRect;
            return;
        }
        if (m_showMarkers) {
            // Keeps the first group under the cursor but lets the loop run on, as the tab strip of
            // a later group may still be hit.
            if (!m_hovered && m_targetRect.contains(pos)) {
                m_hovered = g;
                m_hoverRect = m_targetRect;
            }
        } else if (hitTestEdges(m_targetRect, pos, g, true)) {
            return;
        }
    }
    DockLayoutPanel *central = engine->centralNode();
    DockSplitLayoutPanel *root = engine->root();
    // A floating window under the cursor ends the search, so the layout beneath it does not become
    // a target. With markers the root's rectangle is still noted, which is enough for
    // updateGuides() to carry on without a hovered panel.
    if (floatingHit) {
        if (m_showMarkers && !m_hovered && !m_hoverRect.isValid() && root && globalRect(root).contains(pos))
            m_hoverRect = globalRect(root);
        return;
    }
    if (m_showMarkers) {
        if (!m_hovered) {
            if (central && globalRect(central).contains(pos))
                m_hovered = central;
            else if (root && globalRect(root).contains(pos))
                m_hovered = root;
            if (m_hovered)
                m_hoverRect = globalRect(m_hovered);
        }
        return;
    }
    // The central node is tested from within its edges, the root below from outside them.
    if (central && hitTestEdges(globalRect(central), pos, central, true))
        return;
    if (root)
        hitTestEdges(globalRect(root), pos, root, false);
}

// Sets m_target, m_area and m_targetRect for the nearest permitted edge and returns true. On false
// m_target is unchanged, so the caller can try the next candidate.
bool DockWidgetDragDrop::hitTestEdges(const QRect &rect, const QPoint &pos, DockPanelBase *candidate, bool inside)
{
    QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr;
    qint64 t = vln_DPIScaled(20, managed);
    qint64 e = vln_DPIScaled(1, managed);
    if (inside && !m_canFloat) {
        if (rect.width() > 1)
            e = rect.height() / rect.width();
        // Brings the whole rectangle within reach: a panel that cannot float is offered a side
        // however far the cursor is from the edges.
        t = 32000;
    }
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    // -1 marks a side that is out of the running. Seen from outside, a cursor above the rectangle
    // measures the top and leaves the bottom at -1.
    qint64 top = -1, bottom = -1, left = -1, right = -1;
    if (inside) {
        if (!rect.contains(pos))
            return false;
        top = pos.y() - rect.top();
        bottom = rect.bottom() - pos.y();
        left = qint64(pos.x() - rect.left()) * e;
        right = qint64(rect.right() - pos.x()) * e;
    } else {
        // The near band reaches t pixels beyond each edge.
        const QRect outer(QPoint(rect.left() - int(t), rect.top() - int(t)),
                QPoint(rect.right() + int(t), rect.bottom() + int(t)));
        if (!outer.contains(pos))
            return false;
        if (pos.y() < rect.top())
            top = rect.top() - pos.y();
        if (pos.y() > rect.bottom())
            bottom = pos.y() - rect.bottom();
        if (pos.x() < rect.left())
            left = qint64(rect.left() - pos.x()) * e;
        if (pos.x() > rect.right())
            right = qint64(pos.x() - rect.right()) * e;
    }
    const qint64 distances[] = {top, bottom, left, right};
    const int areas[] = {TopDockPanelArea, BottomDockPanelArea, LeftDockPanelArea, RightDockPanelArea};
    int found = 0;
    qint64 best = t;
    // Picks the smallest distance below t. With t at 20, distances of 5 to the top and 12 to the
    // left give the top. The comparison is strict, so a tie goes to the earlier entry: 7 to the
    // top and 7 to the left also give the top.
    for (int i = 0; i < 4; ++i) {
        if (distances[i] >= 0 && distances[i] < best) {
            best = distances[i];
            found = areas[i];
        }
    }
    if (!found || !canDockAt(candidate, found, false))
        return false;
    m_target = candidate;
    m_area = found;
    if (DockLayoutEngine *engine = engineOf(m_manager))
        m_targetRect = engine->dropRect(m_dragged, DockPanelArea(found), candidate);
    return true;
}

bool DockWidgetDragDrop::canDockAt(DockPanelBase *target, int area, bool documents) const
{
    // The areas that the dragged panels have in common come first, before the target has a say. If
    // they allow just left and right, a request for the top leaves a bit in area & ~a and is
    // refused.
    const int a = DockLayoutPanel::commonAllowedAreas(m_dragged);
    if (area == 0) {
        if (a != 0 && !(a & InsideDockPanelArea))
            return false;
    } else if (area & ~a) {
        // Allowing tabs never lets a panel onto a side it forbids.
        return false;
    }
    if (auto *layout = qobject_cast<DockLayoutPanel *>(target))
        return layout->canDockPanel(DockPanelArea(area), m_dragged, documents);
    // A target that is no layout panel is accepted if it is the engine's central node. A null
    // target is refused.
    DockLayoutEngine *engine = engineOf(m_manager);
    return target && engine && target == engine->centralNode();
}

DockGuideDiamond *DockWidgetDragDrop::guideDiamond(int flags)
{
    // 0x20 alone carries no marker, as for a hovered panel that accepts no side and no tab, so
    // there is no guide to show.
    if ((flags & ~0x20) == 0)
        return nullptr;
    // One guide is kept for each combination of flags and moved to where it is needed. If it has
    // been destroyed, the QPointer is null and a new one is made.
    QPointer<DockGuideDiamond> &guide = m_guides[flags];
    if (!guide)
        guide = new DockGuideDiamond(this, flags, m_manager ? m_manager->managedWidget() : nullptr);
    return guide;
}

QList<DockGuideDiamond *> DockWidgetDragDrop::visibleGuides() const
{
    QList<DockGuideDiamond *> result;
    for (const QPointer<DockGuideDiamond> &guide : m_guides) {
        if (guide && guide->isVisible())
            result.append(guide);
    }
    return result;
}

// Hides the guides that are not in the list. Those in the list must have been shown already;
// place() in updateGuides() does that.
void DockWidgetDragDrop::showGuides(const QList<DockGuideDiamond *> &guides)
{
    for (const QPointer<DockGuideDiamond> &guide : qAsConst(m_guides)) {
        if (guide && !guides.contains(guide.data()))
            guide->hide();
    }
}

void DockWidgetDragDrop::removeGuides()
{
    for (const QPointer<DockGuideDiamond> &guide : qAsConst(m_guides)) {
        if (guide) {
            // Hiding takes the guide off the screen at once, ahead of its deferred deletion.
            guide->hide();
            guide->deleteLater();
        }
    }
    m_guides.clear();
}

void DockWidgetDragDrop::updateGuides()
{
    DockLayoutEngine *engine = engineOf(m_manager);
    if (!engine)
        return;
    // Forgetting the last hovered panel makes the guides get placed again when the cursor returns
    // to the same one.
    if (!m_hoverRect.isValid()) {
        m_lastHovered = nullptr;
        showGuides({});
        return;
    }
    // Guides are rebuilt when the hovered panel changes, not on every move.
    if (m_hovered == m_lastHovered)
        return;
    DockPanelBase *H = m_hovered;
    QList<DockGuideDiamond *> placed;
    auto place = [&placed](DockGuideDiamond *guide, const QPoint &topLeft) {
        guide->setGeometry(QRect(topLeft, guide->sizeHint()));
        guide->show();
        guide->raise();
        placed.append(guide);
    };
    if (H) {
        // Sums the areas that accept the drag. The sum becomes the part of the guide's key that
        // holds its plain side markers.
        int v = 0;
        for (int area : {LeftDockPanelArea, RightDockPanelArea, BottomDockPanelArea, TopDockPanelArea}) {
            if (canDockAt(H, area, false))
                v += area;
        }
        auto *layout = qobject_cast<DockLayoutPanel *>(H);
        const bool insideOk = !layout || layout->canDockPanel(InsideDockPanelArea, m_dragged, false);
        int key = 0;
        if (inDocumentArea(H)) {
            int c = v;
            if (qobject_cast<DockDocumentTabbedLayoutPanel *>(H)) {
                const int pairs[4][2] = {{1, 64}, {2, 128}, {4, 256}, {8, 512}};
                for (const auto &pair : pairs) {
                    // The document check is made here, and handleMarker() relies on it when one of
                    // these split markers is hit.
                    if (canDockAt(H, pair[0], true))
                        c += pair[1];
                }
            }
            // 0x800 makes the plain side markers refer to the documents as a whole, so it is used
            // when there are such markers. With v at 3, splits left and right and tabs allowed, c
            // is 3 + 64 + 128 = 195 and the key 195 + 0x800 + 0x400 = 3267.
            if (v != 0)
                key = insideOk ? c + 0x800 + 0x400 : c + 0x800;
            else
                key = insideOk ? c + 0x20 + 0x400 : c + 0x20;
        } else if (H == engine->root()) {
            // The root gets no guide in its middle; the side guides placed below serve it.
            key = 0;
        } else if (H == engine->centralNode()) {
            key = v + 0x20;
        } else {
            // 0x30 is 0x20 plus marker 16, which stands for docking as a tab. With v at 15 the key
            // is 63.
            key = insideOk ? v + 0x30 : v + 0x20;
        }
        if (DockGuideDiamond *guide = key ? guideDiamond(key) : nullptr) {
            const QSize size = guide->sizeHint();
            const QPoint centre((m_hoverRect.left() + m_hoverRect.right()) / 2,
                    (m_hoverRect.top() + m_hoverRect.bottom()) / 2);
            place(guide, centre - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    DockPanelBase *base = engine->root();
    if (H && floatingRootOf(H)) {
        if (!qobject_cast<DockDocumentTabbedLayoutPanel *>(H)) {
            m_lastHovered = H;
            return;
        }
        // The same base that handleMarker() chooses for a side marker over a document group in a
        // floating window.
        base = floatingRootOf(H);
    }
    if (base) {
        const QRect b = globalRect(base);
        const int L = b.left(), T = b.top(), Rr = b.right(), B = b.bottom();
        const int keys[] = {TopDockPanelArea, LeftDockPanelArea, BottomDockPanelArea, RightDockPanelArea};
        for (int key : keys) {
            if (!canDockAt(base, key, false))
                continue;
            DockGuideDiamond *guide = guideDiamond(key);
            const QSize s = guide->sizeHint();
            QPoint topLeft;
            switch (key) {
            case TopDockPanelArea:
                topLeft = QPoint((L + Rr) / 2 - s.width() / 2, T + 16);
                break;
            case LeftDockPanelArea:
                topLeft = QPoint(L + 16, (T + B) / 2 - s.height() / 2);
                break;
            case BottomDockPanelArea:
                // QRect's bottom is inclusive, hence the + 1. With B at 599 and a guide 30 high,
                // the top is 553 and the last row 582.
                topLeft = QPoint((L + Rr) / 2 - s.width() / 2, B - 17 - s.height() + 1);
                break;
            default:
                topLeft = QPoint(Rr - 17 - s.width() + 1, (T + B) / 2 - s.height() / 2);
                break;
            }
            place(guide, topLeft);
        }
    }
    m_lastHovered = H;
    showGuides(placed);
    // The guides were raised while being placed, so the dragged window is raised after them to
    // stay on top.
    if (auto *window = m_dragged ? qobject_cast<DockWindow *>(m_dragged->topDockWindow()) : nullptr)
        window->raise();
}

// Draws the outcome of the current move: a body rectangle, plus a tab when the panel would dock
// inside. It reads the target fields and so has to run after the search and the markers.
void DockWidgetDragDrop::updatePreview()
{
    if (!m_preview)
        return;
    m_preview->show();
    QRect rect;
    if (!m_fullContents) {
        rect = m_target ? m_targetRect : m_floatRect;
        m_preview->setTab(m_dockInside);
        if (HighlightFrameMessages *frame = m_preview->frameWindow()) {
            if (rect.size() == frame->size())
                rect = frame->geometry();
        }
    } else if (m_target) {
        if (m_canFloat && m_floatRect.isValid() && isFloatingRoot(m_dragged))
            m_appliedRect = m_floatRect;
        rect = m_targetRect;
    } else if (m_canFloat) {
        // The real window follows the cursor and shows where it would land, so the preview is
        // emptied.
        if (!m_dockInside && m_floatRect.isValid())
            m_preview->setGeometry(QRect());
        auto *window = m_dragged ? qobject_cast<DockWindow *>(m_dragged->dockWindow()) : nullptr;
        if (isFloatingRoot(m_dragged) && window && m_appliedRect != m_floatRect) {
            m_floatRect = window->geometry();
        } else if (m_floatRect.top() < 0) {
            // Never above the screen: the top is mirrored below 0 and the left goes to 0.
            m_floatRect.moveTo(0, -m_floatRect.top());
        }
        m_lastTabState = false;
        m_appliedRect = m_floatRect;
        return;
    } else {
        // Without a target and without leave to float there is nowhere to land, and the empty
        // rectangle leaves nothing to show.
        m_appliedRect = m_floatRect;
        rect = QRect();
    }
    // The tab settings below are passed on when the size differs. Emptying the preview as the tab
    // state flips keeps that test from skipping them.
    if (m_dockInside != m_lastTabState) {
        m_lastTabState = m_dockInside;
        m_preview->setGeometry(QRect());
    }
    QRect tab;
    // The switch below shows the numbering: 1 is west, 3 north, 4 south, and 2 covers the rest.
    int side = 1;
    if (m_dockInside && rect.isValid()) {
        // Fits the tab to the body. For a sample tab of 120 by 24 and a body of 400 by 30 it
        // becomes 120 by 15; a body only 8 wide would give -2, which qMax() raises to 0.
        const int tw = qMax(0, qMin(m_tabSize.width(), rect.width() - 10));
        const int th = qMax(0, qMin(m_tabSize.height(), rect.height() / 2));
        side = 4;
        if (auto *doc = qobject_cast<DockDocumentLayoutPanel *>(m_hovered)) {
            // The cast is unchecked and holds as long as the private object of a document layout
            // derives from DockSplitLayoutPanelPrivate.
            side = static_cast<DockSplitLayoutPanelPrivate *>(DockPanelBasePrivate::get(doc))->m_tabPosition;
        } else if (auto *docGroup = qobject_cast<DockDocumentTabbedLayoutPanel *>(m_hovered)) {
            switch (docGroup->tabBar() ? docGroup->tabBar()->shape() : QTabBar::RoundedEast) {
            case QTabBar::RoundedWest:
            case QTabBar::TriangularWest:
                side = 1;
                break;
            case QTabBar::RoundedNorth:
            case QTabBar::TriangularNorth:
                side = 3;
                break;
            case QTabBar::RoundedSouth:
            case QTabBar::TriangularSouth:
                side = 4;
                break;
            default:
                side = 2;
                break;
            }
        }
        if (side == 3) {
            auto *group = qobject_cast<DockTabbedLayoutPanel *>(m_target);
            DockWidgetPanel *current = group ? group->currentPanel() : nullptr;
            const int oldTop = rect.top();
            // With a title bar the body starts 3 pixels below it and the tab ends just above the
            // body. For a top of 100, a title height of 20 and th 18, the body starts at 123 and
            // the tab covers 105 to 122.
            if (group && group->isTitleBarShown() && current && current->titleBar()) {
                rect.setTop(rect.top() + current->titleBar()->height() + 3);
                tab = QRect(rect.left() + 10, rect.top() - th, tw, th);
            } else {
                // Without a title bar the body gives up its top strip to the tab: with a top of
                // 100 and th 18 the tab covers 100 to 117 and the body starts at 118.
                rect.setTop(rect.top() + th);
                tab = QRect(rect.left() + 10, oldTop, tw, rect.top() - oldTop);
            }
        } else {
            // All sides but north put the tab below the body. The + 1 is needed because bottom()
            // is still the last row of the body.
            tab = QRect(rect.left() + 10, rect.bottom() + 1, tw, th);
        }
    }
    // The rectangle is null until createPreview() sets it and again after endDrag(), when there is
    // no drag to draw.
    if (m_floatRect.isNull())
        return;
    // The preview window covers the body and its tab; the tab is given in the window's coordinates.
    const QRect geometry = tab.isValid() ? rect.united(tab) : rect;
    if (geometry.size() != m_preview->size()) {
        m_preview->setTabPosition(side);
        m_preview->setTab(m_dockInside);
        if (m_dockInside)
            m_preview->setTabRect(tab.translated(-geometry.topLeft()));
    }
    m_preview->setGeometry(geometry);
}

// Carries out what the last dragMove() found: a tab, a document split, a side or a floating
// window, in that order. It does not end the drag, so its callers invoke endDrag() afterwards.
void DockWidgetDragDrop::dropPanel()
{
    m_dragging = false;
    DockLayoutEngine *engine = engineOf(m_manager);
    // While m_pendingStart is still set the cursor has not moved, so a plain click changes nothing
    // in the layout.
    if (m_pendingStart != QPoint(0, 0) || !engine || !m_dragged)
        return;
    m_manager->beginUpdate();
    // The window the dragged panels floated in, which docking them may empty.
    QPointer<DockWindow> source = qobject_cast<DockWindow *>(m_dragged->topDockWindow());
    if (m_dockInside && m_target) {
        engine->dockIntoTabGroup(m_dragged, m_target);
    } else if (m_target) {
        if (m_documentSplit)
            engine->dockDocumentsAtArea(m_dragged, DockPanelArea(m_area), m_target);
        else
            engine->dockAtArea(m_dragged, DockPanelArea(m_area), m_target);
        if (auto *panel = qobject_cast<DockWidgetPanel *>(m_target.data()))
            m_manager->showDockPanel(panel, false);
    } else if (m_canFloat) {
        const QRect rect = m_fullContents || !m_preview ? m_floatRect : m_preview->geometry();
        // A window that already floats just gets the final rectangle; other panels are put into a
        // new window.
        if (isFloatingRoot(m_dragged)) {
            if (auto *window = qobject_cast<DockWindow *>(m_dragged->dockWindow()))
                window->setGeometry(rect);
        } else {
            for (const QPointer<DockWidgetPanel> &panel : qAsConst(m_draggedPanels)) {
                if (panel)
                    DockWidgetPanelPrivate::get(panel.data())->m_lastFloatingRect = rect;
            }
            m_manager->addDockWindow(m_dragged, rect);
        }
    }
    // Runs after docking, when source may be null because the emptied window is gone. A drag that
    // ends floating has no target and keeps the remembered places.
    if (m_target && source)
        engine->forgetPlacesIn(source);
    m_manager->endUpdate();
}

// Also serves as the cancel path, so it carries out no drop and tolerates being called when the
// drag is already over.
void DockWidgetDragDrop::endDrag()
{
    stopOwnLoop();
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
    m_dragging = false;
    m_dragged = nullptr;
    m_target = nullptr;
    m_hovered = m_lastHovered = nullptr;
    m_floatRect = QRect();
    removeGuides();
    if (m_preview) {
        // Escape reaches here from inside the frame window's own key handler.
        m_preview->hide();
        if (HighlightFrameMessages *frame = m_preview->frameWindow())
            frame->hide();
        m_preview->deleteLater();
        // Cleared right away, so that later calls do not use a preview that is waiting to be
        // deleted.
        m_preview = nullptr;
    }
}

VORLIN_END_NAMESPACE
