/*
 * Pins the rules that read the guide's step table, TAB_Guide, and the one that decides from the
 * offered missions whether the dispatch step is passed over. The table rules answer where a skip,
 * a player's level or a look at the coming steps leads. They read through g_tabSrc, so the tests
 * put their own rows in with tables.replace before they ask. The dispatch rule gets its missions
 * as an argument and needs no table.
 */
#include <gmock/gmock.h>

#include "guide/rules/StepRules.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

struct StepRules : testing::Test {
    StepRules() {
        tables.replace("TAB_Guide", "JumpId, Stage, u_Factor, u_Reward",
                       {"1001: 1002, 1, {1}, {{}}", "1002: 1003, 1, {1}, {{8002,50}}", "1003: 1004, 2, {1}, {{}}",
                        "1004: 1005, 2, {3}, {{8001,10}}", "1005: 99999, 3, {5}, {{}}"});
    }
    TestTables tables;
};

TEST_F(StepRules, TheSkipGoesToTheFirstStepOfALaterStageAndClaimsTheEarliestRewardUpToIt) {
    struct Case {
        int stage;
        std::optional<int> next;
    };
    for (const Case& entry : {Case{1, 1003}, Case{2, 1005}, Case{3, std::nullopt}, Case{0, 1001}}) {
        EXPECT_EQ(firstStepAfterStage(g_tabSrc<TAB_Guide>(), entry.stage), entry.next) << entry.stage;
    }
    struct Claim {
        int upTo;
        std::optional<int> claimed;
    };
    // Up to 1005 the answer is still 1002, although 1004 has a reward too: the first in the range
    // wins.
    for (const Claim& entry : {Claim{1001, std::nullopt}, Claim{1002, 1002}, Claim{1005, 1002}}) {
        EXPECT_EQ(earliestRewardUpTo(g_tabSrc<TAB_Guide>(), entry.upTo), entry.claimed) << entry.upTo;
    }
}

// The result is the JumpId of the first row whose u_Factor holds the level, not that row's own id:
// level 3 is first met in 1004, which leads to 1005. A level without a row gives nothing.
TEST_F(StepRules, APlayerAboveTheStepsLevelGoesOnFromTheFirstRowOfHisOwn) {
    EXPECT_EQ(stepOfLevel(g_tabSrc<TAB_Guide>(), 1), 1002);
    EXPECT_EQ(stepOfLevel(g_tabSrc<TAB_Guide>(), 3), 1005);
    EXPECT_EQ(stepOfLevel(g_tabSrc<TAB_Guide>(), 4), std::nullopt);
}

TEST(StepsAhead, AreTheScreensThatTheNextStepsOfThePlayersLevelOpenOrWorkIn) {
    TestTables tables;
    tables.replace("TAB_Guide", "JumpId, u_Factor, u_Open, Type, u_TypeParameter",
                   {"1001: 1002, {1}, {'UICity'}, 1, {{'UICall'}}", "1002: 1003, {1}, {'UICall'}, 4, {{'UICall'}}",
                    "1003: 1004, {1}, {}, 1, {{'UIObtain'}}", "1004: 1005, {1}, {'UIBag'}, 13, {{'UIGuide'}}",
                    "1005: 1006, {3}, {'UITower'}, 1, {{'UIRank'}}"});
    struct Case {
        int step;
        int64_t level;
        int steps;
        std::vector<std::string> screens;
    };
    // A screen met twice is listed once, as UICall is in the first case. A start that waits for a
    // later level, or that has no row, gives an empty list.
    const Case cases[] = {
        {1001, 1, 3, {"UICity", "UICall", "UIObtain"}},            // a screen that closes is no screen to go to
        {1003, 1, 5, {"UIObtain", "UIBag"}},                       // a step of a later level waits
        {1003, 3, 5, {"UIObtain", "UIBag", "UITower", "UIRank"}},  // and the walk ends where the rows do
        {1005, 1, 3, {}},
        {1009, 5, 3, {}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(screensAhead(g_tabSrc<TAB_Guide>(), entry.step, entry.level, entry.steps), entry.screens)
            << entry.step << " at level " << entry.level;
}

TEST(DispatchStep, IsPassedOverWhileAMissionRunsOrTheTutorialsMissionIsNotOffered) {
    struct Case {
        std::vector<OfferedMission> missions;
        bool passed;
    };
    // The order of the list counts: a running mission after 59 passes the step over, one before it
    // does not.
    const Case cases[] = {
        {{}, true},
        {{{.configid = 59}}, false},
        {{{.configid = 12}, {.configid = 59}}, false},
        {{{.configid = 59}, {.configid = 12, .starttime = 100}}, true},
        {{{.configid = 12, .starttime = 100}, {.configid = 59}}, false},
        {{{.configid = 12}}, true},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(dispatchStepPassed(entry.missions, 59), entry.passed) << entry.missions.size();
    }
}

}  // namespace
}  // namespace tarn::test
