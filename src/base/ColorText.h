// Colours from the six hexadecimal digits that tables and markup use.
#pragma once

#include <string_view>

#include "base/Color.h"

namespace tarn {

/// Reads the last six characters, so a leading "#" does no harm. A missing or unreadable pair is 255.
Color g_convertColor(std::string_view text);
/// Reads the first six characters. A missing or unreadable pair is 0.
Color g_getColorOfRGB(std::string_view text);

}  // namespace tarn
