/*
 * Ties one column number to the cells, header text and roles of a controller's model, and can send
 * chosen roles on to a second, related model. Reads and writes first move the index to the
 * binding's own column, then go to the controller, or, when the mode is ModelRelation and the role
 * is mapped, through a key lookup into the relation model. The relation model, the key column and
 * the role mappings are shared state that the lookup reads on each call. Column names given to the
 * setters are resolved at once, so the relation model has to be set before them.
 */
#include "controller/GridModelDataBinding_p.h"

#include "controller/GridModelController_p.h"

#include "controller/GridRow.h"
#include "controller/GridViewInterface.h"
#include "controller/RelationEventArgs.h"

VORLIN_BEGIN_NAMESPACE

static constexpr int kIdRole = Qt::UserRole + 101;
// Returned by getRoleMapping() for a role without a mapping, as 0 would be read as
// Qt::DisplayRole.
static constexpr Qt::ItemDataRole kNoMappingRole = Qt::ItemDataRole(Qt::UserRole + 1000);

// The binding has no QObject parent, so Qt's object tree never deletes it; the controller deletes
// the ones still left in its ownedBindings when it goes.
GridModelDataBinding::GridModelDataBinding(GridModelController *controller, int column)
    : QObject(nullptr), vln_d_ptr(new GridModelDataBindingPrivate)
{
    VORLIN_D(GridModelDataBinding);
    d->vln_q_ptr = this;
    d->controller = controller;
    d->column = column;
}

GridModelDataBinding::~GridModelDataBinding()
{
    // Deleted by the application: the controller drops every reference to it first.
    if (GridModelController *c = vln_d_func()->controller.data())
        c->vln_d_func()->forgetDataBinding(this);
    // Freed last, because forgetDataBinding() above is handed this binding while its private part
    // is still readable.
    delete vln_d_ptr;
}

// Once detached, the binding answers as one without a model, and its destructor no longer calls
// back into the controller.
void GridModelDataBinding::detachController() { vln_d_func()->controller = nullptr; }

GridModelController *GridModelDataBinding::controller() const { return vln_d_func()->controller.data(); }
int GridModelDataBinding::column() const { return vln_d_func()->column; }
void GridModelDataBinding::setColumn(int column)
{
    VORLIN_D(GridModelDataBinding);
    d->column = column;
    // The controller's count starts at 1, so 0 marks the kept name as stale. With a name kept at
    // count 5 for column 2, setColumn(3) stores 0, and the next columnName() sees 0 != 5 and reads
    // column 3.
    d->keptNameGeneration = 0;
}
Qt::ItemDataRole GridModelDataBinding::displayRole() const { return vln_d_func()->displayRole; }
void GridModelDataBinding::setDisplayRole(Qt::ItemDataRole role) { vln_d_func()->displayRole = role; }
Qt::ItemDataRole GridModelDataBinding::editRole() const { return vln_d_func()->editRole; }
void GridModelDataBinding::setEditRole(Qt::ItemDataRole role) { vln_d_func()->editRole = role; }
Qt::ItemDataRole GridModelDataBinding::sortRole() const { return vln_d_func()->sortRole; }
void GridModelDataBinding::setSortRole(Qt::ItemDataRole role) { vln_d_func()->sortRole = role; }
Qt::ItemDataRole GridModelDataBinding::summaryRole() const { return vln_d_func()->summaryRole; }
void GridModelDataBinding::setSummaryRole(Qt::ItemDataRole role) { vln_d_func()->summaryRole = role; }
int GridModelDataBinding::supportedSummaryTypes() const { return vln_d_func()->supportedSummaryTypes; }
void GridModelDataBinding::setSupportedSummaryTypes(int types) { vln_d_func()->supportedSummaryTypes = types; }
GridModelDataBinding::RelationMode GridModelDataBinding::relationMode() const { return vln_d_func()->relationMode; }
void GridModelDataBinding::setRelationMode(RelationMode mode) { vln_d_func()->relationMode = mode; }
bool GridModelDataBinding::isAutoValue() const { return vln_d_func()->autoValue; }
void GridModelDataBinding::setAutoValue(bool autoValue) { vln_d_func()->autoValue = autoValue; }

QString GridModelDataBinding::columnName() const
{
    // The method is const to callers but fills the kept name, hence the cast.
    GridModelDataBindingPrivate *d = const_cast<GridModelDataBindingPrivate *>(vln_d_func());
    GridModelController *controller = d->controller.data();
    QAbstractItemModel *model = controller ? controller->model() : nullptr;
    if (d->column == -1 || !model)
        return QString();
    // Layout files, summaries and filters look columns up by name, hundreds at a time: the text is
    // kept until the model says its header or its columns changed.
    const quint64 generation = controller->vln_d_func()->headerGeneration;
    // The test is on the count and not on the text, so an empty header is kept as well and not
    // asked for again.
    if (d->keptNameGeneration != generation) {
        d->keptName = model->headerData(d->column, Qt::Horizontal, Qt::DisplayRole).toString();
        d->keptNameGeneration = generation;
    }
    return d->keptName;
}

// Only hints the processor to load memory ahead of a run of columnName() calls; it changes no
// result. The pointers must be live bindings, since the second and third loops dereference them. A
// count of 0 does nothing.
void GridModelDataBindingPrivate::prefetchNames(GridModelDataBinding *const *bindings, qsizetype count)
{
#if defined(__GNUC__) || defined(__clang__)
    // Each step reads what the step before brought in: the binding, then its private part, then
    // the text of its kept name.
    for (qsizetype i = 0; i < count; ++i)
        __builtin_prefetch(&bindings[i]->vln_d_ptr);
    for (qsizetype i = 0; i < count; ++i) {
        const GridModelDataBindingPrivate *d = bindings[i]->vln_d_func();
        __builtin_prefetch(&d->controller);
        __builtin_prefetch(&d->keptName);
        __builtin_prefetch(&d->keptNameGeneration);
    }
    // Kept apart from the loop above so that the loads started there have time to arrive before
    // keptName is read here.
    for (qsizetype i = 0; i < count; ++i) {
        // The reference count sits just before the text.
        const char *text = reinterpret_cast<const char *>(bindings[i]->vln_d_func()->keptName.constData());
        __builtin_prefetch(text - sizeof(QArrayData));
    }
#else
    Q_UNUSED(bindings);
    Q_UNUSED(count);
#endif
}

// Read from the header on each call, unlike columnName(). Without a column or model the result
// holds an empty string instead of being an invalid QVariant.
QVariant GridModelDataBinding::id() const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    QAbstractItemModel *model = d->controller ? d->controller->model() : nullptr;
    if (d->column == -1 || !model)
        return QVariant(QString());
    return model->headerData(d->column, Qt::Horizontal, kIdRole);
}

void GridModelDataBinding::setRelationModel(QAbstractItemModel *model, const QModelIndex &parent)
{
    VORLIN_D(GridModelDataBinding);
    d->relationParent = parent;
    // Remembers that a parent was asked for, so that a lookup can tell a parent that became
    // invalid later from the top level, which is an invalid index from the start.
    d->relationParentGiven = parent.isValid();
    d->relationModel = model;
    // Without any mapping for the display text, column 0 of the relation model supplies it. A
    // mapping set earlier stays.
    if (!d->roleMapping.contains(Qt::DisplayRole))
        d->roleMapping.insert(Qt::DisplayRole, qMakePair(0, Qt::DisplayRole));
    // Only NoRelation is raised to ModelRelation; a mode chosen before this call is kept.
    if (d->relationMode == NoRelation)
        d->relationMode = ModelRelation;
}

// Connects on demand: when no relation model is set, the view is asked through
// relationConnecting(), and the model it puts in the arguments is stored with the top level as
// parent. While the view supplies none, each call asks again. getValue() and setValue() read the
// stored pointer directly and do not trigger this.
QAbstractItemModel *GridModelDataBinding::relationModel() const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    if (d->relationModel)
        return d->relationModel.data();
    GridModelController *controller = d->controller.data();
    if (!controller || !controller->viewInterface())
        return nullptr;
    RelationEventArgs args(controller, const_cast<GridModelDataBinding *>(this));
    controller->viewInterface()->relationConnecting(&args);
    if (args.model())
        const_cast<GridModelDataBinding *>(this)->setRelationModel(args.model(), QModelIndex());
    return d->relationModel.data();
}

QModelIndex GridModelDataBinding::relationParentIndex() const { return vln_d_func()->relationParent; }

// Both roles matter to the lookup: masterRole reads the key from this binding's cell, keyRole is
// compared with it in the given relation column. Column -1 means that the key itself is the
// relation row.
void GridModelDataBinding::setForeignKey(int column, Qt::ItemDataRole keyRole, Qt::ItemDataRole masterRole)
{
    VORLIN_D(GridModelDataBinding);
    d->foreignKeyColumn = column;
    d->foreignKeyRole = keyRole;
    d->foreignKeyMasterRole = masterRole;
}

// The name is turned into a number now, against the current relation model, and is not looked up
// again if the model or its headers change.
void GridModelDataBinding::setForeignKey(const QString &columnName, Qt::ItemDataRole keyRole,
                                         Qt::ItemDataRole masterRole)
{
    setForeignKey(columnByColumnName(columnName), keyRole, masterRole);
}

int GridModelDataBinding::foreignKeyColumn() const { return vln_d_func()->foreignKeyColumn; }
Qt::ItemDataRole GridModelDataBinding::foreignKeyRole() const { return vln_d_func()->foreignKeyRole; }
Qt::ItemDataRole GridModelDataBinding::foreignKeyMasterRole() const { return vln_d_func()->foreignKeyMasterRole; }

QString GridModelDataBinding::foreignKeyColumnName() const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    if (!d->relationModel)
        return QString();
    return d->relationModel->headerData(d->foreignKeyColumn, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Compares the display header text exactly, case included. The first of several equal names wins,
// and -1 means no match or no relation model.
int GridModelDataBinding::columnByColumnName(const QString &name) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    if (!d->relationModel)
        return -1;
    const int count = d->relationModel->columnCount(QModelIndex());
    for (int c = 0; c < count; ++c) {
        if (d->relationModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == name)
            return c;
    }
    return -1;
}

// A second mapping for the same role replaces the first.
void GridModelDataBinding::setRoleMapping(Qt::ItemDataRole role, int column, Qt::ItemDataRole relationRole)
{
    vln_d_func()->roleMapping.insert(role, qMakePair(column, relationRole));
}

void GridModelDataBinding::setRoleMapping(Qt::ItemDataRole role, const QString &columnName,
                                          Qt::ItemDataRole relationRole)
{
    setRoleMapping(role, columnByColumnName(columnName), relationRole);
}

bool GridModelDataBinding::isRelationModelColumnRoleSupported(Qt::ItemDataRole role) const
{
    return vln_d_func()->roleMapping.contains(role);
}

int GridModelDataBinding::getColumnMapping(Qt::ItemDataRole role) const
{
    const auto it = vln_d_func()->roleMapping.constFind(role);
    return it == vln_d_func()->roleMapping.constEnd() ? -1 : it->first;
}

Qt::ItemDataRole GridModelDataBinding::getRoleMapping(Qt::ItemDataRole role) const
{
    const auto it = vln_d_func()->roleMapping.constFind(role);
    return it == vln_d_func()->roleMapping.constEnd() ? kNoMappingRole : it->second;
}

QString GridModelDataBinding::getColumnNameMapping(Qt::ItemDataRole role) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    const auto it = d->roleMapping.constFind(role);
    if (it == d->roleMapping.constEnd() || !d->relationModel)
        return QString();
    return d->relationModel->headerData(it->first, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Turns a key into the relation cell that serves a role. With DisplayRole mapped to column 2, key
// column 0 and key 7, a match in row 4 of column 0 gives the cell at row 4, column 2. relationRole
// is written only if a relation model is set.
QModelIndex GridModelDataBinding::findRelationModelIndex(const QVariant &key, Qt::ItemDataRole role,
                                                         Qt::ItemDataRole &relationRole) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    QAbstractItemModel *relation = d->relationModel.data();
    if (!relation)
        return QModelIndex();
    // Defaults for an unmapped role: the same role in column 0.
    relationRole = role;
    int column = 0;
    const auto it = d->roleMapping.constFind(role);
    if (it != d->roleMapping.constEnd()) {
        column = it->first;
        relationRole = it->second;
    }
    // A parent row that the relation model has removed since leaves nothing to look in.
    if (d->relationParentGiven && !d->relationParent.isValid())
        return QModelIndex();
    const QModelIndex parent = d->relationParent;
    // No key column: a key of 3 selects row 3 directly, without a search.
    if (d->foreignKeyColumn == -1)
        return relation->index(key.toInt(), column, parent);
    // The search starts at row 0 because match() without the wrap flag looks only from the start
    // row downwards. An empty relation gives an invalid start and ends here.
    const QModelIndex start = relation->index(0, d->foreignKeyColumn, parent);
    if (!start.isValid())
        return QModelIndex();
    // One hit is enough, so of several rows with the same key the first one is used.
    const QModelIndexList hits = relation->match(start, d->foreignKeyRole, key, 1, Qt::MatchExactly);
    if (hits.isEmpty())
        return QModelIndex();
    const QModelIndex &h = hits.first();
    return relation->index(h.row(), column, h.parent());
}

// The key comes from the very index passed in, so callers must already have moved it to the
// binding's column.
QModelIndex GridModelDataBinding::getRelationModelIndex(const QModelIndex &index, Qt::ItemDataRole role,
                                                        Qt::ItemDataRole &relationRole) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    if (!d->controller)
        return QModelIndex();
    QVariant key;
    if (!d->controller->getModelValue(index, d->foreignKeyMasterRole, key))
        return QModelIndex();
    return findRelationModelIndex(key, role, relationRole);
}

// The column of the index does not matter, only its row and parent do. Roles without a mapping
// come from the controller's model even in ModelRelation mode.
bool GridModelDataBinding::getValue(const QModelIndex &index, Qt::ItemDataRole role, QVariant &value) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    if (!index.model() || !d->controller)
        return false;
    // The model builds the index of the other column: tree models need not share internal ids across columns.
    const QModelIndex cell = index.siblingAtColumn(d->column);
    if (d->relationMode == ModelRelation && d->roleMapping.contains(role)) {
        if (!d->relationModel)
            return false;
        Qt::ItemDataRole relationRole = role;
        const QModelIndex relationIndex = getRelationModelIndex(cell, role, relationRole);
        if (!relationIndex.isValid())
            return false;
        // Read with the mapped role, which may differ from the one the caller asked for.
        value = d->relationModel->data(relationIndex, relationRole);
        return true;
    }
    return d->controller->getModelValue(cell, role, value);
}

bool GridModelDataBinding::getValue(const GridRow &row, Qt::ItemDataRole role, QVariant &value) const
{
    return getValue(row.modelIndex(vln_d_func()->column), role, value);
}

bool GridModelDataBinding::getMultiValue(const GridRow &row, QModelRoleDataSpan &span) const
{
    const GridModelDataBindingPrivate *d = vln_d_func();
    const QModelIndex index = row.modelIndex(d->column);
    if (!index.isValid() || !d->controller)
        return false;
    if (d->relationMode == ModelRelation) {
        // Roles may come from two different models here, so each is fetched on its own. The first
        // failure ends the loop, with the earlier entries already filled.
        for (QModelRoleData &entry : span) {
            if (!getValue(index, Qt::ItemDataRole(entry.role()), entry.data()))
                return false;
        }
        return true;
    }
    return d->controller->getModelMultiValue(index, span);
}

// For a mapped role this edits the relation model's cell and leaves the key in the own model
// alone. Two rows that both hold key 7 resolve to the same relation cell, so both show the new
// value.
bool GridModelDataBinding::setValue(const QModelIndex &index, Qt::ItemDataRole role, const QVariant &value)
{
    VORLIN_D(GridModelDataBinding);
    if (index.row() < 0 || index.column() < 0 || !index.model() || !d->controller)
        return false;
    const QModelIndex cell = index.siblingAtColumn(d->column);
    if (d->relationMode != ModelRelation || !d->roleMapping.contains(role))
        return d->controller->setModelValue(cell, role, value);
    if (!d->relationModel)
        return false;
    Qt::ItemDataRole relationRole = role;
    const QModelIndex relationIndex = getRelationModelIndex(cell, role, relationRole);
    if (!relationIndex.isValid())
        return false;
    return d->relationModel->setData(relationIndex, value, relationRole);
}

bool GridModelDataBinding::setValue(const GridRow &row, Qt::ItemDataRole role, const QVariant &value)
{
    return setValue(row.modelIndex(vln_d_func()->column), role, value);
}

// Taken from the row's own model even for a related column; a row without a valid index gets no
// flags at all.
Qt::ItemFlags GridModelDataBinding::getFlags(const GridRow &row) const
{
    const QModelIndex index = row.modelIndex(vln_d_func()->column);
    if (!index.isValid())
        return Qt::ItemFlags();
    return index.model()->flags(index);
}

// A role without a default gives an invalid QVariant.
QVariant GridModelDataBinding::defaultValue(Qt::ItemDataRole role) const
{
    return vln_d_func()->defaultValues.value(role);
}

void GridModelDataBinding::setDefaultValue(const QVariant &value, Qt::ItemDataRole role)
{
    vln_d_func()->defaultValues.insert(role, value);
}

void GridModelDataBinding::removeDefaultValue(Qt::ItemDataRole role) { vln_d_func()->defaultValues.remove(role); }
void GridModelDataBinding::removeDefaultValues() { vln_d_func()->defaultValues.clear(); }
// Returns a copy, so changing the result does not change the binding's defaults.
QHash<int, QVariant> GridModelDataBinding::defaultValues() const { return vln_d_func()->defaultValues; }

VORLIN_END_NAMESPACE
