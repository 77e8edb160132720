#ifndef VORLIN_CARDGRID_H
#define VORLIN_CARDGRID_H

#include <VorlinGrid/GridBase.h>

VORLIN_BEGIN_NAMESPACE

// The grid widget of card views; the view type picks the root view.
class VORLIN_GRID_EXPORT CardGrid : public GridBase
{
    Q_OBJECT
    Q_PROPERTY(GridViewType viewType READ viewType WRITE setViewType)
public:
    // A fixed underlying type: any int an application passes is a value of the type (it simply makes no view).
    enum GridViewType : int { UndefinedView = 0, CardView = 1, CardViewVertical = 2 };
    Q_ENUM(GridViewType)

    explicit CardGrid(QWidget *parent = nullptr);
    ~CardGrid() override;

    GridViewType viewType() const;
    void setViewType(GridViewType type);

protected:
    virtual GridViewBase *createView(GridViewType type);

private:
    Q_DISABLE_COPY(CardGrid)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CARDGRID_H
