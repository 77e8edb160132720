#include "ChartPolarSeries2D.h"
#include "ChartPolarSeries2D_p.h"
#include "ChartPolarView2D.h"
#include "ChartPolarView2D_p.h"
#include "cartesian/ChartMarkerCopies_p.h"
#include "chart/Chart.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartCrowdedCurve_p.h"
#include "painter/ChartCurveStroke_p.h"
#include "painter/ChartDirectBlend_p.h"
#include "painter/ChartFillQueue_p.h"
#include "painter/ChartPixelMath_p.h"
#include "painter/ChartStrokeCoverage_p.h"
#include "painter/ChartThinStroke_p.h"
#include "painter/ChartWideBorder_p.h"
#include "painter/ChartWideLine_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "series/ChartItemSlabs_p.h"
#include "title/ChartTextPainter_p.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QtEndian>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
int s_fastPaths = ChartPolarViewSeriesItem::AllFastPaths;
int s_hiddenCopies = 0;
int s_atlasesAtOnce = 0;
int s_hiddenRows = 0;
int s_gatheredCopies = 0;
int s_paintedCircles = 0;
int s_laidMarkers = 0;
int s_heldOutlines = 0;
int s_followedOutlines = 0;
// The points the last outline followed in place moved, and where they were, under the outline key the lists had
// before (0: none moved so).
std::vector<ChartThinMove> s_followedMoves;
quint64 s_followedFrom = 0;
int s_keptStrokes = 0;
int s_keptInOrder = 0;
quint64 s_strokeKeys = 0;
int s_cutShortOutlines = 0;
// Outlines of at least this many points may be held as floats (see ChartPolarSplineAreaSeriesItem::paintArea()).
qsizetype s_floatOutlinePoints = qsizetype(1) << 18;
int s_floatOutlines = 0;
// Points an outline held packed takes at least, points of it laid onto the wide border at a time, and the
// outlines so held since the count was last taken: tests set fewer.
qsizetype s_packedOutlinePoints = qsizetype(1) << 18;
qsizetype s_wideStretch = qsizetype(1) << 18;
int s_packedOutlines = 0;
int s_reducedCurves = 0;
int s_reducedAgain = 0;
int s_rewrittenCurves = 0;
int s_splicedOutlines = 0;
int s_splicedBorders = 0;
int s_lastSplicedChange = 0;
int s_cutsLookedAgain = 0;
double s_cutShortCrossings = 6;

// Marker images are made for this many places within a pixel along each axis. A copy then sits at most 1/128 of
// a pixel off, which moves an antialiased edge pixel by a step or two of 255.
const int kSubPixelSteps = 64;
// Larger markers are few to a plot and are drawn one by one.
const int kLargestImageSide = 32;
// Markers on whole pixels: the largest image of one made, and the most pairs of colours given an image each.
const int kLargestMarkerImage = 1024;
const int kLargestImageCount = 64;
// Fewer markers are drawn by the painter: learning one takes 256 of its paints. Points of their own colours are
// drawn by the painter until this many have those colours.
const int kLearnedMarkerPoints = 4096;
const int kLearnedColourPoints = 512;
// How many runs of markers back one is looked for at the same pixel.
const size_t kRunsLookedBack = 8;
// Series with this many labels or more keep them in one item.
const int kLabelsTogether = 1000;
// Neighbouring points closer in angle than this many pixels at the rim are taken as on one spoke.
const double kSpokePixels = 1.0;
// Points placed together, before any is handed on.
const int kPlaceBatch = 128;
// Past this many values edited between updates, the runs along the spokes are found again whole.
const int kFollowedEdits = 64;
// Lines of fewer points leave each piece to the painter.
const int kGatherCoveragePoints = 4096;
// Pieces of a line in order at least this long are gathered as coverage.
const double kLongPiecePixels = 48;
// Markers of fewer points are drawn without looking for the ones later markers hide.
const int kHiddenCopiesPoints = 2048;
// After this many copies tested from the last, the test goes on only while it leaves out one in sixteen or more.
const int kHiddenCopiesProbe = 4096;
// Before that test is made, the copies tested could cover the circle's square this many times over: copies in no
// order hide one another only once those after them cover most of the square, which a few thousand seldom do.
const int kHiddenCopiesCoverings = 8;
// Copies at least this many device pixels a side are tested on while the rows they leave out pay for the test.
const int kHiddenRowsSide = 24;
// Points from which a marker atlas may be drawn at once, and the points looked at first to tell whether to.
const int kAtlasAtOncePoints = 65536;
const int kAtlasSample = 8192;

// The second thread an atlas drawn at once takes, kept from one paint to the next.
QThreadPool &atlasThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}

// Markers of a crowded series whose places are worked out ahead on a second thread, a block at a time.
const int kPlacesAheadPoints = 65536;
int s_placesAhead = 0;
QThreadPool &placeThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}

// The thread a crowded area's markers are walked on while the area is painted, at the paint's own priority: the
// markers wait for it.
int s_walksAhead = 0;
QThreadPool &walkThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}

// The places of a walk over the markers, in its order, worked out on the second thread a few blocks ahead of
// the first, which takes them one by one: the same function for each, so the same places to the bit.
class PlacesAhead
{
public:
    static constexpr int kBlock = 4096, kBlocks = 4;
    ~PlacesAhead() { finish(); }
    // `place(k)`: the place of the k-th of `count`, the function alone (it runs on the other thread).
    template<typename Place>
    void start(int count, Place place)
    {
        m_ring.resize(size_t(kBlock) * kBlocks);
        m_running = true;
        placeThreads().start([this, count, place] {
            for (int block = 0; block * qint64(kBlock) < count; ++block) {
                m_free.acquire();
                if (m_stopping.load(std::memory_order_relaxed))
                    break;
                QPointF *out = m_ring.data() + size_t(block % kBlocks) * kBlock;
                const int from = block * kBlock, to = qMin(count, from + kBlock);
                for (int k = from; k < to; ++k)
                    out[k - from] = place(k);
                m_ready.release();
            }
            m_done.release();
        });
    }
    // The place of the next in the walk's order.
    QPointF take()
    {
        const int inBlock = m_taken % kBlock;
        if (inBlock == 0) {
            if (m_taken > 0)
                m_free.release();
            m_ready.acquire();
        }
        const QPointF p = m_ring[size_t((m_taken / kBlock) % kBlocks) * kBlock + size_t(inBlock)];
        ++m_taken;
        return p;
    }
    // The walk stops here: the other thread is waited for.
    void finish()
    {
        if (!m_running)
            return;
        m_stopping.store(true, std::memory_order_relaxed);
        m_free.release(kBlocks);
        m_done.acquire();
        m_running = false;
    }

private:
    std::vector<QPointF> m_ring;
    QSemaphore m_free {kBlocks}, m_ready {0}, m_done {0};
    std::atomic<bool> m_stopping {false};
    int m_taken = 0;
    bool m_running = false;
};

// Labels from which a series' labels are laid out in two halves, and the second thread that takes one of them.
const int kLabelHalvesPoints = 65536;
int s_labelHalves = 0;
QThreadPool &labelThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}

// The marker of one cell of an atlas, painted through `on` into `image` (the atlas's pixels); where copies are
// blended straight in, the cell's rows and pixels are taken out as well.
void drawAtlasCell(ChartMarker *m, const QColor &start, const QColor &final, const QColor &border, int side, int scale,
        bool direct, ChartDirectTarget::Row *rows, uint *pixels, QPainter *on, const QImage &image, int cell)
{
    const int qx = cell % kSubPixelSteps, qy = cell / kSubPixelSteps, half = side / 2;
    // In the atlas's own pixels: a scaled atlas's painter takes them divided by the scale.
    const QPointF centre
            = QPointF(qx * side + half + double(qx) / kSubPixelSteps, qy * side + half + double(qy) / kSubPixelSteps)
            / double(qMax(1, scale));
    m->paint(on, centre, start, final, border);
    if (!direct)
        return;
    // The raster painter has written the cell: its pixels can be read while it stays active.
    ChartDirectTarget::rowsOfRect(image, QRect(qx * side, qy * side, side, side), rows + size_t(cell) * size_t(side));
    uint *to = pixels + size_t(cell) * size_t(side) * size_t(side);
    for (int y = 0; y < side; ++y) {
        const uint *from = reinterpret_cast<const uint *>(image.constScanLine(qy * side + y)) + qx * side;
        std::copy(from, from + side, to + y * side);
    }
}

struct MarkerWalkAhead;

// An atlas drawn at once: a second thread takes its cells one after another, and the paint's own thread takes
// those left when it comes to the markers. A marker keeps within its cell, so the two never touch the same pixel
// and the cells come out as drawn one by one.
struct AtlasCells
{
    const void *owner = nullptr;
    ChartMarker *marker = nullptr;
    QColor start, final, border;
    int side = 0, scale = 0;
    bool direct = false;
    QPainter::RenderHints hints;
    QImage atlas;
    QImage other; // the same pixels: each thread's painter has a device of its own
    std::vector<ChartDirectTarget::Row> rows;
    std::vector<uint> pixels;
    std::atomic<int> next {0};
    QSemaphore done;
    QSemaphore drawn; // as done, for the walk ahead alone
    bool started = false, waited = false;
    // The markers' walk made over these cells meanwhile, if one is; it draws cells too.
    std::unique_ptr<MarkerWalkAhead> walk;

    void drawOn(QImage &image)
    {
        QPainter on(&image);
        on.setRenderHints(hints);
        for (int cell; (cell = next.fetch_add(1)) < kSubPixelSteps * kSubPixelSteps;)
            drawAtlasCell(marker, start, final, border, side, scale, direct, rows.data(), pixels.data(), &on, image,
                    cell);
    }
    void begin()
    {
        started = true;
        atlasThreads().start([this] {
            // The paint's own thread draws the cells left when it comes to the markers.
            vln_chartThreadYields();
            drawOn(other);
            drawn.release();
            done.release();
        });
    }
    void wait()
    {
        if (started && !waited)
            done.acquire();
        waited = true;
    }
    // The walk first: it reads the cells.
    ~AtlasCells();
};

// The atlas a series item began before its area or line, taken by its markers.
thread_local std::unique_ptr<AtlasCells> s_atlasCells;

// int(std::round(v)), half away from zero, without a library call where an int holds the result: a million
// labels are placed through here.
inline int roundedInt(double v)
{
    if (!(std::fabs(v) < 2147483647.0))
        return int(std::round(v));
    const int t = int(v);
    const double f = v - t;
    return t + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0);
}

// A raster painter at one device pixel per pixel, shifted by whole pixels, laying each colour as it is.
bool paintsWholePixels(QPainter *painter)
{
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Copies are placed exactly only on a raster device whose painter shifts by whole pixels at most. Without
// antialiasing an edge jumps by a whole pixel for the least shift: each marker is drawn where it is. A copy
// blends fill and outline in one step, which only plain blending at full opacity leaves unchanged.
bool copiesLandOnPixels(QPainter *painter)
{
    return painter->testRenderHint(QPainter::Antialiasing) && paintsWholePixels(painter);
}

// A painter that scales by a whole factor above one (a device pixel ratio of 2, say) and shifts by whole device
// pixels, onto a premultiplied image at full opacity in plain blending clipped to whole pixels: marker copies are
// made at device resolution and blended there, at device pixels (no shift). The factor, or 0.
int copiesScale(QPainter *painter, ChartDirectTarget *target)
{
    if (!painter->testRenderHint(QPainter::Antialiasing))
        return 0;
    const QTransform t = painter->deviceTransform();
    const double f = t.m11();
    if (t.type() != QTransform::TxScale || !(f > 1.0) || f > 4.0 || f != std::floor(f) || t.m22() != f
            || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return 0;
    const ChartDirectTarget d = ChartDirectTarget::ofDevice(painter);
    QPaintEngine *engine = painter->paintEngine();
    if (!d.usable() || !engine || !engine->paintDevice() || engine->paintDevice()->devicePixelRatio() != f)
        return 0;
    *target = d;
    return int(f);
}

// Marker copies that later copies hide. A copy's opaque pixels replace what lies under them, and its clear ones
// change nothing, so a copy whose every inked pixel lies under opaque pixels of later copies leaves the picture
// as it is. Walking the copies from the last, each one is tested against the opaque pixels of those after it.
// Pixels outside the region count as uncovered, which only keeps copies.
class HiddenCopies
{
public:
    // A region of at most kLargestRegion pixels a side, or none.
    static const int kLargestRegion = 8192;

    bool begin(const QRect &region, int side, int cells)
    {
        if (region.isEmpty() || region.width() > kLargestRegion || region.height() > kLargestRegion || side <= 0
                || side > 32)
            return false;
        m_region = region;
        m_side = side;
        m_stride = (region.width() + 63) / 64 + 1; // one spare word: a copy's row may spill into it
        m_opaque.assign(size_t(m_stride) * size_t(region.height()), 0);
        m_blocksStride = (region.width() + 7) / 8 / 64 + 2; // read eight bytes from any block's byte
        m_blockRows = (region.height() + 7) / 8;
        m_opaqueBlocks.assign(size_t(m_blocksStride) * size_t(m_blockRows), 0);
        m_ink.assign(size_t(cells) * size_t(side), 0);
        m_solid.assign(m_ink.size(), 0);
        m_inked.assign(size_t(cells), 0);
        m_inkBox.assign(size_t(cells), InkBox());
        return true;
    }

    // Notes which pixels of an atlas cell carry ink and which are opaque. The cell's pixels are read from
    // `pixels`, its rows one after another, where they are kept so: the atlas's rows lie pages apart.
    void learnCell(const QImage &atlas, int cell, const QPoint &corner, const uint *pixels = nullptr)
    {
        m_inked[size_t(cell)] = 0;
        for (int r = 0; r < m_side; ++r) {
            const QRgb *line = pixels
                    ? pixels + size_t(r) * size_t(m_side)
                    : reinterpret_cast<const QRgb *>(atlas.constScanLine(corner.y() + r)) + corner.x();
            quint32 ink = 0, solid = 0;
            for (int c = 0; c < m_side; ++c) {
                if (line[c] != 0)
                    ink |= quint32(1) << c;
                if (qAlpha(line[c]) == 255)
                    solid |= quint32(1) << c;
            }
            m_ink[size_t(cell) * size_t(m_side) + size_t(r)] = ink;
            m_solid[size_t(cell) * size_t(m_side) + size_t(r)] = solid;
            if (ink)
                m_inked[size_t(cell)] |= quint32(1) << r;
        }
        learnBox(cell);
    }

    // Gives a cell the pixels it may ink and the ones it surely covers opaquely, a row of bits each.
    void setCell(int cell, const quint32 *ink, const quint32 *solid)
    {
        std::copy(ink, ink + m_side, m_ink.begin() + std::ptrdiff_t(cell) * m_side);
        std::copy(solid, solid + m_side, m_solid.begin() + std::ptrdiff_t(cell) * m_side);
        m_inked[size_t(cell)] = 0;
        for (int r = 0; r < m_side; ++r)
            m_inked[size_t(cell)] |= quint32(ink[r] != 0) << r;
        learnBox(cell);
    }

    // The rows of the copy of `cell` with its top-left at `corner` (a bit a row from the top) that ink a pixel the
    // copies tested before it leave showing; none when it is hidden. When some are, its opaque pixels hide what
    // comes earlier. A copy blended over an opaque pixel replaces it whatever lay beneath, so a row of which
    // every inked pixel is covered later changes nothing that stays. `inked` gets the rows with any ink, and
    // `columns` the columns of the pixels left showing (a bit a column from the left), which alone need blending.
    quint32 shownRows(int cell, const QPoint &corner, quint32 *inked, quint32 *columns)
    {
        const quint32 *ink = m_ink.data() + size_t(cell) * size_t(m_side);
        const int x = corner.x() - m_region.left(), y = corner.y() - m_region.top();
        if (x < 0 || y < 0 || x > m_region.width() - m_side || y > m_region.height() - m_side) {
            *inked = m_side == 32 ? ~quint32(0) : (quint32(1) << m_side) - 1;
            *columns = *inked;
            return *inked;
        }
        const quint32 *solid = m_solid.data() + size_t(cell) * size_t(m_side);
        const quint32 any = m_inked[size_t(cell)];
        *inked = any;
        *columns = 0;
        if (!any)
            return 0;
        // Most copies of a crowded series land where every pixel is opaque already: a few bits a block of eight
        // by eight pixels tell, where the copy's rows would be read from all over the region.
        const InkBox &box = m_inkBox[size_t(cell)];
        if (blocksOpaque((x + box.left) >> 3, (x + box.right) >> 3, (y + box.top) >> 3, (y + box.bottom) >> 3))
            return 0;
        // Eight bytes from the one holding the copy's first column: the row's bits, up to 32, shifted by less than
        // eight, fit in them. Read least byte first, so that the bits of each byte stay the same pixels.
        const int shift = x & 7;
        const size_t line = size_t(m_stride) * sizeof(quint64);
        uchar *bytes = reinterpret_cast<uchar *>(m_opaque.data()) + size_t(y) * line + size_t(x >> 3);
        quint32 shown = 0;
        quint64 open = 0;
        // A row's own opaque pixels may cover it once it is tested: the rows of one copy are apart, and the
        // pixels of a hidden copy add nothing.
        const int last = 31 - __builtin_clz(any);
        for (int r = __builtin_ctz(any); r <= last; ++r) {
            uchar *at = bytes + size_t(r) * line;
            quint64 have = qFromUnaligned<quint64>(at);
            have = qFromLittleEndian(have);
            const quint64 need = quint64(ink[r]) << shift;
            shown |= quint32((have & need) != need) << r;
            open |= need & ~have;
            have |= quint64(solid[r]) << shift;
            qToUnaligned(qToLittleEndian(have), at);
        }
        *columns = quint32(open >> shift);
        // A copy left wholly hidden adds no opaque pixel.
        if (shown)
            learnBlocks((x + box.left) >> 3, (x + box.right) >> 3, (y + box.top) >> 3, (y + box.bottom) >> 3);
        return shown;
    }

    // Whether the copy of `cell` with its top-left at `corner` is hidden by the copies tested before it; when it
    // is not, its opaque pixels hide what comes earlier.
    bool hidden(int cell, const QPoint &corner)
    {
        const int x = corner.x() - m_region.left(), y = corner.y() - m_region.top();
        if (x < 0 || y < 0 || x > m_region.width() - m_side || y > m_region.height() - m_side)
            return false;
        const quint32 *ink = m_ink.data() + size_t(cell) * size_t(m_side);
        const quint32 *solid = m_solid.data() + size_t(cell) * size_t(m_side);
        const int word = x >> 6, shift = x & 63;
        quint64 *row = m_opaque.data() + size_t(y) * size_t(m_stride) + size_t(word);
        bool covered = true;
        for (int r = 0; r < m_side && covered; ++r, row += m_stride) {
            const quint64 lo = quint64(ink[r]) << shift, hi = shift ? quint64(ink[r]) >> (64 - shift) : 0;
            covered = (row[0] & lo) == lo && (row[1] & hi) == hi;
        }
        if (covered)
            return true;
        row = m_opaque.data() + size_t(y) * size_t(m_stride) + size_t(word);
        for (int r = 0; r < m_side; ++r, row += m_stride) {
            row[0] |= quint64(solid[r]) << shift;
            if (shift)
                row[1] |= quint64(solid[r]) >> (64 - shift);
        }
        return false;
    }

private:
    // The rows and columns of a cell with ink, from the first to the last.
    struct InkBox
    {
        quint8 left = 0, right = 0, top = 0, bottom = 0;
    };
    void learnBox(int cell)
    {
        const quint32 *ink = m_ink.data() + size_t(cell) * size_t(m_side);
        quint32 columns = 0;
        for (int r = 0; r < m_side; ++r)
            columns |= ink[r];
        const quint32 rows = m_inked[size_t(cell)];
        InkBox &box = m_inkBox[size_t(cell)];
        box = InkBox();
        if (!rows)
            return;
        box.left = quint8(__builtin_ctz(columns));
        box.right = quint8(31 - __builtin_clz(columns));
        box.top = quint8(__builtin_ctz(rows));
        box.bottom = quint8(31 - __builtin_clz(rows));
    }
    // The bits of the blocks of eight by eight pixels every pixel of which within the region is opaque, from
    // block column `from` on, least first.
    quint64 opaqueBlocksFrom(int row, int from) const
    {
        const uchar *bytes = reinterpret_cast<const uchar *>(m_opaqueBlocks.data())
                + size_t(row) * size_t(m_blocksStride) * sizeof(quint64) + size_t(from >> 3);
        return qFromLittleEndian(qFromUnaligned<quint64>(bytes)) >> (from & 7);
    }
    // Whether every block of columns [left, right] and rows [top, bottom] (within the region, a few apart) is
    // opaque throughout.
    bool blocksOpaque(int left, int right, int top, int bottom) const
    {
        const quint64 wanted = (quint64(1) << (right - left + 1)) - 1;
        for (int row = top; row <= bottom; ++row) {
            if ((opaqueBlocksFrom(row, left) & wanted) != wanted)
                return false;
        }
        return true;
    }
    // Marks those of the blocks of columns [left, right] and rows [top, bottom] that have become opaque
    // throughout. A block reaching past the region's last row or column keeps its pixels there clear: it never
    // is.
    void learnBlocks(int left, int right, int top, int bottom)
    {
        const size_t line = size_t(m_stride) * sizeof(quint64);
        const uchar *opaque = reinterpret_cast<const uchar *>(m_opaque.data());
        uchar *blocks = reinterpret_cast<uchar *>(m_opaqueBlocks.data());
        for (int row = top; row <= bottom && row < m_blockRows; ++row) {
            if (row * 8 + 8 > m_region.height())
                break;
            for (int column = left; column <= right; ++column) {
                bool whole = true;
                for (int r = 0; r < 8 && whole; ++r)
                    whole = opaque[size_t(row * 8 + r) * line + size_t(column)] == 0xff;
                if (whole)
                    blocks[size_t(row) * size_t(m_blocksStride) * sizeof(quint64) + size_t(column >> 3)]
                            |= uchar(1u << (column & 7));
            }
        }
    }

    QRect m_region;
    int m_side = 0;
    int m_stride = 0;
    std::vector<quint64> m_opaque;
    int m_blocksStride = 0, m_blockRows = 0;
    std::vector<quint64> m_opaqueBlocks; // a bit a block, least first, as the pixels' bits are
    std::vector<InkBox> m_inkBox;
    std::vector<quint32> m_ink;
    std::vector<quint32> m_solid;
    std::vector<quint32> m_inked; // per cell, its rows with ink
};

// The cell of a copy's place within its pixel, in steps of the pixel, and that pixel; a scaled copy's place is
// mapped to the device first.
inline int copyPhase(const QPointF &logical, int scale, const QTransform &toDevice, int *px, int *py)
{
    const QPointF c = scale > 1 ? toDevice.map(logical) : logical;
    const double fx = std::floor(c.x()), fy = std::floor(c.y());
    int qx = int(std::lround((c.x() - fx) * kSubPixelSteps));
    int qy = int(std::lround((c.y() - fy) * kSubPixelSteps));
    *px = int(fx);
    *py = int(fy);
    if (qx == kSubPixelSteps) {
        qx = 0;
        ++*px;
    }
    if (qy == kSubPixelSteps) {
        qy = 0;
        ++*py;
    }
    return qy * kSubPixelSteps + qx;
}

// A place further out than any picture reaches gets no copy.
inline bool copyReachable(const QPointF &c, int scale)
{
    const double reachable = scale > 1 ? 1e8 : 1e9;
    return std::fabs(c.x()) < reachable && std::fabs(c.y()) < reachable;
}

// How many copies the walk from the last tests before it asks whether going on pays. A test costs a few words per
// row of a copy, a tenth of blending it or less.
inline int hiddenProbe(qint64 r, int side, int n)
{
    const qint64 square = (2 * r + 1) * (2 * r + 1);
    return int(qBound(qint64(kHiddenCopiesProbe), kHiddenCopiesCoverings * square / (qint64(side) * side),
            qint64(qMax(n, kHiddenCopiesProbe))));
}

// A copy the walk from the last leaves showing: the rows still showing and the columns left showing.
struct ShownCopy
{
    QPoint corner;
    int cell;
    quint32 rows;
    quint8 first, last;
};

// What the walk from the last copy found: the copies left showing in its order, the first point it tested (the
// count where none), and the copies and rows it left out.
struct HiddenWalk
{
    std::vector<ShownCopy> shown;
    int firstTested = 0;
    int hiddenCopies = 0, hiddenRows = 0;
};

// Walking from the last copy, each is tested against the opaque pixels of those after it, until hardly any is left
// out. `place(i)` is asked for every i in turn from the last and gives its place (anything where ys[i] is not
// finite), `copyOf(place, &corner)` its cell, drawn in `atlas` by then. Rows are left out only where they are
// blended straight into the image (`direct`), each cell's pixels then kept side by side in `cellPixels` too.
template<typename Place, typename CopyOf>
void walkFromLast(HiddenWalk *walk, HiddenCopies &hidden, const QImage &atlas, const std::vector<uint> &cellPixels,
        int n, const double *ys, int side, int scale, int probe, bool direct, Place place, CopyOf copyOf)
{
    const quint32 allRows = side >= 32 ? ~quint32(0) : (quint32(1) << side) - 1;
    std::vector<bool> learnt(size_t(kSubPixelSteps * kSubPixelSteps), false);
    int firstTested = n, tested = 0, hiddenHere = 0;
    // Rows left out count as their share of a copy: the walk goes on while they save one copy in sixteen.
    // Rows of small copies are blended in about the time they are tested: there only whole copies count.
    qint64 rowsTested = 0, rowsLeft = 0;
    const bool rowsCount = side >= kHiddenRowsSide;
    for (int i = n - 1; i >= 0; --i) {
        if (tested >= probe && (rowsCount ? rowsLeft * 16 < rowsTested : hiddenHere * 16 < tested))
            break;
        firstTested = i;
        const QPointF c = place(i);
        if (!std::isfinite(ys[i]))
            continue;
        if (!finitePoint(c) || !copyReachable(c, scale))
            continue;
        QPoint corner;
        const int cell = copyOf(c, &corner);
        if (!learnt[size_t(cell)]) {
            hidden.learnCell(atlas, cell, QPoint((cell % kSubPixelSteps) * side, (cell / kSubPixelSteps) * side),
                    direct ? cellPixels.data() + size_t(cell) * size_t(side) * size_t(side) : nullptr);
            learnt[size_t(cell)] = true;
        }
        ++tested;
        quint32 inked = 0, columns = 0;
        const quint32 rows = hidden.shownRows(cell, corner, &inked, &columns);
        rowsTested += __builtin_popcount(inked);
        if (rows) {
            walk->shown.push_back({corner, cell, direct ? rows : allRows, quint8(__builtin_ctz(columns)),
                    quint8(31 - __builtin_clz(columns))});
            if (direct) {
                const int left = __builtin_popcount(inked & ~rows);
                rowsLeft += left;
                walk->hiddenRows += left;
            }
        } else {
            rowsLeft += __builtin_popcount(inked);
            ++hiddenHere;
            ++walk->hiddenCopies;
        }
    }
    walk->firstTested = firstTested;
}

// The walk from the last copy of a crowded area's markers, made on its own thread while the area is painted: it
// needs the places and the atlas's cells, not the picture. It draws the cells left of the atlas first. What it
// was made for is checked again when the markers are painted; the walk is made there where it differs.
struct MarkerWalkAhead
{
    // Within the one paint it is made in: its values by the table's revision too, not their address alone.
    int n = 0;
    const double *xs = nullptr, *ys = nullptr;
    quint64 revision = 0;
    ChartPolarViewItem::Placer placer;
    QRect region;
    int side = 0, scale = 0, probe = 0;
    bool direct = false;
    QTransform toDevice; // its own: a transform works out its type when first asked
    QImage image; // the atlas's pixels, for this thread's painter
    HiddenCopies hidden;
    HiddenWalk result;
    QSemaphore done;
    bool started = false, waited = false;

    bool sameAs(int count, const double *arguments, const double *values, quint64 valuesRevision, const QRect &within,
            int copySide, int copyScale, int copyProbe, bool blended, const QTransform &device) const
    {
        return n == count && xs == arguments && ys == values && revision == valuesRevision && region == within
                && side == copySide && scale == copyScale && probe == copyProbe && direct == blended
                && toDevice == device;
    }
    void begin(AtlasCells *cells)
    {
        started = true;
        walkThreads().start([this, cells] {
            cells->drawOn(image);
            cells->drawn.acquire();
            const int half = side / 2;
            walkFromLast(
                    &result, hidden, image, cells->pixels, n, ys, side, scale, probe, direct,
                    [this](int i) { return std::isfinite(ys[i]) ? placer(xs[i], ys[i]) : QPointF(); },
                    [this, half](const QPointF &c, QPoint *corner) {
                        int px, py;
                        const int cell = copyPhase(c, scale, toDevice, &px, &py);
                        *corner = QPoint(px - half, py - half);
                        return cell;
                    });
            done.release();
        });
    }
    void wait()
    {
        if (started && !waited)
            done.acquire();
        waited = true;
    }
    ~MarkerWalkAhead() { wait(); }
};

AtlasCells::~AtlasCells()
{
    walk.reset();
    wait();
}

// The first point of ys[from..to) with the value v, which one of them has. Equal values, and so zeros of either
// sign, count alike.
inline int firstEqual(const double *ys, int from, int to, double v)
{
    int k = from;
#if defined(__SSE2__)
    const __m128d wanted = _mm_set1_pd(v);
    for (; k + 2 <= to; k += 2) {
        if (const int at = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(ys + k), wanted)))
            return k + (at & 1 ? 0 : 1);
    }
#endif
    while (k < to - 1 && !(ys[k] == v))
        ++k;
    return k;
}

// The first of ys[from..to) that is not finite; `to` where all are. Eight at a time while they all are.
inline int firstNotFinite(const double *ys, int from, int to)
{
    int k = from;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    for (; k + 8 <= to; k += 8) {
        __m128d finite = _mm_cmpeq_pd(zero, zero);
        for (int m = 0; m < 8; m += 2) {
            const __m128d v = _mm_loadu_pd(ys + k + m);
            finite = _mm_and_pd(finite, _mm_cmpeq_pd(_mm_sub_pd(v, v), zero)); // v - v is 0 for a finite v only
        }
        if (_mm_movemask_pd(finite) != 3)
            break;
    }
#endif
    while (k < to && ys[k] - ys[k] == 0)
        ++k;
    return k;
}

// The first point with the least and the first with the greatest of ys[from..to), from < to, as a pass keeping
// the first lower and the first higher one finds them; false, and nothing found, when a value is not finite. The
// extremes are taken first without the points, two values a step and in strands that do not wait for each
// other, then looked for: a spoke's run is short enough to be read twice from the nearest cache.
bool valueExtremes(const double *ys, int from, int to, int *low, int *high)
{
    double least, most;
    int k = from;
#if defined(__SSE2__)
    __m128d lo = _mm_set1_pd(ys[from]), hi = lo;
    __m128d finite = _mm_cmpeq_pd(_mm_sub_pd(lo, lo), _mm_setzero_pd()); // v - v is 0 for a finite v only
    for (; k + 2 <= to; k += 2) {
        const __m128d v = _mm_loadu_pd(ys + k);
        finite = _mm_and_pd(finite, _mm_cmpeq_pd(_mm_sub_pd(v, v), _mm_setzero_pd()));
        lo = _mm_min_pd(lo, v);
        hi = _mm_max_pd(hi, v);
    }
    if (_mm_movemask_pd(finite) != 3)
        return false;
    least = qMin(_mm_cvtsd_f64(lo), _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo)));
    most = qMax(_mm_cvtsd_f64(hi), _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi)));
#else
    least = most = ys[from];
    if (!(least - least == 0))
        return false;
#endif
    for (; k < to; ++k) {
        const double v = ys[k];
        if (!(v - v == 0))
            return false;
        least = v < least ? v : least;
        most = v > most ? v : most;
    }
    // Equal values, and so zeros of either sign, are one extreme: the first of them is the one kept.
    *low = firstEqual(ys, from, to, least);
    *high = firstEqual(ys, from, to, most);
    return true;
}

// The lists a paint places points into, kept from one paint to the next. A crowded series places tens of
// thousands of points, and its items are made anew at each update: lists of their own would grow again, page
// by page, every time. While a paint borrows them they are the item's own.
// An area painted again unchanged takes them as its last paint left them: `s_borrowedKey` says what they hold.
ChartPolarWalkKey s_borrowedKey;
bool s_borrowedKeyValid = false;
// The spokes the walk that made the lists reduced its runs on.
double s_borrowedSpokes = 0;
// Counts the times an area made the lists anew: while it stays, they hold what they held (a fill's outline key).
quint64 s_listsMade = 0;

// What a spline area's followed outline in the borrowed lists was followed for: while the lists stay as they were
// (`lists` is the count above then) and the painter, the border and the settings are as they were, the outline
// and what was found on the way stand.
struct FollowedOutline
{
    bool valid = false;
    quint64 lists = 0;
    QTransform transform;
    int width = 0, height = 0;
    bool clipping = false;
    QRectF clip;
    QPen pen;
    bool borderVisible = false;
    int fastPaths = 0;
    double cutShortCrossings = 0, settleCrossings = 0;
    qsizetype floatOutlinePoints = 0;
    qsizetype packedOutlinePoints = 0, wideStretch = 0;
    int radius = 0;
    // Found while following:
    bool gather = false;
    bool cutShort = false;
    bool floats = false; // the outline is held in s_floatOutline
    bool packed = false; // the outline is held in s_packedOutline

    bool sameAs(const FollowedOutline &o) const
    {
        return valid && o.valid && lists == o.lists && transform == o.transform && width == o.width
                && height == o.height && clipping == o.clipping && clip == o.clip && pen == o.pen
                && borderVisible == o.borderVisible && fastPaths == o.fastPaths
                && cutShortCrossings == o.cutShortCrossings && settleCrossings == o.settleCrossings
                && floatOutlinePoints == o.floatOutlinePoints && packedOutlinePoints == o.packedOutlinePoints
                && wideStretch == o.wideStretch && radius == o.radius;
    }
};
FollowedOutline s_followedOutline;
// A followed outline held as floats, x then y: grown in place, as a list of doubles is, pages mapped anew
// rather than copied.
class HeldFloats
{
public:
    ~HeldFloats() { std::free(m_data); }
    const float *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    void clear() { m_size = 0; }
    void release()
    {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    void reserve(qsizetype n)
    {
        if (n <= m_capacity)
            return;
        if (float *grown = static_cast<float *>(std::realloc(m_data, size_t(n) * sizeof(float)))) {
            m_data = grown;
            m_capacity = n;
        }
    }
    void append(float x, float y)
    {
        if (Q_UNLIKELY(m_size + 2 > m_capacity)) {
            reserve(qMax<qsizetype>(1024, 2 * m_capacity));
            if (m_size + 2 > m_capacity)
                qBadAlloc();
        }
        m_data[m_size] = x;
        m_data[m_size + 1] = y;
        m_size += 2;
    }
    // Floats [from, to) become the n at `with`, the ones after moved up or down.
    void replace(qsizetype from, qsizetype to, const float *with, qsizetype n)
    {
        const qsizetype size = m_size - (to - from) + n;
        if (size > m_capacity) {
            reserve(qMax(size, m_capacity + m_capacity / 4));
            if (size > m_capacity)
                qBadAlloc();
        }
        std::memmove(m_data + from + n, m_data + to, size_t(m_size - to) * sizeof(float));
        std::copy_n(with, n, m_data + from);
        m_size = size;
    }

private:
    float *m_data = nullptr;
    qsizetype m_size = 0, m_capacity = 0;
};
HeldFloats s_floatOutline;
ChartPackedOutline s_packedOutline;

class BorrowedPlaces
{
public:
    // Without `keyed` the lists may change and no longer hold what the key says.
    BorrowedPlaces(QList<QPointF> &positions, QList<QPointF> &outline, std::vector<uint8_t> &ends, bool keyed = false)
        : m_positions(positions), m_outline(outline), m_ends(ends)
    {
        if (!keyed)
            s_borrowedKeyValid = false;
        swapAll();
    }
    ~BorrowedPlaces() { swapAll(); }

private:
    void swapAll()
    {
        static QList<QPointF> positions, outline;
        static std::vector<uint8_t> ends;
        m_positions.swap(positions);
        m_outline.swap(outline);
        m_ends.swap(ends);
    }
    QList<QPointF> &m_positions;
    QList<QPointF> &m_outline;
    std::vector<uint8_t> &m_ends;
};

// No place: a NaN value, or an argument the angular axis cannot map. Spelt out here, as the library's own is a call.
constexpr QPointF kNowhere(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());

// Where a walk takes its places from: mapped as it goes, or kept from an earlier update. Both give the same
// doubles; `at` and `distance` are asked only for finite values.
struct MappedPlaces
{
    ChartPolarViewItem::Placer placeOf;
    const double *xs;
    const double *ys;
    double distance(int i) const { return placeOf.distance(ys[i]); }
    double angle(int i) const { return placeOf.angle(xs[i]); }
    bool nearHub(int i, double within) const
    {
        return std::fabs(distance(i)) <= within && std::isfinite(placeOf.angle(xs[i]));
    }
    QPointF at(int i) const { return placeOf(xs[i], ys[i]); }
};

struct KeptPlaces
{
    ChartPolarViewItem::Placer placeOf;
    const double *xs;
    const double *ys;
    const ChartPolarPlaces *kept;
    // Every argument's angle is finite, as are those of the least and the greatest, and the distance takes no
    // logarithm: a distance is then its value's alone.
    bool plainDistances = false;
    // Not finite where the angle is not: the walk asks for a distance only together with a finite angle.
    double distance(int i) const
    {
        if (plainDistances)
            return std::isfinite(ys[i]) ? placeOf.distance(ys[i]) : std::numeric_limits<double>::quiet_NaN();
        return kept->distance(i, placeOf, xs, ys);
    }
    double angle(int i) const { return placeOf.angle(xs[i]); }
    // The distance is finite only where the angle is too.
    bool nearHub(int i, double within) const { return std::fabs(distance(i)) <= within; }
    QPointF at(int i) const { return kept->at(i, placeOf, xs, ys); }
};

// A clip that takes whole pixels or none: copies hidden by later ones are hidden the same way inside it.
// The pixels of a side x side square at `corner` that a circle marker of rim radius r centred at c may ink, and
// the ones its opaque fill surely covers, all in device pixels. The outline, a pen round the rim, reaches
// `penHalf` outside it (half a pixel, twice that at a scale of 2) and softens no pixel it does not reach; the fill
// paints each pixel whose centre lies inside the rim, and what the outline lays over an opaque pixel leaves it
// opaque. A quarter of a pixel more either way holds the painter's rounding of the circle; `spread` widens the
// ink and narrows the solid pixels further, for masks that hold for every centre that near c.
void circleMasks(const QPointF &c, double r, double penHalf, double spread, const QPoint &corner, int side, bool opaque,
        quint32 *ink, quint32 *solid)
{
    const double outer = r + penHalf + 0.25 + spread, inner = r - 0.25 - spread;
    const double dx = c.x() - corner.x();
    // Bits first..last of a row, clamped to the square.
    auto span = [side](double first, double last) -> quint32 {
        const double lo = qMax(0.0, first), hi = qMin(double(side - 1), last);
        if (!(lo <= hi))
            return 0;
        const int a = int(lo), b = int(hi);
        const quint64 bits = ((quint64(1) << (b + 1)) - 1) & ~((quint64(1) << a) - 1);
        return quint32(bits);
    };
    for (int row = 0; row < side; ++row) {
        const double top = corner.y() + row - c.y(), bottom = top + 1, middleY = top + 0.5;
        const double nearY = top > 0 ? top : bottom < 0 ? -bottom : 0;
        ink[row] = 0;
        solid[row] = 0;
        if (nearY <= outer) {
            // Columns whose pixel reaches within `outer` of the centre.
            const double w = std::sqrt(outer * outer - nearY * nearY);
            ink[row] = span(std::ceil(dx - w - 1), std::floor(dx + w));
        }
        if (opaque && inner > 0 && std::fabs(middleY) <= inner) {
            // Columns whose pixel centre lies within `inner`.
            const double w = std::sqrt(inner * inner - middleY * middleY);
            solid[row] = span(std::ceil(dx - 0.5 - w), std::floor(dx - 0.5 + w));
        }
    }
}

bool clipTakesWholePixels(QPainter *painter)
{
    if (!painter->hasClipping())
        return true;
    const QRegion region = painter->clipRegion();
    if (region.rectCount() > 1)
        return false;
    const QRectF bounds = painter->clipBoundingRect();
    return bounds.left() == std::floor(bounds.left()) && bounds.top() == std::floor(bounds.top())
            && bounds.right() == std::floor(bounds.right()) && bounds.bottom() == std::floor(bounds.bottom());
}

// The same in device pixels: under a scale of 1.5 a clip on whole pixels cuts device pixels in half.
bool clipTakesWholeDevicePixels(QPainter *painter)
{
    if (!painter->hasClipping())
        return true;
    if (painter->clipRegion().rectCount() > 1)
        return false;
    const QRectF bounds = painter->deviceTransform().mapRect(painter->clipBoundingRect());
    return bounds.left() == std::floor(bounds.left()) && bounds.top() == std::floor(bounds.top())
            && bounds.right() == std::floor(bounds.right()) && bounds.bottom() == std::floor(bounds.bottom());
}

// A raster painter that scales alike both ways by a factor from 1 to 4 (a device pixel ratio, say), neither turns
// nor shears, and lays each colour as it is: the factor, or 0.
double plainDeviceScale(QPainter *painter)
{
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return 0;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() >= 1.0) || t.m11() > 4.0 || t.m22() != t.m11())
        return 0;
    return t.m11();
}

// The square of device pixels a circle marker of `size` is tested in on `painter`, its centre's pixel in the
// middle with room for the outline's reach; no square (side 0) where the painter does not lay colours as they are
// or the square would be wider than 32.
struct CircleMarkerSquare
{
    CircleMarkerSquare(QPainter *painter, int size)
    {
        scale = plainDeviceScale(painter);
        rim = size / 2.0 * scale;
        penHalf = 0.5 * scale;
        if (scale > 0 && size > 0 && rim + penHalf < 14)
            side = 2 * (int(std::ceil(rim + penHalf + 0.25)) + 1) + 1;
    }
    // Centres are sorted into kPhases x kPhases cells by where they lie within their pixel; one pair of masks
    // holds for every centre of a cell, as far as the cell's middle from its corners, and more.
    static const int kPhases = 64;
    static constexpr double kCellReach = 0.012; // sqrt(2) / 128, rounded up

    // The top-left pixel of the square about a centre in device pixels, which lies within 1e9 of the origin.
    QPoint corner(const QPointF &device) const
    {
        return QPoint(int(std::floor(device.x())) - side / 2, int(std::floor(device.y())) - side / 2);
    }
    static int cell(const QPointF &device)
    {
        const int qx = qMin(kPhases - 1, int((device.x() - std::floor(device.x())) * kPhases));
        const int qy = qMin(kPhases - 1, int((device.y() - std::floor(device.y())) * kPhases));
        return qy * kPhases + qx;
    }
    // The masks of a cell, from the square's top-left pixel.
    void masks(int cell, bool opaque, quint32 *ink, quint32 *solid) const
    {
        const double half = side / 2;
        const QPointF middle(half + ((cell % kPhases) + 0.5) / kPhases, half + ((cell / kPhases) + 0.5) / kPhases);
        circleMasks(middle, rim, penHalf, kCellReach, QPoint(0, 0), side, opaque, ink, solid);
    }
    double scale = 0, rim = 0, penHalf = 0;
    int side = 0;
};

// Circle markers in the series' colours that the painter draws one by one, as it does when it does not smooth,
// drawn as the marker draws each: the same fill by the painter, the same outline by the thin pen. The painter's pen
// is set once for all fills rather than around each, and the outlines are laid onto the target the thin pen takes
// from the painter, asked for once; a marker's own set-up and its questions to the painter cost as much as its
// fill.
class PaintedCircles
{
public:
    bool begin(QPainter *painter, const ChartMarker *marker, const QColor &start, const QColor &final,
            const QColor &border)
    {
        ChartPainter *chartPainter = ChartPainter::painter();
        const ChartFillDrawHelper *fill = marker->fillHelper();
        m_first = start;
        m_second = final;
        int kind = 0;
        // The marker's outline leaves a brush on the painter to fill it too: only a painter without one.
        if (!(ChartPolarViewSeriesItem::fastPaths() & ChartPolarViewSeriesItem::DrawnCircles)
                || marker->type() != ChartMarker::MarkerCircle || !marker->isVisible() || marker->size() <= 0
                || chartPainter->isShadowMode() || !fill || fill->fillStyle() != Qt::LinearGradientPattern
                || !vln_chartGradientOrder(fill->gradientDirection(), &kind, &m_first, &m_second)
                || painter->brush().style() != Qt::NoBrush || !painter->paintEngine()
                || !painter->paintEngine()->paintDevice())
            return false;
        m_outline = marker->borderVisible();
        if (m_outline) {
            // Under the hints the outline is stroked with.
            chartPainter->beginAntialiasing(painter);
            const bool thin = vln_chartThinStrokeTarget(painter,
                    QPen(QBrush(border, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), &m_target);
            chartPainter->endAntialiasing(painter);
            if (!thin)
                return false;
        }
        const QPaintDevice *device = painter->paintEngine()->paintDevice();
        m_device = QSize(device->width(), device->height());
        m_painter = painter;
        m_radius = marker->size() / 2.0;
        m_border = border;
        m_pen = painter->pen();
        m_brush = painter->brush();
        // The fill's pen, as the fill sets it.
        painter->setPen(QColor(Qt::transparent));
        return true;
    }

    void draw(const QPointF &c)
    {
        const QRectF rect(c - QPointF(m_radius, m_radius), QSizeF(2 * m_radius, 2 * m_radius));
        QRadialGradient gradient(c, m_radius);
        gradient.setColorAt(0, m_first);
        gradient.setColorAt(1, m_second);
        m_painter->setBrush(gradient);
        m_painter->drawEllipse(rect);
        ++s_paintedCircles;
        if (!m_outline || vln_chartThinEllipseOn(m_target, m_device, rect, m_border))
            return;
        // An outline reaching off the device is the painter's, with the painter's own pen and brush.
        m_painter->setPen(m_pen);
        m_painter->setBrush(m_brush);
        ChartPainter *chartPainter = ChartPainter::painter();
        chartPainter->beginAntialiasing(m_painter);
        chartPainter->drawCircle(m_painter, c, m_radius, m_border, 1);
        chartPainter->endAntialiasing(m_painter);
        m_painter->setPen(QColor(Qt::transparent));
    }

    void end()
    {
        if (!m_painter)
            return;
        m_painter->setPen(m_pen);
        m_painter->setBrush(m_brush);
        m_painter = nullptr;
    }

    bool active() const { return m_painter != nullptr; }

private:
    QPainter *m_painter = nullptr;
    double m_radius = 0;
    QColor m_first, m_second, m_border;
    bool m_outline = false;
    ChartDirectTarget m_target;
    QSize m_device;
    QPen m_pen;
    QBrush m_brush;
};

// floor, done here: without the processor's rounding instructions the library's own is a call per point.
inline double spokeFloor(double v)
{
    if (!(std::fabs(v) < 4e15))
        return std::floor(v);
    const double t = double(qint64(v));
    return t > v ? t - 1 : t;
}

// The first argument past i (on spoke s) that lies on another spoke, the arguments being in order and `end` past
// the last to look at. Evenly spread arguments give runs as long as the one before, or a point more or less: that
// guess is tried first, and costs a look or two in place of a gallop, then halving.
template<typename SpokeOf>
int spokeRunEnd(const double *xs, int i, double s, int guess, int end, const SpokeOf &spokeOf)
{
    if (guess > 0) {
        int e = qMin(i + guess, end);
        for (int tries = 0; tries < 3; ++tries) {
            if (!(spokeOf(xs[e - 1]) == s)) {
                if (e - 1 <= i)
                    break;
                --e;
            } else if (e < end && spokeOf(xs[e]) == s) {
                ++e;
            } else {
                return e;
            }
        }
    }
    int inside = i, step = 1;
    while (inside + step < end && spokeOf(xs[inside + step]) == s) {
        inside += step;
        step *= 2;
    }
    int outside = qMin(inside + step, end);
    while (outside - inside > 1) {
        const int middle = inside + (outside - inside) / 2;
        if (spokeOf(xs[middle]) == s)
            inside = middle;
        else
            outside = middle;
    }
    return outside;
}
} // namespace

// Series privates

ChartView *ChartPolarSeriesPrivate::createView(QObject *chart)
{
    return new ChartPolarView2D(chart);
}

bool ChartPolarSeriesPrivate::isCompatibleView(ChartView *view)
{
    return qobject_cast<ChartPolarView2D *>(view) != nullptr;
}

ChartSeriesItem *ChartPolarPointSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarPointSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarLineSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarLineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarSplineSeries2DPrivate::createSeriesItem(
        ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarSplineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarAreaSeries2DPrivate::createSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarViewLineSeriesItem(table, viewItem);
}

ChartSeriesItem *ChartPolarSplineAreaSeries2DPrivate::createSeriesItem(
        ChartDataTablePrivate *table, ChartViewItem *viewItem)
{
    return new ChartPolarSplineAreaSeriesItem(table, viewItem);
}

ChartSeriesLabelItem *ChartPolarPointSeriesLabelPrivate::createLabelItem(
        ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    return new ChartPolarPointSeriesLabelItem(vln_q_ptr, pointItem, parent);
}

// Series

ChartPolarPointSeriesLabel::ChartPolarPointSeriesLabel(QObject *parent)
    : ChartPointSeriesLabel(*new ChartPolarPointSeriesLabelPrivate, parent)
{ }

static ChartPolarPointSeries2DPrivate *pointPrivate(const ChartPolarPointSeries2D *series)
{
    return static_cast<ChartPolarPointSeries2DPrivate *>(series->seriesPrivate());
}

ChartPolarPointSeries2D::ChartPolarPointSeries2D() : ChartSeries2D(*new ChartPolarPointSeries2DPrivate, nullptr)
{
    init();
}

ChartPolarPointSeries2D::ChartPolarPointSeries2D(ChartPolarPointSeries2DPrivate &d) : ChartSeries2D(d, nullptr)
{
    init();
}

void ChartPolarPointSeries2D::init()
{
    ChartPolarPointSeries2DPrivate *d = pointPrivate(this);
    d->marker = new ChartMarker(this);
    d->setLabel(new ChartPolarPointSeriesLabel);
}

ChartPolarPointSeries2D::~ChartPolarPointSeries2D() = default;

ChartPolarPointSeriesLabel *ChartPolarPointSeries2D::label() const
{
    return qobject_cast<ChartPolarPointSeriesLabel *>(ChartSeries::label());
}

ChartMarker *ChartPolarPointSeries2D::marker() const
{
    return pointPrivate(this)->marker;
}

int ChartPolarPointSeries2D::markerSize() const
{
    return marker()->size();
}

void ChartPolarPointSeries2D::setMarkerSize(int size)
{
    marker()->setSize(size);
}

bool ChartPolarPointSeries2D::markerBorderVisible() const
{
    return marker()->borderVisible();
}

void ChartPolarPointSeries2D::setMarkerBorderVisible(bool visible)
{
    marker()->setBorderVisible(visible);
}

ChartMarker::Type ChartPolarPointSeries2D::markerType() const
{
    return ChartMarker::Type(marker()->type());
}

void ChartPolarPointSeries2D::setMarkerType(ChartMarker::Type type)
{
    marker()->setType(type);
}

bool ChartPolarPointSeries2D::isMarkerVisible() const
{
    return marker()->isVisible();
}

void ChartPolarPointSeries2D::setMarkerVisible(bool visible)
{
    marker()->setVisible(visible);
}

static void createLineHelper(ChartPolarLineSeries2D *series, ChartPolarLineSeries2DPrivate *d)
{
    d->lineHelper = new ChartLineDrawHelper(series);
    d->lineHelper->setThickness(2);
}

ChartPolarLineSeries2D::ChartPolarLineSeries2D() : ChartPolarPointSeries2D(*new ChartPolarLineSeries2DPrivate)
{
    createLineHelper(this, static_cast<ChartPolarLineSeries2DPrivate *>(seriesPrivate()));
}

ChartPolarLineSeries2D::ChartPolarLineSeries2D(ChartPolarLineSeries2DPrivate &d) : ChartPolarPointSeries2D(d)
{
    createLineHelper(this, &d);
}

ChartLineDrawHelper *ChartPolarLineSeries2D::lineHelper() const
{
    return static_cast<ChartPolarLineSeries2DPrivate *>(seriesPrivate())->lineHelper;
}

ChartPolarSplineSeries2D::ChartPolarSplineSeries2D() : ChartPolarLineSeries2D(*new ChartPolarSplineSeries2DPrivate) { }

static ChartPolarAreaSeries2DPrivate *areaPrivateOf(const ChartPolarAreaSeries2D *series)
{
    return static_cast<ChartPolarAreaSeries2DPrivate *>(series->seriesPrivate());
}

static void createAreaParts(ChartPolarAreaSeries2D *series, ChartPolarAreaSeries2DPrivate *d)
{
    d->border = new ChartBorder(series);
    d->fill = new ChartFillDrawHelper(series);
    d->fill->setFillStyle(Qt::LinearGradientPattern);
}

ChartPolarAreaSeries2D::ChartPolarAreaSeries2D() : ChartPolarPointSeries2D(*new ChartPolarAreaSeries2DPrivate)
{
    createAreaParts(this, areaPrivateOf(this));
}

ChartPolarAreaSeries2D::ChartPolarAreaSeries2D(ChartPolarAreaSeries2DPrivate &d) : ChartPolarPointSeries2D(d)
{
    createAreaParts(this, &d);
}

int ChartPolarAreaSeries2D::transparency() const
{
    return areaPrivateOf(this)->transparency;
}

void ChartPolarAreaSeries2D::setTransparency(int transparency)
{
    // Outside 0..255 the fill colours would be invalid and the area would vanish.
    const int bounded = qBound(0, transparency, 255);
    ChartPolarAreaSeries2DPrivate *d = areaPrivateOf(this);
    if (d->transparency == bounded)
        return;
    d->transparency = bounded;
    internalUpdate(ChartObject::UpdateView);
}

ChartBorder *ChartPolarAreaSeries2D::border() const
{
    return areaPrivateOf(this)->border;
}

ChartFillDrawHelper *ChartPolarAreaSeries2D::fillHelper() const
{
    return areaPrivateOf(this)->fill;
}

ChartPolarSplineAreaSeries2D::ChartPolarSplineAreaSeries2D()
    : ChartPolarAreaSeries2D(*new ChartPolarSplineAreaSeries2DPrivate)
{ }

// Series items

ChartPolarViewSeriesItem::ChartPolarViewSeriesItem(ChartDataTablePrivate *table, ChartViewItem *viewItem)
    : Chart2DViewSeriesItem(table, viewItem, false)
{ }

ChartPolarViewItem *ChartPolarViewSeriesItem::polarViewItem() const
{
    // Polar series only ever join polar views.
    return static_cast<ChartPolarViewItem *>(m_viewItem);
}

ChartPolarPointSeries2D *ChartPolarViewSeriesItem::polarSeries() const
{
    ChartSeries *s = series();
    return s ? static_cast<ChartPolarPointSeries2D *>(s) : nullptr;
}

ChartMarker *ChartPolarViewSeriesItem::marker() const
{
    ChartPolarPointSeries2D *s = polarSeries();
    return s ? s->marker() : nullptr;
}

QPointF ChartPolarViewSeriesItem::positionOf(const ChartSeriesPointItem *pointItem) const
{
    const double value = pointItem->value();
    ChartPolarViewItem *view = polarViewItem();
    if (!std::isfinite(value) || !view)
        return QPointF(qQNaN(), qQNaN());
    return view->pointOf(argumentOf(pointItem->point()), value);
}

QPointF ChartPolarViewSeriesItem::positionOfIndex(int index) const
{
    ChartPolarViewItem *view = polarViewItem();
    if (!view || index < 0 || index >= placeCount())
        return QPointF(qQNaN(), qQNaN());
    const double value = placeValues()[index];
    if (!std::isfinite(value))
        return QPointF(qQNaN(), qQNaN());
    return view->pointOf(m_arguments.at(index), value);
}

QPointF ChartPolarViewSeriesItem::markerCentre(const QPointF &position) const
{
    if (!marksWholePixels())
        return position;
    return QPointF(vln_chartNearestPixel(position.x()), vln_chartNearestPixel(position.y()));
}

int ChartPolarViewSeriesItem::placeCount() const
{
    if (!m_table)
        return 0;
    const qsizetype n = qMin<qsizetype>(qMin<qsizetype>(pointItemCount(), m_arguments.size()), m_table->count());
    return int(qMin<qsizetype>(n, m_table->summary().ys.size()));
}

const double *ChartPolarViewSeriesItem::placeValues() const
{
    return m_table ? m_table->summary().ys.constData() : nullptr;
}

// Kept places

namespace {
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The spokes a walk reduces runs of points on. Spokes this far apart where the farthest point lies stay within a
// pixel of each other everywhere nearer the centre. The distance grows or shrinks with the value, so the farthest
// point has the largest or the smallest value; values outside the axis reach past the rim.
double spokesOf(ChartPolarViewItem *view, const ChartTableSummary &summary)
{
    double reach = qMax(1, view->radius());
    ChartPolarAxisYItem *axisY = view->axisYItem();
    if (axisY && summary.anyY) {
        const double far = qMax(std::fabs(axisY->distanceOf(summary.minY)), std::fabs(axisY->distanceOf(summary.maxY)));
        if (std::isfinite(far) && far >= 1 && far < reach)
            reach = far;
    }
    return std::ceil(2 * M_PI * reach / kSpokePixels);
}

bool samePlacer(const ChartPolarViewItem::Placer &p, const ChartPolarViewItem::Placer &k)
{
    return p.usable == k.usable && sameBits(p.angle.base, k.angle.base) && sameBits(p.angle.scale, k.angle.scale)
            && sameBits(p.angle.rangeStart, k.angle.rangeStart) && sameBits(p.angle.span, k.angle.span)
            && p.distance.logarithmic == k.distance.logarithmic && p.distance.empty == k.distance.empty
            && p.distance.reversed == k.distance.reversed && sameBits(p.distance.scale, k.distance.scale)
            && sameBits(p.distance.min, k.distance.min) && sameBits(p.distance.span, k.distance.span)
            && sameBits(p.distance.radius, k.distance.radius) && sameBits(p.cx, k.cx) && sameBits(p.cy, k.cy);
}
} // namespace

bool ChartPolarPlaces::sameMapping(const ChartPolarViewItem::Placer &placer, double logBase) const
{
    return samePlacer(placer, m_placer) && sameBits(logBase, m_logBase);
}

quint64 ChartPolarPointSeries2DPrivate::nextSerial()
{
    static quint64 last = 0;
    return ++last;
}

bool ChartPolarWalkKey::sameAs(const ChartPolarWalkKey &o) const
{
    return serial == o.serial && revision == o.revision && count == o.count && kind == o.kind
            && fastPaths == o.fastPaths && sorted == o.sorted && sameBits(rangeStart, o.rangeStart)
            && sameBits(rangeEnd, o.rangeEnd) && sameBits(logBase, o.logBase) && samePlacer(placer, o.placer);
}

bool ChartPolarPlaces::holds(
        const ChartPolarViewItem::Placer &placer, double logBase, quint64 revision, int count) const
{
    return m_count > 0 && m_count >= count && m_revision == revision && sameMapping(placer, logBase);
}

void ChartPolarPlaces::reserve(int count)
{
    // Appended points grow the lists by half again; a series that shrank a lot gives the room back.
    if (count <= m_capacity && count >= m_capacity / 4)
        return;
    const int capacity = count <= m_capacity
            ? count
            : int(qMin<qint64>(INT_MAX / 2, qMax<qint64>(count, qint64(m_capacity) + m_capacity / 2)));
    std::unique_ptr<double[]> xy(new double[size_t(capacity) * 2]);
    std::unique_ptr<double[]> distances(new double[size_t(capacity)]);
    const int keep = qMin(m_count, capacity);
    if (keep > 0) {
        std::memcpy(xy.get(), m_xy.get(), size_t(keep) * 2 * sizeof(double));
        std::memcpy(distances.get(), m_distances.get(), size_t(keep) * sizeof(double));
    }
    m_xy = std::move(xy);
    m_distances = std::move(distances);
    m_capacity = capacity;
}

void ChartPolarPlaces::update(const ChartPolarViewItem::Placer &placer, double logBase, quint64 revision, int count)
{
    if (count <= 0) {
        clear();
        return;
    }
    // Points appended since are placed on top of those kept; any other change places all anew.
    const bool extend = m_count > 0 && m_revision == revision && sameMapping(placer, logBase);
    if (!extend)
        m_count = 0;
    if (m_count >= count)
        return;
    reserve(count);
    const size_t words = (size_t(count) + 63) / 64;
    if (extend) {
        // Bits past the points kept were never set.
        m_placed.resize(words, 0);
        m_measured.resize(words, 0);
    } else {
        m_placed.assign(words, 0);
        m_measured.assign(words, 0);
    }
    m_placer = placer;
    m_placer.distance.axis = nullptr; // compared by its terms only, never followed
    m_logBase = logBase;
    m_revision = revision;
    m_count = count;
}

void ChartPolarPlaces::follow(
        const ChartTableSummary &summary, const ChartPolarViewItem::Placer &placer, double logBase)
{
    const int *from = nullptr, *to = nullptr;
    if (m_count <= 0 || m_revision == summary.revision || !sameMapping(placer, logBase)
            || !summary.editedSince(m_revision, &from, &to))
        return;
    for (const int *e = from; e != to; ++e) {
        const int i = *e < 0 ? ~*e : *e;
        if (i < 0 || i >= m_count)
            continue; // appended since: placed when the places extend
        m_placed[size_t(i) >> 6] &= ~(quint64(1) << (i & 63));
        m_measured[size_t(i) >> 6] &= ~(quint64(1) << (i & 63));
    }
    m_revision = summary.revision;
}

QPointF ChartPolarPlaces::place(
        int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const
{
    const QPointF p = std::isfinite(ys[i]) ? placer(xs[i], ys[i]) : kNowhere;
    m_xy[2 * size_t(i)] = p.x();
    m_xy[2 * size_t(i) + 1] = p.y();
    m_placed[size_t(i) >> 6] |= quint64(1) << (i & 63);
    return p;
}

double ChartPolarPlaces::measure(
        int i, const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys) const
{
    const double d = distanceOf(i, placer, xs, ys);
    m_distances[size_t(i)] = d;
    m_measured[size_t(i) >> 6] |= quint64(1) << (i & 63);
    return d;
}

const QPointF *ChartPolarPlaces::everyPlace(
        const ChartPolarViewItem::Placer &placer, const double *xs, const double *ys, int count) const
{
    if (count <= 0 || count > m_count)
        return nullptr;
    for (int i = 0; i < count; ++i) {
        // Not finite: the walk would break the curve there.
        if (!finitePoint(at(i, placer, xs, ys)))
            return nullptr;
    }
    static_assert(sizeof(QPointF) == 2 * sizeof(double), "a point is its two doubles");
    return reinterpret_cast<const QPointF *>(m_xy.get());
}

void ChartPolarPlaces::clear()
{
    m_count = m_capacity = 0;
    m_xy.reset();
    m_distances.reset();
    m_placed = std::vector<quint64>();
    m_measured = std::vector<quint64>();
}

const ChartPolarPlaces *ChartPolarViewSeriesItem::keptPlaces(bool make) const
{
    // Only arguments read straight from the table are known unchanged by its revision.
    const ChartTableSummary *summary = tableSummary();
    ChartPolarPointSeries2D *s = polarSeries();
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisYItem *axisY = view ? view->axisYItem() : nullptr;
    const int n = placeCount();
    if (!summary || !s || s->data() != m_table || !view || !view->axisXItem() || !axisY || !axisY->axis() || n <= 0)
        return nullptr;
    ChartPolarPlaces &places = pointPrivate(s)->places;
    const ChartPolarViewItem::Placer placer = view->placer();
    const double logBase = placer.distance.logarithmic ? axisY->axis()->logarithmicBase() : 0;
    places.follow(*summary, placer, logBase);
    if (places.holds(placer, logBase, summary->revision, n))
        return &places;
    if (!make)
        return nullptr;
    places.update(placer, logBase, summary->revision, n);
    return &places;
}

ChartPolarRuns *ChartPolarViewSeriesItem::keptRuns() const
{
    ChartPolarPointSeries2D *s = polarSeries();
    return keepsPlaces() && s && s->data() == m_table ? &pointPrivate(s)->runs : nullptr;
}

bool ChartPolarViewSeriesItem::walkKey(int kind, ChartPolarWalkKey *key) const
{
    const ChartTableSummary *summary = tableSummary();
    ChartPolarPointSeries2D *s = polarSeries();
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisXItem *axisX = view ? view->axisXItem() : nullptr;
    ChartPolarAxisYItem *axisY = view ? view->axisYItem() : nullptr;
    if (!summary || !s || s->data() != m_table || !axisX || !axisY || !axisY->axis())
        return false;
    key->serial = pointPrivate(s)->serial;
    key->revision = summary->revision;
    key->count = placeCount();
    key->kind = kind;
    key->fastPaths = s_fastPaths;
    key->sorted = m_sortedArguments;
    key->rangeStart = axisX->rangeStart();
    key->rangeEnd = axisX->rangeEnd();
    key->placer = view->placer();
    key->placer.distance.axis = nullptr; // compared by its terms only, never followed
    key->logBase = key->placer.distance.logarithmic ? axisY->axis()->logarithmicBase() : 0;
    return true;
}

void ChartPolarViewSeriesItem::sortPoints()
{
    m_sortedArguments = false;
    const int n = placeCount();
    if (const ChartTableSummary *summary = tableSummary()) {
        m_sortedArguments = summary->sortedX && summary->count == n;
        return;
    }
    // Arguments a scale wrote itself (categories) are looked at once per update.
    const double *xs = m_arguments.constData();
    bool sorted = true;
    for (int i = 0; i < n && sorted; ++i)
        sorted = std::isfinite(xs[i]) && (i == 0 || !(xs[i] < xs[i - 1]));
    m_sortedArguments = sorted;
}

template<typename SpokeOf>
bool ChartPolarRuns::follow(int edited, int n, const double *xs, const double *ys, bool ends, SpokeOf spokeOf)
{
    if (edited < 0 || edited >= n || !std::isfinite(ys[edited]))
        return false;
    const double s = spokeOf(xs[edited]);
    if (!std::isfinite(s))
        return false;
    // The run is bounded by the same points as before: the neighbours on other spokes, or not finite.
    int a = edited, b = edited;
    while (a > 0 && std::isfinite(ys[a - 1]) && spokeOf(xs[a - 1]) == s)
        --a;
    while (b + 1 < n && std::isfinite(ys[b + 1]) && spokeOf(xs[b + 1]) == s)
        ++b;
    // The codes go up by index but for the breaks between: the first code of an index at a or past it.
    size_t lo = 0, hi = codes.size();
    while (lo < hi) {
        const size_t middle = lo + (hi - lo) / 2;
        size_t m = middle;
        while (m > lo && codes[m] == kBreak)
            --m;
        if (codes[m] == kBreak || int(codes[m] >> 1) < a)
            lo = middle + 1;
        else
            hi = m;
    }
    if (lo >= codes.size() || codes[lo] == kBreak || int(codes[lo] >> 1) != a)
        return false;
    size_t end = lo;
    while (end < codes.size() && codes[end] != kBreak && int(codes[end] >> 1) <= b)
        ++end;
    // As the walk finds them: the first, the extremes in the order met, the last.
    int low = a, high = a;
    for (int i = a + 1; i <= b; ++i) {
        if (ys[i] < ys[low])
            low = i;
        if (ys[i] > ys[high])
            high = i;
    }
    const int order[4] = {a, ends ? a : qMin(low, high), ends ? a : qMax(low, high), b};
    quint32 made[4];
    size_t count = 0;
    int done = -1;
    for (int k : order) {
        if (k <= done)
            continue;
        made[count++] = quint32(k) << 1 | (k == a || k == b ? 1 : 0);
        done = k;
    }
    const size_t was = end - lo;
    if (count != was) {
        if (count > was)
            codes.insert(codes.begin() + std::ptrdiff_t(end), count - was, 0);
        else
            codes.erase(codes.begin() + std::ptrdiff_t(lo + count), codes.begin() + std::ptrdiff_t(end));
    }
    std::copy(made, made + count, codes.begin() + std::ptrdiff_t(lo));
    return true;
}

template<typename To, typename Gap, typename Reach>
void ChartPolarViewSeriesItem::walkPositions(
        Reduction reduction, To to, Gap gap, std::vector<uint8_t> *marks, Reach nearReach) const
{
    ChartPolarViewItem *view = polarViewItem();
    if (!view || !view->axisXItem() || placeCount() == 0) {
        if (marks)
            marks->clear();
        return;
    }
    // Points in order on crowded spokes are mostly left out unplaced: only a walk that places most points keeps
    // the places, though it takes those kept already.
    const bool most = !m_sortedArguments || reduction == EveryPoint || !(s_fastPaths & ReduceAngles);
    if (const ChartPolarPlaces *kept = keptPlaces(most && keepsPlaces())) {
        KeptPlaces source {view->placer(), m_arguments.constData(), placeValues(), kept};
        // Places are kept only for arguments read straight from the table: its summary holds for them.
        const ChartTableSummary *summary = tableSummary();
        source.plainDistances = summary && summary->finiteX && summary->anyX && !source.placeOf.distance.logarithmic
                && std::isfinite(source.placeOf.angle(summary->minX))
                && std::isfinite(source.placeOf.angle(summary->maxX));
        walkPlaces(source, reduction, to, gap, marks, nearReach);
    } else {
        const MappedPlaces source {view->placer(), m_arguments.constData(), placeValues()};
        walkPlaces(source, reduction, to, gap, marks, nearReach);
    }
}

template<typename Source, typename To, typename Gap, typename Reach>
void ChartPolarViewSeriesItem::walkPlaces(
        const Source &source, Reduction reduction, To to, Gap gap, std::vector<uint8_t> *marks, Reach nearReach) const
{
    constexpr bool nearCentre = !std::is_same_v<Reach, std::nullptr_t>;
    if (marks)
        marks->clear();
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisXItem *axis = view ? view->axisXItem() : nullptr;
    const int n = placeCount();
    if (!axis || n == 0)
        return;
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const ChartPolarViewItem::Placer &placeOf = source.placeOf;
    // Points are placed a batch at a time, apart from what is done with them: the places of a batch do not wait
    // for each other, so the processor works on several at once. A break waits in the batch in its turn.
    struct Pending
    {
        int index; // -1: a break
        bool end;
    };
    Pending pending[kPlaceBatch];
    QPointF placed[kPlaceBatch];
    int waiting = 0;
    auto drain = [&] {
        if constexpr (nearCentre) {
            // The distance from the centre needs no sine or cosine: a point near enough between two others as
            // near is not placed. The ends of a batch are, as their other neighbours are not known here.
            const NearReach reach = nearReach();
            const double within = reach.hub;
            const bool ring = reach.ringInner <= reach.ringOuter;
            if (!ring && within > 0 && placeOf.usable) {
                bool near[kPlaceBatch];
                for (int k = 0; k < waiting; ++k) {
                    const int i = pending[k].index;
                    near[k] = i >= 0 && std::isfinite(ys[i]) && source.nearHub(i, within);
                }
                for (int k = 0; k < waiting; ++k) {
                    const int i = pending[k].index;
                    const bool needed = !near[k] || k == 0 || k == waiting - 1
                            || (pending[k - 1].index >= 0 && !near[k - 1])
                            || (pending[k + 1].index >= 0 && !near[k + 1]);
                    placed[k] = i >= 0 && std::isfinite(ys[i]) && needed ? source.at(i) : kNowhere;
                }
                for (int k = 0; k < waiting; ++k) {
                    if (pending[k].index >= 0 && near[k])
                        to(placed[k], true, false);
                    else if (pending[k].index >= 0 && finitePoint(placed[k]))
                        to(placed[k], false, false);
                    else
                        gap();
                }
                waiting = 0;
                return;
            }
            if (ring && placeOf.usable) {
                // As above, and a piece that stays between the ring's distances adds nothing either.
                bool near[kPlaceBatch];
                bool inRing[kPlaceBatch];
                bool skip[kPlaceBatch];
                double distance[kPlaceBatch], angle[kPlaceBatch];
                for (int k = 0; k < waiting; ++k) {
                    const int i = pending[k].index;
                    near[k] = inRing[k] = false;
                    if (i < 0 || !std::isfinite(ys[i]))
                        continue;
                    const double d = source.distance(i);
                    const bool inside = within > 0 && std::fabs(d) <= within;
                    const bool between = d >= reach.ringInner && d <= reach.ringOuter;
                    if (!inside && !between)
                        continue;
                    const double a = source.angle(i);
                    if (!std::isfinite(a))
                        continue;
                    near[k] = inside;
                    inRing[k] = between;
                    distance[k] = d;
                    angle[k] = a;
                }
                skip[0] = false;
                for (int k = 1; k < waiting; ++k) {
                    skip[k] = near[k] && near[k - 1];
                    if (!skip[k] && inRing[k] && inRing[k - 1]) {
                        // Between two points at least r from the centre and an angle t apart, a piece comes no
                        // nearer than r cos(t / 2), which is at least r (1 - t * t / 8).
                        double turn = std::fabs(angle[k] - angle[k - 1]);
                        turn = qMin(turn, 2 * M_PI - turn);
                        skip[k] = qMin(distance[k], distance[k - 1]) * (1 - turn * turn / 8) >= reach.ringInner;
                    }
                }
                for (int k = 0; k < waiting; ++k) {
                    const int i = pending[k].index;
                    const bool needed = !(near[k] || inRing[k]) || k == 0 || k == waiting - 1
                            || (pending[k - 1].index >= 0 && !skip[k]) || (pending[k + 1].index >= 0 && !skip[k + 1]);
                    placed[k] = i >= 0 && std::isfinite(ys[i]) && needed ? source.at(i) : kNowhere;
                }
                for (int k = 0; k < waiting; ++k) {
                    if (pending[k].index >= 0 && (near[k] || inRing[k]))
                        to(placed[k], near[k], skip[k]);
                    else if (pending[k].index >= 0 && finitePoint(placed[k]))
                        to(placed[k], false, false);
                    else
                        gap();
                }
                waiting = 0;
                return;
            }
        }
        for (int k = 0; k < waiting; ++k) {
            const int i = pending[k].index;
            placed[k] = i >= 0 && std::isfinite(ys[i]) ? source.at(i) : kNowhere;
        }
        for (int k = 0; k < waiting; ++k) {
            if (pending[k].index >= 0 && finitePoint(placed[k])) {
                if constexpr (nearCentre)
                    to(placed[k], false, false);
                else
                    to(placed[k]);
                if (marks)
                    marks->push_back(pending[k].end ? 1 : 0);
            } else {
                gap();
            }
        }
        waiting = 0;
    };
    auto place = [&](int i, bool end = true) {
        pending[waiting++] = Pending {i, end};
        if (waiting == kPlaceBatch)
            drain();
    };
    auto lineBreak = [&] {
        pending[waiting++] = Pending {-1, false};
        if (waiting == kPlaceBatch)
            drain();
    };
    const double start = axis->rangeStart(), span = axis->rangeEnd() - start;
    const ChartTableSummary &summary = m_table->summary();
    const double spokes = spokesOf(view, summary);
    const bool reduce = reduction != EveryPoint && (s_fastPaths & ReduceAngles) && n > 2 * spokes && span != 0
            && std::isfinite(span);
    if (!reduce) {
        for (int i = 0; i < n; ++i)
            place(i);
        drain();
        return;
    }
    // One run of points on one spoke: its first, its extremes in the order met, its last. The distance grows or
    // shrinks with the value alike for every point, so extremes of the value are extremes of the distance.
    // An outline to fill keeps a run's ends only: its pieces along the spoke enclose nothing.
    const bool ends = reduction == RunEnds;
    std::vector<quint32> *record = nullptr;
    auto placeRun = [&](int first, int low, int high, int last) {
        const int order[4] = {first, ends ? first : qMin(low, high), ends ? first : qMax(low, high), last};
        int done = -1;
        for (int k : order) {
            if (k <= done)
                continue;
            place(k, k == first || k == last);
            if (record)
                record->push_back(quint32(k) << 1 | (k == first || k == last ? 1 : 0));
            done = k;
        }
    };
    const double perSpoke = spokes / span;
    auto spokeOf = [&](double x) { return spokeFloor((x - start) * perSpoke); };
    if (m_sortedArguments) {
        // Arguments in order: a spoke's run is found by galloping, then halving, on the arguments, and only the
        // points it keeps are mapped.
        // The arguments are in order, and so are their spokes: a run ends where the first argument on another
        // spoke starts, however it is found.
        auto runEnd = [&](int i, double s, int guess) { return spokeRunEnd(xs, i, s, guess, n, spokeOf); };
        int i = 0, length = 0;
        while (i < n) {
            const int end = runEnd(i, spokeOf(xs[i]), length);
            length = end - i;
#if defined(__GNUC__)
            // Where a run ends is only known once the one before has ended, so the arguments looked at wait on
            // each other: those a few runs on are asked for now, while these are worked on.
            __builtin_prefetch(xs + qMin<qint64>(n - 1, qint64(end) + 4 * qint64(length)));
#endif
            int low = i, high = i;
            const bool finite = valueExtremes(ys, i, end, &low, &high);
            if (finite && end - i > 4) {
                placeRun(i, low, high, end - 1);
            } else {
                // A NaN value breaks the line inside the run: every point is placed.
                for (int k = i; k < end; ++k)
                    place(k);
            }
            i = end;
        }
        drain();
        return;
    }
    // Out of order the runs are found point by point: a walk that keeps places keeps them too.
    ChartPolarRuns *kept = keptRuns();
    ChartPolarWalkKey key;
    const bool keyed = kept && walkKey(reduction, &key);
    if (keyed && kept->valid && !key.sameAs(kept->key)) {
        // A few values edited since, each staying finite or not, change the runs they lie in only.
        const int *from = nullptr, *to = nullptr;
        ChartPolarWalkKey was = kept->key;
        was.revision = key.revision;
        bool followed = was.sameAs(key) && sameBits(kept->perSpoke, perSpoke)
                && summary.editedSince(kept->key.revision, &from, &to) && to - from <= kFollowedEdits;
        for (const int *e = from; followed && e != to; ++e)
            followed = kept->follow(*e, n, xs, ys, ends, spokeOf);
        if (followed)
            kept->key = key;
        else
            kept->valid = false;
    }
    if (keyed && kept->valid && key.sameAs(kept->key)) {
        for (const quint32 code : kept->codes) {
            if (code == ChartPolarRuns::kBreak)
                lineBreak();
            else
                place(int(code >> 1), (code & 1) != 0);
        }
        drain();
        return;
    }
    if (keyed) {
        kept->valid = false;
        kept->codes.clear();
        kept->codes.reserve(size_t(n));
        record = &kept->codes;
    }
    double spoke = 0;
    int first = -1, low = -1, high = -1, last = -1;
    auto flush = [&] {
        if (first >= 0)
            placeRun(first, low, high, last);
        first = -1;
    };
    for (int i = 0; i < n; ++i) {
        const double y = ys[i];
        const double s = spokeOf(xs[i]);
        if (!std::isfinite(y) || !std::isfinite(s)) {
            flush();
            lineBreak();
            if (record)
                record->push_back(ChartPolarRuns::kBreak);
            continue;
        }
        if (first >= 0 && s == spoke) {
            if (y < ys[low])
                low = i;
            if (y > ys[high])
                high = i;
            last = i;
            continue;
        }
        flush();
        spoke = s;
        first = low = high = last = i;
    }
    flush();
    drain();
    if (keyed) {
        kept->key = key;
        kept->perSpoke = perSpoke;
        kept->valid = true;
    }
}

ChartPolarSpokes ChartPolarViewSeriesItem::spokeRunsOf(Reduction reduction) const
{
    // As walkPlaces finds them, to the bit.
    ChartPolarSpokes runs;
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisXItem *axis = view ? view->axisXItem() : nullptr;
    if (!axis || !m_table)
        return runs;
    const int n = placeCount();
    const double start = axis->rangeStart(), span = axis->rangeEnd() - start;
    // Spokes this far apart where the farthest point lies stay within a pixel of each other everywhere nearer the
    // centre. The distance grows or shrinks with the value, so the farthest point has the largest or the
    // smallest value; values outside the axis reach past the rim.
    double reach = qMax(1, view->radius());
    ChartPolarAxisYItem *axisY = view->axisYItem();
    const ChartTableSummary &summary = m_table->summary();
    if (axisY && summary.anyY) {
        const double far = qMax(std::fabs(axisY->distanceOf(summary.minY)), std::fabs(axisY->distanceOf(summary.maxY)));
        if (std::isfinite(far) && far >= 1 && far < reach)
            reach = far;
    }
    const double spokes = std::ceil(2 * M_PI * reach / kSpokePixels);
    runs.start = start;
    runs.reduce = reduction != EveryPoint && (s_fastPaths & ReduceAngles) && n > 2 * spokes && span != 0
            && std::isfinite(span);
    runs.perSpoke = spokes / span;
    return runs;
}

bool ChartPolarViewSeriesItem::editedPieces(Reduction reduction, const ChartPolarWalkKey &was,
        const ChartPolarSpokes &spokes, const ChartPolarWalkKey &now, std::vector<QLineF> *pieces) const
{
    pieces->clear();
    ChartPolarWalkKey same = was;
    same.revision = now.revision;
    const ChartTableSummary *summary = tableSummary();
    ChartPolarViewItem *view = polarViewItem();
    const int *from = nullptr, *to = nullptr;
    if (!summary || !view || was.revision == now.revision || !same.sameAs(now)
            || !summary->editedSince(was.revision, &from, &to) || to - from > kFollowedEdits)
        return false;
    // On other spokes the runs are other runs: the walk finds them all again.
    const ChartPolarSpokes runs = spokeRunsOf(reduction);
    if (runs.reduce != spokes.reduce || !sameBits(runs.start, spokes.start)
            || !sameBits(runs.perSpoke, spokes.perSpoke))
        return false;
    const int n = placeCount();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const ChartPolarViewItem::Placer placeOf = view->placer();
    auto spokeOf = [&](double x) { return spokeFloor((x - runs.start) * runs.perSpoke); };
    // Each place a point had at either walk: now, and before each of its edits.
    QPointF at[2 * (kFollowedEdits + 1)];
    auto placesOf = [&](int i, QPointF *out) {
        int k = 0;
        out[k++] = placeOf(xs[i], ys[i]);
        for (const int *e = from; e != to; ++e) {
            if (*e == i)
                out[k++] = placeOf(xs[i], summary->valueBefore(e));
        }
        return k;
    };
    // A run, with the points before and after it, of at most this many: longer ones are rare out of order.
    const int kLongestRun = 16;
    for (const int *e = from; e != to; ++e) {
        // A value that became finite or stopped being so splits or joins runs.
        if (*e < 0 || *e >= n || !std::isfinite(ys[*e]))
            return false;
        int a = *e, b = *e;
        if (runs.reduce) {
            const double s = spokeOf(xs[*e]);
            if (!std::isfinite(s))
                return false;
            while (a > 0 && std::isfinite(ys[a - 1]) && spokeOf(xs[a - 1]) == s && b - a < kLongestRun)
                --a;
            while (b + 1 < n && std::isfinite(ys[b + 1]) && spokeOf(xs[b + 1]) == s && b - a < kLongestRun)
                ++b;
            if (b - a >= kLongestRun)
                return false;
        }
        // The pieces from the point before the run to its first, from its last to the point after, and
        // between any two of its points, as they were and as they are.
        QPointF run[kLongestRun + 1 + kFollowedEdits];
        int placed = 0;
        for (int i = a; i <= b; ++i)
            placed += placesOf(i, run + placed);
        for (int k = 0; k < placed; ++k) {
            if (!finitePoint(run[k]))
                return false;
        }
        auto join = [&](int outside, int end) {
            if (outside < 0 || outside >= n || !std::isfinite(ys[outside]))
                return; // a break
            const int ends = placesOf(end, at);
            const int others = placesOf(outside, at + ends);
            for (int j = 0; j < ends; ++j)
                for (int k = ends; k < ends + others; ++k)
                    pieces->push_back(QLineF(at[k], at[j]));
        };
        join(a - 1, a);
        join(b + 1, b);
        for (int j = 0; j < placed; ++j)
            for (int k = j + 1; k < placed; ++k)
                pieces->push_back(QLineF(run[j], run[k]));
    }
    return true;
}

bool ChartPolarViewSeriesItem::editedCurvePieces(const ChartPolarWalkKey &was, const ChartPolarWalkKey &now,
        double scale, std::vector<QLineF> *pieces) const
{
    pieces->clear();
    ChartPolarWalkKey same = was;
    same.revision = now.revision;
    const ChartTableSummary *summary = tableSummary();
    ChartPolarViewItem *view = polarViewItem();
    const int *from = nullptr, *to = nullptr;
    if (!summary || !view || !(scale > 0) || was.revision == now.revision || !same.sameAs(now)
            || !summary->editedSince(was.revision, &from, &to) || to - from > kFollowedEdits)
        return false;
    const int n = placeCount();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const ChartPolarViewItem::Placer placeOf = view->placer();
    // Each edited point's value at the walk before: the one before its first edit since.
    int edited[kFollowedEdits];
    double before[kFollowedEdits];
    int count = 0;
    for (const int *e = from; e != to; ++e) {
        // A value that became finite or stopped being so splits or joins runs.
        if (*e < 0 || *e >= n || !std::isfinite(ys[*e]))
            return false;
        if (std::find(edited, edited + count, *e) != edited + count)
            continue;
        edited[count] = *e;
        before[count++] = summary->valueBefore(e);
        if (!std::isfinite(before[count - 1]))
            return false;
    }
    auto inCurve = [&](int k) { return k >= 0 && k < n && std::isfinite(xs[k]) && std::isfinite(ys[k]); };
    bool fine = true;
    auto placed = [&](int k, bool then) {
        double y = ys[k];
        if (then) {
            const int *at = std::find(edited, edited + count, k);
            if (at != edited + count)
                y = before[at - edited];
        }
        const QPointF p = placeOf(xs[k], y);
        fine = fine && finitePoint(p);
        return p;
    };
    // Within a quarter of a device pixel: the pieces the curve is followed as keep within a little more than
    // half a pixel of it, and the pixels gathered again reach two past those a piece may touch.
    const double tolerance = 0.25 / scale;
    auto follow = [&](const QPointF &p0, const QPointF &c1, const QPointF &c2, const QPointF &p3) {
        const QPointF d1 = p0 - 2 * c1 + c2, d2 = c1 - 2 * c2 + p3;
        const double bend = std::sqrt(qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y()));
        const double steps = std::ceil(std::sqrt(0.75 * bend / tolerance));
        if (!(steps <= 4096))
            return false;
        const int m = qMax(1, int(steps));
        QPointF last = p0;
        for (int k = 1; k <= m; ++k) {
            const double t = double(k) / m, u = 1 - t;
            const QPointF at = k == m ? p3 : u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
            pieces->push_back(QLineF(last, at));
            last = at;
        }
        return true;
    };
    constexpr double sixth = 1.0 / 6;
    for (int e = 0; e < count && fine; ++e) {
        const int i = edited[e];
        // The run's ends where they lie within three points; farther, no cubic bent by i meets them.
        int first = i, last = i;
        while (first > i - 4 && inCurve(first - 1))
            --first;
        while (last < i + 4 && inCurve(last + 1))
            ++last;
        const bool firstExact = first > i - 4, lastExact = last < i + 4;
        if (firstExact && lastExact && last - first < 2) {
            // Two points are joined straight; one alone draws nothing.
            for (const bool then : {true, false}) {
                if (last > first)
                    pieces->push_back(QLineF(placed(first, then), placed(last, then)));
            }
            continue;
        }
        // The cubic from point j to the next bends with the points before and after: cubics i - 2 to i + 1.
        for (int j = qMax(first, i - 2); j <= qMin(last - 1, i + 1); ++j) {
            for (const bool then : {true, false}) {
                const QPointF p = placed(j, then), next = placed(j + 1, then);
                const QPointF back = placed(firstExact ? qMax(first, j - 1) : j - 1, then);
                const QPointF ahead = placed(lastExact ? qMin(last, j + 2) : j + 2, then);
                // A run's first cubic starts half a pixel down and right, as the painter's spline does.
                const QPointF start = firstExact && j == first ? p + QPointF(0.5, 0.5) : p;
                if (!fine || !follow(start, p + (next - back) * sixth, next - (ahead - p) * sixth, next))
                    return false;
            }
        }
    }
    return fine;
}

const QList<QPointF> &ChartPolarViewSeriesItem::collectPositions(Reduction reduction)
{
    m_positions.clear();
    walkPositions(
            reduction, [this](const QPointF &p) { m_positions.append(p); }, [] {});
    return m_positions;
}

int ChartPolarViewSeriesItem::fastPaths()
{
    return s_fastPaths;
}

void ChartPolarViewSeriesItem::setFastPaths(int paths)
{
    s_fastPaths = paths;
}

int ChartPolarViewSeriesItem::takeHiddenCopies()
{
    return std::exchange(s_hiddenCopies, 0);
}

int ChartPolarViewSeriesItem::takeAtlasesAtOnce()
{
    return std::exchange(s_atlasesAtOnce, 0);
}

int ChartPolarViewSeriesItem::takeLabelHalves()
{
    return std::exchange(s_labelHalves, 0);
}

int ChartPolarViewSeriesItem::takePlacesAhead()
{
    return std::exchange(s_placesAhead, 0);
}

int ChartPolarViewSeriesItem::takeWalksAhead()
{
    return std::exchange(s_walksAhead, 0);
}

int ChartPolarViewSeriesItem::takeHiddenRows()
{
    return std::exchange(s_hiddenRows, 0);
}

int ChartPolarViewSeriesItem::takeGatheredCopies()
{
    return std::exchange(s_gatheredCopies, 0);
}

int ChartPolarViewSeriesItem::takePaintedCircles()
{
    return std::exchange(s_paintedCircles, 0);
}

int ChartPolarViewSeriesItem::takeLaidMarkers()
{
    return std::exchange(s_laidMarkers, 0);
}

int ChartPolarViewSeriesItem::takeHeldOutlines()
{
    return std::exchange(s_heldOutlines, 0);
}

int ChartPolarViewSeriesItem::takeFollowedOutlines()
{
    return std::exchange(s_followedOutlines, 0);
}

int ChartPolarViewSeriesItem::takeKeptStrokes()
{
    return std::exchange(s_keptStrokes, 0);
}

int ChartPolarViewSeriesItem::takeKeptInOrder()
{
    return std::exchange(s_keptInOrder, 0);
}

int ChartPolarViewSeriesItem::circleMarkerMasks(
        QPainter *painter, int size, const QPointF &at, QPoint *corner, quint32 *ink, quint32 *solid)
{
    const CircleMarkerSquare square(painter, size);
    const QPointF device = painter->deviceTransform().map(at);
    if (square.side <= 0 || square.side > 32 || !(std::fabs(device.x()) < 1e9 && std::fabs(device.y()) < 1e9))
        return 0;
    *corner = square.corner(device);
    square.masks(CircleMarkerSquare::cell(device), true, ink, solid);
    return square.side;
}

qsizetype ChartPolarViewSeriesItem::floatOutlinePoints()
{
    return s_floatOutlinePoints;
}

void ChartPolarViewSeriesItem::setFloatOutlinePoints(qsizetype points)
{
    s_floatOutlinePoints = qMax<qsizetype>(0, points);
}

int ChartPolarViewSeriesItem::takeFloatOutlines()
{
    return std::exchange(s_floatOutlines, 0);
}

qsizetype ChartPolarViewSeriesItem::packedOutlinePoints()
{
    return s_packedOutlinePoints;
}

void ChartPolarViewSeriesItem::setPackedOutlinePoints(qsizetype points)
{
    s_packedOutlinePoints = qMax<qsizetype>(0, points);
}

qsizetype ChartPolarViewSeriesItem::wideStretch()
{
    return s_wideStretch;
}

void ChartPolarViewSeriesItem::setWideStretch(qsizetype points)
{
    s_wideStretch = qMax<qsizetype>(2, points);
}

int ChartPolarViewSeriesItem::takePackedOutlines()
{
    return std::exchange(s_packedOutlines, 0);
}

int ChartPolarViewSeriesItem::takeCutShortOutlines()
{
    return std::exchange(s_cutShortOutlines, 0);
}

int ChartPolarViewSeriesItem::takeSplicedOutlines()
{
    return std::exchange(s_splicedOutlines, 0);
}

int ChartPolarViewSeriesItem::takeSplicedBorders()
{
    return std::exchange(s_splicedBorders, 0);
}

int ChartPolarViewSeriesItem::lastSplicedChange()
{
    return s_lastSplicedChange;
}

int ChartPolarViewSeriesItem::takeCutsLookedAgain()
{
    return std::exchange(s_cutsLookedAgain, 0);
}

int ChartPolarViewSeriesItem::takeReducedCurves()
{
    return std::exchange(s_reducedCurves, 0);
}

int ChartPolarViewSeriesItem::takeReducedAgain()
{
    return std::exchange(s_reducedAgain, 0);
}

int ChartPolarViewSeriesItem::takeRewrittenCurves()
{
    return std::exchange(s_rewrittenCurves, 0);
}

double ChartPolarViewSeriesItem::cutShortCrossings()
{
    return s_cutShortCrossings;
}

void ChartPolarViewSeriesItem::setCutShortCrossings(double crossings)
{
    s_cutShortCrossings = qMax(0.0, crossings);
}

void ChartPolarViewSeriesItem::paint(QPainter *painter)
{
    paintPoints(painter);
}

void ChartPolarViewSeriesItem::paintPoints(QPainter *painter, bool early)
{
    // An atlas begun earlier is this paint's or nobody's: it goes when the markers are painted.
    std::unique_ptr<AtlasCells> begun = early ? nullptr : std::move(s_atlasCells);
    s_atlasCells.reset();
    ChartMarker *m = marker();
    ChartSeries *s = series();
    ChartPolarViewItem *view = polarViewItem();
    if (!m || !m->isVisible() || m->size() <= 0 || !s || !view)
        return;
    if (marksWholePixels() && (early || paintMarkersOnPixels(painter)))
        return;
    const int logicalSide = int(qMin<qint64>(2 * (qint64(m->size()) / 2 + 3) + 1, INT_MAX));
    const bool alternate = s->isAlternateColor();
    // Alternating colours give each point its own; a shadow draws the marker twice, offset. Markers on whole
    // pixels that could not be copied above are the painter's: a copy of an image would blend their rims anew.
    const bool copyable0 = !marksWholePixels() && (s_fastPaths & MarkerImages) && logicalSide <= kLargestImageSide
            && !s->isShadow() && !alternate;
    // On a scaling painter the copies live in device pixels: the places are mapped there and blended there. Their
    // atlas is then larger by the scale squared, and is made only for points enough to pay for it.
    ChartDirectTarget scaledTarget;
    const int scale = copyable0 && !copiesLandOnPixels(painter) && (s_fastPaths & BlendDirectly)
                    && placeCount() >= kSubPixelSteps * kSubPixelSteps
            ? copiesScale(painter, &scaledTarget)
            : 0;
    const int side = scale > 1 ? logicalSide * scale : logicalSide;
    const QTransform toDevice = painter->deviceTransform();
    const bool copies = copyable0 && (copiesLandOnPixels(painter) || scale > 1) && side <= kLargestImageSide;
    const bool plain = m_table->summary().plain && !alternate;
    const int n = placeCount();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    // One atlas of the marker at each place within a pixel, each drawn the first time a point needs it.
    const int half = side / 2;
    const QColor start = baseColor(), final = secondColor(), border = start.darker(200);
    QImage atlas;
    QPainter atlasPainter;
    std::vector<bool> made;
    // Copies blended straight into the painter's image, where it is one; the rows of each cell as it is made.
    const ChartDirectTarget direct = scale > 1 ? scaledTarget
            : copies && (s_fastPaths & BlendDirectly)   ? ChartDirectTarget::of(painter)
                                                          : ChartDirectTarget();
    std::vector<ChartDirectTarget::Row> cellRows;
    // Each cell's pixels side by side: a copy reads one short stretch of memory, not rows across the atlas.
    std::vector<uint> cellPixels;
    // The copy of a point: its top-left pixel and its cell of the atlas, made the first time a point needs it.
    // A place further out than any picture reaches gets no copy.
    const double reachable = scale > 1 ? 1e8 : 1e9;
    auto copyable = [reachable](const QPointF &c) { return std::fabs(c.x()) < reachable && std::fabs(c.y()) < reachable; };
    // The cell of a copy's place within its pixel, in steps of the pixel, and that pixel.
    auto phaseOf
            = [&](const QPointF &logical, int *px, int *py) { return copyPhase(logical, scale, toDevice, px, py); };
    auto beginAtlas = [&] {
        made.assign(kSubPixelSteps * kSubPixelSteps, false);
        atlas = QImage(side * kSubPixelSteps, side * kSubPixelSteps, QImage::Format_ARGB32_Premultiplied);
        if (scale > 1)
            atlas.setDevicePixelRatio(scale);
        atlas.fill(Qt::transparent);
        atlasPainter.begin(&atlas);
        atlasPainter.setRenderHints(painter->renderHints());
        if (direct.usable()) {
            cellRows.resize(size_t(kSubPixelSteps * kSubPixelSteps) * size_t(side));
            cellPixels.resize(cellRows.size() * size_t(side));
        }
    };
    auto drawCell = [&](QPainter *on, const QImage &image, int cell) {
        drawAtlasCell(m, start, final, border, side, scale, direct.usable(), cellRows.data(), cellPixels.data(), on,
                image, cell);
    };
    auto copyOf = [&](const QPointF &logical, QPoint *corner) {
        int px, py;
        const int cell = phaseOf(logical, &px, &py);
        if (made.empty())
            beginAtlas();
        if (!made[size_t(cell)]) {
            drawCell(&atlasPainter, atlas, cell);
            made[size_t(cell)] = true;
        }
        *corner = QPoint(px - half, py - half);
        return cell;
    };
    auto cellRect = [side](int cell) {
        return QRect((cell % kSubPixelSteps) * side, (cell / kSubPixelSteps) * side, side, side);
    };
    // Rows a copy blends, a bit a row from the top: all of them unless later copies cover some.
    const quint32 allRows = side >= 32 ? ~quint32(0) : (quint32(1) << side) - 1;
    auto stampOnce = [&](const QPoint &corner, int cell, quint32 rows, int first, int last) {
        if (!direct.usable()) {
            painter->drawImage(corner, atlas, cellRect(cell));
            return;
        }
        const uint *pixels = cellPixels.data() + size_t(cell) * size_t(side) * size_t(side);
        const ChartDirectTarget::Row *cellRow = cellRows.data() + size_t(cell) * size_t(side);
        if (rows == allRows) {
            direct.blendPixels(pixels, side, QSize(side, side), cellRow, corner);
            return;
        }
        const QPoint origin = corner + direct.shift;
        if (origin.x() >= direct.clip.left() && origin.y() >= direct.clip.top()
                && origin.x() + side - 1 <= direct.clip.right() && origin.y() + side - 1 <= direct.clip.bottom()) {
            // Inside the clip: of each row still showing, the columns from the first pixel left showing in any
            // row to the last. The others are clear or covered later.
            uchar *line = direct.bits + qsizetype(origin.y()) * direct.bytesPerLine;
            while (rows) {
                const int y = __builtin_ctz(rows);
                rows &= rows - 1;
                const ChartDirectTarget::Row &row = cellRow[y];
                ChartDirectTarget::blendSpan(
                        reinterpret_cast<uint *>(line + qsizetype(y) * direct.bytesPerLine) + origin.x(),
                        pixels + size_t(y) * size_t(side), qMax(row.begin, first), qMin(row.end, last + 1));
            }
            return;
        }
        // Each run of rows still showing, as a copy of its own.
        while (rows) {
            const int top = __builtin_ctz(rows);
            const quint32 from = rows >> top;
            const int height = from == ~quint32(0) ? 32 - top : __builtin_ctz(~from);
            direct.blendPixels(pixels + size_t(top) * size_t(side), side, QSize(side, height), cellRow + top,
                    corner + QPoint(0, top));
            rows = height + top >= 32 ? 0 : rows & ~(((quint32(1) << height) - 1) << top);
        }
    };
    auto stamp = [&](const QPoint &corner, int cell, quint32 rows, int first, int last, int times) {
        if (!direct.usable() || times == 1) {
            for (int t = 0; t < times; ++t)
                stampOnce(corner, cell, rows, first, last);
            return;
        }
        const uint *pixels = cellPixels.data() + size_t(cell) * size_t(side) * size_t(side);
        const ChartDirectTarget::Row *cellRow = cellRows.data() + size_t(cell) * size_t(side);
        const QPoint at = corner + direct.shift;
        const bool inside = at.x() >= direct.clip.left() && at.y() >= direct.clip.top()
                && at.x() + side - 1 <= direct.clip.right() && at.y() + side - 1 <= direct.clip.bottom();
        if (rows == allRows && inside) {
            // The same copy over itself `times` times: each pixel blended as often, or until it stays as it is.
            uchar *line = direct.bits + qsizetype(at.y()) * direct.bytesPerLine;
            for (int y = 0; y < side; ++y, line += direct.bytesPerLine) {
                uint *d = reinterpret_cast<uint *>(line) + at.x();
                const uint *from = pixels + size_t(y) * size_t(side);
                for (int x = cellRow[y].begin; x < cellRow[y].end; ++x) {
                    const uint p = from[x];
                    if (p >= 0xff000000u) {
                        d[x] = p;
                    } else if (p != 0) {
                        const uint keep = 255 - (p >> 24);
                        uint v = d[x];
                        for (int t = 0; t < times; ++t) {
                            const uint next = p + ChartDirectTarget::byteMul(v, keep);
                            if (next == v)
                                break;
                            v = next;
                        }
                        d[x] = v;
                    }
                }
            }
            return;
        }
        for (int t = 0; t < times; ++t)
            stampOnce(corner, cell, rows, first, last);
    };
    // Copies one behind: the cell of the next is fetched from memory while the last one is blended. The cells
    // of a crowded series are read in no order and spread over megabytes.
    struct Pending
    {
        QPoint corner;
        int cell = -1;
        quint32 rows = 0;
        int first = 0, last = 0;
        int times = 1;
    } pending;
    auto queue = [&](const QPoint &corner, int cell, quint32 rows, int first, int last, int times) {
        if (direct.usable()) {
            // The rows from the first shown to the last.
            const bool all = rows == allRows;
            const int top = all ? 0 : __builtin_ctz(rows), bottom = all ? side - 1 : 31 - __builtin_clz(rows);
            const char *pixels = reinterpret_cast<const char *>(
                    cellPixels.data() + (size_t(cell) * size_t(side) + size_t(top)) * size_t(side));
            const size_t bytes = size_t(bottom + 1 - top) * size_t(side) * sizeof(uint);
            for (size_t at = 0; at < bytes; at += 64)
                __builtin_prefetch(pixels + at);
            __builtin_prefetch(cellRows.data() + size_t(cell) * size_t(side) + size_t(top));
            direct.prefetchArea(QSize(side, bottom + 1 - top), corner + QPoint(0, top));
        }
        if (pending.cell >= 0)
            stamp(pending.corner, pending.cell, pending.rows, pending.first, pending.last, pending.times);
        pending = {corner, cell, rows, first, last, times};
    };
    // Whole copies of one cell at one place, none between reaching their square, are blended there together:
    // copies that share no pixel may be laid in either order. Along rings of repeating values the points at the
    // hub all land there. Copies wait while no later one reaches them (so that more may join them), at most
    // kRunsLookedBack of them; one that a later copy reaches is laid then, before it.
    // Small copies (as at a ratio of 1) are blended about as fast as they are looked for.
    const bool gathers = direct.usable() && (s_fastPaths & SkipHiddenMarkers) && side >= kHiddenRowsSide;
    Pending gathered[kRunsLookedBack];
    size_t gatheredCount = 0;
    auto gather = [&](const QPoint &corner, int cell, quint32 rows, int first, int last) {
        if (!gathers) {
            queue(corner, cell, rows, first, last, 1);
            return;
        }
        for (size_t k = 0; rows == allRows && k < gatheredCount; ++k) {
            Pending &waiting = gathered[k];
            if (waiting.cell == cell && waiting.corner == corner && waiting.rows == allRows) {
                ++waiting.times;
                ++s_gatheredCopies;
                return;
            }
        }
        // Those this one reaches are laid now, in order; the others keep theirs.
        size_t kept = 0;
        for (size_t k = 0; k < gatheredCount; ++k) {
            const Pending &waiting = gathered[k];
            if (std::abs(qint64(waiting.corner.x()) - corner.x()) < side
                    && std::abs(qint64(waiting.corner.y()) - corner.y()) < side)
                queue(waiting.corner, waiting.cell, waiting.rows, waiting.first, waiting.last, waiting.times);
            else if (kept++ != k)
                gathered[kept - 1] = waiting;
        }
        gatheredCount = kept;
        if (gatheredCount == kRunsLookedBack) {
            const Pending &oldest = gathered[0];
            queue(oldest.corner, oldest.cell, oldest.rows, oldest.first, oldest.last, oldest.times);
            std::copy(gathered + 1, gathered + gatheredCount, gathered);
            --gatheredCount;
        }
        gathered[gatheredCount++] = {corner, cell, rows, first, last, 1};
    };
    auto flush = [&]() {
        for (size_t k = 0; k < gatheredCount; ++k)
            queue(gathered[k].corner, gathered[k].cell, gathered[k].rows, gathered[k].first, gathered[k].last,
                    gathered[k].times);
        gatheredCount = 0;
        if (pending.cell >= 0)
            stamp(pending.corner, pending.cell, pending.rows, pending.first, pending.last, pending.times);
        pending.cell = -1;
    };
    // Crowded markers of one look: walking from the last, the copies hidden by later ones are left out. Where
    // hardly any is, as along a series in order, the walk stops and the rest are drawn without the test.
    HiddenCopies hidden;
    // The circle and the markers on its rim; a hostile radius or centre leaves no region.
    // Scaled copies are tested in device pixels.
    const qint64 r = qint64(view->radius()) * qMax(1, scale) + side;
    const qint64 cx = scale > 1 ? qint64(view->center().x()) * scale + qint64(toDevice.dx()) : view->center().x();
    const qint64 cy = scale > 1 ? qint64(view->center().y()) * scale + qint64(toDevice.dy()) : view->center().y();
    const ChartPolarViewItem::Placer placer = view->placer();
    const int cells = kSubPixelSteps * kSubPixelSteps;
    const bool regionFits
            = r >= 0 && r <= HiddenCopies::kLargestRegion && qAbs(cx) < INT_MAX / 2 - r && qAbs(cy) < INT_MAX / 2 - r;
    const QRect region = regionFits ? QRect(int(cx - r), int(cy - r), int(2 * r + 1), int(2 * r + 1)) : QRect();
    // A hostile radius leaves no region, and no walk to probe.
    const int probe = regionFits ? hiddenProbe(r, side, n) : 0;
    // The walk from the last copy, made while the area was painted, where it was made for what is painted now.
    MarkerWalkAhead *walked = nullptr;
    if (begun && begun->owner == this && copies && begun->marker == m && begun->side == side && begun->scale == scale
            && begun->direct == direct.usable() && begun->hints == painter->renderHints() && begun->start == start
            && begun->final == final && begun->border == border) {
        if (begun->walk) {
            // It draws cells too: every cell it took is drawn once it is done.
            begun->walk->wait();
            if (begun->walk->sameAs(
                        n, xs, ys, m_table->summary().revision, region, side, scale, probe, direct.usable(), toDevice))
                walked = begun->walk.get();
        }
        // Begun before the area or line: the cells not drawn yet are drawn here while the other thread goes on.
        begun->drawOn(begun->atlas);
        begun->wait();
        atlas = begun->atlas;
        cellRows.swap(begun->rows);
        cellPixels.swap(begun->pixels);
        made.assign(size_t(cells), true);
        ++s_atlasesAtOnce;
    } else if (copies && n >= kAtlasAtOncePoints && (s_fastPaths & AtlasAtOnce) && QThread::idealThreadCount() >= 2) {
        // Points spread over the pixels need nearly every cell: where the first few already reach half of them,
        // all are drawn at once.
        std::vector<bool> seen(size_t(cells), false);
        int distinct = 0;
        for (int i = 0, looked = 0; i < n && looked < kAtlasSample && distinct < cells / 2; ++i) {
            if (!std::isfinite(ys[i]))
                continue;
            const QPointF c = markerCentre(placer(xs[i], ys[i]));
            if (!finitePoint(c) || !copyable(c))
                continue;
            ++looked;
            int px, py;
            const int cell = phaseOf(c, &px, &py);
            distinct += seen[size_t(cell)] ? 0 : 1;
            seen[size_t(cell)] = true;
        }
        if (distinct >= cells / 2) {
            auto at = std::make_unique<AtlasCells>();
            at->owner = this;
            at->marker = m;
            at->start = start;
            at->final = final;
            at->border = border;
            at->side = side;
            at->scale = scale;
            at->direct = direct.usable();
            at->hints = painter->renderHints();
            at->atlas = QImage(side * kSubPixelSteps, side * kSubPixelSteps, QImage::Format_ARGB32_Premultiplied);
            if (scale > 1)
                at->atlas.setDevicePixelRatio(scale);
            at->atlas.fill(Qt::transparent);
            at->other = QImage(at->atlas.bits(), at->atlas.width(), at->atlas.height(), at->atlas.bytesPerLine(),
                    at->atlas.format());
            at->other.setDevicePixelRatio(at->atlas.devicePixelRatio());
            if (at->direct) {
                at->rows.resize(size_t(cells) * size_t(side));
                at->pixels.resize(at->rows.size() * size_t(side));
            }
            // Markers placed afresh out of order are walked for the copies later ones hide meanwhile as well. In
            // order the walk stops after a few thousand: the cells would only be drawn sooner, at the paint's own
            // priority, which the atlas's thread draws on what the paint leaves.
            std::unique_ptr<MarkerWalkAhead> walk;
            if (early && !m_sortedArguments && plain && n >= kPlacesAheadPoints && (s_fastPaths & WalkMarkersAhead)
                    && (s_fastPaths & PlaceMarkersAhead) && (s_fastPaths & SkipHiddenMarkers) && regionFits
                    && !keepsPlaces() && !keptPlaces(false) && clipTakesWholePixels(painter)) {
                walk = std::make_unique<MarkerWalkAhead>();
                walk->n = n;
                walk->xs = xs;
                walk->ys = ys;
                walk->revision = m_table->summary().revision;
                walk->placer = placer;
                walk->region = region;
                walk->side = side;
                walk->scale = scale;
                walk->probe = probe;
                walk->direct = direct.usable();
                walk->toDevice = toDevice;
                walk->image = QImage(at->atlas.bits(), at->atlas.width(), at->atlas.height(), at->atlas.bytesPerLine(),
                        at->atlas.format());
                walk->image.setDevicePixelRatio(at->atlas.devicePixelRatio());
                if (!walk->hidden.begin(region, side, cells))
                    walk.reset();
            }
            at->begin();
            if (early) {
                if (walk) {
                    walk->begin(at.get());
                    at->walk = std::move(walk);
                }
                // Drawn while the area or line is painted; taken by the markers after them.
                s_atlasCells = std::move(at);
                return;
            }
            at->drawOn(at->atlas);
            at->wait();
            atlas = at->atlas;
            cellRows.swap(at->rows);
            cellPixels.swap(at->pixels);
            made.assign(size_t(cells), true);
            ++s_atlasesAtOnce;
        }
    }
    if (early)
        return;
    // Every marker is placed: the places kept are taken, made first when they are not.
    const ChartPolarPlaces *kept = keptPlaces(keepsPlaces());
    auto placeOf = [&](int i) { return markerCentre(kept ? kept->at(i, placer, xs, ys) : placer(xs[i], ys[i])); };
    // A walk made ahead placed each point afresh, as one placing them now does.
    if (kept)
        walked = nullptr;
    if (copies && plain && n >= kHiddenCopiesPoints && (s_fastPaths & SkipHiddenMarkers) && regionFits
            && clipTakesWholePixels(painter)
            && (walked || hidden.begin(region, side, kSubPixelSteps * kSubPixelSteps))) {
        HiddenWalk found;
        // Places mapped afresh (no kept ones) are worked out ahead on the second thread, in each walk's order.
        const bool ahead = !kept && n >= kPlacesAheadPoints && (s_fastPaths & PlaceMarkersAhead)
                && QThread::idealThreadCount() >= 2;
        std::unique_ptr<PlacesAhead> backward;
        if (walked) {
            found = std::move(walked->result);
            ++s_walksAhead;
            ++s_placesAhead;
        } else {
            if (ahead) {
                backward = std::make_unique<PlacesAhead>();
                backward->start(n, [&placeOf, ys, n](int k) {
                    const int i = n - 1 - k;
                    return std::isfinite(ys[i]) ? placeOf(i) : QPointF();
                });
                ++s_placesAhead;
            }
            auto place = [&](int i) {
                if (backward)
                    return backward->take();
                return std::isfinite(ys[i]) ? placeOf(i) : QPointF();
            };
            walkFromLast(&found, hidden, atlas, cellPixels, n, ys, side, scale, probe, direct.usable(), place, copyOf);
        }
        s_hiddenCopies += found.hiddenCopies;
        s_hiddenRows += found.hiddenRows;
        const int firstTested = found.firstTested;
        const std::vector<ShownCopy> &shown = found.shown;
        std::unique_ptr<PlacesAhead> forward;
        if (ahead) {
            backward.reset();
            forward = std::make_unique<PlacesAhead>();
            forward->start(
                    firstTested, [&placeOf, ys](int i) { return std::isfinite(ys[i]) ? placeOf(i) : QPointF(); });
        }
        for (int i = 0; i < firstTested; ++i) {
            const QPointF c = forward ? forward->take() : std::isfinite(ys[i]) ? placeOf(i) : QPointF();
            if (!std::isfinite(ys[i]))
                continue;
            if (!finitePoint(c) || !copyable(c))
                continue;
            QPoint corner;
            const int cell = copyOf(c, &corner);
            gather(corner, cell, allRows, 0, side - 1);
        }
        forward.reset();
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            gather(it->corner, it->cell, it->rows, it->first, it->last);
        flush();
        return;
    }
    // Markers the painter draws itself, as it does when it does not smooth: opaque circles that later ones cover
    // wherever they could ink are left out, walking from the last as for the copies. Under a scale (a device
    // pixel ratio of 2, say) the circles are tested in device pixels, where their rims and outlines grow with it.
    std::vector<bool> covered;
    ChartFillDrawHelper *fill = m->fillHelper();
    int gradientKind = 0;
    QColor probeFirst = start, probeSecond = final;
    const CircleMarkerSquare square(painter, m->size());
    const int deviceSide = copies ? 0 : square.side;
    const int kCells = CircleMarkerSquare::kPhases * CircleMarkerSquare::kPhases;
    const QPointF deviceCentre = toDevice.map(QPointF(view->center()));
    const double deviceReach = double(view->radius()) * square.scale + deviceSide;
    const bool deviceRegionFits = deviceSide > 0 && deviceReach >= 0 && deviceReach <= HiddenCopies::kLargestRegion
            && std::fabs(deviceCentre.x()) < 1e9 && std::fabs(deviceCentre.y()) < 1e9;
    if (!copies && n >= kHiddenCopiesPoints && (s_fastPaths & SkipHiddenMarkers) && deviceRegionFits
            && m->type() == ChartMarker::MarkerCircle && deviceSide <= 32 && !s->isShadow()
            && !ChartPainter::painter()->isShadowMode() && fill && fill->fillStyle() == Qt::LinearGradientPattern
            && vln_chartGradientOrder(fill->gradientDirection(), &gradientKind, &probeFirst, &probeSecond)
            && clipTakesWholeDevicePixels(painter)
            && hidden.begin(QRect(int(std::floor(deviceCentre.x() - deviceReach)),
                                    int(std::floor(deviceCentre.y() - deviceReach)), int(2 * deviceReach + 2),
                                    int(2 * deviceReach + 2)),
                    deviceSide, 2 * kCells)) {
        covered.assign(size_t(n), false);
        std::vector<quint32> ink(static_cast<size_t>(deviceSide)), solid(static_cast<size_t>(deviceSide));
        // The masks of each cell, opaque and not, worked out the first time a centre falls in it.
        std::vector<bool> learnt(size_t(2 * kCells), false);
        // Each marker the painter draws costs far more than its test: every one is tested.
        for (int i = n - 1; i >= 0; --i) {
            if (!std::isfinite(ys[i]))
                continue;
            const QPointF c = placeOf(i);
            if (!finitePoint(c) || !copyable(c))
                continue;
            const QPointF d = toDevice.map(c);
            if (!(std::fabs(d.x()) < 1e9 && std::fabs(d.y()) < 1e9))
                continue;
            const ChartDataPoint *point = plain ? nullptr : m_table->at(i);
            const bool own = point && (alternate || point->color().isValid());
            const bool opaque = own ? pointColor(point, false).alpha() == 255 && pointColor(point, true).alpha() == 255
                                    : start.alpha() == 255 && final.alpha() == 255;
            const int cell = CircleMarkerSquare::cell(d) + (opaque ? 0 : kCells);
            if (!learnt[size_t(cell)]) {
                square.masks(cell % kCells, opaque, ink.data(), solid.data());
                hidden.setCell(cell, ink.data(), solid.data());
                learnt[size_t(cell)] = true;
            }
            if (hidden.hidden(cell, square.corner(d))) {
                covered[size_t(i)] = true;
                ++s_hiddenCopies;
            }
        }
    }
    // Markers the painter draws, each covering all it may change, hide those before the last of them.
    int from = 0;
    const ChartCoveringMarker covering(painter, m);
    if (!copies && (s_fastPaths & SkipHiddenMarkers) && covering.fits()) {
        for (int i = n - 1; i > 0; --i) {
            if (!std::isfinite(ys[i]))
                continue;
            const QPointF c = placeOf(i);
            const ChartDataPoint *point = plain ? nullptr : m_table->at(i);
            if (finitePoint(c) && covering.covers(c, point ? pointColor(point, false) : start,
                                          point ? pointColor(point, true) : final)) {
                from = i;
                break;
            }
        }
    }
    PaintedCircles circles;
    const bool drawnCircles = !copies && plain && circles.begin(painter, m, start, final, border);
    for (int i = from; i < n; ++i) {
        if (!std::isfinite(ys[i]))
            continue;
        if (!covered.empty() && covered[size_t(i)])
            continue;
        const QPointF c = placeOf(i);
        if (!finitePoint(c))
            continue;
        if (drawnCircles) {
            circles.draw(c);
            continue;
        }
        const ChartDataPoint *point = plain ? nullptr : m_table->at(i);
        if (!copies || (point && (alternate || point->color().isValid()))) {
            // What the point's own item paints: the marker in the point's colours.
            flush();
            const QColor a = point ? pointColor(point, false) : start;
            m->paint(painter, c, a, point ? pointColor(point, true) : final, point ? a.darker(200) : border);
            continue;
        }
        if (!copyable(c))
            continue;
        QPoint corner;
        const int cell = copyOf(c, &corner);
        gather(corner, cell, allRows, 0, side - 1);
    }
    circles.end();
    flush();
}

bool ChartPolarViewSeriesItem::paintMarkersOnPixels(QPainter *painter)
{
    ChartMarker *m = marker();
    ChartSeries *s = series();
    ChartPolarViewItem *view = polarViewItem();
    // A shadow draws each marker twice, offset.
    if (!(s_fastPaths & MarkerImages) || !(s_fastPaths & BlendDirectly) || !m || !s || !view || s->isShadow()
            || ChartPainter::painter()->isShadowMode())
        return false;
    const int half = vln_chartMarkerReach(m);
    if (2 * half > kLargestMarkerImage + 6)
        return false;
    const QTransform device = painter->deviceTransform();
    double ratio = 1;
    const ChartDirectTarget direct = device.type() <= QTransform::TxTranslate
            ? ChartDirectTarget::of(painter)
            : vln_chartScaledMarkerTarget(painter, &ratio);
    if (!direct.usable())
        return false;
    const int side = int(std::ceil((2.0 * half + 1) * ratio));
    const int scale = int(ratio);
    const qint64 shiftX = scale > 1 ? qint64(device.dx()) : direct.shift.x();
    const qint64 shiftY = scale > 1 ? qint64(device.dy()) : direct.shift.y();

    // One learnt marker per pair of colours; a marker is learnt from 256 of its paints, so the colours of a few
    // points, and those past the last kept, are the painter's.
    struct Effect
    {
        QColor start, final;
        ChartMarkerEffect effect;
        int seen = 0;
        bool tried = false, learnt = false;
        int shape = -1, setShape = -1, blendShape = -1;
    };
    std::vector<Effect> effects;
    effects.reserve(kLargestImageCount);
    const QColor start = baseColor(), final = secondColor();
    auto effectOf = [&](const QColor &a, const QColor &b, int learnAfter) {
        size_t k = 0;
        while (k < effects.size() && !(effects[k].start == a && effects[k].final == b))
            ++k;
        if (k == effects.size()) {
            if (int(effects.size()) >= kLargestImageCount)
                return -1;
            effects.push_back({a, b, ChartMarkerEffect(), 0, false, false, -1, -1, -1});
        }
        Effect &effect = effects[k];
        if (!effect.tried && ++effect.seen >= learnAfter) {
            effect.tried = true;
            effect.learnt = effect.effect.learn(painter, m, half, side, scale, a, b, a.darker(200));
        }
        return effect.learnt ? int(k) : -1;
    };

    const int n = placeCount();
    if (n < kLearnedMarkerPoints)
        return false;
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const bool alternate = s->isAlternateColor();
    const bool plain = m_table->summary().plain && !alternate;
    const ChartPolarViewItem::Placer placer = view->placer();
    const ChartPolarPlaces *kept = keptPlaces(keepsPlaces());
    const int seriesEffect = effectOf(start, final, 0);
    if (seriesEffect < 0 && plain)
        return false;
    // Markers near the clip's edges are the painter's: its outlines are cut there before they are laid.
    const QRect inner = direct.clip.adjusted(2, 2, -2 - side, -2 - side);
    // Markers of one look at one pixel, in a row but for markers apart from them, are one run, blended there
    // together; the run of a marker the painter draws keeps its place for its colours.
    struct Run
    {
        int x, y; // the corner in device pixels
        int count;
        int image; // -1: the painter draws it
        int first;
    };
    std::vector<Run> runs;
    // Beyond this a marker lies far off every picture, and its corner would not fit.
    const double reachable = 1e8;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(ys[i]))
            continue;
        const QPointF c = markerCentre(kept ? kept->at(i, placer, xs, ys) : placer(xs[i], ys[i]));
        if (!(std::fabs(c.x()) < reachable && std::fabs(c.y()) < reachable))
            continue;
        int image = seriesEffect;
        if (!plain) {
            const ChartDataPoint *point = m_table->at(i);
            if (point && (alternate || point->color().isValid()))
                image = effectOf(pointColor(point, false), pointColor(point, true), kLearnedColourPoints);
        }
        const int x = int((qint64(c.x()) - half) * scale + shiftX), y = int((qint64(c.y()) - half) * scale + shiftY);
        if (!inner.contains(x, y))
            image = -1;
        // A marker joins the run of its look at its pixel a few runs back when none of those after that one
        // reaches its square: markers that share no pixel may be laid in either order.
        bool joined = false;
        for (size_t k = runs.size(); image >= 0 && k-- > 0 && k + kRunsLookedBack >= runs.size();) {
            const Run &before = runs[k];
            if (before.image == image && before.x == x && before.y == y) {
                ++runs[k].count;
                joined = true;
                break;
            }
            if (std::abs(qint64(before.x) - x) < side && std::abs(qint64(before.y) - y) < side)
                break;
        }
        if (!joined)
            runs.push_back({x, y, 1, image, i});
    }

    // Walking back from the last, the copies later ones cover wholly are left out; a marker the painter draws
    // covers nothing here.
    ChartCoveredCopies covered;
    // Per run, the rows of the pixels it sets and of those it blends that show in the end.
    std::vector<quint64> rows;
    if ((s_fastPaths & SkipHiddenMarkers) && runs.size() > 1 && covered.begin(direct.clip)) {
        for (Effect &effect : effects) {
            if (!effect.learnt)
                continue;
            effect.shape = covered.addShape(effect.effect.mask());
            effect.setShape = covered.addShape(effect.effect.setMask());
            effect.blendShape = covered.addShape(effect.effect.blendMask());
        }
        rows.assign(2 * runs.size(), ~quint64(0));
        for (size_t k = runs.size(); k-- > 0;) {
            Run &run = runs[k];
            if (run.image < 0 || effects[size_t(run.image)].shape < 0)
                continue;
            const Effect &effect = effects[size_t(run.image)];
            const QPoint corner(run.x, run.y);
            // Along a crowded circle the next markers set again most of what this one lays, rows at a time.
            covered.uncoveredRows(corner, effect.setShape, effect.blendShape, &rows[2 * k], &rows[2 * k + 1]);
            if (rows[2 * k] == 0 && rows[2 * k + 1] == 0) {
                s_hiddenCopies += run.count;
                run.count = 0;
                continue;
            }
            covered.cover(corner, effect.shape);
        }
    }

    const QPoint unshift = scale > 1 ? QPoint() : direct.shift;
    for (size_t k = 0; k < runs.size(); ++k) {
        const Run &run = runs[k];
        if (run.count == 0)
            continue;
        if (run.image >= 0) {
            s_laidMarkers += run.count;
            effects[size_t(run.image)].effect.apply(direct, QPoint(run.x, run.y) - unshift, run.count,
                    rows.empty() ? ~quint64(0) : rows[2 * k], rows.empty() ? ~quint64(0) : rows[2 * k + 1]);
            continue;
        }
        // What the point's own item paints: the marker in the point's colours.
        const int i = run.first;
        const QPointF c = markerCentre(kept ? kept->at(i, placer, xs, ys) : placer(xs[i], ys[i]));
        const ChartDataPoint *point = plain ? nullptr : m_table->at(i);
        const bool own = point && (alternate || point->color().isValid());
        const QColor a = own ? pointColor(point, false) : start;
        m->paint(painter, c, a, own ? pointColor(point, true) : final, a.darker(200));
    }
    return true;
}

bool ChartPolarViewSeriesItem::hitPlace(int index, const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    ChartSeriesPointItem *item = pointItemOfIndex(index);
    return item && item->hitTest(point, info, mask);
}

bool ChartPolarViewSeriesItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    ChartMarker *m = marker();
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisXItem *axisX = view ? view->axisXItem() : nullptr;
    ChartPolarAxisYItem *axisY = view ? view->axisYItem() : nullptr;
    if (!(mask & ChartHitInfo::HitDataPoint) || !m || !axisX || !axisY)
        return false;
    const int n = placeCount();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const double size = m->size();
    const QPointF mouse(point);
    // A marker's square reaches this far from its centre, and a marker on a whole pixel stands up to half a
    // pixel off its point either way.
    const double reach = size / 2 * M_SQRT2 + (marksWholePixels() ? 2 : 1);
    const double dx = mouse.x() - view->center().x(), dy = view->center().y() - mouse.y();
    const double distance = std::hypot(dx, dy);
    const ChartPolarAxisYItem::DistanceMap distanceOf = axisY->distanceMap();
    auto covers = [&](int i) {
        // The marker's centre lies as far from the centre as its value: a cheap look before the angle's.
        if (!std::isfinite(ys[i]) || std::fabs(std::fabs(distanceOf(ys[i])) - distance) > reach)
            return false;
        const QPointF c = markerCentre(view->pointOf(xs[i], ys[i]));
        return finitePoint(c) && QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(mouse);
    };
    const double start = axisX->rangeStart(), span = axisX->rangeEnd() - start;
    const ChartTableSummary &summary = m_table->summary();
    const ChartTableSummary *fromTable = tableSummary();
    // A value below the axis' reach lies at a negative distance, through the centre from its angle.
    bool mirrored = true;
    if ((s_fastPaths & BisectHits) && fromTable && fromTable->anyY && std::isfinite(size)
            && !(distanceOf.logarithmic && !(fromTable->minY > 0))) {
        // Every marker stands between the distances of the smallest and the largest value (the map is monotonic
        // over them): a mouse outside that ring meets none.
        const double a = distanceOf(fromTable->minY), b = distanceOf(fromTable->maxY);
        const double lo = (a < 0) == (b < 0) ? qMin(std::fabs(a), std::fabs(b)) : 0;
        const double hi = qMax(std::fabs(a), std::fabs(b));
        if (std::isfinite(lo) && std::isfinite(hi) && (distance < lo - reach || distance > hi + reach))
            return false;
        mirrored = !(a >= 0 && b >= 0);
    }
    // Bisection needs arguments in order (or the table's order of them), all on one turn, and the mouse away
    // from the centre where every angle meets.
    const bool oneTurn = summary.anyX && summary.minX >= qMin(start, axisX->rangeEnd())
            && summary.maxX <= qMax(start, axisX->rangeEnd());
    const ChartTableSummary *ordered = nullptr;
    if ((s_fastPaths & BisectHits) && !m_sortedArguments && fromTable && oneTurn && distance > 2 * reach) {
        ordered = m_table->orderedSummary();
        if (ordered && (int(ordered->order.size()) != n || ordered->placeXs.size() != n))
            ordered = nullptr;
    }
    if (!(s_fastPaths & BisectHits) || !(m_sortedArguments || ordered) || !(span != 0) || !std::isfinite(span)
            || !oneTurn || !(distance > 2 * reach) || !std::isfinite(size)) {
        for (int i = 0; i < n; ++i) {
            if (covers(i) && hitPlace(i, point, info, mask))
                return true;
        }
        return false;
    }
    // Out of order the windows hold places in argument order; the first point in the table still wins.
    const double *sortedXs = ordered ? ordered->placeXs.constData() : xs;
    const int *order = ordered ? ordered->order.data() : nullptr;
    // The turn of the mouse, as angleOf places arguments: clockwise from the start angle.
    const int startAngle = view->polarView()->startAngle();
    const double zero = (90.0 - startAngle) * M_PI / 180.0;
    double turn = (zero - std::atan2(dy, dx)) / (2 * M_PI);
    turn -= std::floor(turn);
    const double width = std::asin(qMin(1.0, reach / distance)) / (2 * M_PI) + 1e-9;
    // Windows of arguments around the mouse's turn, wrapped round the circle; in place order.
    struct Window
    {
        int first;
        int last;
    };
    Window windows[6];
    int count = 0;
    auto lowerBound = [&](double x) { return int(std::lower_bound(sortedXs, sortedXs + n, x) - sortedXs); };
    auto upperBound = [&](double x) { return int(std::upper_bound(sortedXs, sortedXs + n, x) - sortedXs); };
    for (int half = 0; half <= (mirrored ? 1 : 0); ++half) {
        for (int k = -1; k <= 1; ++k) {
            const double a = qMax(0.0, turn + half * 0.5 - width + k), b = qMin(1.0, turn + half * 0.5 + width + k);
            if (a > b)
                continue;
            const double x1 = start + a * span, x2 = start + b * span;
            const int first = lowerBound(qMin(x1, x2)), last = upperBound(qMax(x1, x2)) - 1;
            if (first <= last)
                windows[count++] = {first, last};
        }
    }
    for (int a = 1; a < count; ++a) { // at most six, by place
        for (int b = a; b > 0 && windows[b].first < windows[b - 1].first; --b)
            std::swap(windows[b], windows[b - 1]);
    }
    int done = -1;
    if (order) {
        std::vector<int> met;
        for (int w = 0; w < count; ++w) {
            for (int k = qMax(windows[w].first, done + 1); k <= windows[w].last; ++k) {
                if (covers(order[k]))
                    met.push_back(order[k]);
            }
            done = qMax(done, windows[w].last);
        }
        std::sort(met.begin(), met.end());
        for (int i : met) {
            if (hitPlace(i, point, info, mask))
                return true;
        }
        return false;
    }
    for (int w = 0; w < count; ++w) {
        for (int i = qMax(windows[w].first, done + 1); i <= windows[w].last; ++i) {
            if (covers(i) && hitPlace(i, point, info, mask))
                return true;
        }
        done = qMax(done, windows[w].last);
    }
    return false;
}

ChartSeriesPointItem *ChartPolarViewSeriesItem::createPointItem(ChartDataPoint *point, GraphicsItem *parent)
{
    return new ChartPolarPointSeriesPointItem(point, parent);
}

bool ChartPolarViewSeriesItem::createLabelsTogether(ChartSeriesLabel *label)
{
    const int count = m_table ? m_table->count() : 0;
    if (!(s_fastPaths & LabelsTogether) || count < kLabelsTogether || !m_labelsItem
            || !qobject_cast<ChartPolarPointSeriesLabel *>(label))
        return false;
    new ChartPolarPointSeriesLabelsItem(label, this, count, m_labelsItem);
    return true;
}

bool ChartPolarViewSeriesItem::setLabelSource(ChartSeriesLabelItem *item, int index)
{
    auto *polar = qobject_cast<ChartPolarPointSeriesLabelItem *>(item);
    if (!polar)
        return Chart2DViewSeriesItem::setLabelSource(item, index);
    polar->setSource(this, index, m_table->at(index));
    return true;
}

static QPointF legendCenter(const QRect &r)
{
    return QPointF((r.left() + 1 + r.right() - 2) / 2, (r.top() + 1 + r.bottom() - 2) / 2);
}

void ChartPolarViewSeriesItem::drawMarkerGlyph(QPainter *painter, const QPointF &center, int size)
{
    if (ChartMarker *m = marker()) {
        const QColor base = baseColor();
        m->paint(painter, center, size, base, secondColor(), base.darker(200));
    }
}

void ChartPolarViewSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    drawMarkerGlyph(painter, legendCenter(rect), qMin(rect.bottom() - rect.top() - 2, rect.right() - rect.left() - 2));
}

namespace {
// A line a curve's pieces wrote, as the writer was asked to: capped where the pen's caps meet at a turn.
struct WrittenLine
{
    QPointF a, b;
    double capA = 0, capB = 0;
    bool capped = false;
    bool operator==(const WrittenLine &o) const
    {
        return capped == o.capped && sameBits(a.x(), o.a.x()) && sameBits(a.y(), o.a.y()) && sameBits(b.x(), o.b.x())
                && sameBits(b.y(), o.b.y()) && sameBits(capA, o.capA) && sameBits(capB, o.capB);
    }
};

// What a crowded line in order made of the pixels under it, kept with those pixels, for the series it was drawn
// for (the series' address only names it, and is never followed). Painted again over the same pixels with the
// same pen and places, the pixels it made are laid as they were; with a few places changed, the pixels the
// changed pieces reach, before and now, are made again from the pixels under them by every piece reaching them,
// in order, and the rest laid as they were. Each pixel comes out of the same blends in the same order.
class KeptInOrderLine
{
public:
    // Device pixels beyond a piece's ends and the pen's half width that its pixels may reach.
    static double margin(const ChartWideLine &wide) { return wide.width() + 3; }

    // The slot kept for `owner`, or the one held longest unused.
    static KeptInOrderLine &slotFor(const void *owner)
    {
        static KeptInOrderLine kept[2];
        static quint64 uses = 0;
        KeptInOrderLine *slot = &kept[0];
        for (KeptInOrderLine &s : kept) {
            if (s.m_owner == owner) {
                slot = &s;
                break;
            }
            if (s.m_used < slot->m_used)
                slot = &s;
        }
        if (slot->m_owner != owner)
            slot->clear();
        slot->m_owner = owner;
        slot->m_used = ++uses;
        return *slot;
    }

    void clear()
    {
        m_owner = nullptr;
        m_untaken = 0;
        m_passed = 0;
        m_positions.clear();
        m_kinds.clear();
        m_walkKept = false;
        m_box = QRect();
        m_reduction.valid = false;
        std::vector<ChartPolarCurveSpoke>().swap(m_reduction.spokes);
        std::vector<ChartPolarCurveStep>().swap(m_steps);
        std::vector<WrittenLine>().swap(m_lines);
        m_linesKept = false;
        std::vector<uint>().swap(m_under);
        std::vector<uint>().swap(m_over);
    }

    // The device pixels the pieces through `points` may reach, or an empty box when a place is too far out for
    // the line's own writer.
    static QRect boxOf(const ChartWideLine &wide, const QPointF *points, qsizetype count)
    {
        double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
        const QTransform &m = wide.matrix();
        for (qsizetype i = 0; i < count; ++i) {
            if (!finitePoint(points[i]))
                continue;
            const QPointF d = m.map(points[i]);
            left = qMin(left, d.x());
            right = qMax(right, d.x());
            top = qMin(top, d.y());
            bottom = qMax(bottom, d.y());
        }
        if (!(left <= right) || !(qMax(qMax(-left, right), qMax(-top, bottom)) < 1e6))
            return QRect();
        const double e = margin(wide);
        return QRect(QPoint(int(std::floor(left - e)), int(std::floor(top - e))),
                QPoint(int(std::ceil(right + e)), int(std::ceil(bottom + e))))
                .intersected(wide.deviceClip());
    }

    // Whether the line was kept for the same image, transform, clip, pen and hints, over the same pixels in the
    // box now to be drawn over.
    bool holds(const ChartWideLine &wide, const QPen &pen, QPainter::RenderHints hints, const QSize &size,
            const QRect &box) const
    {
        if (m_box.isEmpty() || !m_box.contains(box) || m_size != size || m_bytesPerLine != wide.bytesPerLine()
                || m_matrix != wide.matrix() || m_clip != wide.deviceClip() || m_pen != pen || m_hints != hints)
            return false;
        const int w = m_box.width();
        for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
            if (std::memcmp(row(wide, y), &m_under[size_t(y - m_box.top()) * size_t(w)], size_t(w) * 4) != 0)
                return false;
        }
        return true;
    }

    // Where the places before and `now` differ: the first index that differs and how many agree at the ends.
    // False when more differ than a few pieces' worth.
    const QList<QPointF> &positions() const { return m_positions; }
    bool changedSince(const QList<QPointF> &now, qsizetype *head, qsizetype *tailNow, qsizetype *tailBefore) const
    {
        const qsizetype n = m_positions.size(), m = now.size();
        const QPointF *a = m_positions.constData(), *b = now.constData();
        qsizetype h = 0;
        const qsizetype shorter = qMin(n, m);
        while (h < shorter && std::memcmp(&a[h], &b[h], sizeof(QPointF)) == 0)
            ++h;
        qsizetype t = 0;
        while (t < shorter - h && std::memcmp(&a[n - 1 - t], &b[m - 1 - t], sizeof(QPointF)) == 0)
            ++t;
        *head = h;
        *tailNow = m - t;
        *tailBefore = n - t;
        return (m - t - h) <= kChangedPlaces && (n - t - h) <= kChangedPlaces;
    }

    // The box the pieces reaching places [from, to) of `places` reach.
    static QRect changedBox(const ChartWideLine &wide, const QList<QPointF> &places, qsizetype from, qsizetype to)
    {
        // The pieces into and out of the changed places, and one more each side: whether a piece of no length is
        // drawn depends on the piece before.
        from = qMax(qsizetype(0), from - 3);
        to = qMin(places.size(), to + 3);
        return from < to ? boxOf(wide, places.constData() + from, to - from) : QRect();
    }

    void keepUnder(const ChartWideLine &wide, const QPen &pen, QPainter::RenderHints hints, const QSize &size,
            const QRect &box)
    {
        m_box = box;
        m_walkKept = false;
        m_linesKept = false;
        m_size = size;
        m_bytesPerLine = wide.bytesPerLine();
        m_matrix = wide.matrix();
        m_clip = wide.deviceClip();
        m_pen = pen;
        m_hints = hints;
        const size_t count = size_t(box.width()) * size_t(box.height());
        m_under.resize(count);
        m_over.resize(count);
        copyRows(wide, box, true, m_under.data());
    }

    // After the pieces were drawn: the pixels they made, kept, with what else than the places made them.
    void keepOver(const ChartWideLine &wide, const QList<QPointF> &positions, const QByteArray &kinds = QByteArray())
    {
        m_positions = positions;
        m_kinds = kinds;
        copyRows(wide, m_box, true, m_over.data());
    }
    // The walk, device scale and radius the kept places came of, where the places are a curve's steps.
    void keepWalk(const ChartPolarWalkKey &walk, double scale, double radius)
    {
        m_walk = walk;
        m_walkScale = scale;
        m_walkRadius = radius;
        m_walkKept = true;
    }
    bool sameWalk(const ChartPolarWalkKey &walk, double scale, double radius) const
    {
        return m_walkKept && !m_box.isEmpty() && walk.sameAs(m_walk) && sameBits(scale, m_walkScale)
                && sameBits(radius, m_walkRadius);
    }
    // Whether the places and what else made the pixels are the ones kept, to the bit.
    bool samePlaces(const QList<QPointF> &now, const QByteArray &kinds) const
    {
        return now.size() == m_positions.size() && kinds == m_kinds
                && std::memcmp(now.constData(), m_positions.constData(), size_t(now.size()) * sizeof(QPointF)) == 0;
    }

    // The kept pixels laid back but in `redrawn`, where the pieces reaching it were drawn again; what they made
    // there is kept.
    void layBack(const ChartWideLine &wide, const QList<QPointF> &positions, const QRect &redrawn)
    {
        if (redrawn.isEmpty()) {
            copyRows(wide, m_box, false, m_over.data());
            return;
        }
        m_positions = positions;
        const int w = m_box.width();
        for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
            uint *pixels = row(wide, y);
            uint *over = &m_over[size_t(y - m_box.top()) * size_t(w)];
            if (y < redrawn.top() || y > redrawn.bottom()) {
                std::memcpy(pixels, over, size_t(w) * 4);
            } else {
                const int l = redrawn.left() - m_box.left(), r = redrawn.right() + 1 - m_box.left();
                std::memcpy(pixels, over, size_t(l) * 4);
                std::memcpy(over + l, pixels + l, size_t(r - l) * 4);
                std::memcpy(pixels + r, over + r, size_t(w - r) * 4);
            }
        }
    }

    const QRect &box() const { return m_box; }

    // A curve's steps and what their reduction went through, with the walk they came of: reduced again after a
    // few values are edited, only where those are read.
    std::vector<ChartPolarCurveStep> &steps() { return m_steps; }
    ChartPolarCurveReduction &reduction() { return m_reduction; }
    const ChartPolarWalkKey &reductionWalk() const { return m_reductionWalk; }
    void keepReduction(const ChartPolarWalkKey &walk) { m_reductionWalk = walk; }
    // The lines a curve's pieces wrote, in order, where the pixels kept are theirs: set with keepOver() and
    // layBack(), dropped by keepUnder() until then.
    std::vector<WrittenLine> &lines() { return m_lines; }
    bool linesKept() const { return m_linesKept; }
    void keepLines(std::vector<WrittenLine> *lines)
    {
        m_lines.swap(*lines);
        m_linesKept = true;
    }
    void keepPlaces(const QList<QPointF> &positions, const QByteArray &kinds)
    {
        m_positions = positions;
        m_kinds = kinds;
    }
    // Where the lines kept and `now` differ: the box of device pixels the lines that differ reach, empty where
    // none do. False when more differ than a few spokes' worth, or they reach past the box kept.
    bool linesChanged(const ChartWideLine &wide, const std::vector<WrittenLine> &now, QRect *changed) const
    {
        const size_t n = m_lines.size(), m = now.size(), shorter = qMin(n, m);
        size_t h = 0;
        while (h < shorter && m_lines[h] == now[h])
            ++h;
        size_t t = 0;
        while (t < shorter - h && m_lines[n - 1 - t] == now[m - 1 - t])
            ++t;
        if (n - t - h > kChangedLines || m - t - h > kChangedLines)
            return false;
        *changed = QRect();
        if (h + t == n && h + t == m)
            return true;
        QPointF ends[4 * kChangedLines];
        int count = 0;
        for (size_t i = h; i < n - t; ++i) {
            ends[count++] = m_lines[i].a;
            ends[count++] = m_lines[i].b;
        }
        for (size_t i = h; i < m - t; ++i) {
            ends[count++] = now[i].a;
            ends[count++] = now[i].b;
        }
        *changed = boxOf(wide, ends, count);
        return !changed->isEmpty() && m_box.contains(*changed);
    }

    // Whether to keep what this paint makes, drawn whole: pixels kept several times over and never taken again
    // (a line whose places or the pixels under it change every time) are kept only every few paints, for the
    // copies cost a few times what a paint does of a small line.
    bool keepsNow()
    {
        if (m_untaken < kUntakenKeeps)
            return true;
        return ++m_passed % kKeepEvery == 0;
    }
    void kept() { ++m_untaken; }
    void taken()
    {
        m_untaken = 0;
        m_passed = 0;
    }

private:
    static const qsizetype kChangedPlaces = 256;
    static const size_t kChangedLines = 512;
    static const int kUntakenKeeps = 3;
    static const int kKeepEvery = 8;

    uint *row(const ChartWideLine &wide, int y) const
    {
        return reinterpret_cast<uint *>(wide.bits() + y * wide.bytesPerLine()) + m_box.left();
    }
    void copyRows(const ChartWideLine &wide, const QRect &box, bool fromImage, uint *kept) const
    {
        const int w = box.width();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            uint *pixels = row(wide, y);
            uint *k = kept + size_t(y - box.top()) * size_t(w);
            if (fromImage)
                std::memcpy(k, pixels, size_t(w) * 4);
            else
                std::memcpy(pixels, k, size_t(w) * 4);
        }
    }

    const void *m_owner = nullptr;
    quint64 m_used = 0;
    int m_untaken = 0; // paints kept in a row but never taken
    int m_passed = 0;
    QList<QPointF> m_positions;
    QByteArray m_kinds;
    ChartPolarWalkKey m_walk;
    double m_walkScale = 0, m_walkRadius = 0;
    bool m_walkKept = false;
    QRect m_box; // device pixels
    QSize m_size;
    qsizetype m_bytesPerLine = 0;
    QTransform m_matrix;
    QRect m_clip;
    QPen m_pen;
    QPainter::RenderHints m_hints;
    std::vector<uint> m_under, m_over; // the box's pixels before and after the line
    std::vector<ChartPolarCurveStep> m_steps;
    std::vector<WrittenLine> m_lines;
    bool m_linesKept = false;
    ChartPolarCurveReduction m_reduction;
    ChartPolarWalkKey m_reductionWalk;
};

// The points a curve of steps passes through or bends to, in order, and each step's kind: the steps again, to the
// bit, without the points a step does not read.
void stepPlaces(const std::vector<ChartPolarCurveStep> &steps, QList<QPointF> *places, QByteArray *kinds)
{
    places->clear();
    kinds->clear();
    places->reserve(qsizetype(steps.size()) * 3);
    kinds->reserve(qsizetype(steps.size()));
    for (const ChartPolarCurveStep &step : steps) {
        if (step.kind == ChartPolarCurveStep::Cubic) {
            places->append(step.c1);
            places->append(step.c2);
        } else if (step.kind == ChartPolarCurveStep::Pair) {
            places->append(step.c1);
        }
        places->append(step.to);
        kinds->append(char(int(step.kind) | (step.last ? 8 : 0)));
    }
}
} // namespace

ChartLineDrawHelper *ChartPolarLineSeriesItem::lineHelper() const
{
    ChartSeries *s = series();
    return s ? static_cast<ChartPolarLineSeries2D *>(s)->lineHelper() : nullptr;
}

void ChartPolarLineSeriesItem::paint(QPainter *painter)
{
    const BorrowedPlaces places(m_positions, m_outline, m_ends);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The markers' atlas is drawn on a second thread meanwhile.
    paintPoints(painter, true);
    ChartLineDrawHelper *helper = lineHelper();
    if (helper && helper->dashStyle() != Qt::NoPen && placeCount() > 1) {
        // One pen for all segments, as the line helper would set it for each.
        const QPen saved = painter->pen();
        painter->setPen(chartPainter->linePen(baseColor(), helper->thickness(), Qt::PenStyle(helper->dashStyle())));
        // Pieces the painter would stroke one by one are written as it would write them, without its calls.
        ChartWideLine wide;
        wide.begin(painter);
        QPointF previous;
        bool started = false, zeroDrawn = false;
        // Of a run of pieces that stay on one spot, one is drawn.
        const bool solid = helper->dashStyle() == Qt::SolidLine;
        // Points out of order lay many pieces over each other: they are gathered as coverage, where pieces over
        // pixels already covered cost a look only. Points in order crowded on few values cross the circle with
        // long pieces along each spoke, one beside the other: where those would cover the circle twice over,
        // they are gathered and the short rest is drawn. One opaque colour over itself comes out alike in either
        // order, but for the rounding of edges.
        ChartStrokeCoverage coverage;
        const bool crowd = (s_fastPaths & GatherCoverage) && placeCount() > kGatherCoveragePoints;
        const double longPiece = kLongPiecePixels * kLongPiecePixels;
        bool gatherAll = !m_sortedArguments;
        // Out of line, so that the walk keeps the passing over of a piece near the centre, a million times over,
        // inline.
        // Drawing again only the pieces that reach this box of device pixels, when not empty.
        QRectF redrawing;
        auto reaches = [&](const QPointF &a, const QPointF &b) {
            const QPointF da = wide.matrix().map(a), db = wide.matrix().map(b);
            return qMax(da.x(), db.x()) >= redrawing.left() && qMin(da.x(), db.x()) <= redrawing.right()
                    && qMax(da.y(), db.y()) >= redrawing.top() && qMin(da.y(), db.y()) <= redrawing.bottom();
        };
        auto piece = [&](const QPointF &p) __attribute__((noinline))
        {
            if (started) {
                const bool zero = p == previous;
                if (!(zero && zeroDrawn && solid) && (redrawing.isEmpty() || reaches(previous, p))) {
                    const double dx = p.x() - previous.x(), dy = p.y() - previous.y();
                    if (coverage.isActive() && (gatherAll || dx * dx + dy * dy >= longPiece))
                        coverage.addLine(previous, p);
                    else if (wide.isActive())
                        wide.drawLine(previous, p);
                    else
                        painter->drawLine(previous, p);
                }
                zeroDrawn = zero;
            }
            previous = p;
            started = true;
        };
        auto gap = [&] {
            started = false; // the line breaks
            zeroDrawn = false;
        };
        // Out of order, a piece between two points inside the disc covered whole around the centre adds nothing,
        // nor does one that stays inside the ring found covered whole round it: it is passed over unplaced.
        bool previousNear = false;
        auto hubPiece = [&](const QPointF &p, bool near, bool addsNothing) {
            if (started && (addsNothing || (near && previousNear))) {
                coverage.passOver();
                zeroDrawn = false;
                previous = p;
                previousNear = near;
                return;
            }
            previousNear = near;
            piece(p);
        };
        auto hubReach = [&] {
            NearReach reach;
            reach.hub = coverage.hubReach();
            if (!coverage.ringReach(&reach.ringInner, &reach.ringOuter))
                reach.ringOuter = -1;
            return reach;
        };
        const Reduction reduction = solid ? RunExtremes : EveryPoint;
        // Pieces of a polar line cross near the centre most: the disc covered around it is followed.
        auto gather = [&] {
            if (coverage.begin(painter))
                coverage.setHub(polarViewItem()->center());
        };
        if (crowd && gatherAll) {
            gather();
            // The same places give the same pieces, and the pieces alone make the coverage.
            ChartPolarWalkKey walk;
            ChartPolarPointSeries2D *s = polarSeries();
            ChartPolarPointSeries2DPrivate *d = s ? pointPrivate(s) : nullptr;
            const bool keeping = d && coverage.isActive() && (s_fastPaths & KeepStroke) && walkKey(reduction, &walk);
            // A few values edited since: the picture kept holds but where their pieces were or are now.
            quint64 edited = 0;
            std::vector<QLineF> changed;
            if (keeping) {
                if (d->strokeKey == 0 || !walk.sameAs(d->strokeWalk)) {
                    if (d->strokeKey != 0 && editedPieces(reduction, d->strokeWalk, d->strokeSpokes, walk, &changed))
                        edited = d->strokeKey;
                    d->strokeKey = ++s_strokeKeys;
                    d->strokeWalk = walk;
                    d->strokeSpokes = spokeRunsOf(reduction);
                }
                coverage.keepAs(d->strokeKey);
            }
            if (keeping && coverage.takeKept(d->strokeKey)) {
                ++s_keptStrokes;
            } else {
                if (edited)
                    coverage.takeKeptBut(edited, changed.data(), int(changed.size()));
                walkPositions(reduction, hubPiece, gap, nullptr, hubReach);
            }
        } else if (crowd) {
            // In order the walk keeps a few points per spoke: they are looked at before any is drawn.
            m_positions.clear();
            walkPositions(
                    reduction, [this](const QPointF &p) { m_positions.append(p); },
                    [this] { m_positions.append(QPointF(qQNaN(), qQNaN())); });
            double longLength = 0;
            for (qsizetype i = 1; i < m_positions.size(); ++i) {
                const QPointF d = m_positions.at(i) - m_positions.at(i - 1);
                const double squared = d.x() * d.x() + d.y() * d.y();
                if (squared >= longPiece) // also false across a break
                    longLength += std::sqrt(squared);
            }
            const double radius = qMax(1, polarViewItem()->radius());
            if (longLength * qMax(1.0, double(helper->thickness())) >= 2 * M_PI * radius * radius)
                gather();
            // Painted again over the same pixels, what the pieces made of them is kept but where they changed.
            KeptInOrderLine *kept = nullptr;
            QRect redrawn;
            bool laidBack = false;
            if ((s_fastPaths & KeepInOrder) && wide.isActive() && !coverage.isActive()) {
                const QRect box = KeptInOrderLine::boxOf(wide, m_positions.constData(), m_positions.size());
                const QSize size(painter->device()->width(), painter->device()->height());
                if (!box.isEmpty()) {
                    // The pixels under the line are read as they are: what a queue holds goes first.
                    vln_chartFlushFills();
                    kept = &KeptInOrderLine::slotFor(series());
                    qsizetype head = 0, tailNow = 0, tailBefore = 0;
                    if (kept->holds(wide, painter->pen(), painter->renderHints(), size, box)
                            && kept->changedSince(m_positions, &head, &tailNow, &tailBefore)) {
                        if (head == tailNow && head == tailBefore) {
                            laidBack = true;
                        } else {
                            const QRect before = KeptInOrderLine::changedBox(wide, kept->positions(), head, tailBefore);
                            const QRect now = KeptInOrderLine::changedBox(wide, m_positions, head, tailNow);
                            redrawn = before.united(now);
                            if (redrawn.isEmpty() || !kept->box().contains(redrawn)) {
                                redrawn = QRect();
                            } else {
                                // The pieces whose pixels may reach it, as far as the pen reaches past their ends.
                                const double e = KeptInOrderLine::margin(wide);
                                redrawing = QRectF(redrawn.left() - e, redrawn.top() - e, redrawn.width() + 2 * e,
                                        redrawn.height() + 2 * e);
                            }
                        }
                    }
                    if (!laidBack && redrawn.isEmpty()) {
                        if (kept->keepsNow())
                            kept->keepUnder(wide, painter->pen(), painter->renderHints(), size, box);
                        else
                            kept = nullptr;
                    }
                }
            }
            if (!laidBack) {
                for (const QPointF &p : std::as_const(m_positions)) {
                    if (finitePoint(p))
                        piece(p);
                    else
                        gap();
                }
            }
            if (kept) {
                if (laidBack || !redrawn.isEmpty()) {
                    kept->layBack(wide, m_positions, redrawn);
                    kept->taken();
                    ++s_keptInOrder;
                } else {
                    kept->keepOver(wide, m_positions);
                    kept->kept();
                }
            }
        } else {
            walkPositions(reduction, piece, gap);
        }
        coverage.end();
        painter->setPen(saved);
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

void ChartPolarLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    const QPointF c = legendCenter(rect);
    ChartPainter::painter()->drawLine(
            painter, QPointF(rect.left() + 1, c.y()), QPointF(rect.right() - 2, c.y()), baseColor(), 1.0);
    drawMarkerGlyph(painter, c, 10);
}

namespace {
// A curve follower's state between two cubics; the same bit for bit, it hands over the same pieces after.
struct PolarFollowerState
{
    double d[14];
    int i[6];
    bool operator==(const PolarFollowerState &o) const
    {
        return std::memcmp(d, o.d, sizeof d) == 0 && std::memcmp(i, o.i, sizeof i) == 0;
    }
};

// A spline area's outline out of order, held as floats from one paint to the next with what its follow stood at
// every kSpliceEvery cubics: where only some values changed, the pieces from the stop before the first cubic they
// bend are followed again, up to a later stop the follow stands at as it stood there before; the rest is kept.
constexpr int kSpliceEvery = 1024;
// Which runs of pixels a border laid out so far settles, as PolarSettledBorder::covers() looks at them: the runs
// not settled summed over every box from the top left corner.
struct PolarSettledMap
{
    static constexpr int kRun = ChartThinBorder::kSettledRun;
    // Device pixels past the box a piece's pixels may reach, its caps and antialiasing.
    static constexpr int kReach = 3;
    int runsPerRow = 0;
    int rows = 0;
    std::vector<qint32> open;
    double scale = 1, dx = 0, dy = 0;

    // The runs and rows a cubic's box looks at (see covers()); false where it reaches out of them.
    bool boxOf(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, int *top, int *bottom,
            int *first, int *last) const
    {
        const double x0 = qMin(qMin(p0.x(), p1.x()), qMin(p2.x(), p3.x())) * scale + dx;
        const double x1 = qMax(qMax(p0.x(), p1.x()), qMax(p2.x(), p3.x())) * scale + dx;
        const double y0 = qMin(qMin(p0.y(), p1.y()), qMin(p2.y(), p3.y())) * scale + dy;
        const double y1 = qMax(qMax(p0.y(), p1.y()), qMax(p2.y(), p3.y())) * scale + dy;
        if (!(x0 >= kReach && y0 >= kReach && x1 < double(runsPerRow - 1) * kRun && y1 < 1e9))
            return false;
        const int left = int(x0) - kReach, right = int(x1) + kReach;
        *top = int(y0) - kReach;
        *bottom = int(y1) + kReach;
        *first = left / kRun;
        *last = right / kRun;
        return *last < runsPerRow && *bottom < rows;
    }
    // Of `sums` (laid out as `open`), the count in rows top to bottom and runs first to last.
    qint32 countIn(const std::vector<qint32> &sums, int top, int bottom, int first, int last) const
    {
        const size_t across = size_t(runsPerRow) + 1;
        auto at = [&](int row, int run) { return sums[size_t(row) * across + size_t(run)]; };
        return at(bottom + 1, last + 1) - at(top, last + 1) - at(bottom + 1, first) + at(top, first);
    }
    bool covers(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3) const
    {
        int top, bottom, first, last;
        return boxOf(p0, p1, p2, p3, &top, &bottom, &first, &last) && countIn(open, top, bottom, first, last) == 0;
    }
    // `sums` made of a byte per run, row by row: those where `counted` holds are summed.
    template<typename Counted>
    void sum(std::vector<qint32> *sums, Counted counted) const
    {
        const size_t across = size_t(runsPerRow) + 1;
        sums->assign(across * (size_t(rows) + 1), 0);
        for (int y = 0; y < rows; ++y) {
            qint32 line = 0;
            const qint32 *above = sums->data() + size_t(y) * across;
            qint32 *here = sums->data() + size_t(y + 1) * across;
            for (int r = 0; r < runsPerRow; ++r) {
                line += counted(y, r) ? 1 : 0;
                here[r + 1] = above[r + 1] + line;
            }
        }
    }
};

// Cut short, what else the follow stood at at a stop: the steps the outline has gone, and its last point.
struct PolarCutStop
{
    double steps = 0;
    QPointF last;
};
// Cut short, where the border so far was laid out during the follow, and what it settled.
struct PolarCutSettle
{
    int k = 0; // before the k-th cubic
    double before = 0, at = 0; // the steps at the looks before cubics k - 1 and k
    double enough = 0; // the steps `at` reached and `before` did not
    PolarFollowerState state; // the follow then
    qsizetype offset = 0;
    PolarCutStop stop;
    QRect box; // the pixels the thin border was laid out over
    QRect clip; // where the box ends whatever the points' bounds
    PolarSettledMap map;
    std::vector<uint8_t> runs; // settled runs, a byte each, row by row over the device
};
struct SplicedOutline
{
    bool valid = false;
    FollowedOutline followed; // what the outline was followed for, whatever its lists
    ChartPolarWalkKey key;
    int points = 0;
    qsizetype size = 0; // floats held
    std::vector<PolarFollowerState> states;
    std::vector<qsizetype> offsets; // points of the outline handed over at each stop
    quint64 fillKey = 0; // the outline's key for the fill it was last given to
    // Cut short where the border so far settled: the steps at every stop, every laying out, and the steps at the
    // look before the last cubic that could still lay out, with what they stayed short of. Steps carried over
    // from splices are sums taken in another order: `slack` bounds how far they may be off.
    bool cutShort = false;
    std::vector<PolarCutStop> cutStops;
    std::vector<PolarCutSettle> settles;
    double half = 0, halfEnough = 0;
    double slack = 0;
    void clearStops()
    {
        states.clear();
        offsets.clear();
        cutStops.clear();
        settles.clear();
        cutShort = false;
        slack = 0;
    }
};
SplicedOutline s_splicedOutline;
// What the last splice changed of the outline held, for the fill's border: the stretches, and the points they
// took out.
std::vector<ChartThinSplice> s_outlineSplices;
std::vector<QPointF> s_splicedOut;
bool s_splicesValid = false;

// How many points, from the head and from the tail, two runs of float pairs share bit for bit (the tail's
// not counting those of the head).
static void alikeEnds(
        const float *was, qsizetype wasCount, const float *now, qsizetype nowCount, qsizetype *head, qsizetype *tail)
{
    auto same = [&](qsizetype i, qsizetype j) { return std::memcmp(was + 2 * i, now + 2 * j, 2 * sizeof(float)) == 0; };
    qsizetype h = 0, t = 0;
    while (h < wasCount && h < nowCount && same(h, h))
        ++h;
    while (t < wasCount - h && t < nowCount - h && same(wasCount - 1 - t, nowCount - 1 - t))
        ++t;
    *head = h;
    *tail = t;
}

// Out of order under a wide border, the outline packed is not held as doubles, and the border is laid as it
// grows: the follow's state is kept every kRelayEvery cubics, with the border's picture it made. Where only some
// values changed since, the pieces the cubics they bend make, as they were and are, mark what of the border is
// laid again; the rest of its picture stands.
constexpr int kRelayEvery = 64;
struct RelaidOutline
{
    bool valid = false;
    FollowedOutline followed; // what the outline was followed for, whatever its lists
    ChartPolarWalkKey key;
    int points = 0;
    quint64 picture = 0; // the wide border's picture kept
    std::vector<PolarFollowerState> states;
    std::vector<qsizetype> offsets; // points of the outline handed over at each stop
    qsizetype size = 0; // points of the outline
    qsizetype stretch = 0; // points the border is laid at a time
};
RelaidOutline s_relaidOutline;
quint64 s_relaidPictures = 0;

// Follows a curve of cubics as straight pieces within a sixteenth of a device pixel of it, handed to `sink`. Of
// ends met one after the other within a strip half a device pixel wide along the spoke through the first of them,
// only the first, nearest, farthest and last are kept, in the order met: every end passed over lies in the strip
// between the nearest and farthest kept, through whose distances along it the kept pieces pass, so the pieces stay
// within half a device pixel and a sixteenth of the curve and reach as far along every spoke.
template<typename Sink>
class PolarCurveFollower
{
public:
    PolarCurveFollower(const QPointF &hub, double scale, Sink sink)
        : m_hub(hub), m_width(0.5 / scale), m_tolerance(1.0 / 16 / scale), m_sink(sink)
    { }
    // Starts the curve at `start`. The curve's ends keep their own pieces, the first and last steps of their
    // cubics, so that the pen's caps there point along the curve.
    void begin(const QPointF &start)
    {
        m_count = 0;
        feed(start);
        finish();
    }
    // As begin(), with nothing in hand and `start` handed over already: the curve goes on from there. The next
    // end starts a strip of its own, which near the hub goes on along the spoke through `start`: that spoke is
    // worked out only then, for most restarts follow one another far from the hub.
    void restart(const QPointF &start)
    {
        if (m_spokePending && !surelyOffHub(start))
            takeSpoke(m_kept[3]);
        m_kept[3] = start;
        m_count = 0;
        m_spokePending = true;
    }
    // The cubic from where the curve stands; `last` for the curve's last.
    void cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &to, bool last)
    {
        const QPointF from = m_kept[3];
        aim(c1);
        auto point = [&](double t) {
            const double u = 1 - t;
            return u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
        };
        if (!last && m_count > 0 && takes({c1, c2, to})) {
            // The curve lies within its control points, all in the strip: only where it turns along the spoke
            // matters, at the roots of its derivative there.
            const double a0 = along(from), a1 = along(c1), a2 = along(c2), a3 = along(to);
            if (qMin(qMin(a0, a1), qMin(a2, a3)) > m_nearest && qMax(qMax(a0, a1), qMax(a2, a3)) < m_farthest) {
                // Strictly inside the strip's extent so far: of what the strip keeps, the curve moves its last end.
                m_kept[3] = to;
                m_order[3] = m_count++;
                return;
            }
            double roots[2];
            vln_cubicTurns(a0, a1, a2, a3, roots);
            for (double t : roots) {
                if (t > 0 && t < 1)
                    feed(point(t));
            }
            feed(to);
            return;
        }
        // Even steps of t, as many as keep the pieces within the tolerance (the crowded curve's bound).
        const int n = qBound(1, int(std::ceil(std::sqrt(0.75 * bend(from, c1, c2, to) / m_tolerance))), 1024);
        const double step = 1.0 / n;
        for (int k = 1; k < n; ++k)
            feed(point(k * step));
        if (last)
            finish();
        feed(to);
    }
    // A straight piece from where the curve stands.
    void lineTo(const QPointF &to) { feed(to); }
    // Everything the pieces to come depend on but the cubics: taken back, the follow goes on as it would have.
    PolarFollowerState state() const
    {
        PolarFollowerState s;
        s.d[0] = m_ux;
        s.d[1] = m_uy;
        s.d[2] = m_nearest;
        s.d[3] = m_farthest;
        s.d[4] = m_low;
        s.d[5] = m_high;
        for (int k = 0; k < 4; ++k) {
            s.d[6 + 2 * k] = m_kept[k].x();
            s.d[7 + 2 * k] = m_kept[k].y();
            s.i[k] = m_order[k];
        }
        s.i[4] = m_count;
        s.i[5] = (m_open ? 1 : 0) | (m_spokePending ? 2 : 0);
        return s;
    }
    void setState(const PolarFollowerState &s)
    {
        m_ux = s.d[0];
        m_uy = s.d[1];
        m_nearest = s.d[2];
        m_farthest = s.d[3];
        m_low = s.d[4];
        m_high = s.d[5];
        for (int k = 0; k < 4; ++k) {
            m_kept[k] = QPointF(s.d[6 + 2 * k], s.d[7 + 2 * k]);
            m_order[k] = s.i[k];
        }
        m_count = s.i[4];
        m_open = s.i[5] & 1;
        m_spokePending = s.i[5] & 2;
    }
    // Hands over the strip in hand.
    void finish()
    {
        if (m_count == 0)
            return;
        // In the order met, each once: first, the nearest and farthest, last.
        const int ranks[4] = {0, m_order[1] <= m_order[2] ? 1 : 2, m_order[1] <= m_order[2] ? 2 : 1, 3};
        int done = -1;
        for (int k : ranks) {
            if (m_order[k] == done || (k != 0 && m_order[k] <= done))
                continue;
            m_sink(m_kept[k]);
            done = m_order[k];
        }
        m_count = 0;
    }

    // The larger of a cubic's two second differences: its largest second derivative over six.
    static double bend(const QPointF &from, const QPointF &c1, const QPointF &c2, const QPointF &to)
    {
        const QPointF d1 = from - 2 * c1 + c2, d2 = c1 - 2 * c2 + to;
        return std::sqrt(qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y()));
    }
    // Pieces the cubic takes at most.
    double steps(const QPointF &from, const QPointF &c1, const QPointF &c2, const QPointF &to) const
    {
        return std::sqrt(0.75 * bend(from, c1, c2, to) / m_tolerance);
    }
    // Whether the cubic from where the curve stands lies within the strip in hand, taking a few ends at most.
    bool fits(const QPointF &c1, const QPointF &c2, const QPointF &to) const
    {
        if (m_count == 0)
            return false;
        const double a1 = across(c1), a2 = across(c2), a3 = across(to);
        return qMax(m_high, qMax(a1, qMax(a2, a3))) - qMin(m_low, qMin(a1, qMin(a2, a3))) <= m_width;
    }

private:
    double across(const QPointF &p) const { return m_ux * (p.y() - m_hub.y()) - m_uy * (p.x() - m_hub.x()); }
    double along(const QPointF &p) const { return m_ux * (p.x() - m_hub.x()) + m_uy * (p.y() - m_hub.y()); }
    // Whether the strip, as narrow as it can be about what it holds, stays within its width with these too; if
    // so it holds them.
    bool takes(std::initializer_list<QPointF> points)
    {
        double low = m_low, high = m_high;
        for (const QPointF &p : points) {
            const double a = across(p);
            low = qMin(low, a);
            high = qMax(high, a);
        }
        if (!(high - low <= m_width))
            return false;
        m_low = low;
        m_high = high;
        return true;
    }

    // A strip of one end lies along the way the curve goes on from it, where that is clear: any line makes a
    // strip, and along the curve one holds the most.
    void aim(const QPointF &toward)
    {
        if (m_count != 1 || !m_open)
            return;
        const QPointF &first = m_kept[0];
        const double dx = toward.x() - first.x(), dy = toward.y() - first.y(), length = std::sqrt(dx * dx + dy * dy);
        if (!(length >= m_width) || !std::isfinite(length))
            return;
        m_open = false;
        m_ux = dx / length;
        m_uy = dy / length;
        m_nearest = m_farthest = along(first);
        m_low = m_high = across(first);
    }
    void feed(const QPointF &p)
    {
        aim(p);
        if (m_count > 0 && takes({p})) {
            const double a = along(p);
            if (a < m_nearest) {
                m_kept[1] = p;
                m_order[1] = m_count;
                m_nearest = a;
            }
            if (a > m_farthest) {
                m_kept[2] = p;
                m_order[2] = m_count;
                m_farthest = a;
            }
            m_kept[3] = p;
            m_order[3] = m_count++;
            return;
        }
        finish();
        // A new strip along the spoke through p. Any line makes a strip; near the hub, where the spokes of points
        // in order turn fastest, the strip before goes on along its own.
        if (!takeSpoke(p) && m_spokePending)
            takeSpoke(m_kept[3]);
        m_spokePending = false;
        m_nearest = m_farthest = along(p);
        m_low = m_high = across(p);
        for (int k = 0; k < 4; ++k) {
            m_kept[k] = p;
            m_order[k] = 0;
        }
        m_count = 1;
        m_open = true;
    }

    // The spoke through p, where p lies far enough from the hub for it to be clear.
    bool takeSpoke(const QPointF &p)
    {
        const double dx = p.x() - m_hub.x(), dy = p.y() - m_hub.y(), length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 8 * m_width && std::isfinite(length)))
            return false;
        m_ux = dx / length;
        m_uy = dy / length;
        return true;
    }
    // Whether takeSpoke(p) would take p's spoke, told without a root where p lies well away from that bound.
    bool surelyOffHub(const QPointF &p) const
    {
        const double dx = p.x() - m_hub.x(), dy = p.y() - m_hub.y(), squared = dx * dx + dy * dy;
        const double bound = 8 * m_width;
        return squared > bound * bound * (1 + 1e-6) && squared <= std::numeric_limits<double>::max();
    }

    QPointF m_hub;
    double m_width, m_tolerance;
    Sink m_sink;
    double m_ux = 1, m_uy = 0, m_nearest = 0, m_farthest = 0, m_low = 0, m_high = 0;
    QPointF m_kept[4];
    int m_order[4] = {0, 0, 0, 0};
    int m_count = 0;
    bool m_open = false; // the strip of one end may still turn
    bool m_spokePending = false; // the spoke through m_kept[3] is still to be taken, see restart()
};

// A crowded polar curve followed as pieces, drawn the way the polar line draws its own. Round the circle, or
// through points in no order, nearly every cubic spans many pixels: the painter would stroke the whole path of
// them, which takes seconds to minutes.
class PolarCurvePieces
{
public:
    // Where the painter lays whole device pixels at one scale, shifted by whole pixels, and does not draw shadows.
    static bool usable(QPainter *painter, double *scale)
    {
        if (!ChartCrowdedCurve::enabled() || !painter || !painter->paintEngine()
                || painter->paintEngine()->type() != QPaintEngine::Raster || ChartPainter::painter()->isShadowMode())
            return false;
        const QTransform t = painter->deviceTransform();
        if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0) || t.dx() != std::floor(t.dx())
                || t.dy() != std::floor(t.dy()))
            return false;
        *scale = t.m11();
        return true;
    }
    static constexpr double kSixth = 1.0 / 6;
    // The cubics through a run's points, as the painter's spline builds them (ends repeated), from `start`.
    template<typename Cubic>
    static bool eachCubic(const QPointF *points, qsizetype n, const QPointF &start, Cubic cubic)
    {
        QPointF from = start;
        for (qsizetype i = 0; i + 1 < n; ++i) {
            const QPointF &p = points[i], &next = points[i + 1];
            const QPointF &before = points[qMax<qsizetype>(0, i - 1)], &after = points[qMin(n - 1, i + 2)];
            if (!cubic(from, p + (next - before) * kSixth, next - (after - p) * kSixth, next))
                return false;
            from = next;
        }
        return true;
    }
    // The cubics eachCubic() gives through a closed run's points and back to the first, from the points handed
    // over one at a time: the run is not held. Checked on the way as followable() checks it, so that once
    // closed, ok() tells what followable() would have told of the whole run.
    template<typename Cubic>
    class ClosedCubics
    {
    public:
        ClosedCubics(double scale, Cubic cubic)
            : m_scale(scale), m_longPiece(kLongPiecePixels * kLongPiecePixels / (scale * scale)),
              m_mostBend(1024.0 * 1024.0 / (0.75 * 16 * scale)), m_cubic(cubic)
        { }
        qsizetype count() const { return m_count; }
        // The points so far are as many as the run's, all finite, and so are the pieces' lengths.
        bool ok() const { return m_fine && std::isfinite(m_longLength); }
        void fail() { m_fine = false; }
        // The next point of the run; the first is where the curve starts, moved as startOf() moves it.
        void push(const QPointF &p)
        {
            if (!m_fine)
                return;
            if (m_count++ == 0) {
                m_start = p;
                m_from = startOf(&p, true);
                m_window[0] = m_window[1] = m_window[2] = m_window[3] = p;
                return;
            }
            const QPointF d = p - m_window[3];
            const double squared = d.x() * d.x() + d.y() * d.y();
            if (squared >= m_longPiece)
                m_longLength += std::sqrt(squared) * m_scale;
            m_window[0] = m_window[1];
            m_window[1] = m_window[2];
            m_window[2] = m_window[3];
            m_window[3] = p;
            if (m_count >= 3)
                take(m_window[0], m_window[1], m_window[2], m_window[3], false);
        }
        // Back to the first point: the last two cubics.
        void close()
        {
            if (m_count < 3)
                m_fine = false;
            if (!m_fine)
                return;
            push(m_start);
            take(m_window[1], m_window[2], m_window[3], m_window[3], true);
        }

    private:
        void take(const QPointF &before, const QPointF &p, const QPointF &next, const QPointF &after, bool last)
        {
            if (!m_fine)
                return;
            const QPointF c1 = p + (next - before) * kSixth, c2 = next - (after - p) * kSixth;
            const QPointF d1 = m_from - 2 * c1 + c2, d2 = c1 - 2 * c2 + next;
            const double bend = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
            if (!(bend <= m_mostBend * m_mostBend)) {
                m_fine = false;
                return;
            }
            m_cubic(m_from, c1, c2, next, last);
            m_from = next;
        }

        double m_scale, m_longPiece, m_mostBend;
        Cubic m_cubic;
        QPointF m_start, m_from, m_window[4];
        double m_longLength = 0;
        qsizetype m_count = 0;
        bool m_fine = true;
    };
    // Whether every point of the runs is finite and every cubic keeps within the pieces a cubic may take; the
    // length in device pixels of the straight pieces between the points that are long, as the polar line
    // measures its own.
    static bool followable(const QList<QPointF> &points, const std::vector<qsizetype> &ends, double scale,
            bool startMoved, double *longLength)
    {
        return followable(points.constData(), points.size(), ends, scale, startMoved, longLength);
    }
    static bool followable(const QPointF *all, qsizetype count, const std::vector<qsizetype> &ends, double scale,
            bool startMoved, double *longLength)
    {
        *longLength = 0;
        bool fine = true;
        for (qsizetype i = 0; i < count; ++i)
            fine = fine && finitePoint(all[i]);
        const double longPiece = kLongPiecePixels * kLongPiecePixels / (scale * scale);
        // At most 1024 pieces: 0.75 bend / tolerance <= 1024 squared.
        const double mostBend = 1024.0 * 1024.0 / (0.75 * 16 * scale);
        eachRun(all, count, ends, [&](const QPointF *points, qsizetype n) {
            for (qsizetype i = 1; i < n; ++i) {
                const QPointF d = points[i] - points[i - 1];
                const double squared = d.x() * d.x() + d.y() * d.y();
                if (squared >= longPiece)
                    *longLength += std::sqrt(squared) * scale;
            }
            if (n < 3 || !fine)
                return;
            fine = eachCubic(points, n, startOf(points, startMoved),
                    [&](const QPointF &from, const QPointF &c1, const QPointF &c2, const QPointF &to) {
                        const QPointF d1 = from - 2 * c1 + c2, d2 = c1 - 2 * c2 + to;
                        const double bend = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
                        return bend <= mostBend * mostBend;
                    });
        });
        return fine && std::isfinite(*longLength);
    }
    // The runs of `points` that end before each of `ends` and at the last point.
    template<typename Run>
    static void eachRun(const QList<QPointF> &points, const std::vector<qsizetype> &ends, Run run)
    {
        eachRun(points.constData(), points.size(), ends, run);
    }
    template<typename Run>
    static void eachRun(const QPointF *points, qsizetype count, const std::vector<qsizetype> &ends, Run run)
    {
        qsizetype first = 0;
        for (size_t k = 0; k <= ends.size(); ++k) {
            const qsizetype end = k < ends.size() ? ends[k] : count;
            if (end > first)
                run(points + first, end - first);
            first = end;
        }
    }
    static QPointF startOf(const QPointF *points, bool startMoved)
    {
        return startMoved ? points[0] + QPointF(0.5, 0.5) : points[0];
    }

    PolarCurvePieces(QPainter *painter, double scale, const QPointF &hub)
        : m_painter(painter), m_scale(scale), m_hub(hub), m_curve(hub, scale, Sink {this})
    { }
    // Takes the painter's pen; when gathering, the pieces are gathered as coverage, and parts of the curve whose
    // control points lie where everything is covered whole already are passed over.
    void begin(bool gather)
    {
        m_wide.begin(m_painter);
        if (gather && m_coverage.begin(m_painter))
            m_coverage.setHub(m_hub);
        // A pen more than four device pixels wide: the square caps of pieces meeting at a turn would reach past
        // the stroke's corner there, by up to 0.4 of half its width, which at a tight turn shows as more than the
        // pixel a thinner pen's do.
        m_halfWidth = m_wide.isActive() ? 0.5 * m_wide.width() : 0;
        m_joins = m_halfWidth > 2;
    }
    // Draws the curve through the points of a run; two points are joined straight.
    void run(const QPointF *points, qsizetype n, bool startMoved)
    {
        finishJoined();
        m_started = false;
        if (n == 2) {
            piece(points[0]);
            piece(points[1]);
            strokeThin();
            return;
        }
        if (n < 3)
            return;
        m_curve.begin(startOf(points, startMoved));
        const QPointF *end = points + n - 1;
        const bool regathering = m_coverage.isRegathering();
        // Pieces keep within a strip's width and the tolerance of the curve, which keeps within its control points.
        const double near = 1 / m_scale;
        eachCubic(points, n, startOf(points, startMoved),
                [&](const QPointF &from, const QPointF &c1, const QPointF &c2, const QPointF &to) {
                    const QPointF box[4] = {from, c1, c2, to};
                    if (regathering && !m_coverage.mayChange(box, 4, near))
                        passOverTo(to);
                    else
                        follow(from, c1, c2, to, &to == end, regathering ? kRegatherDepth : kSplitDepth);
                    return true;
                });
        m_curve.finish();
        strokeThin();
    }
    // Draws the curve of steps (ChartPolarViewSeriesItem::reducedCurve()).
    void steps(const std::vector<ChartPolarCurveStep> &steps)
    {
        QPointF from;
        for (const ChartPolarCurveStep &step : steps) {
            switch (step.kind) {
            case ChartPolarCurveStep::Start:
                finishJoined();
                m_started = false;
                m_curve.begin(step.to);
                break;
            case ChartPolarCurveStep::Cubic:
                follow(from, step.c1, step.c2, step.to, step.last, kSplitDepth);
                if (step.last) {
                    m_curve.finish();
                    strokeThin();
                }
                break;
            case ChartPolarCurveStep::Straight:
                m_curve.lineTo(step.to);
                break;
            case ChartPolarCurveStep::Pair:
                finishJoined();
                m_started = false;
                piece(step.c1);
                piece(step.to);
                strokeThin();
                break;
            }
            from = step.to;
        }
        strokeThin();
    }
    // As followable(), for steps.
    static bool followableSteps(const std::vector<ChartPolarCurveStep> &steps, double scale, double *longLength)
    {
        *longLength = 0;
        const double longPiece = kLongPiecePixels * kLongPiecePixels / (scale * scale);
        const double mostBend = 1024.0 * 1024.0 / (0.75 * 16 * scale);
        QPointF from;
        for (const ChartPolarCurveStep &step : steps) {
            if (!finitePoint(step.to) || !finitePoint(step.c1) || !finitePoint(step.c2))
                return false;
            const QPointF start = step.kind == ChartPolarCurveStep::Pair ? step.c1 : from;
            if (step.kind != ChartPolarCurveStep::Start) {
                const QPointF d = step.to - start;
                const double squared = d.x() * d.x() + d.y() * d.y();
                if (squared >= longPiece)
                    *longLength += std::sqrt(squared) * scale;
            }
            if (step.kind == ChartPolarCurveStep::Cubic) {
                const QPointF d1 = from - 2 * step.c1 + step.c2, d2 = step.c1 - 2 * step.c2 + step.to;
                const double bend = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
                if (!(bend <= mostBend * mostBend))
                    return false;
            }
            from = step.to;
        }
        return std::isfinite(*longLength);
    }
    // Draws pieces already followed, end to end.
    void polyline(const QPointF *points, qsizetype n)
    {
        finishJoined();
        m_started = false;
        for (qsizetype i = 0; i < n; ++i)
            piece(points[i]);
        strokeThin();
    }
    void end()
    {
        strokeThin();
        m_coverage.end();
    }
    bool isGathering() const { return m_coverage.isActive(); }
    const ChartWideLine &wideLine() const { return m_wide; }
    // The lines the writer is asked for from here on are appended to `lines` (none when null); with `writing`
    // off they are not written.
    void recordLines(std::vector<WrittenLine> *lines, bool writing)
    {
        m_record = lines;
        m_writing = writing;
    }
    // A line recorded so, written again.
    void write(const WrittenLine &line)
    {
        if (line.capped)
            m_wide.drawLine(line.a, line.b, line.capA, line.capB);
        else
            m_wide.drawLine(line.a, line.b);
    }
    // Right after begin(true): what, besides the points, decides how the pieces are drawn.
    quint64 terms() const
    {
        return quint64(m_wide.isActive()) | quint64(ChartStrokeCoverage::looksAhead()) << 1
                | quint64(quint32(vln_chartThinStrokePoints())) << 2;
    }
    // The coverage gathered from here on, and the pieces drawn at once, are kept under `key` (see
    // ChartStrokeCoverage::keepAs()).
    void keepAs(quint64 key) { m_coverage.keepAs(key); }
    // Right after begin(true): the picture kept under `key` is laid on again, the pieces drawn at once drawn
    // again in their order, where it was gathered with this pen on this device; false where the curve must be
    // followed. The caller vouches that the points are the ones of that gathering.
    bool takeKept(quint64 key)
    {
        return m_coverage.isActive()
                && m_coverage.takeKept(key, [this](const ChartStrokeCoverage::Drawn &drawn) { drawAgain(drawn); });
    }
    // Right after begin(true), in place of takeKept(): the picture kept under `key` holds but where the pieces
    // `changed` reach (ChartStrokeCoverage::takeKeptBut()); the curve is then followed there alone.
    bool takeKeptBut(quint64 key, const std::vector<QLineF> &changed)
    {
        return m_coverage.isActive() && changed.size() < size_t(std::numeric_limits<int>::max())
                && m_coverage.takeKeptBut(key, changed.data(), int(changed.size()),
                        [this](const ChartStrokeCoverage::Drawn &drawn) { drawAgain(drawn); });
    }

private:
    // The lines drawn at once, kept with the coverage.
    enum DrawnKind { WideLine = 1, WideCapped, ThinPiece, ThinLast };
    // Halvings of a cubic at most while looking for the parts of it over pixels covered whole.
    static constexpr int kSplitDepth = 4;
    // The same while regathering (ChartStrokeCoverage::takeKeptBut()), and the largest part (device pixels)
    // looked at against the coverage there.
    static constexpr int kRegatherDepth = 10;
    static constexpr double kRegatherPart = 16;
    // The largest turn taken as one mitre where pieces of a wide pen join, and the tangent of half of it.
    static constexpr double kMitreTurn = M_PI / 6;
    static constexpr double kMitreTan = 0.26794919243112270; // tan(15 degrees)
    // Fewer pieces than this are followed without halving.
    static constexpr double kSplitSteps = 8;
    // A cubic whose control points lie this near (device pixels) is followed without a look at the coverage.
    static constexpr double kSmallPixels = 4;

    struct Sink
    {
        PolarCurvePieces *pieces;
        void operator()(const QPointF &p) const { pieces->piece(p); }
    };

    void follow(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, bool last, int depth)
    {
        if (m_coverage.isActive() && !small(p0, p1, p2, p3) && (last || !m_curve.fits(p1, p2, p3))) {
            if (m_coverage.isRegathering()) {
                // Gathered again in a few places only: a part whose box reaches none passes over at once, and
                // one that does is halved while larger than a few tiles, for the box's look is cheaper than the
                // coverage's.
                const QPointF box[4] = {p0, p1, p2, p3};
                if (!m_coverage.mayChange(box, 4, 1 / m_scale)) {
                    passOverTo(p3);
                    return;
                }
                const double x0 = qMin(qMin(p0.x(), p1.x()), qMin(p2.x(), p3.x()));
                const double x1 = qMax(qMax(p0.x(), p1.x()), qMax(p2.x(), p3.x()));
                const double y0 = qMin(qMin(p0.y(), p1.y()), qMin(p2.y(), p3.y()));
                const double y1 = qMax(qMax(p0.y(), p1.y()), qMax(p2.y(), p3.y()));
                if (depth > 0 && qMax(x1 - x0, y1 - y0) * m_scale > kRegatherPart) {
                    halve(p0, p1, p2, p3, last, depth);
                    return;
                }
            }
            if (passesOver(p0, p1, p2, p3)) {
                passOverTo(p3);
                return;
            }
            if (depth > 0 && m_curve.steps(p0, p1, p2, p3) > kSplitSteps) {
                halve(p0, p1, p2, p3, last, depth);
                return;
            }
        }
        m_curve.cubicTo(p1, p2, p3, last);
    }
    // Halved, the parts are looked at on their own (de Casteljau).
    void halve(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, bool last, int depth)
    {
        const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
        follow(p0, a, ab, middle, false, depth - 1);
        follow(middle, bc, c, p3, last, depth - 1);
    }
    // The curve up to p3 lies where everything is covered whole already: the strip in hand is drawn, the curve
    // goes on from p3.
    void passOverTo(const QPointF &p3)
    {
        m_curve.finish();
        m_coverage.passOver();
        m_previous = p3;
        m_started = true;
        m_curve.restart(p3);
    }
    bool small(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3) const
    {
        const double reach = kSmallPixels / m_scale;
        auto near = [&](const QPointF &p) {
            return std::fabs(p.x() - p0.x()) <= reach && std::fabs(p.y() - p0.y()) <= reach;
        };
        return near(p1) && near(p2) && near(p3);
    }
    bool passesOver(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3) const
    {
        const double reach = m_coverage.hubReach();
        if (reach > 0) {
            const double r2 = reach * reach;
            auto near = [&](const QPointF &p) {
                const double dx = p.x() - m_hub.x(), dy = p.y() - m_hub.y();
                return dx * dx + dy * dy <= r2;
            };
            if (near(p0) && near(p1) && near(p2) && near(p3))
                return true;
        }
        // The curve strays from the straight line p0 + t (p3 - p0) by 3 (1 - t) t times a mix of how far p1 and
        // p2 lie from its points at a third and two thirds, so by three quarters of the farther at most.
        const QPointF e1 = p1 - (2 * p0 + p3) / 3, e2 = p2 - (p0 + 2 * p3) / 3;
        const double off = 0.75 * std::sqrt(qMax(e1.x() * e1.x() + e1.y() * e1.y(), e2.x() * e2.x() + e2.y() * e2.y()));
        if (withinRing(p0, p3, off))
            return true;
        return m_coverage.nearLineCovered(p0, p3, off);
    }
    // Whether every point within `off` of the line from a to b lies inside the ring round the hub covered whole:
    // the line's nearest point to the hub and its farther end bound its distances from it.
    bool withinRing(const QPointF &a, const QPointF &b, double off) const
    {
        double inner, outer;
        if (!m_coverage.ringReach(&inner, &outer))
            return false;
        const double ax = a.x() - m_hub.x(), ay = a.y() - m_hub.y(), dx = b.x() - a.x(), dy = b.y() - a.y();
        const double bx = ax + dx, by = ay + dy;
        const double farthest = std::sqrt(qMax(ax * ax + ay * ay, bx * bx + by * by)) + off;
        if (!(farthest <= outer))
            return false;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? qBound(0.0, -(ax * dx + ay * dy) / length, 1.0) : 0.0;
        const double nx = ax + t * dx, ny = ay + t * dy;
        return std::sqrt(nx * nx + ny * ny) - off >= inner;
    }
    void piece(const QPointF &p)
    {
        if (m_joins) {
            if (m_started && p != m_previous)
                joined(m_previous, p);
            m_previous = p;
            m_started = true;
            return;
        }
        if (m_started && p != m_previous) {
            const double dx = (p.x() - m_previous.x()) * m_scale, dy = (p.y() - m_previous.y()) * m_scale;
            // The coverage leaves a piece shorter than a device pixel to the painter: the writers take it first.
            if (m_coverage.isActive() && dx * dx + dy * dy >= 1) {
                m_coverage.addLine(m_previous, p);
            } else if (m_wide.isActive()) {
                if (!coveredWhole(m_previous, p)) {
                    if (m_record)
                        m_record->push_back({m_previous, p, 0, 0, false});
                    if (m_writing)
                        m_wide.drawLine(m_previous, p);
                    m_coverage.keepDrawn(WideLine, true, m_previous, p);
                }
            } else {
                // A pen as thin as a device pixel: the pieces in a row are stroked as one polyline.
                if (m_thin.isEmpty() || m_thin.constLast() != m_previous) {
                    strokeThin();
                    m_thin.append(m_previous);
                }
                m_thin.append(p);
            }
        }
        m_previous = p;
        m_started = true;
    }
    // A piece of a wide pen, drawn once the next shows how the line turns at its end: where two meet at a slight
    // turn, both caps reach only as far as the corner of their outer edges (as a mitre). A sharper turn, as
    // where the curve doubles back within a strip, is rounded the way the painter's stroke of the curve is: the
    // turn is taken in steps of at most 30 degrees, each a mitre round the corner.
    void joined(const QPointF &a, const QPointF &b)
    {
        if (!m_pending || m_pendingTo != a) {
            finishJoined();
            m_pending = true;
            m_pendingFrom = a;
            m_pendingTo = b;
            m_pendingCap = m_halfWidth;
            return;
        }
        const double ux = a.x() - m_pendingFrom.x(), uy = a.y() - m_pendingFrom.y();
        const double vx = b.x() - a.x(), vy = b.y() - a.y();
        const double dot = ux * vx + uy * vy, cross = ux * vy - uy * vx;
        const double lengths = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
        // tan(turn / 2) = |sin| / (1 + cos); a turn of 30 degrees at most is one mitre, its corner within 0.035
        // of half the width of the round one.
        const double half = std::fabs(cross) / (lengths + dot);
        double cap = m_halfWidth;
        if (!(lengths > 0) || !std::isfinite(lengths)) {
            drawCapped(m_pendingFrom, a, m_pendingCap, cap);
        } else if (half <= kMitreTan) {
            cap = m_halfWidth * half;
            drawCapped(m_pendingFrom, a, m_pendingCap, cap);
        } else {
            const double turn = std::atan2(std::fabs(cross), dot);
            const int steps = int(std::ceil(turn / kMitreTurn));
            const double step = (cross < 0 ? -turn : turn) / steps;
            cap = m_halfWidth * std::tan(std::fabs(step) / 2);
            drawCapped(m_pendingFrom, a, m_pendingCap, cap);
            // Between the pieces, the pen's rectangles turned by each step in turn, centred on the corner.
            const double length = std::sqrt(ux * ux + uy * uy);
            const double c = std::cos(step), sn = std::sin(step);
            double dx = ux / length, dy = uy / length;
            const double tiny = 1.0 / 1024 / m_scale;
            for (int k = 1; k < steps; ++k) {
                const double rx = c * dx - sn * dy;
                dy = sn * dx + c * dy;
                dx = rx;
                wideCapped(a, a + QPointF(dx, dy) * tiny, cap, cap);
            }
        }
        m_pendingFrom = a;
        m_pendingTo = b;
        m_pendingCap = cap;
    }
    // The piece in hand ends the line: its cap the whole half width.
    void finishJoined()
    {
        if (m_pending)
            drawCapped(m_pendingFrom, m_pendingTo, m_pendingCap, m_halfWidth);
        m_pending = false;
    }
    void drawCapped(const QPointF &a, const QPointF &b, double capA, double capB)
    {
        const double dx = (b.x() - a.x()) * m_scale, dy = (b.y() - a.y()) * m_scale;
        if (m_coverage.isActive() && dx * dx + dy * dy >= 1)
            m_coverage.addLine(a, b, capA, capB);
        else if (!coveredWhole(a, b))
            wideCapped(a, b, capA, capB);
    }
    void wideCapped(const QPointF &a, const QPointF &b, double capA, double capB)
    {
        if (m_record)
            m_record->push_back({a, b, capA, capB, true});
        if (m_writing)
            m_wide.drawLine(a, b, capA, capB);
        m_coverage.keepDrawn(WideCapped, true, a, b, capA, capB);
    }
    // Whether a piece the writer would draw now lies where the gathered coverage is whole already: laid opaque
    // over the device at the end, it hides whatever the writer leaves under it.
    bool coveredWhole(const QPointF &a, const QPointF &b) const
    {
        return m_coverage.isActive()
                && (ChartPolarViewSeriesItem::fastPaths() & ChartPolarViewSeriesItem::HideUnderCoverage)
                && m_coverage.nearLineCovered(a, b, 0);
    }
    void strokeThin()
    {
        finishJoined();
        if (m_thin.size() > 1 && m_coverage.isKeeping()) {
            for (qsizetype k = 1; k < m_thin.size(); ++k)
                m_coverage.keepDrawn(
                        k + 1 < m_thin.size() ? ThinPiece : ThinLast, false, m_thin.at(k - 1), m_thin.at(k));
        }
        if (m_thin.size() > 1 && !vln_chartThinPolyline(m_painter, m_thin.constData(), int(m_thin.size()))) {
            for (qsizetype k = 1; k < m_thin.size(); ++k)
                m_painter->drawLine(m_thin.at(k - 1), m_thin.at(k));
        }
        m_thin.clear();
    }
    // A line kept by keepDrawn(), drawn as it was.
    void drawAgain(const ChartStrokeCoverage::Drawn &drawn)
    {
        switch (drawn.kind) {
        case WideLine:
            m_wide.drawLine(drawn.line.p1(), drawn.line.p2());
            break;
        case WideCapped:
            m_wide.drawLine(drawn.line.p1(), drawn.line.p2(), drawn.capA, drawn.capB);
            break;
        case ThinPiece:
        case ThinLast:
            if (m_thin.isEmpty())
                m_thin.append(drawn.line.p1());
            m_thin.append(drawn.line.p2());
            if (drawn.kind == ThinLast)
                strokeThin();
            break;
        }
    }

    QPainter *m_painter;
    double m_scale;
    QPointF m_hub;
    PolarCurveFollower<Sink> m_curve;
    ChartWideLine m_wide;
    ChartStrokeCoverage m_coverage;
    QList<QPointF> m_thin;
    QPointF m_previous;
    bool m_started = false;
    double m_halfWidth = 0; // of the wide pen on the device
    bool m_joins = false;
    bool m_pending = false; // a piece of a wide pen waits for the next, see joined()
    QPointF m_pendingFrom, m_pendingTo;
    double m_pendingCap = 0;
    std::vector<WrittenLine> *m_record = nullptr;
    bool m_writing = true;
};

// Out of order the same places give the same cubics, the same pieces and so the same coverage: a curve painted
// again with the places it was followed from (`walk`) takes what its pieces gathered the paint before. Right
// after pieces.begin(true).
bool takeKeptCurve(PolarCurvePieces &pieces, const ChartPolarPointSeries2DPrivate *d, const ChartPolarWalkKey &walk)
{
    if (d->strokeKey == 0 || !walk.sameAs(d->strokeWalk) || pieces.terms() != d->strokeTerms
            || !pieces.takeKept(d->strokeKey))
        return false;
    ++s_keptStrokes;
    return true;
}

// The pieces the curve is followed as from here on are kept under the key of its places.
void keepCurve(PolarCurvePieces &pieces, ChartPolarPointSeries2DPrivate *d, const ChartPolarWalkKey &walk)
{
    if (d->strokeKey == 0 || !walk.sameAs(d->strokeWalk) || pieces.terms() != d->strokeTerms) {
        d->strokeKey = ++s_strokeKeys;
        d->strokeWalk = walk;
        d->strokeTerms = pieces.terms();
    }
    pieces.keepAs(d->strokeKey);
}

// Where a border laid out before a fill decides every pixel whatever lies below: there, a fill's outline may take
// any way between two of its points that stays inside, and the border any other too, for what it adds there is
// its own colour over its own colour.
class PolarSettledBorder
{
public:
    // Lays `points`, the pieces of a curve, out as the border `pen` strokes them, thin or wide; false where neither
    // border takes them.
    // `goesOn`: the curve goes on and is laid out again with more points, which may reach `room` (logical): the
    // last piece takes no cap, and the thin border none at all, as the closed border has none. `thinOnly`: the
    // wide border is not tried.
    bool settle(QPainter *painter, const QPen &pen, ChartPoints points, qsizetype size, const QPointF &hub,
            bool goesOn = false, const QRectF &room = QRectF(), bool thinOnly = false)
    {
        const QTransform t = painter->deviceTransform();
        m_scale = t.m11();
        m_dx = t.dx();
        m_dy = t.dy();
        const int count = int(qMin<qsizetype>(size, std::numeric_limits<int>::max()));
        if (count < 2)
            return false;
        // Laid out again, only the points after the ones laid last time are laid: the outline only grows.
        QPen open = pen;
        if (goesOn)
            open.setCapStyle(Qt::FlatCap);
        if (!m_goesOnOnly && m_thin.settleAfter(&m_thin, painter, open, points, count, hub)) {
            m_runsPerRow = m_thin.settledRunsPerRow();
            m_isThin = true;
        } else if (!thinOnly && wideAfter(painter, pen, points, count, hub, goesOn, room)) {
            m_runsPerRow = m_wide.settledRunsPerRow();
            m_isThin = false;
        } else {
            return false;
        }
        // Runs not settled summed over every box from the top left corner, so that any box is looked at once.
        const QPaintDevice *device = painter->paintEngine()->paintDevice();
        m_map.runsPerRow = m_runsPerRow;
        m_map.rows = m_rows = device ? device->height() : 0;
        m_map.scale = m_scale;
        m_map.dx = m_dx;
        m_map.dy = m_dy;
        const uint8_t *runs = nullptr;
        int runsRow = -1;
        m_map.sum(&m_map.open, [&](int y, int r) {
            if (y != runsRow) {
                runs = m_isThin ? m_thin.settledRuns(y) : m_wide.settledRuns(y);
                runsRow = y;
            }
            return !(runs && runs[r]);
        });
        return true;
    }
    // What covers() looks at.
    const PolarSettledMap &map() const { return m_map; }
    // The pixels the thin border held its images over, for ChartThinBorder::settledWithin(); empty for a wide one.
    QRect thinBox() const { return m_isThin ? m_thin.laidBox() : QRect(); }
    QRect thinClip() const { return m_isThin ? m_thin.laidClip() : QRect(); }
    // Lays the points after those laid before onto the wide border, as a settle() going on does, without telling
    // what is settled yet: `points` need hold only those not laid yet. From then on the wide border only goes on.
    bool layOn(QPainter *painter, const QPen &pen, ChartPoints points, qsizetype size, const QPointF &hub,
            const QRectF &room)
    {
        m_isThin = false;
        m_goesOnOnly = true;
        return size < std::numeric_limits<int>::max()
                && m_wide.layOn(painter, pen, points, int(size), hub, true, room);
    }
    // Strokes what settle() laid out onto the painter; false where the painter is not as settle() found it.
    bool stroke(QPainter *painter) { return m_isThin ? m_thin.stroke(painter) : m_wide.stroke(painter); }
    // covers() is asked no more: what it looks at goes.
    void lookNoMore()
    {
        std::vector<qint32>().swap(m_map.open);
        m_map.runsPerRow = m_map.rows = 0;
        m_runsPerRow = m_rows = 0;
    }
    // The wide border laid out last, which a wide border of more of the same points may go on from; null for none.
    ChartWideBorder *wide() { return m_isThin ? nullptr : &m_wide; }
    // Whether every pixel within a few of the box round a cubic's control points (logical coordinates) is
    // decided: the cubic, its chord and the pen's reach about either lie in the box widened by two pixels.
    bool covers(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3) const
    {
        return m_map.covers(p0, p1, p2, p3);
    }

private:
    bool wideAfter(QPainter *painter, const QPen &pen, ChartPoints points, int count, const QPointF &hub, bool goesOn,
            const QRectF &room)
    {
        m_wide.goOnOnly(m_goesOnOnly);
        const bool laid = m_wide.settleAfter(&m_wide, painter, pen, points, count, hub, 0, true, goesOn, room);
        m_wide.goOnOnly(false);
        return laid;
    }

    static_assert(ChartWideBorder::kSettledRun == ChartThinBorder::kSettledRun, "runs of one length");
    ChartThinBorder m_thin;
    ChartWideBorder m_wide;
    bool m_isThin = true;
    bool m_goesOnOnly = false;
    int m_runsPerRow = 0;
    int m_rows = 0;
    PolarSettledMap m_map;
    double m_scale = 1, m_dx = 0, m_dy = 0;
};

// Halvings of a cubic at most while cutting it short.
constexpr int kCutShortDepth = 6;
// Fewer pieces than this are followed without halving.
constexpr double kCutShortSteps = 8;

// Follows the cubic from p0 on `curve`; where `covered` holds for a part of it, the part is cut short to its
// chord. A part is halved while it takes many pieces, a few times at most.
template<typename Curve, typename Covered>
void followCutShort(Curve &curve, const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, bool last,
        int depth, double scale, const Covered &covered)
{
    const double reach = 4 / scale;
    const bool small = std::fabs(p1.x() - p0.x()) <= reach && std::fabs(p1.y() - p0.y()) <= reach
            && std::fabs(p2.x() - p0.x()) <= reach && std::fabs(p2.y() - p0.y()) <= reach
            && std::fabs(p3.x() - p0.x()) <= reach && std::fabs(p3.y() - p0.y()) <= reach;
    if (!small && (last || !curve.fits(p1, p2, p3))) {
        if (covered(p0, p1, p2, p3)) {
            // The strip in hand ends where this part starts; the chord goes on to its end.
            curve.finish();
            curve.begin(p3);
            return;
        }
        if (depth > 0 && curve.steps(p0, p1, p2, p3) > kCutShortSteps) {
            const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
            const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
            followCutShort(curve, p0, a, ab, middle, false, depth - 1, scale, covered);
            followCutShort(curve, middle, bc, c, p3, last, depth - 1, scale, covered);
            return;
        }
    }
    curve.cubicTo(p1, p2, p3, last);
}
} // namespace

bool ChartPolarViewSeriesItem::reducedCurve(std::vector<ChartPolarCurveStep> *steps, double scale, bool closed,
        ChartPolarCurveReduction *record, const std::vector<int> *edited) const
{
    if (record && !edited)
        record->valid = false;
    if (!edited)
        steps->clear();
    // Reduced again where edited, or whole: what the record held stands no more until it is made again.
    auto fail = [&] {
        if (record)
            record->valid = false;
        return false;
    };
    if (edited && (!record || !record->valid))
        return fail();
    ChartPolarViewItem *view = polarViewItem();
    ChartPolarAxisXItem *axis = view ? view->axisXItem() : nullptr;
    ChartPolarAxisYItem *axisY = view ? view->axisYItem() : nullptr;
    const int n = placeCount();
    if (!axis || !axisY || n < 3 || !m_sortedArguments || !(s_fastPaths & ReduceAngles) || !(scale >= 1))
        return fail();
    const ChartPolarViewItem::Placer placer = view->placer();
    // Along a spoke the distance from the centre stands for the place: through a logarithm it would cost a call
    // a point.
    if (!placer.usable || placer.distance.logarithmic || placer.distance.empty)
        return fail();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const double start = axis->rangeStart(), span = axis->rangeEnd() - start;
    if (!(span != 0) || !std::isfinite(span))
        return fail();
    // Spokes as the line's walk takes them: within a pixel of each other where the farthest point lies.
    double reach = qMax(1, view->radius());
    const ChartTableSummary &summary = m_table->summary();
    double dataReach = reach;
    if (summary.anyY) {
        const double far = qMax(std::fabs(axisY->distanceOf(summary.minY)), std::fabs(axisY->distanceOf(summary.maxY)));
        if (std::isfinite(far))
            dataReach = far;
        if (std::isfinite(far) && far >= 1 && far < reach)
            reach = far;
    }
    // Where a part's farther extreme comes within two device pixels of the farthest value, its ink makes the
    // curve's outer edge, which the curve's many turns there cover over and over.
    const double rimFrom = dataReach - 2 / scale;
    // A closed outline is filled: its spokes stay those of the device's pixels, for a spoke's extremes joined
    // across it in parts would fill between them.
    const double partScale = closed ? 1 : scale;
    const bool cutInParts = partScale > 1;
    const double spokes = std::ceil(2 * M_PI * reach * (scale / partScale) / kSpokePixels);
    if (!(n > 2 * spokes))
        return fail();
    const double perSpoke = spokes / span;
    // Where a run of the curve starts and ends its ink has a side along the spoke that no neighbouring spoke
    // covers: a run's extremes kept at any place across a pixel wide spoke would move that side by up to the
    // pixel. The spokes of a run's ends are cut into spokes of the device's pixels; the others are numbered as
    // the first of theirs, so that the numbers still grow with the argument.
    double endSpokeFirst = 0, endSpokeLast = 0;
    auto spokeOf = [&](double x) {
        const double along = (x - start) * perSpoke, spoke = spokeFloor(along);
        return spoke == endSpokeFirst || spoke == endSpokeLast ? spokeFloor(along * partScale) : spoke * partScale;
    };
    // The spoke of the device's pixels an argument lies on.
    auto devicePart = [&](double x) { return spokeFloor((x - start) * perSpoke * partScale); };
    struct SpokeExtremes
    {
        double least, most;
        int leastAt, mostAt;
        double leastT, mostT;
        // The last places the extremes are met at again, in cubics alike.
        int leastLastAt, mostLastAt;
        double leastLastT, mostLastT;
    };
    // Parts a spoke is looked into in at most: a scale of 4 and a part each side cut by the spoke's edges.
    constexpr int kMostSpokeParts = 6;
    // The first point past i (on spoke s) on another spoke.
    auto runEnd = [&](int i, double s, int guess, int end) { return spokeRunEnd(xs, i, s, guess, end, spokeOf); };
    // Closed, as an area's outline, the curve goes through every point and back to the first.
    if (closed && firstNotFinite(ys, 0, n) != n)
        return fail();
    const ChartPolarPlaces *kept = keptPlaces(false);
    bool fine = true;
    // The last few places, each placed once.
    int cachedIndex[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    QPointF cached[8];
    int nextCache = 0;
    auto placed = [&](int i) {
        if (closed && i == n)
            i = 0;
        for (int k = 0; k < 8; ++k) {
            if (cachedIndex[k] == i)
                return cached[k];
        }
        const QPointF p = kept ? kept->at(i, placer, xs, ys) : placer(xs[i], ys[i]);
        fine = fine && finitePoint(p);
        cachedIndex[nextCache] = i;
        cached[nextCache] = p;
        nextCache = (nextCache + 1) & 7;
        return p;
    };
    constexpr double sixth = PolarCurvePieces::kSixth;
    // Where the steps go: the whole curve's, or a spoke's reduced again.
    std::vector<ChartPolarCurveStep> *out = steps;
    auto push = [&out](ChartPolarCurveStep::Kind kind, const QPointF &to, const QPointF &c1 = QPointF(),
                        const QPointF &c2 = QPointF(), bool last = false) {
        ChartPolarCurveStep step;
        step.kind = kind;
        step.c1 = c1;
        step.c2 = c2;
        step.to = to;
        step.last = last;
        out->push_back(step);
    };
    // Arguments in order are all finite: a value that is not breaks the curve. The run in hand, [s, e), and the
    // point k the curve has come to in it.
    int s = 0, e = 0, k = 0, guess = 0;
    auto setRun = [&](int first, int end) {
        s = first;
        e = end;
        endSpokeFirst = spokeFloor((xs[s] - start) * perSpoke);
        endSpokeLast = spokeFloor((xs[qMin(e, n) - 1] - start) * perSpoke);
    };
    // The cubic from point j to the next, as the painter's spline builds it.
    auto cubic = [&](int j) {
        const QPointF p = placed(j), next = placed(j + 1);
        const QPointF before = placed(qMax(s, j - 1)), after = placed(qMin(e - 1, j + 2));
        push(ChartPolarCurveStep::Cubic, next, p + (next - before) * sixth, next - (after - p) * sixth, j == e - 2);
    };
    auto curveAt = [&](int j, double t) {
        const QPointF p = placed(j), next = placed(j + 1), before = placed(j - 1), after = placed(j + 2);
        const QPointF c1 = p + (next - before) * sixth, c2 = next - (after - p) * sixth;
        const double u = 1 - t;
        const QPointF at = u * u * u * p + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * next;
        fine = fine && finitePoint(at); // places near the largest doubles may overflow on the way
        return at;
    };
    // After a spoke cut in parts the curve stays at its last extreme, not at point k: the next spoke goes on
    // from there, and the curve comes back to point k where it is followed again.
    bool away = false;
    double awayValue = 0;
    auto rejoin = [&] {
        if (away)
            push(ChartPolarCurveStep::Straight, placed(k));
        away = false;
    };
    // One spoke's turn from point k, which moves on to the next spoke's first point. It reads the values from k - 1
    // to one past that point, and where the curve stands. False where the spoke cannot be reduced.
    auto spokeTurn = [&]() -> bool {
        const double spoke = spokeOf(xs[k]);
        const int b = runEnd(k, spoke, guess, qMin(e, n));
        guess = b - k;
        // The cubics from lo to hi lie on this spoke. A spoke cut in parts takes in the cubics at its edges
        // too, the one to the next spoke's first point included: it reaches across by a small part of a
        // device pixel, and the curve goes on from that point. Elsewhere, and on the spokes of a run's ends,
        // whose ink has a side of its own, the points on either side of each cubic lie on the spoke as well.
        const double logical = spokeFloor((xs[k] - start) * perSpoke);
        const bool parted = cutInParts && logical != endSpokeFirst && logical != endSpokeLast;
        const int lo = k - 1 >= s && (parted || spokeOf(xs[k - 1]) == spoke) ? k : k + 1;
        const int hi = parted && b + 1 < qMin(e, n) ? b - 1 : b - 3;
        if (hi - lo < 2) {
            rejoin();
            const int until = qMin(b - 1, e - 2);
            for (int j = k; j <= until; ++j)
                cubic(j);
            k = until + 1;
            return true;
        }
        if (!parted || lo > k)
            rejoin();
        for (int j = k; j < lo; ++j)
            cubic(j);
        // The extremes of the cubics from `from` to `to` along the spoke, as reached by the curve.
        auto extremesOf = [&](int from, int to, SpokeExtremes *found) {
            // Across the spoke the cubics stay within the pixel the spoke is wide, and a sixth of it more; along
            // it each reaches as far as its distances from the centre do, a cubic of their own: its extremes are
            // looked for only where its control values pass those found so far. The distance is the value
            // scaled and shifted, which keeps the cubics' extremes where they are: the values are taken as they
            // are.
            // The points' own extremes first, so that few cubics are looked into.
            int low = from, high = from;
            if (!valueExtremes(ys, from, to + 2, &low, &high))
                return false;
            double least = ys[low], most = ys[high];
            // Where each lies on the curve: the start of the first cubic, or the end of the one before it.
            int leastAt = low == from ? from : low - 1, mostAt = high == from ? from : high - 1;
            double leastT = low == from ? 0 : 1, mostT = high == from ? 0 : 1;
            // Values met over and over make the same cubics again: one looked into already in this run reaches
            // no farther than the extremes it set, a few of them are remembered by their four values.
            double seen[8][4];
            // What each cubic seen reaches: its least and most where it turns, and there.
            double seenReach[8][4];
            int seenCount = 0, nextSeen = 0;
            int leastLastAt = leastAt, mostLastAt = mostAt;
            double leastLastT = leastT, mostLastT = mostT;
            // The cubic j of the values: its extremes where it turns, if they pass those found so far.
            auto turns = [&](int j) {
                const double d0 = ys[j], d1 = ys[j + 1];
                const double c1 = d0 + (d1 - ys[j - 1]) * sixth, c2 = d1 - (ys[j + 2] - d0) * sixth;
                if (!(qMin(c1, c2) < least || qMax(c1, c2) > most))
                    return;
                for (int m = 0; m < seenCount; ++m) {
                    if (seen[m][0] == ys[j - 1] && seen[m][1] == d0 && seen[m][2] == d1 && seen[m][3] == ys[j + 2]) {
                        if (seenReach[m][0] == least) {
                            leastLastAt = j;
                            leastLastT = seenReach[m][1];
                        }
                        if (seenReach[m][2] == most) {
                            mostLastAt = j;
                            mostLastT = seenReach[m][3];
                        }
                        return;
                    }
                }
                double *reached = seenReach[nextSeen];
                reached[0] = qInf();
                reached[2] = -qInf();
                reached[1] = reached[3] = 0;
                seen[nextSeen][0] = ys[j - 1];
                seen[nextSeen][1] = d0;
                seen[nextSeen][2] = d1;
                seen[nextSeen][3] = ys[j + 2];
                nextSeen = (nextSeen + 1) & 7;
                seenCount = qMin(seenCount + 1, 8);
                double roots[2];
                vln_cubicTurns(d0, c1, c2, d1, roots);
                for (double t : roots) {
                    if (!(t > 0 && t < 1))
                        continue;
                    const double u = 1 - t;
                    const double v = u * u * u * d0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * d1;
                    if (v < reached[0]) {
                        reached[0] = v;
                        reached[1] = t;
                    }
                    if (v > reached[2]) {
                        reached[2] = v;
                        reached[3] = t;
                    }
                    if (v < least) {
                        least = v;
                        leastAt = leastLastAt = j;
                        leastT = leastLastT = t;
                    }
                    if (v > most) {
                        most = v;
                        mostAt = mostLastAt = j;
                        mostT = mostLastT = t;
                    }
                }
            };
            int j = from;
#if defined(__SSE2__)
            // Two cubics a step, looked into one by one only where a control value passes the extremes so far.
            const __m128d sixths = _mm_set1_pd(sixth);
            for (; j + 1 <= to; j += 2) {
                const __m128d before = _mm_loadu_pd(ys + j - 1), d0 = _mm_loadu_pd(ys + j);
                const __m128d d1 = _mm_loadu_pd(ys + j + 1), d2 = _mm_loadu_pd(ys + j + 2);
                const __m128d c1 = _mm_add_pd(d0, _mm_mul_pd(_mm_sub_pd(d1, before), sixths));
                const __m128d c2 = _mm_sub_pd(d1, _mm_mul_pd(_mm_sub_pd(d2, d0), sixths));
                const __m128d passes = _mm_or_pd(_mm_cmplt_pd(_mm_min_pd(c1, c2), _mm_set1_pd(least)),
                        _mm_cmpgt_pd(_mm_max_pd(c1, c2), _mm_set1_pd(most)));
                if (_mm_movemask_pd(passes)) {
                    turns(j);
                    turns(j + 1);
                }
            }
#endif
            for (; j <= to; ++j)
                turns(j);
            if (!std::isfinite(least) || !std::isfinite(most))
                return false;
            *found = {least, most, leastAt, mostAt, leastT, mostT, leastLastAt, mostLastAt, leastLastT, mostLastT};
            return true;
        };
        // A spoke a logical pixel wide is looked into in parts of the device's pixels, and the curve goes
        // from extreme to extreme of each part in turn, the nearer one first: each part has a piece along the
        // spoke as a spoke of device pixels would, and the pieces between them are short.
        SpokeExtremes parts[kMostSpokeParts] = {};
        int partCount = 0;
        for (int from = lo, partGuess = 0; from <= hi && partCount < kMostSpokeParts;) {
            // The arguments are in order: a part's end is searched for as a spoke's is.
            int to = hi;
            if (parted && partCount < kMostSpokeParts - 1) {
                to = spokeRunEnd(xs, from, devicePart(xs[from]), partGuess, hi + 1, devicePart) - 1;
                partGuess = to + 1 - from;
            }
            if (!extremesOf(from, to, &parts[partCount++]))
                return false;
            from = to + 1;
        }
        // Where the curve stands, and the value there: point lo unless it stays away.
        const bool atLo = !away;
        int lastAt = atLo ? lo : -1;
        double lastT = 0;
        double now = atLo ? ys[lo] : awayValue;
        auto reach = [&](int at, double t) {
            if ((at == lastAt && t == lastT) || (atLo && at == lo && t == 0))
                return;
            push(ChartPolarCurveStep::Straight, curveAt(at, t));
            lastAt = at;
            lastT = t;
        };
        // On the spoke before the one a run ends on, the curve leaves the edge where it always did: the piece
        // down from there lies along the side of the run's end.
        const bool beforeEnd = b < qMin(e, n) && spokeFloor((xs[b] - start) * perSpoke) == endSpokeLast;
        if (parted) {
            for (int p = 0; p < partCount; ++p) {
                const SpokeExtremes &part = parts[p];
                // At the outer edge the part's farther extreme is followed from the first place it is met
                // at to the last, so that the edge has a piece along it across the part.
                const double leastDistance = std::fabs(placer.distance(part.least));
                const double mostDistance = std::fabs(placer.distance(part.most));
                const bool edge = !beforeEnd && qMax(leastDistance, mostDistance) >= rimFrom;
                const bool mostOuter = edge && mostDistance >= leastDistance, leastOuter = edge && !mostOuter;
                auto reachLeast = [&] {
                    reach(part.leastAt, part.leastT);
                    if (leastOuter)
                        reach(part.leastLastAt, part.leastLastT);
                };
                auto reachMost = [&] {
                    reach(part.mostAt, part.mostT);
                    if (mostOuter)
                        reach(part.mostLastAt, part.mostLastT);
                };
                if (std::fabs(part.least - now) <= std::fabs(part.most - now)) {
                    reachLeast();
                    reachMost();
                    now = part.most;
                } else {
                    reachMost();
                    reachLeast();
                    now = part.least;
                }
            }
        } else {
            // In the order met.
            const SpokeExtremes &only = parts[0];
            const bool leastFirst
                    = only.leastAt < only.mostAt || (only.leastAt == only.mostAt && only.leastT <= only.mostT);
            reach(leastFirst ? only.leastAt : only.mostAt, leastFirst ? only.leastT : only.mostT);
            reach(leastFirst ? only.mostAt : only.leastAt, leastFirst ? only.mostT : only.leastT);
        }
        k = hi + 1;
        if (parted) {
            away = true;
            awayValue = now;
        } else {
            push(ChartPolarCurveStep::Straight, placed(k));
        }
        return true;
    };
    if (edited) {
        // Reduced again only where an edited value is read; the other spokes' steps stand.
        if (record->count != n || !sameBits(record->start, start) || !sameBits(record->span, span)
                || !sameBits(record->perSpoke, perSpoke) || !sameBits(record->rimFrom, rimFrom)
                || !sameBits(record->partScale, partScale) || !sameBits(record->scale, scale))
            return fail();
        std::vector<ChartPolarCurveSpoke> &spokes = record->spokes;
        const size_t count = spokes.size();
        static std::vector<uint8_t> dirty;
        dirty.assign(count, 0);
        // The last point a spoke's turn comes to.
        auto turnEnd = [&](size_t q) {
            return q + 1 < count && spokes[q + 1].runStart == spokes[q].runStart ? spokes[q + 1].k
                                                                                 : spokes[q].runEnd - 1;
        };
        for (const int at : *edited) {
            if (at < 0 || at >= n || !std::isfinite(ys[at]))
                return fail();
            auto after = std::upper_bound(spokes.begin(), spokes.end(), at,
                    [](int value, const ChartPolarCurveSpoke &spoke) { return value < spoke.k; });
            if (after == spokes.begin())
                return fail();
            const size_t r = size_t(after - spokes.begin()) - 1;
            // A run's first point starts it, and a run without turns is not recorded: reduced whole.
            if (at >= spokes[r].runEnd || at <= spokes[r].runStart)
                return fail();
            // With a point to spare each side.
            for (size_t q = r + 1; q-- > 0 && spokes[q].runStart == spokes[r].runStart && turnEnd(q) + 2 >= at;)
                dirty[q] = 1;
            for (size_t q = r + 1; q < count && spokes[q].runStart == spokes[r].runStart && spokes[q].k - 2 <= at; ++q)
                dirty[q] = 1;
        }
        // The spokes' turns reduced again, their steps one after the other.
        static std::vector<ChartPolarCurveStep> again;
        struct Redone
        {
            size_t spoke;
            quint32 begin, end; // the steps it replaces
            size_t from, to; // in `again`
        };
        static std::vector<Redone> redone;
        again.clear();
        redone.clear();
        out = &again;
        // Whether the turn before was reduced again, in the same run: it leaves the curve as `away` tells.
        bool carried = false;
        bool sameLengths = true;
        for (size_t q = 0; q < count; ++q) {
            ChartPolarCurveSpoke &spoke = spokes[q];
            const bool continues = carried && spokes[q - 1].runStart == spoke.runStart;
            const bool redo = dirty[q]
                    || (continues && (away != spoke.away || (away && !sameBits(awayValue, spoke.awayValue))));
            if (!redo) {
                carried = false;
                continue;
            }
            if (!continues) {
                away = spoke.away;
                awayValue = spoke.awayValue;
            }
            setRun(spoke.runStart, spoke.runEnd);
            k = spoke.k;
            guess = 0;
            spoke.away = away;
            spoke.awayValue = awayValue;
            const size_t from = again.size();
            if (!spokeTurn() || !fine)
                return fail();
            const bool lastOfRun = q + 1 == count || spokes[q + 1].runStart != spoke.runStart;
            if (lastOfRun) {
                if (k <= e - 2)
                    return fail();
                rejoin();
            } else if (k != spokes[q + 1].k) {
                return fail();
            }
            redone.push_back({q, spoke.begin, spoke.end, from, again.size()});
            sameLengths = sameLengths && again.size() - from == spoke.end - spoke.begin;
            carried = !lastOfRun;
        }
        if (sameLengths) {
            // As many steps as before on each: written over the old ones in place.
            for (const Redone &r : redone)
                std::copy(again.begin() + r.from, again.begin() + r.to, steps->begin() + r.begin);
            return true;
        }
        static std::vector<ChartPolarCurveStep> spliced;
        spliced.clear();
        spliced.reserve(steps->size() + again.size());
        size_t pos = 0, next = 0;
        for (size_t q = 0; q < count; ++q) {
            ChartPolarCurveSpoke &spoke = spokes[q];
            const quint32 begin = spoke.begin, end = spoke.end;
            spliced.insert(spliced.end(), steps->begin() + pos, steps->begin() + begin);
            spoke.begin = quint32(spliced.size());
            if (next < redone.size() && redone[next].spoke == q) {
                spliced.insert(spliced.end(), again.begin() + redone[next].from, again.begin() + redone[next].to);
                ++next;
            } else {
                spliced.insert(spliced.end(), steps->begin() + begin, steps->begin() + end);
            }
            spoke.end = quint32(spliced.size());
            pos = end;
        }
        spliced.insert(spliced.end(), steps->begin() + pos, steps->end());
        if (spliced.size() > size_t(n) / 4 + 64 || spliced.size() > std::numeric_limits<quint32>::max())
            return fail();
        steps->swap(spliced);
        if (spliced.capacity() > 4 * steps->size() + 4096)
            std::vector<ChartPolarCurveStep>().swap(spliced);
        return true;
    }
    if (record)
        record->spokes.clear();
    int i = 0;
    while (i < n && fine) {
        if (!std::isfinite(ys[i])) {
            ++i;
            continue;
        }
        // A run of the curve, up to a break.
        const int first = i;
        i = closed ? n + 1 : firstNotFinite(ys, i + 1, n);
        if (i - first == 1)
            continue;
        setRun(first, i);
        if (e - s == 2) {
            push(ChartPolarCurveStep::Pair, placed(s + 1), placed(s));
            continue;
        }
        push(ChartPolarCurveStep::Start, placed(s) + QPointF(0.5, 0.5));
        k = s;
        guess = 0;
        away = false;
        awayValue = 0;
        while (k <= e - 2 && fine) {
            // Where few runs reduce, the curve is left to the walk through every point.
            if (steps->size() > size_t(n) / 4 + 64) {
                steps->clear();
                return fail();
            }
            if (record) {
                ChartPolarCurveSpoke spoke;
                spoke.k = k;
                spoke.runStart = s;
                spoke.runEnd = e;
                spoke.begin = spoke.end = quint32(steps->size());
                spoke.away = away;
                spoke.awayValue = awayValue;
                record->spokes.push_back(spoke);
            }
            if (!spokeTurn()) {
                steps->clear();
                return fail();
            }
            if (record)
                record->spokes.back().end = quint32(steps->size());
        }
        rejoin();
        if (record && !record->spokes.empty() && record->spokes.back().runStart == s)
            record->spokes.back().end = quint32(steps->size());
    }
    if (!fine) {
        steps->clear();
        return fail();
    }
    if (record) {
        record->valid = true;
        record->count = n;
        record->start = start;
        record->span = span;
        record->perSpoke = perSpoke;
        record->rimFrom = rimFrom;
        record->partScale = partScale;
        record->scale = scale;
    }
    return true;
}

void ChartPolarSplineSeriesItem::paint(QPainter *painter)
{
    const BorrowedPlaces places(m_positions, m_outline, m_ends);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The markers' atlas is drawn on a second thread meanwhile.
    paintPoints(painter, true);
    ChartLineDrawHelper *helper = lineHelper();
    if (helper) {
        const QColor color = baseColor();
        m_positions.clear();
        auto flush = [&]() {
            QList<QPointF> pieces;
            // More than two points to a pixel: followed within a pixel and a sixteenth of the curve.
            if (helper->dashStyle() == Qt::SolidLine && helper->thickness() > 0
                    && ChartCrowdedCurve::followCrowded(painter, m_positions, true, &pieces)) {
                const QPen saved = painter->pen();
                painter->setPen(ChartPainter::polylinePen(color, helper->thickness()));
                ChartCrowdedCurve::strokePieces(painter, pieces);
                painter->setPen(saved);
            } else if (m_positions.size() > 1) {
                helper->drawSpline(painter, m_positions, color);
            }
            m_positions.clear();
        };
        // Far more points than the circle has pixels round it: the curve is followed as pieces, all runs at once.
        double scale = 1;
        const double radius = qMax(1, polarViewItem()->radius());
        const bool crowded = helper->dashStyle() == Qt::SolidLine && helper->thickness() > 0
                && placeCount() > kGatherCoveragePoints && PolarCurvePieces::usable(painter, &scale)
                && placeCount() > 4 * M_PI * radius * scale;
        // Out of order the same places give the same cubics, the same pieces and so the same coverage: painted
        // again with them, the curve takes what its pieces gathered the paint before.
        ChartPolarPointSeries2D *s = polarSeries();
        ChartPolarPointSeries2DPrivate *d = s ? pointPrivate(s) : nullptr;
        ChartPolarWalkKey walk;
        const bool keeping = crowded && d && !m_sortedArguments && (s_fastPaths & GatherCoverage)
                && (s_fastPaths & KeepStroke) && walkKey(EveryPoint, &walk);
        auto takeKept = [&] {
            if (!keeping || d->strokeKey == 0 || !walk.sameAs(d->strokeWalk))
                return false;
            const QPen saved = painter->pen();
            painter->setPen(chartPainter->linePen(color, helper->thickness(), Qt::SolidLine));
            PolarCurvePieces pieces(painter, scale, polarViewItem()->center());
            pieces.begin(true);
            const bool taken = takeKeptCurve(pieces, d, walk);
            pieces.end();
            painter->setPen(saved);
            return taken;
        };
        // In order, the same walk on the same circle reduces to the same steps: painted again over the same pixels,
        // the pixels the curve made of them are laid as they were.
        ChartPolarWalkKey ordered;
        const bool keepsOrdered = crowded && m_sortedArguments && (s_fastPaths & KeepInOrder)
                && walkKey(EveryPoint, &ordered);
        auto layKept = [&] {
            KeptInOrderLine &kept = KeptInOrderLine::slotFor(series());
            if (!keepsOrdered || !kept.sameWalk(ordered, scale, radius))
                return false;
            const QPen saved = painter->pen();
            painter->setPen(chartPainter->linePen(color, helper->thickness(), Qt::SolidLine));
            ChartWideLine wide;
            wide.begin(painter);
            bool laid = false;
            if (wide.isActive()) {
                vln_chartFlushFills();
                const QSize size(painter->device()->width(), painter->device()->height());
                laid = kept.holds(wide, painter->pen(), painter->renderHints(), size, kept.box());
                if (laid) {
                    kept.layBack(wide, kept.positions(), QRect());
                    kept.taken();
                    ++s_keptInOrder;
                    ++s_reducedCurves;
                }
            }
            painter->setPen(saved);
            return laid;
        };
        // In order, runs along one spoke are reduced as the curve keeps to them. Kept with the series' pixels,
        // the steps are reduced again after a few edits only where the edited values are read.
        static std::vector<ChartPolarCurveStep> shared;
        KeptInOrderLine *reducedFor = keepsOrdered ? &KeptInOrderLine::slotFor(series()) : nullptr;
        std::vector<ChartPolarCurveStep> &steps = reducedFor ? reducedFor->steps() : shared;
        auto reduce = [&] {
            if (!reducedFor)
                return reducedCurve(&steps, scale);
            static std::vector<int> edits;
            bool again = false;
            ChartPolarWalkKey same = reducedFor->reductionWalk();
            const quint64 was = same.revision;
            same.revision = ordered.revision;
            edits.clear();
            if (reducedFor->reduction().valid && same.sameAs(ordered)) {
                const ChartTableSummary *summary = tableSummary();
                const int *from = nullptr, *to = nullptr;
                again = was == ordered.revision
                        || (summary && summary->editedSince(was, &from, &to) && to - from <= kFollowedEdits);
                for (const int *e = from; again && e != to; ++e) {
                    again = *e >= 0; // a value that became finite or stopped being so splits or joins runs
                    edits.push_back(*e);
                }
            }
            bool reduced = again && reducedCurve(&steps, scale, false, &reducedFor->reduction(), &edits);
            if (reduced)
                ++s_reducedAgain;
            else
                reduced = reducedCurve(&steps, scale, false, &reducedFor->reduction());
            if (reduced)
                reducedFor->keepReduction(ordered);
            return reduced;
        };
        double reducedLength = 0;
        if (layKept()) {
            // Laid as kept.
        } else if (crowded && reduce() && PolarCurvePieces::followableSteps(steps, scale, &reducedLength)) {
            const QPen saved = painter->pen();
            painter->setPen(chartPainter->linePen(color, helper->thickness(), Qt::SolidLine));
            const double device = radius * scale;
            // Spokes cut in parts lay few pieces over each pixel: drawn at once, they are cheaper than gathered
            // until they would cover the disc several times over.
            const double gatherFrom = scale > 1 ? 4 : 1;
            const bool gather = (s_fastPaths & GatherCoverage)
                    && reducedLength * helper->thickness() * scale >= gatherFrom * 2 * M_PI * device * device;
            PolarCurvePieces pieces(painter, scale, polarViewItem()->center());
            ++s_reducedCurves;
            pieces.begin(gather);
            // Painted again with the same steps over the same pixels, the pixels the curve made are laid as they
            // were: the same steps give the same pieces. With other steps, the lines the pieces write are followed
            // first: where a few differ from those written the paint before, every line that reaches what they
            // reach is written again over the pixels under it, in order, and the rest laid as kept. Each pixel
            // comes out of the same blends in the same order.
            KeptInOrderLine *kept = nullptr;
            bool laidBack = false, followed = false, rewritten = false;
            static QList<QPointF> places;
            static QByteArray kinds;
            static std::vector<WrittenLine> fresh;
            fresh.clear();
            const ChartWideLine &wide = pieces.wideLine();
            if ((s_fastPaths & KeepInOrder) && wide.isActive() && !pieces.isGathering()) {
                stepPlaces(steps, &places, &kinds);
                const QRect box = KeptInOrderLine::boxOf(wide, places.constData(), places.size());
                const QSize size(painter->device()->width(), painter->device()->height());
                if (!box.isEmpty()) {
                    // The pixels under the curve are read as they are: what a queue holds goes first.
                    vln_chartFlushFills();
                    kept = &KeptInOrderLine::slotFor(series());
                    const bool holds = kept->holds(wide, painter->pen(), painter->renderHints(), size, box);
                    laidBack = holds && kept->samePlaces(places, kinds);
                    QRect changed;
                    if (!laidBack && holds && kept->linesKept()) {
                        pieces.recordLines(&fresh, false);
                        pieces.steps(steps);
                        pieces.recordLines(nullptr, true);
                        followed = true;
                        rewritten = kept->linesChanged(wide, fresh, &changed);
                    }
                    if (rewritten && !changed.isEmpty()) {
                        // The lines whose pixels may reach it, as far as the pen reaches past their ends.
                        const double e = KeptInOrderLine::margin(wide);
                        const QRectF reach(changed.left() - e, changed.top() - e, changed.width() + 2 * e,
                                changed.height() + 2 * e);
                        const QTransform &m = wide.matrix();
                        for (const WrittenLine &line : std::as_const(fresh)) {
                            const QPointF da = m.map(line.a), db = m.map(line.b);
                            if (qMax(da.x(), db.x()) >= reach.left() && qMin(da.x(), db.x()) <= reach.right()
                                    && qMax(da.y(), db.y()) >= reach.top() && qMin(da.y(), db.y()) <= reach.bottom())
                                pieces.write(line);
                        }
                    }
                    if (rewritten) {
                        kept->layBack(wide, places, changed);
                        kept->keepPlaces(places, kinds);
                        kept->keepLines(&fresh);
                        kept->taken();
                        ++s_keptInOrder;
                        ++s_rewrittenCurves;
                    } else if (!laidBack) {
                        if (kept->keepsNow())
                            kept->keepUnder(wide, painter->pen(), painter->renderHints(), size, box);
                        else
                            kept = nullptr;
                    }
                }
            }
            if (followed && !rewritten) {
                for (const WrittenLine &line : std::as_const(fresh))
                    pieces.write(line);
            } else if (!laidBack && !rewritten) {
                pieces.recordLines(kept ? &fresh : nullptr, true);
                pieces.steps(steps);
                pieces.recordLines(nullptr, true);
            }
            pieces.end();
            if (kept) {
                if (laidBack) {
                    kept->layBack(wide, places, QRect());
                    kept->taken();
                    ++s_keptInOrder;
                } else if (!rewritten) {
                    kept->keepOver(wide, places, kinds);
                    kept->keepLines(&fresh);
                    kept->kept();
                }
                if (keepsOrdered)
                    kept->keepWalk(ordered, scale, radius);
            }
            if (places.capacity() > 4 * places.size() + 4096) {
                places = QList<QPointF>();
                kinds = QByteArray();
            }
            if (fresh.capacity() > 65536)
                std::vector<WrittenLine>().swap(fresh);
            painter->setPen(saved);
            // Kept for the next paint, but not far larger than it needs.
            if (!reducedFor && steps.capacity() > 4 * steps.size() + 4096)
                std::vector<ChartPolarCurveStep>().swap(steps);
        } else if (crowded && takeKept()) {
            // Laid on as kept.
        } else if (crowded) {
            std::vector<qsizetype> ends;
            // Every point placed and kept, each finite: the places kept are the positions, in the same doubles,
            // and are not copied.
            const QPointF *all = nullptr;
            qsizetype count = 0;
            if (const ChartPolarPlaces *kept = keptPlaces(keepsPlaces())) {
                ChartPolarViewItem *view = polarViewItem();
                all = kept->everyPlace(view->placer(), m_arguments.constData(), placeValues(), placeCount());
                count = all ? placeCount() : 0;
            }
            if (!all) {
                walkPositions(
                        EveryPoint, [&](const QPointF &p) { m_positions.append(p); },
                        [&] { ends.push_back(m_positions.size()); });
                all = m_positions.constData();
                count = m_positions.size();
            }
            double longLength = 0;
            if (PolarCurvePieces::followable(all, count, ends, scale, true, &longLength)) {
                const QPen saved = painter->pen();
                painter->setPen(chartPainter->linePen(color, helper->thickness(), Qt::SolidLine));
                // Where long pieces would cover the disc twice over, or cross it in no order, the pieces are gathered.
                const double device = radius * scale;
                const bool gather = (s_fastPaths & GatherCoverage)
                        && (!m_sortedArguments
                                || longLength * helper->thickness() * scale >= 2 * M_PI * device * device);
                PolarCurvePieces pieces(painter, scale, polarViewItem()->center());
                pieces.begin(gather);
                if (keeping) {
                    // A few values edited since: the picture kept holds but where the cubics they bend were or
                    // are now.
                    static std::vector<QLineF> changed;
                    if (d->strokeKey != 0 && !walk.sameAs(d->strokeWalk) && pieces.terms() == d->strokeTerms
                            && editedCurvePieces(d->strokeWalk, walk, scale, &changed))
                        pieces.takeKeptBut(d->strokeKey, changed);
                    if (changed.capacity() > 65536)
                        std::vector<QLineF>().swap(changed);
                    keepCurve(pieces, d, walk);
                }
                PolarCurvePieces::eachRun(
                        all, count, ends, [&](const QPointF *points, qsizetype n) { pieces.run(points, n, true); });
                pieces.end();
                painter->setPen(saved);
                m_positions.clear();
            } else {
                // As the runs would come, one by one.
                const QList<QPointF> runs = m_positions.isEmpty() ? QList<QPointF>(all, all + count) : m_positions;
                m_positions.clear();
                PolarCurvePieces::eachRun(runs, ends, [&](const QPointF *points, qsizetype n) {
                    m_positions = QList<QPointF>(points, points + n);
                    flush();
                });
            }
        } else {
            // A spline bends through every point: none is left out.
            walkPositions(
                    EveryPoint, [&](const QPointF &p) { m_positions.append(p); }, flush); // a NaN value ends the run
            flush();
        }
    }
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

ChartPolarAreaSeries2DPrivate *ChartPolarViewLineSeriesItem::areaPrivate() const
{
    ChartSeries *s = series();
    return s ? areaPrivateOf(static_cast<ChartPolarAreaSeries2D *>(s)) : nullptr;
}

void ChartPolarViewLineSeriesItem::fillColors(QColor *c1, QColor *c2) const
{
    const int alpha = areaPrivate() ? areaPrivate()->transparency : 255;
    const QColor base = baseColor(), second = secondColor();
    *c1 = QColor(base.red(), base.green(), base.blue(), alpha);
    *c2 = QColor(second.red(), second.green(), second.blue(), alpha);
}

QColor ChartPolarViewLineSeriesItem::borderColor() const
{
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (d && d->border->color().isValid())
        return d->border->color();
    return baseColor().darker(200);
}

void ChartPolarViewLineSeriesItem::paint(QPainter *painter)
{
    // The outline may be the one the lists still hold from the last paint.
    const BorrowedPlaces places(m_positions, m_outline, m_ends, true);
    ChartPainter *chartPainter = ChartPainter::painter();
    chartPainter->beginAntialiasing(painter);
    // The markers' atlas is drawn on a second thread meanwhile.
    paintPoints(painter, true);
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (d && placeCount() > 1)
        paintArea(painter, d);
    paintPoints(painter);
    chartPainter->endAntialiasing(painter);
}

const QList<QPointF> &ChartPolarViewLineSeriesItem::closedPositions(Reduction reduction)
{
    collectPositions(reduction);
    if (m_positions.size() > 1)
        m_positions.append(m_positions.first()); // closed back to the first point, not through the centre
    return m_positions;
}

bool ChartPolarViewLineSeriesItem::listsHold(int kind)
{
    // Whatever is made now replaces what the lists held.
    ChartPolarWalkKey key;
    const bool keyed = walkKey(kind, &key);
    const bool held = keyed && s_borrowedKeyValid && key.sameAs(s_borrowedKey);
    s_heldOutlines += held ? 1 : 0;
    if (!held)
        ++s_listsMade;
    s_borrowedKey = key;
    s_borrowedKeyValid = keyed;
    return held;
}

bool ChartPolarViewLineSeriesItem::listsHoldOrFollow(int kind)
{
    ChartPolarWalkKey key;
    const bool keyed = walkKey(kind, &key);
    const ChartPolarWalkKey was = s_borrowedKey;
    const bool wasValid = s_borrowedKeyValid;
    const double spokesWere = s_borrowedSpokes;
    const quint64 listsBefore = s_listsMade;
    s_followedFrom = 0;
    s_followedMoves.clear();
    if (listsHold(kind))
        return true;
    ChartPolarViewItem *view = polarViewItem();
    const ChartTableSummary *summary = tableSummary();
    if (!keyed || !view || !summary)
        return false;
    const double spokes = spokesOf(view, *summary);
    s_borrowedSpokes = spokes;
    // Out of order, with nothing but values changed and the spokes standing, the runs along them stand too. Where
    // the walk placed every point of a finite value on its own, each run was a point or two: each such point is
    // placed again, in its turn, whatever its value, and only the edited ones are placed otherwise.
    ChartPolarWalkKey same = was;
    same.revision = key.revision;
    const int n = placeCount();
    const int *from = nullptr, *to = nullptr;
    if (!wasValid || key.sorted || !same.sameAs(key) || !sameBits(spokes, spokesWere) || n < 2
            || m_positions.size() > qsizetype(n) + 1 || m_positions.size() < 3 || !m_outline.isEmpty()
            || !summary->editedSince(was.revision, &from, &to) || to - from > kFollowedEdits)
        return false;
    const ChartPolarViewItem::Placer placer = view->placer();
    const double *xs = m_arguments.constData();
    const double *ys = placeValues();
    const int edits = int(to - from);
    struct Edit
    {
        int index;
        int at; // in the positions
        QPointF place;
    } edited[kFollowedEdits];
    for (int k = 0; k < edits; ++k) {
        const int i = from[k];
        // A value made a gap, or mended one, leaves a point out of the walk or puts one in.
        if (i < 0 || i >= n || !std::isfinite(ys[i]))
            return false;
        edited[k] = Edit {i, i, placer(xs[i], ys[i])};
        if (!finitePoint(edited[k].place))
            return false;
    }
    const qsizetype positions = m_positions.size() - 1;
    if (positions < n) {
        // Gaps leave their points out: each finite value's position is the count of finite values before it.
        // The positions are as many only where the walk left out nothing else.
        std::sort(edited, edited + edits, [](const Edit &a, const Edit &b) { return a.index < b.index; });
        int finite = 0, k = 0;
        for (int i = 0; i < n; ++i) {
            for (; k < edits && edited[k].index == i; ++k)
                edited[k].at = finite;
            finite += std::isfinite(ys[i]) ? 1 : 0;
        }
        if (finite != positions)
            return false;
    }
    // A point edited twice is placed at its value now, both times alike; where it was is where it was first.
    auto moved = [](int at, const QPointF &was) {
        for (const ChartThinMove &move : s_followedMoves) {
            if (move.index == at)
                return;
        }
        s_followedMoves.push_back(ChartThinMove {at, was});
    };
    for (int k = 0; k < edits; ++k) {
        moved(edited[k].at, m_positions.at(edited[k].at));
        m_positions[edited[k].at] = edited[k].place;
    }
    if (m_positions.at(positions) != m_positions.first())
        moved(int(positions), m_positions.at(positions));
    m_positions[positions] = m_positions.first(); // closed back to the first point
    s_followedFrom = listsBefore;
    ++s_followedOutlines;
    return true;
}

void ChartPolarViewLineSeriesItem::paintArea(QPainter *painter, ChartPolarAreaSeries2DPrivate *d)
{
    QColor c1, c2;
    fillColors(&c1, &c2);
    if (!d->border->isVisible()) {
        if (!listsHoldOrFollow(RunEnds)) {
            m_outline = QList<QPointF>(); // another's, not wanted here
            closedPositions(RunEnds);
        }
        if (m_positions.size() > 2)
            d->fill->fillPolygon(painter, m_positions, c1, c2);
        return;
    }
    // The border keeps the extremes of a crowded spoke, the fill its ends only: one walk places both. Out of
    // order nothing is left out: the lists are made as long as the series at once, not grown copy by copy.
    if (!listsHoldOrFollow(RunExtremes)) {
        // Another's outline goes first: the positions may be about to take as much room again.
        m_outline = QList<QPointF>();
        m_positions.clear();
        if (!m_sortedArguments) {
            m_positions.reserve(placeCount() + 1);
            m_ends.reserve(size_t(placeCount()));
        }
        walkPositions(
                RunExtremes, [this](const QPointF &p) { m_positions.append(p); }, [] {}, &m_ends);
        // Out of order most runs are a point or two, their extremes their ends: where every position is an end,
        // the outline is the positions themselves, and the lists hold no copy (an empty outline says so).
        const bool allEnds = std::find(m_ends.begin(), m_ends.end(), uint8_t(0)) == m_ends.end();
        if (!allEnds) {
            m_outline.reserve(m_positions.size() + 1);
            for (qsizetype i = 0; i < m_positions.size(); ++i) {
                if (m_ends[size_t(i)])
                    m_outline.append(m_positions.at(i));
            }
            // Closed back to the first point, not through the centre.
            if (m_outline.size() > 1)
                m_outline.append(m_outline.first());
        }
        if (m_positions.size() > 1)
            m_positions.append(m_positions.first());
        // Read only to make the outline: a megabyte a million points, given back before the fill.
        std::vector<uint8_t>().swap(m_ends);
    }
    const QList<QPointF> &outline = m_outline.isEmpty() ? m_positions : m_outline;
    ChartPainter *chartPainter = ChartPainter::painter();
    // The border goes over the fill: the fill strokes it itself where that lets it leave out what the border
    // hides.
    ChartFillBorder border;
    border.points = m_positions.constData();
    border.count = int(m_positions.size());
    border.pen = ChartPainter::polylinePen(borderColor(), d->border->thickness());
    border.hub = polarViewItem()->center();
    border.wide = true;
    // The lists are the ones the last fill under this key was given, unless made anew since.
    border.outlineKey = s_fastPaths & KeepFill ? s_listsMade : 0;
    // Followed in place, the border lays again only where the moved points reach.
    if (border.outlineKey != 0 && s_followedFrom != 0) {
        border.movedFrom = s_followedFrom;
        border.moves = s_followedMoves.data();
        border.moveCount = int(s_followedMoves.size());
    }
    if (outline.size() > 2) {
        vln_chartSetFillBorder(m_positions.size() > 2 ? &border : nullptr);
        d->fill->fillPolygon(painter, outline, c1, c2);
        vln_chartSetFillBorder(nullptr);
    }
    if (m_positions.size() > 2 && !border.drawn) {
        // Wider than a device pixel the painter's own stroke of a long border out of order takes seconds.
        const QPen saved = painter->pen();
        painter->setPen(border.pen);
        const bool wide = vln_chartWidePolyline(painter, m_positions.constData(), int(m_positions.size()), border.hub);
        painter->setPen(saved);
        if (!wide)
            chartPainter->drawPolyline(painter, m_positions, borderColor(), d->border->thickness());
    }
}

void ChartPolarViewLineSeriesItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPolarAreaSeries2DPrivate *d = areaPrivate();
    if (!d)
        return;
    const QList<QPointF> corners = {QPointF(rect.left() + 1, rect.top() + 3), QPointF(rect.right() - 1, rect.top() + 3),
            QPointF(rect.right() - 1, rect.bottom() - 1), QPointF(rect.left() + 1, rect.bottom() - 1),
            QPointF(rect.left() + 1, rect.top() + 3)};
    QColor c1, c2;
    fillColors(&c1, &c2);
    d->fill->fillPolygon(painter, corners, c1, c2);
    // The outline shows even when the area's border is hidden.
    ChartPainter::painter()->drawPolyline(painter, corners, borderColor(), d->border->thickness());
    for (int i = 0; i < 4; ++i)
        drawMarkerGlyph(painter, corners.at(i), 5);
}

// The most a spline area's reduced steps keep between paints, in bytes.
constexpr size_t kKeptCurveSteps = size_t(1) << 20;
// Beyond this a device coordinate in 128ths of a pixel no longer fits a float's 24 bits.
constexpr double kFloatReach = 65536;
// Device 64ths of a pixel held packed lie within this.
constexpr double kPackedReach = double(1 << 30);

template<typename To, typename Gap>
bool ChartPolarSplineAreaSeriesItem::walkEveryPlaceAhead(To to, Gap gap) const
{
    // As walkPositions(EveryPoint, to, gap) with the places mapped afresh, which it takes where none are kept.
    ChartPolarViewItem *view = polarViewItem();
    const int n = placeCount();
    if (n < kPlacesAheadPoints || !(s_fastPaths & PlaceMarkersAhead) || QThread::idealThreadCount() < 2 || !view
            || !view->axisXItem() || keptPlaces(false))
        return false;
    const MappedPlaces source {view->placer(), m_arguments.constData(), placeValues()};
    PlacesAhead ahead;
    ahead.start(n, [source](int i) { return std::isfinite(source.ys[i]) ? source.at(i) : kNowhere; });
    ++s_placesAhead;
    for (int i = 0; i < n; ++i) {
        const QPointF p = ahead.take();
        if (finitePoint(p))
            to(p);
        else
            gap();
    }
    return true;
}

// The steps a spline area in order was reduced to last, and what reducing them went through: one for the
// process, as the outline is, named by the series' walk, not its address.
struct KeptOutlineSteps
{
    std::vector<ChartPolarCurveStep> steps;
    std::vector<ChartPolarCurveStep> unkept; // reduced with the keep off, which leaves the kept ones be
    ChartPolarCurveReduction reduction;
    ChartPolarWalkKey walk;
    std::vector<int> edits;
};
KeptOutlineSteps s_outlineSteps;

bool ChartPolarSplineAreaSeriesItem::reducedOutline(std::vector<ChartPolarCurveStep> *steps, double scale) const
{
    KeptOutlineSteps &kept = s_outlineSteps;
    if (steps != &kept.steps)
        return reducedCurve(steps, scale, true);
    ChartPolarWalkKey walk;
    if (!walkKey(EveryPoint, &walk)) {
        kept.reduction.valid = false;
        return reducedCurve(steps, scale, true);
    }
    ChartPolarWalkKey same = kept.walk;
    const quint64 was = same.revision;
    same.revision = walk.revision;
    bool again = false;
    kept.edits.clear();
    if (kept.reduction.valid && same.sameAs(walk)) {
        const ChartTableSummary *summary = tableSummary();
        const int *from = nullptr, *to = nullptr;
        again = was == walk.revision
                || (summary && summary->editedSince(was, &from, &to) && to - from <= kFollowedEdits);
        for (const int *e = from; again && e != to; ++e) {
            again = *e >= 0; // a value made NaN or mended breaks or joins the outline
            kept.edits.push_back(*e);
        }
    }
    bool reduced = again && reducedCurve(steps, scale, true, &kept.reduction, &kept.edits);
    if (reduced)
        ++s_reducedAgain;
    else
        reduced = reducedCurve(steps, scale, true, &kept.reduction);
    kept.walk = walk;
    kept.reduction.valid = kept.reduction.valid && reduced;
    return reduced;
}

void ChartPolarSplineAreaSeriesItem::paintArea(QPainter *painter, ChartPolarAreaSeries2DPrivate *d)
{
    // The spline area is filled in the first colour only, and bends through every point.
    const bool held = listsHold(EveryPoint);
    // In order, the outline may come from the runs along the spokes alone, without every point placed: the
    // lists then hold no positions, which are made only where another way needs them.
    if (!held)
        m_positions.clear();
    bool collected = !m_positions.isEmpty();
    auto collect = [&] {
        if (!collected)
            closedPositions(EveryPoint);
        collected = true;
    };
    QColor c1, c2;
    fillColors(&c1, &c2);
    ChartPainter *chartPainter = ChartPainter::painter();
    // Far more points than the circle has pixels round it: the closed curve is followed as pieces.
    double scale = 1;
    const double radius = qMax(1, polarViewItem()->radius());
    const bool usable = PolarCurvePieces::usable(painter, &scale);
    // Positions not made stand for every point and the first again, all finite, as a reduced outline has them.
    qsizetype count = collected ? m_positions.size() : qsizetype(placeCount()) + 1;
    double longLength = 0;
    const QPen borderPen = chartPainter->linePen(borderColor(), d->border->thickness(), Qt::SolidLine);
    // The outline followed for these lists on a painter and border alike stands: painted again unchanged, the
    // fill takes its picture from the paint before.
    FollowedOutline now;
    auto crowdedCurve = [&] { return count > kGatherCoveragePoints && usable && count > 4 * M_PI * radius * scale; };
    if (crowdedCurve()) {
        const QPaintDevice *target = painter->paintEngine()->paintDevice();
        now.valid = true;
        now.lists = s_listsMade;
        now.transform = painter->deviceTransform();
        now.width = target ? target->width() : 0;
        now.height = target ? target->height() : 0;
        now.clipping = painter->hasClipping();
        now.clip = now.clipping ? painter->clipBoundingRect() : QRectF();
        now.pen = borderPen;
        now.borderVisible = d->border->isVisible();
        now.fastPaths = s_fastPaths;
        now.cutShortCrossings = s_cutShortCrossings;
        now.settleCrossings = ChartThinBorder::settleCrossings();
        now.floatOutlinePoints = s_floatOutlinePoints;
        now.packedOutlinePoints = s_packedOutlinePoints;
        now.wideStretch = s_wideStretch;
        now.radius = polarViewItem()->radius();
    }
    bool followed = crowdedCurve() && held && (s_fastPaths & KeepFill) && now.sameAs(s_followedOutline);
    if (!followed)
        s_followedOutline.valid = false;
    // In order, runs along one spoke are reduced as the curve keeps to them; after a few edits, again only where
    // the edited values are read.
    std::vector<ChartPolarCurveStep> &curveSteps
            = s_fastPaths & KeepInOrder ? s_outlineSteps.steps : s_outlineSteps.unkept;
    // Steps given back after a long curve are taken again at once as many as the last time, not grown.
    static size_t lastSteps = 0;
    double stepsLength = 0;
    if (!followed && m_sortedArguments && crowdedCurve() && curveSteps.capacity() < lastSteps)
        curveSteps.reserve(lastSteps);
    const bool reduced = !followed && m_sortedArguments && crowdedCurve() && reducedOutline(&curveSteps, scale)
            && PolarCurvePieces::followableSteps(curveSteps, scale, &stepsLength);
    if (reduced)
        lastSteps = curveSteps.size();
    // Kept for the next paint where small; a long curve's steps go back before the fill takes its buffers, as
    // nothing after the follow reads them. Those kept with their reduction stay, to be reduced again in part.
    auto letStepsGo = [&curveSteps] {
        const bool keeps = &curveSteps == &s_outlineSteps.steps;
        if (keeps && s_outlineSteps.reduction.valid && curveSteps.capacity() <= 4 * curveSteps.size() + 4096)
            return;
        if (curveSteps.capacity() * sizeof(ChartPolarCurveStep) > kKeptCurveSteps
                || curveSteps.capacity() > 4 * curveSteps.size() + 4096) {
            std::vector<ChartPolarCurveStep>().swap(curveSteps);
            if (keeps)
                s_outlineSteps.reduction.valid = false;
        }
    };
    if (!reduced)
        letStepsGo();
    // Out of order every point is placed and followed as it comes, and the positions are not held while the
    // outline grows: a curve that turns out not to be followable so, or a point left out, is followed again
    // from the positions made whole. Values not all finite leave points out: those are made whole at once.
    bool streamed = false;
    if (!followed && !reduced && !collected && !m_sortedArguments && crowdedCurve()) {
        const double *xs = m_arguments.constData(), *ys = placeValues();
        const int n = placeCount();
        streamed = xs && ys && n == m_arguments.size();
        for (int i = 0; streamed && i < n; ++i)
            streamed = std::isfinite(xs[i]) && std::isfinite(ys[i]);
    }
    if (!followed && !reduced && !streamed) {
        collect();
        count = m_positions.size();
        if (!crowdedCurve())
            now.valid = false;
    }
    if (!followed && !reduced && count <= 2)
        return;
    if (reduced)
        longLength = stepsLength;
    // Out of order on a device of whole pixels the outline may be held as floats (below), where its border is
    // opaque, as the thin border lays it, or not drawn.
    const QTransform shift = painter->deviceTransform();
    const bool mayFloat = !m_sortedArguments && scale == 1 && (s_fastPaths & GatherCoverage)
            && std::fabs(shift.dx()) < kFloatReach / 2 && std::fabs(shift.dy()) < kFloatReach / 2
            && count >= s_floatOutlinePoints && (!d->border->isVisible() || borderPen.color().alpha() == 255);
    // Out of order at a larger scale of a power of two, under a wide opaque border, the outline is held packed for
    // the fill, and laid onto the border a stretch at a time as it grows: the doubles are never held whole. The
    // shift must be whole 64ths, for the packed 64ths to read back as the fill places them. With labels shown the
    // paint holds far more for them than the outline takes, and the packed follow, which is slower, would only
    // add to the paint's time: there the outline stays doubles.
    int exponent = 0;
    ChartSeries *owner = series();
    const bool labelled = owner && owner->label() && owner->label()->isVisible();
    const bool mayPack = !m_sortedArguments && !labelled && scale > 1 && std::frexp(scale, &exponent) == 0.5
            && shift.type() <= QTransform::TxScale && shift.m11() == scale && shift.m22() == scale
            && (s_fastPaths & GatherCoverage)
            && d->border->isVisible() && borderPen.color().alpha() == 255 && !borderPen.isCosmetic()
            && borderPen.widthF() * scale > 1 && count >= s_packedOutlinePoints
            && std::fabs(shift.dx()) < kFloatReach && std::fabs(shift.dy()) < kFloatReach
            && shift.dx() * 64 == std::trunc(shift.dx() * 64) && shift.dy() * 64 == std::trunc(shift.dy() * 64);
    // Follows the outline, fills it and strokes its border. Short of Done nothing is drawn: the points handed
    // over one at a time turn out not to be followable as they come, or the outline held as floats would be
    // taken another way than their 128ths stand for.
    enum class Outcome { Done, NotFollowable, AsDoubles, Again };
    // Laying the wide border again in part went otherwise: followed again, laid whole.
    bool relayRefused = false;
    auto followAndFill = [&](bool compact) -> Outcome {
        const QPointF hub = polarViewItem()->center();
        const double device = radius * scale;
        const bool gather = followed ? s_followedOutline.gather
                                     : (s_fastPaths & GatherCoverage)
                        && (!m_sortedArguments
                                || longLength * qMax(1, d->border->thickness()) * scale >= 2 * M_PI * device * device);
        QList<QPointF> &outline = m_outline;
        // Out of order the outline runs to millions of pieces across the disc: it is held as floats, in half the
        // room, each device coordinate cut to 128ths of a pixel (towards zero), which a float holds exactly.
        // The fill rounds the 64ths of a pixel and the thin border truncates them, half away from zero and
        // towards zero: either comes out of those 128ths as out of the doubles. The wide border takes the doubles
        // as they are, and so does not take these.
        HeldFloats &floatOutline = s_floatOutline;
        ChartPackedOutline &packedOutline = s_packedOutline;
        const bool floats = followed ? s_followedOutline.floats : compact && !mayPack;
        const bool packed = followed ? s_followedOutline.packed : compact && mayPack;
        // Streamed as floats, the outline is kept with its stops for the next paint; with only some values
        // edited since, and all else as it was, it is followed again around them alone.
        SplicedOutline &kept = s_splicedOutline;
        ChartPolarWalkKey spliceKey;
        const bool recording = !followed && streamed && floats && now.valid && (s_fastPaths & SpliceOutline)
                && walkKey(EveryPoint, &spliceKey);
        const int *editsFrom = nullptr, *editsTo = nullptr;
        bool splicing = false;
        if (recording && kept.valid && kept.points == placeCount() && kept.points >= 4
                && kept.size == floatOutline.size()
                && kept.states.size() == size_t((kept.points + kSpliceEvery - 1) / kSpliceEvery)) {
            ChartPolarWalkKey same = kept.key;
            same.revision = spliceKey.revision;
            FollowedOutline was = kept.followed;
            was.lists = now.lists;
            const ChartTableSummary *summary = tableSummary();
            splicing = same.sameAs(spliceKey) && was.sameAs(now) && summary
                    && summary->editedSince(kept.key.revision, &editsFrom, &editsTo)
                    && editsTo - editsFrom <= kFollowedEdits;
            for (const int *e = editsFrom; splicing && e != editsTo; ++e)
                splicing = *e >= 0 && *e < kept.points; // not one made a gap or mended
        }
        kept.valid = false;
        // Packed, the border laid again only where the cubics the edited values bend reach.
        RelaidOutline &relaid = s_relaidOutline;
        ChartPolarWalkKey relayKey;
        const bool relayRecording = !followed && streamed && packed && now.valid && !relayRefused
                && (s_fastPaths & SpliceBorder) && walkKey(EveryPoint, &relayKey);
        const int relayStops = (placeCount() + kRelayEvery - 1) / kRelayEvery;
        const int *relayFrom = nullptr, *relayTo = nullptr;
        bool relaying = false;
        if (relayRecording && relaid.valid && relaid.points == placeCount() && relaid.points >= 8
                && relaid.states.size() == size_t(relayStops)) {
            ChartPolarWalkKey same = relaid.key;
            same.revision = relayKey.revision;
            FollowedOutline was = relaid.followed;
            was.lists = now.lists;
            const ChartTableSummary *summary = tableSummary();
            relaying = same.sameAs(relayKey) && was.sameAs(now) && summary
                    && summary->editedSince(relaid.key.revision, &relayFrom, &relayTo)
                    && relayTo - relayFrom <= kFollowedEdits;
            // Not one made a gap or mended one, nor moved where the curve starts or closes.
            for (const int *e = relayFrom; relaying && e != relayTo; ++e)
                relaying = *e >= 2 && *e < relaid.points - 3;
        }
        if (!followed)
            relaid.valid = false;
        // The pieces the edited values' cubics make, as they were and are, marked on the wide border's picture
        // kept: each stretch followed from the stop before its first cubic to the first stop past its last where
        // the follow stands as it did, both ways. False where that cannot be told so; the border is then laid
        // whole.
        auto markRelay = [&]() -> bool {
            const int n = placeCount();
            const ChartTableSummary *summary = tableSummary();
            const double *xs = m_arguments.constData(), *ys = placeValues();
            const ChartPolarViewItem::Placer placer = polarViewItem()->placer();
            // A value as it was when the picture was kept: before the first edit since.
            auto wasValue = [&](int i) {
                for (const int *e = relayFrom; e != relayTo; ++e) {
                    if (*e == i)
                        return summary->valueBefore(e);
                }
                return ys[i];
            };
            std::vector<std::pair<int, int>> spans;
            for (const int *e = relayFrom; e != relayTo; ++e)
                spans.emplace_back(*e - 2, *e + 1);
            std::sort(spans.begin(), spans.end());
            std::vector<std::pair<int, int>> merged;
            for (const auto &span : spans) {
                if (!merged.empty() && span.first <= merged.back().second + 1)
                    merged.back().second = qMax(merged.back().second, span.second);
                else
                    merged.push_back(span);
            }
            const double mostBend = 1024.0 * 1024.0 / (0.75 * 16 * scale);
            std::vector<QPointF> pieces[2];
            // Where the outline as it was changes, and the points each change adds: past it, the stretches the
            // border is laid in begin that much earlier or later along the same pieces.
            std::vector<std::pair<qsizetype, qsizetype>> changes;
            for (const auto &span : merged) {
                // The first cubic begins where the closed curve starts, not at its first point.
                const int first = span.first / kRelayEvery;
                if (first == 0)
                    return false;
                int stood[2] = {-1, -1};
                for (int way = 0; way < 2; ++way) {
                    // 0: as the values are; 1: as they were.
                    std::vector<QPointF> &out = pieces[way];
                    out.clear();
                    auto sink = [&out](const QPointF &p) { out.push_back(p); };
                    PolarCurveFollower<decltype(sink)> again(hub, scale, sink);
                    again.setState(relaid.states[size_t(first)]);
                    int matched = 0; // stops in a row the follow stood at as before, past the span
                    auto place = [&](int i) {
                        const int at = i == n ? 0 : i;
                        return placer(xs[at], way == 0 ? ys[at] : wasValue(at));
                    };
                    for (int i = first * kRelayEvery; i < n; ++i) {
                        if (i % kRelayEvery == 0 && i > first * kRelayEvery) {
                            const int j = i / kRelayEvery;
                            const bool same = again.state() == relaid.states[size_t(j)];
                            // As they were, the follow must stand at every stop as kept.
                            if (way == 1 && !same)
                                return false;
                            matched = same && i > span.second + 1 ? matched + 1 : 0;
                            // Two stops, for the pieces after the last that moved; as they were, followed as far
                            // as they are, to compare the pieces.
                            if (way == 0 ? matched == 2 : j == stood[0]) {
                                stood[way] = j;
                                break;
                            }
                        }
                        // As PolarCurvePieces::ClosedCubics takes them.
                        const QPointF p = place(i), next = place(i + 1), before = place(i - 1);
                        const QPointF after = i + 2 <= n ? place(i + 2) : next;
                        const QPointF c1 = p + (next - before) * PolarCurvePieces::kSixth,
                                      c2 = next - (after - p) * PolarCurvePieces::kSixth;
                        const QPointF d1 = p - 2 * c1 + c2, d2 = c1 - 2 * c2 + next;
                        const double bend
                                = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
                        if (!(bend <= mostBend * mostBend) || !finitePoint(p) || !finitePoint(next))
                            return false;
                        again.cubicTo(c1, c2, next, i == n - 1);
                    }
                }
                // Both ways the follow stands as before at the same stop: the pieces after it are the same.
                if (stood[0] < 0 || stood[0] != stood[1])
                    return false;
                const size_t now = pieces[0].size(), was = pieces[1].size();
                auto same = [&](size_t i, size_t j) {
                    return std::memcmp(&pieces[0][i], &pieces[1][j], sizeof(QPointF)) == 0;
                };
                size_t head = 0, tail = 0;
                while (head < qMin(now, was) && same(head, head))
                    ++head;
                while (tail < qMin(now, was) - head && same(now - 1 - tail, was - 1 - tail))
                    ++tail;
                if (head == now && now == was)
                    continue;
                // A piece's band and the joins at its ends reach two points either side of those that moved.
                if (head < 2 || tail < 2)
                    return false;
                ChartWideBorder::relayMark(pieces[0].data() + head - 2, int(now - tail + 2 - (head - 2)));
                ChartWideBorder::relayMark(pieces[1].data() + head - 2, int(was - tail + 2 - (head - 2)));
                changes.emplace_back(relaid.offsets[size_t(first)] + qsizetype(head), qsizetype(now) - qsizetype(was));
            }
            // Past a change of the count of points, the figures that move from one stretch to the next around
            // each stretch's end are laid in another order with those they share pixels with: marked too, from
            // the outline as it was, held packed still.
            if (!changes.empty() && packedOutline.count() != relaid.size)
                return false;
            std::vector<QPointF> window;
            qsizetype along = 0;
            size_t c = 0;
            for (qsizetype end = relaid.stretch; end < relaid.size; end += relaid.stretch) {
                const qsizetype before = along;
                while (c < changes.size() && changes[c].first < end)
                    along += changes[c++].second;
                if (along == 0 && before == 0)
                    continue;
                if (qAbs(along) > kRelayEvery * 64 || qAbs(before) > kRelayEvery * 64)
                    return false;
                // The stretch ends at the `end`-th point as it is: as it was, `along` points earlier.
                const qsizetype from = qMax<qsizetype>(0, qMin(end, end - qMax(along, before)) - 3);
                const qsizetype to = qMin(relaid.size - 1, qMax(end, end - qMin(along, before)) + 3);
                window.clear();
                for (qsizetype i = from; i <= to; ++i)
                    window.push_back(packedOutline[i]);
                ChartWideBorder::relayMark(window.data(), int(window.size()));
            }
            return true;
        };
        if (relaying)
            relaying = ChartWideBorder::beginRelay(relaid.picture) && markRelay();
        if (relaying)
            ChartWideBorder::startRelay();
        else
            ChartWideBorder::endRelay();
        // The stops are kept as the follow goes, until it is cut short, where they go; painted again unchanged,
        // they stand.
        bool keepStops = relayRecording;
        if (!followed && !keepStops) {
            std::vector<PolarFollowerState>().swap(relaid.states);
            std::vector<qsizetype>().swap(relaid.offsets);
        }
        if (keepStops) {
            relaid.states.clear();
            relaid.offsets.clear();
            // Untouched until written: a curve cut short early takes little of it.
            relaid.states.reserve(size_t(relayStops));
            relaid.offsets.reserve(size_t(relayStops));
        }
        if (!splicing)
            kept.clearStops();
        if (!followed && splicing) {
            outline = QList<QPointF>();
            packedOutline.release();
        } else if (!followed) {
            outline.clear();
            floatOutline.clear();
            packedOutline.clear();
            // A reduced outline takes a few pieces a step.
            if (floats) {
                outline = QList<QPointF>();
                packedOutline.release();
                floatOutline.reserve(2 * (count + 1));
            } else if (packed) {
                outline = QList<QPointF>();
                floatOutline.release();
                packedOutline.reserve(4 * (count + 1));
            } else {
                floatOutline.release();
                packedOutline.release();
                outline.reserve(reduced ? qMin(count, qsizetype(curveSteps.size()) * 4 + 64) : count + 1);
            }
        }
        // How far the outline has gone, in device pixel steps as the thin pen takes them.
        double steps = 0;
        QPointF last;
        const QPointF &lastPoint = last;
        bool any = false;
        // Floats are held at a scale of 1 only: a device coordinate is the logical one moved by whole pixels.
        const QTransform toDevice = painter->deviceTransform();
        const double dx = toDevice.dx(), dy = toDevice.dy();
        bool tooFar = false;
        // Packed, the points not laid onto the wide border yet, from the `laid`-th of the outline on.
        static std::vector<QPointF> stretch;
        stretch.clear();
        qsizetype laid = 0;
        bool notLaid = false;
        std::optional<PolarSettledBorder> settled;
        const QRectF room(hub.x() - 1.25 * radius, hub.y() - 1.25 * radius, 2.5 * radius, 2.5 * radius);
        auto stretchPoints = [&] {
            // Read from the laid-th point on, as the points of the whole outline.
            return ChartPoints(reinterpret_cast<const QPointF *>(
                    reinterpret_cast<quintptr>(stretch.data()) - quintptr(laid) * sizeof(QPointF)));
        };
        auto layStretch = [&] {
            if (notLaid || stretch.empty())
                return;
            if (!settled)
                settled.emplace();
            const qsizetype size = laid + qsizetype(stretch.size());
            notLaid = !settled->layOn(painter, borderPen, stretchPoints(), size, hub, room);
            laid = size;
            stretch.clear();
        };
        // A point of the outline as the floats hold it, into pair[0] and pair[1]. The shift is less than
        // kFloatReach / 2 (see mayFloat): within the reach on the device, the point held lies within 1.5
        // kFloatReach, whose 128ths a float holds.
        auto heldAs = [&](const QPointF &p, float *pair) {
#if defined(__SSE2__)
            const __m128d shift = _mm_set_pd(dy, dx);
            const __m128d u = _mm_mul_pd(
                    _mm_add_pd(_mm_loadu_pd(reinterpret_cast<const double *>(&p)), shift), _mm_set1_pd(128));
            const __m128d magnitude = _mm_andnot_pd(_mm_set1_pd(-0.0), u);
            tooFar |= _mm_movemask_pd(_mm_cmplt_pd(magnitude, _mm_set1_pd(kFloatReach * 128))) != 3;
            // Towards zero, as std::trunc.
            const __m128d q
                    = _mm_sub_pd(_mm_mul_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(u)), _mm_set1_pd(1.0 / 128)), shift);
            _mm_store_ps(pair, _mm_cvtpd_ps(q));
#else
            const double ux = (p.x() + dx) * 128, uy = (p.y() + dy) * 128;
            const bool near = std::fabs(ux) < kFloatReach * 128 && std::fabs(uy) < kFloatReach * 128;
            tooFar |= !near;
            pair[0] = float(near ? double(qint64(ux)) / 128 - dx : 0);
            pair[1] = float(near ? double(qint64(uy)) / 128 - dy : 0);
#endif
        };
        auto append = [&](const QPointF &p) {
            if (any)
                steps += qMax(std::fabs(p.x() - last.x()), std::fabs(p.y() - last.y())) * scale;
            any = true;
            last = p;
            if (packed) {
                // In 64ths, rounded half away from zero as the fill places them.
                const double ux = (p.x() * scale + dx) * 64, uy = (p.y() * scale + dy) * 64;
                const bool near = std::fabs(ux) < kPackedReach && std::fabs(uy) < kPackedReach;
                tooFar |= !near;
                auto rounded = [near](double v) {
                    const qint64 t = near ? qint64(v) : 0;
                    const double r = near ? v - double(t) : 0;
                    return qint32(t + qint64(r >= 0.5) - qint64(r <= -0.5));
                };
                packedOutline.append(rounded(ux), rounded(uy));
                stretch.push_back(p);
                if (qsizetype(stretch.size()) >= s_wideStretch)
                    layStretch();
            } else if (floats) {
                alignas(16) float pair[4];
                heldAs(p, pair);
                floatOutline.append(pair[0], pair[1]);
            } else {
                outline.append(p);
            }
        };
        // The outline as its consumers read it.
        auto outlinePoints
                = [&] { return floats ? ChartPoints(floatOutline.data()) : ChartPoints(outline.constData()); };
        auto outlineSize = [&]() -> qsizetype {
            return packed ? packedOutline.count() : floats ? floatOutline.size() / 2 : outline.size();
        };
        PolarCurveFollower<decltype(append)> curve(hub, scale, append);
        // The edited values' cubics followed again into the outline kept, each stretch from the stop before the
        // first cubic a value bends to the first stop past the last the follow stands at as before (or the end).
        // The stretches go from the last back, so that a stretch's stops ahead are the ones of the outline now.
        // False where a cubic is not followable so, or a piece lies too far: the whole is then followed anew.
        auto spliceEdited = [&]() -> bool {
            s_outlineSplices.clear();
            s_splicedOut.clear();
            s_splicesValid = false;
            const int n = placeCount();
            const MappedPlaces source {polarViewItem()->placer(), m_arguments.constData(), placeValues()};
            auto place = [&](int i) { return source.at(i == n ? 0 : i); };
            // The cubic from point i to the next bends through the one before and the one after it.
            std::vector<std::pair<int, int>> spans;
            for (const int *e = editsFrom; e != editsTo; ++e) {
                spans.emplace_back(qMax(0, *e - 2), qMin(n - 1, *e + 1));
                if (*e == 0)
                    spans.emplace_back(n - 2, n - 1); // the curve closes through the first point
            }
            std::sort(spans.begin(), spans.end());
            std::vector<std::pair<int, int>> merged;
            for (const auto &span : spans) {
                if (!merged.empty() && span.first <= merged.back().second + 1)
                    merged.back().second = qMax(merged.back().second, span.second);
                else
                    merged.push_back(span);
            }
            std::vector<float> pieces;
            auto sink = [&](const QPointF &p) {
                alignas(16) float pair[4];
                heldAs(p, pair);
                pieces.push_back(pair[0]);
                pieces.push_back(pair[1]);
            };
            PolarCurveFollower<decltype(sink)> again(hub, scale, sink);
            const double mostBend = 1024.0 * 1024.0 / (0.75 * 16 * scale);
            struct Stop
            {
                int index;
                PolarFollowerState state;
                qsizetype offset;
            };
            std::vector<Stop> stops;
            const int stopCount = int(kept.states.size());
            for (auto span = merged.rbegin(); span != merged.rend(); ++span) {
                const int first = span->first / kSpliceEvery;
                pieces.clear();
                stops.clear();
                // The curve starts at the first point, which an edit may have moved.
                const qsizetype start = first == 0 ? 0 : kept.offsets[size_t(first)];
                if (first == 0) {
                    const QPointF p = place(0);
                    again.begin(PolarCurvePieces::startOf(&p, true));
                    stops.push_back(Stop {0, again.state(), qsizetype(pieces.size() / 2)});
                } else {
                    again.setState(kept.states[size_t(first)]);
                }
                int standing = -1; // the stop the follow stands at as before; none up to the end
                for (int i = first * kSpliceEvery; i < n; ++i) {
                    if (i % kSpliceEvery == 0 && i > first * kSpliceEvery) {
                        const int j = i / kSpliceEvery;
                        const PolarFollowerState state = again.state();
                        if (i > span->second && state == kept.states[size_t(j)]) {
                            standing = j;
                            break;
                        }
                        stops.push_back(Stop {j, state, start + qsizetype(pieces.size() / 2)});
                    }
                    // As PolarCurvePieces::ClosedCubics takes them.
                    const QPointF p = place(i), next = place(i + 1), before = place(qMax(0, i - 1));
                    const QPointF after = i + 2 <= n ? place(i + 2) : next;
                    const QPointF from = i == 0 ? PolarCurvePieces::startOf(&p, true) : p;
                    const QPointF c1 = p + (next - before) * PolarCurvePieces::kSixth,
                                  c2 = next - (after - p) * PolarCurvePieces::kSixth;
                    const QPointF d1 = from - 2 * c1 + c2, d2 = c1 - 2 * c2 + next;
                    const double bend = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
                    if (!(bend <= mostBend * mostBend) || !finitePoint(p))
                        return false;
                    again.cubicTo(c1, c2, next, i == n - 1);
                }
                if (standing < 0)
                    again.finish();
                if (tooFar)
                    return false;
                const qsizetype end = standing < 0 ? floatOutline.size() / 2 : kept.offsets[size_t(standing)];
                {
                    // Only the points that differ from the ones held are a change for the border, bit for bit.
                    const float *held = floatOutline.data() + 2 * start;
                    const qsizetype was = end - start, now = qsizetype(pieces.size() / 2);
                    qsizetype head = 0, tail = 0;
                    alikeEnds(held, was, pieces.data(), now, &head, &tail);
                    const int removed = int(was - head - tail), added = int(now - head - tail);
                    if (removed > 0 || added > 0) {
                        // `was` is an offset into s_splicedOut until all are in.
                        s_outlineSplices.push_back(ChartThinSplice {int(start + head), removed, added,
                                reinterpret_cast<const QPointF *>(quintptr(s_splicedOut.size()))});
                        for (qsizetype i = head; i < head + removed; ++i)
                            s_splicedOut.emplace_back(held[2 * i], held[2 * i + 1]);
                    }
                }
                floatOutline.replace(2 * start, 2 * end, pieces.data(), qsizetype(pieces.size()));
                const qsizetype moved = qsizetype(pieces.size() / 2) - (end - start);
                for (const Stop &stop : stops) {
                    kept.states[size_t(stop.index)] = stop.state;
                    kept.offsets[size_t(stop.index)] = stop.offset;
                }
                for (int j = standing; standing >= 0 && j < stopCount; ++j)
                    kept.offsets[size_t(j)] += moved;
            }
            // Made last to first: in order, each moved along by the ones before it, and clear of the next.
            std::reverse(s_outlineSplices.begin(), s_outlineSplices.end());
            int along = 0, after = 0;
            s_lastSplicedChange = 0;
            s_splicesValid = true;
            for (ChartThinSplice &splice : s_outlineSplices) {
                splice.from += along;
                splice.was = s_splicedOut.data() + quintptr(splice.was);
                along += splice.added - splice.removed;
                s_lastSplicedChange = along;
                s_splicesValid &= splice.from >= after;
                after = splice.from + splice.added + 1;
            }
            return true;
        };
        // Cut short where the border so far settles, an edit also changes what the border laid out during the follow
        // settles, which later cubics were cut by. The edited cubics are followed again as above, looking at what
        // each laying out settles now; each laying out is found again only where the stretches before it reach,
        // and a later cubic is followed again where a box it may look at settles otherwise than it did. Every
        // laying out must come at the same cubic as before: the steps to it, carried over, must stay clear of the
        // bar. False where that cannot be kept to: the whole is then followed anew.
        bool splicedCut = false;
        auto spliceCutShort = [&]() -> bool {
            s_outlineSplices.clear();
            s_splicedOut.clear();
            s_splicesValid = false;
            const int n = placeCount();
            std::vector<PolarCutSettle> &settles = kept.settles;
            const int settleCount = int(settles.size());
            const QPaintDevice *target = painter->paintEngine()->paintDevice();
            if (!target || settleCount == 0 || kept.cutStops.size() != kept.states.size() || kept.slack > 1000)
                return false;
            const double margin = kept.slack + 1;
            // Each sum carried over is off by half a unit in the last place at most for every piece added.
            kept.slack += double(kept.size / 2 + 1) * std::numeric_limits<double>::epsilon()
                    * 4 * qMax(kept.half, settles.back().at);
            const double firstEnough = s_cutShortCrossings * double(target->width()) * double(target->height());
            QPen open = borderPen;
            open.setCapStyle(Qt::FlatCap);
            const MappedPlaces source {polarViewItem()->placer(), m_arguments.constData(), placeValues()};
            auto place = [&](int i) { return source.at(i == n ? 0 : i); };
            const double mostBend = 1024.0 * 1024.0 / (0.75 * 16 * scale);
            // The control points of the cubic from point i, as PolarCurvePieces::ClosedCubics makes them; false
            // where it is not followable so.
            auto cubicOf = [&](int i, QPointF *from, QPointF *c1, QPointF *c2, QPointF *next) {
                const QPointF p = place(i), before = place(qMax(0, i - 1));
                *next = place(i + 1);
                const QPointF after = i + 2 <= n ? place(i + 2) : *next;
                *from = i == 0 ? PolarCurvePieces::startOf(&p, true) : p;
                *c1 = p + (*next - before) * PolarCurvePieces::kSixth;
                *c2 = *next - (after - p) * PolarCurvePieces::kSixth;
                const QPointF d1 = *from - 2 * *c1 + *c2, d2 = *c1 - 2 * *c2 + *next;
                const double bend = qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y());
                return bend <= mostBend * mostBend && finitePoint(p);
            };
            std::vector<std::pair<int, int>> work;
            for (const int *e = editsFrom; e != editsTo; ++e) {
                work.emplace_back(qMax(0, *e - 2), qMin(n - 1, *e + 1));
                if (*e == 0)
                    work.emplace_back(n - 2, n - 1); // the curve closes through the first point
            }
            auto takeSpan = [&](std::pair<int, int> span) {
                work.insert(std::upper_bound(work.begin(), work.end(), span), span);
            };
            std::sort(work.begin(), work.end());
            int nextSettle = 0; // the first laying out not found again yet
            double gained = 0; // steps gained by the stretches so far
            double gainedByHalf = 0; // of those, before the last cubic that could still lay out
            qsizetype moved = 0; // points gained so far
            std::vector<float> pieces;
            double pieceSteps = 0;
            QPointF pieceLast;
            bool pieceAny = false;
            auto sink = [&](const QPointF &p) {
                if (pieceAny)
                    pieceSteps += qMax(std::fabs(p.x() - pieceLast.x()), std::fabs(p.y() - pieceLast.y())) * scale;
                pieceAny = true;
                pieceLast = p;
                alignas(16) float pair[4];
                heldAs(p, pair);
                pieces.push_back(pair[0]);
                pieces.push_back(pair[1]);
            };
            PolarCurveFollower<decltype(sink)> again(hub, scale, sink);
            struct Stop
            {
                int index;
                PolarFollowerState state;
                qsizetype offset;
                PolarCutStop cut;
            };
            std::vector<Stop> stops;
            const int stopCount = int(kept.states.size());
            // The splices so far, their removed points in place.
            std::vector<ChartThinSplice> splices;
            auto splicesSoFar = [&] {
                splices = s_outlineSplices;
                for (ChartThinSplice &splice : splices)
                    splice.was = s_splicedOut.data() + quintptr(splice.was);
                return splices.data();
            };
            std::vector<uint8_t> runsBefore;
            std::vector<qint32> openBefore, changed;
            // Follows the cubics from the stop at or before `first` on again, up to a stop past `last` the follow
            // stands at as before, and splices them in.
            auto followAgain = [&](int first, int last, int *stoodAt) -> bool {
                int j = first / kSpliceEvery;
                int startK = j * kSpliceEvery;
                const PolarCutSettle *fromSettle = nullptr;
                for (int s = 0; s < nextSettle; ++s) {
                    if (settles[size_t(s)].k <= first && settles[size_t(s)].k > startK) {
                        startK = settles[size_t(s)].k;
                        fromSettle = &settles[size_t(s)];
                    }
                }
                pieces.clear();
                stops.clear();
                const qsizetype start = fromSettle ? fromSettle->offset : startK == 0 ? 0 : kept.offsets[size_t(j)];
                if (startK == 0) {
                    // The curve starts at the first point, which an edit may have moved.
                    pieceSteps = 0;
                    pieceAny = false;
                    const QPointF p = place(0);
                    again.begin(PolarCurvePieces::startOf(&p, true));
                    stops.push_back(Stop {0, again.state(), 0, PolarCutStop {pieceSteps, pieceLast}});
                } else {
                    const PolarCutStop &cut = fromSettle ? fromSettle->stop : kept.cutStops[size_t(j)];
                    again.setState(fromSettle ? fromSettle->state : kept.states[size_t(j)]);
                    pieceSteps = cut.steps;
                    pieceLast = cut.last;
                    pieceAny = true;
                }
                const int half = int(count / 2);
                int standing = -1;
                int m = 0; // the layings out before the cubic in hand
                for (int i = startK; i < n; ++i) {
                    if (i % kSpliceEvery == 0 && i > startK) {
                        const int s = i / kSpliceEvery;
                        const PolarFollowerState state = again.state();
                        if (i > last && state == kept.states[size_t(s)]
                                && std::memcmp(&pieceLast, &kept.cutStops[size_t(s)].last, sizeof pieceLast) == 0) {
                            standing = s;
                            break;
                        }
                        stops.push_back(Stop {s, state, start + qsizetype(pieces.size() / 2),
                                PolarCutStop {pieceSteps, pieceLast}});
                    }
                    // A laying out not found again yet comes within the stretch; the last cubic that could lay out
                    // lies within it.
                    if ((nextSettle < settleCount && i == settles[size_t(nextSettle)].k) || (i == half && i > startK))
                        return false;
                    while (m < nextSettle && settles[size_t(m)].k <= i)
                        ++m;
                    if (i <= half) {
                        const double enough = m == 0 ? firstEnough : 4 * settles[size_t(m - 1)].enough;
                        if (!(pieceSteps + margin < enough))
                            return false;
                    }
                    QPointF from, c1, c2, next;
                    if (!cubicOf(i, &from, &c1, &c2, &next))
                        return false;
                    if (m > 0) {
                        const PolarSettledMap &map = settles[size_t(m - 1)].map;
                        followCutShort(again, from, c1, c2, next, i == n - 1, kCutShortDepth, scale,
                                [&](const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &e) {
                                    return map.covers(a, b, c, e);
                                });
                    } else {
                        again.cubicTo(c1, c2, next, i == n - 1);
                    }
                }
                if (standing < 0)
                    again.finish();
                if (tooFar || (standing < 0 && startK <= half))
                    return false;
                const qsizetype end = standing < 0 ? floatOutline.size() / 2 : kept.offsets[size_t(standing)];
                {
                    // Only the points that differ from the ones held are a change for the border, bit for bit.
                    const float *held = floatOutline.data() + 2 * start;
                    const qsizetype was = end - start, now = qsizetype(pieces.size() / 2);
                    qsizetype head = 0, tail = 0;
                    alikeEnds(held, was, pieces.data(), now, &head, &tail);
                    const int removed = int(was - head - tail), added = int(now - head - tail);
                    if (removed > 0 || added > 0) {
                        // In order and in the outline's indexes now; `was` is an offset into s_splicedOut until
                        // all are in.
                        if (!s_outlineSplices.empty() && s_outlineSplices.back().from + s_outlineSplices.back().added
                                        >= int(start + head))
                            return false;
                        s_outlineSplices.push_back(ChartThinSplice {int(start + head), removed, added,
                                reinterpret_cast<const QPointF *>(quintptr(s_splicedOut.size()))});
                        for (qsizetype i = head; i < head + removed; ++i)
                            s_splicedOut.emplace_back(held[2 * i], held[2 * i + 1]);
                    }
                }
                floatOutline.replace(2 * start, 2 * end, pieces.data(), qsizetype(pieces.size()));
                const qsizetype grown = qsizetype(pieces.size() / 2) - (end - start);
                moved += grown;
                for (const Stop &stop : stops) {
                    kept.states[size_t(stop.index)] = stop.state;
                    kept.offsets[size_t(stop.index)] = stop.offset;
                    kept.cutStops[size_t(stop.index)] = stop.cut;
                }
                *stoodAt = standing < 0 ? n : standing * kSpliceEvery;
                if (standing >= 0) {
                    const double gain = pieceSteps - kept.cutStops[size_t(standing)].steps;
                    gained += gain;
                    if (standing * kSpliceEvery <= half)
                        gainedByHalf += gain;
                    for (int s = standing; s < stopCount; ++s) {
                        kept.offsets[size_t(s)] += grown;
                        kept.cutStops[size_t(s)].steps += gain;
                    }
                }
                return true;
            };
            // Whether any box the cubic may look at, as followCutShort() halves it, settles otherwise in `now`
            // than in `was`, the cut taken where `was` covered.
            const PolarSettledMap *was = nullptr, *now = nullptr;
            auto looksOtherwise = [&](const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                          int depth, const auto &self) -> bool {
                const double reach = 4 / scale;
                const bool small = std::fabs(p1.x() - p0.x()) <= reach && std::fabs(p1.y() - p0.y()) <= reach
                        && std::fabs(p2.x() - p0.x()) <= reach && std::fabs(p2.y() - p0.y()) <= reach
                        && std::fabs(p3.x() - p0.x()) <= reach && std::fabs(p3.y() - p0.y()) <= reach;
                if (small)
                    return false;
                const bool covered = was->covers(p0, p1, p2, p3);
                if (covered != now->covers(p0, p1, p2, p3))
                    return true;
                if (covered || depth == 0)
                    return false;
                const QPointF d1 = p0 - 2 * p1 + p2, d2 = p1 - 2 * p2 + p3;
                const double bend = std::sqrt(qMax(d1.x() * d1.x() + d1.y() * d1.y(), d2.x() * d2.x() + d2.y() * d2.y()));
                if (!(std::sqrt(0.75 * bend / (1.0 / 16 / scale)) > kCutShortSteps))
                    return false;
                const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
                const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
                return self(p0, a, ab, middle, depth - 1, self) || self(middle, bc, c, p3, depth - 1, self);
            };
            // Finds the laying out again where the stretches before it reach, and the cubics after it that look
            // at what settles otherwise.
            auto settleAgain = [&]() -> bool {
                PolarCutSettle &cut = settles[size_t(nextSettle)];
                if (!(cut.before + gained + margin < cut.enough && cut.at + gained - margin >= cut.enough))
                    return false;
                cut.before += gained;
                cut.at += gained;
                cut.stop.steps += gained;
                cut.offset += moved;
                ++nextSettle;
                if (s_outlineSplices.empty())
                    return true;
                // The box stands: points come within it, or past it where it ends at the clip, and none that goes
                // lies at its edge. All lie on the device, as the laying out asks.
                const double sx = cut.map.dx, sy = cut.map.dy;
                const QRect &box = cut.box, &clip = cut.clip;
                auto within = [&](const QPointF &p, bool goes) {
                    const double dx = p.x() + sx, dy = p.y() + sy;
                    if (!(dx >= 0 && dy >= 0 && dx <= target->width() - 1 && dy <= target->height() - 1))
                        return false;
                    const int x = int(dx), y = int(dy), inset = goes ? 1 : 0;
                    return (x - 3 >= box.left() + inset || (!goes && box.left() == clip.left()))
                            && (x + 3 <= box.right() - inset || (!goes && box.right() == clip.right()))
                            && (y - 3 >= box.top() + inset || (!goes && box.top() == clip.top()))
                            && (y + 3 <= box.bottom() - inset || (!goes && box.bottom() == clip.bottom()));
                };
                const ChartPoints held = outlinePoints();
                for (const ChartThinSplice &splice : s_outlineSplices) {
                    for (int i = splice.from; i < splice.from + splice.added; ++i) {
                        if (!within(held[i], false))
                            return false;
                    }
                    const QPointF *out = s_splicedOut.data() + quintptr(splice.was);
                    for (int i = 0; i < splice.removed; ++i) {
                        if (!within(out[i], true))
                            return false;
                    }
                }
                runsBefore = cut.runs;
                const ChartThinSplice *soFar = splicesSoFar();
                if (!ChartThinBorder::settledWithin(
                            painter, open, held, int(cut.offset), cut.box, soFar, int(splices.size()), cut.runs.data()))
                    return false;
                if (runsBefore == cut.runs)
                    return true;
                PolarSettledMap &map = cut.map;
                const size_t perRow = size_t(map.runsPerRow);
                openBefore.swap(map.open);
                map.sum(&map.open, [&](int y, int r) { return !cut.runs[size_t(y) * perRow + size_t(r)]; });
                map.sum(&changed, [&](int y, int r) {
                    return cut.runs[size_t(y) * perRow + size_t(r)] != runsBefore[size_t(y) * perRow + size_t(r)];
                });
                PolarSettledMap before = map;
                before.open.swap(openBefore);
                was = &before;
                now = &map;
                const int end = nextSettle < settleCount ? settles[size_t(nextSettle)].k : n;
                for (int i = cut.k; i < end; ++i) {
                    QPointF from, c1, c2, next;
                    int top, bottom, first, last;
                    if (!cubicOf(i, &from, &c1, &c2, &next))
                        return false;
                    if (map.boxOf(from, c1, c2, next, &top, &bottom, &first, &last)
                            && map.countIn(changed, top, bottom, first, last) != 0
                            && looksOtherwise(from, c1, c2, next, kCutShortDepth, looksOtherwise)) {
                        takeSpan({i, i});
                        ++s_cutsLookedAgain;
                    }
                }
                before.open.swap(openBefore);
                return true;
            };
            while (!work.empty() || nextSettle < settleCount) {
                if (nextSettle < settleCount && (work.empty() || settles[size_t(nextSettle)].k <= work.front().first)) {
                    if (!settleAgain())
                        return false;
                    continue;
                }
                // The spans a stretch reaches are followed with it.
                std::pair<int, int> span = work.front();
                work.erase(work.begin());
                while (!work.empty() && work.front().first <= span.second + 1) {
                    span.second = qMax(span.second, work.front().second);
                    work.erase(work.begin());
                }
                int stoodAt = 0;
                if (!followAgain(span.first, span.second, &stoodAt))
                    return false;
                // The cubics the stretch went on through were followed again with it.
                while (!work.empty() && work.front().first < stoodAt) {
                    if (work.front().second >= stoodAt)
                        takeSpan({stoodAt, work.front().second});
                    work.erase(work.begin());
                }
            }
            if (!(kept.half + gainedByHalf + margin < kept.halfEnough))
                return false;
            kept.half += gainedByHalf;
            int after = 0;
            s_lastSplicedChange = 0;
            s_splicesValid = true;
            for (ChartThinSplice &splice : s_outlineSplices) {
                splice.was = s_splicedOut.data() + quintptr(splice.was);
                s_lastSplicedChange += splice.added - splice.removed;
                s_splicesValid &= splice.from >= after;
                after = splice.from + splice.added + 1;
            }
            splicedCut = true;
            return true;
        };
        bool relayBroken = false;
        const QPointF *points = m_positions.constData(); // let go of out of order once followed
        // Followed before, the outline may stand without the positions it came from; handed over one at a time,
        // it starts at the first.
        const QPointF start = reduced ? curveSteps.front().to
                : m_positions.isEmpty()   ? QPointF()
                                          : PolarCurvePieces::startOf(points, true);
        bool cutShort = followed && s_followedOutline.cutShort;
        bool looked = false;
        if (!followed) {
            if (!streamed)
                curve.begin(start);
            // Out of order, a border over many crossings settles most of the disc early: once the curve has crossed
            // the device a few times over, in its first half, parts of it that stay where the border so far settles
            // are cut short to their chords, in the outline and the border alike. The border so far is laid out
            // without a cap at its end, where it goes on.
            const QPaintDevice *target = painter->paintEngine()->paintDevice();
            double enough = target && gather && d->border->isVisible() && (s_fastPaths & CutShortOutline)
                    ? s_cutShortCrossings * double(target->width()) * double(target->height())
                    : qInf();
            qsizetype k = 0;
            bool asDoubles = false;
            // In order, runs along one spoke are reduced as the curve keeps to them (found above).
            const qsizetype cubics = reduced ? qsizetype(curveSteps.size()) : count;
            // The steps at the look before the last cubic's, for the splices of an outline cut short.
            double lookedBefore = 0;
            auto cubic =
                    [&](const QPointF &from, const QPointF &p1, const QPointF &p2, const QPointF &to, bool last) {
                        if (keepStops && k % kRelayEvery == 0) {
                            relaid.states.push_back(curve.state());
                            relaid.offsets.push_back(outlineSize());
                        }
                        if (recording && k % kSpliceEvery == 0) {
                            kept.states.push_back(curve.state());
                            kept.offsets.push_back(outlineSize());
                            kept.cutStops.push_back(PolarCutStop {steps, lastPoint});
                        }
                        if (recording && k == cubics / 2) {
                            kept.half = steps;
                            kept.halfEnough = enough;
                        }
                        const double looking = steps;
                        if (steps >= enough && 2 * k > cubics) {
                            // Too late: laying out what came before would cost more than cutting the rest saves.
                            enough = qInf();
                        } else if (steps >= enough && relaying) {
                            // The border laid in part is not one to look at: followed again, laid whole.
                            relayBroken = true;
                            enough = qInf();
                        } else if (steps >= enough) {
                            if (keepStops) {
                                keepStops = false;
                                std::vector<PolarFollowerState>().swap(relaid.states);
                                std::vector<qsizetype>().swap(relaid.offsets);
                            }
                            // Laid out again, as the border has gone as far again several times over.
                            enough *= 4;
                            if (!settled)
                                settled.emplace();
                            // The outline keeps near the disc: its cubics bulge past it a little.
                            if (packed)
                                layStretch();
                            const PolarFollowerState state = recording ? curve.state() : PolarFollowerState();
                            looked = !notLaid
                                    && settled->settle(painter, borderPen, packed ? stretchPoints() : outlinePoints(),
                                            outlineSize(), hub, true, room, floats);
                            if (looked && recording && floats) {
                                // What it settled, to be laid out again where splices change it.
                                PolarCutSettle cut;
                                cut.k = int(k);
                                cut.before = lookedBefore;
                                cut.at = steps;
                                cut.enough = enough / 4;
                                cut.state = state;
                                cut.offset = outlineSize();
                                cut.stop = PolarCutStop {steps, lastPoint};
                                cut.box = settled->thinBox();
                                cut.clip = settled->thinClip();
                                cut.map = settled->map();
                                const PolarSettledMap &map = cut.map;
                                cut.runs.resize(size_t(map.runsPerRow) * size_t(map.rows));
                                for (int y = 0; y < map.rows; ++y) {
                                    for (int r = 0; r < map.runsPerRow; ++r)
                                        cut.runs[size_t(y) * size_t(map.runsPerRow) + size_t(r)]
                                                = map.countIn(map.open, y, y, r, r) == 0 ? 1 : 0;
                                }
                                if (!cut.box.isEmpty())
                                    kept.settles.push_back(std::move(cut));
                                else
                                    kept.clearStops();
                            }
                            if (!looked) {
                                settled.reset();
                                asDoubles |= floats || packed;
                                notLaid |= packed;
                            }
                        }
                        lookedBefore = looking;
                        ++k;
                        // Packed, the border is laid from the start, but looked at only from the first look on.
                        if (settled && (!packed || looked)) {
                            followCutShort(curve, from, p1, p2, to, last, kCutShortDepth, scale,
                                    [&](const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &e) {
                                        return settled->covers(a, b, c, e);
                                    });
                        } else {
                            curve.cubicTo(p1, p2, to, last);
                        }
                    };
            if (reduced) {
                ++s_reducedCurves;
                QPointF from = start;
                for (const ChartPolarCurveStep &step : curveSteps) {
                    if (step.kind == ChartPolarCurveStep::Cubic)
                        cubic(from, step.c1, step.c2, step.to, step.last);
                    else if (step.kind == ChartPolarCurveStep::Straight)
                        curve.lineTo(step.to);
                    from = step.to;
                }
                letStepsGo();
            } else if (streamed && splicing && (kept.cutShort ? spliceCutShort() : spliceEdited())) {
                ++s_splicedOutlines;
            } else if (streamed) {
                if (splicing) {
                    // Followed whole after all.
                    floatOutline.clear();
                    kept.clearStops();
                    splicing = false;
                }
                PolarCurvePieces::ClosedCubics stream(scale, cubic);
                auto to = [&](const QPointF &p) {
                    if (stream.count() == 0)
                        curve.begin(PolarCurvePieces::startOf(&p, true));
                    stream.push(p);
                };
                auto gap = [&] { stream.fail(); };
                if (!walkEveryPlaceAhead(to, gap))
                    walkPositions(EveryPoint, to, gap);
                stream.close();
                if (!stream.ok() || stream.count() != count) {
                    kept.clearStops();
                    outline.clear();
                    floatOutline.clear();
                    settled.reset();
                    return Outcome::NotFollowable;
                }
            } else {
                PolarCurvePieces::eachCubic(points, count, start,
                        [&](const QPointF &from, const QPointF &p1, const QPointF &p2, const QPointF &to) {
                            cubic(from, p1, p2, to, &to == points + count - 1);
                            return true;
                        });
            }
            curve.finish();
            if (packed) {
                layStretch();
                std::vector<QPointF>().swap(stretch);
            }
            if (relaying && (relayBroken || !ChartWideBorder::relayHolds())) {
                ChartWideBorder::endRelay();
                relaid.valid = false;
                packedOutline.release();
                settled.reset();
                relayRefused = true;
                return Outcome::Again;
            }
            if (asDoubles || tooFar || notLaid) {
                ChartWideBorder::endRelay();
                floatOutline.release();
                packedOutline.release();
                settled.reset();
                return Outcome::AsDoubles;
            }
            cutShort = packed ? looked : settled.has_value() || (splicedCut && splicing);
            s_cutShortOutlines += cutShort ? 1 : 0;
            // Cut short, the outline is followed on from only where every laying out during the follow is kept.
            const size_t stops = size_t((placeCount() + kSpliceEvery - 1) / kSpliceEvery);
            if (recording && kept.states.size() == stops
                    && (!cutShort || (kept.cutStops.size() == stops && !kept.settles.empty()))) {
                kept.valid = true;
                kept.followed = now;
                kept.key = spliceKey;
                kept.points = placeCount();
                kept.size = floatOutline.size();
                kept.cutShort = cutShort;
            } else {
                kept.clearStops();
            }
            // The settled border's buffers go back before the fill takes its own, but for a wide one's coverage,
            // which the fill's border goes on from.
            if (settled && !settled->wide())
                settled.reset();
            else if (settled)
                settled->lookNoMore();
            // Held lists followed anew hold another outline: the fill must not take the picture of the one before.
            if (held)
                ++s_listsMade;
            if (s_fastPaths & KeepFill) {
                s_followedOutline = now;
                s_followedOutline.lists = s_listsMade;
                s_followedOutline.gather = gather;
                s_followedOutline.cutShort = cutShort;
                s_followedOutline.floats = floats;
                s_followedOutline.packed = packed;
            }
            // Out of order the positions are as many as the points: they go before the fill takes its buffers,
            // and are made again only where the border is left to follow the curve itself.
            if (!m_sortedArguments) {
                m_positions = QList<QPointF>();
                collected = false;
                points = nullptr;
            }
        }
        // The border follows the same pieces: the fill strokes it itself where that lets it leave out what the
        // border hides, as the polar area's fill does.
        // Packed, the border only goes on from what was laid as the outline grew, and reads none of the points,
        // which stand for the packed outline there.
        const ChartPoints held = packed ? ChartPoints(static_cast<const QPointF *>(packedOutline.address()))
                                        : outlinePoints();
        const qsizetype size = outlineSize();
        ChartFillBorder border;
        border.points = held;
        border.count = int(size);
        border.pen = borderPen;
        border.hub = hub;
        border.wide = true;
        border.curve = true;
        border.outlineKey = s_fastPaths & KeepFill ? s_listsMade : 0;
        // Spliced into without a point changed, the outline is the one the fill was last given, bit for bit.
        if (splicing && s_splicesValid && s_outlineSplices.empty() && kept.valid && kept.fillKey != 0
                && border.outlineKey != 0)
            border.outlineKey = kept.fillKey;
        // Spliced into, the border lays again only where the stretches reach.
        if (splicing && s_splicesValid && kept.valid && kept.fillKey != 0 && border.outlineKey != 0
                && (s_fastPaths & SpliceBorder)) {
            border.movedFrom = kept.fillKey;
            border.splices = s_outlineSplices.data();
            border.spliceCount = int(s_outlineSplices.size());
        }
        kept.fillKey = kept.valid ? border.outlineKey : 0;
        border.wideBefore = settled ? settled->wide() : nullptr;
        border.thinOnly = floats;
        border.wideGoesOn = packed;
        vln_chartSetFillBorder(d->border->isVisible() && size > 2 ? &border : nullptr);
        // The picture the border makes now is kept for the next paint, with the follow's stops.
        const quint64 picture = relayRecording && !cutShort ? ++s_relaidPictures : 0;
        ChartWideBorder::keepPictureAs(picture);
        if (floats || packed) {
            // As the chart painter fills a polygon.
            const QPen savedPen = painter->pen();
            const QBrush savedBrush = painter->brush();
            const QBrush brush(c1, Qt::SolidPattern);
            painter->setPen(Qt::NoPen);
            painter->setBrush(brush);
            if (packed)
                packedOutline.readAs(scale, dx, dy);
            const bool filled = packed
                    ? vln_chartFillCoverage(painter, packedOutline, Qt::OddEvenFill, brush, ChartCoverageTake::CrowdedOrThin)
                    : vln_chartFillCoverage(
                            painter, held, int(size), Qt::OddEvenFill, brush, ChartCoverageTake::CrowdedOrThin);
            painter->setPen(savedPen);
            painter->setBrush(savedBrush);
            ChartWideBorder::endRelay();
            ChartWideBorder::keepPictureAs(0);
            if (picture && filled && !border.refused && border.drawn && ChartWideBorder::keptPicture() == picture
                    && relaid.states.size() == size_t(relayStops) && relaid.offsets.size() == size_t(relayStops)) {
                relaid.valid = true;
                relaid.followed = now;
                relaid.key = relayKey;
                relaid.points = placeCount();
                relaid.picture = picture;
                relaid.size = size;
                relaid.stretch = s_wideStretch;
            }
            s_splicedBorders += filled && border.splices && vln_chartLastFillBorderMoved() ? 1 : 0;
            if (!filled || border.refused) {
                // Left to the painter, or to the wide border: those take the doubles.
                s_splicedOutline.valid = false;
                vln_chartSetFillBorder(nullptr);
                floatOutline.release();
                packedOutline.release();
                s_followedOutline.valid = false;
                return Outcome::AsDoubles;
            }
        } else {
            chartPainter->fillPolygon(painter, outline, c1);
        }
        vln_chartSetFillBorder(nullptr);
        settled.reset();
        if (d->border->isVisible() && !border.drawn && cutShort && !packed) {
            // The outline cut short strokes as the whole curve would where a border settles it.
            PolarSettledBorder again;
            if (again.settle(painter, borderPen, held, size, hub) && again.stroke(painter)) {
                s_floatOutlines += floats ? 1 : 0;
                return Outcome::Done;
            }
        }
        if (d->border->isVisible() && !border.drawn) {
            const QPen saved = painter->pen();
            painter->setPen(border.pen);
            PolarCurvePieces pieces(painter, scale, hub);
            pieces.begin(gather);
            // Out of order the curve is followed again, passing over its parts where the pixels are covered
            // whole already: most are. In order the pieces followed once are fewer than its points.
            ChartPolarWalkKey walk;
            const bool keeping = gather && !m_sortedArguments && (s_fastPaths & KeepStroke) && pieces.isGathering()
                    && walkKey(EveryPoint, &walk);
            if (keeping && takeKeptCurve(pieces, d, walk)) {
                // Laid on as kept.
            } else if (gather && !m_sortedArguments) {
                collect();
                if (keeping)
                    keepCurve(pieces, d, walk);
                pieces.run(m_positions.constData(), m_positions.size(), true);
            } else if (floats || packed) {
                QList<QPointF> points(size);
                for (qsizetype i = 0; i < size; ++i)
                    points[i] = held[i];
                pieces.polyline(points.constData(), size);
            } else {
                pieces.polyline(outline.constData(), outline.size()); // the same pieces, followed once
            }
            pieces.end();
            painter->setPen(saved);
        }
        s_floatOutlines += floats ? 1 : 0;
        s_packedOutlines += packed ? 1 : 0;
        return Outcome::Done;
    };
    if (streamed) {
        Outcome outcome = followAndFill(mayFloat || mayPack);
        if (outcome == Outcome::Again)
            outcome = followAndFill(mayFloat || mayPack);
        if (outcome == Outcome::AsDoubles)
            outcome = followAndFill(false);
        if (outcome == Outcome::Done)
            return;
        streamed = false;
        collect();
        count = m_positions.size();
        if (!crowdedCurve())
            now.valid = false;
        if (count <= 2)
            return;
    }
    if (followed || reduced
            || (crowdedCurve() && PolarCurvePieces::followable(m_positions, {}, scale, true, &longLength))) {
        Outcome outcome = followAndFill((mayFloat || mayPack) && !reduced);
        if (outcome == Outcome::AsDoubles && followed) {
            // The outline kept as floats is followed again, as doubles, from the positions made anew.
            followed = false;
            s_followedOutline.valid = false;
            collect();
            count = m_positions.size();
            outcome = crowdedCurve() && PolarCurvePieces::followable(m_positions, {}, scale, true, &longLength)
                    ? followAndFill(false)
                    : Outcome::NotFollowable;
        } else if (outcome == Outcome::AsDoubles) {
            // Out of order the positions went once followed.
            collect();
            outcome = followAndFill(false);
        }
        if (outcome == Outcome::Done)
            return;
    }
    collect();
    QList<QPointF> pieces;
    // More than two points to a pixel: the closed curve followed within a pixel and a sixteenth of it.
    if (ChartCrowdedCurve::followCrowded(painter, m_positions, true, &pieces)) {
        chartPainter->fillPolygon(painter, pieces, c1);
        if (d->border->isVisible() && d->border->thickness() > 0) {
            const QPen saved = painter->pen();
            painter->setPen(ChartPainter::polylinePen(borderColor(), d->border->thickness()));
            ChartCrowdedCurve::strokePieces(painter, pieces);
            painter->setPen(saved);
        }
        return;
    }
    chartPainter->fillSplineArea(painter, m_positions, c1, 2);
    if (d->border->isVisible())
        chartPainter->drawSpline(painter, m_positions, borderColor(), d->border->thickness());
}

// Point items

ChartPolarViewSeriesItem *ChartPolarPointSeriesPointItem::polarSeriesItem() const
{
    // point item -> points container -> series item
    QObject *container = parent();
    return container ? static_cast<ChartPolarViewSeriesItem *>(container->parent()) : nullptr;
}

QPointF ChartPolarPointSeriesPointItem::position() const
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    return item ? item->positionOf(this) : QPointF(qQNaN(), qQNaN());
}

void ChartPolarPointSeriesPointItem::paint(QPainter *painter)
{
    if (!std::isfinite(m_value))
        return;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    const QPointF c = item ? item->markerCentre(position()) : position();
    if (!marker || !finitePoint(c))
        return;
    const QColor base = baseColor();
    marker->paint(painter, c, base, secondColor(), base.darker(200));
}

bool ChartPolarPointSeriesPointItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!(mask & ChartHitInfo::HitDataPoint) || !m_point || !std::isfinite(m_value))
        return false;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    const QPointF c = item ? item->markerCentre(position()) : position();
    if (!marker || !finitePoint(c))
        return false;
    const double size = marker->size();
    if (!QRectF(c.x() - size / 2, c.y() - size / 2, size, size).contains(QPointF(point)))
        return false;
    return reportDataPointHit(m_point, info);
}

void ChartPolarPointSeriesPointItem::drawLegendMarker(QPainter *painter, const QRect &rect)
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartMarker *marker = item ? item->marker() : nullptr;
    if (!marker)
        return;
    const QColor base = baseColor();
    marker->paint(painter, legendCenter(rect), qMin(rect.bottom() - rect.top() - 2, rect.right() - rect.left() - 2),
            base, secondColor(), base.darker(200));
}

// Label items

ChartPolarViewSeriesItem *ChartPolarPointSeriesLabelItem::polarSeriesItem() const
{
    if (!m_pointItem)
        return m_owner;
    return static_cast<ChartPolarPointSeriesPointItem *>(m_pointItem)->polarSeriesItem();
}

void ChartPolarPointSeriesLabelItem::setSource(ChartPolarViewSeriesItem *owner, int index, ChartDataPoint *point)
{
    m_owner = owner;
    m_index = index;
    m_dataPoint = point;
}

ChartSeriesPointItem *ChartPolarPointSeriesLabelItem::makePointItem() const
{
    return m_owner ? m_owner->pointItemOfIndex(m_index) : nullptr;
}

QPointF ChartPolarPointSeriesLabelItem::anchorPoint() const
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    if (!item)
        return QPointF(qQNaN(), qQNaN());
    if (m_pointItem)
        return item->positionOf(m_pointItem);
    return m_owner ? m_owner->positionOfIndex(m_index) : QPointF(qQNaN(), qQNaN());
}

double ChartPolarPointSeriesLabelItem::labelAngle() const
{
    // Polar labels are only made by the polar point label.
    return m_label ? static_cast<ChartPointSeriesLabel *>(m_label)->angle() : 45;
}

QSizeF ChartPolarPointSeriesLabelItem::textSize() const
{
    ChartDataPoint *point = dataPoint();
    if (!m_label || !point)
        return QSizeF();
    if (m_isMeasured)
        return m_measured;
    ChartPolarViewSeriesItem *owner = polarSeriesItem();
    if (m_plainValueIndex >= 0 && owner && point->label().isEmpty()) {
        // The number pointLabel would write, measured from its characters.
        const double value = m_plainValueIndex == 1 ? point->valueY1() : point->valueY();
        Shared::Measured *slot = nullptr;
        if (m_shared && !m_shared->measuresAll) {
            quint64 bits;
            std::memcpy(&bits, &value, sizeof bits);
            slot = &m_shared->measured[(bits * 0x9E3779B97F4A7C15ull) >> 58];
            if (++m_shared->looks == 4096 && m_shared->found < 1024)
                m_shared->measuresAll = true;
            if (slot->used && slot->bits == bits) {
                ++m_shared->found;
                m_measured = slot->size;
                m_isMeasured = true;
                return m_measured;
            }
            slot->bits = bits;
            slot->used = false;
        }
        char digits[40];
        const int length = std::fabs(value) < 1e-6 ? 1 : vln_chartNumberDigits(value, digits);
        if (length == 1 && std::fabs(value) < 1e-6)
            digits[0] = '0';
        if (length > 0) {
            if (!m_shared || !m_shared->learnt) {
                m_measured = owner->labelGlyphs(labelFont())->measure(digits, length);
            } else if (!m_shared->learnt->measureLearnt(digits, length, &m_measured)) {
                m_shared->stuck = true;
                return QSizeF();
            }
            m_isMeasured = true;
            if (slot) {
                slot->size = m_measured;
                slot->used = true;
            }
            return m_measured;
        }
    }
    if (m_shared && m_shared->learnt) {
        m_shared->stuck = true;
        return QSizeF();
    }
    const QString text = m_label->pointLabel(point, -1);
    // The glyph table gives the text painter's size to the last bit, without running the text engine for each.
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    m_measured = item ? item->labelGlyphs(labelFont())->measure(text)
                      : ChartTextPainter(text, m_label->font(), m_label->antialiasing()).size();
    m_isMeasured = true;
    return m_measured;
}

void ChartPolarPointSeriesLabelItem::layout()
{
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    if (!dataPoint() || !m_label || !item)
        return;
    m_record = ChartLabelPlacement();
    const QPointF anchor = m_hasAnchor ? m_anchor : anchorPoint();
    if (finitePoint(anchor))
        m_record.anchor = QPoint(roundedInt(anchor.x()), roundedInt(anchor.y()));
    const QSizeF text = textSize();
    m_record.textSize = QSize(roundedInt(text.width()), roundedInt(text.height()));
    ChartPolarViewItem *view;
    int thickness;
    if (m_shared) {
        m_record.angle = m_shared->angle;
        m_record.lineLength = m_shared->lineLength;
        m_record.paintedBorder = thickness = m_shared->borderThickness;
        if (m_shared->hasSeries)
            m_record.markerSize = QSize(m_shared->markerSize, m_shared->markerSize);
        view = m_shared->view;
    } else {
        m_record.angle = labelAngle();
        m_record.lineLength = m_label->lineLength();
        m_record.paintedBorder = thickness = m_label->border()->thickness();
        if (ChartPolarPointSeries2D *series = item->polarSeries())
            m_record.markerSize = QSize(series->markerSize(), series->markerSize());
        view = item->polarViewItem();
    }
    if (!view)
        return;
    // A label rectangle lies within its connector's length, one pixel of rounding and its own size of the
    // anchor: anchors that far inside the view add no margin, which spares most labels of a crowded series
    // working their rectangle out.
    const QRect bounds = view->boundingRect();
    const qint64 reach = qint64(std::fabs(double(m_record.lineLength))) + 2 + qAbs(qint64(m_record.textSize.width()))
            + qAbs(qint64(m_record.textSize.height())) + 4 * qAbs(qint64(thickness));
    const qint64 ax = m_record.anchor.x(), ay = m_record.anchor.y();
    if (finitePoint(anchor) && ax - reach >= bounds.left() && ax + reach <= bounds.right() && ay - reach >= bounds.top()
            && ay + reach <= bounds.bottom())
        return;
    QRectF labelRect;
    // The anchor just mapped: mapping it again is the most of a crowded series' label layout.
    if (!geometryAt(anchor, bounds, &labelRect, nullptr, nullptr))
        return;
    if (m_shared && m_shared->margins)
        ChartPolarViewItem::widenLabelMargins(m_shared->marginsOf, m_shared->margins, labelRect.x(), labelRect.y(),
                labelRect.width(), labelRect.height());
    else
        view->reportLabelRect(labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height());
}

bool ChartPolarPointSeriesLabelItem::labelGeometry(
        const QRect &bounds, QRectF *labelRect, QRectF *textRect, QPointF *end) const
{
    return geometryAt(anchorPoint(), bounds, labelRect, textRect, end);
}

bool ChartPolarPointSeriesLabelItem::geometryAt(
        const QPointF &anchorF, const QRect &bounds, QRectF *labelRect, QRectF *textRect, QPointF *end) const
{
    if (!m_label || !finitePoint(anchorF) || !bounds.contains(QPoint(int(anchorF.x()), int(anchorF.y()))))
        return false;
    const QPoint anchor = m_record.anchor;
    const double angle = m_record.angleOverride != -1 ? m_record.angleOverride : m_record.angle;
    const double length = m_record.lineLengthOverride != DBL_MAX ? m_record.lineLengthOverride : m_label->lineLength();
    const double a = angle * M_PI / 180.0;
    // Most labels keep the label's own angle: its cosine and sine are worked out once.
    if (!(a == m_direction.angle)) {
        m_direction.angle = a;
        m_direction.cosine = std::cos(a);
        m_direction.sine = std::sin(a);
    }
    const QPointF e(std::floor(anchor.x() + m_direction.cosine * length + 0.5),
            std::floor(anchor.y() - m_direction.sine * length + 0.5));
    labelRectAtAngle(e, a, QSizeF(m_record.textSize), m_label->border()->thickness(), labelRect, textRect);
    if (end)
        *end = e;
    return true;
}

ChartPolarPointSeriesLabelsItem::ChartPolarPointSeriesLabelsItem(
        ChartSeriesLabel *label, ChartPolarViewSeriesItem *owner, int count, GraphicsItem *parent)
    : ChartPolarPointSeriesLabelItem(label, nullptr, parent)
{
    // Tens of megabytes written once in full: faulted in by large pages, not one small page at a time.
    const size_t n = size_t(qMax(0, count));
    m_records.reserve(n);
    vln_chartAskLargePages(m_records.data(), n * sizeof(ChartLabelPlacement), false);
    m_records.resize(n);
    m_owner = owner;
    moveTo(0);
}

void ChartPolarPointSeriesLabelsItem::moveTo(int index, const ChartPolarPointSeriesLabelsItem &labels)
{
    m_index = index;
    m_pointItem = nullptr;
    m_dataPoint = m_owner && m_owner->table() ? m_owner->table()->at(index) : nullptr;
    m_isMeasured = labels.m_measuredAll && index < int(labels.m_records.size())
            && (labels.m_edited.empty() || !(labels.m_edited[size_t(index) >> 6] & (quint64(1) << (index & 63))));
    if (m_isMeasured)
        m_measured = QSizeF(labels.m_records[size_t(index)].textSize); // rounding it again gives the same size
}

void ChartPolarPointSeriesLabelsItem::layout()
{
    const int n = int(m_records.size());
    // Texts measured at an earlier layout still hold unless their values changed since.
    const ChartTableSummary *summary = m_owner && m_owner->table() ? &m_owner->table()->summary() : nullptr;
    m_edited.clear();
    if (m_measuredAll && (!summary || summary->revision != m_measuredRevision)) {
        const int *from = nullptr, *to = nullptr;
        if (summary && summary->editedSince(m_measuredRevision, &from, &to)) {
            m_edited.assign((size_t(n) + 63) / 64, 0);
            for (const int *e = from; e != to; ++e) {
                const int i = *e < 0 ? ~*e : *e;
                if (i >= 0 && i < n)
                    m_edited[size_t(i) >> 6] |= quint64(1) << (i & 63);
            }
        } else {
            m_measuredAll = false;
        }
    }
    // The axes' terms are taken once for all anchors, and the label's settings once for all texts.
    ChartPolarViewItem *view = m_owner ? m_owner->polarViewItem() : nullptr;
    const ChartPolarViewItem::Placer place = view ? view->placer() : ChartPolarViewItem::Placer();
    const int places = m_owner ? m_owner->placesToRead() : 0;
    const double *xs = m_owner ? m_owner->placeArguments() : nullptr;
    const double *ys = m_owner ? m_owner->valuesToRead() : nullptr;
    ChartPolarPointSeries2D *series = m_owner ? m_owner->polarSeries() : nullptr;
    m_plainValueIndex = -1;
    if (m_label && series && m_label->format().isEmpty())
        m_plainValueIndex = series->seriesPrivate()->labelValueIndex() == 1 ? 1 : 0;
    // With no point item the owner is every label's series item.
    Shared shared;
    if (m_label && m_owner) {
        shared.angle = labelAngle();
        shared.lineLength = m_label->lineLength();
        shared.borderThickness = m_label->border()->thickness();
        shared.hasSeries = series != nullptr;
        shared.markerSize = series ? series->markerSize() : 0;
        shared.view = view;
        m_shared = &shared;
    }
    // Laid out for the margins alone, a label whose anchor lies so far from every edge of the view that it
    // reaches none of them adds nothing: its distance from the centre tells, without its place, which the next
    // pass's circle changes anyway. Nor does a label without a place.
    const bool forMargins = view && view->laysOutLabelsForMargins() && m_label && m_shared && place.usable;
    const QRect bounds = forMargins ? view->boundingRect() : QRect();
    auto addsNoMargin = [&](const ChartPolarPointSeriesLabelsItem &item, int i) {
        if (!(i < places && std::isfinite(ys[i])))
            return true;
        const QSizeF text = item.textSize();
        const qint64 reach = qint64(std::fabs(double(shared.lineLength))) + 2 + qAbs(qint64(roundedInt(text.width())))
                + qAbs(qint64(roundedInt(text.height()))) + 4 * qAbs(qint64(shared.borderThickness));
        // The anchor lies within its distance of the centre, and is rounded by half a pixel.
        const double d = std::fabs(place.distance(ys[i])) + 1 + double(reach);
        return d < 1e9 && place.cx - d >= bounds.left() && place.cx + d <= bounds.right()
                && place.cy - d >= bounds.top() && place.cy + d <= bounds.bottom();
    };
    // The places the markers and lines take are kept for the series: the labels make them, the paint reads them.
    const ChartPolarPlaces *kept = view && !forMargins ? m_owner->labelPlaces() : nullptr;
    // The labels from `from` to `to`, `item` standing for each in turn: this one, or another for a second thread.
    auto layRange = [&](ChartPolarPointSeriesLabelsItem &item, int from, int to, std::vector<int> *left) {
        for (int i = from; i < to; ++i) {
            item.moveTo(i, *this);
            if (left) {
                // Measured first: a text the glyphs learnt do not give is left to the first thread.
                (void)item.textSize();
                if (item.m_shared->stuck) {
                    item.m_shared->stuck = false;
                    left->push_back(i);
                    continue;
                }
            }
            if (forMargins && item.dataPoint() && addsNoMargin(item, i)) {
                // Its text measured all the same, for the next pass.
                ChartLabelPlacement fresh;
                const QSizeF text = item.textSize();
                fresh.textSize = QSize(roundedInt(text.width()), roundedInt(text.height()));
                m_records[size_t(i)] = fresh;
                continue;
            }
            item.m_hasAnchor = view != nullptr;
            item.m_anchor = i < places && std::isfinite(ys[i])
                    ? (kept ? kept->at(i, place, xs, ys) : place(xs[i], ys[i]))
                    : QPointF(qQNaN(), qQNaN());
            item.m_record = m_records[size_t(i)];
            item.ChartPolarPointSeriesLabelItem::layout();
            m_records[size_t(i)] = item.m_record;
        }
    };
    // A crowded series' plain numbers in two halves, the second on another thread with its own item, measures and
    // margins, and the glyphs all learnt first, which it only reads: each record is its label's alone, and the
    // margins are the largest any label asks, in any order. Texts those glyphs do not give are left to this
    // thread. The kept places are placed a word of 64 at a time, so the halves meet on a word's border.
    const int middle = n / 2 / 64 * 64;
    if (m_shared && view && m_plainValueIndex >= 0 && n >= kLabelHalvesPoints
            && (s_fastPaths & ChartPolarViewSeriesItem::LabelsInHalves) && QThread::idealThreadCount() >= 2) {
        moveTo(0); // the table's points are the series' own from here on: reading them changes nothing
        ChartGlyphTable *glyphs = m_owner->labelGlyphs(labelFont());
        glyphs->learnAll();
        ChartPolarPointSeriesLabelsItem other(m_label, m_owner, 0, nullptr);
        other.m_plainValueIndex = m_plainValueIndex;
        Shared theirs = shared;
        int margins[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
        theirs.learnt = glyphs;
        theirs.margins = margins;
        theirs.marginsOf = view->boundingRect();
        other.m_shared = &theirs;
        std::vector<int> left;
        QSemaphore done;
        labelThreads().start([&] {
            layRange(other, middle, n, &left);
            done.release();
        });
        layRange(*this, 0, middle, nullptr);
        done.acquire();
        other.m_shared = nullptr;
        view->reportLabelMargins(margins);
        for (int i : left)
            layRange(*this, i, i + 1, nullptr);
        ++s_labelHalves;
    } else {
        layRange(*this, 0, n, nullptr);
    }
    m_hasAnchor = false;
    m_plainValueIndex = -1;
    m_shared = nullptr;
    m_measuredAll = true;
    m_measuredRevision = summary ? summary->revision : 0;
    m_edited.clear();
    moveTo(0);
}

void ChartPolarPointSeriesLabelsItem::paint(QPainter *painter)
{
    const int n = int(m_records.size());
    for (int i = 0; i < n; ++i) {
        if (!m_records[size_t(i)].visible)
            continue;
        moveTo(i);
        m_record = m_records[size_t(i)];
        ChartPolarPointSeriesLabelItem::paint(painter);
    }
    moveTo(0);
}

void ChartPolarPointSeriesLabelItem::paint(QPainter *painter)
{
    if (!m_record.visible || !m_label || !dataPoint())
        return;
    const QString text = m_label->pointLabel(dataPoint(), -1);
    if (text.isEmpty() || text == QObject::tr(" "))
        return;
    ChartPolarViewSeriesItem *item = polarSeriesItem();
    ChartPolarViewItem *view = item ? item->polarViewItem() : nullptr;
    QRectF labelRect, textRect;
    QPointF end;
    if (!view || !labelGeometry(view->boundingRect().adjusted(-1, -1, 1, 1), &labelRect, &textRect, &end))
        return;
    const QColor background = m_label->backgroundColor();
    m_label->fill()->fillRect(painter, labelRect, background, background, 0, 0);
    ChartTextPainter textPainter(text, m_label->font(), m_label->antialiasing());
    textPainter.setLocation(textRect.topLeft());
    textPainter.drawText(painter, textColor());
    if (m_label->showLines())
        drawConnector(connector(QPointF(m_record.anchor), end, 0, labelRect), painter, m_label, lineColor());
    if (m_label->border()->thickness() != 0)
        m_label->border()->draw(painter, labelRect, borderColor());
}

VORLIN_END_NAMESPACE
