#include "filter/GridFilterUi_p.h"

VORLIN_BEGIN_NAMESPACE

bool vln_showFilterEditor(GridViewBase *)
{
    return false;
}

bool vln_showFilterDialog(GridViewBase *, int)
{
    return false;
}

VORLIN_END_NAMESPACE
