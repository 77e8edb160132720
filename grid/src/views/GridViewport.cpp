#include "GridViewport.h"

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

VORLIN_END_NAMESPACE
