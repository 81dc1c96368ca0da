// The answers to the red dots of features not built yet (RedDotsToCome.h), kept here until the features are. This
// file only shrinks: a feature that is built takes its own dots and answers to its folder.
#include "cache/reddots/RedDotsToCome.h"

#include "base/Clock.h"
#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Tunables.h"
#include "data/rules/Attributes.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SummonTables.h"
#include "proto/player.pb.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"

namespace tarn {
namespace {

// The same four numbers serve as equipment parts and, in `reddotSoulTab`, as soul slots.
constexpr std::array kEquipmentParts{1, 2, 3, 4};
constexpr std::array kRuneSlots{1, 2};
// The level that stands for a locked soul slot. It is a real value inside the optional, distinct
// from the empty one that means there is nothing to raise.
constexpr int kLockedSoul = -1;

/// A slot's entry, counted from 1; nothing when the server has sent a shorter list.
template <class Repeated>
std::optional<typename Repeated::value_type> entryOf(const Repeated& entries, int slot) {
    // Slot 1 reads index 0. The bounds are checked first because `Get` does not promise to survive
    // an index outside the list.
    if (slot < 1 || slot > entries.size()) return std::nullopt;
    return entries.Get(slot - 1);
}

// Spare means that the entry carries no hero's id. The predicate sees only the item's table row,
// so two entries of the same item are judged alike.
template <class Matches>
bool hasSpare(ItemTab tab, Matches matches) {
    return std::ranges::any_of(ItemCache::getItemAllInfo(), [&](const item::Item& item) {
        const auto row = g_tab<TAB_Item>(item.configid());
        return item.heroid() == 0 && row && row->ButtonType == tab && matches(*row);
    });
}

/// Nothing when the slot has no skill, or the skill cannot rise any further.
std::optional<int> soulLevelBelowCap(uint64_t id, int slot) {
    const hero::Hero* hero = HeroCache::getHeroInfo(id);
    if (!hero) return std::nullopt;
    const auto row = g_tab<TAB_Hero>(hero->configid());
    const auto level = entryOf(hero->soul_hole(), slot);
    const auto skill = entryOf(hero->fixed_skill(), slot);
    if (!row || !row->u_SkillID.hasNth(slot) || !level || !skill) return std::nullopt;
    const int cap = LocalData::skillModel(row->u_SkillID.nth(slot)).count();
    // The soul level and the skill's own level share one cap, the number of levels in the skill's
    // group. With a cap of 10, levels 4 and 5 return 4, while 4 and 6 return nothing. A locked
    // slot adds -1 and can come back as `kLockedSoul`, which callers have to test for. The sum is
    // made in 64 bits so that it cannot overflow an `int`.
    return int64_t{*level} + skill->lv() < cap ? level : std::nullopt;
}

}  // namespace

// Hero equipment.

bool reddotHeroEquip(uint64_t id) {
    return std::ranges::any_of(kEquipmentParts, [id](int part) { return reddotEquipPart(id, part); }) ||
           std::ranges::any_of(kRuneSlots, [id](int slot) { return reddotHeroRunePart(id, slot); });
}

bool reddotEquipPart(uint64_t id, int part) {
    const hero::Hero* hero = HeroCache::getHeroInfo(id);
    if (!hero) return false;
    const auto worn = static_cast<int>(entryOf(hero->equip_hole(), part).value_or(0));
    // A worn item without a table row lights no dot, as there is no row to judge it by.
    if (worn != 0 && !g_tab<TAB_Item>(worn)) return false;
    // An empty part starts from -1, so even a spare that scores 0 fills it. Otherwise the spare
    // must score strictly more: against 120 worn, another 120 is no improvement.
    const int64_t scoreToBeat = worn != 0 ? g_getEquipScore(worn) : -1;
    return hasSpare(ItemTab::Equipment, [&](const TAB_Item& spare) {
        return equipmentSlot(spare) == part && g_getEquipScore(spare.id) > scoreToBeat;
    });
}

bool reddotHeroRunePart(uint64_t id, int slot) {
    const hero::Hero* record = HeroCache::getHeroInfo(id);
    if (!record) return false;
    const HeroStanding hero = HeroCache::standingOf(*record);
    const auto row = g_tab<TAB_Hero>(hero.configid);
    // `hasNth` must come before `nth`, which fails on a slot outside the list.
    if (!row || !row->u_Rune.hasNth(slot) || !row->u_Rune.nth(slot).isOpenAt(hero.lv, hero.star)) return false;
    // A rune slot holds the id of an entry in the bag, unlike an equipment part, which holds a
    // table id. It counts as filled only if the item cache finds that entry.
    if (ItemCache::getItemInfo(entryOf(record->rune_hole(), slot).value_or(0))) return false;
    // Any loose imprint will do; nothing is compared, since the slot is empty here.
    return hasSpare(ItemTab::Imprints, [](const TAB_Item&) { return true; });
}

bool reddotSoulTab(uint64_t id) {
    return std::ranges::any_of(kEquipmentParts, [id](int slot) {
        // `reddotDoSoul` refuses a locked slot, so the lock is tested separately. An empty
        // optional does not equal `kLockedSoul`, so a slot with nothing to raise stays dark.
        return soulLevelBelowCap(id, slot) == kLockedSoul || reddotDoSoul(id, slot);
    });
}

bool reddotDoSoul(uint64_t id, int slot) {
    const std::optional<int> level = soulLevelBelowCap(id, slot);
    if (!level || level == kLockedSoul) return false;
    // The cost stands in the row of the level the slot has now, not of the one it would reach.
    // Without such a row there is no dot.
    const auto step =
        findRow<TAB_ForgeLevel>([&](const TAB_ForgeLevel& row) { return row.Position == slot && row.Level == level; });
    return step && ItemCache::checkItemEnough(step->u_Cost);
}

}  // namespace tarn
