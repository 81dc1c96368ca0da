// What the exchange pages read of an activity currency: how much of it the player holds and its picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// The items 80031 to 80036 stand for the six counters of the player record; any other item holds none.
int64_t ownedCurrency(int itemId);
/// Absent when the item has no icon.
std::optional<std::string> currencyPicture(int itemId);

}  // namespace tarn
