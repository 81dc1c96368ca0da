#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tools/drive/Watchdog.h"

namespace tarn {
namespace {

// A hang says which limit it reached, so that a process starved by a busy machine is not taken for a loop.
TEST(WatchdogDeathTest, SaysWhetherTheClockOrTheProcessorRanOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Watchdog watchdog({.workSeconds = 30, .sleepSeconds = 1});
            watchdog.watch("tapping the shop");
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "hangs: one piece of work has taken 1 s by the clock, using 0 s of processor time(.|\n)*tapping the shop");
    EXPECT_EXIT(
        {
            Watchdog watchdog({.workSeconds = 1, .sleepSeconds = 30});
            watchdog.watch("tapping the shop");
            for (volatile long spin = 0;; spin = spin + 1) {
            }
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "hangs: one piece of work has used 1 s of processor time(.|\n)*tapping the shop");
}

}  // namespace
}  // namespace tarn
