// A rough width of a text, without its font. `measureText` gives the true one.
#pragma once

#include <string_view>

namespace tarn {

/// `fontSize` for each character of several bytes, and 1 for any other.
float g_getWigthForFont(std::string_view text, float fontSize);

}  // namespace tarn
