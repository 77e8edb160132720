/*
 * Keeps the flat, ordered list of model rows that the grid shows as records, for plain tables and
 * for trees. A list entry is a row number plus the id of its parent's node; nodes exist for the
 * root and for rows that have been opened, and model indexes are rebuilt from them on demand. The
 * list stays sorted by pinned place, tree order and sort rules, so rows are found and placed by
 * binary search. Model signals must therefore first renumber or remove entries, then insert. Typed
 * keys replace reads through the model where a flat table without pinned rows allows it.
 */
#include "controller/GridModelRecords_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridRowMove_p.h"

#include <vector>

VORLIN_BEGIN_NAMESPACE

GridSortProgress::GridSortProgress(GridModelController *c, int records) : controller(c)
{
    // The estimate is n·ln(n)/3 + n/3 steps. For 1000 records that is 2303 + 333 = 2636, and the
    // first report is due at step 27, the first one to reach a full percent. Zero records skip the
    // logarithm, and the minimum of 1 keeps report() from dividing by zero.
    const double n = records;
    const qint64 spread = records > 0 ? qint64(std::round(n * std::log(n) / 3.0)) : 0;
    total = qMax<qint64>(1, spread + records / 3);
    next = (total + 99) / 100;
}

void GridSortProgress::report()
{
    // With a total of 2636, step 27 gives 1 percent and sets the next call to step 53, which gives
    // 2. With a total below 100 one step is worth several percent, so values are skipped: a total
    // of 10 reports 10, 20, 30.
    const int p = int(qMin<qint64>(100, steps * 100 / total));
    if (p > last) {
        last = p;
        if (controller)
            Q_EMIT controller->sortProgress(p);
    }
    // The steps may outrun the estimate: once at 100 nothing more is reported, and no later step leaves
    // the inline code.
    next = last >= 100 ? std::numeric_limits<qint64>::max() : ((qint64(last) + 1) * total + 99) / 100;
}

int GridModelRecordsAbstract::compareRecords(int a, int b) const
{
    // Parents are not looked at, so the result is meaningful for rows of one parent. Row numbers
    // start at 0, or are -1 for an invalid index, which keeps the difference from overflowing.
    return modelIndex(a, 0).row() - modelIndex(b, 0).row();
}

// ---- pinned rows

void GridRecordsPinnedRowsRule::clear()
{
    // The list owns its row objects, so they are deleted before the pointers are dropped.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_lookup.clear();
    m_changed = false;
    m_atBeginning = m_atEnd = 0;
}

// Refreshes the lookup from m_rows, which is the real record of what is pinned. It runs lazily
// from const readers once m_changed is set.
void GridRecordsPinnedRowsRule::rebuild() const
{
    m_changed = false;
    m_lookup.clear();
    for (int i = 0; i < m_rows.size();) {
        GridPersistentPinnedRow *row = m_rows.at(i);
        if (!row->isValid() || row->position == ItemPositionNone) {
            // Entries whose row has gone or that carry no position are dropped here for good. The
            // index is not advanced, because the next entry slides into this place.
            delete row;
            m_rows.removeAt(i);
            continue;
        }
        // True stands for the beginning and false for the end; position() turns the flag back into
        // an ItemPosition.
        m_lookup.insert(row->modelIndex(), row->position == ItemPositionStart);
        ++i;
    }
}

bool GridRecordsPinnedRowsRule::hasEntries() const
{
    if (m_changed)
        rebuild();
    return !m_lookup.isEmpty();
}

ItemPosition GridRecordsPinnedRowsRule::position(const QModelIndex &index) const
{
    // Besides the early exit, this call brings a stale lookup up to date before it is searched
    // below.
    if (!hasEntries())
        return ItemPositionNone;
    const QModelIndex root = m_records->rootIndex();
    // The lookup holds column 0 indexes, so any other column is first mapped to its row's first
    // cell. The walk then goes up to the root, so a row takes the position of its nearest pinned
    // ancestor.
    QModelIndex i = index.column() == 0 ? index : index.siblingAtColumn(0);
    while (i.isValid() && i != root) {
        const auto it = m_lookup.constFind(i);
        if (it != m_lookup.constEnd())
            return it.value() ? ItemPositionStart : ItemPositionEnd;
        i = i.parent();
    }
    return ItemPositionNone;
}

QList<QModelIndex> GridRecordsPinnedRowsRule::pinnedIndexes() const
{
    if (m_changed)
        rebuild();
    return m_lookup.keys();
}

// Changes m_rows only. The lookup keeps answering with the old position until markChanged() is
// called, and setIndexPinnedPosition() depends on that delay. Any earlier entry for the index is
// removed first, so a row is held once, and ItemPositionNone merely unpins.
void GridRecordsPinnedRowsRule::setPosition(
        GridModelController *controller, const QModelIndex &index, ItemPosition position)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->modelIndex() == index) {
            delete m_rows.takeAt(i);
            break;
        }
    }
    if (position != ItemPositionNone)
        m_rows.append(new GridPersistentPinnedRow(controller, index, position));
}

void GridRecordsPinnedRowsRule::countRecords()
{
    m_atBeginning = m_atEnd = 0;
    if (!hasEntries())
        return;
    // Counts a run from each end, which is enough because the sort order puts pinned rows there.
    // The second loop stops at the records already counted: with 3 records all pinned to the
    // beginning it gets n - m_atBeginning = 0 and does not run.
    const int n = m_records->count();
    while (m_atBeginning < n && m_records->recordPinnedPosition(m_atBeginning) == ItemPositionStart)
        ++m_atBeginning;
    while (m_atEnd < n - m_atBeginning && m_records->recordPinnedPosition(n - 1 - m_atEnd) == ItemPositionEnd)
        ++m_atEnd;
}

// ---- records

GridModelRecords::GridModelRecords() : m_pinned(this) { }

GridModelRecords::~GridModelRecords()
{
    // With no model, reset() frees the node tree without making a new root node, so the delete at
    // the end meets a null pointer.
    m_controller = nullptr;
    m_model = nullptr;
    reset();
    delete m_rootNode;
}

// Node ids are places in m_nodes, and list entries refer to parents by id. Freed ids are used
// again: after ids 0, 1 and 2, deleting 1 gives the next node id 1. The new node is not added to
// its parent's children; the caller does that.
GridModelRecordsNode *GridModelRecords::newNode(GridModelRecordsNode *parent, int row)
{
    auto *node = new GridModelRecordsNode(parent, row);
    if (!m_freeIds.isEmpty()) {
        node->id = m_freeIds.takeLast();
        m_nodes[node->id] = node;
    } else {
        node->id = quint32(m_nodes.size());
        m_nodes.append(node);
    }
    return node;
}

void GridModelRecords::deleteNode(GridModelRecordsNode *node)
{
    // The lookup is keyed by node pointers, so it must not outlive a deleted node.
    m_childLookup.clear();
    // Gives back the ids of the whole subtree before the memory goes, so that no slot in m_nodes
    // keeps a pointer to a deleted node. Taking the node out of its parent's children is the
    // caller's part.
    auto forget = [this](auto &&self, GridModelRecordsNode *n) -> void {
        if (n->id < quint32(m_nodes.size()) && m_nodes.at(n->id) == n) {
            m_nodes[n->id] = nullptr;
            m_freeIds.append(n->id);
        }
        for (GridModelRecordsNode *child : std::as_const(n->children))
            self(self, child);
    };
    forget(forget, node);
    delete node;
}

void GridModelRecords::bind(GridModelController *controller, QAbstractItemModel *model, const QModelIndex &root)
{
    m_controller = controller;
    m_model = model;
    m_root = model ? root : QModelIndex();
    // Comes after the new model is stored, since reset() decides by m_model whether to create a
    // root node. The list is left empty until rebuild().
    reset();
}

void GridModelRecords::reset()
{
    m_asRebuilt = false;
    m_childLookup.clear();
    m_list.clear();
    m_list.squeeze();
    m_pinned.clear();
    delete m_rootNode;
    m_rootNode = nullptr;
    m_nodes.clear();
    m_freeIds.clear();
    // The node table has just been emptied, so the root node gets id 0. Its row of -1 marks that
    // it has no place in a parent.
    if (m_model)
        m_rootNode = newNode(nullptr, -1);
    m_savedNodes.clear();
    m_keys.clear();
}

// Climbs to the root and comes back down with one index() call per level, so the index is always
// made from the current row numbers. A null node or a missing model yields the root.
QModelIndex GridModelRecords::nodeIndex(const GridModelRecordsNode *node) const
{
    if (!node || node == m_rootNode || !m_model)
        return m_root;
    return m_model->index(node->row, 0, nodeIndex(node->parent));
}

// Resolves the ancestors first and returns null as soon as one of them has no node. A null result
// thus means that the row, or a row above it, has not been opened since the last reset, not that
// the index is invalid.
GridModelRecordsNode *GridModelRecords::findNode(const QModelIndex &index) const
{
    if (!m_rootNode)
        return nullptr;
    if (index == m_root || (!index.isValid() && !m_root.isValid()))
        return m_rootNode;
    if (!index.isValid() || index.model() != m_model)
        return nullptr;
    GridModelRecordsNode *parent = findNode(index.parent());
    if (!parent)
        return nullptr;
    return findChild(parent, index.row());
}

GridModelRecordsNode *GridModelRecords::findChild(GridModelRecordsNode *parent, int row) const
{
    // Opening many rows of one parent would search its growing list of children once for each.
    if (m_expanding > 0 && parent->children.size() > 16) {
        // Built on the first search of a parent during a batch and used until something clears it.
        // expand() adds its new nodes to it as well, otherwise a row just opened would look as if
        // it had no node.
        auto it = m_childLookup.find(parent);
        if (it == m_childLookup.end()) {
            it = m_childLookup.insert(parent, {});
            for (GridModelRecordsNode *child : std::as_const(parent->children))
                it->insert(child->row, child);
        }
        return it->value(row, nullptr);
    }
    for (GridModelRecordsNode *child : std::as_const(parent->children))
        if (child->row == row)
            return child;
    return nullptr;
}

// Returns the node of the record itself, whereas nodeOf() gives that of its parent. Null means the
// row has no node, and so no records below it.
GridModelRecordsNode *GridModelRecords::nodeOfRecord(int record) const
{
    if (record < 0 || record >= m_list.size())
        return nullptr;
    const GridRecordEntry &e = m_list.at(record);
    for (GridModelRecordsNode *child : std::as_const(nodeOf(e)->children))
        if (child->row == e.row)
            return child;
    return nullptr;
}

bool GridModelRecords::isBelow(const GridModelRecordsNode *node, const GridModelRecordsNode *ancestor) const
{
    for (const GridModelRecordsNode *p = node; p; p = p->parent)
        if (p == ancestor)
            return true;
    return false;
}

QModelIndex GridModelRecords::modelIndex(int record, int column) const
{
    if (record < 0 || record >= m_list.size() || !m_model)
        return QModelIndex();
    const GridRecordEntry &e = m_list.at(record);
    return m_model->index(e.row, column, nodeIndex(nodeOf(e)));
}

// Counts the levels below the root: the root is 0, a top-level row 1, its child 2.
int GridModelRecords::depth(const QModelIndex &index) const
{
    int d = 0;
    for (QModelIndex i = index; i.isValid() && i != m_root; i = i.parent())
        ++d;
    return d;
}

bool GridModelRecords::canExpand(const QModelIndex &index) const
{
    if (!m_model)
        return false;
    // The flag is tested first and spares the hasChildren() call. An invalid index goes straight
    // to hasChildren(), which then answers for the model's top level.
    if (index.isValid() && (m_model->flags(index) & Qt::ItemNeverHasChildren))
        return false;
    return m_model->hasChildren(index);
}

bool GridModelRecords::isExpanded(const QModelIndex &index) const
{
    const GridModelRecordsNode *node = findNode(index);
    return node && node->expanded;
}

QList<GridSortColumnRule> GridModelRecords::rulesFor(const QModelIndex &parent) const
{
    QList<GridSortColumnRule> rules;
    // Group rules stand first in the list and apply to the top level only. With one group rule and
    // two sort rules, top-level rows are ordered by three rules and nested rows by the last two.
    const int start = parent == m_root ? 0 : m_rules.groupRulesCount();
    for (int i = start; i < m_rules.count(); ++i)
        rules.append(*m_rules.rule(i));
    return rules;
}

// Defines the order of the whole list: pinned place, then tree order with a parent ahead of its
// descendants, then the rules, then the model row. Binary search, sorting and merging all rely on
// it, so a change here invalidates a list already built.
int GridModelRecords::compareIndexes(const QModelIndex &a, const QModelIndex &b) const
{
    if (a == b)
        return 0;
    if (m_pinned.hasEntries()) {
        // beginning, none, end
        static const int place[3] = {1, 0, 2};
        // The table is indexed by the numeric value of ItemPosition, so it has to change together
        // with that enumeration.
        const int pa = place[m_pinned.position(a)];
        const int pb = place[m_pinned.position(b)];
        if (pa != pb)
            return pa - pb;
    }
    const int da = depth(a);
    const int db = depth(b);
    QModelIndex x = a;
    QModelIndex y = b;
    // Lifts the deeper index to the level of the other, so that the climb below moves both in
    // step.
    for (int i = da; i > db; --i)
        x = x.parent();
    for (int i = db; i > da; --i)
        y = y.parent();
    // Walk up until both share a parent, then the rules decide.
    while (x != y && x.parent() != y.parent()) {
        x = x.parent();
        y = y.parent();
    }
    // One index is an ancestor of the other, and the shallower goes first: depth 1 against depth 3
    // gives -2.
    if (x == y)
        return da - db;
    const QModelIndex parent = x.parent();
    const int start = parent == m_root ? 0 : m_rules.groupRulesCount();
    for (int i = start; i < m_rules.count(); ++i) {
        const GridSortColumnRule *rule = m_rules.rule(i);
        QVariant va;
        QVariant vb;
        // A rule without a binding leaves both values invalid, so it has nothing to tell the rows
        // apart by.
        if (rule->binding) {
            rule->binding->getValue(x, rule->binding->sortRole(), va);
            rule->binding->getValue(y, rule->binding->sortRole(), vb);
        }
        const int d = vln_compareVariant(
                va, vb, rule->caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive, rule->localeAware);
        if (d != 0)
            return rule->order == SortAscending ? d : -d;
    }
    // Rows with equal values fall back to model order, in descending sorts too. Different rows
    // therefore never compare equal, which is what lets locate() take 0 as proof that it has found
    // the very row.
    return x.row() - y.row();
}

int GridModelRecords::compareRecords(int a, int b) const
{
    if (fastKeys())
        return m_keys.compare(m_list.at(a).row, m_list.at(b).row);
    return compareIndexes(modelIndex(a, 0), modelIndex(b, 0));
}

// The keys know rows by number alone, so they serve only while all records share the root as
// parent: a table, no nodes below the root, nothing pinned. They must also have been built for the
// current rules.
bool GridModelRecords::fastKeys() const
{
    return m_keys.isValid() && isTable() && m_rootNode && m_rootNode->children.isEmpty() && !m_pinned.hasEntries()
            && m_keys.matches(rulesFor(m_root));
}

void GridModelRecords::prepareKeys()
{
    // Without rules the keys hold no column and order by model row alone.
    if (!isTable() || !m_model || !m_rootNode)
        return;
    const QList<GridSortColumnRule> rules = rulesFor(m_root);
    // Only the rules and the row count are checked here. Changed values are not noticed, so
    // whoever changes data must update the keys or clear them.
    if (m_keys.matches(rules) && m_keys.rowCount() == m_model->rowCount(m_root))
        return;
    m_keys.build(rules, m_model, m_root);
}

bool GridModelRecords::groupKeysUsable() const
{
    if (!fastKeys())
        return false;
    for (int i = 0; i < m_rules.groupRulesCount(); ++i) {
        const GridModelDataBinding *b = m_rules.groupRule(i)->binding;
        // Keys made for sorting can stand for the shown group value only if the binding uses one
        // role for both.
        if (!b || b->displayRole() != b->sortRole())
            return false;
    }
    return true;
}

// Binary search that needs the list sorted under the current rules and lookup. When the row is
// found, position is its record; otherwise it is the last record sorting before it, or -1, so the
// row belongs at position + 1.
bool GridModelRecords::locate(const QModelIndex &index, int &position) const
{
    // The root has no record of its own. Reporting it as found at -1 lets callers treat its
    // children as starting at -1 + 1 = 0.
    if (index == m_root) {
        position = -1;
        return true;
    }
    // The row count check keeps a row the keys have not read from being compared through them.
    const bool fast
            = index.model() == m_model && fastKeys() && index.row() < m_keys.rowCount() && index.parent() == m_root;
    const QModelIndex probe = index.column() == 0 ? index : index.siblingAtColumn(0);
    int lo = -1;
    int hi = int(m_list.size());
    // The answer lies strictly between lo and hi. With 4 records and a row that belongs between
    // records 1 and 2: mid 1 raises lo to 1, mid 2 lowers hi to 2, and position becomes 1, so the
    // row goes in at 2.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const int c
                = fast ? m_keys.compare(index.row(), m_list.at(mid).row) : compareIndexes(probe, modelIndex(mid, 0));
        if (c == 0) {
            position = mid;
            return true;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid;
    }
    position = lo;
    return false;
}

int GridModelRecords::findRecord(const QModelIndex &index) const
{
    // The root is turned away here because locate() would report it as found, at -1.
    if (!index.isValid() || index.model() != m_model || index == m_root)
        return -1;
    int position = -1;
    return locate(index, position) ? position : -1;
}

int GridModelRecords::recordPinnedPosition(int record) const
{
    return m_pinned.position(modelIndex(record, 0));
}

// The quicksort of the records: the middle element as pivot, a pointer step reported as progress;
// the smaller side recurses so that the stack stays shallow whatever the data.
template<typename T, typename Compare>
static void quickSort(T *items, int lo, int hi, GridSortProgress *progress, const Compare &compare)
{
    while (lo < hi) {
        // The pivot is copied, since a swap may move the element it came from. Its value also
        // stops both scans on the first pass, so they need no bounds check.
        const T pivot = items[(lo + hi) / 2];
        int i = lo;
        int j = hi;
        do {
            while (compare(items[i], pivot) < 0) {
                ++i;
                if (progress)
                    progress->step();
            }
            while (compare(items[j], pivot) > 0) {
                --j;
                if (progress)
                    progress->step();
            }
            if (i <= j) {
                if (i != j)
                    std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Only the smaller part is sorted by a nested call and the loop goes on with the larger,
        // so the depth stays near log2 of the count, about 20 for a million items.
        if (j - lo < hi - i) {
            if (lo < j)
                quickSort(items, lo, j, progress, compare);
            lo = i;
        } else {
            if (i < hi)
                quickSort(items, i, hi, progress, compare);
            hi = j;
        }
    }
}

void GridModelRecords::sort(int first, int last, GridSortProgress *progress)
{
    // Both ends are inclusive, so first equal to last is a single record with nothing to sort.
    if (first >= last || last >= m_list.size())
        return;
    prepareKeys();
    sortEntries(m_list.data() + first, last - first + 1, progress);
}

// Sorts entries that are rows of one parent by that parent's typed keys.
static void sortByKeys(const GridSortKeys &keys, GridRecordEntry *entries, int count, GridSortProgress *progress)
{
    if (keys.isPackable()) {
        // One rule: the same sort over the packed values, then the rows back.
        QList<GridSortKeys::Packed> packed(count);
        for (int i = 0; i < count; ++i)
            packed[i] = keys.pack(entries[i].row);
        quickSort(packed.data(), 0, count - 1, progress,
                [&keys](const GridSortKeys::Packed &a, const GridSortKeys::Packed &b) {
                    return keys.comparePacked(a, b);
                });
        // Only the row is written back. The entries share one parent, so their node ids are right
        // already.
        for (int i = 0; i < count; ++i)
            entries[i].row = packed.at(i).row;
        return;
    }
    quickSort(entries, 0, count - 1, progress,
            [&keys](const GridRecordEntry &a, const GridRecordEntry &b) { return keys.compare(a.row, b.row); });
}

void GridModelRecords::sortEntries(GridRecordEntry *entries, int count, GridSortProgress *progress) const
{
    if (count < 2)
        return;
    if (fastKeys()) {
        sortByKeys(m_keys, entries, count, progress);
        return;
    }
    // When this returns false the entries are still in their original order, as it works on a copy
    // and writes back only on success. The general sort below can then start from them.
    if (!m_pinned.hasEntries() && sortByParents(entries, count, progress, false))
        return;
    quickSort(entries, 0, count - 1, progress,
            [this](const GridRecordEntry &a, const GridRecordEntry &b) { return compareEntries(a, b, false); });
}

bool GridModelRecords::sortByParents(
        GridRecordEntry *entries, int &count, GridSortProgress *progress, bool dropUnreached) const
{
    // Without pinned rows the order is the tree's own: each parent followed by its children, the
    // children of one parent in the order of its rules. So the rows are sorted parent by parent,
    // each parent's rule values read once, and laid out again from the top.
    if (!m_model || !m_rootNode)
        return false;
    const int nodes = int(m_nodes.size());
    // A counting sort by parent: after the sums, the rows of node n occupy places start[n] up to
    // start[n + 1]. Entries with nodes 0, 2, 0 give 0, 2, 2, 3, so node 0 has places 0 and 1, node
    // 1 none and node 2 place 2.
    std::vector<int> start(size_t(nodes) + 1, 0);
    for (int i = 0; i < count; ++i) {
        const quint32 id = entries[i].node;
        if (id >= quint32(nodes) || !m_nodes.at(int(id)))
            return false;
        ++start[id + 1];
    }
    for (int n = 0; n < nodes; ++n)
        start[size_t(n) + 1] += start[size_t(n)];
    std::vector<GridRecordEntry> grouped(static_cast<size_t>(count));
    {
        // A second set of starts that moves on as places are filled. Rows of one parent keep their
        // incoming order, which the shortcut for unsorted gathered rows below depends on.
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int i = 0; i < count; ++i)
            grouped[size_t(fill[entries[i].node]++)] = entries[i];
    }
    // The parents whose rows are here, found by their own place: (parent's node, row) -> node.
    QHash<quint64, quint32> below;
    std::vector<char> opens(static_cast<size_t>(nodes), 0); // whether rows of the node have rows below them here
    quint32 top = 0;
    int tops = 0;
    for (int n = 0; n < nodes; ++n) {
        const int first = start[size_t(n)];
        const int size = start[size_t(n) + 1] - first;
        if (size == 0)
            continue;
        const GridModelRecordsNode *node = m_nodes.at(n);
        // True when the parent node has rows of its own in the range. Whether this node's own row
        // is among them shows only in the layout, where an unreached group makes the count fall
        // short.
        const bool parentHere = node->parent && start[node->parent->id + 1] > start[node->parent->id];
        if (parentHere) {
            below.insert((quint64(node->parent->id) << 32) | quint32(node->row), quint32(n));
            opens[node->parent->id] = 1;
        } else {
            top = quint32(n);
            ++tops;
        }
        // Gathered rows come in model order, which is the order without rules.
        if (size < 2 || (dropUnreached && m_rules.count() == 0))
            continue;
        const QModelIndex parent = nodeIndex(node);
        const int rows = m_model->rowCount(parent);
        // The typed values cost a read of every row of the parent; a few rows among many compare
        // faster through the model.
        int log = 1;
        // Ends with the power of two that covers the size. For 100 rows log is 7, and 100 * 7 * 2
        // = 1400, so keys are built when the parent has at most 1400 rows.
        while ((1 << log) < size)
            ++log;
        GridRecordEntry *group = grouped.data() + first;
        if (qint64(size) * log * 2 >= rows) {
            GridSortKeys keys;
            keys.build(rulesFor(parent), m_model, parent);
            sortByKeys(keys, group, size, progress);
        } else {
            quickSort(group, 0, size - 1, progress,
                    [this](const GridRecordEntry &a, const GridRecordEntry &b) { return compareEntries(a, b, false); });
        }
    }
    if (dropUnreached) {
        top = m_rootNode->id;
        tops = 1;
    }
    // Two parents with nothing above them in the range cannot be put in order relative to each
    // other here, so the general comparison has to do it.
    if (tops != 1)
        return false;
    // Laid out depth first from the one parent that is not itself among the rows.
    std::vector<GridRecordEntry> out;
    out.reserve(size_t(count));
    std::vector<std::pair<int, int>> stack; // the place reached and the end of each open parent's rows
    stack.emplace_back(start[top], start[top + 1]);
    while (!stack.empty()) {
        auto &level = stack.back();
        if (level.first == level.second) {
            stack.pop_back();
            continue;
        }
        // The place is advanced before anything is pushed, because a push may move the stack's
        // storage and leave level dangling.
        const GridRecordEntry e = grouped[size_t(level.first++)];
        out.push_back(e);
        // Spares the hash lookup for parents none of whose rows lead further down.
        if (!opens[e.node])
            continue;
        const auto it = below.constFind((quint64(e.node) << 32) | quint32(e.row));
        if (it != below.constEnd())
            stack.emplace_back(start[it.value()], start[it.value() + 1]);
    }
    // Rows whose parent is missing from the range have no place in this order.
    if (int(out.size()) != count && !dropUnreached)
        return false;
    std::copy(out.begin(), out.end(), entries);
    // May be smaller than before when unreached rows are dropped; the caller must ignore the
    // entries beyond it.
    count = int(out.size());
    return true;
}

int GridModelRecords::compareEntries(const GridRecordEntry &a, const GridRecordEntry &b, bool fast) const
{
    // Node ids are ignored on this path, so fast may be true only while fastKeys() holds.
    if (fast)
        return m_keys.compare(a.row, b.row);
    return compareIndexes(
            m_model->index(a.row, 0, nodeIndex(nodeOf(a))), m_model->index(b.row, 0, nodeIndex(nodeOf(b))));
}

// Adds rows of one parent. A range is placed row by row, skipping rows that are already there; a
// negative first means all rows of the parent, which must then be absent from the list apart from
// pinned ones.
void GridModelRecords::insertRows(const QModelIndex &parent, int first, int last)
{
    m_asRebuilt = false;
    GridModelRecordsNode *node = findNode(parent);
    if (!node || !m_model)
        return;
    int parentPos = -1;
    const bool parentFound = locate(parent, parentPos);
    if (first >= 0) {
        for (int r = first; r <= last; ++r) {
            const QModelIndex index = m_model->index(r, 0, parent);
            if (!index.isValid() || (m_controller && !m_controller->validateIndex(index)))
                continue;
            const bool pinned = m_pinned.position(index) != ItemPositionNone;
            // Rows of a closed parent, or of one that has no record itself, enter the list only
            // when pinned.
            if (!(parentFound && node->expanded) && !pinned)
                continue;
            int pos = -1;
            if (locate(index, pos))
                continue;
            m_list.insert(pos + 1, GridRecordEntry {node->id, r});
        }
        return;
    }
    if (!parentFound)
        return;
    // Children follow their parent directly; for the root parentPos is -1, so this is the start of
    // the list.
    int at = parentPos + 1;
    // Rows pinned at the beginning stay ahead of the top level.
    if (node == m_rootNode) {
        while (at < m_list.size() && recordPinnedPosition(at) == ItemPositionStart)
            ++at;
    }
    const int n = m_model->rowCount(parent);
    if (n <= 0)
        return;
    const bool anyPinned = m_pinned.hasEntries();
    // The filters decide all rows of the parent in one sweep, reading the model's cells directly;
    // the list then grows by the rows that passed, not by all of them.
    std::vector<char> accepted;
    if (m_controller)
        m_controller->validateRows(parent, n, accepted);
    // The rows that passed are counted first, then written straight into the list: a word of
    // decisions at a time is skipped where most rows were turned away, and the others are written
    // without a branch on each decision.
    const char *decided = accepted.empty() ? nullptr : accepted.data();
    int passed = n;
    if (decided) {
        passed = 0;
        for (int r = 0; r < n; ++r)
            passed += decided[r] != 0;
    }
    if (passed <= 0)
        return;
    // Opens the gap in one go, with the node id already set and -1 as the row until it is filled.
    m_list.insert(at, passed, GridRecordEntry {node->id, -1});
    // One detach for the whole sweep: indexing the list per row would check its sharing each time.
    GridRecordEntry *entries = m_list.data();
    int filled = at;
    if (!decided) {
        for (int r = 0; r < n; ++r)
            entries[at + r].row = r;
        filled = at + n;
    } else {
        // The row is written at the next place and kept there only when it passed; the place after
        // the last passed row is never written.
        const int end = at + passed;
        int r = 0;
        while (filled < end) {
            if (r + 8 <= n) {
                quint64 word;
                // Eight decisions are tested as one number. Take 20 rows of which 9 and 17 pass:
                // rows 0 to 7 are skipped at once, row 9 is kept in the next block, and rows 16
                // and 17 go through the single steps, after which both places are filled and the
                // loop ends.
                std::memcpy(&word, decided + r, sizeof word);
                if (word == 0) {
                    r += 8;
                    continue;
                }
                for (const int stop = r + 8; r < stop && filled < end; ++r) {
                    entries[filled].row = r;
                    filled += decided[r] != 0;
                }
                continue;
            }
            entries[filled].row = r;
            filled += decided[r] != 0;
            ++r;
        }
    }
    if (anyPinned) {
        // Pinned rows are in the list already, at their own places.
        int kept = at;
        for (int k = at; k < filled; ++k)
            if (m_pinned.position(m_model->index(entries[k].row, 0, parent)) == ItemPositionNone)
                entries[kept++].row = entries[k].row;
        filled = kept;
    }
    // Places left over by pinned rows still hold stale row numbers and have to go before the sort.
    if (filled < at + passed)
        m_list.remove(filled, at + passed - filled);
    if (m_rules.count() > 0)
        sort(at, filled - 1, nullptr);
}

// With first equal to -1 the descendants of the parent go and its own record stays; otherwise each
// row goes together with its descendants. Rows are found by binary search, so this must run while
// the list still agrees with the order it was sorted by.
void GridModelRecords::removeRows(const QModelIndex &parent, int first, int last)
{
    m_asRebuilt = false;
    if (!m_model)
        return;
    if (first == -1) {
        int parentPos = -1;
        if (!locate(parent, parentPos))
            return;
        const int end = lastDescendant(parentPos);
        if (end > parentPos)
            m_list.remove(parentPos + 1, end - parentPos);
        return;
    }
    for (int r = first; r <= last; ++r) {
        int pos = -1;
        if (!locate(m_model->index(r, 0, parent), pos))
            continue;
        const int end = lastDescendant(pos);
        m_list.remove(pos, end - pos + 1);
    }
}

void GridModelRecords::insertChildrenOf(GridModelRecordsNode *node)
{
    const QList<GridModelRecordsNode *> children = node->children;
    for (GridModelRecordsNode *child : children) {
        if (!child->expanded)
            continue;
        // The child's rows go in before its own children are visited, since those are placed by
        // searching for their parent's record.
        insertRows(nodeIndex(child), -1, -1);
        insertChildrenOf(child);
    }
}

void GridModelRecords::rebuild()
{
    m_list.clear();
    m_keys.clear();
    if (!m_model || !m_rootNode)
        return;
    m_rootNode->expanded = false;
    // Pinned rows go in first: the sweep over a parent's rows leaves pinned ones out, expecting
    // them to be in the list already.
    const QList<QModelIndex> pinned = m_pinned.pinnedIndexes();
    for (const QModelIndex &index : pinned)
        insertRows(index.parent(), index.row(), index.row());
    m_rootNode->expanded = true;
    insertRows(m_root, -1, -1);
    insertChildrenOf(m_rootNode);
}

void GridModelRecords::beginExpanding()
{
    ++m_expanding;
}

void GridModelRecords::endExpanding()
{
    m_asRebuilt = false;
    // Batches may be nested, and only the outermost end does the work. Without a row opened in
    // between, the list is left as it is.
    if (m_expanding <= 0 || --m_expanding > 0)
        return;
    m_childLookup.clear();
    if (!m_expandPending)
        return;
    m_expandPending = false;
    // The gathering below does not know pinned rows, so a list that has some is built in the
    // ordinary way.
    if (m_pinned.hasEntries() || !m_model || !m_rootNode) {
        rebuild();
        return;
    }
    // The records of every open parent, gathered once and put in order once: opening the parents
    // one by one would move the rest of the list for each of them.
    m_list.clear();
    m_keys.clear();
    std::vector<GridRecordEntry> gathered;
    std::vector<char> accepted;
    auto gather = [&](auto &&self, GridModelRecordsNode *node) -> void {
        // A closed node hides its whole subtree, even though nodes further down may still be
        // marked as expanded.
        if (!node->expanded)
            return;
        const QModelIndex parent = nodeIndex(node);
        // A node whose row has vanished must stop here: an invalid parent would make rowCount()
        // answer for the model's top level.
        if (node != m_rootNode && !parent.isValid())
            return;
        const int n = m_model->rowCount(parent);
        accepted.clear();
        if (m_controller && n > 0)
            m_controller->validateRows(parent, n, accepted);
        for (int r = 0; r < n; ++r)
            if (accepted.empty() || accepted[size_t(r)])
                gathered.push_back(GridRecordEntry {node->id, r});
        for (GridModelRecordsNode *child : std::as_const(node->children))
            self(self, child);
    };
    gather(gather, m_rootNode);
    int count = int(gathered.size());
    // Rows were gathered even below a parent that the filters turned away. The layout starts at
    // the root and never reaches those, so it drops them and lowers count.
    if (count > 0)
        sortByParents(gathered.data(), count, nullptr, true);
    m_list = QList<GridRecordEntry>(gathered.begin(), gathered.begin() + count);
}

// Returns true only if the row was closed before. A new node needs the node of its parent, so rows
// have to be opened from the top down.
bool GridModelRecords::expand(const QModelIndex &index)
{
    m_asRebuilt = false;
    if (!m_model || !canExpand(index))
        return false;
    GridModelRecordsNode *node = findNode(index);
    if (!node) {
        GridModelRecordsNode *parent = findNode(index.parent());
        if (!parent)
            return false;
        node = newNode(parent, index.row());
        parent->children.append(node);
        const auto it = m_childLookup.find(parent);
        if (it != m_childLookup.end())
            it->insert(node->row, node);
    }
    // Fetching comes before the node is marked expanded: if rowsInserted() runs meanwhile, the
    // closed node admits pinned rows only, and the sweep below then takes all rows once.
    if (m_model->canFetchMore(index))
        m_model->fetchMore(index);
    if (node->expanded)
        return false;
    node->expanded = true;
    if (m_expanding > 0) {
        m_expandPending = true;
        return true;
    }
    insertRows(index, -1, -1);
    // Rows below that were open when this one was last collapsed still have their nodes and show
    // up open again.
    insertChildrenOf(node);
    return true;
}

bool GridModelRecords::collapse(const QModelIndex &index)
{
    m_asRebuilt = false;
    GridModelRecordsNode *node = findNode(index);
    if (!node || !node->expanded)
        return false;
    // The node is kept with everything under it, which preserves the expanded state of nested rows
    // for the next expand().
    node->expanded = false;
    removeRows(index, -1, -1);
    return true;
}

void GridModelRecords::saveNodes()
{
    m_childLookup.clear();
    m_savedNodes.clear();
    if (!m_rootNode)
        return;
    auto walk = [&](auto &&self, GridModelRecordsNode *node) -> void {
        // A persistent index follows its row through a change of the model's layout, which the
        // node's plain row number cannot do.
        m_savedNodes.insert(node, QPersistentModelIndex(nodeIndex(node)));
        for (GridModelRecordsNode *child : std::as_const(node->children))
            self(self, child);
    };
    walk(walk, m_rootNode);
}

// Takes the new row numbers from the saved indexes; a row that has vanished gets -1. The list is
// not touched and still holds old numbers, so it has to be rebuilt afterwards.
void GridModelRecords::restoreNodes()
{
    m_asRebuilt = false;
    m_childLookup.clear();
    for (auto it = m_savedNodes.constBegin(); it != m_savedNodes.constEnd(); ++it) {
        if (it.key() == m_rootNode)
            m_root = it.value();
        else
            it.key()->row = it.value().row();
    }
    m_savedNodes.clear();
    m_keys.clear();
}

// Scans the list instead of searching it, because after a data change the rows may no longer be
// where their values would put them. With renumber the rows are gone from the model and their
// nodes go too; without it the nodes stay.
void GridModelRecords::removeEntriesOf(GridModelRecordsNode *node, int first, int last, bool renumber)
{
    m_asRebuilt = false;
    m_childLookup.clear();
    const int count = last - first + 1;
    QList<GridModelRecordsNode *> doomed;
    for (GridModelRecordsNode *child : std::as_const(node->children))
        if (child->row >= first && child->row <= last)
            doomed.append(child);
    auto below = [&](const GridModelRecordsNode *n) {
        for (const GridModelRecordsNode *d : std::as_const(doomed))
            if (isBelow(n, d))
                return true;
        return false;
    };
    m_list.removeIf([&](const GridRecordEntry &e) {
        if (e.node == node->id && e.row >= first && e.row <= last)
            return true;
        return !doomed.isEmpty() && e.node != node->id && below(nodeOf(e));
    });
    if (!renumber)
        return;
    // Closes the gap in the numbers: after rows 2 to 3 are removed, row 5 becomes 3.
    for (GridRecordEntry &e : m_list)
        if (e.node == node->id && e.row > last)
            e.row -= count;
    // Must wait until the list has been filtered, since that resolves entries through these nodes,
    // whose ids are then free for new ones.
    for (GridModelRecordsNode *d : std::as_const(doomed)) {
        node->children.removeOne(d);
        deleteNode(d);
    }
    for (GridModelRecordsNode *child : std::as_const(node->children))
        if (child->row > last)
            child->row -= count;
}

void GridModelRecords::rowsInserted(const QModelIndex &parent, int first, int last)
{
    m_asRebuilt = false;
    m_childLookup.clear();
    GridModelRecordsNode *node = findNode(parent);
    if (!node)
        return;
    const int count = last - first + 1;
    // The model already contains the new rows, so old entries are renumbered before anything is
    // compared. If rows 2 to 3 are inserted, the former row 2 becomes 4; without this, entries
    // would point to the wrong cells during the search.
    for (GridRecordEntry &e : m_list)
        if (e.node == node->id && e.row >= first)
            e.row += count;
    for (GridModelRecordsNode *child : std::as_const(node->children))
        if (child->row >= first)
            child->row += count;
    if (node == m_rootNode)
        m_keys.clear();
    insertRows(parent, first, last);
}

void GridModelRecords::rowsRemoved(const QModelIndex &parent, int first, int last)
{
    m_asRebuilt = false;
    m_childLookup.clear();
    GridModelRecordsNode *node = findNode(parent);
    if (!node)
        return;
    // A parent without a node has no entries in the list, which is why the missing node above
    // simply ends the call.
    removeEntriesOf(node, first, last, true);
    if (node == m_rootNode)
        m_keys.clear();
}

// Moves a single changed top-level record to its new place. False means nothing was moved and the
// caller must take the general path, for instance when the row had no record because a filter had
// kept it out.
bool GridModelRecords::movedWithKeys(int row)
{
    if (!fastKeys() || row >= m_keys.rowCount())
        return false;
    const QModelIndex index = m_model->index(row, 0, m_root);
    int pos = -1;
    // The search has to precede the key update: the record still stands where the old key put it.
    if (!locate(index, pos))
        return false;
    if (!m_keys.update(row))
        return false;
    if (m_controller && !m_controller->validateIndex(index)) {
        m_list.removeAt(pos);
        return true;
    }
    // The new place among the other records, the moved one left out of the search.
    const int n = int(m_list.size()) - 1;
    int lo = -1;
    int hi = n;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        // Skips the moved record. With 5 records and pos 1, mid 1 looks at record 2 and mid 2 at
        // record 3; if the row belongs between these two, target is 2 and record 2 shifts down to
        // place 1.
        const int at = mid < pos ? mid : mid + 1;
        if (m_keys.compare(row, m_list.at(at).row) < 0)
            hi = mid;
        else
            lo = mid;
    }
    const int target = lo + 1;
    // One block shift of the records in between: a single memory move, not a rotation by swaps.
    static_assert(std::is_trivially_copyable_v<GridRecordEntry>);
    GridRecordEntry *entries = m_list.data();
    const GridRecordEntry moved = entries[pos];
    if (target < pos)
        std::memmove(entries + target + 1, entries + target, size_t(pos - target) * sizeof(GridRecordEntry));
    else if (target > pos)
        std::memmove(entries + pos, entries + pos + 1, size_t(target - pos) * sizeof(GridRecordEntry));
    entries[target] = moved;
    return true;
}

void GridModelRecords::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    m_asRebuilt = false;
    if (!m_model || topLeft.model() != m_model)
        return;
    const QModelIndex parent = topLeft.parent();
    GridModelRecordsNode *node = findNode(parent);
    if (!node)
        return;
    const int top = topLeft.row();
    const int bottom = bottomRight.row();
    if (top == bottom && node == m_rootNode && movedWithKeys(top))
        return;
    if (node == m_rootNode && m_keys.isValid()) {
        // Brings the keys up to the new values before any row is placed by them.
        for (int r = top; r <= bottom; ++r)
            if (!m_keys.update(r))
                break;
    }
    // The changed rows leave before any is put back, because one stale record out of order could
    // mislead the binary search for the others.
    removeEntriesOf(node, top, bottom, false);
    // A few rows go back one by one; many are merged back in one pass, where one insertion each
    // would move the rest of the list once per row.
    if (bottom - top < kRowsPlacedOneByOne)
        insertRows(parent, top, bottom);
    else
        placeRows(parent, node, top, bottom);
}

// Merges a block of rows into the list. They must have been removed beforehand, as no check for
// duplicates is made here.
void GridModelRecords::placeRows(const QModelIndex &parent, GridModelRecordsNode *node, int first, int last)
{
    m_asRebuilt = false;
    int parentPos = -1;
    const bool open = locate(parent, parentPos) && node->expanded;
    if (!open && !m_pinned.hasEntries())
        return;
    // The rows that pass, as insertRows takes them: rows of a closed parent only when pinned.
    std::vector<GridRecordEntry> back;
    back.reserve(size_t(last - first + 1));
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = m_model->index(r, 0, parent);
        if (!index.isValid() || (m_controller && !m_controller->validateIndex(index)))
            continue;
        if (!open && m_pinned.position(index) == ItemPositionNone)
            continue;
        back.push_back(GridRecordEntry {node->id, r});
    }
    if (back.empty())
        return;
    // The order is total (the model row decides ties), so the rows sorted among themselves and
    // merged into the ordered list land where one binary search each would put them.
    const int count = int(back.size());
    const int n = int(m_list.size());
    // Typed keys read every row once: worth it when the rows coming back are not few.
    if (node == m_rootNode && qint64(count) * 32 >= n)
        prepareKeys();
    const bool fast = fastKeys();
    sortEntries(back.data(), count, nullptr);
    const GridRecordEntry *list = m_list.constData();
    // For each returning row, the number of records before it: found by galloping from the
    // previous row's place, so that a block costs its length and scattered rows a search each.
    std::vector<int> before(static_cast<size_t>(count));
    int from = 0;
    for (int i = 0; i < count; ++i) {
        const GridRecordEntry &e = back[size_t(i)];
        auto less = [&](int at) { return compareEntries(e, list[at], fast) > 0; };
        int lo = from; // every record before lo comes first
        int step = 1;
        int hi = from; // the first record known to come after, or n
        // The stride doubles until a record sorts after the row, then the last stretch is halved.
        // From 0 with five records before the row: probes 0, 2 and 6 leave the range 3 to 6, and
        // the halving ends at 5.
        while (true) {
            const int probe = lo + step - 1;
            if (probe >= n) {
                hi = n;
                break;
            }
            if (!less(probe)) {
                hi = probe;
                break;
            }
            lo = probe + 1;
            step *= 2;
        }
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (less(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        before[size_t(i)] = lo;
        // The returning rows are sorted, so the next one cannot belong before this place.
        from = lo;
    }
    // Merged from the back, each record moved once.
    m_list.resize(n + count);
    GridRecordEntry *entries = m_list.data();
    int read = n - 1;
    int write = n + count - 1;
    // Works from the end, so no record is overwritten before it has been read. Merging B and D
    // into A, C with places 1 and 2 writes D, C, B and leaves A where it is.
    for (int i = count - 1; i >= 0; --i) {
        const int at = before[size_t(i)];
        while (read >= at)
            entries[write--] = entries[read--];
        entries[write--] = back[size_t(i)];
    }
}

void GridModelRecords::rowsAboutToBeMoved(
        const QModelIndex &sourceParent, int first, int last, const QModelIndex &destinationParent, int destinationRow)
{
    m_asRebuilt = false;
    m_childLookup.clear();
    m_keys.clear();
    GridModelRecordsNode *source = findNode(sourceParent);
    GridModelRecordsNode *destination = findNode(destinationParent);
    m_movedNodes.clear();
    // Their records leave the list and come back in order once the model has moved the rows.
    for (GridModelRecordsNode *node : {source, destination}) {
        if (node && node->expanded && !m_movedNodes.contains(node)) {
            // Closing the nodes marks them for rowsMoved() to open again. Their records must go
            // now, while the model still has the old row numbers to find them by.
            node->expanded = false;
            removeRows(nodeIndex(node), -1, -1);
            m_movedNodes.append(node);
        }
    }
    const int count = last - first + 1;
    if (source && source == destination) {
        for (GridModelRecordsNode *child : std::as_const(source->children))
            child->row = vln_rowAfterMove(child->row, first, last, destinationRow);
        return;
    }
    // The destination's own children make room before the moved nodes join them; the other way
    // round, the newcomers would be shifted as well.
    if (destination) {
        for (GridModelRecordsNode *child : std::as_const(destination->children))
            if (child->row >= destinationRow)
                child->row += count;
    }
    if (source) {
        const QList<GridModelRecordsNode *> children = source->children;
        for (GridModelRecordsNode *child : children) {
            if (child->row >= first && child->row <= last) {
                source->children.removeOne(child);
                if (destination) {
                    child->parent = destination;
                    // Keeps the offset within the block: with first 4 and destinationRow 2, the
                    // node of row 5 gets row 3.
                    child->row = destinationRow + child->row - first;
                    destination->children.append(child);
                } else {
                    // The destination has never been opened, so there is no node to hang this one
                    // on, and its expanded state is dropped with it.
                    deleteNode(child);
                }
            } else if (child->row > last) {
                child->row -= count;
            }
        }
    }
}

void GridModelRecords::rowsMoved(const QModelIndex &, int, int, const QModelIndex &, int)
{
    m_asRebuilt = false;
    m_childLookup.clear();
    const QList<GridModelRecordsNode *> nodes = m_movedNodes;
    m_movedNodes.clear();
    for (GridModelRecordsNode *node : nodes) {
        if (node->expanded)
            continue;
        // The order of the nodes does not matter. A nested node handled while the list is empty
        // adds no records but is marked expanded again, so this rebuild includes its rows.
        if (node == m_rootNode) {
            rebuild();
            continue;
        }
        node->expanded = true;
        insertRows(nodeIndex(node), -1, -1);
        insertChildrenOf(node);
    }
}

void GridModelRecords::setIndexPinnedPosition(const QModelIndex &index, ItemPosition position)
{
    m_asRebuilt = false;
    // Rows that can have children are never pinned.
    if (!index.isValid() || index.model() != m_model || canExpand(index))
        return;
    const QModelIndex first = index.siblingAtColumn(0);
    if (m_pinned.position(first) == position)
        return;
    // Changes the stored entry only; the lookup was refreshed by the position() call above and
    // still has the old place, which the removal needs.
    m_pinned.setPosition(m_controller, first, position);
    // Out of its old place, found with the old lookup, and into the new one.
    removeRows(first.parent(), first.row(), first.row());
    // From here on the new position counts. The row is then placed by it, or left out if it is no
    // longer pinned and its parent is closed.
    m_pinned.markChanged();
    m_keys.clear();
    insertRows(first.parent(), first.row(), first.row());
}

// ---- tree variant

int GridModelRecordsTree::lastDescendant(int record) const
{
    // Record -1 stands for the root, whose descendants reach to the end of the list.
    if (record == -1)
        return count() - 1;
    const GridModelRecordsNode *node = nodeOfRecord(record);
    if (!node)
        return record;
    int j = record + 1;
    // Descendants directly follow their ancestor in the list, so the first record outside the
    // subtree ends the run.
    while (j < m_list.size() && isBelow(nodeOf(m_list.at(j)), node))
        ++j;
    return j - 1;
}

bool GridModelRecordsTree::hasMoreSiblings(int record) const
{
    if (record < 0 || record >= count())
        return false;
    const int after = lastDescendant(record) + 1;
    // The record after the whole subtree is a sibling exactly when it has the same parent node;
    // otherwise it belongs to a level further up.
    return after < count() && m_list.at(after).node == m_list.at(record).node;
}

VORLIN_END_NAMESPACE
