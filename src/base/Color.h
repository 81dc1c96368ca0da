// A colour of four bytes.
#pragma once

#include <cstdint>

namespace tarn {

// Holds a colour as four bytes, opaque white unless told otherwise, and builds the common
// constants at compile time. withAlpha returns a changed copy and leaves the original alone.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(uint32_t value, uint8_t alpha = 255) {
        // Each cast keeps the lowest byte: 0x336699 gives 0x33, 0x66 and 0x99.
        return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
                alpha};
    }
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite = Color::rgb(0xffffff);
inline constexpr Color kBlack = Color::rgb(0x000000);
inline constexpr Color kTransparent = Color::rgb(0x000000, 0);

}  // namespace tarn
