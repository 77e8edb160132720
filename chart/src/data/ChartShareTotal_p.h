#ifndef VORLIN_CHARTSHARETOTAL_P_H
#define VORLIN_CHARTSHARETOTAL_P_H

#include <VorlinGlobal/VorlinGlobal.h>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

// A value that takes a share of a whole (a slice, a part): finite and not negative. NaN and infinities count as
// missing, as negative values do.
inline bool vln_chartIsShareValue(double v)
{
    return std::isfinite(v) && v >= 0;
}

// The total of the share values, kept as a sum of the values divided by the largest one, so that huge values
// (two of 1e308) sum without overflowing to infinity.
class ChartShareTotal
{
public:
    template<typename ValueAt>
    ChartShareTotal(int count, ValueAt valueAt)
    {
        for (int i = 0; i < count; ++i) {
            const double v = valueAt(i);
            if (vln_chartIsShareValue(v) && v > m_scale)
                m_scale = v;
        }
        if (m_scale <= 0)
            return;
        for (int i = 0; i < count; ++i) {
            const double v = valueAt(i);
            if (vln_chartIsShareValue(v))
                m_sum += v / m_scale;
        }
    }

    // True when no value is above zero.
    bool isEmpty() const { return !(m_sum > 0); }
    // The plain total, or the largest double when it does not fit.
    double total() const
    {
        const double t = m_sum * m_scale;
        return std::isfinite(t) ? t : 1.7976931348623157e308;
    }
    // The value's part of the whole, 0 for a value that is not a share or when the total is 0.
    double fraction(double v) const
    {
        if (!vln_chartIsShareValue(v) || isEmpty())
            return 0;
        return v / m_scale / m_sum;
    }

private:
    double m_scale = 0;
    double m_sum = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTSHARETOTAL_P_H
