#ifndef VORLIN_CHARTALIASEDRECTS_P_H
#define VORLIN_CHARTALIASEDRECTS_P_H

#include <QtCore/QRectF>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Strokes the outlines of rectangles with the painter's aliased pen of one device pixel at most, pixel for pixel as
// one call of the raster engine's drawRects lays them, straight into the painter's image. The engine walks each
// outline as a closed path through its thin-pen stepper, span by span, which costs a microsecond or two per
// rectangle: most of a paint of ten thousand bars. The rectangles are taken in order; one the writer does not
// follow (off the device, narrower and lower than a pixel, of no height, of negative extent, not finite) is left to the
// painter, as long as the outline of none depends on one left so. Draws nothing and returns false where the
// result could differ: another engine, device or format, antialiasing, a brush, a pen that is wider, patterned
// or translucent, a transform other than a whole-pixel shift, a clip of more than one rectangle, opacity or
// blending other than plain, or an order of rectangles in which a left one's steps would carry over.
VORLIN_CHART_EXPORT bool vln_chartAliasedRectOutlines(QPainter *painter, const QRectF *rects, int count);

// Tests switch the writer off to compare with the painter.
VORLIN_CHART_EXPORT bool vln_chartAliasedRectOutlinesEnabled();
VORLIN_CHART_EXPORT void vln_setChartAliasedRectOutlinesEnabled(bool on);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTALIASEDRECTS_P_H
