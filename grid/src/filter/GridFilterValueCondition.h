#ifndef VORLIN_GRIDFILTERVALUECONDITION_H
#define VORLIN_GRIDFILTERVALUECONDITION_H

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <VorlinGrid/GridFilterCondition.h>

VORLIN_BEGIN_NAMESPACE

class GridFilterValueConditionPrivate;

// Compares the value of one model column in one role with a set of values.
class VORLIN_GRID_EXPORT GridFilterValueCondition : public GridFilterCondition
{
public:
    static const QString xml_name;

    explicit GridFilterValueCondition(GridFilter *filter = nullptr);
    ~GridFilterValueCondition() override;

    int modelColumn() const;
    void setModelColumn(int column);
    Qt::ItemDataRole modelRole() const;
    void setModelRole(Qt::ItemDataRole role);
    ValueOperator valueOperator() const;
    void setValueOperator(ValueOperator op);
    // Distinct values in the order they were added; that order is the one saved and presented.
    const QList<QVariant> &values() const;
    bool containsValue(const QVariant &value) const;
    void addValue(const QVariant &value);
    void clearValues();

    bool isTrue(const QModelIndex &index) override;
    // The same test on a value already read, as the controller's fast paths use it.
    bool isValueTrue(const QVariant &value) const;
    GridFilterCondition *clone() const override;
    QString createPresentation() const override;
    int conditionCount() const override;
    bool saveToXML(IXmlStreamWriter *writer) override;
    bool loadFromXML(IXmlStreamReader *reader) override;

private:
    GridFilterValueConditionPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridFilterValueCondition)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERVALUECONDITION_H
