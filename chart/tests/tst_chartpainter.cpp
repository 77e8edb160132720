#include "ChartTestSupport.h"
#include "bodies/ChartBodyPainter_p.h"
#include "geometry/ChartGeometry.h"
#include "painter/ChartAliasedRects_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartCurveStroke_p.h"
#include "painter/ChartDirectBlend_p.h"
#include "painter/ChartEngineFill_p.h"
#include "painter/ChartFillQueue_p.h"
#include "painter/ChartPainter_p.h"
#include "painter/ChartStrokeCoverage_p.h"
#include "painter/ChartThinStroke_p.h"
#include "painter/ChartWideBorder_p.h"
#include "painter/ChartWideLine_p.h"
#include "title/ChartGlyphTable_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>
#include <VorlinChart/ChartFillDrawHelper.h>
#include <VorlinChart/ChartLineDrawHelper.h>
#include <VorlinChart/ChartPainter.h>
#include <cmath>
#include <vector>

namespace {
// Runs a drawing call on a recording device and returns what reached the engine.
template<typename F>
QList<RecordingEngine::Op> record(F draw)
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        draw(&painter);
    }
    return device.engine().ops;
}

QImage paintImage(const std::function<void(QPainter *)> &draw, const QSize &size = QSize(100, 100))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(&painter);
    painter.end();
    return image;
}

// Outlines of every kind the engine's fill meets: crossing and overlapping pieces wound either way, curves long
// and tiny, pieces on whole pixels, the stroked outline of a thin slice.
QPainterPath engineFillShape(int shape)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (shape) {
    case 0: // a star crossing itself, and a triangle over it wound the other way
        path.moveTo(60, 8);
        path.lineTo(95.3, 91.7);
        path.lineTo(12.2, 37.1);
        path.lineTo(108.9, 36.6);
        path.lineTo(25.4, 92.05);
        path.closeSubpath();
        path.moveTo(40.5, 20.25);
        path.lineTo(70.75, 85.5);
        path.lineTo(90.1, 22.3);
        path.closeSubpath();
        break;
    case 1: // long curves
        path.moveTo(10.3, 50.6);
        path.cubicTo(30, -20, 90, 130, 110.7, 40.2);
        path.cubicTo(80.2, 95.5, 40.4, 99.9, 10.3, 50.6);
        break;
    case 2: // curves a pixel or two long, then back by a line
        path.moveTo(50.2, 50.7);
        path.cubicTo(50.6, 50.1, 51.1, 51.4, 51.3, 50.9);
        path.cubicTo(51.9, 50.3, 52.2, 51.7, 52.8, 52.1);
        path.cubicTo(53.0, 52.5, 53.4, 52.2, 53.9, 52.8);
        path.lineTo(40.1, 70.3);
        path.closeSubpath();
        break;
    case 3: // boxes on whole and half pixels, one inside another wound the other way
        path.addRect(10, 10, 60, 40);
        path.moveTo(20, 20.5);
        path.lineTo(20, 40.5);
        path.lineTo(50, 40.5);
        path.lineTo(50, 20.5);
        path.closeSubpath();
        path.addRect(40, 30, 60, 55);
        break;
    case 4: { // the outline of a thin slice's border, as a pen of 1 makes it
        const QPainterPath slice = vln_chartSlicePath(QPointF(20.4, 90.6), 85, 85, 0, 40, 2.5);
        QPainterPathStroker stroker(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        stroker.setCurveThreshold(0.25);
        path = stroker.createStroke(slice);
        break;
    }
    default: { // the borders of a fan of thin slices round a centre on a whole pixel, in one outline: level,
        // upright and slanted edges share rows far apart, and meet on pixel borders
        QPainterPathStroker stroker(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        stroker.setCurveThreshold(0.25);
        for (const double start : {-1.0, 30.0, 88.5, 135.0, 179.0, 200.0, 268.0, 300.0})
            path.addPath(stroker.createStroke(vln_chartSlicePath(QPointF(60, 50), 45, 45, 0, start, 2.2)));
        path.setFillRule(Qt::WindingFill);
        break;
    }
    }
    return path;
}

QPainterPath polygonPath(const QList<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QDomElement element(const QString &xml)
{
    static QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}
} // namespace

class tst_ChartPainter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shadowSettings();
    void shadowedPrimitives();
    void rectangles();
    void gradientDirections_data();
    void gradientDirections();
    void gradientGuards();
    void tallGradientFills_data();
    void tallGradientFills();
    void coverageFills_data();
    void coverageFills();
    void coverageFillsStraightIntoImage_data();
    void coverageFillsStraightIntoImage();
    void radialColoursUnderScale_data();
    void radialColoursUnderScale();
    void radialColoursOutOfRange_data();
    void radialColoursOutOfRange();
    void coverageFillsExact_data();
    void coverageFillsExact();
    void coverageFillGuards();
    void engineFills_data();
    void engineFills();
    void engineFillGuards();
    void fillsUnderFractionalClip_data();
    void fillsUnderFractionalClip();
    void engineStrokes_data();
    void engineStrokes();
    void enginePolygonOutlines_data();
    void enginePolygonOutlines();
    void strokeCoverage_data();
    void strokeCoverage();
    void strokeCoverageGuards();
    void strokeCoverageKept();
    void strokeCoverageKeptButChanged();
    void strokeCoverageKeptDrawnAside_data();
    void strokeCoverageKeptDrawnAside();
    void wideLines_data();
    void wideLines();
    void wideLineGuards();
    void thinPolylines_data();
    void thinSeparatePieces_data();
    void thinSeparatePieces();
    void thinPolylines();
    void thinPolylineGuards();
    void thinPolygonOutlines_data();
    void thinPolygonOutlines();
    void thinCurves_data();
    void thinCurves();
    void thinCurveGuards_data();
    void thinCurveGuards();
    void widePolylines_data();
    void widePolylines();
    void widePolylineGuards();
    void aliasedRectOutlines_data();
    void aliasedRectOutlines();
    void aliasedRectOutlineGuards();
    void aliasedWideRectOutlines_data();
    void aliasedWideRectOutlines();
    void aliasedWideRectOutlineGuards();
    void squareBorders_data();
    void squareBorders();
    void roundFrames_data();
    void roundFrames();
    void fillsUnderWideBorder_data();
    void fillsUnderWideBorder();
    void widePolylinesPassOverOnlyWhole_data();
    void widePolylinesPassOverOnlyWhole();
    void widePolylineHalvesKeepPicture_data();
    void widePolylineHalvesKeepPicture();
    void wideBorderKeptAlike_data();
    void wideBorderKeptAlike();
    void largeFillsAlike();
    void uprightRunsLaidAlike_data();
    void uprightRunsLaidAlike();
    void fillsSweptIntoCellsAlike_data();
    void fillsSweptIntoCellsAlike();
    void packedPointsReadBack_data();
    void packedPointsReadBack();
    void longWidePolylines_data();
    void longWidePolylines();
    void keptColumnsFillMatchesStraight_data();
    void keptColumnsFillMatchesStraight();
    void fillsUnderThinBorder_data();
    void fillsUnderThinBorder();
    void wideBorderLaysChangedRows_data();
    void wideBorderLaysChangedRows();
    void thinBorderSettles();
    void thinBorderGoesOn_data();
    void thinBorderGoesOn();
    void thinBorderSettledWithin_data();
    void thinBorderSettledWithin();
    void wideBorderGoesOn_data();
    void wideBorderGoesOn();
    void settledBorderStrokesAsPlain_data();
    void settledBorderStrokesAsPlain();
    void fillsUnderBorderAroundHub_data();
    void fillsUnderBorderAroundHub();
    void lines();
    void splines();
    void thinSplinesKeepTheirTips_data();
    void thinSplinesKeepTheirTips();
    void splineAreas();
    void brushFill();
    void stateStacks();
    void restoresPenAndBrush();
    void fillHelper();
    void fillHelperXml();
    void rotatedCopy_data();
    void rotatedCopy();
    void lineHelper();
    void slicePaths();
    void sliceGuards();
    void gradientSlices_data();
    void gradientSlices();
    void wholeTurnHasNoSeam_data();
    void wholeTurnHasNoSeam();
    void torusSlices_data();
    void torusSlices();
    void torusCutFaces_data();
    void torusCutFaces();
    void nearLineOrigins_data();
    void nearLineOrigins();
    void radialAngles();
    void textBoundingRect();
    void glyphTableMeasures_data();
    void glyphTableMeasures();
    void glyphTablesShared();
    void glyphTableDraws_data();
    void glyphTableDraws();
    void centredTextKept_data();
    void centredTextKept();
    void directBlendAsEngine_data();
    void directBlendAsEngine();
};

void tst_ChartPainter::shadowSettings()
{
    ChartPainter painter;
    painter.setShadowMode(true, QPointF(2, 2));
    QColor grey(169, 169, 169);
    grey.setAlphaF(0.3f);
    QCOMPARE(painter.shadowBrush().color(), grey);
    painter.setShadow(true, QColor(10, 20, 30), 140, 0, 5);
    QCOMPARE(painter.shadowOffset(), QPointF(5, 0));
    QCOMPARE(painter.shadowBrush().color(), QColor(10, 20, 30, 140));
    painter.setShadow(true, QColor(10, 20, 30), 140, 90, 5);
    QVERIFY(qAbs(painter.shadowOffset().x()) < 1e-9 && qAbs(painter.shadowOffset().y() + 5) < 1e-9);
    painter.setShadow(true, QColor(10, 20, 30), 140, 315, 4);
    QVERIFY(qAbs(painter.shadowOffset().x() - 2.83) < 0.01 && qAbs(painter.shadowOffset().y() - 2.83) < 0.01);
    // Switching off keeps offset and colour; switching on again keeps the colour.
    painter.setShadowMode(false, QPointF(2, 2));
    QVERIFY(!painter.isShadowMode());
    painter.setShadowMode(true, QPointF(1, 1));
    QCOMPARE(painter.shadowBrush().color(), QColor(10, 20, 30, 140));
}

void tst_ChartPainter::shadowedPrimitives()
{
    ChartPainter painter;
    painter.setShadow(true, QColor(50, 50, 50), 100, 0, 3);
    const QList<QPointF> points = {QPointF(0, 0), QPointF(10, 10)};
    const auto ops = record([&](QPainter *p) {
        painter.fillGradientRect(p, QRectF(10, 10, 20, 20), Qt::red, Qt::blue, 0, 0, 0);
        painter.fillRoundedRect(p, QRectF(10, 10, 20, 20), Qt::green, 0, 0);
        painter.drawLine(p, QPointF(0, 0), QPointF(10, 0), Qt::red, 2);
        painter.fillGradientPolygon(p, points + QList<QPointF> {QPointF(0, 10)}, Qt::red, Qt::blue, 0);
    });
    QCOMPARE(ops.size(), 4);
    QCOMPARE(ops.at(0).rect, QRectF(13, 10, 20, 20));
    const QGradientStops stops = ops.at(0).brush.gradient()->stops();
    QCOMPARE(stops.first().second, QColor(50, 50, 50, 100));
    QCOMPARE(stops.last().second, QColor(50, 50, 50, 100));
    // fillRoundedRect ignores shadow mode.
    QCOMPARE(ops.at(1).rect, QRectF(10, 10, 20, 20));
    QCOMPARE(ops.at(1).brush.color(), QColor(Qt::green));
    QCOMPARE(ops.at(2).points, (QList<QPointF> {QPointF(3, 0), QPointF(13, 0)}));
    QCOMPARE(ops.at(2).pen.color(), QColor(50, 50, 50, 100));
    QCOMPARE(ops.at(3).points.first(), QPointF(3, 0));
    QCOMPARE(points.first(), QPointF(0, 0)); // the caller's list is untouched
}

void tst_ChartPainter::rectangles()
{
    ChartPainter painter;
    const auto ops = record([&](QPainter *p) {
        painter.fillRoundedRect(p, QRectF(0, 0, 10, 10), Qt::red, 0, 5);
        painter.fillRoundedRect(p, QRectF(0, 0, 10, 10), Qt::red, 3, 3);
        painter.fillGradientRect(p, QRectF(0, 0, 10, 10), Qt::red, Qt::blue, 1, 0, 5);
        painter.drawRectFrame(p, QRectF(1, 1, 8, 8), Qt::black, 2, 0, 4);
        painter.drawRectFrame(p, QRectF(1, 1, 8, 8), Qt::black, 2, 4, 4);
        painter.drawBorder(p, QRectF(1, 1, 8, 8), Qt::black, 1, 0, 0);
    });
    QCOMPARE(ops.size(), 6);
    QCOMPARE(ops.at(0).kind, QStringLiteral("rect"));
    QCOMPARE(ops.at(1).kind, QStringLiteral("path"));
    QCOMPARE(ops.at(1).pen.color().alpha(), 0);
    // Rounded with x radius 0, which Qt draws as the plain rectangle, with the gradient.
    QCOMPARE(ops.at(2).brush.style(), Qt::LinearGradientPattern);
    QCOMPARE(ops.at(2).rect, QRectF(0, 0, 10, 10));
    QCOMPARE(ops.at(3).kind, QStringLiteral("rect"));
    QCOMPARE(ops.at(3).pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(ops.at(3).pen.capStyle(), Qt::SquareCap);
    QCOMPARE(ops.at(3).pen.width(), 2);
    QCOMPARE(ops.at(4).kind, QStringLiteral("path"));
    QCOMPARE(ops.at(5).pen.joinStyle(), Qt::BevelJoin);
}

void tst_ChartPainter::gradientDirections_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("blueAt");
    QTest::newRow("TopToBottom") << 0 << QPoint(50, 1) << QPoint(50, 98);
    QTest::newRow("BottomToTop") << 1 << QPoint(50, 98) << QPoint(50, 1);
    QTest::newRow("LeftToRight") << 2 << QPoint(1, 50) << QPoint(98, 50);
    QTest::newRow("RightToLeft") << 3 << QPoint(98, 50) << QPoint(1, 50);
    QTest::newRow("TopLeftToBottomRight") << 4 << QPoint(1, 1) << QPoint(98, 98);
    QTest::newRow("BottomRightToTopLeft") << 5 << QPoint(98, 98) << QPoint(1, 1);
    QTest::newRow("TopRightToBottomLeft") << 6 << QPoint(1, 98) << QPoint(98, 1);
    QTest::newRow("BottomLeftToTopRight") << 7 << QPoint(98, 1) << QPoint(1, 98);
    QTest::newRow("ToCenterHorizontal") << 8 << QPoint(1, 50) << QPoint(50, 50);
    QTest::newRow("FromCenterVertical") << 11 << QPoint(50, 50) << QPoint(50, 1);
}

void tst_ChartPainter::gradientDirections()
{
    QFETCH(int, direction);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, blueAt);
    // The first colour is red, the second blue.
    const QImage image = paintImage([&](QPainter *p) {
        ChartPainter::fillGradientRectInDirection(direction, p, QRectF(0, 0, 100, 100), Qt::red, Qt::blue, 0, 0);
    });
    const QColor red = image.pixelColor(redAt);
    const QColor blue = image.pixelColor(blueAt);
    QVERIFY2(red.red() > 200 && red.blue() < 60, qPrintable(red.name()));
    QVERIFY2(blue.blue() > 200 && blue.red() < 60, qPrintable(blue.name()));

    // Above 11 nothing is drawn.
    const QImage none = paintImage([&](QPainter *p) {
        ChartPainter::fillGradientRectInDirection(12, p, QRectF(0, 0, 100, 100), Qt::red, Qt::blue, 0, 0);
    });
    QCOMPARE(none.pixelColor(50, 50), QColor(Qt::white));
}

void tst_ChartPainter::gradientGuards()
{
    ChartPainter painter;
    // A polygon without width, a circle without radius: nothing degenerate reaches the engine.
    const auto ops = record([&](QPainter *p) {
        painter.fillGradientPolygon(p, {QPointF(5, 0), QPointF(5, 10), QPointF(5, 20)}, Qt::red, Qt::blue, 1);
        painter.fillRadialEllipse(p, QPointF(5, 5), 0, 4, Qt::red, Qt::blue, 0);
        painter.fillRadialEllipse(p, QPointF(5, 5), qQNaN(), 4, Qt::red, Qt::blue, 0);
        painter.fillGradientPolygon(p, {}, Qt::red, Qt::blue, 1);
    });
    QCOMPARE(ops.size(), 1);
    QCOMPARE(ops.at(0).brush.style(), Qt::SolidPattern);
    QCOMPARE(ops.at(0).brush.color(), QColor(Qt::red));

    // A polygon gradient always runs across: kind 1 does not turn it.
    const QImage image = paintImage([&](QPainter *p) {
        painter.fillGradientPolygon(
                p, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}, Qt::red, Qt::blue, 1);
    });
    QVERIFY(image.pixelColor(2, 50).red() > 200);
    QVERIFY(image.pixelColor(97, 50).blue() > 200);
}

void tst_ChartPainter::tallGradientFills_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("shift");
    QTest::newRow("whole rows") << QRectF(10, 20, 7, 300) << 0 << false << 1.0 << 0.0;
    QTest::newRow("fractional edges") << QRectF(10.3, 20.6, 0.4, 290.7) << 1 << false << 1.0 << 0.0;
    QTest::newRow("fractional, antialiased") << QRectF(10.3, 20.6, 5.25, 290.7) << 0 << true << 1.0 << 0.0;
    QTest::newRow("across, antialiased") << QRectF(3.5, 0.25, 20.5, 350.5) << 4 << true << 1.0 << 0.0;
    QTest::newRow("short") << QRectF(10, 20.5, 7, 12) << 0 << true << 1.0 << 0.0;
    // On a painter that scales the cuts are whole device rows; edges on pixel centres there (quarters at ratio 2).
    QTest::newRow("ratio 2, edges on centres") << QRectF(10.25, 20.25, 0.75, 300.5) << 0 << false << 2.0 << 0.0;
    QTest::newRow("ratio 2, fractional") << QRectF(10.3, 20.6, 0.9, 290.7) << 1 << false << 2.0 << 0.0;
    QTest::newRow("ratio 2, shifted a half") << QRectF(10.25, 20.75, 3, 300.25) << 0 << false << 2.0 << 0.5;
    QTest::newRow("ratio 2, antialiased") << QRectF(10.3, 20.6, 5.25, 290.7) << 4 << true << 2.0 << 0.0;
    QTest::newRow("ratio 2, shifted a third") << QRectF(10.25, 20.75, 3, 300.25) << 0 << false << 2.0 << 1.0 / 3;
    QTest::newRow("ratio 1.5, shifted, antialiased") << QRectF(3.5, 0.3, 20.5, 350.2) << 1 << true << 1.5 << 0.25;
    QTest::newRow("ratio 1.5, shifted whole rows") << QRectF(3.5, 0.3, 20.5, 350.2) << 1 << false << 1.5 << 2.0;
    QTest::newRow("ratio 4") << QRectF(10.1, 20.7, 0.3, 300.6) << 0 << false << 4.0 << 0.0;
}

void tst_ChartPainter::tallGradientFills()
{
    // A tall fill cut into bands of whole rows gives the pixels of the same fill in one piece.
    QFETCH(QRectF, rect);
    QFETCH(int, kind);
    QFETCH(bool, antialiased);
    QFETCH(double, ratio);
    QFETCH(double, shift);
    ChartPainter painter;
    auto render = [&](int bandRows) {
        vln_setChartFillBandRows(bandRows);
        QImage image(QSize(40, 380) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(0, shift);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.fillGradientRect(&p, rect, QColor(200, 30, 30), QColor(30, 30, 200, 180), kind, 0, 0);
        return image;
    };
    const int saved = vln_chartFillBandRows();
    const QImage whole = render(0);
    const QImage banded = render(16);
    vln_setChartFillBandRows(saved);
    QCOMPARE(banded, whole);
    const QPointF centre = (rect.center() + QPointF(0, shift)) * ratio;
    QVERIFY(whole.pixelColor(int(centre.x()), int(centre.y())) != QColor(Qt::white));
}

namespace {
// Outlines of the kind large area series give, around (cx, cy).
QList<QPointF> spikes(double cx, double cy, double radius, int count, int turns = 1)
{
    // A star whose points reach almost to the centre and jump back and forth by a few pixels: many crossings per
    // row and slivers of no area; more turns than one overlap, which the fill rule decides.
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * turns * i / count;
        const double r = radius * (0.55 + 0.4 * std::sin(i * 0.07) + 0.05 * (i % 7));
        points.append(QPointF(cx + r * std::sin(angle), cy - r * std::cos(angle)));
    }
    return points;
}

QList<QPointF> scrambled(double cx, double cy, double radius, int count, int stride)
{
    // The spikes' radii with the angles taken out of order: each point jumps `stride` steps around the circle
    // from the one before, so that edges cross the whole figure and each other everywhere, as an area series
    // whose arguments are not sorted gives.
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * double((qint64(i) * stride) % count) / count;
        const double r = radius * (0.55 + 0.4 * std::sin(i * 0.07) + 0.05 * (i % 7));
        points.append(QPointF(cx + r * std::cos(angle), cy - r * std::sin(angle)));
    }
    return points;
}

QList<QPointF> shuffled(double cx, double cy, double radius, int count)
{
    // The spikes' radii at angles in a random order (the same in every run): edges cross the figure through
    // and near its centre, as an area series whose arguments come in no order gives.
    const std::vector<int> order = seededOrder(count, 0x9E3779B97F4A7C15ULL);
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * order[size_t(i)] / count;
        const double r = radius * (0.55 + 0.4 * std::sin(i * 0.07) + 0.05 * (i % 7));
        points.append(QPointF(cx + r * std::cos(angle), cy - r * std::sin(angle)));
    }
    return points;
}

QList<QPointF> starPolygon(double cx, double cy, double radius, int count, int skip)
{
    // A star polygon: every point joined to the one `skip` places on, long edges of every slope crossing each
    // other many times, with regions of every crossing count.
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * double((qint64(i) * skip) % count) / count + 0.1;
        points.append(QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle)));
    }
    return points;
}

QList<QPointF> saw(double left, double right, double base, int count)
{
    // A wide jagged band over a base line, closed down to it: an area series seen whole.
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(
                left + (right - left) * i / (count - 1), base - 20 - 60 * std::fabs(std::sin(i * 0.21)) - (i % 5) * 3));
    points.append(QPointF(right, base));
    points.append(QPointF(left, base));
    return points;
}
} // namespace

void tst_ChartPainter::coverageFills_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("brushKind"); // 0 plain, 1 translucent, 2 linear gradient, 3 radial gradient
    QTest::addColumn<int>("rule");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    const QRect none;
    const QList<QPointF> star = spikes(100, 90, 80, 1500);
    QTest::newRow("spikes, odd-even") << star << 1 << int(Qt::OddEvenFill) << 1.0 << QPointF() << none;
    QTest::newRow("spikes, winding") << star << 0 << int(Qt::WindingFill) << 1.0 << QPointF() << none;
    QTest::newRow("spikes, gradient") << star << 2 << int(Qt::OddEvenFill) << 1.0 << QPointF() << none;
    QTest::newRow("spikes, radial gradient, clipped")
            << star << 3 << int(Qt::OddEvenFill) << 1.0 << QPointF() << QRect(40, 30, 97, 71);
    QTest::newRow("spikes, ratio 2") << star << 1 << int(Qt::OddEvenFill) << 2.0 << QPointF() << none;
    QTest::newRow("spikes, fractional shift")
            << star << 2 << int(Qt::OddEvenFill) << 1.0 << QPointF(0.37, 0.61) << none;
    // Past every side of the image, and clipped inside it: rows carry the coverage of what lies outside.
    QTest::newRow("saw past the sides") << saw(-70, 260, 170, 1200) << 1 << int(Qt::OddEvenFill) << 1.0 << QPointF()
                                        << none;
    QTest::newRow("saw past the sides, clipped, ratio 2")
            << saw(-70, 260, 150, 1200) << 2 << int(Qt::OddEvenFill) << 2.0 << QPointF(3, -2) << QRect(20, 50, 150, 90);
    // Out of order: edges that cross the figure and one another; the parity of the crossings decides.
    const QList<QPointF> jumping = scrambled(100, 90, 80, 3000, 127);
    QTest::newRow("out of order, odd-even") << jumping << 1 << int(Qt::OddEvenFill) << 1.0 << QPointF() << none;
    QTest::newRow("out of order, odd-even, ratio 2")
            << jumping << 1 << int(Qt::OddEvenFill) << 2.0 << QPointF() << none;
    QTest::newRow("out of order, winding, ratio 2") << jumping << 0 << int(Qt::WindingFill) << 2.0 << QPointF() << none;
    // Self-crossing with long edges, flat and steep, and many narrow regions. (Where dozens of edges cross one
    // pixel, the painter's own fill strays from the exact coverage by more than its rounding, so these stay sparse.)
    const QList<QPointF> crossing = starPolygon(100, 90, 85, 101, 37);
    QTest::newRow("star polygon, odd-even") << crossing << 1 << int(Qt::OddEvenFill) << 1.0 << QPointF() << none;
    QTest::newRow("star polygon, odd-even, ratio 2")
            << crossing << 1 << int(Qt::OddEvenFill) << 2.0 << QPointF() << none;
    const QList<QPointF> twice = spikes(100, 40, 160, 2000, 2);
    QTest::newRow("two turns past the top, odd-even") << twice << 0 << int(Qt::OddEvenFill) << 1.0 << QPointF() << none;
    QTest::newRow("two turns past the top, winding") << twice << 0 << int(Qt::WindingFill) << 1.0 << QPointF() << none;
}

void tst_ChartPainter::coverageFills()
{
    // The fill from the pixels' coverage gives what the painter's own antialiased fill gives, up to the rounding
    // of an edge pixel.
    QFETCH(QList<QPointF>, points);
    QFETCH(int, brushKind);
    QFETCH(int, rule);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QBrush brush(QColor(30, 90, 200));
    if (brushKind == 1)
        brush = QBrush(QColor(200, 40, 30, 135));
    if (brushKind == 2) {
        QLinearGradient gradient(20, 0, 180, 40);
        gradient.setColorAt(0, QColor(0, 0, 255, 135));
        gradient.setColorAt(1, QColor(250, 200, 0, 200));
        brush = QBrush(gradient);
    } else if (brushKind == 3) {
        QRadialGradient gradient(100, 90, 90);
        gradient.setColorAt(0, QColor(255, 0, 0));
        gradient.setColorAt(1, QColor(0, 120, 0, 90));
        brush = QBrush(gradient);
    }
    bool taken = true;
    auto render = [&](bool coverage) {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (coverage)
            taken = vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::FillRule(rule), brush);
        else
            p.drawPolygon(points.constData(), int(points.size()), Qt::FillRule(rule));
        p.end();
        return image;
    };
    const int saved = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    const QImage painted = render(false);
    const QImage covered = render(true);
    vln_setChartCoverageFillPoints(saved);
    QVERIFY(taken);
    int differing = 0;
    const int largest = largestDifference(painted, covered, &differing);
    // A pixel whose coverage rounds one step apart differs by a step or two of 255; a wrong rule, a lost edge,
    // a shifted or unclipped fill differs by far more.
    QVERIFY2(largest <= 3, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    int changed = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            changed += painted.pixel(x, y) != qRgb(250, 250, 240) ? 1 : 0;
    }
    QVERIFY(changed > 1000);
}

namespace {
// The part of a closed polygon on one side of a line, as a closed polygon again (Sutherland and Hodgman): inside
// the half-plane every point keeps its winding number, outside it is 0, so the signed area of what is left is
// the integral of the winding number over the half-plane.
void clip(const QList<QPointF> &points, int axis, double at, bool below, QList<QPointF> *result)
{
    // Called per row on polygons of thousands of points: written through a pointer, as each point gives at most
    // two, rather than appended one by one.
    const qsizetype n = points.size();
    result->resize(2 * n);
    const QPointF *in = points.constData();
    QPointF *out = result->data();
    const QPointF *const start = out;
    auto inside = [&](const QPointF &p) { return below ? (axis ? p.y() : p.x()) <= at : (axis ? p.y() : p.x()) >= at; };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &a = in[i == 0 ? n - 1 : i - 1], &b = in[i];
        const bool ina = inside(a), inb = inside(b);
        if (ina != inb) {
            const double va = axis ? a.y() : a.x(), vb = axis ? b.y() : b.x();
            const double t = (at - va) / (vb - va);
            *out++ = a + (b - a) * t;
        }
        if (inb)
            *out++ = b;
    }
    result->resize(out - start);
}

// The integral of the winding number over each pixel of a row, given the polygon already cut to the row:
// the signed area of the polygon cut to each column, in (*areas)[x] for the column from x to x + 1. Cut to a
// column, a polygon keeps the parts of its edges over the column and gains upright sides on the column's lines,
// which add nothing to a sum of trapezoids under its edges: so each edge gives each column it passes over the
// trapezoid under its part there, and one walk over the edges gives every pixel of the row.
void columnAreas(const QList<QPointF> &row, double top, int width, std::vector<double> *areas)
{
    areas->assign(size_t(qMax(width, 0)), 0.0);
    const qsizetype n = row.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &a = row.at(i == 0 ? n - 1 : i - 1), &b = row.at(i);
        if (a.x() == b.x())
            continue;
        // Left to right; an edge running the other way gives the opposite sign. Heights from the row's top
        // keep the sums small.
        const bool forward = a.x() < b.x();
        const QPointF &l = forward ? a : b, &r = forward ? b : a;
        const double slope = (r.y() - l.y()) / (r.x() - l.x());
        const int first = qMax(0, int(std::floor(l.x()))), last = qMin(width - 1, int(std::ceil(r.x())) - 1);
        for (int x = first; x <= last; ++x) {
            const double x0 = qMax(l.x(), double(x)), x1 = qMin(r.x(), double(x + 1));
            if (x1 <= x0)
                continue;
            const double y0 = l.y() + slope * (x0 - l.x()) - top, y1 = l.y() + slope * (x1 - l.x()) - top;
            const double trapezoid = (x1 - x0) * (y0 + y1) / 2;
            (*areas)[size_t(x)] += forward ? -trapezoid : trapezoid;
        }
    }
}
} // namespace

void tst_ChartPainter::coverageFillsStraightIntoImage_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("brushKind");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    const QRect none;
    const QList<QPointF> star = spikes(100, 90, 80, 1500);
    const QList<QPointF> jumping = scrambled(100, 90, 80, 3000, 127);
    // 0 opaque, 1 translucent, 2 level gradient, 3 upright gradient, 4 slanted gradient, 5 radial gradient,
    // 6 level gradient under a brush transform that stretches it
    QTest::newRow("spikes, opaque") << star << 0 << 1.0 << QPointF() << none;
    QTest::newRow("spikes, translucent") << star << 1 << 1.0 << QPointF() << none;
    QTest::newRow("spikes, level gradient") << star << 2 << 1.0 << QPointF() << none;
    QTest::newRow("spikes, upright gradient") << star << 3 << 1.0 << QPointF() << none;
    QTest::newRow("spikes, slanted gradient") << star << 4 << 1.0 << QPointF() << none;
    QTest::newRow("out of order, radial gradient") << jumping << 5 << 1.0 << QPointF() << none;
    QTest::newRow("spikes, stretched level gradient, moved") << star << 6 << 1.0 << QPointF(7, -3) << none;
    QTest::newRow("spikes past the sides, level gradient") << star << 2 << 1.0 << QPointF(-40, 60) << none;
    // Inside a clip the box lies in, and past one it does not: the image of the box is then cut by the clip.
    QTest::newRow("spikes, clip around") << star << 2 << 1.0 << QPointF() << QRect(5, 5, 190, 172);
    QTest::newRow("spikes, clip across") << star << 3 << 1.0 << QPointF() << QRect(40, 30, 97, 71);
    QTest::newRow("spikes, fractional shift") << star << 2 << 1.0 << QPointF(0.37, 0.61) << none;
    QTest::newRow("spikes, level gradient, ratio 2") << star << 2 << 2.0 << QPointF() << none;
    QTest::newRow("out of order, upright gradient, ratio 2") << jumping << 3 << 2.0 << QPointF() << none;
    // Under the scale of a screen of ratio 2 or 1.5 the box is placed in device pixels, and so is the clip.
    QTest::newRow("spikes, opaque, ratio 2") << star << 0 << 2.0 << QPointF() << none;
    QTest::newRow("spikes, translucent, ratio 2, fractional shift") << star << 1 << 2.0 << QPointF(0.37, 0.61) << none;
    QTest::newRow("out of order, radial gradient, ratio 2") << jumping << 5 << 2.0 << QPointF() << none;
    QTest::newRow("spikes, slanted gradient, ratio 2") << star << 4 << 2.0 << QPointF() << none;
    QTest::newRow("spikes, clip across, ratio 2") << star << 0 << 2.0 << QPointF() << QRect(40, 30, 97, 71);
    QTest::newRow("spikes, clip across, ratio 1.5") << star << 1 << 1.5 << QPointF() << QRect(41, 31, 97, 71);
    QTest::newRow("out of order, radial gradient, ratio 1.5") << jumping << 5 << 1.5 << QPointF(0.2, 0.1) << none;
}

void tst_ChartPainter::coverageFillsStraightIntoImage()
{
    // A fill blended straight into the painter's image, taking its colours from one row or one column of the
    // brush where the brush changes along one axis only, is the fill drawn as an image of its box over it, to
    // the last bit. A clip of two rectangles, one far off, makes the fill draw the image: the reference.
    QFETCH(QList<QPointF>, points);
    QFETCH(int, brushKind);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QBrush brush(QColor(30, 90, 200));
    if (brushKind == 1)
        brush = QBrush(QColor(200, 40, 30, 135));
    if (brushKind >= 2 && brushKind != 5) {
        QLinearGradient gradient = brushKind == 2 || brushKind == 6 ? QLinearGradient(20, 40, 180, 40)
                : brushKind == 3                                    ? QLinearGradient(60, 10, 60, 170)
                                                                    : QLinearGradient(20, 0, 180, 40);
        gradient.setColorAt(0, QColor(0, 0, 255, 135));
        gradient.setColorAt(0.4, QColor(250, 250, 250));
        gradient.setColorAt(1, QColor(250, 200, 0, 200));
        brush = QBrush(gradient);
        if (brushKind == 6)
            brush.setTransform(QTransform::fromScale(1.7, 0.6) * QTransform::fromTranslate(-11, 5));
    } else if (brushKind == 5) {
        QRadialGradient gradient(100, 90, 90);
        gradient.setColorAt(0, QColor(255, 0, 0));
        gradient.setColorAt(1, QColor(0, 120, 0, 90));
        brush = QBrush(gradient);
    }
    auto render = [&](bool twoRects) {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // Below the fill: translucent and opaque pixels of every shade, which the blend takes part of.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba((x * 7) % 256, (y * 5) % 256, (x + y) % 256, (x * y) % 3 ? 255 : 90)));
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect whole = clip.isNull() ? QRect(-1000, -1000, 3000, 3000) : clip;
        if (twoRects) {
            // The second rectangle lies far off the image: it changes nothing there.
            p.setClipRegion(QRegion(whole) + QRegion(9000, 9000, 1, 1));
        } else if (!clip.isNull()) {
            p.setClipRect(clip);
        }
        p.translate(shift);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        const bool taken = vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::OddEvenFill, brush);
        p.end();
        return taken ? image : QImage();
    };
    const int saved = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    const QImage drawn = render(true);
    const QImage straight = render(false);
    vln_setChartCoverageFillPoints(saved);
    QVERIFY(!drawn.isNull());
    QVERIFY(!straight.isNull());
    int differing = 0;
    QVERIFY2(largestDifference(drawn, straight, &differing) == 0,
            qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void tst_ChartPainter::radialColoursUnderScale_data()
{
    // A thin band across a wide box, as a slice of a crowded pie: each row's pixels lie far from the box's left,
    // where the painter's runs over the box start and its colours are worked out from.
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<QTransform>("brushTransform");
    QTest::addColumn<bool>("components");
    // The rows stepped side by side in wide registers, or four at a time as without them.
    QTest::addColumn<bool>("wide");
    auto band = [](const QPointF &a, const QPointF &b, qreal thick) {
        return QList<QPointF> {a, b, b + QPointF(0, thick), a + QPointF(0, thick)};
    };
    const QTransform none;
    for (const bool wide : {true, false}) {
        QTest::addRow("%s%s", "ratio 2, falling band, centre off the grid", wide ? "" : ", four rows at a time")
                << band(QPointF(3, 2), QPointF(390, 180), 5) << QSizeF(400, 200) << 2.0 << QPointF(10.3, 7.7) << 410.0
                << none << false << wide;
        QTest::addRow("%s%s", "ratio 2, rising band, centre right of it", wide ? "" : ", four rows at a time")
                << band(QPointF(2, 190), QPointF(380, 4), 4) << QSizeF(400, 200) << 2.0 << QPointF(395.1, 100.4)
                << 300.0 << none << false << wide;
        QTest::addRow("%s%s", "ratio 1.5, band past the radius", wide ? "" : ", four rows at a time")
                << band(QPointF(1, 3), QPointF(395, 150), 6) << QSizeF(400, 200) << 1.5 << QPointF(0.5, 0.25) << 120.0
                << none << false << wide;
        // More than 2048 device pixels across: the painter starts its steps afresh there.
        QTest::addRow("%s%s", "ratio 3, box wider than a run", wide ? "" : ", four rows at a time")
                << band(QPointF(1, 2), QPointF(795, 60), 5) << QSizeF(800, 80) << 3.0 << QPointF(400.2, 30.6) << 500.0
                << none << false << wide;
        QTest::addRow("%s%s", "ratio 2, component colours", wide ? "" : ", four rows at a time")
                << band(QPointF(5, 180), QPointF(390, 30), 5) << QSizeF(400, 200) << 2.0 << QPointF(200, 100) << 230.0
                << none << true << wide;
        QTest::addRow("%s%s", "ratio 1, brush stretched", wide ? "" : ", four rows at a time")
                << band(QPointF(3, 2), QPointF(390, 180), 5) << QSizeF(400, 200) << 1.0 << QPointF(100.5, 90.25)
                << 180.0 << QTransform::fromScale(1.7, 0.8) << false << wide;
        QTest::addRow("%s%s", "ratio 2, brush shrunk and moved", wide ? "" : ", four rows at a time")
                << band(QPointF(3, 190), QPointF(390, 2), 5) << QSizeF(400, 200) << 2.0 << QPointF(50, 60) << 200.0
                << QTransform::fromScale(0.75, 1.25) * QTransform::fromTranslate(13.3, -4.1) << false << wide;
    }
}

void tst_ChartPainter::radialColoursUnderScale()
{
    // Where the fill covers a pixel whole, its colour is the painter's own gradient filling the fill's box (on
    // whole device pixels), to the last bit, however far into its row the pixel lies.
    QFETCH(QList<QPointF>, points);
    QFETCH(QSizeF, size);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    QFETCH(QTransform, brushTransform);
    QFETCH(bool, components);
    QFETCH(bool, wide);
    vln_setChartWideSteps(wide);
    const auto restore = qScopeGuard([] { vln_setChartWideSteps(true); });
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, QColor(255, 250, 40));
    gradient.setColorAt(0.3, QColor(20, 160, 220, components ? 140 : 255));
    gradient.setColorAt(0.7, QColor(200, 30, 90));
    gradient.setColorAt(1, QColor(10, 40, 10));
    if (components)
        gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    QBrush brush(gradient);
    brush.setTransform(brushTransform);
    auto image = [&] {
        QImage i((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        i.setDevicePixelRatio(ratio);
        i.fill(Qt::transparent);
        return i;
    };
    auto fill = [&](QImage *target, const QBrush &with) {
        QPainter p(target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        return vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::WindingFill, with,
                ChartCoverageTake::Always);
    };
    QImage ours = image(), mask = image(), painted = image();
    QVERIFY(fill(&ours, brush));
    QVERIFY(fill(&mask, QColor(Qt::black)));
    // The fill's box: the outline's reach on the device, out to whole pixels.
    qreal left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const QPointF &point : std::as_const(points)) {
        left = qMin(left, point.x() * ratio);
        right = qMax(right, point.x() * ratio);
        top = qMin(top, point.y() * ratio);
        bottom = qMax(bottom, point.y() * ratio);
    }
    const QRectF box(QPointF(std::floor(left), std::floor(top)), QPointF(std::ceil(right), std::ceil(bottom)));
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(box.topLeft() / ratio, box.size() / ratio), brush);
    }
    int whole = 0, differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < ours.height(); ++y) {
        const QRgb *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        const QRgb *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            if (qAlpha(m[x]) != 255)
                continue;
            ++whole;
            if (a[x] != b[x] && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(whole > 1000, qPrintable(QString::number(whole)));
    QVERIFY2(differing == 0,
            qPrintable(QStringLiteral("%1 of %2 pixels differ, first at %3, %4")
                               .arg(differing)
                               .arg(whole)
                               .arg(first.x())
                               .arg(first.y())));
}

void tst_ChartPainter::radialColoursOutOfRange_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("ratio");
    const qreal huge = 1e300, tiny = 1e-300;
    QTest::newRow("centre far left") << QPointF(-huge, 50) << 100.0 << 2.0;
    QTest::newRow("centre far down") << QPointF(50, huge) << 100.0 << 2.0;
    QTest::newRow("centre at the float limit") << QPointF(3e38, -3e38) << 1e38 << 2.0;
    QTest::newRow("radius tiny") << QPointF(50, 50) << tiny << 2.0;
    QTest::newRow("radius huge") << QPointF(50, 50) << huge << 1.5;
    QTest::newRow("radius past single precision") << QPointF(50, 50) << 1e39 << 3.0;
}

void tst_ChartPainter::radialColoursOutOfRange()
{
    // A gradient placed or sized far beyond a pixel's reach, under a scale: filled or refused, never a read past
    // the colour table.
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    QFETCH(qreal, ratio);
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const QList<QPointF> band {QPointF(2, 3), QPointF(390, 180), QPointF(390, 186), QPointF(2, 9)};
    QImage image(QSize(400, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool taken = vln_chartFillCoverage(&p, band.constData(), int(band.size()), Qt::WindingFill,
            QBrush(gradient), ChartCoverageTake::Always);
    p.end();
    Q_UNUSED(taken);
    // Whatever the colours, nothing lands off the band.
    QCOMPARE(image.pixel(QPoint(20, 150) * ratio), 0u);
    QCOMPARE(image.pixel(QPoint(380, 20) * ratio), 0u);
}

void tst_ChartPainter::coverageFillsExact_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("rule");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    // Dozens of edges through one pixel: a thousand points out of order, or a star polygon whose edges all touch
    // one circle. The painter's own fill rounds each edge's share of a pixel and strays by more than a few steps
    // there; the exact shares are the reference.
    const QList<QPointF> jumping = scrambled(60, 50, 45, 1000, 311);
    QTest::newRow("out of order, odd-even") << jumping << int(Qt::OddEvenFill) << 1.0 << QPointF();
    QTest::newRow("out of order, odd-even, ratio 2") << jumping << int(Qt::OddEvenFill) << 2.0 << QPointF(0.3, 0.7);
    QTest::newRow("out of order, winding") << jumping << int(Qt::WindingFill) << 1.0 << QPointF();
    QTest::newRow("out of order past the sides")
            << scrambled(60, 50, 90, 1000, 311) << int(Qt::OddEvenFill) << 1.0 << QPointF(0.25, 0.5);
    const QList<QPointF> star = starPolygon(60, 50, 48, 601, 241);
    QTest::newRow("star polygon, odd-even") << star << int(Qt::OddEvenFill) << 1.0 << QPointF();
    QTest::newRow("star polygon, odd-even, ratio 2") << star << int(Qt::OddEvenFill) << 2.0 << QPointF();
}

void tst_ChartPainter::coverageFillsExact()
{
    // Each pixel's coverage is the area of the polygon within it, each part counted as often as it is wound,
    // folded by the rule: found here by cutting the polygon to the pixel's row and taking the signed area of
    // what is left over each column. Points are taken in 64ths of a device pixel, as both fills take them.
    QFETCH(QList<QPointF>, points);
    QFETCH(int, rule);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    const QSize size = QSize(120, 100) * ratio;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const int saved = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        p.setPen(Qt::NoPen);
        QVERIFY(vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::FillRule(rule), Qt::black));
    }
    vln_setChartCoverageFillPoints(saved);
    QList<QPointF> device;
    for (const QPointF &point : points) {
        const QPointF d = (point + shift) * ratio;
        device.append(QPointF(std::round(d.x() * 64) / 64, std::round(d.y() * 64) / 64));
    }
    int largest = 0, partial = 0, covered = 0;
    QPoint worst;
    QList<QPointF> below, row;
    std::vector<double> areas;
    // Every third row, and every third pixel in it, staggered: the figure is crossed everywhere.
    for (int y = 0; y < size.height(); y += 3) {
        clip(device, 1, y, false, &below);
        clip(below, 1, y + 1, true, &row);
        columnAreas(row, y, size.width(), &areas);
        for (int x = (y / 3) % 3; x < size.width(); x += 3) {
            double c = std::fabs(areas[size_t(x)]);
            if (rule == Qt::OddEvenFill) {
                c -= 2 * std::floor(c / 2);
                c = c > 1 ? 2 - c : c;
            } else {
                c = qMin(c, 1.0);
            }
            const int expected = qRound(255 * c);
            partial += expected > 0 && expected < 255 ? 1 : 0;
            covered += expected > 0 ? 1 : 0;
            const int difference = std::abs(qAlpha(image.pixel(x, y)) - expected);
            if (difference > largest) {
                largest = difference;
                worst = QPoint(x, y);
            }
        }
    }
    QVERIFY2(
            largest <= 2, qPrintable(QStringLiteral("off by %1 at %2, %3").arg(largest).arg(worst.x()).arg(worst.y())));
    QVERIFY(covered > 300);
    QVERIFY(partial > 20);
}

void tst_ChartPainter::coverageFillGuards()
{
    // Where the result could differ from the painter's, the fill is left to the painter: nothing is drawn.
    const QList<QPointF> star = spikes(50, 50, 40, 1500);
    const int saved = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    auto declines = [&](const std::function<void(QPainter *)> &setUp, QImage::Format format) {
        QImage image(100, 100, format);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        setUp(&p);
        const bool taken = vln_chartFillCoverage(&p, star.constData(), int(star.size()), Qt::OddEvenFill, Qt::red);
        p.end();
        return !taken && image == blank;
    };
    const QImage::Format argb = QImage::Format_ARGB32_Premultiplied;
    QVERIFY(declines([](QPainter *p) { p->setRenderHint(QPainter::Antialiasing, false); }, argb));
    QVERIFY(declines([](QPainter *p) { p->setPen(Qt::black); }, argb));
    QVERIFY(declines([](QPainter *p) { p->rotate(10); }, argb));
    QVERIFY(declines([](QPainter *p) { p->setCompositionMode(QPainter::CompositionMode_Multiply); }, argb));
    QVERIFY(declines([](QPainter *) {}, argb) == false);
    // Points that are not finite are the painter's to refuse.
    QList<QPointF> broken = star;
    broken[7] = QPointF(qQNaN(), 3);
    broken[9] = QPointF(qInf(), -qInf());
    QImage image(100, 100, argb);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QVERIFY(!vln_chartFillCoverage(&p, broken.constData(), int(broken.size()), Qt::OddEvenFill, Qt::red));
    p.end();
    // Finite points far outside: the rows they cross are covered to the side of the image, or, as far out as a
    // double goes, the painter is left to it. A gradient round a centre is swept only where the outline reaches,
    // which lies as far out.
    QRadialGradient round(QPointF(50, 50), 60);
    round.setColorAt(0, Qt::red);
    round.setColorAt(1, Qt::red);
    for (const QBrush &brush : {QBrush(Qt::red), QBrush(round)}) {
        for (const double far : {1e11, 1e300}) {
            for (const bool left : {false, true}) {
                const double outside = left ? -far : far, inside = left ? 90 : 10;
                const QList<QPointF> band
                        = {QPointF(inside, 10), QPointF(outside, 10), QPointF(outside, 90), QPointF(inside, 90)};
                QImage wide(100, 100, argb);
                wide.fill(Qt::white);
                QPainter q(&wide);
                q.setRenderHint(QPainter::Antialiasing);
                q.setPen(Qt::NoPen);
                const bool taken
                        = vln_chartFillCoverage(&q, band.constData(), int(band.size()), Qt::OddEvenFill, brush);
                q.end();
                if (far > 1e12) {
                    QVERIFY(!taken);
                    QCOMPARE(wide.pixelColor(50, 50), QColor(Qt::white));
                    continue;
                }
                QVERIFY(taken);
                const int within = left ? 40 : 60, beside = left ? 95 : 5;
                QCOMPARE(wide.pixelColor(within, 50), QColor(Qt::red));
                QCOMPARE(wide.pixelColor(left ? 0 : 99, 50), QColor(Qt::red));
                QCOMPARE(wide.pixelColor(beside, 50), QColor(Qt::white));
                QCOMPARE(wide.pixelColor(within, 95), QColor(Qt::white));
            }
        }
    }
    // Below the number of points that pays, the painter fills.
    vln_setChartCoverageFillPoints(saved);
    QPainter again(&image);
    again.setRenderHint(QPainter::Antialiasing);
    QVERIFY(!vln_chartFillCoverage(&again, star.constData(), 30, Qt::OddEvenFill, Qt::red));
}

namespace {
// Pieces of line from a fixed sequence: `count` pieces of up to `longest` pixels around the box, some of no length.
QList<QLineF> pieces(int count, const QRectF &box, double longest)
{
    QList<QLineF> result;
    quint32 state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        const QPointF a(box.left() + next() * box.width(), box.top() + next() * box.height());
        const double angle = next() * 2 * M_PI, length = i % 17 == 0 ? 0 : next() * longest;
        result.append(QLineF(a, a + QPointF(length * std::cos(angle), length * std::sin(angle))));
    }
    return result;
}
} // namespace

namespace {
// One piece in each cell of a 12 x 11 grid, apart: each at its own angle, the full turn in steps of 2.7 degrees,
// from 1 to 13 pixels long, its middle off the cell's centre by its own fraction of a pixel.
QList<QLineF> gridPieces()
{
    QList<QLineF> result;
    for (int i = 0; i < 132; ++i) {
        const double angle = i * 2.7 * M_PI / 180, length = 1 + (i * 7) % 13;
        const QPointF middle(8 + 16 * (i % 12) + 0.37 * (i % 5) - 0.7, 8 + 16 * (i / 12) + 0.29 * (i % 7) - 0.8);
        const QPointF half(length / 2 * std::cos(angle), length / 2 * std::sin(angle));
        result.append(QLineF(middle - half, middle + half));
    }
    return result;
}

// Pieces joining points of a ring around `centre` as a polar line out of order joins them: taken at random, or
// walking round by a fixed step. With `hole`, the pieces passing within that many pixels of `spot` are left out
// and three short pieces close to the centre cross the near side of that open spot last.
QList<QLineF> ringPieces(int count, const QPointF &centre, double inner, double outer, bool walk,
        const QPointF &spot = QPointF(), double hole = 0)
{
    quint32 state = 4321;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 65535.0;
    };
    auto at = [&centre](double radius, double angle) {
        return centre + radius * QPointF(std::cos(angle), -std::sin(angle));
    };
    QList<QLineF> result;
    QPointF previous;
    for (int i = 0; i <= count; ++i) {
        const QPointF p = at(inner + (outer - inner) * next(), walk ? i * 0.0497 : next() * 2 * M_PI);
        if (i > 0) {
            const QLineF line(previous, p);
            const QPointF d = line.p2() - line.p1();
            const double length2 = QPointF::dotProduct(d, d);
            const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(spot - line.p1(), d) / length2, 1.0) : 0;
            if (!(hole > 0 && QLineF(line.p1() + t * d, spot).length() < hole))
                result.append(line);
        }
        previous = p;
    }
    if (hole > 0) {
        const double radius = QLineF(centre, spot).length() - hole + 3;
        const double angle = std::atan2(centre.y() - spot.y(), spot.x() - centre.x());
        for (const double a : {0.3, 0.25, 0.2})
            result.append(QLineF(at(radius, angle - a), at(radius, angle + a * 0.8)));
    }
    return result;
}
} // namespace

void tst_ChartPainter::engineFills_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QRect>("clip");

    const QColor opaque(30, 60, 140), translucent(200, 40, 20, 150);
    QTest::newRow("crossing, ratio 2") << 0 << 2.0 << QPointF() << opaque << QRect();
    QTest::newRow("crossing, ratio 1, shifted") << 0 << 1.0 << QPointF(0.37, -0.81) << translucent << QRect();
    QTest::newRow("curves, ratio 2") << 1 << 2.0 << QPointF(0.25, 0.6) << translucent << QRect();
    QTest::newRow("curves, ratio 1.5") << 1 << 1.5 << QPointF() << opaque << QRect();
    QTest::newRow("tiny curves, ratio 2") << 2 << 2.0 << QPointF(0.1, 0.3) << opaque << QRect();
    QTest::newRow("tiny curves, ratio 3") << 2 << 3.0 << QPointF() << translucent << QRect();
    QTest::newRow("whole pixels, ratio 1") << 3 << 1.0 << QPointF() << translucent << QRect();
    QTest::newRow("half pixels, ratio 2") << 3 << 2.0 << QPointF(0.25, 0.75) << opaque << QRect();
    QTest::newRow("slice border, ratio 2") << 4 << 2.0 << QPointF() << opaque << QRect();
    QTest::newRow("slice border, translucent, ratio 1.5") << 4 << 1.5 << QPointF(0.5, 0.2) << translucent << QRect();
    QTest::newRow("clipped, ratio 2") << 1 << 2.0 << QPointF() << translucent << QRect(30, 25, 51, 40);
    QTest::newRow("fan of slice borders, ratio 2") << 5 << 2.0 << QPointF() << translucent << QRect();
    QTest::newRow("fan of slice borders, ratio 1, shifted") << 5 << 1.0 << QPointF(0.3, 0.45) << opaque << QRect();
}

// The fill sums each pixel's coverage as the engine's smoothed fill does, in its 256ths of a pixel from points in
// its 64ths, curves cut as it cuts them: the engine's picture, pixel for pixel.
void tst_ChartPainter::engineFills()
{
    QFETCH(int, shape);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QColor, color);
    QFETCH(QRect, clip);
    const QPainterPath path = engineFillShape(shape);
    auto render = [&](bool engine, bool *taken) {
        QImage image(QSize(120, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(240, 235, 200));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        if (engine)
            *taken = vln_chartEngineFill(&p, path, color);
        else
            p.fillPath(path, color);
        p.end();
        return image;
    };
    bool taken = false;
    const QImage ours = render(true, &taken), painted = render(false, nullptr);
    QVERIFY(taken);
    const QString difference = pictureDifference(painted, ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    int changed = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x)
            changed += ours.pixel(x, y) != QColor(240, 235, 200).rgb() ? 1 : 0;
    }
    QVERIFY(changed > 100);
}

void tst_ChartPainter::engineFillGuards()
{
    const QPainterPath path = engineFillShape(1);
    auto attempt = [&](const std::function<void(QPainter *)> &set, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(QSize(240, 200), format);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        const QImage before = image.copy();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        set(&p);
        const bool taken = vln_chartEngineFill(&p, path, Qt::black);
        p.end();
        // Refused, nothing is drawn: the caller fills.
        return taken || image != before;
    };
    QVERIFY(attempt([](QPainter *) { }));
    QVERIFY(!attempt([](QPainter *p) { p->rotate(10); }));
    QVERIFY(!attempt([](QPainter *p) { p->setRenderHint(QPainter::Antialiasing, false); }));
    QVERIFY(!attempt([](QPainter *p) { p->setOpacity(0.5); }));
    QVERIFY(!attempt([](QPainter *p) { p->setCompositionMode(QPainter::CompositionMode_Multiply); }));
    QVERIFY(!attempt([](QPainter *p) { p->setClipRegion(QRegion(0, 0, 40, 40) + QRegion(60, 60, 40, 40)); }));
    // A clip off the device pixels' grid, which the engine smooths.
    QVERIFY(!attempt([](QPainter *p) { p->setClipRect(QRectF(10.25, 10, 50, 50)); }));
    // Reaching out of the image: the engine's cells there are clamped.
    QVERIFY(!attempt([](QPainter *p) { p->translate(-15, 0); }));
    QVERIFY(!attempt([](QPainter *p) { p->translate(0, 1e300); }));
    QVERIFY(!attempt([](QPainter *) { }, QImage::Format_RGB32));
    QPainterPath evenOdd = path;
    evenOdd.setFillRule(Qt::OddEvenFill);
    QImage image(QSize(240, 200), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QVERIFY(!vln_chartEngineFill(&p, evenOdd, Qt::black));
        QPainterPath broken;
        broken.moveTo(10, 10);
        broken.lineTo(qQNaN(), 20);
        broken.lineTo(30, qInf());
        QVERIFY(!vln_chartEngineFill(&p, broken, Qt::black));
        // More points than one pixel's sums could take, had they all crossed it.
        QPainterPath crowded;
        crowded.setFillRule(Qt::WindingFill);
        crowded.moveTo(30, 30);
        for (int i = 0; i < 9000; ++i)
            crowded.lineTo(30.5 + (i % 2) * 0.25, 30.5);
        QVERIFY(!vln_chartEngineFill(&p, crowded, Qt::black));
        QPainterPath curled;
        curled.setFillRule(Qt::WindingFill);
        curled.moveTo(30, 30);
        for (int i = 0; i < 2500; ++i)
            curled.cubicTo(30 + 90 * (i % 2), 0, 30 - 90 * (i % 2), 90, 30.5, 30.5);
        QVERIFY(!vln_chartEngineFill(&p, curled, Qt::black));
        // Fewer, and the same pixels are filled.
        curled = QPainterPath();
        curled.setFillRule(Qt::WindingFill);
        curled.moveTo(30, 30);
        for (int i = 0; i < 10; ++i)
            curled.cubicTo(30 + 90 * (i % 2), 0, 30 - 90 * (i % 2), 90, 30.5, 30.5);
        QVERIFY(vln_chartEngineFill(&p, curled, Qt::black));
        QVERIFY(!vln_chartEngineStroke(&p, broken, QPen(Qt::black, 1)));
        // At a ratio of 1, and for pens the engine draws another way, the stroke is left to the painter.
        QVERIFY(!vln_chartEngineStroke(&p, path, QPen(Qt::black, 0.5)));
        QVERIFY(!vln_chartEngineStroke(&p, path, QPen(Qt::black, 1, Qt::DashLine)));
        QPen cosmetic(Qt::black, 2);
        cosmetic.setCosmetic(true);
        QVERIFY(!vln_chartEngineStroke(&p, path, cosmetic));
        QVERIFY(vln_chartEngineStroke(&p, path, QPen(Qt::black, 1)));
    }
    QImage plain(QSize(120, 100), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&plain);
    p.setRenderHint(QPainter::Antialiasing);
    QVERIFY(!vln_chartEngineStroke(&p, path, QPen(Qt::black, 2)));
}

void tst_ChartPainter::fillsUnderFractionalClip_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// A clip off the pixel grid is smoothed by the engine at its edges, though the painter's clip region rounds it to
// whole pixels: a fill blended straight into the image must not take the region for the clip.
void tst_ChartPainter::fillsUnderFractionalClip()
{
    QFETCH(qreal, ratio);
    auto render = [&](bool coverage) {
        QImage image(QSize(100, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(QRectF(10.3, 20.6, 50.1, 40.2));
        p.setPen(Qt::NoPen);
        // A fill of just the rectangle the region gives.
        const QRectF r = p.clipRegion().boundingRect();
        const QList<QPointF> square {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        if (!coverage || !vln_chartFillCoverage(&p, square.constData(), int(square.size()), Qt::OddEvenFill,
                                 QColor(20, 40, 160), ChartCoverageTake::Always))
            p.fillPath(polygonPath(square), QColor(20, 40, 160));
        p.end();
        return image;
    };
    const QString difference = pictureDifference(render(false), render(true));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPainter::engineStrokes_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("hole");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("offset"); // an exploded slice's shift from the pie's centre

    const QColor opaque(40, 40, 40), translucent(255, 255, 255, 140);
    QTest::newRow("thin") << 75.0 << 0.8 << 0.0 << 1 << opaque << 2.0 << QPointF();
    QTest::newRow("a few degrees, translucent") << 200.0 << 3.0 << 0.0 << 1 << translucent << 2.0 << QPointF();
    QTest::newRow("a twelfth, exploded") << 20.0 << 30.0 << 0.0 << 1 << opaque << 2.0 << QPointF(6.3, -3.6);
    QTest::newRow("most of a half, width 2") << 100.0 << -170.0 << 0.0 << 2 << translucent << 2.0 << QPointF();
    QTest::newRow("thin ring piece") << 250.0 << 0.6 << 0.45 << 1 << opaque << 2.0 << QPointF();
    QTest::newRow("ring piece, width 2") << 10.0 << 75.0 << 0.5 << 2 << opaque << 2.0 << QPointF(1.5, 2.5);
    QTest::newRow("ring piece, ratio 1.5") << 300.0 << 40.0 << 0.3 << 1 << translucent << 1.5 << QPointF();
    QTest::newRow("thin, ratio 3") << 135.0 << 1.5 << 0.0 << 1 << opaque << 3.0 << QPointF();
}

// A slice's border on a painter that scales up is the stroker's outline filled as the engine fills it: the
// painter's own stroke, pixel for pixel. So is a 3D face's outline of arcs.
void tst_ChartPainter::engineStrokes()
{
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(double, hole);
    QFETCH(int, width);
    QFETCH(QColor, color);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, offset);
    const QPointF c = QPointF(118.5, 101.25) + offset;
    const double r = 92;
    const QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    auto render = [&](int way) {
        QImage image(QSize(240, 210) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(90, 140, 200));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath path = vln_chartSlicePath(c, r, r * 0.8, hole, start, sweep);
        if (way == 0) {
            ChartPainter().drawBoundedPie(&p, c, r, r * 0.8, start, sweep, 0, int(hole * 100), color, width);
        } else if (way == 1) {
            p.setBrush(Qt::NoBrush);
            vln_chartStrokeContourPath(&p, path, color, width);
        } else {
            p.strokePath(path, pen);
        }
        p.end();
        return image;
    };
    const int before = vln_chartEngineFillsTaken();
    const QImage bounded = render(0), contour = render(1), painted = render(2);
    QCOMPARE(vln_chartEngineFillsTaken() - before, 2);
    int differing = 0;
    int largest = largestDifference(painted, bounded, &differing);
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    largest = largestDifference(painted, contour, &differing);
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPainter::enginePolygonOutlines_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("brush"); // a brush set on the painter, which fills the polygon as well
    QTest::addColumn<bool>("taken"); // whether the suite's fill strokes it, or the painter

    // A 3D face's slab, long and thin; a quadrilateral with a sharp corner; a triangle closed on its start.
    const QList<QPointF> slab {{20.3, 30.1}, {200.7, 150.4}, {201.9, 152.2}, {21.1, 31.6}};
    const QList<QPointF> quad {{15.5, 180.25}, {120.1, 12.6}, {210.9, 170.3}, {60.2, 150.8}};
    const QList<QPointF> triangle {{30, 40}, {190.5, 60.25}, {100.1, 190.6}, {30, 40}};
    // A pyramid's part a few pixels high, which the painter strokes as fast.
    const QList<QPointF> part {{20.5, 100.2}, {210.25, 100.2}, {208.6, 104.9}, {22.1, 104.9}};
    QTest::newRow("slab") << slab << 1 << QColor(30, 30, 30) << 2.0 << false << true;
    QTest::newRow("slab, translucent, ratio 1.5") << slab << 1 << QColor(250, 250, 250, 120) << 1.5 << false << true;
    QTest::newRow("quadrilateral, width 2") << quad << 2 << QColor(120, 20, 20) << 2.0 << false << true;
    QTest::newRow("closed triangle, ratio 3") << triangle << 1 << QColor(0, 0, 90, 200) << 3.0 << false << true;
    QTest::newRow("quadrilateral under a brush") << quad << 1 << QColor(30, 30, 30) << 2.0 << true << false;
    QTest::newRow("short part") << part << 1 << QColor(30, 30, 30) << 2.0 << false << false;
}

// A polygon's outline on a painter that scales up is the painter's own, to the last bit.
void tst_ChartPainter::enginePolygonOutlines()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, width);
    QFETCH(QColor, color);
    QFETCH(qreal, ratio);
    QFETCH(bool, brush);
    QFETCH(bool, taken);
    auto render = [&](bool ours) {
        QImage image(QSize(230, 210) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(200, 220, 150));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(brush ? QBrush(QColor(90, 90, 250, 100)) : QBrush());
        if (ours) {
            ChartPainter().drawPolygonOutline(&p, points, color, width);
        } else {
            p.setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        }
        p.end();
        return image;
    };
    const int before = vln_chartEngineFillsTaken();
    const QImage ours = render(true);
    QCOMPARE(vln_chartEngineFillsTaken() - before, taken ? 1 : 0);
    const QString difference = pictureDifference(render(false), ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPainter::strokeCoverage_data()
{
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<double>("width");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<bool>("crowded");
    QTest::addColumn<QPointF>("hub");
    QTest::addColumn<bool>("ringed");
    const QRect none;
    const QList<QLineF> few = {QLineF(10, 10, 190, 10), QLineF(20, 20, 20, 160), QLineF(30, 30, 170, 170),
            QLineF(40.3, 150.7, 180.2, 60.1), QLineF(100, 100, 100, 100), QLineF(60.5, 20.25, 61, 120),
            QLineF(50, 90, 150, 91), QLineF(120, 140, 125, 145)};
    QTest::newRow("few, width 2") << few << 2.0 << 1.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("few, width 3, fractional shift")
            << few << 3.0 << 1.0 << QPointF(0.37, 0.61) << none << false << QPointF() << false;
    QTest::newRow("few, width 2, ratio 2") << few << 2.0 << 2.0 << QPointF() << none << false << QPointF() << false;
    // Every angle and many sub-pixel places of short pieces and their caps, apart.
    const QList<QLineF> grid = gridPieces();
    QTest::newRow("angles and places, width 2") << grid << 2.0 << 1.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("angles and places, width 3, ratio 2")
            << grid << 3.0 << 2.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("angles and places, width 1.5, fractional shift, clipped, ratio 2")
            << grid << 1.5 << 2.0 << QPointF(0.41, 0.23) << QRect(13, 21, 150, 120) << false << QPointF() << false;
    const QList<QLineF> crowd = pieces(6000, QRectF(50, 40, 100, 90), 30);
    QTest::newRow("crowded, width 2") << crowd << 2.0 << 1.0 << QPointF() << none << true << QPointF() << false;
    QTest::newRow("crowded, width 2, ratio 2")
            << crowd << 2.0 << 2.0 << QPointF() << none << true << QPointF() << false;
    // Past every side of the image, and clipped inside it.
    const QList<QLineF> wide = pieces(3000, QRectF(-60, -50, 320, 280), 120);
    QTest::newRow("past the sides") << wide << 2.0 << 1.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("past the sides, clipped, ratio 2")
            << wide << 4.0 << 2.0 << QPointF(3, -2) << QRect(20, 50, 150, 90) << false << QPointF() << false;
    // Pieces crossing a disc in no order, which soon covers it whole around the hub; the last pieces through a spot
    // left open must still show, as must pieces round a ring whose middle stays open.
    const QPointF centre(100, 90);
    const QList<QLineF> across = ringPieces(5000, centre, 10, 80, false);
    QTest::newRow("out of order across a disc, hub")
            << across << 2.0 << 1.0 << QPointF() << none << true << centre << false;
    QTest::newRow("out of order across a disc, hub, ratio 2")
            << across << 2.0 << 2.0 << QPointF(0.5, 0) << none << true << centre << false;
    const QList<QLineF> holed = ringPieces(5000, centre, 10, 80, false, QPointF(130, 90), 7);
    QTest::newRow("out of order, the last pieces through an open spot")
            << holed << 2.0 << 1.0 << QPointF() << none << true << centre << false;
    QTest::newRow("out of order, the last pieces through an open spot, width 3, ratio 2")
            << holed << 3.0 << 2.0 << QPointF() << none << true << centre << false;
    // Two open spots: a near one bounds the disc found round the hub, so that past it pieces whose ends lie where
    // the rim is covered whole are passed over sector by sector; a far one lies past such ends. The last pieces
    // cross the hub and end a step short of the far spot, one after the other nearer: those that reach it with no
    // more than their cap's edge must still show.
    QList<QLineF> rim;
    for (const QLineF &line : ringPieces(8000, centre, 10, 80, false, QPointF(174, 90), 5)) {
        const QPointF d = line.p2() - line.p1(), spot(50, 90);
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(spot - line.p1(), d) / length2, 1.0) : 0;
        if (QLineF(line.p1() + t * d, spot).length() >= 4)
            rim << line;
    }
    // Pieces off the picture are looked at all the same: after enough of them the covered picture is measured again.
    for (int i = 0; i < 4500; ++i)
        rim << QLineF(10 + i % 150, -30, 40 + i % 150, -20);
    for (int i = 0; i < 40; ++i) {
        const double angle = (i % 5 - 2) * 0.6 * M_PI / 180, end = 69.75 - 0.25 * i;
        const QPointF towards(std::cos(angle), -std::sin(angle));
        rim << QLineF(centre - 30 * towards, centre + end * towards);
    }
    QTest::newRow("out of order, an open spot at the rim")
            << rim << 2.0 << 1.0 << QPointF() << none << true << centre << false;
    QTest::newRow("out of order, an open spot at the rim, width 3, fractional shift, ratio 2")
            << rim << 3.0 << 2.0 << QPointF(0.3, 0.6) << none << true << centre << false;
    const QList<QLineF> ring = ringPieces(6000, centre, 40, 80, true);
    QTest::newRow("round a ring, hub in its open middle")
            << ring << 2.0 << 1.0 << QPointF() << none << true << centre << false;
    // Round and round the ring: it is found covered whole.
    const QList<QLineF> rounds = ringPieces(40000, centre, 40, 80, true);
    QTest::newRow("round a ring many times, hub in its open middle")
            << rounds << 2.0 << 1.0 << QPointF() << none << true << centre << true;
    QTest::newRow("round a ring, hub outside the picture")
            << ring << 2.0 << 1.0 << QPointF() << none << true << QPointF(-300, 40) << false;
    // Pieces a hair off level or upright, from a hundredth to a millionth of a millionth: their rows' spans swing
    // by up to ten thousand million pixels for a pixel of height, beyond what fixed numbers hold. The last ones
    // lie below the picture but for the edge of their pen, a single row.
    QList<QLineF> nearAxes;
    for (int i = 0; i < 6; ++i) {
        const double tilt = std::pow(10.0, -2 - 2 * i);
        nearAxes << QLineF(-500, 20.3 + 12 * i, 700, 20.3 + 12 * i + 1200 * tilt)
                 << QLineF(30.6 + 25 * i, -400, 30.6 + 25 * i + 1000 * tilt, 600)
                 << QLineF(20.3, 100.6 + 11 * i, 60.7, 100.6 + 11 * i - 40 * tilt)
                 << QLineF(10 + 30 * i, 180.6, 35 + 30 * i, 180.6 + 25 * tilt);
    }
    QTest::newRow("a hair off level and upright")
            << nearAxes << 2.0 << 1.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("a hair off level and upright, width 3, fractional shift, ratio 2")
            << nearAxes << 3.0 << 2.0 << QPointF(0.3, 0.7) << none << false << QPointF() << false;
    // A square covered whole but for pixel (63, 40), the last of its tile; the last piece stands in the next
    // tile and reaches that pixel with its edge alone: its band must not be passed over.
    QList<QLineF> edgeHole;
    for (int y = 20; y <= 60; y += 2) {
        if (y == 40) {
            edgeHole << QLineF(20, 40.5, 61.5, 40.5) << QLineF(65.5, 40.5, 100, 40.5);
            continue;
        }
        edgeHole << QLineF(20, y + 0.5, 100, y + 0.5);
    }
    edgeHole << QLineF(20, 38.5, 100, 38.5) << QLineF(20, 42.5, 100, 42.5) << QLineF(65.2, 22, 65.2, 58);
    QTest::newRow("one open pixel at a tile's edge, reached across it")
            << edgeHole << 3.0 << 1.0 << QPointF() << none << false << QPointF() << false;
    QTest::newRow("one open pixel at a tile's edge, reached across it, ratio 2")
            << edgeHole << 3.0 << 2.0 << QPointF() << none << false << QPointF() << false;
}

void tst_ChartPainter::strokeCoverage()
{
    // Pieces gathered as coverage give what the painter's own antialiased strokes give, one over the other, up to
    // the rounding of edge pixels; pieces over pixels already covered whole are passed over.
    QFETCH(QList<QLineF>, lines);
    QFETCH(double, width);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QFETCH(bool, crowded);
    QFETCH(QPointF, hub);
    QFETCH(bool, ringed);
    const QColor color(30, 90, 200);
    bool taken = true;
    int skipped = 0;
    double hubRadius = 0, ringInner = 0, ringOuter = 0;
    auto render = [&](bool coverage) {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        QPen pen(color, width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        ChartStrokeCoverage gathered;
        if (coverage)
            taken = gathered.begin(&p);
        if (coverage && !hub.isNull())
            gathered.setHub(hub);
        for (const QLineF &line : lines) {
            if (coverage)
                gathered.addLine(line.p1(), line.p2());
            else
                p.drawLine(line);
        }
        skipped = gathered.skipped();
        hubRadius = gathered.hubRadius();
        ringInner = gathered.ringInner();
        ringOuter = gathered.ringOuter();
        gathered.end();
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage covered = render(true);
    QVERIFY(taken);
    const int crowdSkipped = skipped;
    // The disc found covered whole around the hub is: every pixel in it shows the pen's colour alone.
    const QPointF hubPixel = (hub + shift) * ratio;
    for (int y = 0; y < covered.height(); ++y) {
        for (int x = 0; x < covered.width(); ++x) {
            const double distance = QLineF(hubPixel, QPointF(x + 0.5, y + 0.5)).length();
            if (distance < hubRadius || (distance >= ringInner && distance < ringOuter))
                QCOMPARE(covered.pixel(x, y), color.rgb());
        }
    }
    // So is the ring round it, which pieces from 40 to 80 pixels out cover whole over most of its width; no pixel
    // nearer than 40 or farther than 80 but for the pen's half width is covered whole.
    if (ringed) {
        QVERIFY2(ringInner >= 39 && ringOuter <= 81 && ringOuter - ringInner >= 25,
                qPrintable(QStringLiteral("ring %1 to %2").arg(ringInner).arg(ringOuter)));
    }
    // A piece passed over at the first look at its tiles changes no pixel: without the looks, each piece is
    // looked at pixel by pixel, and the picture is the same.
    ChartStrokeCoverage::setLooksAhead(false);
    const QImage pixelByPixel = render(true);
    ChartStrokeCoverage::setLooksAhead(true);
    QCOMPARE(covered, pixelByPixel);
    // Edge pixels round apart by a few steps of 255 for each piece over them, the corners of a piece a few more;
    // a lost or shifted piece, a wrong cap or clip differs by far more. Where hundreds of pieces cross each edge
    // pixel, the steps add up: there the picture is held to the one gathered pixel by pixel, above.
    int differing = 0;
    const int largest = largestDifference(painted, covered, &differing);
    if (hub.isNull())
        QVERIFY2(
                largest <= 12, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    int changed = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            changed += painted.pixel(x, y) != qRgb(250, 250, 240) ? 1 : 0;
    }
    QVERIFY(changed > 500);
    // Over a crowd, many pieces find their pixels covered whole already.
    if (crowded)
        QVERIFY2(crowdSkipped * 4 > lines.size(), qPrintable(QString::number(crowdSkipped)));
}

void tst_ChartPainter::wideLines_data()
{
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<double>("width");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("cosmetic");
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("penColor");
    const QRect none;
    const int square = Qt::SquareCap, flat = Qt::FlatCap;
    const int premultiplied = QImage::Format_ARGB32_Premultiplied, opaque = QImage::Format_RGB32;
    const QColor blue(30, 90, 200);
    // Level, upright, steep, shallow and diagonal lines; a point; lines level or upright to within a 64th of a pixel;
    // lines shorter than a pixel; lines from far outside across the picture; ends too far or not finite.
    const QList<QLineF> shapes = {QLineF(10, 10, 190, 10), QLineF(20, 20, 20, 160), QLineF(30, 30, 170, 170),
            QLineF(40.3, 150.7, 180.2, 60.1), QLineF(100, 100, 100, 100), QLineF(60.5, 20.25, 61, 120),
            QLineF(50, 90, 150, 91), QLineF(120, 140, 125, 145), QLineF(15.2, 40.6, 185.9, 40.61),
            QLineF(70.37, 12.1, 70.375, 170.8), QLineF(88.4, 60.2, 88.9, 60.5), QLineF(140.1, 30.3, 140.12, 30.35),
            QLineF(-5000, -4000, 250, 150), QLineF(100, -1e5, 101, 1e5), QLineF(190.5, 170.5, 260, 200),
            QLineF(5.75, 174.25, -3, 190), QLineF(50, 50, 3e9, 60), QLineF(qInf(), 10, 20, 20),
            QLineF(10, qQNaN(), 30, 40)};
    QTest::newRow("shapes, width 2") << shapes << 2.0 << 1.0 << QPointF() << none << square << false << premultiplied
                                     << blue;
    QTest::newRow("shapes, width 2.5, fractional shift")
            << shapes << 2.5 << 1.0 << QPointF(0.37, 0.61) << none << square << false << premultiplied << blue;
    QTest::newRow("shapes, width 2, ratio 2")
            << shapes << 2.0 << 2.0 << QPointF() << none << square << false << premultiplied << blue;
    QTest::newRow("shapes, width 1.25, ratio 2, flat caps")
            << shapes << 1.25 << 2.0 << QPointF(0.5, 0.25) << none << flat << false << premultiplied << blue;
    QTest::newRow("shapes, cosmetic 3 at ratio 2, opaque image")
            << shapes << 3.0 << 2.0 << QPointF() << none << square << true << opaque << blue;
    // Many short pieces over each other and over the edges, as a winding line lays them; clipped inside.
    const QList<QLineF> crowd = pieces(4000, QRectF(-20, -20, 240, 220), 25);
    QTest::newRow("crowd past the sides")
            << crowd << 2.0 << 1.0 << QPointF() << none << square << false << premultiplied << blue;
    QTest::newRow("crowd, clipped, ratio 2") << crowd << 3.0 << 2.0 << QPointF(3, -2) << QRect(20, 50, 150, 90)
                                             << square << false << premultiplied << blue;
    QTest::newRow("crowd, clipped, width 7")
            << crowd << 7.0 << 1.0 << QPointF() << QRect(30, 10, 101, 77) << flat << false << premultiplied << blue;
    // Long pieces in every direction: the rows of their side corners fall above, inside and below a clip, in
    // either order, and rows between them run long.
    const QList<QLineF> spokes = pieces(600, QRectF(-30, -30, 260, 240), 160);
    QTest::newRow("long pieces, clipped") << spokes << 2.0 << 1.0 << QPointF(2, -1) << QRect(15, 35, 160, 100) << square
                                          << false << premultiplied << blue;
    QTest::newRow("long pieces, ratio 2, width 5")
            << spokes << 5.0 << 2.0 << QPointF() << none << flat << false << premultiplied << blue;
    // Every channel of this colour comes out a step off when the colour is blended over itself at some
    // coverages (152 at 26, 173 at 14, 229 at 103): its own pixels are blended, not passed over.
    const QColor moved(152, 173, 229);
    QTest::newRow("crowd in a colour its blend moves")
            << crowd << 2.0 << 1.0 << QPointF() << none << square << false << premultiplied << moved;
    QTest::newRow("long pieces in a colour its blend moves, ratio 2")
            << spokes << 3.0 << 2.0 << QPointF(0.5, 0) << none << flat << false << premultiplied << moved;
    // Pens of any colour and width, in either cap, at either ratio, over the same crowd.
    quint32 state = 2024;
    auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    };
    for (int k = 0; k < 4; ++k) {
        const QColor color(next(256), next(256), next(256));
        const double w = 1.05 + next(700) / 100.0;
        const qreal ratio = 1 + next(2);
        const QPointF shift(next(100) / 100.0, next(100) / 100.0);
        QTest::addRow("crowd, pen (%d, %d, %d), width %g, ratio %g", color.red(), color.green(), color.blue(), w, ratio)
                << crowd << w << ratio << shift << none << (k % 2 ? square : flat) << false << premultiplied << color;
    }
}

void tst_ChartPainter::wideLines()
{
    // Lines written straight into the image come out as the painter's own, pixel for pixel, each blended over
    // what the lines before left.
    QFETCH(QList<QLineF>, lines);
    QFETCH(double, width);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QFETCH(int, cap);
    QFETCH(bool, cosmetic);
    QFETCH(int, format);
    QFETCH(QColor, penColor);
    const int red = penColor.red(), green = penColor.green(), blue = penColor.blue();
    bool taken = true;
    auto render = [&](bool written) {
        QImage image(QSize(200, 180) * ratio, QImage::Format(format));
        image.setDevicePixelRatio(ratio);
        // A background of every sort of pixel, some translucent: each blend step shows.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = format == QImage::Format_RGB32 ? 255 : 96 + (x * y) % 160;
                image.setPixel(x, y, qPremultiply(qRgba((x * 7) % 256, (y * 5) % 256, (x + y) % 256, alpha)));
            }
        }
        // A block of the pen's own colour, checkered with colours one step off it in a channel or in alpha: those
        // pixels are passed over, these must still be blended.
        const QRgb own = qRgb(red, green, blue);
        const QRgb off[] = {qRgb(red + 1, green, blue), qRgb(red, green - 1, blue), qRgb(red, green, blue + 1),
                qRgba(red, green, blue, 254), qRgba(qMin(red, 200), qMin(green, 200), qMin(blue, 200), 200),
                qRgb(red - 1, green + 1, blue - 1)};
        for (int y = 50 * ratio; y < 130 * ratio; ++y) {
            for (int x = 40 * ratio; x < 160 * ratio; ++x) {
                QRgb color = (x + y) % 2 ? own : off[(x / 2 + y) % 6];
                if (format == QImage::Format_RGB32)
                    color |= 0xff000000;
                image.setPixel(x, y, color);
            }
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        QPen pen(penColor, width);
        pen.setCapStyle(Qt::PenCapStyle(cap));
        pen.setCosmetic(cosmetic);
        p.setPen(pen);
        ChartWideLine wide;
        if (written)
            taken = wide.begin(&p);
        for (const QLineF &line : lines) {
            if (written)
                wide.drawLine(line.p1(), line.p2());
            else
                p.drawLine(line);
        }
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage written = render(true);
    QVERIFY(taken);
    QCOMPARE(written, painted);
}

void tst_ChartPainter::wideLineGuards()
{
    // Wherever the painter would lay the line otherwise, the writer declines and draws nothing.
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage blank = image;
    auto takes = [&](const std::function<void(QPainter &)> &setUp) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(30, 90, 200), 2);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        setUp(p);
        ChartWideLine wide;
        const bool taken = wide.begin(&p);
        wide.drawLine(QPointF(10, 10), QPointF(90, 70));
        return taken;
    };
    QVERIFY(takes([](QPainter &) { }));
    image = blank;
    QVERIFY(!takes([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing, false); }));
    QVERIFY(!takes([](QPainter &p) { p.setOpacity(0.5); }));
    QVERIFY(!takes([](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }));
    QVERIFY(!takes([](QPainter &p) { p.rotate(10); }));
    QVERIFY(!takes([](QPainter &p) { p.scale(2, 1); }));
    QVERIFY(!takes([](QPainter &p) { p.scale(-1, -1); }));
    QVERIFY(!takes([](QPainter &p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(50, 50, 10, 10)); }));
    QVERIFY(!takes([](QPainter &p) { p.setClipRect(QRectF(0.5, 0, 50, 50)); }));
    auto withPen = [](const std::function<void(QPen &)> &change) {
        return [change](QPainter &p) {
            QPen pen = p.pen();
            change(pen);
            p.setPen(pen);
        };
    };
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setCapStyle(Qt::RoundCap); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setStyle(Qt::DashLine); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setColor(QColor(30, 90, 200, 128)); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setWidthF(1); })));
    QVERIFY(!takes(withPen([](QPen &pen) {
        pen.setWidthF(1);
        pen.setCosmetic(true);
    })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setBrush(QBrush(Qt::red, Qt::Dense4Pattern)); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setColor(QColor::fromRgbF(0.1f, 0.3f, 0.8f).toExtendedRgb()); })));
    ChartWideLine::setEnabled(false);
    QVERIFY(!takes([](QPainter &) { }));
    ChartWideLine::setEnabled(true);
    QCOMPARE(image, blank);
    // Other formats are left to the painter.
    QImage straight(100, 80, QImage::Format_ARGB32);
    straight.fill(Qt::white);
    QPainter onStraight(&straight);
    onStraight.setRenderHint(QPainter::Antialiasing);
    onStraight.setPen(QPen(Qt::black, 2));
    ChartWideLine wide;
    QVERIFY(!wide.begin(&onStraight));
    QVERIFY(!wide.isActive());
}

namespace {
// Points from a fixed sequence: scattered over the box, or a walk of short steps, which crosses itself often.
QList<QPointF> thinPolylinePoints(int count, bool walk, const QRectF &box, bool closed)
{
    quint32 state = 12345;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    QList<QPointF> points;
    QPointF at(box.center());
    for (int i = 0; i < count; ++i) {
        if (walk) {
            at += QPointF(12 * next() - 6, 12 * next() - 6);
            at = QPointF(qBound(box.left(), at.x(), box.right()), qBound(box.top(), at.y(), box.bottom()));
        } else {
            at = QPointF(box.left() + next() * box.width(), box.top() + next() * box.height());
        }
        points.append(at);
    }
    if (closed)
        points.append(points.first());
    return points;
}
} // namespace

void tst_ChartPainter::thinPolylines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("walk");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("cap");
    QTest::addColumn<double>("width");
    const QColor blue(20, 60, 200);
    QTest::newRow("scattered, closed") << 400 << false << true << QPoint() << QRect() << blue << int(Qt::SquareCap)
                                       << 1.0;
    QTest::newRow("walk, open, square ends")
            << 3000 << true << false << QPoint() << QRect() << blue << int(Qt::SquareCap) << 1.0;
    QTest::newRow("walk, open, flat ends")
            << 3000 << true << false << QPoint() << QRect() << blue << int(Qt::FlatCap) << 1.0;
    QTest::newRow("shifted and clipped") << 3000 << true << true << QPoint(7, -3) << QRect(30, 20, 120, 100) << blue
                                         << int(Qt::SquareCap) << 1.0;
    QTest::newRow("translucent") << 3000 << true << true << QPoint() << QRect() << QColor(200, 40, 30, 120)
                                 << int(Qt::SquareCap) << 1.0;
    // Past the engine's own limit for one polygon, where it takes another road to the same stroker.
    QTest::newRow("cosmetic") << 3000 << true << true << QPoint() << QRect() << blue << int(Qt::SquareCap) << 0.0;
    QTest::newRow("70,000 points") << 70000 << true << true << QPoint() << QRect() << blue << int(Qt::SquareCap) << 1.0;
}

void tst_ChartPainter::thinPolylines()
{
    // Pixel for pixel the painter's own stroke: one piece rounded, placed or blended otherwise shows.
    QFETCH(int, count);
    QFETCH(bool, walk);
    QFETCH(bool, closed);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(QColor, color);
    QFETCH(int, cap);
    QFETCH(double, width);
    const QList<QPointF> points = thinPolylinePoints(count, walk, QRectF(10, 10, 180, 140), closed);
    bool taken = false;
    auto render = [&](bool thin) {
        QImage image(200, 170, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin));
        if (thin)
            taken = vln_chartThinPolyline(&p, points.constData(), int(points.size()));
        else
            p.drawPolyline(points.constData(), int(points.size()));
        p.end();
        return image;
    };
    const int saved = vln_chartThinStrokePoints();
    vln_setChartThinStrokePoints(0);
    const QImage painted = render(false);
    const QImage thin = render(true);
    vln_setChartThinStrokePoints(saved);
    QVERIFY(taken);
    int differing = 0;
    const int largest = largestDifference(painted, thin, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    // Something was drawn on the paper (an image made without a fill holds whatever memory it got).
    QImage paper(painted.size(), painted.format());
    paper.fill(QColor(250, 240, 230));
    QVERIFY(painted != paper);
}

void tst_ChartPainter::thinSeparatePieces_data()
{
    QTest::addColumn<QRectF>("box"); // where the points fall; past the image's 200 x 170 for pieces leaving it
    QTest::addColumn<bool>("repeats"); // every seventh point repeated: pieces without length
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("cap");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("walk"); // else scattered over the box
    const QColor blue(20, 60, 200);
    const QRectF inside(10, 10, 180, 140);
    QTest::newRow("inside, square ends") << inside << false << QPoint() << QRect() << blue << int(Qt::SquareCap) << 1.0
                                         << true;
    QTest::newRow("flat ends") << inside << false << QPoint() << QRect() << blue << int(Qt::FlatCap) << 1.0 << true;
    QTest::newRow("pieces without length")
            << inside << true << QPoint() << QRect() << blue << int(Qt::SquareCap) << 1.0 << true;
    QTest::newRow("leaving the image") << QRectF(-30, -20, 260, 220) << true << QPoint() << QRect() << blue
                                       << int(Qt::SquareCap) << 1.0 << true;
    QTest::newRow("shifted and clipped") << inside << false << QPoint(7, -3) << QRect(30, 20, 120, 100) << blue
                                         << int(Qt::SquareCap) << 1.0 << true;
    QTest::newRow("translucent") << inside << false << QPoint() << QRect() << QColor(200, 40, 30, 120)
                                 << int(Qt::SquareCap) << 1.0 << true;
    QTest::newRow("leaving the image, shifted and clipped")
            << QRectF(-30, -20, 260, 220) << false << QPoint(7, -3) << QRect(0, 5, 190, 150) << blue
            << int(Qt::SquareCap) << 1.0 << true;
    // Long pieces cut on every side.
    QTest::newRow("far off the image") << QRectF(-3000, -2000, 6000, 4000) << false << QPoint() << QRect() << blue
                                       << int(Qt::SquareCap) << 1.0 << false;
    // Wider than a device pixel.
    QTest::newRow("scaled, leaving the image")
            << QRectF(-20, -20, 140, 120) << true << QPoint() << QRect() << blue << int(Qt::SquareCap) << 2.0 << true;
    QTest::newRow("wide, clipped") << QRectF(5, 5, 55, 45) << false << QPoint() << QRect(10, 8, 40, 30) << blue
                                   << int(Qt::SquareCap) << 3.0 << true;
    QTest::newRow("scaled") << QRectF(5, 5, 90, 70) << false << QPoint() << QRect() << blue << int(Qt::SquareCap) << 2.0
                            << true;
}

void tst_ChartPainter::thinSeparatePieces()
{
    // Pixel for pixel the painter's own lines, one by one: a piece capped, rounded or blended otherwise shows.
    QFETCH(QRectF, box);
    QFETCH(bool, repeats);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(QColor, color);
    QFETCH(int, cap);
    QFETCH(double, scale);
    QFETCH(bool, walk);
    QList<QPointF> points = thinPolylinePoints(walk ? 3000 : 300, walk, box, false);
    if (repeats) {
        for (qsizetype k = points.size() - 1; k > 0; k -= 7)
            points.insert(k, points.at(k));
    }
    auto render = [&](bool pieces) {
        QImage image(200, 170, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        p.scale(scale, scale);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin));
        if (pieces) {
            vln_chartStrokeSeparatePieces(&p, points.constData(), int(points.size()));
        } else {
            for (qsizetype k = 1; k < points.size(); ++k)
                p.drawLine(points.at(k - 1), points.at(k));
        }
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage pieces = render(true);
    int differing = 0;
    const int largest = largestDifference(painted, pieces, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QImage paper(painted.size(), painted.format());
    paper.fill(QColor(250, 240, 230));
    QVERIFY(painted != paper);
}

void tst_ChartPainter::thinPolygonOutlines_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("color");
    const QColor dark(40, 20, 10);
    // A slab of a crowded pyramid, its front and side, a funnel's trapezoid, a top face, an apex triangle.
    const QList<QPointF> slab = {QPointF(20.4, 60.2), QPointF(10.7, 63.1), QPointF(189.3, 63.1), QPointF(179.6, 60.2)};
    const QList<QPointF> side = {QPointF(100, 60), QPointF(179.6, 58.2), QPointF(189.3, 63.1), QPointF(100, 64)};
    const QList<QPointF> top = {QPointF(100, 40), QPointF(30.5, 45.5), QPointF(100, 51), QPointF(169.5, 45.5)};
    const QList<QPointF> apex = {QPointF(100.5, 12), QPointF(60.25, 140.75), QPointF(140.75, 140.75)};
    const QList<QPointF> line = {QPointF(12, 90), QPointF(188, 90), QPointF(100, 90)};
    QTest::newRow("slab") << slab << QPoint() << QRect() << qreal(1) << dark;
    QTest::newRow("side wall") << side << QPoint() << QRect() << qreal(1) << dark;
    QTest::newRow("top face") << top << QPoint() << QRect() << qreal(1) << dark;
    QTest::newRow("apex") << apex << QPoint() << QRect() << qreal(1) << dark;
    QTest::newRow("no height") << line << QPoint() << QRect() << qreal(1) << dark;
    QTest::newRow("translucent") << apex << QPoint() << QRect() << qreal(1) << QColor(200, 40, 30, 90);
    // Premultiplied at eight bits a channel this colour comes out a step off the engine's in red.
    QTest::newRow("translucent, rounded apart")
            << apex << QPoint() << QRect() << qreal(1) << QColor::fromRgba(0xe3d6a900);
    QTest::newRow("shifted and clipped") << apex << QPoint(5, -4) << QRect(40, 30, 90, 80) << qreal(1) << dark;
    QTest::newRow("ratio 2") << slab << QPoint() << QRect() << qreal(2) << dark;
    QTest::newRow("reaching out of the image") << QList<QPointF>({QPointF(-20, 20), QPointF(220, 25), QPointF(90, 30)})
                                               << QPoint() << QRect() << qreal(1) << dark;
}

void tst_ChartPainter::thinPolygonOutlines()
{
    // The outline of a small polygon, as every pyramid or funnel face has, is pixel for pixel the painter's own.
    QFETCH(QList<QPointF>, points);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(qreal, ratio);
    QFETCH(QColor, color);
    auto render = [&](bool ours) {
        QImage image(QSize(200, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        if (ours) {
            ChartPainter::painter()->drawPolygonOutline(&p, points, color, 1);
        } else {
            p.setPen(QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        }
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage ours = render(true);
    int differing = 0;
    const int largest = largestDifference(painted, ours, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    // The same outline as a closed path of straight pieces, as the bodies stroke a funnel's flat faces.
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    path.closeSubpath();
    QList<QPointF> closed = points;
    closed.append(points.first());
    auto renderPath = [&](bool ours) {
        QImage image(QSize(200, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        const QPen pen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        p.setPen(pen);
        if (!ours || !vln_chartThinClosedOutline(&p, closed.constData(), int(points.size())))
            p.strokePath(path, pen);
        p.end();
        return image;
    };
    QCOMPARE(largestDifference(renderPath(false), renderPath(true), &differing), 0);
    QImage paper(painted.size(), painted.format());
    paper.fill(QColor(250, 240, 230));
    QVERIFY(painted != paper);
}

void tst_ChartPainter::thinCurves_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<double>("smallest"); // radii from this to `largest`, spread evenly on a log scale
    QTest::addColumn<double>("largest");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("cosmetic");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("squash"); // the vertical radius at most this many times the horizontal
    const QSize small(240, 180);
    QTest::newRow("pie sizes") << 1u << 2.0 << 150.0 << QPoint() << QRect() << qreal(1) << false << small << 1.35;
    QTest::newRow("pie sizes, other figures")
            << 2u << 2.0 << 150.0 << QPoint() << QRect() << qreal(1) << false << small << 1.35;
    QTest::newRow("under a pixel") << 3u << 0.002 << 2.0 << QPoint() << QRect() << qreal(1) << false << small << 1.35;
    QTest::newRow("shifted and clipped") << 4u << 2.0 << 150.0 << QPoint(3, -5) << QRect(30, 20, 150, 110) << qreal(1)
                                         << false << small << 1.35;
    QTest::newRow("cosmetic pens") << 5u << 1.0 << 120.0 << QPoint(-2, 1) << QRect() << qreal(1) << true << small
                                   << 1.35;
    QTest::newRow("reaching out of the image")
            << 6u << 60.0 << 5000.0 << QPoint() << QRect() << qreal(1) << false << small << 1.35;
    // Long, flat rims: only curves this long are cut the sixth time.
    QTest::newRow("long rims") << 9u << 500.0 << 1500.0 << QPoint() << QRect() << qreal(1) << false << QSize(3200, 260)
                               << 0.08;
    QTest::newRow("ratio 2") << 7u << 2.0 << 80.0 << QPoint() << QRect() << qreal(2) << false << small << 1.35;
    QTest::newRow("ratio 2, cosmetic pens")
            << 8u << 2.0 << 80.0 << QPoint() << QRect() << qreal(2) << true << small << 1.35;
}

void tst_ChartPainter::thinCurves()
{
    // Arcs, ellipses and slices stroked by the thin pen are pixel for pixel the painter's own, wherever the
    // stroke takes them: each curve is cut where the engine cuts it.
    QFETCH(uint, seed);
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(qreal, ratio);
    QFETCH(bool, cosmetic);
    QFETCH(QSize, size);
    QFETCH(double, squash);
    QRandomGenerator random(seed);
    const QColor paper(250, 240, 230);
    int taken = 0, onDevice = 0;
    for (int figure = 0; figure < 80; ++figure) {
        const double rx = smallest * std::pow(largest / smallest, random.generateDouble());
        const double ry = rx * squash * (0.1 + 0.9 * random.generateDouble());
        QPointF center(random.bounded(size.width() * 100) / 100.0, random.bounded(size.height() * 100) / 100.0);
        if (random.bounded(3) == 0)
            center = QPointF(std::round(center.x()) + 0.5, std::round(center.y())); // as the bodies place rims
        const double start = random.generateDouble() * 720 - 360;
        const double sweep = random.bounded(5) == 0 ? -360.0 : random.generateDouble() * 720 - 360;
        const int kind = random.bounded(5); // ellipse, arc, slice, ring slice, slice with a hole under a pixel
        QColor color(random.bounded(256), random.bounded(256), random.bounded(256));
        if (random.bounded(3) == 0)
            color.setAlpha(random.bounded(256));
        const Qt::PenCapStyle caps[] = {Qt::SquareCap, Qt::FlatCap, Qt::RoundCap};
        QPen pen(
                QBrush(color), cosmetic ? random.bounded(2) : 1, Qt::SolidLine, caps[random.bounded(3)], Qt::BevelJoin);
        pen.setCosmetic(cosmetic);
        const QRectF rect(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry);
        QPainterPath path;
        if (kind == 0) {
            path.addEllipse(rect);
        } else if (kind == 1) {
            path.arcMoveTo(rect, start);
            path.arcTo(rect, start, sweep);
        } else {
            const double hole = kind == 2 ? 0 : kind == 3 ? 0.3 + 0.6 * random.generateDouble() : 0.5 / rx;
            path = vln_chartSlicePath(center, rx, ry, hole, start, sweep);
        }
        bool stroked = false;
        auto render = [&](bool ours) {
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(paper);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(shift);
            // Every other figure hands the clip to the stroke rather than to the painter.
            const bool handed = ours && !clip.isNull() && figure % 2 == 1;
            if (!clip.isNull() && !handed)
                p.setClipRect(clip);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (ours) {
                const QRect narrowed = handed ? clip : QRect();
                stroked = kind == 0 ? vln_chartThinEllipse(&p, center, rx, ry, pen, narrowed)
                                    : vln_chartThinPath(&p, path, pen, narrowed);
            }
            if (handed && !stroked)
                p.setClipRect(clip);
            if (!ours || !stroked) {
                if (kind == 0)
                    p.drawEllipse(center, rx, ry);
                else
                    p.strokePath(path, pen);
            }
            p.end();
            return image;
        };
        const QImage painted = render(false);
        const QImage ours = render(true);
        int differing = 0;
        const int difference = largestDifference(painted, ours, &differing);
        QVERIFY2(differing == 0,
                qPrintable(QStringLiteral("figure %1 (kind %2, radii %3 x %4): %5 pixels differ, by up to %6")
                                   .arg(figure)
                                   .arg(kind)
                                   .arg(rx)
                                   .arg(ry)
                                   .arg(differing)
                                   .arg(difference)));
        const QRectF bounds = path.controlPointRect().translated(shift);
        if (bounds.left() >= 0 && bounds.top() >= 0 && bounds.right() <= size.width() - 1
                && bounds.bottom() <= size.height() - 1 && !path.isEmpty())
            ++onDevice;
        if (stroked)
            ++taken;
    }
    if (ratio == 1) {
        // Every figure whose curves lie on the image is the thin pen's at ratio 1; off it, the painter's.
        QCOMPARE(taken, onDevice);
        QVERIFY(onDevice > 0 || largest > 2000);
    } else {
        // A pen one logical pixel wide is two device pixels at ratio 2: the painter's own.
        QCOMPARE(taken, 0);
    }
}

void tst_ChartPainter::thinCurveGuards_data()
{
    QTest::addColumn<QPointF>("center");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("antialiased");
    const double nan = qQNaN(), inf = qInf();
    const QPointF middle(60, 50);
    const int solid = int(Qt::SolidLine);
    QTest::newRow("not a number at the centre") << QPointF(nan, 50) << 20.0 << 10.0 << 1.0 << solid << true;
    QTest::newRow("not a number as a radius") << middle << nan << 10.0 << 1.0 << solid << true;
    QTest::newRow("infinite radius") << middle << inf << 10.0 << 1.0 << solid << true;
    QTest::newRow("infinite centre") << QPointF(60, -inf) << 20.0 << 10.0 << 1.0 << solid << true;
    QTest::newRow("huge radius") << middle << 1e300 << 1e300 << 1.0 << solid << true;
    QTest::newRow("no radius") << middle << 0.0 << 10.0 << 1.0 << solid << true;
    QTest::newRow("reaching out of the image") << QPointF(10, 50) << 20.0 << 10.0 << 1.0 << solid << true;
    QTest::newRow("wide pen") << middle << 20.0 << 10.0 << 2.0 << solid << true;
    QTest::newRow("dashed pen") << middle << 20.0 << 10.0 << 1.0 << int(Qt::DashLine) << true;
    QTest::newRow("not antialiased") << middle << 20.0 << 10.0 << 1.0 << solid << false;
}

void tst_ChartPainter::thinCurveGuards()
{
    // Whatever the stroke cannot match it leaves to the painter, drawing nothing; bad numbers neither crash nor
    // hang it.
    QFETCH(QPointF, center);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, width);
    QFETCH(int, style);
    QFETCH(bool, antialiased);
    QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage blank = image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    const QPen pen(QBrush(Qt::black), width, Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin);
    QVERIFY(!vln_chartThinEllipse(&p, center, rx, ry, pen));
    // The same curves as a path; one of no width is a line the painter draws, and so may the stroke.
    if (rx != 0) {
        QPainterPath path;
        path.moveTo(center);
        path.cubicTo(center + QPointF(rx, 0), center + QPointF(rx, ry), center + QPointF(0, ry));
        path.cubicTo(center + QPointF(-rx, ry), center + QPointF(-rx, 0), center);
        QVERIFY(!vln_chartThinPath(&p, path, pen));
    }
    p.end();
    QCOMPARE(image, blank);
}

void tst_ChartPainter::widePolylines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("walk");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<bool>("repeats");
    QTest::newRow("few pieces, ratio 2") << 12 << false << true << qreal(2) << 1.0 << int(Qt::SquareCap) << QRect()
                                         << false;
    QTest::newRow("scattered, closed, ratio 2")
            << 300 << false << true << qreal(2) << 1.0 << int(Qt::SquareCap) << QRect() << false;
    QTest::newRow("walk, open, square ends, ratio 2")
            << 3000 << true << false << qreal(2) << 1.0 << int(Qt::SquareCap) << QRect() << false;
    QTest::newRow("walk, open, flat ends, ratio 1")
            << 3000 << true << false << qreal(1) << 3.0 << int(Qt::FlatCap) << QRect() << false;
    QTest::newRow("scattered, closed, width 2, ratio 1")
            << 300 << false << true << qreal(1) << 2.0 << int(Qt::SquareCap) << QRect() << false;
    QTest::newRow("scattered, clipped, ratio 2")
            << 300 << false << true << qreal(2) << 1.0 << int(Qt::SquareCap) << QRect(30, 20, 120, 100) << false;
    QTest::newRow("walk, closed, width 4, ratio 2")
            << 2000 << true << true << qreal(2) << 4.0 << int(Qt::SquareCap) << QRect() << false;
    // Points met twice in a row go nowhere: passed over, the pieces either side still join and the ends keep
    // their caps.
    QTest::newRow("walk, open, points repeated, width 3, ratio 2")
            << 2000 << true << false << qreal(2) << 3.0 << int(Qt::SquareCap) << QRect() << true;
    QTest::newRow("scattered, closed, points repeated, width 2, ratio 1")
            << 300 << false << true << qreal(1) << 2.0 << int(Qt::SquareCap) << QRect() << true;
}

void tst_ChartPainter::widePolylines()
{
    // The painter's joined stroke within a few steps of 255 per pixel: a lost or doubled bevel, a missing cap,
    // a piece blended twice where it crosses itself or a wrong width differs by far more.
    QFETCH(int, count);
    QFETCH(bool, walk);
    QFETCH(bool, closed);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    QFETCH(int, cap);
    QFETCH(QRect, clip);
    QFETCH(bool, repeats);
    QList<QPointF> points = thinPolylinePoints(count, walk, QRectF(10, 10, 180, 140), closed);
    if (repeats) {
        // The first and last points, and every third between, met twice or three times in a row.
        QList<QPointF> twice;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const int times = i == 0 || i + 1 == points.size() ? 3 : i % 3 == 0 ? 2 : 1;
            for (int k = 0; k < times; ++k)
                twice.append(points.at(i));
        }
        points = twice;
    }
    bool taken = false;
    auto render = [&](bool ours) {
        QImage image(QSize(200, 170) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(QPen(QBrush(QColor(20, 60, 200)), width, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin));
        if (ours)
            taken = vln_chartWidePolyline(&p, points.constData(), int(points.size()));
        else
            p.drawPolyline(points.constData(), int(points.size()));
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage ours = render(true);
    QVERIFY(taken);
    int differing = 0;
    const int largest = largestDifference(painted, ours, &differing);
    // Areas in floating point against the engine's 256ths: up to five steps apart where pieces overlap in part.
    QVERIFY2(largest <= 6, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QImage paper(painted.size(), painted.format());
    paper.fill(QColor(250, 240, 230));
    QVERIFY(painted != paper);
}

void tst_ChartPainter::wideBorderKeptAlike_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    QTest::newRow("small, ratio 2") << QSize(200, 170) << qreal(2) << 1.0;
    // Its box holds more than a million pixels: the coverage buffer goes back once settled.
    QTest::newRow("large, ratio 2") << QSize(620, 560) << qreal(2) << 1.0;
    QTest::newRow("large, width 3, ratio 1") << QSize(1200, 1000) << qreal(1) << 3.0;
}

void tst_ChartPainter::wideBorderKeptAlike()
{
    // A border settled once and stroked, then settled again under its key and stroked, then settled anew after
    // another border took the buffers: each stroke is the painter's within a few steps, and the three the same
    // pixels. Coverage left over from the border before, or lost once its buffer went back, changes whole pixels.
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    const QList<QPointF> points
            = thinPolylinePoints(3000, false, QRectF(10, 10, size.width() - 20, size.height() - 30), true);
    const QList<QPointF> others
            = thinPolylinePoints(500, true, QRectF(5, 20, size.width() - 10, size.height() - 40), false);
    const QPen pen(QBrush(QColor(20, 60, 200)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    auto paper = [&] {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        return image;
    };
    ChartWideBorder border;
    auto ours = [&](bool *kept) {
        QImage image = paper();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const bool settled = border.settle(&p, pen, points.constData(), int(points.size()), QPointF(qQNaN(), 0), 7);
        *kept = border.keptLast();
        const bool stroked = settled && border.stroke(&p);
        p.end();
        return stroked ? image : QImage();
    };
    QImage painted = paper();
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        p.drawPolyline(points.constData(), int(points.size()));
    }
    bool kept = true;
    const QImage first = ours(&kept);
    QVERIFY(!first.isNull());
    QVERIFY(!kept);
    const QImage again = ours(&kept);
    QVERIFY(kept);
    {
        QImage image = paper();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        QVERIFY(vln_chartWidePolyline(&p, others.constData(), int(others.size())));
    }
    const QImage anew = ours(&kept);
    QVERIFY(!kept);
    int differing = 0;
    const int largest = largestDifference(painted, first, &differing);
    QVERIFY2(largest <= 6, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QCOMPARE(largestDifference(first, again, &differing), 0);
    QCOMPARE(largestDifference(first, anew, &differing), 0);
    QVERIFY(painted != paper());
}

void tst_ChartPainter::largeFillsAlike()
{
    // Fills over more than a million pixels, each after a small one and a large one: cells given back once swept
    // are taken anew, zeroed. Each is the painter's fill within a few steps, and the large ones the same pixels.
    QList<QPointF> large;
    for (int i = 0; i < 3000; ++i) {
        const double a = 2 * M_PI * i / 3000, r = 500 + 40 * std::sin(37 * a);
        large.append(QPointF(650 + r * std::cos(a), 550 + r * std::sin(a)));
    }
    const QList<QPointF> small = starPolygon(100, 90, 80, 301, 119);
    const QBrush brush(QColor(200, 40, 30, 135));
    bool taken = true;
    auto render = [&](const QList<QPointF> &points, bool coverage) {
        QImage image(1300, 1100, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (coverage)
            taken = taken && vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::OddEvenFill, brush);
        else
            p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        p.end();
        return image;
    };
    const int saved = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    const QImage painted = render(large, false);
    const QImage first = render(large, true);
    const QImage second = render(large, true);
    (void)render(small, true);
    const QImage third = render(large, true);
    vln_setChartCoverageFillPoints(saved);
    QVERIFY(taken);
    int differing = 0;
    const int largest = largestDifference(painted, first, &differing);
    QVERIFY2(largest <= 3, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QCOMPARE(largestDifference(first, second, &differing), 0);
    QCOMPARE(largestDifference(first, third, &differing), 0);
    QVERIFY(painted.pixel(650, 550) != qRgb(250, 250, 240) || painted.pixel(700, 560) != qRgb(250, 250, 240));
}

void tst_ChartPainter::packedPointsReadBack_data()
{
    QTest::addColumn<QList<QPoint>>("sixtyFourths");
    // Steps at both ends of each form (3, 4, 6 bytes and in full), either sign, and points far out.
    QTest::newRow("steps of each size") << QList<QPoint> {{100, -100}, {100, -100}, {1123, -1124}, {99, -100},
            {1124, 923}, {-15260, 16306}, {1124, 923}, {1124 + 16384, 923}, {1124, 923},
            {1124 - (1 << 21), 923 + (1 << 22) - 1}, {1124, 923}, {1124 + (1 << 21) - 1, 923 - (1 << 22)}, {1124, 923},
            {1124 + (1 << 21), 923}, {-(1 << 29), (1 << 29)}, {(1 << 29), -(1 << 29)}, {0, 0}, {-1, -1},
            {-1025, 1023}, {-1, -1}};
    QTest::newRow("first in full, then small") << QList<QPoint> {{-(1 << 30) + 1, (1 << 30) - 1},
            {-(1 << 30) + 2, (1 << 30) - 3}, {-(1 << 30) + 1025, (1 << 30) - 1025}};
    QList<QPoint> walk;
    quint32 state = 7;
    QPoint at(20000, 9000);
    for (int i = 0; i < 5000; ++i) {
        state = state * 1664525u + 1013904223u;
        const int reach = (state >> 30) == 0 ? 60000 : (state >> 30) == 1 ? 4000 : 900;
        at += QPoint(int((state >> 8) % quint32(2 * reach + 1)) - reach, int((state >> 4) % quint32(2 * reach + 1)) - reach);
        walk.append(at);
    }
    QTest::newRow("a long walk") << walk;
}

void tst_ChartPainter::packedPointsReadBack()
{
    QFETCH(QList<QPoint>, sixtyFourths);
    // Packed as device 64ths and read back through a scale of 2 and a shift in whole 64ths, each point maps
    // onto its 64ths exactly: in order, the one before, the last at any time, and any other walked to.
    ChartPackedOutline outline;
    for (const QPoint &p : sixtyFourths)
        outline.append(p.x(), p.y());
    const qsizetype n = sixtyFourths.size();
    QCOMPARE(outline.count(), n);
    const double scale = 2, dx = 35, dy = -18.5 + 1.0 / 64;
    outline.readAs(scale, dx, dy);
    auto onDevice = [&](const QPointF &p) { return QPointF((p.x() * scale + dx) * 64, (p.y() * scale + dy) * 64); };
    auto expect = [&](qsizetype i) { return QPointF(sixtyFourths.at(i)); };
    for (qsizetype i = 0; i < n; ++i) {
        QCOMPARE(onDevice(outline[i]), expect(i));
        if (i > 0)
            QCOMPARE(onDevice(outline[i - 1]), expect(i - 1));
        QCOMPARE(onDevice(outline[n - 1]), expect(n - 1));
    }
    // Out of order, and a copy reading on its own.
    const ChartPackedPoints copy(outline);
    for (qsizetype i : {n / 2, qsizetype(0), n - 2, n / 3, n / 3 + 1})
        QCOMPARE(onDevice(outline[i]), expect(i));
    QCOMPARE(onDevice(copy[n / 2]), expect(n / 2));
    const qsizetype after = qMin(n - 1, n / 3 + 2);
    QCOMPARE(onDevice(outline[after]), expect(after));
    // Cleared, it packs anew from nothing.
    outline.clear();
    outline.append(5, 6);
    outline.append(7, 8);
    outline.readAs(scale, dx, dy);
    QCOMPARE(onDevice(outline[0]), QPointF(5, 6));
    QCOMPARE(onDevice(outline[1]), QPointF(7, 8));
}

namespace {
// A crowded column's outline, as an area reduces its values: in each column at x, its first value, then its
// lowest and highest in either order, then its last, all upright; a slanted piece on to the next column. `spread`
// is how far the values of a column reach; some columns hold a sliver within one row, some a long run of values.
QList<QPointF> crowdedColumns(double left, double step, int columns, double middle, double spread, quint32 seed)
{
    QList<QPointF> points;
    quint32 state = seed;
    auto next = [&](double lo, double hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * double(state >> 8) / double(1u << 24);
    };
    for (int c = 0; c < columns; ++c) {
        const double x = left + c * step;
        const int kind = int(next(0, 6));
        if (kind == 0) {
            // A sliver: every value in one row.
            const double y = std::floor(middle + next(-spread, spread)) + 0.25;
            points << QPointF(x, y) << QPointF(x, y + 0.5) << QPointF(x, y + 0.125) << QPointF(x, y + 0.375);
            continue;
        }
        const double low = middle - next(0, spread), high = middle + next(0, spread);
        const double first = next(low, high), last = next(low, high);
        points << QPointF(x, first);
        if (kind == 1) {
            // Up and down many times over the same rows, more than are laid together.
            for (int k = 0; k < 11; ++k)
                points << QPointF(x, k % 2 ? low : high);
        } else if (kind % 2) {
            points << QPointF(x, low) << QPointF(x, high);
        } else {
            points << QPointF(x, high) << QPointF(x, low);
        }
        points << QPointF(x, last);
    }
    return points;
}
} // namespace

void tst_ChartPainter::uprightRunsLaidAlike_data()
{
    QTest::addColumn<QList<QList<QPointF>>>("outlines");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("how"); // 0 straight into the image, 1 held by a fill queue, 2 clipped: in its own cells
    // An area: one crowded edge over a straight base; a band: a crowded top and a crowded base back.
    auto area = [](QList<QPointF> top, double base) {
        top << QPointF(top.last().x(), base) << QPointF(top.first().x(), base);
        return top;
    };
    auto band = [](QList<QPointF> top, QList<QPointF> bottom) {
        std::reverse(bottom.begin(), bottom.end());
        return top << bottom;
    };
    const QList<QPointF> centred = crowdedColumns(0.5, 1, 240, 60, 30, 11);
    const QList<QPointF> quarters = crowdedColumns(0.25, 1, 240, 60, 30, 12);
    const QList<QPointF> halves = crowdedColumns(0.5, 0.5, 480, 70, 40, 13);
    const QList<QPointF> below = crowdedColumns(0.5, 1, 240, 130, 20, 14);
    // Spikes out past the top and bottom, columns past the left and right edges.
    const QList<QPointF> spikes = crowdedColumns(-3.5, 1, 248, 80, 120, 15);
    const QList<QPointF> steep = crowdedColumns(0.5, 1, 240, 80, 3, 16);
    for (qreal ratio : {qreal(1), qreal(2)}) {
        for (int how = 0; how < 3; ++how) {
            const char *path = how == 0 ? "straight" : how == 1 ? "queued" : "clipped";
            auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, ratio %3").arg(QLatin1String(name), QLatin1String(path)).arg(ratio)));
            };
            *row("area, pixel centres") << QList<QList<QPointF>> {area(centred, 150)} << ratio << how;
            *row("area, quarter pixels") << QList<QList<QPointF>> {area(quarters, 150)} << ratio << how;
            *row("area, half pixel steps") << QList<QList<QPointF>> {area(halves, 155)} << ratio << how;
            *row("band") << QList<QList<QPointF>> {band(centred, below)} << ratio << how;
            *row("band, spikes past every edge") << QList<QList<QPointF>> {band(spikes, below)} << ratio << how;
            *row("band, steep columns") << QList<QList<QPointF>> {band(steep, below)} << ratio << how;
            // A gap breaks the area into runs, each its own fill, one after another in the same cells.
            *row("runs between gaps") << QList<QList<QPointF>> {area(centred.mid(0, 300), 150),
                    area(centred.mid(320, 280), 140), area(quarters.mid(700), 150)}
                                      << ratio << how;
        }
    }
}

void tst_ChartPainter::uprightRunsLaidAlike()
{
    // A crowded column's upright pieces laid together, row by row, where they cancel not at all, against each
    // edge laid on its own: byte for byte, cells a slanted piece reached too, and whole or partial rows alike.
    QFETCH(QList<QList<QPointF>>, outlines);
    QFETCH(qreal, ratio);
    QFETCH(int, how);
    const QSize size(240, 160);
    auto render = [&](bool runs) {
        vln_setChartUprightRuns(runs);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        if (how == 2)
            p.setClipRect(QRectF(2.5, 1, 235, 157));
        int filled = 0;
        {
            std::unique_ptr<ChartFillQueue> queue(how == 1 ? new ChartFillQueue(&p) : nullptr);
            for (int k = 0; k < outlines.size(); ++k) {
                const QBrush brush(QColor(40 + 60 * k, 90, 200 - 50 * k, 170 + 40 * k));
                p.setBrush(brush);
                const QList<QPointF> &outline = outlines.at(k);
                filled += vln_chartFillCoverage(&p, outline.constData(), int(outline.size()), Qt::OddEvenFill, brush,
                                  ChartCoverageTake::Always)
                        ? 1
                        : 0;
            }
        }
        vln_setChartUprightRuns(true);
        return filled == outlines.size() ? image : QImage();
    };
    const QImage edgeByEdge = render(false), together = render(true);
    QVERIFY(!edgeByEdge.isNull() && !together.isNull());
    QCOMPARE(largestDifference(edgeByEdge, together), 0);
    QVERIFY(together != QImage(together.size(), together.format()));
}

void tst_ChartPainter::fillsSweptIntoCellsAlike_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    const QList<QPointF> many = scrambled(100, 90, 60, 70000, 7919);
    const QList<QPointF> star = starPolygon(650, 575, 540, 3001, 1199);
    QTest::newRow("many points, thin border") << many << QSize(200, 180) << qreal(1) << 1.0;
    QTest::newRow("many points, wide border, ratio 2") << many << QSize(200, 180) << qreal(2) << 1.0;
    QTest::newRow("over a million pixels, wide border") << star << QSize(1300, 1150) << qreal(1) << 2.0;
    // The thin border does not settle so few crossings: the fill is swept on its own, painted again.
    QTest::newRow("over a million pixels, border after") << star << QSize(1300, 1150) << qreal(1) << 1.0;
}

void tst_ChartPainter::fillsSweptIntoCellsAlike()
{
    // A fill of many points or over many pixels is swept into its own cells, which then hold its picture, kept
    // for the next paint and, once another outline comes, zeroed to be that one's cells. Each fill with its
    // border is the fill and then the border, painted again unchanged it is the same, and after other fills as
    // well: a picture left in the cells shows through the next fill, one read back at the wrong stride skews.
    QFETCH(QList<QPointF>, points);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    // Another outline, a little smaller, so that the picture before is larger than its cells.
    QList<QPointF> other;
    const QPointF centre = QRectF(QPointF(0, 0), QSizeF(size)).center();
    for (const QPointF &point : points)
        other.append(centre + (point - centre) * 0.97 + QPointF(3.25, 2.5));
    // The border's points stay where they are from paint to paint, as a kept picture asks.
    QList<QPointF> outline = points, otherOutline = other;
    outline.append(points.first());
    otherOutline.append(other.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QBrush brush(QColor(200, 40, 30, 135));
    static quint64 keys = 0x5eed0000;
    bool kept = false;
    auto render = [&](const QList<QPointF> &fill, const QList<QPointF> &border, quint64 key) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        ChartFillBorder pending;
        pending.points = border.constData();
        pending.count = int(border.size());
        pending.pen = pen;
        pending.wide = true;
        pending.outlineKey = key;
        if (key != 0)
            vln_chartSetFillBorder(&pending);
        const bool filled = vln_chartFillCoverage(&p, fill.constData(), int(fill.size()), Qt::OddEvenFill, brush);
        vln_chartSetFillBorder(nullptr);
        kept = vln_chartLastFillKept();
        if (!filled)
            return QImage();
        p.setPen(pen);
        if (!pending.drawn && !vln_chartThinPolyline(&p, border.constData(), int(border.size()))
                && !vln_chartWidePolyline(&p, border.constData(), int(border.size())))
            p.drawPolyline(border.constData(), int(border.size()));
        return image;
    };
    const int savedFill = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    const QImage apart = render(points, outline, 0), otherApart = render(other, otherOutline, 0);
    const quint64 key = ++keys, otherKey = ++keys;
    // Painted a second time, the picture is kept where the border settles; a third time, in any case.
    const QImage first = render(points, outline, key);
    const QImage again = render(points, outline, key);
    const QImage third = render(points, outline, key);
    const bool keptThird = kept;
    const QImage otherFirst = render(other, otherOutline, otherKey);
    const QImage otherAgain = render(other, otherOutline, otherKey);
    const QImage otherThird = render(other, otherOutline, otherKey);
    const bool otherKept = kept;
    const QImage last = render(points, outline, ++keys);
    vln_setChartCoverageFillPoints(savedFill);
    QVERIFY(!apart.isNull() && !otherApart.isNull() && !first.isNull() && !otherFirst.isNull() && !last.isNull());
    QVERIFY(keptThird && otherKept);
    // As the fill and then the border, but for a fill pixel's rounding.
    for (const auto &[together, alone] : {std::pair(first, apart), std::pair(otherFirst, otherApart)}) {
        int differing = 0;
        const int largest = largestDifference(alone, together, &differing);
        QVERIFY2(largest <= 1 && differing < 20,
                qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    }
    for (const QImage &image : {again, third, last})
        QCOMPARE(largestDifference(first, image), 0);
    QCOMPARE(largestDifference(otherFirst, otherAgain), 0);
    QCOMPARE(largestDifference(otherFirst, otherThird), 0);
    QVERIFY(largestDifference(first, otherFirst) > 0);
}

void tst_ChartPainter::fillsUnderWideBorder_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    QTest::addColumn<QPointF>("hub");
    const QPointF none(qQNaN(), qQNaN());
    const QList<QPointF> jumping = scrambled(100, 90, 60, 30000, 7919);
    QTest::newRow("out of order, ratio 2") << jumping << qreal(2) << 1.0 << none;
    QTest::newRow("out of order, ratio 2, round a hub") << jumping << qreal(2) << 1.0 << QPointF(100, 90);
    QTest::newRow("out of order, width 2, ratio 1") << jumping << qreal(1) << 2.0 << QPointF(100, 90);
    QTest::newRow("star polygon, ratio 2") << starPolygon(100, 90, 80, 2001, 799) << qreal(2) << 1.0 << none;
}

void tst_ChartPainter::fillsUnderWideBorder()
{
    // A border wider than a device pixel over the fill: the fill with its border is the fill and then the
    // border, but for a fill pixel's rounding; the pixels the border decides alone are left out of the fill.
    QFETCH(QList<QPointF>, points);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    QFETCH(QPointF, hub);
    QList<QPointF> outline = points;
    outline.append(points.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QBrush brush(QColor(200, 40, 30, 135));
    bool drawn = false, filled = false;
    auto render = [&](bool together) {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        ChartFillBorder pending;
        pending.points = outline.constData();
        pending.count = int(outline.size());
        pending.pen = pen;
        pending.hub = hub;
        pending.wide = true;
        if (together)
            vln_chartSetFillBorder(&pending);
        filled = vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::OddEvenFill, brush);
        vln_chartSetFillBorder(nullptr);
        if (together)
            drawn = pending.drawn;
        p.setPen(pen);
        if (!pending.drawn)
            vln_chartWidePolyline(&p, outline.constData(), int(outline.size()));
        return image;
    };
    const int savedFill = vln_chartCoverageFillPoints();
    vln_setChartCoverageFillPoints(0);
    const QImage apart = render(false);
    QVERIFY(filled);
    const QImage together = render(true);
    vln_setChartCoverageFillPoints(savedFill);
    QVERIFY(filled);
    QVERIFY(drawn);
    int differing = 0;
    const int largest = largestDifference(apart, together, &differing);
    QVERIFY2(largest <= 1 && differing < 20,
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QVERIFY(apart.pixel(QPoint(100, 130) * ratio) != qRgb(250, 250, 240));
}

void tst_ChartPainter::widePolylinesPassOverOnlyWhole_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    QTest::addColumn<QPointF>("hub");
    QTest::addColumn<QSize>("size");
    // Crowded columns: 1 each its first, lowest, highest and last point; 2 four points anywhere in it, half of
    // them on whole device rows.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("sweeps"); // the columns walked so many times across
    const QPointF none(qQNaN(), qQNaN());
    const QSize small(200, 180), wide(1100, 240), tall(1100, 300);
    QTest::newRow("scattered, ratio 2") << 20000 << qreal(2) << 1.0 << none << small << 0 << 1;
    QTest::newRow("scattered, ratio 2, round a hub") << 20000 << qreal(2) << 1.0 << QPointF(100, 90) << small << 0 << 1;
    QTest::newRow("scattered, width 3, ratio 1, round a hub") << 20000 << qreal(1) << 3.0 << QPointF(100, 90) << small << 0 << 1;
    // Rows of more than 64 blocks, whose nearest block not whole may lie in another word than the hub's; hubs
    // beside the box, whose blocks all lie on one side of them.
    QTest::newRow("wide, round a hub at a word's end") << 40000 << qreal(1) << 3.0 << QPointF(511.5, 120) << wide << 0 << 1;
    QTest::newRow("wide, ratio 2, round a hub") << 40000 << qreal(2) << 2.0 << QPointF(700, 100) << wide << 0 << 1;
    QTest::newRow("wide, hub left of the box") << 40000 << qreal(1) << 3.0 << QPointF(-200, 120) << wide << 0 << 1;
    QTest::newRow("wide, hub right of the box") << 40000 << qreal(1) << 3.0 << QPointF(1500, 60) << wide << 0 << 1;
    // Whole round and right of the hub only, a few pieces left of it after: the nearest pixels not whole lie
    // left, nearer than any right of it.
    QTest::newRow("wide, whole on one side") << -30000 << qreal(1) << 3.0 << QPointF(550, 120) << wide << 0 << 1;
    // Upright pieces up and down each column, some on pixel borders and some off them, next to each other or a
    // pixel or two apart: a row passed over where a pixel it would change is not whole shows.
    QTest::newRow("columns, ratio 2") << 0 << qreal(2) << 1.0 << none << wide << 1 << 1;
    QTest::newRow("columns, width 3") << 0 << qreal(1) << 3.0 << none << wide << 1 << 1;
    QTest::newRow("columns, width 2") << 0 << qreal(1) << 2.0 << none << wide << 1 << 1;
    QTest::newRow("columns, width 2, ratio 2") << 0 << qreal(2) << 2.0 << none << small << 1 << 1;
    // Upright bands of one column overlapping one another, or one holding another; pieces between columns
    // reaching past the next column's bands, over rows that band makes whole only in part.
    QTest::newRow("columns anyhow, ratio 2") << 0 << qreal(2) << 1.0 << none << wide << 2 << 1;
    QTest::newRow("columns anyhow, width 3") << 0 << qreal(1) << 3.0 << none << wide << 2 << 1;
    QTest::newRow("columns anyhow, width 2, ratio 2") << 0 << qreal(2) << 2.0 << none << small << 2 << 1;
    // Walked across again and again, long enough to be laid in halves on two threads.
    QTest::newRow("columns, ratio 2, in halves") << 0 << qreal(2) << 1.0 << none << tall << 1 << 25;
    QTest::newRow("columns anyhow, ratio 2, in halves") << 0 << qreal(2) << 1.0 << none << tall << 2 << 25;
}

void tst_ChartPainter::widePolylinesPassOverOnlyWhole()
{
    // Parts of pieces over pixels whole already are passed over: pixel for pixel what laying them all gives.
    // A part passed over that reached a pixel not yet whole leaves it lighter than it should be.
    QFETCH(int, count);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    QFETCH(QPointF, hub);
    QFETCH(QSize, size);
    QFETCH(int, columns);
    QFETCH(int, sweeps);
    const QRectF box(10, 10, size.width() - 20, size.height() - 20);
    QList<QPointF> points;
    if (columns) {
        QRandomGenerator random(7);
        const double offsets[] = {0.5, 0, 0.25, 0.5, 0.75, 0.5};
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            for (double x = box.left(); x < box.right() - 3; x += random.bounded(3) == 2 ? 2 : 1) {
                const double c = std::floor(x) + offsets[random.bounded(6)];
                double v[4];
                for (double &y : v) {
                    y = box.top() + random.bounded(box.height());
                    if (columns == 2 && random.bounded(2) == 0)
                        y = std::floor(y * ratio) / ratio;
                }
                if (columns == 2) {
                    for (const double y : v)
                        points << QPointF(c, y);
                    continue;
                }
                const double low = *std::min_element(v, v + 4), high = *std::max_element(v, v + 4);
                points << QPointF(c, v[0]) << QPointF(c, low) << QPointF(c, high) << QPointF(c, v[3]);
            }
        }
    } else if (count > 0) {
        points = thinPolylinePoints(count, false, box, true);
    } else {
        const double from = hub.x() - 30;
        points = thinPolylinePoints(-count, false, QRectF(from, box.top(), box.right() - from, box.height()), false);
        points += thinPolylinePoints(40, false, QRectF(hub.x() - 200, hub.y() - 60, 160, 120), false);
    }
    auto render = [&](bool passOver) {
        vln_setChartWidePolylinePassesOver(passOver);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QBrush(QColor(20, 60, 200)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const bool taken = vln_chartWidePolyline(&p, points.constData(), int(points.size()), hub);
        p.end();
        vln_setChartWidePolylinePassesOver(true);
        return taken ? image : QImage();
    };
    const QImage all = render(false);
    vln_takeChartWidePolylineSplits();
    const QImage passed = render(true);
    QVERIFY(!all.isNull() && !passed.isNull());
    if (sweeps > 1)
        QVERIFY(vln_takeChartWidePolylineSplits() > 0);
    int differing = 0;
    const int largest = largestDifference(all, passed, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPainter::widePolylineHalvesKeepPicture_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("walk");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("passOver");
    QTest::addColumn<bool>("steps"); // laid in two steps, the second going on from the first
    QTest::newRow("scattered, ratio 2") << 100000 << false << qreal(2) << 1.0 << false << true << false;
    QTest::newRow("scattered, ratio 2, round a hub") << 100000 << false << qreal(2) << 1.0 << true << true << false;
    QTest::newRow("scattered, width 3, ratio 1, round a hub")
            << 100000 << false << qreal(1) << 3.0 << true << true << false;
    QTest::newRow("walk, ratio 2") << 100000 << true << qreal(2) << 1.0 << false << true << false;
    QTest::newRow("scattered, ratio 2, every row laid") << 70000 << false << qreal(2) << 1.0 << true << false << false;
    // The second step's halves go on from what the first step's halves left whole.
    QTest::newRow("scattered, ratio 2, round a hub, in steps")
            << 200000 << false << qreal(2) << 1.0 << true << true << true;
    QTest::newRow("walk, ratio 2, in steps") << 200000 << true << qreal(2) << 1.0 << false << true << true;
}

void tst_ChartPainter::widePolylineHalvesKeepPicture()
{
    // A long border laid by two threads, each its own half of the rows, is the border laid by one, to the bit:
    // a pixel on the halves' border taking a figure twice or not at all, or a thread passing over a part of the
    // other's half, shows.
    QFETCH(int, count);
    QFETCH(bool, walk);
    QFETCH(qreal, ratio);
    QFETCH(double, width);
    QFETCH(bool, hub);
    QFETCH(bool, passOver);
    QFETCH(bool, steps);
    if (QThread::idealThreadCount() < 2)
        QSKIP("one thread only: the border is laid whole");
    const QRectF box(10, 10, 580 / ratio, 560 / ratio);
    const QList<QPointF> points = thinPolylinePoints(count, walk, box, true);
    auto render = [&](bool halves) {
        vln_setChartWidePolylineSplits(halves);
        vln_setChartWidePolylinePassesOver(passOver);
        QImage image(QSize(600, 580), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPen pen(QBrush(QColor(20, 60, 200)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        p.setPen(pen);
        const QPointF centre = hub ? box.center() : QPointF(qQNaN(), qQNaN());
        bool taken = false;
        if (steps) {
            ChartWideBorder first, second;
            taken = first.settle(&p, pen, points.constData(), int(points.size()) / 2, centre, 0, false, true, box)
                    && second.settleAfter(&first, &p, pen, points.constData(), int(points.size()), centre)
                    && second.wentOn() && second.stroke(&p);
        } else {
            taken = vln_chartWidePolyline(&p, points.constData(), int(points.size()), centre);
        }
        p.end();
        vln_setChartWidePolylineSplits(true);
        vln_setChartWidePolylinePassesOver(true);
        return taken ? image : QImage();
    };
    vln_takeChartWidePolylineSplits();
    const QImage whole = render(false);
    QCOMPARE(vln_takeChartWidePolylineSplits(), 0);
    const QImage halves = render(true);
    QCOMPARE(vln_takeChartWidePolylineSplits(), steps ? 2 : 1);
    QVERIFY(!whole.isNull() && !halves.isNull());
    int differing = 0;
    const int largest = largestDifference(whole, halves, &differing);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPainter::longWidePolylines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("walk");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("compare");
    // Out of order the painter takes about a millisecond for each long piece: minutes for these. Round a hub the
    // pieces' parts within what is whole already are passed over at once, elsewhere block by block.
    QTest::newRow("scattered 100,000, ratio 2") << 100000 << false << qreal(2) << false << false;
    QTest::newRow("scattered 200,000, ratio 2, round a hub") << 200000 << false << qreal(2) << true << false;
    QTest::newRow("scattered 100,000, width 2, ratio 1") << 100000 << false << qreal(1) << false << false;
    // Short pieces the painter strokes quickly: the picture is compared too.
    QTest::newRow("walk 100,000, ratio 2") << 100000 << true << qreal(2) << false << true;
}

void tst_ChartPainter::longWidePolylines()
{
    QFETCH(int, count);
    QFETCH(bool, walk);
    QFETCH(qreal, ratio);
    QFETCH(bool, hub);
    QFETCH(bool, compare);
    const QRectF box(10, 10, 280, 280);
    const QList<QPointF> points = thinPolylinePoints(count, walk, box, true);
    const double width = ratio == 1 ? 2 : 1;
    auto render = [&](bool ours, bool *taken) {
        QImage image(QSize(300, 300) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QBrush(QColor(20, 60, 200)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (ours)
            *taken = vln_chartWidePolyline(&p, points.constData(), int(points.size()),
                    hub ? box.center() : QPointF(qQNaN(), qQNaN()));
        else
            p.drawPolyline(points.constData(), int(points.size()));
        p.end();
        return image;
    };
    bool taken = false;
    QElapsedTimer timer;
    timer.start();
    const QImage ours = render(true, &taken);
    const qint64 ms = timer.elapsed();
    QVERIFY(taken);
    // Tens of milliseconds optimised; the budget leaves room for instrumented builds and a loaded machine.
    QVERIFY2(ms < 30000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    if (compare) {
        bool unused = false;
        const QImage painted = render(false, &unused);
        int differing = 0;
        const int largest = largestDifference(painted, ours, &differing);
        QVERIFY2(largest <= 6, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    } else {
        // Scattered over the box, the pieces leave no pixel inside it untouched: all of it in the pen's colour.
        for (const QPointF &at : {box.center(), box.center() + QPointF(60, -40), box.center() + QPointF(-70, 50)})
            QCOMPARE(ours.pixel((at * ratio).toPoint()), qRgb(20, 60, 200));
    }
}

void tst_ChartPainter::widePolylineGuards()
{
    const QList<QPointF> points = thinPolylinePoints(200, true, QRectF(5, 5, 90, 90), true);
    auto takes = [&](const std::function<void(QPainter &)> &setUp, qreal ratio = 2,
                         QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(QSize(100, 100) * ratio, format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QBrush(QColor(20, 60, 200)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        setUp(p);
        const bool taken = vln_chartWidePolyline(&p, points.constData(), int(points.size()));
        p.end();
        // Declined: nothing drawn, for the painter to draw.
        if (!taken && image != blank)
            return true;
        return taken;
    };
    auto withPen = [](const std::function<void(QPen &)> &change) {
        return [change](QPainter &p) {
            QPen pen = p.pen();
            change(pen);
            p.setPen(pen);
        };
    };
    QVERIFY(takes([](QPainter &) { }));
    QVERIFY(!takes([](QPainter &) { }, 1)); // one device pixel wide: the thin pen's
    QVERIFY(!takes([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing, false); }));
    QVERIFY(!takes([](QPainter &p) { p.setOpacity(0.5); }));
    QVERIFY(!takes([](QPainter &p) { p.rotate(10); }));
    QVERIFY(!takes([](QPainter &p) { p.scale(2, 1); }));
    QVERIFY(!takes([](QPainter &p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(50, 50, 10, 10)); }));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setJoinStyle(Qt::MiterJoin); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setJoinStyle(Qt::RoundJoin); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setCapStyle(Qt::RoundCap); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setStyle(Qt::DashLine); })));
    QVERIFY(!takes(withPen([](QPen &pen) { pen.setColor(QColor(30, 90, 200, 128)); })));
    QVERIFY(!takes([](QPainter &) { }, 2, QImage::Format_ARGB32));
    vln_setChartWidePolylineEnabled(false);
    QVERIFY(!takes([](QPainter &) { }));
    vln_setChartWidePolylineEnabled(true);
    // Points not finite or far beyond the device are left to the painter.
    for (const QPointF &bad : {QPointF(qQNaN(), 3), QPointF(qInf(), 3), QPointF(1e300, -1e300)}) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 60, 200), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const QPointF line[] = {QPointF(5, 5), bad, QPointF(30, 40)};
        QVERIFY(!vln_chartWidePolyline(&p, line, 3));
    }
}

void tst_ChartPainter::aliasedRectOutlines_data()
{
    // How the rectangles are made: 0 crowded bars narrower than a pixel (none or a tenth of one wide), 1 bars of a
    // few pixels on quarter pixels, 2 flat ones a pixel or two wide and less than one high, 3 any of these mixed
    // with ones the writer leaves to the painter (upside down, off the device, not finite), 4 degenerate ones
    // among bars: of no height, specks narrower and lower than a pixel, points, on whole, half, quarter, 64th
    // and free places.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("batch");
    // The pen: its width (none is the cosmetic pen), its alpha, and the device pixel ratio. The writer takes the
    // opaque pen on an unscaled painter only; elsewhere the painter strokes the same rectangles.
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<double>("ratio");
    QTest::newRow("crowded bars") << 0 << QPoint() << QRect() << 40 << 1.0 << 255 << 1.0;
    QTest::newRow("crowded bars, one call") << 0 << QPoint() << QRect() << 3000 << 1.0 << 255 << 1.0;
    QTest::newRow("bars on quarters") << 1 << QPoint() << QRect() << 40 << 1.0 << 255 << 1.0;
    QTest::newRow("flat rectangles in turn") << 2 << QPoint() << QRect() << 60 << 1.0 << 255 << 1.0;
    QTest::newRow("mixed, shifted, clipped") << 3 << QPoint(7, -3) << QRect(20, 15, 150, 110) << 25 << 1.0 << 255 << 1.0;
    QTest::newRow("bars, shifted, clipped") << 1 << QPoint(-5, 4) << QRect(30, 0, 100, 90) << 40 << 1.0 << 255 << 1.0;
    QTest::newRow("degenerate, one call") << 4 << QPoint() << QRect() << 3000 << 1.0 << 255 << 1.0;
    QTest::newRow("degenerate in turn") << 4 << QPoint() << QRect() << 3 << 1.0 << 255 << 1.0;
    QTest::newRow("degenerate, shifted, clipped")
            << 4 << QPoint(3, -2) << QRect(25, 12, 140, 100) << 40 << 1.0 << 255 << 1.0;
    QTest::newRow("degenerate, cosmetic pen") << 4 << QPoint(-2, 5) << QRect() << 40 << 0.0 << 255 << 1.0;
    QTest::newRow("degenerate, translucent pen") << 4 << QPoint() << QRect() << 40 << 1.0 << 128 << 1.0;
    QTest::newRow("degenerate, cosmetic pen, ratio 2")
            << 4 << QPoint() << QRect(25, 12, 140, 100) << 40 << 0.0 << 255 << 2.0;
    QTest::newRow("degenerate, ratio 2") << 4 << QPoint() << QRect() << 40 << 1.0 << 255 << 2.0;
}

void tst_ChartPainter::aliasedRectOutlines()
{
    // Outlines of the aliased one-pixel pen, a batch of rectangles a call, as the painter's drawRects lays them:
    // pixel for pixel. A corner pixel lost or doubled, a row rounded the other way, a piece that does not start
    // where the engine's would, or a direction that should carry from one outline to the next, changes pixels.
    QFETCH(int, kind);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(int, batch);
    QFETCH(double, penWidth);
    QFETCH(int, alpha);
    QFETCH(double, ratio);
    quint64 state = 0x2545F4914F6CDD1DULL;
    auto uniform = [&](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * double(state >> 11) / double(1ULL << 53);
    };
    auto quantised = [&](double v, double steps) { return std::round(v * steps) / steps; };
    QList<QRectF> rects;
    for (int i = 0; i < 3000; ++i) {
        const int k = kind == 3 ? int(uniform(0, 3)) : kind;
        QRectF r;
        // All on the device, whatever the shift.
        if (k == 0) {
            const double x = uniform(10, 180);
            r = QRectF(i % 2 ? std::floor(x) : x, uniform(10, 80), i % 3 ? 0.0 : 0.1, uniform(i % 3 ? 0.2 : 1.0, 60));
        } else if (k == 1) {
            r = QRectF(quantised(uniform(10, 180), 4), quantised(uniform(10, 100), 4),
                    i % 4 ? quantised(uniform(1, 6), 4) : 0.0, quantised(uniform(1, 40), 4));
        } else if (k == 2) {
            r = QRectF(uniform(10, 185), uniform(10, 140), uniform(1, 2.5), uniform(0.05, 0.95));
        } else {
            // Each place rounded to whole, half, quarter or 64th pixels, or free.
            const double steps[] = {1, 2, 4, 64, 0};
            const double step = steps[i % 5];
            auto on = [&](double v) { return step > 0 ? quantised(v, step) : v; };
            const int how = (i / 5) % 6;
            const double x = on(uniform(10, 180)), y = on(uniform(10, 110));
            r = how == 0 ? QRectF(x, y, on(uniform(0, 6)), 0)
                    : how == 1 ? QRectF(x, y, on(uniform(0, 1)), on(uniform(0, 1)))
                    : how == 2 ? QRectF(x, y, 0, 0)
                    : how == 3 ? QRectF(x, y, on(uniform(0, 1)), on(uniform(1, 5)))
                    : how == 4 ? QRectF(x, y, on(uniform(1, 5)), on(uniform(0, 1)))
                               : QRectF(x, y, on(uniform(0, 6)), on(uniform(0, 30)));
        }
        // Upside down ones are left to the painter within a call; the rest decline theirs.
        if (kind == 3 && i % 7 == 3)
            r = QRectF(r.x(), r.y() + 8, qMax(1.0, r.width()), -6.5);
        if (kind == 3 && i % 97 == 50) {
            const int odd = (i / 97) % 6;
            r = odd == 0 ? QRectF(r.x(), r.y(), 0.4, 0.3)
                    : odd == 1 ? QRectF(r.x(), r.y(), 3, 0)
                    : odd == 2 ? QRectF(r.x(), r.y(), 2, -5)
                    : odd == 3 ? QRectF(r.x(), r.y(), 500, 4)
                    : odd == 4 ? QRectF(-20, r.y(), 30, 4)
                               : QRectF(r.x(), qQNaN(), 2, 4);
        }
        rects.append(r);
    }
    int takenCalls = 0;
    auto render = [&](bool ours, bool *allTaken) {
        QImage image(QSize(200, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(QPen(QBrush(QColor(20, 60, 120, alpha)), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (qsizetype from = 0; from < rects.size(); from += batch) {
            const int n = int(qMin<qsizetype>(batch, rects.size() - from));
            if (ours) {
                const bool taken = vln_chartAliasedRectOutlines(&p, rects.constData() + from, n);
                *allTaken = *allTaken && taken;
                takenCalls += taken ? 1 : 0;
                if (!taken)
                    p.drawRects(rects.constData() + from, n);
            } else {
                p.drawRects(rects.constData() + from, n);
            }
        }
        p.end();
        return image;
    };
    bool allTaken = true;
    const QImage painted = render(false, &allTaken);
    const QImage ours = render(true, &allTaken);
    // Mixed in among the rest, a rectangle that depends on the steps before it declines its whole call.
    const bool takes = alpha == 255 && ratio == 1;
    if (kind != 3 && takes)
        QVERIFY(allTaken);
    QCOMPARE(takenCalls > 0, takes);
    QImage blank = painted;
    blank.fill(QColor(250, 240, 230));
    QVERIFY(painted != blank);
    const QString difference = pictureDifference(painted, ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPainter::aliasedRectOutlineGuards()
{
    // Where the engine would step otherwise, nothing is drawn and the painter strokes.
    const QRectF rects[] = {QRectF(10.3, 5.2, 0, 30), QRectF(20.6, 8.1, 4.2, 12.7)};
    auto takes = [&](const std::function<void(QPainter &)> &setUp, QImage::Format format = QImage::Format_ARGB32_Premultiplied,
                         qreal ratio = 1) {
        QImage image(QSize(60, 60) * ratio, format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter p(&image);
        p.setPen(QPen(QBrush(QColor(20, 60, 120)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        setUp(p);
        const bool taken = vln_chartAliasedRectOutlines(&p, rects, 2);
        p.end();
        if (!taken)
            return image == blank ? 0 : -1;
        return 1;
    };
    QCOMPARE(takes([](QPainter &) { }), 1);
    QCOMPARE(takes([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setBrush(Qt::red); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setPen(QPen(QColor(20, 60, 120), 2)); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setPen(QPen(QColor(20, 60, 120, 128), 1)); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setPen(QPen(QColor(20, 60, 120), 1, Qt::DashLine)); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setOpacity(0.5); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.translate(0.5, 0); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.scale(2, 2); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(30, 30, 10, 10)); }), 0);
    QCOMPARE(takes([](QPainter &) { }, QImage::Format_ARGB32), 0);
    QCOMPARE(takes([](QPainter &) { }, QImage::Format_ARGB32_Premultiplied, 2), 0);
    vln_setChartAliasedRectOutlinesEnabled(false);
    QCOMPARE(takes([](QPainter &) { }), 0);
    vln_setChartAliasedRectOutlinesEnabled(true);
    // A flat rectangle after one not finite may depend on the steps the engine took round that one.
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QBrush(QColor(20, 60, 120)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF hostile[] = {QRectF(qInf(), 5, 3, 4), QRectF(10.2, 20.4, 3.5, 0.3)};
    QVERIFY(!vln_chartAliasedRectOutlines(&p, hostile, 2));
    // Upside down without end: left to the painter too.
    const QRectF far[] = {QRectF(10, 30, 3, -qInf()), QRectF(10.2, 20.4, 3.5, 0.3)};
    QVERIFY(!vln_chartAliasedRectOutlines(&p, far, 2));
}

void tst_ChartPainter::aliasedWideRectOutlines_data()
{
    // How the rectangles are made: 0 crowded bars of a tenth of a pixel or none, 1 bars of a few pixels on
    // quarter pixels, 2 anything: free or on halves, quarters, 64ths, tenths and thirds; wide, narrower and lower
    // than the pen, of no width or height, upside down, of sides of a billionth to a hundredth, mixed with ones
    // reaching out of the clip or the device and ones not finite.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<bool>("imageRatio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("batch");
    QTest::newRow("ratio 2, crowded bars") << 0 << 2.0 << 1.0 << true << QPointF() << QRect() << 40;
    QTest::newRow("ratio 2, bars on quarters, one call") << 1 << 2.0 << 1.0 << true << QPointF() << QRect() << 3000;
    QTest::newRow("ratio 2, anything") << 2 << 2.0 << 1.0 << true << QPointF() << QRect() << 30;
    // Many more rectangles than columns, out of order, in one call: taken column by column.
    QTest::newRow("ratio 2, crowded bars, one call") << 0 << 2.0 << 1.0 << true << QPointF() << QRect() << 3000;
    QTest::newRow("ratio 2, anything, one call, clipped")
            << 2 << 2.0 << 1.0 << true << QPointF(-2.5, 1) << QRect(20, 15, 150, 110) << 3000;
    QTest::newRow("ratio 2, anything, shifted, clipped")
            << 2 << 2.0 << 1.0 << true << QPointF(3.5, -1.5) << QRect(20, 15, 150, 110) << 25;
    QTest::newRow("ratio 2, bars through the clip's foot") << 1 << 2.0 << 1.0 << true << QPointF() << QRect(0, 0, 200, 60)
                                                         << 40;
    QTest::newRow("scaled 2, shifted by a third") << 2 << 2.0 << 1.0 << false << QPointF(1.0 / 3, 0.7) << QRect()
                                                  << 30;
    QTest::newRow("ratio 2, thick pen") << 2 << 2.0 << 3.0 << true << QPointF() << QRect() << 30;
    QTest::newRow("ratio 1, pen of two") << 2 << 1.0 << 2.0 << true << QPointF(2, -1) << QRect(10, 10, 170, 120)
                                         << 30;
    QTest::newRow("scaled 1.5, crowded") << 0 << 1.5 << 1.0 << false << QPointF(0.25, 0.5) << QRect() << 40;
    QTest::newRow("scaled 3") << 2 << 3.0 << 1.0 << false << QPointF() << QRect() << 30;
}

void tst_ChartPainter::aliasedWideRectOutlines()
{
    // Outlines of an aliased pen wider than a device pixel, a batch of rectangles a call, as the painter's
    // drawRects lays them: pixel for pixel. A bevel cut the other way, an inner corner filled or left, a row or
    // column rounded the other way at a pixel centre, or a flat rectangle given ends it does not have, changes
    // pixels.
    QFETCH(int, kind);
    QFETCH(double, scale);
    QFETCH(double, penWidth);
    QFETCH(bool, imageRatio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QFETCH(int, batch);
    quint64 state = 0x9E3779B97F4A7C15ULL;
    auto uniform = [&](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * double(state >> 11) / double(1ULL << 53);
    };
    const double steps[] = {0, 2, 4, 64, 10, 3};
    QList<QRectF> rects;
    for (int i = 0; i < 3000; ++i) {
        QRectF r;
        if (kind == 0) {
            const double x = uniform(5, 185);
            r = QRectF(i % 2 ? std::floor(x) : x, uniform(5, 80), i % 3 ? 0.0 : 0.1, uniform(i % 3 ? 0.2 : 1.0, 60));
        } else if (kind == 1) {
            auto quarter = [&](double v) { return std::round(v * 4) / 4; };
            r = QRectF(quarter(uniform(5, 180)), quarter(uniform(5, 100)), i % 4 ? quarter(uniform(1, 6)) : 0.0,
                    quarter(uniform(1, 40)));
        } else {
            const double step = steps[i % 6];
            auto on = [&](double v) { return step > 0 ? std::round(v * step) / step : v; };
            auto side = [&](int how) {
                switch (how) {
                case 0: return on(uniform(0, 30));
                case 1: return on(uniform(0, 1.2));
                case 2: return on(uniform(0, 3));
                case 3: return 0.0;
                case 4: return -on(uniform(0, 6));
                case 5: return std::pow(10.0, -uniform(2, 9));
                default: return on(uniform(0, 0.3));
                }
            };
            r = QRectF(on(uniform(-5, 190)), on(uniform(-5, 140)), side(int(uniform(0, 7))), side(int(uniform(0, 7))));
            if (i % 101 == 50) {
                const int odd = (i / 101) % 5;
                r = odd == 0 ? QRectF(r.x(), qQNaN(), 2, 4)
                        : odd == 1 ? QRectF(qInf(), r.y(), 3, 4)
                        : odd == 2 ? QRectF(r.x(), r.y(), 3, -qInf())
                        : odd == 3 ? QRectF(-1e300, r.y(), 2e300, 4)
                                   : QRectF(r.x(), r.y(), 500, 4);
            }
        }
        rects.append(r);
    }
    auto render = [&](bool ours, bool *allTaken) {
        QImage image(QSize(200, 150) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(imageRatio ? scale : 1.0);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        if (!imageRatio)
            p.scale(scale, scale);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(QPen(QBrush(QColor(20, 60, 120)), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (qsizetype from = 0; from < rects.size(); from += batch) {
            const int n = int(qMin<qsizetype>(batch, rects.size() - from));
            if (ours && vln_chartAliasedWideRectOutlines(&p, rects.constData() + from, n))
                continue;
            *allTaken = *allTaken && !ours;
            p.drawRects(rects.constData() + from, n);
        }
        p.end();
        return image;
    };
    bool allTaken = true;
    const QImage painted = render(false, &allTaken);
    const QImage ours = render(true, &allTaken);
    QVERIFY(allTaken);
    QImage blank = painted;
    blank.fill(QColor(250, 240, 230));
    QVERIFY(painted != blank);
    const QString difference = pictureDifference(painted, ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPainter::squareBorders_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<QColor>("color");
    QTest::newRow("ratio 2, width 1") << 2.0 << 1 << false << false << QColor(20, 60, 120);
    QTest::newRow("ratio 2, width 2") << 2.0 << 2 << false << false << QColor(20, 60, 120);
    QTest::newRow("ratio 1, width 1") << 1.0 << 1 << false << false << QColor(20, 60, 120);
    QTest::newRow("ratio 1, width 3") << 1.0 << 3 << false << false << QColor(20, 60, 120);
    QTest::newRow("ratio 1.5, width 1") << 1.5 << 1 << false << false << QColor(20, 60, 120);
    QTest::newRow("ratio 2, smoothed") << 2.0 << 1 << true << false << QColor(20, 60, 120);
    QTest::newRow("ratio 2, under a brush") << 2.0 << 1 << false << true << QColor(20, 60, 120);
    QTest::newRow("ratio 2, translucent") << 2.0 << 1 << false << false << QColor(20, 60, 120, 128);
}

void tst_ChartPainter::squareBorders()
{
    // A square border, one call a box as labels draw them, must give the painter's own outline of the rectangle
    // with the suite's pen, the painter's brush included; some boxes sit on whole pixels, some between, some
    // reach past the image.
    QFETCH(double, ratio);
    QFETCH(int, width);
    QFETCH(bool, smooth);
    QFETCH(bool, brush);
    QFETCH(QColor, color);
    QList<QRectF> boxes;
    for (int i = 0; i < 60; ++i) {
        const double x = (i * 37) % 190 - 5 + (i % 3 == 0 ? 0.0 : i % 3 == 1 ? 0.5 : 0.3);
        const double y = (i * 23) % 140 - 5 + (i % 4 == 0 ? 0.0 : 0.25 * (i % 4));
        boxes.append(QRectF(x, y, 8 + i % 17 + (i % 2 ? 0.5 : 0.0), 5 + i % 9));
    }
    boxes.append(QRectF(3, 3, 0, 6));
    auto render = [&](bool ours) {
        QImage image(QSize(200, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.setBrush(brush ? QBrush(QColor(200, 30, 40, 90)) : QBrush());
        ChartPainter chartPainter;
        for (const QRectF &box : boxes) {
            if (ours) {
                chartPainter.drawBorder(&p, box, color, width, 0, 0);
                continue;
            }
            const QPen saved = p.pen();
            p.setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.drawRects(&box, 1);
            p.setPen(saved);
        }
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QString difference = pictureDifference(painted, render(true));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ChartPainter::aliasedWideRectOutlineGuards()
{
    // Where the engine would draw otherwise, nothing is drawn and the painter strokes.
    const QRectF rects[] = {QRectF(10.3, 5.2, 0, 30), QRectF(20.6, 8.1, 4.2, 12.7)};
    const QPen pen(QBrush(QColor(20, 60, 120)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    auto takes = [&](const std::function<void(QPainter &)> &setUp,
                         QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(QSize(120, 120), format);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter p(&image);
        p.setPen(pen);
        setUp(p);
        const bool taken = vln_chartAliasedWideRectOutlines(&p, rects, 2);
        p.end();
        if (!taken)
            return image == blank ? 0 : -1;
        return image == blank ? -1 : 1;
    };
    auto withPen = [&](const std::function<void(QPen &)> &change) {
        return [=](QPainter &p) {
            QPen changed = pen;
            change(changed);
            p.setPen(changed);
        };
    };
    QCOMPARE(takes([](QPainter &) { }), 1);
    QCOMPARE(takes([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setBrush(Qt::red); }), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setWidthF(0.5); })), 0); // a device pixel: stepped
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setCosmetic(true); })), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setJoinStyle(Qt::MiterJoin); })), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setJoinStyle(Qt::RoundJoin); })), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setCapStyle(Qt::FlatCap); })), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setStyle(Qt::DashLine); })), 0);
    QCOMPARE(takes(withPen([](QPen &changed) { changed.setColor(QColor(20, 60, 120, 128)); })), 0);
    QCOMPARE(takes([](QPainter &p) { p.setOpacity(0.5); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.rotate(10); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.scale(1, 2); }), 0);
    QCOMPARE(takes([](QPainter &p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(30, 30, 10, 10)); }), 0);
    QCOMPARE(takes([](QPainter &) { }, QImage::Format_ARGB32), 0);
    vln_setChartAliasedRectOutlinesEnabled(false);
    QCOMPARE(takes([](QPainter &) { }), 0);
    vln_setChartAliasedRectOutlinesEnabled(true);
}

void tst_ChartPainter::roundFrames_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("alpha");
    QTest::newRow("ratio 1, pen of two") << 1.0 << 2.0 << false << 255;
    QTest::newRow("ratio 1, pen of two, antialiased, translucent") << 1.0 << 2.0 << true << 140;
    QTest::newRow("ratio 1, pen of three, antialiased") << 1.0 << 3.0 << true << 255;
    QTest::newRow("ratio 2, pen of one") << 2.0 << 1.0 << false << 255;
    QTest::newRow("ratio 2, pen of two, antialiased, translucent") << 2.0 << 2.0 << true << 140;
    QTest::newRow("ratio 1.5, pen of two, antialiased") << 1.5 << 2.0 << true << 255;
}

void tst_ChartPainter::roundFrames()
{
    // Frames of a round-joined pen, one rectangle a call as candle bodies are drawn, as the painter strokes them:
    // pixel for pixel. A corner's quarter circle placed otherwise, the first corner's turn left out or the inner
    // notches filled changes pixels; translucent frames count every pixel's coverage once.
    QFETCH(double, ratio);
    QFETCH(double, penWidth);
    QFETCH(bool, antialiased);
    QFETCH(int, alpha);
    quint64 state = 0xD1B54A32D192ED03ULL;
    auto uniform = [&](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * double(state >> 11) / double(1ULL << 53);
    };
    const double steps[] = {0, 2, 4, 64, 10, 3};
    QList<QRectF> rects;
    for (int i = 0; i < 2500; ++i) {
        const double step = steps[i % 6];
        auto on = [&](double v) { return step > 0 ? std::round(v * step) / step : v; };
        // As wide or high as the pen (crowded candles), just more, or well beyond it; all on the device.
        auto side = [&](int how) {
            return how == 3 ? penWidth
                    : how == 0 ? penWidth + std::pow(10.0, -uniform(1, 9))
                               : on(penWidth + uniform(0.01, how == 1 ? 1 : 30));
        };
        rects.append(QRectF(on(uniform(5, 160)), on(uniform(5, 110)), side(i % 4), side((i / 4) % 4)));
        // Now and then one off the image, near or far: nothing drawn.
        if (i % 50 == 7)
            rects.last().translate(i % 100 == 7 ? -1e7 : 0, i % 100 == 7 ? 0 : 180);
    }
    const QColor colour(30, 110, 60, alpha);
    int taken = 0;
    auto render = [&](bool ours) {
        QImage image(QSize(200, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 240, 230));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.setPen(QPen(QBrush(colour), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        for (const QRectF &r : rects) {
            if (ours && vln_chartRoundFrame(&p, r, colour, penWidth)) {
                ++taken;
                continue;
            }
            p.drawRects(&r, 1);
        }
        p.end();
        return image;
    };
    const QImage painted = render(false);
    const QImage ours = render(true);
    // All but those that the steps round below the pen's width.
    const auto followed = std::count_if(rects.cbegin(), rects.cend(),
            [&](const QRectF &r) { return r.width() >= penWidth && r.height() >= penWidth; });
    QCOMPARE(taken, int(followed));
    QVERIFY(followed > 2000);
    const QString difference = pictureDifference(painted, ours);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Where the engine would draw otherwise, nothing is drawn and the painter strokes.
    QImage image(QSize(60, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, penWidth * 0.9, 20), colour, penWidth)); // narrower than the pen
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, 20, penWidth * 0.5), colour, penWidth));
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, 20, qInf()), colour, penWidth));
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(qQNaN(), 10, 20, 20), colour, penWidth));
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, 20, 20), colour, 1 / ratio)); // a device pixel: stepped
    p.setBrush(Qt::red);
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, 20, 20), colour, penWidth));
    p.setBrush(Qt::NoBrush);
    p.rotate(5);
    QVERIFY(!vln_chartRoundFrame(&p, QRectF(10, 10, 20, 20), colour, penWidth));
}

void tst_ChartPainter::thinPolylineGuards()
{
    // Where the painter's stroke could come out otherwise, nothing is drawn and the painter strokes.
    const QList<QPointF> points = thinPolylinePoints(500, true, QRectF(5, 5, 90, 90), true);
    const int saved = vln_chartThinStrokePoints();
    vln_setChartThinStrokePoints(0);
    auto declines = [&](const std::function<void(QPainter *)> &setUp, const QList<QPointF> &line,
                            QImage::Format format = QImage::Format_ARGB32_Premultiplied, qreal ratio = 1) {
        QImage image(100, 100, format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 60, 200), 1));
        setUp(&p);
        const bool taken = vln_chartThinPolyline(&p, line.constData(), int(line.size()));
        p.end();
        return !taken && image == blank;
    };
    auto none = [](QPainter *) {};
    QVERIFY(!declines(none, points));
    QVERIFY(declines([](QPainter *p) { p->setRenderHint(QPainter::Antialiasing, false); }, points));
    QVERIFY(declines([](QPainter *p) { p->setPen(QPen(QColor(20, 60, 200), 1.5)); }, points));
    QVERIFY(declines([](QPainter *p) { p->setPen(QPen(QColor(20, 60, 200), 0.5)); }, points));
    QVERIFY(!declines([](QPainter *p) { p->setPen(QPen(QColor(20, 60, 200), 0)); }, points));
    QVERIFY(declines([](QPainter *p) { p->setPen(QPen(QColor(20, 60, 200), 1, Qt::DashLine)); }, points));
    QVERIFY(declines([](QPainter *p) { p->rotate(10); }, points));
    QVERIFY(declines([](QPainter *p) { p->translate(0.5, 0); }, points));
    QVERIFY(declines([](QPainter *p) { p->setOpacity(0.5); }, points));
    QVERIFY(declines([](QPainter *p) { p->setCompositionMode(QPainter::CompositionMode_Multiply); }, points));
    QVERIFY(declines([](QPainter *p) { p->setClipRegion(QRegion(0, 0, 20, 20) + QRegion(50, 50, 20, 20)); }, points));
    QVERIFY(declines(none, points, QImage::Format_RGB888));
    QVERIFY(declines(none, points, QImage::Format_ARGB32_Premultiplied, 2));
    // Points outside the device, or not finite, are the painter's to cut or refuse.
    QList<QPointF> outside = points, broken = points;
    outside[10] = QPointF(150, 40);
    broken[10] = QPointF(qQNaN(), 40);
    broken[20] = QPointF(qInf(), -qInf());
    QVERIFY(declines(none, outside));
    QVERIFY(declines(none, broken));
    QVERIFY(declines([](QPainter *p) { p->translate(-50, 0); }, points));
    // Below the number of points that pays, the painter strokes.
    vln_setChartThinStrokePoints(saved);
    QVERIFY(declines(none, points.mid(0, 100)));
}

void tst_ChartPainter::keptColumnsFillMatchesStraight_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("noise");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {qreal(1), qreal(2)}) {
        for (const bool noise : {false, true}) {
            const QString tail = QStringLiteral("%1, ratio %2").arg(noise ? "over noise" : "over white").arg(ratio);
            // Few points, which the straight fill sweeps only where they reach, and many, which it sweeps whole.
            QTest::newRow(qPrintable(QStringLiteral("short outline, ") + tail)) << 40 << noise << ratio;
            QTest::newRow(qPrintable(QStringLiteral("crowded outline, ") + tail)) << 170 << noise << ratio;
        }
    }
}

void tst_ChartPainter::keptColumnsFillMatchesStraight()
{
    // A fill asked to keep its sums, its kept picture drawn again and a few columns laid again after an edit all
    // give the picture of the same outline blended straight on, whatever lies under it.
    QFETCH(int, columns);
    QFETCH(bool, noise);
    QFETCH(qreal, ratio);
    // A crowded area's outline: each column goes up and down a few times, then the base closes it.
    QList<QPointF> outline;
    for (int c = 0; c < columns; ++c) {
        const double x = 12 + c * 0.75;
        for (int k = 0; k < 8; ++k)
            outline.append(QPointF(x, 80 + 40 * std::sin(c * 0.11) + ((c * 7 + k * 5) % 23) - 11));
    }
    outline.append(QPointF(outline.last().x(), 150));
    outline.append(QPointF(outline.first().x(), 150));
    const QBrush brush(QColor(200, 80, 30, 120));
    auto background = [&] {
        QImage image(QSize(160, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(255, 255, 255));
        quint32 seed = 12345;
        for (int y = 0; noise && y < image.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = 0xff000000u | (seed >> 8);
            }
        }
        image.setDevicePixelRatio(ratio);
        return image;
    };
    auto fill = [&](const QList<QPointF> &points, ChartFillBorder *held) {
        QImage image = background();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (held)
            vln_chartSetFillBorder(held);
        const bool filled = vln_chartFillCoverage(
                &p, points.constData(), int(points.size()), Qt::OddEvenFill, brush, ChartCoverageTake::Always);
        vln_chartSetFillBorder(nullptr);
        p.end();
        return filled ? image : QImage();
    };
    const quint64 first = 0x4b5e0000u + quint64(columns) * 4 + (noise ? 2 : 0) + (ratio > 1 ? 1 : 0) * 1024;
    const QImage want = fill(outline, nullptr);
    QVERIFY(!want.isNull());
    ChartFillBorder held;
    held.outlineKey = first;
    held.keepsColumns = true;
    QCOMPARE(fill(outline, &held), want);
    // The same outline again: the crowded one from the picture kept.
    ChartFillBorder again = held;
    QCOMPARE(fill(outline, &again), want);
    QCOMPARE(vln_chartLastFillKept(), columns > 128);
    // A few points of one column moved past what the column held, and the edges to them.
    QList<QPointF> edited = outline;
    const int at = (columns / 2) * 8 + 3;
    edited[at].ry() += 30;
    edited[at + 2].ry() -= 25;
    const QImage wantEdited = fill(edited, nullptr);
    ChartFillBorder moved;
    moved.outlineKey = first + 1 + (quint64(1) << 40);
    moved.keepsColumns = true;
    moved.columnsFrom = first;
    moved.changedLeft = qMin(edited[at - 1].x(), edited[at + 3].x());
    moved.changedRight = qMax(edited[at - 1].x(), edited[at + 3].x());
    // Filled straight in between, as a fresh chart would: the sums kept are of the fill that kept them.
    QCOMPARE(fill(edited, &moved), wantEdited);
    QCOMPARE(vln_chartLastFillColumnsLaidAgain() > 0, columns > 128);
    ChartFillBorder movedAgain = moved;
    movedAgain.columnsFrom = 0;
    QCOMPARE(fill(edited, &movedAgain), wantEdited);
}

void tst_ChartPainter::fillsUnderThinBorder_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("brushKind"); // 0 plain, 1 translucent, 2 linear gradient
    QTest::addColumn<QColor>("border");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<bool>("taken"); // whether the fill strokes the border itself
    const QColor dark(20, 40, 110);
    const QRect none;
    // Out of order, the border crosses the figure thousands of times and makes most of it its own colour.
    const QList<QPointF> jumping = scrambled(100, 90, 60, 30000, 7919);
    QTest::newRow("out of order") << jumping << 1 << dark << 1.0 << QPoint() << none << true;
    QTest::newRow("out of order, gradient, shifted and clipped")
            << jumping << 2 << dark << 1.0 << QPoint(6, -4) << QRect(30, 25, 130, 120) << true;
    // At twice the device pixels the border is the painter's to stroke, slowly: fewer points.
    QTest::newRow("out of order, ratio 2")
            << scrambled(100, 90, 60, 3000, 7919) << 1 << dark << 2.0 << QPoint() << none << false;
    // Self-crossing: long edges of every slope, regions of every crossing count, most pixels left open.
    const QList<QPointF> star = starPolygon(100, 90, 80, 2001, 799);
    QTest::newRow("star polygon") << star << 0 << dark << 1.0 << QPoint() << none << true;
    QTest::newRow("star polygon, ratio 2") << star << 0 << dark << 2.0 << QPoint() << none << false;
    // Dense and in order: a thin ring crossed many times over.
    const QList<QPointF> dense = spikes(100, 90, 60, 20000, 9);
    QTest::newRow("dense turns") << dense << 1 << dark << 1.0 << QPoint() << none << true;
    // A translucent border never hides what lies below: the fill draws it all and leaves the border.
    QTest::newRow("translucent border") << jumping << 1 << QColor(20, 40, 110, 200) << 1.0 << QPoint() << none << false;
}

void tst_ChartPainter::fillsUnderThinBorder()
{
    // The fill with its border is the fill and then the border, pixel for pixel, where the fill strokes the
    // border itself and leaves out what the border decides alone.
    QFETCH(QList<QPointF>, points);
    QFETCH(int, brushKind);
    QFETCH(QColor, border);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, shift);
    QFETCH(QRect, clip);
    QFETCH(bool, taken);
    QBrush brush(QColor(30, 90, 200));
    if (brushKind == 1)
        brush = QBrush(QColor(200, 40, 30, 135));
    if (brushKind == 2) {
        QLinearGradient gradient(20, 0, 180, 40);
        gradient.setColorAt(0, QColor(0, 0, 255, 135));
        gradient.setColorAt(1, QColor(250, 200, 0, 200));
        brush = QBrush(gradient);
    }
    QList<QPointF> outline = points;
    outline.append(points.first());
    const QPen pen(QBrush(border), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    bool drawn = false;
    // 0: the fill, then the border; 1: the fill with its border; 2: the painter's own fill and stroke.
    auto render = [&](int how) {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(250, 250, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (how == 2) {
            p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
            p.setPen(pen);
            p.drawPolyline(outline.constData(), int(outline.size()));
            return image;
        }
        ChartFillBorder pending;
        pending.points = outline.constData();
        pending.count = int(outline.size());
        pending.pen = pen;
        if (how == 1)
            vln_chartSetFillBorder(&pending);
        const bool filled = vln_chartFillCoverage(&p, points.constData(), int(points.size()), Qt::OddEvenFill, brush);
        vln_chartSetFillBorder(nullptr);
        if (how == 1)
            drawn = pending.drawn;
        if (!filled)
            p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
        p.setPen(pen);
        if (!pending.drawn && !vln_chartThinPolyline(&p, outline.constData(), int(outline.size())))
            p.drawPolyline(outline.constData(), int(outline.size()));
        return image;
    };
    const int savedFill = vln_chartCoverageFillPoints(), savedThin = vln_chartThinStrokePoints();
    const double savedCrossings = ChartThinBorder::settleCrossings();
    vln_setChartCoverageFillPoints(0);
    vln_setChartThinStrokePoints(0);
    ChartThinBorder::setSettleCrossings(0);
    const QImage apart = render(0);
    const QImage together = render(1);
    vln_setChartCoverageFillPoints(savedFill);
    vln_setChartThinStrokePoints(savedThin);
    ChartThinBorder::setSettleCrossings(savedCrossings);
    QCOMPARE(drawn, taken);
    int differing = 0;
    const int largest = largestDifference(apart, together, &differing);
    // The border's pixels come out the same; a fill pixel may round one step apart, for the shares of edges
    // passed over are summed in another order.
    QVERIFY2(largest <= 1 && differing < 20,
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    QVERIFY(apart.pixel(100, 90 + 40) != qRgb(250, 250, 240));
    if (QTest::currentDataTag() == QByteArray("star polygon")) {
        // Few edges share a pixel here: the painter's own fill and stroke agree up to an edge pixel's rounding.
        QVERIFY(largestDifference(render(2), together) <= 3);
    }
}

void tst_ChartPainter::fillsUnderBorderAroundHub_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QPointF>("hub");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("cut");
    QTest::addColumn<double>("disc"); // the least radius of the disc passed over; 0: none
    const QRect none;
    // Out of order round a hub: the border settles a wide disc around it, which every edge crosses.
    const QList<QPointF> jumping = shuffled(100, 90, 65, 12000);
    QTest::newRow("out of order") << jumping << int(Qt::OddEvenFill) << QPointF(100, 90) << 1.0 << QPoint() << none
                                  << 20.0;
    QTest::newRow("out of order, winding, shifted and clipped")
            << jumping << int(Qt::WindingFill) << QPointF(100, 90) << 1.0 << QPoint(7, -5) << QRect(10, 15, 135, 150)
            << 30.0;
    // Off the middle the disc is bounded on one side first; the stretch of settled runs is not centred on it.
    QTest::newRow("hub off the middle")
            << jumping << int(Qt::OddEvenFill) << QPointF(72.3, 101.6) << 1.0 << QPoint() << none << 10.0;
    // Self-crossing: edges almost through the middle, regions of every crossing count around the disc.
    QTest::newRow("star through the middle")
            << starPolygon(100, 90, 80, 1001, 500) << int(Qt::OddEvenFill) << QPointF(100, 90) << 1.0 << QPoint()
            << none << 5.0;
    // A hub where the border settles nothing: no disc, the fill as without a hub.
    QTest::newRow("hub outside the figure")
            << jumping << int(Qt::OddEvenFill) << QPointF(4, 4) << 1.0 << QPoint() << none << 0.0;
    // At twice the device pixels the painter strokes the border: neither is settled.
    QTest::newRow("ratio 2") << shuffled(100, 90, 65, 3000) << int(Qt::OddEvenFill) << QPointF(100, 90) << 2.0
                             << QPoint() << none << 0.0;
}

void tst_ChartPainter::fillsUnderBorderAroundHub()
{
    // Edges inside the disc the border settles around a hub are only counted per row. Against the references:
    // each pixel the border leaves untouched has the exact area's coverage, each pixel the border settles is
    // the painter's own fill and stroke, and the whole is the fill and then the border.
    QFETCH(QList<QPointF>, points);
    QFETCH(int, rule);
    QFETCH(QPointF, hub);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, shift);
    QFETCH(QRect, cut);
    QFETCH(double, disc);
    QList<QPointF> outline = points;
    outline.append(points.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QSize size(200, 180);
    // 0: the fill, then the border; 1: the fill with its border; 2: the painter's own fill and stroke; 3: the
    // border alone.
    double radius = -1;
    auto render = [&](int how, const QColor &background, const QBrush &brush) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(background);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!cut.isNull())
            p.setClipRect(cut);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (how == 2)
            p.drawPolygon(points.constData(), int(points.size()), Qt::FillRule(rule));
        ChartFillBorder pending;
        pending.points = outline.constData();
        pending.count = int(outline.size());
        pending.pen = pen;
        pending.hub = hub;
        if (how < 2) {
            if (how == 1)
                vln_chartSetFillBorder(&pending);
            const bool filled = vln_chartFillCoverage(
                    &p, points.constData(), int(points.size()), Qt::FillRule(rule), brush);
            vln_chartSetFillBorder(nullptr);
            if (how == 1)
                radius = vln_chartLastFillDisc();
            if (!filled)
                p.drawPolygon(points.constData(), int(points.size()), Qt::FillRule(rule));
        }
        p.setPen(pen);
        if (!pending.drawn && (how == 2 || !vln_chartThinPolyline(&p, outline.constData(), int(outline.size()))))
            p.drawPolyline(outline.constData(), int(outline.size()));
        return image;
    };
    const int savedFill = vln_chartCoverageFillPoints(), savedThin = vln_chartThinStrokePoints();
    const double savedCrossings = ChartThinBorder::settleCrossings();
    vln_setChartCoverageFillPoints(0);
    vln_setChartThinStrokePoints(0);
    ChartThinBorder::setSettleCrossings(0);
    const QBrush brush(QColor(30, 90, 200));
    const QColor paper(250, 250, 240);
    const QImage apart = render(0, paper, brush);
    const QImage together = render(1, paper, brush);
    const QImage covered = render(1, Qt::transparent, Qt::black);
    const QImage borderOnly = render(3, Qt::transparent, Qt::NoBrush);
    // The pixels the border decides alone, as the fill finds them.
    QImage scratch(size * ratio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    ChartThinBorder settled;
    bool settles = false;
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!cut.isNull())
            p.setClipRect(cut);
        settles = settled.settle(&p, pen, outline.constData(), int(outline.size()));
    }
    vln_setChartCoverageFillPoints(savedFill);
    vln_setChartThinStrokePoints(savedThin);
    ChartThinBorder::setSettleCrossings(savedCrossings);
    if (disc > 0)
        QVERIFY2(radius >= disc, qPrintable(QString::number(radius)));
    else
        QCOMPARE(radius, 0.0);
    int differing = 0;
    const int largest = largestDifference(apart, together, &differing);
    QVERIFY2(largest <= 1 && differing < 20,
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    const QImage painter = render(2, paper, brush);
    QList<QPointF> device;
    for (const QPointF &point : points) {
        const QPointF d = (point + shift) * ratio;
        device.append(QPointF(std::round(d.x() * 64) / 64, std::round(d.y() * 64) / 64));
    }
    const QRect inside = QRect(QPoint(), size * ratio)
            & (cut.isNull() ? QRect(QPoint(), size * ratio) : QRect(cut.topLeft() + shift, cut.size()));
    int exactWorst = 0, exactLooked = 0, settledPixels = 0;
    QList<QPointF> below, row;
    std::vector<double> areas;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uint8_t *runs = settles ? settled.settledRuns(y) : nullptr;
        bool rowClipped = false;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (runs && runs[x / ChartThinBorder::kSettledRun]) {
                // Whatever lies below, the border alone: the painter's own picture there.
                ++settledPixels;
                QCOMPARE(together.pixel(x, y), painter.pixel(x, y));
                continue;
            }
            // Untouched by the border, every second row: the exact area's coverage.
            if (y % 2 != 0 || qAlpha(borderOnly.pixel(x, y)) != 0)
                continue;
            if (!rowClipped) {
                clip(device, 1, y, false, &below);
                clip(below, 1, y + 1, true, &row);
                columnAreas(row, y, (size * ratio).width(), &areas);
                rowClipped = true;
            }
            double c = std::fabs(areas[size_t(x)]);
            if (rule == Qt::OddEvenFill) {
                c -= 2 * std::floor(c / 2);
                c = c > 1 ? 2 - c : c;
            } else {
                c = qMin(c, 1.0);
            }
            const int expected = qRound(255 * c);
            ++exactLooked;
            exactWorst = qMax(exactWorst, std::abs(qAlpha(covered.pixel(x, y)) - expected));
        }
    }
    QVERIFY2(exactWorst <= 2, qPrintable(QString::number(exactWorst)));
    QVERIFY2(exactLooked > 1000, qPrintable(QString::number(exactLooked)));
    if (disc > 0) {
        QVERIFY2(settledPixels > 3 * disc * disc, qPrintable(QString::number(settledPixels)));
    }
    if (ratio != 1) {
        // Nothing settled: the painter's own up to an edge pixel's rounding.
        QVERIFY(largestDifference(painter, together) <= 3);
    }
}

void tst_ChartPainter::settledBorderStrokesAsPlain_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QPointF>("hub");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("cut");
    const QPointF none(qQNaN(), qQNaN());
    // Short pieces in strides round a ring, as unsorted arguments give: blocks settle while pieces still cross
    // them, and most pieces end up lying over settled blocks only, near others that are not.
    const QList<QPointF> strides = scrambled(100, 90, 60, 40000, 331);
    QTest::newRow("strides round a ring") << strides << none << QPoint() << QRect();
    // Fewer and longer: more pieces lie at the edge of what settles, a pixel or two from blocks that do not.
    QTest::newRow("longer strides") << scrambled(100, 90, 60, 16000, 997) << none << QPoint() << QRect();
    QTest::newRow("strides, shifted and clipped") << strides << none << QPoint(5, -3) << QRect(12, 9, 150, 140);
    // Long jumps across a hub: the parts inside the settled disc are left out, those outside looked at.
    QTest::newRow("jumps round a hub") << shuffled(100, 90, 65, 40000) << QPointF(100, 90) << QPoint(3, -2)
                                       << QRect(0, 0, 190, 170);
}

void tst_ChartPainter::settledBorderStrokesAsPlain()
{
    // Settled and then stroked, over a picture of every shade, a border is pixel for pixel the plain stroke:
    // pieces passed over, whether while settling or at the stroke, changed nothing.
    QFETCH(QList<QPointF>, points);
    QFETCH(QPointF, hub);
    QFETCH(QPoint, shift);
    QFETCH(QRect, cut);
    QList<QPointF> outline = points;
    outline.append(points.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    int passed = 0;
    ChartThinBorder border;
    // 0: plain; 1: settled and stroked; 2: the same border stroked again, as a repaint does, onto a fresh picture.
    auto render = [&](int settled) {
        QImage image(200, 180, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba(x * 37 % 256, y * 53 % 256, (x + y) % 256, (x * y) % 256)));
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(shift);
        if (!cut.isNull())
            p.setClipRect(cut);
        p.setPen(pen);
        if (settled == 2) {
            if (!border.stroke(&p))
                return QImage();
        } else if (settled) {
            if (!border.settle(&p, pen, outline.constData(), int(outline.size()), hub) || !border.stroke(&p))
                return QImage();
            passed = border.passedOver();
        } else if (!vln_chartThinPolyline(&p, outline.constData(), int(outline.size()))) {
            return QImage();
        }
        return image;
    };
    const int saved = vln_chartThinStrokePoints();
    const double savedCrossings = ChartThinBorder::settleCrossings();
    vln_setChartThinStrokePoints(0);
    ChartThinBorder::setSettleCrossings(0);
    const QImage plain = render(0);
    const QImage settled = render(1);
    const QImage again = render(2);
    vln_setChartThinStrokePoints(saved);
    ChartThinBorder::setSettleCrossings(savedCrossings);
    QVERIFY(!plain.isNull() && !settled.isNull() && !again.isNull());
    QVERIFY2(passed > points.size() / 10, qPrintable(QString::number(passed)));
    for (const QImage *image : {&settled, &again}) {
        int differing = 0;
        const int largest = largestDifference(plain, *image, &differing);
        QVERIFY2(differing == 0,
                qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    }
}

void tst_ChartPainter::thinBorderGoesOn_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("another");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("relaid");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("closed, square caps, round a hub, the same border")
            << true << int(Qt::SquareCap) << true << false << 3 << false << true;
    QTest::newRow("closed, square caps, no hub, another border")
            << true << int(Qt::SquareCap) << false << true << 2 << false << true;
    QTest::newRow("open, flat caps, round a hub, another border")
            << false << int(Qt::FlatCap) << true << true << 4 << false << true;
    // Laid anew: the first piece takes a cap it was laid without; the images were laid by another since.
    QTest::newRow("open, square caps: laid anew")
            << false << int(Qt::SquareCap) << true << false << 2 << false << false;
    QTest::newRow("images laid since: laid anew") << true << int(Qt::SquareCap) << true << true << 2 << true << false;
}

void tst_ChartPainter::thinBorderGoesOn()
{
    // A border laid out in steps, each going on from the points laid before, settles the same pixels, passes
    // over the same pieces and strokes the same picture as the whole border laid out at once. The points laid
    // before are gone by then, as a list that grew lets its old storage go.
    QFETCH(bool, closed);
    QFETCH(int, cap);
    QFETCH(bool, hub);
    QFETCH(bool, another);
    QFETCH(int, steps);
    QFETCH(bool, relaid);
    QFETCH(bool, goesOn);
    QList<QPointF> points = shuffled(100, 90, 65, 30000);
    if (closed)
        points.append(points.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), 1, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin);
    const QPointF centre = hub ? QPointF(100, 90) : QPointF(qQNaN(), qQNaN());
    const int saved = vln_chartThinStrokePoints();
    const double savedCrossings = ChartThinBorder::settleCrossings();
    vln_setChartThinStrokePoints(0);
    ChartThinBorder::setSettleCrossings(0);
    auto runsOf = [](const ChartThinBorder &border) {
        std::vector<uint8_t> runs;
        for (int y = 0; y < 180; ++y)
            runs.insert(runs.end(), border.settledRuns(y), border.settledRuns(y) + 200 / ChartThinBorder::kSettledRun);
        return runs;
    };
    auto image = [] {
        QImage image(200, 180, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
    QImage whole = image(), inSteps = image();
    std::vector<uint8_t> wholeRuns, stepRuns;
    int wholePassed = 0, stepPassed = 0;
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(2, -3);
        ChartThinBorder border;
        QVERIFY(border.settle(&p, pen, points.constData(), int(points.size()), centre));
        wholeRuns = runsOf(border);
        wholePassed = border.passedOver();
        QVERIFY(border.stroke(&p));
    }
    {
        QPainter p(&inSteps);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(2, -3);
        ChartThinBorder first, second;
        ChartThinBorder *laid = &first;
        for (int k = 1; k <= steps; ++k) {
            // The first points alone, in storage of their own that is let go before the next step.
            const int count = k == steps ? int(points.size()) : int(points.size()) * k / (steps + 1);
            const QList<QPointF> some = k == steps ? points : points.mid(0, count);
            QPen open = pen;
            if (k < steps)
                open.setCapStyle(Qt::FlatCap);
            ChartThinBorder *next = another && k == steps ? &second : laid;
            if (k == 1) {
                QVERIFY(next->settle(&p, open, some.constData(), count, centre));
            } else {
                if (relaid && k == steps) {
                    ChartThinBorder other;
                    QVERIFY(other.settle(&p, pen, points.constData(), 100, centre));
                }
                QVERIFY(next->settleAfter(laid, &p, k == steps ? pen : open, some.constData(), count, centre));
                QCOMPARE(next->wentOn(), goesOn || k < steps);
            }
            laid = next;
            if (k == steps) {
                stepRuns = runsOf(*laid);
                stepPassed = laid->passedOver();
                QVERIFY(laid->stroke(&p));
            }
        }
    }
    vln_setChartThinStrokePoints(saved);
    ChartThinBorder::setSettleCrossings(savedCrossings);
    QVERIFY(wholeRuns == stepRuns);
    QCOMPARE(stepPassed, wholePassed);
    QVERIFY2(wholePassed > 5000, qPrintable(QString::number(wholePassed)));
    QCOMPARE(inSteps, whole);
}

void tst_ChartPainter::thinBorderSettledWithin_data()
{
    // Stretches of a scrambled border changed: (first point, points taken out) each, and the points each puts
    // in beyond those.
    QTest::addColumn<QList<QPoint>>("stretches");
    QTest::addColumn<int>("grown");
    QTest::addColumn<bool>("shift");
    QTest::newRow("a stretch moved") << QList<QPoint> {{1200, 40}} << 0 << false;
    QTest::newRow("a stretch grown") << QList<QPoint> {{1200, 40}} << 3 << true;
    QTest::newRow("a stretch shrunk") << QList<QPoint> {{2500, 60}} << -4 << false;
    QTest::newRow("two stretches, from the first point") << QList<QPoint> {{0, 30}, {2000, 25}} << 2 << true;
    QTest::newRow("to the last point") << QList<QPoint> {{2970, 30}} << 0 << false;
}

void tst_ChartPainter::thinBorderSettledWithin()
{
    // A border laid out, then a few stretches of its points changed: what settledWithin() finds where the
    // stretches reach, over the runs the first laying settled, is what the changed border laid out whole settles,
    // run for run.
    QFETCH(QList<QPoint>, stretches);
    QFETCH(int, grown);
    QFETCH(bool, shift);
    const QList<QPointF> points = shuffled(100, 90, 65, 3000);
    const QPen pen(QBrush(QColor(20, 40, 110)), 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    const QPointF centre(100, 90);
    const int saved = vln_chartThinStrokePoints();
    const double savedCrossings = ChartThinBorder::settleCrossings();
    vln_setChartThinStrokePoints(0);
    ChartThinBorder::setSettleCrossings(0);
    const int runsPerRow = (200 + ChartThinBorder::kSettledRun - 1) / ChartThinBorder::kSettledRun;
    auto runsOf = [&](const ChartThinBorder &border) {
        std::vector<uint8_t> runs(size_t(runsPerRow) * 180, 0);
        for (int y = 0; y < 180; ++y) {
            if (const uint8_t *row = border.settledRuns(y))
                std::copy_n(row, border.settledRunsPerRow(), runs.begin() + qsizetype(y) * runsPerRow);
        }
        return runs;
    };
    // Each stretch's points pulled a tenth of the way to the centre or more, some put in or left out: inside the
    // bounds of the others, as the splices of a cut short outline are.
    QList<QPointF> edited;
    std::vector<ChartThinSplice> splices;
    QList<QPointF> takenOut;
    takenOut.reserve(1000);
    int from = 0;
    for (const QPoint &stretch : stretches) {
        edited.append(points.mid(from, stretch.x() - from));
        const int added = stretch.y() + grown;
        splices.push_back(ChartThinSplice {int(edited.size()), stretch.y(), added, takenOut.constData() + takenOut.size()});
        for (int i = 0; i < stretch.y(); ++i)
            takenOut.append(points.at(stretch.x() + i));
        for (int i = 0; i < added; ++i) {
            const QPointF p = points.at(stretch.x() + qMin(i, stretch.y() - 1));
            edited.append(p + (centre - p) * (0.1 + 0.01 * i));
        }
        from = stretch.x() + stretch.y();
    }
    edited.append(points.mid(from));
    QImage image(200, 180, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (shift)
        p.translate(2, -3);
    ChartThinBorder before, after;
    QVERIFY(before.settle(&p, pen, points.constData(), int(points.size()), centre));
    std::vector<uint8_t> runs = runsOf(before);
    const QRect box = before.laidBox();
    QVERIFY(after.settle(&p, pen, edited.constData(), int(edited.size()), centre));
    const std::vector<uint8_t> whole = runsOf(after);
    QCOMPARE(after.laidBox(), box);
    // The changes settle other runs: the fixture shows a fault in what is laid again.
    QVERIFY(runs != whole);
    QVERIFY(ChartThinBorder::settledWithin(&p, pen, edited.constData(), int(edited.size()), box, splices.data(),
            int(splices.size()), runs.data()));
    vln_setChartThinStrokePoints(saved);
    ChartThinBorder::setSettleCrossings(savedCrossings);
    QVERIFY(runs == whole);
}

void tst_ChartPainter::wideBorderGoesOn_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("cap");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("another");
    QTest::addColumn<int>("steps");
    // 0 as it comes, 1 the last step adds no point, 2 another wide border laid between, 3 the last points
    // reach past the box laid out first, 4 the first steps flat-capped.
    QTest::addColumn<int>("twist");
    QTest::addColumn<bool>("goesOn");
    // Steps of 255 a pixel may differ from the whole border laid at once: a float a step apart, or a cap laid on
    // its own, whose corners round to 64ths apart from the piece's.
    QTest::addColumn<int>("apart");
    QTest::newRow("closed, square caps, the same border")
            << true << int(Qt::SquareCap) << 2.0 << false << 3 << 0 << true << 1;
    QTest::newRow("open, square caps, another border")
            << false << int(Qt::SquareCap) << 2.0 << true << 2 << 0 << true << 1;
    QTest::newRow("open, flat caps, ratio 1, width 3")
            << false << int(Qt::FlatCap) << 1.0 << true << 4 << 0 << true << 1;
    QTest::newRow("open, square caps, nothing added last")
            << false << int(Qt::SquareCap) << 2.0 << true << 3 << 1 << true << 4;
    QTest::newRow("another laid between: laid anew")
            << true << int(Qt::SquareCap) << 2.0 << true << 2 << 2 << false << 1;
    QTest::newRow("past the box: laid anew") << false << int(Qt::SquareCap) << 2.0 << false << 2 << 3 << false << 1;
    QTest::newRow("another cap before: laid anew")
            << false << int(Qt::SquareCap) << 2.0 << true << 2 << 4 << false << 1;
}

void tst_ChartPainter::wideBorderGoesOn()
{
    // A wide border laid out in steps, each going on from the coverage summed before, its last piece uncapped
    // until the last step, strokes the picture the whole border laid out at once strokes, but for the order its
    // floats were summed in; and the painter's own joined stroke within the steps widePolylines allows. The
    // points laid before are gone by then.
    QFETCH(bool, closed);
    QFETCH(int, cap);
    QFETCH(qreal, ratio);
    QFETCH(bool, another);
    QFETCH(int, steps);
    QFETCH(int, twist);
    QFETCH(bool, goesOn);
    QFETCH(int, apart);
    // Shuffled points crossing a disc over and over, broken every 500 points by a zigzag of its own above it,
    // where pixels are not whole: the steps begin and the border ends and starts there, so that a cap, join or
    // piece lost where a step goes on shows.
    const QList<QPointF> crossing = shuffled(100, 90, 40, 2760);
    QList<QPointF> points;
    for (int i = 0, c = 0; i < 3030; ++i) {
        if (i % 500 < 40) {
            const int j = i % 500, chunk = i / 500;
            points.append(QPointF(10 + j * 4.5, 4 + chunk * 6 + (j % 2 ? 2.5 : -2.5)));
        } else {
            points.append(crossing.at(c++));
        }
    }
    if (twist == 3)
        points.append(QPointF(196, 175));
    if (closed)
        points.append(points.first());
    const double width = ratio == 1 ? 3 : 1;
    const QPen pen(QBrush(QColor(20, 40, 110)), width, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin);
    const QPointF centre(100, 90);
    auto image = [ratio] {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage whole = image(), inSteps = image(), painted = image();
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        p.drawPolyline(points.constData(), int(points.size()));
    }
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        ChartWideBorder border;
        QVERIFY(border.settle(&p, pen, points.constData(), int(points.size()), centre));
        QVERIFY(border.stroke(&p));
    }
    {
        QPainter p(&inSteps);
        p.setRenderHint(QPainter::Antialiasing);
        ChartWideBorder first, second;
        ChartWideBorder *laid = &first;
        // Room for the disc the points keep to, as a polar plot gives.
        const QRectF room(5, 0, 190, 150);
        for (int k = 1; k <= steps; ++k) {
            // The first points alone, in storage of their own that is let go before the next step.
            const int all = int(points.size());
            const int count = k == steps || (twist == 1 && k == steps - 1) ? all : 500 * k + 20;
            const QList<QPointF> some = points.mid(0, count);
            QPen open = pen;
            if (k < steps && twist == 4)
                open.setCapStyle(Qt::FlatCap);
            ChartWideBorder *next = another && k == steps ? &second : laid;
            if (k == 1) {
                QVERIFY(next->settle(&p, open, some.constData(), count, centre, 0, false, true, room));
            } else {
                if (twist == 2 && k == steps) {
                    ChartWideBorder other;
                    QVERIFY(other.settle(&p, pen, points.constData(), 100, centre));
                }
                QVERIFY(next->settleAfter(
                        laid, &p, k == steps ? pen : open, some.constData(), count, centre, 0, false, k < steps));
                QCOMPARE(next->wentOn(), goesOn || k < steps);
            }
            laid = next;
        }
        QVERIFY(laid->stroke(&p));
        // Taken over, the earlier border has nothing left to stroke.
        QVERIFY(!another || !first.stroke(&p));
    }
    int differing = 0;
    int largest = largestDifference(whole, inSteps, &differing);
    QVERIFY2(largest <= apart, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    largest = largestDifference(painted, inSteps, &differing);
    QVERIFY2(largest <= 6, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
}

void tst_ChartPainter::wideBorderLaysChangedRows_data()
{
    // A wide border settled under a key and settled again under another, its points changed in place, lays again
    // only the rows the changed points reach: the picture is the one a fresh border of the new points gives.
    QTest::addColumn<QString>("change");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("relaid");
    const struct
    {
        const char *change;
        bool relaid;
    } rows[] = {{"one point", true}, {"two points apart", false}, {"a point made to go nowhere", true},
            {"a point that went nowhere moved", true}, {"a point put in", true}, {"a point left out", true},
            {"the first point", true}, {"the last point", true}, {"nothing", false}, {"far out", false},
            {"every point", false}};
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto &row : rows) {
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(row.change).arg(ratio)))
                    << QString::fromLatin1(row.change) << ratio << row.relaid;
        }
    }
}

void tst_ChartPainter::wideBorderLaysChangedRows()
{
    QFETCH(QString, change);
    QFETCH(qreal, ratio);
    QFETCH(bool, relaid);
    // Round a centre in order, two turns, as a polar area's border in order; some points repeated in place.
    QList<QPointF> points;
    const int count = 6000;
    points.reserve(count + 8); // a point put in keeps the storage
    for (int i = 0; i < count; ++i) {
        const double angle = 4 * M_PI * i / count;
        const double r = 60 * (0.5 + 0.4 * std::sin(i * 0.013) + 0.03 * (i % 5));
        points.append(i % 97 == 1 ? points.last() : QPointF(100 + r * std::cos(angle), 90 - r * std::sin(angle)));
    }
    points.append(points.first());
    const QPointF *storage = points.constData();
    const QPen pen(QBrush(QColor(20, 40, 110)), ratio == 1 ? 2 : 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPointF centre(100, 90);
    auto image = [ratio] {
        QImage image(QSize(200, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    ChartWideBorder kept;
    QImage before = image();
    {
        QPainter p(&before);
        p.setRenderHint(QPainter::Antialiasing);
        QVERIFY(kept.settle(&p, pen, points.constData(), int(points.size()), centre, 1));
        QVERIFY(kept.stroke(&p));
    }
    const int n = int(points.size());
    if (change == "one point")
        points[1500] += QPointF(6, -5);
    else if (change == "two points apart") {
        points[700] += QPointF(3, -4);
        points[4100] += QPointF(-5, 2);
    } else if (change == "a point made to go nowhere")
        points[2001] = points[2000];
    else if (change == "a point that went nowhere moved")
        points[97 * 30 + 1] += QPointF(2, 3);
    else if (change == "a point put in")
        points.insert(3000, points.at(3000) + QPointF(5, 4));
    else if (change == "a point left out")
        points.remove(3000);
    else if (change == "the first point")
        points[0] += QPointF(4, 4);
    else if (change == "the last point")
        points[n - 1] += QPointF(-6, 3);
    else if (change == "far out")
        points[2500] = QPointF(1e9, 1e9); // past what is laid: the painter's
    else if (change == "every point") {
        for (QPointF &q : points)
            q += QPointF(0.3, 0);
    }
    QCOMPARE(points.constData(), storage);
    QImage again = image(), fresh = image();
    {
        QPainter p(&again);
        p.setRenderHint(QPainter::Antialiasing);
        const bool settled = kept.settle(&p, pen, points.constData(), int(points.size()), centre, 2);
        QCOMPARE(settled, change != "far out");
        if (!settled)
            return;
        QVERIFY(kept.stroke(&p));
    }
    QCOMPARE(kept.relaidRows() > 0, relaid);
    {
        QPainter p(&fresh);
        p.setRenderHint(QPainter::Antialiasing);
        ChartWideBorder border;
        QVERIFY(border.settle(&p, pen, points.constData(), int(points.size()), centre));
        QVERIFY(border.stroke(&p));
    }
    int differing = 0;
    QVERIFY2(largestDifference(again, fresh, &differing) == 0,
            qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    // A point made to go nowhere leaves its two pieces as one, over much the same pixels.
    if (change != "a point made to go nowhere")
        QCOMPARE(largestDifference(again, before, &differing) > 0, change != "nothing");
}

void tst_ChartPainter::thinBorderSettles()
{
    // Pixels the border is found to settle come out alike over any picture below; pieces over pixels already in
    // the border's colour are passed over.
    const QList<QPointF> jumping = scrambled(100, 90, 60, 40000, 7919);
    QList<QPointF> outline = jumping;
    outline.append(jumping.first());
    const QPen pen(QBrush(QColor(20, 40, 110)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const int saved = vln_chartThinStrokePoints();
    vln_setChartThinStrokePoints(0);
    QImage images[3];
    ChartThinBorder border;
    int settledRuns = 0;
    for (int k = 0; k < 3; ++k) {
        QImage &image = images[k];
        image = QImage(200, 180, QImage::Format_ARGB32_Premultiplied);
        // Clear, opaque white, and a pattern of every shade.
        image.fill(k == 0 ? QColor(Qt::transparent) : QColor(Qt::white));
        if (k == 2) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qPremultiply(qRgba(x * 37 % 256, y * 53 % 256, (x + y) % 256, (x * y) % 256)));
            }
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QVERIFY(border.settle(&p, pen, outline.constData(), int(outline.size())));
        QVERIFY(border.stroke(&p));
    }
    vln_setChartThinStrokePoints(saved);
    for (int y = 0; y < 180; ++y) {
        const uint8_t *runs = border.settledRuns(y);
        QVERIFY(runs);
        for (int r = 0; r * ChartThinBorder::kSettledRun < 200; ++r) {
            if (!runs[r])
                continue;
            ++settledRuns;
            for (int x = r * ChartThinBorder::kSettledRun; x < (r + 1) * ChartThinBorder::kSettledRun; ++x) {
                QCOMPARE(images[1].pixel(x, y), images[0].pixel(x, y));
                QCOMPARE(images[2].pixel(x, y), images[0].pixel(x, y));
            }
        }
    }
    QVERIFY2(settledRuns > 300, qPrintable(QString::number(settledRuns)));
    QVERIFY(border.passedOver() > 1000);
    // And the stroke is the plain one's.
    QImage plain(200, 180, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::white);
    {
        QPainter p(&plain);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        p.drawPolyline(outline.constData(), int(outline.size()));
    }
    QCOMPARE(images[1], plain);
    // Around a hub many pieces cross, pieces inside the disc already in the colour are passed over unlooked at,
    // and of those reaching out only the parts outside are laid: the same pixels settle, the same stroke.
    const QList<QPointF> random = shuffled(100, 90, 65, 40000);
    QList<QPointF> ring = random;
    ring.append(random.first());
    QImage strokes[2];
    std::vector<uint8_t> runs[2];
    int passed[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        strokes[k] = QImage(200, 180, QImage::Format_ARGB32_Premultiplied);
        strokes[k].fill(Qt::white);
        QPainter p(&strokes[k]);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(3, -2);
        ChartThinBorder around;
        QVERIFY(around.settle(&p, pen, ring.constData(), int(ring.size()),
                k == 0 ? QPointF(qQNaN(), qQNaN()) : QPointF(100, 90)));
        for (int y = 0; y < 180; ++y)
            runs[k].insert(runs[k].end(), around.settledRuns(y), around.settledRuns(y) + 200 / ChartThinBorder::kSettledRun);
        passed[k] = around.passedOver();
        QVERIFY(around.stroke(&p));
    }
    QCOMPARE(strokes[1], strokes[0]);
    QVERIFY(runs[1] == runs[0]);
    QVERIFY2(passed[1] >= passed[0] && passed[0] > 20000, qPrintable(QStringLiteral("%1, %2").arg(passed[0]).arg(passed[1])));
    {
        QImage plainRing(200, 180, QImage::Format_ARGB32_Premultiplied);
        plainRing.fill(Qt::white);
        QPainter p(&plainRing);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(3, -2);
        p.setPen(pen);
        p.drawPolyline(ring.constData(), int(ring.size()));
        p.end();
        QCOMPARE(strokes[1], plainRing);
    }
    // A translucent pen settles nothing; nor does a border crossing its clip a few times only, which is cheaper
    // stroked once.
    vln_setChartThinStrokePoints(0);
    QPainter p(&images[0]);
    p.setRenderHint(QPainter::Antialiasing);
    QVERIFY(!border.settle(&p, QPen(QColor(20, 40, 110, 200), 1), outline.constData(), int(outline.size())));
    const QList<QPointF> sparse = outline.mid(0, 2000);
    QVERIFY(!border.settle(&p, pen, sparse.constData(), int(sparse.size())));
    vln_setChartThinStrokePoints(saved);
}

void tst_ChartPainter::strokeCoverageGuards()
{
    // Where the painter's strokes could come out otherwise, the pieces are left to the painter.
    auto takes = [](const std::function<void(QPainter *)> &setUp) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(200, 40, 30), 2);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        setUp(&p);
        ChartStrokeCoverage coverage;
        return coverage.begin(&p);
    };
    QVERIFY(takes([](QPainter *) {}));
    QVERIFY(takes([](QPainter *p) { p->scale(2, 2); }));
    QVERIFY(!takes([](QPainter *p) { p->setRenderHint(QPainter::Antialiasing, false); }));
    QVERIFY(!takes([](QPainter *p) { p->rotate(10); }));
    QVERIFY(!takes([](QPainter *p) { p->scale(2, 1); }));
    QVERIFY(!takes([](QPainter *p) { p->setOpacity(0.5); }));
    QVERIFY(!takes([](QPainter *p) { p->setCompositionMode(QPainter::CompositionMode_Multiply); }));
    QVERIFY(!takes([](QPainter *p) { p->setPen(QPen(QColor(200, 40, 30, 120), 2, Qt::SolidLine, Qt::SquareCap)); }));
    QVERIFY(!takes([](QPainter *p) { p->setPen(QPen(QColor(200, 40, 30), 2, Qt::DashLine, Qt::SquareCap)); }));
    QVERIFY(!takes([](QPainter *p) { p->setPen(QPen(QColor(200, 40, 30), 2, Qt::SolidLine, Qt::RoundCap)); }));
    QVERIFY(!takes([](QPainter *p) { p->setPen(QPen(QColor(200, 40, 30), 1, Qt::SolidLine, Qt::SquareCap)); }));
    QVERIFY(!takes([](QPainter *p) { p->setPen(QPen(QColor(200, 40, 30), qInf(), Qt::SolidLine, Qt::SquareCap)); }));
    // One gathering at a time: a second one while the first is open leaves its pieces to the painter.
    QVERIFY(takes([](QPainter *p) {
        ChartStrokeCoverage inner;
        QVERIFY(inner.begin(p));
        ChartStrokeCoverage nested;
        QVERIFY(!nested.begin(p));
    }));

    // Ends that are not finite add nothing; far ends are cut where the piece leaves the picture.
    auto gather = [](const QList<QLineF> &lines) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 40, 30), 2, Qt::SolidLine, Qt::SquareCap));
        ChartStrokeCoverage coverage;
        if (!coverage.begin(&p))
            return QImage();
        for (const QLineF &line : lines)
            coverage.addLine(line.p1(), line.p2());
        coverage.end();
        p.end();
        return image;
    };
    QImage blank(100, 100, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    const double nan = qQNaN(), inf = qInf();
    QCOMPARE(gather({QLineF(10, 10, nan, 50), QLineF(inf, 20, 30, 30), QLineF(-inf, -inf, inf, inf),
                     QLineF(-1e308, 50, 1e308, 50)}),
            blank);
    // A horizontal piece from far left to far right covers its row band whole across the picture.
    const QImage far = gather({QLineF(-1e12, 50, 1e15, 50)});
    QCOMPARE(far.pixel(0, 49), qRgb(200, 40, 30));
    QCOMPARE(far.pixel(99, 50), qRgb(200, 40, 30));
    QCOMPARE(far.pixel(50, 47), qRgb(255, 255, 255));
}

void tst_ChartPainter::strokeCoverageKept()
{
    // A picture kept under a key is laid again as gathered, the pieces the painter drew at once (shorter than a
    // pixel) included, but only with the same pen on the same region.
    const QList<QLineF> lines = {QLineF(10, 10, 90, 80), QLineF(90, 80, 20, 70), QLineF(70.2, 20.1, 70.6, 20.3),
            QLineF(50, 5, 50, 95), QLineF(5, 40.5, 95, 40.5)};
    auto gather = [&](const QColor &colour, int width, QSize size, quint64 keep, quint64 take, bool *taken) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(240, 250, 200));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        ChartStrokeCoverage coverage;
        if (!coverage.begin(&p))
            return QImage();
        coverage.keepAs(keep);
        *taken = take != 0 && coverage.takeKept(take);
        if (!*taken) {
            for (const QLineF &line : lines)
                coverage.addLine(line.p1(), line.p2());
        }
        coverage.end();
        p.end();
        return image;
    };
    bool taken = false;
    const QColor red(200, 40, 30);
    const QImage fresh = gather(red, 2, QSize(100, 100), 0, 0, &taken);
    QCOMPARE(gather(red, 2, QSize(100, 100), 7, 0, &taken), fresh);
    // The short piece shows: it is not the background there.
    QVERIFY(fresh.pixel(70, 20) != QColor(240, 250, 200).rgba());
    QCOMPARE(gather(red, 2, QSize(100, 100), 7, 7, &taken), fresh);
    QVERIFY(taken);
    // Taken again: the kept picture stays.
    QCOMPARE(gather(red, 2, QSize(100, 100), 7, 7, &taken), fresh);
    QVERIFY(taken);
    // Another key, colour, width or region gathers anew.
    QCOMPARE(gather(red, 2, QSize(100, 100), 8, 8, &taken), fresh);
    QVERIFY(!taken);
    const QImage blue = gather(Qt::blue, 2, QSize(100, 100), 8, 8, &taken);
    QVERIFY(!taken);
    QCOMPARE(blue, gather(Qt::blue, 2, QSize(100, 100), 0, 0, &taken));
    const QImage wide = gather(Qt::blue, 3, QSize(100, 100), 8, 8, &taken);
    QVERIFY(!taken);
    QCOMPARE(wide, gather(Qt::blue, 3, QSize(100, 100), 0, 0, &taken));
    const QImage larger = gather(Qt::blue, 3, QSize(120, 100), 8, 8, &taken);
    QVERIFY(!taken);
    QCOMPARE(larger, gather(Qt::blue, 3, QSize(120, 100), 0, 0, &taken));
    // A gathering that keeps nothing leaves the kept picture as it was.
    QVERIFY(!gather(Qt::green, 2, QSize(100, 100), 0, 0, &taken).isNull());
    QCOMPARE(gather(Qt::blue, 3, QSize(120, 100), 8, 8, &taken), larger);
    QVERIFY(taken);
}

void tst_ChartPainter::strokeCoverageKeptButChanged()
{
    // A crowd of pieces through points, kept; then a few points move. Taken but for the pixels the pieces of the
    // moved points reach, before and after, and gathered again there from all the pieces, the picture must be a
    // fresh gathering's.
    QList<QPointF> points;
    quint32 state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 400; ++i) {
        // Round a hub at (100, 100), some pieces across it, most between 30 and 90 pixels from it.
        const double angle = next() * 2 * M_PI, radius = 30 + 60 * next();
        points.append(QPointF(100 + radius * std::cos(angle), 100 + radius * std::sin(angle)));
    }
    auto gather = [&](const QList<QPointF> &through, quint64 keep, quint64 take, const QList<QLineF> &changed,
                          bool *taken) {
        QImage image(QSize(200, 200), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(240, 250, 200));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 40, 30), 2, Qt::SolidLine, Qt::SquareCap));
        ChartStrokeCoverage coverage;
        if (!coverage.begin(&p))
            return QImage();
        coverage.setHub(QPointF(100, 100));
        coverage.keepAs(keep);
        *taken = take != 0 && coverage.takeKeptBut(take, changed.constData(), int(changed.size()));
        for (qsizetype i = 1; i < through.size(); ++i)
            coverage.addLine(through.at(i - 1), through.at(i));
        coverage.end();
        p.end();
        return image;
    };
    bool taken = false;
    (void)gather(points, 1, 0, {}, &taken);
    quint64 key = 1;
    // Moved a little, far, across the hub, the first point, two neighbours.
    const QList<QList<std::pair<int, QPointF>>> moves = {{{150, QPointF(1.5, -0.5)}}, {{70, QPointF(60, 40)}},
            {{210, QPointF(-80, 10)}}, {{0, QPointF(20, 20)}}, {{301, QPointF(-15, 5)}, {302, QPointF(10, 30)}}};
    for (const auto &move : moves) {
        QList<QPointF> moved = points;
        QList<QLineF> changed;
        for (const auto &[i, by] : move)
            moved[i] += by;
        for (const auto &[i, by] : move) {
            for (const QList<QPointF> *through : {&points, &moved}) {
                if (i > 0)
                    changed.append(QLineF(through->at(i - 1), through->at(i)));
                if (i + 1 < through->size())
                    changed.append(QLineF(through->at(i), through->at(i + 1)));
            }
        }
        const QImage again = gather(moved, key + 1, key, changed, &taken);
        QVERIFY(taken);
        ++key;
        QCOMPARE(again, gather(moved, 0, 0, {}, &taken));
        QVERIFY(again != gather(points, 0, 0, {}, &taken));
        points = moved;
    }
    // A picture where the painter drew a short piece at once is not taken apart; nor one under another key.
    QList<QPointF> shortPiece = points;
    shortPiece.insert(10, shortPiece.at(10) + QPointF(0.3, 0.2));
    (void)gather(shortPiece, 50, 0, {}, &taken);
    const QList<QLineF> one = {QLineF(shortPiece.at(20), shortPiece.at(21))};
    QCOMPARE(gather(shortPiece, 51, 50, one, &taken), gather(shortPiece, 0, 0, {}, &taken));
    QVERIFY(!taken);
    (void)gather(points, 52, 0, {}, &taken);
    (void)gather(points, 53, 99, one, &taken);
    QVERIFY(!taken);
}

void tst_ChartPainter::strokeCoverageKeptDrawnAside_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("painterPiece");
    QTest::addColumn<bool>("atEdge");
    QTest::newRow("wide lines aside") << qreal(1) << false << false;
    QTest::newRow("wide lines aside, ratio 2") << qreal(2) << false << false;
    QTest::newRow("a piece the painter draws between") << qreal(1) << true << false;
    QTest::newRow("a line aside at the device's edge") << qreal(1) << false << true;
}

void tst_ChartPainter::strokeCoverageKeptDrawnAside()
{
    // Lines the caller draws itself beside the gathering are drawn again with the kept picture, in their order,
    // on whatever lies below: the picture is the one gathering anew gives.
    QFETCH(qreal, ratio);
    QFETCH(bool, painterPiece);
    QFETCH(bool, atEdge);
    struct Aside
    {
        QLineF line;
        double capA, capB; // negative: the pen's own
    };
    // Inside the band the pieces cover whole, hidden there; at its rim, in the band but reaching out of it; out
    // of it, two crossing each other.
    QList<Aside> asides = {{QLineF(30, 40, 30.5, 40.3), -1, -1}, {QLineF(50, 29.6, 50.5, 29.8), -1, -1},
            {QLineF(60, 70, 60.7, 70.2), -1, -1}, {QLineF(60.4, 70.3, 61, 70.9), 0.3 * ratio, 1.0 * ratio}};
    if (atEdge)
        asides.append({QLineF(99.2, 60, 99.6, 60.3), -1, -1});
    const QColor ink(30, 90, 160);
    auto gather = [&](const QColor &below, bool withAsides, quint64 keep, quint64 take, bool *taken) {
        QImage image(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(below);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::SquareCap));
        ChartWideLine wide;
        ChartStrokeCoverage coverage;
        if (!wide.begin(&p) || !coverage.begin(&p))
            return QImage();
        coverage.keepAs(keep);
        *taken = take != 0 && coverage.takeKept(take, [&](const ChartStrokeCoverage::Drawn &drawn) {
            if (drawn.kind == 1)
                wide.drawLine(drawn.line.p1(), drawn.line.p2());
            else
                wide.drawLine(drawn.line.p1(), drawn.line.p2(), drawn.capA, drawn.capB);
        });
        if (!*taken) {
            for (int y = 30; y <= 50; ++y)
                coverage.addLine(QPointF(10, y), QPointF(90, y));
            for (int k = 0; withAsides && k < asides.size(); ++k) {
                const Aside &aside = asides.at(k);
                if (painterPiece && k == 3)
                    coverage.addLine(QPointF(60.2, 70.1), QPointF(60.6, 70.5)); // shorter than a pixel
                if (aside.capA < 0) {
                    wide.drawLine(aside.line.p1(), aside.line.p2());
                    coverage.keepDrawn(1, true, aside.line.p1(), aside.line.p2());
                } else {
                    wide.drawLine(aside.line.p1(), aside.line.p2(), aside.capA, aside.capB);
                    coverage.keepDrawn(2, true, aside.line.p1(), aside.line.p2(), aside.capA, aside.capB);
                }
            }
        }
        coverage.end();
        p.end();
        return image;
    };
    const QColor paper(240, 250, 200), other(20, 20, 30);
    bool taken = false;
    const QImage fresh = gather(paper, true, 0, 0, &taken), freshOther = gather(other, true, 0, 0, &taken);
    QVERIFY(!fresh.isNull());
    // The lines aside show beside the gathered band, but for the one inside it.
    QVERIFY(fresh != gather(paper, false, 0, 0, &taken));
    QCOMPARE(gather(paper, true, 9, 0, &taken), fresh);
    // Taken again and again, then on another colour below, and back.
    for (const QColor &below : {paper, paper, paper, other, other, paper}) {
        const QImage again = gather(below, true, 9, 9, &taken);
        QVERIFY(taken);
        QCOMPARE(again, below == paper ? fresh : freshOther);
    }
    // A caller that cannot draw them again takes nothing.
    QImage image(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::SquareCap));
    ChartStrokeCoverage coverage;
    QVERIFY(coverage.begin(&p));
    QVERIFY(!coverage.takeKept(9));
}

void tst_ChartPainter::lines()
{
    ChartPainter painter;
    const auto ops = record([&](QPainter *p) {
        painter.drawLinePairs(p, {QPointF(0, 0), QPointF(1, 1), QPointF(2, 2), QPointF(3, 3), QPointF(4, 4)}, Qt::red,
                2, Qt::DashLine);
        painter.drawStyledLine(p, QPointF(0, 0), QPointF(5, 5), Qt::blue, 3, Qt::DotLine);
        painter.drawPolyline(p, {QPointF(0, 0), QPointF(1, 5), QPointF(2, 0)}, Qt::green, 1);
    });
    QCOMPARE(ops.size(), 4);
    QCOMPARE(ops.at(0).kind, QStringLiteral("line"));
    QCOMPARE(ops.at(1).points, (QList<QPointF> {QPointF(2, 2), QPointF(3, 3)}));
    QCOMPARE(ops.at(0).pen.style(), Qt::DashLine);
    QCOMPARE(ops.at(2).pen.capStyle(), Qt::RoundCap);
    QCOMPARE(ops.at(2).pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(ops.at(2).pen.style(), Qt::DotLine);
    QCOMPARE(ops.at(3).kind, QStringLiteral("polyline"));
    QCOMPARE(ops.at(3).points.size(), 3);
}

void tst_ChartPainter::splines()
{
    ChartPainter painter;
    const auto ops = record([&](QPainter *p) {
        painter.drawSpline(p, {QPointF(0, 0), QPointF(10, 10)}, Qt::red, 1);
        painter.drawSpline(p, {QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)}, Qt::red, 2);
    });
    QCOMPARE(ops.size(), 1);
    const QPainterPath path = ops.at(0).path;
    QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0.5, 0.5));
    QCOMPARE(path.elementCount(), 7);
    QCOMPARE(QPointF(path.elementAt(6)), QPointF(20, 0));
    QCOMPARE(ops.at(0).brush.style(), Qt::NoBrush);
}

void tst_ChartPainter::thinSplinesKeepTheirTips_data()
{
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<int>("width");
    QTest::newRow("across, thin") << QPointF(1, 0) << 1;
    QTest::newRow("slanting, thin") << QPointF(0.6, 0.8) << 1;
    QTest::newRow("upwards, thin") << QPointF(0, -1) << 1;
    QTest::newRow("slanting, wide") << QPointF(-0.8, 0.6) << 3;
}

void tst_ChartPainter::thinSplinesKeepTheirTips()
{
    QFETCH(QPointF, direction);
    QFETCH(int, width);
    // Three points on one line, the curve doubling back at the middle one: from it towards the last the cubic's
    // first control point lies 65 past it (a sixth of the way from the first point to the last), and the curve
    // runs on to 26.8 past it before it turns, as its own formula gives: 195 u^2 t - 25 u t^2 - 10 t^3 at t = 0.3.
    const QPointF o(100.5, 100.5);
    const QList<QPointF> points = {o - 400 * direction, o, o - 10 * direction};
    ChartPainter painter;
    const QImage image = paintImage([&](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        painter.drawSpline(p, points, Qt::black, width);
    }, QSize(200, 200));
    // The ink of the pixels across the curve at a distance along it, added up.
    auto ink = [&](double along) {
        const QPoint at = (o + along * direction).toPoint();
        const QPoint across(direction.x() == 0 ? 1 : 0, direction.x() == 0 ? 0 : 1);
        double sum = 0;
        for (int k = -1; k <= 1; ++k)
            sum += 1 - qGray(image.pixel(at + k * across)) / 255.0;
        return sum;
    };
    // The tip is drawn, and nothing past it.
    QVERIFY2(ink(25) > 0.6, qPrintable(QString::number(ink(25))));
    QVERIFY2(ink(24) > 0.6, qPrintable(QString::number(ink(24))));
    QCOMPARE(ink(26.8 + width + 2), 0.0);
}

void tst_ChartPainter::splineAreas()
{
    ChartPainter painter;
    QList<QPointF> six;
    for (int i = 0; i < 6; ++i)
        six.append(QPointF(i * 10, i < 3 ? 0 : 20));
    const auto ops = record([&](QPainter *p) {
        painter.fillSplineArea(p, six, Qt::red, 1);
        painter.fillSplineArea(p, six.mid(0, 5), Qt::red, 1);
        painter.fillSplineArea(p, {QPointF(0, 50), QPointF(10, 10), QPointF(20, 50)}, Qt::blue, 0);
        painter.fillSplineArea(p, {QPointF(0, 0), QPointF(10, 10), QPointF(20, 0)}, Qt::green, 2);
    });
    QCOMPARE(ops.size(), 3);
    int curves = 0;
    for (int i = 0; i < ops.at(0).path.elementCount(); ++i)
        curves += ops.at(0).path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
    QCOMPARE(curves, 4); // two three-point curves
    QCOMPARE(ops.at(0).brush.color(), QColor(Qt::red));
    // Fewer than three inner points: the area is the polygon base, point, base.
    QCOMPARE(ops.at(1).path.elementCount(), 4);
    QCOMPARE(ops.at(2).brush.color(), QColor(Qt::green));
}

void tst_ChartPainter::brushFill()
{
    ChartPainter painter;
    QLinearGradient horizontal(0, 0, 100, 0);
    horizontal.setColorAt(0, Qt::red);
    horizontal.setColorAt(1, Qt::blue);
    const QImage image = paintImage(
            [&](QPainter *p) { painter.fillRectWithBrush(p, QRectF(0, 0, 100, 100), QBrush(horizontal), 0, 0); });
    // Laid top to bottom.
    QVERIFY(image.pixelColor(50, 1).red() > 200);
    QVERIFY(image.pixelColor(50, 98).blue() > 200);
    QCOMPARE(image.pixelColor(1, 50), image.pixelColor(98, 50));

    QRadialGradient radial(50, 50, 50);
    radial.setColorAt(0, Qt::red);
    const QImage none = paintImage(
            [&](QPainter *p) { painter.fillRectWithBrush(p, QRectF(0, 0, 100, 100), QBrush(radial), 0, 0); });
    QCOMPARE(none.pixelColor(50, 50), QColor(Qt::white));

    // A picture is stretched once over the rectangle.
    QPixmap pixmap(2, 1);
    pixmap.fill(Qt::green);
    const QImage stretched = paintImage(
            [&](QPainter *p) { painter.fillRectWithBrush(p, QRectF(0, 0, 100, 100), QBrush(pixmap), 0, 0); });
    QCOMPARE(stretched.pixelColor(80, 80), QColor(Qt::green));
}

void tst_ChartPainter::stateStacks()
{
    ChartPainter painter;
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QTransform before = p.worldTransform();
    painter.pushTranslation(&p, 10, 20);
    QCOMPARE(p.worldTransform().dx(), 10.0);
    painter.pushRotation(&p, 90);
    painter.popRotation(&p);
    painter.popTranslation(&p);
    QCOMPARE(p.worldTransform(), before);

    painter.beginAntialiasing(&p);
    QVERIFY(p.testRenderHint(QPainter::Antialiasing));
    QVERIFY(!p.testRenderHint(QPainter::SmoothPixmapTransform));
    painter.endAntialiasing(&p);
    QVERIFY(p.testRenderHint(QPainter::SmoothPixmapTransform));
    QVERIFY(!p.testRenderHint(QPainter::Antialiasing));

    painter.beginTextAntialiasing(&p);
    QVERIFY(p.testRenderHint(QPainter::TextAntialiasing));
    painter.endTextAntialiasing(&p);
    QVERIFY(p.testRenderHint(QPainter::SmoothPixmapTransform));
    // An unmatched end or pop does nothing.
    painter.endAntialiasing(&p);
    painter.popTranslation(&p);
    QCOMPARE(p.worldTransform(), before);
}

void tst_ChartPainter::restoresPenAndBrush()
{
    ChartPainter painter;
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter p(&image);
    const QPen pen(Qt::magenta, 7);
    const QBrush brush(Qt::cyan, Qt::Dense3Pattern);
    const QFont font(QStringLiteral("Serif"), 21);
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    painter.fillGradientRect(&p, QRectF(0, 0, 10, 10), Qt::red, Qt::blue, 0, 2, 2);
    painter.fillRoundedRect(&p, QRectF(0, 0, 10, 10), Qt::red, 3, 3);
    painter.fillPolygon(&p, {QPointF(0, 0), QPointF(5, 5), QPointF(0, 5)}, QColor(Qt::red));
    painter.fillEllipse(&p, QPointF(5, 5), 3, 3, QBrush(Qt::red));
    painter.drawCircle(&p, QPointF(5, 5), 3, Qt::red, 1);
    painter.drawText(&p, QStringLiteral("x"), QFont(), Qt::red, QRectF(0, 0, 20, 20));
    painter.drawArc(&p, QPointF(0, 0), QPointF(10, 0), 5, 5, true, false, QBrush(Qt::red), 1);
    QCOMPARE(p.pen(), pen);
    QCOMPARE(p.brush(), brush);
    QCOMPARE(p.font(), font);
}

void tst_ChartPainter::fillHelper()
{
    ChartFillDrawHelper fill;
    QCOMPARE(fill.fillStyle(), 0);
    QCOMPARE(fill.gradientDirection(), 2);
    // No colours: nothing at all.
    QVERIFY(record([&](QPainter *p) { fill.fillBackground(p, QRectF(0, 0, 10, 10), 0, 0); }).isEmpty());

    fill.setFillStyle(Qt::LinearGradientPattern);
    fill.colors.append(ChartFillColor {QColor(Qt::red), 0});
    const QImage flat = paintImage([&](QPainter *p) { fill.fillBackground(p, QRectF(0, 0, 100, 100), 0, 0); });
    QCOMPARE(flat.pixelColor(2, 50), QColor(Qt::red));
    QCOMPARE(flat.pixelColor(97, 50), QColor(Qt::red));

    fill.setFillStyle(Qt::SolidPattern);
    QVERIFY(record([&](QPainter *p) { fill.fillCircle(p, QPointF(5, 5), 4, Qt::red, Qt::blue); }).isEmpty());
    const auto solid = record([&](QPainter *p) {
        fill.fillPolygon(p, {QPointF(0, 0), QPointF(5, 0), QPointF(5, 5)}, Qt::green, Qt::blue);
    });
    QCOMPARE(solid.size(), 1);
    QCOMPARE(solid.at(0).brush.color(), QColor(Qt::green));

    fill.setFillStyle(Qt::LinearGradientPattern);
    fill.setGradientDirection(0);
    const QBrush brush = fill.gradientBrush(QRectF(0, 0, 10, 20), Qt::red, Qt::blue);
    const auto *gradient = static_cast<const QLinearGradient *>(brush.gradient());
    QCOMPARE(gradient->start(), QPointF(0, 0));
    QCOMPARE(gradient->finalStop(), QPointF(0, 20));
    fill.setGradientDirection(6);
    const QBrush swappedBrush = fill.gradientBrush(QRectF(0, 0, 10, 20), Qt::red, Qt::blue);
    const auto *swapped = static_cast<const QLinearGradient *>(swappedBrush.gradient());
    QCOMPARE(swapped->start(), QPointF(10, 0));
    QCOMPARE(swapped->stops().first().second, QColor(Qt::blue)); // red ends at the bottom-left corner
    fill.setFillStyle(Qt::SolidPattern);
    QCOMPARE(fill.gradientBrush(QRectF(0, 0, 10, 20), Qt::red, Qt::blue).style(), Qt::NoBrush);

    fill.reset();
    QVERIFY(fill.colors.isEmpty());
    QCOMPARE(fill.fillStyle(), 0);
}

void tst_ChartPainter::fillHelperXml()
{
    ChartFillDrawHelper fill;
    fill.loadFromXml(element(QStringLiteral(
            "<Background style=\"LinearGradientPattern\" gradientDirection=\"BottomToTop\">"
            "<Color alpha=\"128\" position=\"0.25\">#FF0000</Color><Color>red</Color><Other>#00FF00</Other>"
            "<Color alpha=\"x\">#0000FF</Color><Color>nonsense</Color></Background>")));
    QCOMPARE(fill.fillStyle(), 15);
    QCOMPARE(fill.gradientDirection(), 1);
    QCOMPARE(fill.colors.size(), 4);
    QCOMPARE(fill.colors.at(0).color, QColor(255, 0, 0, 128));
    QCOMPARE(fill.colors.at(0).position, 0.25);
    QCOMPARE(fill.colors.at(1).color, QColor(Qt::red));
    QCOMPARE(fill.colors.at(2).color.alpha(), 0);
    QVERIFY(!fill.colors.at(3).color.isValid());

    // Unknown texts change nothing; a second read appends.
    fill.loadFromXml(element(QStringLiteral("<Background style=\"Gradient\" gradientDirection=\"BottomTopToTop\">"
                                            "<Color>#FFFFFF</Color></Background>")));
    QCOMPARE(fill.fillStyle(), 15);
    QCOMPARE(fill.gradientDirection(), 1);
    QCOMPARE(fill.colors.size(), 5);
    fill.loadFromXml(QDomElement());
    QCOMPARE(fill.colors.size(), 5);
}

void tst_ChartPainter::rotatedCopy_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("turned");
    QTest::newRow("LeftToRight") << 2 << 0;
    QTest::newRow("TopToBottom") << 0 << 3;
    QTest::newRow("BottomToTop") << 1 << 2;
    QTest::newRow("RightToLeft") << 3 << 1;
    QTest::newRow("diagonal") << 5 << 5;
    QTest::newRow("centre") << 9 << 11;
}

void tst_ChartPainter::rotatedCopy()
{
    QFETCH(int, direction);
    QFETCH(int, turned);
    ChartFillDrawHelper fill;
    fill.setFillStyle(Qt::LinearGradientPattern);
    fill.setGradientDirection(direction);
    ChartFillDrawHelper *copy = fill.rotatedCopy();
    QVERIFY(copy != &fill);
    QCOMPARE(copy->gradientDirection(), turned);
    QCOMPARE(copy->fillStyle(), 15);
    QVERIFY(!copy->parent());
    delete copy;
    fill.setFillStyle(Qt::SolidPattern);
    QCOMPARE(fill.rotatedCopy(), &fill);
}

void tst_ChartPainter::lineHelper()
{
    ChartLineDrawHelper line;
    QCOMPARE(line.thickness(), 1);
    QCOMPARE(line.dashStyle(), 1);
    const QList<QPointF> points = {QPointF(0, 0), QPointF(5, 5), QPointF(10, 0), QPointF(15, 5)};
    line.setDashStyle(Qt::NoPen);
    QVERIFY(record([&](QPainter *p) {
        line.drawLine(p, QPointF(0, 0), QPointF(1, 1), Qt::red);
        line.drawSpline(p, points, Qt::red);
        line.drawPolyline(p, points, Qt::red);
    }).isEmpty());
    line.setDashStyle(Qt::DashLine);
    line.setThickness(3);
    const auto ops = record([&](QPainter *p) {
        line.drawPolyline(p, points, Qt::red);
        line.drawLine(p, QPointF(0, 0), QPointF(1, 1), Qt::red);
        line.drawSpline(p, points, Qt::red);
    });
    // Dashed stays dashed on polylines and splines.
    QCOMPARE(ops.at(0).kind, QStringLiteral("polyline"));
    QCOMPARE(ops.at(0).pen.style(), Qt::DashLine);
    QCOMPARE(ops.at(0).pen.width(), 3);
    QCOMPARE(ops.at(1).pen.style(), Qt::DashLine);
    QCOMPARE(ops.at(2).kind, QStringLiteral("path"));
    QCOMPARE(ops.at(2).pen.style(), Qt::DashLine);
    QCOMPARE(ops.size(), 3);
    // A two-point spline is a straight line.
    line.setDashStyle(Qt::SolidLine);
    const auto two = record([&](QPainter *p) { line.drawSpline(p, {QPointF(0, 0), QPointF(10, 5)}, Qt::red); });
    QCOMPARE(two.size(), 1);
    QCOMPARE(two.at(0).kind, QStringLiteral("line"));
    QCOMPARE(two.at(0).points, (QList<QPointF> {QPointF(0, 0), QPointF(10, 5)}));
}

void tst_ChartPainter::slicePaths()
{
    const QPointF c(200, 200);
    // A doughnut quarter with a 50 % hole.
    QPainterPath ring = vln_chartSlicePath(c, 100, 100, 0.5, 0, 90);
    QCOMPARE(QPointF(ring.elementAt(0)), QPointF(250, 200));
    QCOMPARE(QPointF(ring.elementAt(1)), QPointF(300, 200));
    bool cutAt90 = false;
    for (int i = 1; i < ring.elementCount(); ++i) {
        if (ring.elementAt(i).type == QPainterPath::LineToElement && ring.elementAt(i - 1).isMoveTo()) {
            const QPointF from = ring.elementAt(i - 1), to = ring.elementAt(i);
            cutAt90 |= QLineF(from, QPointF(200, 100)).length() < 1e-6 && QLineF(to, QPointF(200, 150)).length() < 1e-6;
        }
    }
    QVERIFY(cutAt90);
    QVERIFY(ring.contains(QPointF(200 + 75 * M_SQRT1_2, 200 - 75 * M_SQRT1_2)));
    QVERIFY(!ring.contains(QPointF(200 + 25 * M_SQRT1_2, 200 - 25 * M_SQRT1_2)));

    // Inner radius 0.5 is no hole; inner radius 1 is.
    QPainterPath wedge = vln_chartSlicePath(c, 50, 50, 0.01, 0, 90);
    QCOMPARE(QPointF(wedge.elementAt(0)), c);
    QPainterPath thinRing = vln_chartSlicePath(c, 100, 100, 0.01, 0, 90);
    QCOMPARE(QPointF(thinRing.elementAt(0)), QPointF(201, 200));

    QPainterPath full = vln_chartSlicePath(c, 100, 100, 0, 30, 360);
    QVERIFY(full.contains(c));
    QVERIFY(qAbs(full.boundingRect().width() - 200) < 1e-6);
    QPainterPath fullRing = vln_chartSlicePath(c, 100, 100, 0.5, 30, 360);
    QVERIFY(!fullRing.contains(c));
    QVERIFY(fullRing.contains(QPointF(200, 125)));
    QVERIFY(fullRing.boundingRect().contains(QRectF(100.5, 100.5, 199, 199)));
}

void tst_ChartPainter::sliceGuards()
{
    const QPointF c(50, 50);
    QVERIFY(vln_chartSlicePath(c, 0, 0, 0.5, 0, 90).isEmpty());
    QVERIFY(vln_chartSlicePath(c, 40, 40, 0, 10, 0).isEmpty());
    QVERIFY(vln_chartSlicePath(c, qQNaN(), 40, 0, 10, 90).isEmpty());
    ChartPainter painter;
    const auto ops = record([&](QPainter *p) {
        painter.fillGradientPie(p, c, 40, 40, 0, 90, 0, 0, QRectF(), Qt::red, Qt::blue);
        painter.drawBoundedPie(p, c, 0, 0, 0, 90, 0, 0, Qt::red, 1);
        painter.fillGradientTorus(p, c, 40, 40, 0, 90, 0, 50, QRectF(10, 10, 80, 80), Qt::red, Qt::blue);
    });
    // A gradient over an empty rectangle and a slice without radius draw nothing.
    QCOMPARE(ops.size(), 1);
    QCOMPARE(ops.at(0).brush.style(), Qt::RadialGradientPattern);
    const QImage image
            = paintImage([&](QPainter *p) { painter.drawBoundedPie(p, c, 40, 40, 0, 90, 0, 0, Qt::black, 1); });
    QVERIFY(image.pixelColor(70, 50).value() < 128); // the radial cut at 0 degrees
}

void tst_ChartPainter::wholeTurnHasNoSeam_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("hole");

    // A pie of one slice comes clockwise, as -360.
    QTest::newRow("pie, counter-clockwise") << 360.0 << 0.0;
    QTest::newRow("pie, clockwise") << -360.0 << 0.0;
    QTest::newRow("doughnut, counter-clockwise") << 360.0 << 0.5;
    QTest::newRow("doughnut, clockwise") << -360.0 << 0.5;
}

void tst_ChartPainter::gradientSlices_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("hole");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("clip");

    QTest::newRow("thin, down and right") << -40.0 << 0.4 << 0.0 << 1.0 << QRect();
    QTest::newRow("thin, upright") << 89.8 << 0.4 << 0.0 << 1.0 << QRect();
    QTest::newRow("thin, level, ratio 2") << 180.1 << 0.5 << 0.0 << 2.0 << QRect();
    QTest::newRow("a twelfth") << 20.0 << 30.0 << 0.0 << 1.0 << QRect();
    QTest::newRow("most of the turn") << 100.0 << 300.0 << 0.0 << 1.0 << QRect();
    QTest::newRow("ring piece") << 10.0 << 75.0 << 0.45 << 1.0 << QRect();
    QTest::newRow("thin ring piece, ratio 2") << 250.0 << 0.6 << 0.45 << 2.0 << QRect();
    QTest::newRow("whole turn") << 90.0 << -360.0 << 0.0 << 1.0 << QRect();
    QTest::newRow("whole ring") << 90.0 << 360.0 << 0.5 << 2.0 << QRect();
    QTest::newRow("cut by a clip") << 30.0 << 100.0 << 0.0 << 1.0 << QRect(70, 40, 90, 60);
    QTest::newRow("thin, cut by a clip, ratio 2") << 60.0 << 0.8 << 0.0 << 2.0 << QRect(20, 0, 200, 70);
}

// A slice is filled from its outline cut fine and each covered pixel's colour looked up by its distance from
// the centre: the painter's own fill of that outline with the same gradient, up to the rounding of an edge pixel;
// and the outline lies close enough to the painter's own curves that the slice's rim pixels stay near.
void tst_ChartPainter::gradientSlices()
{
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(double, hole);
    QFETCH(qreal, ratio);
    QFETCH(QRect, clip);
    const QPointF c(118.5, 101.25);
    const double r = 92;
    const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QColor inner(250, 220, 40), outer(20, 60, 200, 230);
    auto render = [&](int way) {
        QImage image(QSize(240, 210) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(245, 245, 240));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (!clip.isNull())
            p.setClipRect(clip);
        if (way == 0) {
            ChartPainter().fillGradientPie(&p, c, r, r, start, sweep, 0, int(hole * 100), rect, inner, outer);
        } else {
            // The slice's gradient reaches as far as its box is wide.
            QRadialGradient gradient(c, 2 * r, c);
            gradient.setColorAt(0, inner);
            gradient.setColorAt(1, outer);
            const QPainterPath path = vln_chartSlicePath(c, r, r, hole, start, sweep);
            if (way == 1) {
                QPainterPath fine;
                fine.addPolygon(vln_chartFinePolygon(path, p.deviceTransform()));
                fine.setFillRule(path.fillRule());
                p.fillPath(fine, gradient);
            } else {
                p.fillPath(path, gradient);
            }
        }
        p.end();
        return image;
    };
    const QImage filled = render(0), fine = render(1), curved = render(2);
    if (std::fabs(sweep) > 30) {
        // A wide slice is the painter's own fill.
        QCOMPARE(filled, curved);
        return;
    }
    int differing = 0;
    int largest = largestDifference(fine, filled, &differing);
    QVERIFY2(largest <= 3, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    // The painter lays its curves out in coarser pieces: a rim pixel moves by a few steps.
    largest = largestDifference(curved, filled, &differing);
    QVERIFY2(largest <= 16, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    int changed = 0;
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x)
            changed += filled.pixel(x, y) != qRgb(245, 245, 240) ? 1 : 0;
    }
    QVERIFY(changed > 20 * ratio * ratio);
}

void tst_ChartPainter::wholeTurnHasNoSeam()
{
    QFETCH(double, sweep);
    QFETCH(double, hole);
    ChartPainter painter;
    const QPointF c(50, 50);
    // Outlined in black over a white fill: no line runs from the rim towards the centre at 12 o'clock.
    const QImage image = paintImage([&](QPainter *p) {
        p->fillRect(QRect(0, 0, 100, 100), Qt::white);
        painter.drawBoundedPie(p, c, 40, 40, 90, sweep, 0, int(hole * 100), Qt::black, 1);
    });
    const int y = int(50 - 40 * (1 + hole) / 2); // half way between the hole (or the centre) and the rim
    QCOMPARE(image.pixelColor(50, y), QColor(Qt::white));
    QVERIFY(image.pixelColor(50, 10).value() < 128); // the rim itself is outlined
}

void tst_ChartPainter::torusSlices_data()
{
    QTest::addColumn<double>("hole");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("rx");
    QTest::addColumn<QList<QPointF>>("top"); // offsets from the centre, as fractions of rx, ry and the depth
    QTest::addColumn<QList<QPointF>>("side");
    QTest::addColumn<QList<QPointF>>("empty");

    // The back half of a ring: cut faces, the inner wall between the inner points, the top face; no outer wall.
    QTest::newRow("doughnut, back half") << 0.5 << 120.0 << 60.0 << 80.0 << QList<QPointF> {{0, -0.75}}
                                         << QList<QPointF> {{0, -0.5 + 0.2}} << QList<QPointF> {{0, 1.2}, {0, 0.75}};
    // A front slice turning clockwise: the outer wall between its rim points, under the top.
    QTest::newRow("pie, front") << 0.0 << 300.0 << 240.0 << 80.0 << QList<QPointF> {{0, 0.6}}
                                << QList<QPointF> {{0, 1.3}} << QList<QPointF> {{0, -0.5}, {0.9, 0}};
    // A whole turn: the whole front wall, and the top of the single slice filled.
    QTest::newRow("whole turn") << 0.0 << 90.0 << -270.0 << 80.0 << QList<QPointF> {{0, 0}, {0.5, -0.5}}
                                << QList<QPointF> {{0, 1.3}, {-0.6, 1.2}, {0.6, 1.2}} << QList<QPointF> {{0, -1.3}};
    QTest::newRow("whole doughnut") << 0.5 << 90.0 << -270.0 << 80.0 << QList<QPointF> {{0, -0.75}, {0, 0.75}}
                                    << QList<QPointF> {{0, 1.3}, {0, -0.5 + 0.2}} << QList<QPointF> {{0, -1.3}};
    // Degenerate: too small an ellipse, too thin a slice.
    QTest::newRow("radius under a pixel")
            << 0.0 << 0.0 << 90.0 << 0.5 << QList<QPointF> {} << QList<QPointF> {} << QList<QPointF> {{0, 0}};
    QTest::newRow("thin slice") << 0.0 << 45.0 << 45.05 << 80.0 << QList<QPointF> {} << QList<QPointF> {}
                                << QList<QPointF> {{0.5, -0.5}, {0.3, -0.3}};
}

void tst_ChartPainter::torusSlices()
{
    QFETCH(double, hole);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, rx);
    QFETCH(QList<QPointF>, top);
    QFETCH(QList<QPointF>, side);
    QFETCH(QList<QPointF>, empty);
    const QPointF c(100, 80);
    const double ry = rx / 2, depth = 20;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        ChartBodyPainter::drawTorusSlice3D(&p, ChartEllipse(c, rx, ry), hole, depth, start, end, QBrush(Qt::red),
                QBrush(Qt::green), QBrush(Qt::black), 0, 0xFF);
    }
    // Offsets: x in rx, y in ry above the rim level; below it (y > 1) the rest counts in depths.
    auto at = [&](const QPointF &f) {
        const double y = f.y() <= 1 ? c.y() + f.y() * ry : c.y() + ry + (f.y() - 1) * depth * 2;
        return QPoint(int(c.x() + f.x() * rx), int(y));
    };
    for (const QPointF &f : top)
        QCOMPARE(image.pixelColor(at(f)), QColor(Qt::red));
    for (const QPointF &f : side)
        QCOMPARE(image.pixelColor(at(f)), QColor(Qt::green));
    for (const QPointF &f : empty)
        QCOMPARE(image.pixelColor(at(f)), QColor(Qt::white));
}

void tst_ChartPainter::torusCutFaces_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("cuts");

    QTest::newRow("both cut faces seen") << 100.0 << 10.0 << 2;
    // A rim point within 2 pixels of the centre's x shows its cut face edge-on: not drawn.
    QTest::newRow("start at 12 o'clock") << 90.0 << 10.0 << 1;
    QTest::newRow("both at 12 and 6 o'clock") << 90.0 << -90.0 << 0;
}

void tst_ChartPainter::torusCutFaces()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, cuts);
    RecordingDevice device(QSize(200, 200));
    {
        QPainter p(&device);
        ChartBodyPainter::drawPieSlice3D(&p, ChartEllipse(QPointF(100, 80), 80, 40), 20, start, end, QBrush(Qt::red),
                QBrush(Qt::green), QBrush(Qt::black), 0, 0xFF);
    }
    // Cut faces are the side-filled polygons of four points.
    int found = 0;
    for (const RecordingEngine::Op &op : device.engine().ofKind(QStringLiteral("polygon")))
        found += op.brush.color() == QColor(Qt::green) && op.points.size() == 4;
    QCOMPARE(found, cuts);
}

void tst_ChartPainter::nearLineOrigins_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("pivot");
    QTest::newRow("below, level") << 3 << 0.0 << 4;
    QTest::newRow("above, level") << 2 << 0.0 << 4;
    QTest::newRow("right, up") << 1 << 270.0 << 4;
    QTest::newRow("left, down") << 0 << 90.0 << 4;
    QTest::newRow("below, 45") << 3 << 45.0 << 3;
    QTest::newRow("above, 200") << 2 << 200.0 << 3;
    QTest::newRow("left, 30") << 0 << 30.0 << 5;
    QTest::newRow("right, 120") << 1 << 120.0 << 5;
    QTest::newRow("unknown code") << 7 << 0.0 << 4;
}

void tst_ChartPainter::nearLineOrigins()
{
    QFETCH(int, code);
    QFETCH(double, angle);
    QFETCH(int, pivot);
    const QFont font(QStringLiteral("Tahoma"), 10);
    const QString text = QStringLiteral("Label text");
    ChartRotatedTextPainterNearLine painter(text, font, false, QPoint(100, 80), code, float(angle));
    QCOMPARE(painter.pivotCode(), pivot);
    const QRectF r = QFontMetricsF(font).boundingRect(text);
    const int W = int(std::ceil(r.width() + 2)), H = int(std::ceil(r.height()));
    QCOMPARE(painter.pixelWidth(), W);
    QCOMPARE(painter.pixelHeight(), H);
    const QPoint o = painter.textOrigin();
    const double rad = angle * M_PI / 180;
    const int hh = H / 2, hw = W / 2;
    QPoint expected;
    if (code == 3 && angle == 0)
        expected = QPoint(100 - hw, 80);
    else if (code == 2 && angle == 0)
        expected = QPoint(100 - hw, 80 - H);
    else if (code == 1)
        expected = angle == 270 ? QPoint(100 - hw + hh, 80 - hh)
                                : QPoint(100 - W + int(std::fabs(hh * std::cos(rad - M_PI / 2))), 80 - hh);
    else if (code == 0)
        expected = angle == 90 ? QPoint(100 - hw - hh, 80 - hh)
                               : QPoint(100 - int(W + std::fabs(hh * std::sin(rad))), 80 - hh);
    else if (code == 3)
        expected = QPoint(100, 80 - int(hh * std::sin(rad)));
    else if (code == 2)
        expected = QPoint(100, 80 - int(hh + std::fabs(hh * std::cos(rad - M_PI))));
    else
        expected = QPoint(0, 0);
    QCOMPARE(o, expected);
}

void tst_ChartPainter::radialAngles()
{
    const QFont font(QStringLiteral("Tahoma"), 10);
    ChartRotatedTextPainterOnCircleRadial a(QStringLiteral("x"), font, false, QPoint(50, 50), 200);
    QCOMPARE(a.angle(), 290.0f);
    ChartRotatedTextPainterOnCircleRadial b(QStringLiteral("x"), font, false, QPoint(50, 50), 30);
    QCOMPARE(b.angle(), -60.0f);
    QCOMPARE(b.pivotCode(), 4);
    QCOMPARE(b.textOrigin(), QPoint(50 - b.pixelWidth() / 2, 50 - b.pixelHeight() / 2));
}

void tst_ChartPainter::textBoundingRect()
{
    const QFont font(QStringLiteral("Tahoma"), 12);
    // Turned by 270 about its centre, the box swaps width and height.
    ChartRotatedTextPainterNearLine up(QStringLiteral("Vertical"), font, true, QPoint(10, 100), 1, 270);
    const QRect box = up.roundedBoundingRect();
    QVERIFY(qAbs(box.width() - up.pixelHeight()) <= 1);
    QVERIFY(qAbs(box.height() - up.pixelWidth()) <= 1);
    QVERIFY(qAbs(box.left() - 10) <= 1); // right of the anchor
    // The cache keeps the first rectangle.
    up.setBasePoint(QPoint(500, 500));
    QCOMPARE(up.roundedBoundingRect(), box);

    ChartTextPainter flat(QStringLiteral("Flat"), font, false);
    flat.setLocation(QPointF(3.5, 4.5));
    QCOMPARE(flat.boundingRect(), QRectF(QPointF(3.5, 4.5), flat.size()));
    const auto ops = record([&](QPainter *p) { flat.drawText(p, Qt::red); });
    QCOMPARE(ops.size(), 1);
    QCOMPARE(ops.at(0).text, QStringLiteral("Flat"));
    QCOMPARE(ops.at(0).pen.color(), QColor(Qt::red));

    // Rotated drawing turns the world about the pivot and puts it back.
    const auto turned = record([&](QPainter *p) { up.drawText(p, Qt::blue); });
    QCOMPARE(turned.size(), 1);
    QCOMPARE(turned.at(0).transform.m12(), -1.0);
}

namespace {
QFont styledFont(const QString &family, int points, bool bold, bool italic)
{
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal, italic);
    return font;
}

const QStringList numericTexts
        = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("-1"), QStringLiteral("53.9983"),
                QStringLiteral("99999"), QStringLiteral("1e+06"), QStringLiteral("-0.000123"), QStringLiteral("12,5%"),
                QStringLiteral("1E-05"), QStringLiteral("11111"), QStringLiteral("-.-"), QStringLiteral("+4.75")};
} // namespace

void tst_ChartPainter::glyphTableMeasures_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("shortWay");
    QFont pixels(QStringLiteral("Tahoma"));
    pixels.setPixelSize(9);
    QFont underlined(QStringLiteral("Tahoma"), 8);
    underlined.setUnderline(true);
    QFont spaced(QStringLiteral("Tahoma"), 8);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont capitals(QStringLiteral("Tahoma"), 8);
    capitals.setCapitalization(QFont::AllUppercase);
    QTest::newRow("label font") << styledFont(QStringLiteral("Tahoma"), 8, false, false) << numericTexts << true;
    QTest::newRow("bold and large") << styledFont(QStringLiteral("Tahoma"), 14, true, false) << numericTexts << true;
    QStringList unkerned = numericTexts;
    unkerned.removeAll(QStringLiteral("1E-05"));
    QTest::newRow("serif italic") << styledFont(QStringLiteral("Serif"), 11, false, true) << unkerned << true;
    QTest::newRow("pixel size") << pixels << numericTexts << true;
    QTest::newRow("words and other signs")
            << styledFont(QStringLiteral("Tahoma"), 8, false, false)
            << QStringList {QStringLiteral("Jan"), QStringLiteral("Total 5"), QStringLiteral("1 000"),
                       QString(QChar(0x2212)) + QStringLiteral("5"), QStringLiteral("fi"), QStringLiteral("AV"),
                       QStringLiteral("12\n34"), QStringLiteral("1\t2")}
            << false;
    // This font moves the sign closer after a capital E.
    QTest::newRow("kerned pair") << styledFont(QStringLiteral("Serif"), 11, false, true)
                                 << QStringList {QStringLiteral("1E-05"), QStringLiteral("-2.5E-3")} << false;
    QTest::newRow("underlined") << underlined << numericTexts << false;
    QTest::newRow("letter spacing") << spaced << numericTexts << false;
    QTest::newRow("capitals") << capitals << numericTexts << false;
}

void tst_ChartPainter::glyphTableMeasures()
{
    // The table's sizes are the text engine's, whether or not a text takes the short way; plain numbers in the
    // fonts here take it.
    QFETCH(QFont, font);
    QFETCH(QStringList, texts);
    QFETCH(bool, shortWay);
    ChartGlyphTable table(font);
    const QFontMetricsF metrics(font);
    for (const QString &text : texts) {
        QCOMPARE(table.measure(text), ChartTextPainterBase::measure(metrics, text));
        QVERIFY2(table.takesShortWay(text) == shortWay, qPrintable(text));
        // The same from the characters of a Latin-1 text, as labels of numbers are measured.
        const QByteArray latin1 = text.toLatin1();
        if (QString::fromLatin1(latin1) == text)
            QCOMPARE(table.measure(latin1.constData(), int(latin1.size())),
                    ChartTextPainterBase::measure(metrics, text));
    }
    QCOMPARE(table.measure(QString()), ChartTextPainterBase::measure(metrics, QString()));
    QVERIFY(!table.takesShortWay(QString()));
}

void tst_ChartPainter::glyphTablesShared()
{
    // One table per font on the application's thread, so that rebuilt items keep what was learnt; never another
    // font's table, and never a table another thread uses.
    const QFont label(QStringLiteral("Tahoma"), 8);
    QFont bigger = label;
    bigger.setPointSize(14);
    const std::shared_ptr<ChartGlyphTable> first = ChartGlyphTable::shared(label);
    QCOMPARE(ChartGlyphTable::shared(label).get(), first.get());
    const std::shared_ptr<ChartGlyphTable> other = ChartGlyphTable::shared(bigger);
    QVERIFY(other.get() != first.get());
    QCOMPARE(other->measure(QStringLiteral("12.5")),
            ChartTextPainterBase::measure(QFontMetricsF(bigger), QStringLiteral("12.5")));
    QCOMPARE(first->measure(QStringLiteral("12.5")),
            ChartTextPainterBase::measure(QFontMetricsF(label), QStringLiteral("12.5")));
    ChartGlyphTable *fromThread = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] { fromThread = ChartGlyphTable::shared(label).get(); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(fromThread != first.get());
    // A change of the fonts the application knows drops the tables.
    emit qGuiApp->fontDatabaseChanged();
    QVERIFY(ChartGlyphTable::shared(label).get() != first.get());
}

void tst_ChartPainter::glyphTableDraws_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("antialiasing");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("accepted");
    const QFont label(QStringLiteral("Tahoma"), 8);
    const QFont bold = styledFont(QStringLiteral("Serif"), 13, true, false);
    // Sizes as the axes give them: whole pixels round the measured box; others cut the text off.
    QTest::newRow("plain") << label << false << QRectF(10, 10, 60, 13) << QTransform() << true;
    QTest::newRow("antialiased") << label << true << QRectF(10, 10, 60, 13) << QTransform() << true;
    QTest::newRow("between pixels") << label << true << QRectF(10.5, 9.25, 51.3, 13.6) << QTransform() << true;
    QTest::newRow("narrow, clipped") << label << false << QRectF(20, 10, 14, 13) << QTransform() << true;
    QTest::newRow("low, clipped") << bold << true << QRectF(20, 10, 90, 7) << QTransform() << true;
    QTest::newRow("partly outside") << bold << false << QRectF(-17.5, -4, 60, 20) << QTransform() << true;
    QTest::newRow("moved by whole pixels")
            << bold << true << QRectF(5, 5, 90, 20) << QTransform::fromTranslate(-3, 7) << true;
    QTest::newRow("moved by half a pixel")
            << label << true << QRectF(5, 5, 90, 20) << QTransform::fromTranslate(0.5, 0) << false;
    QTest::newRow("scaled") << label << false << QRectF(5, 5, 50, 15) << QTransform::fromScale(2, 2) << false;
}

void tst_ChartPainter::glyphTableDraws()
{
    // Drawn from the table, each text has the pixels drawText gives it, centred in the rectangle; where the
    // table cannot promise that, the painter is refused.
    QFETCH(QFont, font);
    QFETCH(bool, antialiasing);
    QFETCH(QRectF, rect);
    QFETCH(QTransform, transform);
    QFETCH(bool, accepted);
    ChartGlyphTable table(font);
    for (const QString &text : numericTexts) {
        bool refused = false;
        auto draw = [&](bool fromTable) {
            QImage image(140, 50, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setTransform(transform);
            painter.setRenderHint(QPainter::TextAntialiasing, antialiasing);
            painter.setFont(font);
            painter.setPen(QColor(20, 40, 120));
            if (fromTable && table.drawsWith(&painter) != accepted)
                refused = true;
            // A text the font does not set glyph by glyph is left to the text engine.
            if (!fromTable || !accepted || !table.drawCentred(&painter, rect, text))
                painter.drawText(rect, Qt::AlignCenter, text);
            painter.end();
            return image;
        };
        const QImage expected = draw(false);
        const QImage drawn = draw(true);
        QVERIFY(!refused);
        int differing = 0;
        QVERIFY2(largestDifference(expected, drawn, &differing) == 0, qPrintable(text));
        QCOMPARE(differing, 0);
    }
}

void tst_ChartPainter::centredTextKept_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("antialiasing");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("dpi"); // of the image; 0 for the default
    const QFont label(QStringLiteral("Tahoma"), 8);
    const QFont bold = styledFont(QStringLiteral("Serif"), 13, true, false);
    const QFont italic = styledFont(QStringLiteral("Serif"), 11, false, true);
    QFont pixels(QStringLiteral("Tahoma"));
    pixels.setPixelSize(9);
    const QRectF box(10, 10, 60, 13);
    QTest::newRow("ratio 1") << label << box << QTransform() << true << int(Qt::LayoutDirectionAuto) << 0;
    QTest::newRow("ratio 2") << label << box << QTransform::fromScale(2, 2) << true << int(Qt::LayoutDirectionAuto)
                             << 0;
    QTest::newRow("ratio 1.5, between pixels")
            << bold << QRectF(10.5, 9.25, 51.3, 13.6) << QTransform::fromScale(1.5, 1.5) << true
            << int(Qt::LayoutDirectionAuto) << 0;
    QTest::newRow("aliased, moved by half a pixel")
            << italic << QRectF(5, 5, 90, 20) << QTransform::fromTranslate(0.5, 0.25) << false << int(Qt::LeftToRight)
            << 0;
    // Radial slice labels turn with their slice.
    QTest::newRow("turned") << label << QRectF(-20, -7, 40, 14)
                            << QTransform().translate(70, 25).rotate(-37).scale(2, 2) << true
                            << int(Qt::LayoutDirectionAuto) << 0;
    QTest::newRow("narrow, clipped") << bold << QRectF(20, 10, 14, 13) << QTransform::fromScale(2, 2) << true
                                     << int(Qt::LayoutDirectionAuto) << 0;
    QTest::newRow("low, clipped") << bold << QRectF(20, 10, 90, 7) << QTransform() << true << int(Qt::LeftToRight) << 0;
    QTest::newRow("partly outside") << pixels << QRectF(-17.5, -4, 60, 20) << QTransform::fromScale(2, 2) << false
                                    << int(Qt::LayoutDirectionAuto) << 0;
    QTest::newRow("right to left") << label << box << QTransform::fromScale(2, 2) << true << int(Qt::RightToLeft) << 0;
    // The same font on a device of another resolution is another size.
    QTest::newRow("144 dpi") << label << box << QTransform() << true << int(Qt::LayoutDirectionAuto) << 144;
}

// Texts drawn from the lines kept for them have the pixels the painter's drawText(rect, Qt::AlignCenter) gives,
// the first time and from what was kept; so do those left to the painter, and a text kept for another font, an
// other direction or another resolution.
void tst_ChartPainter::centredTextKept()
{
    QFETCH(QFont, font);
    QFETCH(QRectF, rect);
    QFETCH(QTransform, transform);
    QFETCH(bool, antialiasing);
    QFETCH(int, direction);
    QFETCH(int, dpi);
    QStringList texts = numericTexts;
    // Slice labels of crowded pies, words, text set right to left, pairs that kern or join, and texts the
    // painter lays out itself (several lines, tabs, spaces at an end).
    texts << QStringLiteral("3") << QStringLiteral("0.1%") << QStringLiteral("Jan: 12") << QStringLiteral("AV")
          << QStringLiteral("fi") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd 12")
          << QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627") << QStringLiteral("12\n34") << QStringLiteral("1\t2")
          << QStringLiteral(" 5 ") << QString();
    vln_setChartTextLayoutCache(true);
    auto draw = [&](const QFont &with, const QString &text, bool kept, int atDpi, Qt::LayoutDirection towards) {
        QImage image(160, 60, QImage::Format_ARGB32_Premultiplied);
        if (atDpi > 0) {
            image.setDotsPerMeterX(qRound(atDpi / 0.0254));
            image.setDotsPerMeterY(qRound(atDpi / 0.0254));
        }
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(transform);
        painter.setLayoutDirection(towards);
        painter.setRenderHint(QPainter::TextAntialiasing, antialiasing);
        painter.setFont(with);
        painter.setPen(QColor(20, 40, 120));
        if (kept)
            vln_chartDrawCentredText(&painter, rect, text);
        else
            painter.drawText(rect, Qt::AlignCenter, text);
        painter.end();
        return image;
    };
    const auto towards = Qt::LayoutDirection(direction);
    QFont other = font;
    other.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() + 3 : 12);
    for (const QString &text : texts) {
        // Kept first at the default resolution, or left to right: this row's draw finds a line laid out for those.
        draw(font, text, true, 0, dpi > 0 ? towards : Qt::LeftToRight);
        const QImage expected = draw(font, text, false, dpi, towards);
        for (int round = 0; round < 2; ++round) {
            int differing = 0;
            const int largest = largestDifference(expected, draw(font, text, true, dpi, towards), &differing);
            QVERIFY2(largest == 0,
                    qPrintable(QStringLiteral("'%1' round %2: %3 pixels differ by up to %4")
                                       .arg(text)
                                       .arg(round)
                                       .arg(differing)
                                       .arg(largest)));
        }
        QCOMPARE(largestDifference(draw(other, text, false, dpi, towards), draw(other, text, true, dpi, towards)), 0);
    }
}

QTEST_MAIN(tst_ChartPainter)
void tst_ChartPainter::directBlendAsEngine_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Per mille of the source's pixels left clear and made opaque; the rest take a random alpha.
    QTest::addColumn<int>("clear");
    QTest::addColumn<int>("opaque");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("alpha"); // of the pixels neither clear nor opaque; 0: random
    QTest::newRow("mixed") << 26 << 26 << 300 << 300 << QPoint(7, 5) << QRect() << 0;
    QTest::newRow("partial only") << 13 << 9 << 0 << 0 << QPoint(3, 4) << QRect() << 0;
    QTest::newRow("narrow rows") << 3 << 17 << 200 << 200 << QPoint(1, 2) << QRect() << 0;
    QTest::newRow("one column") << 1 << 11 << 100 << 100 << QPoint(20, 0) << QRect() << 0;
    QTest::newRow("widths past four") << 7 << 7 << 150 << 400 << QPoint(10, 10) << QRect() << 0;
    QTest::newRow("opaque") << 21 << 5 << 0 << 1000 << QPoint(0, 0) << QRect() << 0;
    QTest::newRow("cut by the clip") << 26 << 26 << 250 << 250 << QPoint(-5, 9) << QRect(2, 3, 17, 30) << 0;
    QTest::newRow("past the image") << 26 << 26 << 250 << 250 << QPoint(30, 28) << QRect() << 0;
    // Fours of opaque pixels are only stored: one all but opaque among them must still be blended.
    QTest::newRow("opaque fours, one nearly opaque")
            << 30 << 12 << 0 << 900 << QPoint(2, 3) << QRect() << 254;
    QTest::newRow("opaque fours, one half clear")
            << 23 << 9 << 50 << 850 << QPoint(5, 1) << QRect() << 128;
}

// Copies blended into the image straight give the pixels the engine's drawImage gives at a whole position.
void tst_ChartPainter::directBlendAsEngine()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, clear);
    QFETCH(int, opaque);
    QFETCH(QPoint, at);
    QFETCH(QRect, clip);
    QFETCH(int, alpha);
    QRandomGenerator random(uint(width * 131 + height * 17 + clear + opaque));
    auto premultiplied = [&](int alpha) {
        return qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256), alpha));
    };
    QImage source(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(source.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int pick = random.bounded(1000);
            row[x] = pick < clear           ? 0
                    : pick < clear + opaque ? premultiplied(255)
                                            : premultiplied(alpha ? alpha : random.bounded(1, 255));
        }
    }
    QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < target.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            row[x] = premultiplied(random.bounded(256));
    }
    QImage expected = target.copy();
    {
        QPainter painter(&expected);
        if (!clip.isNull())
            painter.setClipRect(clip);
        painter.drawImage(at, source);
    }
    QImage direct = target.copy();
    {
        QPainter painter(&direct);
        if (!clip.isNull())
            painter.setClipRect(clip);
        const ChartDirectTarget blend = ChartDirectTarget::of(&painter);
        QVERIFY(blend.usable());
        blend.blend(source, at);
    }
    QCOMPARE(direct, expected);
}

#include "tst_chartpainter.moc"
