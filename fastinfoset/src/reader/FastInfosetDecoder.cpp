/*
 * Turns the octets of a Fast Infoset document into lengths, table indexes, names and strings.
 * Input comes from the device in blocks or is used directly in a QBuffer's memory; m_position and
 * m_fill bound the unread part of m_buffer. A string reader takes a first octet, has the length or
 * index helpers interpret it, and decodes the octets that follow into m_characters, where
 * m_characterCount tells how many are valid. Further results are left in members such as
 * lastIdentifyingIndex or addToTable, which a later read may overwrite. Malformed or truncated
 * input is reported by throwing.
 */
#include "reader/FastInfosetDecoder_p.h"
#include "containers/XmlCharacterClasses_p.h"
#include "errors/FastInfosetMessages_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
// Lengths and buffer positions are kept in int, so anything longer is refused before it is
// narrowed.
constexpr qint64 MaximumLength = 0x7FFFFFFF - 64;
// Input is taken from the device in large blocks and decoded in place.
constexpr int BlockSize = 64 * 1024;
// Fifteen characters: the four-bit codes 0 to 14 each select one, and 15 is left over as
// terminator.
const QString &numericAlphabet()
{
    static const QString alphabet = QStringLiteral("0123456789-+.E ");
    return alphabet;
}
const QString &dateTimeAlphabet()
{
    static const QString alphabet = QStringLiteral("0123456789-:TZ ");
    return alphabet;
}
} // namespace

FastInfosetDecoder::FastInfosetDecoder(QIODevice *device, bool ownsDevice)
    : m_device(device), m_ownsDevice(ownsDevice), m_vocabulary(new VectorVocabulary)
{
    m_characters.resize(512);
    XmlCharacterClasses::initialize();
}

FastInfosetDecoder::~FastInfosetDecoder()
{
    delete m_vocabulary;
    if (m_ownsDevice)
        delete m_device;
}

// Octet access

// Octets held in memory by a read-only QBuffer are decoded where they are: the buffer shares
// them (a later change to them detaches) and the device is moved to its end, as if read.
void FastInfosetDecoder::startInput()
{
    // Set before the tests, so in-place decoding is tried once, whatever the outcome.
    m_inputStarted = true;
    auto *buffer = qobject_cast<QBuffer *>(m_device);
    // QBuffer opens itself unbuffered, whatever mode it is given: only the read and write bits count.
    if (!buffer || (buffer->openMode() & QIODevice::ReadWrite) != QIODevice::ReadOnly
            || buffer->isTransactionStarted())
        return;
    const QByteArray &data = buffer->data();
    const qint64 at = buffer->pos();
    // Up to here the device has not been touched, so after this return it can be read in the
    // ordinary way from where it stands.
    if (at < 0 || at > data.size() || data.size() - at > MaximumLength)
        return;
    // Shares the bytes by reference count. While m_inPlace holds, m_buffer is to be read through
    // at() or constData(); data() would detach and copy the whole document.
    m_buffer = data;
    m_position = int(at);
    m_fill = int(data.size());
    m_inPlace = true;
    buffer->seek(data.size());
}

// The block input is read into, made when the device is first read: octets decoded in place
// never need it.
void FastInfosetDecoder::ownBlock()
{
    // A buffer that ensure() or fetch() has made larger keeps its size.
    if (m_buffer.size() < BlockSize)
        m_buffer.resize(BlockSize);
}

// Back to a buffer of our own, with the octets not read yet, before more input is taken.
void FastInfosetDecoder::leaveInPlace()
{
    m_inPlace = false;
    const int unread = m_fill - m_position;
    // At least BlockSize long, so ownBlock() has nothing left to do after this. The source is read
    // through constData(), which copies the unread octets only and does not detach the shared
    // array.
    QByteArray own(std::max(BlockSize, unread), Qt::Uninitialized);
    std::memcpy(own.data(), m_buffer.constData() + m_position, size_t(unread));
    m_buffer = own;
    m_position = 0;
    m_fill = unread;
}

// To be called when no octet is unread, since both positions go back to zero. Afterwards an m_fill
// of 0 means that nothing more came: the end of the input and a read error (-1) look the same.
void FastInfosetDecoder::refill()
{
    if (Q_UNLIKELY(!m_inputStarted)) {
        startInput();
        if (m_position < m_fill)
            return; // taken in place
    }
    if (m_inPlace)
        leaveInPlace();
    m_position = 0;
    m_fill = 0;
    if (!m_device)
        return;
    ownBlock();
    const qint64 n = m_device->read(m_buffer.data(), m_buffer.size());
    m_fill = n > 0 ? int(n) : 0;
}

// Gets new input first and then takes one octet from it; an empty refill becomes the end-of-input
// error.
quint8 FastInfosetDecoder::readOctetRefilled()
{
    refill();
    if (m_fill == 0)
        vln_fiThrow<FastInfosetMiscError>("Unexpeceted EOF error.");
    return quint8(m_buffer.at(m_position++));
}

// The long form of every length: four octets, most significant first.
quint32 FastInfosetDecoder::readFourOctets()
{
    // The octets 00 00 01 02 give 258. The value may use all 32 bits, so callers widen it to
    // qint64 before adding their offset; otherwise the sum could wrap.
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | readOctet();
    return v;
}

// Leaves the octet unread, so the next read gets it again. On false, the output is not set.
bool FastInfosetDecoder::peekOctet(quint8 &octet)
{
    if (m_position >= m_fill) {
        refill();
        if (m_fill == 0)
            return false;
    }
    octet = quint8(m_buffer.at(m_position));
    return true;
}

bool FastInfosetDecoder::peekTwo(quint8 &first, quint8 &second)
{
    // ensure() keeps the octets that did arrive, so after a false answer a single last octet can
    // still be read. On success m_octetLength has become 2, so a length needed from an earlier
    // read must be saved before.
    try {
        ensure(2);
    } catch (const FastInfosetException &) {
        return false;
    }
    first = quint8(m_buffer.at(m_position));
    second = quint8(m_buffer.at(m_position + 1));
    return true;
}

// Guarantees n octets from the read position. The buffer grows only with input
// that has actually arrived, so a hostile length cannot make it allocate.
void FastInfosetDecoder::ensure(qint64 n)
{
    if (n > MaximumLength)
        vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding octets.");
    if (Q_UNLIKELY(!m_inputStarted))
        startInput();
    if (m_fill - m_position >= n) {
        m_octetLength = int(n);
        return;
    }
    if (m_inPlace)
        leaveInPlace();
    ownBlock();
    const int unread = m_fill - m_position;
    // Moves the unread octets to the front, leaving the free room in one piece behind them; the
    // two ranges may overlap, hence memmove. Pointers into the buffer taken earlier no longer fit.
    if (m_position > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position, size_t(unread));
        m_position = 0;
        m_fill = unread;
    }
    while (m_fill < n) {
        if (m_fill == m_buffer.size()) {
            // Doubles, but not beyond n: for n = 1000000 and a full 65536-octet block the sizes
            // are 131072, 262144, 524288 and 1000000. As n is larger than m_fill, each step makes
            // room.
            const qint64 grown = std::min<qint64>(n, std::max<qint64>(qint64(m_buffer.size()) * 2, 1024));
            m_buffer.resize(qsizetype(grown));
        }
        // A device may deliver less than asked for, so reading goes on until n octets are there.
        // The request covers all free room, so octets after the n may arrive too.
        const qint64 got = m_device ? m_device->read(m_buffer.data() + m_fill, m_buffer.size() - m_fill) : 0;
        if (got <= 0)
            vln_fiThrow<FastInfosetMiscError>("Unexpeceted EOF error.");
        m_fill += int(got);
    }
    m_octetLength = int(n);
}

// As ensure, but stops at the end of the input: answers how many of the n octets are there.
int FastInfosetDecoder::fetch(int n)
{
    if (Q_UNLIKELY(!m_inputStarted))
        startInput();
    if (m_fill - m_position >= n)
        return n;
    if (m_inPlace)
        leaveInPlace();
    ownBlock();
    const int unread = m_fill - m_position;
    if (m_position > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position, size_t(unread));
        m_position = 0;
        m_fill = unread;
    }
    // Makes room for all n octets at once, where ensure() grows step by step. m_octetLength is not
    // changed here.
    if (m_buffer.size() < n)
        m_buffer.resize(n);
    while (m_fill < n) {
        const qint64 got = m_device ? m_device->read(m_buffer.data() + m_fill, m_buffer.size() - m_fill) : 0;
        if (got <= 0)
            break;
        m_fill += int(got);
    }
    // The read position is 0 by now, so m_fill is the number of unread octets, possibly more than
    // n.
    return qMin(n, m_fill);
}

// Length forms

qint64 FastInfosetDecoder::lengthOnSecondBit(quint8 octet)
{
    // The top bit is ignored. The three forms continue one another: 1 to 64 in the octet itself,
    // 65 to 320 with one more octet, from 321 with four more. So 0x05 means 6, and 0x40 0x0A means
    // 75.
    const quint8 bits = octet & 0x7F;
    if (bits < 0x40)
        return (bits & 0x3F) + 1;
    if (bits == 0x40)
        return qint64(readOctet()) + 65;
    if (bits == 0x60)
        return qint64(readFourOctets()) + 321;
    vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non empty octet string on second bit.");
}

// The same scheme in the low four bits: 1 to 8 directly, 9 to 264 with one more octet, from 265
// with four more. 0x02 means 3, and 0x08 0x05 means 14. An unknown form sets ok to false instead
// of throwing, so each caller can give its own message.
qint64 FastInfosetDecoder::lengthOnFifthBit(quint8 octet, bool &ok)
{
    ok = true;
    const quint8 bits = octet & 0x0F;
    if (bits < 0x08)
        return bits + 1;
    if (bits == 0x08)
        return qint64(readOctet()) + 9;
    if (bits == 0x0C)
        return qint64(readFourOctets()) + 265;
    ok = false;
    return 0;
}

// Gives 1 to 128 from a single octet, or 129 and up from 20 bits spread over three octets: 0x80
// 0x00 0x00 is 129.
int FastInfosetDecoder::sequenceLength()
{
    const quint8 octet = readOctet();
    if (octet < 0x80)
        return octet + 1;
    const int high = octet & 0x0F;
    // Read in separate statements because C++ does not fix the order in which the operands of |
    // are evaluated; within one expression the two octets could be swapped.
    const int a = readOctet();
    const int b = readOctet();
    return ((high << 16) | (a << 8) | b) + 129;
}

// Indexes count from 0 and each form starts where the shorter one ends: 0 to 63, 64 to 8255, then
// from 8256. For 0xC1 0x02 that is ((1 << 8) | 2) + 64 = 322. The result is not compared with a
// table here.
int FastInfosetDecoder::indexOnSecondBit(quint8 octet)
{
    if (octet >= 0x80 && octet <= 0xBF)
        return octet & 0x3F;
    if (octet >= 0xC0 && octet <= 0xDF)
        return (((octet & 0x1F) << 8) | readOctet()) + 64;
    if (octet >= 0xE0 && octet <= 0xEF) {
        const int a = readOctet();
        const int b = readOctet();
        return (((octet & 0x0F) << 16) | (a << 8) | b) + 8256;
    }
    vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding index on second bit.");
}

// Characters

void FastInfosetDecoder::decodeUtf8(const char *data, int length)
{
    // One character per octet is enough room: no UTF-8 sequence gives more UTF-16 units than it
    // has octets, and the longest, four octets, gives two. The buffer is not shrunk, so its size
    // says nothing about the text in it.
    if (m_characters.size() < length)
        m_characters.resize(length);
    m_characterCount = decodeUtf8(data, length, m_characters.data());
}

// Decodes into `out`, which has room for `length` characters; answers the count.
int FastInfosetDecoder::decodeUtf8(const char *data, int length, QChar *out)
{
    const uchar *p = reinterpret_cast<const uchar *>(data);
    const uchar *end = p + length;
    int n = 0;
    auto illegal = [] { vln_fiThrow<FastInfosetIllegalStateError>("Illegal state for UTF-8 encoded string."); };
    // Takes one continuation octet and returns its six payload bits. Data that stops within a
    // sequence gets a different message from an octet of the wrong kind.
    auto next = [&]() -> uint {
        if (p >= end)
            vln_fiThrow<FastInfosetIllegalStateError>("Length deliminator too small.");
        const uint c = *p++;
        if ((c & 0xC0) != 0x80)
            illegal();
        return c & 0x3F;
    };
    while (p < end) {
        // Runs of printable ASCII, eight octets at a time: no octet with the top bit set, none below 0x20.
        while (end - p >= 8) {
            quint64 w;
            // Copied instead of read through a cast pointer, since p may have any alignment.
            std::memcpy(&w, p, 8);
            constexpr quint64 ones = 0x0101010101010101ull;
            constexpr quint64 highs = 0x8080808080808080ull;
            // An octet of 0x20 or more keeps its top bit after the subtraction; none borrows from the next.
            if ((w & highs) || (((w | highs) - 0x20 * ones) & highs) != highs)
                break;
#ifdef __SSE2__
            // Interleaving with zero octets widens eight octets to eight little-endian 16-bit
            // units. The store of eight units fits, as n never runs ahead of the octets consumed
            // and eight more are known to be there.
            const __m128i wide
                    = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p)), _mm_setzero_si128());
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + n), wide);
#else
            for (int i = 0; i < 8; ++i)
                out[n + i] = QChar(char16_t(p[i]));
#endif
            n += 8;
            p += 8;
        }
        // and the rest of such a run one by one.
        while (p < end && *p >= 0x20 && *p < 0x80)
            out[n++] = QChar(char16_t(*p++));
        if (p >= end)
            break;
        const uint b = *p++;
        if (b >= 0x20 && b < 0x80) {
            out[n++] = QChar(char16_t(b));
        } else if (b == 0x09 || b == 0x0A || b == 0x0D) {
            // Tab, line feed and carriage return are the control characters below 0x20 that XML
            // 1.0 allows; the others end in the last branch.
            out[n++] = QChar(char16_t(b));
        } else if (b >= 0xC2 && b <= 0xDF) {
            // Lead octets 0xC0 and 0xC1 could only start overlong forms of ASCII, so this range
            // begins at 0xC2. 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9.
            out[n++] = QChar(char16_t(((b & 0x1F) << 6) | next()));
        } else if (b >= 0xE0 && b <= 0xEF) {
            // Under 0xE0 a second octet below 0xA0 is an overlong form, and under 0xED one from
            // 0xA0 up encodes a surrogate. If the second octet is missing, next() reports it.
            if (p < end && ((b == 0xE0 && *p < 0xA0) || (b == 0xED && *p >= 0xA0)))
                illegal();
            // Each next() but the last has a statement of its own to fix the order of reading.
            // 0xE2 0x82 0xAC becomes 0x2000 | 0x80 | 0x2C = 0x20AC.
            const uint b1 = next();
            const uint c = ((b & 0x0F) << 12) | (b1 << 6) | next();
            if (!XmlCharacterClasses::isValid(c))
                illegal();
            out[n++] = QChar(char16_t(c));
        } else if (b >= 0xF0 && b <= 0xF7) {
            // A second octet below 0x90 would encode a value under 0x10000, which has a shorter
            // form. The upper bound is tested once the whole value is known.
            if (p < end && b == 0xF0 && *p < 0x90)
                illegal();
            const uint b1 = next();
            const uint b2 = next();
            const uint c = ((b & 0x07) << 18) | (b1 << 12) | (b2 << 6) | next();
            if (c > 0x10FFFF)
                illegal();
            out[n++] = QChar(char16_t(XmlCharacterClasses::highSurrogate(c)));
            out[n++] = QChar(char16_t(XmlCharacterClasses::lowSurrogate(c)));
        } else {
            illegal();
        }
    }
    return n;
}

// Any XML character may stand in a UTF-16BE literal; a surrogate only as a proper pair.
void FastInfosetDecoder::decodeUtf16(const char *data, int length)
{
    if (length % 2 != 0)
        vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
    const int units = length / 2;
    if (m_characters.size() < units)
        m_characters.resize(units);
    QChar *out = m_characters.data();
    const uchar *p = reinterpret_cast<const uchar *>(data);
    for (int i = 0; i < units; ++i) {
        const uint c = (uint(p[i * 2]) << 8) | p[i * 2 + 1];
        if (XmlCharacterClasses::isHighSurrogate(c)) {
            // With no unit left, low is 0 and fails the test below, so a pair cut off by the end
            // of the string is refused.
            const uint low = i + 1 < units ? (uint(p[i * 2 + 2]) << 8) | p[i * 2 + 3] : 0;
            if (!XmlCharacterClasses::isLowSurrogate(low))
                vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
            out[i] = QChar(char16_t(c));
            out[i + 1] = QChar(char16_t(low));
            ++i;
        } else if (!XmlCharacterClasses::isValid(c)) {
            // A low surrogate without a high one before it also ends here, as surrogates have no
            // Valid bit in the table.
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
        } else {
            out[i] = QChar(char16_t(c));
        }
    }
    m_characterCount = units;
}

// Each character is stored as its position in an alphabet. Numbers 0 and 1 are the built-in
// alphabets with two codes per octet; numbers from 32 up select an alphabet of the vocabulary,
// whose size decides how many bits a code takes. Codes are packed from the most significant bit
// on.
void FastInfosetDecoder::decodeRestrictedAlphabet(int number, const char *data, int length)
{
    QString alphabet;
    if (number == 0) {
        alphabet = numericAlphabet();
    } else if (number == 1) {
        alphabet = dateTimeAlphabet();
    } else if (number < 32) {
        vln_fiThrow<FastInfosetMiscError>(
                "Restricted alphabet identifiers 2 up to and including 31 are reserved for future use.");
    } else {
        const int position = number - 32;
        if (position >= m_vocabulary->restrictedAlphabets.size()
                || m_vocabulary->restrictedAlphabets.at(position).isEmpty())
            vln_fiThrow<FastInfosetMiscError>(
                    "Restricted alphabet not present for identifier: ", QString::number(number));
        alphabet = m_vocabulary->restrictedAlphabets.at(position);
    }
    const uchar *p = reinterpret_cast<const uchar *>(data);
    if (number < 2) {
        if (m_characters.size() < length * 2)
            m_characters.resize(length * 2);
        int n = 0;
        for (int i = 0; i < length; ++i) {
            const int high = p[i] >> 4;
            const int low = p[i] & 0x0F;
            // A filler of 15 is accepted only in the low half of the last octet, where it marks an
            // odd number of characters: 0x12 0x3F in the numeric alphabet is "123". Elsewhere 15
            // would index past the fifteen characters.
            if (high == 15 || (low == 15 && i != length - 1))
                vln_fiThrow<FastInfosetMiscError>("Character(s) not in restricted alphabet range.");
            m_characters[n++] = alphabet.at(high);
            if (low == 15)
                break;
            m_characters[n++] = alphabet.at(low);
        }
        m_characterCount = n;
        return;
    }
    const int size = int(alphabet.size());
    if (size < 2)
        vln_fiThrow<FastInfosetIllegalArgumentError>("Restricted Alphabet must contain 2 or more characters.");
    // Finds the smallest width that leaves at least one code unused, so the all-ones code can
    // serve as terminator: 15 characters take 4 bits, but 16 take 5.
    int bits = 1;
    while ((1 << bits) <= size)
        ++bits;
    const qint64 codes = qint64(length) * 8 / bits;
    if (codes == 0)
        vln_fiThrow<FastInfosetMiscError>("Unknown error.");
    if (m_characters.size() < codes)
        m_characters.resize(int(codes));
    int n = 0;
    const int terminator = (1 << bits) - 1;
    for (qint64 j = 0; j < codes; ++j) {
        int code = 0;
        for (int b = 0; b < bits; ++b) {
            // A code may cross an octet boundary: with 3 bits, code 2 is made of bits 6 and 7 of
            // the first octet and bit 0 of the second.
            const qint64 bit = j * bits + b;
            code = (code << 1) | ((p[bit / 8] >> (7 - bit % 8)) & 1);
        }
        if (bits <= 7 && code == terminator) {
            // The terminator has to begin in the last octet; one that comes earlier would leave
            // whole octets without meaning.
            if ((bits * j) / 8 != length - 1)
                vln_fiThrow<FastInfosetMiscError>("Restricted alphabet incorrectly terminated.");
            break;
        }
        if (code >= size)
            vln_fiThrow<FastInfosetMiscError>("Character(s) not in restricted alphabet range.");
        m_characters[n++] = alphabet.at(code);
    }
    m_characterCount = n;
}

QString FastInfosetDecoder::utf8OctetString(quint8 octet)
{
    readOctetString(lengthOnSecondBit(octet));
    decodeUtf8(octets(), m_octetLength);
    return characters();
}

// Returns quietly for a valid name and throws otherwise. An empty name passes, because there is no
// character to test.
void FastInfosetDecoder::checkNCName(QStringView name)
{
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        // c is unsigned, so a character below 'a' or '0' wraps to a huge value and one comparison
        // checks both ends of the range. Setting bit 0x20 first folds upper case onto lower case.
        const uint c = name.at(i).unicode();
        // Letters, and digits, "-", "." and "_" past the first place, without the table.
        if ((c | 0x20) - 'a' < 26 || c == '_' || (i > 0 && (c - '0' < 10 || c == '-' || c == '.')))
            continue;
        // A proper pair is accepted as it stands, since the table holds no name bits for
        // characters above 0xFFFF.
        if (XmlCharacterClasses::isHighSurrogate(c) && i + 1 < n
                && XmlCharacterClasses::isLowSurrogate(name.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (!(i == 0 ? XmlCharacterClasses::isNCNameStart(c) : XmlCharacterClasses::isNCName(c)))
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state for UTF-8 encoded NCName.");
    }
}

// Identifying strings

QString FastInfosetDecoder::readIdentifyingString(FastInfosetStringVector &table)
{
    const quint8 octet = readOctet();
    // The values lengthOnSecondBit() understands, with the top bit clear: a literal string
    // follows, while a set top bit announces an index.
    if (octet < 0x40 || octet == 0x40 || octet == 0x60) {
        const QString s = utf8OctetString(octet);
        // Past the largest index the table no longer grows, as on the writing side.
        if (!table.isFull())
            table.append(s);
        lastIdentifyingIndex = table.size() - 1;
        return s;
    }
    int index;
    if (octet >= 0x80 && octet <= 0xEF)
        index = indexOnSecondBit(octet);
    else
        vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding identifying string on first bit.");
    // Needed before at(), which does not check the index itself.
    if (index >= table.size())
        vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding identifying string on first bit.");
    lastIdentifyingIndex = index;
    return table.at(index);
}

// Takes an index that counts from 1, where 1 is the built-in "xml" and has no table entry; callers
// handle it themselves, so the index here is 2 or more. Index 2 is table entry 0, and
// lastPrefixIndex becomes 1.
QString FastInfosetDecoder::prefixAt(int index)
{
    if (index - 2 >= m_vocabulary->prefixes.size())
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Illegal state when decoding identifying string for prefix on first bit.");
    lastPrefixIndex = index - 1;
    return m_vocabulary->prefixes.at(index - 2);
}

// Counts like prefixAt(): index 1 is the XML namespace and is dealt with by the callers, index 2
// is table entry 0.
QString FastInfosetDecoder::namespaceNameAt(int index)
{
    if (index - 2 >= m_vocabulary->namespaceNames.size())
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Illegal state when decoding identifying string for namespace name on first bit.");
    lastNamespaceIndex = index - 1;
    const int i = index - 2;
    if (i >= KeptNamespaceNames)
        return m_vocabulary->namespaceNames.at(i);
    // Checked against the table, which is the truth whatever happened to it since.
    const QStringView entry = m_vocabulary->namespaceNames.viewAt(i);
    // Names in the first entries are kept as strings, so repeated uses share one QString instead
    // of copying the characters each time.
    QString &kept = m_namespaceNames[i];
    if (kept.isNull() || kept != entry)
        kept = entry.toString();
    return kept;
}

// The "xml" prefix goes only with the XML namespace name, which is the first namespace name index.
void FastInfosetDecoder::expectXmlNamespaceNext()
{
    // Only peeks: the octet still has to be read by the method that decodes the namespace name.
    quint8 next = 0;
    if (!peekOctet(next) || next != 0x80)
        vln_fiThrow<FastInfosetMiscError>("'xml' prefix  with a namespace name other than XML namespace name.");
}

QString FastInfosetDecoder::readQNamePrefix(bool hasNamespaceName)
{
    const quint8 octet = readOctet();
    if (octet < 0x80 || octet > 0xEF)
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Illegal state when decoding identifying string for prefix on first bit.");
    // One is added because the built-in "xml" takes index 1: octet 0x80 means "xml", and 0x81 the
    // first table entry.
    const int index = indexOnSecondBit(octet) + 1;
    if (index == 1) {
        if (!hasNamespaceName)
            vln_fiThrow<FastInfosetMiscError>("'xml' prefix without an XML namespace name.");
        expectXmlNamespaceNext();
        lastPrefixIndex = 0;
        return QStringLiteral("xml");
    }
    return prefixAt(index);
}

QString FastInfosetDecoder::readQNameNamespaceName()
{
    const quint8 octet = readOctet();
    if (octet < 0x80 || octet > 0xEF)
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Illegal state when decoding identifying string for namespace name on first bit.");
    const int index = indexOnSecondBit(octet) + 1;
    if (index == 1) {
        lastNamespaceIndex = 0;
        return FastInfosetMessages::xmlNamespaceName();
    }
    return namespaceNameAt(index);
}

// Handles a declaration's prefix, which unlike the one in a qualified name may be a new literal.
// isXml tells the caller that the built-in prefix was used, for
// readNamespaceAttributeNamespaceName() to check.
QString FastInfosetDecoder::readNamespaceAttributePrefix(bool &isXml)
{
    isXml = false;
    quint8 octet = 0;
    if (!peekOctet(octet))
        readOctet();
    if (octet < 0x40 || octet == 0x40 || octet == 0x60) {
        readOctet();
        const QString prefix = utf8OctetString(octet);
        // All checks come before the append, so a refused prefix does not enter the table and
        // shift the numbering.
        checkNCName(prefix);
        if (prefix == QLatin1String("xml"))
            vln_fiThrow<FastInfosetMiscError>("The literal identifying string for the 'xml' prefix is illegal.");
        if (prefix == QLatin1String("xmlns"))
            vln_fiThrow<FastInfosetMiscError>("The prefix 'xmlns' cannot be bound to any namespace explicitly.");
        lastPrefixIndex = m_vocabulary->prefixes.append(prefix);
        return prefix;
    }
    if (octet == 0x80) {
        readOctet();
        expectXmlNamespaceNext();
        isXml = true;
        lastPrefixIndex = 0;
        return QStringLiteral("xml");
    }
    if (octet > 0x80 && octet <= 0xEF) {
        readOctet();
        return prefixAt(indexOnSecondBit(octet) + 1);
    }
    readOctet();
    vln_fiThrow<FastInfosetIllegalStateError>(
            "Illegal state when decoding identifying string for prefix on first bit.");
}

// Counterpart of readNamespaceAttributePrefix(): a literal name is added to the table, an index is
// looked up. Both reserved names are refused as literals before the append.
QString FastInfosetDecoder::readNamespaceAttributeNamespaceName(bool hasPrefix, bool prefixIsXml)
{
    const quint8 octet = readOctet();
    if (octet < 0x40 || octet == 0x40 || octet == 0x60) {
        const QString name = utf8OctetString(octet);
        if (name == FastInfosetMessages::xmlnsNamespaceName())
            throw FastInfosetMiscError(FastInfosetMessages::text("The namespace '") + name
                    + QLatin1String("' cannot be bound to any prefix explicitly."));
        if (name == FastInfosetMessages::xmlNamespaceName())
            throw FastInfosetIllegalStateError(FastInfosetMessages::text("The literal identifying string for the '")
                    + name + QLatin1String("' namespace name is illegal."));
        lastNamespaceIndex = m_vocabulary->namespaceNames.append(name);
        return name;
    }
    if (octet < 0x80 || octet > 0xEF)
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Illegal state when decoding identifying string for namespace name on first bit.");
    const int index = indexOnSecondBit(octet) + 1;
    if (index == 1) {
        if (!hasPrefix)
            vln_fiThrow<FastInfosetMiscError>("The XML namespace is not allowed without the XML prefix.");
        lastNamespaceIndex = 0;
        return FastInfosetMessages::xmlNamespaceName();
    }
    if (prefixIsXml)
        vln_fiThrow<FastInfosetMiscError>("'xml' prefix  with a namespace name other than XML namespace name.");
    return namespaceNameAt(index);
}

// The return value tells where the result is: nothing to fetch for EmptyString, lastStringIndex
// for IndexString, the decoded characters for LiteralString, and the raw octets with
// algorithmNumber for AlgorithmString. An index goes back without a range check, since the table
// it belongs to is not known here.
FastInfosetDecoder::StringKind FastInfosetDecoder::readNonIdentifyingString()
{
    const quint8 octet = readOctet();
    if (octet == 0xFF)
        return EmptyString;
    if (octet >= 0x80) {
        if (octet > 0xEF)
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
        lastStringIndex = indexOnSecondBit(octet);
        return IndexString;
    }
    // Set for literal and algorithm strings only; an empty or indexed string leaves the previous
    // value in place, so read it after those two kinds alone.
    addToTable = (octet & 0x40) != 0;
    // Two bits choose the encoding: 0x00 UTF-8, 0x10 UTF-16, 0x20 a restricted alphabet, 0x30 an
    // encoding algorithm.
    const quint8 kind = octet & 0x30;
    bool ok = false;
    if (kind == 0x00 || kind == 0x10) {
        const qint64 length = lengthOnFifthBit(octet, ok);
        if (!ok)
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
        readOctetString(length);
        if (kind == 0x00)
            decodeUtf8(octets(), m_octetLength);
        else
            decodeUtf16(octets(), m_octetLength);
        return LiteralString;
    }
    const quint8 next = readOctet();
    // The eight-bit number straddles two octets, and the length starts in the low half of the
    // second: 0x32 0x15 is algorithm (2 << 4) | 1 = 33 with 5 + 1 = 6 octets.
    const int number = ((octet & 0x0F) << 4) | (next >> 4);
    const qint64 length = lengthOnFifthBit(next, ok);
    if (!ok)
        vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding octets.");
    readOctetString(length);
    if (kind == 0x20) {
        decodeRestrictedAlphabet(number, octets(), m_octetLength);
        // Here the member carries the alphabet number, and below the algorithm number, instead of
        // a table index.
        lastIdentifyingIndex = number;
        return LiteralString;
    }
    algorithmNumber = number;
    lastIdentifyingIndex = number;
    return AlgorithmString;
}

VORLIN_END_NAMESPACE
