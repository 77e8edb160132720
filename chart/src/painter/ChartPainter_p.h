#ifndef VORLIN_CHARTPAINTER_P_H
#define VORLIN_CHARTPAINTER_P_H

#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <VorlinChart/ChartPainter.h>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartPainterPrivate
{
public:
    virtual ~ChartPainterPrivate() = default;

    QPointF offset(const QPointF &point) const { return shadowMode ? point + shadowOffset : point; }
    QList<QPointF> offset(const QList<QPointF> &points) const;
    QColor shadowColor() const { return shadowBrush.color(); }
    // The colour to paint with: the shadow's while shadows are drawn.
    QColor paintColor(const QColor &color) const { return shadowMode ? shadowColor() : color; }
    // Save the painter's hints or transform on a stack and give them back.
    static void pushHints(QList<QPainter::RenderHints> &stack, QPainter *p, QPainter::RenderHint hint);
    static void popHints(QList<QPainter::RenderHints> &stack, QPainter *p);
    static void popTransform(QList<QTransform> &stack, QPainter *p);
    // The chart painter's beginAntialiasing, drawLine and endAntialiasing in one. A line of a wide opaque pen is
    // written as the engine writes it, the painter's pen and hints left as they are: thousands of label
    // connectors spend most of their time in the changes of pen and hints and in the engine's calls.
    static void drawSmoothLine(QPainter *p, const QPointF &p1, const QPointF &p2, const QColor &color, double width);

    ChartPainter *vln_q_ptr = nullptr;
    bool shadowMode = false;
    QPointF shadowOffset = QPointF(2.0, 2.0);
    QBrush shadowBrush;
    QList<QTransform> translationStack;
    QList<QTransform> rotationStack;

    VORLIN_DECLARE_PUBLIC(ChartPainter)
};

// Fills the device rows [fromRow, toRow) of a rectangle with the gradient of a direction as it fills the whole
// rectangle: rows are cut between pixel centres, where the whole one's bands are cut too, so each row comes out as
// in the whole. False, drawing nothing, where such cuts cannot be placed (a transform other than a whole-row shift
// or a scale by a power of two, shadows) or the direction is none.
VORLIN_CHART_EXPORT bool vln_chartFillGradientRows(QPainter *p, int direction, const QRectF &rect, int fromRow,
        int toRow, const QColor &color1, const QColor &color2);

// Geometry of one slice of a flat pie or doughnut.
struct ChartPieDrawHelper
{
    QPointF center;
    double rx = 0;
    double ry = 0;
    double start = 0;
    double sweep = 0;
    double depth = 0;
    double hole = 0;
};

class ChartBoundedPieDrawHelper
{
public:
    virtual void draw(QPainter *p);
    ChartPieDrawHelper slice;
    QColor color;
    int width = 1;
};

class ChartGradientPieDrawHelper
{
public:
    virtual void draw(QPainter *p);
    ChartPieDrawHelper slice;
    QRectF rect;
    QColor color1;
    QColor color2;
};

class ChartGradientTorusDrawHelper : public ChartGradientPieDrawHelper
{
};

// The kind of a gradient direction, with the two colours put in drawing order; false for an unknown direction.
bool vln_chartGradientOrder(int direction, int *kind, QColor *first, QColor *second);

// Outline of a slice: a wedge, a ring piece, a full ellipse or a full ring.
VORLIN_CHART_EXPORT QPainterPath vln_chartSlicePath(
        const QPointF &center, double rx, double ry, double hole, double start, double sweep);
// A path as one outline for a fill, its curves cut into pieces of about two pixels of the device the transform
// maps onto.
VORLIN_CHART_EXPORT QPolygonF vln_chartFinePolygon(const QPainterPath &path, const QTransform &device);

// What fillContour and strokeContour do with a contour's path: one path made once serves both.
void vln_chartFillContourPath(QPainter *p, const QPainterPath &path, const QBrush &brush, bool anySize = false);
VORLIN_CHART_EXPORT void vln_chartStrokeContourPath(QPainter *p, const QPainterPath &path, const QColor &color, double width);

// Tests: how many lines ChartPainterPrivate::drawSmoothLine has written itself on this thread.
VORLIN_CHART_EXPORT int vln_chartSmoothLinesWritten();

// Rows per band of a tall rectangular fill on a raster device; 0 fills in one piece. Tests compare the two.
VORLIN_CHART_EXPORT int vln_chartFillBandRows();
VORLIN_CHART_EXPORT void vln_setChartFillBandRows(int rows);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPAINTER_P_H
