#ifndef VORLIN_GRIDPREFETCH_P_H
#define VORLIN_GRIDPREFETCH_P_H

#include <cstddef>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Asks the memory for the bytes [at, at + size), a cache line at a time, without waiting. The
// objects of a wide grid lie apart and were last touched when the grid was made; a pass that
// reads them one after another waits for each in turn, while asking for all first lets the
// memory answer many at once. Never faults, whatever the address.
inline void vln_gridPrefetch(const void *at, std::size_t size)
{
#if defined(__GNUC__) || defined(__clang__)
    const char *const bytes = static_cast<const char *>(at);
    for (std::size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(bytes + offset);
#else
    Q_UNUSED(at);
    Q_UNUSED(size);
#endif
}

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPREFETCH_P_H
