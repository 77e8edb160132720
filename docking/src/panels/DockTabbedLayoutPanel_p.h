/*
 * Private side of a tab group: it adds a tab bar, a current panel and title bar wiring to the
 * general layout panel. Placement and insertion are virtual, so a subclass can arrange tabs and
 * pages in its own way. Title bar actions and tab changes arrive through the slots.
 */
#ifndef VORLIN_DOCKTABBEDLAYOUTPANEL_P_H
#define VORLIN_DOCKTABBEDLAYOUTPANEL_P_H

#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockTabbedLayoutPanelPrivate : public DockLayoutPanelPrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockTabbedLayoutPanel)
    DockTabbedLayoutPanelPrivate(DockLayoutEngine *engine, DockAreaTabBar *tabBar = nullptr)
        : DockLayoutPanelPrivate(engine), m_tabBar(tabBar) { }
    ~DockTabbedLayoutPanelPrivate() override;

    void initialize() override;
    bool isAutoHidden() const override;
    void sizeConstraints(QSize &min, QSize &max) const override;
    void setActiveState(bool active) override;
    void setPanelGeometry(const QRect &rect) override;
    virtual void placeTabBar();
    virtual void insertChild(DockPanelBase *child);
    virtual void placePanels(const QRect &rect);

    // DockWidgetPanel::setFeatures() calls disconnectTitleBar() before it deletes a panel's bar
    // and connectTitleBar() once a new bar exists.
    void connectTitleBar(DockWidgetPanel *panel);
    void disconnectTitleBar(DockWidgetPanel *panel);
    void checkFocus(QWidget *now);

Q_SIGNALS:
    void sigVisibilityAutohide(bool visible);
    void sigStateAutohide(bool state);
    void sigActivate(bool active);

public Q_SLOTS:
    void slotCloseDockPanel();
    void slotAutoHideDockPanel();
    void slotMenuButtonDockPanel();
    void slotSetCurrentTab(int index);
    void slotTabMoved(int from, int to);

public:
    // Both pointers turn null when their object is destroyed, and a group may start without a tab
    // bar, so test them before use.
    QPointer<DockWidgetPanel> m_currentPanel;
    QPointer<DockAreaTabBar> m_tabBar;
    bool m_titleBarFlag = true;
    bool m_active = false;
    bool m_layoutPending = false;
    bool m_empty = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTABBEDLAYOUTPANEL_P_H
