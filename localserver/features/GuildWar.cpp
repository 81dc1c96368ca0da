// The guild war: each guild is paired with the next of the cast's guilds, whose members are its forts on another
// server. A member's challenges are fought against the fort's lineup; a win takes as many stars as its difficulty, up
// to three, after which the fort is a ruin whose challenges raise the attacking guild's buff. Each fight is pushed as
// the fort's update before its reply and kept in the fort's defence record. Challenges are taken in the fight's hours
// of a war day only, by the server's clock. After the fight each guild has the day's chests, one for each member. A
// member's won battles count towards his achievements and the wars that his guild has won towards the guild's; the
// war merit a member gains is the experience of his war shop.
#include "base/Calendar.h"
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/ItemTables.h"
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
constexpr uint32_t kBronzeChests = 1;
constexpr uint32_t kGoldChests = 2;
/// A veteran has fought wars before: his wins and merit so far.
constexpr int64_t kVeteranWins = 4;
constexpr int64_t kVeteranMerit = 1200;
/// Every guild has fought wars before: the wars that it has won so far.
constexpr int64_t kEarlierWarsWon = 3;

enum class WarHours { NoWar, Before, Fight, After };

/// By the server's clock: Monday, Wednesday and Friday are war days.
WarHours warHoursNow() {
    const LocalTime now = localTime(World::now());
    if (now.weekday % 2 == 0) return WarHours::NoWar;
    if (now.hour < tunable(Tunable::GuildWarOpeningHour)) return WarHours::Before;
    if (now.hour < tunable(Tunable::GuildWarClosingHour)) return WarHours::Fight;
    return WarHours::After;
}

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

int64_t& fightsOf(Role& role) {
    return role.store.number("guildwar.fights");
}

/// The member's war record so far, with a veteran's earlier wars in it. His won battles are the count that the
/// achievements of the war's wins read, of the task kind that they name.
int64_t& winsOf(Role& role) {
    constexpr int kWarWinsTask = 15;
    int64_t& wins = role.store.number(fmt::format("task.{}", kWarWinsTask));
    if (std::exchange(role.store.number("guildwar.seeded"), 1) == 0) {
        wins = kVeteranWins;
        role.store.number("guildwar.merit") = kVeteranMerit;
    }
    return wins;
}

int64_t& meritOf(Role& role) {
    winsOf(role);
    return role.store.number("guildwar.merit");
}

/// The wars that the guild has won, which its achievements count; a member's won battles are his own wins.
int64_t& guildWinsOf(uint32_t guildId) {
    Store& store = World::current().store;
    if (std::exchange(store.number(keyOf(guildId) + "/seeded"), 1) == 0)
        store.number(keyOf(guildId) + "/wins") = kEarlierWarsWon;
    return store.number(keyOf(guildId) + "/wins");
}

void rank(Role& role, uint32_t guildId, uint32_t stars, uint32_t merit);
/// An attack on one fort of the day's war, by the role's guild (`ours`) or by its enemy on the guild's own forts.
struct Attack {
    Role& attacker;
    bool ours;
    int fort;             ///< its place on its side, from 1
    uint32_t difficulty;  ///< 1 to 3, or 0 on a ruin
    uint32_t formation;
};
void fightEarlier(factionwar::MSG_FACTIONWAR_OPEN_RESP& war, const faction::Faction& guild, const Attack& how, bool won,
                  int64_t at);

/// Today's war of the role's guild, made on its first opening from the two guilds' members.
factionwar::MSG_FACTIONWAR_OPEN_RESP& warOf(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    require(guild.lv() >= static_cast<uint32_t>(tunable(Tunable::GuildWarGuildLevel)), msg::ERR_INVAILD_REQUEST);
    // Each war day is a war of its own.
    auto& war = World::current().store.record<factionwar::MSG_FACTIONWAR_OPEN_RESP>(
        fmt::format("{}/{}", keyOf(guild.id()), World::today()));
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
    // The cast has been at it since the fight began: guildmates who are about today have taken stars off the enemy's
    // forts, one a ruin, two worn, and failed at the first, left whole for the role to try, and at the last; the enemy
    // has worn the own first forts and failed at the third. In the order of their times.
    struct Earlier {
        bool ours;
        int fort;             ///< its place on its side, from 1
        uint32_t difficulty;  ///< the stars won, or that the attack went for
        bool won;
        int64_t minutesAgo;
        size_t mate;  ///< of the guildmates about today, in the roster's order, for an attack of the guild's
    };
    constexpr Earlier kEarlier[] = {
        {true, 1, 3, false, 100, 3}, {false, 3, 2, false, 85, 0}, {true, 2, 1, true, 70, 0},
        {true, 3, 3, true, 50, 1},   {true, 5, 2, false, 40, 4},  {true, 4, 2, true, 30, 2},
        {false, 1, 1, true, 20, 0},  {false, 2, 2, true, 10, 0},
    };
    const int64_t now = World::now();
    std::vector<uint32_t> guildmates;
    for (const faction::Member& member : membersOf(guild.id()).member()) {
        if (member.playerid() != role.player.id() && now - castAwaySeconds(member.playerid()) >= World::today())
            guildmates.push_back(member.playerid());
    }
    for (const Earlier& fought : kEarlier) {
        const auto& forts = fought.ours ? war.targer() : war.mine();
        if (fought.fort > forts.size() || fought.fort > war.targer_size()) continue;
        if (fought.ours && guildmates.empty()) continue;
        // The enemy's attacker is the owner of its fort of that place.
        const uint32_t attacker =
            fought.ours ? guildmates[fought.mate % guildmates.size()] : war.targer(fought.fort - 1).id();
        fightEarlier(war, guild, {World::current().role(attacker), fought.ours, fought.fort, fought.difficulty, 0},
                     fought.won, now - 60 * fought.minutesAgo);
    }
    return war;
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
    meritOf(role) += merit;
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

/// The attack in the war's battle log of the role's guild, as it stands after it.
factionwar::FactionwarLog& noteInBattleLog(const factionwar::MSG_FACTIONWAR_OPEN_RESP& war,
                                           const faction::Faction& guild, const Attack& how,
                                           const factionwar::StrongholdInfo& fort, bool won, uint32_t starsTaken,
                                           uint32_t merit) {
    factionwar::FactionwarLog& told = *battleLogOf(guild.id()).add_recordlist();
    told.set_ftype(fort.star() >= kRuin && starsTaken == 0 ? 2 : 1);
    told.set_rival(how.ours ? guild.id() : war.tfactionid());
    told.set_ackid(how.attacker.player.id());
    told.set_ackname(how.attacker.player.name());
    told.set_defid(fort.id());
    told.set_name(fort.name());
    told.set_result(won ? 1 : 0);
    told.set_star(starsTaken);
    told.set_record(merit);
    told.set_factionname(how.ours ? guild.name() : war.tfactionname());
    told.set_curstar(how.ours ? war.mstar() : war.tstar());
    told.set_createtime(static_cast<uint32_t>(World::now()));
    return told;
}

/// The defence record keeps the difficulty as the percentage that its screen compares.
factionwar::FightLog& noteOnDefenceRecord(uint32_t fortId, Role& attacker, uint64_t battleId, bool won,
                                          uint32_t difficulty, uint32_t formation) {
    factionwar::FightLog& entry = *defenceRecordOf(fortId).add_loglist();
    entry.set_battleid(battleId);
    entry.set_name(attacker.player.name());
    entry.set_power(attacker.player.fightpower());
    entry.set_id(attacker.player.id());
    entry.set_createtime(static_cast<uint32_t>(World::now()));
    entry.set_result(won ? 0 : 1);
    entry.set_formationid(formation);
    const int percent =
        difficulty == 0
            ? 0
            : tunable(static_cast<Tunable>(static_cast<int>(Tunable::GuildWarAttacks) + static_cast<int>(difficulty)));
    entry.set_difficulty(static_cast<uint32_t>(percent));
    *entry.mutable_heros() = fortOf(attacker).heros();
    return entry;
}

struct AttackOutcome {
    FoughtBattle fought;
    const TAB_GuildWarAtk* row;
    uint32_t starsBefore;
    bool ruin;
};

/// Fights the attack and tells it everywhere the war keeps it: the stars or the ruin's buff of the attacking side, the
/// attacker's merit on the guild's ranking (for the guild's own members), the fort's defence record, and the war's
/// battle log of the role's guild; the update of the fort is pushed to the role. Both sides' forts are in the role's
/// guild's war record.
AttackOutcome attack(Role& role, factionwar::MSG_FACTIONWAR_OPEN_RESP& war, const Attack& how) {
    auto& forts = how.ours ? *war.mutable_targer() : *war.mutable_mine();
    require(how.fort >= 1 && how.fort <= forts.size(), msg::ERR_INVAILD_REQUEST);
    factionwar::StrongholdInfo& fort = forts[how.fort - 1];
    const bool ruin = fort.star() >= kRuin;
    require(ruin ? how.difficulty == 0 : how.difficulty >= 1 && how.difficulty <= 3, msg::ERR_INVAILD_REQUEST);
    if (ruin) require(fort.ruinsnum() < static_cast<uint32_t>(tunable(Tunable::GuildWarRuinsAttacks)));
    const auto row = g_tab<TAB_GuildWarAtk>(how.fort);
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);

    const faction::Faction& guild = ownGuild(role);
    Role& defender = World::current().role(fort.id());
    AttackOutcome outcome{fight(teamOf(how.attacker), teamOf(defender), kFightType), &*row, fort.star(), ruin};
    const bool won = outcome.fought.won();
    uint32_t starsTaken = 0;
    uint32_t merit = 0;
    if (won) {
        if (ruin) {
            fort.set_ruinsnum(fort.ruinsnum() + 1);
            if (how.ours) {
                war.set_bufflevel(std::min<uint32_t>(war.bufflevel() + 1, tunable(Tunable::GuildWarRuinsBuffMaxLevel)));
            }
        } else {
            starsTaken = std::min(how.difficulty, kRuin - fort.star());
            fort.set_star(fort.star() + starsTaken);
            if (how.ours) {
                war.set_mstar(war.mstar() + starsTaken);
            } else {
                war.set_tstar(war.tstar() + starsTaken);
            }
            merit = static_cast<uint32_t>(row->u_WinRecord.nth(how.difficulty));
        }
    } else {
        fort.set_defsussnum(fort.defsussnum() + 1);
        merit = static_cast<uint32_t>(row->LoseRecord);
    }
    if (how.ours) {
        if (won) ++winsOf(how.attacker);
        rank(how.attacker, guild.id(), starsTaken, merit);
    }

    noteOnDefenceRecord(fort.id(), how.attacker, outcome.fought.id, won, how.difficulty, how.formation);

    noteInBattleLog(war, guild, how, fort, won, starsTaken, merit).set_addlevel(ruin && won ? 1 : 0);

    factionwar::MSG_FACTIONWAR_UPDATE_RESP update;
    update.set_mstar(war.mstar());
    update.set_tstar(war.tstar());
    update.set_bufflevel(war.bufflevel());
    *update.mutable_info() = fort;
    role.push(update);
    return outcome;
}

/// An attack of the cast's before the role came, won at the difficulty of the stars it took or failed, told everywhere
/// the war keeps it as a fought attack is; its battle is not kept.
void fightEarlier(factionwar::MSG_FACTIONWAR_OPEN_RESP& war, const faction::Faction& guild, const Attack& how, bool won,
                  int64_t at) {
    auto& forts = how.ours ? *war.mutable_targer() : *war.mutable_mine();
    factionwar::StrongholdInfo& fort = forts[how.fort - 1];
    const auto row = g_tab<TAB_GuildWarAtk>(how.fort);
    const uint32_t stars = won ? how.difficulty : 0;
    const auto merit = static_cast<uint32_t>(!row ? 0 : won ? row->u_WinRecord.nth(how.difficulty) : row->LoseRecord);
    if (won) {
        fort.set_star(fort.star() + stars);
        (how.ours ? war.set_mstar(war.mstar() + stars) : war.set_tstar(war.tstar() + stars));
    } else {
        fort.set_defsussnum(fort.defsussnum() + 1);
    }
    if (how.ours) {
        if (won) ++winsOf(how.attacker);
        rank(how.attacker, guild.id(), stars, merit);
    }
    noteOnDefenceRecord(fort.id(), how.attacker, 0, won, how.difficulty, lineupOf(how.attacker).formationid())
        .set_createtime(static_cast<uint32_t>(at));
    factionwar::FactionwarLog& told = noteInBattleLog(war, guild, how, fort, won, stars, merit);
    told.set_createtime(static_cast<uint32_t>(at));
}

factionwar::MSG_FACTIONWAR_CHANGELL_RESP challenge(Role& role, const factionwar::MSG_FACTIONWAR_CHANGELL_REQ& request) {
    require(warHoursNow() == WarHours::Fight, msg::ERR_FACTION_SLEEP);
    factionwar::MSG_FACTIONWAR_OPEN_RESP& war = warOf(role);
    require(war.status() == kTakesPart, msg::ERR_INVAILD_REQUEST);
    require(request.factionid() == war.tfactionid(), msg::ERR_INVAILD_REQUEST);
    require(fightsOf(role) < tunable(Tunable::GuildWarAttacks), msg::ERR_INVAILD_REQUEST);
    int index = 0;
    for (int i = 0; i < war.targer_size(); ++i) {
        if (war.targer(i).id() == request.id()) index = i + 1;
    }
    require(index != 0, msg::ERR_INVAILD_REQUEST);

    const AttackOutcome outcome = attack(role, war, {role, true, index, request.difficulty(), request.formationid()});
    ++fightsOf(role);
    factionwar::MSG_FACTIONWAR_CHANGELL_RESP reply;
    *reply.mutable_data() = outcome.fought.data;
    const TAB_GuildWarAtk& row = *outcome.row;
    if (outcome.fought.won()) {
        grantDrop(
            role,
            outcome.starsBefore == 0 ? row.AbWinDorpid : row.u_WinDorpid.nth(std::min(outcome.starsBefore, kRuin)),
            reply.mutable_award());
    } else {
        grantDrop(role, row.LoseDorpid, reply.mutable_award());
    }
    return reply;
}

/// In the fight's hours, the cast of both guilds fight the day's war: each of the role's guildmates attacks the enemy's
/// forts in turn, at the hardest difficulty or on the ruin a fort has become, and as many of the enemy attack the
/// guild's forts, the role's among them. How many battles each side fights.
std::string castFights(const Arguments& arguments) {
    Role& role = World::current().currentRole();
    if (!findGuild(role.player.factionid())) fail("the role is in no guild");
    factionwar::MSG_FACTIONWAR_OPEN_RESP& war = warOf(role);
    if (war.status() != kTakesPart) fail("the role's guild has no war today");
    if (warHoursNow() != WarHours::Fight) fail("the war is not in its fight's hours");
    const int64_t battles = std::clamp<int64_t>(arguments.size() > 0 ? arguments.number(0) : 3, 0, 20);
    std::vector<uint32_t> ours;
    for (const faction::Member& member : membersOf(ownGuild(role).id()).member()) {
        if (member.playerid() != role.player.id()) ours.push_back(member.playerid());
    }
    std::vector<uint32_t> theirs;
    for (const faction::Member& member : membersOf(war.tfactionid()).member()) theirs.push_back(member.playerid());
    const auto difficultyOn = [](const factionwar::StrongholdInfo& fort) { return fort.star() >= kRuin ? 0u : 3u; };
    const auto ruinSpent = [](const factionwar::StrongholdInfo& fort) {
        return fort.star() >= kRuin && fort.ruinsnum() >= static_cast<uint32_t>(tunable(Tunable::GuildWarRuinsAttacks));
    };
    int fought = 0;
    for (int64_t turn = 0; turn < battles; ++turn) {
        const auto attackBy = [&](const std::vector<uint32_t>& side, bool onTheirs) {
            const auto& forts = onTheirs ? war.targer() : war.mine();
            if (side.empty() || forts.empty()) return;
            const int place = static_cast<int>(turn % forts.size()) + 1;
            const factionwar::StrongholdInfo& fort = forts[place - 1];
            if (ruinSpent(fort)) return;
            Role& attacker = World::current().role(side[static_cast<size_t>(turn) % side.size()]);
            try {
                attack(role, war, {attacker, onTheirs, place, difficultyOn(fort), lineupOf(attacker).formationid()});
                ++fought;
            } catch (const Refusal&) {
                // one of the cast without a lineup to fight with
            }
        };
        attackBy(ours, true);
        attackBy(theirs, false);
    }
    return std::to_string(fought);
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

/// The other servers' matches of the day: each guild with its server and its rank there.
struct OtherGuild {
    uint32_t server;
    uint32_t rank;
    std::string_view name;
};
constexpr OtherGuild kOtherMatches[][2] = {
    {{3, 1, "暮色骑士团"}, {4, 1, "落星港"}}, {{5, 2, "青石书院"}, {6, 1, "白鹭洲"}},
    {{3, 2, "铁砧行会"}, {7, 3, "极光营地"}}, {{8, 1, "长风镖局"}, {4, 2, "月见草"}},
    {{6, 3, "听涛阁"}, {5, 4, "烈阳旗"}},
};
constexpr uint32_t kFirstOtherGuild = 3001;

/// Every pair of the cast's guilds, the day's winner by stars once the fight is over, and below them the other
/// servers' matches.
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
    uint32_t otherId = kFirstOtherGuild;
    for (const auto& sides : kOtherMatches) {
        factionwar::FIGHTDATA& match = *reply.add_fightlist();
        for (const OtherGuild& side : sides) {
            match.add_serverid(side.server);
            match.add_rank(side.rank);
            match.add_factionid(otherId++);
            match.add_factionname(std::string(side.name));
        }
    }
    return reply;
}

// The day's chests.

/// What the chests hold, dealt out in turn from a shuffled start.
constexpr ItemCount kChestContents[] = {{8011, 300}, {8007, 500}, {8002, 60}, {8011, 150}, {8001, 20000}, {8007, 250}};

/// Made when first asked for after the day's fight, one for each member, gold for the guild that won the day; the
/// first two of the cast have opened theirs by then. None before the fight is over, nor on a day without war.
factionwar::MSG_FACTIONWAR_BOX_RESP& chestsOf(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    auto& chests = World::current().store.record<factionwar::MSG_FACTIONWAR_BOX_RESP>(
        fmt::format("{}/chests/{}", keyOf(guild.id()), World::today()));
    if (chests.boxlist_size() > 0 || warHoursNow() != WarHours::After) return chests;
    const factionwar::MSG_FACTIONWAR_OPEN_RESP& war = warOf(role);
    if (war.status() != kTakesPart) return chests;
    chests.set_boxtype(war.mstar() > war.tstar() ? kGoldChests : kBronzeChests);
    const auto& members = membersOf(guild.id()).member();
    std::vector<uint32_t> cast;
    for (const faction::Member& member : members) {
        if (member.playerid() != role.player.id()) cast.push_back(member.playerid());
    }
    const auto first =
        static_cast<size_t>(World::current().random.between(0, static_cast<int>(std::size(kChestContents)) - 1));
    for (int i = 0; i < members.size(); ++i) {
        factionwar::FactionwarBox& chest = *chests.add_boxlist();
        const ItemCount content = kChestContents[(first + static_cast<size_t>(i)) % std::size(kChestContents)];
        chest.set_pos(static_cast<uint32_t>(i + 1));
        chest.set_itemid(static_cast<uint32_t>(content.id));
        chest.set_itemnum(static_cast<uint32_t>(content.count));
        if (i >= 2 || static_cast<size_t>(i) >= cast.size()) continue;
        chest.set_opendid(cast[static_cast<size_t>(i)]);
        chest.set_name(World::current().role(cast[static_cast<size_t>(i)]).player.name());
    }
    return chests;
}

factionwar::MSG_FACTIONWAR_BOX_RESP chests(Role& role) {
    return chestsOf(role);
}

factionwar::MSG_FACTIONWAR_GETBOX_RESP openChest(Role& role, const factionwar::MSG_FACTIONWAR_GETBOX_REQ& request) {
    auto& list = *chestsOf(role).mutable_boxlist();
    factionwar::FactionwarBox* chest = nullptr;
    for (factionwar::FactionwarBox& each : list) {
        require(each.opendid() != role.player.id(), msg::ERR_INVAILD_REQUEST);
        if (each.pos() == request.pos()) chest = &each;
    }
    require(chest != nullptr && chest->opendid() == 0, msg::ERR_INVAILD_REQUEST);
    chest->set_opendid(role.player.id());
    chest->set_name(role.player.name());
    factionwar::MSG_FACTIONWAR_GETBOX_RESP reply;
    grant(role, ItemCount{static_cast<int>(chest->itemid()), chest->itemnum()}, reply.mutable_award());
    *reply.mutable_boxinfo() = *chest;
    return reply;
}

// Achievements.

factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP& claimedOf(Role& role) {
    return role.store.record<factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP>("guildwar.claimed");
}

bool claimed(Role& role, GuildWarGoal type, int index) {
    return std::ranges::any_of(claimedOf(role).achievelist(), [&](const factionwar::ACHIEVEMENT& entry) {
        return entry.atype() == static_cast<uint32_t>(type) && entry.rewardid() == static_cast<uint32_t>(index);
    });
}

int64_t winsFor(Role& role, GuildWarGoal type) {
    return type == GuildWarGoal::Personal ? winsOf(role) : guildWinsOf(ownGuild(role).id());
}

factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP achievements(Role& role) {
    factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP reply;
    reply.set_wincount(static_cast<uint32_t>(winsFor(role, GuildWarGoal::Personal)));
    reply.set_factionwincount(static_cast<uint32_t>(winsFor(role, GuildWarGoal::Guild)));
    for (const TAB_GuildWarAdv& row : g_tabSrc<TAB_GuildWarAdv>()) {
        factionwar::ACHIEVEMENT& entry = *reply.add_achievelist();
        entry.set_atype(static_cast<uint32_t>(row.Type));
        entry.set_rewardid(static_cast<uint32_t>(row.RewardIndex));
        entry.set_status(claimed(role, row.Type, row.RewardIndex) ? 1 : 0);
    }
    return reply;
}

factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_RESP claimAchievement(
    Role& role, const factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_REQ& request) {
    const auto type = static_cast<GuildWarGoal>(request.atype());
    const auto row = findRow<TAB_GuildWarAdv>([&](const TAB_GuildWarAdv& each) {
        return each.Type == type && each.RewardIndex == static_cast<int>(request.rewardid());
    });
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);
    require(!claimed(role, type, row->RewardIndex), msg::ERR_INVAILD_REQUEST);
    require(winsFor(role, type) >= row->Param, msg::ERR_INVAILD_REQUEST);
    factionwar::ACHIEVEMENT& entry = *claimedOf(role).add_achievelist();
    entry.set_atype(request.atype());
    entry.set_rewardid(request.rewardid());
    entry.set_status(1);
    factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_RESP reply;
    reply.set_atype(request.atype());
    reply.set_rewardid(request.rewardid());
    for (const ItemCount& gain : row->u_Reward) grant(role, gain, reply.mutable_award());
    return reply;
}

// The war shop.

factionwar::MSG_FACTIONWAR_OPENSHOP_RESP& shopOf(Role& role) {
    auto& shop = role.store.record<factionwar::MSG_FACTIONWAR_OPENSHOP_RESP>("guildwar.shop");
    const int64_t exp = meritOf(role);
    uint32_t level = 0;
    for (const TAB_GuildWarShop& row : g_tabSrc<TAB_GuildWarShop>()) {
        if (row.NeedExp <= exp) level = static_cast<uint32_t>(row.id);
    }
    shop.set_shoplv(level);
    shop.set_shopexp(static_cast<uint32_t>(exp));
    return shop;
}

factionwar::MSG_FACTIONWAR_OPENSHOP_RESP openShop(Role& role) {
    ownGuild(role);
    return shopOf(role);
}

factionwar::MSG_FACTIONWAR_SHOPBUY_RESP buyInShop(Role& role, const factionwar::MSG_FACTIONWAR_SHOPBUY_REQ& request) {
    ownGuild(role);
    const auto row = g_tab<TAB_GuildWarGoods>(request.id());
    require(row && request.num() >= 1, msg::ERR_INVAILD_REQUEST);
    auto& shop = shopOf(role);
    require(row->NeedLv <= static_cast<int64_t>(shop.shoplv()), msg::ERR_INVAILD_REQUEST);
    factionwar::ShopData* bought = nullptr;
    for (factionwar::ShopData& each : *shop.mutable_shoplist()) {
        if (each.id() == request.id()) bought = &each;
    }
    if (!bought) {
        bought = shop.add_shoplist();
        bought->set_id(request.id());
    }
    require(bought->buycount() + request.num() <= static_cast<uint32_t>(row->BuyLimit), msg::ERR_GOODS_NOT_ENOUGH);
    charge(role, ItemCount{row->u_Price.id, row->u_Price.count * request.num()});
    bought->set_buycount(bought->buycount() + request.num());
    factionwar::MSG_FACTIONWAR_SHOPBUY_RESP reply;
    grant(role, ItemCount{row->ItemID, row->Num * request.num()}, reply.mutable_award());
    *reply.mutable_shop() = *bought;
    return reply;
}

/// The weekly goods start again on Monday.
void newWeek(Role& role) {
    if (localTime(World::now()).weekday != 1) return;
    auto& list = *shopOf(role).mutable_shoplist();
    for (factionwar::ShopData& each : list) {
        const auto row = g_tab<TAB_GuildWarGoods>(each.id());
        if (row && row->LimitType == GuildWarLimit::Weekly) each.set_buycount(0);
    }
}

const Feature kGuildWar([](Registry& on) {
    on.request(battleLog);
    on.request(pairings);
    on.request(open);
    on.request(ranking);
    on.request(challenge);
    on.request(defenceRecord);
    on.request(chests);
    on.request(openChest);
    on.request(achievements);
    on.request(claimAchievement);
    on.request(openShop);
    on.request(buyInShop);
    // The achievements read a veteran's wars from his first day.
    on.newRole([](Role& role) {
        if (role.isVeteran()) winsOf(role);
    });
    on.newDay([](Role& role) {
        fightsOf(role) = 0;
        newWeek(role);
    });
    on.command("guildwar-fought [BATTLES]", castFights);
});

}  // namespace
}  // namespace tarn::server
