#ifndef VORLIN_DOCKDEFINES_H
#define VORLIN_DOCKDEFINES_H

#include <QtCore/QFlags>
#include <QtCore/QObject>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Where a panel goes relative to another one; a panel's allowed areas are a byte of these bits.
enum DockPanelArea {
    LeftDockPanelArea = 0x1,
    RightDockPanelArea = 0x2,
    TopDockPanelArea = 0x4,
    BottomDockPanelArea = 0x8,
    InsideDockPanelArea = 0x10
};
Q_DECLARE_FLAGS(DockPanelAreas, DockPanelArea)
Q_DECLARE_OPERATORS_FOR_FLAGS(DockPanelAreas)

class DockPanelManager;
class DockLayoutEngine;
class DockPanelBase;
class DockLayoutPanel;
class DockSplitLayoutPanel;
class DockTabbedLayoutPanel;
class DockCentralPanel;
class DockWidgetPanel;
class DockDocumentPanel;
class DockDocumentLayoutPanel;
class DockDocumentTabbedLayoutPanel;
class DockWindowBase;
class DockWindow;
class DockAutoHideWindow;
class DockAutoHideLayoutPanel;
class DockTitleBar;

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKDEFINES_H
