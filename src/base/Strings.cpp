/*
 * Cuts byte strings into views and parses numbers strictly. The views own nothing, so the text
 * they were cut from must outlive them.
 */
#include "base/Strings.h"

#include <charconv>
#include <cmath>

namespace tarn {
namespace {
constexpr std::string_view kBlanks = " \t\r\n";

// Succeeds only if the number ends where the text does: "12a", " 12", "+12", the empty text and a
// value out of range all give nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

// "a.b." gives "a", "b" and "". With a delimiter there is at least one piece, even for empty
// input, so `back()` is then valid.
std::vector<std::string_view> msplit(std::string_view input, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    if (delimiter.empty()) return pieces;
    for (size_t at; (at = input.find(delimiter)) != std::string_view::npos;) {
        pieces.push_back(input.substr(0, at));
        input.remove_prefix(at + delimiter.size());
    }
    pieces.push_back(input);
    return pieces;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text is trimmed before each round, so it starts with a word, and the length of that word
    // is exactly what to drop next.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after the match and never looks at what was put in, so replacing "a" by
    // "aa" ends. An empty `from` would match at 0 for ever.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int64_t> parseInteger(std::string_view text) {
    return parseWhole<int64_t>(text);
}

std::optional<double> parseReal(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // `std::from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace tarn
