#ifndef VORLIN_GRIDTABLEROWSIZINGOBJECT_H
#define VORLIN_GRIDTABLEROWSIZINGOBJECT_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

class GridRowLayoutItem;
class GridViewBase;

// Sizes one row live by dragging its edge.
class VORLIN_GRID_EXPORT GridTableRowSizingObject : public GridDragDropObject
{
    Q_OBJECT
public:
    // kind 1 sizes the height of rows stacked top to bottom, any other the width of rows side by side.
    GridTableRowSizingObject(GridRowLayoutItem *item, int kind);

    void beginEvent() override;
    void moveEvent(const QPoint &pos) override;
    void acceptEvent() override;
    bool isAccepted() const override { return true; }

    int kind() const { return m_kind; }
    int startSize() const { return m_startSize; }
    GridRow row() const { return m_row; }

protected:
    // The global cursor position; a seam for tests.
    virtual QPoint cursorPos() const;

private:
    QPointer<GridViewBase> m_view;
    int m_kind;
    QPoint m_start;
    GridRow m_row;
    int m_startSize = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEROWSIZINGOBJECT_H
