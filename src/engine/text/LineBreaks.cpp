#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Ascii.h"

namespace tarn {
namespace {

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}·’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"$([{¥‘“〈《「『【〔（［｛￥";
constexpr char32_t kFirstIdeographic = U'\u2E80';

bool isOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

}  // namespace

bool isBlank(char32_t character) {
    return character == ' ' || character == U'\u3000';
}

/// Characters of no width that a font need not have: joiners, marks of direction, fillers, variation selectors and
/// tags, which a player's name may carry from another keyboard.
bool isIgnorable(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00ad, 0x00ad},   {0x034f, 0x034f},   {0x061c, 0x061c}, {0x115f, 0x1160}, {0x17b4, 0x17b5},
        {0x180b, 0x180f},   {0x200b, 0x200f},   {0x202a, 0x202e}, {0x2060, 0x206f}, {0x3164, 0x3164},
        {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},   {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3},
        {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
    };
    return std::ranges::any_of(
        kRanges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

bool isInvisible(char32_t character) {
    return character < ' ' || character == 0x7f || isIgnorable(character) || character == kInlineBox;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after) || isOneOf(kNeverFirst, after) || isOneOf(kNeverLast, before)) return false;
    // A picture after a number or a word is its unit ("10" and a diamond) and goes with it.
    if (after == kInlineBox && (isDigit(before) || isLetter(before))) return false;
    return isBlank(before) || before >= kFirstIdeographic || after >= kFirstIdeographic ||
           (before == '-' && isLetter(after));
}

}  // namespace tarn
