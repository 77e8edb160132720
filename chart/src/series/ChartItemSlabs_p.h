#ifndef VORLIN_CHARTITEMSLABS_P_H
#define VORLIN_CHARTITEMSLABS_P_H

#include <VorlinGlobal/VorlinGlobal.h>
#include <cstddef>

VORLIN_BEGIN_NAMESPACE

// Memory for items that come by the hundred thousand and go together with their chart (point labels): slots of
// one size in large blocks, each block given back once its last slot is. A size above the slot comes from the
// ordinary heap; the size given back must be the size asked for. Sanitizer builds use the ordinary heap only, so
// that it keeps watching these items.
class VORLIN_CHART_EXPORT ChartItemSlabs
{
public:
    static constexpr std::size_t SlotSize = 192;

    static void *allocate(std::size_t size);
    static void release(void *pointer, std::size_t size);
    // Blocks now held, for tests.
    static int blockCount();
};

// Asks for large pages for the whole 2 MB pages inside [from, from + bytes), and with `populate` for all of them at
// once: for large arrays about to be filled, whose memory faulted in page by page costs more than filling them.
// Where the system has no such request, nothing happens and the pages come on first use.
VORLIN_CHART_EXPORT void vln_chartAskLargePages(const void *from, std::size_t bytes, bool populate);

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTITEMSLABS_P_H
