// What worn equipment earns beyond its own attributes: set bonuses and the levels of a slot's soul.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"

namespace tarn {

/// Whether a piece takes part in sets: from quality 4, or quality 3 from star 3.
bool hasSetBonus(const TAB_Item& item);
/// The set row of exactly the piece's tier; empty for a piece without a set, or a tier that the table lacks.
RowRef<TAB_EquipSuitet> setOfEquipment(int itemId);

/// One line of a piece's set: the bonus for `bonus->pieces` pieces, named by the tier that earns it.
struct SetLine {
    int quality;
    int star;
    /// None where the table has no row for the tier.
    std::optional<SetBonus> bonus;
    bool active;
};

/// What a piece's popup shows when it knows no wearer: the bonuses of the piece's own tier, or else of the first tier
/// above its star within its quality, all inactive and named by the piece's own tier. None without a set or a row.
std::vector<SetLine> setPreviewLines(int itemId);
/// The lines of a piece's set on a hero that wears `worn` (0 is an empty slot): the bonus for n pieces is active and
/// comes from the n-th best piece worn; the rest are inactive, from the piece's own tier. A hero with one piece of a
/// set sees the preview.
std::vector<SetLine> setLinesOf(int itemId, std::span<const int> worn = {});

/// Slots count from 1.
RowRef<TAB_ForgeOpen> soulOpeningRow(int race, int slot);
RowRef<TAB_ForgeLevel> soulLevelRow(int slot, int level);
/// As much of the soul's level as the item worn in the slot is good enough for.
int effectiveSoulLevel(int slot, int soulLevel, int itemId);

}  // namespace tarn
