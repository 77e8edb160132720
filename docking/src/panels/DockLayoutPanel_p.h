#ifndef VORLIN_DOCKLAYOUTPANEL_P_H
#define VORLIN_DOCKLAYOUTPANEL_P_H

#include <QtWidgets/QBoxLayout>

#include "panels/DockLayoutPanel.h"
#include "panels/DockPanelBase_p.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockLayoutPanelPrivate : public DockPanelBasePrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockLayoutPanel)
    explicit DockLayoutPanelPrivate(DockLayoutEngine *engine) : DockPanelBasePrivate(engine) { }

    bool isEmpty() const override;
    int indexOfWidget(QWidget *w) const override;
    bool holdsCentral(const DockPanelBase *child) const;

    QList<DockPanelBase *> m_panels;
};

class VORLIN_DOCKING_EXPORT DockSplitLayoutPanelPrivate : public DockLayoutPanelPrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockSplitLayoutPanel)
    explicit DockSplitLayoutPanelPrivate(DockLayoutEngine *engine) : DockLayoutPanelPrivate(engine) { }
    ~DockSplitLayoutPanelPrivate() override;

    void sizeConstraints(QSize &min, QSize &max) const override;
    void setPanelGeometry(const QRect &rect) override;
    virtual void insertChild(DockPanelBase *child);

    // While a layout pass runs, a split's constraints are worked out once: each level of a deep tree
    // asks for its children's again, which would make a pass quadratic in the depth.
    static int s_constraintsPass; // 0 outside a pass
    struct ConstraintsPass
    {
        ConstraintsPass();
        ~ConstraintsPass();
        int outer;
    };
    mutable int m_cachedPass = 0;
    mutable QSize m_cachedInMin, m_cachedInMax, m_cachedMin, m_cachedMax;

    void layoutChildren(const QRect &rect, const QList<DockPanelBase *> &list);
    // Shares the length of rect along the axis among the list; results in each node's assigned extent.
    void shareLength(const QList<DockPanelBase *> &list, const QRect &rect, bool horizontal, bool store) const;
    // Where a panel dropped at area beside child (or splitting child itself) would land, in global coordinates.
    QRect childRect(DockPanelBase *dragged, DockPanelArea area, DockPanelBase *child, bool inParent) const;
    void rebuildSplitters();
    void deleteSplitters();
    int splitterWidth() const;
    static int axisLength(const QSize &size, bool horizontal) { return horizontal ? size.width() : size.height(); }

    QList<DockPanelSplitter *> m_splitters;
    DockPanelBase *m_insertReference = nullptr;
    bool m_insertAfter = true;
    bool m_frontMode = false;
    bool m_horizontal = false;
    bool m_layingOut = false;
    int m_tabPosition = 0;
};

class DockCentralPanelPrivate : public DockLayoutPanelPrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockCentralPanel)
    explicit DockCentralPanelPrivate(DockLayoutEngine *engine) : DockLayoutPanelPrivate(engine) { }
    bool isEmpty() const override;
    void setPanelGeometry(const QRect &rect) override;

    QBoxLayout *m_layout = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKLAYOUTPANEL_P_H
