// Counts heap allocations, for the tests that say "this allocates nothing".
#pragma once

#include <cstddef>

namespace tarn::test {

/// Counts this thread's allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();
    size_t count() const;

private:
    size_t m_start;
};

}  // namespace tarn::test
