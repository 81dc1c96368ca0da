// The daily dungeons' rules apart from their screen: what a difficulty's row offers, and what sweeps cost.
#pragma once

#include <cstdint>

namespace tarn {

enum class DungeonRow {
    Sweep,      ///< cleared, within the player's power
    Challenge,  ///< not cleared, within the player's power
    NotOpen,    ///< the player's power is short of it
};
DungeonRow dungeonRowOf(int difficulty, int cleared, int64_t power, int64_t recommended);

/// The row of the forward marker: the next difficulty, or the last once all are cleared.
int forwardDifficulty(int cleared, int difficulties);

/// Only the difficulty after the highest cleared may be fought.
bool mayChallenge(int difficulty, int cleared);

/// The diamonds of buying `attempts` more sweeps of a kind, each at its own step of the kind's ladder.
int64_t boughtSweepsPrice(int kind, int64_t bought, int64_t attempts);

/// Where the list is scrolled so that the last cleared difficulty shows, in percent of its height.
float dungeonListPercent(int cleared, int rows);

}  // namespace tarn
