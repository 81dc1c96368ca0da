// Splitting, trimming and reading numbers from byte strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarn {

/// The pieces between the delimiters, empty ones included; none for an empty delimiter. They point into `input`.
std::vector<std::string_view> msplit(std::string_view input, std::string_view delimiter);
/// The runs of characters between blanks. They point into `text`.
std::vector<std::string_view> splitWords(std::string_view text);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number, or nothing.
std::optional<int64_t> parseInteger(std::string_view text);
/// The whole text as a finite number, or nothing.
std::optional<double> parseReal(std::string_view text);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by text that is searched with a string_view, without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace tarn
