/*
 * Draws the pin glyph of the filter panel and gives its DPI-scaled size. Painting asks the view
 * for the auto-hide option each time, so the button keeps no copy that could go stale.
 */
#include "primitives/GridPinButtonPrimitive_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "graphics/GraphicControl.h"
#include "views/GridBase.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "primitives/GridContrast_p.h"

VORLIN_BEGIN_NAMESPACE

GridPinButtonPrimitive::GridPinButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridShadeButtonPrimitive(parent), m_view(view)
{ }

QSize GridPinButtonPrimitive::sizeHint() const
{
    return vln_DPIScaled(QSize(13, 13), control());
}

void GridPinButtonPrimitive::paintEvent(QPainter &painter)
{
    const QRect bounds = boundedRect();
    // The icon is 2 pixels smaller than the bounds in each direction, so bounds of 2 or less would
    // leave it no area. Bounds of 13 by 13 give an 11 by 11 icon with a margin of 1.
    if (bounds.width() <= 2 || bounds.height() <= 2)
        return;
    painter.save();
    // With the button held but the pointer moved off it, the glyph is drawn unshifted.
    if (isPressed() && isMouseOver())
        painter.translate(1.0, 1.0);
    // Without a shade colour the glyph takes the pen: the control's text colour, or whichever of black
    // and white reads where a theme pairs a mid-tone window with dark text.
    if (GraphicControl *c = control()) {
        const QPalette pal = c->palette();
        const QColor back = pal.color(c->backgroundRole());
        painter.setPen(vln_gridReadableOn(pal.color(QPalette::WindowText), back));
    }
    // A view that is gone or has no options counts as not hiding.
    const bool autoHide = m_view && m_view->options() && m_view->options()->filterAutoHide();
    const QIcon icon
            = GridBase::themeManager()->getIcon(autoHide ? GridThemeManager::IconPinned : GridThemeManager::IconPin);
    const QSize size(bounds.width() - 2, bounds.height() - 2);
    const QRect target = QStyle::alignedRect(
            control() ? control()->layoutDirection() : Qt::LeftToRight, Qt::AlignCenter, size, bounds);
    icon.paint(&painter, target, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.restore();
}

VORLIN_END_NAMESPACE
