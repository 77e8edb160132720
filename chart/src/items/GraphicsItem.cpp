#include "GraphicsItem_p.h"
#include "chart/Chart.h"
#include "chart/Chart_p.h"
#include "chart/ChartBorder.h"
#include "chart/ChartView.h"
#include "chart/ChartView_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"
#include "legend/ChartLegend.h"
#include "legend/ChartLegend_p.h"
#include "series/ChartItemSlabs_p.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "series/ChartSeries.h"
#include "series/ChartSeriesItem_p.h"
#include "series/ChartSeriesLabel_p.h"
#include "series/ChartSeries_p.h"
#include "theme/ChartTheme_p.h"
#include "title/ChartTitle.h"
#include "title/ChartTitle_p.h"

#include "painter/ChartFillQueue_p.h"

#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <memory>
#include <unordered_map>
#include <utility>
#include <QtGui/QPainter>
#include <cfloat>
#include <cstdlib>
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif
#include <climits>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

VORLIN_BEGIN_NAMESPACE

GraphicsItem::GraphicsItem(QObject *parent) : QObject(parent)
{
    if (auto *item = qobject_cast<GraphicsItem *>(parent))
        item->m_children.append(this);
}

GraphicsItem::~GraphicsItem()
{
    // Children go in the order they were parented, not in the (possibly sorted) child list: each is then found
    // first in this object's own list, where a sorted order would make every removal search the whole list.
    m_children.clear();
    const QObjectList objects = children();
    for (QObject *object : objects) {
        if (auto *item = qobject_cast<GraphicsItem *>(object))
            delete item;
    }
    // An item that goes alone is most often one of the last made: looked for from the end.
    if (GraphicsItem *parent = parentItem()) {
        const qsizetype at = parent->m_children.lastIndexOf(this);
        if (at >= 0)
            parent->m_children.remove(at);
    }
}

GraphicsItem *GraphicsItem::parentItem() const
{
    return qobject_cast<GraphicsItem *>(parent());
}

void GraphicsItem::addChild(GraphicsItem *item)
{
    if (!item)
        return;
    if (GraphicsItem *old = item->parentItem())
        old->m_children.removeOne(item);
    m_children.append(item);
    item->setParent(this);
}

void GraphicsItem::sortChildItems(const std::function<bool(GraphicsItem *, GraphicsItem *)> &lessThan)
{
    std::stable_sort(m_children.begin(), m_children.end(), lessThan);
}

void GraphicsItem::reorderChildItems(const std::vector<int> &order)
{
    if (order.size() != size_t(m_children.size()))
        return;
    QList<GraphicsItem *> reordered;
    reordered.reserve(m_children.size());
    for (int index : order)
        reordered.append(m_children.at(index));
    m_children = std::move(reordered);
}

GraphicsItem *GraphicsItem::lazyChild(int index)
{
    Q_UNUSED(index);
    return nullptr;
}

void GraphicsItem::paint(QPainter *painter)
{
    for (GraphicsItem *child : std::as_const(m_children))
        child->paint(painter);
}

bool GraphicsItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    for (GraphicsItem *child : std::as_const(m_children)) {
        if (child->hitTest(point, info, mask))
            return true;
    }
    return false;
}

void GraphicsItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void GraphicsItem::mouseReleaseEvent(QMouseEvent *event)
{
    for (GraphicsItem *child : std::as_const(m_children))
        child->mouseReleaseEvent(event);
}

void GraphicsItem::mouseMoveEvent(QMouseEvent *event)
{
    for (GraphicsItem *child : std::as_const(m_children))
        child->mouseMoveEvent(event);
}

void GraphicsItem::wheelEvent(QWheelEvent *event)
{
    for (GraphicsItem *child : std::as_const(m_children))
        child->wheelEvent(event);
}

ChartViewItem::ChartViewItem(ChartView *view, QObject *parent) : GraphicsItem(parent), m_view(view)
{
    m_titlesItem = new GraphicsItem(this);
}

ChartViewItem::~ChartViewItem()
{
    // The search ahead reads the label items, which go with this one.
    waitForLabels();
}

void ChartViewItem::paint(QPainter *painter)
{
    GraphicsItem::paint(painter);
}

int ChartViewItem::maxAxisExtent()
{
    return -1;
}

void ChartViewItem::layout(const QRect &rect, int axisExtent)
{
    Q_UNUSED(axisExtent);
    layoutTitleItems(rect, m_titlesItem);
    m_rect = rect;
    if (m_seriesItem)
        layoutSeries();
}

void ChartViewItem::updateRanges() { }

void ChartViewItem::createItems()
{
    if (!m_view)
        return;
    for (ChartTitle *title : m_view->titles()) {
        if (title)
            title->vln_d_func()->createItem(m_titlesItem);
    }
}

void ChartViewItem::layoutSeries()
{
    for (GraphicsItem *child : m_seriesItem->childItems()) {
        if (auto *series = qobject_cast<ChartSeriesItem *>(child))
            series->layoutPoints();
    }
}

void ChartViewItem::layoutTitleItems(const QRect &rect, GraphicsItem *titles)
{
    if (!titles)
        return;
    QRect cut = rect;
    for (GraphicsItem *child : titles->childItems()) {
        if (auto *title = qobject_cast<ChartTitleItem *>(child))
            title->layout(rect, cut);
    }
}

// Class test by name, so that the series kinds of the diagram layer need not be known here.
static bool inheritsClass(const QObject *object, const char *name)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        QByteArray className(meta->className());
        const int colons = className.lastIndexOf("::");
        if (colons >= 0)
            className = className.mid(colons + 2);
        if (className == name)
            return true;
    }
    return false;
}

namespace {
// Occupied rectangles bucketed by a uniform grid, so that a label meets only the rectangles near its anchor. As in
// QRect::intersects, a rectangle with its corners the wrong way round counts as the one with them swapped.
class OccupiedGrid
{
public:
    OccupiedGrid(const QRect &area, int count)
    {
        const QRect bounds = area.normalized();
        m_origin = bounds.topLeft();
        // In 64 bits: the area of huge markers spans more than an int.
        const qint64 width = qMax<qint64>(1, qint64(bounds.right()) - bounds.left() + 1);
        const qint64 height = qMax<qint64>(1, qint64(bounds.bottom()) - bounds.top() + 1);
        // About a handful of rectangles per cell, and not many more cells than rectangles.
        qint64 cell = qint64(qBound(16.0, std::sqrt(double(width) * double(height) * 4.0 / qMax(1, count)), 256.0));
        const qint64 limit = qMax<qint64>(4096, 4 * qint64(count));
        while ((width / cell + 1) * (height / cell + 1) > limit)
            cell *= 2;
        m_cell = int(qMin<qint64>(cell, INT_MAX));
        m_columns = int(width / m_cell + 1);
        m_rows = int(height / m_cell + 1);
        m_cells.resize(size_t(m_columns) * size_t(m_rows));
    }

    void add(const QRect &added)
    {
        const QRect rect = added.normalized();
        const int index = int(m_rects.size());
        m_rects.append(rect);
        if (rect.isEmpty())
            return; // intersects nothing
        forCells(rect, [&](std::vector<int> &cell) { cell.push_back(index); });
    }

    // Whether a rectangle that meets the near area also meets the candidate. Neighbouring candidates are often
    // blocked by the same rectangle, so the last one found is tried first.
    bool blocks(const QRect &given, const QRect &givenNear, int *lastBlocker)
    {
        const QRect candidate = given.normalized(), nearArea = givenNear.normalized();
        if (candidate.isEmpty() || nearArea.isEmpty())
            return false;
        if (*lastBlocker >= 0) {
            const QRect &r = m_rects.at(*lastBlocker);
            if (r.intersects(candidate) && r.intersects(nearArea))
                return true;
        }
        bool found = false;
        forCells(candidate, [&](std::vector<int> &cell) {
            if (found)
                return;
            for (int index : cell) {
                const QRect &r = m_rects.at(index);
                if (r.intersects(candidate) && r.intersects(nearArea)) {
                    *lastBlocker = index;
                    found = true;
                    return;
                }
            }
        });
        return found;
    }

private:
    // Cells outside the grid are clamped to its edge, so far-away rectangles still meet.
    int column(int x) const { return qBound(0, int((qint64(x) - m_origin.x()) / m_cell), m_columns - 1); }
    int row(int y) const { return qBound(0, int((qint64(y) - m_origin.y()) / m_cell), m_rows - 1); }

    template<typename F>
    void forCells(const QRect &r, F f)
    {
        const int c0 = column(r.left()), c1 = column(r.right());
        const int r0 = row(r.top()), r1 = row(r.bottom());
        for (int y = r0; y <= r1; ++y) {
            for (int x = c0; x <= c1; ++x)
                f(m_cells[size_t(y) * size_t(m_columns) + size_t(x)]);
        }
    }

    QPoint m_origin;
    int m_cell = 64;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<int>> m_cells;
    QList<QRect> m_rects;
};

// Room for a table written in full once made, freed with std::free; null when there is none. A table of a crowded
// plot takes megabytes, and faulting them in one small page at a time is much of the time of making it: such a
// table asks for large pages.
void *allocateTable(size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    const size_t huge = size_t(2) << 20;
    if (bytes >= huge) {
        const size_t rounded = (bytes + huge - 1) & ~(huge - 1);
        if (void *p = std::aligned_alloc(huge, rounded)) {
            // Older kernels refuse the request; the pages then come on first use.
            madvise(p, rounded, MADV_HUGEPAGE);
            return p;
        }
    }
#endif
    return std::malloc(bytes ? bytes : 1);
}

// QRect's own intersection, worked out here for rectangles whose corners are in order: a million markers of a
// crowded plot go through it.
inline QRect meet(const QRect &a, const QRect &b)
{
    if (a.left() > a.right() || a.top() > a.bottom() || b.left() > b.right() || b.top() > b.bottom())
        return a & b;
    const int left = qMax(a.left(), b.left()), right = qMin(a.right(), b.right());
    const int top = qMax(a.top(), b.top()), bottom = qMin(a.bottom(), b.bottom());
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangle a label's marker keeps free, worked out where needed rather than kept for every label. A negative
// marker size turns its corners round, which counts as the rectangle with them swapped. Only its part within
// `labels`, which holds every candidate and near area, can block one: a marker far larger than the plot is cut to
// that, so that it is bucketed and tabled as one the size of the plot instead of one spanning the int range.
QRect markerRect(const ChartLabelPlacement *pl, const QRect &labels)
{
    const qint64 dx = qint64(pl->markerSize.width() * 0.5 + 4.0);
    const qint64 dy = qint64(pl->markerSize.height() * 0.5 + 4.0);
    // Corners held just outside the box keep their order, so the rectangle turned round is the same within it.
    auto held = [](qint64 v, int low, int high) {
        return int(qBound(qMax<qint64>(INT_MIN, qint64(low) - 2), v, qMin<qint64>(INT_MAX, qint64(high) + 2)));
    };
    const int x = pl->anchor.x(), y = pl->anchor.y();
    const QRect r(QPoint(held(x - dx, labels.left(), labels.right()), held(y - dy, labels.top(), labels.bottom())),
            QPoint(held(x + dx, labels.left(), labels.right()), held(y + dy, labels.top(), labels.bottom())));
    return meet(r.normalized(), labels);
}

// Whether a rectangle shares a pixel with the markers' rectangles, from a table of sums over the markers'
// bounding box: the markers never move, and in a crowded plot most candidates are blocked by one, which this
// answers at once instead of walking the occupied rectangles. Tables of free runs per label height answer most
// candidates before that; the sums are made only when a candidate needs them.
class MarkerCoverage
{
public:
    // `reach` covers every candidate rectangle of the labels, `clip` those and their near areas.
    MarkerCoverage(const QList<ChartLabelPlacement *> &labels, const QRect &reach, const QRect &clip)
        : m_labels(labels), m_clip(clip)
    {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        // Each marker's rectangle is worked out once for the tables and sums that walk them all again.
        m_rects.reserve(size_t(labels.size()));
        vln_chartAskLargePages(m_rects.data(), m_rects.capacity() * sizeof(QRect), false);
        for (const ChartLabelPlacement *pl : labels) {
            const QRect r = markerRect(pl, m_clip);
            m_rects.push_back(r);
            if (r.isEmpty())
                continue;
            left = qMin(left, r.left());
            top = qMin(top, r.top());
            right = qMax(right, r.right());
            bottom = qMax(bottom, r.bottom());
        }
        if (left <= right)
            m_box = QRect(QPoint(left, top), QPoint(right, bottom));
        // Nothing to cover, or too far spread for a table: every candidate takes the full test.
        // Areas in 64 bits: a huge marker spans more than an int.
        auto area = [](const QRect &box) {
            return (qint64(box.right()) - box.left() + 1) * (qint64(box.bottom()) - box.top() + 1);
        };
        m_usable = !m_box.isEmpty() && area(m_box) <= 16 * 1024 * 1024;
        if (!m_usable)
            return;
        const QRect tableBox = reach.normalized();
        if (tableBox.isEmpty() || area(tableBox) > 16 * 1024 * 1024)
            return;
        m_tableBox = tableBox;
        // A table pays off for a height many labels have; the others take the coverage's answer. The commonest
        // heights are known before the first label asks, so their tables serve every label.
        std::unordered_map<int, int> counts;
        for (const ChartLabelPlacement *pl : labels)
            ++counts[2 * (pl->textSize.height() / 2) + 1];
        std::vector<std::pair<int, int>> common;
        for (const auto &[height, count] : counts) {
            if (count >= qMax(32, int(labels.size()) / 16))
                common.push_back({count, height});
        }
        std::sort(common.begin(), common.end(), std::greater<>());
        for (size_t i = 0; i < common.size() && i < 4; ++i)
            m_tabled.push_back(common[i].second);
    }

    bool usable() const { return m_usable; }

    // For one rectangle height: from each place of the table's box, how many columns in a row are free of markers
    // and of placed labels over that height. A rectangle of any width is free where the run reaches across it, so
    // one table answers every label of a font with one look-up per candidate.
    struct FreeRuns
    {
        int left = 0, top = 0, columns = 0, rows = 0;
        // Written in full when the table is made, so left uninitialised until then. Runs stop counting at 65535,
        // so that the table stays small; wider rectangles are answered by the coverage.
        std::unique_ptr<quint16[], void (*)(void *)> runs {nullptr, std::free};
        // -1 when the rectangle with this corner and width does not lie in the box, else whether it is free.
        int at(int x, int y, int width) const
        {
            const unsigned dx = unsigned(x - left), dy = unsigned(y - top);
            if (dx >= unsigned(columns) || dy >= unsigned(rows) || width > columns - int(dx) || width > 65535)
                return -1;
            return runs[size_t(dy) * size_t(columns) + dx] >= width ? 1 : 0;
        }
        // The longest run in each tile of places, 1 << kRunTileShift a side: runs only shrink once the table is
        // made, so this stays an upper bound. A candidate in a tile whose longest run is too short is blocked.
        static constexpr int kRunTileShift = 3;
        std::vector<quint16> tileLongest;
        int tileColumns = 0, tileRows = 0;
        // For one label width, a bit per tile: whether its longest run reaches across that width. A row of bits
        // ends in a spare word, so that any 64 tiles of it are read with two words.
        struct FreeTiles
        {
            int width = 0;
            size_t words = 0;
            std::vector<quint64> bits;
            // Whether some tile set in `rows`, tile rows of a mask whose bit 0 stands for tile column x, is free.
            bool any(const std::vector<quint64> &rows, int x, int y) const
            {
                const size_t word = size_t(x) >> 6;
                const int bit = x & 63;
                for (size_t r = 0; r < rows.size(); ++r) {
                    const quint64 *w = bits.data() + (size_t(y) + r) * words + word;
                    const quint64 v = bit ? (w[0] >> bit) | (w[1] << (64 - bit)) : w[0];
                    if (v & rows[r])
                        return true;
                }
                return false;
            }
        };
        static constexpr size_t kFreeTileWidths = 16;
        mutable std::vector<FreeTiles> freeTiles;
        // Null once a table serves more widths than it keeps bits for.
        const FreeTiles *freeTilesFor(int width) const
        {
            for (const FreeTiles &f : freeTiles) {
                if (f.width == width)
                    return &f;
            }
            if (tileLongest.empty() || freeTiles.size() >= kFreeTileWidths)
                return nullptr;
            freeTiles.reserve(kFreeTileWidths);
            FreeTiles f;
            f.width = width;
            f.words = (size_t(tileColumns) + 63) / 64 + 1;
            f.bits.assign(f.words * size_t(tileRows), 0);
            for (int ty = 0; ty < tileRows; ++ty) {
                for (int tx = 0; tx < tileColumns; ++tx) {
                    if (tileLongest[size_t(ty) * size_t(tileColumns) + size_t(tx)] >= width)
                        f.bits[size_t(ty) * f.words + size_t(tx >> 6)] |= quint64(1) << (tx & 63);
                }
            }
            freeTiles.push_back(std::move(f));
            return &freeTiles.back();
        }
        void measureTiles()
        {
            tileColumns = (columns + (1 << kRunTileShift) - 1) >> kRunTileShift;
            tileRows = (rows + (1 << kRunTileShift) - 1) >> kRunTileShift;
            tileLongest.assign(size_t(tileColumns) * size_t(tileRows), 0);
            for (int y = 0; y < rows; ++y) {
                const quint16 *row = runs.get() + size_t(y) * size_t(columns);
                quint16 *tiles = tileLongest.data() + size_t(y >> kRunTileShift) * size_t(tileColumns);
                for (int x = 0; x < columns; ++x)
                    tiles[x >> kRunTileShift] = qMax(tiles[x >> kRunTileShift], row[x]);
            }
        }
        // A placed rectangle ends the runs that reach into it. Runs grow by one per column leftwards, so the walk
        // stops at the first run that already ends before it.
        void block(const QRect &r, int height)
        {
            const int x0 = r.left() - left, x1 = r.right() - left;
            if (r.isEmpty() || x1 < 0 || x0 >= columns)
                return;
            const int y0 = qMax(0, r.top() - top - height + 1), y1 = qMin(rows - 1, r.bottom() - top);
            int lowest = qMax(0, x0);
            for (int y = y0; y <= y1; ++y) {
                quint16 *row = runs.get() + size_t(y) * size_t(columns);
                for (int x = qMax(0, x0); x <= qMin(columns - 1, x1); ++x)
                    row[x] = 0;
                int x = qMin(columns, x0) - 1;
                for (; x >= 0 && row[x] > x0 - x; --x)
                    row[x] = quint16(x0 - x);
                // A rectangle reaching in from the left shortens no run left of the table.
                lowest = qMin(lowest, qMax(0, x + 1));
            }
            if (y0 <= y1)
                remeasureTiles(lowest, qMin(columns - 1, x1), y0, y1);
        }
        // The tiles over the places from (x0, y0) to (x1, y1) take the longest of their runs again: once labels are
        // placed in a crowded plot, tiles kept from before would let most candidates on to the look-up of their own.
        void remeasureTiles(int x0, int x1, int y0, int y1)
        {
            if (tileLongest.empty() || x0 > x1)
                return;
            const int shift = kRunTileShift;
            for (int ty = y0 >> shift; ty <= y1 >> shift; ++ty) {
                const int rowFrom = ty << shift, rowTo = qMin(rows, (ty + 1) << shift);
                for (int tx = x0 >> shift; tx <= x1 >> shift; ++tx) {
                    const int columnFrom = tx << shift, columnTo = qMin(columns, (tx + 1) << shift);
                    quint16 longest = 0;
                    for (int y = rowFrom; y < rowTo; ++y) {
                        const quint16 *row = runs.get() + size_t(y) * size_t(columns);
                        for (int x = columnFrom; x < columnTo; ++x)
                            longest = qMax(longest, row[x]);
                    }
                    tileLongest[size_t(ty) * size_t(tileColumns) + size_t(tx)] = longest;
                    for (FreeTiles &f : freeTiles) {
                        if (longest < f.width)
                            f.bits[size_t(ty) * f.words + size_t(tx >> 6)] &= ~(quint64(1) << (tx & 63));
                    }
                }
            }
        }
    };
    // Null for a height without a table.
    const FreeRuns *freeRuns(int height)
    {
        if (m_tableBox.isNull() || height < 1 || height > m_tableBox.height())
            return nullptr;
        auto it = m_free.find(height);
        if (it != m_free.end())
            return &it->second;
        if (std::find(m_tabled.begin(), m_tabled.end(), height) == m_tabled.end())
            return nullptr;
        FreeRuns &t = m_free[height];
        // Rectangles wholly inside the box; the others are answered by the coverage.
        t.left = m_tableBox.left();
        t.top = m_tableBox.top();
        t.columns = m_tableBox.width();
        t.rows = m_tableBox.height() - height + 1;
        t.runs.reset(static_cast<quint16 *>(allocateTable(size_t(t.columns) * size_t(t.rows) * sizeof(quint16))));
        if (!t.runs) {
            // Without room for the table the coverage answers, as for a height that has none.
            m_free.erase(height);
            m_tabled.erase(std::find(m_tabled.begin(), m_tabled.end(), height));
            return nullptr;
        }
        // A marker blocks the rectangles whose corner lies from its top moved up by the height less one, down to
        // its bottom. The rows are walked downwards keeping, for each column, the last row that the markers
        // reached so far block: each marker is taken in at its first blocked row, in an order counted out first.
        auto blockedRows = [&](const QRect &c, int *first, int *last) {
            *first = qMax(0, c.top() - t.top - height + 1);
            *last = qMin(c.bottom() - t.top, t.rows - 1);
            return !c.isEmpty() && *first < t.rows;
        };
        std::vector<int> firstRow(size_t(t.rows) + 1, 0);
        for (const QRect &marker : m_rects) {
            int first, last;
            if (blockedRows(meet(marker, m_tableBox), &first, &last))
                ++firstRow[size_t(first) + 1];
        }
        for (size_t i = 1; i < firstRow.size(); ++i)
            firstRow[i] += firstRow[i - 1];
        // What the walk needs of each marker, kept in the walk's order: the labels' records lie apart in memory.
        struct Span
        {
            int left, right, last;
        };
        std::vector<Span> byFirst;
        byFirst.reserve(size_t(firstRow.back()));
        vln_chartAskLargePages(byFirst.data(), byFirst.capacity() * sizeof(Span), false);
        byFirst.resize(size_t(firstRow.back()));
        {
            std::vector<int> next(firstRow.begin(), firstRow.end() - 1);
            for (const QRect &marker : m_rects) {
                const QRect c = meet(marker, m_tableBox);
                int first, last;
                if (blockedRows(c, &first, &last))
                    byFirst[size_t(next[size_t(first)]++)] = {c.left() - t.left, c.right() - t.left, last};
            }
        }
        std::vector<int> blockedUntil(size_t(t.columns), -1);
        for (int y = 0; y < t.rows; ++y) {
            for (int k = firstRow[size_t(y)]; k < firstRow[size_t(y) + 1]; ++k) {
                const Span &c = byFirst[size_t(k)];
                for (int x = c.left; x <= c.right; ++x)
                    blockedUntil[size_t(x)] = qMax(blockedUntil[size_t(x)], c.last);
            }
            quint16 *runs = t.runs.get() + size_t(y) * size_t(t.columns);
            int run = 0;
            for (int x = t.columns - 1; x >= 0; --x) {
                run = blockedUntil[size_t(x)] < y ? qMin(run + 1, 65535) : 0;
                runs[x] = quint16(run);
            }
        }
        for (const QRect &r : m_placed)
            t.block(r, height);
        t.measureTiles();
        return &t;
    }

    // A label placed: the tables made so far and those still to come leave no run across it.
    void addPlaced(const QRect &placed)
    {
        if (m_tableBox.isNull())
            return;
        const QRect r = placed.normalized();
        m_placed.push_back(r);
        for (auto &[height, table] : m_free)
            table.block(r, height);
    }

    // Whether some marker rectangle shares a pixel with r. Only for a usable coverage.
    bool meets(const QRect &r)
    {
        const QRect c = r & m_box;
        if (c.isEmpty())
            return false;
        if (m_sums.empty())
            makeSums();
        const int x0 = c.left() - m_box.left(), x1 = c.right() - m_box.left();
        const int y0 = c.top() - m_box.top(), y1 = c.bottom() - m_box.top();
        return sum(x1, y1) - sum(x0 - 1, y1) - sum(x1, y0 - 1) + sum(x0 - 1, y0 - 1) > 0;
    }

private:
    void makeSums()
    {
        m_stride = m_box.width() + 1;
        m_sums.assign(size_t(m_stride) * size_t(m_box.height() + 1), 0);
        // Mark each rectangle's corners, then sum twice: the first sums count the rectangles on each pixel.
        for (const QRect &r : m_rects) {
            if (r.isEmpty())
                continue;
            const QRect c = meet(r, m_box);
            at(c.left(), c.top()) += 1;
            at(c.right() + 1, c.top()) -= 1;
            at(c.left(), c.bottom() + 1) -= 1;
            at(c.right() + 1, c.bottom() + 1) += 1;
        }
        integrate();
        for (int &v : m_sums)
            v = v > 0 ? 1 : 0;
        integrate();
    }
    int &at(int x, int y) { return m_sums[size_t(y - m_box.top()) * size_t(m_stride) + size_t(x - m_box.left())]; }
    // The sum over the cells [0, x] x [0, y] of the box; 0 left of or above it.
    int sum(int x, int y) const
    {
        return x < 0 || y < 0 ? 0 : m_sums[size_t(y) * size_t(m_stride) + size_t(x)];
    }
    // Each cell becomes the sum of the cells above and to the left of it, itself included.
    void integrate()
    {
        const size_t w = size_t(m_stride), h = size_t(m_box.height() + 1);
        for (size_t y = 0; y < h; ++y) {
            int row = 0;
            for (size_t x = 0; x < w; ++x) {
                row += m_sums[y * w + x];
                m_sums[y * w + x] = row + (y > 0 ? m_sums[(y - 1) * w + x] : 0);
            }
        }
    }

    const QList<ChartLabelPlacement *> &m_labels;
    const QRect m_clip;
    std::vector<QRect> m_rects;
    QRect m_box;
    QRect m_tableBox;
    int m_stride = 0;
    std::vector<int> m_sums;
    std::unordered_map<int, FreeRuns> m_free;
    std::vector<int> m_tabled;
    std::vector<QRect> m_placed;
    bool m_usable = false;
};

struct LabelSearch
{
    int length = 0;
    int maxLength = 0;
    int lengthStep = 0;
};

LabelSearch labelSearch(const ChartLabelPlacement *pl)
{
    LabelSearch s;
    s.length = pl->lineLength;
    s.maxLength = s.length;
    if (pl->allowLongerLine) {
        const int percent = qBound(100, pl->maxLinePercent, 1000);
        s.maxLength = percent * s.length / 100;
        const int d = s.maxLength - s.length;
        s.lengthStep = d / 10 != 0 ? d / 10 : d;
    }
    return s;
}

QRect nearArea(const ChartLabelPlacement *pl, const LabelSearch &s)
{
    const int x = pl->anchor.x(), y = pl->anchor.y();
    const int hw = pl->textSize.width() / 2, hh = pl->textSize.height() / 2;
    const int m = 3 * s.maxLength;
    // Corners the wrong way round, from a negative length, count as swapped.
    return QRect(QPoint(x - hw - m, y - hh - m), QPoint(x + hw + m, y + hh + m)).normalized();
}

// Where the candidates of one label shape (half sizes, lengths, angles) lie, relative to the anchor, in the order
// of the search: lengths outer, angles inner. The search takes the integer part of anchor + length × direction;
// for an anchor right of and below the longest length that is the anchor plus the floor of length × direction,
// unless the product lies so near a whole number that the sum's rounding decides. Such fragile offsets, and every
// offset of an anchor nearer 0, are worked out per label as the search writes them.
// Labels of one shape that pay for the table of its candidates' longest runs.
constexpr int kLongestRunsUses = 64;

struct CandidateShape
{
    struct Angle
    {
        int degrees;
        double cosine;
        double sine;
    };
    struct Offset
    {
        double rx, ry; // length × cosine, −length × sine
        int bx, by; // the candidate's corner from the connector's end
        int dx, dy; // the corner from the anchor, unless fragile
        bool fragileX, fragileY;
    };

    int hw = 0, hh = 0, angleFrom = 0, angleRange = 0;
    LabelSearch search;
    bool allowLongerLine = false;
    std::vector<Angle> angles;
    std::vector<int> lengths; // one per ring of angles
    std::vector<Offset> offsets; // lengths × angles
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0; // bounds of the corners' offsets, fragile ones included
    int reach = 0; // the largest length, either sign
    bool inNear = true; // every candidate lies in the label's near area
    std::vector<size_t> fragileCandidates; // the candidates whose offsets are worked out per label, in order

    // For an anchor at (alignX, alignY) within its tile of a table: the tiles the other candidates' corners lie
    // in, a row of bits per tile row from the tile `fromX`, `fromY` away from the anchor's. Unusable when they
    // span more than 64 tile columns.
    struct TileMask
    {
        bool made = false, usable = false;
        int fromX = 0, fromY = 0;
        std::vector<quint64> rows;
    };
    const TileMask &tileMask(int alignX, int alignY) const
    {
        const int shift = MarkerCoverage::FreeRuns::kRunTileShift, side = 1 << shift;
        if (tileMasks.empty())
            tileMasks.resize(size_t(side * side));
        TileMask &m = tileMasks[size_t(alignY * side + alignX)];
        if (m.made)
            return m;
        m.made = true;
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for (const Offset &o : offsets) {
            if (o.fragileX || o.fragileY)
                continue;
            x0 = qMin(x0, (alignX + o.dx) >> shift);
            x1 = qMax(x1, (alignX + o.dx) >> shift);
            y0 = qMin(y0, (alignY + o.dy) >> shift);
            y1 = qMax(y1, (alignY + o.dy) >> shift);
        }
        if (x0 > x1) {
            m.usable = true; // no such candidate
            return m;
        }
        if (qint64(x1) - x0 >= 64)
            return m;
        m.usable = true;
        m.fromX = x0;
        m.fromY = y0;
        m.rows.assign(size_t(y1 - y0 + 1), 0);
        for (const Offset &o : offsets) {
            if (o.fragileX || o.fragileY)
                continue;
            m.rows[size_t(((alignY + o.dy) >> shift) - y0)] |= quint64(1) << (((alignX + o.dx) >> shift) - x0);
        }
        return m;
    }
    mutable std::vector<TileMask> tileMasks;

    // For a table of `columns` columns: how far each candidate's corner lies from the anchor in the table, or
    // fragileStep for the candidates worked out per label.
    static constexpr int fragileStep = INT_MIN;
    const int *tableSteps(int columns) const
    {
        if (columns != stepsColumns) {
            stepsColumns = columns;
            steps.resize(offsets.size());
            for (size_t k = 0; k < offsets.size(); ++k) {
                const Offset &o = offsets[k];
                steps[k] = o.fragileX || o.fragileY ? fragileStep : o.dy * columns + o.dx;
            }
        }
        return steps.data();
    }
    mutable std::vector<int> steps;
    mutable int stepsColumns = -1;

    // For a table's tiles: the longest run in the tiles that the candidates' corners of a label can reach, by
    // the tile of the nearest such corner's place. Below the label's width, no candidate is free.
    const quint16 *longestWithin(const MarkerCoverage::FreeRuns &table) const
    {
        if (longestFor == &table)
            return longest.data();
        longestFor = &table;
        const int shift = MarkerCoverage::FreeRuns::kRunTileShift;
        const int across = ((maxDx - minDx) >> shift) + 2, down = ((maxDy - minDy) >> shift) + 2;
        const int columns = table.tileColumns, rows = table.tileRows;
        std::vector<quint16> wide(size_t(columns) * size_t(rows), 0);
        for (int y = 0; y < rows; ++y) {
            const quint16 *from = table.tileLongest.data() + size_t(y) * size_t(columns);
            quint16 *to = wide.data() + size_t(y) * size_t(columns);
            for (int x = 0; x < columns; ++x) {
                quint16 m = 0;
                for (int k = x; k < qMin(columns, x + across); ++k)
                    m = qMax(m, from[k]);
                to[x] = m;
            }
        }
        longest.assign(size_t(columns) * size_t(rows), 0);
        for (int y = 0; y < rows; ++y) {
            quint16 *to = longest.data() + size_t(y) * size_t(columns);
            for (int k = y; k < qMin(rows, y + down); ++k) {
                const quint16 *from = wide.data() + size_t(k) * size_t(columns);
                for (int x = 0; x < columns; ++x)
                    to[x] = qMax(to[x], from[x]);
            }
        }
        return longest.data();
    }
    mutable const MarkerCoverage::FreeRuns *longestFor = nullptr;
    mutable std::vector<quint16> longest;
    // Labels that asked so far: the longest runs are worked out for a shape many labels share only.
    mutable int uses = 0;

    bool fits(int hw_, int hh_, const LabelSearch &s, bool longer, int from, int range) const
    {
        return hw == hw_ && hh == hh_ && search.length == s.length && search.maxLength == s.maxLength
                && search.lengthStep == s.lengthStep && allowLongerLine == longer && angleFrom == from
                && angleRange == range;
    }

    CandidateShape(int hw_, int hh_, const LabelSearch &s, bool longer, int from, int range)
        : hw(hw_), hh(hh_), angleFrom(from), angleRange(range), search(s), allowLongerLine(longer)
    {
        int step = range / 20;
        if (step == 0 && range != 0)
            step = range;
        // 64-bit steps: a hostile start angle or length near INT_MAX must not wrap.
        for (qint64 j = from; j <= qint64(from) + range;) {
            const int angle = j > INT_MAX ? int(j % 360) : int(j);
            const double radians = angle * M_PI / 180.0;
            angles.push_back({angle, std::cos(radians), std::sin(radians)});
            if (step == 0)
                break;
            j += step;
        }
        for (qint64 r = s.length; r <= s.maxLength;) {
            lengths.push_back(int(r));
            if (!longer || s.lengthStep <= 0)
                break;
            r += s.lengthStep;
        }
        auto fragile = [](double v) {
            const double f = v - std::floor(v);
            return f != 0 && (f < 1e-3 || f > 1 - 1e-3);
        };
        const int m = 3 * s.maxLength;
        bool first = true;
        for (int r : lengths) {
            reach = qMax(reach, qAbs(r));
            for (const Angle &a : angles) {
                Offset o;
                o.rx = r * a.cosine;
                o.ry = -(r * a.sine);
                o.bx = -hw + int(hw * a.cosine);
                o.by = -hh + int(-hh * a.sine);
                o.fragileX = fragile(o.rx);
                o.fragileY = fragile(o.ry);
                o.dx = int(std::floor(o.rx)) + o.bx;
                o.dy = int(std::floor(o.ry)) + o.by;
                const int dx1 = o.dx + (o.fragileX ? 1 : 0), dy1 = o.dy + (o.fragileY ? 1 : 0);
                minDx = first ? o.dx : qMin(minDx, o.dx);
                maxDx = first ? dx1 : qMax(maxDx, dx1);
                minDy = first ? o.dy : qMin(minDy, o.dy);
                maxDy = first ? dy1 : qMax(maxDy, dy1);
                first = false;
                if (o.fragileX || o.fragileY)
                    fragileCandidates.push_back(offsets.size());
                offsets.push_back(o);
            }
        }
        const int nearX = qAbs(hw + m), nearY = qAbs(hh + m);
        inNear = hw >= 0 && hh >= 0 && minDx >= -nearX && maxDx + 2 * hw <= nearX && minDy >= -nearY
                && maxDy + 2 * hh <= nearY;
    }
};
} // namespace

void resolveLabelPlacements(const QList<ChartLabelPlacement *> &usable, const QRect &area, const QList<QRect> &texts)
{
    if (usable.isEmpty())
        return;
    // What the near areas span, and what the candidates span; markers count within both together only.
    int boundsLeft = INT_MAX, boundsTop = INT_MAX, boundsRight = INT_MIN, boundsBottom = INT_MIN;
    int reachLeft = INT_MAX, reachTop = INT_MAX, reachRight = INT_MIN, reachBottom = INT_MIN;
    auto extend = [](int &low, int &high, int a, int b) {
        low = qMin(low, qMin(a, b));
        high = qMax(high, qMax(a, b));
    };
    for (const ChartLabelPlacement *pl : usable) {
        const int x = pl->anchor.x(), y = pl->anchor.y();
        const int hw = pl->textSize.width() / 2, hh = pl->textSize.height() / 2;
        const LabelSearch search = labelSearch(pl);
        const int m = 3 * search.maxLength;
        extend(boundsLeft, boundsRight, x - hw - m, x + hw + m);
        extend(boundsTop, boundsBottom, y - hh - m, y + hh + m);
        // A candidate's corner lies within the length plus one of the anchor, moved back by up to the label's
        // size, and the label reaches as far again.
        const int r = qMax(qAbs(search.length), qAbs(search.maxLength)) + 2;
        extend(reachLeft, reachRight, x - r - 2 * qAbs(hw), x + r + 2 * qAbs(hw));
        extend(reachTop, reachBottom, y - r - 2 * qAbs(hh), y + r + 2 * qAbs(hh));
    }
    const QRect reach(QPoint(reachLeft, reachTop), QPoint(reachRight, reachBottom));
    const QRect bounds = QRect(QPoint(boundsLeft, boundsTop), QPoint(boundsRight, boundsBottom)) | reach;
    // Markers never move: tables of the places free of them and of placed labels answer most candidates of a
    // crowded plot at once. Where they cannot (no table, or a candidate reaching out of its near area) the
    // markers' coverage or grid answers. Placed labels, few and growing, have a grid of their own.
    MarkerCoverage markerCoverage(usable, reach, bounds);
    // The markers' grid is made when a candidate first needs it: with a coverage table that is rare.
    std::unique_ptr<OccupiedGrid> occupied;
    auto markerGrid = [&]() -> OccupiedGrid & {
        if (!occupied) {
            occupied = std::make_unique<OccupiedGrid>(bounds, int(usable.size()));
            for (const ChartLabelPlacement *pl : usable)
                occupied->add(markerRect(pl, bounds));
        }
        return *occupied;
    };
    OccupiedGrid placed(bounds, int(usable.size()));
    // The boxes placed labels are painted in, for the records that have one.
    OccupiedGrid paintedBoxes(bounds, int(usable.size()));
    // Worked out as the label item paints it.
    auto paintedBox = [](const ChartLabelPlacement *pl, int degrees, int length) {
        const double a = degrees * 0.017453292519943295;
        const QPointF end(
                std::round(pl->anchor.x() + std::cos(a) * length), std::round(pl->anchor.y() - std::sin(a) * length));
        QRectF box;
        ChartSeriesLabelItem::labelRectAtAngle(end, a, QSizeF(pl->textSize), pl->paintedBorder, &box, nullptr);
        return box;
    };
    // A box reaching out of the area would be cut off there, or would make the area's owner shrink its content.
    const bool bounded = area.isValid();
    auto leavesArea = [&area](const QRectF &box) {
        return box.left() < area.left() || box.top() < area.top() || box.left() + box.width() > area.right()
                || box.top() + box.height() > area.bottom();
    };

    // Standing texts, as labels placed before the first: grown alike.
    // Only where a label may go: far texts of hostile sizes are never grown past the int range.
    for (const QRect &given : texts) {
        const QRect text = given.normalized() & bounds;
        if (text.isEmpty())
            continue;
        placed.add(text.adjusted(-4, -4, 4, 4));
        markerCoverage.addPlaced(text.adjusted(-4, -4, 4, 4));
        paintedBoxes.add(text.adjusted(-2, -2, 2, 2));
    }

    // Labels of one series share a few shapes: their candidates' offsets are worked out once.
    std::vector<std::unique_ptr<CandidateShape>> shapes;
    size_t nextShape = 0;
    auto shapeOf = [&](int hw, int hh, const LabelSearch &search, bool longer, int from,
                           int range) -> const CandidateShape & {
        for (const auto &shape : shapes) {
            if (shape->fits(hw, hh, search, longer, from, range))
                return *shape;
        }
        auto shape = std::make_unique<CandidateShape>(hw, hh, search, longer, from, range);
        if (shapes.size() < 16) {
            shapes.push_back(std::move(shape));
            return *shapes.back();
        }
        std::unique_ptr<CandidateShape> &slot = shapes[nextShape++ % shapes.size()];
        slot = std::move(shape);
        return *slot;
    };

    // Markers stay and placed labels are only added, so a candidate once blocked stays blocked: another label with
    // the same anchor and search finds no place either. In a crowded plot many labels are answered here.
    struct Search
    {
        QPoint anchor;
        QSize textSize;
        int angle, angleRange, lineLength, maxLinePercent, paintedBorder;
        bool allowLongerLine;
        bool operator==(const Search &o) const
        {
            return anchor == o.anchor && textSize == o.textSize && angle == o.angle && angleRange == o.angleRange
                    && lineLength == o.lineLength && maxLinePercent == o.maxLinePercent
                    && paintedBorder == o.paintedBorder && allowLongerLine == o.allowLongerLine;
        }
    };
    auto searchOf = [](const ChartLabelPlacement *pl) {
        return Search{pl->anchor, pl->textSize, int(pl->angle), qBound(0, pl->angleRange, 360), pl->lineLength,
                pl->allowLongerLine ? qBound(100, pl->maxLinePercent, 1000) : 100, pl->paintedBorder,
                pl->allowLongerLine};
    };
    // Anchors of a crowded plot differ in few bits; each value is mixed in fully so that they spread.
    auto hashOf = [](const Search &k) {
        quint64 h = 0;
        for (int v : {k.anchor.x(), k.anchor.y(), k.textSize.width(), k.textSize.height(), k.angle, k.angleRange,
                     k.lineLength, k.maxLinePercent, k.paintedBorder, int(k.allowLongerLine)}) {
            h ^= quint64(quint32(v)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            h ^= h >> 31;
            h *= 0xbf58476d1ce4e5b9ull;
            h ^= h >> 29;
        }
        return h;
    };
    // Recent failed searches, by a small table indexed by their hash, holding the hash and the label that failed;
    // the hash spares a look at that label's record for most searches that did not fail. A failure the table has
    // dropped for a newer one only costs its search again, with the same result.
    struct Failure
    {
        quint64 hash = 0;
        int label = -1;
    };
    constexpr size_t failureSlots = 4096;
    std::vector<Failure> failed(failureSlots);

    for (int index = 0; index < usable.size(); ++index) {
        ChartLabelPlacement *pl = usable.at(index);
        const Search key = searchOf(pl);
        const quint64 hash = hashOf(key);
        Failure &failure = failed[size_t(hash) & (failureSlots - 1)];
        if (failure.label >= 0 && failure.hash == hash && searchOf(usable.at(failure.label)) == key) {
            pl->angleOverride = -1;
            pl->visible = false;
            pl->lineLengthOverride = DBL_MAX;
            continue;
        }
        const int x = pl->anchor.x();
        const int y = pl->anchor.y();
        const int hw = pl->textSize.width() / 2;
        const int hh = pl->textSize.height() / 2;
        const LabelSearch search = labelSearch(pl);
        const CandidateShape &shape
                = shapeOf(hw, hh, search, pl->allowLongerLine, int(pl->angle), qBound(0, pl->angleRange, 360));
        const size_t angleCount = shape.angles.size();

        // Only what meets the area near the anchor counts, as it stands before this label is placed.
        const QRect near = nearArea(pl, search);

        const int width = 2 * hw + 1;
        const MarkerCoverage::FreeRuns *freeRuns = markerCoverage.freeRuns(2 * hh + 1);
        const int nearLeft = near.left(), nearRight = near.right(), nearTop = near.top(), nearBottom = near.bottom();
        // Far enough right of and below 0 for the shape's offsets, and small enough for their sums to be exact.
        const bool offsetsHold = x >= shape.reach && y >= shape.reach && x < (1 << 20) && y < (1 << 20);
        // When every candidate lies in the near area and in the table, the table alone answers, with no checks.
        // The anchor's own place in the table is where the candidates are counted from.
        bool tableAnswers = false;
        if (freeRuns && offsetsHold && shape.inNear && width <= 65535) {
            const int l0 = x + shape.minDx - freeRuns->left, l1 = x + shape.maxDx - freeRuns->left;
            const int t0 = y + shape.minDy - freeRuns->top, t1 = y + shape.maxDy - freeRuns->top;
            tableAnswers = l0 >= 0 && t0 >= 0 && l1 + width <= freeRuns->columns && t1 < freeRuns->rows
                    && unsigned(x - freeRuns->left) < unsigned(freeRuns->columns)
                    && unsigned(y - freeRuns->top) < unsigned(freeRuns->rows);
        }
        int acceptedAngle = -1;
        int acceptedLength = 0;
        int lastBlocker = -1;
        int lastPlacedBlocker = -1;
        int lastPaintedBlocker = -1;
        QRect candidate;
        QRect painted;
        // The candidate k free of markers and placed labels, with its corner at (left, top): whether it is taken.
        auto takes = [&](size_t k, int left, int top) {
            candidate = QRect(QPoint(left, top), QPoint(left + 2 * hw, top + 2 * hh));
            const int degrees = shape.angles[k % angleCount].degrees;
            const int r = shape.lengths[k / angleCount];
            if (pl->paintedBorder >= 0) {
                const int length = pl->allowLongerLine ? r : pl->lineLength;
                const QRectF box = paintedBox(pl, degrees, length);
                if (bounded && leavesArea(box))
                    return false;
                painted = box.toAlignedRect();
                if (paintedBoxes.blocks(painted, painted, &lastPaintedBlocker))
                    return false;
            } else if (bounded && leavesArea(QRectF(candidate.normalized()))) {
                return false;
            }
            acceptedAngle = degrees;
            acceptedLength = r;
            return true;
        };
        auto cornerOf = [&](size_t k) {
            const CandidateShape::Offset &o = shape.offsets[k];
            return QPoint(offsetsHold && !o.fragileX ? x + o.dx : int(x + o.rx) + o.bx,
                    offsetsHold && !o.fragileY ? y + o.dy : int(y + o.ry) + o.by);
        };
        bool accepted = false;
        const size_t candidates = shape.offsets.size();
        if (tableAnswers) {
            // One look-up per candidate, at its place in the table counted from the anchor's; first one for all
            // of them, then one per candidate in the tiles, which lie close together in memory.
            const int columns = freeRuns->columns;
            const int *steps = shape.tableSteps(columns);
            const int ax = x - freeRuns->left, ay = y - freeRuns->top;
            const quint16 *at = freeRuns->runs.get() + size_t(ay) * size_t(columns) + size_t(ax);
            const int shift = MarkerCoverage::FreeRuns::kRunTileShift, tileColumns = freeRuns->tileColumns;
            const quint16 *tiles = freeRuns->tileLongest.data();
            const bool someFree = ++shape.uses < kLongestRunsUses
                    || shape.longestWithin(*freeRuns)[size_t((ay + shape.minDy) >> shift) * size_t(tileColumns)
                                                      + size_t((ax + shape.minDx) >> shift)]
                            >= width;
            auto tryCandidate = [&](size_t k) {
                int step = steps[k];
                if (step == CandidateShape::fragileStep) {
                    const QPoint corner = cornerOf(k);
                    step = (corner.y() - y) * columns + (corner.x() - x);
                } else {
                    const CandidateShape::Offset &o = shape.offsets[k];
                    if (tiles[size_t((ay + o.dy) >> shift) * size_t(tileColumns) + size_t((ax + o.dx) >> shift)]
                            < width)
                        return;
                }
                if (at[step] >= width) {
                    const QPoint corner = cornerOf(k);
                    accepted = takes(k, corner.x(), corner.y());
                }
            };
            // Most labels of a crowded plot find every tile their candidates lie in blocked: a few words of bits
            // tell, and only the candidates worked out per label are left to look at.
            bool onlyFragile = false;
            if (someFree) {
                const CandidateShape::TileMask &mask = shape.tileMask(ax & ((1 << shift) - 1), ay & ((1 << shift) - 1));
                const MarkerCoverage::FreeRuns::FreeTiles *free = mask.usable ? freeRuns->freeTilesFor(width) : nullptr;
                onlyFragile = free && !free->any(mask.rows, (ax >> shift) + mask.fromX, (ay >> shift) + mask.fromY);
            }
            if (onlyFragile) {
                for (size_t i = 0; i < shape.fragileCandidates.size() && !accepted; ++i)
                    tryCandidate(shape.fragileCandidates[i]);
            } else {
                for (size_t k = 0; k < candidates && !accepted && someFree; ++k)
                    tryCandidate(k);
            }
        } else {
            for (size_t k = 0; k < candidates && !accepted; ++k) {
                const QPoint corner = cornerOf(k);
                const int left = corner.x(), top = corner.y();
                // A negative text size turns the candidate's corners round, which counts as them swapped.
                const QRect rect = QRect(QPoint(left, top), QPoint(left + 2 * hw, top + 2 * hh)).normalized();
                // A marker on the candidate blocks it, as long as that marker also meets the near area, which it
                // does when the candidate lies inside that area.
                const bool inNear = rect.left() >= nearLeft && rect.right() <= nearRight && rect.top() >= nearTop
                        && rect.bottom() <= nearBottom;
                const int free = inNear && freeRuns ? freeRuns->at(rect.left(), rect.top(), rect.width()) : -1;
                // The table knows the placed labels too: inside the near area each one meeting the candidate also
                // meets that area.
                const bool isFree = free >= 0
                        ? free == 1
                        : !(markerCoverage.usable() && inNear ? markerCoverage.meets(rect)
                                                              : markerGrid().blocks(rect, near, &lastBlocker))
                                && !placed.blocks(rect, near, &lastPlacedBlocker);
                if (isFree)
                    accepted = takes(k, left, top);
            }
        }

        if (accepted) {
            placed.add(candidate.adjusted(-4, -4, 4, 4));
            markerCoverage.addPlaced(candidate.adjusted(-4, -4, 4, 4));
            if (pl->paintedBorder >= 0)
                paintedBoxes.add(painted.adjusted(-2, -2, 2, 2));
            pl->angleOverride = acceptedAngle;
            pl->visible = true;
            if (pl->allowLongerLine)
                pl->lineLengthOverride = acceptedLength;
        } else {
            failure.hash = hash;
            failure.label = index;
            pl->angleOverride = -1;
            pl->visible = false;
            pl->lineLengthOverride = DBL_MAX;
        }
    }
}

struct ChartViewItem::LabelsAhead
{
    QSemaphore done;
    bool waited = false;
    void wait()
    {
        if (!waited) {
            done.acquire();
            waited = true;
        }
    }
};

namespace {
// Fewer labels are moved apart in less time than a second thread takes to start.
constexpr qsizetype kLabelsAhead = 65536;
bool s_labelsAheadOn = true;
int s_labelsAheadTaken = 0;
thread_local int t_aheadScopes = 0;
thread_local std::vector<std::shared_ptr<ChartViewItem::LabelsAhead>> *t_aheadPending = nullptr;

// The thread the searches ahead run on, kept from one paint to the next.
QThreadPool &labelsAheadThreads()
{
    static QThreadPool *const pool = vln_newKeptChartThread();
    return *pool;
}
} // namespace

ChartLabelsAheadScope::ChartLabelsAheadScope()
{
    if (t_aheadScopes++ == 0)
        t_aheadPending = new std::vector<std::shared_ptr<ChartViewItem::LabelsAhead>>;
}

ChartLabelsAheadScope::~ChartLabelsAheadScope()
{
    if (--t_aheadScopes > 0)
        return;
    for (const auto &job : *t_aheadPending)
        job->wait();
    delete t_aheadPending;
    t_aheadPending = nullptr;
}

void vln_setChartLabelsAhead(bool on)
{
    s_labelsAheadOn = on;
}

int vln_takeChartLabelsAhead()
{
    return std::exchange(s_labelsAheadTaken, 0);
}

void ChartViewItem::waitForLabels()
{
    if (m_labelsAhead) {
        m_labelsAhead->wait();
        m_labelsAhead.reset();
    }
}

void ChartViewItem::resolveLabelOverlaps(bool ahead)
{
    // A search still running would write the places laid out again.
    waitForLabels();
    if (!m_view || !m_labelsItem)
        return;
    bool run = false;
    for (ChartSeries *series : m_view->series()) {
        if (!series || !series->isVisible() || inheritsClass(series, "ChartBarSeries2D"))
            continue;
        if (inheritsClass(series, "ChartPieSeries2D"))
            return;
        run = true;
        break;
    }
    if (!run)
        return;

    QList<ChartLabelPlacement *> usable;
    // An item may stand for many labels: the list is sized for all of them at once.
    qsizetype total = 0;
    for (GraphicsItem *child : m_labelsItem->childItems()) {
        if (ChartSeriesLabelItem *label = child->seriesLabelItem())
            total += label->placementCount();
    }
    usable.reserve(total);
    vln_chartAskLargePages(usable.constData(), size_t(total) * sizeof(ChartLabelPlacement *), false);
    // The labels of one series come together: its class is looked up once for them.
    ChartSeries *lastSeries = nullptr;
    bool lastHidden = false;
    for (GraphicsItem *child : m_labelsItem->childItems()) {
        ChartSeriesLabelItem *label = child->seriesLabelItem();
        const int placements = label ? label->placementCount() : 0;
        if (placements == 0 || !label->dataPoint())
            continue;
        ChartSeries *series = label->dataPoint()->series();
        if (series != lastSeries) {
            lastSeries = series;
            lastHidden = series && inheritsClass(series, "ChartSeries2D") && !series->isVisible();
        }
        if (lastHidden)
            continue;
        if (placements == 1) {
            usable.append(label->placement());
            continue;
        }
        for (int i = 0; i < placements; ++i)
            usable.append(label->placementAt(i));
    }

    if (ahead && s_labelsAheadOn && t_aheadScopes > 0 && usable.size() >= kLabelsAhead
            && QThread::idealThreadCount() >= 2) {
        // The search reads and writes the places only, which nothing else touches until they are painted.
        auto job = std::make_shared<LabelsAhead>();
        m_labelsAhead = job;
        t_aheadPending->push_back(job);
        ++s_labelsAheadTaken;
        labelsAheadThreads().start([job, usable = std::move(usable), area = m_labelArea, texts = m_standingTexts] {
            // At the paint's own priority: the paint waits for it, and a lowered thread would be starved by
            // whatever else keeps the processors busy.
            resolveLabelPlacements(usable, area, texts);
            job->done.release();
        });
        return;
    }
    resolveLabelPlacements(usable, m_labelArea, m_standingTexts);
}

Chart2DItem::Chart2DItem(Chart *chart) : GraphicsItem(chart), m_chart(chart) { }

Chart2DItem::~Chart2DItem() = default;

void Chart2DItem::createItems()
{
    m_titlesItem = new GraphicsItem(this);
    ChartLegend *legend = ChartPrivate::of(m_chart)->legend;
    m_legendItem = legend ? qobject_cast<ChartLegendItem *>(legend->vln_d_func()->createItem(this)) : nullptr;
    m_viewsItem = new GraphicsItem(this);

    const QList<ChartSeries *> allSeries = m_chart->series();
    for (ChartView *view : m_chart->views()) {
        ChartViewItem *viewItem = view->vln_d_func()->createViewItem(m_viewsItem);
        if (!viewItem)
            continue;
        viewItem->createItems();
        for (ChartSeries *series : allSeries) {
            if (!series || !series->isVisible() || series->view() != view)
                continue;
            ChartSeriesItem *seriesItem = series->vln_d_func()->createSeriesItem(series->data(), viewItem);
            if (!seriesItem)
                continue;
            seriesItem->createPointItems();
            if (m_legendItem)
                seriesItem->addLegendEntries(m_legendItem);
        }
        viewItem->updateRanges();
    }

    for (ChartTitle *title : m_chart->titles()) {
        if (title)
            title->vln_d_func()->createItem(m_titlesItem);
    }
}

int Chart2DItem::borderThickness() const
{
    // However thick the application asks for, the border leaves the middle half of the chart to its contents.
    const int limit = qMin(m_rect.width(), m_rect.height()) / 4;
    return qBound(0, m_chart->borderThickness(), qMax(0, limit));
}

void Chart2DItem::layout(const QRect &rect)
{
    m_rect = rect;
    QRect r = rect;
    if (m_chart->isBorderVisible()) {
        const int t = borderThickness();
        r.adjust(t, t, -t, -t);
    }
    if (m_titlesItem) {
        for (GraphicsItem *child : m_titlesItem->childItems()) {
            if (auto *title = qobject_cast<ChartTitleItem *>(child)) {
                const QRect bounds = r;
                title->layout(bounds, r);
            }
        }
    }
    r.adjust(10, 10, -10, -10);
    if (m_legendItem)
        m_legendItem->layout(r);
    if (!m_viewsItem)
        return;

    QList<ChartViewItem *> viewItems;
    for (GraphicsItem *child : m_viewsItem->childItems()) {
        if (auto *viewItem = qobject_cast<ChartViewItem *>(child))
            viewItems.append(viewItem);
    }
    const int n = int(viewItems.size());
    if (n == 0)
        return;
    const Qt::Orientation o = m_chart->areasOrientation();
    // A spacing past the chart's own size is taken as that size: the sums below stay within int.
    const int extent = o == Qt::Horizontal ? r.width() : r.height();
    const int s = qBound(-qMax(0, extent), m_chart->areasSpacing(), qMax(0, extent));
    QList<QRect> rects;
    if (o == Qt::Horizontal) {
        const int w = (r.width() - s * (n - 1)) / n;
        for (int i = 0; i < n; ++i) {
            const int left = r.left() + i * (w + s);
            rects.append(QRect(QPoint(left, r.top()), QPoint(left + w, r.bottom())));
        }
    } else {
        const int h = (r.height() - s * (n - 1)) / n;
        for (int i = 0; i < n; ++i) {
            const int top = r.top() + i * (h + s);
            rects.append(QRect(QPoint(r.left(), top), QPoint(r.right(), top + h)));
        }
    }
    for (int i = 0; i < n; ++i)
        viewItems.at(i)->layout(rects.at(i), -1);

    if (o == Qt::Vertical && n > 1) {
        int extent = -1;
        for (ChartViewItem *viewItem : std::as_const(viewItems))
            extent = qMax(extent, viewItem->maxAxisExtent());
        if (extent != -1) {
            for (int i = 0; i < n; ++i)
                viewItems.at(i)->layout(rects.at(i), extent);
        }
    }
}

void Chart2DItem::paint(QPainter *painter)
{
    paintBackground(painter);
    if (m_viewsItem)
        m_viewsItem->paint(painter);
    if (m_legendItem)
        m_legendItem->paint(painter);
    if (m_titlesItem)
        m_titlesItem->paint(painter);
}

void Chart2DItem::paintBackground(QPainter *painter)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    const int radius = m_chart->borderRounded();
    const QRectF area(m_rect.left(), m_rect.top(), m_rect.width(), m_rect.height());
    const bool transparent = m_chart->transparentBackground();
    if (!transparent) {
        const QBrush brush = m_chart->backgroundBrush();
        if (brush.style() != Qt::NoBrush) {
            chartPainter->fillRectWithBrush(painter, area, brush, radius, radius);
        } else {
            ChartPrivate *d = m_chart->vln_d_func();
            ChartFillDrawHelper *fill = d->backgroundFill;
            if (fill->fillStyle() == Qt::NoBrush)
                fill = d->theme->frameTheme()->background();
            fill->fillBackground(painter, area, radius, radius);
        }
    }
    if (!transparent && m_chart->isBorderVisible() && borderThickness() > 0) {
        const int thickness = borderThickness();
        if (radius < 1) {
            chartPainter->drawBorder(painter,
                    QRectF(m_rect.left(), m_rect.top(), m_rect.width() - 1, m_rect.height() - 1),
                    m_chart->borderColor(), thickness, 0, 0);
        } else {
            const QPainter::RenderHints saved = painter->renderHints();
            painter->setRenderHint(QPainter::Antialiasing, true);
            chartPainter->drawBorder(painter, area, m_chart->borderColor(), thickness, radius, radius);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHints(saved, true);
        }
    }
}

bool Chart2DItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    if (!m_rect.contains(point)) {
        info->kind = ChartHitInfo::HitNone;
        return true;
    }
    if (m_viewsItem && m_viewsItem->hitTest(point, info, mask))
        return true;
    if (m_legendItem && m_legendItem->hitTest(point, info, mask))
        return true;
    if (m_titlesItem && m_titlesItem->hitTest(point, info, mask))
        return true;
    info->kind = ChartHitInfo::HitChartArea;
    return true;
}

VORLIN_END_NAMESPACE
