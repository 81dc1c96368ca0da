// Dispatch missions: the speed-up ladder, the board's order and the choice of a party as tables, and a mission sent,
// hurried and claimed against the local server.
#include "adventure/AdventureCache.h"
#include "adventure/dispatch/DispatchRules.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks the dispatch rules as plain functions on small hand-made lists, then plays the board
// against a local server. The rule tests cover the price of a speed-up, the order of the board,
// the pick of a party and the verdict on it. The server tests close the city, open the board and
// have the server place a mission on it. They discard the requests sent so far before the tap
// under test, so that what they read next comes from that tap.
TEST(DispatchRules, ASpeedUpCostsTheEntryOfTheHoursThatRemain) {
    const TestTables tables;
    // Mission 1 lasts a day: 50 diamonds down to four hours, then 40, 30, 20 and nothing below the last hour.
    const List<SpeedUpStep>& steps = g_tab<TAB_AdventureMission>(1)->u_SpeedUp;
    struct Case {
        int64_t secondsLeft;
        int64_t price;
    };
    // The entry changes just below a full hour: exactly four hours left still costs 50, one second
    // less costs 40. Two hours and five seconds fall in the entry of 30. Below the last hour, and
    // when the time has already run out (-20), the price is 0.
    for (const Case& entry : {Case{24 * 3600, 50}, Case{4 * 3600, 50}, Case{4 * 3600 - 1, 40}, Case{2 * 3600 + 5, 30},
                              Case{3599, 0}, Case{-20, 0}}) {
        const auto price = speedUpPrice(steps, entry.secondsLeft);
        ASSERT_TRUE(price);
        EXPECT_EQ(price->count, entry.price) << entry.secondsLeft;
    }
    // An empty ladder gives no price at all, which differs from the price of 0 that a mission near
    // its end has.
    EXPECT_EQ(speedUpPrice({}, 100), std::nullopt);
}

TEST(DispatchRules, TheBoardListsClaimableThenAvailableThenRunningMissions) {
    // Complete missions are claimable even though they have a start time, those without a start
    // time are available, and the rest run. Within a group the higher quality comes first: 6
    // (quality 4) before 5 (1), then 4 (3) before 2 (1), then 3 (5) before 1 (2).
    const std::vector<DispatchMission> missions = {
        {.id = 1, .Quality = 2, .starttime = 100},
        {.id = 2, .Quality = 1},
        {.id = 3, .Quality = 5, .starttime = 300},
        {.id = 4, .Quality = 3},
        {.id = 5, .Quality = 1, .starttime = 50, .complete = true},
        {.id = 6, .Quality = 4, .starttime = 60, .complete = true},
    };
    std::vector<uint64_t> order;
    for (const DispatchMission& mission : boardOrder(missions)) order.push_back(mission.id);
    EXPECT_THAT(order, ElementsAre(6, 5, 4, 2, 3, 1));
}

TEST(DispatchRules, APartyMeetsTheStarsWithOneHeroAndEachRaceWithAnother) {
    const std::vector<int> twoRaces = {1, 3};
    const List<int> races(twoRaces.data(), twoRaces.size());
    // The order of the list and the numbers matter. Hero 3 is weaker than hero 2 at the same four
    // stars but of a race not asked for. Hero 5 would serve race 3 but is busy, so hero 4 stands
    // in. With four stars asked, hero 2 meets both the stars and race 1, and hero 4 adds race 3.
    const std::vector<DispatchHero> heroes = {
        {.id = 1, .star = 6, .fight = 900, .race = 1},
        {.id = 2, .star = 4, .fight = 100, .race = 1},
        {.id = 3, .star = 4, .fight = 50, .race = 2},
        {.id = 4, .star = 3, .fight = 10, .race = 3},
        {.id = 5, .star = 6, .fight = 10, .race = 3, .busy = true},
        {.id = 6, .star = 7, .fight = 10, .race = 2},
    };
    // The weakest race hero that reaches the stars, then the weakest of the race still missing.
    EXPECT_THAT(oneClickPick(heroes, 4, races, 3), ElementsAre(2, 4));
    // None of a race reaches six stars: the weakest that does, whatever its race, then one of each race.
    EXPECT_THAT(oneClickPick(heroes, 7, races, 3), ElementsAre(6, 4, 2));
    // Nobody reaches the stars: one of each race, and the stars stay unmet.
    const std::vector<uint64_t> short_ = oneClickPick(heroes, 9, races, 3);
    // Without a hero for the stars, the races are filled from the weakest up: hero 4 with a fight
    // of 10 comes before hero 2 with 100.
    EXPECT_THAT(short_, ElementsAre(4, 2));

    EXPECT_EQ(checkTask({heroes[1], heroes[3]}, 4, races).result, TaskCheck::Result::Met);
    // Hero 4 alone lacks both the fourth star and race 1. The stars are judged first, so the
    // result names them.
    EXPECT_EQ(checkTask({heroes[3]}, 4, races).result, TaskCheck::Result::StarMissing);
    // Heroes 1 and 2 reach the stars but share race 1, so race 3 is the one left over.
    const TaskCheck missing = checkTask({heroes[0], heroes[1]}, 4, races);
    EXPECT_EQ(missing.result, TaskCheck::Result::RacesMissing);
    EXPECT_THAT(missing.missingRaces, ElementsAre(3));

    std::vector<uint64_t> grid;
    // More stars come first and, at equal stars, the stronger hero: 2 (fight 100) before 3 (50).
    // Hero 5 has six stars and would stand near the top if it were not busy.
    for (const DispatchHero& hero : gridOrder(heroes)) grid.push_back(hero.id);
    EXPECT_THAT(grid, ElementsAre(6, 1, 2, 3, 4, 5)) << "the busy hero comes last";
}

struct Dispatch : testing::Test {
    Dispatch() { g_closeDlgWithName(route::UICity); }
    std::vector<std::string> sent() { return driver.sentWithFields(); }
    // Finds the first mission with this configid in the cached list, or null. The pointer leads
    // into that list, so the test copies the id out before it goes on, and later looks the mission
    // up by id.
    const DispatchMission* missionOfRow(int row) {
        for (const DispatchMission& mission : *AdventureCache::AdventureList()) {
            if (mission.configid == row) return &mission;
        }
        return nullptr;
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(Dispatch, AMissionIsSentWithAPickedPartyHurriedAndClaimed) {
    driver.server().command("dispatch-mission 45 -1");
    g_openDlgWithName(route::UIRisks);
    driver.wait(0.5, 0.1);
    const DispatchMission* mission = missionOfRow(45);
    ASSERT_NE(mission, nullptr);
    const uint64_t id = mission->id;
    g_openDlgWithName(route::UIRisksDispatch, {.id = id, .configid = 45});
    driver.step();
    // With no hero chosen the tap brings a toast and the screen stays. The next button fills the
    // party, after which the same tap sends the start request.
    driver.tap("UIRisksDispatch/Button_battle");
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr("请先选择英雄")));
    driver.tap("UIRisksDispatch/Button_challenge");
    sent();
    driver.tap("UIRisksDispatch/Button_battle");
    EXPECT_THAT(sent(), Contains(HasSubstr(fmt::format("MSGID_ADVENTURE_START_REQ id={} heroid=", id))));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIRisksDispatch));
    ASSERT_NE(AdventureCache::mission(id), nullptr);
    EXPECT_NE(AdventureCache::mission(id)->starttime, 0) << "the board shows it running";

    // Four hours to go: the speed-up costs the diamonds of its entry and claims at once.
    driver.drag("UIRisks/ListView_task", {0, 900});
    driver.wait(1, 0.1);
    driver.tap(fmt::format("UIRisks/ListView_task/{}/Button_speed", 6));
    std::vector<std::string> requests = sent();
    EXPECT_THAT(requests, Contains(HasSubstr(fmt::format("MSGID_ADVENTURE_SPEEDUP_REQ id={}", id))));
    driver.wait(0.5, 0.1);
    // The claim may go out with the speed-up or after its answer. Joining both batches keeps the
    // check independent of that moment.
    for (std::string& later : sent()) requests.push_back(std::move(later));
    EXPECT_THAT(requests, Contains(HasSubstr(fmt::format("MSGID_ADVENTURE_AWARD_REQ id={}", id))));
    EXPECT_EQ(AdventureCache::mission(id), nullptr) << "a claimed mission leaves the board";
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(Dispatch, ClaimingAllWithNothingFinishedSendsNothing) {
    g_openDlgWithName(route::UIRisks);
    driver.wait(0.5, 0.1);
    driver.server().command("dispatch-mission 60 30");
    driver.wait(0.3, 0.1);
    sent();
    // This first claim takes what is finished, so that the second tap further down finds nothing
    // to claim.
    driver.tap("UIRisks/Button_oneclick");
    EXPECT_THAT(sent(), Contains(HasSubstr("MSGID_ADVENTURE_AWARD_REQ")));
    driver.wait(0.5, 0.1);
    // The reward screen is closed so that the next tap reaches the board's button.
    g_closeDlgWithName(route::UIReward);
    driver.tap("UIRisks/Button_oneclick");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr("没有可领取的任务")));
}

}  // namespace
}  // namespace tarn::test
