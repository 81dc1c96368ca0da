#include "screens/text/PlayerText.h"

#include "base/Strings.h"
#include "engine/render/Textures.h"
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
            safe += "#I(T0)";
            safe += run.content;
            continue;
        }
        // Only a colour marker acts; any other shows as it was written, in the colour that stands.
        const bool colours = !run.isImage && run.marker.starts_with("#C(");
        if (colours || run.marker.empty()) current = colours ? run.color : plain;
        const std::string written = colours ? run.content : run.marker + run.content;
        if (written.empty()) continue;
        safe += colorMarker(current);
        if (colours && run.underline) safe.insert(safe.size() - 1, " L");
        safe += literalText(written);
    }
    return safe.empty() ? colorMarker(plain) : safe;
}

}  // namespace tarn
