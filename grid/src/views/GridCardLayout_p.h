#ifndef VORLIN_GRIDCARDLAYOUT_P_H
#define VORLIN_GRIDCARDLAYOUT_P_H

#include <QtCore/QList>
#include <QtCore/QRect>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The arithmetic of the card layout: how many cards a line takes, which cards share a line
// with a given one, and how cards flow, break into lines and align. Orientation 1 runs cards
// along x and stacks lines along y; orientation 2 the other way round.
namespace GridCardLayout {

enum EntryKind { DataEntry = 0, GroupEntry = 1, SummaryEntry = 2 };

struct Entry
{
    EntryKind kind = DataEntry;
    int along = 0;   // card extent along the line (data entries)
    int across = 0;  // extent across the line
    int indent = 0;  // grouping indent of a data entry
    QRect rect;      // the result, in layout coordinates
    int cardOffset = 0; // shift of the card inside the first entry of an aligned line
};

// Cards on one line: at least one; the maximum applies only when it is 1 or more (-1: no limit).
VORLIN_GRID_EXPORT int cardsPerLine(int viewportAcross, int indent, int cardExtent, int minimum, int maximum);

// The first row of the line that holds rowIndex and the number of rows on that line.
// groupRow is the row index of the card's group row, -1 without grouping; groupEnd is one past
// the group's last row (ignored without grouping).
VORLIN_GRID_EXPORT int recordStart(int rowIndex, bool dataRow, int groupRow, int groupEnd, int rowCount, int perLine,
                                   int *count);

// The running state of one flow: where the next entry goes and the line being filled.
struct Cursor
{
    int along = 0;
    int across = 0;
    int lineExtent = 0;
    int lineStart = 0;
};

// Places one entry at the cursor; true when it had to open a new line, which ends the line
// [cursor.lineStart, index - 1] (the caller aligns it, then sets lineStart to index).
// brokenExtent gets the extent across of the line that ended.
VORLIN_GRID_EXPORT bool place(Cursor &cursor, Entry &entry, int crossSize, int orientation, int *brokenExtent = nullptr);

// Aligns the finished line [from, to]: far or centre alignment along, and with autoHeight every
// card as tall as the tallest one; cardOffset of the first entry gets its card's shift.
VORLIN_GRID_EXPORT void alignLine(QList<Entry> &entries, int from, int to, int crossSize, Qt::Alignment alignment,
                                  bool autoHeight, int orientation);

// Places every entry in turn, breaking lines at crossSize and aligning each finished line.
VORLIN_GRID_EXPORT void flow(QList<Entry> &entries, int crossSize, Qt::Alignment alignment, bool autoHeight,
                             int orientation);

} // namespace GridCardLayout

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDLAYOUT_P_H
