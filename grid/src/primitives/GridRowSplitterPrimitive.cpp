/*
 * Paints the strip beside the fixed rows by having the style draw a splitter of ordinary size into
 * a transparent pixmap, which is then scaled into the strip's rectangle.
 */
#include "primitives/GridRowSplitterPrimitive.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"

VORLIN_BEGIN_NAMESPACE

GridRowSplitterPrimitive::GridRowSplitterPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

void GridRowSplitterPrimitive::paintEvent(QPainter &painter)
{
    const QRect b = boundedRect();
    GraphicControl *c = control();
    if (b.isEmpty() || !c)
        return;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    // Without a layout the strip is taken to lie along horizontal rows.
    const bool horizontal = !layout || layout->orientation() == 1;
    // The style draws a splitter of 20 pixels; it is squeezed into the thin strip.
    const QSize strip = horizontal ? QSize(b.width(), 20) : QSize(20, b.height());
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The pixmap is sized in device pixels: at a ratio of 1.5 a strip of 200 by 20 gets 300 by 30,
    // while the option below goes on in 200 by 20.
    QPixmap pixmap(QSize(vln_roundHalfAway(strip.width() * dpr), vln_roundHalfAway(strip.height() * dpr)));
    if (pixmap.isNull())
        return;
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is used as a source.
        QPainter p(&pixmap);
        QStyleOptionHeader option;
        option.initFrom(c);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.rect = QRect(QPoint(0, 0), strip);
        option.section = -1;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        QWidget *grid = vln_gridWidget(m_view);
        QWidget *styleWidget = grid ? grid : static_cast<QWidget *>(c);
        // The grid may be null here; the call then does nothing and the control's style is used.
        vln_setNoAnimation(grid, true);
        styleWidget->style()->drawControl(QStyle::CE_Splitter, &option, &p, styleWidget);
    }
    painter.drawPixmap(b, pixmap);
}

VORLIN_END_NAMESPACE
