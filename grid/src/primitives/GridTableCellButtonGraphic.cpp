/*
 * Draws one button inside a table cell, tracks how much width it takes up and turns a mouse
 * release into the column's buttonClicked signal. The owning cell drives it: its
 * updateButtonsState calls step, reads the resulting width and sets the rectangle, while hover and
 * click events here call back into that same method.
 */
#include "primitives/GridTableCellButtonGraphic.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableCellPrimitive.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr int kSlideStep = 2;
}

GridTableCellButtonGraphic::GridTableCellButtonGraphic(GridTableCellPrimitive *cell, GridCellButton *button)
    : GraphicPrimitive(cell), m_cell(cell), m_button(button)
{
    setId(12);
    setVisibility(false);
}

// Showing without animation jumps to full width; otherwise the width moves by 2 per call. With a
// full width of 5 it grows 2, 4, 5 and becomes visible at 5, so a partly opened button takes room
// but is not drawn. Hiding drops visibility at once and then gives the room back as 3, 1, 0,
// whatever animated says.
bool GridTableCellButtonGraphic::step(bool shown, bool animated)
{
    m_shown = shown;
    const int full = m_button ? qMax(0, m_button->width()) : 0;
    if (shown && !animated) {
        m_currentWidth = full;
        setVisibility(true);
        return false;
    }
    if (shown) {
        m_currentWidth = qMin(m_currentWidth + kSlideStep, full);
        if (m_currentWidth >= full)
            setVisibility(true);
        return m_currentWidth < full;
    }
    setVisibility(false);
    const int previous = m_currentWidth;
    m_currentWidth = qMax(0, m_currentWidth - kSlideStep);
    // A previous width of 2 or less has just reached 0, so no further step is needed.
    return previous > kSlideStep;
}

void GridTableCellButtonGraphic::paintEvent(QPainter &painter)
{
    GraphicControl *c = control();
    if (!m_button || !c)
        return;
    GridViewBase *view = m_cell ? m_cell->view() : nullptr;
    QWidget *grid = vln_gridWidget(view);
    QWidget *styleWidget = grid ? grid : static_cast<QWidget *>(c);
    QStyleOptionToolButton option;
    m_button->initStyleOption(option);
    option.rect = boundedRect();
    option.palette = c->palette();
    // The state bits are cleared first so that they come from this cell's graphic, not from
    // whatever the shared button option carried.
    option.state &= ~(QStyle::State_Enabled | QStyle::State_Active | QStyle::State_MouseOver | QStyle::State_Sunken
                      | QStyle::State_Raised);
    if (m_enabled)
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
    option.state |= (isPressed() && isMouseOver()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    vln_setNoAnimation(grid, true);
    styleWidget->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, styleWidget);
}

void GridTableCellButtonGraphic::mouseMoveEvent(const QPoint &, QMouseEvent *) { }

void GridTableCellButtonGraphic::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridTableCellButtonGraphic::mouseReleaseEvent(const QPoint &, QMouseEvent *)
{
    // The click counts when the release happens over the same button that was pressed. The index
    // sent is the button's place in the cell's list, the same number buttonStateChanged uses.
    if (m_enabled && isPressed() && isMouseOver() && m_cell && m_button) {
        const int index = int(m_cell->buttonGraphics().indexOf(this));
        GridViewBase *view = m_cell->view();
        auto *column = qobject_cast<GridColumn *>(view ? view->column(m_cell->columnIndex()) : nullptr);
        if (column) {
            // The table column class is not there yet: handlers know the column as the signal's sender.
            CellButtonClickEventArgs args(index, nullptr, m_cell->row());
            Q_EMIT column->buttonClicked(&args);
        }
        m_cell->updateButtonsState();
    }
    update();
}

void GridTableCellButtonGraphic::mouseOverEvent(const QPoint &)
{
    // The cell's hover test includes its children, so entering or leaving a button can change
    // which buttons are wanted.
    if (m_cell) {
        m_cell->updateButtonsState();
        m_cell->update();
    }
}

void GridTableCellButtonGraphic::mouseOutEvent()
{
    mouseOverEvent(QPoint());
}

void GridTableCellButtonGraphic::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    const QString tip = m_button ? m_button->toolTip() : QString();
    if (!event)
        return;
    if (!tip.isEmpty()) {
        QToolTip::showText(event->globalPos(), tip, control());
        event->accept();
    } else {
        // Without a tip the event's accepted flag is left as it came.
        QToolTip::hideText();
    }
}

VORLIN_END_NAMESPACE
