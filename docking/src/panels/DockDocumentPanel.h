/*
 * Declares the public classes of the document area: the document, the tab group that holds
 * documents, the bar with their tabs, and the split node above the groups. A document sits in a
 * group and a group sits in the split node, so documentLayoutOf can climb from a document to its
 * area, and currentDocumentGroup can pick a group below it.
 */
#ifndef VORLIN_DOCKDOCUMENTPANEL_H
#define VORLIN_DOCKDOCUMENTPANEL_H

#include <VorlinDocking/DockTabbedLayoutPanel.h>
#include <VorlinDocking/DockWidgetPanel.h>

VORLIN_BEGIN_NAMESPACE

class DockDocumentPanelPrivate;

// A document: a panel that lives as a tab with a close button in the document area.
class VORLIN_DOCKING_EXPORT DockDocumentPanel : public DockWidgetPanel
{
    Q_OBJECT
public:
    explicit DockDocumentPanel(DockPanelManager *manager);
    ~DockDocumentPanel() override;
    void setParentPanel(DockPanelBase *parent) override;

protected:
    // For subclasses that bring their own private class. It does none of the area, focus, mouse
    // tracking and title bar setup of the public constructor, so a subclass has to do what it
    // needs itself.
    explicit DockDocumentPanel(DockDocumentPanelPrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(DockDocumentPanel)
    Q_DISABLE_COPY(DockDocumentPanel)
};

// The split node that holds the document tab groups.
class VORLIN_DOCKING_EXPORT DockDocumentLayoutPanel : public DockSplitLayoutPanel
{
    Q_OBJECT
public:
    explicit DockDocumentLayoutPanel(DockLayoutEngine *engine);
    ~DockDocumentLayoutPanel() override;

    int layoutType() const override;
    DockLayoutPanel *createCopyInstance() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;

    // Can be null when the area has no group yet.
    DockDocumentTabbedLayoutPanel *currentDocumentGroup() const;
    static DockDocumentLayoutPanel *documentLayoutOf(DockPanelBase *panel);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Adds no behaviour of its own, but has its own meta-object, so style sheets and qobject_cast can
// tell document bars from other tab bars.
class VORLIN_DOCKING_EXPORT DockDocumentAreaTabBar : public DockAreaTabBar
{
    Q_OBJECT
public:
    explicit DockDocumentAreaTabBar(QWidget *parent = nullptr) : DockAreaTabBar(parent) { }
};

class DockDocumentTabbedLayoutPanelPrivate;

// A tab group of documents, tabs on top with close buttons.
class VORLIN_DOCKING_EXPORT DockDocumentTabbedLayoutPanel : public DockTabbedLayoutPanel
{
    Q_OBJECT
public:
    explicit DockDocumentTabbedLayoutPanel(DockLayoutEngine *engine);
    ~DockDocumentTabbedLayoutPanel() override;

    DockLayoutPanel *createCopyInstance() const override;
    bool canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const override;
    bool isTitleBarShown() const override;
    bool isTabBarShown() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(DockDocumentTabbedLayoutPanel)
    Q_DISABLE_COPY(DockDocumentTabbedLayoutPanel)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKDOCUMENTPANEL_H
