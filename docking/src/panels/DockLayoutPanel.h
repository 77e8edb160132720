/*
 * Declares the inner nodes of a dock panel tree: an abstract base, a split that shares its area
 * among children, and a node for the central widget. DockPanelBase::setParentPanel() drives
 * membership: it calls removeChildPanel() on the old parent, then insertChildPanel() and
 * childLayoutChanged() on the new one. The data sits in private objects whose class hierarchy
 * mirrors this one.
 */
#ifndef VORLIN_DOCKLAYOUTPANEL_H
#define VORLIN_DOCKLAYOUTPANEL_H

#include <VorlinDocking/DockPanelBase.h>

VORLIN_BEGIN_NAMESPACE

class DockLayoutPanelPrivate;

// An inner node of the panel tree: an ordered list of child nodes that it lays out.
class VORLIN_DOCKING_EXPORT DockLayoutPanel : public DockPanelBase
{
    Q_OBJECT
public:
    enum LayoutType { CentralLayout = 0, SplitLayout = 1, TabbedLayout = 2, AutoHideLayout = 3, DocumentLayout = 4 };

    ~DockLayoutPanel() override;

    virtual int layoutType() const = 0;
    virtual DockLayoutPanel *createCopyInstance() const;
    // findPanels() can leave empty layouts out of its result, and a splitter press keeps their
    // stored sizes as they were.
    virtual bool isEmpty() const;
    virtual int childCount() const;
    virtual bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const = 0;
    virtual void updatePanelProperties(DockWidgetPanel *panel);

    QList<DockPanelBase *> panels() const;
    bool canDock(DockPanelArea area, DockPanelBase *panel, bool documents) const;
    void replaceChild(DockPanelBase *oldChild, DockPanelBase *newChild);

    void childLayoutChanged() override;
    void parentLayoutChanged() override;

    static int commonAllowedAreas(DockPanelBase *panel);

protected:
    // DockPanelBase takes ownership of d and deletes it in its destructor, so d must come from new
    // and belong to one node.
    explicit DockLayoutPanel(DockLayoutPanelPrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(DockLayoutPanel)
    Q_DISABLE_COPY(DockLayoutPanel)
};

class DockSplitLayoutPanelPrivate;

// Children side by side (horizontal) or one above the other, with a handle between neighbours.
class VORLIN_DOCKING_EXPORT DockSplitLayoutPanel : public DockLayoutPanel
{
    Q_OBJECT
public:
    explicit DockSplitLayoutPanel(DockLayoutEngine *engine);
    ~DockSplitLayoutPanel() override;

    int layoutType() const override;
    DockLayoutPanel *createCopyInstance() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;

    bool isHorizontal() const;
    // A DockPanelSplitter takes its axis and cursor from this value in its constructor, so it has
    // to be right before the handles are built.
    void setHorizontal(bool horizontal);
    // insertChildPanel() receives no position and setParentPanel() calls it at once, so a chosen
    // place has to be set before the child gets its parent.
    void setInsertPosition(DockPanelBase *reference, bool after);
    void setFirstChild(DockPanelBase *child, bool horizontal);
    void mergeIntoParent();
    bool isAmongFirstChildren(QObject *object, int n) const;
    QList<DockPanelSplitter *> splitters() const;
    void bestFit();

    void insertChildPanel(DockPanelBase *child) override;
    // When setParentPanel() calls this, the child's parentPanel() and QWidget parent have not been
    // changed yet.
    void removeChildPanel(DockPanelBase *child) override;
    void childLayoutChanged() override;

protected:
    explicit DockSplitLayoutPanel(DockSplitLayoutPanelPrivate &d);
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(DockSplitLayoutPanel)
    Q_DISABLE_COPY(DockSplitLayoutPanel)
};

class DockCentralPanelPrivate;

// The node that holds the application's central widget.
class VORLIN_DOCKING_EXPORT DockCentralPanel : public DockLayoutPanel
{
    Q_OBJECT
public:
    explicit DockCentralPanel(DockLayoutEngine *engine);
    ~DockCentralPanel() override;

    int layoutType() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;

    QWidget *widget() const;
    void setWidget(QWidget *widget);

private:
    VORLIN_DECLARE_PRIVATE(DockCentralPanel)
    Q_DISABLE_COPY(DockCentralPanel)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKLAYOUTPANEL_H
