/*
 * Converts written texts to numbers, flags, sizes and colours, and fails with a message that
 * quotes the text when it does not fit. The functions for several numbers split the text with
 * toWords and pass the pieces to toNumber, so its limit holds for them too.
 */
#include "engine/notation/Values.h"

#include <charconv>

#include "base/Strings.h"
#include "engine/render/DrawList.h"

namespace tarn::notation {
namespace {
/// Far beyond any real size or time, and small enough that sums and products of such numbers stay finite.
constexpr double kLargestNumber = 1e6;
}  // namespace

// Runs of separators count as one, so "1,,2" has two words. After the last word `end` is npos:
// substr then cuts at the end of the text, and the next search finds nothing, which ends the loop.
std::vector<std::string_view> toWords(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

float toNumber(std::string_view text) {
    std::string_view digits = trim(text);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto value = parseReal(digits);
    if (!value) fail("'{}' is not a number", text);
    if (std::abs(*value) > kLargestNumber) fail("{} is out of range", text);
    return static_cast<float>(*value);
}

int toInteger(std::string_view text) {
    const auto value = parseInteger(trim(text));
    if (!value) fail("'{}' is not a whole number", text);
    if (!std::in_range<int>(*value)) fail("{} is out of range", text);
    return static_cast<int>(*value);
}

bool toFlag(std::string_view text) {
    return toChoice<bool>(text, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

uint8_t toOpacity(std::string_view text) {
    const float value = toNumber(text);
    // Checked before the cast, which is undefined for a float outside the range of the type.
    // Fractions are cut off: 127.9 gives 127.
    if (value < 0 || value > 255) fail("an opacity runs from 0 to 255, not to {}", text);
    return static_cast<uint8_t>(value);
}

Vec2 toPair(std::string_view text) {
    const auto words = toWords(text);
    if (words.empty() || words.size() > 2) fail("'{}' is not one or two numbers", text);
    // With a single word, front and back are the same one.
    return {toNumber(words.front()), toNumber(words.back())};
}

Insets toInsets(std::string_view text) {
    const auto words = toWords(text);
    if (words.size() != 1 && words.size() != 2 && words.size() != 4) fail("'{}' is not one, two or four numbers", text);
    // The index wraps round the words: "4 8" gives 4 to top and bottom, 8 to right and left. Three
    // words are refused above, as the left side would wrap to the top's value.
    const auto side = [&](size_t index) { return toNumber(words[index % words.size()]); };
    return {.left = side(3), .top = side(0), .right = side(1), .bottom = side(2)};
}

Color toColor(std::string_view text) {
    if (text.starts_with('#')) {
        uint32_t value = 0;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + 1, last, value, 16);
        // Picks the case by the count of digits after the '#'; a bad or left-over character makes
        // it 0, which no case takes.
        switch (error == std::errc() && end == last ? text.size() - 1 : 0) {
            // Doubles each digit: "#1af" becomes 0x11aaff.
            case 3: return Color::rgb((value >> 8) * 0x110000 + (value >> 4 & 0xf) * 0x1100 + (value & 0xf) * 0x11);
            case 6: return Color::rgb(value);
            case 8: return Color::rgb(value >> 8, static_cast<uint8_t>(value));
            default: break;
        }
    }
    fail("'{}' is not a colour", text);
}

Blend toBlend(std::string_view text) {
    return toChoice<Blend>(text, {{"normal", Blend::Normal}, {"add", Blend::Additive}});
}

}  // namespace tarn::notation
