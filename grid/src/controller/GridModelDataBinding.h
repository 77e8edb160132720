/*
 * Declares the per-column object through which the grid reads and writes model cells, each kind of
 * use (display, editing, sorting, summaries) having a role of its own. A cell can be addressed by
 * model index or by grid row, and reads hand the value back through a reference. The relation
 * members describe the lookup: a relation model, the foreign key to search it by, and mappings
 * from a grid role to a relation column and role. All state sits in the private object behind
 * vln_d_ptr.
 */
#ifndef VORLIN_GRIDMODELDATABINDING_H
#define VORLIN_GRIDMODELDATABINDING_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridModelDataBindingPrivate;
class GridRow;

// Ties one grid column to one model column: roles, default values of new rows and an
// optional lookup (relation) model in which the cell's value is a key.
class VORLIN_GRID_EXPORT GridModelDataBinding : public QObject
{
    Q_OBJECT
public:
    enum RelationMode { NoRelation = 0, ModelRelation = 1, EditorRelation = 2 };

    GridModelDataBinding(GridModelController *controller, int column);
    ~GridModelDataBinding() override;

    GridModelController *controller() const;
    int column() const;
    void setColumn(int column);
    Qt::ItemDataRole displayRole() const;
    void setDisplayRole(Qt::ItemDataRole role);
    Qt::ItemDataRole editRole() const;
    void setEditRole(Qt::ItemDataRole role);
    // Rows are compared by the value read under this role. Typed sort keys can stand in for group
    // values only while it equals the display role; both start as Qt::DisplayRole.
    Qt::ItemDataRole sortRole() const;
    void setSortRole(Qt::ItemDataRole role);
    Qt::ItemDataRole summaryRole() const;
    void setSummaryRole(Qt::ItemDataRole role);
    int supportedSummaryTypes() const;
    void setSupportedSummaryTypes(int types);
    RelationMode relationMode() const;
    void setRelationMode(RelationMode mode);
    bool isAutoValue() const;
    void setAutoValue(bool autoValue);

    QString columnName() const;
    QVariant id() const;

    // Relation (lookup) model; held weakly: once the application deletes it there is none.
    void setRelationModel(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex());
    QAbstractItemModel *relationModel() const;
    QModelIndex relationParentIndex() const;
    // The two roles have different defaults, Qt::DisplayRole for keyRole and Qt::EditRole for
    // masterRole, matching the initial values in the private object, where the key column starts
    // at -1.
    void setForeignKey(int column, Qt::ItemDataRole keyRole = Qt::DisplayRole,
                       Qt::ItemDataRole masterRole = Qt::EditRole);
    void setForeignKey(const QString &columnName, Qt::ItemDataRole keyRole = Qt::DisplayRole,
                       Qt::ItemDataRole masterRole = Qt::EditRole);
    int foreignKeyColumn() const;
    Qt::ItemDataRole foreignKeyRole() const;
    Qt::ItemDataRole foreignKeyMasterRole() const;
    QString foreignKeyColumnName() const;
    int columnByColumnName(const QString &name) const;
    void setRoleMapping(Qt::ItemDataRole role, int column, Qt::ItemDataRole relationRole);
    void setRoleMapping(Qt::ItemDataRole role, const QString &columnName, Qt::ItemDataRole relationRole);
    bool isRelationModelColumnRoleSupported(Qt::ItemDataRole role) const;
    int getColumnMapping(Qt::ItemDataRole role) const;
    Qt::ItemDataRole getRoleMapping(Qt::ItemDataRole role) const;
    QString getColumnNameMapping(Qt::ItemDataRole role) const;
    QModelIndex findRelationModelIndex(const QVariant &key, Qt::ItemDataRole role,
                                       Qt::ItemDataRole &relationRole) const;
    // relationRole is a non-const reference, so the caller must pass a variable of its own, which
    // the call may change.
    QModelIndex getRelationModelIndex(const QModelIndex &index, Qt::ItemDataRole role,
                                      Qt::ItemDataRole &relationRole) const;

    bool getValue(const QModelIndex &index, Qt::ItemDataRole role, QVariant &value) const;
    bool getValue(const GridRow &row, Qt::ItemDataRole role, QVariant &value) const;
    bool getMultiValue(const GridRow &row, QModelRoleDataSpan &span) const;
    bool setValue(const QModelIndex &index, Qt::ItemDataRole role, const QVariant &value);
    bool setValue(const GridRow &row, Qt::ItemDataRole role, const QVariant &value);
    Qt::ItemFlags getFlags(const GridRow &row) const;

    QVariant defaultValue(Qt::ItemDataRole role) const;
    void setDefaultValue(const QVariant &value, Qt::ItemDataRole role);
    void removeDefaultValue(Qt::ItemDataRole role);
    void removeDefaultValues();
    // Returned by value: changing the result leaves the binding's own defaults as they are.
    QHash<int, QVariant> defaultValues() const;

private:
    friend class GridModelController;
    void detachController();
    // A plain pointer, so a copied binding would share one private object with its source; copying
    // is disabled below.
    GridModelDataBindingPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridModelDataBinding)
    Q_DISABLE_COPY(GridModelDataBinding)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELDATABINDING_H
