// The resonance tower through its screens against the local server, and the order of its picker.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/SacristyTables.h"
#include "heroes/HeroId.h"
#include "heroes/boosts/TowerCandidates.h"
#include "heroes/cache/ResonanceCache.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "tests/heroes/TowerSlots.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Covers the resonance tower: the order in which its picker offers heroes, as functions over plain
// values, and then placing, removing and opening slots on a client logged in to the local server.
// The fixture opens the tower, waits for its state and empties the record of sent messages, so
// each test sees its own requests. The tests ask ResonanceCache for a free slot or for the next
// one to open instead of fixing a number. They check both the screen and the cache after the
// server has answered.
std::vector<uint64_t> idsOf(const std::vector<TowerCandidate>& candidates) {
    std::vector<uint64_t> ids;
    for (const TowerCandidate& candidate : candidates) ids.push_back(candidate.id);
    return ids;
}

TEST(TowerCandidates, LineupRankThenLevelStarRaceAndKindAllHighestFirst) {
    struct Case {
        const char* what;
        TowerCandidate first, second;
    };
    // In several rows a lower key points the other way, to show that it is not reached: level 80
    // with star 1 beats 79 with star 9, and a lineup hero of level 1 beats one of level 200
    // outside. The fields a row leaves out are equal, which lets the key under test decide.
    const Case cases[] = {
        {"the later lineup place", {.id = 1, .lineupRank = 3}, {.id = 2, .lineupRank = 1}},
        {"in a lineup before none", {.id = 1, .lineupRank = 1, .lv = 1}, {.id = 2, .lineupRank = 0, .lv = 200}},
        {"the higher level", {.id = 1, .lv = 80, .star = 1}, {.id = 2, .lv = 79, .star = 9}},
        {"the higher star", {.id = 1, .lv = 80, .star = 6}, {.id = 2, .lv = 80, .star = 5}},
        {"the higher race", {.id = 1, .lv = 80, .star = 6, .race = 5}, {.id = 2, .lv = 80, .star = 6, .race = 4}},
        {"the higher kind", {.id = 1, .configid = 11407}, {.id = 2, .configid = 11202}},
    };
    for (const Case& c : cases) {
        // The candidates start in the wrong order, so a sort that did nothing would fail.
        std::vector<TowerCandidate> candidates{c.second, c.first};
        sortTowerCandidates(candidates);
        EXPECT_THAT(idsOf(candidates), ElementsAre(1u, 2u)) << c.what;
    }
}

TEST(TowerCandidates, EachHeroOfTheLineupsCountsWhereItFirstStands) {
    Lineup main, arena;
    // A 0 is an empty place and is skipped. Going through 7, 3 and then 3, 9, 7, the repeats add
    // nothing, which leaves 7, 3, 9.
    main.heroid = {0, 7, 3};
    arena.lineuptype = 2;
    arena.heroid = {3, 0, 9, 7};
    const std::vector<Lineup> lineups{main, arena};
    EXPECT_THAT(heroesOfLineups(lineups), ElementsAre(7u, 3u, 9u));
}

struct Tower : testing::Test {
    Tower() {
        driver.step();
        g_openDlgWithName(route::UIResonance, {}, Layer::_view);
        // The tower asks for its state on opening and draws its slots again with the reply.
        driver.waitFor("the tower's state", [] { return !NetWorkManager::isAwaiting(msg::MSGID_RESONATE_INIT_REQ); });
        driver.until("UIResonance/ListView_5/Cell_1");
        // Throws away the traffic of the login and of opening the tower.
        driver.sent();
    }

    /// The first opened slot that takes a hero now; the tests place heroes only there.
    int freeSlot() const {
        // The time is needed because a slot that a hero has just left cools down, and takes no
        // hero until that is over.
        const std::optional<int> slot = freeTowerSlot(driver.clock.nowSeconds());
        if (!slot) fail("no free slot in the tower");
        return *slot;
    }
    static std::string cellOf(int slot) { return fmt::format("UIResonance/ListView_5/Cell_{}", slot); }

    std::vector<std::string> sentByTower() {
        std::vector<std::string> names = driver.sent();
        // Activity messages do not come from the tower, and would upset the exact lists the tests
        // compare.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("MSGID_ACTIVITY_"); });
        return names;
    }

    // Declared before the reference below, which is bound to it.
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(Tower, AHeroPlacedInAFreeSlotBorrowsTheLevelAndLeavesItThroughTheConfirmation) {
    const int slot = freeSlot();
    driver.tap(cellOf(slot));
    driver.until("UIResonanceSelect/ListView_goods/Cell_1");
    driver.tap("UIResonanceSelect/ListView_goods/Cell_1");
    driver.tap("UIResonanceSelect/Button_get");
    EXPECT_THAT(sentByTower(), ElementsAre("MSGID_RESONATE_ATTACHE_REQ"));
    driver.until("UIResonanceSuccess");

    // The picker's first hero is not known beforehand, so its id is read from the slot once the
    // success popup shows that the server has accepted.
    const uint64_t placed = ResonanceCache::slots().at(slot).heroid();
    ASSERT_NE(placed, 0u);
    EXPECT_TRUE(kHeroResonates({.arg = static_cast<int64_t>(placed)}).shown);
    EXPECT_FALSE(isScreenOpen(route::UIResonanceSelect));
    const std::string level = driver.text("UIResonanceSuccess/Text_fight_next");
    // The level promised by the popup is compared with the one the hero now has in the cache, so
    // the borrowed level must already be applied there.
    EXPECT_EQ(level, fmt::format("Lv.{}", heroOf(HeroId{placed}).lv()));
    driver.tap("UIResonanceSuccess/Panel_touch");
    driver.untilGone("UIResonanceSuccess");

    // The same cell now opens the unload popup, because the slot is taken. The client first asks
    // the server with PRE_DEATTACH, and the removal itself follows after the confirmations.
    driver.tap(cellOf(slot));
    driver.until("UIResonanceUnloads/Panel_hero_back/Text_hero_lv");
    EXPECT_THAT(sentByTower(), ElementsAre("MSGID_RESONATE_PRE_DEATTACH_REQ"));
    driver.tap("UIResonanceUnloads/Button_Sure");
    // A hero in the tower is always held elsewhere: it leaves through the confirmation.
    driver.until("UISureAgainUnloads/Button_Sure");
    driver.tap("UISureAgainUnloads/Button_Sure");
    // The picker offers heroes of the lineups first, so the confirmation frees it from its lineup too.
    EXPECT_THAT(sentByTower(), testing::Contains("MSGID_RESONATE_DEATTACH_REQ"));
    driver.wait(0.2);
    EXPECT_FALSE(kHeroResonates({.arg = static_cast<int64_t>(placed)}).shown);
    // Leaving does not make the slot free at once: it cools down, with a timer on its cell.
    EXPECT_EQ(ResonanceCache::stateOf(slot, driver.clock.nowSeconds()), ResonanceSlot::Cooling);
    EXPECT_TRUE(driver.isShown(cellOf(slot) + "/Image_times"));
}

TEST_F(Tower, AHeroLookedAtFromItsSlotGoesBackToTheTower) {
    const int slot = freeSlot();
    driver.tap(cellOf(slot));
    driver.until("UIResonanceSelect/ListView_goods/Cell_1");
    driver.tap("UIResonanceSelect/ListView_goods/Cell_1");
    driver.tap("UIResonanceSelect/Button_get");
    driver.tap("UIResonanceSuccess/Panel_touch");
    driver.untilGone("UIResonanceSuccess");
    driver.tap(cellOf(slot));
    driver.until("UIResonanceUnloads/Button_look");
    driver.tap("UIResonanceUnloads/Button_look");
    driver.until("UIMyHero/Button_back");
    driver.tap("UIMyHero/Button_back");
    driver.until(cellOf(slot));
    // The way back from the hero's screen leads straight to the tower's slot, with no stop at the
    // hero bag.
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroBag));
}

TEST_F(Tower, OnlyTheNextSlotOpensAndALaterOneSaysSo) {
    const int next = ResonanceCache::openedSlots() + 1;
    // Plenty of the item that pays for a slot, so that the cost cannot be what stops the later
    // one.
    driver.server().command("grant 1014 1000");
    driver.step();
    driver.tap(cellOf(next + 1));
    EXPECT_THAT(driver.toasts(), testing::Contains(testing::HasSubstr("前面")));
    driver.tap(cellOf(next));
    driver.until("UISureAgainCost/Button_Sure");
    EXPECT_EQ(driver.text("UISureAgainCost/Text_have_num"), std::to_string(ItemCache::getItemCount(1014)));
    driver.tap("UISureAgainCost/Button_Sure");
    // An exact list: the tap on the later slot gave a toast and sent nothing, and the next slot
    // took one request.
    EXPECT_THAT(sentByTower(), ElementsAre("MSGID_RESONATE_GRID_REQ"));
    driver.wait(0.2);
    EXPECT_EQ(ResonanceCache::openedSlots(), next);
    EXPECT_TRUE(driver.isShown(cellOf(next) + "/Button_add_hero"));
}

TEST_F(Tower, OneKeyTooFewOpensTheSourcesAndSendsNothing) {
    const int opened = ResonanceCache::openedSlots();
    // The price stands in the table row of the slot to be opened, one past those already open.
    const ItemCount price = *g_tab<TAB_Resonance>(opened + 1)->u_ClearKey;
    // Leaves exactly one less than the price: with 10 held and a price of 3, it takes 8 and leaves
    // 2.
    driver.server().command(fmt::format("take {} {}", price.id, ItemCache::getItemCount(price.id) - price.count + 1));
    driver.wait(0.2);
    // Drops what the change of items may have sent, so that the empty list below is about the
    // purchase.
    driver.sent();
    driver.tap(cellOf(opened + 1));
    driver.until("UISureAgainCost/Button_Sure");
    // The shortage is noticed on confirming, not on tapping the slot: the cost popup still opens,
    // and then leads to the item's sources.
    driver.tap("UISureAgainCost/Button_Sure");
    driver.until("UIGetAway");
    EXPECT_THAT(sentByTower(), testing::IsEmpty());
    EXPECT_EQ(ResonanceCache::openedSlots(), opened);
}

}  // namespace
}  // namespace tarn::test
