#ifndef VORLIN_DOCKPANELBASE_P_H
#define VORLIN_DOCKPANELBASE_P_H

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include "panels/DockPanelBase.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockPanelBasePrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockPanelBase)
    explicit DockPanelBasePrivate(DockLayoutEngine *engine);
    ~DockPanelBasePrivate() override;

    virtual bool isEmpty() const;
    virtual bool isAutoHidden() const;
    virtual int indexOfWidget(QWidget *w) const;
    virtual void sizeConstraints(QSize &min, QSize &max) const;
    virtual void setActiveState(bool active);
    virtual void setPanelGeometry(const QRect &rect);
    virtual void initialize();
    virtual void setPanelId(const QString &id);

    DockPanelManager *manager() const;
    static DockPanelBasePrivate *get(DockPanelBase *panel) { return panel ? panel->vln_d_func() : nullptr; }
    static const DockPanelBasePrivate *get(const DockPanelBase *panel) { return panel ? panel->vln_d_func() : nullptr; }

public Q_SLOTS:
    void panelObjectNameChanged(const QString &objectName);

public:
    DockPanelBase *vln_q_ptr = nullptr;
    QPointer<DockLayoutEngine> m_engine;
    DockPanelBase *m_parent = nullptr;
    DockWindowBase *m_dockWindow = nullptr;
    QString m_id;
    QSize m_dockSize = QSize(-1, -1);
    int m_computedExtent = 0;
    int m_assignedExtent = -1;
};

class VORLIN_DOCKING_EXPORT DockPanelSplitterPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(DockPanelSplitter)
    DockPanelSplitterPrivate() = default;
    static DockPanelSplitterPrivate *get(DockPanelSplitter *s) { return s ? s->vln_d_func() : nullptr; }

    // The allowed range of the handle's start: left/right (or top/bottom) limits in x()/width() of the rectangle's
    // start and end, kept as a rect whose left and right are the two limits. Empty when the handle cannot move.
    bool calcRange();
    void moveTo(int handleStart);

    DockPanelSplitter *vln_q_ptr = nullptr;
    QPointer<DockSplitLayoutPanel> m_owner;
    QPointer<DockPanelBase> m_first;
    QPointer<DockPanelBase> m_second;
    int m_lowLimit = 0;
    int m_highLimit = -1;
    QRect m_united;
    bool m_horizontalState = false;
    QPoint m_pressPoint = QPoint(-100, -100);
    QRect m_pressGeometry;
    bool m_hover = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELBASE_P_H
