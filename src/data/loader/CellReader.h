// Reads the cells of one line of a table file straight into typed memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/loader/Arena.h"
#include "data/loader/TableSchema.h"

namespace tarn {

/// An operation that returns false has left the reason in error() and the place in column().
class CellReader {
public:
    static constexpr int kMaxNesting = 8;

    /// Texts and lists are copied into `arena`.
    explicit CellReader(Arena& arena) : m_arena(arena) {}

    void startLine(std::string_view line);
    /// Counted in bytes, from 1.
    int column() const { return static_cast<int>(m_at - m_lineStart) + 1; }
    std::string_view error() const { return m_error; }
    bool refuse(std::string_view reason);

    /// The next character that is not a blank; 0 at the end of the line.
    char peek();
    bool atEnd() { return peek() == '\0' && m_at == m_end; }
    /// Steps over `token` if it comes next.
    bool accept(char token);
    bool accept(std::string_view token);
    /// After a cell of a list: steps over the comma, unless the list ends here.
    bool finishCell() { return accept(',') || peek() == '}' || refuse("expected , or }"); }

    /// Reads one cell into `place`, which holds the default value of `type`.
    bool read(const CellType& type, void* place) { return read(type, place, 0); }
    bool readInteger(int64_t& value);
    bool readText(std::string_view& text);

private:
    bool read(const CellType& type, void* place, int depth);
    bool readBounded(int64_t low, int64_t high, int64_t& value);
    bool readReal(double& value);
    bool readEscape();
    bool readList(const CellType& type, void* place, int depth);
    bool readRecord(const CellType& type, void* place, int depth);
    bool readAny(void* place, int depth);
    bool acceptEmptyList();
    bool realComesNext() const;

    Arena& m_arena;
    const char* m_lineStart = nullptr;
    const char* m_at = nullptr;
    const char* m_end = nullptr;
    std::string_view m_error;
    std::string m_unescaped;
    /// The elements of the open list at each depth, until their number is known.
    std::array<std::vector<std::byte>, kMaxNesting> m_openLists;
};

inline char CellReader::peek() {
    while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r')) ++m_at;
    return m_at == m_end ? '\0' : *m_at;
}

inline bool CellReader::accept(char token) {
    if (peek() != token) return false;
    ++m_at;
    return true;
}

}  // namespace tarn
