#include "StyleObjectTreeEx_p.h"

VORLIN_BEGIN_NAMESPACE

dc::StyleObject *StyleObjectTreeEx::createObject(const QUuid &uuid, const QUuid &classId, int type,
                                                 const dc::StyleObjectPosition &position)
{
    if (type != 7 || position.parent)
        return dc::StyleObjectTree::createObject(uuid, classId, type, position);
    auto *object = new StyleComponentRoot(this);
    object->constructed();
    return object;
}

VORLIN_END_NAMESPACE
