/*
 * Fills the one `record` behind `g_player` from the player, lineup, plan and other replies, and
 * passes on what other caches need. Entering the scene copies the player, hands the membership to
 * the guild cache, sends the login burst and reloads the local chat. A later push goes through the
 * same `initPlayerBaseData`, then emits `updated` with the record as it was before. The record
 * lives outside the class, so constructing a `PlayerCache` has to clear it.
 */
#include "cache/PlayerCache.h"

#include "base/Clock.h"
#include "cache/ChatCahe.h"
#include "cache/GuildCache.h"
#include "cache/LoginBurst.h"
#include "cache/LoginCache.h"
#include "cache/Records.h"
#include "cache/ServerClock.h"
#include "data/rules/Vip.h"
#include "proto/box.pb.h"
#include "proto/lineup.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "screens/reddots/PushManager.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_PLAYER_ENTER_SECEN_RESP,  msg::MSGID_PLAYER_UPDATE_RESP,     msg::MSGID_BOX_AWARD_RESP,
    msg::MSGID_LINEUP_LIST_RESP,         msg::MSGID_PLAYER_CHANGENAME_RESP, msg::MSGID_PLAYER_ONLINE_TIME_RESP,
    msg::MSGID_PLAYER_ONLINE_AWARD_RESP, msg::MSGID_PLAYER_PLAN_RESP,       msg::MSGID_PLAYER_GETREWARD_RESP,
    msg::MSGID_PLAYER_PLANUPDATE_RESP,   msg::MSGID_NFRIEND_APPLY_RESP,     msg::MSGID_ZONE_ITEM_LIST_RESP,
};
const RegisterCache<PlayerCache> registration{ReceiverRank::PlayerCache, kReads};

// Written only in `onMessage` and through `modify`, which tell `changed`.
PlayerRecord record;

void tellRedDotsWhoPlays() {
    PushManager::current().player = {static_cast<uint64_t>(record.id), record.entertimes};
}

void initPlayerBaseData(const player::Player& wire) {
    // What must be added to the device's seconds to get the server's: server time 1000 at device
    // time 990 gives 10.
    ServerClock::current().g_sub_time = wire.servertime() - Clock::current().nowSeconds();
    record.copyFrom(wire);
    // This and the VIP level are derived from fields that `copyFrom` has just set, so they must
    // follow it.
    record.svropenday = countSvrOpenday(record.open_time);
    record.vipLv = vipLevelOf(record.vipexp);
    LoginCache::setServer(record.serverid);
    tellRedDotsWhoPlays();
    // Comes last, so the day's requests go out with the new record already in place.
    if (wire.reset() == 1) midnightRefresh();
}

void initLineup(const lineup::MSG_LINEUP_LIST_RESP& reply) {
    record.lineups.clear();
    // Every type gets an empty lineup first. A type that the reply leaves out is then still
    // present, and one outside 1 to `kTypes` finds no entry and is skipped.
    for (int type = 1; type <= Lineup::kTypes; ++type) record.lineups.push_back({.lineuptype = type});
    for (const lineup::Lineup& wire : reply.lineups()) {
        Lineup* saved = findRecord(record.lineups, &Lineup::lineuptype, static_cast<int>(wire.lineuptype()));
        if (!saved) continue;
        *saved = {saved->lineuptype, static_cast<int>(wire.index()), static_cast<int>(wire.formationid()),
                  static_cast<int>(wire.weaponid()), static_cast<int>(wire.heartenid())};
        // The assignment above has put `heroid` back to its defaults, so a short list leaves the
        // remaining slots at those. `take` keeps a long one from writing past the array.
        std::ranges::copy(wire.heroid() | std::views::take(Lineup::kSlots), saved->heroid.begin());
    }
}

Plan toPlan(const player::PlanData& wire) {
    return {static_cast<int>(wire.tid()), wire.val(), int64_t{wire.rewardindex()}};
}

bool takePlans(const Inbound& message) {
    if (const auto* list = message.success<player::MSG_PLAYER_PLAN_RESP>()) {
        record.planlist.clear();
        std::ranges::transform(list->planlist(), std::back_inserter(record.planlist), toPlan);
    } else if (const auto* update = message.success<player::MSG_PLAYER_PLANUPDATE_RESP>()) {
        Plan* plan = findRecord(record.planlist, &Plan::tid, update->plan().tid());
        // An update for a plan that is not held is dropped, not added; only the list reply brings
        // in plans.
        if (!plan) return false;
        *plan = toPlan(update->plan());
    } else if (const auto* claim = message.success<player::MSG_PLAYER_GETREWARD_RESP>()) {
        Plan* plan = findRecord(record.planlist, &Plan::tid, claim->tid());
        if (!plan) return false;
        // A claim moves only the reward index; the plan's value stays as it was.
        plan->rewardindex = claim->rewardindex();
    } else {
        return false;
    }
    return true;
}
}  // namespace

// Refers to `record` itself, so readers see each change at once but cannot write through it.
const PlayerRecord& g_player = record;

PlayerCache::PlayerCache() {
    // Not a member, so it would otherwise carry the last player's data into the new cache.
    record = {};
    PushManager::current().player.reset();
}

std::optional<int64_t> PlayerCache::getOnlineTime() {
    const auto& online = current().m_online;
    // Adds the time since the report to the reported seconds: 600 reported at 1000 read as 660 at
    // 1060. Empty until a report has come.
    return online ? std::optional(online->seconds + g_server_time() - online->reportedAt) : std::nullopt;
}

void PlayerCache::beginNewRole(std::string_view name) {
    modify([name](PlayerCache&) {
        record.name = name;
        record.lv = 1;
    });
}

void PlayerCache::setEnterTimes(int count) {
    modify([count](PlayerCache&) {
        record.entertimes = count;
        // Before the player is known there is no id to hand over; `initPlayerBaseData` then does
        // it when the record arrives.
        if (record.known()) tellRedDotsWhoPlays();
    });
}

void PlayerCache::acknowledgeLevel() {
    modify([](PlayerCache&) { record.last_lv = record.lv; });
}

void PlayerCache::enterScene(const player::Player& wire, int64_t renames) {
    initPlayerBaseData(wire);
    // Entering starts with no level gain outstanding.
    record.last_lv = record.lv;
    record.changenamenum = renames;
    GuildCache::enterWith(wire.factionid(), wire.authority());
    // Needs the record filled, since the level passed on is the one just received.
    sendLoginBurst(record.lv);
    ChatCahe::reloadLocalChatInfo();
}

void PlayerCache::update(const player::Player& wire) {
    // A full copy, because the next call overwrites `record` in place.
    const PlayerRecord before = record;
    initPlayerBaseData(wire);
    // The first record has nothing to be compared with, so no signal is sent for it. Listeners get
    // the old values as the argument and find the new ones in `g_player`.
    if (before.known()) updated.emit(before);
    GuildCache::followMembership(wire.factionid(), wire.authority());
}

template <class Reply>
bool PlayerCache::initOnLineTime(const Reply* reply) {
    // Null stands for a message of another kind. False then lets `onMessage` try its next reader.
    if (!reply || !reply->has_flag()) return false;
    // The server time of arrival is kept with the count, since `getOnlineTime` measures on from
    // it.
    m_online = {reply->flag().times(), reply->flag().flag(), g_server_time()};
    return true;
}

// The player record and the online time are taken whatever the status says, since the server sends them as they
// stand; a reply that lacks them keeps what is held.
bool PlayerCache::onMessage(const Inbound& message) {
    if (const auto* scene = message.as<player::MSG_PLAYER_ENTER_SECEN_RESP>()) {
        if (!scene->has_player()) return false;
        enterScene(scene->player(), scene->changenamenum());
    } else if (const auto* push = message.as<player::MSG_PLAYER_UPDATE_RESP>()) {
        if (!push->has_player()) return false;
        update(push->player());
    } else if (const auto* lineups = message.as<lineup::MSG_LINEUP_LIST_RESP>()) {
        // Taken whatever its status, as the other records are; a refusal that lists no lineup keeps those held.
        if (!message.succeeded() && lineups->lineups().empty()) return false;
        initLineup(*lineups);
    } else if (const auto* zones = message.success<zone::MSG_ZONE_ITEM_LIST_RESP>()) {
        const auto* own = findRecord(zones->item(), &zone::ZoneItem::serverid, record.serverid);
        // The list may lack the player's own server, and then the world level held so far stays.
        if (!own) return false;
        record.worldLv = own->worldlv();
    } else if (const auto* renamed = message.success<player::MSG_PLAYER_CHANGENAME_RESP>()) {
        record.changenamenum = renamed->changenamenum();
    } else if (message.is(msg::MSGID_NFRIEND_APPLY_RESP) && message.succeeded()) {
        // The body is not read; each successful reply adds one.
        ++record.friend_apply_count;
    } else if (message.success<box::MSG_BOX_AWARD_RESP>()) {
        // The chest fills again from now, on the device's clock by which the idle screens measure it.
        record.boxaward_time = Clock::current().now();
    } else {
        // Stops at the first reader that takes the message. Each returns false both for another
        // kind and for a reply it cannot use, so the result tells whether anything was taken.
        return initOnLineTime(message.as<player::MSG_PLAYER_ONLINE_TIME_RESP>()) ||
               initOnLineTime(message.as<player::MSG_PLAYER_ONLINE_AWARD_RESP>()) || takePlans(message);
    }
    return true;
}

}  // namespace tarn
