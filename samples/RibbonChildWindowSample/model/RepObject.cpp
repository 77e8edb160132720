/*
 * Draws grid, line, circle and rectangle by turning millimetres into integer device pixels before
 * QPainter sees them. A draw() call finds the paint device behind the painter, scales through
 * toDevice() with that device's logical dpi, and paints. The three shapes take their pen colour
 * from m_state through stateColor(), and a rectangle is painted as four temporary segment lines.
 * The grid saves and restores the painter, while the shapes leave their own pen set on it.
 */
#include "RepObject.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <cmath>

namespace {

// Device coordinates stay far inside int, whatever a file or a drag hands us: a value out of
// range or not a number must neither overflow the conversion nor make the raster engine crawl.
constexpr double deviceLimit = 1 << 24;

// Rounds halves away from zero, because int() alone cuts towards zero: 2.5 gives 3 and -2.5 gives
// -3, so points mirrored about the origin stay mirrored in pixels.
int roundAway(double v)
{
    // NaN is the one value unequal to itself. It has to be caught before the clamp, whose
    // comparisons cannot bring it into range.
    if (!(v == v))
        return 0;
    v = qBound(-deviceLimit, v, deviceLimit);
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

int truncated(double v)
{
    if (!(v == v))
        return 0;
    return int(qBound(-deviceLimit, v, deviceLimit));
}

double wholeMillimetres(double v)
{
    return std::trunc(v);
}

} // namespace

RepObject::~RepObject() = default;

QColor RepObject::stateColor(int state)
{
    switch (state) {
    case 0: return QColor(0, 0, 0);
    case 2: return QColor(28, 186, 69);
    case 3: return QColor(255, 198, 30);
    default: return QColor(0, 0, 255);
    }
}

const QPaintDevice *RepObject::deviceOf(QPainter *painter)
{
    // An inactive painter has no paint engine, so the result can be null for a painter that is not
    // null itself.
    QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    return engine ? engine->paintDevice() : nullptr;
}

int RepObject::dpiX(const QPaintDevice *device)
{
    return device ? device->logicalDpiX() : 96;
}

int RepObject::dpiY(const QPaintDevice *device)
{
    return device ? device->logicalDpiY() : 96;
}

QPoint RepObject::toDevice(const QPaintDevice *device, const QPointF &point)
{
    // 25.4 mm make an inch: at 96 dpi, 10 mm is 37.8 and lands on pixel 38. The axes are scaled
    // apart, since a device may report different dpi for each.
    return QPoint(roundAway(dpiX(device) * point.x() / 25.4), roundAway(dpiY(device) * point.y() / 25.4));
}

RepGrid::RepGrid(double width, double height, double step) : step(step), width(width), height(height) { }

void RepGrid::draw(QPainter *painter)
{
    const QPaintDevice *device = deviceOf(painter);
    if (!painter || !device)
        return;
    painter->save();
    const double left = -width / 2;
    const double top = -height / 2;
    const double right = width;
    const double bottom = height;

    QPen axisPen(QColor(0, 0, 128), 1, Qt::CustomDashLine);
    painter->setPen(axisPen);
    painter->drawLine(toDevice(device, QPointF(0, top)), toDevice(device, QPointF(0, bottom)));
    painter->drawLine(toDevice(device, QPointF(left, 0)), toDevice(device, QPointF(right, 0)));

    // A step below one millimetre would never advance the truncated rows; the document keeps
    // it within 1 to 100, and a grid handed anything else draws only its axes.
    if (!(step >= 1.0) || !(std::fabs(width) <= 1e6) || !(std::fabs(height) <= 1e6)) {
        // The negated tests above also catch NaN, which fails every comparison. This early way out
        // must still balance the save().
        painter->restore();
        return;
    }
    painter->setPen(QPen(QColor(0, 0, 128), 1, Qt::DotLine));
    const auto vertical = [&](double x) {
        painter->drawLine(toDevice(device, QPointF(wholeMillimetres(x), wholeMillimetres(top))),
                toDevice(device, QPointF(wholeMillimetres(x), wholeMillimetres(bottom))));
    };
    const auto horizontal = [&](double y) {
        painter->drawLine(toDevice(device, QPointF(wholeMillimetres(left), y)),
                toDevice(device, QPointF(wholeMillimetres(right), y)));
    };
    // Both ends are exclusive: a width of 20 with a step of 5 puts lines at 5, 10 and 15 on one
    // side and at -5 on the other.
    for (double x = step; x < right; x = x + step)
        vertical(x);
    for (double x = -step; x > left; x = x - step)
        vertical(x);
    // Rows carry the truncated value into the next step, columns do not: a step of 2.5 gives rows
    // at 2, 4, 6 but columns at 2, 5, 7.
    for (double y = std::trunc(0 + step); y < bottom; y = std::trunc(y + step)) {
        if (y != 0)
            horizontal(y);
    }
    for (double y = std::trunc(0 - step); y > top; y = std::trunc(y - step)) {
        if (y != 0)
            horizontal(y);
    }
    painter->restore();
}

RepSegmentLine::RepSegmentLine(const QPointF &point1, const QPointF &point2) : point1(point1), point2(point2) { }

void RepSegmentLine::draw(QPainter *painter)
{
    if (!painter || point1 == point2)
        return;
    const QPaintDevice *device = deviceOf(painter);
    painter->setPen(QPen(stateColor(m_state), 1, Qt::SolidLine));
    painter->drawLine(QLine(toDevice(device, point1), toDevice(device, point2)));
}

RepCircle::RepCircle(const QPointF &center, double radius) : center(center), radius(radius) { }

void RepCircle::draw(QPainter *painter)
{
    if (!painter || !(radius > 0))
        return;
    const QPaintDevice *device = deviceOf(painter);
    painter->setPen(QPen(stateColor(m_state), 1, Qt::SolidLine));
    const QPoint c = toDevice(device, center);
    // The horizontal dpi serves both directions, so the outline stays a circle in pixels. A radius
    // of 5 mm at 96 dpi is 18.9, cut to 18, which makes a box 36 pixels wide.
    const int r = truncated(dpiX(device) * radius / 25.4);
    painter->drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

RepRectangle::RepRectangle(const QPointF &point1, const QPointF &point2) : point1(point1), point2(point2) { }

void RepRectangle::draw(QPainter *painter)
{
    if (!painter || point1 == point2)
        return;
    const double x1 = point1.x(), y1 = point1.y(), x2 = point2.x(), y2 = point2.y();
    const QPointF sides[4][2] = {{{x1, y1}, {x1, y2}}, {{x1, y2}, {x2, y2}}, {{x2, y2}, {x2, y1}}, {{x2, y1}, {x1, y1}}};
    for (const auto &side : sides) {
        RepSegmentLine line(side[0], side[1]);
        // A fresh segment starts in state 1, so without this a selected rectangle would be drawn
        // in the normal colour.
        line.setState(m_state);
        line.draw(painter);
    }
}
