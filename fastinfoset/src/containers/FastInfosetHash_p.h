#ifndef VORLIN_FASTINFOSETHASH_P_H
#define VORLIN_FASTINFOSETHASH_P_H

#include "containers/FastInfosetQName_p.h"
#include "containers/FastInfosetVector_p.h"

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <algorithm>
#include <memory>
#include <vector>

VORLIN_BEGIN_NAMESPACE

// Maps from a string, a character run or a qualified name to its vocabulary
// index, for the encoder. Chained buckets, power-of-two tables.
class VORLIN_FASTINFOSET_EXPORT FastInfosetHash
{
public:
    static constexpr int MaximumCapacity = 1048576;

    FastInfosetHash();
    FastInfosetHash(int initialCapacity, float loadFactor);
    virtual ~FastInfosetHash();
    virtual void clear() = 0;
    virtual void attachReadOnly(FastInfosetHash *map, bool clear) = 0;

    int count() const { return m_readOnlySize + m_size; }
    int size() const { return m_size; }
    int threshold() const { return m_threshold; }
    float loadFactor() const { return m_loadFactor; }
    int capacity() const { return m_capacity; }
    virtual int tableLength() const = 0;

    static uint mixedHash(QStringView key);
    static uint plainHash(QStringView key);

protected:
    // Growth after an insertion; `sizeBefore` is the size before it.
    template<class Bucket>
    void grow(std::vector<Bucket *> &table, int sizeBefore);
    template<class Bucket>
    static void destroyTable(std::vector<Bucket *> &table);

    int m_readOnlySize = 0;
    int m_size = 0;
    int m_threshold = 12;
    float m_loadFactor = 0.75f;
    int m_capacity = 16;
};

// A table whose memory, when large, comes from the pool of blocks that readers and writers give
// back, so a document written after another one does not fault in fresh pages. Filled with
// `empty` on every resize.
VORLIN_FASTINFOSET_EXPORT void *vln_fiTakeBlock(size_t bytes);
VORLIN_FASTINFOSET_EXPORT void vln_fiGiveBlock(void *block, size_t bytes);
template<typename T>
class PooledArray
{
public:
    explicit PooledArray(size_t length = 0, const T &empty = T()) { resize(length, empty); }
    PooledArray(const PooledArray &) = delete;
    PooledArray &operator=(const PooledArray &) = delete;
    ~PooledArray() { release(); }
    void resize(size_t length, const T &empty = T())
    {
        release();
        if (!length)
            return;
        m_items = static_cast<T *>(vln_fiTakeBlock(length * sizeof(T)));
        m_length = length;
        std::fill(m_items, m_items + length, empty);
    }
    void swap(PooledArray &other) noexcept
    {
        std::swap(m_items, other.m_items);
        std::swap(m_length, other.m_length);
    }
    size_t size() const { return m_length; }
    T &operator[](size_t i) { return m_items[i]; }
    const T &operator[](size_t i) const { return m_items[i]; }
    T *begin() { return m_items; }
    T *end() { return m_items + m_length; }
    const T *begin() const { return m_items; }
    const T *end() const { return m_items + m_length; }

private:
    void release()
    {
        if (m_items)
            vln_fiGiveBlock(m_items, m_length * sizeof(T));
        m_items = nullptr;
        m_length = 0;
    }
    T *m_items = nullptr;
    size_t m_length = 0;
};

// Keys and their indices, probed in place: each slot holds the key's hash, its index and where its
// characters are, beside an octet per slot that tells free slots and most other keys apart. The characters are a copy, kept in blocks that never move.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStringHash : public FastInfosetHash
{
public:
    FastInfosetStringHash();
    FastInfosetStringHash(int initialCapacity, float loadFactor);
    ~FastInfosetStringHash() override;

    void clear() override;
    void attachReadOnly(FastInfosetHash *map, bool clear) override;
    int tableLength() const override { return int(m_table.size()); }

    void add(const QString &key);
    int lookupOrAdd(const QString &key) { return lookupOrAdd(key, mixedHash(key)); }
    int lookupOrAdd(QStringView key, uint hash);
    int lookup(const QString &key);
    int lookup(QStringView key, uint hash);
    // Brings the slot a key of this hash starts at into the cache, ahead of its lookup.
    void prefetch(uint hash) const
    {
#if defined(__GNUC__) || defined(__clang__)
        const size_t i = hash & (m_tags.size() - 1);
        __builtin_prefetch(&m_tags[i]);
        // While keys are still added, the key's slot is read or written either way.
        if (m_size < m_slotPrefetchLimit)
            __builtin_prefetch(&m_table[i], 1);
#else
        Q_UNUSED(hash);
#endif
    }
    int totalCharacters() const { return m_totalCharacters; }
    int nextIndex() const { return m_nextIndex; }

protected:
    struct Slot
    {
        uint hash;
        int index; // -1 when free
        CharacterBlocks::Entry characters;
    };
    static constexpr Slot FreeSlot {0, -1, 0};
    // One octet per slot, apart from the slots: 0 when free, else seven bits of the hash. Probing
    // reads these first, so a key that is not there mostly touches one small array only.
    static quint8 tagOf(uint hash) { return quint8(0x80 | (hash >> 25)); }
    void place(size_t slot, const Slot &entry);
    bool matches(const Slot &slot, QStringView key, uint hash) const
    {
        return slot.hash == hash && CharacterBlocks::sizeOf(slot.characters) == key.size()
                && std::equal(key.begin(), key.end(), m_characters.characters(slot.characters));
    }
    // The index of the key, or -1 with the free slot where it would go.
    int lookupHashed(QStringView key, uint hash, size_t *freeSlot = nullptr) const;
    void insert(QStringView key, uint hash, size_t freeSlot, int index);
    void growTable(int sizeBefore);
    void rehash(size_t length);
    size_t freeSlotFor(uint hash) const;

    FastInfosetStringHash *m_readOnly = nullptr;
    size_t m_lastHit = 0; // slot of the last key lookup() found; checked before hashing
    bool m_hasLastHit = false;
    PooledArray<Slot> m_table;
    PooledArray<quint8> m_tags;
    int m_slotPrefetchLimit = 1048576; // the most keys a vocabulary table holds
    CharacterBlocks m_characters;
    int m_nextIndex = 0;
    int m_totalCharacters = 0;
};

// Holds one fixed key at the first index: the prefix "xml" and its namespace name.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStringAnchorHash : public FastInfosetStringHash
{
public:
    FastInfosetStringAnchorHash(const QString &fixedKey, int initialCapacity, float loadFactor);
    ~FastInfosetStringAnchorHash() override;

    void clear() override;
    void attachReadOnly(FastInfosetHash *map, bool clear) override;

private:
    void removeFixedKey();

    QString m_fixedKey;
    bool m_hasFixed = true;
};

class VORLIN_FASTINFOSET_EXPORT WideCharBufferHash : public FastInfosetHash
{
public:
    // Entries and their characters live in blocks that never move, so adding a chunk copies
    // nothing that was there and clearing frees nothing. The table is probed in place (hash and
    // entry side by side), so a lookup mostly touches one line.
    struct WideCharBufferHashBucket
    {
        uint hash;
        int index;
        quint64 characters; // the entry of the characters in their blocks
    };
    struct Slot
    {
        uint hash;
        int bucket; // -1 when free
    };

    WideCharBufferHash();
    WideCharBufferHash(int initialCapacity, float loadFactor);
    ~WideCharBufferHash() override;

    void clear() override;
    void attachReadOnly(FastInfosetHash *map, bool clear) override;
    int tableLength() const override { return int(m_table.size()); }

    int lookup(const QChar *chars, int start, int length) const;
    int lookupOrAdd(const QChar *chars, int start, int length);
    int totalCharacters() const { return m_totalCharacters; }

private:
    int lookupHashed(QStringView run, uint hash, size_t *freeSlot = nullptr) const;
    void growTable(int sizeBefore);

    WideCharBufferHash *m_readOnly = nullptr;
    int m_totalCharacters = 0;
    PooledArray<Slot> m_table;
    SegmentedList<WideCharBufferHashBucket> m_buckets;
    CharacterBlocks m_characters;
};

struct VORLIN_FASTINFOSET_EXPORT FastInfosetQNameHashBucket
{
    explicit FastInfosetQNameHashBucket(const QString &localName, uint hash);
    ~FastInfosetQNameHashBucket();
    void append(FastInfosetQName *name);

    QString localName;
    uint hash;
    FastInfosetQName **names;
    int allocated;
    int count;
    FastInfosetQNameHashBucket *next = nullptr;
};

class VORLIN_FASTINFOSET_EXPORT FastInfosetQNameHash : public FastInfosetHash
{
public:
    FastInfosetQNameHash();
    FastInfosetQNameHash(int initialCapacity, float loadFactor);
    ~FastInfosetQNameHash() override;

    void clear() override;
    void attachReadOnly(FastInfosetHash *map, bool clear) override;
    int tableLength() const override { return int(m_table.size()); }

    FastInfosetQNameHashBucket *obtainBucket(const QString &localName);
    FastInfosetQNameHashBucket *obtainOwnBucket(const QString &localName);
    int nextIndex() { return m_nextIndex++; }
    int currentIndex() const { return m_nextIndex; }

private:
    FastInfosetQNameHashBucket *find(const QString &localName, uint hash) const;

    std::vector<FastInfosetQNameHashBucket *> m_table;
    FastInfosetQNameHash *m_readOnly = nullptr;
    int m_nextIndex = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETHASH_P_H
