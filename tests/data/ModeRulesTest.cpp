/*
 * Checks the rules of the game modes, for the most part against the tables as the fixture provides
 * them; only the bullet speeds replace a table, and the plan rows are built in place. Expected
 * ids, prices and limits therefore belong to that data, and a changed row can fail a test whose
 * rule is unchanged. The fixture also owns the random generator, and the rules that draw from it
 * are checked by shares or properties over many draws.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "data/rules/Activities.h"
#include "data/rules/Adventure.h"
#include "data/rules/Arena.h"
#include "data/rules/Conversion.h"
#include "data/rules/Goals.h"
#include "data/rules/Guild.h"
#include "data/rules/Island.h"
#include "data/rules/Items.h"
#include "data/rules/Maze.h"
#include "data/rules/Milestones.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using Ints = std::vector<int>;

struct ModeRules : testing::Test {
    TestTables tables;
    RandomGenerator random;
};

// Takes rows held as pointers or handles, hence row->id, and keeps their order, so ElementsAre
// checks the order as well.
Ints idsOf(const auto& rows) {
    Ints ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(ModeRules, AnActivityNeedsItsRowAndItsLevel) {
    EXPECT_EQ(findActivityRow(1007, 3)->id, 20);
    EXPECT_FALSE(isActivityShown(1007, 8, 200));
    // The level has to be above 150 for this activity: 150 hides it and 151 shows it.
    EXPECT_FALSE(isActivityShown(1010, 2, 150));
    EXPECT_TRUE(isActivityShown(1010, 2, 151));
    EXPECT_THAT(idsOf(carnivalTabs(Ints{1006, 1024, 1002, 1007, 1008})), ElementsAre(4, 1, 5));
}

TEST_F(ModeRules, SeasonDaysMoveWithTheSeasonsStart) {
    EXPECT_THAT(idsOf(calendarEntries(6, 1)), ElementsAre(1, 2, 5));
    EXPECT_THAT(idsOf(calendarEntries(7, 1)), ElementsAre(4, 5));
    EXPECT_THAT(idsOf(calendarEntries(1, 6)), ElementsAre(2, 3));
}

TEST_F(ModeRules, TheLastPopUpRowOfARechargeTypeCounts) {
    for (const auto& [type, row] : {std::pair{5, 3}, {12, 62}, {14, 67}, {21, 45}, {22, 65}, {25, 12}}) {
        EXPECT_EQ(findGiftPop(type)->id, row);
    }
    EXPECT_FALSE(findGiftPop(99));
}

TEST_F(ModeRules, GoalsAndChests) {
    // A lower place is better, so the goal is shown as 0 or 1 out of 1 instead of as a growing
    // number. Place 0 does not count as being within 4.
    EXPECT_EQ(shownProgress(GoalComparison::PlaceWithin, 0, 4), (ShownProgress{0, 1}));
    EXPECT_EQ(shownProgress(GoalComparison::PlaceWithin, 4, 4), (ShownProgress{1, 1}));
    EXPECT_FALSE(isGoalMet(GoalComparison::PlaceWithin, 5, 4));
    std::vector<GoalState> states;
    for (const auto& chest : g_tabSrc<TAB_DailyActive>()) states.push_back(chestState(chest.id, chest.Enliven, 50, 1));
    EXPECT_THAT(states, ElementsAre(GoalState::Claimed, GoalState::Claimable, GoalState::NotMet, GoalState::NotMet));
}

TEST_F(ModeRules, APlansDotWeighsTheFirstRunOfItsRows) {
    const TAB_StageClear rows[] = {
        {.id = 1, .Type = 2, .RewardIndex = 1, .Param = 10},
        {.id = 2, .Type = 1},
        {.id = 3, .Type = 2, .RewardIndex = 2, .Param = 20},
    };
    // Row 3 comes after a row of another plan, so the plan {2, 20, 1} has nothing to claim.
    const struct {
        int plan;
        int64_t progress;
        int claimed;
        bool claimable;
    } cases[] = {
        {2, 10, 0, true}, {2, 9, 0, false}, {1, 0, 0, false}, {3, 99, 0, false}, {2, 20, 1, false},
    };
    // The first row of plan 2 has Param 10, so progress 10 reaches it and 9 does not. The row of
    // plan 1 leaves out RewardIndex and Param, and with 0 claimed it offers nothing even at
    // progress 0. Plan 3 has no rows.
    for (const auto& [plan, progress, claimed, claimable] : cases) {
        EXPECT_EQ(hasClaimableMilestone({rows, std::size(rows)}, plan, progress, claimed), claimable)
            << plan << " " << progress << " " << claimed;
    }
}

TEST_F(ModeRules, ReturnAndConversion) {
    EXPECT_THAT(findReturnRule(4, 13)->u_ItemReturn,
                ElementsAre(ItemCount{10024, 34}, ItemCount{10035, 1}, ItemCount{10031, 6}));
    const TAB_Exchange& rule = *findConversionRule(5, 11);
    EXPECT_EQ(rule.HeroNumber, 7);
    // Each refusal below changes one value of this accepted call: the second argument, HeroRace or
    // Maxlv.
    EXPECT_TRUE(isConversionMaterial(rule, 1, {.id = 2, .HeroRace = 4, .Maxlv = 206}, 5));
    EXPECT_FALSE(isConversionMaterial(rule, 2, {.id = 2, .HeroRace = 4, .Maxlv = 206}, 5));
    EXPECT_FALSE(isConversionMaterial(rule, 1, {.id = 2, .HeroRace = 3, .Maxlv = 206}, 5));
    EXPECT_FALSE(isConversionMaterial(rule, 1, {.id = 2, .HeroRace = 4, .Maxlv = 205}, 5));
}

TEST_F(ModeRules, GuildSkillsRiseInTurnAndRefundTheirShare) {
    // Slots count from 1. Slot 3 is the first that lags behind slot 1, so it is next; once all six
    // are level the turn goes back to slot 1.
    EXPECT_EQ(nextGuildSkillSlot(Ints{2, 2, 1, 1, 1, 1}), 3);
    EXPECT_EQ(nextGuildSkillSlot(Ints{2, 2, 2, 2, 2, 2}), 1);
    EXPECT_EQ(guildSkillBonus(1, 4, 3), 180);
    EXPECT_THAT(guildSkillRefund(1, Ints{2, 1, 0, 0, 0, 0}), ElementsAre(ItemCount{8007, 31}, ItemCount{8001, 12960}));
    EXPECT_EQ(guildSkillRow<TAB_GuildSkill>(4, 6, 78)->u_NeedItem[1].count, 4226400);
    EXPECT_FALSE(guildSkillRow<TAB_GuildSkill>(4, 6, 79));
}

TEST_F(ModeRules, MemberActivityAndForts) {
    EXPECT_EQ(memberActivityProgress(0, 10), 0.25);
    EXPECT_EQ(memberActivityProgress(1, 80), 0.5);
    EXPECT_EQ(memberActivityProgress(50, 27000), 1);
    EXPECT_EQ(g_tab<TAB_GuildMembersLv>(50)->LvActive, 27000);
    EXPECT_EQ(fortWinDrop(*g_tab<TAB_GuildWarAtk>(1), 0), 18003);
    EXPECT_EQ(fortWinDrop(*g_tab<TAB_GuildWarAtk>(1), 3), 18001);
}

TEST_F(ModeRules, MazeCellsUncoverAsTheirGuardsFall) {
    using enum MazeCellView;
    // Cell 13 is a locked boss until 19 is opened, then a boss, and the way down once 13 itself is
    // opened. Cell 3 is covered with only 7 opened, turns into an event with 9, and stays one
    // after it is opened, while cell 2 turns into Nothing.
    const std::tuple<int, Ints, MazeCellView> cases[] = {
        {7, {}, Boss},       {7, {7}, Nothing},   {13, {7, 9, 17}, LockedBoss}, {13, {7, 9, 17, 19}, Boss},
        {13, {13}, WayDown}, {3, {7}, Covered},   {3, {7, 9}, Event},           {3, {7, 9, 3}, Event},
        {2, {7}, AutoEvent}, {2, {7, 2}, Nothing}};
    for (const auto& [cell, opened, view] : cases) EXPECT_EQ(mazeCellView(1, cell, opened), view) << cell;

    // The repeated 2 adds to its existing entry, so three buffs give two totals.
    const auto totals = mazeBuffTotals(Ints{2, 1, 2});
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].value, 100);
}

TEST_F(ModeRules, DivinationPrefersDiamondsAndNeedsMoreThanThePrice) {
    for (const auto& row : {std::array{0, 0, 1}, {200001, 50, 2}, {200001, 200, 3}, {0, 201, 4}}) {
        // The lambda answers with row[1] for everything but gold. 200 diamonds still give choice
        // 3, while 201 give choice 4 even without gold, since holding exactly the price is not
        // enough.
        EXPECT_EQ(preselectedDivination([&](int item) { return item == itemId::kGold ? row[0] : row[1]; }), row[2]);
    }
}

TEST_F(ModeRules, RealmsAndDamageMilestones) {
    const SteppedClock wednesday;
    const auto openRealms = [&](int daysLater) {
        Ints open;
        for (const auto& realm : g_tabSrc<TAB_ChaosType>()) {
            if (isRealmOpen(realm, wednesday.nowSeconds() + daysLater * kSecondsPerDay)) open.push_back(realm.id);
        }
        return open;
    };
    EXPECT_THAT(openRealms(0), ElementsAre(3));
    // Four days after a Wednesday is a Sunday, when all five realms are open.
    EXPECT_THAT(openRealms(4), ElementsAre(1, 2, 3, 4, 5));

    EXPECT_EQ(nextDamageMilestone(300'000'000)->id, 5);
    EXPECT_EQ(nextDamageMilestone(9'000'000'000)->id, 23);
    EXPECT_FALSE(passedDamageMilestone(100'000'000));
    EXPECT_EQ(passedDamageMilestone(500'000'001)->id, 5);
}

TEST_F(ModeRules, ArenaBandsRoundsAndOdds) {
    const auto bands = g_tab<TAB_QualifyingReward>(1)->u_EndReward;
    EXPECT_EQ(bandOfRank(bands, 5)->drop, 13604);
    EXPECT_FALSE(bandOfRank(bands, 0));
    // The same arguments find a round in one rule table and none in the other, so the row type
    // must be chosen with care.
    EXPECT_FALSE(findTournamentRound<TAB_ChampionRule>(3, 3));
    EXPECT_EQ(findTournamentRound<TAB_LadderRule>(3, 3)->id, 12);
    EXPECT_EQ(leftBetShare(15000, 20000), 95.5);
    EXPECT_FALSE(leftBetShare(15000, 15000));
    EXPECT_EQ(findBoardBox(4, 25)->Param, 22500000);
    EXPECT_FALSE(boardHasBoxes(16));
}

TEST_F(ModeRules, TheFirstOfTwoBulletSpeedsComesThreeTimesInFour) {
    tables.replace("TAB_BulletSpeed", "s_Speed", {"1: '3.5'", "2: '5'"});
    int first = 0;
    for (int draw = 0; draw < 4000; ++draw) first += drawBulletSeconds(random) == 3.5;
    // 4000 draws at 3/4 give 3000 on average, with a standard deviation of about 27, so a margin
    // of 100 hardly ever fails by chance.
    EXPECT_NEAR(first, 3000, 100);
}

TEST_F(ModeRules, SpeedingUpCostsByWholeHoursLeft) {
    // Part hours are dropped: 3599 seconds are 0 hours and free, and 14399 are 3 hours and cost
    // 40. The price is 50 at 4 hours and still 50 at 27, and a time already past costs nothing.
    for (const auto& [seconds, price] :
         {std::pair{-9000, 0}, {3599, 0}, {3600, 20}, {14399, 40}, {14400, 50}, {99999, 50}}) {
        EXPECT_EQ(speedUpPrice(*g_tab<TAB_AdventureMission>(1), seconds).count, price) << seconds;
    }
}

TEST_F(ModeRules, DungeonsTowerAndTrial) {
    EXPECT_EQ(dungeonLevels(5).nth(9).id, 10508);
    EXPECT_TRUE(dungeonHasRedDot(1, 1, 0, 0));
    EXPECT_TRUE(dungeonHasRedDot(1, 1, 2, 1));
    EXPECT_FALSE(dungeonHasRedDot(1, 999999, 2, 0));
    // Five cleared floors show 7, two ahead. With none cleared 3 are shown, and at 1300 nothing is
    // added.
    for (const auto& [cleared, shown] : {std::pair{0, 3}, {5, 7}, {1300, 1300}}) {
        EXPECT_EQ(shownTowerFloors(cleared).count(), shown);
    }
    EXPECT_EQ(trialRewardLevels(2, 195).front().id, 390);
    EXPECT_TRUE(trialRewardLevels(3, 1).empty());
    EXPECT_TRUE(offersTrialBuff(6, 1));
    EXPECT_FALSE(offersTrialBuff(5, 1));
    for (int draw = 0; draw < 50; ++draw) {
        const Ints buffs = drawTrialBuffs(random);
        // A set drops repeats, so size 3 means three different buffs. One draw could pass by luck,
        // which is why there are 50.
        EXPECT_EQ(std::set(buffs.begin(), buffs.end()).size(), 3u);
    }
}

}  // namespace
}  // namespace tarn::test
