#ifndef VORLIN_GRIDVIEWBASE_P_H
#define VORLIN_GRIDVIEWBASE_P_H

#include <QtCore/QCoreApplication>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridSelectionContext.h>
#include <VorlinGrid/GridViewInterface.h>

#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;
class GridFindPanelPrimitive;
class GridPersistentRow;
class GridRowLayoutItem;
class GridTableCellPrimitiveAbstract;
class GridViewInterfaceImpl;

// A text of the grid in its one translation context.
inline QString vln_gridViewText(const char *text)
{
    return QCoreApplication::translate("Vorlin::GridBase", text);
}

// Closes a view batch on every way out.
struct GridViewBatch
{
    explicit GridViewBatch(GridViewBase *v) : view(v) { view->beginUpdate(); }
    ~GridViewBatch() { view->endUpdate(); }
    GridViewBase *view;
    Q_DISABLE_COPY(GridViewBatch)
};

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
    // The alignment submenu; the application may delete it.
    QPointer<QMenu> alignmentMenu;

    // Editing state. The cell is looked up again on every use: pooled cells come and go.
    GridPersistentRow *editedRow = nullptr;
    QPointer<GridEditor> activeEditor;
    QPointer<GridColumnBase> editedColumn;
    bool editorToggled = false;
    bool newRowModified = false;
    GridTableCellPrimitiveAbstract *editedCell() const;
    GridRowLayoutItem *activeItem() const;

    // What lay under the pointer when the context menu opened; primitives may be rebuilt while
    // the menu is open, so the column and row are kept rather than the primitive.
    bool hasContext = false;
    QPointer<GridColumnBase> contextHeaderColumn;
    QPointer<GridColumnBase> contextAlignmentColumn;
    QPersistentModelIndex contextRow;
    GridSelectionContext *selectionContext = nullptr;
    // Handed out by options(); the application may delete it.
    QPointer<GridViewOptions> options;
    // The viewport deletes its root when the view is detached; the guard sees it go.
    QPointer<GridViewPrimitiveBase> layout;
    // The panel whose search text the cells highlight; it registers itself and may go at any time.
    QPointer<GridFindPanelPrimitive> findPanel;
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
