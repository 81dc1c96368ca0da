/*
 * Rewrites other players' text for drawing. playerMarkup parses their markup and builds new markup
 * run by run, asking isShippedPicture about pictures; setNameText fits a name by letting the label
 * measure it.
 */
#include "screens/text/PlayerText.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Label.h"
#include "screens/text/Markup.h"

namespace tarn {

bool isShippedPicture(std::string_view path) {
    if (!path.starts_with("res/") || !path.ends_with(".png")) return false;
    if (path.find_first_of("\\:") != std::string_view::npos) return false;
    for (const std::string_view part : msplit(path, "/")) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return Textures::current().hasPicture(path);
}

std::string playerMarkup(std::string_view markup, Color plain) {
    std::string safe;
    Color current = plain;
    for (const MarkupRun& run : parseMarkup(markup)) {
        if (run.isImage && !run.isFrame && isShippedPicture(run.content)) {
            // The marker is written anew, so the player's own options, a link among them, are
            // dropped.
            safe += "#I(T0)";
            safe += run.content;
            continue;
        }
        // Only a colour marker acts; any other shows as it was written, in the colour that stands.
        const bool colours = !run.isImage && run.marker.starts_with("#C(");
        // A colour marker without words still counts: in "#C(#FF0000)#X(1)hi" the text "#X(1)hi"
        // shows red.
        if (colours || run.marker.empty()) current = colours ? run.color : plain;
        const std::string written = colours ? run.content : run.marker + run.content;
        if (written.empty()) continue;
        safe += colorMarker(current);
        // Goes in before the ")" that colorMarker has just put last, giving "#C(#FF0000 L)", so it
        // must come before the words.
        if (colours && run.underline) safe.insert(safe.size() - 1, " L");
        safe += literalText(written);
    }
    return safe.empty() ? colorMarker(plain) : safe;
}

void setNameText(Label& label, std::string_view name) {
    label.setText(name);
    if (!label.overflows()) return;
    constexpr std::string_view kCut = "…";
    // Cutting bytes could split a character in UTF-8.
    const std::u32string characters = decodeUtf8(name);
    const auto cutAfter = [&](size_t kept) {
        return encodeUtf8(std::u32string_view(characters).substr(0, kept)) + std::string(kCut);
    };
    // The longest start that fits with the mark, found by halves: a label measures itself at each try.
    size_t fits = 0;
    size_t tooLong = characters.size();
    // With 12 characters of which 5 fit, the tries are 6, 3, 4 and 5.
    while (tooLong - fits > 1) {
        const size_t middle = fits + (tooLong - fits) / 2;
        label.setText(cutAfter(middle));
        (label.overflows() ? tooLong : fits) = middle;
    }
    // The last try may have been too long; if nothing fits, the mark stands alone.
    label.setText(cutAfter(fits));
}

}  // namespace tarn
