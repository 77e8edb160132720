#ifndef VORLIN_CLOSEGLYPH_H
#define VORLIN_CLOSEGLYPH_H

#include <QtCore/QRect>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QWidget;

VORLIN_BEGIN_NAMESPACE

// The dismiss glyph of close buttons: half opacity while idle, shifted by a pixel while pressed under the mouse.
VORLIN_GRID_EXPORT void vln_drawCloseGlyph(QPainter *painter, const QRect &rect, bool pressed, bool hovered,
                                           const QWidget *widget);

VORLIN_END_NAMESPACE

#endif // VORLIN_CLOSEGLYPH_H
