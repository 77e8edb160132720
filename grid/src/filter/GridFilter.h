#ifndef VORLIN_GRIDFILTER_H
#define VORLIN_GRIDFILTER_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridFilterPrivate;
class GridModelController;
class GridModelDataBinding;

// A filter of the controller: while active, it decides which model rows become records.
class VORLIN_GRID_EXPORT GridFilter : public QObject
{
    Q_OBJECT
public:
    explicit GridFilter(GridModelController *controller);
    ~GridFilter() override;

    GridModelController *controller() const;
    bool isActive() const;
    void setActive(bool active);
    bool isHistoryEnabled() const;
    void setHistoryEnabled(bool enabled);
    void clearHistory();
    void clear();
    // Drops only what refers to one column, as when that column goes.
    void clearForDataBinding(GridModelDataBinding *binding);
    virtual bool validateIndex(const QModelIndex &index) const;

private:
    friend class GridModelController;
    void setActiveQuietly(bool active);
    GridFilterPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridFilter)
    Q_DISABLE_COPY(GridFilter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTER_H
