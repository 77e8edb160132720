/*
 * Keeps two ordered lists of rules, one for grouping and one for sorting, each with at most one
 * rule per binding. Both setters share setRule(), which removes the binding's old rule and inserts
 * the new one. Setting a sort rule also updates the order of a group rule on the same binding,
 * while setting a group rule leaves the sort rules alone.
 */
#include "controller/GridSortColumnRules.h"

VORLIN_BEGIN_NAMESPACE

void GridSortColumnRules::clear()
{
    m_groups.clear();
    m_sorts.clear();
}

void GridSortColumnRules::clearSorting() { m_sorts.clear(); }
void GridSortColumnRules::clearGrouping() { m_groups.clear(); }

const GridSortColumnRule *GridSortColumnRules::rule(int i) const
{
    if (i < 0 || i >= count())
        return nullptr;
    // With 2 group rules and 3 sort rules, rule(3) is the sort rule at 3 - 2 = 1. The pointer is
    // into the list, so it holds only until that list changes.
    return i < m_groups.size() ? &m_groups.at(i) : &m_sorts.at(i - m_groups.size());
}

const GridSortColumnRule *GridSortColumnRules::groupRule(int i) const
{
    return i >= 0 && i < m_groups.size() ? &m_groups.at(i) : nullptr;
}

const GridSortColumnRule *GridSortColumnRules::sortRule(int i) const
{
    return i >= 0 && i < m_sorts.size() ? &m_sorts.at(i) : nullptr;
}

// Looked through without detaching: most lookups find nothing, and a list that was never
// filled would be given storage anew on every call.
static GridSortColumnRule *vln_ruleOf(QList<GridSortColumnRule> &list, const GridModelDataBinding *binding)
{
    const QList<GridSortColumnRule> &rules = list;
    for (qsizetype i = 0; i < rules.size(); ++i)
        if (rules.at(i).binding == binding)
            return &list[i];
    return nullptr;
}

GridSortColumnRule *GridSortColumnRules::groupRuleByColumn(GridModelDataBinding *binding)
{
    return vln_ruleOf(m_groups, binding);
}

GridSortColumnRule *GridSortColumnRules::sortRuleByColumn(GridModelDataBinding *binding)
{
    return vln_ruleOf(m_sorts, binding);
}

void GridSortColumnRules::setRule(QList<GridSortColumnRule> &list, GridModelDataBinding *binding, int index,
                                  SortOrder order, bool caseSensitive, bool localeAware)
{
    // Noted before the removal so that an update with index -1 keeps its place: in A, B, C,
    // setting B again puts it back at 1.
    int remembered = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).binding == binding) {
            remembered = i;
            list.removeAt(i);
            break;
        }
    }
    // For SortNone the removal above is the whole job.
    if (order == SortNone)
        return;
    GridSortColumnRule rule;
    rule.order = order;
    rule.caseSensitive = caseSensitive;
    rule.localeAware = localeAware;
    rule.binding = binding;
    int at = index;
    if (at == -1)
        at = remembered == -1 ? int(list.size()) : remembered;
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A. An
    // index out of range is clamped to the nearest end.
    list.insert(qBound(0, at, int(list.size())), rule);
}

void GridSortColumnRules::setGroupRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                       bool localeAware)
{
    setRule(m_groups, binding, index, order, caseSensitive, localeAware);
}

void GridSortColumnRules::setSortRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                      bool localeAware)
{
    setRule(m_sorts, binding, index, order, caseSensitive, localeAware);
    // A grouped column sorts its groups the same way, and a group rule never loses its order.
    if (GridSortColumnRule *group = groupRuleByColumn(binding))
        group->order = order == SortNone ? SortAscending : order;
}

VORLIN_END_NAMESPACE
