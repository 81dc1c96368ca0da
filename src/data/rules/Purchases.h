// How many pieces of an offer a player may buy at once, and where a quantity stands on a slider.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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
    /// When not empty, the price of each piece in turn from the piece after `bought` on, in place of `price`.
    std::span<const int64_t> ladder;
};

/// 0 when the player cannot pay one piece, or none is left.
int64_t purchaseMaximum(const PurchaseLimits& limits);

/// What `quantity` pieces cost on a ladder of prices when `bought` were bought before: the sum of its steps from the
/// one after them, its last price for every piece past its end. An empty ladder costs nothing.
int64_t ladderCost(std::span<const int64_t> ladder, int64_t bought, int64_t quantity);

/// One, unless nothing can be bought.
constexpr int64_t firstQuantity(int64_t maximum) {
    return maximum >= 1 ? 1 : 0;
}

/// The slider's quantity for a finger `x` from the track's start: never below one piece while there is one.
int64_t quantityAtOffset(double x, double trackLength, int64_t maximum);
/// Where the thumb stands for a quantity, in whole points from the track's start.
double offsetOfQuantity(int64_t quantity, int64_t maximum, double trackLength);

/// For a dialog that tells the player where the bounds are instead of greying its buttons: what a change made of the
/// quantity, and what to say about it.
enum class QuantityNote {
    None,
    AtLeastOne,  ///< pushed up to one piece
    AtMost,      ///< pulled down to the maximum
    NotANumber,  ///< the typed text held something else than digits; the quantity stays
};
struct QuantityChange {
    int64_t quantity = 0;
    QuantityNote note = QuantityNote::None;
    friend bool operator==(const QuantityChange&, const QuantityChange&) = default;
};
/// One piece less: at one piece or below it stays at one and says so (also when it reaches one).
QuantityChange reducedQuantity(int64_t quantity, int64_t maximum);
/// One piece more: past the maximum it stays there and says so.
QuantityChange addedQuantity(int64_t quantity, int64_t maximum);
/// A typed quantity: digits only; nothing typed is none; 0 becomes one piece and more than the maximum the maximum,
/// each said. Those steps weigh what was typed also when the maximum is 0, and the chooser then holds the quantity at
/// none: "0" says that one is the least and "5" that none is the most.
QuantityChange typedQuantity(std::string_view text, int64_t quantity, int64_t maximum);

}  // namespace tarn
