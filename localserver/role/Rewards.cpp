/*
 * Turns an item id into the right kind of change to a role: a number for a counter, a new record
 * for each hero or rune, and a shared stack in the bag for the rest. Drops are rolled into item
 * counts and go through grant like any other gain, and experience that raises the level grants
 * further drops in turn. Charging goes the other way: it checks the whole amount first, then
 * lowers the counter or eats through the bag's records one by one. Refusals leave by require or
 * fail, with whatever was changed before them still in the role's ledgers.
 */
#include "localserver/role/Rewards.h"

#include "data/rules/Attributes.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/rules/PlayerLevels.h"
#include "data/tables/PlayerTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"

namespace tarn::server {
namespace {

// A row's weight is its chance in ten thousand: 2500 wins one roll in four.
constexpr int kCertain = 10000;
/// The `DropType` whose group gives one of its rows. With any other, each row has a chance of its own.
constexpr int kPickOne = 1;
// Heroes and runes take a record apiece, so this bounds the loop in grant.
constexpr int64_t kMaxRecordsAtOnce = 1000;
// For a rune whose row lists no attributes: quality 4 gives 80 attack.
constexpr int kPlainRuneAttackPerQuality = 20;

/// By item type or, for the activity currencies, by item id.
constexpr std::pair<int, const char*> kCounterFields[] = {
    {80031, "active_money_1"},
    {80032, "active_money_2"},
    {80033, "active_money_3"},
    {80034, "active_money_4"},
    {80035, "active_money_5"},
    {8001, "gold"},
    {8002, "diamond"},
    {8003, "risk"},
    {8004, "exp"},
    {8005, "hero_exp"},
    {8006, "catch_score"},
    {8007, "faction_money"},
    {8009, "arena_money"},
    {8010, "badge"},
    {8011, "honor"},
    {8013, "enliven"},
    {8014, "pray"},
    {8015, "instance_score"},
    {8016, "champion_score"},
    {8017, "adventure_score"},
    {8018, "task_score"},
    {8021, "reslove_score"},
    {8023, "treasure_score"},
    {8026, "prophet_crystal"},
    {8027, "friend_gift"},
    {8028, "rune_elite"},
    {8029, "guess_money"},
    {8036, "war_rank_score"},
};

/// Adds to a counter and returns its amount. One that the player record lacks is kept in the role's store.
int64_t addToCounter(Role& role, const TAB_Item& item, int64_t change) {
    // A key may match the item's id or its type, and the first match wins. The fields are read by
    // reflection as 64-bit integers, so a name added to the table must be that of an int64 field
    // in the player record.
    for (const auto& [key, name] : kCounterFields) {
        if (key != item.id && key != item.ItemType) continue;
        const auto* field = player::Player::descriptor()->FindFieldByName(name);
        const int64_t amount = player::Player::GetReflection()->GetInt64(role.player, field) + change;
        if (change != 0) player::Player::GetReflection()->SetInt64(&role.player, field, amount);
        return amount;
    }
    return role.store.number(fmt::format("counter.{}", item.id)) += change;
}

// A record with a hero id is worn and does not count as in the bag, so it can be neither counted
// nor charged by its kind.
std::vector<uint64_t> recordsInBag(const Role& role, int itemId) {
    std::vector<uint64_t> ids;
    for (const auto& [id, record] : role.items.all()) {
        if (std::cmp_equal(record.configid(), itemId) && record.heroid() == 0) ids.push_back(id);
    }
    return ids;
}

// The new record's count is not set here; addToBag raises it.
item::Item& addRecord(Role& role, const TAB_Item& item) {
    item::Item& record = role.items.add(role.newInstanceId());
    record.set_configid(item.id);
    if (!isRune(item)) return record;

    std::vector<AttributeValue> attributes(item.u_AttributeID.begin(), item.u_AttributeID.end());
    if (attributes.empty()) attributes.push_back({attribute::kAttack, item.Quality * kPlainRuneAttackPerQuality});
    for (const auto& [id, value] : attributes) {
        item::RuneProp& prop = *record.add_prop();
        prop.set_id(id);
        prop.set_value(value);
    }
    // The score is worked out from the same list that filled the properties, the fallback attack
    // included.
    record.set_score(previewPower(attributes));
    return record;
}

uint64_t addToBag(Role& role, const TAB_Item& item, int64_t count) {
    // Two runes of a kind never share a record, so a rune always starts a new one. Other items
    // join the first record held, which is the one with the lowest id.
    const std::vector<uint64_t> held = isRune(item) ? std::vector<uint64_t>() : recordsInBag(role, item.id);
    item::Item& record = held.empty() ? addRecord(role, item) : role.items.edit(held.front());
    require(record.count() + count <= INT32_MAX, msg::ERR_ITEM_BAG_MAX);
    record.set_count(record.count() + count);
    return record.id();
}

// Going from level 10 to 12 gives the drops of 11 and 12. The new level and experience are stored
// before the drops are granted, because a drop may itself hold experience and come back here. That
// inner call then starts from the stored level and pays for the levels it adds, so none is paid
// twice.
void addExperience(Role& role, int64_t gain) {
    const int before = static_cast<int>(role.player.lv());
    const LevelProgress after = gainExperience({before, role.player.exp()}, gain);
    role.player.set_lv(after.level);
    role.player.set_exp(after.exp);
    for (int level = before + 1; level <= after.level; ++level) grantDrop(role, g_tab<TAB_RoleExp>(level)->HeroLvDrop);
}

/// Equal things share an entry; heroes and runes, which are records of their own, do not.
void list(Awards* awards, const TAB_Item& item, uint64_t instanceId, int64_t count) {
    if (!awards) return;
    const auto same = std::ranges::find_if(*awards, [&](const item::Award& award) {
        return std::cmp_equal(award.configid(), item.id) && award.id() == instanceId;
    });
    item::Award& award = same != awards->end() ? *same : *awards->Add();
    award.set_award_type(isHero(item) ? item::at_hero : item::at_item);
    award.set_id(instanceId);
    award.set_configid(item.id);
    award.set_count(award.count() + count);
}

// Picks one row per group in a single pass. With weights 1 and 3, the first row is picked for
// certain, then the second replaces it on 3 of 4 rolls, which leaves odds of 1 to 3. Since the
// first row of a group always wins its own roll, no group ends without a row. Rows without weight
// are passed over before they can open a group.
std::vector<const TAB_Drop*> roll(List<TAB_Drop> rows, RandomGenerator& random) {
    std::vector<const TAB_Drop*> won;
    std::map<int, std::pair<int, const TAB_Drop*>> groups;  // the weight so far, and the row picked so far
    for (const TAB_Drop& row : rows) {
        if (row.DropType != kPickOne) {
            if (random.between(1, kCertain) <= row.Weight) won.push_back(&row);
        } else if (row.Weight > 0) {
            auto& [weight, picked] = groups[row.DropGroupID];
            weight += row.Weight;
            if (random.between(1, weight) <= row.Weight) picked = &row;
        }
    }
    for (const auto& [id, group] : groups) won.push_back(group.second);
    return won;
}

msg::ERRORNO shortageOf(int itemId) {
    if (itemId == itemId::kGold) return msg::ERR_GOLD_NOT_ENOUGH;
    return itemId == itemId::kDiamond ? msg::ERR_DIAMOND_NOT_ENOUGH : msg::ERR_ITEM_NOT_ENOUGH;
}

}  // namespace

// Adding 0 reads a counter. Heroes count one apiece, and bag items by the sum of their stacks.
int64_t amountOf(Role& role, int itemId) {
    const TAB_Item& item = *g_tab<TAB_Item>(itemId);
    if (isCounter(item)) return addToCounter(role, item, 0);
    int64_t amount = 0;
    if (isHero(item)) {
        for (const auto& [id, hero] : role.heroes.all()) amount += std::cmp_equal(hero.configid(), itemId);
    }
    for (const uint64_t id : recordsInBag(role, itemId)) amount += role.items.at(id).count();
    return amount;
}

void grant(Role& role, ItemCount gain, Awards* awards) {
    require(gain.count >= 0);
    if (gain.count == 0) return;
    const TAB_Item& item = *g_tab<TAB_Item>(gain.id);
    if (isHero(item) || isRune(item)) {
        require(gain.count <= kMaxRecordsAtOnce);
        for (int64_t i = 0; i < gain.count; ++i) {
            // Each hero or rune is listed with its own instance id and a count of 1.
            list(awards, item, isHero(item) ? addHero(role, item.id).id() : addToBag(role, item, 1), 1);
        }
    } else if (isCounter(item)) {
        if (item.ItemType == itemId::kPlayerExp) {
            addExperience(role, gain.count);
        } else {
            addToCounter(role, item, gain.count);
        }
        // A counter has no record of its own, so its instance id is 0.
        list(awards, item, 0, gain.count);
    } else {
        list(awards, item, addToBag(role, item, gain.count), gain.count);
    }
}

void grant(Role& role, std::span<const ItemCount> gains, Awards* awards) {
    for (const ItemCount gain : gains) grant(role, gain, awards);
}

void grantDrop(Role& role, int dropId, Awards* awards, int times) {
    if (dropId == 0) return;
    const List<TAB_Drop> rows = dropRows(dropId);
    if (rows.empty()) fail("there is no drop {}", dropId);
    RandomGenerator& random = World::current().random;
    for (int i = 0; i < times; ++i) {
        for (const TAB_Drop* row : roll(rows, random)) {
            // Both ends are included: 2 to 5 makes 4 choices, 2 plus 0 to 3. A maximum below the
            // minimum leaves one choice, the minimum.
            const auto choices = static_cast<uint64_t>(std::max<int64_t>(row->MaxDropNum - row->MinDropNum, 0) + 1);
            grant(role, {row->DropItemID, row->MinDropNum + static_cast<int64_t>(random.next() % choices)}, awards);
        }
    }
}

void charge(Role& role, ItemCount cost) {
    require(cost.count >= 0);
    if (cost.count == 0) return;
    const TAB_Item& item = *g_tab<TAB_Item>(cost.id);
    if (isHero(item)) fail("hero {} cannot be charged by its kind", cost.id);
    // Checked before anything is taken, so a shortage of this item leaves its stacks whole.
    require(amountOf(role, cost.id) >= cost.count, shortageOf(cost.id));
    if (isCounter(item)) addToCounter(role, item, -cost.count);
    // The ids are a copy, so consume may remove records during the loop. A cost of 7 against
    // stacks of 5 and 4 takes 5, which removes the first, then 2, which leaves 2 in the second.
    for (const uint64_t id : recordsInBag(role, cost.id)) {
        const int64_t taken = std::min<int64_t>(cost.count, role.items.at(id).count());
        if (taken > 0) consume(role, id, taken);
        cost.count -= taken;
    }
}

// The costs are paid in turn, so a shortage in a later one is found after the earlier ones were
// taken; undoing those is left to the role's rollBack.
void charge(Role& role, std::span<const ItemCount> costs) {
    for (const ItemCount cost : costs) charge(role, cost);
}

void consume(Role& role, uint64_t instanceId, int64_t count) {
    item::Item& record = role.items.edit(instanceId);
    // A record worn by a hero cannot be consumed, nor can a count of zero or less.
    require(count > 0 && record.heroid() == 0);
    require(count <= record.count(), msg::ERR_ITEM_NOT_ENOUGH);
    record.set_count(record.count() - count);
    // An emptied stack goes away, so that commit reports it as deleted.
    if (record.count() == 0) role.items.remove(instanceId);
}

}  // namespace tarn::server
