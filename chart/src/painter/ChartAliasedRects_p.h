#ifndef VORLIN_CHARTALIASEDRECTS_P_H
#define VORLIN_CHARTALIASEDRECTS_P_H

#include <QtCore/QRectF>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Strokes the outlines of rectangles with the painter's aliased pen of one device pixel at most, pixel for pixel as
// one call of the raster engine's drawRects lays them, straight into the painter's image. The engine walks each
// outline as a closed path through its thin-pen stepper, span by span, which costs a microsecond or two per
// rectangle: most of a paint of ten thousand bars. The rectangles are taken in order, specks and ones of no height
// or width among them; one the writer does not follow (off the device, of negative extent, not finite) is left to
// the painter, as long as the outline of none depends on one left so. Draws nothing and returns false where the
// result could differ: another engine, device or format, antialiasing, a brush, a pen that is wider, patterned
// or translucent, a transform other than a whole-pixel shift, a clip of more than one rectangle, opacity or
// blending other than plain, or an order of rectangles in which a left one's steps would carry over.
VORLIN_CHART_EXPORT bool vln_chartAliasedRectOutlines(QPainter *painter, const QRectF *rects, int count);

// The same for an aliased solid pen wider than a device pixel, as a one-pixel pen on a painter that scales by 2
// lays it: the engine strokes each rectangle into an outline, bevelled outside and notched at the inner corners,
// and fills that by the winding rule at pixel centres, in its 64ths of a pixel. Rectangles are independent of one
// another there, so any the writer does not follow (reaching out of the clip, not finite, of a side too small to
// place) are left to the painter in one call after the rest. Declines as above, and for a cosmetic pen, joins other
// than bevelled, caps other than square, or a painter that does not scale both ways alike.
VORLIN_CHART_EXPORT bool vln_chartAliasedWideRectOutlines(QPainter *painter, const QRectF *rects, int count);

// Fills the outline the engine's stroker gives a rectangle with a solid pen of round joins and square caps, as
// the painter strokes it, without walking the stroker: each corner's round join in quarter circles, the first
// corner turning round itself, the sides notched at the inner corners. Only rectangles at least as wide and high as
// the pen, on a raster painter that does not rotate and strokes the pen as an outline (wider than a device pixel).
// False, drawing nothing, elsewhere.
VORLIN_CHART_EXPORT bool vln_chartRoundFrame(QPainter *painter, const QRectF &rect, const QColor &color, double width);

// While one lives, the outline writers remember across their calls the rows of each column they laid in one colour
// on one image, and do not write them again. Whatever else paints there in between must be forgotten first: its
// rectangle on the device, or all of it.
class VORLIN_CHART_EXPORT ChartOutlineMemory
{
public:
    ChartOutlineMemory();
    ~ChartOutlineMemory();
    ChartOutlineMemory(const ChartOutlineMemory &) = delete;
    ChartOutlineMemory &operator=(const ChartOutlineMemory &) = delete;
    void forget(const QRectF &deviceRect);
    void forgetAll();
};

// Tests switch the writers off to compare with the painter.
VORLIN_CHART_EXPORT bool vln_chartAliasedRectOutlinesEnabled();
VORLIN_CHART_EXPORT void vln_setChartAliasedRectOutlinesEnabled(bool on);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTALIASEDRECTS_P_H
