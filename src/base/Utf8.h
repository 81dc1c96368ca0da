// UTF-8 text by character: decoding, measuring, cutting. Any bytes are safe to pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first code point off a text that is not empty. A malformed byte goes alone, as kReplacementCharacter.
char32_t takeCodePoint(std::string_view& text);
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& text, char32_t codePoint);
std::string encodeUtf8(std::u32string_view codePoints);

/// The number of characters; a malformed byte counts as one.
int SubStringGetTotalIndex(std::string_view text);
/// The characters from `first` to `last`, both included. They count from 1; -1 is the last. It points into `text`.
std::string_view SubStringUTF8(std::string_view text, int first, int last = -1);

/// The characters in order, without the malformed bytes. They point into `text`.
std::vector<std::string_view> g_stringToTable(std::string_view text);
/// The display width: 1 for a one-byte character, 2 for any other.
int g_getUTFLen(std::string_view text);

struct CharacterCounts {
    int all = 0;
    int threeByte = 0;  ///< Chinese characters and their punctuation
    int other = 0;

    friend bool operator==(CharacterCounts, CharacterCounts) = default;
};
CharacterCounts g_strRellen(std::string_view text);

/// The text itself when it is at most `maxWidth` wide; else its start, up to the character that reaches `keptWidth`,
/// and "...".
std::string g_stringSplitName(std::string_view text, int maxWidth, int keptWidth);
/// Keeps `maxWidth` - 3.
std::string g_stringSplitName(std::string_view text, int maxWidth);

/// Whether the text holds ASCII other than letters and digits.
bool g_isHaveSpecialCharacters(std::string_view text);

}  // namespace tarn
