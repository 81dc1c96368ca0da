// A cell whose type differs from row to row.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "data/List.h"

namespace tarn {

/// Each accessor throws when the cell holds something else.
class AnyCell {
public:
    using Value = std::variant<int64_t, double, std::string_view, List<AnyCell>>;

    constexpr AnyCell() = default;
    explicit constexpr AnyCell(Value value) : m_value(value) {}

    bool isInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<std::string_view>(m_value); }
    bool isList() const { return std::holds_alternative<List<AnyCell>>(m_value); }

    int64_t integer() const;
    double number() const;
    std::string_view text() const;
    List<AnyCell> list() const;

private:
    Value m_value;
};

}  // namespace tarn
