#ifndef VORLIN_GRIDCELLPAINTING_P_H
#define VORLIN_GRIDCELLPAINTING_P_H

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QStyle;
class QStyleOptionViewItem;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Whether the style's item drawing of the option leaves every pixel as it was: it is tried once on
// a clear picture of the item's size for each look of an item (style, widget, state, features,
// size, resolution, palette, texts and brushes), and the answer kept. A card page has a hundred
// cells, most of them plain, and drawing nothing through the style was a tenth of its painting.
VORLIN_GRID_EXPORT bool vln_gridItemDrawsNothing(
        const QStyle *style, const QStyleOptionViewItem &option, const QWidget *widget, const QPainter *painter);

// The same for the style's branch drawing of one level of a tree's indentation: most rows' levels
// draw nothing, and only what draws needs the cell's clip.
VORLIN_GRID_EXPORT bool vln_gridBranchDrawsNothing(
        const QStyle *style, const QStyleOptionViewItem &branch, const QWidget *widget, const QPainter *painter);

// Forgets the answers and the caption pictures kept beside them: a grid's style, palette or font
// changed. The generation counts the times.
void vln_gridForgetItemProbes();
int vln_gridItemProbeGeneration();

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLPAINTING_P_H
