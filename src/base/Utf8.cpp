/*
 * Walks UTF-8 text one code point at a time and builds counting, cutting and measuring on that
 * walk. takeCodePoint shortens a view that is not empty by at least one byte, so the loops that
 * call it end on malformed input too. The views handed out point into the caller's bytes and last
 * no longer than those do.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <array>

namespace tarn {
namespace {

bool isScalarValue(char32_t codePoint) {
    return codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
}

/// The bytes that the first `count` characters take.
size_t bytesOf(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCodePoint(rest);
    return text.size() - rest.size();
}

int widthOf(std::string_view character) {
    return character.size() == 1 ? 1 : 2;
}

}  // namespace

char32_t takeCodePoint(std::string_view& text) {
    if (text.empty()) return kReplacementCharacter;
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead goes before the checks, so a failure below drops that byte alone and the next call
    // starts right after it. One broken sequence can give several replacement characters.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    if (lead < 0xc0 || lead >= 0xf8 || text.size() < following) return kReplacementCharacter;
    // The mask keeps the lead's payload bits. For e4 b8 ad, `following` is 2 and the mask 0x0f, so
    // the value grows from 0x4 to 0x138 to 0x4e2d.
    char32_t codePoint = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    // Turns away overlong forms: c0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[following - 1] || !isScalarValue(codePoint)) return kReplacementCharacter;
    text.remove_prefix(following);
    return codePoint;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints.push_back(takeCodePoint(text));
    return codePoints;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (!isScalarValue(codePoint)) codePoint = kReplacementCharacter;
    const int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xc0, 0xe0, 0xf0};
    text.push_back(static_cast<char>(kLeadBits[following] | codePoint >> 6 * following));
    for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3f)));
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) appendUtf8(text, codePoint);
    return text;
}

int SubStringGetTotalIndex(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) takeCodePoint(text);
    return count;
}

std::string_view SubStringUTF8(std::string_view text, int first, int last) {
    const int count = SubStringGetTotalIndex(text);
    // In a text of four characters, (2, -1) becomes 2 to 4: the end is cut first, then one
    // character is skipped. Positions past the end stop at the end, and a `first` beyond `last`
    // gives an empty view.
    const auto fromStart = [count](int position) { return position < 0 ? count + position + 1 : position; };
    text = text.substr(0, bytesOf(text, fromStart(last)));
    return text.substr(bytesOf(text, fromStart(first) - 1));
}

std::vector<std::string_view> g_stringToTable(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t codePoint = takeCodePoint(text);
        const size_t length = before.size() - text.size();
        // A real U+FFFD takes three bytes and is kept; a malformed byte gives the same code point
        // with a length of 1.
        if (length > 1 || codePoint != kReplacementCharacter) characters.push_back(before.substr(0, length));
    }
    return characters;
}

int g_getUTFLen(std::string_view text) {
    int width = 0;
    for (const std::string_view character : g_stringToTable(text)) width += widthOf(character);
    return width;
}

CharacterCounts g_strRellen(std::string_view text) {
    CharacterCounts counts;
    for (const std::string_view character : g_stringToTable(text)) {
        ++counts.all;
        ++(character.size() == 3 ? counts.threeByte : counts.other);
    }
    return counts;
}

std::string g_stringSplitName(std::string_view text, int maxWidth, int keptWidth) {
    if (g_getUTFLen(text) <= maxWidth) return std::string(text);
    std::string kept;
    int width = 0;
    for (const std::string_view character : g_stringToTable(text)) {
        kept += character;
        width += widthOf(character);
        // Checked after the character is added, so two-wide characters against a `keptWidth` of 7
        // stop at 8.
        if (width >= keptWidth) break;
    }
    return kept + "...";
}

std::string g_stringSplitName(std::string_view text, int maxWidth) {
    return g_stringSplitName(text, maxWidth, maxWidth - 3);
}

bool g_isHaveSpecialCharacters(std::string_view text) {
    // The parameter is unsigned so that the bytes of longer characters are 0x80 or more and do not
    // count; as negative chars they would pass the first test.
    return std::ranges::any_of(text, [](unsigned char c) {
        return c < 0x80 && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
    });
}

}  // namespace tarn
