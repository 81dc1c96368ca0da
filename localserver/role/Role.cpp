/*
 * Loads a role from its store, then at each commit writes what changed back into the store and
 * builds the packets that tell the client. Items and heroes are tracked by their ledgers; the
 * player record is compared with its bytes from the last commit. A request ends in commit, which
 * moves those baselines forward, or in rollBack, which returns to them and drops the queued
 * pushes. The turn of the day is a flag that lasts until either one.
 */
#include "localserver/role/Role.h"

#include "data/rules/Vip.h"
#include "localserver/core/World.h"

namespace tarn::server {
namespace {

template <class Push>
Push successful() {
    Push push;
    push.set_returncode(msg::ERR_SUCCESS);
    return push;
}

template <class Push>
std::string itemPush(const std::vector<item::Item>& items) {
    auto push = successful<Push>();
    push.mutable_item()->Add(items.begin(), items.end());
    return items.empty() ? std::string() : encodePacket(push);
}

template <class Push>
std::string pushForEach(const std::vector<hero::Hero>& heroes) {
    std::string packets;
    for (const hero::Hero& hero : heroes) {
        auto push = successful<Push>();
        *push.mutable_hero() = hero;
        packets += encodePacket(push);
    }
    return packets;
}

}  // namespace

Role::Role(const std::filesystem::path& file) : store(file) {
    player = store.record<player::Player>();
    m_committedPlayer = serializePayload(player);
    heroes.load(store.record<hero::MSG_HERO_BAG_RESP>().hero());
    items.load(store.record<item::MSG_ITEM_BAG_RESP>().item());
    store.rollBack();
}

uint64_t Role::newInstanceId() {
    // The player's id sits above the low 24 bits, and a stored running number is added: player 3
    // and number 5 give 3 * 16777216 + 5 = 50331653.
    return (uint64_t{player.id()} << 24) + ++store.number("role.instances");
}

int Role::vipLevel() const {
    return vipLevelOf(player.vipexp());
}

player::Player Role::stampedPlayer() const {
    player::Player stamped = player;
    stamped.set_servertime(World::now());
    stamped.set_reset(m_dayBegan);
    return stamped;
}

void Role::catchUpWithDay() {
    int64_t& day = store.number("role.day");
    if (day >= World::today()) return;
    // The exchange yields the day stored before. Zero means that the role has had no day yet: the
    // hooks still run, but the client is not told of a reset.
    m_dayBegan = std::exchange(day, World::today()) != 0;
    for (const auto& hook : Registry::all().newDayHooks) hook(*this);
}

bool Role::hasChanged() const {
    // The ledgers are asked first, which spares serializing the player when either has been
    // touched.
    return heroes.touched() || items.touched() || serializePayload(player) != m_committedPlayer;
}

std::string Role::commit() {
    // These three write their records into the store, so they must come before its own commit.
    std::string packets = commitItems();
    packets += commitHeroes();
    packets += commitPlayer();
    store.commit();
    return packets + std::exchange(m_pushes, {});
}

void Role::rollBack() {
    // Parsing clears the message first, so fields set since the last commit vanish too.
    player.ParsePartialFromString(m_committedPlayer);
    heroes.rollBack();
    items.rollBack();
    store.rollBack();
    m_pushes.clear();
    m_dayBegan = false;
}

std::string Role::commitItems() {
    const auto changes = items.commit();
    if (changes.empty()) return {};
    auto& kept = store.record<item::MSG_ITEM_BAG_RESP>();
    kept.Clear();
    // The stored bag is rewritten whole from the ledger, even for one changed item.
    for (const auto& [id, item] : items.all()) *kept.add_item() = item;

    auto deletion = successful<item::MSG_ITEM_DELETE_RESP>();
    for (const item::Item& item : changes.deleted) deletion.add_itemid(item.id());
    return itemPush<item::MSG_ITEM_CREATE_RESP>(changes.created) +
           itemPush<item::MSG_ITEM_UPDATE_RESP>(changes.updated) +
           (changes.deleted.empty() ? std::string() : encodePacket(deletion));
}

std::string Role::commitHeroes() {
    const auto changes = heroes.commit();
    if (changes.empty()) return {};
    auto& kept = store.record<hero::MSG_HERO_BAG_RESP>();
    kept.Clear();
    for (const auto& [id, hero] : heroes.all()) *kept.add_hero() = hero;

    auto creation = successful<hero::MSG_HERO_CREATE_RESP>();
    creation.mutable_hero()->Add(changes.created.begin(), changes.created.end());
    // All new heroes share one packet, while updates and deletions take a packet for each hero.
    return (changes.created.empty() ? std::string() : encodePacket(creation)) +
           pushForEach<hero::MSG_HERO_UPDATE_RESP>(changes.updated) +
           pushForEach<hero::MSG_HERO_DELETE_RESP>(changes.deleted);
}

std::string Role::commitPlayer() {
    std::string bytes = serializePayload(player);
    // A new day is sent even when no field changed, since the reset flag is not part of the
    // compared bytes.
    if (bytes == m_committedPlayer && !m_dayBegan) return {};
    m_committedPlayer = std::move(bytes);
    store.record<player::Player>() = player;

    auto update = successful<player::MSG_PLAYER_UPDATE_RESP>();
    *update.mutable_player() = stampedPlayer();
    // Cleared after stampedPlayer has read it, so that one update carries the reset.
    m_dayBegan = false;
    return encodePacket(update);
}

}  // namespace tarn::server
