/*
 * Keeps values of one kind as raw bytes in a single QByteArray, with count and capacity measured
 * in elements rather than bytes. Appending doubles the array when it is full, while resize and
 * clear swap in a zeroed one. The array is kept at capacity times element size, which the bounds
 * of append depend on.
 */
#include "containers/FastInfosetAlgorithmBuffer_p.h"

VORLIN_BEGIN_NAMESPACE

int FastInfosetAlgorithmBuffer::elementSizeOf(quint32 kind)
{
    switch (kind) {
    case LongValues:
    case DoubleValues:
        return 8;
    case ShortValues:
        return 2;
    case IntValues:
    case FloatValues:
        return 4;
    // Booleans and octets take one byte, and so does an unknown kind.
    default:
        return 1;
    }
}

FastInfosetAlgorithmBuffer::FastInfosetAlgorithmBuffer(quint32 kind)
    : m_kind(kind), m_elementSize(elementSizeOf(kind)), m_data(64 * m_elementSize, '\0')
{ }

FastInfosetAlgorithmBuffer::FastInfosetAlgorithmBuffer(const FastInfosetAlgorithmBuffer &other)
    : m_kind(other.m_kind), m_capacity(other.m_capacity), m_elementSize(other.m_elementSize), m_count(other.m_count)
{
    m_data = QByteArray(qsizetype(m_capacity) * m_elementSize, '\0');
    std::memcpy(m_data.data(), other.m_data.constData(), size_t(m_count) * size_t(m_elementSize));
}

FastInfosetAlgorithmBuffer &FastInfosetAlgorithmBuffer::operator=(const FastInfosetAlgorithmBuffer &other)
{
    // Without this test, self-assignment would zero the array before its bytes were copied.
    if (this != &other) {
        m_kind = other.m_kind;
        m_capacity = other.m_capacity;
        m_elementSize = other.m_elementSize;
        m_count = other.m_count;
        m_data = QByteArray(qsizetype(m_capacity) * m_elementSize, '\0');
        std::memcpy(m_data.data(), other.m_data.constData(), size_t(m_count) * size_t(m_elementSize));
    }
    return *this;
}

FastInfosetAlgorithmBuffer::~FastInfosetAlgorithmBuffer() = default;

int FastInfosetAlgorithmBuffer::append(quint32 kind, const void *value)
{
    // A value of another kind is dropped and the count stays as it was.
    if (kind != m_kind)
        return m_count;
    if (m_count >= m_capacity) {
        m_capacity *= 2;
        m_data.resize(qsizetype(m_capacity) * m_elementSize);
    }
    std::memcpy(m_data.data() + qsizetype(m_count) * m_elementSize, value, size_t(m_elementSize));
    return ++m_count;
}

int FastInfosetAlgorithmBuffer::appendBoolean(bool value)
{
    if (m_kind != BooleanValues)
        return int(m_kind);
    const quint8 v = value ? 1 : 0;
    return append(BooleanValues, &v);
}

void FastInfosetAlgorithmBuffer::resize(int n)
{
    while (m_capacity < n)
        m_capacity *= 2;
    // The new array is all zeros, so earlier values are not kept. From capacity 64, a request for
    // 200 gives 256.
    m_data = QByteArray(qsizetype(m_capacity) * m_elementSize, '\0');
    m_count = n;
}

void FastInfosetAlgorithmBuffer::clear()
{
    m_data = QByteArray(qsizetype(m_capacity) * m_elementSize, '\0');
    m_count = 0;
}

void FastInfosetAlgorithmBuffer::assignOctets(const QByteArray &bytes)
{
    if (m_kind != OctetValues)
        return;
    m_count = int(bytes.size());
    m_capacity = m_count;
    // QByteArray shares its data, so no bytes are copied until one side is written.
    m_data = bytes;
}

VORLIN_END_NAMESPACE
