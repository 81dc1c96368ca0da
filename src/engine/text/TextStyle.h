// How a stretch of text looks.
#pragma once

#include <string>

#include "base/Color.h"
#include "engine/Geometry.h"

namespace tarn {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How much of the spare room lies left of, or above, what is aligned.
constexpr float shareBefore(HAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float shareBefore(VAlign align) {
    return static_cast<float>(align) / 2;
}

/// Drawn round the glyphs; it adds nothing to a text's measured size.
struct TextOutline {
    Color color = kBlack;
    float width = 0;

    friend bool operator==(const TextOutline&, const TextOutline&) = default;
};

struct TextShadow {
    Color color = kTransparent;
    Vec2 offset{1, -1};

    friend bool operator==(const TextShadow&, const TextShadow&) = default;
};

struct TextStyle {
    /// The font's file; empty for the default font.
    std::string font;
    float size = 24;
    Color color = kWhite;
    TextOutline outline;
    TextShadow shadow;
    /// A soft halo.
    Color glow = kTransparent;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tarn
