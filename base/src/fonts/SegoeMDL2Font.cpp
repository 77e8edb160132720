/*
 * Turns symbols into character codes and draws those codes as text in the icon font. A symbol is
 * first resolved by code(), whose table row holds one code for the system font and one for the
 * compiled-in font. Painting and unsized pixmaps use the object's own font, while the sized static
 * pixmaps go through QPixmapCache and draw with a default font. Code 0 means no glyph throughout
 * and yields no drawing or a null pixmap.
 */
#include "fonts/SegoeMDL2Font.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>

#include "fonts/IconFont_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
struct SymbolRow
{
    int symbol;
    unsigned short compiled;
    unsigned short system;
};

const SymbolRow symbolTable[] = {
#include "vln_segoe_symbols.inc"
};
// One less than the number of rows, so code() never reads the last row as a symbol.
const int symbolCount = int(sizeof(symbolTable) / sizeof(symbolTable[0])) - 1;

#include "vln_segoe_names.inc"
} // namespace

SegoeMDL2Font::SegoeMDL2Font() : vln_d_ptr(new SegoeMDL2FontPrivate)
{
    vln_d_ptr->font = QFont(IconFontHelper::segoeFamily());
}

SegoeMDL2Font::SegoeMDL2Font(const QFont &font) : vln_d_ptr(new SegoeMDL2FontPrivate)
{
    vln_d_ptr->font = IconFontHelper::fontFrom(IconFontHelper::segoeFamily(), font);
}

// Each object owns its private data, so copies are deep and a later change to one font does not
// reach the other.
SegoeMDL2Font::SegoeMDL2Font(const SegoeMDL2Font &other) : vln_d_ptr(new SegoeMDL2FontPrivate(*other.vln_d_ptr)) { }

SegoeMDL2Font &SegoeMDL2Font::operator=(const SegoeMDL2Font &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

SegoeMDL2Font::~SegoeMDL2Font()
{
    delete vln_d_ptr;
}

unsigned short SegoeMDL2Font::code(IconSymbol symbol)
{
    // Symbols index the table directly; 0 and values from symbolCount up give 0 before the table
    // is read.
    if (symbol <= 0 || symbol >= symbolCount)
        return 0;
    const SymbolRow &row = symbolTable[symbol];
    return IconFontHelper::segoeUsesSystemFont() ? row.system : row.compiled;
}

void SegoeMDL2Font::paint(QPainter *painter, unsigned short code, const QRect &rect, const QColor &color)
{
    VORLIN_D(SegoeMDL2Font);
    if (code == 0 || rect.width() <= 0 || rect.height() <= 0)
        return;
    // The rect's height is the pixel size: a 40x16 rect gives a 16 pixel glyph centred across the
    // 40 pixels.
    IconFontHelper::paintGlyph(painter, d->font, QString(QChar(code)), QRectF(rect), rect.height(), color);
}

QPixmap SegoeMDL2Font::pixmap(unsigned short code, const QColor &color)
{
    VORLIN_D(SegoeMDL2Font);
    if (code == 0)
        return QPixmap();
    return IconFontHelper::glyphPixmap(d->font, QString(QChar(code)), color);
}

QPixmap SegoeMDL2Font::pixmap(IconSymbol symbol, const QColor &color)
{
    return pixmap(code(symbol), color);
}

QPixmap SegoeMDL2Font::pixmap(unsigned short code, const QSize &size, const QColor &color)
{
    if (code == 0 || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    // Styles ask for the same few glyphs at every paint of every title or tool button.
    const QString key = QStringLiteral("vln_mdl2_%1_%2x%3_%4")
                                .arg(code)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(quint64(color.rgba64()), 0, 16);
    // The key holds everything the caller can vary: code, width, height and the colour as 64 bits
    // in hexadecimal, alpha included. A new parameter that changes the picture must join it, or
    // calls would share wrong entries.
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    cached = IconFontHelper::paintedPixmap(
            size, [&](QPainter *painter) { SegoeMDL2Font().paint(painter, code, QRect(QPoint(0, 0), size), color); });
    QPixmapCache::insert(key, cached);
    return cached;
}

QPixmap SegoeMDL2Font::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    return pixmap(code(symbol), size, color);
}

void SegoeMDL2Font::paintSymbol(QPainter *painter, IconSymbol symbol, const QRect &rect, const QColor &color)
{
    SegoeMDL2Font font;
    font.paint(painter, code(symbol), rect, color);
}

QIcon SegoeMDL2Font::icon(IconSymbol symbol, const QColor &color)
{
    return QIcon(new SegoeMDL2IconEngine(symbol, color));
}

VORLIN_END_NAMESPACE
