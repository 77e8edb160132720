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

// Large blocks a table gives back when it goes are kept, up to a bound, for the next table of
// any reader in the process: a document read after another one then writes into pages that are
// already there instead of faulting in fresh ones.
namespace BlockPool {
// Entry blocks from this many bytes up are kept.
constexpr size_t LargeEntryBlock = size_t(512) << 10;
// Blocks of tables that are looked up all over, from this size up, are placed on huge pages
// where the system offers them: one translation entry per 2 MiB instead of one per 4 KiB. Blocks
// filled front to back are not: a huge page is resident as a whole once touched.
constexpr size_t HugeBlock = size_t(2) << 20;
// A block of `bytes` (from the pool when one of that size and kind is kept there), and its return.
VORLIN_FASTINFOSET_EXPORT void *allocate(size_t bytes, bool scattered = false);
VORLIN_FASTINFOSET_EXPORT void release(void *block, size_t bytes, bool scattered = false);
// The largest character block grown by the document; longer strings get blocks of their own.
constexpr qsizetype LargeCharacterBlock = qsizetype(1) << 20;
// Character blocks from this many characters up are kept, by their size.
constexpr qsizetype PooledCharacterBlock = qsizetype(1) << 16;
// A kept block with room for exactly `size` characters, or a null string.
VORLIN_FASTINFOSET_EXPORT QString takeCharacters(qsizetype size);
VORLIN_FASTINFOSET_EXPORT void giveCharacters(QString &block);
} // namespace BlockPool

// Tables are written front to back, each entry into memory no cache holds yet: the line some
// entries ahead is asked for while the current one is written. (Asking past a block's end is
// harmless: nothing is read or written there.)
inline void aheadForWriting(const void *p, quintptr bytesAhead)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(reinterpret_cast<const void *>(quintptr(p) + bytesAhead), 1);
#else
    Q_UNUSED(p);
    Q_UNUSED(bytesAhead);
#endif
}

// Entries that never move once added: blocks are appended, never reallocated and copied. The
// first block holds 16 entries, each further one as many as all before it, so the room follows
// what the document has shown so far and an index is found with one bit scan.
template<typename T>
class SegmentedList
{
public:
    SegmentedList() = default;
    SegmentedList(const SegmentedList &) = delete;
    SegmentedList &operator=(const SegmentedList &) = delete;
    ~SegmentedList()
    {
        for (int b = 0; b < Blocks; ++b) {
            if (m_blocks[b])
                release(m_blocks[b], sizeof(T) * size_t(capacityOf(b)));
        }
    }

    int size() const { return m_size; }
    T &operator[](int i) { return m_blocks[blockOf(i)][offsetOf(i)]; }
    const T &operator[](int i) const { return m_blocks[blockOf(i)][offsetOf(i)]; }
    T &append()
    {
        const int b = blockOf(m_size);
        if (Q_UNLIKELY(!m_blocks[b]))
            m_blocks[b] = static_cast<T *>(acquire(sizeof(T) * size_t(capacityOf(b))));
        T *const at = m_blocks[b] + offsetOf(m_size++);
        aheadForWriting(at, 256);
        return *at;
    }
    void append(const T &value) { append() = value; }
    // Keeps the blocks for the entries that come next.
    void truncate(int size) { m_size = qMin(m_size, qMax(0, size)); }

private:
    static constexpr int First = 16;
    static constexpr int Blocks = 28;
    static int blockOf(int i)
    {
        const unsigned high = unsigned(i) / First;
        return high ? 32 - qCountLeadingZeroBits(high) : 0;
    }
    static int capacityOf(int b) { return b ? First << (b - 1) : First; }
    static int offsetOf(int i)
    {
        const int b = blockOf(i);
        return b ? i - (First << (b - 1)) : i;
    }
    static void *acquire(size_t bytes) { return BlockPool::allocate(bytes); }
    static void release(void *block, size_t bytes) { BlockPool::release(block, bytes); }

    T *m_blocks[Blocks] = {};
    int m_size = 0;
};

// Characters of a table in blocks that never move. Each block is a QString of its own, so a
// string handed out of it can share the block; the block's string stays empty, its characters
// are written into its reserved room. A new block holds as many characters as all before
// it (at least 256, at most 1M, or the string that asked for it), so small documents stay small
// and large ones take few blocks; pages of a block not written yet are not touched. An entry is
// one 64-bit word: block number (12 bits), offset in the block (20 bits), length (32 bits).
class VORLIN_FASTINFOSET_EXPORT CharacterBlocks
{
public:
    using Entry = quint64;
    static constexpr qsizetype MaximumOffset = qsizetype(1) << 20;
    CharacterBlocks() = default;
    CharacterBlocks(const CharacterBlocks &) = delete;
    CharacterBlocks &operator=(const CharacterBlocks &) = delete;
    ~CharacterBlocks();

    // Room for n characters in one run at writePointer().
    QChar *reserve(qsizetype n)
    {
        if (Q_UNLIKELY(m_end - m_at < n))
            addBlock(n);
        return m_at;
    }
    QChar *writePointer() const { return m_at; }
    qsizetype room() const { return m_end - m_at; }
    // The n characters written at writePointer() become an entry's.
    Entry take(int n)
    {
        const Entry entry = (quint64(m_blocks.size() - 1) << 52) | (quint64(m_at - m_base) << 32) | quint32(n);
        m_at += n;
        aheadForWriting(m_at, 256);
        // A block made for one long string takes nothing past the offsets an entry can name.
        if (Q_UNLIKELY(m_at - m_base >= MaximumOffset))
            m_end = m_at;
        return entry;
    }
    Entry add(QStringView s);
    static int blockOf(Entry e) { return int(e >> 52); }
    static int offsetOf(Entry e) { return int((e >> 32) & 0xFFFFF); }
    static int sizeOf(Entry e) { return int(quint32(e)); }
    const QChar *characters(Entry e) const { return m_blocks.at(blockOf(e)).constData() + offsetOf(e); }
    QStringView view(Entry e) const { return QStringView(characters(e), sizeOf(e)); }
    const QString &block(int b) const { return m_blocks.at(b); }
    const QString *blocks() const { return m_blocks.constData(); }
    // Blocks of another table, shared, as the first ones; own characters go to blocks after them.
    void shareFirst(const CharacterBlocks &other);
    void clear();

private:
    void addBlock(qsizetype n);

    QList<QString> m_blocks;
    QChar *m_base = nullptr;
    QChar *m_at = nullptr;
    QChar *m_end = nullptr;
    qint64 m_total = 0;
    int m_shared = 0; // blocks at the front that belong to a read-only table
};

class VORLIN_FASTINFOSET_EXPORT FastInfosetStringVector : public FastInfosetVector
{
public:
    FastInfosetStringVector(int initialCapacity, int maximumCapacity, bool clearFlag);
    ~FastInfosetStringVector() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;
    int append(QStringView s);
    // Decoding straight into the table: room for n characters, then the count written there.
    QChar *reserve(int n) { return m_characters.reserve(n); }
    int appendReserved(int n);
    QString at(int i) const { return viewAt(i).toString(); }
    QStringView viewAt(int i) const { return m_characters.view(m_entries[i]); }
    CharacterBlocks::Entry entry(int i) const { return m_entries[i]; }
    const CharacterBlocks &characters() const { return m_characters; }
    int allocatedLength() const { return m_allocated; }

private:
    void grow();

    SegmentedList<CharacterBlocks::Entry> m_entries;
    CharacterBlocks m_characters;
    int m_allocated = 0; // the length the growth rule gives; the entries have room beyond it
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
    FastInfosetQName *at(int i) const { return m_entries[i]; }
    int allocatedLength() const { return m_allocated; }

private:
    SegmentedList<FastInfosetQName *> m_entries;
    int m_allocated = 0;
    QualifiedNameVector *m_readOnly = nullptr;
};

// Character-content chunks: (characters, length) entries over blocks of characters that never move.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStringBuffer : public FastInfosetVector
{
public:
    FastInfosetStringBuffer(int initialCapacity, int maximumCapacity, int initialCharacters, int maximumCharacters);
    ~FastInfosetStringBuffer() override;

    void attachReadOnly(FastInfosetVector *table, bool clear) override;
    void clear() override;

    // Room for n characters at writePointer().
    void reserveCharacters(int n)
    {
        if (qint64(m_characterPosition) + n >= m_characterLength)
            growCharacters(n);
        m_characters.reserve(n);
    }
    // True when n characters fit at writePointer() without any growth.
    bool hasRoom(int n) const
    {
        return m_characterLength - m_characterPosition > n && m_characters.room() >= n;
    }
    QChar *writePointer() const { return m_characters.writePointer(); }
    Q_ALWAYS_INLINE void appendLength(int n)
    {
        if (Q_UNLIKELY(m_size >= m_allocated))
            grow();
        m_entries.append(m_characters.take(n));
        ++m_size;
        m_characterPosition += n;
    }
    void appendCharacters(const QChar *chars, int n);
    QString stringAt(int i) const { return viewAt(i).toString(); }
    QStringView viewAt(int i) const { return m_characters.view(m_entries[i]); }
    int characterBufferLength() const { return m_characterLength; }
    int characterPosition() const { return m_characterPosition; }
    int allocatedLength() const { return m_allocated; }

private:
    void growCharacters(int n);
    void grow();

    int m_maximumCharacters;
    SegmentedList<CharacterBlocks::Entry> m_entries;
    int m_allocated = 0;
    CharacterBlocks m_characters;
    int m_characterLength = 0; // the length the growth rule gives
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
