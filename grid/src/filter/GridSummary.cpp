#include "filter/GridSummary.h"

#include <QtCore/QPointer>

#include "controller/GridModelController.h"

VORLIN_BEGIN_NAMESPACE

class GridSummaryPrivate
{
public:
    QPointer<GridModelController> controller;
    bool changed = false;
};

GridSummary::GridSummary(GridModelController *controller) : QObject(nullptr), vln_d_ptr(new GridSummaryPrivate)
{
    vln_d_ptr->controller = controller;
}

GridSummary::~GridSummary() { delete vln_d_ptr; }

GridModelController *GridSummary::controller() const { return vln_d_ptr->controller.data(); }
void GridSummary::markChanged() { vln_d_ptr->changed = true; }
bool GridSummary::isChanged() const { return vln_d_ptr->changed; }
void GridSummary::columnChanged(int) { vln_d_ptr->changed = true; }
void GridSummary::clear() { vln_d_ptr->changed = true; }
void GridSummary::clearForDataBinding(GridModelDataBinding *) { vln_d_ptr->changed = true; }

void GridSummary::calculate()
{
    // Summary values are not kept yet; a calculation only settles the request.
    vln_d_ptr->changed = false;
}

VORLIN_END_NAMESPACE
