/*
 * Models sketch shapes as a common base holding flags and drawable parts, plus one subclass per
 * shape holding its geometry. A new object has no flags set, so it is hidden and has no
 * representations until setVisible(true) builds them. From then on the public setters rebuild the
 * parts, which makes pointers taken from representations() short-lived. Painting code reads that
 * list, while hit testing calls distance().
 */
#ifndef GEOMOBJECT_H
#define GEOMOBJECT_H

#include <QtCore/QList>
#include <QtCore/QPointF>

class RepObject;

// A geometric object of a sketch, in millimetres, with its display flags and the
// representations that draw it.
class GeomObject
{
public:
    GeomObject() = default;
    // Virtual, so deleting through a GeomObject pointer also destroys the subclass part.
    virtual ~GeomObject();

    // Returns a new object that the caller has to delete; it carries the geometry and visibility
    // but starts unselected and not highlighted.
    virtual GeomObject *clone() const = 0;
    // Implementations clear the old parts before appending new ones, and leave the display state
    // to refreshRepresentations().
    virtual void createRepresentations() = 0;
    // What the sketch hit-tests against; the default is never hit.
    virtual double distance(const QPointF &point) const;

    // A large finite number, so it can take part in ordinary smaller-than comparisons.
    static constexpr double notHit = 50000000.0;

    void update();
    // Does not check visibility itself; update() is the call that does.
    void refreshRepresentations();
    void clearRepresentations();

    bool isVisible() const { return m_flags & Visible; }
    bool isSelected() const { return m_flags & Selected; }
    bool isHighlighted() const { return m_flags & Highlighted; }
    void setVisible(bool visible);
    void setSelected(bool selected);
    void setHighlighted(bool highlighted);

    // The list is returned by reference and its objects are deleted at the next rebuild, so do not
    // keep the pointers across a setter call.
    const QList<RepObject *> &representations() const { return m_representations; }

protected:
    // Each flag is a separate bit, so they combine freely: visible and highlighted is 5.
    enum Flag : unsigned char { Visible = 1, Selected = 2, Highlighted = 4 };
    void setFlag(Flag flag, bool on);
    void copyVisibility(const GeomObject &other);

    // Owned by this object, which deletes them when it clears the list or is destroyed.
    QList<RepObject *> m_representations;
    unsigned char m_flags = 0;

private:
    // A plain copy would share the representation pointers and both objects would delete them;
    // clone() is the way to copy.
    Q_DISABLE_COPY(GeomObject)
};

class GeomGrid : public GeomObject
{
public:
    GeomGrid() = default;
    GeomObject *clone() const override;
    void createRepresentations() override;

    double width() const { return m_width; }
    double height() const { return m_height; }
    double step() const { return m_step; }
    void setSize(double width, double height);
    void setStep(double step);

private:
    double m_width = 0;
    double m_height = 0;
    // The default lies inside the 1 to 100 range that setStep() enforces.
    double m_step = 5.0;
};

class GeomLine : public GeomObject
{
public:
    GeomLine() = default;
    GeomLine(const QPointF &point1, const QPointF &point2);
    GeomObject *clone() const override;
    void createRepresentations() override;
    double distance(const QPointF &point) const override;

    QPointF point1() const { return m_point1; }
    QPointF point2() const { return m_point2; }
    void setPoint1(const QPointF &point);
    void setPoint2(const QPointF &point);

private:
    // QPointF starts at (0, 0), so a default line has zero length.
    QPointF m_point1;
    QPointF m_point2;
};

class GeomCircle : public GeomObject
{
public:
    GeomCircle() = default;
    GeomObject *clone() const override;
    void createRepresentations() override;
    double distance(const QPointF &point) const override;

    QPointF center() const { return m_center; }
    double radius() const { return m_radius; }
    void setCenter(const QPointF &center);
    void setRadius(double radius);

private:
    QPointF m_center;
    double m_radius = 0;
};

class GeomRectangle : public GeomObject
{
public:
    GeomRectangle() = default;
    GeomObject *clone() const override;
    void createRepresentations() override;
    double distance(const QPointF &point) const override;

    QPointF point1() const { return m_point1; }
    QPointF point2() const { return m_point2; }
    void setPoint1(const QPointF &point);
    void setPoint2(const QPointF &point);

private:
    // Opposite corners in no fixed order; neither is required to be the top left.
    QPointF m_point1;
    QPointF m_point2;
};

// Distance from a point to the segment a-b; a segment of length 0 measures to its point.
double segmentDistance(const QPointF &point, const QPointF &a, const QPointF &b);

#endif // GEOMOBJECT_H
