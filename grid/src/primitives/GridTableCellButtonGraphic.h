#ifndef VORLIN_GRIDTABLECELLBUTTONGRAPHIC_H
#define VORLIN_GRIDTABLECELLBUTTONGRAPHIC_H

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridCellButton;
class GridTableCellPrimitive;

// One cell button inside one cell; it slides in and out by its current width.
class VORLIN_GRID_EXPORT GridTableCellButtonGraphic : public GraphicPrimitive
{
public:
    GridTableCellButtonGraphic(GridTableCellPrimitive *cell, GridCellButton *button);

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;

    GridTableCellPrimitive *cell() const { return m_cell; }
    GridCellButton *button() const { return m_button; }
    bool isShown() const { return m_shown; }
    int currentWidth() const { return m_currentWidth; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // One animation step toward the wanted visibility; true while the button still moves.
    bool step(bool shown, bool animated);

private:
    GridTableCellPrimitive *m_cell;
    GridCellButton *m_button;
    bool m_shown = false;
    int m_currentWidth = 0;
    bool m_enabled = true;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECELLBUTTONGRAPHIC_H
