#ifndef VORLIN_GRIDMODELGROUP_H
#define VORLIN_GRIDMODELGROUP_H

#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelDataBinding;

// One group of consecutive records sharing a value in a grouping column. Groups are kept
// by value in depth-first order: each group is followed by its sub-groups.
struct GridModelGroup
{
    GridModelDataBinding *binding = nullptr;
    int depth = 0;
    int gridRow = -1;    // a group hidden in a collapsed ancestor carries the ancestor's row
    int index = 0;       // position in the controller's list
    int parent = -1;     // position of the enclosing group, -1 at depth 0
    bool last = false;   // last group inside its enclosing group
    int firstRecord = 0;
    int lastRecord = -1;
    bool expanded = false;
    QVariant value;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELGROUP_H
