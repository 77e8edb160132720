/*
 * Declares the geometry toolkit for chart drawing: contour segments under a common base, an
 * ellipse, a spline builder, a small dense matrix with its vector, and free functions for angles,
 * rounding and fitting. A contour owns its segments and needs its start point set before anything
 * is appended. The matrix and vector work as a pair: the fitting functions fill them, and solving
 * consumes them.
 */
#ifndef VORLIN_CHARTGEOMETRY_H
#define VORLIN_CHARTGEOMETRY_H

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainterPath;

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartGeometry
{
public:
    // Has to be virtual, since ChartContour deletes its segments through pointers to this base.
    virtual ~ChartGeometry();
};

class VORLIN_CHART_EXPORT ChartLineSegment : public ChartGeometry
{
public:
    explicit ChartLineSegment(const QPointF &end) : endPoint(end) { }
    QPointF endPoint;
};

// Holds no start point: an arc begins where the preceding segment ended, or at the contour's
// startPoint, so the order of segments matters.
class VORLIN_CHART_EXPORT ChartArcSegment : public ChartGeometry
{
public:
    QPointF endPoint;
    double rx = -1;
    double ry = -1;
    bool sweep = false;
    bool largeArc = false;
    double rotation = 0;
};

class VORLIN_CHART_EXPORT ChartBezierSegment : public ChartGeometry
{
public:
    QPointF control1;
    QPointF control2;
    QPointF endPoint;
};

// An outline of line and elliptical-arc segments.
class VORLIN_CHART_EXPORT ChartContour : public ChartGeometry
{
public:
    ChartContour();
    ~ChartContour() override;

    virtual bool isEmpty() const { return segments.isEmpty(); }
    virtual bool isNull() const { return segments.isEmpty(); }

    void clear();
    void appendLine(const QPointF &end);
    void appendArc(const QPointF &end, double rx, double ry, bool sweep, bool largeArc, double rotation);
    void appendCubic(const QPointF &control1, const QPointF &control2, const QPointF &end);

    // Set this directly before appending.
    QPointF startPoint = QPointF(-1, -1);
    // Owned by the contour: clear() and the destructor delete them, so a pointer taken from here
    // dangles afterwards. Copying is disabled because two contours would delete the same segments.
    QList<ChartGeometry *> segments;
    bool closed = true;

private:
    // (-1, -1) stands for "no start", so a contour that is to take segments cannot begin at
    // exactly that point. Appends do nothing, without a report, while this is false.
    bool hasStart() const { return startPoint != QPointF(-1, -1); }
    Q_DISABLE_COPY(ChartContour)
};

// Ellipse arithmetic for pie layouts; angles are polar, in radians.
class VORLIN_CHART_EXPORT ChartEllipse
{
public:
    // Leaves both radii at 0, for which radiusAt() and sectorArea() return 0 instead of dividing
    // by zero.
    ChartEllipse() = default;
    ChartEllipse(const QPointF &center, double rx, double ry);
    static ChartEllipse fromRect(const QRectF &rect);

    QPointF center() const { return m_center; }
    double radiusX() const { return m_rx; }
    double radiusY() const { return m_ry; }
    double area() const { return m_area; }

    double radiusAt(double angle) const;
    QPointF pointAt(double angle) const;
    // Takes a parametric angle, unlike the other methods here, and returns the polar one.
    double polarAngle(double parametric) const;
    double sectorArea(double from, double to) const;
    // Returns the start angle unchanged if either radius is practically 0.
    double angleForArea(double area, double start) const;

private:
    QPointF m_center;
    double m_rx = 0;
    double m_ry = 0;
    double m_area = 0;
};

// Bezier points of the smooth curve through a list of points.
class VORLIN_CHART_EXPORT ChartSplineBuilder
{
public:
    void build(const QList<QPointF> &points);
    void clear() { bezierPoints.clear(); }
    QList<QPointF> bezierPoints;
};

struct VORLIN_CHART_EXPORT ChartVector
{
    QList<double> values;
    int size() const { return int(values.size()); }
};

class VORLIN_CHART_EXPORT ChartMatrix
{
public:
    ChartMatrix(int rows = 0, int columns = 0);
    virtual ~ChartMatrix();

    void resize(int rows, int columns);
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Indices are not checked and must lie within rowCount() and columnCount(); an empty matrix
    // has no valid cell.
    double &at(int row, int column) { return m_data[row][column]; }
    double at(int row, int column) const { return m_data[row][column]; }
    bool solve(ChartVector &b, ChartVector &x);

private:
    void release();
    int m_rows = 0;
    int m_columns = 0;
    // Each row is its own allocation, which lets solve() exchange two rows by swapping pointers.
    double **m_data = nullptr;
    Q_DISABLE_COPY(ChartMatrix)
};

// Radii are in path units and the rotation is in degrees. Non-finite radii or end coordinates
// leave the path untouched.
VORLIN_CHART_EXPORT void vln_chartPathArcTo(QPainterPath &path, double rx, double ry, double rotation, bool largeArc,
        bool sweep, double x, double y, double currentX, double currentY);
VORLIN_CHART_EXPORT double vln_chartEllipseAngle(double k, double angle);
VORLIN_CHART_EXPORT double vln_chartFmodAngle(double x);
VORLIN_CHART_EXPORT double vln_chartNormalizeDegrees(double x);
VORLIN_CHART_EXPORT int vln_chartCompare(double a, double b, double tolerance);
VORLIN_CHART_EXPORT int vln_chartFuzzyCompare(double a, double b);
VORLIN_CHART_EXPORT double vln_chartDegreesToRadians(double degrees);
VORLIN_CHART_EXPORT double vln_chartRadiansToDegrees(double radians);
VORLIN_CHART_EXPORT int vln_chartRound(double x);
VORLIN_CHART_EXPORT int vln_chartBound(int value, int min, int max);
VORLIN_CHART_EXPORT double vln_chartAngle(double dx, double dy);
// The direction decides the result: from 10 to 5 the turn is 5 degrees clockwise but 355 the other
// way.
VORLIN_CHART_EXPORT bool vln_chartIsAngleBetween(double a, double b, bool clockwise, double tolerance);
// Takes start and end in radians, growing clockwise on screen; hole is a fraction of the outer
// radius.
VORLIN_CHART_EXPORT bool vln_chartPieSliceContains(
        const QRectF &rect, double start, double end, const QPointF &point, double hole);
VORLIN_CHART_EXPORT bool vln_chartPolynomialNormalEquations(
        const double *xs, const double *ys, int count, int degree, ChartMatrix &matrix, ChartVector &vector);
// Both arrays must hold count values. Fewer than two points, a null array or a singular system
// gives false.
VORLIN_CHART_EXPORT bool vln_chartPolynomialFit(
        const double *xs, const double *ys, int count, int degree, QList<double> &coefficients);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTGEOMETRY_H
