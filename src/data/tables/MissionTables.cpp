/*
 * Checks the targets of missions and achievements and the numbering of achievement chains. Both
 * achievement tables share checkGoal, while daily missions have no comparison type and test only
 * their target. Chains are checked pairwise, each row against the one whose id is one lower.
 */
#include "data/tables/MissionTables.h"

#include "data/TableDefinition.h"

namespace tarn {

namespace {

template <class Row>
void checkGoal(const Row& row, DataCheck& check) {
    check.require(row.CompareType == GoalComparison::AtLeast || row.CompareType == GoalComparison::PlaceWithin, row,
                  "CompareType", "expected 1 or 2");
    // Zero cannot serve as a target: AtLeast would be met from the start, and for PlaceWithin 0
    // means no rank yet.
    check.require(row.Progress > 0, row, "Progress", "must be above 0");
}

}  // namespace

TARN_TABLE(TAB_DailyMission) {
    table.refers(&TAB_DailyMission::Jumpid, "TAB_Source");
    table.refers(&TAB_DailyMission::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_DailyMission& row, DataCheck& check) {
        check.require(row.Progress > 0, row, "Progress", "must be above 0");
    });
}

TARN_TABLE(TAB_DailyActive) {
    table.refers(&TAB_DailyActive::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_DailyActive& row, DataCheck& check) {
        check.require(row.Enliven > 0 && row.Enliven <= 100, row, "Enliven", "expected 1 to 100");
    });
}

TARN_TABLE(TAB_Achievement) {
    table.refers(&TAB_Achievement::Jumpid, "TAB_Source");
    table.refers(&TAB_Achievement::Dropid, "TAB_Drop.DropID");
    table.check(checkGoal<TAB_Achievement>);
    table.check([](const TAB_Achievement& row, DataCheck& check) {
        const auto before = g_tab<TAB_Achievement>(row.id - 1);
        // A chain continues only across adjacent ids. If rows 11 and 12 are of group 4 and row 13
        // is of group 5, their indexes must be 1, 2 and 1. A gap in the ids also restarts the
        // count at 1.
        const bool continues = before && before->Group == row.Group;
        check.require(row.Index == (continues ? before->Index + 1 : 1), row, "Index",
                      "the steps of a chain follow each other, numbered from 1");
        // Comparing neighbours is enough to keep Order equal along the whole chain.
        check.require(!continues || row.Order == before->Order, row, "Order", "differs within the chain");
    });
}

TARN_TABLE(TAB_AdvAchievement) {
    table.refers(&TAB_AdvAchievement::Dropid, "TAB_Drop.DropID");
    table.check(checkGoal<TAB_AdvAchievement>);
    table.check([](const TAB_AdvAchievement& row, DataCheck& check) {
        check.require(row.Group >= 1 && row.Group <= 3, row, "Group", "expected 1 to 3");
    });
}

}  // namespace tarn
