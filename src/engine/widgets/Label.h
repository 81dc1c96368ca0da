// A text in one style.
#pragma once

#include "engine/text/NumberText.h"
#include "engine/widgets/TextWidget.h"

namespace tarn {

class Label : public TextWidget {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});

    /// Cheap enough for every frame, and free when the text is the same.
    void setText(std::string_view text);
    void setText(Number auto number) { setText(NumberText(number).view()); }
    const std::string& text() const { return m_text; }

    const TextStyle& style() const { return m_style; }
    /// A font file; "" for the default font.
    void setFont(std::string_view path);
    const std::string& font() const { return m_style.font; }
    void setFontSize(float size);
    float fontSize() const { return m_style.size; }
    void setTextColor(Color color);
    Color textColor() const { return m_style.color; }
    void setOutline(Color color, float width = 1);
    void setShadow(Color color, Vec2 offset = {1, -1});
    /// Removes outline, shadow and glow.
    void clearEffects();

    /// Use `setTextColor`. A node's colour would tint the text's own colour and its outline, which is rarely meant;
    /// where it is, call `Node::setColor`.
    void setColor(Color) = delete;

protected:
    Node* copy() const override { return new Label(*this); }
    std::span<const TextStyle> runStyles() const override { return {&m_style, 1}; }

private:
    void measure();

    std::string m_text;
    TextStyle m_style;
};

}  // namespace tarn
