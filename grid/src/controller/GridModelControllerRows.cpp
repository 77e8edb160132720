/*
 * Builds groups over the sorted records, numbers the grid rows, and keeps focus and selection on
 * those rows. createModelGroups() makes a flat list with each parent before its children, and
 * updateGroupRows() then gives each group its row, which findGroup() and getGridRow() search.
 * Expanding or collapsing sets change flags inside beginUpdate() and endUpdate() brackets.
 * groupingState carries the expanded groups across a rebuild. The selection consists of committed
 * ranges and current ranges, combined by mergeRanges() according to selectionFlags.
 */
#include "controller/GridModelController_p.h"

#include <QtCore/QScopeGuard>

#include <algorithm>

#include "controller/GridModelDataBinding.h"
#include "controller/GridSelection.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilter.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Holds an update open for the lifetime of a local variable, so that each return path ends it.
// Brackets nest, as when expandAllGroup() calls expandGroup().
class Bracket
{
public:
    explicit Bracket(GridModelController *c) : m_c(c) { m_c->beginUpdate(); }
    ~Bracket() { m_c->endUpdate(); }

private:
    GridModelController *m_c;
};
} // namespace

// ---- groups

static QModelIndex topLevelOf(QModelIndex index, const QModelIndex &root)
{
    // Climbs until the parent is root. An index that does not lie below root, root itself
    // included, ends as an invalid index.
    while (index.isValid() && index.parent() != root)
        index = index.parent();
    return index;
}

// Compares each record with the next, rule by rule. The first differing rule closes the groups
// from its depth down, and the next record opens new ones there. With two rules and the records
// (A,x), (A,y), (B,y) the list becomes A over records 0 to 1, x over 0, y over 1, B over 2 and y
// over 2.
void GridModelControllerPrivate::createModelGroups()
{
    VORLIN_Q(GridModelController);
    GridSortColumnRules *rules = records->rules();
    // Row numbers remembered by persistent rows no longer hold after a rebuild. A persistent row
    // that stands for a group heading loses its meaning when no rule groups by its column, also
    // when all rules are gone, hence this comes before the early return.
    for (GridPersistentRow *row : std::as_const(persistentRows)) {
        row->forgetRowIndex();
        if (row->groupModelColumn() == -1)
            continue;
        bool used = false;
        for (int i = 0; i < rules->groupRulesCount() && !used; ++i)
            used = rules->groupRule(i)->binding && rules->groupRule(i)->binding->column() == row->groupModelColumn();
        if (!used)
            row->invalidate();
    }
    const int ruleCount = rules->groupRulesCount();
    if (ruleCount == 0) {
        groups.clear();
        groupRulesChanged = false;
        return;
    }
    // Must run before groups is cleared, as it reads the expanded flags there. A state already
    // filled, for instance by loadFromXML(), is kept as it is.
    q->saveGroupingState();
    groups.clear();
    const int saved = int(groupingState.size());
    const int n = records->count();
    const int keep = view ? view->keepGroupLevelExpanded() : -1;
    // Records pinned at either end belong to no group. With 10 records, 1 pinned at the beginning
    // and 2 at the end, the loop covers records 1 to 7.
    const int B = records->pinned()->atBeginning();
    const int E = records->pinned()->atEnd();
    const QModelIndex root = records->rootIndex();
    const int focusRecord = focusRow ? focusRow->record() : -1;
    const int focusGroupColumn = focusRow ? focusRow->groupModelColumn() : -1;

    // In a table the typed rule values tell consecutive records apart; the values themselves are
    // read only for the groups that open. Otherwise each value is read once, the next record's
    // serving the following round.
    records->prepareKeys();
    const bool keyed = records->groupKeysUsable();
    QList<QVariant> values(ruleCount);
    QList<QVariant> nextValues(ruleCount);
    // haveNext tells which entries of nextValues were read in the previous round and hold for the
    // current record. nextRead collects the same for the round to come, and the two are swapped at
    // its end.
    QList<char> haveNext(ruleCount, 0);
    QList<char> nextRead(ruleCount, 0);
    // Gives an invalid QVariant if the rule has no binding.
    auto valueOf = [&](const QModelIndex &t, const GridSortColumnRule *rule) {
        QVariant v;
        if (rule->binding)
            rule->binding->getValue(t, rule->binding->displayRole(), v);
        return v;
    };

    QList<int> stack;
    QModelIndex t;
    QModelIndex tNext;
    for (int r = B; r < n - E; ++r) {
        const bool hasNext = r + 1 < n - E;
        if (!keyed) {
            // Grouping goes by the top-level ancestor, so a child record falls into the group of
            // the row it hangs under.
            t = r == B ? topLevelOf(records->modelIndex(r, 0), root) : tNext;
            tNext = hasNext ? topLevelOf(records->modelIndex(r + 1, 0), root) : QModelIndex();
            std::fill(nextRead.begin(), nextRead.end(), 0);
        }
        // Depth of the first rule by which the next record differs, or -1 while no difference is
        // found.
        int c = -1;
        for (int d = 0; d < ruleCount; ++d) {
            const GridSortColumnRule *rule = rules->groupRule(d);
            // The value may not have been read ahead: once a rule differs, the deeper ones are not
            // compared. Those are read now.
            if (!keyed)
                values[d] = haveNext[d] ? nextValues[d] : valueOf(t, rule);
            // The stack holds the open groups, one for each depth, so a stack too short for depth
            // d means that this record starts a group there.
            if (stack.size() < d + 1) {
                if (keyed)
                    values[d] = valueOf(records->modelIndex(r, 0), rule);
                // After a change of the rules, groups down to the view's level start expanded: a
                // level of 0 opens the outermost ones. Without a view keep is -1, and this opens
                // none.
                bool expanded = groupRulesChanged && d <= keep;
                if (saved > 0 && rule->binding
                    && groupingState.contains(GridGroupStateKey{values[d], rule->binding->column()}))
                    expanded = true;
                GridModelGroup g;
                g.binding = rule->binding;
                g.depth = d;
                // Positions in the list are stored, not pointers, because appending to groups can
                // move its elements.
                g.parent = stack.isEmpty() ? -1 : stack.last();
                g.firstRecord = r;
                g.lastRecord = -1;
                g.expanded = expanded;
                g.value = values[d];
                g.index = int(groups.size());
                groups.append(g);
                stack.append(g.index);
            }
            // The loop goes on after a difference instead of ending, as deeper rules may still
            // have to open a group for this record.
            if (c != -1 || !hasNext)
                continue;
            if (keyed) {
                if (records->compareGroupKeys(d, r, r + 1) != 0)
                    c = d;
            } else if (tNext != t) {
                nextValues[d] = valueOf(tNext, rule);
                nextRead[d] = 1;
                const Qt::CaseSensitivity cs = rule->caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
                if (vln_compareVariant(nextValues[d], values[d], cs, rule->localeAware) != 0)
                    c = d;
            } else {
                // Both records hang under the same top-level row, so their values are equal
                // without another read.
                nextValues[d] = values[d];
                nextRead[d] = 1;
            }
        }
        if (!keyed)
            std::swap(haveNext, nextRead);
        if (r == n - E - 1)
            c = 0;
        else if (c == -1)
            continue;
        // Closes from the innermost group outwards until c groups remain open. With c = 1 and two
        // open groups, just the inner one is closed.
        while (stack.size() > c) {
            GridModelGroup &g = groups[stack.takeLast()];
            g.lastRecord = r;
            // After the removal the stack's size equals this group's depth. With c = 0 an inner
            // group at depth 1 is last, as its parent closes too (0 < 1); with c = 1 it is not,
            // since a sibling follows. Outermost groups all get true.
            g.last = c < stack.size() || stack.isEmpty();
            // A group that holds the focused record is opened, so that the focus does not vanish
            // into it. If the focus is on the group's own heading, that heading is visible anyway
            // and the group may stay collapsed.
            if (focusRecord >= g.firstRecord && focusRecord <= g.lastRecord
                && !(g.binding && focusGroupColumn == g.binding->column()))
                g.expanded = true;
        }
    }
    // The saved state has been used up. Left filled, it would keep saveGroupingState() from
    // recording later changes.
    groupingState.clear();
    groupRulesChanged = false;
}

// Gives each group the row of its heading and counts the grid rows. It has to run again after a
// group opens or closes. With one rule, an open group of 3 records and then a collapsed one of 2,
// the headings get rows 0 and 4 and the count is 5.
void GridModelControllerPrivate::updateGroupRows()
{
    gridRowCount = records->count();
    if (groups.isEmpty())
        return;
    const int ruleCount = records->rules()->groupRulesCount();
    const int B = records->pinned()->atBeginning();
    const int E = records->pinned()->atEnd();
    // The last grid row given out so far. It starts at the last row pinned at the beginning, or at
    // -1 if there is none.
    int c = B - 1;
    int i = 0;
    while (i < groups.size()) {
        GridModelGroup &g = groups[i];
        int f = c + 1;
        g.gridRow = f;
        if (g.expanded) {
            // Data rows follow the headings of the innermost level alone. With c = -1 and records
            // 0 to 2 this gives -1 + 2 + 2 = 3: the heading in row 0, the data in rows 1 to 3.
            if (g.depth + 1 == ruleCount)
                f = c + (g.lastRecord - g.firstRecord) + 2;
            ++i;
        } else {
            // Groups inside a collapsed one are not shown and take its row number. Row numbers in
            // the list therefore do not decrease, which the binary search in findGroup() needs.
            int j = i + 1;
            while (j < groups.size() && groups.at(j).depth > g.depth) {
                groups[j].gridRow = f;
                ++j;
            }
            i = j;
        }
        c = f;
    }
    // c is the number of a row, so c + 1 rows exist up to it, and the rows pinned at the end
    // follow.
    gridRowCount = c + E + 1;
}

int GridModelController::modelGroupCount() const { return int(vln_d_func()->groups.size()); }

// The pointer leads into the list itself and must not be kept past a rebuild of the groups. A
// position out of range gives null.
GridModelGroup *GridModelController::modelGroup(int position) const
{
    GridModelControllerPrivate *d = const_cast<GridModelControllerPrivate *>(vln_d_func());
    return position >= 0 && position < d->groups.size() ? &d->groups[position] : nullptr;
}

const QList<GridModelGroup> &GridModelController::groups() const { return vln_d_func()->groups; }
bool GridModelController::hasGrouping() const { return !vln_d_func()->groups.isEmpty(); }

// Finds the group whose heading is in this row or, for a data row, the nearest heading above it.
// With headings in rows 0 and 4, row 2 gives position 0. A row before the first heading gives null
// and position -1.
GridModelGroup *GridModelController::findGroup(int row, int &position) const
{
    GridModelControllerPrivate *d = const_cast<GridModelControllerPrivate *>(vln_d_func());
    int lo = -1;
    int hi = int(d->groups.size());
    // Headings up to lo are at or before the row, those from hi on are after it. The start values
    // -1 and size() lie outside the list, so an empty list needs no test of its own.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (d->groups.at(mid).gridRow <= row)
            lo = mid;
        else
            hi = mid;
    }
    if (lo < 0) {
        position = -1;
        return nullptr;
    }
    // Groups inside a collapsed one share its row, and the search ends at the last of them.
    // Stepping back reaches the collapsed group itself, which stands before them.
    while (lo > 0 && d->groups.at(lo - 1).gridRow == d->groups.at(lo).gridRow)
        --lo;
    position = lo;
    return &d->groups[lo];
}

// Records the expanded groups by value and column, unless a state is already waiting to be used;
// that one takes precedence over the present groups.
void GridModelController::saveGroupingState()
{
    VORLIN_D(GridModelController);
    if (!d->groupingState.isEmpty())
        return;
    int i = 0;
    while (i < d->groups.size()) {
        const GridModelGroup &g = d->groups.at(i);
        if (!g.expanded) {
            // Groups inside a collapsed one are skipped, whatever their own flag says, so they
            // come back collapsed after a rebuild unless another reason opens them.
            int j = i + 1;
            while (j < d->groups.size() && d->groups.at(j).depth > g.depth)
                ++j;
            i = j;
            continue;
        }
        d->groupingState.insert(GridGroupStateKey{g.value, g.binding ? g.binding->column() : -1}, true);
        ++i;
    }
    d->groupingState.squeeze();
}

void GridModelController::clearGroupingState() { vln_d_func()->groupingState.clear(); }

// Changes the state for the next build, not the groups now shown: createModelGroups() looks the
// entry up when it opens a group with this value and column.
void GridModelController::setGroupExpandedState(const QVariant &value, int modelColumn, bool expanded)
{
    VORLIN_D(GridModelController);
    if (expanded)
        d->groupingState.insert(GridGroupStateKey{value, modelColumn}, true);
    else
        d->groupingState.remove(GridGroupStateKey{value, modelColumn});
}

// Returns whether the group is open afterwards, so a group already open gives true without the
// view being asked. Otherwise the view can refuse through allow.
bool GridModelController::expandGroup(GridModelGroup *group, bool)
{
    VORLIN_D(GridModelController);
    if (!group)
        return false;
    Bracket bracket(this);
    if (group->expanded)
        return true;
    bool allow = true;
    if (d->view)
        d->view->groupExpanding(group, allow);
    if (allow) {
        group->expanded = true;
        // Noted while the bracket is still open, before its endUpdate(). The row numbers of the
        // groups below change with this one.
        d->changes |= ChangeGroupRows;
        if (d->view)
            d->view->groupExpanded(group);
    }
    return allow;
}

// True means the group is collapsed afterwards, whether or not this call did it. The view can
// refuse here as well.
bool GridModelController::collapseGroup(GridModelGroup *group, bool)
{
    VORLIN_D(GridModelController);
    if (!group)
        return false;
    Bracket bracket(this);
    if (!group->expanded)
        return true;
    bool allow = true;
    if (d->view)
        d->view->groupCollapsing(group, allow);
    if (allow) {
        group->expanded = false;
        d->changes |= ChangeGroupRows;
        if (d->view)
            d->view->groupCollapsed(group);
    }
    return allow;
}

void GridModelController::expandAllGroup()
{
    VORLIN_D(GridModelController);
    Bracket bracket(this);
    // The outer bracket joins the steps into one update. The size is read anew in each round and
    // groups are reached by position, since the view is called in between. A group the view
    // refuses does not stop the others.
    for (int i = 0; i < d->groups.size(); ++i)
        expandGroup(&d->groups[i]);
}

void GridModelController::collapseAllGroup()
{
    VORLIN_D(GridModelController);
    Bracket bracket(this);
    for (int i = 0; i < d->groups.size(); ++i)
        collapseGroup(&d->groups[i]);
}

// Opens a record together with the collapsed ancestors above it. The root and indexes of another
// model are refused.
bool GridModelController::expand(const QModelIndex &index)
{
    VORLIN_D(GridModelController);
    Bracket bracket(this);
    const QModelIndex root = d->records->rootIndex();
    if (!index.isValid() || index == root || index.model() != d->model.data())
        return false;
    for (QModelIndex a = index.parent(); a.isValid() && a != root; a = a.parent()) {
        if (!d->records->isExpanded(a)) {
            // The nearest collapsed ancestor is opened by a recursive call, which deals with the
            // ancestors further up, so the loop can end after it. If it cannot be opened, the
            // index itself is left alone.
            if (!expand(a))
                return false;
            break;
        }
    }
    const bool expanded = d->records->expand(index);
    // Opening changes which records there are, so the groups' record ranges have to be built anew.
    if (expanded)
        d->regroupPending = true;
    return expanded;
}

bool GridModelController::collapse(const QModelIndex &index)
{
    VORLIN_D(GridModelController);
    Bracket bracket(this);
    const bool was = d->records->collapse(index);
    if (was)
        d->regroupPending = true;
    return was;
}

bool GridModelController::expandRow(const GridRow &row)
{
    return hasChildren(row) ? expand(row.modelIndex(0)) : false;
}

bool GridModelController::collapseRow(const GridRow &row) { return collapse(row.modelIndex(0)); }

// Level 1 opens parent alone, level 2 its children as well, and so on down. A branch that cannot
// be opened ends there without stopping its siblings.
void GridModelController::expandToLevel(int level, const QModelIndex &parent)
{
    VORLIN_D(GridModelController);
    if (level <= 0 || !d->model)
        return;
    Bracket bracket(this);
    // The records are laid out once, after the last parent opened.
    GridModelRecords *records = d->records;
    records->beginExpanding();
    // Declared after the bracket and so destroyed before it: endExpanding() runs first, then
    // endUpdate(). Recursive calls nest their own pairs within this one.
    auto done = qScopeGuard([records] { records->endExpanding(); });
    if (!isExpanded(parent) && !expand(parent))
        return;
    if (level == 1)
        return;
    // The model and its row count are asked again in each round, as opening a child can run
    // handlers that change them.
    for (int i = 0; d->model && i < d->model->rowCount(parent); ++i)
        expandToLevel(level - 1, d->model->index(i, 0, parent));
}

// Returns the grid row that shows the index, or -1 if it has no record, there are no rows, or the
// view refuses to open a group. Groups opened before such a refusal stay open.
int GridModelController::ensureVisible(const QModelIndex &index)
{
    VORLIN_D(GridModelController);
    const int record = findRecord(index);
    if (record == -1)
        return -1;
    if (!d->groups.isEmpty()) {
        // The bracket ends with this block, so its endUpdate() runs before the row count and the
        // row lookup below are used.
        Bracket bracket(this);
        // Every collapsed group holding the record opens, the outermost first.
        for (int i = 0; i < d->groups.size(); ++i) {
            GridModelGroup &g = d->groups[i];
            if (g.firstRecord <= record && record <= g.lastRecord && !g.expanded && !expandGroup(&g))
                return -1;
        }
    }
    if (d->gridRowCount <= 0)
        return -1;
    return findRowIndexByRecord(record);
}

// ---- rows

int GridModelController::getPureRowCount() const
{
    const GridModelControllerPrivate *d = vln_d_func();
    // Counts the direct children of the root in the model, regardless of filters, grouping and
    // expanded rows.
    return d->model ? d->model->rowCount(d->records->rootIndex()) : 0;
}

// A row number out of range gives a default GridRow. A data row receives its enclosing group too,
// not just a heading.
GridRow GridModelController::getGridRow(int rowIndex) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    GridRow row;
    if (rowIndex < 0 || rowIndex >= d->gridRowCount)
        return row;
    GridModelGroup *group = nullptr;
    GridRow::Type type = GridRow::DataRow;
    // Pinned rows are kept away from findGroup(), which would assign those at the end to the last
    // group.
    if (!d->groups.isEmpty() && rowIndex >= d->records->pinned()->atBeginning()
        && rowIndex < d->gridRowCount - d->records->pinned()->atEnd()) {
        int position = -1;
        group = findGroup(rowIndex, position);
        // An exact match is the heading. With a heading in row 0 and the next in row 4, rows 1 to
        // 3 get the first group but stay data rows.
        if (group && group->gridRow == rowIndex)
            type = GridRow::GroupRow;
    }
    row.initialize(const_cast<GridModelController *>(this), type, group, rowIndex);
    return row;
}

// Finds the last row whose record is not greater than the one asked for, so records must not
// decrease from row to row. A hidden record gives the nearest row before it, and callers that need
// an exact match must check. A record before the first row gives -1.
int GridModelController::findRowIndexByRecord(int record) const
{
    const int count = vln_d_func()->gridRowCount;
    if (count <= 0)
        return -1;
    int lo = -1;
    int hi = count;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        // On equal records the search moves on to later rows. Where headings and a data row share
        // a record, it ends at the last of them.
        if (record < getGridRow(mid).record())
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

GridRow GridModelController::getGridRowByModelIndex(const QModelIndex &index) const
{
    const int record = findRecord(index);
    if (record == -1)
        return GridRow();
    return getGridRow(findRowIndexByRecord(record));
}

int GridModelController::getRowIndexByPersistentRow(const GridPersistentRow *row) const
{
    if (!row)
        return -1;
    const int record = row->record();
    if (record == -1 || vln_d_func()->gridRowCount <= 0)
        return -1;
    int lo = findRowIndexByRecord(record);
    if (lo == -1)
        return -1;
    // For a data row the lookup may end at a heading when the record is hidden in a collapsed
    // group; it then has no row of its own.
    if (row->groupModelColumn() == -1)
        return getGridRow(lo).type() == GridRow::DataRow ? lo : -1;
    // Headings stand above the data row with the same record. Stepping back while the record stays
    // equal finds the one grouped by the wanted column, and nested headings are told apart by that
    // column.
    for (; lo >= 0; --lo) {
        const GridRow r = getGridRow(lo);
        if (r.record() != record)
            break;
        if (r.type() == GridRow::GroupRow && r.groupColumn() == row->groupModelColumn())
            return lo;
    }
    return -1;
}

bool GridModelController::hasMoreSiblings(const GridRow &row) const
{
    return vln_d_func()->records->hasMoreSiblings(row.record());
}

bool GridModelController::hasChildren(const GridRow &row) const
{
    return vln_d_func()->records->canExpand(row.modelIndex(0));
}

// An index passes when each active filter accepts it; the first refusal ends the test. The row
// being added passes without being tested, so it does not disappear while its values are still
// incomplete.
bool GridModelController::validateIndex(const QModelIndex &index) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    if (d->newRow && index == d->newRow->modelIndex())
        return true;
    for (GridFilter *f : {d->relationFilter, d->filter, d->findFilter})
        if (f->isActive() && !f->validateIndex(index))
            return false;
    return true;
}

// Tests the first count rows under parent in one go, with one mark per row. If accepted comes back
// empty, no filter was applied and no row is to be hidden, so callers must not read it as a list
// of refusals.
void GridModelController::validateRows(const QModelIndex &parent, int count, std::vector<char> &accepted) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    accepted.clear();
    for (GridFilter *f : {d->relationFilter, d->filter, d->findFilter}) {
        if (!f->isActive() || !f->condition())
            continue;
        // Filled with ones for the first filter that applies. Later filters receive the marks left
        // by the earlier ones.
        if (accepted.empty())
            accepted.assign(size_t(qMax(0, count)), 1);
        f->filterRows(parent, count, accepted);
    }
    // The row being added stays whatever the filters say.
    if (d->newRow && !accepted.empty()) {
        const QModelIndex fresh = d->newRow->modelIndex();
        // The new row may lie under another parent or beyond count, and the index into accepted
        // must stay within its size.
        if (fresh.isValid() && fresh.parent() == parent && fresh.row() >= 0 && fresh.row() < count)
            accepted[size_t(fresh.row())] = 1;
    }
}

int GridModelController::findRecord(const QModelIndex &index) const { return vln_d_func()->records->findRecord(index); }

QModelIndex GridModelController::recordModelIndex(int record, int column) const
{
    return vln_d_func()->records->modelIndex(record, column);
}

// ---- focus

GridRow GridModelController::focusedRow() const { return vln_d_func()->focusRow->row(); }
int GridModelController::focusedRowIndex() const { return vln_d_func()->focusRow->rowIndex(); }
int GridModelController::focusedColumnIndex() const { return vln_d_func()->focusRow->columnIndex(); }

bool GridModelController::isRowFocused(const GridRow &row) const
{
    return row.isValid() && row.rowIndex() == focusedRowIndex();
}

bool GridModelController::isCellFocused(const GridRow &row, int column) const
{
    return row.rowIndex() == focusedRowIndex() && column == focusedColumnIndex();
}

// Returns whether the focus moved, so setting the same cell again gives false and changes nothing.
bool GridModelController::setFocusCell(const GridRow &row, int column)
{
    VORLIN_D(GridModelController);
    if (row.rowIndex() == focusedRowIndex() && column == focusedColumnIndex())
        return false;
    d->focusRow->set(row);
    d->focusRow->setColumnIndex(column);
    return true;
}

// Fills in the missing parts of the focus and keeps those that are there. A missing row becomes
// row 0 if toFirstRow is set and there are rows; a missing column is asked of the view. Returns
// true if something changed.
bool GridModelController::ensureFocus(bool toFirstRow)
{
    VORLIN_D(GridModelController);
    GridRow row = focusedRow();
    int column = focusedColumnIndex();
    if (toFirstRow && !row.isValid())
        row = d->gridRowCount > 0 ? getGridRow(0) : GridRow();
    if (column == -1)
        column = d->view ? d->view->getFirstColumnIndex() : -1;
    if (row.rowIndex() == focusedRowIndex() && column == focusedColumnIndex())
        return false;
    d->focusRow->set(row);
    d->focusRow->setColumnIndex(column);
    return true;
}

// ---- selection

static void subtract(GridModelController *c, const GridCellSelectionRange &q, const GridCellSelectionRange &o,
                     QList<GridCellSelectionRange> &out)
{
    // g and l are the first and last row both ranges share, so q and o must intersect. Taking rows
    // 3 to 5, column 2 out of rows 0 to 9, columns 0 to 4 leaves rows 0 to 2 and 6 to 9 in full
    // width, and rows 3 to 5 in columns 0 to 1 and 3 to 4. The pieces do not overlap.
    const int g = qMax(q.top(), o.top());
    const int l = qMin(q.bottom(), o.bottom());
    if (q.top() < o.top())
        out.append(GridCellSelectionRange(c, GridCell(c, q.top(), q.left()), GridCell(c, o.top() - 1, q.right())));
    if (o.bottom() < q.bottom())
        out.append(GridCellSelectionRange(c, GridCell(c, o.bottom() + 1, q.left()), GridCell(c, q.bottom(), q.right())));
    if (q.left() < o.left())
        out.append(GridCellSelectionRange(c, GridCell(c, g, q.left()), GridCell(c, l, o.left() - 1)));
    if (o.right() < q.right())
        out.append(GridCellSelectionRange(c, GridCell(c, g, o.right() + 1), GridCell(c, l, q.right())));
}

static void cut(GridModelController *c, QList<GridCellSelectionRange> &list, const GridCellSelectionRange &o)
{
    for (int i = 0; i < list.size();) {
        if (list.at(i).intersects(o)) {
            QList<GridCellSelectionRange> pieces;
            subtract(c, list.at(i), o, pieces);
            // The next range moves into position i, so i is not advanced. The pieces are appended
            // and examined later, but they no longer touch o, so the loop ends.
            list.removeAt(i);
            list.append(pieces);
        } else {
            ++i;
        }
    }
}

// Sorts by left column, then top row, and joins neighbours with equal columns whose rows touch or
// overlap. Rows 0 to 2 and 3 to 5 become 0 to 5, as 3 <= 2 + 1; rows 0 to 2 and 4 to 5 stay apart.
void GridModelControllerPrivate::normalise(QList<GridCellSelectionRange> &list) const
{
    if (list.size() < 2)
        return;
    std::sort(list.begin(), list.end(), [](const GridCellSelectionRange &a, const GridCellSelectionRange &b) {
        return a.left() != b.left() ? a.left() < b.left() : a.top() < b.top();
    });
    QList<GridCellSelectionRange> out;
    GridCellSelectionRange r = list.first();
    for (int i = 1; i < list.size(); ++i) {
        const GridCellSelectionRange &p = list.at(i);
        if (p.top() <= r.bottom() + 1 && p.left() == r.left() && p.right() == r.right()) {
            r = r.unite(p);
        } else {
            out.append(r);
            r = p;
        }
    }
    out.append(r);
    list = out;
}

// Applies source to target. With rows 0 to 5 as target and 4 to 8 as source in the same columns,
// adding gives 0 to 8, removing gives 0 to 3, and inverting gives 0 to 3 and 6 to 8.
void GridModelControllerPrivate::mergeRanges(QList<GridCellSelectionRange> &target,
                                             const QList<GridCellSelectionRange> &source,
                                             SelectionOperators flags) const
{
    GridModelController *q = const_cast<GridModelController *>(vln_q_func());
    const bool invert = flags & SelectionInvert;
    const bool remove = flags & SelectionRemove;
    QList<GridCellSelectionRange> a;
    for (const GridCellSelectionRange &r : source)
        if (r.isValid())
            a.append(r);
    // All overlaps are gathered before either list is cut, since cutting replaces the ranges being
    // compared.
    QList<GridCellSelectionRange> overlaps;
    for (const GridCellSelectionRange &p : std::as_const(a))
        for (const GridCellSelectionRange &t : std::as_const(target))
            if (t.intersects(p))
                overlaps.append(t.intersected(p));
    for (const GridCellSelectionRange &o : std::as_const(overlaps)) {
        // The overlap leaves target in each mode. When adding, it comes back with the source
        // ranges, so no cell is held twice; when inverting, it is cut from them too and ends up
        // unselected.
        cut(q, target, o);
        if (invert)
            cut(q, a, o);
    }
    if (!remove)
        target.append(a);
    normalise(target);
}

// Give either a cell or a row: row is dereferenced when cell is null.
bool GridModelControllerPrivate::inRanges(const QList<GridCellSelectionRange> &list, const GridCell *cell,
                                          const GridRow *row) const
{
    for (const GridCellSelectionRange &r : list) {
        if (cell ? r.contains(*cell) : r.contains(*row))
            return true;
    }
    return false;
}

// Decides for a single cell or row without building merged ranges. a tells whether the committed
// ranges hold it, b whether the current ones do. If both do, adding gives true, while removing or
// inverting gives false. Without any of these flags the current ranges do not count.
bool GridModelControllerPrivate::selectedBy(bool a, bool b) const
{
    const SelectionOperators op = selectionFlags;
    if (op & SelectionRemove) {
        if (a)
            return !b;
        return (op & (SelectionInvert | SelectionAdd)) ? b : false;
    }
    if (op & SelectionInvert)
        return a != b;
    if (op & SelectionAdd)
        return a || b;
    return a;
}

// Keeps the ranges in two layers: selectionRanges is settled, while currentRanges can still be
// replaced, together with the flags that say how it applies. Empty flags do nothing.
void GridModelController::selectRanges(const QList<GridCellSelectionRange> &ranges, SelectionOperators flags)
{
    VORLIN_D(GridModelController);
    if (!flags)
        return;
    d->selectionRanges.removeIf([](const GridCellSelectionRange &r) { return !r.isValid(); });
    GridSelection previous(this);
    // The earlier effective selection is worked out on a copy and before any change, so that the
    // view can compare old and new.
    QList<GridCellSelectionRange> before = d->selectionRanges;
    d->mergeRanges(before, d->currentRanges, d->selectionFlags);
    previous.setRanges(before);
    if (flags & SelectionClear) {
        d->selectionRanges.clear();
        d->currentRanges.clear();
    }
    // With SelectionCurrent the earlier current ranges are replaced, as when a selection is being
    // stretched; without it they are settled first. This has to come before selectionFlags is
    // overwritten, because they must be merged with their own flags.
    if (!(flags & SelectionCurrent))
        commitCurrentSelect();
    // Without one of these flags the ranges passed in are not used, as in clearSelect().
    if (flags & (SelectionAdd | SelectionRemove | SelectionInvert)) {
        d->selectionFlags = flags;
        d->currentRanges = ranges;
    }
    d->selection->clear();
    // Merged on a copy, so the current ranges remain separate and can still be replaced by the
    // next call.
    QList<GridCellSelectionRange> effective = d->selectionRanges;
    d->mergeRanges(effective, d->currentRanges, d->selectionFlags);
    d->selection->setRanges(effective);
    // previous is a local object, so the view must not keep the pointer after the call.
    if (d->view)
        d->view->selectionChanged(d->selection, &previous);
}

// Settles the current ranges under the flags they were given with. They are then emptied, since
// inverting with them a second time would undo the first.
void GridModelController::commitCurrentSelect()
{
    VORLIN_D(GridModelController);
    d->mergeRanges(d->selectionRanges, d->currentRanges, d->selectionFlags);
    d->currentRanges.clear();
}

void GridModelController::clearSelect() { selectRanges({}, SelectionClear); }

GridSelection *GridModelController::selection() const
{
    GridSelection *s = vln_d_func()->selection;
    s->reset();
    return s;
}

bool GridModelController::isCellSelected(const GridCell &cell) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    // Combines the two layers afresh instead of reading the merged selection.
    return d->selectedBy(d->inRanges(d->selectionRanges, &cell, nullptr), d->inRanges(d->currentRanges, &cell, nullptr));
}

bool GridModelController::isRowSelected(const GridRow &row) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    if (!row.isValid())
        return false;
    return d->selectedBy(d->inRanges(d->selectionRanges, nullptr, &row), d->inRanges(d->currentRanges, nullptr, &row));
}

// Checks rows, not columns: the first range must reach from row 0 to the last grid row in its own
// left column. With 5 grid rows that means rows 0 to 4. An empty selection or an empty grid gives
// false.
bool GridModelController::isAllSelected() const
{
    const GridModelControllerPrivate *d = vln_d_func();
    const QList<GridCellSelectionRange> &ranges = d->selection->ranges();
    if (ranges.isEmpty() || d->gridRowCount <= 0)
        return false;
    GridModelController *self = const_cast<GridModelController *>(this);
    const int left = ranges.first().left();
    const GridCellSelectionRange full(self, GridCell(self, 0, left), GridCell(self, d->gridRowCount - 1, left));
    return ranges.first().contains(full);
}

VORLIN_END_NAMESPACE
