#ifndef VORLIN_RIBBONBUTTON_P_H
#define VORLIN_RIBBONBUTTON_P_H

#include "controls/RibbonButton.h"

VORLIN_BEGIN_NAMESPACE

class RibbonButtonPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonButton)

    void dropCache()
    {
        hintWidth = -1;
        hintHeight = -1;
    }

    RibbonButton *vln_q_ptr = nullptr;
    bool wordWrap = true;
    bool largeIcon = false;
    bool simplified = false;
    qint32 hintWidth = -1;
    qint32 hintHeight = -1;
    qint32 cachedStyle = 0;
    qint32 cachedArrow = 0;
    qint32 savedStyle = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBUTTON_P_H
