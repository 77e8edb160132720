#include "GridFilterWindow.h"

#include "filter/GridFilter.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridFilterArea::GridFilterArea(GraphicControl *control, GridFilter *filter)
    : ScrollableGraphicPrimitive(control), m_filter(filter)
{ }

GridFilter *GridFilterArea::filter() const
{
    return m_filter;
}

GridFilterWindow::GridFilterWindow(QWidget *parent, GridViewBase *view) : GraphicControl(parent), m_view(view)
{
    m_area = new GridFilterArea(this, view ? view->filter() : nullptr);
    setRoot(m_area);
}

GridViewBase *GridFilterWindow::view() const
{
    return m_view;
}

GridFilterWindow::~GridFilterWindow()
{
    // The control leaves its tree alone when it goes; this window made the tree and takes it along.
    m_area = nullptr;
    setRoot(nullptr);
}

VORLIN_END_NAMESPACE
