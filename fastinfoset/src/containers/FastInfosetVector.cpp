#include "containers/FastInfosetVector_p.h"
#include "containers/FastInfosetHash_p.h"
#include "errors/FastInfosetMessages_p.h"

#include <algorithm>

VORLIN_BEGIN_NAMESPACE

namespace {

// The prefix vector keeps its scope bindings and lookup entries on singly linked free lists.
template<typename Node>
void giveBack(Node *&freeList, Node *node)
{
    node->next = freeList;
    freeList = node;
}

template<typename Node>
void addFresh(Node *&freeList, int count)
{
    for (int i = 0; i < count; ++i)
        giveBack(freeList, new Node);
}

template<typename Node>
Node *takeFrom(Node *&freeList)
{
    if (!freeList)
        addFresh(freeList, 17);
    Node *node = freeList;
    freeList = node->next;
    *node = Node();
    return node;
}

template<typename Node>
void deleteAll(Node *&freeList)
{
    while (freeList) {
        Node *next = freeList->next;
        delete freeList;
        freeList = next;
    }
}

template<typename Node>
int lengthOf(const Node *freeList)
{
    int n = 0;
    for (const Node *node = freeList; node; node = node->next)
        ++n;
    return n;
}

} // namespace

FastInfosetVector::~FastInfosetVector() = default;

int FastInfosetVector::grownLength(int allocated) const
{
    if (m_size < allocated)
        return allocated;
    if (m_size >= m_maximumCapacity)
        vln_fiThrow<FastInfosetMiscError>("Array has reached maximum capacity.");
    return int(std::min<qint64>(qint64(m_size) * 3 / 2 + 1, m_maximumCapacity));
}

// FastInfosetStringVector

FastInfosetStringVector::FastInfosetStringVector(int initialCapacity, int maximumCapacity, bool clearFlag)
    : m_clearFlag(clearFlag)
{
    m_maximumCapacity = maximumCapacity;
    m_entries.resize(std::max(0, initialCapacity));
}

FastInfosetStringVector::~FastInfosetStringVector() = default;

int FastInfosetStringVector::append(const QString &s)
{
    const int length = grownLength(int(m_entries.size()));
    if (length != m_entries.size())
        m_entries.resize(length);
    m_entries[m_size++] = s;
    return m_size;
}

void FastInfosetStringVector::clear()
{
    if (m_clearFlag) {
        for (int i = m_readOnlySize; i < m_size; ++i)
            m_entries[i] = QString();
    }
    m_size = m_readOnlySize;
}

QList<QString> FastInfosetStringVector::completeList() const
{
    if (!m_readOnly)
        return m_entries;
    QList<QString> list = m_readOnly->completeList();
    list.resize(m_readOnlySize + m_entries.size());
    return list;
}

void FastInfosetStringVector::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<FastInfosetStringVector *>(table);
    if (!other)
        return;
    m_readOnly = other;
    m_readOnlySize = other->size();
    if (clearOwn)
        clear();
    m_entries = completeList();
    m_size = m_readOnlySize;
}

// QualifiedNameVector

QualifiedNameVector::QualifiedNameVector(int initialCapacity, int maximumCapacity)
{
    m_maximumCapacity = maximumCapacity;
    m_entries.resize(std::max(0, initialCapacity));
}

QualifiedNameVector::~QualifiedNameVector()
{
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
}

void QualifiedNameVector::append(FastInfosetQName *name)
{
    int length = 0;
    try {
        length = grownLength(int(m_entries.size()));
    } catch (...) {
        delete name;
        throw;
    }
    if (length != m_entries.size())
        m_entries.resize(length);
    m_entries[m_size++] = name;
}

void QualifiedNameVector::clear()
{
    // Only the names this table made are destroyed; a read-only partner keeps its own.
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
    m_entries.resize(m_readOnlySize);
    m_size = m_readOnlySize;
}

void QualifiedNameVector::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<QualifiedNameVector *>(table);
    if (!other)
        return;
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
    m_readOnly = other;
    m_readOnlySize = other->size();
    Q_UNUSED(clearOwn);
    m_entries = other->m_entries.mid(0, other->size());
    m_size = m_readOnlySize;
}

// FastInfosetStringBuffer

FastInfosetStringBuffer::FastInfosetStringBuffer(
        int initialCapacity, int maximumCapacity, int initialCharacters, int maximumCharacters)
    : m_maximumCharacters(maximumCharacters)
{
    m_maximumCapacity = maximumCapacity;
    m_entries.resize(std::max(0, initialCapacity));
    m_characters.resize(std::max(0, initialCharacters));
}

FastInfosetStringBuffer::~FastInfosetStringBuffer() = default;

namespace {
// By the factor while the block stays within 64 MB, so a growing table is moved rarely; twofold
// beyond; never past the maximum.
qsizetype roomFor(qsizetype length, qsizetype capacity, qsizetype maximum, int elementSize, int factor)
{
    const qsizetype large = (qsizetype(64) << 20) / elementSize;
    const qsizetype grown = capacity * factor <= large ? capacity * factor : capacity * 2;
    return std::max(length, std::min(grown, maximum));
}
} // namespace

void FastInfosetStringBuffer::growCharacters(int n)
{
    if (m_characterPosition >= m_maximumCharacters || qint64(m_characterPosition) + n > m_maximumCharacters)
        vln_fiThrow<FastInfosetMiscError>("Maximum number of characters is reached.");
    const qint64 wanted = (qint64(m_characterPosition) + n) * 3 / 2 + 1;
    const int length = int(std::min<qint64>(wanted, m_maximumCharacters));
    // The room behind the length grows in large steps: a long document moves its characters a few
    // times into fresh blocks rather than reallocating in place at every step, which maps new pages.
    if (length > m_characters.capacity())
        m_characters.reserve(roomFor(length, m_characters.capacity(), m_maximumCharacters, sizeof(QChar), 4));
    m_characters.resize(length);
}

void FastInfosetStringBuffer::addEntry(int n)
{
    const int length = grownLength(int(m_entries.size()));
    if (length != m_entries.size()) {
        // As for the characters, in larger steps: the characters then grow more often than the
        // entries, and a block that was placed last can grow where it lies.
        if (length > m_entries.capacity())
            m_entries.reserve(roomFor(length, m_entries.capacity(), m_maximumCapacity, sizeof(quint64), 16));
        m_entries.resize(length);
    }
    m_entries[m_size++] = quint64(quint32(m_characterPosition)) | (quint64(quint32(n)) << 32);
}

void FastInfosetStringBuffer::appendCharacters(const QChar *chars, int n)
{
    if (qint64(m_characterPosition) + n >= m_characters.size())
        growCharacters(n);
    addEntry(n);
    std::copy(chars, chars + n, m_characters.data() + m_characterPosition);
    m_characterPosition += n;
}

void FastInfosetStringBuffer::clear()
{
    m_characterPosition = m_readOnlyCharacterPosition;
    m_size = m_readOnlySize;
}

void FastInfosetStringBuffer::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<FastInfosetStringBuffer *>(table);
    if (!other)
        return;
    m_readOnly = other;
    m_readOnlySize = other->size();
    m_readOnlyCharacterPosition = other->m_characterPosition;
    if (clearOwn)
        clear();
    const QString ownChars = m_characters;
    m_characters = other->m_characters.left(m_readOnlyCharacterPosition);
    m_characters.resize(m_readOnlyCharacterPosition + ownChars.size());
    QList<quint64> entries = other->m_entries.mid(0, m_readOnlySize);
    entries.resize(m_readOnlySize + m_entries.size());
    m_entries = entries;
    m_characterPosition = m_readOnlyCharacterPosition;
    m_size = m_readOnlySize;
}

// FastInfosetPrefixVector

FastInfosetPrefixVector::FastInfosetPrefixVector(int initialCapacity, int maximumCapacity)
    : m_initialCapacity(std::max(0, initialCapacity))
{
    m_maximumCapacity = maximumCapacity;
    m_prefixes.resize(m_initialCapacity);
    m_currentNamespace.fill(0, m_initialCapacity + 2);
    m_bindings.fill(nullptr, m_initialCapacity + 2);
    fillPools();
    buildBuiltIns();
}

FastInfosetPrefixVector::~FastInfosetPrefixVector()
{
    releaseAll();
    deleteAll(m_freeBindings);
    deleteAll(m_freeLookup);
}

int FastInfosetPrefixVector::bucketOf(const QString &prefix)
{
    return int(FastInfosetHash::mixedHash(prefix) & 63u);
}

void FastInfosetPrefixVector::fillPools()
{
    addFresh(m_freeBindings, m_initialCapacity + 1);
    addFresh(m_freeLookup, m_initialCapacity + 1);
}

PrefixScopeBinding *FastInfosetPrefixVector::takeBinding()
{
    return takeFrom(m_freeBindings);
}

PrefixLookupEntry *FastInfosetPrefixVector::takeLookupEntry()
{
    return takeFrom(m_freeLookup);
}

void FastInfosetPrefixVector::buildBuiltIns()
{
    PrefixScopeBinding *empty = takeBinding();
    empty->namespaceIndex = 0;
    empty->lookupBucket = bucketOf(QString());
    m_bindings[0] = empty;
    m_currentNamespace[0] = 0;
    PrefixLookupEntry *e0 = takeLookupEntry();
    e0->slot = 0;
    m_lookup[empty->lookupBucket] = e0;

    PrefixScopeBinding *xml = takeBinding();
    xml->namespaceIndex = 1;
    xml->prefix = QStringLiteral("xml");
    xml->namespaceName = FastInfosetMessages::xmlNamespaceName();
    xml->lookupBucket = bucketOf(xml->prefix);
    m_bindings[1] = xml;
    m_currentNamespace[1] = 1;
    PrefixLookupEntry *e1 = takeLookupEntry();
    e1->slot = 1;
    e1->next = m_lookup[xml->lookupBucket];
    m_lookup[xml->lookupBucket] = e1;
}

void FastInfosetPrefixVector::releaseAll()
{
    for (PrefixScopeBinding *&head : m_bindings) {
        while (head) {
            PrefixScopeBinding *next = head->next;
            delete head;
            head = next;
        }
    }
    for (PrefixLookupEntry *&head : m_lookup) {
        while (head) {
            PrefixLookupEntry *next = head->next;
            delete head;
            head = next;
        }
    }
}

void FastInfosetPrefixVector::ensureSlots(int count)
{
    if (m_currentNamespace.size() < count) {
        m_currentNamespace.resize(count, 0);
        m_bindings.resize(count, nullptr);
    }
}

int FastInfosetPrefixVector::append(const QString &prefix)
{
    const int length = grownLength(int(m_prefixes.size()));
    if (length != m_prefixes.size()) {
        m_prefixes.resize(length);
        ensureSlots(length + 2);
    }
    m_prefixes[m_size++] = prefix;
    return m_size;
}

int FastInfosetPrefixVector::freeBindings() const
{
    return lengthOf(m_freeBindings);
}

int FastInfosetPrefixVector::freeLookupEntries() const
{
    return lengthOf(m_freeLookup);
}

void FastInfosetPrefixVector::resetDeclarationMarks()
{
    for (int slot = 0; slot < m_bindings.size() && slot <= m_size + 1; ++slot) {
        if (m_bindings[slot])
            m_bindings[slot]->declarationMark = 0;
    }
    declarationCounter = 1;
}

PrefixScopeBinding *FastInfosetPrefixVector::declare(int prefixIndex, int namespaceIndex)
{
    PrefixScopeBinding *binding = takeBinding();
    const int slot = prefixIndex + 1;
    ensureSlots(slot + 1);
    PrefixScopeBinding *inner = m_bindings[slot];
    if (inner && inner->declarationMark >= declarationCounter) {
        giveBack(m_freeBindings, binding);
        vln_fiThrow<FastInfosetMiscError>("Duplicate namespace attribute entry.");
    }
    binding->declarationMark = declarationCounter;
    binding->namespaceIndex = namespaceIndex + 1;
    m_currentNamespace[slot] = binding->namespaceIndex;
    binding->next = inner;
    if (inner)
        inner->declarationMark = 0;
    m_bindings[slot] = binding;
    return binding;
}

void FastInfosetPrefixVector::declareScope(int prefixIndex, int namespaceIndex)
{
    declare(prefixIndex, namespaceIndex);
}

void FastInfosetPrefixVector::declareScopeWithPrefix(
        const QString &prefix, const QString &namespaceName, int prefixIndex, int namespaceIndex)
{
    PrefixScopeBinding *binding = declare(prefixIndex, namespaceIndex);
    binding->prefix = prefix;
    binding->namespaceName = namespaceName;
    binding->lookupBucket = bucketOf(prefix);
    PrefixLookupEntry *entry = takeLookupEntry();
    entry->slot = prefixIndex + 1;
    entry->next = m_lookup[binding->lookupBucket];
    m_lookup[binding->lookupBucket] = entry;
}

void FastInfosetPrefixVector::closeScope(int prefixIndex)
{
    const int slot = prefixIndex + 1;
    if (slot < 0 || slot >= m_bindings.size() || !m_bindings[slot])
        return;
    PrefixScopeBinding *binding = m_bindings[slot];
    m_bindings[slot] = binding->next;
    m_currentNamespace[slot] = binding->next ? binding->next->namespaceIndex : 0;
    giveBack(m_freeBindings, binding);
}

void FastInfosetPrefixVector::closeScopeWithPrefix(int prefixIndex)
{
    const int slot = prefixIndex + 1;
    if (slot < 0 || slot >= m_bindings.size() || !m_bindings[slot])
        return;
    PrefixScopeBinding *binding = m_bindings[slot];
    const int bucket = binding->lookupBucket;
    if (bucket >= 0) {
        PrefixLookupEntry **link = &m_lookup[bucket];
        while (*link && (*link)->slot != slot)
            link = &(*link)->next;
        if (PrefixLookupEntry *entry = *link) {
            *link = entry->next;
            giveBack(m_freeLookup, entry);
        }
    }
    binding->prefix.clear();
    binding->namespaceName.clear();
    closeScope(prefixIndex);
}

QString FastInfosetPrefixVector::namespaceForPrefix(const QString &prefix) const
{
    for (const PrefixLookupEntry *e = m_lookup[bucketOf(prefix)]; e; e = e->next) {
        const PrefixScopeBinding *b = m_bindings.value(e->slot);
        if (b && b->prefix == prefix)
            return b->namespaceName;
    }
    return QString();
}

QString FastInfosetPrefixVector::prefixForNamespace(const QString &namespaceName) const
{
    for (int slot = 1; slot <= m_size + 1 && slot < m_bindings.size(); ++slot) {
        const PrefixScopeBinding *b = m_bindings[slot];
        if (b && b->namespaceName == namespaceName)
            return b->prefix;
    }
    return QString();
}

void FastInfosetPrefixVector::prefixesForNamespace(const QString &namespaceName, QStringList &list) const
{
    for (int slot = 1; slot <= m_size + 1 && slot < m_bindings.size(); ++slot) {
        const PrefixScopeBinding *b = m_bindings[slot];
        if (b && b->namespaceName == namespaceName)
            list.append(b->prefix);
    }
}

void FastInfosetPrefixVector::clear()
{
    for (int i = m_readOnlySize; i < m_size; ++i)
        m_prefixes[i] = QString();
    m_size = m_readOnlySize;
}

void FastInfosetPrefixVector::resetCompletely()
{
    releaseAll();
    deleteAll(m_freeBindings);
    deleteAll(m_freeLookup);
    m_currentNamespace.fill(0);
    fillPools();
    buildBuiltIns();
    declarationCounter = 0;
    clear();
}

void FastInfosetPrefixVector::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<FastInfosetPrefixVector *>(table);
    if (!other)
        return;
    m_readOnlySize = other->size();
    m_readOnly = other;
    resetCompletely();
    ensureSlots(int(m_currentNamespace.size()) + m_readOnlySize);
    if (clearOwn)
        clear();
    QList<QString> prefixes = other->m_prefixes.mid(0, m_readOnlySize);
    prefixes.resize(m_readOnlySize + m_prefixes.size());
    m_prefixes = prefixes;
    m_size = m_readOnlySize;
}

VORLIN_END_NAMESPACE
