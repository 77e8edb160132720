#ifndef VORLIN_CHARTPIXELMATH_P_H
#define VORLIN_CHARTPIXELMATH_P_H

#include <VorlinGlobal/VorlinGlobal.h>

#include <QtCore/QtGlobal>
#include <QtGui/QColor>
#include <QtGui/QRgba64>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

// The whole pixel nearest to p, halves up (to the right or below), as the series place their points; not finite
// where p is not.
inline double vln_chartNearestPixel(double p)
{
    const double n = std::floor(p);
    return std::fabs(n - p) < std::fabs(n + 1 - p) ? n : n + 1;
}

// A line from (x1, y1) to (x2, y2) cut to the box, sides in this order and in floating point, as the raster
// engine cuts what leaves its device; false when nothing of it is left.
inline bool vln_chartCutLine(double &x1, double &y1, double &x2, double &y2, double xmin, double xmax, double ymin,
        double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

// A premultiplied pixel times a coverage of 0..255, rounded as the raster engine rounds
// its antialiased spans; the writers that stand in for the engine share it.
inline quint32 vln_chartByteMul(quint32 x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

// A solid pen's or brush's colour premultiplied as the engine blends it: at sixteen bits a channel, then rounded
// to eight. Premultiplying the eight-bit colour puts some translucent colours a step off in one channel.
inline quint32 vln_chartEngineColor(const QColor &color)
{
    return qPremultiply(color.rgba64()).toArgb32();
}

// An area edge's piece narrower than a pixel, `height` rows high on an edge climbing `across` rows per column,
// adds its signed shares to the coverage cells: it falls in one pixel or is split in two at the border between
// them, without a branch, for along a steep edge the split goes either way at random. lo >= 0.
inline void vln_chartSteepShares(float *cells, double lo, double hi, double sign, double height, double across)
{
    const int x0 = int(lo); // lo >= 0: truncation is floor
    const double border = x0 + 1;
    // The height of the part left of the border, and the middles of the two parts within their pixels.
    const double h0 = sign * qMin(height, (border - lo) * across), h1 = sign * height - h0;
    const double inLeft = 0.5 * (lo + qMin(hi, border)) - x0;
    const double inRight = 0.5 * (qMax(hi, border) - border);
    cells[x0] += float(h0 - h0 * inLeft);
    cells[x0 + 1] += float(h0 * inLeft + h1 - h1 * inRight);
    cells[x0 + 2] += float(h1 * inRight);
}

// The shares of a piece from xa to xb >= xa >= 0 within one row, signed by d, in closed form: the first and
// last pixels take the corners of the area, those between a slice of equal width. `across` is 1 / (xb - xa)
// when the caller has it, else 0. Returns the last cell written.
inline int vln_chartSpanShares(float *cells, double xa, double xb, double d, double across)
{
    const int x0 = int(xa); // xa >= 0: truncation is floor
    if (xb - x0 <= 1) {
        // Inside one pixel: the share right of the piece's middle goes on to the next.
        const double right = 0.5 * (xa + xb) - x0;
        cells[x0] += float(d - d * right);
        cells[x0 + 1] += float(d * right);
        return x0 + 1;
    }
    const double f0 = xa - x0;
    const double s = across != 0 ? across : 1 / (xb - xa);
    const int whole = int(xb); // xb > 0: truncation is floor
    const int x1 = whole + (double(whole) < xb ? 1 : 0);
    const double f1 = xb - x1 + 1;
    const double a0 = 0.5 * s * (1 - f0) * (1 - f0);
    const double am = 0.5 * s * f1 * f1;
    cells[x0] += float(d * a0);
    if (x1 == x0 + 2) {
        cells[x0 + 1] += float(d * (1 - a0 - am));
    } else {
        const double a1 = s * (1.5 - f0);
        cells[x0 + 1] += float(d * (a1 - a0));
        const float step = float(d * s);
        for (int x = x0 + 2; x < x1 - 1; ++x)
            cells[x] += step;
        const double a2 = a1 + (x1 - x0 - 3) * s;
        cells[x1 - 1] += float(d * (1 - a2 - am));
    }
    cells[x1] += float(d * am);
    return x1;
}

VORLIN_END_NAMESPACE

#endif
