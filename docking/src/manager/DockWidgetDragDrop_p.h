#ifndef VORLIN_DOCKWIDGETDRAGDROP_P_H
#define VORLIN_DOCKWIDGETDRAGDROP_P_H

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include "manager/DockDefines.h"
#include "manager/DockDragGuides_p.h"

VORLIN_BEGIN_NAMESPACE

class DockGuideDiamond;
class DockWidgetPhantomWidget;

// Moves a panel, a tab group or a whole floating tree with the mouse and docks it where it is dropped.
class VORLIN_DOCKING_EXPORT DockWidgetDragDrop
{
public:
    explicit DockWidgetDragDrop(DockPanelManager *manager);
    virtual ~DockWidgetDragDrop();

    void beginDrag(DockPanelBase *panel);
    void startDrag(const QPoint &pressPos);
    void dragMove(const QPoint &pos);
    void dropPanel();
    void endDrag();
    // Starts a drag at a press and, where the platform's move loop returns at once, keeps it running on our own.
    void execDrag(const QPoint &pressPos);
    bool isDragging() const { return m_dragging; }
    bool isPreviewShown() const { return m_dragging && m_preview; }
    // True while the platform moves the window and its moves are to be followed.
    bool followsWindowMoves() const { return m_dragging && m_preview && !m_ownLoop; }
    bool runsOwnLoop() const { return m_ownLoop; }
    bool handleLoopEvent(QEvent *event);

    // Parts of a drag, reachable on their own so a drag can be scripted without the system's move loop.
    void createPreview(DockPanelBase *panel, const QPoint &cursor, QRect rect);
    bool canDockAt(DockPanelBase *target, int area, bool documents) const;
    bool hitTestEdges(const QRect &rect, const QPoint &pos, DockPanelBase *candidate, bool inside);
    DockGuideDiamond *guideDiamond(int flags);
    QList<DockGuideDiamond *> visibleGuides() const;
    void removeGuides();

    DockPanelManager *manager() const { return m_manager; }
    DockPanelBase *dragged() const { return m_dragged; }
    DockPanelBase *target() const { return m_target; }
    DockPanelBase *hovered() const { return m_hovered; }
    DockWidgetPhantomWidget *preview() const { return m_preview; }
    QRect floatRect() const { return m_floatRect; }
    QRect targetRect() const { return m_targetRect; }
    QRect hoverRect() const { return m_hoverRect; }
    int area() const { return m_area; }
    bool isDockInside() const { return m_dockInside; }
    bool isDocumentSplit() const { return m_documentSplit; }
    bool canFloat() const { return m_canFloat; }
    bool canDock() const { return m_canDock; }
    bool showMarkers() const { return m_showMarkers; }
    bool fullContents() const { return m_fullContents; }
    QSize tabSize() const { return m_tabSize; }

private:
    void findDropTarget(const QPoint &pos);
    void updateGuides();
    void showGuides(const QList<DockGuideDiamond *> &guides);
    void updatePreview();
    void handleMarker(DockGuideDiamond *guide, int marker);
    bool inDraggedSubtree(DockPanelBase *panel) const;
    bool coveredByOtherWindow(DockPanelBase *panel, const QPoint &pos) const;
    bool canDragDocuments() const;
    QRect globalRect(DockPanelBase *panel) const;
    DockLayoutPanel *floatingRootOf(DockPanelBase *panel) const;
    void startOwnLoop(QWidget *moved);
    void stopOwnLoop();

    DockPanelManager *m_manager;
    QPointer<DockPanelBase> m_hovered;
    QPointer<DockPanelBase> m_lastHovered;
    QPointer<DockPanelBase> m_dragged;
    QPointer<DockPanelBase> m_target;
    QList<QPointer<DockWidgetPanel>> m_draggedPanels;
    QPointer<DockWidgetPhantomWidget> m_preview;
    QMap<int, QPointer<DockGuideDiamond>> m_guides;
    bool m_dragging = false;
    bool m_lastTabState = false;
    bool m_dockInside = false;
    bool m_documentSplit = false;
    bool m_canFloat = false;
    bool m_canDock = false;
    bool m_showMarkers = false;
    bool m_transparent = false;
    bool m_fullContents = false;
    bool m_cursorOverridden = false;
    bool m_ownLoop = false;
    QObject *m_loopFilter = nullptr;
    QPointer<QWidget> m_moved;
    QPointer<QWidget> m_grabber;
    QSize m_tabSize;
    QRect m_floatRect;
    QRect m_targetRect;
    QRect m_hoverRect;
    QRect m_appliedRect;
    QPoint m_lastPos;
    QPoint m_pendingStart;
    int m_area = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKWIDGETDRAGDROP_P_H
