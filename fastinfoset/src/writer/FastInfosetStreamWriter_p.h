#ifndef VORLIN_FASTINFOSETSTREAMWRITER_P_H
#define VORLIN_FASTINFOSETSTREAMWRITER_P_H

#include "writer/FastInfosetEncoder_p.h"
#include "writer/FastInfosetStreamWriter.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <vector>

VORLIN_BEGIN_NAMESPACE

// Namespace bindings in scope while writing, innermost last.
class VORLIN_FASTINFOSET_EXPORT NamespaceScopeStack
{
public:
    NamespaceScopeStack();

    void declare(const QString &prefix, const QString &namespaceName);
    void pushContext();
    void popContext();
    QString namespaceForPrefix(const QString &prefix) const;
    QString prefixForNamespace(const QString &namespaceName) const;
    QString nonDefaultPrefixForNamespace(const QString &namespaceName) const;
    QString visiblePrefixForNamespace(const QString &namespaceName) const;
    int bindingCount() const { return m_bindingCount; }
    int contextCount() const { return m_contextCount; }

private:
    bool reboundAfter(const QString &prefix, int position) const;

    QStringList m_prefixes;
    QStringList m_namespaces;
    int m_bindingCount = 0;
    QList<int> m_contextStarts;
    int m_contextCount = 0;
    int m_currentContextStart = 0;
};

struct PendingAttribute
{
    QString prefix;
    QString localName;
    QString namespaceName;
    QVariant value; // a typed value only; text goes in `text`
    int algorithm = -1;
    QString text;
    uint hash = 0; // of `text`, when `hashed`
    bool hashed = false;
};

// The attributes of the start tag being built. Entries are reused from tag to tag, so
// the strings they held are replaced, not allocated and freed, for every attribute.
class PendingAttributeList
{
public:
    const PendingAttribute *begin() const { return m_entries.data(); }
    const PendingAttribute *end() const { return m_entries.data() + m_count; }
    PendingAttribute *begin() { return m_entries.data(); }
    PendingAttribute *end() { return m_entries.data() + m_count; }
    bool isEmpty() const { return m_count == 0; }
    int size() const { return m_count; }
    void clear() { m_count = 0; }
    PendingAttribute &add()
    {
        if (m_count == int(m_entries.size()))
            m_entries.emplace_back();
        return m_entries[size_t(m_count++)];
    }

private:
    std::vector<PendingAttribute> m_entries;
    int m_count = 0;
};

class VORLIN_FASTINFOSET_EXPORT FastInfosetStreamWriterPrivate : public FastInfosetEncoder
{
public:
    VORLIN_DECLARE_PUBLIC(FastInfosetStreamWriter)
    FastInfosetStreamWriterPrivate(FastInfosetStreamWriter *q, QIODevice *device, bool ownsDevice);
    ~FastInfosetStreamWriterPrivate() override;

    void startElement(const QString &prefix, const QString &localName, const QString &namespaceName, bool empty,
            bool resolvePrefix = false, bool nameChecked = false);
    // The start and empty element calls by qualified name and by prefix.
    void startByQualifiedName(const QString &qualifiedName, bool empty);
    void startWithPrefix(const QString &prefix, const QString &name, const QString &namespaceUri, bool empty);
    void declareNamespace(const QString &prefix, const QString &namespaceName);
    void finishStartTag(bool flush);
    void endElement();
    // `text`, when given, is the value of a text attribute and `value` is not used.
    void addAttribute(const QString &prefix, const QString &namespaceName, const QString &localName,
            const QVariant &value, int algorithm, const QString *text = nullptr, bool nameChecked = false);
    // Names without prefix that passed their check, known by where their characters are: the
    // same name objects come again and again. The entries keep their strings, so the
    // characters they point to stay alive.
    static constexpr int PlainNameBits = 6;
    static constexpr int PlainNameSlots = 1 << PlainNameBits;
    QString m_plainNames[PlainNameSlots];
    bool isKnownPlainName(const QString &name) const;
    void rememberPlainName(const QString &name);
    void bindPrefix(const QString &prefix, const QString &namespaceName);
    void declareFor(const QString &prefix, const QString &namespaceName);
    void ensureBound(const QString &prefix, const QString &namespaceName);
    void resolveElementName();
    bool declaredHere(const QString &prefix) const;
    bool isNewDeclaration(const QString &prefix, const QString &namespaceName) const;
    static void checkBinding(const QString &prefix, const QString &namespaceName);
    static void checkName(const QString &name);
    void encodedCharacters(const QString &text, int algorithm);
    void checkOutsideRoot(const QString &text, bool whitespaceAllowed);
    void attributeByQualifiedName(
            const QString &qualifiedName, const QVariant &value, int algorithm, const QString *text = nullptr);
    void attributeByNamespace(const QString &namespaceName, const QString &name, const QVariant &value, int algorithm,
            const QString *text = nullptr);
    void setError(int code, const QString &message);

    static void splitName(const QString &qualifiedName, QString &prefix, QString &localName);
    static int algorithmFor(const QVariant &value);

    FastInfosetStreamWriter *vln_q_ptr;
    QString m_localName;
    QString m_namespaceName;
    QString m_prefix;
    bool m_inStartTag = false;
    bool m_emptyElement = false;
    PendingAttributeList m_pendingAttributes;
    QSet<QString> m_pendingAttributeKeys;
    QList<QPair<QString, QString>> m_pendingDeclarations;
    QList<QPair<QString, QString>> m_deferredBindings;
    QByteArray m_scopeFlags;
    int m_depth = -1;
    bool m_rootWritten = false;
    bool m_documentTypeWritten = false;
    // The prefix a namespace name was last declared with, to declare it again out of its scope.
    QHash<QString, QString> m_declaredPrefixes;
    NamespaceScopeStack *m_scopes;
    QString m_errorMessage;
    int m_errorCode = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETSTREAMWRITER_P_H
