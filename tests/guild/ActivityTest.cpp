// Member activity and guild tasks: where a total stands between levels as a table, and the screen over replies fed
// to the caches, with what it sends.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/Activity.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

TEST(GuildActivity, ATotalStandsBetweenTheClaimedLevelAndTheNext) {
    TestTables tables;
    // The first two fields go into activityProgress, the rest are what it must give back.
    // shownLevel differs from level only where the table has no such level.
    struct Case {
        int64_t total;
        uint32_t level;
        uint32_t shownLevel;
        int64_t gained, needed;
        double percent;
        bool claimable, last;
    };
    // Gained points count from the claimed level's own threshold: a total of 130 at level 1 is 130
    // - 40 = 90 of the 80 needed, and 100 is 60 of 80, so 75 percent. The percentage stops at 100
    // while gained runs on past needed. At level 50 nothing more is needed, so the bar is full and
    // yet not claimable.
    const Case cases[] = {
        {0, 0, 0, 0, 40, 0, false, false},      {40, 0, 0, 40, 40, 100, true, false},  // exactly the threshold
        {130, 1, 1, 90, 80, 100, true, false},  // past the next one: one level a claim
        {100, 1, 1, 60, 80, 75, false, false},  {27100, 50, 50, 100, 0, 100, false, true},  // the last level
        {12, 999, 0, 12, 40, 30, false, false},  // a level past the table counts as none
    };
    for (const Case& entry : cases) {
        const ActivityProgress progress = activityProgress(entry.total, entry.level);
        EXPECT_EQ(progress.level, entry.shownLevel) << entry.total;
        EXPECT_EQ(progress.gained, entry.gained) << entry.total;
        EXPECT_EQ(progress.needed, entry.needed) << entry.total;
        EXPECT_DOUBLE_EQ(progress.percent, entry.percent) << entry.total;
        EXPECT_EQ(progress.claimable, entry.claimable) << entry.total;
        EXPECT_EQ(progress.last, entry.last) << entry.total;
    }
}

struct Activity : Screens {
    // Joins the guild through the caches and opens the screen. The first sent() empties the record
    // of requests, so the check at the end sees only what the opening itself asks for: the task
    // list. The screen has no tasks until a test answers with tasks().
    void open() {
        update("factionid: 101 authority: 1 lv: 40");
        push<faction::MSG_FACTION_INFO_RESP>("faction { id: 101 name: '镜湖守望者' lv: 5 enliven: 1320 }");
        sent();
        g_openDlgWithName(route::UIGuildActive, {}, Layer::_view);
        driver.step();
        EXPECT_EQ(sent(), "FACTION_GETTASK");
    }
    // Answers the task request with a record in protobuf text form and lets the screen run on
    // before a test reads its labels.
    void tasks(std::string_view record) {
        reply<faction::MSG_FACTION_GETTASK_RESP>(std::string(record));
        driver.wait(0.2);
    }
    std::string text(std::string_view name) { return driver.text(fmt::format("UIGuildActive/{}", name)); }
};

TEST_F(Activity, BeforeTheFirstLevelTheBonusReadsNothingAndTheNextIsCaptioned) {
    open();
    tasks("totalactive: 0 dayactive: 0 weekactive: 0 tasklist { id: 5 progress: 0 } tasklist { id: 2 progress: 7 }");
    EXPECT_EQ(text("Text_guild_now_num"), "1320");
    EXPECT_EQ(text("Text_days"), formatText(g_getStrById(TextId{763}), 0, 0));
    EXPECT_EQ(text("Text_active_lv_num"), "0");
    EXPECT_EQ(text("Text_active_add_num"), "0/40");
    // The first list holds the bonus of the claimed level, the second that of the next one. Once
    // level 1 is claimed, the 20 stands in the first list.
    EXPECT_EQ(text("ListView_magic_ob_att/1/Text_magic_att"), "攻击:0");
    EXPECT_EQ(text("ListView_magic_ob_att_0/1/Text_magic_att"), "攻击:20");
    EXPECT_EQ(text("Text_get_reward"), formatText(g_getStrById(TextId{758}), 1));
    EXPECT_FALSE(driver.isShown("UIGuildActive/Button_get_reward"));
    driver.tap("UIGuildActive/ListView_mission/Cell_1/Button_go");  // a donation: the way to donate
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIGuildBuild));
    // A task done more often than it asks shows it asked and is marked done.
    EXPECT_EQ(text("ListView_mission/Cell_2/Text_times"), "(3/3)");
    // Progress 7 of a task that asks for 3 counts as done, so the mark takes the place of the
    // button.
    EXPECT_TRUE(driver.isShown("UIGuildActive/ListView_mission/Cell_2/Image_over"));
    EXPECT_FALSE(driver.isShown("UIGuildActive/ListView_mission/Cell_2/Button_go"));
}

TEST_F(Activity, AReachedLevelIsClaimedOnceAndTheListIsAskedAgain) {
    open();
    tasks("totalactive: 75 activelv: 0");
    // Past the threshold the bar is full and its label counts on, while the claim waits.
    EXPECT_EQ(text("Text_active_add_num"), "75/40");
    // Exactly the threshold is enough: the caption for the next level gives way to the claim
    // button.
    tasks("totalactive: 40 activelv: 0");
    EXPECT_FALSE(driver.isShown("UIGuildActive/Text_get_reward"));
    driver.tap("UIGuildActive/Button_get_reward");
    // The second tap comes before the reply and must not send a second claim.
    driver.tap("UIGuildActive/Button_get_reward");
    EXPECT_EQ(sent(), "FACTION_ACTIVEUP");
    // A granted claim does two things: it shows the award and asks for the task list again, and
    // the answer to that brings the new level to the labels.
    reply<faction::MSG_FACTION_ACTIVEUP_RESP>("activelv: 1 award { award_type: at_item configid: 8001 count: 10000 }");
    EXPECT_EQ(sent(), "FACTION_GETTASK");
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    tasks("totalactive: 40 activelv: 1");
    EXPECT_EQ(text("Text_active_lv_num"), "1");
    // The 40 points of level 1 are used up, so the count towards level 2 starts at 40 - 40 = 0 of
    // 80.
    EXPECT_EQ(text("Text_active_add_num"), "0/80");
    EXPECT_EQ(text("ListView_magic_ob_att/1/Text_magic_att"), "攻击:20");
}

TEST_F(Activity, ARefusedClaimAndAClaimBelowTheThresholdChangeNothing) {
    open();
    tasks("totalactive: 39 activelv: 0");
    // Below the threshold the button is hidden and could not be tapped. Forcing it visible shows
    // that the tap itself checks the total: 39 of 40 brings a toast and no request.
    driver.find("UIGuildActive/Button_get_reward").as<Widget>()->setVisible(true);  // a touch that still arrives
    driver.tap("UIGuildActive/Button_get_reward");
    expectToast(899);
    EXPECT_EQ(sent(), "");
    tasks("totalactive: 40 activelv: 0");
    driver.tap("UIGuildActive/Button_get_reward");
    reply<faction::MSG_FACTION_ACTIVEUP_RESP>("returncode: 1");
    // Read after the refusal, the record holds the claim alone: unlike a granted claim, a refused
    // one does not ask for the task list again.
    EXPECT_EQ(sent(), "FACTION_ACTIVEUP");
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

TEST_F(Activity, TheLastLevelShowsAFullBarAndNothingToClaim) {
    open();
    // 27000 is the threshold of level 50 itself, so nothing is gained past it and nothing is
    // needed, which the label puts in brackets as (0/0).
    tasks("totalactive: 27000 activelv: 50");
    EXPECT_EQ(text("Text_active_add_num"), "(0/0)");
    EXPECT_FALSE(driver.isShown("UIGuildActive/Image_55"));
    EXPECT_FALSE(driver.isShown("UIGuildActive/Button_get_reward"));
    EXPECT_FALSE(driver.isShown("UIGuildActive/Text_get_reward"));
    EXPECT_FALSE(GuildCache::reddotActive());
}

// Runs on the plain Screens fixture with no guild screen opened, so the toast cannot depend on
// one.
TEST_F(Screens, GainedPointsAreToldWhereverThePlayerIs) {
    push<faction::MSG_FACTION_ACTIVE_UPDATE_RESP>("num: 5");
    driver.waitFor(
        "the toast", [&] { return std::ranges::count(driver.toasts(), "公会活跃度+5") > 0; }, 5);
    push<faction::MSG_FACTION_ACTIVE_UPDATE_RESP>("returncode: 1 num: 7");
    // The wait gives a toast time to appear; without it the count could be 0 only because it was
    // taken too early.
    driver.wait(1);
    EXPECT_EQ(std::ranges::count(driver.toasts(), "公会活跃度+7"), 0);
}

TEST_F(Screens, ThePreviewListsEveryLevelsRewardBuildingOnlyTheRowsInReach) {
    g_openDlgWithName(route::UIGuildActiveReward, {});
    driver.step();
    // Row 1 carries the same caption, text 758 with the level put in, as the activity screen uses
    // for the next level.
    EXPECT_EQ(driver.text("UIGuildActiveReward/ListView_chapter_reward/1/Text_chapter"),
              formatText(g_getStrById(TextId{758}), 1));
    // The list counts 50 items, one for each level up to the last, whether or not their rows are
    // built.
    EXPECT_EQ(driver.find("UIGuildActiveReward/ListView_chapter_reward").as<ListView>()->itemCount(), 50u);
}

}  // namespace
}  // namespace tarn::test
