// The quantities of the martial arena's two dialogs: how many automatic battles (typed or stepped, from 1 to what the
// player holds) and how many attempts to buy on a slider.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/TextId.h"

namespace tarn {

/// What a typed entry makes of the quantity: a new one, or none where it stays as it was; and the toast that says why.
struct TypedBattles {
    std::optional<int64_t> quantity;
    std::optional<TextId> toast;
};
/// Only digits are read; 0 is raised to 1, and more than `limit` is lowered to it. An empty entry reads as 0.
TypedBattles typedBattles(std::string_view text, int64_t limit);

/// The slider's quantity for a finger `x` from the track's start: the whole step that it has reached into, never below
/// one while there is any to buy.
int64_t attemptsAtOffset(double x, double trackLength, int64_t purchasable);

/// The price of one attempt, shown by the dialog; the server charges.
inline constexpr int64_t kAttemptPrice = 20;

}  // namespace tarn
