/*
 * Keeps the tree of layout panels behind a dock manager and rearranges it as panels are docked,
 * floated, hidden at an edge or dropped. Larger operations change parents between beginUpdate()
 * and endUpdate(); layout() settles the result by recording where panels sit, letting tidy()
 * delete empty nodes and then handing out geometry. PanelPlace entries, keyed by panel id, hold
 * raw layout pointers that serve as the way back and also keep an empty tab group alive.
 * unregisterLayoutPanel() therefore clears those pointers when a layout goes, and m_changed tells
 * layout() that tidying is due.
 */
#include "manager/DockLayoutEngine_p.h"

#include <QtWidgets/QApplication>

#include <VorlinBase/DPIHelper.h>

#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockAutoHideLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"
#include "windows/DockAutoHideWindow.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

DockLayoutEngine::DockLayoutEngine(DockPanelManager *manager) : QObject(nullptr), m_manager(manager) { }

DockLayoutEngine::~DockLayoutEngine()
{
    // Set before anything is deleted: it stops layout(), the bookkeeping of places and the
    // creation of a fresh tree while objects go away.
    m_destroying = true;
    clear(true);
    // Windows that tidy() handed to deleteLater() may still be waiting for the event loop. Those
    // already gone are null here, and deleting null does nothing.
    for (const QPointer<DockWindow> &window : qAsConst(m_leavingWindows))
        delete window.data();
}

void DockLayoutEngine::registerDockPanel(DockPanelBase *panel)
{
    if (panel && !m_dockPanels.contains(panel))
        m_dockPanels.append(panel);
}

void DockLayoutEngine::unregisterDockPanel(DockPanelBase *panel)
{
    // An unknown panel is left untouched, so a second call for the same panel does nothing and its
    // id is not read.
    if (!m_dockPanels.removeOne(panel))
        return;
    const QString id = panel->id();
    // A panel's remembered place goes with the panel, unless the whole engine is being torn down.
    if (!id.isEmpty() && !m_destroying)
        m_places.remove(id);
}

void DockLayoutEngine::registerLayoutPanel(DockLayoutPanel *panel)
{
    if (panel && !m_layoutPanels.contains(panel))
        m_layoutPanels.append(panel);
}

void DockLayoutEngine::unregisterLayoutPanel(DockLayoutPanel *panel)
{
    // The slot is set to null rather than removed, so positions in the list stay stable for loops
    // in progress. tidy() drops the null slots at the end.
    const int index = m_layoutPanels.indexOf(panel);
    if (index >= 0)
        m_layoutPanels[index] = nullptr;
    // Gone before its children: nothing may reach it through the engine from here on.
    if (m_root == panel)
        m_root = nullptr;
    // The tree lost a node, so the next layout() must hand out geometry even if the rectangle is
    // the same.
    m_geometryDirty = true;
    if (m_central == panel)
        m_central = nullptr;
    for (QPointer<DockAutoHideLayoutPanel> &slot : m_autoHide) {
        if (slot.data() == panel)
            slot = nullptr;
    }
    // A window's tree deleted by the application: the window must not reach it while its children go.
    for (DockWindow *window : m_windows) {
        // Both the window's root pointer and its layout slot are cleared, since either would
        // otherwise still name the panel.
        DockWindowPrivate *wd = DockWindowPrivate::get(window);
        if (wd->m_root.data() == panel) {
            wd->m_root = nullptr;
            if (wd->m_layout && wd->m_layout->widgetForSlot(DockWindowLayout::PanelSlot) == panel)
                wd->m_layout->setWidgetForSlot(DockWindowLayout::PanelSlot, nullptr);
        }
    }
    if (m_destroying)
        return;
    // Places hold raw pointers, so each of the three that names this panel is cleared; otherwise a
    // later return to a last place would follow a dangling pointer.
    for (PanelPlace &place : m_places) {
        if (place.floatingLayout == panel)
            place.floatingLayout = nullptr;
        if (place.dockingLayout == panel)
            place.dockingLayout = nullptr;
        if (place.lastLayout == panel)
            place.lastLayout = nullptr;
    }
    m_changed = true;
}

void DockLayoutEngine::registerWindow(DockWindow *window)
{
    if (window && !m_windows.contains(window))
        m_windows.append(window);
}

void DockLayoutEngine::forgetPlacesIn(DockWindow *window)
{
    // A window that still has something in its tree keeps its places, because its panels may
    // return to them.
    if (!window || !m_windows.contains(window))
        return;
    DockLayoutPanel *root = window->layoutPanel();
    if (root && !root->isEmpty())
        return;
    for (PanelPlace &place : m_places) {
        // Walking over the addresses of the three fields lets the loop clear them in place. Once
        // no place names an empty group, tidy() is free to delete it.
        for (DockLayoutPanel **l : {&place.floatingLayout, &place.dockingLayout, &place.lastLayout}) {
            if (*l && (*l)->topDockWindow() == window)
                *l = nullptr;
        }
    }
    m_changed = true;
}

void DockLayoutEngine::unregisterWindow(DockWindow *window)
{
    m_windows.removeAll(window);
}

void DockLayoutEngine::raiseWindow(DockWindow *window)
{
    // Index 0 is already in front and -1 is not registered; both leave the list alone. Raised
    // windows move to the head, while newly registered ones join at the tail.
    const int index = m_windows.indexOf(window);
    if (index > 0)
        m_windows.move(index, 0);
}

DockAutoHideLayoutPanel *DockLayoutEngine::autoHidePanel(int side) const
{
    // Sides count from 1 to 4 and the array from 0. Any other side gives null.
    return side >= 1 && side <= 4 ? m_autoHide[side - 1].data() : nullptr;
}

void DockLayoutEngine::setAutoHidePanel(int side, DockAutoHideLayoutPanel *panel)
{
    if (side >= 1 && side <= 4)
        m_autoHide[side - 1] = panel;
}

DockAutoHideLayoutPanel *DockLayoutEngine::ensureAutoHidePanel(int side)
{
    // Unlike autoHidePanel(), an unknown side falls back to 1, so the caller gets a node whatever
    // it passes.
    if (side < 1 || side > 4)
        side = 1;
    if (!m_autoHide[side - 1]) {
        auto *node = new DockAutoHideLayoutPanel(this);
        node->setSide(side);
        if (QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr)
            node->setParent(managed);
        // The node starts hidden; layout() later gives it its band and calls updateWindow().
        node->hide();
        m_autoHide[side - 1] = node;
        m_changed = true;
    }
    return m_autoHide[side - 1];
}

DockWidgetPanel *DockLayoutEngine::findPanel(const QString &id) const
{
    // Panels without an id must not match one another, so an empty id finds nothing.
    if (id.isEmpty())
        return nullptr;
    for (DockPanelBase *p : m_dockPanels) {
        // The first registered panel with the id decides; if it is not a DockWidgetPanel the cast
        // gives null and the search ends.
        if (p->id() == id)
            return qobject_cast<DockWidgetPanel *>(p);
    }
    return nullptr;
}

PanelPlace *DockLayoutEngine::place(const QString &id)
{
    // Creates an empty entry for an unknown id. The pointer leads into m_places, so do not keep it
    // beyond the removal of that entry.
    return &m_places[id];
}

PanelPlace *DockLayoutEngine::placeOf(DockWidgetPanel *panel)
{
    if (!panel)
        return nullptr;
    // Places are keyed by id, so a panel without one gets a generated id first.
    if (panel->id().isEmpty())
        panel->setId(generatePanelId(panel->caption()));
    // Read back from the panel rather than reused, since what matters is the id the panel actually
    // holds after setId(). If it is still empty there is no key to store a place under.
    const QString id = panel->id();
    if (id.isEmpty())
        return nullptr;
    auto it = m_places.find(id);
    if (it == m_places.end()) {
        it = m_places.insert(id, PanelPlace());
        // The document flag is set once, when the entry is created; an existing entry keeps its
        // own value.
        it->isDocument = qobject_cast<DockDocumentPanel *>(panel) != nullptr;
    }
    return &it.value();
}

bool DockLayoutEngine::renamePanelId(DockWidgetPanel *panel, const QString &oldId, const QString &newId)
{
    if (newId.isEmpty())
        return false;
    // An id held by another live panel is refused, but a panel may keep its own id.
    DockWidgetPanel *other = findPanel(newId);
    if (other && other != panel)
        return false;
    auto it = m_places.find(oldId);
    if (it != m_places.end() && oldId != newId) {
        // Copied before the erase, which invalidates the iterator. An entry left under the new id
        // with no live panel is overwritten.
        const PanelPlace place = it.value();
        m_places.erase(it);
        m_places.insert(newId, place);
    }
    return true;
}

void DockLayoutEngine::dropPlace(const QString &id)
{
    // Without the entry a group may have lost its last reason to be kept, so the next layout() has
    // to tidy.
    if (m_places.remove(id) > 0)
        m_changed = true;
}

QString DockLayoutEngine::generatePanelId(const QString &caption) const
{
    QString text = caption.toLower();
    // The caption "Tool Box" gives "panel_tool_box"; if that is taken, "panel_tool_box_0" follows,
    // then "panel_tool_box_1".
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString first = QStringLiteral("panel_%1").arg(text);
    auto taken = [this](const QString &candidate) {
        // Remembered places count as taken too, so a new panel does not inherit the place stored
        // for a panel that is not there.
        return m_places.contains(candidate) || findPanel(candidate) != nullptr;
    };
    if (!taken(first))
        return first;
    // There are finitely many ids in use, so some number is free and the loop ends.
    for (int n = 0;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(first).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

void DockLayoutEngine::createInitialTree(bool documents)
{
    QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr;
    // An existing root is kept; in that case the call just exchanges the central node.
    if (!m_root) {
        m_root = new DockSplitLayoutPanel(this);
        if (managed) {
            m_root->setParent(managed);
            m_root->show();
        }
    }
    DockLayoutPanel *node = documents ? static_cast<DockLayoutPanel *>(new DockDocumentLayoutPanel(this))
                                      : static_cast<DockLayoutPanel *>(new DockCentralPanel(this));
    if (DockLayoutPanel *old = m_central) {
        // m_central moves to the new node before the old one is deleted, because
        // unregisterLayoutPanel() clears m_central when it still names the panel going away.
        m_central = node;
        // The new node takes the old one's slot, so neighbouring panels keep their positions.
        if (auto *parent = qobject_cast<DockLayoutPanel *>(old->parentPanel()))
            parent->replaceChild(old, node);
        old->setParentPanel(nullptr);
        delete old;
    } else {
        m_central = node;
        node->setParentPanel(m_root);
        m_root->setHorizontal(true);
    }
    m_changed = true;
}

void DockLayoutEngine::insertPanel(DockPanelBase *panel, DockPanelArea area, DockPanelBase *relativeTo)
{
    if (!panel)
        return;
    if (!m_root && !m_destroying)
        createInitialTree(false); // the application deleted the tree; start a fresh one
    auto *relativeDock = qobject_cast<DockWidgetPanel *>(relativeTo);
    // A hidden or closed panel has no visible position to sit beside, so the request is made
    // relative to the whole tree.
    if (!relativeTo || (relativeDock && (relativeDock->isAutoHide() || relativeDock->isClosed())))
        relativeTo = m_root;
    if (!relativeTo || !m_root)
        return;
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager);
    // From here each path runs on to endUpdate() at the bottom. A new early return would leave the
    // update count unbalanced.
    m_manager->beginUpdate();

    DockPanelBase *group = panel;
    // A single panel cannot be a direct child of a split here and is wrapped in a tab group first.
    // A layout passed in, such as one from takeForMove(), is inserted as it is.
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        auto *tabs = new DockTabbedLayoutPanel(this);
        // The group starts at the size its panel asked for.
        DockPanelBasePrivate::get(tabs)->m_dockSize = DockPanelBasePrivate::get(dock)->m_dockSize;
        dock->setParentPanel(tabs);
        group = tabs;
    }
    // Left and right need a horizontal split, right and bottom go after the target. An area that
    // is none of left, right and bottom behaves like top.
    const bool horizontal = area == LeftDockPanelArea || area == RightDockPanelArea;
    const bool after = area == RightDockPanelArea || area == BottomDockPanelArea;

    // Three cases follow: the root of a floating window, the main root, and a panel somewhere
    // inside a tree. A parentless target with a dock window counts as a window root if it is a
    // split.
    auto *window = qobject_cast<DockWindow *>(relativeTo->dockWindow());
    auto *windowRoot = window && !relativeTo->parentPanel() ? qobject_cast<DockSplitLayoutPanel *>(relativeTo)
                                                            : nullptr;
    if (windowRoot) {
        if (windowRoot->isHorizontal() == horizontal) {
            // setInsertPosition() precedes setParentPanel() throughout this method, since it says
            // where the child about to arrive goes. A null reference means the whole split, not
            // one of its children.
            windowRoot->setInsertPosition(nullptr, after);
            group->setParentPanel(windowRoot);
        } else {
            auto *split = new DockSplitLayoutPanel(this);
            DockWindowLayout *layout = qobject_cast<DockWindowLayout *>(window->layout());
            // The old root gives up the window before it is nested, so that the new split can take
            // over as root. The window's m_root and its layout slot must both follow, or the
            // window would still point at what is now an inner node.
            windowRoot->setDockWindow(nullptr);
            split->setFirstChild(windowRoot, horizontal);
            split->setInsertPosition(nullptr, after);
            group->setParentPanel(split);
            split->setDockWindow(window);
            static_cast<QWidget *>(split)->setParent(window);
            DockWindowPrivate::get(window)->m_root = split;
            if (layout)
                layout->setWidgetForSlot(DockWindowLayout::PanelSlot, split);
            split->show();
        }
    } else if (relativeTo == m_root) {
        if (m_root->isHorizontal() == horizontal) {
            m_root->setInsertPosition(nullptr, after);
            group->setParentPanel(m_root);
        } else {
            // A root in the other direction is wrapped: dropping P at the bottom of [A | B] gives
            // a vertical split holding [A | B] above P. m_root is switched after the old root has
            // become a child.
            auto *split = new DockSplitLayoutPanel(this);
            QWidget *managed = m_manager->managedWidget();
            DockSplitLayoutPanel *oldRoot = m_root;
            split->setFirstChild(oldRoot, horizontal);
            split->setInsertPosition(nullptr, after);
            group->setParentPanel(split);
            DockPanelBasePrivate::get(split)->setPanelGeometry(QRect());
            m_root = split;
            if (managed) {
                split->setParent(managed);
                split->show();
            }
        }
    } else {
        DockPanelBase *relative = relativeTo;
        DockPanelBase *parent = relative->parentPanel();
        // Inside a tab group the neighbour is the whole group; inserting beside the single panel
        // would put the new group among the tabs.
        if (parent && qobject_cast<DockTabbedLayoutPanel *>(parent)) {
            relative = parent;
            parent = relative->parentPanel();
        }
        auto *split = qobject_cast<DockSplitLayoutPanel *>(parent);
        if (split) {
            if (split->isHorizontal() == horizontal) {
                split->setInsertPosition(relative, after);
                group->setParentPanel(split);
            } else {
                auto *inner = new DockSplitLayoutPanel(this);
                // The inner split takes the neighbour's slot first, and the neighbour then moves
                // into it; the other way round its position would be lost. Dropping P below B in
                // [A | B] gives [A | (B / P)].
                split->replaceChild(relative, inner);
                inner->setFirstChild(relative, horizontal);
                inner->setInsertPosition(relative, after);
                group->setParentPanel(inner);
            }
        } else if (group != panel && group->parentPanel() == nullptr) {
            // Nowhere to go: the group made for the panel is dropped again.
            panel->setParentPanel(nullptr);
        }
    }
    if (md)
        md->clearFocused();
    m_manager->endUpdate();
}

void DockLayoutEngine::dockIntoTabGroup(DockPanelBase *panel, DockPanelBase *target)
{
    if (!panel || !target)
        return;
    // Dropping onto a panel means joining its group; a panel without a parent has none to offer.
    if (qobject_cast<DockWidgetPanel *>(target)) {
        target = target->parentPanel();
        if (!target)
            return;
    }
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(target);
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        dock->setParentPanel(group);
    } else if (qobject_cast<DockLayoutPanel *>(panel)) {
        // The list is taken before anything moves, because each move changes the tree being
        // searched. Class names are matched with the namespace prefix that Qt's meta-object system
        // gives them.
        const QList<DockPanelBase *> docks = panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false);
        auto *documentLayout = qobject_cast<DockDocumentLayoutPanel *>(target);
        for (DockPanelBase *p : docks) {
            p->setParentPanel(nullptr);
            if (documentLayout) {
                // In a document area each panel gets a tab group of its own, whereas a tab group
                // as target receives them all.
                auto *docGroup = new DockDocumentTabbedLayoutPanel(this);
                p->setParentPanel(docGroup);
                docGroup->setParentPanel(documentLayout);
            } else if (group) {
                p->setParentPanel(group);
            }
        }
    }
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager))
        md->clearFocused();
}

void DockLayoutEngine::showAtLastPlace(DockWidgetPanel *panel)
{
    // The panel must not be null: placeOf() would accept it, but the next line uses it directly.
    PanelPlace *place = placeOf(panel);
    if (!panel->parentPanel() && place) {
        // Works even if the group is empty by now, because tidy() keeps groups named in a place.
        if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(place->lastLayout))
            panel->setParentPanel(group);
    }
    if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel())) {
        // The stored tab index is used once. Resetting it to -1 stops a later call from moving a
        // tab that has since been rearranged.
        if (place && place->tabIndex >= 0) {
            group->moveChildTo(panel, place->tabIndex);
            place->tabIndex = -1;
        }
        group->setCurrentPanel(panel, true, true);
    }
    // With no group to go back to, the panel is shown in a floating window.
    if (!panel->parentPanel())
        m_manager->setDockPanelFloat(panel, true);
}

DockLayoutPanel *DockLayoutEngine::takeForMove(DockPanelBase *panel)
{
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        // A single panel leaves its old group for a new one that carries over its wanted size.
        // Layouts are moved by way of a copy instance, and the result is null for anything else.
        auto *group = new DockTabbedLayoutPanel(this);
        DockPanelBasePrivate::get(group)->m_dockSize = DockPanelBasePrivate::get(dock)->m_dockSize;
        dock->setParentPanel(group);
        return group;
    }
    auto *layout = qobject_cast<DockLayoutPanel *>(panel);
    return layout ? layout->createCopyInstance() : nullptr;
}

void DockLayoutEngine::autoHide(DockPanelBase *panel)
{
    DockPanelBase *group = panel;
    // Hiding works on the whole tab group, even when the request names one panel.
    if (qobject_cast<DockWidgetPanel *>(panel))
        group = panel->parentPanel();
    auto *tabs = qobject_cast<DockTabbedLayoutPanel *>(group);
    if (!tabs || (!tabs->parentPanel() && !tabs->dockWindow()))
        return;
    // A group already at an edge just has its window closed; this path returns before
    // beginUpdate(), so nothing needs balancing.
    if (auto *node = qobject_cast<DockAutoHideLayoutPanel *>(tabs->parentPanel())) {
        node->closeWindow(false);
        return;
    }
    m_manager->beginUpdate();
    // The side is worked out while the group is still in the tree, since it depends on where the
    // group sits relative to the central node.
    DockAutoHideLayoutPanel *node = ensureAutoHidePanel(sideOfPanel(tabs));
    auto firstDock = [](DockLayoutPanel *g) -> DockWidgetPanel * {
        for (DockPanelBase *p : g->panels()) {
            if (auto *w = qobject_cast<DockWidgetPanel *>(p))
                return w;
        }
        return nullptr;
    };
    // The first panel stands for its group: its remembered docking layout is compared with that of
    // the groups already on this edge.
    DockWidgetPanel *first = firstDock(tabs);
    DockLayoutPanel *docking = first && m_places.contains(first->id()) ? m_places.value(first->id()).dockingLayout
                                                                       : nullptr;
    if (docking) {
        for (DockPanelBase *child : node->panels()) {
            auto *other = qobject_cast<DockTabbedLayoutPanel *>(child);
            DockWidgetPanel *otherFirst = other ? firstDock(other) : nullptr;
            if (!otherFirst || !m_places.contains(otherFirst->id())
                    || m_places.value(otherFirst->id()).dockingLayout != docking)
                continue;
            // Groups that came from one place share one tab strip on the edge.
            for (DockPanelBase *p : tabs->panels()) {
                auto *w = qobject_cast<DockWidgetPanel *>(p);
                // Panels that may not be hidden stay in the group they were in.
                if (w && (w->features() & DockWidgetPanel::DockPanelHideable))
                    w->setParentPanel(other);
            }
            // This return lies inside the update, so it needs its own endUpdate().
            m_manager->endUpdate();
            return;
        }
    }
    // No group from the same place was found, so this one becomes a new entry on the edge, hidden
    // at first.
    if (DockLayoutPanel *copy = takeForMove(tabs)) {
        copy->setParentPanel(node);
        copy->hide();
    }
    m_manager->endUpdate();
}

void DockLayoutEngine::dockBack(DockPanelBase *panel)
{
    if (!panel)
        return;
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager);
    m_manager->beginUpdate();
    // Guarded pointers, because moving one panel can lead to another being deleted before its
    // turn.
    QList<QPointer<DockWidgetPanel>> docks;
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        docks.append(dock);
    } else {
        for (DockPanelBase *p : panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false))
            docks.append(static_cast<DockWidgetPanel *>(p));
    }
    auto *tabs = qobject_cast<DockTabbedLayoutPanel *>(panel);
    // A group with several tabs stays together: its first moved panel chooses the destination and
    // the rest follow.
    const bool oneGroup = tabs && tabs->childCount() > 1;
    // Taken before the moves, since reparenting a widget can cost it the focus.
    QWidget *focus = QApplication::focusWidget();
    DockWidgetPanel *focused = nullptr;
    QList<DockWidgetPanel *> moved;
    DockLayoutPanel *previous = nullptr;
    for (const QPointer<DockWidgetPanel> &guard : docks) {
        DockWidgetPanel *dock = guard;
        if (!dock)
            continue;
        // The direction depends on the present state: floating and auto-hidden panels go to their
        // docking layout, docked ones to their floating layout. A floating panel must be dockable
        // and a docked one floatable, while an auto-hidden one may always come back.
        const bool floating = dock->isFloat();
        const bool autoHidden = dock->isAutoHide();
        const DockWidgetPanel::DockPanelFeatures f = dock->features();
        const bool allowed = floating ? bool(f & DockWidgetPanel::DockPanelDockable)
                                      : (autoHidden || (f & DockWidgetPanel::DockPanelFloatable));
        if (!allowed)
            continue;
        PanelPlace *place = placeOf(dock);
        DockLayoutPanel *target = place ? (!floating && !autoHidden ? place->floatingLayout : place->dockingLayout)
                                        : nullptr;
        // Say tabs A and B remember groups G1 and G2. Moved as one group, both go to G1; moved
        // separately, B uses G2 and would follow A just if its own target were no tab group.
        if (oneGroup && previous)
            target = previous;
        else if (!qobject_cast<DockTabbedLayoutPanel *>(target) && previous)
            target = previous;
        if (focus && (focus == dock || dock->isAncestorOf(focus)))
            focused = dock;
        if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(target)) {
            if (dock->parentPanel() != group)
                dockIntoTabGroup(dock, group);
            previous = group;
        } else if (floating) {
            // Nowhere it was docked before: it goes beside the main area rather than into another window.
            dock->setParentPanel(nullptr);
            // insertPanel() wraps the panel in a new tab group, and that group becomes the
            // destination for the panels that follow.
            insertPanel(dock, LeftDockPanelArea, nullptr);
            previous = qobject_cast<DockLayoutPanel *>(dock->parentPanel());
        } else {
            DockPanelBase *parent = dock->parentPanel();
            // The new window opens where the old parent was on screen. The parent may be missing
            // or have no size, hence the fixed rectangle.
            QRect rect = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : QRect();
            if (rect.isEmpty())
                rect = QRect(100, 100, 250, 350);
            if (m_manager->addDockWindow(dock, rect))
                previous = qobject_cast<DockLayoutPanel *>(dock->parentPanel());
        }
        moved.append(dock);
    }
    // The panel that had the focus is brought to the front; failing that, the active panel,
    // provided it was among those moved.
    DockWidgetPanel *show = focused;
    if (!show && md && moved.contains(md->m_activePanel.data()))
        show = md->m_activePanel;
    if (show)
        m_manager->showDockPanel(show, true);
    if (md)
        md->clearFocused();
    m_manager->endUpdate();
}

void DockLayoutEngine::dockAtArea(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target)
{
    if (!panel)
        return;
    if (auto *split = qobject_cast<DockSplitLayoutPanel *>(panel)) {
        // A split holding a single tab group is reduced to that group, so no needless level is
        // carried into the new place.
        const QList<DockPanelBase *> groups = split->findPanels(VORLIN_NAMESPACE_STR "DockTabbedLayoutPanel", false);
        if (groups.size() == 1)
            panel = groups.first();
    }
    m_manager->beginUpdate();
    // takeForMove() returns a layout, which insertPanel() takes as it is instead of wrapping it in
    // another tab group.
    if (DockLayoutPanel *moved = takeForMove(panel))
        insertPanel(moved, area, target);
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager))
        md->clearFocused();
    m_manager->endUpdate();
}

void DockLayoutEngine::dockDocumentsAtArea(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target)
{
    if (!panel)
        return;
    m_manager->beginUpdate();
    // Collected before the first move, as the loop takes apart the tree that findPanels()
    // searches.
    QList<DockPanelBase *> docks;
    if (qobject_cast<DockWidgetPanel *>(panel))
        docks.append(panel);
    else
        docks = panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false);
    for (DockPanelBase *p : docks) {
        p->setParentPanel(nullptr);
        // Document groups are made here because insertPanel() would wrap a bare panel in an
        // ordinary tab group.
        auto *group = new DockDocumentTabbedLayoutPanel(this);
        p->setParentPanel(group);
        insertPanel(group, area, target);
    }
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager))
        md->clearFocused();
    m_manager->endUpdate();
}

QRect DockLayoutEngine::dropRect(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target) const
{
    // Predicts where insertPanel() would put the panel without touching the tree. The two choose
    // their cases alike, so a change to one usually needs the same change in the other.
    if (!target)
        target = m_root;
    if (!target)
        return QRect();
    const bool horizontal = area == LeftDockPanelArea || area == RightDockPanelArea;
    const bool windowRoot = qobject_cast<DockWindow *>(target->dockWindow()) && !target->parentPanel();
    if (target != m_root && !windowRoot) {
        // As on insertion, a tabbed panel is replaced by its whole group as the neighbour.
        if (qobject_cast<DockTabbedLayoutPanel *>(target->parentPanel()))
            target = target->parentPanel();
        auto *split = qobject_cast<DockSplitLayoutPanel *>(target->parentPanel());
        if (!target->parentPanel())
            return QRect();
        // A split in the right direction takes the panel beside the target, so existing children
        // share the space.
        if (split && split->isHorizontal() == horizontal)
            return static_cast<DockSplitLayoutPanelPrivate *>(DockPanelBasePrivate::get(split))
                    ->childRect(panel, area, target, true);
    }
    auto *split = qobject_cast<DockSplitLayoutPanel *>(target);
    // The target is itself a split in the right direction, so the panel goes to one of its ends;
    // null stands for no particular neighbour.
    if (split && split->isHorizontal() == horizontal)
        return static_cast<DockSplitLayoutPanelPrivate *>(DockPanelBasePrivate::get(split))
                ->childRect(panel, area, nullptr, true);
    // Directions differ, so the target itself would be divided; the final false tells childRect()
    // so.
    DockPanelBase *parent = target->parentPanel();
    auto *owner = qobject_cast<DockSplitLayoutPanel *>(parent ? parent : target);
    if (!owner)
        owner = m_root;
    if (!owner)
        return QRect();
    return static_cast<DockSplitLayoutPanelPrivate *>(DockPanelBasePrivate::get(owner))
            ->childRect(panel, area, target, false);
}

int DockLayoutEngine::sideOfPanel(DockPanelBase *panel) const
{
    DockPanelBase *child = panel;
    // Climbs towards the root, with child being the ancestor of the panel directly below p.
    // Reaching the central node ends the climb, and the default side 1 applies.
    for (DockPanelBase *p = panel ? panel->parentPanel() : nullptr; p && child != m_central;
         child = p, p = p->parentPanel()) {
        auto *layout = qobject_cast<DockLayoutPanel *>(p);
        if (layout && layout->layoutType() == DockLayoutPanel::AutoHideLayout)
            return 1;
        auto *split = qobject_cast<DockSplitLayoutPanel *>(p);
        if (!split || !m_central || split == m_central)
            continue;
        // A split that does not know the central node, or in which both lie under the same child,
        // says nothing about the side, so the climb goes on.
        const int centralIndex = DockPanelBasePrivate::get(split)->indexOfWidget(m_central);
        if (centralIndex < 0)
            continue;
        const int index = split->panels().indexOf(child);
        if (index == centralIndex)
            continue;
        const bool before = split->isAmongFirstChildren(child, centralIndex);
        // A panel before the central node gives 1 in a horizontal split and 3 in a vertical one;
        // after it, 2 and 4.
        if (split->isHorizontal())
            return before ? 1 : 2;
        return before ? 3 : 4;
    }
    return 1;
}

void DockLayoutEngine::tidy()
{
    // A tab group survives if a registered panel sits in it or a place names it, so a closed panel
    // finds its old group again even when that group is empty.
    QSet<DockLayoutPanel *> kept;
    for (DockPanelBase *p : m_dockPanels) {
        if (auto *parent = qobject_cast<DockLayoutPanel *>(p->parentPanel()))
            kept.insert(parent);
    }
    for (const PanelPlace &place : m_places) {
        for (DockLayoutPanel *l : {place.floatingLayout, place.dockingLayout, place.lastLayout}) {
            if (l)
                kept.insert(l);
        }
    }
    // Deleting a node can leave its parent empty, so passes repeat until one removes nothing.
    bool removed = true;
    while (removed) {
        removed = false;
        const QList<DockLayoutPanel *> panels = m_layoutPanels;
        for (DockLayoutPanel *layout : panels) {
            // The loop runs over a copy, and deleting one layout may take others along. Those have
            // lost their slot in m_layoutPanels and must not be touched.
            if (!layout || !m_layoutPanels.contains(layout))
                continue;
            const int type = layout->layoutType();
            if (type == DockLayoutPanel::TabbedLayout) {
                if (!kept.contains(layout)) {
                    layout->setParentPanel(nullptr);
                    delete layout;
                    removed = true;
                }
                continue;
            }
            auto *split = qobject_cast<DockSplitLayoutPanel *>(layout);
            if (!split)
                continue;
            const bool document = type == DockLayoutPanel::DocumentLayout;
            DockPanelBase *parent = split->parentPanel();
            if (document) {
                // The central document area stays even without documents, and a document layout in
                // a floating window stays while it has content.
                if (split == m_central)
                    continue;
                if (split->topDockWindow() && !split->isEmpty())
                    continue;
            } else {
                if (parent && parent == m_central)
                    continue;
            }
            // The root may be empty; other splits that reach this point without children go.
            if (split->childCount() == 0 && split != m_root) {
                split->setParentPanel(nullptr);
                delete split;
                removed = true;
                continue;
            }
            if (!parent)
                continue;
            auto *parentSplit = qobject_cast<DockSplitLayoutPanel *>(parent);
            const bool sameKind = document ? (parentSplit && parentSplit->layoutType() == DockLayoutPanel::DocumentLayout)
                                           : parentSplit != nullptr;
            // Two nested splits with one child each add nothing, so the inner one is merged away.
            // It is deleted only if the merge detached it from its parent.
            if (split->childCount() == 1 && sameKind && parentSplit->childCount() == 1) {
                split->mergeIntoParent();
                if (!split->parentPanel()) {
                    delete split;
                    removed = true;
                }
            }
        }
    }
    // Copied because unregisterWindow() removes entries from m_windows inside the loop.
    const QList<DockWindow *> windows = m_windows;
    for (DockWindow *window : windows) {
        if (!m_windows.contains(window))
            continue;
        DockWindowPrivate *wd = DockWindowPrivate::get(window);
        if (window->layoutPanel() && !wd->checkEmpty())
            wd->relayout();
        // Asked again, since checkEmpty() above can change the answer.
        if (!window->layoutPanel()) {
            // Nothing of the tree is left: the window and its detached root go.
            for (DockLayoutPanel *l : m_layoutPanels) {
                auto *split = qobject_cast<DockSplitLayoutPanel *>(l);
                if (split && split != m_root && !split->parentPanel() && split->childCount() == 0
                        && split->parentWidget() == window) {
                    // Deletion changes the list being walked, so the loop ends at once.
                    delete split;
                    break;
                }
            }
            // Later: the tree may be going because a panel inside it is being deleted right now.
            unregisterWindow(window);
            window->hide();
            window->deleteLater();
            // Remembered so that the destructor can delete the window if the deferred deletion has
            // not run by then.
            m_leavingWindows.append(window);
        }
    }
    m_layoutPanels.removeAll(nullptr);
    // Cleared last, because deletions above can raise it again through unregisterLayoutPanel().
    m_changed = false;
}

void DockLayoutEngine::layout()
{
    if (m_destroying)
        return;
    ++m_layoutCount;
    // Saved before tidy() resets the flag, as the geometry test further down still needs it.
    const bool changed = m_changed;
    if (m_changed) {
        // Places recorded first, so a group the last change emptied is no longer named and goes now.
        recordPlaces();
        tidy();
    }
    if (m_root) {
        QRect rect = m_layoutRect;
        const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager);
        // The bound is half the shorter side: with a rectangle of 100x40, a margin of 30 is cut to
        // 20.
        int margin = md && md->m_options ? md->m_options->margin() : 0;
        // A margin never turns the rectangle inside out nor pushes panels off the window.
        margin = qBound(0, margin, qMin(rect.width(), rect.height()) / 2);
        if (margin != 0 && rect.isValid())
            rect.adjust(margin, margin, -margin, -margin);
        if (rect.isValid()) {
            // Each edge takes its band from what the earlier sides left, so the order of
            // m_autoHide decides who gets the corners.
            for (const QPointer<DockAutoHideLayoutPanel> &node : m_autoHide) {
                if (node)
                    rect = node->takeBand(rect);
            }
        }
        // A batch that moved nothing (activating a tab, showing a shown panel) leaves the tree as it is.
        if (changed || m_geometryDirty || rect != m_laidOutRect) {
            DockSplitLayoutPanelPrivate::ConstraintsPass pass;
            DockPanelBasePrivate::get(m_root)->setPanelGeometry(rect);
            m_laidOutRect = rect;
            m_geometryDirty = false;
        }
        // Done even when the tree's geometry was left as it is.
        for (const QPointer<DockAutoHideLayoutPanel> &node : m_autoHide) {
            if (node)
                node->updateWindow();
        }
    }
    // Recorded again because tidy() may have merged or deleted layouts since the first time.
    recordPlaces();
}

void DockLayoutEngine::recordPlaces()
{
    for (DockPanelBase *p : m_dockPanels) {
        auto *panel = qobject_cast<DockWidgetPanel *>(p);
        auto *parent = panel ? qobject_cast<DockLayoutPanel *>(panel->parentPanel()) : nullptr;
        // Auto-hidden panels are skipped so that their docking layout still names the place they
        // were hidden from; autoHide() and dockBack() depend on it.
        if (!parent || !panel->window() || panel->isAutoHide())
            continue;
        PanelPlace *place = placeOf(panel);
        if (!place)
            continue;
        place->lastLayout = parent;
        // Just one of the two is updated, so the other remains as the way back to the opposite
        // state.
        if (panel->topDockWindow())
            place->floatingLayout = parent;
        else
            place->dockingLayout = parent;
    }
}

void DockLayoutEngine::clear(bool deletePanels)
{
    // Panels are detached first so that they do not go down with the layouts; with deletePanels
    // false they outlive this call. Copies are used throughout because deletions edit the member
    // lists.
    const QList<DockPanelBase *> docks = m_dockPanels;
    for (DockPanelBase *p : docks)
        p->setParentPanel(nullptr);
    const QList<DockLayoutPanel *> layouts = m_layoutPanels;
    for (DockLayoutPanel *l : layouts) {
        if (l)
            l->setParentPanel(nullptr);
    }
    for (DockLayoutPanel *l : layouts) {
        // Deleting one layout can delete others, so each is looked up again before its own turn.
        if (l && m_layoutPanels.contains(l))
            delete l;
    }
    m_layoutPanels.clear();
    const QList<DockWindow *> windows = m_windows;
    // Emptied before the windows are deleted, so a window unregistering itself finds nothing to
    // remove.
    m_windows.clear();
    qDeleteAll(windows);
    for (QPointer<DockAutoHideLayoutPanel> &slot : m_autoHide)
        slot = nullptr;
    if (deletePanels) {
        const QList<DockPanelBase *> remaining = m_dockPanels;
        for (DockPanelBase *p : remaining) {
            // Panels may go together with one deleted earlier in the loop; those are no longer
            // registered.
            if (m_dockPanels.contains(p))
                delete p;
        }
    }
}

VORLIN_END_NAMESPACE
