#ifndef VORLIN_DOCKTABBEDLAYOUTPANEL_H
#define VORLIN_DOCKTABBEDLAYOUTPANEL_H

#include <QtWidgets/QTabBar>
#include <VorlinDocking/DockLayoutPanel.h>

VORLIN_BEGIN_NAMESPACE

// The tab strip of a tab group; each tab carries its panel as tab data.
class VORLIN_DOCKING_EXPORT DockAreaTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit DockAreaTabBar(QWidget *parent = nullptr);
    ~DockAreaTabBar() override;

    DockWidgetPanel *panelAt(int index) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPoint = QPoint(-100, -100);
};

class DockTabbedLayoutPanelPrivate;

// A tab group: one of its panels fills it, a tab bar at the bottom switches between them.
class VORLIN_DOCKING_EXPORT DockTabbedLayoutPanel : public DockLayoutPanel
{
    Q_OBJECT
public:
    explicit DockTabbedLayoutPanel(DockLayoutEngine *engine);
    ~DockTabbedLayoutPanel() override;

    int layoutType() const override;
    DockLayoutPanel *createCopyInstance() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;
    void insertChildPanel(DockPanelBase *child) override;
    void removeChildPanel(DockPanelBase *child) override;
    void updatePanelProperties(DockWidgetPanel *panel) override;
    void childLayoutChanged() override;
    void parentLayoutChanged() override;
    void focusChanged(QWidget *old, QWidget *now) override;

    virtual bool isTitleBarShown() const;
    virtual bool isTabBarShown() const;
    virtual bool hitTestTabs(QRect &rect, const QPoint &globalPos) const;

    DockWidgetPanel *currentPanel() const;
    void setCurrentPanel(DockWidgetPanel *panel, bool activate, bool relayout);
    int currentTabIndex() const;
    DockAreaTabBar *tabBar() const;
    void setEmptyState(bool empty);
    void setTitleBarFlag(bool flag);
    void setTabPosition(int position);
    void rebuildTabs();
    void moveChildTo(DockPanelBase *child, int index);
    void updateTitleBarButtons();
    void storeSizesForAutoHide();
    void activateGroup();
    bool isActive() const;

protected:
    explicit DockTabbedLayoutPanel(DockTabbedLayoutPanelPrivate &d);
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(DockTabbedLayoutPanel)
    Q_DISABLE_COPY(DockTabbedLayoutPanel)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTABBEDLAYOUTPANEL_H
