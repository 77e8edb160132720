#ifndef VORLIN_FASTINFOSETVECTOR_P_H
#define VORLIN_FASTINFOSETVECTOR_P_H

#include "containers/FastInfosetQName_p.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

VORLIN_BEGIN_NAMESPACE

// Growable tables of the decoder's vocabulary, indexed by position.
class VORLIN_FASTINFOSET_EXPORT FastInfosetVector
{
public:
    FastInfosetVector() = default;
    virtual ~FastInfosetVector();
    virtual void attachReadOnly(FastInfosetVector *table, bool clear) = 0;
    virtual void clear() = 0;

    int size() const { return m_size; }
    int readOnlySize() const { return m_readOnlySize; }
    int maximumCapacity() const { return m_maximumCapacity; }
    void setMaximumCapacity(int maximum) { m_maximumCapacity = maximum; }
    bool isFull() const { return m_size >= m_maximumCapacity; }

protected:
    // The allocated length to use for one more entry; throws when the table is at its maximum.
    int grownLength(int allocated) const;

    int m_size = 0;
    int m_readOnlySize = 0;
    int m_maximumCapacity = 2147483647;
};

class VORLIN_FASTINFOSET_EXPORT FastInfosetStringVector : public FastInfosetVector
{
public:
    FastInfosetStringVector(int initialCapacity, int maximumCapacity, bool clearFlag);
    ~FastInfosetStringVector() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;
    int append(const QString &s);
    const QString &at(int i) const { return m_entries.at(i); }
    const QString *constData() const { return m_entries.constData(); }
    int allocatedLength() const { return int(m_entries.size()); }
    QList<QString> completeList() const;

private:
    QList<QString> m_entries;
    FastInfosetStringVector *m_readOnly = nullptr;
    bool m_clearFlag;
};

class VORLIN_FASTINFOSET_EXPORT QualifiedNameVector : public FastInfosetVector
{
public:
    QualifiedNameVector(int initialCapacity, int maximumCapacity);
    ~QualifiedNameVector() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;
    void append(FastInfosetQName *name);
    FastInfosetQName *at(int i) const { return m_entries.at(i); }
    int allocatedLength() const { return int(m_entries.size()); }

private:
    QList<FastInfosetQName *> m_entries;
    QualifiedNameVector *m_readOnly = nullptr;
};

// Character-content chunks in one contiguous buffer with (offset, length) entries.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStringBuffer : public FastInfosetVector
{
public:
    FastInfosetStringBuffer(int initialCapacity, int maximumCapacity, int initialCharacters, int maximumCharacters);
    ~FastInfosetStringBuffer() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;

    void reserveCharacters(int n)
    {
        if (qint64(m_characterPosition) + n >= m_characters.size())
            growCharacters(n);
    }
    Q_ALWAYS_INLINE void appendLength(int n)
    {
        if (Q_LIKELY(m_size < int(m_entries.size())))
            m_entries[m_size++] = quint64(quint32(m_characterPosition)) | (quint64(quint32(n)) << 32);
        else
            addEntry(n);
        m_characterPosition += n;
    }
    void appendCharacters(const QChar *chars, int n);
    QString stringAt(int i) const { return viewAt(i).toString(); }
    QStringView viewAt(int i) const
    {
        const quint64 e = m_entries.at(i);
        return QStringView(m_characters.constData() + int(e & 0xFFFFFFFFu), int(e >> 32));
    }
    QChar *characterBuffer() { return m_characters.data(); }
    int characterBufferLength() const { return int(m_characters.size()); }
    int characterPosition() const { return m_characterPosition; }
    int allocatedLength() const { return int(m_entries.size()); }

private:
    void growCharacters(int n);
    void addEntry(int n);

    int m_maximumCharacters;
    QList<quint64> m_entries;
    QString m_characters;
    int m_characterPosition = 0;
    FastInfosetStringBuffer *m_readOnly = nullptr;
    int m_readOnlyCharacterPosition = 0;
};

struct PrefixScopeBinding
{
    PrefixScopeBinding *next = nullptr;
    int declarationMark = -1;
    int namespaceIndex = -1;
    QString prefix;
    QString namespaceName;
    int lookupBucket = -1;
};

struct PrefixLookupEntry
{
    PrefixLookupEntry *next = nullptr;
    int slot = -1;
};

// The decoder's prefix table; also tracks the namespace each prefix slot is bound
// to in the current element scope. Slot 0 is the empty prefix, 1 is "xml".
class VORLIN_FASTINFOSET_EXPORT FastInfosetPrefixVector : public FastInfosetVector
{
public:
    FastInfosetPrefixVector(int initialCapacity, int maximumCapacity);
    ~FastInfosetPrefixVector() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;

    int append(const QString &prefix);
    const QString &at(int i) const { return m_prefixes.at(i); }
    int currentNamespaceIndex(int slot) const { return m_currentNamespace.at(slot); }
    int slotCount() const { return int(m_currentNamespace.size()); }
    int freeBindings() const;
    int freeLookupEntries() const;

    void resetDeclarationMarks();
    void declareScope(int prefixIndex, int namespaceIndex);
    void declareScopeWithPrefix(
            const QString &prefix, const QString &namespaceName, int prefixIndex, int namespaceIndex);
    void closeScope(int prefixIndex);
    void closeScopeWithPrefix(int prefixIndex);
    QString namespaceForPrefix(const QString &prefix) const;
    QString prefixForNamespace(const QString &namespaceName) const;
    void prefixesForNamespace(const QString &namespaceName, QStringList &list) const;
    void resetCompletely();

    int declarationCounter = 0;

private:
    PrefixScopeBinding *takeBinding();
    PrefixLookupEntry *takeLookupEntry();
    PrefixScopeBinding *declare(int prefixIndex, int namespaceIndex);
    void releaseAll();
    void fillPools();
    void buildBuiltIns();
    void ensureSlots(int count);
    static int bucketOf(const QString &prefix);

    QList<int> m_currentNamespace;
    QList<QString> m_prefixes;
    QList<PrefixScopeBinding *> m_bindings;
    PrefixLookupEntry *m_lookup[64] = {};
    FastInfosetPrefixVector *m_readOnly = nullptr;
    PrefixLookupEntry *m_freeLookup = nullptr;
    PrefixScopeBinding *m_freeBindings = nullptr;
    int m_initialCapacity;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETVECTOR_P_H
