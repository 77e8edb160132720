#ifndef VORLIN_GRIDSUMMARY_P_H
#define VORLIN_GRIDSUMMARY_P_H

#include <QtCore/QModelIndex>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridSummary;

// The summary keeps the values it aggregates in a typed form between passes; the controller
// tells it which of them the model changed. Cells of one model data change:
void vln_gridSummaryForgetCells(GridSummary *summary, const QModelIndex &topLeft, const QModelIndex &bottomRight);
// Rows or columns inserted, removed or moved, a layout change or a reset:
void vln_gridSummaryForgetAll(GridSummary *summary);

// Summary cells keep the text they composed until this count moves: every new set of values
// moves it (the controller recalculates after any change of data, rows or groups), as do the
// columns' formats and the view's text handlers through vln_gridSummaryTouchTexts.
quint64 vln_gridSummaryTextStamp(const GridSummary *summary);
void vln_gridSummaryTouchTexts(GridSummary *summary);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSUMMARY_P_H
