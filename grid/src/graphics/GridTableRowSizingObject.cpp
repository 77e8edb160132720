/*
 * Resizes one row while its edge is dragged: each move adds the global cursor's distance from the
 * start to the starting size and sets it on the rows layout, and acceptEvent lays the view out
 * again. The layout item is read only in the constructor; later steps use the stored row and a
 * guarded view pointer.
 */
#include "graphics/GridTableRowSizingObject.h"

#include <limits>

#include <QtGui/QCursor>

#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

GridTableRowSizingObject::GridTableRowSizingObject(GridRowLayoutItem *item, int kind)
    : GridDragDropObject(nullptr), m_view(item ? item->view() : nullptr), m_kind(kind), m_start(QCursor::pos()),
      m_row(item ? item->gridRow() : GridRow())
{
    if (item)
        m_startSize = kind == 1 ? item->rect().height() : item->rect().width();
    setImmediateStart(true);
}

QPoint GridTableRowSizingObject::cursorPos() const
{
    return QCursor::pos();
}

void GridTableRowSizingObject::beginEvent()
{
    m_start = cursorPos();
    setAcceptedCursor(QCursor(m_kind == 1 ? Qt::SplitVCursor : Qt::SplitHCursor));
    GridDragDropObject::beginEvent();
}

void GridTableRowSizingObject::moveEvent(const QPoint &pos)
{
    GridDragDropObject::moveEvent(pos);
    const QPoint now = cursorPos();
    const qint64 d = m_kind == 1 ? qint64(now.y()) - m_start.y() : qint64(now.x()) - m_start.x();
    if (d == 0 || !m_view)
        return;
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!layout)
        return;
    // A row starting at 24 and dragged by -30 gets 0, not -6; the upper bound keeps the cast to
    // int valid.
    const qint64 size = qBound<qint64>(qint64(0), qint64(m_startSize) + d, qint64(std::numeric_limits<int>::max()));
    layout->setRowSize(m_row, int(size));
}

void GridTableRowSizingObject::acceptEvent()
{
    if (m_view && m_view->layout())
        m_view->layout()->updateLayout();
}

VORLIN_END_NAMESPACE
