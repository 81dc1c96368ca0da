// The activities' red dots over records fed to the model.
#include "activities/entry/ActivityDots.h"
#include "activities/model/ActivityCache.h"
#include "proto/activity.pb.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

// Level 30 is above the opening levels of the activities used here, so a dark dot comes from
// rules, days or time unless a test lowers the level.
struct ActivityDots : Model {
    ActivityDots() { enter("lv: 30"); }

    /// Lists one activity and answers its detail with these rules.
    void store(uint32_t gmid, uint32_t activityid, std::string_view rules, std::string_view fields = "") {
        // Both messages share this head, so the detail answers the very activity that was listed.
        const std::string head = fmt::format("gmid: {} activityid: {} outside: 2 inside: 1", gmid, activityid);
        receive<activity::MSG_ACTIVITY_LIST_RESP>(fmt::format("list {{ {} }}", head));
        driver.step(0.02);
        // The activity runs from 100 seconds ago to 3600 seconds ahead; tests that need it ended
        // move the clock beyond that.
        receive<activity::MSG_ACTIVITY_GETDATA_RESP>(
            fmt::format("list {{ {} picture: 1 starttime: {} endtime: {} {} {} }}", head, now() - 100, now() + 3600,
                        fields, rules));
    }
};

TEST_F(ActivityDots, AnActivityLightsByItsRulesAndTheCarnivalByItsOpenDaysAndFreePurchases) {
    struct Case {
        const char* what;
        uint32_t activityid;
        std::string rules;
        std::string fields;
        bool lit;
    };
    // A plain rule lights at 3 of 3 unless claimed, and stays dark at 2 of 3 or without a
    // condition. For the carnival the rule's `subid` is held against `openday`: 2 is still to come
    // on day 1. The last two rows have reached their target of 1, yet stay dark because the
    // activity has not ended.
    const std::vector<Case> cases{
        {"reached, not claimed", 1004, "rule { index: 1 condition: 3 progress: 3 }", "", true},
        {"claimed", 1004, "rule { index: 1 condition: 3 progress: 3 rewardstatus: 1 }", "", false},
        {"short of its target", 1004, "rule { index: 1 condition: 3 progress: 2 }", "", false},
        {"no condition", 1004, "rule { index: 1 progress: 2 }", "", false},
        {"carnival, a day to come", 1002, "rule { index: 1 subid: 2 condition: 1 progress: 1 }", "openday: 1", false},
        {"carnival, today", 1002, "rule { index: 1 subid: 1 condition: 1 progress: 1 }", "openday: 1", true},
        {"carnival, free purchase", 1002, "rule { index: 1 ruletype: 1034 subid: 1 condition: [5, 0, 0, 0, 1] }",
         "openday: 1", true},
        {"hammer exchange before its end", 1007, "rule { index: 1 condition: 1 progress: 1 }", "", false},
        {"gold touch before its end", 1004, "rule { index: 1 ruletype: 9999 condition: 1 progress: 1 }", "", false},
    };
    // All cases reuse gmid 21, so each also relies on its detail replacing the one before.
    for (const Case& one : cases) {
        store(21, one.activityid, one.rules, one.fields);
        EXPECT_EQ(reddotEachActRewards(21), one.lit) << one.what;
    }
}

TEST_F(ActivityDots, TheSlotFormTestsEveryStoredActivityOfItsSlotWithoutTheCarnivalsDays) {
    // Both rules are reached but belong to days 3 and 4, while only day 1 is open. The form by
    // gmid respects the day and stays dark; the form by slot ignores it and lights.
    store(31, 1002,
          "rule { index: 1 ruletype: 1002 subid: 3 condition: 1 progress: 1 } "
          "rule { index: 2 ruletype: 1023 subid: 4 condition: 1 progress: 1 }",
          "openday: 1");
    EXPECT_FALSE(reddotEachActRewards(31));
    EXPECT_TRUE(reddotEachActRewardsOfSlot(2));
    EXPECT_FALSE(reddotEachActRewardsOfSlot(3));
    EXPECT_FALSE(reddotSubidParty(31, 1));
    EXPECT_TRUE(reddotSubidParty(31, 3));
    // The first group of the carnival's tabs holds rule type 1002 only.
    EXPECT_TRUE(reddotClassify(31, 1, 3));
    // Day 4 has only the rule of type 1023, so the day lights but its first group does not.
    EXPECT_TRUE(reddotSubidParty(31, 4));
    EXPECT_FALSE(reddotClassify(31, 1, 4));
}

TEST_F(ActivityDots, ALevelBelowTheActivitysOpeningLightsNothing) {
    update("lv: 5");
    // The same rule lights at level 30, so the level alone keeps both forms dark.
    store(41, 1004, "rule { index: 1 condition: 3 progress: 3 }");
    EXPECT_FALSE(reddotEachActRewards(41));
    EXPECT_FALSE(reddotEachActRewardsOfSlot(2));
}

/// The stored state reply is the trial's first announcement and is never replaced, so it cannot say which boss waits.
TEST_F(ActivityDots, TheTrialLightsWhileItsLiveStateHasABossWaiting) {
    // The same header goes into each state reply, so that only chapter and boss index differ.
    const std::string header = "sinfo { gmid: 601 activityid: 6001 outside: 2 picture: 1 status: 1 }";
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("chapterid: 1 bossindex: 1 " + header);
    EXPECT_TRUE(reddotEachActRewards(601));
    EXPECT_TRUE(reddotEachActRewardsOfSlot(2));

    // The answer to a challenge moves the live state too. Index 4 here, like index 0 below, leaves
    // no boss waiting, while 1 and 3 light the dot.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>("chapterid: 1 bossindex: 4");
    EXPECT_FALSE(reddotEachActRewards(601));
    EXPECT_FALSE(reddotEachActRewardsOfSlot(2));

    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("chapterid: 2 bossindex: 3 " + header);
    EXPECT_TRUE(reddotEachActRewards(601));
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("chapterid: 2 bossindex: 0 " + header);
    EXPECT_FALSE(reddotEachActRewards(601));
}

TEST_F(ActivityDots, AnEndedHammerExchangeLightsUntilItsClick) {
    // At 0 of 9 the rule gives no light of its own; the dot comes from the end, which 3700 seconds
    // pass by 100.
    store(51, 1007, "rule { index: 1 condition: 9 progress: 0 }");
    driver.clock.advance(3700);
    EXPECT_TRUE(reddotEachActRewards(51));
}

}  // namespace
}  // namespace tarn::test
