#include "data/rules/Purchases.h"

#include <algorithm>
#include <cmath>

namespace tarn {

int64_t purchaseMaximum(const PurchaseLimits& limits) {
    const int64_t bound = limits.maxBuy > 0 ? limits.maxBuy - limits.bought : limits.cap;
    if (bound <= 0) return 0;
    if (limits.price <= 0) return bound;
    return std::clamp<int64_t>(limits.holding / limits.price, 0, bound);
}

int64_t quantityAtOffset(double x, double trackLength, int64_t maximum) {
    if (maximum <= 0 || trackLength <= 0) return 0;
    const double clamped = std::clamp(x, trackLength / static_cast<double>(maximum), trackLength);
    const auto quantity = static_cast<int64_t>(std::floor(clamped / trackLength * static_cast<double>(maximum)));
    return std::clamp<int64_t>(quantity, 1, maximum);
}

double offsetOfQuantity(int64_t quantity, int64_t maximum, double trackLength) {
    if (maximum <= 0) return 0;
    return std::floor(static_cast<double>(std::clamp<int64_t>(quantity, 0, maximum)) / static_cast<double>(maximum) *
                      trackLength);
}

}  // namespace tarn
