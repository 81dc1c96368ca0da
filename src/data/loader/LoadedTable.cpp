/*
 * Holds rows as raw bytes beside a parallel array of ids. The constructor puts both in strictly
 * ascending order, which the binary search behind lowerBound() and find() relies on. The arena is
 * kept along with the rows because their texts and lists point into it.
 */
#include "data/loader/LoadedTable.h"

#include <algorithm>
#include <functional>

namespace tarn {

LoadedTable::LoadedTable(size_t rowSize, std::vector<std::byte> rows, std::vector<int> ids, Arena arena)
    : m_rowSize(rowSize), m_rows(std::move(rows)), m_ids(std::move(ids)), m_arena(std::move(arena)) {
    // Finds a neighbour that is equal or smaller, so rows already in strict order are not copied.
    if (std::ranges::adjacent_find(m_ids, std::greater_equal()) != m_ids.end()) sortAndDropReplaced();
    // Counts the unbroken run from id 1: ids 0, 1, 2, 4 give 2.
    for (size_t index = lowerBound(1); index < size() && id(index) == m_consecutiveRows + 1; ++index) {
        ++m_consecutiveRows;
    }
}

void LoadedTable::sortAndDropReplaced() {
    std::vector<std::pair<int, uint32_t>> order(size());
    for (uint32_t index = 0; index < size(); ++index) order[index] = {id(index), index};
    std::ranges::sort(order);

    std::vector<std::byte> rows;
    rows.reserve(m_rows.size());
    m_ids.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        const auto [id, index] = order[i];
        // Equal ids are sorted by line order, so only the last is kept: ids 3, 1, 3 leave row 1
        // and the second row 3.
        if (i + 1 < order.size() && order[i + 1].first == id) continue;
        const auto* first = static_cast<const std::byte*>(row(index));
        rows.insert(rows.end(), first, first + m_rowSize);
        m_ids.push_back(id);
    }
    m_rows = std::move(rows);
}

size_t LoadedTable::lowerBound(int64_t id) const {
    return std::lower_bound(m_ids.begin(), m_ids.end(), id) - m_ids.begin();
}

const void* LoadedTable::find(int64_t wanted) const {
    const size_t index = lowerBound(wanted);
    return index < size() && id(index) == wanted ? row(index) : nullptr;
}

size_t LoadedTable::bytesHeld() const {
    return m_rows.capacity() + m_ids.capacity() * sizeof(int) + m_arena.bytesHeld();
}

}  // namespace tarn
