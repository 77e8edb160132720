#ifndef VORLIN_CHARTWIDELINE_P_H
#define VORLIN_CHARTWIDELINE_P_H

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QPen>
#include <QtGui/QTransform>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Single lines of the painter's solid, opaque pen wider than a device pixel, written straight into the painter's
// image pixel for pixel as the raster engine lays each one: the same edges in its fixed point, the same coverage
// per span and the same blend, line after line. The engine spends about a microsecond on each call, which tens
// of thousands of short pieces of a winding polar line make the most of its paint.
class VORLIN_CHART_EXPORT ChartWideLine
{
public:
    // Takes the painter's current pen and state. False when the painter must draw the lines itself: another
    // engine, device or format, no antialiasing, a pen that is patterned, translucent, round-capped or as thin
    // as the engine's one-pixel pen, a transform that rotates or stretches, a clip of more than one whole-pixel
    // rectangle, or opacity or blending other than plain.
    bool begin(QPainter *painter);
    // As begin() with the pen given, which the painter need not hold, and when `smoothed` as if the painter's
    // antialiasing were on: a line the painter would draw once that pen and hint were set.
    bool begin(QPainter *painter, const QPen &pen, bool smoothed);
    bool isActive() const { return m_bits != nullptr; }
    // Draws the line from a to b (logical coordinates) as painter->drawLine(a, b) would. The painter's state must
    // stay as begin() found it.
    void drawLine(const QPointF &a, const QPointF &b);
    // As drawLine(), the square cap reaching only `capA` and `capB` device pixels (at most half the width) past
    // a and b: where pieces of a wide pen join at a turn, their caps meet without reaching past the corner.
    void drawLine(const QPointF &a, const QPointF &b, double capA, double capB);
    double width() const { return m_width; }
    // Where the lines are written: the image's pixels and row length, the device's clip and the logical
    // coordinates' transform onto it.
    uchar *bits() const { return m_bits; }
    qsizetype bytesPerLine() const { return m_bytesPerLine; }
    QRect deviceClip() const { return m_clip; }
    const QTransform &matrix() const { return m_matrix; }
    // Tests switch the writer off to compare with the painter.
    static bool enabled();
    static void setEnabled(bool on);

private:
    // The engine's line of `width` in units of |b - a|, square caps reaching half the width past each end.
    void rasterize(const QPointF &a, const QPointF &b, double width, bool squareCap);
    void span(int x, int length, int y, int coverage);
    // A line the painter draws itself, with the pen and hint begin() took.
    void painterLine(const QPointF &a, const QPointF &b);

    QPainter *m_painter = nullptr;
    QPen m_pen;
    bool m_smoothed = false;
    bool m_ownPen = false;
    uchar *m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    QRect m_clip;
    QTransform m_matrix;
    double m_width = 0; // on the device
    bool m_squareCap = false;
    bool m_flatCap = false;
    uint m_color = 0;
    uint m_colors[256]; // the colour times each coverage
    bool m_keepsOwn = false; // whether the colour blended over itself at every coverage stays the same
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTWIDELINE_P_H
