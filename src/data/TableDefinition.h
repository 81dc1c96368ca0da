// TARN_TABLE, which makes a struct the row type of a table. Include this in .cpp files only.
#pragma once

#include "data/Table.h"
#include "data/check/DataCheck.h"
#include "data/loader/CellTypes.h"

namespace tarn {

/// What the body of a TARN_TABLE can declare about its table.
template <class Row>
class TableDefinition {
public:
    /// The files lie in src/local/, in review mode too.
    void local() { m_schema.local = true; }

    /// The files from the first that begin with `kOwnPartMark` are ours: a row that two of them give is a mistake.
    /// The files after them may replace any row. A part of ours is added with no count to raise.
    void ownPartsMarked() { m_schema.marksOwnParts = true; }

    /// Every number above 0 in the column is an id of `target` ("TAB_Item"), or a value of one of its columns
    /// ("TAB_Drop.DropID").
    template <class Column>
    void refers(Column Row::*column, std::string_view target) {
        m_schema.references.push_back({.columnOffset = reflection::offsetOf(column), .target = target});
    }
    /// The same for one field of the records in the column.
    template <class Column, class Record, class Field>
    void refers(Column Row::*column, Field Record::*field, std::string_view target) {
        m_schema.references.push_back(
            {reflection::offsetOf(column), cellTypeOf<Record>(), reflection::offsetOf(field), target});
    }

    /// A rule that the data check applies to every row.
    void check(void (*rule)(const Row& row, DataCheck& check)) {
        m_schema.rowChecks.emplace_back(
            [rule](const void* row, DataCheck& check) { rule(*static_cast<const Row*>(row), check); });
    }

    static TableSchema describe(std::string_view name, void (*define)(TableDefinition&)) {
        static_assert(std::is_same_v<decltype(Row::id), int> && offsetof(Row, id) == 0, "a row begins with `int id`");
        TableDefinition definition;
        definition.m_schema = {.name = name, .row = cellTypeOf<Row>()};
        define(definition);
        return std::move(definition.m_schema);
    }

private:
    TableSchema m_schema;
};

}  // namespace tarn

/// In namespace tarn, once for each row type. The body that follows declares references and rules through `table`.
#define TARN_TABLE(Row)                                                                                      \
    static void define##Row(TableDefinition<Row>& table);                                                    \
    const TableSchema& definedSchema(TableTag<Row>) {                                                        \
        static const TableSchema& schema = registerTable(TableDefinition<Row>::describe(#Row, define##Row)); \
        return schema;                                                                                       \
    }                                                                                                        \
    [[maybe_unused]] static const TableSchema& kRegistered##Row = schemaOf<Row>();                           \
    static void define##Row([[maybe_unused]] TableDefinition<Row>& table)
