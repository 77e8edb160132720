#ifndef VORLIN_GRID_H
#define VORLIN_GRID_H

#include <VorlinGrid/GridBase.h>

VORLIN_BEGIN_NAMESPACE

// The grid widget of table and banded table views, horizontal or vertical; the view type picks the root view.
class VORLIN_GRID_EXPORT Grid : public GridBase
{
    Q_OBJECT
    Q_PROPERTY(GridViewType viewType READ viewType WRITE setViewType)
public:
    // A fixed underlying type: any int an application passes is a value of the type (it simply makes no view).
    enum GridViewType : int {
        UndefinedView = 0,
        TableView = 1,
        BandedTableView = 2,
        TableViewVertical = 3,
        BandedTableViewVertical = 4
    };
    Q_ENUM(GridViewType)

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    GridViewType viewType() const;
    void setViewType(GridViewType type);

protected:
    virtual GridViewBase *createView(GridViewType type);

private:
    Q_DISABLE_COPY(Grid)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRID_H
