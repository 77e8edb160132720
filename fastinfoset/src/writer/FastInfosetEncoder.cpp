/*
 * Encodes XML items as Fast Infoset octets, collected in an output buffer and passed to the device
 * in blocks. Repeated strings and names become table indexes, others are written as literals that
 * may enter a table for later use. emitDocumentStart() resets the tables and caches and has to
 * come first; namespace attributes must precede the names that use them. Terminators are held back
 * in m_pendingOctet so that two can share an octet, and emitDocumentEnd() writes what is still
 * held and flushes.
 */
#include "writer/FastInfosetEncoder_p.h"
#include "algorithms/EncodingAlgorithm_p.h"
#include "containers/XmlCharacterClasses_p.h"
#include "errors/FastInfosetMessages_p.h"

#include <QtCore/QFileDevice>
#include <QtCore/QIODevice>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

namespace {
// Octets reach the device in blocks of this size: one device write per block, not per kilobyte.
constexpr int OutputBlock = 16 * 1024;

// A function-local static, so characterEncoding() can return a reference that stays valid after
// the call.
const QString &utf8Name()
{
    static const QString name = QStringLiteral("UTF-8");
    return name;
}
const QString &utf16Name()
{
    static const QString name = QStringLiteral("UTF-16BE");
    return name;
}
} // namespace

FastInfosetEncoder::FastInfosetEncoder(QIODevice *device, bool ownsDevice)
    : m_conversion(512, '\0'), m_vocabulary(new HashVocabulary), m_device(device), m_ownsDevice(ownsDevice),
      m_output(OutputBlock, '\0')
{
    // The conversions below classify surrogates through these tables, so they are set up before
    // any text can arrive.
    XmlCharacterClasses::initialize();
    // The first half serves element names and the second attribute names, because the two tables
    // number their entries independently.
    m_nameCache.reset(new CachedName[2 * NameCacheSlots]);
    m_valueCache.reset(new CachedValue[ValueCacheSlots]);
}

// Cached indexes mean something only for the current vocabulary. Keeping them after the tables are
// cleared would write an index the reader has not yet assigned. Lookups accept a cache entry only
// if its index is zero or more.
void FastInfosetEncoder::clearCaches()
{
    for (int i = 0; i < 2 * NameCacheSlots; ++i)
        m_nameCache[i] = CachedName();
    for (int i = 0; i < ValueCacheSlots; ++i)
        m_valueCache[i] = CachedValue();
}

FastInfosetEncoder::~FastInfosetEncoder()
{
    delete m_vocabulary;
    // The device is deleted only if ownership was handed over in the constructor. Octets still in
    // the buffer are not written here; emitDocumentEnd() does that.
    if (m_ownsDevice)
        delete m_device;
}

void FastInfosetEncoder::setCharacterEncoding(const QString &name)
{
    // Any name other than UTF-16BE selects UTF-8.
    m_utf8 = name != utf16Name();
    // These bits are merged into the first octet of a literal. An unadded UTF-16BE chunk of two
    // octets, for example, starts with 0x84 | 0x01 = 0x85.
    m_chunkEncodingBits = m_utf8 ? 0x80 : 0x84;
    m_stringEncodingBits = m_utf8 ? 0x00 : 0x10;
}

const QString &FastInfosetEncoder::characterEncoding() const
{
    return m_utf8 ? utf8Name() : utf16Name();
}

// Output

void FastInfosetEncoder::writeDirect(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    // A short write counts as a failure too, since the rest of the octets would be missing from
    // the middle of the document.
    if (!m_device || !m_device->isWritable() || m_device->write(data, length) != length) {
        const QString reason = m_device ? m_device->errorString() : QString();
        throw FastInfosetMiscError(FastInfosetMessages::text("Device cannot be written: ") + reason);
    }
}

void FastInfosetEncoder::flushBuffer()
{
    const int n = m_fill;
    // The count is reset before the write, so if the write throws, a later flush does not send the
    // same octets again.
    m_fill = 0;
    writeDirect(m_output.constData(), n);
}

void FastInfosetEncoder::writeOctet(quint8 octet)
{
    // Compared with the buffer's real size, not OutputBlock, because reserve() may have enlarged
    // it.
    if (m_fill == m_output.size())
        flushBuffer();
    m_output.data()[m_fill++] = char(octet);
}

void FastInfosetEncoder::writeRun(const char *data, qint64 length)
{
    // A run that does not fit goes to the device without passing through the buffer. The buffer is
    // flushed first to keep the octets in order.
    if (m_fill + length < m_output.size()) {
        std::memcpy(m_output.data() + m_fill, data, size_t(length));
        m_fill += int(length);
        return;
    }
    flushBuffer();
    writeDirect(data, length);
}

// Returns room for length octets that already count as written, so the caller must fill all of
// them. The buffer grows here and is not flushed: with 16000 octets held and 1000 wanted it
// becomes 17000 * 3 / 2 + 1 = 25501. A later call may move the buffer, so the pointer must not be
// kept.
char *FastInfosetEncoder::reserve(int length)
{
    if (qint64(m_fill) + length > m_output.size())
        m_output.resize(int((qint64(m_fill) + length) * 3 / 2 + 1));
    char *p = m_output.data() + m_fill;
    m_fill += length;
    return p;
}

// Conversion

int FastInfosetEncoder::toUtf8(const QString &text)
{
    const qsizetype needed = text.size() * 4;
    // The scratch buffer only grows, and its contents last until the next conversion. Callers
    // therefore write the result out before converting anything else.
    if (m_conversion.size() < needed)
        m_conversion.resize(needed);
    return toUtf8(text, reinterpret_cast<uchar *>(m_conversion.data()));
}

// Writes at most three octets per UTF-16 unit.
int FastInfosetEncoder::toUtf8(QStringView text, uchar *out)
{
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    int o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const uint c = in[i];
        if (c < 0x80) {
            // Below 0x20 only tab, line feed and carriage return are allowed in XML.
            if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
                refuseCharacter(c);
            out[o++] = uchar(c);
        } else if (c < 0x800) {
            out[o++] = uchar(0xC0 | (c >> 6));
            out[o++] = uchar(0x80 | (c & 0x3F));
        } else if (!XmlCharacterClasses::isHighSurrogate(c) && !XmlCharacterClasses::isLowSurrogate(c)) {
            // U+FFFE and U+FFFF are not XML characters.
            if (c >= 0xFFFE)
                refuseCharacter(c);
            out[o++] = uchar(0xE0 | (c >> 12));
            out[o++] = uchar(0x80 | ((c >> 6) & 0x3F));
            out[o++] = uchar(0x80 | (c & 0x3F));
        } else {
            // Only a high surrogate followed by a low one forms a character.
            if (!XmlCharacterClasses::isHighSurrogate(c) || i + 1 >= n
                    || !XmlCharacterClasses::isLowSurrogate(in[i + 1]))
                vln_fiThrow<FastInfosetMiscError>("Error while encode character as UTF8 4 byte.");
            // Each half gives ten bits. For D83D DE00 that is 0xF600, plus 0x10000 is U+1F600,
            // written as F0 9F 98 80. Four octets for two units stay within the bound of three per
            // unit.
            const uint cp = (((c & 0x3FF) << 10) | (in[i + 1] & 0x3FF)) + 0x10000;
            ++i;
            out[o++] = uchar(0xF0 | (cp >> 18));
            out[o++] = uchar(0x80 | ((cp >> 12) & 0x3F));
            out[o++] = uchar(0x80 | ((cp >> 6) & 0x3F));
            out[o++] = uchar(0x80 | (cp & 0x3F));
        }
    }
    return o;
}

int FastInfosetEncoder::toUtf16(const QString &text)
{
    // Each unit takes exactly two octets, so the output position follows from i and the length is
    // known beforehand.
    const qsizetype needed = text.size() * 2;
    if (m_conversion.size() < needed)
        m_conversion.resize(needed);
    uchar *out = reinterpret_cast<uchar *>(m_conversion.data());
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uint c = in[i];
        // The reader takes only XML characters, a surrogate only as a proper pair.
        if (c < 0x20 || c >= 0xD800) {
            if (XmlCharacterClasses::isHighSurrogate(c) && i + 1 < n
                    && XmlCharacterClasses::isLowSurrogate(in[i + 1])) {
                // Writes the high half and steps i, so the two lines after the checks write the
                // low half.
                out[i * 2] = uchar(c >> 8);
                out[i * 2 + 1] = uchar(c);
                ++i;
            } else if (!XmlCharacterClasses::isValid(c)) {
                refuseCharacter(c);
            }
        }
        out[i * 2] = uchar(in[i] >> 8);
        out[i * 2 + 1] = uchar(in[i]);
    }
    return int(needed);
}

void FastInfosetEncoder::refuseCharacter(uint c)
{
    // Shows the code with at least four digits, so 1 appears as U+0001.
    vln_fiThrow<FastInfosetIllegalArgumentError>(
            "Character not allowed in XML: ", QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
}

// Forms

// The long form of every length: four octets, most significant first.
void FastInfosetEncoder::writeFourOctets(quint32 value)
{
    writeOctet(quint8(value >> 24));
    writeOctet(quint8(value >> 16));
    writeOctet(quint8(value >> 8));
    writeOctet(quint8(value));
}

// Writes an index of zero or more after one leading bit supplied by the caller, in one, two or
// three octets. Each longer form counts from where the shorter one ends: index 100 with 0x80 gives
// v = 36 and the octets C0 24. Indexes from IndexLimit on do not fit the last form and are
// refused.
void FastInfosetEncoder::writeIndexOnSecondBit(quint8 firstBits, int index)
{
    if (index < 64) {
        writeOctet(quint8(firstBits | index));
    } else if (index < 8256) {
        const int v = index - 64;
        writeOctet(quint8(firstBits | 0x40 | (v >> 8)));
        writeOctet(quint8(v));
    } else if (index < Vocabulary::IndexLimit) {
        const int v = index - 8256;
        writeOctet(quint8(firstBits | 0x60 | (v >> 16)));
        writeOctet(quint8(v >> 8));
        writeOctet(quint8(v));
    } else {
        vln_fiThrow<FastInfosetMiscError>("Encoded integer more than max size: ", QString::number(1048576));
    }
}

void FastInfosetEncoder::writeIdentifyingLiteral(const QString &text)
{
    // Identifying strings are written as UTF-8 whatever encoding is set for character data. The
    // text must not be empty, as the length is stored less one; 100 octets give 40 23. Converting
    // first means a refused character throws before any octet of this literal is written.
    const int length = toUtf8(text);
    if (length <= 64) {
        writeOctet(quint8(length - 1));
    } else if (length <= 320) {
        writeOctet(0x40);
        writeOctet(quint8(length - 65));
    } else {
        const quint32 v = quint32(length - 321);
        writeOctet(0x60);
        writeFourOctets(v);
    }
    writeRun(m_conversion.constData(), length);
}

void FastInfosetEncoder::writeIdentifyingString(FastInfosetStringHash &table, const QString &text, bool add)
{
    if (text.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Local name cannot be empty.");
    // A full table is only consulted: nothing past the largest index is ever handed out.
    const int index = add && table.count() < Vocabulary::IndexLimit ? table.lookupOrAdd(text) : table.lookup(text);
    // A negative index means the string was not in the table before this call, even if it has just
    // been added. The reader has not seen it yet, so it goes out in full.
    if (index >= 0)
        writeIndexOnSecondBit(0x80, index);
    else
        writeIdentifyingLiteral(text);
}

// Stores a length of at least 1 in the low four bits and, if needed, in the octets after them. Up
// to 8 fits in the first octet; 20 sets 0x08 and is followed by 20 - 9 = 0x0B; from 265 on, four
// octets follow.
void FastInfosetEncoder::writeOctetLengthFifthBit(quint8 firstBits, qint64 length)
{
    if (length <= 8) {
        writeOctet(quint8(firstBits | (length - 1)));
    } else if (length <= 264) {
        writeOctet(quint8(firstBits | 0x08));
        writeOctet(quint8(length - 9));
    } else {
        const quint32 v = quint32(length - 265);
        writeOctet(quint8(firstBits | 0x0C));
        writeFourOctets(v);
    }
}

// The same scheme with two low bits left: 1 and 2 fit in the first octet, while 10 sets 0x02 and
// is followed by 10 - 3 = 7. A length of zero has no form, so callers deal with empty data first.
void FastInfosetEncoder::writeOctetLengthSeventhBit(quint8 firstBits, qint64 length)
{
    if (length == 1) {
        writeOctet(firstBits);
    } else if (length == 2) {
        writeOctet(quint8(firstBits | 0x01));
    } else if (length <= 258) {
        writeOctet(quint8(firstBits | 0x02));
        writeOctet(quint8(length - 3));
    } else {
        const quint32 v = quint32(length - 259);
        writeOctet(quint8(firstBits | 0x03));
        writeFourOctets(v);
    }
}

void FastInfosetEncoder::writeNonIdentifyingLiteral(const QString &text, bool addToTable)
{
    // A short UTF-8 literal goes straight into the output, behind room for a two-octet length;
    // a length of one octet then moves it one place back.
    const qsizetype n = text.size();
    // 88 units give at most 88 * 3 = 264 octets, the largest length that the two-octet head can
    // carry. The text must not be empty.
    if (m_utf8 && n <= 88) {
        // Room is checked for the worst case before writing, since the code below stores through a
        // raw pointer without further checks.
        if (m_fill + 2 + 3 * n > m_output.size())
            flushBuffer();
        uchar *const at = reinterpret_cast<uchar *>(m_output.data()) + m_fill;
        const quint8 bits = addToTable ? 0x40 : 0x00;
        // Most short values are printable ASCII: their length is known before they are written.
        const char16_t *const in = reinterpret_cast<const char16_t *>(text.constData());
        bool outside = false;
        for (qsizetype i = 0; i < n; ++i)
            outside |= (in[i] < 0x20) | (in[i] > 0x7F);
        // Tabs, line breaks and characters above 0x7F take the general conversion below, which
        // also refuses forbidden ones.
        if (!outside && n > 0) {
            const int head = n <= 8 ? 1 : 2;
            if (head == 1) {
                at[0] = bits | quint8(n - 1);
            } else {
                at[0] = bits | 0x08;
                at[1] = quint8(n - 9);
            }
            for (qsizetype i = 0; i < n; ++i)
                at[head + i] = uchar(in[i]);
            m_fill += head + int(n);
            return;
        }
        // m_fill moves only after the conversion, so a refused character leaves no partial literal
        // in the output.
        const int length = toUtf8(text, at + 2);
        if (length <= 8) {
            at[0] = bits | quint8(length - 1);
            // For a text of one character that takes two octets, the head is bits | 1 and both
            // octets move back from at + 2 to at + 1. The ranges overlap, hence memmove.
            std::memmove(at + 1, at + 2, size_t(length));
            m_fill += 1 + length;
        } else {
            at[0] = bits | 0x08;
            at[1] = quint8(length - 9);
            m_fill += 2 + length;
        }
        return;
    }
    const int length = convert(text);
    writeOctetLengthFifthBit(quint8(m_stringEncodingBits | (addToTable ? 0x40 : 0x00)), length);
    writeRun(m_conversion.constData(), length);
}

// Writes comment text and instruction data, using the same length and size limits as character
// chunks. The minimum is inclusive and the maximum exclusive; a string outside them is written in
// full and is not looked up.
void FastInfosetEncoder::writeNonIdentifyingString(WideCharBufferHash &table, const QString &text)
{
    if (text.isEmpty()) {
        writeOctet(0xFF);
        return;
    }
    const int n = int(text.size());
    if (n < m_chunkMinimum || n >= m_chunkMaximum) {
        writeNonIdentifyingLiteral(text, false);
        return;
    }
    int index;
    bool added = false;
    // Once the character budget or the index range is used up, the table is only searched: entries
    // made earlier still save space, but no new ones are added.
    if (qint64(n) + table.totalCharacters() < m_chunkMapLimit && table.count() < Vocabulary::IndexLimit) {
        index = table.lookupOrAdd(text.constData(), 0, n);
        added = index < 0;
    } else {
        index = table.lookup(text.constData(), 0, n);
    }
    if (index >= 0)
        writeIndexOnSecondBit(0x80, index);
    else
        writeNonIdentifyingLiteral(text, added);
}

// Items

void FastInfosetEncoder::emitDocumentStart()
{
    // Indexes start afresh with each document, so the tables and the caches that copy their
    // indexes are cleared together.
    m_vocabulary->clear();
    clearCaches();
    m_terminatorPending = false;
    m_pendingOctet = 0;
    if (!m_device || !m_device->isOpen() || !m_device->isWritable()) {
        const QString reason = m_device ? m_device->errorString() : QString();
        throw FastInfosetMiscError(FastInfosetMessages::text("Device cannot be written: ") + reason);
    }
    // Sends octets left in the buffer ahead of the header, which bypasses the buffer.
    flushBuffer();
    static const char header[4] = {char(0xE0), 0x00, 0x00, 0x01};
    writeDirect(header, 4);
    writeOctet(0x00);
}

// Writes a held terminator before an item that begins with an octet of its own. Without it, the
// new item would land inside the element that has just ended.
void FastInfosetEncoder::emitPendingOctet()
{
    if (m_terminatorPending) {
        writeOctet(m_pendingOctet);
        m_terminatorPending = false;
        m_pendingOctet = 0;
    }
}

// Adds one terminator, four bits wide, and holds it back because another may follow. The first is
// held as F0, a second turns it into FF, and a third writes that FF and holds a new F0. Three ends
// in a row thus take the two octets FF F0.
void FastInfosetEncoder::closeChildren()
{
    if (m_terminatorPending && m_pendingOctet == 0xF0) {
        m_pendingOctet = 0xFF;
    } else if (m_terminatorPending && m_pendingOctet == 0xFF) {
        writeOctet(0xFF);
        m_pendingOctet = 0xF0;
    } else {
        m_pendingOctet = 0xF0;
    }
    m_terminatorPending = true;
}

void FastInfosetEncoder::emitDocumentEnd()
{
    // The document needs a terminator of its own, merged as in closeChildren() but written at
    // once: F0 if nothing is held, FF after one, FF F0 after two.
    if (m_terminatorPending && m_pendingOctet == 0xF0) {
        writeOctet(0xFF);
    } else if (m_terminatorPending && m_pendingOctet == 0xFF) {
        writeOctet(0xFF);
        writeOctet(0xF0);
    } else {
        writeOctet(0xF0);
    }
    m_terminatorPending = false;
    m_pendingOctet = 0;
    flushBuffer();
    // A file keeps its own buffer: push it out so a full disk is reported, not hidden.
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        if (!file->flush())
            throw FastInfosetMiscError(FastInfosetMessages::text("Device cannot be written: ") + file->errorString());
    }
}

void FastInfosetEncoder::emitNamespaceAttribute(const QString &prefix, const QString &namespaceName)
{
    // The two low bits say which strings follow: CF for a prefix with a namespace, CD for a
    // namespace alone, CC for neither.
    writeOctet(quint8(0xCC | (prefix.isEmpty() ? 0 : 0x02) | (namespaceName.isEmpty() ? 0 : 0x01)));
    if (!prefix.isEmpty())
        writeIdentifyingString(m_vocabulary->prefixes, prefix, true);
    if (!namespaceName.isEmpty())
        writeIdentifyingString(m_vocabulary->namespaceNames, namespaceName, true);
}

// Tries the small cache, then the name table, and as a last resort writes the name by its parts
// and adds it to the table. A name therefore gets its index on first use but enters the cache on
// its second.
void FastInfosetEncoder::writeQualifiedName(FastInfosetQNameHash &map, bool element, const QString &namespaceName,
        const QString &prefix, const QString &localName)
{
    if (localName.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Local name cannot be empty.");
    // Two ways per set: two names of an element that meet in one set do not push each other out.
    CachedName *const ways
            = &m_nameCache[(element ? 0 : NameCacheSlots) + (cacheSlot<NameCacheBits>(localName) & ~1)];
    for (int w = 0; w < 2; ++w) {
        const CachedName &cached = ways[w];
        if (cached.index >= 0 && sameCharacters(cached.localName, localName) && sameCharacters(cached.prefix, prefix)
                && sameCharacters(cached.namespaceName, namespaceName)) {
            if (element)
                writeElementNameIndex(cached.index);
            else
                writeIndexOnSecondBit(0x00, cached.index);
            return;
        }
    }
    FastInfosetQNameHashBucket *bucket = map.obtainBucket(localName);
    // The bucket is found by local name alone, so prefix and namespace still have to match; the
    // same local name under another prefix is a separate entry.
    for (int i = 0; i < bucket->count; ++i) {
        const FastInfosetQName *name = bucket->names[i];
        if (name->prefix() == prefix && name->namespaceName() == namespaceName) {
            const int index = name->index();
            // The newest name takes the first way and the previous one moves to the second,
            // pushing out what was there.
            ways[1] = std::move(ways[0]);
            ways[0] = CachedName {localName, prefix, namespaceName, index};
            if (element)
                writeElementNameIndex(index);
            else
                writeIndexOnSecondBit(0x00, index);
            return;
        }
    }

    // Check the names before the new entry is made, so a refused name leaves no index behind.
    int namespaceIndex = -1;
    int prefixIndex = -1;
    if (!namespaceName.isEmpty()) {
        namespaceIndex = m_vocabulary->namespaceNames.lookup(namespaceName);
        // A missing namespace or prefix means it was not declared beforehand. The reader could not
        // resolve the name, so the call fails.
        if (namespaceIndex < 0)
            vln_fiThrow<FastInfosetMiscError>("Namespace URI of local name not indexed: ", namespaceName);
        if (!prefix.isEmpty()) {
            prefixIndex = m_vocabulary->prefixes.lookup(prefix);
            if (prefixIndex < 0)
                vln_fiThrow<FastInfosetMiscError>("Prefix of local name not indexed: ", prefix);
        }
    }
    // A full table gets no new entry, yet the name is still written by its parts below.
    if (map.currentIndex() < Vocabulary::IndexLimit)
        bucket->append(new FastInfosetQName(prefix, namespaceName, localName, map.nextIndex()));

    // An element name with both prefix and namespace starts with 0x3C | 0x03 = 3F, plus the bits
    // held in m_pendingOctet; an attribute name starts with 7B.
    const quint8 nameBits = prefixIndex >= 0 ? 0x03 : namespaceIndex >= 0 ? 0x01 : 0x00;
    if (element) {
        writeOctet(quint8(m_pendingOctet | 0x3C | nameBits));
        m_pendingOctet = 0;
    } else {
        writeOctet(quint8(0x78 | nameBits));
    }
    if (prefixIndex >= 0)
        writeIndexOnSecondBit(0x80, prefixIndex);
    if (namespaceIndex >= 0)
        writeIndexOnSecondBit(0x80, namespaceIndex);
    writeIdentifyingString(m_vocabulary->localNames, localName, true);
}

// Element indexes have fewer bits in the first octet than others, because its upper bits come from
// m_pendingOctet. Index 100 gives v = 68 and, with no bits pending, the octets 20 44.
void FastInfosetEncoder::writeElementNameIndex(int index)
{
    const quint8 bits = m_pendingOctet;
    // Cleared so that these bits are not merged into another element's octet. A terminator must
    // already have been written by emitPendingOctet(), or its bits would spoil the index.
    m_pendingOctet = 0;
    if (index < 32) {
        writeOctet(quint8(bits | index));
    } else if (index < 2080) {
        const int v = index - 32;
        writeOctet(quint8(bits | 0x20 | (v >> 8)));
        writeOctet(quint8(v));
    } else if (index < 526368) {
        const int v = index - 2080;
        writeOctet(quint8(bits | 0x28 | (v >> 16)));
        writeOctet(quint8(v >> 8));
        writeOctet(quint8(v));
    } else {
        const int v = index - 526368;
        writeOctet(quint8(bits | 0x30));
        writeOctet(quint8((v >> 16) & 0x0F));
        writeOctet(quint8(v >> 8));
        writeOctet(quint8(v));
    }
}

void FastInfosetEncoder::emitElementName(const QString &namespaceName, const QString &prefix, const QString &localName)
{
    writeQualifiedName(m_vocabulary->elementNames, true, namespaceName, prefix, localName);
}

void FastInfosetEncoder::emitAttributeName(
        const QString &namespaceName, const QString &prefix, const QString &localName)
{
    writeQualifiedName(m_vocabulary->attributeNames, false, namespaceName, prefix, localName);
}

// Prepares for emitAttributeText(): computes the hash and prefetches its place in the table. False
// means that no hash was made, because the value is empty, outside the length limits or already
// cached; hash is then left untouched.
bool FastInfosetEncoder::hashAttributeText(const QString &value, uint &hash)
{
    const int n = int(value.size());
    if (n == 0 || n < m_attributeValueMinimum || n >= m_attributeValueMaximum)
        return false;
    const CachedValue &cached = m_valueCache[cacheSlot<ValueCacheBits>(value)];
    if (cached.index >= 0 && sameCharacters(cached.text, value))
        return false;
    hash = FastInfosetHash::mixedHash(value);
    m_vocabulary->attributeValues.prefetch(hash);
    return true;
}

void FastInfosetEncoder::emitAttributeText(const QString &value, bool hashed, uint hash)
{
    if (value.isEmpty()) {
        writeOctet(0xFF);
        return;
    }
    FastInfosetStringHash &table = m_vocabulary->attributeValues;
    const int n = int(value.size());
    if (n < m_attributeValueMinimum || n >= m_attributeValueMaximum) {
        writeNonIdentifyingLiteral(value, false);
        return;
    }
    // The cache has one slot per position, so the characters must be compared before the index is
    // used.
    CachedValue &cached = m_valueCache[cacheSlot<ValueCacheBits>(value)];
    if (cached.index >= 0 && sameCharacters(cached.text, value)) {
        writeIndexOnSecondBit(0x80, cached.index);
        return;
    }
    // A value that was cached when hashAttributeText() looked may since have lost its slot to
    // another value, so the hash is made here when the caller has none.
    if (!hashed)
        hash = FastInfosetHash::mixedHash(value);
    int index;
    bool added = false;
    if (qint64(n) + table.totalCharacters() < m_attributeValueMapLimit && table.count() < Vocabulary::IndexLimit) {
        index = table.lookupOrAdd(value, hash);
        added = index < 0;
    } else {
        index = table.lookup(value, hash);
    }
    if (index >= 0) {
        // Only a value found in the table is cached; a new one has to occur twice before it gets
        // here.
        cached = CachedValue {value, index};
        writeIndexOnSecondBit(0x80, index);
    } else {
        writeNonIdentifyingLiteral(value, added);
    }
}

void FastInfosetEncoder::emitCharacterChunk(const QString &characters)
{
    if (characters.isEmpty())
        return;
    emitPendingOctet();
    WideCharBufferHash &table = m_vocabulary->characterContentChunks;
    const int n = int(characters.size());
    // Stays negative for chunks outside the length limits, which are then written in full without
    // the add flag.
    int index = -1;
    bool added = false;
    if (n >= m_chunkMinimum && n < m_chunkMaximum) {
        if (qint64(n) + table.totalCharacters() < m_chunkMapLimit && table.count() < Vocabulary::IndexLimit) {
            index = table.lookupOrAdd(characters.constData(), 0, n);
            added = index < 0;
        } else {
            index = table.lookup(characters.constData(), 0, n);
        }
    }
    if (index >= 0) {
        // Chunk indexes have their own ranges, as the first octet also marks the item as
        // characters. Index 100 gives v = 84 and the octets B0 54.
        if (index < 16) {
            writeOctet(quint8(0xA0 | index));
        } else if (index < 1040) {
            const int v = index - 16;
            writeOctet(quint8(0xB0 | (v >> 8)));
            writeOctet(quint8(v));
        } else if (index < 263184) {
            const int v = index - 1040;
            writeOctet(quint8(0xB4 | (v >> 16)));
            writeOctet(quint8(v >> 8));
            writeOctet(quint8(v));
        } else {
            const int v = index - 263184;
            writeOctet(0xB8);
            writeOctet(quint8(v >> 16));
            writeOctet(quint8(v >> 8));
            writeOctet(quint8(v));
        }
        return;
    }
    const int length = convert(characters);
    // 0x10 asks the reader to add the chunk. Two ASCII characters added in UTF-8 start with 0x80 |
    // 0x10 | 0x01 = 91.
    writeOctetLengthSeventhBit(quint8(m_chunkEncodingBits | (added ? 0x10 : 0x00)), length);
    writeRun(m_conversion.constData(), length);
}

// Lets through 0 to 8 and 32 upwards. CDATA is refused here because it has a method of its own,
// emitCDataChunk().
void FastInfosetEncoder::checkAlgorithmId(int id)
{
    if (id == 9)
        vln_fiThrow<FastInfosetNotSupportedError>("CDATA encoding is not supported");
    if (id < 0)
        vln_fiThrow<FastInfosetNotSupportedError>("Unsupported built-in encoding algorithm: ", QString::number(id));
    if (id >= 10 && id <= 31)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Encoding algorithm identifiers 10 up to and including 31 are reserved for future use.");
}

void FastInfosetEncoder::writeAlgorithmData(int id, const FastInfosetAlgorithmBuffer &values)
{
    const EncodingAlgorithm *algorithm = builtInAlgorithm(id);
    if (!algorithm) {
        // An id without a built-in algorithm has its bytes copied as they are; encoding them is up
        // to the caller.
        std::memcpy(reserve(values.byteLength()), values.data(), size_t(values.byteLength()));
        return;
    }
    const int length = algorithm->octetCount(values.count());
    // reserve() has already counted these octets, so octetCount() must match what encodeOctets()
    // writes.
    algorithm->encodeOctets(values, 0, values.count(), reserve(length), 0);
}

// Must choose between the two cases just as writeAlgorithmData() does, because this length is
// written ahead of the data.
static int algorithmLength(int id, const FastInfosetAlgorithmBuffer &values)
{
    const EncodingAlgorithm *algorithm = builtInAlgorithm(id);
    return algorithm ? algorithm->octetCount(values.count()) : values.byteLength();
}

void FastInfosetEncoder::emitAlgorithmAttribute(int id, const FastInfosetAlgorithmBuffer &values)
{
    checkAlgorithmId(id);
    const int length = algorithmLength(id, values);
    if (length == 0) {
        // Algorithm data is never empty: an empty value is the empty string.
        writeOctet(0xFF);
        return;
    }
    // The id is split over two octets, four bits in each: id 33 gives 32, then 0x10 combined with
    // the length.
    writeOctet(quint8(0x30 | ((id >> 4) & 0x0F)));
    writeOctetLengthFifthBit(quint8((id & 0x0F) << 4), length);
    writeAlgorithmData(id, values);
}

void FastInfosetEncoder::emitAlgorithmChunk(int id, const FastInfosetAlgorithmBuffer &values)
{
    checkAlgorithmId(id);
    const int length = algorithmLength(id, values);
    // Leaves before the pending terminator is written, so an empty chunk does not stop it from
    // merging with the next one.
    if (length == 0)
        return;
    emitPendingOctet();
    // Here the id is split into two and six bits: id 33 gives 8C, then 0x84 combined with the
    // length.
    writeOctet(quint8(0x8C | ((id >> 6) & 0x03)));
    writeOctetLengthSeventhBit(quint8((id & 0x3F) << 2), length);
    writeAlgorithmData(id, values);
}

void FastInfosetEncoder::emitCDataChunk(const QString &characters)
{
    if (characters.isEmpty())
        return;
    emitPendingOctet();
    // CDATA is converted to UTF-8 even when UTF-16BE is set for other character data.
    const int length = toUtf8(characters);
    writeOctet(0x8C);
    // 0x24 is 9 << 2, the CDATA id in the layout that emitAlgorithmChunk() uses.
    writeOctetLengthSeventhBit(0x24, length);
    writeRun(m_conversion.constData(), length);
}

void FastInfosetEncoder::emitOctetChunk(const QByteArray &octets)
{
    if (octets.isEmpty())
        return;
    emitPendingOctet();
    writeOctet(0x8C);
    // 0x04 is 1 << 2, so the octets go out unchanged as data of algorithm 1.
    writeOctetLengthSeventhBit(0x04, octets.size());
    writeRun(octets.constData(), octets.size());
}

void FastInfosetEncoder::emitDocumentType(const QString &systemId, const QString &publicId)
{
    emitPendingOctet();
    // The low bits announce which identifiers follow, C7 for both. They are written system
    // identifier first and share one table.
    writeOctet(quint8(0xC4 | (systemId.isEmpty() ? 0 : 0x02) | (publicId.isEmpty() ? 0 : 0x01)));
    if (!systemId.isEmpty())
        writeIdentifyingString(m_vocabulary->otherURIs, systemId, true);
    if (!publicId.isEmpty())
        writeIdentifyingString(m_vocabulary->otherURIs, publicId, true);
}

void FastInfosetEncoder::emitProcessingInstruction(const QString &target, const QString &data)
{
    // Checked before anything is written, so a refused instruction leaves the output and the
    // pending terminator as they were.
    if (target.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Local name cannot be empty.");
    emitPendingOctet();
    writeOctet(0xE1);
    writeIdentifyingString(m_vocabulary->otherNCNames, target, true);
    // Empty data still writes one octet, FF, so the reader finds a string after the target.
    writeNonIdentifyingString(m_vocabulary->otherStrings, data);
}

void FastInfosetEncoder::emitComment(const QString &text)
{
    emitPendingOctet();
    writeOctet(0xE2);
    // Comments share their table with instruction data, so a text first seen in one can be written
    // as an index in the other.
    writeNonIdentifyingString(m_vocabulary->otherStrings, text);
}

VORLIN_END_NAMESPACE
