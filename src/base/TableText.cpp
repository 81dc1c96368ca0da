/*
 * Writes a table as text such as {[1]=true,["a"]={}} and reads that form back. `Writer` visits
 * keys and values and recurses into nested tables; `Reader` descends through the same grammar and
 * gives up on the whole text at the first mistake. Both rely on the table's own rules: a whole
 * real within range is held as an integer, and an absent value is not stored, so absence can stand
 * for a failed read.
 */
#include "base/TableText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Ascii.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace tarn {
namespace {

// The bound comes first: it keeps the callers' casts to int64_t defined and turns away NaN and the
// infinities. 2^63 itself does not fit and counts as not whole.
bool isWhole(double number) {
    return std::abs(number) < 0x1p63 && number == std::trunc(number);
}

struct Writer {
    std::string out;

    void operator()(std::monostate) {}
    void operator()(bool truth) { out += truth ? "true" : "false"; }
    void operator()(int64_t number) { out += fmt::to_string(number); }
    void operator()(double number) { out += formatNumber(number); }

    void operator()(const std::string& text) {
        out += '"';
        for (size_t i = 0; i < text.size(); ++i) {
            switch (text[i]) {
                case '"':
                case '\\':
                // A newline is written as a backslash and a real line break, which `readEscape`
                // takes back.
                case '\n': out += {'\\', text[i]}; break;
                case '\r': out += "\\r"; break;
                // Always the long form: a reader of chat shares may know no other.
                case '\0': out += "\\000"; break;
                default: out += text[i];
            }
        }
        out += '"';
    }

    void operator()(const TextTable& table) {
        out += '{';
        std::string_view opening = "[";
        for (const auto& [key, value] : table.entries()) {
            // Gives "[" for the first entry and ",[" for each later one, so no comma trails.
            out += std::exchange(opening, ",[");
            std::visit(*this, key.value);
            out += "]=";
            std::visit(*this, value.variant());
        }
        out += '}';
    }
};

// `m_rest` is what is still unread; each step shortens it and none goes back. It is a view, so the
// text must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, int maxDepth) : m_rest(text), m_maxDepth(std::min(maxDepth, kMaxTableDepth)) {}

    std::optional<TextTable> readWhole() {
        // The outermost table has depth 1, so a limit of 0 refuses every text.
        auto table = accept("{") ? readTable(1) : std::nullopt;
        skipBlanks();
        // Anything but blanks after the closing brace discards the table already read.
        if (!m_rest.empty()) table.reset();
        return table;
    }

private:
    // With only blanks left the search gives npos, which the minimum turns into the whole
    // remaining length.
    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n\f\v"), m_rest.size())); }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    // The caller must have checked that something is left.
    char take() {
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    /// After the opening brace.
    std::optional<TextTable> readTable(int depth) {
        // Bounds the recursion through `readValue`, so that deeply nested input cannot exhaust the
        // stack.
        if (depth > m_maxDepth) return std::nullopt;
        TextTable table;
        if (accept("}")) return table;
        do {
            // A key in brackets must follow each comma, so "{[1]=2,}" is refused, and so is a list
            // without keys.
            auto key = accept("[") ? readKey() : std::nullopt;
            if (!key || !accept("]") || !accept("=")) return std::nullopt;
            TableValue value = readValue(depth);
            if (!value.present()) return std::nullopt;
            // When a key comes twice, the later value wins.
            table.set(std::move(*key), std::move(value));
        } while (accept(","));
        if (!accept("}")) return std::nullopt;
        return table;
    }

    // "[2.0]" and "[2]" give the same key, because a whole real has become an integer by the time
    // it is asked for.
    std::optional<TableKey> readKey() {
        if (accept("\"")) return readText();
        const TableValue number = readNumber();
        if (const auto whole = number.integer()) return *whole;
        return number.real();
    }

    TableValue readValue(int depth) {
        if (accept("true")) return true;
        if (accept("false")) return false;
        if (accept("\"")) return orAbsent(readText());
        if (accept("{")) return orAbsent(readTable(depth + 1));
        return readNumber();
    }

    TableValue readNumber() {
        // Blanks are not skipped here: the failed `accept` calls of both callers have already done
        // it.
        const std::string_view token = m_rest.substr(0, m_rest.find_first_not_of("0123456789+-.eE"));
        m_rest.remove_prefix(token.size());
        // Integers are tried first to stay exact: 9007199254740993 would lose its last digit as a
        // double. One too large for int64_t falls through and becomes a real.
        if (const auto whole = parseInteger(token)) return *whole;
        return orAbsent(parseReal(token));
    }

    /// After the opening quote.
    std::optional<std::string> readText() {
        std::string text;
        while (!m_rest.empty()) {
            const char c = take();
            if (c == '"') return text;
            const std::optional<char> byte = c == '\\' ? readEscape() : c;
            if (!byte) break;
            text += *byte;
        }
        return std::nullopt;
    }

    std::optional<char> readEscape() {
        if (m_rest.empty()) return std::nullopt;
        const char c = take();
        if (c == '"' || c == '\\' || c == '\n') return c;
        if (c == 'r') return '\r';
        if (!isDigit(c)) return std::nullopt;
        int byte = c - '0';
        // Takes three digits at most, so "\0651" is the byte 65 followed by the character "1". A
        // shorter escape would swallow a digit that comes after it, and more than 255 is refused.
        for (int i = 0; i < 2 && !m_rest.empty() && isDigit(m_rest.front()); ++i) byte = byte * 10 + take() - '0';
        if (byte > 255) return std::nullopt;
        return static_cast<char>(byte);
    }

    template <class Kind>
    static TableValue orAbsent(std::optional<Kind> value) {
        return value ? TableValue(std::move(*value)) : TableValue();
    }

    std::string_view m_rest;
    int m_maxDepth;
};

}  // namespace

// 2.0 and 2 must find the same entry, so a whole number is kept as an integer. NaN and the
// infinities become text, since NaN does not even equal itself and could not be looked up.
TableKey::TableKey(double number) : value(number) {
    if (!std::isfinite(number)) value = formatNumber(number);
    if (isWhole(number)) value = static_cast<int64_t>(number);
}

TextTable::TextTable() = default;

TextTable::TextTable(std::initializer_list<Entries::value_type> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

// Looking up a missing key adds nothing; it returns one shared absent value.
const TableValue& TextTable::operator[](const TableKey& key) const {
    static const TableValue kAbsent;
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? kAbsent : entry->second;
}

// Setting an absent value removes the key, which keeps absent values out of the entries.
void TextTable::set(TableKey key, TableValue value) {
    if (value.present()) {
        m_entries.insert_or_assign(std::move(key), std::move(value));
    } else {
        m_entries.erase(key);
    }
}

void TextTable::append(TableValue value) {
    // Only a first guess, as it counts every key. With keys 1, 2 and "x" it is 3, drops to 2, and
    // the new value goes to 3. For a plain list the guess is already right.
    size_t length = size();
    while (length > 0 && !m_entries.contains(length)) --length;  // past the keys that are no part of the list
    while (m_entries.contains(length + 1)) ++length;
    set(length + 1, std::move(value));
}

// Stops at the first gap: keys 1, 2 and 4 give two values.
std::vector<TableValue> TextTable::list() const {
    std::vector<TableValue> values;
    while (m_entries.contains(values.size() + 1)) values.push_back((*this)[values.size() + 1]);
    return values;
}

size_t TextTable::size() const {
    return m_entries.size();
}

bool TextTable::operator==(const TextTable& other) const {
    return m_entries == other.m_entries;
}

// 3.0 is stored as the integer 3, and a whole number too large for int64_t stays a real. NaN and
// the infinities assign nothing.
TableValue::TableValue(double number) {
    if (isWhole(number)) {
        m_value = static_cast<int64_t>(number);
    } else if (std::isfinite(number)) {
        m_value = number;
    }
}

std::optional<double> TableValue::real() const {
    if (const auto whole = integer()) return static_cast<double>(*whole);
    return as<double>();
}

// Anything that is not a table reads as a shared empty one, so nested lookups can be chained
// without checks.
const TextTable& TableValue::table() const {
    static const TextTable kEmpty;
    const auto* table = std::get_if<TextTable>(&m_value);
    return table ? *table : kEmpty;
}

std::string tableToStr(const TextTable& table) {
    Writer writer;
    writer(table);
    // A member of a local is not moved implicitly on return; without the move the text would be
    // copied.
    return std::move(writer.out);
}

std::optional<TextTable> strToTable(std::string_view text, int maxDepth) {
    return Reader(text, maxDepth).readWhole();
}

}  // namespace tarn
