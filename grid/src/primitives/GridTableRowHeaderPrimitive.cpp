/*
 * Lays out and paints the header cell of a row, and turns mouse input on it into row focus or row
 * resizing. updateLayout divides the cell into parts for the frozen button, the quick selection
 * and the row indicator, and paintEvent draws the styled section with the indicator icon in its
 * part. The cursor, the press handler and the drag object all consult sizingZone, so a press on
 * the grip leaves the focus alone and can start a resize instead.
 */
#include "primitives/GridTableRowHeaderPrimitive.h"

#include <cmath>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QWidget>

#include "controller/GridModelController.h"
#include "graphics/GraphicControl.h"
#include "graphics/GridTableRowSizingObject.h"
#include "primitives/GridColumnQuickButtonPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridCellPainting.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Null for a null view or one that is not a table view; callers then treat the table options as
// switched off.
GridTableViewOptions *rowHeaderTableOptions(GridViewBase *view)
{
    auto *table = qobject_cast<GridTableView *>(view);
    return table ? table->tableOptions() : nullptr;
}
} // namespace

GridTableRowHeaderPrimitive::GridTableRowHeaderPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GraphicPrimitive(parent), m_item(item), m_frozenButton(new GridTableQuickRowFrozenButtonPrimitive(item, this))
{
    m_frozenButton->setVisibility(false);
}

// Looks at the options alone, so it can be true for a row whose own frozen button is hidden.
bool GridTableRowHeaderPrimitive::hasQuickButtons() const
{
    GridTableViewOptions *t = rowHeaderTableOptions(m_item ? m_item->view() : nullptr);
    return t && (t->rowsQuickSelection() || t->isRowFrozenButtonVisible());
}

void GridTableRowHeaderPrimitive::updateLayout()
{
    GridViewBase *view = m_item ? m_item->view() : nullptr;
    GridTableViewOptions *t = rowHeaderTableOptions(view);
    const QRect b = boundedRect();
    // Cleared first, so the early returns below leave no part from an earlier layout.
    m_indicator = QRect();
    m_frozenPart = QRect();
    m_selectPart = QRect();
    if (!m_item) {
        m_frozenButton->setVisibility(false);
        return;
    }
    const int kind = m_item->kind();
    const bool selectVisible = t && t->rowsQuickSelection() && kind >= 2 && kind <= 4;
    const bool frozenOption = t && t->isRowFrozenButtonVisible();
    GridModelController *controller = view ? view->modelController() : nullptr;
    // The button is offered only on a data row, pinned or not, that has a valid row without
    // children.
    const bool frozenVisible = frozenOption && (kind == GridRowLayoutItem::PinnedDataRow || kind == GridRowLayoutItem::DataRow)
            && m_item->gridRow().isValid() && !(controller && controller->hasChildren(m_item->gridRow()));
    m_frozenButton->setVisibility(frozenVisible);
    const bool indicator = t && t->columnsQuickCustomization() && !m_item->isRowStyle1();
    // The frozen part is counted by its option, not by the button's visibility, so its space stays
    // reserved on rows that hide the button. With all three parts, a width of 50 gives 16 each and
    // leaves 2 pixels unused at the right.
    const int parts = (frozenOption ? 1 : 0) + (selectVisible ? 1 : 0) + (indicator ? 1 : 0);
    // With no quick buttons the indicator takes the whole cell, or nothing if it is off.
    if (!frozenOption && !selectVisible) {
        m_indicator = indicator ? b : QRect();
        return;
    }
    const int part = parts > 0 ? b.width() / parts : b.width();
    int x = b.left();
    if (frozenOption) {
        m_frozenPart = QRect(x, b.top(), part, b.height());
        x += part;
        if (frozenVisible) {
            GridViewOptions *o = view->options();
            double z = o ? o->zoomFactor() : 1.0;
            if (!std::isfinite(z) || z <= 0)
                z = 1.0;
            const QSize hint = m_frozenButton->sizeHint();
            // The cap of a million keeps a huge zoom from overflowing the conversion to int.
            const QSize size(vln_roundHalfAway(qMin(hint.width() * z, 1e6)), vln_roundHalfAway(qMin(hint.height() * z, 1e6)));
            GraphicControl *c = control();
            m_frozenButton->setRect(QStyle::alignedRect(c ? c->layoutDirection() : Qt::LeftToRight, Qt::AlignCenter,
                    size, m_frozenPart));
        }
    }
    if (selectVisible) {
        m_selectPart = QRect(x, b.top(), part, b.height());
        x += part;
    }
    if (indicator)
        m_indicator = QRect(x, b.top(), part, b.height());
}

void GridTableRowHeaderPrimitive::paintEvent(QPainter &painter)
{
    // In row style 1 this primitive draws nothing itself, which is why mouseOverEvent updates the
    // item instead.
    if (!m_item || m_item->isRowStyle1())
        return;
    GraphicControl *c = control();
    GridViewBase *view = m_item->view();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view);
    if (!c || !layout)
        return;
    QWidget *grid = vln_gridWidget(view);
    // The grid's own style is preferred, with the control standing in when there is no grid
    // widget.
    QWidget *styleWidget = grid ? grid : static_cast<QWidget *>(c);
    QStyleOptionHeader option;
    option.initFrom(c);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (isMouseOverRecursive())
        option.state |= QStyle::State_MouseOver;
    option.orientation = Qt::Horizontal;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.rect = vln_shownStyleRect(&painter, boundedRect());
    vln_setNoAnimation(grid, true);
    styleWidget->style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, styleWidget);
    const int kind = m_item->kind();
    // While a new row is being edited, the focused row gives up its icon and the new row editor
    // shows one, focused or not.
    const bool showIndicator = (m_item->isFocused() && kind >= 1 && kind <= 3 && !layout->isNewRowEditing())
        || kind == GridRowLayoutItem::NewRowEditor;
    if (m_indicator.isEmpty() || !showIndicator)
        return;
    GridViewOptions *o = layout->options();
    const double zoom = o && o->zoomFactor() > 0 ? o->zoomFactor() : 1.0;
    // The icon side is 11 pixels scaled by the zoom and rounded half away from zero: a zoom of 1.5
    // gives 16.5, hence 17.
    const int side = qMin(vln_roundHalfAway(11 * zoom), 0xFFFF);
    int icon = 2;
    if (layout->isEditing())
        icon = layout->isModified() ? 14 : 13;
    const QRect r = QStyle::alignedRect(c->layoutDirection(), Qt::AlignCenter, QSize(side, side), m_indicator);
    painter.save();
    // Only icon 2 is turned, by a quarter about its own centre, when the orientation is 2. The
    // editing icons stay upright.
    if (icon == 2 && layout->orientation() == 2) {
        painter.translate(r.center());
        painter.rotate(90);
        painter.translate(-r.center());
    }
    vln_gridIcon(icon, r.size(), view ? view->grid() : nullptr).paint(&painter, r, Qt::AlignCenter);
    painter.restore();
}

// The strip along the row's trailing edge where resizing starts. It is empty for kinds outside 1
// to 3 or when the grip size is not positive, and an empty rectangle contains no point, so callers
// need no extra test.
QRect GridTableRowHeaderPrimitive::sizingZone() const
{
    if (!m_item || m_item->kind() < 1 || m_item->kind() > 3)
        return QRect();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_item->view());
    const int g = layout ? layout->rowSizingGripSize() : 0;
    if (g <= 0)
        return QRect();
    // QRect's bottom is its last pixel row, hence the added 1. A cell with top 10, height 20 and a
    // grip of 4 has bottom 29, and the zone covers 26 to 29.
    const QRect b = boundedRect();
    if (!layout || layout->orientation() == 1)
        return QRect(b.left(), b.bottom() - g + 1, b.width(), g);
    return QRect(b.right() - g + 1, b.top(), g, b.height());
}

void GridTableRowHeaderPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_item ? m_item->view() : nullptr);
    if (sizingZone().contains(pos))
        setCursor(layout && layout->orientation() == 2 ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        setCursor(QCursor());
}

void GridTableRowHeaderPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    // A press in the sizing zone is left unaccepted and moves no focus, as createDragDropObject
    // serves that area.
    if (!m_item || sizingZone().contains(pos) || !m_item->gridRow().isValid())
        return;
    if (!checkClickEvent(event, false, Qt::LeftButton))
        return;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_item->view());
    if (layout)
        layout->setFocusedRowIndex(m_item->rowIndex(), event->modifiers(),
                                   event->modifiers() & Qt::ControlModifier ? 0x1000 : 0);
    event->accept();
}

void GridTableRowHeaderPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }

void GridTableRowHeaderPrimitive::mouseOverEvent(const QPoint &)
{
    // The whole item is repainted in row style 1, since updating this primitive alone would show
    // no hover change.
    if (m_item && m_item->isRowStyle1())
        m_item->update();
    else
        update();
}

void GridTableRowHeaderPrimitive::mouseOutEvent()
{
    // Leaving needs the same repaint as entering, and the position is not used.
    mouseOverEvent(QPoint());
}

GridDragDropObject *GridTableRowHeaderPrimitive::createDragDropObject(const QPoint &pos)
{
    // Null outside the sizing zone, so a drag from elsewhere on the header starts no resize.
    if (!m_item || !sizingZone().contains(pos))
        return nullptr;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_item->view());
    return new GridTableRowSizingObject(m_item, layout ? layout->orientation() : 1);
}

VORLIN_END_NAMESPACE
