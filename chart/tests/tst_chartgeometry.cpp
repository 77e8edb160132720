/*
 * Checks the mathematics under the charts with numbers that can be worked out by hand: contours
 * and their conversion to painter paths, arcs turned into cubic curves, ellipse areas and angles,
 * angle helpers, pie slice hits, splines and polynomial fits. No chart is built; the tests call
 * the functions and small classes directly, and those with many inputs take them from a _data
 * slot. Beside the ordinary results they pin down what happens at the edges, such as zero radii,
 * NaN, equal end points or a matrix that cannot be solved.
 */
#include <QtGui/QPainterPath>
#include <QtTest/QtTest>
#include <VorlinChart/ChartGeometry.h>
#include <VorlinChart/ChartPainter.h>
#include <cmath>

VORLIN_USE_NAMESPACE

class tst_ChartGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contourAppends();
    void arcSplitting_data();
    void arcSplitting();
    void arcGuards();
    void arcScaledRadii();
    void contourToPath();
    void ellipseAngle_data();
    void ellipseAngle();
    void ellipseAreas();
    void ellipseDegenerate();
    void angleHelpers();
    void isAngleBetween_data();
    void isAngleBetween();
    void sliceContains_data();
    void sliceContains();
    void splineBuilder();
    void polynomialFit_data();
    void polynomialFit();
    void matrixSolveFailures();
};

// QPainterPath stores a cubic curve as one CurveToElement followed by two data elements, so
// counting the first kind gives one for each curve.
static int cubicCount(const QPainterPath &path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            ++n;
    }
    return n;
}

void tst_ChartGeometry::contourAppends()
{
    ChartContour contour;
    // Without a start point a contour has nothing to draw from, so segments appended to it are
    // dropped. After the start point is set below, the same calls are kept.
    contour.appendLine(QPointF(10, 10));
    contour.appendArc(QPointF(5, 5), 3, 3, true, false, 0);
    QVERIFY(contour.isEmpty());

    contour.startPoint = QPointF(0, 0);
    contour.appendLine(QPointF(10, 0));
    // A negative radius is raised to 0 and not made positive: -3 gives rx 0, while ry stays 5.
    contour.appendArc(QPointF(20, 0), -3, 5, true, false, 0);
    contour.appendCubic(QPointF(1, 1), QPointF(2, 2), QPointF(3, 3));
    QCOMPARE(contour.segments.size(), 3);
    auto *arc = dynamic_cast<ChartArcSegment *>(contour.segments.at(1));
    QVERIFY(arc);
    QCOMPARE(arc->rx, 0.0);
    QCOMPARE(arc->ry, 5.0);

    // Clearing also forgets the start point, which goes back to (-1, -1), so a new one must be set
    // before anything can be appended again.
    contour.clear();
    QVERIFY(contour.isNull());
    QCOMPARE(contour.startPoint, QPointF(-1, -1));
    QVERIFY(contour.closed);
}

void tst_ChartGeometry::arcSplitting_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("segments");
    QTest::newRow("90") << 90.0 << 1;
    // A piece may be slightly over a quarter turn: 90.05 degrees still fits in one curve, while
    // 90.1 takes two.
    QTest::newRow("90.05") << 90.05 << 1;
    QTest::newRow("90.1") << 90.1 << 2;
    // Just under a half turn on purpose. At exactly 180 degrees both arcs between the end points
    // are half circles, and the large-arc flag would no longer tell them apart.
    QTest::newRow("180") << 179.999 << 2;
    QTest::newRow("270") << 270.0 << 3;
}

void tst_ChartGeometry::arcSplitting()
{
    QFETCH(double, degrees);
    QFETCH(int, segments);
    // A circle of radius 100 centred at the origin, from angle 0 counter-clockwise on screen.
    const double r = 100;
    const double a = qDegreesToRadians(degrees);
    const QPointF start(r, 0);
    // The y axis points down on screen, hence the minus sign. For 270 degrees the end is (0, 100),
    // below the centre, and the large-arc flag is set because the arc is the longer way round.
    const QPointF end(r * std::cos(a), -r * std::sin(a));
    QPainterPath path(start);
    vln_chartPathArcTo(path, r, r, 0, degrees > 180, false, end.x(), end.y(), start.x(), start.y());
    QCOMPARE(cubicCount(path), segments);
    QVERIFY(qAbs(path.currentPosition().x() - end.x()) < 1e-6);
    QVERIFY(qAbs(path.currentPosition().y() - end.y()) < 1e-6);
    // Every point of the approximation stays near the circle.
    for (qreal t = 0; t <= 1.0; t += 0.125) {
        const QPointF p = path.pointAtPercent(t);
        QVERIFY2(qAbs(std::hypot(p.x(), p.y()) - r) < 0.1, qPrintable(QString::number(t)));
    }
}

void tst_ChartGeometry::arcGuards()
{
    // Zero radii give a straight line; coincident end points give nothing; no NaN reaches the path.
    QPainterPath line(QPointF(0, 0));
    vln_chartPathArcTo(line, 0, 10, 0, false, true, 10, 10, 0, 0);
    // Two elements are the initial move and one line. In the case below, a single element means
    // that the move is all there is.
    QCOMPARE(line.elementCount(), 2);
    QCOMPARE(line.currentPosition(), QPointF(10, 10));

    QPainterPath same(QPointF(5, 5));
    vln_chartPathArcTo(same, 10, 10, 0, false, true, 5, 5, 5, 5);
    QCOMPARE(same.elementCount(), 1);

    QPainterPath nan(QPointF(0, 0));
    // Only the finiteness of the points is checked here; what shape a NaN radius gives is left
    // open.
    vln_chartPathArcTo(nan, qQNaN(), 10, 0, false, true, 5, 5, 0, 0);
    for (int i = 0; i < nan.elementCount(); ++i)
        QVERIFY(std::isfinite(nan.elementAt(i).x) && std::isfinite(nan.elementAt(i).y));
}

void tst_ChartGeometry::arcScaledRadii()
{
    // Radii too small for the chord grow just enough: a half circle over the chord.
    QPainterPath path(QPointF(0, 0));
    // The end points are 100 apart, so the least radius that joins them is 50. The arc is then a
    // half circle, made of two quarter curves and 50 high.
    vln_chartPathArcTo(path, 1, 1, 0, false, true, 100, 0, 0, 0);
    QCOMPARE(cubicCount(path), 2);
    const QRectF bounds = path.boundingRect();
    QVERIFY(qAbs(bounds.height() - 50) < 0.5);
    QVERIFY(qAbs(bounds.width() - 100) < 0.01);
}

void tst_ChartGeometry::contourToPath()
{
    ChartContour contour;
    contour.startPoint = QPointF(0, 0);
    contour.appendLine(QPointF(100, 0));
    // The arc starts where the line ended, at (100, 0), and with radius 50 comes back to the
    // origin as a half circle, which makes two curves.
    contour.appendArc(QPointF(0, 0), 50, 50, true, false, 0);
    contour.appendCubic(QPointF(1, 1), QPointF(2, 2), QPointF(3, 3));
    QPainterPath path;
    ChartPainter painter;
    painter.appendContourToPath(path, &contour);
    QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
    QCOMPARE(path.elementAt(1).type, QPainterPath::LineToElement);
    QCOMPARE(cubicCount(path), 2); // the arc; the Bezier segment is skipped
    // Still the end of the arc: had the Bezier segment been used, the path would stand at (3, 3).
    QCOMPARE(path.currentPosition(), QPointF(0, 0));

    QPainterPath untouched;
    // The painter takes any segment but draws only contours, so a lone line and a null pointer
    // both leave the path as it was.
    ChartLineSegment notAContour(QPointF(1, 1));
    painter.appendContourToPath(untouched, &notAContour);
    painter.appendContourToPath(untouched, nullptr);
    QVERIFY(untouched.isEmpty());
}

void tst_ChartGeometry::ellipseAngle_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    // The tangent has no finite value at a right angle, so the result must be the angle itself,
    // whatever the ratio k is.
    QTest::newRow("right angle") << 3.0 << M_PI / 2 << M_PI / 2;
    QTest::newRow("circle 1") << 1.0 << 1.0 << 1.0;
    QTest::newRow("circle 2.5") << 1.0 << 2.5 << 2.5;
    // With k 1 the angle must come back unchanged. Angles beyond a half turn, and negative ones,
    // show that the result is not folded into the range of the arc tangent.
    QTest::newRow("circle 4") << 1.0 << 4.0 << 4.0;
    QTest::newRow("circle 6") << 1.0 << 6.0 << 6.0;
    QTest::newRow("circle -2") << 1.0 << -2.0 << -2.0;
    QTest::newRow("flat 45") << 2.0 << M_PI / 4 << std::atan(2.0);
    // The tangent of the result is k times that of the angle, in the same quadrant. At 45 degrees
    // and k 2 that gives atan(2), about 1.107; at 135 degrees it gives pi less that, about 2.034.
    QTest::newRow("flat 135") << 2.0 << 3 * M_PI / 4 << M_PI - std::atan(2.0);
}

void tst_ChartGeometry::ellipseAngle()
{
    QFETCH(double, k);
    QFETCH(double, angle);
    QFETCH(double, expected);
    QVERIFY2(qAbs(vln_chartEllipseAngle(k, angle) - expected) < 1e-9,
            qPrintable(QString::number(vln_chartEllipseAngle(k, angle))));
}

void tst_ChartGeometry::ellipseAreas()
{
    const ChartEllipse e(QPointF(0, 0), 2, 1);
    QVERIFY(qAbs(e.area() - 2 * M_PI) < 1e-12);
    // The whole area is pi * 2 * 1, so a quarter turn from the axis holds pi / 2. The next line
    // goes the other way, from that area and the start angle back to the end angle.
    QVERIFY(qAbs(e.sectorArea(0, M_PI / 2) - M_PI / 2) < 1e-9);
    QVERIFY(qAbs(e.angleForArea(M_PI / 2, 0) - M_PI / 2) < 1e-9);
    // Area and angle are inverse of each other also off the axes.
    const double end = e.angleForArea(1.0, 0.3);
    QVERIFY(qAbs(e.sectorArea(0.3, end) - 1.0) < 1e-9);

    QCOMPARE(e.radiusAt(0), 2.0);
    QCOMPARE(e.radiusAt(M_PI / 2), 1.0);
    // A quarter turn leads to y = -1, which is up on screen: the ellipse counts its angles
    // counter-clockwise.
    const QPointF top = e.pointAt(M_PI / 2);
    QVERIFY(qAbs(top.x()) < 1e-12 && qAbs(top.y() + 1) < 1e-12);

    const ChartEllipse fromRect = ChartEllipse::fromRect(QRectF(0, 0, 200, 100));
    QCOMPARE(fromRect.center(), QPointF(100, 50));
    QCOMPARE(fromRect.radiusX(), 100.0);
}

void tst_ChartGeometry::ellipseDegenerate()
{
    // With both radii 0 there is no area to divide by. The functions then give back what they got:
    // the centre, the start angle or the angle asked for.
    const ChartEllipse flat(QPointF(5, 5), 0, 0);
    QCOMPARE(flat.radiusAt(1.0), 0.0);
    QCOMPARE(flat.pointAt(1.0), QPointF(5, 5));
    QCOMPARE(flat.sectorArea(0, 1), 0.0);
    QCOMPARE(flat.angleForArea(3, 0.5), 0.5);
    QCOMPARE(flat.polarAngle(0.7), 0.7);
}

void tst_ChartGeometry::angleHelpers()
{
    QCOMPARE(vln_chartNormalizeDegrees(-10.5), 349.5);
    QCOMPARE(vln_chartNormalizeDegrees(370.5), 10.5);
    // The range is 0 up to but not including 360, so two full turns come out as 0.
    QCOMPARE(vln_chartNormalizeDegrees(720), 0.0);
    // Straight left gives -pi, where std::atan2(0, -1) would give +pi. The arguments are x, then
    // y, also the reverse of atan2.
    QCOMPARE(vln_chartAngle(-1, 0), -M_PI);
    QCOMPARE(vln_chartAngle(1, 0), 0.0);
    QCOMPARE(vln_chartAngle(0, 1), M_PI / 2);
    QCOMPARE(vln_chartRound(2.5), 3);
    // Halves are rounded up, towards positive infinity: 2.5 gives 3 but -2.5 gives -2, where
    // std::round would give -3. A value too large for int stops at INT_MAX.
    QCOMPARE(vln_chartRound(-2.5), -2);
    QCOMPARE(vln_chartRound(1e300), INT_MAX);
    QCOMPARE(vln_chartBound(5, 0, 3), 3);
    QCOMPARE(vln_chartBound(-1, 0, 3), 0);
    QCOMPARE(vln_chartCompare(1.0, 1.0 + 1e-7, 1e-6), 0);
    QCOMPARE(vln_chartFuzzyCompare(2, 1), 1);
    QCOMPARE(vln_chartFuzzyCompare(1, 2), -1);
    // An angle this close to 0 is taken as exactly 0.
    QCOMPARE(vln_chartFmodAngle(1e-6), 0.0);
    // Whole turns are removed but the sign stays: -7 becomes 2 * pi - 7, about -0.717, and not a
    // positive angle.
    QVERIFY(qAbs(vln_chartFmodAngle(-7.0) + (7.0 - 2 * M_PI)) < 1e-12);
    QVERIFY(qAbs(vln_chartRadiansToDegrees(vln_chartDegreesToRadians(33.0)) - 33.0) < 1e-12);
}

void tst_ChartGeometry::isAngleBetween_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("expected");
    // The expected values follow the turn from a to b in the given direction and ask whether it is
    // no larger than the tolerance, with a whole turn counting as none. From 10 to 10.05 it is
    // 0.05 counter-clockwise but 359.95 clockwise, so only the first passes.
    QTest::newRow("whole turn") << 0.0 << 360.0 << true << 0.1 << true;
    QTest::newRow("thin slice") << 10.0 << 10.05 << false << 0.1 << true;
    QTest::newRow("thin slice clockwise") << 10.0 << 10.05 << true << 0.1 << false;
    QTest::newRow("quarter") << 0.0 << 90.0 << true << 0.1 << false;
    QTest::newRow("quarter ccw") << 0.0 << 90.0 << false << 0.1 << false;
    QTest::newRow("wide tolerance") << 0.0 << 90.0 << false << 90.0 << true;
    // The turn crosses 0: from 359.95 to 0.02 is 0.07, although the numbers themselves are far
    // apart.
    QTest::newRow("across zero") << 359.95 << 0.02 << false << 0.1 << true;
}

void tst_ChartGeometry::isAngleBetween()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, clockwise);
    QFETCH(double, tolerance);
    QFETCH(bool, expected);
    QCOMPARE(vln_chartIsAngleBetween(a, b, clockwise, tolerance), expected);
}

void tst_ChartGeometry::sliceContains_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("inside");
    const QPointF c(100, 100);
    // On a rectangle of 200 by 200 with half the radius cut out, the ring lies between 50 and 100
    // from the centre. Positive angles go down the screen here, opposite to ChartEllipse::pointAt.
    const QPointF dir(std::cos(M_PI / 4), std::sin(M_PI / 4));
    QTest::newRow("ring") << c + 75 * dir << 0.0 << M_PI / 2 << true;
    QTest::newRow("hole") << c + 25 * dir << 0.0 << M_PI / 2 << false;
    QTest::newRow("centre") << c << 0.0 << M_PI / 2 << false;
    QTest::newRow("other quarter") << c + 75 * QPointF(-dir.x(), dir.y()) << 0.0 << M_PI / 2 << false;
    // Inside the bounding rectangle at (199, 149.5), but about 111 from the centre and so outside
    // the circle of 100.
    QTest::newRow("beyond edge") << c + 99 * QPointF(1, 0.5) << 0.0 << M_PI / 2 << false;
    QTest::newRow("outside rect") << QPointF(250, 100) << 0.0 << M_PI / 2 << false;
    // The slice runs from 270 degrees through 0 to 45, so its end is smaller than its start. The
    // point lies at about 354 degrees.
    QTest::newRow("wrapping slice") << c + 75 * QPointF(1, -0.1) << 3 * M_PI / 2 << M_PI / 4 << true;
    QTest::newRow("whole turn") << c + 75 * QPointF(-1, 0) << 0.0 << 2 * M_PI << true;
    // A slice with almost no sweep is taken as a whole turn, so even a point on the far side
    // counts as inside.
    QTest::newRow("hair slice") << c + 75 * QPointF(-1, 0) << 1.0 << 1.0005 << true;
}

void tst_ChartGeometry::sliceContains()
{
    QFETCH(QPointF, point);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, inside);
    QCOMPARE(vln_chartPieSliceContains(QRectF(0, 0, 200, 200), start, end, point, 0.5), inside);
}

void tst_ChartGeometry::splineBuilder()
{
    ChartSplineBuilder builder;
    builder.build({QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)});
    // The points come as knot, two control points, knot and so on: n knots give 3n - 2 points, 7
    // for three and 10 for four. Each control point lies a sixth of the way between its knot's two
    // neighbours, an end knot standing in for its missing one. For the middle knot that is (20, 0)
    // / 6, hence 10 - 10/3 = 20/3 and 40/3.
    const QList<QPointF> expected = {QPointF(0, 0), QPointF(5.0 / 3, 5.0 / 3), QPointF(20.0 / 3, 10), QPointF(10, 10),
            QPointF(40.0 / 3, 10), QPointF(55.0 / 3, 5.0 / 3), QPointF(20, 0)};
    QCOMPARE(builder.bezierPoints.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(QLineF(builder.bezierPoints.at(i), expected.at(i)).length() < 1e-9, qPrintable(QString::number(i)));
    }
    // Two points are too few for a spline. The result must be empty although the builder still
    // held seven points from the call before.
    builder.build({QPointF(0, 0), QPointF(1, 1)});
    QVERIFY(builder.bezierPoints.isEmpty());
    builder.build({QPointF(0, 0), QPointF(1, 1), QPointF(2, 0), QPointF(3, 1)});
    QCOMPARE(builder.bezierPoints.size(), 10);
}

void tst_ChartGeometry::polynomialFit_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QList<double>>("coefficients");
    // Coefficients start with the highest power: 1, 2, 3 stands for x * x + 2 * x + 3, which gives
    // 3, 6 and 11 at 0, 1 and 2.
    QTest::newRow("quadratic") << QList<double> {0, 1, 2} << QList<double> {3, 6, 11} << 2 << QList<double> {1, 2, 3};
    QTest::newRow("degree 0 is a line") << QList<double> {0, 1, 2, 3} << QList<double> {1, 3, 5, 7} << 0
                                        << QList<double> {2, 1};
    // Three points settle at most a quadratic, so degree 5 is lowered to 2 and gives the same
    // answer as the first row. A degree of 0 is raised to 1 in the row above.
    QTest::newRow("degree above count") << QList<double> {0, 1, 2} << QList<double> {3, 6, 11} << 5
                                        << QList<double> {1, 2, 3};
}

void tst_ChartGeometry::polynomialFit()
{
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    QFETCH(int, degree);
    QFETCH(QList<double>, coefficients);
    QList<double> result;
    QVERIFY(vln_chartPolynomialFit(xs.constData(), ys.constData(), int(xs.size()), degree, result));
    QCOMPARE(result.size(), coefficients.size());
    for (int i = 0; i < result.size(); ++i)
        QVERIFY2(qAbs(result.at(i) - coefficients.at(i)) < 1e-6, qPrintable(QString::number(result.at(i))));
}

void tst_ChartGeometry::matrixSolveFailures()
{
    // Starts with a value in it, so that the check below shows a failed fit empties the list and
    // leaves no old coefficients behind.
    QList<double> result {42};
    const double x = 1, y = 2;
    QVERIFY(!vln_chartPolynomialFit(&x, &y, 1, 2, result));
    QVERIFY(result.isEmpty());

    // Degree 9 with 20 points is limited to 6: seven coefficients.
    QList<double> xs, ys;
    for (int i = 0; i < 20; ++i) {
        xs.append(i * 0.1);
        ys.append(1 + xs.last());
    }
    QVERIFY(vln_chartPolynomialFit(xs.constData(), ys.constData(), 20, 9, result));
    QCOMPARE(result.size(), 7);

    // All x equal: the normal equations are singular and the fit fails without dividing by zero.
    QList<double> same {2, 2, 2};
    // The count of 3 limits what is read, so the longer list of y values can be used again here.
    QVERIFY(!vln_chartPolynomialFit(same.constData(), ys.constData(), 3, 2, result));

    ChartMatrix m(2, 3);
    ChartVector b, out;
    // The right side has one value for each of the two rows, so the matrix not being square is
    // what makes the solution fail.
    b.values = {1, 2};
    QVERIFY(!m.solve(b, out));
}

// Paths, points and plain numbers need no window system, so a core application is enough here.
QTEST_GUILESS_MAIN(tst_ChartGeometry)
#include "tst_chartgeometry.moc"
