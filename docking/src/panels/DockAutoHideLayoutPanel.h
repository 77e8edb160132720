/*
 * Declares the layout node that keeps auto-hidden panels at one window edge, together with the tab
 * bar that stands for them there. The bar remembers its owner node and translates a tab index into
 * a panel, while the node gives out the bar, its band and the window for a panel that slides out.
 * Mouse movement arrives at the bar and timer events arrive at the node, so hover handling is
 * spread over both classes.
 */
#ifndef VORLIN_DOCKAUTOHIDELAYOUTPANEL_H
#define VORLIN_DOCKAUTOHIDELAYOUTPANEL_H

#include <QtCore/QPointer>
#include <QtWidgets/QTabBar>
#include <VorlinDocking/DockLayoutPanel.h>

VORLIN_BEGIN_NAMESPACE

class DockAutoHideLayoutPanel;
class DockAutoHideWindow;

// The tabs of the auto-hidden panels along one edge of the window.
class VORLIN_DOCKING_EXPORT TabWidgetAutoHideBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TabWidgetAutoHideBar(DockAutoHideLayoutPanel *owner);
    ~TabWidgetAutoHideBar() override;
    QSize tabSizeHint(int index) const override;

    DockWidgetPanel *panelAt(int index) const;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Reads as null once the owner is destroyed, so the bar has to test it before each use.
    QPointer<DockAutoHideLayoutPanel> m_owner;
};

class DockAutoHideLayoutPanelPrivate;

// The node of one window edge that holds the auto-hidden tab groups.
class VORLIN_DOCKING_EXPORT DockAutoHideLayoutPanel : public DockLayoutPanel
{
    Q_OBJECT
public:
    explicit DockAutoHideLayoutPanel(DockLayoutEngine *engine);
    ~DockAutoHideLayoutPanel() override;

    int side() const;
    void setSide(int side);
    int layoutType() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;
    void insertChildPanel(DockPanelBase *child) override;
    void removeChildPanel(DockPanelBase *child) override;
    void childLayoutChanged() override;
    void updatePanelProperties(DockWidgetPanel *panel) override;
    void focusChanged(QWidget *old, QWidget *now) override;

    int barThickness() const;
    // Takes the rectangle by non-const reference, so a caller that still needs the full area must
    // keep its own copy.
    QRect takeBand(QRect &rect);
    void slideOutPanel(DockWidgetPanel *panel, bool activate);
    DockAutoHideWindow *autoHideWindow();
    DockAutoHideWindow *existingWindow() const;
    void updateWindow();
    void closeWindow(bool animated);
    void setAutoHideWindow(DockAutoHideWindow *window);
    TabWidgetAutoHideBar *tabBar() const;
    QRect band() const;
    int currentTab() const;
    DockWidgetPanel *hoveredPanel() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The bar needs this to reach the private half, because the accessor declared below is
    // private.
    friend class TabWidgetAutoHideBar;
    VORLIN_DECLARE_PRIVATE(DockAutoHideLayoutPanel)
    Q_DISABLE_COPY(DockAutoHideLayoutPanel)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKAUTOHIDELAYOUTPANEL_H
