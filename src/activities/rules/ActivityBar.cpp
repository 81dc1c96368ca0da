/*
 * Maps slot numbers to groups by range, and grid positions to columns and rows by remainder and
 * division.
 */
#include "activities/rules/ActivityBar.h"

#include <algorithm>

namespace tarn {

std::optional<BarGroup> barGroupOf(uint32_t outside) {
    if (outside < 200) return BarGroup::Top;
    if (outside < 500) return BarGroup::Middle;
    if (outside < 700) return BarGroup::Right;
    return std::nullopt;
}

// Position 1 lands in column 4 of row 1; position 5 has remainder 0 and so opens row 2 in column
// 5.
GridPlace topGridPlace(int position) {
    return {kGridColumns - position % kGridColumns, position / kGridColumns + 1};
}

ColumnSpan usedColumns(size_t count) {
    if (count == 0) return {};
    ColumnSpan span{kGridColumns, 1};
    // Five positions in a row cover the five columns, so a larger count adds nothing.
    for (size_t position = 1; position <= std::min<size_t>(count, kGridColumns); ++position) {
        const int column = topGridPlace(static_cast<int>(position)).column;
        span = {std::min(span.first, column), std::max(span.last, column)};
    }
    return span;
}

}  // namespace tarn
