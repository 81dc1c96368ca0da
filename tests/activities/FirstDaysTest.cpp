// The rules of the bar's places and of the first days' pages, as tables of cases.
#include <gmock/gmock.h>

#include "activities/rules/ActivityBar.h"
#include "activities/rules/FirstDays.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

/// One rule a text, in order.
ActivityRecord::Rules rulesOf(std::initializer_list<std::string> texts) {
    ActivityRecord::Rules rules;
    for (const std::string& text : texts) *rules.Add() = parsed<activity::ActivityRule>(text);
    return rules;
}

TEST(BarPlaces, SlotsFallIntoThreeGroupsAndTheTopGridFillsFromTheRight) {
    EXPECT_EQ(barGroupOf(12), BarGroup::Top);
    EXPECT_EQ(barGroupOf(199), BarGroup::Top);
    EXPECT_EQ(barGroupOf(250), BarGroup::Middle);
    EXPECT_EQ(barGroupOf(600), BarGroup::Right);
    EXPECT_EQ(barGroupOf(700), std::nullopt);
    // Nine buttons: four in the first row from column 4 down, five in the second from column 5 down.
    std::vector<std::pair<int, int>> places;
    for (int position = 1; position <= 9; ++position) {
        const GridPlace place = topGridPlace(position);
        places.emplace_back(place.column, place.row);
    }
    EXPECT_THAT(places, ElementsAre(std::pair{4, 1}, std::pair{3, 1}, std::pair{2, 1}, std::pair{1, 1}, std::pair{5, 2},
                                    std::pair{4, 2}, std::pair{3, 2}, std::pair{2, 2}, std::pair{1, 2}));
}

// What scrolls on a short screen: only the columns that hold a button.
TEST(FirstDays, TheBarsGridTakesTheColumnsOfItsButtonsOnly) {
    const std::pair<size_t, ColumnSpan> cases[] = {{0, {6, 5}}, {1, {4, 4}}, {3, {2, 4}}, {4, {1, 4}},
                                                   {5, {1, 5}}, {9, {1, 5}}, {12, {1, 5}}};
    for (const auto& [count, span] : cases) EXPECT_EQ(usedColumns(count), span) << count;
}

TEST(FirstDays, LevelGiftsListUnclaimedFirstAndACarnivalTabAlsoPutsReachedFirst) {
    const auto rules =
        rulesOf({"index: 3 condition: 10 progress: 20 rewardstatus: 1", "index: 1 condition: 30 progress: 20",
                 "index: 2 condition: 10 progress: 20", "index: 4 condition: 10 progress: 20 rewardstatus: 1"});
    EXPECT_THAT(levelGiftOrder(rules), ElementsAre(1u, 2u, 0u, 3u));
    EXPECT_THAT(carnivalRuleOrder(rules, {0, 1, 2, 3}), ElementsAre(2u, 1u, 0u, 3u));
    EXPECT_THAT(carnivalRuleOrder(rules, {3, 1}), ElementsAre(1u, 3u));
}

TEST(FirstDays, TheEightDayLoginOpensOnTheDayToClaimAndCountsDownToTheNext) {
    struct Case {
        ActivityRecord::Rules rules;
        uint32_t claimDay;
        std::optional<uint32_t> nextDay;
    };
    const Case cases[] = {
        // Days 1 and 2 claimed, day 3 due, 4 to come.
        {rulesOf({"index: 1 condition: 1 progress: 3 rewardstatus: 1",
                  "index: 2 condition: 2 progress: 3 rewardstatus: 1", "index: 3 condition: 3 progress: 3",
                  "index: 4 condition: 4 progress: 3"}),
         3, 4},
        // Days 1 to 3 claimed, 4 to come: the last claimed.
        {rulesOf({"index: 1 condition: 1 progress: 3 rewardstatus: 1",
                  "index: 2 condition: 2 progress: 3 rewardstatus: 1",
                  "index: 3 condition: 3 progress: 3 rewardstatus: 1", "index: 4 condition: 4 progress: 3"}),
         3, 4},
        // Nothing claimed and nothing due.
        {rulesOf({"index: 1 condition: 1 progress: 0", "index: 2 condition: 2 progress: 0"}), 1, 1},
        // Every day reached and claimed: nothing to count down to.
        {rulesOf({"index: 1 condition: 1 progress: 2 rewardstatus: 1",
                  "index: 2 condition: 2 progress: 2 rewardstatus: 1"}),
         2, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eightDayClaimDay(c.rules), c.claimDay) << c.rules.Get(0).DebugString();
        EXPECT_EQ(eightDayNextDay(c.rules), c.nextDay);
    }
}

TEST(FirstDays, ChestsSitAtTheirShareOfTheLastThresholdAndTheBarStopsAtTheEnd) {
    EXPECT_FLOAT_EQ(chestPlace(20, 100), 0.2f);
    EXPECT_FLOAT_EQ(chestPlace(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(chestPlace(100, 100), 1.f);
    EXPECT_FLOAT_EQ(chestPlace(5, 0), 0.f);  // a broken last threshold is no division by 0
    EXPECT_FLOAT_EQ(pointsPercent(30, 60), 50.f);
    EXPECT_FLOAT_EQ(pointsPercent(90, 60), 100.f);
    EXPECT_THAT((std::vector{chestArt(0, 1), chestArt(0, 3), chestArt(1, 3), chestArt(2, 3)}), ElementsAre(1, 1, 2, 3));
}

}  // namespace
}  // namespace tarn::test
