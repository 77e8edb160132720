/*
 * Reads and writes the bound model's data for the controller, adds and removes its rows, and
 * handles dragged data. Indexes for value access pass through checkedIndex() first. Accepted value
 * writes and removals set the shared modified flag, which submitData() clears once the model has
 * submitted. addNewRow() opens new-row mode by setting newRow, and endAddRow() closes it by
 * keeping or removing that row. A drop leaves its result in droppedIndexes while the model handles
 * it, and dropMimeData() then hands the list over.
 */
#include "controller/GridModelController_p.h"

#include <algorithm>

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>

#include "controller/GridIndexList.h"
#include "controller/GridModelDataBinding.h"

VORLIN_BEGIN_NAMESPACE

static const QLatin1String kItemDataList("application/x-qabstractitemmodeldatalist");
// Custom role that createMimeData() asks for on auto-value columns, in place of their item data.
static constexpr int kAutoValueRole = Qt::UserRole + 1000;

// Returns the index unchanged or an invalid one, so one isValid() test is enough for callers. A
// missing bound model is covered as well: a valid result means index.model() is non-null and equal
// to model, so d->model may be dereferenced right after it.
QModelIndex GridModelControllerPrivate::checkedIndex(const QModelIndex &index) const
{
    // Only indexes of the bound model reach it: another model's internal pointers mean nothing here.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.model() != model.data())
        return QModelIndex();
    return index;
}

// True means that the model was asked, not that it had something to give: value can still be an
// invalid QVariant. On false, value is left as the caller passed it.
bool GridModelController::getModelValue(const QModelIndex &index, Qt::ItemDataRole role, QVariant &value) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    const QModelIndex checked = d->checkedIndex(index);
    if (!checked.isValid())
        return false;
    value = d->model->data(checked, role);
    return true;
}

// The model writes its answers straight into the role entries of span, so one call serves several
// roles. On false the span is untouched.
bool GridModelController::getModelMultiValue(const QModelIndex &index, QModelRoleDataSpan &span) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    const QModelIndex checked = d->checkedIndex(index);
    if (!checked.isValid())
        return false;
    d->model->multiData(checked, span);
    return true;
}

bool GridModelController::setModelValue(const QModelIndex &index, Qt::ItemDataRole role, const QVariant &value)
{
    VORLIN_D(GridModelController);
    const QModelIndex checked = d->checkedIndex(index);
    if (!checked.isValid())
        return false;
    const bool done = d->model->setData(checked, value, role);
    // A refused write leaves the flag as it was, so an earlier accepted change still counts as
    // unsaved.
    if (done)
        d->modified = true;
    return done;
}

// Inserts one row, then writes the default values of the bound columns through setModelValue().
// Auto-value bindings and those without a column are passed over. One refused default makes the
// whole call fail, although the remaining defaults are still tried first.
bool GridModelController::insertModelRow(const QModelIndex &parent, int row)
{
    VORLIN_D(GridModelController);
    QAbstractItemModel *model = d->model.data();
    if (!model || !model->insertRows(row, 1, parent))
        return false;
    bool refused = false;
    // A copy of the list, because the writes below make the model emit signals, and handlers that
    // change dataBindings must not disturb this loop.
    const QList<GridModelDataBinding *> bindings = d->dataBindings;
    for (GridModelDataBinding *b : bindings) {
        if (!b || b->isAutoValue() || b->column() < 0)
            continue;
        const QHash<int, QVariant> defaults = b->defaultValues();
        // By rising role: the hash's own order changes from run to run, and the model sees the writes.
        QList<int> roles = defaults.keys();
        std::sort(roles.begin(), roles.end());
        for (int role : std::as_const(roles)) {
            if (!setModelValue(model->index(row, b->column(), parent), Qt::ItemDataRole(role), defaults.value(role)))
                refused = true;
        }
    }
    if (refused) {
        // A row without its default values is not the row the columns asked for: it goes again.
        qWarning("GridModelController::insertModelRow: the model refused a default value of the new row");
        // The model is tested again, since handlers have run since the insertion.
        if (d->model && !d->model->removeRows(row, 1, parent))
            qWarning("GridModelController::insertModelRow: the model kept the row without its default values");
        return false;
    }
    return true;
}

bool GridModelController::removeModelRows(const QModelIndex &parent, int row, int count)
{
    VORLIN_D(GridModelController);
    if (!d->model)
        return false;
    const bool done = d->model->removeRows(row, count, parent);
    if (done)
        d->modified = true;
    return done;
}

// Appends a row under parent and enters new-row mode: with 5 rows there, the new one is inserted
// at row 5. A persistent row left from an earlier call is dropped, but its model row stays.
bool GridModelController::addNewRow(const QModelIndex &parent)
{
    VORLIN_D(GridModelController);
    if (!d->model)
        return false;
    delete d->newRow;
    // Created before the insertion, so isNewRowMode() already answers true to handlers that the
    // model's signals call meanwhile. If the insertion fails it is deleted again, which ends the
    // mode.
    d->newRow = new GridPersistentRow(this, QModelIndex());
    if (insertModelRow(parent, d->model->rowCount(parent)))
        return true;
    delete d->newRow;
    d->newRow = nullptr;
    return false;
}

// Leaves new-row mode. With cancel the row is taken out of the model; without it the row stays.
// The mode ends even when the model refuses the removal.
void GridModelController::endAddRow(bool cancel)
{
    VORLIN_D(GridModelController);
    if (!d->newRow)
        return;
    if (cancel && d->newRow->isValid() && d->model) {
        // Row and parent are read from the persistent row before the removal, after which they
        // could no longer be found through it.
        const QModelIndex index = d->newRow->modelIndex();
        if (d->model->removeRows(index.row(), 1, index.parent()))
            d->modified = true;
    }
    delete d->newRow;
    d->newRow = nullptr;
}

bool GridModelController::isNewRowMode() const { return vln_d_func()->newRow != nullptr; }

QModelIndex GridModelController::newRowModelIndex() const
{
    const GridModelControllerPrivate *d = vln_d_func();
    return d->newRow ? d->newRow->modelIndex() : QModelIndex();
}

// Without changes the model is not asked, and the answer is true. If the model's submit() fails,
// modified stays set, so that a later call tries again.
bool GridModelController::submitData()
{
    VORLIN_D(GridModelController);
    if (!d->modified)
        return true;
    if (d->model && !d->model->submit())
        return false;
    d->modified = false;
    return true;
}

bool GridModelController::isModified() const { return vln_d_func()->modified; }
EditStrategy GridModelController::editStrategy() const { return vln_d_func()->editStrategy; }
void GridModelController::setEditStrategy(EditStrategy strategy) { vln_d_func()->editStrategy = strategy; }

// ---- drag data

QMimeData *GridModelController::createMimeData(const QModelIndexList &indexes)
{
    VORLIN_D(GridModelController);
    QAbstractItemModel *model = d->model.data();
    if (!model)
        return nullptr;
    // The model's mimeData() gets its own indexes and no others, because it would read foreign
    // ones as if they were its own. The order of the remaining indexes is kept.
    QModelIndexList own;
    own.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        if (d->checkedIndex(index).isValid())
            own.append(index);
    QMimeData *data = model->mimeData(own);
    if (!data)
        return nullptr;
    // The model's item list is written anew from the bindings, replacing what the model stored
    // under this format. Cells in columns without a binding are left out.
    if (data->hasFormat(kItemDataList)) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        const int columns = getModelColumnCount();
        for (const QModelIndex &index : std::as_const(own)) {
            if (index.column() < 0 || index.column() >= columns)
                continue;
            GridModelDataBinding *binding = getDataBinding(index.column());
            if (!binding)
                continue;
            QMap<int, QVariant> roles;
            // An auto-value column gives its one special role, not its display or edit data. If
            // that value is invalid, the cell is still written, with an empty role map.
            if (binding->isAutoValue()) {
                const QVariant value = model->data(index, kAutoValueRole);
                if (value.isValid())
                    roles.insert(kAutoValueRole, value);
            } else {
                roles = model->itemData(index);
            }
            // Row, column, then a map from role to value is the layout Qt's item models read back
            // from this format, so the order and the 32-bit integers must stay.
            stream << qint32(index.row()) << qint32(index.column()) << roles;
        }
        data->setData(kItemDataList, bytes);
    }
    return data;
}

// The in-process index list is accepted only from mime data this process made.
static bool foreignIndexList(const QMimeData *data, const char *function)
{
    // Mime data without an index list is not refused here and goes on to the model.
    if (data && data->hasFormat(vorlinIndexListMimeType) && !vln_isOwnIndexListMimeData(data)) {
        qWarning("GridModelController::%s: refused a drop carrying an index list made elsewhere", function);
        return true;
    }
    return false;
}

bool GridModelController::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                          const QModelIndex &parent) const
{
    const GridModelControllerPrivate *d = vln_d_func();
    if (!d->model || !data || foreignIndexList(data, "canDropMimeData"))
        return false;
    return d->model->canDropMimeData(data, action, row, column, parent);
}

// Returns the indexes gathered while the model took the drop. The list is empty if the drop was
// refused or failed.
QModelIndexList GridModelController::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                                  const QModelIndex &parent)
{
    VORLIN_D(GridModelController);
    QModelIndexList result;
    if (!d->model || !data || foreignIndexList(data, "dropMimeData"))
        return result;
    // droppedIndexes and dropAction describe the drop in progress. The list is emptied first, so
    // that nothing of an earlier drop is returned, and both are reset afterwards.
    d->droppedIndexes.clear();
    d->dropAction = int(action);
    const bool done = d->model->dropMimeData(data, action, row, column, parent);
    if (done)
        result = d->droppedIndexes;
    d->dropAction = 0;
    d->droppedIndexes.clear();
    return result;
}

VORLIN_END_NAMESPACE
