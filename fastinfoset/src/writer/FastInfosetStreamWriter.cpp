/*
 * Writes an XML-style stream of calls as Fast Infoset. Public calls run through guarded(), which
 * turns a thrown Fast Infoset error into a recorded code and makes later calls do nothing. A start
 * tag is held back in the private object: its name, declarations and attributes collect there
 * until the next content, element or end call runs finishStartTag, which settles the prefixes and
 * hands everything to the encoder base class. NamespaceScopeStack supplies the bindings in force
 * at each depth, so attributes and declarations must come straight after their start element,
 * before any content.
 */
#include "writer/FastInfosetStreamWriter.h"
#include "algorithms/EncodingAlgorithm_p.h"
#include "containers/XmlCharacterClasses_p.h"
#include "errors/FastInfosetMessages_p.h"
#include "reader/FastInfosetStreamReader.h"
#include "writer/FastInfosetStreamWriter_p.h"

#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <QtCore/QtDebug>
#include <climits>
#include <memory>

VORLIN_BEGIN_NAMESPACE

const char *getFastInfosetVersion()
{
    return VORLIN_FASTINFOSET_VERSION_STR;
}

// NamespaceScopeStack

NamespaceScopeStack::NamespaceScopeStack()
{
    // The first two entries are the built-in bindings. Other code relies on them taking up
    // positions 0 and 1: contexts start at 2 or later, so declare() cannot overwrite them and
    // popContext() does not drop them, and a lookup of "xml" succeeds without any declaration.
    m_prefixes.reserve(8);
    m_namespaces.reserve(8);
    m_contextStarts.reserve(8);
    m_prefixes << QStringLiteral("xml") << QStringLiteral("xmlns");
    m_namespaces << FastInfosetMessages::xmlNamespaceName() << FastInfosetMessages::xmlnsNamespaceName();
    m_bindingCount = 2;
    m_currentContextStart = 2;
}

// Binds a prefix in the innermost context. A second binding of the same prefix in that context
// replaces the first; one made in an outer context is left alone and merely hidden, so it comes
// back when the inner context is popped.
void NamespaceScopeStack::declare(const QString &prefix, const QString &namespaceName)
{
    if (prefix == QLatin1String("xml") || prefix == QLatin1String("xmlns"))
        return;
    for (int i = m_currentContextStart; i < m_bindingCount; ++i) {
        if (m_prefixes.at(i) == prefix) {
            m_namespaces[i] = namespaceName;
            return;
        }
    }
    // popContext() only lowers the count and leaves old entries in both lists. They are cut off
    // here, or the appended pair would land behind them and outside the range the lookups read.
    m_prefixes.resize(m_bindingCount);
    m_namespaces.resize(m_bindingCount);
    m_prefixes.append(prefix);
    m_namespaces.append(namespaceName);
    ++m_bindingCount;
}

// Opens a context by recording where its bindings begin. With 3 bindings held, the start becomes
// 3, so the next declare() searches nothing older and appends at position 3.
void NamespaceScopeStack::pushContext()
{
    m_contextStarts.resize(m_contextCount);
    m_contextStarts.append(m_bindingCount);
    ++m_contextCount;
    m_currentContextStart = m_bindingCount;
}

void NamespaceScopeStack::popContext()
{
    // A call without an open context is ignored, which keeps the bindings made before the root
    // element.
    if (m_contextCount == 0)
        return;
    // The popped context's start is the number of bindings that existed before it. For example,
    // starts 2 and 3 with 4 bindings become 3 bindings, and the innermost context begins at 2
    // again.
    m_bindingCount = m_currentContextStart = m_contextStarts.at(--m_contextCount);
    m_contextStarts.resize(m_contextCount);
    if (m_contextCount > 0)
        m_currentContextStart = m_contextStarts.at(m_contextCount - 1);
    else
        m_currentContextStart = 2;
    m_bindingCount = qMax(2, m_bindingCount);
}

// Searches from the newest binding back, so inner declarations hide outer ones. The result is
// empty both for an unbound prefix and for one bound to the empty name; callers treat the two
// alike.
QString NamespaceScopeStack::namespaceForPrefix(const QString &prefix) const
{
    for (int i = m_bindingCount - 1; i >= 0; --i) {
        if (m_prefixes.at(i) == prefix)
            return m_namespaces.at(i);
    }
    return QString();
}

// Tells whether a newer binding of the same prefix hides the one at this position. Lookups by
// namespace need it, because a binding can still be in the list while its prefix already means
// something else.
bool NamespaceScopeStack::reboundAfter(const QString &prefix, int position) const
{
    for (int i = position + 1; i < m_bindingCount; ++i) {
        if (m_prefixes.at(i) == prefix)
            return true;
    }
    return false;
}

// An empty result is ambiguous: the namespace may be the default one, whose prefix is empty, or
// not be in scope. resolveElementName() therefore asks for the default namespace separately.
QString NamespaceScopeStack::prefixForNamespace(const QString &namespaceName) const
{
    for (int i = m_bindingCount - 1; i >= 0; --i) {
        if (m_namespaces.at(i) == namespaceName && !reboundAfter(m_prefixes.at(i), i))
            return m_prefixes.at(i);
    }
    return QString();
}

QString NamespaceScopeStack::nonDefaultPrefixForNamespace(const QString &namespaceName) const
{
    if (namespaceName.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Namespace cannot be empty.");
    // Only the newest non-empty prefix of the namespace is considered. With a and b both bound to
    // X and b then bound to Y, the search stops at b and returns an empty string, although a still
    // works; visiblePrefixForNamespace() finds a in that case.
    for (int i = m_bindingCount - 1; i >= 0; --i) {
        if (m_namespaces.at(i) == namespaceName && !m_prefixes.at(i).isEmpty())
            return reboundAfter(m_prefixes.at(i), i) ? QString() : m_prefixes.at(i);
    }
    return QString();
}

// Any non-empty prefix still bound to the namespace, past prefixes bound again since.
QString NamespaceScopeStack::visiblePrefixForNamespace(const QString &namespaceName) const
{
    for (int i = m_bindingCount - 1; i >= 0; --i) {
        if (m_namespaces.at(i) == namespaceName && !m_prefixes.at(i).isEmpty() && !reboundAfter(m_prefixes.at(i), i))
            return m_prefixes.at(i);
    }
    return QString();
}

// FastInfosetStreamWriterPrivate

FastInfosetStreamWriterPrivate::FastInfosetStreamWriterPrivate(
        FastInfosetStreamWriter *q, QIODevice *device, bool ownsDevice)
    : FastInfosetEncoder(device, ownsDevice), vln_q_ptr(q), m_scopeFlags(32, '\0'), m_scopes(new NamespaceScopeStack)
{ }

FastInfosetStreamWriterPrivate::~FastInfosetStreamWriterPrivate()
{
    delete m_scopes;
}

void FastInfosetStreamWriterPrivate::setError(int code, const QString &message)
{
    m_errorCode = code;
    m_errorMessage = message;
}

void FastInfosetStreamWriterPrivate::splitName(const QString &qualifiedName, QString &prefix, QString &localName)
{
    // A colon in first place does not split: ":a" stays whole as the local name and is left for
    // checkName() to refuse. Only the first colon counts, so "a:b:c" gives the prefix "a" and the
    // local name "b:c".
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    if (colon <= 0) {
        prefix.clear();
        localName = qualifiedName;
    } else {
        prefix = qualifiedName.left(colon);
        localName = qualifiedName.mid(colon + 1);
    }
}

// Chooses the encoding for a typed value from its type and, for unsigned types, its size.
// NoAlgorithm is negative and tells the caller to write the value as text.
int FastInfosetStreamWriterPrivate::algorithmFor(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return FastInfoset::BooleanAlgorithm;
    case QMetaType::Int:
        return FastInfoset::IntAlgorithm;
    case QMetaType::UInt:
        // Values past the signed range go one size up instead of wrapping.
        return value.toUInt() <= uint(INT_MAX) ? FastInfoset::IntAlgorithm : FastInfoset::LongAlgorithm;
    case QMetaType::LongLong:
        return FastInfoset::LongAlgorithm;
    case QMetaType::ULongLong:
        // There is no larger integer size to move to, so 9223372036854775808 and above are written
        // as text.
        return value.toULongLong() <= quint64(LLONG_MAX) ? FastInfoset::LongAlgorithm : FastInfoset::NoAlgorithm;
    case QMetaType::Double:
        return FastInfoset::DoubleAlgorithm;
    case QMetaType::Float:
        return FastInfoset::FloatAlgorithm;
    case QMetaType::Short:
        return FastInfoset::ShortAlgorithm;
    case QMetaType::UShort:
        // The short algorithm is signed: 32767 still fits, while 40000 is written as an int.
        return value.value<ushort>() <= 32767 ? FastInfoset::ShortAlgorithm : FastInfoset::IntAlgorithm;
    case QMetaType::QByteArray:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
        return FastInfoset::Base64Algorithm;
    case QMetaType::QUuid:
        return FastInfoset::UuidAlgorithm;
    default:
        return FastInfoset::NoAlgorithm;
    }
}

// Opens an element without writing it: the preceding start tag is finished, then name and depth
// are stored for finishStartTag(). With resolvePrefix the namespace is looked up from the prefix;
// without it the given namespace name stands. nameChecked lets callers skip the check for a name
// that has already passed it.
void FastInfosetStreamWriterPrivate::startElement(const QString &prefix, const QString &localName,
        const QString &namespaceName, bool empty, bool resolvePrefix, bool nameChecked)
{
    // This has to come first, since the name fields, the pending attributes and m_emptyElement
    // still belong to the previous element. If that one was empty, this call also lowers m_depth,
    // on which the root check below depends.
    finishStartTag(false);
    if (m_depth < 0 && m_rootWritten)
        vln_fiThrow<FastInfosetIllegalStateError>("Only one root element is allowed.");
    if (!nameChecked) {
        checkName(localName);
        checkName(prefix);
    }
    m_prefix = prefix;
    m_localName = localName;
    m_namespaceName = namespaceName;
    m_inStartTag = true;
    m_emptyElement = empty;
    ++m_depth;
    // m_depth is the index of the innermost open element, 0 for the root, and m_scopeFlags has one
    // entry for each depth. At depth 32 the initial 32 entries are used up and the list grows to
    // 64.
    if (m_depth >= m_scopeFlags.size())
        m_scopeFlags.resize(m_scopeFlags.size() * 2);
    // An earlier element at the same depth may have left its flag at 1. Without the reset,
    // bindPrefix() would not open a context, and the new element's bindings would go into its
    // parent's.
    m_scopeFlags[m_depth] = 0;
    // Declarations made between two elements are written on the next one, so they are bound in its scope.
    for (const auto &binding : std::as_const(m_deferredBindings))
        bindPrefix(binding.first, binding.second);
    // Only the bindings are finished with. The declarations themselves stay in
    // m_pendingDeclarations until finishStartTag() writes them on this element.
    m_deferredBindings.clear();
    if (resolvePrefix && !prefix.isEmpty()) {
        m_namespaceName = m_scopes->namespaceForPrefix(prefix);
        // A prefix bound nowhere is not written: the name stands without it.
        if (m_namespaceName.isEmpty())
            m_prefix.clear();
    }
}

// What the reader refuses to see bound is refused here, at the call.
void FastInfosetStreamWriterPrivate::checkBinding(const QString &prefix, const QString &namespaceName)
{
    if (prefix == QLatin1String("xml")) {
        // An empty name is accepted here because "xml" has a fixed meaning and needs no namespace
        // from the caller.
        if (!namespaceName.isEmpty() && namespaceName != FastInfosetMessages::xmlNamespaceName())
            vln_fiThrow<FastInfosetMiscError>("'xml' prefix  with a namespace name other than XML namespace name.");
        return;
    }
    if (prefix == QLatin1String("xmlns"))
        vln_fiThrow<FastInfosetMiscError>("The prefix 'xmlns' cannot be bound to any namespace explicitly.");
    if (namespaceName == FastInfosetMessages::xmlNamespaceName())
        vln_fiThrow<FastInfosetMiscError>("The XML namespace is not allowed without the XML prefix.");
    if (namespaceName == FastInfosetMessages::xmlnsNamespaceName())
        throw FastInfosetMiscError(FastInfosetMessages::text("The namespace '") + namespaceName
                + QLatin1String("' cannot be bound to any prefix explicitly."));
    checkName(prefix);
}

// Names must be NCNames: anything else (a colon in a local name, a control character) is not XML.
void FastInfosetStreamWriterPrivate::checkName(const QString &name)
{
    // An empty name passes, as a missing prefix is checked through here too. Callers that need a
    // non-empty name must test for that themselves, as addAttribute() does.
    const qsizetype n = name.size();
    const char16_t *p = reinterpret_cast<const char16_t *>(name.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const uint c = p[i];
        // Letters, and digits, "-", "." and "_" past the first place, without the table.
        if ((c | 0x20) - 'a' < 26 || c == '_' || (i > 0 && (c - '0' < 10 || c == '-' || c == '.')))
            continue;
        // A complete surrogate pair is accepted in any position and skipped as one character. A
        // lone half goes on to the table test below.
        if (XmlCharacterClasses::isHighSurrogate(c) && i + 1 < n && XmlCharacterClasses::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        if (!(i == 0 ? XmlCharacterClasses::isNCNameStart(c) : XmlCharacterClasses::isNCName(c)))
            vln_fiThrow<FastInfosetIllegalArgumentError>("Invalid XML name: ", name);
    }
}

bool FastInfosetStreamWriterPrivate::declaredHere(const QString &prefix) const
{
    for (const auto &declaration : m_pendingDeclarations) {
        if (declaration.first == prefix)
            return true;
    }
    return false;
}

// Whether the binding is one to add to the element's declarations: "xml" is bound already, and
// one element binds a prefix once (the same binding again is no new declaration).
bool FastInfosetStreamWriterPrivate::isNewDeclaration(const QString &prefix, const QString &namespaceName) const
{
    checkBinding(prefix, namespaceName);
    if (prefix == QLatin1String("xml"))
        return false;
    for (const auto &declaration : m_pendingDeclarations) {
        if (declaration.first == prefix) {
            if (declaration.second == namespaceName)
                return false;
            vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
        }
    }
    return true;
}

// Records a declaration requested by the caller. During a start tag it belongs to that element,
// before the root it waits for the root, and between elements it waits for the next start tag.
void FastInfosetStreamWriterPrivate::declareNamespace(const QString &prefix, const QString &namespaceName)
{
    if (!isNewDeclaration(prefix, namespaceName))
        return;
    if (m_inStartTag) {
        // Names already given to this element keep the binding they were given with.
        bool conflict = m_prefix == prefix && !prefix.isEmpty() && m_namespaceName != namespaceName;
        for (const PendingAttribute &attribute : std::as_const(m_pendingAttributes))
            conflict = conflict
                    || (!prefix.isEmpty() && attribute.prefix == prefix && attribute.namespaceName != namespaceName);
        if (conflict)
            vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
    }
    m_pendingDeclarations.append(qMakePair(prefix, namespaceName));
    // Remembers the latest prefix used for each namespace in this document, so that the namespace
    // can be declared again after its scope has ended. The empty name is left out because it needs
    // no prefix.
    if (!namespaceName.isEmpty())
        m_declaredPrefixes.insert(namespaceName, prefix);
    // Inside an element but outside a start tag, binding now would change the scope of the element
    // that is already written. The binding is kept for startElement(), which makes it once the new
    // depth is set.
    if (m_inStartTag || m_depth < 0)
        bindPrefix(prefix, namespaceName);
    else
        m_deferredBindings.append(qMakePair(prefix, namespaceName));
}

// Binds a name's prefix on the element being built when the scope does not bind it already.
void FastInfosetStreamWriterPrivate::ensureBound(const QString &prefix, const QString &namespaceName)
{
    if (namespaceName.isEmpty())
        return;
    checkBinding(prefix, namespaceName);
    // The scope already gives the prefix this meaning, so a further declaration would add nothing.
    // This is also the way out for "xml", which is bound from the start.
    if (m_scopes->namespaceForPrefix(prefix) == namespaceName)
        return;
    // The scope disagrees although this element has declared the prefix itself, so the two
    // meanings would clash on one element.
    if (declaredHere(prefix))
        vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
    // An attribute already given keeps the binding its prefix had: rebinding it here would put
    // the attribute out of scope.
    for (const PendingAttribute &attribute : std::as_const(m_pendingAttributes)) {
        if (attribute.prefix == prefix && attribute.namespaceName != namespaceName)
            vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
    }
    // The list gets the declaration written, the map lets later elements find the prefix again,
    // and the binding makes lookups see it at once. All three are needed for an implied
    // declaration to behave like a requested one.
    m_pendingDeclarations.append(qMakePair(prefix, namespaceName));
    m_declaredPrefixes.insert(namespaceName, prefix);
    bindPrefix(prefix, namespaceName);
}

// The element's prefix and namespace name as the scope has them; a namespace declared earlier
// in the document but out of scope now is declared again, as XML text would be.
void FastInfosetStreamWriterPrivate::resolveElementName()
{
    if (!m_prefix.isEmpty()) {
        ensureBound(m_prefix, m_namespaceName);
        return;
    }
    if (m_namespaceName.isEmpty()) {
        // A name given with neither prefix nor namespace takes the default namespace in force,
        // which is empty if there is none.
        m_namespaceName = m_scopes->namespaceForPrefix(QString());
        return;
    }
    const QString prefix = m_scopes->prefixForNamespace(m_namespaceName);
    if (!prefix.isEmpty()) {
        m_prefix = prefix;
        return;
    }
    // prefixForNamespace() returns an empty string for the default namespace as well. If that is
    // the match, the name is right without a prefix.
    if (m_scopes->namespaceForPrefix(QString()) == m_namespaceName)
        return;
    const auto earlier = m_declaredPrefixes.constFind(m_namespaceName);
    if (earlier == m_declaredPrefixes.cend())
        return; // never declared: the encoder refuses the name
    // The remembered prefix may be the empty one, in which case ensureBound() declares the default
    // namespace again on this element.
    m_prefix = *earlier;
    ensureBound(m_prefix, m_namespaceName);
}

void FastInfosetStreamWriterPrivate::bindPrefix(const QString &prefix, const QString &namespaceName)
{
    // The context is opened only when an element makes its first binding, so elements without
    // bindings cost nothing. The flag must be set together with the push, because it decides
    // whether popContext() is called when the element ends. Bindings made before the root have no
    // depth and go into the base scope.
    if (m_depth >= 0 && !m_scopeFlags.at(m_depth)) {
        m_scopeFlags[m_depth] = 1;
        m_scopes->pushContext();
    }
    m_scopes->declare(prefix, namespaceName);
}

// Unlike ensureBound(), this writes a declaration even where an outer element already gives the
// prefix the same meaning. It must run after startElement(), or the declaration would be tied to
// the preceding element.
void FastInfosetStreamWriterPrivate::declareFor(const QString &prefix, const QString &namespaceName)
{
    if (namespaceName.isEmpty())
        return;
    // The element carries its own binding, as XML text written by the same call does.
    if (!isNewDeclaration(prefix, namespaceName))
        return;
    m_pendingDeclarations.append(qMakePair(prefix, namespaceName));
    m_declaredPrefixes.insert(namespaceName, prefix);
    bindPrefix(prefix, namespaceName);
}

// Writes the collected start tag: declarations first, then the element name, then the attributes.
// It can be called at any time and, without an open start tag, only writes the octet left pending.
// With flush false, the octet ending the attribute list stays pending for the next call.
void FastInfosetStreamWriterPrivate::finishStartTag(bool flush)
{
    // An octet may be left over from the previous tag or from closed elements. It has to go out
    // before m_pendingOctet is given its new meaning below.
    emitPendingOctet();
    if (!m_inStartTag)
        return;
    // Resolving the name may add a declaration, so it must come before the declarations are tested
    // and written.
    resolveElementName();
    // This bit says that attributes follow. With declarations present it goes out in the octet
    // that opens their list, and m_pendingOctet is cleared after it; otherwise it stays in
    // m_pendingOctet while the element name is written.
    m_pendingOctet = m_pendingAttributes.isEmpty() ? 0x00 : 0x40;
    if (!m_pendingDeclarations.isEmpty()) {
        writeOctet(quint8(m_pendingOctet | 0x38));
        for (const auto &declaration : std::as_const(m_pendingDeclarations))
            emitNamespaceAttribute(declaration.first, declaration.second);
        m_pendingDeclarations.clear();
        writeOctet(0xF0);
        m_pendingOctet = 0;
    }
    // Only text values are looked up by hash. All of them are hashed before the element name is
    // written, and the result is kept in the attribute for emitAttributeText() in the second loop.
    for (PendingAttribute &attribute : m_pendingAttributes)
        attribute.hashed = attribute.algorithm < 0 && hashAttributeText(attribute.text, attribute.hash);
    emitElementName(m_namespaceName, m_prefix, m_localName);
    for (const PendingAttribute &attribute : std::as_const(m_pendingAttributes)) {
        emitAttributeName(attribute.namespaceName, attribute.prefix, attribute.localName);
        if (attribute.algorithm < 0) {
            emitAttributeText(attribute.text, attribute.hashed, attribute.hash);
        } else {
            // Typed values are kept as variants until now and converted here. The buffer belongs
            // to this block and is released once the attribute is written.
            std::unique_ptr<FastInfosetAlgorithmBuffer> values(
                    builtInAlgorithm(attribute.algorithm)->fromVariant(attribute.value));
            emitAlgorithmAttribute(attribute.algorithm, *values);
        }
        // The end of the list is noted after each attribute, not written. A following
        // closeChildren() or emitPendingOctet() therefore finds it still outstanding.
        m_pendingOctet = 0xF0;
        m_terminatorPending = true;
    }
    // The key set must be emptied together with the list. addAttribute() takes an empty set as the
    // sign that it has to be filled from the current element's attributes.
    m_pendingAttributes.clear();
    m_pendingAttributeKeys.clear();
    m_inStartTag = false;
    if (m_emptyElement) {
        // An empty element gets no end call of its own, so it is closed here. Its scope flag is
        // read before m_depth is lowered, while the index still points to it.
        closeChildren();
        if (m_scopeFlags.at(m_depth))
            m_scopes->popContext();
        if (--m_depth < 0)
            m_rootWritten = true;
        m_emptyElement = false;
    }
    if (flush)
        emitPendingOctet();
}

// Closes the innermost open element. An empty element whose tag is still pending closes itself
// first, and the call then closes its parent: with a root at depth 0 and a pending empty child at
// 1, finishing the tag gives 0 and the code below gives -1.
void FastInfosetStreamWriterPrivate::endElement()
{
    if (m_inStartTag) {
        const bool wasEmpty = m_emptyElement;
        finishStartTag(false);
        // The pending empty element was the root itself, so no parent is left to close.
        if (wasEmpty && m_depth < 0)
            return;
    }
    // A surplus end call outside the root is ignored and records no error.
    if (m_depth < 0)
        return;
    closeChildren();
    if (m_scopeFlags.at(m_depth))
        m_scopes->popContext();
    if (--m_depth < 0)
        m_rootWritten = true;
}

namespace {
// Equal strings, told apart by their length and shared characters before their text.
inline bool sameString(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || std::equal(a.begin(), a.end(), b.begin()));
}
} // namespace

// Adds an attribute to the pending start tag. An algorithm of -1 means text, taken from the text
// pointer if there is one and otherwise from the variant; any other number keeps the variant for
// later conversion. The namespace must reach the element through a non-empty prefix, which is
// searched for when the caller gives none.
void FastInfosetStreamWriterPrivate::addAttribute(const QString &prefix, const QString &namespaceName,
        const QString &localName, const QVariant &value, int algorithm, const QString *text, bool nameChecked)
{
    if (!m_inStartTag)
        vln_fiThrow<FastInfosetIllegalStateError>("Current state does not allow attribute writing.");
    // Attributes in the xmlns namespace are declarations in disguise. They are dropped without an
    // error, as declarations go through declareNamespace().
    if (!namespaceName.isEmpty() && namespaceName == FastInfosetMessages::xmlnsNamespaceName())
        return;
    if (algorithm != -1) {
        // The algorithm is tested now, so that an unsupported one is reported by this call and not
        // by the later one that finishes the tag.
        checkAlgorithmId(algorithm);
        if (!builtInAlgorithm(algorithm))
            vln_fiThrow<FastInfosetNotSupportedError>(
                    "Unsupported built-in encoding algorithm: ", QString::number(algorithm));
    }
    if (localName.isEmpty())
        vln_fiThrow<FastInfosetIllegalArgumentError>("Local name cannot be empty.");
    if (!nameChecked)
        checkName(localName);
    QString attributePrefix = prefix;
    if (namespaceName.isEmpty()) {
        // Without a namespace a prefix is not written, so it cannot tell two names apart either.
        attributePrefix.clear();
    } else {
        if (attributePrefix.isEmpty()) {
            // An attribute takes its namespace only through a prefix.
            attributePrefix = m_scopes->nonDefaultPrefixForNamespace(namespaceName);
            if (attributePrefix.isEmpty())
                attributePrefix = m_scopes->visiblePrefixForNamespace(namespaceName);
            // The namespace is out of scope but was declared earlier in the document. Its
            // remembered prefix is taken, and ensureBound() below declares it again on this
            // element.
            if (attributePrefix.isEmpty())
                attributePrefix = m_declaredPrefixes.value(namespaceName);
            if (attributePrefix.isEmpty())
                vln_fiThrow<FastInfosetMiscError>("URI is unbound for this attribute: ", namespaceName);
        }
        ensureBound(attributePrefix, namespaceName);
    }
    // A reader refuses a repeated attribute, so it is refused here instead of written.
    auto keyOf = [](const PendingAttribute &a) {
        // The separator U+FFFF is a noncharacter, which keeps namespace and local name apart in
        // the joined key. Namespace "u" with name "a" gives "u", U+FFFF, "a"; without a namespace
        // the key starts with the separator.
        return a.namespaceName + QChar(0xFFFF) + (a.namespaceName.isEmpty() ? a.prefix + QLatin1Char(':') : QString())
                + a.localName;
    };
    // Few attributes are compared in place; many go through a set, so a long list stays linear.
    if (m_pendingAttributes.size() < 16) {
        for (const PendingAttribute &attribute : std::as_const(m_pendingAttributes)) {
            if (sameString(attribute.localName, localName) && sameString(attribute.namespaceName, namespaceName))
                vln_fiThrow<FastInfosetMiscError>("Duplicate attribute present.");
        }
    } else {
        if (m_pendingAttributeKeys.isEmpty()) {
            for (const PendingAttribute &attribute : std::as_const(m_pendingAttributes))
                m_pendingAttributeKeys.insert(keyOf(attribute));
        }
        PendingAttribute candidate;
        candidate.prefix = attributePrefix;
        candidate.localName = localName;
        candidate.namespaceName = namespaceName;
        const QString key = keyOf(candidate);
        if (m_pendingAttributeKeys.contains(key))
            vln_fiThrow<FastInfosetMiscError>("Duplicate attribute present.");
        m_pendingAttributeKeys.insert(key);
    }
    // The same name in the same place, as the next element of a kind brings it, is not copied again.
    auto keep = [](QString &held, const QString &given) {
        if (held.size() != given.size() || held.constData() != given.constData())
            held = given;
    };
    // The entry handed out may still hold the values of an earlier attribute, which keep() makes
    // use of. Each field must therefore be set or cleared here; hashed is set by finishStartTag()
    // before it is read.
    PendingAttribute &added = m_pendingAttributes.add();
    keep(added.prefix, attributePrefix);
    keep(added.localName, localName);
    keep(added.namespaceName, namespaceName);
    added.algorithm = algorithm;
    if (algorithm < 0) {
        if (text)
            keep(added.text, *text);
        else
            added.text = value.toString();
        // Releases the variant of an earlier typed attribute, which would otherwise stay alive in
        // the reused entry.
        if (added.value.isValid())
            added.value = QVariant();
    } else {
        added.text = QString();
        added.value = value;
    }
}

void FastInfosetStreamWriterPrivate::startByQualifiedName(const QString &qualifiedName, bool empty)
{
    if (isKnownPlainName(qualifiedName)) {
        // A plain name needs no lookup at this point; resolveElementName() gives it the default
        // namespace when the tag is finished.
        startElement(QString(), qualifiedName, QString(), empty, true, true);
        return;
    }
    QString prefix;
    QString localName;
    splitName(qualifiedName, prefix, localName);
    // An empty element is resolved like a start tag, so a prefixed one keeps its namespace.
    startElement(prefix, localName, QString(), empty, true);
    if (prefix.isEmpty())
        rememberPlainName(qualifiedName); // reached only when the name passed its check
}

// Names without prefix that passed their check, by where their characters are; two ways per set,
// as for the encoder's names.
bool FastInfosetStreamWriterPrivate::isKnownPlainName(const QString &name) const
{
    // Clearing the lowest bit gives the first slot of a pair: slots 4 and 5 both lead to 4, and
    // both entries there are tested. Unused entries are empty and do not count as a match. A miss
    // is harmless, since the name is then merely checked again.
    const QString *const ways = &m_plainNames[cacheSlot<PlainNameBits>(name) & ~1];
    return (!ways[0].isEmpty() && sameCharacters(ways[0], name))
            || (!ways[1].isEmpty() && sameCharacters(ways[1], name));
}

void FastInfosetStreamWriterPrivate::rememberPlainName(const QString &name)
{
    // The newest name goes first and pushes the former first one to second place, dropping the
    // oldest. Two names that share a pair can thus both stay known.
    QString *const ways = &m_plainNames[cacheSlot<PlainNameBits>(name) & ~1];
    ways[1] = std::move(ways[0]);
    ways[0] = name;
}

void FastInfosetStreamWriterPrivate::startWithPrefix(
        const QString &prefix, const QString &name, const QString &namespaceUri, bool empty)
{
    const bool xml = prefix == QLatin1String("xml");
    // Has to be tested before the call below, which puts the fixed XML namespace name in place of
    // the one given.
    if (xml)
        checkBinding(prefix, namespaceUri);
    // Without a namespace the prefix has nothing to stand for and is dropped, except for "xml",
    // whose meaning is fixed.
    startElement(namespaceUri.isEmpty() && !xml ? QString() : prefix, name,
            xml ? FastInfosetMessages::xmlNamespaceName() : namespaceUri, empty);
    // Comes after startElement(), so that the declaration is added to the new element.
    declareFor(prefix, namespaceUri);
}

void FastInfosetStreamWriterPrivate::attributeByQualifiedName(
        const QString &qualifiedName, const QVariant &value, int algorithm, const QString *text)
{
    // Most names have no prefix: they are passed on as they are, without a copy, and checked once.
    if (isKnownPlainName(qualifiedName)) {
        addAttribute(QString(), QString(), qualifiedName, value, algorithm, text, true);
        return;
    }
    if (qualifiedName.indexOf(QLatin1Char(':')) <= 0) {
        addAttribute(QString(), QString(), qualifiedName, value, algorithm, text);
        rememberPlainName(qualifiedName); // reached only when the name passed its check
        return;
    }
    QString prefix;
    QString localName;
    splitName(qualifiedName, prefix, localName);
    // A prefixed name keeps the namespace its prefix is bound to ("xml" always is).
    const QString namespaceName = prefix.isEmpty() ? QString() : m_scopes->namespaceForPrefix(prefix);
    addAttribute(prefix, namespaceName, localName, value, algorithm, text);
}

void FastInfosetStreamWriterPrivate::attributeByNamespace(
        const QString &namespaceName, const QString &name, const QVariant &value, int algorithm, const QString *text)
{
    QString prefix;
    // Looks for a prefix in three steps: the newest one in scope, any other one still visible,
    // then one remembered from earlier in the document. A namespace found by none of them is an
    // error, as no prefix is made up. An empty namespace name gives a plain attribute.
    if (!namespaceName.isEmpty()) {
        if (namespaceName == FastInfosetMessages::xmlnsNamespaceName())
            return;
        prefix = m_scopes->nonDefaultPrefixForNamespace(namespaceName);
        // Its newest prefix bound again since, an older one may still be in scope.
        if (prefix.isEmpty())
            prefix = m_scopes->visiblePrefixForNamespace(namespaceName);
        // Declared earlier in the document but out of scope now: declared again on this element.
        if (prefix.isEmpty())
            prefix = m_declaredPrefixes.value(namespaceName);
        if (prefix.isEmpty())
            vln_fiThrow<FastInfosetMiscError>("URI is unbound for this attribute: ", namespaceName);
    }
    addAttribute(prefix, namespaceName, name, value, algorithm, text);
}

// Outside the root element there is no place for character data: white space is dropped, as
// it carries nothing there, anything else is refused.
void FastInfosetStreamWriterPrivate::checkOutsideRoot(const QString &text, bool whitespaceAllowed)
{
    // Empty text passes everywhere, which lets copyToken() write an empty string just to finish a
    // start tag.
    if (m_depth >= 0 || text.isEmpty())
        return;
    if (whitespaceAllowed) {
        bool blank = true;
        for (QChar c : text)
            blank = blank && XmlCharacterClasses::isSpace(c.unicode());
        if (blank)
            return;
    }
    vln_fiThrow<FastInfosetIllegalStateError>("Character data outside the root element.");
}

void FastInfosetStreamWriterPrivate::encodedCharacters(const QString &text, int algorithm)
{
    // Done even for empty text. The pending octet is written too, since it belongs ahead of the
    // character data.
    finishStartTag(true);
    if (m_depth < 0) {
        // White space is tolerated only as plain text. With an algorithm, any non-empty text
        // outside the root is refused.
        checkOutsideRoot(text, algorithm == -1);
        return;
    }
    if (algorithm == -1) {
        emitCharacterChunk(text);
        return;
    }
    checkAlgorithmId(algorithm);
    const EncodingAlgorithm *encoding = builtInAlgorithm(algorithm);
    if (!encoding)
        vln_fiThrow<FastInfosetNotSupportedError>(
                "Unsupported built-in encoding algorithm: ", QString::number(algorithm));
    std::unique_ptr<FastInfosetAlgorithmBuffer> values(encoding->fromVariant(QVariant(text)));
    emitAlgorithmChunk(algorithm, *values);
}

// FastInfosetStreamWriter

namespace {
// Runs one writer operation: nothing once an error is recorded, and no exception escapes.
template<class Operation>
void guarded(FastInfosetStreamWriterPrivate *d, Operation operation)
{
    // The first error stays: later operations stop here, so its code and message are not replaced.
    // The writer becomes usable again through setDevice(), which creates a new private object.
    // Without a device, operations do nothing and record no error.
    if (!d->device() || d->m_errorCode != 0)
        return;
    try {
        operation();
    } catch (const FastInfosetException &e) {
        d->setError(e.errorCode(), e.message());
    }
}
} // namespace

FastInfosetStreamWriter::FastInfosetStreamWriter(QObject *parent)
    : IXmlStreamWriter(parent), vln_d_ptr(new FastInfosetStreamWriterPrivate(this, nullptr, false))
{ }

FastInfosetStreamWriter::FastInfosetStreamWriter(QIODevice *device, QObject *parent)
    : IXmlStreamWriter(parent), vln_d_ptr(new FastInfosetStreamWriterPrivate(this, device, false))
{ }

FastInfosetStreamWriter::FastInfosetStreamWriter(const QString &fileName, QObject *parent)
    : IXmlStreamWriter(parent), vln_d_ptr(nullptr)
{
    // The file is a child of the writer. If it cannot be opened, the private object is created
    // without a device and with the error set, so hasError() reports the failure straight after
    // construction.
    auto *file = new QFile(fileName, this);
    if (file->open(QIODevice::WriteOnly)) {
        vln_d_ptr = new FastInfosetStreamWriterPrivate(this, file, true);
    } else {
        vln_d_ptr = new FastInfosetStreamWriterPrivate(this, nullptr, false);
        // The message needs the file's error string, so the file is deleted only afterwards.
        vln_d_ptr->setError(FastInfosetMiscError::Code,
                FastInfosetMessages::text("Device cannot be written: ") + file->errorString());
        delete file;
    }
}

FastInfosetStreamWriter::~FastInfosetStreamWriter()
{
    // This runs before the QObject destructor deletes the children, so a file opened by the file
    // name constructor still exists while the encoder is being destroyed.
    delete vln_d_ptr;
}

void FastInfosetStreamWriter::setDevice(QIODevice *device)
{
    // The whole private object is replaced, not only its device. Open elements, bindings, a
    // recorded error and the encoder's size limits all go with the old one, so limits must be set
    // again after this call.
    delete vln_d_ptr;
    vln_d_ptr = new FastInfosetStreamWriterPrivate(this, device, false);
}

QIODevice *FastInfosetStreamWriter::device() const
{
    return vln_d_func()->device();
}

void FastInfosetStreamWriter::setEncoding(const QString &encoding)
{
    VORLIN_D(FastInfosetStreamWriter);
    d->setCharacterEncoding(encoding);
}

const QString &FastInfosetStreamWriter::encoding() const
{
    // The result is a reference, so the empty string used without a device must outlive the call.
    static const QString none;
    const FastInfosetStreamWriterPrivate *d = vln_d_func();
    return d->device() ? d->characterEncoding() : none;
}

int FastInfosetStreamWriter::error() const
{
    return vln_d_func()->m_errorCode;
}

QString FastInfosetStreamWriter::errorString() const
{
    return vln_d_func()->m_errorMessage;
}

bool FastInfosetStreamWriter::hasError() const
{
    return vln_d_func()->m_errorCode != 0;
}

// Formatting is not available. This setter and the one for the indent ignore their arguments, and
// the getters report it as off with an indent of 0.
void FastInfosetStreamWriter::setAutoFormatting(bool) { }

bool FastInfosetStreamWriter::autoFormatting() const
{
    return false;
}

void FastInfosetStreamWriter::setAutoFormattingIndent(int) { }

int FastInfosetStreamWriter::autoFormattingIndent() const
{
    return 0;
}

void FastInfosetStreamWriter::writeAttribute(const QString &qualifiedName, const QString &value)
{
    VORLIN_D(FastInfosetStreamWriter);
    // The value is passed by pointer to spare wrapping it in a variant. The pointer is used only
    // within this call, as addAttribute() keeps its own string.
    guarded(d, [&] { d->attributeByQualifiedName(qualifiedName, QVariant(), FastInfoset::NoAlgorithm, &value); });
}

void FastInfosetStreamWriter::writeAttribute(const QString &namespaceUri, const QString &name, const QString &value)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->attributeByNamespace(namespaceUri, name, QVariant(), FastInfoset::NoAlgorithm, &value); });
}

void FastInfosetStreamWriter::writeAttributeValue(const QString &qualifiedName, const QVariant &value)
{
    // The algorithm follows from the type: a ushort of 40000 is encoded as an int. Where there is
    // none, the value is turned into a string first and written as ordinary text.
    const int algorithm = FastInfosetStreamWriterPrivate::algorithmFor(value);
    writeEncodedAttribute(qualifiedName, algorithm < 0 ? QVariant(value.toString()) : value,
            FastInfoset::EncodingAlgorithmId(algorithm));
}

void FastInfosetStreamWriter::writeAttributeValue(
        const QString &namespaceUri, const QString &name, const QVariant &value)
{
    const int algorithm = FastInfosetStreamWriterPrivate::algorithmFor(value);
    writeEncodedAttribute(namespaceUri, name, algorithm < 0 ? QVariant(value.toString()) : value,
            FastInfoset::EncodingAlgorithmId(algorithm));
}

void FastInfosetStreamWriter::writeAttribute(const QXmlStreamAttribute &attribute)
{
    if (!attribute.namespaceUri().isEmpty()) {
        // A Fast Infoset reader's attributes carry the qualified name as their name.
        QStringView name = attribute.name();
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        // The part up to the colon is removed because a local name may not contain one. The prefix
        // is found again from the namespace.
        if (colon >= 0)
            name = name.mid(colon + 1);
        writeAttribute(attribute.namespaceUri().toString(), name.toString(), attribute.value().toString());
    } else
        writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

void FastInfosetStreamWriter::writeAttributes(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes)
        writeAttribute(attribute);
}

void FastInfosetStreamWriter::writeEncodedAttribute(
        const QString &qualifiedName, const QVariant &value, FastInfoset::EncodingAlgorithmId algorithm)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->attributeByQualifiedName(qualifiedName, value, algorithm); });
}

void FastInfosetStreamWriter::writeEncodedAttribute(const QString &namespaceUri, const QString &name,
        const QVariant &value, FastInfoset::EncodingAlgorithmId algorithm)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->attributeByNamespace(namespaceUri, name, value, algorithm); });
}

// Takes the prefix as given, while the other two forms look it up. If the prefix is not bound to
// this namespace yet, addAttribute() declares it on the element.
void FastInfosetStreamWriter::writeEncodedAttribute(const QString &prefix, const QString &namespaceUri,
        const QString &localName, const QVariant &value, FastInfoset::EncodingAlgorithmId algorithm)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->addAttribute(prefix, namespaceUri, localName, value, algorithm); });
}

void FastInfosetStreamWriter::writeCDATA(const QString &text)
{
    VORLIN_D(FastInfosetStreamWriter);
    // Empty text leaves the start tag open, unlike an empty writeCharacters(), so attributes can
    // still follow.
    if (text.isEmpty())
        return;
    guarded(d, [&] {
        d->finishStartTag(true);
        // With false, even white space is refused outside the root: a CDATA section is not dropped
        // there as plain white space would be.
        d->checkOutsideRoot(text, false);
        d->emitCDataChunk(text);
    });
}

void FastInfosetStreamWriter::writeCharacters(const QString &text)
{
    writeEncodedCharacters(text, FastInfoset::NoAlgorithm);
}

void FastInfosetStreamWriter::writeEncodedCharacters(const QString &text, FastInfoset::EncodingAlgorithmId algorithm)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->encodedCharacters(text, algorithm); });
}

void FastInfosetStreamWriter::writeBase64(const QByteArray &octets)
{
    VORLIN_D(FastInfosetStreamWriter);
    if (octets.isEmpty())
        return;
    guarded(d, [&] {
        d->finishStartTag(true);
        if (d->m_depth < 0)
            vln_fiThrow<FastInfosetIllegalStateError>("Character data outside the root element.");
        d->emitOctetChunk(octets);
    });
}

void FastInfosetStreamWriter::writeComment(const QString &text)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] {
        d->finishStartTag(true);
        d->emitComment(text);
    });
}

void FastInfosetStreamWriter::writeDTD(const QString &name, const QString &systemId, const QString &publicId)
{
    // The document type name is accepted for the sake of the interface but is not written.
    Q_UNUSED(name);
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] {
        if (d->m_documentTypeWritten)
            vln_fiThrow<FastInfosetIllegalStateError>(
                    "A second occurence of a Document Type Declaration II is present.");
        // A depth of 0 or more means that the root is open, and m_rootWritten that it has ended.
        // Past this test no start tag can be pending, so writing the pending octet is enough.
        if (d->m_depth >= 0 || d->m_rootWritten)
            vln_fiThrow<FastInfosetIllegalStateError>("Document type declaration inside or after the root element.");
        d->m_documentTypeWritten = true;
        d->emitPendingOctet();
        d->emitDocumentType(systemId, publicId);
        // No children are written for the declaration, so it is closed at once.
        d->closeChildren();
    });
}

void FastInfosetStreamWriter::writeEmptyElement(const QString &qualifiedName)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->startByQualifiedName(qualifiedName, true); });
}

void FastInfosetStreamWriter::writeEmptyElement(const QString &namespaceUri, const QString &name)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->startElement(QString(), name, namespaceUri, true); });
}

void FastInfosetStreamWriter::writeEmptyElement(const QString &prefix, const QString &name, const QString &namespaceUri)
{
    VORLIN_D(FastInfosetStreamWriter);
    // The prefix is declared on the element itself, which the two forms above do not do; they rely
    // on bindings that exist or follow.
    guarded(d, [&] { d->startWithPrefix(prefix, name, namespaceUri, true); });
}

void FastInfosetStreamWriter::writeTextElement(const QString &qualifiedName, const QString &text)
{
    // These are three separate operations. If the first one fails, its error makes the other two
    // do nothing, so no stray text or end is written.
    writeStartElement(qualifiedName);
    writeCharacters(text);
    writeEndElement();
}

void FastInfosetStreamWriter::writeTextElement(const QString &namespaceUri, const QString &name, const QString &text)
{
    writeStartElement(namespaceUri, name);
    writeCharacters(text);
    writeEndElement();
}

void FastInfosetStreamWriter::writeEndDocument()
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] {
        // Finishing the tag may already close an empty element and lower m_depth. After that, each
        // endElement() closes exactly one element, and the loop ends at -1.
        if (d->m_inStartTag)
            d->finishStartTag(false);
        while (d->m_depth >= 0)
            d->endElement();
        d->emitDocumentEnd();
    });
}

void FastInfosetStreamWriter::writeEndElement()
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->endElement(); });
}

void FastInfosetStreamWriter::writeEntityReference(const QString &name)
{
    Q_UNUSED(name);
    VORLIN_D(FastInfosetStreamWriter);
    // The error is recorded like any other, so an entity reference stops all further output of
    // this writer.
    guarded(d, [&] { throw FastInfosetNotImplementedError(QStringLiteral("Operation is not implemented.")); });
}

void FastInfosetStreamWriter::writeNamespace(const QString &namespaceUri, const QString &prefix)
{
    // Both an empty prefix and "xmlns" stand for the default namespace here. Turning "xmlns" away
    // at this point matters, since checkBinding() refuses it as a prefix. Note that this method
    // takes the namespace first, while declareNamespace() takes the prefix first.
    if (prefix.isEmpty() || prefix == QLatin1String("xmlns")) {
        writeDefaultNamespace(namespaceUri);
        return;
    }
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->declareNamespace(prefix, namespaceUri); });
}

void FastInfosetStreamWriter::writeDefaultNamespace(const QString &namespaceUri)
{
    VORLIN_D(FastInfosetStreamWriter);
    // An empty namespace name is allowed and takes the default namespace away from the element it
    // is declared on.
    guarded(d, [&] { d->declareNamespace(QString(), namespaceUri); });
}

void FastInfosetStreamWriter::writeProcessingInstruction(const QString &target, const QString &data)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] {
        d->finishStartTag(true);
        d->emitProcessingInstruction(target, data);
    });
}

void FastInfosetStreamWriter::writeStartDocument()
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] {
        d->setCharacterEncoding(QStringLiteral("finf"));
        d->emitDocumentStart();
        // Resets what is tracked per document, so that a further document may have its own root
        // and document type. The remembered prefixes are cleared too, or a namespace declared only
        // in an earlier document would be declared again in this one instead of being refused.
        d->m_rootWritten = false;
        d->m_documentTypeWritten = false;
        d->m_declaredPrefixes.clear();
    });
}

void FastInfosetStreamWriter::writeStartDocument(const QString &)
{
    // The version, and in the overload below also the standalone flag, is ignored.
    writeStartDocument();
}

void FastInfosetStreamWriter::writeStartDocument(const QString &, bool)
{
    writeStartDocument();
}

void FastInfosetStreamWriter::writeStartElement(const QString &qualifiedName)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->startByQualifiedName(qualifiedName, false); });
}

void FastInfosetStreamWriter::writeStartElement(const QString &namespaceUri, const QString &name)
{
    VORLIN_D(FastInfosetStreamWriter);
    // The prefix is left open until the tag is finished, so a namespace declared right after this
    // call still supplies it.
    guarded(d, [&] { d->startElement(QString(), name, namespaceUri, false); });
}

void FastInfosetStreamWriter::writeStartElement(const QString &prefix, const QString &name, const QString &namespaceUri)
{
    VORLIN_D(FastInfosetStreamWriter);
    guarded(d, [&] { d->startWithPrefix(prefix, name, namespaceUri, false); });
}

template<class Reader>
static void copyToken(FastInfosetStreamWriter *writer, const Reader &reader)
{
    // Repeats the reader's current token as calls on the writer. It is a template because it needs
    // only the calls both reader types have in common. Errors are recorded by the writer as usual.
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartDocument:
        writer->writeStartDocument();
        break;
    case QXmlStreamReader::EndDocument:
        writer->writeEndDocument();
        break;
    case QXmlStreamReader::StartElement: {
        // Finish the parent's start tag first, so the declarations go on the new element.
        writer->writeCharacters(QString());
        const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations)
            writer->writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
        // The declarations are made before this call and become those of the new element. The
        // reader's prefix is not passed on: it is found again from the namespace, so the newest
        // prefix in scope for that namespace is used.
        writer->writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            writer->writeAttribute(attribute);
        break;
    }
    case QXmlStreamReader::EndElement:
        writer->writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        // The distinction matters for empty text and outside the root, where writeCDATA() and
        // writeCharacters() behave differently.
        if (reader.isCDATA())
            writer->writeCDATA(reader.text().toString());
        else
            writer->writeCharacters(reader.text().toString());
        break;
    case QXmlStreamReader::Comment:
        writer->writeComment(reader.text().toString());
        break;
    case QXmlStreamReader::DTD:
        writer->writeDTD(reader.dtdName().toString(), reader.dtdSystemId().toString(), reader.dtdPublicId().toString());
        break;
    case QXmlStreamReader::EntityReference:
        writer->writeEntityReference(reader.name().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer->writeProcessingInstruction(
                reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString());
        break;
    case QXmlStreamReader::NoToken:
        break;
    case QXmlStreamReader::Invalid:
        // Only a warning is printed. The writer records no error and can go on with the next
        // token.
        qWarning("FastInfosetStreamWriter: writeCurrentToken() with invalid state.");
        break;
    }
}

void FastInfosetStreamWriter::writeCurrentToken(const QXmlStreamReader &reader)
{
    copyToken(this, reader);
}

void FastInfosetStreamWriter::writeCurrentToken(const FastInfosetStreamReader &reader)
{
    copyToken(this, reader);
}

VORLIN_END_NAMESPACE
