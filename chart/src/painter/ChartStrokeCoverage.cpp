#include "ChartStrokeCoverage_p.h"
#include "ChartDirectBlend_p.h"
#include "ChartPixelMath_p.h"

#include <QtCore/QtAlgorithms>
#include <algorithm>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

VORLIN_BEGIN_NAMESPACE

#if defined(__GNUC__)
#define COVERAGE_INLINE __attribute__((always_inline))
#else
#define COVERAGE_INLINE
#endif

namespace {
bool s_looksAhead = true;
int s_regathered = 0;
// Larger devices are left to the painter rather than held in buffers this big.
const qint64 kLargestStrokeArea = qint64(4096) * 4096;
// Tiles of 4 x 4 pixels.
const int kTileShift = 2;
const int kTileSide = 1 << kTileShift;
// Blocks of 4 x 4 tiles, for the first look at a piece.
const int kBlockShift = 4;
const int kTilesPerBlock = 1 << (2 * (kBlockShift - kTileShift));
// Pieces looked at past the hub's disc and the tiles' reach before both are measured again.
const int kMissedPieces = 2048;
const int kMostMissedPieces = 32768;
// How often a piece is cut in two to find its halves inside tiles covered whole.
const int kReachDepth = 3;
// How far past the hub's disc the sectors round it are measured, in reaches of the pen.
const int kSectorBand = 12;
// The most pixels of the picture made at once, a band of rows.
const int kBandPixels = 1 << 16;
// Looks of mayChange() between two sifts of the tiles gathered again that are still open.
const int kLooksBetweenSifts = 4096;

// The buffers of the last use on this thread, kept so that a repaint neither allocates nor faults in new pages.
// The coverage is handed back zeroed. One gathering at a time uses them.
struct StrokeBuffers
{
    std::vector<uint8_t> coverage;
    std::vector<quint32> picture;
    std::vector<uint64_t> bits;
    std::vector<uint64_t> fullTiles;
    std::vector<uint8_t> tileCounts;
    std::vector<uint64_t> fullBlocks;
    std::vector<uint8_t> blockCounts;
    std::vector<uint8_t> reach;
    std::vector<int> ringOpen;
    std::vector<float> sectorWhole;
    bool inUse = false;
    // The picture of the last gathering asked to keep it: the coverage of its touched pixels, row by row, and
    // the pieces the painter drew at once, with what they were gathered under.
    struct Run
    {
        int y, x, n;
    };
    struct Kept
    {
        quint64 key = 0;
        QRect region, touched;
        double sx = 0, sy = 0, dx = 0, dy = 0, halfWidth = 0;
        quint32 color = 0;
        std::vector<uint8_t> alpha;
        std::vector<QLineF> painted;
        std::vector<ChartStrokeCoverage::Drawn> drawn;
        bool sifted = false; // the lines drawn aside that the picture hides are let go
        // The device pixels the lines drawn aside may blend, when each is known, and what they were before and
        // after the lines were last drawn.
        std::vector<Run> runs;
        bool runsMade = false, laid = false;
        size_t pixels = 0;
        std::vector<quint32> under, over;
    } kept;
};

StrokeBuffers &strokeBuffers()
{
    static thread_local StrokeBuffers buffers;
    return buffers;
}

// The share of a pixel on the inner side of a straight edge whose normal has the components a >= b >= 0, as a
// function of the edge's distance s from the pixel's centre: exact, as the painter's antialiasing takes it.
struct EdgeShare
{
    EdgeShare(double ux, double uy)
    {
        a = qMax(std::fabs(ux), std::fabs(uy));
        const double b = qMin(std::fabs(ux), std::fabs(uy));
        inner = (a - b) / 2;
        outer = (a + b) / 2;
        k = b > 1e-12 ? 1 / (2 * a * b) : 0;
    }
    double operator()(double s) const
    {
        if (s >= outer)
            return 1;
        if (s <= -outer)
            return 0;
        if (s > inner) {
            const double t = outer - s;
            return 1 - t * t * k;
        }
        if (s < -inner) {
            const double t = s + outer;
            return t * t * k;
        }
        return 0.5 + s / a;
    }
    double a, inner, outer, k;
};

// The same shares, looked up: for 257 slopes b / a from 0 to 1 and distances from -0.75 to 0.75 pixels in steps
// of 1/512, as fractions of 1 << 15. Nearest slope and nearest step are within half of 1/255 of the exact share,
// inside the rounding of edge pixels, and a lookup takes no branch where the exact share takes four.
const int kShareSlopes = 257;
const int kShareSteps = 512; // per pixel of distance
const int kShareMiddle = 384; // the entry of distance 0
const int kShareEntries = 2 * kShareMiddle + 1;
const int kShareOne = 1 << 15;

const uint16_t *shareTable()
{
    static const std::vector<uint16_t> table = [] {
        std::vector<uint16_t> t(size_t(kShareSlopes) * kShareEntries);
        for (int k = 0; k < kShareSlopes; ++k) {
            const double slope = double(k) / (kShareSlopes - 1);
            const double a = 1 / std::sqrt(1 + slope * slope);
            const EdgeShare share(a, slope * a);
            for (int j = 0; j < kShareEntries; ++j) {
                const double v = share(double(j - kShareMiddle) / kShareSteps);
                t[size_t(k) * kShareEntries + size_t(j)] = uint16_t(std::lround(qBound(0.0, v, 1.0) * kShareOne));
            }
        }
        return t;
    }();
    return table.data();
}

// Distances along a row in whole numbers of 1 / 2^32 pixel: a pixel's distance then takes a multiply and an add,
// with no rounding to a table entry, and stays within 2^-20 of a pixel over the widest region.
const double kRowFixedOne = 4294967296.0;
const int kRowFixedToStep = 23; // 2^32 / kShareSteps

// The looked-up share of a pixel whose centre lies `s` (fixed, offset by the table's middle and half a step) inside
// an edge: beyond the table's reach it is 0 or 1.
inline uint tableShare(const uint16_t *row, int64_t s)
{
    int64_t i = s >> kRowFixedToStep;
    i = i < 0 ? 0 : i;
    i = i > 2 * kShareMiddle ? 2 * kShareMiddle : i;
    return row[i];
}

inline int64_t fixedAbs(int64_t v)
{
    const int64_t sign = v >> 63;
    return (v ^ sign) - sign;
}

// floor and ceil cut to [low, high], NaN to low: without the processor's rounding instructions the library's
// own are calls, too slow for a row of a piece.
inline int floorWithin(double v, int low, int high)
{
    if (!(v > low))
        return low;
    if (v >= high)
        return high;
    const int i = int(v);
    return i - (double(i) > v ? 1 : 0);
}

inline int ceilWithin(double v, int low, int high)
{
    if (!(v > low))
        return low;
    if (v >= high)
        return high;
    const int i = int(v);
    return i + (double(i) < v ? 1 : 0);
}

// A measure of the direction of (x, y) that grows with its angle from 0 to 4 round the turn, by no more than the
// angle does: a quarter turn is 1, and no arc tangent is taken.
inline double turnOf(double x, double y)
{
    const double sum = std::fabs(x) + std::fabs(y);
    const double t = sum > 0 ? y / sum : 0;
    return x >= 0 ? (y >= 0 ? t : 4 + t) : 2 - t;
}

inline uint64_t bitsBetween(int first, int last) // first..last within one word, 0..63
{
    return (~uint64_t(0) << first) & (~uint64_t(0) >> (63 - last));
}

inline bool allSet(const uint64_t *row, int first, int last)
{
    if (first >> 6 == last >> 6) {
        const uint64_t want = bitsBetween(first & 63, last & 63);
        return (row[first >> 6] & want) == want;
    }
    for (int word = first >> 6; word <= last >> 6; ++word) {
        const uint64_t want = bitsBetween(word == first >> 6 ? first & 63 : 0, word == last >> 6 ? last & 63 : 63);
        if ((row[word] & want) != want)
            return false;
    }
    return true;
}

// The pixels that may take coverage from a piece, row band by row band: a pixel's centre lies within `reach` of
// a point of the piece whose height is within `reach` of the band's rows.
struct Sweep
{
    Sweep(double fromX, double fromY, double toX, double toY, double within, int width)
        : ax(fromX), ay(fromY), reach(within), w(width)
    {
        yMin = qMin(fromY, toY);
        yMax = qMax(fromY, toY);
        xLow = qMin(fromX, toX) - within;
        xHigh = qMax(fromX, toX) + within;
        const double dy = toY - fromY;
        level = !(std::fabs(dy) > 1e-9);
        slope = level ? 0 : (toX - fromX) / dy;
    }
    // The columns of cells of 1 << shift pixels from rows y0 to y1, cut to the region.
    void columns(int y0, int y1, int shift, int *first, int *last) const
    {
        double lo = xLow, hi = xHigh;
        if (!level) {
            const double c0 = qBound(yMin, y0 - reach, yMax), c1 = qBound(yMin, y1 + 1 + reach, yMax);
            const double x0 = ax + (c0 - ay) * slope, x1 = ax + (c1 - ay) * slope;
            lo = qMin(x0, x1) - reach;
            hi = qMax(x0, x1) + reach;
        }
        *first = int(qBound(0.0, lo, double(w - 1))) >> shift;
        *last = int(qBound(0.0, hi, double(w - 1))) >> shift;
    }
    double ax, ay, reach;
    int w;
    double yMin, yMax, xLow, xHigh, slope;
    bool level;
};

} // namespace

ChartStrokeCoverage::ChartStrokeCoverage() = default;

bool ChartStrokeCoverage::looksAhead()
{
    return s_looksAhead;
}

void ChartStrokeCoverage::setLooksAhead(bool on)
{
    s_looksAhead = on;
}

ChartStrokeCoverage::~ChartStrokeCoverage()
{
    end();
}

bool ChartStrokeCoverage::begin(QPainter *p)
{
    m_active = false;
    m_skipped = 0;
    m_keepKey = 0;
    m_taken = false;
    m_regather = false;
    m_painted.clear();
    m_drawn.clear();
    m_hasHub = false;
    m_hubRadius = 0;
    m_hubReach = 0;
    m_ringInner = m_ringOuter = 0;
    m_missed = 0;
    m_ringMissed = 0;
    m_missLimit = kMissedPieces;
    if (!p || !p->isActive() || !p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster
            || p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver
            || !p->testRenderHint(QPainter::Antialiasing))
        return false;
    const QPen pen = p->pen();
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::SquareCap || pen.brush().style() != Qt::SolidPattern
            || pen.color().alpha() != 255)
        return false;
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxScale || std::fabs(std::fabs(t.m11()) - std::fabs(t.m22())) > 1e-9)
        return false;
    m_sx = t.m11();
    m_sy = t.m22();
    const double width = pen.isCosmetic() ? qMax(1.0, pen.widthF()) : pen.widthF() * std::fabs(m_sx);
    // A pen as wide as a pixel's diagonal reaches past a pixel from either side at most: each side of its
    // rectangle then cuts a pixel alone.
    if (!(width >= M_SQRT2) || !std::isfinite(width))
        return false;
    m_halfWidth = width / 2;
    // A widget's painter is redirected into its window's image, which the engine holds.
    QPaintDevice *device = p->paintEngine()->paintDevice() ? p->paintEngine()->paintDevice() : p->device();
    if (!device)
        return false;
    const double ratio = device->devType() == QInternal::Widget ? device->devicePixelRatioF() : 1.0;
    QRect region(0, 0, int(std::ceil(device->width() * ratio)), int(std::ceil(device->height() * ratio)));
    if (p->hasClipping())
        region &= t.mapRect(p->clipBoundingRect()).toAlignedRect();
    if (region.isEmpty() || qint64(region.width()) * region.height() > kLargestStrokeArea)
        return false;
    StrokeBuffers &buffers = strokeBuffers();
    if (buffers.inUse)
        return false;
    buffers.inUse = true;
    m_bits.swap(buffers.bits);
    m_fullTiles.swap(buffers.fullTiles);
    m_tileCounts.swap(buffers.tileCounts);
    m_fullBlocks.swap(buffers.fullBlocks);
    m_blockCounts.swap(buffers.blockCounts);
    m_reach.swap(buffers.reach);
    m_ringOpen.swap(buffers.ringOpen);
    m_sectorWhole.swap(buffers.sectorWhole);
    m_sectorWhole.clear();
    m_sectors = 0;
    m_painter = p;
    m_color = qPremultiply(pen.color().rgba());
    m_region = region;
    m_touched = QRect();
    m_dx = t.dx() - region.x();
    m_dy = t.dy() - region.y();
    const int w = region.width(), h = region.height();
    m_alpha = &buffers.coverage;
    if (m_alpha->size() < size_t(w) * size_t(h))
        m_alpha->assign(size_t(w) * size_t(h), 0);
    m_words = (w + 63) / 64;
    m_tilesAcross = (w + kTileSide - 1) / kTileSide;
    m_tilesDown = (h + kTileSide - 1) / kTileSide;
    m_tileWords = (m_tilesAcross + 63) / 64;
    m_bits.assign(size_t(m_words) * size_t(h), 0);
    m_fullTiles.assign(size_t(m_tileWords) * size_t(m_tilesDown), 0);
    m_tileCounts.assign(size_t(m_tilesAcross) * size_t(m_tilesDown), 0);
    const int tilesPerSide = 1 << (kBlockShift - kTileShift);
    m_blocksAcross = (m_tilesAcross + tilesPerSide - 1) / tilesPerSide;
    m_blocksDown = (m_tilesDown + tilesPerSide - 1) / tilesPerSide;
    m_blockWords = (m_blocksAcross + 63) / 64;
    m_fullBlocks.assign(size_t(m_blockWords) * size_t(m_blocksDown), 0);
    m_reach.assign(size_t(m_tilesAcross) * size_t(m_tilesDown), 0);
    // Tiles past the right and bottom edges count as covered whole from the start.
    m_blockCounts.assign(size_t(m_blocksAcross) * size_t(m_blocksDown), 0);
    for (int br = 0; br < m_blocksDown; ++br) {
        const int rows = qMin(tilesPerSide, m_tilesDown - br * tilesPerSide);
        for (int bc = 0; bc < m_blocksAcross; ++bc) {
            const int columns = qMin(tilesPerSide, m_tilesAcross - bc * tilesPerSide);
            m_blockCounts[size_t(br) * size_t(m_blocksAcross) + size_t(bc)] = uint8_t(kTilesPerBlock - rows * columns);
        }
    }
    // Pixels past the right and bottom edges never show: they count as covered from the start.
    if (w % 64 != 0) {
        const uint64_t beyond = ~bitsBetween(0, w % 64 - 1);
        for (int row = 0; row < h; ++row)
            m_bits[size_t(row) * size_t(m_words) + size_t(m_words - 1)] = beyond;
    }
    for (int tr = 0; tr < m_tilesDown; ++tr) {
        const int rows = qMin(kTileSide, h - tr * kTileSide);
        for (int tc = 0; tc < m_tilesAcross; ++tc) {
            const int columns = qMin(kTileSide, w - tc * kTileSide);
            m_tileCounts[size_t(tr) * size_t(m_tilesAcross) + size_t(tc)]
                    = uint8_t(kTileSide * kTileSide - rows * columns);
        }
    }
    m_active = true;
    return true;
}

ChartStrokeCoverage::Rows::Rows(const Box &box, int width) : my(box.my), w(width)
{
    // Points (x, y) with |along| < halfLength and |across| < halfWidth; with t = x - mx and d = y - my,
    // along = ux t + uy d and across = -uy t + ux d. An axis along the rows bounds the rows only.
    const double k[2] = {box.ux, -box.uy}, m[2] = {box.uy, box.ux}, limit[2] = {box.halfLength, box.halfWidth};
    anyFlat = false;
    for (int j = 0; j < 2; ++j) {
        const bool flat = std::fabs(k[j]) < 1e-12;
        anyFlat |= flat;
        const double inverse = flat ? 1 : 1 / k[j];
        const double half = limit[j] * std::fabs(inverse);
        slope[j] = flat ? 0 : -m[j] * inverse;
        // Pixel places: a pixel's centre is at its index plus a half.
        low[j] = flat ? -std::numeric_limits<double>::infinity() : box.mx - half - 0.5;
        high[j] = flat ? std::numeric_limits<double>::infinity() : box.mx + half - 0.5;
        flatSlope[j] = flat ? m[j] : 0;
        level[j] = flat ? limit[j] : std::numeric_limits<double>::infinity();
    }
}

Q_ALWAYS_INLINE bool ChartStrokeCoverage::Rows::span(double y, int *first, int *last) const
{
    const double d = y - my;
    if (anyFlat && (std::fabs(flatSlope[0] * d) >= level[0] || std::fabs(flatSlope[1] * d) >= level[1]))
        return false;
    double lo = qMax(slope[0] * d + low[0], slope[1] * d + low[1]);
    double hi = qMin(slope[0] * d + high[0], slope[1] * d + high[1]);
    // Cut to a pixel past either side, which decides alike; there truncation is a floor and its mirror a ceil.
    lo = qMin(qMax(lo, -1.0), w);
    hi = qMin(qMax(hi, -1.0), w);
    const int wide = int(w) + 1;
    const int a = wide - int(wide - lo), b = int(hi + 1) - 1;
    *first = qMax(0, a);
    *last = qMin(int(w) - 1, b);
    return *first <= *last;
}

void ChartStrokeCoverage::Rows::fix(int top, int bottom)
{
    // An axis along the rows bounds the rows, which the doubles look at.
    fixed = false;
    if (anyFlat)
        return;
    const double d0 = top + 0.5 - my, d1 = bottom + 0.5 - my;
    const double most = 1 << 28;
    for (int j = 0; j < 2; ++j) {
        const double ends[4] = {slope[j] * d0 + low[j], slope[j] * d1 + low[j], slope[j] * d0 + high[j],
                slope[j] * d1 + high[j]};
        for (const double end : ends) {
            if (!(std::fabs(end) < most))
                return;
        }
        // Both ends of a window within 2^28 pixels hold its slope there too, so no sum or product below leaves
        // 64 bits. A unit out either way: the spans are never narrower for the fixed numbers.
        lowAt[j] = int64_t(ends[0] * kRowFixedOne) - 1;
        highAt[j] = int64_t(ends[2] * kRowFixedOne) + 1;
        step[j] = int64_t(slope[j] * kRowFixedOne);
    }
    fixedTop = top;
    fixed = true;
}

Q_ALWAYS_INLINE bool ChartStrokeCoverage::Rows::spanAt(int row, int *first, int *last) const
{
    if (!fixed)
        return span(row + 0.5, first, last);
    const int64_t n = row - fixedTop;
    const int64_t lo = qMax(lowAt[0] + step[0] * n, lowAt[1] + step[1] * n);
    const int64_t hi = qMin(highAt[0] + step[0] * n, highAt[1] + step[1] * n);
    // The first pixel at or past the low end, the last at or before the high end.
    const int64_t a = (lo + (int64_t(1) << 32) - 1) >> 32, b = hi >> 32;
    *first = int(qMax(int64_t(0), a));
    *last = int(qMin(int64_t(w) - 1, b));
    return *first <= *last;
}

Q_ALWAYS_INLINE void ChartStrokeCoverage::Rows::band(double y0, double y1, int *first, int *last) const
{
    // Each window end moves linearly with the height: its nearest place over the rows is at one of the two.
    const double d0 = y0 - my, d1 = y1 - my;
    double lo = qMax(qMin(slope[0] * d0, slope[0] * d1) + low[0], qMin(slope[1] * d0, slope[1] * d1) + low[1]);
    double hi = qMin(qMax(slope[0] * d0, slope[0] * d1) + high[0], qMax(slope[1] * d0, slope[1] * d1) + high[1]);
    lo = qMin(qMax(lo, 0.0), w - 1);
    hi = qMin(qMax(hi, 0.0), w - 1);
    *first = int(lo);
    *last = int(hi);
}

bool ChartStrokeCoverage::tilesCovered(int top, int bottom, int left, int right) const
{
    // Whole tiles: inside a crowded picture most pieces end here.
    for (int tr = top >> kTileShift; tr <= bottom >> kTileShift; ++tr) {
        if (!allSet(m_fullTiles.data() + size_t(tr) * size_t(m_tileWords), left >> kTileShift, right >> kTileShift))
            return false;
    }
    return true;
}

void ChartStrokeCoverage::setHub(const QPointF &hub)
{
    m_hasHub = false;
    m_hubRadius = 0;
    m_hubReach = 0;
    m_ringInner = m_ringOuter = 0;
    m_sectorWhole.clear();
    if (!m_active)
        return;
    const double x = hub.x() * m_sx + m_dx, y = hub.y() * m_sy + m_dy;
    if (!(x >= 0 && y >= 0 && x < m_region.width() && y < m_region.height()))
        return;
    m_hasHub = true;
    m_hubX = x;
    m_hubY = y;
}

void ChartStrokeCoverage::updateHubReach()
{
    const double reachPast = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
    // A hair inside, for the rounding of a point's place against its distance.
    m_hubReach = m_active && s_looksAhead && m_hubRadius > reachPast ? (m_hubRadius - reachPast) / std::fabs(m_sx) * (1 - 1e-9) : 0;
}

bool ChartStrokeCoverage::ringReach(double *inner, double *outer) const
{
    const double reachPast = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
    if (!m_active || !s_looksAhead || !(m_ringOuter - m_ringInner > 2 * reachPast))
        return false;
    // A hair inside either way, for the rounding of a point's place against its distance.
    *inner = (m_ringInner + reachPast) / std::fabs(m_sx) * (1 + 1e-9);
    *outer = (m_ringOuter - reachPast) / std::fabs(m_sx) * (1 - 1e-9);
    return true;
}

void ChartStrokeCoverage::measureHub()
{
    if (!m_hasHub)
        return;
    // The nearest tile not covered whole bounds the disc; outside the region nothing counts as covered.
    const int hubColumn = int(m_hubX) >> kTileShift, hubRow = int(m_hubY) >> kTileShift;
    double best = qMin(qMin(m_hubX, m_region.width() - m_hubX), qMin(m_hubY, m_region.height() - m_hubY));
    auto nearestInRow = [&](int tr, double dy) {
        const uint64_t *row = m_fullTiles.data() + size_t(tr) * size_t(m_tileWords);
        // To the right: the first tile from the hub's column on that is not covered whole.
        int right = m_tilesAcross;
        for (int word = hubColumn >> 6; word < m_tileWords; ++word) {
            uint64_t open = ~row[word];
            if (word == hubColumn >> 6)
                open &= ~((uint64_t(1) << (hubColumn & 63)) - 1);
            if (open) {
                right = qMin(m_tilesAcross, word * 64 + int(qCountTrailingZeroBits(open)));
                break;
            }
        }
        // To the left: the first one from the hub's column down.
        int left = -1;
        for (int word = hubColumn >> 6; word >= 0; --word) {
            uint64_t open = ~row[word];
            if (word == hubColumn >> 6)
                open &= bitsBetween(0, hubColumn & 63);
            if (open) {
                left = word * 64 + 63 - int(qCountLeadingZeroBits(open));
                break;
            }
        }
        const double dxRight = qMax(0.0, (right << kTileShift) - m_hubX);
        const double dxLeft = qMax(0.0, m_hubX - ((left + 1) << kTileShift));
        const double dx = qMin(dxRight, dxLeft);
        best = qMin(best, std::sqrt(dx * dx + dy * dy));
    };
    for (int tr = hubRow; tr < m_tilesDown; ++tr) {
        const double dy = qMax(0.0, (tr << kTileShift) - m_hubY);
        if (dy >= best)
            break;
        nearestInRow(tr, dy);
    }
    for (int tr = hubRow - 1; tr >= 0; --tr) {
        const double dy = qMax(0.0, m_hubY - ((tr + 1) << kTileShift));
        if (dy >= best)
            break;
        nearestInRow(tr, dy);
    }
    m_hubRadius = best;
    updateHubReach();
    measureRing();
}

void ChartStrokeCoverage::measureRing()
{
    // Each run of tiles not covered whole in a row of tiles marks the whole pixels of distance from the hub that
    // it spans; the widest stretch of distances no run marks is the ring. Beyond the nearest edge of the region
    // nothing counts as covered.
    m_ringInner = m_ringOuter = 0;
    const int w = m_region.width(), h = m_region.height();
    const double edge = qMin(qMin(m_hubX, w - m_hubX), qMin(m_hubY, h - m_hubY));
    const double farX = qMax(m_hubX, w - m_hubX), farY = qMax(m_hubY, h - m_hubY);
    const int bins = int(std::sqrt(farX * farX + farY * farY)) + 2;
    const int edgeBin = qBound(0, int(edge), bins);
    m_ringOpen.assign(size_t(bins) + 1, 0);
    int *open = m_ringOpen.data();
    ++open[edgeBin];
    --open[bins];
    auto mark = [&](double x0, double x1, double y0, double y1) {
        const double nearX = qMax(0.0, qMax(x0 - m_hubX, m_hubX - x1)),
                     nearY = qMax(0.0, qMax(y0 - m_hubY, m_hubY - y1));
        const double farDX = qMax(std::fabs(x0 - m_hubX), std::fabs(x1 - m_hubX));
        const double farDY = qMax(std::fabs(y0 - m_hubY), std::fabs(y1 - m_hubY));
        const int first = qMin(edgeBin, int(std::sqrt(nearX * nearX + nearY * nearY)));
        const int last = qMin(edgeBin, int(std::sqrt(farDX * farDX + farDY * farDY)) + 1);
        ++open[first];
        --open[last];
    };
    for (int tr = 0; tr < m_tilesDown; ++tr) {
        const double y0 = tr << kTileShift, y1 = qMin(h, (tr + 1) << kTileShift);
        if (qMax(0.0, qMax(y0 - m_hubY, m_hubY - y1)) >= edge)
            continue;
        const uint64_t *row = m_fullTiles.data() + size_t(tr) * size_t(m_tileWords);
        int tc = 0;
        while (tc < m_tilesAcross) {
            // The next tile not covered whole, then the next one covered whole after it.
            int start = m_tilesAcross;
            for (int word = tc >> 6; word < m_tileWords; ++word) {
                uint64_t bits = ~row[word];
                if (word == tc >> 6)
                    bits &= ~uint64_t(0) << (tc & 63);
                if (bits) {
                    start = qMin(m_tilesAcross, word * 64 + int(qCountTrailingZeroBits(bits)));
                    break;
                }
            }
            if (start >= m_tilesAcross)
                break;
            int end = m_tilesAcross;
            for (int word = start >> 6; word < m_tileWords; ++word) {
                uint64_t bits = row[word];
                if (word == start >> 6)
                    bits &= ~uint64_t(0) << (start & 63);
                if (bits) {
                    end = qMin(m_tilesAcross, word * 64 + int(qCountTrailingZeroBits(bits)));
                    break;
                }
            }
            mark(start << kTileShift, qMin(w, end << kTileShift), y0, y1);
            tc = end;
        }
    }
    // A stretch from the hub on is the hub's disc, which is followed apart.
    int marks = 0, runStart = 0;
    for (int bin = 0; bin <= edgeBin; ++bin) {
        marks += open[bin];
        if (marks > 0 || bin == edgeBin) {
            if (runStart > 0 && bin - runStart > m_ringOuter - m_ringInner) {
                m_ringInner = runStart;
                m_ringOuter = bin;
            }
            runStart = bin + 1;
        }
    }
}

void ChartStrokeCoverage::measureSectors()
{
    // Each tile not covered whole within a band past the hub's disc bounds the sectors its corners span by its
    // nearest distance from the hub; tiles nearer are covered whole, as are those beyond the band it does not know.
    m_sectorWhole.clear();
    const double reachPast = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
    if (!m_hasHub || !(m_hubRadius > 4 * reachPast))
        return;
    const int w = m_region.width(), h = m_region.height();
    // Beyond the nearest edge of the region nothing counts as covered.
    const double edge = qMin(qMin(m_hubX, w - m_hubX), qMin(m_hubY, h - m_hubY));
    const double cap = qMin(edge, m_hubRadius + kSectorBand * reachPast);
    // About a pixel of arc per sector where the band ends.
    int sectors = 256, levels = 9;
    while (sectors < 4 * cap && sectors < 4096) {
        sectors *= 2;
        ++levels;
    }
    m_sectors = sectors;
    // Held a hair nearer than measured, for the rounding of a distance to a float.
    m_sectorWhole.assign(size_t(sectors) * size_t(levels), float(cap) * (1 - 1e-6f));
    float *whole = m_sectorWhole.data();
    const int mask = sectors - 1;
    const double scale = sectors / 4.0;
    const int firstRow = int(m_hubY - cap) >> kTileShift,
              lastRow = qMin(m_tilesDown - 1, int(m_hubY + cap) >> kTileShift);
    for (int tr = firstRow; tr <= lastRow; ++tr) {
        const double y0 = (tr << kTileShift) - m_hubY, y1 = y0 + kTileSide;
        const double nearY = qMax(0.0, qMax(y0, -y1));
        if (nearY >= cap)
            continue;
        const double across = std::sqrt(cap * cap - nearY * nearY);
        const int firstColumn = int(m_hubX - across) >> kTileShift;
        const int lastColumn = qMin(m_tilesAcross - 1, int(m_hubX + across) >> kTileShift);
        const uint64_t *row = m_fullTiles.data() + size_t(tr) * size_t(m_tileWords);
        for (int word = firstColumn >> 6; word <= lastColumn >> 6; ++word) {
            uint64_t open = ~row[word];
            if (word == firstColumn >> 6)
                open &= ~uint64_t(0) << (firstColumn & 63);
            if (word == lastColumn >> 6)
                open &= ~uint64_t(0) >> (63 - (lastColumn & 63));
            while (open) {
                const int tc = word * 64 + int(qCountTrailingZeroBits(open));
                open &= open - 1;
                const double x0 = (tc << kTileShift) - m_hubX, x1 = x0 + kTileSide;
                const double nearX = qMax(0.0, qMax(x0, -x1));
                const double nearest = std::sqrt(nearX * nearX + nearY * nearY);
                if (nearest >= cap)
                    continue;
                if (!(nearest > 0)) {
                    m_sectorWhole.clear(); // the hub itself is not covered whole
                    return;
                }
                double turns[4] = {turnOf(x0, y0), turnOf(x1, y0), turnOf(x0, y1), turnOf(x1, y1)};
                double lo = qMin(qMin(turns[0], turns[1]), qMin(turns[2], turns[3]));
                double hi = qMax(qMax(turns[0], turns[1]), qMax(turns[2], turns[3]));
                if (hi - lo > 2) {
                    // The tile lies across the start of the turn: its corners past it are taken a turn on.
                    for (double &t : turns)
                        t = t < 2 ? t + 4 : t;
                    lo = qMin(qMin(turns[0], turns[1]), qMin(turns[2], turns[3]));
                    hi = qMax(qMax(turns[0], turns[1]), qMax(turns[2], turns[3]));
                }
                const float value = float(nearest) * (1 - 1e-6f);
                const int s0 = int(lo * scale - 1e-6 + sectors) - sectors, s1 = int(hi * scale + 1e-6);
                for (int sector = s0; sector <= s1; ++sector)
                    whole[sector & mask] = qMin(whole[sector & mask], value);
            }
        }
    }
    // Level k holds the least of 2^k sectors on from each: any run of them is the least of two of a level.
    for (int level = 1; level < levels; ++level) {
        const float *below = whole + size_t(level - 1) * size_t(sectors);
        float *at = whole + size_t(level) * size_t(sectors);
        const int half = 1 << (level - 1);
        for (int sector = 0; sector < sectors; ++sector)
            at[sector] = qMin(below[sector], below[(sector + half) & mask]);
    }
}

bool ChartStrokeCoverage::sectorsCovered(double ax, double ay, double bx, double by, double nearest, double reach) const
{
    // A pixel within reach of the piece lies no farther from the hub than its farther end plus the reach, and
    // within reach / nearest (its arc sine, a hair more) of the turn of the point of the piece it is near.
    const double ux = ax - m_hubX, uy = ay - m_hubY, vx = bx - m_hubX, vy = by - m_hubY;
    const double farthest = std::sqrt(qMax(ux * ux + uy * uy, vx * vx + vy * vy)) + reach;
    // Not through the hub, the piece turns by less than half a turn, the shorter way.
    double from = turnOf(ux, uy), to = turnOf(vx, vy);
    if (from > to)
        std::swap(from, to);
    if (to - from > 2) {
        const double past = to;
        to = from + 4;
        from = past;
    }
    const double widen = 1.1 * reach / nearest;
    const double scale = m_sectors / 4.0;
    const int s0 = int((from - widen) * scale + m_sectors) - m_sectors, s1 = int((to + widen) * scale);
    const int count = s1 - s0 + 1;
    if (count > m_sectors / 2)
        return false;
    const int level = 31 - int(qCountLeadingZeroBits(quint32(count)));
    const float *whole = m_sectorWhole.data() + size_t(level) * size_t(m_sectors);
    const int mask = m_sectors - 1;
    return farthest < qMin(whole[s0 & mask], whole[(s1 - (1 << level) + 1) & mask]);
}

void ChartStrokeCoverage::measureReach()
{
    // Two passes over the tiles, each taking the nearer of its neighbours' measures plus one; tiles outside the
    // region count as not covered.
    const int across = m_tilesAcross, down = m_tilesDown;
    uint8_t *reach = m_reach.data();
    for (int tr = 0; tr < down; ++tr) {
        const uint64_t *full = m_fullTiles.data() + size_t(tr) * size_t(m_tileWords);
        uint8_t *row = reach + size_t(tr) * size_t(across);
        const uint8_t *above = tr > 0 ? row - across : nullptr;
        for (int tc = 0; tc < across; ++tc) {
            if (!((full[tc >> 6] >> (tc & 63)) & 1)) {
                row[tc] = 0;
                continue;
            }
            int d = tc > 0 ? row[tc - 1] : 0;
            if (above) {
                d = qMin(d, int(above[tc]));
                d = qMin(d, tc > 0 ? int(above[tc - 1]) : 0);
                d = qMin(d, tc + 1 < across ? int(above[tc + 1]) : 0);
            } else {
                d = 0;
            }
            row[tc] = uint8_t(qMin(254, d) + 1);
        }
    }
    for (int tr = down - 1; tr >= 0; --tr) {
        uint8_t *row = reach + size_t(tr) * size_t(across);
        const uint8_t *below = tr + 1 < down ? row + across : nullptr;
        for (int tc = across - 1; tc >= 0; --tc) {
            if (row[tc] == 0)
                continue;
            int d = tc + 1 < across ? row[tc + 1] : 0;
            if (below) {
                d = qMin(d, int(below[tc]));
                d = qMin(d, tc > 0 ? int(below[tc - 1]) : 0);
                d = qMin(d, tc + 1 < across ? int(below[tc + 1]) : 0);
            } else {
                d = 0;
            }
            row[tc] = uint8_t(qMin(int(row[tc]), d + 1));
        }
    }
}

bool ChartStrokeCoverage::nearLineCovered(const QPointF &a, const QPointF &b, double near) const
{
    if (!m_active || !s_looksAhead || !(near >= 0))
        return false;
    const double ax = a.x() * m_sx + m_dx, ay = a.y() * m_sy + m_dy;
    const double bx = b.x() * m_sx + m_dx, by = b.y() * m_sy + m_dy;
    const double reach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1 + near * std::fabs(m_sx);
    if (!std::isfinite(bx - ax) || !std::isfinite(by - ay) || !std::isfinite(reach))
        return false;
    // As a piece's first looks: the hub's disc, the tiles' measured reach, the tiles it sweeps.
    if (m_hubRadius > reach) {
        const double r = m_hubRadius - reach;
        const double pax = ax - m_hubX, pay = ay - m_hubY, pbx = bx - m_hubX, pby = by - m_hubY;
        if (pax * pax + pay * pay <= r * r && pbx * pbx + pby * pby <= r * r)
            return true;
    }
    if (farTileOpen(ax, ay, bx, by, reach))
        return false;
    return reachCovered(ax, ay, bx, by, reach, kReachDepth - 1) || sweptCovered(ax, ay, bx, by, reach);
}

bool ChartStrokeCoverage::farTileOpen(double ax, double ay, double bx, double by, double reach) const
{
    if (!m_hasHub)
        return false;
    // Crowds thin out away from the hub: the tile of the point within reach farthest out from the farther end is
    // the likeliest one not covered whole, and every look at the tiles within reach of the piece takes it in.
    const double pax = ax - m_hubX, pay = ay - m_hubY, pbx = bx - m_hubX, pby = by - m_hubY;
    const double da = pax * pax + pay * pay, db = pbx * pbx + pby * pby;
    const double ex = da >= db ? pax : pbx, ey = da >= db ? pay : pby, d = std::sqrt(qMax(da, db));
    if (!(d > 0))
        return false;
    const double out = 1 + reach * 0.999 / d;
    const double qx = m_hubX + ex * out, qy = m_hubY + ey * out;
    if (!(qx >= 0 && qy >= 0 && qx < m_region.width() && qy < m_region.height()))
        return true;
    const int row = int(qy) >> kTileShift, column = int(qx) >> kTileShift;
    return !((m_fullTiles[size_t(row) * size_t(m_tileWords) + size_t(column >> 6)] >> (column & 63)) & 1);
}

bool ChartStrokeCoverage::reachCovered(double ax, double ay, double bx, double by, double reach, int depth) const
{
    // The pixels within `reach` of the piece lie in the square around its middle; a tile whose measure is d has
    // every tile within d - 1 rows and columns covered whole, which holds the square when it is at most 4 (d - 1)
    // pixels from the middle either way.
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    if (!(mx >= 0 && my >= 0 && mx < m_region.width() && my < m_region.height()))
        return false;
    const int d = m_reach[size_t(int(my) >> kTileShift) * size_t(m_tilesAcross) + size_t(int(mx) >> kTileShift)];
    if (d == 0)
        return false;
    const double half = qMax(std::fabs(bx - ax), std::fabs(by - ay)) / 2 + reach;
    if (half <= double((d - 1) << kTileShift))
        return true;
    return depth > 0 && reachCovered(ax, ay, mx, my, reach, depth - 1) && reachCovered(mx, my, bx, by, reach, depth - 1);
}

bool ChartStrokeCoverage::sweptCovered(double ax, double ay, double bx, double by, double reach) const
{
    const int w = m_region.width(), h = m_region.height();
    const Sweep sweep(ax, ay, bx, by, reach, w);
    if (!(sweep.xLow >= 0 && sweep.yMin - reach >= 0 && sweep.xHigh < w && sweep.yMax + reach < h))
        return false;
    const int top = int(sweep.yMin - reach), bottom = int(sweep.yMax + reach);
    for (int br = top >> kBlockShift; br <= bottom >> kBlockShift; ++br) {
        const int bandTop = qMax(top, br << kBlockShift), bandBottom = qMin(bottom, ((br + 1) << kBlockShift) - 1);
        int first, last;
        sweep.columns(bandTop, bandBottom, kBlockShift, &first, &last);
        if (allSet(m_fullBlocks.data() + size_t(br) * size_t(m_blockWords), first, last))
            continue;
        for (int tr = bandTop >> kTileShift; tr <= bandBottom >> kTileShift; ++tr) {
            const int rowTop = qMax(bandTop, tr << kTileShift), rowBottom = qMin(bandBottom, ((tr + 1) << kTileShift) - 1);
            sweep.columns(rowTop, rowBottom, kTileShift, &first, &last);
            if (!allSet(m_fullTiles.data() + size_t(tr) * size_t(m_tileWords), first, last))
                return false;
        }
    }
    return true;
}

Q_ALWAYS_INLINE void ChartStrokeCoverage::markCovered(int row, int column)
{
    m_bits[size_t(row) * size_t(m_words) + size_t(column >> 6)] |= uint64_t(1) << (column & 63);
    const size_t tileColumn = size_t(column >> kTileShift), tileRow = size_t(row >> kTileShift);
    if (++m_tileCounts[tileRow * size_t(m_tilesAcross) + tileColumn] == kTileSide * kTileSide) {
        m_fullTiles[tileRow * size_t(m_tileWords) + tileColumn / 64] |= uint64_t(1) << (tileColumn % 64);
        const size_t blockColumn = size_t(column >> kBlockShift), blockRow = size_t(row >> kBlockShift);
        if (++m_blockCounts[blockRow * size_t(m_blocksAcross) + blockColumn] == kTilesPerBlock)
            m_fullBlocks[blockRow * size_t(m_blockWords) + blockColumn / 64] |= uint64_t(1) << (blockColumn % 64);
    }
}

void ChartStrokeCoverage::addLine(const QPointF &a, const QPointF &b, double capA, double capB)
{
    if (!m_active)
        return;

    double ax = a.x() * m_sx + m_dx, ay = a.y() * m_sy + m_dy;
    double bx = b.x() * m_sx + m_dx, by = b.y() * m_sy + m_dy;
    if (!std::isfinite(bx - ax) || !std::isfinite(by - ay))
        return; // also when an end is not finite
    if (Q_UNLIKELY(m_regather)) {
        // Pixels outside the tiles gathered again keep their coverage: a piece that reaches none of them adds
        // nothing, as a piece over pixels covered whole.
        const double reach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
        if (qMax(ax, bx) + reach < m_changedLeft || qMin(ax, bx) - reach > m_changedRight
                || qMax(ay, by) + reach < m_changedTop || qMin(ay, by) - reach > m_changedBottom) {
            ++m_skipped;
            return;
        }
    }
    // The part of the piece inside the hub's disc, shrunk by the reach, from a to b as 0 to 1: every pixel that
    // part reaches is covered whole already.
    double inHub0 = 1, inHub1 = 0;
    double reachPast;
    {
        // A first look from the ends alone, before any cut or measure: no pixel further from the piece than this
        // takes coverage from it, and a piece over tiles covered whole adds nothing.
        reachPast = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
        if (s_looksAhead && m_hubRadius > reachPast) {
            // The disc is convex: a piece with both ends inside lies inside.
            const double r = m_hubRadius - reachPast;
            const double pax = ax - m_hubX, pay = ay - m_hubY, pbx = bx - m_hubX, pby = by - m_hubY;
            const double c = pax * pax + pay * pay - r * r;
            if (c <= 0 && pbx * pbx + pby * pby <= r * r) {
                ++m_skipped;
                return;
            }
            // Else the part inside, where |a + t (b - a) - hub| <= r.
            const double dx = bx - ax, dy = by - ay;
            const double qa = dx * dx + dy * dy, qb = pax * dx + pay * dy;
            const double disc = qb * qb - qa * c;
            if (qa > 0 && disc > 0) {
                const double root = std::sqrt(disc);
                inHub0 = qMax(0.0, (-qb - root) / qa);
                inHub1 = qMin(1.0, (-qb + root) / qa);
            }
        }
        if (s_looksAhead && inHub0 < inHub1 && !m_sectorWhole.empty()) {
            // A piece through the hub's disc: its parts outside, which stay farther from the hub than the disc
            // shrunk by the reach, against the distances round it covered whole, sector by sector.
            const double dx = bx - ax, dy = by - ay;
            const double nearest = (m_hubRadius - reachPast) * (1 - 1e-9);
            if ((inHub0 <= 0 || sectorsCovered(ax, ay, ax + inHub0 * dx, ay + inHub0 * dy, nearest, reachPast))
                    && (inHub1 >= 1
                            || sectorsCovered(ax + inHub1 * dx, ay + inHub1 * dy, bx, by, nearest, reachPast))) {
                ++m_skipped;
                return;
            }
        }
        if (s_looksAhead) {
            // The first look at the tiles' reach, here: most pieces of a crowd end at it.
            const double mx = (ax + bx) / 2, my = (ay + by) / 2;
            if (mx >= 0 && my >= 0 && mx < m_region.width() && my < m_region.height()) {
                const int d = m_reach[size_t(int(my) >> kTileShift) * size_t(m_tilesAcross) + size_t(int(mx) >> kTileShift)];
                const double half = qMax(std::fabs(bx - ax), std::fabs(by - ay)) / 2 + reachPast;
                if (d > 0
                        && (half <= double((d - 1) << kTileShift)
                                || (reachCovered(ax, ay, mx, my, reachPast, kReachDepth - 1)
                                        && reachCovered(mx, my, bx, by, reachPast, kReachDepth - 1)))) {
                    ++m_skipped;
                    return;
                }
            }
        }
        if (++m_missed >= m_missLimit) {
            // Measured again after twice as many misses each time: a crowd is covered early or not at all.
            m_missed = 0;
            m_missLimit = qMin(2 * m_missLimit, kMostMissedPieces);
            m_ringMissed = 0;
            measureHub();
            measureReach();
            measureSectors();
        } else if (++m_ringMissed >= kMissedPieces) {
            // The hub's disc and ring take a look along rows of tiles only: they are measured more often.
            m_ringMissed = 0;
            measureHub();
        }
        bool covered = false;
        // The farther end's outward tile first: near the rim, where pieces are drawn, it is seldom covered whole.
        const bool open = !s_looksAhead || farTileOpen(ax, ay, bx, by, reachPast);
        if (!open && inHub0 < inHub1) {
            const double dx = bx - ax, dy = by - ay;
            covered = (inHub0 <= 0 || sweptCovered(ax, ay, ax + inHub0 * dx, ay + inHub0 * dy, reachPast))
                    && (inHub1 >= 1 || sweptCovered(ax + inHub1 * dx, ay + inHub1 * dy, bx, by, reachPast));
        } else if (!open) {
            covered = sweptCovered(ax, ay, bx, by, reachPast);
        }
        if (covered) {
            ++m_skipped;
            return;
        }
    }
    // A piece reaching far outside is cut where it leaves the pixels that can show, its caps included: far ends
    // then neither lose precision nor overflow.
    const double margin = m_halfWidth + 2;
    const double edges[4][2] = {{ax - bx, ax + margin}, {bx - ax, m_region.width() + margin - ax},
            {ay - by, ay + margin}, {by - ay, m_region.height() + margin - ay}};
    double t0 = 0, t1 = 1;
    const double lowX = -margin, highX = m_region.width() + margin, lowY = -margin, highY = m_region.height() + margin;
    const bool inside = ax >= lowX && ax <= highX && bx >= lowX && bx <= highX && ay >= lowY && ay <= highY
            && by >= lowY && by <= highY;
    for (const auto &edge : edges) {
        if (inside)
            break;
        const double p = edge[0], q = edge[1];
        if (p == 0) {
            if (q < 0)
                return;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = qMax(t0, t);
        else
            t1 = qMin(t1, t);
    }
    if (!(t0 <= t1))
        return;
    // The heights of the part inside the hub's disc: rows that only it reaches are covered whole.
    double hubTop = 1, hubBottom = 0;
    if (inHub0 < inHub1 && std::fabs(by - ay) > 1e-9) {
        const double y0 = ay + inHub0 * (by - ay), y1 = ay + inHub1 * (by - ay);
        hubTop = qMin(y0, y1);
        hubBottom = qMax(y0, y1);
    }
    QPointF from = a, to = b;
    if (t0 > 0 || t1 < 1) {
        const double sx = ax, sy = ay, ex = bx - ax, ey = by - ay;
        ax = sx + t0 * ex;
        ay = sy + t0 * ey;
        bx = sx + t1 * ex;
        by = sy + t1 * ey;
        from = a + t0 * (b - a);
        to = a + t1 * (b - a);
    }
    const double dx = bx - ax, dy = by - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 1) {
        // The painter's square cap on a piece of about no length does not follow its scale: such a piece is left
        // to the painter.
        m_painter->drawLine(from, to);
        if (m_keepKey)
            m_painted.push_back(QLineF(from, to));
        return;
    }
    // The pen's rectangle: the square cap reaches half its width past each end, or as far as asked.
    const double inverse = 1 / length;
    capA = qBound(0.0, capA, m_halfWidth);
    capB = qBound(0.0, capB, m_halfWidth);
    const double shift = (capB - capA) / 2;
    const Box pen {(ax + bx) / 2 + shift * (dx * inverse), (ay + by) / 2 + shift * (dy * inverse), dx * inverse,
            dy * inverse, length / 2 + (capA + capB) / 2, m_halfWidth};
    // A pixel takes coverage where its centre lies within its reach across the edge of the rectangle.
    const EdgeShare share(pen.ux, pen.uy);
    const double slope = qMin(std::fabs(pen.ux), std::fabs(pen.uy)) / qMax(std::fabs(pen.ux), std::fabs(pen.uy));
    const uint16_t *shares = shareTable() + size_t(int(slope * (kShareSlopes - 1) + 0.5)) * kShareEntries;
    // A pixel this far inside an edge looks up a whole share.
    const double wholeFrom = share.outer + 1.0 / kShareSteps;
    // The sides as fixed numbers, offset so that a right shift gives the table's entry.
    const int64_t middle = int64_t(2 * kShareMiddle + 1) << (kRowFixedToStep - 1);
    const int64_t acrossFrom = int64_t(pen.halfWidth * kRowFixedOne) + middle;
    const int64_t alongFrom = int64_t(pen.halfLength * kRowFixedOne) + middle;
    const int64_t acrossStep = int64_t(pen.uy * kRowFixedOne), alongStep = int64_t(pen.ux * kRowFixedOne);
    const Box reach {pen.mx, pen.my, pen.ux, pen.uy, pen.halfLength + share.outer, pen.halfWidth + share.outer};
    const double ex = std::fabs(reach.ux) * reach.halfLength + std::fabs(reach.uy) * reach.halfWidth;
    const double ey = std::fabs(reach.uy) * reach.halfLength + std::fabs(reach.ux) * reach.halfWidth;
    const int w = m_region.width(), h = m_region.height();
    const int r0 = ceilWithin(reach.my - ey - 0.5, -1, h), r1 = floorWithin(reach.my + ey - 0.5, -1, h);
    const int c0 = ceilWithin(reach.mx - ex - 0.5, -1, w), c1 = floorWithin(reach.mx + ex - 0.5, -1, w);
    if (r1 < 0 || c1 < 0 || r0 > h - 1 || c0 > w - 1)
        return; // nothing of it can show
    const int top = qMax(0, r0), bottom = qMin(h - 1, r1);
    const int left = qMax(0, c0), right = qMin(w - 1, c1);
    // The box of a long slanting piece holds far more tiles than its rows reach: its bands look at them.
    if (bottom - top < 64 && right - left < 64 && tilesCovered(top, bottom, left, right)) {
        ++m_skipped;
        return;
    }
    // Row by row, only the pixels not yet covered whole are looked at: over a crowd most pieces find none.
    // The same from row to row, from the top row on; along, as far as the share stays whole.
    const int64_t acrossRowStep = int64_t(pen.ux * kRowFixedOne), alongRowStep = int64_t(pen.uy * kRowFixedOne);
    const double topY = top + 0.5 - pen.my;
    const int64_t acrossTop = int64_t((pen.ux * topY - pen.uy * (0.5 - pen.mx)) * kRowFixedOne);
    const int64_t alongTop = int64_t((pen.uy * topY + pen.ux * (0.5 - pen.mx)) * kRowFixedOne);
    const int64_t alongWholeWithin = int64_t((pen.halfLength - wholeFrom) * kRowFixedOne);
    Rows rows(reach, w);
    rows.fix(top, bottom);
    uint8_t *alpha = m_alpha->data();
    int touchedTop = INT_MAX, touchedBottom = -1, touchedLeft = INT_MAX, touchedRight = -1;
    const Sweep sweep(ax, ay, bx, by, reachPast, w);
    const int tilesPerBlock = 1 << (kBlockShift - kTileShift);
    for (int band = top >> kTileShift; band <= bottom >> kTileShift; ++band) {
        const int bandTop = qMax(top, band << kTileShift),
                  bandBottom = qMin(bottom, (band << kTileShift) + kTileSide - 1);
        if (bandTop > bandBottom)
            continue;
        if (s_looksAhead && (band == top >> kTileShift || band % tilesPerBlock == 0)) {
            // Blocks covered whole under the piece pass over their bands at once.
            const int block = band >> (kBlockShift - kTileShift);
            const int blockBottom = qMin(bottom, ((block + 1) << kBlockShift) - 1);
            int first, last;
            rows.band(bandTop + 0.5, blockBottom + 0.5, &first, &last);
            if (allSet(m_fullBlocks.data() + size_t(block) * size_t(m_blockWords), first >> kBlockShift,
                        last >> kBlockShift)) {
                band = ((block + 1) << (kBlockShift - kTileShift)) - 1;
                continue;
            }
        }
        if (hubTop <= hubBottom) {
            const double y0 = qMax(bandTop + 0.5 - reachPast, sweep.yMin);
            const double y1 = qMin(bandBottom + 0.5 + reachPast, sweep.yMax);
            if (y0 >= hubTop && y1 <= hubBottom)
                continue;
        }
        // A band whose tiles within the pen's reach of the piece are covered whole is passed over.
        {
            int first, last;
            rows.band(bandTop + 0.5, bandBottom + 0.5, &first, &last);
            if (allSet(m_fullTiles.data() + size_t(band) * size_t(m_tileWords), first >> kTileShift,
                        last >> kTileShift))
                continue;
        }
        for (int row = bandTop; row <= bandBottom; ++row) {
            int first, last;
            if (!rows.spanAt(row, &first, &last))
                continue;
            const uint64_t *bits = m_bits.data() + size_t(row) * size_t(m_words);
            const int firstWord = first >> 6, lastWord = last >> 6;
            // Most rows a piece reaches past the first look find every pixel of their span covered whole: that
            // is looked at first, before the row's distances are.
            if (firstWord == lastWord && !(~bits[firstWord] & bitsBetween(first & 63, last & 63)))
                continue;
            uint8_t *line = alpha + size_t(row) * size_t(w);
            // Across at pixel x: |acrossAt - acrossStep x|; along: |alongAt + alongStep x|, as fixed numbers.
            const int64_t acrossAt = acrossTop + acrossRowStep * (row - top);
            const int64_t alongAt = alongTop + alongRowStep * (row - top);
            // Along the piece its share is whole but near the caps, alike for the whole row; across, the pixels
            // of a row are a few.
            const bool alongWhole = qMax(fixedAbs(alongAt + alongStep * first), fixedAbs(alongAt + alongStep * last))
                    <= alongWholeWithin;
            bool any = false;
            auto lay = [&](auto alongAll) COVERAGE_INLINE {
                for (int word = firstWord; word <= lastWord; ++word) {
                    uint64_t open = ~bits[word];
                    if (word == firstWord)
                        open &= ~uint64_t(0) << (first & 63);
                    if (word == lastWord)
                        open &= ~uint64_t(0) >> (63 - (last & 63));
                    while (open) {
                        const int x = word * 64 + qCountTrailingZeroBits(open);
                        open &= open - 1;
                        any = true;
                        const uint have = line[x];
                        // Along and across, the pixel's share between the two sides; the far side is more than
                        // a pixel away. Their product is exact but at the corners.
                        uint cover = tableShare(shares, acrossFrom - fixedAbs(acrossAt - acrossStep * x));
                        if (!decltype(alongAll)::value)
                            cover = (cover * tableShare(shares, alongFrom - fixedAbs(alongAt + alongStep * x))) >> 15;
                        // Over what earlier pieces left, as the painter blends one piece over another.
                        const uint now = have + ((cover * (255 - have) + (kShareOne >> 1)) >> 15);
                        line[x] = uint8_t(now);
                        if (now == 255)
                            markCovered(row, x);
                    }
                }
            };
            if (alongWhole)
                lay(std::true_type());
            else
                lay(std::false_type());
            if (!any)
                continue;
            touchedTop = qMin(touchedTop, row);
            touchedBottom = row;
            touchedLeft = qMin(touchedLeft, first);
            touchedRight = qMax(touchedRight, last);
        }
    }
    if (touchedBottom < 0)
        ++m_skipped;
    if (touchedBottom >= 0)
        m_touched |= QRect(QPoint(touchedLeft, touchedTop), QPoint(touchedRight, touchedBottom));
}

bool ChartStrokeCoverage::takeKept(quint64 key, const DrawAgain &again)
{
    StrokeBuffers::Kept &kept = strokeBuffers().kept;
    if (!m_active || key == 0 || m_taken || kept.key != key || kept.region != m_region || kept.sx != m_sx
            || kept.sy != m_sy || kept.dx != m_dx || kept.dy != m_dy || kept.halfWidth != m_halfWidth
            || kept.color != m_color || !m_touched.isEmpty())
        return false;
    if (!kept.drawn.empty() && !again)
        return false;
    // The pixels within the pen's reach of a line drawn aside, relative to the region; false where not finite.
    const double reach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
    auto reached = [&](const Drawn &drawn, QRect *box) {
        const double ax = drawn.line.x1() * m_sx + m_dx, ay = drawn.line.y1() * m_sy + m_dy;
        const double bx = drawn.line.x2() * m_sx + m_dx, by = drawn.line.y2() * m_sy + m_dy;
        const double left = std::floor(qMin(ax, bx) - reach), right = std::floor(qMax(ax, bx) + reach);
        const double top = std::floor(qMin(ay, by) - reach), bottom = std::floor(qMax(ay, by) + reach);
        if (!(left >= -1 && top >= -1 && right <= m_region.width() && bottom <= m_region.height()))
            return false;
        *box = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
        return true;
    };
    if (!kept.sifted) {
        // A line of the pen whose every pixel within its reach ends covered whole is hidden by the picture laid
        // opaque over it; what it blends elsewhere is nothing, so the lines after it come out the same.
        kept.sifted = true;
        const QRect touched = kept.touched;
        const size_t tw = size_t(qMax(0, touched.width()));
        auto hidden = [&](const Drawn &drawn) {
            QRect box;
            if (!drawn.ownPen || !reached(drawn, &box) || !touched.contains(box))
                return false;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const uint8_t *row = kept.alpha.data() + size_t(y - touched.top()) * tw - touched.left();
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (row[x] != 255)
                        return false;
                }
            }
            return true;
        };
        kept.drawn.erase(std::remove_if(kept.drawn.begin(), kept.drawn.end(), hidden), kept.drawn.end());
        // The pixels the lines left may blend, as runs along the device's rows: each blends a pixel over what
        // lies there alone, so where those pixels are as they were under them the last time, they come out as
        // they came out then.
        kept.runs.clear();
        kept.laid = false;
        kept.runsMade = kept.painted.empty() && !kept.drawn.empty();
        const int w = m_region.width(), h = m_region.height(), words = (w + 63) / 64;
        std::vector<uint64_t> mask(kept.runsMade ? size_t(words) * size_t(h) : 0, 0);
        for (const Drawn &drawn : kept.drawn) {
            QRect box;
            kept.runsMade = kept.runsMade && drawn.ownPen && reached(drawn, &box) && QRect(0, 0, w, h).contains(box);
            if (!kept.runsMade)
                break;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                uint64_t *row = mask.data() + size_t(y) * size_t(words);
                for (int x = box.left(); x <= box.right();) {
                    const int bit = x & 63, n = qMin(64 - bit, box.right() - x + 1);
                    row[x >> 6] |= (n == 64 ? ~uint64_t(0) : ((uint64_t(1) << n) - 1)) << bit;
                    x += n;
                }
            }
        }
        if (kept.runsMade) {
            for (int y = 0; y < h; ++y) {
                const uint64_t *row = mask.data() + size_t(y) * size_t(words);
                int x = 0;
                while (x < w) {
                    const uint64_t word = row[x >> 6] >> (x & 63);
                    if (word == 0) {
                        x = (x | 63) + 1;
                        continue;
                    }
                    x += qCountTrailingZeroBits(word);
                    int first = x;
                    while (x < w && ((row[x >> 6] >> (x & 63)) & 1))
                        ++x;
                    kept.runs.push_back(StrokeBuffers::Run {y + m_region.y(), first + m_region.x(), x - first});
                }
            }
            size_t pixels = 0;
            for (const StrokeBuffers::Run &run : kept.runs)
                pixels += size_t(run.n);
            kept.pixels = pixels;
        }
    }
    m_taken = true;
    // Read and written as the wide writer does, without running what a fill queue holds first.
    const ChartDirectTarget target = kept.runsMade ? ChartDirectTarget::ofDevice(m_painter, true) : ChartDirectTarget();
    const bool readable = target.usable() && target.clip.contains(m_region);
    auto pixelsAt = [&](const StrokeBuffers::Run &run) {
        return reinterpret_cast<quint32 *>(target.bits + qsizetype(run.y) * target.bytesPerLine) + run.x;
    };
    if (readable && kept.laid) {
        bool same = true;
        size_t at = 0;
        for (const StrokeBuffers::Run &run : kept.runs) {
            same = same && std::memcmp(pixelsAt(run), kept.under.data() + at, size_t(run.n) * 4) == 0;
            at += size_t(run.n);
        }
        if (same) {
            at = 0;
            for (const StrokeBuffers::Run &run : kept.runs) {
                std::memcpy(pixelsAt(run), kept.over.data() + at, size_t(run.n) * 4);
                at += size_t(run.n);
            }
        }
        kept.laid = same;
    }
    if (!kept.laid) {
        auto copy = [&](std::vector<quint32> *to) {
            to->resize(kept.pixels);
            size_t at = 0;
            for (const StrokeBuffers::Run &run : kept.runs) {
                std::memcpy(to->data() + at, pixelsAt(run), size_t(run.n) * 4);
                at += size_t(run.n);
            }
        };
        if (readable)
            copy(&kept.under);
        size_t painted = 0;
        for (const Drawn &drawn : kept.drawn) {
            for (; painted < drawn.before; ++painted)
                m_painter->drawLine(kept.painted[painted]);
            again(drawn);
        }
        for (; painted < kept.painted.size(); ++painted)
            m_painter->drawLine(kept.painted[painted]);
        if (readable)
            copy(&kept.over);
        kept.laid = readable;
    }
    m_touched = kept.touched;
    const size_t tw = size_t(qMax(0, m_touched.width())), th = size_t(qMax(0, m_touched.height()));
    const size_t stride = size_t(m_region.width());
    for (size_t row = 0; row < th; ++row)
        std::memcpy(m_alpha->data() + (size_t(m_touched.y()) + row) * stride + size_t(m_touched.x()),
                kept.alpha.data() + row * tw, tw);
    return true;
}

int ChartStrokeCoverage::takeRegathered()
{
    return std::exchange(s_regathered, 0);
}

bool ChartStrokeCoverage::takeKeptBut(quint64 key, const QLineF *changed, int count, const DrawAgain &again)
{
    StrokeBuffers::Kept &kept = strokeBuffers().kept;
    // What the painter drew at once is not kept apart by the pixels it reaches, nor what the caller drew where it
    // cannot draw it again: such a picture is gathered anew.
    if (!m_active || key == 0 || m_taken || m_regather || kept.key != key || kept.region != m_region
            || kept.sx != m_sx || kept.sy != m_sy || kept.dx != m_dx || kept.dy != m_dy
            || kept.halfWidth != m_halfWidth || kept.color != m_color || !kept.painted.empty()
            || (!kept.drawn.empty() && !again) || !m_touched.isEmpty() || count < 0 || (count > 0 && !changed))
        return false;
    const int w = m_region.width(), h = m_region.height();
    // Every tile within a piece's reach, a pixel and more to spare, is gathered again.
    const double reach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 3;
    const double far = 4.0 * (w + h);
    m_changedTiles.assign(size_t(m_tileWords) * size_t(m_tilesDown), 0);
    for (int k = 0; k < count; ++k) {
        const QLineF &piece = changed[k];
        const double ax = piece.x1() * m_sx + m_dx, ay = piece.y1() * m_sy + m_dy;
        const double bx = piece.x2() * m_sx + m_dx, by = piece.y2() * m_sy + m_dy;
        // Far outside the pieces are cut by the painter's margins, which are not followed here.
        if (!(std::fabs(ax) < far && std::fabs(ay) < far && std::fabs(bx) < far && std::fabs(by) < far))
            return false;
        const Sweep sweep(ax, ay, bx, by, reach, w);
        const int top = int(qBound(0.0, sweep.yMin - reach, double(h - 1)));
        const int bottom = int(qBound(0.0, sweep.yMax + reach, double(h - 1)));
        if (sweep.yMax + reach < 0 || sweep.yMin - reach > h - 1 || sweep.xHigh < 0 || sweep.xLow > w - 1)
            continue; // nothing of it can show
        for (int tr = top >> kTileShift; tr <= bottom >> kTileShift; ++tr) {
            const int rowTop = qMax(top, tr << kTileShift), rowBottom = qMin(bottom, ((tr + 1) << kTileShift) - 1);
            int first, last;
            sweep.columns(rowTop, rowBottom, kTileShift, &first, &last);
            uint64_t *row = m_changedTiles.data() + size_t(tr) * size_t(m_tileWords);
            for (int word = first >> 6; word <= last >> 6; ++word)
                row[word] |= bitsBetween(word == first >> 6 ? first & 63 : 0, word == last >> 6 ? last & 63 : 63);
        }
    }
    // A line drawn aside that reaches a tile gathered again is let go, and the tiles it reaches are gathered
    // again too: there the pieces after draw it anew, or cover it, as a fresh gathering would. So on, while any
    // line left reaches a tile so added.
    const double lineReach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1;
    auto lineTiles = [&](const Drawn &drawn, int *left, int *right, int *top, int *bottom) {
        const double ax = drawn.line.x1() * m_sx + m_dx, ay = drawn.line.y1() * m_sy + m_dy;
        const double bx = drawn.line.x2() * m_sx + m_dx, by = drawn.line.y2() * m_sy + m_dy;
        const double x0 = std::floor(qMin(ax, bx) - lineReach), x1 = std::floor(qMax(ax, bx) + lineReach);
        const double y0 = std::floor(qMin(ay, by) - lineReach), y1 = std::floor(qMax(ay, by) + lineReach);
        if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) || x1 < 0 || y1 < 0
                || x0 > w - 1 || y0 > h - 1)
            return false; // shows nowhere
        *left = int(qMax(0.0, x0)) >> kTileShift;
        *right = int(qMin(double(w - 1), x1)) >> kTileShift;
        *top = int(qMax(0.0, y0)) >> kTileShift;
        *bottom = int(qMin(double(h - 1), y1)) >> kTileShift;
        return true;
    };
    m_dropped.assign(kept.drawn.size(), 0);
    for (bool grew = !kept.drawn.empty(); grew;) {
        grew = false;
        for (size_t k = 0; k < kept.drawn.size(); ++k) {
            int left, right, top, bottom;
            if (m_dropped[k] || !lineTiles(kept.drawn[k], &left, &right, &top, &bottom))
                continue;
            bool reaches = false;
            for (int tr = top; tr <= bottom && !reaches; ++tr) {
                const uint64_t *row = m_changedTiles.data() + size_t(tr) * size_t(m_tileWords);
                for (int tc = left; tc <= right && !reaches; ++tc)
                    reaches = (row[tc >> 6] >> (tc & 63)) & 1;
            }
            if (!reaches)
                continue;
            m_dropped[k] = 1;
            for (int tr = top; tr <= bottom; ++tr) {
                uint64_t *row = m_changedTiles.data() + size_t(tr) * size_t(m_tileWords);
                for (int tc = left; tc <= right; ++tc) {
                    grew = grew || !((row[tc >> 6] >> (tc & 63)) & 1);
                    row[tc >> 6] |= uint64_t(1) << (tc & 63);
                }
            }
        }
    }
    m_regather = true;
    m_taken = false;
    m_touched = kept.touched;
    const size_t stride = size_t(w);
    const size_t tw = size_t(qMax(0, m_touched.width())), th = size_t(qMax(0, m_touched.height()));
    for (size_t row = 0; row < th; ++row)
        std::memcpy(m_alpha->data() + (size_t(m_touched.y()) + row) * stride + size_t(m_touched.x()),
                kept.alpha.data() + row * tw, tw);
    // Tiles kept count as covered whole, their pixels too, so that no piece adds to them; those gathered again
    // start empty.
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    uint8_t *alpha = m_alpha->data();
    for (int tr = 0; tr < m_tilesDown; ++tr) {
        const uint64_t *changedRow = m_changedTiles.data() + size_t(tr) * size_t(m_tileWords);
        const int y0 = tr << kTileShift, y1 = qMin(h, y0 + kTileSide);
        for (int word = 0; word < m_words; ++word) {
            // The 16 tiles of this word of pixels.
            const int firstTile = word * (64 >> kTileShift);
            uint64_t held = 0;
            for (int t = 0; t < (64 >> kTileShift) && firstTile + t < m_tilesAcross; ++t) {
                const int tc = firstTile + t;
                const bool again = (changedRow[tc >> 6] >> (tc & 63)) & 1;
                if (again) {
                    left = qMin(left, tc);
                    right = qMax(right, tc);
                    top = qMin(top, tr);
                    bottom = tr;
                    const int x0 = tc << kTileShift, x1 = qMin(w, x0 + kTileSide);
                    for (int y = y0; y < y1; ++y)
                        std::memset(alpha + size_t(y) * stride + size_t(x0), 0, size_t(x1 - x0));
                    continue;
                }
                held |= uint64_t((1 << kTileSide) - 1) << (t << kTileShift);
                m_tileCounts[size_t(tr) * size_t(m_tilesAcross) + size_t(tc)] = kTileSide * kTileSide;
                m_fullTiles[size_t(tr) * size_t(m_tileWords) + size_t(tc >> 6)] |= uint64_t(1) << (tc & 63);
                const size_t block = size_t(tr >> (kBlockShift - kTileShift)) * size_t(m_blocksAcross)
                        + size_t(tc >> (kBlockShift - kTileShift));
                if (++m_blockCounts[block] == kTilesPerBlock) {
                    const size_t bc = size_t(tc >> (kBlockShift - kTileShift));
                    m_fullBlocks[size_t(tr >> (kBlockShift - kTileShift)) * size_t(m_blockWords) + bc / 64]
                            |= uint64_t(1) << (bc % 64);
                }
            }
            for (int y = y0; y < y1; ++y)
                m_bits[size_t(y) * size_t(m_words) + size_t(word)] |= held;
        }
    }
    setChangedBox(left, top, right, bottom);
    m_openChanged.clear();
    for (int tr = top; tr <= bottom; ++tr) {
        const uint64_t *changedRow = m_changedTiles.data() + size_t(tr) * size_t(m_tileWords);
        for (int tc = left; tc <= right; ++tc) {
            if ((changedRow[tc >> 6] >> (tc & 63)) & 1)
                m_openChanged.push_back(tr * m_tilesAcross + tc);
        }
    }
    sumOpenChanged();
    // The lines drawn aside that reach no pixel gathered again are drawn as they were, over what lay under them
    // then; those the kept picture hides whole are let go, as takeKept() lets them go.
    for (size_t k = 0; k < kept.drawn.size(); ++k) {
        const Drawn &drawn = kept.drawn[k];
        if (m_dropped[k])
            continue;
        const double ax = drawn.line.x1() * m_sx + m_dx, ay = drawn.line.y1() * m_sy + m_dy;
        const double bx = drawn.line.x2() * m_sx + m_dx, by = drawn.line.y2() * m_sy + m_dy;
        const double x0 = std::floor(qMin(ax, bx) - lineReach), x1 = std::floor(qMax(ax, bx) + lineReach);
        const double y0 = std::floor(qMin(ay, by) - lineReach), y1 = std::floor(qMax(ay, by) + lineReach);
        bool hidden = drawn.ownPen && x0 >= 0 && y0 >= 0 && x1 <= w - 1 && y1 <= h - 1;
        for (int y = hidden ? int(y0) : 1, bottom = hidden ? int(y1) : 0; hidden && y <= bottom; ++y) {
            const uint8_t *row = alpha + size_t(y) * stride;
            for (int x = int(x0); hidden && x <= int(x1); ++x)
                hidden = row[x] == 255;
        }
        if (hidden)
            continue;
        again(drawn);
        m_drawn.push_back(drawn);
        m_drawn.back().before = m_painted.size();
    }
    // What is covered whole is known at once: most pieces pass over at their first look.
    measureHub();
    measureReach();
    measureSectors();
    ++s_regathered;
    return true;
}

void ChartStrokeCoverage::setChangedBox(int left, int top, int right, int bottom)
{
    // Pixels of the tiles gathered again; no tile at all leaves a box nothing can fall in.
    if (bottom < 0) {
        m_changedLeft = m_changedTop = 0;
        m_changedRight = m_changedBottom = -1e300;
    } else {
        m_changedLeft = left << kTileShift;
        m_changedTop = top << kTileShift;
        m_changedRight = ((right + 1) << kTileShift) - 1;
        m_changedBottom = ((bottom + 1) << kTileShift) - 1;
    }
}

void ChartStrokeCoverage::sumOpenChanged()
{
    const size_t across = size_t(m_tilesAcross) + 1;
    m_changedSums.assign(across * (size_t(m_tilesDown) + 1), 0);
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (const int tile : m_openChanged) {
        const int tr = tile / m_tilesAcross, tc = tile % m_tilesAcross;
        ++m_changedSums[size_t(tr + 1) * across + size_t(tc + 1)];
        left = qMin(left, tc);
        right = qMax(right, tc);
        top = qMin(top, tr);
        bottom = qMax(bottom, tr);
    }
    for (int tr = qMax(0, top); tr <= bottom; ++tr) {
        int line = 0;
        const int *above = m_changedSums.data() + size_t(tr) * across;
        int *here = m_changedSums.data() + size_t(tr + 1) * across;
        for (int tc = 0; tc < m_tilesAcross; ++tc) {
            line += here[tc + 1];
            here[tc + 1] = above[tc + 1] + line;
        }
    }
    for (int tr = bottom + 1; tr < m_tilesDown; ++tr)
        std::memcpy(m_changedSums.data() + size_t(tr + 1) * across, m_changedSums.data() + size_t(tr) * across,
                across * sizeof(int));
    m_openSummed = m_openChanged.size();
    m_regatherLooks = 0;
    // Tiles gathered again fill up as pieces cross them: filled, they take nothing more, as any tile covered whole.
    setChangedBox(left, top, right, bottom);
}

void ChartStrokeCoverage::siftOpenChanged()
{
    m_regatherLooks = 0;
    m_openChanged.erase(std::remove_if(m_openChanged.begin(), m_openChanged.end(),
                                [this](int tile) {
                                    const int tr = tile / m_tilesAcross, tc = tile % m_tilesAcross;
                                    return (m_fullTiles[size_t(tr) * size_t(m_tileWords) + size_t(tc >> 6)]
                                                   >> (tc & 63))
                                            & 1;
                                }),
            m_openChanged.end());
    // Summed again once a tenth of them filled: the sums cost a look at every tile.
    if (10 * m_openChanged.size() <= 9 * m_openSummed)
        sumOpenChanged();
}

bool ChartStrokeCoverage::changedTilesIn(int left, int right, int top, int bottom) const
{
    left = qMax(0, left);
    top = qMax(0, top);
    right = qMin(m_tilesAcross - 1, right);
    bottom = qMin(m_tilesDown - 1, bottom);
    if (left > right || top > bottom)
        return false;
    const size_t across = size_t(m_tilesAcross) + 1;
    auto at = [&](int row, int column) { return m_changedSums[size_t(row) * across + size_t(column)]; };
    return at(bottom + 1, right + 1) - at(top, right + 1) - at(bottom + 1, left) + at(top, left) != 0;
}

bool ChartStrokeCoverage::mayChange(const QPointF *points, int count, double near)
{
    if (!m_regather)
        return true;
    if (++m_regatherLooks >= kLooksBetweenSifts)
        siftOpenChanged();
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (int k = 0; k < count; ++k) {
        const double x = points[k].x() * m_sx + m_dx, y = points[k].y() * m_sy + m_dy;
        x0 = qMin(x0, x);
        x1 = qMax(x1, x);
        y0 = qMin(y0, y);
        y1 = qMax(y1, y);
    }
    const double reach = M_SQRT2 * (m_halfWidth + M_SQRT1_2) + 1 + near * std::fabs(m_sx);
    x0 -= reach;
    y0 -= reach;
    x1 += reach;
    y1 += reach;
    if (!(x0 <= x1 && y0 <= y1) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0))
        return true; // not finite: looked at piece by piece
    if (x1 < m_changedLeft || x0 > m_changedRight || y1 < m_changedTop || y0 > m_changedBottom)
        return false;
    const double far = double(1 << 28);
    return changedTilesIn(int(qBound(-1.0, std::floor(x0), far)) >> kTileShift,
            int(qBound(-1.0, std::floor(x1), far)) >> kTileShift, int(qBound(-1.0, std::floor(y0), far)) >> kTileShift,
            int(qBound(-1.0, std::floor(y1), far)) >> kTileShift);
}

void ChartStrokeCoverage::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_regather = false;
    m_hubReach = 0;
    StrokeBuffers &buffers = strokeBuffers();
    m_bits.swap(buffers.bits);
    m_fullTiles.swap(buffers.fullTiles);
    m_tileCounts.swap(buffers.tileCounts);
    m_fullBlocks.swap(buffers.fullBlocks);
    m_blockCounts.swap(buffers.blockCounts);
    m_reach.swap(buffers.reach);
    m_ringOpen.swap(buffers.ringOpen);
    m_sectorWhole.swap(buffers.sectorWhole);
    buffers.inUse = false;
    const int stride = m_region.width();
    if (m_keepKey && !m_taken) {
        StrokeBuffers::Kept &kept = buffers.kept;
        kept.key = m_keepKey;
        kept.region = m_region;
        kept.touched = m_touched;
        kept.sx = m_sx;
        kept.sy = m_sy;
        kept.dx = m_dx;
        kept.dy = m_dy;
        kept.halfWidth = m_halfWidth;
        kept.color = m_color;
        kept.painted.swap(m_painted);
        kept.drawn.swap(m_drawn);
        kept.sifted = false;
        kept.laid = false;
        const size_t tw = size_t(qMax(0, m_touched.width())), th = size_t(qMax(0, m_touched.height()));
        // Not far larger than it needs: a picture as large as the device once is not kept for a small one.
        if (kept.alpha.capacity() > 4 * tw * th + 65536)
            std::vector<uint8_t>().swap(kept.alpha);
        kept.alpha.resize(tw * th);
        for (size_t row = 0; row < th; ++row)
            std::memcpy(kept.alpha.data() + row * tw,
                    m_alpha->data() + (size_t(m_touched.y()) + row) * size_t(stride) + size_t(m_touched.x()), tw);
    }
    m_painted.clear();
    m_drawn.clear();
    if (m_touched.isEmpty())
        return;
    const int w = m_touched.width(), h = m_touched.height();
    QPainter *p = m_painter;
    p->save();
    // Onto the device pixel for pixel, whatever scale the device's own ratio adds.
    p->setWorldTransform(QTransform());
    p->setWorldTransform(p->deviceTransform().inverted());
    // Pixel for pixel each is blended alone, so the picture is made and drawn a band of rows at a time: the whole
    // of it would be as large as the device again. Under any other transform it goes whole, as its rows meet.
    const int band = p->deviceTransform().isIdentity() ? qMin(h, qMax(1, kBandPixels / w)) : h;
    std::vector<quint32> &pixels = buffers.picture;
    if (pixels.size() < size_t(w) * size_t(band))
        pixels.resize(size_t(w) * size_t(band));
    // A picture as large as the device once is not kept for the next.
    if (pixels.size() > 4 * size_t(w) * size_t(band) && pixels.size() > size_t(kBandPixels))
        std::vector<quint32>(size_t(w) * size_t(band)).swap(pixels);
    uint8_t *alpha = m_alpha->data();
    for (int top = 0; top < h; top += band) {
        const int rows = qMin(band, h - top);
        for (int row = 0; row < rows; ++row) {
            uint8_t *from = alpha + size_t(top + row + m_touched.y()) * size_t(stride) + size_t(m_touched.x());
            quint32 *to = pixels.data() + size_t(row) * size_t(w);
            for (int x = 0; x < w; ++x)
                to[x] = from[x] == 255 ? m_color : from[x] ? vln_chartByteMul(m_color, from[x]) : 0u;
            std::fill(from, from + w, uint8_t(0));
        }
        const QImage image(
                reinterpret_cast<const uchar *>(pixels.data()), w, rows, w * 4, QImage::Format_ARGB32_Premultiplied);
        p->drawImage(QPointF(m_region.x() + m_touched.x(), m_region.y() + m_touched.y() + top), image);
    }
    p->restore();
}

VORLIN_END_NAMESPACE
