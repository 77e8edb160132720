#ifndef VORLIN_TREEGRID_H
#define VORLIN_TREEGRID_H

#include <VorlinGrid/GridBase.h>

VORLIN_BEGIN_NAMESPACE

// The grid widget of tree views; the view type picks the root view.
class VORLIN_GRID_EXPORT TreeGrid : public GridBase
{
    Q_OBJECT
    Q_PROPERTY(GridViewType viewType READ viewType WRITE setViewType)
public:
    // A fixed underlying type: any int an application passes is a value of the type (it simply makes no view).
    enum GridViewType : int { UndefinedView = 0, TreeView = 1, BandedTreeView = 2 };
    Q_ENUM(GridViewType)

    explicit TreeGrid(QWidget *parent = nullptr);
    ~TreeGrid() override;

    GridViewType viewType() const;
    void setViewType(GridViewType type);

protected:
    virtual GridViewBase *createView(GridViewType type);

private:
    Q_DISABLE_COPY(TreeGrid)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TREEGRID_H
