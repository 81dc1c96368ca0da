// Lenient ways to get a number out of a stored text or a name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarn {

/// 0 for the empty text, which is what an absent setting reads as; nothing for a text that is no number.
std::optional<double> tonumberEx(std::string_view text);
/// The digits after the last ".", in their order: 648 for "com.shop.gem648". 0 when there are none, or too many.
int64_t g_getNumberFromString(std::string_view text);

}  // namespace tarn
