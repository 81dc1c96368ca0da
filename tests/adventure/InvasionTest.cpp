// The otherworld invasion: its rules as tables, and the grid map and its shop against the local server, with the
// exit that follows the player on the last cell and the shop flag that only an allowed entry sets.
#include "adventure/invasion/InvasionRules.h"
#include "adventure/invasion/PlanewarCache.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "cache/PlayerRecord.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Checks the invasion's rules as plain functions, then its map, battle and shop against a local
// server. Heroes for the rules come from heroWith, which stores the life left as attribute 1 and
// the full life as attribute 2. The road test starts its own client for each screen size, while
// the other server tests share a fixture whose walkTo() places the player, opens the map and
// discards earlier requests. Changes of cells arrive as pushed responses, and a wait lets the map
// redraw before it is read.
InvasionHero heroWith(uint64_t id, int64_t hp, int64_t maxHp = 100, bool lease = false) {
    InvasionHero hero;
    hero.hero.set_id(id);
    for (const auto& [attribute, value] : {std::pair{1, hp}, std::pair{2, maxHp}}) {
        auto& entry = *hero.hero.add_attribute();
        entry.set_id(static_cast<uint32_t>(attribute));
        entry.set_value(value);
    }
    hero.lease = lease;
    return hero;
}

TEST(InvasionRules, TheExitDoesWhatTheLayerAndItsRewardAllow) {
    struct Case {
        bool armed;
        std::optional<int> layer;
        std::optional<bool> claimed;
        int64_t tower;
        ExitTouch touch;
    };
    // An exit that is not armed, or a layer not yet known, does nothing. An unclaimed reward comes
    // first on whatever layer. Once claimed, layer 1 leads to 2, and layer 2 leads to 3 while the
    // tower stands below 300: 299 goes on, 300 lets the player choose the difficulty. From layer 3
    // on, a claimed exit does nothing more.
    const Case cases[] = {
        {false, 1, false, 0, {}},
        {true, std::nullopt, std::nullopt, 0, {}},
        {true, 1, false, 0, {ExitAction::ClaimReward, 1}},
        {true, 3, false, 0, {ExitAction::ClaimReward, 3}},
        {true, 1, true, 0, {ExitAction::NextLayer, 2}},
        {true, 2, true, 299, {ExitAction::NextLayer, 3}},
        {true, 2, true, 300, {ExitAction::ChooseDifficulty, 0}},
        {true, 3, true, 999, {}},
        {true, 4, true, 999, {}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(exitTouch(entry.armed, entry.layer, entry.claimed, entry.tower), entry.touch)
            << entry.layer.value_or(0) << " " << entry.tower;
}

TEST(InvasionRules, ACellLooksAsItsStatusAndKindSay) {
    // A dark cell must not tell its kind, so a rival in the dark looks just like a revealed empty
    // cell.
    EXPECT_EQ(latticeOf(CellStatus::Dark, CellKind::Rival), (Lattice{1, 2}));
    EXPECT_EQ(latticeOf(CellStatus::Revealed, CellKind::Empty), (Lattice{1, 2}));
    EXPECT_EQ(latticeOf(CellStatus::Occupied, CellKind::Shop), (Lattice{2, 1}));
    EXPECT_EQ(latticeOf(CellStatus::Selectable, CellKind::Empty), (Lattice{2, 1}));
    EXPECT_EQ(latticeOf(CellStatus::Selectable, CellKind::Pool), (Lattice{3, 1}));
    EXPECT_EQ(latticeOf(CellStatus::Revealed, CellKind::Cave), (Lattice{3, 2}));
    // A destroyed cell has no look at all, hence the empty result and not some default lattice.
    EXPECT_EQ(latticeOf(CellStatus::Destroyed, CellKind::Rival), std::nullopt);
}

TEST(InvasionRules, AChallengeWithTheSavedLineupAsksFirstWhenFewerThanFiveStand) {
    // Hero 1 is the one hero alive. The check counts the heroes named in the lineup, living or
    // not: four named ask first, five go ahead although four of them have fallen.
    const std::vector<InvasionHero> heroes = {heroWith(1, 50), heroWith(2, 0), heroWith(3, 0), heroWith(4, 0),
                                              heroWith(5, 0)};
    struct Case {
        std::vector<uint64_t> lineup;
        FightCheck check;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 0, 0, 0, 0, 0}, FightCheck::AskFirst},
        {{1, 2, 3, 4, 5, 0, 0, 0, 0}, FightCheck::Go},
        {{0, 2, 3, 4, 5, 0, 0, 0, 0}, FightCheck::NoneAlive},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, FightCheck::NoneAlive},
        // A hero that the list lacks is not alive, but takes its place.
        {{1, 2, 3, 4, 99, 0, 0, 0, 0}, FightCheck::Go},
    };
    // The third case names four heroes, which alone would ask first, but none of them lives. That
    // no one is alive is therefore settled ahead of the count, and a lineup of zeros ends the same
    // way.
    for (const Case& entry : cases) EXPECT_EQ(checkInvasionFight(entry.lineup, heroes), entry.check);
}

TEST(InvasionRules, APoolHelpsTheWoundedLivingAndAnAltarTheFallenToo) {
    // One hero is at full life and one has fallen. A pool has no one to heal here, since it passes
    // over the fallen, while an altar has one to raise.
    const std::vector<InvasionHero> fullAndDead = {heroWith(1, 100), heroWith(2, 0)};
    EXPECT_FALSE(someoneNeedsTheCell(CellKind::Pool, fullAndDead));
    EXPECT_TRUE(someoneNeedsTheCell(CellKind::Revival, fullAndDead));
    EXPECT_TRUE(someoneNeedsTheCell(CellKind::Pool, {heroWith(1, 40)}));
    EXPECT_FALSE(someoneNeedsTheCell(CellKind::Revival, {heroWith(1, 100)}));
    // The fallen hero counts as hurt here, although the pool above could not help it.
    EXPECT_TRUE(someoneIsHurt(fullAndDead));
}

TEST(InvasionRules, AnOfferShowsItsDiscountAndSellsOutAtItsLimit) {
    planewar::GridGoods goods;
    // The discount is held in ten-thousandths of the price, so 10000 is the full price and shows
    // no number. Otherwise it is shown in tenths: 8000 gives 8 and 7500 gives 7.5, with no
    // trailing zero.
    goods.set_discount(10000);
    EXPECT_EQ(discountNumber(goods), std::nullopt);
    goods.set_discount(8000);
    EXPECT_EQ(discountNumber(goods), "8");
    goods.set_discount(7500);
    EXPECT_EQ(discountNumber(goods), "7.5");
    // A limit of 0 means no limit, so twelve bought do not sell the offer out. With a limit of 3,
    // two bought leave one and the third closes it.
    goods.set_limitcount(0);
    goods.set_buycount(12);
    EXPECT_FALSE(isSoldOut(goods));
    goods.set_limitcount(3);
    goods.set_buycount(2);
    EXPECT_FALSE(isSoldOut(goods));
    goods.set_buycount(3);
    EXPECT_TRUE(isSoldOut(goods));
}

TEST(InvasionRules, HeldRelicsAreCountedByQualityAndListedTheBestFirst) {
    const TestTables tables;
    // Qualities 2, 4, 3 and 4; 99 has no row.
    const std::vector<int> held = {10081, 10013, 10082, 10043, 99};
    // The counts begin at quality 2: index 0 holds quality 2, index 1 quality 3 and index 2
    // quality 4, here 1, 1 and 2. The id without a row is left out of the counts and of the list.
    const RelicTally tally = tallyRelics(held);
    EXPECT_EQ(tally.counts[0], 1);
    EXPECT_EQ(tally.counts[1], 1);
    EXPECT_EQ(tally.counts[2], 2);
    EXPECT_EQ(tally.power, 400);
    const std::vector<int> listed = relicsByQuality(held);
    ASSERT_EQ(listed.size(), 4u);
    // The two relics of quality 4 fill places 0 and 1, and their order between themselves is left
    // open. Quality 3 and quality 2 follow.
    EXPECT_EQ(listed[2], 10082);
    EXPECT_EQ(listed[3], 10081);
}

struct Invasion : testing::Test {
    Invasion() { g_closeDlgWithName(route::UICity); }
    // The server moves the player first and the map opens afterwards, so it is drawn with the new
    // cell. The requests that opening causes are discarded for the checks that follow.
    void walkTo(int layer, int location) {
        driver.server().command(fmt::format("invasion {} {}", layer, location));
        g_openDlgWithName(route::UIChampion, {}, Layer::_view);
        driver.wait(0.5, 0.1);
        driver.sent();
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

// At every screen size the road's shields keep apart, climb from the first cell to the exit at the top, and the map
// opens on the player's cell, wherever on the road it stands, scrolled by that cell's share of the road.
TEST(InvasionRoad, TheShieldsKeepApartAndClimbToTheExitAtEverySize) {
    // The expected scroll is (19 - cell) / 19 of the road: cell 1 gives 18 / 19 = 94.74, cell 10
    // gives 9 / 19 = 47.37, and cell 19 gives 0, the top end.
    const std::map<int, float> percentOn{{1, 94.74f}, {5, 73.68f}, {10, 47.37f}, {19, 0}};
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        // The frame size is given when the driver is built, so each size needs a client and a
        // login of its own, and the shared fixture does not fit.
        Driver driver({.profile = "veteran", .frame = frame});
        driver.login();
        g_closeDlgWithName(route::UICity);
        for (const auto& [location, percent] : percentOn) {
            SCOPED_TRACE(fmt::format("on cell {}", location));
            driver.server().command(fmt::format("invasion 1 {}", location));
            // The map of the previous cell is closed so that the next one opens afresh and sets
            // its scroll from the new cell.
            g_closeDlgWithName(route::UIChampion);
            g_openDlgWithName(route::UIChampion, {}, Layer::_view);
            driver.wait(0.5, 0.1);

            std::vector<Rect> shields;
            for (int cell = 1; cell <= PlanewarCache::kCells; ++cell) {
                const Handle<Node> shield =
                    driver.find(fmt::format("UIChampion/Panel_lattice{}/Panel_cell/Image_lattice", cell));
                ASSERT_TRUE(shield) << "cell " << cell;
                shields.push_back(shield->worldBounds());
            }
            const Handle<Node> exit = driver.find("UIChampion/Panel_exit");
            ASSERT_TRUE(exit);
            // The exit goes in last, behind the cells, so it takes part in the same checks and
            // must lie above the last cell. Index 0 is cell 1, which is why the messages add one.
            shields.push_back(exit->worldBounds());

            for (size_t one = 0; one < shields.size(); ++one) {
                // A shield without width would overlap nothing and slip through the check below,
                // so its size is checked first.
                EXPECT_GT(shields[one].width, 0) << "cell " << one + 1;
                for (size_t other = one + 1; other < shields.size(); ++other) {
                    const Rect shared = shields[one].intersection(shields[other]);
                    // Two shields overlap when their shared area exceeds half a unit both ways.
                    // Edges that touch, or differ by rounding, pass.
                    EXPECT_FALSE(shared.width > 0.5f && shared.height > 0.5f)
                        << "cells " << one + 1 << " and " << other + 1 << " overlap (the exit is cell "
                        << shields.size() << ")";
                }
                // The vertical axis points up, so a cell further along the road needs a larger y
                // than the one before it.
                if (one > 0) EXPECT_GT(shields[one].y, shields[one - 1].y) << "cell " << one + 1 << " is no higher";
            }

            const Handle<ScrollView> road = driver.find("UIChampion/ScrollView_road").as<ScrollView>();
            EXPECT_NEAR(road->percent(), percent, 0.01f);
            const Rect view = road->worldBounds();
            const Rect mine = shields[static_cast<size_t>(location - 1)];
            // The player's shield must lie within the visible part of the road from bottom to top,
            // with half a unit allowed for rounding.
            EXPECT_GE(mine.y, view.y - 0.5f);
            EXPECT_LE(mine.top(), view.top() + 0.5f);
        }
    }
}

TEST_F(Invasion, TheExitStaysArmedWhileThePlayerStandsOnTheLastCellWhateverCellIsDrawn) {
    // Cell 19 is the last of the layer, which is what arms the exit.
    walkTo(1, 19);
    const auto tapExit = [this] { driver.tap("UIChampion/Panel_exit"); };
    // Another cell changes after the last one was drawn.
    driver.server().command("push PLANEWAR_UPDATE_GRID_RESP grid { location: 5 status: 1 gtype: 1 configid: 10003 }");
    driver.wait(0.3, 0.1);
    tapExit();
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("MSGID_PLANEWAR_GETREWARD_REQ")));
    driver.wait(0.5, 0.1);
    // The claim is now recorded in the model. That is why the same tap further down asks for the
    // next layer and not for the reward again.
    EXPECT_EQ(PlanewarCache::bosreward(), true);
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_FALSE(isScreenOpen(route::UIChampionOver)) << "only the final layers end the run";
    // The reward screen is closed so that the second tap reaches the exit beneath it.
    g_closeDlgWithName(route::UIReward);

    tapExit();
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("MSGID_PLANEWAR_NEXTLAYER_REQ")));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(PlanewarCache::layer(), 2);
    // The new layer's map shows its first cell; the player scrolls up the road to the exit.
    for (int drag = 0; drag < 5; ++drag) driver.drag("UIChampion/ScrollView_road", {0, -700});
    tapExit();
    // Layer 2 has its own reward, still unclaimed, so an exit that had stayed armed would ask for
    // it here. The player stands on the first cell, and no such request may go out.
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("MSGID_PLANEWAR_GETREWARD_REQ"))))
        << "the player begins the new layer on its first cell";
}

TEST_F(Invasion, ARivalFoughtAwayFromTheMapEndsInTheCommonVictoryNamedByItsRecord) {
    // The vector is declared before the subscription and so outlives it, since the handler writes
    // into it. Listening starts before the battle, so a result screen is caught whenever it opens,
    // and a second one would show up in the comparison below.
    std::vector<std::string> shown;
    const Subscription results = g_manager().screenOpened.connect([&](UIBase& screen) {
        const std::string name(screen.className());
        if (name == "UIWin" || name == "UILose") shown.push_back(name);
    });
    walkTo(1, 2);
    driver.tap("UIChampion/Panel_lattice3/Panel_cell/Panel_touch_cell");
    driver.until("UIChampionFight/Button_lineup");
    driver.tap("UIChampionFight/Button_lineup");
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    EXPECT_THAT(driver.sentWithFields(), Contains("MSGID_PLANEWAR_SELETE_REQ selectpos=3"));
    // The battle has to run before its record is read for the rival's name. The name is copied
    // because the battle is over by the time it is compared.
    driver.waitFor("the map's battle", [] { return isBattleRunning(FightType::Invasion); });
    const std::string rival = FightCache::battleData(FightType::Invasion)->record->def.name;
    ASSERT_FALSE(rival.empty());
    driver.wait(0.5, 0.1);
    // Closing the battle's screen does not end the battle. It runs on in the background until the
    // result opens by itself, hence the long limit on the wait.
    closeBattleScreen(FightType::Invasion);
    driver.waitFor(
        "the result", [&] { return !shown.empty(); }, 600, 0.1);
    ASSERT_EQ(shown, std::vector<std::string>{"UIWin"}) << "the veteran beats the first rival";
    EXPECT_EQ(driver.text("UIWin/Text_fight_fun"), rival) << "on the battle screen the line is empty";
    EXPECT_FALSE(isBattleRunning(FightType::Invasion)) << "shown once";
    driver.tap("UIWin/Button_sure");
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIChampionSelect)) << "the relics wait on their cell";
    EXPECT_TRUE(isScreenOpen(route::UIChampion));
}

// An empty cell that can be chosen shows its kind icon, which is no other kind's; once revealed it shows none.
TEST_F(Invasion, AnEmptyCellShowsItsKindIconWhileItCanBeChosen) {
    walkTo(1, 4);
    const std::string icon = "UIChampion/Panel_lattice5/Panel_cell/Image_kind";
    const auto pictureOf = [&] { return driver.find(icon).as<Image>()->pictureName(); };
    // Cell 5 holds a rival at first, so this picture serves as the one that the empty cell must
    // not show.
    const std::string rivals = pictureOf();
    driver.server().command("invasion-empty 5");
    driver.wait(0.3, 0.1);
    // Status 3 is the choosable cell and 4 the revealed one. Going back to 3 shows that the icon
    // returns after it was hidden.
    for (const auto& [status, shown] : {std::pair{3, true}, std::pair{4, false}, std::pair{3, true}}) {
        SCOPED_TRACE(fmt::format("status {}", status));
        // The doubled braces come out of the format as single ones, which the pushed message needs
        // around its grid.
        driver.server().command(fmt::format(
            "push PLANEWAR_UPDATE_GRID_RESP grid {{ location: 5 status: {} gtype: 0 configid: 1 }}", status));
        driver.wait(0.3, 0.1);
        EXPECT_EQ(driver.isShown(icon), shown);
        if (shown) EXPECT_NE(pictureOf(), rivals) << "an empty cell looks like the rival it is not";
    }
}

TEST_F(Invasion, ACellUpdateOffTheGridIsReportedAndTheMapGoesOn) {
    walkTo(1, 4);
    {
        // The collector lives in a block of its own, so it watches the bad update and not the taps
        // that follow.
        ExpectedErrors errors;
        driver.server().command("push PLANEWAR_UPDATE_GRID_RESP grid { location: 40 status: 3 }");
        driver.wait(0.3, 0.1);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_THAT(errors.messages[0], HasSubstr("no cell 40"));
    }
    // The player stands on cell 4, so cell 5 is the next one and must still answer a touch.
    driver.tap("UIChampion/Panel_lattice5/Panel_cell/Panel_touch_cell");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIChampionFight)) << "the next rival can still be looked at";
}

TEST_F(Invasion, ARefusedEntryLeavesTheShopsClosed) {
    walkTo(3, 6);
    g_openDlgWithName(route::UIChampionShop, {.position = 7});
    driver.step();
    // The refusal holds for one request: the first tap meets it, and the second one below is let
    // in.
    driver.server().command("refuse PLANEWAR_SELETE_REQ 1019");
    driver.tap("UIChampionShop/Button_enter");
    driver.wait(0.5, 0.1);
    // The shopping flag waits for the server's consent. If the tap itself set it, the button for
    // leaving would show to a player who is still outside.
    EXPECT_FALSE(isShopping()) << "the server did not let the player in";
    EXPECT_FALSE(driver.isShown("UIChampionShop/Button_giveup"));

    driver.tap("UIChampionShop/Button_enter");
    // The request is looked at before the server's answer is processed. The check also guards
    // back(), which needs at least one entry.
    ASSERT_FALSE(driver.unreadRequests().empty());
    // The parameter is one past the number of offers: 1 to 4 stand for the offers, and 5 asks to
    // enter.
    EXPECT_THAT(driver.unreadRequests().back().describe(), HasSubstr("selectpos=7 param=5"))
        << "four offers, and one to enter";
    driver.sent();
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(isShopping());
    EXPECT_TRUE(driver.isShown("UIChampionShop/Button_giveup"));
    // Leaving the shop has to clear the flag as well as close the screen, and both are checked at
    // once without a wait.
    driver.tap("UIChampionShop/Button_giveup");
    EXPECT_FALSE(isShopping());
    EXPECT_FALSE(isScreenOpen(route::UIChampionShop));
}

}  // namespace
}  // namespace tarn::test
