/*
 * Converts values between QVariant, typed value buffers and the octets of the built-in Fast
 * Infoset encoding algorithms. Writing goes from fromVariant to a buffer and then through
 * encodeOctets, either directly or by way of writeToDevice, which sizes the output first. Reading
 * goes from decodeOctets to a buffer and then through toVariant. Multi-octet numbers are
 * big-endian in the octets and in host order in the buffer. Octet lengths that don't fit an
 * algorithm raise an exception, while number text that can't be parsed becomes zero. The algorithm
 * objects are shared constants handed out by builtInAlgorithm, so the values being converted live
 * in the buffers and not in the algorithms.
 */
#include "algorithms/EncodingAlgorithm_p.h"
#include "errors/FastInfosetMessages_p.h"
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <cstring>
#include <memory>

VORLIN_BEGIN_NAMESPACE

// The same text the XML writer gives typed attribute values.
QString vln_fiVariantToText(const QVariant &value)
{
    // Every text fallback in the fromVariant methods comes through here, so a change in this
    // formatting also changes the octets they produce.
    return XmlStreamWriter::variantToText(value);
}

namespace {

// Drops the four XML white space characters anywhere in the text, so hexadecimal or base64 that is
// wrapped over lines decodes like one unbroken run. Other Unicode spaces stay in.
QString withoutSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            out.append(c);
    }
    return out;
}

// Accepts both letter cases. Any other character counts as 0 and is not reported.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 0;
}

// Gives the six-bit value of a base64 character. The padding sign '=' has no case of its own and
// falls through to 0, which decodeBase64Text relies on when it builds the last group.
int base64Value(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return 0;
}

// Decodes text from which white space has already been removed, four characters to three octets.
// For example "TWE=" gives the values 19, 22, 4 and 0, which pack to 0x4D6100; one padding sign
// then drops the last octet and leaves "Ma".
QByteArray decodeBase64Text(const QString &text)
{
    // The division rounds down, so one to three characters after the last full group are ignored,
    // and text shorter than four characters gives an empty array.
    const int groups = int(text.size() / 4);
    if (groups == 0)
        return QByteArray();
    QByteArray out;
    out.reserve(groups * 3);
    for (int g = 0; g < groups; ++g) {
        const QChar *p = text.constData() + g * 4;
        // The first character holds the highest six of the 24 bits; the casts to char below then
        // cut out one octet each.
        const uint v = uint(base64Value(p[0]) << 18) | uint(base64Value(p[1]) << 12) | uint(base64Value(p[2]) << 6)
                | uint(base64Value(p[3]));
        out.append(char(v >> 16));
        out.append(char(v >> 8));
        out.append(char(v));
    }
    // Padding is looked for only in the last full group. Each '=' there stands for one octet that
    // the loop appended but the data never had.
    const QString last = text.mid((groups - 1) * 4, 4);
    int drop = 0;
    if (last.endsWith(QLatin1String("==")))
        drop = 2;
    else if (last.endsWith(QLatin1Char('=')))
        drop = 1;
    out.chop(drop);
    return out;
}

QString joined(const QStringList &parts)
{
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Encodes the whole buffer in memory and passes it to the device in one write. A null device makes
// this a no-op.
void EncodingAlgorithm::writeToDevice(const FastInfosetAlgorithmBuffer &values, QIODevice *device) const
{
    if (!device)
        return;
    // octetCount fixes the size before encoding, because encodeOctets writes through a bare
    // pointer and has no bounds check; the two must agree for each algorithm.
    QByteArray octets(octetCount(values.count()), '\0');
    encodeOctets(values, 0, values.count(), octets.data(), 0);
    device->write(octets);
}

// Only the space character separates list items. Empty parts are skipped, so repeated, leading or
// trailing spaces add no values, and callers may look at the first character of each part without
// a length check.
QStringList BuiltInEncodingAlgorithm::parts(const QVariant &value)
{
    return vln_fiVariantToText(value).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

FastInfosetAlgorithmBuffer *OctetEncodingAlgorithm::decodeOctets(const char *octets, int start, int length) const
{
    auto *buffer = new FastInfosetAlgorithmBuffer(OctetValues);
    // This QByteArray constructor copies the octets, so the buffer stays valid after the input is
    // gone. The new buffer passes to the caller.
    buffer->assignOctets(QByteArray(octets + start, length));
    return buffer;
}

void OctetEncodingAlgorithm::encodeOctets(
        const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const
{
    // One value is one octet here, so first and count serve directly as byte offset and byte
    // length.
    std::memcpy(octets + position, values.data() + first, size_t(count));
}

// Hexadecimal

FastInfosetAlgorithmBuffer *HexadecimalEncodingAlgorithm::fromVariant(const QVariant &value) const
{
    const QString text = withoutSpace(vln_fiVariantToText(value));
    auto *buffer = new FastInfosetAlgorithmBuffer(OctetValues);
    // Takes two digits per octet, high half first: "4F" becomes (4 << 4) | 15 = 0x4F. The
    // condition i + 1 < size keeps the second read in range, so an odd last digit yields no octet.
    for (int i = 0; i + 1 < text.size(); i += 2)
        buffer->appendOctet(quint8((hexValue(text.at(i)) << 4) | hexValue(text.at(i + 1))));
    return buffer;
}

void HexadecimalEncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    // With no octets the variant is left exactly as it came in, without even being turned into a
    // string.
    if (values.count() == 0)
        return;
    const QByteArray hex = QByteArray(values.data(), values.count()).toHex().toUpper();
    // Appends to the text already in the variant instead of replacing it: "0A" followed by the
    // octet 0xFF gives "0AFF". A caller that wants only the new digits has to pass in an empty
    // variant.
    value = QVariant(value.toString() + QString::fromLatin1(hex));
}

// Base64

FastInfosetAlgorithmBuffer *BASE64EncodingAlgorithm::fromVariant(const QVariant &value) const
{
    auto *buffer = new FastInfosetAlgorithmBuffer(OctetValues);
    const int type = value.userType();
    // A byte array is taken as raw octets and never parsed as base64 text. Images are stored as a
    // PNG file, and everything else is turned into text and decoded.
    if (type == QMetaType::QByteArray) {
        buffer->assignOctets(value.toByteArray());
    } else if (type == QMetaType::QImage || type == QMetaType::QPixmap) {
        const QImage image = type == QMetaType::QImage ? value.value<QImage>() : value.value<QPixmap>().toImage();
        QByteArray png;
        QBuffer device(&png);
        device.open(QIODevice::WriteOnly);
        image.save(&device, "PNG");
        buffer->assignOctets(png);
    } else {
        buffer->assignOctets(decodeBase64Text(withoutSpace(vln_fiVariantToText(value))));
    }
    return buffer;
}

void BASE64EncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    // Replaces the variant, unlike the hexadecimal version, and the result is the decoded octets
    // and not base64 text. The QByteArray is a copy, so it may outlive the buffer.
    value = QVariant(QByteArray(values.data(), values.count()));
}

// Boolean

FastInfosetAlgorithmBuffer *BooleanEncodingAlgorithm::fromVariant(const QVariant &value) const
{
    auto *buffer = new FastInfosetAlgorithmBuffer(BooleanValues);
    if (value.userType() == QMetaType::Bool) {
        buffer->appendBoolean(value.toBool());
        return buffer;
    }
    // Only the first letter decides: a part starting with 't' or 'T' is true and any other part is
    // false. Empty text has no parts and gives an empty list.
    for (const QString &part : parts(value))
        buffer->appendBoolean(part.at(0) == QLatin1Char('t') || part.at(0) == QLatin1Char('T'));
    return buffer;
}

void BooleanEncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    if (values.count() == 0) {
        // An empty list reads back as the empty text it was written from.
        value = QVariant(QString());
        return;
    }
    // A single value keeps its bool type; two or more become text such as "true false", which
    // fromVariant can split again.
    if (values.count() == 1) {
        value = QVariant(values.booleanAt(0));
        return;
    }
    QStringList list;
    for (int i = 0; i < values.count(); ++i)
        list << QLatin1String(values.booleanAt(i) ? "true" : "false");
    value = QVariant(joined(list));
}

// The high four bits of the first octet tell how many bits at the end are unused, and the values
// follow from bit 4 on, highest bit first. The octet 0x1A has one unused bit, so it holds 4 - 1 =
// 3 values: true, false, true. The checks run before the buffer is allocated, so nothing leaks
// when they throw.
FastInfosetAlgorithmBuffer *BooleanEncodingAlgorithm::decodeOctets(const char *octets, int start, int length) const
{
    if (length <= 0)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>("Encoding octet length error.");
    const uchar *p = reinterpret_cast<const uchar *>(octets + start);
    const int unused = p[0] >> 4;
    int count = 0;
    if (length == 1) {
        // Four unused bits in a single octet is the empty list.
        if (unused > 4)
            vln_fiThrow<FastInfosetEncodingAlgorithmError>("The number of unused bits is too large (should be < 4).");
        count = 4 - unused;
    } else {
        if (unused >= 8)
            vln_fiThrow<FastInfosetEncodingAlgorithmError>("The number of unused bits is too large (should be < 8).");
        // Two octets with three unused bits hold 16 - 3 - 4 = 9 values. The product is taken in 64
        // bits because length * 8 can exceed the range of int for very long input.
        count = int(qint64(length) * 8 - unused - 4);
    }
    auto *buffer = new FastInfosetAlgorithmBuffer(BooleanValues);
    buffer->resize(count);
    for (int i = 0; i < count; ++i) {
        const int bit = 4 + i;
        buffer->setBoolean(i, (p[bit / 8] & (0x80 >> (bit % 8))) != 0);
    }
    return buffer;
}

void BooleanEncodingAlgorithm::encodeOctets(
        const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const
{
    const int length = octetCount(count);
    uchar *p = reinterpret_cast<uchar *>(octets + position);
    // The loop below only sets bits for true values, so false values and the unused bits depend on
    // this clearing.
    std::memset(p, 0, size_t(length));
    // The four header bits count towards the total. Nine values need 13 bits, so rest is 5 and 3
    // bits are unused; four values fill the octet exactly and give 0; an empty list gives 4, which
    // decodeOctets reads back as no values.
    const int rest = (count + 4) % 8;
    const int unused = rest == 0 ? 0 : 8 - rest;
    p[0] = uchar(unused << 4);
    for (int i = 0; i < count; ++i) {
        if (values.booleanAt(first + i)) {
            const int bit = 4 + i;
            p[bit / 8] |= uchar(0x80 >> (bit % 8));
        }
    }
}

// The length alone can't tell the number of booleans: two octets may hold from 5 to 12, depending
// on the unused count in the first octet. decodeOctets therefore works out the count itself.
int BooleanEncodingAlgorithm::valueCount(int) const
{
    throw FastInfosetNotImplementedError(QStringLiteral("Operation is not implemented."));
}

// A length that is not a multiple of the width is refused instead of rounded down, so the decoding
// loops never read a partial value.
int FixedWidthEncodingAlgorithm::valueCount(int octetLength) const
{
    if (octetLength % m_width != 0)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>("Encoding octet length error.");
    return octetLength / m_width;
}

// Short, int, long

quint32 IntegerEncodingAlgorithm::kind() const
{
    // The buffer kind follows from the width: 2 is short, 4 is int and anything else is long. The
    // methods below branch on the width in the same way, so the accessor they use matches the
    // kind.
    return m_width == 2 ? ShortValues : m_width == 4 ? IntValues : LongValues;
}

FastInfosetAlgorithmBuffer *IntegerEncodingAlgorithm::fromVariant(const QVariant &value) const
{
    // Owned until the end so that the buffer is freed if a conversion below throws.
    std::unique_ptr<FastInfosetAlgorithmBuffer> buffer(new FastInfosetAlgorithmBuffer(kind()));
    const int type = value.userType();
    // A variant whose type matches the width is stored without going through text. Unsigned values
    // keep their bit pattern: a ushort of 40000 is stored as the short -25536, and its octets are
    // the same.
    if (m_width == 2 && (type == QMetaType::Short || type == QMetaType::UShort)) {
        buffer->appendShort(qint16(value.toInt()));
    } else if (m_width == 4 && (type == QMetaType::Int || type == QMetaType::UInt)) {
        buffer->appendInt(qint32(value.toLongLong()));
    } else if (m_width == 8 && (type == QMetaType::LongLong || type == QMetaType::ULongLong)) {
        buffer->appendLong(type == QMetaType::ULongLong ? qint64(value.toULongLong()) : value.toLongLong());
    } else {
        // Text and other types are read as a list. A part that is no number or is out of range for
        // the width is stored as 0, so the later values keep their positions.
        for (const QString &part : parts(value)) {
            bool ok = false;
            if (m_width == 2) {
                const short v = part.toShort(&ok);
                buffer->appendShort(ok ? v : 0);
            } else if (m_width == 4) {
                const int v = part.toInt(&ok);
                buffer->appendInt(ok ? v : 0);
            } else {
                const qlonglong v = part.toLongLong(&ok);
                buffer->appendLong(ok ? v : 0);
            }
        }
    }
    return buffer.release();
}

void IntegerEncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    // Widens each value to 64 bits so that one loop can format all three widths.
    auto at = [&](int i) -> qint64 {
        return m_width == 2 ? values.shortAt(i) : m_width == 4 ? values.intAt(i) : values.longAt(i);
    };
    // A single value keeps its integer type. Several become text separated by spaces, and an empty
    // list becomes empty text.
    if (values.count() == 1) {
        if (m_width == 2)
            value = QVariant::fromValue<short>(values.shortAt(0));
        else if (m_width == 4)
            value = QVariant(int(values.intAt(0)));
        else
            value = QVariant(qlonglong(values.longAt(0)));
        return;
    }
    QStringList list;
    for (int i = 0; i < values.count(); ++i)
        list << QString::number(at(i));
    value = QVariant(joined(list));
}

FastInfosetAlgorithmBuffer *IntegerEncodingAlgorithm::decodeOctets(const char *octets, int start, int length) const
{
    // Must come before the allocation: valueCount throws on a bad length, and the raw pointer
    // below would then be lost.
    const int count = valueCount(length);
    auto *buffer = new FastInfosetAlgorithmBuffer(kind());
    buffer->resize(count);
    const uchar *p = reinterpret_cast<const uchar *>(octets + start);
    for (int i = 0; i < count; ++i) {
        if (m_width == 2)
            buffer->setShort(i, qFromBigEndian<qint16>(p + i * 2));
        else if (m_width == 4)
            buffer->setInt(i, qFromBigEndian<qint32>(p + i * 4));
        else
            buffer->setLong(i, qFromBigEndian<qint64>(p + i * 8));
    }
    return buffer;
}

void IntegerEncodingAlgorithm::encodeOctets(
        const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const
{
    uchar *p = reinterpret_cast<uchar *>(octets + position);
    for (int i = 0; i < count; ++i) {
        if (m_width == 2)
            qToBigEndian<qint16>(values.shortAt(first + i), p + i * 2);
        else if (m_width == 4)
            qToBigEndian<qint32>(values.intAt(first + i), p + i * 4);
        else
            qToBigEndian<qint64>(values.longAt(first + i), p + i * 8);
    }
}

// UUID: two longs per value

FastInfosetAlgorithmBuffer *UUIDEncodingAlgorithm::fromVariant(const QVariant &value) const
{
    QUuid uuid;
    if (value.userType() == QMetaType::QUuid) {
        uuid = value.toUuid();
    } else {
        const QString text = vln_fiVariantToText(value);
        if (!text.isEmpty()) {
            // Exactly one UUID: the parser alone would take the first of several.
            const QString trimmed = text.trimmed();
            // A UUID has 36 characters, or 38 with braces. Any other length skips the parser,
            // leaves uuid null and ends in the error below. Empty text never gets here and is
            // stored as the null UUID, two zero longs.
            if (trimmed.size() == 36 || (trimmed.size() == 38 && trimmed.startsWith(QLatin1Char('{'))))
                uuid = QUuid::fromString(trimmed);
            if (uuid.isNull())
                vln_fiThrow<FastInfosetIllegalArgumentError>("Invalid UUID string: ", text);
        }
    }
    auto *buffer = new FastInfosetAlgorithmBuffer(LongValues);
    // Packs the first three fields so that the big-endian long shows the octets in the order of
    // the text: 00112233-4455-6677 becomes 0x0011223344556677.
    const quint64 high = (quint64(uuid.data1) << 32) | (quint64(uuid.data2) << 16) | quint64(uuid.data3);
    buffer->appendLong(qint64(high));
    // The last eight octets are an array already in text order, so reading them as big-endian
    // makes the encoder write them back in that order.
    buffer->appendLong(qFromBigEndian<qint64>(uuid.data4));
    return buffer;
}

void UUIDEncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    // Reverses the packing in fromVariant: value i takes the longs at 2i and 2i + 1, and the
    // narrowing casts cut the two 16-bit fields out of the high one.
    auto uuidAt = [&](int i) {
        const quint64 high = quint64(values.longAt(i * 2));
        uchar node[8];
        qToBigEndian<qint64>(values.longAt(i * 2 + 1), node);
        return QUuid(uint(high >> 32), ushort(high >> 16), ushort(high), node[0], node[1], node[2], node[3], node[4],
                node[5], node[6], node[7]);
    };
    // The buffer counts longs, so four entries are two UUIDs. One comes back as a QUuid, several
    // as text without braces, the 36-character form.
    const int uuids = values.count() / 2;
    if (uuids == 1) {
        value = QVariant(uuidAt(0));
        return;
    }
    QStringList list;
    for (int i = 0; i < uuids; ++i)
        list << uuidAt(i).toString(QUuid::WithoutBraces);
    value = QVariant(joined(list));
}

// Checks for whole UUIDs of 16 octets but returns the number of longs, because that is how the
// buffer stores them: 32 octets give 4, not 2.
int UUIDEncodingAlgorithm::valueCount(int octetLength) const
{
    if (octetLength % 16 != 0)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Length is not a corresponding to the size of the 'UUID' primitive type.");
    return octetLength / 8;
}

// Float, double

FastInfosetAlgorithmBuffer *IEEE754FloatingPointEncodingAlgorithm::fromVariant(const QVariant &value) const
{
    auto *buffer = new FastInfosetAlgorithmBuffer(m_width == 4 ? FloatValues : DoubleValues);
    const int type = value.userType();
    if (m_width == 4 && type == QMetaType::Float) {
        buffer->appendFloat(value.toFloat());
    } else if (m_width == 8 && type == QMetaType::Double) {
        buffer->appendDouble(value.toDouble());
    } else {
        // Reached for lists and also when the type doesn't match the width, so a double given to
        // the float algorithm goes through its text form. Parts that can't be parsed are stored as
        // zero and keep their place.
        for (const QString &part : parts(value)) {
            bool ok = false;
            if (m_width == 4) {
                const float v = part.toFloat(&ok);
                buffer->appendFloat(ok ? v : 0.0f);
            } else {
                const double v = part.toDouble(&ok);
                buffer->appendDouble(ok ? v : 0.0);
            }
        }
    }
    return buffer;
}

void IEEE754FloatingPointEncodingAlgorithm::toVariant(const FastInfosetAlgorithmBuffer &values, QVariant &value) const
{
    if (values.count() == 1) {
        value = m_width == 4 ? QVariant(values.floatAt(0)) : QVariant(values.doubleAt(0));
        return;
    }
    // Nine and seventeen digits: enough to read every value back exactly.
    QStringList list;
    for (int i = 0; i < values.count(); ++i)
        list << (m_width == 4 ? QString::number(double(values.floatAt(i)), 'g', 9)
                              : QString::number(values.doubleAt(i), 'g', 17));
    value = QVariant(joined(list));
}

FastInfosetAlgorithmBuffer *IEEE754FloatingPointEncodingAlgorithm::decodeOctets(
        const char *octets, int start, int length) const
{
    const int count = valueCount(length);
    auto *buffer = new FastInfosetAlgorithmBuffer(m_width == 4 ? FloatValues : DoubleValues);
    buffer->resize(count);
    const uchar *p = reinterpret_cast<const uchar *>(octets + start);
    for (int i = 0; i < count; ++i) {
        if (m_width == 4) {
            // The byte order is changed on an integer and the bits are then copied into the float.
            // A cast would convert the number instead: the octets 3F 80 00 00 have to become 1.0,
            // not 1065353216.
            const quint32 bits = qFromBigEndian<quint32>(p + i * 4);
            float v;
            std::memcpy(&v, &bits, 4);
            buffer->setFloat(i, v);
        } else {
            const quint64 bits = qFromBigEndian<quint64>(p + i * 8);
            double v;
            std::memcpy(&v, &bits, 8);
            buffer->setDouble(i, v);
        }
    }
    return buffer;
}

void IEEE754FloatingPointEncodingAlgorithm::encodeOctets(
        const FastInfosetAlgorithmBuffer &values, int first, int count, char *octets, int position) const
{
    uchar *p = reinterpret_cast<uchar *>(octets + position);
    for (int i = 0; i < count; ++i) {
        if (m_width == 4) {
            const float v = values.floatAt(first + i);
            // The same route backwards: the bits are copied out first, and only the integer is
            // swapped to big-endian.
            quint32 bits;
            std::memcpy(&bits, &v, 4);
            qToBigEndian<quint32>(bits, p + i * 4);
        } else {
            const double v = values.doubleAt(first + i);
            quint64 bits;
            std::memcpy(&bits, &v, 8);
            qToBigEndian<quint64>(bits, p + i * 8);
        }
    }
}

// The position in the table is the algorithm's id, from 0 for hexadecimal to 8 for UUID, so
// reordering the entries would change which encoding an id selects. Any other id gives a null
// pointer, which callers have to check. The objects are static and shared: callers must not delete
// them.
const EncodingAlgorithm *builtInAlgorithm(int id)
{
    static const HexadecimalEncodingAlgorithm hexadecimal;
    static const BASE64EncodingAlgorithm base64;
    static const ShortEncodingAlgorithm shortAlgorithm;
    static const IntEncodingAlgorithm intAlgorithm;
    static const LongEncodingAlgorithm longAlgorithm;
    static const BooleanEncodingAlgorithm boolean;
    static const FloatEncodingAlgorithm floatAlgorithm;
    static const DoubleEncodingAlgorithm doubleAlgorithm;
    static const UUIDEncodingAlgorithm uuid;
    static const EncodingAlgorithm *const table[] = {&hexadecimal, &base64, &shortAlgorithm, &intAlgorithm,
            &longAlgorithm, &boolean, &floatAlgorithm, &doubleAlgorithm, &uuid};
    return id >= 0 && id < 9 ? table[id] : nullptr;
}

VORLIN_END_NAMESPACE
