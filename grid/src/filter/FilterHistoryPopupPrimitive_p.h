/*
 * Gives the history balloon a close button that keeps the standard look and constructors and
 * changes only the click.
 */
#ifndef VORLIN_FILTERHISTORYPOPUPPRIMITIVE_P_H
#define VORLIN_FILTERHISTORYPOPUPPRIMITIVE_P_H

#include "filter/FilterHistoryPopupPrimitive.h"
#include "primitives/GridShadeButtonPrimitive.h"

VORLIN_BEGIN_NAMESPACE

// Hides its popup and leaves the filter alone.
class VORLIN_GRID_EXPORT GridFilterHistoryCloseButtonPrimitive : public GridCloseButtonPrimitive
{
public:
    using GridCloseButtonPrimitive::GridCloseButtonPrimitive;
    // The event is not read; the parent primitive tells which balloon to hide.
    void click(QMouseEvent *event) override;
};

VORLIN_END_NAMESPACE

#endif
