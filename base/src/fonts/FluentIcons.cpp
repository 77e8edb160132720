#include "fonts/FluentIcons.h"

#include <QtGui/QPainter>

#include "fonts/IconFont_p.h"

VORLIN_BEGIN_NAMESPACE

// FluentIcons

FluentIcons::FluentIcons() : vln_d_ptr(new FluentIconsPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = QFont(IconFontHelper::fluentFamily(IconFontHelper::Resizable));
}

FluentIcons::FluentIcons(const QFont &font) : vln_d_ptr(new FluentIconsPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = IconFontHelper::fontFrom(IconFontHelper::fluentFamily(IconFontHelper::Resizable), font);
}

FluentIcons::FluentIcons(const FluentIcons &other) : vln_d_ptr(new FluentIconsPrivate(*other.vln_d_ptr)) { }

FluentIcons &FluentIcons::operator=(const FluentIcons &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

FluentIcons::~FluentIcons()
{
    delete vln_d_ptr;
}

char32_t FluentIcons::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(IconFontHelper::Resizable, symbol);
}

void FluentIcons::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIcons);
    IconFontHelper::paintGlyph(painter, d->font, IconFontHelper::fluentText(IconFontHelper::Resizable, symbol), rect,
            qRound(rect.height()), color);
}

QPixmap FluentIcons::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIcons);
    if (symbol == 0)
        return QPixmap();
    return IconFontHelper::glyphPixmap(d->font, IconFontHelper::fluentText(IconFontHelper::Resizable, symbol), color);
}

QPixmap FluentIcons::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    if (symbol == 0 || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    FluentIcons font;
    font.paint(&painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)), color);
    return pixmap;
}

void FluentIcons::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIcons font;
    font.paint(painter, symbol, rect, color);
}

QIcon FluentIcons::icon(IconSymbol symbol, const QColor &color)
{
    return QIcon(new FontIconEngine<FluentIcons, FluentIcons::IconSymbol>(symbol, color));
}

// FluentIconsBold

FluentIconsBold::FluentIconsBold() : vln_d_ptr(new FluentIconsBoldPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = QFont(IconFontHelper::fluentFamily(IconFontHelper::Filled));
}

FluentIconsBold::FluentIconsBold(const QFont &font) : vln_d_ptr(new FluentIconsBoldPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = IconFontHelper::fontFrom(IconFontHelper::fluentFamily(IconFontHelper::Filled), font);
}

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

char32_t FluentIconsBold::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(IconFontHelper::Filled, symbol);
}

void FluentIconsBold::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIconsBold);
    IconFontHelper::paintGlyph(painter, d->font, IconFontHelper::fluentText(IconFontHelper::Filled, symbol), rect,
            qRound(rect.height()), color);
}

QPixmap FluentIconsBold::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIconsBold);
    if (symbol == 0)
        return QPixmap();
    return IconFontHelper::glyphPixmap(d->font, IconFontHelper::fluentText(IconFontHelper::Filled, symbol), color);
}

QPixmap FluentIconsBold::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    if (symbol == 0 || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    FluentIconsBold font;
    font.paint(&painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)), color);
    return pixmap;
}

void FluentIconsBold::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIconsBold font;
    font.paint(painter, symbol, rect, color);
}

QIcon FluentIconsBold::icon(IconSymbol symbol, const QColor &color)
{
    return QIcon(new FontIconEngine<FluentIconsBold, FluentIconsBold::IconSymbol>(symbol, color));
}

// FluentIconsRegular

FluentIconsRegular::FluentIconsRegular() : vln_d_ptr(new FluentIconsRegularPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = QFont(IconFontHelper::fluentFamily(IconFontHelper::Regular));
}

FluentIconsRegular::FluentIconsRegular(const QFont &font) : vln_d_ptr(new FluentIconsRegularPrivate)
{
    IconFontHelper::ensureFluentFonts();
    vln_d_ptr->font = IconFontHelper::fontFrom(IconFontHelper::fluentFamily(IconFontHelper::Regular), font);
}

FluentIconsRegular::FluentIconsRegular(const FluentIconsRegular &other)
    : vln_d_ptr(new FluentIconsRegularPrivate(*other.vln_d_ptr))
{ }

FluentIconsRegular &FluentIconsRegular::operator=(const FluentIconsRegular &other)
{
    *vln_d_ptr = *other.vln_d_ptr;
    return *this;
}

FluentIconsRegular::~FluentIconsRegular()
{
    delete vln_d_ptr;
}

char32_t FluentIconsRegular::code(IconSymbol symbol)
{
    return IconFontHelper::fluentCode(IconFontHelper::Regular, symbol);
}

void FluentIconsRegular::paint(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    VORLIN_D(FluentIconsRegular);
    IconFontHelper::paintGlyph(painter, d->font, IconFontHelper::fluentText(IconFontHelper::Regular, symbol), rect,
            qRound(rect.height()), color);
}

QPixmap FluentIconsRegular::pixmap(IconSymbol symbol, const QColor &color)
{
    VORLIN_D(FluentIconsRegular);
    if (symbol == 0)
        return QPixmap();
    return IconFontHelper::glyphPixmap(d->font, IconFontHelper::fluentText(IconFontHelper::Regular, symbol), color);
}

QPixmap FluentIconsRegular::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    if (symbol == 0 || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    FluentIconsRegular font;
    font.paint(&painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)), color);
    return pixmap;
}

void FluentIconsRegular::paintSymbol(QPainter *painter, IconSymbol symbol, const QRectF &rect, const QColor &color)
{
    FluentIconsRegular font;
    font.paint(painter, symbol, rect, color);
}

QIcon FluentIconsRegular::icon(IconSymbol symbol, const QColor &color)
{
    return QIcon(new FontIconEngine<FluentIconsRegular, FluentIconsRegular::IconSymbol>(symbol, color));
}

VORLIN_END_NAMESPACE
