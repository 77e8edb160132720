#ifndef VORLIN_STYLESHAPEDTEXT_P_H
#define VORLIN_STYLESHAPEDTEXT_P_H

#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// QPainter::drawText(rect, flags, text), drawn the same way Qt draws it, but from a laid-out and
// shaped text kept for the texts drawn last: grids paint the same captions and values on every
// card and every scroll, and shaping them again was most of their text cost. Kept per font,
// resolution, direction and text; texts, flags or devices outside the plain single-line case
// go to QPainter::drawText itself.
VORLIN_BASE_EXPORT void vln_drawShapedText(QPainter *painter, const QRect &rect, int flags, const QString &text);
VORLIN_BASE_EXPORT void vln_drawShapedText(QPainter *painter, const QRectF &rect, int flags, const QString &text);

// QFontMetrics::elidedText of the painter's font (no flags), measured on the kept layout of the
// text when its direction allows, so a text that fits is shaped once for the measuring and the
// drawing that follows; the answer is Qt's own.
VORLIN_BASE_EXPORT QString vln_shapedElidedText(
        const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width);

// Drops the kept texts (tests compare against a fresh layout).
VORLIN_BASE_EXPORT void vln_clearShapedTexts();

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLESHAPEDTEXT_P_H
