// Where a line of Chinese or Latin text may end.
#pragma once

namespace tarn {

/// Stands for an inline picture; a line may end on either side of it, but not between it and the number or word
/// that it follows.
inline constexpr char32_t kInlineBox = U'\uFFFC';

/// A space, which may hang over the end of a line.
bool isBlank(char32_t character);

/// A control or formatting character, which has no picture and takes no room.
bool isInvisible(char32_t character);

/// Latin words and numbers stay whole, Chinese breaks between any two characters, and in both no line begins with
/// closing punctuation or ends with opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace tarn
