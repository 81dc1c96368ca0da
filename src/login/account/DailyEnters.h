// Counts how often a player has entered the game today; red dots that a click dismisses until the next login use it.
#pragma once

#include <cstdint>

namespace tarn {

void countDailyEnter(uint64_t playerId);

}  // namespace tarn
