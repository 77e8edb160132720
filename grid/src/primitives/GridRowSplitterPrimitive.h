#ifndef VORLIN_GRIDROWSPLITTERPRIMITIVE_H
#define VORLIN_GRIDROWSPLITTERPRIMITIVE_H

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// The 5-pixel strip between the fixed rows and the scrolling rows.
class VORLIN_GRID_EXPORT GridRowSplitterPrimitive : public GraphicPrimitive
{
public:
    GridRowSplitterPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    void paintEvent(QPainter &painter) override;
    GridViewBase *view() const { return m_view; }

private:
    GridViewBase *m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDROWSPLITTERPRIMITIVE_H
