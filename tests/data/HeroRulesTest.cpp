/*
 * Exercises the hero, artifact, companion, hallow, equipment and lineup rules with standings
 * written by hand, and compares the results with exact numbers. Each test gets fresh tables and a
 * captured log from the fixture. Where a test replaces a table, its expectations follow from the
 * rows shown; elsewhere they rest on the game's own rows and change when those do. Most rules are
 * plain calls on a standing, so the tests need no order among themselves, but a replacement has to
 * come before the first lookup it should affect.
 */
#include <gmock/gmock.h>

#include "data/AnimationConfig.h"
#include "data/LocalData.h"
#include "data/rules/Artifacts.h"
#include "data/rules/Campaign.h"
#include "data/rules/Companions.h"
#include "data/rules/EquipmentSets.h"
#include "data/rules/Formations.h"
#include "data/rules/Hallows.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Research.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Large enough that money or material never sets the limit, which leaves only the caps of the
// hero.
constexpr int64_t kPlenty = 1'000'000'000;

struct HeroRules : testing::Test {
    test::TestTables tables;
    test::CapturedLog log;
};

TEST_F(HeroRules, IndexesKeepTheLaterOfTwoRowsAndSortALine) {
    // Rows 1 and 3 both give group 7 at level 2. The later one wins the lookup, and the line holds
    // two entries, not three, sorted by level, so row 2 with level 1 is in front although it is
    // written after row 1.
    tables.replace("TAB_Skill", "GroupID, Level", {"1: 7, 2", "2: 7, 1", "3: 7, 2"});
    EXPECT_EQ(LocalData::skillModel(7, 2)->id, 3);
    EXPECT_EQ(LocalData::skillModel(7).count(), 2);
    EXPECT_EQ(LocalData::skillModel(7).front()->id, 2);
    EXPECT_FALSE(LocalData::skillModel(7, 3));
    EXPECT_EQ(LocalData::getHeroBaseInfo(11407)->Star, 4);
    EXPECT_FALSE(LocalData::getHeroBaseInfo(7));
}

TEST_F(HeroRules, APressBuysTheAffordableLevelsBelowBothCaps) {
    // The standing gives the hero, the level, the stars and the breaks made.
    const HeroStanding fresh{11407, 1, 4, 0};
    // The result is the number of levels and the two costs. The first level costs 12 and 53, the
    // second 15 and 60, so two cost 27 and 113. With 112 of the second material one level is left.
    EXPECT_THAT(previewLevelUp(fresh, 27, kPlenty), FieldsAre(2, 27, 113));
    EXPECT_THAT(previewLevelUp(fresh, kPlenty, 112), FieldsAre(1, 12, 53));
    // When not even one level can be paid, the count is 0 but the costs are those of one level, so
    // there is still a price to show.
    EXPECT_THAT(previewLevelUp(fresh, kPlenty, 52), FieldsAre(0, 12, 53));
    // Without a break the hero stops at level 30, so 28 gives 2. From 99, with all breaks made,
    // one press gives 5 and no more, however much is at hand. At 145 the stars allow nothing
    // further.
    EXPECT_EQ(previewLevelUp({11407, 28, 4, 0}, kPlenty, kPlenty).levels, 2);
    EXPECT_EQ(previewLevelUp({11407, 99, 6, 6}, kPlenty, kPlenty).levels, 5);
    EXPECT_EQ(previewLevelUp({11407, 100, 6, 6}, 0, 0).levels, 1);
    EXPECT_EQ(previewLevelUp({11407, 145, 6, 6}, kPlenty, kPlenty).levels, 0);
}

TEST_F(HeroRules, BreaksAndStarsBringSkills) {
    EXPECT_EQ(slotOfNextBreak({11407, 30, 4, 0}), 2);
    // No slot is named here, for a hero who has made one break and stands at level 40.
    EXPECT_EQ(slotOfNextBreak({11407, 40, 4, 1}), std::nullopt);
    EXPECT_EQ(slotOfNextBreak({11407, 80, 5, 4}), std::nullopt);  // she has no fourth slot
    EXPECT_THAT(skillRisesOfStarUp(52511, 6), ElementsAre(FieldsAre(1, 2, 3)));
    // At the top star there is no next one, and the answer is an empty list.
    EXPECT_THAT(skillRisesOfStarUp(52511, topStarOf(52511)), IsEmpty());
}

// The hero that rises is part of both numbers. The step asks for 2 copies, 5 four-star and 4
// three-star heroes of race 1, so 12 with the hero itself. At hand are 1 + 2 + 4 = 7, and the hero
// of another race adds nothing.
TEST_F(HeroRules, EachHeroCountsOnceAsMaterial) {
    const TAB_ElevateStar& step = *LocalData::getElevateStarInfo(14404, 4);
    std::vector<HeroStanding> owned(3, {14404, 1, 4});
    owned.insert(owned.end(), 4, {13303, 1, 3});
    owned.push_back({24406, 1, 4});  // of another race
    EXPECT_THAT(countStarUpMaterials(step, owned), FieldsAre(7, 12));
    // Six heroes come in for the five open places, and the count stops at 12: surplus heroes do
    // not raise it.
    owned.insert(owned.end(), 6, {11407, 1, 4});
    EXPECT_THAT(countStarUpMaterials(step, owned), FieldsAre(12, 12));
}

TEST_F(HeroRules, NoHeroAtHandCountsForARequirementOfAnyRace) {
    // Two copies of the same hero and three heroes of any race, all at four stars: only the player fills the second.
    tables.replace("TAB_ElevateStar", "StarID, StarLevel, u_Consume1", {"1: 14404, 4, {{0,4,2,3},{-1,4,3,3}}"});
    const TAB_ElevateStar& step = *g_tab<TAB_ElevateStar>(1);
    ASSERT_TRUE(isResearchStep(step));
    std::vector<HeroStanding> owned(3, {14404, 1, 4});  // the one that rises and two copies
    EXPECT_THAT(getRiseNum(step, owned), FieldsAre(3, 6));
    // The fourth 14404 finds the copies complete, and the other three would suit only the
    // requirement of any race. The count stays at 1 + 2 of 1 + 2 + 3.
    owned.insert(owned.end(), {{24406, 1, 4}, {52401, 1, 4}, {11407, 1, 4}, {14404, 1, 4}});
    EXPECT_THAT(getRiseNum(step, owned), FieldsAre(3, 6));
    EXPECT_THAT(HeroesAtHand(owned).count(step), FieldsAre(3, 6));
    EXPECT_FALSE(getRiseNum(step, owned).complete());
}

// Two ways of counting must agree: countStarUpMaterials goes through the owned heroes for each
// step, HeroesAtHand sorts them by kind once and answers for all steps. A change to one of them
// has to be made in the other as well.
TEST_F(HeroRules, HeroesCountedByKindWeighAStepAsWalkingThemDoes) {
    // The shipped shape, and slots whose heroes lie within, apart from or around those of the slots before them.
    tables.replace("TAB_ElevateStar", "StarID, StarLevel, u_Consume1",
                   {"1: 14404, 4, {{0,4,2,3},{1,4,5,3},{1,3,4,2}}", "2: 14404, 4, {{-1,4,3,3},{0,4,2,3}}",
                    "3: 14404, 4, {{1,4,3,3},{0,4,1,3}}", "4: 14404, 4, {{11407,4,2,3},{1,4,2,3},{-1,4,2,3}}",
                    "5: 14404, 4, {{2,4,2,3},{0,4,1,3}}", "6: 14404, 5, {{0,5,1,4},{-1,4,2,3},{7,4,1,3}}",
                    "7: 99999, 4, {{0,4,1,3},{1,4,1,3},{-1,4,1,3}}", "8: 11407, 4, {{-1,4,1,3},{11407,4,1,3}}"});
    const std::vector<HeroStanding> mixed{{24406, 1, 4}, {11407, 1, 4}, {14404, 1, 4}, {14404, 1, 4},
                                          {14406, 1, 4}, {52401, 1, 4}, {14404, 1, 5}, {99999, 1, 4}};
    std::vector<HeroStanding> reversed(mixed.rbegin(), mixed.rend());
    // The same heroes in reverse order, with a few more, show whether the result depends on the
    // order of the hand. Hero 7 has no base row.
    reversed.insert(reversed.end(), {{7, 1, 4}, {99999, 1, 4}, {13303, 1, 3}});
    std::vector<HeroStanding> many(6, {11407, 1, 4});
    many.insert(many.end(), 2, {14404, 1, 4});
    many.insert(many.end(), 3, {13303, 1, 3});
    many.insert(many.end(), {{12408, 1, 4}, {14404, 1, 5}, {24406, 1, 4}, {14404, 1, 4}});
    std::vector<HeroStanding> copies(3, {14404, 1, 4});
    copies.insert(copies.end(), 4, {13303, 1, 3});
    copies.push_back({24406, 1, 4});
    // The empty hand is among them, so a step is also weighed with nothing to fill it.
    const std::vector<std::vector<HeroStanding>> hands{{}, mixed, reversed, many, copies};
    int complete = 0;
    for (size_t hand = 0; hand < hands.size(); ++hand) {
        // Built once a hand and then asked for eight steps in a row. Counting must not use up
        // heroes, or the later steps would find too few.
        const HeroesAtHand atHand(hands[hand]);
        for (int step = 1; step <= 8; ++step) {
            const TAB_ElevateStar& row = *g_tab<TAB_ElevateStar>(step);
            const MaterialCount walked = countStarUpMaterials(row, hands[hand]);
            const MaterialCount counted = atHand.count(row);
            EXPECT_EQ(counted.have, walked.have) << "hand " << hand << ", step " << step;
            EXPECT_EQ(counted.need, walked.need) << "hand " << hand << ", step " << step;
            complete += walked.complete();
        }
    }
    EXPECT_GT(complete, 0);  // the hands fill some of the steps, not only none
}

TEST_F(HeroRules, DismissalAndRebirthArePriced) {
    const HeroStanding heroes[] = {{11202, 1, 2}, {14404, 1, 4}};
    // The returns of both heroes come as one list, with one entry an item.
    EXPECT_THAT(dismissalReturn(heroes), ElementsAre(ItemCount{1001, 1200}, ItemCount{8005, 30}, ItemCount{8015, 25}));
    // Up to this level rebirth is free, but the answer is still an entry of the item, with a count
    // of 0. One level more costs 50.
    EXPECT_EQ(rebirthCost(100), (ItemCount{8002, 0}));
    EXPECT_EQ(rebirthCost(101), (ItemCount{8002, 50}));
}

TEST_F(HeroRules, TalentsRiseWithinTheirBookAndRankOwnedBooksFirst) {
    const TAB_LearnSkill& first = *talentOfSkill(6109011);
    EXPECT_THAT(nextTalentLevel(first)->u_NeedItem, ElementsAre(ItemCount{1000901, 3}, ItemCount{8028, 10000}));
    // This skill is the last of its book, so nothing follows it.
    EXPECT_FALSE(nextTalentLevel(*talentOfSkill(6109014)));
    // An owned book counts before the job: job 1 does not suit this talent, as the last line
    // shows, and one book at hand still puts it first.
    EXPECT_EQ(rankTalent(first, 1, 1), TalentRank::BookOwned);
    EXPECT_EQ(rankTalent(first, 3, 0), TalentRank::SuitsJob);
    EXPECT_EQ(rankTalent(first, 1, 0), TalentRank::Plain);
}

TEST_F(HeroRules, HeroesArePlacedByJob) {
    const TAB_Arrangment& formation = *g_tab<TAB_Arrangment>(1);
    EXPECT_EQ(positionForJob(formation, {}, 4), 7);
    // The grid lists positions from 1, with 0 for an empty one. Here the second is held by hero 9.
    EXPECT_EQ(positionForJob(*g_tab<TAB_Arrangment>(4), {0, 9}, 3), 5);
    // Five heroes already stand in the grid, and no position is left for a sixth, whatever the
    // zeros between them suggest.
    EXPECT_EQ(positionForJob(formation, {0, 1, 0, 2, 0, 3, 4, 0, 5}, 1), std::nullopt);
    // 6 is a second copy of 1, and 7 is the weakest.
    const LineupGrid grid = automaticLineup(formation, {{1, 14404, 90},
                                                        {2, 13303, 50},
                                                        {3, 24406, 60},
                                                        {4, 33405, 50},
                                                        {5, 44403, 70},
                                                        {6, 14404, 80},
                                                        {7, 11202, 1}});
    // The grid holds the ids of the heroes. Number 6 is stronger than four of those placed but is
    // left out as a copy of 1, which has 90 against 80.
    EXPECT_THAT(grid, ElementsAre(0, 4, 0, 2, 0, 1, 5, 0, 3));
}

TEST_F(HeroRules, RacesEarnBondsAndAnEmblem) {
    constexpr std::nullopt_t none = std::nullopt;
    // Each case gives the races, then the icon and the counts beside it. In the third the 3 stands
    // for the three heroes of race 2, and the two ones for the single heroes of 4 and 5; the place
    // between stays without a number.
    const std::pair<std::vector<int>, BondEmblem> cases[] = {
        {{1, 2, 3, 4, 5}, {6, {}}}, {{1, 1, 4}, {7, {1, 2}}},      {{4, 5, 2, 2, 2}, {11, {1, none, 1, 3}}},
        {{1, 2}, {99, {}}},         {{1, 1, 2, 2, 3, 3}, {0, {}}},
    };
    for (const auto& [races, emblem] : cases) EXPECT_THAT(bondEmblem(races), FieldsAre(emblem.icon, emblem.counts));
    EXPECT_EQ(bondBonus(std::vector{1, 1, 1, 4}), (AttributeTotals{{10, 1700}, {11, 1200}}));
    EXPECT_EQ(activeBonds(std::vector{1, 2, 3, 4, 5}).at(0)->id, 23);
}

TEST_F(HeroRules, StagesInheritDropsAndGiftsComeInTurn) {
    // Comparing the addresses shows that stage 7 hands out the very list of stage 5, not an equal
    // copy.
    EXPECT_EQ(shownDrops(7).data(), g_tab<TAB_Level>(5)->u_ShowDrop.data());
    EXPECT_EQ(shownDrops(3).count(), 8);
    EXPECT_THAT(shownDrops(3, 1), IsEmpty());
    EXPECT_EQ(nextExtraReward(15)->id, 50);
    EXPECT_FALSE(nextExtraReward(250));
    EXPECT_TRUE(beginsArea(11));
    EXPECT_FALSE(beginsArea(1));
    EXPECT_GT(idleRate(2, 8001), idleRate(0, 8001));
    EXPECT_EQ(idleRate(2, 8002), 0);

    // The set bits are the gifts already claimed, the lowest for the first. With four set, the
    // fifth is next.
    const TAB_HangupTime& fifth = *nextOnlineGift(0b1111);
    // The fifth gift opens at 1090 exactly. Once its own bit is set it is Claimed, whatever the
    // time.
    EXPECT_EQ(onlineGiftState(fifth, 1089, 0b1111), OnlineGiftState::Waiting);
    EXPECT_EQ(onlineGiftState(fifth, 1090, 0b1111), OnlineGiftState::Claimable);
    EXPECT_EQ(onlineGiftState(fifth, 1090, 0b10000), OnlineGiftState::Claimed);
    // Twelve bits are set, and no gift is left to come.
    EXPECT_FALSE(nextOnlineGift(0xfff));
}

TEST_F(HeroRules, ArtifactLevelsLiftTheCapsOfSkillAndRefining) {
    EXPECT_EQ(levelLiftingSkillCap(1, 1), 4);
    EXPECT_EQ(levelLiftingRefineCap(1, 3), 2);
    // No level is named here, so callers must be ready for an empty answer.
    EXPECT_EQ(levelLiftingSkillCap(1, 12), std::nullopt);
    EXPECT_FALSE(LocalData::getArtifactData(5, 24)->u_Material);
    EXPECT_EQ(artifactRefineTotal(1, 2), 1500);
    EXPECT_THAT(artifactSkillText(2, 1, 1000), testing::HasSubstr("1340"));
}

TEST_F(HeroRules, ASkillGroupWritesInTheDamageOfItsLadderWhereItHasOne) {
    // Only the row of the level asked for may be used: level 3 writes 4321 into the text, not the
    // 99 of level 4.
    tables.replace("TAB_ArtifactSkillUp", "GroupID, Level, SkillHurt", {"1: 600001, 3, 4321", "2: 600001, 4, 99"});
    // A companion fighting with an artifact's skill: the ladder row of that group and level gives the damage.
    EXPECT_EQ(skillGroupText(600001, 3), "唤起火之力，对敌方全体造成4321点伤害。");
    // The singer's own skill has no ladder and no damage to write in.
    EXPECT_EQ(skillGroupText(700001, 2), "唱起应援曲，为己方全体恢复相当于队伍平均攻击30%的生命。");
    // A level that the group does not have gives an empty text rather than an error.
    EXPECT_EQ(skillGroupText(700001, 99), "");
}

TEST_F(HeroRules, ACompanionSumsHerLinesRoundingDatesDown) {
    // With this row each seal is worth 10 of attribute 7, so the three seals below add the 30 at
    // the end of 100 + 32 + 30.
    tables.replace("TAB_Item", "u_AttributeID", {"1037: {{7,10}}"});
    AttributeTotals totals;
    // The lines are added to the totals passed in, which start empty here; that is why attributes
    // 6 and 7 show as sums.
    addCompanionAttributes(totals, {.configid = 101, .lv = 1, .exp = 50, .refinelv = 2, .sealcount = 3});
    EXPECT_EQ(totals, (AttributeTotals{{6, 900 + 296}, {7, 100 + 32 + 30}, {11, 30}, {10, 30}}));
    EXPECT_THAT(fullyRaisedCompanion(101), FieldsAre(101, 70, 1834, 11, 72, 553));
}

TEST_F(HeroRules, AHallowSumsItsStepsAndRefundsTheMovesMade) {
    const HallowStanding hallow{.race = 1, .lv = 1, .exp = 5, .advlv = 1, .starlv = 2};
    // Totals keep their fractions, as the 84.5 shows; rounding is not done at this point.
    EXPECT_EQ(hallowAttributes(hallow), (AttributeTotals{{11, 300}, {10, 300}, {5, 10}, {7, 84.5}, {6, 910}}));
    // One step is a part of the sum above: it gives all 10 of attribute 5, but only 100 of the 300
    // of attributes 11 and 10.
    EXPECT_EQ(hallowStepGains(hallow, 1), (AttributeTotals{{5, 10}, {11, 100}, {10, 100}}));
    EXPECT_THAT(hallowResetRefund(hallow), ElementsAre(ItemCount{1031, 20}, ItemCount{1030, 100}));
    EXPECT_EQ(hallowAttributes({.race = 5, .lv = 160}), (AttributeTotals{{7, 64512}, {6, 770785}}));
}

TEST_F(HeroRules, SetsAndSoulsFollowTheEquipmentWorn) {
    // Fixes the first field at 5 and ignores two fields of the attribute, so each expectation
    // names only the star, the value and whether the line is active.
    const auto line = [](int star, int64_t value, bool active) {
        return FieldsAre(5, star, testing::Optional(FieldsAre(testing::_, testing::_, value)), active);
    };
    EXPECT_THAT(setLinesOf(1400117, std::vector{1400112, 1400217, 1400313, 1400417}),
                ElementsAre(line(6, 1600, true), line(2, 1500, true), line(1, 500, true)));
    // The 0 is an empty place. With three pieces worn only the first line is active, and the other
    // two are still listed with their values.
    EXPECT_THAT(setLinesOf(1400117, std::vector{1400117, 0, 1400312, 1400406}),
                ElementsAre(line(1, 1000, true), line(6, 2100, false), line(6, 800, false)));
    EXPECT_THAT(setLinesOf(1400106), IsEmpty());

    EXPECT_EQ(soulOpeningRow(3, 2)->u_ClearAttr.front(), (AttributeValue{10, 300}));
    // The soul counts up to the level that the equipment bears: this piece bears 3, so 5 is cut to
    // 3 and 2 stays 2. The piece in the last line bears none.
    EXPECT_EQ(effectiveSoulLevel(1, 5, 1400114), 3);
    EXPECT_EQ(effectiveSoulLevel(1, 2, 1400114), 2);
    EXPECT_EQ(effectiveSoulLevel(1, 5, 1400111), 0);
}

TEST_F(HeroRules, TheLastAttachPointAndTheFirstLaunchPointCount) {
    // The file is put in place before g_animation_config() is asked for it. Shape 1 gives two
    // points of each kind so that the choice between them can be seen; shape 2 has a text where a
    // number belongs.
    tables.files[std::string(kAnimationConfigFile)] = R"({
        "1": {"holdon": [{"eventName": "body", "x": 1, "y": 2}, {"eventName": "body", "x": 3, "y": 4}], "att": [],
              "skill": [{"eventName": "faqi_11", "x": 5, "y": 6}, {"eventName": "faqi", "x": 7, "y": 8}]},
        "2": {"holdon": [{"eventName": "body", "x": "damaged"}]}})";
    const AnimationConfig& points = g_animation_config();
    EXPECT_EQ(points.attachPoint(1, BodyPoint::Body), (AttachPoint{3, 4}));
    // A missing attach point gives the default one, while a missing launch point below gives no
    // value, both for an empty list and for an action that the file does not name.
    EXPECT_EQ(points.attachPoint(1, BodyPoint::Head), AttachPoint{});
    EXPECT_EQ(points.launchPoint(1, ActionKind::Skill), (AttachPoint{5, 6}));
    EXPECT_EQ(points.launchPoint(1, ActionKind::Att), std::nullopt);
    EXPECT_EQ(points.launchPoint(1, ActionKind::SuperSkill2), std::nullopt);
    // The damaged shape is dropped by itself, and shape 1 from the same file stays usable.
    EXPECT_FALSE(points.hasShape(2));
}

}  // namespace
}  // namespace tarn
