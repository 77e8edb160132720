/*
 * Declares the lookups that turn the design format's words into integer values and back. A macro
 * stamps out one pair of functions for each listed enumeration, while the alignment and
 * change-mask pairs are written out because their signatures differ.
 */
#ifndef VORLIN_DESIGNVALUENAMES_P_H
#define VORLIN_DESIGNVALUENAMES_P_H

#include <QtCore/QLatin1String>
#include <QtCore/QString>

#include "DesignGlobal_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

// Words of the design format for enumerations and flag sets. Parsing is exact
// and case-sensitive unless noted; an unknown word gives the table's fallback.
#define DC_DECLARE_NAMES(kind)                                                                                        \
    DC_EXPORT QLatin1String kind##Name(int value);                                                                   \
    DC_EXPORT int kind##FromName(const QString &text);

// Expands to pathPartKindName(int) and pathPartKindFromName(const QString &), so a text search for
// either full name does not end here.
DC_DECLARE_NAMES(pathPartKind)
DC_DECLARE_NAMES(compoundOperation)
DC_DECLARE_NAMES(fontWeight)
DC_DECLARE_NAMES(fontStyle)
DC_DECLARE_NAMES(fontCapitalization)
DC_DECLARE_NAMES(textFrameKind)
DC_DECLARE_NAMES(constraintAlign)
DC_DECLARE_NAMES(effectType)
DC_DECLARE_NAMES(scaleAlgorithm)
DC_DECLARE_NAMES(strokeStyle)
DC_DECLARE_NAMES(strokeCap)
DC_DECLARE_NAMES(strokeJoin)
DC_DECLARE_NAMES(strokeAlign)
DC_DECLARE_NAMES(fillType)
DC_DECLARE_NAMES(scaleBehavior)
DC_DECLARE_NAMES(gradientUnits)
DC_DECLARE_NAMES(gradientType)
DC_DECLARE_NAMES(objectType)
#undef DC_DECLARE_NAMES

DC_EXPORT QLatin1String elementNameName(int typeId);

DC_EXPORT QString contentAlignmentName(int flags);
DC_EXPORT int contentAlignmentFromName(const QString &text);
DC_EXPORT QString textAlignmentName(int flags);
DC_EXPORT int textAlignmentFromName(const QString &text);
// Masks are 64 bits wide here, unlike the int flags of the alignment pairs.
DC_EXPORT QString changeMaskName(quint64 mask);
DC_EXPORT quint64 changeMaskFromName(const QString &text);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
