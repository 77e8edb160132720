#ifndef VORLIN_GRIDCONTRAST_P_H
#define VORLIN_GRIDCONTRAST_P_H

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QtGlobal>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QGradient>
#include <QtGui/QImage>
#include <QtGui/QPalette>

#include <algorithm>
#include <array>
#include <cmath>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Relative luminance and the contrast ratio of two colours, as the readability checks measure them.
inline double vln_gridLuminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double vln_gridContrast(const QColor &a, const QColor &b)
{
    const double la = vln_gridLuminance(a), lb = vln_gridLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Black or white, whichever stands out more from back.
inline QColor vln_gridBlackOrWhite(const QColor &back)
{
    return vln_gridContrast(Qt::black, back) >= vln_gridContrast(Qt::white, back) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

// The colour an ink takes on back: the wanted one when it reaches ratio (4.5:1, as text needs),
// else black or white.
inline QColor vln_gridReadableOn(const QColor &wanted, const QColor &back, double ratio = 4.5)
{
    return vln_gridContrast(wanted, back) >= ratio ? wanted : vln_gridBlackOrWhite(back);
}

// The strongest contrast a premultiplied mark makes with what lies under it (a picture of the same
// size), each of its pixels taken as it lands there.
inline double vln_gridStrongestContrastOver(const QImage &mark, const QImage &under)
{
    double strongest = 0;
    const int width = qMin(mark.width(), under.width()), height = qMin(mark.height(), under.height());
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mark.constScanLine(y));
        const QRgb *behind = reinterpret_cast<const QRgb *>(under.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            const QColor base = QColor::fromRgb(behind[x]);
            const QColor seen(qRed(line[x]) + base.red() * (255 - a) / 255,
                    qGreen(line[x]) + base.green() * (255 - a) / 255, qBlue(line[x]) + base.blue() * (255 - a) / 255);
            strongest = qMax(strongest, vln_gridContrast(seen, base));
        }
    }
    return strongest;
}

// Every colour of a palette, group by group, into colors (3 * QPalette::NColorRoles of them), for a
// key of what a drawing depends on; false when a brush is patterned and its colour says too little.
inline bool vln_gridSolidPaletteColors(const QPalette &palette, QRgb *colors)
{
    int at = 0;
    for (int g = 0; g < 3; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return false;
            colors[at++] = brush.color().rgba();
        }
    }
    return true;
}

// The same, kept for the last palette seen: the cells of a page share their palette, and its key
// changes whenever any of its brushes does.
// The hash of the colours (qHashRange of them, seed 0) comes with them when asked for.
inline bool vln_gridSolidPaletteColorsKept(const QPalette &palette, QRgb *colors, size_t *hash = nullptr)
{
    struct Kept
    {
        qint64 key = 0;
        bool valid = false;
        bool solid = false;
        size_t hash = 0;
        std::array<QRgb, 3 * QPalette::NColorRoles> colors{};
    };
    thread_local Kept kept;
    const qint64 key = palette.cacheKey();
    if (!kept.valid || kept.key != key) {
        kept.solid = vln_gridSolidPaletteColors(palette, kept.colors.data());
        kept.hash = kept.solid ? qHashRange(kept.colors.begin(), kept.colors.end(), 0) : 0;
        kept.key = key;
        kept.valid = true;
    }
    if (kept.solid) {
        std::copy(kept.colors.begin(), kept.colors.end(), colors);
        if (hash)
            *hash = kept.hash;
    }
    return kept.solid;
}

// The mean colour of a picture's pixels, as a text drawn over the whole of it sees its fill.
inline QColor vln_gridAverageColour(const QImage &image)
{
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            r += qRed(px);
            g += qGreen(px);
            b += qBlue(px);
        }
    }
    const qint64 n = qMax<qint64>(1, qint64(image.width()) * image.height());
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The colour a brush paints, as a text over it sees it: a gradient's first stop, a texture's
// average (its own colour says nothing about the picture), else its colour.
inline QColor vln_gridBrushFill(const QBrush &brush)
{
    if (brush.gradient() && !brush.gradient()->stops().isEmpty())
        return brush.gradient()->stops().first().second;
    if (brush.style() == Qt::TexturePattern) {
        const QImage texture = brush.textureImage().isNull() ? brush.texture().toImage() : brush.textureImage();
        if (!texture.isNull()) {
            // Painting asks again and again for the same picture (the views' shared noise texture): its mean
            // is worked out once per picture, which its cache key names until its pixels change.
            static QBasicMutex lock;
            static QHash<qint64, QColor> means;
            const QMutexLocker locker(&lock);
            const auto known = means.constFind(texture.cacheKey());
            if (known != means.constEnd())
                return *known;
            const QColor mean = texture.convertToFormat(QImage::Format_ARGB32)
                                        .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .pixelColor(0, 0);
            if (means.size() >= 64)
                means.clear();
            means.insert(texture.cacheKey(), mean);
            return mean;
        }
    }
    return brush.color();
}

// A colour moved in lightness, its hue kept, until it reads on fill at ratio: toward black on
// a light fill, toward white on a dark one. An alert red stays red on the grey it is drawn on.
inline QColor vln_gridReadableTone(const QColor &colour, const QColor &fill, double ratio)
{
    if (vln_gridContrast(colour, fill) >= ratio)
        return colour;
    const bool darker = vln_gridContrast(Qt::black, fill) >= vln_gridContrast(Qt::white, fill);
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF(), saturation = hsl.hslSaturationF(), start = hsl.lightnessF();
    QColor tone = colour;
    for (int step = 1; step <= 20; ++step) {
        const float t = step / 20.0f;
        const float lightness = darker ? start * (1 - t) : start + (1 - start) * t;
        tone = QColor::fromHslF(qMax(hue, 0.0f), saturation, lightness, colour.alphaF());
        if (vln_gridContrast(tone, fill) >= ratio)
            break;
    }
    return tone;
}

// A disabled text colour that still reads on fill (3.5:1, a margin over 3:1 for textures), moved
// from the theme's disabled colour toward the enabled one no further than needed, so the two
// states stay apart.
inline QColor vln_gridDimmedInk(const QColor &disabled, const QColor &enabled, const QColor &fill, double wanted = 3.5)
{
    if (vln_gridContrast(disabled, fill) >= wanted)
        return disabled;
    // Toward the enabled colour when it reads, else toward whichever of black and white does.
    QColor target = enabled;
    if (vln_gridContrast(target, fill) < wanted)
        target = vln_gridLuminance(fill) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    QColor mixed = disabled;
    for (int step = 1; step <= 10; ++step) {
        const double t = step / 10.0;
        mixed = QColor::fromRgbF(float(disabled.redF() + (target.redF() - disabled.redF()) * t),
                float(disabled.greenF() + (target.greenF() - disabled.greenF()) * t),
                float(disabled.blueF() + (target.blueF() - disabled.blueF()) * t));
        if (vln_gridContrast(mixed, fill) >= wanted)
            break;
    }
    return mixed;
}

VORLIN_END_NAMESPACE

#endif
