/*
 * Replaces the global operator new and delete with malloc and free wrappers that count live
 * blocks. They can be armed to throw on the nth allocation. Each allocation decrements a shared
 * atomic countdown while it is positive. The allocation that takes it from 1 to 0 throws, and
 * later ones proceed. heapReplacementActive probes whether this replacement is in force.
 */
#include "failingHeap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace testSupport_n {

namespace {
std::atomic<long> failCountdown{0};
std::atomic<long> liveBlocks{0};
}  // namespace

void failHeapAllocationAt(long nth) { failCountdown = nth; }
bool heapFailurePending() { return failCountdown.load() > 0; }
long liveHeapBlocks() { return liveBlocks.load(); }

bool heapReplacementActive() {
    // Arms the very next allocation; only this replacement throws on it, so a caught bad_alloc
    // shows it is active.
    failHeapAllocationAt(1);
    bool failed = false;
    try {
        ::operator delete(::operator new(1));
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    // Disarms in either case, so a probe that never reached the countdown leaves it at 0.
    failHeapAllocationAt(0);
    return failed;
}

}  // namespace testSupport_n

// Sanitizer runtimes bring their own operator new and delete; there the
// switch stays unused and heapReplacementActive() tells the tests so.
#ifndef TAVR_KEEP_TOOL_HEAP

namespace {

void* allocate(std::size_t size) {
    long armed = testSupport_n::failCountdown.load();
    // The compare-exchange loop lets concurrent allocations each take one step of the countdown,
    // so only one of them sees armed equal to 1.
    while (armed > 0 && !testSupport_n::failCountdown.compare_exchange_weak(armed, armed - 1)) {
    }
    if (armed == 1) throw std::bad_alloc();
    // A zero-byte request gets a 1-byte block, so a non-null block is still returned and counted.
    void* block = std::malloc(size != 0 ? size : 1);
    if (!block) throw std::bad_alloc();
    testSupport_n::liveBlocks.fetch_add(1);
    return block;
}

void release(void* block) noexcept {
    // Deleting null leaves the count unchanged.
    if (!block) return;
    testSupport_n::liveBlocks.fetch_sub(1);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }

#endif
