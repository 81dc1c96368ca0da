// The roster and the growth of one hero, through real taps against the local server.
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/roster/UIMyHero.h"
#include "heroes/rules/StarUpPicks.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "screens/routes/skills.h"
#include "screens/text/Amounts.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

// Plays the roster and a hero's growth through taps, pushes and refusals, then compares the
// screens with the caches and tables. The fixture starts from a logged-in veteran, and most tests
// add heroes of known kind and level, so that the veteran's own roster does not decide the
// outcome. Server commands take effect on the client only as the driver runs, which is why steps
// and waits stand between a command and its check. Expected costs, caps and names are mostly read
// from the same tables that the game uses.
constexpr int kFiveStarKind = 11513;

struct RosterScreens : testing::Test {
    RosterScreens() { driver.step(); }

    /// A hero of that kind, made by the server, at that level.
    uint64_t give(int kind, int level = 1) {
        // The command answers with the new id as text, and std::stoull throws if the answer does
        // not start with a number. The hero reaches the cache separately, hence the wait before
        // the id is returned.
        const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} {}", kind, level)));
        driver.waitFor("the new hero", [&] { return findHero(HeroId{id}) != nullptr; });
        return id;
    }
    // Looks the hero up anew at each call, so a check made after a step reads the current record.
    const hero::Hero& hero(uint64_t id) const { return heroOf(HeroId{id}); }

    void openHero(uint64_t id) {
        g_openDlgWithName(route::UIMyHero, {.allDatas = {id}, .heroId = id, .selectRaceType = 6}, Layer::_view);
        driver.until("UIMyHero/Button_lv_up");
        // Drops the record of what was sent so far, so that sentCount starts from the opened
        // screen.
        driver.sent();
    }

    int sentCount(std::string_view name) {
        // Reading the record also empties it: a second count covers only what was sent since the
        // first, and requests of other names are dropped with it.
        const auto sent = driver.sent();
        return static_cast<int>(std::ranges::count(sent, name));
    }

    /// The units of the cards that stand in for heroes of the first race at five stars.
    static int64_t starUpCards() {
        int64_t units = 0;
        // Adds up the units in each stack, not the stacks: one record with a count of 2000 adds
        // 2000.
        for (const item::Item& record : ItemCache::getItemAllInfo()) {
            const auto card = g_tab<TAB_Item>(record.configid());
            if (card && card->ItemType == itemType::kStarUpCard && card->Star == 5 && card->HeroRace == 1)
                units += record.count();
        }
        return units;
    }

    // Needs an open UIMyHero, as the result of findScreen is dereferenced unchecked.
    HeroId shown() const { return findScreen<UIMyHero>()->shown(); }

    /// The numbers of the effects that a holder plays.
    static std::vector<int64_t> effectsOf(const Node& holder) {
        std::vector<int64_t> ids;
        // Looks at direct children only, so an effect nested deeper is not counted.
        for (const Node* child : holder.children()) {
            if (const auto* effect = dynamic_cast<const GameEffect*>(child)) ids.push_back(effect->effectId());
        }
        return ids;
    }
    std::vector<int64_t> effectsIn(std::string_view holder) {
        const Handle<Node> node = driver.find(holder);
        // A holder that is not found gives the same empty list as one that plays nothing.
        return node ? effectsOf(*node) : std::vector<int64_t>{};
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(RosterScreens, TheHeroTabListsEveryHeroOnceAndATapOpensItsScreenInThePlaceOfTheRoster) {
    driver.tap("Button_btn_func7");
    driver.until("UIMyHeroBag/ListView_page1/Cell_1/Panel_icon");
    driver.wait(1);
    const size_t owned = HeroCache::heroInfo().size();
    // Rounds the number of heroes up to full rows of five, as the last row has all its cells: 23
    // heroes give (23 + 4) / 5 * 5 = 25, while 20 stay 20.
    EXPECT_TRUE(driver.find(fmt::format("UIMyHeroBag/ListView_page1/Cell_{}", (owned + 4) / 5 * 5)));
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_diamond_num"), fmt::format("{}/{}", owned, g_player.maxHeros));

    driver.tap("UIMyHeroBag/Button_type_3");
    EXPECT_THAT(driver.toasts(), Contains(std::string(g_getStrById(TextId{1794}))));
    driver.wait(1);
    driver.tap("UIMyHeroBag/ListView_page1/Cell_1/Panel_icon");
    driver.until("UIMyHero");
    EXPECT_THAT(driver.screens(), Not(Contains("UIMyHeroBag")));
    // The first cell of the filtered roster must hold a hero of the race whose button was tapped.
    EXPECT_EQ(g_tab<TAB_Hero>(hero(raw(shown())).configid())->HeroRace, 3);
    // Back to the roster, on the race it was left on.
    driver.tap("UIMyHero/Button_back");
    driver.until("UIMyHeroBag");
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_type_3/Image_select"));
    // The formation button edits the main lineup, with no battle.
    driver.tap("UIMyHeroBag/Button_form");
    driver.wait(0.3);
    EXPECT_TRUE(isBattleScreenOpen(FightType::LineupOnly));
    EXPECT_FALSE(isBattleScreenOpen(FightType::Chapter));
}

// A hero who leaves the roster while the screen is open leaves its list: the arrows pass him by, and when he is the
// one shown the screen goes on to the hero after him, on the same tab. With no hero of the list left, back to the
// roster.
TEST_F(RosterScreens, TheArrowsAndTheShownHeroFollowTheRosterWhenAHeroLeavesIt) {
    const uint64_t ids[] = {give(11202), give(13303), give(24406)};
    // Imitates the server's notice that a hero is gone; the step lets the client handle it before
    // the next check.
    const auto leaves = [&](uint64_t id) {
        driver.server().command(fmt::format("push HERO_DELETE_RESP hero {{ id: {} }}", id));
        driver.step();
    };
    // Compares the drawn name as well as the id, so a screen that changed its hero without
    // redrawing fails. The hero must still be owned, since its name is found through the cache.
    const auto expectShown = [&](uint64_t id) {
        EXPECT_EQ(raw(shown()), id);
        EXPECT_EQ(driver.text("UIMyHero/Text_heroname"), g_tab<TAB_Hero>(hero(id).configid())->s_Name);
    };
    g_openDlgWithName(route::UIMyHero, {.allDatas = {ids[0], ids[1], ids[2]}, .heroId = ids[0], .selectRaceType = 6},
                      Layer::_view);
    driver.until("UIMyHero/Button_lv_up");
    leaves(ids[1]);
    // From the first hero, the right arrow passes over the deleted second one and lands on the
    // third.
    driver.tap("UIMyHero/Button_right");
    expectShown(ids[2]);
    driver.tap("UIMyHero/Button_equip");
    EXPECT_EQ(findScreen<UIMyHero>()->selectedTab(), HostedPlace::EquipmentTab);
    // The third hero is the last of the list, so the arrow wraps round to the first.
    driver.tap("UIMyHero/Button_right");
    expectShown(ids[0]);

    // This time the hero on show leaves, and the screen must move on by itself without losing the
    // equipment tab.
    leaves(ids[0]);
    expectShown(ids[2]);
    EXPECT_EQ(findScreen<UIMyHero>()->selectedTab(), HostedPlace::EquipmentTab);
    driver.tap("UIMyHero/Button_left");
    expectShown(ids[2]);  // the only one left

    // Empties the list that the screen was opened with, although the roster still has other
    // heroes.
    leaves(ids[2]);
    driver.until("UIMyHeroBag");
    EXPECT_FALSE(isScreenOpen(route::UIMyHero));
}

TEST_F(RosterScreens, TheHeadsOfItsFirstViewAreKnownBeforeItOpensForTheScreensBeneathToWarm) {
    // Taken before the tap, because the prediction has to be complete while the roster is still
    // closed.
    const std::vector<std::string> ahead = WarmingAhead::picturesOf("UIMyHeroBag");
    driver.tap("Button_btn_func7");
    driver.until("UIMyHeroBag/ListView_page1/Cell_1/Panel_icon");
    driver.wait(1);
    // Searches depth first for the head picture. It is a std::function because the lambda calls
    // itself by name. A node with the right name that is no Image gives null, and the search goes
    // on among its siblings.
    const std::function<const Image*(const Node&)> headIn = [&](const Node& node) -> const Image* {
        if (node.name() == "Image_icon") return dynamic_cast<const Image*>(&node);
        for (const Node* child : node.children()) {
            if (const Image* head = headIn(*child)) return head;
        }
        return nullptr;
    };
    // Four rows of five cells, or fewer when the roster is smaller: 12 heroes give 12 cells to
    // check.
    const size_t firstView = std::min<size_t>(HeroCache::heroInfo().size(), 20);
    for (size_t cell = 1; cell <= firstView; ++cell) {
        const Handle<Node> icon = driver.find(fmt::format("UIMyHeroBag/ListView_page1/Cell_{}/Panel_icon", cell));
        ASSERT_TRUE(icon) << cell;
        const Image* head = headIn(*icon);
        ASSERT_NE(head, nullptr) << cell;
        EXPECT_THAT(ahead, Contains(head->pictureName())) << cell;
    }
}

TEST_F(RosterScreens, SlotsAreBoughtForDiamondsAndTheToastTellsOnlyOfAPurchaseThatWasMade) {
    const int64_t slots = g_player.maxHeros;
    g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
    // One command refuses one request: the second purchase below goes through without any further
    // command.
    driver.server().command("refuse HERO_BUY_GRID_REQ 1020");
    driver.tap("UIMyHeroBag/Button_diamond_add");
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(0.3);
    const std::string bought(g_getStrById(TextId{1617}));
    EXPECT_THAT(driver.toasts(), Not(Contains(bought)));
    // A refused purchase must leave the number of slots alone as well as keep the toast away.
    EXPECT_EQ(g_player.maxHeros, slots);

    driver.wait(3);
    driver.tap("UIMyHeroBag/Button_diamond_add");
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(0.3);
    EXPECT_THAT(driver.toasts(), Contains(bought));
    // One purchase adds five slots, and the counter on the open roster must follow without its
    // being opened again.
    EXPECT_EQ(g_player.maxHeros, slots + 5);
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_diamond_num"),
              fmt::format("{}/{}", HeroCache::heroInfo().size(), slots + 5));
}

TEST_F(RosterScreens, TheCostPanelShortensWhatIsOwnedAndWritesTheCostAsItIs) {
    constexpr int kLevel = 20;
    const uint64_t id = give(kFiveStarKind, kLevel);
    openHero(id);
    int64_t exp = 0;
    int64_t gold = 0;
    // The row of a level holds the price of leaving it, so going from 20 to 25 adds up rows 20 to
    // 24.
    for (int level = kLevel; level < kLevel + 5; ++level) {
        exp += g_tab<TAB_HeroExp>(level)->Exp;
        gold += g_tab<TAB_HeroExp>(level)->gold();
    }
    ASSERT_GE(gold, 10000) << "a cost that the short form would shorten";
    ASSERT_EQ(driver.text("UIMyHero/Text_lv_up"), formatText(g_getStrById(TextId{22}), 5));
    // Only the owned amount goes through the short form; the cost after the slash is written in
    // full.
    EXPECT_EQ(driver.text("UIMyHero/Text_coins_num"), fmt::format("{}/{}", g_getBigNumString(g_player.gold), gold));
    EXPECT_EQ(driver.text("UIMyHero/Text_heroexp_num"),
              fmt::format("{}/{}", g_getBigNumString(g_player.hero_exp), exp));
}

TEST_F(RosterScreens, APressBelowLevelOneHundredPaysFiveLevelsAndTheGainsShow) {
    const uint64_t id = give(kFiveStarKind);
    openHero(id);
    EXPECT_EQ(driver.text("UIMyHero/Text_lv_up"), formatText(g_getStrById(TextId{22}), 5));
    driver.tap("UIMyHero/Button_lv_up");
    driver.wait(0.2);
    // A new hero starts at level 1, and one press pays for five levels: 1 + 5 = 6.
    EXPECT_EQ(hero(id).lv(), 6);
    EXPECT_TRUE(isScreenOpen(route::UIFightUpNum));
    // The flourish plays once at the hero's feet and goes by itself.
    EXPECT_THAT(effectsIn("UIMyHero/Panel_effect_levelup"), ElementsAre(20));
    driver.wait(2);
    EXPECT_THAT(effectsIn("UIMyHero/Panel_effect_levelup"), ElementsAre());
    // Checks that the level directly follows the label. Both sides count bytes, so the multi-byte
    // characters do no harm; a level of 16 would put "6/" one byte further on and fail.
    EXPECT_EQ(driver.text("UIMyHero/Text_culture_level").find("6/"), std::string("等级:").size());
}

TEST_F(RosterScreens, FromLevelOneHundredAHeldButtonRepeatsWithoutWaitingForReplies) {
    const uint64_t id = give(kFiveStarKind, 101);
    ASSERT_EQ(hero(id).lv(), 101);
    openHero(id);
    // A touch let go before the first repeat is one press, on release.
    driver.hold("UIMyHero/Button_lv_up", 0.3);
    driver.wait(0.2);
    // This count empties the record, so the next one covers the long hold alone.
    EXPECT_EQ(sentCount("MSGID_HERO_UP_LV_REQ"), 1);
    EXPECT_EQ(hero(id).lv(), 102);
    // Held, it presses at 0.5 s and then each 0.1 s (give or take a frame), one level a press.
    driver.hold("UIMyHero/Button_lv_up", 1.0);
    driver.wait(0.2);
    // Presses at about 0.5, 0.6, 0.7, 0.8 and 0.9 s make five. Going from 102 to 107 shows that
    // each paid for one level, not the five that a press buys below level one hundred.
    EXPECT_EQ(sentCount("MSGID_HERO_UP_LV_REQ"), 5);
    EXPECT_EQ(hero(id).lv(), 107);
}

TEST_F(RosterScreens, AtItsBreakCapTheButtonBreaksThroughAndTheResultFollows) {
    // The break level is left at its default of none, which matches the new hero asserted below.
    // Taking the cap from the rules keeps the test right when the tables change.
    const int cap = levelCapsOf({.configid = kFiveStarKind, .star = 5}).ofBreak;
    const uint64_t id = give(kFiveStarKind, cap);
    ASSERT_EQ(hero(id).breaklv(), 0);
    ASSERT_EQ(hero(id).lv(), cap);
    openHero(id);
    EXPECT_EQ(driver.text("UIMyHero/Text_lv_up"), g_getStrById(TextId{133}));
    driver.tap("UIMyHero/Button_lv_up");
    driver.until("UIMyHeroAdvance/ListView_att/Panel_attribute");
    // Must be asked before the break: afterwards the hero's standing has moved on, and the answer
    // would be about the break after this one.
    const std::optional<int> opened = slotOfNextBreak(HeroCache::standingOf(hero(id)));
    driver.tap("UIMyHeroAdvance/Button_advance");
    driver.until("UIMyHeroAdvanceSuccess");
    EXPECT_EQ(hero(id).breaklv(), 1);
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroAdvance));
    EXPECT_EQ(driver.text("UIMyHeroAdvanceSuccess/Text_fight_next"), std::to_string(hero(id).fight()));
    // Each pip that the star opens flares; the result's glow stays behind the hero.
    const int pips = LocalData::getElevateStarInfo(g_tab<TAB_Hero>(kFiveStarKind)->StarID, 5)->MaxBreakLv;
    std::vector<int64_t> flares;
    // All six pip images exist whatever the star, so the flares are gathered from every one and
    // their total is compared with the number of breaks that five stars allow.
    for (int i = 1; i <= 6; ++i) {
        const Handle<Node> pip = driver.find(fmt::format("UIMyHeroAdvanceSuccess/Image_advance_star_{}", i));
        ASSERT_TRUE(pip && pip->parent());
        std::ranges::copy(effectsOf(*pip->parent()), std::back_inserter(flares));
    }
    EXPECT_EQ(std::ssize(flares), pips);
    EXPECT_THAT(flares, Each(22));
    // The rows come in one part after another.
    EXPECT_FALSE(driver.isShown("UIMyHeroAdvanceSuccess/ListView_att/Panel_att/Text_att_next"));
    driver.wait(1);
    EXPECT_TRUE(driver.isShown("UIMyHeroAdvanceSuccess/ListView_att/Panel_att/Text_att_next"));
    EXPECT_THAT(effectsIn("UIMyHeroAdvanceSuccess/Panel_advup_effect"), ElementsAre(11));
    // Closing it celebrates the skill that the break opened, if it opened one.
    driver.tapAt({8, 700});
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroAdvanceSuccess));
    // Holds for either content of the tables: the celebration opens exactly when the break had a
    // skill to open.
    EXPECT_EQ(isScreenOpen(route::UISkillActivate), opened.has_value());
    EXPECT_FALSE(isScreenOpen(route::UITipsSkill));
}

TEST_F(RosterScreens, TheStarUpPickerEndsWithItsAddTileAndBuildsOnlyTheRowsNearItsView) {
    const uint64_t id = give(kFiveStarKind);
    // Each unit of the stack gets a cell of its own in the picker, so 2000 units make a list long
    // enough to show whether far rows are left unbuilt.
    driver.server().command("grant 10021 2000");  // the cards that stand in for five-star heroes of her race
    driver.step();
    openHero(id);
    driver.tap("UIMyHero/Button_star");
    driver.tap("UIMyHero/Panel_usehero_2");
    driver.until("UIMyHeroUp/ListView_hero/Cell_1");
    driver.wait(1);
    auto& list = *driver.find("UIMyHeroUp/ListView_hero").as<ListView>();
    // The whole grid is one item of the list view, and its cells are built in stages inside it.
    // The cast to a reference throws if the item is of another type.
    const auto& cells = dynamic_cast<const StagedCells&>(list.item(0));
    ASSERT_GT(cells.count(), 2000u);
    // Fewer than a hundred cells may be built: with 2050 cells, more than 1950 must still be
    // waiting.
    EXPECT_GT(cells.unbuilt(), cells.count() - 100);
    EXPECT_TRUE(driver.isShown("UIMyHeroUp/ListView_hero/Cell_1/Panel_heroitem"));
    EXPECT_FALSE(driver.isShown("UIMyHeroUp/ListView_hero/Cell_1/Button_add"));

    list.scrollToEnd();
    driver.wait(0.5);
    // Cells count from 1, so the total is also the number of the last one, the add tile, which
    // carries no hero's name.
    const std::string last = fmt::format("UIMyHeroUp/ListView_hero/Cell_{}", cells.count());
    EXPECT_EQ(driver.text(last + "/Text_heroname"), "");
    driver.tap(last + "/Button_add");
    driver.until("UIGetAway");
}

TEST_F(RosterScreens, AStarUpTakesTheFreeCopyPickedForThePlayerAndTheCardUnitsChosenInThePicker) {
    const uint64_t id = give(kFiveStarKind);
    // Makes sure that at least one copy gets locked below, whatever the veteran already owns.
    give(kFiveStarKind);
    // Every other copy is locked, so the only one to pick comes last in the bag.
    std::vector<uint64_t> locked;
    // Ids are collected first and the locks pushed afterwards, so the roster is not being walked
    // while its records change.
    for (const hero::Hero& each : HeroCache::heroInfo()) {
        if (each.configid() == kFiveStarKind && each.id() != id) locked.push_back(each.id());
    }
    for (const uint64_t copy : locked) {
        driver.server().command(
            fmt::format("push HERO_UPDATE_RESP hero {{ {} lock: 1 }}", hero(copy).ShortDebugString()));
    }
    const uint64_t free = give(kFiveStarKind);
    driver.step();
    // Counted after the last gift, so that the only later change is what the star-up consumes.
    const size_t owned = HeroCache::heroInfo().size();
    openHero(id);
    driver.tap("UIMyHero/Button_star");
    // The copy slot is filled with the free copy, never a locked one.
    EXPECT_EQ(driver.text("UIMyHero/Panel_usehero_1/Text_expends_num"), "1/1");
    EXPECT_EQ(driver.text("UIMyHero/Panel_usehero_2/Text_expends_num"), "0/4");
    driver.tap("UIMyHero/Button_star_lv_up");
    EXPECT_THAT(driver.toasts(), Contains(std::string(g_getStrById(TextId{271}))));
    // With the second slot still at 0/4, the client turns the tap down itself and nothing reaches
    // the server.
    EXPECT_EQ(sentCount("MSGID_HERO_UP_STAR_REQ"), 0);

    driver.tap("UIMyHero/Panel_usehero_2");
    driver.until("UIMyHeroUp/ListView_hero/Cell_1");
    // Five-star materials are chosen by hand: no auto-pick. The cards that stand in for heroes come first.
    EXPECT_FALSE(driver.isShown("UIMyHeroUp/Button_one_key"));
    const int64_t cards = starUpCards();
    // Five taps for four places: the fifth brings the toast and leaves the choice at 4/4.
    for (int cell = 1; cell <= 5; ++cell)
        driver.tap(fmt::format("UIMyHeroUp/ListView_hero/Cell_{}/Panel_heroitem", cell));
    EXPECT_THAT(driver.toasts(), Contains(std::string(g_getStrById(TextId{272}))));
    EXPECT_EQ(driver.text("UIMyHeroUp/Text_select_num"), std::string(g_getStrById(TextId{105})) + "4/4");
    driver.tap("UIMyHeroUp/Button_choose");
    EXPECT_EQ(driver.text("UIMyHero/Panel_usehero_2/Text_expends_num"), "4/4");
    driver.tap("UIMyHero/Button_star_lv_up");
    driver.until("UIMyHeroStarUP");
    EXPECT_THAT(effectsIn("UIMyHeroStarUP/Panel_starup_effect"), ElementsAre(10));
    EXPECT_EQ(hero(id).star(), 6);
    EXPECT_FALSE(findHero(HeroId{free}));
    for (const uint64_t copy : locked) EXPECT_TRUE(findHero(HeroId{copy}));
    // Only the free copy leaves the roster. The other four materials were cards, which the next
    // check finds missing from the bag.
    EXPECT_EQ(HeroCache::heroInfo().size(), owned - 1);
    EXPECT_EQ(starUpCards(), cards - 4);
}

TEST_F(RosterScreens, TheStarTabWritesTheNextStarsGainAsTheTableHoldsItANoughtIncluded) {
    constexpr int kKind = 11407;
    const uint64_t id = give(kKind, 60);
    bool opened = false;
    // Stars paired with the text their table rows hold. The "0" must be drawn as it is, not hidden
    // as if there were no gain.
    for (const auto& [star, gain] : {std::pair{4, "0"}, std::pair{6, "速度提升10"}}) {
        hero::Hero raised = hero(id);
        raised.set_star(star);
        driver.server().command(fmt::format("push HERO_UPDATE_RESP hero {{ {} }}", raised.ShortDebugString()));
        // The star is copied into the capture by name because lambdas could not capture a
        // structured binding directly before C++20.
        driver.waitFor("the star", [&, star = star] { return std::cmp_equal(hero(id).star(), star); });
        // Pins the table's text first, so a changed table fails here and not as a fault of the
        // screen.
        ASSERT_EQ(LocalData::getElevateStarInfo(g_tab<TAB_Hero>(kKind)->StarID, star)->s_Explain, gain);
        // std::exchange returns the old value, so the screen is opened in the first round only. In
        // the second, the tab already open has to redraw itself for the new star.
        if (!std::exchange(opened, true)) {
            openHero(id);
            driver.tap("UIMyHero/Button_star");
        }
        driver.step();
        EXPECT_EQ(driver.text("UIMyHero/Text_skill_att"), gain) << star;
    }
}

TEST_F(RosterScreens, TheStarTabsRaisedSkillOpensAtTheLevelEachIconShows) {
    // From six stars to seven this kind raises its first skill alone, from level 2 to 3.
    constexpr int kKind = 11407;
    const uint64_t id = give(kKind, 100);
    hero::Hero sixStars = hero(id);
    sixStars.set_star(6);
    driver.server().command(fmt::format("push HERO_UPDATE_RESP hero {{ {} }}", sixStars.ShortDebugString()));
    driver.waitFor("six stars", [&] { return hero(id).star() == 6; });
    // With exactly one skill rising, the two icons can only stand for that skill before and after
    // the star-up.
    ASSERT_EQ(skillRisesOfStarUp(g_tab<TAB_Hero>(kKind)->StarID, 6).size(), 1u);
    openHero(id);
    driver.tap("UIMyHero/Button_star");
    const int group = g_tab<TAB_Hero>(kKind)->u_SkillID.nth(1);
    for (const auto& [side, lv] : {std::pair{"now", 2}, std::pair{"next", 3}}) {
        // The name is read for the level under test, as each level has a row of its own.
        const std::string skill(LocalData::skillModel(group, lv)->s_Name);
        driver.tap(fmt::format("UIMyHero/Image_skill_bg_{}/Image_star_skill_icon", side));
        driver.until("UITipsSkill/Text_name");
        EXPECT_EQ(driver.text("UITipsSkill/Text_name"), fmt::format("{} Lv {}", skill, lv)) << side;
        // Closed between the rounds, or the next wait would be met at once by the popup of the
        // previous icon.
        g_closeDlgWithName(route::UITipsSkill);
        driver.step();
    }
}

TEST_F(RosterScreens, RebirthReturnsTheHeroToLevelOneAndGivesBackWhatItsLevelsCost) {
    const uint64_t id = give(kFiveStarKind, 60);
    openHero(id);
    // Noted after the hero was made at level 60, so the rise measured below comes from the
    // rebirth. Only a gain is required, not an exact sum.
    const int64_t exp = g_player.hero_exp;
    driver.tap("UIMyHero/Button_rebirth");
    driver.until("UIMyHeroRebirth/ListView_hero/Panel_shards");
    driver.tap("UIMyHeroRebirth/Button_rebirth");
    driver.until("UIReward");
    EXPECT_EQ(hero(id).lv(), 1);
    EXPECT_GT(g_player.hero_exp, exp);
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroRebirth));
}

TEST_F(RosterScreens, TheAccountsBonusesShowOnlyOnThePlayersOwnHero) {
    const hero::Hero& own = HeroCache::heroInfo().front();
    const int race = g_tab<TAB_Hero>(own.configid())->HeroRace;
    // The pushed record is keyed by the race of the hero under test, so its bonus applies to that
    // hero.
    driver.server().command(fmt::format("push HALLOW_LIST_RESP hallow {{ configid: {} lv: 7 advlv: 2 }}", race));
    driver.step();
    // Opens the attributes of the same kind under a given hero id, reads both bonus texts while
    // the popup is up, and closes it so that the next call starts afresh. An id of 0 stands for a
    // hero the player does not own.
    const auto open = [&](uint64_t heroId) {
        g_openDlgWithName(route::UIMyHeroAttribute, {.configid = static_cast<int>(own.configid()), .heroId = heroId},
                          Layer::_tips);
        driver.until("UIMyHeroAttribute/Panel_addon_1/Text_addon_num");
        std::pair shown{driver.text("UIMyHeroAttribute/Panel_addon_1/Text_addon_num"),
                        driver.text("UIMyHeroAttribute/Panel_addon_2/Text_addon_num")};
        g_closeDlgWithName(route::UIMyHeroAttribute);
        driver.step();
        return shown;
    };
    // The second text must carry the pushed levels, 7 and 2; the first has no record and stays at
    // 0 and 0.
    EXPECT_EQ(open(own.id()),
              std::pair(formatText(g_getStrById(TextId{1218}), 0, 0), formatText(g_getStrById(TextId{1676}), 7, 2)));
    // Another player's hero of the same kind shows no bonus of the viewer's.
    EXPECT_EQ(open(0), std::pair(std::string("lv.0"), fmt::format("lv.0({}lv.0)", g_getStrById(TextId{250}))));
}

TEST_F(RosterScreens, TheServerRefusesAStarUpThatNamesAMaterialTwiceOrOneThatIsLockedAndConsumesNothing) {
    const uint64_t id = give(kFiveStarKind);
    const uint64_t copy = give(kFiveStarKind);
    std::vector<uint64_t> race;
    // One kind appears twice on purpose: these are two heroes with different ids, and the last
    // star-up accepts them together. What counts as a repeat is the id, not the kind.
    for (const int kind : {12516, 13509, 14511, 12516}) race.push_back(give(kind));
    // Sends the request directly, past the picker and its checks, so that the server's own rules
    // answer. The reply writes into a local, which is sound because the function does not return
    // before the reply has come.
    const auto starUp = [&](std::vector<CostList> slots) {
        hero::MSG_HERO_UP_STAR_REQ request;
        request.set_hero_id(id);
        // Each list becomes one cost entry in the order given: the copy first, then the four
        // heroes of the race.
        for (const CostList& costs : slots) writeCosts(*request.add_cost(), costs);
        std::optional<int32_t> code;
        NetWorkManager::sendMsg(request, [&](const Inbound& reply) { code = reply.returnCode(); }).detach();
        driver.waitFor("the star-up reply", [&] { return code.has_value(); });
        return *code;
    };
    const auto heroes = [](std::initializer_list<uint64_t> ids) {
        CostList costs;
        for (const uint64_t each : ids) costs.push_back({CostKind::Hero, each});
        return costs;
    };
    const size_t owned = HeroCache::heroInfo().size();
    // Four entries but only three different heroes, so the count alone would not reveal the
    // repeat.
    EXPECT_NE(starUp({heroes({copy}), heroes({race[0], race[0], race[1], race[2]})}), 0);
    // Offers the hero being raised as its own copy.
    EXPECT_NE(starUp({heroes({id}), heroes({race[0], race[1], race[2], race[3]})}), 0);
    // One hero short of the four that the second slot asks for.
    EXPECT_NE(starUp({heroes({copy}), heroes({race[0], race[1], race[2]})}), 0);
    const auto lock = [&](uint32_t locked) {
        hero::MSG_HERO_LOCK_REQ request;
        request.set_heroid(race[3]);
        request.set_lock(locked);
        NetWorkManager::sendMsg(request);
        driver.wait(0.2);
        // A fatal assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(hero(race[3]).lock(), locked);
    };
    lock(1);
    EXPECT_NE(starUp({heroes({copy}), heroes({race[0], race[1], race[2], race[3]})}), 0);
    // Checked once after all four refusals: a hero consumed by any of them would show in the
    // count.
    EXPECT_EQ(HeroCache::heroInfo().size(), owned);
    EXPECT_EQ(hero(id).star(), 5);

    lock(0);
    // The same request that was refused under the lock now succeeds, so the lock was the sole
    // reason for that refusal.
    EXPECT_EQ(starUp({heroes({copy}), heroes({race[0], race[1], race[2], race[3]})}), 0);
    // One copy and four heroes of the race are gone, five in all.
    EXPECT_EQ(HeroCache::heroInfo().size(), owned - 5);
    EXPECT_EQ(hero(id).star(), 6);
}

}  // namespace
}  // namespace tarn::test
