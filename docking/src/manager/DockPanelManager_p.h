#ifndef VORLIN_DOCKPANELMANAGER_P_H
#define VORLIN_DOCKPANELMANAGER_P_H

#include <QtCore/QPointer>

#include "manager/DockPanelManager.h"

VORLIN_BEGIN_NAMESPACE

class DockWidgetDragDrop;

class VORLIN_DOCKING_EXPORT DockPanelManagerPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockPanelManager)
    DockPanelManagerPrivate() = default;
    ~DockPanelManagerPrivate() override;

    static DockPanelManagerPrivate *get(DockPanelManager *m) { return m ? m->vln_d_func() : nullptr; }
    static const DockPanelManagerPrivate *get(const DockPanelManager *m) { return m ? m->vln_d_func() : nullptr; }

    void init(QWidget *widget);
    // Called by panels and tab groups when a panel gains or loses the activation.
    void setPanelActive(DockWidgetPanel *panel, bool active);
    void relayout();
    void clearFocused() { m_focused = nullptr; }
    QSize defaultPanelSize(DockWidgetPanel *panel, const QSize &size, DockPanelArea area) const;

public Q_SLOTS:
    void focusChanged(QWidget *oldWidget, QWidget *newWidget);
    void setCentralPanelVisible(bool visible);

public:
    DockPanelManager *vln_q_ptr = nullptr;
    DockLayoutEngine *m_engine = nullptr;
    DockWidgetDragDrop *m_dragDrop = nullptr;
    QPointer<DockWidgetPanel> m_activePanel;
    QPointer<DockDocumentPanel> m_lastActiveDocument;
    QPointer<QWidget> m_focused;
    QString m_dockWindowTitle;
    DockPanelOptions *m_options = nullptr;
    int m_persistence = 0; // 1 while saving, 2 while loading a layout
    QString m_errorString;
    bool m_centralPanelVisible = true;
    bool m_laidOut = false;
    int m_minimumPanelExtent = 22;
    // Makes the close and auto-hide buttons of a tab group act on the whole group.
    bool m_wholeGroup = true;
    QSize m_minimumCentralSize = QSize(60, 60);
    unsigned m_updateCount = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELMANAGER_P_H
