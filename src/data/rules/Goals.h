// When a mission is met, and when a chest on a progress bar can be claimed.
#pragma once

#include "base/ClaimFlags.h"
#include "data/tables/MissionTables.h"

namespace tarn {

constexpr bool isGoalMet(GoalComparison comparison, int64_t progress, int64_t target) {
    return comparison == GoalComparison::PlaceWithin ? progress > 0 && progress <= target : progress >= target;
}

struct ShownProgress {
    int64_t value;
    int64_t target;

    friend bool operator==(const ShownProgress&, const ShownProgress&) = default;
};

/// A place shows as 1/1 or 0/1.
constexpr ShownProgress shownProgress(GoalComparison comparison, int64_t progress, int64_t target) {
    if (comparison != GoalComparison::PlaceWithin) return {progress, target};
    return {isGoalMet(comparison, progress, target) ? 1 : 0, 1};
}

/// In the order in which lists show them.
enum class GoalState { Claimable, NotMet, Claimed };

/// Of the activeness, donation and arena chests; `number` is the chest's bit in `claimWord`.
constexpr GoalState chestState(int number, int64_t needed, int64_t reached, int64_t claimWord) {
    if (g_isFinishByIndex(claimWord, number)) return GoalState::Claimed;
    return reached >= needed ? GoalState::Claimable : GoalState::NotMet;
}

}  // namespace tarn
