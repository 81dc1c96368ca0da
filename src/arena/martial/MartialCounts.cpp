/*
 * Turns raw input, typed text or a finger's offset, into a quantity within its bounds, without
 * keeping any state.
 */
#include "arena/martial/MartialCounts.h"

#include <algorithm>
#include <cmath>

namespace tarn {
namespace {
constexpr TextId kNotANumber{6903};
constexpr TextId kAtLeastOne{1100};
constexpr TextId kAtMost{1101};
}  // namespace

TypedBattles typedBattles(std::string_view text, int64_t limit) {
    if (text.empty()) return {0, std::nullopt};
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {.toast = kNotANumber};
    // Digits past any count a player holds read as more than the limit.
    int64_t value = 0;
    // Capping at each digit keeps the product far inside int64_t, so a very long entry cannot
    // overflow.
    for (const char digit : text) value = std::min<int64_t>(value * 10 + (digit - '0'), int64_t{1} << 40);
    if (value == 0) return {1, kAtLeastOne};
    if (value > limit) return {limit, kAtMost};
    return {value, std::nullopt};
}

int64_t attemptsAtOffset(double x, double trackLength, int64_t purchasable) {
    if (purchasable <= 0 || trackLength <= 0) return 0;
    const double step = trackLength / static_cast<double>(purchasable);
    const double clamped = std::clamp(x, step, trackLength);
    // With a track of 200 and 4 to buy, x = 120 gives 2.4 and so 3. The small subtraction keeps a
    // finger exactly on a step, x = 100, at 2 when rounding lands a hair above it.
    const auto quantity =
        static_cast<int64_t>(std::ceil(clamped / trackLength * static_cast<double>(purchasable) - 1e-9));
    return std::clamp<int64_t>(quantity, 1, purchasable);
}

}  // namespace tarn
