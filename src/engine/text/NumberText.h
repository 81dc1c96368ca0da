// A number as the text that a label shows, made without allocating.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace tarn {

template <class T>
concept Number = std::floating_point<T> ||(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>);

/// Whole numbers have no decimal point, even when they are real; others show up to 14 digits (a float 7).
class NumberText {
public:
    template <Number T>
    explicit NumberText(T value) {
        if constexpr (std::floating_point<T>) {
            writeReal(static_cast<double>(value), std::same_as<T, float> ? 7 : 14);
        } else if constexpr (std::signed_integral<T>) {
            writeWhole(static_cast<int64_t>(value));
        } else {
            writeWhole(static_cast<uint64_t>(value));
        }
    }

    std::string_view view() const { return {m_digits, m_length}; }

private:
    void writeWhole(int64_t value);
    void writeWhole(uint64_t value);
    void writeReal(double value, int digits);

    char m_digits[32];
    size_t m_length = 0;
};

}  // namespace tarn
