#ifndef VORLIN_GRIDTABLEVIEWVERTICAL_H
#define VORLIN_GRIDTABLEVIEWVERTICAL_H

#include <VorlinGrid/GridTableView.h>

VORLIN_BEGIN_NAMESPACE

// The table view turned on its side: records run left to right.
class VORLIN_GRID_EXPORT GridTableViewVertical : public GridTableView
{
    Q_OBJECT
public:
    static GridTableViewVertical *create(GridBase *grid);
    ~GridTableViewVertical() override;

protected:
    explicit GridTableViewVertical(GridBase *grid);
    void initialize() override;

    Q_DISABLE_COPY(GridTableViewVertical)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEWVERTICAL_H
