/*
 * Holds the bag's items and answers how many of anything the player has, whichever place the
 * amount lives in. `m_places` maps an item's id to its position in `m_itemInfo`, so the two must
 * change together: adding extends both, and a new bag or a deletion rebuilds the map. Counts may
 * come instead from the player record, the guild cache or the hero cache, depending on the item.
 */
#include "cache/ItemCache.h"

#include <unordered_set>

#include "base/Log.h"
#include "cache/GuildCache.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/rules/Items.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ITEM_BAG_RESP,
    msg::MSGID_ITEM_UPDATE_RESP,
    msg::MSGID_ITEM_DELETE_RESP,
    msg::MSGID_ITEM_CREATE_RESP,
};
const RegisterCache<ItemCache> registration{ReceiverRank::ItemCache, kReads};

constexpr int kFirstActivityCurrency = 80031;
constexpr int kGuildExpType = 8008;
constexpr int kGuildActivityType = 8012;

using P = PlayerRecord;
// Item types whose amount is a field of the player record. The two guild types are absent because
// `counterOf` reads them from the guild, and a type found in neither counts as 0.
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
    const MyGuild* guild = GuildCache::myGuild();
    if (itemType == kGuildExpType) return guild ? guild->base.exp() : 0;
    if (itemType == kGuildActivityType) return guild ? guild->base.enliven() : 0;
    const auto* counter = findRecord(
        kCounters, [](const auto& entry) { return entry.first; }, itemType);
    return counter ? g_player.*counter->second : 0;
}
}  // namespace

const item::Item* ItemCache::getItemInfo(uint64_t id) {
    const ItemCache& self = current();
    const auto place = self.m_places.find(id);
    return place != self.m_places.end() ? &self.m_itemInfo[place->second] : nullptr;
}

const item::Item* ItemCache::getItemInfoByConfigid(int64_t configId) {
    return findRecord(getItemAllInfo(), &item::Item::configid, configId);
}

int64_t ItemCache::getItemCount(int64_t configId) {
    // Tested before the table lookup, so these ids need no item row. With three entries in
    // `active_money`, ids 80031 to 80033 are taken here, and 80032 reads index 1.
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
    // Several stacks can share a config id, so all are summed: stacks of 5 and 7 count 12.
    int64_t count = 0;
    for (const item::Item& item : getItemAllInfo()) count += item.configid() == configId ? item.count() : 0;
    return count;
}

// An empty list is affordable. Entries after the first id of 0 are not looked at.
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
    const auto place = m_places.find(item.id());
    if (place == m_places.end()) {
        // The size before the append is the index that the new item will get, so this must come
        // before `push_back`.
        m_places.emplace(item.id(), m_itemInfo.size());
        m_itemInfo.push_back(std::move(updated));
        return;
    }
    item::Item& held = m_itemInfo[place->second];
    // An item held with score 900 that arrives again with only a new count keeps 900; a score that
    // does arrive replaces it.
    if (held.has_score() && !item.has_score()) updated.set_score(held.score());
    held = std::move(updated);
}

/// A bag with the same id twice finds the first, as a search from the front would.
void ItemCache::reindex() {
    m_places.clear();
    m_places.reserve(m_itemInfo.size());
    for (size_t place = 0; place < m_itemInfo.size(); ++place) m_places.emplace(m_itemInfo[place].id(), place);
}

bool ItemCache::onMessage(const Inbound& message) {
    if (const auto* bag = message.success<item::MSG_ITEM_BAG_RESP>()) {
        m_itemInfo = copyRecords(bag->item());
        reindex();
    } else if (const auto* created = message.success<item::MSG_ITEM_CREATE_RESP>()) {
        for (const item::Item& item : created->item()) put(item);
    } else if (const auto* updated = message.success<item::MSG_ITEM_UPDATE_RESP>()) {
        for (const item::Item& item : updated->item()) put(item);
    } else if (const auto* deleted = message.success<item::MSG_ITEM_DELETE_RESP>()) {
        const std::unordered_set<uint64_t> gone(deleted->itemid().begin(), deleted->itemid().end());
        std::erase_if(m_itemInfo, [&](const item::Item& held) { return gone.contains(held.id()); });
        // Erasing moves later items forward: with the first of three gone, the item at place 2
        // sits at 1. Without the rebuild, `getItemInfo` would return the wrong item or read past
        // the end.
        reindex();
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
