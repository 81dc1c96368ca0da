// The grid of a maze layer, and what its cells show.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "data/tables/MazeTables.h"

namespace tarn {

inline constexpr int kMazeCells = 25;
/// The cells of bosses 1 to 5.
inline constexpr std::array kMazeBossCells = {7, 9, 17, 19, 13};
inline constexpr int kMazeCentreBoss = 5;

std::optional<int> mazeBossAt(int cell);
RowRef<TAB_LabyrinthMould> mazeCell(int layout, int cell);

enum class MazeCellView { Nothing, Boss, LockedBoss, WayDown, Covered, AutoEvent, Event };

/// A boss is dead once its cell is among the opened ones.
MazeCellView mazeCellView(int layout, int cell, std::span<const int> openedCells);

/// One entry for each buff, in order of first appearance, with the values of its repeats added up.
struct MazeBuffTotal {
    RowRef<TAB_LabyrinthBuff> buff;
    int64_t value;
};
std::vector<MazeBuffTotal> mazeBuffTotals(std::span<const int> buffIds);

/// The dearest row of TAB_LabyrinthDivine that the player holds more than the price of, diamonds before gold; else 1.
int preselectedDivination(const std::function<int64_t(int itemId)>& owned);

}  // namespace tarn
