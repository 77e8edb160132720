#ifndef VORLIN_GRIDLAYOUTXML_P_H
#define VORLIN_GRIDLAYOUTXML_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridModelDataBinding;
class IXmlStreamReader;

// The binding named by the current element's columnId, columnName, groupColumn or column.
GridModelDataBinding *vln_gridResolveDataBinding(GridModelController *controller, IXmlStreamReader *reader);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTXML_P_H
