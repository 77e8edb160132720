/*
 * Registers the icon fonts, maps symbols to characters, and paints single glyphs for the icon
 * classes and for QIcon engines. Fonts are registered on first use and the outcome is kept in
 * file-level flags, so the family getters for the Segoe font can be called at any time. Glyph
 * drawing ends in paintGlyph(), which leaves both the painter's and the font's settings as it
 * found them. The engines work out a colour and a margin, then hand the drawing to an icon font
 * class, which comes back to paintGlyph().
 */
#include "fonts/IconFont_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

#include <cmath>

#include "vln_fluent_symbols.inc"

VORLIN_BEGIN_NAMESPACE

namespace {
// The installed system family is preferred; the compiled one is the fallback when it is absent.
const char *const segoeSystemFamily = "Segoe MDL2 Assets";
const char *const segoeCompiledFamily = "micon_nb";

bool segoeReady = false;
bool segoeSystem = false;
bool fluentReady = false;

bool isInstalled(const QStringList &families, const QString &family)
{
    // Matched with exact case, because the name is later used as the family to request.
    return families.contains(family, Qt::CaseSensitive);
}

void addFont(const QString &path)
{
    // A failure is only logged, so painting goes on with whatever font Qt substitutes.
    if (QFontDatabase::addApplicationFont(path) < 0)
        qWarning("IconFontHelper::addFont: Cannot register the font %s", qPrintable(path));
}
} // namespace

void IconFontHelper::ensureSegoeFont()
{
    if (segoeReady)
        return;
    // Set before the work, so a failed registration is not tried again and warns only once.
    segoeReady = true;
    const QStringList families = QFontDatabase::families();
    segoeSystem = isInstalled(families, QLatin1String(segoeSystemFamily));
    // The compiled font is added only if neither family is present, which avoids registering it
    // twice.
    if (!segoeSystem && !isInstalled(families, QLatin1String(segoeCompiledFamily)))
        addFont(QStringLiteral(":/res/Fonts/micon.ttf"));
}

void IconFontHelper::ensureFluentFonts()
{
    if (fluentReady)
        return;
    fluentReady = true;
    const QStringList families = QFontDatabase::families();
    for (FluentKind kind : {Regular, Filled, Resizable}) {
        const QString family = fluentFamily(kind);
        // Each resource file is named after its family, so the string from fluentFamily() serves
        // for both the check and the path.
        if (!isInstalled(families, family))
            addFont(QStringLiteral(":/res/Fonts/%1.ttf").arg(family));
    }
}

QString IconFontHelper::segoeFamily()
{
    // The choice below depends on segoeSystem, which has no meaning until this call has run.
    ensureSegoeFont();
    return QLatin1String(segoeSystem ? segoeSystemFamily : segoeCompiledFamily);
}

bool IconFontHelper::segoeUsesSystemFont()
{
    ensureSegoeFont();
    return segoeSystem;
}

QString IconFontHelper::fluentFamily(FluentKind kind)
{
    switch (kind) {
    case Resizable:
        return QStringLiteral("FluentSystemIcons-Resizable");
    case Filled:
        return QStringLiteral("FluentSystemIcons-Filled");
    case Regular:
        break;
    }
    // Regular leaves the switch to end up here, so every path returns a family.
    return QStringLiteral("FluentSystemIcons-Regular");
}

QFont IconFontHelper::fontFrom(const QString &family, const QFont &given)
{
    QFont font(family);
    // A QFont is sized either in points or in pixels and reports -1 for the other, so only the one
    // in use is copied.
    if (given.pointSizeF() > 0)
        font.setPointSizeF(given.pointSizeF());
    if (given.pixelSize() > 0)
        font.setPixelSize(given.pixelSize());
    // Reduces the weight to two faces: Medium and lighter become Normal, and anything heavier
    // becomes Bold.
    font.setWeight(given.weight() <= QFont::Medium ? QFont::Normal : QFont::Bold);
    return font;
}

void IconFontHelper::paintGlyph(
        QPainter *painter, QFont &font, const QString &text, const QRectF &rect, int pixelSize, const QColor &color)
{
    // Nothing has been changed yet at this point, so returning early needs no restore.
    if (!painter || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFont oldPainterFont = painter->font();
    const QPen oldPen = painter->pen();
    const bool oldAntialiasing = painter->testRenderHint(QPainter::TextAntialiasing);
    // The caller's font is modified in place, so both of its sizes are remembered; the one not in
    // use is -1.
    const int oldPixelSize = font.pixelSize();
    const qreal oldPointSize = font.pointSizeF();

    // QFont rejects a pixel size of 0, which a rectangle less than half a pixel high would round
    // to.
    font.setPixelSize(qMax(1, pixelSize));
    painter->setFont(font);
    painter->setPen(color);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // Icons are drawn again and again: their glyph is laid out once.
    vln_drawShapedText(painter, rect, Qt::AlignCenter, text);

    // Only the positive size is put back. Setting one kind clears the other, so a font sized in
    // points returns to points.
    if (oldPixelSize > 0)
        font.setPixelSize(oldPixelSize);
    if (oldPointSize > 0)
        font.setPointSizeF(oldPointSize);
    painter->setFont(oldPainterFont);
    painter->setPen(oldPen);
    painter->setRenderHint(QPainter::TextAntialiasing, oldAntialiasing);
}

QPixmap IconFontHelper::glyphPixmap(QFont &font, const QString &text, const QColor &color)
{
    if (text.isEmpty())
        return QPixmap();
    const QRectF bounds = QFontMetricsF(font).boundingRect(text);
    // The larger extent is rounded up and used for both sides, so nothing is cut off: bounds of
    // 13.2 x 16.4 give 17 x 17.
    const int side = qCeil(qMax(bounds.width(), bounds.height()));
    return paintedPixmap(QSize(side, side),
            [&](QPainter *painter) { paintGlyph(painter, font, text, QRectF(0, 0, side, side), side, color); });
}

// Counts come from the tables themselves, so the range check in fluentCode() follows when a table
// is regenerated.
int IconFontHelper::fluentCount(FluentKind kind)
{
    switch (kind) {
    case Resizable:
        return int(sizeof(vln_fluent_resizable) / sizeof(vln_fluent_resizable[0]));
    case Filled:
        return int(sizeof(vln_fluent_filled) / sizeof(vln_fluent_filled[0]));
    case Regular:
        break;
    }
    return int(sizeof(vln_fluent_regular) / sizeof(vln_fluent_regular[0]));
}

char32_t IconFontHelper::fluentCode(FluentKind kind, int symbol)
{
    // Guards the table reads below. 0 stands for no symbol, and fluentText() turns it into an
    // empty string.
    if (symbol < 0 || symbol >= fluentCount(kind))
        return 0;
    switch (kind) {
    case Resizable:
        return vln_fluent_resizable[symbol];
    case Filled:
        return vln_fluent_filled[symbol];
    case Regular:
        break;
    }
    return vln_fluent_regular[symbol];
}

QString IconFontHelper::fluentText(FluentKind kind, int symbol)
{
    const char32_t code = fluentCode(kind, symbol);
    if (code == 0)
        return QString();
    // Built from UCS-4, so a code point above U+FFFF correctly becomes a surrogate pair.
    return QString::fromUcs4(&code, 1);
}

// Engines

namespace {
// Disabled overrides even an explicit colour; otherwise a valid own colour wins over the fallback.
QColor engineColor(const QColor &own, const QColor &fallback, QIcon::Mode mode)
{
    if (mode == QIcon::Disabled)
        return QColor(Qt::darkGray);
    return own.isValid() ? own : fallback;
}

QColor paletteTextColor()
{
    return QGuiApplication::palette().color(QPalette::Text);
}
} // namespace

QSize GlyphIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Icons are square, so the shorter side decides: 32 x 20 is reported as 20 x 20.
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QPixmap GlyphIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return IconFontHelper::paintedPixmap(size, [&](QPainter *painter) {
        // paint() falls back to the painter's pen colour, and a new pixmap has no caller's pen to
        // inherit. The palette's text colour is therefore set first.
        painter->setPen(engineColor(color, paletteTextColor(), mode));
        paint(painter, QRect(QPoint(0, 0), size), mode, state);
    });
}

void SegoeMDL2IconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    if (!painter)
        return;
    const QColor c = engineColor(color, painter->pen().color(), mode);
    // The margin is a tenth of the height cut to whole pixels: 24 gives 2, leaving 20 for the
    // glyph. Below a height of 10 there is no margin.
    const int m = int(rect.height() * 0.1);
    SegoeMDL2Font font;
    font.paint(painter, SegoeMDL2Font::code(SegoeMDL2Font::IconSymbol(symbol)), rect.adjusted(m, m, -m, -m), c);
}

QIconEngine *SegoeMDL2IconEngine::clone() const
{
    // Symbol and colour are all this engine needs to draw the same icon again.
    return new SegoeMDL2IconEngine(symbol, color);
}

template<class Font, class Symbol>
void FontIconEngine<Font, Symbol>::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    if (!painter)
        return;
    const QColor c = engineColor(color, painter->pen().color(), mode);
    // The margin stays fractional and follows the shorter side: a 24 x 24 rectangle gets 2.4 all
    // round and leaves 19.2.
    const qreal m = 0.1 * qMin(rect.width(), rect.height());
    // The default font will do, because paint() sets the glyph size from the rectangle's height.
    Font font;
    font.paint(painter, Symbol(symbol), QRectF(rect.x() + m, rect.y() + m, rect.width() - 2 * m, rect.height() - 2 * m),
            c);
}

// The template's paint() is defined in this source file, so each icon class used with it must be
// instantiated here. Without its line, another source file using that engine would fail to link.
template class FontIconEngine<FluentIcons, FluentIcons::IconSymbol>;
template class FontIconEngine<FluentIconsBold, FluentIconsBold::IconSymbol>;
template class FontIconEngine<FluentIconsRegular, FluentIconsRegular::IconSymbol>;

VORLIN_END_NAMESPACE
