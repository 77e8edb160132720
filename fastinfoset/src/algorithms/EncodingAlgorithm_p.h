/*
 * Declares the converters that move typed value lists between three forms: a QVariant, a
 * FastInfosetAlgorithmBuffer and encoded octets. The buffer sits in the middle: fromVariant and
 * decodeOctets produce it, toVariant and encodeOctets read it. The class tree follows the octet
 * layout, with one octet per value, packed booleans or numbers of a fixed width, so that classes
 * with the same layout share their octet code. The objects keep no state between calls apart from
 * a width, and all conversions are const.
 */
#ifndef VORLIN_ENCODINGALGORITHM_P_H
#define VORLIN_ENCODINGALGORITHM_P_H

#include "containers/FastInfosetAlgorithmBuffer_p.h"

#include <QtCore/QVariant>

// Only pointers to QIODevice appear here, so a forward declaration is enough. It has to stand
// between Qt's namespace macros to name the right class when Qt is built inside a namespace.
QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Variant to text, shared by the reader and the algorithms.
VORLIN_FASTINFOSET_EXPORT QString vln_fiVariantToText(const QVariant &value);

class VORLIN_FASTINFOSET_EXPORT EncodingAlgorithm
{
public:
    // Not pure, so an algorithm without a device reader needs no override and yields null.
    virtual void *readFromDevice() const { return nullptr; }
    virtual void writeToDevice(const FastInfosetAlgorithmBuffer &values, QIODevice *device) const;
    virtual FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const = 0;
    virtual void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const = 0;
    virtual FastInfosetAlgorithmBuffer *decodeOctets(const char *octets, int start, int length) const = 0;
    // first and count select values, while position is an octet offset into the output. The method
    // gets no output length to check against, so the caller must provide octetCount(count) octets
    // from position on.
    virtual void encodeOctets(
            const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const = 0;
    virtual int valueCount(int octetLength) const = 0;
    virtual int octetCount(int valueCount) const = 0;

protected:
    // Protected and not virtual: code that holds only an EncodingAlgorithm pointer, such as the
    // result of builtInAlgorithm, cannot delete the object.
    ~EncodingAlgorithm() = default;
};

class VORLIN_FASTINFOSET_EXPORT BuiltInEncodingAlgorithm : public EncodingAlgorithm
{
protected:
    // Declared again because an implicit destructor would be public and would let callers delete
    // through this type.
    ~BuiltInEncodingAlgorithm() = default;
    // Text split at single spaces, empty parts skipped.
    static QStringList parts(const QVariant &value);
};

// One value per octet, stored as they come: hexadecimal and base64 differ only in their text.
class VORLIN_FASTINFOSET_EXPORT OctetEncodingAlgorithm : public BuiltInEncodingAlgorithm
{
public:
    FastInfosetAlgorithmBuffer *decodeOctets(const char *octets, int start, int length) const override;
    void encodeOctets(
            const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const override;
    int valueCount(int octetLength) const override { return octetLength; }
    int octetCount(int valueCount) const override { return valueCount; }

protected:
    ~OctetEncodingAlgorithm() = default;
};

class VORLIN_FASTINFOSET_EXPORT HexadecimalEncodingAlgorithm : public OctetEncodingAlgorithm
{
public:
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
};

class VORLIN_FASTINFOSET_EXPORT BASE64EncodingAlgorithm : public OctetEncodingAlgorithm
{
public:
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
};

// Values are packed as bits behind a four-bit head, so counts and octets do not convert one to
// one.
class VORLIN_FASTINFOSET_EXPORT BooleanEncodingAlgorithm : public BuiltInEncodingAlgorithm
{
public:
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
    FastInfosetAlgorithmBuffer *decodeOctets(const char *octets, int start, int length) const override;
    void encodeOctets(
            const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const override;
    // The length alone does not fix the count: one octet may hold 0 to 4 values and two octets 5
    // to 12.
    int valueCount(int octetLength) const override;
    // Four head bits plus the values, rounded up to whole octets: (n + 4 + 7) / 8. Four values
    // give 15 / 8 = 1 octet, five give 16 / 8 = 2, and an empty list still takes 11 / 8 = 1.
    int octetCount(int valueCount) const override { return (valueCount + 11) / 8; }
};

// Numbers of one width each, so the octet length must be a whole number of values.
class VORLIN_FASTINFOSET_EXPORT FixedWidthEncodingAlgorithm : public BuiltInEncodingAlgorithm
{
public:
    int valueCount(int octetLength) const override;
    // Three values of width 4 take 12 octets. The product is a plain int, so at width 8 the count
    // must not exceed 268435455.
    int octetCount(int valueCount) const override { return valueCount * m_width; }

protected:
    explicit FixedWidthEncodingAlgorithm(int width) : m_width(width) { }
    ~FixedWidthEncodingAlgorithm() = default;
    // Octets per value, passed up by the concrete classes as 2, 4 or 8.
    int m_width;
};

class VORLIN_FASTINFOSET_EXPORT IntegerEncodingAlgorithm : public FixedWidthEncodingAlgorithm
{
public:
    explicit IntegerEncodingAlgorithm(int width) : FixedWidthEncodingAlgorithm(width) { }
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
    FastInfosetAlgorithmBuffer *decodeOctets(const char *octets, int start, int length) const override;
    void encodeOctets(
            const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const override;

protected:
    // Takes no argument and is not virtual, so the width is what tells the three integer sizes
    // apart.
    quint32 kind() const;
};

class VORLIN_FASTINFOSET_EXPORT ShortEncodingAlgorithm : public IntegerEncodingAlgorithm
{
public:
    ShortEncodingAlgorithm() : IntegerEncodingAlgorithm(2) { }
};

class VORLIN_FASTINFOSET_EXPORT IntEncodingAlgorithm : public IntegerEncodingAlgorithm
{
public:
    IntEncodingAlgorithm() : IntegerEncodingAlgorithm(4) { }
};

class VORLIN_FASTINFOSET_EXPORT LongEncodingAlgorithm : public IntegerEncodingAlgorithm
{
public:
    LongEncodingAlgorithm() : IntegerEncodingAlgorithm(8) { }
};

// Inherits the octet code and the width of 8 from the long algorithm, so the values counted are
// 64-bit halves: one UUID is two values and octetCount(2) gives its 16 octets.
class VORLIN_FASTINFOSET_EXPORT UUIDEncodingAlgorithm : public LongEncodingAlgorithm
{
public:
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
    // Overridden because the inherited rule works in steps of eight octets: 24 octets are three
    // longs, but one and a half UUIDs.
    int valueCount(int octetLength) const override;
};

// The widths 4 and 8 also occur among the integers, so width alone does not identify a buffer's
// kind: IntValues and FloatValues both take four bytes.
class VORLIN_FASTINFOSET_EXPORT IEEE754FloatingPointEncodingAlgorithm : public FixedWidthEncodingAlgorithm
{
public:
    explicit IEEE754FloatingPointEncodingAlgorithm(int width) : FixedWidthEncodingAlgorithm(width) { }
    FastInfosetAlgorithmBuffer *fromVariant(const QVariant &value) const override;
    void toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const override;
    FastInfosetAlgorithmBuffer *decodeOctets(const char *octets, int start, int length) const override;
    void encodeOctets(
            const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const override;
};

class VORLIN_FASTINFOSET_EXPORT FloatEncodingAlgorithm : public IEEE754FloatingPointEncodingAlgorithm
{
public:
    FloatEncodingAlgorithm() : IEEE754FloatingPointEncodingAlgorithm(4) { }
};

class VORLIN_FASTINFOSET_EXPORT DoubleEncodingAlgorithm : public IEEE754FloatingPointEncodingAlgorithm
{
public:
    DoubleEncodingAlgorithm() : IEEE754FloatingPointEncodingAlgorithm(8) { }
};

// The nine algorithm objects by id 0 to 8; null for any other id.
VORLIN_FASTINFOSET_EXPORT const EncodingAlgorithm *builtInAlgorithm(int id);

VORLIN_END_NAMESPACE

#endif // VORLIN_ENCODINGALGORITHM_P_H
