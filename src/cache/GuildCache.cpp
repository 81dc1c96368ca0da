/*
 * Holds the player's own guild, the guild list, the red envelopes and the guild battle, and keeps
 * them in step with the server's replies. onMessage offers a reply to a chain of take functions
 * and stops at the first that accepts it. Only enterWith and follow create the own guild's record;
 * they also drop it, as does a successful exit or dissolution. Without that record, replies about
 * members, requests, the dungeon and skills are ignored. Those parts start out unloaded, and most
 * smaller updates to them wait for the list. The red dots are computed from this state on demand.
 */
#include "cache/GuildCache.h"

#include "base/ClaimFlags.h"
#include "base/Error.h"
#include "base/Log.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "cache/ServerClock.h"
#include "data/tables/GuildTables.h"
#include "net/NetWorkManager.h"

namespace tarn {
namespace {
// Each message that the take functions look for has its id here; a new branch there needs its id
// added as well.
constexpr MessageId kReads[] = {
    msg::MSGID_FACTION_LIST_RESP,
    msg::MSGID_PLAYER_TRICK_RESP,
    msg::MSGID_PLAYER_TRICKINFO_RESP,
    msg::MSGID_PLAYER_TRICKRESET_RESP,
    msg::MSGID_FACTION_EXIT_RESP,
    msg::MSGID_FACTION_DESTORY_RESP,
    msg::MSGID_FACTION_INFO_RESP,
    msg::MSGID_FACTION_CREATE_MEMBER_RESP,
    msg::MSGID_FACTION_UPDATE_MEMBER_RESP,
    msg::MSGID_FACTION_DELETE_MEMBER_RESP,
    msg::MSGID_FACTION_UPATE_BASE_RESP,
    msg::MSGID_FACTION_CREATE_REQUEST_RESP,
    msg::MSGID_FACTION_DELETE_REQUEST_RESP,
    msg::MSGID_FACTION_LOG_RESP,
    msg::MSGID_FACTION_LEVEL_UPDATE_RESP,
    msg::MSGID_FACTION_LEVEL_BUY_RESP,
    msg::MSGID_FACTION_BATTLE_START_RESP,
    msg::MSGID_FACTION_MEMBER_RESP,
    msg::MSGID_FACTION_LEVEL_LIST_RESP,
    msg::MSGID_FACTION_REQUEST_LIST_RESP,
    msg::MSGID_FACTION_REDENVELOPE_LIST_RESP,
    msg::MSGID_FACTION_REDENVELOPE_RESP,
    msg::MSGID_FACTION_BUY_LEVEL_RESP,
    msg::MSGID_FACTION_LEVELAUTO_RESP,
    msg::MSGID_FACTION_LEVELPRAISE_RESP,
    msg::MSGID_FACTION_GETTASK_RESP,
    msg::MSGID_FACTION_UPDATE_LINEUP_RESP,
    msg::MSGID_FACTION_LOOK_RESP,
    msg::MSGID_FACTION_LOOK_ENEMY_RESP,
    msg::MSGID_FACTION_WORLD_RANK_RESP,
    msg::MSGID_FACTION_RANK_RESP,
};
const RegisterCache<GuildCache> registration{ReceiverRank::GuildCache, kReads};

// The skill types that takeSkills keeps, in `skill` and `pveSkill`; records of another type are
// ignored.
constexpr uint32_t kStatSkill = 0;
constexpr uint32_t kPveSkill = 1;

// The member, request and dungeon lists are not asked for here, so joining alone does not load
// them.
void askForOwnGuild() {
    for (const auto id :
         {msg::MSGID_FACTION_INFO_REQ, msg::MSGID_FACTION_LINEUP_REQ, msg::MSGID_PLAYER_TRICKINFO_REQ}) {
        NetWorkManager::sendMsg(id);
    }
}

void sendTrackingPoint() {
    player::MSG_PLAYER_BURYINGPOINT_REQ trackingPoint;
    trackingPoint.set_key("marriage");
    NetWorkManager::sendMsg(trackingPoint);
}

// The guild list is asked for again because its reply also carries the own guild's current level
// and chest flags, which a newly made record lacks.
void askForJoinedGuild() {
    NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
    askForOwnGuild();
    NetWorkManager::sendMsg(msg::MSGID_FACTION_REDENVELOPE_LIST_REQ);
}
}  // namespace

// An empty result has three causes that the caller cannot tell apart: no guild, a member list not
// loaded yet, or a player who is not in it.
std::optional<GuildRole> GuildCache::getMemberPos(int64_t playerId) {
    const MyGuild* mine = myGuild();
    const faction::Member* member =
        mine && mine->member ? findRecord(*mine->member, &faction::Member::playerid, playerId) : nullptr;
    return member ? std::optional(GuildRole{member->authority()}) : std::nullopt;
}

// Membership.

void GuildCache::enterWith(uint32_t guildId, uint32_t authority) {
    modify([=](GuildCache& self) {
        // Noting the id here makes a later followMembership with the same id count as no move, so
        // no Joined is emitted for a guild the player was already in.
        self.m_lastid = guildId;
        if (guildId == 0) return self.m_myGuildData.reset();
        // An existing record is reused, so members, requests and dungeon loaded before survive
        // another entry.
        MyGuild& mine = self.m_myGuildData ? *self.m_myGuildData : self.m_myGuildData.emplace();
        mine.base.set_id(guildId);
        mine.authority = GuildRole{authority};
        askForOwnGuild();
    });
}

void GuildCache::followMembership(uint32_t guildId, uint32_t authority) {
    // Passing on the result lets modify announce a change only when the guild or the rank is a
    // different one.
    modify([=](GuildCache& self) { return self.follow(guildId, authority); });
}

bool GuildCache::follow(uint32_t guildId, uint32_t authority) {
    // An unset m_lastid falls back to the new id, so the first id seen is never a move: unset to 7
    // gives false, 0 to 7 true, 7 to 7 false, 7 to 0 true.
    const bool moved = std::exchange(m_lastid, guildId).value_or(guildId) != guildId;
    bool promoted = false;
    if (guildId == 0) {
        m_myGuildData.reset();
        // The envelopes lie outside m_myGuildData, so resetting the guild does not drop them.
        if (moved) m_redPackData.clear();
    } else {
        MyGuild& mine = m_myGuildData ? *m_myGuildData : m_myGuildData.emplace();
        // True for any change of rank, a demotion included.
        promoted = std::exchange(mine.authority, GuildRole{authority}) != GuildRole{authority};
        mine.base.set_id(guildId);
    }
    // The signals go out after the record has been made or reset, so a listener already finds the
    // new id and rank, or no guild at all. The remaining data is only being requested at that
    // point.
    if (moved && guildId != 0) {
        sendTrackingPoint();
        membershipChanged.emit(GuildChange::Joined);
        askForJoinedGuild();
    } else if (moved) {
        membershipChanged.emit(GuildChange::Removed);
    }
    return moved || promoted;
}

// Replies.

bool GuildCache::onMessage(const Inbound& message) {
    return takeGuilds(message) || takeMembers(message) || takeRequests(message) || takeDungeon(message) ||
           takeEnvelopes(message) || takeSkills(message) || takeBattle(message);
}

// Most guild replies carry the guild's records as they stand, whatever the status says: they are taken either way,
// and an error reply keeps whatever it lacks.

bool GuildCache::takeGuilds(const Inbound& message) {
    MyGuild* mine = m_myGuildData ? &*m_myGuildData : nullptr;
    // A successful reply is taken as complete, so a field it lacks overwrites the old value with
    // the field's default. Without success only the fields that are present count.
    const bool whole = message.succeeded();
    if (const auto* list = message.as<faction::MSG_FACTION_LIST_RESP>()) {
        if (whole || list->faction_size() > 0) {
            m_guildList = copyRecords(list->faction());
            // Highest level first, and guilds of equal level keep the server's order: levels 3, 5,
            // 3 become 5, 3, 3 with the first 3 still ahead.
            std::ranges::stable_sort(m_guildList, std::greater(), &faction::Faction::lv);
        }
        if (whole || list->requested_size() > 0) m_myRequestId = copyRecords(list->requested());
        if (whole || list->has_exitcount()) m_exitcount = list->exitcount();
        // These two belong to the own guild. Without its record they are passed over, though the
        // rest of the reply is still taken.
        if (mine && (whole || list->has_levelid())) mine->curLevel = list->levelid();
        if (mine && (whole || list->has_boxreward())) mine->boxreward = list->boxreward();
    } else if (const auto* info = message.as<faction::MSG_FACTION_INFO_RESP>()) {
        return takeOwnGuild(message, info->has_faction() ? &info->faction() : nullptr);
    } else if (const auto* update = message.as<faction::MSG_FACTION_UPATE_BASE_RESP>()) {
        return takeOwnGuild(message, update->has_faction() ? &update->faction() : nullptr);
    } else if (const auto* battle = message.as<faction::MSG_FACTION_BATTLE_START_RESP>()) {
        if (!mine || !(whole || battle->has_enemyid())) return false;
        mine->base.set_enemyid(battle->enemyid());
    } else if (const auto* log = message.success<faction::MSG_FACTION_LOG_RESP>()) {
        if (mine) mine->log = copyRecords(log->log());
    } else if (const auto* tasks = message.success<faction::MSG_FACTION_GETTASK_RESP>()) {
        m_activeData = *tasks;
    } else if (message.success<faction::MSG_FACTION_DESTORY_RESP>()) {
        // Counted once the server has dissolved the guild, so that a refusal leaves the count as it was.
        ++m_exitcount;
        // Reset before the signal, so that listeners see the player without a guild. `mine` points
        // into this record and must not be used from here on.
        m_myGuildData.reset();
        membershipChanged.emit(GuildChange::Dissolved);
    } else if (message.success<faction::MSG_FACTION_EXIT_RESP>()) {
        m_myGuildData.reset();
        membershipChanged.emit(GuildChange::Left);
    } else {
        return false;
    }
    return true;
}

/// A record without a guild would read as having left it, which only the player record may say.
bool GuildCache::takeOwnGuild(const Inbound& message, const faction::Faction* guild) {
    // An error without a guild is just not taken, whereas a success without one, or any record
    // with id 0, fails loudly.
    if (!guild && !message.succeeded()) return false;
    if (!guild || guild->id() == 0) fail("a record of the own guild came without its guild");
    // The player record alone says whether the player is in a guild: a late reply after leaving is dropped.
    if (!m_myGuildData) return false;
    // The whole base record is replaced, so an enemyid set by an earlier battle start gives way to
    // the one in this reply.
    m_myGuildData->base = *guild;
    return true;
}

bool GuildCache::takeMembers(const Inbound& message) {
    constexpr auto kPlayerId = &faction::Member::playerid;
    if (!m_myGuildData) return false;
    const bool whole = message.succeeded();
    auto& members = m_myGuildData->member;
    if (const auto* list = message.as<faction::MSG_FACTION_MEMBER_RESP>()) {
        if (!whole && list->member_size() == 0) return false;
        members = copyRecords(list->member());
    } else if (const auto* joined = message.as<faction::MSG_FACTION_CREATE_MEMBER_RESP>()) {
        if (!whole && !joined->has_member()) return false;
        // A member may join before the list has been loaded. The list then begins with him alone,
        // and a later list reply replaces it whole.
        if (!members) members.emplace();
        // A member already listed keeps his old record, and the reply counts as not taken.
        if (findRecord(*members, kPlayerId, joined->member().playerid())) return false;
        members->push_back(joined->member());
    } else if (!members) {
        // The branches below dereference the list, so this test has to stay ahead of them.
        return false;
    } else if (const auto* update = message.as<faction::MSG_FACTION_UPDATE_MEMBER_RESP>()) {
        if (!whole && !update->has_member()) return false;
        for (faction::Member& member : *members) {
            // A player who is not listed is not added. The player's own rank in
            // m_myGuildData->authority is not touched either; it comes from enterWith and follow.
            if (member.playerid() == update->member().playerid()) member = update->member();
        }
    } else if (const auto* gone = message.as<faction::MSG_FACTION_DELETE_MEMBER_RESP>()) {
        if (!whole && !gone->has_memberid()) return false;
        removeRecords(*members, kPlayerId, gone->memberid());
    } else {
        return false;
    }
    return true;
}

bool GuildCache::takeRequests(const Inbound& message) {
    if (!m_myGuildData) return false;
    const bool whole = message.succeeded();
    auto& requests = m_myGuildData->request;
    if (const auto* list = message.as<faction::MSG_FACTION_REQUEST_LIST_RESP>()) {
        if (!whole && list->request_size() == 0) return false;
        requests = copyRecords(list->request());
    } else if (!requests) {
        // As with the members, single changes need a loaded list, so this test must precede the
        // branches that dereference it.
        return false;
    } else if (const auto* made = message.as<faction::MSG_FACTION_CREATE_REQUEST_RESP>()) {
        if (!whole && !made->has_request()) return false;
        // A request that is already listed is not added twice.
        if (!findRecord(*requests, &faction::Request::id, made->request().id())) requests->push_back(made->request());
    } else if (const auto* answered = message.as<faction::MSG_FACTION_DELETE_REQUEST_RESP>()) {
        // The status is not consulted: whatever ids the reply names are removed, and a reply
        // without ids removes nothing.
        for (const uint64_t id : answered->requestid()) removeRecords(*requests, &faction::Request::id, id);
    } else {
        return false;
    }
    return true;
}

bool GuildCache::takeDungeon(const Inbound& message) {
    if (!m_myGuildData) return false;
    MyGuild& mine = *m_myGuildData;
    auto& dungeon = mine.GuildCopy;
    if (const auto* levels = message.as<faction::MSG_FACTION_LEVEL_LIST_RESP>()) {
        if (!takeLevels(*levels, message.succeeded())) return false;
    } else if (const auto* progress = message.success<faction::MSG_FACTION_LEVEL_UPDATE_RESP>()) {
        // The old level is compared with the new one while being replaced. From level 4, progress
        // at 5 gives 4 < 5 and killed is true; the next progress at 5 gives 5 < 5 and clears it.
        // This comes before the dungeon test, so the level is followed even while the dungeon is
        // not loaded.
        mine.killed = std::exchange(mine.curLevel, progress->levelid()) < progress->levelid();
        if (!dungeon) return true;
        dungeon->set_curhp(progress->curhp());
        dungeon->set_maxhp(progress->maxhp());
        if (progress->has_curlevel()) {
            // The current boss is written to slot 0, which has to exist before mutable_level(0)
            // may be called.
            if (dungeon->level_size() == 0) dungeon->add_level();
            *dungeon->mutable_level(0) = progress->curlevel();
        }
    } else if (!dungeon) {
        return false;
    } else if (const auto* bought = message.success<faction::MSG_FACTION_BUY_LEVEL_RESP>()) {
        dungeon->set_count(bought->count());
        dungeon->set_buycount(bought->buycount());
    } else if (message.success<faction::MSG_FACTION_LEVELAUTO_RESP>()) {
        // The attempt is taken off here, and the test keeps the count from going below zero.
        if (dungeon->count() > 0) dungeon->set_count(dungeon->count() - 1);
    } else if (const auto* bonus = message.success<faction::MSG_FACTION_LEVEL_BUY_RESP>()) {
        dungeon->set_addcount(bonus->addcount());
        dungeon->set_endtime(bonus->endtime());
    } else if (const auto* praise = message.success<faction::MSG_FACTION_LEVELPRAISE_RESP>()) {
        // notePraise dereferences the dungeon without a test of its own and relies on the one
        // above.
        notePraise(praise->roleid());
    } else {
        return false;
    }
    return true;
}

/// An error reply keeps the levels and counters that it lacks.
bool GuildCache::takeLevels(const faction::MSG_FACTION_LEVEL_LIST_RESP& levels, bool whole) {
    auto& dungeon = m_myGuildData->GuildCopy;
    if (whole) {
        dungeon = levels;
        return true;
    }
    // These are the same seven fields that are copied one by one below; a field added to one place
    // belongs in the other too.
    const bool lacksAll = levels.level_size() == 0 && !levels.has_buycount() && !levels.has_count() &&
                          !levels.has_addcount() && !levels.has_endtime() && !levels.has_maxhp() && !levels.has_curhp();
    // Storing an empty record here would make an unloaded dungeon look loaded to the tests for it
    // elsewhere.
    if (lacksAll) return false;
    // Starts from what is known and overlays what came. With count 3 and buycount 1 kept, an error
    // reply carrying only count 2 leaves count 2 and buycount 1.
    faction::MSG_FACTION_LEVEL_LIST_RESP kept = dungeon ? *dungeon : faction::MSG_FACTION_LEVEL_LIST_RESP();
    if (levels.level_size() > 0) *kept.mutable_level() = levels.level();
    if (levels.has_buycount()) kept.set_buycount(levels.buycount());
    if (levels.has_count()) kept.set_count(levels.count());
    if (levels.has_addcount()) kept.set_addcount(levels.addcount());
    if (levels.has_endtime()) kept.set_endtime(levels.endtime());
    if (levels.has_maxhp()) kept.set_maxhp(levels.maxhp());
    if (levels.has_curhp()) kept.set_curhp(levels.curhp());
    dungeon = std::move(kept);
    return true;
}

/// On the current boss's records, where the ranking that sent it found them.
void GuildCache::notePraise(uint32_t playerId) {
    for (faction::Level& level : *m_myGuildData->GuildCopy->mutable_level()) {
        // The same player can have records on several levels; only those on the current one are
        // raised.
        if (level.levelid() != m_myGuildData->curLevel) continue;
        for (faction::LevelLog& record : *level.mutable_loglist()) {
            if (record.playerid() != playerId) continue;
            record.set_praise(record.praise() + 1);
            record.set_praised(1);
        }
    }
}

bool GuildCache::takeEnvelopes(const Inbound& message) {
    if (const auto* list = message.success<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>()) {
        // Emptying first drops the envelopes that the reply no longer names. It also makes each
        // one new to putEnvelope, so those already past their end are not taken back.
        m_redPackData.clear();
        for (const faction::RedEnvelope& envelope : list->envelope()) putEnvelope(envelope);
    } else if (const auto* one = message.as<faction::MSG_FACTION_REDENVELOPE_RESP>()) {
        if (!message.succeeded() && !one->has_envelope()) return false;
        putEnvelope(one->envelope());
    } else {
        return false;
    }
    return true;
}

/// One that is listed is updated even after its end; a new one is taken only before it.
void GuildCache::putEnvelope(const faction::RedEnvelope& envelope) {
    const auto row = g_tab<TAB_GuildRedEnvelope>(envelope.configid());
    // Without its row neither the number of shares nor the end is known, so the envelope is left
    // out.
    if (!row) return logWarning("red envelope {} has no row", envelope.configid());
    // The end is the creation time plus the row's CountDown: 1000 and 600 give 1600. Widening the
    // first term keeps the sum from wrapping at 32 bits.
    GuildRedPack pack{envelope, row->Issued, int64_t{envelope.create_time()} + row->CountDown};
    pack.isrob = findRecord(envelope.member(), &faction::RedEnvelopeMember::id, g_player.id) != nullptr;
    if (pack.isrob) pack.robSort = GuildRedPack::State::TakenByMe;
    // Tested last so that Empty wins over TakenByMe. With 5 shares and 5 takers, the player among
    // them, the state is Empty, while isrob still tells that he got one.
    if (envelope.member_size() >= pack.maxNum) pack.robSort = GuildRedPack::State::Empty;

    if (auto* listed = findRecord(
            m_redPackData, [](const GuildRedPack& p) { return p.envelope.id(); }, envelope.id())) {
        *listed = std::move(pack);
    } else if (pack.endTime > g_server_time()) {
        m_redPackData.push_back(std::move(pack));
    }
}

bool GuildCache::takeSkills(const Inbound& message) {
    if (!m_myGuildData) return false;
    MyGuild& mine = *m_myGuildData;
    // Gives null for an unknown type. For kStatSkill it dereferences mine.skill, so that must be
    // set before the call; each branch below sees to it.
    const auto skillsOf = [&](uint32_t type) {
        return type == kStatSkill ? &*mine.skill : type == kPveSkill ? &mine.pveSkill : nullptr;
    };
    // Only the first skill list after the guild's record is made is taken; a later one falls
    // through and is refused. `skill` also stands for pveSkill here, since both are filled from
    // the same reply.
    if (const auto* list = message.success<player::MSG_PLAYER_TRICKINFO_RESP>(); list && !mine.skill) {
        mine.skill.emplace();
        for (const player::TRICKINFO& skill : list->tricklist()) {
            if (MyGuild::Skills* skills = skillsOf(skill.skilltype())) (*skills)[skill.profession()].push_back(skill);
        }
    } else if (const auto* raised = message.success<player::MSG_PLAYER_TRICK_RESP>(); raised && mine.skill) {
        MyGuild::Skills* skills = skillsOf(raised->skilltype());
        // Tested first because at() throws on a profession that has no entry.
        if (!skills || !skills->contains(raised->profession())) return false;
        for (player::TRICKINFO& skill : skills->at(raised->profession())) {
            if (skill.pos() == raised->pos()) skill.set_lv(raised->lv());
        }
    } else if (const auto* reset = message.success<player::MSG_PLAYER_TRICKRESET_RESP>(); reset && mine.skill) {
        // The reply carries no count, so the next price is told by counting the reset here.
        MyGuild::Skills* skills = skillsOf(reset->skilltype());
        if (!skills || !skills->contains(reset->profession())) return false;
        for (player::TRICKINFO& skill : skills->at(reset->profession())) {
            // Every skill of the profession is reset, not just one: levels 3 and 5 with a
            // resetcount of 1 both end at level 0 with a resetcount of 2.
            skill.set_lv(0);
            skill.set_resetcount(skill.resetcount() + 1);
        }
    } else {
        return false;
    }
    return true;
}

// The guild battle. Its lineup list reply is taken by no one: only the pushes fill the lineups.

bool GuildCache::takeBattle(const Inbound& message) {
    // The battle lies outside m_myGuildData, so its replies are taken without a guild record, and
    // dropping that record does not clear them.
    GuildBattle& battle = m_battle;
    if (const auto* changed = message.success<faction::MSG_FACTION_UPDATE_LINEUP_RESP>()) {
        // Lineups go in one by one under their id, so those that a push does not name stay. The
        // positions and rankings below are replaced whole.
        for (const faction::Lineup& lineup : changed->lineup()) putRecord(battle.lineups, &faction::Lineup::id, lineup);
    } else if (const auto* own = message.success<faction::MSG_FACTION_LOOK_RESP>()) {
        battle.positions = copyRecords(own->position());
    } else if (const auto* enemy = message.success<faction::MSG_FACTION_LOOK_ENEMY_RESP>()) {
        battle.enemy = {.id = enemy->factionid(),
                        .name = enemy->factionname(),
                        .score = enemy->score(),
                        .rank = enemy->rank(),
                        .positions = copyRecords(enemy->position())};
    } else if (const auto* world = message.success<faction::MSG_FACTION_WORLD_RANK_RESP>()) {
        battle.worldRanking = copyRecords(world->rank());
    } else if (const auto* scores = message.success<faction::MSG_FACTION_RANK_RESP>()) {
        battle.scoreRanking = copyRecords(scores->rank());
    } else {
        return false;
    }
    return true;
}

// Red dots.

bool GuildCache::reddotMainHome() {
    // joined() is needed here because reddotDonate and reddotActive also read state that is not
    // part of the guild's record and could be true without one.
    return joined() && (reddotCopies() || reddotDonate() || reddotActive() || reddotApplyList());
}

bool GuildCache::reddotHall() {
    // joined() also shields the dereference of myGuild() that follows it.
    return joined() && myGuild()->authority > GuildRole::Member && reddotApplyList();
}

bool GuildCache::reddotCopies() {
    const MyGuild* mine = myGuild();
    return mine && mine->GuildCopy && mine->GuildCopy->count() > 0;
}

bool GuildCache::reddotDonate() {
    const MyGuild* mine = myGuild();
    const auto chests = g_tabSrc<TAB_GuildContribute>();
    for (int number = 1; mine && mine->boxreward && number <= chests.count(); ++number) {
        // Chests are numbered from 1, both in the table and in the claim flags. With chests at
        // 100, 200 and 300, a donation total of 250 and only the first claimed, number 2 is
        // reached and unclaimed, so the dot shows.
        if (chests.nth(number).TotalExp <= mine->base.donate() && !g_isFinishByIndex(*mine->boxreward, number))
            return true;
    }
    // Reached when no chest waits or the flags have not come yet; then buildcount alone decides.
    return g_player.buildcount > 0;
}

bool GuildCache::reddotActive() {
    if (!activeData()) return false;
    // At active level 3 the row for level 4 sets the goal. On the last level there is no next row,
    // so the dot stays off.
    const auto next = g_tab<TAB_GuildMembersLv>(int64_t{activeData()->activelv()} + 1);
    return next && activeData()->totalactive() >= next->LvActive;
}

bool GuildCache::reddotApplyList() {
    const MyGuild* mine = myGuild();
    // A request list that is not loaded and one that is empty both give no dot.
    return mine && mine->request && !mine->request->empty();
}

}  // namespace tarn
