/*
 * Carries the untyped calls behind the templates of data/Table.h to the current Tables service,
 * which loads a table when it is first asked for.
 */
#include "data/Table.h"

#include "data/Tables.h"
#include "data/loader/LoadedTable.h"

namespace tarn::detail {

const void* findRow(const TableSchema& schema, int64_t id) {
    return Tables::current().table(schema).find(id);
}

RawRows rowsFrom(const TableSchema& schema, int firstId) {
    const LoadedTable& table = Tables::current().table(schema);
    const size_t first = table.lowerBound(firstId);
    // Rows lie in one block in order of id, so a pointer and a count describe the rest.
    return {table.row(first), table.size() - first};
}

int countConsecutiveRows(const TableSchema& schema) {
    return Tables::current().table(schema).consecutiveRows();
}

bool tableExists(const TableSchema& schema) {
    return Tables::current().table(schema).exists();
}

void failMissingRow(const TableSchema& schema, int64_t id) {
    fail("{} has no row {}", schema.name, id);
}

}  // namespace tarn::detail
