// The climbing tower: its rules, its floors and sweeps against the local server, a floor fought to its own victory and
// the way on to the next, and the common result of a floor won in the background.
#include "adventure/tower/TowerRules.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/line/UILine.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The list runs two floors past the last one cleared, with at least three floors and at most the
// tower's 1300: 0 cleared gives 3, 3 gives 5, and 1299 gives 1300 rather than 1301.
TEST(TowerRules, TheListShowsTheClearedFloorsTheCurrentAndTheNext) {
    struct Case {
        int64_t cleared;
        int shown;
    };
    for (const Case& entry : {Case{0, 3}, Case{1, 3}, Case{2, 4}, Case{3, 5}, Case{1299, 1300}, Case{1300, 1300}})
        EXPECT_EQ(towerFloorsShown(entry.cleared, 1300), entry.shown) << entry.cleared;
    EXPECT_EQ(towerFloorState(3, 2), FloorState::Current);
    EXPECT_EQ(towerFloorState(2, 2), FloorState::Cleared);
    EXPECT_EQ(towerFloorState(4, 2), FloorState::Locked);
}

TEST(TowerRules, TheDailyLimitStopsOnlyASweepThatHasToBeBought) {
    struct Case {
        TowerSweepState state;
        SweepCheck check;
    };
    // The order of the checks decides these rows. A free sweep goes through with 3 of 3 bought,
    // the limit stops a player who has 999 diamonds, and the price is looked at last: 19 of 20 is
    // short, exactly 20 pays.
    const Case cases[] = {
        {{.freeLeft = 1, .bought = 3, .limit = 3, .diamonds = 0, .price = 20}, SweepCheck::Free},
        {{.freeLeft = 1, .bought = 0, .limit = 0}, SweepCheck::Free},
        {{.freeLeft = 0, .bought = 3, .limit = 3, .diamonds = 999, .price = 20}, SweepCheck::LimitReached},
        {{.freeLeft = 0, .bought = 1, .limit = 3, .diamonds = 19, .price = 20}, SweepCheck::ShortOfDiamonds},
        {{.freeLeft = 0, .bought = 1, .limit = 3, .diamonds = 20, .price = 20}, SweepCheck::Paid},
    };
    for (const Case& entry : cases) EXPECT_EQ(checkTowerSweep(entry.state), entry.check);
}

struct Tower : testing::Test {
    Tower() {
        g_closeDlgWithName(route::UICity);
        // The tower has a victory screen of its own beside the common one, and the class name
        // noted here is how a test tells which of them the fight ended in.
        results = g_manager().screenOpened.connect([this](UIBase& screen) {
            const std::string name(screen.className());
            if (name == "UIWin" || name == "UILose" || name == "UITowerEnd") shown.push_back(name);
        });
    }
    // Changes the field on the server, not in g_player. The wait gives the new value time to reach
    // the client, so the call belongs before the step that depends on it.
    void set(std::string_view field, int64_t value) {
        driver.server().command(fmt::format("set {} {}", field, value));
        driver.wait(0.2, 0.1);
    }
    void open() {
        g_openDlgWithName(route::UITower, {}, Layer::_view);
        driver.step();
        driver.sent();
    }
    std::string floorText(int floor) const {
        return formatText(g_getStrById(TextId{179}), formatText(g_getStrById(TextId{4761}), floor));
    }

    /// Each request sent since the last look, with its fields.
    std::vector<std::string> sent() { return driver.sentWithFields(); }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    std::vector<std::string> shown;
    Subscription results;
};

TEST_F(Tower, AFloorIsFoughtToTheTowersVictoryWhichNamesTheFloorFoughtAndLeadsOn) {
    set("tower_process", 3);
    open();
    // Rows run from the highest floor down. With 3 cleared the list holds 5 floors, so row 1 is
    // floor 5, row 2 the current floor 4 and row 3 the cleared floor 3.
    EXPECT_EQ(driver.text("UITower/ListView_floor/1/Text_floor_name"), formatText(g_getStrById(TextId{4761}), 5));
    // The current floor shows its enemies; a cleared one says that it is cleared in their place.
    EXPECT_TRUE(driver.isShown("UITower/ListView_floor/2/Panel_enemy"));
    EXPECT_FALSE(driver.isShown("UITower/ListView_floor/2/Panel_cleared"));
    EXPECT_FALSE(driver.isShown("UITower/ListView_floor/3/Panel_enemy"));
    EXPECT_TRUE(driver.isShown("UITower/ListView_floor/3/Panel_cleared"));
    driver.tap("UITower/ListView_floor/2/Button_challenge_2");
    driver.wait(0.5);
    EXPECT_FALSE(isScreenOpen(route::UITower));
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("MSGID_TOWER_CHALLENGE_REQ")));
    driver.waitFor(
        "the result", [&] { return !shown.empty(); }, 600, 0.1);
    ASSERT_EQ(shown.front(), "UITowerEnd") << "the veteran wins the fourth floor";
    EXPECT_EQ(g_player.tower_process, 4);
    // tower_process already stands at 4 here, so a text made from the current floor would name
    // floor 5.
    EXPECT_EQ(driver.text("UITowerEnd/Text_fight_fun"), floorText(4)) << "the floor fought, not the one above it";
    EXPECT_TRUE(isScreenOpen(route::UITower)) << "the battle screen went back to the tower";

    driver.tap("UITowerEnd/Button_next");
    // The first challenge was taken out of the log by the check above, so this one comes from
    // Button_next, with no tap on the lineup in between.
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("MSGID_TOWER_CHALLENGE_REQ")));
    EXPECT_TRUE(isBattleScreenOpen(FightType::Tower));
}

TEST_F(Tower, AFloorWonInTheBackgroundShowsTheCommonVictory) {
    set("tower_process", 3);
    open();
    driver.tap("UITower/ListView_floor/2/Button_challenge_2");
    driver.wait(0.5);
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    driver.wait(1);
    // Leaving the screen while the fight runs is what turns the tower's own victory into the
    // common one.
    closeBattleScreen(FightType::Tower);
    driver.waitFor(
        "the result", [&] { return !shown.empty(); }, 600, 0.1);
    EXPECT_EQ(shown.front(), "UIWin");
}

TEST_F(Tower, AFreeSweepIsSentAtTheDailyLimitAndAPaidOneAsksFirst) {
    set("tower_process", 10);
    set("tower_curr_count", 1);
    set("tower_buy_count", 9);
    open();
    driver.tap("UITower/ListView_floor/3/Button_sweep_free");
    // The whole string is matched, so the layer must be exactly 10. With 10 cleared the list holds
    // 12 floors, which puts floor 10, the highest one cleared, in row 3.
    EXPECT_THAT(sent(), Contains("MSGID_TOWER_FASTCHALLENGE_REQ layer=10"));
    driver.until("UIReward");
    EXPECT_EQ(g_player.tower_curr_count, 0);

    // Closed so that the later wait for UIReward is met by the second sweep's reward and not by
    // this one.
    g_closeDlgWithName(route::UIReward);
    set("tower_buy_count", 0);
    // The free sweep is spent and none is bought yet, so this one has to be paid for and is within
    // the limit. No request may leave before the player confirms.
    driver.tap("UITower/ListView_floor/3/Button_sweep_pay");
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("FASTCHALLENGE"))));
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(sent(), Contains("MSGID_TOWER_FASTCHALLENGE_REQ layer=10"));
    driver.until("UIReward");
    EXPECT_EQ(g_player.tower_buy_count, 1);
}

TEST_F(Tower, AFloorNobodyClearedNamesNoClearAndItsRecordsSaySo) {
    set("tower_process", 10);
    sent();
    // Floor 900 lies far beyond the 10 cleared, so it is not the current floor, and its challenge
    // button stays hidden.
    g_openDlgWithName(route::UITowerMessage, {.layer = 900});
    driver.wait(0.3);
    EXPECT_THAT(sent(), Contains("MSGID_TOWER_INFO_REQ layer=900"));
    const std::string none(g_getStrById(TextId{517}));
    EXPECT_EQ(driver.text("UITowerMessage/Text_latest_name"), none);
    EXPECT_EQ(driver.text("UITowerMessage/Text_lowest_name"), none);
    EXPECT_FALSE(driver.isShown("UITowerMessage/Button_challenge"));
    driver.tap("UITowerMessage/Button_video");
    EXPECT_TRUE(driver.isShown("UITowerVideo/Panel_empty"));
    EXPECT_FALSE(driver.isShown("UITowerVideo/Panel_latest"));
}

}  // namespace
}  // namespace tarn::test
