#include "primitives/GridCellDragObject.h"
#include "GridViewport.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>

#include "GridBase.h"
#include "GridCellPainting.h"
#include "GridViewBase.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

GridViewport::GridViewport(QWidget *parent) : GraphicControl(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
}

GridViewport::~GridViewport()
{
    setRoot(nullptr);
}

void GridViewport::setView(GridViewBase *view)
{
    m_view = view;
    setRoot(view ? view->layout() : nullptr);
}

bool GridViewport::isPaintLocked() const
{
    return m_view && m_view->isUpdating();
}

GridDragDropObject *GridViewport::createNativeDragDropObject(const QPoint &pos)
{
    // Data dragged in from elsewhere is taken by the view's cell drag.
    if (m_view)
        return new GridCellDragObject(m_view, hitTest(pos), pos);
    return GraphicControl::createNativeDragDropObject(pos);
}

void GridViewport::paintEvent(QPaintEvent *event)
{
    if (rootPrimitive()) {
        // Nothing is painted half-way through an update batch.
        if (!isPaintLocked())
            GraphicControl::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    const QPixmap logo(QStringLiteral(":res/vorlinlogo32x32.png"));
    const QString text = GridBase::tr_compatible("The grid is not configured to show data.");
    const int width = painter.fontMetrics().horizontalAdvance(text) + logo.width() + vln_DPIScaled(10, this);
    const QRect area = QStyle::alignedRect(
            layoutDirection(), Qt::AlignCenter, QSize(qMin(width, this->width()), height()), rect());
    painter.setPen(Qt::gray);
    vln_drawCellText(&painter, layoutDirection(), palette(), area, logo.isNull() ? QIcon() : QIcon(logo), logo.size(),
            true, Qt::AlignLeft | Qt::AlignVCenter, text, Qt::AlignCenter, Qt::ElideRight, 5);
    painter.drawRect(0, 0, this->width() - 1, height() - 1);
}

VORLIN_END_NAMESPACE
