/*
 * Keeps the pinned rows as persistent references, each with the position it is pinned to, and a
 * hash keyed by model index for looking them up. markChanged() only raises a flag, and rebuild()
 * is const over mutable members so that const queries can renew the lookup. The two counts are
 * separate state, which resetCounts() zeroes without touching the rows.
 */
#ifndef VORLIN_GRIDRECORDSPINNEDROWSRULE_P_H
#define VORLIN_GRIDRECORDSPINNEDROWSRULE_P_H

#include <QtCore/QHash>
#include <QtCore/QList>

#include "controller/GridPersistentRow.h"
#include "controller/GridTypes.h"

VORLIN_BEGIN_NAMESPACE

class GridModelRecords;

// Since the base class follows the record, the position stays with that record and not with a row
// number.
class GridPersistentPinnedRow : public GridPersistentRow
{
public:
    GridPersistentPinnedRow(GridModelController *controller, const QModelIndex &index, ItemPosition position)
        : GridPersistentRow(controller, index), position(position)
    {
    }
    ItemPosition position;
};

// The rows pinned at the beginning or the end, with a lookup rebuilt when they changed.
class GridRecordsPinnedRowsRule
{
public:
    explicit GridRecordsPinnedRowsRule(GridModelRecords *records) : m_records(records) { }
    ~GridRecordsPinnedRowsRule() { clear(); }

    void clear();
    void markChanged() { m_changed = true; }
    bool isChanged() const { return m_changed; }
    bool hasEntries() const;
    ItemPosition position(const QModelIndex &index) const;
    QList<QModelIndex> pinnedIndexes() const;
    void setPosition(GridModelController *controller, const QModelIndex &index, ItemPosition position);
    void countRecords();
    void resetCounts() { m_atBeginning = m_atEnd = 0; }
    int atBeginning() const { return m_atBeginning; }
    int atEnd() const { return m_atEnd; }

private:
    void rebuild() const;
    GridModelRecords *m_records;
    // Mutable like the lookup and the flag, because rebuild() is const.
    mutable QList<GridPersistentPinnedRow *> m_rows;
    mutable QHash<QModelIndex, bool> m_lookup;
    mutable bool m_changed = false;
    int m_atBeginning = 0;
    int m_atEnd = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDRECORDSPINNEDROWSRULE_P_H
