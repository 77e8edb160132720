#ifndef VORLIN_CHARTTHINSTROKE_P_H
#define VORLIN_CHARTTHINSTROKE_P_H

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QPen>
#include <VorlinGlobal/VorlinGlobal.h>

#include "ChartPoints_p.h"

#include <cstdint>
#include <vector>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Polylines of at least this many points are stroked by vln_chartThinPolyline where it applies.
VORLIN_CHART_EXPORT int vln_chartThinStrokePoints();
// Tests set 0 to stroke every polyline so, or a huge number to leave every one to the painter.
VORLIN_CHART_EXPORT void vln_setChartThinStrokePoints(int points);

// Strokes a polyline with the painter's pen of at most one device pixel straight into the painter's image, pixel
// for pixel as the raster engine's thin antialiased pen lays it: each piece blends its two pixels per step in the
// engine's fixed point and rounding, in the same order. The engine does the same work through a span buffer and
// a call per pixel, which a million pieces crossing each other make the most of an area's paint. Draws nothing
// and returns false where the result could differ: another engine, device or format, no antialiasing, a wider
// or patterned pen, a transform other than a whole-pixel shift, a clip of more than one rectangle, or a point
// outside the device.
VORLIN_CHART_EXPORT bool vln_chartThinPolyline(QPainter *painter, const QPointF *points, int count);
// Each piece of a polyline apart with the painter's pen, as the painter draws them one by one as lines (each
// capped as the pen caps a line alone), pixel for pixel: those of a thin pen the same way as
// vln_chartThinPolyline (one without length, for which the engine draws a dot, left to the painter in its turn),
// those of a wider one as ChartWideLine writes them.
VORLIN_CHART_EXPORT void vln_chartStrokeSeparatePieces(QPainter *painter, const QPointF *points, int count);
// The outline of a small polygon (under 64 points) the same way, whatever its number of points: the engine's thin
// pen spends a quarter of a millisecond on a long thin slab however small it is.
VORLIN_CHART_EXPORT bool vln_chartThinPolygonOutline(QPainter *painter, const QPointF *points, int count);
// The same for a closed outline of any length whose last point repeats its first: count + 1 points.
VORLIN_CHART_EXPORT bool vln_chartThinClosedOutline(QPainter *painter, const QPointF *closed, int count);

struct ChartDirectTarget;
// A piece of a thin stroke in device pixels, capped half a pixel out at its start (1) or its end (2).
struct ChartThinPiece
{
    double x1, y1, x2, y2;
    int caps;
};
// The image the thin pen would write `pen` into on this painter, as vln_chartThinPolyline checks it; false where
// it would leave the stroke to the painter.
VORLIN_CHART_EXPORT bool vln_chartThinStrokeTarget(QPainter *painter, const QPen &pen, ChartDirectTarget *target);
// Lays pieces in device pixels, every end on the target's device, in order, as the engine's thin pen of `color`.
VORLIN_CHART_EXPORT void vln_chartThinPieces(
        const ChartDirectTarget &target, const QColor &color, const ChartThinPiece *pieces, int count);

// A point of a border that moved since an earlier laying: its index among the points and where it was then
// (logical coordinates).
struct ChartThinMove
{
    int index;
    QPointF was;
};

// A stretch of a border's points that changed since an earlier laying, its count with it: `removed` points of
// that laying, from index `from` (of this one's: the points before it are the same), became the `added` points
// from `from` on, and those after it are the same again. `was` holds the removed points (logical coordinates).
// Stretches are given in order, each beginning past the point after the one before.
struct ChartThinSplice
{
    int from;
    int removed;
    int added;
    const QPointF *was;
};

// A polyline of the thin pen laid over a fill, in two steps around it. An opaque pen crossing the same pixels
// many times makes most of them its own colour whatever lay below, as an area's border out of order does over
// the whole ring: the fill need not be worked out there, and pieces over pixels already so are passed over.
class VORLIN_CHART_EXPORT ChartThinBorder
{
public:
    // Pixels per run of a row in settledRuns().
    static constexpr int kSettledRun = 16;

    ChartThinBorder();
    ~ChartThinBorder();
    // The steps per pixel of the clip below which settle() declines: a border crossing each pixel fewer times is
    // cheaper stroked once. Tests set 0 to settle every border.
    static double settleCrossings();
    static void setSettleCrossings(double crossings);
    // Lays the polyline out on two images whose every channel is 0 and 255, and keeps which pixels both end
    // alike. False where vln_chartThinPolyline would leave the polyline to the painter, for a colour that is not
    // opaque, or one its own blend changes, or a border crossing its clip too few times over. The points are kept, not
    // copied, until stroke(). `hub` (logical coordinates; not finite for none) is a point many pieces cross, as
    // the centre of a polar plot: a piece within the disc around it already in the colour is passed over at the
    // cost of two distances, and of a piece reaching out of it only the parts outside are looked at and laid.
    // `key` (0 for none): the caller's promise that the points are the ones of the last settle() given the same
    // key; with all else alike, what that settle() found is taken as it is.
    bool settle(QPainter *painter, const QPen &pen, ChartPoints points, int count,
            const QPointF &hub = QPointF(qQNaN(), qQNaN()), quint64 key = 0);
    // As settle(), where the last settle() of this border was given `earlierKey` (nonzero) and these points are
    // its points but for `moves` (the caller's promise): only the blocks of pixels the moved points' pieces reach,
    // as they were and as they are, are laid again, every piece over them in its turn. The result is the one
    // settle() gives. Where the laying it left is not at hand as it left it, all are laid out anew.
    bool settleMoved(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
            quint64 key, quint64 earlierKey, const ChartThinMove *moves, int moveCount);
    // As settleMoved(), where these points are the earlier laying's but for `splices`: the blocks the pieces of
    // the stretches reach, as they were and as they are, are laid again, and what the others found is moved along.
    bool settleSpliced(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
            quint64 key, quint64 earlierKey, const ChartThinSplice *splices, int spliceCount);
    // Device pixel (x, y) of the two images as the last settle() laid it out, the one from 0 in the low half, the
    // one from 255 in the high half; 0 outside the pixels held. For tests, while no other settle() has laid since.
    quint64 laidAt(int x, int y) const;
    // Whether the last settle() laid again only the blocks its moved points reach, for tests.
    bool movedLast() const { return m_movedLast; }
    // As settle(), where `earlier` (this one or another) last laid out the first of these points, the caller's
    // promise, and the images are still as it left them: only the pieces after them are laid, onto those images.
    // The result is the one settle() gives. Where going on could come out otherwise (another pen but for its
    // caps, pieces that take caps, another device or hub), all are laid out anew. `earlier` gives its laying up.
    bool settleAfter(ChartThinBorder *earlier, QPainter *painter, const QPen &pen, ChartPoints points, int count,
            const QPointF &hub = QPointF(qQNaN(), qQNaN()), quint64 key = 0);
    // The runs that `points` (all on the device, the caller's promise), laid out from nothing as settle() lays them
    // onto the pixels `box` (device), settle where the pieces of `splices` (as for settleSpliced()) reach, as they
    // were and as they are: `runs` a byte per run, row by row over the device, as settledRuns() gives them, set
    // there and left elsewhere. What a few changed pieces settle is found without laying the border whole. False
    // where settle() would not lay them out on this painter, or a piece reaches out of the box.
    static bool settledWithin(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QRect &box,
            const ChartThinSplice *splices, int spliceCount, uint8_t *runs);
    // The pixels the images were held over by the last settle(), for settledWithin().
    QRect laidBox() const { return m_box; }
    // The clip of the last settle(), in device pixels: the box ends there whatever the points' bounds.
    QRect laidClip() const { return m_clip; }
    // For device row y, a byte per run of kSettledRun pixels from column 0: 1 where the polyline decides every
    // pixel of the run whatever lies below it. Null for a row outside the clip, or before settle().
    const uint8_t *settledRuns(int y) const;
    // The bytes of a row of settledRuns().
    int settledRunsPerRow() const { return m_runsPerRow; }
    // Strokes onto the painter, as vln_chartThinPolyline would, passing over the pieces that change no pixel.
    // False, drawing nothing, where the painter is not as settle() found it. Pieces it finds to lie in blocks
    // written whole are not looked at again by the next stroke() after the same settle().
    bool stroke(QPainter *painter);
    // Pieces found to change no pixel, for tests.
    int passedOver() const { return m_passedOver; }
    // Whether the last settle() took what an earlier one found, for tests.
    bool keptLast() const { return m_keptLast; }
    // Whether the last settleAfter() went on from the earlier laying, for tests.
    bool wentOn() const { return m_wentOn; }

private:
    bool settleOn(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub, quint64 key,
            quint64 earlierKey, const ChartThinMove *moves, int moveCount, const ChartThinSplice *splices = nullptr,
            int spliceCount = 0);
    // Lays pieces `from` on of the points taken onto the images, and finds what they settle.
    void lay(const QPointF &hub, int from, quint64 key);
    // Lays pieces `from` on onto the images.
    void layPieces(const QPointF &hub, int from);
    // Finds what the images settle; where `only` is given (a byte per block), in those blocks alone.
    void findSettled(const QPointF &hub, quint64 key, const uint8_t *only = nullptr);
    // Lays again the blocks the moved points' pieces reach, before and now, and finds what the images settle.
    void layMoved(const QPointF &hub, quint64 key, const ChartThinMove *moves, int moveCount);
    // The same where stretches were spliced in: the marks and runs of the pieces after each move along.
    void laySpliced(const QPointF &hub, quint64 key, const ChartThinSplice *splices, int spliceCount, int earlierCount);
    // Lays again the blocks marked in the settle buffers' `moved`, every piece over them in its turn, with
    // m_drawnBefore the marks before (0 for pieces looked at afresh), and finds what they settle.
    void layMarked(const QPointF &hub, quint64 key);
    // As followBounds() where stretches were spliced in.
    bool followSplicedBounds(ChartPoints points, int count, const ChartThinSplice *splices, int spliceCount,
            const QPoint &shift, int width, int height, double crossed, double *steps) const;
    // The steps and bounds of these points, followed from the last laying's where only the moved points moved
    // and the bounds stand; false where they must be found anew.
    bool followBounds(ChartPoints points, int count, const ChartThinMove *moves, int moveCount, const QPoint &shift,
            int width, int height, double crossed, double *steps) const;
    // Whether a piece between these points (logical) may reach the blocks being laid again.
    bool reachesWithin(const QPointF &a, const QPointF &c) const;
    // What a laying is of: the pen, device and points the pieces come from.
    void keepLaying(const QPen &pen, const QPoint &shift, ChartPoints points, int count, int width, int height,
            const QRect &clip);

    QPen m_pen;
    QPoint m_shift; // the device shift settle() found
    ChartPoints m_points;
    int m_count = 0;
    int m_width = 0;
    QRect m_clip;
    QRect m_box; // the pixels the images were held over
    int m_top = 0;
    int m_runsPerRow = 0;
    int m_passedOver = 0;
    bool m_settled = false;
    // What the last settle() was given beyond its points, and the laying of the two images it left.
    quint64 m_key = 0;
    quint64 m_laid = 0;
    QPointF m_hubGiven;
    double m_crossings = 0;
    int m_height = 0;
    bool m_keptLast = false;
    bool m_wentOn = false;
    bool m_movedLast = false;
    // While laying again a few blocks: their bounds in device pixels (left, top, right, bottom).
    bool m_layWithin = false;
    // The steps and logical bounds of the points last laid out from the start or laid again where they moved.
    bool m_boundsKept = false;
    double m_steps = 0;
    double m_bounds[4] = {0, 0, 0, 0};
    double m_within[4] = {0, 0, 0, 0};
    // Per piece: 0 passed over when settled, 1 laid, 2 found by a stroke at settle()'s shift to change nothing
    // that shows. Two bits each, 32 to a word: a border of millions of pieces keeps them all.
    class PieceMarks
    {
    public:
        void assign(size_t count) { m_words.assign((count + 31) / 32, 0); }
        // Marks of pieces beyond the old count start at 0.
        void resize(size_t count) { m_words.resize((count + 31) / 32, 0); }
        void clear() { m_words.clear(); }
        void swap(PieceMarks &other) { m_words.swap(other.m_words); }
        unsigned at(size_t i) const { return unsigned(m_words[i >> 5] >> (2 * (i & 31))) & 3u; }
        void set(size_t i, unsigned mark)
        {
            quint64 &word = m_words[i >> 5];
            const int shift = int(2 * (i & 31));
            word = (word & ~(quint64(3) << shift)) | (quint64(mark) << shift);
        }
        // The word of pieces 32 k to 32 k + 31; nonzero where any is marked.
        quint64 word(size_t k) const { return m_words[k]; }
        size_t countOf(unsigned mark) const;
        // Of marks [0, end), those equal to 1.
        size_t onesBefore(size_t end) const;
        // Marks [from, from + n) of `other` become marks [to, to + n) of these.
        void copyFrom(const PieceMarks &other, size_t from, size_t to, size_t n);

    private:
        std::vector<quint64> m_words;
    };
    PieceMarks m_drawn;
    PieceMarks m_drawnBefore; // the marks before a laying again of moved points
    // Where the laying stands: the disc round the hub last measured, and pieces until the next measure.
    double m_disc = 0;
    int m_untilMeasure = 0;
    // Per piece stroked at settle()'s shift, in order: the steps the next strokes leave out, once found, from
    // (high 16 bits) to (low 16 bits).
    std::vector<quint32> m_leftOut;
    bool m_runsFound = false;
    std::vector<uint8_t> m_runs;
    int m_blocksPerRow = 0;
    std::vector<uint8_t> m_settledBlocks;
    std::vector<quint64> m_settledBits; // the same a bit each, a row of blocks in whole words
    // The hub in device pixels and the radius around it of blocks all settled, less a piece's reach; 0 for none.
    QPointF m_hub;
    double m_settledDisc = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTHINSTROKE_P_H
