// Texts in several styles and inline pictures, laid out left to right as one paragraph.
#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/TextWidget.h"

namespace tarn {

class RichLabel : public TextWidget {
public:
    struct Element {
        /// The text, or the name of the picture.
        std::string content;
        /// Kept for the label's owner; touching it does nothing.
        std::string link;
        bool isPicture = false;
        Picture picture;
        /// The size it is drawn at: its own, or less to sit within a line of words.
        Size size;
    };

    /// A newline starts a new line.
    void addText(std::string_view text, const TextStyle& style, std::string_view link = {});
    /// A file or a sheet frame at its own size, or no taller than `maxHeight` (keeping its proportions) when one is
    /// given. One that cannot be loaded is reported and takes no room.
    void addPicture(std::string_view name, std::string_view link = {}, std::optional<float> maxHeight = {});
    void clear();
    /// A label that is only measured and never drawn sizes its pictures from their files rather than decoding them.
    void setMeasuredOnly(bool measured) { m_measuredOnly = measured; }

    std::span<const Element> elements() const { return m_elements; }
    const TextStyle& styleOf(size_t element) const;
    /// The texts of all elements, joined.
    std::string plainText() const;

protected:
    Node* copy() const override { return new RichLabel(*this); }
    std::span<const TextStyle> runStyles() const override { return m_styles; }
    void drawWidget(DrawList& list, const DrawState& state) override;

    /// Changes the words of a text element in the storage it has, keeping its style and link; `relayout()` then
    /// arranges them. A text that keeps its runs and styles changes in this way without allocating.
    void rewrite(size_t element, std::string_view text);
    void relayout();

private:
    std::vector<Element> m_elements;
    std::vector<TextStyle> m_styles;
    bool m_measuredOnly = false;
};

}  // namespace tarn
