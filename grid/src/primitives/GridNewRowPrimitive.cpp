/*
 * Paints the row that opens the new-row editor and handles the click on it. Painting fills the
 * row, draws a header section with an icon at its start and centres the caption in the rest;
 * unless the orientation is horizontal, the header sits on top and the caption is turned. Options
 * and orientation come from the view's rows layout, which also opens the editor. Without a control
 * or options nothing is painted.
 */
#include "primitives/GridNewRowPrimitive.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridNewRowPrimitive::GridNewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

QRect GridNewRowPrimitive::editorRect() const
{
    return rect();
}

void GridNewRowPrimitive::paintEvent(QPainter &painter)
{
    GraphicControl *c = control();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridViewOptions *o = layout ? layout->options() : nullptr;
    const QRect b = boundedRect();
    if (!c || !o || b.isEmpty())
        return;
    QWidget *grid = vln_gridWidget(m_view);
    QWidget *styleWidget = grid ? grid : static_cast<QWidget *>(c);
    QStyleOptionHeader option;
    option.initFrom(c);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.section = -1;
    option.orientation = Qt::Horizontal;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.rect = b;
    painter.fillRect(b, option.palette.brush(QPalette::AlternateBase));
    const bool horizontal = layout->orientation() == 1;
    // Clamped to the row, so the text rectangle cannot get a negative size. A horizontal row 200
    // wide with an extent of 18 leaves the text 18 to 199, which is 182 wide, as setLeft() moves
    // only one edge.
    const int extent = qBound(0, layout->rowHeaderExtent(), horizontal ? b.width() : b.height());
    QRect textRect = b;
    if (horizontal) {
        option.rect = QRect(b.left(), b.top(), extent, b.height());
        textRect.setLeft(b.left() + extent);
    } else {
        option.rect = QRect(b.left(), b.top(), b.width(), extent);
        textRect.setTop(b.top() + extent);
    }
    const double zoom = o->zoomFactor() > 0 ? o->zoomFactor() : 1.0;
    if (extent != 0) {
        painter.save();
        vln_setNoAnimation(grid, true);
        // Only the copy gets the rectangle meant for the style; option.rect stays unchanged
        // because the icon is centred in it afterwards.
        QStyleOptionHeader shown = option;
        shown.rect = vln_shownStyleRect(&painter, option.rect);
        styleWidget->style()->drawControl(QStyle::CE_HeaderSection, &shown, &painter, styleWidget);
        painter.restore();
        const int side = qMin(vln_roundHalfAway(11 * zoom), 0xFFFF);
        const QRect iconRect = QStyle::alignedRect(c->layoutDirection(), Qt::AlignCenter, QSize(side, side), option.rect);
        vln_gridIcon(GridThemeManager::IconKind(18), iconRect.size(), m_view ? m_view->grid() : nullptr)
            .paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    painter.save();
    if (!horizontal) {
        painter.rotate(-90);
        // With the painter turned by -90 degrees, a device point (x, y) is written as (-y, x), and
        // the extra -1 accounts for the pixel's own size. Device rows 18 to 199 become x from -200
        // to -19, again 182 wide.
        textRect = QRect(QPoint(-textRect.bottom() - 1, textRect.left()), QPoint(-textRect.top() - 1, textRect.right()));
    }
    const QString text = painter.fontMetrics().elidedText(o->newRowText(), Qt::ElideRight, textRect.width());
    QFont font = styleWidget->font();
    font.setWeight(QFont::Bold);
    painter.setFont(vln_scaledFont(font, zoom));
    GridThemeManager *theme = GridBase::themeManager();
    QColor ink = theme ? theme->shadePalette().color(QPalette::WindowText) : option.palette.color(QPalette::WindowText);
    // The shade palette is made for the header look; on the alternate base it must still read.
    const QColor back = option.palette.color(QPalette::AlternateBase);
    // Gray values run from 0 to 255. Ink 200 on background 245 differs by 45, so it turns black;
    // the replacement is at least 127 away from the background in either case.
    if (qAbs(qGray(ink.rgb()) - qGray(back.rgb())) < 96)
        ink = qGray(back.rgb()) > 128 ? QColor(Qt::black) : QColor(Qt::white);
    painter.setPen(ink);
    vln_drawText(&painter, text, textRect, Qt::AlignCenter);
    painter.restore();
}

void GridNewRowPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    GraphicControl *c = control();
    // Letting go of the button away from the row cancels the click; the repaint below happens
    // either way.
    if (event && c && c->dragDropState() != 2 && event->button() == Qt::LeftButton && !isDoubleClicked()
        && isMouseOver()) {
        if (GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view))
            layout->showNewRowEditor();
    }
    update();
}

VORLIN_END_NAMESPACE
