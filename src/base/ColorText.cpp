/*
 * Reads colours from pairs of hexadecimal digits through channel, one function from the end of the
 * text and the other from its start, and scales bytes to floats.
 */
#include "base/ColorText.h"

#include <algorithm>
#include <charconv>

namespace tarn {
namespace {

// The whole pair must be read: an empty one, or "1g", which stops halfway, gives the fallback.
uint8_t channel(std::string_view digits, uint8_t fallback) {
    uint8_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    return error == std::errc() && end == last ? value : fallback;
}

}  // namespace

Color g_convertColor(std::string_view text) {
    Color color;
    // With "#3366cc", blue takes "cc", green "66" and red "33", and the "#" is left over.
    for (uint8_t* part : {&color.b, &color.g, &color.r}) {
        const size_t start = text.size() - std::min<size_t>(text.size(), 2);
        *part = channel(text.substr(start), 255);
        text = text.substr(0, start);
    }
    return color;
}

Color g_getColorOfRGB(std::string_view text) {
    // substr throws when it starts past the end, hence the limit on a short text.
    const auto pairAt = [text](size_t start) { return channel(text.substr(std::min(start, text.size()), 2), 0); };
    return {pairAt(0), pairAt(2), pairAt(4)};
}

FloatColor g_3bTo4f(std::optional<Color> color) {
    if (!color) return {};
    const auto part = [](uint8_t value) { return static_cast<float>(value) / 255.0f; };
    return {part(color->r), part(color->g), part(color->b), 1};
}

}  // namespace tarn
