// Sums of amounts that come from the wire, such as heroes' powers and damage: past the ends of the range they stop
// there rather than wrapping round.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>

namespace tarn {

constexpr int64_t saturatingAdd(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

/// The amounts that `amount` reads from each element, added in order, each sum stopping at the limits.
template <std::ranges::input_range Range, class Amount = std::identity>
constexpr int64_t saturatingSum(Range&& range, Amount amount = {}) {
    int64_t sum = 0;
    for (auto&& element : range) sum = saturatingAdd(sum, std::invoke(amount, element));
    return sum;
}

}  // namespace tarn
