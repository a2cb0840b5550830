/*
 * Replaces the global new and delete so that the blocks they hand out are tallied by usable size
 * in atomics shared by all threads. The bench functions read that tally: ResetPeak goes before the
 * work, PeakBytes after it.
 */
#include "alloc_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};
std::atomic<std::size_t> gBase{0};

void* Counted(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    // The usable size may exceed the request; Uncounted subtracts the same measure, so a block's
    // share cancels out when it is freed.
    const std::size_t live = gLive += malloc_usable_size(block);
    std::size_t peak = gPeak.load();
    // A failed exchange reloads `peak`, so the loop ends once another thread has stored a higher
    // one.
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void Uncounted(void* block) noexcept
{
    if (!block)
        return;
    gLive -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size)
{
    return Counted(size);
}
void* operator new[](std::size_t size)
{
    return Counted(size);
}
void operator delete(void* block) noexcept
{
    Uncounted(block);
}
void operator delete[](void* block) noexcept
{
    Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Uncounted(block);
}

namespace zov::bench {

std::size_t LiveBytes()
{
    return gLive.load();
}

void ResetPeak()
{
    gBase = gLive.load();
    gPeak = gBase.load();
}

std::size_t PeakBytes()
{
    return gPeak.load() - gBase.load();
}

} // namespace zov::bench
