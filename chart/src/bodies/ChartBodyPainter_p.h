#ifndef VORLIN_CHARTBODYPAINTER_P_H
#define VORLIN_CHARTBODYPAINTER_P_H

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE
class ChartEllipse;
VORLIN_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Solids of the pyramid family, seen slightly from above; with no depth they are drawn flat. Top and bottom are
// distances of the part's edges from the top of the whole body's rectangle. A plain body (a run of parts under a
// pixel high) is filled unsmoothed with its brushes and has no outline: at that size an outline would be all of it.
// A pyramid part's covered top (the part above lies on it with no gap) is only outlined: the outline shows along
// the seam. A funnel part's covered rim in the cone (the part above, drawn next, lies on it with no gap: its wall
// and rim cover this one's rim up to the seam) is likewise only outlined.
class VORLIN_CHART_EXPORT ChartBodyPainter
{
public:
    // Faces of a slice body, combined with or.
    enum SliceFace { TopFace = 0x1, StartWall = 0x2, EndWall = 0x4, StartCut = 0x8, EndCut = 0x10, InnerWall = 0x20 };

    // A slice of a ring (or of a disc with hole 0) with a thickness; angles in degrees counter-clockwise from
    // 3 o'clock.
    static void drawTorusSlice3D(QPainter *p, const ChartEllipse &ellipse, double hole, double depth, double start,
            double end, const QBrush &top, const QBrush &side, const QBrush &outline, double explode, int faces);
    static void drawPieSlice3D(QPainter *p, const ChartEllipse &ellipse, double depth, double start, double end,
            const QBrush &top, const QBrush &side, const QBrush &outline, double explode, int faces);
    static void drawPyramidPart3D(QPainter *p, const QRectF &rect, double depth, const QBrush &front,
            const QBrush &side, const QColor &outline, double apexOffset, double top, double bottom, bool transparent,
            bool circular, const QBrush &topBrush, bool plain = false, bool topCovered = false);
    static void drawPyramidPart2D(QPainter *p, const QRectF &rect, double top, double bottom, const QBrush &brush,
            const QColor &outline, bool transparent);
    // A slab of a cone narrowing to a straight neck of the given height and width at the bottom.
    static void drawFunnelPart3D(QPainter *p, const QRectF &rect, double depth, double neckHeight, double neckWidth,
            const QBrush &side, const QColor &outline, double top, double bottom, const QBrush &topBrush,
            bool plain = false, bool topCovered = false);
    // The shading of a round body: dark at both sides, light in the middle, across the rectangle's bottom.
    static QBrush roundBodyBrush(const QRectF &rect, const QColor &color);
    static void drawFunnelPart2D(QPainter *p, const QRectF &rect, double neckHeight, double neckWidth,
            const QBrush &brush, const QColor &outline, double top, double bottom);

    // While one lives, the outlines of the bodies drawn on the painter leave out the given rectangles (logical
    // coordinates, taken to whole pixels outwards): the boxes of labels laid over the bodies with nothing behind
    // their text, through which an edge would run across the text. The faces are filled as ever.
    class VORLIN_CHART_EXPORT OutlineGaps
    {
    public:
        OutlineGaps(QPainter *p, const QList<QRectF> &gaps);
        ~OutlineGaps();
        OutlineGaps(const OutlineGaps &) = delete;
        OutlineGaps &operator=(const OutlineGaps &) = delete;

    private:
        QPainter *m_painter = nullptr;
        QList<QRect> m_gaps; // by their tops
        int m_tallest = 0;
        const OutlineGaps *m_outer = nullptr;
        friend struct OutlineGapsAccess;
    };
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTBODYPAINTER_P_H
