// Breaks texts and inline boxes into lines and measures them. It needs no drawing context.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace tarn {

class Font;

/// Add the runs, then arrange(). Its storage is kept across clear(), so a changing text costs no allocation.
/// Inside a layout x grows to the right and y downwards from the top-left corner.
class TextLayout {
public:
    struct Item {
        char32_t character = 0;
        /// None for a box, a picture and the end of a paragraph.
        const Font* font = nullptr;
        /// The path of the picture that stands for a character that no font has (Fonts::pictureOf).
        const std::string* picture = nullptr;
        uint32_t glyph = 0;
        /// Which of the added texts and boxes this belongs to, from 0.
        uint32_t run = 0;
        float width = 0;
        float ascent = 0;
        float descent = 0;
        float x = 0;
        float baseline = 0;
    };

    struct Options {
        /// 0 ends lines only at newlines.
        float wrapWidth = 0;
        HAlign align = HAlign::Left;
        /// Extra room between lines.
        float lineSpacing = 0;
    };

    static float lineHeight(float fontSize);

    void clear();
    void addText(std::string_view text, const TextStyle& style);
    /// Room for a picture, centred on the middle of text of `fontSize`.
    void addBox(Size size, float fontSize);
    void arrange(const Options& options);

    /// The widest line by the height of all lines, in whole units. An empty text has one line of no width.
    Size size() const { return m_size; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    std::span<const Item> items() const { return m_items; }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    size_t endOfLine(size_t begin, float wrapWidth) const;
    float placeLine(size_t begin, size_t end, float top);
    void alignLines(HAlign align);

    std::vector<Item> m_items;
    std::vector<Line> m_lines;
    uint32_t m_runCount = 0;
    float m_lastFontSize = 0;
    Size m_size;
};

/// The size of a text in one style, wrapped at `wrapWidth` unless that is 0.
Size measureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

}  // namespace tarn
