/*
 * Declares the group node of a filter tree, which answers every call by combining the answers of
 * its children. Conditions passed to the add methods become the group's own, and pointers it
 * returns remain so. An application fills a group, and the tree can then be evaluated, cloned or
 * saved from its root.
 */
#ifndef VORLIN_GRIDFILTERGROUPCONDITION_H
#define VORLIN_GRIDFILTERGROUPCONDITION_H

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <VorlinGrid/GridFilterCondition.h>

VORLIN_BEGIN_NAMESPACE

class GridFilterValueCondition;

// Combines an ordered list of owned child conditions with OR, AND or AND NOT.
class VORLIN_GRID_EXPORT GridFilterGroupCondition : public GridFilterCondition
{
public:
    // Element name without its prefix; saving adds "Vorlin:" and loading compares against it.
    static const QString xml_name;

    explicit GridFilterGroupCondition(GridFilter *filter = nullptr);
    ~GridFilterGroupCondition() override;

    GroupOperator groupOperator() const;
    void setGroupOperator(GroupOperator op);
    int count() const;
    GridFilterCondition *getCondition(int i) const;
    void addCondition(GridFilterCondition *condition);
    void addValue(GridFilterValueCondition *condition);
    GridFilterValueCondition *addValue(int column, Qt::ItemDataRole role, const QVariant &value, ValueOperator op);
    GridFilterGroupCondition *addGroup(GroupOperator op);
    void removeCondition(int i);
    // Drops every value condition on that model column from the subtree; true when any went.
    bool removeColumnConditions(int modelColumn);
    void clear();

    void setFilter(GridFilter *filter) override;
    bool isTrue(const QModelIndex &index) override;
    GridFilterCondition *clone() const override;
    QString createPresentation() const override;
    int conditionCount() const override;
    bool saveToXML(IXmlStreamWriter *writer) override;
    bool loadFromXML(IXmlStreamReader *reader) override;

private:
    GroupOperator m_operator = And;
    // Owned, and no pointer may appear twice. Order matters: AndNot takes the first child plainly
    // and negates the rest.
    QList<GridFilterCondition *> m_children;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERGROUPCONDITION_H
