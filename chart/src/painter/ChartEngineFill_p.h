#ifndef VORLIN_CHARTENGINEFILL_P_H
#define VORLIN_CHARTENGINEFILL_P_H

#include <QtGui/QColor>
#include <QtGui/QPen>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QPainterPath;

VORLIN_BEGIN_NAMESPACE

// Fills a path of the winding rule in one plain colour straight into the painter's image, pixel for pixel as the
// engine's smoothed fill does: its curves cut as it cuts them, its points in its 64ths of a pixel, each pixel's
// coverage summed and rounded in its 256ths. The engine's own fill of a long thin outline walks worker threads
// and costs about a millisecond whatever its area. Draws nothing and returns false where it does not apply:
// not an image of premultiplied pixels at full opacity in plain blending, a rotating transform, a clip other
// than one rectangle of whole device pixels, an outline reaching out of the image or of too many points.
VORLIN_CHART_EXPORT bool vln_chartEngineFill(QPainter *painter, const QPainterPath &path, const QColor &color);
// Strokes a path with a plain solid pen wider than a device pixel on a painter that scales up, as on a screen of
// ratio 2, pixel for pixel as the painter strokes it: the stroker's outline filled as above. False where it does
// not apply; the caller strokes then.
VORLIN_CHART_EXPORT bool vln_chartEngineStroke(QPainter *painter, const QPainterPath &path, const QPen &pen);

// Tests switch the fill off, to have the painter draw instead, and count the fills it took on this thread.
VORLIN_CHART_EXPORT void vln_setChartEngineFills(bool on);
VORLIN_CHART_EXPORT int vln_chartEngineFillsTaken();

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTENGINEFILL_P_H
