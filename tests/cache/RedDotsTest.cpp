// The red dots of the player record, the bag and hero growth, and the doors that ask them by name.
#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "engine/scene/Node.h"
#include "heroes/gear/GearRedDots.h"
#include "heroes/roster/RosterRedDots.h"
#include "home/research/ResearchRedDots.h"
#include "idle/IdleRedDots.h"
#include "items/bag/BagRedDots.h"
#include "items/forge/ForgeRedDots.h"
#include "proto/lineup.pb.h"
#include "screens/DlgManager.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/adventure.h"
#include "screens/routes/arena.h"
#include "screens/routes/items.h"
#include "screens/routes/replays.h"
#include "screens/routes/summon.h"
#include "summon/SummonRedDots.h"
#include "tests/cache/Model.h"
#include "widgets/Doors.h"

namespace tarn::test {
namespace {

// Each update replaces the whole record, so a field left out of a case is back at its default. The
// tower dot goes out in its hidden case because tower_process is missing.
TEST_F(Model, PlayerDotsFollowTheRecord) {
    // These rows set limits that the cases stand on either side of: a catch_score of 1000 against
    // 999, and a smelt of 500 against 499. Meeting the limit is enough.
    tables.replace("TAB_GlobleValue", "Value", {"359: 1000", "10022: 500"});
    // Allows three free arena attacks, so a rank_free_atk_num of 2 lights the dot and 3 puts it
    // out.
    tables.replace("TAB_Vip", "Type, VIPType, u_Configure", {"1: 0, 10041, {3}"});
    // Rewards come at 10, 20 and 30 attacks. The arena cases stand at 20, where two are reached: a
    // rank_award_flag of 1 leaves one to claim, and 3 leaves none.
    tables.replace("TAB_QualifyingReward", "u_TimeReward", {"1: {{10,1},{20,1},{30,1}}"});
    // Waits of 100 and 200 seconds for the two free summons. A wait has to be exceeded, not just
    // met: 101 seconds ago lights the dot and 100 does not.
    tables.replace("TAB_WildCatch", "FreeGive", {"1: 100", "5: 200"});
    tables.replace("TAB_Video", "time", {"1: 10"});
    serverAhead = 3600;
    // The stamps are taken from now(), which does not include serverAhead. A dot that added the
    // hour would find every wait long over and would stay lit in the hidden cases.
    const auto ago = [&](const char* field, int seconds) { return fmt::format("{}: {}", field, now() - seconds); };
    // Starts both free waits at this moment, so that they cannot light a dot that a case means to
    // test through another field.
    const std::string noFreeSummon = ago("normal_free_time", 0) + " " + ago("senior_free_time", 0);
    const std::string arena = "rank_free_atk_num: 3 rank_atk_count: 20 ";
    // Uses up the free arena attacks and the free fast count, which leaves the tower as the reason
    // for the city's dot. Only the level then differs between the two cases: 16 lights it, 15 does
    // not.
    const std::string towerOnly =
        noFreeSummon + " rank_free_atk_num: 3 tower_process: 1 tower_curr_count: 1 fast_free_count: 1 ";

    const struct {
        bool (*dot)();
        std::string shown, hidden;
    } cases[] = {
        {reddotMainHook, "fast_free_count: 0", "fast_free_count: 1 fast_count: 5"},
        {[] { return kTowerRedDot().shown; }, "tower_process: 1 tower_curr_count: 1", "tower_curr_count: 1"},
        {[] { return kArenaRedDot().shown; }, "rank_free_atk_num: 2", "rank_free_atk_num: 3"},
        {[] { return kArenaRedDot().shown; }, arena + "rank_award_flag: 1", arena + "rank_award_flag: 3"},
        {reddotCallNormal, ago("normal_free_time", 101), ago("normal_free_time", 100)},
        {reddotCallSenior, ago("senior_free_time", 201), ago("senior_free_time", 200)},
        {[] { return kSummonRedDot().shown; }, noFreeSummon + " catch_score: 1000", noFreeSummon + " catch_score: 999"},
        {[] { return kForgeRedDot().shown; }, "smelt: 500", "smelt: 499"},
        {[] { return kReportsRedDot().shown; }, "warreportpraise: 9", "warreportpraise: 10"},
        {reddotMainCity, towerOnly + "lv: 16", towerOnly + "lv: 15"},
    };
    for (const auto& [dot, shown, hidden] : cases) {
        update(shown);
        EXPECT_TRUE(dot()) << shown;
        update(hidden);
        EXPECT_FALSE(dot()) << hidden;
    }

    // The tower fields are left out, so no building is lit, while a warreportpraise of 0 is under
    // the limit of 10 and lights the reports dot.
    update(noFreeSummon + " rank_free_atk_num: 3 lv: 20");
    EXPECT_TRUE(kReportsRedDot().shown);
    EXPECT_FALSE(reddotMainCity()) << "the city's side buttons are not its buildings";
}

// A burst of messages within one frame asks the dots a few times rather than once a message, and the frame that
// follows shows what the last message left.
TEST_F(Model, ABurstAsksTheDotsAFewTimesAndItsFrameShowsTheLast) {
    enter();
    int asked = 0;
    bool lit = false;
    Node& button = g_manager().layer(Layer::_view).add<Node>();
    button.setName("Button_burst");
    // The comma operator counts the call and then returns lit, so asked rises whether the dot is
    // to show or not.
    addRedDot("UICity", button, {.predicate = [&] { return ++asked, lit; }});
    // Lets the new button be asked about before the counter is cleared, so that the count below
    // covers the burst alone.
    driver.step();
    asked = 0;
    for (int level = 1; level <= 100; ++level) {
        lit = level == 100;
        update(fmt::format("lv: {}", level));
    }
    // The calls made during the burst leave the button dark although lit is already true. The step
    // below asks a fifth time and shows the result.
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(isRedDotShown(button));
    driver.step();
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(isRedDotShown(button));
    update("lv: 101");  // a message of a later frame is asked at once
    EXPECT_EQ(asked, 6);
}

TEST_F(Model, APlanLightsItsDotForAReachedAndUnclaimedMilestone) {
    // Plan 2 has milestones at 10, 20, 30 and 40. With index 2 claimed the next is index 3 at 30,
    // so 29 is dark and 30 lights the dot. Claiming index 3 moves on to 40, which 30 does not
    // reach. Plan 1 stays dark at 99 because it has no row for index 1, the next one after nothing
    // claimed.
    tables.replace("TAB_StageClear", "Type, RewardIndex, Param",
                   {"1: 1, 3, 1", "2: 2, 1, 10", "3: 2, 2, 20", "4: 2, 3, 30", "5: 2, 4, 40", "6: 1", "7: 2, 5, 50"});
    EXPECT_FALSE(PlayerCache::reddotPlanPass(2));
    receive<player::MSG_PLAYER_PLAN_RESP>("planlist { tid: 2 val: 29 rewardindex: 2 }");
    receive<player::MSG_PLAYER_PLANUPDATE_RESP>("plan { tid: 1 val: 99 }");
    EXPECT_FALSE(PlayerCache::reddotPlanPass(1) || PlayerCache::reddotPlanPass(2));
    receive<player::MSG_PLAYER_PLANUPDATE_RESP>("plan { tid: 2 val: 30 rewardindex: 2 }");
    EXPECT_TRUE(kTowerRedDot().shown);
    receive<player::MSG_PLAYER_GETREWARD_RESP>("tid: 2 rewardindex: 3");
    EXPECT_FALSE(kTowerRedDot().shown);

    receive<player::MSG_PLAYER_PLANUPDATE_RESP>("plan { tid: 2 val: 50 rewardindex: 4 }");
    EXPECT_FALSE(PlayerCache::reddotPlanPass(2));  // row 7 comes after a row of another plan
}

/// Hero 50 of race 1 at four stars, and a few items: stones, two swords, a helmet, a rune and fragments.
struct Growth : Model {
    Growth() {
        // The rune slots take items of type 7001: the first opens at level 20, the second at five
        // stars. Either one open and empty is enough for the rune cases below.
        tables.replace("TAB_Hero", "HeroRace, StarID, BreakID, Maxlv, u_SkillID, u_Rune",
                       {"50: 1, 50, 50, 200, {7,8}, {{7001,20,0},{7001,0,5}}", "51: 1", "52: 2"});
        tables.replace("TAB_StarModel", "HeroId, Star, Level, HandbookDisplay",
                       {"1: 50, 4, 40, 1", "2: 50, 5, 250, 1", "3: 50, 6, 250, 0"});
        // Going up from four stars takes another four-star copy of the hero and a three-star hero
        // of the same race. From five stars it takes any three-star hero.
        tables.replace("TAB_ElevateStar", "StarID, StarLevel, MaxLevel, u_Consume1",
                       {"1: 50, 4, 40, {{0,4,1,0},{1,3,1,0}}", "2: 50, 5, 250, {{-1,3,1,0}}"});
        // Each break raises the level limit, from 30 to 40 to 250. Only the first one has a price:
        // five of item 1001 and 500 gold.
        tables.replace("TAB_BreakThrough", "BreakID, BreakLv, MaxLevel, u_NeedItem",
                       {"1: 50, 0, 30, {{1001,5},{8001,500}}", "2: 50, 1, 40, {}", "3: 50, 2, 250, {}"});
        tables.replace("TAB_HeroExp", "Exp, u_Consume",
                       {"29: 10, {{8001,20}}", "199: 10, {{8001,20}}", "200: 10, {{8001,20}}"});
        tables.replace("TAB_Attribute", "f_Score", {"3: 1.0"});
        // Items 11 and 12 share a type and score 10 and 20, so 12 improves on 11. Item 21 is of
        // another type. Thirty of item 60 make hero 50.
        tables.replace("TAB_Item", "ItemType, ButtonType, u_AttributeID, u_ComposeID",
                       {"8001: 8001", "1001: 1001, 2", "11: 4001, 1, {{3,10}}", "12: 4001, 1, {{3,20}}",
                        "21: 4002, 1, {{3,99}}", "70: 7001, 4", "60: 6001, 3, {}, {50,30}"});
        tables.replace("TAB_EquipComp", "NeedNum, NeeditemId", {"12: 3, 11"});
        tables.replace("TAB_Skill", "GroupID, Level", {"1: 7, 1", "2: 7, 2", "3: 7, 3"});
        tables.replace("TAB_ForgeLevel", "Position, Level, u_Cost", {"1: 1, 0, {{1001,5}}", "2: 1, 2, {{1001,5}}"});
        enter();
    }

    // Replaces the whole bag with hero 1 of row 50. Fields that are not given stay at their
    // defaults, so an empty text means level 0 and no equipment.
    static void own(std::string_view fields) {
        receive<hero::MSG_HERO_BAG_RESP>(fmt::format("hero {{ id: 1 configid: 50 {} }}", fields));
    }
    /// Beside a record without a row, which no dot may trip over.
    static void hold(int item, int count = 1, int wornBy = 0) {
        receive<item::MSG_ITEM_BAG_RESP>(fmt::format(
            "item {{ id: 8 configid: 999 }} item {{ id: 9 configid: {} count: {} heroid: {} }}", item, count, wornBy));
    }
};

TEST_F(Growth, ComposingNeedsEnoughPieces) {
    for (const auto& [count, shown] : {std::pair(2, false), {3, true}}) {
        hold(11, count);
        EXPECT_EQ(reddotEquipTabs(4001), shown);
        EXPECT_FALSE(reddotEquipTabs(4002));
    }
    // The last case has enough pieces, but the record names a hero as its wearer. That puts out
    // the main dot, while the dot of the item itself looks only at the count.
    for (const auto& [count, wornBy, shown] : {std::tuple(29, 0, false), {30, 0, true}, {30, 1, false}}) {
        hold(60, count, wornBy);
        EXPECT_EQ(reddotPieceMain(), shown);
        EXPECT_EQ(reddotPieceCompose(9), count == 30);
    }
    // Id 8 is the record without a table row and id 1 is not in the bag. Both answer false.
    EXPECT_FALSE(reddotPieceCompose(8) || reddotPieceCompose(1));
}

// At level 29 the next step costs 10 experience and 20 gold. At 30 the break limit is reached, so
// the price is the break's and experience no longer matters. Level 40 at four stars is the limit
// of the star, and 200 is the limit of the hero itself although star and break allow 250. Stars or
// breaks without a row stay dark.
TEST_F(Growth, TheLevelDotNeedsRoomAndThePriceOfTheNextStep) {
    const struct {
        const char* hero;
        int exp, gold, stones;
        bool shown;
    } cases[] = {
        {"star: 4 lv: 29", 10, 20, 0, true},
        {"star: 4 lv: 29", 9, 20, 0, false},
        {"star: 4 lv: 29", 10, 19, 0, false},
        {"star: 4 lv: 30", 0, 500, 5, true},
        {"star: 4 lv: 30", 999, 499, 5, false},
        {"star: 4 lv: 30", 999, 500, 4, false},
        {"star: 4 lv: 40 breaklv: 1", 999, 999, 9, false},
        {"star: 5 lv: 199 breaklv: 2", 10, 20, 0, true},
        {"star: 5 lv: 199 breaklv: 2", 9, 20, 0, false},
        {"star: 5 lv: 200 breaklv: 2", 999, 999, 9, false},
        {"star: 9 lv: 29", 999, 999, 9, false},
        {"star: 4 lv: 29 breaklv: 9", 999, 999, 9, false},
    };
    for (const auto& [hero, exp, gold, stones, shown] : cases) {
        own(hero);
        hold(1001, stones);
        update(fmt::format("hero_exp: {} gold: {}", exp, gold));
        EXPECT_EQ(reddotHeroUpper(1), shown) << hero << " " << exp << " " << gold << " " << stones;
    }
}

// A spare must be unworn and must fill an empty place or score higher than what is worn in its own
// place: 12 beats 11, but a second 21 is not held against 11. The numbers in equip_hole are table
// rows, while rune_hole holds item ids. So 8 is the rowless record from hold() and fills the slot,
// and 123, which is not in the bag, leaves it open.
TEST_F(Growth, EquipmentAndRuneDotsNeedASpareThatHelps) {
    const struct {
        const char* hero;
        int item, wornBy;
        bool shown;
    } cases[] = {
        {"", 11, 0, true},
        {"", 11, 2, false},
        {"equip_hole: 11", 12, 0, true},
        {"equip_hole: 11", 11, 0, false},
        {"equip_hole: [11,21]", 21, 0, false},
        {"equip_hole: 999", 12, 0, false},
        {"lv: 20", 70, 0, true},
        {"lv: 19 star: 4", 70, 0, false},
        {"lv: 19 star: 5", 70, 0, true},
        {"lv: 20", 70, 2, false},
        {"lv: 20 rune_hole: 8", 70, 0, false},
        {"lv: 20 rune_hole: 123", 70, 0, true},
    };
    for (const auto& [hero, item, wornBy, shown] : cases) {
        own(hero);
        hold(item, 1, wornBy);
        EXPECT_EQ(reddotHeroEquip(1), shown) << hero << " " << item;
    }
}

TEST_F(Growth, OnlyHeroesOfTheMainLineupLightTheHomeBar) {
    own("");
    hold(11);
    EXPECT_FALSE(reddotMainLineup() || reddotHeroEach(1));
    // Hero 1 stands only in lineup 2 here, and hero 2 of the main lineup is not owned, so nothing
    // lights. The next list has both an unowned hero and an empty place before hero 1, and neither
    // may end the search.
    receive<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 1 heroid: 2 } lineups { lineuptype: 2 heroid: 1 }");
    EXPECT_FALSE(reddotMainLineup() || reddotHeroEach(1));
    receive<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 1 heroid: [2,0,1] }");
    EXPECT_TRUE(reddotMainLineup() && reddotHeroEach(1));
}

// A soul of -1 is locked: it lights the tab without any stones, unless the skill is at a level
// that its group lacks, as with 4. A soul of 0 needs the five stones of its row. Level 1 has no
// row, and level 2 stays dark even with its price in the bag.
TEST_F(Growth, ALockedSoulLightsTheTabButNotTheButton) {
    const struct {
        int soul, skill, stones;
        bool tab, button;
    } cases[] = {
        {-1, 1, 0, true, false}, {-1, 4, 0, false, false}, {0, 1, 5, true, true},
        {0, 1, 4, false, false}, {1, 1, 5, false, false},  {2, 1, 5, false, false},
    };
    for (const auto& [soul, skill, stones, tab, button] : cases) {
        own(fmt::format("soul_hole: {} fixed_skill {{ lv: {} }}", soul, skill));
        hold(1001, stones);
        EXPECT_EQ(reddotSoulTab(1), tab) << soul << " " << skill;
        EXPECT_EQ(reddotDoSoul(1, 1), button) << soul << " " << skill;
    }
}

TEST_F(Growth, TheInstituteLightsForACompleteStepUntilItIsClicked) {
    const auto ownAll = [](std::initializer_list<std::pair<int, int>> heroes) {
        std::string bag;
        for (const auto& [row, star] : heroes) bag += fmt::format("hero {{ configid: {} star: {} }} ", row, star);
        receive<hero::MSG_HERO_BAG_RESP>(bag);
        return reddotRaceReseach(6);
    };
    // One four-star copy of hero 50 is missing here. In the next call the copy is there, but hero
    // 52 is of race 2 and cannot serve as the three-star hero of race 1.
    EXPECT_FALSE(ownAll({{50, 4}, {51, 3}, {999, 3}}));
    EXPECT_FALSE(ownAll({{50, 4}, {50, 4}, {52, 3}}));
    EXPECT_FALSE(ownAll({{50, 5}, {52, 3}}));  // the step that takes any hero waits for the player to pick one
    EXPECT_FALSE(ownAll({{50, 5}, {52, 4}}));
    EXPECT_TRUE(ownAll({{50, 4}, {50, 4}, {51, 3}}));
    EXPECT_TRUE(reddotRaceReseach(1));
    EXPECT_FALSE(reddotRaceReseach(2));

    // The low level and the freshly started summon waits keep the other buildings dark, so the
    // city's dot follows the institute alone.
    update(fmt::format("lv: 6 normal_free_time: {0} senior_free_time: {0}", now()));
    PlayerCache::setEnterTimes(1);
    Node& building = g_manager().layer(Layer::_view).add<Node>();
    building.setName("Button_research");
    addRedDot("UICity", building, {.predicate = reddotMainReseach, .pushType = PushType::UntilNextLogin});
    EXPECT_TRUE(reddotMainCity());
    // Marks the dot as clicked. It stays out until the number of entries changes, which
    // setEnterTimes(2) stands for.
    setReddotLive(building);
    EXPECT_FALSE(reddotMainCity());
    PlayerCache::setEnterTimes(2);
    EXPECT_TRUE(reddotMainCity());
}

TEST_F(Growth, AHandbookRewardLightsItsRaceAndItsHighestCard) {
    // Row 999 does not exist and must be passed over, hero 50 has a reward waiting, and hero 52 of
    // race 2 has already given its own.
    receive<hero::MSG_HERO_HANDBOOK_RESP>(
        "handlist { configid: 999 } handlist { configid: 50 } handlist { configid: 52 getreward: 1 }");
    EXPECT_TRUE(HandbookCache::reddotHandbookRace(1));
    EXPECT_FALSE(HandbookCache::reddotHandbookRace(2));
    // Stars 4 and 5 are displayed in the handbook and 6 is not, so the reward sits on the card for
    // 5.
    for (const int star : {4, 5, 6}) EXPECT_EQ(HandbookCache::reddotHandbookHero(50, star), star == 5);
    receive<hero::MSG_HERO_HANDBOOKREWARD_RESP>("configid: 50");
    EXPECT_FALSE(HandbookCache::reddotHandbookRace(1) || HandbookCache::reddotHandbookHero(50, 5));
}

}  // namespace
}  // namespace tarn::test
