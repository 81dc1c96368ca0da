#include "base/Format.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Strings.h"

namespace tarn {
namespace {

struct Marker {
    size_t length = 1;
    bool leftAligned = false;
    bool showsPlus = false;
    bool zeroPadded = false;
    size_t width = 0;
    int precision = 6;
    char kind = 0;
};

/// The marker that begins at the "%" in front of `text`, if it is one.
std::optional<Marker> readMarker(std::string_view text) {
    Marker marker;
    const auto peek = [&] { return marker.length < text.size() ? text[marker.length] : '\0'; };
    const auto accept = [&](char wanted) { return peek() == wanted && ++marker.length > 0; };
    const auto twoDigits = [&] {
        int number = 0;
        for (int i = 0; i < 2 && peek() >= '0' && peek() <= '9'; ++i)
            number = number * 10 + text[marker.length++] - '0';
        return number;
    };
    marker.leftAligned = accept('-');
    marker.showsPlus = accept('+');
    marker.zeroPadded = accept('0');
    marker.width = twoDigits();
    if (accept('.')) marker.precision = twoDigits();
    marker.kind = peek();
    if (accept('s') || accept('d') || accept('f')) return marker;
    return std::nullopt;
}

std::optional<std::string> numberFor(const Marker& marker, const TextValue& value) {
    const auto integer = marker.kind == 'd' ? value.integer() : std::nullopt;
    const auto real = marker.kind == 'f' ? value.real() : std::nullopt;
    if (!integer && !real) return std::nullopt;

    std::string number = integer ? fmt::to_string(*integer) : fmt::format("{:.{}f}", *real, marker.precision);
    const bool negative = number.front() == '-';
    if (marker.showsPlus && !negative) number.insert(0, "+");
    if (marker.zeroPadded && !marker.leftAligned && number.size() < marker.width) {
        number.insert(negative || marker.showsPlus ? 1 : 0, marker.width - number.size(), '0');
    }
    return number;
}

std::string fill(const Marker& marker, const TextValue& value) {
    const auto number = numberFor(marker, value);
    std::string text = number ? *number : value.text();
    if (text.size() < marker.width) text.insert(marker.leftAligned ? text.size() : 0, marker.width - text.size(), ' ');
    return text;
}

}  // namespace

std::string formatNumber(double number) {
    return number == 0 ? "0" : fmt::format("{:.14g}", number);  // never "-0"
}

std::string TextValue::text() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return fmt::to_string(*integer);
    if (const auto* real = std::get_if<double>(&m_value)) return formatNumber(*real);
    return std::get<std::string>(m_value);
}

std::optional<double> TextValue::real() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&m_value)) return *real;
    return parseReal(std::get<std::string>(m_value));
}

std::optional<int64_t> TextValue::integer() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        if (const auto integer = parseInteger(*text)) return integer;
    }
    const auto number = real();
    if (number && std::abs(*number) < 0x1p63) return static_cast<int64_t>(*number);
    return std::nullopt;
}

std::string formatTextWith(std::string_view text, std::span<const TextValue> values) {
    std::string result;
    appendFormattedText(result, text, values);
    return result;
}

void appendFormattedText(std::string& result, std::string_view text, std::span<const TextValue> values) {
    size_t next = 0;
    for (size_t at; (at = text.find('%')) != text.npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        if (const auto marker = readMarker(text)) {
            if (next < values.size()) result += fill(*marker, values[next++]);
            text.remove_prefix(marker->length);
        } else {
            result += '%';
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    result.append(text);
}

std::string fillMarkers(std::string_view text, std::span<const TextValue> values) {
    if (values.empty()) return std::string(text);
    std::string result;
    size_t next = 0;
    for (const std::string_view piece : msplit(text, "%s")) {
        result += piece;
        if (next < values.size()) result += values[next++].text();
    }
    return result;
}

}  // namespace tarn
