/*
 * Declares a growable array whose element type is chosen at run time by a kind number. The kind
 * fixes the element size, and the typed append methods all pass through one private append that
 * checks the kind. The indexed getters and setters skip that check, so their callers must use the
 * type that fits the kind and an index below count().
 */
#ifndef VORLIN_FASTINFOSETALGORITHMBUFFER_P_H
#define VORLIN_FASTINFOSETALGORITHMBUFFER_P_H

#include <QtCore/QByteArray>
#include <VorlinGlobal/VorlinGlobal.h>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

enum AlgorithmValueKind : quint32 {
    // elementSizeOf turns these numbers into sizes; a new kind wider than one byte needs its own
    // case there.
    BooleanValues = 0,
    LongValues = 1,
    ShortValues = 2,
    IntValues = 3,
    OctetValues = 4,
    FloatValues = 5,
    DoubleValues = 6
};

// Typed values of one built-in encoding algorithm.
class VORLIN_FASTINFOSET_EXPORT FastInfosetAlgorithmBuffer
{
public:
    explicit FastInfosetAlgorithmBuffer(quint32 kind);
    FastInfosetAlgorithmBuffer(const FastInfosetAlgorithmBuffer &other);
    FastInfosetAlgorithmBuffer &operator=(const FastInfosetAlgorithmBuffer &other);
    virtual ~FastInfosetAlgorithmBuffer();

    static int elementSizeOf(quint32 kind);

    quint32 kind() const { return m_kind; }
    int capacity() const { return m_capacity; }
    int elementSize() const { return m_elementSize; }
    int count() const { return m_count; }
    // Covers the values in use, not the capacity: three doubles give 24, though the array starts
    // with 512 bytes.
    int byteLength() const { return m_count * m_elementSize; }
    const char *data() const { return m_data.constData(); }
    char *data() { return m_data.data(); }

    int appendBoolean(bool value);
    // The kind passed here guarantees that append copies exactly as many bytes as the argument
    // has.
    int appendLong(qint64 value) { return append(LongValues, &value); }
    int appendShort(qint16 value) { return append(ShortValues, &value); }
    int appendInt(qint32 value) { return append(IntValues, &value); }
    int appendOctet(quint8 value) { return append(OctetValues, &value); }
    int appendFloat(float value) { return append(FloatValues, &value); }
    int appendDouble(double value) { return append(DoubleValues, &value); }

    void resize(int n);
    void clear();
    void assignOctets(const QByteArray &bytes);

    bool booleanAt(int i) const { return m_data.at(i) != 0; }
    quint8 octetAt(int i) const { return quint8(m_data.at(i)); }
    qint16 shortAt(int i) const { return get<qint16>(i); }
    qint32 intAt(int i) const { return get<qint32>(i); }
    qint64 longAt(int i) const { return get<qint64>(i); }
    float floatAt(int i) const { return get<float>(i); }
    double doubleAt(int i) const { return get<double>(i); }
    void setBoolean(int i, bool v) { set<quint8>(i, v ? 1 : 0); }
    void setOctet(int i, quint8 v) { set<quint8>(i, v); }
    void setShort(int i, qint16 v) { set<qint16>(i, v); }
    void setInt(int i, qint32 v) { set<qint32>(i, v); }
    void setLong(int i, qint64 v) { set<qint64>(i, v); }
    void setFloat(int i, float v) { set<float>(i, v); }
    void setDouble(int i, double v) { set<double>(i, v); }
    // Includes spare capacity, so byteLength() marks the end of the values. After assignOctets
    // both lengths agree.
    const QByteArray &bytes() const { return m_data; }

private:
    int append(quint32 kind, const void *value);
    template<class T>
    T get(int i) const
    {
        T v;
        // Copying avoids the alignment and aliasing trouble of a cast pointer.
        std::memcpy(&v, m_data.constData() + size_t(i) * sizeof(T), sizeof(T));
        return v;
    }
    template<class T>
    void set(int i, T v)
    {
        std::memcpy(m_data.data() + size_t(i) * sizeof(T), &v, sizeof(T));
    }

    quint32 m_kind;
    // Must agree with the 64 elements the constructor allocates.
    int m_capacity = 64;
    // Has to be declared before m_data, whose initializer uses it.
    int m_elementSize;
    int m_count = 0;
    QByteArray m_data;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETALGORITHMBUFFER_P_H
