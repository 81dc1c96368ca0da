// How many pieces of an offer a player may buy at once, and where a quantity stands on a slider.
#pragma once

#include <cstdint>

namespace tarn {

struct PurchaseLimits {
    /// Of the currency that the offer takes.
    int64_t holding = 0;
    /// Of one piece; 0 costs nothing, so only the limits bound it.
    int64_t price = 0;
    /// Pieces that the offer allows in its period; 0 is no limit.
    int64_t maxBuy = 0;
    int64_t bought = 0;
    /// The most that one purchase takes of an offer without a limit.
    int64_t cap = 0;
};

/// 0 when the player cannot pay one piece, or none is left.
int64_t purchaseMaximum(const PurchaseLimits& limits);

/// One, unless nothing can be bought.
constexpr int64_t firstQuantity(int64_t maximum) {
    return maximum >= 1 ? 1 : 0;
}

/// The slider's quantity for a finger `x` from the track's start: never below one piece while there is one.
int64_t quantityAtOffset(double x, double trackLength, int64_t maximum);
/// Where the thumb stands for a quantity, in whole points from the track's start.
double offsetOfQuantity(int64_t quantity, int64_t maximum, double trackLength);

}  // namespace tarn
