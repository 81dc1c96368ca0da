// Guilds: the cast's guilds that can be joined, founding one, asking to join, joining with one key, and the own
// guild's record, members, join requests and log. The guilds are the world's, shared by every role.
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/GuildTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"

namespace tarn::server {
namespace {
constexpr uint32_t kFirstGuildId = 101;
constexpr uint32_t kMember = 1;
constexpr uint32_t kLeader = 3;

struct Founding {
    std::string_view name;
    std::string_view notice;
    uint32_t lv;
    uint32_t icon;
    uint32_t verify;
    uint32_t needlv;
    int64_t needpower;
    int members;  ///< of the cast, the chairman first
};

// Every other seat of the cast is free, so that each guild can take the player; one guild is full.
constexpr Founding kFoundings[] = {
    {"镜湖守望者", "每日捐献，副本全勤，欢迎新人！", 5, 3, 0, 0, 0, 6},
    {"北境霜狼", "只收活跃玩家，战力优先。", 4, 7, 1, 60, 200000, 5},
    {"星火燎原", "佛系公会，开心就好。", 2, 1, 0, 20, 0, 12},
    {"云端旅团", "周末一起打公会战！", 3, 10, 1, 0, 50000, 4},
    {"拾光小筑", "新人友好，有问必答。", 2, 12, 0, 0, 0, 3},
    {"赤砂商会", "长期招人，每周红包。", 1, 5, 0, 30, 0, 2},
};

faction::MSG_FACTION_LIST_RESP& guilds() {
    return World::current().store.record<faction::MSG_FACTION_LIST_RESP>("guilds");
}

std::string keyOf(uint32_t guildId) {
    return fmt::format("guild/{}", guildId);
}

faction::MSG_FACTION_MEMBER_RESP& membersOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_MEMBER_RESP>(keyOf(guildId));
}

faction::MSG_FACTION_REQUEST_LIST_RESP& requestsTo(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_REQUEST_LIST_RESP>(keyOf(guildId));
}

faction::MSG_FACTION_LOG_RESP& logOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_LOG_RESP>(keyOf(guildId));
}

uint32_t memberLimit(uint32_t lv) {
    const auto row = g_tab<TAB_Guild>(lv);
    return row ? static_cast<uint32_t>(row->MemberLimit) : 0;
}

faction::Member memberOf(const Role& role, uint32_t authority) {
    faction::Member member;
    member.set_playerid(role.player.id());
    member.set_configid(role.player.configid());
    member.set_name(role.player.name());
    member.set_lv(role.player.lv());
    member.set_authority(authority);
    member.set_battle_power(role.player.fightpower());
    member.set_headframe(role.player.head_frame());
    return member;
}

void writeLog(uint32_t guildId, std::string text) {
    faction::Log& entry = *logOf(guildId).add_log();
    entry.set_log(std::move(text));
    entry.set_log_type(faction::lt_normal);
    entry.set_create_time(World::now());
}

/// Made on first use from the cast.
faction::MSG_FACTION_LIST_RESP& seededGuilds() {
    faction::MSG_FACTION_LIST_RESP& list = guilds();
    if (list.faction_size() > 0) return list;
    const std::vector<uint32_t> cast = castIds();
    size_t seat = 0;
    for (const Founding& founding : kFoundings) {
        faction::Faction& guild = *list.add_faction();
        guild.set_id(kFirstGuildId + list.faction_size() - 1);
        guild.set_name(std::string(founding.name));
        guild.set_notice(std::string(founding.notice));
        guild.set_lv(founding.lv);
        guild.set_icon(founding.icon);
        guild.set_verify(founding.verify);
        guild.set_needlv(founding.needlv);
        guild.set_needpower(founding.needpower);
        guild.set_max_member(memberLimit(founding.lv));
        guild.set_exp(g_tab<TAB_Guild>(founding.lv)->Vitality / 3);
        for (int index = 0; index < founding.members && seat < cast.size(); ++index, ++seat) {
            Role& member = World::current().role(cast[seat]);
            *membersOf(guild.id()).add_member() = memberOf(member, index == 0 ? kLeader : kMember);
            guild.set_enliven(guild.enliven() + 120);
            guild.set_power(guild.power() + member.player.fightpower());
            if (index == 0) {
                guild.set_chairmanid(member.player.id());
                guild.set_chairmanname(member.player.name());
            }
        }
        guild.set_curr_member(static_cast<uint32_t>(membersOf(guild.id()).member_size()));
        writeLog(guild.id(), fmt::format("{}创建了公会", guild.chairmanname()));
    }
    return list;
}

faction::Faction* findGuild(uint32_t guildId) {
    for (faction::Faction& guild : *seededGuilds().mutable_faction()) {
        if (guild.id() == guildId) return &guild;
    }
    return nullptr;
}

faction::Faction& ownGuild(Role& role) {
    faction::Faction* guild = findGuild(role.player.factionid());
    require(guild != nullptr, msg::ERR_NO_JOIN_FACTION);
    return *guild;
}

bool hasAsked(uint32_t guildId, uint32_t playerId) {
    const auto& requests = requestsTo(guildId).request();
    return std::ranges::any_of(requests, [&](const faction::Request& r) { return r.applyerid() == playerId; });
}

void withdrawRequests(uint32_t playerId) {
    for (const faction::Faction& guild : seededGuilds().faction()) {
        auto& requests = *requestsTo(guild.id()).mutable_request();
        for (int index = requests.size() - 1; index >= 0; --index) {
            if (requests[index].applyerid() == playerId) requests.DeleteSubrange(index, 1);
        }
    }
}

/// Into a guild that has room; the player record tells the client.
void enter(Role& role, faction::Faction& guild, uint32_t authority) {
    require(guild.curr_member() < guild.max_member(), msg::ERR_NO_FACTION_CAN_JOIN);
    *membersOf(guild.id()).add_member() = memberOf(role, authority);
    guild.set_curr_member(static_cast<uint32_t>(membersOf(guild.id()).member_size()));
    guild.set_power(guild.power() + role.player.fightpower());
    role.player.set_factionid(guild.id());
    role.player.set_authority(authority);
    withdrawRequests(role.player.id());
    writeLog(guild.id(), fmt::format("{}加入了公会", role.player.name()));
}

void requireNoGuild(const Role& role) {
    require(role.player.factionid() == 0, msg::ERR_JOINED_FACTION);
    require(World::now() >= role.player.exit_faction_time() + tunable(Tunable::GuildRejoinSeconds),
            msg::ERR_FACTION_EXIT_COOLDOWN);
}

bool meets(const Role& role, const faction::Faction& guild) {
    return role.player.lv() >= guild.needlv() && role.player.fightpower() >= guild.needpower();
}

// Requests.

faction::MSG_FACTION_LIST_RESP listGuilds(Role& role) {
    faction::MSG_FACTION_LIST_RESP reply = seededGuilds();
    reply.clear_requested();
    for (const faction::Faction& guild : reply.faction()) {
        if (hasAsked(guild.id(), role.player.id())) reply.add_requested(guild.id());
    }
    reply.set_levelid(1);
    reply.set_exitcount(static_cast<uint32_t>(role.store.number("guild.exits")));
    return reply;
}

faction::MSG_FACTION_CREATE_RESP found(Role& role, const faction::MSG_FACTION_CREATE_REQ& request) {
    requireNoGuild(role);
    require(!request.name().empty(), msg::ERR_NAME_EMPTY);
    const auto taken = [&](const faction::Faction& guild) { return guild.name() == request.name(); };
    require(std::ranges::none_of(seededGuilds().faction(), taken), msg::ERR_FACTION_NAME_EXIST);
    charge(role, {itemId::kDiamond, tunable(Tunable::GuildCreationDiamonds)});

    faction::Faction& guild = *guilds().add_faction();
    guild.set_id(kFirstGuildId + guilds().faction_size() - 1);
    guild.set_name(request.name());
    guild.set_notice(request.notice());
    guild.set_verify(request.verify() == 1 ? 1 : 0);
    guild.set_needlv(request.needlv());
    guild.set_needpower(request.needpower());
    guild.set_lv(1);
    guild.set_exp(0);
    guild.set_enliven(0);
    guild.set_max_member(memberLimit(1));
    guild.set_chairmanid(role.player.id());
    guild.set_chairmanname(role.player.name());
    logOf(guild.id()).clear_log();
    writeLog(guild.id(), fmt::format("{}创建了公会", role.player.name()));
    enter(role, guild, kLeader);
    return {};
}

faction::MSG_FACTION_REQUEST_RESP askToJoin(Role& role, const faction::MSG_FACTION_REQUEST_REQ& request) {
    requireNoGuild(role);
    faction::Faction* guild = findGuild(request.factionid());
    require(guild != nullptr, msg::ERR_NO_FACTION);
    require(guild->curr_member() < guild->max_member(), msg::ERR_NO_FACTION_CAN_JOIN);
    require(meets(role, *guild), msg::ERR_PLAYER_LV);
    if (guild->verify() != 1) {
        enter(role, *guild, kMember);
        return {};
    }
    if (hasAsked(guild->id(), role.player.id())) return {};
    int pending = 0;
    for (const faction::Faction& other : seededGuilds().faction()) pending += hasAsked(other.id(), role.player.id());
    require(pending < tunable(Tunable::GuildApplications), msg::ERR_INVAILD_REQUEST);
    faction::Request& asked = *requestsTo(guild->id()).add_request();
    asked.set_id(static_cast<uint64_t>(++World::current().store.number("guild.requestsMade")));
    asked.set_applyerid(role.player.id());
    asked.set_configid(role.player.configid());
    asked.set_name(role.player.name());
    asked.set_lv(role.player.lv());
    asked.set_headframe(role.player.head_frame());
    asked.set_power(role.player.fightpower());
    asked.set_create_time(World::now());
    return {};
}

/// The fullest guild that takes the player without asking.
faction::MSG_FACTION_AUTO_ENTER_RESP joinAny(Role& role) {
    requireNoGuild(role);
    faction::Faction* best = nullptr;
    for (faction::Faction& guild : *seededGuilds().mutable_faction()) {
        if (guild.verify() == 1 || !meets(role, guild) || guild.curr_member() >= guild.max_member()) continue;
        if (!best || guild.curr_member() > best->curr_member()) best = &guild;
    }
    require(best != nullptr, msg::ERR_NO_FACTION_CAN_JOIN);
    enter(role, *best, kMember);
    return {};
}

faction::MSG_FACTION_INFO_RESP describeOwn(Role& role) {
    faction::MSG_FACTION_INFO_RESP reply;
    *reply.mutable_faction() = ownGuild(role);
    return reply;
}

faction::MSG_FACTION_MEMBER_RESP listMembers(Role& role) {
    return membersOf(ownGuild(role).id());
}

faction::MSG_FACTION_REQUEST_LIST_RESP listRequests(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    // Only officers see who asks.
    if (role.player.authority() <= kMember) return {};
    return requestsTo(guild.id());
}

/// Also asked on entering, when a player without a guild has none to read.
faction::MSG_FACTION_LOG_RESP readLog(Role& role) {
    if (role.player.factionid() == 0) return {};
    return logOf(ownGuild(role).id());
}

const Feature kGuilds([](Registry& on) {
    on.request(listGuilds);
    on.request(found);
    on.request(askToJoin);
    on.request(joinAny);
    on.request(describeOwn);
    on.request(listMembers);
    on.request(listRequests);
    on.request(readLog);
    // The battle lineup and the envelopes are not kept yet: a guild has none.
    on.acknowledgeUnlessHandled(msg::MSGID_FACTION_LINEUP_REQ);
    on.acknowledgeUnlessHandled(msg::MSGID_FACTION_REDENVELOPE_LIST_REQ);
});

}  // namespace
}  // namespace tarn::server
