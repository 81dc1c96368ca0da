// The tower's rules apart from its screens: which floors it lists, and whether a sweep is free, paid or refused.
#pragma once

#include <cstdint>

namespace tarn {

/// How many floors the list shows: the cleared ones, the current and the next, at least three.
int towerFloorsShown(int64_t cleared, int floors);

enum class FloorState { Cleared, Current, Locked };
FloorState towerFloorState(int floor, int64_t cleared);

struct TowerSweepState {
    int64_t freeLeft = 0;
    int64_t bought = 0;
    /// Sweeps that may be bought a day, at the player's VIP level.
    int64_t limit = 0;
    int64_t diamonds = 0;
    int64_t price = 0;
};

enum class SweepCheck { Free, Paid, LimitReached, ShortOfDiamonds };
/// The daily limit counts only for a sweep that has to be bought.
SweepCheck checkTowerSweep(const TowerSweepState& state);

}  // namespace tarn
