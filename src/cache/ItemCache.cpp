#include "cache/ItemCache.h"

#include "base/Log.h"
#include "cache/GuildCache.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/rules/Items.h"

namespace tarn {
namespace {
const RegisterCache<ItemCache> registration{ReceiverRank::ItemCache};

constexpr int kFirstActivityCurrency = 80031;
constexpr int kGuildExpType = 8008;
constexpr int kGuildActivityType = 8012;

using P = PlayerRecord;
constexpr std::pair<int, int64_t P::*> kCounters[] = {
    {8001, &P::gold},
    {8002, &P::diamond},
    {8003, &P::risk},
    {8004, &P::exp},
    {8005, &P::hero_exp},
    {8006, &P::catch_score},
    {8007, &P::faction_money},
    {8009, &P::arena_money},
    {8010, &P::badge},
    {8011, &P::honor},
    {8013, &P::enliven},
    {8014, &P::pray},
    {8015, &P::instance_score},
    {8016, &P::champion_score},
    {8017, &P::adventure_score},
    {8018, &P::task_score},
    {8021, &P::reslove_score},
    {8023, &P::treasure_score},
    {8026, &P::prophet_crystal},
    {8027, &P::friend_gift},
    {8028, &P::rune_elite},
    {8029, &P::guess_money},
    {8036, &P::war_rank_score},
};

int64_t counterOf(int itemType) {
    if (itemType == kGuildExpType) return GuildCache::myGuild().base.exp();
    if (itemType == kGuildActivityType) return GuildCache::myGuild().base.enliven();
    const auto* counter = findRecord(
        kCounters, [](const auto& entry) { return entry.first; }, itemType);
    return counter ? g_player.*counter->second : 0;
}
}  // namespace

const item::Item* ItemCache::getItemInfo(uint64_t id) {
    return findRecord(getItemAllInfo(), &item::Item::id, id);
}

const item::Item* ItemCache::getItemInfoByConfigid(int64_t configId) {
    return findRecord(getItemAllInfo(), &item::Item::configid, configId);
}

int64_t ItemCache::getItemCount(int64_t configId) {
    if (configId >= kFirstActivityCurrency && configId < kFirstActivityCurrency + std::ssize(g_player.active_money)) {
        return g_player.active_money[static_cast<size_t>(configId - kFirstActivityCurrency)];
    }
    const auto row = g_tab<TAB_Item>(configId);
    if (!row) {
        logWarning("cannot count item {}, which has no row", configId);
        return 0;
    }
    if (isHero(*row)) return HeroCache::getHeroCount(configId);
    if (isCounter(*row)) return counterOf(row->ItemType);
    int64_t count = 0;
    for (const item::Item& item : getItemAllInfo()) count += item.configid() == configId ? item.count() : 0;
    return count;
}

bool ItemCache::checkItemEnough(std::span<const ItemCount> cost) {
    for (const ItemCount& entry : cost) {
        if (entry.id == 0) break;  // an empty pair ends a list of costs
        if (getItemCount(entry.id) < entry.count) return false;
    }
    return true;
}

/// An entry without a score keeps the one that is known.
void ItemCache::put(const item::Item& item) {
    item::Item updated = item;
    const item::Item* held = getItemInfo(item.id());
    if (held && held->has_score() && !item.has_score()) updated.set_score(held->score());
    putRecord(m_itemInfo, &item::Item::id, updated);
}

bool ItemCache::onMessage(const Inbound& message) {
    if (const auto* bag = message.success<item::MSG_ITEM_BAG_RESP>()) {
        m_itemInfo = copyRecords(bag->item());
    } else if (const auto* created = message.success<item::MSG_ITEM_CREATE_RESP>()) {
        for (const item::Item& item : created->item()) put(item);
    } else if (const auto* updated = message.success<item::MSG_ITEM_UPDATE_RESP>()) {
        for (const item::Item& item : updated->item()) put(item);
    } else if (const auto* deleted = message.success<item::MSG_ITEM_DELETE_RESP>()) {
        for (const uint64_t id : deleted->itemid()) removeRecords(m_itemInfo, &item::Item::id, id);
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
