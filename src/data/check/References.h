// Finds the ids of other tables in a row.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/loader/TableSchema.h"

namespace tarn {

struct ReferredId {
    std::string_view column;
    std::string_view target;
    int64_t id;
};

/// What the table's declared references and its records' own (`kRefersTo`) name. 0 and below stand for none.
std::vector<ReferredId> referredIds(const TableSchema& schema, const void* row);

/// Every integer in one field of a record, however deep in lists.
std::vector<int64_t> integersOf(const CellField& field, const void* record);

}  // namespace tarn
