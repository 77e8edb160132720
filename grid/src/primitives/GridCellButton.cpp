/*
 * Turns a column's button description into a filled tool button style option and a cached width.
 * The constructor measures the width through initStyleOption, so the measurement uses the same
 * icon size, font and text that callers of that method get. The column is held by a guarded
 * pointer, and a missing column, view or grid leads to the application's font and style and a zoom
 * of 1.0.
 */
#include "primitives/GridCellButton.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridCellButton::GridCellButton(GridColumn *column, int iconKind, const QIcon &icon, const QString &text,
                               const QString &toolTip, ItemPosition position, int activatePolicy)
    : m_column(column), m_iconKind(iconKind), m_icon(icon), m_text(text), m_toolTip(toolTip), m_position(position),
      m_policy(activatePolicy)
{
    updateWidth();
}

QIcon GridCellButton::buttonIcon() const
{
    if (!m_icon.isNull())
        return m_icon;
    static const int kinds[] = { 21, 23, 20, 19 };
    // Kind 0 picks theme icon 21 and kind 3 picks 19; a kind outside the table gives an empty
    // icon.
    if (m_iconKind < 0 || m_iconKind > 3)
        return QIcon();
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    return vln_gridIcon(kinds[m_iconKind], QSize(), view ? view->grid() : nullptr);
}

void GridCellButton::initStyleOption(QStyleOptionToolButton &option) const
{
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    QWidget *grid = vln_gridWidget(view);
    GridViewOptions *o = view ? view->options() : nullptr;
    // initFrom overwrites the state and font metrics, so it has to run before the lines below set
    // them.
    if (grid)
        option.initFrom(grid);
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_ToolButton;
    option.features = QStyleOptionToolButton::None;
    option.arrowType = Qt::NoArrow;
    // A zoom of zero or less counts as 1.0. With a metric of 16 and a zoom of 1.5 the side is 24.
    const double zoom = o && o->zoomFactor() > 0 ? o->zoomFactor() : 1.0;
    const int side = vln_roundHalfAway(zoom * vln_getPixelMetric(QStyle::PM_SmallIconSize, grid));
    option.iconSize = QSize(side, side);
    option.icon = buttonIcon();
    option.font = vln_scaledFont(o ? o->cellFont() : (grid ? grid->font() : QApplication::font()), zoom);
    option.fontMetrics = QFontMetrics(option.font);
    option.text = m_text;
    option.toolButtonStyle = m_text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon;
    if (o && o->cellButtonAutoRaise())
        option.state |= QStyle::State_AutoRaise;
}

// The result is cached, so call this again after a change of zoom, font or style.
void GridCellButton::updateWidth()
{
    QStyleOptionToolButton option;
    initStyleOption(option);
    QSize size = option.iconSize;
    // A 16 pixel icon with 40 pixels of text asks the style for a content width of 59.
    if (!m_text.isEmpty())
        size.rwidth() += option.fontMetrics.size(Qt::TextSingleLine, m_text).width() + 3;
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    QWidget *grid = vln_gridWidget(view);
    QStyle *style = grid ? grid->style() : QApplication::style();
    m_width = style->sizeFromContents(QStyle::CT_ToolButton, &option, size, grid).width();
}

VORLIN_END_NAMESPACE
