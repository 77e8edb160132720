#ifndef VORLIN_GRIDFILTERCONDITION_H
#define VORLIN_GRIDFILTERCONDITION_H

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class IXmlStreamReader;
class IXmlStreamWriter;

// A node of a filter's condition tree: tells whether one record passes, describes itself
// for the panels and saves itself as one element of the filter document.
class VORLIN_GRID_EXPORT GridFilterCondition
{
public:
    // Any other number is kept as "no operator": the types hold every int.
    enum ValueOperator : int {
        Equal = 0,
        NotEqual = 1,
        Less = 2,
        LessOrEqual = 3,
        Greater = 4,
        GreaterOrEqual = 5,
        Like = 6,
        NotLike = 7
    };
    enum GroupOperator : int { Or = 0, And = 1, AndNot = 2 };

    explicit GridFilterCondition(GridFilter *filter);
    virtual ~GridFilterCondition() = 0;

    virtual void setFilter(GridFilter *filter);
    virtual bool isTrue(const QModelIndex &index) = 0;
    virtual GridFilterCondition *clone() const = 0;
    virtual QString createPresentation() const = 0;
    virtual int conditionCount() const = 0;
    virtual bool saveToXML(IXmlStreamWriter *writer);
    virtual bool loadFromXML(IXmlStreamReader *reader);

    GridFilter *filter() const;
    int typeId() const;

protected:
    void setTypeId(int id);

private:
    // Guarded: a clone kept by the application may outlive the filter.
    QPointer<GridFilter> m_filter;
    int m_typeId = -1;
    Q_DISABLE_COPY(GridFilterCondition)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERCONDITION_H
