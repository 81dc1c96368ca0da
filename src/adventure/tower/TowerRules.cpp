/*
 * Works out list length, floor state and sweep verdict purely from the numbers passed in, without
 * reading the player's data.
 */
#include "adventure/tower/TowerRules.h"

#include <algorithm>

namespace tarn {

// Of 100 floors, 0 cleared shows 3, 10 shows 12 and 99 shows 100: the table's size is applied last
// and wins over the minimum of three.
int towerFloorsShown(int64_t cleared, int floors) {
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(cleared + 2, 3), floors));
}

FloorState towerFloorState(int floor, int64_t cleared) {
    if (floor <= cleared) return FloorState::Cleared;
    return floor == cleared + 1 ? FloorState::Current : FloorState::Locked;
}

// The order decides the answer: a free sweep ignores limit and diamonds, and a reached limit is
// reported before a lack of diamonds.
SweepCheck checkTowerSweep(const TowerSweepState& state) {
    if (state.freeLeft > 0) return SweepCheck::Free;
    if (state.bought >= state.limit) return SweepCheck::LimitReached;
    if (state.diamonds < state.price) return SweepCheck::ShortOfDiamonds;
    return SweepCheck::Paid;
}

}  // namespace tarn
