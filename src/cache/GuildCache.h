// The guilds that can be joined, the player's own, its red envelopes, and the player's guild activity.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Signal.h"
#include "cache/Cache.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"

namespace tarn {

enum class GuildRole : uint32_t { None, Member, ViceLeader, Leader };

/// How the player came into a guild or out of one.
enum class GuildChange {
    Joined,     ///< a player record shows a guild where the last showed another or none
    Removed,    ///< a player record shows none where the last showed one
    Dissolved,  ///< the player's guild has been dissolved at the player's request
    Left,       ///< the player has left at the player's own request
};

struct MyGuild {
    /// By profession.
    using Skills = std::map<uint32_t, std::vector<player::TRICKINFO>>;

    faction::Faction base;
    GuildRole authority = GuildRole::None;
    uint32_t curLevel = 1;              ///< the dungeon level that the guild has reached
    bool killed = false;                ///< the last progress push raised it
    std::optional<uint32_t> boxreward;  ///< claim flags of the donation chests
    std::vector<faction::Log> log;
    // These are absent until their first reply.
    std::optional<std::vector<faction::Member>> member;
    std::optional<std::vector<faction::Request>> request;
    /// The dungeon's levels with their logs, and the player's challenges and boosts.
    std::optional<faction::MSG_FACTION_LEVEL_LIST_RESP> GuildCopy;
    std::optional<Skills> skill;
    Skills pveSkill;
};

/// The guild battle, an earlier guild-against-guild mode that no screen offers: what its pushes and replies said,
/// kept for when one does.
struct GuildBattle {
    struct Enemy {
        uint32_t id = 0;
        std::string name;
        uint32_t score = 0;
        uint32_t rank = 0;
        std::vector<faction::Position> positions;
    };

    /// Each as its last update push left it, in the order they first came.
    std::vector<faction::Lineup> lineups;
    /// The own guild's.
    std::vector<faction::Position> positions;
    Enemy enemy;
    std::vector<faction::WorldRank> worldRanking;
    std::vector<faction::Rank> scoreRanking;
};

struct GuildRedPack {
    /// In the order in which envelopes are listed.
    enum class State { Open, TakenByMe, Empty };

    faction::RedEnvelope envelope;
    int maxNum = 0;  ///< shares
    int64_t endTime = 0;
    bool isrob = false;  ///< the player has a share
    State robSort = State::Open;
};

class GuildCache final : public Cache<GuildCache> {
public:
    /// The highest level first.
    static const std::vector<faction::Faction>& guildList() { return current().m_guildList; }
    static const std::vector<uint32_t>& myRequestId() { return current().m_myRequestId; }
    /// Absent outside a guild.
    static const MyGuild* myGuild() { return current().m_myGuildData ? &*current().m_myGuildData : nullptr; }
    static bool joined() { return myGuild() != nullptr; }
    /// The dungeon level that the guild has reached; the first outside a guild.
    static uint32_t bossLevel() { return joined() ? myGuild()->curLevel : 1; }
    /// Absent outside a guild and before the boss's list reply.
    static const faction::MSG_FACTION_LEVEL_LIST_RESP* dungeon() {
        return joined() && myGuild()->GuildCopy ? &*myGuild()->GuildCopy : nullptr;
    }
    /// Guilds left; it outlasts leaving.
    static uint32_t exitCount() { return current().m_exitcount; }
    static const std::vector<GuildRedPack>& redPackData() { return current().m_redPackData; }
    static const std::optional<faction::MSG_FACTION_GETTASK_RESP>& activeData() { return current().m_activeData; }
    static const GuildBattle& battle() { return current().m_battle; }
    /// Nothing for a player who is not in the member list.
    static std::optional<GuildRole> getMemberPos(int64_t playerId);

    static void noteJoinRequest(uint32_t guildId) {
        modify([guildId](GuildCache& self) { self.m_myRequestId.push_back(guildId); });
    }

    static bool reddotMainHome();
    static bool reddotHall();
    static bool reddotCopies();
    static bool reddotDonate();
    static bool reddotActive();
    static bool reddotApplyList();

    /// After the cache has taken the change; the guild's screens and toasts follow it.
    mutable Signal<GuildChange> membershipChanged;

    /// The player record's guild, on entering the scene and with each later record. They tell `changed` themselves,
    /// since the message is the player cache's.
    static void enterWith(uint32_t guildId, uint32_t authority);
    static void followMembership(uint32_t guildId, uint32_t authority);

    bool onMessage(const Inbound& message) override;

private:
    /// Whether the guild or the player's place in it changed.
    bool follow(uint32_t guildId, uint32_t authority);
    bool takeGuilds(const Inbound& message);
    bool takeOwnGuild(const Inbound& message, const faction::Faction* guild);
    bool takeMembers(const Inbound& message);
    bool takeRequests(const Inbound& message);
    /// The boss's list reply, kept whole and brought up to date by purchases, sweeps, praise and progress pushes.
    bool takeDungeon(const Inbound& message);
    bool takeLevels(const faction::MSG_FACTION_LEVEL_LIST_RESP& levels, bool whole);
    void notePraise(uint32_t playerId);
    bool takeEnvelopes(const Inbound& message);
    bool takeSkills(const Inbound& message);
    bool takeBattle(const Inbound& message);
    void putEnvelope(const faction::RedEnvelope& envelope);

    std::vector<faction::Faction> m_guildList;
    std::vector<uint32_t> m_myRequestId;
    std::optional<MyGuild> m_myGuildData;
    uint32_t m_exitcount = 0;
    std::vector<GuildRedPack> m_redPackData;
    std::optional<faction::MSG_FACTION_GETTASK_RESP> m_activeData;
    std::optional<uint32_t> m_lastid;
    GuildBattle m_battle;
};

}  // namespace tarn
