#ifndef VORLIN_FASTINFOSETENCODER_P_H
#define VORLIN_FASTINFOSETENCODER_P_H

#include "containers/FastInfosetAlgorithmBuffer_p.h"
#include "vocabulary/Vocabulary_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <memory>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class EncodingAlgorithm;

// Turns document items into Fast Infoset octets on a device.
class VORLIN_FASTINFOSET_EXPORT FastInfosetEncoder
{
public:
    FastInfosetEncoder(QIODevice *device, bool ownsDevice);
    virtual ~FastInfosetEncoder();

    QIODevice *device() const { return m_device; }
    void setCharacterEncoding(const QString &name);
    const QString &characterEncoding() const;

    void emitDocumentStart();
    void emitPendingOctet();
    void closeChildren();
    void emitDocumentEnd();
    void emitNamespaceAttribute(const QString &prefix, const QString &namespaceName);
    void emitElementName(const QString &namespaceName, const QString &prefix, const QString &localName);
    void emitAttributeName(const QString &namespaceName, const QString &prefix, const QString &localName);
    // Ahead of emitAttributeText, for all values of a start tag: hashes a value that will be
    // looked up and starts fetching its slot, so the tag's lookups wait for memory together.
    bool hashAttributeText(const QString &value, uint &hash);
    void emitAttributeText(const QString &value, bool hashed = false, uint hash = 0);
    void emitCharacterChunk(const QString &characters);
    void emitAlgorithmAttribute(int id, const FastInfosetAlgorithmBuffer &values);
    void emitAlgorithmChunk(int id, const FastInfosetAlgorithmBuffer &values);
    void emitCDataChunk(const QString &characters);
    void emitOctetChunk(const QByteArray &octets);
    void emitDocumentType(const QString &systemId, const QString &publicId);
    void emitProcessingInstruction(const QString &target, const QString &data);
    void emitComment(const QString &text);

    int attributeValueMinimum() const { return m_attributeValueMinimum; }
    void setAttributeValueMinimum(int v) { m_attributeValueMinimum = qMax(0, v); }
    int attributeValueMaximum() const { return m_attributeValueMaximum; }
    void setAttributeValueMaximum(int v) { m_attributeValueMaximum = qMax(0, v); }
    int attributeValueMapMemoryLimit() const { return m_attributeValueMapLimit * 2; }
    void setAttributeValueMapMemoryLimit(int bytes) { m_attributeValueMapLimit = qMax(0, bytes) / 2; }
    int chunkMinimum() const { return m_chunkMinimum; }
    void setChunkMinimum(int v) { m_chunkMinimum = qMax(0, v); }
    int chunkMaximum() const { return m_chunkMaximum; }
    void setChunkMaximum(int v) { m_chunkMaximum = qMax(0, v); }
    int chunkMapMemoryLimit() const { return m_chunkMapLimit * 2; }
    void setChunkMapMemoryLimit(int bytes) { m_chunkMapLimit = qMax(0, bytes) / 2; }

    HashVocabulary *vocabulary() const { return m_vocabulary; }
    int outputBufferSize() const { return int(m_output.size()); }
    int fill() const { return m_fill; }

protected:
    void writeOctet(quint8 octet);
    void writeFourOctets(quint32 value);
    void writeRun(const char *data, qint64 length);
    void writeDirect(const char *data, qint64 length);
    void flushBuffer();
    char *reserve(int length);

    // Returns the octet length of `text` converted into the conversion buffer.
    int toUtf8(const QString &text);
    static int toUtf8(QStringView text, uchar *out);
    int toUtf16(const QString &text);
    [[noreturn]] static void refuseCharacter(uint c);
    int convert(const QString &text) { return m_utf8 ? toUtf8(text) : toUtf16(text); }

    void writeIdentifyingLiteral(const QString &text);
    void writeIndexOnSecondBit(quint8 firstBits, int index);
    void writeIdentifyingString(FastInfosetStringHash &table, const QString &text, bool add);
    void writeNonIdentifyingLiteral(const QString &text, bool addToTable);
    void writeNonIdentifyingString(WideCharBufferHash &table, const QString &text);
    void writeOctetLengthFifthBit(quint8 firstBits, qint64 length);
    void writeOctetLengthSeventhBit(quint8 firstBits, qint64 length);
    void writeQualifiedName(FastInfosetQNameHash &map, bool element, const QString &namespaceName,
            const QString &prefix, const QString &localName);
    void writeAlgorithmData(int id, const FastInfosetAlgorithmBuffer &values);
    static void checkAlgorithmId(int id);

    // Callers hand the same string objects over again and again (literals, shared names): a
    // string whose characters are the very ones seen before gets its index without hashing.
    // The entries keep their strings, so the characters they point to stay alive.
    struct CachedName
    {
        QString localName, prefix, namespaceName;
        int index = -1;
    };
    struct CachedValue
    {
        QString text;
        int index = -1;
    };
    static bool sameCharacters(const QString &a, const QString &b)
    {
        return a.size() == b.size() && a.constData() == b.constData();
    }
    // Slot of a string in a cache of 2^bits entries, from where its characters are. Characters
    // are two-octet aligned only: names that are string literals lie a few octets apart, so every
    // bit of the address from the second one up counts, mixed by one multiplication into the top
    // bits taken.
    template<int bits>
    static int cacheSlot(const QString &s)
    {
        const quint64 key = (quint64(quintptr(s.constData())) >> 1) ^ (quint64(s.size()) << 47);
        return int((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }
    void clearCaches();
    void writeElementNameIndex(int index);
    std::unique_ptr<CachedName[]> m_nameCache; // element names first, then attribute names
    std::unique_ptr<CachedValue[]> m_valueCache;
    static constexpr int NameCacheBits = 7;
    static constexpr int NameCacheSlots = 1 << NameCacheBits;
    static constexpr int ValueCacheBits = 8;
    static constexpr int ValueCacheSlots = 1 << ValueCacheBits;

    bool m_utf8 = true;
    quint8 m_chunkEncodingBits = 0x80;
    quint8 m_stringEncodingBits = 0x00;
    QMap<QString, EncodingAlgorithm *> m_applicationAlgorithms;
    QByteArray m_conversion;
    HashVocabulary *m_vocabulary;
    bool m_terminatorPending = false;
    quint8 m_pendingOctet = 0;
    QIODevice *m_device;
    bool m_ownsDevice;
    QByteArray m_output;
    int m_fill = 0;
    int m_attributeValueMinimum = 0;
    int m_attributeValueMaximum = 32;
    int m_attributeValueMapLimit = 1073741823;
    int m_chunkMinimum = 0;
    int m_chunkMaximum = 32;
    int m_chunkMapLimit = 1073741823;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETENCODER_P_H
