#ifndef VORLIN_CUSTOMLAYOUT_P_H
#define VORLIN_CUSTOMLAYOUT_P_H

#include <QtCore/QRect>

#include "widgets/CustomLayout.h"

class QWidgetItemV2;
class QWidgetItem;
class QLayoutItem;

VORLIN_BEGIN_NAMESPACE

class CustomLayoutPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(CustomLayout)
    QSize calcSize(bool minimum) const;

    CustomLayout *vln_q_ptr = nullptr;
    CustomLayout::LayoutArea area = CustomLayout::LeftArea;
    QWidgetItemV2 *customBarItem = nullptr;
    QLayoutItem *centralItem = nullptr;
    QWidgetItem *statusBarItem = nullptr;
    QRect centralRect;
    mutable QSize sizeHint = QSize(-1, -1);
    mutable QSize minimumSize = QSize(-1, -1);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMLAYOUT_P_H
