#ifndef VORLIN_CHARTPOINTS_P_H
#define VORLIN_CHARTPOINTS_P_H

#include <QtCore/QPointF>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Points read one at a time, held as doubles or, where an outline of millions is kept, as pairs of floats in half
// the room. Either way a point reads back as the doubles of what is held.
class ChartPoints
{
public:
    ChartPoints() = default;
    ChartPoints(const QPointF *points) : m_doubles(points) { }
    // x, y, x, y, ...
    explicit ChartPoints(const float *pairs) : m_floats(pairs) { }
    QPointF operator[](qsizetype i) const
    {
        return m_floats ? QPointF(m_floats[2 * i], m_floats[2 * i + 1]) : m_doubles[i];
    }
    // Where the points are held, for telling the same points again.
    const void *address() const { return m_floats ? static_cast<const void *>(m_floats) : m_doubles; }
    explicit operator bool() const { return address() != nullptr; }
    bool operator==(const ChartPoints &other) const
    {
        return m_doubles == other.m_doubles && m_floats == other.m_floats;
    }
    bool operator!=(const ChartPoints &other) const { return !(*this == other); }

private:
    const QPointF *m_doubles = nullptr;
    const float *m_floats = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOINTS_P_H
