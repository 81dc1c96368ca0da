#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace tarn {
namespace {

// Shares of the font size. They are the same for every font, so that changing a font never moves a layout.
constexpr float kLineHeight = 1.2f;
constexpr float kMiddleAboveBaseline = 0.36f;

constexpr float kWidthTolerance = 0.01f;

/// A picture in the place of a character takes its side and a little room on either side, as a glyph does.
constexpr float kPictureAdvance = 1.1f;

/// The five skin tones that may follow a face: its picture has one look, and takes them in.
bool isSkinTone(char32_t character) {
    return character >= 0x1f3fb && character <= 0x1f3ff;
}

TextLayout::Item centredOnText(float height, float fontSize) {
    const float ascent = height / 2 + fontSize * kMiddleAboveBaseline;
    return {.ascent = ascent, .descent = height - ascent};
}

}  // namespace

float TextLayout::lineHeight(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

void TextLayout::clear() {
    m_items.clear();
    m_lines.clear();
    m_runCount = 0;
    m_lastFontSize = 0;
    m_size = {};
}

void TextLayout::addText(std::string_view text, const TextStyle& style) {
    const uint32_t run = m_runCount++;
    m_lastFontSize = std::max(0.f, style.size);
    if (text.empty() || !(style.size > 0)) return;

    Fonts& fonts = Fonts::current();
    const Font& preferred = fonts.get(style.font);
    while (!text.empty()) {
        Item item = centredOnText(lineHeight(style.size), style.size);
        item.run = run;
        item.character = takeCodePoint(text);
        if (item.character == '\t') item.character = ' ';
        if (item.character != '\n') {
            if (isInvisible(item.character)) continue;
            item.font = &fonts.withGlyph(preferred, item.character);
            const Font::Glyph glyph = item.font->glyph(item.character);
            item.glyph = glyph.index;
            item.width = glyph.advance * style.size;
            if (glyph.index == 0) {
                if (isSkinTone(item.character) && !m_items.empty() && m_items.back().picture &&
                    m_items.back().run == run) {
                    continue;
                }
                // Without a glyph or a picture, the font's box shows that something was written.
                if ((item.picture = fonts.pictureOf(item.character))) {
                    item.font = nullptr;
                    item.width = kPictureAdvance * style.size;
                }
            }
        }
        m_items.push_back(item);
    }
}

void TextLayout::addBox(Size size, float fontSize) {
    Item item = centredOnText(size.height, fontSize);
    item.character = kInlineBox;
    item.run = m_runCount++;
    item.width = size.width;
    m_items.push_back(item);
}

void TextLayout::arrange(const Options& options) {
    m_lines.clear();
    float top = 0;
    for (size_t begin = 0; begin < m_items.size(); begin = m_lines.back().end) {
        top += placeLine(begin, endOfLine(begin, options.wrapWidth), top) + options.lineSpacing;
    }
    if (m_items.empty() || m_items.back().character == '\n') {
        m_lines.push_back({m_items.size(), m_items.size()});
        top += lineHeight(m_lastFontSize) + options.lineSpacing;
    }
    const float widest = std::ranges::max(m_lines, {}, &Line::width).width;
    m_size = {std::max(0.f, std::ceil(widest - kWidthTolerance)), std::round(top - options.lineSpacing)};
    alignLines(options.align);
}

size_t TextLayout::endOfLine(size_t begin, float wrapWidth) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < m_items.size(); ++i) {
        const char32_t character = m_items[i].character;
        if (character == '\n') return i + 1;
        width += m_items[i].width;
        if (wrapWidth <= 0 || i == begin) continue;
        if (canBreakBetween(m_items[i - 1].character, character)) lastBreak = i;
        if (width > wrapWidth + kWidthTolerance && !isBlank(character)) return lastBreak > begin ? lastBreak : i;
    }
    return m_items.size();
}

/// Returns the line's height.
float TextLayout::placeLine(size_t begin, size_t end, float top) {
    const std::span line(m_items.data() + begin, end - begin);
    const float ascent = std::ranges::max(line, {}, &Item::ascent).ascent;
    const float descent = std::ranges::max(line, {}, &Item::descent).descent;
    float x = 0;
    float inked = 0;
    for (Item& item : line) {
        item.x = x;
        item.baseline = top + ascent;
        x += item.width;
        if (!isBlank(item.character)) inked = x;
    }
    // Blanks hang over the end of a wrapped line, but count where the writer put them last.
    const bool wrapped = end < m_items.size() && line.back().character != '\n';
    m_lines.push_back({begin, end, wrapped ? inked : x});
    return ascent + descent;
}

void TextLayout::alignLines(HAlign align) {
    if (align == HAlign::Left) return;
    for (const Line& line : m_lines) {
        const float shift = (m_size.width - line.width) * shareBefore(align);
        for (size_t i = line.begin; i < line.end; ++i) m_items[i].x += shift;
    }
}

Size measureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextLayout layout;
    layout.addText(text, style);
    layout.arrange({.wrapWidth = wrapWidth});
    return layout.size();
}

}  // namespace tarn
