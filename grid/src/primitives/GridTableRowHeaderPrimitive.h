#ifndef VORLIN_GRIDTABLEROWHEADERPRIMITIVE_H
#define VORLIN_GRIDTABLEROWHEADERPRIMITIVE_H

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridRowLayoutItem;
class GridTableQuickRowFrozenButtonPrimitive;

// The header beside a row: the row indicator, and the room of the row's quick buttons.
class VORLIN_GRID_EXPORT GridTableRowHeaderPrimitive : public GraphicPrimitive
{
public:
    GridTableRowHeaderPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);

    void updateLayout() override;
    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    bool hasQuickButtons() const;
    GridRowLayoutItem *item() const { return m_item; }
    QRect indicatorRect() const { return m_indicator; }
    // The parts the header is split into: frozen button, quick selection button, indicator.
    QRect frozenButtonPart() const { return m_frozenPart; }
    QRect selectButtonPart() const { return m_selectPart; }
    QRect sizingZone() const;
    // The row's pin; a child of the header, shown for data rows without children.
    GridTableQuickRowFrozenButtonPrimitive *frozenButton() const { return m_frozenButton; }

private:
    GridRowLayoutItem *m_item;
    GridTableQuickRowFrozenButtonPrimitive *m_frozenButton;
    QRect m_indicator;
    QRect m_frozenPart;
    QRect m_selectPart;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEROWHEADERPRIMITIVE_H
