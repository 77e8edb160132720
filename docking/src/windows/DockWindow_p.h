#ifndef VORLIN_DOCKWINDOW_P_H
#define VORLIN_DOCKWINDOW_P_H

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QAction>

#include "windows/DockWindow.h"

VORLIN_BEGIN_NAMESPACE

class TitleBarWrapper;

class VORLIN_DOCKING_EXPORT DockWindowPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockWindow)
    DockWindowPrivate() = default;
    ~DockWindowPrivate() override;

    static DockWindowPrivate *get(DockWindow *w) { return w ? w->vln_d_func() : nullptr; }

    void init();
    // Lays the window out again after a change of its tree; true when its window flags changed.
    virtual bool relayout();
    virtual void updateTitleBars(bool active = false);
    // Hides the window when its tree has nothing to show; true when it did.
    bool checkEmpty();
    bool updateWindowFlags();
    void applyGeometry();
    int tabGroupCount() const;
    int documentLayoutCount() const;
    QList<DockWidgetPanel *> widgetPanels() const;

public Q_SLOTS:
    void closeDockPanel();

public:
    DockWindow *vln_q_ptr = nullptr;
    QPointer<DockLayoutEngine> m_engine;
    QPointer<DockLayoutPanel> m_root;
    DockWindowLayout *m_layout = nullptr;
    QPointer<TitleBarWrapper> m_wrapper;
    QPointer<DockTitleBar> m_titleBar;
    QPointer<QAction> m_closeAction;
    QRect m_pendingRect;
    bool m_active = false;
    bool m_geometryFromPanels = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKWINDOW_P_H
