// When a reward along a progress plan can be claimed.
#pragma once

#include "data/tables/MilestoneTable.h"

namespace tarn {

/// `claimedIndex` is the RewardIndex of the plan's last claimed reward.
constexpr bool isMilestoneClaimable(const TAB_StageClear& milestone, int64_t progress, int64_t claimedIndex) {
    return claimedIndex < milestone.RewardIndex && progress >= milestone.Param;
}

/// Whether the plan has a claimable reward, for its red dot. `rowsById` are the rows in ascending order of id; the
/// rewards weighed are the run that begins with the plan's first row and ends before the next row of another plan.
/// The rows of a plan stand together in the table, so a later row of the plan after a gap is not weighed.
bool hasClaimableMilestone(List<TAB_StageClear> rowsById, int planType, int64_t progress, int64_t claimedIndex);

}  // namespace tarn
