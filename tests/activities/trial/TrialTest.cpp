// The extreme trial: its rules, its state over replies fed to the model, and its page over scripted states.
#include "activities/trial/TrainingCache.h"
#include "activities/trial/TrialRules.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TextTables.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/text/RichText.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

// The index names the next boss to fight, so every boss with a smaller number is beaten: index 3
// means that 1 and 2 are beaten. Index 4, past the last boss, and index 0 both stand for a
// finished chapter, for which boss 3 stays the one shown.
TEST(TrialRules, TheNextBossIsShownAndThoseBehindItAreBeaten) {
    struct Case {
        uint32_t bossIndex;
        uint32_t shown;
        std::vector<bool> beaten;  ///< bosses 1 to 3
    };
    const Case cases[] = {{1, 1, {false, false, false}},
                          {2, 2, {true, false, false}},
                          {3, 3, {true, true, false}},
                          {4, 3, {true, true, true}},
                          {0, 3, {true, true, true}}};
    for (const Case& entry : cases) {
        EXPECT_EQ(firstShownBoss(entry.bossIndex), entry.shown) << entry.bossIndex;
        // Bosses count from 1 and the expected values from 0, so boss 1 reads beaten[0].
        for (uint32_t boss = 1; boss <= 3; ++boss)
            EXPECT_EQ(isBossBeaten(entry.bossIndex, boss), entry.beaten[boss - 1]) << entry.bossIndex << " " << boss;
    }
}

// The first argument is the chapter's boss index, the second the boss picked. With index 2, boss 2
// may be fought, boss 3 is not reached and boss 1 is beaten. At 0 and 4 even the last boss counts
// as beaten.
TEST(TrialRules, OnlyTheNextBossMayBeChallenged) {
    EXPECT_EQ(checkChallenge(2, 2), TrialChallenge::Fight);
    EXPECT_EQ(checkChallenge(2, 3), TrialChallenge::NotReached);
    EXPECT_EQ(checkChallenge(2, 1), TrialChallenge::Beaten);
    EXPECT_EQ(checkChallenge(0, 3), TrialChallenge::Beaten);
    EXPECT_EQ(checkChallenge(4, 3), TrialChallenge::Beaten);
}

/// Chapter 1's bosses are monsters 1101 to 1103.
struct Trial : Model {
    Trial() { enter("lv: 30"); }

    // Builds a state reply in protobuf text form, where the doubled braces come out as single
    // ones. Boss 1 ends an hour from now, has one won battle and takes the given rewards. Boss 2
    // has an end time of 1 and no battles, and boss 3 has no entry at all. The tests rely on these
    // differences.
    std::string state(uint32_t bossIndex, std::string_view boss1Rewards = "") {
        return fmt::format(
            "chapterid: 1 bossindex: {} sinfo {{ gmid: 601 activityid: 6001 outside: 2 status: 1 }} "
            "chapterlist {{ chapterid: 1 bossindex: 1 endimte: {} {} logs {{ name: 'Ada' battleid: 7 }} }} "
            "chapterlist {{ chapterid: 1 bossindex: 2 endimte: 1 }}",
            bossIndex, now() + 3600, boss1Rewards);
    }
    // The activity id must match the one in the state reply's sinfo.
    void openPage() {
        g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = 601}, Layer::_view);
        driver.step();
    }
    bool shown(std::string_view path) const { return driver.isShown(fmt::format("UIActivityTitleTrial/{}", path)); }
    bool toasted(int textId) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0; }
};

TEST_F(Trial, TheStateFollowsItsRepliesAndAFailedOneLeavesNoChapter) {
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(state(2));
    EXPECT_EQ(TrainingCache::chapter(), 1u);
    EXPECT_EQ(TrainingCache::bossIndex(), 2u);
    // Both entries belong to chapter 1, with end times of an hour from now and of 1, so the value
    // tells which entry was read.
    EXPECT_EQ(TrainingCache::getEndTimeByChapterId(1), now() + 3600);  // the first entry's
    // A chapter that the reply did not bring has the end time 0.
    EXPECT_EQ(TrainingCache::getEndTimeByChapterId(5), 0);
    EXPECT_EQ(TrainingCache::getReport(1).size(), 1u);
    EXPECT_TRUE(TrainingCache::getReport(3).empty());

    // A successful challenge reply moves the boss index by itself, without a new state reply.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>("chapterid: 1 bossindex: 3");
    EXPECT_EQ(TrainingCache::bossIndex(), 3u);
    // The refused reply carries a chapter and a boss of its own, and neither may reach the cache.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>("returncode: 1021 chapterid: 9 bossindex: 1");
    EXPECT_EQ(TrainingCache::bossIndex(), 3u);

    // A refused state reply is treated differently from a refused challenge: it clears the chapter
    // and the battle reports.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("returncode: 1021");
    EXPECT_EQ(TrainingCache::chapter(), std::nullopt);
    EXPECT_TRUE(TrainingCache::getReport(1).empty());
}

TEST_F(Trial, ThePageMarksTheBeatenBossesAndRefusesAllButTheNext) {
    // With index 2 the page must open with boss 2 selected and its button bright, while boss 1
    // alone has the kill mark.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(state(2));
    openPage();
    EXPECT_TRUE(shown("Panel_boss_1/Image_kill"));
    EXPECT_FALSE(shown("Panel_boss_2/Image_kill"));
    EXPECT_FALSE(shown("Panel_boss_3/Image_kill"));
    EXPECT_TRUE(shown("Panel_boss_2/Image_select"));
    EXPECT_TRUE(driver.find("UIActivityTitleTrial/Button_challenge").as<Widget>()->isBright());

    driver.tap("UIActivityTitleTrial/Panel_boss_3");
    // The button loses its brightness but still answers taps, so that it can say why the fight is
    // refused.
    EXPECT_FALSE(driver.find("UIActivityTitleTrial/Button_challenge").as<Widget>()->isBright());
    driver.tap("UIActivityTitleTrial/Button_challenge");
    EXPECT_TRUE(toasted(3932));
    // Picking a beaten boss gives another text than a boss not yet reached: 3931 here, 3932 above.
    driver.tap("UIActivityTitleTrial/Panel_boss_1");
    driver.tap("UIActivityTitleTrial/Button_challenge");
    EXPECT_TRUE(toasted(3931));
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleTrial));
}

TEST_F(Trial, WithEveryBossBeatenTheLastIsShownAndNoneMayBeFought) {
    // Index 4 lies past the last boss, so all three are marked as beaten and the selection stays
    // on boss 3. The challenge is then refused as it is for any beaten boss.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(state(4));
    openPage();
    for (const char* boss : {"Panel_boss_1", "Panel_boss_2", "Panel_boss_3"})
        EXPECT_TRUE(shown(fmt::format("{}/Image_kill", boss))) << boss;
    EXPECT_TRUE(shown("Panel_boss_3/Image_select"));
    driver.tap("UIActivityTitleTrial/Button_challenge");
    EXPECT_TRUE(toasted(3931));
}

TEST_F(Trial, FourRewardsScrollAndThreeStandInARow) {
    // Four rewards on boss 1, the selected one, are too many for the fixed row and go into the
    // scrolling list.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(
        state(1,
              "reward { configid: 8001 count: 5 } reward { configid: 8002 count: 5 } "
              "reward { configid: 1001 count: 5 } reward { configid: 1003 count: 1 }"));
    openPage();
    EXPECT_TRUE(shown("ListView_rewards"));
    EXPECT_FALSE(shown("Panel_rewards"));
    // The page stays open while the new state arrives, so one step must be enough to swap the list
    // for the row.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(state(1, "reward { configid: 8001 count: 5 }"));
    driver.step();
    EXPECT_FALSE(shown("ListView_rewards"));
    EXPECT_TRUE(shown("Panel_rewards"));
}

TEST_F(Trial, APageWithoutAChapterShowsNothingButItsFrame) {
    // The refused reply leaves no chapter to draw. The page must still open, with its content
    // hidden and its help button in place.
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("returncode: 1021");
    openPage();
    EXPECT_FALSE(shown("Panel_content"));
    EXPECT_TRUE(shown("Button_help"));
}

TEST_F(Trial, AReplayListWithoutWinsSaysSo) {
    receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(state(2));
    // Boss 2 has an entry in the state but no battles in it, which makes the list empty.
    g_openDlgWithName(route::UIActivityVideo, {.gmid = 601, .boss = 2});
    driver.step();
    EXPECT_TRUE(driver.isShown("UIActivityVideo/Panel_empty"));
    g_closeDlgWithName(route::UIActivityVideo);
    // Boss 1 has the one battle, won by Ada, so the same dialog now shows a row and no empty
    // notice.
    g_openDlgWithName(route::UIActivityVideo, {.gmid = 601, .boss = 1});
    driver.step();
    EXPECT_FALSE(driver.isShown("UIActivityVideo/Panel_empty"));
    EXPECT_EQ(driver.text("UIActivityVideo/ListView_videos/1/Text_name"), "Ada");
}

/// Against the local server, where the screens hear the replies too.
struct TrialPage : testing::Test {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

// The page asks for the state again only when the challenge was answered with success. Both
// replies are pushed by the server, so no fight has to be played.
TEST_F(TrialPage, AFightAnsweredWhileThePageIsOpenAsksForTheNewState) {
    g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = 601}, {Layer::_view, 8888});
    driver.until("UIActivityTitleTrial/Panel_content");
    // Opening the page makes requests of its own, and they must leave the record before the
    // replies are judged.
    driver.sent();
    driver.server().command("push ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP returncode: 1021");
    driver.wait(0.3);
    // This reading also empties the record, so the request found at the end can only come from the
    // second reply.
    EXPECT_THAT(driver.sent(), testing::Not(testing::Contains("MSGID_ACTIVITY_EXTREMETRAINING_REQ")));
    driver.server().command("push ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP chapterid: 1 bossindex: 2");
    driver.wait(0.3);
    EXPECT_THAT(driver.sent(), testing::Contains("MSGID_ACTIVITY_EXTREMETRAINING_REQ"));
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

// These popups need no server: a test feeds a reply or passes the data as arguments, then lets one
// step draw the dialog.
struct RewardPopups : Model {
    RewardPopups() { enter(); }
};

TEST_F(RewardPopups, AMilestoneClaimedToTheEndShowsNeitherRewardsNorProgress) {
    // A reward index of 999 leaves no milestone to show, although the plan itself has a value of
    // 40.
    receive<player::MSG_PLAYER_PLAN_RESP>("planlist { tid: 1 val: 40 rewardindex: 999 }");
    g_openDlgWithName(route::UIAdventureTrialGet, {.tid = 1});
    driver.step();
    EXPECT_FALSE(driver.isShown("UIAdventureTrialGet/Text_level"));
    // The panel itself stays in the dialog, and only its contents are missing.
    EXPECT_EQ(driver.find("UIAdventureTrialGet/Panel_rewards")->children().size(), 0u);
}

TEST_F(RewardPopups, AwardsAreListedUnderTheHeadingOfTheirKindInTheirQualitysColour) {
    // The awards are pairs of item id and count, and the kind chooses the heading: kind 2 gives
    // text 3948.
    g_openDlgWithName(route::UIChampionTips, {.award = {{8002, 300}, {1001, 50}, {1600056, 10}}, .kind = 2});
    driver.step();
    EXPECT_EQ(driver.text("UIChampionTips/Text_title"), g_getStrById(TextId{3948}));
    auto& list = *driver.find("UIChampionTips/ListView_awards").as<ListView>();
    // The count is asserted because the first item is read below.
    ASSERT_EQ(list.itemCount(), 3u);
    const TAB_Item& diamond = *g_tab<TAB_Item>(8002);
    // The cast to a reference throws if the row is not rich text, which fails the test instead of
    // reading a wrong type.
    const auto& first = dynamic_cast<const RichText&>(list.item(0));
    // The name takes the colour of the item's quality from the colour table, and the count after
    // it returns to white.
    EXPECT_EQ(first.getString(),
              fmt::format("#C(#{}){}#C(#FFFFFF)x300", g_tab<TAB_Color>(diamond.Quality)->s_Color, diamond.s_Name));
}

}  // namespace
}  // namespace tarn::test
