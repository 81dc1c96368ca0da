/*
 * Fills printf-like markers in a text with values that hold an integer, a real or text.
 * appendFormattedText walks the text, readMarker takes each marker apart, and appendFill writes
 * the next value, with numberFor shaping it for "d" and "f". fillMarkers is the plainer way, which
 * looks for bare "%s" alone. A value converts itself between its forms, so a marker's kind need
 * not match what the value holds.
 */
#include "base/Format.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "base/Strings.h"

namespace tarn {
namespace {

struct Marker {
    // Counts the "%" itself, and serves as the reading position while the marker is parsed.
    size_t length = 1;
    bool leftAligned = false;
    bool showsPlus = false;
    bool zeroPadded = false;
    size_t width = 0;
    // The precision that printf uses when none is given.
    int precision = 6;
    char kind = 0;
};

/// The marker that begins at the "%" in front of `text`, if it is one.
std::optional<Marker> readMarker(std::string_view text) {
    Marker marker;
    // Past the end this gives a NUL, which no accept asks for, so a marker cut short is refused
    // and nothing is read beyond the text.
    const auto peek = [&] { return marker.length < text.size() ? text[marker.length] : '\0'; };
    // The comparison after && is true whenever it is reached; it is there to step over the
    // accepted character.
    const auto accept = [&](char wanted) { return peek() == wanted && ++marker.length > 0; };
    const auto twoDigits = [&] {
        int number = 0;
        // Two digits at most, so width and precision stay below 100; a third digit makes the
        // marker unreadable.
        for (int i = 0; i < 2 && peek() >= '0' && peek() <= '9'; ++i)
            number = number * 10 + text[marker.length++] - '0';
        return number;
    };
    // The flags are taken in this order only: "%-+5d" is a marker, "%+-5d" is not. "%-5.2f" ends
    // with length 6, width 5 and precision 2.
    marker.leftAligned = accept('-');
    marker.showsPlus = accept('+');
    marker.zeroPadded = accept('0');
    marker.width = twoDigits();
    if (accept('.')) marker.precision = twoDigits();
    marker.kind = peek();
    if (accept('s') || accept('d') || accept('f')) return marker;
    return std::nullopt;
}

// Gives none for "s" and for a value that cannot be read as the number wanted; appendFill then
// writes the value's own text.
std::optional<std::string> numberFor(const Marker& marker, const TextValue& value) {
    const auto integer = marker.kind == 'd' ? value.integer() : std::nullopt;
    const auto real = marker.kind == 'f' ? value.real() : std::nullopt;
    if (!integer && !real) return std::nullopt;

    std::string number = integer ? fmt::to_string(*integer) : fmt::format("{:.{}f}", *real, marker.precision);
    const bool negative = number.front() == '-';
    if (marker.showsPlus && !negative) number.insert(0, "+");
    if (marker.zeroPadded && !marker.leftAligned && number.size() < marker.width) {
        // The zeros go behind the sign: -42 under "%05d" becomes "-0042".
        number.insert(negative || marker.showsPlus ? 1 : 0, marker.width - number.size(), '0');
    }
    return number;
}

void appendFill(std::string& out, const Marker& marker, const TextValue& value) {
    const size_t start = out.size();
    if (const auto number = numberFor(marker, value)) {
        out += *number;
    } else {
        value.appendText(out);
    }
    // The length is in bytes, so a character of three UTF-8 bytes takes up three places of the
    // width.
    const size_t length = out.size() - start;
    if (length < marker.width) out.insert(marker.leftAligned ? out.size() : start, marker.width - length, ' ');
}

}  // namespace

std::string formatNumber(double number) {
    // Fourteen significant digits hide the rounding of binary fractions: 0.1 + 0.2 prints as
    // "0.3".
    return number == 0 ? "0" : fmt::format("{:.14g}", number);  // never "-0"
}

// Only for a value that holds text, since std::get throws on a number. The callers here rule out
// both number types first.
std::string_view TextValue::textView() const {
    if (const auto* borrowed = std::get_if<Borrowed>(&m_value)) return borrowed->text;
    return std::get<std::string>(m_value);
}

std::string TextValue::text() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return fmt::to_string(*integer);
    if (const auto* real = std::get_if<double>(&m_value)) return formatNumber(*real);
    return std::string(textView());
}

void TextValue::appendText(std::string& out) const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) {
        fmt::format_to(std::back_inserter(out), "{}", *integer);
    } else if (const auto* real = std::get_if<double>(&m_value)) {
        out += formatNumber(*real);
    } else {
        out += textView();
    }
}

std::optional<double> TextValue::real() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&m_value)) return *real;
    return parseReal(textView());
}

std::optional<int64_t> TextValue::integer() const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) return *integer;
    if (!std::holds_alternative<double>(m_value)) {
        // Text is tried as an integer before it is read as a real, because a double cannot hold
        // every integer above 2 to the 53rd.
        if (const auto integer = parseInteger(textView())) return integer;
    }
    const auto number = real();
    // The bound keeps the cast defined, and NaN fails it as well. The cast cuts towards zero: -2.7
    // gives -2.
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
            // Once the values run out, a marker is still removed but leaves nothing in its place.
            if (next < values.size()) appendFill(result, *marker, values[next++]);
            text.remove_prefix(marker->length);
        } else {
            result += '%';
            // "%%" yields a single "%", and a "%" that begins no marker is kept, as in "50% off".
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    result.append(text);
}

std::string fillMarkers(std::string_view text, std::span<const TextValue> values) {
    // With no values the text keeps its markers as they are.
    if (values.empty()) return std::string(text);
    std::string result;
    size_t next = 0;
    for (const std::string_view piece : msplit(text, "%s")) {
        result += piece;
        if (next < values.size()) values[next++].appendText(result);
    }
    return result;
}

}  // namespace tarn
