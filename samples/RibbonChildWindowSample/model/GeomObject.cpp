/*
 * Keeps the drawable parts of each sketch object in step with its geometry and flags. Setters
 * store a value and then call update(), which rebuilds the representations of a visible object and
 * frees those of a hidden one. Rebuilding goes through the virtual createRepresentations(), where
 * each shape supplies its own parts, and the base class then gives them the display state. Hit
 * testing takes a separate path: distance() reads the stored geometry and not the flags, so it
 * gives the same answer for a hidden shape.
 */
#include "GeomObject.h"

#include <QtCore/QtMath>

#include <cmath>

#include "RepObject.h"

GeomObject::~GeomObject()
{
    clearRepresentations();
}

double GeomObject::distance(const QPointF &) const
{
    return notHit;
}

void GeomObject::update()
{
    if (isVisible())
        refreshRepresentations();
    else
        clearRepresentations();
}

void GeomObject::refreshRepresentations()
{
    // The parts are replaced first, because the state below has to reach the new ones.
    createRepresentations();
    // Highlight wins over selection: flags 1 + 2 + 4 give state 3, flags 1 + 2 give 2, and visible
    // alone gives 1.
    const int state = isHighlighted() ? 3 : isSelected() ? 2 : 1;
    for (RepObject *rep : std::as_const(m_representations))
        rep->setState(state);
}

void GeomObject::clearRepresentations()
{
    // Each pointer leaves the list before its object is deleted, and an empty list is simply left
    // alone.
    while (!m_representations.isEmpty())
        delete m_representations.takeLast();
}

// Changes one bit and keeps the rest, for example clearing Selected (2) in 7 leaves 5. It does not
// call update(), so the caller has to if the drawing should follow.
void GeomObject::setFlag(Flag flag, bool on)
{
    if (on)
        m_flags |= flag;
    else
        m_flags &= ~flag;
}

void GeomObject::copyVisibility(const GeomObject &other)
{
    // Selection and highlight are not carried over, and no representations are built; a visible
    // copy has none until it is updated.
    setFlag(Visible, other.isVisible());
}

void GeomObject::setVisible(bool visible)
{
    setFlag(Visible, visible);
    update();
}

void GeomObject::setSelected(bool selected)
{
    // The flag is kept even while the object is hidden, so it shows once the object becomes
    // visible.
    setFlag(Selected, selected);
    update();
}

void GeomObject::setHighlighted(bool highlighted)
{
    setFlag(Highlighted, highlighted);
    update();
}

double segmentDistance(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    QPointF nearest = a;
    // A zero-length segment has no direction: the nearest point is the point itself.
    if (length2 > 0) {
        // t is the position of the perpendicular foot along the segment, 0 at a and 1 at b. With a
        // (0, 0), b (10, 0) and point (13, 4), t is 130 / 100 = 1.3, so b is nearest and the
        // distance is 5.
        const double t = QPointF::dotProduct(point - a, d) / length2;
        nearest = t > 1 ? b : t < 0 ? a : a + t * d;
    }
    const QPointF gap = point - nearest;
    return std::hypot(gap.x(), gap.y());
}

// Grid

GeomObject *GeomGrid::clone() const
{
    // Fields are copied directly rather than through the setters, which would call update() on the
    // copy.
    auto *copy = new GeomGrid;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_step = m_step;
    copy->copyVisibility(*this);
    return copy;
}

void GeomGrid::createRepresentations()
{
    // Clearing first keeps repeated calls from stacking up grids. The visible flag is not tested
    // here, so only update() keeps a hidden grid without parts.
    clearRepresentations();
    m_representations.append(new RepGrid(m_width, m_height, m_step));
}

void GeomGrid::setSize(double width, double height)
{
    // The drawing walks the size in steps; a size out of reason would never finish.
    const auto sane = [](double v) { return v == v ? qBound(0.0, v, 1e6) : 0.0; };
    m_width = sane(width);
    m_height = sane(height);
    update();
}

void GeomGrid::setStep(double step)
{
    // A NaN step is ignored and the previous step stays. Other values are held to 1 through 100,
    // so 0 becomes 1 and the step can never be zero or negative.
    if (!(step == step))
        return;
    m_step = qBound(1.0, step, 100.0);
    update();
}

// Line

GeomLine::GeomLine(const QPointF &point1, const QPointF &point2) : m_point1(point1), m_point2(point2) { }

GeomObject *GeomLine::clone() const
{
    auto *copy = new GeomLine(m_point1, m_point2);
    copy->copyVisibility(*this);
    return copy;
}

void GeomLine::createRepresentations()
{
    clearRepresentations();
    if (isVisible())
        m_representations.append(new RepSegmentLine(m_point1, m_point2));
}

double GeomLine::distance(const QPointF &point) const
{
    return segmentDistance(point, m_point1, m_point2);
}

void GeomLine::setPoint1(const QPointF &point)
{
    m_point1 = point;
    update();
}

void GeomLine::setPoint2(const QPointF &point)
{
    m_point2 = point;
    update();
}

// Circle

GeomObject *GeomCircle::clone() const
{
    auto *copy = new GeomCircle;
    copy->m_center = m_center;
    copy->m_radius = m_radius;
    copy->copyVisibility(*this);
    return copy;
}

void GeomCircle::createRepresentations()
{
    clearRepresentations();
    if (isVisible())
        m_representations.append(new RepCircle(m_center, m_radius));
}

double GeomCircle::distance(const QPointF &point) const
{
    const QPointF d = point - m_center;
    const double gap = std::hypot(d.x(), d.y()) - m_radius;
    return gap * gap;
}

void GeomCircle::setCenter(const QPointF &center)
{
    m_center = center;
    update();
}

void GeomCircle::setRadius(double radius)
{
    m_radius = radius;
    update();
}

// Rectangle

GeomObject *GeomRectangle::clone() const
{
    auto *copy = new GeomRectangle;
    copy->m_point1 = m_point1;
    copy->m_point2 = m_point2;
    copy->copyVisibility(*this);
    return copy;
}

void GeomRectangle::createRepresentations()
{
    clearRepresentations();
    if (isVisible())
        m_representations.append(new RepRectangle(m_point1, m_point2));
}

double GeomRectangle::distance(const QPointF &point) const
{
    const double x1 = m_point1.x(), y1 = m_point1.y(), x2 = m_point2.x(), y2 = m_point2.y();
    // The four sides run corner to corner around the outline, so the two points may be any pair of
    // opposite corners.
    const double sides[4] = {segmentDistance(point, {x1, y1}, {x1, y2}), segmentDistance(point, {x1, y2}, {x2, y2}),
            segmentDistance(point, {x2, y2}, {x2, y1}), segmentDistance(point, {x2, y1}, {x1, y1})};
    // Starting at notHit also caps the result. For corners (0, 0) and (10, 6), point (5, 2) is 5,
    // 4, 5 and 2 from the sides and gives 2: the inside does not count as a hit by itself.
    double r = notHit;
    for (double d : sides) {
        if (!(r < d))
            r = d;
    }
    return r;
}

void GeomRectangle::setPoint1(const QPointF &point)
{
    m_point1 = point;
    update();
}

void GeomRectangle::setPoint2(const QPointF &point)
{
    m_point2 = point;
    update();
}
