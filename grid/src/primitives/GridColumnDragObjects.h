#ifndef VORLIN_GRIDCOLUMNDRAGOBJECTS_H
#define VORLIN_GRIDCOLUMNDRAGOBJECTS_H

#include <QtCore/QPointer>
#include <QtGui/QCursor>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinGrid/GridTranslucentWindow.h>

VORLIN_BEGIN_NAMESPACE

class ColumnArrowWidget;
class DragColumnWidget;
class GridColumnBase;
class GridColumnPrimitive;
class GridViewBase;

// Moves a column (or band) header inside one view: reorders, regroups, or hides it outside the view.
class VORLIN_GRID_EXPORT GridTableDragColumnObject : public GridDragDropObject
{
    Q_OBJECT
public:
    // Directions of the four arrows.
    enum Arrow { EndArrow = 0, StartArrow = 1, BelowArrow = 2, AboveArrow = 3 };

    GridTableDragColumnObject(const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);
    ~GridTableDragColumnObject() override;

    // The drag object of the view's kind for a drag started on a header, tab or card field.
    static GridTableDragColumnObject *create(const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);

    GridViewBase *view() const { return m_view; }
    GridColumnBase *column() const { return m_column; }
    DragColumnWidget *dragWindow() const { return m_dragWindow; }
    ColumnArrowWidget *arrow(Arrow which) const { return m_arrows[which]; }
    bool removeFlag() const { return m_remove; }
    int groupDropIndex() const { return m_groupDropIndex; }
    int columnDropIndex() const { return m_columnDropIndex; }

    void beginEvent() override;
    void moveEvent(const QPoint &pos) override;
    void acceptEvent() override;
    void endEvent() override;

    virtual bool checkDrop(const QPoint &point, GridColumnPrimitive *target);
    virtual bool checkGroupDrop(const QPoint &point, GraphicPrimitive *groupPanel, GridColumnBase *column);
    virtual bool checkCardDrop(const QPoint &point, GraphicPrimitive *chooserPanel, GridColumnBase *column);
    virtual void resetDrop();
    virtual GridColumnPrimitive *lastTarget() const;
    virtual bool isHorizontal() const;
    virtual void autoScroll(const QPoint &point);

    // Remove state for a pointer over a field chooser (over), in card mode or not, inside the view or not.
    void updateRemoveState(bool overChooser, bool chooserCardMode, bool inside);

protected:
    void hideArrows();
    void showTargetArrows(GraphicPrimitive *target, int zone);
    void placeArrow(Arrow which, const QPoint &globalCentre);
    QRect visibleHeaderRect() const;

    QPointer<GridViewBase> m_view;
    QPointer<GridColumnBase> m_column;
    QPoint m_grabPoint;
    // Children of the grid widget: they go with it if it goes first.
    QPointer<DragColumnWidget> m_dragWindow;
    QCursor m_removeCursor;
    bool m_remove = false;
    int m_groupDropIndex = -1;
    int m_columnDropIndex = -1;
    QPointer<ColumnArrowWidget> m_arrows[4];
};

// The column drag of banded views: moves columns between bands and band rows, and bands between levels.
class VORLIN_GRID_EXPORT GridBandedTableDragColumnObject : public GridTableDragColumnObject
{
    Q_OBJECT
public:
    using GridTableDragColumnObject::GridTableDragColumnObject;
    int targetBandIndex() const { return m_targetBandIndex; }
    void setTargetBandIndex(int index) { m_targetBandIndex = index; }
    int targetRowIndex() const { return m_targetRowIndex; }
    void setTargetRowIndex(int index) { m_targetRowIndex = index; }
    int newRowIndex() const { return m_newRowIndex; }
    void setNewRowIndex(int index) { m_newRowIndex = index; }
    int nestPosition() const { return m_nestPosition; }
    void setNestPosition(int position) { m_nestPosition = position; }

    void acceptEvent() override;
    bool checkDrop(const QPoint &point, GridColumnPrimitive *target) override;
    void resetDrop() override;
    GridColumnPrimitive *lastTarget() const override;

private:
    void showNestArrows(GridColumnPrimitive *target, int zone);
    int m_targetBandIndex = -1;
    int m_targetRowIndex = -1;
    int m_newRowIndex = -1;
    int m_nestPosition = 0;
};

// The column drag of card views: vertical, never scrolls the view.
class VORLIN_GRID_EXPORT GridCardColumnDragObject : public GridTableDragColumnObject
{
    Q_OBJECT
public:
    using GridTableDragColumnObject::GridTableDragColumnObject;
    bool isHorizontal() const override { return false; }
    void autoScroll(const QPoint &) override { }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNDRAGOBJECTS_H
