// The growth of one hero: levels, breakthroughs, stars and rebirth; its lock; more room in the hero bag; and the
// developer's raise of a hero to its star's cap.
#include "data/rules/HeroGrowth.h"

#include "data/LocalData.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"

namespace tarn::server {
namespace {
// Bounds the loop in levelUp, since the number of levels in a press comes from the request.
constexpr int kMostLevelsAPress = 5;
constexpr uint32_t kRebirthsADay = 5;
// The preview reads the counter under this key, rebirth raises it and the new-day handler zeroes
// it, so the three must share one key.
const std::string kRebirthsToday = "hero.rebirths";

// The fields are filled by position: hero id in the tables, level, star, break level. Each is an
// int, so two swapped values would still compile and give wrong caps and materials.
HeroStanding standingOf(const hero::Hero& hero) {
    return {static_cast<int>(hero.configid()), static_cast<int>(hero.lv()), static_cast<int>(hero.star()),
            static_cast<int>(hero.breaklv())};
}

const TAB_Hero& kindOf(const hero::Hero& hero) {
    // The reference that is returned outlives this local handle, so it points at the table's own
    // row and not at a copy.
    const auto kind = g_tab<TAB_Hero>(hero.configid());
    require(bool(kind), msg::ERR_NO_HERO);
    return *kind;
}

// The bag and the lock.

hero::MSG_HERO_BUY_GRID_RESP buySlots(Role& role) {
    // The largest bag is the initial size plus what the permitted purchases add. With 10 purchases
    // of 5 slots on an initial 100 it is 150: a bag of 145 may still buy, one of 150 is refused.
    const int64_t largest = tunable(Tunable::HeroSlotPurchases) * tunable(Tunable::HeroSlotsPerPurchase) +
                            tunable(Tunable::InitialHeroSlots);
    require(std::cmp_less(role.player.hero_bag_max(), largest), msg::ERR_HERO_BAG_MAX);
    // The price is read from the player's record, and it is paid before the bag grows.
    charge(role, {itemId::kDiamond, role.player.hero_bag_cost()});
    role.player.set_hero_bag_max(role.player.hero_bag_max() + tunable(Tunable::HeroSlotsPerPurchase));
    return {};
}

hero::MSG_HERO_LOCK_RESP lockHero(Role& role, const hero::MSG_HERO_LOCK_REQ& request) {
    // The lock is a plain 0 or 1. Star-ups and the opening of a hallow test it against 0 before
    // they give a hero up.
    require(request.lock() <= 1);
    role.heroes.edit(request.heroid()).set_lock(request.lock());
    return {};
}

// Levels: each one paid with hero experience and gold, never past the cap.

hero::MSG_HERO_UP_LV_RESP levelUp(Role& role, const hero::MSG_HERO_UP_LV_REQ& request) {
    // Zero is refused as well, so a press that passes raises at least one level.
    require(request.num() >= 1 && request.num() <= kMostLevelsAPress);
    hero::Hero& hero = role.heroes.edit(request.hero_id());
    for (uint32_t i = 0; i < request.num(); ++i) {
        // The cap is checked before each level and not once for the press. A press of 5 at level
        // 98 under a cap of 100 passes twice and is refused on the third turn.
        require(std::cmp_less(hero.lv(), levelCapsOf(standingOf(hero)).cap()), msg::ERR_HERO_LV_LIMIT);
        // The row of the present level prices the step out of it: two levels from 10 pay rows 10
        // and 11 and end at 12. rebirthReturn adds up the same rows, so a change here must be made
        // there too.
        const TAB_HeroExp& step = *g_tab<TAB_HeroExp>(hero.lv());
        charge(role, {itemId::kHeroExp, step.Exp});
        charge(role, step.u_Consume);
        hero.set_lv(hero.lv() + 1);
    }
    return {};
}

// Breakthroughs: at the cap of the break level, while the star opens another.

RowRef<TAB_BreakThrough> nextBreakOf(const hero::Hero& hero) {
    // Two limits apply: the star's row names the highest break level it permits, and the hero's
    // break table must hold a row for the next one. With MaxBreakLv 4 a hero at break level 3 may
    // go on, and one at 4 is refused.
    const TAB_Hero& kind = kindOf(hero);
    const auto star = LocalData::getElevateStarInfo(kind.StarID, static_cast<int>(hero.star()));
    require(star && std::cmp_less(hero.breaklv(), star->MaxBreakLv), msg::ERR_HERO_ADVANCE_MAX);
    const auto next = LocalData::getHeroBreakInfo(kind.BreakID, static_cast<int>(hero.breaklv()) + 1);
    require(bool(next), msg::ERR_HERO_ADVANCE_MAX);
    return next;
}

hero::MSG_HERO_PREBREAK_RESP previewBreak(Role& role, const hero::MSG_HERO_PREBREAK_REQ& request) {
    const hero::Hero& hero = role.heroes.at(request.heroid());
    // Called for its checks alone. The row it returns is not needed, because the preview compares
    // two whole heroes.
    nextBreakOf(hero);
    // The break level is raised on a copy, so the preview leaves the role's hero as it is.
    hero::Hero broken = hero;
    broken.set_breaklv(hero.breaklv() + 1);
    // What the break level adds to the attributes that the hero has, bonuses and all.
    const AttributeTotals now = sim::grownAttributes(hero);
    // Both totals come from the same function and differ in the break level alone, so their
    // difference is what the break adds.
    const AttributeTotals then = sim::grownAttributes(broken);
    hero::MSG_HERO_PREBREAK_RESP reply;
    // The gain is put on top of the value the hero holds. If it holds 1200 of an attribute that
    // grows from 1000 to 1100, the reply says 1300. An attribute that the hero does not hold yet
    // is not listed.
    for (const hero::Attribute& held : hero.attribute()) {
        double gain = 0;
        for (const AttributeTotal& after : then) {
            if (std::cmp_not_equal(after.id, held.id())) continue;
            gain += after.value;
            // An attribute that is missing from the present totals has nothing subtracted, so its
            // whole new value counts as gain.
            for (const AttributeTotal& before : now) {
                if (before.id == after.id) gain -= before.value;
            }
        }
        // Unchanged attributes stay out of the reply. The cast below drops fractions, so a gain of
        // 12.7 adds 12.
        if (gain == 0) continue;
        hero::Attribute& next = *reply.add_attribute();
        next.set_id(held.id());
        next.set_value(held.value() + static_cast<int64_t>(gain));
    }
    return reply;
}

hero::MSG_HERO_BREAK_RESP breakThrough(Role& role, const hero::MSG_HERO_BREAK_REQ& request) {
    hero::Hero& hero = role.heroes.edit(request.hero_id());
    // The star and table limits are checked first, so a hero at its last break level gets that
    // error and not the one about its level.
    nextBreakOf(hero);
    const TAB_Hero& kind = kindOf(hero);
    // The row of the present break level, not of the next, holds both the level to reach and the
    // price. Going from 2 to 3 pays row 2, which is how rebirthReturn counts it back.
    const auto now = LocalData::getHeroBreakInfo(kind.BreakID, static_cast<int>(hero.breaklv()));
    require(std::cmp_greater_equal(hero.lv(), now->MaxLevel), msg::ERR_HERO_LV_NOMAX);
    charge(role, now->u_NeedItem);
    hero.set_breaklv(hero.breaklv() + 1);
    // Runs after the new break level is set, because it works from the hero as it stands.
    sim::refreshSkills(hero);
    return {};
}

/// The developer's shortcut: as high as the hero's star lets it go, every level and breakthrough free.
hero::MSG_HERO_AUTO_UP_RESP raiseForDeveloper(Role& role, const hero::MSG_HERO_AUTO_UP_REQ& request) {
    hero::Hero& hero = role.heroes.edit(request.heroid());
    const TAB_Hero& kind = kindOf(hero);
    // A pass fills the level up to the present cap and then opens one more break level, which the
    // next pass fills again. From break level 0 with MaxBreakLv 2 there are three passes, and the
    // last sets the final level before it stops. The break level rises with each repeat, so the
    // loop ends.
    for (;;) {
        hero.set_lv(static_cast<uint32_t>(levelCapsOf(standingOf(hero)).cap()));
        const auto star = LocalData::getElevateStarInfo(kind.StarID, static_cast<int>(hero.star()));
        const int next = static_cast<int>(hero.breaklv()) + 1;
        if (!star || next > star->MaxBreakLv || !LocalData::getHeroBreakInfo(kind.BreakID, next)) break;
        hero.set_breaklv(static_cast<uint32_t>(next));
    }
    sim::refreshSkills(hero);
    hero::MSG_HERO_AUTO_UP_RESP reply;
    *reply.mutable_hero() = hero;
    return reply;
}

// Stars: other heroes, or units of substitute cards, for each material slot of the step, and its items.

/// A card unit of a bag record fits a slot as a hero of the card's race and star would.
bool cardFits(const StarMaterial& material, int heroId, const TAB_Item& card) {
    // The two named kinds are tested first. Of the rest, a number above kRaceCount is one
    // particular hero's id and a lower one is a race, so hero ids have to lie above the race
    // numbers.
    if (card.ItemType != itemType::kStarUpCard || card.Star != material.star) return false;
    if (material.kind == StarMaterial::kAnyHero) return true;
    if (material.kind == StarMaterial::kSameHero) return card.HeroID == heroId;
    if (material.kind > kRaceCount) return card.HeroID == material.kind;
    return card.HeroRace == material.kind;
}

hero::MSG_HERO_UP_STAR_RESP starUp(Role& role, const hero::MSG_HERO_UP_STAR_REQ& request) {
    hero::Hero& hero = role.heroes.edit(request.hero_id());
    const TAB_Hero& kind = kindOf(hero);
    // The present star's row holds the price. The next star's row is looked up only to learn that
    // there is a higher star.
    const auto step = LocalData::getElevateStarInfo(kind.StarID, static_cast<int>(hero.star()));
    const auto next = LocalData::getElevateStarInfo(kind.StarID, static_cast<int>(hero.star()) + 1);
    require(step && next, msg::ERR_HERO_STAR_MAX);

    std::vector<const StarMaterial*> slots;
    // Slots that ask for nothing are dropped, so the request's costs line up with the remaining
    // ones. With counts 1, 0 and 2 the request brings two costs, and the second must hold two
    // entries for the third material.
    for (const StarMaterial& material : step->u_Consume1) {
        if (material.count > 0) slots.push_back(&material);
    }
    require(std::cmp_equal(request.cost_size(), slots.size()));
    // Both collections span the slots of the whole request, so a hero or a card unit cannot pay
    // for two slots. Nothing is taken from the role until the loop has checked each entry.
    std::set<uint64_t> heroesTaken;
    std::map<uint64_t, int64_t> unitsTaken;
    for (size_t i = 0; i < slots.size(); ++i) {
        const StarMaterial& material = *slots[i];
        const auto& costs = request.cost(static_cast<int>(i)).costdata();
        require(costs.size() == material.count, msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
        for (const hero::CostData& cost : costs) {
            // Type 1 names a hero by its id, type 0 one unit of a bag record by the record's id.
            // Other types are refused.
            if (cost.ctype() == 1) {
                // The hero being raised cannot be its own material, and the set refuses an id that
                // was offered before.
                require(cost.id() != hero.id() && heroesTaken.insert(cost.id()).second);
                const hero::Hero& offered = role.heroes.at(cost.id());
                require(offered.lock() == 0, msg::ERR_HERO_LOCK);
                require(fitsMaterial(material, kind.id, standingOf(offered)), msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
            } else {
                require(cost.ctype() == 0);
                const item::Item& card = role.items.at(cost.id());
                const auto row = g_tab<TAB_Item>(card.configid());
                require(row && cardFits(material, kind.id, *row), msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
                // Each entry takes one unit, counted per record across the slots. A record of 3
                // units named four times fails at the fourth, where 4 exceeds 3.
                require(++unitsTaken[cost.id()] <= card.count(), msg::ERR_NO_ITEM);
            }
        }
    }
    // An empty list, or one whose first id is 0, means that the step costs no items.
    if (!step->u_Consume2.empty() && step->u_Consume2.front().id != 0) charge(role, step->u_Consume2);
    hero::MSG_HERO_UP_STAR_RESP reply;
    std::vector<HeroStanding> consumed;
    for (const uint64_t id : heroesTaken) {
        // The standing must be read before the hero is removed, because the return for the
        // consumed heroes is worked out from it afterwards.
        consumed.push_back(standingOf(role.heroes.at(id)));
        removeHero(role, id);
    }
    for (const auto& [id, units] : unitsTaken) consume(role, id, units);
    grant(role, dismissalReturn(consumed), reply.mutable_award());
    hero.set_star(hero.star() + 1);
    sim::refreshSkills(hero);
    return reply;
}

// Rebirth: back to level 1 at the same star, with what the levels and break levels cost given back.

std::vector<ItemCount> rebirthReturn(const hero::Hero& hero) {
    std::vector<ItemCount> back;
    // Merges the gains by item, so an item paid at many levels comes back as one entry. Empty
    // entries are dropped.
    const auto add = [&](ItemCount gain) {
        if (gain.id == 0 || gain.count == 0) return;
        const auto held = std::ranges::find(back, gain.id, &ItemCount::id);
        if (held == back.end()) return back.push_back(gain);
        held->count += gain.count;
    };
    // A row pays for leaving its level, so the hero's present level is not counted: a hero at
    // level 4 gets rows 1, 2 and 3 back.
    for (int level = 1; std::cmp_less(level, hero.lv()); ++level) {
        const TAB_HeroExp& step = *g_tab<TAB_HeroExp>(level);
        add({itemId::kHeroExp, step.Exp});
        for (const ItemCount& cost : step.u_Consume) add(cost);
    }
    const TAB_Hero& kind = kindOf(hero);
    // Break levels start at 0, so a hero at break level 2 gets the prices of rows 0 and 1 back.
    for (int level = 0; std::cmp_less(level, hero.breaklv()); ++level) {
        for (const ItemCount& cost : LocalData::getHeroBreakInfo(kind.BreakID, level)->u_NeedItem) add(cost);
    }
    return back;
}

hero::MSG_HERO_RESET_PREVIEW_RESP previewRebirth(Role& role, const hero::MSG_HERO_RESET_PREVIEW_REQ& request) {
    const hero::Hero& hero = role.heroes.at(request.heroid());
    hero::MSG_HERO_RESET_PREVIEW_RESP reply;
    // The list comes from the same function that rebirth pays from, so the preview and the payment
    // agree as long as the hero does not change between them.
    for (const ItemCount& back : rebirthReturn(hero)) {
        reply.add_itemid(static_cast<uint32_t>(back.id));
        reply.add_itemnum(back.count);
    }
    reply.set_heroid(hero.id());
    reply.set_count(static_cast<uint32_t>(role.store.number(kRebirthsToday)));
    reply.set_maxcount(kRebirthsADay);
    return reply;
}

hero::MSG_HERO_RESET_RESP rebirth(Role& role, const hero::MSG_HERO_RESET_REQ& request) {
    hero::Hero& hero = role.heroes.edit(request.heroid());
    require(hero.lv() > 1, msg::ERR_HERO_LV);
    // A reference to the stored counter, so the increment further down is kept without another
    // lookup.
    int64_t& used = role.store.number(kRebirthsToday);
    require(used < kRebirthsADay, msg::ERR_HERO_USED_POINT_MAX);
    // No price for the level means that the hero cannot be reborn; a price with count 0 means that
    // rebirth is free.
    const auto cost = rebirthCost(static_cast<int>(hero.lv()));
    require(bool(cost), msg::ERR_HERO_LV);
    if (cost->count > 0) charge(role, *cost);
    hero::MSG_HERO_RESET_RESP reply;
    // The return is worked out from the hero's level and break level, so it has to come before
    // both are reset. At level 1 and break level 0 it would be empty.
    grant(role, rebirthReturn(hero), reply.mutable_award());
    ++used;
    hero.set_lv(1);
    hero.set_breaklv(0);
    sim::refreshSkills(hero);
    reply.set_heroid(hero.id());
    return reply;
}

const Feature kHeroGrowth([](Registry& on) {
    on.request(buySlots);
    on.request(lockHero);
    on.request(levelUp);
    on.request(previewBreak);
    on.request(breakThrough);
    on.request(raiseForDeveloper);
    on.request(starUp);
    on.request(previewRebirth);
    on.request(rebirth);
    on.newDay([](Role& role) { role.store.number(kRebirthsToday) = 0; });
});

}  // namespace
}  // namespace tarn::server
