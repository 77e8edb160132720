#ifndef VORLIN_CHARTLINESERIES2D_P_H
#define VORLIN_CHARTLINESERIES2D_P_H

#include "ChartLineSeries2D.h"
#include "ChartMarker.h"
#include "ChartSeries2D_p.h"
#include "ChartTrendDataFormula.h"
#include "data/ChartDataPoint.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartDataFormula.h"

#include <QtGui/QPainter>
#include <cmath>
#include <functional>
#include <vector>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartLineSeries2DPrivate : public ChartPointSeriesPrivate
{
public:
    ChartSeriesItem *createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem) override;
    ChartLineDrawHelper *lineStyle = nullptr;
    // A spline's crowded follow as its item made it last, under the exact terms it was made on (empty: none);
    // the view's items are made anew at each update.
    std::vector<quint64> keptCurveKey;
    std::vector<QList<QPointF>> keptCurve;
    // Where that follow stood every few hundred places, at the top of its walk: an edit is followed again from
    // the last mark before it and joined to the kept pieces at the first mark after it where the walk stands the
    // same.
    struct CurveMark
    {
        int at = 0; // the place
        int runs = 0; // pieces begun by then, the last of them `curve.outSize` long
        bool open = false;
        ChartCrowdedCurve::Mark curve;
    };
    std::vector<CurveMark> keptCurveMarks;
    bool keptCurveRejoined = false; // the last follow was taken up again at a mark and joined to the kept pieces
    // Tells this series from every other made in the process, also from one made later at the same address.
    const quint64 curveSerial = nextCurveSerial();

private:
    static quint64 nextCurveSerial();
};

class VORLIN_CHART_EXPORT ChartStepLineSeries2DPrivate : public ChartLineSeries2DPrivate
{
public:
    bool invertedStep = false;
};

// Series item of line, spline and step series: lines first, then the markers of the point items.
class VORLIN_CHART_EXPORT ChartLineSeriesItem : public ChartPointSeriesItem
{
    Q_OBJECT
public:
    ChartLineSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem, bool sortPointsByX = true);

    ChartLineSeries2D *lineSeries() const { return qobject_cast<ChartLineSeries2D *>(series()); }

    void createPointItems() override;
    bool makesPointItemsOnDemand() const override { return true; }
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;

    // The pixels of the points in painting order; NaN where a point breaks the line.
    QList<QPointF> pixels() const;
    virtual void paintLines(QPainter *painter);
    void paintPoints(QPainter *painter);

    // Short cuts of the paint and hit paths, each of which leaves the picture and the answers as they are.
    // Tests switch them off to compare.
    enum FastPath {
        CullOutside = 0x1, // points far outside the plot are not visited
        DropDuplicates = 0x2, // repeated pixels draw their zero-length piece once
        ReduceColumns = 0x4, // a pixel column crowded with points keeps its first, lowest, highest and last
        MarkerImages = 0x8, // one marker image per colour, copied to each point
        BisectHits = 0x10, // hit tests visit only the points near the mouse
        SkipCoveredMarkers = 0x20, // of the markers copied to one pixel, only the last is drawn
        MapOnce = 0x40, // each visible point is mapped to its pixel once per paint
        BlendDirectly = 0x80, // marker copies blended straight into the painter's image
        // a spline crowded with points drawn as straight pieces, each pixel column reduced as a line's (within
        // a pixel of the curve, not pixel for pixel)
        CrowdedSplines = 0x100,
        // an area's wide border over a crowded edge worked out before its fill, which leaves out the pixels the
        // border makes its own colour
        FillUnderBorder = 0x200,
        // a step's zero-length pieces on neighbouring rows of a scaled column filled as one box
        MergeDots = 0x400,
        AllFastPaths = 0x7FF
    };
    static int fastPaths();
    static void setFastPaths(int paths);
    // Whether the painter draws on whole pixels of a raster device: no scale, rotation or fractional shift.
    static bool landsOnPixels(QPainter *painter);

protected:
    void withShadow(QPainter *painter, const std::function<void()> &draw);
    // The places [first, last] of the points that can show inside the plot, with `margin` pixels to spare.
    void visiblePoints(int margin, int *first, int *last) const;
    // The pixel of point item i, or NaN when its value breaks the line.
    QPointF pointPixel(int index, const Chart2DPixelMaps &maps) const;
    // Lines, markers and the merging of markers read each visible point's pixel from one pass made here.
    void beginPixelPass();
    void endPixelPass() { m_pixelsValid = false; }
    // How the points of a walk are given: every one; crowded pixel columns as their first, lowest, highest and
    // last point; or those and, apart, each pixel of the column where every point's walk draws a zero-length
    // piece (a scaling painter draws such a piece wider than the line).
    enum ColumnReduction { EveryPoint, Extremes, ExtremesAndDots };
    // Which pixels of a column get a zero-length piece when every point is drawn: where two points in a row
    // share a pixel, or at each point but the column's first, or each but its last.
    enum ZeroPieces { RepeatedPixels, AllButFirst, AllButLast };
    // The reduction of points first..last that gives the picture of every point's walk with the painter's pen
    // (set before) on `painter`. Where no reduction gives exactly that picture (a printer, a fractional scale, a
    // translucent pen), `exactOnly` asks for every point; otherwise the extremes are drawn, covering the same
    // pixels with overlaps blended fewer times.
    ColumnReduction reducesColumns(
            int first, int last, const ChartLineDrawHelper *style, QPainter *painter, bool exactOnly) const;
    // Feeds lineTo with the pixels of points first..last in order (reduced per column as `reduce` says), breakLine
    // at each point that breaks the line, and dotAt(from, to) with the pixels that need their zero-length piece
    // apart: one pixel (from == to), or with `mergeRows` > 0 a run of them along the column, from the lowest row
    // to the highest, none more than `mergeRows` rows from the next.
    template<typename LineTo, typename BreakLine, typename DotAt>
    void walkLine(int first, int last, ColumnReduction reduce, ZeroPieces zeros, const Chart2DPixelMaps &maps,
            LineTo &lineTo, BreakLine &breakLine, DotAt &dotAt, int mergeRows = 0) const;

    // The arguments and values of the places in table order, when the points are walked column by column
    // straight from the table: in order, with plain linear maps. False otherwise.
    bool columnWalk(const Chart2DPixelMaps &maps, const double **xs, const double **ys) const;
    // The first place after `from`, up to last + 1, whose argument lands in another pixel column than `column`.
    static int columnEnd(const double *xs, int from, int last, double column, const ChartAxisPixelMap &map);
    // The first place, down to `first`, from which every argument up to `to` lands in `column`.
    static int columnStart(const double *xs, int to, int first, double column, const ChartAxisPixelMap &map);

private:
    friend class ChartColumnRows;
    QPointF mapPoint(int index, const Chart2DPixelMaps &maps) const;
    // paintPoints for plain points walked column by column: each pixel's markers are counted without mapping
    // a point twice.
    void paintStackedMarkers(QPainter *painter, int first, int last, const QRect &plot,
            const Chart2DPixelMaps &maps, const double *xs, const double *ys, ChartMarker *marker, int half,
            int side, double ratio, const QColor &start, const QColor &final);
    // Sets times[i - first] to how often point i's marker is drawn: 0 for a marker another one of the same
    // colours covers on the same pixel, more for the one drawn in their place. False when `byColumn` finds the
    // points out of column order.
    bool countCoveredMarkers(int first, int last, const QRect &plot, bool byColumn, const Chart2DPixelMaps &maps,
            bool ownColours, std::vector<int> *times) const;

    std::vector<QPointF> m_pixels; // of points m_pixelsFirst onwards, kept for the next pass
    int m_pixelsFirst = 0;
    bool m_pixelsValid = false;
};

// Series item of a plain point series: a line series' markers without its line, drawn and hit the same way,
// in the order the points were added.
class VORLIN_CHART_EXPORT ChartPointMarkersSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    ChartPointMarkersSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
        : ChartLineSeriesItem(table, viewItem, false)
    { }
    void paintLines(QPainter *) override { }
    void drawLegendMarker(QPainter *painter, const QRect &rect) override
    {
        ChartPointSeriesItem::drawLegendMarker(painter, rect);
    }
};

// A crowded curve's points read straight from the table (arguments in order, plain linear maps), each value
// mapped once to the pixel the value axis's map gives it, a pixel column's run of values mapped in one sweep.
class VORLIN_CHART_EXPORT ChartColumnRows
{
public:
    ChartColumnRows(const double *xs, const double *ys, int n, const Chart2DPixelMaps &maps)
        : m_xs(xs), m_ys(ys), m_n(n), m_maps(maps)
    { }
    // The pixel of place i; NaN beyond the table or where its value has none.
    QPointF at(int i) const
    {
        if (i < 0 || i >= m_n || !std::isfinite(m_ys[i]))
            return QPointF(qQNaN(), qQNaN());
        return m_maps(m_xs[i], m_ys[i]);
    }
    // The pieces from k on (piece k joins points k and k + 1, its neighbours k - 1 and k + 2 shape it), up to
    // `last`, whose four points all share the pixel column of point k - 1, stopping two before a point without a
    // pixel: gives their end (pieces k .. end - 1; k or less where there are none), rows() holding the rows of
    // points k - 1 .. end + 1 and along() their column.
    int pieces(int k, int last);
    const double *rows() const { return m_rows.data(); }
    // The rows the value axis's map gives `count` finite values, in one sweep.
    void rowsOf(const double *values, int count, double *out) const;
    double along() const { return m_along; }

private:
    double row(double v) const;
    double exactRow(double v) const;

    const double *m_xs;
    const double *m_ys;
    int m_n;
    const Chart2DPixelMaps &m_maps;
    // The column of the last pieces asked for: places [m_start, m_end) share it.
    int m_start = 0, m_end = 0;
    double m_along = 0;
    std::vector<double> m_rows;
};

class VORLIN_CHART_EXPORT ChartSplineSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    using ChartLineSeriesItem::ChartLineSeriesItem;
    void paintLines(QPainter *painter) override;

private:
    bool paintCrowded(QPainter *painter);
    // Where the kept follow's key differs from `key` only by edits of values in place: the first and last place
    // of [first - 1, last + 1] edited since (from > to where none is), in the walk's order of `xs`.
    bool keptEdits(const std::vector<quint64> &kept, const std::vector<quint64> &key, const double *xs, int first,
            int last, int *from, int *to) const;
};

class VORLIN_CHART_EXPORT ChartStepLineSeriesPointItem : public ChartPointSeriesPointItem
{
    Q_OBJECT
public:
    using ChartPointSeriesPointItem::ChartPointSeriesPointItem;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
};

class VORLIN_CHART_EXPORT ChartStepLineSeriesItem : public ChartLineSeriesItem
{
    Q_OBJECT
public:
    using ChartLineSeriesItem::ChartLineSeriesItem;
    ChartSeriesPointItem *createPointItem(ChartDataPoint *point, GraphicsItem *parent) override;
    void paint(QPainter *painter) override;
    void paintLines(QPainter *painter) override;
    void drawLegendMarker(QPainter *painter, const QRect &rect) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTLINESERIES2D_P_H
