#ifndef VORLIN_GRIDZOOMINDICATORPRIMITIVE_H
#define VORLIN_GRIDZOOMINDICATORPRIMITIVE_H

#include <QtCore/QPointer>
#include <QtGui/QFont>

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// The large percentage shown over a view after its zoom changed; it fades out over 300 ms.
class VORLIN_GRID_EXPORT GridZoomIndicatorPrimitive : public GraphicPrimitive
{
public:
    GridZoomIndicatorPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridZoomIndicatorPrimitive() override;

    void updateGeometry();
    QFont indicatorFont() const;
    // The percentage text for the view's zoom factor, halves away from zero.
    QString text() const;
    bool isRestarting() const { return m_restart; }

    void paintEvent(QPainter &painter) override;

private:
    QPointer<GridViewBase> m_view;
    bool m_restart = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDZOOMINDICATORPRIMITIVE_H
