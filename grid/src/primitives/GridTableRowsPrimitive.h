/*
 * Plugs into GridRowsPrimitiveAbstract through virtual overrides, so code holding the base type
 * gets this class's own layout pass, fixed row heights, drag object and layout engine; it adds no
 * public calls beyond its constructor.
 */
#ifndef VORLIN_GRIDTABLEROWSPRIMITIVE_H
#define VORLIN_GRIDTABLEROWSPRIMITIVE_H

#include <VorlinGrid/GridRowsPrimitiveAbstract.h>

VORLIN_BEGIN_NAMESPACE

// The rows area of table, banded and tree views.
class VORLIN_GRID_EXPORT GridTableRowsPrimitive : public GridRowsPrimitiveAbstract
{
public:
    GridTableRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    ~GridTableRowsPrimitive() override;

    void updateLayout() override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;
    void updateFixedRowsHeight() override;
    GridRowsLayoutEngine *createLayoutEngine() override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEROWSPRIMITIVE_H
