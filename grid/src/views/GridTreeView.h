#ifndef VORLIN_GRIDTREEVIEW_H
#define VORLIN_GRIDTREEVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTreeViewOptions.h>

VORLIN_BEGIN_NAMESPACE

// A table view over a tree model.
class VORLIN_GRID_EXPORT GridTreeView : public GridTableView
{
    Q_OBJECT
public:
    static GridTreeView *create(GridBase *grid);
    ~GridTreeView() override;

    GridTreeViewOptions *treeOptions() const { return m_treeOptions; }

    // The tree lives in the controller; these forward to it.
    void expandRow(const GridRow &row);
    void collapseRow(const GridRow &row);
    void expand(const QModelIndex &index);
    void collapse(const QModelIndex &index);
    void expandToLevel(int level);
    void updateOptions(GridViewOptionsAbstract::Changes changes) override;
    void addColumns() override;

protected:
    explicit GridTreeView(GridBase *grid);
    void initialize() override;

private:
    QPointer<GridTreeViewOptions> m_treeOptions;
    // The first column that was given room for the tree levels; a new model brings a new one.
    QPointer<GridColumnBase> m_treeRoomColumn;

    Q_DISABLE_COPY(GridTreeView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTREEVIEW_H
