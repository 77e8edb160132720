#ifndef VORLIN_FASTINFOSETHASH_P_H
#define VORLIN_FASTINFOSETHASH_P_H

#include "containers/FastInfosetQName_p.h"

#include <QtCore/QString>
#include <QtCore/QStringView>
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

struct FastInfosetStringHashBucket
{
    uint hash;
    int index;
    QString key;
    FastInfosetStringHashBucket *next;
};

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
    int lookupOrAdd(const QString &key);
    int lookup(const QString &key);
    int totalCharacters() const { return m_totalCharacters; }
    int nextIndex() const { return m_nextIndex; }

protected:
    // A chain's head with its hash and the chain's length: most keys a document adds land on an
    // empty chain or one whose only bucket has another hash, and are told apart without a visit.
    struct Slot
    {
        FastInfosetStringHashBucket *head;
        uint headHash;
        int length;
    };
    int lookupHashed(const QString &key, uint hash) const;
    void insert(const QString &key, uint hash);
    void link(FastInfosetStringHashBucket *bucket);
    void unlink(FastInfosetStringHashBucket *bucket);
    FastInfosetStringHashBucket *newBucket();
    void growTable(int sizeBefore);

    // The table and the slabs of a large map come from the pool of blocks that readers and
    // writers give back, so a document written after another one does not fault in fresh pages.
    class SlotTable
    {
    public:
        explicit SlotTable(size_t length = 0) { resize(length); }
        SlotTable(const SlotTable &) = delete;
        SlotTable &operator=(const SlotTable &) = delete;
        ~SlotTable() { release(); }
        void resize(size_t length);
        void swap(SlotTable &other) noexcept
        {
            std::swap(m_slots, other.m_slots);
            std::swap(m_length, other.m_length);
        }
        size_t size() const { return m_length; }
        Slot &operator[](size_t i) { return m_slots[i]; }
        const Slot &operator[](size_t i) const { return m_slots[i]; }
        Slot *begin() { return m_slots; }
        Slot *end() { return m_slots + m_length; }
        const Slot *begin() const { return m_slots; }
        const Slot *end() const { return m_slots + m_length; }

    private:
        void release();
        Slot *m_slots = nullptr;
        size_t m_length = 0;
    };
    struct Slab
    {
        FastInfosetStringHashBucket *buckets;
        int size;
    };
    void releaseSlabs();

    FastInfosetStringHash *m_readOnly = nullptr;
    FastInfosetStringHashBucket *m_lastHit = nullptr;
    SlotTable m_table;
    // Buckets live in slabs that are kept across clear(): adding a key allocates only a new slab
    // now and then, and clearing frees nothing.
    std::vector<Slab> m_slabs;
    size_t m_slab = 0;
    int m_slabUsed = 0;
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
    void unlinkFixed();
    void removeFixedBucket();

    FastInfosetStringHashBucket *m_fixed = nullptr;
};

class VORLIN_FASTINFOSET_EXPORT WideCharBufferHash : public FastInfosetHash
{
public:
    // Entries live in one pool and their characters in one buffer, so adding a chunk
    // allocates nothing in the steady state and clearing frees nothing. The table is
    // probed in place (hash and entry side by side), so a lookup mostly touches one line.
    struct WideCharBufferHashBucket
    {
        uint hash;
        int index;
        int offset; // of the characters in the buffer
        int length;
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
    std::vector<Slot> m_table;
    std::vector<WideCharBufferHashBucket> m_buckets;
    std::vector<QChar> m_characters;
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
