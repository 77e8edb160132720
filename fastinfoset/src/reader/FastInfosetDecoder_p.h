#ifndef VORLIN_FASTINFOSETDECODER_P_H
#define VORLIN_FASTINFOSETDECODER_P_H

#include "vocabulary/Vocabulary_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class EncodingAlgorithm;

// The octet layer of the reader: buffered input, the integer, length and
// index forms, and the decoding of character strings.
class VORLIN_FASTINFOSET_EXPORT FastInfosetDecoder
{
public:
    enum StringKind { LiteralString, IndexString, AlgorithmString, EmptyString };

    FastInfosetDecoder(QIODevice *device, bool ownsDevice);
    virtual ~FastInfosetDecoder();
    virtual void setBufferSize(int size) { m_bufferSizeSetting = size; }
    virtual int bufferSize() const { return m_bufferSizeSetting; }
    virtual void setRegisteredAlgorithms(const QSharedPointer<QMap<QString, EncodingAlgorithm *>> &algorithms)
    {
        m_registeredAlgorithms = algorithms;
    }
    virtual QSharedPointer<QMap<QString, EncodingAlgorithm *>> registeredAlgorithms() const
    {
        return m_registeredAlgorithms;
    }

    QIODevice *device() const { return m_device; }
    VectorVocabulary *vocabulary() const { return m_vocabulary; }

    // Octet access
    quint8 readOctet()
    {
        if (Q_LIKELY(m_position < m_fill))
            return quint8(m_buffer.constData()[m_position++]);
        return readOctetRefilled();
    }
    quint32 readFourOctets();
    bool peekOctet(quint8 &octet);
    bool peekTwo(quint8 &first, quint8 &second);
    void ensure(qint64 n);
    int fetch(int n);
    const char *octets() const { return m_buffer.constData() + m_octetStart; }
    int octetLength() const { return m_octetLength; }

    // Length forms
    void readOctetString(qint64 length)
    {
        if (Q_UNLIKELY(length > qint64(m_fill - m_position)))
            ensure(length);
        m_octetStart = m_position;
        m_octetLength = int(length);
        m_position += int(length);
    }
    qint64 lengthOnSecondBit(quint8 octet);
    qint64 lengthOnFifthBit(quint8 octet, bool &ok);
    qint64 lengthOnSeventhBit(quint8 octet)
    {
        switch (octet & 0x03) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return qint64(readOctet()) + 3;
        default:
            return qint64(readFourOctets()) + 259;
        }
    }
    int sequenceLength();
    int indexOnSecondBit(quint8 octet);

    // Strings; results go to the character buffer
    void decodeUtf8(const char *data, int length);
    static int decodeUtf8(const char *data, int length, QChar *out);
    void decodeUtf16(const char *data, int length);
    void decodeRestrictedAlphabet(int number, const char *data, int length);
    QString characters() const { return QString(m_characters.constData(), m_characterCount); }
    QStringView characterView() const { return QStringView(m_characters.constData(), m_characterCount); }

    QString readIdentifyingString(FastInfosetStringVector &table);
    QString readQNamePrefix(bool hasNamespaceName);
    QString readQNameNamespaceName();
    QString readNamespaceAttributePrefix(bool &isXml);
    QString readNamespaceAttributeNamespaceName(bool hasPrefix, bool prefixIsXml);
    StringKind readNonIdentifyingString();
    QString utf8OctetString(quint8 octet);
    // Names of elements, attributes and prefixes must be XML names without colon: a document that
    // gives another string is refused, as no XML reader or writer could take it.
    static void checkNCName(QStringView name);

    int lastIdentifyingIndex = -1;
    int lastPrefixIndex = -1;
    int lastNamespaceIndex = -1;
    int lastStringIndex = -1;
    bool addToTable = false;
    int algorithmNumber = -1;

protected:
    quint8 readOctetRefilled();
    void refill();
    void startInput();
    void leaveInPlace();
    void ownBlock();
    // Table entries by the index a QName or namespace attribute carries (1 is the built-in "xml" entry).
    QString prefixAt(int index);
    QString namespaceNameAt(int index);
    void expectXmlNamespaceNext();

    QIODevice *m_device;
    bool m_ownsDevice;
    QByteArray m_buffer;
    int m_position = 0;
    int m_fill = 0;
    int m_octetStart = 0;
    int m_octetLength = 0;
    int m_bufferSizeSetting = 1024;
    bool m_inputStarted = false;
    bool m_inPlace = false; // m_buffer shares the octets of a QBuffer
    QString m_characters;
    int m_characterCount = 0;
    VectorVocabulary *m_vocabulary;
    QSharedPointer<QMap<QString, EncodingAlgorithm *>> m_registeredAlgorithms;
    // The strings of the first namespace names given out: every name of a namespace would
    // otherwise make its own copy of the same characters.
    static constexpr int KeptNamespaceNames = 8;
    QString m_namespaceNames[KeptNamespaceNames];
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETDECODER_P_H
