// The loaded fonts and the atlas of their glyphs.
#pragma once

#include <memory>
#include <string_view>

#include "base/Service.h"
#include "base/Strings.h"
#include "engine/text/GlyphAtlas.h"

namespace tarn {

inline constexpr std::string_view kDefaultFont = "res/font/fangzheng.ttf";
inline constexpr std::string_view kDisplayFont = "res/font/kuhei.ttf";

/// Fonts load on first use and stay.
class Fonts : public Service<Fonts> {
public:
    /// "" is the default font, which also stands in for one that cannot be loaded (that is reported once). Fails when
    /// there is no font at all.
    const Font& get(std::string_view path);
    /// `preferred`, or another font when only that has the character.
    const Font& withGlyph(const Font& preferred, char32_t character);

    GlyphAtlas& atlas() { return m_atlas; }

private:
    const Font* find(std::string_view path);

    StringMap<std::unique_ptr<Font>> m_fonts;
    GlyphAtlas m_atlas;
};

}  // namespace tarn
