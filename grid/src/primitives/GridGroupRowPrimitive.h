/*
 * Declares the drawing and mouse side of a group row, together with its branch button. The row and
 * the button each take a layout item at construction. The row keeps a pointer to the button and
 * lends it out through branchButton(), and the table variant changes only painting and the scroll
 * offsets.
 */
#ifndef VORLIN_GRIDGROUPROWPRIMITIVE_H
#define VORLIN_GRIDGROUPROWPRIMITIVE_H

#include <VorlinGrid/GridRowPrimitiveAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridTableGroupBranchButton;

// A group row: band, branch button and the caption " column: value".
class VORLIN_GRID_EXPORT GridGroupRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridGroupRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridGroupRowPrimitive() override;

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    GridTableGroupBranchButton *branchButton() const { return m_branch; }
    // The caption drawn for the row: " %1: %2" with the column caption and the group value.
    QString caption() const;

private:
    GridTableGroupBranchButton *m_branch;
};

// Adds no data of its own, so the inherited constructors are enough to build it.
class VORLIN_GRID_EXPORT GridTableGroupRowPrimitive : public GridGroupRowPrimitive
{
public:
    using GridGroupRowPrimitive::GridGroupRowPrimitive;
    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

// The expand button of a group row.
class VORLIN_GRID_EXPORT GridTableGroupBranchButton : public GraphicPrimitive
{
public:
    GridTableGroupBranchButton(GraphicPrimitive *parent, GridRowLayoutItem *item);
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    GridRowLayoutItem *item() const { return m_item; }

private:
    // Has no setter, so a button stays with the layout item it was built for.
    GridRowLayoutItem *m_item;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDGROUPROWPRIMITIVE_H
