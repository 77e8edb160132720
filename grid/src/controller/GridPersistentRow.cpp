/*
 * Keeps a handle to one grid row as a model index plus a group column, which is -1 for a row that
 * is not a group row. While it has a controller, the handle is registered there by its own
 * address, so construction, assignment and destruction all go through attach() and detach(). The
 * visible row number is only a cache: -1 means unknown, and rowIndex() asks the controller for it
 * on demand.
 */
#include "controller/GridPersistentRow.h"

#include "controller/GridModelController_p.h"
#include "controller/GridRow.h"

VORLIN_BEGIN_NAMESPACE

GridPersistentRow::GridPersistentRow(GridModelController *controller, const QModelIndex &index) : m_index(index)
{
    attach(controller);
}

GridPersistentRow::GridPersistentRow(const GridRow &row)
{
    if (row.isValid()) {
        m_groupModelColumn = row.type() == GridRow::GroupRow ? row.groupColumn() : -1;
        m_index = row.modelIndex(0);
        m_rowIndex = row.rowIndex();
    }
    attach(row.controller());
}

GridPersistentRow::GridPersistentRow(const GridPersistentRow &other)
    : m_columnIndex(other.m_columnIndex), m_index(other.m_index), m_rowIndex(other.m_rowIndex),
      m_groupModelColumn(other.m_groupModelColumn)
{
    attach(other.m_controller);
}

GridPersistentRow &GridPersistentRow::operator=(const GridPersistentRow &other)
{
    if (this == &other)
        return *this;
    // With the same controller the registration stays valid, as it is keyed by this object's
    // address and not by the row.
    if (m_controller != other.m_controller) {
        detach();
        attach(other.m_controller);
    }
    m_columnIndex = other.m_columnIndex;
    m_index = other.m_index;
    m_rowIndex = other.m_rowIndex;
    m_groupModelColumn = other.m_groupModelColumn;
    return *this;
}

GridPersistentRow::~GridPersistentRow()
{
    detach();
}

void GridPersistentRow::attach(GridModelController *controller)
{
    m_controller = controller;
    if (controller)
        controller->vln_d_func()->persistentRows.insert(this);
}

void GridPersistentRow::detach()
{
    if (!m_controller)
        return;
    GridModelControllerPrivate *d = m_controller->vln_d_func();
    // All three containers are keyed by this pointer, so an entry left in any of them would dangle
    // once the object is destroyed.
    d->persistentRows.remove(this);
    d->movingRows.remove(this);
    d->savedIndexes.remove(this);
    m_controller = nullptr;
}

void GridPersistentRow::invalidate()
{
    m_index = QModelIndex();
    m_columnIndex = -1;
    m_rowIndex = -1;
    m_groupModelColumn = -1;
}

bool GridPersistentRow::isValid() const
{
    return m_index.row() >= 0 && m_index.column() >= 0 && m_index.model() != nullptr;
}

void GridPersistentRow::setModelIndex(const QModelIndex &index)
{
    m_index = index;
    // The cached number belonged to the previous index; -1 makes the next rowIndex() look it up
    // again.
    m_rowIndex = -1;
}

void GridPersistentRow::set(const GridRow &row)
{
    if (row.controller()) {
        m_groupModelColumn = row.type() == GridRow::GroupRow ? row.groupColumn() : -1;
        m_index = row.modelIndex(0);
        m_rowIndex = row.rowIndex();
    } else {
        m_groupModelColumn = -1;
        m_index = QModelIndex();
        m_rowIndex = -1;
    }
}

bool GridPersistentRow::equal(const GridRow &row) const
{
    // Two invalid rows count as equal, an invalid and a valid one do not.
    if (!isValid() || !row.isValid())
        return !isValid() && !row.isValid();
    if (row.modelIndex(0) != m_index)
        return false;
    // A group row and a data row can share a model index; the group column tells them apart, such
    // as 2 against -1.
    return m_groupModelColumn == (row.type() == GridRow::GroupRow ? row.groupColumn() : -1);
}

void GridPersistentRow::clear()
{
    invalidate();
}

int GridPersistentRow::record() const
{
    if (!isValid() || !m_controller)
        return -1;
    return m_controller->findRecord(m_index);
}

int GridPersistentRow::rowIndex() const
{
    if (!isValid() || !m_controller)
        return -1;
    if (m_rowIndex != -1)
        return m_rowIndex;
    m_rowIndex = m_controller->getRowIndexByPersistentRow(this);
    return m_rowIndex;
}

GridRow GridPersistentRow::row() const
{
    return m_controller ? m_controller->getGridRow(rowIndex()) : GridRow();
}

const QVariant &GridPersistentRow::getValue(int key) const
{
    // Returned by reference for a missing key, so it has to outlive the call.
    static const QVariant none;
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? none : it.value();
}

void GridPersistentRow::setValue(int key, const QVariant &value)
{
    // Storing an invalid variant erases the key, and getValue() then returns an invalid variant
    // for it.
    if (value.isValid())
        m_values.insert(key, value);
    else
        m_values.remove(key);
}

VORLIN_END_NAMESPACE
