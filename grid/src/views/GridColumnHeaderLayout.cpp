/*
 * Arranges a tree of column and band items into header rectangles and the matching cell places.
 * Structural calls such as addColumn, setParentColumn and moveColumn change the tree, invalidate()
 * discards cached order, limits and heights, and layoutItems() then shares out the widths and
 * places the top-level items, while bands place their own children from setGeometry. Columns run
 * left to right, or top to bottom in vertical orientation, where the items of one line share a
 * leader's width. Widths and limits are stored at zoom factor 1 and scaled when read. Limits and
 * visibility are cached per item and refreshed through update() when dirty.
 */
#include "GridColumnHeaderLayout.h"

#include <cmath>

#include <QtCore/QVarLengthArray>

#include <VorlinBase/DPIHelper.h>

#include "GridBandedTableView.h"
#include "GridCellPainting.h"
#include "GridColumn.h"
#include "GridTableView.h"
#include "GridTableViewOptions.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Summary lines get a little air of their own.
const int SummaryAllowance = 4;
// Limits beyond this come only from hostile callers; a wider column cannot be drawn anyway.
const int WidthLimit = 100000;

// Takes a 64-bit sum so that extra width plus limit cannot overflow before it is clamped; a
// negative sum becomes 0 and 250000 becomes 100000.
int sanitizedLimit(qint64 v)
{
    return int(qBound(qint64(0), v, qint64(WidthLimit)));
}

int clampInt(qint64 v)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
}
} // namespace

// Converts a stored width to whole pixels, rounding to the nearest: 33 at factor 1.25 is 41.25 and
// gives 41. A product that is not finite gives 0.
int GridColumnHeaderLayout::zoomed(double value, double factor)
{
    // 2^24 px, as for every coordinate of the primitives: no screen reaches it, and sums of
    // the items of a band or line stay within an int.
    const double v = value * factor;
    if (!std::isfinite(v))
        return 0;
    return int(std::lround(qBound(-16777216.0, v, 16777216.0)));
}

// ---------------------------------------------------------------------------------------------
// Column item

GridColumnHeaderItem::GridColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column)
    : m_layout(layout), m_column(column), m_geometry(0, 0, 0, 0)
{ }

GridColumnHeaderItem::~GridColumnHeaderItem() = default;

// Stores a width at zoom 1 without applying the column's limits, which the next layout pass does
// for visible items. Bounding before the comparison means that a repeated oversized value is seen
// as unchanged.
void GridColumnHeaderItem::setWidthValue(double width)
{
    // A stored width comes from files and callers; keep it a finite, sane number.
    if (!std::isfinite(width))
        return;
    const double bounded = qBound(0.0, width, 1.0e7);
    if (bounded == m_width)
        return;
    m_width = bounded;
    m_layout->noteInputChanged();
}

void GridColumnHeaderItem::setRowIndex(int index)
{
    if (m_rowIndex == index)
        return;
    m_rowIndex = index;
    m_layout->noteInputChanged();
}

void GridColumnHeaderItem::setRowSpan(int span)
{
    span = span <= 0 ? 1 : span;
    if (m_rowSpan == span)
        return;
    m_rowSpan = span;
    m_layout->noteInputChanged();
}

void GridColumnHeaderItem::setDirty()
{
    m_dirty = true;
    m_layout->noteInputChanged();
}

void GridColumnHeaderItem::setGeometry(const QRect &rect)
{
    m_geometry = rect;
    m_cellRectValid = false;
}

int GridColumnHeaderItem::rowSpan() const
{
    return m_rowSpan;
}

// Parent, children and the index hint are not copied, since they belong to the old layout's lists;
// GridColumnHeaderLayout::clone links parents and children afterwards.
void GridColumnHeaderItem::copyFieldsTo(GridColumnHeaderItem *other) const
{
    other->m_geometry = m_geometry;
    other->m_cellRect = m_cellRect;
    other->m_cellRectValid = m_cellRectValid;
    other->m_width = m_width;
    other->m_savedWidth = m_savedWidth;
    other->m_maxWidth = m_maxWidth;
    other->m_minWidth = m_minWidth;
    other->m_workWidth = m_workWidth;
    other->m_rowSpan = m_rowSpan;
    other->m_rowIndex = m_rowIndex;
    other->m_line = m_line;
    other->m_cellRow = m_cellRow;
    other->m_dirty = m_dirty;
    other->m_firstVisible = m_firstVisible;
    other->m_visible = m_visible;
}

GridColumnHeaderItem *GridColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    GridColumnHeaderItem *item = new GridColumnHeaderItem(layout, m_column);
    copyFieldsTo(item);
    return item;
}

QSize GridColumnHeaderItem::size() const
{
    return QSize(width(), m_layout->columnHeaderHeight() * rowSpan());
}

bool GridColumnHeaderItem::isBottom() const
{
    if (m_layout->isVertical())
        return m_line == m_layout->rowCount() - 1;
    return m_cellRow + rowSpan() == m_layout->columnCount();
}

// Horizontally an item has its own limits, raised by the extra width: a minimum of 20 with 16
// extra is 36. Vertically the siblings with one row index share a line, which gets the largest
// minimum and the smallest maximum: 20 to 100 beside 60 to 300 gives 60 to 100 when there is no
// extra width.
void GridColumnHeaderItem::updateLimits()
{
    if (!m_column)
        return;
    if (!m_layout->isVertical()) {
        const qint64 extra = m_column->extraWidth();
        m_minWidth = sanitizedLimit(extra + m_column->minWidth());
        m_maxWidth = sanitizedLimit(extra + m_column->maxWidth());
        return;
    }
    // The limits belong to the whole line in vertical orientation.
    int maxW = 10000;
    int minW = 20;
    for (GridColumnHeaderItem *s : siblings()) {
        if (s->m_rowIndex != m_rowIndex || !s->m_column)
            continue;
        const qint64 extra = s->m_column->extraWidth();
        maxW = qMin(maxW, sanitizedLimit(extra + s->m_column->maxWidth()));
        minW = qMax(minW, sanitizedLimit(extra + s->m_column->minWidth()));
    }
    m_maxWidth = maxW;
    m_minWidth = minW;
}

const QList<GridColumnHeaderItem *> &GridColumnHeaderItem::siblings() const
{
    return m_parent ? m_parent->m_children : m_layout->m_rootItems;
}

int GridColumnHeaderItem::depth() const
{
    int d = 1;
    for (const GridColumnHeaderItem *p = m_parent; p; p = p->m_parent)
        ++d;
    return d;
}

int GridColumnHeaderItem::indexInParent() const
{
    // Items mostly keep their places between two looks: the last place is tried first.
    const QList<GridColumnHeaderItem *> &list = siblings();
    const int n = int(list.size());
    if (m_indexHint >= 0 && m_indexHint < n) {
        if (list.at(m_indexHint) == this)
            return m_indexHint;
        // A move elsewhere shifts an item by a few places: looked for outwards from the last one.
        for (int d = 1; m_indexHint - d >= 0 || m_indexHint + d < n; ++d) {
            // With a hint of 5 and the item now at 7, the search looks at 6, 4 and then 7. It goes
            // on until both ends are passed, so an item that is in the list is found.
            if (m_indexHint + d < n && list.at(m_indexHint + d) == this)
                return m_indexHint += d;
            if (m_indexHint - d >= 0 && list.at(m_indexHint - d) == this)
                return m_indexHint -= d;
        }
        return m_indexHint = -1;
    }
    return m_indexHint = int(list.indexOf(const_cast<GridColumnHeaderItem *>(this)));
}

// The index is clamped to the list, so 9 in a list of three moves the item to place 2. An item
// missing from its list is left alone.
void GridColumnHeaderItem::moveTo(int index)
{
    QList<GridColumnHeaderItem *> &list = m_parent ? m_parent->m_children : m_layout->m_rootItems;
    const int from = indexInParent();
    if (from < 0 || list.isEmpty())
        return;
    const int to = qBound(0, index, int(list.size()) - 1);
    if (from != to) {
        list.move(from, to);
        m_layout->noteInputChanged();
        // The items between shifted by one place: their places are known, and a load that
        // reorders a wide header asks every column's place next.
        for (int i = qMin(from, to), last = qMax(from, to); i <= last; ++i)
            list.at(i)->m_indexHint = i;
    }
}

// Refreshes the cached limits and visibility. In a vertical layout the line's leader works out the
// limits and the other items copy them, so a stale leader is refreshed first.
void GridColumnHeaderItem::update()
{
    // Cleared first, because the calls below ask siblings for isVisible() and can come back to
    // this item; with the flag still set that would recurse without end.
    m_dirty = false;
    GridColumnHeaderItem *leader = m_layout->isVertical() ? m_layout->rowLeader(this) : this;
    if (leader != this) {
        if (leader->m_dirty)
            leader->update();
        m_maxWidth = leader->m_maxWidth;
        m_minWidth = leader->m_minWidth;
    } else {
        updateLimits();
    }
    // m_visible has to be set before isShowingFirst, which walks the siblings and reads it through
    // this item's isVisible().
    m_visible = m_column && m_column->isVisible();
    m_firstVisible = m_layout->isShowingFirst(m_column);
}

bool GridColumnHeaderItem::isVisible()
{
    if (m_dirty)
        update();
    return m_visible;
}

bool GridColumnHeaderItem::isFirstVisible()
{
    if (m_dirty)
        update();
    // The band's own place is asked anew: moving a band does not touch the items inside it.
    return m_firstVisible && (!m_parent || m_parent->isFirstVisible());
}

GridColumnHeaderItem *GridColumnHeaderItem::firstSibling(bool visibleOnly) const
{
    for (GridColumnHeaderItem *s : siblings()) {
        if (!visibleOnly || s->isVisible())
            return s;
    }
    return nullptr;
}

GridColumnHeaderItem *GridColumnHeaderItem::lastSibling(bool visibleOnly) const
{
    const QList<GridColumnHeaderItem *> &list = siblings();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (!visibleOnly || (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// In a vertical layout the leader's width counts for the whole line and is written back into this
// item, so its stored value stays in step even though the method is const.
int GridColumnHeaderItem::width() const
{
    double w = m_width;
    if (m_layout->isVertical()) {
        GridColumnHeaderItem *leader = m_layout->rowLeader(const_cast<GridColumnHeaderItem *>(this));
        if (leader != this)
            const_cast<GridColumnHeaderItem *>(this)->m_width = w = leader->m_width;
    }
    return GridColumnHeaderLayout::zoomed(w, m_layout->zoomFactor());
}

int GridColumnHeaderItem::maximumWidth()
{
    if (m_dirty)
        update();
    return GridColumnHeaderLayout::zoomed(m_maxWidth, m_layout->zoomFactor());
}

int GridColumnHeaderItem::minimumWidth()
{
    if (m_dirty)
        update();
    return GridColumnHeaderLayout::zoomed(m_minWidth, m_layout->zoomFactor());
}

// Takes pixels, clamps them and stores the value at zoom 1: 150 at zoom 1.5 is kept as 100. The
// comparison is made in pixels, so a stored 33.4 shown as 33 is not rounded off when 33 is set
// again.
bool GridColumnHeaderItem::setWidth(int w)
{
    // When the limits cross, the maximum wins.
    w = qMin(qMax(w, minimumWidth()), maximumWidth());
    if (w == width())
        return false;
    const double zoom = m_layout->zoomFactor();
    m_width = zoom > 0 ? w / zoom : double(w);
    m_layout->noteInputChanged();
    return true;
}

// Derives the item's cell from its header geometry and caches it until setGeometry drops it. Bands
// have no cell and give an empty rectangle.
QRect GridColumnHeaderItem::cellRect()
{
    if (isGroup())
        return QRect();
    if (m_cellRectValid)
        return m_cellRect;
    const QSize cell = m_layout->zoomedCellSize();
    const int hLine = m_layout->horizontalLineWidth();
    const int vLine = m_layout->verticalLineWidth();
    QRect r;
    if (!m_layout->isVertical()) {
        // Left edge and width follow the header, while the cell row gives the top: with a cell
        // height of 20, a line of 1 and cell row 2, the cell starts at 42 and is 21 high per row.
        const int lineHeight = cell.height() + hLine;
        const int rows = m_layout->ignoreRowSpanForCells() ? 1 : rowSpan();
        r = QRect(m_geometry.left(), lineHeight * qMax(0, m_cellRow), m_geometry.width(), lineHeight * rows);
    } else {
        int left;
        int w;
        if (cell.width() != -1) {
            w = cell.width() + vLine;
            left = w * qMax(0, m_line);
        } else {
            left = m_geometry.left() - m_layout->bandsAreaSize().width() + qMax(0, m_line) * vLine;
            w = m_geometry.width() + vLine;
        }
        r = QRect(left, m_geometry.top(), w, m_geometry.height());
    }
    m_cellRect = r;
    m_cellRectValid = true;
    return r;
}

// Places items as cellRect does, but adds SummaryAllowance per line in place of the grid line: a
// summary height of 20 and cell row 1 give a top of 24 and a height of 24 per row.
QRect GridColumnHeaderItem::summaryRect(const QSize &summary) const
{
    if (isGroup())
        return QRect();
    if (!m_layout->isVertical()) {
        const int h = summary.height() + SummaryAllowance;
        const int rows = m_layout->ignoreRowSpanForCells() ? 1 : rowSpan();
        return QRect(m_geometry.left(), h * qMax(0, m_cellRow), m_geometry.width(), h * rows);
    }
    if (summary.width() == -1)
        return QRect(qMax(0, m_line) * SummaryAllowance + m_geometry.left() - m_layout->bandsAreaSize().width(),
                m_geometry.top(), m_geometry.width() + SummaryAllowance, m_geometry.height());
    const int w = summary.width() + SummaryAllowance;
    return QRect(qMax(0, m_line) * w, m_geometry.top(), w, m_geometry.height());
}

QRect GridColumnHeaderItem::headerRect() const
{
    return summaryRect(m_layout->rowSize());
}

QRect GridColumnHeaderItem::dataRect() const
{
    return summaryRect(m_layout->groupRowSize());
}

// Decides which items keep their width when a line is shared out. Outside a resize these are the
// columns without auto width. During one, the resized item and those before it on its line are
// fixed: with A, B, C and D on a line and B being sized, C and D take up the difference.
bool GridColumnHeaderItem::isWidthFixed() const
{
    const GridColumnHeaderItem *s = m_layout->m_sizingItem;
    const bool autoWidth = !m_column || m_column->autoWidth();
    if (!s)
        return !autoWidth;
    if (this == s)
        return true;
    if (!autoWidth) {
        // The last visible item of its line still takes up what is left.
        GridColumnHeaderItem *last = nullptr;
        for (GridColumnHeaderItem *x : siblings()) {
            if (x->m_rowIndex == m_rowIndex && x->isVisible())
                last = x;
        }
        if (last != this)
            return true;
    }
    if (m_rowIndex != s->m_rowIndex)
        return false;
    return indexInParent() < s->indexInParent();
}

// A band counts as its own descendant here, a column does not. setParentItem uses this to detect a
// band being moved into its own subtree.
bool isDescendantItem(const GridColumnHeaderItem *item, const GridColumnHeaderItem *ancestor)
{
    if (!item || !ancestor)
        return false;
    const GridColumnHeaderItem *p = item->isGroup() ? item : item->parentItem();
    for (; p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Band item

GridGroupColumnHeaderItem::GridGroupColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *band)
    : GridColumnHeaderItem(layout, band)
{ }

GridGroupColumnHeaderItem::~GridGroupColumnHeaderItem() = default;

// The rectangle must be stored first, since layoutChildren reads the children's origin from it.
// Child bands are placed the same way, so one call lays out the whole subtree.
void GridGroupColumnHeaderItem::setGeometry(const QRect &rect)
{
    GridColumnHeaderItem::setGeometry(rect);
    layoutChildren();
}

// The first child decides: a band is at the bottom when it starts with a column or is empty.
bool GridGroupColumnHeaderItem::isBottom() const
{
    return m_children.isEmpty() || !m_children.first()->isGroup();
}

// A bottom band stretches down to the deepest band level, so that columns under bands of different
// depth start at one height: with a maximum depth of 3, a bottom band at depth 2 spans 2 rows.
int GridGroupColumnHeaderItem::rowSpan() const
{
    if (!isBottom())
        return 1;
    return qMax(1, m_layout->maximumBandDepth() - depth() + 1);
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    GridGroupColumnHeaderItem *item = new GridGroupColumnHeaderItem(layout, m_column);
    copyFieldsTo(item);
    item->m_lineCount = m_lineCount;
    return item;
}

QSize GridGroupColumnHeaderItem::size() const
{
    const int h = m_layout->bandHeaderHeight();
    if (!m_layout->isVertical())
        return QSize(width(), h * rowSpan());
    // In a vertical layout band levels lie side by side, so spanning several levels adds up
    // widths. A band of depth 1 with span 3 adds the first bands found at depths 2 and 3, counting
    // no less than the header height for either.
    int w = qMax(h, width());
    const int span = rowSpan();
    for (int k = 2; k <= span; ++k) {
        GridColumnHeaderItem *band = m_layout->findItemAt(true, depth() + k - 1, false);
        w += qMax(h, band ? band->width() : 0);
    }
    return QSize(w, h);
}

// Narrows the band's own limits by what its lines need. Children of 50 to 200 and 70 to 300 on one
// line give a band with default limits 120 to 500. It also counts the lines up to the last one
// with a visible child and closes gaps in the row indices.
void GridGroupColumnHeaderItem::updateLimits()
{
    GridColumnHeaderItem::updateLimits();
    m_lineCount = 0;
    // A row index below zero would never be met by the walk; such children start the band.
    for (GridColumnHeaderItem *c : std::as_const(m_children)) {
        if (c->m_rowIndex < 0)
            c->m_rowIndex = 0;
    }
    const bool vertical = m_layout->isVertical();
    qsizetype visited = 0;
    int i = 0;
    while (visited < m_children.size()) {
        bool any = false;
        qint64 maxSum = 0;
        qint64 minSum = 0;
        for (GridColumnHeaderItem *c : std::as_const(m_children)) {
            if (c->m_rowIndex != i)
                continue;
            any = true;
            ++visited;
            // isVisible() refreshes a stale child, so the limits read after it are current.
            if (c->isVisible()) {
                maxSum += c->m_maxWidth;
                minSum += c->m_minWidth;
                m_lineCount = qMax(m_lineCount, i + 1);
            }
        }
        if (!any) {
            // Close the empty line up in one step, however far the next line lies.
            int next = std::numeric_limits<int>::max();
            bool found = false;
            for (GridColumnHeaderItem *c : std::as_const(m_children)) {
                if (c->m_rowIndex > i) {
                    next = qMin(next, c->m_rowIndex);
                    found = true;
                }
            }
            if (!found)
                break;
            // Row indices 0, 5 and 7 become 0, 1 and 3 at the first gap, then 0, 1 and 2 at the
            // second. i stays put, so the line just moved up is handled in the next round.
            const int gap = next - i;
            for (GridColumnHeaderItem *c : std::as_const(m_children)) {
                if (c->m_rowIndex > i)
                    c->m_rowIndex -= gap;
            }
            continue;
        }
        if (!vertical) {
            m_minWidth = qMax(m_minWidth, sanitizedLimit(minSum));
            // A line without visible children sums to 0 and must not pull the band's maximum down
            // to 0.
            if (maxSum > 0)
                m_maxWidth = qMin(m_maxWidth, sanitizedLimit(maxSum));
        }
        ++i;
    }
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::findChild(GridColumnBase *column) const
{
    for (GridColumnHeaderItem *c : m_children) {
        if (c->m_column == column)
            return c;
    }
    return nullptr;
}

bool GridGroupColumnHeaderItem::removeChild(GridColumnBase *column)
{
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->m_column == column) {
            m_children.removeAt(i);
            return true;
        }
    }
    return false;
}

// Shares the width out line by line. The result is the misfit of the last line that had one:
// positive when its items need more than w, negative when room is left over. It relies on
// m_lineCount from updateLimits.
int GridGroupColumnHeaderItem::distributeWidth(int w)
{
    int result = 0;
    for (int i = 0; i < m_lineCount; ++i) {
        const int sum = m_layout->lineWidthSum(m_children, i);
        const int f = m_layout->distributeWidth(m_children, w, sum, i, m_layout->isVertical());
        if (f != 0)
            result = f;
    }
    return result;
}

// Works on a copy of the list, because setParentItem removes children from m_children during the
// loop. Without a band as new parent the children are handed to the top level.
void GridGroupColumnHeaderItem::releaseChildren(GridColumnHeaderItem *newParent)
{
    const QList<GridColumnHeaderItem *> children = m_children;
    GridGroupColumnHeaderItem *target
            = newParent && newParent->isGroup() ? static_cast<GridGroupColumnHeaderItem *>(newParent) : nullptr;
    for (GridColumnHeaderItem *c : children)
        m_layout->setParentItem(c, target);
}

// Places the children line by line after sharing the band's width among them, and enlarges the
// layout's running totals on the way; layoutItems resets those before its first item.
void GridGroupColumnHeaderItem::layoutChildren()
{
    GridColumnHeaderLayout *l = m_layout;
    const bool vertical = l->isVertical();
    distributeWidth(width());

    int x0 = 0;
    int y0 = 0;
    int x = 0;
    int y = 0;
    // Children start under the band, or to its right when vertical. QRect's bottom and right are
    // the last pixels inside, hence the + 1.
    if (!vertical) {
        x0 = x = m_geometry.left();
        y = m_geometry.bottom() + 1;
        if (isBottom())
            l->m_bandsAreaSize.setHeight(qMax(l->m_bandsAreaSize.height(), y));
    } else {
        x = m_geometry.right() + 1;
        y0 = y = m_geometry.top();
        if (isBottom())
            l->m_bandsAreaSize.setWidth(qMax(l->m_bandsAreaSize.width(), x));
    }
    // Horizontally bands stand side by side and count cell rows from 0; vertically they follow one
    // another, so the count goes on after the rows already placed.
    int base = vertical ? l->m_cellRowCount : 0;
    int lineCounter = 0;
    qsizetype visited = 0;
    const bool bottom = isBottom();
    for (int i = 0; visited < m_children.size(); ++i) {
        int tallest = 0;
        int widest = 0;
        int rows = vertical ? 0 : 1;
        bool anyOnLine = false;
        for (GridColumnHeaderItem *c : std::as_const(m_children)) {
            if (c->m_rowIndex != i)
                continue;
            anyOnLine = true;
            ++visited;
            c->m_line = -1;
            c->m_cellRow = -1;
            if (c->m_dirty)
                c->update();
            if (!c->m_visible)
                continue;
            if (!c->isGroup()) {
                c->m_line = lineCounter;
                c->m_cellRow = base;
            }
            // Visible columns join the order used by nextVisibleColumn and previousVisibleColumn
            // as they are placed, so within a band that order goes line by line.
            if (l->m_rebuildOrder && bottom && !c->isGroup())
                l->m_orderedItems.append(c);
            if (!vertical) {
                if (!l->ignoreRowSpanForCells())
                    rows = qMax(rows, c->rowSpan());
            } else {
                rows += c->rowSpan();
            }
            // As at the top level: a hostile zoom must not push the far edge past the int range.
            QSize s = c->size();
            s.setWidth(int(qMin<qint64>(s.width(), qint64(INT_MAX) - qMax(0, x))));
            s.setHeight(int(qMin<qint64>(s.height(), qint64(INT_MAX) - qMax(0, y))));
            c->setGeometry(QRect(QPoint(x, y), s));
            if (!vertical) {
                x += c->m_geometry.width();
                tallest = qMax(tallest, c->m_geometry.height());
            } else {
                y += c->m_geometry.height();
                m_geometry.setBottom(qMax(m_geometry.bottom(), y - 1));
                widest = qMax(widest, c->m_geometry.width());
            }
        }
        if (!anyOnLine) {
            // A gap in the row indices (closed up by the next limits update) is no line.
            int next = std::numeric_limits<int>::max();
            bool found = false;
            for (GridColumnHeaderItem *c : std::as_const(m_children)) {
                if (c->m_rowIndex > i) {
                    next = qMin(next, c->m_rowIndex);
                    found = true;
                }
            }
            if (!found)
                break;
            i = next - 1;
            continue;
        }
        if (!vertical) {
            l->m_totalSize.setHeight(qMax(l->m_totalSize.height(), y + tallest));
            if (tallest >= 1)
                ++lineCounter;
            base += rows;
            x = x0;
            y += tallest;
        } else {
            int used = widest;
            if (widest > 0) {
                l->m_totalSize.setWidth(qMax(l->m_totalSize.width(), x + widest));
            } else if (bottom) {
                // This band shows nothing on the line, but another may: the width of the first
                // visible column with this row index is reserved, so that the following lines of
                // both bands stay aligned.
                GridColumnHeaderItem *first = l->findItemAt(false, i, true);
                used = first ? first->width() : 0;
                l->m_totalSize.setWidth(qMax(l->m_totalSize.width(), x + used));
            } else {
                l->m_totalSize.setWidth(qMax(l->m_totalSize.width(), x));
            }
            if (used >= 1)
                ++lineCounter;
            x += used;
            y = y0;
        }
        l->m_cellRowCount = qMax(l->m_cellRowCount, base + (vertical ? rows : 0));
        if (!vertical)
            l->m_cellRowCount = qMax(l->m_cellRowCount, base);
    }
    l->m_lineCount = qMax(l->m_lineCount, lineCounter);
}

// ---------------------------------------------------------------------------------------------
// Layout

GridColumnHeaderLayout::GridColumnHeaderLayout(GridViewBase *view) : m_view(view)
{
    markColumnsChanged();
}

GridColumnHeaderLayout::~GridColumnHeaderLayout()
{
    // m_items owns the items; the root, child and order lists merely point to them.
    qDeleteAll(m_items);
}

// Raises the input serial and asks for the column order to be rebuilt. The view is told as well,
// which clone() avoids by constructing its copy with a null view.
void GridColumnHeaderLayout::markColumnsChanged()
{
    if (m_view)
        m_view->markColumnsChanged();
    m_rebuildOrder = true;
    ++m_inputSerial;
}

const GridLayoutMetrics *GridColumnHeaderLayout::metrics() const
{
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    return root ? &root->layoutMetrics() : nullptr;
}

bool GridColumnHeaderLayout::isUpdatingView() const
{
    return m_view && m_view->isUpdating();
}

// A running pass holds its factor in m_passZoom, so the items placed in it agree on one zoom.
// Otherwise the view's option is used, with 1 in place of a zero, negative or non-finite value.
double GridColumnHeaderLayout::zoomFactor() const
{
    if (m_passZoom > 0)
        return m_passZoom;
    const double z = m_view && m_view->options() ? m_view->options()->zoomFactor() : 1.0;
    return std::isfinite(z) && z > 0 ? z : 1.0;
}

// A width of -1 is passed through unscaled as the mark for no common width. The casts cut
// fractions off, unlike zoomed(): 19 at 1.25 is 23.75 and gives 23.
QSize GridColumnHeaderLayout::zoomedCellSize() const
{
    const GridLayoutMetrics *m = metrics();
    if (!m)
        return QSize(-1, -1);
    const double z = zoomFactor();
    // Bounded like the zoomed row heights: a huge factor must not overflow the int.
    const int w = m->itemSize.width() == -1 ? -1 : int(qBound(-65535.0, m->itemSize.width() * z, 65535.0));
    return QSize(w, int(qBound(0.0, qMax(0, m->itemSize.height()) * z, 65535.0)));
}

QSize GridColumnHeaderLayout::rowSize() const
{
    const GridLayoutMetrics *m = metrics();
    return m ? m->rowSize : QSize(80, 0);
}

QSize GridColumnHeaderLayout::groupRowSize() const
{
    const GridLayoutMetrics *m = metrics();
    return m ? m->groupRowSize : QSize(80, 0);
}

int GridColumnHeaderLayout::verticalLineWidth() const
{
    const GridLayoutMetrics *m = metrics();
    return m ? m->verticalLineWidth : 0;
}

int GridColumnHeaderLayout::horizontalLineWidth() const
{
    const GridLayoutMetrics *m = metrics();
    return m ? m->horizontalLineWidth : 0;
}

// The available size matters in two cases: sharing widths in an auto-width view and placing items
// fixed at the end. If neither applies, a layout for another size comes out the same.
bool GridColumnHeaderLayout::placesAlikeInAnyRoom() const
{
    if (isAutoWidthView())
        return false;
    for (const GridColumnHeaderItem *item : m_rootItems) {
        if (item->m_column && item->m_column->fixedPosition() == ItemPositionEnd)
            return false;
    }
    return true;
}

bool GridColumnHeaderLayout::isAutoWidthView() const
{
    GridTableView *table = qobject_cast<GridTableView *>(m_view);
    return table && table->tableOptions() && table->tableOptions()->columnAutoWidth();
}

bool GridColumnHeaderLayout::isBandsHeaderVisible() const
{
    return true;
}

bool GridColumnHeaderLayout::isColumnsHeaderVisible() const
{
    GridTableView *table = qobject_cast<GridTableView *>(m_view);
    if (!table || !table->tableOptions())
        return true;
    return table->tableOptions()->columnsHeader();
}

// Zero when the view hides its column headers. Otherwise the height is measured on first use after
// invalidate(), and -1, meaning nothing was measured, counts as 0.
int GridColumnHeaderLayout::columnHeaderHeight() const
{
    if (!isColumnsHeaderVisible())
        return 0;
    measureHeaderHeights();
    return qMax(0, m_columnHeaderHeight);
}

int GridColumnHeaderLayout::bandHeaderHeight() const
{
    if (!isBandsHeaderVisible())
        return 0;
    measureHeaderHeights();
    // With no band height measured, as in a vertical layout, bands take the column header's
    // height.
    if (m_bandHeaderHeight != -1)
        return m_bandHeaderHeight;
    return columnHeaderHeight();
}

bool GridColumnHeaderLayout::ignoreRowSpanForCells() const
{
    return false;
}

void GridColumnHeaderLayout::setVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    m_vertical = vertical;
    ++m_inputSerial;
    for (GridColumnHeaderItem *item : std::as_const(m_items))
        item->m_dirty = true;
}

// Clearing the pending flag keeps a later request from measuring over the given heights; the next
// invalidate() drops them again.
void GridColumnHeaderLayout::setMeasuredHeaderHeights(int columnHeight, int bandHeight)
{
    m_columnHeaderHeight = columnHeight;
    m_bandHeaderHeight = bandHeight;
    m_heightsPending = false;
    ++m_inputSerial;
}

void GridColumnHeaderLayout::addColumn(GridColumnBase *column)
{
    if (!column || m_items.contains(column))
        return;
    GridColumnHeaderItem *item = new GridColumnHeaderItem(this, column);
    // findItem also remembers misses, so its memory must be cleared or the new item would not be
    // found.
    m_lastFound = nullptr;
    m_items.insert(column, item);
    m_rootItems.append(item);
    markColumnsChanged();
}

void GridColumnHeaderLayout::addBand(GridColumnBase *band)
{
    if (!band || m_items.contains(band))
        return;
    GridColumnHeaderItem *item = new GridGroupColumnHeaderItem(this, band);
    m_lastFound = nullptr;
    m_items.insert(band, item);
    m_rootItems.append(item);
    markColumnsChanged();
}

// A removed band passes its children on to the top level. The band is deleted last, because
// setParentItem still walks through it to mark the old parents dirty.
void GridColumnHeaderLayout::removeColumn(GridColumnBase *column)
{
    m_lastFound = nullptr;
    GridColumnHeaderItem *item = m_items.take(column);
    if (!item)
        return;
    if (item->m_parent)
        item->m_parent->m_children.removeAll(item);
    else
        m_rootItems.removeAll(item);
    if (item->isGroup()) {
        GridGroupColumnHeaderItem *band = static_cast<GridGroupColumnHeaderItem *>(item);
        const QList<GridColumnHeaderItem *> children = band->m_children;
        band->m_children.clear();
        for (GridColumnHeaderItem *c : children) {
            c->m_parent = band; // so that the move below takes it out of nothing
            setParentItem(c, nullptr);
        }
    }
    m_orderedItems.removeAll(item);
    if (m_sizingItem == item)
        m_sizingItem = nullptr;
    delete item;
    markColumnsChanged();
}

void GridColumnHeaderLayout::setParentColumn(GridColumnBase *column, GridColumnBase *band)
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return;
    GridGroupColumnHeaderItem *target = nullptr;
    if (band) {
        GridColumnHeaderItem *b = findItem(band);
        if (!b || !b->isGroup())
            return;
        target = static_cast<GridGroupColumnHeaderItem *>(b);
    }
    if (item->m_parent == target)
        return;
    setParentItem(item, target);
    markColumnsChanged();
}

// Moves an item to the end of another list and adapts the tree. A column sinks through the leading
// bands of the target until it meets a list that does not start with a band; a band dropped where
// columns are takes those columns over as its children.
void GridColumnHeaderLayout::setParentItem(GridColumnHeaderItem *item, GridGroupColumnHeaderItem *target)
{
    if (!item)
        return;
    if (item->isGroup() && target == item)
        return;
    ++m_inputSerial;
    GridGroupColumnHeaderItem *oldParent = item->m_parent;
    // The bands on both sides get new limits; inside an update batch a band width is set before the
    // next invalidation, and must not be clamped by the children the band had before.
    struct DirtyChains
    {
        GridColumnHeaderItem *item;
        GridGroupColumnHeaderItem *from;
        // Runs on leaving the function, also through the early return for columns, when the item's
        // m_parent already names the new parent.
        ~DirtyChains()
        {
            item->m_dirty = true;
            for (GridColumnHeaderItem *p = from; p; p = p->m_parent)
                p->m_dirty = true;
            for (GridColumnHeaderItem *p = item->m_parent; p; p = p->m_parent)
                p->m_dirty = true;
        }
    } dirty {item, oldParent};
    QList<GridColumnHeaderItem *> &oldList = oldParent ? oldParent->m_children : m_rootItems;
    const int oldIndex = int(oldList.indexOf(item));
    if (oldIndex >= 0)
        oldList.removeAt(oldIndex);

    if (!item->isGroup()) {
        // A column goes to the first bottom band reached through leading bands.
        QList<GridColumnHeaderItem *> *list = target ? &target->m_children : &m_rootItems;
        // If the first top-level band A holds an empty band B, a column sent to the top level ends
        // up in B.
        while (!list->isEmpty() && list->first()->isGroup()) {
            target = static_cast<GridGroupColumnHeaderItem *>(list->first());
            list = &target->m_children;
        }
        item->m_parent = target;
        list->append(item);
        return;
    }

    GridGroupColumnHeaderItem *band = static_cast<GridGroupColumnHeaderItem *>(item);
    if (target && isDescendantItem(target, band)) {
        // Lift the child band on the way to the target into the moving band's old place.
        GridColumnHeaderItem *step = target;
        // Say A holds B, B holds C, and A is moved under C. The walk up from C stops at B, which
        // takes A's old place, and A is then appended to C. Without the lift the parent links
        // would form a cycle.
        while (step->m_parent && step->m_parent != band)
            step = step->m_parent;
        if (step->m_parent == band) {
            setParentItem(step, oldParent);
            QList<GridColumnHeaderItem *> &list = oldParent ? oldParent->m_children : m_rootItems;
            const int at = int(list.indexOf(step));
            if (at >= 0 && oldIndex >= 0)
                list.move(at, qBound(0, oldIndex, int(list.size()) - 1));
        }
    }
    QList<GridColumnHeaderItem *> &targetList = target ? target->m_children : m_rootItems;
    if (targetList.isEmpty() || !targetList.first()->isGroup()) {
        const QList<GridColumnHeaderItem *> columns = targetList;
        targetList.clear();
        for (GridColumnHeaderItem *c : columns) {
            c->m_parent = band;
            band->m_children.append(c);
        }
    }
    item->m_parent = target;
    targetList.append(item);
}

void GridColumnHeaderLayout::moveColumn(GridColumnBase *column, int index)
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return;
    item->moveTo(index);
    markColumnsChanged();
}

// Remembers the last lookup, a miss included, so repeated questions about one column skip the
// hash. Code that adds items to m_items or takes them out has to reset m_lastFound.
GridColumnHeaderItem *GridColumnHeaderLayout::findItem(const GridColumnBase *column) const
{
    if (!column)
        return nullptr;
    if (column != m_lastFound) {
        m_lastFoundItem = m_items.value(column);
        m_lastFound = column;
    }
    return m_lastFoundItem;
}

GridColumnBase *GridColumnHeaderLayout::parentColumn(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    return item && item->m_parent ? item->m_parent->m_column : nullptr;
}

int GridColumnHeaderLayout::indexInParent(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    return item ? item->indexInParent() : -1;
}

int GridColumnHeaderLayout::columnRowIndex(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    return item ? item->m_rowIndex : -1;
}

void GridColumnHeaderLayout::setColumnRowIndex(GridColumnBase *column, int index)
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item || item->m_rowIndex == index)
        return;
    item->m_rowIndex = index;
    markColumnsChanged();
}

namespace {
// Searches depth first. With byDepth the key is a band depth and a list is abandoned at its first
// column; otherwise the key is a row index and matches columns alone. With visibleOnly a hidden
// band is skipped along with its contents.
GridColumnHeaderItem *findIn(
        const QList<GridColumnHeaderItem *> &list, bool byDepth, int key, bool visibleOnly, bool &stop)
{
    for (GridColumnHeaderItem *item : list) {
        if (visibleOnly && !item->isVisible())
            continue;
        if (!item->isGroup()) {
            if (byDepth) {
                stop = true;
                return nullptr;
            }
            if (item->rowIndex() == key)
                return item;
            continue;
        }
        if (byDepth && item->depth() == key)
            return item;
        bool innerStop = false;
        if (GridColumnHeaderItem *found = findIn(
                    static_cast<GridGroupColumnHeaderItem *>(item)->children(), byDepth, key, visibleOnly, innerStop))
            return found;
    }
    return nullptr;
}
} // namespace

GridColumnHeaderItem *GridColumnHeaderLayout::findItemAt(bool byDepth, int key, bool visibleOnly) const
{
    bool stop = false;
    return findIn(m_rootItems, byDepth, key, visibleOnly, stop);
}

// Horizontally an item leads itself. Vertically the first band of the same depth, or the first
// column with the same row index, holds the width of the line. Hidden items count, so hiding a
// column does not change the leader.
GridColumnHeaderItem *GridColumnHeaderLayout::rowLeader(GridColumnHeaderItem *item) const
{
    if (!item || !m_vertical)
        return item;
    GridColumnHeaderItem *leader
            = findItemAt(item->isGroup(), item->isGroup() ? item->depth() : item->m_rowIndex, false);
    return leader ? leader : item;
}

// First means first visible among the siblings with the same row index; a hidden column gets
// false, since the walk passes over it.
bool GridColumnHeaderLayout::isShowingFirst(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return false;
    for (GridColumnHeaderItem *s : item->siblings()) {
        if (s->m_rowIndex == item->m_rowIndex && s->isVisible())
            return s == item;
    }
    return false;
}

bool GridColumnHeaderLayout::isShowingLast(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return false;
    const QList<GridColumnHeaderItem *> &list = item->siblings();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if ((*it)->m_rowIndex == item->m_rowIndex && (*it)->isVisible())
            return *it == item;
    }
    return false;
}

GridColumnBase *GridColumnHeaderLayout::firstVisibleColumn(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        item = m_rootItems.value(0);
    GridColumnHeaderItem *s = item ? item->firstSibling(true) : nullptr;
    return s ? s->m_column : nullptr;
}

GridColumnBase *GridColumnHeaderLayout::lastVisibleColumn(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        item = m_rootItems.value(0);
    GridColumnHeaderItem *s = item ? item->lastSibling(true) : nullptr;
    return s ? s->m_column : nullptr;
}

GridColumnHeaderItem *GridColumnHeaderLayout::previousVisibleSibling(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return nullptr;
    const QList<GridColumnHeaderItem *> &list = item->siblings();
    for (int i = int(list.indexOf(item)) - 1; i >= 0; --i) {
        if (list.at(i)->isVisible())
            return list.at(i);
    }
    return nullptr;
}

GridColumnHeaderItem *GridColumnHeaderLayout::nextVisibleSibling(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return nullptr;
    const QList<GridColumnHeaderItem *> &list = item->siblings();
    // A missing item gives indexOf -1 and so a start of 0, which the test for i above 0 rejects
    // instead of walking from the front.
    for (qsizetype i = list.indexOf(item) + 1; i > 0 && i < list.size(); ++i) {
        if (list.at(i)->isVisible())
            return list.at(i);
    }
    return nullptr;
}

// Follows the order built by the last layout pass, so it crosses band borders. A column not in
// that order, null included, gives the last visible column, which lets a caller start a backward
// walk.
GridColumnBase *GridColumnHeaderLayout::previousVisibleColumn(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    const qsizetype at = item ? m_orderedItems.indexOf(item) : -1;
    if (at < 0) {
        for (auto it = m_orderedItems.crbegin(); it != m_orderedItems.crend(); ++it) {
            if ((*it)->isVisible())
                return (*it)->m_column;
        }
        return nullptr;
    }
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (m_orderedItems.at(i)->isVisible())
            return m_orderedItems.at(i)->m_column;
    }
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::nextVisibleColumn(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    const qsizetype at = item ? m_orderedItems.indexOf(item) : -1;
    for (qsizetype i = at + 1; i < m_orderedItems.size(); ++i) {
        if (m_orderedItems.at(i)->isVisible())
            return m_orderedItems.at(i)->m_column;
    }
    return nullptr;
}

void GridColumnHeaderLayout::findFixedBoundaries(
        GridColumnHeaderItem *&lastStart, GridColumnHeaderItem *&firstEnd) const
{
    lastStart = nullptr;
    firstEnd = nullptr;
    for (GridColumnHeaderItem *item : m_rootItems) {
        if (!item->isVisible() || !item->m_column)
            continue;
        const ItemPosition p = item->m_column->fixedPosition();
        if (p == ItemPositionStart)
            lastStart = item;
        if (p == ItemPositionEnd) {
            firstEnd = item;
            break;
        }
    }
}

int GridColumnHeaderLayout::columnWidth(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = findItem(column);
    return item ? item->width() : -1;
}

int GridColumnHeaderLayout::lineWidthSum(const QList<GridColumnHeaderItem *> &list, int line)
{
    qint64 sum = 0;
    for (GridColumnHeaderItem *item : list) {
        if (item->m_rowIndex == line && item->isVisible())
            sum += item->width();
    }
    return clampInt(sum);
}

// Shares the available pixels among the visible items of one line in proportion to their current
// widths. Fixed items are taken out first; an item whose share meets a limit gets that limit, and
// the others share again. The result is the width used minus the width given: minimums of 60 and
// 60 in 100 pixels give 20. With onlyClamp, items are just brought within their limits.
int GridColumnHeaderLayout::distributeWidth(
        const QList<GridColumnHeaderItem *> &list, int available, int current, int line, bool onlyClamp)
{
    const int given = available;
    qint64 a = available;
    qint64 b = current;
    // A header lays out each band's children on every pass: their lists stay off the heap.
    QVarLengthArray<GridColumnHeaderItem *, 128> pool;
    for (GridColumnHeaderItem *item : list) {
        if (item->m_rowIndex != line || !item->isVisible())
            continue;
        // An item left at -1, because the pool had no current width to scale, is raised to its
        // minimum by setWidth further down.
        item->m_workWidth = -1;
        if (onlyClamp || item->isWidthFixed()) {
            const int w = item->width();
            item->m_workWidth = qMin(qMax(w, item->minimumWidth()), item->maximumWidth());
            a -= item->m_workWidth;
            // The room loses the clamped width, but the old total loses the old one, so b stays
            // the sum of the current widths still to be scaled.
            b -= w;
        } else {
            pool.append(item);
        }
    }
    if (!onlyClamp) {
        QVarLengthArray<int, 128> shares;
        // For 400 pixels and three widths of 100, the first with a maximum of 120, the first round
        // fixes that one at 120; the remaining 280 over 200 then gives 140 to both others. A round
        // either ends the loop or shrinks the pool, so the loop terminates.
        while (!pool.isEmpty() && b > 0) {
            const int ia = clampInt(a);
            const int ib = clampInt(b);
            shares.resize(pool.size());
            qint64 s = 0;
            for (qsizetype i = 0; i < pool.size(); ++i) {
                const int w = pool.at(i)->width();
                // Each share is the difference of two scaled running sums, so rounding in one
                // share is made up by the next and the shares add up to the scaled total.
                shares[i] = vln_mulDiv(clampInt(w + s), ia, ib) - vln_mulDiv(clampInt(s), ia, ib);
                s += w;
            }
            bool clamped = false;
            QVarLengthArray<GridColumnHeaderItem *, 128> rest;
            for (qsizetype i = 0; i < pool.size(); ++i) {
                GridColumnHeaderItem *item = pool.at(i);
                const int minW = item->minimumWidth();
                const int maxW = item->maximumWidth();
                int work = -1;
                if (shares.at(i) <= minW)
                    work = minW;
                else if (shares.at(i) >= maxW)
                    work = maxW;
                if (work != -1) {
                    clamped = true;
                    item->m_workWidth = work;
                    a -= work;
                    b -= item->width();
                } else {
                    rest.append(item);
                }
            }
            if (!clamped) {
                for (qsizetype i = 0; i < pool.size(); ++i)
                    pool.at(i)->m_workWidth = shares.at(i);
                break;
            }
            pool = rest;
        }
    }
    qint64 sum = 0;
    for (GridColumnHeaderItem *item : list) {
        if (item->m_rowIndex != line || !item->isVisible())
            continue;
        // setWidth clamps again and stores at zoom 1, so the width read back, not the planned one,
        // goes into the sum.
        item->setWidth(item->m_workWidth);
        sum += item->width();
    }
    return clampInt(sum - given);
}

// Outside an auto-width view there is no room to fill: widths are merely brought within their
// limits and no misfit is reported.
int GridColumnHeaderLayout::applyAutoWidth(int availableWidth)
{
    if (isAutoWidthView())
        return distributeWidth(m_rootItems, availableWidth, lineWidthSum(m_rootItems, 0), 0, m_vertical);
    distributeWidth(m_rootItems, availableWidth, lineWidthSum(m_rootItems, 0), 0, true);
    return 0;
}

// Resizes one column and lets its neighbours absorb the change. What they cannot absorb is offered
// to the band, and what the band refuses is taken back from the column.
bool GridColumnHeaderLayout::setColumnWidth(GridColumnBase *column, int w)
{
    GridColumnHeaderItem *item = findItem(column);
    if (!item)
        return false;
    if (m_vertical)
        return rowLeader(item)->setWidth(w);
    const int before = item->width();
    if (!item->setWidth(w))
        return false;
    const int change = item->width() - before;
    // In an update batch no item is marked as being sized, so isWidthFixed goes by the auto-width
    // setting alone.
    if (!isUpdatingView())
        m_sizingItem = item;
    int f = 0;
    GridGroupColumnHeaderItem *band = item->m_parent;
    if (band) {
        if (band->m_lineCount == 0) {
            m_sizingItem = nullptr;
            return true;
        }
        // Say a band of 200 holds A and B at 100 each, B has a minimum of 80, and A is set to 150
        // outside a batch. B stops at 80, the line needs 230 and f is 30. If the band cannot grow,
        // A goes back to 120.
        for (int i = 0; i < band->m_lineCount; ++i) {
            const int r = distributeWidth(band->m_children, band->width(), lineWidthSum(band->m_children, i), i, false);
            if (r != 0)
                f = r;
        }
    } else {
        f = applyAutoWidth(m_availableSize.width());
    }
    m_sizingItem = nullptr;
    if (f == 0)
        return true;
    if (band) {
        const int bandBefore = band->width();
        setColumnWidth(band->m_column, bandBefore + f);
        const int took = band->width() - bandBefore;
        if (took == f)
            return true;
        f -= took;
    }
    const int w0 = item->width();
    const bool changed = item->setWidth(w0 - f);
    return changed || f != change;
}

int GridColumnHeaderLayout::measure(GridColumnHeaderItem *item, int mode) const
{
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (!root || !item->m_column)
        return item->width();
    return root->bestFitSize(item->m_column, mode).width();
}

// Fits an item to its content and returns the width left after clamping. In a vertical layout the
// leader takes the largest measure among the visible siblings on its line, and the other items are
// not fitted themselves.
int GridColumnHeaderLayout::fitItem(GridColumnHeaderItem *item, int mode)
{
    GridColumnHeaderItem *leader = rowLeader(item);
    if (m_vertical && leader != item)
        return item->width();
    int w = 0;
    if (!m_vertical) {
        w = measure(leader, mode);
    } else {
        const int key = leader->isGroup() ? leader->depth() : leader->m_rowIndex;
        for (GridColumnHeaderItem *s : leader->siblings()) {
            const int skey = s->isGroup() ? s->depth() : s->m_rowIndex;
            if (skey == key && s->isVisible())
                w = qMax(w, measure(s, mode));
        }
    }
    if (leader->isGroup()) {
        // Children are fitted before the band, which then has to hold its widest line; vertically
        // they stand beside it and do not widen it.
        const int lines = fitLines(static_cast<GridGroupColumnHeaderItem *>(leader)->m_children, mode);
        if (!m_vertical)
            w = qMax(w, lines);
    }
    leader->setWidth(w);
    return leader->width();
}

// Fits the items line by line and returns the widest line sum. The index is capped by the list's
// size, so a far-off row index cannot stretch the loop.
int GridColumnHeaderLayout::fitLines(const QList<GridColumnHeaderItem *> &list, int mode)
{
    int result = 0;
    qsizetype remaining = list.size();
    for (int i = 0; remaining > 0 && i <= list.size(); ++i) {
        qint64 sum = 0;
        for (GridColumnHeaderItem *item : list) {
            if (item->m_rowIndex != i)
                continue;
            --remaining;
            if (item->isVisible())
                sum += fitItem(item, mode);
        }
        result = qMax(result, clampInt(sum));
    }
    return result;
}

void GridColumnHeaderLayout::bestFit(GridColumnBase *column, int mode)
{
    // In a vertical layout the line belongs to its leader: fitting any item fits the whole line.
    if (GridColumnHeaderItem *item = findItem(column))
        fitItem(rowLeader(item), mode);
}

int GridColumnHeaderLayout::bestFitAll(int mode)
{
    return fitLines(m_rootItems, mode);
}

void GridColumnHeaderLayout::saveWidths()
{
    for (GridColumnHeaderItem *item : std::as_const(m_items)) {
        if (item->isVisible())
            item->m_savedWidth = item->m_width;
    }
}

void GridColumnHeaderLayout::restoreWidths()
{
    // A negative saved width means that nothing was saved. The value is written without regard to
    // the limits, which the next pass applies, and the serial is raised once at the end instead of
    // per item.
    for (GridColumnHeaderItem *item : std::as_const(m_items)) {
        if (item->isVisible() && item->m_savedWidth >= 0)
            item->m_width = item->m_savedWidth;
    }
    ++m_inputSerial;
}

// Discards cached results without laying out again. With columnsChanged the order, the items'
// cached limits and the deepest band level are redone too; otherwise just the heights and the
// placing are.
void GridColumnHeaderLayout::invalidate(bool columnsChanged)
{
    if (columnsChanged) {
        m_rebuildOrder = true;
        // The next pass appends to this list, so leftovers would appear twice.
        m_orderedItems.clear();
        m_maxBandDepth = 0;
        for (GridColumnHeaderItem *item : std::as_const(m_items)) {
            item->m_dirty = true;
            if (item->isGroup())
                m_maxBandDepth = qMax(m_maxBandDepth, item->depth());
        }
    }
    ++m_inputSerial;
    // Measured when first asked for: one batch of changes invalidates more than once.
    m_columnHeaderHeight = -1;
    m_bandHeaderHeight = -1;
    m_heightsPending = true;
    m_layoutPending = true;
}

void GridColumnHeaderLayout::measureHeaderHeights() const
{
    if (!m_heightsPending)
        return;
    // Cleared before measuring, so a request for a header height made from within bestFitSize
    // returns at once instead of starting over.
    m_heightsPending = false;
    m_columnHeaderHeight = -1;
    m_bandHeaderHeight = -1;
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (!root)
        return;
    for (GridColumnHeaderItem *item : std::as_const(m_items)) {
        if (!item->m_column)
            continue;
        const int h = root->bestFitSize(item->m_column, 1).height();
        if (!item->isGroup())
            m_columnHeaderHeight = qMax(m_columnHeaderHeight, h);
        else if (!m_vertical)
            m_bandHeaderHeight = qMax(m_bandHeaderHeight, h);
    }
}

void GridColumnHeaderLayout::layoutItems(const QSize &available)
{
    m_availableSize = available;
    layoutItems();
}

// Runs a full pass: widths first, since the rectangles depend on them, then the top-level items
// one after another. The totals are reset before the first item because bands add to them while
// placing their children.
void GridColumnHeaderLayout::layoutItems()
{
    struct PassZoom
    {
        GridColumnHeaderLayout *layout;
        double outer;
        // Puts the outer value back when the pass ends, so a nested pass does not release the zoom
        // held by the one around it.
        ~PassZoom() { layout->m_passZoom = outer; }
    } passZoom {this, m_passZoom};
    m_passZoom = zoomFactor();
    m_layoutPending = false;
    ++m_layoutGeneration;
    applyAutoWidth(m_availableSize.width());
    m_fixedStartExtent = 0;
    m_fixedEndExtent = 0;
    m_totalSize = QSize(0, 0);
    m_bandsAreaSize = QSize(0, 0);
    m_columnsAreaSize = QSize(0, 0);
    m_lineCount = 0;
    m_cellRowCount = 0;
    int x = 0;
    int y = 0;
    int r = 0;
    bool endPlaced = false;
    for (qsizetype i = 0; i < m_rootItems.size(); ++i) {
        GridColumnHeaderItem *item = m_rootItems.at(i);
        item->m_line = -1;
        item->m_cellRow = -1;
        if (item->m_dirty)
            item->update();
        if (!item->m_visible)
            continue;
        if (!item->isGroup()) {
            if (m_rebuildOrder)
                m_orderedItems.append(item);
            item->m_line = 0;
            item->m_cellRow = r;
            m_lineCount = qMax(m_lineCount, 1);
            if (m_vertical) {
                r += item->rowSpan();
                m_cellRowCount = r;
            } else {
                m_cellRowCount = qMax(m_cellRowCount, r + 1);
            }
        }
        if (item->m_column && item->m_column->fixedPosition() == ItemPositionEnd && !endPlaced) {
            qint64 extent = 0;
            for (qsizetype j = i; j < m_rootItems.size(); ++j) {
                GridColumnHeaderItem *later = m_rootItems.at(j);
                if (!later->isVisible())
                    continue;
                const QSize s = later->size();
                extent += m_vertical ? s.height() : s.width();
            }
            m_fixedEndExtent = clampInt(extent);
            const int avail = m_vertical ? m_availableSize.height() : m_availableSize.width();
            int &pos = m_vertical ? y : x;
            // With 500 available and an end area of 100, items ending at 700 put that area at 400,
            // over them; items ending at 300 leave it at 300. The start-fixed extent is the lower
            // bound, so the end area does not cover fixed items at the start.
            pos = qMax(m_fixedStartExtent, qMin(pos, clampInt(qint64(avail) - m_fixedEndExtent)));
            endPlaced = true;
        }
        // A hostile zoom makes items wider than the coordinate range left after x: keep the edge representable.
        QSize itemSize = item->size();
        itemSize.setWidth(int(qMin<qint64>(itemSize.width(), qint64(INT_MAX) - qMax(0, x))));
        itemSize.setHeight(int(qMin<qint64>(itemSize.height(), qint64(INT_MAX) - qMax(0, y))));
        // For a band this also places the children and may enlarge the totals, so the sums below
        // come after it.
        item->setGeometry(QRect(QPoint(x, y), itemSize));
        const QRect &g = item->m_geometry;
        const bool startFixed = item->m_column && item->m_column->fixedPosition() == ItemPositionStart;
        if (!m_vertical) {
            if (startFixed)
                m_fixedStartExtent += g.width();
            x += g.width();
            m_totalSize.setWidth(m_totalSize.width() + g.width());
            m_bandsAreaSize.setWidth(m_totalSize.width());
            m_totalSize.setHeight(qMax(m_totalSize.height(), g.height()));
            m_columnsAreaSize = QSize(m_totalSize.width(), m_totalSize.height() - m_bandsAreaSize.height());
        } else {
            if (startFixed)
                m_fixedStartExtent += g.height();
            y += g.height();
            m_totalSize.setHeight(m_totalSize.height() + g.height());
            m_bandsAreaSize.setHeight(m_totalSize.height());
            m_totalSize.setWidth(qMax(m_totalSize.width(), g.width()));
            m_columnsAreaSize = QSize(m_totalSize.width() - m_bandsAreaSize.width(), m_totalSize.height());
        }
    }
    m_rebuildOrder = false;
}

GridColumnHeaderLayout *GridColumnHeaderLayout::clone() const
{
    // Measured before copying, so that the copy receives finished heights.
    measureHeaderHeights();
    // Built with a null view, because the constructor would otherwise mark the real view's columns
    // as changed; the view is set right after.
    GridColumnHeaderLayout *copy = new GridColumnHeaderLayout(nullptr);
    copy->m_view = m_view;
    copy->m_totalSize = m_totalSize;
    copy->m_bandsAreaSize = m_bandsAreaSize;
    copy->m_columnsAreaSize = m_columnsAreaSize;
    copy->m_availableSize = m_availableSize;
    copy->m_maxBandDepth = m_maxBandDepth;
    copy->m_lineCount = m_lineCount;
    copy->m_cellRowCount = m_cellRowCount;
    copy->m_fixedStartExtent = m_fixedStartExtent;
    copy->m_fixedEndExtent = m_fixedEndExtent;
    copy->m_bandHeaderHeight = m_bandHeaderHeight;
    copy->m_columnHeaderHeight = m_columnHeaderHeight;
    copy->m_vertical = m_vertical;
    copy->m_rebuildOrder = m_rebuildOrder;
    QHash<const GridColumnHeaderItem *, GridColumnHeaderItem *> map;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        GridColumnHeaderItem *c = it.value()->clone(copy);
        map.insert(it.value(), c);
        copy->m_items.insert(it.key(), c);
    }
    // Linking needs a second walk: the hash has no fixed order, so a parent may be cloned after
    // its children. Top-level items look up a null parent and get null.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const GridColumnHeaderItem *orig = it.key();
        GridColumnHeaderItem *c = it.value();
        c->m_parent = static_cast<GridGroupColumnHeaderItem *>(map.value(orig->m_parent));
        if (orig->isGroup()) {
            GridGroupColumnHeaderItem *cb = static_cast<GridGroupColumnHeaderItem *>(c);
            for (GridColumnHeaderItem *child : static_cast<const GridGroupColumnHeaderItem *>(orig)->m_children)
                cb->m_children.append(map.value(child));
        }
    }
    for (GridColumnHeaderItem *item : m_rootItems)
        copy->m_rootItems.append(map.value(item));
    if (m_sizingItem)
        copy->m_sizingItem = map.value(m_sizingItem);
    return copy;
}

VORLIN_END_NAMESPACE
