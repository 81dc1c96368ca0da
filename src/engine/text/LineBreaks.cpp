#include "engine/text/LineBreaks.h"

#include <string_view>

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

bool isInvisible(char32_t character) {
    return character < ' ' || character == 0x7f || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff || character == kInlineBox;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after) || isOneOf(kNeverFirst, after) || isOneOf(kNeverLast, before)) return false;
    // A picture after a number or a word is its unit ("10" and a diamond) and goes with it.
    if (after == kInlineBox && (isDigit(before) || isLetter(before))) return false;
    return isBlank(before) || before >= kFirstIdeographic || after >= kFirstIdeographic ||
           (before == '-' && isLetter(after));
}

}  // namespace tarn
