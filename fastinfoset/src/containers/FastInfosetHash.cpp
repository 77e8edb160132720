/*
 * Gives strings, character runs and qualified names their table entries and finds them again. The
 * string and run maps probe slot by slot through one array, while the name map chains buckets from
 * each slot. A map can have a read-only map of its own type attached, which is searched first and
 * whose entries come before its own in the numbering. One hash serves both maps, so they must hash
 * alike. Table lengths are powers of two, so a mask picks the slot, and probing ends only at a
 * free slot, which is why the growth rules matter for more than speed.
 */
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
    // A negative capacity is treated like one that is too large.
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
    // Rounded up to a power of two, as the slot masks need: 100 becomes 128, with a threshold of
    // 96 at load factor 0.75. Zero becomes 1.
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
    // The fixed seed gives a key the same hash in each map, so a hash computed once can be passed
    // on to the read-only map.
    return uint(qHash(key, 0));
}

uint FastInfosetHash::mixedHash(QStringView key)
{
    uint h = plainHash(key);
    // The slot comes from the low bits alone, so these steps let the other bits influence them.
    h += ~(h << 9);
    h ^= (h >> 14);
    h += (h << 4);
    h ^= (h >> 10);
    return h;
}

template<class Bucket>
void FastInfosetHash::grow(std::vector<Bucket *> &table, int sizeBefore)
{
    // Takes the size before the insertion: with a threshold of 12, the thirteenth entry doubles
    // the table.
    if (sizeBefore < m_threshold)
        return;
    if (int(table.size()) >= MaximumCapacity) {
        // At the largest size the chains just get longer, and this threshold ends further
        // attempts.
        m_threshold = INT_MAX;
        return;
    }
    const int capacity = int(table.size()) * 2;
    std::vector<Bucket *> grown(size_t(capacity), nullptr);
    for (Bucket *head : table) {
        Bucket *b = head;
        while (b) {
            // Read first, because relinking overwrites b->next. Buckets are moved and not copied,
            // so pointers to them stay valid.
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
        // The table keeps its length with empty chains, so clear can go on using it.
        head = nullptr;
    }
}

// FastInfosetStringHash

void *vln_fiTakeBlock(size_t bytes)
{
    return BlockPool::allocate(bytes, true);
}

void vln_fiGiveBlock(void *block, size_t bytes)
{
    BlockPool::release(block, bytes, true);
}

// The base constructor has run by now, so m_capacity is set. A tag of 0 marks a free slot.
FastInfosetStringHash::FastInfosetStringHash() : m_table(size_t(m_capacity), FreeSlot), m_tags(size_t(m_capacity), 0)
{ }

FastInfosetStringHash::FastInfosetStringHash(int initialCapacity, float loadFactor)
    : FastInfosetHash(initialCapacity, loadFactor), m_table(size_t(m_capacity), FreeSlot),
      m_tags(size_t(m_capacity), 0)
{ }

FastInfosetStringHash::~FastInfosetStringHash() = default;

// Returns the index or -1. freeSlot is written only on a miss, and names the place for this key as
// long as the table does not change.
int FastInfosetStringHash::lookupHashed(QStringView key, uint hash, size_t *freeSlot) const
{
    if (m_readOnly) {
        const int index = m_readOnly->lookupHashed(key, hash);
        if (index >= 0)
            return index;
    }
    const size_t mask = m_table.size() - 1;
    const quint8 tag = tagOf(hash);
    // The probe wraps around: in 16 slots, hash 0x2F starts at slot 15 and goes on at 0. Without a
    // free slot, a search for an absent key would not end.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint8 t = m_tags[i];
        if (t == 0) {
            if (freeSlot)
                *freeSlot = i;
            return -1;
        }
        // The one-byte tag rules out most strangers before the slot itself is read. tagOf has to
        // return nonzero for this to work, as 0 means free.
        if (t == tag && matches(m_table[i], key, hash))
            return m_table[i].index;
    }
}

// Does not compare keys, so it suits callers that do not need to know whether the key is present.
size_t FastInfosetStringHash::freeSlotFor(uint hash) const
{
    const size_t mask = m_table.size() - 1;
    size_t i = hash & mask;
    while (m_tags[i])
        i = (i + 1) & mask;
    return i;
}

// Slot and tag must change together, since probes judge by the tag whether a slot is taken.
void FastInfosetStringHash::place(size_t slot, const Slot &entry)
{
    m_table[slot] = entry;
    m_tags[slot] = tagOf(entry.hash);
}

void FastInfosetStringHash::insert(QStringView key, uint hash, size_t freeSlot, int index)
{
    // The entry goes in before the table can grow, because freeSlot refers to the present layout.
    place(freeSlot, Slot {hash, index, m_characters.add(key)});
    // Growing moves entries, so the remembered slot could end up pointing to another key.
    m_hasLastHit = false;
    growTable(m_size++);
}

// The table doubles at the threshold, as every map does; slots are probed, so it also doubles
// before it is three quarters full, whatever the load factor, and past the largest capacity.
void FastInfosetStringHash::growTable(int sizeBefore)
{
    // In 16 slots, twelve entries are not crowded (48 > 48 is false), but the thirteenth is (52 >
    // 48).
    const bool crowded = size_t(sizeBefore + 1) * 4 > m_table.size() * 3;
    if (sizeBefore < m_threshold && !crowded)
        return;
    if (int(m_table.size()) >= MaximumCapacity) {
        m_threshold = INT_MAX;
        if (!crowded)
            return;
        // m_capacity stays as it is here, and with the threshold at INT_MAX only crowding causes
        // further growth.
        rehash(m_table.size() * 2);
        return;
    }
    const int capacity = int(m_table.size()) * 2;
    rehash(size_t(capacity));
    m_capacity = capacity;
    m_threshold = int(float(capacity) * m_loadFactor);
}

// length must be a power of two. It may equal the present length, which removeFixedKey uses to
// close a gap.
void FastInfosetStringHash::rehash(size_t length)
{
    PooledArray<Slot> old(length, FreeSlot);
    old.swap(m_table);
    PooledArray<quint8> oldTags(length, 0);
    oldTags.swap(m_tags);
    // The old slots in order: a run of them lands in order in the new table, so the writes go
    // forward through it instead of all over it.
    const size_t mask = length - 1;
    for (size_t j = 0; j < old.size(); ++j) {
        if (!oldTags[j])
            continue;
        const Slot &slot = old[j];
        // The stored hash is enough to place an entry, so no key text is read.
        size_t i = slot.hash & mask;
        while (m_tags[i])
            i = (i + 1) & mask;
        place(i, slot);
    }
    m_hasLastHit = false;
}

void FastInfosetStringHash::add(const QString &key)
{
    const uint hash = mixedHash(key);
    // No lookup comes first: a key that is already present gets a further entry and index.
    insert(key, hash, freeSlotFor(hash), m_nextIndex++);
    m_totalCharacters += int(key.size());
}

// Returns the index of a known key, from the read-only map too, or -1 after adding a new one. The
// -1 says the key was new, not that it failed.
int FastInfosetStringHash::lookupOrAdd(QStringView key, uint hash)
{
    size_t free = 0;
    const int index = lookupHashed(key, hash, &free);
    if (index >= 0)
        return index;
    insert(key, hash, free, m_nextIndex++);
    m_totalCharacters += int(key.size());
    return -1;
}

int FastInfosetStringHash::lookup(const QString &key)
{
    // A key asked for again, as names are, is answered without hashing.
    if (m_hasLastHit) {
        const Slot &slot = m_table[m_lastHit];
        // Sizes are compared first, so std::equal does not read past the stored characters.
        if (CharacterBlocks::sizeOf(slot.characters) == key.size()
                && std::equal(key.begin(), key.end(), m_characters.characters(slot.characters)))
            return slot.index;
    }
    return lookup(key, mixedHash(key));
}

// Probes like lookupHashed, but remembers the slot it hits for the next call.
int FastInfosetStringHash::lookup(QStringView key, uint hash)
{
    if (m_readOnly) {
        const int index = m_readOnly->lookupHashed(key, hash);
        // A read-only hit is not remembered, because m_lastHit counts slots of this map's own
        // table.
        if (index >= 0)
            return index;
    }
    const size_t mask = m_table.size() - 1;
    const quint8 tag = tagOf(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint8 t = m_tags[i];
        if (t == 0)
            return -1;
        if (t == tag && matches(m_table[i], key, hash)) {
            m_lastHit = i;
            m_hasLastHit = true;
            return m_table[i].index;
        }
    }
}

void FastInfosetStringHash::clear()
{
    std::fill(m_table.begin(), m_table.end(), FreeSlot);
    std::fill(m_tags.begin(), m_tags.end(), quint8(0));
    m_characters.clear();
    m_hasLastHit = false;
    m_size = 0;
    m_totalCharacters = 0;
    // Numbering starts again after the read-only entries. The table keeps its grown length.
    m_nextIndex = m_readOnlySize;
}

void FastInfosetStringHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    // A null map or one of another type gives null here, which detaches the read-only part.
    m_readOnly = dynamic_cast<FastInfosetStringHash *>(map);
    if (m_readOnly) {
        m_readOnlySize = m_readOnly->count();
        // With 10 read-only entries and 3 own ones, the next index is 13, or 10 if the own ones
        // are cleared.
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
    : FastInfosetStringHash(initialCapacity, loadFactor), m_fixedKey(fixedKey)
{
    const uint hash = mixedHash(fixedKey);
    // Goes through insert directly, so the fixed key is not counted in m_totalCharacters.
    insert(fixedKey, hash, freeSlotFor(hash), m_nextIndex++);
}

FastInfosetStringAnchorHash::~FastInfosetStringAnchorHash() = default;

// The fixed key goes from a map that becomes another's read-only part: the other one holds it.
void FastInfosetStringAnchorHash::removeFixedKey()
{
    // The key is taken out once, so attaching the same map again does not change it.
    if (!m_hasFixed)
        return;
    m_hasFixed = false;
    const uint hash = mixedHash(m_fixedKey);
    const size_t mask = m_table.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        if (!m_tags[i])
            return;
        if (matches(m_table[i], m_fixedKey, hash)) {
            m_table[i] = FreeSlot;
            m_tags[i] = 0;
            break;
        }
    }
    --m_size;
    // The keys after it in its run are placed again, so none is cut off from its start.
    rehash(m_table.size());
}

void FastInfosetStringAnchorHash::clear()
{
    const int total = m_totalCharacters;
    FastInfosetStringHash::clear();
    // Undoes the reset by the base class: in this map the character total survives clear.
    m_totalCharacters = total;
    if (m_hasFixed) {
        const uint hash = mixedHash(m_fixedKey);
        // The fixed key returns as the first own entry: after 4 read-only entries it gets index 4
        // and the next key 5. The table was just emptied, so no growth check is needed.
        place(freeSlotFor(hash), Slot {hash, m_readOnlySize, m_characters.add(m_fixedKey)});
        m_size = 1;
        m_nextIndex = m_readOnlySize + 1;
    }
}

void FastInfosetStringAnchorHash::attachReadOnly(FastInfosetHash *map, bool clearOwn)
{
    // Must come before count() is read below, so that the read-only size leaves out the fixed key.
    if (auto *other = dynamic_cast<FastInfosetStringAnchorHash *>(map))
        other->removeFixedKey();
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


// Bucket -1 marks a free slot; the hash cannot do so, as 0 is a valid hash.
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
        // The slot holds the whole hash, so a bucket is read only when the hashes agree.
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
    // A view of the caller's characters, so searching copies nothing.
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
    // The index is taken before m_size goes up: with 10 read-only and 2 own entries, the new run
    // gets 12.
    m_buckets.append(WideCharBufferHashBucket {hash, m_readOnlySize + m_size, m_characters.add(run)});
    // Refers to the bucket just appended, so the append has to come first.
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
    // In 16 slots the twelfth entry doubles the table at the latest, as 12 * 4 is not below 16 *
    // 3.
    const int capacity = int(m_table.size()) * 2;
    PooledArray<Slot> old(size_t(capacity), Slot {0, -1});
    old.swap(m_table);
    // The old slots in order, so the writes go forward through the new table.
    const size_t mask = size_t(capacity - 1);
    for (const Slot &slot : old) {
        if (slot.bucket < 0)
            continue;
        size_t i = slot.hash & mask;
        while (m_table[i].bucket >= 0)
            i = (i + 1) & mask;
        // Slots hold bucket positions, so the buckets stay where they are.
        m_table[i] = slot;
    }
    m_capacity = capacity;
    // Caps the threshold at three quarters: capacity 32 with load factor 1 gives 24, not 32.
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

// The bucket owns its names, so a name must not be appended to two buckets or deleted elsewhere.
FastInfosetQNameHashBucket::~FastInfosetQNameHashBucket()
{
    for (int i = 0; i < count; ++i)
        delete names[i];
    delete[] names;
}

void FastInfosetQNameHashBucket::append(FastInfosetQName *name)
{
    if (count == allocated) {
        // Capacity goes 1, 2, 4, 7. The + 1 is needed because 1 * 3 / 2 is still 1.
        const int grown = count * 3 / 2 + 1;
        auto **list = new FastInfosetQName *[size_t(grown)];
        std::copy(names, names + count, list);
        // Frees the pointer list only; the names live on in the new one.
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
    // Deletes this map's own buckets and leaves the read-only map alone.
    destroyTable(m_table);
}

FastInfosetQNameHashBucket *FastInfosetQNameHash::find(const QString &localName, uint hash) const
{
    if (m_readOnly) {
        // This bucket belongs to the read-only map, so appending to it would change that map.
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
    // Growing relinks the bucket without moving it, so the pointer returned below stays valid.
    grow(m_table, before);
    return bucket;
}

FastInfosetQNameHashBucket *FastInfosetQNameHash::obtainOwnBucket(const QString &localName)
{
    FastInfosetQNameHash *readOnly = m_readOnly;
    // With the read-only map out of the way, find sees only this table, so the bucket returned is
    // this map's own even if the read-only map has the same name.
    m_readOnly = nullptr;
    FastInfosetQNameHashBucket *bucket = obtainBucket(localName);
    m_readOnly = readOnly;
    return bucket;
}

void FastInfosetQNameHash::clear()
{
    // Deletes the buckets with their names, so pointers obtained earlier become invalid.
    destroyTable(m_table);
    m_size = 0;
    // Follows the read-only map's next index and not its count, because the count is of local
    // names and one bucket can hold several qualified names.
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
