/*
 * Works the lineup editor by taps, drags and holds, and compares the lineup that results with what
 * the slots, list and toasts show. One group opens it before a battle, mostly with a scripted
 * mode's heroes and rival; another edits saved lineups in their tabs, where edits stay in the
 * editor until a save is accepted. In a lineup, entry i of heroid belongs to position i + 1, and 0
 * means an empty slot. Checks on saving wait a moment for the server's answer before they read the
 * player's stored lineups.
 */
#include "battle/lineup/LineupEditor.h"
#include "battle/lineup/LineupRules.h"
#include "battle/lineup/LineupSaving.h"
#include "battle/stage/Figure.h"
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/ArtifactTables.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "screens/Wiring.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/heroes.h"
#include "screens/routes/lineup.h"
#include "screens/routes/widgets.h"
#include "tests/battle/line/LineFixture.h"
#include "tests/battle/lineup/Pools.h"

namespace tarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::string text(int id) {
    return std::string(g_getStrById(TextId{id}));
}

struct Editor : LineFixture {
    using LineFixture::LineFixture;

    LineupEditor& editor() { return *driver.find("UILine/LineupEditor").as<LineupEditor>(); }
    // Refers to the editor's live lineup, so a test that compares before and after has to take a
    // copy.
    const Lineup& lineup() { return editor().lineup(); }
    // Positions 1 to 9 are the player's own; the rival's follow, so its point 1 is slot 10.
    static std::string slot(int position) { return fmt::format("LineupEditor/Panel_hero_{}", position); }
    void tapCell(int number) { driver.tap(fmt::format("ListView_hero/Cell_{}", number)); }
    // Drags by the difference between the two slots' positions, so both must be placed in the same
    // parent.
    void dragTo(int from, int to) {
        driver.drag(slot(from), driver.find(slot(to))->position() - driver.find(slot(from))->position());
    }
    std::string picture(std::string_view path) { return driver.find(path).as<Image>()->pictureName(); }
    // Gives 0 for a slot without a figure. Otherwise the body's first child must be a Figure, or
    // the cast throws.
    int shapeAt(int position) {
        const auto body = driver.find(slot(position))->find("Panel_hero");
        return body ? dynamic_cast<Figure&>(*body->children().front()).shape() : 0;
    }
    // Needs a lineup with at least one hero, as only a filled slot ends the search.
    int firstHeroSlot() {
        int position = 1;
        while (heroAt(lineup(), position) == 0) ++position;
        return position;
    }
};

/// A mode with heroes and enemies of the test's choosing. Its challenge never gets an answer.
struct ScriptedMode : BattleMode {
    FightType type() const override { return FightType::Chapter; }
    HeroPool heroPool() const override { return pool; }
    std::optional<EnemyPreview> enemyPreview() const override { return enemy; }

    // Heroes 1 and 7 share a config id, which makes the seventh a duplicate of the first although
    // its own id differs.
    HeroPool pool{{poolHero(1, 14404, 900), poolHero(2, 11407, 800), poolHero(3, 13303, 700), poolHero(4, 12101, 600),
                   poolHero(5, 41501, 500), poolHero(6, 22203, 400), poolHero(7, 14404, 300)}};
    // Offers three points but only two units, so that point 3 shows an empty marker.
    EnemyPreview enemy{.name = "Rival",
                       .points = {1, 3, 5},
                       .units = {{.configid = 21301, .slot = 1, .star = 3}, {.configid = 22203, .slot = 5, .star = 2}},
                       .monsters = false};
};

struct BeforeABattle : Editor {
    void open() {
        // Hands over the shared mode, so a test that wants another pool must set it before calling
        // open.
        openBattle({.mode = mode});
        driver.wait(1, kLongFrame);
    }

    std::shared_ptr<ScriptedMode> mode = std::make_shared<ScriptedMode>();
};

TEST_F(BeforeABattle, TappedHeroesJoinAndLeaveWithTheirPowerAndAura) {
    open();
    EXPECT_EQ(picture("Image_my_camp"), "res/icon/Race/race_99.png");
    driver.tap("Button_challenge");
    EXPECT_THAT(driver.toasts(), Contains(text(413)));

    for (int cell = 1; cell <= 5; ++cell) tapCell(cell);
    // Each hero goes to a free point of the formation, not simply to the next one: hero 1 stands
    // at 7, hero 2 at 4, hero 3 at 2.
    EXPECT_THAT(lineup().heroid, ElementsAre(0, 3, 0, 2, 0, 4, 1, 0, 5));
    // The sum of the five heroes' powers: 900 + 800 + 700 + 600 + 500.
    EXPECT_EQ(driver.text("Image_myline/Text_fight_num"), "3500");
    EXPECT_EQ(picture("Image_my_camp"), "res/icon/Race/race_7.png");
    EXPECT_EQ(driver.text("Text_line_title_1") + driver.text("Text_line_title_2"), "14");

    // The sixth hero finds all five points taken. The seventh gets a different message, for being
    // the same hero as the first, even though the lineup is full as well.
    tapCell(6);
    EXPECT_THAT(driver.toasts(), Contains(text(482)));
    tapCell(7);
    EXPECT_THAT(driver.toasts(), Contains(text(335)));

    // Both ways out are used: a second tap on the cell takes out hero 1, a tap on the slot takes
    // out hero 3.
    tapCell(1);
    driver.tap(slot(2));
    EXPECT_THAT(lineup().heroid, ElementsAre(0, 0, 0, 2, 0, 4, 0, 0, 5));
    EXPECT_EQ(shapeAt(2), 0);
    EXPECT_FALSE(driver.isShown("Cell_3/Image_fielded"));
    EXPECT_TRUE(driver.isShown("Cell_2/Image_fielded"));

    driver.tap("Image_myline");
    EXPECT_TRUE(driver.isShown("Panel_activate_att_4/Image_activate"));
    EXPECT_FALSE(driver.isShown("Panel_activate_att_2/Image_activate"));
    EXPECT_EQ(driver.text("Text_totalbonus"), "总加成：生命+13%攻击+9%");
    // With no aura active the caption stands alone.
    g_closeDlgWithName(route::UIMyHeroRestraint);
    driver.step();
    g_openDlgWithName(route::UIMyHeroRestraint, {});
    driver.step();
    EXPECT_EQ(driver.text("Text_totalbonus"), g_getStrById(TextId{230}));
}

TEST_F(BeforeABattle, DraggingMovesAndSwapsOnlyBetweenFormationPoints) {
    open();
    tapCell(1);
    tapCell(2);
    const Vec2 home = driver.find(slot(7))->position();

    dragTo(7, 2);
    EXPECT_THAT(lineup().heroid, ElementsAre(0, 1, 0, 2, 0, 0, 0, 0, 0));
    // Only the hero moves; the dragged slot itself has to return to its place.
    EXPECT_EQ(driver.find(slot(7))->position(), home);
    dragTo(2, 4);
    // The heroes have changed places: 14404 now stands at 4 and 11407 at 2.
    EXPECT_EQ(shapeAt(4), 144041);
    EXPECT_EQ(shapeAt(2), 114071);

    const Lineup before = lineup();
    // Position 5 is no point of this formation and 11 lies on the rival's side, so neither drop
    // changes anything.
    dragTo(2, 5);
    dragTo(2, 11);
    // A movement of 9 already counts as a drag, which ends on no other slot and changes nothing.
    // One of 7 still counts as a tap and takes the hero out.
    driver.drag(slot(2), {9, 0});
    EXPECT_EQ(lineup(), before);
    driver.drag(slot(2), {7, 0});
    EXPECT_EQ(heroAt(lineup(), 2), 0u);
}

// A hero joins the lineup by a tap; a finger that carries it from the list to a slot fields nothing.
TEST_F(BeforeABattle, AHeroCarriedFromTheListOntoASlotIsNotFielded) {
    open();
    const Vec2 from = driver.find("ListView_hero/Cell_1")->worldBounds().center();
    const Vec2 to = driver.find("LineupEditor/Image_hero_line_2")->worldBounds().center();
    Input& input = Director::current().input();
    // Raw touches are sent from here on, so the guard has to be waited for first or it could
    // swallow them.
    driver.waitFor("the touch guard to lift", [] { return !g_manager().isTouchGuarded(); });
    input.touchBegan(from);
    driver.wait(0.2, kLongFrame);
    input.touchMoved(to);
    driver.step();
    input.touchEnded(to);
    driver.step();
    EXPECT_FALSE(isInLineup(lineup(), 1));
    EXPECT_EQ(heroAt(lineup(), 2), 0u);

    auto& list = *driver.find("ListView_hero").as<ListView>();
    // A swipe that begins on a cell must scroll the list without also counting as a tap on that
    // cell.
    driver.drag("ListView_hero/Cell_2", {0, 200});
    EXPECT_GT(list.offset().y, 0) << "a swipe scrolls";
    EXPECT_FALSE(isInLineup(lineup(), 2));
}

TEST_F(BeforeABattle, ALongPressPlacesNobodyAndTheFilterNarrowsTheList) {
    open();
    // Held long enough to open the hero's details instead of fielding the hero.
    driver.hold("ListView_hero/Cell_1", 1.2);
    EXPECT_FALSE(hasHeroes(lineup()));
    g_closeDlgWithName(route::UISpaceHeroMessage);

    driver.tap("Button_type_5");
    EXPECT_TRUE(driver.isShown("Text_no_hero"));
    driver.tap("Button_type_2");
    driver.wait(0.5, kLongFrame);
    EXPECT_FALSE(editor().heroCell(14404));
    // Cells are numbered within the filtered list, so the first one is now hero 6.
    tapCell(1);
    EXPECT_TRUE(isInLineup(lineup(), 6));
}

TEST_F(BeforeABattle, OnlyAnUnlockedFormationCanBePicked) {
    command("set lv 20");
    open();
    // Fields heroes by itself, with no cell tapped. Changing the formation afterwards keeps the
    // same five and moves them to the new points.
    driver.tap("Button_battle");
    driver.tap("Button_formation");
    driver.tap("Panel_array_2");
    // Level 20 unlocks the second formation but not the third, so this tap only brings a toast and
    // the second stays chosen.
    driver.tap("Panel_array_3");
    EXPECT_THAT(driver.toasts(), Contains("30级开启"));
    driver.tap("Button_Sure");
    EXPECT_THAT(lineup().heroid, ElementsAre(3, 0, 2, 5, 0, 4, 0, 1, 0));
    EXPECT_EQ(driver.text("Text_formation"), "双翼阵");
}

TEST_F(BeforeABattle, RivalHeroesStandOnTheirMarkersAndCountForTheAura) {
    open();
    EXPECT_EQ(shapeAt(10), 213011);
    EXPECT_EQ(picture("LineupEditor/Image_hero_line_10"), "res/Icon/UILine/ui_line_2.png");
    // Slot 12 is the rival's point 3, offered but empty, while slot 11 is no point of its
    // formation and has no marker.
    EXPECT_EQ(picture("LineupEditor/Image_hero_line_12"), "res/Icon/UILine/ui_line_0.png");
    EXPECT_FALSE(driver.isShown("LineupEditor/Image_hero_line_11"));
    EXPECT_EQ(picture("Image_foeline_camp"), "res/icon/Race/race_2.png");
    EXPECT_EQ(driver.text("Image_foeline/Text_fight_num"), "???");
}

TEST_F(BeforeABattle, WoundsAndLoansShowInTheList) {
    mode->pool = {.heroes = {wounded(poolHero(1, 14404, 900), 0), lent(wounded(poolHero(2, 11407), 40))},
                  .keepsWounds = true};
    open();
    EXPECT_TRUE(driver.isShown("Cell_1/Image_dead"));
    EXPECT_TRUE(driver.isShown("Cell_2/Image_help"));
    EXPECT_FLOAT_EQ(driver.find("Cell_2/LoadingBar_hp").as<ProgressBar>()->percent(), 40);
    // A hero without health can still be placed: the lineup holds its id, but the slot shows no
    // figure.
    tapCell(1);
    EXPECT_EQ(heroAt(lineup(), 7), 1u);
    EXPECT_EQ(shapeAt(7), 0);
}

TEST_F(BeforeABattle, TheTutorialCanTapACell) {
    open();
    touchFuncCallBack(*editor().heroCell(11407));
    EXPECT_TRUE(isInLineup(lineup(), 2));
}

TEST_F(Editor, EditsSurviveALineupListAndAreWhatTheChallengeSaves) {
    openChapterBattle();
    driver.tap(slot(firstHeroSlot()));
    const Lineup edited = lineup();
    // The reply carries the stored lineups, which must not overwrite the edit that is still open.
    NetWorkManager::sendMsg(msg::MSGID_LINEUP_LIST_REQ);
    driver.wait(0.2);
    EXPECT_EQ(lineup(), edited);

    driver.tap("Button_challenge");
    driver.untilGone("LineupEditor");
    // Only now does the stored lineup change, and the player's power has to follow from it.
    EXPECT_EQ(g_player.lineupOf(), edited);
    EXPECT_EQ(g_player.fightpower, powerOf(edited, HeroPool::owned()));
}

// A reply may hold a hero without an id, whom the list could not find again to draw, mark or choose.
TEST_F(Editor, AHeroWithoutAnIdIsLeftOffTheList) {
    openChapterBattle();
    hero::MSG_HERO_BAG_RESP bag;
    for (const hero::Hero& hero : HeroCache::heroInfo()) *bag.add_hero() = hero;
    // Counted before the hero without an id is added, so it is the number of cells that the list
    // should have.
    const auto owned = static_cast<size_t>(bag.hero_size());
    // Its config id is a known one, so only the lack of an id can keep it off the list.
    bag.add_hero()->set_configid(bag.hero(0).configid());
    g_sendOnMessage(Inbound::of(bag));
    NetWorkManager::sendMsg(msg::MSGID_LINEUP_LIST_REQ);
    driver.wait(1);
    EXPECT_TRUE(driver.isShown(fmt::format("ListView_hero/Cell_{}/Icon", owned)));
    EXPECT_FALSE(driver.find(fmt::format("ListView_hero/Cell_{}", owned + 1)));
}

TEST_F(BeforeABattle, NothingChangesWhileTheChallengeIsOut) {
    // The player's own heroes are used, so that the editor opens with a lineup that can be sent.
    mode->pool = HeroPool::owned();
    open();
    const Lineup sent = lineup();
    driver.tap("Button_challenge");
    driver.wait(0.2);
    // Takes out what has been sent so far, the challenge included, so that the last check sees
    // only what the taps below cause.
    driver.sent();
    for (const std::string& path : {slot(firstHeroSlot()), std::string("Cell_1"), std::string("Button_challenge")})
        driver.tapAt(driver.find(path)->worldBounds().center());
    EXPECT_EQ(lineup(), sent);
    EXPECT_THAT(driver.sent(), IsEmpty());
}

struct SavedLineups : Editor {
    SavedLineups() { command("set lv 60"); }

    static std::string tab(int type) { return fmt::format("Button_sort_{}", type); }
    bool isMarked(int type) { return driver.isShown(tab(type) + "/Image_change_show"); }
};

TEST_F(SavedLineups, EachTabKeepsItsEditsAndLeavingSavesThemAll) {
    openLineupEditor(1);
    driver.tap(tab(6));
    driver.tap("Button_battle");
    const Lineup defence = lineup();
    driver.tap(tab(1));
    driver.tap(slot(firstHeroSlot()));
    const Lineup main = lineup();
    // Tab 9 was never edited and so carries no mark; a mark stands for changes not yet saved.
    EXPECT_TRUE(isMarked(1) && isMarked(6) && !isMarked(9));

    // Leaving with unsaved tabs asks first, and one confirmation saves both of them.
    driver.tap("UILine/Button_back");
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(1, kLongFrame);
    EXPECT_FALSE(driver.isShown(route::UILine));
    EXPECT_EQ(g_player.lineupOf(1), main);
    EXPECT_EQ(g_player.lineupOf(6), defence);
    EXPECT_THAT(driver.toasts(), Contains(text(1020) + "已保存"));
}

TEST_F(SavedLineups, AnEmptiedTabStopsTheLeavingAndCancellingDropsIt) {
    const Lineup saved = g_player.lineupOf();
    openLineupEditor(1);
    while (hasHeroes(lineup())) driver.tap(slot(firstHeroSlot()));
    // Another tab is in front when leaving is tried. The refusal has to bring back tab 1, the one
    // without heroes.
    driver.tap(tab(9));
    driver.tap("UILine/Button_back");
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(driver.toasts(), Contains(text(413)));
    EXPECT_EQ(lineup().lineuptype, 1);

    driver.tap("UILine/Button_back");
    // Closing the question leaves without saving, so the stored lineup keeps its heroes.
    driver.tap("UISureAgain/Button_Close");
    EXPECT_FALSE(driver.isShown(route::UILine));
    EXPECT_EQ(g_player.lineupOf(), saved);
}

TEST_F(SavedLineups, OnlyAnAcceptedSaveIsConfirmedAndClearsTheMark) {
    openLineupEditor(1);
    driver.tap(slot(firstHeroSlot()));
    // The refusal applies to one save: the first attempt keeps the mark and gets no confirmation,
    // the second goes through.
    command("refuse LINEUP_SAVE_REQ 1019");
    driver.tap("Button_challenge");
    driver.wait(0.5, kLongFrame);
    EXPECT_THAT(driver.toasts(), Not(Contains(text(1102))));
    EXPECT_TRUE(isMarked(1));

    driver.tap("Button_challenge");
    driver.wait(0.5, kLongFrame);
    EXPECT_THAT(driver.toasts(), Contains(text(1102)));
    EXPECT_FALSE(isMarked(1));
}

TEST_F(SavedLineups, ASingleTabClosesOnSavingAndIsConfirmedAfterwards) {
    openLineupEditor(7);
    // This type is edited alone, without tabs beside it, and a save closes the screen instead of
    // leaving it open.
    EXPECT_FALSE(driver.find(tab(1)));
    driver.tap("Button_battle");
    driver.tap("Button_challenge");
    driver.wait(0.5, kLongFrame);
    EXPECT_FALSE(driver.isShown(route::UILine) || driver.isShown(route::UISureAgain));
    EXPECT_THAT(driver.toasts(), Contains(text(1102)));
    EXPECT_TRUE(hasHeroes(g_player.lineupOf(7)));
}

TEST_F(SavedLineups, TheArtifactAndTheCompanionBelongToTheirTab) {
    Lineup backed = g_player.lineupOf();
    backed.weaponid = g_tabSrc<TAB_Artifact>().begin()->id;
    backed.heartenid = 101;
    openLineupEditor(1);
    // Saved from outside the editor while it is open, so the open tab has to take up the change
    // from the server's answer.
    saveLineup(backed);
    driver.wait(0.2);
    EXPECT_FALSE(driver.isShown("LineupEditor/Panel_support")) << "the player owns no companion";
    // The picture is set although the panel is hidden, which shows that the companion of the saved
    // lineup has arrived.
    EXPECT_EQ(picture("LineupEditor/Image_support_head"), "res/icon/Support/support_head_101.png");
    EXPECT_EQ(driver.find("LineupEditor/Panel_artifact_effect")->children().size(), 1u);

    // The artifact and companion were saved for tab 1 only, so this tab must show neither.
    driver.tap(tab(6));
    EXPECT_TRUE(driver.find("LineupEditor/Button_support_change")->isVisible());
    EXPECT_THAT(driver.find("LineupEditor/Panel_artifact_effect")->children(), IsEmpty());
}

TEST_F(Editor, TheServerRefusesLineupsThatBreakTheRules) {
    const Lineup saved = g_player.lineupOf();
    const uint64_t own = HeroPool::owned().heroes.front().id();
    // Each lineup breaks just the rule it is named after. A hero at position 1 is off the first
    // formation, but position 1 is a point of the second, so there only the lock is at fault;
    // position 2 is a point of the first.
    const std::pair<std::string_view, Lineup> cases[] = {
        {"no hero", {}},
        {"off the formation", {.heroid = {own}}},
        {"twice", {.heroid = {0, own, 0, own}}},
        {"another's hero", {.heroid = {0, 404}}},
        {"a locked formation", {.formationid = 2, .heroid = {own}}},
        {"an unknown artifact", {.weaponid = 404, .heroid = {0, own}}},
    };
    for (const auto& [what, lineup] : cases) {
        saveLineup(lineup);
        driver.wait(0.1);
        EXPECT_EQ(g_player.lineupOf(), saved) << what;
    }
}

}  // namespace
}  // namespace tarn::test
