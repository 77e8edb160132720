/*
 * Turns the global cursor's distance from the drag's start into a new column width (kind 1) or a
 * new header row span (other kinds). beginEvent records the start and, when the table does not
 * show resized content, clones the header layout so that widths are tried on the clone. moveEvent
 * then updates the delta, paintEvent draws the line derived from it, and acceptEvent writes the
 * result to the real column or header item.
 */
#include "graphics/GridTableColumnSizingObject.h"

#include <climits>

#include <QtGui/QCursor>
#include <QtGui/QPainter>

#include "graphics/GraphicControl.h"
#include "views/GridColumnBase.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridViewBase.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
GridColumnHeaderLayout *headerLayoutOfColumn(GridColumnBase *column)
{
    GridViewBase *view = column ? column->view() : nullptr;
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    return root ? root->columnHeaderLayout() : nullptr;
}

// Never returns less than 1, also when the column has no item in the layout, so callers can divide
// by it.
int spanOf(GridColumnBase *column)
{
    GridColumnHeaderLayout *layout = headerLayoutOfColumn(column);
    GridColumnHeaderItem *item = layout ? layout->findItem(column) : nullptr;
    return item ? qMax(1, item->rowSpan()) : 1;
}
} // namespace

GridTableColumnSizingObject::GridTableColumnSizingObject(GraphicPrimitive *source, GraphicPrimitive *header,
                                                         GridColumnBase *column, int kind)
    : GridDragDropObject(source), m_header(header), m_column(column), m_kind(kind)
{
    setImmediateStart(true);
}

GridTableColumnSizingObject::~GridTableColumnSizingObject()
{
    // The clone made in beginEvent belongs to this object.
    delete m_preview;
}

QPoint GridTableColumnSizingObject::cursorPos() const
{
    return QCursor::pos();
}

void GridTableColumnSizingObject::beginEvent()
{
    m_start = cursorPos();
    // Has to come before the base beginEvent, which pushes the accepted cursor: isAccepted is true
    // throughout this drag.
    setAcceptedCursor(QCursor(m_kind == 1 ? Qt::SplitHCursor : Qt::SplitVCursor));
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    auto *table = qobject_cast<GridTableView *>(view);
    GridTableViewOptions *t = table ? table->tableOptions() : nullptr;
    // Without a clone, moveEvent resizes the real column while dragging.
    if (t && !t->showResizeContent()) {
        if (GridColumnHeaderLayout *layout = headerLayoutOfColumn(m_column))
            m_preview = layout->clone();
    }
    m_startWidth = m_column ? m_column->width() : 0;
    if (GraphicPrimitive *s = source()) {
        if (s->control())
            s->control()->update();
    }
    GridDragDropObject::beginEvent();
}

void GridTableColumnSizingObject::moveEvent(const QPoint &pos)
{
    GridDragDropObject::moveEvent(pos);
    const QPoint now = cursorPos();
    const int oldWidth = m_widthDelta;
    const int oldVertical = m_verticalDelta;
    if (m_kind == 1) {
        // Measured from the start and not from the last move, so rounding and limits do not add up
        // over many moves. The difference is taken in 64 bits, where two int positions cannot
        // overflow.
        const qint64 dx = qint64(now.x()) - m_start.x();
        m_widthDelta = 0;
        if (dx != 0 && m_column) {
            const int wanted = int(qBound<qint64>(qint64(0), qint64(m_startWidth) + dx, qint64(INT_MAX)));
            int width = m_startWidth;
            if (m_preview) {
                m_preview->setColumnWidth(m_column, wanted);
                m_preview->layoutItems();
                width = m_preview->columnWidth(m_column);
            } else {
                m_column->setWidth(wanted);
                width = m_column ? m_column->width() : m_startWidth;
            }
            // Uses the width the layout or column really took, not the one asked for. Starting at
            // 100 and dragged by -130, wanted is 0; if the column stops at 20, the delta is -80
            // and the line stays on the real edge.
            m_widthDelta = width - m_startWidth;
        }
    } else {
        // Halving the int range leaves room for adding the span to the delta later.
        m_verticalDelta = int(qBound<qint64>(qint64(INT_MIN / 2), qint64(now.y()) - m_start.y(), qint64(INT_MAX / 2)));
    }
    if (m_widthDelta != oldWidth || m_verticalDelta != oldVertical) {
        GridViewBase *view = m_column ? m_column->view() : nullptr;
        if (view && view->layout())
            view->layout()->update();
    }
}

QRect GridTableColumnSizingObject::sizingLine() const
{
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    if (!m_header || !root)
        return QRect();
    const QPoint rootTop = root->mapToSite(QPoint(0, 0));
    if (m_kind == 1) {
        // With a clone the real header has not moved, so the delta is added here; in a live resize
        // the header's edge already includes it.
        const int x = m_header->mapToSite(QPoint(m_header->width() - 1, 0)).x() + (m_preview ? m_widthDelta : 0);
        return QRect(x, rootTop.y(), 1, root->height());
    }
    const int span = spanOf(m_column);
    const int unit = qMax(1, m_header->height() / span);
    // The line jumps by whole header lines. A header 40 high with span 2 has a unit of 20; a delta
    // of 30 gives 2 + 1 = 3 lines, so the line lies 60 below the header's top.
    const int y = m_header->mapToSite(QPoint(0, 0)).y() + unit * qMax(span + m_verticalDelta / unit, 1);
    return QRect(rootTop.x(), y, root->width(), 1);
}

void GridTableColumnSizingObject::paintEvent(QPainter &painter)
{
    m_line = sizingLine();
    if (!m_line.isEmpty())
        painter.fillRect(m_line, QBrush(Qt::black, Qt::Dense4Pattern));
}

void GridTableColumnSizingObject::acceptEvent()
{
    if (!m_column)
        return;
    GridViewBase *view = m_column->view();
    if (m_kind == 1) {
        if (m_widthDelta != 0)
            m_column->setWidth(m_startWidth + m_widthDelta);
    } else if (m_header) {
        // The same sum as in sizingLine, so the span set is the one the line showed. The division
        // drops part lines in both directions: with a unit of 20, a delta of -19 changes nothing.
        const int span = spanOf(m_column);
        const int unit = qMax(1, m_header->height() / span);
        GridColumnHeaderLayout *layout = headerLayoutOfColumn(m_column);
        if (GridColumnHeaderItem *item = layout ? layout->findItem(m_column) : nullptr) {
            // Never less than one line, however far the edge was dragged.
            item->setRowSpan(qMax(span + m_verticalDelta / unit, 1));
            if (view)
                view->requestUpdateLayout(false);
        }
    }
    if (view && view->layout())
        view->layout()->update();
}

void GridTableColumnSizingObject::endEvent()
{
    restoreCursor();
}

VORLIN_END_NAMESPACE
