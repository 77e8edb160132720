#ifndef VORLIN_CHARTSTROKECOVERAGE_P_H
#define VORLIN_CHARTSTROKECOVERAGE_P_H

#include <QtCore/QLine>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Many straight pieces of one opaque, solid, square-capped pen, gathered as each device pixel's coverage and laid
// onto the painter in one image. Each piece adds its coverage as the painter's blending of it would, so the
// picture is the painter's own but for the rounding of antialiased edges. A line through a million points in no
// useful order lays thousands of pieces over the same pixels; the painter strokes each of them at a cost of
// microseconds, while here a piece over pixels already covered whole is passed over after a look at a few words.
class VORLIN_CHART_EXPORT ChartStrokeCoverage
{
public:
    ChartStrokeCoverage();
    ~ChartStrokeCoverage();
    // Takes the painter's current pen. False when the painter must draw the pieces itself: not a raster device,
    // a rotating or stretching transform, a pen that is not solid, square-capped and opaque, blending that adds
    // up differently, or a device too large to hold.
    bool begin(QPainter *painter);
    bool isActive() const { return m_active; }
    // Adds the piece from a to b (logical coordinates). Not finite ends add nothing; a piece shorter than a
    // device pixel is drawn by the painter at once.
    void addLine(const QPointF &a, const QPointF &b) { addLine(a, b, m_halfWidth, m_halfWidth); }
    // As addLine(), the square cap reaching only `capA` and `capB` device pixels (at most half the pen's width)
    // past a and b.
    void addLine(const QPointF &a, const QPointF &b, double capA, double capB);
    // A point (logical coordinates) that many pieces cross, as the centre of a polar plot: the disc around it
    // that is covered whole is followed, and a piece inside it is passed over at the cost of two distances.
    void setHub(const QPointF &hub);
    // How near the hub (logical pixels) both ends of a piece must lie for it to add nothing: 0 while no disc
    // around the hub is known to be covered whole.
    double hubReach() const { return m_hubReach; }
    // The ring around the hub that is covered whole, as distances from the hub (logical pixels): a piece whose
    // ends and every point between lie between `inner` and `outer` adds nothing. False while no ring is known.
    bool ringReach(double *inner, double *outer) const;
    // Counts a piece passed over by the caller, both ends within hubReach() or within ringReach(), or near a line
    // that nearLineCovered() found covered.
    void passOver() { ++m_skipped; }
    // Whether every pixel that pieces within `near` logical pixels of the line from a to b (logical coordinates)
    // could touch is covered whole already, as far as the tiles tell.
    bool nearLineCovered(const QPointF &a, const QPointF &b, double near) const;
    // Lays the gathered coverage onto the painter; nothing is drawn before.
    void end();
    // Keeps the picture this gathering lays on under `key` (not 0), for the next gathering under the same key.
    void keepAs(quint64 key) { m_keepKey = key; }
    // A line the caller drew onto the painter itself while gathering, of its own `kind` (not 0), with the caps it
    // was drawn with, kept with the picture in its order among the pieces left to the painter. `ownPen`: drawn
    // with this pen, caps at most half its width, so that where the picture ends whole round it, it is hidden.
    struct Drawn
    {
        QLineF line;
        double capA = 0, capB = 0;
        int kind = 0;
        bool ownPen = false;
        size_t before = 0; // of the pieces left to the painter, how many went before it
    };
    using DrawAgain = std::function<void(const Drawn &)>;
    // Whether lines drawn aside are kept now: keepAs() was asked and nothing taken.
    bool isKeeping() const { return m_active && m_keepKey != 0 && !m_taken; }
    void keepDrawn(int kind, bool ownPen, const QPointF &a, const QPointF &b, double capA = 0, double capB = 0)
    {
        if (isKeeping())
            m_drawn.push_back(Drawn {QLineF(a, b), capA, capB, kind, ownPen, m_painted.size()});
    }
    // Right after begin(): when the picture last kept under `key` was gathered with this pen on this region, it
    // becomes the gathered coverage, what the painter drew at once is drawn again, and true is returned: the
    // pieces need not be added again. The lines kept by keepDrawn() go to `again`, in their order among those the
    // painter draws, but those of the caller's pen the picture hides. Whoever names the key vouches that they
    // would be the same pieces.
    bool takeKept(quint64 key, const DrawAgain &again = DrawAgain());
    // Right after begin(), in place of takeKept(): the picture last kept under `key` becomes the gathered coverage
    // but for the pixels that the `count` pieces at `changed` (logical coordinates: those gone since and those
    // come in their place) may reach. Those are gathered again from every piece added after, in the same order
    // as a fresh gathering; elsewhere the kept picture holds. False, and nothing taken, where it cannot be.
    // The lines kept by keepDrawn() that reach none of those pixels go to `again`, in their order, and are kept
    // again; the others are let go, for the pieces after draw theirs anew. Without `again`, a picture with such
    // lines is not taken.
    bool takeKeptBut(quint64 key, const QLineF *changed, int count, const DrawAgain &again = DrawAgain());
    // Whether takeKeptBut() took a picture: only the pixels it named are gathered again.
    bool isRegathering() const { return m_regather; }
    // While regathering: whether a piece within `near` logical pixels of the box round the `count` points
    // (logical coordinates) may reach a pixel gathered again; where not, it adds nothing.
    bool mayChange(const QPointF *points, int count, double near);
    // Gatherings that took a kept picture but for a few pieces' pixels, for tests.
    static int takeRegathered();
    // Pieces passed over because every pixel they touch was already covered whole, for tests.
    int skipped() const { return m_skipped; }
    // Whether a piece is first looked at against the tiles covered whole (the hub's disc, the tiles' reach, the
    // tiles it sweeps) before its pixels are. Tests switch the looks off: the picture must come out the same.
    // The radius of the disc around the hub that was last found covered whole, in device pixels, for tests.
    double hubRadius() const { return m_hubRadius; }
    // The ring around the hub that was last found covered whole, in device pixels from the hub, for tests.
    double ringInner() const { return m_ringInner; }
    double ringOuter() const { return m_ringOuter; }
    static bool looksAhead();
    static void setLooksAhead(bool on);

private:
    struct Box
    {
        double mx, my, ux, uy, halfLength, halfWidth;
    };
    // The pixels of a row inside a box: along each of its two axes, the span is a moving window of fixed width.
    // The window's ends are kept as pixel places, so that a row's span takes a multiply-add per end.
    struct Rows
    {
        Rows(const Box &box, int width);
        // The pixels of the row whose centre is at height y, cut to the region; false when none.
        bool span(double y, int *first, int *last) const;
        // Columns that hold the spans of every row from y0 to y1 (centres), cut to the region, maybe wider.
        void band(double y0, double y1, int *first, int *last) const;
        // From row `top` to `bottom`, where every window end stays well inside the range of fixed numbers of
        // 1 / 2^32 pixel, the spans are taken in them: integers from row to row, no rounding of a double.
        void fix(int top, int bottom);
        bool spanAt(int row, int *first, int *last) const;
        double my;
        double slope[2], low[2], high[2];
        double flatSlope[2], level[2];
        bool anyFlat;
        double w;
        bool fixed = false;
        int fixedTop = 0;
        int64_t lowAt[2], highAt[2], step[2];
    };
    // Whether every tile within `reach` of the piece from (ax, ay) to (bx, by) (device pixels, relative to the
    // region) is covered whole; looked at in blocks first, then in tiles where a block is not.
    bool sweptCovered(double ax, double ay, double bx, double by, double reach) const;
    // True when the tile of the point `reach` out from the piece's end farther from the hub is not covered whole
    // or lies outside the region: then not every tile within `reach` of the piece is, and the looks at them need
    // not be taken.
    bool farTileOpen(double ax, double ay, double bx, double by, double reach) const;
    // The radius around the hub within which every tile is covered whole.
    void measureHub();
    // hubReach() of the disc last measured.
    void updateHubReach();
    // The widest ring around the hub, inside the region, within which every tile is covered whole.
    void measureRing();
    // For each sector round the hub, how far from it every tile is covered whole, up to a band past its disc.
    void measureSectors();
    // Whether every pixel within `reach` of the piece from (ax, ay) to (bx, by) (device pixels, relative to the
    // region), no point of which is nearer the hub than `nearest`, lies nearer it than its sectors are covered whole.
    bool sectorsCovered(double ax, double ay, double bx, double by, double nearest, double reach) const;
    // For each tile, how many tiles away in rows or columns the nearest one not covered whole is: every tile
    // nearer is covered whole. Coverage only grows, so an old measure errs on the safe side.
    void measureReach();
    // Whether the square of pixels within `half` of (x, y) lies in tiles covered whole by that measure; a piece
    // is cut in two up to `depth` times where its whole square does not.
    bool reachCovered(double ax, double ay, double bx, double by, double reach, int depth) const;
    bool tilesCovered(int top, int bottom, int left, int right) const;
    // Whether any tile from column `left` to `right` and row `top` to `bottom` is gathered again.
    bool changedTilesIn(int left, int right, int top, int bottom) const;
    // The sums of the tiles gathered again that are not covered whole yet, and the box round them.
    void setChangedBox(int left, int top, int right, int bottom);
    void sumOpenChanged();
    // Lets go of the tiles gathered again that are covered whole by now; sums them again once many are.
    void siftOpenChanged();
    void markCovered(int row, int column);

    QPainter *m_painter = nullptr;
    bool m_active = false;
    double m_sx = 1, m_sy = 1, m_dx = 0, m_dy = 0;
    double m_halfWidth = 0; // of the pen on the device
    quint32 m_color = 0; // premultiplied
    QRect m_region; // device pixels that can show
    QRect m_touched; // within the region, relative to it
    int m_words = 0; // per row of bits
    int m_tileWords = 0; // per row of tiles
    int m_tilesAcross = 0;
    int m_tilesDown = 0;
    std::vector<uint8_t> *m_alpha = nullptr; // per pixel, 0 to 255
    std::vector<uint64_t> m_bits; // a pixel is covered whole
    std::vector<uint64_t> m_fullTiles; // all 4 x 4 pixels of a tile are covered whole
    std::vector<uint8_t> m_tileCounts;
    int m_blockWords = 0; // per row of blocks
    int m_blocksAcross = 0;
    int m_blocksDown = 0;
    std::vector<uint64_t> m_fullBlocks; // all 4 x 4 tiles of a block are covered whole
    std::vector<uint8_t> m_blockCounts;
    int m_skipped = 0;
    quint64 m_keepKey = 0;
    bool m_taken = false;
    // Taken but for the pixels in the tiles marked here (device pixels, relative to the region, within the box).
    bool m_regather = false;
    std::vector<uint64_t> m_changedTiles;
    std::vector<uint8_t> m_dropped; // per line drawn aside of the picture taken, while taking it
    std::vector<int> m_openChanged; // tiles gathered again, not yet covered whole when last looked at
    std::vector<int> m_changedSums; // of those, above and left of each tile corner, when last summed
    size_t m_openSummed = 0;
    int m_regatherLooks = 0;
    double m_changedLeft = 0, m_changedTop = 0, m_changedRight = -1, m_changedBottom = -1;
    std::vector<QLineF> m_painted; // pieces left to the painter, in their order, while keeping
    std::vector<Drawn> m_drawn; // lines the caller drew itself, while keeping
    bool m_hasHub = false;
    double m_hubX = 0, m_hubY = 0; // device pixels, relative to the region
    double m_hubRadius = 0;
    double m_hubReach = 0; // logical pixels, see hubReach()
    double m_ringInner = 0, m_ringOuter = 0; // device pixels from the hub; every tile in between is covered whole
    std::vector<int> m_ringOpen; // per whole pixel of distance from the hub, while measured
    // Per sector round the hub and per run of sectors, see measureSectors; empty while not measured.
    std::vector<float> m_sectorWhole;
    int m_sectors = 0; // a power of two
    int m_missed = 0; // pieces looked at past the hub and the reach since they were last measured
    int m_missLimit = 0;
    int m_ringMissed = 0; // the same, since the hub was last measured
    std::vector<uint8_t> m_reach; // per tile, see measureReach
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSTROKECOVERAGE_P_H
