// What the sanctum screens show beside a hallow's total, on the shipped rows of the first race.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "heroes/sanctum/rules/Sanctum.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using SanctumValues = Model;

// Builds a standing of race 1. Advancement level and step default to 0, so the level tests need
// not name them.
HallowStanding at(int lv, int64_t exp, int advlv = 0, int starlv = 0) {
    return {.race = 1, .lv = lv, .exp = exp, .advlv = advlv, .starlv = starlv};
}

// Half of the 20 points earns half of the bonus: attack 82 + 10 * 10 / 20 = 87, life 885 + 100 *
// 10 / 20 = 935. In the pairs, 7 is the attack and 6 the life.
TEST_F(SanctumValues, ALevelAddsWhatItsExperienceEarnedOfTheSameAttribute) {
    // Level 1 earns attack 10 and life 100 over its 20 points of experience, beside its own attack 82 and life 885.
    EXPECT_EQ(hallowLevelValues(at(1, 10)), (AttributeTotals{{7, 87}, {6, 935}}));
    EXPECT_EQ(hallowLevelValues(at(1, 0)), (AttributeTotals{{7, 82}, {6, 885}}));
    // The top level gathers no experience: its own bonus alone, and nothing fails on its empty lists.
    EXPECT_EQ(hallowLevelValues(at(160, 0)), (AttributeTotals{{7, 64512}, {6, 770785}}));
}

// Each value reads as attribute, current amount and what the next step adds. At step 2, attribute
// 11 stands at 100 with 100 to come; by step 4 it is 200 and the gain is 0.
TEST_F(SanctumValues, AdvanceValuesAreTheCurrentLevelsStepsWithTheNextStepsGain) {
    struct Case {
        const char* what;
        HallowStanding hallow;
        std::vector<HallowAdvanceValue> values;
    };
    const Case cases[] = {
        {"before any step nothing is listed", at(10, 0), {}},
        {"inside a level the next step raises one of them",
         at(20, 0, 1, 2),
         {{5, 10, 0}, {11, 100, 100}, {10, 100, 0}}},
        {"the last step of a level gains nothing more", at(20, 0, 1, 4), {{5, 10, 0}, {11, 200, 0}, {10, 200, 0}}},
        {"a new level begins with its first step alone", at(20, 0, 1, 0), {{5, 10, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(hallowAdvanceValues(c.hallow), c.values) << c.what;
}

// A change holds the attribute, the amount before and after, and a flag for an attribute that was
// not there before. ElementsAre also fixes the order, in which the new attribute of the advance
// comes last.
TEST_F(SanctumValues, AnAdvanceResultComparesTheSummariesAndCountsANewAttributeFromNothing) {
    EXPECT_THAT(hallowAdvanceChange(1, 1),
                ElementsAre(HallowChange{11, 200, 400}, HallowChange{10, 200, 400}, HallowChange{5, 0, 10, true}));
    // Level 2 is compared with level 1, so attack goes from 82 to 164. Level 1 has nothing before
    // it: its amounts start from 0 and are flagged as new.
    EXPECT_THAT(hallowLevelChange(1, 2), ElementsAre(HallowChange{7, 82, 164}, HallowChange{6, 885, 1770}));
    EXPECT_THAT(hallowLevelChange(1, 1), ElementsAre(HallowChange{7, 0, 82, true}, HallowChange{6, 0, 885, true}));
}

TEST_F(SanctumValues, TheTipsListEveryAdvancementLevelThatGrantsAnything) {
    const std::vector<int> levels = hallowGrantingAdvances(1);
    // Levels 0 to 16 make 17, so the count together with both ends covers level 0 as well as the
    // top one.
    ASSERT_EQ(levels.size(), 17u);
    EXPECT_EQ(levels.front(), 0);
    EXPECT_EQ(levels.back(), 16);
}

TEST_F(SanctumValues, AnAdvanceWaitsForTheSanctumLevelBeforeThePlayers) {
    using Kind = HallowAdvanceWait::Kind;
    struct Case {
        HallowStanding hallow;
        int playerLevel;
        std::optional<HallowAdvanceWait> wait;
    };
    // In the second row both levels fall short, and the sanctum's is the one reported. The limits
    // are inclusive: player level 79 still waits for 80, and 80 waits for nothing. After the first
    // advancement the sanctum's limit moves from 10 to 20.
    const Case cases[] = {
        {at(9, 0), 100, HallowAdvanceWait{Kind::SanctumLevel, 10}},
        {at(5, 0), 1, HallowAdvanceWait{Kind::SanctumLevel, 10}},
        {at(10, 0), 79, HallowAdvanceWait{Kind::PlayerLevel, 80}},
        {at(10, 0), 80, std::nullopt},
        {at(19, 0, 1, 0), 100, HallowAdvanceWait{Kind::SanctumLevel, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(hallowAdvanceWait(c.hallow, c.playerLevel), c.wait) << c.hallow.lv;
    // Either a step or an advancement level above 0 is enough to make it no longer the first.
    EXPECT_TRUE(isFirstHallowStep(at(1, 0)));
    EXPECT_FALSE(isFirstHallowStep(at(1, 0, 0, 1)));
    EXPECT_FALSE(isFirstHallowStep(at(1, 0, 1, 0)));
}

}  // namespace
}  // namespace tarn::test
