#ifndef VORLIN_GRIDNEWROWPRIMITIVE_H
#define VORLIN_GRIDNEWROWPRIMITIVE_H

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// The row the user clicks to start entering a new record.
class VORLIN_GRID_EXPORT GridNewRowPrimitive : public GraphicPrimitive
{
public:
    GridNewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    void paintEvent(QPainter &painter) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    // Where the engine shows its new-row editor row while the new row is edited.
    virtual QRect editorRect() const;
    QRect editorRowRect() const { return editorRect(); }
    GridViewBase *view() const { return m_view; }

private:
    GridViewBase *m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDNEWROWPRIMITIVE_H
