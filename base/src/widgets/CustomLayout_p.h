#ifndef VORLIN_CUSTOMLAYOUT_P_H
#define VORLIN_CUSTOMLAYOUT_P_H

#include <QtCore/QRect>

#include "widgets/CustomLayout.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QWidgetItemV2;
class QWidgetItem;
class QLayoutItem;

VORLIN_BEGIN_NAMESPACE

class CustomLayoutPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(CustomLayout)
    QSize calcSize(bool minimum) const;
    // count() hides the bars from Qt's own clean-up of removed children, so the layout watches
    // them itself and forgets the item of a bar that is gone.
    void dropDeadItems() const;

    CustomLayout *vln_q_ptr = nullptr;
    CustomLayout::LayoutArea area = CustomLayout::LeftArea;
    mutable QWidgetItemV2 *customBarItem = nullptr;
    QLayoutItem *centralItem = nullptr;
    mutable QWidgetItem *statusBarItem = nullptr;
    QRect centralRect;
    mutable QSize sizeHint = QSize(-1, -1);
    mutable QSize minimumSize = QSize(-1, -1);
    QPointer<QWidget> customBar;
    QPointer<QWidget> statusBar;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMLAYOUT_P_H
