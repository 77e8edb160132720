#ifndef VORLIN_GRIDFILTERWINDOW_H
#define VORLIN_GRIDFILTERWINDOW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/ScrollableGraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class GridViewBase;

// A scrolling area that holds a view's filter; it draws and handles nothing of its own.
class VORLIN_GRID_EXPORT GridFilterArea : public ScrollableGraphicPrimitive
{
public:
    GridFilterArea(GraphicControl *control, GridFilter *filter);
    GridFilter *filter() const;

private:
    QPointer<GridFilter> m_filter;
};

// A control whose root is a filter area over the view's filter; the grid itself makes none.
class VORLIN_GRID_EXPORT GridFilterWindow : public GraphicControl
{
    Q_OBJECT
public:
    GridFilterWindow(QWidget *parent, GridViewBase *view);
    ~GridFilterWindow() override;

    GridViewBase *view() const;
    GridFilterArea *area() const { return m_area; }

private:
    QPointer<GridViewBase> m_view;
    GridFilterArea *m_area = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERWINDOW_H
