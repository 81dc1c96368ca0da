/*
 * Holds one string and one style and feeds them to the inherited layout as a single run. Changes
 * of text, font or size lay it out again through `measure`; colours and effects leave the measured
 * size alone and need only `restyle`.
 */
#include "engine/widgets/Label.h"

namespace tarn {

Label::Label(std::string_view text, TextStyle style) : m_text(text), m_style(std::move(style)) {
    measure();
}

void Label::measure() {
    layout().clear();
    layout().addText(m_text, m_style);
    arrange();
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    measure();
}

void Label::setFont(std::string_view path) {
    if (path == m_style.font) return;
    m_style.font = path;
    measure();
}

void Label::setFontSize(float size) {
    // Stores the new size and compares the old one, so an equal size costs no new layout.
    if (std::exchange(m_style.size, size) != size) measure();
}

void Label::setTextColor(Color color) {
    if (std::exchange(m_style.color, color) != color) restyle();
}

void Label::setOutline(Color color, float width) {
    m_style.outline = {color, width};
    restyle();
}

void Label::setShadow(Color color, Vec2 offset) {
    m_style.shadow = {color, offset};
    restyle();
}

void Label::clearEffects() {
    m_style.outline = {};
    m_style.shadow = {};
    m_style.glow = kTransparent;
    restyle();
}

}  // namespace tarn
