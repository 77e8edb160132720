/*
 * Declares the functions that turn a design object into its fill path and its stroke outline.
 * Build the fill path and the pen first, since buildStrokePath() takes both as input.
 */
#ifndef VORLIN_STYLEOUTLINES_P_H
#define VORLIN_STYLEOUTLINES_P_H

#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include "DesignValues_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

DC_EXPORT QPainterPath buildShapePath(StyleObject *object);
DC_EXPORT QPainterPath buildRoundedRectPath(StyleObject *object);
DC_EXPORT QPainterPath buildStrokePath(StyleObject *object, const StyleStroke &stroke, const QPainterPath &fillPath,
                                       const QPen &pen);
DC_EXPORT QPointF pointTowards(const QPointF &from, const QPointF &to, double distance, bool nearFrom);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
