/*
 * Checks which wording and count lastSeen chooses on both sides of each time limit, with a fixed
 * now so that no real clock is read.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "data/rules/LastSeen.h"

namespace tarn::test {
namespace {
using Shown = LastSeen::Shown;

TEST(LastSeen, TheTimeSinceAPlayerWasSeen) {
    constexpr int64_t kNow = 1'000'000;
    // An offtime of 0 means online, not a moment long past. Otherwise the elapsed seconds are
    // rounded down to the unit, so 3599 seconds give 59 minutes.
    const std::tuple<int64_t, Shown, int64_t> cases[] = {
        {0, Shown::Online, 0},
        {kNow - 299, Shown::JustNow, 0},
        {kNow - 300, Shown::Minutes, 5},
        {kNow - 3599, Shown::Minutes, 59},
        {kNow - 3600, Shown::Hours, 1},
        {kNow - 86'399, Shown::Hours, 23},
        {kNow - 86'400, Shown::Days, 1},
        {kNow - 3 * 86'400 + 1, Shown::Days, 2},
        {kNow - 3 * 86'400, Shown::Date, 0},
        {kNow + 50, Shown::JustNow, 0},  // a clock ahead of the server's
    };
    for (const auto& [offtime, shown, count] : cases) {
        const LastSeen seen = lastSeen(offtime, kNow);
        EXPECT_EQ(seen.shown, shown) << offtime;
        EXPECT_EQ(seen.count, count) << offtime;
    }
}

}  // namespace
}  // namespace tarn::test
