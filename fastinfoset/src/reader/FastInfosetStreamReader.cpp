/*
 * Pulls XML tokens out of a binary Fast Infoset document and offers them through a reader
 * interface in the style of QXmlStreamReader. A call to readNext() runs one step(), which either
 * finishes work left over in m_state or lets readChild() pick a decoder by the first octet of the
 * next item. The decoders fill the vocabulary tables as they go, because later items refer to
 * earlier names and strings by index, so items must be read strictly in document order. Attributes
 * take a fast run for the short forms and a general way for the rest. Decoding failures travel as
 * exceptions up to readNext() or captured(), where setError() records them and stops the reader.
 */
#include "reader/FastInfosetStreamReader.h"
#include "algorithms/EncodingAlgorithm_p.h"
#include "containers/XmlCharacterClasses_p.h"
#include "errors/FastInfosetMessages_p.h"
#include "reader/FastInfosetStreamReader_p.h"

#include <QtCore/QFile>
#include <QtCore/qalgorithms.h>
#include <climits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

VORLIN_BEGIN_NAMESPACE

namespace {

// Compared octet for octet in readHeader(), so a declaration spelled in another way, for instance
// with double quotes, does not match. The header octets must follow one of these directly.
const char *const xmlDeclarations[] = {
        "<?xml encoding='finf'?>",
        "<?xml version='1.0' encoding='finf'?>",
        "<?xml version='1.1' encoding='finf'?>",
        "<?xml encoding='finf' standalone='no'?>",
        "<?xml encoding='finf' standalone='yes'?>",
        "<?xml version='1.0' encoding='finf' standalone='no'?>",
        "<?xml version='1.1' encoding='finf' standalone='no'?>",
        "<?xml version='1.0' encoding='finf' standalone='yes'?>",
        "<?xml version='1.1' encoding='finf' standalone='yes'?>",
};

// Indexed by token type in tokenString(), so the order must stay that of
// QXmlStreamReader::TokenType.
const char *const tokenNames[] = {"NoToken", "Invalid", "StartDocument", "EndDocument", "StartElement", "EndElement",
        "Characters", "Comment", "DTD", "EntityReference", "ProcessingInstruction"};

// The strings are static because name() hands out views of them, and a view of a temporary string
// would dangle. The index runs from 0 to 4 and is not checked.
const QString &nodeName(int which)
{
    static const QString names[] = {QStringLiteral("#document"), QStringLiteral("#cdata-section"),
            QStringLiteral("#text"), QStringLiteral("#comment"), QStringLiteral("dtd")};
    return names[which];
}

#ifdef __SSE2__
// A run of up to sixteen octets of printable ASCII widened in one go, where sixteen octets can
// be read and sixteen characters written; false, with nothing written, for any other octet.
inline bool widenPrintableAscii(const char *in, int length, QChar *out)
{
    // Sixteen octets are loaded whatever the length, so the caller must have that many in the
    // buffer even for a text of one octet.
    const __m128i octets16 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    // Signed: octets from 0x80 up count as below 0x20 too.
    const int outside = _mm_movemask_epi8(_mm_cmplt_epi8(octets16, _mm_set1_epi8(0x20)));
    // Only the octets of the run itself count; what follows it may be anything. A length of 5
    // gives the mask 0x1F, so a terminator in the sixth octet does not matter. Tab and line feed
    // lie below 0x20 and send the text to the general decoder, while 0x7F passes.
    if (outside & ((1 << length) - 1))
        return false;
    // Interleaving with zero octets turns each octet into one little-endian UTF-16 unit. Both
    // halves are stored even for a short run, so the characters after the run are overwritten with
    // leftovers; the caller must not have anything of value there.
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(octets16, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(octets16, zero));
    return true;
}
#endif

bool isElementOctet(quint8 octet)
{
    // The bit 0x40 only says that attributes follow, so it is masked off. Up to 0x30 the rest is
    // an index of a known name, 0x38 opens a list of namespace attributes, and 0x3C, 0x3D and 0x3F
    // are literal names. 0x3E would be a prefix without a namespace and is refused.
    const quint8 low = octet & 0x3F;
    return low <= 0x30 || low == 0x38 || low == 0x3C || low == 0x3D || low == 0x3F;
}

} // namespace

namespace {
using namespace QtAttributeLayout;
// readCommonAttributes() copies a record's head over the start of a list entry in one memcpy. If
// the two layouts drifted apart, the copy would run into the value or leave a name string
// unwritten.
static_assert(offsetof(AttributeImage, value) == sizeof(FastInfosetStreamReaderPrivate::AttributeNameRecord::head),
        "an entry's name strings come first, in the order of a name record's head");

// The image takes no reference, so the string must outlive the entry or be referenced through
// shareAttributeList() first.
inline void copyImage(StringImage &image, const QString &string)
{
    image = imageOf(string);
}

// Shared by all readers of the process and consulted in the constructor, so a change does not
// touch readers that exist already.
bool layoutAllowed = true;
} // namespace

void FastInfosetStreamReaderPrivate::setQtLayoutAllowed(bool allowed)
{
    layoutAllowed = allowed;
}

// The byte images need both the switch and a match with the layout of the Qt in use; otherwise
// buildAttributeList() makes the entries through Qt's own constructors.
bool FastInfosetStreamReaderPrivate::qtLayoutAllowed()
{
    return layoutAllowed && matchesQt();
}

// FastInfosetStreamReaderPrivate

FastInfosetStreamReaderPrivate::FastInfosetStreamReaderPrivate(
        FastInfosetStreamReader *q, QIODevice *device, bool ownsDevice)
    : FastInfosetDecoder(device, ownsDevice), vln_q_ptr(q)
{
    m_elements.reserve(32);
    // The three declaration arrays run in parallel and are indexed by declaration number;
    // readNamespaceAttribute() doubles them together.
    m_declarationPrefixes.resize(32);
    m_declarationNamespaces.resize(32);
    m_declarationPrefixIndices.resize(32);
    // The five attribute arrays are parallel too, one slot per attribute of the current element,
    // and must have the same size. With FastClasses + 1 slots, a run that starts an element never
    // needs to grow them.
    m_attributeNames.resize(FastClasses + 1);
    m_attributeTexts.resize(FastClasses + 1);
    m_attributeValueIndex.resize(FastClasses + 1);
    m_attributeLiterals.resize(FastClasses + 1);
    m_attributeTyped.resize(FastClasses + 1);
    m_attributeImages = qtLayoutAllowed();
    m_attributeList.reserve(FastClasses + 1);
    // Without a device readNext() answers Invalid before it reaches step(), so the decoders never
    // see a null device.
    if (!device)
        m_halt = Stopped;
}

FastInfosetStreamReaderPrivate::~FastInfosetStreamReaderPrivate()
{
    if (m_attributeImages) {
        // A copy held by a caller still shares the borrowed entries. Its strings must get
        // references of their own now, since the tables they borrow from go away with this object.
        if (!m_attributeList.isDetached())
            shareAttributeList();
        setSize(m_attributeList, 0); // borrowed entries are not released
    }
}

void FastInfosetStreamReaderPrivate::setError(const FastInfosetException &e)
{
    // Reached for failed queries as well as for decoding errors: captured() also ends here. Asking
    // for an attribute value on a Characters token therefore turns the token into Invalid and
    // stops the reader.
    m_errorCode = e.errorCode();
    m_errorMessage = e.message();
    m_token = QXmlStreamReader::Invalid;
    if (m_errorCode != 0)
        m_halt |= Stopped;
}

Q_ALWAYS_INLINE void FastInfosetStreamReaderPrivate::readChild()
{
    // Only an entity reference goes round the loop again; every other item returns with its token
    // set or throws.
    for (;;) {
        // The octet at hand without a call, as for every item.
        const quint8 octet = Q_LIKELY(m_position < m_fill) ? quint8(m_buffer.constData()[m_position++])
                                                            : readOctetRefilled();
        // The first octet alone tells the kind of item: below 0x80 an element, 0x80 to 0xB8
        // characters, then a few single values and small groups. A value in none of the groups
        // breaks out of the loop to the throw at the end.
        if (octet < 0x80) {
            if (!isElementOctet(octet))
                break;
            if (m_elements.empty()) {
                if (m_rootSeen)
                    vln_fiThrow<FastInfosetIllegalStateError>("Only one root element is allowed.");
                // Stays set after the root is closed, when m_elements is empty again. That is how
                // a second root, or a document type declaration after the root, is told from the
                // first item of the document.
                m_rootSeen = true;
            }
            readElement(octet);
            return;
        }
        if (octet <= 0xB8) {
            if (m_elements.empty())
                vln_fiThrow<FastInfosetIllegalStateError>("Character data outside the root element.");
            // The short form consumes nothing when it declines, so the general decoder can start
            // from the same position with the same octet.
            if (!readShortAsciiChunk(octet))
                readCharacterChunk(octet);
            return;
        }
        if (octet >= 0xC4 && octet <= 0xC7) {
            if (!m_elements.empty() || m_rootSeen)
                vln_fiThrow<FastInfosetIllegalStateError>(
                        "Document type declaration inside or after the root element.");
            readDocumentType(octet);
            return;
        }
        if (octet >= 0xC8 && octet <= 0xCB) {
            // No token is made for an entity reference. Its strings are still read, since a
            // literal among them takes the next index of its table and later indices count on it.
            readEntityReference(octet);
            continue;
        }
        if (octet == 0xE1) {
            readProcessingInstruction();
            return;
        }
        if (octet == 0xE2) {
            readComment();
            return;
        }
        if (octet == 0xF0 || octet == 0xFF) {
            terminate(octet == 0xFF);
            return;
        }
        break;
    }
    vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding EII after the namespace AIIs.");
}

Q_ALWAYS_INLINE int FastInfosetStreamReaderPrivate::step()
{
    // The state is read first and alone: the common step, -1, then needs the token only once.
    switch (m_state) {
    // The state set after the header: the optional parts of the document come before its first
    // child, and the step then goes on to read that child.
    case 0:
        m_state = -1;
        readComponents();
        break;
    // The attribute list ended with the double terminator, so the element has no children. Its end
    // tag is made here without reading any octet.
    case 1: {
        const ElementEntry entry = m_elements.back();
        m_elements.pop_back();
        // This closes the scopes at once, but the strings stay in the declaration arrays. With the
        // range restored below, namespaceDeclarations() can still list them for this EndElement.
        undoDeclarations(entry);
        forgetCurrent();
        m_currentName = entry.name;
        m_currentFirstDeclaration = entry.firstDeclaration;
        m_currentEndDeclaration = entry.endDeclaration;
        m_token = QXmlStreamReader::EndElement;
        m_state = -1;
        return m_token;
    }
    // The EndElement given last had declarations of its own. They stayed in scope while the caller
    // looked at that token and are closed before the next item is read.
    case 2:
        undoDeclarations(ElementEntry {m_currentName, m_currentFirstDeclaration, m_currentEndDeclaration});
        m_state = -1;
        break;
    // A double terminator closed the last element and the list around it. For a text in b inside
    // a, ended by 0xFF, the first step gives the end of b and this one the end of a, with no octet
    // read. When no element is left open, the list around was the document's.
    case 3:
        // Must come before popElement(), which overwrites the three fields with those of the
        // parent.
        undoDeclarations(ElementEntry {m_currentName, m_currentFirstDeclaration, m_currentEndDeclaration});
        forgetCurrent();
        if (m_elements.empty()) {
            endDocument();
        } else {
            popElement();
            m_state = m_currentEndDeclaration > m_currentFirstDeclaration ? 2 : -1;
        }
        return m_token;
    // A call after EndDocument gives Invalid but records no error, so hasError() does not change.
    // Loops such as readNextStartElement() stop on it.
    case 4:
        m_token = QXmlStreamReader::Invalid;
        return m_token;
    case 5:
        readHeader();
        m_token = QXmlStreamReader::StartDocument;
        m_state = 0;
        return m_token;
    case 6:
        // The terminator that ended a document type declaration's list ends an element's too.
        m_state = -1;
        // A document type declaration is accepted only before the root element, so terminate()
        // finds no open element here and gives EndDocument.
        forgetCurrent();
        terminate(false);
        return m_token;
    default:
        break;
    }
    // The one place the next item is read, so that reading it is compiled into the step.
    forgetCurrent();
    readChild();
    return m_token;
}

void FastInfosetStreamReaderPrivate::readHeader()
{
    // The constructor cannot report a device that is closed or write-only, so it is refused here,
    // on the first read.
    if (m_device && !m_device->isReadable())
        throw FastInfosetMiscError(FastInfosetMessages::text("Device cannot be read: ") + m_device->errorString());
    // The verdict depends on the octets alone, never on how the device hands them out: each
    // form is compared as far as the input goes, and input that ends inside a form is cut short.
    static const char header[4] = {char(0xE0), 0x00, 0x00, 0x01};
    bool cut = false;
    auto matches = [&](const char *form, int length, int offset) {
        // Fetches as much as the form needs and does not move the position, so the forms can be
        // tried one after another from the same start. The buffer's address is taken after the
        // fetch, as filling the buffer may move it.
        const int have = fetch(offset + length) - offset;
        const int n = qMax(0, qMin(have, length));
        if (std::memcmp(m_buffer.constData() + m_position + offset, form, size_t(n)) != 0)
            return false;
        // The input agrees with the form as far as it goes but ends inside it. Another form may
        // still fit, so this is only noted. Empty input agrees with the first form over zero
        // octets and is thus reported as a premature end, not as a foreign format.
        if (n < length) {
            cut = true;
            return false;
        }
        return true;
    };
    if (matches(header, 4, 0)) {
        m_position += 4;
        return;
    }
    for (const char *declaration : xmlDeclarations) {
        const int length = int(std::strlen(declaration));
        // A declaration without the header behind it is no match; the header is looked for at the
        // offset where the declaration ends.
        if (matches(declaration, length, 0) && matches(header, 4, length)) {
            m_position += length + 4;
            return;
        }
    }
    if (cut)
        vln_fiThrow<FastInfosetMiscError>("Unexpeceted EOF error.");
    vln_fiThrow<FastInfosetMiscError>("Input stream is not a fast infoset document.");
}

void FastInfosetStreamReaderPrivate::readComponents()
{
    // One bit for each optional part. The parts follow in the order of the tests below, so the
    // tests cannot be rearranged.
    const quint8 present = readOctet();
    if (present & 0x40) {
        const int count = sequenceLength();
        for (int i = 0; i < count; ++i) {
            // Additional data are a URI and an octet string. Both are read only to get past them.
            utf8OctetString(readOctet());
            readOctetString(lengthOnSecondBit(readOctet()));
        }
    }
    if (present & 0x20)
        readInitialVocabulary();
    if (present & 0x10) {
        quint8 octet = readOctet();
        // The low two bits of a notation's first octet tell whether a system and a public
        // identifier follow its name. Notations are not reported, but their strings are entered in
        // the tables, so that later indices still fit.
        while ((octet & 0xFC) == 0xC0) {
            readIdentifyingString(m_vocabulary->otherNCNames);
            if (octet & 0x02)
                readIdentifyingString(m_vocabulary->otherURIs);
            if (octet & 0x01)
                readIdentifyingString(m_vocabulary->otherURIs);
            octet = readOctet();
        }
        if (octet != 0xF0)
            vln_fiThrow<FastInfosetMiscError>("Notation IIs not terminated correctly.");
    }
    if (present & 0x08) {
        quint8 octet = readOctet();
        // An unparsed entity has a name, a system identifier, a public identifier if the lowest
        // bit is set, and the name of its notation, in that order.
        while (octet == 0xD0 || octet == 0xD1) {
            readIdentifyingString(m_vocabulary->otherNCNames);
            readIdentifyingString(m_vocabulary->otherURIs);
            if (octet & 0x01)
                readIdentifyingString(m_vocabulary->otherURIs);
            readIdentifyingString(m_vocabulary->otherNCNames);
            octet = readOctet();
        }
        if (octet != 0xF0)
            vln_fiThrow<FastInfosetMiscError>("Unparsed entities not terminated correctly.");
    }
    if (present & 0x04)
        m_documentEncoding = utf8OctetString(readOctet());
    if (present & 0x02)
        m_standalone = readOctet() != 0;
    if (present & 0x01) {
        // The version leaves the standalone flag as the document gave it.
        switch (readNonIdentifyingString()) {
        case LiteralString:
            m_documentVersion = characters();
            if (addToTable)
                m_vocabulary->otherStrings.append(m_documentVersion);
            break;
        case IndexString:
            // An index from the document can point past the table and is checked before it is
            // used, as at every index read in this class's string switches that goes on to use it.
            if (lastStringIndex >= m_vocabulary->otherStrings.size())
                vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
            m_documentVersion = m_vocabulary->otherStrings.at(lastStringIndex);
            break;
        case EmptyString:
            m_documentVersion = QString();
            break;
        case AlgorithmString:
            vln_fiThrow<FastInfosetNotSupportedError>(
                    "Document version with encoding algorithm decoding not supported.");
        }
    }
}

void FastInfosetStreamReaderPrivate::readInitialVocabulary()
{
    const quint8 first = readOctet();
    const quint8 second = readOctet();
    // A document that leans on an external vocabulary cannot be read without it, since its indices
    // would count from unknown entries. The URI is consumed and the document refused.
    if (first & 0x10) {
        utf8OctetString(readOctet());
        vln_fiThrow<FastInfosetMiscError>("No external vocabularies registered.");
    }
    // readNonIdentifyingString() leaves the text in the character buffer, where append() picks it
    // up before the next round overwrites it. Indices and encoded data are refused, as a table's
    // first entries must be given literally.
    auto literals = [&](auto &&append) {
        const int count = sequenceLength();
        for (int i = 0; i < count; ++i) {
            if (readNonIdentifyingString() != LiteralString)
                vln_fiThrow<FastInfosetIllegalStateError>("Illegal state for decoding of EncodedCharacterString.");
            append();
        }
    };
    auto octetStrings = [&](auto &&append) {
        const int count = sequenceLength();
        for (int i = 0; i < count; ++i)
            append(utf8OctetString(readOctet()));
    };
    // The tables come in the order of the bits, from 0x08 of the first octet down to 0x01 of the
    // second. The name tables stand last because their entries are made of indices into the
    // prefix, namespace and local name tables.
    VectorVocabulary *v = m_vocabulary;
    if (first & 0x08)
        literals([&] { v->restrictedAlphabets.append(characters()); });
    if (first & 0x04)
        octetStrings([&](const QString &s) { v->encodingAlgorithms.append(s); });
    if (first & 0x02)
        octetStrings([&](const QString &s) { v->prefixes.append(s); });
    if (first & 0x01)
        octetStrings([&](const QString &s) { v->namespaceNames.append(s); });
    if (second & 0x80)
        octetStrings([&](const QString &s) { v->localNames.append(s); });
    if (second & 0x40)
        octetStrings([&](const QString &s) { v->otherNCNames.append(s); });
    if (second & 0x20)
        octetStrings([&](const QString &s) { v->otherURIs.append(s); });
    if (second & 0x10)
        octetStrings([&](const QString &s) { v->attributeValues.append(s); });
    if (second & 0x08)
        literals([&] { v->characterContentChunks.appendCharacters(characterView().constData(), m_characterCount); });
    if (second & 0x04)
        literals([&] { v->otherStrings.append(characters()); });
    // The first round reads the element names, the second the attribute names; both have the same
    // form.
    for (int table = 0; table < 2; ++table) {
        if (!(second & (table == 0 ? 0x02 : 0x01)))
            continue;
        const int count = sequenceLength();
        for (int i = 0; i < count; ++i) {
            const quint8 octet = readOctet();
            const bool hasPrefix = octet & 0x02;
            const bool hasNamespace = octet & 0x01;
            if (hasPrefix && !hasNamespace)
                vln_fiThrow<FastInfosetMiscError>("Name surrogate prefix is present when namespace name is absent.");
            // The size passed for prefixes and namespace names is one more than the table holds,
            // to make room for the built-in entry. With an empty prefix table the position 0,
            // "xml", is still valid and 1 is refused.
            auto index = [&](int size) {
                const int position = indexOnSecondBit(readOctet());
                if (position >= size)
                    vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding index on second bit.");
                return position;
            };
            // Prefix and namespace-name indices count the built-in "xml" entries first, as in
            // qualified names: 0 is "xml" or its namespace name, v the table's entry v - 1.
            const int p = hasPrefix ? index(v->prefixes.size() + 1) : -1;
            const int n = hasNamespace ? index(v->namespaceNames.size() + 1) : -1;
            const int l = index(v->localNames.size());
            // The prefix "xml" and its namespace name go together. Prefix 0 with namespace 2 is
            // refused, and so is prefix 2 with namespace 0; a namespace without a prefix passes
            // whatever its index.
            if ((p == 0) != (n == 0) && p >= 0)
                vln_fiThrow<FastInfosetMiscError>("'xml' prefix  with a namespace name other than XML namespace name.");
            const QString prefix = p < 0 ? QString() : p == 0 ? QStringLiteral("xml") : v->prefixes.at(p - 1);
            const QString namespaceName = n < 0 ? QString()
                    : n == 0                    ? FastInfosetMessages::xmlNamespaceName()
                                                : v->namespaceNames.at(n - 1);
            checkNCName(v->localNames.viewAt(l));
            auto *name = new FastInfosetQName(prefix, namespaceName, v->localNames.at(l), p, n, l);
            if (table == 0) {
                v->elementNames.append(name);
            } else {
                // The duplicate class must be set before the name is appended, because
                // appendAttributeName() derives the record's fast bit from it.
                name->computeAttributeKey(256);
                classifyAttributeName(name);
                appendAttributeName(name);
            }
        }
    }
}

void FastInfosetStreamReaderPrivate::readNamespaceAttribute(quint8 octet, int first)
{
    // The low two bits are independent: without a prefix the default namespace is declared, and
    // without a namespace name the declaration gives an empty one. An index of -1 stands for a
    // part that is not there.
    const bool hasPrefix = octet & 0x02;
    const bool hasNamespace = octet & 0x01;
    QString prefix;
    QString namespaceName;
    int prefixIndex = -1;
    int namespaceIndex = -1;
    bool isXml = false;
    if (hasPrefix) {
        prefix = readNamespaceAttributePrefix(isXml);
        prefixIndex = lastPrefixIndex;
    }
    if (hasNamespace) {
        namespaceName = readNamespaceAttributeNamespaceName(hasPrefix, isXml);
        namespaceIndex = lastNamespaceIndex;
    } else if (isXml) {
        vln_fiThrow<FastInfosetMiscError>("'xml' prefix without an XML namespace name.");
    }
    // Two literals of one prefix get two table entries, so the table alone does not see the repeat.
    // Few declarations are compared in place; many go through a set, so a long list stays linear.
    if (hasPrefix && !isXml) {
        const int count = m_declarationCount - first;
        if (count < 16) {
            for (int i = first; i < m_declarationCount; ++i) {
                if (m_declarationPrefixes.at(i) == prefix)
                    vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
            }
        } else {
            if (count == 16) {
                m_declaredPrefixSet.clear();
                for (int i = first; i < m_declarationCount; ++i)
                    m_declaredPrefixSet.insert(m_declarationPrefixes.at(i));
            }
            if (m_declaredPrefixSet.contains(prefix))
                vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
            m_declaredPrefixSet.insert(prefix);
        }
    }
    m_vocabulary->prefixes.declareScopeWithPrefix(prefix, namespaceName, prefixIndex, namespaceIndex);
    if (m_declarationCount >= m_declarationPrefixes.size()) {
        // The arrays start with 32 places, so the 33rd declaration in scope takes them to 64. The
        // count covers the open ancestors too, not just the current element.
        const qsizetype grown = m_declarationPrefixes.size() * 2;
        m_declarationPrefixes.resize(grown);
        m_declarationNamespaces.resize(grown);
        m_declarationPrefixIndices.resize(grown);
    }
    m_declarationPrefixes[m_declarationCount] = prefix;
    m_declarationNamespaces[m_declarationCount] = namespaceName;
    // undoDeclarations() needs the index to close the scope again when the element ends.
    m_declarationPrefixIndices[m_declarationCount] = prefixIndex;
    ++m_declarationCount;
}

FastInfosetQName *FastInfosetStreamReaderPrivate::readLiteralName(quint8 bits, bool element)
{
    // The parts come in the order prefix, namespace name, local name. The callers pass 0 for a
    // bare local name, 1 with a namespace and 3 with both; a prefix alone has been refused by
    // then.
    QString prefix;
    QString namespaceName;
    int prefixIndex = -1;
    int namespaceIndex = -1;
    if (bits == 3) {
        prefix = readQNamePrefix(true);
        prefixIndex = lastPrefixIndex;
    }
    if (bits & 0x01) {
        namespaceName = readQNameNamespaceName();
        namespaceIndex = lastNamespaceIndex;
    }
    const QString localName = readIdentifyingString(m_vocabulary->localNames);
    // The table keeps what it is given, so the check comes before a name is built from the string.
    checkNCName(localName);
    auto *name
            = new FastInfosetQName(prefix, namespaceName, localName, prefixIndex, namespaceIndex, lastIdentifyingIndex);
    QualifiedNameVector &table = element ? m_vocabulary->elementNames : m_vocabulary->attributeNames;
    // Attribute names are classified even when the table is full, because the duplicate check in
    // readOtherAttribute() needs the class of every name.
    if (!element) {
        name->computeAttributeKey(256);
        classifyAttributeName(name);
    }
    // A full table takes no more names, as on the writing side; the name still lives for its token.
    if (table.isFull())
        m_overflowNames.emplace_back(name);
    else if (element)
        table.append(name);
    else
        appendAttributeName(name);
    return name;
}

void FastInfosetStreamReaderPrivate::appendAttributeName(FastInfosetQName *name)
{
    // The records run parallel to the attribute names: readCommonAttributes() uses the index from
    // the document directly on them. A name appended to one and not to the other would shift all
    // later attributes.
    m_vocabulary->attributeNames.append(name);
    // A document names a few dozen attributes: room for them at once, not grown by doubling.
    if (m_attributeRecords.capacity() == 0)
        m_attributeRecords.reserve(32);
    AttributeNameRecord &record = m_attributeRecords.emplace_back();
    // An attribute entry begins with its name, namespace URI and qualified name.
    copyImage(record.head[0], name->qualifiedName());
    // The first and the third string are both the qualified name, as setAttributeImage() writes
    // them for the general way.
    copyImage(record.head[1], name->namespaceName());
    copyImage(record.head[2], name->qualifiedName());
    record.name = name;
    const int duplicateClass = name->duplicateClass();
    // A prefixed name, or one whose class lies past the bits of the word, gets the bit that is set
    // in the mask from the beginning. The test for repeated names thus also turns these away,
    // without a test of its own.
    record.fastBit
            = duplicateClass < FastClasses && name->prefix().isEmpty() ? quint64(1) << duplicateClass : GeneralNameBit;
}

void FastInfosetStreamReaderPrivate::readElement(quint8 octet)
{
    // Taken now, because octet is replaced below when namespace attributes come before the name.
    const bool hasAttributes = octet & 0x40;
    // The values of the previous element stay readable until here, and their slots are given up
    // only when another element begins. Typed values are cleared one by one only if there were
    // any.
    if (m_attributesToClear) {
        if (m_typedAttributes) {
            for (int i = 0; i < m_attributeCount; ++i)
                m_attributeTyped[i] = QVariant();
            m_typedAttributes = 0;
        }
        m_attributeCount = 0;
        m_attributesToClear = false;
        if (!hasAttributes) // else reading the attributes resets the list
            resetAttributeList();
    }
    // An equal first and end mean that the element declares nothing; undoDeclarations() and
    // terminate() test for that.
    int first = m_declarationCount;
    int end = m_declarationCount;
    if ((octet & 0x3F) == 0x38) {
        FastInfosetPrefixVector &prefixes = m_vocabulary->prefixes;
        // Steps once per element that has declarations. Before it could overflow, the marks made
        // with the old counts are reset.
        if (++prefixes.declarationCounter == INT_MAX)
            prefixes.resetDeclarationMarks();
        quint8 next = readOctet();
        while ((next & 0xFC) == 0xCC) {
            readNamespaceAttribute(next, first);
            next = readOctet();
        }
        if (next != 0xF0)
            vln_fiThrow<FastInfosetIllegalStateError>("Namespace names of EII not terminated correctly.");
        end = m_declarationCount;
        // A second octet carries the name after the namespace attributes. It is tested whole,
        // without masking, so an attribute bit in it is an error: that bit belongs in the first
        // octet.
        octet = readOctet();
        if (!(octet <= 0x30 || octet == 0x3C || octet == 0x3D || octet == 0x3F))
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding EII after the namespace AIIs.");
    }
    FastInfosetQName *name = nullptr;
    const quint8 low = octet & 0x3F;
    // Four forms of growing size, each starting where the last one ends: 0 to 31, then from 32,
    // from 2080 and from 526368. A low part of 0x21 followed by 0x05 gives 256 + 5 + 32 = 293.
    if (low <= 0x30) {
        int position;
        if (low < 0x20) {
            position = low & 0x1F;
        } else if (low < 0x28) {
            position = (((low & 7) << 8) | readOctet()) + 32;
        } else if (low < 0x30) {
            // Read in a statement of its own: the order in which the operands of | are evaluated
            // is not fixed, so two reads in one expression could swap their octets.
            const int a = readOctet();
            position = (((low & 7) << 16) | (a << 8) | readOctet()) + 2080;
        } else {
            const int a = readOctet() & 0x0F;
            const int b = readOctet();
            position = ((a << 16) | (b << 8) | readOctet()) + 526368;
        }
        if (position >= m_vocabulary->elementNames.size())
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding a child of an EII.");
        name = m_vocabulary->elementNames.at(position);
    } else {
        name = readLiteralName(octet & 0x03, true);
    }
    // A name taken by index keeps the namespace it had when it entered the table, so its prefix
    // must be bound to the same one here. A missing prefix is looked up at 0 and a missing
    // namespace counts as 0.
    if (m_vocabulary->prefixes.currentNamespaceIndex(name->prefixIndex() < 0 ? 0 : name->prefixIndex())
            != qMax(0, name->namespaceNameIndex()))
        vln_fiThrow<FastInfosetMiscError>("Qualified name of EII not in scope.");
    m_currentName = name;
    m_currentFirstDeclaration = first;
    m_currentEndDeclaration = end;
    m_token = QXmlStreamReader::StartElement;
    // Field by field: a whole entry built aside and copied in waits for its two halves.
    ElementEntry &entry = m_elements.emplace_back();
    entry.name = name;
    entry.firstDeclaration = first;
    entry.endDeclaration = end;
    if (hasAttributes)
        readAttributes();
}

QVariant FastInfosetStreamReaderPrivate::decodeAttributeAlgorithm(int number)
{
    // Algorithm numbers up to 8 are built in, 9 is CDATA and 10 to 31 are reserved. From 32 on
    // they name an entry of the document's own table, 33 its second one. Both ways out of that
    // last case throw; only the message tells whether the entry exists.
    if (number == 9)
        vln_fiThrow<FastInfosetNotSupportedError>("CDATA encoding is not supported");
    if (number >= 10 && number <= 31)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Encoding algorithm identifiers 10 up to and including 31 are reserved for future use.");
    if (number >= 32) {
        const int position = number - 32;
        if (position >= m_vocabulary->encodingAlgorithms.size()
                || m_vocabulary->encodingAlgorithms.at(position).isEmpty())
            vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                    "URI not present for encoding algorithm identifier: ", QString::number(number));
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Document contains application-defined encoding algorithm data that cannot be reported.");
    }
    const EncodingAlgorithm *algorithm = builtInAlgorithm(number);
    // The octets are those the last readOctetString() left behind, so nothing may be read between
    // the value and this call. The smart pointer frees the buffer even if toVariant() throws.
    std::unique_ptr<FastInfosetAlgorithmBuffer> values(algorithm->decodeOctets(octets(), 0, octetLength()));
    QVariant value;
    algorithm->toVariant(*values, value);
    return value;
}

// Duplicates by expanded name; a name without namespace by its prefix and local name. Every
// attribute name gets the number of its key once, so an element's check costs one stamp per attribute.
void FastInfosetStreamReaderPrivate::classifyAttributeName(FastInfosetQName *name)
{
    // Names without a namespace have a map of their own, so their keys cannot meet those of the
    // others. The numbers come from one common counter, the size of m_classStamps, and are unique
    // over both maps.
    const bool plain = name->namespaceName().isEmpty();
    QHash<QString, int> &classes = plain ? m_plainClasses : m_duplicateClasses;
    QString key;
    if (plain) {
        key = name->qualifiedName();
    } else {
        key.reserve(name->namespaceName().size() + 1 + name->localName().size());
        // U+FFFF cannot occur in an XML document, so the border between the parts is certain: "a"
        // with "bc" and "ab" with "c" give different keys. The prefix is left out, so p:x and q:x
        // bound to one namespace share a class and count as duplicates.
        key.append(name->namespaceName()).append(QChar(0xFFFF)).append(name->localName());
    }
    auto it = classes.constFind(key);
    if (it == classes.constEnd()) {
        it = classes.insert(key, int(m_classStamps.size()));
        if (m_classStamps.capacity() == 0)
            m_classStamps.reserve(32);
        m_classStamps.push_back(0);
    }
    name->setDuplicateClass(it.value());
}

// Takes attributes as long as they have the short forms and lie wholly in the buffer. It returns 0
// when the list goes on, 1 when a single terminator ended it and 2 for a double one. Leaving the
// loop early is never an error: the attribute in hand stays unread, and readOtherAttribute()
// decodes it or reports what is wrong.
template<bool Images>
Q_ALWAYS_INLINE int FastInfosetStreamReaderPrivate::readCommonAttributes()
{
    int count = m_attributeCount;
    // Room for the longest run there can be, so the run never checks: each attribute it takes
    // sets a bit of its own among the first FastClasses, one not set before in this element.
    const size_t room = size_t(count) + size_t(FastClasses - qPopulationCount(m_classMask & ~GeneralNameBit));
    if (Q_UNLIKELY(room > m_attributeNames.size()))
        growAttributeSlots(room);
    // These pointers hold for the whole run because nothing in it refills the buffer. Anything
    // that needs more input has to leave the loop instead.
    const uchar *const data = reinterpret_cast<const uchar *>(m_buffer.constData());
    const uchar *at = data + m_position;
    const uchar *const end = data + m_fill;
    const AttributeNameRecord *const records = m_attributeRecords.data();
    // One unsigned comparison per octet covers both the form and the table's size.
    const unsigned nameLimit = unsigned(qMin(int(m_attributeRecords.size()), 64));
    FastInfosetStringVector &values = m_vocabulary->attributeValues;
    const CharacterBlocks &valueCharacters = values.characters();
    quint64 mask = m_classMask;
    FastInfosetQName **const slotNames = m_attributeNames.data();
    int *const slotValues = m_attributeValueIndex.data();
    AttributeImage *const entries = Images ? entriesOf(m_attributeList) : nullptr;
    const int validHeads = m_validHeads;
    while (end - at >= 2) {
        const unsigned a = at[0];
        if (a >= nameLimit)
            break;
        const AttributeNameRecord &record = records[a];
        // Prefixed names (their scope is checked), names past the first numbers and a repeated
        // name (reported there, where its octets are read again) go the general way: the
        // general names' bit is set in the word from the start.
        const quint64 bit = record.fastBit;
        if (mask & bit)
            break;
        const unsigned v = at[1];
        const uchar *next;
        int index;
        if (v >= 0x80) {
            // A table entry by index, in one, two or three octets.
            if (v < 0xC0) {
                // Indices of one octet cover 0 to 63, of two octets from 64, of three from 8256.
                // The octets 0xC1 0x02 give 256 + 2 + 64 = 322.
                index = int(v - 0x80);
                next = at + 2;
            } else if (v < 0xE0) {
                if (end - at < 3)
                    break;
                index = int(((v & 0x1F) << 8) | at[2]) + 64;
                next = at + 3;
            } else if (v < 0xF0) {
                if (end - at < 4)
                    break;
                index = int(((v & 0x0F) << 16) | (unsigned(at[2]) << 8) | at[3]) + 8256;
                next = at + 4;
            } else {
                break;
            }
            if (index >= values.size())
                break;
        } else {
#ifdef __SSE2__
            // A short UTF-8 literal of printable ASCII, widened sixteen octets at once; anything
            // else, and a literal too near the end of the input, goes the general way.
            const unsigned form = v & 0xBF;
            // With the add bit 0x40 masked off, 0 to 7 stand for lengths of 1 to 8 and 8 for a
            // length of at least 9 in the next octet. Higher values are other encodings or longer
            // texts.
            if (form > 0x08)
                break;
            int length;
            const uchar *text;
            if (form < 0x08) {
                length = int(form) + 1;
                text = at + 2;
            } else {
                if (end - at < 3)
                    break;
                length = int(at[2]) + 9;
                text = at + 3;
            }
            // Not the length but sixteen octets must be left, since widenPrintableAscii() loads
            // that many.
            if (length > 16 || end - text < 16)
                break;
            const bool add = v & 0x40;
            if (add && values.isFull())
                break;
            // Room for sixteen characters whatever the length, because the widening stores them
            // all. If it then declines, nothing has been appended and the reserved room is simply
            // not used.
            QChar *const out = add ? values.reserve(16) : reserveLiteral(16);
            if (!widenPrintableAscii(reinterpret_cast<const char *>(text), length, out))
                break;
            next = text + length;
            if (add) {
                index = values.appendReserved(length) - 1;
            } else {
                const QStringView literal = takeLiteral(length);
                m_attributeLiterals[size_t(count)] = literal;
                index = LiteralValueIndex;
            }
#else
            break;
#endif
        }
        // Set only once the value has been taken. Were it set before, a value left to the general
        // way would find its own name marked and be reported as a duplicate.
        mask |= bit;
        // Elements of one kind repeat their names slot by slot: an entry whose name is already
        // there keeps its name strings.
        FastInfosetQName *const previous = slotNames[count];
        slotNames[count] = record.name;
        slotValues[count] = index;
        if (Images) {
            AttributeImage &entry = entries[count];
            // Both conditions are needed: a new list has no name strings yet, though the slot may
            // still carry the same name from the last element. m_validHeads counts the entries
            // whose name strings are really there.
            if (count >= validHeads || previous != record.name) {
                std::memcpy(&entry, record.head, sizeof record.head);
                entry.flags = 0;
            }
            if (index >= 0) {
                // The first values of the table recur often, so their images are kept after the
                // first use and copied from then on. An image with null characters has not been
                // filled yet.
                StringImage *const cached = index < FirstValueImages ? &m_firstValueImages[index] : nullptr;
                if (cached && cached->characters) {
                    entry.value = *cached;
                } else {
                    const CharacterBlocks::Entry e = values.entry(index);
                    entry.value = imageOf(valueCharacters.block(CharacterBlocks::blockOf(e)),
                            valueCharacters.characters(e), CharacterBlocks::sizeOf(e));
                    if (cached)
                        *cached = entry.value;
                }
            } else {
                const QStringView literal = m_attributeLiterals[size_t(count)];
                entry.value = imageOf(m_literalBlock, literal.data(), literal.size());
            }
        }
        ++count;
        at = next;
    }
    m_classMask = mask;
    m_attributeCount = count;
    // The end of the list, the common case after a run, is taken here too.
    if (Q_LIKELY(at < end) && (*at == 0xF0 || *at == 0xFF)) {
        // The terminator is consumed here, so the caller must not look for it again.
        const int ended = *at == 0xF0 ? 1 : 2;
        m_position = int(at - data) + 1;
        return ended;
    }
    m_position = int(at - data);
    return 0;
}

void FastInfosetStreamReaderPrivate::growAttributeSlots(size_t least)
{
    // A call with 0 comes from a full set of slots and grows them by half: 64 attributes give 97
    // slots. The arrays and the list have to grow together, as one slot number is used for all of
    // them.
    const size_t grown = std::max(least, size_t(m_attributeCount) * 3 / 2 + 1);
    m_attributeNames.resize(grown);
    m_attributeTexts.resize(grown);
    m_attributeValueIndex.resize(grown);
    m_attributeLiterals.resize(grown);
    m_attributeTyped.resize(grown);
    growAttributeList(grown);
}

// The common attributes, unprefixed names among the first 64 with values among the first 64,
// are taken in one run while both octets of each are at hand; true when the list ended there.
Q_ALWAYS_INLINE bool FastInfosetStreamReaderPrivate::readAttributeRun()
{
    if (const int ended = m_attributeImages ? readCommonAttributes<true>() : readCommonAttributes<false>()) {
        endAttributeList();
        // The double terminator also ends the element's empty list of children, so the next step
        // gives EndElement.
        if (ended == 2)
            m_state = 1;
        return true;
    }
    return false;
}

// Compiled into the element's step: most lists end within their first run.
Q_ALWAYS_INLINE void FastInfosetStreamReaderPrivate::readAttributes()
{
    // The list must be reset before the literals. A list still held by a caller takes its
    // references then, and only after that does m_literalBlock show that it is in use; in the
    // other order its text could be written over.
    m_attributesToClear = true;
    resetAttributeList();
    resetLiterals();
    m_classMask = GeneralNameBit;
    if (!readAttributeRun())
        readOtherAttributes();
}

void FastInfosetStreamReaderPrivate::readOtherAttributes()
{
    // Entered once per element at most: its stamp for the names past the word's bits.
    if (++m_attributeGeneration == INT_MAX) {
        // The stamps are compared for equality with the generation, so old ones must go before the
        // numbers start again. Restarting at 1 keeps the 0 free for a class that has not been met
        // yet.
        std::fill(m_classStamps.begin(), m_classStamps.end(), 0);
        m_attributeGeneration = 1;
    }
    // One attribute goes the general way, then the run is tried again, until either of them meets
    // the terminator. A single prefixed name therefore does not slow down the attributes after it.
    while (!readOtherAttribute() && !readAttributeRun()) { }
}

// One attribute the run does not take, or the end of the list (then true).
bool FastInfosetStreamReaderPrivate::readOtherAttribute()
{
    FastInfosetPrefixVector &prefixes = m_vocabulary->prefixes;
    const FastInfosetStringVector &values = m_vocabulary->attributeValues;
    const bool images = m_attributeImages;
    {
        const quint8 octet = readOctet();
        FastInfosetQName *name = nullptr;
        if (octet < 0x70) {
            int position;
            if (octet < 0x40) {
                // One octet covers the indices 0 to 63, two start at 64 and three at 8256, the
                // same steps as for value indices: 0x41 0x02 is 322.
                position = octet;
            } else if (octet < 0x60) {
                position = (((octet & 0x1F) << 8) | readOctet()) + 64;
            } else {
                const int a = readOctet();
                position = (((octet & 0x0F) << 16) | (a << 8) | readOctet()) + 8256;
            }
            if (position >= m_vocabulary->attributeNames.size())
                vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding AIIs.");
            name = m_vocabulary->attributeNames.at(position);
        } else if (octet == 0x78 || octet == 0x79 || octet == 0x7B) {
            // The low two bits become 0, 1 or 3, just as for a literal element name. The value
            // 0x7A, a prefix without a namespace, falls through to the error.
            name = readLiteralName(octet & 0x03, false);
        } else if (octet == 0xF0) {
            endAttributeList();
            return true;
        } else if (octet == 0xFF) {
            endAttributeList();
            m_state = 1;
            return true;
        } else {
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding AIIs.");
        }
        // Unprefixed attributes are not checked because a default namespace does not apply to
        // them.
        if (!name->prefix().isEmpty()
                && prefixes.currentNamespaceIndex(name->prefixIndex()) != name->namespaceNameIndex())
            vln_fiThrow<FastInfosetMiscError>("Qualified name of AII not in scope.");
        // The low classes use the same mask as the run, so a name taken there and repeated here is
        // found. Higher classes compare the generation stored under their number, which needs no
        // clearing between elements.
        const int duplicateClass = name->duplicateClass();
        if (duplicateClass < FastClasses) {
            const quint64 bit = quint64(1) << duplicateClass;
            if (m_classMask & bit)
                vln_fiThrow<FastInfosetMiscError>("Duplicate attribute present.");
            m_classMask |= bit;
        } else {
            int &stamp = m_classStamps[size_t(duplicateClass)];
            if (stamp == m_attributeGeneration)
                vln_fiThrow<FastInfosetMiscError>("Duplicate attribute present.");
            stamp = m_attributeGeneration;
        }

        if (size_t(m_attributeCount) == m_attributeNames.size())
            growAttributeSlots(0);
        const int slot = m_attributeCount;
        // Table values are kept by position: nothing is copied for them.
        int &valueIndex = m_attributeValueIndex[slot];
        m_attributeNames[slot] = name;
        // The common case, a value among the first 64 of the table, is taken straight from the buffer.
        if (Q_LIKELY(m_position < m_fill)) {
            const quint8 first = quint8(m_buffer.constData()[m_position]);
            if ((first & 0xC0) == 0x80 && (first & 0x3F) < values.size()) {
                ++m_position;
                valueIndex = first & 0x3F;
                if (images)
                    setAttributeImage(slot, name);
                ++m_attributeCount;
                return false;
            }
        }
        // Says that the value lies in m_attributeTexts. The table and literal cases below replace
        // it; empty and algorithm values leave it so.
        valueIndex = NoValueIndex;
        if (readTableValue(slot)) {
            if (images)
                setAttributeImage(slot, name);
            ++m_attributeCount;
            return false;
        }
        switch (readNonIdentifyingString()) {
        case LiteralString:
            if (addToTable) {
                valueIndex = m_vocabulary->attributeValues.append(characterView()) - 1;
            } else {
                const QStringView text = characterView();
                QChar *const out = reserveLiteral(text.size());
                // The character buffer is used again by the next value, so a literal that does not
                // enter the table is copied to the block that lives as long as the element's
                // attributes.
                std::copy(text.begin(), text.end(), out);
                m_attributeLiterals[slot] = takeLiteral(int(text.size()));
                valueIndex = LiteralValueIndex;
            }
            break;
        case IndexString:
            if (lastStringIndex >= m_vocabulary->attributeValues.size())
                vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding AII value.");
            valueIndex = lastStringIndex;
            break;
        case EmptyString:
            // The slot may still hold a text from an earlier element. A null text stands for the
            // empty value here, and attributeImage() turns it into a string that is not null.
            if (!m_attributeTexts[slot].isNull())
                m_attributeTexts[slot] = QString();
            break;
        case AlgorithmString: {
            const bool add = addToTable;
            QVariant value = decodeAttributeAlgorithm(algorithmNumber);
            m_attributeTexts[slot] = vln_fiVariantToText(value);
            // The table gets the text form, so a later index gives text, while this attribute
            // keeps its typed value for attributeVariant().
            if (add)
                m_vocabulary->attributeValues.append(m_attributeTexts[slot]);
            m_attributeTyped[slot] = std::move(value);
            ++m_typedAttributes;
            break;
        }
        }
        if (images)
            setAttributeImage(slot, name);
        ++m_attributeCount;
    }
    return false;
}

QString FastInfosetStreamReaderPrivate::convertAlgorithmData(int number, const QByteArray &data, bool base64Follows)
{
    const EncodingAlgorithm *algorithm = builtInAlgorithm(number);
    if (number == 1) {
        QByteArray all = m_base64Carry + data;
        m_base64Carry.clear();
        if (base64Follows) {
            // Base64 turns three octets into four characters, and padding may stand only at the
            // very end. Chunks of 4 and 5 octets show it: the first converts 3 and carries 1, the
            // second converts 1 + 5 = 6, and the two texts join without padding. The last chunk of
            // a row converts the rest as it is.
            const qsizetype keep = all.size() / 3 * 3;
            m_base64Carry = all.mid(keep);
            all.truncate(keep);
        }
        std::unique_ptr<FastInfosetAlgorithmBuffer> values(
                algorithm->decodeOctets(all.constData(), 0, int(all.size())));
        QVariant value;
        algorithm->toVariant(*values, value);
        return vln_fiVariantToText(value);
    }
    std::unique_ptr<FastInfosetAlgorithmBuffer> values(algorithm->decodeOctets(data.constData(), 0, int(data.size())));
    QVariant value;
    algorithm->toVariant(*values, value);
    return vln_fiVariantToText(value);
}

void FastInfosetStreamReaderPrivate::convertDeferred()
{
    if (m_deferredAlgorithm < 0)
        return;
    const int number = m_deferredAlgorithm;
    // Cleared before the conversion, so data that cannot be converted are tried once and not at
    // every call of text().
    m_deferredAlgorithm = -1;
    m_text = convertAlgorithmData(number, m_deferred, false);
    m_textView = m_text;
}

// The common chunk, a short literal of printable ASCII added to the table, compiled into the
// step; false, with nothing read, for every other chunk and where the octets or the table's
// room run short.
Q_ALWAYS_INLINE bool FastInfosetStreamReaderPrivate::readShortAsciiChunk(quint8 octet)
{
#ifdef __SSE2__
    // 0x90 and 0x91 carry lengths 1 and 2, 0x92 a length from 3 in the next octet.
    if ((octet & 0xFC) != 0x90 || (octet & 0x03) == 0x03)
        return false;
    const char *const data = m_buffer.constData();
    // A local position: m_position moves only on success, which is what lets the caller fall back
    // to readCharacterChunk().
    int at = m_position;
    int length = (octet & 0x03) + 1;
    if (octet & 0x02) {
        if (at >= m_fill)
            return false;
        // The octets 0x92 0x04 give a length of 4 + 3 = 7.
        length = quint8(data[at++]) + 3;
        if (length > 16)
            return false;
    }
    FastInfosetStringBuffer &chunks = m_vocabulary->characterContentChunks;
    // More than sixteen characters of room: the table does not grow for this chunk.
    if (m_fill - at < 16 || !chunks.hasRoom(16))
        return false;
    QChar *const text = chunks.writePointer();
    if (!widenPrintableAscii(data + at, length, text))
        return false;
    // Makes the widened characters an entry of the table. Until then they only stand in its spare
    // room, and a declined chunk leaves the table as it was.
    chunks.appendLength(length);
    m_position = at + length;
    m_token = QXmlStreamReader::Characters;
    m_cdata = false;
    m_textView = QStringView(text, length);
    return true;
#else
    Q_UNUSED(octet);
    return false;
#endif
}

void FastInfosetStreamReaderPrivate::readCharacterChunk(quint8 octet)
{
    m_token = QXmlStreamReader::Characters;
    m_cdata = false;
    FastInfosetStringBuffer &chunks = m_vocabulary->characterContentChunks;
    // From 0xA0 on the octet carries an index into the chunk table, in four forms starting at 0,
    // 16, 1040 and 263184. 0xB1 0x02 gives 256 + 2 + 16 = 274.
    if (octet >= 0xA0) {
        int position;
        if (octet < 0xB0) {
            position = octet & 0x0F;
        } else if (octet < 0xB4) {
            position = (((octet & 3) << 8) | readOctet()) + 16;
        } else if (octet < 0xB8) {
            const int a = readOctet();
            position = (((octet & 3) << 16) | (a << 8) | readOctet()) + 1040;
        } else {
            const int a = readOctet();
            const int b = readOctet();
            position = ((a << 16) | (b << 8) | readOctet()) + 263184;
        }
        if (position >= chunks.size())
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding a child of an EII.");
        m_textView = chunks.viewAt(position);
        return;
    }
    const bool add = octet & 0x10;
    // The two bits choose the encoding: 0x00 UTF-8, 0x04 UTF-16, 0x08 a restricted alphabet, 0x0C
    // an encoding algorithm.
    const quint8 encoding = octet & 0x0C;
    auto keep = [&] {
        if (add) {
            // The view is taken from the table after appending. Without the add bit it points into
            // the character buffer and holds until something else is decoded there.
            chunks.appendCharacters(characterView().constData(), m_characterCount);
            m_textView = chunks.viewAt(chunks.size() - 1);
        } else {
            m_textView = characterView();
        }
    };
    if (encoding == 0x00 || encoding == 0x04) {
        readOctetString(lengthOnSeventhBit(octet));
        if (encoding == 0x00 && add) {
            // Straight into the chunk table: no octet gives more than one character.
            const int length = octetLength();
            chunks.reserveCharacters(length);
            QChar *const text = chunks.writePointer();
#ifdef __SSE2__
            // A short run of printable ASCII, the common chunk, widened in one go where sixteen
            // octets can be read and sixteen characters written.
            if (length <= 16 && m_fill - m_octetStart >= 16
                    && chunks.hasRoom(16)
                    && widenPrintableAscii(octets(), length, text)) {
                chunks.appendLength(length);
                m_textView = QStringView(text, length);
                return;
            }
#endif
            const int n = decodeUtf8(octets(), length, text);
            chunks.appendLength(n);
            m_textView = QStringView(text, n); // the new entry, without reading it back
            return;
        }
        if (encoding == 0x00)
            decodeUtf8(octets(), octetLength());
        else
            decodeUtf16(octets(), octetLength());
        keep();
        return;
    }
    const quint8 next = readOctet();
    // The eight bits of the number are spread over two octets, and the low two bits of the second
    // one already begin the length. 0x8C 0x04 is algorithm 1 with one octet of data.
    const int number = ((octet & 0x03) << 6) | (next >> 2);
    readOctetString(lengthOnSeventhBit(next));
    if (encoding == 0x08) {
        decodeRestrictedAlphabet(number, octets(), octetLength());
        keep();
        return;
    }
    if (number == 9) {
        // Algorithm 9 is plain UTF-8 text marked as CDATA, so it needs no conversion; isCDATA()
        // and name() report the mark.
        m_cdata = true;
        decodeUtf8(octets(), octetLength());
        keep();
        return;
    }
    if (number >= 10 && number <= 31)
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Encoding algorithm identifiers 10 up to and including 31 are reserved for future use.");
    if (number >= 32) {
        const int position = number - 32;
        if (position >= m_vocabulary->encodingAlgorithms.size()
                || m_vocabulary->encodingAlgorithms.at(position).isEmpty())
            vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                    "URI not present for encoding algorithm identifier: ", QString::number(number));
        vln_fiThrow<FastInfosetEncodingAlgorithmError>(
                "Document contains application-defined encoding algorithm data that cannot be reported.");
    }
    // A copy of its own, because peekTwo() below may refill the buffer, and a postponed conversion
    // happens after this step has ended.
    m_deferred = QByteArray(octets(), octetLength());
    m_textHeld = true;
    if (number == 1) {
        // Base64 texts of adjacent chunks must join up: carry octets that do not fill a triple.
        quint8 a = 0;
        quint8 b = 0;
        const bool follows = peekTwo(a, b) && ((a >= 0x8C && a <= 0x8F) || (a >= 0x9C && a <= 0x9F))
                && ((((a & 0x03) << 6) | (b >> 2)) == 1);
        // Base64 is converted at once, never postponed, since the carried octets must be ready
        // when the next chunk is read.
        m_text = convertAlgorithmData(1, m_deferred, follows);
        m_textView = m_text;
    } else if (add) {
        // A chunk that enters the table needs its text now, as later chunks may refer to it.
        m_text = convertAlgorithmData(number, m_deferred, false);
        m_textView = m_text;
    } else {
        // Other data wait until text() asks for them, so a caller that passes over the chunk does
        // not pay for the conversion. Data that cannot be converted raise their error at that
        // call.
        m_deferredAlgorithm = number;
        return;
    }
    if (add) {
        chunks.appendCharacters(m_text.constData(), int(m_text.size()));
        m_textView = chunks.viewAt(chunks.size() - 1);
    }
}

void FastInfosetStreamReaderPrivate::readDocumentType(quint8 octet)
{
    if (m_dtdSeen)
        vln_fiThrow<FastInfosetIllegalStateError>("A second occurence of a Document Type Declaration II is present.");
    m_dtdSeen = true;
    if (octet & 0x02)
        m_dtdSystemId = readIdentifyingString(m_vocabulary->otherURIs);
    if (octet & 0x01)
        m_dtdPublicId = readIdentifyingString(m_vocabulary->otherURIs);
    quint8 next = 0;
    // Processing instructions inside the declaration give no tokens. Target and literal data still
    // go to the tables to keep the index count right.
    while (peekOctet(next) && next == 0xE1) {
        readOctet();
        readIdentifyingString(m_vocabulary->otherNCNames);
        switch (readNonIdentifyingString()) {
        case LiteralString:
            if (addToTable)
                m_vocabulary->otherStrings.append(characters());
            break;
        case AlgorithmString:
            vln_fiThrow<FastInfosetIllegalStateError>("Processing II with encoding algorithm decoding not supported.");
        default:
            break;
        }
    }
    // Consumes the octet that ended the loop. If the loop stopped because the input ran out, this
    // read is the one to meet the end.
    next = readOctet();
    if (next != 0xF0 && next != 0xFF)
        vln_fiThrow<FastInfosetIllegalStateError>(
                "Processing instruction IIs of Document Type Declaraion II not terminated correctly.");
    // 0xFF also ends the list the declaration stands in.
    if (next == 0xFF)
        m_state = 6;
    m_token = QXmlStreamReader::DTD;
    // Tells readNext() to clear the strings of this token before the next step; without it they
    // would stay behind in later tokens.
    m_halt |= TokenStrings;
}

void FastInfosetStreamReaderPrivate::readEntityReference(quint8 octet)
{
    readIdentifyingString(m_vocabulary->otherNCNames);
    if (octet & 0x02)
        readIdentifyingString(m_vocabulary->otherURIs);
    if (octet & 0x01)
        readIdentifyingString(m_vocabulary->otherURIs);
}

void FastInfosetStreamReaderPrivate::readProcessingInstruction()
{
    m_piTarget = readIdentifyingString(m_vocabulary->otherNCNames);
    switch (readNonIdentifyingString()) {
    case LiteralString:
        m_piData = characters();
        if (addToTable)
            m_vocabulary->otherStrings.append(m_piData);
        break;
    case IndexString:
        if (lastStringIndex >= m_vocabulary->otherStrings.size())
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
        m_piData = m_vocabulary->otherStrings.at(lastStringIndex);
        break;
    case EmptyString:
        m_piData = QString();
        break;
    case AlgorithmString:
        vln_fiThrow<FastInfosetEncodingAlgorithmError>("Processing II with encoding algorithm decoding not supported.");
    }
    m_token = QXmlStreamReader::ProcessingInstruction;
    m_halt |= TokenStrings;
}

void FastInfosetStreamReaderPrivate::readComment()
{
    switch (readNonIdentifyingString()) {
    case LiteralString:
        m_comment = characters();
        if (addToTable)
            m_vocabulary->otherStrings.append(m_comment);
        break;
    case IndexString:
        if (lastStringIndex >= m_vocabulary->otherStrings.size())
            vln_fiThrow<FastInfosetIllegalStateError>("Illegal state when decoding non identifying string.");
        m_comment = m_vocabulary->otherStrings.at(lastStringIndex);
        break;
    case EmptyString:
        m_comment = QString();
        break;
    case AlgorithmString:
        vln_fiThrow<FastInfosetNotSupportedError>("Comment II with encoding algorithm decoding not supported.");
    }
    m_token = QXmlStreamReader::Comment;
    m_halt |= TokenStrings;
}

void FastInfosetStreamReaderPrivate::popElement()
{
    // The caller must make sure that an element is open. The declarations are not closed here:
    // m_state decides in which later step that happens, so the prefixes stay in scope for this
    // EndElement.
    const ElementEntry entry = m_elements.back();
    m_elements.pop_back();
    m_currentName = entry.name;
    m_currentFirstDeclaration = entry.firstDeclaration;
    m_currentEndDeclaration = entry.endDeclaration;
    m_token = QXmlStreamReader::EndElement;
}

void FastInfosetStreamReaderPrivate::terminate(bool doubleTerminator)
{
    // With no element open, the terminator ends the document's own list of children, and it makes
    // no difference whether it is single or double.
    if (m_elements.empty()) {
        endDocument();
        return;
    }
    popElement();
    if (doubleTerminator)
        m_state = 3;
    else
        m_state = m_currentEndDeclaration > m_currentFirstDeclaration ? 2 : -1;
}

// Nothing is read after the document: its names and strings go now, while they are still in the
// cache, and not with the reader, which its owner may keep long after.
void FastInfosetStreamReaderPrivate::endDocument()
{
    m_token = QXmlStreamReader::EndDocument;
    m_state = 4;
    m_halt |= Ended;
    // A list a caller still holds takes the references its entries borrowed.
    resetSharedAttributeList();
    m_validHeads = 0;
    // Records, names and values may go only after the list was reset above. Entries in a list held
    // by a caller borrow from them, and without references of their own they would point to freed
    // strings.
    m_attributeRecords.clear();
    m_overflowNames.clear();
    VectorVocabulary *v = m_vocabulary;
    v->elementNames.clear();
    v->attributeNames.clear();
    v->localNames.clear();
    v->attributeValues.clear();
    v->characterContentChunks.clear();
}

void FastInfosetStreamReaderPrivate::undoDeclarations(const ElementEntry &entry)
{
    if (entry.endDeclaration <= entry.firstDeclaration)
        return;
    // Backwards, so that scopes are closed in the reverse order of their opening. The strings are
    // not erased; lowering the count just lets the next declarations write over them.
    for (int i = entry.endDeclaration - 1; i >= entry.firstDeclaration; --i)
        m_vocabulary->prefixes.closeScopeWithPrefix(m_declarationPrefixIndices.at(i));
    m_declarationCount = entry.firstDeclaration;
}

QVariant FastInfosetStreamReaderPrivate::attributeVariant(int i) const
{
    // The slot is looked at only if the element has a typed value at all. Everything else,
    // including indexed and literal values, comes back as a string.
    if (m_typedAttributes && m_attributeTyped[i].isValid())
        return m_attributeTyped[i];
    return QVariant(attributeString(i));
}


// The entries of the list borrow their strings from the name and value tables and from the
// attribute slots, byte for byte, without taking references: they are written while the
// attributes are decoded and cost no reference count per string. A caller may still hold a
// copy when the next element's attributes are about to be written, or when the reader goes;
// its entries then take the references they lack, and the reader starts a new list. The
// list's size is set directly, so entries the reader drops are never destroyed.
Q_ALWAYS_INLINE void FastInfosetStreamReaderPrivate::resetAttributeList()
{
    if (Q_LIKELY(m_attributeImages)) {
        // Nobody else holds the list: it is emptied in place.
        if (Q_LIKELY(soleHolder(m_attributeList))) {
            setSize(m_attributeList, 0);
            return;
        }
    }
    resetSharedAttributeList();
}

void FastInfosetStreamReaderPrivate::resetSharedAttributeList()
{
    if (!m_attributeImages) {
        // Without images the list is merely marked stale, and buildAttributeList() makes it again
        // when somebody asks.
        m_attributeListReady = false;
        return;
    }
    if (m_attributeList.isDetached()) {
        setSize(m_attributeList, 0);
        return;
    }
    shareAttributeList();
    // Assigned after the references were taken, because this gives up the reader's hold on the
    // shared entries. The fresh list has no name strings, hence the reset of m_validHeads.
    m_attributeList = QXmlStreamAttributes();
    m_attributeList.reserve(qsizetype(m_attributeNames.size()));
    m_validHeads = 0;
}

void FastInfosetStreamReaderPrivate::shareAttributeList()
{
    // The copies are constructed in the same raw storage one after another and on purpose never
    // destroyed. A destructor would give back the references that the constructor took for the
    // holder of the list.
    alignas(QXmlStreamAttribute) unsigned char reference[sizeof(QXmlStreamAttribute)];
    for (const QXmlStreamAttribute &attribute : std::as_const(m_attributeList))
        new (reference) QXmlStreamAttribute(attribute); // takes the references; the holders release them
}

void FastInfosetStreamReaderPrivate::growAttributeList(size_t capacity)
{
    if (!m_attributeImages)
        return;
    // The entries written so far move along (as copies, which leaves their references as they were).
    setSize(m_attributeList, m_attributeCount);
    m_attributeList.reserve(qsizetype(capacity));
    // Entries past the current count were not moved, so their name strings must be written again.
    m_validHeads = qMin(m_validHeads, m_attributeCount);
}

FastInfosetStreamReaderPrivate::StringImage FastInfosetStreamReaderPrivate::attributeImage(int i) const
{
    // An empty value must not be a null string: QXmlStreamAttributes::hasAttribute
    // reads a null value as an absent attribute.
    static const QString emptyValue = QStringLiteral("");
    // A value has one of three homes: the value table, the literal block or the slot's own text.
    // The index tells which, with negative numbers for the last two.
    const int index = m_attributeValueIndex[size_t(i)];
    if (index >= 0) {
        const CharacterBlocks &characters = m_vocabulary->attributeValues.characters();
        const CharacterBlocks::Entry e = m_vocabulary->attributeValues.entry(index);
        return imageOf(characters.block(CharacterBlocks::blockOf(e)), characters.characters(e),
                CharacterBlocks::sizeOf(e));
    }
    if (index == LiteralValueIndex) {
        // Written just now, into the current block.
        const QStringView text = m_attributeLiterals[size_t(i)];
        return imageOf(m_literalBlock, text.data(), text.size());
    }
    const QString &text = m_attributeTexts[size_t(i)];
    return imageOf(text.isNull() ? emptyValue : text);
}

void FastInfosetStreamReaderPrivate::addLiteralBlock(qsizetype n)
{
    // Values of this element written so far stay where they are.
    if (m_literalAt > 0)
        m_retiredLiteralBlocks.push_back(std::move(m_literalBlock));
    // At least 512 characters, so that many short literals share a block; a longer value gets a
    // block of its size. A used block is kept in m_retiredLiteralBlocks because entries and views
    // of this element point into it, while an unused one is just replaced.
    m_literalBlock = QString(qMax<qsizetype>(n, 512), Qt::Uninitialized);
    m_literalAt = 0;
}

// At the start of an element's attributes, after its list was reset: the block is written over
// when nobody holds a value of it any more, else the next values go to a new one.
void FastInfosetStreamReaderPrivate::resetLiterals()
{
    if (m_literalAt == 0)
        return;
    // Dropping these blocks does not harm a list that a caller still holds, since it has taken
    // references to them by now.
    m_retiredLiteralBlocks.clear();
    if (!m_literalBlock.isDetached())
        m_literalBlock = QString();
    m_literalAt = 0;
}

void FastInfosetStreamReaderPrivate::setAttributeImage(int slot, const FastInfosetQName *name)
{
    // Written past the list's current size; endAttributeList() sets the size that makes the
    // entries visible.
    AttributeImage *entry = entriesOf(m_attributeList) + slot;
    copyImage(entry->qualifiedName, name->qualifiedName());
    entry->name = entry->qualifiedName;
    copyImage(entry->namespaceUri, name->namespaceName());
    entry->value = attributeImage(slot);
    entry->flags = 0;
}

// The common literal value, UTF-8 and added to the table, decoded once, straight into the table's
// block; false, with nothing read, for every other value.
bool FastInfosetStreamReaderPrivate::readTableValue(int slot)
{
    if (m_position >= m_fill)
        return false;
    const quint8 octet = quint8(m_buffer.constData()[m_position]);
    // 0x40-0x47: 1-8 octets; 0x48: 9-264 octets in the next octet.
    if (octet < 0x40 || octet > 0x48)
        return false;
    // As in the short chunk, the position is local and moves on only after decoding. 0x43 means 4
    // octets, and 0x48 followed by 0x02 means 2 + 9 = 11.
    int at = m_position + 1;
    int length = (octet & 0x07) + 1;
    if (octet == 0x48) {
        if (at >= m_fill)
            return false;
        length = quint8(m_buffer.constData()[at++]) + 9;
    }
    // A value that reaches past the buffered octets is left to readNonIdentifyingString(), which
    // can have the buffer refilled.
    if (m_fill - at < length)
        return false;
    FastInfosetStringVector &values = m_vocabulary->attributeValues;
    if (values.isFull())
        return false;
    // The reservation is an upper limit. appendReserved() then takes the true number of
    // characters, which is smaller when the text has characters of several octets.
    QChar *const out = values.reserve(length); // no octet gives more than one character
    const int n = decodeUtf8(m_buffer.constData() + at, length, out);
    m_position = at + length;
    m_attributeValueIndex[size_t(slot)] = values.appendReserved(n) - 1;
    return true;
}

void FastInfosetStreamReaderPrivate::endAttributeList()
{
    if (m_attributeImages) {
        setSize(m_attributeList, m_attributeCount);
        // The larger number is kept: a shorter list leaves the entries behind its end untouched,
        // and a later, longer element can use their name strings again.
        m_validHeads = qMax(m_validHeads, m_attributeCount);
    }
}

// Without the byte images, the list is built through Qt when asked for.
void FastInfosetStreamReaderPrivate::buildAttributeList()
{
    if (m_attributeImages || m_attributeListReady)
        return;
    // Built at most once per element, on the first call of attributes(); the mark is taken back
    // when the list is reset for the next element.
    m_attributeListReady = true;
    static const QString emptyValue = QStringLiteral("");
    m_attributeList.resize(m_attributeCount);
    for (int i = 0; i < m_attributeCount; ++i) {
        const FastInfosetQName *name = m_attributeNames[size_t(i)];
        const QStringView text = attributeView(i);
        m_attributeList[i] = QXmlStreamAttribute(
                name->namespaceName(), name->qualifiedName(), text.isEmpty() ? emptyValue : text.toString());
    }
}

int FastInfosetStreamReaderPrivate::findAttribute(const QString &namespaceName, const QString &localName) const
{
    for (int i = 0; i < m_attributeCount; ++i) {
        const FastInfosetQName *name = m_attributeNames[i];
        // Compares expanded names, so the prefix used in the document does not matter. The result
        // is a slot number, or -1 when there is none.
        if (name->localName() == localName && name->namespaceName() == namespaceName)
            return i;
    }
    return -1;
}

int FastInfosetStreamReaderPrivate::findAttributeByQualifiedName(const QString &qualifiedName) const
{
    // "p:x" is split into "p" and "x". A colon in first place does not split; such a name is
    // compared whole and matches nothing, because local names with a colon were refused on
    // reading. Without a colon only attributes without a prefix match.
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    const QStringView prefix = colon > 0 ? QStringView(qualifiedName).left(colon) : QStringView();
    const QStringView localName = colon > 0 ? QStringView(qualifiedName).mid(colon + 1) : QStringView(qualifiedName);
    for (int i = 0; i < m_attributeCount; ++i) {
        const FastInfosetQName *name = m_attributeNames[i];
        if (name->localName() == localName && name->prefix() == prefix)
            return i;
    }
    return -1;
}

// FastInfosetStreamReader

namespace {
// Runs one query: empty without a device or when it fails (the failure is recorded).
template<class Result, class Operation>
Result captured(const FastInfosetStreamReaderPrivate *cd, Result empty, Operation operation)
{
    if (!cd->device())
        return empty;
    // Queries are const for the caller but may build the attribute list, convert postponed text or
    // record an error, so the constness is cast away in this one place.
    auto *d = const_cast<FastInfosetStreamReaderPrivate *>(cd);
    try {
        return operation(d);
    } catch (const FastInfosetException &e) {
        // A query in the wrong state counts as a failure of the reader: the token becomes Invalid
        // and later calls of readNext() do not read on.
        d->setError(e);
        return empty;
    }
}
void expectStartElement(const FastInfosetStreamReaderPrivate *d)
{
    if (d->m_token != QXmlStreamReader::StartElement)
        vln_fiThrow<FastInfosetIllegalStateError>("Method getAttributeValue() called in invalid state.");
}

// The attribute by qualified name, or by namespace and local name when a namespace is given.
int attributeIndex(const FastInfosetStreamReaderPrivate *d, const QString *namespaceUri, const QString &name)
{
    // The state is checked before the argument, so a call on another token reports the state even
    // if the name is empty as well.
    expectStartElement(d);
    if (name.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Local name cannot be empty.");
    return namespaceUri ? d->findAttribute(*namespaceUri, name) : d->findAttributeByQualifiedName(name);
}
} // namespace

FastInfosetStreamReader::FastInfosetStreamReader(QObject *parent)
    : IXmlStreamReader(parent), vln_d_ptr(new FastInfosetStreamReaderPrivate(this, nullptr, false))
{ }

FastInfosetStreamReader::FastInfosetStreamReader(QIODevice *device, QObject *parent)
    : IXmlStreamReader(parent), vln_d_ptr(new FastInfosetStreamReaderPrivate(this, device, false))
{ }

FastInfosetStreamReader::FastInfosetStreamReader(const QString &fileName, QObject *parent)
    : IXmlStreamReader(parent), vln_d_ptr(nullptr)
{
    auto *file = new QFile(fileName);
    if (file->open(QIODevice::ReadOnly)) {
        // The reader takes over the file and is told so by the last argument.
        vln_d_ptr = new FastInfosetStreamReaderPrivate(this, file, true);
    } else {
        // A file that cannot be opened is a failure the caller must see.
        vln_d_ptr = new FastInfosetStreamReaderPrivate(this, nullptr, false);
        // The error text is taken from the file before the file is deleted below.
        vln_d_ptr->setError(
                FastInfosetMiscError(FastInfosetMessages::text("Device cannot be read: ") + file->errorString()));
        delete file;
    }
}

FastInfosetStreamReader::~FastInfosetStreamReader()
{
    delete vln_d_ptr;
}

void FastInfosetStreamReader::setDevice(QIODevice *device)
{
    // The whole decoding state is replaced: tables, error, position and current token. Views
    // handed out before point into the old object and must not be used any more, while attribute
    // lists got their own references in its destructor.
    delete vln_d_ptr;
    vln_d_ptr = new FastInfosetStreamReaderPrivate(this, device, false);
}

QIODevice *FastInfosetStreamReader::device() const
{
    return vln_d_func()->device();
}

void FastInfosetStreamReader::clear()
{
    setDevice(nullptr);
}

bool FastInfosetStreamReader::atEnd() const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    // Whatever follows the document on the device is never read, so it cannot keep the reader going.
    return d->m_halt & (FastInfosetStreamReaderPrivate::Stopped | FastInfosetStreamReaderPrivate::Ended);
}

QXmlStreamReader::TokenType FastInfosetStreamReader::readNext()
{
    VORLIN_D(FastInfosetStreamReader);
    // One test covers the two rare cases, so the usual step pays for a single comparison.
    if (Q_UNLIKELY(
                d->m_halt & (FastInfosetStreamReaderPrivate::Stopped | FastInfosetStreamReaderPrivate::TokenStrings))) {
        // Errors stay: a broken document is not read any further.
        if (d->m_halt & FastInfosetStreamReaderPrivate::Stopped) {
            d->m_token = QXmlStreamReader::Invalid;
            return QXmlStreamReader::Invalid;
        }
        // The strings of a declaration, processing instruction or comment live until the next
        // call, and views of them end here.
        d->m_dtdSystemId.clear();
        d->m_dtdPublicId.clear();
        d->m_piTarget.clear();
        d->m_piData.clear();
        d->m_comment.clear();
        d->m_halt &= ~FastInfosetStreamReaderPrivate::TokenStrings;
    }
    try {
        d->step();
    } catch (const FastInfosetException &e) {
        // The exception never reaches the caller; it is turned into an Invalid token plus a stored
        // code and message.
        d->setError(e);
    }
    return QXmlStreamReader::TokenType(d->m_token);
}

bool FastInfosetStreamReader::readNextStartElement()
{
    for (;;) {
        // Everything but a start, an end or a failure is passed over. The loop also ends after the
        // document, because the step following EndDocument gives Invalid.
        switch (readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
}

void FastInfosetStreamReader::skipCurrentElement()
{
    // Meant to be called on a StartElement, which is the 1. With one child inside, the depth goes
    // 1, 2, 1, 0 and the reader stands on the end of the element it started from. Broken input
    // leaves the loop through Invalid.
    int depth = 1;
    while (depth > 0) {
        switch (readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return;
        default:
            break;
        }
    }
}

QXmlStreamReader::TokenType FastInfosetStreamReader::tokenType() const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    // Without a device the answer is Invalid whatever token is stored, and the is...() queries
    // built on this are false.
    return d->device() ? QXmlStreamReader::TokenType(d->m_token) : QXmlStreamReader::Invalid;
}

QString FastInfosetStreamReader::tokenString() const
{
    return QLatin1String(tokenNames[tokenType()]);
}

// Namespaces are part of the binary form and are always resolved, so the switch has no effect and
// the getter below is constant.
void FastInfosetStreamReader::setNamespaceProcessing(bool) { }

bool FastInfosetStreamReader::namespaceProcessing() const
{
    return true;
}

bool FastInfosetStreamReader::isWhitespace() const
{
    if (tokenType() != QXmlStreamReader::Characters)
        return false;
    // For a chunk with a postponed conversion this call does the work and may fail. An empty text
    // counts as whitespace.
    const QStringView t = text();
    for (QChar c : t) {
        if (!XmlCharacterClasses::isSpace(c.unicode()))
            return false;
    }
    // Asked a second time because text() may have failed above: the view is then empty, the loop
    // finds nothing, and the token has become Invalid.
    return tokenType() == QXmlStreamReader::Characters;
}

bool FastInfosetStreamReader::isCDATA() const
{
    return tokenType() == QXmlStreamReader::Characters && vln_d_func()->m_cdata;
}

bool FastInfosetStreamReader::isStandaloneDocument() const
{
    return vln_d_func()->m_standalone;
}

QStringView FastInfosetStreamReader::documentVersion() const
{
    return vln_d_func()->m_documentVersion;
}

QStringView FastInfosetStreamReader::documentEncoding() const
{
    return vln_d_func()->m_documentEncoding;
}

qint64 FastInfosetStreamReader::lineNumber() const
{
    // A binary document has no lines or columns, so these positions are constantly 0.
    return 0;
}

qint64 FastInfosetStreamReader::columnNumber() const
{
    return 0;
}

qint64 FastInfosetStreamReader::characterOffset() const
{
    return 0;
}

QXmlStreamAttributes FastInfosetStreamReader::attributes() const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    // The list is complete when the element has been read, so the usual call needs neither
    // captured() nor an exception frame. On another token it goes on below and records an error.
    if (d->m_token == QXmlStreamReader::StartElement && d->m_attributeImages && d->device()) {
        // While the reader holds the only reference, no other thread can reach the count, so
        // the copy takes its reference without a locked instruction.
        if (soleHolder(d->m_attributeList))
            return lend(d->m_attributeList);
        return d->m_attributeList;
    }
    return captured(vln_d_func(), QXmlStreamAttributes(), [](FastInfosetStreamReaderPrivate *d) {
        expectStartElement(d);
        d->buildAttributeList();
        return d->m_attributeList;
    });
}

bool FastInfosetStreamReader::hasAttribute(const QString &qualifiedName) const
{
    return captured(vln_d_func(), false,
            [&](FastInfosetStreamReaderPrivate *d) { return attributeIndex(d, nullptr, qualifiedName) >= 0; });
}

bool FastInfosetStreamReader::hasAttribute(const QString &namespaceUri, const QString &name) const
{
    // An empty namespace means a search by qualified name, so the name may then contain a prefix.
    if (namespaceUri.isEmpty())
        return hasAttribute(name);
    return captured(vln_d_func(), false,
            [&](FastInfosetStreamReaderPrivate *d) { return attributeIndex(d, &namespaceUri, name) >= 0; });
}

QVariant FastInfosetStreamReader::attributeValue(const QString &qualifiedName) const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    // Without a device the answer is a false value, whereas an attribute that is not there gives
    // an invalid QVariant; callers can tell the two apart.
    if (!d->device())
        return QVariant(false);
    return captured(d, QVariant(), [&](FastInfosetStreamReaderPrivate *d) {
        const int i = attributeIndex(d, nullptr, qualifiedName);
        return i >= 0 ? d->attributeVariant(i) : QVariant();
    });
}

QVariant FastInfosetStreamReader::attributeValue(const QString &namespaceUri, const QString &name) const
{
    if (namespaceUri.isEmpty())
        return attributeValue(name);
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    if (!d->device())
        return QVariant(false);
    return captured(d, QVariant(), [&](FastInfosetStreamReaderPrivate *d) {
        const int i = attributeIndex(d, &namespaceUri, name);
        return i >= 0 ? d->attributeVariant(i) : QVariant();
    });
}

QStringView FastInfosetStreamReader::name() const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    switch (d->device() ? d->m_token : int(QXmlStreamReader::Invalid)) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::EndElement:
        // The view points into the stored name, which lives in the name table or in
        // m_overflowNames until the document ends.
        return d->m_currentName->localName();
    case QXmlStreamReader::StartDocument:
        return nodeName(0);
    case QXmlStreamReader::Characters:
        return nodeName(d->m_cdata ? 1 : 2);
    case QXmlStreamReader::Comment:
        return nodeName(3);
    case QXmlStreamReader::DTD:
        return nodeName(4);
    case QXmlStreamReader::ProcessingInstruction:
        return d->m_piTarget;
    default:
        return QStringView();
    }
}

QStringView FastInfosetStreamReader::namespaceUri() const
{
    const QXmlStreamReader::TokenType t = tokenType();
    if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::EndElement)
        return vln_d_func()->m_currentName->namespaceName();
    return QStringView();
}

QStringView FastInfosetStreamReader::qualifiedName() const
{
    const QXmlStreamReader::TokenType t = tokenType();
    if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::EndElement)
        return vln_d_func()->m_currentName->qualifiedName();
    // Other tokens have no prefix, so their plain name serves, for instance "#text" or the target
    // of a processing instruction.
    return name();
}

QStringView FastInfosetStreamReader::prefix() const
{
    const QXmlStreamReader::TokenType t = tokenType();
    if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::EndElement)
        return vln_d_func()->m_currentName->prefix();
    return QStringView();
}

QStringView FastInfosetStreamReader::processingInstructionTarget() const
{
    return captured(vln_d_func(), QStringView(), [](FastInfosetStreamReaderPrivate *d) {
        if (d->m_token != QXmlStreamReader::ProcessingInstruction)
            vln_fiThrow<FastInfosetIllegalStateError>("Method get PI target called in invalid state.");
        return QStringView(d->m_piTarget);
    });
}

QStringView FastInfosetStreamReader::processingInstructionData() const
{
    return captured(vln_d_func(), QStringView(), [](FastInfosetStreamReaderPrivate *d) {
        if (d->m_token != QXmlStreamReader::ProcessingInstruction)
            vln_fiThrow<FastInfosetIllegalStateError>("Method get PI data called in invalid state.");
        return QStringView(d->m_piData);
    });
}

QStringView FastInfosetStreamReader::text() const
{
    const FastInfosetStreamReaderPrivate *d = vln_d_func();
    // The usual chunk has its view ready. Only a postponed conversion, or another kind of token,
    // needs the guarded way below, since converting can throw.
    if (d->m_token == QXmlStreamReader::Characters && d->m_deferredAlgorithm < 0 && d->device())
        return d->m_textView;
    return captured(vln_d_func(), QStringView(), [](FastInfosetStreamReaderPrivate *d) {
        switch (d->m_token) {
        case QXmlStreamReader::Characters:
            d->convertDeferred();
            return d->m_textView;
        case QXmlStreamReader::Comment:
            return QStringView(d->m_comment);
        case QXmlStreamReader::ProcessingInstruction:
            return QStringView(d->m_piData);
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
            return QStringView(d->m_text);
        default:
            return QStringView();
        }
    });
}

QXmlStreamNamespaceDeclarations FastInfosetStreamReader::namespaceDeclarations() const
{
    return captured(vln_d_func(), QXmlStreamNamespaceDeclarations(), [](FastInfosetStreamReaderPrivate *d) {
        if (d->m_token != QXmlStreamReader::StartElement && d->m_token != QXmlStreamReader::EndElement)
            vln_fiThrow<FastInfosetIllegalStateError>("Method getNamespaceCount() called in invalid state.");
        QXmlStreamNamespaceDeclarations list;
        // Works for EndElement as well: the strings stay in the arrays after their scopes are
        // closed, and nothing writes over them before the next element is read.
        for (int i = d->m_currentFirstDeclaration; i < d->m_currentEndDeclaration; ++i)
            list.append(
                    QXmlStreamNamespaceDeclaration(d->m_declarationPrefixes.at(i), d->m_declarationNamespaces.at(i)));
        return list;
    });
}

QXmlStreamNotationDeclarations FastInfosetStreamReader::notationDeclarations() const
{
    // Notations and unparsed entities are read in readComponents() for the sake of the tables but
    // not kept, so both lists are constantly empty.
    return QXmlStreamNotationDeclarations();
}

QXmlStreamEntityDeclarations FastInfosetStreamReader::entityDeclarations() const
{
    return QXmlStreamEntityDeclarations();
}

QStringView FastInfosetStreamReader::dtdName() const
{
    // The binary declaration carries a system and a public identifier but no name.
    return QStringView();
}

QStringView FastInfosetStreamReader::dtdPublicId() const
{
    // Null for every other token, and null or empty when the declaration gave no public
    // identifier.
    return tokenType() == QXmlStreamReader::DTD ? QStringView(vln_d_func()->m_dtdPublicId) : QStringView();
}

QStringView FastInfosetStreamReader::dtdSystemId() const
{
    return tokenType() == QXmlStreamReader::DTD ? QStringView(vln_d_func()->m_dtdSystemId) : QStringView();
}

int FastInfosetStreamReader::entityExpansionLimit() const
{
    // Entity references are passed over and not expanded, so there is nothing to limit, and
    // setting a limit does nothing.
    return -1;
}

void FastInfosetStreamReader::setEntityExpansionLimit(int) { }

QString FastInfosetStreamReader::errorString() const
{
    return vln_d_func()->m_errorMessage;
}

bool FastInfosetStreamReader::hasError() const
{
    // The code alone decides. A reader without a device is at its end, but that by itself records
    // no error here.
    return vln_d_func()->m_errorCode != 0;
}

int FastInfosetStreamReader::error() const
{
    return vln_d_func()->m_errorCode;
}

bool FastInfosetStreamReader::isStartDocument() const
{
    return tokenType() == QXmlStreamReader::StartDocument;
}

bool FastInfosetStreamReader::isEndDocument() const
{
    return tokenType() == QXmlStreamReader::EndDocument;
}

bool FastInfosetStreamReader::isStartElement() const
{
    return tokenType() == QXmlStreamReader::StartElement;
}

bool FastInfosetStreamReader::isEndElement() const
{
    return tokenType() == QXmlStreamReader::EndElement;
}

bool FastInfosetStreamReader::isCharacters() const
{
    return tokenType() == QXmlStreamReader::Characters;
}

bool FastInfosetStreamReader::isComment() const
{
    return tokenType() == QXmlStreamReader::Comment;
}

bool FastInfosetStreamReader::isDTD() const
{
    return tokenType() == QXmlStreamReader::DTD;
}

bool FastInfosetStreamReader::isEntityReference() const
{
    // Stays false while reading, because readChild() goes past entity references without setting a
    // token for them.
    return tokenType() == QXmlStreamReader::EntityReference;
}

bool FastInfosetStreamReader::isProcessingInstruction() const
{
    return tokenType() == QXmlStreamReader::ProcessingInstruction;
}

VORLIN_END_NAMESPACE
