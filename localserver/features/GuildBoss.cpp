// The guild's boss dungeon: a boss of shared hit points for each guild, worn down by the cast's members before the
// player comes and by each of the player's challenges and sweeps; the member's daily challenges and purchases, the
// guild's damage bonus, each member's record on each boss with praise and the stored battle.
#include "data/Tunables.h"
#include "data/rules/Guild.h"
#include "data/rules/Items.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/PlayerTables.h"
#include "localserver/core/Refusal.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 4000;
/// What the seasoned guild's earlier battles rolled from.
constexpr uint64_t kSeasonedPastSeed = 101;
constexpr int64_t kDailyPurchases = 3;
constexpr int kAttemptPrices = 9;
/// The boss of chapter n has n times this many hit points.
constexpr int64_t kLifePerChapter = 2'000'000;
constexpr uint32_t kPraiseKind = 70001;
constexpr ItemCount kPraiseGift{8001, 2000};

std::string keyOf(uint32_t guildId) {
    return fmt::format("guildboss/{}", guildId);
}

/// Per guild: the chapter fought and its hit points.
faction::MSG_FACTION_LEVEL_UPDATE_RESP& bossOf(uint32_t guildId);

faction::Level& recordsOn(uint32_t guildId, uint32_t chapter) {
    faction::Level& level =
        World::current().store.record<faction::Level>(fmt::format("{}/{}", keyOf(guildId), chapter));
    level.set_levelid(chapter);
    return level;
}

faction::MSG_FACTION_LEVEL_BUY_RESP& bonusOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_LEVEL_BUY_RESP>(keyOf(guildId) + "/bonus");
}

int64_t lifeOf(uint32_t chapter) {
    return kLifePerChapter * chapter;
}

faction::LevelLog& recordOf(faction::Level& level, const Role& member) {
    for (faction::LevelLog& record : *level.mutable_loglist()) {
        if (record.playerid() == member.player.id()) return record;
    }
    faction::LevelLog& record = *level.add_loglist();
    record.set_playerid(member.player.id());
    record.set_levelid(level.levelid());
    return record;
}

/// The member's figures on the record, and the battle if one was fought.
void note(faction::LevelLog& record, const Role& member, uint32_t guildId, int64_t damage, const FoughtBattle* fought) {
    record.set_factionid(guildId);
    record.set_name(member.player.name());
    record.set_lv(member.player.lv());
    record.set_headid(member.player.configid());
    record.set_headframe(member.player.head_frame());
    record.set_modelid(member.player.modelid());
    record.set_power(member.player.fightpower());
    record.set_hurt(damage);
    record.set_hurtsum(record.hurtsum() + damage);
    if (fought) {
        record.set_battleid(fought->id);
        *record.mutable_note() = fought->data.notes();
    }
}

int64_t damageOf(const FoughtBattle& fought) {
    int64_t damage = 0;
    for (const battle::NoteItem& unit : fought.data.notes()) {
        if (unit.position() <= 9) damage += unit.hurt();
    }
    return damage;
}

/// The boss's side of a chapter.
sim::Team bossTeam(uint32_t chapter) {
    const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);
    return sim::monsterTeam(row->s_Name, row->u_Monster, row->Formationid);
}

/// The cast's members of the seasoned guild fought the bosses it has cleared and the current one: one stored battle
/// each, and damage totals that fall from the first member down. That past is the same whenever a world makes it: its
/// battles roll from a seed of their own, and the world's own rolls go on from where they were.
void seedSeasonedGuild(faction::MSG_FACTION_LEVEL_UPDATE_RESP& boss) {
    RandomGenerator& random = World::current().random;
    const RandomGenerator rolling = random;
    random.seed(kSeasonedPastSeed);
    boss.set_levelid(kSeasonedChapter);
    int64_t dealt = 0;
    const faction::MSG_FACTION_MEMBER_RESP& members = membersOf(kSeasonedGuild);
    const std::vector<uint32_t> cast = castIds();
    int seat = 0;
    for (const faction::Member& member : members.member()) {
        if (std::ranges::find(cast, member.playerid()) == cast.end()) continue;
        Role& fighter = World::current().role(member.playerid());
        std::optional<FoughtBattle> battle;
        try {
            battle = fight(teamOf(fighter), bossTeam(kSeasonedChapter), kFightType);
        } catch (const Refusal&) {
            continue;  // no lineup to fight with
        }
        const FoughtBattle& fought = *battle;
        for (uint32_t chapter = 1; chapter <= kSeasonedChapter; ++chapter) {
            const int64_t damage = damageOf(fought) * (6 - seat % 5) + 1000 * (20 - seat);
            note(recordOf(recordsOn(kSeasonedGuild, chapter), fighter), fighter, kSeasonedGuild, damage, &fought);
            if (chapter == kSeasonedChapter) dealt += damage;
        }
        ++seat;
    }
    boss.set_curhp(std::max<int64_t>(lifeOf(kSeasonedChapter) - dealt, lifeOf(kSeasonedChapter) / 3));
    random = rolling;
}

faction::MSG_FACTION_LEVEL_UPDATE_RESP& bossOf(uint32_t guildId) {
    auto& boss = World::current().store.record<faction::MSG_FACTION_LEVEL_UPDATE_RESP>(keyOf(guildId));
    if (boss.levelid() != 0) return boss;
    boss.set_levelid(1);
    boss.set_maxhp(lifeOf(1));
    boss.set_curhp(lifeOf(1));
    if (guildId == kSeasonedGuild) {
        seedSeasonedGuild(boss);
        boss.set_maxhp(lifeOf(boss.levelid()));
    }
    return boss;
}

uint32_t lastChapter() {
    return static_cast<uint32_t>(g_tab<TAB_GuildLevel>().count());
}

/// The bonus while it lasts.
uint32_t bonusStacks(uint32_t guildId) {
    const auto& bonus = bonusOf(guildId);
    return bonus.endtime() > World::now() ? bonus.addcount() : 0;
}

/// Damage on the shared boss, with the guild's bonus; a kill moves the guild to the next chapter and is pushed.
void wear(Role& role, uint32_t guildId, int64_t damage, const FoughtBattle* fought) {
    faction::MSG_FACTION_LEVEL_UPDATE_RESP& boss = bossOf(guildId);
    const auto extra = g_tab<TAB_ExtraAttributes>(TAB_ExtraAttributes::kGuildCopy);
    const int64_t perStack = extra && !extra->u_AddAtt.empty() ? extra->u_AddAtt.nth(1).value : 0;
    damage += damage * perStack * bonusStacks(guildId) / 10000;
    const uint32_t chapter = boss.levelid();
    note(recordOf(recordsOn(guildId, chapter), role), role, guildId, damage, fought);
    boss.set_curhp(std::max<int64_t>(0, boss.curhp() - damage));
    if (boss.curhp() == 0 && chapter < lastChapter()) {
        boss.set_levelid(chapter + 1);
        boss.set_maxhp(lifeOf(chapter + 1));
        boss.set_curhp(lifeOf(chapter + 1));
    }
    faction::MSG_FACTION_LEVEL_UPDATE_RESP push = boss;
    *push.mutable_curlevel() = recordsOn(guildId, boss.levelid());
    role.push(push);
}

int64_t& challengesLeft(Role& role) {
    return role.store.number("guildboss.count");
}

int64_t& purchasesLeft(Role& role) {
    return role.store.number("guildboss.buycount");
}

/// The player record shows the challenges left too, which the earlier boss board reads.
void tellChallenges(Role& role) {
    role.player.set_factionlevel_count(static_cast<uint32_t>(challengesLeft(role)));
}

/// A challenge or a sweep; either counts as a challenge among the guild tasks.
void spendChallenge(Role& role) {
    require(challengesLeft(role) > 0, msg::ERR_INVAILD_REQUEST);
    --challengesLeft(role);
    tellChallenges(role);
    countGuildTask(role, GuildTask::BossChallenge);
}

// Requests.

faction::MSG_FACTION_LEVEL_LIST_RESP listBosses(Role& role, const faction::MSG_FACTION_LEVEL_LIST_REQ& request) {
    const uint32_t guildId = ownGuild(role).id();
    const faction::MSG_FACTION_LEVEL_UPDATE_RESP& boss = bossOf(guildId);
    faction::MSG_FACTION_LEVEL_LIST_RESP reply;
    for (const uint32_t chapter : request.levelid()) {
        require(chapter >= 1 && chapter <= lastChapter(), msg::ERR_INVAILD_REQUEST);
        faction::Level& shown = *reply.add_level() = recordsOn(guildId, chapter);
        for (faction::LevelLog& record : *shown.mutable_loglist()) {
            const bool praised = role.store.number(fmt::format("guildboss.praised.{}", record.playerid())) != 0;
            record.set_praised(praised ? 1 : 0);
        }
    }
    reply.set_count(static_cast<uint32_t>(challengesLeft(role)));
    reply.set_buycount(static_cast<uint32_t>(purchasesLeft(role)));
    const auto& bonus = bonusOf(guildId);
    reply.set_addcount(bonusStacks(guildId));
    if (bonus.endtime() > World::now()) reply.set_endtime(bonus.endtime());
    reply.set_maxhp(boss.maxhp());
    reply.set_curhp(boss.curhp());
    return reply;
}

faction::MSG_FACTION_LEVEL_RESP challengeBoss(Role& role) {
    const uint32_t guildId = ownGuild(role).id();
    spendChallenge(role);
    const uint32_t chapter = bossOf(guildId).levelid();
    const FoughtBattle fought = fight(teamOf(role, lineup::FACTIONLEVEL), bossTeam(chapter), kFightType);
    faction::MSG_FACTION_LEVEL_RESP reply;
    *reply.mutable_data() = fought.data;
    const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
    grantDrop(role, row->u_Drop.damage, reply.mutable_award());
    wear(role, guildId, damageOf(fought), &fought);
    return reply;
}

/// Deals the member's last damage on the boss again, without a battle.
faction::MSG_FACTION_LEVELAUTO_RESP sweepBoss(Role& role) {
    const uint32_t guildId = ownGuild(role).id();
    const uint32_t chapter = bossOf(guildId).levelid();
    faction::Level& level = recordsOn(guildId, chapter);
    const faction::LevelLog* fought = nullptr;
    for (const faction::LevelLog& record : level.loglist()) {
        if (record.playerid() == role.player.id()) fought = &record;
    }
    require(fought != nullptr, msg::ERR_INVAILD_REQUEST);
    spendChallenge(role);
    faction::MSG_FACTION_LEVELAUTO_RESP reply;
    const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(chapter));
    grantDrop(role, row->u_Drop.damage, reply.mutable_award());
    wear(role, guildId, fought->hurt(), nullptr);
    return reply;
}

faction::MSG_FACTION_BUY_LEVEL_RESP buyChallenge(Role& role, const faction::MSG_FACTION_BUY_LEVEL_REQ& request) {
    ownGuild(role);
    require(request.count() == 1, msg::ERR_INVAILD_REQUEST);
    require(challengesLeft(role) == 0 && purchasesLeft(role) > 0, msg::ERR_INVAILD_REQUEST);
    const auto prices = g_tab<TAB_PurchaseTimes>(kAttemptPrices);
    charge(role, {itemId::kDiamond, prices && !prices->u_Price.empty() ? prices->u_Price.nth(1) : 0});
    --purchasesLeft(role);
    ++challengesLeft(role);
    tellChallenges(role);
    faction::MSG_FACTION_BUY_LEVEL_RESP reply;
    reply.set_count(static_cast<uint32_t>(challengesLeft(role)));
    reply.set_buycount(static_cast<uint32_t>(purchasesLeft(role)));
    return reply;
}

/// For the chairman and the vice-chairmen; each stack lasts its own time from the last purchase.
faction::MSG_FACTION_LEVEL_BUY_RESP buyBonus(Role& role) {
    const uint32_t guildId = ownGuild(role).id();
    require(role.player.authority() > 1, msg::ERR_NO_AUTHORITY);
    const uint32_t stacks = bonusStacks(guildId);
    require(stacks < static_cast<uint32_t>(tunable(Tunable::GuildBossBuffPurchases)), msg::ERR_INVAILD_REQUEST);
    charge(role, {itemId::kDiamond, tunable(Tunable::GuildBossBuffDiamonds)});
    const auto extra = g_tab<TAB_ExtraAttributes>(TAB_ExtraAttributes::kGuildCopy);
    auto& bonus = bonusOf(guildId);
    bonus.set_addcount(stacks + 1);
    bonus.set_endtime(static_cast<uint32_t>(World::now() + (extra ? extra->Duration : 0)));
    countGuildTask(role, GuildTask::BossBonus);
    return bonus;
}

faction::MSG_FACTION_LEVELPRAISE_RESP praise(Role& role, const faction::MSG_FACTION_LEVELPRAISE_REQ& request) {
    const uint32_t guildId = ownGuild(role).id();
    require(request.ptype() == kPraiseKind, msg::ERR_INVAILD_REQUEST);
    require(request.roleid() != role.player.id(), msg::ERR_INVAILD_REQUEST);
    int64_t& praised = role.store.number(fmt::format("guildboss.praised.{}", request.roleid()));
    require(praised == 0, msg::ERR_INVAILD_REQUEST);
    faction::Level& level = recordsOn(guildId, bossOf(guildId).levelid());
    faction::LevelLog* record = nullptr;
    for (faction::LevelLog& each : *level.mutable_loglist()) {
        if (each.playerid() == request.roleid()) record = &each;
    }
    require(record != nullptr, msg::ERR_INVAILD_REQUEST);
    record->set_praise(record->praise() + 1);
    praised = 1;
    faction::MSG_FACTION_LEVELPRAISE_RESP reply;
    reply.set_ptype(kPraiseKind);
    reply.set_roleid(request.roleid());
    grant(role, kPraiseGift, reply.mutable_award());
    return reply;
}

faction::MSG_FACTION_LEVEL_PLAY_BACK_RESP replay(Role&, const faction::MSG_FACTION_LEVEL_PLAY_BACK_REQ& request) {
    faction::MSG_FACTION_LEVEL_PLAY_BACK_RESP reply;
    *reply.mutable_data() = recordedBattle(request.battleid());
    return reply;
}

/// A chest of the earlier board: once the guild has taken its share of the boss's hit points, each member claims it
/// once, marked in the player's claim flags, three a boss.
faction::MSG_FACTION_LEVEL_AWARD_RESP claimEarlierChest(Role& role,
                                                        const faction::MSG_FACTION_LEVEL_AWARD_REQ& request) {
    const faction::MSG_FACTION_LEVEL_UPDATE_RESP& boss = bossOf(ownGuild(role).id());
    const uint32_t number = request.difficulty();
    const uint32_t chest = request.index();
    require(number >= 1 && number <= static_cast<uint32_t>(kEarlierBosses) && chest >= 1 && chest <= 3,
            msg::ERR_INVAILD_REQUEST);
    const auto row = g_tab<TAB_GuildLevel>(number);
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);
    const int64_t taken = number < boss.levelid()   ? 10000
                          : number > boss.levelid() ? 0
                          : boss.maxhp() > 0        ? (boss.maxhp() - boss.curhp()) * 10000 / boss.maxhp()
                                                    : 0;
    const EarlierChest reward = earlierBossChests(*row)[chest - 1];
    require(taken >= int64_t{reward.threshold} * 100, msg::ERR_INVAILD_REQUEST);
    const uint32_t bit = 1u << ((number - 1) * 3 + chest - 1);
    require((role.player.faction_level_award() & bit) == 0, msg::ERR_FACTION_LEVEL_AWARDED);
    role.player.set_faction_level_award(role.player.faction_level_award() | bit);
    faction::MSG_FACTION_LEVEL_AWARD_RESP reply;
    grant(role, reward.goods, reply.mutable_award());
    return reply;
}

const Feature kGuildBoss([](Registry& on) {
    on.request(listBosses);
    on.request(challengeBoss);
    on.request(sweepBoss);
    on.request(buyChallenge);
    on.request(buyBonus);
    on.request(praise);
    on.request(replay);
    on.request(claimEarlierChest);
    on.newDay([](Role& role) {
        challengesLeft(role) = tunable(Tunable::GuildEarlierAttempts);
        tellChallenges(role);
        purchasesLeft(role) = kDailyPurchases;
        for (const uint32_t id : castIds()) role.store.number(fmt::format("guildboss.praised.{}", id)) = 0;
    });
    // The role fought the current boss of its guild on that many earlier days, a battle a day: its record counts them,
    // and the boss has lost their damage, short of a kill.
    on.command("guildboss-past DAYS", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const uint32_t guildId = ownGuild(role).id();
        faction::MSG_FACTION_LEVEL_UPDATE_RESP& boss = bossOf(guildId);
        for (int64_t day = arguments.number(0); day > 0; --day) {
            const FoughtBattle fought = fight(teamOf(role, lineup::FACTIONLEVEL), bossTeam(boss.levelid()), kFightType);
            const int64_t damage = damageOf(fought);
            note(recordOf(recordsOn(guildId, boss.levelid()), role), role, guildId, damage, &fought);
            boss.set_curhp(std::max<int64_t>(1, boss.curhp() - damage));
        }
        return "";
    });
    // The current boss of the role's guild is left with that many hit points.
    on.command("guildboss-hp HP", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        bossOf(role.player.factionid()).set_curhp(std::max<int64_t>(1, arguments.number(0)));
        return "";
    });
});

}  // namespace

uint32_t currentGuildBoss(uint32_t guildId) {
    return bossOf(guildId).levelid();
}

}  // namespace tarn::server
