// Where the tutorial goes from a step: the rows it jumps to by stage and level, and the fixed skips' conditions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/tables/GuideTables.h"

namespace tarn {

/// The first step, in id order, of a stage after `stage`; none in the last stage.
std::optional<int> firstStepAfterStage(List<TAB_Guide> rows, int stage);
/// The first step, in id order, with a reward whose id is at most `step`: the one the skip button claims.
std::optional<int> earliestRewardUpTo(List<TAB_Guide> rows, int step);
/// Where a player above the current step's level goes: the successor of the first row of the player's level.
std::optional<int> stepOfLevel(List<TAB_Guide> rows, int64_t level);
bool hasReward(const TAB_Guide& row);
/// The screens that the next `steps` steps from `step` open or work in, in their order, for a player of `level`: a step
/// of a later level waits, so nothing past it comes soon.
std::vector<std::string> screensAhead(List<TAB_Guide> rows, int step, int64_t level, int steps);

/// The dispatch step is passed over when the last mission that decides it, in order, is running, or when the
/// tutorial's mission is not offered at all.
struct OfferedMission {
    int configid = 0;
    int64_t starttime = 0;
};
bool dispatchStepPassed(std::span<const OfferedMission> missions, int tutorialMission);

}  // namespace tarn
