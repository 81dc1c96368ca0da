// The time until the next online gift, in its two largest units.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

/// The glow of a gift that can be claimed, as a UI effect.
inline constexpr int kClaimableEffect = 39;

/// Empty when no time is left.
std::string getLeaveTime(int64_t seconds);

}  // namespace tarn
