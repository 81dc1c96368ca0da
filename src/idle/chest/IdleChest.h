// How full the chest is, by the device's clock, and what a minute adds to it. What it holds is the server's to say.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {

class Node;

/// The chest's animation, as a UI effect.
inline constexpr int kChestEffect = 8;
/// Before that, the chest is not worth opening.
inline constexpr double kLeastChestSeconds = 60;

/// At the player's VIP level; past the table's end, that of its last row.
int64_t chestCapSeconds();
/// Since the chest was emptied; negative when the device's clock is behind.
double secondsSinceClaim();
int64_t accruedSeconds(int64_t cap);
std::string_view chestAnimationAt(double seconds);

/// Fills "Image_icon_1" to 4 with the idle currencies, and the labels `prefix` + 1 to 4 with their rates at that stage.
void drawIdleRates(Node& root, std::string_view prefix, int64_t stage);

}  // namespace tarn
