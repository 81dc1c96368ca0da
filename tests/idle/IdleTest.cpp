/*
 * Drives a whole client against a local server on a stepped clock and checks the idle screen with
 * its chest, fast battles, gifts, milestones, power guide and background fight. Apart from the
 * plain countdown test, the tests share one fixture: it logs a beginner in, sets the player's
 * record by server commands, opens the idle screen, and then taps nodes by path. Expectations read
 * the drawn texts, the player cache and the names of the requests sent. Time passes only as a test
 * steps or sets the clock, so waits are exact. Reading the sent requests also empties them, so a
 * test reads them once just before the action it wants to judge.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/PowerGuideTables.h"
#include "data/tables/SkillTables.h"
#include "engine/render/Textures.h"
#include "engine/skeleton/Skeletons.h"
#include "engine/widgets/ListView.h"
#include "idle/chest/IdleChest.h"
#include "idle/fight/HookHero.h"
#include "idle/hud/Countdown.h"
#include "net/FanOut.h"
#include "proto/box.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "tests/support/ClientStart.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kChest = "UIHook/Panel_offline_effect";

// Counts the node itself and its whole subtree, so a node without children gives 1.
size_t countNodes(const Node& node) {
    size_t count = 1;
    for (const Node* child : node.children()) count += countNodes(*child);
    return count;
}

struct Idle : testing::Test {
    // The commands run before the step, so what they push has arrived by the time the screen is
    // built. The last line throws away the requests that opening caused, and a test's first look
    // at them starts from none.
    void open(std::initializer_list<std::string> commands = {}) {
        for (const std::string& command : commands) driver.server().command(command);
        driver.step();
        PlayerCache::acknowledgeLevel();
        g_openDlgWithName(route::UIHook, {}, Layer::_view);
        driver.step();
        driver.sent();
    }
    // Polls in steps of 0.1 up to a limit of 200, enough for the idle fight to play out a wave.
    void until(std::string_view path) {
        driver.waitFor(
            path, [&] { return driver.isShown(path); }, 200, 0.1);
    }
    // Taps near the top of the screen only if the popup is there. Without the check, the tap would
    // land on whatever lies beneath.
    void dismiss(std::string_view screen) {
        if (driver.isShown(screen)) driver.tapAt({360, 60});
    }
    // Turns a duration into the start stamp that the server keeps: at 10000, a chest filled for
    // 3600 seconds starts at 6400. A negative duration puts the start in the future. The clock is
    // read at the call, so build the command just before it is sent.
    std::string chestFilledFor(int64_t seconds) const {
        return fmt::format("set boxaward_time {}", driver.clock.nowSeconds() - seconds);
    }
    // Waits first, since a toast may depend on a reply that is still on its way, then compares by
    // the text that the id stands for.
    bool toasted(int textId) {
        driver.wait(0.2, 0.1);
        return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0;
    }

    test::StartedClient client = test::beginnerLoggedIn.begin();
    // Bound to the client above, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Driver& driver = *client;
};

TEST(Countdown, ShowsTheLargestUnits) {
    // Nothing is written for zero or less. From an hour up the seconds are dropped, while smaller
    // units that are zero stay: 3600 gives hours and minutes, 86400 days, hours and minutes.
    const std::pair<int64_t, const char*> cases[] = {{-5, ""},        {0, ""},          {1, "1秒"},
                                                     {90, "1分30秒"}, {3600, "1时0分"}, {86400, "1天0时0分"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(getLeaveTime(seconds), text);
}

TEST_F(Idle, TheChestOpensAfterAMinuteAndStopsAtItsCap) {
    // A start 100 seconds ahead of the clock must read as zero, not as a negative time, and leaves
    // the chest short of its first minute when it is tapped.
    open({chestFilledFor(-100)});
    EXPECT_EQ(driver.text("UIHook/Text_offline_time"), "00:00:00");
    driver.tap(kChest);
    EXPECT_TRUE(toasted(241));

    driver.server().command(chestFilledFor(100 * 3600));
    driver.step();
    EXPECT_EQ(driver.text("UIHook/Text_offline_time"), g_getLeaveTimeH(chestCapSeconds()));
    const int64_t gold = g_player.gold;
    driver.tap(kChest);
    driver.tap("UIHookReward/Button_get");
    EXPECT_EQ(driver.text("UIHangUp/Text_hangup_time"), g_getLeaveTimeH(chestCapSeconds()));
    // The rate is per minute and the cap in seconds: a rate of 10 and a cap of 7200 would ask for
    // at least 1200. The product comes before the division, so a cap that is no whole number of
    // minutes loses little.
    EXPECT_GE(g_player.gold - gold, idleRate(0, itemId::kGold) * chestCapSeconds() / 60);
    driver.step();
    // Leaves room for the few seconds that may have passed since the claim restarted the chest.
    EXPECT_THAT(driver.text("UIHook/Text_offline_time"), testing::StartsWith("00:00:0"));

    dismiss(route::UIHangUp);
    EXPECT_EQ(driver.text("UILevelUp/Text_lvup_now"), "1");
    EXPECT_EQ(driver.text("UILevelUp/Text_lvup_next"), std::to_string(g_player.lv));
}

TEST_F(Idle, AClaimShowsWhatTheChestListedWhateverTheReplyGrants) {
    // Reads Cell_1, Cell_2 and so on until one is not shown. The suffix names the child that holds
    // the text, because the two lists nest it differently.
    const auto cells = [&](std::string_view list, std::string_view within) {
        std::vector<std::string> texts;
        for (int i = 1; driver.isShown(fmt::format("{}/Cell_{}", list, i)); ++i)
            texts.push_back(driver.text(fmt::format("{}/Cell_{}{}", list, i, within)));
        return texts;
    };
    open({chestFilledFor(3600)});
    driver.tap(kChest);
    driver.wait(0.5);
    const std::vector<std::string> listed = cells("UIHookReward/ListView_goods", "");
    // Stops here if the list is not filled, as two empty lists would compare equal below.
    ASSERT_EQ(listed.size(), 4);

    // Six piles of diamonds, counted 1 to 6, differ from the four listed cells in number and
    // content, so a result drawn from the reply could not pass.
    std::string granted;
    for (int i = 1; i <= 6; ++i) granted += fmt::format("award {{configid: {} count: {}}} ", itemId::kDiamond, i);
    driver.server().command("answer BOX_AWARD_REQ " + granted);
    driver.tap("UIHookReward/Button_get");
    driver.wait(0.5);
    EXPECT_EQ(cells("UIHangUp/ListView_reward", "/Panel_item"), listed);
}

TEST_F(Idle, AClaimThatTheDialogDidNotSendChangesNothingThere) {
    open({chestFilledFor(3600)});
    g_openDlgWithName(route::UIHookReward);
    driver.step();
    // The reply arrives though nobody tapped the claim button, so the dialog has no claim of its
    // own to match it with.
    g_sendOnMessage(Inbound::of(box::MSG_BOX_AWARD_RESP()));
    driver.step();
    EXPECT_FALSE(driver.isShown("UIHangUp"));
    EXPECT_TRUE(isScreenOpen(route::UIHookReward));
}

TEST_F(Idle, AFastBattleIsFreeOnceThenCostsDiamondsAndRunsOut) {
    // Two battles are left: the free one brings them to one, the paid one to none, and the third
    // tap gets the toast. With no diamonds, the paid one is first turned down on the device.
    open({"set lv 60", "set diamond 0", "set fast_count 2"});
    driver.tap("UIHook/Button_fast");
    driver.tap("Button_fast_fight");
    EXPECT_EQ(driver.text("UIHangUp/Text_hangup_time"), "02:00:00");
    dismiss(route::UIHangUp);

    // Forgets the request of the free battle, which would otherwise be found by the check below.
    driver.sent();
    driver.tap("Button_fast_fight");
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_CHAPTER_FAST_REQ")));
    g_closeDlgWithName(route::UIGetAway);

    // Grants exactly the price on the button, so a balance of 0 afterwards proves that this price
    // was charged.
    driver.server().command("set diamond " + driver.text("UIFastFighting/Text_cost_num"));
    driver.tap("Button_fast_fight");
    EXPECT_EQ(g_player.diamond, 0);
    dismiss(route::UIHangUp);
    driver.tap("Button_fast_fight");
    EXPECT_TRUE(toasted(1731));
}

TEST_F(Idle, TheFastBattleDialogFollowsThePlayerRecordWhateverMessageChangedIt) {
    open({"set lv 60", "set fast_count 2"});
    driver.tap("UIHook/Button_fast");
    EXPECT_EQ(driver.text("UIFastFighting/Text_today_fight_num"), "2");
    // Each pushes the player's record, a message that the dialog never names.
    for (const char* command : {"set fast_count 7", "set fast_free_count 1", "set fast_cost 40"}) {
        driver.server().command(command);
    }
    driver.step();
    EXPECT_EQ(driver.text("UIFastFighting/Text_today_fight_num"), "7");
    EXPECT_EQ(driver.text("UIFastFighting/Text_cost_num"), "40");
    // One free battle is now used, so the price takes the place of the free label.
    EXPECT_FALSE(driver.isShown("UIFastFighting/Text_today_fight_free"));
}

TEST_F(Idle, AFastBattleIsAskedForOnceUntilItsRequestIsAnsweredOrLost) {
    open({"set lv 60", "set fast_count 3"});
    driver.tap("UIHook/Button_fast");
    // With no answer coming, the second tap meets a request that is still pending and must add
    // none.
    driver.server().command("silence");
    driver.sent();
    driver.tap("Button_fast_fight");
    driver.tap("Button_fast_fight");
    EXPECT_THAT(driver.sent(), testing::ElementsAre("MSGID_CHAPTER_FAST_REQ"));

    // After 29 seconds the request still blocks the button; two more make 31, and it counts as
    // lost. The limit therefore lies between the two.
    driver.wait(29, 0.25);
    driver.tap("UIFastFighting/Button_fast_fight");
    EXPECT_THAT(driver.sent(), IsEmpty());
    driver.wait(2, 0.25);
    driver.tap("UIFastFighting/Button_fast_fight");
    EXPECT_THAT(driver.sent(), Contains("MSGID_CHAPTER_FAST_REQ"));
}

TEST_F(Idle, MidnightRenewsFastBattlesAndOnlineGifts) {
    open({"set fast_count 0", "set fast_free_count 1"});
    // The first gift takes 30 seconds online, so 31 make it claimable.
    driver.wait(31, 1);
    driver.tap("UIHookFunction/Panel_gift_time");
    driver.tap("UILineReward/Cell_1");
    // The flag must be set here, or finding it at zero after midnight would prove nothing.
    ASSERT_NE(PlayerCache::onlinetimeflag(), 0);

    // A jump of exactly one day crosses one midnight, whatever hour the test began at.
    driver.clock.setNow(driver.clock.now() + 24 * 3600);
    driver.wait(2, 0.5);
    EXPECT_GT(g_player.fast_count, 0);
    EXPECT_EQ(g_player.fast_free_count, 0);
    EXPECT_EQ(PlayerCache::onlinetimeflag(), 0);
    EXPECT_LT(PlayerCache::getOnlineTime(), 30);
}

TEST_F(Idle, AFastBattleAsksBeforeOverflowingTheAdventureValue) {
    open({"set lv 10", "set levelid 1", "set risk 999999"});
    // The adventure value is already so high that the gain would overflow it. The dialog must ask
    // first, and the request may go out only after the player confirms.
    driver.tap("UIHook/Button_fast");
    driver.tap("Button_fast_fight");
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_CHAPTER_FAST_REQ")));
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_TRUE(driver.isShown(route::UIHangUp));
}

TEST_F(Idle, MilestonesAreClaimedInOrderAndOtherPlansAreIgnored) {
    open({"set lv 10", "set levelid 7"});
    driver.tap("UIHookFunction/Button_rewards");
    driver.tap("Milestone_2/Button_get");
    EXPECT_TRUE(toasted(741));

    // A reply for another plan, with an index that would be visible if it were wrongly applied to
    // the stage plan.
    player::MSG_PLAYER_GETREWARD_RESP tower;
    tower.set_tid(player::PT_Tower);
    tower.set_rewardindex(5);
    g_sendOnMessage(Inbound::of(tower));
    EXPECT_EQ(g_player.planOf(player::PT_Level)->rewardindex, 0);

    driver.tap("Milestone_1/Button_get");
    EXPECT_EQ(g_player.planOf(player::PT_Level)->rewardindex, 1);
    dismiss(route::UIReward);
    EXPECT_FALSE(driver.isShown("Milestone_1"));
    EXPECT_TRUE(driver.isShown("Milestone_2/Button_get"));
    EXPECT_FALSE(driver.isShown("Milestone_3/Button_get"));

    player::MSG_PLAYER_PLANUPDATE_RESP progress;
    progress.mutable_plan()->set_tid(player::PT_Level);
    // Far beyond the milestones, so the third one becomes claimable by the pushed record alone,
    // without a battle.
    progress.mutable_plan()->set_val(999999);
    progress.mutable_plan()->set_rewardindex(1);
    g_sendOnMessage(Inbound::of(progress));
    driver.step();
    EXPECT_TRUE(driver.isShown("Milestone_3/Button_get")) << "the box follows the plan as the player cache holds it";
}

TEST_F(Idle, AnOnlineGiftTurnsClaimableAndSurvivesARefusal) {
    open();
    driver.tap("UIHookFunction/Panel_gift_time");
    driver.wait(31, 1);
    EXPECT_TRUE(driver.isShown("UIHookFunction/Text_get"));
    EXPECT_FALSE(driver.find("UILineReward/Cell_2/Text_time")) << "only the countdown under the list tells a time";

    // The refusal meets the first tap only. The time online must survive it, so that the second
    // tap can claim the same gift.
    driver.server().command("refuse PLAYER_ONLINE_AWARD_REQ 1019");
    driver.tap("UILineReward/Cell_1");
    EXPECT_GE(PlayerCache::getOnlineTime(), 30);
    driver.tap("UILineReward/Cell_1");
    EXPECT_TRUE(driver.isShown(route::UIReward));
    EXPECT_TRUE(driver.isShown("UILineReward/Cell_1/Image_get"));
    driver.step();
    EXPECT_TRUE(driver.isShown("UIHookFunction/Text_countdown"));
}

TEST_F(Idle, TheExtraRewardIsClaimedAtItsStageAndGivesWayToTheNext) {
    open({"set levelid 15"});
    driver.tap("UIHookFunction/Button_pro_get");
    EXPECT_EQ(g_player.exta_award_levelid, 15);
    EXPECT_EQ(driver.text("UIHookFunction/Text_reward_num"), fmt::format("15/{}", nextExtraReward(15)->id));
}

TEST_F(Idle, TheExtraRewardsHintCountsTheStagesToGoAndNeverFewerThanNone) {
    // The cases stand around the first reward's stage: five short of it gives 5, on it 0, and 25
    // past it 0 rather than -25.
    const int milestone = nextExtraReward(0)->id;
    for (const auto& [cleared, toGo] :
         {std::pair(milestone - 5, 5), std::pair(milestone, 0), std::pair(milestone + 25, 0)}) {
        open({fmt::format("set levelid {}", cleared)});
        // The bubble hides once the reward can be claimed; its words are drawn all the same.
        driver.find("UIHookFunction/Panel_bubble")->setVisible(true);
        EXPECT_EQ(driver.text("UIHookFunction/Text_bubble"), fmt::format("再通过{}关即可领取", toGo)) << cleared;
        g_closeDlgWithName(route::UIHook);
        g_closeDlgWithName(route::UIHookFunction);  // the bar over the idle screen draws its reward as it opens
    }
}

TEST_F(Idle, PastTheLastStageThereIsNoFurtherOneAndTheFightGoesOn) {
    open({fmt::format("set levelid {}", g_tabSrc<TAB_Level>().back().id)});
    driver.tap("UIHook/Button_challenge");
    EXPECT_TRUE(toasted(3453));
    until("UIHook/Loot");
}

TEST_F(Idle, ThePowerGuideUnfoldsOneRowAtATime) {
    open();
    driver.tap("UIHook/Button_lineup");
    driver.tap("Button_stronger_4");
    // Looks the rows up afresh at each call, since unfolding and folding change the children.
    const auto rows = [&] { return driver.find("ListView_show")->children().front()->children(); };
    const size_t folded = rows().size();
    driver.tap("Row_1/Button_lookfor");
    driver.tap("Row_3/Button_lookfor");
    EXPECT_EQ(rows().size(), folded + 1);
    // Rows 1 to 3 hold the indexes 0 to 2, so the details of row 3 stand at 3. Had row 1 stayed
    // unfolded, they would stand one further down.
    EXPECT_EQ(rows()[3]->name(), "Details");
    driver.tap("Row_3/Button_lookfor");
    EXPECT_EQ(rows().size(), folded);
}

// Row i of n jumps to i / n of the scroll range, the content moved down by half what unfolded; a fold jumps back
// there. (The resources page, which folds to the row above's share, does not scroll once folded in the sample.)
TEST_F(Idle, ThePowerGuideScrollsToTheUnfoldedRowsShareOfTheList) {
    open();
    driver.tap("UIHook/Button_lineup");
    driver.tap("Button_stronger_4");
    auto& list = dynamic_cast<ListView&>(*driver.find("ListView_show"));
    const auto shareOf = [&](float place, float rows) { return list.scrollRange().y * place / rows; };
    // Counted from the table, because the list holds one item more while a row is unfolded.
    const auto questions = static_cast<float>(g_tabSrc<TAB_StrongerIntroduction>().size());

    driver.tap("Row_7/Button_lookfor");
    const float details = list.item(7).height();
    ASSERT_GT(shareOf(7, questions) - details / 2, 0) << "the sample's list must scroll for the rule to show";
    // With a range of 1000, 10 rows and details 200 high, row 7 lands at 700 - 100 = 600. The
    // range is read at each check, as it changes with the fold.
    EXPECT_NEAR(list.offset().y, shareOf(7, questions) - details / 2, 0.5);
    driver.tap("Row_7/Button_lookfor");
    EXPECT_NEAR(list.offset().y, shareOf(7, questions), 0.5);
}

TEST_F(Idle, AnHourLeavesTheNodeCountWhereItWas) {
    open();
    // The number of nodes varies within a wave, so both counts are taken at the same moment: the
    // loot has been shown and is gone, and the enemy's slot is still to the right of 720.
    const auto countAsAWaveWalksIn = [&] {
        until("UIHook/Loot");
        driver.waitFor(
            "a new wave",
            [&] { return !driver.isShown("UIHook/Loot") && driver.find("Panel_hero_11")->position().x > 720; }, 30,
            0.1);
        return countNodes(*driver.find("UIHook"));
    };
    const size_t before = countAsAWaveWalksIn();
    driver.wait(3600, 1);
    EXPECT_EQ(countAsAWaveWalksIn(), before);
}

TEST_F(Idle, TheFightHasThePicturesOfItsBlowsAtHandBeforeTheFirstOne) {
    Textures& textures = Textures::current();
    // Pictures cached from earlier would hide a missing preload. The sweep needs the step to run
    // before the screen opens.
    textures.requestSweep();  // nothing left in memory by the login's battles
    driver.step();
    open();
    std::vector<std::string> pictures{"res/fnt/fight_1.png"};
    const std::function<void(const Node&)> addBlowsOf = [&](const Node& node) {
        if (const auto* unit = dynamic_cast<const HookHero*>(&node)) {
            for (const std::string& effect : HookHero::attackEffects(unit->configid()))
                std::ranges::copy(Skeletons::current().load(effect)->pictures, std::back_inserter(pictures));
        }
        for (const Node* child : node.children()) addBlowsOf(*child);
    };
    addBlowsOf(*driver.find("UIHook"));
    // More than the picture of the numbers must have been collected, or the loop below would check
    // no blow.
    ASSERT_GT(pictures.size(), 1u);
    for (const std::string& picture : pictures) EXPECT_TRUE(textures.isCached(picture)) << picture;
    until("UIHook/Loot");
}

TEST_F(Idle, AnAttackWhoseFirstStartEffectHasNoNumberGoesStraightToItsHit) {
    std::vector<std::string> rows;
    for (const TAB_EffectPerfor& row : g_tabSrc<TAB_EffectPerfor>())
        rows.push_back(fmt::format("{}: {}, 0, {{{{0,0,0}}}}", row.id, static_cast<int>(row.ActionType)));
    // Replaced before the screen opens, so that the fight reads these rows. Each keeps its id and
    // action type and loses its start effect: id 12 with type 3 becomes "12: 3, 0, {{0,0,0}}".
    test::TestTables tables;
    tables.replace("TAB_EffectPerfor", "ActionType, WhetherMove, u_StartEffect", rows);
    open();
    // Loot appears only if the attacks still reach their hits and the wave is beaten.
    until("UIHook/Loot");
}

TEST_F(Idle, OnlyAnEnemyWalksIn) {
    open();
    std::vector<HookHero*> units;
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (auto* unit = dynamic_cast<HookHero*>(&node)) units.push_back(unit);
        for (Node* child : node.children()) collect(*child);
    };
    // Before the first wave has walked in, while nothing else moves the slots.
    collect(*driver.find("UIHook"));
    const auto own = std::ranges::find_if(units, [](const HookHero* unit) { return unit->slotNumber() <= 9; });
    const auto enemy = std::ranges::find_if(units, [](const HookHero* unit) { return unit->slotNumber() >= 10; });
    ASSERT_NE(own, units.end());
    ASSERT_NE(enemy, units.end());
    Node& ownSlot = *(*own)->parent();
    Node& enemySlot = *(*enemy)->parent();
    // The slot, not the unit, is what moves. Actions left over from opening would shift it and
    // spoil the distances.
    ownSlot.stopAllActions();
    enemySlot.stopAllActions();
    const Vec2 ownAt = ownSlot.position();
    // An own unit's call would add 1 and the enemy's adds 10, so the sum tells which of them ran:
    // 11 means both, 0 neither.
    int arrivals = 0;
    (*own)->moveToFight([&] { ++arrivals; });
    driver.step(0.5);
    EXPECT_EQ(ownSlot.position(), ownAt) << "an own unit moved";
    (*enemy)->moveToFight([&] { arrivals += 10; });
    // A tenth of the walk is done before the first reading, so 90 percent of it, 315 points,
    // remains to be measured.
    driver.step(0.1);
    const float early = enemySlot.position().x;
    driver.step(1.1);
    // From 350 points to the right of its place, in a second.
    EXPECT_NEAR(early - enemySlot.position().x, 350 * 0.9, 5);
    EXPECT_EQ(arrivals, 10) << "an own unit's call ran, or the enemy's did not";
}

TEST_F(Idle, AFreshAccountPlaysThroughTenStages) {
    const auto dismissPopups = [&] {
        for (const char* popup : {"UIHangUp", "UILevelUp", "UIHookExp", "UILevelUp"}) dismiss(popup);
    };
    const auto beginBattle = [&] {
        driver.tap("UIHook/Button_challenge");
        driver.tap("UILine/Button_battle");
        driver.tap("UILine/Button_challenge");
    };
    // Time passes before the new login, so the chest has something to claim at the first visit.
    driver.clock.advance(5 * 3600);
    driver.relaunch();
    driver.login();
    driver.tap("UIMainHome/Button_btn_func9");
    driver.tap(kChest);
    driver.tap("UIHookReward/Button_get");
    dismissPopups();
    driver.tap("UIHook/Button_fast");
    driver.tap("Button_fast_fight");
    dismissPopups();
    driver.tap("UIFastFighting/Button_close");

    // The heroes cannot be raised from here, and the tenth stage is a boss.
    driver.server().command(fmt::format("hero {} 30", g_tabSrc<TAB_Hero>().back().id));
    for (int stage = 1; stage <= 10; ++stage) {
        beginBattle();
        // The fifth battle is left for another screen, so its victory must also show from there;
        // the way back follows after the result.
        if (stage == 5) driver.tap("UIMainHome/Button_btn_func6");
        // The first stage tells its story before its battle and after it.
        driver.waitFor(
            "the victory",
            [&] {
                // The condition also acts: it taps the story on at each poll, or the battle would
                // never start or finish.
                if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
                return driver.isShown(route::UIWin);
            },
            300, 0.25);
        driver.tap("UIWin/Button_sure");
        dismissPopups();
        if (stage == 5) driver.tap("UIMainHome/Button_btn_func9");
        // Stops at the first stage that was not cleared, since the later ones build on it.
        ASSERT_EQ(g_player.levelid, stage);
    }
    // The bar is compared with the server's own figures, so a reward that the client missed or
    // counted twice shows here.
    EXPECT_EQ(driver.text("UIMainHomeTitle/Text_diamond_num"), driver.server().command("get diamond"));
    EXPECT_EQ(driver.text("UIMainHomeTitle/Text_coins_num"),
              g_getBigNumString(std::stoll(driver.server().command("get gold"))));
}

}  // namespace
}  // namespace tarn
