/*
 * Formats a number into the object's own buffer and records its length, without a terminating
 * zero.
 */
#include "engine/text/NumberText.h"

#include <cmath>

#include <fmt/format.h>

namespace tarn {

void NumberText::writeWhole(int64_t value) {
    m_length = fmt::format_to(m_digits, "{}", value) - m_digits;
}

void NumberText::writeWhole(uint64_t value) {
    m_length = fmt::format_to(m_digits, "{}", value) - m_digits;
}

void NumberText::writeReal(double value, int digits) {
    constexpr double kLargestWhole = 9e18;
    // The bound keeps the cast within int64_t; NaN, infinities and larger values go to the general
    // format.
    if (value == std::trunc(value) && std::abs(value) < kLargestWhole) return writeWhole(static_cast<int64_t>(value));
    m_length = fmt::format_to(m_digits, "{:.{}g}", value, digits) - m_digits;
}

}  // namespace tarn
