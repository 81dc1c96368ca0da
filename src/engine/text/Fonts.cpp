/*
 * Loads fonts on demand and keeps each result under its path, with the default and then the
 * display font as fallbacks.
 */
#include "engine/text/Fonts.h"

#include "engine/Assets.h"

namespace tarn {

const Font* Fonts::find(std::string_view path) {
    if (const auto known = m_fonts.find(path); known != m_fonts.end()) return known->second.get();
    // The entry exists before the load begins, so a font that fails to load leaves a null here,
    // which later calls return without another attempt.
    std::unique_ptr<Font>& font = m_fonts[std::string(path)];
    guarded([&] { font = std::make_unique<Font>(std::string(path), Assets::current().require(path)); });
    return font.get();
}

const Font& Fonts::get(std::string_view path) {
    for (const std::string_view candidate : {path, kDefaultFont, kDisplayFont}) {
        if (candidate.empty()) continue;
        if (const Font* font = find(candidate)) return *font;
    }
    fail("{}: there is no font to write with", kDefaultFont);
}

const Font& Fonts::withGlyph(const Font& preferred, char32_t character) {
    if (preferred.glyph(character).index != 0) return preferred;
    for (const std::string_view candidate : {kDefaultFont, kDisplayFont}) {
        const Font* font = find(candidate);
        if (font && font->glyph(character).index != 0) return *font;
    }
    // The caller then gets index 0 for the character from `preferred` itself.
    return preferred;
}

}  // namespace tarn
