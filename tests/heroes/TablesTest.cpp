// The previews and orders of the hero screens, and the shipped rows that they rely on agreeing.
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/Hallows.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/ItemTables.h"
#include "heroes/rules/Roster.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

// Sorts and filters hand-made roster entries, then walks the shipped tables to confirm that the
// ids and levels in one table lead to rows in the others. The table tests use the ShippedRows
// fixture and change nothing. Where they loop over heroes or companions, a trace adds the id of
// the current row to a failure, since the same checks repeat for many rows.
TEST(Roster, TheMainLineupLeadsThenStarsPowerAndKind) {
    std::vector<RosterEntry> entries{{.id = 1, .star = 5, .fight = 900, .configid = 10},
                                     {.id = 2, .star = 5, .fight = 900, .configid = 11},
                                     {.id = 3, .inMainLineup = true, .star = 1, .fight = 1, .configid = 1},
                                     {.id = 4, .star = 6, .fight = 10, .configid = 1},
                                     {.id = 5, .star = 5, .fight = 901, .configid = 1},
                                     {.id = 6, .star = 5, .fight = 900, .configid = 11}};
    // Hero 3 leads in spite of its single star, 4 follows with six stars, and 5 wins on 901
    // against 900. The higher configid 11 then goes before 10, and 2 and 6, equal in all of these,
    // stay in their given order.
    sortRoster(entries);
    EXPECT_THAT(each(entries, &RosterEntry::id), ElementsAre(3, 4, 5, 2, 6, 1));
}

TEST(Roster, SixStandsForEveryRace) {
    struct Case {
        int filter, race;
        bool admitted;
    };
    // Equal numbers are not enough: 0 with 0 and 7 with 7 are refused, so a filter outside the
    // known range admits nobody.
    for (const Case& c : {Case{6, 3, true}, {3, 3, true}, {2, 3, false}, {0, 0, false}, {7, 7, false}}) {
        EXPECT_EQ(raceAdmits(c.filter, c.race), c.admitted) << c.filter << " " << c.race;
    }
}

using ShippedRows = Model;

TEST_F(ShippedRows, EveryHeroHasItsItemStarsBreaksAndSkills) {
    for (const TAB_Hero& hero : g_tabSrc<TAB_Hero>()) {
        SCOPED_TRACE(hero.id);
        EXPECT_TRUE(g_tab<TAB_Item>(hero.id));
        EXPECT_EQ(hero.StarID, hero.id);
        EXPECT_EQ(hero.BreakID, hero.id);
        const int topStar = topStarOf(hero.id);
        EXPECT_GE(topStar, hero.InitialStar);  // the low kinds, which are fed to others, never rise
        // Both ends are included, so a kind whose top star is its initial star is still checked
        // once.
        for (int star = hero.InitialStar; star <= topStar; ++star) {
            EXPECT_TRUE(LocalData::getHeroBaseInfo(hero.id, star)) << "star " << star;
            EXPECT_TRUE(LocalData::getElevateStarInfo(hero.StarID, star)) << "star " << star;
            // The power is reached in two ways, by kind and star and from the attributes of the
            // base row, and both must agree.
            EXPECT_EQ(previewPowerAtStar(hero.id, star),
                      previewPower(LocalData::getHeroBaseInfo(hero.id, star)->u_Attribute));
        }
        EXPECT_TRUE(LocalData::getHeroBreakInfo(hero.BreakID, 0));
        for (const int group : hero.u_SkillID) EXPECT_FALSE(LocalData::skillModel(group).empty()) << "skill " << group;
        const LevelCaps caps = levelCapsOf({.configid = hero.id, .star = hero.InitialStar});
        EXPECT_GT(caps.cap(), 1);
    }
}

TEST_F(ShippedRows, HallowStepsAreFoundByPosition) {
    for (int race = 1; race <= 5; ++race) {
        for (int advance = 0; advance <= 16; ++advance) {
            // Advance 16 is the last and has the single step 0, while the earlier ones have
            // kHallowStepsPerAdvance steps.
            for (int star = 0; star < (advance == 16 ? 1 : kHallowStepsPerAdvance); ++star) {
                // Advance and star are folded into one position and looked up again. The row found
                // must name the same pair, which fails if rows are missing or two pairs share a
                // position.
                const auto byPosition = hallowStepAt(race, hallowStepPosition(advance, star));
                ASSERT_TRUE(byPosition) << race << " " << advance << "." << star;
                EXPECT_EQ(std::pair(byPosition->Adv, byPosition->Star), std::pair(advance, star));
            }
        }
        // One position past the last step must find nothing, so that a finished hallow has no next
        // step.
        EXPECT_FALSE(hallowStepAt(race, hallowStepPosition(16, 1)));
        EXPECT_TRUE(hallowLevelRow(race, 160));
        EXPECT_EQ(hallowLevelRow(race, 160)->MaxExp, 0);
    }
}

TEST_F(ShippedRows, EveryCompanionHasFiveChaptersAndHerLadders) {
    EXPECT_GE(g_tabSrc<TAB_HeartenOpen>().size(), 5u);
    // Without this check an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(g_tabSrc<TAB_Hearten>().empty());
    for (const TAB_Hearten& companion : g_tabSrc<TAB_Hearten>()) {
        SCOPED_TRACE(companion.id);
        const auto findLevel = [&](int lv) {
            return findRow<TAB_HeartenLevel>(
                [&](const TAB_HeartenLevel& row) { return row.HeartenID == companion.id && row.Lv == lv; });
        };
        EXPECT_TRUE(findLevel(1));
        // Refinement starts at level 0, whereas the level ladder above starts at 1.
        EXPECT_TRUE(findRow<TAB_HeartenRefine>(
            [&](const TAB_HeartenRefine& row) { return row.HeartenID == companion.id && row.Lv == 0; }));
        // Skill rows are joined through the companion's Skill value, not through her id.
        EXPECT_TRUE(findRow<TAB_HeartenSkill>(
            [&](const TAB_HeartenSkill& row) { return row.GroupID == companion.Skill && row.Level == 1; }));
        EXPECT_TRUE(g_tab<TAB_Item>(companion.HolySeal));
    }
}

}  // namespace
}  // namespace tarn::test
