// Fills texts that come from tables. No text, and no count or type of values, can make it fail.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tarn {

/// A number as the player reads it: up to 14 significant digits and no trailing zeros ("30", "2.5").
std::string formatNumber(double number);

/// What fills one marker: a whole number, a real or a text.
class TextValue {
public:
    template <std::integral Integer>
    TextValue(Integer number) : m_value(static_cast<int64_t>(number)) {}
    TextValue(double number) : m_value(number) {}
    TextValue(std::string text) : m_value(std::move(text)) {}
    TextValue(std::string_view text) : m_value(std::string(text)) {}
    TextValue(const char* text) : m_value(std::string(text)) {}
    /// A text that is not copied, for one that lives until the value is used, such as a table's text or a string that
    /// a screen keeps: a long one then costs no allocation.
    static TextValue borrowed(std::string_view text) { return TextValue(Borrowed{text}); }

    std::string text() const;
    /// The same, appended to `out`.
    void appendText(std::string& out) const;
    /// The number, or the number that the text spells.
    std::optional<double> real() const;
    /// The same without its fraction.
    std::optional<int64_t> integer() const;

private:
    struct Borrowed {
        std::string_view text;
    };
    explicit TextValue(Borrowed text) : m_value(text) {}
    std::string_view textView() const;

    std::variant<int64_t, double, std::string, Borrowed> m_value;
};

/// Fills "%s", "%d" and "%f" (with a width and a precision, as in "%02d" and "%.1f") from left to right; "%%" is a
/// per-cent sign and any other "%" stands for itself. A marker without a value stays empty, surplus values are dropped
/// and a text that is no number is written as it is.
std::string formatTextWith(std::string_view text, std::span<const TextValue> values);
/// The same, appended to `out` in the storage it has: a text made again each second (a countdown) allocates nothing
/// once `out` has held one as long, as long as each value is a number, a short text or a borrowed one.
void appendFormattedText(std::string& out, std::string_view text, std::span<const TextValue> values);

template <std::convertible_to<TextValue>... Values>
std::string formatText(std::string_view text, const Values&... values) {
    const std::initializer_list<TextValue> list{TextValue(values)...};
    return formatTextWith(text, {list.begin(), list.size()});
}

template <std::convertible_to<TextValue>... Values>
void appendFormattedText(std::string& out, std::string_view text, const Values&... values) {
    const std::initializer_list<TextValue> list{TextValue(values)...};
    appendFormattedText(out, text, {list.begin(), list.size()});
}

/// The rule of toasts: only "%s" is a marker, and each value follows one piece of the text, so that one surplus value
/// lands after the end. Without any value the text stays as it is.
std::string fillMarkers(std::string_view text, std::span<const TextValue> values);

inline std::string fillMarkers(std::string_view text, std::initializer_list<TextValue> values) {
    return fillMarkers(text, std::span(values.begin(), values.size()));
}

}  // namespace tarn
