// Reading the data tables: g_tab for a row, g_tabSrc for all of them. Every header of row types includes this one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/List.h"
#include "data/Pairs.h"

namespace tarn {

struct TableSchema;

template <class Row>
struct TableTag {
    /// Defined by the row type's TARN_TABLE; a link error here means that there is none.
    friend const TableSchema& definedSchema(TableTag);
};

template <class Row>
const TableSchema& schemaOf() {
    return definedSchema(TableTag<Row>());
}

namespace detail {

struct RawRows {
    const void* data;
    size_t size;
};

const void* findRow(const TableSchema& schema, int64_t id);
RawRows rowsFrom(const TableSchema& schema, int firstId);
int countConsecutiveRows(const TableSchema& schema);
bool tableExists(const TableSchema& schema);
[[noreturn]] void failMissingRow(const TableSchema& schema, int64_t id);

}  // namespace detail

/// A row that may not exist. It can be tested; used while empty, it throws with the table's name and the id.
template <class Row>
class RowRef {
public:
    RowRef() = default;
    RowRef(const Row& row) : m_row(&row), m_id(row.id) {}
    RowRef(const Row&&) = delete;
    /// The outcome of a search for `id`.
    RowRef(const Row* row, int64_t id) : m_row(row), m_id(id) {}

    explicit operator bool() const { return m_row != nullptr; }
    const Row* operator->() const { return &**this; }
    const Row& operator*() const {
        if (!m_row) detail::failMissingRow(schemaOf<Row>(), m_id);
        return *m_row;
    }

private:
    const Row* m_row = nullptr;
    int64_t m_id = 0;
};

/// A table as a whole.
template <class Row>
class TableRef {
public:
    /// Whether the table has a file.
    explicit operator bool() const { return detail::tableExists(schemaOf<Row>()); }
    /// The number of consecutive ids from 1 upward: the top step of a ladder.
    int count() const { return detail::countConsecutiveRows(schemaOf<Row>()); }
    /// The rows in ascending order of id. Row 0 is among them unless `firstId` is above it.
    List<Row> rows(int firstId = 0) const {
        const detail::RawRows rows = detail::rowsFrom(schemaOf<Row>(), firstId);
        return {static_cast<const Row*>(rows.data), rows.size};
    }
};

template <class Row>
RowRef<Row> g_tab(int64_t id) {
    return {static_cast<const Row*>(detail::findRow(schemaOf<Row>(), id)), id};
}

template <class Row>
TableRef<Row> g_tab() {
    return {};
}

/// The rows with an id above 0, in ascending order of id; none for a table without files. Nothing is copied.
template <class Row>
List<Row> g_tabSrc() {
    return g_tab<Row>().rows(1);
}

/// The first row of g_tabSrc that `matches`.
template <class Row, class Predicate>
RowRef<Row> findRow(Predicate matches) {
    for (const Row& row : g_tabSrc<Row>()) {
        if (matches(row)) return row;
    }
    return {};
}

}  // namespace tarn
