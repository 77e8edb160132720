/*
 * Stores the strings, names and prefixes of a vocabulary in growing tables, over a process-wide
 * pool that reuses large memory blocks. Characters go into CharacterBlocks, which draws its blocks
 * from BlockPool, and the string tables keep small entries that refer to them. A table can start
 * with the contents of a read-only partner; its own additions follow, and clear() cuts back to
 * that first part. The prefix table also keeps a stack of namespace bindings per prefix, which
 * scopes push and pop. Only the pool takes a lock, so a table itself must not be changed from two
 * threads at once.
 */
#include "containers/FastInfosetVector_p.h"
#include "containers/FastInfosetHash_p.h"
#include "errors/FastInfosetMessages_p.h"

#include <QtCore/QPair>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

VORLIN_BEGIN_NAMESPACE

namespace {

// The prefix vector keeps its scope bindings and lookup entries on singly linked free lists.
template<typename Node>
void giveBack(Node *&freeList, Node *node)
{
    // Nodes go on and come off at the head, so the one given back last is reused first.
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
    // The head must move on before the node is reset, because the reset wipes its next pointer
    // too.
    freeList = node->next;
    *node = Node();
    return node;
}

template<typename Node>
void deleteAll(Node *&freeList)
{
    while (freeList) {
        // Read before the delete, as the node's memory is gone afterwards.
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

// Returns the allocated length unchanged while there is room, else half as much again plus one,
// capped at the maximum: size 10 grows to 16, and size 0 to 1 thanks to the added one. It throws
// once the size has reached the maximum. The product is taken in 64 bits so that a large size
// cannot overflow.
int FastInfosetVector::grownLength(int allocated) const
{
    if (m_size < allocated)
        return allocated;
    if (m_size >= m_maximumCapacity)
        vln_fiThrow<FastInfosetMiscError>("Array has reached maximum capacity.");
    return int(std::min<qint64>(qint64(m_size) * 3 / 2 + 1, m_maximumCapacity));
}

// BlockPool

namespace {
#ifdef __linux__
// Blocks from this size up are mapped on their own: a block from the allocator would carry its
// header on a page of its own, one page more for every block than the entries it holds.
constexpr size_t MappedBlock = size_t(128) << 10;
constexpr size_t PageBytes = 4096;
// Rounds up to whole pages, which works because the page size is a power of two: 5000 becomes
// 8192, and 8192 stays as it is.
size_t mappedLength(size_t bytes)
{
    return (bytes + PageBytes - 1) & ~(PageBytes - 1);
}
#endif

// Picks one of several sources by size and by the scattered flag. freeFresh() repeats the same
// choice from the same two arguments, so a changed condition here has to change there as well.
void *allocateFresh(size_t bytes, bool scattered)
{
#ifdef __linux__
    if (bytes >= MappedBlock) {
        const size_t length = mappedLength(bytes);
        if (length < BlockPool::HugeBlock || !scattered) {
            void *block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED)
                throw std::bad_alloc();
            return block;
        }
        // Huge pages need a block on a 2 MiB boundary: map more, give back the ends.
        const size_t rounded = (bytes + BlockPool::HugeBlock - 1) & ~(BlockPool::HugeBlock - 1);
        // The extra huge block guarantees that an aligned start lies somewhere inside the mapping.
        // If 2 MiB are wanted and the mapping starts at 3 MiB, it runs to 7 MiB: the block starts
        // at 4 MiB, and the ranges 3 to 4 and 6 to 7 are unmapped.
        void *mapped = mmap(nullptr, rounded + BlockPool::HugeBlock, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const quintptr start = quintptr(mapped);
        const quintptr aligned = (start + BlockPool::HugeBlock - 1) & ~quintptr(BlockPool::HugeBlock - 1);
        if (aligned > start)
            munmap(mapped, aligned - start);
        const quintptr end = start + rounded + BlockPool::HugeBlock;
        // A mapping that happened to start on the boundary has nothing to trim in front, and its
        // whole extra huge block goes here.
        if (end > aligned + rounded)
            munmap(reinterpret_cast<void *>(aligned + rounded), end - (aligned + rounded));
        void *block = reinterpret_cast<void *>(aligned);
#ifdef MADV_HUGEPAGE
        madvise(block, rounded, MADV_HUGEPAGE); // only advice: without huge pages the block works the same
#endif
        return block;
    }
#endif
    if (bytes < BlockPool::HugeBlock)
        return ::operator new(bytes);
    // aligned_alloc() is given a size that is a multiple of the alignment, hence the rounding.
    const size_t rounded = (bytes + BlockPool::HugeBlock - 1) & ~(BlockPool::HugeBlock - 1);
    void *block = std::aligned_alloc(BlockPool::HugeBlock, rounded);
    if (!block)
        throw std::bad_alloc();
    Q_UNUSED(scattered);
    return block;
}

// Nothing in the block records how it was obtained, so bytes and scattered must be the values it
// was allocated with. munmap() in particular needs the full rounded length, or part of the mapping
// would stay behind.
void freeFresh(void *block, size_t bytes, bool scattered)
{
#ifdef __linux__
    if (bytes >= MappedBlock) {
        const size_t length = mappedLength(bytes);
        if (length < BlockPool::HugeBlock || !scattered)
            munmap(block, length);
        else
            munmap(block, (bytes + BlockPool::HugeBlock - 1) & ~(BlockPool::HugeBlock - 1));
        return;
    }
#endif
    Q_UNUSED(scattered);
    if (bytes < BlockPool::HugeBlock)
        ::operator delete(block);
    else
        std::free(block);
}

// The pool's key: the size, and in its lowest bit (sizes are even) whether the block is scattered.
size_t keyOf(size_t bytes, bool scattered)
{
    // A scattered block of 131072 bytes gets key 131073, so it never matches a request for an
    // unscattered block of that size.
    return bytes | (scattered ? 1 : 0);
}

struct Pool
{
    ~Pool()
    {
        // The lowest bit of the key is the scattered flag and has to be masked off to get the size
        // back. Pooled strings free themselves with their list.
        for (const auto &block : std::as_const(entries))
            freeFresh(block.first, block.second & ~size_t(1), block.second & 1);
    }
    std::mutex mutex;
    size_t bytes = 0;
    QList<QPair<void *, size_t>> entries;
    QList<QString> characters;
};
Pool &pool()
{
    // Built on first use; C++ makes that initialization thread-safe, so the first callers may come
    // from several threads.
    static Pool p;
    return p;
}
// Enough for the vocabulary of a document of some hundred megabytes; beyond, blocks go back.
constexpr size_t PoolLimit = size_t(128) << 20;
} // namespace

// Hands out a pooled block only if size and flag match exactly. Such a block still holds its
// former contents, so callers must not count on zeroed memory.
void *BlockPool::allocate(size_t bytes, bool scattered)
{
    if (bytes >= LargeEntryBlock) {
        const size_t key = keyOf(bytes, scattered);
        Pool &p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        // Searched from the end, so the block given back most recently is found first.
        for (qsizetype i = p.entries.size() - 1; i >= 0; --i) {
            if (p.entries.at(i).second == key) {
                void *block = p.entries.at(i).first;
                p.entries.removeAt(i);
                p.bytes -= bytes;
                return block;
            }
        }
    }
    // The lock has been dropped by now, so other threads do not wait for the system call.
    return allocateFresh(bytes, scattered);
}

// Keeps a large block for reuse while the pool is within its limit, and frees it otherwise. A null
// block is ignored.
void BlockPool::release(void *block, size_t bytes, bool scattered)
{
    if (!block)
        return;
    if (bytes >= LargeEntryBlock) {
        Pool &p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        // Entry blocks and character blocks count against the same limit.
        if (p.bytes + bytes <= PoolLimit) {
            p.entries.append({block, keyOf(bytes, scattered)});
            p.bytes += bytes;
            return;
        }
    }
    freeFresh(block, bytes, scattered);
}

namespace {
// The allocator's and the string's headers and the terminator, in characters, with room to spare:
// large blocks are that much short of their round size.
constexpr qsizetype BlockHeaderCharacters = 32;
} // namespace

// Returns a null string when the size is below the pooled range or no block fits; addBlock() then
// reserves a new one.
QString BlockPool::takeCharacters(qsizetype size)
{
    if (size < PooledCharacterBlock - BlockHeaderCharacters)
        return QString();
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    for (qsizetype i = p.characters.size() - 1; i >= 0; --i) {
        // The capacity must be equal, not just sufficient, so the bytes subtracted here are the
        // very amount giveCharacters() added for this block.
        if (p.characters.at(i).capacity() == size) {
            p.bytes -= size_t(size) * sizeof(QChar);
            return p.characters.takeAt(i);
        }
    }
    return QString();
}

void BlockPool::giveCharacters(QString &block)
{
    // A block someone still shares is theirs to free.
    const size_t bytes = size_t(block.capacity()) * sizeof(QChar);
    // A block that is turned down is left in the caller's string, which frees it or drops its
    // share as usual.
    if (block.capacity() < PooledCharacterBlock - BlockHeaderCharacters || !block.isDetached())
        return;
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.bytes + bytes <= PoolLimit) {
        p.characters.append(std::move(block));
        p.bytes += bytes;
    }
}

// CharacterBlocks

CharacterBlocks::~CharacterBlocks()
{
    clear();
}

// Opens a block with room for at least n characters and makes it the one being written. Space left
// at the end of the former block is not used again.
void CharacterBlocks::addBlock(qsizetype n)
{
    // The entry's word has room for 4096 blocks; from 1M characters on, every block holds 1M or more.
    if (m_blocks.size() >= 4095)
        vln_fiThrow<FastInfosetMiscError>("Maximum number of characters is reached.");
    // A block is as large as all before it together, so short keys get blocks of 256, 256, 512 and
    // 1024 characters, and so on up to the large block size. This keeps the number of blocks low.
    qsizetype grown = std::clamp<qint64>(m_total, 256, BlockPool::LargeCharacterBlock);
    // Large blocks are mapped on their own pages, headers included: a block a little short of
    // the round size fills its pages exactly, where the round size would start one more page.
    if (grown >= BlockPool::PooledCharacterBlock)
        grown -= BlockHeaderCharacters;
    // A key longer than the planned block gets a block of its own length, since the characters of
    // one entry must lie in one piece.
    const qsizetype size = std::max<qsizetype>(n, grown);
    QString block = BlockPool::takeCharacters(size);
    // Room for exactly the characters asked for (growth would round the block up for more that
    // never comes), the string itself left empty: a string of that size would have its end marked
    // at once, touching the block's last page before anything is written there. Only what is
    // written is ever touched.
    if (block.isNull())
        block.reserve(size);
    m_base = m_at = block.data();
    m_end = m_at + size;
    m_total += size;
    // Moving a string hands over its buffer, so the pointers set above stay valid inside the list.
    m_blocks.append(std::move(block));
}

// Writes the characters first and only then claims them with take(), which yields the entry.
// reserve() comes before the write because it may have to open a new block.
CharacterBlocks::Entry CharacterBlocks::add(QStringView s)
{
    const qsizetype n = s.size();
    char16_t *const to = reinterpret_cast<char16_t *>(reserve(n));
    const char16_t *const from = s.utf16();
    // Short keys, the most common, in two overlapping moves of fixed size instead of a call.
    if (n >= 8 && n <= 16) {
        // Each move covers 8 characters. For 11 characters the first copies 0 to 7 and the second
        // 3 to 10; the overlap is written twice with the same values.
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 8, from + n - 8, 16);
    } else if (n >= 4 && n < 8) {
        // The same with 4 characters a move: for 5 characters, 0 to 3 and then 1 to 4.
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 4, from + n - 4, 8);
    } else {
        std::copy(from, from + n, to);
    }
    return take(int(n));
}

// Takes over the other's blocks as the first ones here, without copying characters, because the
// strings share their buffers. The write pointers stay null after clear(), so an addition opens a
// block of its own and never writes into a shared one.
void CharacterBlocks::shareFirst(const CharacterBlocks &other)
{
    clear();
    m_blocks = other.m_blocks;
    m_shared = int(m_blocks.size());
    m_total = other.m_total;
}

void CharacterBlocks::clear()
{
    // Only blocks added here go to the pool; those of the partner are merely let go of below.
    for (qsizetype b = m_shared; b < m_blocks.size(); ++b)
        BlockPool::giveCharacters(m_blocks[b]);
    m_blocks.clear();
    m_base = m_at = m_end = nullptr;
    m_total = 0;
    m_shared = 0;
}

// FastInfosetStringVector

FastInfosetStringVector::FastInfosetStringVector(int initialCapacity, int maximumCapacity, bool clearFlag)
    : m_allocated(std::max(0, initialCapacity)), m_clearFlag(clearFlag)
{
    m_maximumCapacity = maximumCapacity;
}

FastInfosetStringVector::~FastInfosetStringVector() = default;

// Raises only the counted capacity, the list itself grows on append. The call matters because it
// throws at the maximum.
void FastInfosetStringVector::grow()
{
    m_allocated = grownLength(m_allocated);
}

// Returns the new size, which is the one-based position of the string: 1 for the first.
int FastInfosetStringVector::append(QStringView s)
{
    // Checked before anything is stored, so a full table throws with its contents unchanged.
    if (m_size >= m_allocated)
        grow();
    m_entries.append(m_characters.add(s));
    return ++m_size;
}

// For characters that already stand at the write position of the blocks: only their length is
// given here, and nothing is copied.
int FastInfosetStringVector::appendReserved(int n)
{
    if (m_size >= m_allocated)
        grow();
    m_entries.append(m_characters.take(n));
    return ++m_size;
}

void FastInfosetStringVector::clear()
{
    // Entries past the read-only part are gone either way; so are the blocks that held them.
    Q_UNUSED(m_clearFlag);
    m_entries.truncate(m_readOnlySize);
    m_size = m_readOnlySize;
    // With a partner attached the blocks stay, because the entries kept above still refer to
    // characters in the shared ones.
    if (!m_readOnly)
        m_characters.clear();
}

// Replaces the contents with the partner's entries as they are now; strings the partner gains
// later do not show up here. A table of another type is silently ignored.
void FastInfosetStringVector::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<FastInfosetStringVector *>(table);
    if (!other)
        return;
    Q_UNUSED(clearOwn); // own entries cannot stay behind a read-only part that comes first
    m_readOnly = other;
    m_readOnlySize = other->size();
    // The partner's blocks keep their positions, which is what makes its entries valid here when
    // copied as they are.
    m_characters.shareFirst(other->m_characters);
    m_entries.truncate(0);
    for (int i = 0; i < m_readOnlySize; ++i)
        m_entries.append(other->m_entries[i]);
    m_size = m_readOnlySize;
    m_allocated = std::max(m_allocated, m_readOnlySize);
}

// QualifiedNameVector

QualifiedNameVector::QualifiedNameVector(int initialCapacity, int maximumCapacity)
    : m_allocated(std::max(0, initialCapacity))
{
    m_maximumCapacity = maximumCapacity;
}

QualifiedNameVector::~QualifiedNameVector()
{
    // Names below the read-only size belong to the partner and must not be deleted here.
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
}

// Takes ownership of the name at once, even on failure: a full table deletes it before the
// exception goes on, so the caller must not.
void QualifiedNameVector::append(FastInfosetQName *name)
{
    if (m_size >= m_allocated) {
        try {
            m_allocated = grownLength(m_allocated);
        } catch (...) {
            delete name;
            throw;
        }
    }
    m_entries.append(name);
    ++m_size;
}

void QualifiedNameVector::clear()
{
    // Only the names this table made are destroyed; a read-only partner keeps its own.
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
    m_entries.truncate(m_readOnlySize);
    m_size = m_readOnlySize;
    m_allocated = m_readOnlySize;
}

void QualifiedNameVector::attachReadOnly(FastInfosetVector *table, bool clearOwn)
{
    auto *other = dynamic_cast<QualifiedNameVector *>(table);
    if (!other)
        return;
    // Has to run before the read-only size is replaced, because the old value marks where the
    // names owned here begin.
    for (int i = m_readOnlySize; i < m_size; ++i)
        delete m_entries[i];
    m_readOnly = other;
    m_readOnlySize = other->size();
    Q_UNUSED(clearOwn);
    m_entries.truncate(0);
    // Only pointers are copied, so the partner must outlive the use of these names and must not be
    // cleared meanwhile.
    for (int i = 0; i < m_readOnlySize; ++i)
        m_entries.append(other->m_entries[i]);
    m_size = m_readOnlySize;
    m_allocated = m_readOnlySize;
}

// FastInfosetStringBuffer

FastInfosetStringBuffer::FastInfosetStringBuffer(
        int initialCapacity, int maximumCapacity, int initialCharacters, int maximumCharacters)
    : m_maximumCharacters(maximumCharacters), m_allocated(std::max(0, initialCapacity)),
      m_characterLength(std::max(0, initialCharacters))
{
    m_maximumCapacity = maximumCapacity;
}

FastInfosetStringBuffer::~FastInfosetStringBuffer() = default;

// Raises the counted character capacity to one and a half times the need plus one: at position
// 100, 20 more characters give 181. It throws, with the count unchanged, if they would pass the
// maximum.
void FastInfosetStringBuffer::growCharacters(int n)
{
    if (m_characterPosition >= m_maximumCharacters || qint64(m_characterPosition) + n > m_maximumCharacters)
        vln_fiThrow<FastInfosetMiscError>("Maximum number of characters is reached.");
    const qint64 wanted = (qint64(m_characterPosition) + n) * 3 / 2 + 1;
    m_characterLength = int(std::min<qint64>(wanted, m_maximumCharacters));
}

void FastInfosetStringBuffer::grow()
{
    m_allocated = grownLength(m_allocated);
}

void FastInfosetStringBuffer::appendCharacters(const QChar *chars, int n)
{
    // Both limits are checked before the copy, so an exception leaves no half-added entry. The
    // write pointer is fetched afterwards, since making room can move it to a new block.
    reserveCharacters(n);
    if (m_size >= m_allocated)
        grow();
    std::copy(chars, chars + n, m_characters.writePointer());
    appendLength(n);
}

void FastInfosetStringBuffer::clear()
{
    // Characters of the read-only part still count towards the maximum.
    m_characterPosition = m_readOnlyCharacterPosition;
    m_entries.truncate(m_readOnlySize);
    m_size = m_readOnlySize;
    if (!m_readOnly)
        m_characters.clear();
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
    // The complete buffer: the read-only characters, then room as large as this buffer's own.
    m_characterLength = m_readOnlyCharacterPosition + m_characterLength;
    // With 10 entries in the partner and room for 16 here, the capacity becomes 26.
    m_allocated = m_readOnlySize + m_allocated;
    m_characters.shareFirst(other->m_characters);
    // Own entries go whether or not clearOwn is set, as positions must start with the partner's.
    m_entries.truncate(0);
    for (int i = 0; i < m_readOnlySize; ++i)
        m_entries.append(other->m_entries[i]);
    m_characterPosition = m_readOnlyCharacterPosition;
    m_size = m_readOnlySize;
}

// FastInfosetPrefixVector

FastInfosetPrefixVector::FastInfosetPrefixVector(int initialCapacity, int maximumCapacity)
    : m_initialCapacity(std::max(0, initialCapacity))
{
    m_maximumCapacity = maximumCapacity;
    m_prefixes.resize(m_initialCapacity);
    // A prefix with index i uses slot i + 1, and slot 0 is for the empty prefix, so there are two
    // slots more than prefixes. Even a capacity of 0 leaves the two slots that buildBuiltIns()
    // writes without a check.
    m_currentNamespace.fill(0, m_initialCapacity + 2);
    m_bindings.fill(nullptr, m_initialCapacity + 2);
    fillPools();
    buildBuiltIns();
}

FastInfosetPrefixVector::~FastInfosetPrefixVector()
{
    // A node is either in a binding or lookup chain or on a free list, so this call and the two
    // after it delete each node once.
    releaseAll();
    deleteAll(m_freeBindings);
    deleteAll(m_freeLookup);
}

int FastInfosetPrefixVector::bucketOf(const QString &prefix)
{
    // The mask gives one of 64 buckets: a hash of 200 lands in bucket 8.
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

// Binds the empty prefix in slot 0 and "xml" in slot 1. It overwrites the slots and a lookup head,
// so the chains must be empty when it is called.
void FastInfosetPrefixVector::buildBuiltIns()
{
    PrefixScopeBinding *empty = takeBinding();
    // Namespace indices are one-based in bindings: 0 means no namespace, and the 1 given to "xml"
    // below is the first name.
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
    // Linked in front of what is there, in case both prefixes fall into the same bucket.
    e1->next = m_lookup[xml->lookupBucket];
    m_lookup[xml->lookupBucket] = e1;
}

void FastInfosetPrefixVector::releaseAll()
{
    // The heads are taken by reference and end up null, so the arrays can be filled again right
    // away.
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
    // Both arrays are always resized together, so checking one is enough. They never shrink.
    if (m_currentNamespace.size() < count) {
        m_currentNamespace.resize(count, 0);
        m_bindings.resize(count, nullptr);
    }
}

int FastInfosetPrefixVector::append(const QString &prefix)
{
    // Returns the present length while there is room, so the arrays are resized only when the
    // table is full.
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
    // Only the innermost binding of a slot needs this, because declare() has already set the mark
    // of the one beneath to 0.
    for (int slot = 0; slot < m_bindings.size() && slot <= m_size + 1; ++slot) {
        if (m_bindings[slot])
            m_bindings[slot]->declarationMark = 0;
    }
    declarationCounter = 1;
}

// Pushes a binding on the stack of its slot and makes it the current one. Index -1 stands for the
// empty prefix, or for no namespace, and becomes 0 in both cases.
PrefixScopeBinding *FastInfosetPrefixVector::declare(int prefixIndex, int namespaceIndex)
{
    PrefixScopeBinding *binding = takeBinding();
    const int slot = prefixIndex + 1;
    ensureSlots(slot + 1);
    PrefixScopeBinding *inner = m_bindings[slot];
    // A mark that has reached the counter means the prefix was already declared at this counter
    // value. With the counter at 3, a binding marked 2 may be covered by a new one, but a second
    // declaration at 3 throws.
    if (inner && inner->declarationMark >= declarationCounter) {
        // Returned first, or the unused node would leak with the exception.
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
    // Comes first because it may throw, and then no lookup entry has been added.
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
    // Brings back the outer declaration: if 5 covered 3, the slot holds 3 again, and 0 once no
    // binding is left.
    m_currentNamespace[slot] = binding->next ? binding->next->namespaceIndex : 0;
    giveBack(m_freeBindings, binding);
}

// Undoes declareScopeWithPrefix(). The lookup entry goes first, while the binding that knows its
// bucket is still in place. A slot without a binding is ignored.
void FastInfosetPrefixVector::closeScopeWithPrefix(int prefixIndex)
{
    const int slot = prefixIndex + 1;
    if (slot < 0 || slot >= m_bindings.size() || !m_bindings[slot])
        return;
    PrefixScopeBinding *binding = m_bindings[slot];
    const int bucket = binding->lookupBucket;
    if (bucket >= 0) {
        PrefixLookupEntry **link = &m_lookup[bucket];
        // Nested declarations of a prefix leave several entries for one slot. New ones are added
        // in front, so the first match belongs to the innermost. Walking the links rather than the
        // nodes lets the head be removed like any other entry.
        while (*link && (*link)->slot != slot)
            link = &(*link)->next;
        if (PrefixLookupEntry *entry = *link) {
            *link = entry->next;
            giveBack(m_freeLookup, entry);
        }
    }
    // Emptied here so that a node waiting on the free list does not keep the strings alive.
    binding->prefix.clear();
    binding->namespaceName.clear();
    closeScope(prefixIndex);
}

QString FastInfosetPrefixVector::namespaceForPrefix(const QString &prefix) const
{
    for (const PrefixLookupEntry *e = m_lookup[bucketOf(prefix)]; e; e = e->next) {
        // The slot leads to its innermost binding, so the nearest declaration wins.
        const PrefixScopeBinding *b = m_bindings.value(e->slot);
        // Different prefixes can share a bucket, so the prefix itself has to be compared.
        if (b && b->prefix == prefix)
            return b->namespaceName;
    }
    return QString();
}

QString FastInfosetPrefixVector::prefixForNamespace(const QString &namespaceName) const
{
    // Starts at slot 1, so the empty prefix is never the answer. If several prefixes are bound to
    // the name, the lowest slot wins; if none is, the result is a null string.
    for (int slot = 1; slot <= m_size + 1 && slot < m_bindings.size(); ++slot) {
        const PrefixScopeBinding *b = m_bindings[slot];
        if (b && b->namespaceName == namespaceName)
            return b->prefix;
    }
    return QString();
}

// Adds to the list without emptying it, in slot order. A prefix whose inner declaration names
// another namespace is left out.
void FastInfosetPrefixVector::prefixesForNamespace(const QString &namespaceName, QStringList &list) const
{
    for (int slot = 1; slot <= m_size + 1 && slot < m_bindings.size(); ++slot) {
        const PrefixScopeBinding *b = m_bindings[slot];
        if (b && b->namespaceName == namespaceName)
            list.append(b->prefix);
    }
}

// Forgets the prefixes past the read-only part but leaves the bindings alone; resetCompletely()
// drops those too.
void FastInfosetPrefixVector::clear()
{
    for (int i = m_readOnlySize; i < m_size; ++i)
        m_prefixes[i] = QString();
    m_size = m_readOnlySize;
}

void FastInfosetPrefixVector::resetCompletely()
{
    // Bindings and lookup entries must be gone before the pools are refilled and the two built-in
    // prefixes bound again.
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
    // Set before the reset, whose clear() cuts back to this size.
    m_readOnlySize = other->size();
    m_readOnly = other;
    resetCompletely();
    // With 4 prefixes in the partner and a capacity of 10 here, 12 slots become 16, two more than
    // the 14 prefixes there is room for below.
    ensureSlots(int(m_currentNamespace.size()) + m_readOnlySize);
    if (clearOwn)
        clear();
    // Only the partner's prefixes are copied, not its bindings, so each still has to be declared
    // here. Empty places follow them for as many prefixes as this table had room for.
    QList<QString> prefixes = other->m_prefixes.mid(0, m_readOnlySize);
    prefixes.resize(m_readOnlySize + m_prefixes.size());
    m_prefixes = prefixes;
    m_size = m_readOnlySize;
}

VORLIN_END_NAMESPACE
