/*
 * Draws symbols from three icon fonts onto painters, into pixmaps and as icons. The three public
 * classes are thin fronts with the same shape: each owns a private object holding a font, and
 * passes the symbol on together with its font kind. The shared private code turns the symbol into
 * text through IconFontHelper and lets the helper paint it. Instance methods use the font stored
 * in the object, while the static ones need no instance and build what they need for the call. The
 * object's font size affects only pixmaps requested without a size, since painting sizes the glyph
 * from the target rectangle.
 */
#include "fonts/FluentIcons.h"

#include <QtGui/QPainter>

#include "fonts/IconFont_p.h"

VORLIN_BEGIN_NAMESPACE

// FluentFontPrivate

FluentFontPrivate::FluentFontPrivate(IconFontHelper::FluentKind kind) : kind(kind)
{
    // The font files must be registered before a QFont of that family is resolved, or Qt would
    // substitute another one. Repeated calls return at once.
    IconFontHelper::ensureFluentFonts();
    font = QFont(IconFontHelper::fluentFamily(kind));
}

void FluentFontPrivate::setFont(const QFont &given)
{
    // Only size and weight come from the given font; its family is ignored, so symbols always
    // resolve against the icon font.
    font = IconFontHelper::fontFrom(IconFontHelper::fluentFamily(kind), given);
}

void FluentFontPrivate::paint(QPainter *painter, int symbol, const QRectF &rect, const QColor &color)
{
    // The glyph's pixel size is the rounded height of the rectangle, so 16.4 gives 16; the width
    // only affects centring. The helper changes the font's size while painting and then restores
    // it.
    IconFontHelper::paintGlyph(
            painter, font, IconFontHelper::fluentText(kind, symbol), rect, qRound(rect.height()), color);
}

QPixmap FluentFontPrivate::pixmap(int symbol, const QColor &color)
{
    // Symbol 0, the FirstSymbol of the enums, gives a null pixmap in both pixmap functions.
    if (symbol == 0)
        return QPixmap();
    // The pixmap's side follows the glyph's extent at the stored font size. A symbol outside the
    // table has no text and also gives a null pixmap.
    return IconFontHelper::glyphPixmap(font, IconFontHelper::fluentText(kind, symbol), color);
}

QPixmap FluentFontPrivate::pixmap(IconFontHelper::FluentKind kind, int symbol, const QSize &size, const QColor &color)
{
    if (symbol == 0)
        return QPixmap();
    return IconFontHelper::paintedPixmap(size, [&](QPainter *painter) {
        // A temporary with the default font is enough, because paint() takes the glyph size from
        // the height of the area.
        FluentFontPrivate(kind).paint(painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)), color);
    });
}

// FluentIcons

FluentIcons::FluentIcons() : vln_d_ptr(new FluentIconsPrivate) { }

FluentIcons::FluentIcons(const QFont &font) : vln_d_ptr(new FluentIconsPrivate)
{
    // The private object starts with its default font; this call then takes over size and weight.
    vln_d_ptr->setFont(font);
}

// Copies the private object and not the pointer, since each instance deletes its own.
FluentIcons::FluentIcons(const FluentIcons &other) : vln_d_ptr(new FluentIconsPrivate(*other.vln_d_ptr)) { }

// Assigns the contents and keeps the allocated object, so nothing is freed and self-assignment
// changes nothing.
FluentIcons &FluentIcons::operator=(const FluentIcons &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

FluentIcons::~FluentIcons()
{
    delete vln_d_ptr;
}

// Returns 0 for a value outside the symbol table.
char32_t FluentIcons::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(FluentIconsPrivate::Kind, symbol);
}

void FluentIcons::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIcons);
    d->paint(painter, symbol, rect, color);
}

// The size comes from this object's font; use the static overload to get a given pixel size.
QPixmap FluentIcons::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIcons);
    return d->pixmap(symbol, color);
}

QPixmap FluentIcons::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    return FluentFontPrivate::pixmap(FluentIconsPrivate::Kind, symbol, size, color);
}

// Serves one-off painting without an instance, at the cost of building a private object for each
// call.
void FluentIcons::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIconsPrivate().paint(painter, symbol, rect, color);
}

QIcon FluentIcons::icon(IconSymbol symbol, const QColor &color)
{
    // QIcon takes ownership of the engine. An invalid colour is passed on as it is, and the engine
    // then chooses one when it paints.
    return QIcon(new FontIconEngine<FluentIcons, IconSymbol>(symbol, color));
}

// FluentIconsBold

FluentIconsBold::FluentIconsBold() : vln_d_ptr(new FluentIconsBoldPrivate) { }

FluentIconsBold::FluentIconsBold(const QFont &font) : vln_d_ptr(new FluentIconsBoldPrivate)
{
    vln_d_ptr->setFont(font);
}

// A deep copy, so the destructors of both objects each free their own private part.
FluentIconsBold::FluentIconsBold(const FluentIconsBold &other) : vln_d_ptr(new FluentIconsBoldPrivate(*other.vln_d_ptr))
{ }

FluentIconsBold &FluentIconsBold::operator=(const FluentIconsBold &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

FluentIconsBold::~FluentIconsBold()
{
    delete vln_d_ptr;
}

// The Kind constant selects the table, so the same number means a different glyph in another icon
// class.
char32_t FluentIconsBold::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(FluentIconsBoldPrivate::Kind, symbol);
}

void FluentIconsBold::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIconsBold);
    d->paint(painter, symbol, rect, color);
}

QPixmap FluentIconsBold::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIconsBold);
    return d->pixmap(symbol, color);
}

// Painted into exactly the requested size, independent of any instance's font.
QPixmap FluentIconsBold::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    return FluentFontPrivate::pixmap(FluentIconsBoldPrivate::Kind, symbol, size, color);
}

void FluentIconsBold::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIconsBoldPrivate().paint(painter, symbol, rect, color);
}

QIcon FluentIconsBold::icon(IconSymbol symbol, const QColor &color)
{
    // The engine keeps the symbol and colour and paints on demand, so the icon can be drawn
    // sharply at any size.
    return QIcon(new FontIconEngine<FluentIconsBold, IconSymbol>(symbol, color));
}

// FluentIconsRegular

FluentIconsRegular::FluentIconsRegular() : vln_d_ptr(new FluentIconsRegularPrivate) { }

FluentIconsRegular::FluentIconsRegular(const QFont &font) : vln_d_ptr(new FluentIconsRegularPrivate)
{
    // Weights up to Medium select the normal face and heavier ones the bold face; the family stays
    // the icon font's.
    vln_d_ptr->setFont(font);
}

FluentIconsRegular::FluentIconsRegular(const FluentIconsRegular &other)
    : vln_d_ptr(new FluentIconsRegularPrivate(*other.vln_d_ptr))
{ }

// As in the sibling classes, only the contents change and the pointer stays valid.
FluentIconsRegular &FluentIconsRegular::operator=(const FluentIconsRegular &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

FluentIconsRegular::~FluentIconsRegular()
{
    delete vln_d_ptr;
}

// Looks the symbol up in the table for this class's kind, with 0 as the answer for a value out of
// range.
char32_t FluentIconsRegular::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(FluentIconsRegularPrivate::Kind, symbol);
}

void FluentIconsRegular::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIconsRegular);
    d->paint(painter, symbol, rect, color);
}

QPixmap FluentIconsRegular::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIconsRegular);
    return d->pixmap(symbol, color);
}

QPixmap FluentIconsRegular::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    return FluentFontPrivate::pixmap(FluentIconsRegularPrivate::Kind, symbol, size, color);
}

// Paints with the default font of the kind; the rectangle's height sets the glyph size.
void FluentIconsRegular::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIconsRegularPrivate().paint(painter, symbol, rect, color);
}

QIcon FluentIconsRegular::icon(IconSymbol symbol, const QColor &color)
{
    return QIcon(new FontIconEngine<FluentIconsRegular, IconSymbol>(symbol, color));
}

VORLIN_END_NAMESPACE
