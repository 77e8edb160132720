#ifndef VORLIN_GRIDTREEVIEWOPTIONS_H
#define VORLIN_GRIDTREEVIEWOPTIONS_H

#include <VorlinGrid/GridViewOptionsAbstract.h>

VORLIN_BEGIN_NAMESPACE

// Settings of the tree views; the indentation follows the grid's style.
class VORLIN_GRID_EXPORT GridTreeViewOptions : public GridViewOptionsAbstract
{
    Q_OBJECT
public:
    explicit GridTreeViewOptions(GridViewBase *view);
    ~GridTreeViewOptions() override;

    static GridTreeViewOptions *get(GridViewBase *view);
    void updateOptions(Changes changes) override;
    int indentation() const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTREEVIEWOPTIONS_H
