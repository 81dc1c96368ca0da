/*
 * Maps each character of the text to a cell of one picture strip by its distance from the first
 * character. Measuring and drawing walk the same cells, so the widget's size matches what is
 * drawn.
 */
#include "engine/widgets/DigitLabel.h"

#include "base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

DigitLabel::DigitLabel(std::string_view font, std::string_view text) : m_text(text) {
    setFont(font);
}

void DigitLabel::setFont(std::string_view picture) {
    m_strip = Textures::current().picture(picture);
    m_cell = {m_strip.size.width / kFontCharacters.size(), m_strip.size.height};
    m_first = kFontCharacters.front();
    measure();
}

void DigitLabel::setStrip(std::string_view picture, Size cell, char32_t first) {
    m_strip = Textures::current().picture(picture);
    m_cell = cell;
    m_first = first;
    measure();
}

void DigitLabel::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    measure();
}

void DigitLabel::forEachCell(auto visit) const {
    if (!m_strip || Rect::of(m_cell).empty()) return;
    for (std::string_view rest = m_text; !rest.empty();) {
        // Subtracted as floats, so a character before `m_first` gives a negative index instead of
        // wrapping round. In a font strip 150 wide, '5' is 10 after '+', so its cell starts at x =
        // 100.
        const float index = static_cast<float>(takeCodePoint(rest)) - static_cast<float>(m_first);
        const Rect cell{index * m_cell.width, m_strip.size.height - m_cell.height, m_cell.width, m_cell.height};
        // Testing the cell's centre lets the last cell pass even if rounding pushes its right edge
        // past the strip.
        if (index >= 0 && cell.center().x < m_strip.size.width) visit(cell);
    }
}

void DigitLabel::measure() {
    float width = 0;
    forEachCell([&](const Rect& cell) { width += cell.width; });
    setSize({width, m_cell.height});
}

void DigitLabel::drawWidget(DrawList& list, const DrawState& state) {
    Rect area = Rect::of(m_cell);
    forEachCell([&](const Rect& cell) {
        list.addPicture(m_strip.part(cell), area, state);
        area.x += cell.width;
    });
}

}  // namespace tarn
