/*
 * Finds the plan's run of rows and asks isMilestoneClaimable about each until one can be claimed.
 */
#include "data/rules/Milestones.h"

#include <algorithm>

namespace tarn {

bool hasClaimableMilestone(List<TAB_StageClear> rowsById, int planType, int64_t progress, int64_t claimedIndex) {
    const auto ofThePlan = [planType](const TAB_StageClear& row) { return row.Type == planType; };
    const auto first = std::ranges::find_if(rowsById, ofThePlan);
    // With no row of the plan, `first` is already the end, so the run is empty and the answer
    // false.
    const auto end = std::find_if_not(first, rowsById.end(), ofThePlan);
    return std::any_of(first, end, [&](const TAB_StageClear& milestone) {
        return isMilestoneClaimable(milestone, progress, claimedIndex);
    });
}

}  // namespace tarn
