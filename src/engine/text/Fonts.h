// The loaded fonts and the atlas of their glyphs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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

    /// A picture drawn in the place of a character that no font has, such as an emoji: a square of the text's size.
    void setPicture(char32_t character, std::string path) { m_pictures[character] = std::move(path); }
    /// The picture's path, or null when the character has none. Asked only for characters that no font has.
    const std::string* pictureOf(char32_t character) const {
        const auto found = m_pictures.find(character);
        return found == m_pictures.end() ? nullptr : &found->second;
    }

    GlyphAtlas& atlas() { return m_atlas; }

private:
    const Font* find(std::string_view path);

    StringMap<std::unique_ptr<Font>> m_fonts;
    /// Its nodes stay where they are, so a layout may point at a path.
    std::unordered_map<char32_t, std::string> m_pictures;
    GlyphAtlas m_atlas;
};

}  // namespace tarn
