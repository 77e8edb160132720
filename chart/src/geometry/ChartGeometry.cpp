/*
 * Supplies the plane geometry and curve fitting behind the charts. Contours collect heap-allocated
 * segments, and arcs are turned into cubic curves for a painter path. The ellipse methods share
 * one angle conversion, which moves between polar angles and the parametric angles where area
 * grows evenly. Polynomial fitting runs in a chain: sums of powers fill a matrix and a vector,
 * elimination solves them, and the solution is handed back in reverse order. Most angles are in
 * radians, but the angle comparison works in degrees.
 */
#include "ChartGeometry.h"

#include <QtGui/QPainterPath>
#include <cmath>
#include <limits>

VORLIN_BEGIN_NAMESPACE

static const double vln_pi = 3.14159265358979323846;

ChartGeometry::~ChartGeometry() = default;

ChartContour::ChartContour() = default;

ChartContour::~ChartContour()
{
    clear();
}

// Deletes the segments and also forgets the start point, so startPoint has to be set again before
// the next append, which would otherwise add nothing.
void ChartContour::clear()
{
    qDeleteAll(segments);
    segments.clear();
    startPoint = QPointF(-1, -1);
    closed = true;
}

void ChartContour::appendLine(const QPointF &end)
{
    if (!hasStart())
        return;
    segments.append(new ChartLineSegment(end));
}

void ChartContour::appendArc(const QPointF &end, double rx, double ry, bool sweep, bool largeArc, double rotation)
{
    if (!hasStart())
        return;
    auto *arc = new ChartArcSegment;
    arc->endPoint = end;
    // A negative radius becomes 0, which vln_chartPathArcTo() draws as a straight line.
    arc->rx = qMax(0.0, rx);
    arc->ry = qMax(0.0, ry);
    arc->sweep = sweep;
    arc->largeArc = largeArc;
    arc->rotation = rotation;
    segments.append(arc);
}

void ChartContour::appendCubic(const QPointF &control1, const QPointF &control2, const QPointF &end)
{
    if (!hasStart())
        return;
    auto *cubic = new ChartBezierSegment;
    cubic->control1 = control1;
    cubic->control2 = control2;
    cubic->endPoint = end;
    segments.append(cubic);
}

// Maps the ellipse onto a unit circle, finds the arc's centre there, and maps short cubic pieces
// back. The current point passed in must be where the path stands, because lineTo() and cubicTo()
// continue from the path's own position.
void vln_chartPathArcTo(QPainterPath &path, double rx, double ry, double rotation, bool largeArc, bool sweep, double x,
        double y, double currentX, double currentY)
{
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(x) || !std::isfinite(y))
        return;
    // Coincident end points draw nothing; a flat ellipse is a straight line.
    if (qFuzzyCompare(currentX + 1.0, x + 1.0) && qFuzzyCompare(currentY + 1.0, y + 1.0))
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx < 1e-9 || ry < 1e-9) {
        path.lineTo(x, y);
        return;
    }
    const double angle = rotation * 0.017453292519943295;
    const double s = std::sin(angle);
    const double c = std::cos(angle);

    const double dx = (currentX - x) / 2.0;
    const double dy = (currentY - y) / 2.0;
    const double dx1 = c * dx + s * dy;
    const double dy1 = -s * dx + c * dy;
    const double check = dx1 * dx1 / (rx * rx) + dy1 * dy1 / (ry * ry);
    // Above 1 the ellipse is too small to reach both end points, so both radii grow by the same
    // factor and keep their ratio. With radii of 5 and ends 20 apart, check is 100 / 25 = 4 and
    // the radii become 10.
    if (check > 1) {
        rx *= std::sqrt(check);
        ry *= std::sqrt(check);
    }

    // These factors undo the rotation and divide by the radii, which turns the ellipse into a
    // circle of radius 1.
    const double a00 = c / rx;
    const double a01 = s / rx;
    const double a10 = -s / ry;
    const double a11 = c / ry;
    const double x0 = a00 * currentX + a01 * currentY;
    const double y0 = a10 * currentX + a11 * currentY;
    const double x1 = a00 * x + a01 * y;
    const double y1 = a10 * x + a11 * y;

    const double d = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    if (d <= 0)
        return;
    // The centre lies on the chord's perpendicular bisector, at sqrt(1/d - 1/4) chord lengths from
    // its middle. For a half circle d is 4 and the result 0; rounding can take it just below, and
    // the clamp keeps sqrt() from returning NaN.
    double sfactorSq = 1.0 / d - 0.25;
    if (sfactorSq < 0)
        sfactorSq = 0;
    double sfactor = std::sqrt(sfactorSq);
    // Two circles pass through both points. The sign picks the centre that suits the two flags.
    if (sweep == largeArc)
        sfactor = -sfactor;
    const double xc = 0.5 * (x0 + x1) - sfactor * (y1 - y0);
    const double yc = 0.5 * (y0 + y1) + sfactor * (x1 - x0);

    const double th0 = std::atan2(y0 - yc, x0 - xc);
    const double th1 = std::atan2(y1 - yc, x1 - xc);
    double thArc = th1 - th0;
    // The difference of two atan2() results may run the wrong way round, so a full turn is added
    // or taken off to follow sweep. From 3 to -3 with sweep set, -6 becomes about 0.283.
    if (thArc < 0 && sweep)
        thArc += 2 * vln_pi;
    else if (thArc > 0 && !sweep)
        thArc -= 2 * vln_pi;

    // One cubic covers about a quarter turn at most. The added 0.001 keeps rounding from splitting
    // an exact quarter into two pieces; a half circle gives 1.999, so 2.
    const int n = int(std::ceil(std::fabs(thArc / (vln_pi * 0.5 + 0.001))));
    for (int i = 0; i < n; ++i) {
        const double from = th0 + i * thArc / n;
        const double to = th0 + (i + 1) * thArc / n;
        const double half = 0.5 * (to - from);
        const double sinHalf = std::sin(half);
        if (std::fabs(sinHalf) < 1e-12)
            continue;
        // Equals 4/3 * tan(half / 2), the handle length that makes a cubic follow a unit circle,
        // about 0.552 for a quarter turn. It is negative for a backward arc, which turns the
        // handles round as well.
        const double t = (8.0 / 3.0) * std::sin(half * 0.5) * std::sin(half * 0.5) / sinHalf;
        const double px1 = xc + std::cos(from) - t * std::sin(from);
        const double py1 = yc + std::sin(from) + t * std::cos(from);
        const double px3 = xc + std::cos(to);
        const double py3 = yc + std::sin(to);
        const double px2 = px3 + t * std::sin(to);
        const double py2 = py3 - t * std::cos(to);
        auto back = [&](double u, double v) { return QPointF(c * rx * u - s * ry * v, s * rx * u + c * ry * v); };
        path.cubicTo(back(px1, py1), back(px2, py2), back(px3, py3));
    }
}

// Keeps the sign of x, unlike vln_chartNormalizeDegrees(): -7 becomes about -0.717.
double vln_chartFmodAngle(double x)
{
    if (std::fabs(x) < 1e-5)
        return 0;
    const double r = std::fmod(std::fabs(x), 2 * vln_pi);
    return x < 0 ? -r : r;
}

// Computes atan(k * tan(angle)) without losing the quadrant or the whole turns, which atan() alone
// would drop. For k = 2 and 3/4 pi, atan(-2) is -1.107, and adding pi gives 2.034.
double vln_chartEllipseAngle(double k, double angle)
{
    const double r = vln_chartFmodAngle(angle);
    const double ar = std::fabs(r);
    // On the vertical axis the tangent has no finite value, and stretching leaves the direction as
    // it is.
    if (std::fabs(ar - vln_pi / 2) < 1e-5 || std::fabs(ar - 3 * vln_pi / 2) < 1e-5)
        return angle;
    const double a = std::atan(std::tan(r) * k) + (angle - r);
    // The correction follows the sign of the angle, so negative angles mirror positive ones.
    const double sign = std::fabs(angle) < 1e-5 ? 0.0 : (angle < 0 ? -1.0 : 1.0);
    if (ar > vln_pi / 2 && ar <= 3 * vln_pi / 2)
        return a + sign * vln_pi;
    if (ar > 3 * vln_pi / 2)
        return a + sign * 2 * vln_pi;
    return a;
}

double vln_chartNormalizeDegrees(double x)
{
    if (!std::isfinite(x))
        return 0;
    double r = std::fmod(x, 360.0);
    if (r < 0)
        r += 360.0;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which is turned into 0 to
    // keep the result below 360.
    return r >= 360.0 ? 0.0 : r;
}

int vln_chartCompare(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a > b ? 1 : -1;
}

int vln_chartFuzzyCompare(double a, double b)
{
    return vln_chartCompare(a, b, 1e-5);
}

double vln_chartDegreesToRadians(double degrees)
{
    return degrees * 0.017453292519943295;
}

double vln_chartRadiansToDegrees(double radians)
{
    return radians * 57.29577951308232;
}

int vln_chartRound(double x)
{
    const double r = std::floor(x + 0.5);
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
    // instead of reaching the cast. Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
    if (!(r > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (r > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

int vln_chartBound(int value, int min, int max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

double vln_chartAngle(double dx, double dy)
{
    if (dy != 0)
        return std::atan2(dy, dx);
    // A level vector to the left gives -pi, where atan2() with a positive zero would give +pi. The
    // zero vector gives 0.
    return dx < 0 ? -vln_pi : 0.0;
}

static double reduceDegrees(double a)
{
    if (std::fabs(a) >= 360.0)
        a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360.0;
    return a;
}

// Tells whether the turn from a to b in the given direction is at most the tolerance, all in
// degrees. From 350 to 5 with clockwise false, f becomes 365, so the turn is 15.
bool vln_chartIsAngleBetween(double a, double b, bool clockwise, double tolerance)
{
    const double eps = 1.1920928955078125e-7;
    double e = reduceDegrees(a);
    double f = reduceDegrees(b);
    // Different angles that reduce to the same direction, such as 0 and 360, span whole turns and
    // count as a match whatever the tolerance.
    if (std::fabs(e - f) < eps && std::fabs(a - b) > eps)
        return true;
    if (clockwise) {
        if (e < f)
            e += 360.0;
    } else {
        if (e > f)
            f += 360.0;
    }
    if (e > f)
        std::swap(e, f);
    return tolerance >= f - e;
}

static double reduceRadians(double a)
{
    const double turn = 2 * vln_pi;
    if (std::fabs(a) >= turn)
        a = std::fmod(a, turn);
    if (a < 0)
        a += turn;
    return a;
}

bool vln_chartPieSliceContains(const QRectF &rect, double start, double end, const QPointF &point, double hole)
{
    if (!rect.contains(point))
        return false;
    const QPointF c = rect.center();
    double u = reduceRadians(std::atan2(point.y() - c.y(), point.x() - c.x()));
    const double s = reduceRadians(start);
    const double e = reduceRadians(end);
    // Angles grow clockwise on screen, which is the counter-clockwise sense of the angle test.
    if (!vln_chartIsAngleBetween(
                vln_chartRadiansToDegrees(start), vln_chartRadiansToDegrees(end), false, 0.10000000149011612)) {
        // A slice whose reduced start exceeds its end crosses zero, so lying past either limit is
        // enough: from 350 to 20 degrees, 10 passes by u <= e. A full circle skips this test,
        // because its two ends reduce to the same angle.
        const bool inside = s <= e ? (u >= s && u <= e) : (u >= s || u <= e);
        if (!inside)
            return false;
    }
    const double mx = rect.width() * std::cos(u);
    const double my = rect.height() * std::sin(u);
    const double m = 0.5 * std::sqrt(mx * mx + my * my);
    const double d = std::hypot(point.x() - c.x(), point.y() - c.y());
    // The outer rim belongs to the slice but the hole's rim does not. With a hole of 0 the exact
    // centre is therefore left out.
    return d <= m && d > m * hole;
}

ChartEllipse::ChartEllipse(const QPointF &center, double rx, double ry)
    : m_center(center), m_rx(rx), m_ry(ry), m_area(rx * vln_pi * ry)
{ }

ChartEllipse ChartEllipse::fromRect(const QRectF &rect)
{
    return ChartEllipse(rect.center(), rect.width() / 2.0, rect.height() / 2.0);
}

double ChartEllipse::radiusAt(double angle) const
{
    const double a = m_rx * std::sin(angle);
    const double b = m_ry * std::cos(angle);
    const double denominator = std::sqrt(a * a + b * b);
    if (denominator < 1e-12)
        return 0;
    return m_rx * m_ry / denominator;
}

QPointF ChartEllipse::pointAt(double angle) const
{
    const double r = radiusAt(angle);
    // The sine is negated because y grows downwards, so angles here run counter-clockwise on
    // screen, opposite to vln_chartPieSliceContains().
    return m_center + QPointF(r * std::cos(angle), -r * std::sin(angle));
}

double ChartEllipse::polarAngle(double parametric) const
{
    if (std::fabs(m_rx) < 1e-12)
        return parametric;
    return vln_chartEllipseAngle(m_ry / m_rx, parametric);
}

// Converts both polar angles to parametric ones, where each radian sweeps rx * ry / 2. With radii
// 4 and 2, the span from 0 to pi/2 gives 2 pi, a quarter of the whole 8 pi. The result is negative
// if the angles run backwards.
double ChartEllipse::sectorArea(double from, double to) const
{
    if (std::fabs(m_rx) < 1e-12 || std::fabs(m_ry) < 1e-12)
        return 0;
    const double k = m_rx / m_ry;
    return (vln_chartEllipseAngle(k, to) - vln_chartEllipseAngle(k, from)) * m_rx * m_ry / 2.0;
}

// Inverse of sectorArea(): goes to the parametric angle, advances by the area's share, and
// converts back. With radii 4 and 2, an area of 2 pi from 0 ends at pi/2.
double ChartEllipse::angleForArea(double area, double start) const
{
    if (std::fabs(m_rx) < 1e-12 || std::fabs(m_ry) < 1e-12)
        return start;
    const double t0 = vln_chartEllipseAngle(m_rx / m_ry, start);
    return vln_chartEllipseAngle(m_ry / m_rx, t0 + 2.0 * area / (m_rx * m_ry));
}

// Stores the first point, then two controls and an end point for each span, 3n - 2 in all. Two
// points or fewer leave the list empty, so the caller has to handle that case.
void ChartSplineBuilder::build(const QList<QPointF> &points)
{
    bezierPoints.clear();
    const int n = int(points.size());
    if (n <= 2)
        return;
    bezierPoints.reserve(3 * n - 2);
    bezierPoints.append(points.at(0));
    for (int i = 0; i <= n - 2; ++i) {
        // The first and last points stand in for their missing neighbours. For x values 0, 6, 12
        // the first span gets controls at 0 + 6/6 = 1 and 6 - 12/6 = 4.
        const QPointF &prev = points.at(qMax(0, i - 1));
        const QPointF &p = points.at(i);
        const QPointF &next = points.at(i + 1);
        const QPointF &after = points.at(qMin(n - 1, i + 2));
        bezierPoints.append(p + (next - prev) / 6.0);
        bezierPoints.append(next - (after - p) / 6.0);
        bezierPoints.append(next);
    }
}

ChartMatrix::ChartMatrix(int rows, int columns)
{
    resize(rows, columns);
}

ChartMatrix::~ChartMatrix()
{
    release();
}

void ChartMatrix::release()
{
    for (int i = 0; i < m_rows; ++i)
        delete[] m_data[i];
    delete[] m_data;
    m_data = nullptr;
    m_rows = m_columns = 0;
}

// Old values are dropped, not carried over, and the new cells start at zero. A size of zero or
// less leaves an empty matrix.
void ChartMatrix::resize(int rows, int columns)
{
    release();
    if (rows <= 0 || columns <= 0)
        return;
    m_rows = rows;
    m_columns = columns;
    m_data = new double *[rows];
    for (int i = 0; i < rows; ++i)
        m_data[i] = new double[columns]();
}

// Gaussian elimination that works in place: the matrix and b are overwritten, so refill both
// before solving again. Use x after a true result.
bool ChartMatrix::solve(ChartVector &b, ChartVector &x)
{
    const int n = m_rows;
    if (n != m_columns || n != b.size() || n == 0)
        return false;
    for (int i = 0; i < n; ++i) {
        if (m_data[i][i] != 0)
            continue;
        for (int j = 0; j < n; ++j) {
            // Both conditions matter: after the swap, row i and row j each have a nonzero
            // diagonal. The entries of b move along to stay with their equations.
            if (j != i && m_data[j][i] != 0 && m_data[i][j] != 0) {
                std::swap(m_data[i], m_data[j]);
                std::swap(b.values[i], b.values[j]);
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (m_data[i][i] == 0)
                return false;
            const double factor = m_data[j][i] / m_data[i][i];
            for (int k = i; k < n; ++k)
                m_data[j][k] -= factor * m_data[i][k];
            b.values[j] -= factor * b.values[i];
        }
    }
    x.values = QList<double>(n, 0.0);
    for (int i = n - 1; i >= 0; --i) {
        // The elimination loop does not test the last diagonal cell, so a singular matrix may
        // first show up here.
        if (m_data[i][i] == 0)
            return false;
        double sum = b.values[i];
        for (int j = i + 1; j < n; ++j)
            sum -= m_data[i][j] * x.values[j];
        x.values[i] = sum / m_data[i][i];
    }
    return true;
}

bool vln_chartPolynomialNormalEquations(
        const double *xs, const double *ys, int count, int degree, ChartMatrix &matrix, ChartVector &vector)
{
    if (count < 2 || !xs || !ys)
        return false;
    // m is the number of coefficients. A degree of 0 or less fits a line; otherwise the degree is
    // capped at 6 and at count - 1. Three points with degree 5 give min(5, 6, 2) + 1 = 3.
    int m = 2;
    if (degree > 0)
        m = qMin(qMin(degree, 6), count - 1) + 1;
    matrix.resize(m, m);
    vector.values = QList<double>(m, 0.0);
    // Cell (j, k) is the sum of x to the power j + k, so 2m - 1 sums fill the whole matrix, five
    // of them for m = 3.
    QList<double> powers(2 * m - 1, 0.0);
    for (int i = 0; i < count; ++i) {
        double p = 1.0;
        for (int k = 0; k < 2 * m - 1; ++k) {
            powers[k] += p;
            if (k < m)
                vector.values[k] += ys[i] * p;
            p *= xs[i];
        }
    }
    for (int j = 0; j < m; ++j)
        for (int k = 0; k < m; ++k)
            matrix.at(j, k) = powers[j + k];
    return true;
}

bool vln_chartPolynomialFit(const double *xs, const double *ys, int count, int degree, QList<double> &coefficients)
{
    coefficients.clear();
    ChartMatrix matrix;
    ChartVector vector;
    if (!vln_chartPolynomialNormalEquations(xs, ys, count, degree, matrix, vector))
        return false;
    ChartVector solution;
    if (!matrix.solve(vector, solution) || solution.values.isEmpty())
        return false;
    // The solution starts with the constant term; the caller gets the highest power first. Points
    // (0,1), (1,3), (2,5) with degree 1 give 2, 1. After a failure the list stays empty.
    for (int i = solution.size() - 1; i >= 0; --i)
        coefficients.append(solution.values.at(i));
    return true;
}

VORLIN_END_NAMESPACE
