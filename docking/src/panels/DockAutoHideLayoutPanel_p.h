/*
 * Holds the state behind the auto-hide node: its edge, tab bar, window, band, current tab, and the
 * hovered panel with its timer.
 */
#ifndef VORLIN_DOCKAUTOHIDELAYOUTPANEL_P_H
#define VORLIN_DOCKAUTOHIDELAYOUTPANEL_P_H

#include <QtCore/QBasicTimer>

#include "panels/DockAutoHideLayoutPanel.h"
#include "panels/DockLayoutPanel_p.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockAutoHideLayoutPanelPrivate : public DockLayoutPanelPrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockAutoHideLayoutPanel)
    explicit DockAutoHideLayoutPanelPrivate(DockLayoutEngine *engine) : DockLayoutPanelPrivate(engine) { }
    ~DockAutoHideLayoutPanelPrivate() override;

    void initialize() override;
    void setActiveState(bool active) override;
    void setPanelGeometry(const QRect &rect) override;
    void setHoveredPanel(DockWidgetPanel *panel);
    void updateTabs();

public Q_SLOTS:
    void activeWindow(int index);

public:
    int m_side = 1;
    DockAutoHideWindow *m_window = nullptr;
    TabWidgetAutoHideBar *m_bar = nullptr;
    // Clears itself when the panel is deleted, so a hover that outlives its panel reads null here,
    // unlike the plain pointers above.
    QPointer<DockWidgetPanel> m_hoveredPanel;
    QBasicTimer m_hoverTimer;
    QRect m_band;
    // Starts at -1, Qt's index for no tab, because 0 would already name the first one.
    int m_currentTab = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKAUTOHIDELAYOUTPANEL_P_H
