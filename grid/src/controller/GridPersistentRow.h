/*
 * Holds a reference to one row as a model index, a column and a hash of extra values, with the
 * grid row number kept beside them as a cache. The controller and its private class are friends,
 * because binding, unbinding and invalidating the reference are theirs to drive and not open to
 * callers. When rows are renumbered, only the cached number has to be dropped, since the model
 * index is what identifies the record.
 */
#ifndef VORLIN_GRIDPERSISTENTROW_H
#define VORLIN_GRIDPERSISTENTROW_H

#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridRow;

// A row reference that follows its record through sorting, grouping, filtering and model
// changes. It registers with its controller, which rewrites it when model rows move.
class VORLIN_GRID_EXPORT GridPersistentRow
{
public:
    GridPersistentRow(GridModelController *controller, const QModelIndex &index);
    explicit GridPersistentRow(const GridRow &row);
    GridPersistentRow(const GridPersistentRow &other);
    GridPersistentRow &operator=(const GridPersistentRow &other);
    // Virtual because GridPersistentPinnedRow derives from this class.
    virtual ~GridPersistentRow();

    GridModelController *controller() const { return m_controller; }
    int columnIndex() const { return m_columnIndex; }
    void setColumnIndex(int column) { m_columnIndex = column; }
    int groupModelColumn() const { return m_groupModelColumn; }
    QModelIndex modelIndex() const { return m_index; }
    bool isValid() const;
    void setModelIndex(const QModelIndex &index);
    void set(const GridRow &row);
    bool equal(const GridRow &row) const;
    void clear();
    int record() const;
    int rowIndex() const;
    GridRow row() const;

    bool hasValues() const { return !m_values.isEmpty(); }
    bool hasValue(int key) const { return m_values.contains(key); }
    const QVariant &getValue(int key) const;
    void setValue(int key, const QVariant &value);

private:
    friend class GridModelController;
    friend class GridModelControllerPrivate;
    void attach(GridModelController *controller);
    void detach();
    void invalidate();
    // Leaves m_index alone, so the reference still names its record after its number is dropped.
    void forgetRowIndex() { m_rowIndex = -1; }

    GridModelController *m_controller = nullptr;
    int m_columnIndex = -1;
    QModelIndex m_index;
    // Mutable so that the const rowIndex() can store a number here; -1 means that none is held.
    mutable int m_rowIndex = -1;
    int m_groupModelColumn = -1;
    QHash<int, QVariant> m_values;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPERSISTENTROW_H
