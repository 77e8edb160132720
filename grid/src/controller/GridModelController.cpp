/*
 * Keeps the records, groups, summaries and persistent rows of a grid in step with an item model.
 * The sort and group setters and the row signals of the model record what changed in flags and
 * pending marks and then reach applyChanges(). That does nothing while updateCount is above zero;
 * otherwise it makes one pass that rebuilds, sorts, groups and summarises as the flags ask, and
 * then tells the view. Row and reset signals come in pairs that raise and lower updateCount, so no
 * pass runs over a half-changed model. Column bindings are made on first use.
 */
#include "controller/GridModelController_p.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include "controller/GridModelDataBinding.h"
#include "controller/GridRowMove_p.h"
#include "controller/GridSelection.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterHistory.h"
#include "filter/GridSummary.h"
#include "filter/GridFilter_p.h"
#include "filter/GridSummary_p.h"

VORLIN_BEGIN_NAMESPACE

void GridModelControllerPrivate::forgetKeptValues()
{
    vln_gridSummaryForgetAll(summary);
    for (GridFilter *f : {relationFilter, filter, findFilter})
        vln_gridFilterForgetAll(f);
    // Columns that moved or came and went put other cells under the conditions' column numbers.
    records->forgetRebuilt();
}

GridViewInterface::~GridViewInterface() = default;

// Runs the apply pass when the bracket ends, whichever way it is left.
class GridUpdateBracket
{
public:
    // Brackets nest: the pass runs when the outermost one brings the count to zero. Marks that are
    // set after a rule call, but inside the same scope, are therefore in place before the pass
    // reads them.
    explicit GridUpdateBracket(GridModelController *c) : m_c(c) { m_c->beginUpdate(); }
    ~GridUpdateBracket() { m_c->endUpdate(); }

private:
    GridModelController *m_c;
};

GridModelController::GridModelController(GridViewInterface *view)
    : QObject(nullptr), vln_d_ptr(new GridModelControllerPrivate(this))
{
    VORLIN_D(GridModelController);
    d->view = view;
    d->focusRow = new GridPersistentRow(this, QModelIndex());
    d->makeSummary();
    // Only the main filter gets a history; the relation and find filters are made without one.
    d->makeFilter(&GridModelControllerPrivate::filter, true);
    d->makeFilter(&GridModelControllerPrivate::relationFilter, false);
    d->makeFilter(&GridModelControllerPrivate::findFilter, false);
    d->selection = new GridSelection(this);
    d->selection->clear();
    // This binding is in neither dataBindings nor ownedBindings, so the destructor has to delete
    // it separately.
    d->previewRowDataBinding = new GridModelDataBinding(this, 0);
    d->previewRowDataBinding->setDisplayRole(Qt::WhatsThisRole);
    // A missing view gives table records. The records are assigned last, so the summary, the
    // filters and the selection above are built before they are there.
    if (view && view->isTreeGrid())
        d->records = new GridModelRecordsTree;
    else
        d->records = new GridModelRecordsTable;
}

// Called by the constructor and again from its own destroyed handler, so a summary deleted from
// elsewhere is replaced at once and the member does not keep a dangling pointer. The new summary
// gets the same handler.
void GridModelControllerPrivate::makeSummary()
{
    VORLIN_Q(GridModelController);
    summary = new GridSummary(q);
    QObject::connect(summary, &QObject::destroyed, q, [this] {
        if (dying)
            return;
        // Its settings went with it; the footer and groups show nothing until set again.
        makeSummary();
        changes |= GridModelController::ChangeData;
        vln_q_func()->applyChanges();
    });
}

// The slot is a pointer to a member, which lets one function serve all three filters and lets the
// handler refill the very member whose filter went away.
void GridModelControllerPrivate::makeFilter(GridFilter *GridModelControllerPrivate::*slot, bool withHistory)
{
    VORLIN_Q(GridModelController);
    GridFilter *filter = new GridFilter(q);
    if (withHistory)
        filter->setHistoryEnabled(true);
    this->*slot = filter;
    QObject::connect(filter, &QObject::destroyed, q, [this, slot, withHistory] {
        if (dying)
            return;
        // A new, inactive filter in its place; the records it hid come back.
        makeFilter(slot, withHistory);
        // A sort of the present list would not do: the records that the lost filter hid are not in
        // it and have to be read from the model again.
        rebuildRequired = true;
        changes |= GridModelController::ChangeRefresh | GridModelController::ChangeRows;
        regroupPending = true;
        summary->markChanged();
        vln_q_func()->applyChanges();
    });
}

GridModelController::~GridModelController()
{
    VORLIN_D(GridModelController);
    // Must come before the deletes below. Deleting the summary or a filter emits destroyed, and
    // without this flag the handler would put a new object in its place.
    d->dying = true;
    delete d->focusRow;
    d->focusRow = nullptr;
    delete d->newRow;
    d->newRow = nullptr;
    // No pass may reach the view from here on.
    d->updateCount = 1;
    // Returns early when no model was set, so the steps that follow clear the records, ranges and
    // rows in any case.
    setModel(nullptr, QModelIndex());
    d->records->bind(nullptr, nullptr, QModelIndex());
    d->selectionRanges.clear();
    d->currentRanges.clear();
    // Row objects held elsewhere can outlive the controller. They lose their pointer to it here,
    // after the ranges with their corner rows are gone.
    clearPersistRows();
    // The view has removed its columns with the model; the bindings no column took go now.
    const QSet<GridModelDataBinding *> owned = std::exchange(d->ownedBindings, {});
    for (GridModelDataBinding *binding : owned) {
        binding->detachController();
        delete binding;
    }
    delete d->summary;
    delete d->filter;
    delete d->relationFilter;
    delete d->findFilter;
    delete d->view;
    delete d->selection;
    if (d->previewRowDataBinding)
        d->previewRowDataBinding->detachController();
    delete d->previewRowDataBinding;
    delete d->records;
    delete d;
}

GridViewInterface *GridModelController::viewInterface() const { return vln_d_func()->view; }
QAbstractItemModel *GridModelController::model() const { return vln_d_func()->model.data(); }
QModelIndex GridModelController::parentIndex() const { return vln_d_func()->records->rootIndex(); }

void GridModelControllerPrivate::connectModel()
{
    VORLIN_Q(GridModelController);
    QAbstractItemModel *m = model.data();
    // The handles are kept so that disconnectModel() cuts exactly these connections. A list that
    // is not empty also tells setModel() that a model was connected.
    connections = {
        QObject::connect(m, &QObject::destroyed, q, &GridModelController::modelDestroyed),
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, q, &GridModelController::modelHeaderDataChanged),
        QObject::connect(m, &QAbstractItemModel::columnsInserted, q, &GridModelController::modelColumnsInserted),
        QObject::connect(m, &QAbstractItemModel::columnsMoved, q, &GridModelController::modelColumnsMoved),
        QObject::connect(m, &QAbstractItemModel::columnsRemoved, q, &GridModelController::modelColumnsRemoved),
        QObject::connect(m, &QAbstractItemModel::layoutAboutToBeChanged, q,
                         &GridModelController::modelLayoutAboutToBeChanged),
        QObject::connect(m, &QAbstractItemModel::layoutChanged, q, &GridModelController::modelLayoutChanged),
        QObject::connect(m, &QAbstractItemModel::dataChanged, q, &GridModelController::modelDataChanged),
        QObject::connect(m, &QAbstractItemModel::rowsAboutToBeInserted, q,
                         &GridModelController::modelRowsAboutToBeInserted),
        QObject::connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, q,
                         &GridModelController::modelRowsAboutToBeRemoved),
        QObject::connect(m, &QAbstractItemModel::rowsInserted, q, &GridModelController::modelRowsInserted),
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, q, &GridModelController::modelRowsRemoved),
        QObject::connect(m, &QAbstractItemModel::rowsAboutToBeMoved, q, &GridModelController::modelRowsAboutToBeMoved),
        QObject::connect(m, &QAbstractItemModel::rowsMoved, q, &GridModelController::modelRowsMoved),
        QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, q, &GridModelController::modelAboutToBeReset),
        QObject::connect(m, &QAbstractItemModel::modelReset, q, &GridModelController::modelReset),
    };
}

void GridModelControllerPrivate::disconnectModel()
{
    for (const QMetaObject::Connection &c : std::as_const(connections))
        QObject::disconnect(c);
    connections.clear();
}

void GridModelController::setModel(QAbstractItemModel *model, const QModelIndex &parent)
{
    VORLIN_D(GridModelController);
    // Goes up even if the call returns just below.
    ++d->headerGeneration;
    // The modelDestroyed test matters when modelDestroyed() calls this with a null model: the
    // stored pointer may already read null, and without the test the call would look like no
    // change and leave the old state in place.
    if (model == d->model.data() && !d->modelDestroyed && parent == d->records->rootIndex())
        return;
    if (d->view)
        d->view->modelChanging(true);
    if (!d->connections.isEmpty()) {
        // A destroyed model is gone already: its connections went with it.
        if (!d->modelDestroyed && d->model)
            d->disconnectModel();
        d->connections.clear();
        // Pending edits go to the old model while it is still set. The connections are already
        // cut, so signals from submit() are not handled here, and a refused submit leaves modified
        // true.
        if (d->modified && d->model && !d->modelDestroyed && d->model->submit())
            d->modified = false;
    }
    // Whatever refers to indexes or columns of the old model is emptied before the new model is
    // stored, so nothing carries over from one model to the other.
    resetPersistRows();
    d->selectionRanges.clear();
    d->currentRanges.clear();
    d->selection->clear();
    d->groups.clear();
    clearFilters();
    d->summary->clear();
    d->forgetKeptValues();
    clearDataBindings();
    delete d->newRow;
    d->newRow = nullptr;

    d->model = model;
    d->gridRowCount = 0;
    d->modelDestroyed = false;
    // Has to precede the counting of columns, because getModelColumnCount() takes the root index
    // from the records.
    d->records->bind(this, model, parent);
    if (!model)
        return;
    d->connectModel();
    // Makes empty slots only; getDataBinding() fills each one when it is first asked for.
    insertDataBindings(0, getModelColumnCount());
    // The view hears of the model when the column slots exist but before the first pass, which
    // reports the rows.
    if (d->view)
        d->view->modelChanged();
    d->regroupPending = true;
    d->rebuildRequired = true;
    d->changes |= ChangeRefresh | ChangeRows;
    d->summary->markChanged();
    applyChanges();
}

void GridModelController::beginUpdate() { ++vln_d_func()->updateCount; }

void GridModelController::endUpdate()
{
    VORLIN_D(GridModelController);
    // An unmatched call sets the count back to 0. Left at -1, it would make the next beginUpdate()
    // reach only 0, and passes would run inside that bracket.
    if (d->updateCount <= 0) {
        qWarning("GridModelController::endUpdate: called without a matching beginUpdate");
        d->updateCount = 0;
    } else {
        --d->updateCount;
    }
    applyChanges();
}

bool GridModelController::isDataUpdating() const { return vln_d_func()->updateCount > 0; }

void GridModelController::applyChanges()
{
    VORLIN_D(GridModelController);
    // Leaving here loses nothing: the flags and pending marks stay set, and the next call that
    // gets through handles them together. Three sort calls between one beginUpdate() and its
    // endUpdate() lead to one sort.
    if (d->updateCount > 0 || !d->view || d->view->isDestroying())
        return;
    d->view->controllerChanging();
    // The marks become flags, the strongest first. A reset sorts, groups and lays out the group
    // rows; a regroup keeps the record order; a bare sorting or grouping flag still needs the
    // group rows laid out again.
    if (d->resetPending)
        d->changes |= ChangeSorting | ChangeGrouping | ChangeGroupRows;
    else if (d->regroupPending)
        d->changes |= ChangeGrouping | ChangeGroupRows;
    else if (d->changes & (ChangeSorting | ChangeGrouping))
        d->changes |= ChangeGroupRows;
    // Cleared before the signal goes out, so that marks set by a receiver are not wiped
    // afterwards.
    d->resetPending = false;
    d->regroupPending = false;
    Q_EMIT aboutToBeChanged();

    bool cursor = false;
    // The count is the one before any rebuild, so the first filling of an empty grid shows no wait
    // cursor.
    if (d->view->showWaitCursor() && d->records->count() > 1000
        && (d->changes & (ChangeSorting | ChangeGrouping | ChangeRefresh))) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
    }
    // Qt stacks override cursors, so one set needs exactly one restore. The flag sees to that, and
    // each branch below can restore as soon as its slow part is done.
    auto restoreCursor = [&]() {
        if (cursor)
            QGuiApplication::restoreOverrideCursor();
        cursor = false;
    };

    if (d->changes & ChangeRefresh) {
        // Kept only when a rebuild would find the same records: asked for by a filter equal to
        // the one they were built from, nothing changed them since, no row is being added, and
        // the list is one flat run, as a rebuild lays it out. They are put in the order of the
        // rules as they are now, by the typed rule values a sort would use (the model's changes
        // keep those up to date).
        const bool adding = d->newRow && d->newRow->isValid();
        GridModelRecords *records = d->records;
        if (d->rebuildRequired || adding || !records->isAsRebuilt() || !records->isFlat()
                || records->pinned()->hasEntries()) {
            records->rebuild();
            records->markAsRebuilt();
            // The condition is remembered only when the main filter alone decided which records
            // are in the list; otherwise take() is not even reached. refreshRecordsFor() compares
            // a later filter with it to find out whether a rebuild can be skipped.
            d->builtComparable = !adding && d->filter->isActive() && !d->relationFilter->isActive()
                    && !d->findFilter->isActive() && d->builtTree.take(d->filter->condition());
            if (!d->builtComparable)
                d->builtTree.clear();
        } else {
            // The list already holds the right records, so ordering them by the present rules is
            // enough; without rules they stay as they are.
            if (records->rules()->count() > 0)
                records->sort(0, records->count() - 1, nullptr);
        }
        d->rebuildRequired = false;
    }
    if (d->changes & ChangeSorting) {
        bool cancel = false;
        // The argument is a reference, so a directly connected receiver can stop the sort. The
        // rules stay set, the records keep their order, and sortCompleted is still emitted.
        Q_EMIT aboutToBeSorted(cancel);
        if (!cancel) {
            GridSortProgress progress(this, d->records->count());
            d->records->sort(0, d->records->count() - 1, &progress);
            // Listeners get a closing 100 unless the sort itself has just reported it.
            if (progress.last != 100)
                Q_EMIT sortProgress(100);
        }
        Q_EMIT sortCompleted();
    }
    if (d->changes & ChangeGroupRows) {
        GridRecordsPinnedRowsRule *pinned = d->records->pinned();
        // The counts start from zero in each pass that lays out group rows, because records may
        // have come, gone or changed their pinned place.
        pinned->resetCounts();
        if (pinned->hasEntries())
            pinned->countRecords();
        if (d->changes & ChangeGrouping) {
            d->createModelGroups();
            restoreCursor();
            d->updateGroupRows();
        } else {
            restoreCursor();
            // The groups stay, but the layout may give a record another grid row, so the
            // remembered row numbers are dropped before it is made again.
            for (GridPersistentRow *row : std::as_const(d->persistentRows))
                row->forgetRowIndex();
            d->updateGroupRows();
        }
    } else if (d->changes & ChangeGrouping) {
        d->createModelGroups();
        restoreCursor();
    } else {
        restoreCursor();
    }
    if (d->changes & (ChangeGroupRows | ChangeData))
        d->summary->markChanged();
    // Runs in every pass, after the groups are final; markChanged() above tells it that values
    // have to be taken anew.
    d->summary->calculate();
    // The flags are taken out before the view is told. A change that the view makes in response
    // then starts with clean flags and is neither lost nor mixed with this pass.
    const ChangeFlags flags = d->changes;
    d->changes = ChangeFlags();
    if (flags && d->view)
        d->view->controllerChanged(flags);
    Q_EMIT changed();
}

void GridModelController::refresh()
{
    // Asked for by the application: everything is read from the model again.
    vln_d_func()->forgetKeptValues();
    GridModelControllerPrivate::refreshRecords(this);
}

void GridModelControllerPrivate::refreshRecords(GridModelController *controller)
{
    // Unlike refresh(), this leaves the values kept by the filters and the summary alone, for
    // callers that know the model's cells have not changed.
    GridModelControllerPrivate *d = controller->vln_d_func();
    d->rebuildRequired = true;
    d->changes |= GridModelController::ChangeRefresh | GridModelController::ChangeRows;
    d->regroupPending = true;
    d->summary->markChanged();
    controller->applyChanges();
}

void GridModelControllerPrivate::refreshRecordsFor(GridModelController *controller, GridFilter *filter)
{
    GridModelControllerPrivate *d = controller->vln_d_func();
    // True when the records were built by the main filter alone and its condition is still equal.
    // The rebuild mark is then left as it is, and applyChanges() may keep the list and only sort
    // it.
    const bool same = filter == d->filter && d->builtComparable && filter->isActive() && !d->relationFilter->isActive()
            && !d->findFilter->isActive() && d->builtTree.sameAs(filter->condition());
    if (!same)
        d->rebuildRequired = true;
    d->changes |= GridModelController::ChangeRefresh | GridModelController::ChangeRows;
    d->regroupPending = true;
    d->summary->markChanged();
    controller->applyChanges();
}

GridModelController::ChangeFlags GridModelController::changes() const { return vln_d_func()->changes; }
bool GridModelController::hasChanges() const { return bool(vln_d_func()->changes); }
bool GridModelController::showWaitCursor() const
{
    return vln_d_func()->view && vln_d_func()->view->showWaitCursor();
}
int GridModelController::getRecordCount() const { return vln_d_func()->records->count(); }

int GridModelController::getModelColumnCount() const
{
    const GridModelControllerPrivate *d = vln_d_func();
    return d->model ? d->model->columnCount(d->records->rootIndex()) : 0;
}

int GridModelController::getGridRowCount() const { return vln_d_func()->gridRowCount; }
void GridModelController::setGridRowCount(int count) { vln_d_func()->gridRowCount = count; }
int GridModelController::getPinnedGridRowAtBeginningCount() const { return vln_d_func()->records->pinned()->atBeginning(); }
int GridModelController::getPinnedGridRowAtEndCount() const { return vln_d_func()->records->pinned()->atEnd(); }
ItemPosition GridModelController::defaultPinnedPosition() const { return vln_d_func()->defaultPinnedPosition; }

void GridModelController::setDefaultPinnedPosition(ItemPosition position)
{
    // The default must name a real place, so ItemPositionNone is taken as ItemPositionStart.
    vln_d_func()->defaultPinnedPosition = position == ItemPositionNone ? ItemPositionStart : position;
}

GridSortColumnRules *GridModelController::sortRules() const { return vln_d_func()->records->rules(); }
GridSummary *GridModelController::summary() const { return vln_d_func()->summary; }
GridFilter *GridModelController::filter() const { return vln_d_func()->filter; }
GridFilter *GridModelController::relationFilter() const { return vln_d_func()->relationFilter; }
GridFilter *GridModelController::findFilter() const { return vln_d_func()->findFilter; }

void GridModelController::clearFilters()
{
    VORLIN_D(GridModelController);
    for (GridFilter *f : {d->filter, d->relationFilter, d->findFilter}) {
        f->clear();
        f->setActiveQuietly(false);
    }
    // A second loop, run after all three filters are cleared, so that anything the clearing may
    // have added to a history goes too.
    for (GridFilter *f : {d->filter, d->relationFilter, d->findFilter}) {
        if (GridFilterHistory *history = f->history())
            history->clear();
    }
}

// ---- sorting

void GridModelController::setSortOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                       bool localeAware)
{
    VORLIN_D(GridModelController);
    GridUpdateBracket bracket(this);
    d->records->rules()->setSortRule(binding, index, order, caseSensitive, localeAware);
    d->resetPending = true;
}

void GridModelController::setGroupOrder(GridModelDataBinding *binding, int index, SortOrder order,
                                        bool caseSensitive, bool localeAware)
{
    VORLIN_D(GridModelController);
    GridUpdateBracket bracket(this);
    d->records->rules()->setGroupRule(binding, index, order, caseSensitive, localeAware);
    d->resetPending = true;
    d->regroupPending = true;
    d->groupRulesChanged = true;
}

void GridModelController::clearSorting()
{
    VORLIN_D(GridModelController);
    GridUpdateBracket bracket(this);
    d->records->rules()->clearSorting();
    d->resetPending = true;
}

void GridModelController::clearGrouping()
{
    VORLIN_D(GridModelController);
    GridUpdateBracket bracket(this);
    d->records->rules()->clearGrouping();
    // This mark is enough by itself: the pass turns it into the sorting, grouping and group row
    // flags.
    d->resetPending = true;
    d->groupRulesChanged = true;
}

SortOrder GridModelController::getSortOrder(GridModelDataBinding *binding) const
{
    GridSortColumnRules *rules = vln_d_func()->records->rules();
    // The group rule has precedence: a column that is grouped and also has a sort rule reports its
    // group order.
    if (const GridSortColumnRule *r = rules->groupRuleByColumn(binding))
        return r->order;
    if (const GridSortColumnRule *r = rules->sortRuleByColumn(binding))
        return r->order;
    return SortNone;
}

SortOrder GridModelController::getGroupOrder(GridModelDataBinding *binding) const
{
    const GridSortColumnRule *r = vln_d_func()->records->rules()->groupRuleByColumn(binding);
    return r ? r->order : SortNone;
}

int GridModelController::groupingDepth() const { return vln_d_func()->records->rules()->groupRulesCount(); }

ItemPosition GridModelController::indexPinnedPosition(const QModelIndex &index) const
{
    return vln_d_func()->records->pinnedPosition(index);
}

void GridModelController::setIndexPinnedPosition(const QModelIndex &index, ItemPosition position)
{
    VORLIN_D(GridModelController);
    GridUpdateBracket bracket(this);
    d->records->setIndexPinnedPosition(index, position);
    // Asks for new groups and row counts without a sort, as the sort rules are unchanged.
    d->regroupPending = true;
    d->summary->markChanged();
}

int GridModelController::treeDepth(const QModelIndex &index) const
{
    // Pinned rows and columns other than the first are reported with depth 0, so they are not
    // indented.
    if (index.column() != 0 || indexPinnedPosition(index) != ItemPositionNone)
        return 0;
    return vln_d_func()->records->depth(index);
}

int GridModelController::treeDepth(const GridRow &row, int column) const
{
    // Only the first model column is indented: the others need no index made to say so.
    if (column != 0)
        return 0;
    return treeDepth(row.modelIndex(column));
}
bool GridModelController::isExpanded(const QModelIndex &index) const { return vln_d_func()->records->isExpanded(index); }
bool GridModelController::isRowExpanded(const GridRow &row) const { return isExpanded(row.modelIndex(0)); }

// ---- bindings

GridModelDataBinding *GridModelController::getDataBinding(int column) const
{
    GridModelControllerPrivate *d = const_cast<GridModelControllerPrivate *>(vln_d_func());
    if (column < 0 || column >= d->dataBindings.size())
        return nullptr;
    // The reference points into the list, so nothing may insert or remove slots until the new
    // binding is stored.
    GridModelDataBinding *&slot = d->dataBindings[column];
    if (!slot) {
        slot = new GridModelDataBinding(const_cast<GridModelController *>(this), column);
        // Records ownership: bindings still in this set at the end are deleted by the controller's
        // destructor.
        d->ownedBindings.insert(slot);
    }
    return slot;
}

GridModelDataBinding *GridModelController::getDataBindingByName(const QString &name) const
{
    // Bindings are made on first use: a column not asked for yet is found through its binding made now.
    const GridModelControllerPrivate *d = vln_d_func();
    for (int c = 0; c < d->dataBindings.size(); ++c) {
        GridModelDataBinding *b = d->dataBindings.at(c) ? d->dataBindings.at(c) : getDataBinding(c);
        if (b && b->columnName() == name)
            return b;
    }
    return nullptr;
}

GridModelDataBinding *GridModelController::getDataBindingById(const QVariant &id) const
{
    // Makes missing bindings on the way, as the search by name does. A search without a match
    // therefore leaves a binding in every column.
    const GridModelControllerPrivate *d = vln_d_func();
    for (int c = 0; c < d->dataBindings.size(); ++c) {
        GridModelDataBinding *b = d->dataBindings.at(c) ? d->dataBindings.at(c) : getDataBinding(c);
        if (b && b->id() == id)
            return b;
    }
    return nullptr;
}

GridModelDataBinding *GridModelController::previewRowDataBinding() const { return vln_d_func()->previewRowDataBinding; }

void GridModelController::insertDataBindings(int first, int count)
{
    VORLIN_D(GridModelController);
    if (count <= 0)
        return;
    first = qBound(0, first, int(d->dataBindings.size()));
    d->dataBindings.insert(first, count, nullptr);
    // Bindings behind the gap move up. With 4 columns and 2 inserted at 1, the old columns 1 to 3
    // become 3 to 5.
    for (int i = first + count; i < d->dataBindings.size(); ++i)
        if (GridModelDataBinding *b = d->dataBindings.at(i))
            b->setColumn(i);
    // Only noted here; the pass is left to the caller, who usually has more to change first.
    d->changes |= ChangeData;
}

void GridModelController::clearDataBindings()
{
    VORLIN_D(GridModelController);
    // The bindings are unhooked, not deleted: view columns or ownedBindings may still hold them,
    // and column -1 marks them as belonging to no model column.
    for (GridModelDataBinding *b : std::as_const(d->dataBindings))
        if (b)
            b->setColumn(-1);
    d->dataBindings.clear();
}

void GridModelControllerPrivate::removeColumnFromSelection(int viewColumn)
{
    VORLIN_Q(GridModelController);
    if (gridRowCount <= 0)
        return;
    // One column wide and as high as the grid, so removing it cuts the column out of every range,
    // which can split a range into a left and a right part.
    const GridCellSelectionRange column(q, GridCell(q, 0, viewColumn), GridCell(q, gridRowCount - 1, viewColumn));
    mergeRanges(selectionRanges, {column}, SelectionRemove);
    mergeRanges(currentRanges, {column}, SelectionRemove);
    selection->clear();
    // The selection shown is the committed ranges combined with the ones still being made, under
    // the flags of the current action. It is computed again from both lists after the cut.
    QList<GridCellSelectionRange> effective = selectionRanges;
    mergeRanges(effective, currentRanges, selectionFlags);
    selection->setRanges(effective);
}

void GridModelController::destroyDataBinding(GridModelDataBinding *binding)
{
    VORLIN_D(GridModelController);
    if (!binding)
        return;
    // The order counts: release needs a live binding to look up its column and rules, forget then
    // clears the remaining pointers to it, and the delete comes last.
    d->releaseDataBinding(binding);
    d->forgetDataBinding(binding);
    // It knows it is going: its destructor has nothing left to tell.
    if (binding->controller() == this)
        binding->detachController();
    delete binding;
}

void GridModelControllerPrivate::releaseDataBinding(GridModelDataBinding *binding)
{
    VORLIN_Q(GridModelController);
    GridModelControllerPrivate *d = this;
    GridModelController *self = q;
    {
        GridUpdateBracket bracket(self);
        d->records->rules()->setSortRule(binding, -1, SortNone, false, false);
        d->records->rules()->setGroupRule(binding, -1, SortNone, false, false);
        d->resetPending = true;
        d->regroupPending = true;
        // Only what refers to this column goes: its filter conditions, its selected cells and,
        // when the focus stands in it, the focused column.
        d->filter->clearForDataBinding(binding);
        int viewColumn = -1;
        if (d->view) {
            // Limits the search for the view column to those that the focus or a selection can
            // reach. Ranges may extend to INT_MAX, hence the cap of 4096. A column that is not
            // found this way is neither selected nor focused, so nothing has to be cut.
            int widest = d->focusRow->columnIndex();
            for (const GridCellSelectionRange &r : std::as_const(d->selectionRanges))
                widest = qMax(widest, qMin(r.right(), 4096));
            for (const GridCellSelectionRange &r : std::as_const(d->currentRanges))
                widest = qMax(widest, qMin(r.right(), 4096));
            for (int c = 0; c <= widest && viewColumn == -1; ++c)
                if (d->view->getColumnDataBinding(c) == binding)
                    viewColumn = c;
        }
        if (viewColumn != -1) {
            d->removeColumnFromSelection(viewColumn);
            if (d->focusRow->columnIndex() == viewColumn)
                d->focusRow->setColumnIndex(-1);
        }
        d->summary->clearForDataBinding(binding);
        const int column = binding->column();
        // The slot is emptied, not removed: the model still has the column, and a later
        // getDataBinding() makes a new binding for it. The comparison guards against a slot that
        // already holds another binding.
        if (column >= 0 && column < d->dataBindings.size() && d->dataBindings.at(column) == binding)
            d->dataBindings[column] = nullptr;
        d->changes |= GridModelController::ChangeData;
    }
}

void GridModelControllerPrivate::forgetDataBinding(GridModelDataBinding *binding)
{
    VORLIN_Q(GridModelController);
    // From here on, every place in the controller that could hold this pointer is cleared:
    // ownership, preview, slots, bindings parked during a reset, and groups.
    ownedBindings.remove(binding);
    if (previewRowDataBinding == binding)
        previewRowDataBinding = nullptr;
    for (GridModelDataBinding *&slot : dataBindings)
        if (slot == binding)
            slot = nullptr;
    for (auto it = savedBindings.begin(); it != savedBindings.end();)
        it = it.value() == binding ? savedBindings.erase(it) : std::next(it);
    for (GridModelGroup &g : groups)
        if (g.binding == binding)
            g.binding = nullptr;
    // The typed rule values read through it.
    records->invalidateKeys();
    GridSortColumnRules *rules = records->rules();
    // Asked before anything is removed, so that a binding without rules costs no pass. After
    // releaseDataBinding() the rules are gone already and the function ends at the return below.
    const bool ruled = rules->sortRuleByColumn(binding) || rules->groupRuleByColumn(binding);
    summary->clearForDataBinding(binding);
    if (!ruled)
        return;
    // Its rules go, and the records are ordered and grouped again without them.
    GridUpdateBracket bracket(q);
    rules->setSortRule(binding, -1, SortNone, false, false);
    rules->setGroupRule(binding, -1, SortNone, false, false);
    resetPending = true;
    regroupPending = true;
}

// ---- persistent rows

void GridModelController::clearPersistRows()
{
    VORLIN_D(GridModelController);
    const QSet<GridPersistentRow *> rows = d->persistentRows;
    for (GridPersistentRow *row : rows)
        row->m_controller = nullptr;
    d->persistentRows.clear();
    // These two hold pointers to the same row objects and must not keep them once the rows are cut
    // loose.
    d->movingRows.clear();
    d->savedIndexes.clear();
}

void GridModelController::resetPersistRows()
{
    // The rows lose their index but stay registered, so they can be given a new one later.
    for (GridPersistentRow *row : std::as_const(vln_d_func()->persistentRows))
        row->invalidate();
}

void GridModelController::removePersistentRows(const QModelIndex &parent, int first, int last)
{
    // Has to run while the rows are still in the model, as the walk needs their parents. If
    // top-level rows 4 to 6 go, a persistent row for a child of row 5 is invalidated as well.
    for (GridPersistentRow *row : std::as_const(vln_d_func()->persistentRows)) {
        if (!row->isValid())
            continue;
        // The row itself or any ancestor among the removed rows.
        for (QModelIndex i = row->m_index; i.isValid(); i = i.parent()) {
            if (i.parent() == parent && i.row() >= first && i.row() <= last) {
                row->invalidate();
                break;
            }
        }
    }
}

void GridModelController::updatePersistentRows(bool inserted, const QModelIndex &parent, int first, int last)
{
    VORLIN_D(GridModelController);
    // Inserting rows 2 to 4 gives +3, so row 5 becomes 8; removing them gives -3, so row 5 becomes
    // 2. Rows inside a removed block were invalidated before.
    const int delta = inserted ? last - first + 1 : -(last - first + 1);
    for (GridPersistentRow *row : std::as_const(d->persistentRows)) {
        // Rows being moved are left out: their target is not a plain shift, and
        // updateMovedPersistentRows() places them itself.
        if (!row->isValid() || d->movingRows.contains(row))
            continue;
        const QModelIndex &index = row->m_index;
        // Only direct children of the parent, at or after the first changed row, are shifted.
        if (index.row() < first || index.parent() != parent)
            continue;
        row->setModelIndex(d->model->index(index.row() + delta, index.column(), parent));
    }
    d->records->pinned()->markChanged();
}

void GridModelController::saveIndexes()
{
    VORLIN_D(GridModelController);
    // Qt keeps persistent model indexes up to date through a layout change, so the rows borrow
    // them for that time.
    for (GridPersistentRow *row : std::as_const(d->persistentRows))
        if (row->isValid())
            d->savedIndexes.insert(row, QPersistentModelIndex(row->m_index));
}

void GridModelController::restoreIndexes()
{
    VORLIN_D(GridModelController);
    // An item that did not survive the layout change gives an invalid index, and its row becomes
    // invalid with it.
    for (auto it = d->savedIndexes.constBegin(); it != d->savedIndexes.constEnd(); ++it)
        it.key()->setModelIndex(it.value());
    d->savedIndexes.clear();
    d->records->pinned()->markChanged();
}

// ---- following the model

void GridModelController::modelHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    GridUpdateBracket bracket(this);
    // Sections without a slot are ignored. A slot whose binding was not made yet is passed to the
    // view as null.
    for (int section = qMax(0, first); section <= last && section < d->dataBindings.size(); ++section) {
        const QVariant value = d->model ? d->model->headerData(section, orientation, Qt::DisplayRole) : QVariant();
        if (d->view)
            d->view->headerDataChanged(d->dataBindings.at(section), orientation, value);
    }
}

void GridModelController::modelColumnsInserted(const QModelIndex &parent, int start, int end)
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    d->forgetKeptValues();
    // Columns below other parents have no bindings here; the kept values were dropped for them all
    // the same.
    if (!d->view || parent != d->records->rootIndex())
        return;
    GridUpdateBracket bracket(this);
    // The slots come first, so that the view can ask for the binding of a column as soon as it is
    // told about it.
    insertDataBindings(start, end - start + 1);
    for (int c = start; c <= end; ++c)
        d->view->columnInserted(c);
}

void GridModelController::modelColumnsMoved(const QModelIndex &, int, int, const QModelIndex &, int)
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    d->forgetKeptValues();
}

void GridModelController::modelColumnsRemoved(const QModelIndex &parent, int start, int end)
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    d->forgetKeptValues();
    if (!d->view || parent != d->records->rootIndex())
        return;
    GridUpdateBracket bracket(this);
    // The view is told while the bindings are still in their slots and have their old column
    // numbers. It may destroy one in response, which empties the slot, so the loop below reads the
    // slots again.
    for (int c = start; c <= end && c < d->dataBindings.size(); ++c)
        d->view->dataBindingRemoved(d->dataBindings.value(c));
    const int from = qBound(0, start, int(d->dataBindings.size()));
    const int count = qBound(0, end - start + 1, int(d->dataBindings.size()) - from);
    for (int c = from; c < from + count; ++c)
        if (GridModelDataBinding *b = d->dataBindings.at(c))
            b->setColumn(-1);
    d->dataBindings.remove(from, count);
    // The columns behind the gap close up: with 1 and 2 removed out of 6, the old 3 to 5 become 1
    // to 3.
    for (int i = from; i < d->dataBindings.size(); ++i)
        if (GridModelDataBinding *b = d->dataBindings.at(i))
            b->setColumn(i);
}

void GridModelController::modelLayoutAboutToBeChanged()
{
    // Must be done in the signal before the change: Qt can only carry over persistent indexes that
    // exist by then.
    saveIndexes();
    vln_d_func()->records->saveNodes();
}

void GridModelController::modelLayoutChanged()
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    GridUpdateBracket bracket(this);
    d->forgetKeptValues();
    // Rows and record nodes get their new indexes before the bracket ends, because the pass it
    // starts already reads them.
    restoreIndexes();
    d->records->restoreNodes();
    d->rebuildRequired = true;
    d->changes |= ChangeRefresh | ChangeRows;
    d->regroupPending = true;
}

void GridModelController::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    VORLIN_D(GridModelController);
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only the changed rectangle is forgotten, which keeps a single edit cheap in a large model.
    vln_gridSummaryForgetCells(d->summary, topLeft, bottomRight);
    for (GridFilter *f : {d->relationFilter, d->filter, d->findFilter})
        vln_gridFilterForgetCells(f, topLeft, bottomRight);
    bool ruleColumn = false;
    bool groupColumn = false;
    GridSortColumnRules *rules = d->records->rules();
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
        d->summary->markChanged(c);
        // The grouping rules come first in the list, so a position below groupRulesCount() means a
        // grouping rule. Once one is found no further rule matters, but the outer loop goes on to
        // mark every changed column for the summary.
        for (int i = 0; i < rules->count() && !groupColumn; ++i) {
            const GridSortColumnRule *r = rules->rule(i);
            if (r->binding && r->binding->column() == c) {
                ruleColumn = true;
                groupColumn = i < rules->groupRulesCount();
            }
        }
    }
    // A changed grouping value moves its record into another group: the groups are built again,
    // or they would keep their old record ranges around the re-placed records.
    if (groupColumn)
        d->regroupPending = true;
    // A new value in a sorted, grouped or filtered grid can move, show or hide its record, so the
    // records are told and the rows laid out again. Otherwise the rows stay and only the data is
    // reported as changed.
    if (ruleColumn || d->filter->isActive() || d->relationFilter->isActive() || d->findFilter->isActive()) {
        d->records->dataChanged(topLeft, bottomRight);
        d->changes |= ChangeGroupRows | ChangeData;
    } else {
        d->changes |= ChangeData;
    }
    applyChanges();
}

// Holds back every pass until modelRowsInserted(), since the model and the records disagree in
// between.
void GridModelController::modelRowsAboutToBeInserted(const QModelIndex &, int, int) { ++vln_d_func()->updateCount; }

void GridModelController::modelRowsInserted(const QModelIndex &parent, int start, int end)
{
    VORLIN_D(GridModelController);
    d->forgetKeptValues();
    updatePersistentRows(true, parent, start, end);
    // Done after the shift above. An index at the first inserted row, if set earlier, would be in
    // the range that is shifted.
    if (d->newRow && !d->newRow->isValid())
        d->newRow->setModelIndex(d->model->index(start, 0, parent));
    if (d->dropAction != 0) {
        for (int r = start; r <= end; ++r)
            d->droppedIndexes.append(d->model->index(r, 0, parent));
    }
    d->records->rowsInserted(parent, start, end);
    d->summary->markChanged();
    // Lowered by hand: endUpdate() would run the pass at once, before the marks below are set. The
    // bound keeps the count from going below zero.
    d->updateCount = qMax(0, d->updateCount - 1);
    d->regroupPending = true;
    d->changes |= ChangeRows;
    applyChanges();
}

void GridModelController::modelRowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    VORLIN_D(GridModelController);
    ++d->updateCount;
    // The selection is cut while the rows can still be found in the grid, and before
    // removePersistentRows() invalidates rows that serve as corners of the ranges.
    if (!d->selectionRanges.isEmpty() || !d->currentRanges.isEmpty()) {
        // Whole grid rows leave the selection, whichever view columns they span.
        QList<GridCellSelectionRange> ranges;
        for (int r = start; r <= end; ++r) {
            const GridRow row = getGridRowByModelIndex(d->model->index(r, 0, parent));
            if (!row.isValid() || row.type() != GridRow::DataRow)
                continue;
            // INT_MAX as the right edge covers every view column without asking how many there
            // are.
            ranges.append(GridCellSelectionRange(this, GridCell(this, row.rowIndex(), 0),
                                                 GridCell(this, row.rowIndex(), INT_MAX)));
        }
        if (!ranges.isEmpty()) {
            selectRanges(ranges, SelectionRemove);
            commitCurrentSelect();
        }
    }
    removePersistentRows(parent, start, end);
}

void GridModelController::modelRowsRemoved(const QModelIndex &parent, int start, int end)
{
    VORLIN_D(GridModelController);
    d->forgetKeptValues();
    updatePersistentRows(false, parent, start, end);
    d->records->rowsRemoved(parent, start, end);
    d->regroupPending = true;
    d->changes |= ChangeRows;
    d->updateCount = qMax(0, d->updateCount - 1);
    applyChanges();
}

void GridModelController::modelRowsAboutToBeMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                                  const QModelIndex &destinationParent, int destinationRow)
{
    VORLIN_D(GridModelController);
    ++d->updateCount;
    // Noted before the move, when the source rows still have their old numbers; these rows are
    // skipped by the shifts that follow.
    d->movingRows.clear();
    for (GridPersistentRow *row : std::as_const(d->persistentRows)) {
        if (row->isValid() && row->m_index.parent() == sourceParent && row->m_index.row() >= sourceStart
            && row->m_index.row() <= sourceEnd)
            d->movingRows.insert(row);
    }
    d->records->rowsAboutToBeMoved(sourceParent, sourceStart, sourceEnd, destinationParent, destinationRow);
}

void GridModelControllerPrivate::updateMovedPersistentRows(const QModelIndex &sourceParent, int first, int last,
                                                           const QModelIndex &destinationParent, int destinationRow)
{
    VORLIN_Q(GridModelController);
    const int count = last - first + 1;
    // Rows that stay: as a removal from the source and an insertion at the destination, the
    // destination taken after the removal when both are one parent and the rows move down.
    q->updatePersistentRows(false, sourceParent, first, last);
    // The destination is given as it was before the move. Moving rows 1 and 2 to 5 under one
    // parent first closes the gap, so 3 and 4 become 1 and 2; the insertion then goes to 5 - 2 =
    // 3, which leaves 3 and 4 for the moved rows and puts row 5 back at 5.
    int insertAt = destinationRow;
    if (sourceParent == destinationParent && destinationRow > last)
        insertAt -= count;
    q->updatePersistentRows(true, destinationParent, insertAt, insertAt + count - 1);
    for (GridPersistentRow *row : std::as_const(movingRows)) {
        const int oldRow = row->m_index.row();
        // Under a new parent the block keeps its inner order: when rows 2 to 4 go to 7, row 3
        // becomes 7 + 3 - 2 = 8.
        const int newRow = sourceParent == destinationParent
            ? vln_rowAfterMove(oldRow, first, last, destinationRow)
            : destinationRow + oldRow - first;
        row->setModelIndex(model->index(newRow, row->m_index.column(), destinationParent));
    }
    movingRows.clear();
}

void GridModelController::modelRowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                         const QModelIndex &destinationParent, int destinationRow)
{
    VORLIN_D(GridModelController);
    d->forgetKeptValues();
    // The parents are read after the move, so they are the model's current indexes.
    d->updateMovedPersistentRows(sourceParent, sourceStart, sourceEnd, destinationParent, destinationRow);
    d->records->rowsMoved(sourceParent, sourceStart, sourceEnd, destinationParent, destinationRow);
    d->regroupPending = true;
    d->changes |= ChangeRows;
    d->updateCount = qMax(0, d->updateCount - 1);
    applyChanges();
}

void GridModelController::modelAboutToBeReset()
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    // Bindings are parked under their column names, because column numbers mean nothing across a
    // reset. The list beside the map keeps the column order, which the map does not.
    d->savedBindings.clear();
    d->savedBindingOrder.clear();
    for (GridModelDataBinding *b : std::as_const(d->dataBindings)) {
        if (!b)
            continue;
        d->savedBindings.insert(b->columnName(), b);
        d->savedBindingOrder.append({b->columnName(), b});
        // A parked binding has no column, so it cannot be taken for one of the new model columns
        // before modelReset() places it.
        b->setColumn(-1);
    }
    d->dataBindings.clear();
    ++d->updateCount;
    if (d->view)
        d->view->modelChanging(false);
}

void GridModelController::modelReset()
{
    VORLIN_D(GridModelController);
    ++d->headerGeneration;
    d->forgetKeptValues();
    const int n = getModelColumnCount();
    insertDataBindings(0, n);
    for (int i = 0; i < n; ++i) {
        const QString name = d->model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        // If columns Name and City become City and Age, the City binding moves from 1 to 0, Age
        // gets an empty slot and the Name binding is reported as removed below. A used entry is
        // erased, so two columns of one name cannot share a binding.
        const auto it = d->savedBindings.find(name);
        if (it == d->savedBindings.end())
            continue;
        GridModelDataBinding *b = it.value();
        d->savedBindings.erase(it);
        d->dataBindings[i] = b;
        b->setColumn(i);
    }
    // Found by name and address together: a binding forgotten meanwhile is no longer parked, and is not read.
    const QList<QPair<QString, GridModelDataBinding *>> order = std::exchange(d->savedBindingOrder, {});
    // What is left has no column any more. The view hears of it in the old column order, so the
    // result does not depend on the order of the map.
    for (const auto &[name, b] : order) {
        const auto it = d->savedBindings.find(name, b);
        if (it == d->savedBindings.end())
            continue;
        d->savedBindings.erase(it);
        if (d->view)
            d->view->dataBindingRemoved(b);
    }
    // The entry is erased before the view is told, and the start is looked up again each time: the
    // view may destroy the binding, and forgetDataBinding() then edits this map.
    while (!d->savedBindings.isEmpty()) {
        auto it = d->savedBindings.begin();
        GridModelDataBinding *b = it.value();
        d->savedBindings.erase(it);
        if (d->view)
            d->view->dataBindingRemoved(b);
    }
    // Indexes from before a reset mean nothing afterwards, so persistent rows are invalidated
    // instead of shifted.
    resetPersistRows();
    d->records->reset();
    d->regroupPending = true;
    d->rebuildRequired = true;
    d->changes |= ChangeRefresh;
    d->summary->markChanged();
    if (d->view)
        d->view->modelChanged();
    d->updateCount = qMax(0, d->updateCount - 1);
    applyChanges();
}

void GridModelController::modelDestroyed()
{
    VORLIN_D(GridModelController);
    ++d->updateCount;
    // Set before setModel(), which then neither takes the null model for no change nor touches the
    // dead one. The raised count holds back passes until the state is cleared, and a single one
    // follows at the end.
    d->modelDestroyed = true;
    setModel(nullptr, QModelIndex());
    d->updateCount = qMax(0, d->updateCount - 1);
    applyChanges();
}

VORLIN_END_NAMESPACE
