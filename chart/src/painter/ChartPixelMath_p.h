#ifndef VORLIN_CHARTPIXELMATH_P_H
#define VORLIN_CHARTPIXELMATH_P_H

#include <VorlinGlobal/VorlinGlobal.h>

#include <QtCore/QtGlobal>

VORLIN_BEGIN_NAMESPACE

// A premultiplied pixel times a coverage of 0..255, rounded as the raster engine rounds
// its antialiased spans; the writers that stand in for the engine share it.
inline quint32 vln_chartByteMul(quint32 x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

VORLIN_END_NAMESPACE

#endif
