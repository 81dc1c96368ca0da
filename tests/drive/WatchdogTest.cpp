#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>
#include <time.h>

#include "tools/drive/Watchdog.h"

namespace tarn {
namespace {

// A hang says which limit it reached, so that a process starved by a busy machine is not taken for a loop, and where
// the time of a piece of work that ran out of the clock went.
TEST(WatchdogDeathTest, SaysWhetherTheClockOrTheProcessorRanOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A reply that never comes: the thread neither runs nor waits for a processor.
    EXPECT_EXIT(
        {
            Watchdog watchdog({.workSeconds = 30, .sleepSeconds = 1});
            watchdog.watch("tapping the shop");
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "hangs: one piece of work has taken 1 s by the clock, using 0 s of processor time\\. Its thread ran for 0 s "
        "and waited 0 s for a processor\\. Meanwhile [0-9]+ pages of its memory were read back from disk(, and every "
        "busy process of the machine waited on memory for [0-9]+ s)?\\.(.|\n)*tapping the shop");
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

// Work that wants the processor and seldom gets it: on one processor with eight busy threads beside it, the watched
// thread has a ninth of it at most. What the report concludes from that depends on the machine too, and is tested
// below.
TEST(WatchdogDeathTest, TellsHowLongAThreadWaitedForAProcessor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cpu_set_t allowed;
            sched_getaffinity(0, sizeof allowed, &allowed);
            int first = 0;
            while (!CPU_ISSET(first, &allowed)) ++first;
            CPU_ZERO(&allowed);
            CPU_SET(first, &allowed);
            sched_setaffinity(0, sizeof allowed, &allowed);  // the busy threads inherit it
            // Each lets the processor go in the end, so that the watchdog's report is not held up for long.
            std::vector<std::jthread> busy;
            for (int each = 0; each < 8; ++each) {
                busy.emplace_back([] {
                    timespec used{};
                    while (used.tv_sec < 1) clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
                });
            }
            Watchdog watchdog({.workSeconds = 60, .sleepSeconds = 3});
            watchdog.watch("opening the bag");
            for (volatile long spin = 0;; spin = spin + 1) {
            }
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "taken [0-9]+ s by the clock, using [0-9]+ s of processor time\\. Its thread ran for [0-9]+ s and waited "
        "[1-9][0-9]* s for a processor\\.(.|\n)*opening the bag");
}

TEST(Watchdog, TellsFromWhereTheTimeWentWhatAPieceOfWorkWaitedFor) {
    struct Case {
        const char* what;
        Watchdog::Spent spent;
        const char* says;
    };
    const Case cases[] = {
        {"its own pages read back from disk",
         {.took = 400'000,
          .processor = 31'000,
          .ran = 4'000,
          .queued = 9'000,
          .pagesReadBack = 18'342,
          .machineStalledOnMemory = 0},
         "The client hangs: one piece of work has taken 400 s by the clock, using 31 s of processor time. Its thread "
         "ran for 4 s and waited 9 s for a processor. Meanwhile 18342 pages of its memory were read back from disk, "
         "and every busy process of the machine waited on memory for 0 s. So the machine was short of memory, which "
         "holds up any work: play it again once the machine has memory to spare.\n"},
        {"the machine stalled on memory, with no counts of its own",
         {.took = 400'000, .processor = 2'000, .machineStalledOnMemory = 40'000},
         "The client hangs: one piece of work has taken 400 s by the clock, using 2 s of processor time. Meanwhile "
         "every busy process of the machine waited on memory for 40 s. So the machine was short of memory, which "
         "holds up any work: play it again once the machine has memory to spare.\n"},
        {"ready to run and seldom let",
         {.took = 400'000,
          .processor = 90'000,
          .ran = 80'000,
          .queued = 200'000,
          .pagesReadBack = 12,
          .machineStalledOnMemory = 39'000},
         "The client hangs: one piece of work has taken 400 s by the clock, using 90 s of processor time. Its thread "
         "ran for 80 s and waited 200 s for a processor. Meanwhile 12 pages of its memory were read back from disk, "
         "and every busy process of the machine waited on memory for 39 s. So the machine was short of processors, "
         "which holds up any work: play it again on a quieter machine.\n"},
        {"a reply that never came",
         {.took = 400'000, .ran = 300, .queued = 1'200, .pagesReadBack = 999, .machineStalledOnMemory = 0},
         "The client hangs: one piece of work has taken 400 s by the clock, using 0 s of processor time. Its thread "
         "ran for 0 s and waited 1 s for a processor. Meanwhile 999 pages of its memory were read back from disk, and "
         "every busy process of the machine waited on memory for 0 s. So it was starved neither of memory nor of "
         "processors: it waited for something that did not come, such as a reply, a lock or another process.\n"},
        {"a system that keeps none of it",
         {.took = 400'000, .processor = 31'000},
         "The client hangs: one piece of work has taken 400 s by the clock, using 31 s of processor time. A machine "
         "short of processors or memory can do that too.\n"},
    };
    for (const Case& each : cases) {
        char text[1024];
        EXPECT_EQ(Watchdog::describeHang(each.spent, text), each.says) << each.what;
    }
    // A signal handler's buffer is all that there is.
    char small[21];
    EXPECT_EQ(Watchdog::describeHang({.took = 400'000}, std::span(small, 20)), "The client hangs: on");
}

}  // namespace
}  // namespace tarn
