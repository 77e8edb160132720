/*
 * Computes card positions as pure arithmetic on entries and a cursor. flow() feeds entries to
 * place(), which opens a new line when one does not fit; the finished line then goes to
 * alignLine(), which shifts and stretches the rectangles already set. cardsPerLine() and
 * recordStart() answer line questions without running a flow.
 */
#include "GridCardLayout_p.h"

#include <limits>

VORLIN_BEGIN_NAMESPACE

namespace GridCardLayout {

int cardsPerLine(int viewportAcross, int indent, int cardExtent, int minimum, int maximum)
{
    // Widened to 64 bits so the subtraction cannot overflow. With 300 across, indent 20 and cards
    // of 100, room is 280 and two cards fit.
    const qint64 room = qMax<qint64>(0, qint64(viewportAcross) - indent);
    int count = cardExtent > 0 ? int(qMin<qint64>(std::numeric_limits<int>::max(), room / cardExtent)) : 1;
    // The minimum is applied first, so a smaller maximum wins over it.
    count = qMax(count, minimum);
    // -1 means no limit; lowering to it made every view one card wide.
    if (maximum >= 1)
        count = qMin(count, maximum);
    return count <= 0 ? 1 : count;
}

int recordStart(int rowIndex, bool dataRow, int groupRow, int groupEnd, int rowCount, int perLine, int *count)
{
    // Rows that are not data rows stand alone on their line.
    if (rowIndex < 0 || !dataRow) {
        if (count)
            *count = 1;
        return rowIndex;
    }
    const int n = qMax(1, perLine);
    const int first = groupRow + 1;
    const int p = qMax(0, rowIndex - first);
    // Rounds down to a line start within the group. With groupRow 4, three per line and row 9,
    // first is 5, p is 4 and start is 8; a groupEnd of 10 leaves a count of 2.
    const int start = first + p - p % n;
    const int end = groupRow >= 0 ? groupEnd : rowCount;
    if (count)
        *count = qMax(1, int(qMin<qint64>(end, qint64(start) + n) - start));
    return start;
}

namespace {

// Along and across pieces of a rectangle for the orientation.
int startAlong(const QRect &r, int o) { return o == 1 ? r.left() : r.top(); }
// QRect's right() and bottom() name the last pixel inside, hence the +1 and -1 in the extent sums
// below.
int endAlong(const QRect &r, int o) { return o == 1 ? r.right() : r.bottom(); }
int startAcross(const QRect &r, int o) { return o == 1 ? r.top() : r.left(); }
int extentAcross(const QRect &r, int o) { return o == 1 ? r.height() : r.width(); }

QRect makeRect(int along, int across, int alongExtent, int acrossExtent, int o)
{
    return o == 1 ? QRect(along, across, alongExtent, acrossExtent) : QRect(across, along, acrossExtent, alongExtent);
}

} // namespace

void alignLine(QList<Entry> &entries, int from, int to, int crossSize, Qt::Alignment alignment, bool autoHeight,
               int orientation)
{
    const int o = orientation == 2 ? 2 : 1;
    // Also turns away the empty range that flow() passes for an empty list.
    if (from > to || from < 0 || to >= entries.size() || entries.at(from).kind != DataEntry)
        return;
    const bool centre = alignment & (o == 1 ? Qt::AlignHCenter : Qt::AlignVCenter);
    const bool far = alignment & (o == 1 ? Qt::AlignRight : Qt::AlignBottom);
    if (!centre && !far && !autoHeight)
        return;
    int h = -1;
    if (autoHeight) {
        for (int k = from; k <= to; ++k)
            h = qMax(h, extentAcross(entries.at(k).rect, o));
    }
    const int n = to - from + 1;
    const int free = crossSize - endAlong(entries.at(to).rect, o) - 1;
    // Centring spreads the free space into n + 1 gaps. Two cards with 100 free get f = 33 and
    // shifts of 33 and 66.
    const int f = centre ? free / (n + 1) : far ? free : 0;
    for (int k = to; k >= from; --k) {
        Entry &e = entries[k];
        if (e.kind != DataEntry)
            break;
        const int index = k - from;
        const int shift = centre ? f * (index + 1) : f;
        const int across = startAcross(e.rect, o);
        const int acrossExtent = h > 0 ? h : extentAcross(e.rect, o);
        int start = startAlong(e.rect, o);
        int end = endAlong(e.rect, o);
        // The first card keeps its start, which carries the indent area; its card moves inside it.
        if (index == 0) {
            end += shift;
        } else {
            start += shift;
            end += shift;
        }
        e.rect = makeRect(start, across, end - start + 1, acrossExtent, o);
        // Subtracting indent and card extent from the widened entry leaves the shift: 153 - 20 -
        // 100 = 33.
        if (index == 0)
            e.cardOffset = (end - start + 1) - e.indent - e.along;
    }
}

bool place(Cursor &cursor, Entry &e, int crossSize, int orientation, int *brokenExtent)
{
    const int o = orientation == 2 ? 2 : 1;
    const bool data = e.kind == DataEntry;
    const int d = data ? qMax(0, e.along) : qMax(0, crossSize);
    const int extent = qMax(0, e.across);
    const int indent = data ? qMax(0, e.indent) : 0;
    bool broke = false;
    // The indent is left out of this test but has already advanced the cursor. At crossSize 300
    // with indent 20, two cards of 100 reach 220, so the third breaks.
    if (qint64(d) + cursor.along > crossSize) {
        if (brokenExtent)
            *brokenExtent = cursor.lineExtent;
        cursor.along = 0;
        // Saturates at the int maximum instead of wrapping to negative positions.
        cursor.across = int(qMin<qint64>(std::numeric_limits<int>::max(), qint64(cursor.across) + cursor.lineExtent));
        cursor.lineExtent = 0;
        broke = true;
    }
    // Only a line's first card carries the indent.
    const int m = data && cursor.along == 0 ? int(qMin<qint64>(std::numeric_limits<int>::max(), qint64(d) + indent)) : d;
    e.rect = makeRect(cursor.along, cursor.across, m, extent, o);
    e.cardOffset = 0;
    cursor.along = int(qMin<qint64>(std::numeric_limits<int>::max(), qint64(cursor.along) + m));
    cursor.lineExtent = qMax(cursor.lineExtent, extent);
    return broke;
}

void flow(QList<Entry> &entries, int crossSize, Qt::Alignment alignment, bool autoHeight, int orientation)
{
    Cursor cursor;
    for (int i = 0; i < entries.size(); ++i) {
        if (place(cursor, entries[i], crossSize, orientation)) {
            // Must run before lineStart moves on, as it still marks the finished line.
            alignLine(entries, cursor.lineStart, i - 1, crossSize, alignment, autoHeight, orientation);
            cursor.lineStart = i;
        }
    }
    // No later entry breaks the last line, so it is aligned here.
    alignLine(entries, cursor.lineStart, int(entries.size()) - 1, crossSize, alignment, autoHeight, orientation);
}

} // namespace GridCardLayout

VORLIN_END_NAMESPACE
