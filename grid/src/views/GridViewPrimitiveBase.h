#ifndef VORLIN_GRIDVIEWPRIMITIVEBASE_H
#define VORLIN_GRIDVIEWPRIMITIVEBASE_H

#include <QtCore/QObject>

#include <VorlinGrid/ScrollableGraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;
class GraphicControl;

// The root primitive of a view, hosted by the grid's viewport. The view core drives it
// through the hooks below; the concrete views' roots lay out and paint their areas.
class VORLIN_GRID_EXPORT GridViewPrimitiveBase : public QObject, public ScrollableGraphicPrimitive
{
    Q_OBJECT
public:
    explicit GridViewPrimitiveBase(GraphicControl *control);
    ~GridViewPrimitiveBase() override;

    GridViewBase *view() const { return m_view; }
    virtual void initialize(GridViewBase *view);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }

    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;

    // Hooks of the view's apply pass.
    virtual void updateMetrics();
    virtual void pruneSavedRowValues(bool all);
    virtual void resetRowItems();
    virtual void resetRowHeights();
    virtual void layoutRows();
    virtual void updateRows();
    virtual void invalidateColumnHeaderLayout(bool columnsChanged);
    virtual void updateFocusedGP();
    virtual void zoomFactorChanged();

private:
    GridViewBase *m_view = nullptr;
    int m_orientation = 1;
    Q_DISABLE_COPY(GridViewPrimitiveBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWPRIMITIVEBASE_H
