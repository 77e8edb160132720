/*
 * Describes one grid row as a small copyable value: controller, row type, group and row number.
 * The other answers are worked out from these on each call, and only the model indexes are cached.
 * A default-constructed row has no controller and is invalid until initialize() fills it.
 */
#ifndef VORLIN_GRIDROW_H
#define VORLIN_GRIDROW_H

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class GridCell;
class GridModelController;
struct GridModelGroup;

// A snapshot handle of one grid row; meaningful until the rows are renumbered.
class VORLIN_GRID_EXPORT GridRow
{
public:
    enum Type { DataRow = 0, GroupRow = 1 };

    GridRow() = default;
    void initialize(GridModelController *controller, Type type, GridModelGroup *group, int rowIndex);
    void reset();
    static const GridRow &empty();

    // Tests only for a controller; it does not check that the row number still exists.
    bool isValid() const { return m_controller != nullptr; }
    GridModelController *controller() const { return m_controller; }
    Type type() const { return m_type; }
    int rowIndex() const { return m_rowIndex; }
    GridModelGroup *modelGroup() const { return m_group; }
    int depth() const;
    bool isGroupExpanded() const;
    bool setGroupExpanded(bool expand);
    bool last() const;
    int groupColumn() const;
    GridRow groupRow() const;
    GridRow parentGroupRow() const;
    QVariant groupValue() const;
    GridCell cell(int column) const;
    int record() const;
    QModelIndex modelIndex(int modelColumn) const;
    ItemPosition pinnedPosition() const;
    // Each call asks the controller again, so the answer is not part of the snapshot.
    bool isPinned() const { return pinnedPosition() != ItemPositionNone; }
    void setPinnedPosition(ItemPosition position);
    void setPinned(bool pinned);
    static bool compareByRecord(int rowIndex, int record, void *controller);

private:
    GridModelController *m_controller = nullptr;
    Type m_type = DataRow;
    int m_rowIndex = -1;
    // The record's index at column 0, stored by the first const modelIndex() call that finds a
    // record.
    mutable QModelIndex m_cachedIndex;
    // The last other column asked: a cell asks its own several times while it is laid out and drawn.
    mutable QModelIndex m_columnIndex;
    // Null for a row outside any group. The row never deletes it, and copies of the row share the
    // pointer.
    GridModelGroup *m_group = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROW_H
