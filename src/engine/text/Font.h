// One typeface: the advances of its glyphs and their pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarn {

/// Everything that decides what a glyph's picture looks like. Lengths are in window pixels.
struct GlyphShape {
    uint32_t index = 0;
    float size = 0;
    /// How far the shape is grown all round, to be drawn behind the plain one.
    float outline = 0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const GlyphShape&, const GlyphShape&) = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen's place on the baseline to the top-left corner; right and up.
    int left = 0;
    int top = 0;
    /// One byte a pixel, top row first.
    std::vector<uint8_t> coverage;
};

class Font {
public:
    struct Glyph {
        /// 0 when the font lacks the character.
        uint32_t index = 0;
        /// As a share of the font size. Unhinted, so that a text measures the same in every window.
        float advance = 0;
    };

    /// Fails, naming the file, when the bytes are no scalable font.
    Font(const std::string& name, std::string bytes);
    ~Font();

    Glyph glyph(char32_t character) const;
    /// Empty for a blank, and for a glyph that cannot be drawn.
    GlyphBitmap rasterize(const GlyphShape& shape) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
};

}  // namespace tarn
