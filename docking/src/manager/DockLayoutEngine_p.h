#ifndef VORLIN_DOCKLAYOUTENGINE_P_H
#define VORLIN_DOCKLAYOUTENGINE_P_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>

#include "manager/DockDefines.h"

VORLIN_BEGIN_NAMESPACE

// Where a panel was last docked or shown, keyed by its id.
struct PanelPlace
{
    bool isDocument = false;
    bool active = false;
    int tabIndex = -1;
    DockLayoutPanel *floatingLayout = nullptr;
    DockLayoutPanel *dockingLayout = nullptr;
    DockLayoutPanel *lastLayout = nullptr;
};

struct DockLayoutDocument;

// The panel tree of one manager and the placement rules behind its operations.
class VORLIN_DOCKING_EXPORT DockLayoutEngine : public QObject
{
    Q_OBJECT
public:
    explicit DockLayoutEngine(DockPanelManager *manager);
    ~DockLayoutEngine() override;

    DockPanelManager *manager() const { return m_manager; }
    DockSplitLayoutPanel *root() const { return m_root; }
    DockLayoutPanel *centralNode() const { return m_central; }
    bool isDestroying() const { return m_destroying; }
    const QList<DockPanelBase *> &dockPanels() const { return m_dockPanels; }
    const QList<DockLayoutPanel *> &layoutPanels() const { return m_layoutPanels; }
    QRect layoutRect() const { return m_layoutRect; }
    void setLayoutRect(const QRect &rect) { m_layoutRect = rect; }
    void markChanged() { m_changed = true; }
    // Sizes stored in the tree changed without a change of its shape (a splitter drag, a best fit).
    void markGeometryDirty() { m_geometryDirty = true; }
    bool isChanged() const { return m_changed; }
    int layoutCount() const { return m_layoutCount; }

    void registerDockPanel(DockPanelBase *panel);
    void unregisterDockPanel(DockPanelBase *panel);
    void registerLayoutPanel(DockLayoutPanel *panel);
    void unregisterLayoutPanel(DockLayoutPanel *panel);
    void registerWindow(DockWindow *window);
    void unregisterWindow(DockWindow *window);
    // A window emptied by docking what it held keeps no float places, so the next tidy removes it.
    void forgetPlacesIn(DockWindow *window);
    const QList<DockWindow *> &windows() const { return m_windows; }
    // Moves an activated window to the front of the list.
    void raiseWindow(DockWindow *window);
    DockAutoHideLayoutPanel *autoHidePanel(int side) const;
    DockAutoHideLayoutPanel *ensureAutoHidePanel(int side);
    void setAutoHidePanel(int side, DockAutoHideLayoutPanel *panel);
    DockWidgetPanel *findPanel(const QString &id) const;

    bool hasPlace(const QString &id) const { return m_places.contains(id); }
    QStringList placeIds() const { return m_places.keys(); }
    PanelPlace *place(const QString &id);
    PanelPlace *placeOf(DockWidgetPanel *panel);
    bool renamePanelId(DockWidgetPanel *panel, const QString &oldId, const QString &newId);
    void dropPlace(const QString &id);
    QString generatePanelId(const QString &caption) const;

    void createInitialTree(bool documents);
    void insertPanel(DockPanelBase *panel, DockPanelArea area, DockPanelBase *relativeTo);
    void dockIntoTabGroup(DockPanelBase *panel, DockPanelBase *target);
    void showAtLastPlace(DockWidgetPanel *panel);
    void autoHide(DockPanelBase *panel);
    void dockBack(DockPanelBase *panel);
    // A subtree dropped by a drag: beside the target, or each panel as a new document group.
    void dockAtArea(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target);
    void dockDocumentsAtArea(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target);
    QRect dropRect(DockPanelBase *panel, DockPanelArea area, DockPanelBase *target) const;
    DockLayoutPanel *takeForMove(DockPanelBase *panel);
    int sideOfPanel(DockPanelBase *panel) const;
    void tidy();
    void layout();
    void recordPlaces();
    void clear(bool deletePanels);

    // Layout documents: ids given before saving, and a checked document put in place of the tree.
    void prepareIds();
    void applyLayout(const DockLayoutDocument &doc, const QHash<QString, DockWidgetPanel *> &docks);

private:
    DockPanelManager *m_manager;
    DockSplitLayoutPanel *m_root = nullptr;
    DockLayoutPanel *m_central = nullptr;
    QList<DockPanelBase *> m_dockPanels;
    QList<DockLayoutPanel *> m_layoutPanels;
    QList<DockWindow *> m_windows;
    // Windows given to deleteLater; whatever the event loop has not reached yet goes with the engine.
    QList<QPointer<DockWindow>> m_leavingWindows;
    QPointer<DockAutoHideLayoutPanel> m_autoHide[4];
    QHash<QString, PanelPlace> m_places;
    QRect m_layoutRect;
    bool m_changed = false;
    bool m_geometryDirty = true;
    QRect m_laidOutRect;
    bool m_destroying = false;
    int m_layoutCount = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKLAYOUTENGINE_P_H
