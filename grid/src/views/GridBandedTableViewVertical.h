/*
 * Declares a banded table view that differs from its base in how it is created and initialized,
 * and adds no state.
 */
#ifndef VORLIN_GRIDBANDEDTABLEVIEWVERTICAL_H
#define VORLIN_GRIDBANDEDTABLEVIEWVERTICAL_H

#include <VorlinGrid/GridBandedTableView.h>

VORLIN_BEGIN_NAMESPACE

// The banded table view turned on its side.
class VORLIN_GRID_EXPORT GridBandedTableViewVertical : public GridBandedTableView
{
    Q_OBJECT
public:
    // Hides the base class's create(). Static functions aren't virtual, so the class named in the
    // call decides which view is made.
    static GridBandedTableViewVertical *create(GridBase *grid);
    ~GridBandedTableViewVertical() override;

protected:
    explicit GridBandedTableViewVertical(GridBase *grid);
    void initialize() override;

    Q_DISABLE_COPY(GridBandedTableViewVertical)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLEVIEWVERTICAL_H
