// The filter that texts pass before other players see them.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

/// False when the text holds a blocked word.
bool g_checkDesIsOk(std::string_view text);
/// The text with a "*" for each character of a blocked word.
std::string maskBlockedWords(std::string text);

}  // namespace tarn
