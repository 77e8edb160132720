#ifndef VORLIN_CHARTCOVERAGEFILL_P_H
#define VORLIN_CHARTCOVERAGEFILL_P_H

#include <QtCore/QPointF>
#include <QtGui/QBrush>
#include <QtGui/QPen>
#include <VorlinGlobal/VorlinGlobal.h>

#include "ChartPoints_p.h"

class QPainter;

VORLIN_BEGIN_NAMESPACE

class ChartWideBorder;
struct ChartThinMove;
struct ChartThinSplice;

// Polygons of at least this many points are filled by vln_chartFillCoverage where it applies.
VORLIN_CHART_EXPORT int vln_chartCoverageFillPoints();
// Tests set 0 to fill every polygon so, or a huge number to leave every one to the painter.
VORLIN_CHART_EXPORT void vln_setChartCoverageFillPoints(int points);
// Tests set false to step a radial gradient's rows four at a time, as where the processor lacks wide registers.
VORLIN_CHART_EXPORT void vln_setChartWideSteps(bool on);
// Tests set false to lay upright edges one by one, as any other edge, rather than a run of them row by row.
VORLIN_CHART_EXPORT void vln_setChartUprightRuns(bool on);

// Fills a polygon on a raster device from the exact area each pixel has inside it, as the painter's antialiased
// fill does, in one pass over the edges and one over the covered rows. The painter's own fill slows down badly on
// long jagged outlines (many crossings per row, and the whole outline walked again for each band of rows), which
// is what large area series give. Draws nothing and returns false where the result could differ: no antialiasing,
// another engine or composition, a rotating transform, a visible pen, or too few points to be worth it.
VORLIN_CHART_EXPORT bool vln_chartFillCoverage(
        QPainter *painter, const QPointF *points, int count, Qt::FillRule rule, const QBrush &brush);
// Which polygons a fill takes: those of at least vln_chartCoverageFillPoints() points; any; those or the ones far
// thinner than their box; only the thin ones. A short outline that runs long and thin, as a slice or a wall of a
// crowded pie, costs the painter's own fill hundreds of times its area.
enum class ChartCoverageTake { Crowded, Always, CrowdedOrThin, Thin };
VORLIN_CHART_EXPORT bool vln_chartFillCoverage(QPainter *painter, const QPointF *points, int count, Qt::FillRule rule,
        const QBrush &brush, ChartCoverageTake take);
// As above, of points that may be held as floats.
VORLIN_CHART_EXPORT bool vln_chartFillCoverage(QPainter *painter, ChartPoints points, int count, Qt::FillRule rule,
        const QBrush &brush, ChartCoverageTake take);
// The same of packed points, read through the painter's transform as set by readAs().
VORLIN_CHART_EXPORT bool vln_chartFillCoverage(QPainter *painter, const ChartPackedPoints &points, Qt::FillRule rule,
        const QBrush &brush, ChartCoverageTake take);

// A closed polyline of the thin pen to be stroked right after a fill, as an area's border. Handed to the next
// vln_chartFillCoverage on this thread, which, where it can, strokes it itself: pixels the border makes its own
// colour whatever lies below are not filled, and pieces over pixels it already made so are passed over. The
// picture is the one the fill and then vln_chartThinPolyline give. `drawn` tells whether the border was stroked;
// when not, the caller strokes it. The points must live until the fill returns.
struct ChartFillBorder
{
    ChartPoints points;
    int count = 0;
    QPen pen;
    // A point many pieces cross, as the centre of a polar plot (logical coordinates; not finite for none): a disc
    // around it the border settles whole is passed over at once.
    QPointF hub = QPointF(qQNaN(), qQNaN());
    // A pen wider than a device pixel is taken too, as vln_chartWidePolyline strokes it.
    bool wide = false;
    // The points follow a curve: see ChartWideBorder::settle().
    bool curve = false;
    // Nonzero: the caller's promise that the fill's points and the border's are the ones of the last fill given
    // the same key. With all else alike, the picture of the fill that fill kept, and the border's settled work,
    // are taken as they are.
    quint64 outlineKey = 0;
    // Nonzero: the caller's promise that the border's points are the ones of the last fill given this key but
    // for `moves` (where each of those points was then). The thin border lays again only where they reach.
    quint64 movedFrom = 0;
    const ChartThinMove *moves = nullptr;
    int moveCount = 0;
    // Or, with `movedFrom`, the border's points are those of that fill but for stretches spliced in, their count
    // with them (see ChartThinBorder::settleSpliced()).
    const ChartThinSplice *splices = nullptr;
    int spliceCount = 0;
    // A wide border that laid the first of these points out already, kept going on: the rest are laid after
    // them (see ChartWideBorder::settleAfter()).
    ChartWideBorder *wideBefore = nullptr;
    // Only the thin border may take it: where it does not, the fill draws nothing and tells so in `refused`.
    bool thinOnly = false;
    // The points are not to be laid out from the start: only the wide border going on from `wideBefore`, or
    // keeping what it summed for the same key, may take it; where it does not, the fill draws nothing and tells
    // so in `refused`. The points need not be held then.
    bool wideGoesOn = false;
    bool refused = false;
    bool drawn = false;
    // With no border points: the fill keeps the sums it lays, for a later fill given `columnsFrom` as this key.
    bool keepsColumns = false;
    // Nonzero, with no border points: the caller's promise that the fill's points are those of the last fill
    // given this key and `keepsColumns`, but for edges lying within logical x of [changedLeft, changedRight]
    // then and now. Only the device columns those reach are laid again from the sums kept.
    quint64 columnsFrom = 0;
    double changedLeft = qQNaN(), changedRight = qQNaN();
};
// Sets the border of the next fill on this thread (null: none); the fill takes it whether or not it draws.
VORLIN_CHART_EXPORT void vln_chartSetFillBorder(ChartFillBorder *border);
// The radius (device pixels) of the disc around its border's hub the last fill under a border on this thread
// passed over whole; 0 for none. For tests.
VORLIN_CHART_EXPORT double vln_chartLastFillDisc();
// The whole rows of edges the last fill under a border on this thread passed over a stretch at a time, for tests.
VORLIN_CHART_EXPORT qint64 vln_chartLastFillRowsPassedOver();
// Whether the last fill under a border on this thread took its picture from an earlier one, for tests.
VORLIN_CHART_EXPORT bool vln_chartLastFillKept();
// The device columns the last fill under a border on this thread laid again from the sums kept for
// `columnsFrom`; -1 where it laid all. For tests.
VORLIN_CHART_EXPORT int vln_chartLastFillColumnsLaidAgain();
// Whether the border of the last fill under one on this thread laid again only where its moved points reach, for
// tests.
VORLIN_CHART_EXPORT bool vln_chartLastFillBorderMoved();
// The rows the last fill under a border laid again from the sums it kept, where its outline moved at some points
// only; -1 where it laid all. For tests.
VORLIN_CHART_EXPORT int vln_chartLastFillRowsLaidAgain();

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTCOVERAGEFILL_P_H
