/*
 * Declares a sort rule and the container that orders such rules for grouping and sorting. Lookups
 * return pointers into the container's own lists, and null when there is no match. The pointers
 * found by binding are writable, so a rule can be changed in place without losing its position.
 */
#ifndef VORLIN_GRIDSORTCOLUMNRULES_H
#define VORLIN_GRIDSORTCOLUMNRULES_H

#include <QtCore/QList>

#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class GridModelDataBinding;

struct GridSortColumnRule
{
    SortOrder order = SortAscending;
    bool caseSensitive = false;
    bool localeAware = false;
    // Identifies the rule: lookups compare this pointer and nothing else.
    GridModelDataBinding *binding = nullptr;
};

// Group rules and sort rules; the combined numbering puts the group rules first.
class VORLIN_GRID_EXPORT GridSortColumnRules
{
public:
    GridSortColumnRules() = default;

    void clear();
    void clearSorting();
    void clearGrouping();
    int count() const { return int(m_groups.size() + m_sorts.size()); }
    const GridSortColumnRule *rule(int i) const;
    int groupRulesCount() const { return int(m_groups.size()); }
    const GridSortColumnRule *groupRule(int i) const;
    int sortRulesCount() const { return int(m_sorts.size()); }
    const GridSortColumnRule *sortRule(int i) const;
    // Changing the list can move its rules, so do not keep the pointer across a set or clear call.
    GridSortColumnRule *groupRuleByColumn(GridModelDataBinding *binding);
    GridSortColumnRule *sortRuleByColumn(GridModelDataBinding *binding);
    void setGroupRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);
    void setSortRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);

private:
    // Static because it works only on the list it is given.
    static void setRule(QList<GridSortColumnRule> &list, GridModelDataBinding *binding, int index, SortOrder order,
                        bool caseSensitive, bool localeAware);
    QList<GridSortColumnRule> m_groups;
    QList<GridSortColumnRule> m_sorts;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSORTCOLUMNRULES_H
