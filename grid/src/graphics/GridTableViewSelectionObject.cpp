/*
 * Selects a block of rows and columns by dragging from an anchor row. The constructor finds the
 * anchor; each move scrolls if the pointer is outside, places the band between anchor and pointer,
 * and selects at once unless the rubber band option is on. endEvent selects in either case. The
 * band's rectangle is kept up to date even while hidden, because selectTo reads the columns from
 * it. A timer repeats the last move so that scrolling goes on under a resting mouse.
 */
#include "graphics/GridTableViewSelectionObject.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionRubberBand>
#include <QtWidgets/QWidget>

#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridColumnBase.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridRowsLayoutEngine.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Rules are written for rows stacked top to bottom: "along" is y, "across" is x; orientation 2 swaps them.
int alongOf(const QPoint &p, bool horizontal)
{
    return horizontal ? p.y() : p.x();
}
int acrossOf(const QPoint &p, bool horizontal)
{
    return horizontal ? p.x() : p.y();
}
QPoint makePoint(int alongValue, int acrossValue, bool horizontal)
{
    return horizontal ? QPoint(acrossValue, alongValue) : QPoint(alongValue, acrossValue);
}
} // namespace

GridTableSelectionRubberBand::GridTableSelectionRubberBand(GraphicPrimitive *parent) : GraphicPrimitive(parent)
{
    setTransparent(true);
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
    // Hidden until beginEvent has read the rubber band option.
    setVisibility(false);
}

void GridTableSelectionRubberBand::paintEvent(QPainter &painter)
{
    GraphicControl *c = control();
    if (!c)
        return;
    QStyleOptionRubberBand option;
    option.initFrom(c);
    option.shape = QRubberBand::Rectangle;
    option.opaque = true;
    option.rect = boundedRect();
    c->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, c);
}

GridViewSelectionObject::GridViewSelectionObject(GridViewBase *view, const QPoint &pos)
    : GridDragDropObject(GridRowsPrimitiveAbstract::of(view)), m_view(view)
{
    GridRowsPrimitiveAbstract *rows = rowsArea();
    if (rows)
        m_band = new GridTableSelectionRubberBand(rows);
    // The offset is stored with the row so that the anchor can be found again after scrolling has
    // moved the row.
    m_anchorRow = rowAt(pos, &m_anchorInside, &m_anchorOffset);
}

GridViewSelectionObject::~GridViewSelectionObject()
{
    m_timer.stop();
    delete m_band;
}

GridRowsPrimitiveAbstract *GridViewSelectionObject::rowsArea() const
{
    return GridRowsPrimitiveAbstract::of(m_view);
}

// Finds the last row of kinds 1 to 4 up to the point, and returns -1 when there is none or the
// view has no layout. inside tells only whether the point is not past that row's far edge: with
// rows at 0..19 and 20..39, a point at 50 gives the second row, inside false and an along offset
// of 30. On -1 the offset is left untouched.
int GridViewSelectionObject::rowAt(const QPoint &pos, bool *inside, QPoint *offset) const
{
    GridRowsPrimitiveAbstract *rows = rowsArea();
    GridRowsLayoutEngine *engine = rows ? rows->layoutEngine() : nullptr;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (inside)
        *inside = false;
    if (!engine || !layout)
        return -1;
    const bool horizontal = layout->orientation() == 1;
    const int p = alongOf(pos, horizontal);
    GridRowLayoutItem *found = nullptr;
    const QList<GridRowLayoutItem *> items = engine->layoutItems();
    for (GridRowLayoutItem *item : items) {
        // Items of other kinds are passed over but still end the search, so a point on one yields
        // the row before it with inside false.
        if (item->kind() >= 1 && item->kind() <= 4)
            found = item;
        const int farEdge = horizontal ? item->rect().bottom() : item->rect().right();
        if (farEdge >= p)
            break;
    }
    if (!found)
        return -1;
    const QRect r = found->rect();
    if (inside)
        *inside = p <= (horizontal ? r.bottom() : r.right());
    if (offset) {
        // Adding the scroll makes the across part a position in the content; moveEvent takes the
        // scroll of that moment off again.
        const int scroll = horizontal ? layout->scrollX() : layout->scrollY();
        *offset = makePoint(p - (horizontal ? r.top() : r.left()), acrossOf(pos, horizontal) + scroll, horizontal);
    }
    return found->rowIndex();
}

bool GridViewSelectionObject::event(QEvent *event)
{
    // Replays the last move, which scrolls one more step and widens the selection or the band.
    if (event->type() == QEvent::Timer && static_cast<QTimerEvent *>(event)->timerId() == m_timer.timerId()) {
        moveEvent(m_last);
        event->accept();
        return true;
    }
    return GridDragDropObject::event(event);
}

void GridViewSelectionObject::beginEvent()
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (m_band) {
        m_band->setVisibility(o && o->rubberBandSelection());
        m_band->raise();
        m_band->update();
    }
}

void GridViewSelectionObject::moveEvent(const QPoint &pos)
{
    m_last = pos;
    GridRowsPrimitiveAbstract *rows = rowsArea();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!rows || !layout || !m_view)
        return;
    const bool horizontal = layout->orientation() == 1;
    // Moves arrive in site coordinates, whereas rowAt and the band work in those of the rows area.
    const QPoint p = rows->mapFromSite(pos);
    QScrollBar *hbar = m_view->horizontalScrollBar();
    QScrollBar *vbar = m_view->verticalScrollBar();
    const int hBefore = hbar ? hbar->value() : 0;
    const int vBefore = vbar ? vbar->value() : 0;
    GridViewPrimitiveBase *root = m_view->layout();
    // Left and right are judged against the whole view's width, up and down against the rows
    // area's height.
    const int rootWidth = root ? root->boundedRect().width() : rows->boundedRect().width();
    if (hbar) {
        if (p.x() < 0)
            hbar->setValue(hbar->value() - hbar->singleStep());
        else if (p.x() > rootWidth)
            hbar->setValue(hbar->value() + hbar->singleStep());
    }
    if (vbar) {
        if (p.y() < 0)
            vbar->setValue(vbar->value() - vbar->singleStep());
        else if (p.y() > rows->boundedRect().height())
            vbar->setValue(vbar->value() + vbar->singleStep());
    }
    // A bar at its end keeps its value, so the timer stops there as well as when the pointer comes
    // back inside.
    const bool changed = (hbar && hbar->value() != hBefore) || (vbar && vbar->value() != vBefore);
    if (!changed)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(AutoScrollInterval, Qt::CoarseTimer, this);

    if (m_band) {
        QPoint corner;
        GridRowsLayoutEngine *engine = rows->layoutEngine();
        GridRowLayoutItem *item = engine ? engine->findItem(m_anchorRow) : nullptr;
        const int scroll = horizontal ? layout->scrollX() : layout->scrollY();
        // While the anchor row is laid out, its present start plus the stored offset gives the
        // corner, so the band stays fixed to the content as it scrolls.
        if (item) {
            const int start = horizontal ? item->rect().top() : item->rect().left();
            corner = makePoint(alongOf(m_anchorOffset, horizontal) + start, acrossOf(m_anchorOffset, horizontal) - scroll,
                          horizontal);
        } else {
            const QList<GridRowLayoutItem *> items = engine ? engine->layoutItems() : QList<GridRowLayoutItem *>();
            const int firstRow = items.isEmpty() ? 0 : items.first()->rowIndex();
            const QRect b = rows->boundedRect();
            const int extent = horizontal ? b.height() : b.width();
            // The anchor row is scrolled out of sight, so the corner goes 10 pixels beyond the
            // area on the side where the row lies. With row 5 first and an anchor at 3 it is -10;
            // with a later anchor and a height of 200 it is 210.
            corner = makePoint(m_anchorRow < firstRow ? -10 : extent + 10, acrossOf(m_anchorOffset, horizontal) - scroll,
                          horizontal);
        }
        QRect band;
        // setCoords takes inclusive corners, hence the -1: from (10,10) to (30,20) the band is 20
        // by 10.
        band.setCoords(qMin(corner.x(), p.x()), qMin(corner.y(), p.y()), qMax(corner.x(), p.x()) - 1,
                       qMax(corner.y(), p.y()) - 1);
        const QRect old = m_band->rect();
        m_band->setRect(band);
        // Covers the old place too, or a shrinking band would leave its former edges on screen.
        if (m_band->visibility())
            rows->update(old.united(band));
    }
    GridViewOptions *o = m_view->options();
    // With the option on, the selection waits for endEvent and only the band moves meanwhile.
    if (o && !o->rubberBandSelection())
        selectTo(pos);
}

void GridViewSelectionObject::endEvent()
{
    selectTo(m_last);
}

GridTableViewSelectionObject::GridTableViewSelectionObject(GridViewBase *view, const QPoint &pos)
    : GridViewSelectionObject(view, pos)
{ }

void GridTableViewSelectionObject::selectTo(const QPoint &pos)
{
    GridRowsPrimitiveAbstract *rows = rowsArea();
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridModelController *controller = m_view ? m_view->modelController() : nullptr;
    if (!rows || !layout || !controller)
        return;
    const bool horizontal = layout->orientation() == 1;
    const QPoint p = rows->mapFromSite(pos);
    bool inside = false;
    int e = rowAt(p, &inside, nullptr);
    int d = m_anchorRow;
    bool empty = false;
    if (d >= 0 && e >= 0) {
        // Drops an end row that the drag did not touch. Pressed past the end of row 3 and dragged
        // into row 6, the block is 4 to 6; dragged up from row 6 to just past row 3, it is also 4
        // to 6. If both points lie past the end of the same row, no row is covered.
        if (d < e && !m_anchorInside)
            ++d;
        else if (e < d && !inside)
            ++e;
        else if (d == e && !m_anchorInside && !inside)
            empty = true;
    }
    QList<GridColumnBase *> columns;
    // Without a band the pointer alone decides, which gives the column under it.
    const QRect band = m_band ? m_band->rect() : QRect(p, p);
    const int scroll = horizontal ? layout->scrollX() : layout->scrollY();
    const int from = acrossOf(band.topLeft(), horizontal);
    const int to = acrossOf(band.bottomRight(), horizontal);
    const int lead = layout->rowHeaderExtent();
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumnBase *column = m_view->column(i);
        const GridCellPlacement placement = layout->cellPlacement(column);
        if (!placement.visible)
            continue;
        const QRect cell = placement.cellRect;
        // Brings the cell from content coordinates to those of the band. A cell at 0..99 with a
        // lead of 20 and a scroll of 50 lies at -30..69, so a band from 60 to 120 takes its
        // column.
        const int c1 = (horizontal ? cell.left() : cell.top()) + lead - scroll;
        const int c2 = (horizontal ? cell.right() : cell.bottom()) + lead - scroll;
        if (c2 >= from && c1 <= to)
            columns.append(column);
    }
    // The anchor's row goes first, so the range may run backwards. With no row or no column
    // covered, the call is skipped and the present selection stays.
    if (!empty && d >= 0 && e >= 0 && !columns.isEmpty())
        layout->selectColumnRange(controller->getGridRow(d), controller->getGridRow(e), columns, 3);
    if (m_view->layout())
        m_view->layout()->update();
}

VORLIN_END_NAMESPACE
