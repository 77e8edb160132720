#ifndef VORLIN_ICONFONT_P_H
#define VORLIN_ICONFONT_P_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "fonts/FluentIcons.h"
#include "fonts/SegoeMDL2Font.h"

VORLIN_BEGIN_NAMESPACE

// Font registration, glyph painting and the shared font rules of the icon font classes.
namespace IconFontHelper {
enum FluentKind { Resizable, Filled, Regular };

// Registers the compiled-in fonts when needed (once per process).
void ensureSegoeFont();
void ensureFluentFonts();
QString segoeFamily();
bool segoeUsesSystemFont();
QString fluentFamily(FluentKind kind);
// QFont(family) adjusted from a caller's font: sizes when set, weight normal or bold.
QFont fontFrom(const QString &family, const QFont &given);
// Paints the text centred in rect at a pixel size of the rect's height; the font's
// own sizes are restored afterwards.
void paintGlyph(
        QPainter *painter, QFont &font, const QString &text, const QRectF &rect, int pixelSize, const QColor &color);
QPixmap glyphPixmap(QFont &font, const QString &text, const QColor &color);
QString fluentText(FluentKind kind, int symbol);
char32_t fluentCode(FluentKind kind, int symbol);
int fluentCount(FluentKind kind);

// A transparent pixmap of the size with paint(QPainter *) run on it; null for an empty size.
template<class Paint>
QPixmap paintedPixmap(const QSize &size, Paint paint)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter);
    return pixmap;
}
} // namespace IconFontHelper

class SegoeMDL2FontPrivate
{
public:
    QFont font;
};

// What the three Fluent icon classes share: they differ only in the font and symbol table they draw from.
class FluentFontPrivate
{
public:
    explicit FluentFontPrivate(IconFontHelper::FluentKind kind);
    // Takes the sizes and weight of a caller's font.
    void setFont(const QFont &given);
    void paint(QPainter *painter, int symbol, const QRectF &rect, const QColor &color);
    QPixmap pixmap(int symbol, const QColor &color);
    static QPixmap pixmap(IconFontHelper::FluentKind kind, int symbol, const QSize &size, const QColor &color);

    IconFontHelper::FluentKind kind;
    QFont font;
};

class FluentIconsPrivate : public FluentFontPrivate
{
public:
    static constexpr IconFontHelper::FluentKind Kind = IconFontHelper::Resizable;
    FluentIconsPrivate() : FluentFontPrivate(Kind) { }
};

class FluentIconsBoldPrivate : public FluentFontPrivate
{
public:
    static constexpr IconFontHelper::FluentKind Kind = IconFontHelper::Filled;
    FluentIconsBoldPrivate() : FluentFontPrivate(Kind) { }
};

class FluentIconsRegularPrivate : public FluentFontPrivate
{
public:
    static constexpr IconFontHelper::FluentKind Kind = IconFontHelper::Regular;
    FluentIconsRegularPrivate() : FluentFontPrivate(Kind) { }
};

// Paints one glyph of an icon font at whatever size the icon is asked for; the fonts differ in paint().
class GlyphIconEngine : public QIconEngine
{
public:
    GlyphIconEngine(int symbol, const QColor &color) : symbol(symbol), color(color) { }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;

    int symbol;
    QColor color;
};

class SegoeMDL2IconEngine : public GlyphIconEngine
{
public:
    using GlyphIconEngine::GlyphIconEngine;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override { return QStringLiteral("SegoeMDL2IconEngine"); }
};

template<class Font, class Symbol>
class FontIconEngine : public GlyphIconEngine
{
public:
    FontIconEngine(Symbol symbol, const QColor &color) : GlyphIconEngine(symbol, color) { }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override { return new FontIconEngine(Symbol(symbol), color); }
    QString key() const override { return QStringLiteral("FontIconEngine"); }
};

class RoundIconEngine : public QIconEngine
{
public:
    RoundIconEngine(const QPixmap &picture, int margin, bool round);
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override { return QStringLiteral("RoundIconEngine"); }

    QPixmap picture;
    int margin;
    bool round;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ICONFONT_P_H
