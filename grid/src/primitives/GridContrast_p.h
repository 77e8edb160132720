#ifndef VORLIN_GRIDCONTRAST_P_H
#define VORLIN_GRIDCONTRAST_P_H

#include <QtCore/QtGlobal>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QGradient>
#include <QtGui/QImage>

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

// The colour a brush paints, as a text over it sees it: a gradient's first stop, a texture's
// average (its own colour says nothing about the picture), else its colour.
inline QColor vln_gridBrushFill(const QBrush &brush)
{
    if (brush.gradient() && !brush.gradient()->stops().isEmpty())
        return brush.gradient()->stops().first().second;
    if (brush.style() == Qt::TexturePattern) {
        const QImage texture = brush.textureImage().isNull() ? brush.texture().toImage() : brush.textureImage();
        if (!texture.isNull())
            return texture.convertToFormat(QImage::Format_ARGB32)
                    .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .pixelColor(0, 0);
    }
    return brush.color();
}

VORLIN_END_NAMESPACE

#endif
