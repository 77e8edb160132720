#include "containers/FastInfosetHash_p.h"
#include "containers/FastInfosetVector_p.h"

#include <algorithm>

#include <QtCore/QHash>
#include <climits>
#include <new>

VORLIN_BEGIN_NAMESPACE

FastInfosetHash::FastInfosetHash() = default;

FastInfosetHash::FastInfosetHash(int initialCapacity, float loadFactor)
{
    if (initialCapacity > MaximumCapacity || initialCapacity < 0)
        initialCapacity = MaximumCapacity;
    if (loadFactor <= 0.0f)
        loadFactor = 0.75f;
    if (initialCapacity == 16) {
        m_capacity = 16;
        m_loadFactor = 0.75f;
        m_threshold = 12;
        return;
    }
    int capacity = 1;
    while (capacity < initialCapacity)
        capacity <<= 1;
    m_capacity = capacity;
    m_loadFactor = loadFactor;
    m_threshold = int(float(capacity) * loadFactor);
}

FastInfosetHash::~FastInfosetHash() = default;

uint FastInfosetHash::plainHash(QStringView key)
{
    return uint(qHash(key, 0));
}

uint FastInfosetHash::mixedHash(QStringView key)
{
    uint h = plainHash(key);
    h += ~(h << 9);
    h ^= (h >> 14);
    h += (h << 4);
    h ^= (h >> 10);
    return h;
}

template<class Bucket>
void FastInfosetHash::grow(std::vector<Bucket *> &table, int sizeBefore)
{
    if (sizeBefore < m_threshold)
        return;
    if (int(table.size()) >= MaximumCapacity) {
        m_threshold = INT_MAX;
        return;
    }
    const int capacity = int(table.size()) * 2;
    std::vector<Bucket *> grown(size_t(capacity), nullptr);
    for (Bucket *head : table) {
        Bucket *b = head;
        while (b) {
            Bucket *next = b->next;
            const size_t slot = b->hash & uint(capacity - 1);
            b->next = grown[slot];
            grown[slot] = b;
            b = next;
        }
    }
    table.swap(grown);
    m_capacity = capacity;
    m_threshold = int(float(capacity) * m_loadFactor);
}

template<class Bucket>
void FastInfosetHash::destroyTable(std::vector<Bucket *> &table)
{
    for (Bucket *&head : table) {
        Bucket *b = head;
        while (b) {
            Bucket *next = b->next;
            delete b;
            b = next;
        }
        head = nullptr;
    }
}

// FastInfosetStringHash

void *vln_fiTakeBlock(size_t bytes)
{
    if (bytes >= BlockPool::LargeEntryBlock) {
        if (void *block = BlockPool::takeEntries(bytes))
            return block;
    }
    return ::operator new(bytes);
}

void vln_fiGiveBlock(void *block, size_t bytes)
{
    if (bytes >= BlockPool::LargeEntryBlock)
        BlockPool::giveEntries(block, bytes);
    else
        ::operator delete(block);
}

FastInfosetStringHash::FastInfosetStringHash() : m_table(size_t(m_capacity), Slot {nullptr, 0, 0}) { }

FastInfosetStringHash::FastInfosetStringHash(int initialCapacity, float loadFactor)
    : FastInfosetHash(initialCapacity, loadFactor), m_table(size_t(m_capacity), Slot {nullptr, 0, 0})
{ }

FastInfosetStringHash::~FastInfosetStringHash()
{
    releaseSlabs();
}

void FastInfosetStringHash::releaseSlabs()
{
    for (const Slab &slab : m_slabs) {
        for (int i = 0; i < slab.size; ++i)
            slab.buckets[i].~FastInfosetStringHashBucket();
        vln_fiGiveBlock(slab.buckets, size_t(slab.size) * sizeof(FastInfosetStringHashBucket));
    }
    m_slabs.clear();
}

FastInfosetStringHashBucket *FastInfosetStringHash::newBucket()
{
    if (m_slab < m_slabs.size() && m_slabUsed == m_slabs[m_slab].size) {
        ++m_slab;
        m_slabUsed = 0;
    }
    if (m_slab == m_slabs.size()) {
        // As many buckets as the map holds so far, within bounds.
        const int size = std::clamp(m_size, 64, 65536);
        auto *buckets = static_cast<FastInfosetStringHashBucket *>(
                vln_fiTakeBlock(size_t(size) * sizeof(FastInfosetStringHashBucket)));
        for (int i = 0; i < size; ++i)
            new (buckets + i) FastInfosetStringHashBucket {0, 0, QString(), nullptr};
        m_slabs.push_back({buckets, size});
    }
    return &m_slabs[m_slab].buckets[size_t(m_slabUsed++)];
}

void FastInfosetStringHash::link(FastInfosetStringHashBucket *bucket)
{
    Slot &slot = m_table[bucket->hash & uint(m_table.size() - 1)];
    bucket->next = slot.head;
    slot.head = bucket;
    slot.headHash = bucket->hash;
    ++slot.length;
}

void FastInfosetStringHash::unlink(FastInfosetStringHashBucket *bucket)
{
    Slot &slot = m_table[bucket->hash & uint(m_table.size() - 1)];
    FastInfosetStringHashBucket **at = &slot.head;
    while (*at && *at != bucket)
        at = &(*at)->next;
    if (!*at)
        return;
    *at = bucket->next;
    bucket->next = nullptr;
    --slot.length;
    if (slot.head)
        slot.headHash = slot.head->hash;
}

void FastInfosetStringHash::growTable(int sizeBefore)
{
    if (sizeBefore < m_threshold)
        return;
    if (int(m_table.size()) >= MaximumCapacity) {
        m_threshold = INT_MAX;
        return;
    }
    const int capacity = int(m_table.size()) * 2;
    SlotTable old(size_t(capacity), Slot {nullptr, 0, 0});
    old.swap(m_table);
    // Old chains in order, each from its head, every bucket pushed at the head of its new chain.
    // A new chain is fed by one old chain only, so a bucket that was alone is alone again: it is
    // placed from its slot without a visit.
    const uint mask = uint(capacity - 1);
    for (const Slot &slot : old) {
        if (slot.length == 1) {
            m_table[slot.headHash & mask] = slot;
            continue;
        }
        FastInfosetStringHashBucket *b = slot.head;
        while (b) {
            FastInfosetStringHashBucket *next = b->next;
            link(b);
            b = next;
        }
    }
    m_capacity = capacity;
    m_threshold = int(float(capacity) * m_loadFactor);
}

void FastInfosetStringHash::insert(const QString &key, uint hash)
{
    FastInfosetStringHashBucket *bucket = newBucket();
    bucket->hash = hash;
    bucket->index = m_nextIndex++;
    bucket->key = key;
    link(bucket);
    const int before = m_size++;
    growTable(before);
}

void FastInfosetStringHash::add(const QString &key)
{
    insert(key, mixedHash(key));
    m_totalCharacters += int(key.size());
}

int FastInfosetStringHash::lookupHashed(const QString &key, uint hash) const
{
    if (m_readOnly) {
        const int index = m_readOnly->lookupHashed(key, hash);
        if (index >= 0)
            return index;
    }
    const Slot &slot = m_table[hash & uint(m_table.size() - 1)];
    if (slot.length == 0 || (slot.length == 1 && slot.headHash != hash))
        return -1;
    for (const FastInfosetStringHashBucket *b = slot.head; b; b = b->next) {
        if (b->hash == hash && b->key == key)
            return b->index;
    }
    return -1;
}

int FastInfosetStringHash::lookupOrAdd(const QString &key)
{
    const uint hash = mixedHash(key);
    const int index = lookupHashed(key, hash);
    if (index >= 0)
        return index;
    insert(key, hash);
    m_totalCharacters += int(key.size());
    return -1;
}

int FastInfosetStringHash::lookup(const QString &key)
{
    if (m_lastHit && m_lastHit->key == key)
        return m_lastHit->index;
    const uint hash = mixedHash(key);
    if (m_readOnly) {
        const int index = m_readOnly->lookupHashed(key, hash);
        if (index >= 0)
            return index;
    }
    for (FastInfosetStringHashBucket *b = m_table[hash & uint(m_table.size() - 1)].head; b; b = b->next) {
        if (b->hash == hash && b->key == key) {
            m_lastHit = b;
            return b->index;
        }
    }
    return -1;
}

void FastInfosetStringHash::clear()
{
    // Every bucket goes; the slabs stay for the next keys.
    for (size_t s = 0; s < m_slabs.size() && s <= m_slab; ++s) {
        const int used = s < m_slab ? m_slabs[s].size : m_slabUsed;
        for (int i = 0; i < used; ++i) {
            m_slabs[s].buckets[i].key = QString();
            m_slabs[s].buckets[i].next = nullptr;
        }
    }
    m_slab = 0;
    m_slabUsed = 0;
    std::fill(m_table.begin(), m_table.end(), Slot {nullptr, 0, 0});
    m_lastHit = nullptr;
    m_size = 0;
    m_totalCharacters = 0;
    m_nextIndex = m_readOnlySize;
}

void FastInfosetStringHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    m_readOnly = dynamic_cast<FastInfosetStringHash *>(map);
    if (m_readOnly) {
        m_readOnlySize = m_readOnly->count();
        m_nextIndex = m_size + m_readOnlySize;
        if (clearOwn)
            clear();
    } else {
        m_readOnlySize = 0;
        m_nextIndex = m_size;
    }
}

// FastInfosetStringAnchorHash

FastInfosetStringAnchorHash::FastInfosetStringAnchorHash(const QString &fixedKey, int initialCapacity, float loadFactor)
    : FastInfosetStringHash(initialCapacity, loadFactor)
{
    // The fixed bucket lives outside the slabs, so clearing the others leaves it.
    m_fixed = new FastInfosetStringHashBucket {mixedHash(fixedKey), m_nextIndex++, fixedKey, nullptr};
    link(m_fixed);
    const int before = m_size++;
    growTable(before);
}

FastInfosetStringAnchorHash::~FastInfosetStringAnchorHash()
{
    delete m_fixed;
}

void FastInfosetStringAnchorHash::unlinkFixed()
{
    if (m_fixed)
        unlink(m_fixed);
}

void FastInfosetStringAnchorHash::removeFixedBucket()
{
    unlinkFixed();
    delete m_fixed;
    m_fixed = nullptr;
    --m_size;
}

void FastInfosetStringAnchorHash::clear()
{
    const int total = m_totalCharacters;
    unlinkFixed();
    FastInfosetStringHash::clear();
    m_totalCharacters = total;
    if (m_fixed) {
        m_fixed->index = m_readOnlySize;
        link(m_fixed);
        m_size = 1;
        m_nextIndex = m_readOnlySize + 1;
    }
}

void FastInfosetStringAnchorHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    auto *other = dynamic_cast<FastInfosetStringAnchorHash *>(map);
    if (other && other->m_fixed)
        other->removeFixedBucket();
    m_readOnly = dynamic_cast<FastInfosetStringHash *>(map);
    if (m_readOnly) {
        m_readOnlySize = m_readOnly->count();
        m_nextIndex = m_readOnlySize + m_size;
        if (clearOwn)
            clear();
    } else {
        m_readOnlySize = 0;
    }
}

// WideCharBufferHash

WideCharBufferHash::WideCharBufferHash() : m_table(size_t(m_capacity), Slot {0, -1}) { }


WideCharBufferHash::WideCharBufferHash(int initialCapacity, float loadFactor)
    : FastInfosetHash(initialCapacity, loadFactor), m_table(size_t(m_capacity), Slot {0, -1})
{ }

WideCharBufferHash::~WideCharBufferHash() = default;

int WideCharBufferHash::lookupHashed(QStringView run, uint hash, size_t *freeSlot) const
{
    if (m_readOnly) {
        const int index = m_readOnly->lookupHashed(run, hash);
        if (index >= 0)
            return index;
    }
    const size_t mask = m_table.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_table[i];
        if (slot.bucket < 0) {
            if (freeSlot)
                *freeSlot = i;
            return -1;
        }
        if (slot.hash == hash) {
            const WideCharBufferHashBucket &bucket = m_buckets[slot.bucket];
            if (CharacterBlocks::sizeOf(bucket.characters) == run.size()
                    && std::equal(run.begin(), run.end(), m_characters.characters(bucket.characters)))
                return bucket.index;
        }
    }
}

int WideCharBufferHash::lookup(const QChar *chars, int start, int length) const
{
    const QStringView run(chars + start, length);
    return lookupHashed(run, plainHash(run));
}

int WideCharBufferHash::lookupOrAdd(const QChar *chars, int start, int length)
{
    const QStringView run(chars + start, length);
    const uint hash = plainHash(run);
    size_t free = 0;
    const int index = lookupHashed(run, hash, &free);
    if (index >= 0)
        return index;
    m_buckets.append(WideCharBufferHashBucket {hash, m_readOnlySize + m_size, m_characters.add(run)});
    m_table[free] = Slot {hash, m_buckets.size() - 1};
    m_totalCharacters += length;
    growTable(m_size++);
    return -1;
}

// Probing needs free slots: past the largest table the load still stays below one half,
// as the encoder adds at most 2^20 entries.
void WideCharBufferHash::growTable(int sizeBefore)
{
    // The threshold of the map, but never fuller than three quarters.
    if (sizeBefore < m_threshold && size_t(sizeBefore + 1) * 4 < m_table.size() * 3)
        return;
    if (int(m_table.size()) >= 2 * MaximumCapacity) {
        m_threshold = INT_MAX;
        return;
    }
    const int capacity = int(m_table.size()) * 2;
    m_table.resize(size_t(capacity), Slot {0, -1});
    const size_t mask = size_t(capacity - 1);
    PooledArray<Slot> &table = m_table;
    for (int b = 0; b < m_buckets.size(); ++b) {
        const uint hash = m_buckets[b].hash;
        size_t i = hash & mask;
        while (table[i].bucket >= 0)
            i = (i + 1) & mask;
        table[i] = Slot {hash, int(b)};
    }
    m_capacity = capacity;
    m_threshold = qMin(int(float(capacity) * m_loadFactor), capacity / 2 + capacity / 4);
}

void WideCharBufferHash::clear()
{
    std::fill(m_table.begin(), m_table.end(), Slot {0, -1});
    m_buckets.truncate(0);
    m_characters.clear();
    m_size = 0;
    m_totalCharacters = 0;
}

void WideCharBufferHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    m_readOnly = dynamic_cast<WideCharBufferHash *>(map);
    m_readOnlySize = m_readOnly ? m_readOnly->count() : 0;
    if (m_readOnly && clearOwn)
        clear();
}

// FastInfosetQNameHash

FastInfosetQNameHashBucket::FastInfosetQNameHashBucket(const QString &name, uint h)
    : localName(name), hash(h), names(new FastInfosetQName *[1]), allocated(1), count(0)
{ }

FastInfosetQNameHashBucket::~FastInfosetQNameHashBucket()
{
    for (int i = 0; i < count; ++i)
        delete names[i];
    delete[] names;
}

void FastInfosetQNameHashBucket::append(FastInfosetQName *name)
{
    if (count == allocated) {
        const int grown = count * 3 / 2 + 1;
        auto **list = new FastInfosetQName *[size_t(grown)];
        std::copy(names, names + count, list);
        delete[] names;
        names = list;
        allocated = grown;
    }
    names[count++] = name;
}

FastInfosetQNameHash::FastInfosetQNameHash() : m_table(size_t(m_capacity), nullptr) { }

FastInfosetQNameHash::FastInfosetQNameHash(int initialCapacity, float loadFactor)
    : FastInfosetHash(initialCapacity, loadFactor), m_table(size_t(m_capacity), nullptr)
{ }

FastInfosetQNameHash::~FastInfosetQNameHash()
{
    destroyTable(m_table);
}

FastInfosetQNameHashBucket *FastInfosetQNameHash::find(const QString &localName, uint hash) const
{
    if (m_readOnly) {
        if (FastInfosetQNameHashBucket *b = m_readOnly->find(localName, hash))
            return b;
    }
    for (FastInfosetQNameHashBucket *b = m_table[hash & uint(m_table.size() - 1)]; b; b = b->next) {
        if (b->hash == hash && b->localName == localName)
            return b;
    }
    return nullptr;
}

FastInfosetQNameHashBucket *FastInfosetQNameHash::obtainBucket(const QString &localName)
{
    const uint hash = plainHash(localName);
    if (FastInfosetQNameHashBucket *b = find(localName, hash))
        return b;
    const size_t slot = hash & uint(m_table.size() - 1);
    auto *bucket = new FastInfosetQNameHashBucket(localName, hash);
    bucket->next = m_table[slot];
    m_table[slot] = bucket;
    const int before = m_size++;
    grow(m_table, before);
    return bucket;
}

FastInfosetQNameHashBucket *FastInfosetQNameHash::obtainOwnBucket(const QString &localName)
{
    FastInfosetQNameHash *readOnly = m_readOnly;
    m_readOnly = nullptr;
    FastInfosetQNameHashBucket *bucket = obtainBucket(localName);
    m_readOnly = readOnly;
    return bucket;
}

void FastInfosetQNameHash::clear()
{
    destroyTable(m_table);
    m_size = 0;
    m_nextIndex = m_readOnly ? m_readOnly->m_nextIndex : 0;
}

void FastInfosetQNameHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    m_readOnly = dynamic_cast<FastInfosetQNameHash *>(map);
    if (m_readOnly) {
        m_readOnlySize = m_readOnly->count();
        m_nextIndex = m_readOnly->m_nextIndex;
        if (clearOwn)
            clear();
    } else {
        m_readOnlySize = 0;
        m_nextIndex = 0;
    }
}

VORLIN_END_NAMESPACE
