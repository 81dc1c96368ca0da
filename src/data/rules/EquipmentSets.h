// What worn equipment earns beyond its own attributes: set bonuses and the levels of a slot's soul.
#pragma once

#include <span>
#include <vector>

#include "data/tables/ForgeTables.h"

namespace tarn {

/// Empty for equipment that is too plain for a set.
RowRef<TAB_EquipSuitet> setOfEquipment(int itemId);

struct SetLine {
    int quality;
    int star;
    SetBonus bonus;
    bool active;
};

/// The three lines of an item's set, with those active that the `worn` items earn; none when it has no set. A 0 among
/// the worn items is an empty slot.
std::vector<SetLine> setLinesOf(int itemId, std::span<const int> worn = {});

/// Slots count from 1.
RowRef<TAB_ForgeOpen> soulOpeningRow(int race, int slot);
RowRef<TAB_ForgeLevel> soulLevelRow(int slot, int level);
/// As much of the soul's level as the item worn in the slot is good enough for.
int effectiveSoulLevel(int slot, int soulLevel, int itemId);

}  // namespace tarn
