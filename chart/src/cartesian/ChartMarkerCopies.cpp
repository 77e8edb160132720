/*
 * Draws many copies of one marker by writing to the target's pixels instead of painting the marker
 * each time. ChartMarkerEffect::learn() finds out what the marker does to any pixel beneath it,
 * and apply() replays that at a given place. ChartCoveredCopies keeps a bitmap of the pixels
 * hidden by opaque parts of other copies, so that copies or rows that cannot show are skipped. It
 * needs begin(), then addShape(), then the copies from the topmost down, each asked about before
 * it is passed to cover(). The row masks from uncoveredRows() have the form apply() takes.
 */
#include "ChartMarkerCopies_p.h"
#include "ChartMarker.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

int vln_chartMarkerReach(const ChartMarker *marker)
{
    // The polygons but the square reach size / sqrt(2) - 1, past half the size once markers grow; the outline
    // and its antialiased rim add up to three pixels beyond.
    const int size = qMax(0, qMin(marker->size(), INT_MAX / 2));
    // Size 8 gives max(4, 5) + 3 = 8, size 100 gives max(50, 70) + 3 = 73. The clamp above keeps
    // the sum within int, and a negative size counts as 0.
    return qMax(size / 2, int(std::ceil(float(size) / 1.4142135f - 1.0f))) + 3;
}

QImage vln_chartMarkerImage(QPainter *painter, ChartMarker *marker, int half, int side, double ratio,
        const QColor &start, const QColor &final, const QColor &border)
{
    QImage made(side, side, QImage::Format_ARGB32_Premultiplied);
    // The side is in device pixels while the marker is painted in logical ones, so the ratio must
    // be set before the painter opens.
    made.setDevicePixelRatio(ratio);
    made.fill(Qt::transparent);
    QPainter p(&made);
    p.setRenderHints(painter->renderHints());
    marker->paint(&p, QPointF(half, half), start, final, border);
    p.end();
    return made;
}

ChartDirectTarget vln_chartScaledMarkerTarget(QPainter *painter, double *scale)
{
    const QTransform device = painter->deviceTransform();
    const double f = device.m11();
    *scale = f;
    // Direct writing needs one whole factor from 2 to 8 in both directions and a whole shift, so
    // that a copy starts on a device pixel. Anything else gives a default target, though the scale
    // has been written by then.
    if (device.type() == QTransform::TxScale && f == device.m22() && f >= 2 && f <= 8 && f == std::floor(f)
            && device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy())
            && std::fabs(device.dx()) < 1e9 && std::fabs(device.dy()) < 1e9)
        return ChartDirectTarget::ofDevice(painter);
    return ChartDirectTarget();
}

namespace {
// The widest square learnt, in device pixels: its tables are made from 256 paints of the marker.
const int kLargestLearnt = 128;

// One byte of a premultiplied pixel times a / 255, rounded as the raster engine rounds it.
inline uint byteTimes(uint x, uint a)
{
    // Divides by 255 without a division: 200 times 128 is 25600, plus 100 plus 128 is 25828, and
    // shifted by 8 that gives 100.
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}
} // namespace

// Paints the marker over 256 tiles, one for each value a byte can have, and reads back what became
// of each pixel. As all four bytes of a tile's pixels start equal, one pass shows the effect on
// every channel, provided a channel's result depends on that channel alone. On false the effect
// learnt before stays as it was.
bool ChartMarkerEffect::learn(QPainter *painter, ChartMarker *marker, int half, int side, int ratio,
        const QColor &start, const QColor &final, const QColor &border)
{
    const QBrush brush = painter->brush();
    // The side must match the logical tile exactly, or the tiles would not start at rows v * side:
    // half 8 at ratio 2 needs side 34. A patterned brush is refused, as its result may vary with
    // the position.
    if ((brush.style() != Qt::NoBrush && brush.style() != Qt::SolidPattern) || ratio < 1 || side <= 0
            || side > kLargestLearnt || side != (2 * half + 1) * ratio)
        return false;
    const int levels = 256;
    const int tile = 2 * half + 1; // in pixels
    // At the largest side, 128, this takes 128 * 128 * 256 pixels of four bytes, 16 MB.
    QImage levelsImage(side, side * levels, QImage::Format_ARGB32_Premultiplied);
    for (int v = 0; v < levels; ++v) {
        for (int y = 0; y < side; ++y) {
            uint *line = reinterpret_cast<uint *>(levelsImage.scanLine(v * side + y));
            std::fill(line, line + side, uint(v) * 0x01010101u);
        }
    }
    levelsImage.setDevicePixelRatio(ratio);
    {
        // The block closes the painter before the image is read back.
        QPainter p(&levelsImage);
        p.setRenderHints(painter->renderHints());
        p.setPen(painter->pen());
        p.setBrush(brush);
        for (int v = 0; v < levels; ++v)
            marker->paint(&p, QPointF(half, half + v * tile), start, final, border);
    }
    m_side = side;
    m_values.assign(size_t(side) * size_t(side), 0);
    m_sets.clear();
    // Row y owns the entries from m_setRows[y] up to m_setRows[y + 1]; the extra last element
    // closes the final row. m_blendRows works the same way.
    m_setRows.assign(size_t(side) + 1, 0);
    m_blended.clear();
    m_blendRows.assign(size_t(side) + 1, 0);
    m_tables.clear();
    m_mask = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_mask.fill(0);
    m_setMask = m_mask;
    m_blendMask = m_mask;
    std::vector<uint> after(levels);
    for (int y = 0; y < side; ++y) {
        uint *maskLine = reinterpret_cast<uint *>(m_mask.scanLine(y));
        uint *setLine = reinterpret_cast<uint *>(m_setMask.scanLine(y));
        uint *blendLine = reinterpret_cast<uint *>(m_blendMask.scanLine(y));
        m_setRows[size_t(y)] = int(m_sets.size());
        m_blendRows[size_t(y)] = int(m_blended.size());
        for (int x = 0; x < side; ++x) {
            bool keeps = true, sets = true, blends = true;
            for (int v = 0; v < levels; ++v) {
                after[size_t(v)] = reinterpret_cast<const uint *>(levelsImage.constScanLine(v * side + y))[x];
                keeps = keeps && after[size_t(v)] == uint(v) * 0x01010101u;
                sets = sets && after[size_t(v)] == after[0];
            }
            // The result over transparent black is the source colour itself. The pixel is a plain
            // blend if source plus background times (255 - alpha) / 255 gives the painted result
            // for all 256 values.
            const uint source = after[0], keep = 255 - (source >> 24);
            for (int v = 0; v < levels && blends; ++v) {
                for (int shift = 0; shift < 32 && blends; shift += 8)
                    blends = ((after[size_t(v)] >> shift) & 0xff)
                            == ((source >> shift) & 0xff) + byteTimes(uint(v), keep);
            }
            if (keeps)
                continue;
            // Tested before the blend: an opaque pixel passes that test too, but as part of a run
            // it can be copied in one go.
            if (sets) {
                m_values[size_t(y) * size_t(side) + size_t(x)] = source;
                // In the masks, full alpha means replaced and alpha 1 means changed; addShape()
                // reads the first as opaque and the second as mere ink.
                maskLine[x] = setLine[x] = 0xff000000u;
                // Runs are half open, so pixels 3 to 5 become {3, 6}. The size check stops a run
                // of the row above from being continued here.
                if (!m_sets.empty() && int(m_sets.size()) > m_setRows[size_t(y)] && m_sets.back().second == x)
                    m_sets.back().second = x + 1;
                else
                    m_sets.push_back({x, x + 1});
                continue;
            }
            maskLine[x] = blendLine[x] = 0x01000000u;
            if (blends) {
                m_blended.push_back({x, Blend, source});
                continue;
            }
            // The value is the offset of four tables of 256 bytes, lowest byte of the pixel first;
            // the third such pixel starts at 2048.
            m_blended.push_back({x, Table, uint(m_tables.size())});
            for (int shift = 0; shift < 32; shift += 8) {
                for (int v = 0; v < levels; ++v)
                    m_tables.push_back(quint8(after[size_t(v)] >> shift));
            }
        }
    }
    m_setRows[size_t(side)] = int(m_sets.size());
    m_blendRows[size_t(side)] = int(m_blended.size());
    return true;
}

// Gives the result of painting the marker `times` times at one place. Replaced pixels are written
// once, since repeating them changes nothing; the others are worked out again for each copy. Bit j
// of a row mask asks for row j of the marker.
void ChartMarkerEffect::apply(
        const ChartDirectTarget &target, const QPoint &corner, int times, quint64 setRows, quint64 blendRows) const
{
    const QPoint origin = corner + target.shift;
    const QRect r = QRect(origin, QSize(m_side, m_side)) & target.clip;
    if (r.isEmpty() || times <= 0)
        return;
    // Columns count from the marker's corner: with the origin at -3 and the clip starting at 0,
    // left is 3.
    const int left = r.left() - origin.x(), right = r.right() + 1 - origin.x();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int sy = y - origin.y();
        // The masks hold 64 rows; rows from 64 on are drawn regardless.
        const quint64 bit = sy < 64 ? quint64(1) << sy : 0;
        const bool sets = sy >= 64 || (setRows & bit), blends = sy >= 64 || (blendRows & bit);
        if (!sets && !blends)
            continue;
        uint *d = reinterpret_cast<uint *>(target.bits + y * target.bytesPerLine) + origin.x();
        if (sets) {
            const uint *values = m_values.data() + size_t(sy) * size_t(m_side);
            for (int k = m_setRows[size_t(sy)]; k < m_setRows[size_t(sy) + 1]; ++k) {
                const int from = qMax(left, m_sets[size_t(k)].first), to = qMin(right, m_sets[size_t(k)].second);
                if (to > from)
                    std::memcpy(d + from, values + from, size_t(to - from) * sizeof(uint));
            }
        }
        for (int k = blends ? m_blendRows[size_t(sy)] : 0; blends && k < m_blendRows[size_t(sy) + 1]; ++k) {
            const Blended &pixel = m_blended[size_t(k)];
            if (pixel.x < left || pixel.x >= right)
                continue;
            uint v = d[pixel.x];
            if (pixel.kind == Blend) {
                const uint keep = 255 - (pixel.value >> 24);
                for (int t = 0; t < times; ++t) {
                    const uint next = pixel.value + ChartDirectTarget::byteMul(v, keep);
                    // The next value depends on the current one alone, so once a copy changes
                    // nothing, no later one will. This keeps large counts cheap.
                    if (next == v)
                        break;
                    v = next;
                }
            } else {
                const quint8 *table = m_tables.data() + pixel.value;
                for (int t = 0; t < times; ++t) {
                    const uint next = uint(table[v & 0xff]) | uint(table[256 + ((v >> 8) & 0xff)]) << 8
                            | uint(table[512 + ((v >> 16) & 0xff)]) << 16 | uint(table[768 + (v >> 24)]) << 24;
                    if (next == v)
                        break;
                    v = next;
                }
            }
            d[pixel.x] = v;
        }
    }
}

// Sets up one bit per pixel of the area, with a spare word at both ends of a row. Everything
// beside the area starts as covered, since it is clipped anyway. Shapes added earlier are dropped,
// so their indices no longer hold.
bool ChartCoveredCopies::begin(const QRect &area)
{
    m_shapes.clear();
    m_ink.clear();
    m_opaque.clear();
    if (area.isEmpty())
        return false;
    m_area = area;
    // A width of 100 gives two words plus two spare ones; the last 28 bits of the second lie past
    // the area and are set below.
    m_words = (area.width() + 63) / 64 + 2;
    m_bits.assign(size_t(m_words) * size_t(area.height()), 0);
    const int tail = area.width() % 64;
    for (int y = 0; y < area.height(); ++y) {
        quint64 *row = m_bits.data() + size_t(y) * size_t(m_words);
        row[0] = row[m_words - 1] = ~quint64(0);
        if (tail)
            row[m_words - 2] = ~quint64(0) << tail;
    }
    return true;
}

int ChartCoveredCopies::addShape(const QImage &marker)
{
    // A marker row must fit into one 64-bit word. The methods below use the index unchecked, so -1
    // must not reach them.
    if (marker.width() > 64 || m_words == 0 || marker.format() != QImage::Format_ARGB32_Premultiplied)
        return -1;
    Shape shape {m_ink.size(), marker.height()};
    m_ink.resize(m_ink.size() + size_t(marker.height()), 0);
    m_opaque.resize(m_ink.size(), 0);
    for (int y = 0; y < marker.height(); ++y) {
        const uint *line = reinterpret_cast<const uint *>(marker.constScanLine(y));
        quint64 ink = 0, opaque = 0;
        for (int x = 0; x < marker.width(); ++x) {
            if (line[x] != 0)
                ink |= quint64(1) << x;
            if (line[x] >= 0xff000000u)
                opaque |= quint64(1) << x;
        }
        m_ink[shape.first + size_t(y)] = ink;
        m_opaque[shape.first + size_t(y)] = opaque;
    }
    m_shapes.push_back(shape);
    return int(m_shapes.size()) - 1;
}

bool ChartCoveredCopies::covered(const QPoint &corner, int shapeIndex) const
{
    const Shape &shape = m_shapes[size_t(shapeIndex)];
    const quint64 *ink = m_ink.data() + shape.first;
    // The 64 skips the spare word on the left: a corner 10 pixels left of the area gives bit 54,
    // still inside the row.
    const qint64 bit = qint64(corner.x()) - m_area.left() + 64;
    const qint64 top = qint64(corner.y()) - m_area.top();
    const int height = shape.height;
    // Too far to the side for the bitmap answers false, so such a copy counts as visible; above or
    // below the area answers true.
    if (bit < 0 || bit + 64 > qint64(m_words) * 64 || top + height <= 0 || top >= m_area.height())
        return bit >= 0 && bit + 64 <= qint64(m_words) * 64; // above or below the clip: never drawn
    const int word = int(bit >> 6), shift = int(bit & 63);
    const int from = int(qMax<qint64>(0, -top)), to = int(qMin<qint64>(height, m_area.height() - top));
    for (int j = from; j < to; ++j) {
        const quint64 *row = m_bits.data() + size_t(top + j) * size_t(m_words) + word;
        // Joins two words into the 64 pixels under the marker row. Shift 0 is handled apart
        // because shifting a 64-bit value by 64 is undefined.
        const quint64 under = shift ? (row[0] >> shift) | (row[1] << (64 - shift)) : row[0];
        if ((ink[j] & ~under) != 0)
            return false;
    }
    return true;
}

// Reports, for two shapes at the same corner, the rows with ink on a pixel not yet covered. The
// other shape must be at least as tall as the first, whose height sets the rows read from both.
void ChartCoveredCopies::uncoveredRows(
        const QPoint &corner, int shapeIndex, int otherIndex, quint64 *rows, quint64 *otherRows) const
{
    const Shape &shape = m_shapes[size_t(shapeIndex)];
    const quint64 *ink = m_ink.data() + shape.first;
    const quint64 *otherInk = m_ink.data() + m_shapes[size_t(otherIndex)].first;
    const qint64 bit = qint64(corner.x()) - m_area.left() + 64;
    const qint64 top = qint64(corner.y()) - m_area.top();
    const int height = qMin(shape.height, 64);
    *rows = *otherRows = 0;
    // Out of the bitmap's reach, all rows are reported as open.
    if (bit < 0 || bit + 64 > qint64(m_words) * 64) {
        *rows = *otherRows = height >= 64 ? ~quint64(0) : (quint64(1) << height) - 1;
        return;
    }
    if (top + height <= 0 || top >= m_area.height())
        return;
    const int word = int(bit >> 6), shift = int(bit & 63);
    const int from = int(qMax<qint64>(0, -top)), to = int(qMin<qint64>(height, m_area.height() - top));
    quint64 a = 0, b = 0;
    for (int j = from; j < to; ++j) {
        const quint64 *row = m_bits.data() + size_t(top + j) * size_t(m_words) + word;
        const quint64 open = ~(shift ? (row[0] >> shift) | (row[1] << (64 - shift)) : row[0]);
        a |= quint64((ink[j] & open) != 0) << j;
        b |= quint64((otherInk[j] & open) != 0) << j;
    }
    *rows |= a;
    *otherRows |= b;
}

// Marks the opaque pixels alone, as whatever lies under a translucent one still shows through.
// Calling it before covered() for the same copy would make the marker hide itself.
void ChartCoveredCopies::cover(const QPoint &corner, int shapeIndex)
{
    const Shape &shape = m_shapes[size_t(shapeIndex)];
    const quint64 *opaqueRows = m_opaque.data() + shape.first;
    const qint64 bit = qint64(corner.x()) - m_area.left() + 64;
    const qint64 top = qint64(corner.y()) - m_area.top();
    const int height = shape.height;
    if (bit < 0 || bit + 64 > qint64(m_words) * 64 || top + height <= 0 || top >= m_area.height())
        return;
    const int word = int(bit >> 6), shift = int(bit & 63);
    const int from = int(qMax<qint64>(0, -top)), to = int(qMin<qint64>(height, m_area.height() - top));
    for (int j = from; j < to; ++j) {
        quint64 *row = m_bits.data() + size_t(top + j) * size_t(m_words) + word;
        const quint64 opaque = opaqueRows[j];
        // The part that runs past this word goes into the next; bits falling into the spare words
        // change nothing, as those are all set.
        row[0] |= opaque << shift;
        if (shift)
            row[1] |= opaque >> (64 - shift);
    }
}

VORLIN_END_NAMESPACE
