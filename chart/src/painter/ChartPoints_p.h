#ifndef VORLIN_CHARTPOINTS_P_H
#define VORLIN_CHARTPOINTS_P_H

#include <QtCore/QPointF>
#include <VorlinGlobal/VorlinGlobal.h>

#include <cstdint>
#include <cstdlib>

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
    // The pairs of floats held; null where the points are doubles.
    const float *floats() const { return m_floats; }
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


// An outline of millions of points held in device 64ths of a pixel (as a fill places them), each point as its step
// from the one before in 3 bytes where it is within 16 pixels, in 4 within 256, in 6 within 32768, else in full:
// less than a quarter of the room of doubles. A point reads back as the logical point the device transform, of a scale that is a power
// of two and a shift in whole 64ths, maps to those 64ths exactly. Read in order, from the first on, the last and
// the one before at any time; any other point is walked to from the first. A copy reads on its own.
class ChartPackedPoints
{
public:
    ChartPackedPoints() = default;
    ChartPackedPoints(const ChartPackedPoints &other)
        : m_data(other.m_data), m_size(other.m_size), m_count(other.m_count), m_scale(other.m_scale),
          m_inverse(other.m_inverse), m_dx(other.m_dx), m_dy(other.m_dy), m_lastX(other.m_lastX),
          m_lastY(other.m_lastY), m_minX(other.m_minX), m_minY(other.m_minY), m_maxX(other.m_maxX),
          m_maxY(other.m_maxY)
    { }
    ChartPackedPoints &operator=(const ChartPackedPoints &) = delete;
    // The device transform the 64ths are read back through, set before reading.
    void readAs(double scale, double dx, double dy)
    {
        m_scale = scale;
        m_dx = dx;
        m_dy = dy;
        m_inverse = 1 / scale;
        rewind();
    }
    qsizetype count() const { return m_count; }
    const void *address() const { return m_data; }
    // Whether the points are read back through this device transform.
    bool readThrough(double sx, double sy, double dx, double dy) const
    {
        return sx == m_scale && sy == m_scale && dx == m_dx && dy == m_dy;
    }
    // The bounds of the 64ths packed, read back on the device through readAs()'s transform: the points' own,
    // exactly.
    bool deviceBounds(double *minX, double *minY, double *maxX, double *maxY) const
    {
        if (m_count == 0)
            return false;
        *minX = double(m_minX) / 64;
        *minY = double(m_minY) / 64;
        *maxX = double(m_maxX) / 64;
        *maxY = double(m_maxY) / 64;
        return true;
    }
    QPointF operator[](qsizetype i) const
    {
        if (Q_LIKELY(i == m_at + 1 && i != m_count - 1)) {
            step();
            return logical(m_x, m_y);
        }
        if (i == m_at - 1 && i >= 0)
            return logical(m_px, m_py);
        return at(i);
    }

protected:
    // Bytes read past the last point at most.
    static constexpr qsizetype kSlack = 8;
    Q_NEVER_INLINE QPointF at(qsizetype i) const
    {
        if (i == m_count - 1)
            return logical(m_lastX, m_lastY);
        if (i != m_at + 1) {
            if (i == m_at)
                return logical(m_x, m_y);
            if (i == m_at - 1)
                return logical(m_px, m_py);
            rewind();
            while (m_at + 1 < i)
                step();
        }
        step();
        return logical(m_x, m_y);
    }
    void rewind() const
    {
        m_at = -1;
        m_read = 0;
        m_x = m_y = 0;
    }
    QPointF logical(qint32 x, qint32 y) const
    {
        // The scale is a power of two: its inverse is exact.
        return QPointF((double(x) * (1.0 / 64) - m_dx) * m_inverse, (double(y) * (1.0 / 64) - m_dy) * m_inverse);
    }
    static qint32 signedOf(quint32 bits, int width)
    {
        return qint32(bits << (32 - width)) >> (32 - width);
    }
    Q_ALWAYS_INLINE void step() const
    {
        m_px = m_x;
        m_py = m_y;
        const uint8_t *d = m_data + m_read;
        quint32 v = quint32(d[0]) | quint32(d[1]) << 8 | quint32(d[2]) << 16 | quint32(d[3]) << 24;
        if ((v & 1) == 0) {
            // 0, x in 11 bits, y in 11 bits
            m_x += signedOf((v >> 1) & 0x7FF, 11);
            m_y += signedOf((v >> 12) & 0x7FF, 11);
            m_read += 3;
        } else if ((v & 3) == 1) {
            // 01, x in 15 bits, y in 15 bits
            m_x += signedOf((v >> 2) & 0x7FFF, 15);
            m_y += signedOf(v >> 17, 15);
            m_read += 4;
        } else if ((v & 7) == 3) {
            // 011, x in 22 bits, y in 23 bits
            const quint64 w = quint64(v) | quint64(d[4]) << 32 | quint64(d[5]) << 40;
            m_x += signedOf(quint32(w >> 3) & 0x3FFFFF, 22);
            m_y += signedOf(quint32(w >> 25) & 0x7FFFFF, 23);
            m_read += 6;
        } else {
            // 111, then x and y in full
            m_x = qint32(quint32(d[1]) | quint32(d[2]) << 8 | quint32(d[3]) << 16 | quint32(d[4]) << 24);
            m_y = qint32(quint32(d[5]) | quint32(d[6]) << 8 | quint32(d[7]) << 16 | quint32(d[8]) << 24);
            m_read += 9;
        }
        ++m_at;
    }

    uint8_t *m_data = nullptr;
    qsizetype m_size = 0, m_capacity = 0, m_count = 0;
    double m_scale = 1, m_inverse = 1, m_dx = 0, m_dy = 0;
    qint32 m_lastX = 0, m_lastY = 0;
    qint32 m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    // Where reading stands: the point read last, the one before it and the byte after it.
    mutable qsizetype m_at = -1, m_read = 0;
    mutable qint32 m_x = 0, m_y = 0, m_px = 0, m_py = 0;
};

// Holds the packed points, grown in place as a list of doubles is, pages mapped anew rather than copied.
class ChartPackedOutline : public ChartPackedPoints
{
public:
    ChartPackedOutline() = default;
    ChartPackedOutline(const ChartPackedOutline &) = delete;
    ~ChartPackedOutline() { std::free(m_data); }
    void clear()
    {
        m_size = m_count = 0;
        m_lastX = m_lastY = 0;
        rewind();
    }
    void release()
    {
        std::free(m_data);
        m_data = nullptr;
        m_capacity = 0;
        clear();
    }
    // Room for about n bytes.
    void reserve(qsizetype n)
    {
        if (n + kSlack <= m_capacity)
            return;
        if (uint8_t *grown = static_cast<uint8_t *>(std::realloc(m_data, size_t(n + kSlack)))) {
            m_data = grown;
            m_capacity = n + kSlack;
        }
    }
    // x and y in device 64ths.
    void append(qint32 x, qint32 y)
    {
        if (Q_UNLIKELY(m_size + 9 + kSlack > m_capacity)) {
            reserve(qMax<qsizetype>(4096, 2 * m_capacity));
            if (m_size + 9 + kSlack > m_capacity)
                qBadAlloc();
        }
        const qint64 sx = qint64(x) - m_lastX, sy = qint64(y) - m_lastY;
        uint8_t *d = m_data + m_size;
        auto put = [&d](quint32 v, int bytes) {
            for (int k = 0; k < bytes; ++k)
                d[k] = uint8_t(v >> (8 * k));
        };
        if (m_count > 0 && sx >= -1024 && sx < 1024 && sy >= -1024 && sy < 1024) {
            put((quint32(sx) & 0x7FF) << 1 | (quint32(sy) & 0x7FF) << 12, 3);
            m_size += 3;
        } else if (m_count > 0 && sx >= -16384 && sx < 16384 && sy >= -16384 && sy < 16384) {
            put(1u | (quint32(sx) & 0x7FFF) << 2 | (quint32(sy) & 0x7FFF) << 17, 4);
            m_size += 4;
        } else if (m_count > 0 && sx >= -(1 << 21) && sx < (1 << 21) && sy >= -(1 << 22) && sy < (1 << 22)) {
            const quint64 w = 3u | (quint64(sx) & 0x3FFFFF) << 3 | (quint64(sy) & 0x7FFFFF) << 25;
            put(quint32(w), 4);
            d[4] = uint8_t(w >> 32);
            d[5] = uint8_t(w >> 40);
            m_size += 6;
        } else {
            d[0] = 7;
            d += 1;
            put(quint32(x), 4);
            d += 4;
            put(quint32(y), 4);
            m_size += 9;
        }
        if (m_count == 0) {
            m_minX = m_maxX = x;
            m_minY = m_maxY = y;
        } else {
            m_minX = qMin(m_minX, x);
            m_maxX = qMax(m_maxX, x);
            m_minY = qMin(m_minY, y);
            m_maxY = qMax(m_maxY, y);
        }
        m_lastX = x;
        m_lastY = y;
        ++m_count;
    }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTPOINTS_P_H
