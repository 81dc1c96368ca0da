// Colours from the six hexadecimal digits that tables and markup use.
#pragma once

#include <optional>
#include <string_view>

#include "base/Color.h"

namespace tarn {

/// Reads the last six characters, so a leading "#" does no harm. A missing or unreadable pair is 255.
Color g_convertColor(std::string_view text);
/// Reads the first six characters. A missing or unreadable pair is 0.
Color g_getColorOfRGB(std::string_view text);

/// A colour as four parts from 0 to 1, as shaders take it.
struct FloatColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(FloatColor, FloatColor) = default;
};

/// Red, green and blue of `color` over 255, and a full alpha whatever its own; no colour is white.
FloatColor g_3bTo4f(std::optional<Color> color);

}  // namespace tarn
