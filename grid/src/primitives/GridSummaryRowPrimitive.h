#ifndef VORLIN_GRIDSUMMARYROWPRIMITIVE_H
#define VORLIN_GRIDSUMMARYROWPRIMITIVE_H

#include <VorlinGrid/GridRowPrimitiveAbstract.h>

VORLIN_BEGIN_NAMESPACE

// A group footer row; its summary cells are laid over it by the item's summary engine.
class VORLIN_GRID_EXPORT GridSummaryRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridSummaryRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    void paintEvent(QPainter &painter) override;
};

class VORLIN_GRID_EXPORT GridTableSummaryRowPrimitive : public GridSummaryRowPrimitive
{
public:
    using GridSummaryRowPrimitive::GridSummaryRowPrimitive;
    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSUMMARYROWPRIMITIVE_H
