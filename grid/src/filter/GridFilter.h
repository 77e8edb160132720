#ifndef VORLIN_GRIDFILTER_H
#define VORLIN_GRIDFILTER_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>

#include <vector>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridFilterCondition;
class GridFilterGroupCondition;
class GridFilterHistory;
class GridFilterPrivate;
class GridModelController;
class GridModelDataBinding;
class IXmlStreamReader;
class IXmlStreamWriter;

// A filter of the controller: a condition tree that, while the filter is active, decides
// which model rows become records; the user's filter also keeps a history.
class VORLIN_GRID_EXPORT GridFilter : public QObject
{
    Q_OBJECT
public:
    explicit GridFilter(GridModelController *controller);
    ~GridFilter() override;

    GridModelController *controller() const;
    GridFilterGroupCondition *condition() const;
    GridFilterHistory *history() const;
    bool isActive() const;
    void setActive(bool active);
    void setCondition(GridFilterGroupCondition *condition, bool addToHistory);
    void clear();
    virtual bool validateIndex(const QModelIndex &index) const;
    int conditionCount() const;
    void setName(const QString &name);
    QString getName();
    QString getPresentation(GridFilterCondition *condition);
    bool isPresenting(const GridFilterCondition *condition) const;
    void setHistoryEnabled(bool enabled);
    bool isHistoryEnabled() const;
    // Drops only the conditions on one column, as when that column goes.
    void clearForDataBinding(GridModelDataBinding *binding);

    // Registers a prototype condition under an element name (null unregisters it).
    static void addFactory(const QString &name, GridFilterCondition *prototype);

    bool saveToFile(const QString &fileName);
    bool loadFromFile(const QString &fileName);
    bool saveToDevice(QIODevice *device);
    bool loadFromDevice(QIODevice *device);
    bool saveToXML(IXmlStreamWriter *writer);
    bool loadFromXML(IXmlStreamReader *reader);
    bool saveDataToXML(IXmlStreamWriter *writer, bool withHistory);
    bool loadDataFromXML(IXmlStreamReader *reader);
    // Why the last load failed, empty after a successful one.
    QString errorString() const;

private:
    friend class GridModelController;
    // Row validation of a whole pass: the tree is read once into a plan, then every row of a
    // plain column is tested on the model's value directly.
    void filterRows(const QModelIndex &parent, int count, std::vector<char> &accepted);
    friend class GridFilterGroupCondition;
    void setActiveQuietly(bool active);
    void setPresenting(const GridFilterCondition *condition, bool presenting);
    void setError(const QString &text);
    GridFilterPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridFilter)
    Q_DISABLE_COPY(GridFilter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTER_H
