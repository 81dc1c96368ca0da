// The rules of the task lists, notes and rankings: the order of tasks, bars, milestones, places and reward bands.
#include <gmock/gmock.h>

#include "activities/events/EventRules.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// An empty text is valid too and gives a record without rules, which the empty task list below
// relies on.
ActivityRecord recordOf(const std::string& text) {
    return ActivityRecord(parsed<activity::ActivityData>(text));
}

TEST(EventRules, TasksListUnclaimedFirstThenByIndexWhateverTheirProgress) {
    // Rule 3 is reached and rule 2 is not: among the unclaimed, the index alone decides.
    const ActivityRecord record = recordOf(
        "rule { index: 4 rewardstatus: 1 } rule { index: 2 condition: 9 progress: 1 }"
        " rule { index: 1 rewardstatus: 1 } rule { index: 3 condition: 1 progress: 5 }");
    std::vector<uint32_t> indexes;
    // taskOrder returns positions in the record, not rule indexes, so each is looked up again.
    // Here the positions are 1, 3, 2, 0, which read as indexes 2, 3, 1, 4.
    for (const size_t position : taskOrder(record.rules())) indexes.push_back(record.rule(position)->index());
    EXPECT_THAT(indexes, ElementsAre(2u, 3u, 1u, 4u));
    EXPECT_TRUE(taskOrder(recordOf("").rules()).empty());
}

TEST(EventRules, ABarNeverPassesItsEnds) {
    struct Case {
        int64_t progress, target;
        int percent;
    };
    // Progress of 25 out of 10 stops at 100 and -3 stops at 0. A target of 0 gives a full bar, so
    // it must be handled before any division.
    for (const Case c : {Case{0, 10, 0}, {5, 10, 50}, {10, 10, 100}, {25, 10, 100}, {-3, 10, 0}, {3, 0, 100}}) {
        EXPECT_EQ(progressPercent(c.progress, c.target), c.percent) << c.progress << "/" << c.target;
    }
}

TEST(EventRules, NotesSplitTheirRulesAndShowTheFirstUnclaimedRechargeMilestone) {
    const ActivityRecord record = recordOf(
        "rule { index: 1 ruletype: 1033 rewardstatus: 1 } rule { index: 2 ruletype: 1005 }"
        " rule { index: 3 ruletype: 1033 } rule { index: 4 ruletype: 1040 } rule { index: 5 ruletype: 1033 }");
    // The three lists hold positions counted from 0, chosen by rule type: 1033 is a recharge, 1040
    // an item and 1005 a task. The rule with index 3 therefore appears as 2.
    const NoteRules split = splitNoteRules(record.rules());
    EXPECT_THAT(split.recharge, ElementsAre(0u, 2u, 4u));
    EXPECT_THAT(split.items, ElementsAre(3u));
    EXPECT_THAT(split.tasks, ElementsAre(1u));

    const auto shown = shownMilestone(record.rules(), split.recharge);
    ASSERT_TRUE(shown);
    // Position 0 is already claimed and is passed over, so position 2 is shown although position 4
    // is unclaimed as well.
    EXPECT_EQ(shown->position, 2u);
    EXPECT_FALSE(shown->allClaimed);

    const ActivityRecord allClaimed =
        recordOf("rule { ruletype: 1033 rewardstatus: 1 } rule { ruletype: 1033 rewardstatus: 1 }");
    // With nothing left to claim the last milestone stays on show, marked by allClaimed; only an
    // empty list gives no milestone.
    const auto last = shownMilestone(allClaimed.rules(), {0, 1});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->position, 1u);
    EXPECT_TRUE(last->allClaimed);
    EXPECT_FALSE(shownMilestone(record.rules(), {}));
}

TEST(EventRules, APlaceIsItsPositionAndBandsHoldOnePlaceOrARange) {
    const auto ranking = parsed<ranking::MSG_RANKING_INFO_RESP>(
        "ranker { id: 9001 index: 5 } ranker { id: 7 index: 1 } ranker { id: 9002 }");
    // Id 7 is the second entry, so its place is 2, although its own index says 1.
    EXPECT_EQ(placeOf(ranking, 7), 2);  // the entry's own index is not read
    EXPECT_EQ(placeOf(ranking, 8), std::nullopt);

    struct Case {
        std::string band;
        int place;
        bool holds;
    };
    // Up to index 3 the index itself is the place and conditions are ignored. From there on the
    // two conditions are the first and last place, both included: 7 to 10 holds 7 and 10 but not
    // 11.
    const Case cases[] = {
        {"index: 2", 2, true},
        {"index: 2", 3, false},
        {"index: 3 condition: 1 condition: 50", 7, false},  // the first three are single places
        {"index: 5 condition: 7 condition: 10", 7, true},
        {"index: 5 condition: 7 condition: 10", 10, true},
        {"index: 5 condition: 7 condition: 10", 11, false},
        {"index: 6 condition: 21", 30, false},  // a band without its last rank holds none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandHolds(parsed<activity::ActivityRule>(c.band), c.place), c.holds) << c.band << " at " << c.place;
    }
}

}  // namespace
}  // namespace tarn::test
