#ifndef VORLIN_GRIDVIEWBASE_P_H
#define VORLIN_GRIDVIEWBASE_P_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridSelectionContext.h>
#include <VorlinGrid/GridViewInterface.h>

#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

class GridViewInterfaceImpl;

class VORLIN_GRID_EXPORT GridViewBasePrivate : public GridSelectionContext::Site
{
public:
    VORLIN_DECLARE_PUBLIC(GridViewBase)
    GridViewBasePrivate() = default;
    virtual ~GridViewBasePrivate();

    GridModelController *selectionController() const override { return controller; }
    int selectionPolicy() const override;
    int firstColumnIndex() const override;
    int lastColumnIndex() const override;
    void selectRange(int startRow, int endRow, int startColumn, int endColumn, SelectionOperators flags) override;

    QList<GridColumnBase *> columns;
    QList<GridColumnBase *> groupColumns;
    GridViewBase::GridViewState state;
    GridViewBase::GridViewState applyingState;
    GridCell reportedFocus;
    QHash<int, QAction *> actions;
    GridSelectionContext *selectionContext = nullptr;
    // Handed out by options(); the application may delete it.
    QPointer<GridViewOptions> options;
    // The viewport deletes its root when the view is detached; the guard sees it go.
    QPointer<GridViewPrimitiveBase> layout;
    GridBase *grid = nullptr;
    GridModelController *controller = nullptr;
    QObject *vln_q_ptr = nullptr;
};

// The controller's way back into the view; the controller owns it.
class GridViewInterfaceImpl : public GridViewInterface
{
public:
    explicit GridViewInterfaceImpl(GridViewBase *view) : m_view(view) { }

    void controllerChanging() override;
    void controllerChanged(GridModelController::ChangeFlags changes) override;
    void relationConnecting(RelationEventArgs *args) override;
    void groupExpanding(GridModelGroup *group, bool &allow) override;
    void groupExpanded(GridModelGroup *group) override;
    void groupCollapsing(GridModelGroup *group, bool &allow) override;
    void groupCollapsed(GridModelGroup *group) override;
    void filterActivated() override;
    void filterDeactivated() override;
    void selectionChanged(GridSelection *selection, GridSelection *previous) override;
    GridModelDataBinding *getColumnDataBinding(int columnIndex) const override;
    int getFirstColumnIndex() const override;
    QString getColumnCaption(int modelColumn) const override;
    QString getColumnText(int modelColumn, const QVariant &value) const override;
    void modelChanging(bool removeColumns) override;
    void modelChanged() override;
    void columnInserted(int modelColumn) override;
    void dataBindingRemoved(GridModelDataBinding *binding) override;
    void headerDataChanged(GridModelDataBinding *binding, Qt::Orientation orientation, const QVariant &value) override;
    int keepGroupLevelExpanded() const override;
    bool isDestroying() const override;
    bool isTreeGrid() const override;
    bool showWaitCursor() const override;

private:
    GridViewBase *m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWBASE_P_H
