#include "guide/rules/StepRules.h"

namespace tarn {

bool hasReward(const TAB_Guide& row) {
    return !row.u_Reward.empty() && !row.u_Reward[0].empty();
}

std::optional<int> firstStepAfterStage(List<TAB_Guide> rows, int stage) {
    for (const TAB_Guide& row : rows) {
        if (row.Stage > stage) return row.id;
    }
    return std::nullopt;
}

std::optional<int> earliestRewardUpTo(List<TAB_Guide> rows, int step) {
    for (const TAB_Guide& row : rows) {
        if (row.id > step) break;
        if (hasReward(row)) return row.id;
    }
    return std::nullopt;
}

std::optional<int> stepOfLevel(List<TAB_Guide> rows, int64_t level) {
    for (const TAB_Guide& row : rows) {
        if (!row.u_Factor.empty() && row.u_Factor[0] == level) return row.JumpId;
    }
    return std::nullopt;
}

bool dispatchStepPassed(std::span<const OfferedMission> missions, int tutorialMission) {
    bool passed = true;
    for (const OfferedMission& mission : missions) {
        if (mission.configid == tutorialMission) passed = false;
        if (mission.starttime != 0) passed = true;
    }
    return passed;
}

}  // namespace tarn
