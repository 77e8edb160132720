#include "GridViewPrimitiveBase.h"

#include <QtGui/QPainter>

#include "GridBase.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridViewPrimitiveBase::GridViewPrimitiveBase(GraphicControl *control) : ScrollableGraphicPrimitive(control) { }

GridViewPrimitiveBase::~GridViewPrimitiveBase() = default;

void GridViewPrimitiveBase::initialize(GridViewBase *view)
{
    m_view = view;
}

QSize GridViewPrimitiveBase::sizeHint() const
{
    return QSize(200, 200);
}

void GridViewPrimitiveBase::paintEvent(QPainter &painter)
{
    if (!m_view || !m_view->options() || m_view->options()->isTransparentBackground())
        return;
    painter.fillRect(boundedRect(), m_view->options()->backgroundColor());
}

void GridViewPrimitiveBase::updateMetrics() { }
void GridViewPrimitiveBase::pruneSavedRowValues(bool) { }
void GridViewPrimitiveBase::resetRowItems() { }
void GridViewPrimitiveBase::resetRowHeights() { }
void GridViewPrimitiveBase::layoutRows() { }
void GridViewPrimitiveBase::updateRows()
{
    update();
}
void GridViewPrimitiveBase::invalidateColumnHeaderLayout(bool) { }
void GridViewPrimitiveBase::updateFocusedGP() { }
void GridViewPrimitiveBase::zoomFactorChanged() { }

VORLIN_END_NAMESPACE
