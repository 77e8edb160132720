#ifndef VORLIN_CHARTWIDEBORDER_P_H
#define VORLIN_CHARTWIDEBORDER_P_H

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QPen>
#include <QtGui/QTransform>
#include <VorlinGlobal/VorlinGlobal.h>

#include "ChartPoints_p.h"

#include <climits>
#include <cstdint>
#include <vector>

class QPainter;
class QPaintEngine;

VORLIN_BEGIN_NAMESPACE

namespace wideborder {
class Accumulator;
}

// Strokes a polyline with the painter's solid, opaque pen wider than a device pixel, square- or flat-capped and
// bevel-joined, straight into the painter's image as the raster engine's one fill of the pen's outline lays it:
// each pixel takes the area of every piece's band and every join's bevel over it, summed and capped at whole,
// and is blended once. The engine walks the whole outline again for each band of rows it can hold, and a long
// polyline out of order crosses every row thousands of times: seconds per paint where this takes milliseconds.
// Coverage is worked out in floating point rather than the engine's fixed point: a pixel may come out a few steps
// of 255 apart. Draws nothing and returns false where the result could differ more: another engine, device or
// format, no antialiasing, a pen that is patterned, translucent, round, mitred or as thin as the engine's
// one-pixel pen, a transform other than an even scale and shift, a clip of more than one rectangle, opacity or
// blending other than plain, or fewer than two distinct points.
// `hub` (logical; not finite for none) is a point many pieces cross, as the centre of a polar plot: once the
// pixels around it are all whole, the parts of pieces lying there are passed over.
VORLIN_CHART_EXPORT bool vln_chartWidePolyline(QPainter *painter, const QPointF *points, int count,
        const QPointF &hub = QPointF(qQNaN(), qQNaN()));
// The same in two steps around a fill, as an area's border over it: pixels the border makes its own colour are
// known before the fill, which need not work them out.
class VORLIN_CHART_EXPORT ChartWideBorder
{
public:
    // Pixels per run of a row in settledRuns(), as the thin border's.
    static constexpr int kSettledRun = 16;

    ChartWideBorder() = default;
    ~ChartWideBorder();
    ChartWideBorder(const ChartWideBorder &) = delete;
    ChartWideBorder &operator=(const ChartWideBorder &) = delete;
    // Works out the coverage of the polyline stroked with `pen` on the painter's device; false where
    // vln_chartWidePolyline would leave it to the painter. The points are not kept.
    // `key` (0 for none): the caller's promise that the points are the ones of the last settle() given the same
    // key; with all else alike, the coverage that settle() worked out is taken as it is, and stroke() keeps it
    // for the next.
    // `curve`: the points follow a curve, as pieces that may double back where a run along it is reduced to
    // its extremes. A pen more than two device pixels wide is then rounded where the pieces turn sharply, as
    // the painter's stroke of the curve is; a bevel there, or none where they go straight back, would leave the
    // turn short by up to half the pen's width, which past a pixel shows as a blunted tip.
    // `goOn`: the polyline goes on, its last piece taking no cap, and the coverage is kept as it is summed, so
    // that a later settleAfter() may lay the rest onto it, in a box that holds `room` (logical coordinates; none
    // where not valid) too.
    bool settle(QPainter *painter, const QPen &pen, ChartPoints points, int count,
            const QPointF &hub = QPointF(qQNaN(), qQNaN()), quint64 key = 0, bool curve = false, bool goOn = false,
            const QRectF &room = QRectF());
    // As settle(), where `points` begin with the ones `earlier` (this one or another) last settled with `goOn`:
    // only the pieces after them are laid, onto the coverage it summed, which this one then takes over. The
    // figures are the ones settle() would lay, in another order, whose float sums may round a step apart (but
    // for a cap where no point follows, laid as a band of its own). Settles from the start wherever going on
    // could come out otherwise: another pen, device, transform, clip or hub, new points reaching past the box,
    // or buffers another border has taken since.
    bool settleAfter(ChartWideBorder *earlier, QPainter *painter, const QPen &pen, ChartPoints points, int count,
            const QPointF &hub = QPointF(qQNaN(), qQNaN()), quint64 key = 0, bool curve = false, bool goOn = false,
            const QRectF &room = QRectF());
    // Lays the points after the ones laid last onto the coverage, as settleAfter(this, ...) going on does, but
    // without working out the settled runs, which a later settleAfter() does: the points laid need not be held
    // any longer, and `points` need hold only those from the first not laid yet on. The first laying settles
    // from the start, going on, in a box that holds `room`. False, with nothing laid, where it could not go on.
    bool layOn(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub, bool curve,
            const QRectF &room);
    // With `on`, settle() and settleAfter() lay nothing from the start, returning false instead, but keep what was
    // worked out for the same key: the points before the ones laid last are not held.
    void goOnOnly(bool on) { m_goOnOnly = on; }
    // For device row y, a byte per run of kSettledRun pixels from column 0: 1 where the border decides every
    // pixel of the run whatever lies below it. Null for a row it does not reach, or before settle().
    const uint8_t *settledRuns(int y) const;
    // The bytes of a row of settledRuns().
    int settledRunsPerRow() const { return m_runsPerRow; }
    // Blends the border onto the painter's image; false, drawing nothing, where the painter is not as settle()
    // found it.
    bool stroke(QPainter *painter);
    // Whether the last settle() took what an earlier one worked out, for tests.
    bool keptLast() const { return m_keptLast; }
    // Whether the last settleAfter() went on from the earlier laying, for tests.
    bool wentOn() const { return m_wentOn; }
    // The rows the last settle() laid again over the coverage kept from the one before (0 where it laid all or
    // took it as it was), for tests.
    int relaidRows() const { return m_relaidRows; }

    // Laying again in part, on the caller's thread. keepPictureAs(): the next picture a laying makes whole (its
    // settled runs and blend bytes) is kept under `key`. keptPicture(): the key of the picture kept, while the
    // buffers still hold it (0 for none).
    static void keepPictureAs(quint64 key);
    static quint64 keptPicture();
    // beginRelay(): onto the picture kept under `key` (false where it is not kept), the layings from startRelay()
    // to endRelay() lay only into the cells the pieces between `points` (logical, as given to the layings) reach,
    // each marked by relayMark(): every figure reaching them laid again, the rest of the picture kept. For points
    // whose pieces changed there alone. endRelay() tells whether all went so; where not, what was laid is not the
    // picture and must be laid again whole.
    static bool beginRelay(quint64 key);
    static void relayMark(const QPointF *points, int count);
    static void startRelay();
    static bool endRelay();
    // Whether the layings since startRelay() lay in part so.
    static bool relayHolds();
    // The pictures made so since the count was last taken, for tests.
    static int takeRelays();

private:
    // Blends onto the painter's image (none: only hands the buffers back); `keep` leaves the coverage as it is.
    void sweep(QPainter *painter, bool keep = false);
    // Lays the pieces from the m_distinct-th distinct point on, the first n of all with the pen's half width, and the
    // joins between them.
    void lay(wideborder::Accumulator &sum, ChartPoints points, int count, int n, bool square, double half, bool goOn);
    // lay(), the lower half of the rows on a second thread where the pieces are many and the rows too.
    void layInHalves(
            wideborder::Accumulator &sum, ChartPoints points, int count, int n, bool square, double half, bool goOn);
    // The settled runs from the coverage; unless going on, the coverage then becomes the bytes the blend takes.
    void finish(bool goOn);
    // The coverage summed so far as the blend's bytes, of the box's rows from `from` to `to`.
    void toAlpha(int from = 0, int to = INT_MAX);
    // Stretches of the points given, about kStretch long, as settle() under a key saw them last: where only some
    // of the points change, the rows the others reach keep their coverage.
    struct Stretch
    {
        quint64 hash = 0; // of the points and which of them go nowhere
        double top = 0, bottom = 0; // device rows its pieces and joins may reach, from their points
    };
    static constexpr int kStretch = 64;
    // The stretches of the points through the device's scale `sx` and shift, the count of distinct points and
    // their bounds; false where a point lies too far out to be laid.
    static bool summarize(ChartPoints points, int count, double sx, double dx, double dy, std::vector<Stretch> *out,
            int *distinct, double bounds[4]);
    // settle() under another key of the points this one settled last under one: only the rows the stretches
    // that changed reach are laid again. False, with nothing changed, where it cannot.
    bool settleChanged(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub,
            quint64 key, bool curve);

    bool m_settled = false;
    QRect m_box;
    QPaintEngine *m_engine = nullptr;
    QTransform m_matrix;
    uint m_color = 0;
    int m_runsPerRow = 0;
    int m_whole = 0;
    std::vector<uint8_t> m_runs;
    // What the last settle() was given.
    quint64 m_key = 0;
    ChartPoints m_points;
    int m_count = 0;
    QPen m_pen;
    QPointF m_hub;
    QRect m_clip;
    bool m_curve = false;
    bool m_passesOver = true;
    bool m_keptLast = false;
    bool m_wentOn = false;
    bool m_goOnOnly = false;
    bool m_runsLater = false; // layOn(): the settled runs are worked out by a later settle
    // Where the laying stands, to go on from: the coverage still summed in floats, the distinct points laid
    // and the last of them, the directions of the first and last pieces.
    bool m_floats = false;
    int m_distinct = 0;
    QPointF m_lastGiven, m_lastPoint, m_firstPoint, m_firstDirection, m_lastDirection;
    QPointF m_hubOnBox; // the hub in the box's pixels, not finite for none
    std::vector<Stretch> m_stretches; // of the points the coverage was laid from, under m_key; empty for none
    int m_relaidRows = 0;
};

// Tests switch the writer off to compare with the painter.
VORLIN_CHART_EXPORT bool vln_chartWidePolylineEnabled();
VORLIN_CHART_EXPORT void vln_setChartWidePolylineEnabled(bool on);
// Tests switch off passing over what is whole already or an upright band makes whole, and the upright bands'
// shares worked out once, to compare: the picture must not change.
VORLIN_CHART_EXPORT void vln_setChartWidePolylinePassesOver(bool on);
// Tests switch off laying a long border's halves on two threads, to compare: the picture must not change. The
// layings split since the count was last taken.
VORLIN_CHART_EXPORT void vln_setChartWidePolylineSplits(bool on);
VORLIN_CHART_EXPORT int vln_takeChartWidePolylineSplits();
// The rows laid again over kept coverage since the count was last taken, for tests.
VORLIN_CHART_EXPORT int vln_takeChartWideRowsRelaid();

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTWIDEBORDER_P_H
