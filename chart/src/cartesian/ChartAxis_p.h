#ifndef VORLIN_CHARTAXIS_P_H
#define VORLIN_CHARTAXIS_P_H

#include "ChartAxis.h"
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include "ChartAxisConstantLine.h"
#include "ChartAxisCustomLabel.h"
#include "painter/ChartPixelMath_p.h"

#include <cfloat>
#include <cmath>
#include <unordered_map>

VORLIN_BEGIN_NAMESPACE

// Ranges reaching the upper decades of the doubles have widths that overflow (1e308 - -1e308, or a width times
// a pixel count). Such ranges are worked in units of 2^24: scaling by a power of two changes no digit of a result
// that fits, and every range below the bound keeps the scale 1, so ordinary charts come out exactly as before.
constexpr double vln_hugeRange = DBL_MAX / 16777216;
inline double vln_rangeScale(double a, double b)
{
    return std::fabs(a) > vln_hugeRange || std::fabs(b) > vln_hugeRange ? 1.0 / 16777216 : 1.0;
}
// (a - b) / (c - d) where the differences may overflow.
inline double vln_ratioOfSpans(double a, double b, double c, double d)
{
    const double n = a - b, m = c - d;
    if (std::isfinite(n) && std::isfinite(m))
        return n / m;
    const double s = qMin(vln_rangeScale(a, b), vln_rangeScale(c, d));
    return (a * s - b * s) / (c * s - d * s);
}
// |b - a| / step, the number of steps across a range that may be wider than the doubles reach.
inline double vln_stepsAcross(double a, double b, double step)
{
    const double span = b - a;
    if (std::isfinite(span))
        return std::fabs(span) / step;
    return std::fabs(b * 0.5 - a * 0.5) / step * 2;
}
// (max - min) / parts, also for a range whose width overflows.
inline double vln_spanPart(double min, double max, double parts)
{
    const double span = max - min;
    if (std::isfinite(span) || !std::isfinite(min) || !std::isfinite(max))
        return span / parts;
    return max / parts - min / parts;
}
// A bound moved by a margin stays a number: past the largest double it stops there.
inline double vln_clampedSum(double a, double b)
{
    const double sum = a + b;
    if (std::isfinite(sum) || !std::isfinite(a) || !std::isfinite(b))
        return sum;
    return sum > 0 ? DBL_MAX : -DBL_MAX;
}

class GraphicsItem;
class ChartFillDrawHelper;
class ChartScaleTypeMap;

// The value-to-pixel map of an axis as it stands, taken once for many values; valueToPoint goes through it too,
// so both give the same pixels.
// Inline: hit tests and paints map every point they visit.
struct VORLIN_CHART_EXPORT ChartAxisPixelMap
{
    ChartAxisPixelMap() = default;
    explicit ChartAxisPixelMap(const ChartAxis *axis);
    double operator()(double value) const
    {
        if (!std::isfinite(value) || !usable)
            return qQNaN();
        // The scale is 1 but for windows in the upper decades: their values are scaled on a path of their own.
        const double f = (huge ? transformed(value) * scale - start : transformed(value) - start) / span;
        const QRect &b = bounds;
        double p;
        if (vertical) {
            const double len = b.bottom() - b.top() + 1;
            p = reversed ? b.top() + f * len : b.bottom() - f * len;
        } else {
            const double len = b.right() - b.left() + 1;
            p = reversed ? b.right() - f * len : b.left() + f * len;
        }
        // Halves go up, to the pixel on the right or below.
        return vln_chartNearestPixel(p);
    }

    bool usable = false;
    bool logarithmic = false;
    bool baseUsable = true;
    bool vertical = false;
    bool reversed = false;
    double logOfBase = 0;
    // start and span are in units of 1 / scale (vln_rangeScale): span / scale is the window's width.
    bool huge = false;
    double scale = 1;
    double start = 0;
    double span = 0;
    QRect bounds;

private:
    double transformed(double value) const
    {
        if (!logarithmic)
            return value;
        if (std::fabs(value) < 1e-6 || value < 0 || !baseUsable)
            return 0;
        return std::log(value) / logOfBase;
    }
};

class VORLIN_CHART_EXPORT ChartAxisPrivate : public QObject
{
public:
    ChartAxisPrivate() = default;
    ~ChartAxisPrivate() override = default;

    // The item that shows the axis in the chart's item tree.
    virtual ChartAxisItem *createItem(GraphicsItem *parent);
    ChartScaleTypeMap *createScaleTypeMap(int scaleType);

    ChartAxis *vln_q_ptr = nullptr;
    bool visible = true;
    bool reversed = false;
    bool interlaced = false;
    bool secondary = false;
    int thickness = 1;
    int minorCount = 1;
    int axisID = 0;
    int alignment = ChartAxis::AlignNear;
    QColor color;
    QColor interlacedColor;
    QColor interlacedColor2;
    ChartFillDrawHelper *interlacedFill = nullptr;
    double gridSpacing = 1.0;
    bool gridSpacingAuto = true;
    bool allowZoom = true;
    bool logarithmic = false;
    double logarithmicBase = 10.0;
    QRect boundingRect;
    ChartAxisGridLines *gridLines = nullptr;
    ChartAxisLabel *label = nullptr;
    ChartAxisTitle *title = nullptr;
    ChartAxisTickMarks *tickMarks = nullptr;
    ChartScaleTypeMap *scaleMap = nullptr;
    ChartAxisRange *range = nullptr;
    int scaleType = 1;
    QList<QPointer<ChartAxisConstantLine>> constantLines;
    QList<QPointer<ChartAxisCustomLabel>> customLabels;
    QList<QPointer<ChartAxisIntervalStreak>> intervalStreaks;

    VORLIN_DECLARE_PUBLIC(ChartAxis)
};

class ChartAxisLabelPrivate
{
public:
    QColor textColor;
    QFont font = QFont(QStringLiteral("Tahoma"), 8, QFont::Normal);
    bool visible = true;
    bool antialiasing = false;
    int angle = 0;
    QString format;
};

class ChartAxisTitlePrivate
{
public:
    QString text;
    QColor textColor;
    bool visible = false;
    QFont font = QFont(QStringLiteral("Tahoma"), 12, QFont::Normal);
    bool antialiasing = true;
    Qt::Alignment alignment = Qt::AlignCenter;
};

class ChartAxisTickMarksPrivate
{
public:
    bool visible = true;
    bool minorVisible = true;
    bool crossAxis = false;
    int thickness = 1;
    int minorThickness = 1;
    int length = 5;
    int minorLength = 2;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTAXIS_P_H
