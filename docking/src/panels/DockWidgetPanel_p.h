#ifndef VORLIN_DOCKWIDGETPANEL_P_H
#define VORLIN_DOCKWIDGETPANEL_P_H

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "panels/DockPanelBase_p.h"
#include "panels/DockWidgetPanel.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockWidgetPanelPrivate : public DockPanelBasePrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockWidgetPanel)
    explicit DockWidgetPanelPrivate(DockLayoutEngine *engine) : DockPanelBasePrivate(engine) { }
    ~DockWidgetPanelPrivate() override;

    bool isAutoHidden() const override;
    void sizeConstraints(QSize &min, QSize &max) const override;
    void initialize() override;
    void setPanelId(const QString &id) override;
    virtual DockPanelAreas panelAllowedAreas() const;

    DockWidgetPanelLayout *panelLayout() const;
    TitleBarWrapper *wrapper() const { return m_wrapper; }
    DockTitleBar *createTitleBar();
    static DockWidgetPanelPrivate *get(DockWidgetPanel *p) { return p ? p->vln_d_func() : nullptr; }
    static const DockWidgetPanelPrivate *get(const DockWidgetPanel *p) { return p ? p->vln_d_func() : nullptr; }

    void startTitleDrag(const QPoint &pressPos);
    // A title double click: the group goes back to where it was docked or floated.
    void dockBackGroup();

public Q_SLOTS:
    void updateActions();
    void checkActions();
    void autoHideChanged(bool checked);
    void floatingChanged(bool checked);
    void dockableChanged(bool checked);
    void hideChanged(bool checked);
    void visibleChanged(bool checked);

public:
    QPointer<QAction> m_closeAction;
    QPointer<QAction> m_menuAction;
    QPointer<QAction> m_autoHideButtonAction;
    QPointer<QAction> m_autoHideEntry;
    QPointer<QAction> m_floatEntry;
    QPointer<QAction> m_dockEntry;
    QPointer<QAction> m_hideEntry;
    QPointer<QAction> m_visibleAction;
    QPointer<QMenu> m_menu;
    QIcon m_icon;
    QString m_caption;
    int m_frameStyle = 0;
    DockWidgetPanel::DockPanelFeatures m_features = DockWidgetPanel::DockPanelFeatures(0xb7);
    DockPanelAreas m_allowedAreas = DockPanelAreas(0xff);
    QRect m_lastFloatingRect;
    QPoint m_pressPoint = QPoint(-100, -100);
    QPointer<QWidget> m_content;
    TitleBarWrapper *m_wrapper = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKWIDGETPANEL_P_H
