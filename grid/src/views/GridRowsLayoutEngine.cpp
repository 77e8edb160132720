/*
 * Lays out the visible grid rows by rebinding a pool of reusable items instead of building one per
 * row. A pass runs beginLayout(), then addPinnedRow() and addRow() calls, then endLayout(). Adding
 * a row records an entry with the rectangle from placeEntry() and claims the item that already
 * shows that row, if there is one. endLayout() gives the remaining entries unclaimed items, links
 * the scrolling ones in order and frees the rest. The bound flag on the items carries this state
 * between the steps, and the item of the focused row is held back from general reuse.
 */
#include "GridRowsLayoutEngine.h"

#include <QtGui/QFontMetrics>

#include "GridBase.h"
#include "GridRowLayoutItem.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewport.h"
#include "controller/GridModelController.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Bounds the entries of one pass; the pool may hold one item more, so 700.
constexpr int kMaxEntries = 699;
}

GridRowsLayoutEngine::GridRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive)
    : m_view(view), m_host(rowsPrimitive)
{
    // Without a primitive from the caller the engine makes its own and must delete it; m_ownsHost
    // records which case applies.
    if (!m_host) {
        GraphicControl *control = view && view->grid() ? view->grid()->viewportControl() : nullptr;
        m_host = new ScrollableGraphicPrimitive(control);
        m_ownsHost = true;
    }
}

GridRowsLayoutEngine::~GridRowsLayoutEngine()
{
    // The items are plain objects without a QObject parent, so they are deleted by hand, and
    // before the host primitive.
    delete m_newRowItem;
    m_newRowItem = nullptr;
    qDeleteAll(m_items);
    m_items.clear();
    m_entries.clear();
    if (m_ownsHost)
        delete m_host;
}

// Runs apart from the constructor because createItem() is pure virtual there. Repeated calls keep
// the first item.
void GridRowsLayoutEngine::createNewRowItem()
{
    if (m_newRowItem)
        return;
    m_newRowItem = createItem();
    m_newRowItem->createPrimitives();
    m_newRowItem->setRow(-1, GridRowLayoutItem::Free);
}

int GridRowsLayoutEngine::poolCapacity(int extent) const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    int h = 1;
    if (o) {
        GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
        h = qMax(1, layout ? layout->groupRowTextHeight(-1) : 1);
    }
    // An extent of 400 with a text height of 20 gives 400 / 20 + 3 = 23 entries. Without options
    // the height counts as 1, so the bound soon takes over.
    return int(qMin<qint64>(qint64(extent) / h + 3, kMaxEntries));
}

void GridRowsLayoutEngine::reservePool(int extent)
{
    if (extent < 0)
        return;
    const int capacity = qMin(poolCapacity(extent), kMaxEntries);
    // The pool only grows. A smaller extent returns here and leaves items and entries as they are,
    // including room made by reserveEntries().
    if (capacity <= 0 || m_items.size() >= capacity + 1)
        return;
    // One item more than there are entries: endLayout() may park the focused item, and every entry
    // must still find one. 23 entries need 24 items.
    while (m_items.size() < capacity + 1) {
        GridRowLayoutItem *item = createItem();
        item->createPrimitives();
        m_items.append(item);
    }
    m_entries.resize(capacity);
}

void GridRowsLayoutEngine::reserveEntries(int count)
{
    const int capacity = qMin(count, kMaxEntries);
    if (capacity <= 0)
        return;
    while (m_items.size() < capacity + 1) {
        GridRowLayoutItem *item = createItem();
        item->createPrimitives();
        m_items.append(item);
    }
    // Grows only, since a pass over a larger extent may already have made more room.
    if (m_entries.size() < capacity)
        m_entries.resize(capacity);
}

int GridRowsLayoutEngine::beginLayout(int crossSize, int extent, int firstRowOffset, bool force)
{
    // Held until endLayout() releases it, so every beginLayout() needs its endLayout().
    if (GridRowsViewLayout *layout = m_view ? GridRowsViewLayout::of(m_view) : nullptr)
        layout->holdStyleMetrics(true);
    reservePool(extent);
    m_firstRowOffset = firstRowOffset;
    m_force = force;
    m_entryCount = 0;
    m_crossSize = crossSize;
    m_remainingExtent = extent;
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    m_focusedRowIndex = controller ? controller->focusedRowIndex() : -1;
    // Items keep their row and kind here and lose only the binding; that is what lets addEntry()
    // find a row's previous item again.
    for (GridRowLayoutItem *item : qAsConst(m_items)) {
        item->setNext(nullptr);
        item->setBound(false);
    }
    if (m_newRowItem) {
        m_newRowItem->setNext(nullptr);
        m_newRowItem->setBound(false);
    }
    return 0;
}

// Returns false, with the entry count unchanged, when the row is invalid, the entries are full or
// placeEntry() refuses the row.
bool GridRowsLayoutEngine::addEntry(const GridRow &row, bool isSummary, int pinnedPlace)
{
    if (!row.isValid() || m_entryCount >= m_entries.size())
        return false;
    QRect rect;
    if (!placeEntry(row, isSummary, pinnedPlace, &rect))
        return false;
    GridRowLayoutEntry &entry = m_entries[m_entryCount++];
    entry.rect = rect;
    entry.row = row;
    entry.item = nullptr;
    if (isSummary)
        entry.kind = GridRowLayoutItem::GroupSummaryRow;
    else if (row.type() == GridRow::GroupRow)
        entry.kind = GridRowLayoutItem::GroupRow;
    else if (pinnedPlace == 1 || pinnedPlace == 2)
        entry.kind = GridRowLayoutItem::PinnedDataRow;
    else
        entry.kind = GridRowLayoutItem::DataRow;
    // Kinds 2 to 4 are pinned, data and group rows. A summary entry carries the index of the row
    // it was added for, so without this test it would count as focused too.
    entry.focused = m_focusedRowIndex == row.rowIndex() && entry.kind >= 2 && entry.kind <= 4;
    GridRowLayoutItem *item = findItem(row.rowIndex(), isSummary);
    if (item && item->kind() != entry.kind)
        item = nullptr;
    // A kept item whose row handle went stale (regrouped without a reset of the items) is bound afresh.
    if (item && (item->gridRow().type() != row.type() || item->gridRow().modelGroup() != row.modelGroup())) {
        item->setRow(row.rowIndex(), entry.kind);
        item->refreshContent();
    }
    // The focused row has no item of its own yet, so it takes over the one held for focus,
    // provided no entry of this pass has claimed it.
    if (!item && entry.focused && m_focusedItem && !m_focusedItem->isBound()) {
        item = m_focusedItem;
        item->setRow(row.rowIndex(), entry.kind);
        item->setNeedsRefresh(false);
        item->refreshContent();
    }
    if (item) {
        // The same row added twice with the same kind: the first entry keeps the item, and the
        // second gets another one in endLayout().
        if (item->isBound())
            item = nullptr;
        else {
            item->setBound(true);
            item->setNeedsRefresh(false);
            // The held item now shows a row without focus. Keeping the hold would let a later pass
            // park it or hand it to another row.
            if (item == m_focusedItem && !entry.focused)
                m_focusedItem = nullptr;
        }
    }
    entry.item = item;
    return true;
}

bool GridRowsLayoutEngine::addRow(const GridRow &row)
{
    if (!addEntry(row, false, 0))
        return false;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (o && int(o->groupSummaryPlace()) == 3 && vln_isLastRowOfGroup(row)) {
        GridRow current = row;
        // Climbs while each row is the last one under its parent. If the row is last in its group
        // but that group is not last in its own parent, two summaries follow: one for the row, one
        // for the group. A false return can therefore come after the row itself was placed.
        while (current.isValid()) {
            if (!addEntry(current, true, 0))
                return false;
            if (!current.last())
                break;
            current = current.parentGroupRow();
        }
    }
    return true;
}

bool GridRowsLayoutEngine::addPinnedRow(const GridRow &row, bool atStart)
{
    return addEntry(row, false, atStart ? 1 : 2);
}

void GridRowsLayoutEngine::endLayout()
{
    // The focused row is out of this pass. Marking its item bound, though free, keeps the loop
    // below from giving it to another row, so it is still there when the focused row returns.
    if (m_focusedItem && !m_focusedItem->isBound()) {
        m_focusedItem->setRow(-1, GridRowLayoutItem::Free);
        m_focusedItem->setBound(true);
    }
    if (m_newRowItem)
        m_newRowItem->setRow(-1, GridRowLayoutItem::Free);
    int cursor = 0;
    GridRowLayoutItem *tail = nullptr;
    GridRowLayoutItem *focused = nullptr;
    for (int i = 0; i < m_entryCount; ++i) {
        GridRowLayoutEntry &entry = m_entries[i];
        if (entry.item) {
            // The item already shows this row, so only the geometry is passed on, forced only if
            // beginLayout() asked for it.
            entry.item->setRect(entry.rect, m_force);
        } else {
            // The cursor never moves back: items bound in this loop stay bound, so one sweep of
            // the pool serves all entries.
            while (cursor < m_items.size() && m_items.at(cursor)->isBound())
                ++cursor;
            if (cursor >= m_items.size())
                break;
            GridRowLayoutItem *item = m_items.at(cursor);
            item->setBound(true);
            entry.item = item;
            item->setRow(entry.row.rowIndex(), entry.kind);
            item->setRect(entry.rect, true);
            item->refreshContent();
        }
        entry.item->applyViewRect(m_viewRect);
        if (entry.focused && !focused)
            focused = entry.item;
        // Pinned rows stay out of the next() chain, which links only scrolling items in entry
        // order.
        if (!entry.row.isPinned()) {
            if (tail)
                tail->setNext(entry.item);
            tail = entry.item;
        }
    }
    for (GridRowLayoutItem *item : qAsConst(m_items)) {
        if (!item->isBound())
            item->setRow(-1, GridRowLayoutItem::Free);
    }
    // With no focused entry in this pass, the parked item stays held.
    if (focused)
        m_focusedItem = focused;
    m_force = false;
    if (GridRowsViewLayout *layout = m_view ? GridRowsViewLayout::of(m_view) : nullptr)
        layout->holdStyleMetrics(false);
    if (m_host && m_host->control())
        m_host->control()->geometryChanged();
}

GridRowLayoutItem *GridRowsLayoutEngine::findItem(int rowIndex, bool summary) const
{
    // Free items carry row index -1, so that index never identifies a row.
    if (rowIndex == -1)
        return nullptr;
    for (GridRowLayoutItem *item : m_items) {
        if (item->kind() != GridRowLayoutItem::Free && item->rowIndex() == rowIndex
            && (item->kind() == GridRowLayoutItem::GroupSummaryRow) == summary)
            return item;
    }
    return nullptr;
}

void GridRowsLayoutEngine::columnWindowChanged()
{
    for (int i = 0; i < m_entryCount; ++i) {
        if (GridRowLayoutItem *item = m_entries.at(i).item)
            item->columnWindowChanged();
    }
    if (m_newRowItem && m_newRowItem->kind() != GridRowLayoutItem::Free)
        m_newRowItem->columnWindowChanged();
}

QList<GridRowLayoutItem *> GridRowsLayoutEngine::layoutItems() const
{
    QList<GridRowLayoutItem *> list;
    for (int i = 0; i < m_entryCount; ++i) {
        if (m_entries.at(i).item)
            list.append(m_entries.at(i).item);
    }
    return list;
}

int GridRowsLayoutEngine::lastScrollableRowIndex() const
{
    // Takes the last entry in placing order, not the highest index. Returns -1 when no scrolling
    // entry has an item.
    int last = -1;
    for (int i = 0; i < m_entryCount; ++i) {
        const GridRowLayoutEntry &e = m_entries.at(i);
        if (e.item && !e.row.isPinned())
            last = e.row.rowIndex();
    }
    return last;
}

bool GridRowsLayoutEngine::isFastScrollEffectActive() const
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    return !m_ownsHost && o && o->fastScrollEffect();
}

void GridRowsLayoutEngine::resetItems()
{
    // Freed items no longer match in findItem(), so the next pass binds and refreshes every row
    // anew.
    for (GridRowLayoutItem *item : qAsConst(m_items))
        item->setRow(-1, GridRowLayoutItem::Free);
    if (m_newRowItem)
        m_newRowItem->setRow(-1, GridRowLayoutItem::Free);
    m_focusedItem = nullptr;
}

void GridRowsLayoutEngine::attachSummaryHosts()
{
    for (GridRowLayoutItem *item : qAsConst(m_items))
        item->attachSummaryHost();
    if (m_newRowItem)
        m_newRowItem->attachSummaryHost();
}

void GridRowsLayoutEngine::columnCreated(GridColumnBase *column)
{
    // Goes through the whole pool, free items included, because any of them may show a row in the
    // next pass.
    for (GridRowLayoutItem *item : qAsConst(m_items))
        item->columnCreated(column);
    if (m_newRowItem)
        m_newRowItem->columnCreated(column);
}

void GridRowsLayoutEngine::columnDestroyed(GridColumnBase *column)
{
    for (GridRowLayoutItem *item : qAsConst(m_items))
        item->columnDestroyed(column);
    if (m_newRowItem)
        m_newRowItem->columnDestroyed(column);
}

void GridRowsLayoutEngine::setSize(int width, int height)
{
    if (m_host)
        m_host->setRect(QRect(0, 0, width, height));
}

VORLIN_END_NAMESPACE
