// What the adventure does with ids that no table knows, HP lists shorter than the lineup and mission lists with absurd
// times: each is named where it is met, and the screens beneath stay usable.
#include "adventure/AdventureCache.h"
#include "cache/HeroCache.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Drives a logged-in client with ids, lists and times that the game's tables or screens cannot
// place, and checks both the reported errors and what stays usable. The fixture closes the city,
// opens the hub and waits, so a test body begins on the hub. Bad data comes in by two ways: as
// arguments of an opened route, or as a response that the local server pushes. A step or a wait
// must follow before the screens and the model are read. An ExpectedErrors object gathers the
// messages reported while it lives, so it is created ahead of the input it watches.
struct BadInput : testing::Test {
    BadInput() {
        g_closeDlgWithName(route::UICity);
        g_openDlgWithName(route::UIAdventure, {}, Layer::_view);
        driver.wait(0.5, 0.1);
    }

    // Members are initialised in the order of their declaration and ahead of the constructor's
    // body. The client therefore has to stand before the reference that binds to it, and both are
    // ready when the constructor opens the hub.
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(BadInput, AnIdThatNoTableKnowsIsNamedAndNothingOpensOverTheHub) {
    struct Case {
        std::string_view screen;
        std::function<void()> open;
        std::string_view error;
    };
    const Case cases[] = {
        {"UITowerMessage", [] { g_openDlgWithName(route::UITowerMessage, {.layer = 99999}); }, "no floor 99999"},
        {"UIChampionFight", [] { g_openDlgWithName(route::UIChampionFight, {.position = 40}); }, "no cell 40"},
        {"UITempleBoss", [] { g_openDlgWithName(route::UITempleBoss, {.pos = 99, .arenarank = 5}); }, "no seat 99"},
        {"UIRisksDispatch", [] { g_openDlgWithName(route::UIRisksDispatch, {.id = 1, .configid = 999999}); },
         "no dispatch mission 999999"},
    };
    for (const Case& entry : cases) {
        // A fresh collector for each case lets ElementsAre demand exactly one message. With one
        // shared by the loop, the second case would also find the first one's error.
        ExpectedErrors errors;
        guarded(entry.open);
        driver.step();
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr(entry.error))) << entry.screen;
        EXPECT_FALSE(findScreenNamed(entry.screen)) << entry.screen;
    }
    // The failed openings must leave nothing that catches touches: the hub's third entry still has
    // to lead to the invasion map, whose second cell is awaited.
    driver.tap("UIAdventure/Panel_Tran_3");
    driver.until("UIChampion/Panel_lattice2/Panel_cell");
}

TEST_F(BadInput, ADungeonListWithADifficultyThatNoTableKnowsLeavesItsLevelsToPlay) {
    ExpectedErrors errors;
    driver.server().command("push INSTANCE_GETINFO_RESP instancelist { instancetype: 2 difficulty: 999 count: 2 }");
    driver.step();
    // The page is opened on kind 2, the same kind that the pushed record names, so it has to cope
    // with the difficulty 999 itself.
    g_openDlgWithName(route::UIAdventureDaily, {._type = 2}, Layer::_view);
    driver.wait(0.5, 0.1);
    // Every level stands cleared, and the list has scrolled to the last.
    driver.drag("UIAdventureDaily/ListView_level", {0, -1500});
    // Discards the requests sent so far, so that the check below sees what the tap on the sweep
    // button sends.
    driver.sent();
    driver.tap("UIAdventureDaily/ListView_level/1/Button_sweep");
    EXPECT_THAT(
        driver.sentWithFields(),
        testing::Contains(HasSubstr("MSGID_INSTANCE_AUTOCHALLENGE_REQ instancetype=ist_exp difficulty=1 all=0")));
    EXPECT_THAT(errors.messages, IsEmpty());
}

TEST_F(BadInput, AnHpListShorterThanTheLineupLeavesTheHeroesPastItsEndWithoutALife) {
    ExpectedErrors errors;
    driver.server().command(
        "push INFINITETRIAL_OPEN_RESP ctype: 1 over: 0 curhp: 50 maxhp: 100 "
        "infinitelist { ctype: 1 curchapterid: 4 maxchapterid: 9 initchapterid: 1 }");
    driver.step();
    const std::vector<hero::Hero>& own = HeroCache::heroInfo();
    // Both own[0] and own[1] are read below, so the test stops here if the veteran has fewer than
    // two heroes.
    ASSERT_GE(own.size(), 2u);
    // The lineup fills slots 1 and 4, and a zero is an empty slot. The pushed list holds a single
    // life, 50 of 100, which belongs to slot 1. Slot 4 is thus the one slot with a hero and no
    // life, and the empty slots 2 and 3 are not reported.
    g_openDlgWithName(route::UIAdventureTrialSelect, {.heroes = {own[0].id(), 0, 0, own[1].id()}});
    driver.wait(0.5, 0.1);
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("no life for slot 4")));
    EXPECT_TRUE(driver.isShown("UIAdventureTrialSelect/Panel_hero_1/LoadingBar_hp"));
    EXPECT_FALSE(driver.isShown("UIAdventureTrialSelect/Panel_hero_1/Image_dead"));
    // Panel_hero_2 shows the second hero of the lineup, the one from slot 4, because empty slots
    // take no panel. An unknown life shows neither a bar nor the mark of the fallen.
    EXPECT_FALSE(driver.isShown("UIAdventureTrialSelect/Panel_hero_2/LoadingBar_hp"));
    EXPECT_FALSE(driver.isShown("UIAdventureTrialSelect/Panel_hero_2/Image_dead")) << "not known to have fallen";
    driver.tap("UIAdventureTrialSelect/Panel_skill_1/Button_choose");
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrialSelect)) << "the skill is still chosen";
}

TEST_F(BadInput, ALifePastItsFullOrBelowNothingShowsAFullOrAnEmptyBar) {
    ExpectedErrors errors;
    driver.server().command(
        "push INFINITETRIAL_OPEN_RESP ctype: 1 over: 0 curhp: 9223372036854775807 curhp: -5 maxhp: 1 maxhp: 100 "
        "infinitelist { ctype: 1 curchapterid: 4 maxchapterid: 9 initchapterid: 1 }");
    driver.step();
    const std::vector<hero::Hero>& own = HeroCache::heroInfo();
    ASSERT_GE(own.size(), 2u);
    g_openDlgWithName(route::UIAdventureTrialSelect, {.heroes = {own[0].id(), own[1].id()}});
    driver.wait(0.5, 0.1);
    EXPECT_THAT(errors.messages, IsEmpty());
    const auto percent = [&](int hero) {
        return driver.find(fmt::format("UIAdventureTrialSelect/Panel_hero_{}/LoadingBar_hp", hero))
            .as<ProgressBar>()
            ->percent();
    };
    // Unclamped, the largest 64-bit life over a full life of 1 would give a percentage far beyond
    // 100, and -5 over 100 would give -5. The bar is held between 0 and 100, and a life below
    // nothing counts as fallen.
    EXPECT_FLOAT_EQ(percent(1), 100);
    EXPECT_FALSE(driver.isShown("UIAdventureTrialSelect/Panel_hero_1/Image_dead"));
    EXPECT_FLOAT_EQ(percent(2), 0);
    EXPECT_TRUE(driver.isShown("UIAdventureTrialSelect/Panel_hero_2/Image_dead"));
}

TEST_F(BadInput, AMissionListWithAbsurdTimesShowsNoNegativeTimeAndTheBoardCanBeLeft) {
    ExpectedErrors errors;
    g_openDlgWithName(route::UIRisks);
    driver.wait(0.5, 0.1);
    // Sent at the latest time the field holds, sent at the first second there was, and a row that no table has.
    driver.server().command(
        "push ADVENTURE_LIST_RESP refreshcount: 1 adventure { id: 901 configid: 45 starttime: 4294967295 } "
        "adventure { id: 902 configid: 45 starttime: 1 } adventure { id: 903 configid: 999999 starttime: 5 }");
    driver.wait(0.5, 0.1);
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("no dispatch mission 999999")));
    // The model keeps the mission with the unknown configid, so the count is 3 although the board
    // shows two rows.
    EXPECT_EQ(AdventureCache::AdventureList()->size(), 3u);
    // The unknown one is the second row, hidden.
    for (const int row : {1, 3}) {
        // A minus sign anywhere in the text gives a negative time away, whatever the format of the
        // rest.
        const std::string time = driver.text(fmt::format("UIRisks/ListView_task/{}/Text_time", row));
        EXPECT_EQ(time.find('-'), std::string::npos) << time;
    }
    // This tap goes to a point and not to a named widget. It has to close the board even after the
    // bad row was reported.
    driver.tapAt({10, 640});
    EXPECT_FALSE(isScreenOpen(route::UIRisks));
}

}  // namespace
}  // namespace tarn::test
