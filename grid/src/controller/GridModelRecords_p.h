#ifndef VORLIN_GRIDMODELRECORDS_P_H
#define VORLIN_GRIDMODELRECORDS_P_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>

#include "controller/GridRecordsPinnedRowsRule_p.h"
#include "controller/GridSortColumnRules.h"
#include "controller/GridSortKeys_p.h"

VORLIN_BEGIN_NAMESPACE

class GridModelController;

// Progress of one sort: reports each growth of the integer percentage once.
struct VORLIN_GRID_EXPORT GridSortProgress
{
    GridModelController *controller = nullptr;
    qint64 total = 1;
    qint64 steps = 0;
    int last = 0;
    qint64 next = 0; // the step count at which the percentage grows next

    GridSortProgress(GridModelController *c, int records);
    // Called for every pointer step of the sort: only the rare growth leaves the inline code.
    inline void step()
    {
        if (++steps >= next)
            report();
    }
    void report();
};

// Where model rows sit: a node for the root and for every row ever expanded.
class GridModelRecordsNode
{
public:
    GridModelRecordsNode(GridModelRecordsNode *parent, int row) : parent(parent), row(row) { }
    virtual ~GridModelRecordsNode() { qDeleteAll(children); }
    GridModelRecordsNode *parent;
    int row;
    quint32 id = 0; // its place in the records' node table
    bool expanded = false;
    QList<GridModelRecordsNode *> children;
};

// One record: a row under a node, the node named by its place in the node table so that an
// entry takes 8 bytes (a re-placed record moves every entry in between).
struct GridRecordEntry
{
    quint32 node;
    int row;
};

class GridModelRecordsAbstract
{
public:
    virtual ~GridModelRecordsAbstract() = default;
    virtual void rebuild() = 0;
    virtual int count() const = 0;
    virtual QModelIndex modelIndex(int record, int column) const = 0;
    virtual bool hasMoreSiblings(int record) const = 0;
    virtual int findRecord(const QModelIndex &index) const = 0;
    virtual bool expand(const QModelIndex &index) = 0;
    virtual bool collapse(const QModelIndex &index) = 0;
    virtual bool isExpanded(const QModelIndex &index) const = 0;
    virtual int depth(const QModelIndex &index) const = 0;
    virtual bool canExpand(const QModelIndex &index) const = 0;
    virtual int compareRecords(int a, int b) const;
    virtual void saveNodes() = 0;
    virtual void restoreNodes() = 0;
    virtual void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) = 0;
    virtual void rowsInserted(const QModelIndex &parent, int first, int last) = 0;
    virtual void rowsRemoved(const QModelIndex &parent, int first, int last) = 0;
    virtual void rowsAboutToBeMoved(const QModelIndex &sourceParent, int first, int last,
            const QModelIndex &destinationParent, int destinationRow)
            = 0;
    virtual void rowsMoved(const QModelIndex &sourceParent, int first, int last, const QModelIndex &destinationParent,
            int destinationRow)
            = 0;
    virtual void reset() = 0;
    virtual void sort(int first, int last, GridSortProgress *progress) = 0;
    virtual void insertRows(const QModelIndex &parent, int first, int last) = 0;
    virtual void removeRows(const QModelIndex &parent, int first, int last) = 0;
    virtual int lastDescendant(int record) const = 0;
};

class GridModelRecords : public GridModelRecordsAbstract
{
public:
    GridModelRecords();
    ~GridModelRecords() override;

    void bind(GridModelController *controller, QAbstractItemModel *model, const QModelIndex &root);
    QModelIndex rootIndex() const { return m_root; }
    GridSortColumnRules *rules() { return &m_rules; }
    GridRecordsPinnedRowsRule *pinned() { return &m_pinned; }
    // Drops the typed rule values; every structural change of the top level calls it.
    void invalidateKeys() { m_keys.clear(); }
    // True while the list is the one the controller's last rebuild made (it marks it so, with what
    // the filters were then): every other change of the list, a rebuild from inside included,
    // clears this.
    bool isAsRebuilt() const { return m_asRebuilt; }
    void markAsRebuilt() { m_asRebuilt = true; }
    void forgetRebuilt() { m_asRebuilt = false; }

    void rebuild() override;
    int count() const override { return int(m_list.size()); }
    QModelIndex modelIndex(int record, int column) const override;
    int findRecord(const QModelIndex &index) const override;
    bool expand(const QModelIndex &index) override;
    bool collapse(const QModelIndex &index) override;
    // Between these, expand() only marks the parents open; the records are laid out once at the end.
    void beginExpanding();
    void endExpanding();
    bool isExpanded(const QModelIndex &index) const override;
    int depth(const QModelIndex &index) const override;
    bool canExpand(const QModelIndex &index) const override;
    int compareRecords(int a, int b) const override;
    void saveNodes() override;
    void restoreNodes() override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void rowsInserted(const QModelIndex &parent, int first, int last) override;
    void rowsRemoved(const QModelIndex &parent, int first, int last) override;
    void rowsAboutToBeMoved(const QModelIndex &sourceParent, int first, int last, const QModelIndex &destinationParent,
            int destinationRow) override;
    void rowsMoved(const QModelIndex &sourceParent, int first, int last, const QModelIndex &destinationParent,
            int destinationRow) override;
    void reset() override;
    void sort(int first, int last, GridSortProgress *progress) override;
    void insertRows(const QModelIndex &parent, int first, int last) override;
    void removeRows(const QModelIndex &parent, int first, int last) override;

    int compareIndexes(const QModelIndex &a, const QModelIndex &b) const;
    ItemPosition pinnedPosition(const QModelIndex &index) const { return m_pinned.position(index); }
    int recordPinnedPosition(int record) const;
    void setIndexPinnedPosition(const QModelIndex &index, ItemPosition position);
    void prepareKeys();
    // Whether consecutive records can be told apart by group rule through the typed keys.
    bool groupKeysUsable() const;
    int compareGroupKeys(int rule, int recordA, int recordB) const
    {
        return m_keys.compareRule(rule, m_list.at(recordA).row, m_list.at(recordB).row);
    }
    QAbstractItemModel *model() const { return m_model; }
    GridModelController *controller() const { return m_controller; }
    // True while every record is a row right under the root: then rowOf() names each record's row.
    bool isFlat() const { return m_rootNode && m_rootNode->children.isEmpty(); }
    const GridRecordEntry *entries() const { return m_list.constData(); }

protected:
    virtual bool isTable() const = 0;
    QModelIndex nodeIndex(const GridModelRecordsNode *node) const;
    GridModelRecordsNode *findNode(const QModelIndex &index) const;
    GridModelRecordsNode *findChild(GridModelRecordsNode *parent, int row) const;
    GridModelRecordsNode *nodeOfRecord(int record) const;
    bool locate(const QModelIndex &index, int &position) const;
    int compareIndexToEntry(const QModelIndex &index, int record) const;
    bool fastKeys() const;
    void insertChildrenOf(GridModelRecordsNode *node);
    void removeEntriesOf(GridModelRecordsNode *node, int first, int last, bool renumber);
    bool isBelow(const GridModelRecordsNode *node, const GridModelRecordsNode *ancestor) const;
    bool movedWithKeys(int row);
    // Puts rows first..last of parent back into the ordered list in one merge (see dataChanged).
    void placeRows(const QModelIndex &parent, GridModelRecordsNode *node, int first, int last);
    void sortEntries(GridRecordEntry *entries, int count, GridSortProgress *progress) const;
    // Sorts rows under several parents by each parent's typed keys; false when the rows are not
    // whole subtrees under one parent (left as they were).
    // With dropUnreached (rows gathered in model order, every parent's rows together), rows under a
    // parent that is not itself laid out are left out (count shrinks).
    bool sortByParents(GridRecordEntry *entries, int &count, GridSortProgress *progress, bool dropUnreached) const;
    // The order of two entries: by the typed keys when fast, else by their model indexes.
    int compareEntries(const GridRecordEntry &a, const GridRecordEntry &b, bool fast) const;
    // Changes of up to this many rows re-place them one at a time.
    static constexpr int kRowsPlacedOneByOne = 16;
    GridModelRecordsNode *nodeOf(const GridRecordEntry &e) const { return m_nodes.at(e.node); }
    GridModelRecordsNode *newNode(GridModelRecordsNode *parent, int row);
    // Deletes a node with its subtree and frees their places in the table.
    void deleteNode(GridModelRecordsNode *node);
    QList<GridSortColumnRule> rulesFor(const QModelIndex &parent) const;

    GridModelController *m_controller = nullptr;
    QAbstractItemModel *m_model = nullptr;
    QModelIndex m_root;
    GridSortColumnRules m_rules;
    GridRecordsPinnedRowsRule m_pinned;
    GridModelRecordsNode *m_rootNode = nullptr;
    QList<GridRecordEntry> m_list;
    QList<GridModelRecordsNode *> m_nodes; // by id; null where a node was deleted
    QList<quint32> m_freeIds;
    QHash<GridModelRecordsNode *, QPersistentModelIndex> m_savedNodes;
    QList<GridModelRecordsNode *> m_movedNodes; // collapsed for a move, expanded again after it
    GridSortKeys m_keys;
    int m_expanding = 0;
    bool m_expandPending = false;
    bool m_asRebuilt = false;
    // While expanding: the children of a parent by row, for parents with many of them.
    mutable QHash<const GridModelRecordsNode *, QHash<int, GridModelRecordsNode *>> m_childLookup;
};

class GridModelRecordsTable : public GridModelRecords
{
public:
    bool hasMoreSiblings(int) const override { return false; }
    int lastDescendant(int record) const override { return record == -1 ? count() - 1 : record; }

protected:
    bool isTable() const override { return true; }
};

class GridModelRecordsTree : public GridModelRecords
{
public:
    bool hasMoreSiblings(int record) const override;
    int lastDescendant(int record) const override;

protected:
    bool isTable() const override { return false; }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELRECORDS_P_H
