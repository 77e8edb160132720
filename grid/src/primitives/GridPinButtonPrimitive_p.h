#ifndef VORLIN_GRIDPINBUTTONPRIMITIVE_P_H
#define VORLIN_GRIDPINBUTTONPRIMITIVE_P_H

#include <QtCore/QPointer>

#include "primitives/GridShadeButtonPrimitive.h"

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// The pin of the filter panel: shows whether the panel hides itself. The panel handles the click;
// the button only follows the view's option.
class VORLIN_GRID_EXPORT GridPinButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridPinButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    GridViewBase *view() const { return m_view; }
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;

private:
    // The view may go before the panel that holds the button.
    QPointer<GridViewBase> m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPINBUTTONPRIMITIVE_P_H
