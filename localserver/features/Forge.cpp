// The forge: equipment composed from three lower pieces and gold, one-key composes of a whole equipment type, rune
// composes by chance, the smelting reward, the compose log, and rune recasts with their pending rolls.
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/item.pb.h"

namespace tarn::server {
namespace {
constexpr int kCertain = 10000;
constexpr int kSmeltReward = 1401104;
constexpr int kRuneEssence = 8028;
/// What a compose of runes adds to the smelting points, for each rune and each step of its quality.
constexpr int64_t kSmeltPointsPerQuality = 40;
constexpr int kFirstCountedQuality = 4;
constexpr int kLuckQuality = 5;
constexpr uint32_t kLuckRoll = 4;
constexpr size_t kLogLength = 50;
/// A veteran's eternal runes have been recast a few times towards their pick.
constexpr uint32_t kVeteranEternalRecasts = 3;

enum Recast : uint32_t { kNormal = 1, kLuck = 2, kPick = 3 };

item::MSG_ITEM_COMPOSE_LOG_RESP& logOf(Role& role) {
    return role.store.record<item::MSG_ITEM_COMPOSE_LOG_RESP>("forge");
}

void remember(Role& role, const std::map<int, int64_t>& made, int64_t gold, int64_t when = World::now()) {
    if (made.empty()) return;
    auto& log = *logOf(role).mutable_log();
    item::ComposeLog& entry = *log.Add();
    for (const auto& [id, count] : made) {
        item::ComposeItem& line = *entry.add_compose();
        line.set_itemid(static_cast<uint32_t>(id));
        line.set_count(count);
    }
    item::ComposeItem& cost = *entry.add_cost();
    cost.set_itemid(itemId::kGold);
    cost.set_count(gold);
    entry.set_create_time(when);
    if (std::cmp_greater(log.size(), kLogLength)) log.DeleteSubrange(0, 1);
}

const TAB_EquipComp& equipmentRecipe(int resultId) {
    const auto recipe = g_tab<TAB_EquipComp>(resultId);
    require(recipe && !recipe->u_Consume.empty() && recipe->NeedNum > 0);
    return *recipe;
}

/// Composes of a veteran's earlier days, before the log's newest: how long before now, and what each made.
struct EarlierCompose {
    int64_t secondsBefore;
    std::map<int, int64_t> made;
};
const EarlierCompose kEarlierComposes[] = {
    {9 * 86400 - 8 * 3600 - 1520, {{1400109, 2}}},
    {7 * 86400 + 3 * 3600 + 305, {{1400209, 1}}},
    {6 * 86400 - 9 * 3600 - 2410, {{1400309, 3}, {1400310, 1}}},
    {4 * 86400 + 1840, {{1400410, 1}}},
    {2 * 86400 - 7 * 3600 - 615, {{1400110, 1}, {1400111, 1}}},
    {86400 - 10 * 3600 - 3075, {{1400211, 1}}},
};

/// Each earlier compose in the log, at its gold by the recipes.
void rememberEarlierComposes(Role& role) {
    for (const EarlierCompose& earlier : kEarlierComposes) {
        int64_t gold = 0;
        for (const auto& [id, times] : earlier.made) gold += equipmentRecipe(id).u_Consume[0].count * times;
        remember(role, earlier.made, gold, World::now() - earlier.secondsBefore);
    }
}

item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP composeEquipment(Role& role,
                                                       const item::MSG_ITEM_COMPOSE_EQUIPMENT_REQ& request) {
    require(request.num() > 0);
    const TAB_EquipComp& recipe = equipmentRecipe(static_cast<int>(request.configid()));
    const int64_t times = request.num();
    const ItemCount price = recipe.u_Consume[0];
    charge(role, {recipe.NeeditemId, recipe.NeedNum * times});
    charge(role, {price.id, price.count * times});
    item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP reply;
    grant(role, {recipe.id, times}, reply.mutable_award());
    remember(role, {{recipe.id, times}}, price.count * times);
    return reply;
}

/// A one-key compose of an equipment type: from the lowest tier up, every piece that the pieces allow, those made
/// counting towards the next tier. What is left in the bag at the end is what it made.
struct OneKeyPlan {
    std::map<int, int64_t> made;
    std::vector<ItemCount> used;
    int64_t gold = 0;
};

OneKeyPlan planOneKey(Role& role, int itemType) {
    require(itemType >= 4001 && itemType <= 4004);
    OneKeyPlan plan;
    std::map<int, int64_t> held;
    const auto heldOf = [&](int id) -> int64_t& {
        const auto [at, added] = held.try_emplace(id, 0);
        if (added) at->second = amountOf(role, id);
        return at->second;
    };
    for (const TAB_EquipComp& recipe : g_tabSrc<TAB_EquipComp>()) {
        const auto result = g_tab<TAB_Item>(recipe.id);
        if (!result || !isEquipment(*result) || result->ItemType != itemType || recipe.NeedNum <= 0) continue;
        if (recipe.u_Consume.empty()) continue;
        const int64_t times = heldOf(recipe.NeeditemId) / recipe.NeedNum;
        if (times == 0) continue;
        heldOf(recipe.NeeditemId) -= times * recipe.NeedNum;
        heldOf(recipe.id) += times;
        plan.gold += times * recipe.u_Consume[0].count;
        plan.made[recipe.id] += times;
        // A piece made and used again further up is no longer what the compose made.
        if (auto lower = plan.made.find(recipe.NeeditemId); lower != plan.made.end()) {
            const int64_t usedUp = std::min(lower->second, times * recipe.NeedNum);
            lower->second -= usedUp;
            if (lower->second == 0) plan.made.erase(lower);
        }
    }
    for (const auto& [id, count] : held) {
        const int64_t before = amountOf(role, id);
        if (count < before) plan.used.push_back({id, before - count});
    }
    return plan;
}

item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP previewOneKey(Role& role, const item::MSG_ITEM_AUTO_COMPOSE_PRE_REQ& request) {
    const OneKeyPlan plan = planOneKey(role, static_cast<int>(request.itemtype()));
    item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP reply;
    for (const auto& [id, count] : plan.made) {
        item::ComposeItem& line = *reply.add_item();
        line.set_itemid(static_cast<uint32_t>(id));
        line.set_count(count);
    }
    if (!plan.made.empty()) {
        item::ComposeItem& cost = *reply.add_cost();
        cost.set_itemid(itemId::kGold);
        cost.set_count(plan.gold);
    }
    return reply;
}

item::MSG_ITEM_AUTO_COMPOSE_RESP composeOneKey(Role& role, const item::MSG_ITEM_AUTO_COMPOSE_REQ& request) {
    const OneKeyPlan plan = planOneKey(role, static_cast<int>(request.itemtype()));
    require(!plan.made.empty(), msg::ERR_ITEM_NOT_ENOUGH);
    charge(role, {itemId::kGold, plan.gold});
    charge(role, plan.used);
    item::MSG_ITEM_AUTO_COMPOSE_RESP reply;
    for (const auto& [id, count] : plan.made) grant(role, {id, count}, reply.mutable_award());
    remember(role, plan.made, plan.gold);
    return reply;
}

item::MSG_ITEM_COMPOSE_RUNE_RESP composeRunes(Role& role, const item::MSG_ITEM_COMPOSE_RUNE_REQ& request) {
    const List<TAB_RuneComp> recipes = g_tabSrc<TAB_RuneComp>();
    require(recipes.hasNth(request.configid()));
    const TAB_RuneComp& recipe = recipes.nth(request.configid());
    require(request.itemid_size() == recipe.NeedNum);
    require(std::cmp_greater_equal(role.player.lv(), recipe.NeedLv), msg::ERR_PLAYER_LV);
    std::set<uint64_t> runes;
    int64_t essence = 0;
    for (const uint64_t id : request.itemid()) {
        const item::Item& rune = role.items.at(id);
        require(std::cmp_equal(rune.configid(), recipe.Itemid) && rune.heroid() == 0, msg::ERR_NOT_RUNE);
        require(runes.insert(id).second);
        for (const ItemCount& back : g_tab<TAB_Item>(recipe.Itemid)->u_Decompose) {
            if (back.id == kRuneEssence) essence += back.count;
        }
    }
    if (!recipe.u_Consume.empty()) charge(role, recipe.u_Consume[0]);
    for (const uint64_t id : runes) role.items.remove(id);
    const int quality = g_tab<TAB_Item>(recipe.Itemid)->Quality;
    role.player.set_smelt(role.player.smelt() + kSmeltPointsPerQuality * quality * recipe.NeedNum);

    item::MSG_ITEM_COMPOSE_RUNE_RESP reply;
    if (World::current().random.between(1, kCertain) <= recipe.Probability) {
        reply.set_succ(1);
        grant(role, recipe.u_Success, reply.mutable_award());
    } else {
        // Two consolations: the essence of the runes, and half the gold back.
        reply.set_succ(0);
        grant(role, {kRuneEssence, std::max<int64_t>(essence, 1)}, reply.mutable_award());
        const int64_t refund = recipe.u_Consume.empty() ? 0 : recipe.u_Consume[0].count / 2;
        grant(role, {itemId::kGold, std::max<int64_t>(refund, 1)}, reply.mutable_award());
    }
    return reply;
}

item::MSG_ITEM_SMELT_RESP smelt(Role& role) {
    const int64_t threshold = tunable(Tunable::SmeltRewardPoints);
    require(threshold > 0 && role.player.smelt() >= threshold, msg::ERR_POINT_NOT_ENOUGH);
    role.player.set_smelt(role.player.smelt() - threshold);
    item::MSG_ITEM_SMELT_RESP reply;
    grant(role, {kSmeltReward, 1}, reply.mutable_award());
    return reply;
}

item::MSG_ITEM_COMPOSE_LOG_RESP composeLog(Role& role) {
    return logOf(role);
}

/// The skills that a rune of that quality may roll: those of the skill book up to its quality.
std::vector<int> skillPool(int quality) {
    std::vector<int> pool;
    for (const TAB_Skill& skill : g_tabSrc<TAB_Skill>()) {
        if (!skill.u_Rarity.jobBadge.empty() && skill.Quality <= quality) pool.push_back(skill.id);
    }
    return pool;
}

/// The best of the pool: those of the rune's own quality.
std::vector<int> luckyPool(int quality) {
    std::vector<int> pool;
    for (const int id : skillPool(quality)) {
        if (g_tab<TAB_Skill>(id)->Quality == quality) pool.push_back(id);
    }
    return pool.empty() ? skillPool(quality) : pool;
}

/// New attributes around the rune's base: from 70% to 130% of it, and from 100% with luck.
void rollAttributes(item::Item& rune, bool lucky) {
    RandomGenerator& random = World::current().random;
    rune.clear_ready_prop();
    for (const item::RuneProp& prop : rune.prop()) {
        const int64_t base = prop.value() > 0 ? prop.value() : 1;
        const int share = random.between(lucky ? 100 : 70, 130);
        item::RuneProp& rolled = *rune.add_ready_prop();
        rolled.set_id(prop.id());
        rolled.set_value(static_cast<uint32_t>(std::max<int64_t>(base * share / 100, 1)));
    }
}

item::MSG_ITEM_RUNE_RECAST_RESP recastRune(Role& role, const item::MSG_ITEM_RUNE_RECAST_REQ& request) {
    item::Item& rune = role.items.edit(request.itemid());
    const auto row = g_tab<TAB_Item>(static_cast<int>(rune.configid()));
    require(row && isRune(*row), msg::ERR_NOT_RUNE);
    const int quality = row->Quality;
    const auto prices = g_tab<TAB_RuneRecast>(quality);
    require(static_cast<bool>(prices));

    auto& counts = *role.player.mutable_recast_count();
    while (counts.size() < quality) counts.Add(0);
    uint32_t& counted = *counts.Mutable(quality - 1);
    const bool counting = quality >= kFirstCountedQuality;
    const bool pickDue = counting && counted >= static_cast<uint32_t>(prices->NeedTime);
    const uint32_t mode = request.recast();
    require(mode == kPick ? pickDue : !pickDue);
    require(mode != kLuck || quality >= kLuckQuality);
    require(mode == kPick ? request.chose() >= 1 && request.chose() <= prices->u_Chose1.size() + 1
                          : request.chose() == 0);

    const List<ItemCount>& price = mode == kLuck ? prices->u_Luck : prices->u_Normal;
    for (const ItemCount& entry : price) {
        if (entry.id != 0) charge(role, entry);
    }

    RandomGenerator& random = World::current().random;
    const bool lucky = mode == kLuck || (mode == kPick && request.chose() == kLuckRoll);
    rollAttributes(rune, lucky);
    rune.clear_ready_skill();
    if (mode == kPick && request.chose() <= prices->u_Chose1.size()) {
        rune.add_ready_skill(static_cast<uint32_t>(prices->u_Chose1.nth(request.chose())));
    } else if (mode == kPick) {
        // The roll of luck: a skill of the rune's own quality, one time in two; otherwise none.
        const std::vector<int> pool = luckyPool(quality);
        if (!pool.empty() && random.between(0, 1) == 1) rune.add_ready_skill(static_cast<uint32_t>(random.pick(pool)));
    } else {
        const std::vector<int> pool = lucky ? luckyPool(quality) : skillPool(quality);
        if (!pool.empty()) rune.add_ready_skill(static_cast<uint32_t>(random.pick(pool)));
    }

    if (mode == kPick) {
        counted = 0;
    } else if (counting) {
        ++counted;
    }
    return {};
}

item::MSG_ITEM_RUNE_REPLACE_RESP replaceRune(Role& role, const item::MSG_ITEM_RUNE_REPLACE_REQ& request) {
    item::Item& rune = role.items.edit(request.itemid());
    require(rune.ready_prop_size() > 0);
    *rune.mutable_prop() = rune.ready_prop();
    *rune.mutable_skill() = rune.ready_skill();
    rune.clear_ready_prop();
    rune.clear_ready_skill();
    return {};
}

const Feature kForge([](Registry& on) {
    on.request(composeEquipment);
    on.request(previewOneKey);
    on.request(composeOneKey);
    on.request(composeRunes);
    on.request(smelt);
    on.request(composeLog);
    on.request(recastRune);
    on.request(replaceRune);
    // The composes of the days before, ahead of today's, in the log of a player who has forged for a while.
    on.command("forge-history", [](const Arguments&) {
        rememberEarlierComposes(World::current().currentRole());
        return std::string();
    });
    // A veteran has recast runes for a while: the pick of a shining rune is due, and an eternal one has begun to
    // count towards its own.
    on.newRole([](Role& role) {
        if (!role.isVeteran()) return;
        auto& counts = *role.player.mutable_recast_count();
        while (counts.size() < kLuckQuality) counts.Add(0);
        counts.Set(kFirstCountedQuality - 1,
                   static_cast<uint32_t>(g_tab<TAB_RuneRecast>(kFirstCountedQuality)->NeedTime));
        counts.Set(kLuckQuality - 1, kVeteranEternalRecasts);
    });
});

}  // namespace
}  // namespace tarn::server
