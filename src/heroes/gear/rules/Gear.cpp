/*
 * Checks a hero's slot lists and the bag's records against the item and hero tables, to tell which
 * pieces can be offered, what a slot holds and how it stands. Slot numbers count from 1 and are
 * checked before they index a list, so one out of range gives an empty answer instead of a bad
 * read. Nothing is changed or kept between calls: a new answer needs a new call once the hero or
 * the bag has changed.
 */
#include "heroes/gear/rules/Gear.h"

#include <algorithm>

#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/EquipmentSets.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"

namespace tarn {
namespace {
constexpr int kSoulStar = 10;
constexpr int kFixedSkills = 4;
constexpr int kEquipmentSlots = 4;

bool unworn(const item::Item& record) {
    return record.heroid() == 0;
}

}  // namespace

int wornAt(const hero::Hero& hero, int slot) {
    // Slot 1 reads index 0. A list shorter than the slot number counts as an empty slot.
    return slot >= 1 && slot <= hero.equip_hole_size() ? static_cast<int>(hero.equip_hole(slot - 1)) : 0;
}

uint64_t runeAt(const hero::Hero& hero, int slot) {
    return slot >= 1 && slot <= hero.rune_hole_size() ? hero.rune_hole(slot - 1) : 0;
}

// The pointers refer into `bag`, so its storage must outlive the result and stay unmoved.
std::vector<const item::Item*> equipmentCandidates(std::span<const item::Item> bag, int slotKind) {
    std::vector<const item::Item*> found;
    for (const item::Item& record : bag) {
        const auto row = g_tab<TAB_Item>(record.configid());
        if (row && row->ItemType == slotKind && unworn(record)) found.push_back(&record);
    }
    // Comparing with > puts the larger pair first: (90, 12), then (90, 7), then (80, 30). The
    // stable sort keeps bag order for equal pairs.
    std::ranges::stable_sort(found, [](const item::Item* a, const item::Item* b) {
        return std::pair(a->score(), a->configid()) > std::pair(b->score(), b->configid());
    });
    return found;
}

std::vector<const item::Item*> runeCandidates(std::span<const item::Item> bag) {
    std::vector<const item::Item*> found;
    for (const item::Item& record : bag) {
        const auto row = g_tab<TAB_Item>(record.configid());
        if (row && row->ButtonType == ItemTab::Imprints && unworn(record)) found.push_back(&record);
    }
    // Dereferenced without a check because the loop above kept only records that have a row.
    const auto quality = [](const item::Item* record) { return g_tab<TAB_Item>(record->configid())->Quality; };
    std::ranges::stable_sort(found, [&](const item::Item* a, const item::Item* b) {
        return std::pair(quality(a), a->score()) > std::pair(quality(b), b->score());
    });
    return found;
}

bool wearsEquipment(const hero::Hero& hero) {
    return std::ranges::any_of(hero.equip_hole(), [](uint32_t id) { return id != 0; });
}

bool oneKeyEquips(const hero::Hero& hero, std::span<const item::Item> bag) {
    for (const item::Item& record : bag) {
        const auto row = g_tab<TAB_Item>(record.configid());
        if (!row || !isEquipment(*row) || !unworn(record)) continue;
        const int worn = wornAt(hero, equipmentSlot(*row));
        // One better piece settles it. Against a worn score of 50, another 50 changes nothing and
        // 51 returns true.
        if (worn == 0 || g_getEquipScore(row->id) > g_getEquipScore(worn)) return true;
    }
    // With no better piece, a hero who wears nothing still gets true, as there is nothing to
    // remove.
    return !wearsEquipment(hero);
}

RuneSlotState runeSlotState(const hero::Hero& hero, const TAB_Hero& row, int slot) {
    if (slot < 1 || std::cmp_greater(slot, row.u_Rune.size())) return {};
    const RuneSlot& need = row.u_Rune[slot - 1];
    if (need.isOpenAt(static_cast<int>(hero.lv()), static_cast<int>(hero.star()))) return {RuneSlotState::Kind::Open};
    if (need.star != 0) {
        const auto line = LocalData::elevateStarModel(row.StarID);
        // The star must occur in the hero's own line: a slot that waits for star 12, on a line
        // whose steps stop at 10, stays Hidden instead of Locked.
        const bool reached = std::ranges::any_of(line, [&](const auto& step) { return step->StarLevel == need.star; });
        if (!reached) return {};
    }
    return {RuneSlotState::Kind::Locked, need.level, need.star};
}

bool offersSoul(const hero::Hero& hero) {
    return hero.star() >= kSoulStar && hero.fixed_skill_size() == kFixedSkills;
}

std::optional<int> soulBadge(const hero::Hero& hero, int slot) {
    if (!offersSoul(hero) || slot < 1 || slot > kEquipmentSlots || slot > hero.soul_hole_size()) return std::nullopt;
    const int soul = hero.soul_hole(slot - 1);
    const int worn = wornAt(hero, slot);
    // A soul of -1 is a closed slot and 0 has no level to show; neither gets a badge.
    if (soul <= 0 || worn == 0) return std::nullopt;
    const int level = effectiveSoulLevel(slot, soul, worn);
    if (level == 0) return std::nullopt;
    return level;
}

}  // namespace tarn
