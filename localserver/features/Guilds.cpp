// Guilds: the cast's guilds that can be joined, founding one, asking to join, joining with one key, and the own
// guild's record, members, join requests and log; ranks, removals, impeachment, quitting, dissolving and answering
// join requests; the notice, the name, the badge and the join conditions; donations with the day's total and its
// chests; activity with its tasks and levels; the skills, raised and reset. The guilds are the world's, shared by every
// role.
#include "localserver/features/Guilds.h"

#include "base/Strings.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/GuildTables.h"
#include "data/tables/HeroTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "simulator/SampleStory.h"

namespace tarn::server {
namespace {
// Guild ids count up from here in list order. GuildWar.cpp keeps the same number in a constant of
// its own and pairs 101 with 102, 103 with 104, so the two must change together.
constexpr uint32_t kFirstGuildId = 101;
// The ranks are compared by size: appointing and removing ask for a rank above the target's. They
// are also the row ids looked up in TAB_GuildAuthority, and 0 on a player record means no guild.
constexpr uint32_t kMember = 1;
constexpr uint32_t kViceLeader = 2;
constexpr uint32_t kLeader = 3;
/// The rank that the hand-over screen asks for the chair.
constexpr uint32_t kChairByHandOver = 4;
// Both spans are in seconds: three days of the chairman's absence before an impeachment may start,
// then one day before it takes effect.
constexpr int64_t kImpeachableAfter = 3 * 86400;
constexpr int64_t kImpeachmentLasts = 86400;
// The new day sets the role's count to this number instead of adding to it, so a donation left
// unused is not carried over.
constexpr int64_t kDonationsADay = 1;
// The item id by which donate tells the guild's own experience from the rewards that go to the
// donor.
constexpr int kGuildExperience = 8008;
/// What each of the cast gives a day, so that a cast's guild has reached a chest or two.
constexpr int64_t kCastDonation = 250;

// One row of the seeding table. seededGuilds copies the texts and conditions into the guild's
// record and takes as many of the cast as the row asks, in the order of castIds.
struct Founding {
    std::string_view name;
    std::string_view notice;
    uint32_t lv;
    uint32_t icon;
    // With 1 a player has to ask and be accepted; with 0 he enters at once if he meets needlv and
    // needpower, where 0 asks for nothing.
    uint32_t verify;
    uint32_t needlv;
    int64_t needpower;
    int members;  ///< of the cast, the chairman first
};

// Each guild but one has room for the player. The last three of the cast belong to none: they ask to join a guild
// that the player founds.
constexpr Founding kFoundings[] = {
    {sample::kGuildName, "每日捐献，副本全勤，欢迎新人！", 5, sample::kGuildBadge, 0, 0, 0, 6},
    {"北境霜狼", "只收活跃玩家，战力优先。", 4, 7, 1, 60, 200000, 5},
    {"星火燎原", "佛系公会，开心就好。", 2, 1, 0, 20, 0, 12},
    {"云端旅团", "周末一起打公会战！", 3, 10, 1, 0, 50000, 3},
    {"拾光小筑", "新人友好，有问必答。", 2, 12, 0, 0, 0, 2},
    {"赤砂商会", "长期招人，每周红包。", 1, 5, 0, 30, 0, 1},
};
// Counted from the end of castIds, while the foundings above take their members from its front. A
// larger sum of members in the table would eat into these applicants.
constexpr size_t kApplicants = 3;

// The bare list, without seeding. Code that may run first has to go through seededGuilds; founding
// and dissolving use this one after an earlier call has seeded it.
faction::MSG_FACTION_LIST_RESP& guilds() {
    return World::current().store.record<faction::MSG_FACTION_LIST_RESP>("guilds");
}

// The roster, the requests and the log of a guild share this key and differ only in the message
// type of their record.
std::string keyOf(uint32_t guildId) {
    return fmt::format("guild/{}", guildId);
}

}  // namespace

// The live roster, also read by the guild war. Whoever adds or deletes a member here must set the
// guild's curr_member again, as enter and takeOut do, because the room in a guild is judged by
// that count.
faction::MSG_FACTION_MEMBER_RESP& membersOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_MEMBER_RESP>(keyOf(guildId));
}

namespace {

faction::MSG_FACTION_REQUEST_LIST_RESP& requestsTo(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_REQUEST_LIST_RESP>(keyOf(guildId));
}

faction::MSG_FACTION_LOG_RESP& logOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_LOG_RESP>(keyOf(guildId));
}

// A level without a row gives 0, and a guild with that limit lets nobody in, since enter asks for
// fewer members than the limit.
uint32_t memberLimit(uint32_t lv) {
    const auto row = g_tab<TAB_Guild>(lv);
    return row ? static_cast<uint32_t>(row->MemberLimit) : 0;
}

// A snapshot of the player record: later changes of level, name or power do not reach the roster
// by themselves. off_time stays 0, which the impeachment reads as a member who is not away.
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

/// The cast's members as a guild's roster shows them: away for a while, with their donations and activity.
faction::Member castMemberOf(const Role& role, uint32_t authority, size_t seat) {
    // The numbers below are derived from the seat alone, so a seeding with the same cast gives the
    // same roster. Seat 4, for example, gets activity 208, 80 donated today, 900 donated in all
    // and activity level 1.
    faction::Member member = memberOf(role, authority);
    const int64_t away = castAwaySeconds(role.player.id());
    // Someone who is not away keeps off_time at 0 instead of the present time, since any other
    // value counts as absence.
    if (away > 0) member.set_off_time(static_cast<uint32_t>(World::now() - away));
    member.set_enliven(static_cast<uint32_t>(60 + 37 * (seat % 9)));
    // Seats divisible by 3 or by 5 come out at 0, which gives the roster members who have not
    // donated today; writePast leaves those out of the log.
    member.set_todaydonate(static_cast<uint32_t>(seat % 3 == 0 ? 0 : 20 * (seat % 5)));
    member.set_alldonate(static_cast<uint32_t>(300 + 150 * (seat % 11)));
    member.set_activelv(static_cast<uint32_t>(1 + seat % 4));
    return member;
}

/// A name in a log entry, which is markup, shows as it is spelt.
std::string literal(std::string_view name) {
    // The invisible word joiner U+2060 after a # parts it from the characters that follow, so that
    // a name holding "#1" does not form a markup code. Names go through here before they are put
    // into a log text.
    return replaceAll(name, "#", "#\u2060");
}

// Appends to the guild's log. Without a time the entry gets the moment of the call; the seeding
// passes times in the past, so the order of the entries is not always the order of their times.
void writeLog(uint32_t guildId, std::string text, faction::LogType type = faction::lt_normal,
              std::optional<int64_t> at = std::nullopt) {
    faction::Log& entry = *logOf(guildId).add_log();
    entry.set_log(std::move(text));
    entry.set_log_type(type);
    entry.set_create_time(static_cast<uint32_t>(at.value_or(World::now())));
}

/// A cast's guild has a past in its log: founded days ago, a higher level the longer (the highest within a fortnight),
/// joined by its members one after another; the seasoned guild has killed the bosses before its current one; who gave
/// today has his donation there.
void writePast(const faction::Faction& guild) {
    const int64_t now = World::now();
    // Two days for each level and two more, plus five hours: a guild of level 5 was founded 12
    // days and 5 hours ago, one of level 1 four days and 5 hours ago.
    const int64_t founded = now - (2 * int64_t{guild.lv()} + 2) * 86400 - 5 * 3600;
    const auto& members = membersOf(guild.id()).member();
    for (int seat = 0; seat < members.size(); ++seat) {
        const std::string name = literal(members[seat].name());
        // Seat 0 is the chairman, since seeding puts him first, so he is told as the founder and
        // not as someone who joined.
        if (seat == 0) {
            writeLog(guild.id(), fmt::format("{}创建了公会", name), faction::lt_normal, founded);
            continue;
        }
        // The time since the founding is cut into members + 1 equal shares and a member joins
        // after as many shares as his seat, shifted by up to four hours so that the gaps look
        // uneven. With 6 members, seat 1 joins a seventh of the way in, plus 40 minutes.
        const int64_t joined = founded + (now - founded) * seat / (members.size() + 1) + 2400 * (seat % 7);
        writeLog(guild.id(), fmt::format("{}加入了公会", name), faction::lt_normal, joined);
    }
    if (guild.id() == kSeasonedGuild) {
        // The chapters before the current one fell a day apart, the last of them one day and three
        // hours ago.
        for (uint32_t chapter = 1; chapter < kSeasonedChapter; ++chapter) {
            const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
            // A chapter with no row or no monsters yields an empty reference and is skipped below,
            // instead of reading a monster that is not there.
            const auto boss =
                row && !row->u_Monster.empty() ? g_tab<TAB_Monster>(row->u_Monster.nth(1).id) : RowRef<TAB_Monster>();
            if (!boss) continue;
            writeLog(guild.id(), fmt::format("{}的首领{}被击败了", row->s_Name, boss->s_Name), faction::lt_level,
                     now - int64_t{kSeasonedChapter - chapter} * 86400 - 3 * 3600);
        }
    }
    const auto gift = g_tab<TAB_GuildBuild>(1);
    // The test of gift in the condition means that without the first donation row the loop does
    // not run at all. The donations lie half an hour apart, seat 0 having given 30 minutes ago.
    for (int seat = 0; gift && seat < members.size(); ++seat) {
        if (members[seat].todaydonate() == 0) continue;
        writeLog(guild.id(), fmt::format("{}进行了{}", literal(members[seat].name()), gift->s_Describe),
                 faction::lt_build, now - 1800 * (seat + 1));
    }
}

// What the cast gives the guild each day, set at seeding. It is kept apart from the guild's donate
// field, because that field grows with the day's donations and could not tell where a new day
// begins.
int64_t& castDonationOf(uint32_t guildId) {
    return World::current().store.number(fmt::format("guild/{}/castDonation", guildId));
}

/// The donation total is the day's: a new day starts it from what the cast gives.
void settleDonations(faction::Faction& guild) {
    // The day last settled is kept by guild. There is no timer: the first request of a day that
    // comes through ownGuild resets the total, and later ones that day return at once, so
    // donations already made are not lost.
    int64_t& day = World::current().store.number(fmt::format("guild/{}/donationDay", guild.id()));
    if (day == World::today()) return;
    day = World::today();
    guild.set_donate(static_cast<uint32_t>(castDonationOf(guild.id())));
}

/// Made on first use from the cast.
faction::MSG_FACTION_LIST_RESP& seededGuilds() {
    // A list with a guild in it counts as seeded. The first guild is added at the start of the
    // loop below, so a nested call made while the seeding runs returns the list instead of seeding
    // again.
    faction::MSG_FACTION_LIST_RESP& list = guilds();
    if (list.faction_size() > 0) return list;
    const std::vector<uint32_t> cast = castIds();
    // Runs on across the guilds, so that no member of the cast is put in two of them. It is also
    // the number from which a member's activity and donations are derived.
    size_t seat = 0;
    for (const Founding& founding : kFoundings) {
        faction::Faction& guild = *list.add_faction();
        // The guild has been added already, so the size counts it: the first gets 101, the second
        // 102.
        guild.set_id(kFirstGuildId + list.faction_size() - 1);
        guild.set_name(std::string(founding.name));
        guild.set_notice(std::string(founding.notice));
        guild.set_lv(founding.lv);
        guild.set_icon(founding.icon);
        guild.set_verify(founding.verify);
        guild.set_needlv(founding.needlv);
        guild.set_needpower(founding.needpower);
        guild.set_max_member(memberLimit(founding.lv));
        // The cast may be smaller than the table asks for. The later guilds then get fewer members
        // or none, and one without members has no chairman set.
        for (int index = 0; index < founding.members && seat < cast.size(); ++index, ++seat) {
            Role& member = World::current().role(cast[seat]);
            *membersOf(guild.id()).add_member() = castMemberOf(member, index == 0 ? kLeader : kMember, seat);
            // The guild starts with a flat 120 of activity for each member, 720 for a guild of
            // six; it is not the sum of what the roster shows for them.
            guild.set_enliven(guild.enliven() + 120);
            guild.set_power(guild.power() + member.player.fightpower());
            if (index == 0) {
                guild.set_chairmanid(member.player.id());
                guild.set_chairmanname(member.player.name());
            }
        }
        guild.set_curr_member(static_cast<uint32_t>(membersOf(guild.id()).member_size()));
        // The hall shows the guild's experience as its activity: a cast's guild has gained as much of one as of the
        // other.
        guild.set_exp(guild.enliven());
        // Needs curr_member, which is set just above: a guild of six starts its day at 250 * 6 =
        // 1500. The total itself is filled in by settleDonations on the first request.
        castDonationOf(guild.id()) = kCastDonation * guild.curr_member();
        // Comes last because it reads the guild's level and the finished roster.
        writePast(guild);
    }
    return list;
}

}  // namespace

// Null for an unknown id, and so for the 0 of a player without a guild. The pointer leads into the
// world's list and holds until that guild is deleted from it. Nothing is settled here, unlike in
// ownGuild.
faction::Faction* findGuild(uint32_t guildId) {
    for (faction::Faction& guild : *seededGuilds().mutable_faction()) {
        if (guild.id() == guildId) return &guild;
    }
    return nullptr;
}

// Searches the rosters and does not look at the player's factionid, so it can answer from the
// guilds' side which one a member of the cast belongs to.
const faction::Faction* guildOfMember(uint32_t playerId) {
    for (const faction::Faction& guild : seededGuilds().faction()) {
        const auto& members = membersOf(guild.id()).member();
        if (std::ranges::find(members, playerId, &faction::Member::playerid) != members.end()) return &guild;
    }
    return nullptr;
}

namespace {
/// A day after it began, an impeachment gives the chair to the most active of the others.
void settleImpeachment(faction::Faction& guild) {
    // An impeach_time of 0 means that none is under way. The sum is made in 64 bits because the
    // field itself has 32.
    if (guild.impeach_time() == 0 || World::now() < int64_t{guild.impeach_time()} + kImpeachmentLasts) return;
    // Ended before the heir is looked for, so in a guild with nobody but its chairman the
    // impeachment lapses and he keeps the chair.
    guild.set_impeach_time(0);
    auto& members = *membersOf(guild.id()).mutable_member();
    faction::Member* heir = nullptr;
    for (faction::Member& member : members) {
        // The comparison is strict, so of two equally active members the one earlier in the roster
        // takes the chair.
        if (member.playerid() != guild.chairmanid() && (!heir || member.enliven() > heir->enliven())) heir = &member;
    }
    if (!heir) return;
    for (faction::Member& member : members) {
        if (member.playerid() == guild.chairmanid()) member.set_authority(kMember);
    }
    heir->set_authority(kLeader);
    // A rank is held twice, in the roster and on the player record. Rights are read from the
    // record and the seats of the vice-chairmen are counted in the roster, so both have to change.
    World::current().role(guild.chairmanid()).player.set_authority(kMember);
    World::current().role(heir->playerid()).player.set_authority(kLeader);
    guild.set_chairmanid(heir->playerid());
    guild.set_chairmanname(heir->name());
}

}  // namespace

// The way into a guild for the requests of its members. Refuses a role without a guild, and brings
// the guild up to date before anything reads it: a due impeachment and the new day's donation
// total take effect here. Code that uses findGuild instead sees the guild as it was last left.
faction::Faction& ownGuild(Role& role) {
    faction::Faction* guild = findGuild(role.player.factionid());
    require(guild != nullptr, msg::ERR_NO_JOIN_FACTION);
    settleImpeachment(*guild);
    settleDonations(*guild);
    return *guild;
}

ranking::MSG_RANKING_INFO_RESP guildRanking() {
    std::vector<const faction::Faction*> ranked;
    for (const faction::Faction& guild : seededGuilds().faction()) ranked.push_back(&guild);
    // Sorts pointers, so the shared list keeps its order and the ids that go with it. Guilds of
    // equal power stay in the order of the list.
    std::ranges::stable_sort(ranked, std::greater{}, [](const faction::Faction* guild) { return guild->power(); });
    ranking::MSG_RANKING_INFO_RESP reply;
    for (const faction::Faction* guild : ranked) {
        ranking::Ranker& ranker = *reply.add_ranker();
        ranker.set_rank(kGuildBoard);
        // The ranker has just been added, so the size is its place: the strongest guild gets 1.
        ranker.set_index(static_cast<uint32_t>(reply.ranker_size()));
        ranker.set_factionid(guild->id());
        ranker.set_value(guild->name());
        ranker.set_param(guild->lv());
        ranker.add_params(guild->max_member());
        ranker.add_params(guild->curr_member());
        ranker.set_param2(guild->power());
        ranker.set_name(guild->chairmanname());
        ranker.set_id(guild->chairmanid());
        const Role& chairman = World::current().role(guild->chairmanid());
        ranker.set_configid(chairman.player.configid());
        ranker.set_modelid(podiumFigureOf(chairman.player));
    }
    return reply;
}

namespace {

bool hasAsked(uint32_t guildId, uint32_t playerId) {
    const auto& requests = requestsTo(guildId).request();
    return std::ranges::any_of(requests, [&](const faction::Request& r) { return r.applyerid() == playerId; });
}

// Takes the player's requests out of every guild, not just the one he joins. Without it another
// guild's officer could still accept somebody who has a guild by now.
void withdrawRequests(uint32_t playerId) {
    for (const faction::Faction& guild : seededGuilds().faction()) {
        auto& requests = *requestsTo(guild.id()).mutable_request();
        // Runs backwards, so that deleting an entry does not move those still to be looked at.
        for (int index = requests.size() - 1; index >= 0; --index) {
            if (requests[index].applyerid() == playerId) requests.DeleteSubrange(index, 1);
        }
    }
}

const faction::Request& addRequest(uint32_t guildId, const Role& applicant) {
    faction::Request& asked = *requestsTo(guildId).add_request();
    // One counter for the whole world, so a request's id differs from those in other guilds too;
    // answerRequests finds a request by this id alone.
    asked.set_id(static_cast<uint64_t>(++World::current().store.number("guild.requestsMade")));
    asked.set_applyerid(applicant.player.id());
    asked.set_configid(applicant.player.configid());
    asked.set_name(applicant.player.name());
    asked.set_lv(applicant.player.lv());
    asked.set_headframe(applicant.player.head_frame());
    asked.set_power(applicant.player.fightpower());
    asked.set_create_time(World::now());
    return asked;
}

/// Into a guild that has room; the player record tells the client.
void enter(Role& role, faction::Faction& guild, uint32_t authority) {
    require(guild.curr_member() < guild.max_member(), msg::ERR_NO_FACTION_CAN_JOIN);
    *membersOf(guild.id()).add_member() = memberOf(role, authority);
    // Counted again from the roster instead of adding one, so the two cannot drift apart.
    guild.set_curr_member(static_cast<uint32_t>(membersOf(guild.id()).member_size()));
    guild.set_power(guild.power() + role.player.fightpower());
    role.player.set_factionid(guild.id());
    role.player.set_authority(authority);
    withdrawRequests(role.player.id());
    writeLog(guild.id(), fmt::format("{}加入了公会", literal(role.player.name())));
}

void requireNoGuild(const Role& role) {
    require(role.player.factionid() == 0, msg::ERR_JOINED_FACTION);
    // The wait runs from the exit time that takeOut writes. A role that has never left a guild has
    // 0 there and passes.
    require(World::now() >= role.player.exit_faction_time() + tunable(Tunable::GuildRejoinSeconds),
            msg::ERR_FACTION_EXIT_COOLDOWN);
}

bool meets(const Role& role, const faction::Faction& guild) {
    return role.player.lv() >= guild.needlv() && role.player.fightpower() >= guild.needpower();
}

// Requests.

faction::MSG_FACTION_LIST_RESP listGuilds(Role& role) {
    // A copy, because the list is shared by all roles while the guilds asked, the exits and the
    // chests below are those of this role.
    faction::MSG_FACTION_LIST_RESP reply = seededGuilds();
    reply.clear_requested();
    for (const faction::Faction& guild : reply.faction()) {
        if (hasAsked(guild.id(), role.player.id())) reply.add_requested(guild.id());
    }
    reply.set_levelid(role.player.factionid() != 0 ? currentGuildBoss(role.player.factionid()) : 1);
    reply.set_exitcount(static_cast<uint32_t>(role.store.number("guild.exits")));
    // The chests as a set of bits, the first chest the lowest; claimChest sets them.
    reply.set_boxreward(static_cast<uint32_t>(role.store.number("guild.chestsClaimed")));
    return reply;
}

/// Those of the cast without a guild ask to join the guild, unless they have asked already; the requests made.
std::vector<faction::Request> askFromTheFreeCast(uint32_t guildId) {
    const std::vector<uint32_t> cast = castIds();
    std::vector<faction::Request> made;
    // The min keeps the unsigned subtraction from wrapping when the cast is smaller than the
    // number of applicants: a cast of 2 starts at seat 0, a cast of 32 at seat 29.
    for (size_t seat = cast.size() - std::min(kApplicants, cast.size()); seat < cast.size(); ++seat) {
        Role& applicant = World::current().role(cast[seat]);
        if (applicant.player.factionid() != 0 || hasAsked(guildId, applicant.player.id())) continue;
        made.push_back(addRequest(guildId, applicant));
    }
    return made;
}

faction::MSG_FACTION_CREATE_RESP found(Role& role, const faction::MSG_FACTION_CREATE_REQ& request) {
    // The refusals come before the charge, so a founding refused for its name or for a guild
    // already joined costs no diamonds.
    requireNoGuild(role);
    require(!request.name().empty(), msg::ERR_NAME_EMPTY);
    const auto taken = [&](const faction::Faction& guild) { return guild.name() == request.name(); };
    require(std::ranges::none_of(seededGuilds().faction(), taken), msg::ERR_FACTION_NAME_EXIST);
    charge(role, {itemId::kDiamond, tunable(Tunable::GuildCreationDiamonds)});

    // The bare list will do, as the name check has already seeded it.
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
    // The id follows from the size of the list, so it can be that of a guild dissolved earlier,
    // whose log still lies under the same key.
    logOf(guild.id()).clear_log();
    writeLog(guild.id(), fmt::format("{}创建了公会", literal(role.player.name())));
    // The founder is not in the roster until here. enter counts him, adds his power and sets his
    // rank, and it needs max_member to be set before.
    enter(role, guild, kLeader);
    askFromTheFreeCast(guild.id());
    return {};
}

faction::MSG_FACTION_REQUEST_RESP askToJoin(Role& role, const faction::MSG_FACTION_REQUEST_REQ& request) {
    requireNoGuild(role);
    faction::Faction* guild = findGuild(request.factionid());
    require(guild != nullptr, msg::ERR_NO_FACTION);
    require(guild->curr_member() < guild->max_member(), msg::ERR_NO_FACTION_CAN_JOIN);
    require(meets(role, *guild), msg::ERR_PLAYER_LV);
    // A guild that does not ask for approval takes the player at once, and no request is written.
    if (guild->verify() != 1) {
        enter(role, *guild, kMember);
        return {};
    }
    // Asking the same guild again is answered as a success without a second request. It stands
    // before the limit, so a player at the limit can repeat a request without being refused.
    if (hasAsked(guild->id(), role.player.id())) return {};
    int pending = 0;
    // Each guild adds 1 if the player waits for its answer, else 0. With a limit of 3, the third
    // request still passes and the fourth is refused.
    for (const faction::Faction& other : seededGuilds().faction()) pending += hasAsked(other.id(), role.player.id());
    require(pending < tunable(Tunable::GuildApplications), msg::ERR_INVAILD_REQUEST);
    addRequest(guild->id(), role);
    return {};
}

/// The fullest guild that takes the player without asking.
faction::MSG_FACTION_AUTO_ENTER_RESP joinAny(Role& role) {
    requireNoGuild(role);
    faction::Faction* best = nullptr;
    for (faction::Faction& guild : *seededGuilds().mutable_faction()) {
        if (guild.verify() == 1 || !meets(role, guild) || guild.curr_member() >= guild.max_member()) continue;
        // The strict comparison keeps the guild earlier in the list when two are equally full.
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
    // The roster is copied after ownGuild has run, so a chair that has just passed by impeachment
    // is already shown with the new ranks.
    return membersOf(ownGuild(role).id());
}

faction::MSG_FACTION_REQUEST_LIST_RESP listRequests(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    // Only officers see who asks.
    if (role.player.authority() <= kMember) return {};
    return requestsTo(guild.id());
}

// Ranks and leaving.

faction::Member* memberIn(uint32_t guildId, uint32_t playerId) {
    for (faction::Member& member : *membersOf(guildId).mutable_member()) {
        if (member.playerid() == playerId) return &member;
    }
    return nullptr;
}

// What a rank may do stands in the table, one row a rank. A rank without a row, such as 0, is
// refused as lacking the authority.
const TAB_GuildAuthority& rightsOf(const Role& role) {
    const auto rights = g_tab<TAB_GuildAuthority>(role.player.authority());
    require(static_cast<bool>(rights), msg::ERR_NO_AUTHORITY);
    return *rights;
}

/// A member's record changes for the client, and for the member's own role where it is one.
void setRank(Role& requester, uint32_t guildId, faction::Member& member, uint32_t authority) {
    member.set_authority(authority);
    // The requester's own role is used as it was passed in; another member's is fetched from the
    // world. The push goes to the requester in both cases, for it is his client that shows the
    // change.
    Role& holder = member.playerid() == requester.player.id() ? requester : World::current().role(member.playerid());
    holder.player.set_authority(authority);
    faction::MSG_FACTION_UPDATE_MEMBER_RESP changed;
    *changed.mutable_member() = member;
    requester.push(changed);
    (void)guildId;
}

void pushBase(Role& role, const faction::Faction& guild) {
    faction::MSG_FACTION_UPATE_BASE_RESP base;
    *base.mutable_faction() = guild;
    role.push(base);
}

/// Out of the guild, by leaving or removal; the player record tells a removed player.
void takeOut(uint32_t guildId, uint32_t playerId) {
    auto& members = *membersOf(guildId).mutable_member();
    for (int index = members.size() - 1; index >= 0; --index) {
        if (members[index].playerid() == playerId) members.DeleteSubrange(index, 1);
    }
    if (faction::Faction* guild = findGuild(guildId)) guild->set_curr_member(static_cast<uint32_t>(members.size()));
    Role& gone = World::current().role(playerId);
    gone.player.set_factionid(0);
    gone.player.set_authority(0);
    // Starts the wait that requireNoGuild enforces, for a removed member as for one who leaves.
    gone.player.set_exit_faction_time(static_cast<uint32_t>(World::now()));
}

/// The chairman steps down to a plain member and the heir takes the chair; an impeachment under way ends.
void handChairTo(Role& told, faction::Faction& guild, faction::Member& heir) {
    // May be null if the chairman is not in the roster; the name kept in the guild then serves for
    // the log and nobody steps down.
    faction::Member* chairman = memberIn(guild.id(), guild.chairmanid());
    const std::string chairmanName = chairman ? chairman->name() : guild.chairmanname();
    // Both changes are pushed to the same role, the heir's first. The old chairman must be looked
    // up before chairmanid is overwritten below, or it would find the heir.
    setRank(told, guild.id(), heir, kLeader);
    if (chairman) setRank(told, guild.id(), *chairman, kMember);
    guild.set_chairmanid(heir.playerid());
    guild.set_chairmanname(heir.name());
    guild.set_impeach_time(0);
    writeLog(guild.id(), fmt::format("{}将会长转让给了{}", literal(chairmanName), literal(heir.name())));
    pushBase(told, guild);
}

faction::MSG_FACTION_AUTHORITY_RESP appoint(Role& role, const faction::MSG_FACTION_AUTHORITY_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    faction::Member* target = memberIn(guild.id(), request.playerid());
    require(target != nullptr && request.playerid() != role.player.id(), msg::ERR_NO_MEMBER);
    // Strictly below: a vice-chairman can change neither another vice-chairman nor the chairman.
    require(target->authority() < role.player.authority(), msg::ERR_NO_AUTHORITY);
    // Two requests lead to the chair, the leader's rank itself and the code of the hand-over
    // screen; from here on they are one.
    const uint32_t wanted = request.authority() == kChairByHandOver ? kLeader : request.authority();
    if (wanted == kLeader) {
        require(rightsOf(role).Appoint_chairman, msg::ERR_NO_AUTHORITY);
        handChairTo(role, guild, *target);
        return {};
    }
    require(wanted == kMember || wanted == kViceLeader, msg::ERR_INVAILD_REQUEST);
    require(rightsOf(role).Appoint_vicechairman, msg::ERR_NO_AUTHORITY);
    // The seats are counted just for somebody who does not hold one yet, so appointing a
    // vice-chairman again is not refused in a guild whose seats are full. With 2 seats, 1 held
    // passes and 2 held is refused.
    if (wanted == kViceLeader && target->authority() != kViceLeader) {
        const auto seats = g_tab<TAB_Guild>(guild.lv());
        const auto held = std::ranges::count(membersOf(guild.id()).member(), kViceLeader, &faction::Member::authority);
        require(seats && held < seats->ViceChairman, msg::ERR_AUTHORITY_FULL);
    }
    setRank(role, guild.id(), *target, wanted);
    writeLog(guild.id(), wanted == kViceLeader ? fmt::format("{}被任命为副会长", literal(target->name()))
                                               : fmt::format("{}不再是副会长", literal(target->name())));
    return {};
}

faction::MSG_FACTION_CLICK_RESP removeMember(Role& role, const faction::MSG_FACTION_CLICK_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    const faction::Member* target = memberIn(guild.id(), request.playerid());
    require(target != nullptr, msg::ERR_NO_MEMBER);
    require(rightsOf(role).Click && target->authority() < role.player.authority(), msg::ERR_NO_AUTHORITY);
    // Logged before the removal, because takeOut deletes the roster entry that target points to
    // and the name goes with it.
    writeLog(guild.id(), fmt::format("{}被移出了公会", literal(target->name())));
    takeOut(guild.id(), request.playerid());
    faction::MSG_FACTION_DELETE_MEMBER_RESP gone;
    gone.set_memberid(request.playerid());
    role.push(gone);
    return {};
}

/// Against a chairman who has stayed away; it takes effect a day later, when the most active member takes the chair.
faction::MSG_FACTION_IMPEACH_RESP impeach(Role& role) {
    faction::Faction& guild = ownGuild(role);
    // The chairman himself and an impeachment already under way get the same refusal, so there is
    // one at a time.
    require(role.player.authority() != kLeader && guild.impeach_time() == 0, msg::ERR_FACTION_IMPEACHING);
    const faction::Member* chairman = memberIn(guild.id(), guild.chairmanid());
    // An off_time of 0 means that the chairman is not away. Without that test the subtraction
    // would give the whole time since 1970 and count as a long absence.
    require(
        chairman != nullptr && chairman->off_time() != 0 && World::now() - chairman->off_time() >= kImpeachableAfter,
        msg::ERR_FACTION_IMPEACH_CONDITION);
    charge(role, {itemId::kDiamond, tunable(Tunable::ImpeachmentDiamonds)});
    // The start and not the end is kept; settleImpeachment adds the day and hands over the chair
    // on the first request after it.
    guild.set_impeach_time(static_cast<uint32_t>(World::now()));
    writeLog(guild.id(), fmt::format("{}发起了对会长{}的弹劾", literal(role.player.name()), literal(chairman->name())));
    pushBase(role, guild);
    return {};
}

faction::MSG_FACTION_EXIT_RESP quit(Role& role) {
    faction::Faction& guild = ownGuild(role);
    // A chairman has to hand over the chair or dissolve the guild, so that quitting leaves no
    // guild without one.
    require(role.player.authority() != kLeader, msg::ERR_CHAIRMAN_NOT_EXIT);
    writeLog(guild.id(), fmt::format("{}退出了公会", literal(role.player.name())));
    takeOut(guild.id(), role.player.id());
    ++role.store.number("guild.exits");
    return {};
}

faction::MSG_FACTION_DESTORY_RESP dissolve(Role& role) {
    faction::Faction& guild = ownGuild(role);
    require(rightsOf(role).Dissolve, msg::ERR_NO_AUTHORITY);
    require(guild.lv() <= static_cast<uint32_t>(tunable(Tunable::GuildDismissalMaxLevel)),
            msg::ERR_FACTION_LV_NOT_ENOUGH);
    // The id is copied because the guild's record, which the reference names, is deleted further
    // down.
    const uint32_t id = guild.id();
    // The ids are copied first, since takeOut deletes from the roster that the loop would
    // otherwise be walking.
    std::vector<uint32_t> members;
    for (const faction::Member& member : membersOf(id).member()) members.push_back(member.playerid());
    for (const uint32_t member : members) takeOut(id, member);
    // The requests are kept under the guild's id, which a guild founded later may be given again;
    // it should not find these waiting.
    requestsTo(id).clear_request();
    auto& list = *guilds().mutable_faction();
    for (int index = list.size() - 1; index >= 0; --index) {
        if (list[index].id() == id) list.DeleteSubrange(index, 1);
    }
    ++role.store.number("guild.exits");
    return {};
}

/// Each accepted applicant joins while there is room; every answered request leaves the list.
faction::MSG_FACTION_DONE_RESP answerRequests(Role& role, const faction::MSG_FACTION_DONE_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    require(rightsOf(role).Apply, msg::ERR_NO_AUTHORITY);
    auto& requests = *requestsTo(guild.id()).mutable_request();
    faction::MSG_FACTION_DELETE_REQUEST_RESP answered;
    for (const uint64_t id : request.requestid()) {
        // Looked up afresh for each id, because both the erase below and enter's withdrawal of
        // requests change the list and make earlier iterators invalid.
        const auto found = std::ranges::find(requests, id, &faction::Request::id);
        require(found != requests.end(), msg::ERR_NO_FACTION_REQUEST);
        // Read before the erase, after which the entry is gone.
        const uint32_t applicantId = found->applyerid();
        requests.erase(found);
        answered.add_requestid(id);
        // Anything but 1 is a refusal: the request leaves the list and nothing more happens.
        if (request.agree() != 1) continue;
        // Joining withdraws the applicant's other requests.
        Role& applicant = World::current().role(applicantId);
        require(applicant.player.factionid() == 0, msg::ERR_JOINED_FACTION);
        enter(applicant, guild, kMember);
        faction::MSG_FACTION_CREATE_MEMBER_RESP joined;
        *joined.mutable_member() = *memberIn(guild.id(), applicantId);
        role.push(joined);
    }
    // One push for all the answered requests, accepted and refused alike, so the officer's list
    // drops them together.
    role.push(answered);
    return {};
}

// Settings.

faction::MSG_FACTION_NOTICE_RESP setNotice(Role& role, const faction::MSG_FACTION_NOTICE_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    require(rightsOf(role).Notice, msg::ERR_NO_AUTHORITY);
    guild.set_notice(request.notice());
    pushBase(role, guild);
    return {};
}

faction::MSG_FACTION_ICON_RESP changeBadge(Role& role, const faction::MSG_FACTION_ICON_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    // The right to rename the guild covers its badge as well. The badges run from 0 to 15.
    require(rightsOf(role).Name, msg::ERR_NO_AUTHORITY);
    require(request.icon() < 16, msg::ERR_INVAILD_REQUEST);
    guild.set_icon(request.icon());
    pushBase(role, guild);
    return {};
}

faction::MSG_FACTION_NAME_RESP rename(Role& role, const faction::MSG_FACTION_NAME_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    require(rightsOf(role).Name, msg::ERR_NO_AUTHORITY);
    require(!request.name().empty(), msg::ERR_NAME_EMPTY);
    const auto taken = [&](const faction::Faction& other) { return other.name() == request.name(); };
    // The guild's own present name is among those compared, so renaming it to the same name is
    // refused before the diamonds are taken.
    require(std::ranges::none_of(seededGuilds().faction(), taken), msg::ERR_FACTION_NAME_EXIST);
    charge(role, {itemId::kDiamond, tunable(Tunable::GuildRenameDiamonds)});
    writeLog(guild.id(), fmt::format("{}将公会改名为{}", literal(role.player.name()), literal(request.name())));
    guild.set_name(request.name());
    pushBase(role, guild);
    return {};
}

faction::MSG_FACTION_CONDITION_RESP setConditions(Role& role, const faction::MSG_FACTION_CONDITION_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    require(rightsOf(role).Condition, msg::ERR_NO_AUTHORITY);
    guild.set_needlv(request.lv());
    guild.set_verify(request.verify() == 1 ? 1 : 0);
    // A negative demand becomes 0, which asks for nothing.
    guild.set_needpower(std::max<int64_t>(request.power(), 0));
    pushBase(role, guild);
    return {};
}

/// Also asked on entering, when a player without a guild has none to read.
faction::MSG_FACTION_LOG_RESP readLog(Role& role) {
    if (role.player.factionid() == 0) return {};
    return logOf(ownGuild(role).id());
}

// Activity.

int64_t& activity(Role& role, std::string_view what) {
    // The role's counters: the points as total, day and week, and the level, which is the one
    // claimed so far and not worked out from the total.
    return role.store.number(fmt::format("guild.activity.{}", what));
}

int64_t& taskDone(Role& role, int task) {
    return role.store.number(fmt::format("guild.task.{}", task));
}

/// The member's points, the guild's with them; the member hears at once.
void gainActivity(Role& role, int64_t points) {
    // The three counters rise together but are reset apart: renewTasks clears the day's each day
    // and the week's on Mondays, while the total stays for the levels.
    for (const char* total : {"total", "day", "week"}) activity(role, total) += points;
    // The command for points can reach a role without a guild; his own counters then rise and no
    // guild's does.
    if (faction::Faction* guild = findGuild(role.player.factionid())) {
        guild->set_enliven(guild->enliven() + static_cast<uint32_t>(points));
        if (faction::Member* self = memberIn(guild->id(), role.player.id()))
            self->set_enliven(self->enliven() + static_cast<uint32_t>(points));
    }
    faction::MSG_FACTION_ACTIVE_UPDATE_RESP gained;
    gained.set_num(static_cast<uint32_t>(points));
    role.push(gained);
}

/// A deed of a task's kind counts towards it; the task gives its points once done.
void countTask(Role& role, int kind, int parameter) {
    for (const TAB_GuildActive& task : g_tabSrc<TAB_GuildActive>()) {
        if (task.u_Type.kind != kind || task.u_Type.parameter != parameter) continue;
        int64_t& done = taskDone(role, task.id);
        // A finished task stops counting at its goal, so its points are given once. With a goal of
        // 3 the third deed brings the count to 3 and pays, and the fourth is passed over here
        // until the task is renewed.
        if (done >= task.Time) continue;
        if (++done == task.Time) gainActivity(role, task.ActiveReward);
    }
}

}  // namespace

// For deeds done in other features. Without a guild the deed is dropped and not saved up for a
// later one.
void countGuildTask(Role& role, GuildTask kind, int parameter) {
    if (role.player.factionid() != 0) countTask(role, static_cast<int>(kind), parameter);
}

namespace {

faction::MSG_FACTION_GETTASK_RESP listTasks(Role& role) {
    faction::MSG_FACTION_GETTASK_RESP reply;
    if (role.player.factionid() == 0) return reply;
    reply.set_totalactive(static_cast<uint32_t>(activity(role, "total")));
    reply.set_dayactive(static_cast<uint32_t>(activity(role, "day")));
    reply.set_weekactive(static_cast<uint32_t>(activity(role, "week")));
    reply.set_activelv(static_cast<uint32_t>(activity(role, "level")));
    for (const TAB_GuildActive& task : g_tabSrc<TAB_GuildActive>()) {
        faction::FactionTask& listed = *reply.add_tasklist();
        listed.set_id(static_cast<uint32_t>(task.id));
        listed.set_progress(static_cast<uint32_t>(taskDone(role, task.id)));
    }
    return reply;
}

/// One level a claim, once the total has reached it.
faction::MSG_FACTION_ACTIVEUP_RESP claimActivityLevel(Role& role) {
    ownGuild(role);
    int64_t& level = activity(role, "level");
    // The row after the present level. At the highest there is none, and the claim is refused in
    // the same way as one that lacks points.
    const auto next = g_tab<TAB_GuildMembersLv>(level + 1);
    require(next && activity(role, "total") >= next->LvActive, msg::ERR_FACTION_ENLIVEN);
    // The points are not spent. A total that has passed two levels allows two claims, each with
    // its own reward.
    ++level;
    faction::MSG_FACTION_ACTIVEUP_RESP reply;
    grant(role, next->u_Reward, reply.mutable_award());
    reply.set_activelv(static_cast<uint32_t>(level));
    return reply;
}

/// Daily tasks start again each day, weekly ones on Mondays.
void renewTasks(Role& role) {
    constexpr int kDaily = 1;
    constexpr int64_t kThursday = 3;  // the weekday of the first day of 1970, from Monday
    // Days since the first of 1970, moved so that Monday gives 0: day 0 gives 3, a Thursday, and
    // day 4 gives 7 % 7 = 0, the first Monday.
    const bool monday = (World::today() / 86400 + kThursday) % 7 == 0;
    activity(role, "day") = 0;
    if (monday) activity(role, "week") = 0;
    for (const TAB_GuildActive& task : g_tabSrc<TAB_GuildActive>()) {
        // On a Monday every task starts again; on other days just the daily ones do, and the rest
        // keep their progress.
        if (task.ResetType == kDaily || monday) taskDone(role, task.id) = 0;
    }
}

// Skills.

constexpr uint32_t kStatKind = 0;
// Kind 0 has six stat skills and kind 1 five gifts, the fifth being the special one. The kind
// comes from the request, so it must be tested before it is used as an index.
constexpr uint32_t kSkillSlots[] = {6, 5};  ///< by kind

int64_t& skillLevel(Role& role, uint32_t kind, uint32_t profession, uint32_t pos) {
    return role.store.number(fmt::format("guild.skill.{}.{}.{}", kind, profession, pos));
}

// Counted by kind and profession, not by slot, since a reset clears all the slots of one such
// pair. The first reset of each pair has its own price.
int64_t& skillResets(Role& role, uint32_t kind, uint32_t profession) {
    return role.store.number(fmt::format("guild.skillResets.{}.{}", kind, profession));
}

// The tables' row id, with the level in the last three digits: profession 2, slot 3, level 15
// gives 20000 + 3000 + 15 = 23015. It stays unambiguous for levels below 1000 and slots below 10.
int64_t skillKey(uint32_t profession, uint32_t pos, int64_t level) {
    return int64_t{profession} * 10000 + int64_t{pos} * 1000 + level;
}

player::TRICKINFO skillRecord(Role& role, uint32_t kind, uint32_t profession, uint32_t pos) {
    player::TRICKINFO record;
    record.set_profession(profession);
    record.set_pos(pos);
    record.set_skilltype(kind);
    record.set_lv(static_cast<uint32_t>(skillLevel(role, kind, profession, pos)));
    record.set_resetcount(static_cast<uint32_t>(skillResets(role, kind, profession)));
    return record;
}

player::MSG_PLAYER_TRICKINFO_RESP listSkills(Role& role) {
    player::MSG_PLAYER_TRICKINFO_RESP reply;
    if (role.player.factionid() == 0) return reply;
    // All 44 skills are listed, those at level 0 too: four professions with six stats and five
    // gifts each.
    for (const uint32_t kind : {0u, 1u}) {
        for (uint32_t profession = 1; profession <= 4; ++profession) {
            for (uint32_t pos = 1; pos <= kSkillSlots[kind]; ++pos)
                *reply.add_tricklist() = skillRecord(role, kind, profession, pos);
        }
    }
    return reply;
}

/// The skill raised next in a cycle: the first whose level falls below the one before it.
uint32_t nextInCycle(Role& role, uint32_t kind, uint32_t profession, uint32_t slots) {
    // Raised in turn, the slots differ by one level at most, so the first unequal pair marks the
    // place. Levels 3, 3, 2, 2, 2, 2 give slot 3; when all are equal the turn begins again at slot
    // 1.
    for (uint32_t pos = 1; pos < slots; ++pos) {
        if (skillLevel(role, kind, profession, pos) != skillLevel(role, kind, profession, pos + 1)) return pos + 1;
    }
    return 1;
}

void chargeSkill(Role& role, std::span<const RefundableCost> costs) {
    for (const RefundableCost& cost : costs) {
        // A cost with id 0 is an empty place in the table's list and takes nothing.
        if (cost.id != 0) charge(role, {cost.id, cost.count});
    }
}

/// Stat skills are raised in turn, as are the first four gifts; the special gift on its own.
player::MSG_PLAYER_TRICK_RESP raiseSkill(Role& role, const player::MSG_PLAYER_TRICK_REQ& request) {
    ownGuild(role);
    const uint32_t kind = request.skilltype();
    const uint32_t profession = request.profession();
    const uint32_t pos = request.pos();
    // The kind is tested first, and the order matters: kSkillSlots[kind] at the end is read just
    // when the kind is 0 or 1.
    require(kind <= 1 && profession >= 1 && profession <= 4 && pos >= 1 && pos <= kSkillSlots[kind],
            msg::ERR_INVAILD_REQUEST);
    int64_t& level = skillLevel(role, kind, profession, pos);
    if (kind == kStatKind) {
        require(pos == nextInCycle(role, kind, profession, 6), msg::ERR_TRICK_LV_NOT_ENOUGH);
        // A stat's row holds the price of reaching its level, so the row of the next level is
        // asked for; where there is none the skill is at its highest.
        const auto row = g_tab<TAB_GuildSkill>(skillKey(profession, pos, level + 1));
        require(static_cast<bool>(row), msg::ERR_TRICK_LV_MAX);
        chargeSkill(role, row->u_NeedItem);
    } else {
        // Four slots take part in the turn. The fifth passes without looking at the levels of the
        // others.
        require(pos == 5 || pos == nextInCycle(role, kind, profession, 4), msg::ERR_TRICK_LV_NOT_ENOUGH);
        // A gift's row holds the price of leaving its level, one row lower than with the stats.
        // The highest level has a row too, so the next one must be looked up to know whether there
        // is anything to buy.
        const auto row = g_tab<TAB_GuildPvpSkill>(skillKey(profession, pos, level));
        require(row && g_tab<TAB_GuildPvpSkill>(skillKey(profession, pos, level + 1)), msg::ERR_TRICK_LV_MAX);
        chargeSkill(role, row->u_NeedItem);
    }
    ++level;
    countTask(role, static_cast<int>(GuildTask::Skill), 0);
    player::MSG_PLAYER_TRICK_RESP reply;
    reply.set_profession(profession);
    reply.set_pos(pos);
    reply.set_lv(static_cast<uint32_t>(level));
    reply.set_skilltype(kind);
    return reply;
}

/// Back to level 0 for diamonds; the costs of the levels bought come back by their refund percents.
player::MSG_PLAYER_TRICKRESET_RESP resetSkills(Role& role, const player::MSG_PLAYER_TRICKRESET_REQ& request) {
    ownGuild(role);
    const uint32_t kind = request.skilltype();
    const uint32_t profession = request.profession();
    require(kind <= 1 && profession >= 1 && profession <= 4, msg::ERR_INVAILD_REQUEST);
    int64_t statLevels = 0;
    for (uint32_t pos = 1; pos <= 6; ++pos) statLevels += skillLevel(role, kStatKind, profession, pos);
    int64_t& resets = skillResets(role, kind, profession);
    // The first reset costs 300 diamonds. Later ones for the stats cost 60 for each level, but at
    // least 500: 8 levels would be 480 and cost 500, 10 levels cost 600.
    const int64_t price = resets == 0 ? 300 : std::max<int64_t>(500, (kind == kStatKind ? 4 : 6) * statLevels * 15);
    std::map<int, int64_t> refund;
    for (uint32_t pos = 1; pos <= kSkillSlots[kind]; ++pos) {
        int64_t& level = skillLevel(role, kind, profession, pos);
        // Goes through the levels bought one by one and reads the rows that raiseSkill charged by:
        // the row of the level itself for a stat, the row below it for a gift. The two methods
        // have to stay in step.
        for (int64_t bought = 1; bought <= level; ++bought) {
            const List<RefundableCost> costs =
                kind == kStatKind ? g_tab<TAB_GuildSkill>(skillKey(profession, pos, bought))->u_NeedItem
                                  : g_tab<TAB_GuildPvpSkill>(skillKey(profession, pos, bought - 1))->u_NeedItem;
            for (const RefundableCost& cost : costs) {
                // Rounded down for each cost of each level, not once on the sum: 33 at 50 percent
                // gives 16, and two such levels give 32, not 33. Summing by item leaves one grant
                // for each kind of item.
                if (cost.id != 0) refund[cost.id] += cost.count * cost.refundPercent / 100;
            }
        }
    }
    // The price and the refund are worked out from the levels, so both come before the levels are
    // cleared. The diamonds are taken before anything is given back.
    charge(role, {itemId::kDiamond, price});
    for (uint32_t pos = 1; pos <= kSkillSlots[kind]; ++pos) skillLevel(role, kind, profession, pos) = 0;
    ++resets;
    player::MSG_PLAYER_TRICKRESET_RESP reply;
    reply.set_skilltype(kind);
    reply.set_profession(profession);
    for (const auto& [item, count] : refund) {
        if (count > 0) grant(role, {item, count}, reply.mutable_award());
    }
    return reply;
}

// Donations.

/// Guild experience that raises the guild's level as it reaches the next.
void raiseGuild(faction::Faction& guild, int64_t experience) {
    // One donation can raise several levels. If level 1 needs 100 and level 2 needs 300, a guild
    // of level 1 with 50 that gains 400 reaches level 3 with 50 left over.
    int64_t exp = int64_t{guild.exp()} + experience;
    for (auto level = g_tab<TAB_Guild>(guild.lv()); level && level->Exp > 0 && exp >= level->Exp;
         level = g_tab<TAB_Guild>(guild.lv())) {
        // At the highest level the experience is kept and goes on growing, because there is no
        // next level to spend it on.
        if (!g_tab<TAB_Guild>(int64_t{guild.lv()} + 1)) break;
        exp -= level->Exp;
        guild.set_lv(guild.lv() + 1);
        // The room grows with the level, and enter reads it from the guild's record, so it has to
        // be renewed with each level gained.
        guild.set_max_member(memberLimit(guild.lv()));
    }
    guild.set_exp(static_cast<uint32_t>(exp));
}

faction::MSG_FACTION_BUILD_RESP donate(Role& role, const faction::MSG_FACTION_BUILD_REQ& request) {
    faction::Faction& guild = ownGuild(role);
    const auto kind = g_tab<TAB_GuildBuild>(request.build());
    require(static_cast<bool>(kind), msg::ERR_INVAILD_REQUEST);
    // The day's allowance, which the new day sets again. It is tested before the charge, so a
    // second donation on the same day takes nothing.
    require(role.player.buildcount() > 0, msg::ERR_INVAILD_REQUEST);
    charge(role, kind->u_NeedItem);
    role.player.set_buildcount(role.player.buildcount() - 1);
    faction::MSG_FACTION_BUILD_RESP reply;
    int64_t experience = 0;
    for (const ItemCount& gain : kind->u_Reward) {
        // Rewards other than the guild's experience go to the donor. The experience is still
        // listed in the reply below, so that his screen shows it, but it is not granted to him.
        if (gain.id != kGuildExperience) {
            grant(role, gain, reply.mutable_award());
            continue;
        }
        // The guild's, not the donor's.
        experience += gain.count;
        item::Award& award = *reply.add_award();
        award.set_award_type(item::at_item);
        award.set_configid(static_cast<uint32_t>(gain.id));
        award.set_count(gain.count);
    }
    raiseGuild(guild, experience);
    // The day's total counts the experience gained, not the price paid, and claimChest holds the
    // chests' thresholds against it. ownGuild has already settled the day, so nothing is added to
    // yesterday's total.
    guild.set_donate(guild.donate() + static_cast<uint32_t>(experience));
    if (faction::Member* self = memberIn(guild.id(), role.player.id())) {
        self->set_todaydonate(self->todaydonate() + static_cast<uint32_t>(experience));
        self->set_alldonate(self->alldonate() + static_cast<uint32_t>(experience));
    }
    faction::Log& entry = *logOf(guild.id()).add_log();
    entry.set_log(fmt::format("{}进行了{}", literal(role.player.name()), kind->s_Describe));
    entry.set_log_type(faction::lt_build);
    entry.set_create_time(World::now());
    countTask(role, static_cast<int>(GuildTask::Donation), kind->id);
    pushBase(role, guild);
    return reply;
}

/// Each chest once a day, once the day's donations have reached it.
faction::MSG_FACTION_DONATEBOX_RESP claimChest(Role& role, const faction::MSG_FACTION_DONATEBOX_REQ& request) {
    const faction::Faction& guild = ownGuild(role);
    const auto chest = g_tab<TAB_GuildContribute>(request.boxindex());
    // At most 32 chests, because the set of claimed ones goes to the client in a field of 32 bits.
    require(static_cast<bool>(chest) && request.boxindex() <= 32, msg::ERR_INVAILD_REQUEST);
    require(guild.donate() >= chest->TotalExp, msg::ERR_INVAILD_REQUEST);
    int64_t& claimed = role.store.number("guild.chestsClaimed");
    // Chest 1 is the lowest bit and chest 3 has the value 4. With chests 1 and 3 claimed the
    // number is 5.
    const int64_t bit = int64_t{1} << (request.boxindex() - 1);
    require((claimed & bit) == 0, msg::ERR_BOX_ISGET);
    claimed |= bit;
    faction::MSG_FACTION_DONATEBOX_RESP reply;
    grantDrop(role, chest->Dropid, reply.mutable_award());
    reply.set_boxreward(static_cast<uint32_t>(claimed));
    return reply;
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
    on.request(appoint);
    on.request(removeMember);
    on.request(impeach);
    on.request(quit);
    on.request(dissolve);
    on.request(answerRequests);
    on.request(setNotice);
    on.request(rename);
    on.request(changeBadge);
    on.request(setConditions);
    on.request(donate);
    on.request(claimChest);
    on.request(listTasks);
    on.request(listSkills);
    on.request(raiseSkill);
    on.request(resetSkills);
    on.request(claimActivityLevel);
    // What a role has by the day: the donation, the claimed chests and the tasks. The guild's own
    // total is not touched here, being shared; settleDonations sees to it.
    on.newDay([](Role& role) {
        role.player.set_buildcount(kDonationsADay);
        role.store.number("guild.chestsClaimed") = 0;
        renewTasks(role);
    });
    // The role gains activity points, as guild tasks would give.
    on.command("guild-activity POINTS", [](const Arguments& arguments) {
        // A negative number of points is taken as 0, so the command cannot lower the counters.
        gainActivity(World::current().currentRole(), std::max<int64_t>(arguments.number(0), 0));
        return "";
    });
    // The role, in no guild, joins the cast's guild of that id at once as a plain member, whatever it asks of
    // newcomers; the day's wait after leaving a guild does not hold.
    on.command("guild-join GUILD", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        faction::Faction* guild = findGuild(static_cast<uint32_t>(arguments.number(0)));
        if (role.player.factionid() != 0 || !guild) fail("the role is in a guild already, or there is no such guild");
        // Passes by the wait, the conditions and the approval, but enter still refuses a guild
        // that is full.
        enter(role, *guild, kMember);
        return std::string();
    });
    // The guild's chairman gives the role a rank: 1 a plain member, 2 a vice-chairman, 3 the chair, which the
    // chairman hands over, staying on as a plain member.
    on.command("guild-rank RANK", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        faction::Faction* guild = findGuild(role.player.factionid());
        // Null for a role without a guild and for one missing from the roster; both end in the
        // failure below.
        faction::Member* self = guild ? memberIn(guild->id(), role.player.id()) : nullptr;
        const int64_t rank = arguments.number(0);
        if (!self || self->authority() == kLeader || (rank != kMember && rank != kViceLeader && rank != kLeader))
            fail("the role is in no guild below its chair, or there is no rank {}", rank);
        // The chair takes the longer way, since the present chairman has to step down and the
        // guild's record names its chairman. The lower ranks change just the member.
        if (rank == kLeader) {
            handChairTo(role, *guild, *self);
            return std::string();
        }
        setRank(role, guild->id(), *self, static_cast<uint32_t>(rank));
        writeLog(guild->id(), rank == kViceLeader ? fmt::format("{}被任命为副会长", literal(role.player.name()))
                                                  : fmt::format("{}不再是副会长", literal(role.player.name())));
        return std::string();
    });
    // Those of the cast in no guild ask to join the role's guild; an officer of it hears of each request.
    on.command("guild-requests", [](const Arguments&) {
        Role& role = World::current().currentRole();
        const faction::Faction* guild = findGuild(role.player.factionid());
        if (!guild) fail("the role is in no guild");
        const std::vector<faction::Request> made = askFromTheFreeCast(guild->id());
        // Plain members are not told, in keeping with listRequests, which gives them an empty
        // list. The requests are made all the same, and the command answers with their number.
        if (role.player.authority() > kMember) {
            for (const faction::Request& asked : made) {
                faction::MSG_FACTION_CREATE_REQUEST_RESP pushed;
                *pushed.mutable_request() = asked;
                role.push(pushed);
            }
        }
        return std::to_string(made.size());
    });
    // The battle lineup is not kept yet: a guild has none.
    on.acknowledgeUnlessHandled(msg::MSGID_FACTION_LINEUP_REQ);
});

}  // namespace
}  // namespace tarn::server
