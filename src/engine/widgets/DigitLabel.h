// One line of picture digits: damage numbers, power, counters.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/NumberText.h"
#include "engine/widgets/Widget.h"

namespace tarn {

/// It has the size of its text. A character that its picture lacks is left out.
class DigitLabel : public Widget {
public:
    /// What the picture of a digit font holds, in equal cells from left to right.
    static constexpr std::string_view kFontCharacters = "+,-./0123456789";

    DigitLabel() = default;
    explicit DigitLabel(std::string_view font, std::string_view text = {});

    /// A picture of `kFontCharacters`, such as "res/fnt/fight_1.png".
    void setFont(std::string_view picture);
    /// Any other row of equal cells, which stand for consecutive characters from `first` on.
    void setStrip(std::string_view picture, Size cell, char32_t first = '0');

    void setText(std::string_view text);
    void setText(Number auto number) { setText(NumberText(number).view()); }
    const std::string& text() const { return m_text; }

protected:
    Node* copy() const override { return new DigitLabel(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    /// Calls `visit` with the cell of each character that has one.
    void forEachCell(auto visit) const;
    void measure();

    Picture m_strip;
    Size m_cell;
    char32_t m_first = '0';
    std::string m_text;
};

}  // namespace tarn
