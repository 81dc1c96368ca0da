// Which first-clear milestones the trial's reward tables list, and how far a line has come, for the tab that shows it;
// and which friend's hero the player may take for the trial.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarn {

/// How far a line has come: from its record, or, when the server lists none for it, from its progress plan.
struct LineProgress {
    int64_t best = 0;     ///< the best level reached
    int64_t current = 0;  ///< where the run stands; the best, for a line known only by its plan
};
struct LineRecordLevels {
    int64_t maxchapterid = 0;
    int64_t curchapterid = 0;
};
LineProgress lineProgress(const std::optional<LineRecordLevels>& record, std::optional<int64_t> planValue);

/// Positions in a series of milestones (its `Param`s in order): the first ten at or beyond `best` when there are ten,
/// else the last ten.
std::vector<size_t> comprehensiveMilestones(std::span<const int64_t> params, int64_t best);
/// The first ten lying beyond `level`; none once all lie at or below it.
std::vector<size_t> raceMilestones(std::span<const int64_t> params, int64_t level);

/// A friend's hero may be up to a fifth stronger than the player.
bool mayTakeLease(int64_t playerPower, int64_t heroPower);

}  // namespace tarn
