/*
 * Builds the elements of a rich text from markup and keeps them where only words change. setString
 * reads the new runs, compares them with the previous ones and the elements shown, then either
 * rewrites the words in place or clears everything and calls addRun for each run. Two readers take
 * turns so that old and new runs exist side by side. The free functions at the end create rich
 * texts styled after a label or in the body font.
 */
#include "screens/text/RichText.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {
/// How tall an icon among words may be, in font sizes.
constexpr float kInlinePictureLines = 1.4f;

/// Markup may come from another player, so a picture must be a PNG inside the game's own resources.
bool isShowable(const MarkupRun& image) {
    const std::string_view path = image.content;
    const bool isFile = path.find('/') != std::string_view::npos;
    // A file is named with a "/" and a frame without one. "res/a.png" marked as a frame is
    // refused, and so is a bare "a.png" marked as a file.
    if (isFile == image.isFrame) return false;
    return image.isFrame ? path.ends_with(".png") && Textures::current().hasPicture(path) : isShippedPicture(path);
}
}  // namespace

RichText::RichText(std::string_view markup, TextStyle style) : m_style(std::move(style)) {
    setString(markup);
}

void RichText::setString(std::string_view markup) {
    // A view into m_content would be overwritten by the assign below, so such a text is copied
    // first. The second call gets the copy and does not come back here.
    if (!markup.empty() && markup.data() >= m_content.data() && markup.data() < m_content.data() + m_content.size()) {
        const std::string own(markup);
        return setString(own);
    }
    static const std::string escapedHash = literalText("#");
    static const std::string whiteMarker = colorMarker(kWhite);
    // Text that starts with words gets a white marker in front; an escaped "#" at the start counts
    // as words.
    const std::string_view prefix =
        markup.starts_with("#") && !markup.starts_with(escapedHash) ? std::string_view() : whiteMarker;
    // Compares with prefix and markup joined, without building the joined string.
    if (m_content.size() == prefix.size() + markup.size() && m_content.starts_with(prefix) &&
        m_content.ends_with(markup))
        return;
    m_content.assign(prefix).append(markup);

    const std::span<const MarkupRun> before = m_readers[m_reader].runs();
    // The other reader takes the new text, because reading with the same one would overwrite the
    // runs that before points to.
    m_reader = 1 - m_reader;
    const std::span<const MarkupRun> runs = m_readers[m_reader].read(m_content);
    // An icon among words is an inline glyph and keeps to the line; a picture on its own (a sticker) keeps its size.
    const bool hasWords = std::ranges::any_of(runs, [](const MarkupRun& run) {
        return !run.isImage && run.content.find_first_not_of(" \n") != std::string::npos;
    });
    // At font size 20 an icon among words is 28 high. Without words there is no height, and the
    // picture keeps its own.
    const std::optional<float> pictureHeight =
        hasWords ? std::optional(std::round(m_style.size * kInlinePictureLines)) : std::nullopt;
    // Pictures need no rewrite here, as keepsShape has found their content unchanged.
    if (!m_restyled && pictureHeight == m_pictureHeight && keepsShape(runs, before)) {
        for (size_t i = 0; i < runs.size(); ++i) {
            if (!runs[i].isImage) rewrite(i, runs[i].content);
        }
        return relayout();
    }
    m_restyled = false;
    m_pictureHeight = pictureHeight;
    clear();
    for (const MarkupRun& run : runs) addRun(run, pictureHeight);
}

/// Whether the elements shown, built from `before`, stand for `runs` once their words change.
bool RichText::keepsShape(std::span<const MarkupRun> runs, std::span<const MarkupRun> before) const {
    const std::span<const Element> shown = elements();
    // A picture that addRun refused has no element, so the counts differ and the text is rebuilt.
    // Otherwise index i would pair a run with the wrong element.
    if (runs.size() != before.size() || runs.size() != shown.size()) return false;
    for (size_t i = 0; i < runs.size(); ++i) {
        const MarkupRun& run = runs[i];
        const Element& element = shown[i];
        const std::string_view link = run.link ? std::string_view(*run.link) : std::string_view();
        if (run.isImage != before[i].isImage || run.isFrame != before[i].isFrame || run.link != before[i].link ||
            element.isPicture != run.isImage || element.link != link)
            return false;
        // Only words may differ: going from "HP 10" to "HP 9" in one colour keeps the elements,
        // while a new colour, underline or picture does not.
        if (run.isImage ? element.content != run.content || before[i].content != run.content
                        : styleOf(i).color != run.color || styleOf(i).underline != run.underline ||
                              run.color != before[i].color || run.underline != before[i].underline)
            return false;
    }
    return true;
}

void RichText::addRun(const MarkupRun& run, std::optional<float> pictureHeight) {
    if (!run.isImage) {
        TextStyle style = m_style;
        style.color = run.color;
        style.underline = run.underline;
        addText(run.content, style, run.link.value_or(""));
    } else if (isShowable(run)) {
        addPicture(run.content, run.link.value_or(""), pictureHeight);
    } else {
        // The run is left out and the rest of the text still shows.
        logWarning("rich text: there is no picture '{}' among the resources", run.content);
    }
}

RichText& g_createRichLabelByCopy(Label& label, std::string_view markup, const RichTextOptions& options) {
    // A reference to the handle kept on the label, so assigning it below lets the next call find
    // the same twin.
    Handle<RichText>& twin = label.attachment<Handle<RichText>>();
    // Style, anchor, name and options are taken over only when the twin is made; later calls
    // update just position, text and visibility. A twin that has lost its parent is replaced.
    if (!twin || !twin->hasParent()) {
        TextStyle style = label.style();
        if (options.outline) style.outline = {*options.outline, 1};
        twin = create<RichText>("", style);
        twin->setName(label.name() + "_rich");
        twin->setAnchor(label.anchor());
        if (options.wrap) twin->setTextArea({label.textArea().width > 0 ? label.textArea().width : label.width(), 0});
        if (label.hasParent()) label.parent()->addChild(*twin, label.localZ());
    }
    twin->setPosition(label.position());
    twin->setString(markup);
    twin->setVisible(true);
    label.setVisible(false);
    return *twin;
}

// Takes style and width from the model, which stays as it is. Nothing here adds the new text to a
// parent.
RichText& createParagraph(const Label& model, std::string_view markup) {
    auto& text = create<RichText>(markup, model.style());
    text.setTextArea({model.width(), 0});
    return text;
}

RichText& g_createRichLabel(std::string_view markup, float fontSize, float width) {
    auto& text = create<RichText>(markup, TextStyle{.font = std::string(kBodyFont), .size = fontSize});
    text.setTextArea({width, 0});
    return text;
}

}  // namespace tarn
