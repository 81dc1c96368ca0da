/*
 * Bounds how many pieces can be bought, and converts between quantities, slider offsets and typed
 * text. purchaseMaximum prices a ladder through ladderCost; the slider and chooser functions take
 * the maximum as an argument. Nothing is held between calls.
 */
#include "data/rules/Purchases.h"

#include <algorithm>
#include <cmath>

namespace tarn {

int64_t purchaseMaximum(const PurchaseLimits& limits) {
    const int64_t bound = limits.maxBuy > 0 ? limits.maxBuy - limits.bought : limits.cap;
    if (bound <= 0) return 0;
    if (!limits.ladder.empty()) {
        int64_t affordable = 0;
        // Adds pieces one at a time until the next is too dear. Ladder {10, 20, 30} with 1 bought
        // and 55 held: the cost runs 20, 50, 80, so 2 are affordable.
        for (int64_t cost = 0; affordable < bound; ++affordable) {
            cost += ladderCost(limits.ladder, limits.bought + affordable, 1);
            if (cost > limits.holding) break;
        }
        return affordable;
    }
    // Also keeps a zero divisor out of the division below.
    if (limits.price <= 0) return bound;
    return std::clamp<int64_t>(limits.holding / limits.price, 0, bound);
}

int64_t ladderCost(std::span<const int64_t> ladder, int64_t bought, int64_t quantity) {
    if (ladder.empty() || quantity <= 0) return 0;
    const auto steps = static_cast<int64_t>(ladder.size());
    const int64_t first = std::max<int64_t>(bought, 0);
    int64_t cost = 0;
    // The index counts from 0, so `bought` itself points at the next piece's price.
    for (int64_t piece = first; piece < first + quantity; ++piece) cost += ladder[std::min(piece, steps - 1)];
    return cost;
}

int64_t quantityAtOffset(double x, double trackLength, int64_t maximum) {
    if (maximum <= 0 || trackLength <= 0) return 0;
    // On a track of 200 with a maximum of 4, x = 120 gives 2.4, so 2 pieces.
    const double clamped = std::clamp(x, trackLength / static_cast<double>(maximum), trackLength);
    const auto quantity = static_cast<int64_t>(std::floor(clamped / trackLength * static_cast<double>(maximum)));
    // Floating-point rounding may leave the first piece just under 1, which floors to 0; this
    // brings it back.
    return std::clamp<int64_t>(quantity, 1, maximum);
}

double offsetOfQuantity(int64_t quantity, int64_t maximum, double trackLength) {
    if (maximum <= 0) return 0;
    return std::floor(static_cast<double>(std::clamp<int64_t>(quantity, 0, maximum)) / static_cast<double>(maximum) *
                      trackLength);
}

QuantityChange reducedQuantity(int64_t quantity, int64_t maximum) {
    if (maximum <= 0) return {};
    const int64_t less = quantity - 1;
    if (less <= 1) return {1, QuantityNote::AtLeastOne};
    // A quantity far above the maximum drops straight to it, without a note.
    return {std::min(less, maximum)};
}

QuantityChange addedQuantity(int64_t quantity, int64_t maximum) {
    if (maximum <= 0) return {};
    const int64_t more = quantity + 1;
    if (more > maximum) return {maximum, QuantityNote::AtMost};
    return {std::max<int64_t>(more, 1)};
}

QuantityChange typedQuantity(std::string_view text, int64_t quantity, int64_t maximum) {
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return {quantity, QuantityNote::NotANumber};
    // Has to be tested apart, since all_of holds for an empty text.
    if (text.empty()) return {};
    // Leading zeros say nothing; a number longer than any maximum is past it.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    if (digits.empty()) return {1, QuantityNote::AtLeastOne};
    // Eighteen digits always fit in int64_t, so the loop below cannot overflow.
    if (digits.size() > 18) return {maximum, QuantityNote::AtMost};
    int64_t typed = 0;
    for (const char digit : digits) typed = typed * 10 + (digit - '0');
    if (typed > maximum) return {maximum, QuantityNote::AtMost};
    return {typed};
}

}  // namespace tarn
