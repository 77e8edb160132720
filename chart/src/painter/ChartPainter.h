/*
 * Declares the drawing primitives of the chart, which take the QPainter to draw on with each call,
 * and the free functions that turn a gradient direction into a kind, a colour order and a line.
 * What outlasts a call sits in ChartPainterPrivate: the shadow mode, its offset and brush, and the
 * stacks of saved translations and rotations. While the shadow mode is on, the private class's
 * helpers shift points and replace colours, so the same drawing code can serve for a shape and for
 * its shadow. The begin/end and push/pop calls work in pairs around the drawing they affect.
 */
#ifndef VORLIN_CHARTPAINTER_H
#define VORLIN_CHARTPAINTER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QPen>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainterPath>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

enum ChartGradientDirection {
    // Directions travel as plain ints and vln_chartGradientKind() accepts 0 to 11, so the order
    // here matters: an entry inserted in the middle would renumber those after it, and a
    // thirteenth at the end would be 12, which is refused.
    TopToBottom = 0,
    BottomToTop,
    LeftToRight,
    RightToLeft,
    TopLeftToBottomRight,
    BottomRightToTopLeft,
    TopRightToBottomLeft,
    BottomLeftToTopRight,
    ToCenterHorizontal,
    FromCenterHorizontal,
    ToCenterVertical,
    FromCenterVertical
};

// Names of the gradient directions as the theme documents write them.
VORLIN_CHART_EXPORT const QStringList &vln_chartGradientDirectionNames();
// Maps a direction to a gradient kind and whether the colours swap; false above 11.
VORLIN_CHART_EXPORT bool vln_chartGradientKind(int direction, int *kind, bool *swapped);
// Start and final points of a linear gradient of the kind over the rectangle.
VORLIN_CHART_EXPORT void vln_chartGradientLine(int kind, const QRectF &rect, QPointF *start, QPointF *final);

class ChartGeometry;
// Defined in ChartPainter_p.h; held by pointer only, so its fields can change without changing the
// size of ChartPainter.
class ChartPainterPrivate;

// The one drawing helper of the chart: each primitive builds its pen and brush and puts the painter's back.
class VORLIN_CHART_EXPORT ChartPainter : public QObject
{
    Q_OBJECT
public:
    explicit ChartPainter(QObject *parent = nullptr);
    ~ChartPainter() override;

    static ChartPainter *painter();
    static void beginShadow(bool on, const QPointF &offset);
    static void applyShadow(bool on, const QColor &color, int alpha, int angle, int distance);

    // The mode is kept between calls, so it has to be switched off again before normal drawing.
    // While it is on, ChartPainterPrivate::offset() adds the offset to a point, (10, 5) becoming
    // (12, 7) with an offset of (2, 2), and paintColor() ignores the colour it is given.
    void setShadowMode(bool on, const QPointF &offset);
    void setShadow(bool on, const QColor &color, int alpha, int angle, int distance);
    bool isShadowMode() const;
    QPointF shadowOffset() const;
    // paintColor() reads just the colour of this brush, so a pattern or gradient set on it does
    // not show through that route.
    QBrush shadowBrush() const;

    void beginAntialiasing(QPainter *p);
    void endAntialiasing(QPainter *p);
    void beginTextAntialiasing(QPainter *p);
    void endTextAntialiasing(QPainter *p);
    // Translations and rotations are saved on separate stacks, as bare transforms with no note of
    // their painter. Pop on the same painter and in reverse order: with a rotation pushed inside a
    // translation, popping the translation first would let popRotation() bring the shifted
    // transform back.
    void pushTranslation(QPainter *p, double dx, double dy);
    void popTranslation(QPainter *p);
    void pushRotation(QPainter *p, double angle);
    void popRotation(QPainter *p);

    // Rectangles
    void fillRoundedRect(QPainter *p, const QRectF &rect, const QColor &color, int xRadius, int yRadius);
    void drawRectFrame(QPainter *p, const QRectF &rect, const QColor &color, int width, int xRadius, int yRadius);
    void drawBorder(QPainter *p, const QRectF &rect, const QColor &color, int width, int xRadius, int yRadius);
    // drawBorder of each rectangle without corner radii, in one call to the painter.
    void drawBorders(QPainter *p, const QRectF *rects, int count, const QColor &color, int width);
    // Takes a kind, not a ChartGradientDirection, and has no flag for swapped colours: a caller
    // starting from a direction must put the colours in drawing order first.
    void fillGradientRect(QPainter *p, const QRectF &rect, const QColor &color1, const QColor &color2, int kind,
            int xRadius, int yRadius);
    static void fillGradientRectInDirection(int direction, QPainter *p, const QRectF &rect, const QColor &color1,
            const QColor &color2, int xRadius, int yRadius);
    void fillRectWithBrush(QPainter *p, const QRectF &rect, const QBrush &brush, int xRadius, int yRadius);

    // Lines
    void drawLine(QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, double width);
    // drawLine of each line in turn, the pen set once.
    void drawLines(QPainter *p, const QLineF *lines, int count, const QColor &color, double width);
    // The pen that drawLine (solid style) or drawStyledLine (other styles) would set, for callers that draw
    // many segments under one pen.
    QPen linePen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine) const;
    // The width is an int here but a double in drawLine(): 1.5 passed to this one arrives as 1.
    void drawStyledLine(
            QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, int width, Qt::PenStyle style);
    void drawLinePairs(QPainter *p, const QList<QPointF> &points, const QColor &color, int width, Qt::PenStyle style);
    void drawPolyline(QPainter *p, const QList<QPointF> &points, const QColor &color, int width,
            Qt::PenStyle style = Qt::SolidLine);
    // The pen drawPolyline strokes with.
    static QPen polylinePen(const QColor &color, int width, Qt::PenStyle style = Qt::SolidLine);
    void drawSpline(QPainter *p, const QList<QPointF> &points, const QColor &color, int width,
            Qt::PenStyle style = Qt::SolidLine);

    // Ellipses
    void drawEllipseOutline(QPainter *p, const QPointF &center, double rx, double ry, const QColor &color, int width);
    void drawCircle(QPainter *p, const QPointF &center, double radius, const QColor &color, int width);
    void fillRadialEllipse(QPainter *p, const QPointF &center, double rx, double ry, const QColor &color1,
            const QColor &color2, int kind);
    void fillRadialCircle(
            QPainter *p, const QPointF &center, double radius, const QColor &color1, const QColor &color2, int kind);
    void fillEllipse(QPainter *p, const QPointF &center, double rx, double ry, const QBrush &brush);

    // Polygons
    void drawPolygonOutline(QPainter *p, const QList<QPointF> &points, const QColor &color, int width);
    void fillPolygon(QPainter *p, const QList<QPointF> &points, const QColor &color);
    // A Qt::GlobalColor converts to QColor and to QBrush alike, so a call with one is ambiguous
    // between the two overloads; wrap it in the type that is meant.
    void fillPolygon(QPainter *p, const QList<QPointF> &points, const QBrush &brush);
    void fillGradientPolygon(
            QPainter *p, const QList<QPointF> &points, const QColor &color1, const QColor &color2, int kind);
    void fillSplineArea(QPainter *p, const QList<QPointF> &points, const QColor &color, int mode);

    // Text
    void drawText(QPainter *p, const QString &text, const QFont &font, const QColor &color, const QRectF &rect);

    // Pie slices
    void drawBoundedPie(QPainter *p, const QPointF &center, double rx, double ry, double start, double sweep,
            double depth, int holePercent, const QColor &color, int width);
    void fillGradientPie(QPainter *p, const QPointF &center, double rx, double ry, double start, double sweep,
            double depth, int holePercent, const QRectF &rect, const QColor &color1, const QColor &color2);
    // The slice data is the same as for fillGradientPie(): ChartGradientTorusDrawHelper adds no
    // member to the pie helper it derives from.
    void fillGradientTorus(QPainter *p, const QPointF &center, double rx, double ry, double start, double sweep,
            double depth, int holePercent, const QRectF &rect, const QColor &color1, const QColor &color2);

    // Contours
    void appendContourToPath(QPainterPath &path, ChartGeometry *geometry);
    void strokeContour(QPainter *p, ChartGeometry *geometry, const QColor &color, double width);
    void fillContour(QPainter *p, ChartGeometry *geometry, const QBrush &brush);
    // Two points and two radii generally leave four possible arcs, so the two flags are needed to
    // choose one. From (0, 0) to (10, 0) with both radii 10, the arcs span 60 or 300 degrees, each
    // on either side.
    void drawArc(QPainter *p, const QPointF &start, const QPointF &end, double rx, double ry, bool sweep, bool largeArc,
            const QBrush &brush, double width);

protected:
    // The private class has a virtual destructor, so an object of a class derived from it can be
    // deleted through this pointer.
    ChartPainterPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartPainter)
    Q_DISABLE_COPY(ChartPainter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPAINTER_H
