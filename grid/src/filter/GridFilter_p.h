#ifndef VORLIN_GRIDFILTER_P_H
#define VORLIN_GRIDFILTER_P_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <vector>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class GridFilterCondition;

// A filter keeps what it read of a column between sweeps; the controller tells it which cells the
// model changed. Cells of one model data change:
void vln_gridFilterForgetCells(GridFilter *filter, const QModelIndex &topLeft, const QModelIndex &bottomRight);
// Rows or columns inserted, removed or moved, a layout change, a reset, another model:
void vln_gridFilterForgetAll(GridFilter *filter);

// The values of a condition tree, node by node in pre-order: enough to tell later, by value,
// whether another tree lets the same records through. Only the group and value conditions a
// layout file makes are kept; value lists are shared with the tree until either changes.
class GridFilterTreeCopy
{
public:
    // False, keeping nothing, when the tree holds any other kind.
    bool take(const GridFilterCondition *root);
    void clear()
    {
        m_nodes.clear();
        m_taken = false;
    }
    // Whether it holds a tree (or none) equal to this one.
    bool sameAs(const GridFilterCondition *root) const;

private:
    struct Node
    {
        bool group = false;
        int op = 0;
        int column = -1;
        int role = 0;
        int typeId = -1;
        int children = 0;
        QList<QVariant> values;
    };
    bool add(const GridFilterCondition *condition);
    bool same(const GridFilterCondition *condition, size_t &at) const;
    std::vector<Node> m_nodes; // room kept from one tree to the next
    bool m_taken = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTER_P_H
