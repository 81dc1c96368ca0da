// Friends among the cast: requests, the block list, friendship gifts within the day's limits, and spars with a cast
// member's lineup. The lists change by the two pushes, before each reply.
#include "data/Tunables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"

namespace tarn::server {
namespace {
using namespace nfriend;

// Keeps one stored record per role in which a cast member appears once for each kind of list that
// holds him: friend, request, block or waiting gift. Requests pass their checks first and then
// change the lists through file and unfile, which also push the change to the client. The start of
// a role and of a day write to the record directly, without a push. The record also carries the
// two gift counters that beginDay sets back to zero, while the count of sent requests has a stored
// number of its own.
constexpr int kDailyGifts = 10;
constexpr int kFriendshipPoints = 8027;
// With ten gifts a day each way, a role earns up to 10 * 10 = 100 points by giving and another 100
// by collecting.
constexpr int kPointsAGift = 10;
constexpr int kRecommended = 6;
constexpr int kSparFightType = 100;

// The reference is to the stored record itself, so a write through it is kept; listFriends copies
// it before adding what only the reply needs.
MSG_NFRIEND_LIST_RESP& listsOf(Role& role) {
    return role.store.record<MSG_NFRIEND_LIST_RESP>("friends");
}

// Looks for the pair of id and kind, since a friend with a gift waiting has two entries. The
// pointer leads into the stored list: writes through it last, and it must not be used once that
// entry is unfiled.
Friend* entryOf(Role& role, uint32_t playerId, uint32_t kind) {
    for (Friend& entry : *listsOf(role).mutable_player()) {
        if (entry.id() == playerId && entry.ftype() == kind) return &entry;
    }
    return nullptr;
}

// Gifts are entries of their own kind, so a waiting gift takes no place from the friend capacity.
int countOf(Role& role, uint32_t kind) {
    return static_cast<int>(std::ranges::count(listsOf(role).player(), kind, &Friend::ftype));
}

/// A cast member as the lists show him.
Friend entryFor(uint32_t playerId, uint32_t kind) {
    // The figures are copied as they stand now; a stored entry keeps them until it is filed again.
    const Role& other = World::current().role(playerId);
    Friend entry;
    entry.set_id(playerId);
    entry.set_lv(other.player.lv());
    entry.set_name(other.player.name());
    entry.set_configid(other.player.configid());
    entry.set_headframe(other.player.head_frame());
    entry.set_power(other.player.fightpower());
    const int64_t away = castAwaySeconds(playerId);
    // Zero stands for a member who is not away; otherwise this is the moment he left, so 3600
    // seconds away gives now - 3600.
    entry.set_offtime(away == 0 ? 0 : World::now() - away);
    entry.set_ftype(kind);
    entry.set_serverid(other.player.serverid());
    entry.set_instance(other.player.instance());
    return entry;
}

// Replaces the entry of the same id and kind or adds one, which keeps each pair single. The whole
// entry is overwritten, its present mark included.
void file(Role& role, Friend entry) {
    if (Friend* held = entryOf(role, entry.id(), entry.ftype())) {
        *held = entry;
    } else {
        *listsOf(role).add_player() = entry;
    }
    // The push comes after the list has its copy, because the entry is moved from here and must
    // not be read again.
    MSG_NFRIEND_UPDATE_RESP update;
    *update.mutable_player() = std::move(entry);
    role.push(update);
}

// Removes the pair and pushes the deletion only if something was there; the result tells the
// caller which it was.
bool unfile(Role& role, uint32_t playerId, uint32_t kind) {
    auto& entries = *listsOf(role).mutable_player();
    const int before = entries.size();
    // Going from the back keeps the indices still to be visited valid after a deletion.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].id() == playerId && entries[i].ftype() == kind) entries.DeleteSubrange(i, 1);
    }
    if (entries.size() == before) return false;
    MSG_NFRIEND_DELETE_RESP gone;
    gone.set_ftype(kind);
    gone.set_playerid(playerId);
    role.push(gone);
    return true;
}

/// The day's friend requests. The client adds one to its player record on each that succeeds, so a request leaves
/// the record as it is (its update would count twice); the lists bring the record up to date, and a test that sets the
/// record's count sets this one too.
int64_t requestsSent(Role& role) {
    int64_t& counted = role.store.number("friends.requests");
    // The larger count wins and is stored: 5 here against 3 in the record stays 5, against 8 it
    // becomes 8.
    counted = std::max<int64_t>(counted, role.player.friend_apply_count());
    return counted;
}

// Accepting moves a member from the requests to the friends; with no request waiting, the first
// step does nothing. Capacity is not checked here: apply and answer check it before they call.
void befriend(Role& role, uint32_t playerId) {
    unfile(role, playerId, ft_apply);
    file(role, entryFor(playerId, ft_friend));
}

bool isKnown(Role& role, uint32_t playerId) {
    return entryOf(role, playerId, ft_friend) || entryOf(role, playerId, ft_black);
}

// ---- Finding ----

MSG_NFRIEND_LIST_RESP listFriends(Role& role) {
    role.player.set_friend_apply_count(static_cast<uint32_t>(requestsSent(role)));
    MSG_NFRIEND_LIST_RESP reply = listsOf(role);
    // The capacity goes on the copy alone, so the stored record does not hold it.
    reply.set_friendlimit(tunable(Tunable::FriendCapacity));
    return reply;
}

MSG_NFRIEND_RECOMMEND_RESP recommend(Role& role) {
    MSG_NFRIEND_RECOMMEND_RESP reply;
    for (const uint32_t id : castIds()) {
        if (reply.player_size() == kRecommended) break;
        // Leaves out friends, blocked members and those whose request already waits. Nothing is
        // filed under ft_max, so the entry belongs to none of the lists.
        if (!isKnown(role, id) && !entryOf(role, id, ft_apply)) *reply.add_player() = entryFor(id, ft_max);
    }
    return reply;
}

MSG_NFRIEND_FIND_PLAYER_RESP find(Role& role, const MSG_NFRIEND_FIND_PLAYER_REQ& request) {
    // An empty text would be found in every name and return the whole cast.
    require(!request.playername().empty(), msg::ERR_NAME_EMPTY);
    MSG_NFRIEND_FIND_PLAYER_RESP reply;
    for (const uint32_t id : castIds()) {
        const std::string& name = World::current().role(id).player.name();
        // Matches any part of the name, with case counting; no match gives an empty reply, not a
        // refusal.
        if (id != role.player.id() && name.find(request.playername()) != std::string::npos) {
            *reply.add_player() = entryFor(id, ft_max);
        }
    }
    return reply;
}

// ---- Requests ----

/// The cast answers at once: a member whose id is even accepts, the others let the request wait.
MSG_NFRIEND_APPLY_RESP apply(Role& role, const MSG_NFRIEND_APPLY_REQ& request) {
    const uint32_t id = request.playerid();
    require(isCastMember(id) && id != role.player.id(), msg::ERR_FRIEND_APPLY_INVAID);
    require(!entryOf(role, id, ft_friend), msg::ERR_FRIEND_EXIST);
    require(!entryOf(role, id, ft_black), msg::ERR_FRIEND_BLACK);
    require(countOf(role, ft_friend) < tunable(Tunable::FriendCapacity), msg::ERR_FRIEND_COUNT_MAX);
    require(requestsSent(role) < tunable(Tunable::FriendApplications), msg::ERR_FRIEND_APPLY_MAX);
    // The check above has already raised the stored number to the record's count, so the increase
    // starts from the larger of the two.
    ++role.store.number("friends.requests");
    // Id 4 becomes a friend at once; for id 5 only the count changes.
    if (id % 2 == 0) befriend(role, id);
    return {};
}

MSG_NFRIEND_DO_APPLY_RESP answer(Role& role, const MSG_NFRIEND_DO_APPLY_REQ& request) {
    require(entryOf(role, request.playerid(), ft_apply) != nullptr, msg::ERR_FRIEND_APPLY_INVAID);
    if (request.agree() == 1) {
        // Checked only when agreeing, so a full list can still turn requests down, and a refusal
        // here leaves the request waiting.
        require(countOf(role, ft_friend) < tunable(Tunable::FriendCapacity), msg::ERR_FRIEND_COUNT_MAX);
        befriend(role, request.playerid());
    } else {
        unfile(role, request.playerid(), ft_apply);
    }
    return {};
}

MSG_NFRIEND_REMOVE_RESP removeEntry(Role& role, const MSG_NFRIEND_REMOVE_REQ& request) {
    const uint32_t kind = request.ftype();
    require(kind == ft_friend || kind == ft_black);
    require(unfile(role, request.playerid(), kind), msg::ERR_FRIEND_NOT_EXIST);
    // collect looks only for the gift entry, so a former friend's gift could still be taken if it
    // stayed.
    if (kind == ft_friend) unfile(role, request.playerid(), ft_gift);
    return {};
}

MSG_NFRIEND_ADD_BLACK_RESP block(Role& role, const MSG_NFRIEND_ADD_BLACK_REQ& request) {
    const uint32_t id = request.playerid();
    require(isCastMember(id) && id != role.player.id());
    require(!entryOf(role, id, ft_black), msg::ERR_FRIEND_BLACK);
    require(countOf(role, ft_black) < tunable(Tunable::BlacklistCapacity), msg::ERR_FRIEND_BLACK_MAX);
    // A blocked member leaves the other lists first, so he is never both blocked and a friend.
    for (const uint32_t kind : {ft_friend, ft_gift, ft_apply}) unfile(role, id, kind);
    file(role, entryFor(id, ft_black));
    return {};
}

// ---- Gifts ----

MSG_NFRIEND_PRESENT_RESP give(Role& role, const MSG_NFRIEND_PRESENT_REQ& request) {
    MSG_NFRIEND_LIST_RESP& lists = listsOf(role);
    MSG_NFRIEND_PRESENT_RESP reply;
    for (const uint32_t id : request.friendid()) {
        Friend* entry = entryOf(role, id, ft_friend);
        require(entry != nullptr, msg::ERR_NOTFRIEND);
        // A friend already served today, or named twice in the request, is skipped before the
        // limit is checked and costs nothing.
        if (entry->present() == 1) continue;
        require(lists.presentnum() < kDailyGifts, msg::ERR_FRIENDSENDREWARD_MAX);
        entry->set_present(1);
        lists.set_presentnum(lists.presentnum() + 1);
        reply.add_friendid(id);
        grant(role, {kFriendshipPoints, kPointsAGift}, reply.mutable_award());
    }
    // A request in which no gift was new is refused.
    require(!reply.friendid().empty());
    reply.set_presentnum(lists.presentnum());
    return reply;
}

MSG_NFRIEND_GETPRESENT_RESP collect(Role& role, const MSG_NFRIEND_GETPRESENT_REQ& request) {
    MSG_NFRIEND_LIST_RESP& lists = listsOf(role);
    MSG_NFRIEND_GETPRESENT_RESP reply;
    for (const uint32_t id : request.friendid()) {
        require(entryOf(role, id, ft_gift) != nullptr, msg::ERR_NOTFRIEND);
        require(lists.getpresentnum() < kDailyGifts, msg::ERR_FRIENDREWARD_MAX);
        lists.set_getpresentnum(lists.getpresentnum() + 1);
        // Removing the gift is what stops a second claim: the same id again finds no entry and is
        // refused.
        unfile(role, id, ft_gift);
        reply.add_friendid(id);
        grant(role, {kFriendshipPoints, kPointsAGift}, reply.mutable_award());
    }
    require(!reply.friendid().empty());
    reply.set_getpresentnum(lists.getpresentnum());
    return reply;
}

// ---- Spars ----

/// Against the lineup that the card showed; nothing is won or lost.
player::MSG_PLAYER_PLAY_RESP spar(Role& role, const player::MSG_PLAYER_PLAY_REQ& request) {
    const uint32_t id = request.playerid();
    require(isCastMember(id) && id != role.player.id(), msg::ERR_NOT_FOUND_PLAYER);
    const auto type = static_cast<int>(request.linetype());
    // The number is checked before it is cast to the enum below; without one, the other side
    // fields its LEVEL lineup.
    require(!request.has_linetype() || lineup::LINEUPTYPE_IsValid(type));
    Role& other = World::current().role(id);
    const FoughtBattle fought = fight(
        teamOf(role), teamOf(other, request.has_linetype() ? lineup::LINEUPTYPE(type) : lineup::LEVEL), kSparFightType);
    player::MSG_PLAYER_PLAY_RESP reply;
    reply.set_battleid(fought.id);
    *reply.mutable_data() = fought.data;
    return reply;
}

/// Every friend of the cast sends a gift each day; a role begins with a few friends and a request waiting.
void beginDay(Role& role) {
    role.store.number("friends.requests") = 0;
    MSG_NFRIEND_LIST_RESP& lists = listsOf(role);
    lists.set_presentnum(0);
    lists.set_getpresentnum(0);
    // The ids are gathered first, because adding gifts while walking the same list would disturb
    // the walk.
    std::vector<uint32_t> friends;
    for (Friend& entry : *lists.mutable_player()) {
        if (entry.ftype() == ft_friend) {
            entry.set_present(0);
            friends.push_back(entry.id());
        }
    }
    auto& entries = *lists.mutable_player();
    // Yesterday's uncollected gifts go before the new ones come, so they don't pile up: four
    // friends mean four gifts.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].ftype() == ft_gift) entries.DeleteSubrange(i, 1);
    }
    for (const uint32_t id : friends) *lists.add_player() = entryFor(id, ft_gift);
}

void meetTheCast(Role& role) {
    const std::vector<uint32_t> cast = castIds();
    MSG_NFRIEND_LIST_RESP& lists = listsOf(role);
    // Takes places 1, 4, 7 and 10 of the cast; the veteran's places below avoid these, so no
    // friend is entered twice.
    for (size_t i = 0; i < 4 && i < cast.size(); ++i) *lists.add_player() = entryFor(cast[i * 3 + 1], ft_friend);
    // A veteran has made friends over his years besides, guildmates and rivals of the boards, and more ask.
    if (role.isVeteran()) {
        for (const size_t place : {0, 6, 8, 12, 14}) {
            if (place < cast.size()) *lists.add_player() = entryFor(cast[place], ft_friend);
        }
        for (const size_t place : {16, 19, 23}) {
            if (place < cast.size()) *lists.add_player() = entryFor(cast[place], ft_apply);
        }
    }
    *lists.add_player() = entryFor(cast[2], ft_apply);
    *lists.add_player() = entryFor(cast[5], ft_apply);
    *lists.add_player() = entryFor(cast[cast.size() - 1], ft_black);
    // Runs last so that the friends just entered have their first gifts waiting.
    beginDay(role);
}

const Feature kFriends([](Registry& on) {
    on.request(listFriends);
    on.request(recommend);
    on.request(find);
    on.request(apply);
    on.request(answer);
    on.request(removeEntry);
    on.request(block);
    on.request(give);
    on.request(collect);
    on.request(spar);
    on.newRole(meetTheCast);
    on.newDay(beginDay);
    on.command("befriend PLAYER", [](const Arguments& arguments) {
        befriend(World::current().currentRole(), static_cast<uint32_t>(arguments.number(0)));
        return "";
    });
    // A friend's gift of the day, sent to the role.
    on.command("friend-gift PLAYER", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const auto id = static_cast<uint32_t>(arguments.number(0));
        if (!entryOf(role, id, ft_friend)) fail("{} is no friend of the role", id);
        // Filing replaces a gift that still waits, so repeating the command does not give two.
        file(role, entryFor(id, ft_gift));
        return "";
    });
    on.command("friend-request PLAYER", [](const Arguments& arguments) {
        file(World::current().currentRole(), entryFor(static_cast<uint32_t>(arguments.number(0)), ft_apply));
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
