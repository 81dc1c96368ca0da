// Which band of the martial arena's rank rewards holds a rank.
#pragma once

#include <cstdint>
#include <optional>

namespace tarn {

/// The first row of TAB_WarArenaRank, in id order, whose bounds hold the rank; none outside 1 to 1000.
std::optional<int> rewardBandOf(uint32_t rank);

}  // namespace tarn
