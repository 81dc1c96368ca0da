// An arranged text as quads of the glyph atlas, ready to draw.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace tarn {

class DrawList;
struct DrawState;

/// It is built when it is first drawn, and again after `invalidate()` or when the window's pixel scale has changed.
class TextMesh {
public:
    struct Placement {
        /// Where the layout's top-left corner goes.
        Vec2 topLeft;
        float scale = 1;
    };

    TextMesh() = default;
    /// A copy builds its own quads.
    TextMesh(const TextMesh&) {}
    TextMesh& operator=(const TextMesh&) = delete;

    /// Draws the glyphs of `text` into the atlas at the window's pixel scale, so that its first showing finds them.
    static void warm(std::string_view text, const TextStyle& style);

    void invalidate() { m_pixelScale = 0; }
    /// Builds its quads for the window's pixel scale, unless they stand; whether it built them now.
    bool prepare(const TextLayout& layout, std::span<const TextStyle> styles, const Placement& placement);
    /// `styles` holds one style for each run of the layout.
    void draw(DrawList& list, const DrawState& state, const TextLayout& layout, std::span<const TextStyle> styles,
              const Placement& placement);

private:
    /// One of the copies of a text that are drawn over each other.
    struct Coat {
        Color color;
        float grow = 0;
        Vec2 shift;
    };
    struct Quad {
        /// None for a solid line.
        Texture* page;
        UvRect uv;
        /// In window pixels from the top-left corner, y up.
        Rect area;
        Color color;
    };

    void build(const TextLayout& layout, std::span<const TextStyle> styles, float pixelScale);
    void addGlyph(const TextLayout::Item& item, const TextStyle& style, const Coat& coat);
    void addRule(const TextLayout::Item& item, const TextStyle& style, float aboveBaseline);
    void addPicture(const TextLayout::Item& item, const TextStyle& style);

    std::vector<Quad> m_quads;
    /// Where the glyphs' own colour begins, after their shadows, glows and outlines.
    size_t m_fillFirst = 0;
    std::vector<std::shared_ptr<Texture>> m_pages;
    float m_pixelScale = 0;
};

}  // namespace tarn
