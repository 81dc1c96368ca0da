// Nested records as one line of text: {["id"]=7,[1]={["name"]="a"}}. Local files and chat shares use it, so the text
// that is read may come from another player.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarn {

/// A number or a text. The number 1 and the text "1" are different keys.
struct TableKey {
    template <std::integral Integer>
    TableKey(Integer number) : value(static_cast<int64_t>(number)) {}
    TableKey(double number);
    TableKey(std::string text) : value(std::move(text)) {}
    TableKey(std::string_view text) : value(std::string(text)) {}
    TableKey(const char* text) : value(std::string(text)) {}

    bool operator==(const TableKey&) const = default;
    bool operator<(const TableKey& other) const { return value < other.value; }

    std::variant<int64_t, double, std::string> value;
};

class TableValue;

/// Values by key. A list is a table with the keys 1, 2, 3...
class TextTable {
public:
    using Entries = std::map<TableKey, TableValue>;

    TextTable();
    TextTable(std::initializer_list<Entries::value_type> entries);

    /// An absent value for a key that is not there, so look-ups chain.
    const TableValue& operator[](const TableKey& key) const;
    /// An absent value removes the key.
    void set(TableKey key, TableValue value);
    /// Adds to a list.
    void append(TableValue value);
    /// The values of the keys 1, 2, 3... up to the first gap.
    std::vector<TableValue> list() const;

    const Entries& entries() const { return m_entries; }
    size_t size() const;
    bool empty() const { return size() == 0; }
    bool operator==(const TextTable& other) const;

private:
    Entries m_entries;
};

/// Absent, a truth value, a number, a text or a table. Asking for another kind than it holds gives nothing.
class TableValue {
public:
    using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, TextTable>;

    TableValue() = default;
    TableValue(bool truth) : m_value(truth) {}
    template <std::integral Integer>
    TableValue(Integer number) : m_value(static_cast<int64_t>(number)) {}
    /// A whole real is kept as an integer; one that is not finite is absent.
    TableValue(double number);
    TableValue(std::string text) : m_value(std::move(text)) {}
    TableValue(std::string_view text) : m_value(std::string(text)) {}
    TableValue(const char* text) : m_value(std::string(text)) {}
    TableValue(TextTable table) : m_value(std::move(table)) {}

    bool present() const { return !std::holds_alternative<std::monostate>(m_value); }
    std::optional<bool> boolean() const { return as<bool>(); }
    std::optional<int64_t> integer() const { return as<int64_t>(); }
    /// Any number, whole or not.
    std::optional<double> real() const;
    std::optional<std::string> text() const { return as<std::string>(); }
    /// An empty table when it holds none.
    const TextTable& table() const;
    const TableValue& operator[](const TableKey& key) const { return table()[key]; }

    const Variant& variant() const { return m_value; }
    bool operator==(const TableValue&) const = default;

private:
    template <class Kind>
    std::optional<Kind> as() const {
        const Kind* held = std::get_if<Kind>(&m_value);
        return held ? std::optional(*held) : std::nullopt;
    }

    Variant m_value;
};

/// Tables nested deeper than this are not read.
inline constexpr int kMaxTableDepth = 64;

std::string tableToStr(const TextTable& table);
/// Nothing for any text that is not exactly one table, or one nested deeper than `maxDepth` (the outer table is 1).
std::optional<TextTable> strToTable(std::string_view text, int maxDepth = kMaxTableDepth);

}  // namespace tarn
