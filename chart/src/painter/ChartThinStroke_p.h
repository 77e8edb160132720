#ifndef VORLIN_CHARTTHINSTROKE_P_H
#define VORLIN_CHARTTHINSTROKE_P_H

#include <QtCore/QPointF>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Polylines of at least this many points are stroked by vln_chartThinPolyline where it applies.
VORLIN_CHART_EXPORT int vln_chartThinStrokePoints();
// Tests set 0 to stroke every polyline so, or a huge number to leave every one to the painter.
VORLIN_CHART_EXPORT void vln_setChartThinStrokePoints(int points);

// Strokes a polyline with the painter's pen of at most one device pixel straight into the painter's image, pixel
// for pixel as the raster engine's thin antialiased pen lays it: each piece blends its two pixels per step in the
// engine's fixed point and rounding, in the same order. The engine does the same work through a span buffer and
// a call per pixel, which a million pieces crossing each other make the most of an area's paint. Draws nothing
// and returns false where the result could differ: another engine, device or format, no antialiasing, a wider
// or patterned pen, a transform other than a whole-pixel shift, a clip of more than one rectangle, or a point
// outside the device.
VORLIN_CHART_EXPORT bool vln_chartThinPolyline(QPainter *painter, const QPointF *points, int count);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTHINSTROKE_P_H
