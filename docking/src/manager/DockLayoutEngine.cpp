#include "manager/DockLayoutEngine_p.h"

#include <QtWidgets/QApplication>

#include <VorlinBase/DPIHelper.h>

#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"

VORLIN_BEGIN_NAMESPACE

DockLayoutEngine::DockLayoutEngine(DockPanelManager *manager) : QObject(nullptr), m_manager(manager) { }

DockLayoutEngine::~DockLayoutEngine()
{
    m_destroying = true;
    clear(true);
}

void DockLayoutEngine::registerDockPanel(DockPanelBase *panel)
{
    if (panel && !m_dockPanels.contains(panel))
        m_dockPanels.append(panel);
}

void DockLayoutEngine::unregisterDockPanel(DockPanelBase *panel)
{
    if (!m_dockPanels.removeOne(panel))
        return;
    const QString id = panel->id();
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
    const int index = m_layoutPanels.indexOf(panel);
    if (index >= 0)
        m_layoutPanels[index] = nullptr;
    // Gone before its children: nothing may reach it through the engine from here on.
    if (m_root == panel)
        m_root = nullptr;
    m_geometryDirty = true;
    if (m_central == panel)
        m_central = nullptr;
    if (m_destroying)
        return;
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

DockWidgetPanel *DockLayoutEngine::findPanel(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (DockPanelBase *p : m_dockPanels) {
        if (p->id() == id)
            return qobject_cast<DockWidgetPanel *>(p);
    }
    return nullptr;
}

PanelPlace *DockLayoutEngine::place(const QString &id)
{
    return &m_places[id];
}

PanelPlace *DockLayoutEngine::placeOf(DockWidgetPanel *panel)
{
    if (!panel)
        return nullptr;
    if (panel->id().isEmpty())
        panel->setId(generatePanelId(panel->caption()));
    const QString id = panel->id();
    if (id.isEmpty())
        return nullptr;
    auto it = m_places.find(id);
    if (it == m_places.end()) {
        it = m_places.insert(id, PanelPlace());
        it->isDocument = qobject_cast<DockDocumentPanel *>(panel) != nullptr;
    }
    return &it.value();
}

bool DockLayoutEngine::renamePanelId(DockWidgetPanel *panel, const QString &oldId, const QString &newId)
{
    if (newId.isEmpty())
        return false;
    DockWidgetPanel *other = findPanel(newId);
    if (other && other != panel)
        return false;
    auto it = m_places.find(oldId);
    if (it != m_places.end() && oldId != newId) {
        const PanelPlace place = it.value();
        m_places.erase(it);
        m_places.insert(newId, place);
    }
    return true;
}

void DockLayoutEngine::dropPlace(const QString &id)
{
    if (m_places.remove(id) > 0)
        m_changed = true;
}

QString DockLayoutEngine::generatePanelId(const QString &caption) const
{
    QString text = caption.toLower();
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString first = QStringLiteral("panel_%1").arg(text);
    auto taken = [this](const QString &candidate) {
        return m_places.contains(candidate) || findPanel(candidate) != nullptr;
    };
    if (!taken(first))
        return first;
    for (int n = 0;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(first).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

void DockLayoutEngine::createInitialTree(bool documents)
{
    QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr;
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
        m_central = node;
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
    if (!relativeTo || (relativeDock && (relativeDock->isAutoHide() || relativeDock->isClosed())))
        relativeTo = m_root;
    if (!relativeTo || !m_root)
        return;
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager);
    m_manager->beginUpdate();

    DockPanelBase *group = panel;
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        auto *tabs = new DockTabbedLayoutPanel(this);
        // The group starts at the size its panel asked for.
        DockPanelBasePrivate::get(tabs)->m_dockSize = DockPanelBasePrivate::get(dock)->m_dockSize;
        dock->setParentPanel(tabs);
        group = tabs;
    }
    const bool horizontal = area == LeftDockPanelArea || area == RightDockPanelArea;
    const bool after = area == RightDockPanelArea || area == BottomDockPanelArea;

    if (relativeTo == m_root) {
        if (m_root->isHorizontal() == horizontal) {
            m_root->setInsertPosition(nullptr, after);
            group->setParentPanel(m_root);
        } else {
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
    if (qobject_cast<DockWidgetPanel *>(target)) {
        target = target->parentPanel();
        if (!target)
            return;
    }
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(target);
    if (auto *dock = qobject_cast<DockWidgetPanel *>(panel)) {
        dock->setParentPanel(group);
    } else if (qobject_cast<DockLayoutPanel *>(panel)) {
        const QList<DockPanelBase *> docks = panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false);
        auto *documentLayout = qobject_cast<DockDocumentLayoutPanel *>(target);
        for (DockPanelBase *p : docks) {
            p->setParentPanel(nullptr);
            if (documentLayout) {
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
    PanelPlace *place = placeOf(panel);
    if (!panel->parentPanel() && place) {
        if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(place->lastLayout))
            panel->setParentPanel(group);
    }
    if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel())) {
        if (place && place->tabIndex >= 0) {
            group->moveChildTo(panel, place->tabIndex);
            place->tabIndex = -1;
        }
        group->setCurrentPanel(panel, true, true);
    }
    if (!panel->parentPanel()) {
        // Floating windows come with the floating support; until then a panel without a place docks at the side.
        if (auto *doc = qobject_cast<DockDocumentPanel *>(panel))
            m_manager->insertDocumentPanel(doc);
        else
            insertPanel(panel, RightDockPanelArea, nullptr);
    }
}

int DockLayoutEngine::sideOfPanel(DockPanelBase *panel) const
{
    DockPanelBase *child = panel;
    for (DockPanelBase *p = panel ? panel->parentPanel() : nullptr; p && child != m_central;
         child = p, p = p->parentPanel()) {
        auto *layout = qobject_cast<DockLayoutPanel *>(p);
        if (layout && layout->layoutType() == DockLayoutPanel::AutoHideLayout)
            return 1;
        auto *split = qobject_cast<DockSplitLayoutPanel *>(p);
        if (!split || !m_central || split == m_central)
            continue;
        const int centralIndex = DockPanelBasePrivate::get(split)->indexOfWidget(m_central);
        if (centralIndex < 0)
            continue;
        const int index = split->panels().indexOf(child);
        if (index == centralIndex)
            continue;
        const bool before = split->isAmongFirstChildren(child, centralIndex);
        if (split->isHorizontal())
            return before ? 1 : 2;
        return before ? 3 : 4;
    }
    return 1;
}

void DockLayoutEngine::tidy()
{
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
    bool removed = true;
    while (removed) {
        removed = false;
        const QList<DockLayoutPanel *> panels = m_layoutPanels;
        for (DockLayoutPanel *layout : panels) {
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
                if (split == m_central)
                    continue;
                if (split->topDockWindow() && !split->isEmpty())
                    continue;
            } else {
                if (parent && parent == m_central)
                    continue;
            }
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
            if (split->childCount() == 1 && sameKind && parentSplit->childCount() == 1) {
                split->mergeIntoParent();
                if (!split->parentPanel()) {
                    delete split;
                    removed = true;
                }
            }
        }
    }
    m_layoutPanels.removeAll(nullptr);
    m_changed = false;
}

void DockLayoutEngine::layout()
{
    if (m_destroying)
        return;
    ++m_layoutCount;
    const bool changed = m_changed;
    if (m_changed)
        tidy();
    if (m_root) {
        QRect rect = m_layoutRect;
        const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_manager);
        int margin = md && md->m_options ? md->m_options->margin() : 0;
        // A margin never turns the rectangle inside out nor pushes panels off the window.
        margin = qBound(0, margin, qMin(rect.width(), rect.height()) / 2);
        if (margin != 0 && rect.isValid())
            rect.adjust(margin, margin, -margin, -margin);
        // A batch that moved nothing (activating a tab, showing a shown panel) leaves the tree as it is.
        if (changed || m_geometryDirty || rect != m_laidOutRect) {
            DockPanelBasePrivate::get(m_root)->setPanelGeometry(rect);
            m_laidOutRect = rect;
            m_geometryDirty = false;
        }
    }
    recordPlaces();
}

void DockLayoutEngine::recordPlaces()
{
    for (DockPanelBase *p : m_dockPanels) {
        auto *panel = qobject_cast<DockWidgetPanel *>(p);
        auto *parent = panel ? qobject_cast<DockLayoutPanel *>(panel->parentPanel()) : nullptr;
        if (!parent || !panel->window() || panel->isAutoHide())
            continue;
        PanelPlace *place = placeOf(panel);
        if (!place)
            continue;
        place->lastLayout = parent;
        if (panel->topDockWindow())
            place->floatingLayout = parent;
        else
            place->dockingLayout = parent;
    }
}

void DockLayoutEngine::clear(bool deletePanels)
{
    const QList<DockPanelBase *> docks = m_dockPanels;
    for (DockPanelBase *p : docks)
        p->setParentPanel(nullptr);
    const QList<DockLayoutPanel *> layouts = m_layoutPanels;
    for (DockLayoutPanel *l : layouts) {
        if (l)
            l->setParentPanel(nullptr);
    }
    for (DockLayoutPanel *l : layouts) {
        if (l && m_layoutPanels.contains(l))
            delete l;
    }
    m_layoutPanels.clear();
    if (deletePanels) {
        const QList<DockPanelBase *> remaining = m_dockPanels;
        for (DockPanelBase *p : remaining) {
            if (m_dockPanels.contains(p))
                delete p;
        }
    }
}

VORLIN_END_NAMESPACE
