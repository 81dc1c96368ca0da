/*
 * Keeps a running total of allocations for each thread, fed by the sanitizer's hook or by the
 * replaced `operator new`; a counter stores the total at its construction and reports the growth
 * since, so counters can overlap.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

#if __has_feature(address_sanitizer)
// The sanitizer owns the allocator, and calls this for each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}
#else
void* operator new(size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass here for a failure, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif

namespace tarn::test {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

size_t AllocationCounter::count() const {
    return allocations - m_start;
}

}  // namespace tarn::test
