#include "primitives/GridCellDragObject.h"
#include "GridViewport.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>

#include "GridBase.h"
#include "GridCellPainting.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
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
    setAttribute(Qt::WA_OpaquePaintEvent, rootPaintsOpaquely());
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

bool GridViewport::rootPaintsOpaquely() const
{
    // The root fills its whole rectangle with the view's background unless that is transparent.
    const GraphicPrimitive *root = rootPrimitive();
    const GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!root || !o || root != m_view->layout() || o->isTransparentBackground() || !root->visibility()
            || root->opacity() < 1.0 || !root->rect().contains(rect()))
        return false;
    const QColor background = o->backgroundColor();
    return background.isValid() && background.alpha() == 255;
}

void GridViewport::paintEvent(QPaintEvent *event)
{
    if (rootPrimitive()) {
        // When the root covers every pixel, nothing is painted under it first: at ratio 2 filling
        // the viewport twice was a fourteenth of a scroll.
        const bool opaque = rootPaintsOpaquely();
        const bool locked = isPaintLocked();
        if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque) {
            setAttribute(Qt::WA_OpaquePaintEvent, opaque);
            if (!opaque) {
                // What is under this pass was not painted: the next pass paints it.
                QPainter painter(this);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillRect(event->rect(), palette().brush(QPalette::Window));
                update();
            }
        } else if (opaque && locked) {
            // Left unpainted, the pixels of an opaque widget would be anything.
            QPainter painter(this);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(event->rect(), palette().brush(QPalette::Window));
        }
        // Nothing is painted half-way through an update batch.
        if (!locked)
            GraphicControl::paintEvent(event);
        return;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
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
