#ifndef VORLIN_DESIGNGLOBAL_P_H
#define VORLIN_DESIGNGLOBAL_P_H

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QtMath>

#include <VorlinGlobal/VorlinGlobal.h>

// The design engine is internal to the style library; its classes are
// exported only so that the library's own tests can reach them.
#define DC_EXPORT VORLIN_STYLE_EXPORT

VORLIN_BEGIN_NAMESPACE
namespace dc {

class StyleObject;
class StyleObjectTree;
class StyleObjectTheme;
class StyleObjectPaintInfo;
class StyleObjectLayout;
class StyleShape;
class StyleComponent;

// Design geometry compares with the rule Qt uses for points and sizes:
// against zero an absolute tolerance, otherwise a relative one.
inline bool fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return qAbs(a - b) <= 1e-12;
    return qFuzzyCompare(a, b);
}
inline bool fuzzyEqual(const QPointF &a, const QPointF &b) { return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()); }
inline bool fuzzyEqual(const QSizeF &a, const QSizeF &b)
{
    return fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}
inline bool fuzzyEqual(const QRectF &a, const QRectF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()) && fuzzyEqual(a.width(), b.width())
            && fuzzyEqual(a.height(), b.height());
}

// Design geometry turned into device pixels: a document may carry sizes that grow past any
// integer through scales and sums, so NaN reads as 0 and every value stays within the largest
// widget size; halves round away from zero.
constexpr double MaximumDeviceCoordinate = 16777215.0;
inline int devicePixel(double v)
{
    if (!(v == v))
        return 0;
    v = v < -MaximumDeviceCoordinate ? -MaximumDeviceCoordinate : v > MaximumDeviceCoordinate ? MaximumDeviceCoordinate : v;
    return int(v < 0 ? v - 0.5 : v + 0.5);
}
inline double deviceBounded(double v)
{
    if (!(v == v))
        return 0.0;
    return v < -MaximumDeviceCoordinate ? -MaximumDeviceCoordinate : v > MaximumDeviceCoordinate ? MaximumDeviceCoordinate : v;
}
inline QRectF deviceBounded(const QRectF &r)
{
    return QRectF(deviceBounded(r.x()), deviceBounded(r.y()), deviceBounded(r.width()), deviceBounded(r.height()));
}
// QRectF::toRect and toAlignedRect on bounded values.
inline QRect deviceRect(const QRectF &r) { return deviceBounded(r).toRect(); }
inline QRect deviceAlignedRect(const QRectF &r) { return deviceBounded(r).toAlignedRect(); }

// The design size of a shape and its design distances to the area it is placed in.
struct StyleCanonicalGeometry
{
    double width = -1, height = -1, left = 0, right = 0, top = 0, bottom = 0;
};

// Four corner radii in the order of the design document.
struct StyleRadii
{
    double topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
    bool isNull() const { return topLeft == 0 && topRight == 0 && bottomLeft == 0 && bottomRight == 0; }
    bool operator==(const StyleRadii &o) const
    {
        return topLeft == o.topLeft && topRight == o.topRight && bottomLeft == o.bottomLeft
                && bottomRight == o.bottomRight;
    }
    bool operator!=(const StyleRadii &o) const { return !(*this == o); }
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
