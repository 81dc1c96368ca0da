/*
 * Finds the rows of a drop id and reads rewards, single amounts and display text from them. The
 * caller chooses whether the least or the greatest amount counts.
 */
#include "data/rules/Drops.h"

#include <algorithm>

#include <fmt/core.h>

namespace tarn {

namespace {

int64_t amountOf(const TAB_Drop& row, DropAmount amount) {
    return amount == DropAmount::Least ? row.MinDropNum : row.MaxDropNum;
}

}  // namespace

List<TAB_Drop> dropRows(int64_t dropId) {
    // Row ids begin with the drop id, so the table is in order of drops too.
    const List<TAB_Drop> rows = g_tabSrc<TAB_Drop>();
    // A binary search, so it depends on ascending `DropID`. An unknown id gives an empty list.
    const auto run = std::ranges::equal_range(rows, dropId, {}, &TAB_Drop::DropID);
    return {run.data(), run.size()};
}

std::vector<ItemCount> g_getRewardByDropId(int64_t dropId, DropAmount amount) {
    std::vector<ItemCount> rewards;
    // An item that stands in two rows gives two entries; they are not merged.
    for (const TAB_Drop& row : dropRows(dropId)) rewards.push_back({row.DropItemID, amountOf(row, amount)});
    return rewards;
}

int64_t dropAmountOf(int64_t dropId, int itemId, DropAmount amount) {
    for (const TAB_Drop& row : dropRows(dropId)) {
        // Only the item's first row counts.
        if (row.DropItemID == itemId) return amountOf(row, amount);
    }
    return 0;
}

std::string dropLineText(const TAB_Drop& row) {
    // A fixed amount reads "name*5", a range from 5 to 8 "name*5~8".
    const std::string line = fmt::format("{}*{}", g_tab<TAB_Item>(row.DropItemID)->s_Name, row.MinDropNum);
    return row.MinDropNum == row.MaxDropNum ? line : fmt::format("{}~{}", line, row.MaxDropNum);
}

}  // namespace tarn
