// The turntable and gold-touch state over replies fed to the model, and the red dots over it.
#include "cache/LuckyState.h"
#include "screens/routes/activities.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

/// The boxes of both wheels open at 200, 500 and 1000 points (TAB_Turnbox).
struct Lucky : Model {
    // The player is entered before each test, so the replies that follow arrive as they do after a
    // login.
    Lucky() { enter(); }

    static void info(std::string_view wheels) { receive<turntable::MSG_TURNTABLE_GETINFO_RESP>(std::string(wheels)); }
    // Item ids in the order of the wheel's cells. The wheel is dereferenced unchecked, so a reply
    // must have brought it first.
    static std::vector<uint32_t> cells(uint32_t wheel) {
        std::vector<uint32_t> items;
        for (const auto& cell : LuckyState::wheel(wheel)->rewardlist()) items.push_back(cell.itemid());
        return items;
    }
};

TEST_F(Lucky, NothingLightsBeforeTheFirstRepliesNorForAWheelTheyLeftOut) {
    EXPECT_FALSE(kLuckyRedDot());
    EXPECT_FALSE(kFreeGoldRedDot());
    EXPECT_FALSE(LuckyState::reddotLuckyStage(1, 1, 0));

    // The first record stays under the 200 of the lowest box, while the second would light two
    // boxes. The checks below can therefore tell which of them is read.
    info("tablelist { ttype: 1 boxscore: 100 } tablelist { ttype: 1 boxscore: 900 }");
    EXPECT_EQ(LuckyState::wheels(1).size(), 2u);
    EXPECT_TRUE(LuckyState::wheels(2).empty());
    EXPECT_FALSE(LuckyState::reddotLuckyTabs(2));
    // Every reader takes the first of two records of one wheel.
    EXPECT_FALSE(LuckyState::reddotLuckyTabs(1));
    EXPECT_FALSE(kLuckyRedDot());
}

TEST_F(Lucky, ABoxLightsFromItsScoreUntilItsFlagIsSet) {
    // Wheel 2 has no points, so the overall dot depends on wheel 1 alone throughout this test.
    info("tablelist { ttype: 1 boxscore: 500 } tablelist { ttype: 2 boxscore: 0 }");
    EXPECT_TRUE(LuckyState::reddotLuckyStage(1, 2, 500));  // the score reached exactly
    EXPECT_FALSE(LuckyState::reddotLuckyStage(1, 3, 1000));
    EXPECT_TRUE(kLuckyRedDot());

    // boxmark holds one bit for each box, box n at bit n - 1. 5 is binary 101, so boxes 1 and 3
    // are claimed and box 2 stays lit. The reply has no score, and the 500 points stand.
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("ttype: 1 boxpos: 1 boxmark: 5");
    EXPECT_FALSE(LuckyState::reddotLuckyStage(1, 1, 200));
    EXPECT_TRUE(LuckyState::reddotLuckyStage(1, 2, 500));
    EXPECT_TRUE(LuckyState::reddotLuckyTabs(1));
    // 7 is binary 111: with the three boxes claimed nothing is left to light, whatever the score.
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("ttype: 1 boxpos: 2 boxmark: 7");
    EXPECT_FALSE(kLuckyRedDot());

    // A claim of an unknown wheel, and a refused one, change nothing.
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("ttype: 3 boxmark: 0");
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("returncode: 1029 ttype: 1 boxmark: 0");
    EXPECT_EQ(LuckyState::wheel(1)->boxmark(), 7u);
}

TEST_F(Lucky, ABoxClaimWritesItsPointsIntoTheWheelThatTheReplyNames) {
    info("tablelist { ttype: 1 boxscore: 600 } tablelist { ttype: 2 boxscore: 1000 }");
    // The high wheel's claim arrives while the ordinary one is shown: only the high wheel takes its points.
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("ttype: 2 boxpos: 3 boxmark: 4 score: 1000");
    EXPECT_EQ(LuckyState::wheel(1)->boxscore(), 600u);
    EXPECT_EQ(LuckyState::wheel(1)->boxmark(), 0u);
    EXPECT_EQ(LuckyState::wheel(2)->boxscore(), 1000u);
    EXPECT_EQ(LuckyState::wheel(2)->boxmark(), 4u);
    // The score in the reply replaces the old one even when it is lower: 600 becomes 450, neither
    // added to nor kept as a maximum.
    receive<turntable::MSG_TURNTABLE_GETBOXREWARD_RESP>("ttype: 1 boxpos: 1 boxmark: 1 score: 450");
    EXPECT_EQ(LuckyState::wheel(1)->boxscore(), 450u);
    EXPECT_EQ(LuckyState::wheel(2)->boxscore(), 1000u);
}

TEST_F(Lucky, ARefreshReplacesItsWheelAndADrawKeepsTheClaimsAndTheRefresh) {
    info(
        "tablelist { ttype: 1 boxmark: 1 refreshtime: 50 refreshcost: 20 rewardlist { itemid: 8001 } }"
        "tablelist { ttype: 2 boxscore: 300 rewardlist { itemid: 8002 } }");
    // The table inside differs from the stored wheel in each field checked below. Points, cells
    // and log are taken from it; boxmark, refreshtime and refreshcost keep their stored 1, 50 and
    // 20. The wheel is chosen by the outer ttype, as the table has none.
    receive<turntable::MSG_TURNTABLE_RURN_RESP>(
        "ttype: 1 table { boxscore: 260 boxmark: 0 refreshtime: 0 refreshcost: 99 rewardlist { itemid: 1003 } "
        "loglist { name: 'Ada' configid: 1003 num: 1 } }");
    const WheelRecord& ordinary = *LuckyState::wheel(1);
    EXPECT_EQ(ordinary.boxscore(), 260u);
    EXPECT_EQ(ordinary.boxmark(), 1u);
    EXPECT_EQ(ordinary.refreshtime(), 50u);
    EXPECT_EQ(ordinary.refreshcost(), 20);
    EXPECT_THAT(cells(1), ElementsAre(1003));
    EXPECT_EQ(ordinary.loglist(0).name(), "Ada");

    // A refresh takes the table as it is. It leaves out boxscore, so the 300 points of wheel 2
    // fall to 0, while wheel 1 is untouched.
    receive<turntable::MSG_TURNTABLE_RESET_RESP>("ttype: 2 table { ttype: 2 rewardlist { itemid: 1015 } }");
    EXPECT_THAT(cells(2), ElementsAre(1015));
    EXPECT_EQ(LuckyState::wheel(2)->boxscore(), 0u);
    EXPECT_THAT(cells(1), ElementsAre(1003));
}

TEST_F(Lucky, TheFreeGoldDotFollowsTheFirstOfferAndAUseOfAnUnknownOneChangesNothing) {
    receive<activity::MSG_ACTIVITY_GOLD_RESP>(
        "list { id: 1 count: 1 goldnum: 6000 } list { id: 2 count: 3 goldnum: 20000 }");
    EXPECT_TRUE(kFreeGoldRedDot());
    // Only the count comes back, and the offer's goldnum stays at 6000. The dot goes out although
    // offer 2 still has three uses, because the first offer alone decides it.
    receive<activity::MSG_ACTIVITY_GETGOLD_RESP>("id: 1 count: 0");
    EXPECT_FALSE(kFreeGoldRedDot());
    EXPECT_EQ(LuckyState::goldOffers()[0].goldnum(), 6000);
    // No offer has id 7, and none is added for it: the counts remain 0 and 3.
    receive<activity::MSG_ACTIVITY_GETGOLD_RESP>("id: 7 count: 9");
    EXPECT_THAT(each(LuckyState::goldOffers(), &activity::GoldData::count), ElementsAre(0, 3));
}

}  // namespace
}  // namespace tarn::test
