/*
 * Keeps, for each table, its column names and the file, line, text and cell positions of its rows
 * as the loader reports them. beginTable() has to come first, because the callbacks write through
 * m_open. Later, locate() turns a row id and a column name back into a place.
 */
#include "data/check/RowOrigins.h"

#include <algorithm>

#include "base/Strings.h"

namespace tarn {

void RowOrigins::mistake(const TablePlace& place, std::string_view message) {
    m_mistakes.push_back({std::string(place.file), place.line, place.column, std::string(message)});
}

void RowOrigins::columns(std::span<const std::string_view> names) {
    m_open->columns.assign(names.begin(), names.end());
}

void RowOrigins::row(const RowLine& line) {
    const auto [entry, isNew] = m_open->rows.try_emplace(line.id);
    Origin& origin = entry->second;
    const bool sameCells = origin.text == trim(line.text);
    // A continuation file may begin with the last row of the file before it.
    const bool continues = &origin == m_open->lastRow && origin.file != line.place.file && sameCells;
    if (!isNew && !continues && m_open->isOwn(origin.part) && m_open->isOwn(line.part)) {
        mistake(line.place, fmt::format("row {} is also at {}:{}{}", line.id, origin.file, origin.line,
                                        sameCells ? "" : ", with other cells"));
    }
    // Of two lines with one id the later stays, as in LoadedTable, so locate() points at the cells
    // that are in use.
    origin = {std::string(line.place.file),
              line.part,
              line.place.line,
              std::string(trim(line.text)),
              {line.cellColumns.begin(), line.cellColumns.end()}};
    m_open->lastRow = &origin;
}

DataMistake RowOrigins::locate(const std::string& stem, int id, std::string_view column,
                               std::string_view message) const {
    const Table& table = m_tables.at(stem);
    const Origin& origin = table.rows.at(id);
    // A name that is not found gives the index past the last column, which falls back to 1 just
    // like a cell left off the end of its row.
    const size_t cell = std::ranges::find(table.columns, column) - table.columns.begin();
    return {origin.file, origin.line, cell < origin.cellColumns.size() ? origin.cellColumns[cell] : 1,
            fmt::format("{}: {}", column, message)};
}

}  // namespace tarn
