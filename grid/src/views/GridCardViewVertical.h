/*
 * Declares a card view with a protected constructor: outside code obtains one through create(),
 * which also runs the virtual initialize() that a base constructor could not dispatch here.
 */
#ifndef VORLIN_GRIDCARDVIEWVERTICAL_H
#define VORLIN_GRIDCARDVIEWVERTICAL_H

#include <VorlinGrid/GridCardView.h>

VORLIN_BEGIN_NAMESPACE

// The card view with cards running left to right.
class VORLIN_GRID_EXPORT GridCardViewVertical : public GridCardView
{
    Q_OBJECT
public:
    static GridCardViewVertical *create(GridBase *grid);
    ~GridCardViewVertical() override;

protected:
    explicit GridCardViewVertical(GridBase *grid);
    void initialize() override;

    Q_DISABLE_COPY(GridCardViewVertical)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDVIEWVERTICAL_H
