// An index of a table by two of its columns: a line, such as a hero, and a step along it, such as a star.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "data/Table.h"
#include "data/Tables.h"

namespace tarn {

/// Built on its first use. Of two rows with the same pair, the later one counts.
template <class Row, int Row::*kLine, int Row::*kStep>
class PairIndex {
public:
    /// The rows of a line in ascending order of step; none for an unknown line.
    static List<RowRef<Row>> line(int line) {
        const auto& lines = Tables::current().derived<PairIndex>().m_lines;
        const auto found = lines.find(line);
        if (found == lines.end()) return {};
        return {found->second.data(), found->second.size()};
    }

    static RowRef<Row> find(int lineId, int step) {
        const List<RowRef<Row>> rows = line(lineId);
        const auto found = firstFrom(rows, step);
        return found != rows.end() && stepOf(*found) == step ? *found : RowRef<Row>(nullptr, lineId);
    }

    PairIndex() {
        for (const Row& row : g_tabSrc<Row>()) {
            std::vector<RowRef<Row>>& rows = m_lines[row.*kLine];
            const auto place = firstFrom(rows, row.*kStep);
            if (place != rows.end() && stepOf(*place) == row.*kStep) {
                *place = row;
            } else {
                rows.insert(place, row);
            }
        }
    }

private:
    static int stepOf(const RowRef<Row>& row) { return (*row).*kStep; }

    static auto firstFrom(auto& rows, int step) {
        return std::partition_point(rows.begin(), rows.end(), [step](const auto& row) { return stepOf(row) < step; });
    }

    std::unordered_map<int, std::vector<RowRef<Row>>> m_lines;
};

}  // namespace tarn
