/*
 * Keeps the brush from which a button's fill and colour are read.
 */
#ifndef VORLIN_COLORBUTTON_P_H
#define VORLIN_COLORBUTTON_P_H

#include <QtGui/QBrush>

#include "widgets/ColorButton.h"

VORLIN_BEGIN_NAMESPACE

class ColorButtonPrivate
{
public:
    QBrush brush;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_COLORBUTTON_P_H
