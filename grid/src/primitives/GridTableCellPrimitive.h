#ifndef VORLIN_GRIDTABLECELLPRIMITIVE_H
#define VORLIN_GRIDTABLECELLPRIMITIVE_H

#include <QtCore/QList>

#include <VorlinGrid/GridTableCellPrimitiveAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridCellButton;
class GridTableCellButtonGraphic;

// The cell of table views: its column's value, its cell buttons, its in-place editor.
class VORLIN_GRID_EXPORT GridTableCellPrimitive : public GridTableCellPrimitiveAbstract
{
public:
    GridTableCellPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                           GridColumnBase *column);
    ~GridTableCellPrimitive() override;

    void wheelEvent(const QPoint &pos, QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;
    void timeoutEvent() override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    void updateContent() override;
    void editorMousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void editorMouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;

    void addButtonGraphic(GridCellButton *button);
    void clearButtonGraphics();
    const QList<GridTableCellButtonGraphic *> &buttonGraphics() const { return m_buttons; }
    void updateButtonsState();
    void updateEditorWidget();

protected:
    void prepareWidgetPlace() override;

private:
    // Where the style puts an item's text in the bounds.
    QRect textRect(const QRect &bounds) const;
    QList<GridTableCellButtonGraphic *> m_buttons;
    // The widget margins were not worked out: no button or widget needed them.
    bool m_marginsStale = true;
};

// The cell of tree views: the first model column is indented by one step per tree level, with
// the style's branch lines and expand button in the indentation.
class VORLIN_GRID_EXPORT GridTreeCellPrimitive : public GridTableCellPrimitive
{
public:
    using GridTableCellPrimitive::GridTableCellPrimitive;

    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOutEvent() override;
    void paintContent(QPainter *painter, const GridEditorStyleOption &option) override;
    int contentIndent() const override;

    // Tree levels of the cell's node (0 outside the first model column) and the button's place.
    int treeDepth() const;
    QRect expandButtonRect() const;
    bool isButtonHovered() const { return m_buttonHovered; }

private:
    int indentation() const;
    void paintExpandMark(
            QPainter *painter, const QStyleOptionViewItem &branch, const GridEditorStyleOption &option) const;
    bool m_buttonHovered = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECELLPRIMITIVE_H
