#ifndef VORLIN_GRIDCOLUMN_H
#define VORLIN_GRIDCOLUMN_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelDataBinding.h>

VORLIN_BEGIN_NAMESPACE

// A column bound to one model column through the controller's data binding.
class VORLIN_GRID_EXPORT GridColumn : public GridColumnBase
{
    Q_OBJECT
public:
    GridColumn(GridViewBase *view, int modelColumn, const QString &caption);
    ~GridColumn() override;

    GridModelDataBinding *dataBinding() const { return m_binding; }
    int modelColumn() const;

private:
    // The controller owns the binding and may drop it first.
    QPointer<GridModelDataBinding> m_binding;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMN_H
