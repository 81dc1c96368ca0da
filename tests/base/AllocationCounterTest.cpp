#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

namespace tarn {

// The tests that say "this allocates nothing" stand on the counter: one that counted nothing would let them all pass.
TEST(AllocationCounter, CountsWhatThisThreadAllocates) {
    const test::AllocationCounter allocations;
    EXPECT_EQ(allocations.count(), 0);
    volatile size_t length = 100;
    auto text = std::make_unique<std::string>(length, 'x');
    EXPECT_GE(allocations.count(), 2) << "a string and its storage";
}

}  // namespace tarn
