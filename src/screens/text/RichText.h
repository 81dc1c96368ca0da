// A label that shows markup (Markup.h), and the ways to put one in the place of a layout's plain label.
#pragma once

#include <optional>

#include "engine/widgets/RichLabel.h"
#include "screens/text/Markup.h"

namespace tarn {

class Label;

/// It grows with its content; `setTextArea({width, 0})` makes it wrap.
class RichText : public RichLabel {
public:
    static constexpr float kDefaultFontSize = 16;

    /// `style` gives the font and the effects of every run; their colours come from the markup.
    explicit RichText(std::string_view markup = {}, TextStyle style = {.size = kDefaultFontSize});

    /// Free when the text is the same; a text of the same runs and styles (new digits in a countdown) changes in place.
    void setString(std::string_view markup);
    /// With the white marker that stands for a missing first one.
    const std::string& getString() const { return m_content; }
    /// Takes effect at the next change of the text.
    void setEffect(TextStyle style) {
        m_style = std::move(style);
        m_restyled = true;
    }

protected:
    Node* copy() const override { return new RichText(*this); }

private:
    void addRun(const MarkupRun& run, std::optional<float> pictureHeight);
    bool keepsShape(std::span<const MarkupRun> runs, std::span<const MarkupRun> before) const;

    std::string m_content;
    TextStyle m_style;
    /// The runs of the text shown and of the one before, taking turns.
    MarkupReader m_readers[2];
    size_t m_reader = 0;
    std::optional<float> m_pictureHeight;
    bool m_restyled = false;
};

struct RichTextOptions {
    /// An outline in this colour; by default the label's own effects are kept.
    std::optional<Color> outline;
    /// Wraps at the width of the label's text area, or else of the label.
    bool wrap = false;
};

/// Hides the label and shows the markup in its place, with its font, under its name plus "_rich". Called again for the
/// same label, it changes the text.
RichText& g_createRichLabelByCopy(Label& label, std::string_view markup, const RichTextOptions& options = {});
inline RichText& g_replaceRichText(Label& label, std::string_view markup = {}) {
    return g_createRichLabelByCopy(label, markup);
}

/// A rich label with the font and width of a template label, and as tall as its text: an item for a list.
RichText& createParagraph(const Label& model, std::string_view markup);

/// A rich label in the body font, without a parent yet. A `width` makes it wrap.
RichText& g_createRichLabel(std::string_view markup, float fontSize, float width = 0);

}  // namespace tarn
