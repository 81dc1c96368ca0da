// What the loader and the data check know of a row type. TARN_TABLE derives it from the struct.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tarn {

class DataCheck;
struct CellType;

struct CellField {
    std::string_view name;
    size_t offset;
    const CellType* type;
};

/// How one C++ type is read from a cell and laid out in memory.
struct CellType {
    enum class Kind { Flag, Int32, Int64, Real, Text, List, Record, Optional, Any };

    Kind kind;
    size_t size;
    /// Makes a default value.
    void (*construct)(void* place);

    /// List and Optional: what they hold.
    const CellType* element = nullptr;
    /// Optional: gives it a default value, and returns that.
    void* (*engage)(void* optional) = nullptr;
    /// List: points it at its elements.
    void (*assign)(void* list, const void* elements, size_t count) = nullptr;
    /// List and Optional: the first element and how many there are.
    std::pair<const void*, size_t> (*elements)(const void* holder) = nullptr;

    /// Record: its fields, in order.
    std::vector<CellField> fields;
    /// Record: the table that its first field is an id of, if any.
    std::string_view refersTo;
};

/// The numbers in one column are ids of another table.
struct TableReference {
    size_t columnOffset;
    /// For a column that holds records: which of their fields.
    const CellType* record = nullptr;
    size_t fieldOffset = 0;
    /// "TAB_Item", or a column of a table: "TAB_Drop.DropID".
    std::string_view target;
};

/// The first line of a file of ours, in a table whose files say so (`TableDefinition::ownPartsMarked`). A line that
/// begins with "--" is a comment to the loader.
inline constexpr std::string_view kOwnPartMark = "-- ours:";

struct TableSchema {
    std::string_view name;
    /// A record whose first field is `int id`.
    const CellType* row = nullptr;
    /// Its place among the registered tables.
    size_t slot = 0;
    bool local = false;
    /// Whether the project's own files are only those, from the first, that begin with `kOwnPartMark`; the files after
    /// them are a studio's, whose rows replace ours. Otherwise every file is ours.
    bool marksOwnParts = false;
    std::vector<TableReference> references;
    std::vector<std::function<void(const void* row, DataCheck&)>> rowChecks;
};

/// Every table that has a row type.
const std::vector<const TableSchema*>& tableSchemas();
/// Enters a schema into that list, and gives it its slot.
const TableSchema& registerTable(TableSchema schema);

}  // namespace tarn
