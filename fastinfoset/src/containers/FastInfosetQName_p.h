/*
 * Holds one name with its strings and its vocabulary indices, and works out the joined name once,
 * at construction, so reading it later costs nothing. Two constructors fill different index
 * fields: one the three part indices, the other the index of the whole name. An attribute's key
 * and slot stay 0 until computeAttributeKey() is called.
 */
#ifndef VORLIN_FASTINFOSETQNAME_P_H
#define VORLIN_FASTINFOSETQNAME_P_H

#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// A qualified name as the name tables hold it. Indices are those of the
// vocabulary: prefix and namespace-name indices one-based (0 when absent).
class VORLIN_FASTINFOSET_EXPORT FastInfosetQName
{
public:
    FastInfosetQName() = default;
    // Takes zero-based prefix and namespace-name indices, with -1 for none, and stores them one
    // higher, so -1 becomes 0. The local name index is stored as given.
    FastInfosetQName(const QString &prefix, const QString &namespaceName, const QString &localName, int prefixIndex,
            int namespaceNameIndex, int localNameIndex)
        : m_namespaceName(namespaceName), m_qualifiedName(qualify(prefix, localName)), m_prefix(prefix),
          m_localName(localName), m_prefixIndex(prefixIndex + 1), m_namespaceNameIndex(namespaceNameIndex + 1),
          m_localNameIndex(localNameIndex)
    { }
    // Leaves the three part indices at -1, which differs from the 0 of an absent prefix or
    // namespace name.
    FastInfosetQName(const QString &prefix, const QString &namespaceName, const QString &localName, int index)
        : m_namespaceName(namespaceName), m_qualifiedName(qualify(prefix, localName)), m_prefix(prefix),
          m_localName(localName), m_index(index)
    { }

    const QString &namespaceName() const { return m_namespaceName; }
    const QString &qualifiedName() const { return m_qualifiedName; }
    const QString &prefix() const { return m_prefix; }
    const QString &localName() const { return m_localName; }
    int index() const { return m_index; }
    int prefixIndex() const { return m_prefixIndex; }
    int namespaceNameIndex() const { return m_namespaceNameIndex; }
    int localNameIndex() const { return m_localNameIndex; }
    int attributeKey() const { return m_attributeKey; }
    int attributeSlot() const { return m_attributeSlot; }
    // The reader's number for the attribute's expanded name: equal numbers are duplicates.
    int duplicateClass() const { return m_duplicateClass; }
    void setDuplicateClass(int c) { m_duplicateClass = c; }

    // Splits the local name index by n into a slot (remainder) and a returned quotient: index 37
    // with n 32 gives slot 5 and returns 1. An n of 0 or less gives 0 for both.
    int computeAttributeKey(int n)
    {
        // The local name index must stay below 1048576 to keep clear of the namespace bits: local
        // 5 in namespace 2 gives 2097157.
        m_attributeKey = m_localNameIndex | (m_namespaceNameIndex << 20);
        m_attributeSlot = n > 0 ? m_localNameIndex % n : 0;
        return n > 0 ? m_localNameIndex / n : 0;
    }

private:
    static QString qualify(const QString &prefix, const QString &localName)
    {
        if (prefix.isEmpty())
            return localName;
        // One allocation for the whole name.
        QString name;
        name.reserve(prefix.size() + 1 + localName.size());
        name.append(prefix).append(QLatin1Char(':')).append(localName);
        return name;
    }

    QString m_namespaceName;
    QString m_qualifiedName;
    QString m_prefix;
    QString m_localName;
    int m_index = -1;
    int m_prefixIndex = -1;
    int m_namespaceNameIndex = -1;
    int m_localNameIndex = -1;
    int m_attributeKey = 0;
    int m_attributeSlot = 0;
    int m_duplicateClass = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETQNAME_P_H
