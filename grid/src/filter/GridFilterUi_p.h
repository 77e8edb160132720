#ifndef VORLIN_GRIDFILTERUI_P_H
#define VORLIN_GRIDFILTERUI_P_H

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QWidget;
class QBrush;
class QPainter;
class QPainterPath;
class QPen;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridFilterPanelPrimitive;
class GridViewBase;

// The view's filter operations as the filter user interface uses them. A view with a filter
// panel shows and hides it; without one only the filter is switched.
VORLIN_GRID_EXPORT GridFilterPanelPrimitive *vln_filterPanel(GridViewBase *view);
VORLIN_GRID_EXPORT void vln_registerFilterPanel(GridViewBase *view, GridFilterPanelPrimitive *panel);
VORLIN_GRID_EXPORT void vln_showFilterPanel(GridViewBase *view);
VORLIN_GRID_EXPORT void vln_hideFilterPanel(GridViewBase *view);
// Runs the filter editor modally over the view; answers whether it was accepted.
VORLIN_GRID_EXPORT bool vln_showFilterEditor(GridViewBase *view);
// Runs the custom filter dialog for a column index; answers whether it was accepted.
VORLIN_GRID_EXPORT bool vln_showFilterDialog(GridViewBase *view, int columnIndex);
// Deletes the custom filter dialog the view keeps between calls, if any.
VORLIN_GRID_EXPORT void vln_destroyFilterDialog(GridViewBase *view);
// Places a dialog of the view centred over the view's layout, by the dialog's size hint.
VORLIN_GRID_EXPORT void vln_centreOverView(QWidget *dialog, GridViewBase *view);

// Paints a balloon path: white under-fill, the brush, an optional light shade from the top, the outline.
VORLIN_GRID_EXPORT void vln_filterShadedPath(
        QPainter *painter, const QPainterPath &path, const QBrush &brush, const QPen &pen, bool shade);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERUI_P_H
