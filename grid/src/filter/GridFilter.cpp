#include "filter/GridFilter.h"

#include <QtCore/QPointer>

#include "controller/GridModelController.h"
#include "controller/GridViewInterface.h"

VORLIN_BEGIN_NAMESPACE

class GridFilterPrivate
{
public:
    QPointer<GridModelController> controller;
    bool active = false;
    bool history = false;
};

GridFilter::GridFilter(GridModelController *controller) : QObject(nullptr), vln_d_ptr(new GridFilterPrivate)
{
    vln_d_ptr->controller = controller;
}

GridFilter::~GridFilter() { delete vln_d_ptr; }

GridModelController *GridFilter::controller() const { return vln_d_ptr->controller.data(); }
bool GridFilter::isActive() const { return vln_d_ptr->active; }

void GridFilter::setActive(bool active)
{
    if (vln_d_ptr->active == active)
        return;
    vln_d_ptr->active = active;
    GridModelController *controller = vln_d_ptr->controller.data();
    if (!controller)
        return;
    controller->refresh();
    if (GridViewInterface *view = controller->viewInterface()) {
        if (active)
            view->filterActivated();
        else
            view->filterDeactivated();
    }
}

void GridFilter::setActiveQuietly(bool active) { vln_d_ptr->active = active; }
bool GridFilter::isHistoryEnabled() const { return vln_d_ptr->history; }
void GridFilter::setHistoryEnabled(bool enabled) { vln_d_ptr->history = enabled; }
void GridFilter::clearHistory() { }
void GridFilter::clear() { }
void GridFilter::clearForDataBinding(GridModelDataBinding *) { }

bool GridFilter::validateIndex(const QModelIndex &) const { return true; }

VORLIN_END_NAMESPACE
