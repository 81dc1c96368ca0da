/*
 * Works out what a maze cell shows, how repeated buffs add up, and which divination to preselect.
 * mazeCellView leans on the two lookups: mazeBossAt settles the boss cells, and mazeCell finds the
 * row for the others. No progress is stored here; the opened cells come in with each call.
 */
#include "data/rules/Maze.h"

#include <algorithm>
#include <utility>

#include "data/rules/Items.h"

namespace tarn {

std::optional<int> mazeBossAt(int cell) {
    const auto found = std::ranges::find(kMazeBossCells, cell);
    if (found == kMazeBossCells.end()) return std::nullopt;
    return static_cast<int>(found - kMazeBossCells.begin()) + 1;
}

RowRef<TAB_LabyrinthMould> mazeCell(int layout, int cell) {
    if (cell < 1 || cell > kMazeCells) return {};
    // Rows are numbered through all layouts, 25 to each: layout 2, cell 3 is row 28. Without the
    // range check, cell 26 would land on the next layout's first cell.
    return g_tab<TAB_LabyrinthMould>((layout - int64_t{1}) * kMazeCells + cell);
}

MazeCellView mazeCellView(int layout, int cell, std::span<const int> openedCells) {
    using enum MazeCellView;
    const auto isOpened = [&](int place) { return std::ranges::find(openedCells, place) != openedCells.end(); };
    if (const auto boss = mazeBossAt(cell)) {
        if (*boss != kMazeCentreBoss) return isOpened(cell) ? Nothing : Boss;
        if (isOpened(cell)) return WayDown;
        // The centre is known to be unopened here, so this counts the other four bosses; with
        // three of them dead it is still locked.
        return std::ranges::count_if(kMazeBossCells, isOpened) < kMazeCentreBoss - 1 ? LockedBoss : Boss;
    }

    const auto row = mazeCell(layout, cell);
    // A mystery shop goes on showing after it was opened.
    if (isOpened(cell) && row->EventType != MazeEvent::MysteryShop) return Nothing;
    const auto guards = findRow<TAB_LabyrinthMonster>([&](const auto& each) { return each.Place == cell; });
    const List<int> bossCells(kMazeBossCells.data(), kMazeBossCells.size());
    if (!std::ranges::all_of(guards->u_Monster, [&](int boss) { return isOpened(bossCells.nth(boss)); }))
        return Covered;
    return row->Auto ? AutoEvent : Event;
}

std::vector<MazeBuffTotal> mazeBuffTotals(std::span<const int> buffIds) {
    std::vector<MazeBuffTotal> totals;
    for (const int id : buffIds) {
        const auto buff = g_tab<TAB_LabyrinthBuff>(id);
        const auto known = std::ranges::find_if(totals, [&](const auto& total) { return total.buff->id == id; });
        (known != totals.end() ? *known : totals.emplace_back(MazeBuffTotal{buff, 0})).value += buff->u_Attribute.value;
    }
    return totals;
}

int preselectedDivination(const std::function<int64_t(int itemId)>& owned) {
    int choice = 1;
    std::pair<bool, int64_t> dearest{false, -1};
    for (const auto& row : g_tabSrc<TAB_LabyrinthDivine>()) {
        // Pairs compare the flag first, so a diamond price of 1 outranks a gold price of 5000. On
        // a tie the earlier row stays.
        const std::pair dearness{row.u_Price.id == itemId::kDiamond, row.u_Price.count};
        if (dearness > dearest && owned(row.u_Price.id) > row.u_Price.count) {
            dearest = dearness;
            choice = row.id;
        }
    }
    return choice;
}

}  // namespace tarn
