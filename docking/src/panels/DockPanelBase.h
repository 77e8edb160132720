#ifndef VORLIN_DOCKPANELBASE_H
#define VORLIN_DOCKPANELBASE_H

#include <QtWidgets/QWidget>
#include <VorlinDocking/DockDefines.h>

VORLIN_BEGIN_NAMESPACE

class DockPanelBasePrivate;

// A node of the panel tree: a layout node that arranges other nodes, or a leaf
// that holds one widget of the application.
class VORLIN_DOCKING_EXPORT DockPanelBase : public QWidget
{
    Q_OBJECT
public:
    ~DockPanelBase() override;

    DockPanelManager *dockManager() const;
    QString id() const;
    void setId(const QString &id);

    DockPanelBase *parentPanel() const;
    virtual void setParentPanel(DockPanelBase *parent);
    DockWindowBase *dockWindow() const;
    virtual void setDockWindow(DockWindowBase *window);
    DockWindowBase *topDockWindow() const;

    QList<DockPanelBase *> findPanels(const char *className, bool skipEmpty) const;

    virtual void focusChanged(QWidget *old, QWidget *now);
    virtual void childLayoutChanged();
    virtual void parentLayoutChanged();
    virtual void insertChildPanel(DockPanelBase *child);
    virtual void removeChildPanel(DockPanelBase *child);

protected:
    explicit DockPanelBase(DockPanelBasePrivate &d);
    DockPanelBasePrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(DockPanelBase)
    Q_DISABLE_COPY(DockPanelBase)
};

class DockPanelSplitterPrivate;

// The handle between two neighbours of a split node.
class VORLIN_DOCKING_EXPORT DockPanelSplitter : public QWidget
{
    Q_OBJECT
public:
    DockPanelSplitter(DockSplitLayoutPanel *owner, DockPanelBase *first, DockPanelBase *second, QWidget *parent);
    ~DockPanelSplitter() override;

    DockPanelBase *firstPanel() const;
    DockPanelBase *secondPanel() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    DockPanelSplitterPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(DockPanelSplitter)
    Q_DISABLE_COPY(DockPanelSplitter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELBASE_H
