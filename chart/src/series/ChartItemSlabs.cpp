#include "ChartItemSlabs_p.h"

#include <QtCore/QMutex>
#include <cstdlib>
#include <new>
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older headers lack the name
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VORLIN_SLABS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIN_SLABS_OFF 1
#endif
#endif

VORLIN_BEGIN_NAMESPACE

namespace {
constexpr std::size_t blockBytes = std::size_t(2) << 20;
constexpr int slotsPerBlock = int(blockBytes / ChartItemSlabs::SlotSize);

// The head of a block, in its first slot. Blocks with free slots are chained.
struct Block
{
    Block *previous = nullptr;
    Block *next = nullptr;
    void *freed = nullptr;
    int live = 0;
    int fresh = 1; // the first slot never handed out
    bool chained = false;
};
static_assert(sizeof(Block) <= ChartItemSlabs::SlotSize, "the head fits in one slot");

QBasicMutex mutex;
Block *withRoom = nullptr;
int blocks = 0;

void chain(Block *b)
{
    b->previous = nullptr;
    b->next = withRoom;
    if (withRoom)
        withRoom->previous = b;
    withRoom = b;
    b->chained = true;
}

// Unused with the slabs off, as in sanitizer builds.
[[maybe_unused]] void unchain(Block *b)
{
    if (b->previous)
        b->previous->next = b->next;
    else
        withRoom = b->next;
    if (b->next)
        b->next->previous = b->previous;
    b->previous = b->next = nullptr;
    b->chained = false;
}

[[maybe_unused]] Block *newBlock()
{
    void *memory = std::aligned_alloc(blockBytes, blockBytes);
    if (!memory)
        throw std::bad_alloc();
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // One block serves a small chart on ordinary pages; past that, items fill block after block, and large pages
    // save most of the faults and address look-ups of touching them.
    if (blocks > 0)
        madvise(memory, blockBytes, MADV_HUGEPAGE);
#endif
    Block *b = new (memory) Block;
    ++blocks;
    chain(b);
    return b;
}
} // namespace

void *ChartItemSlabs::allocate(std::size_t size)
{
#ifndef VORLIN_SLABS_OFF
    if (size <= SlotSize) {
        QMutexLocker locker(&mutex);
        Block *b = withRoom ? withRoom : newBlock();
        void *slot;
        if (b->freed) {
            slot = b->freed;
            b->freed = *static_cast<void **>(slot);
        } else {
            slot = reinterpret_cast<char *>(b) + std::size_t(b->fresh++) * SlotSize;
        }
        ++b->live;
        if (!b->freed && b->fresh == slotsPerBlock)
            unchain(b);
        return slot;
    }
#endif
    return ::operator new(size);
}

void ChartItemSlabs::release(void *pointer, std::size_t size)
{
    Q_UNUSED(size); // read only with the slabs on
    if (!pointer)
        return;
#ifndef VORLIN_SLABS_OFF
    if (size <= SlotSize) {
        QMutexLocker locker(&mutex);
        Block *b = reinterpret_cast<Block *>(reinterpret_cast<quintptr>(pointer) & ~quintptr(blockBytes - 1));
        *static_cast<void **>(pointer) = b->freed;
        b->freed = pointer;
        --b->live;
        if (!b->chained)
            chain(b);
        // An empty block goes back while another block has room: the last one stays for a chart built again.
        if (b->live == 0 && (withRoom != b || b->next)) {
            unchain(b);
            b->~Block();
            std::free(b);
            --blocks;
        }
        return;
    }
#endif
    ::operator delete(pointer);
}

void vln_chartAskLargePages(const void *from, std::size_t bytes, bool populate)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    if (bytes < 2 * blockBytes)
        return;
    const quintptr start = (quintptr(from) + blockBytes - 1) & ~quintptr(blockBytes - 1);
    const quintptr end = (quintptr(from) + bytes) & ~quintptr(blockBytes - 1);
    if (end <= start)
        return;
    madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    // Older kernels refuse the request; the pages then come on first use as before.
    if (populate)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
    Q_UNUSED(populate);
#endif
}

int ChartItemSlabs::blockCount()
{
    QMutexLocker locker(&mutex);
    return blocks;
}

VORLIN_END_NAMESPACE
