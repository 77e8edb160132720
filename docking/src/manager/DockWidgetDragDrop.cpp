#include "manager/DockWidgetDragDrop_p.h"

VORLIN_BEGIN_NAMESPACE

DockWidgetDragDrop::DockWidgetDragDrop(DockPanelManager *manager) : m_manager(manager) { }
DockWidgetDragDrop::~DockWidgetDragDrop() = default;
void DockWidgetDragDrop::beginDrag(DockPanelBase *) { }
void DockWidgetDragDrop::startDrag(const QPoint &) { }
void DockWidgetDragDrop::dragMove(const QPoint &) { }
void DockWidgetDragDrop::dropPanel() { }
void DockWidgetDragDrop::endDrag() { m_dragging = false; }

VORLIN_END_NAMESPACE
