/*
 * Maps the title bar glyphs to icon-font symbols and answers whether frames are rounded, with
 * compile-time checks for the font and Windows headers so that builds without them still link and
 * get empty results.
 */
#include "style/drawing/StyleGlyphs_p.h"

#include <QtGui/QPainter>

#if __has_include("fonts/SegoeMDL2Font.h") && __has_include("fonts/FluentIcons.h")
#include "fonts/FluentIcons.h"
#include "fonts/SegoeMDL2Font.h"
#define VLN_HAVE_ICON_FONTS 1
#endif

#if __has_include("windows/WindowsHelpers_p.h")
#include "windows/WindowsHelpers_p.h"
#define VLN_HAVE_WINDOWS_HELPERS 1
#endif

VORLIN_BEGIN_NAMESPACE

void paintMdl2Glyph(QPainter *painter, Mdl2Glyph glyph, const QRect &rect, const QColor &color)
{
    // Callers shrink button rectangles by an inset, which can leave an invalid one.
    if (painter == nullptr || !rect.isValid())
        return;
#ifdef VLN_HAVE_ICON_FONTS
    SegoeMDL2Font::IconSymbol symbol;
    switch (glyph) {
    case Mdl2Glyph::ChromeClose:
        symbol = SegoeMDL2Font::ChromeClose;
        break;
    case Mdl2Glyph::ChromeMaximize:
        symbol = SegoeMDL2Font::ChromeMaximize;
        break;
    case Mdl2Glyph::ChromeMinimize:
        symbol = SegoeMDL2Font::ChromeMinimize;
        break;
    case Mdl2Glyph::ChromeRestore:
        symbol = SegoeMDL2Font::ChromeRestore;
        break;
    case Mdl2Glyph::ChromeBack:
    // Shared with the back arrow, so symbol is set on every path.
    default:
        symbol = SegoeMDL2Font::ChromeBack;
        break;
    }
    SegoeMDL2Font::paintSymbol(painter, symbol, rect, color);
#else
    Q_UNUSED(glyph);
    Q_UNUSED(color);
#endif
}

QIcon fluentGlyphIcon(int symbol, const QColor &color)
{
#ifdef VLN_HAVE_ICON_FONTS
    // The number is cast unchecked, so callers must pass a value of FluentIcons::IconSymbol.
    return FluentIcons::icon(FluentIcons::IconSymbol(symbol), color);
#else
    Q_UNUSED(symbol);
    Q_UNUSED(color);
    return QIcon();
#endif
}

bool isWindows11Frame()
{
#ifdef VLN_HAVE_WINDOWS_HELPERS
    static const bool windows11 = vln_isWindows11();
    return windows11;
#else
    return false;
#endif
}

VORLIN_END_NAMESPACE
