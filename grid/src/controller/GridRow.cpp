/*
 * Answers questions about one grid row from its controller, its group and its row number. The
 * central step is record(), which turns the row number into a record number; modelIndex() builds
 * on it and caches the result, and the pinning methods go through modelIndex(0). Group questions
 * read the group structure directly and ask the controller only for other rows or for data.
 * Without a controller or a group the methods return neutral values such as -1, an empty row or an
 * invalid index.
 */
#include "controller/GridRow.h"

#include "controller/GridCell.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridModelGroup.h"

VORLIN_BEGIN_NAMESPACE

void GridRow::initialize(GridModelController *controller, Type type, GridModelGroup *group, int rowIndex)
{
    m_controller = controller;
    m_type = type;
    m_group = group;
    m_rowIndex = rowIndex;
    // Both caches belong to the previous row; modelIndex() takes an invalid m_cachedIndex as the
    // sign to look the record up again.
    m_cachedIndex = QModelIndex();
    m_columnIndex = QModelIndex();
}

void GridRow::reset()
{
    initialize(nullptr, DataRow, nullptr, -1);
}

const GridRow &GridRow::empty()
{
    static const GridRow row;
    return row;
}

// A row outside any group has depth -1 and counts as expanded.
int GridRow::depth() const { return m_group ? m_group->depth : -1; }
bool GridRow::isGroupExpanded() const { return m_group ? m_group->expanded : true; }

bool GridRow::setGroupExpanded(bool expand)
{
    // False tells the caller that nothing changed, also when the group is already in the wanted
    // state.
    if (!m_group || !m_controller || m_group->expanded == expand)
        return false;
    if (expand)
        m_controller->expandGroup(m_group, false);
    else
        m_controller->collapseGroup(m_group, false);
    return true;
}

bool GridRow::last() const
{
    if (!m_group)
        return false;
    if (m_type == GroupRow)
        return m_group->last;
    // The records of a group follow its header row. With the header at row 10 and records 4 to 6,
    // the data rows are 11 to 13, and the last is 10 + (6 - 4) + 1 = 13.
    return m_rowIndex == m_group->gridRow + (m_group->lastRecord - m_group->firstRecord) + 1;
}

int GridRow::groupColumn() const
{
    if (!m_controller || !m_group || !m_group->binding)
        return -1;
    return m_group->binding->column();
}

GridRow GridRow::groupRow() const
{
    if (!m_controller || !m_group)
        return GridRow();
    if (m_type == GroupRow)
        return *this;
    return m_controller->getGridRow(m_group->gridRow);
}

GridRow GridRow::parentGroupRow() const
{
    if (!m_controller || !m_group || m_group->parent < 0)
        return GridRow();
    GridModelGroup *parent = m_controller->modelGroup(m_group->parent);
    return parent ? m_controller->getGridRow(parent->gridRow) : GridRow();
}

QVariant GridRow::groupValue() const
{
    QVariant value;
    if (!m_controller || !m_group || !m_group->binding)
        return value;
    // The group's first record stands for the whole group when its value is read.
    m_group->binding->getValue(m_controller->recordModelIndex(m_group->firstRecord, 0), Qt::DisplayRole, value);
    return value;
}

GridCell GridRow::cell(int column) const
{
    return m_controller ? GridCell(m_controller, m_rowIndex, column) : GridCell(nullptr, -1, column);
}

int GridRow::record() const
{
    if (!m_controller)
        return -1;
    // The header row reports the group's first record. With the header at row 10 and first record
    // 4, row 12 gives 4 + (12 - 10 - 1) = 5.
    if (m_group) {
        if (m_rowIndex == m_group->gridRow)
            return m_group->firstRecord;
        return m_group->firstRecord + (m_rowIndex - m_group->gridRow - 1);
    }
    const int atEnd = m_controller->getPinnedGridRowAtEndCount();
    const int rows = m_controller->getGridRowCount();
    // Rows pinned at the end are counted back from the last record. With 100 records, 90 rows and
    // 2 pinned at the end, row 88 gives 98 and row 89 gives 99.
    if (atEnd > 0 && m_rowIndex >= rows - atEnd)
        return m_controller->getRecordCount() + m_rowIndex - rows;
    return m_rowIndex;
}

QModelIndex GridRow::modelIndex(int modelColumn) const
{
    if (!m_controller)
        return QModelIndex();
    if (m_cachedIndex.row() < 0 || m_cachedIndex.column() < 0 || !m_cachedIndex.model()) {
        const int r = record();
        if (r == -1)
            return QModelIndex();
        m_cachedIndex = m_controller->recordModelIndex(r, 0);
        m_columnIndex = QModelIndex();
    }
    if (modelColumn == m_cachedIndex.column())
        return m_cachedIndex;
    // The model comparison keeps a blank m_columnIndex, whose column is -1 and whose model is
    // null, from answering a request for column -1.
    if (modelColumn == m_columnIndex.column() && m_columnIndex.model() == m_cachedIndex.model())
        return m_columnIndex;
    // The model makes the index of the other column: its internal ids may differ per column.
    m_columnIndex = m_cachedIndex.siblingAtColumn(modelColumn);
    return m_columnIndex;
}

ItemPosition GridRow::pinnedPosition() const
{
    if (!m_controller)
        return ItemPositionNone;
    return m_controller->indexPinnedPosition(modelIndex(0));
}

void GridRow::setPinnedPosition(ItemPosition position)
{
    if (!m_controller || m_type != DataRow)
        return;
    m_controller->setIndexPinnedPosition(modelIndex(0), position);
}

void GridRow::setPinned(bool pinned)
{
    if (!m_controller)
        return;
    setPinnedPosition(pinned ? m_controller->defaultPinnedPosition() : ItemPositionNone);
}

bool GridRow::compareByRecord(int rowIndex, int record, void *controller)
{
    auto *c = static_cast<GridModelController *>(controller);
    // Strictly greater, so a row that shows the given record itself yields false.
    return c && c->getGridRow(rowIndex).record() > record;
}

VORLIN_END_NAMESPACE
