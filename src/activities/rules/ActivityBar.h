// Where the activity bar puts its buttons: which group a slot belongs to and the places of the top grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarn {

enum class BarGroup { Top = 1, Middle = 2, Right = 3 };

/// Slots below 200 are the top grid, 200 to 499 the middle group, 500 to 699 the right column; later ones have none.
std::optional<BarGroup> barGroupOf(uint32_t outside);

inline constexpr int kGridColumns = 5;

struct GridPlace {
    /// From 1, counted from the left.
    int column = 0;
    /// From 1, counted from the first row.
    int row = 0;
};
/// The grid fills its five columns from the right: the first row holds positions 1 to 4, each later row five.
GridPlace topGridPlace(int position);

/// The columns, from 1 and counted from the left, that the first `count` buttons of the grid take; none (`first`
/// past `last`) for none.
struct ColumnSpan {
    int first = kGridColumns + 1;
    int last = kGridColumns;
    bool operator==(const ColumnSpan&) const = default;
};
ColumnSpan usedColumns(size_t count);

}  // namespace tarn
