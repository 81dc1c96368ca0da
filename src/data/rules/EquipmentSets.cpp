/*
 * Answers which set bonuses a piece of equipment shows and how far a slot's soul level counts for
 * the item worn in it. Set rows are found by tier, that is quality and star together, and
 * hasSetBonus decides which pieces take part at all. setLinesOf ranks the worn pieces and hands
 * over to setPreviewLines when just one of them belongs to a set. Lookups that find nothing give
 * an empty row, an empty list or level 0.
 */
#include "data/rules/EquipmentSets.h"

#include <algorithm>
#include <utility>

#include "data/tables/ItemTables.h"

namespace tarn {

namespace {
constexpr int kSetQuality = 4;
constexpr int kPlainSetQuality = 3;
constexpr int kPlainSetStar = 3;

// The key packs the tier into one number: quality 4 with star 2 is row 402.
RowRef<TAB_EquipSuitet> tierRow(int quality, int star) {
    return g_tab<TAB_EquipSuitet>(int64_t{quality} * 100 + star);
}

// `entry` counts from 1. A missing tier row and a row with too few entries both give no bonus.
std::optional<SetBonus> nthBonus(const RowRef<TAB_EquipSuitet>& set, size_t entry) {
    if (!set || entry > set->u_Suite.size()) return std::nullopt;
    return set->u_Suite.nth(entry);
}
}  // namespace

bool hasSetBonus(const TAB_Item& item) {
    return item.Quality >= kSetQuality || (item.Quality >= kPlainSetQuality && item.Star >= kPlainSetStar);
}

RowRef<TAB_EquipSuitet> setOfEquipment(int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    return item && hasSetBonus(*item) ? tierRow(item->Quality, item->Star) : RowRef<TAB_EquipSuitet>();
}

std::vector<SetLine> setPreviewLines(int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item || !hasSetBonus(*item)) return {};
    // The first row of the quality that reaches the piece's star: its own tier where the table has it.
    const auto set = findRow<TAB_EquipSuitet>(
        [&](const TAB_EquipSuitet& row) { return row.Quality == item->Quality && row.Star >= item->Star; });
    if (!set) return {};
    std::vector<SetLine> lines;
    for (size_t entry = 1; entry <= set->u_Suite.size(); ++entry) {
        lines.push_back({item->Quality, item->Star, set->u_Suite.nth(entry), false});
    }
    return lines;
}

std::vector<SetLine> setLinesOf(int itemId, std::span<const int> worn) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item || !hasSetBonus(*item)) return {};

    std::vector<std::pair<int, int>> bestFirst;
    for (const int piece : worn) {
        const auto row = piece != 0 ? g_tab<TAB_Item>(piece) : RowRef<TAB_Item>();
        if (row && hasSetBonus(*row)) bestFirst.emplace_back(row->Quality, row->Star);
    }
    // Only a single set piece leads to the preview. With none worn the code goes on and gives
    // three inactive lines of the piece's own tier.
    if (bestFirst.size() == 1) return setPreviewLines(itemId);
    std::ranges::sort(bestFirst, std::greater());

    const auto own = tierRow(item->Quality, item->Star);
    std::vector<SetLine> lines;
    for (size_t entry = 1; entry <= 3; ++entry) {
        if (entry < bestFirst.size()) {
            const auto [quality, star] = bestFirst[entry];
            lines.push_back({quality, star, nthBonus(tierRow(quality, star), entry), true});
        } else {
            lines.push_back({item->Quality, item->Star, nthBonus(own, entry), false});
        }
    }
    return lines;
}

RowRef<TAB_ForgeOpen> soulOpeningRow(int race, int slot) {
    // `passed` rises only on rows of the race, because && stops early on the others; slot 2 is
    // thus the race's second row in table order.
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
        // Pairs compare quality first and star only on a tie, so an item of quality 4 star 1
        // satisfies a row that asks for quality 3 star 5.
        const bool goodEnough = std::pair(row.EffQuality, row.EffStar) <= std::pair(item->Quality, item->Star);
        // The last fitting row wins, not the highest, so a slot's rows must stand in rising level
        // order.
        if (row.Position == slot && row.Level <= soulLevel && goodEnough) level = row.Level;
    }
    return level;
}

}  // namespace tarn
