// The guild war: each guild is paired with the next of the cast's guilds, whose members are its forts on another
// server. A member's challenges are fought against the fort's lineup; a win takes as many stars as its difficulty, up
// to three, after which the fort is a ruin whose challenges raise the attacking guild's buff. Each fight is pushed as
// the fort's update before its reply and kept in the fort's defence record.
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "localserver/core/Refusal.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"
#include "proto/factionwar.pb.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 4002;
constexpr uint32_t kTakesPart = 1;
constexpr uint32_t kRuin = 3;
constexpr uint32_t kEnemyServer = 2;
constexpr uint32_t kFirstGuild = 101;
constexpr uint32_t kHasBye = 2;

std::string keyOf(uint32_t guildId) {
    return fmt::format("guildwar/{}", guildId);
}

/// The guilds are paired in the order of their ids, the first with the second; one without a partner has a bye.
uint32_t enemyOf(uint32_t guildId) {
    return (guildId - kFirstGuild) % 2 == 0 ? guildId + 1 : guildId - 1;
}

factionwar::MSG_FACTIONWAR_RECORD_RESP& battleLogOf(uint32_t guildId) {
    return World::current().store.record<factionwar::MSG_FACTIONWAR_RECORD_RESP>(keyOf(guildId) + "/log");
}

factionwar::StrongholdInfo fortOf(Role& member) {
    factionwar::StrongholdInfo fort;
    fort.set_id(member.player.id());
    fort.set_name(member.player.name());
    fort.set_power(member.player.fightpower());
    fort.set_lv(member.player.lv());
    const lineup::Lineup lineup = lineupOf(member);
    for (int cell = 0; cell < lineup.heroid_size(); ++cell) {
        const uint64_t id = lineup.heroid(cell);
        if (!member.heroes.contains(id)) continue;
        const hero::Hero& hero = member.heroes.at(id);
        factionwar::StrongholdHero& shown = *fort.add_heros();
        shown.set_configid(hero.configid());
        shown.set_lv(hero.lv());
        shown.set_star(hero.star());
        shown.set_position(static_cast<uint32_t>(cell + 1));
    }
    return fort;
}

void addForts(google::protobuf::RepeatedPtrField<factionwar::StrongholdInfo>& forts, uint32_t guildId) {
    forts.Clear();
    for (const faction::Member& member : membersOf(guildId).member()) {
        *forts.Add() = fortOf(World::current().role(member.playerid()));
    }
}

void rank(Role& role, uint32_t guildId, uint32_t stars, uint32_t merit);

/// Today's war of the role's guild, made on its first opening from the two guilds' members.
factionwar::MSG_FACTIONWAR_OPEN_RESP& warOf(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    require(guild.lv() >= static_cast<uint32_t>(tunable(Tunable::GuildWarGuildLevel)), msg::ERR_INVAILD_REQUEST);
    auto& war = World::current().store.record<factionwar::MSG_FACTIONWAR_OPEN_RESP>(keyOf(guild.id()));
    if (war.status() != 0) return war;
    const uint32_t enemyId = enemyOf(guild.id());
    const faction::Faction* enemy = findGuild(enemyId);
    if (!enemy) {
        war.set_status(kHasBye);
        return war;
    }
    war.set_status(kTakesPart);
    war.set_serverid(role.player.instance());
    war.set_tserverid(kEnemyServer);
    war.set_tfactionid(enemyId);
    war.set_tfactionname(enemy->name());
    addForts(*war.mutable_mine(), guild.id());
    addForts(*war.mutable_targer(), enemyId);
    // The cast of the own guild has fought already, the first of them best.
    uint32_t merit = 400;
    for (const faction::Member& member : membersOf(guild.id()).member()) {
        if (member.playerid() == role.player.id()) continue;
        rank(World::current().role(member.playerid()), guild.id(), 3, merit);
        merit = merit * 3 / 4;
    }
    // The enemy has been at it since the fight began: stars off the own first forts.
    for (int i = 0; i < std::min(2, war.mine_size()); ++i) {
        war.mutable_mine(i)->set_star(static_cast<uint32_t>(i + 1));
        war.set_tstar(war.tstar() + static_cast<uint32_t>(i + 1));
    }
    return war;
}

int64_t& fightsOf(Role& role) {
    return role.store.number("guildwar.fights");
}

factionwar::MSG_FACTIONWAR_LOG_RESP& defenceRecordOf(uint32_t fortId) {
    return World::current().store.record<factionwar::MSG_FACTIONWAR_LOG_RESP>(fmt::format("guildwar/fort/{}", fortId));
}

factionwar::MSG_FACTIONWAR_RANK_RESP& rankingOf(uint32_t guildId) {
    return World::current().store.record<factionwar::MSG_FACTIONWAR_RANK_RESP>(keyOf(guildId) + "/rank");
}

/// The member's stars and merit on the guild's ranking, best first.
void rank(Role& role, uint32_t guildId, uint32_t stars, uint32_t merit) {
    auto& ranking = *rankingOf(guildId).mutable_ranklist();
    factionwar::FactionwarRank* entry = nullptr;
    for (factionwar::FactionwarRank& each : ranking) {
        if (each.id() == role.player.id()) entry = &each;
    }
    if (!entry) {
        entry = ranking.Add();
        entry->set_id(role.player.id());
    }
    entry->set_name(role.player.name());
    entry->set_headid(role.player.configid());
    entry->set_headframe(role.player.head_frame());
    entry->set_modelid(role.player.modelid());
    entry->set_level(role.player.lv());
    entry->set_star(entry->star() + stars);
    entry->set_record(entry->record() + merit);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const auto& a, const auto& b) { return a.record() > b.record(); });
}

// Requests.

factionwar::MSG_FACTIONWAR_OPEN_RESP open(Role& role) {
    factionwar::MSG_FACTIONWAR_OPEN_RESP reply = warOf(role);
    reply.set_fightcount(static_cast<uint32_t>(fightsOf(role)));
    return reply;
}

factionwar::MSG_FACTIONWAR_RANK_RESP ranking(Role& role) {
    return rankingOf(ownGuild(role).id());
}

factionwar::MSG_FACTIONWAR_CHANGELL_RESP challenge(Role& role, const factionwar::MSG_FACTIONWAR_CHANGELL_REQ& request) {
    factionwar::MSG_FACTIONWAR_OPEN_RESP& war = warOf(role);
    require(war.status() == kTakesPart, msg::ERR_INVAILD_REQUEST);
    require(request.factionid() == war.tfactionid(), msg::ERR_INVAILD_REQUEST);
    require(fightsOf(role) < tunable(Tunable::GuildWarAttacks), msg::ERR_INVAILD_REQUEST);
    factionwar::StrongholdInfo* fort = nullptr;
    int index = 0;
    for (int i = 0; i < war.targer_size(); ++i) {
        if (war.targer(i).id() == request.id()) fort = war.mutable_targer(i), index = i + 1;
    }
    require(fort != nullptr, msg::ERR_INVAILD_REQUEST);
    const bool ruin = fort->star() >= kRuin;
    const uint32_t difficulty = request.difficulty();
    require(ruin ? difficulty == 0 : difficulty >= 1 && difficulty <= 3, msg::ERR_INVAILD_REQUEST);
    if (ruin) require(fort->ruinsnum() < static_cast<uint32_t>(tunable(Tunable::GuildWarRuinsAttacks)));
    const auto row = g_tab<TAB_GuildWarAtk>(index);
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);

    Role& defender = World::current().role(fort->id());
    const FoughtBattle fought = fight(teamOf(role), teamOf(defender), kFightType);
    ++fightsOf(role);
    factionwar::MSG_FACTIONWAR_CHANGELL_RESP reply;
    *reply.mutable_data() = fought.data;
    uint32_t starsTaken = 0;
    uint32_t merit = 0;
    if (fought.won()) {
        grantDrop(role, fort->star() == 0 ? row->AbWinDorpid : row->u_WinDorpid.nth(std::min(fort->star(), kRuin)),
                  reply.mutable_award());
        if (ruin) {
            fort->set_ruinsnum(fort->ruinsnum() + 1);
            war.set_bufflevel(std::min<uint32_t>(war.bufflevel() + 1, tunable(Tunable::GuildWarRuinsBuffMaxLevel)));
        } else {
            starsTaken = std::min(difficulty, kRuin - fort->star());
            fort->set_star(fort->star() + starsTaken);
            war.set_mstar(war.mstar() + starsTaken);
            merit = static_cast<uint32_t>(row->u_WinRecord.nth(difficulty));
        }
    } else {
        grantDrop(role, row->LoseDorpid, reply.mutable_award());
        fort->set_defsussnum(fort->defsussnum() + 1);
        merit = static_cast<uint32_t>(row->LoseRecord);
    }
    rank(role, ownGuild(role).id(), starsTaken, merit);

    // The defence record keeps the difficulty as the percentage that its screen compares.
    factionwar::FightLog& entry = *defenceRecordOf(fort->id()).add_loglist();
    entry.set_battleid(fought.id);
    entry.set_name(role.player.name());
    entry.set_power(role.player.fightpower());
    entry.set_id(role.player.id());
    entry.set_createtime(static_cast<uint32_t>(World::now()));
    entry.set_result(fought.won() ? 0 : 1);
    entry.set_formationid(request.formationid());
    const int percent =
        difficulty == 0
            ? 0
            : tunable(static_cast<Tunable>(static_cast<int>(Tunable::GuildWarAttacks) + static_cast<int>(difficulty)));
    entry.set_difficulty(static_cast<uint32_t>(percent));
    *entry.mutable_heros() = fortOf(role).heros();

    // The battle log of the war, on the attackers' side.
    factionwar::FactionwarLog& told = *battleLogOf(ownGuild(role).id()).add_recordlist();
    told.set_ftype(ruin ? 2 : 1);
    told.set_rival(ownGuild(role).id());
    told.set_ackid(role.player.id());
    told.set_ackname(role.player.name());
    told.set_defid(fort->id());
    told.set_name(fort->name());
    told.set_result(fought.won() ? 1 : 0);
    told.set_star(starsTaken);
    told.set_record(merit);
    told.set_addlevel(ruin && fought.won() ? 1 : 0);
    told.set_factionname(ownGuild(role).name());
    told.set_curstar(war.mstar());
    told.set_createtime(static_cast<uint32_t>(World::now()));

    factionwar::MSG_FACTIONWAR_UPDATE_RESP update;
    update.set_mstar(war.mstar());
    update.set_tstar(war.tstar());
    update.set_bufflevel(war.bufflevel());
    *update.mutable_info() = *fort;
    role.push(update);
    return reply;
}

factionwar::MSG_FACTIONWAR_LOG_RESP defenceRecord(Role& role, const factionwar::MSG_FACTIONWAR_LOG_REQ& request) {
    ownGuild(role);
    factionwar::MSG_FACTIONWAR_LOG_RESP reply = defenceRecordOf(request.id());
    // Newest first.
    std::reverse(reply.mutable_loglist()->begin(), reply.mutable_loglist()->end());
    return reply;
}

/// Newest first.
factionwar::MSG_FACTIONWAR_RECORD_RESP battleLog(Role& role) {
    factionwar::MSG_FACTIONWAR_RECORD_RESP reply = battleLogOf(ownGuild(role).id());
    std::reverse(reply.mutable_recordlist()->begin(), reply.mutable_recordlist()->end());
    return reply;
}

/// Every pair of the cast's guilds, the day's winner by stars once the fight is over.
factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP pairings(Role& role) {
    ownGuild(role);
    factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP reply;
    uint32_t rank = 1;
    for (uint32_t first = kFirstGuild;; first += 2) {
        const faction::Faction* one = findGuild(first);
        const faction::Faction* other = findGuild(first + 1);
        if (!one || !other) break;
        factionwar::FIGHTDATA& match = *reply.add_fightlist();
        for (const faction::Faction* side : {one, other}) {
            match.add_serverid(side == one ? role.player.instance() : kEnemyServer);
            match.add_rank(rank++);
            match.add_factionid(side->id());
            match.add_factionname(side->name());
        }
    }
    return reply;
}

const Feature kGuildWar([](Registry& on) {
    on.request(battleLog);
    on.request(pairings);
    on.request(open);
    on.request(ranking);
    on.request(challenge);
    on.request(defenceRecord);
    on.newDay([](Role& role) { fightsOf(role) = 0; });
});

}  // namespace
}  // namespace tarn::server
