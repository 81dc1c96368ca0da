/*
 * Feeds hand-made table rows, entries and heroes to researchOrder and dismissalReturn, and
 * compares the exact sequence that each gives back.
 */
#include <gmock/gmock.h>

#include "data/rules/HeroGrowth.h"
#include "home/research/rules/ResearchList.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {
using testing::ElementsAre;

TEST(ResearchList, StepsThatCanRiseComeFirstThenTheHigherStarThenTheRacesFromTheFourth) {
    test::TestTables tables;
    tables.replace("TAB_ElevateStar", "StarLevel", {"1: 4", "2: 5", "3: 4", "4: 4", "5: 5", "6: 4", "7: 4"});
    // Entries point at rows of the table, so the rows are put in place before the first step is
    // taken.
    const auto step = [](int id) { return &*g_tab<TAB_ElevateStar>(id); };
    const std::vector<ResearchEntry> entries{
        {step(1), 1, false}, {step(2), 3, false}, {step(3), 4, true},  {step(4), 3, false},
        {step(5), 2, true},  {step(6), 5, false}, {step(7), 4, false},
    };
    std::vector<int> order;
    for (const ResearchEntry& entry : researchOrder(entries)) order.push_back(entry.step->id);
    // Able to rise: the five-star first. Then five stars, then four by race 4, 5, 1, 3.
    EXPECT_THAT(order, ElementsAre(5, 3, 2, 7, 6, 1, 4));
}

TEST(ResearchList, ADismissalReturnsTheSumOfEachHerosStepAndNothingForAHeroWithoutOne) {
    test::TestTables tables;
    tables.replace("TAB_ElevateStar", "StarID, StarLevel, u_Sacrifice",
                   {"1: 11202, 2, {{1001,100},{8005,2}}", "2: 14404, 4, {{8015,25},{1001,1000}}"});
    // The first and last heroes share row 1, so 1001 sums to 100 + 1000 + 100 = 1200 and 8005 to 2
    // + 2 = 4; 14404 at three stars matches no row.
    const HeroStanding heroes[] = {{11202, 1, 2}, {14404, 1, 4}, {14404, 1, 3}, {11202, 1, 2}};
    EXPECT_THAT(dismissalReturn(heroes), ElementsAre(ItemCount{1001, 1200}, ItemCount{8005, 4}, ItemCount{8015, 25}));
}

}  // namespace
}  // namespace tarn
