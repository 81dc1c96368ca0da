/*
 * Turns the replies of the cross-server ladder into the lists that ZoneCache holds, and corrects
 * the counts and flags after the player's own actions. A reply passes through onMessage, whose
 * branches replace the fields they cover; ladder and report entries are built by the helpers above
 * it. The static note methods change the current cache through modify, without a fresh reply. The
 * init reply brings no opponents, so taking it sends the request for them.
 */
#include "arena/model/ZoneCache.h"

#include <algorithm>

#include "base/Log.h"
#include "net/NetWorkManager.h"

namespace tarn {
namespace {
// These are the five replies onMessage has a branch for; the list and the branches change
// together.
constexpr MessageId kReads[] = {
    msg::MSGID_ZONE_ARENA_INIT_RESP,   msg::MSGID_ZONE_ARENA_LOG_RESP,        msg::MSGID_ZONE_ARENA_RANK_RESP,
    msg::MSGID_ZONE_ARENA_TARGET_RESP, msg::MSGID_ZONE_ARENA_STRONG_LOG_RESP,
};
const RegisterCache<ZoneCache> registration{ReceiverRank::ZoneCache, kReads};

LadderReport reportOf(const zone::ArenaLog& log, bool own) {
    auto [atk, def] = sidesOf(log);
    // The initializer is positional and follows the field order of LadderReport. Neighbours such
    // as the two ranks share a type, so a swap would compile unnoticed. The two empty braces leave
    // the server ids unset.
    LadderReport report{std::move(atk),
                        std::move(def),
                        log.atk_rank(),
                        log.def_rank(),
                        log.atk_power(),
                        log.def_power(),
                        log.battleid(),
                        log.atkwin(),
                        log.off_rank(),
                        log.create_time(),
                        {},
                        {}};
    if (own) {
        report.atk_serverid = log.atk_serverid();
        report.def_serverid = log.def_serverid();
    }
    return report;
}

std::vector<LadderReport> reportsOf(const google::protobuf::RepeatedPtrField<zone::ArenaLog>& logs, bool own) {
    std::vector<LadderReport> reports;
    for (const zone::ArenaLog& log : logs) reports.push_back(reportOf(log, own));
    return reports;
}

/// The ladder's lists copy what each shows: the top has no actor id and no gender, the opponents no praise flag.
std::vector<PlayerBrief> ladderEntries(const google::protobuf::RepeatedPtrField<zone::Actor>& actors,
                                       std::span<const uint32_t> praiseList, bool top, bool praisable) {
    // The conversion is shared, and the loop then blanks what this list does not show, the score
    // in all cases.
    std::vector<PlayerBrief> entries = briefsOf(actors, praiseList, false);
    for (PlayerBrief& entry : entries) {
        entry.score = 0;
        if (top) {
            entry.actorid.reset();
            entry.gender = 0;
        }
        if (!praisable) entry.isCanPraise = 0;
    }
    return entries;
}

}  // namespace

bool ZoneCache::isMe(std::optional<uint32_t> actor) {
    const auto& own = current().actorid;
    // An id missing on either side is no match; comparing the optionals directly would make two
    // missing ids equal.
    return own && actor && *own == *actor;
}

void ZoneCache::noteChallenge(uint32_t rankAfter) {
    modify([&](ZoneCache& self) {
        // The old rank is saved before the new one overwrites it.
        self.lastRank = self.myRank;
        self.myRank = rankAfter;
        // The count is unsigned, so taking 1 from 0 would wrap to a huge number.
        self.count = self.count > 0 ? self.count - 1 : 0;
    });
}

void ZoneCache::noteAutomaticBattles(uint32_t battles) {
    // With 3 attempts left and 5 battles, 3 are subtracted and the count ends at 0.
    modify([&](ZoneCache& self) { self.count -= std::min(self.count, battles); });
}

void ZoneCache::noteBought(uint32_t attempts) {
    modify([&](ZoneCache& self) {
        self.count += attempts;
        self.buyCount -= std::min(self.buyCount, attempts);
    });
}

void ZoneCache::notePraised(uint32_t place) {
    modify([&](ZoneCache& self) {
        for (std::vector<PlayerBrief>* list : {&self.ZoneMaininfo, &self.ZoneRankList}) {
            // Places count from 1 and the lists hold separate copies. Place 5 with a top of 3 and
            // a ranking of 50 changes just the ranking's entry at index 4.
            if (place < 1 || place > list->size()) continue;
            PlayerBrief& entry = (*list)[place - 1];
            ++entry.praise;
            entry.isCanPraise = 0;
        }
    });
}

bool ZoneCache::onMessage(const Inbound& message) {
    if (const auto* init = message.success<zone::MSG_ZONE_ARENA_INIT_RESP>()) {
        myRank = init->rank();
        count = init->count();
        buyCount = init->buycount();
        actorid = init->actorid();
        // The praise list is filled first because the next line reads it to set the flags.
        ZoneMainPraise.assign(init->praise().begin(), init->praise().end());
        ZoneMaininfo = ladderEntries(init->actor(), ZoneMainPraise, true, true);
        NetWorkManager::sendMsg(msg::MSGID_ZONE_ARENA_TARGET_REQ);
        return true;
    }
    if (const auto* log = message.success<zone::MSG_ZONE_ARENA_LOG_RESP>()) {
        myLogData = reportsOf(log->log(), true);
        return true;
    }
    if (const auto* log = message.success<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>()) {
        otherLogData = reportsOf(log->log(), false);
        return true;
    }
    if (const auto* ranking = message.success<zone::MSG_ZONE_ARENA_RANK_RESP>()) {
        ZoneRankPraise.assign(ranking->praise().begin(), ranking->praise().end());
        ZoneRankList = ladderEntries(ranking->actor(), ZoneRankPraise, false, true);
        return true;
    }
    if (const auto* targets = message.success<zone::MSG_ZONE_ARENA_TARGET_RESP>()) {
        ZoneChallengePlayer = ladderEntries(targets->actor(), {}, false, false);
        // An opponent is challenged by his rank and looked at by his actor: one without either is no opponent.
        std::erase_if(ZoneChallengePlayer, [](const PlayerBrief& entry) {
            // A missing actor id and an id of 0 count alike.
            const bool unusable = entry.actorid.value_or(0) == 0 || entry.rank == 0;
            if (unusable) logWarning("a ladder opponent without actor or rank is left out: {}", entry.name);
            return unusable;
        });
        return true;
    }
    return false;
}

}  // namespace tarn
