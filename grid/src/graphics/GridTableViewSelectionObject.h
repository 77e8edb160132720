#ifndef VORLIN_GRIDTABLEVIEWSELECTIONOBJECT_H
#define VORLIN_GRIDTABLEVIEWSELECTIONOBJECT_H

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>

#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridDragDropObject.h>

VORLIN_BEGIN_NAMESPACE

class GridRowsPrimitiveAbstract;
class GridViewBase;

// The rubber band drawn over the rows area while a block is selected with the mouse.
class VORLIN_GRID_EXPORT GridTableSelectionRubberBand : public GraphicPrimitive
{
public:
    explicit GridTableSelectionRubberBand(GraphicPrimitive *parent);
    void paintEvent(QPainter &painter) override;
};

// Selects a block of rows by dragging over the rows area, scrolling while the mouse is outside.
class VORLIN_GRID_EXPORT GridViewSelectionObject : public GridDragDropObject
{
    Q_OBJECT
public:
    static constexpr int AutoScrollInterval = 1000;

    // pos is in the rows area's client coordinates.
    GridViewSelectionObject(GridViewBase *view, const QPoint &pos);
    ~GridViewSelectionObject() override;

    bool event(QEvent *event) override;
    void beginEvent() override;
    void moveEvent(const QPoint &pos) override;
    void endEvent() override;
    virtual void selectTo(const QPoint &pos) = 0;

    GridTableSelectionRubberBand *band() const { return m_band; }
    int anchorRow() const { return m_anchorRow; }
    bool isAutoScrolling() const { return m_timer.isActive(); }
    int autoScrollTimerId() const { return m_timer.timerId(); }
    QPoint lastPoint() const { return m_last; }

protected:
    // The row under a point of the rows area's client coordinates, and whether the point lies inside it.
    int rowAt(const QPoint &pos, bool *inside, QPoint *offset) const;
    GridRowsPrimitiveAbstract *rowsArea() const;

    QPointer<GridViewBase> m_view;
    GridTableSelectionRubberBand *m_band = nullptr;
    QPoint m_last;
    int m_anchorRow = -1;
    QPoint m_anchorOffset;
    bool m_anchorInside = false;
    QBasicTimer m_timer;
};

class VORLIN_GRID_EXPORT GridTableViewSelectionObject : public GridViewSelectionObject
{
    Q_OBJECT
public:
    GridTableViewSelectionObject(GridViewBase *view, const QPoint &pos);
    void selectTo(const QPoint &pos) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEWSELECTIONOBJECT_H
