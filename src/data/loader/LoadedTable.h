// The rows of one table, side by side in ascending order of id.
#pragma once

#include <cstdint>
#include <vector>

#include "data/loader/Arena.h"
#include "data/loader/TableSchema.h"

namespace tarn {

class LoadedTable {
public:
    /// A table without files.
    LoadedTable() = default;
    /// From rows in the order of their lines, with their ids; of two with one id the later stays.
    LoadedTable(size_t rowSize, std::vector<std::byte> rows, std::vector<int> ids, Arena arena);

    bool exists() const { return m_rowSize != 0; }
    size_t size() const { return m_ids.size(); }
    int id(size_t index) const { return m_ids[index]; }
    const void* row(size_t index) const { return m_rows.data() + index * m_rowSize; }

    const void* find(int64_t id) const;
    /// The index of the first row whose id is not below `id`.
    size_t lowerBound(int64_t id) const;
    int consecutiveRows() const { return m_consecutiveRows; }
    size_t bytesHeld() const;

private:
    void sortAndDropReplaced();

    size_t m_rowSize = 0;
    std::vector<std::byte> m_rows;
    std::vector<int> m_ids;
    Arena m_arena;
    int m_consecutiveRows = 0;
};

}  // namespace tarn
