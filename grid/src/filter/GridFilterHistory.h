#ifndef VORLIN_GRIDFILTERHISTORY_H
#define VORLIN_GRIDFILTERHISTORY_H

#include <QtCore/QList>
#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class GridFilterGroupCondition;
class IXmlStreamReader;
class IXmlStreamWriter;

// The last root conditions applied to a filter, newest last, at most five.
class VORLIN_GRID_EXPORT GridFilterHistory : public QObject
{
    Q_OBJECT
public:
    explicit GridFilterHistory(GridFilter *filter);
    ~GridFilterHistory() override;

    GridFilter *filter() const;
    int count() const;
    int currentIndex() const;
    // Null outside 0..count()-1.
    GridFilterGroupCondition *getCondition(int i) const;
    void addCondition(GridFilterGroupCondition *condition);
    void setCurrentIndex(int i);
    void clear();
    bool saveToXML(IXmlStreamWriter *writer);
    bool loadFromXML(IXmlStreamReader *reader);

Q_SIGNALS:
    void changed();

private:
    friend class GridFilter;
    // Takes over the entries and index of another history (a load that succeeded).
    void adopt(GridFilterHistory *other);
    GridFilter *m_filter;
    QList<GridFilterGroupCondition *> m_conditions;
    int m_currentIndex = -1;
    Q_DISABLE_COPY(GridFilterHistory)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERHISTORY_H
