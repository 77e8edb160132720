/*
 * Offers three icon fonts through classes with the same interface, so symbols can be painted,
 * turned into pixmaps or wrapped in a QIcon. Symbols are table positions and not code points;
 * code() translates them. An instance carries a font whose size sets the dimensions of
 * pixmap(symbol, color), and the static functions work without an instance.
 */
#ifndef VORLIN_FLUENTICONS_H
#define VORLIN_FLUENTICONS_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class FluentIconsPrivate;

// Symbols of the "FluentSystemIcons-Resizable" icon font compiled into the library; symbol n is U+E000 + n.
class VORLIN_BASE_EXPORT FluentIcons
{
public:
    // The fixed underlying type lets any int in the range be cast to a symbol, although only the
    // two ends are named.
    enum IconSymbol : int {
        FirstSymbol = 0,
        // Inclusive, so there are 5332 symbols; the last one is U+E000 + 5331 = U+F4D3.
        LastSymbol = 5331,
    };

    FluentIcons();
    // Takes size and weight from the font and ignores its family.
    explicit FluentIcons(const QFont &font);
    FluentIcons(const FluentIcons &other);
    FluentIcons &operator=(const FluentIcons &other);
    ~FluentIcons();

    void paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    // Returns a square just large enough for the glyph at this object's font size, and a null
    // pixmap for symbol 0.
    QPixmap pixmap(IconSymbol symbol, const QColor &color);

    static char32_t code(IconSymbol symbol);
    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static void paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    // With the default invalid colour the icon uses the painter's pen colour, or the palette's
    // text colour when a pixmap is requested. A disabled icon is dark grey whatever colour is
    // given.
    static QIcon icon(IconSymbol symbol, const QColor &color = QColor());

protected:
    // Owned by this object: every constructor allocates it and the destructor deletes it.
    FluentIconsPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(FluentIcons)
};

class FluentIconsBoldPrivate;

// Symbols of the "FluentSystemIcons-Filled" icon font compiled into the library; symbol n is the code point of the n-th
// glyph name in byte order.
class VORLIN_BASE_EXPORT FluentIconsBold
{
public:
    enum IconSymbol : int {
        FirstSymbol = 0,
        // The value is a position in the sorted glyph names, so it shifts if the font gains or
        // loses a name that sorts before it.
        ChevronDoubleDown = 1908,
        ChevronDoubleLeft = 1910,
        ChevronDoubleRight = 1912,
        ChevronDoubleUp = 1914,
        LastSymbol = 9038,
    };

    FluentIconsBold();
    explicit FluentIconsBold(const QFont &font);
    FluentIconsBold(const FluentIconsBold &other);
    FluentIconsBold &operator=(const FluentIconsBold &other);
    ~FluentIconsBold();

    void paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    QPixmap pixmap(IconSymbol symbol, const QColor &color);

    static char32_t code(IconSymbol symbol);
    // Symbol 0 gives a null pixmap here as well.
    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static void paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    static QIcon icon(IconSymbol symbol, const QColor &color = QColor());

protected:
    FluentIconsBoldPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(FluentIconsBold)
};

class FluentIconsRegularPrivate;

// Symbols of the "FluentSystemIcons-Regular" icon font compiled into the library; symbol n is the code point of the
// n-th glyph name in byte order.
class VORLIN_BASE_EXPORT FluentIconsRegular
{
public:
    // The numbering is separate from the Bold class; a symbol value must not be carried from one
    // class to the other.
    enum IconSymbol : int {
        FirstSymbol = 0,
        LastSymbol = 8913,
    };

    FluentIconsRegular();
    explicit FluentIconsRegular(const QFont &font);
    FluentIconsRegular(const FluentIconsRegular &other);
    FluentIconsRegular &operator=(const FluentIconsRegular &other);
    ~FluentIconsRegular();

    void paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    QPixmap pixmap(IconSymbol symbol, const QColor &color);

    // Yields 0 for values below FirstSymbol or above LastSymbol.
    static char32_t code(IconSymbol symbol);
    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static void paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color);
    static QIcon icon(IconSymbol symbol, const QColor &color = QColor());

protected:
    // Not shared between copies; copying an object duplicates what this points to.
    FluentIconsRegularPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(FluentIconsRegular)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FLUENTICONS_H
