/*
 * Holds the private halves of the document classes, which override the layout steps of their
 * bases: when the area counts as empty, where the tab bar goes, and which document is visible.
 */
#ifndef VORLIN_DOCKDOCUMENTPANEL_P_H
#define VORLIN_DOCKDOCUMENTPANEL_P_H

#include "panels/DockDocumentPanel.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"

VORLIN_BEGIN_NAMESPACE

class DockDocumentPanelPrivate : public DockWidgetPanelPrivate
{
    Q_OBJECT
public:
    explicit DockDocumentPanelPrivate(DockLayoutEngine *engine) : DockWidgetPanelPrivate(engine) { }
    // Fixed to the inside area whatever setAllowedAreas stored, so both have to change if
    // documents should ever dock at a side.
    DockPanelAreas panelAllowedAreas() const override { return InsideDockPanelArea; }
    void setPanelGeometry(const QRect &rect) override;
};

class DockDocumentLayoutPanelPrivate : public DockSplitLayoutPanelPrivate
{
    Q_OBJECT
public:
    explicit DockDocumentLayoutPanelPrivate(DockLayoutEngine *engine) : DockSplitLayoutPanelPrivate(engine)
    {
        m_tabPosition = 3;
    }
    bool isEmpty() const override;
};

class DockDocumentTabbedLayoutPanelPrivate : public DockTabbedLayoutPanelPrivate
{
    Q_OBJECT
public:
    explicit DockDocumentTabbedLayoutPanelPrivate(DockLayoutEngine *engine);
    void placeTabBar() override;
    void placePanels(const QRect &rect) override;

public Q_SLOTS:
    // Takes a tab index, as sent by the bar's tabCloseRequested signal, not a position in
    // m_panels.
    void closePanel(int index);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKDOCUMENTPANEL_P_H
