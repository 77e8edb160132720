#ifndef VORLIN_STYLEGLYPHS_P_H
#define VORLIN_STYLEGLYPHS_P_H

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Icon-font glyphs used by the default drawing. Where the icon fonts are not
// available nothing is drawn rather than a guessed picture.
enum class Mdl2Glyph { ChromeClose, ChromeMaximize, ChromeMinimize, ChromeRestore, ChromeBack };

void paintMdl2Glyph(QPainter *painter, Mdl2Glyph glyph, const QRect &rect, const QColor &color);
// A glyph of the resizable Fluent icon font; a null icon without the font.
QIcon fluentGlyphIcon(int symbol, const QColor &color);
// Rounded window frames (Windows 11 and later); decided once per process.
bool isWindows11Frame();

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEGLYPHS_P_H
