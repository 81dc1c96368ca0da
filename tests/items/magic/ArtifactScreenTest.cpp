// The artifact screen against the local server: following the tasks to an unlock, and the one-click level-up.
#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/ArtifactTables.h"
#include "guide/UIGuildTask.h"
#include "items/magic/ArtifactCache.h"
#include "net/NetWorkManager.h"
#include "proto/lineup.pb.h"
#include "proto/mission.pb.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/lineup.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::Not;

/// A beginner, logged in.
struct ArtifactScreen : testing::Test {
    ArtifactScreen() : ArtifactScreen(beginnerLoggedIn.begin()) {}
    explicit ArtifactScreen(StartedClient started) : client(std::move(started)) {}
    void open() {
        g_openDlgWithName(route::UIMagic, {}, Layer::_view);
        driver.until("UIMagic");
        driver.step();
    }
    size_t levelUpsSent() {
        const auto names = driver.sent();
        return static_cast<size_t>(std::ranges::count(names, std::string("MSGID_ARTIFACT_UP_LV_REQ")));
    }

    StartedClient client;
    Driver& driver = *client;
};

/// A beginner's client that has not logged in yet.
struct ArtifactScreenBeforeLogin : ArtifactScreen {
    ArtifactScreenBeforeLogin() : ArtifactScreen({new Driver({}), [](Driver* made) { delete made; }}) {}
};

struct CountingTutorial : Tutorial {
    bool g_checkLearnTaskEnd(bool done, std::optional<int>) override {
        doneSteps += done;
        return done;
    }
    int doneSteps = 0;
};

// Under the tutorial's mask only the second task's go button acts: to the idle line, and the step is done.
TEST_F(ArtifactScreenBeforeLogin, UnderTheTutorialsMaskOnlyTheSecondTaskLeadsOn) {
    CountingTutorial tutorial;
    test::TestTables tables;
    tables.replaceGuideWithTaps("UIMagic", {"Button_go_1", "Button_go_2"});
    driver.login();
    open();
    tutorial.g_learn_id = 1001;
    g_openDlgWithName(route::UIGuildTask, {}, Layer::_touchLayer);
    driver.wait(0.6);
    ASSERT_TRUE(driver.isShown("UIMagic/Button_go_1"));
    const std::vector<std::string> before = driver.screens();
    driver.tap("UIMagic/Button_go_1");
    driver.step();
    EXPECT_EQ(driver.screens(), before);  // its jump did not go
    EXPECT_EQ(tutorial.doneSteps, 0);
    tutorial.g_learn_id = 1002;
    redrawGuideOverlay();
    driver.wait(0.6);
    driver.tap("UIMagic/Button_go_2");
    driver.until("UIHook");
    EXPECT_EQ(tutorial.doneSteps, 1);
}

TEST_F(ArtifactScreen, TheTasksOfTheNextArtifactAreClaimedUntilItComes) {
    for (const char* command : {"set levelid 3", "set lv 6", "hero 11202 20", "task 67 1"})
        driver.server().command(command);
    driver.step();
    open();
    EXPECT_EQ(driver.text("UIMagic/Text_magic_name"), g_tab<TAB_Artifact>(1)->s_Name);
    EXPECT_FALSE(driver.isShown("UIMagic/Button_left"));  // nothing owned to browse

    for (int n = 1; n <= 4; ++n) {
        driver.sent();
        driver.tap(fmt::format("UIMagic/Button_get_{}", n));
        driver.step();
        EXPECT_THAT(driver.sent(), Contains("MSGID_MISSION_GET_REWARD_REQ"));
        driver.waitFor("the reward", [] { return isScreenOpen(route::UIReward); });
        g_closeDlgWithName(route::UIReward);
        driver.step();
        if (n < 4) EXPECT_EQ(ArtifactCache::ownedCount(), 0) << "after claim " << n;
    }
    driver.waitFor("the artifact", [] { return ArtifactCache::ownedCount() == 1; });
    driver.until("UIMagicActivate");  // the one that came is celebrated
    EXPECT_EQ(driver.text("UIMagicActivate/Text_name"), g_tab<TAB_Artifact>(1)->s_Name);
    driver.tap("UIMagicActivate/Panel_touch");
    driver.untilGone("UIMagicActivate");
    EXPECT_EQ(driver.text("UIMagic/Text_magic_name"), g_tab<TAB_Artifact>(2)->s_Name);  // the next one, dark
    EXPECT_TRUE(driver.isShown("UIMagic/Button_left"));
    EXPECT_TRUE(driver.isShown("UIMagic/Button_go_1"));  // its first task is not done

    driver.tap("UIMagic/Button_left");
    EXPECT_EQ(driver.text("UIMagic/Text_magic_name"), fmt::format("{}+1", g_tab<TAB_Artifact>(1)->s_Name));
    EXPECT_TRUE(driver.isShown("UIMagic/Panel_obtain"));  // all claimed: what it brought

    // Every list that comes takes the screen back to the next artifact to unlock.
    NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
    driver.waitFor("the next artifact",
                   [&] { return driver.text("UIMagic/Text_magic_name") == g_tab<TAB_Artifact>(2)->s_Name; });
    EXPECT_FALSE(isScreenOpen(route::UIMagicActivate));
}

// A veteran won the artifacts it holds through their tasks: only the last one's final claim is left to make.
TEST(VeteranArtifacts, OnlyTheLastArtifactsFinalClaimIsLeft) {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    g_openDlgWithName(route::UIMagic, {}, Layer::_view);
    driver.until("UIMagic/Button_get_4");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(driver.isShown(fmt::format("UIMagic/Button_get_{}", n))) << n;
    for (int held = 4; held >= 1; --held) {
        driver.tap("UIMagic/Button_left");
        EXPECT_TRUE(driver.isShown("UIMagic/Panel_obtain")) << "artifact " << held;
    }
}

/// A daily task's reward, claimed as another screen claims it; the reward shows.
void claimElsewhere(Driver& driver) {
    driver.server().command("answer MISSION_GET_REWARD_REQ configid: 1 datatype: 1 award {configid: 8001 count: 100}");
    mission::MSG_MISSION_GET_REWARD_REQ daily;
    daily.set_configid(1);
    daily.set_datatype(1);
    NetWorkManager::sendMsg(daily);
    driver.waitFor("the reward", [] { return isScreenOpen(route::UIReward); });
}

// Whoever claimed it, and of whatever kind, a mission's reward shows here and the artifacts are asked for again.
TEST_F(ArtifactScreen, AMissionRewardClaimedElsewhereShowsHereAndAsksForTheArtifacts) {
    open();
    driver.sent();
    claimElsewhere(driver);
    driver.step();
    EXPECT_THAT(driver.sent(), Contains("MSGID_ARTIFACT_LIST_REQ"));
    EXPECT_FALSE(isScreenOpen(route::UIMagicActivate));
}

// With fewer than five owned, a list that comes takes the screen from whichever artifact it shows to the next to
// unlock: here the list that follows a mission's reward claimed on another screen.
TEST(VeteranArtifacts, AClaimElsewhereTakesTheScreenFromAnOwnedArtifactToTheNextToUnlock) {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    ASSERT_EQ(ArtifactCache::ownedCount(), 4);
    const std::string next(g_tab<TAB_Artifact>(5)->s_Name);
    g_openDlgWithName(route::UIMagic, {}, Layer::_view);
    driver.until("UIMagic/Button_get_4");
    EXPECT_EQ(driver.text("UIMagic/Text_magic_name"), next);
    driver.tap("UIMagic/Button_right");  // round to the first
    driver.tap("UIMagic/Button_right");
    ASSERT_THAT(driver.text("UIMagic/Text_magic_name"),
                testing::StartsWith(std::string(g_tab<TAB_Artifact>(2)->s_Name) + "+"));

    driver.sent();
    claimElsewhere(driver);
    driver.waitFor("the next artifact", [&] { return driver.text("UIMagic/Text_magic_name") == next; });
    EXPECT_THAT(driver.sent(), Contains("MSGID_ARTIFACT_LIST_REQ"));
    EXPECT_FALSE(isScreenOpen(route::UIMagicActivate));
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIMagic/Button_get_4"));  // its tasks, with the last one to claim
}

// The veteran's last artifact, just won, at the start of its first level; the screen shows it.
ClientStart lastArtifactJustWon{
    "a veteran whose last artifact was just won", {.profile = "veteran"}, [](Driver& driver) {
        driver.login();
        for (const char* command : {"artifact", "grant 1012 200", "grant 8001 10000000"})
            driver.server().command(command);
        NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);  // the last one, told
        driver.step();
    }};

struct Growth : ArtifactScreen {
    static constexpr int kFresh = 5;
    Growth() : ArtifactScreen(lastArtifactJustWon.begin()) {
        open();
        driver.tap("UIMagic/Button_left");  // from the first round to the last
        EXPECT_EQ(driver.text("UIMagic/Text_magic_name"), fmt::format("{}+1", g_tab<TAB_Artifact>(kFresh)->s_Name));
    }
    /// The main lineup as it stands, carrying that artifact.
    void wear(int artifact) {
        const Lineup main = g_player.lineupOf();
        lineup::MSG_LINEUP_SAVE_REQ save;
        save.set_lineuptype(lineup::LEVEL);
        save.set_formationid(static_cast<uint32_t>(main.formationid));
        save.set_weaponid(static_cast<uint32_t>(artifact));
        for (const uint64_t id : main.heroid) save.add_heroid(id);
        NetWorkManager::sendMsg(save);
        driver.waitFor("the artifact worn", [&] { return g_player.lineupOf().weaponid == artifact; });
    }
};

// The artifacts a veteran had before are each a press short of their next level: one press, and the popup shows it.
TEST_F(Growth, AnArtifactHeldBeforeRisesAtOnePress) {
    driver.tap("UIMagic/Button_right");
    ASSERT_EQ(ArtifactCache::find(1)->lv, 1);
    ASSERT_GT(ArtifactCache::find(1)->exp, 0);
    driver.sent();
    driver.tap("UIMagic/Button_use_lv_up");
    driver.until("UIMagicLevelUp");
    EXPECT_EQ(levelUpsSent(), 1u);
    EXPECT_EQ(driver.text("UIMagicLevelUp/Text_lv_next"), "2");
    EXPECT_EQ(ArtifactCache::find(1)->lv, 2);
}

// A stop pressed while a step's effect plays lets that step go, and nothing follows it.
TEST_F(Growth, AStopDuringAStepsEffectHoldsAndNothingFollows) {
    driver.sent();
    driver.tap("UIMagic/Button_one_click_lvup");
    driver.until("UIMagic/Button_stop");  // the first step's effect has ended and its request gone
    EXPECT_EQ(levelUpsSent(), 1u);
    driver.wait(0.6);  // the pause after its reply, and into the next step's effect
    driver.tap("UIMagic/Button_stop");
    EXPECT_TRUE(driver.isShown("UIMagic/Button_one_click_lvup"));
    driver.wait(3);
    EXPECT_LE(levelUpsSent(), 1u);  // at most the step that was under way
    EXPECT_FALSE(driver.isShown("UIMagic/Button_stop"));
    const ArtifactRecord before = *ArtifactCache::find(kFresh);
    driver.wait(3);
    EXPECT_EQ(levelUpsSent(), 0u);
    EXPECT_EQ(*ArtifactCache::find(kFresh), before);
}

TEST_F(Growth, ARunStepsUntilALevelComesAndTheLevelUpPopupShowsIt) {
    driver.sent();
    driver.tap("UIMagic/Button_one_click_lvup");
    driver.waitFor(
        "a level", [] { return ArtifactCache::find(kFresh)->lv == 2; }, 60);
    driver.step();
    EXPECT_GE(levelUpsSent(), 2u);  // one step at a time, each after the last one's reply
    driver.until("UIMagicLevelUp");
    EXPECT_EQ(driver.text("UIMagicLevelUp/Text_lv_now"), "1");
    EXPECT_EQ(driver.text("UIMagicLevelUp/Text_lv_next"), "2");
    driver.wait(3);
    EXPECT_EQ(levelUpsSent(), 0u);  // the level ended the run
    EXPECT_EQ(ArtifactCache::find(kFresh)->lv, 2);
}

TEST_F(Growth, AShortageShowsWhatIsShortAndSendsNothing) {
    driver.server().command("take 1012 " + driver.server().command("count 1012"));
    driver.step();
    driver.sent();
    driver.tap("UIMagic/Button_use_lv_up");
    driver.wait(2);
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_ARTIFACT_UP_LV_REQ")));
    EXPECT_TRUE(driver.isShown("UIMagic/Button_one_click_lvup"));
}

TEST_F(Growth, WithAllOwnedEveryListTakesTheScreenBackToTheWornArtifact) {
    wear(2);
    const ArtifactRecord* worn = ArtifactCache::worn();
    ASSERT_TRUE(worn);
    const int wornId = worn->configid;
    const int wornLevel = static_cast<int>(worn->lv);
    // The name, its level and any refine mark.
    const auto showsWorn = [&] {
        const std::string name = fmt::format("{}+{}", g_tab<TAB_Artifact>(wornId)->s_Name, wornLevel);
        const std::string shown = driver.text("UIMagic/Text_magic_name");
        return shown == name || shown.starts_with(name + "【");
    };
    if (showsWorn()) driver.tap("UIMagic/Button_right");
    ASSERT_FALSE(showsWorn());
    NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
    driver.waitFor("the worn artifact", showsWorn);
}

TEST_F(Growth, ATappedRefineDotStaysHiddenForTheRestOfTheLoginAndShowsAgainAtTheNext) {
    wear(kFresh);
    driver.server().command("grant 1013 600");
    driver.wait(1.2);  // refreshes of the dots come at most once a second
    ASSERT_TRUE(ArtifactCache::canRefineWorn());
    EXPECT_TRUE(isRedDotShown(*driver.find("UIMagic/Button_refine")));
    driver.tap("UIMagic/Button_refine");
    driver.server().command("grant 1013 1");  // the dots are asked again after a change
    driver.wait(1.2);
    EXPECT_FALSE(isRedDotShown(*driver.find("UIMagic/Button_refine")));
    g_closeDlgWithName(route::UIMagic);
    driver.step();
    open();
    driver.wait(1.2);
    EXPECT_FALSE(isRedDotShown(*driver.find("UIMagic/Button_refine")));  // the same login
    PlayerCache::setEnterTimes(g_player.entertimes + 1);
    driver.wait(1.2);
    EXPECT_TRUE(isRedDotShown(*driver.find("UIMagic/Button_refine")));
}

TEST_F(Growth, SkillAndRefineAreRaisedWithinTheirCaps) {
    driver.server().command("grant 1013 600");
    driver.step();
    driver.tap("UIMagic/Button_refine");
    driver.sent();
    driver.tap("UIMagic/Button_refine_lv_up");
    driver.waitFor("a refine", [] { return ArtifactCache::find(kFresh)->refinelv == 1; });
    driver.step();
    EXPECT_EQ(driver.text("UIMagic/Panel_refine_now/Text_refine_lv"), "精炼等级 1");
    EXPECT_THAT(driver.text("UIMagic/Text_magic_name"), testing::HasSubstr("【精炼+1】"));

    driver.tap("UIMagic/Button_skill");
    EXPECT_FALSE(driver.isShown("UIMagic/Panel_skill_cost"));  // level 1 allows skill level 1
    EXPECT_THAT(driver.text("UIMagic/Panel_skill_lv"), testing::HasSubstr("后可继续升级技能"));
    driver.sent();
    driver.tap("UIMagic/Button_skill_lv_up");
    driver.step();
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_ARTIFACT_SKILL_LV_REQ")));
}

// A recast puts the artifact back at its start, and the view with it, whichever tab was up; what it cost comes back.
TEST_F(Growth, ARecastReturnsTheViewToItsFirstTabAndGivesBackWhatTheLevelsCost) {
    driver.tap("UIMagic/Button_use_lv_up");
    driver.waitFor("a step", [] { return ArtifactCache::find(kFresh)->exp > 0; });
    driver.step();
    driver.tap("UIMagic/Button_skill");
    ASSERT_TRUE(driver.isShown("UIMagic/Panel_skill_lv"));
    driver.sent();
    driver.tap("UIMagic/Button_recast");
    driver.until("UISureAgain");
    driver.wait(5.5);  // its confirm button waits out its countdown
    driver.tap("UISureAgain/Button_Sure");
    driver.waitFor("the recast", [] { return ArtifactCache::find(kFresh)->exp == 0; });
    driver.step();
    EXPECT_THAT(driver.sent(), Contains("MSGID_ARTIFACT_RECAST_REQ"));
    EXPECT_TRUE(driver.isShown("UIMagic/Panel_level_up"));
    EXPECT_FALSE(driver.isShown("UIMagic/Panel_skill_lv"));
    EXPECT_FALSE(driver.isShown("UIMagic/Button_recast"));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

// The picker only hands the choice back; taking one out leaves it open for another.
TEST_F(Growth, ThePickerHandsBackWhatIsEquippedOrTakenOut) {
    std::vector<int> chosen;
    const auto onChosen = [&chosen](int weaponid) { chosen.push_back(weaponid); };
    g_openDlgWithName(route::UIMagicChange, {1, 2, onChosen});
    driver.until("UIMagicChange");
    EXPECT_TRUE(driver.isShown("UIMagicChange/Panel_magic_2/Button_take_out"));
    EXPECT_FALSE(driver.isShown("UIMagicChange/Panel_magic_2/Button_equip"));
    driver.tap("UIMagicChange/Panel_magic_2/Button_take_out");
    EXPECT_THAT(chosen, testing::ElementsAre(0));
    EXPECT_TRUE(driver.isShown("UIMagicChange/Panel_magic_2/Button_equip"));
    driver.tap("UIMagicChange/Panel_magic_4/Button_equip");
    EXPECT_THAT(chosen, testing::ElementsAre(0, 4));
    driver.untilGone("UIMagicChange");
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_LINEUP_SAVE_REQ")));
}

TEST_F(Growth, SealsAreUsedWithinTheCapOfTheLevel) {
    driver.server().command("take 1024 " + driver.server().command("count 1024"));
    for (const char* command : {"grant 1024 3", "artifactlv 5 24"}) driver.server().command(command);
    NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
    driver.step();
    g_openDlgWithName(route::UIMagicSeal, {5});  // level 24 takes many
    driver.until("UIMagicSeal");
    EXPECT_EQ(driver.text("UIMagicSeal/Text_num"), "3");  // as many as are owned
    driver.tap("UIMagicSeal/Button_plus");
    EXPECT_EQ(driver.text("UIMagicSeal/Text_num"), "3");
    driver.tap("UIMagicSeal/Button_use");
    driver.waitFor("the seals", [] { return ArtifactCache::find(5)->sealcount == 3; });
    driver.step();
    EXPECT_THAT(driver.text("UIMagicSeal/Text_used"), testing::HasSubstr("3/"));
    EXPECT_EQ(ItemCache::getItemCount(1024), 0);
    driver.sent();
    driver.tap("UIMagicSeal/Button_use");  // none left: where to get more, and nothing sent
    driver.step();
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_ARTIFACT_SEAL_REQ")));
}

}  // namespace
}  // namespace tarn::test
