// Where experience takes a player, and when a fast battle would overflow the adventure value.
#pragma once

#include <cstdint>

namespace tarn {

struct LevelProgress {
    int level = 1;
    int64_t exp = 0;  ///< towards the next level

    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

/// Each level crossed takes its own `Exp`; the top level keeps what is left.
LevelProgress gainExperience(LevelProgress progress, int64_t gain);

/// A fast battle pays this many minutes of idle income.
inline constexpr int kFastBattleMinutes = 120;

/// Whether a fast battle at the stage with that idle drop would take the adventure value past the level's cap.
bool fastBattleOverflowsRisk(int playerLevel, int64_t riskHeld, int idleDropId);

}  // namespace tarn
