#ifndef VORLIN_CHARTMARKERCOPIES_P_H
#define VORLIN_CHARTMARKERCOPIES_P_H

#include "painter/ChartDirectBlend_p.h"

#include <VorlinGlobal/VorlinGlobal.h>

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <vector>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class ChartMarker;

// What the series that copy one image of a marker to each of their points on whole pixels share.

// How far from its centre a marker can draw, in whole pixels.
int vln_chartMarkerReach(const ChartMarker *marker);

// The marker drawn once with its centre at (half, half) on a transparent square of `side` device pixels at
// `ratio` device pixels a pixel, under the painter's hints.
QImage vln_chartMarkerImage(QPainter *painter, ChartMarker *marker, int half, int side, double ratio,
        const QColor &start, const QColor &final, const QColor &border);

// Where a painter scales by a whole factor from 2 to 8 alike on both axes, from whole device pixels (a screen of
// ratio 2), a marker at a whole pixel lands on whole device pixels: its copy, made at that scale, is blended
// there. The target in device pixels and the factor in `scale`, or no target.
ChartDirectTarget vln_chartScaledMarkerTarget(QPainter *painter, double *scale);

// What painting one marker does to each pixel of its square, learnt from the painter itself: the marker is painted
// over every level of a plain background, and the pixel's new value noted for each. A blend changes each channel
// by that channel alone, so these tables give the painter's own result over any pixel, however many times its
// fill and outline blend there. Most pixels are kept, set or blended once; the others keep their tables.
class ChartMarkerEffect
{
public:
    // Learns the marker painted by `painter`'s like (its hints, pen and brush) with its centre at (half, half) of
    // a square of `side` device pixels at a whole `ratio` of device pixels a pixel. False when the painter's
    // brush would not paint the same at every place.
    bool learn(QPainter *painter, ChartMarker *marker, int half, int side, int ratio, const QColor &start,
            const QColor &final, const QColor &border);
    int side() const { return m_side; }
    // For ChartCoveredCopies: ink where the marker changes a pixel, opaque where it sets it whatever lay beneath;
    // the pixels it sets alone, and those it blends alone.
    const QImage &mask() const { return m_mask; }
    const QImage &setMask() const { return m_setMask; }
    const QImage &blendMask() const { return m_blendMask; }
    // Paints the marker `times` times in a row with the top left of its square at the device pixel `corner`,
    // onto the premultiplied pixels of `target` within its clip. Of the pixels it sets, only those of the rows
    // in `setRows` are set, and of those it blends only the rows in `blendRows` (a bit a row from the top): where
    // later markers set every pixel of a row again, what is laid there first changes nothing.
    void apply(const ChartDirectTarget &target, const QPoint &corner, int times, quint64 setRows = ~quint64(0),
            quint64 blendRows = ~quint64(0)) const;

private:
    enum Kind : quint8 { Keep, Set, Blend, Table };
    struct Blended
    {
        int x;
        Kind kind;
        uint value; // Blend: the source; Table: the first byte of its tables
    };
    int m_side = 0;
    std::vector<uint> m_values; // what Set pixels are set to, row by row
    // Per row, the runs of Set pixels [first, last) and the pixels blended, from m_setRows[y] and m_blendRows[y]
    // to those of the next row.
    std::vector<std::pair<int, int>> m_sets;
    std::vector<int> m_setRows;
    std::vector<Blended> m_blended;
    std::vector<int> m_blendRows;
    std::vector<quint8> m_tables; // per pixel of kind Table, 256 values for each of the four bytes of a pixel
    QImage m_mask, m_setMask, m_blendMask;
};

// Which copies of marker images, blended in order at whole pixels, leave a pixel of their own showing. Walked
// back from the last copy: a copy is hidden when every pixel it inks is one that a later copy covers with an
// opaque pixel, since blending over that pixel replaces it whatever lay beneath. Rows of bits over the target's
// clip, with a word of set bits on either side: pixels outside the clip count as covered, being never drawn.
class ChartCoveredCopies
{
public:
    // False when the area is empty.
    bool begin(const QRect &area);
    // The same with `marker` as shape 0; false when it cannot be tested (see addShape).
    bool begin(const QImage &marker, const QRect &area) { return begin(area) && addShape(marker) == 0; }
    // Learns which pixels of an image ink and which are opaque; its number, or -1 when it is wider than one
    // word of bits or not premultiplied.
    int addShape(const QImage &marker);

    // Whether the copy of `shape` with its top left at `corner` (device pixels) is hidden; if not, its opaque
    // pixels now cover those of the copies before it.
    bool hiddenElseCover(const QPoint &corner, int shape = 0)
    {
        if (covered(corner, shape))
            return true;
        cover(corner, shape);
        return false;
    }
    // Whether every pixel the copy inks is covered by those after it.
    bool covered(const QPoint &corner, int shape) const;
    // The rows of the copy (a bit a row from the top, for shapes up to 64 rows high) with a pixel inked that
    // those after it do not cover; a row outside the area is covered.
    quint64 uncoveredRows(const QPoint &corner, int shape) const
    {
        quint64 rows = 0;
        uncoveredRows(corner, shape, shape, &rows, &rows);
        return rows;
    }
    // The same for two shapes of one height at once.
    void uncoveredRows(const QPoint &corner, int shape, int other, quint64 *rows, quint64 *otherRows) const;
    // Lets the copy's opaque pixels cover those of the copies before it.
    void cover(const QPoint &corner, int shape);

private:
    struct Shape
    {
        size_t first = 0; // its rows in m_ink and m_opaque
        int height = 0;
    };
    QRect m_area;
    int m_words = 0;
    std::vector<quint64> m_bits, m_ink, m_opaque;
    std::vector<Shape> m_shapes;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTMARKERCOPIES_P_H
