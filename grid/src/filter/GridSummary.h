#ifndef VORLIN_GRIDSUMMARY_H
#define VORLIN_GRIDSUMMARY_H

#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridModelDataBinding;
class GridSummaryPrivate;

// Footer and group summaries of a controller, recalculated by the apply pass when marked changed.
class VORLIN_GRID_EXPORT GridSummary : public QObject
{
    Q_OBJECT
public:
    explicit GridSummary(GridModelController *controller);
    ~GridSummary() override;

    GridModelController *controller() const;
    void markChanged();
    bool isChanged() const;
    void columnChanged(int modelColumn);
    void clear();
    void clearForDataBinding(GridModelDataBinding *binding);
    void calculate();

private:
    GridSummaryPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridSummary)
    Q_DISABLE_COPY(GridSummary)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSUMMARY_H
