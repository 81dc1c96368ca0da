/*
 * Checks that the milestones of each progress plan form an unbroken, rising sequence.
 */
#include "data/tables/MilestoneTable.h"

#include "data/LocalData.h"
#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_StageClear) {
    table.check([](const TAB_StageClear& row, DataCheck& check) {
        // Milestone 3 needs a milestone 2 of the same plan with a smaller Param; an equal one
        // fails. The first has no predecessor and passes whatever the lookup gives.
        const auto before = LocalData::getStageClearData(row.Type, row.RewardIndex - 1);
        check.require(row.RewardIndex == 1 || (before && before->Param < row.Param), row, "Param",
                      "a plan's milestones are numbered from 1 and need more and more");
    });
}

}  // namespace tarn
