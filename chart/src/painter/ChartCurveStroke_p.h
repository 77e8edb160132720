#ifndef VORLIN_CHARTCURVESTROKE_P_H
#define VORLIN_CHARTCURVESTROKE_P_H

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QPen>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QPainterPath;

VORLIN_BEGIN_NAMESPACE

// Strokes a path with a thin pen (one device pixel, as vln_chartThinPolyline takes it) pixel for pixel as the
// painter's strokePath() lays it: each curve is cut into the pieces the engine's thin pen cuts it into, in device
// pixels, and those go through the suite's thin writer. The engine's own thin pen spends 50 to 300 microseconds
// on any curve a few hundred pixels long. `clip` (logical pixels, whole; null for none) narrows the painter's
// clip as a clip rectangle set on it would. Draws nothing and returns false where the result could differ (see
// vln_chartThinPolyline), and where a point is not finite or lies off the device.
VORLIN_CHART_EXPORT bool vln_chartThinPath(
        QPainter *painter, const QPainterPath &path, const QPen &pen, const QRect &clip = QRect());
// The outline of an ellipse as drawEllipse(rect) draws it with `pen` and no brush.
VORLIN_CHART_EXPORT bool vln_chartThinEllipse(
        QPainter *painter, const QRectF &rect, const QPen &pen, const QRect &clip = QRect());
// The same by centre and radii, as drawEllipse(center, rx, ry).
VORLIN_CHART_EXPORT bool vln_chartThinEllipse(
        QPainter *painter, const QPointF &center, double rx, double ry, const QPen &pen, const QRect &clip = QRect());

struct ChartDirectTarget;
// The same onto a target vln_chartThinStrokeTarget gave on a painter for a one-pixel pen of `color`, whose device
// is `device` large: many small outlines on one painter take the target once. False, drawing nothing, where
// vln_chartThinEllipse would leave the outline to the painter.
VORLIN_CHART_EXPORT bool vln_chartThinEllipseOn(
        const ChartDirectTarget &target, const QSize &device, const QRectF &rect, const QColor &color);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTCURVESTROKE_P_H
