#ifndef VORLIN_STYLELIGHT_H
#define VORLIN_STYLELIGHT_H

#include <QtCore/QRect>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QWidget;

VORLIN_BEGIN_NAMESPACE

// Starts (or restarts) the ring of light that follows a click on the widget.
VORLIN_BASE_EXPORT void vln_clickLight(const QWidget *widget);
// Paints the light that follows the cursor over the widget, with the click ring.
VORLIN_BASE_EXPORT void vln_paintLight(const QWidget *widget, QPainter *painter, const QRect &rect);

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLELIGHT_H
