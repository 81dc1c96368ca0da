#include "data/rules/EquipmentSets.h"

#include <algorithm>
#include <utility>

#include "data/tables/ItemTables.h"

namespace tarn {

RowRef<TAB_EquipSuitet> setOfEquipment(int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    return item ? g_tab<TAB_EquipSuitet>(int64_t{item->Quality} * 100 + item->Star) : RowRef<TAB_EquipSuitet>();
}

std::vector<SetLine> setLinesOf(int itemId, std::span<const int> worn) {
    const auto own = setOfEquipment(itemId);
    if (!own) return {};

    std::vector<RowRef<TAB_EquipSuitet>> bestFirst;
    for (const int piece : worn) {
        if (const auto set = setOfEquipment(piece)) bestFirst.push_back(set);
    }
    std::ranges::sort(bestFirst, std::greater(), [](const auto& set) { return set->id; });

    // The bonus for n pieces is that of the n-th best.
    std::vector<SetLine> lines;
    for (size_t entry = 1; entry <= own->u_Suite.size(); ++entry) {
        const bool active = entry < bestFirst.size();
        const TAB_EquipSuitet& set = active ? *bestFirst[entry] : *own;
        lines.push_back({set.Quality, set.Star, set.u_Suite.nth(entry), active});
    }
    return lines;
}

RowRef<TAB_ForgeOpen> soulOpeningRow(int race, int slot) {
    int passed = 0;
    return findRow<TAB_ForgeOpen>([&](const auto& row) { return row.HeroRace == race && ++passed == slot; });
}

RowRef<TAB_ForgeLevel> soulLevelRow(int slot, int level) {
    return findRow<TAB_ForgeLevel>([&](const auto& row) { return row.Position == slot && row.Level == level; });
}

int effectiveSoulLevel(int slot, int soulLevel, int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item) return 0;
    int level = 0;
    for (const TAB_ForgeLevel& row : g_tabSrc<TAB_ForgeLevel>()) {
        const bool goodEnough = std::pair(row.EffQuality, row.EffStar) <= std::pair(item->Quality, item->Star);
        if (row.Position == slot && row.Level <= soulLevel && goodEnough) level = row.Level;
    }
    return level;
}

}  // namespace tarn
