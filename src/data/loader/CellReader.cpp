/*
 * Parses cells by descending through a CellType: read() picks a reader by kind, and lists,
 * records, optionals and AnyCell come back to it for their parts. One cursor, m_at, moves over the
 * line given to startLine(), which has to stay alive while it is read. A refusal leaves the cursor
 * where column() should point. Numbers go straight to their place, while texts and list elements
 * pass through reused buffers into the arena, so the results do not point into the line.
 */
#include "data/loader/CellReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/Ascii.h"
#include "data/loader/CellTypes.h"

namespace tarn {
namespace {

using Kind = CellType::Kind;

// Copies bytes, so an enum described as Int32 can be written without knowing its type. The result
// is true so that it can end an && chain.
template <class T>
bool store(void* place, T value) {
    std::memcpy(place, &value, sizeof value);
    return true;
}

}  // namespace

void CellReader::startLine(std::string_view line) {
    m_lineStart = m_at = line.data();
    m_end = line.data() + line.size();
}

// Only a view is kept, so `reason` has to outlive its use through error(); literals do.
bool CellReader::refuse(std::string_view reason) {
    m_error = reason;
    return false;
}

bool CellReader::accept(std::string_view token) {
    peek();
    if (!std::string_view(m_at, m_end).starts_with(token)) return false;
    m_at += token.size();
    return true;
}

bool CellReader::read(const CellType& type, void* place, int depth) {
    using Int32 = std::numeric_limits<int32_t>;
    int64_t number = 0;
    switch (type.kind) {
        case Kind::Flag: return readBounded(0, 1, number) && store(place, number != 0);
        case Kind::Int32:
            return readBounded(Int32::min(), Int32::max(), number) && store(place, static_cast<int32_t>(number));
        case Kind::Int64: return readInteger(*static_cast<int64_t*>(place));
        case Kind::Real: return readReal(*static_cast<double*>(place));
        case Kind::Text: return readText(*static_cast<std::string_view*>(place));
        case Kind::List: return readList(type, place, depth);
        case Kind::Record: return readRecord(type, place, depth);
        case Kind::Optional:
            // For an optional record, {} means none and the optional stays empty. For an optional
            // list it is a value: the optional is engaged and holds an empty list.
            if (type.element->kind == Kind::Record && acceptEmptyList()) return true;
            return read(*type.element, type.engage(place), depth);
        case Kind::Any: return readAny(place, depth);
    }
    return false;
}

bool CellReader::readInteger(int64_t& value) {
    peek();
    const auto [end, status] = std::from_chars(m_at, m_end, value);
    if (status == std::errc::result_out_of_range) return refuse("the number is out of range");
    // In 1.5 the conversion succeeds with 1 and stops at the point, so the next character has to
    // be checked as well.
    if (status != std::errc() || (end != m_end && *end == '.')) return refuse("expected an integer");
    m_at = end;
    return true;
}

bool CellReader::readBounded(int64_t low, int64_t high, int64_t& value) {
    peek();
    const char* start = m_at;
    if (!readInteger(value)) return false;
    if (low <= value && value <= high) return true;
    // readInteger() has already stepped past the number; going back makes column() point at its
    // start.
    m_at = start;
    return refuse(high == 1 ? "expected 0 or 1" : "the number is out of range");
}

bool CellReader::readReal(double& value) {
    peek();
    const auto [end, status] = std::from_chars(m_at, m_end, value, std::chars_format::fixed);
    // from_chars also takes inf and nan, which isfinite() turns away.
    if (status != std::errc() || !std::isfinite(value)) return refuse("expected a number");
    m_at = end;
    return true;
}

bool CellReader::readText(std::string_view& text) {
    const char quote = peek();
    if (quote != '\'' && quote != '"') return refuse("expected a text");
    const char* opening = m_at++;
    m_unescaped.clear();
    while (true) {
        const char* run = m_at;
        while (m_at != m_end && *m_at != quote && *m_at != '\\') ++m_at;
        m_unescaped.append(run, m_at - run);
        if (m_at == m_end) {
            // The scan has run to the end of the line, so the mistake is placed at the opening
            // quote instead.
            m_at = opening;
            return refuse("the text is not closed");
        }
        if (*m_at++ == quote) break;
        if (!readEscape()) return false;
    }
    const void* copy = m_arena.copy(m_unescaped.data(), m_unescaped.size(), 1);
    // The arena returns null for size 0, so an empty text views a literal.
    text = copy ? std::string_view(static_cast<const char*>(copy), m_unescaped.size()) : "";
    return true;
}

bool CellReader::readEscape() {
    if (m_at != m_end && isDigit(*m_at)) {
        unsigned char byte = 0;
        // Takes at most three decimal digits: \0651 gives the byte 65 and then the character 1,
        // while \300 is refused because it does not fit in a byte.
        const auto [end, status] = std::from_chars(m_at, m_at + std::min<ptrdiff_t>(3, m_end - m_at), byte);
        if (status != std::errc()) return refuse("the escape is not a byte");
        m_unescaped.push_back(static_cast<char>(byte));
        m_at = end;
        return true;
    }
    constexpr std::string_view written = "ntr\\'\"";
    constexpr std::string_view meant = "\n\t\r\\'\"";
    const size_t index = m_at == m_end ? written.npos : written.find(*m_at);
    if (index == written.npos) return refuse("unknown escape");
    m_unescaped.push_back(meant[index]);
    ++m_at;
    return true;
}

/// Steps over {} or {{}}, the two ways of writing a list without entries.
bool CellReader::acceptEmptyList() {
    const char* start = m_at;
    if (accept('{') && (accept('}') || (accept('{') && accept('}') && accept('}')))) return true;
    // {{1}} gets past two braces before it fails, so the cursor has to return for the real
    // reading.
    m_at = start;
    return false;
}

bool CellReader::readList(const CellType& type, void* place, int depth) {
    if (acceptEmptyList()) return true;
    // There is one buffer for each depth from 0 to 7, so depth 8 has none. An empty list needs no
    // buffer and was taken above.
    if (depth == kMaxNesting) return refuse("lists are nested too deeply");
    if (!accept('{')) return refuse("expected a list");

    const CellType& element = *type.element;
    std::vector<std::byte>& elements = m_openLists[depth];
    size_t count = 0;
    for (; !accept('}'); ++count) {
        // Inner lists use the buffers of greater depths, so `slot` stays valid while its element
        // is read. A fresh buffer grows to room for 2 elements, then 6, then 14.
        if (elements.size() < (count + 1) * element.size) elements.resize(2 * (count + 1) * element.size);
        void* slot = elements.data() + count * element.size;
        element.construct(slot);
        if (!read(element, slot, depth + 1) || !finishCell()) return false;
    }
    // A type's size is a multiple of its alignment, so a size that 8 does not divide rules out an
    // alignment of 8, and 4 is enough.
    const size_t alignment = element.size % alignof(int64_t) == 0 ? alignof(int64_t) : alignof(int32_t);
    type.assign(place, m_arena.copy(elements.data(), count * element.size, alignment), count);
    return true;
}

bool CellReader::readRecord(const CellType& type, void* place, int depth) {
    if (acceptEmptyList()) return true;
    if (!accept('{')) return refuse("expected a list");
    for (const CellField& field : type.fields) {
        if (peek() == '}') {
            // Entries may be missing only at the end. The brace is not consumed here, so each
            // remaining field is checked in turn.
            if (field.type->kind != Kind::Optional) return refuse("the list has too few entries");
            continue;
        }
        if (!read(*field.type, static_cast<std::byte*>(place) + field.offset, depth) || !finishCell()) return false;
    }
    return accept('}') || refuse("the list has too many entries");
}

bool CellReader::realComesNext() const {
    // Looks ahead without moving the cursor: 12.5 and .5 are reals, 12 is an integer.
    const char* at = m_at;
    while (at != m_end && (isDigit(*at) || *at == '-')) ++at;
    return at != m_end && *at == '.';
}

bool CellReader::readAny(void* place, int depth) {
    // read() needs a default value of the exact type to fill, so the value is read as T first and
    // wrapped in an AnyCell afterwards.
    const auto readAs = [&]<class T>(T value) {
        return read(*cellTypeOf<T>(), &value, depth) && store(place, AnyCell(value));
    };
    const char first = peek();
    if (first == '{') return readAs(List<AnyCell>());
    if (first == '\'' || first == '"') return readAs(std::string_view());
    if (first != '-' && first != '.' && !isDigit(first)) return refuse("expected a number, a text or a list");
    return realComesNext() ? readAs(0.0) : readAs(int64_t{0});
}

}  // namespace tarn
