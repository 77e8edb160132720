#ifndef VORLIN_GRIDROWPRIMITIVEABSTRACT_H
#define VORLIN_GRIDROWPRIMITIVEABSTRACT_H

#include <VorlinGrid/ScrollableGraphicPrimitive.h>

class QStyleOptionViewItem;

VORLIN_BEGIN_NAMESPACE

class GridRowLayoutItem;
class GridViewBase;

// The common drawing of data, group and summary rows: background, grid lines and group indent bands.
class VORLIN_GRID_EXPORT GridRowPrimitiveAbstract : public ScrollableGraphicPrimitive
{
public:
    GridRowPrimitiveAbstract(GraphicPrimitive *parent, GridRowLayoutItem *item);

    GridRowLayoutItem *item() const { return m_item; }
    GridViewBase *view() const;

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void paintBorder(QPainter &painter) override;

    virtual void updateBorders();
    virtual QRect dataRect(bool excludeSeparator) const;
    virtual void drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option);

protected:
    // The row's width and height corrected for columns fixed at either end.
    QSize correctedSize() const;
    void paintIndentBands(QPainter &painter);

private:
    GridRowLayoutItem *m_item;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWPRIMITIVEABSTRACT_H
