#ifndef VORLIN_FASTINFOSETSTREAMREADER_P_H
#define VORLIN_FASTINFOSETSTREAMREADER_P_H

#include "reader/FastInfosetDecoder_p.h"
#include "reader/FastInfosetStreamReader.h"
#include "reader/QtAttributeLayout_p.h"
#include "errors/FastInfosetException.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QVariant>
#include <memory>
#include <vector>

VORLIN_BEGIN_NAMESPACE

class VORLIN_FASTINFOSET_EXPORT FastInfosetStreamReaderPrivate : public FastInfosetDecoder
{
public:
    VORLIN_DECLARE_PUBLIC(FastInfosetStreamReader)
    FastInfosetStreamReaderPrivate(FastInfosetStreamReader *q, QIODevice *device, bool ownsDevice);
    ~FastInfosetStreamReaderPrivate() override;

    struct ElementEntry
    {
        FastInfosetQName *name;
        int firstDeclaration;
        int endDeclaration;
    };

    int step();
    // The text view, the CDATA flag and the declaration range are written by every token that
    // reads them; only strings that other tokens show are dropped here.
    void forgetCurrent()
    {
        if (Q_UNLIKELY(m_textHeld)) {
            m_text.clear();
            m_deferred.clear();
            m_deferredAlgorithm = -1;
            m_textHeld = false;
        }
    }
    void readHeader();
    void readComponents();
    void readInitialVocabulary();
    void readChild();
    void readElement(quint8 octet);
    FastInfosetQName *readLiteralName(quint8 bits, bool element);
    void readNamespaceAttribute(quint8 octet, int first);
    void readAttributes();
    bool readAttributeRun();
    void readOtherAttributes();
    bool readOtherAttribute();
    template<bool Images>
    int readCommonAttributes();
    void growAttributeSlots(size_t least);
    bool readShortAsciiChunk(quint8 octet);
    void readCharacterChunk(quint8 octet);
    void readDocumentType(quint8 octet);
    void readProcessingInstruction();
    void readComment();
    void readEntityReference(quint8 octet);
    void terminate(bool doubleTerminator);
    void endDocument();
    void undoDeclarations(const ElementEntry &entry);
    void popElement();
    QString convertAlgorithmData(int number, const QByteArray &octets, bool base64Follows);
    void convertDeferred();
    QVariant decodeAttributeAlgorithm(int number);
    void ensureCharactersConverted() const;
    QVariant attributeVariant(int i) const;
    QStringView attributeView(int i) const
    {
        const int index = m_attributeValueIndex[size_t(i)];
        if (index >= 0)
            return m_vocabulary->attributeValues.viewAt(index);
        return index == LiteralValueIndex ? m_attributeLiterals[size_t(i)] : QStringView(m_attributeTexts[size_t(i)]);
    }
    QString attributeString(int i) const
    {
        const int index = m_attributeValueIndex[size_t(i)];
        if (index >= 0)
            return m_vocabulary->attributeValues.at(index);
        return index == LiteralValueIndex ? m_attributeLiterals[size_t(i)].toString() : m_attributeTexts[size_t(i)];
    }
    // Literal values that do not go into the table are decoded into a block the reader reuses
    // from element to element, while nobody else holds it: room for n characters there.
    QChar *reserveLiteral(qsizetype n)
    {
        if (Q_UNLIKELY(m_literalBlock.size() - m_literalAt < n))
            addLiteralBlock(n);
        return m_literalBlock.data() + m_literalAt;
    }
    QStringView takeLiteral(int n)
    {
        const QStringView view(m_literalBlock.constData() + m_literalAt, n);
        m_literalAt += n;
        return view;
    }
    void addLiteralBlock(qsizetype n);
    void resetLiterals();
    // The value of slot i as an entry's string borrows it: from its table block or its slot.
    QtAttributeLayout::StringImage attributeImage(int i) const;
    bool readTableValue(int slot);
    void buildAttributeList();

    int findAttribute(const QString &namespaceName, const QString &localName) const;
    int findAttributeByQualifiedName(const QString &qualifiedName) const;
    void setError(const FastInfosetException &e);

    FastInfosetStreamReader *vln_q_ptr;
    // -1 reads the next item; 5 the header first; 6 a terminator carried over from a document type
    // declaration; 0-4 as step() takes them.
    int m_state = 5;
    // Checked on every call, together in one place: the reader is stopped (no device or an error),
    // has reached the end of the document, or holds a DTD, instruction or comment string.
    enum HaltFlag : quint8 { Stopped = 1, Ended = 2, TokenStrings = 4 };
    quint8 m_halt = 0;
    int m_token = QXmlStreamReader::NoToken;
    std::vector<ElementEntry> m_elements;
    QList<QString> m_declarationPrefixes;
    QList<QString> m_declarationNamespaces;
    QList<int> m_declarationPrefixIndices;
    int m_declarationCount = 0;
    int m_currentFirstDeclaration = 0;
    int m_currentEndDeclaration = 0;
    FastInfosetQName *m_currentName = nullptr;
    std::vector<std::unique_ptr<FastInfosetQName>> m_overflowNames;
    // Attribute slots are reused from element to element: only the count is reset.
    int m_attributeCount = 0;
    std::vector<FastInfosetQName *> m_attributeNames;
    std::vector<QString> m_attributeTexts; // values that are not in the attribute-value table
    std::vector<int> m_attributeValueIndex; // position in the table, or NoValueIndex
    static constexpr int NoValueIndex = -1;
    static constexpr int LiteralValueIndex = -2; // in m_attributeLiterals
    std::vector<QStringView> m_attributeLiterals;
    QString m_literalBlock;
    qsizetype m_literalAt = 0;
    std::vector<QString> m_retiredLiteralBlocks; // filled during the current element
    std::vector<QVariant> m_attributeTyped; // valid only for values written by an algorithm
    int m_typedAttributes = 0;
    // Duplicate attributes: one number per expanded name, stamped with the element's generation.
    // Names without a namespace by their qualified name, which the name already holds; others by
    // namespace name and local name.
    QHash<QString, int> m_plainClasses;
    QHash<QString, int> m_duplicateClasses;
    std::vector<int> m_classStamps;
    int m_attributeGeneration = 0;
    // Duplicate numbers below FastClasses seen in the current element, one bit each; the top bit
    // stands for every other name and is always set, so the run of common attributes stops there.
    static constexpr int FastClasses = 63;
    static constexpr quint64 GeneralNameBit = quint64(1) << FastClasses;
    quint64 m_classMask = GeneralNameBit;
    void classifyAttributeName(FastInfosetQName *name);
    bool m_attributesToClear = false;
    using StringImage = QtAttributeLayout::StringImage;
    using AttributeImage = QtAttributeLayout::AttributeImage;
    // Test seam: false makes new readers build their attribute lists through Qt's public API only.
    static void setQtLayoutAllowed(bool allowed);
    static bool qtLayoutAllowed();
    // What reading an attribute needs of its name, one per attribute-name table entry, in one line.
    struct AttributeNameRecord
    {
        StringImage head[3]; // the first three strings of its attribute entries
        FastInfosetQName *name;
        // Unprefixed names among the first FastClasses duplicate numbers: their bit in the
        // element's word of names seen; GeneralNameBit for the others, which take the general way.
        quint64 fastBit;
    };
    std::vector<AttributeNameRecord> m_attributeRecords;
    // The string images of the first attribute values, made when first read by index: the values
    // that come again and again take the one-octet index, and their entries never move.
    static constexpr int FirstValueImages = 64;
    StringImage m_firstValueImages[FirstValueImages] = {};
    void appendAttributeName(FastInfosetQName *name);
    // The list attributes() hands out; its entries borrow their strings (resetAttributeList).
    QXmlStreamAttributes m_attributeList;
    bool m_attributeImages = false; // entries are written as bytes while decoding
    // Entries below this slot hold the name strings of m_attributeNames at the same slot (the list's
    // block has not changed since they were written), so a repeated name is not written again.
    int m_validHeads = 0;
    bool m_attributeListReady = false; // otherwise: built through Qt on demand
    void resetAttributeList();
    void resetSharedAttributeList();
    void shareAttributeList();
    void growAttributeList(size_t capacity);
    void setAttributeImage(int slot, const FastInfosetQName *name);
    void endAttributeList();
    QString m_text;
    bool m_textHeld = false; // m_text or m_deferred is set
    QStringView m_textView;
    QByteArray m_deferred;
    int m_deferredAlgorithm = -1;
    QString m_deferredUri;
    QByteArray m_base64Carry;
    bool m_cdata = false;
    bool m_dtdSeen = false;
    bool m_rootSeen = false;
    QSet<QString> m_declaredPrefixSet;
    QString m_dtdSystemId;
    QString m_dtdPublicId;
    QString m_piTarget;
    QString m_piData;
    QString m_comment;
    QString m_documentEncoding;
    QString m_documentVersion;
    bool m_standalone = false;
    int m_errorCode = 0;
    QString m_errorMessage;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETSTREAMREADER_P_H
